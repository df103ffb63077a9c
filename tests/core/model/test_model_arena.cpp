// The compiler's arena: every block it hands out is zero, 8-byte aligned and apart from every
// other, whatever the order of sizes (chunks come from the heap unfilled; the test programs fill
// fresh heap memory with a pattern, so a byte left unzeroed shows).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/model/model_arena.h"

namespace test_model_arena {

namespace {

struct ArenaCase {
  const char *name;
  std::vector<SIZE_T> sizes;  // allocated in this order, the last repeated `repeat` times
  int repeat;
};

const ArenaCase kArenaCases[] = {
    {"small blocks across the zeroing steps and into a second chunk", {1, 7, 8, 24}, 60000},
    {"zero and odd sizes", {0, 3, 0, 13}, 2000},
    {"steps met exactly", {16 * 1024 - 8, 16 * 1024, 16 * 1024 + 8}, 100},
    {"a large block between small ones keeps the chunk's room", {40, 300 * 1024, 40, 200000}, 20},
    {"blocks that fill the first chunk to its last byte", {1024 * 1024 - 256 * 1024, 256 * 1024}, 3},
    {"growing chunks", {1000, 900 * 1024}, 12},
};

TEST(ModelArena, BlocksAreZeroAlignedAndApart) {
  for (size_t i = 0; i < sizeof kArenaCases / sizeof kArenaCases[0]; i++) {
    const ArenaCase &row = kArenaCases[i];
    Arena arena{};
    std::vector<SIZE_T> sizes(row.sizes);
    for (int r = 1; r < row.repeat; r++) sizes.push_back(row.sizes.back());
    struct Block {
      BYTE *at;
      SIZE_T size;
    };
    std::vector<Block> blocks;
    bool ok = true;
    for (size_t n = 0; ok && n < sizes.size(); n++) {
      BYTE *p = (BYTE *)ArenaAlloc(&arena, sizes[n]);
      if (!p) {
        ADD_FAILURE() << "row " << i << " (" << row.name << "): block " << n << " not given";
        break;
      }
      EXPECT_EQ((ULONG_PTR)p % 8, 0u) << "row " << i << " block " << n;
      for (SIZE_T b = 0; b < sizes[n]; b++)
        if (p[b]) {
          ADD_FAILURE() << "row " << i << " (" << row.name << "): block " << n << " byte " << b << " is " << int(p[b]);
          ok = false;
          break;
        }
      // Dirtied at once, so that a later block carved over it would not read zero.
      memset(p, 0xAB, sizes[n]);
      blocks.push_back({p, sizes[n]});
    }
    // No two blocks overlap: each still holds its own bytes.
    for (size_t n = 0; ok && n < blocks.size(); n++) memset(blocks[n].at, BYTE(n), blocks[n].size);
    for (size_t n = 0; ok && n < blocks.size(); n++)
      for (SIZE_T b = 0; b < blocks[n].size; b++)
        if (blocks[n].at[b] != BYTE(n)) {
          ADD_FAILURE() << "row " << i << " (" << row.name << "): block " << n << " overlaps another";
          ok = false;
          break;
        }
    ArenaFree(&arena);
    EXPECT_EQ(arena.chunks, nullptr) << "row " << i;
  }
}

// A copy holds its bytes and a terminating 0.
TEST(ModelArena, CopiesAreTerminated) {
  const char *texts[] = {"", "a", "seven b", "exactly8"};
  Arena arena{};
  for (size_t i = 0; i < sizeof texts / sizeof texts[0]; i++) {
    LPSTR copy = ArenaCopy(&arena, texts[i], strlen(texts[i]));
    ASSERT_NE(copy, nullptr) << "row " << i;
    EXPECT_STREQ(copy, texts[i]) << "row " << i;
  }
  ArenaFree(&arena);
}

}  // namespace

}  // namespace test_model_arena
