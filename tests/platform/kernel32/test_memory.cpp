// Global memory, the last error and the handle table.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include <windows.h>
#include "zeptsim/machine.h"

namespace test_memory {

namespace {

TEST(GlobalMemory, ZeroInitAndFixedPattern) {
  struct Row {
    UINT flags;
    bool zeroed;
  };
  const Row rows[] = {
      {GPTR, true},
      {GMEM_FIXED | GMEM_ZEROINIT, true},
      {GHND, true},
      {GMEM_FIXED, false},  // filled with a pattern in test builds
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    BYTE *p = (BYTE *)GlobalAlloc(rows[i].flags, 64);
    ASSERT_NE(p, nullptr) << "row " << i;
    EXPECT_EQ(GlobalSize(p), 64u) << "row " << i;
    bool allZero = true;
    for (int k = 0; k < 64; k++) allZero = allZero && p[k] == 0;
    EXPECT_EQ(allZero, rows[i].zeroed) << "row " << i;
    EXPECT_EQ(GlobalFree(p), nullptr) << "row " << i;
  }
}

TEST(GlobalMemory, FreeNullAndReAlloc) {
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  char *p = (char *)GlobalAlloc(GPTR, 8);
  memcpy(p, "abcdefg", 8);
  char *q = (char *)GlobalReAlloc(p, 16, GMEM_ZEROINIT);
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q, "abcdefg");
  EXPECT_EQ(GlobalSize(q), 16u);
  GlobalFree(q);
}

// The fill pattern the test programs turn on for memory not asked to be zeroed.
constexpr BYTE kFill = 0xCD;

// Index of the first byte of p[from, to) that is not `value`, or `to`.
SIZE_T FirstNot(const BYTE *p, SIZE_T from, SIZE_T to, BYTE value) {
  while (from < to && p[from] == value) from++;
  return from;
}

// Blocks of every size, small ones and those of many pages alike: 16-byte aligned, sized exactly,
// zero where asked and filled where not, writable to their last byte; the same through
// LocalAlloc.
TEST(GlobalMemory, BlocksOfEverySize) {
  const SIZE_T kKB = 1024;
  const SIZE_T sizes[] = {1, 15, 16, 4 * kKB, 64 * kKB - 1, 64 * kKB, 64 * kKB + 1, 300 * kKB, 9 * kKB * kKB};
  struct Row {
    bool local;
    UINT flags;
    BYTE expected;
  };
  const Row rows[] = {
      {false, GPTR, 0},       {false, GHND, 0},      {false, GMEM_FIXED, kFill},
      {false, GMEM_MOVEABLE, kFill}, {true, LPTR, 0}, {true, LMEM_FIXED, kFill},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    for (SIZE_T size : sizes) {
      HGLOBAL h = rows[i].local ? (HGLOBAL)LocalAlloc(rows[i].flags, size) : GlobalAlloc(rows[i].flags, size);
      ASSERT_NE(h, nullptr) << "row " << i << " size " << size;
      BYTE *p = (BYTE *)GlobalLock(h);
      ASSERT_NE(p, nullptr) << "row " << i << " size " << size;
      EXPECT_EQ((uintptr_t)p % 16, 0u) << "row " << i << " size " << size;
      EXPECT_EQ(GlobalSize(h), size) << "row " << i << " size " << size;
      EXPECT_EQ(FirstNot(p, 0, size, rows[i].expected), size) << "row " << i << " size " << size;
      if (size) p[size - 1] = 0x5A;
      GlobalUnlock(h);
      EXPECT_EQ(rows[i].local ? (HGLOBAL)LocalFree(h) : GlobalFree(h), nullptr) << "row " << i << " size " << size;
    }
  }
}

// A zeroed block is zero also where the heap hands out again memory that held other bytes, and
// with the fill pattern off (as a process starts outside the tests); with the pattern on, a
// block not asked to be zeroed carries it there. The memory freed is of the same size, or of a
// smaller or larger one, among small and large blocks.
TEST(GlobalMemory, ZeroedBlocksReusingMemory) {
  const SIZE_T kKB = 1024;
  const struct {
    SIZE_T freed;  // a block of this size written and freed first
    SIZE_T size;
  } rows[] = {{48, 48},
              {4096, 4096},
              {200 * kKB, 200 * kKB},
              {3 * kKB * kKB, 3 * kKB * kKB},
              {2 * kKB * kKB, 3 * kKB * kKB + 5},
              {3 * kKB * kKB, 1500 * kKB + 3},
              {1100 * kKB, 1100 * kKB + 1}};
  for (bool fill : {true, false}) {
    ZeptMemoryFill(fill ? TRUE : FALSE);
    for (size_t i = 0; i < std::size(rows); i++) {
      for (UINT flags : {(UINT)GPTR, (UINT)GMEM_FIXED}) {
        if (flags == GMEM_FIXED && !fill) continue;
        BYTE expected = flags == GPTR ? 0 : kFill;
        for (int round = 0; round < 3; round++) {
          BYTE *dirty = (BYTE *)GlobalAlloc(GMEM_FIXED, rows[i].freed);
          ASSERT_NE(dirty, nullptr) << "row " << i;
          memset(dirty, 0xA5, rows[i].freed);
          GlobalFree(dirty);
          BYTE *p = (BYTE *)GlobalAlloc(flags, rows[i].size);
          ASSERT_NE(p, nullptr) << "row " << i;
          EXPECT_EQ(FirstNot(p, 0, rows[i].size, expected), rows[i].size)
              << "fill " << fill << " row " << i << " flags " << flags << " round " << round;
          GlobalFree(p);
        }
      }
    }
  }
  ZeptMemoryFill(TRUE);
}

// A moveable block is reached through GlobalLock; reallocated with GMEM_MOVEABLE it may move and
// keeps its bytes, and the handle it gives back is locked to the same bytes.
TEST(GlobalMemory, MoveableBlocksKeepTheirBytes) {
  const SIZE_T grown[] = {64, 70 * 1024, 5 * 1024 * 1024};
  for (size_t i = 0; i < std::size(grown); i++) {
    HGLOBAL h = GlobalAlloc(GHND, 32);
    ASSERT_NE(h, nullptr) << "row " << i;
    BYTE *p = (BYTE *)GlobalLock(h);
    ASSERT_NE(p, nullptr) << "row " << i;
    for (int k = 0; k < 32; k++) p[k] = (BYTE)(k + 1);
    GlobalUnlock(h);
    HGLOBAL moved = GlobalReAlloc(h, grown[i], GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(moved, nullptr) << "row " << i;
    EXPECT_EQ(GlobalSize(moved), grown[i]) << "row " << i;
    p = (BYTE *)GlobalLock(moved);
    ASSERT_NE(p, nullptr) << "row " << i;
    int kept = 0;
    while (kept < 32 && p[kept] == kept + 1) kept++;
    EXPECT_EQ(kept, 32) << "row " << i;
    EXPECT_EQ(FirstNot(p, 32, grown[i], 0), grown[i]) << "row " << i;
    GlobalUnlock(moved);
    EXPECT_EQ(GlobalFree(moved), nullptr) << "row " << i;
  }
}

// A request beyond any memory fails cleanly with ERROR_NOT_ENOUGH_MEMORY, for a new block and for
// a resize, which leaves the block as it was.
TEST(GlobalMemory, RequestsBeyondMemoryFail) {
  const SIZE_T huge = (SIZE_T)1 << 42;
  SetLastError(0);
  EXPECT_EQ(GlobalAlloc(GPTR, huge), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
  SetLastError(0);
  EXPECT_EQ(LocalAlloc(LPTR, huge), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
  char *p = (char *)GlobalAlloc(GPTR, 8);
  ASSERT_NE(p, nullptr);
  memcpy(p, "abcdefg", 8);
  SetLastError(0);
  EXPECT_EQ(GlobalReAlloc(p, huge, GMEM_MOVEABLE), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_STREQ(p, "abcdefg");
  EXPECT_EQ(GlobalSize(p), 8u);
  EXPECT_EQ(GlobalFree(p), nullptr);
}

// A block resized keeps its bytes up to the smaller size; with GMEM_ZEROINIT every byte it
// gains is zero, also where it once held bytes of a larger size (a block shrunk and grown again
// in place), and without it the new bytes carry the fill pattern. Sizes go from a few bytes to
// blocks of several megabytes, growing and shrinking across every range.
TEST(GlobalMemory, ReAllocKeepsBytesAndZeroesWhatItGains) {
  const SIZE_T kKB = 1024;
  struct Row {
    SIZE_T first;
    SIZE_T shrunk;  // written full, then shrunk to this
    SIZE_T grown;   // then grown to this
    UINT flags;     // of the growth
  };
  const Row rows[] = {
      {100, 40, 200, GMEM_ZEROINIT},
      {100, 40, 200, GMEM_MOVEABLE},
      {100 * kKB, 70 * kKB + 3, 100 * kKB, GMEM_ZEROINIT},
      {100 * kKB, 70 * kKB + 3, 100 * kKB, 0},
      {100 * kKB, 10, 300, GMEM_ZEROINIT},
      {1000, 900, 200 * kKB, GMEM_ZEROINIT},
      {1000, 900, 200 * kKB, 0},
      {5 * kKB * kKB, 3 * kKB * kKB + 5, 9 * kKB * kKB, GMEM_ZEROINIT},
      {5 * kKB * kKB, 3 * kKB * kKB + 5, 9 * kKB * kKB, 0},
      {2 * kKB * kKB, 100, 1500 * kKB + 7, GMEM_ZEROINIT},
      {2 * kKB * kKB, 4 * kKB + 1, 8 * kKB, 0},
      {600 * kKB, 500 * kKB + 9, 2 * kKB * kKB, GMEM_ZEROINIT},
      {600 * kKB, 500 * kKB + 9, 2 * kKB * kKB, 0},
      {1020 * kKB, 1015 * kKB, 1030 * kKB, GMEM_ZEROINIT},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    BYTE *p = (BYTE *)GlobalAlloc(GMEM_FIXED, row.first);
    ASSERT_NE(p, nullptr) << "row " << i;
    for (SIZE_T k = 0; k < row.first; k++) p[k] = (BYTE)(k * 7 + 1);
    p = (BYTE *)GlobalReAlloc(p, row.shrunk, GMEM_MOVEABLE);
    ASSERT_NE(p, nullptr) << "row " << i;
    EXPECT_EQ(GlobalSize(p), row.shrunk) << "row " << i;
    p = (BYTE *)GlobalReAlloc(p, row.grown, row.flags | GMEM_MOVEABLE);
    ASSERT_NE(p, nullptr) << "row " << i;
    EXPECT_EQ(GlobalSize(p), row.grown) << "row " << i;
    SIZE_T kept = 0;
    while (kept < row.shrunk && p[kept] == (BYTE)(kept * 7 + 1)) kept++;
    EXPECT_EQ(kept, row.shrunk) << "row " << i;
    BYTE gained = row.flags & GMEM_ZEROINIT ? 0 : kFill;
    SIZE_T at = FirstNot(p, row.shrunk, row.grown, gained);
    EXPECT_EQ(at, row.grown) << "row " << i << " first other byte at " << at;
    p[row.grown - 1] = 1;
    EXPECT_EQ(GlobalFree(p), nullptr) << "row " << i;
  }
}

TEST(LastError, IsPerThread) {
  SetLastError(1234);
  DWORD other = 0;
  std::thread([&] {
    other = GetLastError();
    SetLastError(5);
  }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(GetLastError(), 1234u);
}

TEST(Handles, CloseUnknownHandleFails) {
  const HANDLE bad[] = {nullptr, (HANDLE)(ULONG_PTR)3, (HANDLE)(ULONG_PTR)0x7ffffff0};
  for (size_t i = 0; i < std::size(bad); i++) {
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(CloseHandle(bad[i])) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE) << "row " << i;
  }
  EXPECT_TRUE(CloseHandle(GetCurrentProcess()));
}

}  // namespace

}  // namespace test_memory
