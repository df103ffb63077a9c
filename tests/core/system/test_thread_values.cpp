// The library's per-thread values: zero until a thread sets one, each thread's own, the last
// error kept, slots taken at attach (all or none) and given back at detach.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <windows.h>

#include "core/system/thread_values.h"

namespace test_thread_values {

namespace {

const DWORD kPoison = 0xdeadbeef;

// Takes every free thread-local storage index of the process; ReleaseAll gives them back.
struct AllIndexes {
  std::vector<DWORD> taken;
  AllIndexes() {
    for (DWORD i; (i = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(i);
  }
  void ReleaseAll() {
    for (DWORD i : taken) TlsFree(i);
    taken.clear();
  }
  ~AllIndexes() { ReleaseAll(); }
};

DWORD FreeIndexes() {
  AllIndexes all;
  return (DWORD)all.taken.size();
}

TEST(ThreadValuesTest, EachThreadHasItsOwnValuesAndTheLastErrorStays) {
  ASSERT_TRUE(ThreadValuesAttach());
  for (int id = 0; id < THREAD_VALUE_COUNT; id++) {
    SetLastError(kPoison);
    ThreadValueSet((ThreadValueId)id, 0x100 + id);
    EXPECT_EQ(kPoison, GetLastError()) << "value " << id;
  }
  std::thread([] {
    for (int id = 0; id < THREAD_VALUE_COUNT; id++) {
      SetLastError(kPoison);
      EXPECT_EQ(0u, ThreadValueGet((ThreadValueId)id)) << "value " << id;
      EXPECT_EQ(kPoison, GetLastError()) << "value " << id;
      ThreadValueSet((ThreadValueId)id, 0x200 + id);
    }
  }).join();
  for (int id = 0; id < THREAD_VALUE_COUNT; id++) {
    SetLastError(kPoison);
    EXPECT_EQ(0x100u + id, ThreadValueGet((ThreadValueId)id)) << "value " << id;
    EXPECT_EQ(kPoison, GetLastError()) << "value " << id;
  }
  ThreadValuesDetach();
}

// Detach gives every slot back, and the values start at zero again, as a reloaded library's do.
TEST(ThreadValuesTest, DetachGivesTheSlotsBack) {
  ThreadValuesDetach();
  const DWORD freeDetached = FreeIndexes();
  ASSERT_TRUE(ThreadValuesAttach());
  EXPECT_EQ(freeDetached - THREAD_VALUE_COUNT, FreeIndexes());
  EXPECT_TRUE(ThreadValuesAttach());  // a repeated attach takes nothing more
  EXPECT_EQ(freeDetached - THREAD_VALUE_COUNT, FreeIndexes());
  ThreadValueSet(THREAD_VALUE_GROUP_DEPTH, 5);
  ThreadValuesDetach();
  EXPECT_EQ(freeDetached, FreeIndexes());
  ASSERT_TRUE(ThreadValuesAttach());
  EXPECT_EQ(0u, ThreadValueGet(THREAD_VALUE_GROUP_DEPTH));
  ThreadValuesDetach();
}

// With no index left, attach fails and holds none; a value without a slot reads zero.
TEST(ThreadValuesTest, AttachTakesAllOrNone) {
  ThreadValuesDetach();
  {
    AllIndexes all;
    ASSERT_FALSE(all.taken.empty());
    // One index short of what attach needs.
    for (int i = 0; i < THREAD_VALUE_COUNT - 1 && !all.taken.empty(); i++) {
      TlsFree(all.taken.back());
      all.taken.pop_back();
    }
    EXPECT_FALSE(ThreadValuesAttach());
    AllIndexes rest;
    EXPECT_EQ((size_t)THREAD_VALUE_COUNT - 1, rest.taken.size());  // none kept by the failed attach
    rest.ReleaseAll();
    ThreadValueSet(THREAD_VALUE_PRINTER_EVENT, 1);  // takes one of the freed ones
    EXPECT_EQ(1u, ThreadValueGet(THREAD_VALUE_PRINTER_EVENT));
  }
  ThreadValuesDetach();
  EXPECT_TRUE(ThreadValuesAttach());
  EXPECT_EQ(0u, ThreadValueGet(THREAD_VALUE_PRINTER_EVENT));
  ThreadValuesDetach();
}

}  // namespace

}  // namespace test_thread_values
