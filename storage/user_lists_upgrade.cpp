// Upgrade and repair of the user lists.
#include "storage/user_lists_upgrade.h"

#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "storage/free_sizes.h"
#include "storage/locale_defaults.h"
#include "storage/presets.h"
#include "storage/printer_level_items.h"
#include "storage/quality_lists.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr LONG kFreeSizes = 10;
constexpr WORD kItemWatermarkKind = 117;  // zdmWmKind
constexpr WORD kItemWmChar = 929, kItemWmImage = 930, kItemWmCharName = 931, kItemWmImageName = 932;
constexpr DWORD kReadonlyChars = 16;
constexpr DWORD kValueChars = 8;
constexpr DWORD kDriverKeysUpgrade = 2;  // SettingsCopyDriverKeys mode of an upgrade
constexpr WORD kChapterLimitItems[] = {994, 995};  // wdmChapterMax, wdmChapterTrayMax
// The limits of a printer whose settings name none (nothing else ever stores them, and a limit
// of 0 leaves the chapter dialog unable to add a chapter): the chapters a two-digit number
// column shows, and the three chapter trays the printer's defaults and separators name.
constexpr WORD kChapterLimitDefaults[] = {99, 3};

// One list's entries run inside a history level popped with restore.
class HistoryLevel {
 public:
  explicit HistoryLevel(DriverContext *context) : context_(context) { DevmodeHistoryPush(context_); }
  ~HistoryLevel() { DevmodeHistoryPop(context_, TRUE); }
  HistoryLevel(const HistoryLevel &) = delete;
  HistoryLevel &operator=(const HistoryLevel &) = delete;

 private:
  DriverContext *context_;
};

// The value of `key` in `section` of `file` is empty or missing.
bool ValueMissing(LPCWSTR file, LPCWSTR section, LPCWSTR key) {
  WCHAR value[kValueChars] = {};
  return IniGetString(section, key, W(""), value, kValueChars, file) == 0;
}

bool HasText(LPCWSTR text) { return text && text[0]; }

}  // namespace

void PresetUpgradeAll(DriverContext *context) {
  if (!context) return;
  LPWSTR path = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  if (!path) return;
  HistoryLevel level(context);
  LONG count = PresetGetCount(context);
  for (LONG n = 0; n < count; n++) {
    WCHAR key[PRESET_KEY_CHARS];
    WCHAR readonly[kReadonlyChars] = {};
    PresetFormatKey(key, n, PRESET_KEY_PATH);
    if (PresetGetPath(context, key, path))
      IniGetString(PrnGetPrinterName(context), PRESET_KEY_READONLY, W(""), readonly, kReadonlyChars, path);
    PresetLoadDefaultsByIndex(context, n);
    PresetLoadByIndex(context, n);
    PresetSaveByIndex(context, n);
    // The store rewrites the printer's section of the file, so the protection is put back. The
    // path is read again: the load may have dropped an unreadable file from the entry.
    if (readonly[0] && PresetGetPath(context, key, path))
      IniSetString(PrnGetPrinterName(context), PRESET_KEY_READONLY, readonly, path);
  }
  MemFree(path);
}

void QualityUpgradeAll(DriverContext *context) {
  if (!context) return;
  HistoryLevel level(context);
  LONG count = QualityGetCount(context);
  for (LONG n = 0; n < count; n++) {
    QualityLoadDefaultsByIndex(context, n);
    QualityLoadByIndex(context, n);
    QualitySaveByIndex(context, n);
  }
}

void StampUpgradeAll(DriverContext *context) {
  if (!context) return;
  HistoryLevel level(context);
  LONG count = StampGetCount(context);
  for (LONG n = 0; n < count; n++) {
    StampLoadByIndex(context, n);
    StampSaveByIndex(context, n);
  }
}

void FreeSizeUpgradeAll(DriverContext *context) {
  if (!context) return;
  HistoryLevel level(context);
  for (LONG n = 0; n < kFreeSizes; n++) {
    FreeSizeLoadByIndex(context, n);
    FreeSizeSaveByIndex(context, n);
  }
}

DWORD UserListsUpgrade(HANDLE printer, DriverContext *context) {
  if (!context) return 1;
  if (!PrnIsClientConnection(context)) DevSettingsSavePrinterAreaWithFonts(printer, context);
  SettingsRefreshDriverKeys(context);
  PresetUpgradeAll(context);
  QualityUpgradeAll(context);
  StampUpgradeAll(context);
  FreeSizeUpgradeAll(context);
  return 1;
}

BOOL SettingsRefreshDriverKeys(DriverContext *context) {
  return context ? SettingsCopyDriverKeys(context, kDriverKeysUpgrade, nullptr) : FALSE;
}

// ---- Repair ----

BOOL FreeSizeNeedsRepair(DriverContext *context) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  for (LONG n = 0; n < kFreeSizes; n++) {
    WCHAR section[LIST_SECTION_CHARS];
    FreeSizeFormatSection(section, n, context);
    for (WORD item = ITEM_FREE_SIZE_WIDTH; item <= ITEM_FREE_SIZE_ORIENT; item++) {
      LPCWSTR key = ItemGetName(context, item);
      if (HasText(key) && ValueMissing(file, section, key)) return TRUE;
    }
  }
  return FALSE;
}

BOOL StampNeedsRepair(DriverContext *context) {
  LONG count = StampGetCount(context);
  if (count < 1) return TRUE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  const ItemRowTable *table = context->itemTable;
  LPCWSTR kindKey = ItemGetName(context, kItemWatermarkKind);
  for (LONG n = 0; n < count; n++) {
    WCHAR section[LIST_SECTION_CHARS];
    StampFormatSection(section, n, context);
    if (HasText(kindKey) && ValueMissing(file, section, kindKey)) return TRUE;
    INT kind = HasText(kindKey) ? (INT)IniGetInt(section, kindKey, 0, file) : 0;
    for (ULONGLONG r = 0; table && table->rows && r < table->count; r++) {
      const ItemRow *row = &table->rows[r];
      if (!ItemIsInWatermarkSet(row) || row->id == kItemWatermarkKind) continue;
      if ((row->id == kItemWmChar || row->id == kItemWmCharName) && kind != 1) continue;
      if ((row->id == kItemWmImage || row->id == kItemWmImageName) && kind != 2) continue;
      LPCWSTR key = ItemGetName(context, row->id);
      if (HasText(key) && ValueMissing(file, section, key)) return TRUE;
    }
  }
  return FALSE;
}

BOOL UserListsRepair(DriverContext *context) {
  if (!context || !context->devmode || !context->workArea) return FALSE;
  if (!HasText(PathGetFactorySettingsFile(context)) || !HasText(PathGetUserSettingsFile(context)) ||
      !HasText(PrnGetPrinterName(context)) || !HasText(IniGetLanguageSectionName(context)))
    return FALSE;

  LONG factorySizes = FreeSizeGetFactoryCount(context);
  if (FreeSizeNeedsRepair(context)) {
    HistoryLevel level(context);
    FreeSizeSetCount(context, factorySizes);
    for (LONG n = 0; n < factorySizes; n++) {
      FreeSizeLoadFactoryByIndex(context, n);
      FreeSizeSaveByIndex(context, n);
    }
  }

  if (StampNeedsRepair(context)) {
    LONG count = StampGetCount(context);
    LONG factory = StampGetFactoryCount(context);
    HistoryLevel level(context);
    if (count < factory) {
      StampSetCount(context, factory);
      count = factory;
    }
    for (LONG n = 0; n < count; n++) {
      StampLoadFactoryByIndex(context, n < factory ? n : 0);
      StampLoadByIndex(context, n);
      StampSaveByIndex(context, n);
    }
  }
  return TRUE;
}

// ---- Chapter limits and the deferred load ----

void ChapterLoadLimits(DriverContext *context) {
  if (!context || !context->devmode) return;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return;
  for (size_t i = 0; i < std::size(kChapterLimitItems); i++) {
    const WORD id = kChapterLimitItems[i];
    ItemRow *row = ItemFindById(context, id);
    if (!row) continue;
    if (!ItemGetValue(context, row)) ItemSetValue(context, row, kChapterLimitDefaults[i]);
    // The items have no ini key of their own: they are kept under their names.
    LPCWSTR key = HasText(row->key) ? row->key : ItemGetName(context, id);
    if (!HasText(key)) continue;
    WCHAR text[24];
    IniGetString(IniGetPrinterSection(context), key, W(""), text, 24, file);
    if (!text[0]) continue;
    // Digits only, saturating at the items' 16 bits: a hostile number is a large one, not a
    // wrapped one.
    ULONGLONG value = 0;
    for (const WCHAR *p = text; *p >= W('0') && *p <= W('9') && value <= 0xFFFF; p++) value = value * 10 + (*p - W('0'));
    ItemSetValueById(context, id, value > 0xFFFF ? 0xFFFF : value);
  }
}

DWORD FeatureRequestDeferredLoad(DriverContext *context) {
  NotifyDeferredLoad record = {1};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_DEFERRED_LOAD, &record);
  return (DWORD)(record.value & 0xffffffffu);
}
