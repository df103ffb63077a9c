// Document and printer properties: the printer's configuration library answers in the calling
// process.
#include "platform/winspool/config_library.h"
#include "winddiui.h"

using namespace plat::spool;

namespace {

// -1 with the last error of the step that failed.
LONG Failed(uint32_t e) {
  SetLastError(e);
  return -1;
}

}  // namespace

LONG WINAPI DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName, PDEVMODEW pDevModeOutput,
                                PDEVMODEW pDevModeInput, DWORD fMode) {
  ConfigLibrary library;
  if (uint32_t e = library.Load(hPrinter, pDeviceName)) return Failed(e);
  if (fMode & DM_PROMPT) {
    auto properties = library.Find<PFN_DrvDocumentProperties>("DrvDocumentProperties");
    if (!properties) return Failed(ERROR_PROC_NOT_FOUND);
    return properties(hWnd, library.printer(), pDeviceName, pDevModeOutput, pDevModeInput, fMode);
  }
  auto sheets = library.Find<PFN_DrvDocumentPropertySheets>("DrvDocumentPropertySheets");
  if (!sheets) return Failed(ERROR_PROC_NOT_FOUND);
  DOCUMENTPROPERTYHEADER header = {};
  header.cbSize = sizeof header;
  header.hPrinter = library.printer();
  header.pszPrinterName = pDeviceName;
  header.pdmIn = pDevModeInput;
  header.pdmOut = pDevModeOutput;
  header.fMode = fMode;
  return sheets(nullptr, (LPARAM)&header);
}

LONG WINAPI AdvancedDocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName, PDEVMODEW pDevModeOutput,
                                        PDEVMODEW pDevModeInput) {
  ConfigLibrary library;
  if (uint32_t e = library.Load(hPrinter, pDeviceName)) return Failed(e);
  auto advanced = library.Find<PFN_DrvAdvancedDocumentProperties>("DrvAdvancedDocumentProperties");
  if (!advanced) return Failed(ERROR_PROC_NOT_FOUND);
  return advanced(hWnd, library.printer(), pDeviceName, pDevModeOutput, pDevModeInput);
}

BOOL WINAPI PrinterProperties(HWND hWnd, HANDLE hPrinter) {
  if (!hPrinter) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  ConfigLibrary library;
  if (uint32_t e = library.Load(hPrinter, nullptr)) {
    SetLastError(e);
    return FALSE;
  }
  auto properties = library.Find<PFN_PrinterProperties>("PrinterProperties");
  if (!properties) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return FALSE;
  }
  return properties(hWnd, library.printer());
}
