// User codes from printer data and from the user-code ini.
#include "ui64/devicecomm/user_code.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "core/system/secret_wipe.h"
#include "storage/printer_data.h"
#include "wchar16.h"

namespace {

constexpr WORD kItemLogCodeUse = 10002;  // zdmLogCodeUse
constexpr WORD kItemLogCode = 10003;     // zdmLogCode
constexpr WORD kItemDllLogCode = 10273;  // zdmDllLogCode

constexpr WCHAR kUserIni[] = W("zoruser.ini");
constexpr WCHAR kKeyUse[] = W("UserCode");
constexpr WCHAR kKeyCode[] = W("UserCodeString");
constexpr WCHAR kKeyFixed[] = W("UserCodeFIX");
constexpr WCHAR kMruSection[] = W("ZORVA UserCode");
constexpr WCHAR kKeyMru[] = W("MRUUserCode");

constexpr WCHAR kValueServerUse[] = W("ServerUse");
constexpr WCHAR kValueUserCodeUse[] = W("UserCodeUse");
constexpr WCHAR kValueUserCode[] = W("UserCode");

constexpr DWORD kCodeChars = 8;         // the longest code
constexpr DWORD kValueBytes = 64;       // printer data read for one value
constexpr DWORD kIniChars = 64;         // an ini value read

// A byte of printer data `name`: its first byte, 0 when it cannot be read.
BYTE PrinterByte(HANDLE printer, LPCWSTR name) {
  BYTE value[kValueBytes] = {};
  DWORD read = 0;
  return PrnGetDataSize(printer, value, sizeof value, name, &read) && read ? value[0] : 0;
}

// A code is kept only when it holds no control character and no double quote.
bool CodeIsClean(LPCWSTR code) {
  for (LPCWSTR c = code; *c; c++)
    if (*c < 0x20 || *c == 0x7F || *c == W('"')) return false;
  return true;
}

// Cuts `code` to the longest code and empties it when it is not clean.
void CleanCode(LPWSTR code) {
  if (WcsLen(code) > kCodeChars) code[kCodeChars] = 0;
  if (!CodeIsClean(code)) code[0] = 0;
}

void SetText(DriverContext *context, WORD id, LPCWSTR text) {
  if (ItemRow *row = ItemFindById(context, id)) ItemSetText(context, row, text);
}

// The 8-bit code of printer data "UserCode" into `code` (kCodeChars + 1 characters): the bytes
// before the first zero, at most kCodeChars of them; empty when it cannot be read.
void PrinterCode(HANDLE printer, LPWSTR code) {
  code[0] = 0;
  CHAR value[kValueBytes + 1] = {};
  DWORD read = 0;
  if (PrnGetDataSize(printer, value, kValueBytes, kValueUserCode, &read) && read) {
    const DWORD bytes = DWORD(strnlen(value, read < kCodeChars ? read : kCodeChars));
    StrAnsiToWideField(code, INT(kCodeChars + 1), value, bytes);
    CleanCode(code);
  }
  SecretWipe(value, sizeof value);
}

}  // namespace

DWORD UserCodeLoadForPrinter(DriverContext *context) {
  if (!context || PrnIsClientConnection(context)) return 0;
  HANDLE printer = context->printer;
  if (PrinterByte(printer, kValueServerUse) == 0) return UserCodeLoadFromIni(context);
  WCHAR *code = static_cast<WCHAR *>(MemAllocZeroed((kCodeChars + 1) * sizeof(WCHAR)));
  if (!code) return 0;
  ItemSetValueById(context, kItemLogCodeUse, PrinterByte(printer, kValueUserCodeUse));
  PrinterCode(printer, code);
  SetText(context, kItemLogCode, code);
  SecretWipe(code, (kCodeChars + 1) * sizeof(WCHAR));
  MemFree(code);
  return 1;
}

DWORD UserCodeLoadFromIni(DriverContext *context) {
  if (!context) return 0;
  WCHAR *path = static_cast<WCHAR *>(MemAllocZeroed(MAX_PATH * sizeof(WCHAR)));
  WCHAR *code = static_cast<WCHAR *>(MemAllocZeroed(kIniChars * sizeof(WCHAR)));
  WCHAR *use = static_cast<WCHAR *>(MemAllocZeroed(kIniChars * sizeof(WCHAR)));
  if (!path || !code || !use) {
    MemFree(path);
    MemFree(code);
    MemFree(use);
    return 0;
  }
  LPCWSTR section = PrnGetPrinterName(context);
  PathMakeMachineDirFile(path, MAX_PATH, kUserIni, context);
  DWORD useFlag = 0, fixed = 0;
  // Without a section or a path there is nothing to read or create: no code.
  if (section && section[0] && path[0]) {
    if (FileExists(path)) {
      if (IniGetString(section, kKeyUse, W(""), use, kIniChars, path) > 0) {
        useFlag = IniGetInt(section, kKeyUse, 0, path);
        IniGetString(section, kKeyCode, W(""), code, kIniChars, path);
      } else {
        IniGetString(kMruSection, kKeyMru, W(""), code, kIniChars, path);
        IniSetString(section, kKeyUse, W("0"), path);
        IniSetString(section, kKeyCode, code, path);
      }
    } else {
      IniSetString(section, kKeyUse, W("0"), path);
      IniSetString(section, kKeyCode, W(""), path);
      IniSetString(kMruSection, kKeyMru, W(""), path);
    }
    fixed = IniGetInt(section, kKeyFixed, 0, path);
  }
  CleanCode(code);
  ItemSetValueById(context, kItemLogCodeUse, useFlag);
  SetText(context, kItemLogCode, code);
  SetText(context, kItemDllLogCode, code);
  DevmodeSetEnvUserCodeFIX(context, BYTE(fixed));
  SecretWipe(code, kIniChars * sizeof(WCHAR));
  MemFree(path);
  MemFree(code);
  MemFree(use);
  return 1;
}

DWORD UserCodeSetupIni(DriverContext *) { return 1; }
DWORD UserCodeReload(DriverContext *) { return 1; }
void UserCodeLoad(DriverContext *) {}
void UserCodeSave(DriverContext *) {}
