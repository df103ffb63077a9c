// The memory pool of a Pdev.
#include "gr64/lib/pdev/pool.h"

#include <cstdint>

namespace {

constexpr SIZE_T kLinkBytes = 8;
static_assert(sizeof(void *) == kLinkBytes, "a block's link is one pointer");

void *&LinkOf(void *block) { return *static_cast<void **>(block); }
BYTE *PayloadOf(void *block) { return static_cast<BYTE *>(block) + kLinkBytes; }

}  // namespace

Pool *PoolCreate(void) {
  Pool *pool = static_cast<Pool *>(GlobalAlloc(GMEM_FIXED, sizeof(Pool)));
  if (pool) pool->first = nullptr;
  return pool;
}

void *PoolAlloc(Pool *pool, SIZE_T size) {
  // Without the size test the sum could wrap: SIZE_MAX - 3 plus 8 gives 4, a block too small even
  // for its link.
  if (!pool || size > SIZE_MAX - kLinkBytes) return nullptr;
  void *block = GlobalAlloc(GMEM_FIXED, size + kLinkBytes);
  if (!block) return nullptr;
  LinkOf(block) = pool->first;
  pool->first = block;
  return PayloadOf(block);
}

void PoolFree(Pool *pool, void *payload) {
  if (!pool || !payload) return;
  // Points at whichever pointer leads to the current block, the head or a link, so unlinking the
  // first block needs no special case.
  void **link = &pool->first;
  while (*link) {
    void *block = *link;
    if (PayloadOf(block) == payload) {
      *link = LinkOf(block);
      GlobalFree(block);
      return;
    }
    link = &LinkOf(block);
  }
}

void PoolDestroy(Pool *pool) {
  if (!pool) return;
  void *block = pool->first;
  while (block) {
    // The link lies inside the block, so it is read before the block is freed.
    void *next = LinkOf(block);
    GlobalFree(block);
    block = next;
  }
  GlobalFree(pool);
}
