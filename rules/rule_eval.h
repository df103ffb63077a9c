// The condition evaluator: postfix ConditionCell code run on the context's 256-entry stack, the
// disabled, hidden and lock tests of ExclusiveRecords, and the hook items that conditions read
// but no storage holds.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Entries of the evaluation stack (signed 32-bit each).
constexpr DWORD RULE_STACK_ENTRIES = 256;
// Evaluations running inside one another (through computed items) before an inner one reads 0.
constexpr DWORD RULE_NESTING_MAX = 8;

// Item ranges that conditions do not read from storage.
constexpr WORD RULE_COMPUTED_FIRST = 723;
constexpr WORD RULE_COMPUTED_LAST = 914;
constexpr WORD RULE_HOOK_UCF_FIRST = 1260;
constexpr WORD RULE_HOOK_UCF_LAST = 1419;
constexpr WORD RULE_HOOK_CORE_FIRST = 1420;
constexpr WORD RULE_HOOK_CORE_LAST = 1451;

// The stack: allocates the 256 zero-filled entries and sets the depth to 0; 0 on success, -1
// when the memory is not available (the context then evaluates every condition as 0).
LONG RuleStackAlloc(DriverContext *context);
// Frees the stack; nothing when there is none.
void RuleStackFree(DriverContext *context);
// Pushes a value; FALSE (nothing stored) when there is no stack or it is full.
BOOL RuleStackPush(DriverContext *context, LONG value);
// Pops a value; 0 when there is no stack or it is empty.
LONG RuleStackPop(DriverContext *context);

// Runs Judge code that lies inside the context's compiled model (as the model's rules reference
// it) and returns its result; 0 for absent code, code outside the model, a context without a
// stack, and malformed code.
LONG RuleEvaluate(const ConditionCell *code, DriverContext *context);
// Runs at most `cellCount` cells of code. Malformed code (a pop below the values this evaluation
// pushed, a full stack, no end cell within the cells) gives 0. Values left behind are dropped:
// the stack ends at the depth where the evaluation found it.
LONG RuleEvaluateCells(const ConditionCell *code, DWORD cellCount, DriverContext *context);
// The Judge code of a tagged link of the context's model, evaluated; 0 for none.
LONG RuleEvaluateLink(ULONGLONG tagged, DriverContext *context);

// The value of a computed item (723-914) as conditions read it; 0 for an id without a rule.
LONG CalcItemValue(DriverContext *context, WORD id);
// The computed item a Judge names by `name` (exact comparison); 0 when none.
WORD CalcItemFindByName(LPCSTR name);
// Hook items 1260-1419 and 1420-1451.
LONG CalcJudgeHookUcf(DriverContext *context, WORD id);
LONG CalcJudgeHookCore(DriverContext *context, WORD id);

// The record of a node (null for none).
const ExclusiveRecord *RuleGetRecord(const DriverContext *context, const UiNode *node);

// Tests of an ExclusiveRecord: value 0 tests the record's own condition, any other value the
// condition of the first per-option entry with that value id (none: 0). 0 for a null record.
BOOL RuleTestDisabled(const ExclusiveRecord *record, WORD value, DriverContext *context);
BOOL RuleTestHidden(const ExclusiveRecord *record, WORD value, DriverContext *context);
BOOL RuleTestLocked(const ExclusiveRecord *record, WORD value, DriverContext *context);
// The same tests on a node's record; 0 for a null node.
BOOL RuleIsDisabled(const UiNode *node, WORD value, DriverContext *context);
BOOL RuleIsHidden(const UiNode *node, WORD value, DriverContext *context);
BOOL RuleIsLocked(const UiNode *node, WORD value, DriverContext *context);

// Whether the model excludes the UI symbol (a page's or a control's): the first condition of
// its node's record holds. FALSE for symbol 0, a symbol without a node, a node without a record.
BOOL RuleIsExcludedBySymbol(DriverContext *context, WORD symbol);

// The custom-media rule of the disabled test, which joins it only with feature level 5, build
// option 12 and model flag 1 (never in this build): the slot whose media value id is `value`
// (first in table order), or null.
struct CustomMediaSlot;
const CustomMediaSlot *RuleFindCustomMediaSlot(WORD value);
// The disabled condition (a tagged link) of the record's per-option entry for the option that a
// slot's quota item selects: the control of the record's item symbol, its node's value whose
// stored value equals the quota item's value, when the node offers that value. 0 when none.
ULONGLONG RuleGetCustomMediaCondition(DriverContext *context, const ExclusiveRecord *record, WORD quotItem);
// Whether the custom-media rule joins the disabled test.
BOOL RuleCustomMediaEnabled(const DriverContext *context);

// The effective node of the item in row `row` of the context's item table, or null.
const UiNode *ModelGetNodeByRow(DriverContext *context, const ItemRow *row);
