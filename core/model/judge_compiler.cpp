// The Judge expression compiler. Operators apply strictly from left to right: each takes the
// value built so far and the next operand. Parenthesised groups are compiled in place with a
// stack of pending operators, which gives the code a nested compilation would give without
// recursing once per group.
#include "core/model/judge_compiler.h"

#include <string.h>

#include "core/model/expr_scan.h"
#include "core/model/model_names.h"
#include "core/system/memory.h"
#include "rules/rule_eval.h"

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

constexpr bool OperatorTextsAreShort() {
  for (const OperatorRow &row : kOperatorTable)
    if (!row.text[0] || (row.text[1] && row.text[2])) return false;
  return true;
}
static_assert(OperatorTextsAreShort(), "every operator is one or two bytes");

// One step of the code under construction: a cell, or a copy of a named Judge's cells without
// its end cell. Copies are expanded only once the Judge has passed its checks, so a Judge that
// fails costs no more than its own text, however large the Judges it names.
typedef struct JudgeStep {
  ConditionCell cell;
  const JudgeRule *copy;  // null: the cell
} JudgeStep;

// A name operand resolved before, remembered under its hash: only names whose meaning cannot
// change for the rest of the compilation are kept (an item, a value name, or a registered Judge
// name that gave a Judge: the catalogue is fixed, the first registration of a name and the
// first Judge of a number stay), so that an operand named again costs one comparison.
typedef struct OperandMemo {
  ULONGLONG hash;
  LPCSTR name;  // the catalogue's or the registered copy; null: empty
  SHORT op;     // COND_OP_ITEM or COND_OP_CONSTANT, with `arg`; unused for a Judge
  WORD arg;
  const JudgeRule *judge;  // a Judge's cells are copied
} OperandMemo;

constexpr DWORD OPERAND_MEMO_SLOTS = 256;

}  // namespace

// Buffers of the Judge compiler, kept by the compile state and reused by every Judge; each
// grows by doubling.
struct JudgeScratch {
  JudgeStep *steps;
  DWORD stepCapacity;
  WORD *pending;  // the pending operator of each open group level
  DWORD pendingCapacity;
  ExprToken token;
  OperandMemo memo[OPERAND_MEMO_SLOTS];
};

namespace {

// The code of one Judge while it is compiled, with JudgeCheck kept over its steps as they are
// added. A copied Judge is taken whole: its code passed the check on its own, so it adds one
// value and, at its most, its own peak to the values pending before it.
typedef struct JudgeBuild {
  JudgeScratch *scratch;
  DWORD steps;
  DWORD cells;    // cells the steps stand for
  LONG values;    // values pending behind the steps
  LONG peak;      // the most values pending
  BOOL broken;    // a step so far fails the check
  BOOL passed;    // the end cell was reached with one value pending and no step failed
} JudgeBuild;

// Grows a buffer of `size`-byte elements to hold at least `needed`, doubling; FALSE when memory
// is short.
BOOL ScratchGrow(void **buffer, DWORD *capacity, DWORD needed, SIZE_T size) {
  if (needed <= *capacity) return TRUE;
  DWORD grown = *capacity ? *capacity : 64;
  while (grown < needed) {
    if (grown > 0x40000000u) return FALSE;
    grown *= 2;
  }
  void *block = MemAllocZeroed((SIZE_T)grown * size);
  if (!block) return FALSE;
  if (*buffer) memcpy(block, *buffer, (SIZE_T)*capacity * size);
  MemFree(*buffer);
  *buffer = block;
  *capacity = grown;
  return TRUE;
}

// Makes room for `more` steps, so that the next that many JudgeAdd need not grow the buffer.
BOOL JudgeRoom(JudgeBuild *build, DWORD more) {
  JudgeScratch *scratch = build->scratch;
  return build->steps + more <= scratch->stepCapacity ||
         ScratchGrow((void **)&scratch->steps, &scratch->stepCapacity, build->steps + more,
                     sizeof(JudgeStep));
}

// Appends a cell (`copy` null) or a copy of a Judge's cells into the room JudgeRoom made; FALSE
// past the bound of one Judge.
inline BOOL JudgeAdd(JudgeBuild *build, SHORT op, WORD arg, const JudgeRule *copy) {
  DWORD more = copy ? copy->codeSize / sizeof(ConditionCell) - 1 : 1;
  if (more > JUDGE_CELLS_MAX || build->cells + more > JUDGE_CELLS_MAX) return FALSE;
  if (!more) return TRUE;
  JudgeStep *step = &build->scratch->steps[build->steps++];
  step->cell.op = op;
  step->cell.arg = arg;
  step->copy = copy;
  build->cells += more;
  LONG values = build->values;
  if (copy) {
    if (values + copy->peak > JUDGE_PENDING_MAX) build->broken = TRUE;
    if (values + copy->peak > build->peak) build->peak = values + copy->peak;
    values++;
  } else if (op == COND_OP_ITEM || op == COND_OP_CONSTANT) {
    if (++values > JUDGE_PENDING_MAX) build->broken = TRUE;
    if (values > build->peak) build->peak = values;
  } else if (op == COND_OP_OPERATOR && arg == COND_END) {
    build->passed = !build->broken && values == 1;
  } else if (op == COND_OP_OPERATOR) {
    LONG needs = arg == COND_NOT ? 1 : 2;
    if (values < needs) build->broken = TRUE;
    else values -= needs - 1;
  } else {
    build->broken = TRUE;
  }
  build->values = values;
  return TRUE;
}

inline BOOL JudgeEmit(JudgeBuild *build, SHORT op, WORD arg) {
  return JudgeAdd(build, op, arg, nullptr);
}

// Emits the pending operator, if any, and clears it.
BOOL JudgeEmitPending(JudgeBuild *build, WORD *pending) {
  if (!*pending) return TRUE;
  WORD code = *pending;
  *pending = 0;
  return JudgeEmit(build, COND_OP_OPERATOR, code);
}

// Marks kept in the byte behind a registered Judge name's terminator (RuleNameRegister leaves it
// 0): whether a computed item has the name, learnt on the name's first use.
enum JudgeNameMark : BYTE {
  JUDGE_NAME_UNKNOWN = 0,
  JUDGE_NAME_PLAIN = 1,
  JUDGE_NAME_COMPUTED = 2,
};

// The cells of a name: an item, a value name, a computed item or a registered Judge, found in
// this order. The name is hashed once for the catalogue and the registered names; a registered
// name remembers whether a computed item has it, so that the computed items are searched once
// per name and not once per use.
BOOL JudgeEmitName(const CompileState *state, JudgeBuild *build, const ExprToken *token) {
  if (token->tooLong) return FALSE;
  NameKey key = NameKeyOf(token->text, token->length);
  OperandMemo *memo = &build->scratch->memo[key.hash % OPERAND_MEMO_SLOTS];
  if (memo->name && memo->hash == key.hash && strcmp(memo->name, token->text) == 0)
    return memo->judge ? JudgeAdd(build, 0, 0, memo->judge) : JudgeEmit(build, memo->op, memo->arg);
  CompNameRows rows = CompNameFindKey(&key);
  if (rows.item) {
    *memo = OperandMemo{key.hash, rows.item->name, COND_OP_ITEM, rows.item->itemId, nullptr};
    return JudgeEmit(build, COND_OP_ITEM, rows.item->itemId);
  }
  if (rows.value) {
    *memo = OperandMemo{key.hash, rows.value->name, COND_OP_CONSTANT, rows.value->valueId, nullptr};
    return JudgeEmit(build, COND_OP_CONSTANT, rows.value->valueId);
  }
  // Computed items without a symbol are named by the rule engine; no value name is one of them.
  const NameIndexSlot *slot = NameIndexFindKey(&state->nameIndex[RULE_JUDGE], &key);
  WORD computed = 0;
  if (!slot) {
    computed = CalcItemFindByName(token->text);
  } else {
    // The registered copy is the compilation's own (carved with a byte behind it).
    BYTE *mark = (BYTE *)slot->name + key.length + 1;
    if (*mark != JUDGE_NAME_PLAIN) computed = CalcItemFindByName(token->text);
    *mark = computed ? JUDGE_NAME_COMPUTED : JUDGE_NAME_PLAIN;
  }
  if (computed) return JudgeEmit(build, COND_OP_ITEM, computed);
  const JudgeRule *judge = slot ? JudgeFindByNumber(state, (DWORD)slot->number) : nullptr;
  if (!judge) return FALSE;
  *memo = OperandMemo{key.hash, slot->name, 0, 0, judge};
  return JudgeAdd(build, 0, 0, judge);
}

// Compiles the expression from the value's cursor into the steps of `build`.
BOOL JudgeBuildSteps(CompileState *state, Token *value, JudgeBuild *build) {
  if (!state->judgeScratch) {
    state->judgeScratch = (JudgeScratch *)MemAllocZeroed(sizeof(JudgeScratch));
    if (!state->judgeScratch) return FALSE;
  }
  JudgeScratch *scratch = state->judgeScratch;
  *build = JudgeBuild{scratch, 0, 0, 0, 0, FALSE, FALSE};
  ExprToken *token = &scratch->token;
  DWORD depth = 0;
  if (!scratch->pendingCapacity &&
      !ScratchGrow((void **)&scratch->pending, &scratch->pendingCapacity, 1, sizeof(WORD)))
    return FALSE;
  scratch->pending[0] = 0;
  for (;;) {
    // A token adds at most two steps: an operand and the pending operator, or the pending
    // operators of a group and of the level around it.
    if (!JudgeRoom(build, 2)) return FALSE;
    WORD *pending = scratch->pending;
    LONG kind = expr_scan::ScanToken(value, token);
    if (kind == EXPR_NAME) {
      if (!JudgeEmitName(state, build, token) || !JudgeEmitPending(build, &pending[depth]))
        return FALSE;
    } else if (kind == EXPR_NUMBER) {
      if (!JudgeEmit(build, COND_OP_CONSTANT, (WORD)token->number) ||
          !JudgeEmitPending(build, &pending[depth]))
        return FALSE;
    } else if (kind == EXPR_OPERATOR) {
      if (!JudgeEmitPending(build, &pending[depth])) return FALSE;
      pending[depth] = ExprOperatorCode(token->text);
    } else if (kind == EXPR_BRACKET && token->text[0] == '(') {
      if (depth + 2 > scratch->pendingCapacity &&
          !ScratchGrow((void **)&scratch->pending, &scratch->pendingCapacity, depth + 2,
                       sizeof(WORD)))
        return FALSE;
      scratch->pending[++depth] = 0;
    } else if (kind == EXPR_BRACKET && token->text[0] == ')') {
      // A group end at the top level leaves code the check rejects.
      if (!JudgeEmitPending(build, &pending[depth]) || depth == 0) return FALSE;
      depth--;
      if (!JudgeEmitPending(build, &pending[depth])) return FALSE;
    } else {
      // The end of the expression; a group still open makes it fail, an operator still
      // pending is dropped.
      return depth == 0 && JudgeEmit(build, COND_OP_OPERATOR, COND_END);
    }
  }
}

// The steps expanded into new code of exactly their cells, carved from `arena` or, without one, a
// block of its own (MemFree); null when memory is short.
ConditionCell *JudgeExpand(const JudgeBuild *build, Arena *arena) {
  SIZE_T bytes = (SIZE_T)build->cells * sizeof(ConditionCell);
  ConditionCell *code = (ConditionCell *)(arena ? ArenaAlloc(arena, bytes) : MemAllocZeroed(bytes));
  if (!code) return nullptr;
  DWORD at = 0;
  for (DWORD i = 0; i < build->steps; i++) {
    const JudgeStep &step = build->scratch->steps[i];
    if (step.copy) {
      DWORD cells = step.copy->codeSize / sizeof(ConditionCell) - 1;
      memcpy(code + at, step.copy->code, (SIZE_T)cells * sizeof(ConditionCell));
      at += cells;
    } else {
      code[at++] = step.cell;
    }
  }
  return code;
}

}  // namespace

WORD ExprOperatorCode(LPCSTR text) {
  // Every operator is one or two bytes: compared byte by byte, the third only behind a second.
  for (const OperatorRow &row : kOperatorTable)
    if (row.text[0] == text[0] && row.text[1] == text[1] && (!text[1] || !text[2])) return row.code;
  return 0;
}

LONG ExprNextToken(Token *value, ExprToken *token) { return expr_scan::ScanToken(value, token); }

ConditionCell *JudgeCompile(CompileState *state, Token *value, DWORD *cellCount) {
  *cellCount = 0;
  JudgeBuild build = {};
  if (!JudgeBuildSteps(state, value, &build)) return nullptr;
  ConditionCell *code = JudgeExpand(&build, nullptr);
  if (code) *cellCount = build.cells;
  return code;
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
  return number ? (const JudgeRule *)KeyIndexFind(&state->judgeIndex, number) : nullptr;
}

const JudgeRule *JudgeFindByName(const CompileState *state, LPCSTR name) {
  return JudgeFindByNumber(state, (DWORD)RuleNameLookup(state, name, RULE_JUDGE));
}

LONG KwJudge(CompileState *state, StatementTokens *tokens) {
  LPCSTR option = (LPCSTR)tokens->option1.text;
  LONG number = NumParseLoose(option);
  if (!number) return 0;
  // The number's place in the Judge index is fetched while the expression is compiled.
  KeyIndexPrefetch(&state->judgeIndex, (DWORD)number);
  LPCSTR equals = strchr(option, '=');
  if (equals && equals[1]) RuleNameRegister(state, equals + 1, number, RULE_JUDGE);

  tokens->value.cursor = 0;
  JudgeBuild build = {};
  if (!JudgeBuildSteps(state, &tokens->value, &build) || !build.passed ||
      state->judgeCells + build.cells > JUDGE_TOTAL_CELLS_MAX ||
      !KeyIndexReserve(&state->judgeIndex, 1))
    return 0;
  JudgeRule *judge = (JudgeRule *)CompAllocIn(state, AREA_RULES, sizeof(JudgeRule));
  ConditionCell *code = judge ? JudgeExpand(&build, &state->arenas[AREA_RULES]) : nullptr;
  if (!code) return 0;
  judge->number = (DWORD)number;
  judge->codeSize = build.cells * sizeof(ConditionCell);
  judge->code = code;
  judge->peak = build.peak;
  state->judgeCells += build.cells;
  // The first Judge of a number stays in the index (room was made above, so this cannot fail).
  KeyIndexAddFirst(&state->judgeIndex, judge->number, judge);
  if (state->lastJudge) state->lastJudge->next = judge;
  else state->judges = judge;
  state->lastJudge = judge;
  state->judgeCount++;
  return 1;
}

void JudgeScratchFree(JudgeScratch *scratch) {
  if (!scratch) return;
  MemFree(scratch->steps);
  MemFree(scratch->pending);
  MemFree(scratch);
}
