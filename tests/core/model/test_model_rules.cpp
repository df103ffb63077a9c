// Rule statements, references and registered names.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/model/model_state.h"
#include "tests/core/model_test_support.h"

namespace test_model_rules {

namespace {

using zepttest::CompiledFixture;

struct RefCase {
  const char *word;
  LONG kind;
  LONG number;
};

const RefCase kRefCases[] = {
    {"Judge7", REF_JUDGE, 7},  // 0
    {"Judge07", REF_JUDGE, 7},
    {"JudgeX", REF_JUDGE, 0},
    {"AlertAction3", REF_ALERT_ACTION, 3},
    {"Alert3", REF_ALERT, 3},
    {"NULL", REF_NONE, 0},  // 5
    {"ItemCheck", REF_ITEM, 0},
    {"Transact12", REF_TRANSACT, 12},
    {"Action1-", REF_ACTION, -1},
    {"Foo", REF_NAME, 0},
};

TEST(ModelRules, ReferencePrefixes) {
  for (size_t i = 0; i < sizeof kRefCases / sizeof kRefCases[0]; i++) {
    LONG number = -99;
    EXPECT_EQ(RuleRefParse(kRefCases[i].word, &number), kRefCases[i].kind) << "row " << i;
    EXPECT_EQ(number, kRefCases[i].number) << "row " << i;
  }
}

// The fields of every entry of the first rule of `kind` numbered `number`.
std::vector<std::vector<LONG>> RuleFields(const CompileState *state, int kind, DWORD number,
                                          int fields) {
  std::vector<std::vector<LONG>> out;
  for (const CompRule *rule = state->rules[kind]; rule; rule = rule->next) {
    if (rule->number != number) continue;
    for (const RuleEntry *entry = rule->entries; entry; entry = entry->next)
      out.emplace_back(entry->field, entry->field + fields);
    break;
  }
  return out;
}

int RuleCount(const CompileState *state, int kind) {
  int count = 0;
  for (const CompRule *rule = state->rules[kind]; rule; rule = rule->next) count++;
  return count;
}

using Fields = std::vector<std::vector<LONG>>;

// A statement through its handler, on a state whose registered names are alive.
LONG Statement(CompileState *state, ModelKeywordProc handler, const std::string &option,
               const std::string &value) {
  StatementTokens *tokens = TokensCreate();
  for (char c : option) TokenPush(&tokens->option1, (BYTE)c);
  for (char c : value) TokenPush(&tokens->value, (BYTE)c);
  LONG result = handler(state, tokens);
  TokensFree(tokens);
  return result;
}

// A word names the same Judge in a rule's field as in a command group's condition.
TEST(ModelRules, ReferencesResolveAlikeInFieldsAndConditions) {
  struct Row {
    const char *word;
    LONG number;
  };
  const Row rows[] = {
      {"Judge12", 12},  // 0
      {"Judge007", 7},
      {"Judge12x3", 123},
      {"JudgeX", 0},
      {"Judge4294967297", 1},
      {"IsMono", 1},  // 5
      {"Item4", 0},
      {"NULL", 0},
      {"Unknown", 0},
      {"AlertAction2", 0},
  };
  CompileState *state = CompileStateCreate();
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(Statement(state, KwJudge, "1=IsMono", "ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO"), 1);
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    DWORD number = 10 + (DWORD)i;
    ASSERT_EQ(Statement(state, KwTransact, std::to_string(number),
                        std::string("{ {") + rows[i].word + " NULL} }"),
              1)
        << "row " << i;
    Fields fields = RuleFields(state, RULE_TRANSACT, number, 2);
    ASSERT_EQ(fields.size(), 1u) << "row " << i;
    EXPECT_EQ(fields[0][TRANSACT_F_CONDITION], rows[i].number) << "row " << i;
    EXPECT_EQ(RuleRefResolve(state, rows[i].word, RULE_JUDGE), rows[i].number) << "row " << i;
  }
  CompileStateFree(state);
}

TEST(ModelRules, RuleEntries) {
  CompiledFixture model("rules.zmd");
  ASSERT_NE(model.state, nullptr);
  const CompileState *state = model.state;
  EXPECT_EQ(RuleFields(state, RULE_ITEM, 1, 4), (Fields{{39, 1, 2, 0}, {38, 0, 0, 7}}));
  // Fields are counted: six tokens make one entry and the start of a second.
  EXPECT_EQ(RuleFields(state, RULE_ITEM, 2, 4), (Fields{{0, 0, 1, 0}, {0, 2, 0, 0}}));
  EXPECT_EQ(RuleFields(state, RULE_ACTION, 1, 3),
            (Fields{{15, 39, 0}, {1004, 5, 1}, {0, 38, 0}, {15, 38, 0}}));
  // GoMono names a Transact, not an Action.
  EXPECT_EQ(RuleFields(state, RULE_TRANSACT, 1, 2), (Fields{{2, 1}, {2, 0}}));
  EXPECT_EQ(RuleFields(state, RULE_ALERT, 1, 6), (Fields{{2, 262, 0xffff, 1, 3, 1}}));
  Fields alertActions = RuleFields(state, RULE_ALERT_ACTION, 1, 4);
  ASSERT_EQ(alertActions.size(), 2u);
  EXPECT_EQ(alertActions[0][0], 1);
  EXPECT_EQ(alertActions[0][1], 1);
  EXPECT_EQ(alertActions[0][2], 1002);
  EXPECT_EQ(alertActions[1], (std::vector<LONG>{2, 9, 0, 0}));
  // Action 0, the unclosed Transact and the unclosed Exclusive failed.
  EXPECT_EQ(RuleCount(state, RULE_ACTION), 1);
  EXPECT_EQ(RuleCount(state, RULE_TRANSACT), 1);
}

TEST(ModelRules, ExclusiveChain) {
  CompiledFixture model("rules.zmd");
  ASSERT_NE(model.state, nullptr);
  Fields records;
  for (const RuleEntry *record = model.state->header.exclusives; record; record = record->next)
    records.emplace_back(record->field, record->field + RULE_FIELDS_MAX);
  // A Judge field given "ItemCheck" (an Item reference) or a non-Judge name stores 0.
  EXPECT_EQ(records, (Fields{{393, 2, 0, 1, 1, 1, 0, 2}, {377, 0, 0, 1, 1, 1, 2, 0}}));
}

TEST(ModelRules, NamesBelongToTheirCompilation) {
  // Names are cleared when a compilation ends; a second compilation does not see them.
  CompiledFixture first("rules.zmd");
  ASSERT_NE(first.state, nullptr);
  for (int kind = 0; kind < RULE_KINDS; kind++) EXPECT_EQ(first.state->names[kind], nullptr);
  CompileState *second = zepttest::CompileModelText("*Transact 5: { {IsA3 ToMono} }\n");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(RuleFields(second, RULE_TRANSACT, 5, 2), (Fields{{0, 0}}));
  CompileStateFree(second);
}

TEST(ModelRules, ConcurrentCompilationsAgree) {
  const std::string text = zepttest::ReadModelFixture("rules.zmd");
  Fields expected;
  {
    CompiledFixture model("rules.zmd");
    expected = RuleFields(model.state, RULE_ACTION, 1, 3);
  }
  std::vector<Fields> results(2);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; t++)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; round++) {
        CompileState *state = zepttest::CompileModelText(text);
        results[t] = RuleFields(state, RULE_ACTION, 1, 3);
        CompileStateFree(state);
        if (results[t] != expected) return;
      }
    });
  for (std::thread &thread : threads) thread.join();
  EXPECT_EQ(results[0], expected);
  EXPECT_EQ(results[1], expected);
}

// A Judge field of each kind of token: prefixes only on names, every other token a registered
// name (an operator, a number or a lone byte may be registered), a token longer than any name
// nothing.
struct FieldRefCase {
  const char *word;
  LONG judge;
};

const std::string kLongName(300, 'L');

const FieldRefCase kFieldRefCases[] = {
    {"Gate", 5},  // 0
    {"==", 6},
    {"7", 7},
    {"-", 11},
    {"Judge9", 9},
    {"Judge0x1y2", 12},  // 5
    {"Judge", 0},
    {"Go", 0},
    {"NULL", 0},
    {"NULLGate", 0},
    {"Item4", 0},  // 10
    {"Unknown", 0},
    {"Judge4294967297", 1},
    {nullptr, 0},  // the long name
};

TEST(ModelRules, FieldReferencesByTokenKind) {
  std::string text =
      "*Judge 5=Gate: 1\n*Judge 6===: 1\n*Judge 7=7: 1\n*Judge 8=Judge9: 1\n*Judge 11=-: 1\n"
      "*Judge 10=" + kLongName + ": 1\n*Transact 3=Go: { {Gate Action1} }\n";
  const size_t rows = sizeof kFieldRefCases / sizeof kFieldRefCases[0];
  for (size_t i = 0; i < rows; i++) {
    const char *word = kFieldRefCases[i].word ? kFieldRefCases[i].word : kLongName.c_str();
    text += "*Transact " + std::to_string(100 + i) + ": { {" + word + " Action1} }\n";
  }
  CompileState *state = zepttest::CompileModelText(text);
  ASSERT_NE(state, nullptr);
  for (size_t i = 0; i < rows; i++)
    EXPECT_EQ(RuleFields(state, RULE_TRANSACT, (DWORD)(100 + i), 2),
              (Fields{{kFieldRefCases[i].judge, 1}}))
        << "row " << i;
  CompileStateFree(state);
}

// The word Default of an Action: the target item's model default as compiled so far, read from
// the item's slot as it stands (the latest node opened without a variant number) by the low
// byte of its type. IDS_MONO is 39, IDS_COLOR 38; item 15 has two symbols.
struct ActionDefaultCase {
  const char *model;
  const char *target;
  LONG value;
};

#define COLOR_BLOCK(symbol, type, deflt)                                            \
  "*OpenUI *" symbol ": " type "\n*" symbol " IDS_MONO: \"M\"\n*" symbol             \
  " IDS_COLOR: \"C\"\n*Default" symbol ": " deflt "\n*CloseUI\n"

constexpr char kColor[] = "ZVX_IDC_PRESET_CHOICE_COLOR";

const ActionDefaultCase kActionDefaultCases[] = {
    {COLOR_BLOCK("ZVX_IDC_PRESET_CHOICE_COLOR", "PickOne", "IDS_COLOR"), kColor, 38},  // 0
    {COLOR_BLOCK("ZVX_IDC_PRESET_CHOICE_COLOR", "PickMany", "IDS_COLOR"), kColor, 0},
    {COLOR_BLOCK("ZVX_IDC_PRESET_CHOICE_COLOR", "PickOne|PickMany", "IDS_COLOR"), kColor, 0},
    // Two nodes of item 15: the later one stands in the slot.
    {COLOR_BLOCK("ZVX_IDC_PRESET_CHOICE_COLOR", "PickOne", "IDS_COLOR")
         COLOR_BLOCK("ZVX_IDC_BASIC_CHOICE_COLOR", "PickOne", "IDS_MONO"), kColor, 39},
    // A variant never takes the slot.
    {COLOR_BLOCK("ZVX_IDC_PRESET_CHOICE_COLOR", "PickOne", "IDS_COLOR")
         "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR 2: PickOne\n"
         "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_MONO\n*CloseUI\n", kColor, 38},
    {"*OpenUI *ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT: Boolean\n"  // 5
     "*DefaultZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT: True\n*CloseUI\n",
     "ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT", 1},
    {"*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n*NumericValue: 3 \"1 7 1 999\"\n*CloseUI\n",
     "ZVX_IDC_PRESET_EDIT_COPIES", 7},
    {"*OpenUI *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD: String\n"
     "*DefaultZVX_IDC_PRINTTYPE_EDIT_PASSWORD: IDS_MONO\n*CloseUI\n",
     "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD", 39},
};

TEST(ModelRules, ActionDefault) {
  for (size_t i = 0; i < sizeof kActionDefaultCases / sizeof kActionDefaultCases[0]; i++) {
    const ActionDefaultCase &c = kActionDefaultCases[i];
    const std::string text = std::string(c.model) + "*Action 1: { {" + c.target + " Default} }\n";
    CompileState *state = zepttest::CompileModelText(text);
    ASSERT_NE(state, nullptr) << "row " << i;
    Fields fields = RuleFields(state, RULE_ACTION, 1, 2);
    ASSERT_EQ(fields.size(), 1u) << "row " << i;
    EXPECT_EQ(fields[0][1], c.value) << "row " << i;
    CompileStateFree(state);
  }
}

}  // namespace

}  // namespace test_model_rules
