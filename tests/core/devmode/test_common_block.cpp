// The common settings block: requests applied to the merge's work copy, and the capability area
// of the devmodes the driver hands back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/common_block.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"

namespace test_common_block {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

constexpr DWORD kRequest = DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_COMMON + offsetof(CommonBlock, member);
constexpr DWORD kCaps = DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_COMMON + offsetof(CommonBlock, caps);

class CommonBlockTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
  }
  void TearDown() override {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  static DEVMODEW *Public(DriverContext *c) { return (DEVMODEW *)c->devmode; }
  std::vector<BYTE> Work() const { return std::vector<BYTE>(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE); }
  // An item's stored value in a 1236-byte devmode, read like the context reads its own.
  ULONGLONG In(std::vector<BYTE> &devmode, WORD id) const {
    return ItemReadStoredValue(ItemGetBufferAddress(devmode.data(), DEVMODE_TOTAL_SIZE, ItemFindById(context, id)),
                               ItemFindById(context, id)->type);
  }
  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

// Each request byte and code: the item it sets in the work copy, masked to the item's width.
TEST_F(CommonBlockTest, RequestBytesSetTheirItems) {
  struct Case {
    BYTE byte, code;
    WORD item;
    ULONGLONG expected;
  };
  const Case cases[] = {
      {2, 1, 58, 0},     {2, 3, 94, 2},     {2, 4, 58, 1},      {3, 1, 61, 0},     {3, 3, 119, 4},
      {3, 4, 19, 1},     {4, 2, 120, 1},    {4, 4, 62, 1},      {5, 1, 63, 0},     {5, 2, 121, 34},  // 5
      {5, 4, 121, 50},   {5, 6, 121, 50},   {5, 9, 121, 67},    {5, 12, 121, 49},  {6, 1, 53, 0},
      {6, 3, 53, 13},    {6, 5, 53, 15},    {6, 13, 53, 23},    {6, 16, 53, 14},   {6, 17, 53, 1},   // 15
      {7, 1, 38, 400},   {7, 3, 38, 1200},  {8, 2, 173, 1},     {12, 1, 56, 0},    {12, 2, 92, 1},
      {12, 3, 92, 2},    {12, 6, 92, 37},   {12, 7, 91, 2},     {13, 1, 46, 8},    {13, 13, 46, 267},  // 25
      {13, 18, 46, 269},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> w = Work();
    w[kRequest + 1] = COMMON_REQUEST_PRESENT;
    w[kRequest + cases[r].byte] = cases[r].code;
    ASSERT_EQ(CommonBlockImport(context, w.data()), 1u) << "row " << r;
    EXPECT_EQ(In(w, cases[r].item), cases[r].expected) << "row " << r;
  }
}

// Codes outside a byte's table set the item to all bits of its width.
TEST_F(CommonBlockTest, UnknownCodesSetAllBits) {
  struct Case {
    BYTE byte, code;
    WORD item;
  };
  const Case cases[] = {{2, 9, 94}, {3, 200, 119}, {5, 13, 121}, {6, 18, 53}, {7, 4, 38}, {12, 8, 92}, {13, 16, 46}};
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> w = Work();
    w[kRequest + 1] = COMMON_REQUEST_PRESENT;
    w[kRequest + cases[r].byte] = cases[r].code;
    ASSERT_EQ(CommonBlockImport(context, w.data()), 1u) << "row " << r;
    const ItemRow *row = ItemFindById(context, cases[r].item);
    DWORD bits = 8 * (DWORD)(row->type & 0xffff);
    ULONGLONG all = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
    ULONGLONG stored = In(w, cases[r].item);
    EXPECT_EQ(stored & all, all) << "row " << r;
  }
}

TEST_F(CommonBlockTest, ScaleCodesAndPercentages) {
  struct Case {
    WORD scale;
    ULONGLONG percent;
  };
  const Case cases[] = {{0x4001, 67}, {0x4005, 88}, {0x4007, 115}, {150, 150}, {0x4008, 0x4008}};
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> w = Work();
    w[kRequest + 1] = COMMON_REQUEST_PRESENT;
    DevmodeWrite16(&w[kRequest + 10], cases[r].scale);
    ASSERT_EQ(CommonBlockImport(context, w.data()), 1u) << "row " << r;
    EXPECT_EQ(In(w, 89), cases[r].percent) << "row " << r;
    EXPECT_EQ(In(w, 55), 1u) << "row " << r;
    EXPECT_EQ(In(w, 87), 1u) << "row " << r;
  }
}

// Without byte 1 the request is ignored whatever else it holds; an empty present request sets
// only the job binder. Either way the context's devmode is unchanged.
TEST_F(CommonBlockTest, PresenceByteDecides) {
  std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  std::vector<BYTE> w = Work();
  for (DWORD i = 0; i < COMMON_AREA_BYTES; i++) w[kRequest + i] = 5;
  w[kRequest + 1] = 0;
  DevmodeWrite32(&w[DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_JOB_BINDER], 7);
  std::vector<BYTE> copy = w;
  context->workArea->mergeFlags = 0x8;
  EXPECT_EQ(CommonBlockImport(context, w.data()), 1u);
  EXPECT_EQ(w, copy);
  EXPECT_EQ(context->workArea->mergeFlags, 0x8u);

  std::vector<BYTE> empty = Work();
  DevmodeWrite32(&empty[DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_JOB_BINDER], 7);
  empty[kRequest + 1] = COMMON_REQUEST_PRESENT;
  EXPECT_EQ(CommonBlockImport(context, empty.data()), 1u);
  EXPECT_EQ(context->workArea->mergeFlags, 0x8u | MERGE_REQUEST_PRESENT);
  EXPECT_EQ(In(empty, 704), 0u);
  EXPECT_EQ(In(empty, 58), In(copy, 58));
  EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE));
}

// Command 2 hands back the model defaults; command 3 fails without a printer to ask.
TEST_F(CommonBlockTest, ResetAndRefreshCommands) {
  std::vector<BYTE> defaults = Work();
  Public(context)->dmCopies = 9;
  std::vector<BYTE> w = Work();
  w[kRequest] = COMMON_COMMAND_RESET;
  w[kRequest + 1] = COMMON_REQUEST_PRESENT;
  EXPECT_EQ(CommonBlockImport(context, w.data()), 1u);
  EXPECT_EQ(((DEVMODEW *)w.data())->dmCopies, 1);
  EXPECT_EQ(0, memcmp(w.data(), defaults.data(), DEVMODE_PUBLIC_SIZE));

  std::vector<BYTE> r = Work();
  r[kRequest] = COMMON_COMMAND_REFRESH;
  r[kRequest + 1] = COMMON_REQUEST_PRESENT;
  std::vector<BYTE> copy = r;
  EXPECT_EQ(CommonBlockImport(context, r.data()), 0u);
  EXPECT_EQ(r, copy);
}

TEST_F(CommonBlockTest, SetItemAnswersTheListPosition) {
  for (DWORD k = 0; k < COMMON_ITEM_COUNT; k++)
    EXPECT_EQ(CommonBlockSetItem(context, COMMON_ITEMS[k], 0), 1u << k) << "position " << k;
  const WORD others[] = {7, 57, 700, 10014};
  for (WORD id : others) EXPECT_EQ(CommonBlockSetItem(context, id, 0), 0u) << id;
}

// The capability area of the sample model, bit by bit, and the request area cleared with it. The
// finishing and paper bits come from the option table's values and the conditions they carry,
// the resolution bits from the model's resolution list.
TEST_F(CommonBlockTest, CapabilityArea) {
  // Sorting needs the hard disk or one of three memory sizes; the test printer has none of them.
  EXPECT_EQ(ItemGetValueById(context, 10070, nullptr), 0u);  // hard disk
  const ULONGLONG memory = ItemGetValueById(context, 10012, nullptr);
  EXPECT_TRUE(memory != 128 && memory != 192 && memory != 320) << memory;

  struct Bit {
    BYTE byte, mask;
    bool set;
    const char *meaning;
  };
  const Bit bits[] = {
      {2, 0x01, false, "sort 1: needs the hard disk or 128/192/320 MB memory"},
      {2, 0x02, false, "sort 4 (shift): needs the upper bin and the same storage"},
      {2, 0x04, false, "sort 6: not a value of the sort list"},
      {4, 0x07, false, "punch types: the option table has no punch row"},
      {5, 0xff, false, "staple types: the option table has no staple row"},
      {6, 0x07, false, "staple types, second byte: no staple row"},
      {10, 0x01, false, "400 dpi: the model lists 600 and 1200 dpi only"},
      {10, 0x02, true, "600 dpi: listed by the model's resolution node"},  // 7
      {10, 0x04, true, "1200 dpi: listed by the model's resolution node"},
      {13, 0x01, false, "output paper 8: not in the paper list"},
      {13, 0x02, true, "output paper 9 (A4): listed without a condition"},
      {13, 0x04, true, "output paper 11 (A5): listed without a condition"},
      {13, 0x08, true, "output paper 70 (A6): listed without a condition"},
      {13, 0x10, false, "output paper 12: not in the paper list"},
      {13, 0x20, true, "output paper 13 (JISB5): listed without a condition"},
      {13, 0x40, false, "output paper 88: not in the paper list"},
      {13, 0x80, true, "output paper 1 (LETTER): listed without a condition"},
      {14, 0x01, true, "output paper 5 (LEGAL): listed without a condition"},
      {14, 0x02, false, "output paper 43: not in the paper list"},
      {14, 0x04, true, "output paper 6 (HALFLETTER): listed without a condition"},
      {14, 0x08, false, "output paper 3: not in the paper list"},
      {14, 0x70, false, "output papers 267, 268 and 66: not in the paper list"},
      {14, 0x80, false, "no paper size"},
      {15, 0xff, false, "output paper 269 (bit 1): not in the paper list; no other bit is defined"},
  };
  for (int duplex = 0; duplex < 2; duplex++) {
    ItemSetValueById(context, 10014, duplex);
    memset(context->devmode + kRequest, 0x5a, COMMON_AREA_BYTES);
    ASSERT_EQ(CommonBlockFillCaps(context), 1u);
    const BYTE *caps = context->devmode + kCaps;
    BYTE expected[COMMON_AREA_BYTES] = {};
    expected[1] = duplex ? 7 : 0;
    expected[3] = 3;
    expected[7] = 0x07;  // the sample model's output tray list: three trays
    expected[11] = 1;
    expected[12] = 63;
    expected[17] = 1;
    for (size_t r = 0; r < std::size(bits); r++) {
      if (bits[r].set) expected[bits[r].byte] |= bits[r].mask;
      EXPECT_EQ(caps[bits[r].byte] & bits[r].mask, bits[r].set ? bits[r].mask : 0)
          << "duplex " << duplex << " row " << r << ": " << bits[r].meaning;
    }
    for (DWORD i = 0; i < COMMON_AREA_BYTES; i++) EXPECT_EQ(caps[i], expected[i]) << "duplex " << duplex << " byte " << i;
    for (DWORD i = 0; i < COMMON_AREA_BYTES; i++) EXPECT_EQ(context->devmode[kRequest + i], 0) << "request byte " << i;
  }
  EXPECT_EQ(OutputTrayListOffered(context, nullptr), 3);
}

// A request handed in through a merge raises the merge-flag word's request bit, and the merge
// then synchronises fully.
TEST_F(CommonBlockTest, MergeImportsTheRequest) {
  std::vector<BYTE> d = Work();
  d[kRequest + 1] = COMMON_REQUEST_PRESENT;
  d[kRequest + 13] = 2;  // output paper A4
  ASSERT_EQ(DevmodeMerge(context, d.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_QUERY_PRINT), 1u);
  EXPECT_NE(context->workArea->mergeFlags & MERGE_REQUEST_PRESENT, 0u);
}

}  // namespace

}  // namespace test_common_block
