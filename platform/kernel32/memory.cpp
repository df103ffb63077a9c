// Global and local memory. A block carries a small header with its size; handles and pointers
// are the same value, and a block's bytes start 16-byte aligned.
//
// Blocks come from the host heap, as the Windows heap serves them: the host heap hands out and
// takes back blocks without a system call each time. Blocks of about a megabyte and more
// (kLargeBlock) live on pages of their own, as the Windows heap of a 64-bit process serves
// blocks beyond its largest heap block from virtual memory: their pages are zero and resident
// only once touched, and freeing one gives its pages back at once, where a large block freed to
// the host heap stayed resident while the program went on (a compiler giving back its records
// as it writes its image). Resizing keeps a block where it lives: pages are remapped, not
// copied; a heap block that grows that large moves to pages of its own. When the last large
// block in use is freed, its pages (up to kSpareMax) are kept for the next one, so that a
// program freeing a large block and taking one again (a model unloaded and loaded anew) does
// not fault fresh pages in each time; a program giving back part of its large blocks (a compiler
// its records while it writes its image) gives their pages back at once.
// Blocks asked to be zeroed are; the others hold whatever the heap gives, as on Windows, unless
// the process asked for the fill pattern (ZeptMemoryFill, which the test programs turn on): then
// every byte a block gains without GMEM_ZEROINIT is 0xCD, so that code relying on zeroes it did
// not ask for fails. Under AddressSanitizer every block stays on the sanitizer's heap, so that
// overruns of large blocks are caught too.
#include <atomic>
#include <cstring>

#include "platform/internal/host.h"
#include "platform/internal/sanitizer.h"
#include "windows.h"
#include "zeptsim/machine.h"

namespace {

const uint64_t kMagic = 0x5A4D454D424C4B31ULL;       // block tag
const uint64_t kMagicLarge = 0x5A4D454D424C4B32ULL;  // tag of a block on pages of its own
const SIZE_T kMaxBlock = (SIZE_T)1 << 40;            // larger requests fail as exhausted memory
#if defined(ZEPT_ADDRESS_SANITIZER)
const SIZE_T kLargeBlock = kMaxBlock + 1;  // beyond any block
#else
const SIZE_T kLargeBlock = 1016 * 1024;
#endif
const BYTE kFillByte = 0xCD;

struct alignas(16) Header {
  uint64_t magic;
  uint64_t size;
};

std::atomic<bool> gFill{false};

// The pages of the last large block freed while no other was in use, up to kSpareMax bytes,
// kept for the next large block (null: none).
const SIZE_T kSpareMax = 4 * 1024 * 1024;
std::atomic<Header *> gSpare{nullptr};
std::atomic<long> gLargeLive{0};  // large blocks in use

Header *HeaderOf(HGLOBAL h) {
  if (!h) return nullptr;
  Header *hd = (Header *)h - 1;
  return hd->magic == kMagic || hd->magic == kMagicLarge ? hd : nullptr;
}

// Zeroes or fills the `bytes` bytes at `p` that a block gained, as `flags` ask.
void Prepare(void *p, SIZE_T bytes, UINT flags) {
  if (flags & GMEM_ZEROINIT)
    memset(p, 0, bytes);
  else if (gFill.load(std::memory_order_relaxed))
    memset(p, kFillByte, bytes);
}

HGLOBAL Alloc(UINT flags, SIZE_T bytes) {
  if (bytes > kMaxBlock) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // A zeroed block comes zeroed from the host heap, which skips the clearing for memory it
  // takes fresh from the system; fresh pages are zero and stay untouched.
  bool large = bytes >= kLargeBlock;
  Header *spare = large ? gSpare.exchange(nullptr) : nullptr;
  SIZE_T had = spare ? spare->size : 0;
  Header *hd = (Header *)(large ? host::MemMapPages(sizeof(Header) + bytes, spare, spare ? sizeof(Header) + had : 0)
                          : flags & GMEM_ZEROINIT ? host::MemAllocZeroed(sizeof(Header) + bytes)
                                                  : host::MemAlloc(sizeof(Header) + bytes));
  if (!hd) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  hd->magic = large ? kMagicLarge : kMagic;
  hd->size = bytes;
  if (large) gLargeLive.fetch_add(1);
  // Reused pages hold the bytes of the block freed; the pages they gained are zero.
  if (spare) Prepare(hd + 1, had < bytes ? had : bytes, flags);
  if (!(flags & GMEM_ZEROINIT) && bytes > had) Prepare((BYTE *)(hd + 1) + had, bytes - had, flags);
  return (HGLOBAL)(hd + 1);
}

HGLOBAL Free(HGLOBAL h) {
  if (!h) return nullptr;
  Header *hd = HeaderOf(h);
  if (!hd) {
    SetLastError(ERROR_INVALID_HANDLE);
    return h;
  }
  bool large = hd->magic == kMagicLarge;
  hd->magic = 0;
  Header *none = nullptr;
  if (!large)
    host::MemFree(hd);
  else if (!(gLargeLive.fetch_sub(1) == 1 && hd->size <= kSpareMax && gSpare.compare_exchange_strong(none, hd)))
    host::MemUnmapPages(hd, sizeof(Header) + hd->size);
  return nullptr;
}

}  // namespace

WINBASEAPI HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) { return Alloc(uFlags, dwBytes); }

WINBASEAPI HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  Header *hd = HeaderOf(hMem);
  if (!hd) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (dwBytes > kMaxBlock) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  SIZE_T had = hd->size;
  if (hd->magic == kMagic && dwBytes >= kLargeBlock) {
    // A heap block that becomes large moves to pages of its own.
    HGLOBAL grown = Alloc(uFlags & GMEM_ZEROINIT, dwBytes);
    if (!grown) return nullptr;
    memcpy(grown, hMem, had);
    Free(hMem);
    return grown;
  }
  // Pages are remapped, every byte they gain zero; the host heap resizes in place where it
  // can. The bytes the block gains are zeroed or filled as a new block's are, also where it
  // once held bytes of a larger size.
  bool large = hd->magic == kMagicLarge;
  Header *moved = (Header *)(large ? host::MemRemapPages(hd, sizeof(Header) + had, sizeof(Header) + dwBytes)
                                   : host::MemRealloc(hd, sizeof(Header) + dwBytes));
  if (!moved) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (dwBytes > had && !(large && (uFlags & GMEM_ZEROINIT)))
    Prepare((BYTE *)(moved + 1) + had, dwBytes - had, uFlags);
  moved->size = dwBytes;
  return (HGLOBAL)(moved + 1);
}

WINBASEAPI HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) { return Free(hMem); }

WINBASEAPI SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  Header *hd = HeaderOf(hMem);
  if (!hd) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return hd->size;
}

WINBASEAPI LPVOID WINAPI GlobalLock(HGLOBAL hMem) { return HeaderOf(hMem) ? hMem : nullptr; }
WINBASEAPI BOOL WINAPI GlobalUnlock(HGLOBAL) { return FALSE; }
WINBASEAPI HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) { return Alloc(uFlags, uBytes); }
WINBASEAPI HLOCAL WINAPI LocalFree(HLOCAL hMem) { return Free(hMem); }

ZEPTSIMAPI void ZeptMemoryFill(BOOL on) { gFill.store(on != FALSE, std::memory_order_relaxed); }
