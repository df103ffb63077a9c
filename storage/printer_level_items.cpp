// The printer-level items in printer data and the user settings file. See
// storage/printer_level_items.h.
#include "storage/printer_level_items.h"

#include <cstring>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "core/system/sync.h"
#include "storage/admin_lock_store.h"
#include "storage/font_lists.h"
#include "storage/printer_data.h"
#include "storage/settings_file.h"
#include "storage/settings_snapshot.h"
#include "storage/settings_values.h"
#include "ui64/devicecomm/data_manager.h"

namespace {

constexpr WORD ITEM_FIRST_LOADED = 35;
constexpr WORD ITEM_HEADER_FIRST = 697;  // private header and environment bytes: never loaded
constexpr WORD ITEM_HEADER_LAST = 722;
constexpr WORD ITEM_ACTION_FIRST = 211;  // zdmActionSecurity ... zdmAction15, one 16-bit word
constexpr WORD ITEM_ACTION_LAST = 226;
constexpr WORD ITEM_SPECIAL_FIRST = 1169;  // wdmSpecial1 ... wdmSpecial16
constexpr WORD ITEM_SPECIAL_LAST = 1184;
constexpr WORD ITEM_SPECIAL_FUNC_FIRST = 1185;  // wdmSpecial1Func0 ... wdmSpecial2Func7
constexpr WORD ITEM_SPECIAL_FUNC_LAST = 1200;
constexpr WORD ITEM_LOCK_VALUES_FIRST = 1201;  // wdmLock000Info ... wdmLock015Info
constexpr WORD ITEM_LOCK_VALUES_LAST = 1216;
constexpr WORD ITEM_CUSTOM_FUNC_FIRST = 1462;
constexpr WORD ITEM_CUSTOM_FUNC_LAST = 1493;
constexpr WORD ITEM_CUSTOM_MEDIA_FIRST = 1495;
constexpr WORD ITEM_CUSTOM_MEDIA_LAST = 1543;
constexpr WORD ITEM_SERVER_LOG_CODE = 10001;
constexpr WORD ITEM_LOG_CODE_USE = 10002;
constexpr WORD ITEM_LOG_CODE_USE_2 = 10003;
constexpr WORD ITEM_FONT_LISTS_FIRST = 10004;  // saved with the font lists
constexpr WORD ITEM_FONT_LISTS_LAST = 10009;
constexpr WORD ITEM_LOGGING = 10275;  // the one REG_DWORD value
constexpr WORD ITEM_PRINTER_FIRST = 10001;
constexpr WORD ITEM_PRINTER_LAST = 10434;
constexpr WORD ITEM_PRINTER_OWN_LAST = 10011;
constexpr WORD ITEM_PRINTER_EXCLUDED_A = 10354;
constexpr WORD ITEM_PRINTER_EXCLUDED_B = 10355;

constexpr DWORD LOCK_FEATURE_LEVEL = 2;
constexpr DWORD CUSTOM_MEDIA_FEATURE_LEVEL = 5;
constexpr DWORD BUILD_OPTION_CUSTOM_MEDIA = 12;
constexpr DWORD MODEL_FLAG_CUSTOM_MEDIA = 1;
constexpr WORD FEATURE_COMMAND_CAPTURE_LOCKS = 312;
// Usages whose contexts leave the user settings file alone.
constexpr DWORD USAGE_WITHOUT_SETTINGS_FILE = 0x3010000;
// Largest width read through the stack; wider items through an allocated buffer.
constexpr DWORD SMALL_VALUE_BYTES = 1044;

// A run of one-bit items kept as one packed value in printer data.
typedef struct PackedRun {
  WORD first;
  WORD last;
  DWORD kind;  // the packed value's kind; its width and offset are the first item's
  LPCWSTR name;
} PackedRun;

constexpr PackedRun kLockRuns[] = {
    {10386, 10417, ITEM_KIND_U32, PACKED_LOCK_INFO},
    {10418, 10425, ITEM_KIND_U8,  PACKED_LOCK_BITS_0},
    {10426, 10433, ITEM_KIND_U8,  PACKED_LOCK_BITS_1},
};

const PackedRun *FindLockRun(WORD id) {
  for (const PackedRun &run : kLockRuns)
    if (id >= run.first && id <= run.last) return &run;
  return nullptr;
}

bool InRange(WORD id, WORD first, WORD last) { return id >= first && id <= last; }

// Gives a row another key and kind (keeping its area and width) for its lifetime.
class RowAs {
 public:
  RowAs(ItemRow *row, LPCWSTR key, DWORD kind) : row_(row), key_(row->key), type_(row->type) {
    row->key = key;
    row->type = ItemTypeMake(ItemTypeGetArea(type_), kind, ItemTypeGetSize(type_));
  }
  ~RowAs() { Restore(); }
  void Restore() {
    row_->key = key_;
    row_->type = type_;
  }
  void Apply(LPCWSTR key, DWORD kind) {
    row_->key = key;
    row_->type = ItemTypeMake(ItemTypeGetArea(type_), kind, ItemTypeGetSize(type_));
  }
  RowAs(const RowAs &) = delete;
  RowAs &operator=(const RowAs &) = delete;

 private:
  ItemRow *row_;
  LPCWSTR key_;
  DWORD type_;
};

// The settings-file transfers happen for every context but those of kind 1 and of the usages
// that never read the user's file.
bool UsesSettingsFile(const DriverContext *context) {
  const WorkArea *work = context->workArea;
  return work->kind != 1 && (work->usage & USAGE_WITHOUT_SETTINGS_FILE) == 0;
}

// Alias mode: asks the feature handlers (notification `code`) whether the item may be kept
// under its own name; when it may, it is from now on. FALSE when vetoed.
bool AliasItem(DriverContext *context, ItemRow *row, DWORD code, DWORD mode) {
  NotifyPrinterItem record = {mode, row, 0};
  FeatureDispatchNotify(context, code, &record);
  if (record.veto == 1) return false;
  row->key = row->side ? row->side->name : nullptr;
  if (row->storeMode != ITEM_STORE_INI) CtxRowListsDrop(context);
  row->storeMode = ITEM_STORE_INI;
  return true;
}

// Bytes a value of `kind` takes in printer data; 0 for the item's width.
DWORD PrinterValueBytes(DWORD kind) {
  switch (kind) {
    case ITEM_KIND_I8:
    case ITEM_KIND_U8: return 1;
    case ITEM_KIND_I16:
    case ITEM_KIND_U16: return 2;
    case ITEM_KIND_I32:
    case ITEM_KIND_U32: return 4;
    default: return kind >= ITEM_KIND_BIT0 && kind <= ITEM_KIND_BIT31 ? 4 : 0;
  }
}

// The packed job-action word in the user settings file: read as one key, else from the older
// per-bit keys, after which the packed key is written so that the next load finds it. The
// reads take the file's snapshot when there is one (null: the ini functions).
void LoadJobActions(HANDLE printer, DriverContext *context, ItemRow *first, LPCWSTR path, IniSnapshot *snapshot) {
  RowAs packed(first, PACKED_JOB_ACTIONS, ITEM_KIND_U16);
  if (SetFileReadItemFrom(context, first, path, snapshot)) return;
  packed.Restore();
  for (WORD id = ITEM_ACTION_FIRST; id <= ITEM_ACTION_LAST; id++)
    if (ItemRow *row = ItemFindById(context, id)) SetFileReadItemFrom(context, row, path, snapshot);
  packed.Apply(PACKED_JOB_ACTIONS, ITEM_KIND_U16);
  DevSettingsSaveItem(printer, context, first, path);
}

}  // namespace

BOOL DevSettingsIsPrinterItemForSave(const ItemRow *row) {
  if (!row) return FALSE;
  return InRange(row->id, ITEM_PRINTER_FIRST, ITEM_PRINTER_LAST) && row->id > ITEM_PRINTER_OWN_LAST &&
         row->id != ITEM_PRINTER_EXCLUDED_A && row->id != ITEM_PRINTER_EXCLUDED_B;
}

BOOL CustomMediaIsEnabled(const DriverContext *context) {
  return BuildLevelIsSupported(context, CUSTOM_MEDIA_FEATURE_LEVEL) && BuildFlagIsSet(BUILD_OPTION_CUSTOM_MEDIA) &&
         DriverModelFlagIsSet(context, MODEL_FLAG_CUSTOM_MEDIA);
}

BOOL DevSettingsLoadItemFromPrinter(HANDLE printer, DriverContext *context, ItemRow *row, DWORD mode,
                                    void *state) {
  if (!context || !row) return FALSE;
  if (!row->key) return TRUE;
  // The data manager's fetch (mode 0x10 with its state) reads the server's value and stores it
  // locally; any other load reads the printer's own data.
  const bool server = (mode & DEV_SETTINGS_MODE_DATA_MANAGER) && state;
  const DWORD regType = row->id == ITEM_LOGGING ? REG_DWORD : REG_BINARY;
  auto read = [&](void *buffer, DWORD size) -> BOOL {
    if (server)
      return DataMgrFetchPrinterData(printer, row->key, nullptr, (BYTE *)buffer, size, nullptr, regType,
                                     (DataMgrState *)state);
    return PrnGetData(printer, buffer, size, row->key);
  };
  if (ItemTypeIsBit(row->type)) {
    DWORD value = 0;
    if (!read(&value, sizeof value)) return FALSE;
    ItemSetValue(context, row, value);
    return TRUE;
  }
  BYTE *field = ItemGetAddress(context, row);
  const DWORD width = ItemTypeGetSize(row->type);
  if (!field || width == 0) return FALSE;
  BYTE small[SMALL_VALUE_BYTES];
  BYTE *buffer = width <= sizeof small ? small : (BYTE *)MemAllocZeroed(width);
  if (!buffer) return FALSE;
  // Zero first: a stored value shorter than the width leaves zeros after it.
  memset(buffer, 0, width);
  BOOL ok = read(buffer, width);
  if (ok) memcpy(field, buffer, width);
  if (buffer != small) MemFree(buffer);
  return ok;
}

BOOL DevSettingsSaveItemToPrinter(HANDLE printer, DriverContext *context, ItemRow *row) {
  if (!context || !row) return FALSE;
  if (!row->key) return TRUE;
  const DWORD kind = ItemTypeGetKind(row->type), width = ItemTypeGetSize(row->type);
  const DWORD type = row->id == ITEM_LOGGING ? REG_DWORD : REG_BINARY;
  if (DWORD bytes = PrinterValueBytes(kind)) {
    // Numbers little-endian of the kind's size; one-bit items as 0 or 1.
    const ULONGLONG value = ItemGetValue(context, row);
    BYTE data[4] = {(BYTE)value, (BYTE)(value >> 8), (BYTE)(value >> 16), (BYTE)(value >> 24)};
    return PrnSetData(printer, data, bytes, type, row->key);
  }
  // Text as its whole field; wide text as REG_SZ of the field's bytes.
  const BYTE *field = ItemGetAddress(context, row);
  if (!field || width == 0) return FALSE;
  return PrnSetData(printer, field, width, kind >= 13 && kind <= 15 ? REG_SZ : type, row->key);
}

BOOL DevSettingsSaveItemToPrinter(DriverContext *context, WORD item) {
  if (!context) return FALSE;
  return DevSettingsSaveItemToPrinter(context->printer, context, ItemFindById(context, item));
}

namespace {

BOOL SaveItem(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR file, bool onlyChanged) {
  if (!context || !row) return FALSE;
  if (ItemTypeGetArea(row->type) == ITEM_AREA_PRINTER && row->storeMode == ITEM_STORE_PRINTER_DATA)
    return DevSettingsSaveItemToPrinter(printer, context, row);
  if (row->storeMode != ITEM_STORE_INI) return TRUE;
  if (!file) file = PathGetUserSettingsFile(context);
  return onlyChanged ? SetFileSaveItemIfChanged(printer, context, row, file)
                     : SetFileWriteItem(printer, context, row, file, nullptr, nullptr);
}

}  // namespace

BOOL DevSettingsSaveItem(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR file) {
  return SaveItem(printer, context, row, file, false);
}

BOOL DevSettingsSaveItemIfChanged(HANDLE printer, DriverContext *context, ItemRow *row, LPCWSTR file) {
  return SaveItem(printer, context, row, file, true);
}

BOOL DevSettingsLoadItemByAlias(HANDLE printer, DriverContext *context, ItemRow *row) {
  if (!context || !row || !row->side || !row->side->name) return FALSE;
  LPCWSTR key = row->key;
  row->key = row->side->name;
  BOOL ok = DevSettingsLoadItemFromPrinter(printer, context, row, 0, nullptr);
  row->key = key;
  return ok;
}

BOOL DevSettingsSaveItemByAlias(HANDLE printer, DriverContext *context, ItemRow *row) {
  if (!context || !row || !row->side || !row->side->name) return FALSE;
  LPCWSTR key = row->key;
  row->key = row->side->name;
  BOOL ok = DevSettingsSaveItemToPrinter(printer, context, row);
  row->key = key;
  return ok;
}

BOOL LockInfoLoadPacked(HANDLE printer, DriverContext *context, ItemRow *firstRow, LONG area, DWORD packedKind,
                        LPCWSTR name, WORD firstId, WORD lastId) {
  if (!context || !firstRow) return FALSE;
  RowAs packed(firstRow, name, packedKind);
  LPCWSTR path = area == DEV_SETTINGS_AREA_PRINTER_ITEMS ? nullptr : PathGetUserSettingsFile(context);
  BOOL read = path ? SetFileReadItem(context, firstRow, path, nullptr, nullptr)
                   : DevSettingsLoadItemFromPrinter(printer, context, firstRow, 0, nullptr);
  if (read) return TRUE;
  // Repair: the items one by one (those with keys), then the packed value from them.
  packed.Restore();
  for (WORD id = firstId; id <= lastId && id >= firstId; id++)
    if (ItemRow *row = ItemFindById(context, id)) DevSettingsLoadItemFromPrinter(printer, context, row, 0, nullptr);
  packed.Apply(name, packedKind);
  DevSettingsSaveItem(printer, context, firstRow, path);
  return TRUE;
}

BOOL LockInfoSavePacked(HANDLE printer, DriverContext *context, ItemRow *firstRow, LONG /*area*/,
                        DWORD packedKind, LPCWSTR name) {
  if (!context || !firstRow) return FALSE;
  RowAs packed(firstRow, name, packedKind);
  DevSettingsSaveItem(printer, context, firstRow, nullptr);
  return TRUE;
}

namespace {

// The settings file read once for a run of its keys, kept with the path it was read from; a
// step that may write the file drops it, and the next key reads the file again.
class SnapshotHold {
 public:
  ~SnapshotHold() { Drop(); }
  IniSnapshot *Get(LPCWSTR path) {
    if (tried_ && !(path && WcsCmp(path, path_) == 0)) Drop();
    if (!tried_) {
      tried_ = TRUE;
      if (path && WcsLen(path) < MAX_PATH) {
        WcsCpyN(path_, MAX_PATH, path);
        snapshot_ = IniSnapshotRead(path);
      }
    }
    return snapshot_;
  }
  void Drop() {
    IniSnapshotFree(snapshot_);
    snapshot_ = nullptr;
    tried_ = FALSE;
    path_[0] = 0;
  }

 private:
  IniSnapshot *snapshot_ = nullptr;
  BOOL tried_ = FALSE;
  WCHAR path_[MAX_PATH] = {};
};

// The rows of area `key` that LoadArea outside alias mode may touch: those in the settings file,
// the printer area's in printer data, and those of the id ranges it handles itself. Every other
// row it passes over.
bool MayLoad(const ItemRow *row, ULONG_PTR key) {
  const WORD id = row->id;
  if (ItemTypeGetArea(row->type) != (DWORD)key || InRange(id, ITEM_HEADER_FIRST, ITEM_HEADER_LAST)) return FALSE;
  return (row->storeMode == ITEM_STORE_PRINTER_DATA && key == ITEM_AREA_PRINTER) || row->storeMode == ITEM_STORE_INI ||
         InRange(id, ITEM_SPECIAL_FIRST, ITEM_SPECIAL_LAST) || InRange(id, ITEM_LOCK_VALUES_FIRST, ITEM_LOCK_VALUES_LAST) ||
         InRange(id, ITEM_SPECIAL_FUNC_FIRST, ITEM_SPECIAL_FUNC_LAST);
}

DWORD LoadArea(HANDLE printer, DriverContext *context, LONG area, DWORD mode, void *state, SnapshotHold &hold) {
  if (!context || !context->devmode || !context->workArea || !context->itemTable) return 1;
  SyncMutexAcquire(context);
  LPCWSTR path = PathGetUserSettingsFile(context);
  const bool locks = BuildLevelIsSupported(context, LOCK_FEATURE_LEVEL);
  const bool customMedia = CustomMediaIsEnabled(context);
  const bool settingsFile = UsesSettingsFile(context);
  ItemRow *actions = nullptr;
  DWORD specialsEnabled = 0;
  ItemRowTable *table = context->itemTable;
  // With aliases any step may write the file: no snapshot then.
  if (mode == DEV_SETTINGS_MODE_ALIAS) hold.Drop();
  auto dropSnapshot = [&] { hold.Drop(); };
  auto currentSnapshot = [&]() -> IniSnapshot * { return mode == DEV_SETTINGS_MODE_ALIAS ? nullptr : hold.Get(path); };
  auto visit = [&](ItemRow *row) {
    const WORD id = row->id;
    if (InRange(id, ITEM_HEADER_FIRST, ITEM_HEADER_LAST)) return;
    if (mode == DEV_SETTINGS_MODE_ALIAS && !AliasItem(context, row, FEATURE_NOTIFY_LOAD_PRINTER_ITEM, mode)) return;
    const DWORD itemArea = ItemTypeGetArea(row->type);
    if (area != DEV_SETTINGS_AREA_ALL && (DWORD)area != itemArea) return;
    if (InRange(id, ITEM_SPECIAL_FIRST, ITEM_SPECIAL_LAST)) {
      if (itemArea == ITEM_AREA_SCRATCH && BuildFlagIsSet(id - ITEM_SPECIAL_FIRST)) specialsEnabled++;
      return;
    }
    if (locks && InRange(id, ITEM_LOCK_VALUES_FIRST, ITEM_LOCK_VALUES_LAST)) {
      // The capture copies item values in memory and writes no store: the snapshot stays.
      if (id == ITEM_LOCK_VALUES_FIRST) FeatureDispatchCommand(context, FEATURE_COMMAND_CAPTURE_LOCKS);
      return;
    }
    if (InRange(id, ITEM_SPECIAL_FUNC_FIRST, ITEM_SPECIAL_FUNC_LAST)) {
      ItemSetValue(context, row, BuildFlagIsSet(id - ITEM_SPECIAL_FUNC_FIRST) ? 1 : 0);
      return;
    }
    if (itemArea == ITEM_AREA_PRINTER && row->storeMode == ITEM_STORE_PRINTER_DATA) {
      if (const PackedRun *run = locks ? FindLockRun(id) : nullptr) {
        if (id == run->first) {
          dropSnapshot();
          LockInfoLoadPacked(printer, context, row, DEV_SETTINGS_AREA_PRINTER_ITEMS, run->kind, run->name, run->first, run->last);
        }
        return;
      }
      if (customMedia && InRange(id, ITEM_CUSTOM_MEDIA_FIRST, ITEM_CUSTOM_MEDIA_LAST)) {
        if (id == ITEM_CUSTOM_MEDIA_FIRST) {
          dropSnapshot();
          CustomMediaLoad(printer, context);
        }
        return;
      }
      DevSettingsLoadItemFromPrinter(printer, context, row, mode, state);
      return;
    }
    if (row->storeMode != ITEM_STORE_INI || !settingsFile) return;
    if (itemArea != ITEM_AREA_PRINTER && InRange(id, ITEM_ACTION_FIRST, ITEM_ACTION_LAST)) {
      if (id == ITEM_ACTION_FIRST) actions = row;
      return;
    }
    SetFileReadItemFrom(context, row, path, currentSnapshot());
  };
  // One area's rows come from the context's list of the rows its load may touch, or else from
  // its index of the rows by area, in the order of the table, and that walk keeps the list;
  // alias mode asks about every row, so it (and the load of every area) walks them all.
  const SHORT firstLoaded = ITEM_FIRST_LOADED - 1;
  const bool listable = mode != DEV_SETTINGS_MODE_ALIAS && area >= ITEM_AREA_NONE && area <= ITEM_AREA_SCRATCH;
  const DWORD which = CTX_ROWS_AREA_LOAD + (DWORD)area;
  DWORD listed = 0;
  if (const WORD *positions = listable ? CtxRowListFind(context, which, (ULONG_PTR)area, &listed) : nullptr) {
    for (DWORD p = 0; p < listed; p++) visit(&table->rows[positions[p]]);
  } else {
    ItemAreaRun whole = {(WORD)firstLoaded, (WORD)((SHORT)table->count - 1)};
    const ItemAreaRun *runs = &whole;
    DWORD runCount = (SHORT)table->count > firstLoaded ? 1 : 0;
    if (mode != DEV_SETTINGS_MODE_ALIAS && area != DEV_SETTINGS_AREA_ALL)
      ItemAreaGetRuns(context, (DWORD)area, &runs, &runCount);  // leaves the whole walk when it has no runs
    DWORD generation = 0;
    WORD *found = listable ? CtxRowListStart(context, (DWORD)table->count, &generation) : nullptr;
    DWORD length = 0;
    for (DWORD r = 0; r < runCount; r++) {
      const SHORT last = (SHORT)runs[r].last;
      for (SHORT i = (SHORT)runs[r].first < firstLoaded ? firstLoaded : (SHORT)runs[r].first; i <= last; i++) {
        ItemRow *row = &table->rows[i];
        if (!listable) {
          visit(row);
        } else if (MayLoad(row, (ULONG_PTR)area)) {
          if (found) found[length++] = (WORD)i;
          visit(row);
        }
      }
    }
    CtxRowListKeep(context, which, (ULONG_PTR)area, found, length, generation);
  }
  if (actions) {
    LoadJobActions(printer, context, actions, path, currentSnapshot());
    dropSnapshot();  // it may have written the packed key
  }
  NotifyAreaTransfer loaded = {(ULONGLONG)(LONGLONG)area, mode};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_AREA_LOADED, &loaded);
  if (locks && AdminLockIsDefaultLocked(context)) AdminLockLoadDefaultData(printer, context);
  // The per-user function settings come with the settings file's own load.
  if (specialsEnabled) {
    UserSettingsEnabledLoad(context);
    UserFunctionSettingsLoad(context);
  }
  SyncMutexRelease(context);
  return 1;
}

}  // namespace

DWORD DevSettingsLoadAreaEx(HANDLE printer, DriverContext *context, LONG area, DWORD mode, void *state) {
  SnapshotHold hold;
  return LoadArea(printer, context, area, mode, state, hold);
}

DWORD DevSettingsLoadArea(HANDLE printer, DriverContext *context, LONG area, DWORD mode) {
  return DevSettingsLoadAreaEx(printer, context, area, mode, nullptr);
}

DWORD DevSettingsLoadByType(DriverContext *context, DWORD kind) {
  if (!context) return 1;
  HANDLE printer = context->printer;
  switch ((LONG)kind) {
    case 1: {
      // The two areas read the settings file once between them, under the lock the loads take,
      // so both see the same file; nothing between them writes it.
      SyncMutexAcquire(context);
      {
        SnapshotHold hold;
        LoadArea(printer, context, DEV_SETTINGS_AREA_SCRATCH, 0, nullptr, hold);
        LoadArea(printer, context, DEV_SETTINGS_AREA_DEVMODE, 0, nullptr, hold);
      }
      SyncMutexRelease(context);
      break;
    }
    case 2:
      DevSettingsLoadArea(printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, 0);
      FontLoadAll(printer, context);
      break;
    case DEV_SETTINGS_AREA_ALL:
      DevSettingsLoadArea(printer, context, DEV_SETTINGS_AREA_ALL, 0);
      FontLoadAll(printer, context);
      break;
    default:
      break;
  }
  return 1;
}

// Keeps the error of the first printer-data write the spooler refused; other failed writes
// (settings-file items, rows without a field) are not the printer's refusal.
static void NoteRefusedWrite(const ItemRow *row, DWORD &refused) {
  if (refused || ItemTypeGetArea(row->type) != ITEM_AREA_PRINTER || row->storeMode != ITEM_STORE_PRINTER_DATA) return;
  DWORD error = GetLastError();
  refused = error ? error : ERROR_WRITE_FAULT;
}

DWORD DevSettingsSaveArea(HANDLE printer, DriverContext *context, LONG area, DWORD flags) {
  if (!context || !context->devmode || !context->workArea || !context->itemTable) return 1;
  SyncMutexAcquire(context);
  const DWORD n = flags & ~DEV_SETTINGS_SAVE_ALL;
  const WorkArea *work = context->workArea;
  const bool detect = !(flags & DEV_SETTINGS_SAVE_ALL) && work->kind == 0 &&
                      area == DEV_SETTINGS_AREA_PRINTER_ITEMS && work->previousValues;
  const bool locks = BuildLevelIsSupported(context, LOCK_FEATURE_LEVEL);
  const bool customMedia = CustomMediaIsEnabled(context);
  const bool clientWithoutLog =
      PrnIsClientConnection(context) && ItemGetValueById(context, ITEM_SERVER_LOG_CODE, nullptr) == 0;
  LPCWSTR path = PathGetUserSettingsFile(context);
  ItemRow *actions = nullptr;
  DWORD refused = 0;  // the error of the first refused printer-data write
  ItemRowTable *table = context->itemTable;
  for (SHORT i = 0; i < (SHORT)table->count; i++) {
    ItemRow *row = &table->rows[i];
    const WORD id = row->id;
    const bool customMediaItem = customMedia && InRange(id, ITEM_CUSTOM_MEDIA_FIRST, ITEM_CUSTOM_MEDIA_LAST);
    if ((n & DEV_SETTINGS_SAVE_CUSTOM_FUNCS) && !InRange(id, ITEM_CUSTOM_FUNC_FIRST, ITEM_CUSTOM_FUNC_LAST)) continue;
    if ((n & DEV_SETTINGS_SAVE_PRINTER_ONLY) &&
        ((!DevSettingsIsPrinterItemForSave(row) && !customMediaItem) || (customMediaItem && row->storeMode != ITEM_STORE_INI)))
      continue;
    if (n == DEV_SETTINGS_MODE_ALIAS && !AliasItem(context, row, FEATURE_NOTIFY_SAVE_PRINTER_ITEM, n)) continue;
    if (area != DEV_SETTINGS_AREA_ALL && (DWORD)area != ItemTypeGetArea(row->type)) continue;
    if (InRange(id, ITEM_FONT_LISTS_FIRST, ITEM_FONT_LISTS_LAST)) continue;
    const PackedRun *run = locks && ItemTypeGetArea(row->type) == ITEM_AREA_PRINTER ? FindLockRun(id) : nullptr;
    if (run && id != run->first) continue;
    if ((id == ITEM_LOG_CODE_USE || id == ITEM_LOG_CODE_USE_2) && clientWithoutLog) continue;
    if (detect) {
      // A packed run compares as the bytes of its value, like any other non-bit item.
      bool same;
      if (ItemTypeIsBit(row->type) && !run) {
        same = ItemGetValue(context, row) == ItemGetSavedValue(context, row);
      } else {
        const BYTE *now = ItemGetAddress(context, row), *before = ItemGetSavedAddress(context, row);
        same = now && before && memcmp(now, before, ItemTypeGetSize(row->type)) == 0;
      }
      if (same) continue;
    }
    if (run) {
      LockInfoSavePacked(printer, context, row, area, run->kind, run->name);
      continue;
    }
    if (ItemTypeGetArea(row->type) != ITEM_AREA_PRINTER && InRange(id, ITEM_ACTION_FIRST, ITEM_ACTION_LAST)) {
      if (id == ITEM_ACTION_FIRST) actions = row;
      continue;
    }
    if (!DevSettingsSaveItem(printer, context, row, path)) NoteRefusedWrite(row, refused);
  }
  if (actions) {
    RowAs packed(actions, PACKED_JOB_ACTIONS, ITEM_KIND_U16);
    DevSettingsSaveItem(printer, context, actions, path);
  }
  if (customMedia && (n & DEV_SETTINGS_SAVE_PRINTER_ONLY)) CustomMediaSave(printer, context);
  NotifyAreaTransfer saved = {(ULONGLONG)(LONGLONG)area, n};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_AREA_SAVED, &saved);
  SyncMutexRelease(context);
  // The chapter items reach the user settings file under their own names.
  if (area == DEV_SETTINGS_AREA_SCRATCH && n == 0) DevSettingsSaveArea(printer, context, DEV_SETTINGS_AREA_SCRATCH, DEV_SETTINGS_MODE_ALIAS);
  if (refused) {
    SetLastError(refused);
    return 0;
  }
  return 1;
}

void DevSettingsSaveJobAreas(DriverContext *context) {
  if (!context) return;
  DevSettingsSaveArea(context->printer, context, DEV_SETTINGS_AREA_SCRATCH, 0);
  DevSettingsSaveArea(context->printer, context, DEV_SETTINGS_AREA_DEVMODE, 0);
}

BOOL DevSettingsSavePrinterAreaWithFonts(HANDLE printer, DriverContext *context) {
  DWORD area = DevSettingsSaveArea(printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, 0);
  BOOL fonts = FontSaveAllChanged(printer, context);
  return area && fonts;
}

BOOL DevSettingsSavePrinterAreaWithModelFonts(HANDLE printer, DriverContext *context) {
  DWORD area = DevSettingsSaveArea(printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, 0);
  BOOL fonts = FontSaveAllFromModel(printer, context);
  return area && fonts;
}
