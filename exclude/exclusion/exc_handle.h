// The option-exclusion handle: the context and printer a program works on, the recorded slots
// of the command set (one flag and one value per item 1-724), the command base and the change
// text waiting to be fetched. The handle's life (opening, binding a context, freeing) is in
// exclude/api/exc_api.h; this layer only reads and records.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items 1-724 have a slot each; slot n-1 belongs to item n.
constexpr INT EXC_SLOT_COUNT = 724;
// Items up to this one live in the public and private devmode; the slots above (BOOKLET) are
// recorded only.
constexpr WORD EXC_LAST_DEVMODE_ITEM = 722;
// The scratch item of the BOOKLET command, recorded but never stored.
constexpr WORD EXC_ITEM_BOOKLET = 724;
// The usage word of the contexts of exclusion handles.
constexpr DWORD EXC_CONTEXT_USAGE = 0x100000;

typedef struct ExcHandle {
  DriverContext *context;  // owned
  HANDLE printer;          // owned
  INT slotCount;           // EXC_SLOT_COUNT
  BYTE *recorded;          // slotCount flags: 1 when the item's value is recorded
  INT *values;             // slotCount recorded values
  INT baseLength;          // bytes of the command base with its zero; 0: none
  LPSTR base;              // owned
  INT changeLength;        // bytes of the pending change text with its zero; 0: none
  LPSTR change;            // owned
} ExcHandle;

// Drops the pending change text.
void ExcHandleClearChange(ExcHandle *handle);
// Zeroes every recorded slot, drops the change text and frees the command base.
void ExcHandleClearRecords(ExcHandle *handle);
// Replaces the command base by a copy of `text` (`length` bytes with its zero; 0 or a null text
// leaves no base). FALSE, the old base kept, when memory cannot be had.
BOOL ExcHandleSetBase(ExcHandle *handle, LPCSTR text, INT length);
// The same for the change text.
BOOL ExcHandleSetChange(ExcHandle *handle, LPCSTR text, INT length);
