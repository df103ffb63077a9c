// The fallback walk after defaults (mode 1) and after a merge (mode 2): fixed defaults, kept
// values, allowed lists, ranges, and items that a control shows, which the model validates.
#include <gtest/gtest.h>

#include "core/catalogue/lookup_tables.h"
#include "core/items/item_text.h"
#include "rules/item_fallbacks.h"
#include "tests/rules/rule_test_support.h"

namespace test_item_fallbacks {

namespace {

using namespace ruletest;

TEST(ItemFallbacks, Walk) {
  const ItemValueList *intents = ItemValueListFind(132);
  ASSERT_NE(nullptr, intents);
  ASSERT_GT(intents->count, 1u);
  const DWORD allowedIntent = (DWORD)intents->values[intents->count - 1];
  ASSERT_NE(1u, allowedIntent);
  struct Row {
    WORD item;
    DWORD before;
    DWORD mode;
    DWORD after;
  };
  const Row rows[] = {
      {35, 148, 2, 148},  // 0: this driver's model code stays
      {35, 131, 2, 148},  // another model's code becomes this one's
      {35, 131, 1, 148},
      {66, 1, 2, 0},      // function switches without a control: their default in both modes
      {66, 1, 1, 0},
      // 5
      {147, 0, 2, 1},     // zdmPlaneUseCMYKBlack: default 8, a one-bit item
      {233, 3, 2, 16},    // the descriptor's version value
      {399, 0, 2, 5},     // gamma: 1-9 kept after a merge
      {399, 9, 2, 9},
      {399, 9, 1, 5},     // after defaults every gamma is 5
      // 10
      {140, (DWORD)-20, 2, (DWORD)-20},  // signed: -50 to 50
      {140, 60, 2, 0},
      {140, (DWORD)-20, 1, 0},
      {127, 15, 2, 15},   // back cover tray: 1-15 or a paper source
      {127, 0, 2, 7},
      // 15
      {411, 99, 2, 99},
      {411, 100, 2, 1},
      {611, 5, 2, 1027},
      {132, allowedIntent, 2, allowedIntent},  // an allowed-list item
      {132, 77, 2, 1},
      // 20
      {132, allowedIntent, 1, 1},
      {445, 9, 2, 2},
      {58, 1, 2, 1},      // shown by the model's Boolean node: 1 is valid
      {40, 1234, 2, 1234},  // a control's item without a node: untouched
      {96, 7, 1, 7},      // no fallback row, no node
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc;
    const Row &r = rows[i];
    ItemSetValueById(rc.context, r.item, r.before);
    ItemApplyFallbacks(nullptr, rc.context, r.mode);
    EXPECT_EQ(r.after, (DWORD)ItemGetValueById(rc.context, r.item, nullptr)) << "row " << i;
  }
}

TEST(ItemFallbacks, ModelValidatesShownItems) {
  // A Boolean value out of range is reset to the node's default, not by a fallback row.
  RuleContext rc;
  ItemSetValueById(rc.context, 691, 5000);  // zdmCreepMarginInside: no node in the sample model
  ItemSetValueById(rc.context, 58, 1);
  SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf("IDS_MONO"));
  ItemSetValueById(rc.context, 15, 7);  // dmColor is below 35: not walked
  ItemApplyFallbacks(nullptr, rc.context, FALLBACK_AFTER_MERGE);
  EXPECT_EQ(5000u, ItemGetValueById(rc.context, 691, nullptr));
  EXPECT_EQ(7u, ItemGetValueById(rc.context, 15, nullptr));
  // The text of zdmTelNo stays in both modes.
  ItemSetText(rc.context, ItemFindById(rc.context, 231), u"0123456789");
  for (DWORD mode : {1u, 2u}) {
    ItemApplyFallbacks(nullptr, rc.context, mode);
    WCHAR text[70] = {};
    ItemGetText(rc.context, ItemFindById(rc.context, 231), text);
    EXPECT_EQ(std::u16string(u"0123456789"), std::u16string(text)) << "mode " << mode;
  }
}

TEST(ItemFallbacks, TableRows) {
  const struct {
    WORD id;
    bool hasRow;
    DWORD fallback;
  } rows[] = {{35, true, 148}, {34, false, 0}, {36, false, 0}, {147, true, 8}, {612, true, 1},
              {613, false, 0}, {616, false, 0}, {527, true, 100}};
  for (size_t i = 0; i < std::size(rows); i++) {
    const ItemFallback *row = ItemFindFallback(rows[i].id);
    EXPECT_EQ(rows[i].hasRow, row != nullptr) << "row " << i;
    if (row) { EXPECT_EQ(rows[i].fallback, row->fallback) << "row " << i; }
  }
  EXPECT_TRUE(DriverIsModelCode(148));
  EXPECT_FALSE(DriverIsModelCode(131));
}

}  // namespace

}  // namespace test_item_fallbacks
