// The buttons the page procedure handles itself: the preset buttons a preset-editing sheet
// carries next to its OK button, and the end buttons of modal pages with the checks each page
// makes before it closes.
#include <iterator>

#include <prsht.h>
#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/items/services.h"
#include "core/system/files.h"
#include "storage/default_presets.h"
#include "storage/font_substitution.h"
#include "storage/free_sizes.h"
#include "storage/presets.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/pages/images.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/tooltips.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/messages.h"

namespace {

constexpr WORD kItemPresetNo = 37;        // zdmPresetNo: value ids 119-134 are the presets 0-15
constexpr LONG kPresetValueBase = 119;
constexpr WORD kItemPresetName = 925;     // wdmPresetName
constexpr WORD kItemPresetComment = 926;  // wdmPresetComment
constexpr WORD kItemBiDirect = 710;       // zdmBiDirect

// Strings and messages of the preset buttons.
constexpr WORD kStringNewPreset = 372;
constexpr WORD kStringSavePreset = 373;
constexpr WORD kMessageNoName = 10031;
constexpr WORD kMessageNameTaken = 10024;   // preset 0's name, or a preset that cannot be written
constexpr WORD kMessageReplace = 10032;
constexpr WORD kMessageFull = 10049;        // 16 presets: no room for another
constexpr WORD kMessageBadFile = 10043;

// Pages with their own end-button steps, and their controls.
constexpr WORD kPageFreeSizeInput = 1041;
constexpr WORD kPageFreeSize = 1017;
constexpr WORD kPageOption = 1011;
constexpr WORD kPageMaintenance = 1007;
constexpr WORD kPageStampImage = 1023;
constexpr WORD kPageOverlay = 1037;
constexpr WORD kPageSavePreset = 1032;
constexpr WORD kStampFileEdit = 2341;
constexpr WORD kOverlayFileEdit = 2586;
constexpr WCHAR kOverlayExtension[] = W(".zpo");

constexpr WORD kIdClose = 8;
constexpr WORD kDialogModeModal = 4;
constexpr DWORD kUiCommandFreeSizes = 1;
constexpr DWORD kNotifyEndButton = 25;
// Page flags of the file-dialog templates, which the file dialog itself ends.
constexpr WORD kFileDialogFlags = PAGE_FILE_OPEN | PAGE_FILE_SETTINGS | PAGE_FILE_REFER | PAGE_FILE_OVERLAY_SAVE |
                                  PAGE_FILE_OVERLAY_REFER | PAGE_FILE_SAVE | PAGE_FILE_FOLDER;

// The current preset's index, -1 when none: a value past the user's list (a new user's list is
// empty) names no preset.
LONG SelectedPreset(DriverContext *context) {
  const LONG n = (LONG)(ItemGetUiValueById(context, kItemPresetNo, nullptr) & 0xffff) - kPresetValueBase;
  return n >= 0 && n < PresetGetCount(context) ? n : -1;
}

int Warn(DriverContext *context, HWND owner, WORD textId, WORD buttons = MB_OK) {
  return UiShowMessage(context, owner, textId, MB_ICONWARNING, buttons);
}

// The name typed for a preset save is usable: not empty, not preset 0's, a writable preset, and
// another preset's name only when the user agrees to replace that one (which selects it).
BOOL AcceptPresetName(DriverContext *context, HWND window) {
  WCHAR name[PRESET_TEXT_CHARS] = {};
  CtlGetText(context, PRESET_NAME_CONTROL, name);
  if (!name[0]) {
    Warn(context, window, kMessageNoName);
    return FALSE;
  }
  const LONG current = SelectedPreset(context);
  const LONG index = PresetFindByName(context, name, current);
  if (index == 0 || (index > 0 && !PresetIsIndexWritable(context, index))) {
    Warn(context, window, kMessageNameTaken);
    return FALSE;
  }
  if (index > 0 && index != current) {
    if (Warn(context, window, kMessageReplace, MB_YESNO) != IDYES) return FALSE;
    ItemSetUiValueById(context, kItemPresetNo, (ULONGLONG)(index + kPresetValueBase));
  }
  return TRUE;
}

// Gives the selected preset a user file, or appends a new preset from the name and comment
// items and selects it (`appended`). FALSE when no new preset fits.
BOOL StorePreset(DriverContext *context, HWND window, bool &appended) {
  appended = false;
  const LONG selected = SelectedPreset(context);
  if (selected >= 0) {
    PresetEnsureUserFile(context, selected);
    return TRUE;
  }
  if (PresetGetCount(context) >= PRESET_MAX) {
    Warn(context, window, kMessageFull);
    return FALSE;
  }
  WCHAR path[PRESET_TEXT_CHARS] = {};
  if (!PresetMakeUserFileName(context, path)) return FALSE;
  WCHAR name[PRESET_TEXT_CHARS] = {};
  WCHAR comment[PRESET_TEXT_CHARS] = {};
  ItemGetText(context, ItemFindById(context, kItemPresetName), name);
  ItemGetText(context, ItemFindById(context, kItemPresetComment), comment);
  PresetAppend(context, path, name, comment);
  ItemSetUiValueById(context, kItemPresetNo, (ULONGLONG)(PresetGetCount(context) + kPresetValueBase - 1));
  appended = true;
  return TRUE;
}

// A name whose last four characters are the extension, letters in either case; a shorter name
// never matches.
BOOL HasExtension(LPCWSTR name, LPCWSTR extension) {
  const size_t length = WcsLen(name), want = WcsLen(extension);
  return want > 0 && length >= want && WcsICmp(name + length - want, extension) == 0;
}

// The file checks of the stamp-image and overlay dialogs: TRUE when the named file serves.
BOOL FileServes(DriverContext *context, WORD pageId) {
  WCHAR path[PRESET_TEXT_CHARS] = {};
  if (pageId == kPageStampImage) {
    CtlGetText(context, kStampFileEdit, path);
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!ResOpenDibFile(path, &file)) return FALSE;
    CloseHandle(file);
    return TRUE;
  }
  CtlGetText(context, kOverlayFileEdit, path);
  return FileIsReadable(path) && HasExtension(path, kOverlayExtension);
}

// The maintenance page stays open while two presets share a name: PresetSelectByName posts the
// second one's index to the dialog, which selects it with a warning. TRUE keeps it open.
BOOL SelectNamedPreset(DriverContext *context, HWND window) { return PresetSelectByName(context, window, -1) >= 0; }

}  // namespace

void PagePrepareSheetButtons(DriverContext *context, HWND sheet) {
  const DWORD flags = ChangeFlagsGet(context);
  if (!(flags & (PAGE_FLAG_NEW_PRESET_BUTTON | PAGE_FLAG_SAVE_PRESET_BUTTON))) return;
  HWND ok = GetDlgItem(sheet, IDOK);
  HWND cancel = GetDlgItem(sheet, IDCANCEL);
  if (!ok || !cancel) return;
  RECT okRect = {}, cancelRect = {};
  GetWindowRect(ok, &okRect);
  GetWindowRect(cancel, &cancelRect);
  MapWindowPoints(nullptr, sheet, (POINT *)&okRect, 2);
  MapWindowPoints(nullptr, sheet, (POINT *)&cancelRect, 2);
  const LONG width = (okRect.right - okRect.left) * 4 / 3;
  const LONG height = okRect.bottom - okRect.top;
  const LONG left = okRect.right - width;
  MoveWindow(ok, left, okRect.top, width, height, TRUE);
  const LONG x = 2 * left - cancelRect.left;
  const LONG y = cancelRect.top;

  WCHAR text[WORK_TEXT_CHARS];
  if ((flags & PAGE_FLAG_NEW_PRESET_BUTTON) && (flags & PAGE_FLAG_SAVE_PRESET_BUTTON)) {
    ResLoadString(context, kStringNewPreset, text, WORK_TEXT_CHARS, TRUE);
    const DWORD style = (DWORD)GetWindowLongPtrW(ok, GWL_STYLE) & ~(DWORD)BS_DEFPUSHBUTTON;
    HWND button = CreateWindowExW((DWORD)GetWindowLongPtrW(ok, GWL_EXSTYLE), W("BUTTON"), text, style, x, y, width,
                                  height, sheet, (HMENU)(ULONG_PTR)PAGE_BUTTON_NEW_PRESET,
                                  (HINSTANCE)GetWindowLongPtrW(ok, GWLP_HINSTANCE), nullptr);
    if (button) {
      SetWindowLongPtrW(button, GWLP_WNDPROC, GetWindowLongPtrW(ok, GWLP_WNDPROC));
      SetWindowLongPtrW(button, GWLP_USERDATA, GetWindowLongPtrW(ok, GWLP_USERDATA));
      SendMessageW(button, WM_SETFONT, (WPARAM)SendMessageW(ok, WM_GETFONT, 0, 0), FALSE);
    }
    ChangeFlagsClear(context, PAGE_FLAG_NEW_PRESET_BUTTON);
  }
  if (ChangeFlagsGet(context) & PAGE_FLAG_NEW_PRESET_BUTTON) {
    ResLoadString(context, kStringNewPreset, text, WORK_TEXT_CHARS, TRUE);
    SetWindowTextW(ok, text);
    SetWindowLongPtrW(ok, GWLP_ID, PAGE_BUTTON_NEW_PRESET);
    ChangeFlagsClear(context, PAGE_FLAG_NEW_PRESET_BUTTON);
  } else if (ChangeFlagsGet(context) & PAGE_FLAG_SAVE_PRESET_BUTTON) {
    ResLoadString(context, kStringSavePreset, text, WORK_TEXT_CHARS, TRUE);
    SetWindowTextW(ok, text);
    SetWindowLongPtrW(ok, GWLP_ID, PAGE_BUTTON_SAVE_PRESET);
    ChangeFlagsClear(context, PAGE_FLAG_SAVE_PRESET_BUTTON);
  }
  ChangeFlagsAdd(context, PAGE_FLAG_BUTTONS_INSTALLED);
  UiRestoreChildWndProcs(context, sheet);
}

BOOL PageCheckRules(DriverContext *context, PageRecord *page) {
  ControlRecord proxy = {};
  if (page && page->symbol) proxy.node = (UiNode *)ModelGetNodeBySymbol(context, (SHORT)page->symbol);
  DWORD &accepted = context->workArea->sheet.accepted;
  const DWORD saved = accepted;
  accepted = 1;
  const BOOL refused = CtlApplyChange(context, page, &proxy, 0, 0) == 1 || accepted == 0;
  accepted = saved;
  return refused;
}

void PagePresetButton(DriverContext *context, PageRecord *page, HWND window, WORD id, BOOL closing) {
  if (id == PAGE_BUTTON_NEW_PRESET) ChangeFlagsAdd(context, PAGE_FLAG_PRESET_SAVING);
  if (PageCheckRules(context, page)) {
    ChangeFlagsClear(context, PAGE_FLAG_PRESET_SAVING);
    PageRefresh(context, page, 0);
    return;
  }
  if (id == PAGE_BUTTON_SAVE_PRESET && !AcceptPresetName(context, window)) {
    FeatureDispatchMessage(context, page, nullptr, PAGE_MSG_REFUSED, 0, 0);
    return;
  }
  if (id == PAGE_BUTTON_NEW_PRESET && PageOpenDialog(context, kDialogModeModal, kPageSavePreset, window) == 2) return;

  HCURSOR cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  bool appended = false;
  if (!StorePreset(context, window, appended)) {
    // No room for another preset (or no free file name): nothing was saved.
    ChangeFlagsClear(context, PAGE_FLAG_PRESET_SAVING);
    FeatureDispatchMessage(context, page, nullptr, PAGE_MSG_REFUSED, 0, 0);
    SetCursor(cursor);
    PageRefresh(context, page, 0);
    return;
  }
  const LONG n = SelectedPreset(context);
  // An existing preset 0 is never overwritten; a user's first preset, just appended as entry 0,
  // is written like any other, else its entry would name a file that was never made.
  if (n >= 0 && n < PRESET_MAX && (n >= 1 || appended)) PresetSaveByIndex(context, n);
  CtlReinitPresetNames(context);
  ItemSetUiValueById(context, kItemPresetNo, (ULONGLONG)(n + kPresetValueBase));
  if (closing) {
    ChangeFlagsClear(context, PAGE_FLAG_BUTTONS_INSTALLED);
    PostMessageW(window, WM_COMMAND, PAGE_CMD_PRESS_OK, 0);
  }
  SetCursor(cursor);
  PageRefresh(context, page, 0);
}

INT_PTR PageEndButton(DriverContext *context, PageRecord *page, HWND window, WORD id) {
  ControlRecord *control = nullptr;
  if (page) {
    const bool biDirect = page->pageId == kPageOption && ItemGetValueById(context, kItemBiDirect, nullptr) == 1;
    control = CtlFindById(context, page, biDirect ? (WORD)IDOK : id);
  }
  if (id == IDOK) {
    SetFocus(GetDlgItem(window, IDOK));
    MSG pending = {};
    if (PeekMessageW(&pending, window, PAGE_MSG_CONFLICT, PAGE_MSG_CONFLICT, PM_NOREMOVE)) return 0;
  }
  if (control && CtlApplyChange(context, page, control, 0, 0) != 0) {
    PageRefresh(context, page, 0);
    return 0;
  }
  DWORD &accepted = context->workArea->sheet.accepted;
  accepted = (id == IDCANCEL || id == IDNO) ? 0 : 1;
  if (page) {
    const bool ok = id == IDOK;
    switch (page->pageId) {
      case kPageFreeSizeInput:
        if (ok && control) PageRunNodeActions(context, page, control->node, control->eventCode);
        break;
      case kPageFreeSize:
        if (ok) {
          if (control) PageRunNodeActions(context, page, control->node, control->eventCode);
          FreeSizeSaveAll(context);
          UiRunCommand(context, kUiCommandFreeSizes);
          CtlReinitPaperSizes(context);
        } else {
          ChangeFlagsClear(context, PAGE_FLAG_FREE_SIZES_LOADED);
          FreeSizeReloadAll(context);
        }
        break;
      case kPageOption:
        if (ok || ItemGetValueById(context, kItemBiDirect, nullptr) == 1) {
          accepted = 1;
          CtlReinitSourceTrays(context);
          CtlReinitOutputTrays(context);
        }
        break;
      case kPageMaintenance:
        if (id == kIdClose) {
          HWND close = GetDlgItem(window, kIdClose);
          SetFocus(close);
          if (GetFocus() != close) return 1;
        }
        // Cancel and No close the dialog even while two presets share a name.
        if (id != IDCANCEL && id != IDNO && SelectNamedPreset(context, window)) {
          accepted = 0;
          return 0;
        }
        break;
      case kPageStampImage:
      case kPageOverlay:
        if (ok && !FileServes(context, page->pageId)) {
          Warn(context, window, kMessageBadFile);
          accepted = 0;
          return 0;
        }
        break;
      default: {
        ULONGLONG record[3] = {(ULONGLONG)(ULONG_PTR)page, (ULONGLONG)(ULONG_PTR)control, id};
        FeatureDispatchNotify(context, kNotifyEndButton, record);
        break;
      }
    }
    page->window = nullptr;
    for (SHORT i = 0; i < page->controlCount; i++)
      if (ControlRecord *c = PageGetControl(page, i)) c->window = nullptr;
  }
  if (page && (page->flags & kFileDialogFlags)) return 0;
  EndDialog(window, id);
  return 1;
}
