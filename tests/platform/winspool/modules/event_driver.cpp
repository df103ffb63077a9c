// A printer configuration library for the spooler tests. It appends one line per call, and
// one per identity change it makes, to the host file named by ZEPT_TEST_EVENT_LOG:
//   convert MODE PRINTER in=VERSION|none as=USER imp=0|1
//   event N PRINTER flags=F as=USER imp=0|1 token=0|1 open=ok|ERROR
//   reverted as=USER imp=0|1          (connection events: after RevertToPrinterSelf)
//   client as=USER imp=0|1            (after ImpersonatePrinterClient)
//   upgrade LEVEL PRINTER driver=NAME|- as=USER imp=0|1 [refused]
// USER is the name the thread acts as (GetUserNameW); imp tells whether it impersonates.
// Switches: ZEPT_TEST_EVENT_REFUSE=N answers event N with FALSE (ERROR_INVALID_DATA);
// ZEPT_TEST_EVENT_LEVEL1=1 refuses upgrade level 2 (ERROR_INVALID_PARAMETER);
// ZEPT_TEST_EVENT_STAY=1 leaves a connection event reverted (no ImpersonatePrinterClient);
// ZEPT_TEST_EVENT_BIG=1 makes devmodes 8192 bytes; ZEPT_TEST_EVENT_CLAIM=1 gives devmodes
// whose private part claims 60000 bytes more than were written. Devmodes it gives have dmDriverVersion
// 0x0200 and their private bytes start with "DEFAULT!" (CDM_DRIVER_DEFAULT) or "CONVERTD"
// (CDM_CONVERT).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>
#include <winddiui.h>
#include <winspool.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Log(const std::string &line) {
  const char *path = getenv("ZEPT_TEST_EVENT_LOG");
  if (!path) return;
  if (FILE *f = fopen(path, "a")) {
    fprintf(f, "%s\n", line.c_str());
    fclose(f);
  }
}

bool Switch(const char *name, const char *value = "1") {
  const char *v = getenv(name);
  return v && strcmp(v, value) == 0;
}

std::string Utf8(LPCWSTR s) {
  std::string out;
  for (; s && *s; s++) out += *s < 0x80 ? (char)*s : '?';
  return out;
}

std::string Who() {
  WCHAR name[64];
  DWORD n = 64;
  std::string user = GetUserNameW(name, &n) ? Utf8(name) : "?";
  HANDLE token = nullptr;
  bool imp = OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token);
  if (imp) CloseHandle(token);
  return "as=" + user + " imp=" + (imp ? "1" : "0");
}

DWORD DevmodeSize() { return Switch("ZEPT_TEST_EVENT_BIG") ? 8192 : sizeof(DEVMODEW) + 8; }

}  // namespace

EXPORT BOOL WINAPI DrvConvertDevMode(LPWSTR pPrinterName, PDEVMODEW pdmIn, PDEVMODEW pdmOut, PLONG pcbNeeded,
                                     DWORD fMode) {
  char version[16] = "none";
  if (pdmIn) snprintf(version, sizeof version, "0x%04x", pdmIn->dmDriverVersion);
  Log("convert " + std::to_string(fMode) + " " + Utf8(pPrinterName) + " in=" + version + " " + Who());
  if (!pcbNeeded || (fMode != CDM_DRIVER_DEFAULT && fMode != CDM_CONVERT) || (fMode == CDM_CONVERT && !pdmIn)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD need = DevmodeSize();
  if (!pdmOut || *pcbNeeded < (LONG)need) {
    *pcbNeeded = (LONG)need;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  memset(pdmOut, 0, need);
  if (pdmIn) memcpy(pdmOut, pdmIn, sizeof(DEVMODEW));
  pdmOut->dmSpecVersion = DM_SPECVERSION;
  pdmOut->dmSize = sizeof(DEVMODEW);
  pdmOut->dmDriverVersion = 0x0200;
  pdmOut->dmDriverExtra = (WORD)(need - sizeof(DEVMODEW));
  memcpy((BYTE *)pdmOut + sizeof(DEVMODEW), fMode == CDM_DRIVER_DEFAULT ? "DEFAULT!" : "CONVERTD", 8);
  if (Switch("ZEPT_TEST_EVENT_CLAIM")) pdmOut->dmDriverExtra = 60000;
  *pcbNeeded = (LONG)need;
  return TRUE;
}

EXPORT BOOL WINAPI DrvPrinterEvent(LPWSTR pPrinterName, INT DriverEvent, DWORD Flags, LPARAM lParam) {
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  std::string open = OpenPrinterW(pPrinterName, &h, &use) ? "ok" : std::to_string(GetLastError());
  if (h) ClosePrinter(h);
  Log("event " + std::to_string(DriverEvent) + " " + Utf8(pPrinterName) + " flags=" + std::to_string(Flags) + " " +
      Who() + " token=" + (lParam ? "1" : "0") + " open=" + open);
  if (DriverEvent == PRINTER_EVENT_ADD_CONNECTION || DriverEvent == PRINTER_EVENT_DELETE_CONNECTION) {
    HANDLE client = RevertToPrinterSelf();
    Log("reverted " + Who());
    if (!Switch("ZEPT_TEST_EVENT_STAY") && client) {
      ImpersonatePrinterClient(client);
      Log("client " + Who());
    }
  }
  if (Switch("ZEPT_TEST_EVENT_REFUSE", std::to_string(DriverEvent).c_str())) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  return TRUE;
}

EXPORT BOOL WINAPI DrvUpgradePrinter(DWORD Level, LPBYTE pDriverUpgradeInfo) {
  std::string printer = "-", driver = "-";
  if (pDriverUpgradeInfo && (Level == 1 || Level == 2)) printer = Utf8(((DRIVER_UPGRADE_INFO_1W *)pDriverUpgradeInfo)->pPrinterName);
  if (pDriverUpgradeInfo && Level == 2) driver = Utf8(((DRIVER_UPGRADE_INFO_2W *)pDriverUpgradeInfo)->pName);
  bool refuse = Level == 2 && Switch("ZEPT_TEST_EVENT_LEVEL1");
  Log("upgrade " + std::to_string(Level) + " " + printer + " driver=" + driver + " " + Who() + (refuse ? " refused" : ""));
  if (refuse) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}
