// Zero-filled memory of the driver.
#pragma once
#include <windows.h>

// A zero-filled block of `size` bytes, or null.
void *MemAllocZeroed(SIZE_T size);
// The block of MemAllocZeroed grown or shrunk to `size` bytes, keeping its bytes; the bytes it
// gains are zero. It may move. Null when memory is short (the block stays as it was).
void *MemReAllocZeroed(void *block, SIZE_T size);
// Frees a block of MemAllocZeroed; null is ignored.
void MemFree(void *block);
