// The host call table and its fault injection.
#include "platform/internal/hostcalls.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <stdarg.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "platform/internal/host.h"

namespace host {

namespace {

// One row per host call that can be made to fail: its name, the countdown to the failing
// call (0: none pending) and the host error it fails with.
struct FaultRow {
  const char *name;
  std::atomic<int> countdown;
  std::atomic<int> err;
};

enum FaultIndex { kOpen, kRead, kWrite, kPread, kFsync, kFtruncate, kRename, kUnlink, kLink, kMkdir, kRmdir, kLstat, kFstat, kMmap, kAlloc, kCount };

FaultRow gFaults[kCount] = {
    {"open", {0}, {0}},   {"read", {0}, {0}},      {"write", {0}, {0}},  {"pread", {0}, {0}},
    {"fsync", {0}, {0}},  {"ftruncate", {0}, {0}}, {"rename", {0}, {0}}, {"unlink", {0}, {0}},
    {"link", {0}, {0}},
    {"mkdir", {0}, {0}},  {"rmdir", {0}, {0}},     {"lstat", {0}, {0}},  {"fstat", {0}, {0}},
    {"mmap", {0}, {0}},   {"alloc", {0}, {0}},
};

std::atomic<bool> gAnyFault{false};

// True when this call is the one chosen to fail; errno is then set.
bool Fails(FaultIndex i) {
  if (!gAnyFault.load(std::memory_order_relaxed)) return false;
  FaultRow &r = gFaults[i];
  int c = r.countdown.load();
  while (c > 0) {
    if (r.countdown.compare_exchange_weak(c, c - 1)) {
      if (c == 1) {
        errno = r.err.load();
        return true;
      }
      return false;
    }
  }
  return false;
}

int Open(const char *p, int f, ...) {
  mode_t m = 0;
  if (f & O_CREAT) {
    va_list ap;
    va_start(ap, f);
    m = (mode_t)va_arg(ap, int);
    va_end(ap);
  }
  if (Fails(kOpen)) return -1;
  return ::open(p, f, m);
}
ssize_t Read(int fd, void *b, size_t n) { return Fails(kRead) ? -1 : ::read(fd, b, n); }
ssize_t Write(int fd, const void *b, size_t n) { return Fails(kWrite) ? -1 : ::write(fd, b, n); }
ssize_t Pread(int fd, void *b, size_t n, off_t o) { return Fails(kPread) ? -1 : ::pread(fd, b, n, o); }
int Fsync(int fd) { return Fails(kFsync) ? -1 : ::fsync(fd); }
int Ftruncate(int fd, off_t n) { return Fails(kFtruncate) ? -1 : ::ftruncate(fd, n); }
int Rename(const char *a, const char *b) { return Fails(kRename) ? -1 : ::rename(a, b); }
int Unlink(const char *p) { return Fails(kUnlink) ? -1 : ::unlink(p); }
// A new name for the file `a` itself: a symbolic link at `a` is linked, never its target.
int Link(const char *a, const char *b) { return Fails(kLink) ? -1 : ::linkat(AT_FDCWD, a, AT_FDCWD, b, 0); }
int Mkdir(const char *p, mode_t m) { return Fails(kMkdir) ? -1 : ::mkdir(p, m); }
int Rmdir(const char *p) { return Fails(kRmdir) ? -1 : ::rmdir(p); }
int Lstat(const char *p, struct stat *s) { return Fails(kLstat) ? -1 : ::lstat(p, s); }
// The C library asks fstatat for "" with AT_EMPTY_PATH, which makes the kernel copy and check an
// empty path; where the kernel's own fstat fills the same structure, that call is made instead.
int Fstat(int fd, struct stat *s) {
  if (Fails(kFstat)) return -1;
#if defined(__x86_64__) && defined(SYS_fstat)
  return (int)syscall(SYS_fstat, fd, s);
#else
  return ::fstat(fd, s);
#endif
}
void *Mmap(void *a, size_t n, int p, int f, int fd, off_t o) {
  return Fails(kMmap) ? MAP_FAILED : ::mmap(a, n, p, f, fd, o);
}

void *Alloc(size_t n, bool zeroed) {
  if (Fails(kAlloc)) return nullptr;
  return zeroed ? ::calloc(1, n ? n : 1) : ::malloc(n ? n : 1);
}

// A heap block that grows asks the heap for memory, as a new block does.
void *Resize(void *p, size_t n) {
  if (Fails(kAlloc)) return nullptr;
  return ::realloc(p, n ? n : 1);
}

// Fails as a heap block does: both are the machine's memory blocks.
void *Pages(size_t n, void *reuse, size_t had) {
  if (!Fails(kAlloc)) {
    void *p = reuse ? MemRemapPages(reuse, had, n ? n : 1)
                    : ::mmap(nullptr, n ? n : 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p && p != MAP_FAILED) return p;
  }
  if (reuse) ::munmap(reuse, had);
  return nullptr;
}

const HostCalls kCalls = {Open, Read, Write, Pread, Fsync, Ftruncate, Rename, Unlink, Link, Mkdir, Rmdir, Lstat, Fstat, Mmap, Alloc, Pages, Resize};

}  // namespace

const HostCalls &calls() { return kCalls; }

bool FaultInject(const char *name, int nth, int err) {
  for (FaultRow &r : gFaults) {
    if (strcmp(r.name, name) == 0) {
      r.err = err;
      r.countdown = nth;
      gAnyFault = true;
      return true;
    }
  }
  return false;
}

void FaultReset() {
  for (FaultRow &r : gFaults) r.countdown = 0;
  gAnyFault = false;
}

}  // namespace host
