// Zero-filled memory of the driver.
#include "core/system/memory.h"

// Hands out fixed, zero-filled blocks of the global heap, which can be resized and are freed with
// GlobalFree.
void *MemAllocZeroed(SIZE_T size) { return GlobalAlloc(GPTR, size); }

void *MemReAllocZeroed(void *block, SIZE_T size) {
  // GMEM_MOVEABLE lets a fixed block change its address when it cannot grow in place, so callers
  // must go on with the returned pointer.
  return GlobalReAlloc(block, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
}

void MemFree(void *block) {
  if (block) GlobalFree(block);
}
