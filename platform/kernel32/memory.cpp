// Global and local memory. A block carries a small header with its size; handles and pointers
// are the same value. Fixed memory that is not asked to be zeroed is filled with a pattern, so
// code that relies on zeroes it did not ask for fails.
//
// Large blocks (kLargeBlock and more) are mapped from the host on their own, as the Windows heap
// serves large blocks from fresh virtual memory: their pages are zero and become resident only
// once touched, and freeing one gives its pages back at once (a block freed to the host heap
// stays resident). They are neither poisoned nor zeroed by hand (that would make every page
// resident); the pattern stays on every smaller block, where uninitialised reads are caught.
// Under AddressSanitizer every block stays on the sanitizer's heap, so that overruns of large
// blocks are caught too.
#include <cstring>

#include "platform/internal/host.h"
#include "platform/internal/sanitizer.h"
#include "windows.h"

namespace {

const uint64_t kMagic = 0x5A4D454D424C4B31ULL;        // block tag
const uint64_t kMagicLarge = 0x5A4D454D424C4B32ULL;   // tag of a block mapped on its own
#if defined(ZEPT_ADDRESS_SANITIZER)
const SIZE_T kLargeBlock = (SIZE_T)1 << 41;  // beyond any block
#else
const SIZE_T kLargeBlock = 64 * 1024;
#endif
struct alignas(16) Header {
  uint64_t magic;
  uint64_t size;
};

#ifdef ZEPT_POISON_FIXED_MEMORY
const bool kPoison = true;
#else
const bool kPoison = false;
#endif

Header *HeaderOf(HGLOBAL h) {
  if (!h) return nullptr;
  Header *hd = (Header *)h - 1;
  return hd->magic == kMagic || hd->magic == kMagicLarge ? hd : nullptr;
}

HGLOBAL Alloc(UINT flags, SIZE_T bytes) {
  if (bytes > ((SIZE_T)1 << 40)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  bool large = bytes >= kLargeBlock;
  Header *hd = (Header *)(large ? host::MemMapPages(sizeof(Header) + bytes)
                                : host::MemAlloc(sizeof(Header) + bytes));
  if (!hd) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  hd->magic = large ? kMagicLarge : kMagic;
  hd->size = bytes;
  if (large) return (HGLOBAL)(hd + 1);  // fresh zero pages
  if (flags & GMEM_ZEROINIT)
    memset(hd + 1, 0, bytes);
  else if (kPoison)
    memset(hd + 1, 0xCD, bytes);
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
  if (large) host::MemUnmapPages(hd, sizeof(Header) + hd->size);
  else host::MemFree(hd);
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
  HGLOBAL n = Alloc(uFlags, dwBytes);
  if (!n) return nullptr;
  memcpy(n, hMem, hd->size < dwBytes ? hd->size : dwBytes);
  Free(hMem);
  return n;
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
