// What the handlers of the print-method, watermark and finishing identifiers share: the last
// error of the handle, capability answers read on the handler's context, and the items' values
// and 8-bit texts.
#pragma once
#include <windows.h>

#include <vector>

#include "exclude/api/status_core.h"

struct DriverContext;

constexpr DWORD STATUS_ACCEPT = 1;
constexpr DWORD STATUS_REFUSE = (DWORD)-1;
constexpr LONG STATUS_GET_FAILED = -1;

// Last-error codes the handlers store besides the cores' (6 version, 7 refused).
enum StatusJobError : DWORD {
  STATUS_ERROR_FONT = 8,
  STATUS_ERROR_NO_SLOT = 9,
  STATUS_ERROR_FILE = 10,
  STATUS_ERROR_CHARACTERS = 11,
  STATUS_ERROR_ADMIN = 14,
  STATUS_ERROR_COMBINATION = 15,
  STATUS_ERROR_MEMORY = 100,
};

// Stores `code` as the last error of the handle the context belongs to.
void StatusJobSetError(DriverContext *context, DWORD code);
// A number capability of the handle's model; 0 without a getter.
LONG StatusJobCaps(DriverContext *context, DWORD id);
// The capability answers neither -1 nor 0.
BOOL StatusJobCapsOffered(DriverContext *context, DWORD id);
// A list capability into `values` (empty for -1 or 0 entries); FALSE without memory.
BOOL StatusJobCapsList(DriverContext *context, DWORD id, std::vector<DWORD> *values);
BOOL StatusJobListHas(const std::vector<DWORD> &values, DWORD value);

DWORD StatusJobItem(DriverContext *context, WORD item);
void StatusJobSetItem(DriverContext *context, WORD item, DWORD value);
// ItemCanSet answers 1.
BOOL StatusJobCanSet(DriverContext *context, WORD item, DWORD value);
// The 8-bit text of an item into `out`, cut at a character boundary to fit `outSize` with its
// terminator; its length.
size_t StatusJobItemText(DriverContext *context, WORD item, LPSTR out, size_t outSize);
// Stores an 8-bit text into the item's field, zero-filled behind it; FALSE without the item or
// when the text does not fit with its terminator.
BOOL StatusJobSetItemText(DriverContext *context, WORD item, LPCSTR text);
// The item's row is kept in the user settings file at once; FALSE when it could not be saved.
BOOL StatusJobSaveItem(DriverContext *context, WORD item);
// Clears a buffer that held a secret in a way the compiler keeps.
void StatusJobWipe(void *buffer, size_t bytes);
