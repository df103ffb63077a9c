// Row formats of the item table: the packed item type word, the static item row, the value
// maps and the per-context copy of a row.
#pragma once
#include <windows.h>

// A table header shared by every read-only table: a row count and the first row. Counts are
// read as signed 16-bit numbers by the lookups, so no table holds more than 32767 rows.
template <typename Row>
struct CountedTable {
  ULONGLONG count;
  Row *rows;
};

// ItemTypeWord: storage area in bits 30-31, value kind in bits 24-29, size in bytes in bits
// 0-15; bits 16-23 are zero.
enum ItemArea : DWORD {
  ITEM_AREA_NONE = 0,     // no storage; the item reads as 0
  ITEM_AREA_DEVMODE = 1,  // public devmode and the private part
  ITEM_AREA_PRINTER = 2,  // printer-level area
  ITEM_AREA_SCRATCH = 3,  // driver-internal scratch area
};

enum ItemKind : DWORD {
  ITEM_KIND_I8 = 1,
  ITEM_KIND_I16 = 2,
  ITEM_KIND_I32 = 3,
  ITEM_KIND_U8 = 4,
  ITEM_KIND_U16 = 5,
  ITEM_KIND_U32 = 6,
  ITEM_KIND_TEXT8 = 7,         // 8-bit text of `size` bytes
  ITEM_KIND_TEXTW = 8,         // wide text of `size` bytes
  ITEM_KIND_TEXT8_TABLE = 10,  // the 8-bit text kind the table uses
  ITEM_KIND_TEXTW_TABLE = 11,  // the wide text kind the table uses
  ITEM_KIND_BIT0 = 16,        // 16 + n: bit n of the little-endian 32-bit word at the offset
  ITEM_KIND_BIT31 = 47,
};

constexpr DWORD ItemTypeMake(DWORD area, DWORD kind, DWORD size) {
  return (area << 30) | (kind << 24) | size;
}
constexpr DWORD ItemTypeGetArea(DWORD type) { return type >> 30; }
constexpr DWORD ItemTypeGetKind(DWORD type) { return (type >> 24) & 0x3f; }
constexpr DWORD ItemTypeGetSize(DWORD type) { return type & 0xffff; }
constexpr BOOL ItemTypeIsBit(DWORD type) {
  return ItemTypeGetKind(type) >= ITEM_KIND_BIT0 && ItemTypeGetKind(type) <= ITEM_KIND_BIT31;
}
// Bit number inside the 32-bit word at the offset, for a bit kind.
constexpr DWORD ItemTypeGetBit(DWORD type) { return ItemTypeGetKind(type) - ITEM_KIND_BIT0; }

// Store modes of an item row.
enum ItemStoreMode : DWORD {
  ITEM_STORE_NONE = 0,
  ITEM_STORE_PRINTER_DATA = 1,  // only printer-level items are written there
  ITEM_STORE_INI = 2,           // section and key in the per-printer user settings file
};

// Value id that marks a stored value without a model value; a list ends at value id 0.
constexpr DWORD ITEM_VALUE_NONE = 0xffff;

// One pair of a value map: the value stored in the devmode and the model's value id.
typedef struct ValueMapEntry {
  DWORD value;
  DWORD valueId;
} ValueMapEntry;

// Static row of the item table.
typedef struct ItemDescriptor {
  WORD id;
  WORD uiSymbol;           // ItemSymbol of the control or name that shows the item; 0 none
  DWORD type;              // ItemTypeWord
  DWORD offset;            // byte offset inside the storage area
  DWORD storeMode;         // ItemStoreMode
  LPCWSTR section;         // ini section or printer-data grouping; null: the printer's name
  LPCWSTR key;             // ini key or printer-data value name
  const ValueMapEntry *valueMap;
  DWORD special;           // how the renderer prints the value in command text
  ULONGLONG initialState;  // bits 0-9 of the run-time state word at context creation
  LPCWSTR name;            // settings-file key; null for items without a name
} ItemDescriptor;

typedef CountedTable<const ItemDescriptor> ItemTable;

// Side block of a per-context row: what the static row gives beyond the storage.
typedef struct ItemSideBlock {
  const ValueMapEntry *valueMap;
  LPCWSTR name;
} ItemSideBlock;

// Per-context copy of an item row. The state word keeps the change mark in bits 0-1 and the
// marks of the initial state in bits 2-9; the run-time flags carry the change classes that
// the page binding sets.
typedef struct ItemRow {
  WORD id;
  WORD uiSymbol;
  DWORD type;
  DWORD offset;
  DWORD storeMode;
  LPCWSTR section;  // the context writes the printer's name here when the row has none
  LPCWSTR key;
  DWORD special;
  ULONGLONG state;
  ItemSideBlock *side;
  ULONGLONG runtimeFlags;
} ItemRow;

typedef CountedTable<ItemRow> ItemRowTable;

// True when the ids of the rows ascend strictly.
constexpr bool ItemDescriptorsAscending(const ItemDescriptor *rows, size_t count) {
  for (size_t i = 1; i < count; i++)
    if (rows[i].id <= rows[i - 1].id) return false;
  return true;
}

// The high-id base: the 0-based position of the first row whose id is not the previous row's
// id plus one (the number of dense low ids); 0 when the ids never break.
constexpr WORD ItemDescriptorsHighIdBase(const ItemDescriptor *rows, size_t count) {
  for (size_t i = 1; i < count; i++)
    if (rows[i].id != rows[i - 1].id + 1) return (WORD)i;
  return 0;
}

// The high-id base of the compiled-in item table (1555).
extern const WORD gItemHighIdBase;
