// The window-free rules of the chapter list shared by the chapter dialog and the settings API:
// merging sorted new pages into the list, removing one entry, and the last page of a range text.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "storage/chapter_list.h"

// Why a merge was refused; CHAPTER_MERGE_DONE when it was not.
enum ChapterMergeResult : DWORD {
  CHAPTER_MERGE_DONE = 0,
  CHAPTER_MERGE_FULL,       // the result would hold more chapters than the list may
  CHAPTER_MERGE_OVERLAP,    // a new page or range meets a range chapter, or a new range a page
  CHAPTER_MERGE_COVER,      // a range chapter on page 1 while the front cover is printed
  CHAPTER_MERGE_TRAYS,      // kind-0 chapters would use more distinct trays than allowed
  CHAPTER_MERGE_PRINT,      // a back-side chapter shares its tray with a front-side one
  CHAPTER_MERGE_NO_MEMORY,  // no room for the copy of the list
};

// The number after the last '-' of a range text, or of the whole text without one; 0 for none.
// Digits saturate, so a long run never wraps.
DWORD ChapterRangeLast(const WCHAR *text);

// Merges the `count` ascending values into `list` (`max` + 1 entries at least, sorted by page)
// with the kind, tray and print of the chapter items; `texts` holds each value's range text for
// range chapters and may be null otherwise. A new value equal to a stored page replaces that
// entry; a value equal to the one just written is dropped. The result may hold at most `max`
// entries, its kind-0 chapters at most wdmChapterTrayMax (and never more than eight) distinct
// trays, and no tray may carry both a front-side and a back-side chapter. On success
// wdmChapterNum and the tray items describe the new list; on refusal the list and the items are
// left as they were.
ChapterMergeResult ChapterMergeEntries(DriverContext *context, ChapterEntry *list, DWORD max, const LONG *values,
                                       DWORD count, const WCHAR (*texts)[16]);

// Removes entry `index` of a list of `max` + 1 entries: the later entries move up one place and
// the freed one is cleared; an index at or past `max` removes nothing. Returns the position of
// the first free entry (the new count).
DWORD ChapterEntriesRemove(ChapterEntry *list, DWORD max, DWORD index);
