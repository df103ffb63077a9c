// The printer's and the driver's names and the section names of a context.
#include "core/context/driver_names.h"

#include <wchar16.h>

#include "core/items/locale_codes.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"

namespace {

constexpr WCHAR kBatchInstallDoneKey[] = W("BatchInstallDone");
constexpr WORD kKindDriverHelp = 1;  // the context kind whose language comes from the driver

// Copies `name` into buffer when it is shorter than size.
BOOL NameCopyIfFits(LPWSTR buffer, DWORD size, LPCWSTR name) {
  if (!buffer || !name || WcsLen(name) >= size) return FALSE;
  return WcsCpyN(buffer, size, name);
}

// The fallback driver name of a descriptor ("US"), or the empty string.
LPCWSTR NameFallbackDriver(const DriverDescriptor *descriptor) {
  LPCWSTR name = descriptor ? descriptor->slots[DESC_FALLBACK_DRIVER_NAME].text : nullptr;
  return name ? name : W("");
}

}  // namespace

LPWSTR PrnGetPrinterName(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WorkArea *work = context->workArea;
  if (!work->printerName[0]) {
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(context->printer, 2);
    PrnCacheInfo(info, context);
    MemFree(info);
  }
  return work->printerName;
}

LPWSTR PrnGetPrinterNameAlloc(HANDLE printer) {
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  LPWSTR copy = nullptr;
  if (info && info->pPrinterName) {
    size_t length = WcsLen(info->pPrinterName);
    copy = (LPWSTR)MemAllocZeroed((length + 1) * sizeof(WCHAR));
    if (copy) WcsCpyN(copy, length + 1, info->pPrinterName);
  }
  MemFree(info);
  return copy;
}

BOOL PrnCopyPrinterNameOf(HANDLE printer, LPWSTR buffer, DWORD size) {
  if (!buffer) return FALSE;
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  BOOL copied = PrnCopyPrinterNameFromInfo(0, buffer, size, info);
  MemFree(info);
  return copied;
}

BOOL PrnCopyPrinterNameFromInfo(ULONGLONG /*ignored*/, LPWSTR buffer, DWORD size, const PRINTER_INFO_2W *info) {
  return info ? NameCopyIfFits(buffer, size, info->pPrinterName) : FALSE;
}

LPWSTR PrnGetDriverName(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WorkArea *work = context->workArea;
  if (!work->driverName[0]) {
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(context->printer, 2);
    PrnCacheInfo(info, context);
    MemFree(info);
  }
  if (!work->driverName[0]) WcsCpyN(work->driverName, WORK_PATH_CHARS, NameFallbackDriver(context->descriptor));
  return work->driverName;
}

LPWSTR PrnCopyDriverNameOf(HANDLE printer, LPWSTR buffer) {
  if (!buffer) return buffer;
  buffer[0] = 0;
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (info) NameCopyIfFits(buffer, MAX_PATH, info->pDriverName);
  MemFree(info);
  if (!buffer[0]) WcsCpyN(buffer, MAX_PATH, NameFallbackDriver(CtxGetTemplate()->descriptor));
  return buffer;
}

LPWSTR LangGetSection(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WcsCpyN(context->workArea->langSection, WORK_PATH_CHARS, LangGetCode(context));
  return context->workArea->langSection;
}

LPWSTR LangSetSectionFromPrinter(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  WorkArea *work = context->workArea;
  LPCWSTR code = work->kind == kKindDriverHelp ? LangCodeFromDriverHelpFile(context)
                                               : LangCodeFromHelpFileName(context);
  WcsCpyN(work->langSection, WORK_PATH_CHARS, code);
  return work->langSection;
}

LPWSTR IniGetLanguageSectionName(DriverContext *context) { return LangGetSection(context); }
LPWSTR IniGetLanguageSection(DriverContext *context) { return LangGetSection(context); }
LPCWSTR LangGetDisplayCode(const DriverContext *context) { return LangGetCode(context); }
LPWSTR IniGetPrinterSection(DriverContext *context) { return PrnGetPrinterName(context); }
LPWSTR IniGetPrinterSectionFor(ULONGLONG /*ignored*/, DriverContext *context) { return PrnGetPrinterName(context); }
LPCWSTR IniGetBatchInstallDoneKey(void) { return kBatchInstallDoneKey; }
