// The Judge expression compiler: infix conditions over item values, value names, numbers and
// other Judges, compiled to postfix ConditionCell code and checked before they are kept.
#pragma once
#include <windows.h>

#include "core/model/model_state.h"

// Kinds of ExprNextToken.
enum ExprTokenKind : LONG {
  EXPR_OTHER = 0,     // any other byte, or the end of the value
  EXPR_NAME = 1,
  EXPR_NUMBER = 2,
  EXPR_OPERATOR = 3,
  EXPR_BRACKET = 4,   // ( ) { }
};

// Texts longer than this are marked too long; no table holds such a name.
constexpr DWORD EXPR_TOKEN_TEXT_MAX = 255;
// Bounds of the code of one Judge and of all Judges of a compilation, in cells: copies of named
// Judges could otherwise make code grow without end.
constexpr DWORD JUDGE_CELLS_MAX = 65536;
constexpr DWORD JUDGE_TOTAL_CELLS_MAX = 4 * 1024 * 1024;
// The most values that may be pending in a Judge that passes the check.
constexpr LONG JUDGE_PENDING_MAX = 127;

typedef struct ExprToken {
  LONG kind;
  DWORD length;      // bytes of the token in the value
  BOOL tooLong;      // the text holds only the first EXPR_TOKEN_TEXT_MAX bytes
  DWORD number;      // kind EXPR_NUMBER: the decimal value (wrapping)
  CHAR text[EXPR_TOKEN_TEXT_MAX + 1];
} ExprToken;

// The next token of the value from its cursor; the cursor moves behind it.
LONG ExprNextToken(Token *value, ExprToken *token);
// The operator code of an operator text; 0 when the text is no operator.
WORD ExprOperatorCode(LPCSTR text);

// Compiles the expression from the value's cursor. Returns new code (MemFree) ending in the end
// cell, with its number of cells in `cellCount`; null when the expression cannot be compiled.
ConditionCell *JudgeCompile(CompileState *state, Token *value, DWORD *cellCount);
// 1 when the code is well formed (one value left at the end cell, no more than 127 pending).
// The Judge statement keeps the same rule as it builds its steps (JudgeAdd); this walk over
// finished cells stays apart from it, so that the tests compare the two.
LONG JudgeCheck(const ConditionCell *code, DWORD cellCount);
// Bytes up to and including the end cell; 0 when there is none within `cellCount` cells.
DWORD JudgeCodeSize(const ConditionCell *code, DWORD cellCount);
// The first Judge whose number is registered under `name`, or null.
const JudgeRule *JudgeFindByName(const CompileState *state, LPCSTR name);
// The first Judge with `number`, or null.
const JudgeRule *JudgeFindByNumber(const CompileState *state, DWORD number);
void JudgeScratchFree(struct JudgeScratch *scratch);
