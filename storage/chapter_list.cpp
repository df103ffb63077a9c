// The chapter list and its storage.
#include "storage/chapter_list.h"

#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/public_fields.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/option_tables.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/user_lists_upgrade.h"
#include "ui64/devicecomm/bidi_query.h"

namespace {

constexpr WORD kItemFuncSelectChapter = 69;
constexpr WORD kMediaTypeItems[] = {404, 405, 406, 407, 409};
constexpr WORD kDefTrayItems[] = {10278, 10279, 10280};
constexpr WORD kPageChapter = 1044;
constexpr WORD kControlChapterList = 2800;
constexpr WORD kControlChapterDelete = 2802;
constexpr LONG kAreaChapters = 3;
constexpr DWORD kModeChapterItems = 2;
constexpr DWORD kDeviceTrayDefault = 3;
constexpr BYTE kKindTray = 0;
constexpr BYTE kKindLast = 3;
constexpr BYTE kPrintLast = 2;
constexpr DWORD kRangeChars = 16;
constexpr DWORD kKeyChars = 48;
constexpr DWORD kNumberChars = 32;
// Capability bits of a tray that name it a default tray for chapter separators of group 1-3.
constexpr DWORD kCapGroup1 = 0x20, kCapGroup2 = 0x40, kCapGroup3 = 0x80;
// Bits of the printer-function byte that record which default tray the printer named.
constexpr BYTE kFuncGroup1 = 4, kFuncGroup2 = 8, kFuncGroup3 = 16;

constexpr LPCWSTR kKeyNames[CHAPTER_FIELD_COUNT] = {W("wdmChapterPage"), W("wdmChapterTray"), W("wdmChapterKind"),
                                                   W("wdmChapterPrint"), W("wdmChapterPageRange")};

ULONGLONG Get(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }
void Set(DriverContext *context, WORD id, ULONGLONG value) { ItemSetValueById(context, id, value); }
WORD GetWord(DriverContext *context, WORD id) { return (WORD)ItemGetUiValueById(context, id, nullptr); }

PageEngineState *Pages(DriverContext *context) {
  return context && context->workArea ? &context->workArea->pages : nullptr;
}

// The entries the list may use: one less than it was allocated with (the last is the end mark).
DWORD Capacity(const PageEngineState *pages) {
  return pages && pages->chapterList && pages->chapterCount ? pages->chapterCount - 1 : 0;
}

// The list, allocated zero-filled on first use with wdmChapterMax + 1 entries (at most the
// limit + 1 whatever the item says).
ChapterEntry *List(DriverContext *context, DWORD *capacity) {
  PageEngineState *pages = Pages(context);
  if (capacity) *capacity = 0;
  if (!pages) return nullptr;
  if (!pages->chapterList) {
    DWORD count = GetWord(context, CHAPTER_ITEM_MAX);
    if (count > CHAPTER_LIST_LIMIT) count = CHAPTER_LIST_LIMIT;
    count += 1;
    pages->chapterList = (BYTE *)MemAllocZeroed((SIZE_T)count * sizeof(ChapterEntry));
    if (!pages->chapterList) return nullptr;
    pages->chapterCount = count;
  }
  if (capacity) *capacity = Capacity(pages);
  return (ChapterEntry *)pages->chapterList;
}

// A list made before the limits were read (the page binding makes it first) grows to
// wdmChapterMax + 1 entries, keeping what it holds; without memory it stays as it was.
void GrowToLimit(DriverContext *context) {
  PageEngineState *pages = Pages(context);
  if (!pages || !pages->chapterList) return;
  DWORD count = GetWord(context, CHAPTER_ITEM_MAX);
  if (count > CHAPTER_LIST_LIMIT) count = CHAPTER_LIST_LIMIT;
  count += 1;
  if (count <= pages->chapterCount) return;
  BYTE *grown = (BYTE *)MemAllocZeroed((SIZE_T)count * sizeof(ChapterEntry));
  if (!grown) return;
  memcpy(grown, pages->chapterList, (SIZE_T)pages->chapterCount * sizeof(ChapterEntry));
  MemFree(pages->chapterList);
  pages->chapterList = grown;
  pages->chapterCount = count;
}

void WriteNumber(LPCWSTR section, LPCWSTR key, LONG value, LPCWSTR file) {
  WCHAR text[kNumberChars];
  wsprintfW(text, W("%d"), value);
  IniSetString(section, key, text, file);
}

// The file of a load or save: the given one, or the per-printer user settings file.
bool ResolveFile(DriverContext *context, LPCWSTR file, WCHAR (&path)[MAX_PATH + 1]) {
  path[0] = 0;
  if (!file) file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return false;
  lstrcpynW(path, file, MAX_PATH + 1);
  return true;
}

bool CopySection(LPCWSTR name, WCHAR (&section)[MAX_PATH + 1]) {
  section[0] = 0;
  if (!name || !name[0]) return false;
  lstrcpynW(section, name, MAX_PATH + 1);
  return true;
}

// Reads entry n; false when it breaks the list's rules (page 1-30000 above the previous one,
// kind 0-3, print 0-2, a tray that fits its field).
bool ReadEntry(LPCWSTR section, LPCWSTR file, DWORD n, WORD previousPage, ChapterEntry *entry) {
  WCHAR key[kKeyChars];
  LONGLONG value[4];
  const DWORD order[4] = {CHAPTER_FIELD_PAGE, CHAPTER_FIELD_KIND, CHAPTER_FIELD_TRAY, CHAPTER_FIELD_PRINT};
  for (DWORD i = 0; i < 4; i++) {
    ChapterFormatKey(key, kKeyChars, order[i], n);
    value[i] = ChapterReadNumber(section, key, file);
  }
  const LONGLONG page = value[0], kind = value[1], tray = value[2], print = value[3];
  if (page < 1 || page > CHAPTER_LAST_PAGE || page <= previousPage) return false;
  if (kind < 0 || kind > kKindLast || print < 0 || print > kPrintLast) return false;
  if (tray < -0x8000 || tray > 0x7FFF) return false;
  ChapterEntry read = {};
  read.page = (WORD)page;
  read.kind = (BYTE)kind;
  read.tray = (SHORT)tray;
  read.print = (BYTE)print;
  ChapterFormatKey(key, kKeyChars, CHAPTER_FIELD_RANGE, n);
  IniGetString(section, key, W(""), read.range, kRangeChars, file);
  read.range[kRangeChars - 1] = 0;
  *entry = read;
  return true;
}

// The first of wdmChapterUseTray1-8 that holds `from` takes `to`.
void MoveUseTray(DriverContext *context, SHORT from, SHORT to) {
  for (WORD id : CHAPTER_USE_TRAY_ITEMS)
    if ((SHORT)Get(context, id) == from) {
      Set(context, id, (ULONGLONG)(LONGLONG)to);
      return;
    }
}

// The entry's value run through the item's rules: the item takes it, its Transacts run and
// the value it ends with is returned.
LONGLONG Revalidate(DriverContext *context, WORD id, LONGLONG value) {
  Set(context, id, (ULONGLONG)value);
  RuleRunActionsForItem(context, id);
  return (LONGLONG)Get(context, id);
}

// Whether the settings-file transfer's flags carry the chapter list: loads first, then saves.
enum class Transfer { None, Load, Save };
Transfer SettingsFileTransfer(DriverContext *context, DWORD flags) {
  ItemRow *row = nullptr;
  ItemGetValueById(context, CHAPTER_ITEM_NUM, &row);
  if (!row) return Transfer::None;
  const bool presetMember = (row->state & 0xc) != 0;
  const bool preset = (flags & 4) && presetMember;
  if (flags == 1 || (preset && (flags & 1)) || ((flags & 8) && (flags & 1))) return Transfer::Load;
  if (flags == 2 || (preset && (flags & 2))) return Transfer::Save;
  return Transfer::None;
}

// The Delete button of the chapter dialog is greyed while no chapter is selected.
INT OnControlState(DriverContext *context, NotifyCtlHiddenState *record) {
  if (!record || !record->control || record->control->controlId != kControlChapterDelete) return 0;
  ControlRecord *list = record->page ? CtlFindById(context, record->page, kControlChapterList) : nullptr;
  LRESULT selection = list && list->window ? SendMessageW(list->window, LB_GETCURSEL, 0, 0) : LB_ERR;
  const ChapterEntry *entry = selection >= 0 ? ChapterGetEntry(context, (LONG)selection) : nullptr;
  if (!entry || !entry->page) {
    ControlRecord *control = record->control;
    control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (1 << CTL_STATE_GREY_SHIFT));
    record->handled = 1;
  }
  return 1;
}

// Ok recounts the trays; Cancel takes back the count the dialog opened with (a count saved at a
// deletion would drop chapters added before it, or stored ones when nothing was deleted).
void OnDialogButton(DriverContext *context, const NotifyDialogButton *record) {
  if (!record || !record->page || record->page->pageId != kPageChapter) return;
  if (record->buttonId == IDOK) ChapterRecountTrays(context);
  if (record->buttonId == IDCANCEL && context->workArea)
    Set(context, CHAPTER_ITEM_NUM, context->workArea->chapterCountAtOpen);
}

// The history copy of the list kept in the set's work block: the number of entries it holds,
// then those entries. The list may grow after a copy was made (the deferred load reads the
// limits after the binding made the list), so a push makes a new copy when the old one is too
// small, and a restore takes back no more than the copy holds.
struct HistoryCopyHeader {
  DWORD capacity;
  DWORD unused;
};
BYTE **HistorySlot(void *work) { return (BYTE **)work; }
DWORD CopyCapacity(const BYTE *copy) { return ((const HistoryCopyHeader *)copy)->capacity; }
ChapterEntry *CopyEntries(BYTE *copy) { return (ChapterEntry *)(copy + sizeof(HistoryCopyHeader)); }

void HistoryPush(DriverContext *context, void *work) {
  if (context->workArea) context->workArea->chapterCountAtOpen = ChapterGetNum(context);
  DWORD capacity = 0;
  PageEngineState *pages = Pages(context);
  ChapterEntry *list = pages && pages->chapterList ? List(context, &capacity) : nullptr;
  if (!work || !list || !capacity) return;
  BYTE **copy = HistorySlot(work);
  if (*copy && CopyCapacity(*copy) < capacity) {
    MemFree(*copy);
    *copy = nullptr;
  }
  if (!*copy) {
    *copy = (BYTE *)MemAllocZeroed(sizeof(HistoryCopyHeader) + (SIZE_T)capacity * sizeof(ChapterEntry));
    if (!*copy) return;
    ((HistoryCopyHeader *)*copy)->capacity = capacity;
  }
  memcpy(CopyEntries(*copy), list, (SIZE_T)capacity * sizeof(ChapterEntry));
}

void HistoryRestore(DriverContext *context, void *work) {
  DWORD capacity = 0;
  PageEngineState *pages = Pages(context);
  ChapterEntry *list = pages && pages->chapterList ? List(context, &capacity) : nullptr;
  BYTE **copy = work ? HistorySlot(work) : nullptr;
  if (!list || !copy || !*copy || !capacity) return;
  const DWORD held = CopyCapacity(*copy);
  memcpy(list, CopyEntries(*copy), (SIZE_T)(held < capacity ? held : capacity) * sizeof(ChapterEntry));
}

void HistoryFree(void *work) {
  if (!work) return;
  BYTE **copy = HistorySlot(work);
  MemFree(*copy);
  *copy = nullptr;
}

}  // namespace

// A decimal number of the file, saturated to the 32-bit signed range ("-" allowed; no digits
// read 0): a long digit run is a large number, never a wrapped one.
LONGLONG ChapterReadNumber(LPCWSTR section, LPCWSTR key, LPCWSTR file) {
  WCHAR text[kNumberChars] = {};
  IniGetString(section, key, W(""), text, kNumberChars, file);
  const WCHAR *p = text;
  while (*p == W(' ') || *p == W('\t')) p++;
  bool negative = false;
  if (*p == W('-') || *p == W('+')) negative = *p++ == W('-');
  LONGLONG value = 0;
  for (; *p >= W('0') && *p <= W('9'); p++) {
    value = value * 10 + (*p - W('0'));
    if (value > 0x80000000LL) value = 0x80000000LL;
  }
  return negative ? -value : (value > 0x7FFFFFFFLL ? 0x7FFFFFFFLL : value);
}

void ChapterFormatKey(WCHAR *key, DWORD chars, DWORD field, DWORD n) {
  if (!key || !chars) return;
  key[0] = 0;
  if (field >= CHAPTER_FIELD_COUNT) return;
  WCHAR number[kNumberChars];
  // The key numbers count from 1; the last 32-bit entry still gets its own number.
  ULONGLONG keyNumber = (ULONGLONG)n + 1;
  DWORD digits = 0;
  WCHAR reversed[kNumberChars];
  do {
    reversed[digits++] = (WCHAR)(W('0') + keyNumber % 10);
    keyNumber /= 10;
  } while (keyNumber);
  for (DWORD i = 0; i < digits; i++) number[i] = reversed[digits - 1 - i];
  number[digits] = 0;
  lstrcpynW(key, kKeyNames[field], (int)chars);
  DWORD at = (DWORD)lstrlenW(key);
  for (DWORD i = 0; number[i] && at + 1 < chars; i++) key[at++] = number[i];
  key[at] = 0;
}

ChapterEntry *ChapterGetEntry(DriverContext *context, LONG n) {
  if (!context || !context->workArea || !context->devmode || n < 0) return nullptr;
  if ((DWORD)n >= ChapterGetNum(context)) return nullptr;
  DWORD capacity = 0;
  ChapterEntry *list = List(context, &capacity);
  if (!list || (DWORD)n >= capacity) return nullptr;
  return &list[n];
}

ChapterEntry *ChapterGetList(DriverContext *context, DWORD *capacity) { return List(context, capacity); }

DWORD ChapterGetNum(DriverContext *context) { return GetWord(context, CHAPTER_ITEM_NUM); }

LONG ChapterTrayNumberFromValue(DriverContext *context, LONG tray) {
  ItemRow *row = ItemFindById(context, CHAPTER_ITEM_TRAY);
  if (!row) return 0;
  ULONGLONG valueId = ItemMapStoredToUi(context, row, (ULONGLONG)(LONGLONG)(SHORT)tray);
  if (valueId > 0xFFFF) return 0;
  return TrayNumberFromValue((WORD)valueId);
}

BOOL ChapterIsChapterItem(WORD id) { return id >= CHAPTER_ITEM_NUM && id <= 1009; }

DWORD ChapterLoadAll(DriverContext *context, LPCWSTR file, DWORD flags) {
  const DWORD count = ChapterGetNum(context);
  ChapterEntry *first = ChapterGetEntry(context, 0);
  if (!first) return count;
  DWORD capacity = 0;
  ChapterEntry *list = List(context, &capacity);
  WCHAR path[MAX_PATH + 1], section[MAX_PATH + 1];
  const bool readable = ResolveFile(context, file, path) &&
                        CopySection((flags & 8) ? IniGetLanguageSection(context) : IniGetPrinterSection(context), section);
  // The list's own size bounds the load: it was made from wdmChapterMax, and a limit read
  // later (0 when the file has none) must not cut a stored list.
  DWORD good = 0;
  bool ended = !readable;
  for (DWORD i = 0; i < capacity; i++) {
    if (!ended && i < count && ReadEntry(section, path, i, i ? list[i - 1].page : 0, &list[i])) {
      good = i + 1;
      continue;
    }
    // The first entry that breaks the list's rules ends it.
    ended = true;
    list[i] = ChapterEntry{};
  }
  if (good != count) Set(context, CHAPTER_ITEM_NUM, good);
  return good;
}

void ChapterSaveAll(DriverContext *context, LPCWSTR file) {
  WCHAR path[MAX_PATH + 1], section[MAX_PATH + 1];
  if (!ChapterGetEntry(context, 0)) return;
  if (!ResolveFile(context, file, path) || !CopySection(IniGetPrinterSection(context), section)) return;
  WCHAR key[kKeyChars];
  for (LONG i = 0;; i++) {
    const ChapterEntry *entry = ChapterGetEntry(context, i);
    if (!entry) break;
    const LONG numbers[4] = {entry->page, entry->kind, entry->tray, entry->print};
    const DWORD fields[4] = {CHAPTER_FIELD_PAGE, CHAPTER_FIELD_KIND, CHAPTER_FIELD_TRAY, CHAPTER_FIELD_PRINT};
    for (DWORD f = 0; f < 4; f++) {
      ChapterFormatKey(key, kKeyChars, fields[f], (DWORD)i);
      WriteNumber(section, key, numbers[f], path);
    }
    WCHAR range[kRangeChars];
    memcpy(range, entry->range, sizeof range);
    range[kRangeChars - 1] = 0;
    ChapterFormatKey(key, kKeyChars, CHAPTER_FIELD_RANGE, (DWORD)i);
    IniSetString(section, key, range, path);
    if (!entry->page) {
      Set(context, CHAPTER_ITEM_NUM, (ULONGLONG)i);
      break;
    }
  }
}

void ChapterRecountTrays(DriverContext *context) {
  DWORD count = 0, seen = 0;
  for (LONG i = 0;; i++) {
    const ChapterEntry *entry = ChapterGetEntry(context, i);
    if (!entry || !entry->page) break;
    if (entry->kind != kKindTray) continue;
    const DWORD bit = 1u << ((DWORD)ChapterTrayNumberFromValue(context, entry->tray) % 32);
    if (seen & bit) continue;
    // The tray items name eight trays; further distinct trays have no item to go to.
    if (count >= CHAPTER_TRAY_LIMIT) break;
    Set(context, CHAPTER_USE_TRAY_ITEMS[count], (ULONGLONG)(LONGLONG)entry->tray);
    seen |= bit;
    count++;
  }
  Set(context, CHAPTER_ITEM_TRAY_NUM, count);
}

void ChapterValidateTrays(DriverContext *context) {
  if (!context || !context->devmode) return;
  const ULONGLONG tray = Get(context, CHAPTER_ITEM_TRAY);
  const ULONGLONG print = Get(context, CHAPTER_ITEM_PRINT);
  const DWORD max = GetWord(context, CHAPTER_ITEM_MAX);
  for (DWORD i = 0; i < max && i < ChapterGetNum(context); i++) {
    ChapterEntry *entry = ChapterGetEntry(context, (LONG)i);
    if (!entry) break;
    const SHORT old = entry->tray;
    const SHORT moved = (SHORT)Revalidate(context, CHAPTER_ITEM_TRAY, old);
    entry->tray = moved;
    if (moved != old) MoveUseTray(context, old, moved);
    entry->print = (BYTE)Revalidate(context, CHAPTER_ITEM_PRINT, entry->print);
  }
  Set(context, CHAPTER_ITEM_TRAY, tray);
  Set(context, CHAPTER_ITEM_PRINT, print);
}

LONG ChapterLoadDeviceSettingsOnce(DriverContext *context) {
  if (!context || !context->workArea) return 0;
  WorkArea *work = context->workArea;
  if (work->chapterLoaded) return 1;
  // Marked first: the load and the re-validation raise notifications that may ask again.
  work->chapterLoaded = 1;
  const LONG result = (LONG)DevSettingsLoadArea(context->printer, context, kAreaChapters, kModeChapterItems);
  ChapterLoadLimits(context);
  GrowToLimit(context);
  FeatureNotifyReload(context);
  return result;
}

void ChapterLoadIfSelected(DriverContext *context) {
  if (Get(context, kItemFuncSelectChapter)) FeatureRequestDeferredLoad(context);
}

void CoverSyncMediaTypes(DriverContext *context, WORD source) {
  bool known = false;
  for (WORD id : kMediaTypeItems) known = known || id == source;
  if (!known) return;
  const ULONGLONG value = Get(context, source);
  for (WORD id : kMediaTypeItems)
    if (id != source) Set(context, id, value);
}

BOOL ChapterTrayHasDefFlag(DWORD word, DWORD group) {
  switch (group) {
    case 0: return (word & (kCapGroup1 | kCapGroup2)) || (word & kCapGroup3) ? TRUE : FALSE;
    case 1: return (word & kCapGroup1) ? TRUE : FALSE;
    case 2: return (word & kCapGroup2) ? TRUE : FALSE;
    case 3: return (word & kCapGroup3) ? TRUE : FALSE;
    default: return FALSE;
  }
}

void ChapterSetDefTrayFromFlags(DriverContext *context, DWORD word, LONG tray, BYTE *flags) {
  static constexpr struct {
    DWORD cap;
    WORD item;
    BYTE func;
  } kGroups[] = {{kCapGroup1, kDefTrayItems[0], kFuncGroup1},
                 {kCapGroup2, kDefTrayItems[1], kFuncGroup2},
                 {kCapGroup3, kDefTrayItems[2], kFuncGroup3}};
  for (const auto &group : kGroups) {
    if (!(word & group.cap)) continue;
    Set(context, group.item, (ULONGLONG)(LONGLONG)tray);
    if (flags) *flags |= group.func;
    return;
  }
}

void ChapterResetDefTrays(DriverContext *context) {
  const BidiCodeMapEntry *model = BidiGetModelTraySourceMap(context);
  const BidiCodeMapEntry *map = model && model->value ? model : BidiGetTraySourceMap(context);
  const WORD value = BidiCodeMapLookup(kDeviceTrayDefault, map);
  for (WORD id : kDefTrayItems) Set(context, id, (ULONGLONG)(LONGLONG)(SHORT)value);
}

INT ChapterApiOnCommand(DriverContext *context, WORD code, void *) {
  if (code < CHAPTER_COMMAND_COVER_MEDIA || code > CHAPTER_COMMAND_REVERSE_COVER_MEDIA) return 0;
  CoverSyncMediaTypes(context, kMediaTypeItems[code - CHAPTER_COMMAND_COVER_MEDIA]);
  return 1;
}

INT ChapterApiOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  switch (code) {
    case FEATURE_NOTIFY_SAVE_PRINTER_ITEM:
    case FEATURE_NOTIFY_LOAD_PRINTER_ITEM:
      return FeatureChapterAliasOnNotify(context, code, record, work);
    case BIDI_NOTIFY_CHAPTER_SEPARATOR:
      if (BidiNotifyChapterSeparator *ask = (BidiNotifyChapterSeparator *)record)
        ask->answer = ChapterTrayHasDefFlag((DWORD)ask->caps, (DWORD)ask->group);
      return 1;
    case BIDI_NOTIFY_CHAPTER_DEFAULT:
      if (BidiNotifyChapterDefault *tray = (BidiNotifyChapterDefault *)record)
        ChapterSetDefTrayFromFlags(context, (DWORD)tray->caps, (LONG)tray->tray, tray->func);
      return 1;
    case BIDI_NOTIFY_CHAPTER_RESET:
      ChapterResetDefTrays(context);
      return 1;
    case FEATURE_NOTIFY_RELOAD:
      ChapterValidateTrays(context);
      return 1;
    case FEATURE_NOTIFY_DEFERRED_LOAD: {
      const LONG result = ChapterLoadDeviceSettingsOnce(context);
      if (NotifyDeferredLoad *load = (NotifyDeferredLoad *)record) load->value = (ULONGLONG)(LONGLONG)result;
      return 1;
    }
    case FEATURE_NOTIFY_AFTER_MERGE:
      ChapterLoadIfSelected(context);
      return 1;
    case FEATURE_NOTIFY_AREA_LOADED:
    case FEATURE_NOTIFY_AREA_SAVED: {
      const NotifyAreaTransfer *area = (const NotifyAreaTransfer *)record;
      if (!area || area->area != (ULONGLONG)kAreaChapters || area->flags != kModeChapterItems) return 0;
      if (code == FEATURE_NOTIFY_AREA_LOADED)
        ChapterLoadAll(context, nullptr, 0);
      else
        ChapterSaveAll(context, nullptr);
      return 0;
    }
    case FEATURE_NOTIFY_SETFILE_WRITTEN: {
      const NotifySetFileWritten *written = (const NotifySetFileWritten *)record;
      if (!written) return 0;
      const DWORD flags = (DWORD)written->flags;
      switch (SettingsFileTransfer(context, flags)) {
        case Transfer::Load: ChapterLoadAll(context, written->fileName, flags); break;
        case Transfer::Save: ChapterSaveAll(context, written->fileName); break;
        case Transfer::None: break;
      }
      return 0;
    }
    default:
      return 0;
  }
}

INT ChapterOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  switch (code) {
    case FEATURE_NOTIFY_CREATE:
      if (work) *HistorySlot(work) = nullptr;
      return 0;
    case FEATURE_NOTIFY_FREE:
      HistoryFree(work);
      return 0;
    case FEATURE_NOTIFY_CTL_HIDDEN_STATE:
      return OnControlState(context, (NotifyCtlHiddenState *)record);
    case FEATURE_NOTIFY_DIALOG_BUTTON:
      OnDialogButton(context, (const NotifyDialogButton *)record);
      return 0;
    case FEATURE_NOTIFY_HISTORY_PUSH:
      HistoryPush(context, work);
      return 0;
    case FEATURE_NOTIFY_HISTORY_RESTORE:
      HistoryRestore(context, work);
      return 0;
    default:
      return ChapterApiOnNotify(context, code, record, work);
  }
}
