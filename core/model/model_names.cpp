// The name index of the model compiler over the catalogue's symbol tables.
#include "core/model/model_names.h"

#include <string.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"

namespace {

// Each name's rows packed into its number: the item-symbol row + 1 in the low 16 bits, the
// value-symbol row + 1 (first table, then second) in the high 16 bits; 0 for none.
NameIndex gNames;
NameIndex gPages;  // page names: the page row + 1
NameIndex gMessages;  // message names: the message row + 1
KeyIndex gControls;  // control symbol + 1: the first control of it across the pages in order
const MessageSymbolTable *gMessageRows;
const ItemSymbolTable *gItems;
const PageTable *gPageRows;
const ValueSymbolTable *gValues[2];
DWORD gFirstValues;  // rows of the first value table
BOOL gNamesBuilt;  // FALSE when the index could not be built: the catalogue is searched
INIT_ONCE gNamesOnce = INIT_ONCE_STATIC_INIT;

LONG TableRows(ULONGLONG count) { return count > 0xfffe ? -1 : (LONG)count; }

BOOL NamesAdd(LPCSTR name, DWORD part, DWORD shift) {
  if (!NameIndexAddFirst(&gNames, name, (LONG)(part << shift))) return FALSE;
  NameIndexSlot *slot = (NameIndexSlot *)NameIndexFind(&gNames, name);
  // A name already there keeps the first row of each kind.
  if (!(((DWORD)slot->number >> shift) & 0xffff)) slot->number = (LONG)((DWORD)slot->number | part << shift);
  return TRUE;
}

BOOL WINAPI NamesBuild(PINIT_ONCE, PVOID, PVOID *) {
  const ContextTemplate *t = CtxGetTemplate();
  gItems = t->itemSymbols;
  gValues[0] = t->valueSymbolsA;
  gValues[1] = t->valueSymbolsB;
  LONG items = gItems ? TableRows(gItems->count) : 0;
  LONG first = gValues[0] ? TableRows(gValues[0]->count) : 0;
  LONG second = gValues[1] ? TableRows(gValues[1]->count) : 0;
  gFirstValues = first > 0 ? (DWORD)first : 0;
  BOOL ok = items >= 0 && first >= 0 && second >= 0 && first + second < 0xffff;
  for (LONG i = 0; ok && i < items; i++)
    if (gItems->rows[i].name) ok = NamesAdd(gItems->rows[i].name, (DWORD)i + 1, 0);
  for (LONG i = 0; ok && i < first + second; i++) {
    const ValueSymbol *row = i < first ? &gValues[0]->rows[i] : &gValues[1]->rows[i - first];
    if (row->name) ok = NamesAdd(row->name, (DWORD)i + 1, 16);
  }
  gPageRows = t->pageTable;
  LONG pages = gPageRows && gPageRows->rows ? (LONG)(SHORT)gPageRows->count : 0;
  for (LONG i = 0; ok && i < pages; i++)
    if (gPageRows->rows[i].name) ok = NameIndexAddFirst(&gPages, gPageRows->rows[i].name, i + 1);
  gMessageRows = t->messageSymbols;
  LONG messages = gMessageRows && gMessageRows->rows ? (LONG)(SHORT)gMessageRows->count : 0;
  for (LONG i = 0; ok && i < messages; i++)
    if (gMessageRows->rows[i].name)
      ok = NameIndexAddFirst(&gMessages, gMessageRows->rows[i].name, i + 1);
  for (ULONGLONG p = 0; ok && gPageRows && p < gPageRows->count; p++) {
    const PageRecord *page = &gPageRows->rows[p];
    LONG controls = page->controls && page->controlCount > 0 ? page->controlCount : 0;
    for (LONG c = 0; ok && c < controls; c++)
      ok = KeyIndexAddFirst(&gControls, (ULONGLONG)(WORD)page->controls[c].symbol + 1,
                            &page->controls[c]);
  }
  if (!ok) {
    NameIndexFree(&gNames);
    NameIndexFree(&gPages);
    NameIndexFree(&gMessages);
    KeyIndexFree(&gControls);
  }
  gNamesBuilt = ok;
  return TRUE;
}

}  // namespace

CompNameRows CompNameFindKey(const NameKey *key) {
  CompNameRows rows = {};
  if (!key->name) return rows;
  InitOnceExecuteOnce(&gNamesOnce, NamesBuild, nullptr, nullptr);
  if (!gNamesBuilt) {
    rows.item = ItemSymbolFindByName(key->name);
    rows.value = ValueSymbolFindByName(key->name);
    return rows;
  }
  const NameIndexSlot *slot = NameIndexFindKey(&gNames, key);
  if (!slot) return rows;
  DWORD item = (DWORD)slot->number & 0xffff;
  DWORD value = (DWORD)slot->number >> 16;
  if (item) rows.item = &gItems->rows[item - 1];
  if (value) {
    rows.value = value - 1 < gFirstValues ? &gValues[0]->rows[value - 1]
                                          : &gValues[1]->rows[value - 1 - gFirstValues];
  }
  return rows;
}

CompNameRows CompNameFind(LPCSTR name) {
  if (!name) return CompNameRows{};
  NameKey key = NameKeyOf(name, strlen(name));
  return CompNameFindKey(&key);
}

const ItemSymbol *CompItemSymbolByName(LPCSTR name) { return CompNameFind(name).item; }

const ValueSymbol *CompValueSymbolByName(LPCSTR name) { return CompNameFind(name).value; }

const PageRecord *CompPageByName(LPCSTR name) {
  if (!name) return nullptr;
  InitOnceExecuteOnce(&gNamesOnce, NamesBuild, nullptr, nullptr);
  if (!gNamesBuilt) return PageFindByName(nullptr, name);
  const NameIndexSlot *slot = NameIndexFind(&gPages, name);
  return slot ? &gPageRows->rows[slot->number - 1] : nullptr;
}

const PageRecord *CompPageByKey(const NameKey *key) {
  if (!key->name) return nullptr;
  InitOnceExecuteOnce(&gNamesOnce, NamesBuild, nullptr, nullptr);
  if (!gNamesBuilt) return PageFindByName(nullptr, key->name);
  const NameIndexSlot *slot = NameIndexFindKey(&gPages, key);
  return slot ? &gPageRows->rows[slot->number - 1] : nullptr;
}

const MessageSymbol *CompMessageByName(LPCSTR name) {
  if (!name) return nullptr;
  InitOnceExecuteOnce(&gNamesOnce, NamesBuild, nullptr, nullptr);
  if (!gNamesBuilt) return MessageSymbolFindByName(nullptr, name);
  const NameIndexSlot *slot = NameIndexFind(&gMessages, name);
  return slot ? &gMessageRows->rows[slot->number - 1] : nullptr;
}

const ControlRecord *CompControlBySymbolName(LPCSTR name) {
  const ItemSymbol *symbol = CompItemSymbolByName(name);
  if (!symbol) return nullptr;
  if (gNamesBuilt)
    return (const ControlRecord *)KeyIndexFind(&gControls, (ULONGLONG)(WORD)symbol->symbol + 1);
  const PageTable *pages = CtxGetTemplate()->pageTable;
  for (ULONGLONG i = 0; pages && i < pages->count; i++) {
    const ControlRecord *control = CtlFindBySymbol(nullptr, &pages->rows[i], (SHORT)symbol->symbol);
    if (control) return control;
  }
  return nullptr;
}

void CompNamesDone(void) {
  NameIndexFree(&gNames);
  NameIndexFree(&gPages);
  NameIndexFree(&gMessages);
  KeyIndexFree(&gControls);
  gNamesBuilt = FALSE;
  gNamesOnce = INIT_ONCE_STATIC_INIT;
}
