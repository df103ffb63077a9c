// The user's colour profiles: the list in the user settings file, its entries moved between the
// file and the profile dialogs' items, the header test of a profile file, the computed items the
// rules read and the window-free commands and notifications of the colour set.
#include "storage/color_profiles.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/public_fields.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/items/notify_records.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/quality_lists.h"

namespace {

constexpr WORD kPageModeDialog = 4010;
constexpr WORD kPageAddDialog = 4011;
constexpr WORD kControlList = 2256;
constexpr WORD kControlName = 2823;
constexpr WORD kControlPath = 2825;

constexpr WORD kItemAdjustMode = 128;
constexpr WORD kItemAdjustObject = 129;
// The colour-matching items: one for all objects, then text, line art and image.
constexpr WORD kMatchItems[4] = {133, 961, 962, 963};

constexpr WCHAR kKeyCount[] = W("CmmCount");
constexpr WCHAR kKeyDefault[] = W("CmmDefault");
constexpr WCHAR kKeyMax[] = W("CmmMax");
constexpr WCHAR kKeyName[] = W("zdmColorMatchingMode");
constexpr WCHAR kKeyPath[] = W("wdmColorProfilePath");
constexpr LONG kDefaultCount = 4;
constexpr LONG kDefaultMax = 16;
// Profiles an 8-bit item can name (stored values 200-255); a larger count in the file is bad input.
constexpr LONG kCountLimit = 256 - COLOR_PROFILE_VALUE_FIRST;
constexpr DWORD kSectionChars = 64;
constexpr DWORD kEntryChars = MAX_PATH + 1;  // 260 characters and the terminator
constexpr DWORD kNumberChars = 16;
constexpr DWORD kComputedPathChars = 521;

// The header fields the test compares: offset and the four characters.
struct HeaderField {
  DWORD offset;
  const char *value;
};
constexpr HeaderField kHeaderFields[] = {
    {4, COLOR_PROFILE_CMM_SIGNATURE},           // the colour-management module type
    {12, "prtr"},                               // output-device profile class
    {16, "RGB "},                               // data colour space
    {36, "acsp"},                               // profile file signature
    {48, COLOR_PROFILE_MAKER_SIGNATURE},        // device manufacturer
};
constexpr DWORD kHeaderBytes = 52;

LPCWSTR SettingsFile(DriverContext *context) {
  LPCWSTR file = context ? PathGetUserSettingsFile(context) : nullptr;
  return file && file[0] ? file : nullptr;
}

LPCWSTR ListSection(DriverContext *context) { return LangGetCode(context); }

LONG ReadHeaderKey(DriverContext *context, LPCWSTR key, LONG fallback) {
  LPCWSTR file = SettingsFile(context);
  if (!file) return fallback;
  return (LONG)(INT)IniGetInt(ListSection(context), key, fallback, file);
}

void WriteNumber(LPCWSTR section, LPCWSTR key, LONG value, LPCWSTR file) {
  WCHAR text[kNumberChars];
  wsprintfW(text, W("%ld"), value);
  IniSetString(section, key, text, file);
}

ControlRecord *FindControl(DriverContext *context, WORD page, WORD control) {
  PageRecord *record = context ? PageFindById(context, page) : nullptr;
  return record ? CtlFindById(context, record, control) : nullptr;
}

// The item a control's symbol names, whether or not the page is bound.
ItemRow *SymbolItem(DriverContext *context, const ControlRecord *control) {
  return control ? ItemFindBySymbol(context, (WORD)control->symbol) : nullptr;
}

ItemRow *BoundItem(const ControlRecord *control) { return control ? control->item : nullptr; }

// The item's text in a zero-filled buffer of the driver's memory (free with MemFree), or null.
LPWSTR ReadItemText(DriverContext *context, const ItemRow *row) {
  if (!row) return nullptr;
  LPWSTR text = (LPWSTR)MemAllocZeroed((ItemTypeGetSize(row->type) + 1) * sizeof(WCHAR));
  if (text && !ItemGetText(context, row, text)) text[0] = 0;
  return text;
}

// Puts profile n's texts (n below 0 or past the list: empty) into the two items.
void LoadInto(DriverContext *context, LONG n, ItemRow *nameItem, ItemRow *pathItem) {
  if (n >= ColorProfileGetCount(context)) n = 0;
  WCHAR name[kEntryChars] = {}, path[kEntryChars] = {};
  if (!ColorProfileReadEntry(context, n, name, path, kEntryChars)) name[0] = path[0] = 0;
  if (nameItem) ItemSetText(context, nameItem, name);
  if (pathItem) ItemSetText(context, pathItem, path);
}

void WriteEntryKey(DriverContext *context, LONG n, LPCWSTR key, const ItemRow *row) {
  LPCWSTR file = SettingsFile(context);
  LPWSTR text = ReadItemText(context, row);
  WCHAR section[kSectionChars];
  if (file && text) IniSetString(ColorProfileGetSectionName(context, section, n), key, text, file);
  MemFree(text);
}

// The colour-matching item that the adjustment mode and object choose, with its flag bit; 0
// when the object is none of the three.
WORD ChosenMatchItem(DriverContext *context, BYTE *bit) {
  if ((BYTE)ItemGetValueById(context, kItemAdjustMode, nullptr) == 0) {
    *bit = 1;
    return kMatchItems[0];
  }
  const ULONGLONG object = (BYTE)ItemGetValueById(context, kItemAdjustObject, nullptr);
  if (object > 2) return 0;
  *bit = (BYTE)(2 << object);
  return kMatchItems[object + 1];
}

// Copies key `key` of `section` from `source` to `target` as a decimal number when the source
// has it; the number, or `fallback` when absent.
LONG CopyNumber(LPCWSTR section, LPCWSTR key, LPCWSTR source, LPCWSTR target, LONG fallback) {
  WCHAR text[kNumberChars] = {};
  IniGetString(section, key, W(""), text, kNumberChars, source);
  if (!text[0]) return fallback;
  const LONG value = WcsToL(text, nullptr, 10);
  WriteNumber(section, key, value, target);
  return value;
}

INT ImportHeader(DriverContext *context, const NotifyImportLists *record) {
  LPCWSTR section = IniGetLanguageSectionName(context);
  if (!record || !section || !section[0] || !record->sourcePath || !record->targetPath) return 0;
  WCHAR lang[kSectionChars];
  WcsCpyN(lang, kSectionChars, section);
  CopyNumber(lang, kKeyMax, record->sourcePath, record->targetPath, 0);
  const LONG defaults = CopyNumber(lang, kKeyDefault, record->sourcePath, record->targetPath, 0);
  const BOOL keep = record->mode != 0 && (INT)IniGetInt(lang, kKeyCount, -1, record->targetPath) != -1;
  if (!keep) WriteNumber(lang, kKeyCount, defaults, record->targetPath);
  return 1;
}

INT DecorateName(DriverContext *context, NotifyDecorateText *record) {
  if (!record || record->stringId < COLOR_PROFILE_VALUE_ID_FIRST ||
      record->stringId >= COLOR_PROFILE_VALUE_ID_FIRST + COLOR_PROFILE_SLOTS)
    return 0;
  if (!ColorProfileFindModeControl(context) || !record->text) return 0;
  // The name is read from the list itself: the dialogs' edits may hold the user's typing.
  WCHAR name[kEntryChars] = {}, path[kEntryChars] = {};
  if (!ColorProfileReadEntry(context, (LONG)(record->stringId - COLOR_PROFILE_VALUE_ID_FIRST), name, path,
                             kEntryChars))
    return 0;
  WcsCpyN(record->text, WORK_TEXT_CHARS, name);
  return 1;
}

}  // namespace

LONG ColorProfileGetCount(DriverContext *context) {
  const LONG count = ReadHeaderKey(context, kKeyCount, 0);
  return count < 0 ? 0 : count > kCountLimit ? kCountLimit : count;
}

LONG ColorProfileGetDefaultCount(DriverContext *context) { return ReadHeaderKey(context, kKeyDefault, kDefaultCount); }

LONG ColorProfileGetMax(DriverContext *context) { return ReadHeaderKey(context, kKeyMax, kDefaultMax); }

BOOL ColorProfileSetCount(DriverContext *context, LONG count) {
  LPCWSTR file = SettingsFile(context);
  if (!file) return FALSE;
  WCHAR text[kNumberChars];
  wsprintfW(text, W("%ld"), count);
  return IniSetString(ListSection(context), kKeyCount, text, file);
}

LPWSTR ColorProfileGetSectionName(DriverContext *context, LPWSTR buffer, LONG n) {
  if (!buffer) return buffer;
  WCHAR number[kNumberChars];
  wsprintfW(number, W("%ld"), n);
  WcsCpyN(buffer, kSectionChars, W("ColorMatching"));
  WcsCatN(buffer, kSectionChars, number);
  LPCWSTR lang = context ? ListSection(context) : nullptr;
  // A section that does not fit would name another profile's: none then.
  if (!WcsCatN(buffer, kSectionChars, lang ? lang : W(""))) buffer[0] = 0;
  return buffer;
}

BOOL ColorProfileReadEntry(DriverContext *context, LONG n, LPWSTR name, LPWSTR path, DWORD chars) {
  if (name && chars) name[0] = 0;
  if (path && chars) path[0] = 0;
  LPCWSTR file = SettingsFile(context);
  if (!file || !chars || n < 0 || n >= ColorProfileGetCount(context)) return FALSE;
  WCHAR section[kSectionChars];
  if (!ColorProfileGetSectionName(context, section, n)[0]) return FALSE;
  const DWORD size = chars < kEntryChars ? chars : kEntryChars;
  if (name) IniGetString(section, kKeyName, W(""), name, size, file);
  if (path) IniGetString(section, kKeyPath, W(""), path, size, file);
  return TRUE;
}

void ColorProfileLoadEntry(DriverContext *context, LONG n) {
  if (!context) return;
  LoadInto(context, n, SymbolItem(context, ColorProfileFindModeControl(context)),
           SymbolItem(context, ColorProfileFindPathControl(context)));
}

void ColorProfileLoadBoundEntry(DriverContext *context, LONG n) {
  if (!context) return;
  LoadInto(context, n, BoundItem(ColorProfileFindModeControl(context)),
           BoundItem(ColorProfileFindPathControl(context)));
}

void ColorProfileSaveEntry(DriverContext *context, LONG n) {
  if (!context || n < 0 || n >= ColorProfileGetCount(context)) return;
  const ItemRow *name = BoundItem(ColorProfileFindModeControl(context));
  const ItemRow *path = BoundItem(ColorProfileFindPathControl(context));
  if (name) WriteEntryKey(context, n, kKeyName, name);
  if (path) WriteEntryKey(context, n, kKeyPath, path);
}

void ColorProfileDeleteEntry(DriverContext *context, LONG n) {
  const LONG count = ColorProfileGetCount(context);
  LPCWSTR file = SettingsFile(context);
  if (!file || n < 0 || n >= count) return;
  // The later entries move down one section each, straight in the file: the dialogs' items
  // are not needed for it and keep what the user sees.
  for (LONG m = n + 1; m < count; m++) {
    WCHAR name[kEntryChars], path[kEntryChars], section[kSectionChars];
    if (!ColorProfileReadEntry(context, m, name, path, kEntryChars)) return;
    if (!ColorProfileGetSectionName(context, section, m - 1)[0]) return;
    if (!IniSetString(section, kKeyName, name, file) || !IniSetString(section, kKeyPath, path, file)) return;
  }
  ColorProfileSetCount(context, count - 1);
}

LONG ColorProfileIndexFromValue(DriverContext *context, LONG value) {
  const LONG n = value - COLOR_PROFILE_VALUE_FIRST;
  return n >= 0 && n < ColorProfileGetCount(context) ? n : -1;
}

LONG ColorProfileIndexFromItem(DriverContext *context, WORD item) {
  ItemRow *row = nullptr;
  const ULONGLONG value = ItemGetValueById(context, item, &row);
  return row ? ColorProfileIndexFromValue(context, (LONG)(BYTE)value) : -1;
}

LONG ColorProfileGetSelectedIndex(DriverContext *context) {
  const ItemRow *row = BoundItem(ColorProfileFindListControl(context));
  return row ? ColorProfileIndexFromValue(context, (LONG)(BYTE)ItemGetValue(context, row)) : -1;
}

void ColorProfileSelect(DriverContext *context, LONG n) {
  ControlRecord *list = ColorProfileFindListControl(context);
  if (!list || !list->item) return;
  if (n >= 0 && n < ColorProfileGetCount(context)) {
    ItemSetValue(context, list->item, (ULONGLONG)(COLOR_PROFILE_VALUE_FIRST + n));
    return;
  }
  if (!list->window) return;
  const LRESULT first = SendMessageW(list->window, CB_GETITEMDATA, 0, 0);
  if (first != CB_ERR) ItemSetUiValue(context, list->item, (ULONGLONG)first);
}

ControlRecord *ColorProfileFindListControl(DriverContext *context) {
  return FindControl(context, kPageModeDialog, kControlList);
}

ControlRecord *ColorProfileFindModeControl(DriverContext *context) {
  return FindControl(context, kPageAddDialog, kControlName);
}

ControlRecord *ColorProfileFindPathControl(DriverContext *context) {
  return FindControl(context, kPageAddDialog, kControlPath);
}

BOOL ColorProfileCheckHeader(LPCWSTR path) {
  if (!path || !path[0]) return FALSE;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  // Bytes past the end of a short file stay 0 and fail their field.
  BYTE header[kHeaderBytes] = {};
  DWORD read = 0;
  const BOOL readOk = ReadFile(file, header, kHeaderBytes, &read, nullptr);
  CloseHandle(file);
  if (!readOk) return FALSE;
  for (const HeaderField &field : kHeaderFields)
    for (DWORD i = 0; i < 4; i++)
      if (header[field.offset + i] != (BYTE)field.value[i]) return FALSE;
  return TRUE;
}

LONG ColorProfileEvalComputed(DriverContext *context, WORD id) {
  if (!context) return 0;
  switch (id) {
    case 1292:
      return ColorProfileGetSelectedIndex(context) < ColorProfileGetDefaultCount(context) ? 1 : 0;
    case 1293:
      return ColorProfileGetCount(context) >= ColorProfileGetMax(context) ? 1 : 0;
    case 1294: {
      const ControlRecord *control = ColorProfileFindPathControl(context);
      if (!control) return 0;
      const ItemRow *row = control->item ? control->item : SymbolItem(context, control);
      LPWSTR text = (LPWSTR)MemAllocZeroed(kComputedPathChars * sizeof(WCHAR));
      if (!text) return 0;
      LPWSTR itemText = ReadItemText(context, row);
      if (itemText) WcsCpyN(text, kComputedPathChars, itemText);
      MemFree(itemText);
      const BOOL good = ColorProfileCheckHeader(text);
      MemFree(text);
      return good ? 1 : 0;
    }
    default:
      return 0;
  }
}

void ColorMatchingRememberValue(DriverContext *context) {
  if (!context || !context->workArea) return;
  BYTE bit = 0;
  const WORD item = ChosenMatchItem(context, &bit);
  if (!item) return;
  ColorMatchMemory &memory = context->workArea->colorMatch;
  for (int i = 0; i < 4; i++)
    if (kMatchItems[i] == item) memory.values[i] = (BYTE)ItemGetValueById(context, item, nullptr);
  memory.flags |= bit;
}

void ColorMatchingFixMissingProfiles(DriverContext *context) {
  if (!context) return;
  const LONG quality = UserMacroGetIndex(context);
  if (quality == -1) return;
  BYTE before[4], defaults[4];
  for (int i = 0; i < 4; i++) before[i] = defaults[i] = (BYTE)ItemGetValueById(context, kMatchItems[i], nullptr);
  // The quality setting's defaults are read inside a history level and the live settings put
  // back afterwards; without the level or the copy of the items nothing is loaded or repaired.
  if (DevmodeHistoryPush(context) == HISTORY_FAILED) return;
  ItemRowTable *snapshot = ItemSaveTable(context);
  if (!snapshot) {
    DevmodeHistoryPop(context, TRUE);
    return;
  }
  QualityLoadDefaultsByIndex(context, quality);
  for (int i = 0; i < 4; i++) defaults[i] = (BYTE)ItemGetValueById(context, kMatchItems[i], nullptr);
  DevmodeHistoryPop(context, TRUE);
  ItemRestoreTable(context, snapshot);
  const LONG count = ColorProfileGetCount(context);
  for (int i = 0; i < 4; i++)
    if (before[i] >= COLOR_PROFILE_VALUE_FIRST && before[i] - COLOR_PROFILE_VALUE_FIRST >= count)
      ItemSetValueById(context, kMatchItems[i], defaults[i]);
}

INT ColorProfileOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (!context) return 0;
  switch (code) {
    case FEATURE_NOTIFY_IMPORT_LISTS:
      return ImportHeader(context, (const NotifyImportLists *)record);
    case FEATURE_NOTIFY_DECORATE_TEXT:
      return DecorateName(context, (NotifyDecorateText *)record);
    case FEATURE_NOTIFY_PUBLIC_APPLIED:
      ColorMatchingFixMissingProfiles(context);
      return 1;
    default:
      return 0;
  }
}

BOOL ColorProfileAdd(DriverContext *context) {
  const LONG n = ColorProfileGetCount(context);
  if (n >= ColorProfileGetMax(context)) return FALSE;
  // Without the dialogs' items there is nothing to store: no blank entry is made.
  if (!BoundItem(ColorProfileFindModeControl(context)) || !BoundItem(ColorProfileFindPathControl(context)))
    return TRUE;
  if (ColorProfileSetCount(context, n + 1)) ColorProfileSaveEntry(context, n);
  return TRUE;
}

LONG ColorProfileDeleteSelected(DriverContext *context) {
  const LONG n = ColorProfileGetSelectedIndex(context);
  ColorProfileDeleteEntry(context, n);
  return n;
}

INT ColorApiOnCommand(DriverContext *context, WORD code, void *) {
  if (!context) return 0;
  switch (code) {
    case 111:
      ColorProfileAdd(context);
      return 1;
    case 112:
      ColorProfileDeleteSelected(context);
      ColorMatchingRememberValue(context);
      FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
      return 1;
    case 113:
      ColorProfileSaveEntry(context, ColorProfileGetSelectedIndex(context));
      return 1;
    case 114:
    case 115:
    case 116:
    case 117:
      ColorProfileLoadEntry(context, ColorProfileIndexFromItem(context, kMatchItems[code - 114]));
      return 1;
    case 118:
    case 119:
    case 120:
    case 121:
      ColorProfileSaveEntry(context, ColorProfileIndexFromItem(context, kMatchItems[code - 118]));
      return 1;
    case 122:
      FeatureDispatchCommand(context, 113);
      return 1;
    case 123:
      FeatureDispatchCommand(context, 111);
      return 1;
    case 124:
      ColorProfileLoadForAdjustment(context);
      return 1;
    default:
      return 0;
  }
}

void ColorProfileLoadForAdjustment(DriverContext *context) {
  const ULONGLONG mode = ItemGetValueById(context, kItemAdjustMode, nullptr);
  if (!ItemIsAllowedValue(kItemAdjustMode, (INT)mode)) return;
  WORD item = kMatchItems[0];
  if (mode != 0) {
    const ULONGLONG object = ItemGetValueById(context, kItemAdjustObject, nullptr);
    item = object == 0 ? kMatchItems[1] : object == 1 ? kMatchItems[2] : kMatchItems[3];
  }
  const LONG n = ColorProfileIndexFromItem(context, item);
  if (n >= 0) ColorProfileLoadEntry(context, n);
}
