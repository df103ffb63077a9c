// Lookups of items, symbols, messages, pages and controls, and item storage addresses.
#include "core/catalogue/item_lookup.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/system/memory.h"

namespace {

// Exact, case-sensitive comparisons.
BOOL NameEquals(LPCSTR a, LPCSTR b) {
  while (*a && *a == *b) a++, b++;
  // The loop stops at the first difference or at the end of `a`, so this last test succeeds only
  // when both strings end together. "AB" against "ABC" ends up comparing the terminator with 'C'
  // and fails.
  return *a == *b;
}

BOOL WideEquals(LPCWSTR a, LPCWSTR b) {
  while (*a && *a == *b) a++, b++;
  return *a == *b;
}

// Row counts are read as signed 16-bit numbers; a negative count is an empty table.
template <typename Table>
LONG TableCount(const Table *table) {
  // A null table and a table without rows both count as empty, which lets callers loop or
  // range-check on the result without testing the table themselves.
  if (!table || !table->rows) return 0;
  SHORT count = (SHORT)table->count;
  return count > 0 ? count : 0;
}

// A given context answers with its own table even when that is null, and the lookup then finds
// nothing. The template's table serves only calls made without a context.
const MessageSymbolTable *MessageTableOf(const DriverContext *context) {
  return context ? context->messageSymbols : CtxGetTemplate()->messageSymbols;
}

// Unlike the message table, a context without item symbols of its own also falls back to the
// template's.
const ItemSymbolTable *ItemSymbolTableOf(const DriverContext *context) {
  return context && context->itemSymbols ? context->itemSymbols : CtxGetTemplate()->itemSymbols;
}

// `key` is untyped: it must point to exactly the type that `match` casts it to, since nothing here
// can check it. `page` must not be null.
ControlRecord *PageFindControl(const PageRecord *page, BOOL (*match)(const ControlRecord *, const void *),
                               const void *key) {
  LONG count = page->controls && page->controlCount > 0 ? page->controlCount : 0;
  for (LONG i = 0; i < count; i++)
    if (match(&page->controls[i], key)) return &page->controls[i];
  return nullptr;
}

// Searches one page, or every page of the context in table order.
ControlRecord *CtlFind(const DriverContext *context, const PageRecord *page,
                       BOOL (*match)(const ControlRecord *, const void *), const void *key) {
  // A given page settles the search alone: the context is not looked at and may be null, and a
  // miss does not widen to the other pages.
  if (page) return PageFindControl(page, match, key);
  if (!context) return nullptr;
  LONG count = TableCount(context->pageTable);
  // When several pages hold a matching control, the one on the earliest page wins.
  for (LONG i = 0; i < count; i++) {
    ControlRecord *control = PageFindControl(&context->pageTable->rows[i], match, key);
    if (control) return control;
  }
  return nullptr;
}

BOOL CtlMatchesId(const ControlRecord *control, const void *key) {
  return control->controlId == *(const WORD *)key;
}

BOOL CtlMatchesWindow(const ControlRecord *control, const void *key) {
  return control->window == *(const HWND *)key;
}

BOOL CtlMatchesSymbol(const ControlRecord *control, const void *key) {
  return control->symbol == *(const SHORT *)key;
}

// Putting the value together from single bytes works at odd addresses too: bytes 0x34, 0x12 give
// 0x1234.
WORD ReadLittleEndian16(const BYTE *p) { return (WORD)(p[0] | (p[1] << 8)); }

}  // namespace

// Rows must be in ascending id order, because the fallback is a binary search. Id 0 means no item
// and is never found, even if a row carries it.
ItemRow *ItemTableFindById(const ItemRowTable *table, WORD highIdBase, WORD id) {
  LONG count = TableCount(table);
  if (id == 0 || count == 0) return nullptr;
  ItemRow *rows = table->rows;
  // Both id ranges are dense, so the position usually holds the row; a position past a gap
  // holds another id, which the search below rejects.
  WORD position = id > 10000 ? (WORD)(highIdBase + (id - 10000)) : id;
  // Positions count from 1. With a highIdBase of 300, id 10005 gives position 305 and so
  // rows[304]. The range test comes before the read because the guess can be 0 or lie past the
  // table, and the id test makes a wrong guess harmless.
  if (position >= 1 && position <= count && rows[position - 1].id == id) return &rows[position - 1];
  // Narrows down to the first row whose id is not below the wanted one. For ids 1, 2, 5 and wanted
  // id 5, low ends at 2.
  LONG low = 0, high = count;
  while (low < high) {
    LONG mid = (low + high) / 2;
    if (rows[mid].id < id)
      low = mid + 1;
    else
      high = mid;
  }
  // low equals count when every id is smaller, so it must be tested before the row is read.
  return low < count && rows[low].id == id ? &rows[low] : nullptr;
}

ItemRow *ItemFindById(const DriverContext *context, WORD id) {
  if (!context) return nullptr;
  return ItemTableFindById(context->itemTable, gItemHighIdBase, id);
}

// Hands out the runs of consecutive rows that belong to one area, from an index cached in the work
// area. `runs` points into that cache, so it holds only until the index is next rebuilt. On FALSE
// neither output is written.
BOOL ItemAreaGetRuns(const DriverContext *context, DWORD area, const ItemAreaRun **runs, DWORD *count) {
  if (!context || !context->workArea || !context->itemTable || area > ITEM_AREA_SCRATCH) return FALSE;
  const ItemRowTable *table = context->itemTable;
  const LONG rows = TableCount(table);
  ItemAreaIndex *index = &context->workArea->itemAreas;
  // The cache is tied to the rows pointer and the count. Changing a row's type in place alters
  // neither, so such a change needs ItemAreaIndexDrop before the next call.
  if (index->built == 0 || index->rows != table->rows || index->count != table->count) {
    *index = ItemAreaIndex{};
    index->rows = table->rows;
    index->count = table->count;
    // Set before the scan because the loop below runs only while it is 1. The states are 0 for not
    // built, 1 for complete and 2 for more runs than fit.
    index->built = 1;
    DWORD used = 0;
    // One pass over the table per area keeps the runs of an area next to each other, so a start
    // and a count describe them.
    for (DWORD a = ITEM_AREA_NONE; a <= ITEM_AREA_SCRATCH && index->built == 1; a++) {
      index->firstRun[a] = (WORD)used;
      for (LONG i = 0; i < rows; i++) {
        if (ItemTypeGetArea(table->rows[i].type) != a) continue;
        // Rows with areas 1, 1, 2, 1 give area 1 the runs 0-1 and 3-3. The runCount test keeps a
        // row from extending the previous area's last run, and keeps runs[used - 1] from being
        // read while no run exists.
        if (index->runCount[a] && index->runs[used - 1].last == i - 1) {
          index->runs[used - 1].last = (WORD)i;
          continue;
        }
        if (used == ITEM_AREA_INDEX_RUNS) {
          // Ends both loops. The state stays 2, so later calls return FALSE without scanning again
          // until the table changes or the index is dropped.
          index->built = 2;
          break;
        }
        index->runs[used++] = ItemAreaRun{(WORD)i, (WORD)i};
        index->runCount[a]++;
      }
    }
  }
  if (index->built != 1) return FALSE;
  *runs = &index->runs[index->firstRun[area]];
  *count = index->runCount[area];
  return TRUE;
}

// Only the flag is cleared; the next ItemAreaGetRuns clears and refills the rest.
void ItemAreaIndexDrop(const DriverContext *context) {
  if (context && context->workArea) context->workArea->itemAreas.built = 0;
  CtxRowListsDrop(const_cast<DriverContext *>(context));  // the lists by area go with it
}

// A row's own uiSymbol takes precedence; the symbol table, which maps a symbol to an item id, is
// asked only when no row carries the symbol.
ItemRow *ItemFindBySymbol(const DriverContext *context, WORD symbol) {
  if (!context || symbol == 0) return nullptr;
  LONG count = TableCount(context->itemTable);
  for (LONG i = 0; i < count; i++)
    if (context->itemTable->rows[i].uiSymbol == symbol) return &context->itemTable->rows[i];
  const ItemSymbol *row = ItemSymbolTableFindById(ItemSymbolTableOf(context), symbol);
  // Only the first symbol row counts: if its itemId is 0 the result is null, even if a later row
  // repeats the symbol with a real id.
  if (!row || row->itemId == 0) return nullptr;
  return ItemFindById(context, row->itemId);
}

namespace {

// Packs each row's symbol above its position, skipping symbol 0: sorted, the first entry of a
// symbol is its first row in table order. Null for no rows (or no memory, `ok` then FALSE).
template <typename Row>
DWORD *PackSymbols(const Row *rows, LONG count, WORD Row::*symbol, LONG *packed, BOOL *ok) {
  *packed = 0;
  if (count == 0) return nullptr;
  // Sized for all rows although those with symbol 0 are left out; `packed` tells how many entries
  // are filled. The caller owns the block.
  DWORD *keys = (DWORD *)MemAllocZeroed(sizeof(DWORD) * (SIZE_T)count);
  if (!keys) {
    *ok = FALSE;
    return nullptr;
  }
  LONG n = 0;
  // Symbol 0x0102 at row 3 becomes 0x01020003. TableCount never exceeds 32767, so the position
  // fits the low 16 bits without touching the symbol.
  for (LONG i = 0; i < count; i++)
    if (rows[i].*symbol) keys[n++] = (DWORD)(rows[i].*symbol) << 16 | (DWORD)i;
  // Positions make every key distinct, so rows sharing a symbol end up in table order although
  // std::sort is not stable.
  std::sort(keys, keys + n);
  *packed = n;
  return keys;
}

// The position of the first row of `symbol`, or -1.
LONG FirstOfSymbol(const DWORD *keys, LONG count, WORD symbol) {
  if (!keys) return -1;
  // The symbol with position 0 is the smallest key it can have, so the search lands on its lowest
  // position, or on a larger symbol or the end if it is absent.
  const DWORD *at = std::lower_bound(keys, keys + count, (DWORD)symbol << 16);
  return at < keys + count && (*at >> 16) == symbol ? (LONG)(*at & 0xffff) : -1;
}

}  // namespace

// Overwrites `index` without freeing it, so one already filled must go through ItemSymbolIndexFree
// first. The index stores positions, not pointers: the context's two tables must stay as they are
// while it is in use. A null context gives an empty index and TRUE.
BOOL ItemSymbolIndexBuild(const DriverContext *context, ItemSymbolIndex *index) {
  *index = ItemSymbolIndex{};
  if (!context) return TRUE;
  BOOL ok = TRUE;
  const ItemRowTable *items = context->itemTable;
  index->rows = PackSymbols(items ? items->rows : nullptr, TableCount(items), &ItemRow::uiSymbol, &index->rowCount, &ok);
  const ItemSymbolTable *symbols = ItemSymbolTableOf(context);
  index->symbols =
      PackSymbols(symbols ? symbols->rows : nullptr, TableCount(symbols), &ItemSymbol::symbol, &index->symbolCount, &ok);
  // If either allocation fails, both arrays are dropped. A half-filled index would make
  // ItemSymbolIndexFind miss symbols, whereas an empty one sends it to the table scan.
  if (!ok) ItemSymbolIndexFree(index);
  return ok;
}

// Gives the answer of ItemFindBySymbol by binary search, in the same order: item rows first, then
// the symbol table. Pass the context the index was built from.
ItemRow *ItemSymbolIndexFind(const DriverContext *context, const ItemSymbolIndex *index, WORD symbol) {
  if (!context || symbol == 0) return nullptr;
  if (!index || (!index->rows && !index->symbols)) return ItemFindBySymbol(context, symbol);
  const LONG row = FirstOfSymbol(index->rows, index->rowCount, symbol);
  if (row >= 0) return &context->itemTable->rows[row];
  const LONG named = FirstOfSymbol(index->symbols, index->symbolCount, symbol);
  if (named < 0) return nullptr;
  // The position is valid only in the table that was packed, hence the same ItemSymbolTableOf
  // choice as in the build.
  const WORD itemId = ItemSymbolTableOf(context)->rows[named].itemId;
  return itemId ? ItemFindById(context, itemId) : nullptr;
}

// Resetting the struct leaves an empty index, which ItemSymbolIndexFind still accepts.
void ItemSymbolIndexFree(ItemSymbolIndex *index) {
  if (!index) return;
  MemFree(index->rows);
  MemFree(index->symbols);
  *index = ItemSymbolIndex{};
}

// Rows without side data or without a name are skipped, and the first of several equal names wins.
ItemRow *ItemFindByName(const DriverContext *context, LPCWSTR name) {
  if (!context || !name) return nullptr;
  LONG count = TableCount(context->itemTable);
  for (LONG i = 0; i < count; i++) {
    ItemRow *row = &context->itemTable->rows[i];
    if (row->side && row->side->name && WideEquals(row->side->name, name)) return row;
  }
  return nullptr;
}

// Null means either that no such item exists or that it has no name. The string is the row's own,
// not a copy.
LPCWSTR ItemGetName(const DriverContext *context, WORD id) {
  ItemRow *row = ItemFindById(context, id);
  return row && row->side ? row->side->name : nullptr;
}

// Symbol 0 gets no special treatment here; callers such as ItemFindBySymbol reject it beforehand.
const ItemSymbol *ItemSymbolTableFindById(const ItemSymbolTable *table, WORD symbol) {
  LONG count = TableCount(table);
  for (LONG i = 0; i < count; i++)
    if (table->rows[i].symbol == symbol) return &table->rows[i];
  return nullptr;
}

const ItemSymbol *ItemSymbolTableFindByName(const ItemSymbolTable *table, LPCSTR name) {
  if (!name) return nullptr;
  LONG count = TableCount(table);
  for (LONG i = 0; i < count; i++)
    if (table->rows[i].name && NameEquals(table->rows[i].name, name)) return &table->rows[i];
  return nullptr;
}

// Looks only in the template's table, even where a context has item symbols of its own.
const ItemSymbol *ItemSymbolFindById(WORD symbol) {
  return ItemSymbolTableFindById(CtxGetTemplate()->itemSymbols, symbol);
}

const ItemSymbol *ItemSymbolFindByName(LPCSTR name) {
  return ItemSymbolTableFindByName(CtxGetTemplate()->itemSymbols, name);
}

// The first table is searched to its end before the second, so a pair present in both is answered
// from the first. Either table may be null.
const ValueSymbol *ValueSymbolTablesFindByIndex(const ValueSymbolTable *first,
                                                const ValueSymbolTable *second, WORD itemId,
                                                WORD valueId) {
  const ValueSymbolTable *tables[] = {first, second};
  for (const ValueSymbolTable *table : tables) {
    LONG count = TableCount(table);
    for (LONG i = 0; i < count; i++)
      if (table->rows[i].itemId == itemId && table->rows[i].valueId == valueId) return &table->rows[i];
  }
  return nullptr;
}

const ValueSymbol *ValueSymbolTablesFindByName(const ValueSymbolTable *first,
                                               const ValueSymbolTable *second, LPCSTR name) {
  if (!name) return nullptr;
  const ValueSymbolTable *tables[] = {first, second};
  for (const ValueSymbolTable *table : tables) {
    LONG count = TableCount(table);
    for (LONG i = 0; i < count; i++)
      if (table->rows[i].name && NameEquals(table->rows[i].name, name)) return &table->rows[i];
  }
  return nullptr;
}

namespace {

// Where each item's rows lie in one of the driver's own value-symbol tables: every row of the
// item is within [first, last], so searching only there finds the row a search of the whole
// table finds first. Built on first use; the tables never change.
struct ItemSpan {
  WORD itemId;
  LONG first;
  LONG last;
};

constexpr LONG kMaxItemSpans = 512;

struct ItemSpanIndex {
  LONG count;
  BOOL usable;  // FALSE when the table holds more items than the index has room for
  ItemSpan spans[kMaxItemSpans];  // ascending item ids
};

// Guards the building of gValueSpans: concurrent first callers wait for one build, and afterwards
// the spans are only read.
INIT_ONCE gValueSpansOnce = INIT_ONCE_STATIC_INIT;
ItemSpanIndex gValueSpans[2];

// The position of itemId in the index, or where it would be inserted.
LONG SpanPosition(const ItemSpanIndex &index, WORD itemId) {
  LONG low = 0, high = index.count;
  while (low < high) {
    LONG mid = (low + high) / 2;
    if (index.spans[mid].itemId < itemId) low = mid + 1;
    else high = mid;
  }
  return low;
}

// Inserts each new item at its sorted place, which SpanPosition relies on while the index is still
// growing.
void BuildSpans(const ValueSymbolTable *table, ItemSpanIndex &index) {
  index.count = 0;
  index.usable = TRUE;
  const LONG rows = TableCount(table);
  for (LONG i = 0; i < rows; i++) {
    const WORD id = table->rows[i].itemId;
    LONG at = SpanPosition(index, id);
    if (at < index.count && index.spans[at].itemId == id) {
      // Rows are visited in order, so `first` stays as set at insertion and only `last` moves.
      index.spans[at].last = i;
      continue;
    }
    // Checked only for a new item, so a table with exactly 512 items still fits. Beyond that the
    // partial spans are abandoned and FindInSpan goes through the whole table.
    if (index.count == kMaxItemSpans) {
      index.usable = FALSE;
      return;
    }
    // Moves from the top down so that no entry is overwritten before it has been copied.
    for (LONG j = index.count; j > at; j--) index.spans[j] = index.spans[j - 1];
    index.spans[at] = {id, i, i};
    index.count++;
  }
}

BOOL CALLBACK BuildValueSpans(PINIT_ONCE, PVOID, PVOID *) {
  const ContextTemplate *t = CtxGetTemplate();
  BuildSpans(t->valueSymbolsA, gValueSpans[0]);
  BuildSpans(t->valueSymbolsB, gValueSpans[1]);
  return TRUE;
}

// The first row of the item and value in one table, searching only the item's span.
const ValueSymbol *FindInSpan(const ValueSymbolTable *table, const ItemSpanIndex &index, WORD itemId,
                              WORD valueId) {
  // The range for an unusable index is the whole table. An empty table gives last = -1, so the
  // loop does not run.
  LONG first = 0, last = TableCount(table) - 1;
  if (index.usable) {
    LONG at = SpanPosition(index, itemId);
    // A usable index lists every item of the table, so an absent item has no rows there.
    if (at == index.count || index.spans[at].itemId != itemId) return nullptr;
    first = index.spans[at].first;
    last = index.spans[at].last;
  }
  for (LONG i = first; i <= last; i++)
    if (table->rows[i].itemId == itemId && table->rows[i].valueId == valueId) return &table->rows[i];
  return nullptr;
}

}  // namespace

const ValueSymbol *ValueSymbolFindByIndex(WORD itemId, WORD valueId) {
  const ContextTemplate *t = CtxGetTemplate();
  // If the one-time setup fails, the plain search gives the same result without the spans.
  if (!InitOnceExecuteOnce(&gValueSpansOnce, BuildValueSpans, nullptr, nullptr))
    return ValueSymbolTablesFindByIndex(t->valueSymbolsA, t->valueSymbolsB, itemId, valueId);
  const ValueSymbol *row = FindInSpan(t->valueSymbolsA, gValueSpans[0], itemId, valueId);
  return row ? row : FindInSpan(t->valueSymbolsB, gValueSpans[1], itemId, valueId);
}

const ValueSymbol *ValueSymbolFindByName(LPCSTR name) {
  const ContextTemplate *t = CtxGetTemplate();
  return ValueSymbolTablesFindByName(t->valueSymbolsA, t->valueSymbolsB, name);
}

LONG MessageSymbolGetCount(const DriverContext *context) {
  return TableCount(MessageTableOf(context));
}

const MessageSymbol *MessageSymbolGetRow(const DriverContext *context, LONG index) {
  const MessageSymbolTable *table = MessageTableOf(context);
  // An empty or null table has count 0 and rejects every index, so the table is not dereferenced
  // when null.
  if (index < 0 || index >= TableCount(table)) return nullptr;
  return &table->rows[index];
}

const MessageSymbol *MessageSymbolFindById(const DriverContext *context, WORD number) {
  const MessageSymbolTable *table = MessageTableOf(context);
  LONG count = TableCount(table);
  for (LONG i = 0; i < count; i++)
    if (table->rows[i].number == number) return &table->rows[i];
  return nullptr;
}

const MessageSymbol *MessageSymbolFindByName(const DriverContext *context, LPCSTR name) {
  if (!name) return nullptr;
  const MessageSymbolTable *table = MessageTableOf(context);
  LONG count = TableCount(table);
  for (LONG i = 0; i < count; i++)
    if (table->rows[i].name && NameEquals(table->rows[i].name, name)) return &table->rows[i];
  return nullptr;
}

PageRecord *PageFindById(const DriverContext *context, WORD pageId) {
  if (!context) return nullptr;
  LONG count = TableCount(context->pageTable);
  for (LONG i = 0; i < count; i++)
    if (context->pageTable->rows[i].pageId == pageId) return &context->pageTable->rows[i];
  return nullptr;
}

PageRecord *PageFindByWindow(const DriverContext *context, HWND window) {
  // Without the window test, a null handle would match a page whose window field is null.
  if (!context || !window) return nullptr;
  LONG count = TableCount(context->pageTable);
  for (LONG i = 0; i < count; i++)
    if (context->pageTable->rows[i].window == window) return &context->pageTable->rows[i];
  return nullptr;
}

// A context is searched alone: a name it lacks yields null, with no second try in the template,
// which serves only calls without a context.
const PageRecord *PageFindByName(const DriverContext *context, LPCSTR name) {
  if (!name) return nullptr;
  if (context) {
    LONG count = TableCount(context->pageTable);
    for (LONG i = 0; i < count; i++) {
      const PageRecord *page = &context->pageTable->rows[i];
      if (page->name && NameEquals(page->name, name)) return page;
    }
    return nullptr;
  }
  const PageTable *table = CtxGetTemplate()->pageTable;
  LONG count = TableCount(table);
  for (LONG i = 0; i < count; i++)
    if (table->rows[i].name && NameEquals(table->rows[i].name, name)) return &table->rows[i];
  return nullptr;
}

ControlRecord *PageGetControl(const PageRecord *page, LONG index) {
  if (!page || !page->controls || index < 0 || index >= page->controlCount) return nullptr;
  return &page->controls[index];
}

ControlRecord *CtlFindById(const DriverContext *context, const PageRecord *page, WORD controlId) {
  return CtlFind(context, page, CtlMatchesId, &controlId);
}

ControlRecord *CtlFindByWindow(const DriverContext *context, const PageRecord *page, HWND window) {
  // As with pages, a null handle would otherwise match a control whose window field is null.
  if (!window) return nullptr;
  return CtlFind(context, page, CtlMatchesWindow, &window);
}

ControlRecord *CtlFindBySymbol(const DriverContext *context, const PageRecord *page, SHORT symbol) {
  return CtlFind(context, page, CtlMatchesSymbol, &symbol);
}

// The name is resolved through the template's symbols even when a context is given; only the
// control search uses the context and page. A null or unknown name gives null.
ControlRecord *CtlFindBySymbolName(const DriverContext *context, const PageRecord *page,
                                   LPCSTR name) {
  const ItemSymbol *symbol = ItemSymbolFindByName(name);
  if (!symbol) return nullptr;
  return CtlFindBySymbol(context, page, (SHORT)symbol->symbol);
}

// Finds where a row's value lies in a buffer: the base of the row's area, read from the buffer
// itself, plus the row's offset. Null is a normal result, for instance for a type without an area,
// so callers must check it.
BYTE *ItemGetBufferAddress(BYTE *buffer, DWORD bufferSize, const ItemRow *row) {
  if (!buffer || !row) return nullptr;
  DWORD area = ItemTypeGetArea(row->type);
  // The 6 bytes cover three 16-bit bases, so the header read below stays inside the buffer.
  if (area == ITEM_AREA_NONE || bufferSize < DEVMODE_AREA_BASES_OFFSET + 6) return nullptr;
  // The bases are the buffer's own, read from its private header; it may sit at any alignment.
  DWORD base = ReadLittleEndian16(buffer + DEVMODE_AREA_BASES_OFFSET + 2 * (area - 1));
  // Summed in 64 bits so that a large offset cannot wrap round and pass the check. Base 0x200,
  // offset 0x10 and size 2 end at 0x212; a value ending exactly at bufferSize still fits.
  ULONGLONG end = (ULONGLONG)base + row->offset + ItemTypeGetSize(row->type);
  if (end > bufferSize) return nullptr;
  return buffer + base + row->offset;
}

// This and the two functions below locate the same row in different buffers. The size passed is a
// constant, so each buffer must really hold DEVMODE_BUFFER_SIZE bytes.
BYTE *ItemGetAddress(const DriverContext *context, const ItemRow *row) {
  if (!context) return nullptr;
  return ItemGetBufferAddress(context->devmode, DEVMODE_BUFFER_SIZE, row);
}

// Uses the bases stored in previousValues, not those of the current devmode, so the two addresses
// of a row may differ in offset.
BYTE *ItemGetSavedAddress(const DriverContext *context, const ItemRow *row) {
  if (!context || !context->workArea) return nullptr;
  return ItemGetBufferAddress(context->workArea->previousValues, DEVMODE_BUFFER_SIZE, row);
}

BYTE *ItemGetLockDefaultAddress(const DriverContext *context, const ItemRow *row) {
  if (!context || !context->workArea) return nullptr;
  return ItemGetBufferAddress(context->workArea->lockDefault, DEVMODE_BUFFER_SIZE, row);
}
