// The preset controls of the settings pages: the combos that choose a preset, the preset-name
// edits and maintenance buttons repeated on the pages, the preset page's icon list, its change,
// default and utility buttons and its menu, and the check of the save-preset dialog's name.
#include "ui64/pages/preset_controls.h"

#include <iterator>

#include <prsht.h>
#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "storage/presets.h"
#include "storage/stamps.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/preset_dialog.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

// zdmPresetNo: UI value 119 + n selects preset n (0-15), 118 none.
constexpr WORD kItemPresetNo = 37;
constexpr WORD kPresetNone = 118;
constexpr LONG kPresetFirst = 119;
constexpr WORD kItemPresetName = 925;  // wdmPresetName
// The watermark items a cancelled edit sheet puts right again.
constexpr WORD kItemWatermarkOn = 60;  // zdmFuncSelectWaterMark
constexpr WORD kItemWmKind = 117;      // zdmWmKind
constexpr WORD kItemWmId = 118;        // zdmWmID

// Pages and controls.
constexpr WORD kPagePreset = 1001;
constexpr WORD kPageEdit = 1003;
constexpr WORD kPageSavePreset = 1032;
constexpr WORD kIconList = 2001;           // the preset page's icon list
constexpr WORD kMaintenanceButton = 2002;  // the preset page's maintenance button
constexpr WORD kChangeButton = 2003;
constexpr WORD kChangeDefaultButton = 2004;
constexpr WORD kDefaultButton = 2034;
constexpr WORD kUtilityButton = 3010;
constexpr WORD kMaintenanceList = 2139;  // on the maintenance page only (page 1006 reuses the id)
constexpr WORD kSaveNameEdit = 2452;

// The pages that repeat the preset controls.
struct PresetPageControls {
  WORD page;
  WORD combo;        // 0: the page has none (the icon list serves)
  WORD maintenance;  // the button that opens the maintenance dialog
  WORD nameEdit;     // 0: none
};
static constexpr PresetPageControls kPresetPages[] = {
    {1001, 0,    2002, 0},
    {1002, 2036, 2037, 2388},
    {1003, 2078, 2079, 2389},
    {1004, 2095, 2096, 2390},
    {1005, 2109, 2114, 2391},
    {1042, 2713, 2714, 2733},
    {4016, 2921, 2922, 2924},
    {4030, 3112, 3114, 3113},
};

// Change flags shared with the page engine.
constexpr DWORD kFlagNewButton = 0x80000000;   // the edit sheet shows the new-preset button
constexpr DWORD kFlagSaveButton = 0x40000000;  // the edit sheet shows the save-preset button
constexpr DWORD kFlagDeferredAction = 0x20000000;  // low 16 bits: a control whose actions run next
constexpr DWORD kFlagNoCurrent = 0x10000000;   // the save dialog treats no preset as current
// The edit page's default button, whose actions the change-default button has run.
constexpr DWORD kEditDefaultButton = 2093;

// Menu 20001 of the language library and its commands.
constexpr WORD kMenuIconList = 20001;
constexpr WORD kMenuChange = 20002;
constexpr WORD kMenuMaintenance = 20003;

// The page engine's request to focus the preset-name edit after a refused save (wParam 0). The
// change cascade offers the same message after a refused alert with the alert's message number
// in wParam; that one is not for the name edit.
constexpr UINT kMsgFocusName = WM_APP + 7;
// The edit sheet of pages 1002-1005.
constexpr WORD kDialogPresetPages = 16;
// The print-notification query of the utility button.
constexpr DWORD kPrintNotifyQueryCaps = 1;

// Messages of the save check.
constexpr WORD kMessageNameTaken = 10024;  // the preset cannot be written
constexpr WORD kMessageReplace = 10032;
constexpr WORD kMessageFull = 10049;
constexpr WORD kMessageOtherPreset = 10052;
// The text put before a name that is taken already.
constexpr WORD kStringCopyOf = 564;

// Characters of a list key read from the strings 119-134.
constexpr INT kKeyChars = 32;

// The preset names of the focus table: the page's name edit.
const PresetPageControls *RowOfPage(const PageRecord *page) {
  if (!page) return nullptr;
  for (const PresetPageControls &row : kPresetPages)
    if (row.page == page->pageId) return &row;
  return nullptr;
}

LONG CurrentValue(DriverContext *context) { return (LONG)(WORD)ItemGetUiValueById(context, kItemPresetNo, nullptr); }

// The current preset 0-15, or -1 for none (118 or any value outside the presets). A value
// past the end of the list names no preset either: saving under it would write an entry that
// the list does not count.
LONG CurrentIndex(DriverContext *context) {
  const LONG n = CurrentValue(context) - kPresetFirst;
  return n >= 0 && n < PresetGetCount(context) ? n : -1;
}

void SetCurrent(DriverContext *context, LONG n) {
  ItemSetUiValueById(context, kItemPresetNo, n >= 0 && n < PRESET_MAX ? (ULONGLONG)(kPresetFirst + n) : kPresetNone);
}

// Runs the change cascade of the preset page's icon list, wherever that page is.
void ApplyThroughIconList(DriverContext *context, PageRecord *page) {
  ControlRecord *list = CtlFindById(context, PageFindById(context, kPagePreset), kIconList);
  if (list) CtlApplyChange(context, page, list, 0, 0);
}

void LoadPreset(DriverContext *context, PageRecord *page, LONG n) {
  PresetLoadWarning(context, page ? page->window : nullptr, n);
}

// Loads preset n as the current one and brings the pages up to date.
void SelectPreset(DriverContext *context, PageRecord *page, LONG n) {
  LoadPreset(context, page, n);
  SetCurrent(context, n);
  ApplyThroughIconList(context, page);
  CtlReinitPresetNames(context);
  PageRefresh(context, page, 1);
}

HWND PageControlWindow(const PageRecord *page, WORD id) { return page && page->window ? GetDlgItem(page->window, id) : nullptr; }

bool IsEnabled(HWND window) { return window && IsWindowEnabled(window); }

bool IsCommandFor(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message == WM_COMMAND && LOWORD(wParam) == control->controlId;
}

// WM_INITDIALOG of a combo: one entry per option of its node while the list has presets, each
// showing the preset's name and carrying the option's value id; then the current preset.
INT FillCombo(DriverContext *context, ControlRecord *control) {
  if (!control->item) return 0;
  HWND combo = control->window;
  if (combo) SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  const LONG count = PresetGetCount(context);
  LONG entries = 0;
  const UiNode *node = control->node;
  for (const UiOption *option = node ? ModelGetFirstOption(context, node) : nullptr; option && entries < count;
       option = ModelGetNextOption(context, node, option)) {
    const WORD valueId = ModelGetOptionValueId(context, node, option, nullptr);
    WCHAR key[kKeyChars + 8] = {};
    ResLoadString(context, valueId, key, kKeyChars, FALSE);
    WcsCatN(key, std::size(key), W("Name"));
    WCHAR name[PRESET_TEXT_CHARS] = {};
    IniGetString(IniGetPrinterSection(context), key, W(""), name, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
    entries++;
    if (!combo) continue;
    const LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)name);
    if (at >= 0) SendMessageW(combo, CB_SETITEMDATA, (WPARAM)at, (LPARAM)valueId);
  }
  const LONG current = CurrentValue(context) - kPresetFirst;
  if (combo && current >= 0) SendMessageW(combo, CB_SETCURSEL, (WPARAM)current, 0);
  return 1;
}

// A command of a combo: the chosen preset, when it is not the current one, is loaded and the
// sheet learns of the change.
INT ChooseInCombo(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control->window) return 1;
  const LRESULT s = SendMessageW(control->window, CB_GETCURSEL, 0, 0);
  if (s < 0 || s >= PRESET_MAX) return 1;
  const ULONGLONG chosen = (ULONGLONG)SendMessageW(control->window, CB_GETITEMDATA, (WPARAM)s, 0);
  if (chosen == CtlGetUiValue(context, control)) return 1;
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  LoadPreset(context, page, (LONG)s);
  CtlSetUiValue(context, control, chosen);
  ApplyThroughIconList(context, page);
  CtlReinitPresetNames(context);
  PageRefresh(context, page, 1);
  if (page->window) SendMessageW(GetParent(page->window), PSM_CHANGED, (WPARAM)page->window, 0);
  return 1;
}

// A maintenance button: the dialog opens on the current preset; afterwards the printer-level
// values its refresh kept come back and the pages show the preset it left selected (preset 0
// when that one is gone).
INT OpenMaintenance(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  ControlRecord *list = CtlFindById(context, PageFindById(context, PRESET_PAGE_MAINTENANCE), kMaintenanceList);
  if (list) CtlSetUiValue(context, list, (ULONGLONG)CurrentValue(context));
  LoadPreset(context, page, CurrentIndex(context));
  ApplyThroughIconList(context, page);
  CtlDispatchCommand(context, page, control, wParam, lParam);
  // The dialog's refresh of the default presets kept the printer-level values: put them back.
  if (PresetRestoreSavedValues(context)) {
    CtlReinitSourceTrays(context);
    CtlReinitOutputTrays(context);
    CtlReinitPaperSizes(context);
  }
  LONG n = list ? (LONG)(WORD)CtlGetUiValue(context, list) - kPresetFirst : CurrentIndex(context);
  if (n >= PresetGetCount(context)) n = 0;
  SelectPreset(context, page, n);
  return 1;
}

// The change buttons: the edit sheet opens with the save buttons the current preset allows; a
// cancelled sheet puts the watermark choice right, a preset it added becomes the current one.
INT OpenEditSheet(DriverContext *context, PageRecord *page, ControlRecord *control) {
  const LONG count = PresetGetCount(context);
  const LONG current = CurrentIndex(context);
  DWORD flags;
  if (!PresetIsIndexWritable(context, current)) {
    flags = kFlagNewButton;
  } else if (count >= PRESET_MAX) {
    flags = kFlagSaveButton;
  } else {
    flags = kFlagNewButton | kFlagSaveButton;
  }
  ChangeFlagsAdd(context, flags);
  if (control->controlId == kChangeDefaultButton) ChangeFlagsAdd(context, kFlagDeferredAction | kEditDefaultButton);
  ControlRecord *list = CtlFindById(context, page, kIconList);
  if (current < 0 && list) PageRunNodeActions(context, page, list->node, list->eventCode);
  PageOpenDialog(context, kDialogPresetPages, kPageEdit, page->window);
  if (context->workArea->sheet.accepted == 0) {
    const ULONGLONG w = ItemGetValueById(context, kItemWmId, nullptr);
    const LONG stamps = StampGetCount(context);
    if (ItemGetValueById(context, kItemWatermarkOn, nullptr) && stamps > 0 && w < (ULONGLONG)stamps) {
      const ULONGLONG kind = ItemGetValueById(context, kItemWmKind, nullptr);
      if (kind >= 1 && kind <= 3) {
        StampLoadByIndex(context, (LONG)w);
        ItemSetValueById(context, kItemWmId, w);
      }
    } else {
      ItemSetValueById(context, kItemWatermarkOn, 0);
      ItemSetValueById(context, kItemWmId, 0);
    }
  }
  const LONG now = PresetGetCount(context);
  if (now == count + 1) {
    LoadPreset(context, page, now - 1);
    SetCurrent(context, now - 1);
    ApplyThroughIconList(context, page);
  }
  if (control->window) InvalidateRect(control->window, nullptr, TRUE);
  return 1;
}

// The icon list's menu at the cursor, after the entry under it was selected: its entries follow
// the state of the buttons they stand for; a chosen one posts its command to the page.
void ShowIconListMenu(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  SendMessageW(control->window, WM_LBUTTONDOWN, wParam, lParam);
  SendMessageW(control->window, WM_LBUTTONUP, wParam, lParam);
  HMODULE library = ResLoadLanguageDll(context);
  HMENU menu = library ? LoadMenuW(library, MAKEINTRESOURCEW(kMenuIconList)) : nullptr;
  if (!menu) return;
  if (HMENU popup = GetSubMenu(menu, 0)) {
    const UINT maintenance = IsEnabled(PageControlWindow(page, kMaintenanceButton)) ? MF_ENABLED : MF_GRAYED;
    const UINT change = IsEnabled(PageControlWindow(page, kChangeButton)) ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(popup, 0, MF_BYPOSITION | maintenance);
    EnableMenuItem(popup, 1, MF_BYPOSITION | change);
    POINT at = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
    ClientToScreen(control->window, &at);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, page->window, nullptr);
  }
  DestroyMenu(menu);
}

// The icon list of the preset page: its menu commands, double click and right button.
INT OnIconList(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
               LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kMenuChange && page->window) PostMessageW(page->window, WM_COMMAND, kChangeButton, 0);
      if (LOWORD(wParam) == kMenuMaintenance && page->window)
        PostMessageW(page->window, WM_COMMAND, kMaintenanceButton, 0);
      break;
    case WM_LBUTTONDBLCLK:
      if (IsEnabled(PageControlWindow(page, kChangeButton))) PostMessageW(page->window, WM_COMMAND, kChangeButton, 0);
      break;
    case WM_RBUTTONDOWN:
      if (IsEnabled(control->window)) ShowIconListMenu(context, page, control, wParam, lParam);
      break;
    default:
      break;
  }
  return 0;
}

// The page-level message of the preset page: a control's actions left for it run now.
void RunDeferredAction(DriverContext *context) {
  const DWORD flags = ChangeFlagsGet(context);
  if (!(flags & kFlagDeferredAction)) return;
  const WORD id = LOWORD(flags);
  const PageRowTable *table = context->pageTable;
  for (size_t p = 0; table && p < table->count; p++) {
    PageRecord *owner = &table->rows[p];
    ControlRecord *target = CtlFindById(context, owner, id);
    if (!target) continue;
    PageRunNodeActions(context, owner, target->node, target->eventCode);
    break;
  }
  ChangeFlagsClear(context, kFlagDeferredAction);
}

// The controls of the preset page.
INT OnPresetPage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                 LPARAM lParam) {
  if (!control) {
    RunDeferredAction(context);
    return 0;
  }
  if (!IsCommandFor(control, message, wParam)) return 0;
  switch (control->controlId) {
    case kChangeButton:
    case kChangeDefaultButton:
      return OpenEditSheet(context, page, control);
    case kDefaultButton:
      SelectPreset(context, page, 0);
      return 0;  // the button's own handling goes on
    case kUtilityButton:
      PrintNotifyQuery(context, kPrintNotifyQueryCaps);
      CtlDispatchCommand(context, page, control, wParam, lParam);
      return 1;
    default:
      return 0;
  }
}

// The page-level messages of the save-preset dialog.
INT OnSavePresetPage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (control) return 0;
  if (ChangeFlagsGet(context) & kFlagNoCurrent) {
    ItemSetUiValueById(context, kItemPresetNo, kPresetNone);
    ChangeFlagsClear(context, kFlagNoCurrent);
  }
  if (message == WM_INITDIALOG) {
    PresetSaveDialogInit(context);
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) return PresetSaveDialogCheck(context, page);
  return 0;
}

// A refusal of the save check: the message, then the focus back in the name edit.
INT Refuse(DriverContext *context, PageRecord *page, WORD message) {
  HWND owner = page ? page->window : nullptr;
  UiShowMessage(context, owner, message, MB_ICONWARNING, MB_OK);
  if (HWND edit = PageControlWindow(page, kSaveNameEdit)) SetFocus(edit);
  return 1;
}

}  // namespace

INT PresetOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam, void *) {
  if (!context || !context->workArea) return 0;
  if (message == kMsgFocusName && wParam == 0 && page) {
    if (page->pageId == kPageSavePreset) {
      if (HWND edit = PageControlWindow(page, kSaveNameEdit)) SetFocus(edit);
      return 1;
    }
    const PresetPageControls *row = RowOfPage(page);
    if (row && row->nameEdit) {
      if (HWND edit = PageControlWindow(page, row->nameEdit)) SetFocus(edit);
      return 1;
    }
  }
  if (!page) return 0;
  const PresetPageControls *row = RowOfPage(page);
  if (row && control) {
    if (row->combo && control->controlId == row->combo) {
      if (message == WM_INITDIALOG) return FillCombo(context, control);
      if (IsCommandFor(control, message, wParam)) return ChooseInCombo(context, page, control);
      return 0;
    }
    if (row->nameEdit && control->controlId == row->nameEdit) {
      if (!IsCommandFor(control, message, wParam) || HIWORD(wParam) != EN_KILLFOCUS) return 0;
      CtlDispatchCommand(context, page, control, wParam, lParam);
      CtlReinitPresetNames(context);
      return 1;
    }
    if (control->controlId == row->maintenance) {
      if (!IsCommandFor(control, message, wParam)) return 0;
      return OpenMaintenance(context, page, control, wParam, lParam);
    }
  }
  if (page->pageId == kPagePreset) {
    if (control && control->controlId == kIconList) return OnIconList(context, page, control, message, wParam, lParam);
    return OnPresetPage(context, page, control, message, wParam, lParam);
  }
  if (page->pageId == PRESET_PAGE_MAINTENANCE)
    return PresetDialogOnMessage(context, page, control, message, wParam, lParam);
  if (page->pageId == kPageSavePreset) return OnSavePresetPage(context, page, control, message, wParam);
  return 0;
}

BOOL PresetTakesPage(WORD pageId, UINT) {
  if (pageId == kPagePreset || pageId == PRESET_PAGE_MAINTENANCE || pageId == kPageSavePreset) return TRUE;
  for (const PresetPageControls &row : kPresetPages)
    if (row.page == pageId) return TRUE;
  return FALSE;
}

BOOL PresetTakesControlMessage(WORD pageId, WORD controlId, UINT message, BOOL own) {
  if (message == kMsgFocusName) return TRUE;
  for (const PresetPageControls &row : kPresetPages) {
    if (row.page != pageId) continue;
    if (row.combo && controlId == row.combo) return message == WM_INITDIALOG || own;
    if (row.nameEdit && controlId == row.nameEdit) return own;
    if (controlId == row.maintenance) return own;
    break;
  }
  if (pageId == kPagePreset) {
    if (controlId == kIconList) return message == WM_COMMAND || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN;
    return own;
  }
  // The save dialog takes its own messages only; the maintenance page's handler is asked always.
  return pageId == PRESET_PAGE_MAINTENANCE;
}

void PresetSaveDialogInit(DriverContext *context) {
  if (!context || !context->workArea) return;
  WCHAR name[PRESET_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPresetName), name);
  if (PresetFindByName(context, name, CurrentIndex(context)) < 0) return;
  ControlRecord *edit = CtlFindById(context, PageFindById(context, kPageSavePreset), kSaveNameEdit);
  if (!edit || !edit->item) return;
  WCHAR text[PRESET_TEXT_CHARS] = {};
  ResLoadString(context, kStringCopyOf, text, PRESET_TEXT_CHARS, TRUE);
  WcsCatN(text, PRESET_TEXT_CHARS, name);
  ItemSetText(context, edit->item, text);  // cut to the item's size
}

INT PresetSaveDialogCheck(DriverContext *context, PageRecord *page) {
  if (!context || !context->workArea) return 0;
  WCHAR name[PRESET_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPresetName), name);
  const LONG current = CurrentIndex(context);
  LONG f = PresetFindByName(context, name, current);
  if (current >= 0) {
    if (f < 0) {
      f = current;  // the current preset is saved under the new name
    } else if (f != current) {
      return Refuse(context, page, kMessageOtherPreset);
    }
  }
  if (f < 0 && PresetGetCount(context) >= PRESET_MAX) return Refuse(context, page, kMessageFull);
  if (f >= 0 && !PresetIsIndexWritable(context, f)) return Refuse(context, page, kMessageNameTaken);
  if (f >= 1 && current < 0) {
    if (UiShowMessage(context, page ? page->window : nullptr, kMessageReplace, MB_ICONWARNING, MB_YESNO) != IDYES) {
      if (HWND edit = PageControlWindow(page, kSaveNameEdit)) SetFocus(edit);
      return 1;
    }
  }
  SetCurrent(context, f);
  return 0;
}

DWORD PresetLoadWarning(DriverContext *context, HWND owner, LONG n) {
  const DWORD message = PresetLoadByIndex(context, n);
  if (message) UiShowWarning(context, owner, (WORD)message);
  return message;
}
