// Printer-data and registry wrappers, the published driver facts and the print-log defaults.
#include "storage/printer_data.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"

namespace {

constexpr WCHAR kSystemRootToken[] = W("%SYSTEMROOT%");
constexpr WCHAR kUserProfileToken[] = W("%USERPROFILE%");
constexpr WCHAR kDataDirLeaf[] = W("_zept");
// Room a data folder keeps below MAX_PATH for "\_zept" and the file names joined to it later
// (the per-user directory already ends in "_zept").
constexpr DWORD kFolderReserve = 47;
constexpr DWORD kProfileReserve = 41;
// Bytes of the value buffers of the data-folder, log and set-up reads.
constexpr DWORD kValueBytes = 520;

constexpr WCHAR kEdSection[] = W("DriversFileName");
constexpr WCHAR kEdKey[] = W("DriverEDFileName");
constexpr DWORD kEdChars = 26;  // at most 25 characters

constexpr WCHAR kLogDirectoryValue[] = W("LogFileDirectory");
constexpr WCHAR kLogSizeValue[] = W("MaxLogFileSize");
constexpr WCHAR kLogDirectoryTail[] = W("\\temp\\PrintLog");
constexpr DWORD kLogSizeDefault = 64;
constexpr WCHAR kSaveDeviceSetupValue[] = W("SaveDeviceSetup");

DWORD TextBytes(LPCWSTR text, BOOL terminator) {
  return (DWORD)((WcsLen(text) + (terminator ? 1 : 0)) * sizeof(WCHAR));
}

// A text value of the driver descriptor, or null.
LPCWSTR DescriptorText(const DriverContext *context, int slot) {
  return context && context->descriptor ? context->descriptor->slots[slot].text : nullptr;
}

// Writes `text` with its terminator; FALSE for none.
BOOL SetTerminatedString(HANDLE printer, LPCWSTR text, LPCWSTR name) {
  return text && PrnSetDataString(printer, text, TextBytes(text, TRUE), name);
}

// One string member of the printer's level-2 record written as `name`.
BOOL StoreInfoString(HANDLE printer, LPCWSTR name, LPWSTR PRINTER_INFO_2W::*member) {
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (!info) return FALSE;
  BOOL ok = SetTerminatedString(printer, info->*member ? info->*member : W(""), name);
  MemFree(info);
  return ok;
}

// Reads a string value into `buffer` of `chars` characters and terminates it; FALSE when the
// value is missing, no string, or fills the buffer without a terminator.
BOOL ReadString(HANDLE printer, LPCWSTR name, LPWSTR buffer, DWORD chars) {
  if (!buffer || chars == 0) return FALSE;
  buffer[0] = 0;
  if (!printer) return FALSE;
  DWORD type = 0, needed = 0;
  DWORD bytes = chars * sizeof(WCHAR);
  if (GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)buffer, bytes, &needed) != ERROR_SUCCESS) {
    buffer[0] = 0;
    return FALSE;
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) {
    buffer[0] = 0;
    return FALSE;
  }
  DWORD got = needed / sizeof(WCHAR);
  if (got < chars) {
    buffer[got] = 0;
    return TRUE;
  }
  if (buffer[chars - 1] == 0) return TRUE;  // the terminator filled the last character
  buffer[0] = 0;
  return FALSE;
}

}  // namespace

BOOL PrnGetDataSize(HANDLE printer, LPVOID buffer, DWORD size, LPCWSTR name, DWORD *read) {
  if (read) *read = 0;
  if (!buffer || !size || !name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD type = 0, needed = 0;
  DWORD status = GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)buffer, size, &needed);
  if (status != ERROR_SUCCESS) {
    SetLastError(status);  // a missing value and one too long for the buffer differ here
    return FALSE;
  }
  if (read) *read = needed;
  return TRUE;
}

BOOL PrnGetData(HANDLE printer, LPVOID buffer, DWORD size, LPCWSTR name) {
  return PrnGetDataSize(printer, buffer, size, name, nullptr);
}

BOOL PrnSetData(HANDLE printer, LPCVOID data, DWORD size, DWORD type, LPCWSTR name) {
  if (!data || !size || !name) return FALSE;
  DWORD status = SetPrinterDataW(printer, (LPWSTR)name, type, (LPBYTE)data, size);
  if (status == ERROR_SUCCESS) return TRUE;
  SetLastError(status);  // the spooler's answer, for the caller that reports it
  return FALSE;
}

BOOL PrnSetDataBinary(HANDLE printer, LPCVOID data, DWORD size, LPCWSTR name) {
  return PrnSetData(printer, data, size, REG_BINARY, name);
}

BOOL PrnSetDataString(HANDLE printer, LPCWSTR text, DWORD bytes, LPCWSTR name) {
  return PrnSetData(printer, text, bytes, REG_SZ, name);
}

BOOL PrnDeleteData(HANDLE printer, LPCWSTR name) {
  if (!name) return FALSE;
  return DeletePrinterDataW(printer, (LPWSTR)name) == ERROR_SUCCESS;
}

BOOL RegReadMachineValue(LPCWSTR key, LPCWSTR name, LPVOID buffer, DWORD size) {
  if (!key || !buffer || !size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  HKEY opened = nullptr;
  LSTATUS status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened);
  if (status == ERROR_SUCCESS) {
    DWORD type = 0, bytes = size;
    status = RegQueryValueExW(opened, name, nullptr, &type, (LPBYTE)buffer, &bytes);
    RegCloseKey(opened);
  }
  if (status == ERROR_SUCCESS) return TRUE;
  SetLastError((DWORD)status);  // a missing key or value and one too long for the buffer differ here
  return FALSE;
}

BOOL RegWriteMachineValue(LPCWSTR key, LPCWSTR name, LPCVOID data, DWORD size, DWORD type) {
  if (!key || !data) return FALSE;
  HKEY opened = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return FALSE;
  LSTATUS status = RegSetValueExW(opened, name, 0, type, (const BYTE *)data, size);
  RegCloseKey(opened);
  return status == ERROR_SUCCESS;
}

BOOL RegGetDriverValue(LPCWSTR name, LPVOID buffer, DWORD size) {
  return RegReadMachineValue(REG_DRIVER_KEY, name, buffer, size);
}

BOOL RegSetDriverValue(LPCWSTR name, LPCWSTR text, DWORD bytes) {
  return RegWriteMachineValue(REG_DRIVER_KEY, name, text, bytes, REG_SZ);
}

BOOL PrnPublishDriverFileNames(HANDLE printer, DriverContext *context) {
  BOOL ok = TRUE;
  // Without a terminator: the maker's readers take the byte count as the length.
  LPCWSTR output = DescriptorText(context, DESC_OUTPUT_LIBRARY);
  if (output && output[0])
    ok = PrnSetDataString(printer, output, TextBytes(output, FALSE), PRN_VALUE_OUTPUT_LIBRARY) && ok;
  LPCWSTR ini = DescriptorText(context, DESC_SETTINGS_INI);
  if (ini && ini[0]) ok = PrnSetDataString(printer, ini, TextBytes(ini, FALSE), PRN_VALUE_INI_FILE) && ok;
  PrnPublishGrFileName(context);
  PrnPublishEdFileName(context);
  return ok;
}

BOOL PrnSetPermission(HANDLE printer, LPCVOID data, DWORD size) {
  return PrnSetData(printer, data, size, REG_DWORD, PRN_VALUE_PERMISSION);
}

BOOL PrnStorePrinterName(HANDLE printer) {
  return StoreInfoString(printer, PRN_VALUE_PRINTER_NAME, &PRINTER_INFO_2W::pPrinterName);
}

BOOL PrnStoreDriverName(HANDLE printer) {
  return StoreInfoString(printer, PRN_VALUE_DRIVER_NAME, &PRINTER_INFO_2W::pDriverName);
}

BOOL PrnLoadStoredPrinterName(HANDLE printer, LPWSTR buffer, DriverContext *context) {
  if (buffer) return PrnGetStoredPrinterName(printer, buffer);
  if (!context || !context->workArea) return FALSE;
  WCHAR stored[PRN_STORED_NAME_CHARS];
  if (!PrnGetStoredPrinterName(printer, stored)) return FALSE;
  // The context's buffer is one character shorter than the value's: a name that does not fit
  // is refused rather than cut.
  LPWSTR name = context->workArea->printerName;
  if (WcsLen(stored) >= WORK_PATH_CHARS) return FALSE;
  WcsCpyN(name, WORK_PATH_CHARS, stored);
  return TRUE;
}

BOOL PrnPublishGrFileName(DriverContext *context) {
  if (!context || !context->workArea) return FALSE;
  LPWSTR text = context->workArea->text;
  if (!PrnGetDriverPathFileName(text, context)) return FALSE;
  return SetTerminatedString(context->printer, text, PRN_VALUE_GR_FILE);
}

BOOL PrnPublishHelpFileName(DriverContext *context) {
  if (!context || !context->workArea) return FALSE;
  LPWSTR text = context->workArea->text;
  if (!PrnGetDriverHelpFileName(text, context)) return FALSE;
  return SetTerminatedString(context->printer, text, PRN_VALUE_HELP_FILE);
}

BOOL PrnPublishEdFileName(DriverContext *context) {
  if (!context || !context->workArea) return FALSE;
  LPWSTR text = context->workArea->text;
  text[0] = 0;
  LPCWSTR ini = PathGetFactorySettingsFile(context);
  if (ini && ini[0]) IniGetString(kEdSection, kEdKey, W(""), text, kEdChars, ini);
  return SetTerminatedString(context->printer, text, PRN_VALUE_ED_FILE);
}

BOOL PrnGetHelpFileNameOf(LPWSTR buffer, DWORD chars, HANDLE printer) {
  return ReadString(printer, PRN_VALUE_HELP_FILE, buffer, chars);
}

BOOL PrnGetHelpFileName(LPWSTR buffer, DWORD chars, DriverContext *context) {
  if (!context) {
    if (buffer && chars) buffer[0] = 0;
    return FALSE;
  }
  return PrnGetHelpFileNameOf(buffer, chars, context->printer);
}

BOOL PrnPublishLogFileName(BOOL write, DriverContext *context) {
  PrintLogEnsureRegistryDefaults(context);
  if (!write) return TRUE;
  WCHAR *name = (WCHAR *)MemAllocZeroed(WORK_TEXT_CHARS * sizeof(WCHAR));
  if (!name) return FALSE;
  BOOL ok = FALSE;
  if (PrnGetDriverPathFileName(name, context)) {
    // Everything after the last dot becomes "log"; a name without a dot becomes "log".
    const WCHAR *dot = WcsRChr(name, W('.'));
    size_t keep = dot ? (size_t)(dot - name) + 1 : 0;
    if (keep + 4 <= WORK_TEXT_CHARS) {
      WcsCpyN(name + keep, WORK_TEXT_CHARS - keep, W("log"));
      ok = SetTerminatedString(context->printer, name, PRN_VALUE_LOG_FILE);
    }
  }
  MemFree(name);
  return ok;
}

BOOL PrintLogEnsureRegistryDefaults(DriverContext *) {
  WCHAR value[kValueBytes / sizeof(WCHAR)] = {};
  if (!RegReadMachineValue(REG_PRINT_LOG_KEY, kLogDirectoryValue, value, sizeof value - sizeof(WCHAR)) ||
      value[0] == 0) {
    WCHAR directory[MAX_PATH] = {};
    UINT n = GetWindowsDirectoryW(directory, MAX_PATH);
    if (n > 0 && n < MAX_PATH && WcsCatN(directory, MAX_PATH, kLogDirectoryTail))
      RegWriteMachineValue(REG_PRINT_LOG_KEY, kLogDirectoryValue, directory, TextBytes(directory, TRUE), REG_SZ);
  }
  if (!RegReadMachineValue(REG_PRINT_LOG_KEY, kLogSizeValue, value, sizeof value)) {
    DWORD size = kLogSizeDefault;
    RegWriteMachineValue(REG_PRINT_LOG_KEY, kLogSizeValue, &size, sizeof size, REG_DWORD);
  }
  return TRUE;
}

BOOL RegIsSaveDeviceSetupOn(DriverContext *) {
  BYTE value[kValueBytes] = {};
  if (!RegReadMachineValue(REG_CUSTOM_SETUP_KEY, kSaveDeviceSetupValue, value, sizeof value)) return FALSE;
  return value[0] == 1 && value[1] == 0;
}

LONG PrnGetDataDirectoryValue(HANDLE printer, LPCWSTR name, LPWSTR out, DWORD capacity) {
  WCHAR *value = (WCHAR *)MemAllocZeroed(2 * MAX_PATH * sizeof(WCHAR));
  WIN32_FIND_DATAW *found = (WIN32_FIND_DATAW *)MemAllocZeroed(sizeof(WIN32_FIND_DATAW));
  if (!value || !found) {
    MemFree(value);
    MemFree(found);
    return PRN_DATA_DIR_NO_MEMORY;
  }
  WCHAR *path = value + MAX_PATH;
  LONG result = PRN_DATA_DIR_NONE;
  BOOL check = TRUE;
  const size_t rootChars = WcsLen(kSystemRootToken);
  if (!ReadString(printer, name, value, MAX_PATH) || !value[0]) {
    check = FALSE;
  } else if (WcsNICmp(value, kSystemRootToken, rootChars) == 0) {
    UINT n = GetWindowsDirectoryW(path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH || !WcsCatN(path, MAX_PATH, value + rootChars) ||
        WcsLen(path) + kFolderReserve >= MAX_PATH)
      check = FALSE, path[0] = 0;
  } else if (WcsNICmp(value, kUserProfileToken, WcsLen(kUserProfileToken)) == 0) {
    // The whole value stands for the printer's per-user data directory, which is taken as it is.
    check = FALSE;
    if (PathGetUserDataDirOf(path, MAX_PATH, printer) && WcsLen(path) + kProfileReserve < MAX_PATH)
      result = PRN_DATA_DIR_FOUND;
  } else if (WcsLen(value) + kFolderReserve < MAX_PATH) {
    WcsCpyN(path, MAX_PATH, value);
  } else {
    check = FALSE;
  }
  if (check && path[0]) {
    // The folder itself is looked for, without a closing backslash.
    WcsCpyN(value, MAX_PATH, path);
    size_t probe = WcsLen(value);
    while (probe > 3 && value[probe - 1] == W('\\')) value[--probe] = 0;
    HANDLE find = FindFirstFileW(value, found);
    if (find != INVALID_HANDLE_VALUE) {
      FindClose(find);
      size_t n = WcsLen(path);
      if ((n == 0 || path[n - 1] != W('\\')) && !WcsCatN(path, MAX_PATH, W("\\"))) path[0] = 0;
      if (path[0] && WcsCatN(path, MAX_PATH, kDataDirLeaf)) result = PRN_DATA_DIR_FOUND;
    }
  }
  if (result == PRN_DATA_DIR_FOUND && out && WcsLen(path) < capacity) WcsCpyN(out, capacity, path);
  MemFree(value);
  MemFree(found);
  return result;
}
