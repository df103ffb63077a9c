// Operating-system version tests, the terminal-server test and the explorer-process test.
#include "core/system/os_tests.h"

#include <wchar16.h>

#include "core/system/data_dirs.h"
#include "core/system/paths.h"
#include "core/system/printer_info.h"

// Answers of the facts kept for the process: 0 unknown, 1 yes, 2 no. Each is computed inside
// its one-time initialisation, so threads that arrive together wait for the one answer.
static INIT_ONCE gOsWin2000Once = INIT_ONCE_STATIC_INIT;
// Readers run the one-time initialisation before they look here, so 0 is not seen once it has
// succeeded.
static DWORD gOsWin2000Cache = 0;
static INIT_ONCE gOsTerminalOnce = INIT_ONCE_STATIC_INIT;
static DWORD gOsTerminalCache = 0;

static constexpr WCHAR kOsTerminalLibrary[] = W("zortse.dll");
static constexpr char kOsTerminalExport[] = "_IsTSE_WMICOM_ZEPT_Printer_Driver";
static constexpr WCHAR kOsExplorerName[] = W("explorer.exe");

typedef int(WINAPI *OsTerminalQueryFn)(void);

static BOOL OsGetVersionEx(OSVERSIONINFOEXW *version) {
  *version = {};
  // The size tells GetVersionExW which record layout it was given; the extended one adds the
  // service pack and product type that the tests below read.
  version->dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
  return GetVersionExW((LPOSVERSIONINFOW)version);
}

BOOL OsGetVersion(OSVERSIONINFOW *version) {
  if (!version) return FALSE;
  version->dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
  return GetVersionExW(version);
}

static BOOL CALLBACK OsDecideWin2000(PINIT_ONCE, PVOID, PVOID *) {
  OSVERSIONINFOW version = {};
  // A failing query stores 2, just as a major version below 5 does; version 5.1 stores 1.
  gOsWin2000Cache = OsGetVersion(&version) && version.dwMajorVersion >= 5 ? 1 : 2;
  // TRUE completes the initialisation whichever answer was stored, so a failing query is not tried
  // again.
  return TRUE;
}

BOOL OsIsWin2000OrLater(void) {
  if (!InitOnceExecuteOnce(&gOsWin2000Once, OsDecideWin2000, NULL, NULL)) return FALSE;
  return gOsWin2000Cache == 1;
}

BOOL OsIsVistaOrLater(void) {
  OSVERSIONINFOW version = {};
  // Versions 5.0 to 5.2 fail here; 6.0 is the first to pass.
  return OsGetVersion(&version) && version.dwMajorVersion > 5;
}

BOOL OsIsWin9x(void) {
  OSVERSIONINFOW version = {};
  return OsGetVersion(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

BOOL OsIsWin2000BeforeSp4(void) {
  OSVERSIONINFOEXW version;
  return OsGetVersionEx(&version) && version.dwMajorVersion == 5 && version.dwMinorVersion == 0 &&
         version.wServicePackMajor < 4;
}

BOOL OsIsWin2000Sp4(void) {
  OSVERSIONINFOEXW version;
  return OsGetVersionEx(&version) && version.dwMajorVersion == 5 && version.dwMinorVersion == 0 &&
         version.wServicePackMajor == 4;
}

BOOL OsIsServer52OrNT6(void) {
  OSVERSIONINFOEXW version;
  if (!OsGetVersionEx(&version)) return FALSE;
  // Every major version but 5 is settled here: 4 gives FALSE, 6 gives TRUE. For the rest, 5.1
  // fails on its minor version and 5.2 goes on to the product type.
  if (version.dwMajorVersion != 5) return version.dwMajorVersion > 5;
  if (version.dwMinorVersion < 2) return FALSE;
  return version.wProductType != VER_NT_WORKSTATION;
}

// The version test of the terminal-services suite.
static BOOL OsHasTerminalSuite(void) {
  OSVERSIONINFOEXW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  version.wSuiteMask = VER_SUITE_TERMINAL;
  // VER_AND passes only when every suite named in wSuiteMask is present, here the terminal bit
  // alone.
  ULONGLONG conditions = VerSetConditionMask(0, VER_SUITENAME, VER_AND);
  return VerifyVersionInfoW(&version, VER_SUITENAME, conditions);
}

// Asks the helper library in the printer's driver directory.
static BOOL OsAskTerminalLibrary(HANDLE printer) {
  WCHAR path[MAX_PATH];
  PathGetDriverDirOf(printer, path);
  // The directory already ends with a backslash, so the library name is appended without a
  // separator. An empty directory, or a name that cannot be appended, answers FALSE.
  if (!path[0] || !WcsCatN(path, MAX_PATH, kOsTerminalLibrary)) return FALSE;
  HMODULE library = LoadLibraryW(path);
  if (!library) return FALSE;
  // Through void (*)(): FARPROC returns INT_PTR, the export returns int.
  OsTerminalQueryFn query = (OsTerminalQueryFn)(void (*)())GetProcAddress(library, kOsTerminalExport);
  BOOL result = query && query() == 1;
  // The export must be called before this, since its code goes away with the library; only the
  // answer in result is kept.
  FreeLibrary(library);
  return result;
}

BOOL OsIsTerminalServer(HANDLE printer) {
  if (!printer || !OsIsServer52OrNT6()) return OsHasTerminalSuite();
  return OsAskTerminalLibrary(printer);
}

static BOOL CALLBACK OsDecideTerminal(PINIT_ONCE, PVOID printer, PVOID *) {
  gOsTerminalCache = OsIsTerminalServer((HANDLE)printer) ? 1 : 2;
  return TRUE;
}

// The printer matters only on the call that decides; later calls get the kept answer whatever
// printer they pass.
BOOL OsIsTerminalServerCached(HANDLE printer) {
  if (!InitOnceExecuteOnce(&gOsTerminalOnce, OsDecideTerminal, printer, NULL)) return FALSE;
  return gOsTerminalCache == 1;
}

BOOL OsIsExplorerProcess(void) {
  WCHAR module[MAX_PATH];
  WCHAR explorer[MAX_PATH];
  DWORD n = GetModuleFileNameW(NULL, module, MAX_PATH);
  // A length of MAX_PATH means the path was cut to fit, so it cannot be compared.
  if (n == 0 || n >= MAX_PATH) return FALSE;
  PathMakeWindowsDirFile(explorer, MAX_PATH, kOsExplorerName);
  // The builder leaves an empty string when the Windows directory cannot be had or the path does
  // not fit; that counts as no match.
  return explorer[0] && lstrcmpiW(module, explorer) == 0;
}

void OsResetCachedFacts(void) {
  // Each once record is reset together with its answer. Clearing the answer alone would leave 0
  // behind a completed initialisation, which readers take as no.
  gOsWin2000Once = INIT_ONCE_STATIC_INIT;
  gOsWin2000Cache = 0;
  gOsTerminalOnce = INIT_ONCE_STATIC_INIT;
  gOsTerminalCache = 0;
  PathForgetUserProfiles();
}
