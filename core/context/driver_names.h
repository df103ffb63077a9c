// The printer's and the driver's names, the language section and the ini section names of a
// context. Names are kept in fixed buffers of the context's work area (260 characters) and
// returned from there; the next call may rewrite the same buffer.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// The work area's printer name; while empty it is fetched from the printer's level-2 record
// (recording the printer facts). Empty when the record cannot be read; null without a work
// area.
LPWSTR PrnGetPrinterName(DriverContext *context);
// A new copy (MemFree) of the printer name of the printer's level-2 record, or null.
LPWSTR PrnGetPrinterNameAlloc(HANDLE printer);
// Copy the printer name into buffer (size characters) when it is shorter than size; the
// buffer stays as it was otherwise. TRUE when copied.
BOOL PrnCopyPrinterNameOf(HANDLE printer, LPWSTR buffer, DWORD size);
BOOL PrnCopyPrinterNameFromInfo(ULONGLONG ignored, LPWSTR buffer, DWORD size, const PRINTER_INFO_2W *info);
// The work area's driver name; while empty it is fetched from the level-2 record, and when
// still empty it becomes the descriptor's fallback name ("US").
LPWSTR PrnGetDriverName(DriverContext *context);
// The same into buffer (MAX_PATH characters), with the template descriptor's fallback name.
LPWSTR PrnCopyDriverNameOf(HANDLE printer, LPWSTR buffer);

// The two-letter language code of item 169 into the work area's language section name.
LPWSTR LangGetSection(DriverContext *context);
// Sets the language section name from the printer: for a context of kind 1 from the file name
// of the driver's help file, for other kinds from the printer data "HelpFileName"; "us" when
// the name cannot be had.
LPWSTR LangSetSectionFromPrinter(DriverContext *context);
LPWSTR IniGetLanguageSectionName(DriverContext *context);
LPWSTR IniGetLanguageSection(DriverContext *context);
LPCWSTR LangGetDisplayCode(const DriverContext *context);
// The printer's own section of the ini files: the printer name.
LPWSTR IniGetPrinterSection(DriverContext *context);
LPWSTR IniGetPrinterSectionFor(ULONGLONG ignored, DriverContext *context);
// Key that marks a finished batch installation.
LPCWSTR IniGetBatchInstallDoneKey(void);
