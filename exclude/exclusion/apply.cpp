// Applying "@PJL SET" commands to the settings of an exclusion handle. See
// exclude/exclusion/apply.h.
#include "exclude/exclusion/apply.h"

#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/set_line.h"
#include "rules/available_values.h"
#include "rules/rule_exec.h"

namespace {

// Turns a command's value text into item values, keeps them in the handle's two parallel arrays (a
// recorded flag and a value, both at index item - 1) and stores them in the context's settings.
// ExcApplyCommand sets the option's companions first, then takes the node path or the list path.
// In update mode a changed value also runs its item's actions. ExcRegenerate works from the
// recorded slots: it writes them as commands and compares them with the handle's base.
bool InSlots(const ExcHandle *handle, DWORD item) {
  return handle && handle->recorded && handle->values && item >= 1 && item <= (DWORD)handle->slotCount;
}

// Asks for all bits of the mask, so a flag made of several bits is not matched by a part of it.
bool HasFlags(ULONGLONG flags, ULONGLONG mask) { return (flags & mask) == mask; }

// Each element of a companion chain set with ExcSetItem, in chain order.
void SetCompanions(ExcHandle *handle, const ExcCondition *chain, INT mode) {
  for (; chain; chain = chain->next) ExcSetItem(handle, chain->itemId, chain->value, mode);
}

INT StoredValue(const ExcHandle *handle, DWORD item) {
  return (INT)ItemGetValueById(handle->context, (WORD)item, nullptr);
}

// A node-based command: the value text through the item's node into its UI value.
void ApplyNodeCommand(ExcHandle *handle, const ExcOption *option, LPCSTR valueText, INT mode) {
  DWORD item = (DWORD)option->itemId;
  const UiNode *node = ExcFindNode(handle->context, item, option->linkSymbol);
  if (!node) return;
  // A text that gives no value the item can take leaves the command unapplied.
  DWORD ui = 0;
  if (ExcNodeTextToValue(handle->context, node, option->valueType, valueText, &ui) != 0) return;
  ItemSetUiValueById(handle->context, (WORD)item, ui);
  // The setting is read back because the slots hold stored values, while the node gave a UI value.
  // The comparison has to come before ExcRecordValue, which would make the slot equal to the new
  // value.
  INT stored = StoredValue(handle, item);
  INT changed = ExcRecordDiffers(handle, item, stored);
  ExcRecordValue(handle, item, stored);
  if (mode == EXC_APPLY_UPDATE && changed) ExcRunItemActions(handle->context, item);
}

// A list command: the row of the value text with its companions, then its value.
void ApplyListCommand(ExcHandle *handle, const ExcOption *option, LPCSTR valueText, INT mode) {
  const ExcValue *row = ExcChoiceFindByText(handle->context, option, valueText);
  if (!row) return;
  DWORD item = (DWORD)option->itemId;
  // Companions go in before the row's own value: for COLLATE=SORT item 61 becomes 1 first, then
  // item 119 becomes 1.
  SetCompanions(handle, row->companions, mode);
  if (row->flags & EXC_VALUE_OFF) {
    // The OFF row only switches its companions; the item keeps what it holds.
    if (item <= EXC_ITEM_LAST_STORED) ExcRecordValue(handle, item, StoredValue(handle, item));
    return;
  }
  INT value = (INT)(DWORD)row->value;
  if (HasFlags(option->flags, EXC_OPTION_BINDING))
    value = (INT)ExcBookletBindingValue(handle, (DWORD)value);
  else if (HasFlags(option->flags, EXC_OPTION_BOOKLET))
    value = ExcApplyBooklet(handle, option, row, mode);
  ExcSetItem(handle, item, value, mode);
}

}  // namespace

INT ExcRecordValue(ExcHandle *handle, DWORD item, INT value) {
  if (!InSlots(handle, item)) return -1;
  handle->recorded[item - 1] = 1;
  handle->values[item - 1] = value;
  return 0;
}

INT ExcRecordDiffers(const ExcHandle *handle, DWORD item, INT value) {
  if (!InSlots(handle, item)) return 0;
  // An item not yet recorded counts as different whatever its slot holds, so its first value in
  // update mode is stored and its actions run.
  return !handle->recorded[item - 1] || handle->values[item - 1] != value ? 1 : 0;
}

void ExcRefreshRecordedValues(ExcHandle *handle) {
  if (!handle || !handle->recorded || !handle->values || !handle->context) return;
  // With 724 slots the loop ends at 722, as the items above have no setting to read back. BOOKLET,
  // item 724, is derived after the loop because it depends on the binding slot just refreshed.
  INT last = handle->slotCount < (INT)EXC_ITEM_LAST_STORED ? handle->slotCount : (INT)EXC_ITEM_LAST_STORED;
  for (INT n = 1; n <= last; n++)
    if (handle->recorded[n - 1]) handle->values[n - 1] = StoredValue(handle, (DWORD)n);
  ExcBookletFromBinding(handle);
}

void ExcSetItem(ExcHandle *handle, DWORD item, INT value, INT mode) {
  if (!handle || !handle->context) return;
  if (mode != EXC_APPLY_UPDATE) {
    ExcRecordValue(handle, item, value);
    if (item <= EXC_ITEM_LAST_STORED) ItemSetValueById(handle->context, (WORD)item, (ULONGLONG)(DWORD)value);
    return;
  }
  if (!ExcRecordDiffers(handle, item, value)) return;
  ExcRecordValue(handle, item, value);
  if (item > EXC_ITEM_LAST_STORED) return;
  ItemSetValueById(handle->context, (WORD)item, (ULONGLONG)(DWORD)value);
  ExcRunItemActions(handle->context, item);
  // The actions may have changed other settings, or this one again, so the recorded slots are read
  // anew. Items that were not recorded stay so.
  ExcRefreshRecordedValues(handle);
}

INT ExcApplyCommand(ExcHandle *handle, const ExcOption *option, LPCSTR valueText, INT mode) {
  if (!handle || !handle->context || !option || !valueText) return 0;
  SetCompanions(handle, option->companions, mode);
  if (option->flags & EXC_OPTION_NODE_VALUE)
    ApplyNodeCommand(handle, option, valueText, mode);
  else if (option->flags & EXC_OPTION_VALUE_LIST)
    ApplyListCommand(handle, option, valueText, mode);
  return 0;
}

INT ExcApplyBooklet(ExcHandle *handle, const ExcOption *, const ExcValue *row, INT mode) {
  INT value = (INT)(DWORD)row->value;
  if (ExcHandleIsRecorded(handle, EXC_ITEM_DUPLEX_TYPE)) {
    // BOOKLET must reach its slot before the binding is converted: ExcBookletBindingValue is given
    // the handle, not the new value.
    ExcSetItem(handle, EXC_ITEM_BOOKLET, value, mode);
    ExcSetItem(handle, EXC_ITEM_DUPLEX_TYPE,
               (INT)ExcBookletBindingValue(handle, (DWORD)handle->values[EXC_ITEM_DUPLEX_TYPE - 1]), mode);
  }
  return value;
}

INT ExcCommandIsApplicable(const ExcHandle *handle, const ExcOption *option) {
  if (!option || !ExcHandleIsRecorded(handle, (DWORD)option->itemId)) return 0;
  for (const ExcCondition *c = option->companions; c; c = c->next)
    if (!ExcHandleIsRecorded(handle, c->itemId)) return 0;
  return 1;
}

INT ExcHasRequiredCommands(const ExcHandle *handle) {
  INT count = 0;
  const DWORD *items = ExcRequiredCommandItems(&count);
  for (INT i = 0; i < count; i++)
    if (!ExcHandleIsRecorded(handle, items[i])) return -1;
  return 0;
}

void ExcRunItemActions(DriverContext *context, DWORD item) {
  const UiNode *node = ExcFindNode(context, item, 0);
  if (node) RuleRunActions(node, context);
}

INT ExcRegenerate(ExcHandle *handle, LPCSTR updateText) {
  if (!handle || !handle->context) return -1;
  // The rules can change settings, so they run before the slots are refreshed, and the commands
  // are written from the refreshed slots.
  RuleReapplyDependents(handle->context);
  ExcRefreshRecordedValues(handle);

  ExcText fresh, diff, rebuilt;
  ExcTextInit(&fresh);
  ExcTextInit(&diff);
  ExcTextInit(&rebuilt);
  INT result = -1;
  // Both texts are made before either replaces the handle's, so running out of memory leaves
  // the handle as it was.
  if (ExcWriteAllCommands(&fresh, handle) == 0 &&
      ExcDiffCommands(&diff, handle->base, fresh.buffer, updateText) == 0 &&
      ExcRebuildBase(&rebuilt, handle, handle->base, fresh.buffer, updateText) == 0) {
    // The old change text is held aside with the handle's pointer cleared, so the failure branch
    // can put the same buffer back. It is freed only once the new base is in place.
    LPSTR oldChange = handle->change;
    INT oldChangeLength = handle->changeLength;
    handle->change = nullptr;
    handle->changeLength = 0;
    bool changed = diff.length > 0;
    // An empty diff skips the first call, so the handle ends without change text and the result is
    // 0. The + 1 counts the terminator.
    if ((!changed || ExcHandleSetChange(handle, diff.buffer, diff.length + 1)) &&
        ExcHandleSetBase(handle, rebuilt.length > 0 ? rebuilt.buffer : nullptr, rebuilt.length + 1)) {
      MemFree(oldChange);
      result = changed ? 1 : 0;
    } else {
      // The new change text may already be set when the base fails, so it is dropped before the
      // old one returns.
      ExcHandleClearChange(handle);
      handle->change = oldChange;
      handle->changeLength = oldChangeLength;
    }
  }
  ExcTextFree(&fresh);
  ExcTextFree(&diff);
  ExcTextFree(&rebuilt);
  return result;
}
