// The getters on full contexts of the shipped model: slots start empty, are filled by the first
// call, and stay with a context that the cache hands out again.
#include <gtest/gtest.h>

#include <windows.h>
#include "core/items/item_values.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/model_lists.h"
#include "tests/core/ctx_context_support.h"

namespace test_getters_context {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

size_t FilledSlots(const DriverContext *context) {
  size_t n = 0;
  for (ItemRow *slot : context->workArea->getterSlots) n += slot != nullptr;
  return n;
}

TEST_F(ContextTest, GetterSlotsLiveWithTheContext) {
  HANDLE printer = Open(kPrinter);
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(FilledSlots(context), 0u);
  EXPECT_EQ(CalcIsAutoTrayModel(context), 1);  // the shipped descriptor: 148, variant 1

  ItemSetValueById(context, 7, 2);
  EXPECT_EQ(CalcGetOrientation(context), 2u);
  ItemSetValueById(context, 7, 1);
  EXPECT_EQ(CalcGetOrientation(context), 1u);
  ItemSetValueById(context, 10200, 8);  // tray 5 is the large-capacity tray on 148
  EXPECT_EQ(CalcGetTray5Paper(context), 8u);
  EXPECT_EQ(FilledSlots(context), 2u);

  CtxFree(context, CTX_RELEASE_CACHE);
  ZeptClockAdvance(100);
  DriverContext *again = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_EQ(again, context);
  EXPECT_EQ(FilledSlots(again), 2u);
  EXPECT_EQ(CalcGetTray5Paper(again), 8u);
  CtxFree(again, CTX_RELEASE_FREE);

  DriverContext *fresh = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(FilledSlots(fresh), 0u);
  CtxFree(fresh, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

}  // namespace

}  // namespace test_getters_context
