// Global memory, the last error and the handle table.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include <windows.h>
#include "platform/internal/sanitizer.h"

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

// Blocks of 64 KB and more are mapped on their own: zero whatever the flags (fresh pages, not
// filled with the pattern), sized, reallocated across the bound both ways with their contents.
// Under AddressSanitizer they stay on its heap and fixed ones get the pattern like any other.
#if defined(ZEPT_ADDRESS_SANITIZER)
constexpr bool kLargeBlocksMapped = false;
#else
constexpr bool kLargeBlocksMapped = true;
#endif
constexpr bool kPatternOnSmallBlocks = true;  // the machine's checked memory, in every build

TEST(GlobalMemory, LargeBlocks) {
  const SIZE_T large = 64 * 1024;
  struct Row {
    UINT flags;
    bool zeroed;
  };
  const Row rows[] = {
      {GPTR, true},
      {GMEM_FIXED, kLargeBlocksMapped},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    BYTE *p = (BYTE *)GlobalAlloc(rows[i].flags, large + 1);
    ASSERT_NE(p, nullptr) << "row " << i;
    EXPECT_EQ(GlobalSize(p), large + 1) << "row " << i;
    EXPECT_EQ((p[0] | p[large / 2] | p[large]) == 0, rows[i].zeroed) << "row " << i;
    p[large] = 0x5A;
    EXPECT_EQ(GlobalFree(p), nullptr) << "row " << i;
  }
  char *small = (char *)GlobalAlloc(GPTR, 16);
  ASSERT_NE(small, nullptr);
  memcpy(small, "abcdefg", 8);
  char *grown = (char *)GlobalReAlloc(small, large * 2, GMEM_ZEROINIT);
  ASSERT_NE(grown, nullptr);
  EXPECT_STREQ(grown, "abcdefg");
  grown[large * 2 - 1] = 'z';
  char *shrunk = (char *)GlobalReAlloc(grown, 8, 0);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_STREQ(shrunk, "abcdefg");
  EXPECT_EQ(GlobalSize(shrunk), 8u);
  EXPECT_EQ(GlobalFree(shrunk), nullptr);
}

// A block resized keeps its bytes up to the smaller size; with GMEM_ZEROINIT every byte it
// gains is zero, also where it once held bytes of a larger size (a block shrunk and grown again
// in place), and without it a heap block's new bytes carry the pattern. Sizes cross the bound
// of blocks mapped on their own both ways and include blocks of several megabytes.
TEST(GlobalMemory, ReAllocKeepsBytesAndZeroesWhatItGains) {
  const SIZE_T kKB = 1024;
  struct Row {
    SIZE_T first;
    SIZE_T shrunk;  // written full, then shrunk to this
    SIZE_T grown;   // then grown to this
    UINT flags;     // of the growth
    bool gainedZero;
  };
  const Row rows[] = {
      {100, 40, 200, GMEM_ZEROINIT, true},
      {100, 40, 200, GMEM_MOVEABLE, !kPatternOnSmallBlocks},
      {100 * kKB, 70 * kKB + 3, 100 * kKB, GMEM_ZEROINIT, true},
      {100 * kKB, 70 * kKB + 3, 100 * kKB, 0, kLargeBlocksMapped},
      {100 * kKB, 10, 300, GMEM_ZEROINIT, true},
      {1000, 900, 200 * kKB, GMEM_ZEROINIT, true},
      {5 * kKB * kKB, 3 * kKB * kKB + 5, 9 * kKB * kKB, GMEM_ZEROINIT, true},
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
    SIZE_T zero = row.shrunk;
    while (zero < row.grown && p[zero] == 0) zero++;
    EXPECT_EQ(zero == row.grown, row.gainedZero) << "row " << i << " first non-zero at " << zero;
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
