// The file dialogs' hook: the checks of a typed name on OK and on the settings-file buttons, the
// extension added or replaced, the questions before overwriting and deleting, the test loads,
// the spool folder picker's store, and the name routines that build bounded wide paths.
#include "ui64/pages/file_dialog_hook.h"

#include <wchar16.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/devmode_history.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/admin_test.h"
#include "core/system/files.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "storage/font_substitution.h"
#include "storage/presets.h"
#include "storage/printer_data.h"
#include "storage/settings_file.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/images.h"
#include "ui64/ui/resources.h"

namespace {

// Pages the hook treats by id: the settings-file open page with its multiple selection, and the
// spool folder picker.
constexpr WORD kPageFileOpen = 4001;
constexpr WORD kPageSpoolFolder = 4015;
// Items and controls whose values the hook reads or checks.
constexpr WORD kItemSpoolFolderAll = 1106;  // wdmSpoolDirectoryAll: the folder applies to all printers
constexpr WORD kItemOverlayPath = 953;      // wdmOvlPath
constexpr WORD kStampImageControl = 2341;   // the item of the stamp image's file name
constexpr WORD kOverlayFileControl = 2586;  // the item of the overlay's file name
// The most presets a multiple selection may lead to.
constexpr LONG kPresetLimit = 16;
constexpr WCHAR kSpoolValue[] = W("SpoolDirectory");
constexpr WCHAR kTempFolder[] = W("\\temp");
constexpr WCHAR kAllFiles[] = W("*.*");

// The hook's messages (language library string ids).
enum HookMessage : WORD {
  MSG_READ_ONLY = 374,          // the file to overwrite or delete is marked read-only
  MSG_REGISTERED = 375,         // the file to delete is a registered preset or quality setting
  MSG_LOAD_MISSING = 10023,     // the file to load does not exist
  MSG_BAD_NAME = 10024,         // no file name, a path too long, a bad overlay name
  MSG_WRONG_EXTENSION = 10025,  // OK puts the page's extension in place
  MSG_OVERWRITE = 10026,        // the file exists: OK overwrites
  MSG_DELETE_MISSING = 10027,   // the file to delete does not exist
  MSG_CONFIRM_DELETE = 10028,
  MSG_NOT_USABLE = 10043,  // not a readable bitmap, a missing file or folder
  MSG_TOO_MANY_PRESETS = 10049,
  MSG_OVERLAY_EXTENSION = 10060,  // OK puts the overlay extension in place
  MSG_FOLDER_LOCKED = 10200,      // the spool folder cannot be changed by this user
};

// Answers of the hook: 0 lets the dialog go on (for OK: end), 1 keeps the message from it.
constexpr UINT_PTR kGoOn = 0;
constexpr UINT_PTR kKeep = 1;

DriverContext *ContextOf(HWND window) { return (DriverContext *)GetWindowLongPtrW(window, DWLP_USER); }

const PageRecord *CurrentPage(DriverContext *context) {
  return context ? PageFindById(context, context->currentPageId) : nullptr;
}

BOOL HasFlag(const PageRecord *page, WORD flag) { return page && (page->flags & flag) != 0; }

void SetAccepted(DriverContext *context, DWORD accepted) {
  if (context->workArea) context->workArea->sheet.accepted = accepted;
}

INT ResultCode(DriverContext *context) { return context->workArea ? context->workArea->fileDialogs.resultCode : 0; }

void SetResultCode(DriverContext *context, INT code) {
  if (context->workArea) context->workArea->fileDialogs.resultCode = code;
}

// Shows message `textId` as a warning owned by the dialog, captioned with the printer's name;
// with `okCancel` TRUE when the user chose OK.
int Warn(DriverContext *context, HWND dialog, WORD textId, BOOL okCancel = FALSE) {
  WCHAR spare[WORK_TEXT_CHARS];
  LPWSTR text = context->workArea ? context->workArea->text : spare;
  ResLoadString(context, textId, text, (INT)WORK_TEXT_CHARS, TRUE);
  return MessageBoxW(dialog, text, PrnGetPrinterName(context), MB_ICONWARNING | (okCancel ? MB_OKCANCEL : MB_OK));
}

BOOL AskOk(DriverContext *context, HWND dialog, WORD textId) { return Warn(context, dialog, textId, TRUE) != IDCANCEL; }

BOOL HasWildcard(LPCWSTR text) { return WcsChr(text, W('*')) || WcsChr(text, W('?')); }

// The name edit's text into `out` (FILE_DLG_TEXT_CHARS characters).
void ReadName(HWND dialog, LPWSTR out) {
  out[0] = 0;
  GetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, out, (int)FILE_DLG_TEXT_CHARS);
}

void SendCommand(HWND dialog, WORD id) { SendMessageW(dialog, WM_COMMAND, id, 0); }

// Where the file name of `path` starts: after its last backslash, or the start.
size_t NameStart(LPCWSTR path) {
  const WCHAR *slash = WcsRChr(path, W('\\'));
  return slash ? (size_t)(slash - path) + 1 : 0;
}

// TRUE when the file name of `path` ends in the page's pattern extension (either case).
BOOL HasPatternExtension(const PageRecord *page, LPCWSTR path) {
  const size_t length = WcsLen(path);
  if (length < 4 || length - 4 < NameStart(path)) return FALSE;
  return FileHasPatternExtension(page, path + length - 4);
}

// Replaces the extension of the name in the edit and reads it back into `name`; FALSE when the
// result would not fit (the edit is left alone).
BOOL ReplaceExtensionInEdit(const PageRecord *page, HWND dialog, LPWSTR name) {
  ReadName(dialog, name);
  if (!FileNameReplaceExtension(page, name, FILE_DLG_TEXT_CHARS)) return FALSE;
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, name);
  return TRUE;
}

// The full path of `name` with the pattern extension added when missing, refused with message
// 10024 when it does not fit or has FILE_DLG_PATH_LIMIT characters or more.
BOOL BuildPath(DriverContext *context, const PageRecord *page, HWND dialog, LPCWSTR name, BOOL fromRoot, LPWSTR path) {
  if (FileDlgFullPath(dialog, name, fromRoot, path, FILE_DLG_TEXT_CHARS) &&
      FileNameAddExtension(page, path, FILE_DLG_TEXT_CHARS) && WcsLen(path) < FILE_DLG_PATH_LIMIT)
    return TRUE;
  Warn(context, dialog, MSG_BAD_NAME);
  return FALSE;
}

// TRUE when `path` fits the text item `row`: wide items hold size / 2 - 1 characters, 8-bit
// items their size less the terminator in the system code page, which must have every character
// (a replaced one would name another file). No row: no limit.
BOOL PathFitsItem(const ItemRow *row, LPCWSTR path) {
  if (!row) return TRUE;
  const DWORD size = ItemTypeGetSize(row->type);
  const int length = (int)WcsLen(path);
  const DWORD kind = ItemTypeGetKind(row->type);
  if (kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXTW_TABLE) return (DWORD)length + 1 <= size / 2;
  BOOL replaced = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, 0, path, length, nullptr, 0, nullptr, &replaced);
  return !replaced && bytes >= 0 && (DWORD)bytes + 1 <= size;
}

const ItemRow *ControlItem(DriverContext *context, WORD controlId) {
  const ControlRecord *control = CtlFindById(context, nullptr, controlId);
  return control ? control->item : nullptr;
}

// Loads the settings file inside a history level of its own and restores the sheet's settings
// afterwards; with `saveBack` a load that succeeded is saved back into the file before the
// restore. The settings-file status: 0 when the file loaded.
DWORD TestLoad(DriverContext *context, LPCWSTR path, DWORD flags, BOOL saveBack) {
  if (!context->workArea) return SETFILE_STATUS_UNREADABLE;
  // Without a level of its own the load would change the sheet's settings for good; on a full
  // history a push would drop the oldest level, which the sheet's own Cancel needs.
  if (DevmodeHistoryGetDepth(context) >= DEVMODE_HISTORY_DEPTH || DevmodeHistoryPush(context) == HISTORY_FAILED)
    return SETFILE_STATUS_UNREADABLE;
  context->workArea->setFileStatus = SETFILE_STATUS_OK;
  SetFileLoad(context->printer, context, path, flags);
  const DWORD status = context->workArea->setFileStatus;
  if (saveBack && status == SETFILE_STATUS_OK) SetFileSave(context->printer, context, path, flags);
  DevmodeHistoryPop(context, TRUE);
  return status;
}

// The settings-file open page's multiple selection: blank-separated names of the current
// folder, each test-loaded as presets.
UINT_PTR OkMultipleSelection(DriverContext *context, const PageRecord *page, HWND dialog, LPWSTR text) {
  WCHAR names[FILE_DLG_TEXT_CHARS] = {};
  LONG count = PresetGetCount(context);
  for (LPCWSTR p = text; *p;) {
    while (*p == W(' ')) p++;
    if (!*p) break;
    count++;
    while (*p && *p != W(' ')) p++;
  }
  // The names would make more presets than the list holds.
  if (count > kPresetLimit) {
    Warn(context, dialog, MSG_TOO_MANY_PRESETS);
    return kKeep;
  }
  for (LPWSTR p = text; *p;) {
    while (*p == W(' ')) p++;
    if (!*p) break;
    WCHAR name[FILE_DLG_TEXT_CHARS] = {};
    size_t n = 0;
    for (; p[n] && p[n] != W(' '); n++) name[n] = p[n];
    name[n] = 0;
    p += n;
    if (HasWildcard(name)) return kGoOn;  // the dialog takes it as a filter
    WCHAR path[FILE_DLG_TEXT_CHARS];
    if (!FileNameAddExtension(page, name, FILE_DLG_TEXT_CHARS) || !BuildPath(context, page, dialog, name, FALSE, path))
      return kKeep;
    if ((names[0] && !WcsCatN(names, FILE_DLG_TEXT_CHARS, W(" "))) || !WcsCatN(names, FILE_DLG_TEXT_CHARS, name)) {
      Warn(context, dialog, MSG_BAD_NAME);
      return kKeep;
    }
    if (TestLoad(context, path, SETFILE_PRESET, FALSE) != SETFILE_STATUS_OK) return kKeep;
  }
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, names);
  SetAccepted(context, 1);
  return kGoOn;
}

// TRUE when `folder` is absolute: a drive letter, ':' and '\', or a "\\server\share" path.
BOOL IsAbsoluteFolder(LPCWSTR folder) {
  const BOOL drive = ((folder[0] >= W('a') && folder[0] <= W('z')) || (folder[0] >= W('A') && folder[0] <= W('Z'))) &&
                     folder[1] == W(':') && folder[2] == W('\\');
  const BOOL share = folder[0] == W('\\') && folder[1] == W('\\') && folder[2] && folder[2] != W('\\');
  return drive || share;
}

BOOL IsExistingFolder(LPCWSTR folder) {
  const DWORD attributes = GetFileAttributesW(folder);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The default spool folder into `out` (MAX_PATH characters): the Windows directory's "temp",
// or the Windows directory when that does not exist. `temp` receives the former in any case.
void DefaultSpoolFolder(LPWSTR out, LPWSTR temp) {
  WCHAR windows[MAX_PATH] = {};
  PathGetSystemWindowsDir(windows, MAX_PATH);
  WcsCpyN(temp, MAX_PATH, windows);
  if (!WcsCatN(temp, MAX_PATH, kTempFolder)) temp[0] = 0;
  WcsCpyN(out, MAX_PATH, temp[0] && GetFileAttributesW(temp) != INVALID_FILE_ATTRIBUTES ? temp : windows);
}

// Stores `folder` as the spool folder: the machine-wide value when item 1106 is set, which only
// an administrator of the machine may change, else the printer's value, which only a caller who
// administers the printer may change. The Windows directory's "temp" is stored empty.
BOOL StoreSpoolFolder(DriverContext *context, HWND dialog, LPCWSTR folder) {
  const BOOL allPrinters = ItemGetValueById(context, kItemSpoolFolderAll, nullptr) == 1;
  HANDLE admin = nullptr;
  if (allPrinters) {
    if (!SecurityIsAdministrator(context)) {
      Warn(context, dialog, MSG_FOLDER_LOCKED);
      return FALSE;
    }
  } else {
    PRINTER_DEFAULTSW access = {nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
    LPWSTR name = PrnGetPrinterName(context);
    if (!name || !OpenPrinterW(name, &admin, &access)) {
      Warn(context, dialog, MSG_FOLDER_LOCKED);
      return FALSE;
    }
  }
  BOOL stored = FALSE;
  if (!IsAbsoluteFolder(folder)) {
    Warn(context, dialog, MSG_BAD_NAME);
  } else if (!IsExistingFolder(folder)) {
    Warn(context, dialog, MSG_NOT_USABLE);
  } else {
    WCHAR temp[MAX_PATH], fallback[MAX_PATH];
    DefaultSpoolFolder(fallback, temp);
    LPCWSTR value = temp[0] && WcsICmp(folder, temp) == 0 ? W("") : folder;
    const DWORD bytes = (DWORD)(WcsLen(value) + 1) * sizeof(WCHAR);
    stored = allPrinters ? RegSetDriverValue(kSpoolValue, value, bytes)
                         : PrnSetData(admin, value, bytes, REG_SZ, kSpoolValue);
  }
  if (admin) ClosePrinter(admin);
  return stored;
}

// OK on the spool folder picker: a typed folder is opened by the dialog; an empty name stores
// the current folder and closes the dialog as cancelled (nothing of the sheet changes).
UINT_PTR OkSpoolFolder(DriverContext *context, HWND dialog, LPWSTR text) {
  if (WcsCmp(text, kAllFiles) == 0) {
    text[0] = 0;
    SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, text);
  }
  if (text[0]) return kGoOn;
  WCHAR folder[FILE_DLG_TEXT_CHARS];
  if (!FileDlgCurrentFolder(dialog, folder, FILE_DLG_TEXT_CHARS) || WcsLen(folder) >= FILE_DLG_PATH_LIMIT) {
    Warn(context, dialog, MSG_BAD_NAME);
    return kKeep;
  }
  const size_t length = WcsLen(folder);
  if (length > 3 && folder[length - 1] == W('\\')) folder[length - 1] = 0;
  if (!StoreSpoolFolder(context, dialog, folder)) return kKeep;
  SendCommand(dialog, IDCANCEL);
  return kKeep;
}

// OK on the stamp image page: the file must be a bitmap that its item can hold.
UINT_PTR OkBitmap(DriverContext *context, HWND dialog, LPCWSTR path) {
  HANDLE file = INVALID_HANDLE_VALUE;
  if (!ResOpenDibFile(path, &file)) {
    Warn(context, dialog, MSG_NOT_USABLE);
    return kKeep;
  }
  CloseHandle(file);
  if (!PathFitsItem(ControlItem(context, kStampImageControl), path)) {
    Warn(context, dialog, MSG_BAD_NAME);
    return kKeep;
  }
  SetAccepted(context, 1);
  return kGoOn;
}

// OK on the overlay save page: a name with the overlay extension, asked before an overwrite.
UINT_PTR OkOverlaySave(DriverContext *context, const PageRecord *page, HWND dialog, LPWSTR text, LPWSTR path) {
  if (!HasPatternExtension(page, path)) {
    if (!AskOk(context, dialog, MSG_OVERLAY_EXTENSION)) return kKeep;
    if (!ReplaceExtensionInEdit(page, dialog, text) || !BuildPath(context, page, dialog, text, FALSE, path))
      return kKeep;
  }
  if (!PathFitsItem(ItemFindById(context, kItemOverlayPath), path)) {
    Warn(context, dialog, MSG_BAD_NAME);
    return kKeep;
  }
  if (FileIsReadable(path) && !AskOk(context, dialog, MSG_OVERWRITE)) return kKeep;
  SetAccepted(context, 1);
  return kGoOn;
}

// OK on the overlay reference page: an existing overlay file.
UINT_PTR OkOverlayRefer(DriverContext *context, const PageRecord *page, HWND dialog, LPCWSTR path) {
  if (!FileIsReadable(path)) {
    Warn(context, dialog, MSG_NOT_USABLE);
    return kKeep;
  }
  if (!HasPatternExtension(page, path) || !PathFitsItem(ControlItem(context, kOverlayFileControl), path)) {
    Warn(context, dialog, MSG_BAD_NAME);
    return kKeep;
  }
  SetAccepted(context, 1);
  return kGoOn;
}

// OK on the settings save page: asks before overwriting and before putting the settings
// extension in place, then asks the page engine to save. The accepted word stays as it is.
UINT_PTR OkSettingsSave(DriverContext *context, const PageRecord *page, HWND dialog, LPWSTR text) {
  WCHAR path[FILE_DLG_TEXT_CHARS];
  if (!BuildPath(context, page, dialog, text, TRUE, path)) return kKeep;
  // A replaced extension names another file, which is asked about again.
  for (;;) {
    if (FileIsReadable(path)) {
      if (!AskOk(context, dialog, MSG_OVERWRITE)) return kKeep;
      break;
    }
    if (HasPatternExtension(page, path)) break;
    if (!AskOk(context, dialog, MSG_WRONG_EXTENSION)) return kKeep;
    if (!ReplaceExtensionInEdit(page, dialog, text) || !BuildPath(context, page, dialog, text, TRUE, path))
      return kKeep;
    if (!HasPatternExtension(page, path)) return kKeep;
  }
  SetResultCode(context, FILE_RESULT_SAVE);
  return kGoOn;
}

// OK on the settings-file pages: the settings page's OK is its save button; otherwise the
// file is test-loaded (unless a save asked for it). A refusal forgets the button's result, so
// that a later OK is not taken for that button.
UINT_PTR OkSettingsFile(DriverContext *context, const PageRecord *page, HWND dialog, LPCWSTR text) {
  if (HasFlag(page, PAGE_FILE_SETTINGS) && ResultCode(context) == 0) {
    SendCommand(dialog, (WORD)FILE_RESULT_SAVE);
    return kKeep;
  }
  WCHAR path[FILE_DLG_TEXT_CHARS];
  if (!BuildPath(context, page, dialog, text, FALSE, path)) {
    SetResultCode(context, 0);
    return kKeep;
  }
  if (ResultCode(context) != FILE_RESULT_SAVE) {
    const DWORD flags = SETFILE_PRESET | SETFILE_DRIVER_SECTION;
    LPCWSTR printerName = PrnGetPrinterName(context), driverName = PrnGetDriverName(context);
    const BOOL saveBack =
        HasFlag(page, PAGE_FILE_OPEN) && printerName && driverName && WcsCmp(printerName, driverName) != 0;
    if (TestLoad(context, path, flags, saveBack) != SETFILE_STATUS_OK) {
      SetResultCode(context, 0);
      return kKeep;
    }
  }
  SetAccepted(context, 1);
  return kGoOn;
}

// OK (IDOK, also sent by the hook itself): 0 lets the dialog end, 1 keeps it open.
UINT_PTR OnOk(DriverContext *context, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FileDlgClearState(context, message, wParam, lParam, 0);
  // Without its context or page the hook cannot judge the name: the dialog goes on.
  const PageRecord *page = CurrentPage(context);
  if (!page) return kGoOn;
  WCHAR text[FILE_DLG_TEXT_CHARS];
  ReadName(dialog, text);
  if (context->currentPageId == kPageFileOpen && WcsChr(text, W(' ')))
    return OkMultipleSelection(context, page, dialog, text);
  if (context->currentPageId == kPageSpoolFolder) return OkSpoolFolder(context, dialog, text);
  if (HasWildcard(text)) return kGoOn;
  // A name that is empty, a folder or only an extension would save or load a file named only
  // by the extension added to it.
  if (FileNameNamesNoFile(text) || !FileNameAddExtension(page, text, FILE_DLG_TEXT_CHARS)) {
    Warn(context, dialog, MSG_BAD_NAME);
    return kKeep;
  }
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, text);
  if (HasFlag(page, PAGE_FILE_SAVE)) return OkSettingsSave(context, page, dialog, text);
  if (HasFlag(page, PAGE_FILE_REFER | PAGE_FILE_OVERLAY_SAVE | PAGE_FILE_OVERLAY_REFER)) {
    WCHAR path[FILE_DLG_TEXT_CHARS];
    if (!BuildPath(context, page, dialog, text, FALSE, path)) return kKeep;
    if (HasFlag(page, PAGE_FILE_REFER)) return OkBitmap(context, dialog, path);
    if (HasFlag(page, PAGE_FILE_OVERLAY_SAVE)) return OkOverlaySave(context, page, dialog, text, path);
    return OkOverlayRefer(context, page, dialog, path);
  }
  return OkSettingsFile(context, page, dialog, text);
}

// The settings-file buttons: save, load and delete. The result code they set is carried out
// by the page engine once the OK they send has ended the dialog.
UINT_PTR OnFileButton(DriverContext *context, HWND dialog, WORD button) {
  // Without its context or page the hook cannot judge the name: the dialog goes on.
  const PageRecord *page = CurrentPage(context);
  if (!page) return kGoOn;
  WCHAR text[FILE_DLG_TEXT_CHARS];
  ReadName(dialog, text);
  if (HasWildcard(text)) {
    SendCommand(dialog, IDOK);
    return kGoOn;
  }
  if (FileNameNamesNoFile(text)) {
    if (button == FILE_RESULT_SAVE) Warn(context, dialog, MSG_BAD_NAME);
    return kGoOn;
  }
  WCHAR path[FILE_DLG_TEXT_CHARS];
  if (!BuildPath(context, page, dialog, text, FALSE, path)) return kKeep;
  BOOL present = FileIsReadable(path);
  if (!present) {
    if (button == FILE_RESULT_DELETE) Warn(context, dialog, MSG_DELETE_MISSING);
    if (button == FILE_RESULT_LOAD) Warn(context, dialog, MSG_LOAD_MISSING);
    if (button != FILE_RESULT_SAVE) return kGoOn;
    if (!HasPatternExtension(page, path)) {
      if (!AskOk(context, dialog, MSG_WRONG_EXTENSION)) return kGoOn;
      if (!ReplaceExtensionInEdit(page, dialog, text) || !BuildPath(context, page, dialog, text, FALSE, path))
        return kKeep;
    }
    present = FileIsReadable(path);
  }
  if (present) {
    if (!HasPatternExtension(page, path)) {
      if (!AskOk(context, dialog, MSG_WRONG_EXTENSION)) return kGoOn;
      if (!ReplaceExtensionInEdit(page, dialog, text) || !BuildPath(context, page, dialog, text, FALSE, path))
        return kKeep;
      present = FileIsReadable(path);
      // The name now names another file: one to load or delete must exist.
      if (!present && button != FILE_RESULT_SAVE) {
        Warn(context, dialog, button == FILE_RESULT_DELETE ? MSG_DELETE_MISSING : MSG_LOAD_MISSING);
        return kGoOn;
      }
    }
    if (present && !HasFlag(page, PAGE_FILE_OVERLAY_SAVE) && button != FILE_RESULT_LOAD) {
      if (!PresetIsFileWritable(context, path)) {
        Warn(context, dialog, MSG_READ_ONLY);
        return kGoOn;
      }
      if (button == FILE_RESULT_SAVE && !AskOk(context, dialog, MSG_OVERWRITE)) return kGoOn;
      if (button == FILE_RESULT_DELETE && SetFileIsRegistered(context, path)) {
        Warn(context, dialog, MSG_REGISTERED);
        return kGoOn;
      }
    }
  }
  if (button == FILE_RESULT_DELETE) {
    if (!AskOk(context, dialog, MSG_CONFIRM_DELETE)) return kGoOn;
    if (HasFlag(page, PAGE_FILE_OVERLAY_SAVE)) {
      DeleteFileW(path);
      SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, FileDlgGetPattern(page));
      SendCommand(dialog, IDOK);
      return kGoOn;
    }
  }
  SetResultCode(context, button);
  SendCommand(dialog, IDOK);
  return kGoOn;
}

UINT_PTR OnInitDialog(HWND dialog, LPARAM lParam) {
  const OPENFILENAMEW *block = (const OPENFILENAMEW *)lParam;
  DriverContext *context = block ? (DriverContext *)block->lCustData : nullptr;
  SetWindowLongPtrW(dialog, DWLP_USER, (LONG_PTR)context);
  if (OsIsVistaOrLater())
    SetWindowLongPtrW(dialog, GWL_EXSTYLE, GetWindowLongPtrW(dialog, GWL_EXSTYLE) & ~(LONG_PTR)WS_EX_CONTEXTHELP);
  if (!context) return 1;
  UiRestoreChildWndProcs(context, dialog);
  if (context->currentPageId == kPageSpoolFolder)
    CheckDlgButton(dialog, FILE_DLG_ALL_PRINTERS,
                   ItemGetValueById(context, kItemSpoolFolderAll, nullptr) ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

UINT_PTR OnCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DriverContext *context = ContextOf(dialog);
  const WORD id = LOWORD(wParam);
  switch (id) {
    case IDCANCEL:
      FileDlgClearState(context, message, wParam, lParam, 0);
      if (context) SetAccepted(context, 0);
      return kGoOn;
    case IDOK:
      return OnOk(context, dialog, message, wParam, lParam);
    case FILE_DLG_TYPE_COMBO:
      if (HIWORD(wParam) != CBN_SELCHANGE || !context) return kGoOn;
      SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, FileDlgGetPattern(CurrentPage(context)));
      SendCommand(dialog, IDOK);
      return kKeep;
    case FILE_DLG_DEFAULT_FOLDER: {
      if (!context) return kGoOn;
      WCHAR folder[MAX_PATH], temp[MAX_PATH];
      DefaultSpoolFolder(folder, temp);
      SetAccepted(context, 0);
      SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, folder);
      SendCommand(dialog, IDOK);
      return kKeep;
    }
    case FILE_DLG_ALL_PRINTERS:
      if (context)
        ItemSetValueById(context, kItemSpoolFolderAll,
                         IsDlgButtonChecked(dialog, FILE_DLG_ALL_PRINTERS) == BST_CHECKED);
      return kGoOn;
    case FILE_RESULT_SAVE:
    case FILE_RESULT_LOAD:
    case FILE_RESULT_DELETE:
      return OnFileButton(context, dialog, id);
    default:
      return kGoOn;
  }
}

}  // namespace

UINT_PTR CALLBACK FileDlgHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(window, lParam);
    case WM_HELP:
    case WM_CONTEXTMENU:
      return 1;  // the file dialogs have no help
    case WM_COMMAND:
      return OnCommand(window, message, wParam, lParam);
    default:
      return 0;
  }
}

BOOL FileNameAddExtension(const PageRecord *page, LPWSTR name, DWORD chars) {
  if (!name) return FALSE;
  const size_t length = WcsLen(name);
  for (size_t i = length; i > NameStart(name); i--)
    if (name[i - 1] == W('.')) return TRUE;
  LPCWSTR extension = FileDlgGetPattern(page) + 1;
  if (length + WcsLen(extension) + 1 > chars) return FALSE;
  WcsCatN(name, chars, extension);
  return TRUE;
}

BOOL FileNameReplaceExtension(const PageRecord *page, LPWSTR name, DWORD chars) {
  if (!name) return FALSE;
  LPCWSTR pattern = FileDlgGetPattern(page);
  const size_t length = WcsLen(name), start = NameStart(name);
  // The last dot of the file name, not its first character: the text after it is replaced by
  // the default extension; without one the pattern extension is appended.
  size_t cut = length;
  LPCWSTR extension = pattern + 1;
  for (size_t i = length; i > start + 1; i--)
    if (name[i - 1] == W('.')) {
      cut = i;
      extension = pattern + 2;
      break;
    }
  if (cut + WcsLen(extension) + 1 > chars) return FALSE;
  name[cut] = 0;
  WcsCatN(name, chars, extension);
  return TRUE;
}

BOOL FileNameNamesNoFile(LPCWSTR text) {
  if (!text) return TRUE;
  // The file name after the last backslash: none, or only an extension.
  LPCWSTR name = text + NameStart(text);
  return name[0] == 0 || name[0] == W('.');
}

BOOL FileDlgCurrentFolder(HWND dialog, LPWSTR out, DWORD chars) {
  if (!out || !chars) return FALSE;
  out[0] = 0;
  HWND list = GetDlgItem(dialog, FILE_DLG_FOLDER_LIST);
  const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
  if (count <= 0 || count == LB_ERR) return FALSE;
  LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR || selected >= count) selected = 0;
  size_t length = 0;
  for (LRESULT i = 0; i <= selected; i++) {
    const LRESULT entry = SendMessageW(list, LB_GETTEXTLEN, (WPARAM)i, 0);
    // The entry, and a backslash after it, must fit with the terminator.
    if (entry == LB_ERR || length + (size_t)entry + 2 > chars) {
      out[0] = 0;
      return FALSE;
    }
    SendMessageW(list, LB_GETTEXT, (WPARAM)i, (LPARAM)(out + length));
    length += (size_t)entry;
    out[length] = 0;
    if (length == 0 || out[length - 1] != W('\\')) {
      out[length++] = W('\\');
      out[length] = 0;
    }
  }
  return TRUE;
}

BOOL FileDlgFullPath(HWND dialog, LPCWSTR name, BOOL fromRoot, LPWSTR out, DWORD chars) {
  if (!out || !chars) return FALSE;
  out[0] = 0;
  if (!name) return FALSE;
  const BOOL rooted = name[0] == W('\\');
  const BOOL share = rooted && name[1] == W('\\');
  if ((rooted && (!fromRoot || share)) || (name[0] && name[1] == W(':'))) {
    if (WcsCpyN(out, chars, name)) return TRUE;
    out[0] = 0;
    return FALSE;
  }
  BOOL ok;
  if (rooted) {
    // The drive root is folder-list entry 0 alone.
    HWND list = GetDlgItem(dialog, FILE_DLG_FOLDER_LIST);
    const LRESULT entry = list ? SendMessageW(list, LB_GETTEXTLEN, 0, 0) : LB_ERR;
    ok = entry != LB_ERR && (size_t)entry + 1 <= chars;
    if (ok) {
      SendMessageW(list, LB_GETTEXT, 0, (LPARAM)out);
      const size_t length = WcsLen(out);
      if (length && out[length - 1] == W('\\')) out[length - 1] = 0;
    }
  } else {
    ok = FileDlgCurrentFolder(dialog, out, chars);
  }
  if (ok && WcsCatN(out, chars, name)) return TRUE;
  out[0] = 0;
  return FALSE;
}
