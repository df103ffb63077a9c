// The graphics library's own routines beside shared ones: the node lookup of the command
// templates on the sample model, and the log-file name's refusals.
#include <gtest/gtest.h>

#include "gr64/lib/settings/render_settings.h"
#include "tests/rules/rule_test_support.h"

namespace test_render_settings {

namespace {

// The node whose link symbol is the number asked for; an Identity node answers every number.
TEST(RenderSettings, NodeBySymbolsAny) {
  ruletest::RuleContext rc;
  DriverContext *c = rc.context;
  const WORD tray = (WORD)ruletest::SymbolOf("ZVX_IDC_PRESET_CHOICE_SOURCETRAY");
  const WORD identity = (WORD)ruletest::SymbolOf("ZVX_IDC_BASIC_CHOICE_COLOR");
  ASSERT_NE(tray, 0);
  ASSERT_NE(identity, 0);
  const struct {
    WORD symbol, link;
    bool found;
    WORD linkFound;  // the node's link symbol, or for an Identity node its UI type bit
    bool identity;
  } cases[] = {
      {tray, 0, true, 0, false},
      {tray, 1, true, 1, false},
      {tray, 5, false, 0, false},
      {identity, 0, true, 0, true},
      {identity, 77, true, 0, true},  // 4
      {0x7FFF, 0, false, 0, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const auto &k = cases[r];
    const UiNode *node = ModelFindNodeBySymbolsAny(k.symbol, k.link, c);
    ASSERT_EQ(node != nullptr, k.found) << "row " << r;
    if (!node) continue;
    EXPECT_EQ(WORD(node->symbol), k.symbol) << "row " << r;
    EXPECT_EQ((node->type & UI_IDENTITY) != 0, k.identity) << "row " << r;
    if (!k.identity) {
      EXPECT_EQ(WORD(node->link), k.linkFound) << "row " << r;
    }
  }
  // The two numbers of the source tray are two different nodes; an Identity node is one.
  EXPECT_NE(ModelFindNodeBySymbolsAny(tray, 0, c), ModelFindNodeBySymbolsAny(tray, 1, c));
  EXPECT_EQ(ModelFindNodeBySymbolsAny(identity, 0, c), ModelFindNodeBySymbolsAny(identity, 9, c));
  EXPECT_EQ(ModelFindNodeBySymbolsAny(tray, 0, nullptr), nullptr);
}

// Without a buffer or with size 0 the spooler is not asked: the answer is 0 and the buffer is
// untouched; without a printer the text is empty.
TEST(RenderSettings, LogFileNameRefusals) {
  ruletest::RuleContext rc;
  WCHAR buffer[8] = {u'x', u'x', 0};
  EXPECT_FALSE(PrnGetLogFileName(nullptr, 16, rc.context));
  EXPECT_FALSE(PrnGetLogFileName(buffer, 0, rc.context));
  EXPECT_EQ(buffer[0], u'x');
  EXPECT_FALSE(PrnGetLogFileName(buffer, sizeof buffer, nullptr));
  EXPECT_EQ(buffer[0], 0);
}

}  // namespace

}  // namespace test_render_settings
