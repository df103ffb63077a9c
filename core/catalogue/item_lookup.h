// Lookups of items, symbols, messages, pages and controls, and the storage address of an item.
// Names compare exactly and case-sensitively; every search is linear except by item id.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Item rows.

// The row of `id` in rows sorted by ascending id: ids up to 10000 are tried at position id
// (1-based) and ids above at highIdBase + (id - 10000); when the row found there does not
// carry the id, a binary search decides. Null for an id not in the table.
ItemRow *ItemTableFindById(const ItemRowTable *table, WORD highIdBase, WORD id);
// The context's row of `id`, or null.
ItemRow *ItemFindById(const DriverContext *context, WORD id);
// The runs of positions of the rows in storage area `area` (0-3) of the context's item table,
// ascending; the index is built from the rows as they are on first use and kept in the work
// area. FALSE, with `runs` and `count` left as they were, when there is none (no work area, an
// area past 3, or the rows break into too many runs): the caller walks every row then.
BOOL ItemAreaGetRuns(const DriverContext *context, DWORD area, const ItemAreaRun **runs, DWORD *count);
// Drops the index after a step that changed the storage area of a row, or may have.
void ItemAreaIndexDrop(const DriverContext *context);
// The context's row shown by UI symbol `symbol`: a row carrying the symbol, else the item that
// the symbol's ItemSymbol row names. Null for symbol 0 or when none.
ItemRow *ItemFindBySymbol(const DriverContext *context, WORD symbol);
// The rows ItemFindBySymbol finds, indexed for many lookups in a row: built from the context's
// item rows and symbol table as they are, it answers as ItemFindBySymbol would until either
// changes, so a caller builds it for one pass and frees it after.
struct ItemSymbolIndex {
  DWORD *rows;     // (symbol << 16 | position) of each row carrying a symbol, ascending
  LONG rowCount;
  DWORD *symbols;  // (symbol << 16 | position) of each symbol-table row, ascending
  LONG symbolCount;
};
// FALSE, with an empty index, when memory ran out: ItemSymbolIndexFind then searches as
// ItemFindBySymbol does.
BOOL ItemSymbolIndexBuild(const DriverContext *context, ItemSymbolIndex *index);
ItemRow *ItemSymbolIndexFind(const DriverContext *context, const ItemSymbolIndex *index, WORD symbol);
void ItemSymbolIndexFree(ItemSymbolIndex *index);
// The context's row whose name equals `name`, or null.
ItemRow *ItemFindByName(const DriverContext *context, LPCWSTR name);
// The item's wide name, or null for an unknown id or an item without a name.
LPCWSTR ItemGetName(const DriverContext *context, WORD id);

// Item symbols (read from the template, or from the table given).
const ItemSymbol *ItemSymbolTableFindById(const ItemSymbolTable *table, WORD symbol);
const ItemSymbol *ItemSymbolTableFindByName(const ItemSymbolTable *table, LPCSTR name);
const ItemSymbol *ItemSymbolFindById(WORD symbol);
const ItemSymbol *ItemSymbolFindByName(LPCSTR name);

// Value symbols: the first table, then the second; the first match wins.
const ValueSymbol *ValueSymbolTablesFindByIndex(const ValueSymbolTable *first,
                                                const ValueSymbolTable *second, WORD itemId,
                                                WORD valueId);
const ValueSymbol *ValueSymbolTablesFindByName(const ValueSymbolTable *first,
                                               const ValueSymbolTable *second, LPCSTR name);
const ValueSymbol *ValueSymbolFindByIndex(WORD itemId, WORD valueId);
const ValueSymbol *ValueSymbolFindByName(LPCSTR name);

// Message symbols of the context, or of the template when `context` is null.
LONG MessageSymbolGetCount(const DriverContext *context);
// Row `index` (0-based), or null for an index outside the table.
const MessageSymbol *MessageSymbolGetRow(const DriverContext *context, LONG index);
const MessageSymbol *MessageSymbolFindById(const DriverContext *context, WORD number);
const MessageSymbol *MessageSymbolFindByName(const DriverContext *context, LPCSTR name);

// Pages and controls of the context's page table. A context without a page table has no pages.
PageRecord *PageFindById(const DriverContext *context, WORD pageId);
PageRecord *PageFindByWindow(const DriverContext *context, HWND window);
// By name in the context's pages, or in the template's when `context` is null.
const PageRecord *PageFindByName(const DriverContext *context, LPCSTR name);
// Control `index` of the page, or null for a null page or an index outside its controls.
ControlRecord *PageGetControl(const PageRecord *page, LONG index);
// With a page, its controls in order; without one, every page in table order and each page's
// controls in order. The first match wins.
ControlRecord *CtlFindById(const DriverContext *context, const PageRecord *page, WORD controlId);
ControlRecord *CtlFindByWindow(const DriverContext *context, const PageRecord *page, HWND window);
ControlRecord *CtlFindBySymbol(const DriverContext *context, const PageRecord *page, SHORT symbol);
ControlRecord *CtlFindBySymbolName(const DriverContext *context, const PageRecord *page,
                                   LPCSTR name);

// Storage addresses.

// The address of the row's value in `buffer`, a DevmodeBuffer of `bufferSize` bytes whose
// private header holds the area bases; null for a null row or buffer, storage area 0, or a
// value that would not lie wholly inside the buffer.
BYTE *ItemGetBufferAddress(BYTE *buffer, DWORD bufferSize, const ItemRow *row);
// In the live devmode, the previous-values buffer and the lock-default devmode.
BYTE *ItemGetAddress(const DriverContext *context, const ItemRow *row);
BYTE *ItemGetSavedAddress(const DriverContext *context, const ItemRow *row);
BYTE *ItemGetLockDefaultAddress(const DriverContext *context, const ItemRow *row);
