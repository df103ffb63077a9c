// The set and get cores of the status identifiers and the workers of their exports. A set is a
// transaction: the settings are copied before the handler runs and put back, with the stores
// written again to match, when any step after the copies refuses.
#include "exclude/api/status_core.h"

#include <winspool.h>

#include <cstring>

#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/devmode_snapshot.h"
#include "rules/rule_eval.h"
#include "storage/printer_level_items.h"

namespace {

constexpr WORD kItemPresetNo = 37;        // zdmPresetNo
constexpr WORD kItemMarginFunc = 67;      // zdmFuncSelectMargin
constexpr WORD kItemSortType = 119;       // zdmSortType
constexpr WORD kItemPrintMethod = 209;    // zdmPrnMethod
constexpr WORD kPresetNoneUi = 255;
constexpr DWORD kIdNup = 14;
constexpr DWORD kIdDuplex = 15;
constexpr DWORD kIdMargin = 18;
constexpr DWORD kIdSort = 19;
constexpr DWORD kIdRotation = 28;
constexpr DWORD kIdCustom50 = 50;
constexpr DWORD kIdPreset = 56;
constexpr DWORD kCapsShiftRange = 34;
constexpr DWORD kCapsUserMacro = 270;
constexpr DWORD kVersionCreep = 15;  // identifiers 70 and 71 from this version
constexpr DWORD kAdminLockLevel = 2;

// Identifiers whose governing item must be available.
constexpr DWORD kNeedAvailable[] = {5, 35, 39, 42, 43, 46, 48, 51, 79};
// Job-action identifiers, refused in a terminal-server session.
constexpr DWORD kJobActions[] = {29, 30, 31, 32, 33, 76, 77, 78};
// Resolution and colour quality identifiers, locked while the user macro is not a quality one.
constexpr DWORD kQualityIds[] = {34, 35, 38, 39, 40, 41, 42, 43, 46, 49, 257, 265, 266, 267, 268, 269};

template <size_t N>
bool In(const DWORD (&ids)[N], DWORD id) {
  for (DWORD i : ids)
    if (i == id) return true;
  return false;
}

DWORD LastError(DWORD handle) {
  ApiBlock *block = ApiGetBlock(handle);
  return block ? block->lastError : 0;
}

void ClearBit(ChangedIdBitmap *bitmap, DWORD id) { bitmap->bits[(id - 1) >> 3] &= (BYTE) ~(0x80 >> ((id - 1) & 7)); }

BOOL NodeBlocked(DriverContext *context, const UiNode *node) {
  return node && (RuleIsDisabled(node, 0, context) == 1 || RuleIsHidden(node, 0, context) == 1);
}

// A capability getter's answer (null buffer); -1 without a getter.
LONG CapsAnswer(DriverContext *context, DWORD id) {
  CapsGetHandler getter = CapsGetterFor(id);
  return getter ? getter(context, id, nullptr) : -1;
}

// Steps 8-12 of a set: availability, session, quality lock, version and constraint tests.
// 0 when the set may go on, else the last error to refuse with.
DWORD RefusalOf(DriverContext *context, const StatusIdRecord *record, const StatusData *data) {
  DWORD id = record->row->id;
  WORD governing = record->row->governingItem;
  if (In(kNeedAvailable, id) && !ApiIsItemAvailable(context, governing)) return API_ERROR_NOT_SUPPORTED;
  if (In(kJobActions, id) && ApiIsTerminalServerSession(context)) return STATUS_ERROR_TERMINAL_SESSION;
  if (In(kQualityIds, id)) {
    LONG macro = CapsAnswer(context, kCapsUserMacro);
    if (macro != -1 && macro != 0 && !ApiIsUserQualityMacro(context)) return STATUS_ERROR_QUALITY_MACRO;
  }
  if ((id == 70 || id == 71) && ApiGetVersion() < kVersionCreep) return API_ERROR_NOT_SUPPORTED;
  if (!governing) return 0;
  const UiNode *node = ApiGetItemNode(governing, context);
  if (!node) return 0;
  BOOL disabled = RuleIsDisabled(node, 0, context) == 1;
  BOOL hidden = RuleIsHidden(node, 0, context) == 1;
  if (!disabled && !hidden) return 0;
  if (id == kIdSort && hidden) {
    if (StatusField(data, STATUS_FUNCTION_ON) == 0) return STATUS_ERROR_REFUSED;
    return NodeBlocked(context, ApiGetItemNode(kItemSortType, context)) ? (DWORD)STATUS_ERROR_REFUSED : 0;
  }
  if (id == kIdRotation && hidden) return 0;
  if (id >= 265 && id <= 269) return 0;
  if (BuildLevelIsSupported(context, kAdminLockLevel)) {
    if (id == kIdDuplex && AdminLockIsDuplexLocked(context)) return 0;
    if (id == kIdNup && AdminLockIsNupKindLocked(context)) return 0;
  }
  return STATUS_ERROR_REFUSED;
}

// The copies a set can be undone from.
struct SetSnapshots {
  BYTE *devmode = nullptr;
  BYTE *printerArea = nullptr;  // the printer-level items a handler may write (identifier 60)
  BYTE *scratch = nullptr;
  ChapterEntry *chapters = nullptr;
  SIZE_T chapterBytes = 0;
};

// Allocates every copy before anything is read or changed; FALSE (nothing kept) without memory.
BOOL SnapshotsAllocate(DriverContext *context, SetSnapshots *s) {
  DWORD capacity = 0;
  ChapterEntry *list = ApiGetChapterList(context, &capacity);
  s->devmode = (BYTE *)MemAllocZeroed(DevmodeGetTotalSize());
  s->printerArea = DevmodeGetExtension(context) ? (BYTE *)MemAllocZeroed(DEVMODE_PRINTER_AREA_SIZE) : nullptr;
  s->scratch = (BYTE *)MemAllocZeroed(DevmodeGetScratchSize());
  if (list) {
    s->chapterBytes = (SIZE_T)(capacity + 1) * sizeof(ChapterEntry);
    s->chapters = (ChapterEntry *)MemAllocZeroed(s->chapterBytes);
  }
  if (s->devmode && s->scratch && (!list || s->chapters) && (!DevmodeGetExtension(context) || s->printerArea) &&
      CtxGetDevmode(context) && DevmodeGetScratchArea(context))
    return TRUE;
  MemFree(s->devmode);
  MemFree(s->printerArea);
  MemFree(s->scratch);
  MemFree(s->chapters);
  *s = SetSnapshots();
  return FALSE;
}

void SnapshotsFill(DriverContext *context, SetSnapshots *s) {
  memcpy(s->devmode, CtxGetDevmode(context), DevmodeGetTotalSize());
  if (s->printerArea) memcpy(s->printerArea, DevmodeGetExtension(context), DEVMODE_PRINTER_AREA_SIZE);
  memcpy(s->scratch, DevmodeGetScratchArea(context), DevmodeGetScratchSize());
  if (s->chapters) memcpy(s->chapters, ApiGetChapterList(context, nullptr), s->chapterBytes);
}

// The end of a set: the copies put back on failure, freed either way. The stores need no
// second write: a set writes them only once it holds (CommitStores), and the copies were taken
// after the stores were read, so what is put back is what the stores hold.
void SnapshotsEnd(DriverContext *context, SetSnapshots *s, BOOL restore, ChangedIdBitmap *bitmap) {
  DevmodeSnapshotRestore(context, s->devmode, restore);
  if (restore && bitmap) memset(bitmap, 0, StatusBitmapSize());
  if (s->printerArea) {
    BYTE *area = restore ? DevmodeGetExtension(context) : nullptr;
    if (area) memcpy(area, s->printerArea, DEVMODE_PRINTER_AREA_SIZE);
    MemFree(s->printerArea);
  }
  ScratchSnapshotRestore(context, s->scratch, restore);
  if (s->chapters) {
    DWORD capacity = 0;
    ChapterEntry *list = restore ? ApiGetChapterList(context, &capacity) : nullptr;
    if (list && (SIZE_T)(capacity + 1) * sizeof(ChapterEntry) == s->chapterBytes)
      memcpy(list, s->chapters, s->chapterBytes);
    MemFree(s->chapters);
  }
  *s = SetSnapshots();
}

// What a set writes to the stores beyond the devmode, once it holds: the print method into the
// user settings file (when the file does not hold it already), and the scratch items when the chapter list changed.
void CommitStores(DriverContext *context, BOOL saveScratch) {
  ItemRow *row = nullptr;
  ItemGetValueById(context, kItemPrintMethod, &row);
  if (row) DevSettingsSaveItemIfChanged(context->printer, context, row, PathGetUserSettingsFile(context));
  if (saveScratch) ApiSaveScratchSettings(context);
}

}  // namespace

BOOL ApiIdNeedsPrinter(DWORD) { return TRUE; }

BOOL StatusMarginResetPending(DriverContext *context, DWORD id) {
  return (id == kIdNup || id == kIdDuplex) && ItemGetValueById(context, kItemMarginFunc, nullptr) != 0;
}

void StatusResetMarginIfOff(DriverContext *context) {
  if (ItemGetValueById(context, kItemMarginFunc, nullptr) == 0) ApiResetMarginItems(context);
}

DWORD StatusCompareSetVersion(const StatusData *data, DWORD recordVersion, DWORD mode) {
  if (StatusField(data, 0) <= recordVersion) return 0;
  return mode == STATUS_MODE_REFUSE_NEWER ? 2 : 1;
}

LONG StatusSetCore(DWORD handle, const StatusIdRecord *record, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  DriverContext *context = ApiGetContext(handle);
  if (!context) return -1;
  // Whatever the answer, the bitmap names only what this set changed.
  if (bitmap) memset(bitmap, 0, StatusBitmapSize());
  if (!record) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  if (!record->row->supported) {
    ApiSetLastError(handle, API_ERROR_NOT_SUPPORTED);
    return -1;
  }
  if (!data) {
    ApiSetLastError(handle, STATUS_ERROR_NO_DATA);
    return -1;
  }
  if (!record->set) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  DWORD id = record->row->id;
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (ApiIdNeedsPrinter(id) && !ApiOpenPrinter(context, &printer, &all) &&
      !ApiOpenPrinter(context, &printer, nullptr)) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  DWORD newer = StatusCompareSetVersion(data, record->row->structVersion, mode);
  if (newer == 2) {
    ApiClosePrinter(context, printer);
    return (LONG)record->row->structVersion;
  }
  // The copies are allocated first and filled after the stores were read again, so a rollback
  // puts back what the stores hold now, not older values over another program's change.
  SetSnapshots snapshots;
  if (!SnapshotsAllocate(context, &snapshots)) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    ApiClosePrinter(context, printer);
    return -1;
  }
  DevSettingsLoadByType(context, 1);
  SnapshotsFill(context, &snapshots);
  BOOL marginPending = StatusMarginResetPending(context, id);
  StatusPrepareSet(context, record, data, bitmap);

  LONG result = -1;
  DWORD refusal = RefusalOf(context, record, data);
  if (refusal) {
    ApiSetLastError(handle, refusal);
  } else {
    DWORD remembered = LastError(handle);
    ApiSetLastError(handle, STATUS_ERROR_REFUSED);
    if (record->set(context, id, data, bitmap, mode) == 1) {
      ApiSetLastError(handle, remembered);
      BOOL saveScratch = StatusResolveDependents(context, record, data, bitmap);
      // Without a shift range the margin identifier has nothing a caller could read back.
      if (bitmap && CapsAnswer(context, kCapsShiftRange) == 0) ClearBit(bitmap, kIdMargin);
      if (record->check && record->check(context, id, data, bitmap, mode) != 1) {
        ApiSetLastError(handle, STATUS_ERROR_REFUSED);
      } else {
        if (marginPending) StatusResetMarginIfOff(context);
        CommitStores(context, saveScratch);
        result = newer == 1 ? (LONG)record->row->structVersion : 0;
        if (id != kIdPreset && id != kIdCustom50) ItemSetUiValueById(context, kItemPresetNo, kPresetNoneUi);
      }
    }
  }
  SnapshotsEnd(context, &snapshots, result == -1, bitmap);
  ApiClosePrinter(context, printer);
  return result;
}

LONG StatusGetCore(DWORD handle, const StatusIdRecord *record, StatusData *data, DWORD callerVersion) {
  DriverContext *context = ApiGetContext(handle);
  if (!context) return -1;
  if (!record) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  if (!record->row->supported) {
    ApiSetLastError(handle, API_ERROR_NOT_SUPPORTED);
    return -1;
  }
  if (!record->get) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  DWORD id = record->row->id;
  HANDLE printer = nullptr;
  if (ApiIdNeedsPrinter(id) && !ApiOpenPrinter(context, &printer, nullptr)) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  DWORD remembered = LastError(handle);
  ApiSetLastError(handle, API_ERROR_INTERNAL);
  DWORD older = StatusCompareGetVersion(id, record->row->structVersion, callerVersion);
  if (older == 2) {
    ApiSetLastError(handle, STATUS_ERROR_VERSION);
    ApiClosePrinter(context, printer);
    return -1;
  }
  LONG result = record->get(context, id, data, callerVersion);
  if (data) StatusPutField(data, 0, older == 1 ? callerVersion : record->row->structVersion);
  if (result != -1) {
    ApiSetLastError(handle, remembered);
  } else if (StatusVersionGetSize(id, callerVersion, 0) == -1) {
    // The size tables' gate refused: the handler has no handle to say so itself.
    ApiSetLastError(handle, STATUS_ERROR_VERSION);
  }
  ApiClosePrinter(context, printer);
  return result;
}

LONG ApiSetStatus(DWORD handle, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode) {
  if (!handle || !ApiGetContext(handle)) return -1;
  if (!ApiIsIdSupported(1, id)) {
    ApiSetLastError(handle, API_ERROR_NOT_SUPPORTED);
    return -1;
  }
  DriverContext *context = ApiGetContext(handle);
  PathHoldUserSettingsFile(context);
  LONG result = StatusSetCore(handle, StatusIdFind(id), data, bitmap, mode);
  PathReleaseUserSettingsFile(context);
  return result;
}

LONG ApiGetStatus(DWORD handle, DWORD id, StatusData *data, DWORD callerVersion) {
  if (!handle || !ApiGetContext(handle)) return -1;
  if (!ApiIsIdSupported(1, id)) {
    ApiSetLastError(handle, API_ERROR_NOT_SUPPORTED);
    return -1;
  }
  return StatusGetCore(handle, StatusIdFind(id), data, callerVersion);
}
