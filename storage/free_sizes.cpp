// The ten free paper sizes of the user settings file and the walks over them.
#include "storage/free_sizes.h"

#include <string.h>

#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/system/ini.h"
#include "core/system/sync.h"
#include "storage/settings_file.h"
#include "storage/settings_text.h"

namespace {

// Change-flag bit that marks the slots loaded for the rest of the context's life.
constexpr DWORD kChangeFlagFreeSizesLoaded = 0x4000000;
constexpr WORD kFirstItem = ITEM_FREE_SIZE_NAME;       // 915-919
constexpr WORD kFirstSourceItem = ITEM_SRC_FREE_SIZE_NAME;  // 920-924
// Items are reached as first + i, so the ids of both runs must stay consecutive.
constexpr WORD kItemCount = 5;

// A factory size's keys, their literal names for items without a name, and the defaults of
// missing keys (A4 portrait on the multi-purpose tray).
struct FactoryKey {
  WORD item;
  const WCHAR *name;
  INT fallback;
};
// FreeSizeLoadFactoryDefaults reads its values by position, so the row order is fixed: width,
// length, tray, orientation. The default sizes are in 1/1200 inch: 9921 / 1200 is 8.27 inches, or
// 210 mm, and 14031 / 1200 is 11.69 inches, or 297 mm.
static constexpr FactoryKey kFactoryKeys[] = {
    {ITEM_FREE_SIZE_WIDTH,  W("wdmFreeSizeWidth"),  9921},
    {ITEM_FREE_SIZE_LENGTH, W("wdmFreeSizeLength"), 14031},
    {ITEM_FREE_SIZE_TRAY,   W("wdmFreeSizeTray"),   4},
    {ITEM_FREE_SIZE_ORIENT, W("wdmFreeSizeOrient"), 1},
};
static_assert(std::size(kFactoryKeys) == 4 && kFactoryKeys[0].item + 3 == kFactoryKeys[3].item,
              "width, length, tray and orientation in item order");

bool ValidIndex(LONG n) { return n >= 0 && n < FREE_SIZE_LIST_COUNT; }

void ClearItems(DriverContext *context, WORD first, WORD count) {
  for (WORD i = 0; i < count; i++) ItemSetValueById(context, (WORD)(first + i), 0);
}

// Loads `section` of `file` under `flags`; FALSE when nothing was loaded.
BOOL LoadSection(DriverContext *context, LPCWSTR file, LPCWSTR section, DWORD flags) {
  // Without a path no load is made, so the status is not asked for either; it would speak of some
  // earlier load.
  if (!file || !file[0]) return FALSE;
  // A section that lacks some keys still loads the others: the status tells whether it was read.
  SetFileLoadIn(context->printer, context, file, flags, section);
  return SetFileGetLastError(context) == SETFILE_STATUS_OK;
}

// The decimal text of a count.
void CountText(LPWSTR text, LONG count) { wsprintfW(text, W("%ld"), count < 0 ? 0L : count); }

// The slot's texts from a wide text, cut to 63 bytes.
void SetSlotText(CHAR (&field)[FREE_SIZE_TEXT_BYTES], LPCWSTR text) {
  // The last byte is set to zero in any case, so the field is terminated even when the text fills
  // it.
  StrWideToAnsi(field, text, FREE_SIZE_TEXT_BYTES - 1);
  field[FREE_SIZE_TEXT_BYTES - 1] = 0;
}

}  // namespace

LONG FreeSizeGetCount(DriverContext *) { return FREE_SIZE_LIST_COUNT; }

// Size 3 with language code "us" gives "FreeSize3us"; "us" also stands in when the context has no
// code. The text is built in a larger local buffer and then cut to the LIST_SECTION_CHARS the
// caller must provide.
LPWSTR FreeSizeFormatSection(LPWSTR buffer, LONG n, DriverContext *context) {
  if (!buffer) return buffer;
  buffer[0] = 0;
  if (n < 0) return buffer;
  LPCWSTR code = LangGetCode(context);
  WCHAR text[LIST_SECTION_CHARS + 16];
  wsprintfW(text, W("FreeSize%ld%s"), n, code ? code : W("us"));
  lstrcpynW(buffer, text, LIST_SECTION_CHARS);
  return buffer;
}

BOOL FreeSizeLoadBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !context->devmode || !section) return FALSE;
  // Clearing first keeps a key missing from the section from showing the value of the size loaded
  // before.
  ClearItems(context, kFirstItem, kItemCount);
  BOOL loaded = LoadSection(context, PathGetUserSettingsFile(context), section, SETFILE_FREE_SIZE);
  // This is done whether or not the load succeeded, so without a settings file the per-slot items
  // take the cleared zeros instead of keeping an old size.
  FreeSizeStoreItemsBySection(context, section);
  return loaded;
}

void FreeSizeLoadByIndex(DriverContext *context, LONG n) {
  if (!context || !ValidIndex(n)) return;
  WCHAR section[LIST_SECTION_CHARS];
  FreeSizeLoadBySection(context, FreeSizeFormatSection(section, n, context));
}

BOOL FreeSizeLoadSourceBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !context->devmode || !section) return FALSE;
  ClearItems(context, kFirstSourceItem, kItemCount);
  // Unlike FreeSizeLoadBySection, this does not pass the values on to the per-slot items.
  return LoadSection(context, PathGetUserSettingsFile(context), section, SETFILE_SRC_FREE_SIZE);
}

BOOL FreeSizeLoadSourceByIndex(DriverContext *context, LONG n) {
  if (!context || !ValidIndex(n)) return FALSE;
  WCHAR section[LIST_SECTION_CHARS];
  return FreeSizeLoadSourceBySection(context, FreeSizeFormatSection(section, n, context));
}

BOOL FreeSizeSaveBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !context->devmode || !section) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  BOOL saved = FALSE;
  if (file && file[0]) {
    saved = SetFileSaveIn(context->printer, context, file, SETFILE_FREE_SIZE, section);
  }
  // The per-slot items follow the edited size even when the file could not be written; the return
  // value speaks of the file alone.
  FreeSizeStoreItemsBySection(context, section);
  return saved;
}

BOOL FreeSizeSaveByIndex(DriverContext *context, LONG n) {
  if (!context || !ValidIndex(n)) return FALSE;
  WCHAR section[LIST_SECTION_CHARS];
  return FreeSizeSaveBySection(context, FreeSizeFormatSection(section, n, context));
}

void FreeSizeStoreItemsBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !section) return;
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
    WCHAR name[LIST_SECTION_CHARS];
    // The size number is found by formatting the ten names and comparing, not by parsing. The
    // names carry the context's language code, so a section of another language matches none and
    // changes nothing.
    if (lstrcmpW(FreeSizeFormatSection(name, n, context), section) != 0) continue;
    const FreeSizeSlotItems *items = FreeSizeGetSlotItems(n);
    // The targets must stand in the order of items 916-919, since the source is
    // ITEM_FREE_SIZE_WIDTH + i. The name, item 915, is not copied.
    const WORD targets[] = {items->width, items->length, items->tray, items->orientation};
    for (WORD i = 0; i < 4; i++)
      ItemSetValueById(context, targets[i], ItemGetValueById(context, (WORD)(ITEM_FREE_SIZE_WIDTH + i), nullptr));
    return;
  }
}

void FreeSizeReloadAll(DriverContext *context) {
  if (!context || !context->workArea || !context->devmode) return;
  // Once the flag is set, later calls return here and do not read the file again.
  if (ChangeFlagsGet(context) & kChangeFlagFreeSizesLoaded) return;
  // Walking the list leaves the current settings as they were; without a history level the
  // walk would overwrite them, so it is not made.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) return;
  {
    // The walk reads the ten sections of one file and writes none: the file's path is worked
    // out and its text read once for all of them.
    PathHoldUserSettingsFile(context);
    // The hold ends at the closing brace of this block, before the path it was opened with is
    // released below.
    IniBufFileHold file(PathGetUserSettingsFile(context));
    // All sizes pass through the same items 915-919, so each must be captured into its slot before
    // the next load clears them.
    for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
      FreeSizeLoadByIndex(context, n);
      FreeSizeCaptureSlot(context, n);
    }
  }
  PathReleaseUserSettingsFile(context);
  DevmodeHistoryPop(context, TRUE);
  // This has to follow the pop, which puts the settings back and so undoes the per-slot values the
  // loads had stored. The slots still hold the list, and the items are filled from them again.
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) FreeSizeStoreSlotItems(context, n);
  // The flag is set only after a complete walk; a failed history push returns earlier and leaves
  // the next call free to try again.
  ChangeFlagsAdd(context, kChangeFlagFreeSizesLoaded);
}

void FreeSizeSaveAll(DriverContext *context) {
  if (!context || !context->devmode) return;
  // Applying a slot overwrites the current free-size items, so without a history level to return
  // to nothing is saved.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) return;
  // The reverse of the walk in FreeSizeReloadAll: a slot is put into items 915-919, and those are
  // saved to its section. A size that fails to save does not stop the others.
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
    FreeSizeApplySlot(context, n);
    FreeSizeSaveByIndex(context, n);
  }
  DevmodeHistoryPop(context, TRUE);
}

// The values go straight into the slots, not through items 915-919, so no devmode and no history
// level are needed. The per-slot items and the user's file are left as they are.
void FreeSizeLoadFactoryDefaults(DriverContext *context) {
  if (!context || !context->workArea) return;
  LPCWSTR factory = PathGetFactorySettingsFile(context);
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
    FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
    // The buffer starts zeroed, so a string that cannot be loaded leaves an empty name.
    WCHAR name[WORK_TEXT_CHARS] = {};
    ResLoadString(context, FREE_SIZE_NAME_STRING_FIRST + n, name, (INT)WORK_TEXT_CHARS, FALSE);
    name[WORK_TEXT_CHARS - 1] = 0;
    SetSlotText(slot->name, name);
    SetSlotText(slot->displayName, name);
    WCHAR section[LIST_SECTION_CHARS];
    FreeSizeFormatSection(section, n, context);
    LONG values[std::size(kFactoryKeys)];
    for (size_t k = 0; k < std::size(kFactoryKeys); k++) {
      LPCWSTR key = ItemGetName(context, kFactoryKeys[k].item);
      if (!key || !key[0]) key = kFactoryKeys[k].name;
      // Keys fall back one by one: a section that holds only a width of 6000 gives 6000 x 14031 on
      // tray 4. Without a factory file all four defaults are used.
      values[k] = factory && factory[0] ? (LONG)IniGetInt(section, key, kFactoryKeys[k].fallback, factory)
                                        : kFactoryKeys[k].fallback;
    }
    slot->width = values[0];
    slot->length = values[1];
    slot->tray = (SHORT)values[2];
    slot->orientation = (SHORT)values[3];
  }
}

LONG FreeSizeGetFactoryCount(DriverContext *context) {
  if (!context) return 0;
  LPCWSTR factory = PathGetFactorySettingsFile(context);
  if (!factory || !factory[0]) return 0;
  WCHAR lang[LIST_SECTION_CHARS];
  lstrcpynW(lang, IniGetLanguageSectionName(context), LIST_SECTION_CHARS);
  // The factory list counts as a whole or not at all: a stored count of 9 or 11 gives 0, just as a
  // missing key does.
  return IniGetInt(lang, FREE_SIZE_KEY_COUNT, 0, factory) == (UINT)FREE_SIZE_LIST_COUNT ? FREE_SIZE_LIST_COUNT : 0;
}

BOOL FreeSizeSetCount(DriverContext *context, LONG count) {
  if (!context) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return FALSE;
  WCHAR lang[LIST_SECTION_CHARS], text[16];
  lstrcpynW(lang, IniGetLanguageSectionName(context), LIST_SECTION_CHARS);
  // A negative count is written as 0. There is no upper limit here; FreeSizeGetCountOf applies one
  // when it reads.
  CountText(text, count);
  // The lock is held for the write and released when the function returns.
  SyncMutexHold hold;
  return IniSetString(lang, FREE_SIZE_KEY_COUNT, text, file);
}

BOOL FreeSizeLoadFactoryBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !context->devmode || !section) return FALSE;
  // Tray and orientation keep their values when the factory section lacks them.
  ClearItems(context, kFirstItem, 3);
  // The values stay in items 915-919; neither the per-slot items nor the user's file receive them
  // until the size is saved.
  return LoadSection(context, PathGetFactorySettingsFile(context), section, SETFILE_FREE_SIZE);
}

BOOL FreeSizeLoadFactoryByIndex(DriverContext *context, LONG n) {
  if (!context || !ValidIndex(n)) return FALSE;
  WCHAR section[LIST_SECTION_CHARS];
  return FreeSizeLoadFactoryBySection(context, FreeSizeFormatSection(section, n, context));
}

LONG FreeSizeGetCountOf(LPCWSTR file, LPCWSTR language) {
  if (!file || !file[0] || !language) return 0;
  WCHAR lang[LIST_SECTION_CHARS];
  lstrcpynW(lang, language, LIST_SECTION_CHARS);
  // The cast brings back the sign: a stored -1 read as 0xFFFFFFFF becomes -1 again and gives 0,
  // not the list's size. A stored 25 gives 10.
  const INT count = (INT)IniGetInt(lang, FREE_SIZE_KEY_COUNT, 0, file);
  return count < 0 ? 0 : count > FREE_SIZE_LIST_COUNT ? FREE_SIZE_LIST_COUNT : count;
}

BOOL FreeSizeLoadFromFileBySection(LPCWSTR file, LPCWSTR section, DriverContext *context) {
  // All arguments are checked before the items are cleared, so a refused call leaves the current
  // size in place.
  if (!context || !context->devmode || !section || !section[0] || !file || !file[0]) return FALSE;
  ClearItems(context, kFirstItem, kItemCount);
  // Only a size the file holds whole counts as loaded.
  const BOOL whole = SetFileLoadIn(context->printer, context, file, SETFILE_FREE_SIZE, section);
  // Both tests are needed: LoadSection looks at the status alone and accepts a section that lacks
  // keys, while here the load's own result must be true as well.
  return whole && SetFileGetLastError(context) == SETFILE_STATUS_OK;
}

BOOL FreeSizeLoadFromFileByIndex(LPCWSTR file, LPCWSTR language, LONG n, DriverContext *context) {
  // The length check also protects the formatting below: "FreeSize", one digit, at most
  // LIST_SECTION_CHARS - 1 characters of language and the terminator need LIST_SECTION_CHARS + 9
  // places, within the 16 extra ones.
  if (!context || !language || !ValidIndex(n) || lstrlenW(language) >= (int)LIST_SECTION_CHARS) return FALSE;
  // A name that does not fit is refused, never cut to another section's name.
  WCHAR section[LIST_SECTION_CHARS + 16];
  // wsprintfW returns the length without the terminator, so a result equal to LIST_SECTION_CHARS
  // is already one character too long.
  if (wsprintfW(section, W("FreeSize%ld%s"), n, language) >= (int)LIST_SECTION_CHARS) return FALSE;
  return FreeSizeLoadFromFileBySection(file, section, context);
}
