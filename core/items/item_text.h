// Texts of items: reading and writing text fields, the display text of an item's value, and
// the character-set items of the authentication fields.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The text of a text item into `buffer`, which holds at least the field's size + 1 characters:
// 8-bit kinds are converted from the ANSI code page, wide kinds copied, both stopping at the
// field's end; other kinds give "wrong". Returns the field's address, or null for a missing
// context, row or buffer or an item without storage.
BYTE *ItemGetText(const DriverContext *context, const ItemRow *row, LPWSTR buffer);
// Clears the field and records the change (ItemSetValue with 0), then stores `text`: 8-bit
// kinds converted within the field's size and cut at a character boundary, wide kinds at most
// size / 2 - 1 characters and the terminator. Returns the field's address or null.
BYTE *ItemSetText(DriverContext *context, ItemRow *row, LPCWSTR text);
// The same for the item of the first control with `controlId` on any page.
BYTE *CtlGetText(const DriverContext *context, WORD controlId, LPWSTR buffer);
BYTE *CtlSetText(DriverContext *context, WORD controlId, LPCWSTR text);
// For text kinds `value` is a string id whose text is stored; other kinds take it as a UI value.
DWORD ItemSetUiValueOrTextById(DriverContext *context, WORD id, ULONGLONG value);

// UI types of a model node that decide the display text (low byte of the node's type).
enum ItemFormatUiType : DWORD {
  FORMAT_UI_NONE = 0,  // no node
  FORMAT_UI_PICK_ONE = 0x1,
  FORMAT_UI_PICK_MANY = 0x2,
  FORMAT_UI_BOOLEAN = 0x4,
  FORMAT_UI_NUMERIC = 0x8,
  FORMAT_UI_STRING = 0x10,
};

// The text that shows the current value of the item of UI symbol `symbol`, within `size`
// characters of `buffer`. Returns the length written.
DWORD ItemFormatValueText(DriverContext *context, WORD symbol, LPWSTR buffer, DWORD size);
// The same for a row whose node has UI type `uiType`; `unitStringId` is the first field of a
// Numeric node's range (the unit label).
DWORD ItemFormatValueTextByType(DriverContext *context, const ItemRow *row, DWORD uiType,
                                WORD unitStringId, LPWSTR buffer, DWORD size);
// The string id that shows value id `valueId`: the table's entry, else the value id itself.
WORD ItemValueStringId(WORD valueId);

// The character-set value of the system ANSI code page; 0 when it has none in the table.
DWORD CharsetFromCodePage(void);
// Zeroes every byte of item `id`'s field in the context (a secret's), without recording a
// change; nothing when the context has no such item.
void ItemWipeById(DriverContext *context, WORD id);
// Writes that value into item `item`.
void ItemSetAnsiCharset(DriverContext *context, WORD item);
// Mask bit 0: item 613 zdmAuthUserNameCharSet; bit 1: item 614 zdmAuthPasswordCharSet.
void AuthSetCharsetItems(DriverContext *context, DWORD mask);
// Which authentication fields hold text: bit 0 user name, bit 1 password, bit 2 network key
// (secure mode only), each only when `mask` asks; 0 while authentication is off.
DWORD AuthGetEnteredFields(DriverContext *context, DWORD mask);
