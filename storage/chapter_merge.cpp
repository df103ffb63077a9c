// The chapter list's merge and removal rules, shared by the chapter dialog and the settings API.
#include "storage/chapter_merge.h"

#include <cstring>

#include "core/items/item_values.h"
#include "core/system/memory.h"

namespace {

constexpr WORD kItemFuncSelectCover = 65;  // zdmFuncSelectCover
constexpr WORD kItemCoverType = 124;       // zdmCoverType
constexpr ULONGLONG kCoverNotPrinted = 1;  // zdmCoverType: a blank front cover
constexpr BYTE kKindTray = 0;
constexpr BYTE kKindRange = 3;
constexpr BYTE kPrintFront = 1;
constexpr BYTE kPrintBack = 2;
constexpr DWORD kSaturated = 0xFFFFFFu;

ULONGLONG Get(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }

// The last page of an entry: the end of its range for a range chapter, else its page.
DWORD LastPage(const ChapterEntry &entry) {
  DWORD last = entry.kind == kKindRange ? ChapterRangeLast(entry.range) : 0;
  return last < entry.page ? entry.page : last;
}

// Whether the new pages lo..hi (of kind `kind`) meet a stored entry: any stored range chapter
// they touch, and for a new range any stored page inside it.
bool MeetsStored(const ChapterEntry *stored, DWORD max, DWORD lo, DWORD hi, BYTE kind) {
  for (DWORD k = 0; k < max && stored[k].page; k++) {
    const DWORD first = stored[k].page;
    if (stored[k].kind == kKindRange && lo <= LastPage(stored[k]) && first <= hi) return true;
    if (kind == kKindRange && first >= lo && first <= hi) return true;
  }
  return false;
}

// The kind-0 chapters' distinct trays in list order (at most `limit`) and the print rule; the
// trays found go to `trays`, their number to `*count`.
ChapterMergeResult CheckResult(DriverContext *context, const ChapterEntry *list, DWORD max, SHORT *trays,
                               DWORD *count) {
  ULONGLONG limit = ItemGetUiValueById(context, CHAPTER_ITEM_TRAY_MAX, nullptr);
  if (limit > CHAPTER_TRAY_LIMIT) limit = CHAPTER_TRAY_LIMIT;
  LONG numbers[CHAPTER_TRAY_LIMIT];
  DWORD found = 0;
  for (DWORD i = 0; i < max && list[i].page; i++) {
    if (list[i].kind != kKindTray) continue;
    const LONG number = ChapterTrayNumberFromValue(context, list[i].tray);
    bool known = false;
    for (DWORD k = 0; k < found && !known; k++) known = numbers[k] == number;
    if (known) continue;
    if (found + 1 > limit) return CHAPTER_MERGE_TRAYS;
    numbers[found] = number;
    trays[found++] = list[i].tray;
  }
  for (DWORD i = 0; i < max && list[i].page; i++) {
    if (list[i].print != kPrintBack) continue;
    for (DWORD k = 0; k < max && list[k].page; k++)
      if (list[k].print == kPrintFront && list[k].tray == list[i].tray) return CHAPTER_MERGE_PRINT;
  }
  *count = found;
  return CHAPTER_MERGE_DONE;
}

// Builds the merged list in `list` from the stored entries in `stored`; the result count goes
// to `*written`.
ChapterMergeResult Merge(DriverContext *context, ChapterEntry *list, const ChapterEntry *stored, DWORD max,
                         const LONG *values, DWORD count, const WCHAR (*texts)[16], DWORD *written) {
  const BYTE kind = (BYTE)Get(context, CHAPTER_ITEM_KIND);
  const SHORT tray = (SHORT)Get(context, CHAPTER_ITEM_TRAY);
  const BYTE print = (BYTE)Get(context, CHAPTER_ITEM_PRINT);
  const bool coverPrinted = Get(context, kItemFuncSelectCover) != 0 && Get(context, kItemCoverType) != kCoverNotPrinted;
  const bool carriesTray = kind == kKindTray || kind == kKindRange;
  DWORD i = 0, j = 0, n = 0;
  LONG checked = -1;  // the new value whose overlap test ran
  DWORD newLo = 0, newHi = 0;  // the widest new range written so far
  for (;;) {
    const DWORD page = i < max ? stored[i].page : 0;
    const DWORD value = j < count ? (DWORD)values[j] : 0;
    if (page == 0 && value == 0) break;
    if (n >= max) return CHAPTER_MERGE_FULL;
    if (value && checked != (LONG)j) {
      checked = (LONG)j;
      DWORD hi = value;
      if (kind == kKindRange && texts) hi = ChapterRangeLast(texts[j]);
      if (hi < value) hi = value;
      // New ranges must not meet one another either: a later one may not start inside an
      // earlier one (one starting on the same page is dropped below).
      if (MeetsStored(stored, max, value, hi, kind) || (newHi && value > newLo && value <= newHi))
        return CHAPTER_MERGE_OVERLAP;
      if (kind == kKindRange && value == 1 && coverPrinted) return CHAPTER_MERGE_COVER;
    }
    if (value && n > 0 && list[n - 1].page == value) {
      j++;
      continue;
    }
    if (value && (page == 0 || value <= page)) {
      if (page == value) i++;  // the stored entry of this page is replaced
      ChapterEntry entry = {};
      entry.page = (WORD)value;
      entry.kind = kind;
      if (carriesTray) {
        entry.tray = tray;
        entry.print = print;
      }
      if (kind == kKindRange && texts) {
        memcpy(entry.range, texts[j], sizeof entry.range);
        entry.range[15] = 0;
        const DWORD hi = LastPage(entry);
        if (hi > newHi) {
          newLo = value;
          newHi = hi;
        }
      }
      list[n++] = entry;
      j++;
    } else {
      list[n++] = stored[i++];
    }
  }
  list[n] = ChapterEntry{};
  *written = n;
  return CHAPTER_MERGE_DONE;
}

}  // namespace

DWORD ChapterRangeLast(const WCHAR *text) {
  if (!text) return 0;
  const WCHAR *p = text;
  for (const WCHAR *q = text; *q; q++)
    if (*q == W('-')) p = q + 1;
  DWORD value = 0;
  for (; *p >= W('0') && *p <= W('9'); p++) {
    value = value * 10 + (DWORD)(*p - W('0'));
    if (value > kSaturated) return kSaturated;
  }
  return value;
}

ChapterMergeResult ChapterMergeEntries(DriverContext *context, ChapterEntry *list, DWORD max, const LONG *values,
                                       DWORD count, const WCHAR (*texts)[16]) {
  if (!context || !list || !values || max == 0) return CHAPTER_MERGE_FULL;
  const SIZE_T bytes = ((SIZE_T)max + 1) * sizeof(ChapterEntry);
  ChapterEntry *stored = (ChapterEntry *)MemAllocZeroed(bytes);
  if (!stored) return CHAPTER_MERGE_NO_MEMORY;
  memcpy(stored, list, bytes);
  DWORD written = 0, trayCount = 0;
  SHORT trays[CHAPTER_TRAY_LIMIT] = {};
  ChapterMergeResult result = Merge(context, list, stored, max, values, count, texts, &written);
  if (result == CHAPTER_MERGE_DONE) result = CheckResult(context, list, max, trays, &trayCount);
  if (result != CHAPTER_MERGE_DONE) {
    memcpy(list, stored, bytes);
    MemFree(stored);
    return result;
  }
  MemFree(stored);
  if (trayCount) {
    ItemSetValueById(context, CHAPTER_ITEM_TRAY_NUM, trayCount);
    for (DWORD k = 0; k < trayCount; k++)
      ItemSetValueById(context, CHAPTER_USE_TRAY_ITEMS[k], (ULONGLONG)(LONGLONG)trays[k]);
  }
  ItemSetValueById(context, CHAPTER_ITEM_NUM, written);
  return CHAPTER_MERGE_DONE;
}

DWORD ChapterEntriesRemove(ChapterEntry *list, DWORD max, DWORD index) {
  if (!list || max == 0) return 0;
  if (index < max) {
    memmove(&list[index], &list[index + 1], (SIZE_T)(max - 1 - index) * sizeof(ChapterEntry));
    list[max - 1] = ChapterEntry{};
  }
  list[max] = ChapterEntry{};
  DWORD free = 0;
  while (free < max && list[free].page) free++;
  return free;
}
