// The change cascade, alerts, UI commands and the items' change marks.
#include "ui64/pages/change_cascade.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/item_values.h"
#include "core/items/services.h"

// Interim: alerts, actions and preset tracking arrive with the change cascade.
INT CtlApplyChange(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value, INT store) {
  if (page && control && store == 1) CtlSetUiValue(context, control, value);
  return 0;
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

// Interim: the alert, its action and follow-up dialog arrive with the change cascade.
INT PageRunNodeAlert(DriverContext *, PageRecord *, const UiNode *) { return 0; }

// Interim: the node's actions, UI command and follow-up dialog arrive with the change cascade.
INT PageRunNodeActions(DriverContext *, PageRecord *, const UiNode *, SHORT) { return 0; }

// Interim: the UI commands arrive with the change cascade.
void UiRunCommand(DriverContext *, DWORD) {}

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
