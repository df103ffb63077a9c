// The devmode history and the item-table snapshot.
#include "core/items/devmode_history.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/items/notify_records.h"

namespace {

constexpr WORD kItemSubstCount = 10004, kItemSubstTable = 10005;  // zdmFontTableNum, zdmFontTable

// The slot of the buffer the next push fills: the one past the filled levels, or on a full
// history the oldest level's.
DWORD HistoryNextSlot(const WorkArea *work) {
  return work->historyDepth < DEVMODE_HISTORY_DEPTH ? work->historyDepth : DEVMODE_HISTORY_DEPTH - 1;
}

LONG ItemRowCount(const ItemRowTable *table) {
  if (!table || !table->rows) return 0;
  SHORT count = (SHORT)table->count;
  return count > 0 ? count : 0;
}

}  // namespace

DWORD DevmodeHistoryPush(DriverContext *context) {
  if (!context || !context->devmode || !context->workArea) return HISTORY_FAILED;
  WorkArea *work = context->workArea;
  // A level's buffer is allocated when the level is first used and kept until the history is
  // freed; the allocated buffers stay the first slots of the array.
  const DWORD last = HistoryNextSlot(work);
  if (!work->history[last]) work->history[last] = DevmodeBufferAlloc();
  BYTE *taken = work->history[last];
  if (!taken) return HISTORY_FAILED;
  // The levels move back by one and the taken buffer becomes the newest level.
  for (DWORD i = last; i > 0; i--) {
    work->history[i] = work->history[i - 1];
    work->savedChangeFlags[i] = work->savedChangeFlags[i - 1];
  }
  work->history[0] = taken;
  memcpy(work->history[0], context->devmode, DEVMODE_BUFFER_SIZE);
  work->savedChangeFlags[0] = work->changeFlags;
  DWORD result = HISTORY_DONE;
  if (work->historyDepth >= DEVMODE_HISTORY_DEPTH) {
    result = HISTORY_OLDEST_DROPPED;
    // The levels below move down by one; so does the one the saved substitution table belongs to.
    // When the dropped level was the last one pushed before the change, no level can give the
    // table back: it is freed as a kept change frees it, and the next change saves its own.
    SavedSubstTable &saved = work->savedSubst;
    if (saved.held && saved.depth > 0 && --saved.depth == 0) {
      MemFree(saved.table);
      saved = {};
    }
  } else {
    work->historyDepth++;
  }
  FeatureDispatchNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr);
  return result;
}

DWORD DevmodeHistoryPop(DriverContext *context, BOOL restore) {
  if (!context || !context->workArea) return HISTORY_FAILED;
  WorkArea *work = context->workArea;
  if (work->historyDepth == 0) return HISTORY_EMPTY;
  // The saved substitution table belongs to the levels pushed before its change. Only a context
  // whose table was changed holds one, so contexts without font lists never reach them here.
  SavedSubstTable *saved = &work->savedSubst;
  const bool enclosesChange = saved->held && work->historyDepth <= saved->depth;
  if (restore && context->devmode) {
    // The table's reference is not part of a level, so its count stays with the table that is
    // live after the pop: the saved one for a level pushed before the change, else the current.
    ULONGLONG tableCount = ItemGetValueById(context, kItemSubstCount, nullptr);
    memcpy(context->devmode, work->history[0], DEVMODE_BUFFER_SIZE);
    if (enclosesChange) {
      if (void **live = CtxGetFontListSlot(context, kItemSubstTable, FALSE)) {
        MemFree(*live);
        *live = saved->table;
        tableCount = saved->table ? (ULONGLONG)saved->count : 0;
        *saved = {};
      }
    }
    if (ItemGetValueById(context, kItemSubstCount, nullptr) != tableCount)
      ItemSetValueById(context, kItemSubstCount, tableCount);
    work->changeFlags = work->savedChangeFlags[0];
    work->dirty = 0;
    ItemRowTable *table = context->itemTable;
    LONG count = ItemRowCount(table);
    for (LONG i = 0; i < count; i++) table->rows[i].state &= ~ITEM_STATE_CHANGE_MASK;
    FeatureDispatchNotify(context, FEATURE_NOTIFY_HISTORY_RESTORE, nullptr);
  } else if (enclosesChange) {
    // The change is kept: an enclosing level may still give the table back, else it is freed.
    if (work->historyDepth > 1) {
      saved->depth = work->historyDepth - 1;
    } else {
      MemFree(saved->table);
      *saved = {};
    }
  }
  // The older levels move forward; the newest level's buffer goes past them for the next push.
  const DWORD last = work->historyDepth - 1;
  BYTE *newest = work->history[0];
  for (DWORD i = 0; i < last; i++) {
    work->history[i] = work->history[i + 1];
    work->savedChangeFlags[i] = work->savedChangeFlags[i + 1];
  }
  work->history[last] = newest;
  work->savedChangeFlags[last] = 0;
  work->historyDepth--;
  return HISTORY_DONE;
}

DWORD DevmodeHistoryGetDepth(const DriverContext *context) {
  return context && context->workArea ? context->workArea->historyDepth : 0;
}

void DevmodeHistoryFree(DriverContext *context) {
  if (!context || !context->workArea) return;
  WorkArea *work = context->workArea;
  for (BYTE *&buffer : work->history) {
    MemFree(buffer);
    buffer = nullptr;
  }
  work->historyDepth = 0;
}

ItemRowTable *ItemSaveTable(const DriverContext *context) {
  if (!context) return nullptr;
  ItemRowTable *snapshot = (ItemRowTable *)MemAllocZeroed(sizeof(ItemRowTable));
  if (!snapshot) return nullptr;
  LONG count = ItemRowCount(context->itemTable);
  snapshot->count = (ULONGLONG)count;
  if (count > 0) {
    snapshot->rows = (ItemRow *)MemAllocZeroed(sizeof(ItemRow) * (SIZE_T)count);
    if (snapshot->rows) memcpy(snapshot->rows, context->itemTable->rows, sizeof(ItemRow) * count);
  }
  return snapshot;
}

void ItemRestoreTable(DriverContext *context, ItemRowTable *snapshot) {
  if (!snapshot) return;
  LONG count = ItemRowCount(snapshot);
  if (context && count > 0 && count == ItemRowCount(context->itemTable)) {
    memcpy(context->itemTable->rows, snapshot->rows, sizeof(ItemRow) * count);
    ItemAreaIndexDrop(context);  // the rows' storage areas are the snapshot's again
  }
  MemFree(snapshot->rows);
  MemFree(snapshot);
}
