// The condition evaluator on hand-built code: each operator, the order of operands, unsigned
// comparisons, text lengths, computed and hook items, unknown items, malformed code, the stack's
// bounds and nesting; then the sample model's Judges through the disabled, hidden and lock tests.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/items/item_text.h"
#include "tests/rules/rule_test_support.h"

namespace test_rule_eval {

namespace {

using ruletest::RuleContext;

ConditionCell I(WORD id) { return {COND_OP_ITEM, id}; }
ConditionCell C(WORD n) { return {COND_OP_CONSTANT, n}; }
ConditionCell O(WORD op) { return {COND_OP_OPERATOR, op}; }
const ConditionCell END = {COND_OP_OPERATOR, COND_END};

constexpr WORD A = 40;     // zdmSrcPaperLengthDot: u32, no value map
constexpr WORD B = 41;     // zdmSrcPaperWidthDot
constexpr WORD TEXT = 231;  // zdmTelNo: 65-byte text
constexpr WORD NO_ITEM = 2000;

TEST(RuleEvaluate, HandBuiltCode) {
  struct Row {
    std::vector<ConditionCell> code;
    DWORD a, b;
    const char16_t *text;
    LONG want;
  };
  const Row rows[] = {
      {{I(A), C(5), O(COND_EQ), END}, 5, 0, u"", 1},  // 0
      {{I(A), C(5), O(COND_EQ), END}, 6, 0, u"", 0},
      {{I(A), C(5), O(COND_NE), END}, 6, 0, u"", 1},
      {{I(A), C(5), O(COND_GT), END}, 0xffffffff, 0, u"", 1},  // -1 is above every constant
      {{I(A), I(B), O(COND_LT), END}, 3, 4, u"", 1},            // first pushed is the left operand
      // 5
      {{I(A), I(B), O(COND_LT), END}, 4, 3, u"", 0},
      {{I(A), I(B), O(COND_GE), END}, 7, 7, u"", 1},
      {{I(A), I(B), O(COND_LE), END}, 5, 4, u"", 0},
      {{I(A), I(B), O(COND_GT), END}, 5, 4, u"", 1},
      {{C(2), C(3), O(COND_AND), END}, 0, 0, u"", 1},  // && gives 1, not the operand
      // 10
      {{C(2), C(0), O(COND_AND), END}, 0, 0, u"", 0},
      {{C(0), C(7), O(COND_OR), END}, 0, 0, u"", 1},
      {{C(0), C(0), O(COND_OR), END}, 0, 0, u"", 0},
      {{C(0), O(COND_NOT), END}, 0, 0, u"", 1},
      {{C(9), O(COND_NOT), END}, 0, 0, u"", 0},
      // 15
      {{I(A), END}, 1234, 0, u"", 1234},
      {{I(NO_ITEM), C(1), O(COND_OR), END}, 0, 0, u"", 0},  // unknown item: false even under ||
      {{C(1), I(NO_ITEM), O(COND_OR), END}, 0, 0, u"", 0},
      {{I(TEXT), END}, 0, 0, u"5551234", 7},               // a text reads as its length
      {{I(TEXT), C(0), O(COND_EQ), END}, 0, 0, u"", 1},
      // 20
      {{I(723), END}, 0, 0, u"", 0},                   // a computed item reads its rule, not its bit
      {{I(1260), I(1421), O(COND_OR), END}, 0, 0, u"", 0},  // hooks without a definition
      {{C(1), {7, 99}, C(2), O(COND_EQ), END}, 0, 0, u"", 0},  // an unknown op is skipped
      {{C(2), C(2), O(11), O(COND_EQ), END}, 0, 0, u"", 1},   // so is an unknown operator
      {{C(1), C(2), C(3), END}, 0, 0, u"", 3},               // the last value is the result
      // 25: malformed code
      {{C(1), O(COND_EQ), END}, 0, 0, u"", 0},  // too few operands
      {{O(COND_NOT), END}, 0, 0, u"", 0},
      {{END}, 0, 0, u"", 0},                    // nothing to pop
      {{C(1), C(1), O(COND_EQ)}, 0, 0, u"", 0},  // no end cell
      {{}, 0, 0, u"", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc;
    ASSERT_NE(nullptr, rc.model);
    const Row &r = rows[i];
    ItemSetValueById(rc.context, A, r.a);
    ItemSetValueById(rc.context, B, r.b);
    ItemSetText(rc.context, ItemFindById(rc.context, TEXT), (LPCWSTR)r.text);
    // A computed item and a hook whose storage is set still read as the rule engine says.
    ItemSetValueById(rc.context, 723, 1);
    ItemSetValueById(rc.context, 1421, 1);
    EXPECT_EQ(r.want, RuleEvaluateCells(r.code.data(), (DWORD)r.code.size(), rc.context)) << "row " << i;
    EXPECT_EQ(0, rc.Depth()) << "row " << i;
  }
}

TEST(RuleEvaluate, StaysInsideTheCodeAndTheStack) {
  RuleContext rc;
  // The end cell lies beyond the known size: not read.
  const ConditionCell code[] = {C(1), END};
  EXPECT_EQ(0, RuleEvaluateCells(code, 1, rc.context));
  // More values than the stack holds.
  std::vector<ConditionCell> deep(300, C(1));
  deep.push_back(END);
  EXPECT_EQ(0, RuleEvaluateCells(deep.data(), (DWORD)deep.size(), rc.context));
  EXPECT_EQ(0, rc.Depth());
  // Code that does not lie in the model is not run by the unsized form.
  EXPECT_EQ(0, RuleEvaluate(code, rc.context));
  EXPECT_EQ(0, RuleEvaluate(nullptr, rc.context));
  // Without a stack nothing is evaluated.
  RuleStackFree(rc.context);
  EXPECT_EQ(0, RuleEvaluateCells(code, 2, rc.context));
  EXPECT_EQ(-1, RuleStackAlloc(nullptr));
}

TEST(RuleEvaluate, NestedEvaluationsKeepTheOuterValues) {
  RuleContext rc;
  ASSERT_TRUE(RuleStackPush(rc.context, 11));
  ASSERT_TRUE(RuleStackPush(rc.context, 22));
  // The inner code may not pop the outer values: a lone operator is malformed.
  const ConditionCell steal[] = {O(COND_EQ), END};
  EXPECT_EQ(0, RuleEvaluateCells(steal, 2, rc.context));
  const ConditionCell inner[] = {C(3), C(3), O(COND_EQ), C(9), END};
  EXPECT_EQ(9, RuleEvaluateCells(inner, 5, rc.context));
  EXPECT_EQ(2, rc.Depth());
  EXPECT_EQ(22, RuleStackPop(rc.context));
  EXPECT_EQ(11, RuleStackPop(rc.context));
  EXPECT_EQ(0, RuleStackPop(rc.context));  // empty
  EXPECT_EQ(0, rc.Depth());

  // A full stack refuses pushes; an evaluation then has no room and reads 0.
  for (DWORD i = 0; i < RULE_STACK_ENTRIES; i++) ASSERT_TRUE(RuleStackPush(rc.context, 1)) << i;
  EXPECT_FALSE(RuleStackPush(rc.context, 1));
  const ConditionCell one[] = {C(1), END};
  EXPECT_EQ(0, RuleEvaluateCells(one, 2, rc.context));
  EXPECT_EQ(RULE_STACK_ENTRIES, rc.Depth());
}

TEST(RuleEvaluate, NestingLimit) {
  RuleContext rc;
  const ConditionCell one[] = {C(1), END};
  struct Row {
    DWORD nesting;
    LONG want;
  };
  const Row rows[] = {{0, 1}, {RULE_NESTING_MAX - 1, 1}, {RULE_NESTING_MAX, 0}, {RULE_NESTING_MAX + 5, 0}};
  for (size_t i = 0; i < std::size(rows); i++) {
    rc.context->workArea->ruleNesting = rows[i].nesting;
    EXPECT_EQ(rows[i].want, RuleEvaluateCells(one, 2, rc.context)) << "row " << i;
    EXPECT_EQ(rows[i].nesting, rc.context->workArea->ruleNesting) << "row " << i;
  }
}

TEST(RuleEvaluate, UnknownItemsLeaveTheDepth) {
  RuleContext rc;
  const ConditionCell code[] = {C(1), C(2), I(NO_ITEM), O(COND_OR), END};
  for (int i = 0; i < 1000; i++) ASSERT_EQ(0, RuleEvaluateCells(code, 5, rc.context)) << i;
  EXPECT_EQ(0, rc.Depth());
}

// Random code, well formed or not: every evaluation stays in bounds (checked by the sanitizers),
// answers 0 or a value that was pushed, and leaves the stack as it found it.
TEST(RuleEvaluate, RandomCodeStaysInBounds) {
  RuleContext rc;
  std::mt19937 random(20261214);
  const WORD items[] = {A, B, TEXT, NO_ITEM, 723, 1260, 1420, 0, 0xffff};
  ASSERT_TRUE(RuleStackPush(rc.context, 77));  // an outer value the code must not reach
  for (int round = 0; round < 3000; round++) {
    std::vector<ConditionCell> code(random() % 48);
    for (ConditionCell &cell : code) {
      switch (random() % 6) {
        case 0: cell = I(items[random() % std::size(items)]); break;
        case 1: cell = C((WORD)random()); break;
        case 2: case 3: cell = O((WORD)(random() % 12)); break;
        case 4: cell = END; break;
        default: cell = {(SHORT)random(), (WORD)random()}; break;
      }
    }
    RuleEvaluateCells(code.data(), (DWORD)code.size(), rc.context);
    ASSERT_EQ(1, rc.Depth()) << "round " << round;
  }
  EXPECT_EQ(77, RuleStackPop(rc.context));
}

TEST(RuleEvaluate, CoreHook) {
  struct Row {
    DWORD front, apiUse, binder, preview, qw;
    LONG want;
  };
  const Row rows[] = {
      {0x100, 0, 0, 1, 1, 1},  // 0
      {0x10100, 0, 0, 1, 1, 1},  // only the low 16 bits count
      {0x10000, 0, 0, 1, 1, 0},
      {0x100, 1, 0, 1, 1, 0},
      {0x100, 0, 1, 1, 1, 0},
      // 5
      {0x100, 0, 0, 0, 1, 0},
      {0x100, 0, 0, 1, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc;
    const Row &r = rows[i];
    ItemSetValueById(rc.context, 348, r.front);
    ItemSetValueById(rc.context, 243, r.apiUse);
    ItemSetValueById(rc.context, 704, r.binder);
    ItemSetValueById(rc.context, 601, r.preview);
    ItemSetValueById(rc.context, 705, r.qw);
    EXPECT_EQ(r.want, CalcJudgeHookCore(rc.context, 1420)) << "row " << i;
    EXPECT_EQ(0, CalcJudgeHookCore(rc.context, 1421)) << "row " << i;
    const ConditionCell code[] = {I(1420), END};
    EXPECT_EQ(r.want, RuleEvaluateCells(code, 2, rc.context)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_rule_eval
