// The settings-storage services not yet built, as they behave on a printer that has nothing
// stored yet: no settings files, no user lists and no stored devmode.
#include "core/items/storage_services.h"

#include <cstring>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/system/ini.h"

// Nothing is installed per user or per client yet, so every printer may be used as it is.
DWORD InstallUpdatePrinterEx(HANDLE, DWORD, const PRINTER_INFO_2W *) { return 1; }
DWORD InstallUpdatePrinter(HANDLE printer) { return InstallUpdatePrinterEx(printer, 1, nullptr); }
DWORD InstallHandlePrinterRename(DriverContext *) { return 0; }
void InstallWriteDefaultZstItems(DriverContext *) {}
void SetFileSavePrinterItems(LPCWSTR, DWORD, DriverContext *) {}


// The installation steps of the printer events and the devmode conversion, as on a printer with
// nothing stored and nothing pending. Each is replaced by its storage module (printer and user
// initialisation, install ini, install-time application, model data base) as those are built.

// Without the installation steps a printer's initialisation is its model's default devmode.
BOOL InstallInitPrinter(HANDLE printer, BYTE *output, DWORD) {
  if (!output) return TRUE;
  DriverContext *context = CtxOpenWithFlags(printer, printer, 0, CTX_NO_MUTEX | CTX_ADMIN, CTX_USAGE_SHEETS);
  if (!context) return FALSE;
  BOOL ok = context->devmode != nullptr;
  if (ok) {
    DevmodeInitDefaults(context);
    memcpy(output, context->devmode, DEVMODE_TOTAL_SIZE);
  }
  CtxClose(context);
  return ok;
}

BOOL InstallWriteStamps(HANDLE, DWORD, DWORD) { return TRUE; }

BOOL InstallIsBatchDone(HANDLE printer, DWORD) {
  DWORD type = 0, value = 0, needed = 0;
  WCHAR name[] = u"BatchInstallDone";
  if (GetPrinterDataW(printer, name, &type, (LPBYTE)&value, sizeof value, &needed) != ERROR_SUCCESS) return FALSE;
  return type == REG_DWORD && needed == sizeof value && value != 0;
}

BOOL InstallIniHasPendingSettings(LPCWSTR) { return FALSE; }
BOOL InstallIniHasPendingSettingsOf(HANDLE) { return FALSE; }
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR, HANDLE) { return FALSE; }
BOOL InstallApplyDefaultFiles(DriverContext *, DWORD) { return TRUE; }
void InstallCreateUserSettingsFile(HANDLE, DWORD, DWORD, DriverContext *) {}
BOOL InstallCopyListFilesToUser(HANDLE) { return TRUE; }
BOOL InstallUpgradeUserSettings(HANDLE, DWORD) { return TRUE; }
DWORD InstallCopyBatchSettingsToUser(HANDLE, const PRINTER_INFO_2W *) { return 0; }

void InstallSetBatchDone(LPCWSTR path, LPCWSTR section, DWORD value) {
  WCHAR text[12] = {};
  int n = 0;
  WCHAR digits[12];
  do {
    digits[n++] = (WCHAR)(u'0' + value % 10);
    value /= 10;
  } while (value);
  for (int i = 0; i < n; i++) text[i] = digits[n - 1 - i];
  IniSetString(section, u"BatchInstallDone", text, path);
}

void ModelDbUpdate(DriverContext *) {}
DWORD FeatureRequestDeferredLoad(DriverContext *) { return 0; }
