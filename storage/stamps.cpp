// User watermarks in the user settings file, the factory settings file or a given file.
#include "storage/stamps.h"

#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/sync.h"
#include "storage/presets.h"
#include "storage/settings_file.h"

namespace {

constexpr WORD kItemSelectWatermark = 60;  // zdmFuncSelectWaterMark
constexpr WORD kItemWatermarkKind = 117;   // zdmWmKind
constexpr WORD kItemWatermarkId = 118;     // zdmWmID

LONG ClampCount(UINT stored) {
  const INT count = (INT)stored;
  if (count < 0) return 0;
  return count > STAMP_LIST_MAX ? STAMP_LIST_MAX : count;
}

// "StampCount" of the language section `lang` of `file`.
LONG CountOf(LPCWSTR file, LPCWSTR lang) {
  if (!file || !file[0] || !lang) return 0;
  WCHAR section[LIST_SECTION_CHARS];
  lstrcpynW(section, lang, LIST_SECTION_CHARS);
  return ClampCount(IniGetInt(section, STAMP_KEY_COUNT, 0, file));
}

// Stamp<n><lang>; empty for a negative n or a name that does not fit (never cut to another
// section's name).
LPWSTR FormatSection(LPWSTR buffer, LONG n, LPCWSTR lang) {
  buffer[0] = 0;
  if (n < 0 || !lang || lstrlenW(lang) >= (int)LIST_SECTION_CHARS) return buffer;
  WCHAR text[LIST_SECTION_CHARS + 16];
  if (wsprintfW(text, W("Stamp%ld%s"), n, lang) < (int)LIST_SECTION_CHARS) lstrcpyW(buffer, text);
  return buffer;
}

BOOL LoadSection(DriverContext *context, LPCWSTR file, LPCWSTR section) {
  if (!context || !context->devmode || !file || !file[0] || !section || !section[0]) return FALSE;
  // A section that lacks some keys still loads the others: the status tells whether it was read.
  SetFileLoadIn(context->printer, context, file, SETFILE_WATERMARK, section);
  return SetFileGetLastError(context) == SETFILE_STATUS_OK;
}

// Watermark n of `file` in the language `lang` into the items; item 118 becomes n.
BOOL LoadIndexed(DriverContext *context, LPCWSTR file, LPCWSTR lang, LONG n) {
  if (!context || n < 0 || n > STAMP_INDEX_SPARE) return FALSE;
  WCHAR section[LIST_SECTION_CHARS];
  BOOL loaded = LoadSection(context, file, FormatSection(section, n, lang));
  ItemSetValueById(context, kItemWatermarkId, (ULONGLONG)n);
  return loaded;
}

// Frees the preset snapshots after a change of the watermark list, so that no preset applies a
// copy taken before it.
void FreePresetSnapshots(DriverContext *context) { PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE); }

}  // namespace

LONG StampGetCount(DriverContext *context) {
  if (!context) return 0;
  return CountOf(PathGetUserSettingsFile(context), IniGetLanguageSectionName(context));
}

BOOL StampSetCount(DriverContext *context, LONG count) {
  if (!context) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return FALSE;
  WCHAR lang[LIST_SECTION_CHARS], text[16];
  lstrcpynW(lang, IniGetLanguageSectionName(context), LIST_SECTION_CHARS);
  wsprintfW(text, W("%ld"), count < 0 ? 0L : count);
  SyncMutexHold hold;
  return IniSetString(lang, STAMP_KEY_COUNT, text, file);
}

LPWSTR StampFormatSection(LPWSTR buffer, LONG n, DriverContext *context) {
  if (!buffer) return buffer;
  return FormatSection(buffer, n, LangGetCode(context));
}

BOOL StampLoadBySection(DriverContext *context, LPCWSTR section) {
  if (!context) return FALSE;
  return LoadSection(context, PathGetUserSettingsFile(context), section);
}

BOOL StampLoadByIndex(DriverContext *context, LONG n) {
  if (!context) return FALSE;
  return LoadIndexed(context, PathGetUserSettingsFile(context), LangGetCode(context), n);
}

BOOL StampSaveBySection(DriverContext *context, LPCWSTR section) {
  if (!context || !context->devmode || !section || !section[0]) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  BOOL saved = FALSE;
  if (file && file[0]) {
    saved = SetFileSaveIn(context->printer, context, file, SETFILE_WATERMARK, section);
  }
  FreePresetSnapshots(context);
  return saved;
}

BOOL StampSaveByIndex(DriverContext *context, LONG n) {
  if (!context || !context->devmode) return FALSE;
  if (n < 0 || (n >= STAMP_LIST_MAX && n != STAMP_INDEX_SPARE)) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  if (n != STAMP_INDEX_SPARE && n >= StampGetCount(context) && !StampSetCount(context, n + 1)) return FALSE;
  ItemSetValueById(context, kItemWatermarkId, (ULONGLONG)n);
  WCHAR section[LIST_SECTION_CHARS];
  return StampSaveBySection(context, StampFormatSection(section, n, context));
}

BOOL StampDeleteByIndex(DriverContext *context, LONG n) {
  if (!context || !context->devmode) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  const LONG count = StampGetCount(context);
  if (n < 0 || n >= count) return FALSE;
  // The moves load each later watermark into the live settings; the history level gives them
  // back afterwards. Without one the delete is not made.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) return FALSE;
  // The count stays until every later watermark has moved down, so a delete cut short anywhere
  // leaves each watermark listed (one of them twice at most), never a shorter list.
  BOOL moved = TRUE;
  for (LONG k = n + 1; k < count && moved; k++) {
    StampLoadByIndex(context, k);
    moved = StampSaveByIndex(context, k - 1);
  }
  DevmodeHistoryPop(context, TRUE);
  // A failed move leaves the count at the watermarks moved so far plus the rest unmoved.
  BOOL counted = StampSetCount(context, moved ? count - 1 : count);
  FreePresetSnapshots(context);
  return moved && counted;
}

void StampReloadCurrent(DriverContext *context) {
  if (!context || !context->devmode) return;
  if (!ItemGetValueById(context, kItemSelectWatermark, nullptr)) return;
  if (!ItemIsAllowedValue(kItemWatermarkKind, (INT)ItemGetValueById(context, kItemWatermarkKind, nullptr))) return;
  StampLoadByIndex(context, (LONG)ItemGetValueById(context, kItemWatermarkId, nullptr));
}

LONG StampGetFactoryCount(DriverContext *context) {
  if (!context) return 0;
  return CountOf(PathGetFactorySettingsFile(context), IniGetLanguageSectionName(context));
}

BOOL StampLoadFactoryBySection(DriverContext *context, LPCWSTR section) {
  if (!context) return FALSE;
  return LoadSection(context, PathGetFactorySettingsFile(context), section);
}

BOOL StampLoadFactoryByIndex(DriverContext *context, LONG n) {
  if (!context) return FALSE;
  return LoadIndexed(context, PathGetFactorySettingsFile(context), LangGetCode(context), n);
}

LONG StampGetCountOf(LPCWSTR path, LPCWSTR lang, DriverContext *) { return CountOf(path, lang); }

BOOL StampLoadFromFileBySection(LPCWSTR path, LPCWSTR section, DriverContext *context) {
  return LoadSection(context, path, section);
}

BOOL StampLoadFromFileByIndex(LPCWSTR path, LPCWSTR lang, LONG n, DriverContext *context) {
  return LoadIndexed(context, path, lang, n);
}
