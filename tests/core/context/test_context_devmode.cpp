// The devmode of a context made the way the libraries make it: its private header and area
// bases are there before any item is read, so printer-level and scratch items live in their
// own areas, in the live devmode as in every other buffer of the context, and the snapshot of
// the font lists reads the right counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "tests/core/ctx_context_support.h"

namespace test_context_devmode {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

void ExpectBases(const BYTE *buffer, const char *what) {
  ASSERT_NE(buffer, nullptr) << what;
  EXPECT_EQ(DevmodeRead16(buffer + DEVMODE_AREA_BASES_OFFSET), 0) << what;
  EXPECT_EQ(DevmodeRead16(buffer + DEVMODE_AREA_BASES_OFFSET + 2), 1236) << what;
  EXPECT_EQ(DevmodeRead16(buffer + DEVMODE_AREA_BASES_OFFSET + 4), 6500) << what;
}

TEST_F(ContextTest, FullContextDevmodeCarriesItsHeader) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  const BYTE *zeptDM = c->devmode + DEVMODE_PUBLIC_SIZE;
  EXPECT_EQ(0, memcmp(zeptDM, "ZEPT\0\0\0\0", 8));
  EXPECT_EQ(DevmodeRead32(zeptDM + ZEPTDM_OFFSET_IDENTITY), 0x5450455Au);
  EXPECT_EQ(DevmodeRead32(zeptDM + ZEPTDM_OFFSET_PRIVATE_SIZE), 1016u);
  EXPECT_EQ(DevmodeRead32(zeptDM + ZEPTDM_OFFSET_VERSION), 322u);
  ExpectBases(c->devmode, "live");
  ExpectBases(c->workArea->previousValues, "previous values");
  for (BYTE *history : c->workArea->history) ExpectBases(history, "history");
  if (c->workArea->lockDefault) ExpectBases(c->workArea->lockDefault, "lock default");
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

TEST_F(ContextTest, ItemsOfEachAreaLiveInTheirArea) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  struct Case {
    WORD id;
    DWORD devmodeOffset;
  };
  const Case cases[] = {
      {7, 76},              // 0: dmOrientation
      {10006, 1236 + 20},   // zdmDeviceFontNum; area 1 has dmDeviceName there
      {10002, 1236 + 1},    // zdmLogCodeUse
      {1453, 1236 + 860},   // zdmTray1Name, a text
      {723, 6500 + 0},      // first scratch item
      {1555, 6500 + 3574},  // 5: last scratch item
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> before(c->devmode, c->devmode + DEVMODE_BUFFER_SIZE);
    ItemRow *row = ItemFindById(c, cases[r].id);
    ASSERT_NE(row, nullptr) << "row " << r;
    // A number 1, or a text whose first byte is 1; 2 where the default devmode holds 1.
    bool isText = ItemTypeGetKind(row->type) == ITEM_KIND_TEXT8_TABLE;
    BYTE first = c->devmode[cases[r].devmodeOffset] == 1 ? 2 : 1;
    std::vector<BYTE> text(ItemTypeGetSize(row->type), 0);
    std::copy_n(c->devmode + cases[r].devmodeOffset, text.size(), text.begin());
    text[0] = first;
    ItemSetValue(c, row, isText ? (ULONGLONG)(ULONG_PTR)text.data() : first);
    DWORD changed = 0;
    for (DWORD i = 0; i < DEVMODE_BUFFER_SIZE; i++)
      if (c->devmode[i] != before[i]) {
        changed++;
        EXPECT_EQ(i, cases[r].devmodeOffset) << "row " << r;
      }
    EXPECT_EQ(changed, 1u) << "row " << r;
  }
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

TEST_F(ContextTest, SnapshotCopiesTheFontListsOfThePrinterArea) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  struct Case {
    WORD countItem, listItem;
    SHORT count;
    DWORD rowBytes;
  };
  const Case cases[] = {
      {10006, 10007, 2, 68},   // 0: device fonts
      {10008, 10009, 3, 68},   // option fonts
      {10004, 10005, 1, 128},  // font substitution table
  };
  std::vector<BYTE> exchanged(c->devmode, c->devmode + DEVMODE_TOTAL_SIZE);
  for (size_t r = 0; r < std::size(cases); r++) {
    BYTE *list = (BYTE *)MemAllocZeroed(cases[r].count * cases[r].rowBytes);
    ASSERT_NE(list, nullptr);
    for (DWORD i = 0; i < cases[r].count * cases[r].rowBytes; i++) list[i] = (BYTE)(r * 16 + i);
    *CtxGetFontListSlot(c, cases[r].listItem, FALSE) = list;
    ItemSetValueById(c, cases[r].countItem, (ULONGLONG)cases[r].count);
  }
  ASSERT_EQ(DevmodeSaveSnapshot(c), 1u);
  for (size_t r = 0; r < std::size(cases); r++) {
    EXPECT_EQ((SHORT)ItemGetSavedValueById(c, cases[r].countItem, nullptr), cases[r].count) << "row " << r;
    const BYTE *live = (const BYTE *)*CtxGetFontListSlot(c, cases[r].listItem, FALSE);
    const BYTE *copy = (const BYTE *)*CtxGetFontListSlot(c, cases[r].listItem, TRUE);
    ASSERT_NE(copy, nullptr) << "row " << r;
    EXPECT_NE(copy, live) << "row " << r;
    EXPECT_EQ(0, memcmp(copy, live, cases[r].count * cases[r].rowBytes)) << "row " << r;
  }
  // The counts did not land in the public or private part of either buffer.
  for (DWORD i = 0; i < DEVMODE_TOTAL_SIZE; i++) {
    ASSERT_EQ(c->devmode[i], exchanged[i]) << "live byte " << i;
    ASSERT_EQ(c->workArea->previousValues[i], exchanged[i]) << "snapshot byte " << i;
  }
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

TEST_F(ContextTest, LightContextHasNoDevmode) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 4, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->devmode, nullptr);
  EXPECT_EQ(CtxGetPrivatePart(c), nullptr);
  EXPECT_EQ(DevmodeGetExtension(c), nullptr);
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_context_devmode
