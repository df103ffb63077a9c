// Reading and writing item values by row or id in the live devmode, the previous-values buffer
// and the lock-default devmode; the UI value maps; change marks, the dirty flag and the
// change-flag word.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Items the value routines treat specially.
enum ItemValueSpecialId : WORD {
  ITEM_ID_ORIENTATION = 7,   // dmOrientation; 2 selects the landscape lists of 92 and 94
  ITEM_ID_SCALE_TYPE = 87,   // zdmScaleType; 1 couples zdmScaleV to zdmScaleH
  ITEM_ID_SCALE_H = 89,      // zdmScaleH
  ITEM_ID_SCALE_V = 90,      // zdmScaleV
  ITEM_ID_NUP_TYPE = 92,     // zdmNUPType
  ITEM_ID_DUPLEX_TYPE = 94,  // zdmDuplexType
};

// Change mark of an item row: bits 0-1 of its state word; 1 means changed since the snapshot.
constexpr ULONGLONG ITEM_STATE_CHANGE_MASK = 0x3;
constexpr ULONGLONG ITEM_STATE_CHANGED = 0x1;
// Run-time flags of an item row that a write adds to the change-flag word.
constexpr ULONGLONG ITEM_RUNTIME_CHANGE_FLAGS = 0x11f0000;
// Run-time flag of Numeric items shown in display units with decimals.
constexpr ULONGLONG ITEM_RUNTIME_DISPLAY_UNITS = 0x80000000;
// ChangeFlagsClear with a mask of this or more also clears the copies of the history levels.
constexpr DWORD CHANGE_FLAGS_HISTORY_MASK_MIN = 0x10000000;

// Reading. A stored value is the field's number for integer kinds (8- and 16-bit signed kinds
// sign-extended to a 32-bit pattern), 0 or 1 for one-bit kinds and the field's address for
// every other kind. A null row, storage area 0 or a field outside the buffer reads 0.
ULONGLONG ItemReadStoredValue(const BYTE *address, DWORD type);
ULONGLONG ItemGetValue(const DriverContext *context, const ItemRow *row);
ULONGLONG ItemGetSavedValue(const DriverContext *context, const ItemRow *row);
ULONGLONG ItemGetLockDefaultValue(const DriverContext *context, const ItemRow *row);
// By id; `row` (optional) receives the row or null.
ULONGLONG ItemGetValueById(const DriverContext *context, WORD id, ItemRow **row);
ULONGLONG ItemGetSavedValueById(const DriverContext *context, WORD id, ItemRow **row);
ULONGLONG ItemGetLockDefaultValueById(const DriverContext *context, WORD id, ItemRow **row);

// Value maps. Without a row or a map both directions return the value unchanged.
ULONGLONG ItemMapStoredToUi(const DriverContext *context, const ItemRow *row, ULONGLONG stored);
ULONGLONG ItemMapUiToStored(const DriverContext *context, const ItemRow *row, ULONGLONG ui);
// 1 when the selected list holds `stored` with a value id other than ITEM_VALUE_NONE.
BOOL ItemHasUiValue(const DriverContext *context, const ItemRow *row, ULONGLONG stored);

ULONGLONG ItemGetUiValue(const DriverContext *context, const ItemRow *row);
ULONGLONG ItemGetUiValueById(const DriverContext *context, WORD id, ItemRow **row);
ULONGLONG ItemGetUiValueBySymbol(const DriverContext *context, WORD symbol, ItemRow **row);
// The UI value of the item bound to `control`; 0 without one.
ULONGLONG CtlGetUiValue(const DriverContext *context, const ControlRecord *control);

// Writing. Stores `value` into the row's field of the live devmode (a text or other kind
// copies size bytes from the address `value`, or zero-fills them for 0), marks the row
// changed, sets the dirty flag and adds the row's change-flag bits. Returns the new
// change-flag word when the row carries such bits, else 0; a row without a field does nothing.
DWORD ItemSetValue(DriverContext *context, ItemRow *row, ULONGLONG value);
DWORD ItemSetValueById(DriverContext *context, WORD id, ULONGLONG value);
// Stores into the previous-values buffer: no mark, no dirty flag, no change flags.
void ItemSetSavedValue(DriverContext *context, const ItemRow *row, ULONGLONG value);
void ItemSetSavedValueById(DriverContext *context, WORD id, ULONGLONG value);
DWORD ItemSetUiValue(DriverContext *context, ItemRow *row, ULONGLONG ui);
DWORD ItemSetUiValueById(DriverContext *context, WORD id, ULONGLONG ui);
DWORD CtlSetUiValue(DriverContext *context, ControlRecord *control, ULONGLONG ui);

// The change-flag word: the low 16 bits hold one code, the high 16 bits accumulate flags.
// Adding 0 clears the whole word; flags with low bits replace the old code. Returns the word.
DWORD ChangeFlagsAdd(DriverContext *context, DWORD flags);
DWORD ChangeFlagsGet(const DriverContext *context);
// Clears `mask`; a mask of CHANGE_FLAGS_HISTORY_MASK_MIN or more also in the history copies.
void ChangeFlagsClear(DriverContext *context, DWORD mask);

// The settings-file status of the work area.
void SetFileSetLastError(DriverContext *context, DWORD status);
DWORD SetFileGetLastError(const DriverContext *context);
