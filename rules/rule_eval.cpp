// The condition evaluator and the disabled, hidden and lock tests.
//
// Condition code reaches the evaluator from the compiled model, which may come from a cache
// file: the evaluator therefore never trusts the code's shape. It reads no cell beyond the
// code's known extent, pushes nothing beyond the stack's end, pops nothing that this evaluation
// did not push, and answers 0 for code that breaks any of these. Evaluations may nest (a
// computed item whose rule tests another condition); each one works above the values of the one
// it runs inside, and a nesting limit keeps a cycle of computed items from exhausting the
// call stack.
#include "rules/rule_eval.h"

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/switches.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "rules/item_validate.h"
#include "storage/color_profiles.h"
#include "storage/print_type_notify.h"

namespace {

// Items the core hook reads.
constexpr WORD ITEM_FRONT_FUNC = 348;
constexpr WORD ITEM_API_USE_FLAG = 243;
constexpr WORD ITEM_JOB_BINDER = 704;
constexpr WORD ITEM_PREVIEW_PRINT = 601;
constexpr WORD ITEM_QW_INSTALLED = 705;
// Items and switches of the custom-media rule.
constexpr WORD ITEM_CUSTOM_MEDIA_DATA_NUM = 1495;
constexpr WORD ITEM_LOCK_BIT_MEDIA = 10420;
constexpr DWORD BUILD_OPTION_CUSTOM_MEDIA = 12;
constexpr DWORD MODEL_FLAG_CUSTOM_MEDIA = 1;
constexpr DWORD LEVEL_ADMIN_LOCKS = 2;
constexpr DWORD LEVEL_CUSTOM_MEDIA = 5;

LONG *StackCells(const DriverContext *context) {
  return context && context->workArea ? (LONG *)context->workArea->ruleStack : nullptr;
}

// One evaluation's view of the stack: it may pop only down to `base`.
struct Frame {
  LONG *cells;
  WORD *depth;
  WORD base;
  BOOL Push(LONG value) {
    if (*depth >= RULE_STACK_ENTRIES) return FALSE;
    cells[(*depth)++] = value;
    return TRUE;
  }
  BOOL Pop(LONG *value) {
    if (*depth <= base) return FALSE;
    *value = cells[--(*depth)];
    return TRUE;
  }
};

BOOL IsTextKind(DWORD kind) {
  return kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXT8_TABLE ||
         kind == ITEM_KIND_TEXTW_TABLE;
}

// The number of characters of a text item's text; 0 when no buffer can be had. The buffer has
// room for the whole field and its terminator.
LONG TextLength(DriverContext *context, const ItemRow *row) {
  DWORD size = ItemTypeGetSize(row->type);
  LPWSTR buffer = (LPWSTR)MemAllocZeroed(((SIZE_T)size + 1) * sizeof(WCHAR));
  if (!buffer) return 0;
  ItemGetText(context, row, buffer);
  LONG length = 0;
  while ((DWORD)length < size && buffer[length]) length++;
  MemFree(buffer);
  return length;
}

// The value an item cell pushes. FALSE for an id the item table lacks.
BOOL ItemCellValue(DriverContext *context, WORD id, LONG *value) {
  ItemRow *row = ItemFindById(context, id);
  if (!row) return FALSE;
  if (id >= RULE_COMPUTED_FIRST && id <= RULE_COMPUTED_LAST)
    *value = CalcItemValue(context, id);
  else if (id >= RULE_HOOK_UCF_FIRST && id <= RULE_HOOK_UCF_LAST)
    *value = CalcJudgeHookUcf(context, id);
  else if (id >= RULE_HOOK_CORE_FIRST && id <= RULE_HOOK_CORE_LAST)
    *value = CalcJudgeHookCore(context, id);
  else if (IsTextKind(ItemTypeGetKind(row->type)))
    *value = TextLength(context, row);
  else
    *value = (LONG)(DWORD)ItemGetUiValue(context, row);
  return TRUE;
}

// Applies operator `op` (1-9); FALSE when the operands are missing.
BOOL ApplyOperator(Frame *frame, WORD op) {
  LONG right = 0, left = 0;
  if (op == COND_NOT) {
    if (!frame->Pop(&right)) return FALSE;
    return frame->Push(right == 0);
  }
  if (!frame->Pop(&right) || !frame->Pop(&left)) return FALSE;
  DWORD l = (DWORD)left, r = (DWORD)right;
  LONG result = 0;
  switch (op) {
    case COND_EQ: result = l == r; break;
    case COND_NE: result = l != r; break;
    case COND_AND: result = l && r; break;
    case COND_OR: result = l || r; break;
    case COND_GT: result = l > r; break;
    case COND_LT: result = l < r; break;
    case COND_GE: result = l >= r; break;
    case COND_LE: result = l <= r; break;
    default: return FALSE;
  }
  return frame->Push(result);
}

// Runs the cells; FALSE for malformed code or an unknown item (the result is then 0).
BOOL Run(const ConditionCell *code, DWORD cellCount, DriverContext *context, Frame *frame,
         LONG *result) {
  BOOL haveLast = FALSE;
  WORD lastId = 0;
  LONG lastValue = 0;
  for (DWORD i = 0; i < cellCount; i++) {
    SHORT op = code[i].op;
    WORD arg = code[i].arg;
    if (op == COND_OP_ITEM) {
      if (!haveLast || arg != lastId) {
        if (!ItemCellValue(context, arg, &lastValue)) return FALSE;
        lastId = arg;
        haveLast = TRUE;
      }
      if (!frame->Push(lastValue)) return FALSE;
    } else if (op == COND_OP_CONSTANT) {
      if (!frame->Push((LONG)(DWORD)arg)) return FALSE;
    } else if (op == COND_OP_OPERATOR) {
      if (arg == COND_END) return frame->Pop(result);
      if (arg >= COND_EQ && arg <= COND_LE && !ApplyOperator(frame, arg)) return FALSE;
    }
  }
  return FALSE;  // no end cell within the code
}

}  // namespace

LONG RuleStackAlloc(DriverContext *context) {
  if (!context || !context->workArea) return -1;
  WorkArea *work = context->workArea;
  work->ruleStackDepth = 0;
  work->ruleNesting = 0;
  if (!work->ruleStack) work->ruleStack = (BYTE *)MemAllocZeroed(RULE_STACK_ENTRIES * sizeof(LONG));
  return work->ruleStack ? 0 : -1;
}

void RuleStackFree(DriverContext *context) {
  if (!context || !context->workArea) return;
  MemFree(context->workArea->ruleStack);
  context->workArea->ruleStack = nullptr;
  context->workArea->ruleStackDepth = 0;
}

BOOL RuleStackPush(DriverContext *context, LONG value) {
  LONG *cells = StackCells(context);
  if (!cells) return FALSE;
  Frame frame = {cells, &context->workArea->ruleStackDepth, 0};
  return frame.Push(value);
}

LONG RuleStackPop(DriverContext *context) {
  LONG *cells = StackCells(context);
  LONG value = 0;
  if (cells) {
    Frame frame = {cells, &context->workArea->ruleStackDepth, 0};
    frame.Pop(&value);
  }
  return value;
}

LONG RuleEvaluateCells(const ConditionCell *code, DWORD cellCount, DriverContext *context) {
  LONG *cells = StackCells(context);
  if (!code || !cells) return 0;
  WorkArea *work = context->workArea;
  if (work->ruleNesting >= RULE_NESTING_MAX) return 0;
  WORD start = work->ruleStackDepth;
  if (start > RULE_STACK_ENTRIES) return 0;
  work->ruleNesting++;
  Frame frame = {cells, &work->ruleStackDepth, start};
  LONG result = 0;
  if (!Run(code, cellCount, context, &frame, &result)) result = 0;
  work->ruleStackDepth = start;
  work->ruleNesting--;
  return result;
}

LONG RuleEvaluate(const ConditionCell *code, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!code || !model) return 0;
  // The code's extent: from its first cell to the end of the model's image.
  const BYTE *begin = (const BYTE *)model;
  const BYTE *at = (const BYTE *)code;
  DWORD size = model->header.imageSize;
  if (at < begin + MODEL_HEADER_SIZE || at >= begin + size) return 0;
  return RuleEvaluateCells(code, (DWORD)(begin + size - at) / sizeof(ConditionCell), context);
}

LONG RuleEvaluateLink(ULONGLONG tagged, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!tagged || !model) return 0;
  return RuleEvaluate(ModelJudgeAt(model, tagged), context);
}

LONG CalcJudgeHookUcf(DriverContext *context, WORD id) {
  // Group 2 (1292-1307) describes the colour-profile list; group 9 (1404-1419) the print method.
  if (id >= 1292 && id <= 1307) return ColorProfileEvalComputed(context, id);
  if (id >= 1404 && id <= 1419) return PrintTypeEvalComputed(context, id);
  return 0;
}

LONG CalcJudgeHookCore(DriverContext *context, WORD id) {
  if (id != RULE_HOOK_CORE_FIRST) return 0;
  DWORD front = (DWORD)ItemGetValueById(context, ITEM_FRONT_FUNC, nullptr) & 0xffff;
  return (front & 0x100) && ItemGetValueById(context, ITEM_API_USE_FLAG, nullptr) == 0 &&
         !(ItemGetValueById(context, ITEM_JOB_BINDER, nullptr) & 1) &&
         ItemGetValueById(context, ITEM_PREVIEW_PRINT, nullptr) != 0 &&
         ItemGetValueById(context, ITEM_QW_INSTALLED, nullptr) != 0;
}

const ExclusiveRecord *RuleGetRecord(const DriverContext *context, const UiNode *node) {
  const CompiledModel *model = ModelOfContext(context);
  return node && model ? ModelExclusiveAt(model, node->exclusive) : nullptr;
}

namespace {

enum RuleCondition { COND_DISABLED, COND_HIDDEN, COND_LOCK };

ULONGLONG RecordCondition(const ExclusiveRecord *record, RuleCondition which) {
  return which == COND_DISABLED ? record->disabled : which == COND_HIDDEN ? record->hidden : record->lock;
}

ULONGLONG OptionCondition(const ExclusiveOption *option, RuleCondition which) {
  return which == COND_DISABLED ? option->disabled : which == COND_HIDDEN ? option->hidden : option->lock;
}

BOOL TestRecord(const ExclusiveRecord *record, WORD value, DriverContext *context, RuleCondition which) {
  const CompiledModel *model = ModelOfContext(context);
  if (!record || !model) return FALSE;
  if (!value) return RuleEvaluateLink(RecordCondition(record, which), context) != 0;
  const ExclusiveOption *option = ModelFindExclusiveOption(model, record, value);
  BOOL result = option && RuleEvaluateLink(OptionCondition(option, which), context) != 0;
  if (result || which != COND_DISABLED || !RuleCustomMediaEnabled(context)) return result;
  // A custom media option: disabled beyond the number of media defined, else by the condition
  // of the option its quota selects. An option with its own entry keeps its answer while the
  // administrator locks the media.
  const CustomMediaSlot *slot = RuleFindCustomMediaSlot(value);
  if (!slot) return FALSE;
  if (option && BuildLevelIsSupported(context, LEVEL_ADMIN_LOCKS) &&
      ItemGetValueById(context, ITEM_LOCK_BIT_MEDIA, nullptr))
    return FALSE;
  if (ItemGetValueById(context, ITEM_CUSTOM_MEDIA_DATA_NUM, nullptr) < slot->slot) return TRUE;
  ULONGLONG condition = RuleGetCustomMediaCondition(context, record, slot->quotItem);
  return condition && RuleEvaluateLink(condition, context) != 0;
}

}  // namespace

BOOL RuleCustomMediaEnabled(const DriverContext *context) {
  return BuildLevelIsSupported(context, LEVEL_CUSTOM_MEDIA) && BuildFlagIsSet(BUILD_OPTION_CUSTOM_MEDIA) &&
         DriverModelFlagIsSet(context, MODEL_FLAG_CUSTOM_MEDIA);
}

const CustomMediaSlot *RuleFindCustomMediaSlot(WORD value) {
  if (!value) return nullptr;
  for (const CustomMediaSlot *slot = CustomMediaGetSlotTable(); slot && slot->valueId; slot++)
    if (slot->valueId == value) return slot;
  return nullptr;
}

ULONGLONG RuleGetCustomMediaCondition(DriverContext *context, const ExclusiveRecord *record, WORD quotItem) {
  const CompiledModel *model = ModelOfContext(context);
  if (!record || !model) return 0;
  const ControlRecord *control = CtlFindBySymbol(context, nullptr, (SHORT)record->symbol);
  const UiNode *node = control ? control->node : nullptr;
  if (!node || !node->payload) return 0;
  DWORD quota = (DWORD)ItemGetValueById(context, quotItem, nullptr);
  const ValueSymbolTable *tables[] = {context->valueSymbolsA, context->valueSymbolsB};
  for (const ValueSymbolTable *table : tables) {
    for (ULONGLONG i = 0; table && i < table->count; i++) {
      const ValueSymbol &row = table->rows[i];
      if (row.itemId != node->itemId || row.symbol != (WORD)node->symbol || row.value != quota) continue;
      if (!ModelOptionListContains(context, node, row.valueId)) return 0;
      const ExclusiveOption *option = ModelFindExclusiveOption(model, record, row.valueId);
      return option ? option->disabled : 0;
    }
  }
  return 0;
}

BOOL RuleTestDisabled(const ExclusiveRecord *record, WORD value, DriverContext *context) {
  return TestRecord(record, value, context, COND_DISABLED);
}

BOOL RuleTestHidden(const ExclusiveRecord *record, WORD value, DriverContext *context) {
  return TestRecord(record, value, context, COND_HIDDEN);
}

BOOL RuleTestLocked(const ExclusiveRecord *record, WORD value, DriverContext *context) {
  return TestRecord(record, value, context, COND_LOCK);
}

BOOL RuleIsDisabled(const UiNode *node, WORD value, DriverContext *context) {
  return node ? RuleTestDisabled(RuleGetRecord(context, node), value, context) : FALSE;
}

BOOL RuleIsHidden(const UiNode *node, WORD value, DriverContext *context) {
  return node ? RuleTestHidden(RuleGetRecord(context, node), value, context) : FALSE;
}

BOOL RuleIsLocked(const UiNode *node, WORD value, DriverContext *context) {
  return node ? RuleTestLocked(RuleGetRecord(context, node), value, context) : FALSE;
}

BOOL RuleIsExcludedBySymbol(DriverContext *context, WORD symbol) {
  if (!context || !symbol) return FALSE;
  return RuleIsDisabled(ModelGetNodeBySymbol(context, (SHORT)symbol), 0, context);
}

const UiNode *ModelGetNodeByRow(DriverContext *context, const ItemRow *row) {
  return row ? ModelGetEffectiveNode(row->id, context) : nullptr;
}
