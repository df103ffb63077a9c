// The Judge expression compiler. Operators apply strictly from left to right: each takes the
// value built so far and the next operand. Parenthesised groups are compiled in place with a
// stack of pending operators, which gives the code a nested compilation would give without
// recursing once per group.
#include "core/model/judge_compiler.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/system/memory.h"

namespace {

typedef struct OperatorRow {
  LPCSTR text;
  WORD code;
} OperatorRow;

constexpr OperatorRow kOperatorTable[] = {
    {"==", COND_EQ},
    {"!=", COND_NE},
    {"&&", COND_AND},
    {"||", COND_OR},
    {"!",  COND_NOT},
    {">=", COND_GE},
    {"<=", COND_LE},
    {">",  COND_GT},
    {"<",  COND_LT},
};

BOOL ExprIsOperatorByte(BYTE c) {
  return c == '=' || c == '!' || c == '&' || c == '|' || c == '>' || c == '<';
}

// The code under construction.
typedef struct JudgeBuffer {
  ConditionCell *cells;
  DWORD count;
  DWORD capacity;  // cells
  DWORD step;      // cells added by each growth
} JudgeBuffer;

BOOL JudgeBufferReserve(JudgeBuffer *buffer, DWORD more) {
  if (more > JUDGE_CELLS_MAX || buffer->count + more > JUDGE_CELLS_MAX) return FALSE;
  if (buffer->count + more <= buffer->capacity) return TRUE;
  DWORD capacity = buffer->capacity;
  while (capacity < buffer->count + more) capacity += buffer->step;
  ConditionCell *cells = (ConditionCell *)MemAllocZeroed((SIZE_T)capacity * sizeof(ConditionCell));
  if (!cells) return FALSE;
  if (buffer->count) memcpy(cells, buffer->cells, buffer->count * sizeof(ConditionCell));
  MemFree(buffer->cells);
  buffer->cells = cells;
  buffer->capacity = capacity;
  return TRUE;
}

BOOL JudgeEmit(JudgeBuffer *buffer, SHORT op, WORD arg) {
  if (!JudgeBufferReserve(buffer, 1)) return FALSE;
  buffer->cells[buffer->count].op = op;
  buffer->cells[buffer->count].arg = arg;
  buffer->count++;
  return TRUE;
}

// Emits the pending operator, if any, and clears it.
BOOL JudgeEmitPending(JudgeBuffer *buffer, WORD *pending) {
  if (!*pending) return TRUE;
  WORD code = *pending;
  *pending = 0;
  return JudgeEmit(buffer, COND_OP_OPERATOR, code);
}

// The cells of a name: an item, a value name or a registered Judge.
BOOL JudgeEmitName(const CompileState *state, JudgeBuffer *buffer, const ExprToken *token) {
  if (token->tooLong) return FALSE;
  const ItemSymbol *item = ItemSymbolFindByName(token->text);
  if (item) return JudgeEmit(buffer, COND_OP_ITEM, item->itemId);
  const ValueSymbol *value = ValueSymbolFindByName(token->text);
  if (value) return JudgeEmit(buffer, COND_OP_CONSTANT, value->valueId);
  const JudgeRule *judge = JudgeFindByName(state, token->text);
  if (!judge) return FALSE;
  DWORD cells = judge->codeSize / sizeof(ConditionCell) - 1;
  if (!JudgeBufferReserve(buffer, cells)) return FALSE;
  memcpy(buffer->cells + buffer->count, judge->code, cells * sizeof(ConditionCell));
  buffer->count += cells;
  return TRUE;
}

}  // namespace

WORD ExprOperatorCode(LPCSTR text) {
  for (const OperatorRow &row : kOperatorTable)
    if (strcmp(row.text, text) == 0) return row.code;
  return 0;
}

LONG ExprNextToken(Token *value, ExprToken *token) {
  token->kind = EXPR_OTHER;
  token->length = 0;
  token->tooLong = FALSE;
  token->number = 0;
  token->text[0] = 0;
  ValueSkipSpace(value);
  if (ValueAtEnd(value)) return EXPR_OTHER;

  const BYTE *text = value->text;
  DWORD start = value->cursor;
  DWORD end = start;
  BYTE c = text[start];
  if (ModelCharIs(c, MCC_KEYWORD)) {
    while (end < value->length && ModelCharIs(text[end], MCC_DIGIT)) end++;
    if (end > start && (end >= value->length || !ModelCharIs(text[end], MCC_KEYWORD))) {
      token->kind = EXPR_NUMBER;
      for (DWORD i = start; i < end; i++) token->number = token->number * 10 + (text[i] - '0');
    } else {
      while (end < value->length && ModelCharIs(text[end], MCC_KEYWORD)) end++;
      token->kind = EXPR_NAME;
    }
  } else if (c == '(' || c == ')' || c == '{' || c == '}') {
    end = start + 1;
    token->kind = EXPR_BRACKET;
  } else if (ExprIsOperatorByte(c)) {
    while (end < value->length && ExprIsOperatorByte(text[end])) end++;
    token->kind = EXPR_OPERATOR;
  } else {
    end = start + 1;
  }
  token->length = end - start;
  DWORD copy = token->length;
  if (copy > EXPR_TOKEN_TEXT_MAX) {
    copy = EXPR_TOKEN_TEXT_MAX;
    token->tooLong = TRUE;
  }
  memcpy(token->text, text + start, copy);
  token->text[copy] = 0;
  value->cursor = end;
  return token->kind;
}

ConditionCell *JudgeCompile(CompileState *state, Token *value, DWORD *cellCount) {
  *cellCount = 0;
  JudgeBuffer buffer = {};
  buffer.step = (value->capacity < 1024 ? 1024 : value->capacity) / sizeof(ConditionCell);
  // The pending operator of each open group level; a group takes at least one byte.
  DWORD levels = (value->length > value->cursor ? value->length - value->cursor : 0) + 1;
  WORD *pending = (WORD *)MemAllocZeroed((SIZE_T)levels * sizeof(WORD));
  if (!pending) return nullptr;
  DWORD depth = 0;
  ExprToken *token = (ExprToken *)MemAllocZeroed(sizeof(ExprToken));
  BOOL ok = token != nullptr && JudgeBufferReserve(&buffer, 1);
  while (ok) {
    LONG kind = ExprNextToken(value, token);
    if (kind == EXPR_NAME) {
      ok = JudgeEmitName(state, &buffer, token) && JudgeEmitPending(&buffer, &pending[depth]);
    } else if (kind == EXPR_NUMBER) {
      ok = JudgeEmit(&buffer, COND_OP_CONSTANT, (WORD)token->number) &&
           JudgeEmitPending(&buffer, &pending[depth]);
    } else if (kind == EXPR_OPERATOR) {
      ok = JudgeEmitPending(&buffer, &pending[depth]);
      pending[depth] = ExprOperatorCode(token->text);
    } else if (kind == EXPR_BRACKET && token->text[0] == '(') {
      depth++;
      pending[depth] = 0;
    } else if (kind == EXPR_BRACKET && token->text[0] == ')') {
      ok = JudgeEmitPending(&buffer, &pending[depth]);
      // A group end at the top level leaves code the check rejects.
      if (!ok || depth == 0) {
        ok = FALSE;
        break;
      }
      depth--;
      ok = JudgeEmitPending(&buffer, &pending[depth]);
    } else {
      // The end of the expression; a group still open makes it fail, an operator still
      // pending is dropped.
      ok = depth == 0 && JudgeEmit(&buffer, COND_OP_OPERATOR, COND_END);
      break;
    }
  }
  MemFree(token);
  MemFree(pending);
  if (!ok) {
    MemFree(buffer.cells);
    return nullptr;
  }
  *cellCount = buffer.count;
  return buffer.cells;
}

LONG JudgeCheck(const ConditionCell *code, DWORD cellCount) {
  if (!code) return 0;
  LONG values = 0;
  for (DWORD i = 0; i < cellCount; i++) {
    const ConditionCell &cell = code[i];
    if (cell.op == COND_OP_ITEM || cell.op == COND_OP_CONSTANT) {
      if (++values > JUDGE_PENDING_MAX) return 0;
    } else if (cell.op == COND_OP_OPERATOR) {
      if (cell.arg == COND_END) return values == 1;
      LONG needs = cell.arg == COND_NOT ? 1 : 2;
      if (values < needs) return 0;
      values -= needs - 1;
    } else {
      return 0;
    }
  }
  return 0;
}

DWORD JudgeCodeSize(const ConditionCell *code, DWORD cellCount) {
  for (DWORD i = 0; i < cellCount; i++)
    if (code[i].op == COND_OP_OPERATOR && code[i].arg == COND_END)
      return (i + 1) * sizeof(ConditionCell);
  return 0;
}

const JudgeRule *JudgeFindByNumber(const CompileState *state, DWORD number) {
  if (!number) return nullptr;
  for (const JudgeRule *judge = state->judges; judge; judge = judge->next)
    if (judge->number == number) return judge;
  return nullptr;
}

const JudgeRule *JudgeFindByName(const CompileState *state, LPCSTR name) {
  return JudgeFindByNumber(state, (DWORD)RuleNameLookup(state, name, RULE_JUDGE));
}

void JudgeListFree(JudgeRule *judge) {
  while (judge) {
    JudgeRule *next = judge->next;
    MemFree(judge->code);
    MemFree(judge);
    judge = next;
  }
}

LONG KwJudge(CompileState *state, StatementTokens *tokens) {
  LPCSTR option = (LPCSTR)tokens->option1.text;
  LONG number = NumParseLoose(option);
  if (!number) return 0;
  LPCSTR equals = strchr(option, '=');
  if (equals && equals[1]) RuleNameRegister(state, equals + 1, number, RULE_JUDGE);

  tokens->value.cursor = 0;
  DWORD cells = 0;
  ConditionCell *code = JudgeCompile(state, &tokens->value, &cells);
  if (!code) return 0;
  JudgeRule *judge = nullptr;
  if (JudgeCheck(code, cells) && state->judgeCells + cells <= JUDGE_TOTAL_CELLS_MAX)
    judge = (JudgeRule *)MemAllocZeroed(sizeof(JudgeRule));
  if (!judge) {
    MemFree(code);
    return 0;
  }
  judge->number = (DWORD)number;
  judge->codeSize = JudgeCodeSize(code, cells);
  judge->code = code;
  state->judgeCells += cells;
  if (state->lastJudge) state->lastJudge->next = judge;
  else state->judges = judge;
  state->lastJudge = judge;
  return 1;
}
