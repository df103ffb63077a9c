// The preset maintenance dialog: moving, deleting, renaming and commenting the registered
// presets, registering settings files as presets, and the refresh of the printer's state before
// the default presets are installed again; and the enable states of the dialog's buttons.
//
// The dialog's controls share their ids with controls of the print-quality page, so every
// control is looked up on this page alone, and the preset name and comment are read from their
// items rather than through a control found on any page.
#include "ui64/pages/preset_dialog.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/control_rules.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/data_dirs.h"
#include "storage/default_presets.h"
#include "storage/presets.h"
#include "storage/settings_file.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/preset_list.h"
#include "ui64/pages/preset_list_ops.h"
#include "ui64/pages/summary_text.h"
#include "ui64/pages/tooltips.h"
#include "ui64/ui/messages.h"

namespace {

// Controls of the dialog.
constexpr WORD kList = 2139;
constexpr WORD kDelete = 2140;
constexpr WORD kRefresh = 2141;
constexpr WORD kLoad = 2142;
constexpr WORD kMoveBack = 2143;
constexpr WORD kMoveNext = 2144;
constexpr WORD kNameEdit = 2145;
constexpr WORD kCommentEdit = 2146;
constexpr WORD kStatusEdit = 2148;
constexpr WORD kSave = 2705;

// Items: the list's selection (value ids 119-134 are the presets 0-15), name and comment.
constexpr WORD kItemSelection = 1545;
constexpr WORD kItemPresetName = 925;
constexpr WORD kItemPresetComment = 926;
constexpr LONG kFirstValueId = 119;
static constexpr WCHAR kPresetNameKey[] = W("wdmPresetName");
static constexpr WCHAR kCommentKey[] = W("wdmPresetComment");

// Messages.
constexpr WORD kMessageNoName = 10031;
constexpr WORD kMessageFull = 10049;
constexpr WORD kMessageNameTwice = 10052;

// The list of a page that is the maintenance dialog; null for any other page.
ControlRecord *DialogList(DriverContext *context, PageRecord *page) {
  if (!context || !context->workArea || !page || page->pageId != PRESET_PAGE_MAINTENANCE) return nullptr;
  return CtlFindById(context, page, kList);
}

HWND ListWindow(const ControlRecord *list) { return list ? list->window : nullptr; }

LONG EntryCount(HWND list) {
  const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
  return count > 0 ? (LONG)count : 0;
}

// The selected list position; -1 with nothing selected.
LONG Selected(HWND list) {
  const LRESULT at = list ? SendMessageW(list, LB_GETCURSEL, 0, 0) : LB_ERR;
  return at >= 0 ? (LONG)at : -1;
}

int Warn(DriverContext *context, PageRecord *page, WORD textId) {
  return UiShowMessage(context, page->window, textId, MB_ICONWARNING, MB_OK);
}

// Selects position `n` in the list and in its item.
void SelectPosition(DriverContext *context, ControlRecord *list, LONG n) {
  if (list->window) SendMessageW(list->window, LB_SETCURSEL, (WPARAM)n, 0);
  ItemSetUiValueById(context, kItemSelection, (ULONGLONG)(kFirstValueId + n));
}

// Loads preset `n` and passes the selection through the list's change cascade.
void LoadAndApply(DriverContext *context, PageRecord *page, ControlRecord *list, LONG n) {
  const DWORD message = PresetLoadByIndex(context, n);
  if (message) Warn(context, page, (WORD)message);
  ItemSetUiValueById(context, kItemSelection, (ULONGLONG)(kFirstValueId + n));
  CtlApplyChange(context, page, list, (ULONGLONG)(kFirstValueId + n), 0);
}

// Puts the name and comment of list entry `n` into the name and comment items.
void ShowEntryText(DriverContext *context, HWND list, LONG n) {
  LPWSTR text = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  if (!text) return;
  PresetReadListEntryText(context, list, n, PRESET_ENTRY_NAME, text);
  ItemSetText(context, ItemFindById(context, kItemPresetName), text);
  PresetReadListEntryText(context, list, n, PRESET_ENTRY_COMMENT, text);
  ItemSetText(context, ItemFindById(context, kItemPresetComment), text);
  MemFree(text);
}

void FocusNameEdit(PageRecord *page, bool selectAll) {
  if (!page->window) return;
  HWND edit = GetDlgItem(page->window, kNameEdit);
  if (!edit) return;
  SetFocus(edit);
  if (selectAll) SendMessageW(edit, EM_SETSEL, 0, -1);
}

// Move back and move next: one swap of neighbouring entries, never into or out of position 0.
void MoveEntry(DriverContext *context, PageRecord *page, ControlRecord *list, bool back) {
  HWND window = ListWindow(list);
  const LONG s = Selected(window), c = EntryCount(window);
  LONG t = s;
  if (back && s > 0) t = s - 1;
  if (!back && s < c - 1) t = s + 1;
  if (t == s || s <= 0 || t <= 0) return;
  PresetSwapListEntries(context, window, s, t);
  CtlReinitPresetNames(context);
  SelectPosition(context, list, t);
  ShowEntryText(context, window, t);
  PageRefresh(context, page, 0);
}

// Delete: after the button's alert answered OK, the entry moves to the end by swaps of
// neighbours and the last entry is emptied; the entry now at its place (or the new last) is
// selected and loaded.
void DeleteEntry(DriverContext *context, PageRecord *page, ControlRecord *list, ControlRecord *button) {
  HWND window = ListWindow(list);
  LONG s = Selected(window);
  if (s <= 0) return;
  if (PageRunNodeAlert(context, page, button->node) != IDOK) return;
  const LONG c = EntryCount(window);
  if (!PresetDeleteListEntry(context, window, s, c)) return;
  CtlReinitPresetNames(context);
  if (s >= c - 1) s = c - 2;
  if (s < 0) s = 0;
  SelectPosition(context, list, s);
  LoadAndApply(context, page, list, s);
  ShowEntryText(context, window, s);
  PageRefresh(context, page, 1);
}

// Where the file name of a path begins: after its last backslash.
LPCWSTR FileNameOf(LPCWSTR path) {
  LPCWSTR slash = WcsRChr(path, W('\\'));
  return slash ? slash + 1 : path;
}

// The dialog's file choice: one file, or a folder and several names separated by single
// blanks. A list is told by a blank right before the first name and a blank among the names;
// a single path keeps its blanks.
bool IsFileList(LPCWSTR chosen, DWORD offset) {
  if (!chosen || offset == 0 || chosen[offset - 1] != W(' ')) return false;
  return WcsChr(chosen + offset, W(' ')) != nullptr;
}

// Load: the settings-file dialog of the button's kind, then every chosen file registered.
void LoadFiles(DriverContext *context, PageRecord *page, ControlRecord *list, ControlRecord *button,
               WPARAM wParam, LPARAM lParam) {
  HWND window = ListWindow(list);
  if (EntryCount(window) >= PRESET_MAX || PresetGetCount(context) >= PRESET_MAX) return;
  // Only the dialog opened now may count as accepted: a flag left from an earlier dialog would
  // register the file chosen there again.
  DWORD &accepted = context->workArea->sheet.accepted;
  accepted = 0;
  CtlDispatchCommand(context, page, button, wParam, lParam);
  if (accepted != 1) return;
  LPCWSTR buffer = PresetGetFilePathBuffer(context);
  LPWSTR chosen = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  if (!buffer || !chosen) {
    MemFree(chosen);
    return;
  }
  WcsCpyN(chosen, PRESET_TEXT_CHARS, buffer);
  const DWORD offset = PresetGetFileNameOffset(context);
  if (IsFileList(chosen, offset)) {
    PresetAddFromFileList(context, page, window, chosen, offset);
  } else if (!PresetAddOneFile(context, page, window, chosen) && PresetGetCount(context) >= PRESET_MAX) {
    Warn(context, page, kMessageFull);
  }
  MemFree(chosen);
  PageRefresh(context, page, 1);
}

// The key of the preset-name item in a settings file: the item's own name.
LPCWSTR PresetNameKey(DriverContext *context) {
  const ItemRow *row = ItemFindById(context, kItemPresetName);
  return row && row->side && row->side->name ? row->side->name : kPresetNameKey;
}

// A printer-level or enabled custom-media item whose value the refresh keeps. Only numbers and
// bits fit the list's 32-bit values: the value of a text item is the address of its field.
bool IsKeptPrinterItem(const DriverContext *context, const ItemRow *row) {
  if (!DevSettingsIsPrinterItem(context, row) && !DevSettingsIsCustomMediaItem(context, row)) return false;
  const DWORD kind = ItemTypeGetKind(row->type);
  return (kind >= ITEM_KIND_I8 && kind <= ITEM_KIND_U32) || ItemTypeIsBit(row->type);
}

// Refresh: the printer's state asked again, the printer-level values kept for the pages, the
// default presets installed again, and a preset selected (a name used twice is shown).
void RefreshPresets(DriverContext *context, PageRecord *page, ControlRecord *list) {
  BidiRefreshForSheet(context, page->window);
  UiHideTooltip(context, nullptr, page->window, 0, 0);

  PresetFreeSavedValues(context);
  ItemRowTable *items = context->itemTable;
  const DWORD rows = items && items->rows ? (DWORD)items->count : 0;
  DWORD count = 0;
  for (DWORD i = 0; i < rows; i++)
    if (IsKeptPrinterItem(context, &items->rows[i])) count++;
  if (count) {
    PresetSavedValue *saved = (PresetSavedValue *)MemAllocZeroed((count + 1) * sizeof(PresetSavedValue));
    DWORD n = 0;
    for (DWORD i = 0; saved && i < rows && n < count; i++) {
      ItemRow *row = &items->rows[i];
      if (!IsKeptPrinterItem(context, row)) continue;
      saved[n++] = {i, (DWORD)ItemGetUiValue(context, row)};
    }
    context->workArea->savedPrinterValues = saved;
  }

  PresetReinstallDefaults(context, TRUE);
  LONG d = PresetSelectByName(context, page->window, -1);
  if (d < 0 || d >= PresetGetCount(context)) d = 0;
  CtlReinitPresetNames(context);
  SelectPosition(context, list, d);
  FocusNameEdit(page, true);
  LoadAndApply(context, page, list, d);
  PageRefresh(context, page, 1);
}

// Saves preset `s` after its name or comment changed. A read-only preset file is not written:
// only the list takes the new name and comment. The copy of an installed default and a file
// that may not be written in place are first replaced by a user file of their own.
void SaveRenamedPreset(DriverContext *context, HWND list, LONG s) {
  if (!PresetIsIndexWritable(context, s)) {
    LPWSTR name = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
    LPWSTR comment = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
    if (name && comment) {
      ItemGetText(context, ItemFindById(context, kItemPresetName), name);
      ItemGetText(context, ItemFindById(context, kItemPresetComment), comment);
      PresetSetListEntryText(context, list, s, name, comment);
    }
    MemFree(name);
    MemFree(comment);
    return;
  }
  if (PresetEnsureUserFile(context, s)) PresetSaveByIndex(context, s);
}

// TRUE when the preset name item is empty.
bool NameIsEmpty(DriverContext *context) {
  WCHAR *name = context->workArea->text;
  name[0] = 0;
  ItemGetText(context, ItemFindById(context, kItemPresetName), name);
  return name[0] == 0;
}

// The name and comment edits: the edit's kind stores the text; leaving the edit saves the
// selected preset under a name that is not empty (never preset 0).
INT EditCommand(DriverContext *context, PageRecord *page, ControlRecord *list, ControlRecord *edit, WPARAM wParam,
                LPARAM lParam) {
  const WORD notification = HIWORD(wParam);
  if (notification == EN_CHANGE) {
    CtlDispatchCommand(context, page, edit, wParam, lParam);
    return 1;
  }
  if (notification != EN_KILLFOCUS) return 0;
  CtlDispatchCommand(context, page, edit, wParam, lParam);
  const LONG s = Selected(ListWindow(list));
  if (s <= 0 || s >= PresetGetCount(context)) return 1;
  // The complaint's message box takes the focus from the edit again: that second leave is not
  // checked once more.
  static bool checking = false;
  if (checking) return 1;
  checking = true;
  const INT refused = PresetCheckNameNotEmpty(context, page, ListWindow(list), s);
  checking = false;
  if (!refused) SaveRenamedPreset(context, ListWindow(list), s);
  return 1;
}

// WM_APP+4 from PresetSelectByName: two presets share a name; the later one is shown.
INT SelectNamedTwice(DriverContext *context, PageRecord *page, ControlRecord *list, WPARAM wParam) {
  if (wParam >= (WPARAM)PresetGetCount(context)) return 1;
  const LONG b = (LONG)wParam;
  Warn(context, page, kMessageNameTwice);
  FocusNameEdit(page, false);
  SelectPosition(context, list, b);
  LoadAndApply(context, page, list, b);
  PageRefresh(context, page, 1);
  return 1;
}

// Writes the greyed bits of a control's state word (1 disabled, 0 enabled).
void SetDisabled(ControlRecord *control, bool disabled) {
  control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | ((disabled ? 1 : 0) << CTL_STATE_GREY_SHIFT));
}

}  // namespace

INT PresetDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam) {
  ControlRecord *list = DialogList(context, page);
  if (!list) return 0;
  if (!control) {
    if (message == PRESET_MSG_SELECT) return SelectNamedTwice(context, page, list, wParam);
    if (message == WM_INITDIALOG) PresetFreeSavedValues(context);
    return 0;
  }
  if (control == list) return 0;
  if (control->controlId == kStatusEdit) {
    if (message == WM_PAINT) SummaryBuildText(context, page, control);
    return 0;
  }
  if (message != WM_COMMAND || LOWORD(wParam) != control->controlId) return 0;
  switch (control->controlId) {
    case kMoveBack:
    case kMoveNext:
      MoveEntry(context, page, list, control->controlId == kMoveBack);
      return 1;
    case kDelete:
      if (Selected(ListWindow(list)) == 0) return 0;
      DeleteEntry(context, page, list, control);
      return 1;
    case kLoad:
      LoadFiles(context, page, list, control, wParam, lParam);
      return 1;
    case kRefresh:
      RefreshPresets(context, page, list);
      return 1;
    case kNameEdit:
    case kCommentEdit:
      return EditCommand(context, page, list, control, wParam, lParam);
    default:
      return 0;
  }
}

INT PresetCheckNameNotEmpty(DriverContext *context, PageRecord *page, HWND list, LONG s) {
  if (!context || !context->workArea || !NameIsEmpty(context)) return 0;
  UiShowMessage(context, page ? page->window : nullptr, kMessageNoName, MB_ICONWARNING, MB_OK);
  if (page) FocusNameEdit(page, false);
  if (list) SendMessageW(list, LB_SETCURSEL, (WPARAM)s, 0);
  return 1;
}

BOOL PresetAddOneFile(DriverContext *context, PageRecord *page, HWND, LPCWSTR path) {
  ControlRecord *listControl = DialogList(context, page);
  if (!listControl || !path || !path[0]) return FALSE;
  if (PresetGetCount(context) >= PRESET_MAX) return FALSE;
  // The list is read by every later load: only a file of the data directories is registered.
  if (WcsLen(path) >= MAX_PATH || !DataPathIsTrusted(context, path)) return FALSE;
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return FALSE;
  LPWSTR name = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  LPWSTR comment = (LPWSTR)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  if (!name || !comment) {
    MemFree(name);
    MemFree(comment);
    return FALSE;
  }
  LPCWSTR section = IniGetPrinterSection(context);
  IniGetString(section, PresetNameKey(context), W(""), name, PRESET_TEXT_CHARS, path);
  IniGetString(section, kCommentKey, W(""), comment, PRESET_TEXT_CHARS, path);
  if (!name[0]) {
    WcsCpyN(name, PRESET_TEXT_CHARS, FileNameOf(path));
    if (WCHAR *dot = WcsRChr(name, W('.'))) *dot = 0;
  }
  PresetAppend(context, path, name, comment);
  MemFree(name);
  MemFree(comment);
  const LONG n = PresetGetCount(context) - 1;
  if (n < 0) return FALSE;
  LoadAndApply(context, page, listControl, n);
  CtlReinitPresetNames(context);
  SelectPosition(context, listControl, n);
  return TRUE;
}

void PresetAddFromFileList(DriverContext *context, PageRecord *page, HWND list, LPCWSTR chosen, DWORD offset) {
  if (!DialogList(context, page) || !chosen || offset == 0) return;
  const size_t length = WcsLen(chosen);
  if (offset > length) return;
  // The folder ends before the blank that separates it from the names.
  WCHAR folder[MAX_PATH];
  const size_t folderLength = offset - 1;
  if (folderLength == 0 || folderLength >= MAX_PATH) return;
  WcsCpyN(folder, folderLength + 1, chosen);
  const bool endsWithSlash = folder[folderLength - 1] == W('\\');
  bool warned = false;
  for (size_t at = offset; at < length;) {
    size_t end = at;
    while (end < length && chosen[end] != W(' ')) end++;
    if (end > at) {
      if (PresetGetCount(context) >= PRESET_MAX) {
        // The list holds 16 presets: the remaining files are not registered.
        if (!warned) Warn(context, page, kMessageFull);
        warned = true;
        break;
      }
      WCHAR path[MAX_PATH];
      const size_t need = folderLength + (endsWithSlash ? 0 : 1) + (end - at);
      if (need < MAX_PATH) {
        WcsCpyN(path, MAX_PATH, folder);
        if (!endsWithSlash) WcsCatN(path, MAX_PATH, W("\\"));
        const size_t base = WcsLen(path);
        WcsCpyN(path + base, end - at + 1, chosen + at);
        PresetAddOneFile(context, page, list, path);
      }
    }
    at = end + 1;
  }
}

INT PresetOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_CTL_HIDDEN_STATE || !record || !context || !context->workArea) return 0;
  NotifyCtlHiddenState *query = (NotifyCtlHiddenState *)record;
  ControlRecord *control = query->control;
  ControlRecord *list = DialogList(context, query->page);
  if (!control || !list || !list->item) return 0;
  const WORD id = control->controlId;
  if (id != kMoveBack && id != kMoveNext && id != kDelete && id != kLoad && id != kSave) return 0;
  const LONG p = (LONG)(SHORT)ItemGetUiValueById(context, kItemSelection, nullptr) - kFirstValueId;
  const LONG c = PresetGetCount(context);
  bool disabled = false;
  switch (id) {
    case kMoveBack:
      disabled = !(p >= 2 && p < c);
      break;
    case kMoveNext:
      disabled = !(p >= 1 && p < c - 1);
      break;
    case kDelete:
      disabled = !(p >= 1 && p < c);
      break;
    case kLoad:
      disabled = EntryCount(ListWindow(list)) >= PRESET_MAX || c >= PRESET_MAX;
      break;
    default:
      disabled = p < 0;
      break;
  }
  SetDisabled(control, disabled);
  query->handled = 1;
  return 1;
}

BOOL PresetRestoreSavedValues(DriverContext *context) {
  if (!context || !context->workArea || !context->workArea->savedPrinterValues) return FALSE;
  const PresetSavedValue *saved = context->workArea->savedPrinterValues;
  ItemRowTable *items = context->itemTable;
  const DWORD rows = items && items->rows ? (DWORD)items->count : 0;
  for (const PresetSavedValue *v = saved; v->position || v->uiValue; v++)
    if (v->position < rows && IsKeptPrinterItem(context, &items->rows[v->position]))
      ItemSetUiValue(context, &items->rows[v->position], v->uiValue);
  PresetFreeSavedValues(context);
  return TRUE;
}

void PresetFreeSavedValues(DriverContext *context) {
  if (!context || !context->workArea) return;
  MemFree(context->workArea->savedPrinterValues);
  context->workArea->savedPrinterValues = nullptr;
}
