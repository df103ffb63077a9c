// The devmode history and the item-table snapshot.
#include "core/items/devmode_history.h"

#include <string.h>

#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "core/items/notify_records.h"

namespace {

constexpr WORD kItemSubstCount = 10004, kItemSubstTable = 10005;  // zdmFontTableNum, zdmFontTable

// Allocates the history buffers a context does not have yet.
BOOL HistoryEnsureBuffers(WorkArea *work) {
  for (BYTE *&buffer : work->history) {
    if (!buffer) buffer = DevmodeBufferAlloc();
    if (!buffer) return FALSE;
  }
  return TRUE;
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
  if (!HistoryEnsureBuffers(work)) return HISTORY_FAILED;
  // The buffers rotate: the oldest level's buffer takes the new copy.
  BYTE *oldest = work->history[2];
  work->history[2] = work->history[1];
  work->history[1] = work->history[0];
  work->history[0] = oldest;
  memcpy(work->history[0], context->devmode, DEVMODE_BUFFER_SIZE);
  work->savedChangeFlags[2] = work->savedChangeFlags[1];
  work->savedChangeFlags[1] = work->savedChangeFlags[0];
  work->savedChangeFlags[0] = work->changeFlags;
  DWORD result = HISTORY_DONE;
  if (work->historyDepth >= DEVMODE_HISTORY_DEPTH) {
    result = HISTORY_OLDEST_DROPPED;
    // The levels below move down by one; so does the one the saved substitution table belongs to.
    if (work->savedSubst.held && work->savedSubst.depth > 0) work->savedSubst.depth--;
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
  BYTE *newest = work->history[0];
  work->history[0] = work->history[1];
  work->history[1] = work->history[2];
  work->history[2] = newest;
  work->savedChangeFlags[0] = work->savedChangeFlags[1];
  work->savedChangeFlags[1] = work->savedChangeFlags[2];
  work->savedChangeFlags[2] = 0;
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
  if (context && count > 0 && count == ItemRowCount(context->itemTable))
    memcpy(context->itemTable->rows, snapshot->rows, sizeof(ItemRow) * count);
  MemFree(snapshot->rows);
  MemFree(snapshot);
}
