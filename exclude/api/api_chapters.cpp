// The requests of the settings API's identifier handlers on the context's chapter list (the one
// the chapter page edits, with its limits) and on the registered colour profiles: insert pages
// with the chapter page's merge rules, delete one entry or all, read a stored chapter, compare
// two lists, count and name the profiles. No request reaches past the list's capacity.
#include <cstdio>
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/api_variants.h"
#include "storage/chapter_merge.h"
#include "storage/color_profiles.h"
#include "storage/user_lists_upgrade.h"

namespace {

constexpr WORD kItemChapterMax = 994;
constexpr WORD kItemChapterTrayMax = 995;
constexpr WORD kItemChapterNum = 996;
constexpr BYTE kKindRange = 3;
constexpr WORD kPageChapter = 1044;
constexpr WORD kControlChapterList = 2800;
constexpr size_t kRangeChars = 16;
constexpr DWORD kAreaChapters = 3;
constexpr DWORD kLoadChapterItems = 2;


ULONGLONG Get(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }
void Set(DriverContext *context, WORD id, ULONGLONG value) { ItemSetValueById(context, id, value); }

// The key of field 1-5 of the 1-based chapter n (n at least 1).
void FormatKey(WCHAR *key, size_t chars, DWORD field, DWORD n) {
  // Both numbers arrive counted from 1 and are passed on counted from 0, so field 5 of chapter 1
  // becomes the pair 4, 0. An n of 0 would wrap to the largest DWORD.
  ChapterFormatKey(key, (DWORD)chars, field - 1, n - 1);
}

// Writes one page number, or a range when last is neither 0 nor equal to first: 3 and 7 give
// "3-7", while 5 and 0, or 5 and 5, give "5". The target must hold kRangeChars characters.
void FormatRange(WCHAR *text, DWORD first, DWORD last) {
  char narrow[32];
  if (last && last != first)
    snprintf(narrow, sizeof narrow, "%lu-%lu", (unsigned long)first, (unsigned long)last);
  else
    snprintf(narrow, sizeof narrow, "%lu", (unsigned long)first);
  size_t i = 0;
  // Digits and the dash are plain ASCII, so widening each char is enough. The copy stops at 15
  // characters to leave room for the terminator.
  for (; narrow[i] && i + 1 < kRangeChars; i++) text[i] = (WCHAR)narrow[i];
  text[i] = 0;
}

ChapterEntry *List(DriverContext *context, DWORD *capacity) { return ChapterGetList(context, capacity); }

ControlRecord *FindControl(DriverContext *context, WORD page, WORD control) {
  PageRecord *record = PageFindById(context, page);
  return record ? CtlFindById(context, record, control) : nullptr;
}

}  // namespace

void ApiSetChapterLoaded(DriverContext *context, BOOL loaded) {
  if (context && context->workArea) context->workArea->chapterLoaded = loaded ? 1 : 0;
}

void ApiChapterReadLimits(DriverContext *context, DWORD capacity) {
  if (!context || !context->devmode) return;
  ChapterLoadLimits(context);
  // The loaded limit is brought into 1 to capacity: with a capacity of 100, a stored 250 becomes
  // 100 and a stored 0 becomes 1.
  ULONGLONG max = Get(context, kItemChapterMax);
  if (max < 1) Set(context, kItemChapterMax, 1);
  if (max > capacity) Set(context, kItemChapterMax, capacity);
}

ChapterEntry *ApiGetChapterList(DriverContext *context, DWORD *capacity) { return List(context, capacity); }

// Takes an array of start pages closed by a 0, with one text per page in the same order. Returns 0
// when the merge is done and 1 otherwise.
DWORD ChapterListInsert(DriverContext *context, const LONG *pages, const WCHAR (*texts)[16]) {
  DWORD max = 0;
  ChapterEntry *list = List(context, &max);
  if (!list || !pages) return 1;
  DWORD count = 0;
  // Counting and checking share one pass that ends before the merge starts, so a single bad page
  // refuses the whole request with the list unchanged.
  for (; pages[count]; count++)
    if (pages[count] < 0 || (DWORD)pages[count] > API_CHAPTER_LAST_PAGE) return 1;
  return ChapterMergeEntries(context, list, max, pages, count, texts) == CHAPTER_MERGE_DONE ? 0 : 1;
}

// Removes the entry whose 0-based index the caller has already put in the API block's
// chapterIndex. Returns 0 on success, 1 on refusal.
DWORD ChapterListDelete(DriverContext *context) {
  DWORD max = 0;
  ChapterEntry *list = List(context, &max);
  ApiBlock *block = ApiGetBlockOfContext(context);
  // The control is looked up only for its presence; without the list control on the chapter page
  // nothing is deleted.
  if (!list || !block || !FindControl(context, kPageChapter, kControlChapterList)) return 1;
  DWORD count = (DWORD)Get(context, kItemChapterNum);
  // The index must lie below both the stored count and the capacity, since the count comes from an
  // item and not from the list itself. With a count of 3, indexes 0 to 2 pass.
  if (block->chapterIndex >= count || block->chapterIndex >= max) return 1;
  block->chapterPreviousCount = count;
  Set(context, kItemChapterNum, ChapterEntriesRemove(list, max, block->chapterIndex));
  return 0;
}

// Returns 0 in every case, also when there is no list or block and nothing was cleared.
DWORD ChapterListClear(DriverContext *context) {
  DWORD max = 0;
  ChapterEntry *list = List(context, &max);
  ApiBlock *block = ApiGetBlockOfContext(context);
  if (!list || !block) return 0;
  memset(list, 0, max * sizeof(ChapterEntry));
  // The old count has to be saved before the item is set to 0 on the next line.
  block->chapterPreviousCount = (DWORD)Get(context, kItemChapterNum);
  Set(context, kItemChapterNum, 0);
  return 0;
}

// Returns 1 when the lists differ or either is null, 0 when they match. The number of entries
// compared comes from the context's chapter count, capped at the capacity, so both arrays must
// hold at least that many; a count of 0 makes them equal.
DWORD ChapterListDiffers(DriverContext *context, const ChapterEntry *a, const ChapterEntry *b) {
  if (!a || !b) return 1;
  DWORD max = 0;
  List(context, &max);
  ULONGLONG count = Get(context, kItemChapterNum);
  if (count > max) count = max;
  for (DWORD i = 0; i < count; i++)
    if (a[i].page != b[i].page || a[i].kind != b[i].kind || a[i].tray != b[i].tray || a[i].print != b[i].print)
      return 1;
  return 0;
}

// Reads the numeric fields 1 to 4; field 5 is text and goes through ChapterReadIniText. A refused
// field or a missing settings file gives 0, which a caller cannot tell from a stored 0.
LONG ChapterReadIniInt(DriverContext *context, DWORD field, DWORD n) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (field < 1 || field > 4 || !file || !file[0]) return 0;
  WCHAR key[48];
  FormatKey(key, 48, field, n);
  return (LONG)ChapterReadNumber(IniGetPrinterSection(context), key, file);
}

BOOL ChapterReadIniText(DriverContext *context, DWORD field, DWORD n, LPWSTR text, DWORD chars) {
  if (!text || !chars) return FALSE;
  // Emptied ahead of the remaining checks, so a caller may look at text without testing the return
  // value, as the stored-chapter request does.
  text[0] = 0;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (field != 5 || !file || !file[0]) return FALSE;
  WCHAR key[48];
  FormatKey(key, 48, field, n);
  IniGetString(IniGetPrinterSection(context), key, W(""), text, chars, file);
  return text[0] != 0;
}

// The return value only tells whether the request number belongs to this handler; outcomes travel
// in the block. A null context or block therefore still gives TRUE, with nothing done.
BOOL ApiChapterProfileRequest(DriverContext *context, DWORD request, ApiChapterRequest *block) {
  if (request > API_REQUEST_CHAPTER_DIFFERS) return FALSE;
  if (!context || !block) return TRUE;
  switch (request) {
    case API_REQUEST_PROFILE_COUNT:
      block->field[0] = (DWORD)ColorProfileGetCount(context);
      break;
    case API_REQUEST_PROFILE_NAME: {
      ControlRecord *control = ColorProfileFindModeControl(context);
      ItemRow *row = control ? ItemFindBySymbol(context, (WORD)control->symbol) : nullptr;
      LONG count = ColorProfileGetCount(context);
      // A negative count is taken as 0 before the unsigned comparison; cast directly, -1 would
      // become the largest DWORD and let nearly any index through.
      if (!row || !block->text || !block->textChars || block->field[0] >= (DWORD)(count > 0 ? count : 0)) break;
      // ItemGetText below takes no profile number, so the wanted entry has to be loaded first.
      ColorProfileLoadEntry(context, (LONG)block->field[0]);
      // The name is read whole and handed out within the caller's buffer.
      DWORD chars = ItemTypeGetSize(row->type) + 1;
      LPWSTR name = (LPWSTR)MemAllocZeroed(chars * sizeof(WCHAR));
      if (!name) break;
      // lstrcpynW counts the terminator in its limit: with textChars at 8, a name of 12 characters
      // is cut to 7.
      if (ItemGetText(context, row, name)) lstrcpynW(block->text, name, (int)block->textChars);
      MemFree(name);
      break;
    }
    case API_REQUEST_CHAPTER_INSERT: {
      DWORD first = block->field[0], last = block->field[2];
      // Failure is preset, so each early break below reports 1.
      block->field[3] = 1;
      if (!PageFindById(context, kPageChapter)) break;
      // A last page of 0 means a single page: 5 with 0 passes, 5 with 3 is refused.
      if (first < 1 || first > API_CHAPTER_LAST_PAGE || last > API_CHAPTER_LAST_PAGE || (last && last < first)) break;
      WCHAR texts[1][16];
      FormatRange(texts[0], first, last);
      // A range is inserted by its first page alone, its end being carried in the text; the
      // closing 0 ends the array for ChapterListInsert.
      LONG pages[2] = {(LONG)first, 0};
      block->field[3] = ChapterListInsert(context, pages, texts);
      break;
    }
    case API_REQUEST_CHAPTER_DELETE: {
      ApiBlock *api = ApiGetBlockOfContext(context);
      if (api) api->chapterIndex = block->field[0];
      block->field[1] = api ? ChapterListDelete(context) : 1;
      break;
    }
    case API_REQUEST_CHAPTER_CLEAR:
      block->field[0] = ChapterListClear(context);
      break;
    case API_REQUEST_CHAPTER_STORED: {
      // The request counts chapters from 0 and the stored keys from 1, so 0 reads chapter 1. The
      // sum is made in 64 bits to let the overflow show.
      ULONGLONG n = (ULONGLONG)block->field[0] + 1;
      DWORD key = n > 0xFFFFFFFFull ? 0 : (DWORD)n;
      // A number past the last 32-bit chapter names no stored chapter: everything reads 0.
      block->field[1] = key ? (DWORD)ChapterReadIniInt(context, 1, key) : 0;
      // Stored fields 2 and 3 change places in the block: field 2 receives stored field 3, the
      // kind tested below, and field 3 receives stored field 2.
      block->field[2] = key ? (DWORD)ChapterReadIniInt(context, 3, key) : 0;
      block->field[3] = key ? (DWORD)ChapterReadIniInt(context, 2, key) : 0;
      block->field[4] = key ? (DWORD)ChapterReadIniInt(context, 4, key) : 0;
      if (block->field[2] == kKindRange) {
        WCHAR text[kRangeChars];
        ChapterReadIniText(context, 5, key, text, kRangeChars);
        // Without a stored text the range ends on its own first page. For other kinds field 5
        // keeps what the caller had in it.
        block->field[5] = text[0] ? ChapterRangeLast(text) : block->field[1];
      }
      break;
    }
    case API_REQUEST_CHAPTER_DIFFERS:
      block->field[2] = ChapterListDiffers(context, block->listA, block->listB);
      break;
  }
  return TRUE;
}

LONG ApiGetColorProfileCount(DriverContext *context) {
  // The zeroed block makes the count read 0 when the context is null.
  ApiChapterRequest block = {};
  return ApiChapterProfileRequest(context, API_REQUEST_PROFILE_COUNT, &block) ? (LONG)block.field[0] : 0;
}

// TRUE means the request was handled, not that a name was written: with n past the last profile,
// text stays as it was.
BOOL ApiGetColorProfileName(DriverContext *context, DWORD n, LPWSTR text, DWORD chars) {
  ApiChapterRequest block = {};
  block.field[0] = n;
  block.text = text;
  block.textChars = chars;
  return ApiChapterProfileRequest(context, API_REQUEST_PROFILE_NAME, &block);
}
