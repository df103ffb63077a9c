// The chapter dialog's Add, Delete and Delete all commands.
#include "ui64/pages/chapter_edit.h"

// ---- to be built ----
INT ChapterEditOnCommand(DriverContext *, WORD code) { return (code >= 300 && code <= 302) ? 1 : 0; }
BOOL ChapterCheckRangeChars(LPCWSTR) { return TRUE; }
LONG ChapterParsePageText(DriverContext *, PageRecord *, LONG *, WCHAR *, WCHAR (*)[16]) { return 0; }
LONG ChapterParseRangesExpanded(DriverContext *, PageRecord *, LONG *, WCHAR *) { return 0; }
LONG ChapterParseRangesKept(DriverContext *, PageRecord *, LONG *, WCHAR *, WCHAR (*)[16]) { return 0; }
LONG ChapterParseSinglePages(DriverContext *, PageRecord *, LONG *, LONG, WCHAR *, WCHAR (*)[16]) { return 0; }
void ChapterSortPages(LONG *, LONG, WCHAR (*)[16]) {}
BOOL ChapterMergePages(DriverContext *, PageRecord *, const LONG *, LONG, WCHAR (*)[16]) { return FALSE; }
void ChapterDeleteSelected(DriverContext *) {}
void ChapterDeleteAll(DriverContext *) {}
