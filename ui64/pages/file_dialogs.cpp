// The file-dialog pages: kinds, the dialog block, running the platform dialogs, remembered
// folders, the chosen file and the registered-file test.
#include "ui64/pages/file_dialogs.h"

#include <string.h>

#include <prsht.h>
#include <shlobj.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "storage/presets.h"
#include "storage/printer_data.h"
#include "storage/quality_lists.h"
#include "ui64/pages/color_profile_page.h"
#include "ui64/pages/file_dialog_hook.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

static_assert(sizeof(OPENFILENAMEW) == 152, "the open-file-name record of 64-bit Windows");

const FileDialogKind gFileDialogKinds[6] = {
    {PAGE_FILE_OPEN, 376, 5002, W("*.zst")},
    {PAGE_FILE_SETTINGS, 376, 5003, W("*.zst")},
    {PAGE_FILE_REFER, 377, 5004, W("*.bmp")},
    {PAGE_FILE_OVERLAY_SAVE, 433, 5008, W("*.zpo")},
    {PAGE_FILE_OVERLAY_REFER, 433, 5009, W("*.zpo")},
    {PAGE_FILE_SAVE, 376, 5010, W("*.zst")},
};

namespace {

// The remembered-folder key of each kind, in the order of gFileDialogKinds; null: none.
static constexpr LPCWSTR kFolderKeys[6] = {
    W("OpenFilePath"),
    W("SaveFilePath"),
    W("RefFilePath"),
    nullptr,
    W("ZporefPath"),
    W("ZstSavePath"),
};

constexpr WORD PAGE_OVERLAY = 1037;          // ZVX_IDD_DIALOG_OVERLAY
constexpr WORD PAGE_FILE_OPEN_ID = 4001;     // ZVX_FILEOPEN: several files at once, short names
constexpr WORD CTL_STAMP_IMAGE_FILE = 2341;  // ZVX_IDC_STAMP_IMAGE_EDIT_FILE
constexpr WORD CTL_OVERLAY_FILE = 2586;      // ZVX_IDC_OVERLAY_EDIT_FILE
constexpr WORD CTL_PROFILE_FILE = 2825;      // ZVX_IDC_CMM_EDIT_FILE, the profile path control
constexpr WORD ITEM_OVERLAY_PATH = 953;      // wdmOvlPath
constexpr WORD ITEM_SPOOL_ALL = 1106;        // wdmSpoolDirectoryAll
constexpr WORD MSG_BAD_NAME = 10024;

// The colour-profile dialog's texts: the two filter descriptions and the title.
constexpr WORD STR_PROFILE_FILTER = 918, STR_ALL_FILTER = 920, STR_PROFILE_TITLE = 917;
static constexpr WCHAR kProfilePattern[] = W("*.zcm");
static constexpr WCHAR kAllPattern[] = W("*.*");
static constexpr WCHAR kOverlayPattern[] = W("*.zpo");
static constexpr WCHAR kSettingsPattern[] = W("*.zst");

static constexpr WCHAR kSpoolValue[] = W("SpoolDirectory");
static constexpr WCHAR kTempFolder[] = W("temp");

constexpr DWORD kFlagsAll = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY;
constexpr DWORD kFlagsMultiple = OFN_ALLOWMULTISELECT | OFN_NOLONGNAMES;

// The kind row of the page: the first of the six whose flag the page has; -1 none. The colour
// profile dialog is a kind of its own and has no row, whatever other bit it carries.
int KindIndex(const PageRecord *page) {
  if (!page || (page->flags & PAGE_FILE_PROFILE)) return -1;
  for (int i = 0; i < 6; i++)
    if (page->flags & gFileDialogKinds[i].pageFlag) return i;
  return -1;
}

// Copies `text` into `out` of `chars` characters; FALSE (and `out` empty) when it does not fit.
BOOL CopyWhole(LPWSTR out, DWORD chars, LPCWSTR text) {
  if (!out || !chars) return FALSE;
  const DWORD length = text ? (DWORD)lstrlenW(text) : 0;
  if (length >= chars) {
    out[0] = 0;
    return FALSE;
  }
  for (DWORD i = 0; i < length; i++) out[i] = text[i];
  out[length] = 0;
  return TRUE;
}

// The text of `row` into `out` (`chars` characters); empty without a row or when it does not
// fit. Reads into a block of the field's own size, so that a large field never overruns `out`.
void ReadItemText(DriverContext *context, const ItemRow *row, LPWSTR out, DWORD chars) {
  out[0] = 0;
  if (!row) return;
  const DWORD fieldChars = ItemTypeGetSize(row->type) + 1;
  LPWSTR text = (LPWSTR)MemAllocZeroed(fieldChars * sizeof(WCHAR));
  if (!text) return;
  if (ItemGetText(context, row, text)) CopyWhole(out, chars, text);
  MemFree(text);
}

ItemRow *ControlItem(DriverContext *context, WORD controlId) {
  ControlRecord *control = CtlFindById(context, nullptr, controlId);
  return control ? control->item : nullptr;
}

// TRUE when the text field of `row` holds `text` whole: a wide field within its characters, an
// 8-bit field within its bytes and with every character in the code page (another character
// would name another file).
BOOL ItemCanHoldText(const ItemRow *row, LPCWSTR text) {
  if (!row || !text) return FALSE;
  const DWORD kind = ItemTypeGetKind(row->type);
  const DWORD size = ItemTypeGetSize(row->type);
  const DWORD length = (DWORD)lstrlenW(text);
  if (kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXTW_TABLE) return size / 2 && length <= size / 2 - 1;
  if (kind != ITEM_KIND_TEXT8 && kind != ITEM_KIND_TEXT8_TABLE) return FALSE;
  // Converted into one byte more than the field (a text that fills it all has no room left for
  // its terminator); the byte after those stays 0.
  LPSTR bytes = (LPSTR)MemAllocZeroed(size + 2);
  LPWSTR back = (LPWSTR)MemAllocZeroed((size + 2) * sizeof(WCHAR));
  BOOL fits = FALSE;
  if (bytes && back) {
    StrWideToAnsi(bytes, text, (INT)size + 1);
    if (lstrlenA(bytes) < (INT)size) {
      StrAnsiToWide(back, bytes, (INT)size + 2);
      fits = lstrcmpW(back, text) == 0;
    }
  }
  MemFree(bytes);
  MemFree(back);
  return fits;
}

// Appends `text` and its terminator at *pos of the filter list; the text is cut to leave room
// for the list's final terminator.
void AppendFilterText(LPWSTR filter, DWORD *pos, LPCWSTR text) {
  const DWORD room = FILE_DLG_TEXT_CHARS - 1;  // the last character ends the list
  DWORD at = *pos;
  for (; text && *text && at + 1 < room; text++) filter[at++] = *text;
  if (at < room) filter[at++] = 0;
  filter[at] = 0;
  *pos = at;
}

// One description and pattern pair of the filter list.
void AppendFilterPair(DriverContext *context, LPWSTR filter, DWORD *pos, WORD descriptionId, LPCWSTR pattern) {
  WCHAR description[FILE_DLG_TEXT_CHARS];
  ResLoadString(context, descriptionId, description, FILE_DLG_TEXT_CHARS, TRUE);
  // The pattern must come through whole: the description gives way.
  const DWORD patternChars = (DWORD)lstrlenW(pattern) + 1;
  const DWORD left = FILE_DLG_TEXT_CHARS - 1 - *pos;
  if (left < patternChars + 1) return;
  if ((DWORD)lstrlenW(description) + 1 > left - patternChars) description[left - patternChars - 1] = 0;
  AppendFilterText(filter, pos, description);
  AppendFilterText(filter, pos, pattern);
}

// The user's documents folder on Windows Vista and later, else (or when the shell has none) the
// system directory.
void DocumentsFolder(DriverContext *context, LPWSTR out) {
  out[0] = 0;
  WCHAR path[MAX_PATH] = {};
  if (OsIsVistaOrLater() && SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path)) &&
      path[0] && CopyWhole(out, FILE_DLG_TEXT_CHARS, path))
    return;
  PathGetSystemDir(path, MAX_PATH, context);
  CopyWhole(out, FILE_DLG_TEXT_CHARS, path);
}

// The spool-folder picker: the machine-wide folder (which then applies to all printers), else
// the printer's own, else the Windows directory's "temp" folder, else the Windows directory.
// The empty values are created where they are missing when the caller may write them; a
// refusal changes nothing of what is shown. A value that cannot be read for another reason (one
// too long for the buffer among them) counts as empty and is left as it is.
void PrepareSpoolFolder(DriverContext *context, FileDialogBlock *block) {
  ItemRow *all = ItemFindById(context, ITEM_SPOOL_ALL);
  if (all) ItemSetValue(context, all, 0);
  LPWSTR folder = block->folder;
  const DWORD readBytes = (FILE_DLG_TEXT_CHARS - 1) * sizeof(WCHAR);  // the last character stays 0
  memset(folder, 0, sizeof block->folder);
  if (!RegGetDriverValue(kSpoolValue, folder, readBytes)) {
    const DWORD reason = GetLastError();
    memset(folder, 0, sizeof block->folder);
    if (reason == ERROR_FILE_NOT_FOUND) RegSetDriverValue(kSpoolValue, W(""), sizeof(WCHAR));
  }
  if (folder[0]) {
    if (all) ItemSetValue(context, all, 1);
  } else if (!PrnGetData(context->printer, folder, readBytes, kSpoolValue)) {
    const DWORD reason = GetLastError();
    memset(folder, 0, sizeof block->folder);
    if (reason == ERROR_FILE_NOT_FOUND) PrnSetData(context->printer, W(""), sizeof(WCHAR), REG_SZ, kSpoolValue);
  }
  if (!folder[0]) {
    WCHAR windows[MAX_PATH] = {};
    PathGetSystemWindowsDir(windows, MAX_PATH);
    WCHAR temp[MAX_PATH + 8] = {};
    if (windows[0]) PathJoinDirFile(temp, MAX_PATH + 8, windows, kTempFolder);
    if (temp[0] && GetFileAttributesW(temp) != INVALID_FILE_ATTRIBUTES)
      CopyWhole(folder, FILE_DLG_TEXT_CHARS, temp);
    else
      CopyWhole(folder, FILE_DLG_TEXT_CHARS, windows);
  }
  block->file[0] = 0;
  block->filter[0] = 0;
  block->title[0] = 0;
  block->ofn.lpstrFilter = nullptr;
  block->ofn.nFilterIndex = 0;
  block->ofn.lpstrDefExt = nullptr;
}

// The folder to remember for a chosen text: with several files (the name list follows a blank
// at the file offset) the text before the offset, else the path itself. Into `out` as a path
// whose folder FileDlgFolderOf gives.
void ChosenFolderPath(LPCWSTR chosen, DWORD offset, LPWSTR out, DWORD chars) {
  out[0] = 0;
  const DWORD length = (DWORD)lstrlenW(chosen);
  if (offset == 0 || offset > length || chosen[offset - 1] != W(' ')) {
    CopyWhole(out, chars, chosen);
    return;
  }
  // "c:\dir a.zst b.zst": the folder "c:\dir", given as "c:\dir\" so that its folder is itself.
  DWORD end = offset - 1;
  if (end + 2 > chars) return;
  for (DWORD i = 0; i < end; i++) out[i] = chosen[i];
  if (end && out[end - 1] != W('\\')) out[end++] = W('\\');
  out[end] = 0;
}

}  // namespace

BOOL PageIsFileDialog(const PageRecord *page) { return page && (page->flags & PAGE_FILE_DIALOG_MASK) != 0; }

BOOL PageIsNotFileDialog(const PageRecord *page) { return !PageIsFileDialog(page); }

LPCWSTR FileDlgGetPattern(const PageRecord *page) {
  if (!page) return kSettingsPattern;
  if (page->flags & PAGE_FILE_PROFILE) {
    // The file-type combo lists the profiles first and all files second.
    if (page->window && IsWindow(page->window) &&
        SendDlgItemMessageW(page->window, FILE_DLG_TYPE_COMBO, CB_GETCURSEL, 0, 0) == 1)
      return kAllPattern;
    return kProfilePattern;
  }
  const int kind = KindIndex(page);
  if (kind >= 0) return gFileDialogKinds[kind].pattern;
  return page->pageId == PAGE_OVERLAY ? kOverlayPattern : kSettingsPattern;
}

BOOL FileHasPatternExtension(const PageRecord *page, LPCWSTR tail) {
  if (!tail || tail[0] != W('.')) return FALSE;
  LPCWSTR extension = FileDlgGetPattern(page) + 1;  // ".zst"
  for (int i = 1; i < 4; i++) {
    const WCHAR letter = extension[i];
    if (!letter || !tail[i]) return FALSE;
    const WCHAR upper = letter >= W('a') && letter <= W('z') ? (WCHAR)(letter - W('a') + W('A')) : letter;
    if (tail[i] != letter && tail[i] != upper) return FALSE;
  }
  return TRUE;
}

LPCWSTR FileDlgGetFolderKey(const PageRecord *page) {
  const int kind = KindIndex(page);
  return kind >= 0 ? kFolderKeys[kind] : nullptr;
}

void FileDlgRememberFolder(DriverContext *context, const PageRecord *page, LPCWSTR path) {
  LPCWSTR key = FileDlgGetFolderKey(page);
  if (!context || !context->workArea || !key || !path) return;
  WCHAR folder[WORK_PATH_CHARS];
  FileDlgFolderOf(path, folder, WORK_PATH_CHARS);
  if (!folder[0]) return;
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = IniGetPrinterSection(context);
  if (!file || !file[0] || !section) return;
  IniSetString(section, key, folder, file);
}

DWORD FileDlgGetRememberedFolder(DriverContext *context, const PageRecord *page, LPWSTR buffer) {
  if (!buffer) return 0;
  buffer[0] = 0;
  LPCWSTR key = FileDlgGetFolderKey(page);
  if (!context || !context->workArea || !key) return 0;
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = IniGetPrinterSection(context);
  if (!file || !file[0] || !section) return 0;
  IniGetString(section, key, W(""), buffer, WORK_PATH_CHARS, file);
  buffer[WORK_PATH_CHARS - 1] = 0;
  return (DWORD)lstrlenW(buffer);
}

void FileDlgFolderOf(LPCWSTR path, LPWSTR out, DWORD chars) {
  if (!out || !chars) return;
  out[0] = 0;
  if (!path) return;
  LPCWSTR last = nullptr;
  for (LPCWSTR p = path; *p; p++)
    if (*p == W('\\')) last = p;
  if (!last) return;
  DWORD length = (DWORD)(last - path);
  if (length == 2 && path[1] == W(':')) length = 3;  // a drive root keeps its backslash
  if (length >= chars) return;
  for (DWORD i = 0; i < length; i++) out[i] = path[i];
  out[length] = 0;
}

BOOL FileDlgBlockInit(DriverContext *context, const PageRecord *page, FileDialogBlock *block, HWND owner,
                      HMODULE language) {
  if (!block || !PageIsFileDialog(page)) return FALSE;
  memset(block, 0, sizeof *block);
  OPENFILENAMEW &ofn = block->ofn;
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = language;
  ofn.lpstrFilter = block->filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = block->file;
  ofn.nMaxFile = FILE_DLG_TEXT_CHARS;
  ofn.lpstrInitialDir = block->folder;
  ofn.lpstrTitle = block->title;
  ofn.Flags = kFlagsAll | (page->pageId == PAGE_FILE_OPEN_ID ? kFlagsMultiple : 0);
  // "*.zst" gives "zst"; the folder picker has no extension.
  const bool folderOnly = KindIndex(page) < 0 && !(page->flags & PAGE_FILE_PROFILE);
  ofn.lpstrDefExt = folderOnly ? nullptr : FileDlgGetPattern(page) + 2;
  ofn.lCustData = (LPARAM)context;
  ofn.lpfnHook = (page->flags & PAGE_FILE_PROFILE) ? ColorProfileFileDlgHook : FileDlgHookProc;
  ofn.lpTemplateName = MAKEINTRESOURCEW(page->pageId);
  return TRUE;
}

void FileDlgPrepare(DriverContext *context, const PageRecord *page, FileDialogBlock *block) {
  if (!context || !page || !block) return;
  LPWSTR file = block->file;
  DWORD pos = 0;
  block->filter[0] = block->filter[1] = 0;
  LPCWSTR pattern = nullptr;
  bool overlaySave = false;
  if (page->flags & PAGE_FILE_PROFILE) {
    pattern = kProfilePattern;
    ReadItemText(context, ControlItem(context, CTL_PROFILE_FILE), file, FILE_DLG_TEXT_CHARS);
    AppendFilterPair(context, block->filter, &pos, STR_PROFILE_FILTER, kProfilePattern);
    AppendFilterPair(context, block->filter, &pos, STR_ALL_FILTER, kAllPattern);
    ResLoadString(context, STR_PROFILE_TITLE, block->title, FILE_DLG_TEXT_CHARS, TRUE);
  } else {
    const int kind = KindIndex(page);
    if (kind < 0) {
      if (page->flags & PAGE_FILE_FOLDER) PrepareSpoolFolder(context, block);
      return;
    }
    const FileDialogKind &row = gFileDialogKinds[kind];
    pattern = row.pattern;
    file[0] = 0;
    if (row.pageFlag == PAGE_FILE_REFER)
      ReadItemText(context, ControlItem(context, CTL_STAMP_IMAGE_FILE), file, FILE_DLG_TEXT_CHARS);
    else if (row.pageFlag == PAGE_FILE_OVERLAY_SAVE) {
      ReadItemText(context, ItemFindById(context, ITEM_OVERLAY_PATH), file, FILE_DLG_TEXT_CHARS);
      overlaySave = file[0] != 0;
    } else if (row.pageFlag == PAGE_FILE_OVERLAY_REFER)
      ReadItemText(context, ControlItem(context, CTL_OVERLAY_FILE), file, FILE_DLG_TEXT_CHARS);
    AppendFilterPair(context, block->filter, &pos, row.filterStringId, row.pattern);
    ResLoadString(context, row.titleStringId, block->title, FILE_DLG_TEXT_CHARS, TRUE);
  }
  if (!file[0]) CopyWhole(file, FILE_DLG_TEXT_CHARS, pattern);

  // The initial folder: the remembered one when no file is named, the named file's folder when
  // it can be read, else the documents folder.
  LPWSTR folder = block->folder;
  folder[0] = 0;
  if (lstrcmpW(file, pattern) == 0) {
    WCHAR remembered[WORK_PATH_CHARS];
    if (FileDlgGetRememberedFolder(context, page, remembered)) CopyWhole(folder, FILE_DLG_TEXT_CHARS, remembered);
    else DocumentsFolder(context, folder);
  } else if (overlaySave || FileIsReadable(file)) {
    FileDlgFolderOf(file, folder, FILE_DLG_TEXT_CHARS);
  } else {
    DocumentsFolder(context, folder);
  }
}

INT FileDlgRun(DriverContext *context, const PageRecord *page, FileDialogBlock *block, LPWSTR file) {
  if (!context || !page || !block) return 0;
  OPENFILENAMEW &ofn = block->ofn;
  // The first flag in the order open, settings, reference, overlay save, save decides; only the
  // settings and save dialogs save.
  const WORD flags = page->flags;
  const int kind = KindIndex(page);
  const WORD kindFlag = kind >= 0 ? gFileDialogKinds[kind].pageFlag : 0;
  const bool save = kindFlag == PAGE_FILE_SETTINGS || kindFlag == PAGE_FILE_SAVE;
  const BOOL chosen = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
  const DWORD error = CommDlgExtendedError();
  if (!chosen) {
    if (error) FileDlgClearState(context, 0, 0, 0, 1);
    return 0;
  }
  LPCWSTR path = file ? file : ofn.lpstrFile;
  if (!path) return 0;

  // Where the page keeps the chosen file; a path its item cannot hold whole is refused rather
  // than cut, since a cut path names another file.
  ItemRow *target = nullptr;
  if (kindFlag == PAGE_FILE_REFER) target = ControlItem(context, CTL_STAMP_IMAGE_FILE);
  else if (kindFlag == PAGE_FILE_OVERLAY_SAVE) target = ItemFindById(context, ITEM_OVERLAY_PATH);
  else if (kindFlag == PAGE_FILE_OVERLAY_REFER) target = ControlItem(context, CTL_OVERLAY_FILE);
  if (target) {
    if (!ItemCanHoldText(target, path)) {
      UiShowWarning(context, ofn.hwndOwner, MSG_BAD_NAME);
      return 0;
    }
    ItemSetText(context, target, path);
  }
  if (kind < 0 && !(flags & PAGE_FILE_PROFILE)) return chosen;  // the spool-folder picker

  WCHAR folderPath[FILE_DLG_TEXT_CHARS];
  ChosenFolderPath(path, ofn.nFileOffset, folderPath, FILE_DLG_TEXT_CHARS);
  FileDlgRememberFolder(context, page, folderPath);
  LPWSTR buffer = PresetGetFilePathBuffer(context);
  if (buffer) CopyWhole(buffer, WORK_TEXT_CHARS, path);
  PresetSetFileNameOffset(context, ofn.nFileOffset);
  return chosen;
}

void FileDlgClearState(DriverContext *context, UINT message, WPARAM wParam, LPARAM lParam, INT force) {
  if (!context || !context->workArea) return;
  bool clear = force != 0;
  if (message == WM_NOTIFY && lParam) {
    const UINT code = ((const NMHDR *)lParam)->code;
    clear = clear || code == (UINT)PSN_APPLY || code == (UINT)PSN_RESET;
  } else if (message == WM_COMMAND) {
    const WORD id = LOWORD(wParam);
    clear = clear || id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO || id == IDCLOSE;
  }
  if (!clear) return;
  context->workArea->pages.followUpGuard = 0;
  context->workArea->pages.followUpNode = nullptr;
}

LPWSTR PresetGetFilePathBuffer(DriverContext *context) {
  return context && context->workArea ? context->workArea->fileDialogs.chosenPath : nullptr;
}

void PresetSetFileNameOffset(DriverContext *context, DWORD offset) {
  if (context && context->workArea) context->workArea->fileDialogs.fileNameOffset = offset;
}

DWORD PresetGetFileNameOffset(DriverContext *context) {
  if (!context || !context->workArea) return 0;
  const FileDialogState &state = context->workArea->fileDialogs;
  DWORD length = 0;
  while (length < WORK_TEXT_CHARS && state.chosenPath[length]) length++;
  return state.fileNameOffset > length ? 0 : state.fileNameOffset;
}

namespace {

// The identity of the file at `path`: its volume and file index. FALSE when it cannot be opened.
BOOL FileIdentity(LPCWSTR path, BY_HANDLE_FILE_INFORMATION *info) {
  if (!path || !path[0]) return FALSE;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  const BOOL ok = GetFileInformationByHandle(file, info);
  CloseHandle(file);
  return ok;
}

BOOL SameFile(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// TRUE when the file listed under `key` of the printer's section is the file of `wanted`.
BOOL ListedFileIs(LPCWSTR section, LPCWSTR key, LPCWSTR settings, LPWSTR listed,
                  const BY_HANDLE_FILE_INFORMATION &wanted) {
  listed[0] = 0;
  IniGetString(section, key, W(""), listed, WORK_TEXT_CHARS, settings);
  listed[WORK_TEXT_CHARS - 1] = 0;
  BY_HANDLE_FILE_INFORMATION info = {};
  return listed[0] && FileIdentity(listed, &info) && SameFile(info, wanted);
}

}  // namespace

BOOL SetFileIsRegistered(DriverContext *context, LPCWSTR path) {
  if (!context || !context->workArea) return FALSE;
  BY_HANDLE_FILE_INFORMATION wanted = {};
  if (!FileIdentity(path, &wanted)) return FALSE;
  LPCWSTR settings = PathGetUserSettingsFile(context);
  if (!settings || !settings[0]) return FALSE;
  WCHAR section[INI_SECTION_CHARS];
  LPCWSTR printerSection = IniGetPrinterSection(context);
  CopyWhole(section, INI_SECTION_CHARS, printerSection ? printerSection : W(""));
  LPWSTR listed = (LPWSTR)MemAllocZeroed(WORK_TEXT_CHARS * sizeof(WCHAR));
  if (!listed) return FALSE;
  BOOL registered = FALSE;
  WCHAR key[PRESET_KEY_CHARS > QUALITY_KEY_CHARS ? PRESET_KEY_CHARS : QUALITY_KEY_CHARS];
  const LONG presets = PresetGetCount(context);
  for (LONG n = 0; n < presets && !registered; n++) {
    PresetFormatKey(key, n, 0);
    registered = ListedFileIs(section, key, settings, listed, wanted);
  }
  const LONG qualities = QualityGetCount(context);
  for (LONG n = 0; n < qualities && !registered; n++) {
    QualityFormatKey(key, n);
    registered = ListedFileIs(section, key, settings, listed, wanted);
  }
  MemFree(listed);
  return registered;
}
