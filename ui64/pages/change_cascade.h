// The change cascade run after the user changed a control: storing, the node's alerts and their
// message box, the node's actions and follow-up dialog, UI commands and preset tracking; and the
// items' change marks.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Posted to a page by the cascade for a numeric edit's deferred alert: wParam the control id,
// lParam the alert entry.
constexpr UINT PAGE_MSG_DEFERRED_ALERT = 0x8001;
// Offered to the feature handlers after an alert refused a change: wParam the message number.
constexpr UINT PAGE_MSG_ALERT_REFUSED = 0x8007;

// The change cascade of `control` after a change to `value` (stored first when `store` is 1):
// 1 when an alert refused the change, else 0.
INT CtlApplyChange(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value,
                   INT store);
// CtlApplyChange with the value stored first.
INT CtlApplyValue(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value);
// The message box of an alert owned by `owner`: its answer, 0 when the message number has no row.
INT UiShowAlertMessage(DriverContext *context, const AlertRuleEntry *entry, HWND owner);
// Posts the deferred alert `entry` of control `controlId` to the page and remembers it as the
// one alert the page may show when the message arrives.
void PagePostDeferredAlert(DriverContext *context, PageRecord *page, WORD controlId, const AlertRuleEntry *entry);
// The alert the cascade posted to `pageWindow` with these message arguments, forgotten once
// taken; null for any other arguments (a message the cascade did not post shows nothing).
const AlertRuleEntry *PageTakeDeferredAlert(DriverContext *context, HWND pageWindow, WPARAM wParam, LPARAM lParam);
// Shows the node's first holding alert, runs the action of the answer and opens the follow-up
// dialog it names: the box's answer, 0 when no alert holds.
INT PageRunNodeAlert(DriverContext *context, PageRecord *page, const UiNode *node);
// Runs the node's actions, its UI command `eventCode` and the follow-up dialog: 1 when a
// follow-up dialog was opened, else 0.
INT PageRunNodeActions(DriverContext *context, PageRecord *page, const UiNode *node, SHORT eventCode);
// Runs UI command `code` (a value of item 1018).
void UiRunCommand(DriverContext *context, DWORD code);
// 1 when any row of the context's item table carries a change mark.
INT ItemAnyChanged(const DriverContext *context);
// Clears the change mark of every row of the context's item table.
void ItemClearChangeMarks(DriverContext *context);
