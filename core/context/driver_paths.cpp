// Paths of the driver's files and the copies from the driver directory.
#include "core/context/driver_paths.h"

#include <wchar16.h>

#include "core/system/data_dirs.h"
#include "core/system/files.h"
#include "core/items/locale_codes.h"
#include "core/system/memory.h"
#include "core/model/model_nodes.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "core/system/printer_info.h"

namespace {

// Extension of the default preset files of the data directories.
constexpr WCHAR kPresetExtension[] = W("zsr");

// A descriptor slot's text, or the empty string.
LPCWSTR PathDescriptorText(const DriverContext *context, int slot) {
  const DriverDescriptor *descriptor = context && context->descriptor ? context->descriptor : CtxGetTemplate()->descriptor;
  LPCWSTR text = descriptor->slots[slot].text;
  return text ? text : W("");
}

// dir + name (dir ends in a backslash) into buffer; empty when it would not fit.
LPWSTR PathAppendName(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR name) {
  if (!buffer || !size) return buffer;
  if (dir != buffer && !WcsCpyN(buffer, size, dir)) buffer[0] = 0;
  if (!buffer[0] || !name || !WcsCatN(buffer, size, name)) buffer[0] = 0;
  return buffer;
}

// The model's resource library name into name; FALSE when the model names none or it is too
// long.
BOOL PathCopyResDllName(WCHAR (&name)[MAX_PATH], const DriverContext *context) {
  LPCWSTR model = ModelGetUIResDLLName(context);
  return model && model[0] && WcsCpyN(name, MAX_PATH, model);
}

// Reads the printer data value "HelpFileName" into name; FALSE when it is missing or empty.
BOOL PathReadHelpFileName(HANDLE printer, WCHAR (&name)[MAX_PATH]) {
  if (!printer) return FALSE;
  WCHAR valueName[] = W("HelpFileName");
  DWORD type = 0, needed = 0;
  DWORD bytes = sizeof(WCHAR) * (MAX_PATH - 1);
  if (GetPrinterDataW(printer, valueName, &type, (LPBYTE)name, bytes, &needed) != ERROR_SUCCESS) return FALSE;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return FALSE;
  name[(needed < bytes ? needed : bytes) / sizeof(WCHAR)] = 0;
  return name[0] != 0;
}

}  // namespace

// The data directory of the user settings file's rule into buffer; its length, 0 on failure.
// Every user keeps the user settings file and its own lists in the user data directory, where
// no other user may read or change them. A per-printer initialisation works on the machine's
// shared copy, and so does a caller without a profile (the spooler's service identity).
// The user data directory is created when missing: it inherits the profile's list, which grants
// only the user, the administrators and the system.
namespace {

DWORD RuleDataDirNow(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!(context->workArea->usage & CTX_USAGE_PRINTER_EVENT)) {
    // The calling user's, never the folder of a path the work area kept from another caller;
    // the machine's when the user has no profile.
    DWORD n = PathGetUserDataDirStrictOf(buffer, size, context->printer);
    if (n && GetFileAttributesW(buffer) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(buffer, nullptr);
    if (n) return n;
  }
  return PathGetMachineDir(buffer, size, context);
}

}  // namespace

DWORD PathGetRuleDataDir(LPWSTR buffer, DWORD size, DriverContext *context) {
  return PathHeldDir(context, PATH_HELD_RULE_DATA_DIR, buffer, size, RuleDataDirNow);
}

LPWSTR PathGetLangResDll(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WCHAR name[MAX_PATH];
  if (!PathCopyResDllName(name, context)) return PathGetDriverDirFile(context, nullptr);
  LPWSTR dot = WcsRChr(name, W('.'));
  LPCWSTR code = LangGetCode(context);
  if (dot && dot - name >= 2 && code && code[0] && code[1]) {
    dot[-2] = code[0];
    dot[-1] = code[1];
  }
  return PathGetDriverDirFile(context, name);
}

LPWSTR PathGetNeutralResDll(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WCHAR name[MAX_PATH];
  if (!PathCopyResDllName(name, context)) return PathGetDriverDirFile(context, nullptr);
  size_t n = WcsLen(name);
  if (n >= 8) {
    name[n - 8] = W('C');
    name[n - 6] = W('X');
    name[n - 5] = W('X');
  }
  return PathGetDriverDirFile(context, name);
}

LPWSTR PathGetHelpFile(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WCHAR name[MAX_PATH];
  if (PathReadHelpFileName(context->printer, name)) return PathGetDriverDirFile(context, name);
  LPWSTR path = PathGetLangResDll(context);
  size_t n = WcsLen(path);
  if (n >= 3) WcsCpyN(path + n - 3, 4, W("hlp"));
  return path;
}

BOOL PathIsJapaneseResDll(DriverContext *context) {
  LPCWSTR path = PathGetLangResDll(context);
  size_t n = path ? WcsLen(path) : 0;
  return n >= 6 && (path[n - 6] == W('J') || path[n - 6] == W('j')) && (path[n - 5] == W('P') || path[n - 5] == W('p'));
}

LPWSTR PathGetDriverDir(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  return PathGetDriverDirOf(context->printer, context->workArea->driverDir);
}

LPWSTR PathGetDriverDirFile(DriverContext *context, LPCWSTR name) {
  LPWSTR dir = PathGetDriverDir(context);
  return dir ? PathAppendName(dir, WORK_PATH_CHARS, dir, name) : nullptr;
}

LPWSTR PathGetDriverDirFileOf(HANDLE printer, LPWSTR buffer, LPCWSTR name) {
  if (!buffer) return buffer;
  return PathAppendName(buffer, MAX_PATH, PathGetDriverDirOf(printer, buffer), name);
}

LPWSTR PathMakeDriverDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, HANDLE printer) {
  if (!buffer || !size || !name) return buffer;
  DRIVER_INFO_3W *info = (DRIVER_INFO_3W *)PrnGetDriverInfo(printer, 3);
  LPCWSTR slash = info && info->pDriverPath ? WcsRChr(info->pDriverPath, W('\\')) : nullptr;
  if (slash) {
    size_t dirChars = (size_t)(slash - info->pDriverPath) + 1;
    if (dirChars + WcsLen(name) + 1 > size) {
      buffer[0] = 0;
    } else {
      for (size_t i = 0; i < dirChars; i++) buffer[i] = info->pDriverPath[i];
      buffer[dirChars] = 0;
      WcsCatN(buffer, size, name);
    }
  }
  MemFree(info);
  return buffer;
}

namespace {

constexpr DWORD kPathWorkedOut = 0x80000000u;

void PathWorkOutUserSettingsFile(DriverContext *context, LPWSTR path) {
  LPCWSTR name = PathDescriptorText(context, DESC_SETTINGS_INI);
  if (PathIsDriveQualified(name)) {
    if (!WcsCpyN(path, WORK_PATH_CHARS, name)) path[0] = 0;
    return;
  }
  WCHAR dir[WORK_PATH_CHARS];
  if (!PathGetRuleDataDir(dir, WORK_PATH_CHARS, context)) {
    path[0] = 0;
    return;
  }
  PathJoinDirFile(path, WORK_PATH_CHARS, dir, name);
}

}  // namespace

LPWSTR PathGetUserSettingsFile(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WorkArea *area = context->workArea;
  LPWSTR path = area->userSettingsPath;
  // A path an application set through the printer escape stays for the context's life.
  if (area->settingsPathSet && path[0]) return path;
  if (area->settingsPathHeld & kPathWorkedOut) return path;
  PathWorkOutUserSettingsFile(context, path);
  if (area->settingsPathHeld) area->settingsPathHeld |= kPathWorkedOut;
  return path;
}

void PathHoldUserSettingsFile(DriverContext *context) {
  if (!context || !context->workArea) return;
  DWORD &held = context->workArea->settingsPathHeld;
  if ((held & ~kPathWorkedOut) < ~kPathWorkedOut) held++;
}

void PathReleaseUserSettingsFile(DriverContext *context) {
  if (!context || !context->workArea) return;
  DWORD &held = context->workArea->settingsPathHeld;
  DWORD depth = held & ~kPathWorkedOut;
  held = depth > 1 ? held - 1 : 0;
}

BOOL PathGetDataFileOf(LPWSTR buffer, ULONGLONG /*ignored*/, DWORD mode, HANDLE printer) {
  if (!buffer) return FALSE;
  WCHAR dir[MAX_PATH];
  DWORD n = mode == PATH_DATA_USER ? PathGetUserDataDirOf(dir, MAX_PATH, printer) : PathGetMachineDirOf(dir, MAX_PATH, printer);
  PathJoinDirFile(buffer, MAX_PATH, n ? dir : nullptr, PathDescriptorText(nullptr, DESC_SETTINGS_INI));
  return buffer[0] != 0;
}

BOOL PathGetDataFileOfInfo(LPWSTR buffer, ULONGLONG /*ignored*/, DWORD mode, HANDLE printer, const PRINTER_INFO_2W *info) {
  if (!buffer) return FALSE;
  WCHAR dir[MAX_PATH];
  DWORD n = mode == PATH_DATA_USER ? PathGetUserDataDirOf(dir, MAX_PATH, printer)
                                   : PathGetMachineDirOfInfo(dir, MAX_PATH, printer, info);
  PathJoinDirFile(buffer, MAX_PATH, n ? dir : nullptr, PathDescriptorText(nullptr, DESC_SETTINGS_INI));
  return buffer[0] != 0;
}

BOOL PathGetUserDataFileOfProfile(LPWSTR buffer, LPCWSTR profile) {
  if (!buffer) return FALSE;
  WCHAR dir[MAX_PATH];
  DWORD n = PathGetUserDataDirOfProfile(dir, MAX_PATH, profile);
  PathJoinDirFile(buffer, MAX_PATH, n ? dir : nullptr, PathDescriptorText(nullptr, DESC_SETTINGS_INI));
  return buffer[0] != 0;
}

LPWSTR PathGetFactorySettingsFile(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  LPWSTR path = context->workArea->factoryIniPath;
  LPCWSTR name = PathDescriptorText(context, DESC_DEFAULT_INI);
  if (PathIsDriveQualified(name)) {
    if (!WcsCpyN(path, WORK_PATH_CHARS, name)) path[0] = 0;
    return path;
  }
  return PathAppendName(path, WORK_PATH_CHARS, PathGetDriverDirOf(context->printer, path), name);
}

LPWSTR PathGetFactorySettingsFileOf(HANDLE printer, LPWSTR buffer) {
  if (!buffer) return buffer;
  LPCWSTR name = PathDescriptorText(nullptr, DESC_DEFAULT_INI);
  if (PathIsDriveQualified(name)) {
    if (!WcsCpyN(buffer, MAX_PATH, name)) buffer[0] = 0;
    return buffer;
  }
  return PathGetDriverDirFileOf(printer, buffer, name);
}

LPWSTR PathGetInstallIni(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  LPWSTR path = context->workArea->installIniPath;
  return PathAppendName(path, WORK_PATH_CHARS, PathGetDriverDirOf(context->printer, path),
                        PathDescriptorText(context, DESC_INSTALL_INI));
}

DWORD PathGetMachineDir(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!buffer || !size) return 0;
  if (OsIsWin2000OrLater()) return PathGetMachineDataDir(buffer, size, context);
  UINT n = GetSystemDirectoryW(buffer, size);
  if (n == 0 || n >= size) {
    buffer[0] = 0;
    return 0;
  }
  return n;
}

DWORD PathGetUserDataDir(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!buffer || !size || !context || !context->workArea) return 0;
  LPCWSTR settings = context->workArea->userSettingsPath;
  if (PathIsDriveQualified(settings)) {
    LPCWSTR name = PathGetFileName(settings);
    DWORD dirChars = name > settings ? (DWORD)(name - settings) - 1 : 0;  // without the backslash
    if (dirChars == 0 || dirChars >= size) {
      buffer[0] = 0;
      return 0;
    }
    for (DWORD i = 0; i < dirChars; i++) buffer[i] = settings[i];
    buffer[dirChars] = 0;
    return dirChars;
  }
  return PathGetUserDataDirOf(buffer, size, context->printer);
}

LPWSTR PathMakeMachineDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, DriverContext *context) {
  if (!buffer || !size || !name) return buffer;
  WCHAR dir[MAX_PATH];
  return PathJoinDirFile(buffer, size, PathGetMachineDir(dir, MAX_PATH, context) ? dir : nullptr, name);
}

LPWSTR PathMakeUserDataDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, HANDLE printer) {
  if (!buffer || !size || !name) return buffer;
  WCHAR dir[MAX_PATH];
  return PathJoinDirFile(buffer, size, PathGetUserDataDirOf(dir, MAX_PATH, printer) ? dir : nullptr, name);
}

BOOL PathMakeDefaultPresetFile(LPWSTR buffer, LPCWSTR path, DWORD size, DriverContext *context) {
  if (!buffer || !size) return FALSE;
  if (!context || !context->workArea) {
    buffer[0] = 0;
    return FALSE;
  }
  WCHAR dir[MAX_PATH];
  DWORD n = PathGetRuleDataDir(dir, MAX_PATH, context);
  return PathJoinDirFileExtension(buffer, size, n ? dir : nullptr, path, kPresetExtension);
}

BOOL FileCopyDriverToSystem(LPCWSTR name, LPCWSTR sourceName, DWORD mode, DriverContext *context) {
  if (!name || !context) return FALSE;
  WCHAR source[MAX_PATH];
  WCHAR destination[MAX_PATH];
  PathGetDriverDirFileOf(context->printer, source, sourceName ? sourceName : name);
  PathMakeSystemDirFile(destination, MAX_PATH, name);
  if (!source[0] || !destination[0]) return FALSE;
  return FileCopyByMode(source, destination, mode, FILE_TIMES_NOT_NEWER);
}

BOOL FileCopyFromDriverToPath(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context,
                              DWORD compareMode) {
  if (!destination || !context) return FALSE;
  if (!PathIsDriveQualified(destination)) return FileCopyDriverToSystem(destination, sourceName, mode, context);
  WCHAR source[MAX_PATH];
  PathGetDriverDirFileOf(context->printer, source, sourceName ? sourceName : PathGetFileName(destination));
  if (!source[0]) return FALSE;
  return FileCopyByMode(source, destination, mode, compareMode);
}

BOOL FileCopyFromDriverEx(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context,
                          DWORD compareMode) {
  return FileCopyFromDriverToPath(destination, sourceName, mode, context, compareMode);
}

BOOL FileCopyFromDriver(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context) {
  return FileCopyFromDriverToPath(destination, sourceName, mode, context, FILE_TIMES_EQUAL);
}
