// What the status identifier handlers share: the caller's structure and the changed-id bitmap,
// the per-version size tables, the plain and function patterns, the trial with a function on,
// and the checked conversions of caller numbers and texts.
#pragma once
#include <windows.h>

#include "exclude/api/api_ids.h"

struct DriverContext;

// The caller's structure of one identifier: a 32-bit version first, the rest laid out per
// identifier. Handlers read and write it by byte offset only (callers need not align it).
struct StatusData {
  DWORD version;
};

// Bit (0x80 >> ((id - 1) & 7)) of byte ((id - 1) >> 3); 32 bytes below API version 6, 64 from 6.
struct ChangedIdBitmap {
  BYTE bits[64];
};

typedef struct StatusVersionRow {
  DWORD size;        // structure size in bytes
  DWORD apiVersion;  // lowest API version
} StatusVersionRow;

constexpr DWORD STATUS_VALUE_FORM_SIZE = 32;
constexpr DWORD STATUS_SETTINGS_FILE_FORM_SIZE = 824;
constexpr size_t STATUS_FUNCTION_ON = 28;  // offset of the governing item's value, function form

// Little-endian fields of the caller's structure.
DWORD StatusField(const StatusData *data, size_t offset);
void StatusPutField(StatusData *data, size_t offset, DWORD value);

// Stores `code` as the last error of the handle the context belongs to (from version 9 on, as
// the export's setter does); a handler's way to name why it refused.
void StatusSetLastError(DriverContext *context, DWORD code);
// The Transact rules of every node of the model whose item is `item`, in node-list order.
void StatusRunItemRules(DriverContext *context, WORD item);

// Sets (or tests) the bit of `id`; ids 257.. follow the first range's positions as the status
// rows do. Bytes past the version's size are never touched.
void StatusBitmapSet(ChangedIdBitmap *bitmap, DWORD id);
BOOL StatusBitmapTest(const ChangedIdBitmap *bitmap, DWORD id);
DWORD StatusBitmapSize(void);  // 32 or 64 at the current API version

// The size table of an identifier whose structure grew; null (count 0) for the others.
const StatusVersionRow *StatusVersionTable(DWORD id, DWORD *count);
// Set gate: TRUE when the caller's structure version has a structure (not row 0) and its row's
// API version is in force (identifiers without a table: TRUE). A version past the table is a
// newer caller's structure and is read as the newest row.
BOOL StatusVersionAllowsSet(DWORD id, const StatusData *data);
// Get gate: the row's size for `version` (`plainSize` for identifiers without a table); -1 when
// the row asks for a higher API version or the version is unknown (the get core then stores
// last error 6, as this has no handle to store it in).
LONG StatusVersionGetSize(DWORD id, DWORD version, LONG plainSize);

// Plain value identifiers: validate and write +4 / compare +4 / fill +4 (size 32). `fields` is
// the dmFields bit a plain set also marks (0: none).
DWORD StatusPlainSet(DriverContext *context, WORD item, const StatusData *data, DWORD fields);
DWORD StatusPlainCheck(DriverContext *context, WORD item, const StatusData *data);
LONG StatusPlainGet(DriverContext *context, WORD item, StatusData *data);

// Function step 1: when the identifier has a governing item and +28 is 0, switches the function
// off (identifier 15 also syncs the duplex field) and answers TRUE (the set is done, result 1).
BOOL StatusFunctionSwitchedOff(DriverContext *context, DWORD id, const StatusData *data);

// The check handlers every group uses.
DWORD StatusCheckAccept(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
DWORD StatusCheckGoverningOn(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap,
                             DWORD mode);

// 0 when the caller's version is 0 or the record's, 1 when lower, 2 when higher.
DWORD StatusCompareGetVersion(DWORD id, DWORD recordVersion, DWORD callerVersion);
// Both non-zero and within the model's custom paper extents (capabilities 13/14 below API 16,
// 124/125 from 16; 13 and 124 are the largest, 14 and 125 the smallest).
BOOL StatusPaperSizeInRange(DriverContext *context, LONG width, LONG length);
// 1 when the type value is reachable with the function on (tried on a devmode snapshot that is
// always put back); 0 without memory (last error 100).
DWORD StatusTryWithGoverningOn(DriverContext *context, DWORD id, WORD governingItem, WORD typeItem, DWORD typeValue);

// Caller numbers in 64 bits: FALSE when the result leaves 32 bits or the item's range.
// Display units (zdmDspUnit) to 1/1200 inch, and back.
BOOL StatusDisplayToDevice(DriverContext *context, DWORD display, LONG *device);
LONG StatusDeviceToDisplay(DriverContext *context, LONG device);
// Margins: tenths of a millimetre to 1/1200 inch, and back.
BOOL StatusMarginToDevice(DWORD tenthsMm, LONG *device);
DWORD StatusMarginToDisplay(LONG device);

// A text field of the caller's structure: FALSE when it does not end inside its `field` bytes or
// does not fit `out` with its terminator. The put form copies, cut at a character boundary, and
// terminates inside the field.
BOOL StatusTextTake(const StatusData *data, size_t offset, size_t field, LPSTR out, size_t outSize);
void StatusTextPut(StatusData *data, size_t offset, size_t field, LPCSTR text);
