// The stored bidirectional state of a printer: "BidiFlag", "BidiFunc" and "BidiExFlag" in printer
// data, and the state a user without the right to write printer data keeps in the machine data
// directory's "zorbidi.ini", in the section named after the printer; the bidirectional bytes of
// a context, and the one-time copy of the printer's default trays into the document settings.
//
// The ini file lies where every user may write. What a section gives back is therefore only
// what a refresh writes there (the tray, option, memory, version, default-tray and custom-media
// items), each within its allowed values; any other key of the section is ignored.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Printer data. The getters read the value into `buffer` (TRUE when read with its full size),
// the setters write it as REG_BINARY (TRUE when written).
BOOL BidiGetPrinterFlag(HANDLE printer, DWORD *buffer, DriverContext *context);
BOOL BidiGetPrinterFunc(HANDLE printer, BYTE *buffer, DriverContext *context);
BOOL BidiGetPrinterExFlag(HANDLE printer, DWORD *buffer, DriverContext *context);
BOOL BidiSetPrinterFlag(HANDLE printer, DWORD value, DriverContext *context);
BOOL BidiSetPrinterFunc(HANDLE printer, BYTE value, DriverContext *context);
BOOL BidiSetPrinterExFlag(HANDLE printer, DWORD value, DriverContext *context);
// The value can be read and has bit 0 set.
BOOL BidiIsPrinterFlagSet(HANDLE printer, DriverContext *context);
BOOL BidiIsPrinterExFlagSet(HANDLE printer, DriverContext *context);
// Printer data is writable by the caller: "BidiFlag" reads as 4 bytes and the same value can be
// written back (FALSE when the value does not exist yet).
BOOL BidiRewritePrinterFlag(DriverContext *context);

// The ini file. Has: the key is present; Get: it holds a non-zero number.
BOOL BidiIniHasFlag(DriverContext *context);
BOOL BidiIniGetFlag(DriverContext *context);
BOOL BidiIniHasExFlag(DriverContext *context);
BOOL BidiIniGetExFlag(DriverContext *context);
// "1" for a non-zero flag, else "0"; BidiIniSetFunc the decimal text of the value's low byte.
BOOL BidiIniSetFlag(DriverContext *context, DWORD flag);
BOOL BidiIniSetExFlag(DriverContext *context, DWORD flag);
BOOL BidiIniSetFunc(DriverContext *context, DWORD value);
// zdmBidiFunc from the section's "BidiFunc" (default 0).
void BidiIniReadFunc(DriverContext *context);
// The same from the file `path`, in the section the printer-name buffer holds now.
void BidiIniReadFuncFrom(LPCWSTR path, DriverContext *context);
// Loads the refresh's items kept in the printer's section, then BidiIniReadFunc; the load's
// result (FALSE also when the section gave nothing).
BOOL BidiIniLoad(DriverContext *context);
BOOL BidiIniLoadFrom(LPCWSTR path, DriverContext *context);
// Saves the printer-level items into the printer's section, then "BidiFlag" "1", "BidiFunc" and
// "BidiExFlag" "1"; the save's result.
BOOL BidiIniSave(DriverContext *context);
// Removes the printer's section; 1 (0 without a path).
BOOL BidiIniDeleteSection(DriverContext *context);
// Gives the ini file the Everyone descriptor, creating it (CR LF) when missing; used on systems
// before Windows 2000 whose machine data directory is secured. TRUE when done.
BOOL BidiIniCreate(DriverContext *context);

// The support setting `key` of the printer's language section in the user settings file:
// default 1, true only for exactly 1 in a file on a drive path. BidiIsSupported reads
// "bIsBIDISupportForZEPT".
BOOL BidiGetSetting(DriverContext *context, LPCWSTR key);
BOOL BidiIsSupported(DriverContext *context);
// zdmBiDirect := 1 when build option 37 is clear and the support setting holds, else 0; 1.
DWORD BidiSetContextFlag(DriverContext *context);
// The printer is a client connection (zdmServerClientMode is 1).
BOOL BidiIsClientConnection(const DriverContext *context);
// The stored bidi state is on: the ini's "BidiFlag" where it applies, else printer data.
BOOL BidiIsStateOn(DriverContext *context);
// The two facts a sheet reads together, the ini's path worked out once for both: *exFlagSet as
// BidiIsExFlagSet answers, then *stateOn as BidiIsStateOn with the printer data of `printer`.
void BidiReadFacts(DriverContext *context, HANDLE printer, BOOL *exFlagSet, BOOL *stateOn);
// The settings library's load of the stored state: a stored state that is on sets the context's
// flag (1); else, with `refresh`, the refresh without a window gives the answer; else the
// context's flag is cleared (0).
LONG BidiLoadStateForApi(DriverContext *context, BOOL refresh);

// The machine data directory's user settings file names a batch-install settings file for the
// printer ([<printer>] "BatchInstZst" not empty).
BOOL BidiHasBatchSettingsFile(DriverContext *context);
// Sets the item to `value` only while the ex flag's source (ini or printer data) is clear.
void BidiSetIfExFlagClear(WORD item, ULONGLONG value, DriverContext *context);
