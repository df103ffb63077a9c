// Zero-filled memory of the driver.
#pragma once
#include <windows.h>

// A zero-filled block of `size` bytes, or null.
void *MemAllocZeroed(SIZE_T size);
// Frees a block of MemAllocZeroed; null is ignored.
void MemFree(void *block);
