// The default devmode of a full context, the model defaults and the devmode merge.
#include "core/devmode/devmode_merge.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/context/switches.h"
#include "core/devmode/common_block.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_seams.h"
#include "core/devmode/environment.h"
#include "core/devmode/public_fields.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/companions.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "rules/computed/model_lists.h"
#include "rules/item_fallbacks.h"
#include "rules/item_validate.h"
#include "rules/rule_exec.h"
#include "ui64/devicecomm/jobinfo_client.h"
#include "ui64/devicecomm/plugin_ui.h"

namespace {

constexpr WORD ITEM_PRESET_NO = 37;
constexpr WORD ITEM_DST_RESOLUTION_W = 38;
constexpr WORD ITEM_DST_RESOLUTION_H = 39;
constexpr WORD ITEM_OUT_PAPER = 46;
constexpr WORD ITEM_SELECT_SCALE = 55;
constexpr WORD ITEM_SELECT_NUP = 56;
constexpr WORD ITEM_SELECT_WATERMARK = 60;
constexpr WORD ITEM_SELECT_TONER_SAVE = 68;
constexpr WORD ITEM_SELECT_COPY_PROTECT = 79;
constexpr WORD ITEM_NUP_KIND = 91;
constexpr WORD ITEM_NUP_TYPE = 92;
constexpr WORD ITEM_TINT_BLOCK_UI = 540;
constexpr WORD ITEM_HF_FONT_NAME = 115;
constexpr WORD ITEM_QUALITY_TEXT_BITMAP = 166;
constexpr WORD ITEM_LANGUAGE = 169;
constexpr WORD ITEM_DSP_LANGUAGE = 170;
constexpr WORD ITEM_EMF_SPOOL = 193;
constexpr WORD ITEM_DRIVER_TYPE = 242;
constexpr WORD ITEM_A4_FIT = 383;
constexpr WORD ITEM_COPY_PROTECT_FONT_NAME = 525;
constexpr WORD ITEM_PREVIEW_FLAG = 561;
constexpr WORD ITEM_CHARSET = 686;
constexpr WORD ITEM_UI_START = 989;
constexpr WORD ITEM_CTRL_WORK_PROMPT = 1010;
constexpr WORD ITEM_IMAGE_FORM_JOB = 1159;
constexpr WORD ITEM_DRIVER_VERSION_TEXT = 1250;
constexpr WORD ITEM_CUSTOM_FUNC1 = 1463;
constexpr DWORD QUALITY_FUNC_TEXT_BITMAP = 1u << 13;  // item 166 in the zdmQualityFunc word
constexpr DWORD HIDDEN2_FUNC7 = 1u << 7;              // item 454 in the zdmHidden2Func word
constexpr DWORD SUPPORT_BITS = 0x3;                   // items 562 and 563
constexpr DWORD JOB_INFO_MERGE_MASK = 0x389f;
constexpr DWORD AUTH_CHARSET_BOTH = 0x3;
constexpr DWORD ROW_SCRATCH_FIRST = 722;  // scratch defaults start at this table row
constexpr DWORD OUT_PAPER_SAME_AS_PAPER = 1024;
constexpr DWORD FONT_FACE_CHARS = 32;
constexpr DWORD PRINTER_LEVEL_AREA = 1;

// Passwords of the print methods that keep a job on the printer; they are no job information.
constexpr WORD kPrintMethodPasswords[] = {
    610,  // zdmSavePrintPassword
    682,  // zdmPrintAndSavePassword
};

// Devmode classes of an incoming devmode.
enum IncomingClass { INCOMING_SAME = 0, INCOMING_CONVERT = 1, INCOMING_FOREIGN = 2 };

// Administrator-locked items the service library's model defaults leave alone, with their test.
struct LockedDefault {
  WORD item;
  BOOL (*locked)(DriverContext *context);
};
constexpr LockedDefault kLockedDefaults[] = {
    {13, AdminLockIsTrayLocked},       {54, AdminLockIsMediaLocked},
    {91, AdminLockIsNupKindLocked},    {58, AdminLockIsDuplexLocked},
    {689, AdminLockIsPrintTypeLocked}, {10434, AdminLockIsResolutionLocked},
    {15, AdminLockIsColorLocked},
};

BOOL KeepsLockedValue(DriverContext *context, WORD id) {
  if (!(DevmodeGetVariant()->leavesOut & DEVMODE_KEEP_LOCKED_DEFAULTS) || !BuildLevelIsSupported(context, 2))
    return FALSE;
  for (const LockedDefault &l : kLockedDefaults)
    if (l.item == id) return l.locked(context);
  return FALSE;
}

// The preset number of a default value id of zdmPresetNo: 119-134 the presets 0-15; any other
// id, including 0 of a model without the item, means no preset (255).
ULONGLONG PresetNumberOf(DWORD valueId) {
  constexpr DWORD NO_PRESET = 255;
  constexpr DWORD PRESET_COUNT = 16;
  DWORD number = valueId - PRESET_VALUE_ID_BASE;
  return number < PRESET_COUNT ? number : NO_PRESET;
}

ULONGLONG Value(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }

BYTE *EnvBytes(BYTE *devmode) { return devmode + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_ENVIRONMENT; }

LONG Classify(const BYTE *work) {
  if (DevmodeMatchesDriverVersion(work, DEVMODE_TOTAL_SIZE)) return INCOMING_SAME;
  if (DevmodeMatchesDriverModel(work, DEVMODE_TOTAL_SIZE)) return devmode_seam::CheckVersion(work, DEVMODE_TOTAL_SIZE);
  return INCOMING_FOREIGN;
}

void FreeWork(BYTE *work) { CtxFreeWiped(work, DEVMODE_TOTAL_SIZE); }

// The authentication plug-in: whether the printer lists it and where it is installed, kept in
// the work area; with both, its page takes over the tint-block settings and the choices it
// rules out (copy protection on; watermark, toner save and the booklet n-up kinds off).
void ApplyAuthPlugin(DriverContext *context) {
  constexpr ULONGLONG kNupKindBookletA = 10, kNupKindBookletB = 11;
  constexpr ULONGLONG kNupKindPages = 1, kNupTypePortrait = 1, kNupTypeLandscape = 3;
  constexpr short kOrientPortrait = 1;  // dmOrientation
  PluginAuthBlock &plugin = context->workArea->pluginAuth;
  plugin.listed = PluginAuthIsListed(context) ? 1 : 0;
  plugin.installed = PluginAuthGetInstallPath(context, nullptr) ? 1 : 0;
  if (!plugin.listed || !plugin.installed) {
    ItemSetValueById(context, ITEM_TINT_BLOCK_UI, 0);
    return;
  }
  ItemSetValueById(context, ITEM_TINT_BLOCK_UI, 1);
  ItemSetValueById(context, ITEM_SELECT_COPY_PROTECT, 1);
  ItemSetValueById(context, ITEM_SELECT_WATERMARK, 0);
  ItemSetValueById(context, ITEM_SELECT_TONER_SAVE, 0);
  ULONGLONG kind = Value(context, ITEM_NUP_KIND);
  if (kind == kNupKindBookletA || kind == kNupKindBookletB) {
    ItemSetValueById(context, ITEM_SELECT_NUP, 0);
    ItemSetValueById(context, ITEM_NUP_KIND, kNupKindPages);
    const bool portrait = ((const DEVMODEW *)context->devmode)->dmOrientation == kOrientPortrait;
    ItemSetValueById(context, ITEM_NUP_TYPE, portrait ? kNupTypePortrait : kNupTypeLandscape);
  }
}

}  // namespace

DWORD DevmodeMerge(DriverContext *context, const BYTE *incoming, DWORD length, DWORD flags) {
  if (!(flags & (MERGE_INCOMING | MERGE_DOCUMENT))) return 1;
  if (!context || !context->devmode || !context->workArea) return 1;
  WorkArea *work = context->workArea;
  BYTE *devmode = context->devmode;
  const DWORD omit = DevmodeGetVariant()->leavesOut;
  const BOOL locksApply = !(omit & DEVMODE_LOCKS_ON_WIN9X_ONLY) || OsIsWin9x();
  work->mergeFlags = flags;
  if (!(flags & MERGE_SETTINGS_FILE)) ItemSetValueById(context, ITEM_CTRL_WORK_PROMPT, (flags & MERGE_PROMPT) ? 1 : 0);

  BYTE *w = (BYTE *)MemAllocZeroed(DEVMODE_TOTAL_SIZE);
  if (!w) return 0;
  memcpy(w, devmode, DEVMODE_TOTAL_SIZE);

  if (incoming) {
    devmode_seam::CopyIntoDriverLayout(incoming, length, w, DEVMODE_TOTAL_SIZE);
    LONG kind = Classify(w);
    if (kind == INCOMING_CONVERT) {
      BYTE *saved = (BYTE *)MemAllocZeroed(DEVMODE_TOTAL_SIZE);
      if (!saved) {
        FreeWork(w);
        return 0;
      }
      memcpy(saved, devmode, DEVMODE_TOTAL_SIZE);
      memcpy(devmode, w, DEVMODE_TOTAL_SIZE);
      devmode_seam::ConvertIfOlder(w, DEVMODE_TOTAL_SIZE, context);
      memcpy(w, devmode, DEVMODE_TOTAL_SIZE);
      memcpy(devmode, saved, DEVMODE_TOTAL_SIZE);
      FreeWork(saved);
    } else if (kind != INCOMING_SAME) {
      memcpy(w + DEVMODE_PUBLIC_SIZE, devmode + DEVMODE_PUBLIC_SIZE, DEVMODE_PRIVATE_SIZE);
    }
  }

  if (!(omit & DEVMODE_OMIT_COMMON_IMPORT)) {
    CommonBlockImport(context, w);
    if (work->mergeFlags & MERGE_REQUEST_PRESENT) flags |= MERGE_REQUEST_PRESENT;
  }

  // What belongs to the machine and the user rather than to the document stays the context's.
  BYTE environment[ENV_BYTES];
  memcpy(environment, EnvBytes(devmode), ENV_BYTES);
  DWORD frontFunc = DevmodeGetFrontFunc(devmode);
  BYTE printMethod = DevmodeGetLockPrnMethod(devmode);
  DWORD supportBits = DevmodeGetSupportFunc2Select(devmode);

  memcpy(devmode + DEVMODE_PUBLIC_SIZE, w + DEVMODE_PUBLIC_SIZE, DEVMODE_PRIVATE_SIZE);
  // The header stays the driver's own whatever the copied one says: a devmode of a newer layout
  // version of this driver is taken as it is, but the working devmode is of this version, and
  // the areas stay where the context's buffer has them.
  DevmodeWriteHeaderKeepJobBinder(devmode, context);
  memcpy(EnvBytes(devmode), environment, ENV_BYTES);
  DevmodeSetFrontFunc(devmode, frontFunc);
  if (locksApply && AdminLockIsPrintTypeLocked(context) && Value(context, ITEM_PREVIEW_FLAG) == 0 &&
      !(flags & MERGE_KEEP_PRINT_METHOD))
    DevmodeSetLockPrnMethod(devmode, printMethod);
  if (flags & MERGE_KEEP_SUPPORT_BITS) {
    DevmodeSetSupportFunc2SelectBit(devmode, 0, supportBits);
    DevmodeSetSupportFunc2SelectBit(devmode, 1, supportBits);
  }

  WORD quality = DevmodeGetQualityFunc(devmode);
  if (ModelGetDefaultValue(ITEM_QUALITY_TEXT_BITMAP, context)) quality |= QUALITY_FUNC_TEXT_BITMAP;
  else quality &= (WORD)~QUALITY_FUNC_TEXT_BITMAP;
  DevmodeSetQualityFunc(devmode, quality);
  if (ModelGetDefaultValue(ITEM_CUSTOM_FUNC1, context))
    DevmodeSetHidden2Func(devmode, DevmodeGetHidden2Func(devmode) | HIDDEN2_FUNC7);

  if ((flags & MERGE_IMAGE_FORM_JOB) && Value(context, ITEM_IMAGE_FORM_JOB)) {
    ItemSetValueById(context, ITEM_SELECT_SCALE, 0);
    ItemSetValueById(context, ITEM_OUT_PAPER, OUT_PAPER_SAME_AS_PAPER);
    ItemSetValueById(context, ITEM_A4_FIT, 0);
  }

  if (flags & MERGE_LOCKS_MASK) {
    if (locksApply) AdminLockApplyData(context->printer, context);
    if (PrnIsClientConnection(context)) {
      FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_60, nullptr);
      FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_59, nullptr);
    }
  }
  // The UI plug-ins, before the merged settings are checked against the model.
  if (BuildFlagIsSet(BUILD_OPTION_AUTH_UI) && (flags & MERGE_AUTH_UI_MASK)) ApplyAuthPlugin(context);
  if (BuildFlagIsSet(BUILD_OPTION_UI_CONTROL) && (flags & MERGE_UI_CONTROL_MASK)) PluginUiControlQuery(context);

  DevmodeMergePublicFields(devmode, w, context);

  if (!(omit & DEVMODE_OMIT_COMPANION_REFRESH)) {
    const DevmodeVariant *variant = DevmodeGetVariant();
    DevmodeSetEnvJBInstalled(context, variant->companionInstalled(COMPANION_JOB_BINDER, context) ? 1 : 0);
    DevmodeSetEnvQWInstalled(context, variant->companionInstalled(COMPANION_PREVIEW, context) ? 1 : 0);
  }
  // A sheet's context is cached between openings: the library stays loaded with it.
  if ((flags & MERGE_PROMPT) && !(omit & DEVMODE_OMIT_JOB_INFO)) JobInfoFetchKeepingLibrary(context, JOB_INFO_MERGE_MASK);
  if (!(flags & MERGE_SETTINGS_FILE) && (flags & MERGE_LOCKS_MASK))
    DevSettingsLoadArea(context->printer, context, PRINTER_LEVEL_AREA, 0);

  DevmodeMergeApplyToItems(devmode, w, context);
  if (incoming) DevmodeApplyCollateToSort(devmode, w, context);

  NotifyMergeDone done = {flags};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_DONE, &done);
  ItemSetValueById(context, ITEM_EMF_SPOOL, 1);
  ItemSetValueById(context, ITEM_UI_START, 0);
  if (flags & MERGE_ACTIONS_MASK) RuleRunAllActions(context);

  if (work->mergeFlags & (MERGE_REQUEST_PRESENT | MERGE_PROMPT)) {
    DevmodeSyncFromItems(devmode, context, SYNC_AFTER_MERGE);
  } else {
    SHORT paper = ((const DEVMODEW *)devmode)->dmPaperSize;
    if (PaperIsFreeSizeTableId(paper, context)) devmode_seam::FreeSizeToSource(context, paper);
    devmode_seam::ApplyOutputSize((SHORT)Value(context, ITEM_OUT_PAPER), ITEM_OUT_PAPER, context, devmode);
  }
  DevmodeFormNameFromPaper(context, devmode);
  FreeWork(w);
  return 1;
}

BYTE *DevmodeCreateDefault(DriverContext *context, DWORD kind) {
  if (!context) return nullptr;
  BYTE *buffer = DevmodeBufferAlloc();
  if (!buffer) return nullptr;
  BYTE *previous = context->devmode;
  context->devmode = buffer;
  // The model defaults first, so that the areas a stored devmode does not carry (the printer
  // level's items missing from printer data) hold defaults rather than zeros.
  DevmodeInitDefaults(context);
  if (kind != CTX_KIND_FULL_LAST && DevmodeLoadPrinterDefault(context)) {
    DevmodeRefreshAreaBases(buffer, DEVMODE_TOTAL_SIZE);
    // The stored devmode was made by another process, perhaps of another user: the environment
    // bytes are this context's, as the defaults write them.
    memset(EnvBytes(buffer), 0, ENV_BYTES);
    DevmodeSetEnvFlags(context);
    if (!(DevmodeGetVariant()->leavesOut & DEVMODE_OMIT_SCRATCH_ON_LOAD)) DevmodeApplyScratchDefaults(context);
    if (kind == 1) DevmodeSyncGeometryAndEnv(buffer, context, SYNC_DEFAULTS);
  } else {
    DevmodeOverlayPrinterDevmode(context);
  }
  context->devmode = previous;
  return buffer;
}

void DevmodeInitDefaults(DriverContext *context) {
  if (!context || !context->devmode) return;
  DevmodeApplyModelDefaults(context);
  DevmodeSetDriverVersionItem(context);
  DevmodeInitPublicFields(context, PUBLIC_FIELDS_CHECK);
  DevmodeFinishDefaults(context);
  DevmodeSetEnvFlags(context);
  WORD language = LangIdFromHelpFileName(context);
  ItemSetValueById(context, ITEM_LANGUAGE, language);
  ItemSetValueById(context, ITEM_DSP_LANGUAGE, language);
}

void DevmodeFinishDefaults(DriverContext *context) {
  ItemApplyFallbacks(context->devmode, context, FALLBACK_AFTER_DEFAULTS);
  DevmodeSyncGeometryAndEnv(context->devmode, context, SYNC_DEFAULTS);
  ZeptDMWriteCommonHeader(context);
}

void DevmodeApplyModelDefaults(DriverContext *context) {
  if (!context || !context->devmode || !context->itemTable) return;
  DevmodeWriteHeader(context->devmode, context);
  ItemRowTable *table = context->itemTable;
  for (ULONGLONG i = 0; i < table->count; i++) {
    ItemRow *row = &table->rows[i];
    WORD id = row->id;
    if (ValueGroupContains(VALUE_GROUP_FONT_ITEMS, id) || KeepsLockedValue(context, id)) continue;
    DWORD value = ModelGetDefaultValue(id, context);
    if (id == ITEM_PRESET_NO) ItemSetUiValue(context, row, PresetNumberOf(value));
    else ItemSetUiValueOrTextById(context, id, value);
  }
  // The header checks read the driver type: a model that does not describe it gets the build's.
  if (!ModelGetNode(ITEM_DRIVER_TYPE, context) && context->descriptor)
    ItemSetValueById(context, ITEM_DRIVER_TYPE, context->descriptor->slots[DESC_DRIVER_TYPE].value);
  // The resolution pair that the public fields are synchronised from: the build's default
  // resolution when the model does not describe it.
  if (!ModelGetNode(ITEM_DST_RESOLUTION_W, context) && context->descriptor && !ItemGetValueById(context, ITEM_DST_RESOLUTION_W, nullptr)) {
    ItemSetValueById(context, ITEM_DST_RESOLUTION_W, context->descriptor->slots[DESC_DEFAULT_RESOLUTION_X].value);
    ItemSetValueById(context, ITEM_DST_RESOLUTION_H, context->descriptor->slots[DESC_DEFAULT_RESOLUTION_Y].value);
  }
  WORD language = LangIdFromDriverHelpFile(context);
  ItemSetValueById(context, ITEM_LANGUAGE, language);
  ItemSetValueById(context, ITEM_DSP_LANGUAGE, language);
  WCHAR face[FONT_FACE_CHARS] = {};
  FontGetDefaultName(context, face);
  ItemSetText(context, ItemFindById(context, ITEM_HF_FONT_NAME), face);
  ItemSetText(context, ItemFindById(context, ITEM_COPY_PROTECT_FONT_NAME), face);
  AuthSetCharsetItems(context, AUTH_CHARSET_BOTH);
  ItemLoadDriverId(context);
  ItemSetAnsiCharset(context, ITEM_CHARSET);
}

void DevmodeApplyScratchDefaults(DriverContext *context) {
  if (!context || !context->devmode || !context->itemTable) return;
  ItemRowTable *table = context->itemTable;
  for (ULONGLONG i = ROW_SCRATCH_FIRST; i < table->count; i++) {
    const ItemRow *row = &table->rows[i];
    if (ItemTypeGetArea(row->type) == ITEM_AREA_SCRATCH)
      ItemSetUiValueOrTextById(context, row->id, ModelGetDefaultValue(row->id, context));
  }
  DevmodeSetDriverVersionItem(context);
}

void DevmodeSetDriverVersionItem(DriverContext *context) {
  if (!context || !context->descriptor) return;
  LPCWSTR version = context->descriptor->slots[DESC_MODEL_FILE_VERSION].text;
  ItemSetText(context, ItemFindById(context, ITEM_DRIVER_VERSION_TEXT), version ? version : W(""));
}

void DevmodeOverlayPrinterDevmode(DriverContext *context) {
  if (!context || !context->devmode) return;
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(context->printer, 2);
  const BYTE *stored = info ? (const BYTE *)info->pDevMode : nullptr;
  const DEVMODEW *own = (const DEVMODEW *)context->devmode;
  if (stored) {
    // The spooler keeps the devmode with the sizes it declares; it is read only when they are the
    // driver's own.
    WORD size = DevmodeRead16(stored + DEVMODE_OFFSET_SIZE);
    WORD extra = DevmodeRead16(stored + DEVMODE_OFFSET_DRIVER_EXTRA);
    WORD version = DevmodeRead16(stored + DEVMODE_OFFSET_DRIVER_VERSION);
    if (size && extra && version && size == own->dmSize && extra == own->dmDriverExtra &&
        version == own->dmDriverVersion && (DWORD)size + extra == DEVMODE_TOTAL_SIZE &&
        DevmodeMatchesDriverVersion(stored, DEVMODE_TOTAL_SIZE)) {
      // The stored environment bytes are those of whoever stored the devmode: the context's
      // own stay.
      BYTE environment[ENV_BYTES];
      memcpy(environment, EnvBytes(context->devmode), ENV_BYTES);
      memcpy(context->devmode, stored, DEVMODE_TOTAL_SIZE);
      DevmodeRefreshAreaBases(context->devmode, DEVMODE_TOTAL_SIZE);
      memcpy(EnvBytes(context->devmode), environment, ENV_BYTES);
    }
  }
  MemFree(info);
}

void DevmodeClearPrintMethodPasswords(const DriverContext *context, BYTE *devmode, DWORD length) {
  if (!context || !devmode) return;
  for (WORD id : kPrintMethodPasswords) {
    const ItemRow *row = ItemFindById(context, id);
    BYTE *field = ItemGetBufferAddress(devmode, length, row);  // null when not wholly inside
    if (field) memset(field, 0, ItemTypeGetSize(row->type));
  }
}

void DevmodeClearForStorage(const DriverContext *context, BYTE *devmode, DWORD length) {
  if (!context || !devmode) return;
  JobInfoClearDevmodeItemsByMask(context, devmode, length, JOB_INFO_MASK_ALL);
  DevmodeClearPrintMethodPasswords(context, devmode, length);
  if (length >= DEVMODE_TOTAL_SIZE) memset(EnvBytes(devmode), 0, ENV_BYTES);
}

BOOL DevmodeCopyForStorage(DriverContext *context, BYTE *destination, DWORD length) {
  if (!context || !context->devmode || !destination || length < DEVMODE_TOTAL_SIZE) return FALSE;
  memcpy(destination, context->devmode, DEVMODE_TOTAL_SIZE);
  DevmodeClearForStorage(context, destination, DEVMODE_TOTAL_SIZE);
  return TRUE;
}
