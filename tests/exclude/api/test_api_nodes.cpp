// Model node queries of the settings API on the sample model: enabled choices by node type,
// numeric ranges, the free paper extent in tenths of a millimetre whatever the display unit,
// and the constraint tests that count a missing entry as disabled.
#include <gtest/gtest.h>

#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "exclude/api/api_shared.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_api_nodes {

namespace {

constexpr WORD kItemDisplayUnit = 171;

class ApiNodes : public apitest::ApiHandleTest {
 protected:
  void SetUp() override {
    ApiHandleTest::SetUp();
    DWORD handle = Enable(16);
    ASSERT_NE(0u, handle);
    context = ApiGetContext(handle);
    ASSERT_NE(context, nullptr);
  }
  DriverContext *context = nullptr;
};

TEST_F(ApiNodes, EnabledChoicesOfListItems) {
  struct Row {
    WORD item;
    LONG count;
    LONG first;  // the first stored value written, when the count is positive
  };
  static const Row kRows[] = {
      {15, 2, 2},   // dmColor: colour (stored 2), then mono (stored 1)
      {17, 3, 0},
      {91, 4, 0},
      {8, -1, 0},   // a page-size node is no plain list
      {12, -1, 0},  // 4: numeric
      {56, -1, 0},  // boolean
      {207, -1, 0},
      {130, -1, 0},  // no node in this model (and no value symbols)
      {134, -1, 0},
      {0, -1, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    LONG values[40];
    for (LONG &v : values) v = -7;
    EXPECT_EQ(r.count, ApiListEnabledChoices(context, nullptr, r.item)) << "row " << i;
    EXPECT_EQ(r.count, ApiListEnabledChoices(context, values, r.item)) << "row " << i;
    EXPECT_EQ(r.count, ApiListEnabledChoicesFor(context, 99, nullptr, r.item)) << "row " << i;
    if (r.count > 0) {
      if (r.first) { EXPECT_EQ(r.first, values[0]) << "row " << i; }
      EXPECT_EQ(-7, values[r.count]) << "row " << i;  // nothing past the count
    } else {
      EXPECT_EQ(-7, values[0]) << "row " << i;
    }
  }
  EXPECT_EQ(-1, ApiListEnabledChoices(nullptr, nullptr, 15));
}

TEST_F(ApiNodes, RangesWriteNothingWithoutNumericNodes) {
  // The sample model's scale runs from 25 to 400 per cent in both directions.
  SHORT minimums[2] = {-5, -5}, maximums[2] = {-5, -5};
  EXPECT_TRUE(ApiGetScaleRange(context, minimums, maximums));
  EXPECT_FALSE(ApiGetScaleRange(context, nullptr, nullptr));  // nothing asked for
  EXPECT_EQ(25, minimums[0]);
  EXPECT_EQ(25, minimums[1]);
  EXPECT_EQ(400, maximums[0]);
  EXPECT_EQ(400, maximums[1]);
  // Its binding margins run from 0 to 1416 (1/1200 inch) on both sides.
  LONG margins[4] = {-5, -5, -5, -5};
  EXPECT_TRUE(ApiGetMarginRange(context, &margins[0], &margins[1], &margins[2], &margins[3]));
  EXPECT_EQ((std::vector<LONG>{0, 1416, 0, 1416}), std::vector<LONG>(std::begin(margins), std::end(margins)));
  // Its page shifts across by as much, but has no vertical shift: asked for both, the range
  // answers 0 after writing the first pair.
  LONG shifts[4] = {-5, -5, -5, -5};
  EXPECT_TRUE(ApiGetShiftMarginRange(context, &shifts[0], &shifts[1], nullptr, nullptr));
  EXPECT_FALSE(ApiGetShiftMarginRange(context, &shifts[0], &shifts[1], &shifts[2], &shifts[3]));
  EXPECT_EQ((std::vector<LONG>{0, 1416, -5, -5}), std::vector<LONG>(std::begin(shifts), std::end(shifts)));
  // It describes no creep: that range answers 0 and leaves the outputs as they were, whichever
  // outputs are asked for.
  typedef BOOL (*RangeProc)(DriverContext *, LONG *, LONG *, LONG *, LONG *);
  static const RangeProc kProcs[] = {ApiGetCreepMarginRange};
  for (size_t i = 0; i < std::size(kProcs); i++) {
    LONG v[4] = {-5, -5, -5, -5};
    EXPECT_FALSE(kProcs[i](context, nullptr, nullptr, nullptr, nullptr)) << "proc " << i;
    EXPECT_FALSE(kProcs[i](context, &v[0], &v[1], &v[2], &v[3])) << "proc " << i;
    EXPECT_FALSE(kProcs[i](context, nullptr, nullptr, &v[2], nullptr)) << "proc " << i;
    for (LONG x : v) EXPECT_EQ(-5, x) << "proc " << i;
  }
  // dmCopies is numeric up to 999, the descriptor's limit too.
  NumericRange copies;
  ASSERT_TRUE(ModelReadNumericRange(context->model, ModelGetEffectiveNode(12, context), &copies));
  EXPECT_EQ((DWORD)copies.maximum, ApiGetMaxCopies(context));
  EXPECT_EQ(999u, ApiGetMaxCopies(nullptr));
}

TEST_F(ApiNodes, PaperExtentIsInTenthsOfAMillimetreWhateverTheUnit) {
  struct Row {
    ULONGLONG unit;
    BOOL largest;
    LONG width, length;
  };
  static const Row kRows[] = {
      {0, TRUE, 2160, 4320},
      {0, FALSE, 900, 1397},
      {1, TRUE, 2160, 4320},
      {1, FALSE, 900, 1397},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    ItemSetValueById(context, kItemDisplayUnit, kRows[i].unit);
    LONG extent[2] = {-1, -1};
    EXPECT_TRUE(ApiGetPaperExtent(context, extent, kRows[i].largest)) << "row " << i;
    EXPECT_EQ(kRows[i].width, extent[0]) << "row " << i;
    EXPECT_EQ(kRows[i].length, extent[1]) << "row " << i;
    EXPECT_EQ(kRows[i].unit, ItemGetValueById(context, kItemDisplayUnit, nullptr)) << "row " << i;
  }
  EXPECT_TRUE(ApiGetPaperExtentOf(context, nullptr, TRUE));
}

TEST_F(ApiNodes, ConstraintTestsCountMissingEntriesAsDisabled) {
  struct Row {
    WORD item;
    WORD valueId;
    LONG disabled;
  };
  static const Row kRows[] = {
      {15, 0, -1},     // no constraint record
      {91, 0, 0},      // the record's own condition does not hold
      {91, 60000, 1},  // a value the record does not list
      {8, 0, 0},
      {0, 0, -1},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].disabled, ApiIsItemValueDisabled(kRows[i].item, kRows[i].valueId, context)) << "row " << i;
  EXPECT_TRUE(ApiTestExclusiveDisabled(nullptr, 0, context));
  EXPECT_EQ(-1, ApiIsSymbolDisabled(0, 0, context));
  EXPECT_EQ(-1, ApiIsSymbolHidden(0, 0, context));
  EXPECT_EQ(nullptr, ApiGetItemExclusive(15, context));
  EXPECT_NE(nullptr, ApiGetItemExclusive(91, context));
}

}  // namespace

}  // namespace test_api_nodes
