// The devmode history of a context (up to sixteen levels, one per open sheet, dialog or test
// load), with a saved change-flag word per level, and the snapshot of a context's item table.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr DWORD DEVMODE_HISTORY_DEPTH = WORK_HISTORY_LEVELS;

// Results of the history routines.
enum DevmodeHistoryResult : DWORD {
  HISTORY_FAILED = 0,          // no context, no devmode or no memory; nothing changed
  HISTORY_DONE = 1,
  HISTORY_OLDEST_DROPPED = 2,  // a push onto a full history: the oldest level was dropped
  HISTORY_EMPTY = 3,           // a pop without a level: nothing changed
};

// Keeps the live devmode and the change-flag word as the newest level and raises notification
// 26. A level's buffer is allocated when the level is first used; on a full history the oldest
// level is dropped (bulk changes rely on their push and pop pairing up).
DWORD DevmodeHistoryPush(DriverContext *context);
// Takes the newest level off. With `restore` the live devmode and the change-flag word become
// the level's, the dirty flag and every change mark are cleared and notification 27 is raised;
// without it the live devmode stays as it is.
DWORD DevmodeHistoryPop(DriverContext *context, BOOL restore);
// The number of filled levels.
DWORD DevmodeHistoryGetDepth(const DriverContext *context);
// Frees the history buffers; the context has no levels afterwards.
void DevmodeHistoryFree(DriverContext *context);

// A copy of the context's item rows (the side blocks are shared), or null without memory. A
// snapshot whose rows could not be copied has a null row pointer.
ItemRowTable *ItemSaveTable(const DriverContext *context);
// Copies the rows of `snapshot` back over the context's rows when it has rows of the same
// count, and frees the snapshot in any case.
void ItemRestoreTable(DriverContext *context, ItemRowTable *snapshot);
