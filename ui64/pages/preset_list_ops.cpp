// Preset list operations on the keys of the user settings file.
#include "ui64/pages/preset_list_ops.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/presets.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/file_dialogs.h"

namespace {

// Characters of a name read for a comparison: names compare on their first 259 characters.
constexpr DWORD kNameChars = 260;
// Characters of a swapped value: up to 1024 characters each.
constexpr DWORD kValueChars = 1025;
static constexpr WCHAR kNameSuffix[] = W("Name");
static constexpr WCHAR kCommentSuffix[] = W("Comment");
static constexpr WCHAR kSettingsExtension[] = W("zst");

// The printer's section of the user settings file, copied (the context's buffer may be reused).
struct ListSection {
  WCHAR name[INI_SECTION_CHARS] = {};
  explicit ListSection(DriverContext *context) {
    LPCWSTR section = IniGetPrinterSection(context);
    WcsCpyN(name, INI_SECTION_CHARS, section ? section : W(""));
  }
};

// Preset n's name (up to 259 characters) into `buffer` of kNameChars.
void ReadName(DriverContext *context, LPCWSTR section, LONG n, LPWSTR buffer) {
  WCHAR key[PRESET_KEY_CHARS];
  PresetFormatKey(key, n, PRESET_KEY_NAME);
  buffer[0] = 0;
  IniGetString(section, key, W(""), buffer, kNameChars, PathGetUserSettingsFile(context));
  buffer[kNameChars - 1] = 0;
}

// `key` followed by `suffix` into `out` (PRESET_KEY_CHARS).
void SuffixedKey(LPCWSTR key, LPCWSTR suffix, LPWSTR out) {
  WcsCpyN(out, PRESET_KEY_CHARS, key);
  WcsCatN(out, PRESET_KEY_CHARS, suffix);
}

// A path that ends in "zst" in any case, at least three characters long.
bool IsWholeSettingsFile(LPCWSTR path) {
  const size_t length = WcsLen(path);
  return length >= 3 && WcsICmp(path + length - 3, kSettingsExtension) == 0;
}

bool Usable(DriverContext *context) { return context && context->workArea; }

}  // namespace

BOOL PresetListKeyAt(HWND list, LONG i, LPWSTR key, LONG *n) {
  if (!key) return FALSE;
  key[0] = 0;
  if (n) *n = -1;
  if (!list || i < 0) return FALSE;
  WCHAR text[PRESET_KEY_CHARS] = {};
  if (!CtlReadEntryText(list, FALSE, i, text, PRESET_KEY_CHARS)) return FALSE;
  for (LONG k = 0; k < PRESET_MAX; k++) {
    WCHAR candidate[PRESET_KEY_CHARS];
    PresetFormatKey(candidate, k, PRESET_KEY_PATH);
    if (WcsCmp(candidate, text) != 0) continue;
    WcsCpyN(key, PRESET_KEY_CHARS, candidate);
    if (n) *n = k;
    return TRUE;
  }
  return FALSE;
}

LONG PresetFindDuplicateName(DriverContext *context) {
  if (!Usable(context)) return -1;
  LPWSTR first = (LPWSTR)MemAllocZeroed(kNameChars * sizeof(WCHAR));
  LPWSTR second = (LPWSTR)MemAllocZeroed(kNameChars * sizeof(WCHAR));
  LONG found = -1;
  if (first && second) {
    ListSection section(context);
    // "Count" is read again at each step: the list is never cached.
    for (LONG i = 0; found < 0 && i < PresetGetCount(context); i++) {
      ReadName(context, section.name, i, first);
      for (LONG j = i + 1; j < PresetGetCount(context); j++) {
        ReadName(context, section.name, j, second);
        if (WcsCmp(first, second) == 0) {
          found = j;
          break;
        }
      }
    }
  }
  MemFree(first);
  MemFree(second);
  return found;
}

void PresetSwapKeyValues(DriverContext *context, LPCWSTR section, LPCWSTR keyA, LPCWSTR keyB) {
  if (!Usable(context) || !section || !keyA || !keyB) return;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!file || !file[0]) return;
  LPWSTR a = (LPWSTR)MemAllocZeroed(kValueChars * sizeof(WCHAR));
  LPWSTR b = (LPWSTR)MemAllocZeroed(kValueChars * sizeof(WCHAR));
  if (a && b) {
    IniGetString(section, keyA, W(""), a, kValueChars, file);
    IniGetString(section, keyB, W(""), b, kValueChars, file);
    a[kValueChars - 1] = b[kValueChars - 1] = 0;
    IniSetString(section, keyA, b, file);
    IniSetString(section, keyB, a, file);
  }
  MemFree(a);
  MemFree(b);
}

void PresetSwapListEntries(DriverContext *context, HWND list, LONG i, LONG j) {
  if (!Usable(context)) return;
  WCHAR keyI[PRESET_KEY_CHARS], keyJ[PRESET_KEY_CHARS];
  if (!PresetListKeyAt(list, i, keyI, nullptr) || !PresetListKeyAt(list, j, keyJ, nullptr)) return;
  ListSection section(context);
  PresetSwapKeyValues(context, section.name, keyI, keyJ);
  static constexpr LPCWSTR kSuffixes[] = {kNameSuffix, kCommentSuffix};
  for (LPCWSTR suffix : kSuffixes) {
    WCHAR a[PRESET_KEY_CHARS], b[PRESET_KEY_CHARS];
    SuffixedKey(keyI, suffix, a);
    SuffixedKey(keyJ, suffix, b);
    PresetSwapKeyValues(context, section.name, a, b);
  }
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
}

void PresetSetListEntryText(DriverContext *context, HWND list, LONG i, LPCWSTR name, LPCWSTR comment) {
  if (!Usable(context)) return;
  WCHAR key[PRESET_KEY_CHARS];
  if (!PresetListKeyAt(list, i, key, nullptr)) return;
  ListSection section(context);
  LPCWSTR file = PathGetUserSettingsFile(context);
  WCHAR suffixed[PRESET_KEY_CHARS];
  SuffixedKey(key, kNameSuffix, suffixed);
  IniSetString(section.name, suffixed, name ? name : W(""), file);
  SuffixedKey(key, kCommentSuffix, suffixed);
  IniSetString(section.name, suffixed, comment ? comment : W(""), file);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
}

void PresetRemoveLastListEntry(DriverContext *context, HWND list, LONG i) {
  if (!Usable(context)) return;
  WCHAR key[PRESET_KEY_CHARS];
  LONG n = -1;
  if (!PresetListKeyAt(list, i, key, &n)) return;
  // Only the last entry leaves the list: lowering "Count" for any other would hide the last
  // preset and leave a hole. An empty list has no last entry, so "Count" never goes negative.
  const LONG count = PresetGetCount(context);
  if (count <= 0 || n != count - 1) return;
  ListSection section(context);
  LPCWSTR file = PathGetUserSettingsFile(context);
  // The path as the list may use it: one that is too long or lies outside the data directories
  // reads as empty, so no file of the user's choosing is opened.
  WCHAR path[MAX_PATH] = {};
  PresetGetPath(context, key, path);
  IniSetString(section.name, key, W(""), file);
  // A whole-settings file that no preset or quality setting names any more stays on disk: the
  // test only tells, and nothing is deleted.
  if (IsWholeSettingsFile(path) && PresetIsFileWritable(context, path)) SetFileIsRegistered(context, path);
  PresetSetListEntryText(context, list, i, W(""), W(""));
  WCHAR text[16] = {};
  wsprintfW(text, W("%ld"), (long)(count - 1));
  IniSetString(section.name, PRESET_KEY_COUNT, text, file);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
}

BOOL PresetDeleteListEntry(DriverContext *context, HWND list, LONG p, LONG count) {
  if (!Usable(context) || p < 1 || p >= count || count != PresetGetCount(context)) return FALSE;
  // Every entry on the way must name its key, or the entry would stop half-way and be lost.
  for (LONG k = p; k < count; k++) {
    WCHAR key[PRESET_KEY_CHARS];
    if (!PresetListKeyAt(list, k, key, nullptr)) return FALSE;
  }
  for (LONG k = p; k < count - 1; k++) PresetSwapListEntries(context, list, k, k + 1);
  const LONG before = PresetGetCount(context);
  PresetRemoveLastListEntry(context, list, count - 1);
  return PresetGetCount(context) < before;
}
