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
