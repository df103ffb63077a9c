// The name index of the model compiler over the catalogue's symbol tables.
#include "core/model/model_names.h"

#include <atomic>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"
#include "core/system/memory.h"

namespace {

// One slot of a catalogue name table, 8 bytes: row numbers only. A name is read back from its
// row to be compared, so the tables hold no pointers and a lookup touches the row its caller
// reads next anyway.
typedef struct NameRowSlot {
  // Hash bits that the home slot does not use (24) above the name's length (255: 255 or more),
  // so that a name is compared only with a row of its own length and nearly its own hash.
  DWORD check;
  WORD first;   // names: item-symbol row + 1; pages and messages: the row + 1
  WORD second;  // names: value-symbol row + 1 (first table, then second); 0 elsewhere
} NameRowSlot;

// Open-addressed with linear probing, built once at its final size; a slot with both rows 0 is
// empty.
typedef struct NameRowTable {
  NameRowSlot *slots;
  DWORD mask;
} NameRowTable;

constexpr DWORD NAME_LENGTH_LONG = 0xff;

NameRowTable gNames;
NameRowTable gPages;
NameRowTable gMessages;
KeyIndex gControls;  // control symbol + 1: the first control of it across the pages in order
const MessageSymbolTable *gMessageRows;
const ItemSymbolTable *gItems;
const PageTable *gPageRows;
const ValueSymbol *gValueRows[2];  // the rows of each value table
DWORD gFirstValues;  // rows of the first value table
BOOL gNamesBuilt;  // FALSE when the index could not be built: the catalogue is searched
INIT_ONCE gNamesOnce = INIT_ONCE_STATIC_INIT;
// A bit per value of the low bits of a name's hash, set for every name of gNames: most names a
// model looks up are its own and not in the catalogue, and the bit answers for them without a
// walk of the table, whose slots are spread over far more memory.
constexpr DWORD NAME_FILTER_BITS = 1u << 17;
ULONGLONG gNamesFilter[NAME_FILTER_BITS / 64];
// Set once the index is built (or found impossible), so that a lookup skips the once-call.
std::atomic<BOOL> gNamesReady{FALSE};

DWORD SlotCheck(const NameKey *key) {
  DWORD length = key->length < NAME_LENGTH_LONG ? (DWORD)key->length : NAME_LENGTH_LONG;
  return (DWORD)key->hash << 8 | length;
}

BOOL SlotEmpty(const NameRowSlot *slot) { return !(slot->first | slot->second); }

// Whether the row name `name` is the key's name; the slot's check has matched, so below 255
// bytes the row name has the key's length.
inline BOOL NameIsKey(LPCSTR name, const NameKey *key) {
  if (key->length >= NAME_LENGTH_LONG && strlen(name) != key->length) return FALSE;
  return BytesEqual(name, key->name, key->length);
}

// The value row of the tables taken as one, from 0.
const ValueSymbol *ValueRow(DWORD row) {
  return row < gFirstValues ? &gValueRows[0][row] : &gValueRows[1][row - gFirstValues];
}

LPCSTR ValueRowName(DWORD row) { return ValueRow(row)->name; }

LPCSTR NamesSlotName(const NameRowSlot *slot) {
  return slot->first ? gItems->rows[slot->first - 1].name : ValueRowName(slot->second - 1u);
}
LPCSTR PagesSlotName(const NameRowSlot *slot) { return gPageRows->rows[slot->first - 1].name; }
LPCSTR MessagesSlotName(const NameRowSlot *slot) {
  return gMessageRows->rows[slot->first - 1].name;
}

// The slot of the key's name in the table: where it stands, or the empty slot where it would go.
template <LPCSTR (*NameOf)(const NameRowSlot *)>
inline NameRowSlot *TableSlot(const NameRowTable *table, const NameKey *key) {
  DWORD check = SlotCheck(key);
  DWORD mask = table->mask;
  NameRowSlot *slots = table->slots;
  for (DWORD at = HomeSlot((DWORD)(key->hash >> 32), mask + 1);; at = (at + 1) & mask) {
    NameRowSlot *slot = &slots[at];
    if (SlotEmpty(slot)) return slot;
    if (slot->check == check && NameIsKey(NameOf(slot), key)) return slot;
  }
}

// Room for `rows` names at most three quarters full.
BOOL TableMake(NameRowTable *table, DWORD rows) {
  DWORD capacity = 16;
  while (capacity / 4 * 3 < rows) capacity *= 2;
  table->slots = (NameRowSlot *)MemAllocZeroed((SIZE_T)capacity * sizeof(NameRowSlot));
  table->mask = capacity - 1;
  return table->slots != nullptr;
}

void TableFree(NameRowTable *table) {
  MemFree(table->slots);
  *table = NameRowTable{};
}

NameKey KeyOfName(LPCSTR name) { return NameKeyOf(name, strlen(name)); }

// Adds row `row` + 1 of a name to the `second` side (`value`) or the `first` side of its slot,
// unless that side already has a row: the first row of each kind stays.
template <LPCSTR (*NameOf)(const NameRowSlot *)>
void TableAdd(NameRowTable *table, LPCSTR name, DWORD row, BOOL value) {
  NameKey key = KeyOfName(name);
  NameRowSlot *slot = TableSlot<NameOf>(table, &key);
  if (SlotEmpty(slot)) slot->check = SlotCheck(&key);
  WORD &side = value ? slot->second : slot->first;
  if (!side) side = (WORD)(row + 1);
}

LONG TableRows(ULONGLONG count) { return count > 0xfffe ? -1 : (LONG)count; }

BOOL WINAPI NamesBuild(PINIT_ONCE, PVOID, PVOID *) {
  const ContextTemplate *t = CtxGetTemplate();
  gItems = t->itemSymbols;
  const ValueSymbolTable *values[2] = {t->valueSymbolsA, t->valueSymbolsB};
  LONG items = gItems ? TableRows(gItems->count) : 0;
  LONG first = values[0] ? TableRows(values[0]->count) : 0;
  LONG second = values[1] ? TableRows(values[1]->count) : 0;
  gFirstValues = first > 0 ? (DWORD)first : 0;
  gValueRows[0] = values[0] ? values[0]->rows : nullptr;
  gValueRows[1] = values[1] ? values[1]->rows : nullptr;
  gPageRows = t->pageTable;
  LONG pages = gPageRows && gPageRows->rows ? (LONG)(SHORT)gPageRows->count : 0;
  gMessageRows = t->messageSymbols;
  LONG messages = gMessageRows && gMessageRows->rows ? (LONG)(SHORT)gMessageRows->count : 0;
  // Each table made at its final size, so that building it allocates once.
  BOOL ok = items >= 0 && first >= 0 && second >= 0 && first + second < 0xffff && pages >= 0 &&
            messages >= 0 && TableMake(&gNames, (DWORD)(items + first + second)) &&
            TableMake(&gPages, (DWORD)pages) && TableMake(&gMessages, (DWORD)messages);
  for (LONG i = 0; ok && i < items; i++)
    if (LPCSTR name = gItems->rows[i].name) TableAdd<NamesSlotName>(&gNames, name, (DWORD)i, FALSE);
  for (LONG i = 0; ok && i < first + second; i++) {
    LPCSTR name = ValueRowName((DWORD)i);
    if (name) TableAdd<NamesSlotName>(&gNames, name, (DWORD)i, TRUE);
  }
  for (LONG i = 0; ok && i < pages; i++)
    if (LPCSTR name = gPageRows->rows[i].name) TableAdd<PagesSlotName>(&gPages, name, (DWORD)i, FALSE);
  for (LONG i = 0; ok && i < messages; i++)
    if (LPCSTR name = gMessageRows->rows[i].name)
      TableAdd<MessagesSlotName>(&gMessages, name, (DWORD)i, FALSE);
  for (ULONGLONG p = 0; ok && gPageRows && p < gPageRows->count; p++) {
    const PageRecord *page = &gPageRows->rows[p];
    LONG controls = page->controls && page->controlCount > 0 ? page->controlCount : 0;
    for (LONG c = 0; ok && c < controls; c++)
      ok = KeyIndexAddFirst(&gControls, (ULONGLONG)(WORD)page->controls[c].symbol + 1,
                            &page->controls[c]);
  }
  // The slots' checks hold the low 24 bits of each name's hash.
  for (DWORD i = 0; ok && i <= gNames.mask; i++) {
    if (SlotEmpty(&gNames.slots[i])) continue;
    DWORD bit = (gNames.slots[i].check >> 8) & (NAME_FILTER_BITS - 1);
    gNamesFilter[bit / 64] |= 1ull << (bit % 64);
  }
  if (!ok) {
    TableFree(&gNames);
    TableFree(&gPages);
    TableFree(&gMessages);
    KeyIndexFree(&gControls);
  }
  gNamesBuilt = ok;
  gNamesReady.store(TRUE, std::memory_order_release);
  return TRUE;
}

// Builds the index on first use; FALSE when it could not be built.
BOOL NamesReady(void) {
  if (!gNamesReady.load(std::memory_order_acquire))
    InitOnceExecuteOnce(&gNamesOnce, NamesBuild, nullptr, nullptr);
  return gNamesBuilt;
}

}  // namespace

CompNameRows CompNameFindKey(const NameKey *key) {
  CompNameRows rows = {};
  if (!key->name) return rows;
  if (!NamesReady()) {
    rows.item = ItemSymbolFindByName(key->name);
    rows.value = ValueSymbolFindByName(key->name);
    return rows;
  }
  const DWORD bit = (DWORD)key->hash & (NAME_FILTER_BITS - 1);
  if (!(gNamesFilter[bit / 64] >> (bit % 64) & 1)) return rows;
  const NameRowSlot *slot = TableSlot<NamesSlotName>(&gNames, key);
  if (slot->first) rows.item = &gItems->rows[slot->first - 1];
  if (slot->second) rows.value = ValueRow(slot->second - 1u);
  return rows;
}

CompNameRows CompNameFind(LPCSTR name) {
  if (!name) return CompNameRows{};
  NameKey key = KeyOfName(name);
  return CompNameFindKey(&key);
}

const ItemSymbol *CompItemSymbolByName(LPCSTR name) { return CompNameFind(name).item; }

const ValueSymbol *CompValueSymbolByName(LPCSTR name) { return CompNameFind(name).value; }

const PageRecord *CompPageByName(LPCSTR name) {
  if (!name) return nullptr;
  NameKey key = KeyOfName(name);
  return CompPageByKey(&key);
}

const PageRecord *CompPageByKey(const NameKey *key) {
  if (!key->name) return nullptr;
  if (!NamesReady()) return PageFindByName(nullptr, key->name);
  const NameRowSlot *slot = TableSlot<PagesSlotName>(&gPages, key);
  return slot->first ? &gPageRows->rows[slot->first - 1] : nullptr;
}

const MessageSymbol *CompMessageByName(LPCSTR name) {
  if (!name) return nullptr;
  if (!NamesReady()) return MessageSymbolFindByName(nullptr, name);
  NameKey key = KeyOfName(name);
  const NameRowSlot *slot = TableSlot<MessagesSlotName>(&gMessages, &key);
  return slot->first ? &gMessageRows->rows[slot->first - 1] : nullptr;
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
  TableFree(&gNames);
  memset(gNamesFilter, 0, sizeof gNamesFilter);
  TableFree(&gPages);
  TableFree(&gMessages);
  KeyIndexFree(&gControls);
  gNamesBuilt = FALSE;
  gNamesReady.store(FALSE, std::memory_order_relaxed);
  gNamesOnce = INIT_ONCE_STATIC_INIT;
}
