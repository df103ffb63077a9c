// The computed-item dispatcher as conditions see it: a model whose Judges name every computed
// item with a rule, evaluated through RuleEvaluate on contexts of several model codes and
// settings, agrees with CalcItemValue, and each item reads 1 in one of them; ids without a rule
// read 0; the names Judges use.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "rules/computed/finish_side.h"
#include "rules/computed/resolution_fallback.h"
#include "tests/rules/rule_test_support.h"

namespace test_computed_items {

namespace {

using ruletest::RuleContext;

std::string FixtureText() {
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/tests/rules/fixtures/computed_items.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ids with a rule: 723-846 without the gaps.
std::vector<WORD> RuledIds() {
  const std::set<WORD> gaps = {737, 738, 747, 748, 749, 750, 751, 752, 753, 754, 766, 767, 768, 769, 770,
                               782, 783, 784, 785, 786, 793, 794, 802, 810, 818, 831, 834};
  std::vector<WORD> ids;
  for (WORD id = 723; id <= 846; id++)
    if (!gaps.count(id)) ids.push_back(id);
  return ids;
}

// The Judges of the fixture's Transact list, in order, with the item each one names.
std::vector<std::pair<WORD, const ConditionCell *>> FixtureJudges(const CompiledModel *model) {
  std::vector<std::pair<WORD, const ConditionCell *>> judges;
  const ExclusiveRecord *record = ModelExclusiveAt(model, model->header.exclusives);
  if (!record) return judges;
  for (const TransactRuleEntry *entry = ModelTransactAt(model, record->transact); entry;
       entry = entry->next ? ModelTransactAt(model, entry->next) : nullptr) {
    const ConditionCell *code = ModelJudgeAt(model, entry->condition);
    if (!code) break;
    // A Judge that names one item: the item cell and the end cell.
    bool single = code[0].op == COND_OP_ITEM && code[1].op == COND_OP_OPERATOR && code[1].arg == COND_END;
    judges.push_back({single ? code[0].arg : (WORD)0, code});
  }
  return judges;
}

INT AnswerA4(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE) ((NotifyAnswer *)record)->answer = 1;
  return 0;
}
const FeatureHandlerSet kA4Set[] = {{0, nullptr, nullptr, nullptr, AnswerA4}};

using Settings = std::vector<std::pair<WORD, ULONGLONG>>;

struct Scenario {
  WORD model;
  Settings settings;
  bool fitToA4;  // a print-method handler makes A4 the default output paper
};

// Every finisher family present, A4 in every tray, automatic selection feeding it both ways, the
// special pages taken from tray 1.
Settings Everything(ULONGLONG paper, ULONGLONG orientation, ULONGLONG staple) {
  Settings s = {{46, paper}, {7, orientation}, {13, 7}, {121, staple}, {120, 1}, {62, 1}, {63, 1},
                {10021, 1}, {125, 1}, {123, 1}, {127, 1}, {1003, 1}, {408, 1}, {10144, 1}};
  for (WORD option : {10049, 10058, 10059, 10060, 10061, 10082, 10083, 10084, 10090, 10102, 10103})
    s.push_back({option, 1});
  for (WORD tray : {10175, 10176, 10177, 10178, 10180, 10181, 10200, 10202}) s.push_back({tray, paper});
  return s;
}

TEST(CalcItemValue, EveryComputedItemThroughAJudge) {
  const Scenario scenarios[] = {
      {148, Everything(9, 1, 49), false},  // 0
      {148, Everything(9, 2, 33), false},
      {148, Everything(8, 1, 49), false},
      // Paper classes: A4 in tray 1, A3 in tray 3.
      {144, {{46, 9}, {13, 1}, {7, 1}, {10175, 9}, {10177, 8}}, false},
      {144, {{46, 8}, {13, 1}, {7, 1}}, false},
      {144, {{46, 11}, {13, 1}, {7, 1}}, false},  // 5
      // A3 fitted to A4.
      {148, {{348, 8}, {383, 1}, {46, 1024}, {8, 8}}, true},
  };
  const std::vector<WORD> ids = RuledIds();
  ASSERT_EQ(ids.size(), 97u);
  std::map<WORD, size_t> seenAsOne;
  for (size_t s = 0; s < std::size(scenarios); s++) {
    const Scenario &scenario = scenarios[s];
    RuleContext rc(FixtureText());
    ASSERT_NE(nullptr, rc.model);
    rc.tc->descriptor.slots[DESC_MODEL_CODE].value = scenario.model;
    for (const auto &setting : scenario.settings) ItemSetValueById(rc.context, setting.first, setting.second);
    if (scenario.fitToA4) {
      ASSERT_EQ(FeatureHandlersCreateFrom(rc.context, kA4Set, 1), (DWORD)ERROR_SUCCESS);
    }

    auto judges = FixtureJudges(rc.model);
    ASSERT_EQ(judges.size(), ids.size()) << "scenario " << s;
    for (size_t j = 0; j < judges.size(); j++) {
      EXPECT_EQ(judges[j].first, ids[j]) << "scenario " << s << " judge " << j;
      LONG value = RuleEvaluate(judges[j].second, rc.context);
      EXPECT_EQ(value, CalcItemValue(rc.context, ids[j])) << "scenario " << s << " item " << ids[j];
      EXPECT_TRUE(value == 0 || value == 1) << "scenario " << s << " item " << ids[j];
      if (value == 1) seenAsOne[ids[j]]++;
    }
    // Items that share a rule agree.
    EXPECT_EQ(CalcItemValue(rc.context, 824), CalcItemValue(rc.context, 829)) << "scenario " << s;
    EXPECT_EQ(CalcItemValue(rc.context, 743), CalcItemValue(rc.context, 745)) << "scenario " << s;
    // The resolution stays when the fallback by the destination resolution answers 0.
    EXPECT_EQ(CalcItemValue(rc.context, 835), CalcResolutionOverCheck(rc.context, 1) == 0 ? 1 : 0)
        << "scenario " << s;
    // Ids without a rule read 0, also from code that names them.
    std::set<WORD> ruled(ids.begin(), ids.end());
    for (WORD id = RULE_COMPUTED_FIRST; id <= RULE_COMPUTED_LAST; id++) {
      if (ruled.count(id)) continue;
      ItemSetValueById(rc.context, id, 1);
      const ConditionCell code[] = {{COND_OP_ITEM, id}, {COND_OP_OPERATOR, COND_END}};
      EXPECT_EQ(CalcItemValue(rc.context, id), 0) << "scenario " << s << " id " << id;
      EXPECT_EQ(RuleEvaluateCells(code, 2, rc.context), 0) << "scenario " << s << " id " << id;
    }
    if (scenario.fitToA4) FeatureHandlersFree(rc.context);
  }
  for (WORD id : ids) EXPECT_GT(seenAsOne[id], 0u) << "item " << id << " never read 1";
}

TEST(CalcItemValue, NamesOfComputedItems) {
  struct Case {
    const char *name;
    WORD id;
  };
  const Case cases[] = {
      {"Fin2000FeedPortrait", 723},
      {"CustomWidthAboveFinisherMinPunch", 746},
      {"Tray4HasPaper2", 829},
      {"PaperClassTrayOk0", 846},
      {"ZVX_PrintPaperOrient", 819},  // also an item symbol
      {"fin2000feedportrait", 0},     // names compare exactly
      {"Fin2000FeedPortrait2", 0},
      {"", 0},
      {nullptr, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(CalcItemFindByName(cases[r].name), cases[r].id) << "row " << r;
}

TEST(CalcItemValue, NoContextReadsZero) {
  for (WORD id : RuledIds()) EXPECT_EQ(CalcItemValue(nullptr, id), 0) << id;
}

}  // namespace

namespace {

// Settings drawn from a fixed seed, hostile values among them: every computed item answers 0 or
// 1, and the finishing side one of its four codes.
TEST(CalcItemValue, DrawnSettingsGiveBooleanAnswers) {
  const WORD models[] = {131, 138, 142, 143, 144, 146, 148, 150, 151, 158, 162, 165, 173};
  const WORD items[] = {7, 8, 13, 46, 56, 58, 62, 63, 92, 94, 120, 121, 123, 125, 127, 340, 343, 348, 383,
                        408, 1003, 10018, 10021, 10022, 10143, 10144, 10168, 10170, 10171, 10175, 10176,
                        10177, 10179, 10200, 10202, 10203, 10239, 10049, 10050, 10058, 10059, 10060, 10061,
                        10074, 10075, 10076, 10077, 10078, 10079, 10080, 10081, 10082, 10083, 10084, 10086,
                        10087, 10088, 10089, 10090, 10091, 10092, 10093, 10094, 10095, 10096, 10097, 10098,
                        10099, 10100, 10101, 10102, 10103};
  const ULONGLONG papers[] = {0, 1, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 93, 256, 384, 449, 512, 513, 514, 517, 1024,
                              0xFFFF};
  std::mt19937 random(20261214);
  for (int round = 0; round < 60; round++) {
    RuleContext rc(FixtureText());
    rc.tc->descriptor.slots[DESC_MODEL_CODE].value = models[random() % std::size(models)];
    for (WORD item : items) {
      ULONGLONG value = random() % 3 == 0 ? papers[random() % std::size(papers)] : random() % 70;
      if (random() % 10 == 0) value = 0xFFFFFFFF;
      ItemSetValueById(rc.context, item, value);
    }
    for (WORD id = RULE_COMPUTED_FIRST; id <= RULE_COMPUTED_LAST; id++) {
      LONG value = CalcItemValue(rc.context, id);
      EXPECT_TRUE(value == 0 || value == 1) << "round " << round << " item " << id;
    }
    SHORT side = CalcFinishSide(rc.context);
    EXPECT_TRUE(side >= 0 && side <= 3) << "round " << round;
  }
}

}  // namespace

}  // namespace test_computed_items
