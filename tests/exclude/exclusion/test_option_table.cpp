// The records of the option table: rows of every shape can be written as constant tables, the
// number limits share the value list's field, and chains are walked through their links.
#include <gtest/gtest.h>

#include <iterator>

#include "exclude/exclusion/option_table.h"

namespace test_option_table {

namespace {

constexpr ExcCondition kNeedsB = {nullptr, EXC_CONDITION_REQUIRED, 10020, 1};
constexpr ExcCondition kNeedsA = {&kNeedsB, EXC_CONDITION_ALTERNATIVE, 10018, 1};
constexpr ExcCondition kKind = {nullptr, EXC_CONDITION_REQUIRED, 1204, 3};

constexpr ExcValue kValues[] = {
    {EXC_VALUE_OFF, 0, "OFF", nullptr, nullptr, nullptr, nullptr},
    {0, 17, "ON", nullptr, &kKind, &kNeedsA, nullptr},
};
constexpr ExcValueList kValueList = {std::size(kValues), kValues};
constexpr ExcNumberLimits kLimits = {400, 25, &kNeedsB};

constexpr ExcOption kOptions[] = {
    {92, 0, 0x1, EXC_KIND_COMMAND | EXC_KIND_PRINTER_OPTION, 1, "NUP", nullptr,
     {.values = &kValueList}, nullptr},
    {40, 0, 0x2, EXC_KIND_COMMAND, 8, "SCALE", nullptr, {.limits = &kLimits}, nullptr},
};

TEST(ExcOptionTable, ConstantRows) {
  const ExcOption &list = kOptions[0];
  ASSERT_EQ(list.values->count, 2u);
  EXPECT_EQ(list.values->rows[0].flags & EXC_VALUE_OFF, EXC_VALUE_OFF);
  EXPECT_EQ(list.values->rows[1].value, 17u);
  EXPECT_EQ(list.values->rows[1].companions->value, 3);
  EXPECT_EQ(kOptions[1].limits->condition, &kNeedsB);

  struct Step {
    DWORD item, flags;
  };
  const Step steps[] = {{10018, EXC_CONDITION_ALTERNATIVE}, {10020, EXC_CONDITION_REQUIRED}};
  size_t n = 0;
  for (const ExcCondition *c = list.values->rows[1].condition; c; c = c->next, n++) {
    ASSERT_LT(n, std::size(steps));
    EXPECT_EQ(c->itemId, steps[n].item) << "step " << n;
    EXPECT_EQ(c->flags, steps[n].flags) << "step " << n;
  }
  EXPECT_EQ(n, std::size(steps));
}

}  // namespace

}  // namespace test_option_table
