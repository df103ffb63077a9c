// The memory pool of a Pdev: every per-device allocation of the graphics library comes from it,
// so that disabling the Pdev frees all of it in one walk.
#pragma once
#include <windows.h>

// A pool: the head of a singly linked list of blocks, each an 8-byte link followed by its
// payload.
struct Pool {
  void *first;
};

// An empty pool, or null when memory runs out.
Pool *PoolCreate(void);
// `size` bytes, not cleared, linked at the front of the pool; null for a null pool, when
// `size` plus the link does not fit a SIZE_T, or when memory runs out.
void *PoolAlloc(Pool *pool, SIZE_T size);
// Unlinks and frees the block whose payload is `block`; a pointer the pool does not hold (or
// null) is ignored.
void PoolFree(Pool *pool, void *block);
// Frees every block, then the head; null is ignored.
void PoolDestroy(Pool *pool);
