// The print-notification query: which job notices (completion, error) the print-notification
// library supports for the printer and which the user chose, into four one-bit items.
#include <windows.h>

#include "core/context/driver_names.h"
#include "core/items/item_values.h"
#include "core/items/services.h"

namespace {

constexpr WCHAR kLibrary[] = W("ZMPNInf.dll");
constexpr char kCapabilityExport[] = "ZMGetPrintNotificationCapability";
constexpr char kValueExport[] = "ZMGetPrintNotificationValue";
// Bytes of the printer's 8-bit name with its zero.
constexpr int kNameBytes = 260;

constexpr WORD kItemSupportJobComplete = 562;  // zdmSupportFunc2SelectJobComplete
constexpr WORD kItemSupportJobErr = 563;       // zdmSupportFunc2SelectJobErr
constexpr WORD kItemJobComplete = 530;         // zdmFunc2SelectJobComplete
constexpr WORD kItemJobErr = 531;              // zdmFunc2SelectJobErr

typedef DWORD(WINAPI *CapabilityProc)(const char *printer, DWORD *capability);
typedef DWORD(WINAPI *ValueProc)(DWORD *value);

void ClearSupport(DriverContext *context) {
  ItemSetValueById(context, kItemSupportJobComplete, 0);
  ItemSetValueById(context, kItemSupportJobErr, 0);
}

// The printer's name in 8 bits into `name`; FALSE when it and its zero do not fit.
BOOL NarrowName(DriverContext *context, char (&name)[kNameBytes]) {
  LPCWSTR wide = PrnGetPrinterName(context);
  if (!wide) return FALSE;
  int needed = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0 || needed > kNameBytes) return FALSE;
  return WideCharToMultiByte(CP_ACP, 0, wide, -1, name, kNameBytes, nullptr, nullptr) == needed;
}

}  // namespace

void PrintNotifyQuery(DriverContext *context, DWORD mode) {
  if (!context) return;
  WCHAR path[MAX_PATH] = {};
  UINT n = GetSystemDirectoryW(path, MAX_PATH);
  HMODULE library = nullptr;
  if (n && n + 1 + lstrlenW(kLibrary) < MAX_PATH) {
    lstrcatW(path, W("\\"));
    lstrcatW(path, kLibrary);
    library = LoadLibraryW(path);
  }
  CapabilityProc capability =
      library ? (CapabilityProc)(void (*)(void))GetProcAddress(library, kCapabilityExport) : nullptr;
  ValueProc value = library ? (ValueProc)(void (*)(void))GetProcAddress(library, kValueExport) : nullptr;
  char name[kNameBytes] = {};
  DWORD caps = 0;
  if (!capability || !value || !NarrowName(context, name) || capability(name, &caps) != 0) {
    ClearSupport(context);
  } else {
    ItemSetValueById(context, kItemSupportJobComplete, caps & 1);
    ItemSetValueById(context, kItemSupportJobErr, (caps >> 1) & 1);
    DWORD chosen = 0;
    if (!(mode & 1) && value(&chosen) == 0) {
      ItemSetValueById(context, kItemJobComplete, chosen & 1);
      ItemSetValueById(context, kItemJobErr, (chosen >> 1) & 1);
    }
  }
  if (library) FreeLibrary(library);
}
