// Applying the property sheets: storing what the device sheet or the document sheet edited
// (printer-level items, the document's device areas, the job information), renewing the
// snapshot the next save compares against and telling the spooler and the common property-sheet
// interface; and the printer's stored default devmode.
//
// DevmodeLoadPrinterDefault is declared with the other storage services
// (core/items/storage_services.h); SheetPrepareSave and SheetSaveDocument(Ex) with the devmode
// (core/devmode/sheet_save.h).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Job-information categories of the sheets.
constexpr DWORD JOBINFO_MASK_NETWORK_KEY = 8192;
constexpr DWORD JOBINFO_MASK_DOCUMENT = 6302;
constexpr DWORD JOBINFO_MASK_USER_CODE = 1;
constexpr DWORD JOBINFO_MASK_ALL = 14495;

// The Apply of either sheet: saves by the sheet's kind, renews the snapshot, reads the
// job-information values back and reports the result; the result of the save.
DWORD SheetApply(DriverContext *context);
// The save of the device sheet (job information of the network key, default presets, the
// printer-level items) or of the document sheet (job information, the document's devmode and
// device areas). 1; for the device sheet 0 when the printer-level save was refused.
DWORD SheetSaveByKind(DriverContext *context);
// The printer-level save of the device sheet: the public fields from the items (`mode` of
// DevmodeSyncFromItems), then the printer-level area with the fonts. 1; 0 with the last error
// when the spooler refused a write of printer data.
DWORD SheetSavePrinterEx(DriverContext *context, DWORD mode);
DWORD SheetSavePrinter(DriverContext *context);

// The printer's level-2 devmode, when it has the driver's public and private sizes, a known
// version and the driver's private header and layout version, into the context's devmode (its
// first 1236 bytes); FALSE, the devmode unchanged, otherwise.
BOOL DevmodeCopyFromPrinterInfo(DriverContext *context);
// Whether the printer's level-2 record holds a devmode.
BOOL PrnHasDevmode(HANDLE printer);
