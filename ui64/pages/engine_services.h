// Services of the page engine that the page procedure calls: the page refresh, the change
// cascade and its alerts, UI commands, the items' change marks, the tooltip, sub-dialogs and
// their guard, bitmap files, and finding presets by name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// Shows the page's managed controls again after the settings changed; `full` 1 refreshes every
// control (activation), 0 what changed. Nothing for a null page or while the page initialises.
void PageRefresh(DriverContext *context, PageRecord *page, INT full);
// The change cascade of `control` after a change to `value` (stored first when `store` is 1):
// 1 when an alert refused the change, else 0.
INT CtlApplyChange(DriverContext *context, PageRecord *page, ControlRecord *control, ULONGLONG value,
                   INT store);
// The message box of an alert owned by `owner`: its answer, 0 when the message number has no row.
INT UiShowAlertMessage(DriverContext *context, const AlertRuleEntry *entry, HWND owner);
// Runs the node's actions, its UI command `eventCode` and the follow-up dialog: 1 when a
// follow-up dialog was opened, else 0.
INT PageRunNodeActions(DriverContext *context, PageRecord *page, const UiNode *node, SHORT eventCode);
// Runs UI command `code` (a value of item 1018).
void UiRunCommand(DriverContext *context, DWORD code);
// 1 when any row of the context's item table carries a change mark.
INT ItemAnyChanged(const DriverContext *context);
// Clears the change mark of every row of the context's item table.
void ItemClearChangeMarks(DriverContext *context);
// Prepares the tooltip of `control` anchored at (x, y) in the page's client coordinates; a null
// control removes the tooltip.
void UiHideTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y);
// Opens page `pageId` as a modal sub-dialog (mode 4) or a nested sheet of the pages sharing a
// bit with `mode`, owned by `owner`: the dialog's result, 2 when it was cancelled.
INT PageOpenDialog(DriverContext *context, WORD mode, WORD pageId, HWND owner);
// Clears the follow-up dialog guard when `force` is set or the message closes a dialog or sheet.
void FileDlgClearState(DriverContext *context, UINT message, WPARAM wParam, LPARAM lParam, INT force);
// TRUE when the file opens for reading and holds a bitmap whose information header is 40 bytes;
// the file stays open in *file (else *file is INVALID_HANDLE_VALUE and the file closed).
BOOL ResOpenDibFile(LPCWSTR path, HANDLE *file);
// The index of the preset named `name`: `current` when that preset has the name, else the first
// one that has it; -1 when none.
LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG current);
// Finds the preset named in the preset name field (control 2145) and, when found, posts
// PRESET_MSG_SELECT with its index to `window`. The index or -1.
LONG PresetSelectByName(DriverContext *context, HWND window, LONG current);

// Posted to a page by PresetSelectByName: wParam is the preset index.
constexpr UINT PRESET_MSG_SELECT = 0x8004;
// The preset name field of the maintenance page.
constexpr WORD PRESET_NAME_CONTROL = 2145;
