// The chapter dialog's Add, Delete and Delete all commands. Add reads the typed pages and page
// ranges, sorts them and merges them into the chapter list with the dialog's kind, tray and
// print; every refusal shows its message, puts the focus back on the page text and leaves the
// list as it was.
#include "ui64/pages/chapter_edit.h"

#include <cstdio>
#include <cstring>

#include <wchar16.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/build_options.h"
#include "core/context/driver_names.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "storage/chapter_list.h"
#include "storage/chapter_merge.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kPageChapter = 1044;
constexpr WORD kCtlPageText = 2776;
constexpr WORD kCtlChapterList = 2800;
constexpr WORD kCommandAdd = 300, kCommandDelete = 301, kCommandDeleteAll = 302;
constexpr BYTE kKindRange = 3;

// The Add work storage: the page text and the 512 value and range-text slots (the last slot
// always 0, so at most 511 values).
constexpr DWORD kTextChars = 513;
constexpr LONG kValueSlots = 512;
constexpr LONG kValueLimit = kValueSlots - 1;
constexpr LONG kFirstPage = 1, kLastPage = 30000;
constexpr size_t kRangeChars = 16;

// Under this build option the character check shows its other text.
constexpr DWORD kBuildOptionOtherCharMessage = 9;

enum ChapterMessage : WORD {
  MSG_CONFIRM_DELETE = 10064,
  MSG_TOO_MANY = 10065,       // more chapters than wdmChapterMax
  MSG_TOO_MANY_TRAYS = 10066,
  MSG_PRINT_SIDES = 10068,    // back and front side on one tray
  MSG_BAD_TEXT = 10073,       // malformed text or a page outside 1-30000
  MSG_CONFIRM_DELETE_ALL = 12001,
  MSG_OVERLAP = 12045,
  MSG_COVER_PAGE = 12046,
  MSG_OTHER_CHARS_ALT = 12047,
  MSG_OTHER_CHARS = 12049,
};

// Pages 1-30000 as bits: which values the arrays already hold.
struct PageSet {
  BYTE bits[kLastPage / 8 + 1] = {};
  bool Has(LONG page) const { return page >= kFirstPage && page <= kLastPage && (bits[page / 8] >> (page % 8)) & 1; }
  void Add(LONG page) {
    if (page >= kFirstPage && page <= kLastPage) bits[page / 8] |= (BYTE)(1 << (page % 8));
  }
};

ULONGLONG Get(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }

// wdmChapterMax, never more than the Add arrays can hold.
LONG ChapterMax(DriverContext *context) {
  const ULONGLONG max = Get(context, CHAPTER_ITEM_MAX);
  return max > (ULONGLONG)CHAPTER_LIST_LIMIT ? (LONG)CHAPTER_LIST_LIMIT : (LONG)max;
}

// The context's chapter list and the most chapters it may hold: wdmChapterMax within the
// limit, and within the entries allocated (the last of them stays free). Null without a list.
ChapterEntry *ChapterList(DriverContext *context, DWORD *max) {
  *max = 0;
  if (!context->workArea) return nullptr;
  PageEngineState &pages = context->workArea->pages;
  if (!pages.chapterList) {
    // Made as the page binding makes it, when the binding has not.
    const DWORD entries = (DWORD)ChapterMax(context) + 1;
    pages.chapterList = (BYTE *)MemAllocZeroed((SIZE_T)entries * sizeof(ChapterEntry));
    pages.chapterCount = pages.chapterList ? entries : 0;
  }
  if (!pages.chapterList || pages.chapterCount < 2) return nullptr;
  DWORD limit = (DWORD)ChapterMax(context);
  if (limit > pages.chapterCount - 1) limit = pages.chapterCount - 1;
  *max = limit;
  return limit ? (ChapterEntry *)pages.chapterList : nullptr;
}

HWND ControlWindow(DriverContext *context, PageRecord *page, WORD controlId) {
  if (!page) return nullptr;
  ControlRecord *control = CtlFindById(context, page, controlId);
  if (control && control->window) return control->window;
  return page->window ? GetDlgItem(page->window, controlId) : nullptr;
}

// Shows string `textId` on the page's window, captioned with the printer's name.
int ShowMessage(DriverContext *context, PageRecord *page, WORD textId, UINT style) {
  WCHAR spare[WORK_TEXT_CHARS];
  LPWSTR text = context->workArea ? context->workArea->text : spare;
  ResLoadString(context, textId, text, (INT)WORK_TEXT_CHARS, TRUE);
  return MessageBoxW(page ? page->window : nullptr, text, PrnGetPrinterName(context), style);
}

// A refused text: the warning, then the focus back on the page text.
void Refuse(DriverContext *context, PageRecord *page, WORD textId) {
  ShowMessage(context, page, textId, MB_ICONWARNING | MB_OK);
  HWND field = ControlWindow(context, page, kCtlPageText);
  if (field) SetFocus(field);
}

// The decimal number of text[from, to); saturates above the last page, so a long digit run
// never wraps into range. An empty run is 0.
LONG ReadNumber(const WCHAR *text, size_t from, size_t to) {
  LONG value = 0;
  for (size_t k = from; k < to && text[k] >= W('0') && text[k] <= W('9'); k++) {
    value = value * 10 + (text[k] - W('0'));
    if (value > kLastPage) value = kLastPage + 1;
  }
  return value;
}

void FormatRange(WCHAR *out, LONG lo, LONG hi) {
  char narrow[32];
  if (lo == hi)
    snprintf(narrow, sizeof narrow, "%ld", (long)lo);
  else
    snprintf(narrow, sizeof narrow, "%ld-%ld", (long)lo, (long)hi);
  size_t k = 0;
  for (; narrow[k] && k + 1 < kRangeChars; k++) out[k] = (WCHAR)narrow[k];
  out[k] = 0;
}

// The range step: each "a-b" token is read, stored (expanded into its pages, or kept as one
// value with its text) and removed from the text; single pages stay for the next step.
LONG ParseRanges(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text, WCHAR (*texts)[16],
                 bool kept) {
  if (!values || !text) return 0;
  const LONG max = ChapterMax(context);
  PageSet seen;
  LONG count = 0;
  size_t scan = 0;  // where the text not yet consumed begins; no '-' lies before it
  LONG result = -1;
  WORD error = 0;
  for (;;) {
    size_t dash = scan;
    while (text[dash] && text[dash] != W('-')) dash++;
    if (!text[dash]) {
      result = count;
      break;
    }
    const WCHAR next = text[dash + 1];
    if (dash == scan || next == W(',') || next == W('-') || next == 0) {
      error = MSG_BAD_TEXT;
      break;
    }
    size_t begin = scan;
    for (size_t k = dash; k > scan; k--)
      if (text[k - 1] == W(',')) {
        begin = k;
        break;
      }
    if (begin == 1 && text[0] == W(',')) {
      error = MSG_BAD_TEXT;
      break;
    }
    size_t stop = dash + 1;
    while (text[stop] && text[stop] != W(',') && text[stop] != W('-')) stop++;
    if (text[stop] == W('-')) {
      error = MSG_BAD_TEXT;
      break;
    }
    LONG lo = ReadNumber(text, begin, dash);
    LONG hi = ReadNumber(text, dash + 1, stop);
    if (hi < lo) {
      const LONG swap = lo;
      lo = hi;
      hi = swap;
    }
    if (lo < kFirstPage || hi > kLastPage) {
      error = MSG_BAD_TEXT;
      break;
    }
    if (kept) {
      values[count] = lo;
      if (texts) FormatRange(texts[count], lo, hi);
      count++;
    } else {
      for (LONG p = lo; p <= hi && count <= max; p++)
        if (!seen.Has(p)) {
          seen.Add(p);
          values[count++] = p;
        }
    }
    if (count > max) {
      error = MSG_TOO_MANY;
      break;
    }
    if (text[stop] == W(',')) {
      const size_t rest = stop + 1;
      memmove(&text[begin], &text[rest], (WcsLen(&text[rest]) + 1) * sizeof(WCHAR));
      scan = begin;
      continue;
    }
    // The token was the last one: the text ends before the ',' that preceded it.
    text[begin > 0 ? begin - 1 : 0] = 0;
    result = count;
    break;
  }
  if (error) Refuse(context, page, error);
  return error ? -1 : result;
}

}  // namespace

BOOL ChapterCheckRangeChars(LPCWSTR text) {
  for (LPCWSTR p = text; p && *p; p++)
    if (!((*p >= W('0') && *p <= W('9')) || *p == W(',') || *p == W('-'))) return FALSE;
  return TRUE;
}

LONG ChapterParseRangesExpanded(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text) {
  return ParseRanges(context, page, values, text, nullptr, false);
}

LONG ChapterParseRangesKept(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text,
                            WCHAR (*texts)[16]) {
  return ParseRanges(context, page, values, text, texts, true);
}

LONG ChapterParseSinglePages(DriverContext *context, PageRecord *page, LONG *values, LONG count, WCHAR *text,
                             WCHAR (*texts)[16]) {
  if (!values || !text || count < 0 || count > kValueLimit) return 0;
  PageSet seen;
  for (LONG k = 0; k < count; k++) seen.Add(values[k]);
  LONG appended = 0;
  WORD error = 0;
  for (size_t at = 0;;) {
    size_t stop = at;
    while (text[stop] && text[stop] != W(',')) stop++;
    const bool last = text[stop] != W(',');
    if (last && stop == at) break;  // the text ended with ',' (or is empty)
    const LONG value = ReadNumber(text, at, stop);
    if (!seen.Has(value)) {
      if (value < kFirstPage || value > kLastPage) {
        error = MSG_BAD_TEXT;
        break;
      }
      // The last slot stays 0: a further page is one chapter too many.
      if (count + appended >= kValueLimit) {
        error = MSG_TOO_MANY;
        break;
      }
      seen.Add(value);
      values[count + appended] = value;
      if (texts) FormatRange(texts[count + appended], value, value);
      appended++;
    }
    if (last) break;
    at = stop + 1;
  }
  if (error) Refuse(context, page, error);
  return error ? -1 : appended;
}

LONG ChapterParsePageText(DriverContext *context, PageRecord *page, LONG *values, WCHAR *text,
                          WCHAR (*texts)[16]) {
  const LONG ranges = Get(context, CHAPTER_ITEM_KIND) == kKindRange
                          ? ChapterParseRangesKept(context, page, values, text, texts)
                          : ChapterParseRangesExpanded(context, page, values, text);
  if (ranges < 0) return -1;
  const LONG singles = ChapterParseSinglePages(context, page, values, ranges, text, texts);
  return singles < 0 ? -1 : ranges + singles;
}

void ChapterSortPages(LONG *values, LONG count, WCHAR (*texts)[16]) {
  if (!values) return;
  if (count < 0) count = 0;
  if (count > kValueSlots) count = kValueSlots;
  for (LONG gap = count / 2; gap > 0; gap /= 2)
    for (LONG i = gap; i < count; i++) {
      const LONG value = values[i];
      WCHAR text[kRangeChars] = {};
      if (texts) memcpy(text, texts[i], sizeof text);
      LONG j = i;
      for (; j >= gap && values[j - gap] > value; j -= gap) {
        values[j] = values[j - gap];
        if (texts) memcpy(texts[j], texts[j - gap], sizeof text);
      }
      values[j] = value;
      if (texts) memcpy(texts[j], text, sizeof text);
    }
  for (LONG k = count; k < kValueSlots; k++) {
    values[k] = 0;
    if (texts) memset(texts[k], 0, sizeof texts[k]);
  }
}

BOOL ChapterMergePages(DriverContext *context, PageRecord *page, const LONG *values, LONG count,
                       WCHAR (*texts)[16]) {
  DWORD max = 0;
  ChapterEntry *list = ChapterList(context, &max);
  if (!list || !values || count < 0) return FALSE;
  if (count > kValueSlots) count = kValueSlots;
  const ChapterMergeResult result = ChapterMergeEntries(context, list, max, values, (DWORD)count, texts);
  HWND box = ControlWindow(context, page, kCtlChapterList);
  if (result == CHAPTER_MERGE_DONE) {
    const LONG n = (LONG)Get(context, CHAPTER_ITEM_NUM);
    if (box) {
      SendMessageW(box, LB_SETCURSEL, (WPARAM)(n - 1), 0);
      InvalidateRect(box, nullptr, TRUE);
    }
    return TRUE;
  }
  static const struct {
    ChapterMergeResult result;
    WORD message;
  } kMessages[] = {
      {CHAPTER_MERGE_FULL, MSG_TOO_MANY},         {CHAPTER_MERGE_OVERLAP, MSG_OVERLAP},
      {CHAPTER_MERGE_COVER, MSG_COVER_PAGE},      {CHAPTER_MERGE_TRAYS, MSG_TOO_MANY_TRAYS},
      {CHAPTER_MERGE_PRINT, MSG_PRINT_SIDES},
  };
  for (const auto &row : kMessages)
    if (row.result == result) Refuse(context, page, row.message);
  if (box) InvalidateRect(box, nullptr, FALSE);
  return FALSE;
}

void ChapterDeleteSelected(DriverContext *context) {
  PageRecord *page = PageFindById(context, kPageChapter);
  HWND box = ControlWindow(context, page, kCtlChapterList);
  DWORD max = 0;
  ChapterEntry *list = box ? ChapterList(context, &max) : nullptr;
  if (!list) return;
  const LRESULT selected = SendMessageW(box, LB_GETCURSEL, 0, 0);
  // Without a selection (or beyond the list) there is nothing to delete.
  if (selected < 0 || (ULONGLONG)selected >= max) return;
  const DWORD sel = (DWORD)selected;
  const DWORD count = ChapterEntriesRemove(list, max, sel);
  ItemSetValueById(context, CHAPTER_ITEM_NUM, count);
  SendMessageW(box, LB_SETCURSEL, (WPARAM)(sel == count && count ? count - 1 : sel), 0);
  InvalidateRect(box, nullptr, TRUE);
}

void ChapterDeleteAll(DriverContext *context) {
  DWORD max = 0;
  ChapterEntry *list = ChapterList(context, &max);
  if (!list) return;
  memset(list, 0, (SIZE_T)max * sizeof(ChapterEntry));
  ItemSetValueById(context, CHAPTER_ITEM_NUM, 0);
  HWND box = ControlWindow(context, PageFindById(context, kPageChapter), kCtlChapterList);
  if (!box) return;
  SendMessageW(box, LB_SETCURSEL, 0, 0);
  InvalidateRect(box, nullptr, TRUE);
}

namespace {

// Add: the page text is checked, read into values and merged. The work storage is taken per
// command; without it the command does nothing.
void AddPages(DriverContext *context, PageRecord *page) {
  DWORD chars = kTextChars;
  ControlRecord *field = CtlFindById(context, nullptr, kCtlPageText);
  // The text read may fill the item's whole field.
  if (field && field->item && ItemTypeGetSize(field->item->type) + 2 > chars)
    chars = ItemTypeGetSize(field->item->type) + 2;
  WCHAR *text = (WCHAR *)MemAllocZeroed((SIZE_T)chars * sizeof(WCHAR));
  LONG *values = (LONG *)MemAllocZeroed(kValueSlots * sizeof(LONG));
  WCHAR(*texts)[16] = (WCHAR(*)[16])MemAllocZeroed(kValueSlots * sizeof(WCHAR[16]));
  if (text && values && texts) {
    CtlGetText(context, kCtlPageText, text);
    text[chars - 1] = 0;
    if (!ChapterCheckRangeChars(text)) {
      Refuse(context, page, BuildFlagIsSet(kBuildOptionOtherCharMessage) ? MSG_OTHER_CHARS_ALT : MSG_OTHER_CHARS);
    } else {
      const LONG count = ChapterParsePageText(context, page, values, text, texts);
      if (count > 0) {
        // Only range chapters keep their texts.
        ChapterSortPages(values, count, Get(context, CHAPTER_ITEM_KIND) == kKindRange ? texts : nullptr);
        ChapterMergePages(context, page, values, count, texts);
      }
    }
  }
  MemFree(texts);
  MemFree(values);
  MemFree(text);
}

}  // namespace

INT ChapterEditOnCommand(DriverContext *context, WORD code) {
  if (code != kCommandAdd && code != kCommandDelete && code != kCommandDeleteAll) return 0;
  PageRecord *page = context ? PageFindById(context, kPageChapter) : nullptr;
  if (!page) return 1;
  switch (code) {
    case kCommandAdd:
      AddPages(context, page);
      break;
    case kCommandDelete:
      if (ShowMessage(context, page, MSG_CONFIRM_DELETE, MB_OKCANCEL) == IDOK) ChapterDeleteSelected(context);
      break;
    default:
      if (ShowMessage(context, page, MSG_CONFIRM_DELETE_ALL, MB_OKCANCEL) == IDOK) ChapterDeleteAll(context);
      break;
  }
  return 1;
}
