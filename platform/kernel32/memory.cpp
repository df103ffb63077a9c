// Global and local memory. A block carries a small header with its size; handles and pointers
// are the same value. Fixed memory that is not asked to be zeroed is filled with a pattern, so
// code that relies on zeroes it did not ask for fails.
//
// Large blocks (kLargeBlock and more) are mapped from the host on their own, as the Windows heap
// serves large blocks from fresh virtual memory: their pages are zero and become resident only
// once touched, and freeing one gives its pages back at once (a block freed to the host heap
// stays resident). They are neither poisoned nor zeroed by hand (that would make every page
// resident); the pattern stays on every smaller block, where uninitialised reads are caught.
// Resizing keeps a block where it lives: mapped blocks are remapped, heap blocks resized in
// place where the host heap can.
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
  if (large) host::Unmap(hd, sizeof(Header) + hd->size);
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
  if (dwBytes > ((SIZE_T)1 << 40)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  SIZE_T had = hd->size;
  Header *moved = nullptr;
  if (hd->magic == kMagicLarge) {
    // A block mapped on its own stays so at any size: its pages are remapped, not copied, and
    // every byte it gains is zero.
    moved = (Header *)host::MemRemapPages(hd, sizeof(Header) + had,
                                          sizeof(Header) + (dwBytes ? dwBytes : 1));
  } else if (dwBytes < kLargeBlock) {
    // A heap block is resized by the host heap, in place where it can be; the bytes it gains
    // are zeroed or poisoned as a new block's are.
    moved = (Header *)host::MemRealloc(hd, sizeof(Header) + dwBytes);
    if (moved && dwBytes > had) {
      if (uFlags & GMEM_ZEROINIT)
        memset((BYTE *)(moved + 1) + had, 0, dwBytes - had);
      else if (kPoison)
        memset((BYTE *)(moved + 1) + had, 0xCD, dwBytes - had);
    }
  } else {
    // A heap block that becomes large moves to pages of its own.
    HGLOBAL n = Alloc(uFlags, dwBytes);
    if (!n) return nullptr;
    memcpy(n, hMem, had);
    Free(hMem);
    return n;
  }
  if (!moved) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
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
