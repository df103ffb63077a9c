// The handle of the option-exclusion API, owned by the calling program between ExcGetExclusive
// and ExcFreeExclusive: the printer and its context, the recorded values of the items a command
// set covers, the command base and the pending change text.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items 1-724 have a recorded slot: slot n-1 for item n.
constexpr INT EXC_SLOT_COUNT = 724;

typedef struct ExcHandle {
  DriverContext *context;  // usage CTX_USAGE_EXCLUSION; owned
  HANDLE printer;          // owned
  INT slotCount;           // EXC_SLOT_COUNT
  BYTE *recorded;          // slotCount flags: 1 when the item's value is recorded
  INT *values;             // slotCount recorded values
  INT baseLength;          // bytes of the command base with its zero; 0: none
  LPSTR base;              // owned
  INT changeLength;        // bytes of the pending change text with its zero; 0: none
  LPSTR change;            // owned
} ExcHandle;

// 1 when `item` has a slot of the handle and a value is recorded in it.
inline BOOL ExcHandleIsRecorded(const ExcHandle *handle, DWORD item) {
  return handle && handle->recorded && item >= 1 && (INT)item <= handle->slotCount &&
         handle->recorded[item - 1] != 0;
}

// The usage word of the contexts of exclusion handles.
constexpr DWORD EXC_CONTEXT_USAGE = 0x100000;

// Drops the pending change text.
void ExcHandleClearChange(ExcHandle *handle);
// Zeroes every recorded slot, drops the change text and frees the command base. The context
// stays (ExcHandleReset in exclude/api/exc_api.h rebinds it).
void ExcHandleClearRecords(ExcHandle *handle);
// Replaces the command base by a copy of `text` (`length` bytes with its zero; 0 or a null text
// leaves no base). FALSE, the old base kept, when memory cannot be had.
BOOL ExcHandleSetBase(ExcHandle *handle, LPCSTR text, INT length);
// The same for the change text.
BOOL ExcHandleSetChange(ExcHandle *handle, LPCSTR text, INT length);
