// Quality settings of the user settings file.
#include "storage/quality_lists.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/paths.h"
#include "core/system/sync.h"
#include "storage/data_dirs.h"
#include "storage/settings_file.h"

namespace {

constexpr WORD kItemUserSetName = 927;  // wdmUserSetName
constexpr WCHAR kDefaultNameKey[] = W("qualityname");

// The printer's section name (a copy, as the ini routines may be handed the work area's buffers).
void PrinterSection(DriverContext *context, LPWSTR section) {
  LPCWSTR name = IniGetPrinterSection(context);
  lstrcpynW(section, name ? name : W(""), WORK_PATH_CHARS);
}

// The text of `key` of the printer's section into `value` (MAX_PATH characters, a longer text
// cut); FALSE when the file or the key is missing or empty.
bool ReadListKey(DriverContext *context, LPCWSTR key, LPWSTR value) {
  value[0] = 0;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!key || !file || !file[0]) return false;
  WCHAR section[WORK_PATH_CHARS];
  PrinterSection(context, section);
  IniGetString(section, key, W(""), value, MAX_PATH, file);
  value[MAX_PATH - 1] = 0;
  return value[0] != 0;
}

// A listed file path into `path` (MAX_PATH characters): a path too long for it is refused
// rather than cut, as its first characters may name another file.
bool ReadListPath(DriverContext *context, LPCWSTR key, LPWSTR path) {
  path[0] = 0;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!key || !file || !file[0]) return false;
  WCHAR section[WORK_PATH_CHARS];
  PrinterSection(context, section);
  WCHAR read[MAX_PATH + 1];
  if (IniGetString(section, key, W(""), read, MAX_PATH + 1, file) >= MAX_PATH) return false;
  lstrcpynW(path, read, MAX_PATH);
  return path[0] != 0;
}

bool WriteListKey(DriverContext *context, LPCWSTR key, LPCWSTR value) {
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return false;
  SyncMutexHold hold;
  WCHAR section[WORK_PATH_CHARS];
  PrinterSection(context, section);
  return IniSetString(section, key, value, file) != FALSE;
}

// The entry's file path, when the list holds one that may be used.
bool EntryPath(DriverContext *context, LPCWSTR key, LPWSTR path) {
  return ReadListPath(context, key, path) && QualityPathIsAllowed(context, path);
}

// key + "Name".
bool NameKey(LPCWSTR key, LPWSTR nameKey) {
  if (!key || lstrlenW(key) + 5 > (int)QUALITY_KEY_CHARS - 1) return false;
  lstrcpyW(nameKey, key);
  lstrcatW(nameKey, W("Name"));
  return true;
}

// The entry's default file: the data-directory file of the entry's base name with "zsq".
bool DefaultFile(DriverContext *context, LPCWSTR key, LPWSTR file) {
  WCHAR path[MAX_PATH];
  if (!EntryPath(context, key, path)) return false;
  return PathMakeDefaultPresetFile(file, path, MAX_PATH, context) && PathMakeQualityFile(file, file, MAX_PATH);
}

void SetUserSetName(DriverContext *context, LPCWSTR text) {
  if (ItemRow *row = ItemFindById(context, kItemUserSetName)) ItemSetText(context, row, text);
}

// A file that lacks some keys still loads the others: the status tells whether it was read.
bool LoadFile(DriverContext *context, LPCWSTR path, DWORD flags) {
  SetFileLoad(context->printer, context, path, flags);
  return SetFileGetLastError(context) == SETFILE_STATUS_OK;
}

// An entry's file is written only inside the data directories, never in the driver directory.
bool SaveItems(DriverContext *context, LPCWSTR key) {
  WCHAR path[MAX_PATH];
  return ReadListPath(context, key, path) && DataPathIsTrustedForWrite(context, path) &&
         SetFileSave(context->printer, context, path, SETFILE_QUALITY);
}

// A by-key routine run on the key of entry n ("QualityList<n>"); FALSE for a negative n.
BOOL ByIndex(DriverContext *context, LONG n, BOOL (*byKey)(DriverContext *, LPCWSTR)) {
  if (!context || n < 0) return FALSE;
  WCHAR key[QUALITY_KEY_CHARS];
  return byKey(context, QualityFormatKey(key, n));
}

}  // namespace

LONG QualityGetCount(DriverContext *context) {
  LPCWSTR file = context ? PathGetUserSettingsFile(context) : nullptr;
  if (!file || !file[0]) return 0;
  WCHAR section[WORK_PATH_CHARS];
  PrinterSection(context, section);
  const INT count = (INT)IniGetInt(section, QUALITY_KEY_COUNT, 0, file);
  return count < 0 ? 0 : count > QUALITY_LIST_MAX ? QUALITY_LIST_MAX : count;
}

LPWSTR QualityFormatKey(LPWSTR buffer, LONG n) { return QualityFormatKeyName(buffer, n, QUALITY_KEY_PATH); }

LPWSTR QualityFormatKeyName(LPWSTR buffer, LONG n, DWORD kind) {
  if (!buffer) return buffer;
  wsprintfW(buffer, kind == QUALITY_KEY_NAME ? W("QualityList%ldName") : W("QualityList%ld"), n);
  return buffer;
}

BOOL QualityPathIsAllowed(DriverContext *context, LPCWSTR path) { return DataPathIsTrusted(context, path); }

BOOL QualityLoadByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return FALSE;
  WCHAR path[MAX_PATH];
  BOOL loaded = EntryPath(context, key, path) && LoadFile(context, path, SETFILE_QUALITY);
  QualityLoadNameByKey(context, key);
  return loaded;
}

void QualityLoadByIndex(DriverContext *context, LONG n) { ByIndex(context, n, QualityLoadByKey); }

void QualityLoadNameByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return;
  WCHAR nameKey[QUALITY_KEY_CHARS], name[MAX_PATH];
  if (!NameKey(key, nameKey)) return;
  ReadListKey(context, nameKey, name);
  SetUserSetName(context, name);
}

BOOL QualitySaveItemsByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return FALSE;
  return SaveItems(context, key);
}

BOOL QualitySaveItemsByIndex(DriverContext *context, LONG n) { return ByIndex(context, n, QualitySaveItemsByKey); }

BOOL QualitySaveByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return FALSE;
  if (!SaveItems(context, key)) return FALSE;
  if (DevmodeGetVariant()->leavesOut & DEVMODE_QUALITY_SAVE_ITEMS_ONLY) return TRUE;
  ItemRow *row = ItemFindById(context, kItemUserSetName);
  WCHAR name[WORK_PATH_CHARS] = {}, nameKey[QUALITY_KEY_CHARS];
  if (!row || !ItemGetText(context, row, name) || !NameKey(key, nameKey)) return FALSE;
  return WriteListKey(context, nameKey, name);
}

BOOL QualitySaveByIndex(DriverContext *context, LONG n) { return ByIndex(context, n, QualitySaveByKey); }

BOOL QualityLoadDefaultsByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return FALSE;
  WCHAR file[MAX_PATH];
  BOOL loaded = DefaultFile(context, key, file) && LoadFile(context, file, SETFILE_LANGUAGE | SETFILE_QUALITY);
  QualityLoadNameByKey(context, key);
  return loaded;
}

BOOL QualityLoadDefaultsByIndex(DriverContext *context, LONG n) {
  return ByIndex(context, n, QualityLoadDefaultsByKey);
}

BOOL QualityLoadDefaultNameByKey(DriverContext *context, LPCWSTR key) {
  if (!context || !context->devmode) return FALSE;
  WCHAR file[MAX_PATH];
  if (!DefaultFile(context, key, file)) return FALSE;
  WCHAR lang[WORK_PATH_CHARS], name[MAX_PATH] = {};
  lstrcpynW(lang, IniGetLanguageSectionName(context), WORK_PATH_CHARS);
  IniGetString(lang, kDefaultNameKey, W(""), name, MAX_PATH, file);
  name[MAX_PATH - 1] = 0;
  SetUserSetName(context, name);
  return TRUE;
}

BOOL QualityLoadDefaultNameByIndex(DriverContext *context, LONG n) {
  return ByIndex(context, n, QualityLoadDefaultNameByKey);
}

BOOL QualityAppend(DriverContext *context, LPCWSTR path, LPCWSTR name) {
  if (!context || !path || !name) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  const LONG count = QualityGetCount(context);
  if (count >= QUALITY_LIST_MAX) return FALSE;
  WCHAR key[QUALITY_KEY_CHARS], nameKey[QUALITY_KEY_CHARS], text[16];
  QualityFormatKey(key, count);
  QualityFormatKeyName(nameKey, count, QUALITY_KEY_NAME);
  if (!WriteListKey(context, key, path) || !WriteListKey(context, nameKey, name)) return FALSE;
  wsprintfW(text, W("%ld"), count + 1);
  return WriteListKey(context, QUALITY_KEY_COUNT, text);
}

BOOL QualityResetCount(DriverContext *context) {
  if (!context) return FALSE;
  return WriteListKey(context, QUALITY_KEY_COUNT, W("0"));
}
