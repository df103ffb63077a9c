// The page engine's services that the page procedure calls. Several are interim forms: each
// says in one line which behaviour arrives later.
#include "ui64/pages/engine_services.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "storage/presets.h"
#include "ui64/pages/control_dispatch.h"

namespace {

// Bytes of a bitmap file header, and where its information header's size lies.
constexpr DWORD kDibHeaderEnd = 18;
constexpr DWORD kDibInfoSizeOffset = 14;
constexpr DWORD kDibInfoSize = 40;

// State bits of a control: hidden.
constexpr WORD kControlHidden = 0x3;

}  // namespace

// Interim: rebuilding lists, locks and the preset drop on a change arrive with the live pages.
void PageRefresh(DriverContext *context, PageRecord *page, INT full) {
  if (!context || !page || !context->workArea) return;
  PageEngineState &state = context->workArea->pages;
  if (state.initialising || state.refreshGuard) return;
  state.refreshGuard = 1;
  (void)full;
  for (SHORT i = 0; i < page->controlCount; i++) {
    ControlRecord *control = PageGetControl(page, i);
    if (!control || !control->window) continue;
    CtlRefresh(context, page, control);
    ShowWindow(control->window, (control->state & kControlHidden) ? SW_HIDE : SW_SHOWNA);
  }
  state.itemsChanged = 0;
  ItemClearChangeMarks(context);
  state.refreshGuard = 0;
}

// Interim: storing, alerts, actions and preset tracking arrive with the change cascade.
INT CtlApplyChange(DriverContext *, PageRecord *, ControlRecord *, ULONGLONG, INT) { return 0; }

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

// Interim: only removes the tooltip; showing one arrives with the tooltips.
void UiHideTooltip(DriverContext *context, ControlRecord *control, HWND, LONG, LONG) {
  if (!context || !context->workArea) return;
  PageEngineState &state = context->workArea->pages;
  if (state.tooltipWindow) ShowWindow(state.tooltipWindow, SW_HIDE);
  state.tooltipControl = control;
}

// Interim: sub-dialogs and nested sheets arrive later; every dialog counts as cancelled.
INT PageOpenDialog(DriverContext *, WORD, WORD, HWND) { return 2; }

// Interim: the follow-up dialog guard arrives with the sub-dialogs.
void FileDlgClearState(DriverContext *, UINT, WPARAM, LPARAM, INT) {}

BOOL ResOpenDibFile(LPCWSTR path, HANDLE *file) {
  if (file) *file = INVALID_HANDLE_VALUE;
  if (!path || !path[0] || !file) return FALSE;
  HANDLE handle = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FALSE;
  BYTE header[kDibHeaderEnd] = {};
  const bool dib = FileRead(handle, header, kDibHeaderEnd) == (LONG)kDibHeaderEnd &&
                   (header[kDibInfoSizeOffset] | header[kDibInfoSizeOffset + 1] << 8 |
                    header[kDibInfoSizeOffset + 2] << 16 | (DWORD)header[kDibInfoSizeOffset + 3] << 24) ==
                       kDibInfoSize;
  if (!dib) {
    CloseHandle(handle);
    return FALSE;
  }
  *file = handle;
  return TRUE;
}

LONG PresetFindByName(DriverContext *context, LPCWSTR name, LONG current) {
  if (!context || !name || !context->workArea) return -1;
  const LONG count = PresetGetCount(context);
  LONG found = -1;
  for (LONG n = 0; n < count; n++) {
    WCHAR key[PRESET_KEY_CHARS];
    WCHAR text[PRESET_TEXT_CHARS];
    PresetFormatKey(key, n, PRESET_KEY_NAME);
    text[0] = 0;
    IniGetString(IniGetPrinterSection(context), key, u"", text, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
    if (WcsCmp(text, name) != 0) continue;
    if (n == current) return n;
    if (found < 0) found = n;
  }
  return found;
}

LONG PresetSelectByName(DriverContext *context, HWND window, LONG current) {
  if (!context || !context->workArea) return -1;
  WCHAR name[PRESET_TEXT_CHARS] = {};
  CtlGetText(context, PRESET_NAME_CONTROL, name);
  if (!name[0]) return -1;
  const LONG index = PresetFindByName(context, name, current);
  if (index >= 0 && window) PostMessageW(window, PRESET_MSG_SELECT, (WPARAM)index, 0);
  return index;
}
