// The chapter dialog's Add, Delete and Delete all commands: reading the typed pages and page
// ranges, sorting them and merging them into the chapter list, and removing chapters.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Commands 300 (Add), 301 (Delete) and 302 (Delete all): 1; other codes 0.
INT ChapterEditOnCommand(DriverContext *context, WORD code);

// TRUE when every character is a digit, ',' or '-' (an empty text passes).
BOOL ChapterCheckRangeChars(LPCWSTR text);

// Reads the page text into values (512 slots, the last always 0) and, for range chapters, the
// parallel range texts. The text is consumed. The number of values, or -1 after the error
// message was shown on the page.
LONG ChapterParsePageText(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text,
                          WCHAR (*texts)[16]);
// The range steps: every range expanded into its pages, or every range kept as one value with
// its text. They remove the ranges from the text; the count or -1.
LONG ChapterParseRangesExpanded(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text);
LONG ChapterParseRangesKept(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text,
                            WCHAR (*texts)[16]);
// The single pages left after the range step, appended after the count values already read;
// the number appended or -1.
LONG ChapterParseSinglePages(DriverContext *context, PageRecord *page, LONG *values, LONG count,
                             WCHAR *text, WCHAR (*texts)[16]);

// Sorts the count values ascending (the texts, when given, move with them) and clears the slots
// from count to the end of the 512-slot arrays.
void ChapterSortPages(LONG *values, LONG count, WCHAR (*texts)[16]);
// Merges the sorted values into the chapter list with the dialog's kind, tray and print; TRUE on
// success. A refusal shows its message and leaves the list and the tray items as they were.
BOOL ChapterMergePages(DriverContext *context, PageRecord *page, const LONG *values, LONG count,
                       WCHAR (*texts)[16]);

// Remove the chapter selected in the list box, or every chapter.
void ChapterDeleteSelected(DriverContext *context);
void ChapterDeleteAll(DriverContext *context);
