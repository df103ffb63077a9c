// The installation steps of printer_event_seams.h as on a machine where their pieces hold
// nothing.
#include "ui64/ui/printer_event_seams.h"

#include "core/system/ini.h"

BOOL InstallIniHasPendingSettingsOf(HANDLE) { return FALSE; }
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR, HANDLE) { return FALSE; }

BOOL InstallSetBatchDone(LPCWSTR ini, LPCWSTR section, DWORD value) {
  WCHAR digits[12], text[12] = {};
  int n = 0;
  do {
    digits[n++] = (WCHAR)(u'0' + value % 10);
    value /= 10;
  } while (value);
  for (int i = 0; i < n; i++) text[i] = digits[n - 1 - i];
  return IniSetString(section, u"BatchInstallDone", text, ini);
}

