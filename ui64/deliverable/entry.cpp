// Entry points of the printer interface library: twelve exports, each passing its arguments
// to one worker and returning the worker's answer unchanged.
#include <windows.h>
#include <winddiui.h>

#include "core/context/library_start.h"
#include "ui64/ui/device_capabilities.h"
#include "ui64/ui/devquery.h"
#include "ui64/ui/document_sheets.h"

#define ZEPT_EXPORT extern "C" __attribute__((visibility("default")))

ZEPT_EXPORT BOOL WINAPI DevQueryPrintEx(PDEVQUERYPRINT_INFO info) { return DevQueryPrintWorker(info); }

ZEPT_EXPORT BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  return LibDllMain(module, reason, &gLibraryVariants);
}

ZEPT_EXPORT LONG WINAPI DrvAdvancedDocumentProperties(HWND window, HANDLE printer, LPWSTR deviceName,
                                                      PDEVMODEW output, PDEVMODEW input) {
  return DocAdvancedProperties(window, printer, deviceName, output, input);
}

// Not built yet: the devmode conversion entry answers its failure.
ZEPT_EXPORT BOOL WINAPI DrvConvertDevMode(LPWSTR, PDEVMODEW, PDEVMODEW, PLONG, DWORD) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}

// Only the low 16 bits of the index count; the worker keeps them.
ZEPT_EXPORT DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, DWORD index, PVOID output,
                                               PDEVMODEW devmode) {
  return DevCapsQuery(printer, deviceName, index, output, devmode);
}

// Not built yet: the device sheet fails to open.
ZEPT_EXPORT LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO, LPARAM) { return -1; }

// Not built yet: every document event is answered as not supported, so that printing goes on
// without the library's part in it (a failure answer would refuse every printer DC).
ZEPT_EXPORT int WINAPI DrvDocumentEvent(HANDLE, HDC, int, ULONG, PVOID, ULONG, PVOID) {
  return DOCUMENTEVENT_UNSUPPORTED;
}

ZEPT_EXPORT LONG WINAPI DrvDocumentProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output,
                                              PDEVMODEW input, DWORD mode) {
  return DocProperties(window, printer, deviceName, output, input, mode);
}

ZEPT_EXPORT LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
  return DocPropertySheets(info, lParam);
}

// Not built yet: printer events, the driver upgrade and the device sheet's older entry fail,
// except the initialisation of a new printer, which the spooler needs agreed to add it.
ZEPT_EXPORT BOOL WINAPI DrvPrinterEvent(LPWSTR, INT event, DWORD, LPARAM) {
  if (event == PRINTER_EVENT_INITIALIZE) return TRUE;
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}

ZEPT_EXPORT BOOL WINAPI DrvUpgradePrinter(DWORD, LPBYTE) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}

ZEPT_EXPORT BOOL WINAPI PrinterProperties(HWND, HANDLE) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}
