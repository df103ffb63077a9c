// The capability bundle: its record decoded field by field at API versions 5 and 16 against
// the answers of the capability export, the record below 2 GB, failures that leave nothing
// behind, a model whose tray names fail, frees of null, foreign and freed values, a record
// outliving its handle, and the registry shared by threads.
#include <gtest/gtest.h>

#include <errno.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include <windows.h>
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_bundle.h"
#include "tests/exclude/api/api_handle_support.h"
#include "zeptsim/machine.h"

namespace test_caps_bundle {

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
      // The shift limits are fetched only when there is a vertical shift (34), the creep
      // limits only when the inside creep margin is offered (112).
      if ((f.id >= 35 && f.id <= 38 && ApiGetCaps(handle, 34, nullptr) == 0) ||
          (f.id >= 113 && f.id <= 116 && ApiGetCaps(handle, 112, nullptr) == 0))
        answer = 0;
      if (f.kind == CAPS_FIELD_ANSWER) {
        EXPECT_EQ(answer, field) << version << " id " << f.id;
      } else if (f.kind >= CAPS_FIELD_VALUES) {
        const BYTE *block = Block(record, f);
        EXPECT_EQ(field > 0, block != nullptr) << version << " id " << f.id;
        // A list the export counts is in the record; -1 (none) and 0 leave the field 0.
        EXPECT_EQ(answer > 0 ? answer : 0, field) << version << " id " << f.id;
        if (field <= 0) continue;
        std::vector<BYTE> fresh((size_t)answer * f.entrySize);
        EXPECT_EQ(answer, ApiGetCaps(handle, f.id, fresh.data())) << version << " id " << f.id;
        EXPECT_EQ(0, memcmp(fresh.data(), block, fresh.size())) << version << " id " << f.id;
      }
    }
    // The emulations (refused under this driver type) answer -1: an empty list, which leaves its
    // field 0 and does not fail the build.
    for (DWORD id : {45u}) {
      const CapsBundleField *f = CapsBundleFindField(id);
      EXPECT_EQ(-1, ApiGetCaps(handle, id, nullptr)) << version << " id " << id;
      EXPECT_EQ(0, Field32(record, f->offset)) << version << " id " << id;
      EXPECT_EQ(nullptr, Block(record, *f)) << version << " id " << id;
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

// Failures: nothing of the attempt stays (the leak check sees to that); the last error is 100,
// except when the record itself cannot be had.
TEST_F(CapsBundleTest, FailuresLeaveNothing) {
  struct Row {
    const char *call;  // host call refused
    int nth;
    DWORD error;
  };
  static const Row kRows[] = {
      {"mmap", 1, kPoison},  // the record
      {"alloc", 1, 100},     // the support map's copy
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
  // A heap block refused further on (a list's block, a getter's own, the registry's entry):
  // either the build copes and hands out a whole record, or it answers 0 with last error 100.
  int failed = 0;
  for (int nth : {2, 3, 5, 10, 20, 50, 100, 200, 500, 1000, 2000}) {
    ApiSetLastError(handle, kPoison);
    ASSERT_TRUE(ZeptFaultInject("alloc", nth, ENOMEM)) << nth;
    LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
    ZeptFaultReset();
    if (value == 0) {
      EXPECT_EQ(100, ApiGetLastErrorOf(handle)) << nth;
      failed++;
    } else {
      EXPECT_TRUE(CapsBundleIsRegistered(Record(value))) << nth;
      EXPECT_EQ(1, CapsBundleFree(Record(value))) << nth;
    }
  }
  EXPECT_GT(failed, 0);
  LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
  EXPECT_NE(0, value);
  EXPECT_EQ(1, CapsBundleFree(Record(value)));
}

// A model whose tray list holds an option that is no paper source: the available trays are
// still listed (id 2), but their names cannot be (id 3 answers -1, with a buffer or without), so
// the build answers 0 with last error 100.
TEST_F(CapsBundleTest, ModelWhoseTrayNamesFailGivesNothing) {
  std::string model = SampleModel();
  const std::string tray3 = "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_SOURCE_TRAY3: \"@PJL SET MEDIASOURCE=TRAY3<0D0A>\"\r\n";
  size_t at = model.find(tray3);
  ASSERT_NE(std::string::npos, at);
  model.insert(at + tray3.size(), "*ZVX_IDC_PRESET_CHOICE_SOURCETRAY IDS_PAPERSIZE_A4: \"\"\r\n");
  UseModel(model);
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  EXPECT_EQ(3, ApiGetCaps(handle, 2, nullptr));
  EXPECT_EQ(-1, ApiGetCaps(handle, 3, nullptr));
  BYTE names[3 * 24];
  EXPECT_EQ(-1, ApiGetCaps(handle, 3, names));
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

}  // namespace test_caps_bundle
