// The spooler's printer and driver records, and the printer facts a context keeps from them:
// client connection or local printer, printer attributes, names; the stored printer name and the
// small printer-data questions asked with them; the printer's driver directory.
#pragma once
#include <windows.h>
#include <winspool.h>

struct DriverContext;

// Size in characters of the buffer of the stored printer name ("ZEPTPrinterName", 522 bytes).
constexpr DWORD PRN_STORED_NAME_CHARS = 261;

// A new zero-filled copy of the printer record of `level` (GetPrinterW), freed with MemFree;
// null when the spooler does not answer the size query with ERROR_INSUFFICIENT_BUFFER and a
// size, or the second call fails.
LPBYTE PrnGetPrinterInfo(HANDLE printer, DWORD level);
// The same for the printer's driver record of `level` in the default environment.
LPBYTE PrnGetDriverInfo(HANDLE printer, DWORD level);

// Records the facts of a level-2 record in the context's work area, each only when not yet
// known: server kind (1 client connection, 2 local printer), printer name, driver name, and the
// attributes (marking them fetched). Nothing for a null record or context.
void PrnCacheInfo(const PRINTER_INFO_2W *info, struct DriverContext *context);
// mask AND the printer's attributes, read from the spooler once per context; 0 when the record
// cannot be read.
DWORD PrnHasAttribute(DWORD mask, struct DriverContext *context);
// Non-zero when the printer has bidirectional communication enabled.
DWORD PrnIsBidiEnabled(struct DriverContext *context);
// TRUE when the context's printer is a client connection, from the cached server kind; the
// record is fetched once per context. FALSE (and nothing cached) when it cannot be read.
BOOL PrnIsClientConnection(struct DriverContext *context);

// TRUE for a non-null level-2 record with a non-empty server name.
BOOL PrnInfoHasServerName(const PRINTER_INFO_2W *info);
BOOL PrnInfoIsClientConnection(const PRINTER_INFO_2W *info);
// TRUE when the printer's level-2 record, fetched now, has a server name.
BOOL PrnHasServerName(HANDLE printer);
BOOL PrnIsClientConnectionOf(HANDLE printer);
// The negation of PrnHasServerName (also TRUE when the record cannot be read).
BOOL PrnIsLocalOf(HANDLE printer);

// TRUE when the printer data "ClientName" reads and is not empty.
BOOL PrnHasClientName(HANDLE printer);
// Reads the printer data "ZEPTPrinterName" into buffer (PRN_STORED_NAME_CHARS characters,
// always terminated). FALSE for a null buffer or when the value cannot be read.
BOOL PrnGetStoredPrinterName(HANDLE printer, LPWSTR buffer);
// 1 when the printer's stored name differs from its current one (info, its level-2 record):
// 0 for a null record, a client connection, a printer with a client name or one the data
// manager reports as server type 17; otherwise 1 when the stored name cannot be read or differs
// without regard to case.
DWORD PrnWasRenamed(HANDLE printer, const PRINTER_INFO_2W *info);
// 1 when the printer data "AdminChange" reads as exactly 4 bytes, which go to *value, and is
// not zero; 0 otherwise. *value is 0 unless the read succeeded.
DWORD PrnAllowsAdminChange(HANDLE printer, DWORD *value);

// The printer's driver directory into buffer (MAX_PATH characters): the driver path of the
// level-3 driver record without its file name, the trailing backslash kept; when that is not
// available, the system directory + "\spool\drivers\w32x86\2\". Returns buffer.
LPWSTR PathGetDriverDirOf(HANDLE printer, LPWSTR buffer);

// The file name (the part after the last backslash) of pDriverPath or pHelpFile of the level-3
// driver record of the context's printer, into `buffer` of WORK_TEXT_CHARS (1025) characters;
// FALSE when the record, the path or its backslash is missing.
BOOL PrnGetDriverPathFileName(LPWSTR buffer, struct DriverContext *context);
BOOL PrnGetDriverHelpFileName(LPWSTR buffer, struct DriverContext *context);
