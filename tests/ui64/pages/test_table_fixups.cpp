// The run-time fix-ups of a context's tables on small page tables: item change classes and the
// display-unit flag, control flags (set, add, by kind, by page and item 718, the lock icon of the
// limitation page), the no-preset value map, shared symbols, the extra-record copies, the item
// aliases, and a second run that changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "tests/core/item_test_context.h"
#include "tests/ui64/pages/page_fixture.h"
#include "ui64/pages/table_fixups.h"

namespace test_table_fixups {

namespace {

using pagetest::Control;
using pagetest::FixturePages;
using pagetest::Sym;

constexpr ULONGLONG kPaperClasses = 0x1030000;

class FixUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tc = itemtest::MakeTestContext(true);
    context = &tc->context;
  }
  void TearDown() override {
    pages.Remove();
    MemFree(context->workArea->pages.extraCopies);
  }
  WORD SymbolOfItem(WORD id) {
    const ItemRow *row = ItemFindById(context, id);
    return row ? row->uiSymbol : 0;
  }

  std::unique_ptr<itemtest::TestContext> tc;
  DriverContext *context = nullptr;
  FixturePages pages;
};

// Which items carry which run-time flags; flags a row had before are dropped.
TEST_F(FixUpTest, ItemFlagsAndChangeClasses) {
  const struct {
    WORD id;
    ULONGLONG flags;
  } rows[] = {
      {7, kPaperClasses},  // 0
      {8, kPaperClasses},
      {56, kPaperClasses},
      {10062, kPaperClasses | 0x100000},  // remote
      {10070, kPaperClasses | 0x100000},  // hard disk
      {10143, kPaperClasses},  // 5
      {10206, kPaperClasses},
      {10290, kPaperClasses},
      {96, 0x80000000},
      {692, 0x80000000},
      {100, 0},  // 10
      {693, 0},
      {10060, 0},
      {10207, 0},
  };
  for (const auto &r : rows) ItemFindById(context, r.id)->runtimeFlags = 0x40000;
  pages.Install(context);
  PageTablesFixUp(context);
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].flags, ItemFindById(context, rows[i].id)->runtimeFlags) << "row " << i;

  // A change of the paper size raises its three classes; the hard disk also the remote class.
  ChangeFlagsAdd(context, 0);
  ItemSetValueById(context, 8, 9);
  EXPECT_EQ(kPaperClasses, ChangeFlagsGet(context) & 0x11f0000);
  ChangeFlagsAdd(context, 0);
  ItemSetValueById(context, 10070, 1);
  EXPECT_EQ(kPaperClasses | 0x100000, ChangeFlagsGet(context) & 0x11f0000);
  ChangeFlagsAdd(context, 0);
  ItemSetValueById(context, 12, 3);
  EXPECT_EQ(0u, ChangeFlagsGet(context) & 0x11f0000);
}

// Control flags by id, by kind and by page with item 718; the lock icon of page 4031.
TEST_F(FixUpTest, ControlFlags) {
  pages.Add(1001, {Control(2032, 0, 41, 0x80000000), Control(2099, 0, 41, 0x80000000)});
  pages.Add(1002, {Control(2038, 0, 61, 0x80000000), Control(2041, 0, 41)});
  pages.Add(1003, {Control(2078, 0, 42), Control(2085, 0, 47)});
  pages.Add(1004, {Control(2100, 0, 47, 0x80000000), Control(2095, 0, 1)});
  pages.Add(1025, {Control(2361, 0, 81)});
  pages.Add(4027, {Control(2361, 0, 81), Control(3085, 0, 82)});
  pages.Add(4031, {Control(3070, 0, 1), Control(3071, 0, 1)});
  pages.At(4031, 3070)->lockStringId = 500;
  pages.Install(context);
  ItemSetValueById(context, 718, 0);
  PageTablesFixUp(context);
  const struct {
    WORD page, control;
    DWORD flags;
    DWORD runtime;
  } rows[] = {
      {1001, 2032, 0x100000, 0},                  // 0: set replaces the table's bits
      {1001, 2099, 0x80000000, 0},                // no row: the table's bits
      {1002, 2038, 0x82000000, 0},                // add keeps them
      {1002, 2041, 0x100000, 0},
      {1003, 2078, 0x4000000, 0},                 // a list kind
      {1004, 2095, 0, 0},                         // 5: not a list kind
      {1003, 2085, 0x8000000, 0},
      {1004, 2100, 0x8010000, 0},                 // set, then add
      {1025, 2361, 0x20000000, 0},                // document sheet
      {4027, 2361, 0, 0},                         // another page's 2361
      {4027, 3085, 0x20000000, 0},                // 10
      {4031, 3070, 0, 1},                         // lockable: the lock icon
      {4031, 3071, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const ControlRecord *c = pages.At(rows[i].page, rows[i].control);
    EXPECT_EQ(rows[i].flags, c->flags) << "row " << i;
    EXPECT_EQ(rows[i].runtime, c->runtimeFlags) << "row " << i;
  }
  // A device sheet (item 718 = 1): the version controls keep their context help.
  ItemSetValueById(context, 718, 1);
  PageTablesFixUp(context);
  EXPECT_EQ(0u, pages.At(1025, 2361)->flags);
  EXPECT_EQ(0u, pages.At(4027, 3085)->flags);
  EXPECT_EQ(0x8010000u, pages.At(1004, 2100)->flags);
}

// Stored preset -1 shows as value 118 in every preset control, through item 37 and the item of
// the maintenance icon list.
TEST_F(FixUpTest, PresetValueMap) {
  pages.Add(1007, {Control(2139, Sym("ZVX_IDC_PRESET_EDIT_COPIES"), 50)});
  pages.Install(context);
  PageTablesFixUp(context);
  const struct {
    ULONGLONG stored;
    ULONGLONG ui;
  } rows[] = {{(ULONGLONG)-1, 118}, {0, 119}, {1, 120}, {15, 134}, {16, 16}};
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetValueById(context, 37, rows[i].stored);
    EXPECT_EQ(rows[i].ui, ItemGetUiValueById(context, 37, nullptr)) << "row " << i;
    ItemSetValueById(context, 12, rows[i].stored);
    EXPECT_EQ(rows[i].ui, ItemGetUiValueById(context, 12, nullptr)) << "row " << i;
  }
  ItemSetUiValueById(context, 37, 118);
  EXPECT_EQ(0xffffffffu, ItemGetValueById(context, 37, nullptr));
  ItemSetUiValueById(context, 37, 125);
  EXPECT_EQ(6u, ItemGetValueById(context, 37, nullptr));
}

// Receiving controls take their source's symbol when both exist; the preset name and comment
// join the preset snapshot.
TEST_F(FixUpTest, SharedSymbols) {
  const SHORT presetName = Sym("ZVX_IDC_BASIC_CHOICE_PRESETNAME");
  pages.Add(1002, {Control(2036, presetName, 42)});
  pages.Add(1003, {Control(2078, 77, 42)});
  pages.Add(1032, {Control(2452, 78, 61)});  // its source page 1007 is missing
  pages.Add(1009, {Control(2380, 79, 81), Control(2385, 80, 45), Control(2384, 81, 45)});
  pages.Install(context);
  for (WORD id : {925, 926}) ItemFindById(context, id)->state &= ~0xcull;
  PageTablesFixUp(context);
  EXPECT_EQ(presetName, pages.At(1003, 2078)->symbol);
  EXPECT_EQ(78, pages.At(1032, 2452)->symbol);
  EXPECT_EQ(79, pages.At(1009, 2385)->symbol);
  EXPECT_EQ(81, pages.At(1009, 2384)->symbol) << "its source 2382 is missing";
  for (WORD id : {925, 926}) EXPECT_EQ(0x4u, ItemFindById(context, id)->state & 0xc) << id;
}

// The tone record: control ids become item ids, zeros and unknown controls the default items.
// The preview record: symbols become item ids, word 2 the font name; every user shares the copy.
TEST_F(FixUpTest, ExtraRecordCopies) {
  static const WORD tone[9] = {1, 7, 9, 2264, 2267, 0, 0, 0, 0};
  const WORD s929 = SymbolOfItem(929), s951 = SymbolOfItem(951);
  const WORD noItem = (WORD)Sym("ZVX_IDC_BASIC_STATIC_PREVIEW");
  const WORD preview[15] = {8, s929, s951, 0, noItem, s951, 0, 0, 0, 0, 0, 0, 0, 0, s929};
  static const WORD otherKind[15] = {4, 1, 2, 3};
  pages.Add(1038, {Control(2249, 0, 84), Control(2264, Sym("ZVX_IDC_PRESET_EDIT_COPIES"), 81)});
  pages.Add(1001, {Control(2001, 0, 50), Control(2039, 0, 84), Control(2002, 0, 84)});
  pages.Add(1002, {Control(2039, 0, 84)});
  pages.Add(1003, {Control(2039, 0, 84)});
  pages.At(1038, 2249)->extra = tone;
  pages.At(1002, 2039)->extra = preview;
  pages.At(1001, 2002)->extra = otherKind;
  pages.Install(context);
  PageTablesFixUp(context);

  const WORD *t = (const WORD *)pages.At(1038, 2249)->extra;
  ASSERT_NE(nullptr, t);
  ASSERT_NE(tone, t) << "the context's own copy";
  const WORD wantTone[9] = {1, 7, 9, 12, 139, 140, 141, 142, 143};
  for (int w = 0; w < 9; w++) EXPECT_EQ(wantTone[w], t[w]) << "tone word " << w;
  EXPECT_EQ(2264, tone[3]) << "the table's record is untouched";

  const WORD *p = (const WORD *)pages.At(1002, 2039)->extra;
  ASSERT_NE(nullptr, p);
  ASSERT_NE(preview, p);
  const WORD wantPreview[15] = {8, 929, 945, 0, 0, 951, 0, 0, 0, 0, 0, 0, 0, 0, 929};
  for (int w = 0; w < 15; w++) EXPECT_EQ(wantPreview[w], p[w]) << "preview word " << w;
  EXPECT_EQ(p, pages.At(1001, 2001)->extra);
  EXPECT_EQ(p, pages.At(1001, 2039)->extra);
  EXPECT_EQ(p, pages.At(1003, 2039)->extra);
  EXPECT_EQ(otherKind, pages.At(1001, 2002)->extra);

  // A second run refills the same copies from the table's records.
  void *copies = context->workArea->pages.extraCopies;
  PageTablesFixUp(context);
  EXPECT_EQ(copies, context->workArea->pages.extraCopies);
  EXPECT_EQ(t, pages.At(1038, 2249)->extra);
  EXPECT_EQ(0, memcmp(wantTone, t, sizeof wantTone));
  EXPECT_EQ(0, memcmp(wantPreview, p, sizeof wantPreview));

  // A record of another kind where the preview belongs is left alone.
  pages.At(1002, 2039)->extra = otherKind;
  PageTablesFixUp(context);
  EXPECT_EQ(otherKind, pages.At(1002, 2039)->extra);
}

// Aliases read and write their base items' devmode fields.
TEST_F(FixUpTest, ItemAliases) {
  pages.Install(context);
  PageTablesFixUp(context);
  const struct {
    WORD written, read;
    ULONGLONG value;
  } rows[] = {
      {954, 92, 3},  // 0
      {92, 954, 5},
      {955, 94, 2},
      {343, 1164, 2},
      {343, 1163, 1},
      {1165, 347, 2},  // 5
      {919, 1168, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetValueById(context, rows[i].written, rows[i].value);
    EXPECT_EQ(rows[i].value, ItemGetValueById(context, rows[i].read, nullptr)) << "row " << i;
  }
}

// A second run leaves every row of both tables as the first did.
TEST_F(FixUpTest, RepeatedRunChangesNothing) {
  static const WORD tone[9] = {1, 0, 0, 2264, 0, 0, 0, 0, 0};
  pages.Add(1002, {Control(2036, Sym("ZVX_IDC_BASIC_CHOICE_PRESETNAME"), 42), Control(2038, 0, 61),
                   Control(2041, 0, 41, 0x80000000)});
  pages.Add(1003, {Control(2078, 5, 42), Control(2085, 0, 47)});
  pages.Add(1038, {Control(2249, 0, 84), Control(2264, 386, 81)});
  pages.At(1038, 2249)->extra = tone;
  pages.Install(context);
  PageTablesFixUp(context);
  const std::vector<ItemRow> items = tc->rows;
  std::vector<const ValueMapEntry *> maps;
  for (const ItemRow &row : tc->rows) maps.push_back(row.side->valueMap);
  std::vector<ControlRecord> controls;
  for (WORD page : {1002, 1003, 1038})
    for (SHORT c = 0; c < pages.Page(page)->controlCount; c++) controls.push_back(pages.Page(page)->controls[c]);

  PageTablesFixUp(context);
  for (size_t i = 0; i < items.size(); i++) {
    ASSERT_EQ(0, memcmp(&items[i], &tc->rows[i], sizeof(ItemRow))) << "item row " << i;
    ASSERT_EQ(maps[i], tc->rows[i].side->valueMap) << "item row " << i;
  }
  size_t n = 0;
  for (WORD page : {1002, 1003, 1038})
    for (SHORT c = 0; c < pages.Page(page)->controlCount; c++, n++)
      EXPECT_EQ(0, memcmp(&controls[n], &pages.Page(page)->controls[c], sizeof(ControlRecord)))
          << "page " << page << " control " << c;
}

// A context without pages still gets its item fix-ups.
TEST_F(FixUpTest, NoPageTable) {
  context->pageTable = nullptr;
  PageTablesFixUp(context);
  EXPECT_EQ(kPaperClasses, ItemFindById(context, 8)->runtimeFlags);
  ItemSetValueById(context, 37, (ULONGLONG)-1);
  EXPECT_EQ(118u, ItemGetUiValueById(context, 37, nullptr));
  ItemSetValueById(context, 954, 4);
  EXPECT_EQ(4u, ItemGetValueById(context, 92, nullptr));
  EXPECT_EQ(nullptr, context->workArea->pages.extraCopies);
}

}  // namespace

}  // namespace test_table_fixups
