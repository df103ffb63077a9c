// The usable node of an item under the rule engine's disabled and hidden tests, and the
// effective node of the free-size items, which is chosen with wdmInputFreeSizeType forced to 1.
#include <gtest/gtest.h>

#include "tests/rules/rule_test_support.h"

namespace test_usable_node {

namespace {

using namespace ruletest;

// Three width nodes: the first disabled while the free-size type is 1, the second greyed in
// mono, the third without constraints.
constexpr char kFreeSizeModel[] =
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"c\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"m\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH1: Numeric\n*NumericValue: \"0 100 10 200\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH2: Numeric\n*NumericValue: \"0 150 10 300\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH3: Numeric\n*NumericValue: \"0 120 10 400\"\n*CloseUI\n"
    "*Judge 1=FreeInput: ZVX_InputFreeSizeType == 1\n"
    "*Judge 2=Mono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_FREE_EDIT_WIDTH1 FreeInput NULL NULL NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_FREE_EDIT_WIDTH2 Mono Mono NULL NULL NULL NULL NULL}\n"
    "}\n";

TEST(UsableNode, UnderTheRuleTests) {
  RuleContext rc(kFreeSizeModel);
  ASSERT_NE(nullptr, rc.model);
  const SHORT width1 = SymbolOf("ZVX_IDC_FREE_EDIT_WIDTH1"), width2 = SymbolOf("ZVX_IDC_FREE_EDIT_WIDTH2"),
              width3 = SymbolOf("ZVX_IDC_FREE_EDIT_WIDTH3");
  struct Row {
    DWORD freeType;
    const char *color;
    DWORD flags;
    SHORT want;  // 0: none
  };
  const Row rows[] = {
      {0, "IDS_COLOR", MODEL_TEST_DISABLED, width1},  // 0
      {1, "IDS_COLOR", MODEL_TEST_DISABLED, width2},
      {1, "IDS_MONO", MODEL_TEST_DISABLED, width3},
      {1, "IDS_MONO", 0, width1},                    // no tests: the item's node
      {0, "IDS_MONO", MODEL_TEST_HIDDEN, width1},
      // 5
      {1, "IDS_MONO", MODEL_TEST_HIDDEN, width1},   // the first node has no hidden condition
      {1, "IDS_COLOR", MODEL_TEST_DISABLED | MODEL_TEST_HIDDEN, width2},
      {1, "IDS_MONO", MODEL_TEST_DISABLED | MODEL_TEST_HIDDEN, width3},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ItemSetValueById(rc.context, ITEM_INPUT_FREE_SIZE_TYPE, r.freeType);
    SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf(r.color));
    const UiNode *node = ModelFindUsableNode(ITEM_PAPER_FREE_SIZE_WIDTH, rc.context, r.flags);
    EXPECT_EQ(r.want, node ? node->symbol : 0) << "row " << i;
  }
  EXPECT_EQ(nullptr, ModelFindUsableNode(ITEM_PAPER_FREE_SIZE_LENGTH, rc.context, MODEL_TEST_DISABLED));
}

TEST(UsableNode, EffectiveFreeSizeNode) {
  RuleContext rc(kFreeSizeModel);
  ASSERT_NE(nullptr, rc.model);
  struct Row {
    DWORD freeType;  // restored after the search
    const char *color;
    const char *want;
  };
  const Row rows[] = {
      {0, "IDS_COLOR", "ZVX_IDC_FREE_EDIT_WIDTH2"},  // 0: searched with the type forced to 1
      {2, "IDS_COLOR", "ZVX_IDC_FREE_EDIT_WIDTH2"},
      {7, "IDS_MONO", "ZVX_IDC_FREE_EDIT_WIDTH3"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ItemSetValueById(rc.context, ITEM_INPUT_FREE_SIZE_TYPE, r.freeType);
    SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf(r.color));
    const UiNode *node = ModelGetEffectiveNode(ITEM_PAPER_FREE_SIZE_WIDTH, rc.context);
    EXPECT_EQ(SymbolOf(r.want), node ? node->symbol : 0) << "row " << i;
    EXPECT_EQ(r.freeType, ItemGetValueById(rc.context, ITEM_INPUT_FREE_SIZE_TYPE, nullptr)) << "row " << i;
  }
  // Other items: their slot node, whatever their conditions.
  SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_COLOR", ValueOf("IDS_MONO"));
  EXPECT_EQ(ModelGetNode(15, rc.context), ModelGetEffectiveNode(15, rc.context));
  EXPECT_EQ(ModelGetNode(15, rc.context), ModelGetNodeByRow(rc.context, ItemFindById(rc.context, 15)));
  EXPECT_EQ(nullptr, ModelGetNodeByRow(rc.context, nullptr));
}

}  // namespace

}  // namespace test_usable_node
