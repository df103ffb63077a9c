// The chapter list of a document (chapters and covers feature): its entries, their storage in
// the per-printer user settings file, the tray bookkeeping items derived from it, the answers
// about the printer's default chapter trays and the cover media-type copies.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One chapter. The used entries are contiguous and sorted by page; page 0 ends the list.
#pragma pack(push, 1)
typedef struct ChapterEntry {
  WORD page;   // first page of the chapter; 0 marks a free entry
  SHORT tray;  // stored value of wdmChapterTray; 0 for kinds 1 and 2
  BYTE kind;   // 0-3; 3 a page range
  BYTE print;  // stored value of wdmChapterPrint; 0 for kinds 1 and 2
  WCHAR range[16];  // kind 3: "%d" or "%d-%d"; empty otherwise
} ChapterEntry;
#pragma pack(pop)
static_assert(sizeof(ChapterEntry) == 38, "a packed chapter entry");

constexpr WORD CHAPTER_ITEM_MAX = 994;       // wdmChapterMax
constexpr WORD CHAPTER_ITEM_TRAY_MAX = 995;  // wdmChapterTrayMax
constexpr WORD CHAPTER_ITEM_NUM = 996;       // wdmChapterNum
constexpr WORD CHAPTER_ITEM_TRAY_NUM = 1000;  // wdmChapterTrayNum
constexpr WORD CHAPTER_ITEM_PAGE = 1001;     // wdmChapterPage
constexpr WORD CHAPTER_ITEM_KIND = 1002;     // wdmChapterKind
constexpr WORD CHAPTER_ITEM_TRAY = 1003;     // wdmChapterTray
constexpr WORD CHAPTER_ITEM_PRINT = 1004;    // wdmChapterPrint
// wdmChapterUseTray1-8 in the order the tray bookkeeping fills them.
constexpr WORD CHAPTER_USE_TRAY_ITEMS[8] = {997, 998, 999, 1005, 1006, 1007, 1008, 1009};
// The most chapters a list holds whatever wdmChapterMax says (the Add arrays have 512 slots,
// the last always 0), and the most distinct trays the bookkeeping items can name.
constexpr DWORD CHAPTER_LIST_LIMIT = 511;
constexpr WORD CHAPTER_LAST_PAGE = 30000;  // the last page a chapter may start on
constexpr DWORD CHAPTER_TRAY_LIMIT = 8;

// The fields of an entry in the order of ChapterFormatKey's field numbers.
enum ChapterField : DWORD {
  CHAPTER_FIELD_PAGE = 0,
  CHAPTER_FIELD_TRAY = 1,
  CHAPTER_FIELD_KIND = 2,
  CHAPTER_FIELD_PRINT = 3,
  CHAPTER_FIELD_RANGE = 4,
  CHAPTER_FIELD_COUNT = 5,
};

// Built-in functions that copy one cover media type into the other four (items 404, 405, 406,
// 407 and 409 in this order).
enum ChapterCommand : WORD {
  CHAPTER_COMMAND_COVER_MEDIA = 303,
  CHAPTER_COMMAND_BACK_COVER_MEDIA = 304,
  CHAPTER_COMMAND_MARK_MEDIA = 305,
  CHAPTER_COMMAND_CHAPTER_MEDIA = 306,
  CHAPTER_COMMAND_REVERSE_COVER_MEDIA = 307,
};

// Entry n when 0 <= n < wdmChapterNum and n lies within the list's allocated capacity; the list
// (wdmChapterMax + 1 entries, at most CHAPTER_LIST_LIMIT + 1) is allocated on first use. Null
// otherwise, without a work area, or when the allocation fails.
ChapterEntry *ChapterGetEntry(DriverContext *context, LONG n);
// The context's one chapter list, which the pages and the settings API share: allocated on first
// use as ChapterGetEntry says; `capacity` (optional) receives the entries it may use. Null
// without a work area or memory.
ChapterEntry *ChapterGetList(DriverContext *context, DWORD *capacity);
// wdmChapterNum.
DWORD ChapterGetNum(DriverContext *context);
// Reads the list from the file (null: the per-printer user settings file); flag 8 reads the
// language section. Nothing happens while wdmChapterNum is 0. The list keeps its rules: the
// first entry whose page is not 1-30000 above the previous one, whose kind is not 0-3, print
// not 0-2 or tray not a 16-bit number ends it, and wdmChapterNum counts the entries kept;
// the entries of the list past the last one are cleared. Returns wdmChapterNum.
DWORD ChapterLoadAll(DriverContext *context, LPCWSTR file, DWORD flags);
// Writes the used entries to the printer's section of the file (null: the user settings file);
// an entry with page 0 is written too and ends the list there (wdmChapterNum follows).
void ChapterSaveAll(DriverContext *context, LPCWSTR file);
// A decimal number of the file's section, saturated to the 32-bit signed range (a long digit
// run reads as a large number, never a wrapped one); no digits read 0.
LONGLONG ChapterReadNumber(LPCWSTR section, LPCWSTR key, LPCWSTR file);
// The key of field 0-4 (page, tray, kind, print, range text) of the 0-based entry n: the
// field's name and n + 1 in decimal, cut to `chars` with the terminator; empty for another field.
void ChapterFormatKey(WCHAR *key, DWORD chars, DWORD field, DWORD n);
// The physical tray number of a stored wdmChapterTray value; 0 when unlisted.
LONG ChapterTrayNumberFromValue(DriverContext *context, LONG tray);
// Rebuilds wdmChapterUseTray1-8 and wdmChapterTrayNum from the kind-0 entries.
void ChapterRecountTrays(DriverContext *context);
// Runs each entry's tray and print value through the items' rules (after settings loads).
void ChapterValidateTrays(DriverContext *context);
// Loads the chapter settings once per context; the load's result (1 when they were loaded
// before, 0 without a work area).
LONG ChapterLoadDeviceSettingsOnce(DriverContext *context);
// Asks for the deferred load while chapters are switched on.
void ChapterLoadIfSelected(DriverContext *context);
// The cover media-type items follow the source item (404, 405, 406, 407 or 409; another
// source changes nothing).
void CoverSyncMediaTypes(DriverContext *context, WORD source);
// The printer's default chapter trays (printer-state import).
BOOL ChapterTrayHasDefFlag(DWORD word, DWORD group);
void ChapterSetDefTrayFromFlags(DriverContext *context, DWORD word, LONG tray, BYTE *flags);
void ChapterResetDefTrays(DriverContext *context);
// Items 996-1009.
BOOL ChapterIsChapterItem(WORD id);

// The set's handlers. The full notify handler serves the interface library; the reduced
// command (303-307) and notify handlers serve the settings and graphics libraries. The full
// handler adds the history copy (its work block holds the copy's pointer), the Delete button's
// state on the chapter dialog and the dialog's Ok and Cancel.
INT ChapterOnNotify(DriverContext *context, DWORD code, void *record, void *work);
INT ChapterApiOnCommand(DriverContext *context, WORD code, void *work);
INT ChapterApiOnNotify(DriverContext *context, DWORD code, void *record, void *work);
