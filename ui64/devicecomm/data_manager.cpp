// The terminal-server configuration fetch through the maker's data managers.
//
// What comes from the print server is not trusted: the server-side printer name is terminated
// whatever the manager wrote, list counts are cut to the lists' limits, a list entry whose file
// name is not a plain name is skipped, sizes are checked before anything is allocated, a server
// devmode must pass the checks of any stored devmode, and every fetched file lands in the
// printer's own folder of the machine data directory.
#include "ui64/devicecomm/data_manager.h"

#include <wchar16.h>

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "core/context/build_options.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/devmode_history.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/system/data_dirs.h"
#include "core/system/data_manager.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "storage/data_dirs.h"
#include "storage/settings_file.h"
#include "storage/free_sizes.h"
#include "storage/install_seams.h"
#include "storage/presets.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"
#include "storage/quality_lists.h"
#include "storage/stamps.h"
#include "storage/user_install.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

// The two managers and the machine flag that enables each.
struct ManagerRow {
  DWORD option;
  LPCWSTR file;
  LPCWSTR flag;
};
// Option 7 wins when both are set.
constexpr ManagerRow kManagers[] = {
    {BUILD_OPTION_STATUS_MANAGER, W("ZMBIDISS.dll"), W("ZMBIDI_FLG")},
    {BUILD_OPTION_REMOTE_CONFIG, W("TALVENSV.dll"), W("TALVEN_FLG")},
};
static_assert(kManagers[0].option == 7 && kManagers[1].option == 0, "option 7 is asked first");

constexpr WCHAR kFlagKey[] = W("Software\\ZORVA\\Vonta Printer Driver");
constexpr WCHAR kDriverDataKey[] = W("PrinterDriverData");
constexpr WCHAR kFlagSection[] = W("talven");
constexpr WCHAR kFlagName[] = W("TalvenFlg");
// The file of the flag, beside the fetched copies in the printer folder: a file of its own that
// every user's session may update, so the fetched settings themselves stay the administrators'.
constexpr WCHAR kFlagFile[] = W("talven.ini");
constexpr WCHAR kPresetRefresh[] = W("PresetRefresh");
constexpr WCHAR kBidiFlag[] = W("BidiFlag");
constexpr WCHAR kZstVersion[] = W("ZstVersion");
constexpr WCHAR kSystemDrive[] = W("%SYSTEMDRIVE%");
constexpr WCHAR kDriverPrefix[] = W("%%Driver%%");
constexpr WCHAR kBidiIniName[] = W("zorbidi.ini");
constexpr WCHAR kUiLibrary[] = W("zeptui.dll");
constexpr WCHAR kConvertExport[] = W("DrvConvertDevMode");
// Local folders: option 0 and option 7 (the printer folder, then the file).
constexpr WCHAR kFetchFolderFormat[] = W("%%SystemDrive%%\\_zept\\zept\\%ws");
constexpr WCHAR kPrinterFolderFormat[] = W("%%SystemDrive%%\\_zept\\%ws");
constexpr WCHAR kFetchFolder[] = W("zept");
constexpr DWORD kBidiIniDefaultFlag = 7;  // no state on the server
constexpr DWORD kSetFilePresetItems = 0x8004;
constexpr DWORD kSetFileQualityItems = 0x10;
// The quality list has no limit of its own; a fetched one is cut here.
constexpr LONG kQualityFetchMax = 256;

typedef BOOL (*DataMgrFileHandler)(LPCWSTR path, DataMgrState *state, DriverContext *context);

// The server file table: the file, its server path for a server above major version 4, for
// NT 4 and for Windows 9x, and its handler.
struct DataMgrFileEntry {
  LPCWSTR file;
  LPCWSTR formatCurrent;
  LPCWSTR formatNt4;
  LPCWSTR formatWin9x;
  DataMgrFileHandler handler;
};
const DataMgrFileEntry kServerFiles[] = {
    {kBidiIniName, W("%%SystemDrive%%\\_zept\\%ws"), W("%%SystemRoot%%\\%ws"), W("%%SystemRoot%%\\%ws"), DataMgrApplyBidiIni},
};

// The keys of a free-size section and of a stamp section, after "ZstVersion".
constexpr LPCWSTR kFreeSizeKeys[] = {W("wdmFreeSizeName"), W("wdmFreeSizeWidth"), W("wdmFreeSizeLength"), W("wdmFreeSizeTray"),
                                     W("wdmFreeSizeOrient")};
constexpr LPCWSTR kStampKeys[] = {
    W("zdmWmKind"),     W("wdmWmOpaque"),    W("wdmWmUnit"),      W("wdmWmDensity"),   W("wdmWmEffect"),
    W("wdmWmPosi"),     W("wdmWmPosiTile"),  W("wdmWmPage"),      W("wdmWmStartPage"), W("wdmWmEndPage"),
    W("wdmWmAngle"),    W("zdmWmID"),        W("wdmWmFontName"),  W("wdmWmFontPoint"), W("wdmWmColor"),
    W("wdmWmColorR"),   W("wdmWmColorG"),    W("wdmWmColorB"),    W("wdmWmFontStyle"), W("wdmWmFontScale"),
    W("wdmWmChar"),     W("wdmWmImage"),     W("wdmWmCharName"),  W("wdmWmImageName"), W("wdmWmFont"),
    W("wdmWMPrinterStamp2PlanePrint"),     W("wdmWMFuncSelectOrder"),
};
static_assert(std::size(kStampKeys) == 27, "the 27 stamp items");

// A text value copied between ini files holds at most this many characters.
constexpr DWORD kValueChars = 1025;

const ManagerRow *SelectedManager() {
  for (const ManagerRow &m : kManagers)
    if (BuildFlagIsSet(m.option)) return &m;
  return nullptr;
}

// Fills a table format: "%%" stands for "%", "%ws" for `text`. FALSE when it does not fit.
BOOL FillFormat(LPWSTR out, DWORD size, LPCWSTR format, LPCWSTR text) {
  DWORD n = 0;
  auto put = [&](WCHAR c) {
    if (n + 1 >= size) return false;
    out[n++] = c;
    return true;
  };
  for (LPCWSTR p = format; *p; p++) {
    if (p[0] == W('%') && p[1] == W('%')) {
      if (!put(W('%'))) return FALSE;
      p++;
    } else if (p[0] == W('%') && p[1] == W('w') && p[2] == W('s')) {
      for (LPCWSTR t = text; *t; t++)
        if (!put(*t)) return FALSE;
      p += 2;
    } else if (!put(*p)) {
      return FALSE;
    }
  }
  out[n] = 0;
  return TRUE;
}

// A local path with a leading "%SystemDrive%" (any case) replaced by the first two characters
// of the Windows directory. FALSE when it does not fit.
BOOL ExpandLocalPath(LPCWSTR path, LPWSTR out, DWORD size) {
  const size_t prefix = WcsLen(kSystemDrive);
  if (WcsLen(path) >= prefix && WcsNICmp(path, kSystemDrive, prefix) == 0) {
    WCHAR windows[MAX_PATH] = {};
    if (GetWindowsDirectoryW(windows, MAX_PATH) < 2) return FALSE;
    windows[2] = 0;
    return WcsCpyN(out, size, windows) && WcsCatN(out, size, path + prefix);
  }
  return WcsCpyN(out, size, path);
}

// The part of `path` after its last backslash; null when it has none.
LPCWSTR AfterLastBackslash(LPCWSTR path) {
  LPCWSTR last = nullptr;
  for (LPCWSTR p = path; *p; p++)
    if (*p == W('\\')) last = p;
  return last ? last + 1 : nullptr;
}

// A name that stays in the folder it is joined to: not empty, not only dots, no separator,
// colon, control character or other character a file name may not hold.
BOOL IsPlainName(LPCWSTR name) {
  if (!name || !name[0]) return FALSE;
  BOOL dotsOnly = TRUE;
  for (LPCWSTR p = name; *p; p++) {
    if (*p < 32 || *p == W(':') || PathIsInvalidChar(*p)) return FALSE;
    if (*p != W('.')) dotsOnly = FALSE;
  }
  return !dotsOnly;
}

BOOL MachineDir(DriverContext *context, LPWSTR buffer, DWORD size) {
  const DWORD n = PathGetMachineDataDir(buffer, size, context);
  return n && n < size;
}

// The printer folder's name: the printer's name stripped (always, whatever its length).
BOOL PrinterFolderName(DriverContext *context, LPWSTR buffer, DWORD size) {
  LPCWSTR name = PrnGetPrinterName(context);
  if (!name || !WcsCpyN(buffer, size, name)) return FALSE;
  PathStripInvalidChars(buffer);
  for (LPCWSTR p = buffer; *p; p++)
    if (*p != W('.')) return TRUE;
  return FALSE;
}

// The last component of the user settings file; FALSE when it has no backslash.
BOOL UserFileName(DriverContext *context, LPWSTR buffer, DWORD size) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR name = file ? AfterLastBackslash(file) : nullptr;
  return name && WcsCpyN(buffer, size, name);
}

// machine data directory \ printer folder \ name: the fetched copy of a file.
BOOL FetchedCopy(DriverContext *context, LPCWSTR name, LPWSTR buffer, DWORD size) {
  return DataMgrGetPrinterDir(context, buffer, size) && WcsCatN(buffer, size, W("\\")) && WcsCatN(buffer, size, name);
}

// %SystemDrive%\_zept\<printer folder>\<name>: where the option-7 fetch writes a file.
BOOL PrinterFolderTarget(DriverContext *context, LPCWSTR name, LPWSTR buffer, DWORD size) {
  WCHAR folder[MAX_PATH], relative[MAX_PATH];
  return PrinterFolderName(context, folder, MAX_PATH) && WcsCpyN(relative, MAX_PATH, folder) &&
         WcsCatN(relative, MAX_PATH, W("\\")) && WcsCatN(relative, MAX_PATH, name) &&
         FillFormat(buffer, size, kPrinterFolderFormat, relative);
}

BOOL ReadDword(HANDLE printer, LPCWSTR name, DWORD *value) {
  DWORD v = 0;
  if (!printer || !PrnGetData(printer, &v, sizeof v, name)) return FALSE;
  if (value) *value = v;
  return TRUE;
}

BOOL WriteDword(HANDLE printer, LPCWSTR name, DWORD value) {
  return printer && PrnSetDataBinary(printer, &value, sizeof value, name);
}

BOOL IsFetchedType(BYTE type) { return type == DATAMGR_SERVER_PLAIN || type == DATAMGR_SERVER_DEVMODE; }

// The server path of a table row for the server's version.
LPCWSTR ServerFormat(const DataMgrFileEntry &row, const DataMgrState *state) {
  if (state->version.dwMajorVersion > 4) return row.formatCurrent;
  return state->version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS ? row.formatWin9x : row.formatNt4;
}

// Puts the server-side printer name into the context's printer-name buffer for the life of the
// swap and always puts the printer's own name back.
class PrinterNameSwap {
 public:
  PrinterNameSwap(DriverContext *context, LPCWSTR serverName) : context_(context) {
    LPWSTR name = PrnGetPrinterName(context);
    if (!name || !serverName || WcsLen(serverName) >= WORK_PATH_CHARS || !WcsCpyN(saved_, WORK_PATH_CHARS, name))
      return;
    WcsCpyN(name, WORK_PATH_CHARS, serverName);
    swapped_ = true;
  }
  ~PrinterNameSwap() {
    if (swapped_) WcsCpyN(context_->workArea->printerName, WORK_PATH_CHARS, saved_);
  }
  bool ok() const { return swapped_; }
  PrinterNameSwap(const PrinterNameSwap &) = delete;
  PrinterNameSwap &operator=(const PrinterNameSwap &) = delete;

 private:
  DriverContext *context_;
  WCHAR saved_[WORK_PATH_CHARS] = {};
  bool swapped_ = false;
};

// A zero-filled state freed (library and all) on every path.
class StateBlock {
 public:
  StateBlock() : state_((DataMgrState *)MemAllocZeroed(sizeof(DataMgrState))) {}
  ~StateBlock() {
    if (!state_) return;
    DataMgrUnload(state_);
    memset(state_, 0, sizeof *state_);
    MemFree(state_);
  }
  DataMgrState *get() const { return state_; }
  StateBlock(const StateBlock &) = delete;
  StateBlock &operator=(const StateBlock &) = delete;

 private:
  DataMgrState *state_;
};

template <typename Proc>
bool Take(HMODULE library, const char *name, Proc &slot) {
  slot = (Proc)(void (*)(void))GetProcAddress(library, name);
  return slot != nullptr;
}

BOOL LoadFrom(LPCWSTR path, DataMgrState *state, bool all) {
  if (!state) return FALSE;
  state->library = LoadLibraryW(path);
  if (!state->library) return FALSE;
  HMODULE l = state->library;
  bool ok = Take(l, "ZMRegFileGetSize", state->regFileGetSize) && Take(l, "ZMRegFileGetData", state->regFileGetData) &&
            Take(l, "ZMGetPrinterData", state->getPrinterData) &&
            Take(l, "ZMGetPrinterDataSize", state->getPrinterDataSize) && Take(l, "ZMDevmode", state->devmode) &&
            Take(l, "ZMDevmodeSize", state->devmodeSize) && Take(l, "ZMGetDataFile", state->getDataFile) &&
            Take(l, "ZMPrintConfigDisConnect", state->disconnect) && Take(l, "ZMPrintConfigConnect", state->connect) &&
            Take(l, "ZMSaveInformationClear", state->saveInformationClear) &&
            Take(l, "ZMClientOSType", state->clientOSType) && Take(l, "ZMGetServerType", state->getServerType);
  if (ok && all)
    ok = Take(l, "ZMSetDevmode", state->setDevmode) && Take(l, "ZMSaveDevmodeClear", state->saveDevmodeClear) &&
         Take(l, "ZMPrintConfigConnectEx", state->connectEx);
  if (!ok) {
    FreeLibrary(state->library);
    state->library = nullptr;
  }
  return ok;
}

// Copies `key` of `section` from file `from` to file `to` as text (an absent key as empty).
void CopyKey(LPCWSTR section, LPCWSTR key, LPCWSTR from, LPCWSTR to, WCHAR *value) {
  IniGetString(section, key, W(""), value, kValueChars, from);
  IniSetString(section, key, value, to);
}

// Reads a count from `from` and writes it to `to`, cut to 0..limit; the count.
LONG CopyCount(LPCWSTR fromSection, LPCWSTR toSection, LPCWSTR key, LONG limit, LPCWSTR from, LPCWSTR to) {
  LONG count = (LONG)IniGetInt(fromSection, key, 0, from);
  if (count < 0) count = 0;
  if (count > limit) count = limit;
  WCHAR text[16];
  wsprintfW(text, W("%d"), count);
  IniSetString(toSection, key, text, to);
  return count;
}

// A list of the fetched file copied into the user's file: each entry's path becomes the machine
// data directory followed by its file name, with the keys after it (`extra`, appended to the
// entry's key) copied as they are. Entries without a plain file name are left out and the list
// closes up; the count written is the entries kept.
void CopyList(LPCWSTR fromSection, LPCWSTR toSection, LPCWSTR countKey, LONG limit, bool preset,
              std::initializer_list<LPCWSTR> extra, LPCWSTR from, LPCWSTR to, LPCWSTR machineDir, WCHAR *value) {
  LONG count = (LONG)IniGetInt(fromSection, countKey, 0, from);
  if (count < 0) count = 0;
  if (count > limit) count = limit;
  LONG kept = 0;
  for (LONG i = 0; i < count; i++) {
    WCHAR key[PRESET_KEY_CHARS], target[PRESET_KEY_CHARS], path[MAX_PATH];
    if (preset) PresetFormatKey(key, i, PRESET_KEY_PATH);
    else QualityFormatKey(key, i);
    IniGetString(fromSection, key, W(""), value, kValueChars, from);
    LPCWSTR name = AfterLastBackslash(value);
    if (!IsPlainName(name) || !WcsCpyN(path, MAX_PATH, machineDir) || !WcsCatN(path, MAX_PATH, W("\\")) ||
        !WcsCatN(path, MAX_PATH, name))
      continue;
    if (preset) PresetFormatKey(target, kept, PRESET_KEY_PATH);
    else QualityFormatKey(target, kept);
    IniSetString(toSection, target, path, to);
    for (LPCWSTR suffix : extra) {
      WCHAR fromKey[PRESET_KEY_CHARS], toKey[PRESET_KEY_CHARS];
      if (!WcsCpyN(fromKey, PRESET_KEY_CHARS, key) || !WcsCatN(fromKey, PRESET_KEY_CHARS, suffix) ||
          !WcsCpyN(toKey, PRESET_KEY_CHARS, target) || !WcsCatN(toKey, PRESET_KEY_CHARS, suffix))
        continue;
      IniGetString(fromSection, fromKey, W(""), value, kValueChars, from);
      IniSetString(toSection, toKey, value, to);
    }
    kept++;
  }
  WCHAR text[16];
  wsprintfW(text, W("%d"), kept);
  IniSetString(toSection, countKey, text, to);
}

// Fetches the file named by a list entry of the fetched user file. 1 fetched, 0 failed, -1 the
// entry has no backslash (the list ends there), 2 skipped (not a plain name).
int FetchListEntry(DataMgrState *state, DriverContext *context, LPCWSTR section, LPCWSTR key, LPCWSTR copy) {
  WCHAR value[kValueChars], server[MAX_PATH], local[MAX_PATH];
  IniGetString(section, key, W(""), value, kValueChars, copy);
  LPCWSTR name = AfterLastBackslash(value);
  if (!name) return -1;
  if (!IsPlainName(name)) return 2;
  // The server format of the bidi-ini row for the server's version, as for the user file.
  if (!FillFormat(server, MAX_PATH, ServerFormat(kServerFiles[0], state), name) ||
      !PrinterFolderTarget(context, name, local, MAX_PATH))
    return 0;
  return DataMgrFetchFile(state, server, local, kServerFiles[0].file) ? 1 : 0;
}

// Loads the fetched file `name` of the printer folder into the context (the server-side name as
// the printer's section) and saves the items into entry n of the user's list.
void ApplyListFile(DataMgrState *state, DriverContext *context, LPCWSTR key, LONG n, DWORD flags,
                   BOOL (*save)(DriverContext *, LONG)) {
  LPCWSTR user = PathGetUserSettingsFile(context);
  WCHAR value[kValueChars], copy[MAX_PATH];
  IniGetString(IniGetPrinterSection(context), key, W(""), value, kValueChars, user);
  LPCWSTR name = AfterLastBackslash(value);
  if (!IsPlainName(name) || !FetchedCopy(context, name, copy, MAX_PATH)) return;
  {
    PrinterNameSwap swap(context, state->serverName);
    if (!swap.ok()) return;
    SetFileLoad(context->printer, context, copy, flags);
  }
  save(context, n);
}

}  // namespace

BOOL PathIsInvalidChar(WCHAR c) {
  switch (c) {
    case W('"'): case W('*'): case W('/'): case W('<'): case W('>'): case W('?'): case W('\\'): case W('|'):
      return TRUE;
    default:
      return FALSE;
  }
}

LPWSTR PathStripInvalidChars(LPWSTR text) {
  if (!text) return text;
  WCHAR *out = text;
  for (const WCHAR *p = text; *p; p++)
    if (!PathIsInvalidChar(*p)) *out++ = *p;
  *out = 0;
  return text;
}

BOOL DataMgrGetLibraryPath(HANDLE, LPWSTR buffer, DWORD size) {
  const ManagerRow *m = SelectedManager();
  if (!m || !buffer || !size) return FALSE;
  const UINT n = GetSystemDirectoryW(buffer, size);
  return n && n < size && WcsCatN(buffer, size, W("\\")) && WcsCatN(buffer, size, m->file);
}

BOOL DataMgrGetLibraryPath(DriverContext *context, LPWSTR buffer, DWORD size) {
  return DataMgrGetLibraryPath(context ? context->printer : nullptr, buffer, size);
}

BOOL DataMgrIsEnabled(HANDLE printer) {
  const ManagerRow *m = SelectedManager();
  DWORD flag = 0;
  WCHAR path[MAX_PATH];
  return m && RegReadMachineValue(kFlagKey, m->flag, &flag, sizeof flag) && flag == 1 &&
         DataMgrGetLibraryPath(printer, path, MAX_PATH) && FileExists(path);
}

BOOL DataMgrIsEnabled(DriverContext *context) { return context && DataMgrIsEnabled(context->printer); }

// The terminal-server fact is the one kept for the process: asking the helper library on every
// call loads and frees it each time, and the answer cannot change while the process runs.
BOOL DataMgrIsUsable(HANDLE printer) {
  return printer && OsIsTerminalServerCached(printer) && DataMgrIsEnabled(printer);
}

BOOL DataMgrIsUsable(DriverContext *context) { return context && DataMgrIsUsable(context->printer); }

BOOL DataMgrLoad(HANDLE printer, DataMgrState *state) {
  WCHAR path[MAX_PATH];
  return DataMgrGetLibraryPath(printer, path, MAX_PATH) && LoadFrom(path, state, true);
}

BOOL DataMgrLoad(DriverContext *context, DataMgrState *state) {
  WCHAR path[MAX_PATH];
  return DataMgrGetLibraryPath(context, path, MAX_PATH) && LoadFrom(path, state, true);
}

BOOL DataMgrLoadBasic(DriverContext *context, DataMgrState *state) {
  WCHAR path[MAX_PATH];
  return DataMgrGetLibraryPath(context, path, MAX_PATH) && LoadFrom(path, state, false);
}

DWORD DataMgrUnload(DataMgrState *state) {
  if (!state) return 0;
  DWORD status = 0;
  if (state->connection && state->disconnect)
    status = state->disconnect(state->connection, state->connectionBuffer, state->serverType);
  state->connection = nullptr;
  if (state->library) FreeLibrary(state->library);
  state->library = nullptr;
  return status;
}

BYTE DataMgrAskServerType(DataMgrState *state, LPCWSTR printerName, BOOL mapClear) {
  if (!state || !state->getServerType || !printerName) return 0;
  BYTE type = (BYTE)state->getServerType(printerName, DATAMGR_NAME_BYTES, DATAMGR_DATA_BYTES, state->serverName,
                                         state->serverData);
  state->serverName[DATAMGR_NAME_CHARS - 1] = 0;
  if (mapClear && type == DATAMGR_SERVER_CLEAR) {
    type = DATAMGR_SERVER_PLAIN;
    state->clearOnly = TRUE;
  }
  state->serverType = type;
  if (IsFetchedType(type)) {
    StrWideToAnsi(state->serverNameAnsi, state->serverName, DATAMGR_NAME_CHARS);
    state->serverNameAnsi[DATAMGR_NAME_CHARS - 1] = 0;
  }
  return type;
}

BOOL DataMgrGetConnection(DriverContext *context, DWORD *value) {
  return context && ReadDword(context->printer, DATAMGR_VALUE_CONNECTION, value);
}
BOOL DataMgrSetConnection(DriverContext *context, DWORD value) {
  return context && WriteDword(context->printer, DATAMGR_VALUE_CONNECTION, value);
}
BOOL DataMgrGetIniState(DriverContext *context, DWORD *value) {
  return context && ReadDword(context->printer, DATAMGR_VALUE_INI, value);
}
BOOL DataMgrSetIniState(DriverContext *context, DWORD value) {
  return context && WriteDword(context->printer, DATAMGR_VALUE_INI, value);
}

DWORD DataMgrGetFetchState(DriverContext *context) {
  if (!DataMgrIsUsable(context)) return 0;
  DWORD connection = 0;
  return DataMgrGetConnection(context, &connection) && connection == 1 ? 1 : 2;
}

BOOL DataMgrGetFetchDir(DriverContext *context, LPWSTR buffer, DWORD size) {
  return MachineDir(context, buffer, size) && WcsCatN(buffer, size, W("\\")) && WcsCatN(buffer, size, kFetchFolder);
}

BOOL DataMgrCreateFetchDir(DriverContext *context) {
  WCHAR dir[MAX_PATH];
  PathCreateMachineDataDir(context);
  return DataMgrGetFetchDir(context, dir, MAX_PATH) && FileCreateDirectory(dir);
}

BOOL DataMgrGetPrinterDir(DriverContext *context, LPWSTR buffer, DWORD size) {
  WCHAR folder[MAX_PATH];
  return PrinterFolderName(context, folder, MAX_PATH) && MachineDir(context, buffer, size) &&
         WcsCatN(buffer, size, W("\\")) && WcsCatN(buffer, size, folder);
}

BOOL DataMgrCreatePrinterDir(DriverContext *context) {
  WCHAR dir[MAX_PATH];
  PathCreateMachineDataDir(context);
  return DataMgrGetPrinterDir(context, dir, MAX_PATH) && FileCreateDirectory(dir);
}

BOOL DataMgrCreateEmptyFile(LPCWSTR localPath) {
  WCHAR path[MAX_PATH];
  if (!localPath || !ExpandLocalPath(localPath, path, MAX_PATH)) return FALSE;
  FileDeleteForced(path);
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  CloseHandle(file);
  return TRUE;
}

BOOL DataMgrFetchFile(DataMgrState *state, LPCWSTR serverPath, LPCWSTR localPath, LPCWSTR file) {
  if (!state || !serverPath || !localPath || !state->regFileGetSize || !state->regFileGetData) return FALSE;
  WcsCpyN(state->serverPath, MAX_PATH, serverPath);
  WcsCpyN(state->localPath, MAX_PATH, localPath);
  StrWideToAnsi(state->serverPathAnsi, state->serverPath, MAX_PATH);
  StrWideToAnsi(state->localPathAnsi, state->localPath, MAX_PATH);
  state->serverPathAnsi[MAX_PATH - 1] = 0;
  state->localPathAnsi[MAX_PATH - 1] = 0;
  const size_t prefix = WcsLen(kDriverPrefix);
  LPCSTR serverPrinter =
      WcsLen(serverPath) >= prefix && WcsNICmp(serverPath, kDriverPrefix, prefix) == 0 ? state->serverNameAnsi : nullptr;
  DWORD size = 0;
  DWORD status = state->regFileGetSize(state->connection, state->serverType, state->serverPathAnsi, 1, serverPrinter, &size);
  if (status != 0) return FALSE;
  if (size > 0)
    status = state->regFileGetData(state->connection, state->serverType, state->serverPathAnsi, state->localPathAnsi, 0,
                                   0, size);
  else if (file && WcsICmp(file, kBidiIniName) == 0)
    DataMgrCreateEmptyFile(localPath);
  return status == 0;
}

BOOL DataMgrFetchTableFiles(DataMgrState *state, DriverContext *context) {
  if (!DataMgrCreateFetchDir(context)) return FALSE;
  for (const DataMgrFileEntry &row : kServerFiles) {
    WCHAR server[MAX_PATH], local[MAX_PATH];
    if (!FillFormat(server, MAX_PATH, ServerFormat(row, state), row.file) ||
        !FillFormat(local, MAX_PATH, kFetchFolderFormat, row.file) || !DataMgrFetchFile(state, server, local, row.file))
      return FALSE;
  }
  return TRUE;
}

BOOL DataMgrFetchSettingsFiles(DataMgrState *state, DriverContext *context) {
  if (!state || !DataMgrCreatePrinterDir(context)) return FALSE;
  for (const DataMgrFileEntry &row : kServerFiles) {
    WCHAR server[MAX_PATH], local[MAX_PATH];
    if (!FillFormat(server, MAX_PATH, ServerFormat(row, state), row.file) ||
        !PrinterFolderTarget(context, row.file, local, MAX_PATH) || !DataMgrFetchFile(state, server, local, row.file))
      return FALSE;
  }
  WCHAR name[MAX_PATH], server[MAX_PATH], local[MAX_PATH], copy[MAX_PATH];
  if (!UserFileName(context, name, MAX_PATH)) return TRUE;
  if (!FillFormat(server, MAX_PATH, ServerFormat(kServerFiles[0], state), name) ||
      !PrinterFolderTarget(context, name, local, MAX_PATH) || !DataMgrFetchFile(state, server, local, kServerFiles[0].file))
    return FALSE;
  if (!FetchedCopy(context, name, copy, MAX_PATH)) return FALSE;
  LPCWSTR section = state->serverName;
  // The preset list, then the quality list; each cut to its limit.
  struct List {
    LPCWSTR countKey;
    LONG limit;
    bool preset;
  };
  const List lists[] = {{PRESET_KEY_COUNT, PRESET_MAX, true}, {QUALITY_KEY_COUNT, kQualityFetchMax, false}};
  // An entry without a backslash ends the step with the result of the last fetch, which
  // succeeded (a failed one ends it at once).
  for (const List &list : lists) {
    LONG count = (LONG)IniGetInt(section, list.countKey, 0, copy);
    if (count < 0) count = 0;
    if (count > list.limit) count = list.limit;
    for (LONG i = 0; i < count; i++) {
      WCHAR key[PRESET_KEY_CHARS];
      if (list.preset) PresetFormatKey(key, i, PRESET_KEY_PATH);
      else QualityFormatKey(key, i);
      const int got = FetchListEntry(state, context, section, key, copy);
      if (got == 0) return FALSE;
      if (got == -1) return TRUE;
    }
  }
  return TRUE;
}

BOOL DataMgrFetchPrinterData(HANDLE printer, LPCWSTR value, DWORD *type, BYTE *buffer, DWORD expected, DWORD *size,
                             DWORD regType, DataMgrState *state) {
  if (!printer || !value || !state || !state->getPrinterDataSize || !state->getPrinterData || expected == 0) return FALSE;
  CHAR key[32], name[MAX_PATH];
  StrWideToAnsi(key, kDriverDataKey, sizeof key);
  StrWideToAnsi(name, value, MAX_PATH);
  key[sizeof key - 1] = 0;
  name[MAX_PATH - 1] = 0;
  DWORD reported = 0;
  if (state->getPrinterDataSize(state->connection, state->serverType, state->serverNameAnsi, key, name, &reported) != 0)
    return FALSE;
  // A size other than the expected one fails before anything is allocated for it.
  if (reported != expected) return FALSE;
  BYTE *data = (BYTE *)MemAllocZeroed(expected);
  if (!data) return FALSE;
  BOOL ok = state->getPrinterData(state->connection, state->serverType, state->serverNameAnsi, key, name, expected,
                                  data) == 0;
  if (ok) {
    SetPrinterDataW(printer, (LPWSTR)value, regType, data, expected);
    if (type) *type = regType;
    if (buffer) memcpy(buffer, data, expected);
    if (size) *size = expected;
  }
  MemFree(data);
  return ok;
}

BOOL DataMgrLoadServerItems(DataMgrState *state, DriverContext *context) {
  if (!context) return FALSE;
  DevSettingsLoadAreaEx(context->printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, DEV_SETTINGS_MODE_DATA_MANAGER, state);
  WriteDword(context->printer, kPresetRefresh, 1);
  IniSetString(IniGetPrinterSection(context), kPresetRefresh, W("1"), PathGetUserSettingsFile(context));
  return TRUE;
}

BOOL DataMgrApplyBidiIni(LPCWSTR path, DataMgrState *state, DriverContext *context) {
  if (!path || !state || !context) return FALSE;
  if (IniGetInt(state->serverName, kBidiFlag, kBidiIniDefaultFlag, path) == kBidiIniDefaultFlag) {
    BidiIniDeleteSection(context);
    return TRUE;
  }
  {
    PrinterNameSwap swap(context, state->serverName);
    if (!swap.ok()) return FALSE;
    BidiIniLoadFrom(path, context);
  }
  BidiIniSave(context);
  WriteDword(context->printer, kPresetRefresh, 1);
  IniSetString(IniGetPrinterSection(context), kPresetRefresh, W("1"), PathGetUserSettingsFile(context));
  return TRUE;
}

BOOL DataMgrApplyTableFiles(DataMgrState *state, DriverContext *context) {
  for (const DataMgrFileEntry &row : kServerFiles) {
    WCHAR local[MAX_PATH], path[MAX_PATH];
    if (!FillFormat(local, MAX_PATH, kFetchFolderFormat, row.file) || !ExpandLocalPath(local, path, MAX_PATH)) continue;
    row.handler(path, state, context);
  }
  return TRUE;
}

BOOL DataMgrApplyPrinterFiles(DataMgrState *state, DriverContext *context) {
  for (const DataMgrFileEntry &row : kServerFiles) {
    WCHAR local[MAX_PATH], path[MAX_PATH];
    if (!PrinterFolderTarget(context, row.file, local, MAX_PATH) || !ExpandLocalPath(local, path, MAX_PATH)) continue;
    row.handler(path, state, context);
  }
  return TRUE;
}

BOOL DataMgrApplySettingsFiles(DataMgrState *state, DriverContext *context) {
  if (!state || !context) return FALSE;
  LPCWSTR user = PathGetUserSettingsFile(context);
  WCHAR machineDir[MAX_PATH], name[MAX_PATH], machineFile[MAX_PATH], copy[MAX_PATH];
  if (!user || !MachineDir(context, machineDir, MAX_PATH) || !UserFileName(context, name, MAX_PATH) ||
      !WcsCpyN(machineFile, MAX_PATH, machineDir) || !WcsCatN(machineFile, MAX_PATH, W("\\")) ||
      !WcsCatN(machineFile, MAX_PATH, name) || !FetchedCopy(context, name, copy, MAX_PATH))
    return FALSE;
  if (WcsICmp(user, machineFile) == 0) return FALSE;
  WCHAR *value = (WCHAR *)MemAllocZeroed(kValueChars * sizeof(WCHAR));
  if (!value) return FALSE;
  LPCWSTR language = LangGetSection(context);
  WCHAR section[LIST_SECTION_CHARS];
  // Free sizes and stamps of the language section.
  const LONG sizes = CopyCount(language, language, FREE_SIZE_KEY_COUNT, FREE_SIZE_LIST_COUNT, copy, user);
  for (LONG i = 0; i < sizes; i++) {
    FreeSizeFormatSection(section, i, context);
    if (IniGetString(section, kZstVersion, W(""), value, kValueChars, copy)) IniSetString(section, kZstVersion, value, user);
    for (LPCWSTR key : kFreeSizeKeys) CopyKey(section, key, copy, user, value);
  }
  const LONG stamps = CopyCount(language, language, STAMP_KEY_COUNT, STAMP_LIST_MAX, copy, user);
  for (LONG i = 0; i < stamps; i++) {
    StampFormatSection(section, i, context);
    if (IniGetString(section, kZstVersion, W(""), value, kValueChars, copy)) IniSetString(section, kZstVersion, value, user);
    for (LPCWSTR key : kStampKeys) CopyKey(section, key, copy, user, value);
  }
  // The preset and quality lists: the server's printer section into the printer's section.
  LPCWSTR printerSection = IniGetPrinterSection(context);
  CopyList(state->serverName, printerSection, PRESET_KEY_COUNT, PRESET_MAX, true, {W("Name"), W("Comment")}, copy, user,
           machineDir, value);
  CopyList(state->serverName, printerSection, QUALITY_KEY_COUNT, kQualityFetchMax, false, {W("Name")}, copy, user,
           machineDir, value);
  MemFree(value);
  // The fetched preset and quality files become the user's, the devmode kept as it was.
  WCHAR key[PRESET_KEY_CHARS];
  DevmodeHistoryPush(context);
  LONG count = PresetGetCount(context);
  if (count > PRESET_MAX) count = PRESET_MAX;
  for (LONG i = 0; i < count; i++) {
    PresetFormatKey(key, i, PRESET_KEY_PATH);
    ApplyListFile(state, context, key, i, kSetFilePresetItems, PresetSaveItemsByIndex);
  }
  count = QualityGetCount(context);
  if (count > kQualityFetchMax) count = kQualityFetchMax;
  for (LONG i = 0; i < count; i++) {
    QualityFormatKey(key, i);
    ApplyListFile(state, context, key, i, kSetFileQualityItems, QualitySaveItemsByIndex);
  }
  DevmodeHistoryPop(context, TRUE);
  return TRUE;
}

BOOL DataMgrFetchBidiConfig(DriverContext *context) {
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !context || !DataMgrLoadBasic(context, state)) return FALSE;
  if (!IsFetchedType(DataMgrAskServerType(state, PrnGetPrinterName(context), TRUE))) return FALSE;
  if (state->saveInformationClear(PrnGetPrinterName(context), state->serverType) != 0 || state->clearOnly) return FALSE;
  BOOL ok = state->connect(state->serverType, &state->connection, state->connectionBuffer) == 0 &&
            state->clientOSType(state->connection, state->serverType, &state->version) == 0 &&
            DataMgrFetchTableFiles(state, context) && DataMgrLoadServerItems(state, context);
  if (state->connection) {
    state->disconnect(state->connection, state->connectionBuffer, state->serverType);
    state->connection = nullptr;
  }
  if (ok) DataMgrApplyTableFiles(state, context);
  return ok;
}

BOOL DataMgrFetchServerConfig(DriverContext *context) {
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !context || !DataMgrLoad(context, state)) return FALSE;
  LPCWSTR printerName = PrnGetPrinterName(context);
  if (!IsFetchedType(DataMgrAskServerType(state, printerName, TRUE))) return FALSE;
  if (state->saveInformationClear(printerName, state->serverType) != 0 || state->clearOnly) return FALSE;
  DWORD out = 0;
  BOOL ok = state->connectEx(state->serverType, &state->connection, state->connectionBuffer, state->serverData, &out) == 0 &&
            state->clientOSType(state->connection, state->serverType, &state->version) == 0 &&
            DataMgrFetchSettingsFiles(state, context) && DataMgrLoadServerItems(state, context);
  if (state->connection) {
    if (state->disconnect(state->connection, state->connectionBuffer, state->serverType) != 0) ok = FALSE;
    state->connection = nullptr;
  }
  if (!ok) return FALSE;
  WCHAR ui[MAX_PATH] = {}, flagFile[MAX_PATH];
  if (!PathGetDriverDirFileOf(context->printer, ui, kUiLibrary) || !ui[0]) return FALSE;
  if (state->setDevmode(state->serverType, printerName, ui, kConvertExport, 0, 0) != 0) return FALSE;
  if (FetchedCopy(context, kFlagFile, flagFile, MAX_PATH)) {
    SecurityCreateSharedFile(flagFile);
    IniSetString(kFlagSection, kFlagName, W("1"), flagFile);
  }
  return TRUE;
}

DWORD DataMgrSyncStatusConfig(DriverContext *context) {
  const DWORD state = DataMgrGetFetchState(context);
  if (state != 2) return state;
  if (!DataMgrFetchBidiConfig(context)) return 0;
  DataMgrSetConnection(context, 1);
  return 1;
}

DWORD DataMgrSyncRemoteConfig(DriverContext *context) {
  const DWORD state = DataMgrGetFetchState(context);
  if (state != 2) return state;
  if (!DataMgrFetchServerConfig(context)) return 0;
  DataMgrSetConnection(context, 1);
  DataMgrSetIniState(context, 1);
  return 1;
}

BOOL DataMgrClearSavedInfo(DriverContext *context) {
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !context || !DataMgrLoad(context, state)) return FALSE;
  LPCWSTR printerName = PrnGetPrinterName(context);
  if (!IsFetchedType(DataMgrAskServerType(state, printerName, TRUE))) return FALSE;
  return state->saveInformationClear(printerName, state->serverType) == 0 && !state->clearOnly;
}

BOOL DataMgrFetchServerSettings(DriverContext *context) {
  if (!context) return FALSE;
  HANDLE printer = context->printer;
  // Asked first, so that a machine without a usable manager (every machine but a terminal
  // server) has no user set-up run from here.
  if (!DataMgrIsUsable(context)) return FALSE;
  DWORD userState = 0;
  if (!InstallGetUserState(printer, &userState)) return FALSE;
  if (userState == USER_INSTALL_FIRST_USE) {
    if (!InstallUpdatePrinterEx(printer, 0, nullptr)) return FALSE;
  } else if (userState != USER_INSTALL_CURRENT) {
    return FALSE;
  }
  WCHAR flagFile[MAX_PATH];
  if (!FetchedCopy(context, kFlagFile, flagFile, MAX_PATH)) return FALSE;
  const DWORD flag = IniGetInt(kFlagSection, kFlagName, 0, flagFile);
  DWORD connection = 0, ini = 0;
  if (!DataMgrGetConnection(context, &connection) || connection != 1) {
    if (flag != 0) {
      DataMgrSetConnection(context, 1);
      DataMgrSetIniState(context, flag);
    }
    if (flag != 1) return FALSE;
  }
  if ((!DataMgrGetIniState(context, &ini) || ini == 0) && flag != 0) DataMgrSetIniState(context, flag);
  if (flag != 1) return FALSE;
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !DataMgrLoad(context, state)) return FALSE;
  DataMgrAskServerType(state, PrnGetPrinterName(context), FALSE);
  if (!DataMgrApplySettingsFiles(state, context)) return FALSE;
  DataMgrApplyPrinterFiles(state, context);
  DataMgrSetIniState(context, 2);
  IniSetString(kFlagSection, kFlagName, W("2"), flagFile);
  return TRUE;
}

BOOL DataMgrFetchServerDevmode(DriverContext *context, BYTE *buffer, DWORD *serverType) {
  if (!context || !DataMgrIsUsable(context)) return FALSE;
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !DataMgrLoad(context, state)) return FALSE;
  const BYTE type = DataMgrAskServerType(state, PrnGetPrinterName(context), FALSE);
  if (serverType) *serverType = type;
  if (type != DATAMGR_SERVER_DEVMODE || !buffer) return FALSE;
  const DWORD total = DevmodeGetTotalSize();
  DWORD size = 0, out = 0;
  BOOL ok = state->connectEx(type, &state->connection, state->connectionBuffer, state->serverData, &out) == 0 &&
            state->devmodeSize(state->connection, type, state->serverNameAnsi, &size) == 0 && size == total &&
            state->devmode(state->connection, type, state->serverNameAnsi, size, buffer) == 0;
  // The server's devmode becomes a default only as any stored devmode would: whole, in this
  // driver's layout and of its model.
  if (ok) {
    DevmodeView view;
    ok = DevmodeViewOpen(buffer, total, &view) && view.privatePart &&
         view.publicBytes + view.privateBytes == total && DevmodeMatchesDriverSize(buffer, total);
  }
  if (!ok) memset(buffer, 0, total);
  return ok;
}

BOOL DataMgrGetServerType(HANDLE printer, LPCWSTR printerName, BYTE *type) {
  if (!printer || !printerName || !DataMgrIsUsable(printer)) return FALSE;
  StateBlock block;
  DataMgrState *state = block.get();
  if (!state || !DataMgrLoad(printer, state)) return FALSE;
  const BYTE answer = DataMgrAskServerType(state, printerName, FALSE);
  if (!type) return FALSE;
  *type = answer;
  return TRUE;
}
