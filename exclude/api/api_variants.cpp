// The service library's variants of core routines: its feature handler sets, the preset load of
// the preset status identifier, the language code of its contexts and a few replacements of
// routines that would show a window or a message in the interface library.
#include "exclude/api/api_variants.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/devmode/public_fields.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "exclude/api/api_shared.h"
#include "rules/item_validate.h"
#include "storage/admin_lock_marks.h"
#include "storage/chapter_list.h"
#include "storage/color_profiles.h"
#include "storage/font_subst_notify.h"
#include "storage/free_size_notify.h"
#include "storage/presets.h"
#include "storage/print_type_notify.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"
#include "storage/stamp_commands.h"

namespace {

constexpr WORD kItemWmKind = 117;
constexpr WORD kItemWmId = 118;
constexpr WORD kItemWatermarkOn = 60;
constexpr DWORD kPresetLoadFlags = 0x8004;  // a preset, without messages
constexpr DWORD kPathChars = MAX_PATH + 1;
constexpr BYTE kOsKindWin95 = 0;
constexpr BYTE kOsKindWin98 = 3;

// The sets of the service library, in the order and with the work sizes of the interface
// library's. Sets whose handlers this library does not have yet answer nothing.
constexpr FeatureHandlerSet kApiFeatureSets[] = {
    // work size, work,  onCommand,        onMessage,        onNotify
    {0,           nullptr, FeatureNoCommand, FeatureNoMessage, FeatureNoNotify},    // presets
    {0,           nullptr, WatermarkOnCommand, FeatureNoMessage, FeatureNoNotify},   // watermarks
    {0,           nullptr, ColorApiOnCommand, FeatureNoMessage, ColorProfileOnNotify},  // colour matching
    {0,           nullptr, FeatureNoCommand, FeatureNoMessage, FreeSizeOnNotify},   // custom paper
    {8,           nullptr, ChapterApiOnCommand, FeatureNoMessage, ChapterApiOnNotify},  // chapters
    {0,           nullptr, FeatureNoCommand, FeatureNoMessage, FeatureNoNotify},    // options
    {0,           nullptr, FeatureNoCommand, FeatureNoMessage, FontSubOnNotify},    // font substitution
    {0,           nullptr, FeatureNoCommand, FeatureNoMessage, FeatureNoNotify},    // settings summary
    {0,           nullptr, AdminLockApiOnCommand, FeatureNoMessage, AdminLockApiOnNotify},  // locks and presets
    {0,           nullptr, PrintTypeApiOnCommand, FeatureNoMessage, PrintTypeApiOnNotify},  // print method
};
static_assert(sizeof kApiFeatureSets / sizeof kApiFeatureSets[0] == FEATURE_SET_COUNT, "ten sets");
static_assert(kApiFeatureSets[FEATURE_SET_CHAPTERS].workSize == 8, "the chapter set has 8 bytes of work");

}  // namespace

const FeatureHandlerSet *ApiGetFeatureSets(LONG *count) {
  if (count) *count = FEATURE_SET_COUNT;
  return kApiFeatureSets;
}

DWORD ApiInstallFeatureSets(DriverContext *context) {
  return FeatureHandlersCreateFrom(context, kApiFeatureSets, FEATURE_SET_COUNT);
}

LONG PresetLoadByKeyForApi(DriverContext *context, LPCWSTR key) {
  if (!context || !context->workArea || !context->devmode || !key) return 0;
  // The list's path as the preset list reads it: at most 260 characters, and only a path in
  // one of the driver's data folders (another path is read as empty).
  WCHAR path[kPathChars];
  PresetGetPath(context, key, path);
  SetFileSetLastError(context, SETFILE_STATUS_OK);
  if (!path[0]) {
    WCHAR first[PRESET_KEY_CHARS];
    PresetFormatKey(first, 0, PRESET_KEY_PATH);
    PresetGetPath(context, first, path);
  }
  BOOL loaded = path[0] ? SetFileLoad(context->printer, context, path, kPresetLoadFlags) : FALSE;
  // The preset's user watermark is loaded when the list still has it and its kind is a user
  // kind (1-3); anything else switches the watermark off.
  ULONGLONG w = ItemGetUiValueById(context, kItemWmId, nullptr);
  bool on = ItemGetValueById(context, kItemWatermarkOn, nullptr) != 0;
  LONG count = StampGetCount(context);
  ULONGLONG kind = ItemGetValueById(context, kItemWmKind, nullptr);
  if (on && count > 0 && w < (ULONGLONG)count && kind >= 1 && kind <= 3) {
    StampLoadByIndex(context, (LONG)w);
    ItemSetValueById(context, kItemWmId, w);
  } else {
    ItemSetValueById(context, kItemWatermarkOn, 0);
    ItemSetValueById(context, kItemWmId, 0);
  }
  PresetSnapshotItems(context, key, PRESET_SNAPSHOT_CAPTURE);
  FeatureNotifyReload(context);
  return loaded;
}

void PresetLoadByIndexForApi(DriverContext *context, LONG n) {
  if (n < 0 || n >= PRESET_MAX) return;
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  PresetLoadByKeyForApi(context, key);
}

LPCWSTR LangGetSectionFromHelpFile(DriverContext *context) {
  if (!context || !context->workArea) return nullptr;
  LPCWSTR code = LangCodeFromHelpFileName(context);
  if (code && code != context->workArea->langSection) lstrcpynW(context->workArea->langSection, code, WORK_PATH_CHARS);
  return context->workArea->langSection;
}

HWND BidiOpenStatusWindowNone(void) { return nullptr; }

LPWSTR StrReplaceBrackets(LPWSTR text) {
  if (!text) return text;
  for (WCHAR *p = text; *p; p++)
    if (*p == W('[') || *p == W(']')) *p = W(',');
  return text;
}

DWORD ItemValidateByNode(const ItemRow *row, WORD item, DWORD value, DriverContext *context) {
  if (!context) return 0;
  return ItemValidateCandidate(row, item, value, context, ModelGetEffectiveNode(item, context));
}

void DevmodeSetEnvOsKindWin95(DriverContext *context) {
  if (context && context->devmode) DevmodeSetEnvOSKind(context, kOsKindWin95);
}

void DevmodeSetEnvOsKindWin98(DriverContext *context) {
  if (context && context->devmode) DevmodeSetEnvOSKind(context, kOsKindWin98);
}

BOOL OsIsWin98OrMe(void) {
  OSVERSIONINFOW version = {};
  return OsGetVersion(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && version.dwMinorVersion != 0;
}
