// Presets: the list in the user settings file, loading and storing one preset, user file names,
// write protection and the snapshots. See storage/presets.h.
#include "storage/presets.h"

#include <cstring>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "core/system/sync.h"
#include "storage/data_dirs.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr WORD ITEM_PRESET_NAME = 925;
constexpr WORD ITEM_PRESET_COMMENT = 926;
constexpr WORD ITEM_WATERMARK_ON = 60;
constexpr WORD ITEM_WM_KIND = 117;
constexpr WORD ITEM_WM_ID = 118;
constexpr WORD ITEM_LANGUAGE = 169;

constexpr DWORD kLoadFlags = SETFILE_PRESET | SETFILE_NO_MESSAGE;  // 0x8004
constexpr DWORD kPathChars = MAX_PATH;
// A path read from the list may be longer than a path buffer: it is read whole and then refused.
constexpr DWORD kReadChars = PRESET_TEXT_CHARS;
constexpr DWORD kMaxPathLength = MAX_PATH - 1;
// Preset member items: state bits 2-3 (preset set) or 6-7 (watermark set).
constexpr ULONGLONG STATE_SNAPSHOT_MEMBER = 0xcc;

static constexpr WCHAR kKeyFormat[] = W("PresetList");
static constexpr WCHAR kSuffixes[][8] = {W(""), W("Name"), W("Comment")};
static constexpr WCHAR kUserFilePrefix[] = W("\\user");
static constexpr WCHAR kUserFileExtension[] = W(".zst");
static constexpr WCHAR kDefaultsExtension[] = W("zsd");

LPCWSTR ListFile(DriverContext *context) { return PathGetUserSettingsFile(context); }
LPCWSTR ListSection(DriverContext *context) { return IniGetPrinterSection(context); }

bool HasDevmode(const DriverContext *context) {
  return context && context->workArea && context->devmode && context->itemTable;
}

// The key followed by a suffix into `buffer` (PRESET_KEY_CHARS); FALSE when it does not fit.
BOOL KeyWithSuffix(LPWSTR buffer, LPCWSTR key, LPCWSTR suffix) {
  return WcsCpyN(buffer, PRESET_KEY_CHARS, key) && WcsCatN(buffer, PRESET_KEY_CHARS, suffix);
}

// The data directory of new user files: that of the user settings file. Its length, 0 on failure.
DWORD UserFileDir(DriverContext *context, LPWSTR buffer) { return PathGetRuleDataDir(buffer, kPathChars, context); }

// FALSE only when `path` is known not to exist; a file that cannot even be asked about counts.
BOOL PresetFileExists(LPCWSTR path) {
  if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) return TRUE;
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// After a failed load: TRUE when the preset file is lost for good, so its entry may be
// cleared. It is gone, or its header is missing or names another model or settings version. A
// file that could not be read at the moment (held without read sharing, access refused), one
// written in another display language and one holding a value an administrator has locked
// since keep their entry.
BOOL PresetFileIsLost(DriverContext *context, LPCWSTR path, BOOL existed) {
  if (!existed) return TRUE;
  if (SetFileGetLastError(context) != SETFILE_STATUS_HEADER) return FALSE;
  constexpr UINT kAbsent = 0xffffffffu;
  const UINT language = IniGetInt(IniGetPrinterSection(context), SETFILE_KEY_LANGUAGE, kAbsent, path);
  return language == kAbsent || language == (UINT)ItemGetValueById(context, ITEM_LANGUAGE, nullptr);
}

// Copies an item's 8-bit text from list text, cut to fit.
void SetItemText(DriverContext *context, WORD id, LPCWSTR text) {
  ItemRow *row = ItemFindById(context, id);
  if (row) ItemSetText(context, row, text);
}

// The snapshot block: its byte count, then the members' storage bytes in item-table order.
struct SnapshotHeader {
  DWORD size;
};

bool IsMember(const DriverContext *context, const ItemRow *row) {
  return (row->state & STATE_SNAPSHOT_MEMBER) && ItemTypeGetSize(row->type) > 0 && ItemGetAddress(context, row);
}

DWORD MembersSize(const DriverContext *context) {
  DWORD total = 0;
  const ItemRowTable *table = context->itemTable;
  for (SHORT i = 0; i < (SHORT)table->count; i++)
    if (IsMember(context, &table->rows[i])) total += ItemTypeGetSize(table->rows[i].type);
  return total;
}

// The slot of a key, -1 when the key is none of PresetList0 .. PresetList15.
LONG SlotOf(LPCWSTR key) {
  if (!key) return -1;
  WCHAR name[PRESET_KEY_CHARS];
  for (LONG n = 0; n < PRESET_MAX; n++) {
    PresetFormatKey(name, n, PRESET_KEY_PATH);
    if (WcsCmp(name, key) == 0) return n;
  }
  return -1;
}

// Restores one bit item: only bit `bit` of its storage word of `size` bytes.
void RestoreBit(BYTE *target, const BYTE *saved, DWORD size, DWORD bit) {
  if (bit >= size * 8) return;
  const BYTE mask = (BYTE)(1u << (bit % 8));
  BYTE &byte = target[bit / 8];
  byte = (saved[bit / 8] & mask) ? (BYTE)(byte | mask) : (BYTE)(byte & ~mask);
}

// Loads a settings file under the section `section` in place of the printer's.
BOOL LoadInSection(DriverContext *context, LPCWSTR path, DWORD flags, LPCWSTR section) {
  return SetFileLoadIn(context->printer, context, path, flags, section);
}

// The steps every load ends with: the entry's name and comment, the watermark check, the
// capture and the reload notification.
void FinishLoad(DriverContext *context, LPCWSTR key) {
  WCHAR suffixed[PRESET_KEY_CHARS];
  WCHAR text[PRESET_TEXT_CHARS];
  for (WORD kind = PRESET_KEY_NAME; kind <= PRESET_KEY_COMMENT; kind++) {
    text[0] = 0;
    if (KeyWithSuffix(suffixed, key, kSuffixes[kind]))
      IniGetString(ListSection(context), suffixed, W(""), text, PRESET_TEXT_CHARS, ListFile(context));
    SetItemText(context, kind == PRESET_KEY_NAME ? ITEM_PRESET_NAME : ITEM_PRESET_COMMENT, text);
  }
  // A user watermark the list no longer has is switched off.
  const ULONGLONG w = ItemGetValueById(context, ITEM_WM_ID, nullptr);
  const bool on = ItemGetValueById(context, ITEM_WATERMARK_ON, nullptr) != 0;
  const LONG count = StampGetCount(context);
  if (on && w < (ULONGLONG)count) {
    const ULONGLONG kind = ItemGetValueById(context, ITEM_WM_KIND, nullptr);
    if (kind >= 1 && kind <= 3) {
      StampLoadByIndex(context, (LONG)w);
      ItemSetValueById(context, ITEM_WM_ID, w);
    }
  } else {
    ItemSetValueById(context, ITEM_WATERMARK_ON, 0);
    ItemSetValueById(context, ITEM_WM_ID, 0);
  }
  PresetSnapshotItems(context, key, PRESET_SNAPSHOT_CAPTURE);
}

}  // namespace

LONG PresetGetCount(DriverContext *context) {
  if (!context || !context->workArea) return 0;
  LONG count = (LONG)IniGetInt(ListSection(context), PRESET_KEY_COUNT, 0, ListFile(context));
  if (count < 0) return 0;
  return count > PRESET_MAX ? PRESET_MAX : count;
}

void PresetFormatKey(LPWSTR buffer, LONG n, DWORD kind) {
  if (!buffer) return;
  WCHAR digits[12];
  DWORD value = (DWORD)(n < 0 ? -(LONGLONG)n : n);
  int count = 0;
  do {
    digits[count++] = (WCHAR)(W('0') + value % 10);
    value /= 10;
  } while (value);
  WcsCpyN(buffer, PRESET_KEY_CHARS, kKeyFormat);
  size_t at = WcsLen(buffer);
  if (n < 0) buffer[at++] = W('-');
  while (count) buffer[at++] = digits[--count];
  buffer[at] = 0;
  if (kind == PRESET_KEY_NAME || kind == PRESET_KEY_COMMENT) WcsCatN(buffer, PRESET_KEY_CHARS, kSuffixes[kind]);
}

BYTE *PresetGetNameBuffer(DriverContext *context) {
  return HasDevmode(context) ? ItemGetAddress(context, ItemFindById(context, ITEM_PRESET_NAME)) : nullptr;
}

BYTE *PresetGetCommentBuffer(DriverContext *context) {
  return HasDevmode(context) ? ItemGetAddress(context, ItemFindById(context, ITEM_PRESET_COMMENT)) : nullptr;
}

DWORD PresetGetPath(DriverContext *context, LPCWSTR key, LPWSTR buffer) {
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!context || !context->workArea || !key) return 0;
  WCHAR *read = (WCHAR *)MemAllocZeroed(kReadChars * sizeof(WCHAR));
  if (!read) return 0;
  IniGetString(ListSection(context), key, W(""), read, kReadChars, ListFile(context));
  DWORD length = 0;
  if (WcsLen(read) <= kMaxPathLength && DataPathIsTrusted(context, read)) {
    WcsCpyN(buffer, kPathChars, read);
    length = (DWORD)WcsLen(buffer);
  }
  MemFree(read);
  return length;
}

DWORD PresetLoadByIndex(DriverContext *context, LONG n) {
  if (!HasDevmode(context)) return 0;
  if (n < 0 || n >= PRESET_MAX) {
    SetItemText(context, ITEM_PRESET_NAME, W(""));
    SetItemText(context, ITEM_PRESET_COMMENT, W(""));
    return 0;
  }
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  return PresetLoadByKey(context, key);
}

DWORD PresetLoadByKey(DriverContext *context, LPCWSTR key) {
  if (!HasDevmode(context) || !key) return 0;
  if (PresetSnapshotItems(context, key, PRESET_SNAPSHOT_APPLY)) return 0;
  WCHAR first[PRESET_KEY_CHARS];
  PresetFormatKey(first, 0, PRESET_KEY_PATH);
  DWORD message = 0;
  WCHAR path[kPathChars];
  PresetGetPath(context, key, path);
  SetFileSetLastError(context, SETFILE_STATUS_OK);
  if (!path[0]) PresetGetPath(context, first, path);
  if (path[0]) {
    const BOOL existed = PresetFileExists(path);
    SetFileLoad(context->printer, context, path, kLoadFlags);
    if (SetFileGetLastError(context) != SETFILE_STATUS_OK) {
      // Preset 0 takes its place; the entry stops naming a file that is lost for good.
      message = PRESET_MESSAGE_DROPPED;
      if (PresetFileIsLost(context, path, existed)) {
        SyncMutexHold hold;
        IniSetString(ListSection(context), key, W(""), ListFile(context));
      }
      SetFileSetLastError(context, SETFILE_STATUS_OK);
      if (PresetGetPath(context, first, path)) SetFileLoad(context->printer, context, path, SETFILE_PRESET);
    }
  }
  FinishLoad(context, key);
  FeatureNotifyReload(context);
  return message;
}

void PresetLoadDefaultsByIndex(DriverContext *context, LONG n) {
  if (!HasDevmode(context) || n < 0 || n >= PRESET_MAX) return;
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  WCHAR path[kPathChars];
  PresetGetPath(context, key, path);
  SetFileSetLastError(context, SETFILE_STATUS_OK);
  if (!path[0]) return;
  // The machine copy has the same base name; a name without a dot has none.
  LPCWSTR name = PathGetFileName(path);
  if (!name || !WcsChr(name, W('.'))) return;
  WCHAR machineDir[kPathChars], defaults[kPathChars];
  if (!PathGetMachineDir(machineDir, kPathChars, context) ||
      !PathJoinDirFileExtension(defaults, kPathChars, machineDir, path, kDefaultsExtension))
    return;
  if (GetFileAttributesW(defaults) == INVALID_FILE_ATTRIBUTES) return;
  if (PresetSnapshotItems(context, key, PRESET_SNAPSHOT_APPLY)) return;
  WCHAR section[WORK_PATH_CHARS];
  LPWSTR language = LangGetSection(context);
  if (language && WcsCpyN(section, WORK_PATH_CHARS, language)) LoadInSection(context, defaults, kLoadFlags, section);
  FinishLoad(context, key);
  FeatureNotifyReload(context);
}

BOOL PresetSaveByIndex(DriverContext *context, LONG n) {
  if (n < 0 || n >= PRESET_MAX) return FALSE;
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  return PresetSaveByKey(context, key);
}

BOOL PresetSaveItemsByIndex(DriverContext *context, LONG n) {
  if (n < 0 || n >= PRESET_MAX) return FALSE;
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  return PresetSaveItemsByKey(context, key);
}

BOOL PresetSaveItemsByKey(DriverContext *context, LPCWSTR key) {
  if (!HasDevmode(context) || !key) return FALSE;
  WCHAR path[kPathChars];
  // Only a file of the data directories is written (never one of the driver directory, which a
  // process with higher rights could be led to overwrite): the caller gives the entry one first.
  BOOL saved = PresetGetPath(context, key, path) && DataPathIsTrustedForWrite(context, path) &&
               SetFileSave(context->printer, context, path, SETFILE_PRESET);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  return saved;
}

BOOL PresetSaveByKey(DriverContext *context, LPCWSTR key) {
  if (!HasDevmode(context) || !key) return FALSE;
  BOOL saved = PresetSaveItemsByKey(context, key);
  if (!saved) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  WCHAR suffixed[PRESET_KEY_CHARS];
  WCHAR text[PRESET_TEXT_CHARS];
  for (WORD kind = PRESET_KEY_NAME; kind <= PRESET_KEY_COMMENT; kind++) {
    ItemRow *row = ItemFindById(context, kind == PRESET_KEY_NAME ? ITEM_PRESET_NAME : ITEM_PRESET_COMMENT);
    text[0] = 0;
    if (row) ItemGetText(context, row, text);
    saved = KeyWithSuffix(suffixed, key, kSuffixes[kind]) &&
            IniSetString(ListSection(context), suffixed, text, ListFile(context)) && saved;
  }
  return saved;
}

BOOL PresetMakeUserFileName(DriverContext *context, LPWSTR buffer) {
  if (!buffer) return FALSE;
  buffer[0] = 0;
  if (!context || !context->workArea) return FALSE;
  WCHAR dir[kPathChars];
  if (!UserFileDir(context, dir)) return FALSE;
  const size_t dirLength = WcsLen(dir);
  // "\user0000.zst" after the directory must still be a path.
  if (dirLength + 13 > kMaxPathLength) return FALSE;
  WCHAR candidate[kPathChars];
  for (LONG i = 0; i <= PRESET_USER_FILE_LAST; i++) {
    WcsCpyN(candidate, kPathChars, dir);
    WcsCatN(candidate, kPathChars, kUserFilePrefix);
    size_t at = WcsLen(candidate);
    for (LONG d = 1000, v = i; d; d /= 10) candidate[at++] = (WCHAR)(W('0') + (v / d) % 10);
    candidate[at] = 0;
    WcsCatN(candidate, kPathChars, kUserFileExtension);
    if (IniGetInt(ListSection(context), SETFILE_KEY_MACHINE, 0, candidate) == 0) {
      WcsCpyN(buffer, PRESET_TEXT_CHARS, candidate);
      return TRUE;
    }
  }
  return FALSE;
}

BOOL PresetEnsureUserFile(DriverContext *context, LONG n) {
  if (!context || !context->workArea || n < 0 || n >= PRESET_MAX) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  WCHAR path[kPathChars];
  const DWORD length = PresetGetPath(context, key, path);
  // The installed default's copy (".zsr") is never overwritten, nor a file outside the data
  // directories.
  if (length >= 3 && (path[length - 1] == W('R') || path[length - 1] == W('r'))) path[0] = 0;
  if (path[0] && !DataPathIsTrustedForWrite(context, path)) path[0] = 0;
  if (path[0]) return TRUE;
  WCHAR *name = (WCHAR *)MemAllocZeroed(PRESET_TEXT_CHARS * sizeof(WCHAR));
  if (!name) return FALSE;
  BOOL made = PresetMakeUserFileName(context, name);
  if (!made) SetFileSetLastError(context, ERROR_FILE_EXISTS);
  BOOL written = made && IniSetString(ListSection(context), key, name, ListFile(context));
  MemFree(name);
  return written;
}

BOOL PresetIsFileWritable(DriverContext *context, LPCWSTR path) {
  if (!context || !context->workArea || !path || !path[0]) return TRUE;
  return IniGetInt(ListSection(context), PRESET_KEY_READONLY, 0, path) != 1;
}

BOOL PresetIsIndexWritable(DriverContext *context, LONG n) {
  if (!context || !context->workArea || n < 0 || n >= PRESET_MAX) return FALSE;
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  WCHAR path[kPathChars];
  PresetGetPath(context, key, path);
  return PresetIsFileWritable(context, path);
}

INT PresetSnapshotItems(DriverContext *context, LPCWSTR key, DWORD mode) {
  if (!context || !context->workArea) return 0;
  BYTE **slots = context->workArea->presetSnapshots;
  if (mode == PRESET_SNAPSHOT_FORGET) {
    for (DWORD n = 0; n < WORK_PRESET_SNAPSHOTS; n++) slots[n] = nullptr;
    return 0;
  }
  if (mode == PRESET_SNAPSHOT_FREE) {
    for (DWORD n = 0; n < WORK_PRESET_SNAPSHOTS; n++) {
      MemFree(slots[n]);
      slots[n] = nullptr;
    }
    return 0;
  }
  if (mode != PRESET_SNAPSHOT_APPLY && mode != PRESET_SNAPSHOT_CAPTURE) return 0;
  const LONG slot = SlotOf(key);
  if (slot < 0 || !HasDevmode(context)) return 0;
  const DWORD size = MembersSize(context);
  const ItemRowTable *table = context->itemTable;
  if (mode == PRESET_SNAPSHOT_CAPTURE) {
    if (slots[slot] && ((SnapshotHeader *)slots[slot])->size != size) {
      MemFree(slots[slot]);
      slots[slot] = nullptr;
    }
    if (!slots[slot]) slots[slot] = (BYTE *)MemAllocZeroed(sizeof(SnapshotHeader) + size);
    if (!slots[slot]) return 0;
    ((SnapshotHeader *)slots[slot])->size = size;
    BYTE *at = slots[slot] + sizeof(SnapshotHeader);
    for (SHORT i = 0; i < (SHORT)table->count; i++) {
      const ItemRow *row = &table->rows[i];
      if (!IsMember(context, row)) continue;
      const DWORD bytes = ItemTypeGetSize(row->type);
      memcpy(at, ItemGetAddress(context, row), bytes);
      at += bytes;
    }
    return 0;
  }
  // A block of another member layout is not applied.
  if (!slots[slot] || ((SnapshotHeader *)slots[slot])->size != size) return 0;
  const BYTE *at = slots[slot] + sizeof(SnapshotHeader);
  for (SHORT i = 0; i < (SHORT)table->count; i++) {
    const ItemRow *row = &table->rows[i];
    if (!IsMember(context, row)) continue;
    const DWORD bytes = ItemTypeGetSize(row->type);
    BYTE *target = ItemGetAddress(context, row);
    if (ItemTypeIsBit(row->type))
      RestoreBit(target, at, bytes, ItemTypeGetBit(row->type));
    else
      memcpy(target, at, bytes);
    at += bytes;
  }
  return 1;
}
