// Pages of the address space (VirtualAlloc, VirtualFree): the argument ladder with its error
// codes, reservations at a given low address rounded to the allocation unit, commits inside a
// reservation, decommits that drop the contents, releases by base address only, and a host
// that has no room. Also the heap's out-of-memory answer when the host refuses a block.
#include <gtest/gtest.h>

#include <algorithm>

#include <errno.h>

#include <cstdint>
#include <cstring>

#include <windows.h>
#include "zeptsim/machine.h"

namespace test_virtual_memory {

namespace {

constexpr DWORD kPoison = 0xDEADBEEF;
constexpr uintptr_t kUnit = 0x10000;
constexpr uintptr_t kTwoGigabytes = 0x80000000u;

class VirtualMemory : public ::testing::Test {
 protected:
  void TearDown() override { ZeptFaultReset(); }
  // A free 64 KB-aligned address below 2 GB with room for `size` bytes: reserved and released
  // again, so it is free when the caller takes it.
  static uintptr_t FreeLowAddress(SIZE_T size) {
    for (uintptr_t a = 0x10000000; a + size < kTwoGigabytes; a += 0x01000000) {
      void *p = VirtualAlloc((void *)a, size, MEM_RESERVE, PAGE_NOACCESS);
      if (p) {
        VirtualFree(p, 0, MEM_RELEASE);
        return a;
      }
    }
    return 0;
  }
  static bool AllZero(const BYTE *p, size_t n) {
    for (size_t i = 0; i < n; i++)
      if (p[i]) return false;
    return true;
  }
};

TEST_F(VirtualMemory, AllocArgumentLadder) {
  struct Row {
    uintptr_t address;
    SIZE_T size;
    DWORD type, protect;
    DWORD error;
  };
  static const Row kRows[] = {
      {0, 0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0, 4096, 0, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0, 4096, MEM_DECOMMIT, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0, 4096, MEM_COMMIT | MEM_RELEASE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0, 4096, MEM_COMMIT, 0, ERROR_INVALID_PARAMETER},  // 4
      {0, 4096, MEM_COMMIT, PAGE_READONLY | PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0, 4096, MEM_COMMIT, 0x80000, ERROR_INVALID_PARAMETER},
      {0, 4096, MEM_COMMIT, PAGE_EXECUTE_READWRITE, ERROR_NOT_SUPPORTED},
      {0, 4096, MEM_COMMIT, PAGE_READWRITE | PAGE_GUARD, ERROR_NOT_SUPPORTED},
      {0, 4096, MEM_RESET, PAGE_READWRITE, ERROR_NOT_SUPPORTED},  // 9
      {0x1000, 4096, MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0x800000000000ull, 4096, MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0x7FFFFFFE0000ull, 0x20000, MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
      {0x20000000, 4096, MEM_COMMIT, PAGE_READWRITE, ERROR_INVALID_ADDRESS},  // never reserved
      {0, ~(SIZE_T)0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE, ERROR_NOT_ENOUGH_MEMORY},  // 14
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, VirtualAlloc((void *)r.address, r.size, r.type, r.protect)) << i;
    EXPECT_EQ(r.error, GetLastError()) << i;
  }
}

TEST_F(VirtualMemory, CommittedPagesStartZeroed) {
  struct Row {
    SIZE_T size;
    DWORD type;
  };
  static const Row kRows[] = {{1, MEM_COMMIT}, {10000, MEM_COMMIT | MEM_RESERVE}, {0x30001, MEM_COMMIT | MEM_TOP_DOWN}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    SetLastError(kPoison);
    BYTE *p = (BYTE *)VirtualAlloc(nullptr, kRows[i].size, kRows[i].type, PAGE_READWRITE);
    ASSERT_NE(nullptr, p) << i;
    EXPECT_EQ(0u, (uintptr_t)p % kUnit) << i;
    SIZE_T whole = (kRows[i].size + 4095) & ~(SIZE_T)4095;
    EXPECT_TRUE(AllZero(p, whole)) << i;
    memset(p, 0x5A, whole);
    EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE)) << i;
  }
}

TEST_F(VirtualMemory, ReservationAtALowAddress) {
  uintptr_t low = FreeLowAddress(0x30000);
  ASSERT_NE(0u, low);
  // The address is rounded down to its allocation unit; the size reaches the given range's end.
  SetLastError(kPoison);
  BYTE *p = (BYTE *)VirtualAlloc((void *)(low + 0x1234), 0x20000, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  ASSERT_EQ((BYTE *)low, p);
  EXPECT_LT((uintptr_t)p + 0x21234, kTwoGigabytes);
  EXPECT_TRUE(AllZero(p, 0x22000));
  p[0x21233] = 1;
  // The range is taken now: a second reservation over any part of it fails.
  const uintptr_t kTaken[] = {low, low + 0x10000, low + 0x21000};
  for (uintptr_t a : kTaken) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, VirtualAlloc((void *)a, 0x1000, MEM_RESERVE, PAGE_READWRITE)) << std::hex << a;
    EXPECT_EQ((DWORD)ERROR_INVALID_ADDRESS, GetLastError()) << std::hex << a;
  }
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
  // Released, the address can be reserved again.
  p = (BYTE *)VirtualAlloc((void *)low, 0x1000, MEM_RESERVE, PAGE_NOACCESS);
  EXPECT_EQ((BYTE *)low, p);
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
}

TEST_F(VirtualMemory, CommitAndDecommitInsideAReservation) {
  BYTE *p = (BYTE *)VirtualAlloc(nullptr, 0x20000, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_NE(nullptr, p);
  // A commit gives the page start of the range.
  BYTE *q = (BYTE *)VirtualAlloc(p + 0x1100, 0x100, MEM_COMMIT, PAGE_READWRITE);
  ASSERT_EQ(p + 0x1000, q);
  EXPECT_TRUE(AllZero(q, 0x1000));
  memset(q, 0x5A, 0x1000);
  // Committing again keeps the contents.
  EXPECT_EQ(q, VirtualAlloc(q, 0x1000, MEM_COMMIT, PAGE_READWRITE));
  EXPECT_EQ(0x5A, q[0xFFF]);
  // Ranges leaving the reservation.
  const struct {
    BYTE *address;
    SIZE_T size;
  } kOutside[] = {{p + 0x1F000, 0x2000}, {p + 0x20000, 0x1000}, {p - 0x1000, 0x2000}};
  for (size_t i = 0; i < std::size(kOutside); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, VirtualAlloc(kOutside[i].address, kOutside[i].size, MEM_COMMIT, PAGE_READWRITE)) << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_ADDRESS, GetLastError()) << i;
    SetLastError(kPoison);
    EXPECT_FALSE(VirtualFree(kOutside[i].address, kOutside[i].size, MEM_DECOMMIT)) << i;
    EXPECT_EQ((DWORD)ERROR_INVALID_ADDRESS, GetLastError()) << i;
  }
  // A decommit drops the contents: committed again, the page reads zero.
  EXPECT_TRUE(VirtualFree(q + 0x10, 0x10, MEM_DECOMMIT));
  EXPECT_EQ(q, VirtualAlloc(q, 0x1000, MEM_COMMIT, PAGE_READWRITE));
  EXPECT_TRUE(AllZero(q, 0x1000));
  // Size 0 from the base decommits the whole reservation; not from elsewhere.
  SetLastError(kPoison);
  EXPECT_FALSE(VirtualFree(q, 0, MEM_DECOMMIT));
  EXPECT_EQ((DWORD)ERROR_INVALID_ADDRESS, GetLastError());
  EXPECT_TRUE(VirtualFree(p, 0, MEM_DECOMMIT));
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
}

TEST_F(VirtualMemory, FreeArgumentLadder) {
  BYTE *p = (BYTE *)VirtualAlloc(nullptr, 0x10000, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  ASSERT_NE(nullptr, p);
  struct Row {
    BYTE *address;
    SIZE_T size;
    DWORD type;
    DWORD error;
  };
  const Row kRows[] = {
      {nullptr, 0, MEM_RELEASE, ERROR_INVALID_PARAMETER},
      {p, 0x1000, MEM_RELEASE, ERROR_INVALID_PARAMETER},
      {p + 0x1000, 0, MEM_RELEASE, ERROR_INVALID_ADDRESS},
      {p, 0, MEM_RELEASE | MEM_DECOMMIT, ERROR_INVALID_PARAMETER},
      {p, 0, 0, ERROR_INVALID_PARAMETER},  // 4
      {p, 0, MEM_COMMIT, ERROR_INVALID_PARAMETER},
      {(BYTE *)0x20000000, 0, MEM_RELEASE, ERROR_INVALID_ADDRESS},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    SetLastError(kPoison);
    EXPECT_FALSE(VirtualFree(kRows[i].address, kRows[i].size, kRows[i].type)) << i;
    EXPECT_EQ(kRows[i].error, GetLastError()) << i;
  }
  p[0] = 1;  // still there
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
  SetLastError(kPoison);
  EXPECT_FALSE(VirtualFree(p, 0, MEM_RELEASE));
  EXPECT_EQ((DWORD)ERROR_INVALID_ADDRESS, GetLastError());
}

TEST_F(VirtualMemory, HostWithoutRoom) {
  ASSERT_TRUE(ZeptFaultInject("mmap", 1, ENOMEM));
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, VirtualAlloc(nullptr, 0x1000, MEM_COMMIT, PAGE_READWRITE));
  EXPECT_EQ((DWORD)ERROR_NOT_ENOUGH_MEMORY, GetLastError());
  // The next call finds room again.
  void *p = VirtualAlloc(nullptr, 0x1000, MEM_COMMIT, PAGE_READWRITE);
  ASSERT_NE(nullptr, p);
  EXPECT_TRUE(VirtualFree(p, 0, MEM_RELEASE));
}

// Blocks small and large alike fail cleanly when the host has no memory; a block that would
// grow into a large one stays as it was.
TEST_F(VirtualMemory, HeapBlockTheHostRefuses) {
  const SIZE_T kMB = 1024 * 1024;
  const struct {
    UINT flags;
    bool local;
    SIZE_T size;
  } kRows[] = {{GPTR, false, 32},       {GMEM_FIXED, false, 32},      {LPTR, true, 32},
               {GPTR, false, 2 * kMB},  {GMEM_FIXED, false, 2 * kMB}, {LPTR, true, 3 * kMB}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    SIZE_T size = kRows[i].size;
    ASSERT_TRUE(ZeptFaultInject("alloc", 2, ENOMEM)) << i;
    void *first = kRows[i].local ? (void *)LocalAlloc(kRows[i].flags, size) : (void *)GlobalAlloc(kRows[i].flags, size);
    ASSERT_NE(nullptr, first) << i;
    SetLastError(kPoison);
    void *second = kRows[i].local ? (void *)LocalAlloc(kRows[i].flags, size) : (void *)GlobalAlloc(kRows[i].flags, size);
    EXPECT_EQ(nullptr, second) << i;
    EXPECT_EQ((DWORD)ERROR_NOT_ENOUGH_MEMORY, GetLastError()) << i;
    GlobalFree(first);
  }
  BYTE *small = (BYTE *)GlobalAlloc(GMEM_FIXED, 300);
  ASSERT_NE(nullptr, small);
  memset(small, 0x3C, 300);
  ASSERT_TRUE(ZeptFaultInject("alloc", 1, ENOMEM));
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, GlobalReAlloc(small, 4 * kMB, GMEM_MOVEABLE | GMEM_ZEROINIT));
  EXPECT_EQ((DWORD)ERROR_NOT_ENOUGH_MEMORY, GetLastError());
  ZeptFaultReset();
  EXPECT_EQ(GlobalSize(small), 300u);
  EXPECT_EQ(std::count(small, small + 300, 0x3C), 300);
  EXPECT_EQ(nullptr, GlobalFree(small));
}

}  // namespace

}  // namespace test_virtual_memory
