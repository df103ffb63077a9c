// The stored bidirectional state: printer data "BidiFlag", "BidiFunc", "BidiExFlag" and the
// bidirectional-state ini file.
#include "ui64/devicecomm/bidi_state.h"

#include <cstring>
#include <initializer_list>

#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/data_dirs.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"
#include "storage/settings_file.h"
#include "ui64/devicecomm/bidi_query.h"

namespace {

constexpr WCHAR kBidiIni[] = W("zorbidi.ini");
constexpr WCHAR kFlag[] = W("BidiFlag");
constexpr WCHAR kFunc[] = W("BidiFunc");
constexpr WCHAR kExFlag[] = W("BidiExFlag");
constexpr WCHAR kSupportKey[] = W("bIsBIDISupportForZEPT");
// The number a missing "BidiFlag" or "BidiExFlag" reads as.
constexpr INT kAbsent = 7;
constexpr DWORD kBuildOptionNoBidi = 37;
constexpr BYTE kClientConnection = 1;

// Items of the document settings that take the printer's default trays.
constexpr WORD kItemMPInputTray = 123;            // zdmMPInputTray
constexpr WORD kItemCoverInputTray = 125;         // zdmCoverInputTray
constexpr WORD kItemBackCoverInputTray = 127;     // zdmBackCoverInputTray
constexpr WORD kItemReverseCoverInputTray = 408;  // zdmReverseCoverInputTray
constexpr WORD kItemChapterTray = 1003;           // wdmChapterTray
constexpr WORD kItemCoverDefTray = 10276;         // zdmCoverDefTray
constexpr WORD kItemMPDefTray = 10277;            // zdmMPDefTray
constexpr WORD kItemChapterDefTray1 = 10278;      // zdmChapterDefTray1
constexpr WORD kItemReverseCoverDefTray = 10288;  // zdmReverseCoverDefTray

// The items a refresh writes, and so the only items an ini section may give back: the memory,
// the option and tray items, the version texts, the default and separator trays, and the custom
// media (when they are in use).
struct ItemRange {
  WORD first, last;
};
constexpr ItemRange kRefreshItems[] = {
    {10012, 10272},  // memory, its type, options, tray presence, orientation, paper, media, locks, versions
    {10274, 10274},  // zdmOther
    {10276, 10280},  // cover, mark and chapter default trays
    {10285, 10288},  // chapter-separator words, reverse-cover default tray
    {10290, 10353},  // output options 3 and 4
    {1495, 1543},    // custom media
};
constexpr WORD kItemCustomMediaFirst = 1495;
constexpr WORD kItemCustomMediaNum = 1495;  // wdmCustomMediaDataNum
constexpr WORD kCustomMediaMax = 16;
constexpr WORD kItemMemoryType = 10013;     // zdmMemoryType
constexpr WORD kItem1StepOptionNum = 10110; // zdm1StepOptionNum
constexpr WORD kItemTrayMediaFirst = 10207, kItemTrayMediaLast = 10238;
constexpr WORD kItemMediaType = 54;         // zdmMediaType
constexpr WORD kItemCustomMediaQuotFirst = 1496, kItemCustomMediaQuotLast = 1511;

bool IsRefreshItem(WORD id) {
  for (const ItemRange &r : kRefreshItems)
    if (id >= r.first && id <= r.last) return true;
  return false;
}

bool IsDefaultTrayItem(WORD id) {
  return (id >= kItemCoverDefTray && id <= 10280) || id == kItemReverseCoverDefTray;
}

// A tray value the refresh can store: one of the tray maps' values.
bool IsTrayValue(const DriverContext *context, ULONGLONG value) {
  for (const BidiCodeMapEntry *map : {BidiGetModelTraySourceMap(context), BidiGetTraySourceMap(context)})
    for (const BidiCodeMapEntry *e = map; e && e->value; e++)
      if (e->value == value) return true;
  return false;
}

// Whether `value` of `row` is one the refresh could have written.
bool IsAllowedValue(DriverContext *context, const ItemRow *row, ULONGLONG value) {
  const DWORD kind = ItemTypeGetKind(row->type);
  if (kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXT8_TABLE || kind == ITEM_KIND_TEXTW ||
      kind == ITEM_KIND_TEXTW_TABLE || ItemTypeIsBit(row->type))
    return true;  // a text is cut at its field; a bit is 0 or 1
  const WORD id = row->id;
  if (id == kItemMemoryType) return value <= 1;
  if (id == kItem1StepOptionNum) return value <= 2;
  if (id == kItemCustomMediaNum) return value <= kCustomMediaMax;
  if (IsDefaultTrayItem(id)) return value == 0 || IsTrayValue(context, value);
  if ((id >= kItemTrayMediaFirst && id <= kItemTrayMediaLast) ||
      (id >= kItemCustomMediaQuotFirst && id <= kItemCustomMediaQuotLast))
    return value <= 1 || ItemHasUiValue(context, ItemFindById(context, kItemMediaType), value);
  if (const ItemValueList *list = ItemValueListFind(id))
    return value == 0 || ValueListContains(list, (INT)value) || ItemHasUiValue(context, row, value);
  return true;
}

// The ini file's path into `path` (MAX_PATH characters) and the printer's section; FALSE when
// either is missing.
BOOL Where(DriverContext *context, LPWSTR path, LPCWSTR *section) {
  path[0] = 0;
  *section = nullptr;
  if (!context) return FALSE;
  PathMakeMachineDirFile(path, MAX_PATH, kBidiIni, context);
  *section = PrnGetPrinterName(context);
  return path[0] && *section && (*section)[0];
}

// The ini file's path and the printer's section, worked out when first needed and then kept for
// the reads of one call.
class IniWhere {
 public:
  explicit IniWhere(DriverContext *context) : context_(context) {}
  // FALSE when the path or the section is missing.
  BOOL Get(LPCWSTR *path, LPCWSTR *section) {
    if (!known_) {
      ok_ = Where(context_, path_, &section_);
      known_ = TRUE;
    }
    *path = path_;
    *section = section_;
    return ok_;
  }

 private:
  DriverContext *context_;
  WCHAR path_[MAX_PATH] = {};
  LPCWSTR section_ = nullptr;
  BOOL known_ = FALSE, ok_ = FALSE;
};

INT ReadKeyAt(IniWhere &where, LPCWSTR key, INT def) {
  LPCWSTR path = nullptr, section = nullptr;
  if (!where.Get(&path, &section)) return def;
  return (INT)IniGetInt(section, key, def, path);
}

INT ReadKey(DriverContext *context, LPCWSTR key, INT def) {
  IniWhere where(context);
  return ReadKeyAt(where, key, def);
}

BOOL WriteKey(DriverContext *context, LPCWSTR key, LPCWSTR value) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) return FALSE;
  return IniSetString(section, key, value, path);
}

// Decimal text of a byte.
void ByteText(BYTE value, WCHAR (&text)[4]) {
  int at = 0;
  if (value >= 100) text[at++] = (WCHAR)(W('0') + value / 100);
  if (value >= 10) text[at++] = (WCHAR)(W('0') + value / 10 % 10);
  text[at++] = (WCHAR)(W('0') + value % 10);
  text[at] = 0;
}

// A flag key in one read, for the Has test and the Get together: a missing or empty key reads as
// kAbsent, the Has test's "missing"; any other value is the number a read with another default
// gives too.
BOOL ReadFlagAt(IniWhere &where, LPCWSTR key, BOOL *on) {
  const INT value = ReadKeyAt(where, key, kAbsent);
  if (value == kAbsent) return FALSE;
  *on = value != 0;
  return TRUE;
}

BOOL ReadFlag(DriverContext *context, LPCWSTR key, BOOL *on) {
  IniWhere where(context);
  return ReadFlagAt(where, key, on);
}

BOOL ReadValue(HANDLE printer, LPCWSTR name, void *buffer, DWORD size) {
  DWORD read = 0;
  if (!printer || !buffer) return FALSE;
  return PrnGetDataSize(printer, buffer, size, name, &read) && read == size;
}

// The ex flag's source, without the writability clause: the ini key where it applies, else
// printer data.
BOOL ExFlagSourceSetAt(DriverContext *context, IniWhere &where) {
  BOOL on = FALSE;
  if (!BidiIsClientConnection(context) && ReadFlagAt(where, kExFlag, &on)) return on;
  return BidiIsPrinterExFlagSet(context->printer, context);
}

BOOL ExFlagSourceSet(DriverContext *context) {
  IniWhere where(context);
  return ExFlagSourceSetAt(context, where);
}

// The state flag: the ini key where it applies, else the printer data of `printer`, whose
// "BidiFlag" the caller may have read already in this call (`known`, else null).
BOOL StateOnAt(DriverContext *context, HANDLE printer, IniWhere &where, const DWORD *known = nullptr) {
  BOOL on = FALSE;
  if (!BidiIsClientConnection(context) && ReadFlagAt(where, kFlag, &on)) return on;
  if (known) return (*known & 1) != 0;
  return BidiIsPrinterFlagSet(printer, context);
}

// The writability test of BidiRewritePrinterFlag; *read tells whether "BidiFlag" was read,
// and then *value holds it.
BOOL RewritePrinterFlag(DriverContext *context, BOOL *read, DWORD *value) {
  *read = FALSE;
  *value = 0;
  if (!context || !BidiGetPrinterFlag(context->printer, value, context)) return FALSE;
  *read = TRUE;
  return BidiSetPrinterFlag(context->printer, *value, context);
}

}  // namespace

BOOL BidiHasBatchSettingsFile(DriverContext *context) {
  WCHAR path[MAX_PATH] = {}, value[MAX_PATH] = {};
  if (!PathGetDataFileOf(path, 0, 0, context->printer) || !path[0]) return FALSE;
  LPCWSTR section = PrnGetPrinterName(context);
  if (!section) return FALSE;
  return IniGetString(section, W("BatchInstZst"), W(""), value, MAX_PATH, path) > 0;
}

BOOL BidiGetPrinterFlag(HANDLE printer, DWORD *buffer, DriverContext *) {
  return ReadValue(printer, kFlag, buffer, sizeof *buffer);
}
BOOL BidiGetPrinterFunc(HANDLE printer, BYTE *buffer, DriverContext *) {
  return ReadValue(printer, kFunc, buffer, sizeof *buffer);
}
BOOL BidiGetPrinterExFlag(HANDLE printer, DWORD *buffer, DriverContext *) {
  return ReadValue(printer, kExFlag, buffer, sizeof *buffer);
}
BOOL BidiSetPrinterFlag(HANDLE printer, DWORD value, DriverContext *) {
  return printer && PrnSetDataBinary(printer, &value, sizeof value, kFlag);
}
BOOL BidiSetPrinterFunc(HANDLE printer, BYTE value, DriverContext *) {
  return printer && PrnSetDataBinary(printer, &value, sizeof value, kFunc);
}
BOOL BidiSetPrinterExFlag(HANDLE printer, DWORD value, DriverContext *) {
  return printer && PrnSetDataBinary(printer, &value, sizeof value, kExFlag);
}

BOOL BidiIsPrinterFlagSet(HANDLE printer, DriverContext *context) {
  DWORD value = 0;
  return BidiGetPrinterFlag(printer, &value, context) && (value & 1);
}

BOOL BidiIsPrinterExFlagSet(HANDLE printer, DriverContext *context) {
  DWORD value = 0;
  return BidiGetPrinterExFlag(printer, &value, context) && (value & 1);
}

BOOL BidiRewritePrinterFlag(DriverContext *context) {
  BOOL read = FALSE;
  DWORD value = 0;
  return RewritePrinterFlag(context, &read, &value);
}

BOOL BidiIniHasFlag(DriverContext *context) { return ReadKey(context, kFlag, kAbsent) != kAbsent; }
BOOL BidiIniGetFlag(DriverContext *context) { return ReadKey(context, kFlag, 0) != 0; }
BOOL BidiIniHasExFlag(DriverContext *context) { return ReadKey(context, kExFlag, kAbsent) != kAbsent; }
BOOL BidiIniGetExFlag(DriverContext *context) { return ReadKey(context, kExFlag, 0) != 0; }

BOOL BidiIniSetFlag(DriverContext *context, DWORD flag) { return WriteKey(context, kFlag, flag ? W("1") : W("0")); }
BOOL BidiIniSetExFlag(DriverContext *context, DWORD flag) { return WriteKey(context, kExFlag, flag ? W("1") : W("0")); }

BOOL BidiIniSetFunc(DriverContext *context, DWORD value) {
  WCHAR text[4];
  ByteText((BYTE)value, text);
  return WriteKey(context, kFunc, text);
}

void BidiIniReadFuncFrom(LPCWSTR path, DriverContext *context) {
  if (!context) return;
  LPCWSTR section = PrnGetPrinterName(context);
  UINT value = path && section ? IniGetInt(section, kFunc, 0, path) : 0;
  DevmodeSetEnvBidiFunc(context, (BYTE)value);
}

void BidiIniReadFunc(DriverContext *context) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) {
    if (context) DevmodeSetEnvBidiFunc(context, 0);
    return;
  }
  BidiIniReadFuncFrom(path, context);
}

// The section is read into the context by the settings-file load; then everything but the
// refresh's items, each within its allowed values, is put back as it was.
BOOL BidiIniLoadFrom(LPCWSTR path, DriverContext *context) {
  if (!context || !context->devmode || !path || !path[0]) return FALSE;
  BYTE *before = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!before) return FALSE;
  memcpy(before, context->devmode, DEVMODE_BUFFER_SIZE);
  BOOL loaded = SetFileLoad(context->printer, context, path, SETFILE_READ | SETFILE_DEVICE);
  BYTE *after = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!after) {
    memcpy(context->devmode, before, DEVMODE_BUFFER_SIZE);
    MemFree(before);
    return FALSE;
  }
  memcpy(after, context->devmode, DEVMODE_BUFFER_SIZE);
  memcpy(context->devmode, before, DEVMODE_BUFFER_SIZE);
  ItemRowTable *table = context->itemTable;
  BYTE *live = context->devmode;
  for (ULONGLONG i = 0; table && i < table->count; i++) {
    ItemRow *row = &table->rows[i];
    if (!IsRefreshItem(row->id)) continue;
    if (row->id >= kItemCustomMediaFirst && row->id < 10000 && !CustomMediaIsEnabled(context)) continue;
    context->devmode = after;
    ULONGLONG value = ItemGetValue(context, row);
    context->devmode = live;
    if (!IsAllowedValue(context, row, value)) continue;
    ItemSetValue(context, row, value);
  }
  MemFree(after);
  MemFree(before);
  BidiIniReadFuncFrom(path, context);
  return loaded;
}

BOOL BidiIniLoad(DriverContext *context) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) {
    if (context) DevmodeSetEnvBidiFunc(context, 0);
    return FALSE;
  }
  return BidiIniLoadFrom(path, context);
}

BOOL BidiIniSave(DriverContext *context) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) return FALSE;
  BOOL saved = SetFileSave(context->printer, context, path, SETFILE_DEVICE);
  BidiIniSetFlag(context, 1);
  BidiIniSetFunc(context, DevmodeGetEnvBidiFunc(context));
  BidiIniSetExFlag(context, 1);
  return saved;
}

BOOL BidiIniDeleteSection(DriverContext *context) {
  WCHAR path[MAX_PATH];
  LPCWSTR section = nullptr;
  if (!Where(context, path, &section)) return FALSE;
  IniSetString(section, nullptr, nullptr, path);
  return TRUE;
}

BOOL BidiIniCreate(DriverContext *context) {
  WCHAR path[MAX_PATH] = {};
  if (!context || !PathMakeMachineDirFile(path, MAX_PATH, kBidiIni, context) || !path[0]) return FALSE;
  return SecurityCreateSharedFile(path);
}

BOOL BidiGetSetting(DriverContext *context, LPCWSTR key) {
  if (!context) return FALSE;
  LPCWSTR path = PathGetUserSettingsFile(context);
  if (!path || !path[0] || path[1] != W(':')) return FALSE;
  LPCWSTR section = LangGetSection(context);
  return IniGetInt(section ? section : W(""), key, 1, path) == 1;
}

BOOL BidiIsSupported(DriverContext *context) { return BidiGetSetting(context, kSupportKey); }

DWORD BidiSetContextFlag(DriverContext *context) {
  if (!context) return 1;
  DevmodeSetEnvBiDirect(context, !BuildFlagIsSet(kBuildOptionNoBidi) && BidiIsSupported(context) ? 1 : 0);
  return 1;
}

BOOL BidiIsClientConnection(const DriverContext *context) {
  return context && DevmodeGetEnvServerClientMode(context) == kClientConnection;
}

BOOL BidiIsStateOn(DriverContext *context) {
  if (!context) return FALSE;
  IniWhere where(context);
  return StateOnAt(context, context->printer, where);
}

void BidiReadFacts(DriverContext *context, HANDLE printer, BOOL *exFlagSet, BOOL *stateOn) {
  *exFlagSet = *stateOn = FALSE;
  if (!context) return;
  IniWhere where(context);
  // The ex flag with the writability clause: set wherever printer data cannot be written. The
  // test reads the printer's "BidiFlag", which the state flag then takes when it comes from the
  // same printer's data.
  BOOL read = FALSE;
  DWORD flag = 0;
  *exFlagSet = !RewritePrinterFlag(context, &read, &flag) || ExFlagSourceSetAt(context, where);
  *stateOn = StateOnAt(context, printer, where, read && printer == context->printer ? &flag : nullptr);
}

LONG BidiLoadStateForApi(DriverContext *context, BOOL refresh) {
  if (!context) return 0;
  if (BidiIsStateOn(context)) return (LONG)BidiSetContextFlag(context);
  // The service library's refresh runs with mode flags 8 where the interface library uses 4.
  if (refresh) return BidiRefresh(context, nullptr, BIDI_MODE_WIN9X);
  DevmodeClearEnvBiDirect(context);
  return 0;
}

LONG BidiLoadState(DriverContext *context, void *page) {
  if (!context) return 0;
  if (BuildFlagIsSet(kBuildOptionNoBidi) || !BidiIsSupported(context)) return 1;
  // From here on the context flag is what BidiSetContextFlag sets: the build allows the state and
  // the support was just read from the user's settings file.
  BOOL on = FALSE;
  if (!BidiIsClientConnection(context) && ReadFlag(context, kFlag, &on)) {
    if (!on) return BidiRequestRefresh(context, (ULONGLONG)(ULONG_PTR)page);
    DevmodeSetEnvBiDirectOn(context);
    return 1;
  }
  if (BidiIsPrinterFlagSet(context->printer, context)) {
    DevmodeSetEnvBiDirectOn(context);
    BYTE func = 0;
    if (!BidiGetPrinterFunc(context->printer, &func, context)) func = 0;
    DevmodeSetEnvBidiFunc(context, func);
    return 1;
  }
  return BidiRequestRefresh(context, (ULONGLONG)(ULONG_PTR)page);
}

DWORD BidiRefreshOnOpen(DriverContext *context) {
  if (!context) return 1;
  DevSettingsLoadByType(context, (DWORD)DEV_SETTINGS_AREA_ALL);
  if (BidiIsClientConnection(context) || !BidiIniGetFlag(context)) return 1;
  BidiIniLoad(context);
  if (BidiRewritePrinterFlag(context)) {
    DevSettingsSaveArea(context->printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS,
                        DEV_SETTINGS_SAVE_ALL | DEV_SETTINGS_SAVE_PRINTER_ONLY);
    BidiIniDeleteSection(context);
  }
  return 1;
}

LONG BidiRequestRefresh(DriverContext *context, ULONGLONG page) {
  NotifyBidiRefresh record = {page, 0};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_BIDI_REFRESH, &record);
  return (LONG)(DWORD)record.answer;
}

BOOL BidiIsExFlagSet(DriverContext *context) {
  if (!context) return FALSE;
  IniWhere where(context);
  // Set wherever printer data cannot be written.
  return !BidiRewritePrinterFlag(context) || ExFlagSourceSetAt(context, where);
}

void BidiSetExFlag(DriverContext *context) {
  if (!context) return;
  if (!BidiIsClientConnection(context) && BidiIniHasExFlag(context)) {
    BidiIniSetExFlag(context, 1);
    return;
  }
  BidiSetPrinterExFlag(context->printer, 1, context);
}

void BidiSetIfExFlagClear(WORD item, ULONGLONG value, DriverContext *context) {
  if (!context || ExFlagSourceSet(context)) return;
  ItemSetValueById(context, item, (WORD)value);
}

void BidiApplyDefaultTrays(DriverContext *context) {
  if (!context || BidiIsExFlagSet(context) || BidiHasBatchSettingsFile(context)) return;
  const ULONGLONG cover = (WORD)ItemGetValueById(context, kItemCoverDefTray, nullptr);
  BidiSetIfExFlagClear(kItemCoverInputTray, cover, context);
  BidiSetIfExFlagClear(kItemBackCoverInputTray, cover, context);
  BidiSetIfExFlagClear(kItemMPInputTray, (WORD)ItemGetValueById(context, kItemMPDefTray, nullptr), context);
  BidiSetIfExFlagClear(kItemReverseCoverInputTray, (WORD)ItemGetValueById(context, kItemReverseCoverDefTray, nullptr),
                       context);
  const WORD chapter = (WORD)ItemGetValueById(context, kItemChapterDefTray1, nullptr);
  ItemSetValueById(context, kItemChapterTray, chapter);
  LPCWSTR name = ItemGetName(context, kItemChapterTray);
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = PrnGetPrinterName(context);
  if (name && name[0] && file && file[0] && section) {
    WCHAR text[8] = {};
    int n = 0;
    WCHAR digits[6];
    WORD v = chapter;
    do {
      digits[n++] = (WCHAR)(W('0') + v % 10);
      v /= 10;
    } while (v);
    for (int at = 0; n;) text[at++] = digits[--n];
    IniSetString(section, name, text, file);
  }
}
