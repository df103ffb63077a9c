// The names a model description uses, found in one step: a process-wide index over the item
// symbols and both value-symbol tables, the message table, the page table and the pages' controls of the read-only
// catalogue, built on first use. It gives
// the rows the catalogue's own lookups give: the first item symbol of a name, and the first
// value symbol of a name in the first value table, else in the second.
#pragma once
#include <windows.h>

#include "core/catalogue/tables.h"
#include "core/model/model_index.h"

typedef struct CompNameRows {
  const ItemSymbol *item;    // null: no item symbol has the name
  const ValueSymbol *value;  // null: no value symbol has the name
} CompNameRows;

// Both rows of a name in one lookup.
CompNameRows CompNameFind(LPCSTR name);
// The same for a name whose key the caller has made (NameKeyOf), to look it up elsewhere too.
CompNameRows CompNameFindKey(const NameKey *key);
const ItemSymbol *CompItemSymbolByName(LPCSTR name);
const ValueSymbol *CompValueSymbolByName(LPCSTR name);
// The first page of the template's page table with the name (as PageFindByName without a
// context gives it), or null.
const PageRecord *CompPageByName(LPCSTR name);
// The same for a name whose key the caller has made (NameKeyOf), to look it up elsewhere too.
const PageRecord *CompPageByKey(const NameKey *key);
// The first message symbol of the name (as MessageSymbolFindByName without a context), or null.
const MessageSymbol *CompMessageByName(LPCSTR name);
// The first control, over the template's pages in order, whose symbol is that of the item symbol
// named `name`, or null.
const ControlRecord *CompControlBySymbolName(LPCSTR name);
// Frees the index (library detach; no other thread may be in the library). The next use builds
// it again.
void CompNamesDone(void);
