// Zero-filled memory of the driver.
#include "core/system/memory.h"

void *MemAllocZeroed(SIZE_T size) { return GlobalAlloc(GPTR, size); }

void MemFree(void *block) {
  if (block) GlobalFree(block);
}
