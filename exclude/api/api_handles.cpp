// Handles and versions of the settings API. The handle table is locked and hands out values
// that are never reused in the process, so a stale handle can never reach another printer's
// context.
#include "exclude/api/api_handles.h"

#include <winspool.h>

#include <cstring>

#include "core/catalogue/context_template.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/system/lazy_lock.h"
#include "core/system/memory.h"
#include "core/catalogue/item_lookup.h"
#include "core/items/devmode_history.h"
#include "core/items/item_text.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/api_variants.h"
#include "storage/stamps.h"
#include "storage/user_lists_upgrade.h"

namespace {

constexpr DWORD kUsageApi = CTX_USAGE_SETTINGS_API;
constexpr DWORD kVersionLastErrors = 9;  // last errors are kept and reported from this version
constexpr WORD kItemUseUserMacro = 176;
constexpr WORD kItemPrintMacro = 177;
constexpr WORD kItemBalanceMacro = 178;
constexpr ULONGLONG kStateQualityBits = 0x30;  // bits 4 and 5: items of the quality settings
constexpr INT kStringQualitySlotName = 922;
constexpr LONG kQualitySlotApi = 128;
constexpr LONG kWatermarkSlotApi = 256;
constexpr WORD kItemWmCharName = 931;
constexpr WORD kItemPresetNo = 37;

constexpr ApiErrorMapEntry kErrorMap[] = {
    {2, 200},  {7, 200},   {14, 201}, {10, 202}, {5, 200},  //
    {103, 200}, {59, 200}, {101, 200}, {102, 0}, {55, 200},  //
    {56, 201}, {57, 200},  {8, 200},  {9, 200},  {58, 200},  //
    {60, 200}, {1, 200},   {6, 200},  {17, 200}, {18, 200},  //
    {0, 0},
};
static_assert(sizeof kErrorMap / sizeof kErrorMap[0] == 21, "twenty rows and the end row");

struct HandleSlot {
  DWORD handle;
  DriverContext *context;
  ApiBlock *block;
  HandleSlot *next;
};

DWORD gVersion = API_VERSION_INITIAL;
DWORD gMaxVersion = API_VERSION_HIGHEST;

LazyLock gTableLock = LAZY_LOCK_INIT;
HandleSlot *gSlots = nullptr;
DWORD gLastHandle = 0;

class TableLock : LazyLockScope {
 public:
  TableLock() : LazyLockScope(gTableLock) {}
};

HandleSlot *FindSlot(DWORD handle) {
  for (HandleSlot *s = gSlots; s; s = s->next)
    if (s->handle == handle) return s;
  return nullptr;
}

// The ANSI name as UTF-16 into out (capacity characters with the zero); FALSE for a null or
// empty name or one that does not fit.
BOOL NameToWide(LPCSTR name, LPWSTR out, size_t capacity) {
  if (!name || !name[0]) return FALSE;
  int n = MultiByteToWideChar(CP_ACP, 0, name, -1, out, (int)capacity);
  return n > 0;
}

void FreeBlock(ApiBlock *block) {
  if (!block) return;
  MemFree(block->ruleStates);
  MemFree(block->qualityCopy);
  MemFree(block);
}

void ReleaseContext(DriverContext *context) {
  if (!context) return;
  CtxClose(context);
  CtxFlushCache(TRUE);
}

// The API's quality slot: entry 0's file with "y" for the character before the last dot of
// the file name. Nothing is written when entry 0 has no such dot or the result would be
// entry 0's own file. FALSE only when the text buffer cannot be had.
BOOL WriteQualitySlot(DriverContext *context) {
  LPWSTR text = (LPWSTR)MemAllocZeroed((MAX_PATH + 1) * sizeof(WCHAR));
  if (!text) return FALSE;
  WCHAR section[WORK_PATH_CHARS];
  WCHAR file[WORK_PATH_CHARS];
  lstrcpynW(section, IniGetPrinterSection(context), WORK_PATH_CHARS);
  lstrcpynW(file, PathGetUserSettingsFile(context), WORK_PATH_CHARS);
  GetPrivateProfileStringW(section, W("QualityList0"), W(""), text, MAX_PATH + 1, file);
  WCHAR *name = text;
  for (WCHAR *p = text; *p; p++)
    if (*p == L'\\' || *p == W('/') || *p == W(':')) name = p + 1;
  WCHAR *dot = nullptr;
  for (WCHAR *p = name; *p; p++)
    if (*p == W('.')) dot = p;
  if (dot && dot > name && dot[-1] != W('y')) {
    dot[-1] = W('y');
    WritePrivateProfileStringW(section, W("QualityList128"), text, file);
    WCHAR caption[MAX_PATH];
    caption[0] = 0;
    ResLoadString(context, kStringQualitySlotName, caption, MAX_PATH, FALSE);
    WritePrivateProfileStringW(section, W("QualityList128Name"), caption, file);
  }
  MemFree(text);
  return TRUE;
}

// Enters a new handle for the context and block; 0 when no value is left (values are never
// reused: after the last 32-bit value the table refuses new handles) or without memory.
DWORD RegisterHandle(DriverContext *context, ApiBlock *block) {
  TableLock lock;
  if (gLastHandle == 0xFFFFFFFFu) return 0;
  HandleSlot *slot = (HandleSlot *)MemAllocZeroed(sizeof(HandleSlot));
  if (!slot) return 0;
  DWORD handle = ++gLastHandle;
  *slot = {handle, context, block, gSlots};
  gSlots = slot;
  return handle;
}

// The context's chapter list, sized once from the stored chapter limits (wdmChapterMax clamped
// to the list's 1-511); every later copy of the list has this capacity.
BOOL CreateChapterList(DriverContext *context, ApiBlock *) {
  ApiChapterReadLimits(context, API_CHAPTER_MAX_LIMIT);
  if (!ApiGetChapterList(context, nullptr)) return FALSE;
  ApiSetChapterLoaded(context, FALSE);
  return TRUE;
}

// Watermark 256, the API's own: user watermark 0 without its character set name, saved inside
// a history bracket so the handle's settings stay as they were.
void CreateWatermarkSlot(DriverContext *context) {
  DevmodeHistoryPush(context);
  StampLoadByIndex(context, 0);
  if (ItemRow *row = ItemFindById(context, kItemWmCharName)) ItemSetText(context, row, W(""));
  StampSaveByIndex(context, kWatermarkSlotApi);
  DevmodeHistoryPop(context, TRUE);
}

}  // namespace

DWORD ApiGetVersion(void) { return gVersion; }
DWORD ApiGetMaxVersion(void) { return gMaxVersion; }
void ApiSetVersion(DWORD version) { gVersion = version; }
void ApiResetVersions(void) {
  gVersion = API_VERSION_INITIAL;
  gMaxVersion = API_VERSION_HIGHEST;
}

DriverContext *ApiGetContext(DWORD handle) {
  if (!handle) return nullptr;
  TableLock lock;
  HandleSlot *s = FindSlot(handle);
  return s ? s->context : nullptr;
}

ApiBlock *ApiGetBlock(DWORD handle) {
  if (!handle) return nullptr;
  TableLock lock;
  HandleSlot *s = FindSlot(handle);
  return s ? s->block : nullptr;
}

ApiBlock *ApiGetBlockOfContext(const DriverContext *context) {
  if (!context) return nullptr;
  TableLock lock;
  for (HandleSlot *s = gSlots; s; s = s->next)
    if (s->context == context) return s->block;
  return nullptr;
}

void ApiProcessDetach(void) {
  ApiReleaseOpenedLock();
  if (!gSlots && !gTableLock.made) return;
  while (gSlots) ApiCloseHandle(gSlots->handle);
  LazyLockRelease(&gTableLock);
}

DWORD ApiOpenHandleCount(void) {
  TableLock lock;
  DWORD n = 0;
  for (HandleSlot *s = gSlots; s; s = s->next) n++;
  return n;
}

LPWSTR ApiGetIniPath(HANDLE printer, LPWSTR buffer) {
  buffer[0] = 0;
  if (!printer) return buffer;
  return PathGetFactorySettingsFileOf(printer, buffer);
}

LONG ApiReadIniVersion(LPCSTR name) {
  WCHAR wide[API_CHECK_NAME_CHARS + 1];
  if (!NameToWide(name, wide, API_CHECK_NAME_CHARS + 1)) return -1;
  HANDLE printer = nullptr;
  WCHAR path[MAX_PATH + 1];
  path[0] = 0;
  if (OpenPrinterW(wide, &printer, nullptr) && printer) {
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
  }
  if (!path[0]) return -1;
  return (LONG)GetPrivateProfileIntW(W("ZEPTAPI"), W("ZEPTAPIVer"), -1, path);
}

DWORD ApiTranslateError(DWORD code, const ApiErrorMapEntry *table) {
  if (!table) table = kErrorMap;
  for (const ApiErrorMapEntry *row = table; row->windowsCode; row++)
    if (row->windowsCode == code) return row->apiCode;
  return API_ERROR_COMM;
}

void ApiStoreTranslatedError(DriverContext *context) {
  DWORD code = ApiTranslateError(GetLastError(), nullptr);
  if (ApiBlock *block = ApiGetBlockOfContext(context)) block->lastError = code;
}

BOOL ApiSetLastError(DWORD handle, DWORD code) {
  if (!handle || gVersion < kVersionLastErrors) return FALSE;
  ApiBlock *block = ApiGetBlock(handle);
  if (!block) return FALSE;
  block->lastError = code;
  return TRUE;
}

DWORD ApiOpenHandle(LPCSTR name) {
  WCHAR wide[API_ENABLE_NAME_CHARS + 1];
  if (!NameToWide(name, wide, API_ENABLE_NAME_CHARS + 1)) return 0;
  HANDLE printer = nullptr;
  if (!OpenPrinterW(wide, &printer, nullptr) || !printer) return 0;

  DriverContext *context = nullptr;
  ApiBlock *block = nullptr;
  DWORD handle = 0;
  DWORD saved = gVersion;
  // The spooler runs the interface library's document-properties processing in this process
  // (first-use set-up of the printer and the user); the buffer's content is not used.
  LONG size = DocumentPropertiesW(nullptr, printer, wide, nullptr, nullptr, 0);
  if (size > 0) {
    void *buffer = MemAllocZeroed((SIZE_T)size);
    if (buffer) {
      DocumentPropertiesW(nullptr, printer, wide, (PDEVMODEW)buffer, nullptr, DM_OUT_BUFFER);
      MemFree(buffer);
      context = CtxOpen(printer, printer, 0, kUsageApi);
    }
  }
  BOOL ok = context != nullptr && context->devmode != nullptr && ApiInstallFeatureSets(context) == ERROR_SUCCESS;
  if (ok) {
    ApiResetShiftItems(context);
    lstrcpynW(context->workArea->printerName, wide, WORK_PATH_CHARS);
    block = (ApiBlock *)MemAllocZeroed(sizeof(ApiBlock));
    // The handle is registered at once, so the steps below find the block through the
    // context; its value reaches the caller only when every step succeeded.
    ok = block != nullptr && (handle = RegisterHandle(context, block)) != 0;
  }
  if (ok) {
    gVersion = gMaxVersion;
    block->ruleStates = (RuleStateEntry *)MemAllocZeroed(API_RULE_STATE_IDS * API_RULE_STATES_PER_ID * sizeof(RuleStateEntry));
    block->qualityCopy = (BYTE *)MemAllocZeroed(DevmodeGetBufferSize());
    if (block->qualityCopy) memcpy(block->qualityCopy, context->devmode, DevmodeGetBufferSize());
    block->lastError = API_ERROR_NONE;
    gVersion = saved;
    ok = block->ruleStates && block->qualityCopy && CreateChapterList(context, block);
  }
  if (ok) {
    FeatureRequestDeferredLoad(context);
    DevmodeSetEnvFlags(context);
    DevmodeSetEnvOsKindAuto(context);
    ok = WriteQualitySlot(context);
  }
  if (ok) {
    if (!WatermarkHasApiSlot(context)) CreateWatermarkSlot(context);
    ApiBindHomeControlNode(kItemPresetNo, context);
    ApiMarkOfferedLoadShare(context);
  }
  // Later calls open the printer again by the name kept in the work area, so the context
  // keeps no handle that is about to be closed.
  if (context) context->printer = context->printer2 = nullptr;
  ClosePrinter(printer);
  if (!ok) {
    if (handle) {
      ApiCloseHandle(handle);
      return 0;
    }
    FreeBlock(block);
    ReleaseContext(context);
    return 0;
  }
  return handle;
}

BOOL ApiCloseHandle(DWORD handle) {
  HandleSlot *found = nullptr;
  {
    TableLock lock;
    for (HandleSlot **link = &gSlots; *link; link = &(*link)->next)
      if ((*link)->handle == handle) {
        found = *link;
        *link = found->next;
        break;
      }
  }
  if (!found) return FALSE;
  FreeBlock(found->block);
  ReleaseContext(found->context);
  MemFree(found);
  return TRUE;
}

LONG ApiCheckVersion(LPCSTR name) {
  if (!name || !name[0]) return 0;
  LONG value = ApiReadIniVersion(name);
  if (value == -1) value = API_VERSION_INITIAL;
  if (value > (LONG)API_VERSION_HIGHEST) value = API_VERSION_HIGHEST;
  if (value < 0) value = 0;
  gMaxVersion = (DWORD)value;
  if (gMaxVersion <= API_VERSION_INITIAL) gVersion = gMaxVersion;
  return value;
}

DWORD ApiEnable(LPCSTR name) {
  if (!name || !name[0]) return 0;
  ApiCheckVersion(name);
  DWORD current = gVersion;
  gVersion = gMaxVersion;
  ApiBuildSupportMaps();
  gVersion = current;
  return ApiOpenHandle(name);
}

LONG ApiDisable(DWORD handle) {
  if (handle) ApiCloseHandle(handle);
  return 1;
}

LONG ApiInit(DWORD handle, const ApiInitData *data) {
  if (!handle) return 0;
  gVersion = gMaxVersion;
  if (data && data->version < gVersion) gVersion = data->version;
  return 1;
}

LONG ApiGetLastErrorOf(DWORD handle) {
  if (!handle || gVersion < kVersionLastErrors) return -1;
  ApiBlock *block = ApiGetBlock(handle);
  return block ? (LONG)block->lastError : -1;
}

LONG ApiSaveQualityData(DWORD handle) {
  DriverContext *context = ApiGetContext(handle);
  ApiBlock *block = ApiGetBlock(handle);
  if (!context || !block || !block->qualityCopy || !context->devmode) return 0;
  memcpy(block->qualityCopy, context->devmode, DevmodeGetBufferSize());
  return 1;
}

LONG ApiRestoreQualityData(DWORD handle) {
  DriverContext *context = ApiGetContext(handle);
  ApiBlock *block = ApiGetBlock(handle);
  if (!context || !block || !block->qualityCopy || !context->devmode) return 0;
  ItemRowTable *table = context->itemTable;
  for (DWORD i = 0; table && i < table->count; i++) {
    ItemRow *row = &table->rows[i];
    if (row->state & kStateQualityBits) ItemSetValue(context, row, ItemReadFromImage(context, row, block->qualityCopy));
  }
  static constexpr WORD kMacroItems[] = {kItemPrintMacro, kItemBalanceMacro, kItemUseUserMacro};
  for (WORD id : kMacroItems) {
    ItemRow *row = nullptr;
    ItemGetValueById(context, id, &row);
    if (row) ItemSetValue(context, row, ItemReadFromImage(context, row, block->qualityCopy));
  }
  return 1;
}
