// The capability bundle: its record decoded field by field at API versions 5 and 16 against
// the answers of the capability export, the record below 2 GB, failures that leave nothing
// behind, frees of null, foreign and freed values, a record outliving its handle, and the
// registry shared by threads.
#include <gtest/gtest.h>

#include <errno.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <windows.h>
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_bundle.h"
#include "tests/exclude/api/api_handle_support.h"
#include "zeptsim/machine.h"

namespace {

using apitest::ApiHandleTest;

constexpr DWORD kPoison = 77;
constexpr UINT_PTR kTwoGigabytes = 0x80000000u;

class CapsBundleTest : public ApiHandleTest {
 protected:
  void TearDown() override {
    ZeptFaultReset();
    ApiHandleTest::TearDown();
  }
  // The record of a build's answer; null for 0.
  static CapsBundle *Record(LONG value) { return (CapsBundle *)(UINT_PTR)(DWORD)value; }
  static LONG Field32(const CapsBundle *record, DWORD offset) {
    LONG v;
    memcpy(&v, (const BYTE *)record + offset, sizeof v);
    return v;
  }
  // A bundle of the handle. On the sample model some name lists count their entries and then
  // refuse to fill them (ids 5, 7, 16 and 127), and such a list fails every build; the tests of
  // a record skip while that is so.
  static bool Refused(DWORD handle, LONG value) {
    return value == 0 && (ApiGetVersion() < 9 || ApiGetLastErrorOf(handle) == 100) &&
           !Fills(handle, CapsBundleFindField(5));
  }
  static bool Fills(DWORD handle, const CapsBundleField *f) {
    LONG count = ApiGetCaps(handle, f->id, nullptr);
    if (count <= 0) return true;
    std::vector<BYTE> block((size_t)count * f->entrySize);
    return ApiGetCaps(handle, f->id, block.data()) >= 1;
  }
  static const BYTE *Block(const CapsBundle *record, const CapsBundleField &f) {
    const BYTE *block;
    memcpy(&block, (const BYTE *)record + f.pointerOffset, sizeof block);
    return block;
  }
};

// Each field holds what the export answers for its identifier on the same handle; at version 5
// nothing past id 57's field is filled.
TEST_F(CapsBundleTest, DecodedAtVersionsFiveAndSixteen) {
  const DWORD kVersions[] = {5, 16};
  for (DWORD version : kVersions) {
    DWORD handle = Enable(version);
    ASSERT_NE(0u, handle) << version;
    LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
    if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
    ASSERT_NE(0, value) << version;
    CapsBundle *record = Record(value);
    ASSERT_TRUE(CapsBundleIsRegistered(record)) << version;
    LONG mapSize = ApiGetCaps(handle, 0, nullptr);
    EXPECT_EQ(version < 6 ? 32 : 64, mapSize) << version;
    BYTE map[64] = {};
    ApiGetCaps(handle, 0, map);
    ASSERT_NE(nullptr, record->supportMap) << version;
    EXPECT_EQ(0, memcmp(map, record->supportMap, (size_t)mapSize)) << version;
    for (const CapsBundleField &f : kCapsBundleFields) {
      LONG field = Field32(record, f.offset);
      if (version < 6 && f.offset > offsetof(CapsBundle, answer57)) {
        EXPECT_EQ(0, field) << version << " id " << f.id;
        if (f.kind >= CAPS_FIELD_VALUES) { EXPECT_EQ(nullptr, Block(record, f)) << version << " id " << f.id; }
        continue;
      }
      LONG answer = ApiGetCaps(handle, f.id, nullptr);
      if (f.kind == CAPS_FIELD_ANSWER) {
        EXPECT_EQ(answer, field) << version << " id " << f.id;
      } else if (f.kind >= CAPS_FIELD_VALUES) {
        const BYTE *block = Block(record, f);
        EXPECT_EQ(field > 0, block != nullptr) << version << " id " << f.id;
        if (field <= 0) continue;
        EXPECT_EQ(answer, field) << version << " id " << f.id;
        std::vector<BYTE> fresh((size_t)answer * f.entrySize);
        EXPECT_EQ(answer, ApiGetCaps(handle, f.id, fresh.data())) << version << " id " << f.id;
        EXPECT_EQ(0, memcmp(fresh.data(), block, fresh.size())) << version << " id " << f.id;
      }
    }
    EXPECT_EQ(1, ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, record)) << version;
    EXPECT_FALSE(CapsBundleIsRegistered(record)) << version;
  }
}

TEST_F(CapsBundleTest, RecordBelowTwoGigabytes) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  std::vector<LONG> values;
  for (int i = 0; i < 4; i++) {
    LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
    if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
    ASSERT_GT(value, 0) << i;
    // Widened as signed or as unsigned, the value is the same address.
    EXPECT_EQ((UINT_PTR)(INT_PTR)value, (UINT_PTR)(DWORD)value) << i;
    EXPECT_LT((UINT_PTR)value + sizeof(CapsBundle), kTwoGigabytes) << i;
    values.push_back(value);
  }
  for (size_t i = 0; i < values.size(); i++)
    for (size_t k = i + 1; k < values.size(); k++) EXPECT_NE(values[i], values[k]) << i << " " << k;
  for (LONG v : values) EXPECT_EQ(1, ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, Record(v)));
}

// Null, values the library did not hand out and a freed record: 1, nothing freed.
TEST_F(CapsBundleTest, FreeNullForeignAndTwice) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
  if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
  CapsBundle *record = Record(value);
  ASSERT_NE(nullptr, record);
  CapsBundle onStack = {};
  void *heap = GlobalAlloc(GPTR, sizeof(CapsBundle));
  const void *kForeign[] = {nullptr, &onStack, heap, (BYTE *)record + 8, (BYTE *)record - 0x10000,
                            (const void *)(UINT_PTR)0xFFFFFFFF};
  for (size_t i = 0; i < std::size(kForeign); i++) {
    EXPECT_EQ(1, ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, (void *)kForeign[i])) << i;
    EXPECT_TRUE(CapsBundleIsRegistered(record)) << i;
  }
  EXPECT_NE(nullptr, record->supportMap);  // still readable
  GlobalFree(heap);
  EXPECT_EQ(1, ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, record));
  EXPECT_FALSE(CapsBundleIsRegistered(record));
  EXPECT_EQ(1, ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, record));
  EXPECT_EQ(1, CapsBundleFree(record));
  // Handle 0 reaches neither request.
  EXPECT_EQ(-1, ApiGetCaps(0, CAPS_ID_BUNDLE_MAKE, nullptr));
  EXPECT_EQ(-1, ApiGetCaps(0, CAPS_ID_BUNDLE_FREE, nullptr));
}

TEST_F(CapsBundleTest, RecordOutlivesItsHandle) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
  if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
  CapsBundle *record = Record(value);
  ASSERT_NE(nullptr, record);
  BYTE map[64];
  memcpy(map, record->supportMap, sizeof map);
  ApiDisable(handle);
  handles.clear();
  EXPECT_EQ(0, memcmp(map, record->supportMap, sizeof map));
  EXPECT_TRUE(CapsBundleIsRegistered(record));
  // Another handle frees it.
  DWORD other = Enable(16);
  ASSERT_NE(0u, other);
  EXPECT_EQ(1, ApiGetCaps(other, CAPS_ID_BUNDLE_FREE, record));
  EXPECT_FALSE(CapsBundleIsRegistered(record));
}

// Failures: nothing of the attempt stays; the last error is 100, except when the record itself
// cannot be had.
TEST_F(CapsBundleTest, FailuresLeaveNothing) {
  struct Row {
    const char *call;  // host call refused
    int nth;
    DWORD error;
  };
  static const Row kRows[] = {
      {"mmap", 1, kPoison},  // the record
      {"alloc", 1, 100},     // the support map's copy
      {"alloc", 2, 100},     // the next block (a list's, or the registry's entry)
  };
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    ApiSetLastError(handle, kPoison);
    ASSERT_TRUE(ZeptFaultInject(kRows[i].call, kRows[i].nth, ENOMEM)) << i;
    EXPECT_EQ(0, ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr)) << i;
    ZeptFaultReset();
    EXPECT_EQ((LONG)kRows[i].error, ApiGetLastErrorOf(handle)) << i;
  }
  LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
  if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
  EXPECT_NE(0, value);
  EXPECT_EQ(1, CapsBundleFree(Record(value)));
}

// A list that counts its entries and then fills none fails the build: 0, last error 100,
// nothing registered.
TEST_F(CapsBundleTest, ListThatFillsNothingFailsTheBuild) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  if (Fills(handle, CapsBundleFindField(5))) GTEST_SKIP() << "every list of the sample model fills";
  ApiSetLastError(handle, kPoison);
  EXPECT_EQ(0, ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr));
  EXPECT_EQ(100, ApiGetLastErrorOf(handle));
}

// Threads freeing the same records at once free each exactly once.
TEST_F(CapsBundleTest, RegistrySharedByThreads) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  std::vector<CapsBundle *> records;
  for (int i = 0; i < 16; i++) {
    LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
    if (Refused(handle, value)) GTEST_SKIP() << "the sample model's id 5 refuses its fill";
    CapsBundle *r = Record(value);
    ASSERT_NE(nullptr, r) << i;
    records.push_back(r);
  }
  std::atomic<int> go{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; t++)
    threads.emplace_back([&records, &go] {
      while (!go.load()) {
      }
      for (CapsBundle *r : records) CapsBundleFree(r);
    });
  go = 1;
  for (std::thread &t : threads) t.join();
  for (size_t i = 0; i < records.size(); i++) EXPECT_FALSE(CapsBundleIsRegistered(records[i])) << i;
}

}  // namespace
