// Import of the factory settings file's lists and keys into a settings file.
#include "storage/factory_import.h"

#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/data_dirs.h"
#include "storage/default_presets.h"
#include "storage/free_sizes.h"
#include "storage/install_apply.h"
#include "storage/install_ini.h"
#include "storage/install_printer.h"
#include "storage/preset_conditions.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

// The color-matching import's build switch: off in this build.
constexpr bool kImportColorMatching = false;
// One name serves as both the section and the key of the marker that FactoryImportBatchFreeSizes
// leaves in the factory file.
static constexpr WCHAR kBatchDoneSection[] = W("BatchInstallDone");
static constexpr WCHAR kColorCountKey[] = W("CmmCount");
static constexpr WCHAR kColorModeKey[] = W("zdmColorMatchingMode");
static constexpr WCHAR kColorPathKey[] = W("wdmColorProfilePath");

// Both ends belong to the range, so {117, 117} is a single item and {915, 919} is five.
struct ItemRange {
  WORD first;
  WORD last;
};
// The items of one free size and of one watermark.
static constexpr ItemRange kFreeSizeItems[] = {{915, 919}};
static constexpr ItemRange kStampItems[] = {
    {117, 117}, {935, 944}, {118, 118}, {945, 952}, {929, 933}, {1081, 1081}, {1098, 1098},
};
// Language-section keys copied whole by the list import.
static constexpr LPCWSTR kFactoryListKeys[] = {
    W("ZstVersion"),
    W("bIsBIDISupportForZEPTModel"),
    W("bIsBIDISupportForZEPTFont"),
    W("bIsBIDISupportForZEPT"),
};

// A list of the import: its count key, section prefix, bound and items.
struct ImportList {
  LPCWSTR countKey;
  LPCWSTR prefix;
  LONG max;
  const ItemRange *items;
  size_t ranges;
};
// The free sizes must stay first: FactoryImportBatchFreeSizes takes kImportLists[0] as the
// free-size list.
static const ImportList kImportLists[] = {
    {FREE_SIZE_KEY_COUNT, W("FreeSize"), FREE_SIZE_LIST_COUNT, kFreeSizeItems, std::size(kFreeSizeItems)},
    {STAMP_KEY_COUNT,     W("Stamp"),    STAMP_LIST_MAX,       kStampItems,    std::size(kStampItems)},
};

// A copy of a name, as the ini routines may be handed the work area's buffers.
struct Name {
  // A null source gives an empty name, and a longer one is cut at MAX_PATH characters. Callers
  // test the first character where they need a name.
  WCHAR text[MAX_PATH + 1] = {};
  explicit Name(LPCWSTR from) {
    if (from) lstrcpynW(text, from, MAX_PATH + 1);
  }
};

bool HasText(LPCWSTR text) { return text && text[0]; }

// The value of `key` into `value` (FACTORY_VALUE_CHARS); FALSE when it fills the whole buffer,
// so that a longer value is never copied cut.
bool ReadWhole(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPWSTR value) {
  value[0] = 0;
  // The count returned leaves out the terminator, so 1024 characters in the buffer of 1025 cannot
  // be told from a cut value and are refused. The longest value that passes has 1023 characters.
  if (IniGetString(section, key, W(""), value, FACTORY_VALUE_CHARS, file) + 1 >= FACTORY_VALUE_CHARS) {
    value[0] = 0;
    return false;
  }
  return true;
}

// Copies `key` of `section` from `source` to `target` (written also when empty, unless
// `onlySet`); a value too long for the buffer is left out.
void CopyKey(LPCWSTR target, LPCWSTR source, LPCWSTR section, LPCWSTR key, LPWSTR value, bool onlySet) {
  if (!HasText(key) || !ReadWhole(source, section, key, value)) return;
  // With `onlySet` an empty or missing source value leaves the target's own value alone. Without
  // it the empty text is written and replaces whatever the target held.
  if (onlySet && !value[0]) return;
  IniSetString(section, key, value, target);
}

// <prefix><n><lang>; FALSE when it does not fit.
bool ListSection(LPWSTR section, LPCWSTR prefix, LONG n, LPCWSTR lang) {
  section[0] = 0;
  // The 12 covers the longest text of a LONG, the 11 characters of "-2147483648", and the
  // terminator. Prefix "FreeSize", number 2 and language "X" give "FreeSize2X".
  if (lstrlenW(prefix) + lstrlenW(lang) + 12 >= (int)LIST_SECTION_CHARS) return false;
  wsprintfW(section, W("%s%ld%s"), prefix, n, lang);
  return true;
}

// Every item key of `list` from `source` to `target` in `section`.
void CopyItemKeys(LPCWSTR target, LPCWSTR source, LPCWSTR section, const ImportList &list, LPWSTR value,
                  bool onlySet, DriverContext *context) {
  for (size_t r = 0; r < list.ranges; r++)
    for (DWORD id = list.items[r].first; id <= list.items[r].last; id++)
      CopyKey(target, source, section, ItemGetName(context, (WORD)id), value, onlySet);
}

LONG CountOf(LPCWSTR file, LPCWSTR lang, const ImportList &list) {
  // The value is taken as signed, so a negative count is treated as an empty list, and one above
  // the list's bound is lowered to it. The import loops and the count written to the target both
  // use this result.
  const INT count = (INT)IniGetInt(lang, list.countKey, 0, file);
  if (count < 0) return 0;
  return count > list.max ? list.max : count;
}

void RaiseImportNotify(DriverContext *context, LPCWSTR source, LPCWSTR target, ULONGLONG mode) {
  // The record sits on this function's stack and holds the callers' pointers, so a handler that
  // needs the paths after the call has to copy them.
  NotifyImportLists record = {source, target, mode};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_IMPORT_LISTS, &record);
}

// The copy buffer of one value, the driver's zero-filled memory.
struct ValueBuffer {
  // The buffer takes 2050 bytes and comes from the heap, so callers must test get() for null
  // before use. Copying is ruled out because two objects would free the same block.
  LPWSTR text = (LPWSTR)MemAllocZeroed(FACTORY_VALUE_CHARS * sizeof(WCHAR));
  ValueBuffer() = default;
  ValueBuffer(const ValueBuffer &) = delete;
  ValueBuffer &operator=(const ValueBuffer &) = delete;
  ~ValueBuffer() { MemFree(text); }
  LPWSTR get() const { return text; }
};

}  // namespace

BOOL FactoryImportLists(LPCWSTR target, LPCWSTR source, DriverContext *context) {
  if (!context || !HasText(target) || !HasText(source)) return FALSE;
  Name to(target), from(source), lang(IniGetLanguageSection(context)), printer(IniGetPrinterSection(context));
  // An existing target that needs no refresh keeps its lists, and only the notification is raised.
  // The test comes before the one for names, so this case succeeds without a printer or language
  // section.
  if (FileExists(to.text) && !SetFileVersionNeedsRefresh(to.text, nullptr, context)) {
    RaiseImportNotify(context, from.text, to.text, 1);
    return TRUE;
  }
  // The printer name is only a precondition here; the sections written are named after the
  // language.
  if (!printer.text[0] || !lang.text[0]) return FALSE;
  ValueBuffer value;
  if (!value.get()) return FALSE;
  for (const ImportList &list : kImportLists) {
    const LONG count = CountOf(from.text, lang.text, list);
    WCHAR text[16];
    wsprintfW(text, W("%ld"), count);
    // The limited count replaces the target's own, so a source count of -3 is stored as "0". The
    // sections are numbered from 0, so a count of 3 copies sections 0, 1 and 2.
    IniSetString(lang.text, list.countKey, text, to.text);
    for (LONG i = 0; i < count; i++) {
      WCHAR section[LIST_SECTION_CHARS];
      if (!ListSection(section, list.prefix, i, lang.text)) break;
      CopyKey(to.text, from.text, section, SETFILE_KEY_VERSION, value.get(), true);
      // Empty values are copied here as well, so an item the source leaves blank does not keep an
      // old value in the target. The version key above is written only when the source has one.
      CopyItemKeys(to.text, from.text, section, list, value.get(), false, context);
    }
  }
  RaiseImportNotify(context, from.text, to.text, 0);
  // The settings version is one of these keys, so the target receives it only after its lists are
  // in place and the handlers have been notified.
  for (LPCWSTR key : kFactoryListKeys) CopyKey(to.text, from.text, lang.text, key, value.get(), false);
  return TRUE;
}

BOOL FactoryImportVersion(LPCWSTR target, LPCWSTR source, DriverContext *context) {
  if (!context || !HasText(target) || !HasText(source)) return FALSE;
  Name to(target), from(source), lang(IniGetLanguageSection(context));
  if (!lang.text[0]) return FALSE;
  WCHAR value[FACTORY_VALUE_CHARS];
  // A source without a version writes an empty one, and a value that fills the buffer is left out.
  // The result is TRUE in both cases, because it speaks only for the names.
  CopyKey(to.text, from.text, lang.text, SETFILE_KEY_VERSION, value, false);
  return TRUE;
}

BOOL FactoryImportBatchFreeSizes(LPCWSTR target, LPCWSTR factory, DriverContext *context) {
  if (!context || !HasText(target) || !HasText(factory)) return FALSE;
  Name to(target), from(factory), lang(IniGetLanguageSection(context));
  WCHAR batch[MAX_PATH + 1] = {};
  // The path is looked up only when there is a language, since the section names below are built
  // from it.
  const BOOL found = lang.text[0] && InstallFactoryDefaultZstPath(batch, context);
  if (found) {
    ValueBuffer value;
    if (!value.get()) return FALSE;
    // Three files take part: the count comes from the factory file, the values from the batch
    // file, and both end in `target`, whose own count is not changed.
    const LONG count = CountOf(from.text, lang.text, kImportLists[0]);
    for (LONG i = 0; i < count; i++) {
      WCHAR section[LIST_SECTION_CHARS];
      if (!ListSection(section, kImportLists[0].prefix, i, lang.text)) break;
      // Only values that are set are copied, so the batch file is laid over the target's sizes and
      // cannot blank a key.
      CopyItemKeys(to.text, batch, section, kImportLists[0], value.get(), true, context);
    }
  }
  // The marker never creates a factory file that is not there.
  if (FileExists(from.text)) IniSetStringKeepTime(kBatchDoneSection, kBatchDoneSection, W("1"), from.text);
  // The marker above does not depend on `found`; it is written also when no batch file was named.
  // Only a failed allocation returns before it.
  return found;
}

BOOL FactoryImportColorMatching(LPCWSTR target, LPCWSTR, DriverContext *context) {
  // With the switch off the function ends here. Setting it to true is enough to bring the steps
  // below into use.
  if (!kImportColorMatching || !context) return FALSE;
  WCHAR ini[MAX_PATH] = {}, defaults[MAX_PATH + 1] = {};
  if (!InstallGetIniPathInto(ini, MAX_PATH)) return FALSE;
  Name printer(IniGetPrinterSection(context));
  IniGetString(printer.text, INSTALL_KEY_DEFAULT_ZST, W(""), defaults, MAX_PATH, ini);
  if (!defaults[0]) return FALSE;
  PathResolveInDriverDir(defaults, MAX_PATH, context);
  // The path is checked after it has been resolved in place, so the test sees the path that will
  // be opened, and it comes before anything is read from that file.
  return DataPathIsCanonical(defaults) && FactoryImportColorMatchingFrom(target, defaults, context);
}

BOOL FactoryImportColorMatchingFrom(LPCWSTR target, LPCWSTR defaults, DriverContext *context) {
  if (!context || !HasText(target) || !HasText(defaults)) return FALSE;
  Name to(target), from(defaults), code(LangGetDisplayCode(context)), driverDir(PathGetDriverDir(context));
  if (!code.text[0]) return FALSE;
  const LONG added = (LONG)(INT)IniGetInt(code.text, kColorCountKey, 0, from.text);
  const LONG existing = (LONG)(INT)IniGetInt(code.text, kColorCountKey, 0, to.text);
  // With nothing to add, a negative count or an already full target there is nothing to do, which
  // counts as success. The target is not written.
  if (added <= 0 || existing < 0 || existing >= FACTORY_COLOR_MATCHING_MAX) return TRUE;
  // With 14 entries present and 5 to add, the sum of 19 is lowered to 16. The loop below then
  // copies source entries 0 and 1 to places 14 and 15, and the other three are left out.
  const LONG total = existing + added < FACTORY_COLOR_MATCHING_MAX ? existing + added : FACTORY_COLOR_MATCHING_MAX;
  WCHAR text[16];
  wsprintfW(text, W("%ld"), total);
  IniSetString(code.text, kColorCountKey, text, to.text);
  for (LONG k = 0; existing + k < total; k++) {
    WCHAR source[LIST_SECTION_CHARS], section[LIST_SECTION_CHARS], value[FACTORY_VALUE_CHARS];
    if (!ListSection(source, W("ColorMatching"), k, code.text) ||
        !ListSection(section, W("ColorMatching"), existing + k, code.text))
      break;
    if (ReadWhole(from.text, source, kColorModeKey, value)) IniSetString(section, kColorModeKey, value, to.text);
    // The two keys of an entry are independent: when the path is too long to be read whole, the
    // mode already copied stays.
    if (!ReadWhole(from.text, source, kColorPathKey, value)) continue;
    WCHAR path[MAX_PATH] = {};
    // Directory and value together may have at most 259 characters, which leaves one for the
    // terminator. The two are joined as they are, with no separator put between them.
    if (lstrlenW(driverDir.text) + lstrlenW(value) >= (int)MAX_PATH) continue;
    lstrcpyW(path, driverDir.text);
    lstrcatW(path, value);
    IniSetString(section, kColorPathKey, path, to.text);
  }
  return TRUE;
}
