// The settings-storage services not yet built, as they behave on a printer that has nothing
// stored yet: no settings files, no user lists and no stored devmode.
#include "core/items/storage_services.h"

#include "core/context/driver_paths.h"

void FontGetDefaultName(DriverContext *context, LPWSTR buffer) {
  static constexpr WCHAR kJapanese[] = u"\uff2d\uff33 \uff30\u30b4\u30b7\u30c3\u30af";
  static constexpr WCHAR kOther[] = u"Arial";
  if (!buffer) return;
  LPCWSTR face = context && PathIsJapaneseResDll(context) ? kJapanese : kOther;
  lstrcpynW(buffer, face, 32);
}

// Nothing is installed per user or per client yet, so every printer may be used as it is.
DWORD InstallUpdatePrinterEx(HANDLE, DWORD, const PRINTER_INFO_2W *) { return 1; }
DWORD InstallUpdatePrinter(HANDLE printer) { return InstallUpdatePrinterEx(printer, 1, nullptr); }
DWORD InstallHandlePrinterRename(DriverContext *) { return 0; }
void InstallWriteDefaultZstItems(DriverContext *) {}
void SetFileSavePrinterItems(LPCWSTR, DWORD, DriverContext *) {}

// No per-user first-run file and no country table: the model's defaults stay.
void LocaleInitFirstRunDefaults(LPCWSTR, DriverContext *) {}
void LocaleApplyCountryDefaults(DriverContext *) {}

