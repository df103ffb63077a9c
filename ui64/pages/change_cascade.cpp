// The change cascade, alerts, UI commands and the items' change marks.
#include "ui64/pages/change_cascade.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "rules/rule_exec.h"
#include "storage/presets.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/preset_controls.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/tooltips.h"

namespace {

// zdmPresetNo holds the selected preset as the value ids 119-134; 118 is no preset.
constexpr WORD kItemPresetNo = 37;
constexpr LONG kPresetValueBase = 119;
constexpr LONG kPresetCount = 16;
// The preset list of the preset page.
constexpr WORD kPresetList = 2001;
// The numeric edit: its alert is shown later from the page's own message.
constexpr SHORT kKindNumericEdit = 63;
// Feature notification after an alert refused a change (no record).
constexpr DWORD kNotifyChangeApplied = 42;  // a control change was applied; no record
// Mode of PageOpenDialog for a follow-up dialog, and its answer for a cancelled one.
constexpr WORD kDialogModal = 4;
constexpr INT kDialogCancelled = 2;

WORD PresetValue(DriverContext *context) {
  return (WORD)ItemGetUiValueById(context, kItemPresetNo, nullptr);
}

// The node's first holding alert and its message number (0 and null when none holds). While
// Apply runs the evaluation works on a copy of the item table that is put back afterwards, so
// that the rows' values and state words stay exactly as they were; without memory for the copy
// nothing is evaluated then.
const AlertRuleEntry *FindHoldingAlert(DriverContext *context, const UiNode *node, WORD *message) {
  *message = 0;
  ItemRowTable *snapshot = nullptr;
  if (context->workArea->pages.applyInProgress) {
    snapshot = ItemSaveTable(context);
    if (!snapshot || !snapshot->rows) {
      ItemRestoreTable(context, snapshot);  // frees a copy without rows
      return nullptr;
    }
  }
  const AlertRuleEntry *entry = nullptr;
  *message = RuleFirstAlertMessage(node, context);
  if (*message) entry = RuleAlertFindFirst(RuleGetAlerts(node, context), context);
  if (snapshot) ItemRestoreTable(context, snapshot);
  return entry;
}

// Opens the follow-up dialog `target` of `node` with the guard set for the node, refreshes the
// page in full when the dialog was cancelled, and gives back the guard that was set before, so
// that the guard ends with the dialog however the dialog ended.
void OpenFollowUp(DriverContext *context, PageRecord *page, const UiNode *node, WORD target) {
  PageEngineState &engine = context->workArea->pages;
  const DWORD outerGuard = engine.followUpGuard;
  const void *outerNode = engine.followUpNode;
  engine.followUpGuard = 1;
  engine.followUpNode = node;
  const INT result = PageOpenDialog(context, kDialogModal, target, page->window);
  engine.followUpGuard = outerGuard;
  engine.followUpNode = outerNode;
  if (result == kDialogCancelled) PageRefresh(context, page, 1);
}

// After a change selected another preset (or left the presets): loads it, stores the preset
// number again and shows the selection in the page's preset list. Only the value ids of the 16
// presets select one; every other value is no preset.
void TrackPreset(DriverContext *context, PageRecord *page, WORD before) {
  const WORD now = PresetValue(context);
  if (now == before) return;
  LONG index = (LONG)now - kPresetValueBase;
  if (index < 0 || index >= kPresetCount) index = -1;
  PresetLoadWarning(context, page ? page->window : nullptr, index);
  ItemSetUiValueById(context, kItemPresetNo, (ULONGLONG)(index + kPresetValueBase));
  ControlRecord *list = CtlFindById(context, page, kPresetList);
  if (!list) return;
  HWND window = list->window ? list->window : GetDlgItem(page->window, kPresetList);
  if (window) SendMessageW(window, LB_SETCURSEL, (WPARAM)index, 0);
  PageRefresh(context, page, 1);
}

}  // namespace

INT CtlApplyChange(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value, INT store) {
  if (!context || !context->workArea || !page || !control) return 0;
  UiHideTooltip(context, nullptr, page->window, 0, 0);
  ULONGLONG old = 0;
  if (store == 1) {
    old = CtlGetUiValue(context, control);
    CtlSetUiValue(context, control, value);
  }
  const UiNode *node = control->node;
  if (!node) return 0;
  const WORD presetBefore = PresetValue(context);

  WORD message = 0;
  const AlertRuleEntry *entry = FindHoldingAlert(context, node, &message);
  if (!message) {
    PageRunNodeActions(context, page, node, control->eventCode);
    FeatureDispatchNotify(context, kNotifyChangeApplied, nullptr);
    TrackPreset(context, page, presetBefore);
    return 0;
  }
  if (!entry) return 0;

  INT answer;
  if (control->kind == kKindNumericEdit) {
    PagePostDeferredAlert(context, page, control->controlId, entry);
    answer = IDOK;
  } else {
    answer = UiShowAlertMessage(context, entry, page->window);
  }
  const bool accepted = (entry->buttons == MB_OKCANCEL && answer == IDOK) ||
                        (entry->buttons == MB_OK && entry->icon == MB_ICONINFORMATION);
  if (accepted) {
    RuleRunAlertActionFor(node, entry, answer, context);
    FeatureDispatchNotify(context, kNotifyChangeApplied, nullptr);
    TrackPreset(context, page, presetBefore);
    return 0;
  }
  if (store == 1) CtlSetUiValue(context, control, old);
  RuleRunAlertActionFor(node, entry, answer, context);
  FeatureDispatchNotify(context, kNotifyChangeApplied, nullptr);
  TrackPreset(context, page, presetBefore);
  FeatureDispatchMessage(context, page, control, PAGE_MSG_ALERT_REFUSED, entry->message, 0);
  return 1;
}

INT CtlApplyValue(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value) {
  return CtlApplyChange(context, page, control, value, 1);
}

INT UiShowAlertMessage(DriverContext *context, const AlertRuleEntry *entry, HWND owner) {
  if (!context || !entry || !context->workArea) return 0;
  const MessageSymbol *row = MessageSymbolFindById(context, entry->message);
  if (!row) return 0;
  WCHAR caption[MAX_PATH] = {};
  const WORD captionId = LOWORD(row->reserved1);  // the row's caption string; 0: the printer name
  if (captionId) {
    ResLoadString(context, captionId, caption, MAX_PATH, TRUE);
  } else if (LPCWSTR name = PrnGetPrinterName(context)) {
    WcsCpyN(caption, MAX_PATH, name);
  }
  LPWSTR text = context->workArea->text;
  ResLoadString(context, row->stringId, text, WORK_TEXT_CHARS, TRUE);
  if (owner) PostMessageW(owner, WM_PAINT, 0, 0);
  return MessageBoxW(owner, text, caption, (UINT)entry->buttons | entry->icon);
}

void PagePostDeferredAlert(DriverContext *context, PageRecord *page, WORD controlId, const AlertRuleEntry *entry) {
  if (!context || !context->workArea || !page || !page->window || !entry) return;
  CascadeState &cascade = context->workArea->cascade;
  cascade.alertPage = page->window;
  cascade.alertEntry = entry;
  cascade.alertControl = controlId;
  PostMessageW(page->window, PAGE_MSG_DEFERRED_ALERT, controlId, (LPARAM)entry);
}

const AlertRuleEntry *PageTakeDeferredAlert(DriverContext *context, HWND pageWindow, WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !pageWindow || !lParam) return nullptr;
  CascadeState &cascade = context->workArea->cascade;
  if (cascade.alertPage != pageWindow || (LPARAM)cascade.alertEntry != lParam || cascade.alertControl != wParam)
    return nullptr;
  const AlertRuleEntry *entry = (const AlertRuleEntry *)cascade.alertEntry;
  cascade.alertPage = nullptr;
  cascade.alertEntry = nullptr;
  cascade.alertControl = 0;
  return entry;
}

INT PageRunNodeAlert(DriverContext *context, PageRecord *page, const UiNode *node) {
  if (!context || !context->workArea || !node) return 0;
  WORD message = 0;
  const AlertRuleEntry *entry = FindHoldingAlert(context, node, &message);
  if (!message || !entry) return 0;
  const INT answer = UiShowAlertMessage(context, entry, page ? page->window : nullptr);
  const WORD target = RuleRunAlertActionFor(node, entry, answer, context);
  if (target && page) OpenFollowUp(context, page, node, target);
  return answer;
}

INT PageRunNodeActions(DriverContext *context, PageRecord *page, const UiNode *node, SHORT eventCode) {
  if (!context || !context->workArea || !node) return 0;
  const PageEngineState &engine = context->workArea->pages;
  if (engine.followUpGuard && engine.followUpNode == node) return 0;
  NotifyNodeActions record = {page, const_cast<UiNode *>(node)};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_NODE_ACTIONS, &record);
  const WORD target = RuleRunActions(node, context);
  UiRunCommand(context, (DWORD)(WORD)eventCode);
  if (!target || !page) return 0;
  OpenFollowUp(context, page, node, target);
  return 1;
}

void UiRunCommand(DriverContext *context, DWORD code) {
  if (context) RuleRunBuiltInFunc(context, (WORD)code);
}

INT ItemAnyChanged(const DriverContext *context) {
  if (!context || !context->itemTable) return 0;
  for (size_t i = 0; i < context->itemTable->count; i++)
    if (context->itemTable->rows[i].state & ITEM_STATE_CHANGE_MASK) return 1;
  return 0;
}

void ItemClearChangeMarks(DriverContext *context) {
  if (!context || !context->itemTable) return;
  for (size_t i = 0; i < context->itemTable->count; i++)
    context->itemTable->rows[i].state &= ~ITEM_STATE_CHANGE_MASK;
}
