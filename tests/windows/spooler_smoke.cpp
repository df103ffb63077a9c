// Windows only: installs the cross-built driver in the spooler of the Windows it runs on (Wine in
// the Windows build's test) and compares the devmode DocumentPropertiesW gives for a new printer
// with the one the simulated machine gives for the same printer.
//
//   spooler_smoke.exe ZEPTUI.DLL ZEPTGR.DLL MODEL.ZMD OUT.BIN MACHINE.TXT [DEPENDENT...]
//
// Copies the two libraries, the model description and the dependent files (the settings library
// and the resource libraries) into the printer driver folder, adds the driver (AddPrinterDriverW,
// level 3, with the help file name that selects its language library) and a printer "Office" on
// it (AddPrinterW, level 2), asks DocumentPropertiesW for the size of the devmode and then the
// devmode, checks that it has the driver's layout (the public part and the private part of the
// sizes the driver defines) and that the driver's tray names are its language library's, writes
// the devmode's bytes to OUT.BIN and compares them byte for byte with
// MACHINE.TXT, the machine's devmode as 'zeptsim settings show Office --raw' prints it, made
// under the same locale (English, United Kingdom: the caller sets it, and the test checks it).
// Exit status 0 when every step succeeded and the devmodes agree, 1 naming what failed.
//
// Under that locale the machine's printer set-up leaves paper and units at the model's defaults,
// so the two devmodes agree although Wine's AddPrinterW does not take the set-up steps of
// Windows' spooler: it neither asks the driver for its default devmode (DrvConvertDevMode with
// CDM_DRIVER_DEFAULT) nor sends PRINTER_EVENT_INITIALIZE, and stores a devmode of its own without
// a private part, so the driver answers its model defaults. Under English (United States) the
// set-up's country defaults (Letter, inches) are the difference.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/catalogue/context_template.h"

namespace {

int Failed(const char *step) {
  fprintf(stderr, "spooler_smoke: %s failed (error %lu)\n", step, (unsigned long)GetLastError());
  return 1;
}

std::wstring Widen(const char *s) {
  std::wstring w;
  for (; *s; s++) w += (wchar_t)(unsigned char)*s;
  return w;
}

// The last part of a path with either separator.
std::wstring BaseName(const std::wstring &path) {
  size_t at = path.find_last_of(L"\\/");
  return at == std::wstring::npos ? path : path.substr(at + 1);
}

// The bytes of a hex dump as 'zeptsim settings show --raw' prints it: lines of an offset and the
// bytes in hex. False when the file cannot be read or a line is malformed.
bool ReadDump(const char *path, std::vector<BYTE> &bytes) {
  FILE *in = fopen(path, "r");
  if (!in) return false;
  char line[256];
  bool ok = true;
  while (ok && fgets(line, sizeof line, in)) {
    unsigned offset = 0;
    char hex[128] = {};
    if (sscanf(line, "%x %127s", &offset, hex) != 2 || offset != bytes.size() || strlen(hex) % 2) ok = false;
    for (size_t i = 0; ok && hex[i]; i += 2) {
      unsigned v = 0;
      ok = sscanf(hex + i, "%2x", &v) == 1;
      bytes.push_back((BYTE)v);
    }
  }
  fclose(in);
  return ok && !bytes.empty();
}

// Bytes that may differ: what the machine's printer set-up derives and Wine's AddPrinterW never
// lets the driver derive.
struct Allowed {
  size_t offset, size;
  const char *field;
};
constexpr Allowed kAllowed[] = {
    {0x24B, 1, "zdmBalanceMacro (the set-up derives it from the resolution; the model's default is 0)"},
};

}  // namespace

int main(int argc, char **argv) {
  if (argc < 6) {
    fprintf(stderr, "usage: spooler_smoke ZEPTUI.DLL ZEPTGR.DLL MODEL.ZMD OUT.BIN MACHINE.TXT [DEPENDENT...]\n");
    return 2;
  }
  if (GetUserDefaultLCID() != 0x0809) {
    fprintf(stderr, "spooler_smoke: the locale is 0x%04lx, not English (United Kingdom) 0x0809 (LANG=en_GB.UTF-8)\n",
            (unsigned long)GetUserDefaultLCID());
    return 1;
  }
  std::vector<BYTE> machine;
  if (!ReadDump(argv[5], machine)) {
    fprintf(stderr, "spooler_smoke: cannot read the machine's devmode from %s\n", argv[5]);
    return 1;
  }
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed))
    return Failed("GetPrinterDriverDirectoryW");
  const std::wstring folder = dir;
  std::vector<std::wstring> names;
  std::wstring dependents;  // each name followed by a zero, then a closing zero
  for (int i = 1; i < argc; i++) {
    if (i == 4 || i == 5) continue;  // the output, the machine's devmode
    const std::wstring from = Widen(argv[i]);
    names.push_back(BaseName(from));
    if (!CopyFileW(from.c_str(), (folder + L"\\" + names.back()).c_str(), FALSE)) return Failed("CopyFileW");
    if (i > 5) dependents += names.back() + L'\0';
  }
  dependents += L'\0';

  std::wstring driverName = L"Zept Z2200";
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = driverName.data();
  di.pEnvironment = (LPWSTR)L"Windows x64";
  di.pDriverPath = names[1].data();
  di.pConfigFile = names[0].data();
  di.pDataFile = names[2].data();
  di.pDependentFiles = dependents.data();
  // The driver takes its language from the help file's name, as the machine's installer gives it.
  di.pHelpFile = (LPWSTR)L"zept148rus.hlp";
  if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) return Failed("AddPrinterDriverW");

  std::wstring printerName = L"Office";
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = printerName.data();
  pi.pPortName = (LPWSTR)L"FILE:";
  pi.pDriverName = driverName.data();
  pi.pPrintProcessor = (LPWSTR)L"WinPrint";
  pi.pDatatype = (LPWSTR)L"RAW";
  HANDLE printer = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  if (!printer) {
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (GetLastError() != ERROR_PRINTER_ALREADY_EXISTS || !OpenPrinterW(printerName.data(), &printer, &use))
      return Failed("AddPrinterW");
  }

  const LONG size = DocumentPropertiesW(nullptr, printer, printerName.data(), nullptr, nullptr, 0);
  if (size <= 0) return Failed("DocumentPropertiesW (size)");
  std::vector<BYTE> devmode((size_t)size);
  if (DocumentPropertiesW(nullptr, printer, printerName.data(), (PDEVMODEW)devmode.data(), nullptr, DM_OUT_BUFFER) !=
      IDOK)
    return Failed("DocumentPropertiesW (devmode)");
  // The driver's texts come from its language library: the tray names of DrvDeviceCapabilities,
  // called directly (Wine's DeviceCapabilitiesW passes the driver no printer handle).
  {
    HMODULE ui = LoadLibraryW((folder + L"\\" + names[0]).c_str());
    typedef DWORD(WINAPI * CapsFn)(HANDLE, PWSTR, WORD, PVOID, PDEVMODEW);
    CapsFn caps = ui ? (CapsFn)(void *)GetProcAddress(ui, "DrvDeviceCapabilities") : nullptr;
    if (!caps) return Failed("DrvDeviceCapabilities lookup");
    const wchar_t *expected[] = {L"Auto select", L"Tray 1"};  // strings 1 and 2 of zept148rus.dll
    DWORD count = caps(printer, printerName.data(), DC_BINNAMES, nullptr, nullptr);
    std::vector<WCHAR> bins(count == (DWORD)-1 ? 0 : (size_t)count * 24);
    if (count == (DWORD)-1 || count < 2 || caps(printer, printerName.data(), DC_BINNAMES, bins.data(), nullptr) != count)
      return Failed("DrvDeviceCapabilities (DC_BINNAMES)");
    for (size_t i = 0; i < 2; i++) {
      if (wcscmp(bins.data() + 24 * i, expected[i]) == 0) continue;
      fprintf(stderr, "spooler_smoke: tray name %zu is \"%ls\", not the language library's \"%ls\"\n", i,
              bins.data() + 24 * i, expected[i]);
      return 1;
    }
    FreeLibrary(ui);
  }
  ClosePrinter(printer);
  const DEVMODEW *dm = (const DEVMODEW *)devmode.data();
  if (size != (LONG)DEVMODE_TOTAL_SIZE || dm->dmSize != DEVMODE_PUBLIC_SIZE ||
      dm->dmDriverExtra != DEVMODE_PRIVATE_SIZE) {
    fprintf(stderr, "spooler_smoke: devmode of %ld bytes (dmSize %u, dmDriverExtra %u), not the driver's %lu\n",
            (long)size, dm->dmSize, dm->dmDriverExtra, (unsigned long)DEVMODE_TOTAL_SIZE);
    return 1;
  }

  FILE *out = fopen(argv[4], "wb");
  if (!out || fwrite(devmode.data(), 1, devmode.size(), out) != devmode.size() || fclose(out) != 0)
    return Failed("writing the devmode");
  printf("DocumentPropertiesW: %ld bytes\n", (long)size);

  if (machine.size() != devmode.size()) {
    fprintf(stderr, "spooler_smoke: the machine's devmode has %zu bytes, Wine's %zu\n", machine.size(), devmode.size());
    return 1;
  }
  int differing = 0;
  for (size_t i = 0; i < devmode.size(); i++) {
    if (devmode[i] == machine[i]) continue;
    const Allowed *allowed = nullptr;
    for (const Allowed &a : kAllowed)
      if (i >= a.offset && i < a.offset + a.size) allowed = &a;
    if (allowed) {
      printf("byte 0x%03zx differs as allowed: %s\n", i, allowed->field);
      continue;
    }
    fprintf(stderr, "spooler_smoke: byte 0x%03zx is 0x%02x, the machine's 0x%02x\n", i, devmode[i], machine[i]);
    differing++;
  }
  if (differing) return 1;
  printf("the devmode agrees with the machine's byte for byte\n");
  return 0;
}
