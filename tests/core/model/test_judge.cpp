// The Judge expression compiler: postfix code strictly from left to right, groups, '!', named
// Judges and the check.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/judge_compiler.h"
#include "core/model/model_reader.h"
#include "core/system/memory.h"

namespace test_judge {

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

// The tokenizer as its rules state it, a byte at a time over the reader's character classes:
// the kind, the bytes taken and, for a number, its value.
struct PlainToken {
  LONG kind;
  DWORD start;
  DWORD length;
  DWORD number;
};

BOOL IsOperatorByte(BYTE c) {
  return c == '=' || c == '!' || c == '&' || c == '|' || c == '>' || c == '<';
}

PlainToken PlainNextToken(const std::string &v, DWORD cursor) {
  DWORD n = (DWORD)v.size();
  DWORD s = cursor;
  while (s < n && ModelCharIs((BYTE)v[s], MCC_BLANK | MCC_LINE_END)) s++;
  if (s >= n || v[s] == 0) return {EXPR_OTHER, s, 0, 0};
  BYTE c = (BYTE)v[s];
  DWORD e = s;
  if (ModelCharIs(c, MCC_KEYWORD)) {
    while (e < n && ModelCharIs((BYTE)v[e], MCC_DIGIT)) e++;
    if (e > s && (e >= n || !ModelCharIs((BYTE)v[e], MCC_KEYWORD))) {
      DWORD number = 0;
      for (DWORD i = s; i < e; i++) number = number * 10 + (DWORD)(v[i] - '0');
      return {EXPR_NUMBER, s, e - s, number};
    }
    while (e < n && ModelCharIs((BYTE)v[e], MCC_KEYWORD)) e++;
    return {EXPR_NAME, s, e - s, 0};
  }
  if (c == '(' || c == ')' || c == '{' || c == '}') return {EXPR_BRACKET, s, 1, 0};
  if (IsOperatorByte(c)) {
    while (e < n && IsOperatorByte((BYTE)v[e])) e++;
    return {EXPR_OPERATOR, s, e - s, 0};
  }
  return {EXPR_OTHER, s, 1, 0};
}

// Every token of `v` from ExprNextToken against the plain tokenizer, with the value in a buffer
// of exactly its length (so that word-wise reads meet the buffer's end) and in a roomy one.
void ExpectTokensAsPlain(const std::string &v, const std::string &label) {
  for (DWORD spare : {0u, 64u}) {
    Token value{};
    value.capacity = (DWORD)v.size() + spare;
    std::vector<BYTE> buffer(value.capacity + 1, 0);
    memcpy(buffer.data(), v.data(), v.size());
    value.text = buffer.data();
    value.length = (DWORD)v.size();
    ExprToken token;
    for (int step = 0;; step++) {
      PlainToken plain = PlainNextToken(v, value.cursor);
      LONG kind = ExprNextToken(&value, &token);
      std::string where = label + " spare " + std::to_string(spare) + " token " + std::to_string(step);
      ASSERT_EQ(kind, plain.kind) << where;
      ASSERT_EQ(token.kind, plain.kind) << where;
      ASSERT_EQ(token.length, plain.length) << where;
      ASSERT_EQ(value.cursor, plain.start + plain.length) << where;
      ASSERT_EQ(token.number, plain.number) << where;
      DWORD kept = plain.length > EXPR_TOKEN_TEXT_MAX ? EXPR_TOKEN_TEXT_MAX : plain.length;
      ASSERT_EQ(token.tooLong, plain.length > EXPR_TOKEN_TEXT_MAX) << where;
      ASSERT_EQ(std::string(token.text), v.substr(plain.start, kept)) << where;
      if (plain.length == 0) break;
    }
  }
}

const char *const kTokenTexts[] = {
    PS " == 1",  // 0
    "(A1 == 22) && (b != 3)||!c>=4<=5 > 6 < 7",
    "1stPaper 12 12a a12 0 00 4294967296 99999999999",
    "\t\r\n  { x } \r\n",
    "a-b.c,d;e:f\"g'h#i$j%k*l+m?n~o",
    "/@[\\]^_`AZaz{|}:;=>?",  // 5
    "x\x80\xff\x01y",
    "abc\0def",
    "",
    "   ",
    "A23456789012345678901234567890",  // 10: 30 bytes
    "A234567890123456789012345678901",
    "A2345678901234567890123456789012",
    "A23456789012345678901234567890123",
    "====!!!&&&|||<<<>>>",
};

TEST(Judge, TokensAsTheRulesStateThem) {
  for (size_t i = 0; i < sizeof kTokenTexts / sizeof kTokenTexts[0]; i++) {
    // Row 7 holds a 0 byte: its length is given.
    std::string v = i == 7 ? std::string("abc\0def", 7) : std::string(kTokenTexts[i]);
    ExpectTokensAsPlain(v, "row " + std::to_string(i));
  }
  // Names and numbers around the kept length and the word size, alone and behind a blank.
  for (DWORD n : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 254u, 255u, 256u, 300u, 2000u}) {
    ExpectTokensAsPlain(std::string(n, 'q'), "name " + std::to_string(n));
    ExpectTokensAsPlain(" " + std::string(n, '7'), "number " + std::to_string(n));
    ExpectTokensAsPlain(std::string(n, '7') + "x==", "digits then name " + std::to_string(n));
  }
  // Every byte value, in texts of bytes drawn at random.
  unsigned seed = 12345;
  for (int round = 0; round < 400; round++) {
    std::string v;
    size_t size = round % 90;
    for (size_t k = 0; k < size; k++) {
      seed = seed * 1103515245u + 12345u;
      unsigned r = seed >> 16;
      // Mostly name bytes and blanks, so that runs of every kind form.
      const char kCommon[] = "aZ_09 (==)";
      v += (r & 3) ? kCommon[(r >> 2) % (sizeof kCommon - 1)] : (char)((r >> 2) & 0xff);
    }
    ExpectTokensAsPlain(v, "random " + std::to_string(round));
  }
}

// Tokens that end where their buffer ends (capacity equal to length, the buffer exactly its
// capacity plus the terminator's byte, on the heap so that the sanitizer sees a byte read past
// it): each kind whole. Without its terminator the same token is taken as ended, so that no
// scan runs on past the buffer.
TEST(Judge, TokensEndAtTheirBuffer) {
  for (DWORD n = 1; n <= 70; n++) {
    for (char fill : {'q', '7', '=', ' '}) {
      const std::string v = (fill == ' ' ? std::string("x") : std::string()) + std::string(n, fill);
      const std::string where = "fill '" + std::string(1, fill) + "' length " + std::to_string(n);
      std::unique_ptr<BYTE[]> buffer(new BYTE[v.size() + 1]);
      memcpy(buffer.get(), v.data(), v.size());
      buffer[v.size()] = 0;
      Token value{};
      value.text = buffer.get();
      value.length = value.capacity = (DWORD)v.size();
      ExprToken token;
      ExprNextToken(&value, &token);
      EXPECT_EQ(value.cursor, fill == ' ' ? 1u : (DWORD)v.size()) << where;
      buffer[v.size()] = fill == ' ' ? 'y' : (BYTE)fill;  // no terminator
      value.cursor = 0;
      EXPECT_EQ(ExprNextToken(&value, &token), EXPR_OTHER) << where;
      EXPECT_EQ(token.length, 0u) << where;
    }
  }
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

// A Judge statement `number` with `expression` as its value, through its handler: the code kept,
// or "fail" when the statement kept none.
std::string JudgeStatement(CompileState *state, DWORD number, const std::string &expression) {
  StatementTokens *tokens = TokensCreate();
  for (char c : std::to_string(number)) TokenPush(&tokens->option1, (BYTE)c);
  for (char c : expression) TokenPush(&tokens->value, (BYTE)c);
  LONG kept = KwJudge(state, tokens);
  TokensFree(tokens);
  const JudgeRule *judge = JudgeFindByNumber(state, number);
  if (!kept) return "fail";
  return judge ? CellsText(judge->code, judge->codeSize / 4) : "lost";
}

// The statement keeps a Judge exactly when its code passes the check over the cells written out
// (copies of named Judges included), and keeps that code: the table above, then expressions
// drawn at random over operands, a named Judge with values pending inside it, operators and
// groups.
TEST(Judge, StatementsKeepWhatTheCheckPasses) {
  CompileState *state = CompileStateCreate();
  for (size_t i = 0; i < sizeof kJudgeCases / sizeof kJudgeCases[0]; i++)
    EXPECT_EQ(JudgeStatement(state, 100 + (DWORD)i, kJudgeCases[i].expression),
              Compile(state, kJudgeCases[i].expression))
        << "row " << i;
  // Judge 3, named Nested, leaves four values pending at its most.
  const std::string nested = "(" PS " == (" CO " == (" PS " == 4)))";
  StatementTokens *tokens = TokensCreate();
  for (char c : std::string("3=Nested")) TokenPush(&tokens->option1, (BYTE)c);
  for (char c : nested) TokenPush(&tokens->value, (BYTE)c);
  ASSERT_EQ(KwJudge(state, tokens), 1);
  TokensFree(tokens);
  ASSERT_EQ(JudgeFindByNumber(state, 3)->peak, 4);
  const char *const kWords[] = {PS, CO, "7", "Nested", "==", "&&", "||", "!", "<=", "(", ")", "=!"};
  unsigned seed = 777;
  for (int round = 0; round < 3000; round++) {
    std::string expression;
    int words = 1 + round % 40;
    for (int k = 0; k < words; k++) {
      seed = seed * 1103515245u + 12345u;
      // Operands and groups more often than operators, so that deep and long codes form.
      unsigned pick = (seed >> 16) % 16;
      const char *word = pick < 12 ? kWords[pick] : pick < 14 ? "(" : pick < 15 ? "Nested" : PS;
      expression += std::string(word) + " ";
    }
    EXPECT_EQ(JudgeStatement(state, 1000 + (DWORD)round, expression), Compile(state, expression))
        << "round " << round << ": " << expression;
  }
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
      // The copy's own peak stands on the values pending before it: a Judge copying this one
      // is checked with it.
      EXPECT_EQ(judge->peak, rows[i].before + 100) << "row " << i;
    }
    CompileStateFree(state);
  }
}

}  // namespace

}  // namespace test_judge
