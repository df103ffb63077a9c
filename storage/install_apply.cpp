// Install-time application of settings.
#include "storage/install_apply.h"

#include <iterator>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/data_dirs.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "core/system/printer_info.h"
#include "storage/data_dirs.h"
#include "storage/default_presets.h"
#include "storage/free_sizes.h"
#include "storage/install_ini.h"
#include "storage/install_printer.h"
#include "storage/preset_conditions.h"
#include "storage/printer_data.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr DWORD kEntryLimit = 65534;
constexpr DWORD kValueChars = 260;
constexpr DWORD kFlagChars = 32;
constexpr WORD kItemUiModeChange = 36;  // zdmUIModeChange
constexpr WORD kItemWatermarkId = 118;  // zdmWmID
// Room the data directory keeps for "_zept" and the files below it, and the spool folder for
// the spooler's own names below it.
constexpr DWORD kDataDirReserve = 46;
constexpr DWORD kSpoolDirReserve = 21;
static constexpr WCHAR kUnset[] = W("*");
static constexpr WCHAR kOn[] = W("ON");
static constexpr WCHAR kOff[] = W("OFF");
static constexpr WCHAR kSystemDrive[] = W("%SYSTEMDRIVE%");
static constexpr WCHAR kSystemRoot[] = W("%SYSTEMROOT%");

// The printer-level ranges written back into the default settings file (items 10001-10003 are
// left out by the install flag).
struct ItemRange {
  WORD first;
  WORD last;
};
static constexpr ItemRange kPrinterRanges[] = {
    {10001, 10434},
    {1453, 1543},
};

// A copy of a section or file name, as the ini routines may be handed the work area's buffers.
struct Text {
  WCHAR text[MAX_PATH + 1] = {};
  explicit Text(LPCWSTR from) {
    if (from) lstrcpynW(text, from, MAX_PATH + 1);
  }
};

bool HasText(LPCWSTR text) { return text && text[0]; }

// The value of `key`, FALSE when it filled the whole buffer (a longer value is never cut).
bool ReadValue(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR value, DWORD chars) {
  value[0] = 0;
  DWORD n = IniGetString(section, key, def, value, chars, file);
  if (n + 1 >= chars) {
    value[0] = 0;
    return false;
  }
  return true;
}

// Whether `text` begins with `prefix`, ASCII letters compared without case.
bool StartsWithNoCase(LPCWSTR text, LPCWSTR prefix) {
  for (; *prefix; text++, prefix++) {
    WCHAR a = *text, b = *prefix;
    if (a >= 'a' && a <= 'z') a = (WCHAR)(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = (WCHAR)(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// Replaces a leading `prefix` of `path` (MAX_PATH characters) by `with`; FALSE when the result
// would not fit (the path is then emptied).
bool ReplacePrefix(LPWSTR path, LPCWSTR prefix, LPCWSTR with) {
  if (!StartsWithNoCase(path, prefix)) return true;
  WCHAR result[MAX_PATH] = {};
  const int rest = lstrlenW(path) - lstrlenW(prefix), head = lstrlenW(with);
  if (head + rest >= (int)MAX_PATH) {
    path[0] = 0;
    return false;
  }
  lstrcpyW(result, with);
  lstrcatW(result, path + lstrlenW(prefix));
  lstrcpyW(path, result);
  return true;
}

// "%SYSTEMDRIVE%" becomes the drive and colon of the Windows directory, "%SYSTEMROOT%" (only
// with `root`) the Windows directory.
bool ExpandSystemPrefixes(LPWSTR path, bool root) {
  WCHAR windows[MAX_PATH] = {};
  UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  if (n < 2 || n >= MAX_PATH) return !StartsWithNoCase(path, kSystemDrive) && !StartsWithNoCase(path, kSystemRoot);
  WCHAR drive[3] = {windows[0], windows[1], 0};
  if (!ReplacePrefix(path, kSystemDrive, drive)) return false;
  return !root || ReplacePrefix(path, kSystemRoot, windows);
}

// A drive-qualified local folder that exists: canonical once one trailing backslash is set
// aside (no "." or "..", no device, network or stream names).
bool FolderExists(LPCWSTR path) {
  WCHAR folder[MAX_PATH] = {};
  if (!HasText(path) || lstrlenW(path) >= (int)MAX_PATH) return false;
  lstrcpyW(folder, path);
  int n = lstrlenW(folder);
  if (n > 3 && folder[n - 1] == '\\') folder[n - 1] = 0;
  if (!DataPathIsCanonical(folder)) return false;
  DWORD attributes = GetFileAttributesW(folder);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

DWORD TextBytes(LPCWSTR text) { return (DWORD)(lstrlenW(text) + 1) * sizeof(WCHAR); }

// Deletes a consumed key, keeping the file's last-write time.
void Consume(LPCWSTR ini, LPCWSTR section, LPCWSTR key) { IniSetStringKeepTime(section, key, nullptr, ini); }

// A plain file name: not empty, no separator, drive, stream or wildcard, and not "." or "..".
bool IsPlainFileName(LPCWSTR name) {
  if (!HasText(name) || lstrlenW(name) >= (int)MAX_PATH) return false;
  if (!lstrcmpW(name, W(".")) || !lstrcmpW(name, W(".."))) return false;
  for (LPCWSTR c = name; *c; c++)
    if (*c == '\\' || *c == '/' || *c == ':' || *c == '*' || *c == '?' || *c < 0x20) return false;
  return true;
}

// Folds each run of backslashes after the drive into one ("%windir%\x" expands to the Windows
// directory, a backslash and "\x").
void FoldSeparators(LPWSTR path) {
  if (!PathIsDriveQualified(path)) return;
  LPWSTR out = path + 2;
  for (LPCWSTR in = path + 2; *in; in++)
    if (!(*in == '\\' && out > path + 2 && out[-1] == '\\')) *out++ = *in;
  *out = 0;
}

// The driver-directory file of `name`'s file name copied to the canonical path `name`.
void CopyFromDriverTo(LPCWSTR name, DriverContext *context) {
  FileCopyFromDriverEx(name, nullptr, FILE_COPY_IF_CHANGED, context, FILE_TIMES_EQUAL);
}

// A name of the factory settings file resolved as a file the driver reads: relative names go
// to the driver directory; an absolute one receives a copy of the driver-directory file of its
// file name first. FALSE, with an empty buffer, for anything that is not a canonical local path.
bool ResolveFactoryName(LPWSTR name, DriverContext *context) {
  if (!HasText(name)) return false;
  const bool absolute = PathIsDriveQualified(name);
  if (!absolute) PathResolveInDriverDir(name, MAX_PATH, context);
  if (!DataPathIsCanonical(name) || (!absolute && !PathIsDriveQualified(name))) {
    name[0] = 0;
    return false;
  }
  if (absolute) CopyFromDriverTo(name, context);
  return true;
}

// The transfer of the printer-level ranges under `flags` in `section` of `file`.
BOOL TransferPrinterItems(LPCWSTR file, DWORD flags, LPCWSTR section, DriverContext *context) {
  BOOL result = TRUE;
  for (const ItemRange &range : kPrinterRanges)
    if (!SetFileTransferItemRange(file, flags, context, section, nullptr, range.first, range.last)) result = FALSE;
  return result;
}

}  // namespace

BOOL InstallFactoryDefaultZstPath(LPWSTR buffer, DriverContext *context) {
  if (!buffer) return FALSE;
  buffer[0] = 0;
  WCHAR value[MAX_PATH] = {};
  return InstallFactoryGetDefaultZst(value, context) && InstallResolveDefaultZst(buffer, value, context);
}

DWORD InstallCopyInstallFiles(LPCWSTR factoryFile, LPCWSTR language, DriverContext *context) {
  if (!HasText(factoryFile) || !HasText(language) || !context) return 1;
  Text file(factoryFile), section(language);
  const DWORD count = IniGetInt(section.text, INSTALL_KEY_FILE_COUNT, 0, file.text);
  for (DWORD i = 1; i <= count && i <= kEntryLimit; i++) {
    WCHAR key[32], destination[MAX_PATH + 1] = {};
    wsprintfW(key, W("%s%u"), INSTALL_KEY_FILE, (unsigned)i);
    if (!ReadValue(file.text, section.text, key, W(""), destination, kValueChars) || !destination[0]) continue;
    Text name(PathGetFileName(destination));
    if (!IsPlainFileName(name.text)) continue;
    if (!PathExpandName(destination, MAX_PATH, context)) continue;
    FoldSeparators(destination);
    if (!DataPathIsCanonical(destination)) continue;
    FileCopyFromDriverEx(destination, name.text, FILE_COPY_IF_CHANGED, context, FILE_TIMES_NOT_NEWER);
  }
  return 1;
}

DWORD InstallApplyDefaultFiles(DriverContext *context, DWORD flags) {
  if (!context || !context->workArea) return 1;
  if (!InstallMergeDefaultFileSections(context)) return 0;
  Text factory(PathGetFactorySettingsFile(context)), language(IniGetLanguageSection(context));
  if (!HasText(factory.text)) return 1;
  // A factory settings file named by an absolute path receives the driver's copy first.
  Text shipped(PathGetDriverDirFile(context, PathGetFileName(factory.text)));
  if (HasText(shipped.text) && !PathIsSame(shipped.text, factory.text) && DataPathIsCanonical(factory.text))
    CopyFromDriverTo(factory.text, context);
  InstallCopyInstallFiles(factory.text, language.text, context);

  WCHAR defaults[MAX_PATH + 1] = {};
  if (!HasText(language.text) || !FileExists(factory.text) ||
      !ReadValue(factory.text, language.text, INSTALL_KEY_DEFAULT_ZST, W(""), defaults, kValueChars) ||
      !ResolveFactoryName(defaults, context))
    return 1;
  InstallDefaultPresets(defaults, language.text, flags | INSTALL_LIST_COPY, context, 0, nullptr);
  InstallDefaultQualityFiles(defaults, language.text, flags | INSTALL_LIST_COPY, context);
  return 1;
}

DWORD InstallLoadSettingsFile(LPCWSTR file, LPCWSTR language, DriverContext *context) {
  if (!context || !context->devmode || !HasText(file) || !HasText(language)) return 1;
  Text path(file);
  SetFileLoad(context->printer, context, path.text, SETFILE_INSTALL);
  SetFileLoadPrinterItems(path.text, SETFILE_INSTALL, context);
  DevmodeSetEnvPresentUIMode(context, ItemGetValueById(context, kItemUiModeChange, nullptr) ? 1 : 0);
  return 1;
}

DWORD InstallLoadFreeSizes(LPCWSTR file, LPCWSTR language, DriverContext *context) {
  if (!context || !context->devmode || !HasText(file) || !HasText(language)) return 1;
  Text path(file), lang(language);
  LONG count = FreeSizeGetCountOf(path.text, lang.text);
  if (count > FREE_SIZE_LIST_COUNT) count = FREE_SIZE_LIST_COUNT;
  for (LONG n = 0; n < count; n++)
    if (FreeSizeLoadFromFileByIndex(path.text, lang.text, n, context)) FreeSizeSaveByIndex(context, n);
  return 1;
}

DWORD InstallLoadStamps(LPCWSTR file, LPCWSTR language, DriverContext *context) {
  if (!context || !context->devmode || !HasText(file) || !HasText(language)) return 1;
  Text path(file), lang(language);
  const LONG count = StampGetCountOf(path.text, lang.text, context);
  if (StampGetCount(context) < count) StampSetCount(context, count);
  const ULONGLONG kept = ItemGetValueById(context, kItemWatermarkId, nullptr);
  for (LONG n = 0; n < count; n++) {
    StampLoadFromFileByIndex(path.text, lang.text, n, context);
    StampSaveByIndex(context, n);
  }
  ItemSetValueById(context, kItemWatermarkId, kept);
  return 1;
}

DWORD InstallApplySpoolDirectory(LPCWSTR ini, LPCWSTR section, DriverContext *context) {
  if (!HasText(ini) || !section || !context || !FileExists(ini)) return 1;
  Text file(ini), name(section);
  WCHAR folder[MAX_PATH] = {}, all[kFlagChars] = {};
  const bool read = ReadValue(file.text, name.text, INSTALL_KEY_SPOOL_DIR, kUnset, folder, MAX_PATH);
  ReadValue(file.text, name.text, INSTALL_KEY_SPOOL_DIR_ALL, kOff, all, kFlagChars);
  const bool forAll = !lstrcmpW(all, kOn);
  if (read && folder[0] && lstrcmpW(folder, kUnset) != 0) {
    if (ExpandSystemPrefixes(folder, false) && FolderExists(folder) &&
        (DWORD)lstrlenW(folder) + kSpoolDirReserve < MAX_PATH) {
      if (forAll)
        RegSetDriverValue(INSTALL_VALUE_SPOOL_DIR, folder, TextBytes(folder));
      else
        PrnSetDataString(context->printer, folder, TextBytes(folder), INSTALL_VALUE_SPOOL_DIR);
    }
  } else if (read && !folder[0] && forAll) {
    RegSetDriverValue(INSTALL_VALUE_SPOOL_DIR, W(""), TextBytes(W("")));
  }
  Consume(file.text, name.text, INSTALL_KEY_SPOOL_DIR);
  Consume(file.text, name.text, INSTALL_KEY_SPOOL_DIR_ALL);
  return 1;
}

BOOL InstallApplyDataDirectory(HANDLE printer, LPCWSTR section, LPCWSTR ini) {
  if (!HasText(ini) || !section || !FileExists(ini)) return TRUE;
  Text file(ini), name(section);
  WCHAR folder[MAX_PATH] = {};
  const bool read = ReadValue(file.text, name.text, INSTALL_KEY_DATA_DIR, kUnset, folder, MAX_PATH);
  if (read && folder[0] && lstrcmpW(folder, kUnset) != 0) {
    if (ExpandSystemPrefixes(folder, true) && FolderExists(folder)) {
      int n = lstrlenW(folder);
      if (folder[n - 1] != '\\' && n + 1 < (int)MAX_PATH - 1) folder[n++] = '\\', folder[n] = 0;
      if ((DWORD)n + kDataDirReserve < MAX_PATH) {
        lstrcatW(folder, DATA_DIR_LEAF);
        RegSetDriverValue(DATA_DIR_REGISTRY_VALUE, folder, TextBytes(folder));
      }
    }
  } else if (read && !folder[0]) {
    RegSetDriverValue(DATA_DIR_REGISTRY_VALUE, W(""), TextBytes(W("")));
  }
  Consume(file.text, name.text, INSTALL_KEY_DATA_DIR);

  if (PrnIsLocalOf(printer)) {
    WCHAR client[MAX_PATH] = {};
    if (ReadValue(file.text, name.text, INSTALL_KEY_DATA_DIR_CLIENT, kUnset, client, MAX_PATH) && client[0] &&
        lstrcmpW(client, kUnset) != 0)
      PrnSetDataString(printer, client, TextBytes(client), DATA_DIR_CLIENT_VALUE);
  }
  Consume(file.text, name.text, INSTALL_KEY_DATA_DIR_CLIENT);
  return TRUE;
}

DWORD InstallApplyFactoryDataDirectory(HANDLE printer, LPCWSTR section, DriverContext *context) {
  if (!context) return 1;
  Text factory(PathGetFactorySettingsFile(context));
  InstallApplyDataDirectory(printer, section, factory.text);
  return 1;
}

DWORD InstallApplyIniDataDirectory(HANDLE printer, LPCWSTR section) {
  WCHAR ini[MAX_PATH] = {};
  if (InstallGetIniPathInto(ini, MAX_PATH)) InstallApplyDataDirectory(printer, section, ini);
  return 1;
}

BOOL InstallHasBatchSettingsFile(DriverContext *context) {
  if (!context) return FALSE;
  WCHAR file[MAX_PATH] = {}, value[kValueChars] = {};
  if (!PathGetDataFileOf(file, 0, PATH_DATA_MACHINE, context->printer) || !file[0]) return FALSE;
  Text section(IniGetPrinterSection(context));
  if (!section.text[0]) return FALSE;
  IniGetString(section.text, INSTALL_KEY_BATCH_ZST, W(""), value, kValueChars, file);
  return value[0] != 0;
}

DWORD InstallWriteDefaultZstItems(DriverContext *context) {
  if (!context || !context->devmode) return 1;
  WCHAR defaults[MAX_PATH + 1] = {};
  Text language(IniGetLanguageSection(context));
  if (!language.text[0] || !InstallFactoryDefaultZstPath(defaults, context)) return 1;
  SetFileWriteHeader(defaults, nullptr, context, language.text, nullptr, FALSE);
  TransferPrinterItems(defaults, SETFILE_WRITE | SETFILE_INSTALL, language.text, context);
  return 1;
}

DWORD ListFileFilterNone(LPCWSTR, DriverContext *) { return 1; }
