// Entry points of the printer interface library: twelve exports, each passing its arguments
// to one worker and returning the worker's answer unchanged.
#include <windows.h>
#include <winddiui.h>

#include "core/context/library_start.h"
#include "ui64/ui/device_capabilities.h"
#include "ui64/ui/devquery.h"
#include "ui64/ui/document_events.h"
#include "ui64/pages/device_sheets.h"
#include "ui64/pages/document_sheets.h"
#include "ui64/ui/printer_events.h"

#define ZEPT_EXPORT extern "C" __attribute__((visibility("default")))

ZEPT_EXPORT BOOL WINAPI DevQueryPrintEx(PDEVQUERYPRINT_INFO info) { return DevQueryPrintWorker(info); }

ZEPT_EXPORT BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  return LibDllMain(module, reason, &gLibraryVariants);
}

ZEPT_EXPORT LONG WINAPI DrvAdvancedDocumentProperties(HWND window, HANDLE printer, LPWSTR deviceName,
                                                      PDEVMODEW output, PDEVMODEW input) {
  return DocAdvancedProperties(window, printer, deviceName, output, input);
}

ZEPT_EXPORT BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, PDEVMODEW input, PDEVMODEW output, PLONG size,
                                          DWORD mode) {
  return PrnConvertDevMode(printerName, input, output, size, mode);
}

// Only the low 16 bits of the index count; the worker keeps them.
ZEPT_EXPORT DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, DWORD index, PVOID output,
                                               PDEVMODEW devmode) {
  return DevCapsQuery(printer, deviceName, index, output, devmode);
}

ZEPT_EXPORT LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
  return DevPropertySheets(info, lParam);
}

// The sizes and buffers of the event are not used.
ZEPT_EXPORT int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int event, ULONG, PVOID, ULONG, PVOID) {
  return DocEventRun(printer, dc, event);
}

ZEPT_EXPORT LONG WINAPI DrvDocumentProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output,
                                              PDEVMODEW input, DWORD mode) {
  return DocProperties(window, printer, deviceName, output, input, mode);
}

ZEPT_EXPORT LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
  return DocPropertySheets(info, lParam);
}

// The flags and lParam of the event are not used.
ZEPT_EXPORT BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, INT event, DWORD, LPARAM) {
  return PrnPrinterEvent(printerName, event);
}

ZEPT_EXPORT BOOL WINAPI DrvUpgradePrinter(DWORD level, LPBYTE info) { return PrnUpgradePrinter(level, info); }

ZEPT_EXPORT BOOL WINAPI PrinterProperties(HWND window, HANDLE printer) { return DevPrinterProperties(window, printer); }
