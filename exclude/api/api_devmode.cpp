// Devmode retrieval of the settings API and the routines the requests share with the enable
// and the status handlers.
#include "exclude/api/api_devmode.h"

#include <winspool.h>

#include <cstring>
#include <iterator>

#include "core/catalogue/context_template.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/context.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/admin_test.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/api_shared.h"
#include "rules/computed/resolution_fallback.h"
#include "rules/device_caps.h"
#include "rules/rule_eval.h"
#include "rules/rule_exec.h"
#include "storage/admin_lock_store.h"
#include "storage/default_presets.h"
#include "storage/default_section.h"
#include "storage/install_apply.h"
#include "storage/locale_defaults.h"
#include "storage/quality_lists.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

constexpr DWORD kCapsShiftRange = 34;  // 1 when the vertical shift has a numeric range

// Items the requests read and write.
enum : WORD {
  kItemPaperSize = 8,           // dmPaperSize
  kItemPrintQuality = 14,       // dmPrintQuality
  kItemCollate = 19,            // dmCollate
  kItemMachineId = 35,          // zdmMachineID
  kItemUiModeChange = 36,       // zdmUIModeChange
  kItemDstResolutionW = 38,     // zdmDstResolutionW
  kItemDstResolutionH = 39,     // zdmDstResolutionH
  kItemOutPaperSize = 46,       // zdmOutPaperSize
  kItemMediaType = 54,          // zdmMediaType
  kItemDuplex = 58,             // zdmFuncSelectDuplex
  kItemSortFunc = 61,           // zdmFuncSelectSort
  kItemMarginFunc = 67,         // zdmFuncSelectMargin
  kItemShiftDir = 95,           // zdmShiftDir
  kItemShiftMarginX = 96,       // zdmShiftMarginX
  kItemMPInputTray = 123,       // zdmMPInputTray
  kItemCoverInputTray = 125,    // zdmCoverInputTray
  kItemBackCoverInputTray = 127,  // zdmBackCoverInputTray
  kItemAdjustMode = 128,        // zdmAdjustMode
  kItemDstResolutionBoth = 152, // zdmDstResolutionBoth
  kItemUseUserMacro = 176,      // zdmUseUserMacro
  kItemUserPrintMacro = 179,    // zdmUserPrintMacro
  kItemCFSupport = 293,         // the CF unit is supported
  kItemReverseCoverTray = 408,  // zdmReverseCoverInputTray
  kItemChapterTray = 1003,      // wdmChapterTray
  kItemWorkPrompt = 1010,       // wdmCtrlWorkPrompt
  kItemPrinterMemory = 10012,   // the printer's memory
  kItemCFInstalled = 10063,     // the CF unit is installed
  kItemCoverDefTray = 10276,    // zdmCoverDefTray
  kItemMPDefTray = 10277,       // zdmMPDefTray
  kItemChapterDefTray = 10278,  // zdmChapterDefTray1
  kItemReverseCoverDefTray = 10288,  // zdmReverseCoverDefTray
};

// The user-quality planes (CMYK switches) a reload of a user quality keeps.
constexpr WORD kPlaneItems[] = {144, 145, 146, 147};
// Reset by ApiResetMarginItems besides item 95: shift, margin, binding and creep items.
constexpr WORD kMarginZeroItems[] = {96, 97, 98, 99, 100, 101, 102, 537, 81, 82, 691, 692};

// The finishing functions whose type a re-merge keeps while the function is hidden.
struct FinishingRow {
  WORD onOff;
  WORD type;
};
constexpr FinishingRow kFinishing[] = {
    {58, 94},    // duplex, zdmDuplexType
    {63, 121},   // staple, zdmStapleType
    {62, 120},   // punch, zdmPunchType
    {78, 511},   // fold, zdmFoldType
};

// The default trays: {tray item, default item}.
struct TrayRow {
  WORD tray;
  WORD defaultTray;
};
constexpr TrayRow kDefaultTrays[] = {
    {kItemCoverInputTray, kItemCoverDefTray},
    {kItemBackCoverInputTray, kItemCoverDefTray},
    {kItemMPInputTray, kItemMPDefTray},
    {kItemReverseCoverTray, kItemReverseCoverDefTray},
    {kItemChapterTray, kItemChapterDefTray},
};

constexpr DWORD kMergeFlagsCaller = 0x2220000A;
constexpr DWORD kMergeFlagsOwn = 0x2260000A;
constexpr DWORD kJobInfoMask = 0x389F;
constexpr DWORD kMachineResolutionFix = 130;
constexpr LONG kFixedResolution = 600;
constexpr LONG kFixedResolutionCode = 3;
constexpr LONG kResolutionCode1200 = 4;
constexpr LONG kMemoryWithCF = 160;
constexpr LONG kMemoryWithoutCF = 32;
constexpr LONG kUserQualityFirst = 32;
constexpr LONG kUserQualityLast = 39;
constexpr LONG kQualitySlotApi = 128;
constexpr WORD kPaperFunction = 1;
constexpr DWORD kChangeFlagPresent = 0x4000000;
constexpr DWORD kVersionNotify = 10;
constexpr DWORD kVersionPresets = 11;
constexpr DWORD kVersionUserQualityReload = 6;
constexpr DWORD kLevelAdminDefaults = 2;
constexpr DWORD kDriverTypeLocalePaper = 1;
constexpr BYTE kOsKind95 = 0;
constexpr BYTE kOsKind98 = 3;

// The public fields a re-merge reads from a caller's devmode end here.
constexpr DWORD kPaperSizesEnd = offsetof(DEVMODEW, dmPaperWidth) + sizeof(short);

LONG Get(const DriverContext *context, WORD item) { return (LONG)ItemGetValueById(context, item, nullptr); }
void Set(DriverContext *context, WORD item, ULONGLONG value) { ItemSetValueById(context, item, value); }

// The answer of a capability getter called on the context directly (no printer is opened
// around it); 0 when the identifier has no getter at the current version.
LONG CallCapsGetter(DriverContext *context, DWORD id) {
  const CapsIdRecord *record = CapsIdFind(id);
  if (!record || !record->getter) return 0;
  return record->getter(context, id, nullptr);
}

void SetToModelDefault(DriverContext *context, WORD item) {
  ItemSetUiValueById(context, item, ModelGetDefaultValue(item, context));
}

// The paper sides a merge source declares (read only where its dmSize and length reach):
// `custom` when both are declared, non-zero, positive and within the free-size limits, so that
// they come back after the merge; `refused` when a declared side is outside them.
struct PaperSides {
  bool custom = false;
  bool refused = false;
  short width = 0;
  short length = 0;
};

PaperSides ReadPaperSides(DriverContext *context, const BYTE *source, DWORD length) {
  PaperSides sides;
  DWORD publicSize = DevmodeRead16(source + DEVMODE_OFFSET_SIZE);
  if (publicSize < kPaperSizesEnd || length < kPaperSizesEnd) return sides;
  DWORD fields = 0;
  memcpy(&fields, source + offsetof(DEVMODEW, dmFields), sizeof fields);
  memcpy(&sides.width, source + offsetof(DEVMODEW, dmPaperWidth), sizeof sides.width);
  memcpy(&sides.length, source + offsetof(DEVMODEW, dmPaperLength), sizeof sides.length);
  bool hasWidth = (fields & DM_PAPERWIDTH) != 0, hasLength = (fields & DM_PAPERLENGTH) != 0;
  if (!hasWidth && !hasLength) return sides;
  CapsExtent minimum = {}, maximum = {};
  CapsGetExtent(context, &minimum, DC_MINEXTENT);
  CapsGetExtent(context, &maximum, DC_MAXEXTENT);
  bool widthOk = sides.width > 0 && sides.width >= minimum.width && sides.width <= maximum.width;
  bool lengthOk = sides.length > 0 && sides.length >= minimum.length && sides.length <= maximum.length;
  sides.refused = (hasWidth && !widthOk) || (hasLength && !lengthOk);
  sides.custom = hasWidth && hasLength && widthOk && lengthOk;
  return sides;
}

// Takes the paper sides out of a devmode in the caller's layout: neither declared nor set.
void StripPaperSides(BYTE *devmode) {
  DWORD fields = 0;
  memcpy(&fields, devmode + offsetof(DEVMODEW, dmFields), sizeof fields);
  fields &= ~(DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH);
  memcpy(devmode + offsetof(DEVMODEW, dmFields), &fields, sizeof fields);
  const short zero = 0;
  memcpy(devmode + offsetof(DEVMODEW, dmPaperWidth), &zero, sizeof zero);
  memcpy(devmode + offsetof(DEVMODEW, dmPaperLength), &zero, sizeof zero);
}

// The printer of the request, opened by the name kept in the work area and put into both
// handle slots of the context for the request's length.
class RequestPrinter {
 public:
  explicit RequestPrinter(DriverContext *context) : context_(context) { ApiOpenPrinter(context, &printer_, nullptr); }
  ~RequestPrinter() { ApiClosePrinter(context_, printer_); }
  RequestPrinter(const RequestPrinter &) = delete;
  RequestPrinter &operator=(const RequestPrinter &) = delete;
  bool opened() const { return printer_ != nullptr; }

 private:
  DriverContext *context_;
  HANDLE printer_ = nullptr;
};

// The chapter settings are read again when next asked for.
void ForgetChapterLoad(DWORD handle) {
  ApiSetChapterLoaded(ApiGetContext(handle), FALSE);
}

// A copy of the whole working devmode that Restore puts back; with `wanted` false it holds
// nothing and is ready at once.
class DevmodeBackup {
 public:
  DevmodeBackup(DriverContext *context, bool wanted) : context_(context) {
    if (!wanted) return;
    copy_ = (BYTE *)MemAllocZeroed(DevmodeGetBufferSize());
    if (copy_) memcpy(copy_, context->devmode, DevmodeGetBufferSize());
    failed_ = copy_ == nullptr;
  }
  ~DevmodeBackup() { MemFree(copy_); }
  DevmodeBackup(const DevmodeBackup &) = delete;
  DevmodeBackup &operator=(const DevmodeBackup &) = delete;
  bool ready() const { return !failed_; }
  void Restore() {
    if (copy_) memcpy(context_->devmode, copy_, DevmodeGetBufferSize());
  }

 private:
  DriverContext *context_;
  BYTE *copy_ = nullptr;
  bool failed_ = false;
};

// The extras of requests 1 and 2 (0x10 only when `bidi`), by API version.
void RunExtras(DriverContext *context, DWORD flags, bool bidi) {
  if (bidi && (flags & API_DEVMODE_BIDI)) {
    if (BidiIniGetFlag(context)) BidiIniLoad(context);
    if (BidiRefreshNoWindow(context)) ApiApplyDefaultTrays(context);
  }
  if ((flags & API_DEVMODE_NOTIFY) && ApiGetVersion() >= kVersionNotify) PrintNotifyQuery(context, 1);
  if ((flags & API_DEVMODE_PRESETS) && ApiGetVersion() >= kVersionPresets) PresetReinstallDefaults(context, FALSE);
}

// The locale's default paper: Letter in the letter countries, else A4.
WORD LocaleDefaultPaper(DriverContext *context) {
  FirstRunRecord record = {};
  LocaleDeriveDefaults(nullptr, context, &record);
  return record.defPaper;
}

// Request 1: from the printer and the stored settings.
BOOL RequestRefresh(DWORD handle, DriverContext *context, DWORD flags) {
  bool lockedDefaults = BuildLevelIsSupported(context, kLevelAdminDefaults) && AdminLockIsDefaultLocked(context);
  if (lockedDefaults) {
    DefaultSettingsRefresh(context);
  } else {
    DevmodeInitDefaults(context);
    DevmodeRefreshOsFields(context);
    ApiPrepareDevmodeRequest(context, flags);
    FontFreeDeviceLists(context);
    BidiRefreshOnOpen(context);
  }
  RunExtras(context, flags, true);
  if (!lockedDefaults) {
    DevSettingsLoadByType(context, 1);
    JobInfoFetchByMask(context, kJobInfoMask);
    LocaleApplyCountryDefaults(context);
    if (context->descriptor && context->descriptor->slots[DESC_DRIVER_TYPE].value == kDriverTypeLocalePaper)
      Set(context, kItemPaperSize, LocaleDefaultPaper(context));
    if (!ApiMergeKeepingFinishing(context, nullptr)) return FALSE;
  }
  ApiSetLastError(handle, API_ERROR_NONE);
  return TRUE;
}

// Request 2: the driver defaults. The default devmode is built before the old one goes, and
// the old one comes back when a later step fails, so a failure leaves the settings as they were.
BOOL RequestDefaults(DWORD handle, DriverContext *context, DWORD flags) {
  BYTE *fresh = DevmodeCreateDefault(context, 0);
  if (!fresh) return FALSE;
  BYTE *old = context->devmode;
  FontFreeDeviceLists(context);
  context->devmode = fresh;
  BidiRefreshOnOpen(context);
  ApiPrepareDevmodeRequest(context, flags);
  RunExtras(context, flags, true);
  ApiResetShiftItems(context);
  if (!Get(context, kItemMarginFunc)) ApiResetMarginItems(context);
  JobInfoFetchByMask(context, kJobInfoMask);
  DevmodeSetEnvTSE(context, OsIsTerminalServerCached(context->printer) ? 1 : 0);
  DevmodeSetEnvAdmin(context, SecurityCheckAdministrators() ? 1 : 0);
  if (!ApiMergeKeepingFinishing(context, nullptr)) {
    context->devmode = old;
    MemFree(fresh);
    return FALSE;
  }
  MemFree(old);
  ApiSetLastError(handle, API_ERROR_NONE);
  return TRUE;
}

// Request 4: the settings as they are, with the resolution brought in line.
BOOL RequestCurrent(DriverContext *context, DWORD flags) {
  ApiPrepareDevmodeRequest(context, flags);
  RunExtras(context, flags, false);
  if (AdminLockGetResolutionKind(context) == 1) ApiRunResolutionRules(context);
  if (ApiNeedsResolutionFix(context)) {
    Set(context, kItemDstResolutionW, kFixedResolution);
    Set(context, kItemDstResolutionH, kFixedResolution);
    Set(context, kItemDstResolutionBoth, kFixedResolutionCode);
    DevmodeSyncFromItems(context->devmode, context, 3);
  }
  BOOL merged = ApiMergeKeepingFinishing(context, nullptr);
  if (merged && ApiIsUserQualityMacro(context)) QualitySaveByIndex(context, kQualitySlotApi);
  return merged;
}

// The answer of a request that was done: item 36 back, the devmode copied out.
LONG Answer(DriverContext *context, ULONGLONG uiModeChange, DEVMODEW *out) {
  Set(context, kItemUiModeChange, uiModeChange);
  DWORD size = DevmodeGetTotalSize();
  if (out) memcpy(out, context->devmode, size);
  return (LONG)size;
}

}  // namespace

void ApiResetShiftItems(DriverContext *context) {
  if (!context || !context->devmode) return;
  if (CallCapsGetter(context, kCapsShiftRange) != 0) return;
  SetToModelDefault(context, kItemShiftDir);
  SetToModelDefault(context, kItemShiftMarginX);
}

void ApiResetMarginItems(DriverContext *context) {
  if (!context || !context->devmode) return;
  SetToModelDefault(context, kItemShiftDir);
  for (WORD item : kMarginZeroItems) Set(context, item, 0);
}

void ApiReloadUserQuality(DriverContext *context) {
  if (!context || !context->devmode) return;
  LONG n = Get(context, kItemUserPrintMacro);
  if (Get(context, kItemUseUserMacro) != 1 || n < kUserQualityFirst || n > kUserQualityLast) return;
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) return;
  QualityLoadByIndex(context, n - kUserQualityFirst);
  ULONGLONG planes[std::size(kPlaneItems)];
  for (size_t i = 0; i < std::size(kPlaneItems); i++) planes[i] = ItemGetValueById(context, kPlaneItems[i], nullptr);
  DevmodeHistoryPop(context, TRUE);
  for (size_t i = 0; i < std::size(kPlaneItems); i++) Set(context, kPlaneItems[i], planes[i]);
}

void ApiRunResolutionRules(DriverContext *context) {
  if (!context || !context->devmode) return;
  Set(context, kItemWorkPrompt, 1);
  if (const UiNode *node = ApiGetItemNode(kItemDstResolutionBoth, context)) RuleRunActions(node, context);
  Set(context, kItemWorkPrompt, 0);
}

void DevmodeSetEnvOsKindAuto(DriverContext *context) {
  OSVERSIONINFOW version = {};
  BYTE kind = ENV_OS_KIND_NT40;
  if (OsGetVersion(&version)) {
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
      kind = version.dwMinorVersion != 0 ? kOsKind98 : kOsKind95;
    else if (version.dwMajorVersion >= 5)
      kind = ENV_OS_KIND_2000;
  }
  DevmodeSetEnvOSKind(context, kind);
}

void DevmodeRefreshOsFields(DriverContext *context) { DevmodeSetEnvOsKindAuto(context); }

void ApiPrepareDevmodeRequest(DriverContext *context, DWORD flags) {
  if (!context || !context->devmode) return;
  Set(context, kItemUiModeChange, 0);
  DevmodeClearEnvPresentUIMode(context);
  ChangeFlagsClear(context, kChangeFlagPresent);
  if (!(flags & API_DEVMODE_CURRENT)) {
    if (flags & API_DEVMODE_REFRESH) {
      Set(context, kItemUseUserMacro, 0);
      Set(context, kItemUserPrintMacro, 0);
    } else if ((flags & API_DEVMODE_DEFAULTS) && ApiGetVersion() < kVersionUserQualityReload) {
      ApiReloadUserQuality(context);
    }
  }
  ApiRunBuiltInCommand(context, kPaperFunction);
}

void ApiRunBuiltInCommand(DriverContext *context, DWORD code) {
  if (!context) return;
  if (code == kPaperFunction)
    BuiltInRunPaperFunc(context, kPaperFunction);
  else
    FeatureDispatchCommand(context, (WORD)code);
}

BOOL ApiMergeKeepingFinishing(DriverContext *context, const DEVMODEW *devmode) {
  if (!context || !context->devmode) return FALSE;
  bool hidden[std::size(kFinishing)] = {};
  ULONGLONG types[std::size(kFinishing)] = {};
  for (size_t i = 0; i < std::size(kFinishing); i++) {
    const UiNode *node = ApiGetItemNode(kFinishing[i].onOff, context);
    hidden[i] = node && RuleIsHidden(node, 0, context) == 1;
    if (hidden[i]) types[i] = ItemGetValueById(context, kFinishing[i].type, nullptr);
  }
  bool adjustHeld = Get(context, kItemAdjustMode) == 1;
  if (adjustHeld) Set(context, kItemAdjustMode, 0);
  BOOL merged = ApiRemergeDevmode(context, devmode);
  if (adjustHeld) Set(context, kItemAdjustMode, 1);
  for (size_t i = 0; i < std::size(kFinishing); i++) {
    if (!hidden[i]) continue;
    const UiNode *node = ApiGetItemNode(kFinishing[i].onOff, context);
    if (node && RuleIsHidden(node, 0, context) == 1) Set(context, kFinishing[i].type, types[i]);
  }
  DevmodeSettleCollate(context, context->devmode);
  return merged;
}

BOOL ApiRemergeDevmode(DriverContext *context, const DEVMODEW *devmode) {
  if (!context || !context->devmode) return FALSE;
  const DWORD total = DevmodeGetTotalSize();
  BYTE *copy = nullptr;
  const BYTE *source = (const BYTE *)devmode;
  DWORD length = 0;
  DWORD flags = kMergeFlagsCaller;
  if (devmode) {
    length = DevmodeGetDeclaredLength(source);
  } else {
    copy = (BYTE *)MemAllocZeroed(total);
    if (!copy) return FALSE;
    memcpy(copy, context->devmode, total);
    // The settings written since the last merge are the API's word: the copy's collation
    // follows the sort item rather than the other way round.
    DevmodeSettleCollate(context, copy);
    source = copy;
    length = total;
    flags = kMergeFlagsOwn;
  }
  PaperSides sides = ReadPaperSides(context, source, length);
  // A size the limits refuse is not offered to the merge, which would take it as it stands.
  if (sides.refused) {
    BYTE *clean = copy ? copy : (BYTE *)MemAllocZeroed(length);
    if (!clean) return FALSE;
    if (!copy) memcpy(clean, source, length);
    StripPaperSides(clean);
    copy = clean;
    source = clean;
  }
  BOOL merged = DevmodeMerge(context, source, length, flags) != 0;
  if (sides.custom) {
    DEVMODEW *own = (DEVMODEW *)context->devmode;
    own->dmFields = (own->dmFields | DM_PAPERLENGTH | DM_PAPERWIDTH) & ~(DWORD)DM_PAPERSIZE;
    own->dmPaperWidth = sides.width;
    own->dmPaperLength = sides.length;
  }
  if (const HomeControlRow *row = ItemFindHomeControl(kItemMediaType))
    if (const UiNode *node = ApiGetItemNode(row->itemId, context)) RuleRunActions(node, context);
  MemFree(copy);
  return merged;
}

BOOL ApiPaperFitsResolution(DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  ApiPaperRecompute(context);
  if (Get(context, kItemPrintQuality) == kFixedResolution) return TRUE;
  return CalcDstPaperDotsOk(context) && CalcSrcPaperDotsOkScaled(context);
}

LONG ApiPaperRecompute(DriverContext *context) {
  if (!context || !context->devmode) return 0;
  BYTE *devmode = context->devmode;
  DevmodeSyncResolutionFromDst(devmode, context);
  DWORD fields = ((const DEVMODEW *)devmode)->dmFields;
  if ((fields & DM_PAPERLENGTH) && (fields & DM_PAPERWIDTH))
    PaperSetSourceFromDevmodeSize(devmode, context);
  else
    PaperApplySourceSize((SHORT)Get(context, kItemPaperSize), kItemPaperSize, context, devmode);
  PaperApplyOutputSize((SHORT)Get(context, kItemOutPaperSize), kItemOutPaperSize, context, devmode);
  return 0;
}

BOOL ApiNeedsResolutionFix(DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  if ((DWORD)Get(context, kItemMachineId) != kMachineResolutionFix) return FALSE;
  if (!ApiPaperFitsResolution(context)) return TRUE;
  LONG memory = Get(context, kItemCFSupport) && Get(context, kItemCFInstalled) ? kMemoryWithCF : kMemoryWithoutCF;
  return CapsHasDuplex(context) && Get(context, kItemDuplex) && Get(context, kItemPrinterMemory) == memory &&
         Get(context, kItemDstResolutionBoth) == kResolutionCode1200;
}

void ApiApplyDefaultTrays(DriverContext *context) {
  if (!context || !context->devmode) return;
  if (InstallHasBatchSettingsFile(context)) return;
  for (const TrayRow &row : kDefaultTrays) Set(context, row.tray, ItemGetValueById(context, row.defaultTray, nullptr));
}

LONG ApiGetDevmode(DWORD handle, DWORD flags, DEVMODEW *out) {
  return ApiRunDevmodeRequest(handle, ApiGetContext(handle), flags, out);
}

LONG ApiGetDevmodeOfContext(DriverContext *context, DWORD flags, DEVMODEW *out) {
  return ApiRunDevmodeRequest(0, context, flags, out);
}

LONG ApiRunDevmodeRequest(DWORD handle, DriverContext *context, DWORD flags, DEVMODEW *out) {
  if (!context || !context->devmode) return -1;
  RequestPrinter printer(context);
  if (!printer.opened()) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  ForgetChapterLoad(handle);
  if (!(flags & (API_DEVMODE_REFRESH | API_DEVMODE_DEFAULTS | API_DEVMODE_CURRENT))) {
    ApiSetLastError(handle, API_DEVMODE_ERROR_FLAGS);
    return -1;
  }
  // Requests 1 and 4 work on the settings in place: a copy puts them back when a step fails.
  DevmodeBackup backup(context, (flags & (API_DEVMODE_REFRESH | API_DEVMODE_DEFAULTS)) != API_DEVMODE_DEFAULTS);
  if (!backup.ready()) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  ULONGLONG uiModeChange = ItemGetValueById(context, kItemUiModeChange, nullptr);
  BOOL done;
  if (flags & API_DEVMODE_REFRESH)
    done = RequestRefresh(handle, context, flags);
  else if (flags & API_DEVMODE_DEFAULTS)
    done = RequestDefaults(handle, context, flags);
  else
    done = RequestCurrent(context, flags);
  if (!done) {
    backup.Restore();
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  return Answer(context, uiModeChange, out);
}

LONG ApiGetDevmodeEx(DWORD handle, DWORD flags, DEVMODEW *out, const DEVMODEW *in) {
  if (flags & (API_DEVMODE_REFRESH | API_DEVMODE_DEFAULTS | API_DEVMODE_CURRENT))
    return ApiGetDevmode(handle, flags, out);
  DriverContext *context = ApiGetContext(handle);
  if (!context || !context->devmode) return -1;
  RequestPrinter printer(context);
  if (!printer.opened()) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  ForgetChapterLoad(handle);
  if (flags != API_DEVMODE_MERGE) {
    ApiSetLastError(handle, API_DEVMODE_ERROR_FLAGS);
    return -1;
  }
  if (!in) {
    ApiSetLastError(handle, API_DEVMODE_ERROR_NO_INPUT);
    return -1;
  }
  DevmodeBackup backup(context, true);
  if (!backup.ready()) {
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  BOOL done = ApiMergeKeepingFinishing(context, in);
  ULONGLONG uiModeChange = ItemGetValueById(context, kItemUiModeChange, nullptr);
  if (done) {
    ApiPrepareDevmodeRequest(context, API_DEVMODE_MERGE);
    ApiResetShiftItems(context);
    if (!Get(context, kItemMarginFunc)) ApiResetMarginItems(context);
    JobInfoFetchByMask(context, kJobInfoMask);
    done = ApiMergeKeepingFinishing(context, nullptr);
  }
  if (!done) {
    backup.Restore();
    ApiSetLastError(handle, API_ERROR_INTERNAL);
    return -1;
  }
  return Answer(context, uiModeChange, out);
}
