// The change marks and the dirty flag (the items-changed word) of a context, kept around work
// that loads settings only to read them (a restoring history pop clears them): whatever was
// pending for the page refresh stays pending.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"

struct ChangeMarks {
  BYTE *marks = nullptr;
  LONG count = 0;
  DWORD dirty = 0;

  void Keep(DriverContext *context) {
    ItemRowTable *table = context->itemTable;
    count = table && table->rows ? (LONG)(SHORT)table->count : 0;
    if (count < 0) count = 0;
    marks = count ? (BYTE *)MemAllocZeroed((SIZE_T)count) : nullptr;
    for (LONG i = 0; marks && i < count; i++) marks[i] = (BYTE)(table->rows[i].state & ITEM_STATE_CHANGE_MASK);
    dirty = context->workArea->dirty;
  }
  void Restore(DriverContext *context) {
    ItemRowTable *table = context->itemTable;
    for (LONG i = 0; marks && table && i < count; i++)
      table->rows[i].state = (table->rows[i].state & ~ITEM_STATE_CHANGE_MASK) | marks[i];
    context->workArea->dirty = dirty;
    MemFree(marks);
    marks = nullptr;
  }
};
