// Windows only: installs the cross-built driver in the spooler of the Windows it runs on (Wine in
// the Windows build's test) and writes the devmode DocumentPropertiesW gives for a new printer.
//
//   spooler_smoke.exe ZEPTUI.DLL ZEPTGR.DLL MODEL.ZMD OUT.BIN [DEPENDENT...]
//
// Copies the two libraries, the model description and the dependent files (the settings library
// and the resource libraries) into the printer driver folder, adds the driver (AddPrinterDriverW,
// level 3, with the help file name that selects its language library) and a printer "Office" on
// it (AddPrinterW, level 2), asks DocumentPropertiesW for the size of the devmode and then the
// devmode, checks that it has the driver's layout (the public part and the private part of the
// sizes the driver defines) and writes the devmode's bytes to OUT.BIN. Exit status 0 when every
// step succeeded, 1 naming the step that failed.
#include <stdio.h>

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

}  // namespace

int main(int argc, char **argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: spooler_smoke ZEPTUI.DLL ZEPTGR.DLL MODEL.ZMD OUT.BIN [DEPENDENT...]\n");
    return 2;
  }
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed))
    return Failed("GetPrinterDriverDirectoryW");
  const std::wstring folder = dir;
  std::vector<std::wstring> names;
  std::wstring dependents;  // each name followed by a zero, then a closing zero
  for (int i = 1; i < argc; i++) {
    if (i == 4) continue;  // the output
    const std::wstring from = Widen(argv[i]);
    names.push_back(BaseName(from));
    if (!CopyFileW(from.c_str(), (folder + L"\\" + names.back()).c_str(), FALSE)) return Failed("CopyFileW");
    if (i > 4) dependents += names.back() + L'\0';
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
  return 0;
}
