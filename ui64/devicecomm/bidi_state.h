// The stored bidirectional state of a printer: the flag in printer data, and the state a user
// without the right to write printer data keeps in the machine data directory's "zorbidi.ini",
// in the section named after the printer.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The key "BidiFlag" is present in the printer's section / holds a non-zero number.
BOOL BidiIniHasFlag(DriverContext *context);
BOOL BidiIniGetFlag(DriverContext *context);
// Printer data "BidiFlag" (4 bytes) can be read and has bit 0 set.
BOOL BidiIsPrinterFlagSet(HANDLE printer, DriverContext *context);
// zdmBidiFunc from the section's "BidiFunc" (default 0).
void BidiIniReadFunc(DriverContext *context);
// Loads the printer-level items kept in the printer's section (settings-file load, flag 256),
// then BidiIniReadFunc; the load's result.
BOOL BidiIniLoad(DriverContext *context);
