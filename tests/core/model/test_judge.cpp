// The Judge expression compiler: postfix code strictly from left to right, groups, '!', named
// Judges and the check.
#include <gtest/gtest.h>

#include <string>

#include "core/model/judge_compiler.h"
#include "core/system/memory.h"

namespace {

// Item names of the catalogue used below: PS is item 8, CO item 15.
#define PS "ZVX_IDC_PRESET_CHOICE_PAPERSIZE"
#define CO "ZVX_IDC_PRESET_CHOICE_COLOR"

std::string CellsText(const ConditionCell *code, DWORD count) {
  std::string out;
  for (DWORD i = 0; i < count; i++) {
    if (i) out += " ";
    out += std::to_string(code[i].op) + ":" + std::to_string(code[i].arg);
  }
  return out;
}

// The checked code of `expression` as text, or "fail".
std::string Compile(CompileState *state, const std::string &expression) {
  Token token{};
  token.text = (BYTE *)MemAllocZeroed(1025);
  token.capacity = 1024;
  for (char c : expression) TokenPush(&token, (BYTE)c);
  DWORD count = 0;
  ConditionCell *code = JudgeCompile(state, &token, &count);
  std::string out = code && JudgeCheck(code, count) ? CellsText(code, count) : "fail";
  MemFree(code);
  MemFree(token.text);
  return out;
}

struct JudgeCase {
  const char *expression;
  const char *cells;
};

const JudgeCase kJudgeCases[] = {
    {PS " == 1", "1:8 2:1 3:1 3:10"},  // 0
    {"(" PS " == 1) && (" CO " == 2)", "1:8 2:1 3:1 1:15 2:2 3:1 3:3 3:10"},
    {PS " > (" CO ")", "1:8 1:15 3:6 3:10"},
    {"! " PS, "1:8 3:5 3:10"},
    {PS " && ! " CO, "fail"},
    {PS " && (! " CO ")", "1:8 1:15 3:5 3:3 3:10"},  // 5
    {PS " == IDS_PAPERSIZE_A4", "1:8 2:41 3:1 3:10"},
    {"1stPaper == 2", "fail"},
    {PS " ==", "1:8 3:10"},
    {PS " == -1", "1:8 3:10"},
    {"(" PS " == 1", "fail"},  // 10
    {PS " == 1 && " CO " == 2", "1:8 2:1 3:1 1:15 3:3 2:2 3:1 3:10"},
    {PS " == 1)", "fail"},
    {"Unknown == 1", "fail"},
    {"70000", "2:4464 3:10"},
    {PS " <= 3 || " CO " >= 4", "1:8 2:3 3:9 1:15 3:4 2:4 3:8 3:10"},  // 15
    {PS " =! 1", "fail"},
    {PS " != 1 {x", "1:8 2:1 3:2 3:10"},
    {"", "fail"},
    {"((" PS "))", "1:8 3:10"},
    {PS "\n< 7", "1:8 2:7 3:7 3:10"},  // 20
    {"IDOKBUTTON", "1:0 3:10"},
};

TEST(Judge, ExpressionTable) {
  CompileState *state = CompileStateCreate();
  for (size_t i = 0; i < sizeof kJudgeCases / sizeof kJudgeCases[0]; i++)
    EXPECT_EQ(Compile(state, kJudgeCases[i].expression), kJudgeCases[i].cells) << "row " << i;
  CompileStateFree(state);
}

// A0 == (A1 == (A2 == ...)): every operand is pending before the first operator.
std::string RightNested(int operands) {
  std::string text = PS;
  for (int i = 1; i < operands; i++) text += " == (" PS;
  text += std::string(operands - 1, ')');
  return text;
}

TEST(Judge, PendingValuesAreBounded) {
  CompileState *state = CompileStateCreate();
  EXPECT_NE(Compile(state, RightNested(127)), "fail");
  EXPECT_EQ(Compile(state, RightNested(128)), "fail");
  CompileStateFree(state);
}

TEST(Judge, DeepGroupsDoNotRecurse) {
  CompileState *state = CompileStateCreate();
  std::string text = std::string(100000, '(') + PS + std::string(100000, ')');
  EXPECT_EQ(Compile(state, text), "1:8 3:10");
  CompileStateFree(state);
}

struct StatementJudge {
  DWORD number;
  const char *cells;  // null: no Judge of that number
};

CompileState *CompileText(const std::string &text) {
  return ModelCompileMemory((const BYTE *)text.data(), (DWORD)text.size());
}

TEST(Judge, Statements) {
  CompileState *state = CompileText(
      "*Judge 1=IsA4: " PS " == IDS_PAPERSIZE_A4\n"
      "*Judge 2: IsA4 && (" CO " == 2)\n"
      "*Judge 3=Bad: Nope\n"
      "*Judge 4: Bad\n"
      "*Judge 5: Later\n"
      "*Judge 6=Later: " PS "\n"
      "*Judge 0=Zero: " PS "\n"
      "*Judge 7: Zero\n"
      "*Judge 1: " CO "\n"
      "*Judge 8=Eight: ! Later\n");
  ASSERT_NE(state, nullptr);
  const StatementJudge expected[] = {
      {1, "1:8 2:41 3:1 3:10"},  // 0
      {2, "1:8 2:41 3:1 1:15 2:2 3:1 3:3 3:10"},
      {3, nullptr},
      {4, nullptr},
      {5, nullptr},
      {6, "1:8 3:10"},  // 5
      {7, nullptr},
      {8, "1:8 3:5 3:10"},
  };
  for (size_t i = 0; i < sizeof expected / sizeof expected[0]; i++) {
    const JudgeRule *judge = JudgeFindByNumber(state, expected[i].number);
    if (!expected[i].cells) {
      EXPECT_EQ(judge, nullptr) << "row " << i;
      continue;
    }
    ASSERT_NE(judge, nullptr) << "row " << i;
    EXPECT_EQ(CellsText(judge->code, judge->codeSize / 4), expected[i].cells) << "row " << i;
  }
  // Two Judges numbered 1: the first is found; the list keeps both in statement order.
  DWORD count = 0;
  for (const JudgeRule *judge = state->judges; judge; judge = judge->next) count++;
  EXPECT_EQ(count, 5u);
  CompileStateFree(state);
}

// A computed item's name comes before a Judge registered under it, at every use; a registered
// name used again still gives its Judge.
TEST(Judge, ComputedItemsBeforeRegisteredNames) {
  CompileState *state = CompileText(
      "*Judge 1=Fin2000PaperOk: " PS "\n"
      "*Judge 2: Fin2000PaperOk && Fin2000PaperOk\n"
      "*Judge 3=IsA4: " PS " == IDS_PAPERSIZE_A4\n"
      "*Judge 4: IsA4 || IsA4\n"
      "*Judge 5: Fin2000PaperOk || IsA4\n");
  ASSERT_NE(state, nullptr);
  const StatementJudge expected[] = {
      {2, "1:725 1:725 3:3 3:10"},  // 0
      {4, "1:8 2:41 3:1 1:8 2:41 3:1 3:4 3:10"},
      {5, "1:725 1:8 2:41 3:1 3:4 3:10"},
  };
  for (size_t i = 0; i < sizeof expected / sizeof expected[0]; i++) {
    const JudgeRule *judge = JudgeFindByNumber(state, expected[i].number);
    ASSERT_NE(judge, nullptr) << "row " << i;
    EXPECT_EQ(CellsText(judge->code, judge->codeSize / 4), expected[i].cells) << "row " << i;
  }
  CompileStateFree(state);
}

TEST(Judge, NamedCopiesAreBounded) {
  // Each Judge doubles the one before; the code stops growing at the bound.
  std::string text = "*Judge 1=J1: " PS "\n";
  for (int i = 2; i <= 40; i++)
    text += "*Judge " + std::to_string(i) + "=J" + std::to_string(i) + ": J" +
            std::to_string(i - 1) + " && J" + std::to_string(i - 1) + "\n";
  CompileState *state = CompileText(text);
  ASSERT_NE(state, nullptr);
  EXPECT_NE(JudgeFindByNumber(state, 10), nullptr);
  EXPECT_EQ(JudgeFindByNumber(state, 40), nullptr);
  for (const JudgeRule *judge = state->judges; judge; judge = judge->next)
    EXPECT_LE(judge->codeSize / 4, JUDGE_CELLS_MAX) << "judge " << judge->number;
  CompileStateFree(state);
}

// A named Judge inside another: the values pending before the copy add to the copy's own most
// pending values, as if the copied cells stood there. Judge 1 leaves 100 values pending at its
// most; Judge 2 opens `before` groups before naming it.
TEST(Judge, PendingValuesCountThroughNamedCopies) {
  struct Row {
    int before;
    bool passes;
  };
  const Row rows[] = {{0, true}, {26, true}, {27, true}, {28, false}, {40, false}};
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    std::string outer = PS;
    for (int k = 1; k < rows[i].before; k++) outer += " == (" PS;
    if (rows[i].before) outer += " == (";
    outer += "Deep" + std::string(rows[i].before, ')');
    if (!rows[i].before) outer = "Deep";
    CompileState *state = CompileText("*Judge 1=Deep: " + RightNested(100) + "\n*Judge 2: " + outer + "\n");
    ASSERT_NE(state, nullptr) << "row " << i;
    ASSERT_NE(JudgeFindByNumber(state, 1), nullptr) << "row " << i;
    const JudgeRule *judge = JudgeFindByNumber(state, 2);
    EXPECT_EQ(judge != nullptr, rows[i].passes) << "row " << i;
    // The same verdict as the check over the cells written out: the named Judge's text in
    // parentheses gives the same cells as its copy.
    std::string spelled = outer;
    spelled.replace(spelled.find("Deep"), 4, "(" + RightNested(100) + ")");
    EXPECT_EQ(Compile(state, spelled) != "fail", rows[i].passes) << "row " << i;
    if (judge) {
      EXPECT_EQ(judge->codeSize / 4, (DWORD)(100 * 2 - 1 + 2 * rows[i].before) + 1) << "row " << i;
    }
    CompileStateFree(state);
  }
}

}  // namespace
