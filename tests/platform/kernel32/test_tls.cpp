// Thread-local storage indexes: allocation, each thread's own slot, zero in every thread for a
// new index, freeing, indexes out of range and running out of indexes.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <windows.h>

namespace test_tls {

namespace {

const DWORD kPoison = 0xdeadbeef;

// Runs `fn` on a thread of its own and waits for it.
template <typename Fn>
void OnOtherThread(Fn fn) {
  std::thread(fn).join();
}

TEST(TlsTest, EachThreadHasItsOwnSlotStartingAtZero) {
  DWORD index = TlsAlloc();
  ASSERT_NE(TLS_OUT_OF_INDEXES, index);
  SetLastError(kPoison);
  EXPECT_EQ(nullptr, TlsGetValue(index));
  EXPECT_EQ((DWORD)ERROR_SUCCESS, GetLastError());  // a zero value told from a failure
  SetLastError(kPoison);
  ASSERT_TRUE(TlsSetValue(index, (LPVOID)0x1234));
  EXPECT_EQ(kPoison, GetLastError());
  EXPECT_EQ((LPVOID)0x1234, TlsGetValue(index));
  OnOtherThread([index] {
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, TlsGetValue(index));
    EXPECT_EQ((DWORD)ERROR_SUCCESS, GetLastError());
    EXPECT_TRUE(TlsSetValue(index, (LPVOID)0x5678));
    EXPECT_EQ((LPVOID)0x5678, TlsGetValue(index));
  });
  EXPECT_EQ((LPVOID)0x1234, TlsGetValue(index));
  EXPECT_TRUE(TlsFree(index));
}

// A freed index is dropped in every thread: allocated again, it reads zero in each of them,
// also in a thread that had set a value in it before.
TEST(TlsTest, NewIndexReadsZeroInEveryThread) {
  std::vector<DWORD> indexes;
  for (int i = 0; i < 3; i++) {
    indexes.push_back(TlsAlloc());
    ASSERT_NE(TLS_OUT_OF_INDEXES, indexes.back());
  }
  std::set<DWORD> before(indexes.begin(), indexes.end());
  ASSERT_EQ(3u, before.size());
  auto setAll = [&] {
    for (DWORD i : indexes) ASSERT_TRUE(TlsSetValue(i, (LPVOID)(uintptr_t)(0x100 + i)));
  };
  setAll();
  std::thread other;
  std::atomic<int> step{0};
  other = std::thread([&] {
    setAll();
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
    for (DWORD i : indexes) EXPECT_EQ(nullptr, TlsGetValue(i)) << "index " << i;
  });
  while (step.load() != 1) std::this_thread::yield();
  for (DWORD i : indexes) ASSERT_TRUE(TlsFree(i));
  std::set<DWORD> again;
  for (size_t n = 0; n < indexes.size(); n++) {
    // Every index of the process is tried until the three freed ones are found again.
    std::vector<DWORD> others;
    DWORD i;
    while ((i = TlsAlloc()) != TLS_OUT_OF_INDEXES && !before.count(i)) others.push_back(i);
    for (DWORD o : others) TlsFree(o);
    ASSERT_NE(TLS_OUT_OF_INDEXES, i);
    again.insert(i);
  }
  EXPECT_EQ(before, again);
  for (DWORD i : indexes) EXPECT_EQ(nullptr, TlsGetValue(i)) << "index " << i;
  step = 2;
  other.join();
  for (DWORD i : indexes) EXPECT_TRUE(TlsFree(i));
}

TEST(TlsTest, IndexesNotAllocatedOrOutOfRange) {
  DWORD freed = TlsAlloc();
  ASSERT_NE(TLS_OUT_OF_INDEXES, freed);
  ASSERT_TRUE(TlsFree(freed));
  SetLastError(kPoison);
  EXPECT_FALSE(TlsFree(freed));  // freed twice
  EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());
  const DWORD kOutOfRange[] = {TLS_OUT_OF_INDEXES, 0x7FFFFFFF, 1088, 100000};
  for (size_t r = 0; r < std::size(kOutOfRange); r++) {
    DWORD index = kOutOfRange[r];
    SetLastError(kPoison);
    EXPECT_EQ(nullptr, TlsGetValue(index)) << "row " << r;
    EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError()) << "row " << r;
    SetLastError(kPoison);
    EXPECT_FALSE(TlsSetValue(index, (LPVOID)1)) << "row " << r;
    EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError()) << "row " << r;
    SetLastError(kPoison);
    EXPECT_FALSE(TlsFree(index)) << "row " << r;
    EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError()) << "row " << r;
  }
}

// A process has at least TLS_MINIMUM_AVAILABLE indexes, all different; when none is left the
// answer is TLS_OUT_OF_INDEXES, and a freed one can be had again.
TEST(TlsTest, RunningOutOfIndexes) {
  std::set<DWORD> taken;
  DWORD index;
  while ((index = TlsAlloc()) != TLS_OUT_OF_INDEXES) {
    ASSERT_TRUE(taken.insert(index).second) << "index " << index << " given twice";
    ASSERT_LE(taken.size(), 100000u);
  }
  EXPECT_GE(taken.size(), (size_t)TLS_MINIMUM_AVAILABLE);
  EXPECT_EQ(TLS_OUT_OF_INDEXES, TlsAlloc());
  DWORD some = *taken.begin();
  ASSERT_TRUE(TlsFree(some));
  EXPECT_EQ(some, TlsAlloc());
  for (DWORD i : taken) EXPECT_TRUE(TlsFree(i));
}

}  // namespace

}  // namespace test_tls
