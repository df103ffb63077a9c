// Administrator lock marks in the user's preset and quality files, the captured lock values and
// the reduced lock set of the libraries without pages. See storage/admin_lock_marks.h.
#include "storage/admin_lock_marks.h"

#include <iterator>

#include <wchar16.h>

#include "core/catalogue/admin_lock_commands.h"
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/system/admin_test.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"
#include "storage/settings_package.h"
#include "storage/settings_values.h"

namespace {

enum : WORD {
  ITEM_SOURCE = 13,             // dmDefaultSource
  ITEM_COLOR = 15,              // dmColor
  ITEM_RESOLUTION_W = 38,       // zdmDstResolutionW
  ITEM_RESOLUTION_H = 39,       // zdmDstResolutionH
  ITEM_MEDIA = 54,              // zdmMediaType
  ITEM_NUP_ON = 56,             // zdmFuncSelectNup
  ITEM_DUPLEX_ON = 58,          // zdmFuncSelectDuplex
  ITEM_NUP_KIND = 91,           // zdmNUPPOSTKind
  ITEM_NUP_TYPE = 92,           // zdmNUPType
  ITEM_DUPLEX_TYPE = 94,        // zdmDuplexType
  ITEM_RESOLUTION_BOTH = 152,   // zdmDstResolutionBoth
  ITEM_PRN_METHOD = 209,        // zdmPrnMethod
  ITEM_LOCK_PRN_METHOD = 689,   // zdmLockPrnMethod
  ITEM_LOCK_TRAY_INFO = 1202,   // wdmLock001Info
  ITEM_LOCK_MEDIA_INFO = 1203,  // wdmLock002Info
  ITEM_LOCK_NUP_INFO = 1204,    // wdmLock003Info
  ITEM_LOCK_METHOD_INFO = 1207, // wdmLock006Info
  ITEM_LOCK_RES_INFO = 1208,    // wdmLock007Info
  ITEM_LOCK_COLOR_INFO = 1209,  // wdmLock008Info
  ITEM_LOCK_RESOLUTION = 10434, // zdmLockDstResolutionBoth
};

// Characters of a value read from a file, of a key and of a path read from a list (a longer
// path is refused, not cut).
constexpr DWORD kValueChars = MAX_PATH;
constexpr DWORD kKeyChars = 64;
constexpr DWORD kListPathChars = PRESET_TEXT_CHARS;

// The lockable categories in the order their marks are written, each with its lock bit and the
// items whose marks it governs (0 ends a shorter list).
struct LockCategory {
  BOOL (*isLocked)(DriverContext *context);
  WORD items[3];
};
constexpr LockCategory kCategories[] = {
    {AdminLockIsTrayLocked,      {ITEM_SOURCE, 0, 0}},
    {AdminLockIsMediaLocked,     {ITEM_MEDIA, 0, 0}},
    {AdminLockIsNupKindLocked,   {ITEM_NUP_ON, ITEM_NUP_KIND, ITEM_NUP_TYPE}},
    {AdminLockIsDuplexLocked,    {ITEM_DUPLEX_ON, ITEM_DUPLEX_TYPE, 0}},
    {AdminLockIsPrintTypeLocked, {ITEM_PRN_METHOD, 0, 0}},
    {AdminLockIsColorLocked,     {ITEM_COLOR, 0, 0}},
};
// The resolution items of a quality file, with the marks the package copies lose.
constexpr WORD kResolutionItems[] = {ITEM_RESOLUTION_BOTH, ITEM_RESOLUTION_W, ITEM_RESOLUTION_H};

// The captured lock values and the items they copy (stored values).
struct CaptureRow {
  WORD to, from;
};
constexpr CaptureRow kCaptures[] = {
    {ITEM_LOCK_TRAY_INFO,   ITEM_SOURCE},
    {ITEM_LOCK_MEDIA_INFO,  ITEM_MEDIA},
    {ITEM_LOCK_NUP_INFO,    ITEM_NUP_KIND},
    {ITEM_LOCK_METHOD_INFO, ITEM_PRN_METHOD},
    {ITEM_LOCK_RES_INFO,    ITEM_LOCK_RESOLUTION},
    {ITEM_LOCK_COLOR_INFO,  ITEM_COLOR},
};

// Print methods never kept as the locked one: proof, merge and overlay printing.
constexpr BYTE kUnlockableMethods[] = {2, 5, 7};

bool HasItems(const DriverContext *context) {
  return context && context->workArea && context->devmode && context->itemTable;
}

// The item's name followed by "Lock" into `key` (kKeyChars); false without a name.
bool LockKeyOf(LPCWSTR name, LPWSTR key) {
  return name && name[0] && WcsCpyN(key, kKeyChars, name) && WcsCatN(key, kKeyChars, ADMIN_LOCK_KEY_SUFFIX);
}

// The key's value in the file; false when absent or empty.
bool ReadValue(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPWSTR value) {
  value[0] = 0;
  IniGetString(section, key, W(""), value, kValueChars, file);
  return value[0] != 0;
}

bool WriteValue(LPCWSTR file, LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  return IniSetString(section, key, value, file) != FALSE;
}

// The text of the item's current value as a settings file holds it; false for an item without
// a row or a text form.
bool CurrentText(DriverContext *context, WORD id, LPWSTR text) {
  text[0] = 0;
  ItemRow *row = ItemFindById(context, id);
  return row && SetFileFormatItem(context, row, text, kValueChars);
}

// A file that exists as a plain file with one name: marks are written with the administrator's
// rights into folders every user may write, so a link planted under a listed name is never
// followed.
bool IsPlainFile(LPCWSTR path) {
  HANDLE file = DataFileOpen(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// A path read from a list may receive marks: not longer than 259 characters (a longer one is
// refused, never cut), inside a data directory and a plain file.
bool MayMark(DriverContext *context, LPCWSTR path) {
  return path[0] && WcsLen(path) < MAX_PATH && DataPathIsTrustedForWrite(context, path) && IsPlainFile(path);
}

// The file of preset n into `path` (MAX_PATH) when it may receive marks.
bool PresetFile(DriverContext *context, LONG n, LPWSTR path) {
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  return PresetGetPath(context, key, path) && MayMark(context, path) && PresetIsFileWritable(context, path);
}

// The file of quality setting n into `path` (kListPathChars) when it may receive marks.
bool QualityFile(DriverContext *context, LPCWSTR userFile, LPCWSTR section, LONG n, LPWSTR path) {
  WCHAR key[QUALITY_KEY_CHARS];
  path[0] = 0;
  IniGetString(section, QualityFormatKey(key, n), W(""), path, kListPathChars, userFile);
  return MayMark(context, path);
}

// The printer's section name (a copy: the ini routines may use the work area's buffers).
bool PrinterSection(DriverContext *context, LPWSTR section) {
  LPCWSTR name = IniGetPrinterSection(context);
  return name && name[0] && WcsCpyN(section, INI_SECTION_CHARS, name);
}

// One item's mark in one file, `current` being the item's value text. Locked: the file's value
// goes into the mark unless one is there, then the item's key takes the current value. Unlocked:
// a marked file gets the mark's value back whenever its own differs, then the mark goes. A
// failed write stops before anything the file held is lost. True when the item's key was
// rewritten.
bool MarkItem(LPCWSTR file, LPCWSTR section, LPCWSTR name, LPCWSTR current, BOOL locked) {
  WCHAR lockKey[kKeyChars], value[kValueChars], mark[kValueChars];
  if (!LockKeyOf(name, lockKey)) return false;
  const bool hasValue = ReadValue(file, section, name, value);
  const bool hasMark = ReadValue(file, section, lockKey, mark);
  if (locked) {
    if (!hasValue) return false;
    if (!hasMark && !WriteValue(file, section, lockKey, value)) return false;
    return WcsCmp(value, current) != 0 && WriteValue(file, section, name, current);
  }
  if (!hasMark) return false;
  const bool restore = !hasValue || WcsCmp(value, mark) != 0;
  if (restore && !WriteValue(file, section, name, mark)) return false;
  WriteValue(file, section, lockKey, nullptr);
  return restore;
}

// The resolution marks of a quality file that holds zdmDstResolutionBoth. Locked: the mark of
// Both is made like any other, and with it W and H keep their values in their own marks and
// take the resolutions of the current Both from the resolution table (a code without a row
// leaves them as they are); a file already marked gets W and H anew whenever Both changes.
// Unlocked: Both, W and H get their marked values back and lose their marks.
void MarkQualityBoth(DriverContext *context, LPCWSTR file, LPCWSTR section, BOOL locked) {
  LPCWSTR names[3];
  for (int i = 0; i < 3; i++) names[i] = ItemGetName(context, kResolutionItems[i]);
  WCHAR lockKey[kKeyChars], current[kValueChars], value[kValueChars], mark[kValueChars];
  if (!names[1] || !names[2] || !LockKeyOf(names[0], lockKey) || !CurrentText(context, ITEM_RESOLUTION_BOTH, current))
    return;
  const bool hadMark = ReadValue(file, section, lockKey, mark);
  if (!locked) {
    if (!hadMark) return;
    if ((!ReadValue(file, section, names[0], value) || WcsCmp(value, mark) != 0) &&
        !WriteValue(file, section, names[0], mark))
      return;
    for (int i = 1; i < 3; i++) {
      WCHAR sideKey[kKeyChars];
      if (!LockKeyOf(names[i], sideKey) || !ReadValue(file, section, sideKey, mark)) continue;
      if (WriteValue(file, section, names[i], mark)) WriteValue(file, section, sideKey, nullptr);
    }
    WriteValue(file, section, lockKey, nullptr);
    return;
  }
  const bool rewritten = MarkItem(file, section, names[0], current, TRUE);
  if (!ReadValue(file, section, lockKey, mark)) return;  // the mark could not be written
  if (hadMark && !rewritten) return;
  const ResolutionEntry *entry = ResolutionFindEntry((DWORD)ItemGetValueById(context, ITEM_RESOLUTION_BOTH, nullptr));
  if (!entry) return;
  const WORD dpi[3] = {0, entry->xDpi, entry->yDpi};
  for (int i = 1; i < 3; i++) {
    WCHAR sideKey[kKeyChars], text[16];
    if (!LockKeyOf(names[i], sideKey) || !ReadValue(file, section, names[i], value)) continue;
    if (!hadMark && !ReadValue(file, section, sideKey, mark) && !WriteValue(file, section, sideKey, value)) continue;
    wsprintfW(text, W("%u"), (unsigned)dpi[i]);
    WriteValue(file, section, names[i], text);
  }
}

// Deletes the lock keys of `items` (0 ends a shorter list) from the file.
void DeleteLockKeys(DriverContext *context, LPCWSTR file, LPCWSTR section, const WORD *items, size_t count) {
  for (size_t i = 0; i < count && items[i]; i++) AdminLockDeleteLockKey(file, section, ItemGetName(context, items[i]));
}

// A copy of the package path handed by the export, when it lies in a data directory.
bool PackagePath(DriverContext *context, LPCWSTR packagePath, LPWSTR path) {
  return packagePath && WcsCpyN(path, MAX_PATH, packagePath) && DataPathIsTrustedForWrite(context, path);
}

}  // namespace

BOOL AdminLockMayWrite(DriverContext *context) { return context && SecurityIsAdministrator(context) != 0; }

void AdminLockCaptureValues(DriverContext *context) {
  if (!HasItems(context)) return;
  for (const CaptureRow &row : kCaptures)
    ItemSetValueById(context, row.to, ItemGetValueById(context, row.from, nullptr));
}

void AdminLockCapturePrnMethod(DriverContext *context) {
  if (!HasItems(context)) return;
  const BYTE method = (BYTE)ItemGetValueById(context, ITEM_PRN_METHOD, nullptr);
  for (BYTE kept : kUnlockableMethods)
    if (method == kept) return;
  ItemSetValueById(context, ITEM_LOCK_PRN_METHOD, method);
}

INT AdminLockResetToLockDefault(DriverContext *context, WORD code) {
  if (!HasItems(context)) return 0;
  for (const AdminLockCommandPair *row = AdminLockGetCommandTable(); row->code; row++) {
    if (row->code != code) continue;
    ItemSetValueById(context, row->item, ItemGetLockDefaultValueById(context, row->item, nullptr));
    return 1;
  }
  return 0;
}

void AdminLockWritePresets(DriverContext *context) {
  if (!HasItems(context) || !AdminLockMayWrite(context)) return;
  for (const LockCategory &category : kCategories) {
    const BOOL locked = category.isLocked(context);
    for (WORD item : category.items)
      if (item) AdminLockWritePresetFileLocks(context, item, locked);
  }
}

void AdminLockWritePresetFileLocks(DriverContext *context, WORD item, BOOL locked) {
  if (!HasItems(context) || !AdminLockMayWrite(context)) return;
  LPCWSTR name = ItemGetName(context, item);
  WCHAR section[INI_SECTION_CHARS], current[kValueChars], path[MAX_PATH];
  if (!name || !PrinterSection(context, section) || !CurrentText(context, item, current)) return;
  for (LONG n = 0, count = PresetGetCount(context); n < count; n++)
    if (PresetFile(context, n, path)) MarkItem(path, section, name, current, locked);
}

void AdminLockWriteQualitySets(DriverContext *context) {
  if (AdminLockWriteQualityFileLocks(context, ITEM_RESOLUTION_BOTH)) return;
  AdminLockWriteQualityFileLocks(context, ITEM_RESOLUTION_W);
  AdminLockWriteQualityFileLocks(context, ITEM_RESOLUTION_H);
}

INT AdminLockWriteQualityFileLocks(DriverContext *context, WORD item) {
  if (!HasItems(context) || !AdminLockMayWrite(context)) return 1;
  LPCWSTR userFile = PathGetUserSettingsFile(context);
  LPCWSTR name = ItemGetName(context, item);
  LPCWSTR bothName = ItemGetName(context, ITEM_RESOLUTION_BOTH);
  WCHAR section[INI_SECTION_CHARS], current[kValueChars], path[kListPathChars], value[kValueChars];
  if (!userFile || !userFile[0] || !name || !bothName || !PrinterSection(context, section) ||
      !CurrentText(context, item, current))
    return 1;
  const BOOL locked = AdminLockIsResolutionLocked(context);
  INT answer = 1;
  for (LONG n = 0, count = QualityGetCount(context); n < count; n++) {
    if (!QualityFile(context, userFile, section, n, path)) continue;
    const bool hasBoth = ReadValue(path, section, bothName, value);
    if (item == ITEM_RESOLUTION_BOTH) {
      if (hasBoth)
        MarkQualityBoth(context, path, section, locked);
      else
        answer = 0;  // this file goes the W and H way
    } else if (!hasBoth || (item != ITEM_RESOLUTION_W && item != ITEM_RESOLUTION_H)) {
      MarkItem(path, section, name, current, locked);
    }
  }
  return answer;
}

void AdminLockDeleteLockKey(LPCWSTR file, LPCWSTR section, LPCWSTR itemName) {
  WCHAR key[kKeyChars], value[kValueChars];
  if (!file || !section || !LockKeyOf(itemName, key) || !IsPlainFile(file)) return;
  // The key may be present with an empty value: an absent key reads as the sentinel.
  IniGetString(section, key, W("\x01"), value, kValueChars, file);
  if (value[0] == W('\x01') && !value[1]) return;
  WriteValue(file, section, key, nullptr);
}

void AdminLockStripPackagePresets(DriverContext *context, LPCWSTR packagePath) {
  WCHAR path[MAX_PATH], section[INI_SECTION_CHARS];
  LPCWSTR language = HasItems(context) ? IniGetLanguageSection(context) : nullptr;
  if (!language || !WcsCpyN(section, INI_SECTION_CHARS, language) || !PackagePath(context, packagePath, path)) return;
  for (LONG n = 0, count = PresetGetCount(context); n < count; n++) {
    if (!PackageSetFile(path, ScenarioFileDigit(n), W("zsd"))) return;
    for (const LockCategory &category : kCategories)
      if (category.isLocked(context)) DeleteLockKeys(context, path, section, category.items, 3);
  }
}

void AdminLockStripPackageQualitySets(DriverContext *context, LPCWSTR packagePath) {
  WCHAR path[MAX_PATH], section[INI_SECTION_CHARS];
  LPCWSTR language = HasItems(context) ? IniGetLanguageSection(context) : nullptr;
  if (!language || !WcsCpyN(section, INI_SECTION_CHARS, language) || !PackagePath(context, packagePath, path)) return;
  if (!AdminLockIsResolutionLocked(context)) return;
  // The quality files carry the counter after the package file's.
  LPWSTR counter = PackageCounter(path);
  if (!counter) return;
  StrIncrementBase36(counter);
  for (LONG n = 0, count = QualityGetCount(context); n < count; n++) {
    if (!PackageSetFile(path, ScenarioFileDigit(n), W("zsq"))) return;
    DeleteLockKeys(context, path, section, kResolutionItems, std::size(kResolutionItems));
  }
}

INT AdminLockApiOnCommand(DriverContext *context, WORD code, void *) {
  if (code == ADMIN_LOCK_CMD_CAPTURE) {
    AdminLockCaptureValues(context);
    return 1;
  }
  if (code < ADMIN_LOCK_COMMAND_FIRST || code > ADMIN_LOCK_COMMAND_LAST || !HasItems(context) ||
      !AdminLockIsDefaultLocked(context))
    return 0;
  return AdminLockResetToLockDefault(context, code);
}

INT AdminLockApiOnNotify(DriverContext *context, DWORD code, void *, void *) {
  switch (code) {
    case ADMIN_LOCK_NOTIFY_PRESETS:
      AdminLockWritePresets(context);
      return 1;
    case ADMIN_LOCK_NOTIFY_QUALITIES:
      AdminLockWriteQualitySets(context);
      return 1;
    default:
      return 0;
  }
}
