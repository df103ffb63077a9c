// Anonymous pages of the process's address space: reserved inaccessible without backing store,
// made accessible on commit, dropped on decommit, unmapped on release.
#include "platform/internal/host_pages.h"

#include <errno.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/internal/hostcalls.h"

namespace host {

namespace {

constexpr Err kNotEnoughMemory = 8;   // ERROR_NOT_ENOUGH_MEMORY
constexpr Err kInvalidAddress = 487;  // ERROR_INVALID_ADDRESS

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

int Protection(int access) {
  switch (access) {
    case kPageRead: return PROT_READ;
    case kPageReadWrite: return PROT_READ | PROT_WRITE;
    default: return PROT_NONE;
  }
}

Err FromMapErrno(int e) { return e == EEXIST ? kInvalidAddress : e == ENOMEM ? kNotEnoughMemory : FromErrno(e); }

}  // namespace

size_t PageSize() {
  long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? (size_t)size : 4096;
}

Err PagesReserve(void *addr, size_t len, void *&out) {
  out = nullptr;
  int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
  // A kernel without the no-replace flag takes the address as a hint; a mapping elsewhere is
  // then given back and the address counts as taken.
  if (addr) flags |= MAP_FIXED_NOREPLACE;
  void *p = calls().mmap(addr, len, PROT_NONE, flags, -1, 0);
  if (p == MAP_FAILED) return FromMapErrno(errno);
  if (addr && p != addr) {
    munmap(p, len);
    return kInvalidAddress;
  }
  out = p;
  return 0;
}

Err PagesProtect(void *addr, size_t len, int access) {
  if (mprotect(addr, len, Protection(access)) != 0) return FromMapErrno(errno);
  return 0;
}

Err PagesDiscard(void *addr, size_t len) {
  if (madvise(addr, len, MADV_DONTNEED) != 0) return FromMapErrno(errno);
  return PagesProtect(addr, len, kPageNone);
}

Err PagesRelease(void *addr, size_t len) {
  if (munmap(addr, len) != 0) return FromMapErrno(errno);
  return 0;
}

}  // namespace host
