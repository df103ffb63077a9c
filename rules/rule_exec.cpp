// Transact, Action, Alert and AlertAction execution. Every list is walked through the checked
// accessors of the image and with a bound on its length, so a malformed cache file cannot lead
// a walk outside the model or round a cycle.
#include "rules/rule_exec.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_cache.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"

namespace {

// Rules can start from a node, a symbol, a tagged link or the whole item table, and these routes
// meet in RuleRunTransact, which tests each entry's condition and hands the entries that hold to
// RunActions. Actions change item values while the list is still being walked, so entry order
// matters. A page target ends the walk and its id is returned up the call chain. Alerts are
// searched separately, and the user's answer leads back into a Transact list. This pointer is the
// file's only shared state and stays null until RuleSetUiServices is called.
const RuleUiServices *gRuleUi = nullptr;

// The longest list of records of `size` bytes the image can hold.
DWORD WalkBound(const CompiledModel *model, DWORD size) {
  // An image of 1000 bytes and records of 24 give 41 + 1 = 42 steps. The added one keeps the bound
  // above zero even when the image is smaller than one record.
  return model->header.imageSize / size + 1;
}

// Runs one entry's actions; TRUE with the page id when a page target stops the run.
BOOL RunActions(const CompiledModel *model, ULONGLONG first, DriverContext *context, WORD *page) {
  DWORD bound = WalkBound(model, sizeof(ActionRuleEntry));
  for (const ActionRuleEntry *action = ModelActionAt(model, first); action && bound--;
       action = ModelActionAt(model, action->next)) {
    // Actions ahead of the page target have already taken effect and stay applied; those behind it
    // do not run.
    if (action->targetKind == ACTION_TARGET_PAGE) {
      *page = action->target;
      return TRUE;
    }
    if (action->target == ITEM_BUILT_IN_FUNC && gRuleUi && gRuleUi->runCommand)
      gRuleUi->runCommand(context, (WORD)action->value);
    else
      ItemSetUiValueOrTextById(context, action->target, (ULONGLONG)(LONGLONG)action->value);
  }
  return FALSE;
}

}  // namespace

// Only the pointer is kept, so the structure must outlive every later rule run.
void RuleSetUiServices(const RuleUiServices *services) { gRuleUi = services; }
const RuleUiServices *RuleGetUiServices(void) { return gRuleUi; }

// RunActions does not call this itself: an Action on item 1018 goes through the runCommand
// service.
void RuleRunBuiltInFunc(DriverContext *context, WORD code) {
  if (!context) return;
  switch (code) {
    case BUILT_IN_FUNC_RATE:
    case BUILT_IN_FUNC_PAPER_FREESIZEX:
    case BUILT_IN_FUNC_PRINT_FREESIZEX:
      BuiltInRunPaperFunc(context, code);
      break;
    case BUILT_IN_FUNC_CLEAR_DIALOG:
      ChangeFlagsAdd(context, CHANGE_FLAG_CLEAR_DIALOG);
      break;
    default:
      FeatureDispatchCommand(context, code);
      break;
  }
}

WORD RuleRunTransact(const TransactRuleEntry *first, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!first || !model) return 0;
  // Zero can serve as the start value because an entry without a condition is settled before the
  // comparison with the previous one.
  ULONGLONG previousCondition = 0;
  BOOL previousHeld = TRUE;
  DWORD bound = WalkBound(model, sizeof(TransactRuleEntry));
  for (const TransactRuleEntry *entry = first; entry && bound--; entry = ModelTransactAt(model, entry->next)) {
    BOOL holds;
    // After a failed condition no action has run, so the same condition directly behind it can
    // reuse the result. After one that held, the actions may have changed what it reads, so it is
    // evaluated again.
    if (!entry->condition)
      holds = TRUE;
    else if (entry->condition == previousCondition && !previousHeld)
      holds = FALSE;
    else
      holds = RuleEvaluateLink(entry->condition, context) != 0;
    // Unconditional entries are remembered too: with the conditions A (false), none, A, the third
    // entry is evaluated afresh.
    previousCondition = entry->condition;
    previousHeld = holds;
    WORD page = 0;
    // A page target with id 0 also stops the run, and the caller cannot tell that result from a
    // run without a page target.
    if (holds && RunActions(model, entry->action, context, &page)) return page;
  }
  return 0;
}

WORD RuleRunTransactLink(ULONGLONG tagged, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  return model ? RuleRunTransact(ModelTransactAt(model, tagged), context) : 0;
}

WORD RuleRunActions(const UiNode *node, DriverContext *context) {
  const ExclusiveRecord *record = RuleGetRecord(context, node);
  return record ? RuleRunTransactLink(record->transact, context) : 0;
}

// The page ids returned for the items are dropped, so a page target ends only its own item's list
// and the next row still runs.
void RuleRunAllActions(DriverContext *context) {
  if (!context || !context->itemTable) return;
  ItemRowTable *table = context->itemTable;
  // A listed model knows which items' nodes have actions: the others are passed over without a
  // look-up (an id of 0 has none). The free-size width and length are always looked up, as their
  // effective node depends on the settings. Actions change values, never the table.
  const CompiledModel *model = ModelOfContext(context);
  if (const BYTE *withActions = model ? ModelSymbolIndexActionItems(ModelCacheSymbolIndex(model)) : nullptr) {
    const ItemRow *rows = table->rows;
    // The positions of those rows, kept with the context for its table and the model's index.
    const ULONG_PTR key = (ULONG_PTR)withActions;
    DWORD listed = 0;
    if (const WORD *positions = CtxRowListFind(context, CTX_ROWS_WITH_ACTIONS, key, &listed)) {
      // Only row positions are reused. The effective node is looked up again on each run, since it
      // can change with the settings.
      for (DWORD p = 0; p < listed; p++)
        if (const UiNode *node = ModelGetEffectiveNode(rows[positions[p]].id, context)) RuleRunActions(node, context);
      return;
    }
    const ULONGLONG count = table->count;
    DWORD generation = 0;
    WORD *found = CtxRowListStart(context, (DWORD)count, &generation);
    DWORD length = 0;
    for (ULONGLONG i = 0; i < count; i++) {
      const WORD id = rows[i].id;
      if (!ModelActionItemsHas(withActions, id) && id != ITEM_PAPER_FREE_SIZE_WIDTH && id != ITEM_PAPER_FREE_SIZE_LENGTH)
        continue;
      // Without a buffer the rows are still processed in this same pass; only the recording of
      // positions is skipped.
      if (found) found[length++] = (WORD)i;
      if (const UiNode *node = ModelGetEffectiveNode(id, context)) RuleRunActions(node, context);
    }
    CtxRowListKeep(context, CTX_ROWS_WITH_ACTIONS, key, found, length, generation);
    return;
  }
  // Reached when there is no model or its index has no action items: each row with a nonzero id is
  // then looked up.
  for (ULONGLONG i = 0; i < table->count; i++) {
    WORD id = table->rows[i].id;
    if (!id) continue;
    const UiNode *node = ModelGetEffectiveNode(id, context);
    if (node) RuleRunActions(node, context);
  }
}

// Finds the record directly by symbol, without going through an effective node.
WORD RuleRunActionsForSymbol(SHORT symbol, DriverContext *context) {
  const ExclusiveRecord *record = ModelFindExclusive(symbol, context);
  return record ? RuleRunTransactLink(record->transact, context) : 0;
}

const AlertRuleEntry *RuleAlertFindFirst(const AlertRuleEntry *first, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!model) return nullptr;
  DWORD bound = WalkBound(model, sizeof(AlertRuleEntry));
  // Alert order is priority: the walk stops at the first condition that holds, and later ones are
  // not evaluated.
  for (const AlertRuleEntry *entry = first; entry && bound--; entry = ModelAlertAt(model, entry->next))
    if (RuleEvaluateLink(entry->condition, context)) return entry;
  return nullptr;
}

WORD RuleAlertFindMessage(const AlertRuleEntry *first, DriverContext *context) {
  const AlertRuleEntry *entry = RuleAlertFindFirst(first, context);
  return entry ? entry->message : 0;
}

const AlertRuleEntry *RuleGetAlerts(const UiNode *node, DriverContext *context) {
  const ExclusiveRecord *record = RuleGetRecord(context, node);
  return record ? ModelAlertAt(context->model, record->alert) : nullptr;
}

WORD RuleFirstAlertMessage(const UiNode *node, DriverContext *context) {
  return RuleAlertFindMessage(RuleGetAlerts(node, context), context);
}

WORD RuleRunAlertAction(const AlertRuleEntry *alert, LONG answer, DriverContext *context) {
  const CompiledModel *model = ModelOfContext(context);
  if (!alert || !model) return 0;
  DWORD bound = WalkBound(model, sizeof(AlertActionRuleEntry));
  for (const AlertActionRuleEntry *entry = ModelAlertActionAt(model, alert->alertAction); entry && bound--;
       entry = ModelAlertActionAt(model, entry->next)) {
    // Only the first entry for the given answer is run; a later duplicate for the same button is
    // not reached.
    if ((LONG)entry->button != answer) continue;
    // The Transact list runs before the focus moves, and its page id is returned whether or not
    // the page is found.
    WORD result = RuleRunTransactLink(entry->transact, context);
    PageRecord *page = PageFindById(context, entry->pageId);
    if (page && gRuleUi && gRuleUi->setFocus) gRuleUi->setFocus(context, page, entry->controlId);
    return result;
  }
  return 0;
}

WORD RuleRunAlertActionFor(const UiNode *node, const AlertRuleEntry *alert, LONG answer,
                           DriverContext *context) {
  (void)node;
  return RuleRunAlertAction(alert, answer, context);
}
