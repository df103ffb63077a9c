/*
 * Builds and refreshes a printer's lists of presets and quality files from install lists, ini
 * files whose language section holds a count and numbered file entries. A listed file is first
 * expanded to a path, then mapped to its installed copy; the user's settings file records the
 * copy, while name, comment and conditions come from the listed file. One shared loop walks both
 * kinds of list, and flag bits choose whether it registers, rewrites, copies or deletes. A refresh
 * reads the current presets into memory, decides which to drop, and only then clears the list,
 * appends the survivors and adds missing defaults.
 */
#include "storage/default_presets.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <winspool.h>

#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "core/system/sync.h"
#include "rules/rule_exec.h"
#include "storage/install_ini.h"
#include "storage/preset_conditions.h"
#include "storage/presets.h"
#include "storage/printer_level_items.h"
#include "storage/quality_lists.h"
#include "storage/settings_file.h"

namespace {

// Size in characters, terminator included, passed to most ini reads here, so any buffer filled
// with it needs at least 260 characters.
constexpr DWORD kTextChars = 260;
// Upper bound for entry numbers taken from a list's count: a count of 70000 ends the loop after
// entry 65534.
constexpr DWORD kEntryLimit = 65534;
constexpr WORD kItemPresetNo = 37;
constexpr LONG kDeviceArea = 2;
static constexpr WCHAR kNoName[] = W("NoName");

// Borrowed pointer, not a copy: the object must stay alive until another one, or null, is set.
// With null, a refresh that needs an answer counts as declined.
PresetRefreshUi *g_refreshUi = nullptr;

// "<prefix><n>" into key (32 characters).
void NumberedKey(LPWSTR key, LPCWSTR prefix, DWORD n) {
  // At most 19 prefix characters, 10 digits and the terminator are written, 30 in all, which keeps
  // within the caller's 32. An empty prefix needs only 11, so the 16 characters in WriteCount are
  // enough.
  char digits[16];
  snprintf(digits, sizeof digits, "%u", (unsigned)n);
  lstrcpynW(key, prefix, 20);
  LPWSTR end = key + lstrlenW(key);
  for (const char *d = digits; *d; d++) *end++ = (WCHAR)*d;
  *end = 0;
}

// The sanitised copy of a section name (a printer name may hold brackets).
struct Section {
  // Holds its own text, cut to INI_SECTION_CHARS - 1 characters; a null text leaves the name
  // empty.
  WCHAR name[INI_SECTION_CHARS] = {};
  explicit Section(LPCWSTR text) {
    if (text) lstrcpynW(name, text, INI_SECTION_CHARS);
  }
};

// May be null; the install loop and the refresh functions test for that before they go on.
LPCWSTR ListFile(DriverContext *context) { return PathGetUserSettingsFile(context); }

void WriteCount(DriverContext *context, LPCWSTR key, LONG count) {
  WCHAR text[16] = {};
  NumberedKey(text, W(""), (DWORD)count);
  Section printer(IniGetPrinterSection(context));
  IniSetString(printer.name, key, text, ListFile(context));
}

// The listed entry n of an install list, expanded; FALSE when missing or not a list file.
bool ReadListedFile(LPCWSTR file, LPCWSTR language, LPCWSTR prefix, DWORD n, LPWSTR out, DriverContext *context) {
  // `out` must hold at least kTextChars characters. It is emptied first, so a missing entry leaves
  // an empty string; after a failed expansion its content must not be used.
  WCHAR key[32] = {};
  NumberedKey(key, prefix, n);
  out[0] = 0;
  if (!IniGetString(language, key, W(""), out, kTextChars, file) || !out[0]) return false;
  return PathExpandListFile(out, MAX_PATH, context) != FALSE;
}

// The installed copy of a listed file: the data directory + its file name with "zsr".
bool InstalledCopy(LPCWSTR listed, LPWSTR out, DriverContext *context) {
  return PathMakeDefaultPresetFile(out, listed, MAX_PATH, context) != FALSE;
}

// The tests run on the listed file, not on its installed copy, and stop at the first that fails.
bool Accepted(LPCWSTR listed, DriverContext *context) {
  return PresetIsEnabledForDriver(listed, context) && PresetConditionsHold(listed, context) &&
         PresetWatermarkAllowed(listed, context);
}

// Step b of the install loops: the listed file copied beside the driver's data and the installed
// copy kept filled. The copy's success, or 1 when the installed copy did not exist.
BOOL CopyListed(LPCWSTR listed, LPCWSTR copy, DWORD flags, DWORD kind, DriverContext *context) {
  // Under INSTALL_LIST_MARK a failed copy is tried once more, because the result decides whether
  // the list gets its done mark.
  BOOL result = FileCopyFromDriver(listed, nullptr, FILE_COPY_IF_CHANGED, context);
  if (!result && (flags & INSTALL_LIST_MARK)) result = FileCopyFromDriver(listed, nullptr, FILE_COPY_IF_CHANGED, context);
  if (!FileExists(copy)) {
    // With the mark flag the missing copy is first taken from the driver's file under the listed
    // name. Only a copy that then still lacks a version key is filled from the listed file, so a
    // complete one is not overwritten.
    if (flags & INSTALL_LIST_MARK) FileCopyFromDriver(copy, PathGetFileName(listed), FILE_COPY_IF_MISSING, context);
    if (!SetFileHasVersionKey(copy, context)) ListFileCopyFromDefault(copy, listed, kind, context);
    return TRUE;
  }
  // INSTALL_LIST_KEEP_COPY protects an installed copy that already exists; without it the copy is
  // refilled from the listed file on each pass.
  if (!(flags & INSTALL_LIST_KEEP_COPY)) ListFileCopyFromDefault(copy, listed, kind, context);
  return result;
}

// The mark goes into the install list itself, in the language's section, so each language is
// marked separately.
void WriteDone(LPCWSTR file, LPCWSTR language, LPCWSTR key) { IniSetString(language, key, W("1"), file); }

}  // namespace

// Returns the previous interface so that a caller can put it back when its own goes away.
PresetRefreshUi *PresetSetRefreshUi(PresetRefreshUi *ui) {
  PresetRefreshUi *old = g_refreshUi;
  g_refreshUi = ui;
  return old;
}

BOOL PresetAppend(DriverContext *context, LPCWSTR path, LPCWSTR name, LPCWSTR comment) {
  if (!context || !context->workArea) return FALSE;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  // The count doubles as the number of the new entry: with 3 presets the keys are formatted for 3
  // and the count becomes 4. The hold above must cover both the read and the writes, or two
  // writers could take the same number.
  const LONG n = PresetGetCount(context);
  if (n >= PRESET_MAX) return FALSE;
  Section printer(IniGetPrinterSection(context));
  LPCWSTR list = ListFile(context);
  WCHAR key[PRESET_KEY_CHARS] = {};
  PresetFormatKey(key, n, PRESET_KEY_PATH);
  IniSetString(printer.name, key, path ? path : W(""), list);
  PresetFormatKey(key, n, PRESET_KEY_NAME);
  IniSetString(printer.name, key, name ? name : W(""), list);
  PresetFormatKey(key, n, PRESET_KEY_COMMENT);
  IniSetString(printer.name, key, comment ? comment : W(""), list);
  // Written after the three texts, so a reader that goes by the count does not meet an entry whose
  // keys are still missing.
  WriteCount(context, PRESET_KEY_COUNT, n + 1);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  return TRUE;
}

void PresetClearAll(DriverContext *context) {
  if (!context) return;
  SyncMutexHold hold;  // the list is read and written by one writer at a time
  // Only the count is reset. The old path, name and comment keys stay in the file until later
  // appends overwrite them, so whoever needs the old entries must read them before this call.
  WriteCount(context, PRESET_KEY_COUNT, 0);
  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
}

// Both buffers need kTextChars characters. A missing key gives an empty string, and TRUE says only
// that the arguments were usable, not that a name was found.
BOOL PresetFileGetNameComment(LPCWSTR file, LPCWSTR section, LPWSTR name, LPWSTR comment) {
  if (!file || !section || !name || !comment) return FALSE;
  IniGetString(section, W("setname"), W(""), name, kTextChars, file);
  IniGetString(section, W("setcomment"), W(""), comment, kTextChars, file);
  return TRUE;
}

// The result is always 0; the name comes back in `buffer`, empty when the key is missing and
// untouched when an argument is null.
DWORD QualityReadDefaultName(LPCWSTR file, LPCWSTR section, LPWSTR buffer) {
  if (file && section && buffer) IniGetString(section, W("qualityname"), W(""), buffer, kTextChars, file);
  return 0;
}

// Returns 1 in every case, also when the filter refuses the file or PresetAppend finds the list
// full. A caller that must know about a full list compares the count with PRESET_MAX first, as
// InstallDefaultPresets does.
DWORD PresetAddFromFile(LPCWSTR userFile, LPCWSTR listFile, LPCWSTR name, LPCWSTR comment, DWORD flags,
                        DriverContext *context) {
  if (!context || !userFile) return 1;
  if ((flags & INSTALL_LIST_FILTER) && !Accepted(listFile, context)) return 1;
  PresetAppend(context, userFile, name && name[0] ? name : kNoName, comment ? comment : W(""));
  return 1;
}

// Only a null name becomes kNoName, an empty one is stored as it is; the caller therefore turns an
// empty name into null. The two unnamed parameters are not used.
DWORD QualityAddFromFile(LPCWSTR userFile, LPCWSTR, LPCWSTR name, LONG, DriverContext *context) {
  if (context && userFile) QualityAppend(context, userFile, name ? name : kNoName);
  return 1;
}

// Compares file names without their folders, ignoring ASCII case, and only over the first 8
// characters: "ABCDEFGH1.zsr" matches "abcdefgh2.zsr", while "abc" and "abcd" differ at the fourth
// character, where one has ended. Null entries are skipped, and `index` is written only on a
// match.
DWORD PresetListHasFile(LPCWSTR installed, LONG count, LPCWSTR const *savedList, LONG *index) {
  if (!installed || !savedList) return 0;
  LPCWSTR file = PathGetFileName(installed);
  for (LONG i = 0; i < count; i++) {
    if (!savedList[i]) continue;
    LPCWSTR other = PathGetFileName(savedList[i]);
    bool same = true;
    for (int k = 0; k < 8 && same; k++) {
      WCHAR a = file[k], b = other[k];
      if (a >= 'A' && a <= 'Z') a = (WCHAR)(a + 32);
      if (b >= 'A' && b <= 'Z') b = (WCHAR)(b + 32);
      same = a == b;
      if (!a || !b) break;
    }
    if (same) {
      if (index) *index = i;
      return 1;
    }
  }
  return 0;
}

namespace {

// What differs between the install lists: their keys and the kind of settings file they hold.
struct InstallListKind {
  // `countKey` holds the number of entries, `fileKey` is the prefix that the entry number is added
  // to, and `doneKey` receives the finished mark.
  LPCWSTR countKey, fileKey, doneKey;
  DWORD setFileKind;
};
constexpr InstallListKind kPresetList = {INSTALL_KEY_PRESET_COUNT, INSTALL_KEY_PRESET_FILE, INSTALL_KEY_PRESET_DONE,
                                         SETFILE_PRESET};
constexpr InstallListKind kQualityList = {INSTALL_KEY_QUALITY_COUNT, INSTALL_KEY_QUALITY_FILE,
                                          INSTALL_KEY_QUALITY_DONE, SETFILE_QUALITY};

// The install loop of a list in `language` of `file`: for each entry with an installed copy,
// `registerEntry(i, listed, copy)` under INSTALL_LIST_REGISTER (false stops the loop), then the
// rewrite, copy and delete steps of `flags`; the done mark when every copy succeeded. 0 when
// the list file is not an absolute path.
template <typename Register>
DWORD InstallListedFiles(LPCWSTR file, LPCWSTR language, DWORD flags, const InstallListKind &kind,
                         DriverContext *context, Register registerEntry) {
  const DWORD n = IniGetInt(language, kind.countKey, 0, file);
  // An empty or missing list counts as success, but returns before the done mark could be written.
  if (n == 0) return 1;
  LPCWSTR list = ListFile(context);
  if (!list || !PathIsDriveQualified(list)) return 0;
  DWORD result = 1;
  for (DWORD i = 1; i <= n && i <= kEntryLimit; i++) {
    WCHAR listed[MAX_PATH + 1] = {}, copy[MAX_PATH + 1] = {};
    // An entry that cannot be read or has no installed path is passed over, so a gap in the
    // numbering does not end the list.
    if (!ReadListedFile(file, language, kind.fileKey, i, listed, context)) continue;
    if (!InstalledCopy(listed, copy, context)) continue;
    if (flags & INSTALL_LIST_REGISTER) {
      // Registration comes before the file steps, so a stop here also leaves this entry and all
      // later ones without rewrite, copy or delete.
      if (!registerEntry(i, listed, copy)) break;
      if (flags & INSTALL_LIST_REWRITE) ListFileCopyFromDefault(copy, listed, kind.setFileKind, context);
    }
    if (flags & INSTALL_LIST_COPY) result = CopyListed(listed, copy, flags, kind.setFileKind, context);
    // Removes the installed copy only; the listed file stays.
    if (flags & INSTALL_LIST_DELETE) DeleteFileW(copy);
  }
  if ((flags & INSTALL_LIST_MARK) && result) WriteDone(file, language, kind.doneKey);
  return result;
}

}  // namespace

DWORD InstallDefaultPresets(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context, LONG count,
                            LPCWSTR const *savedList) {
  if (!file || !language || !context) return 1;
  const bool filter = flags & INSTALL_LIST_FILTER, mark = flags & INSTALL_LIST_MARK;
  // Registration normally starts from an empty list. Two cases keep the present entries:
  // INSTALL_LIST_ADD_MISSING, whose caller has already rebuilt the list, and filter with mark,
  // which appends to what is there.
  if ((flags & INSTALL_LIST_REGISTER) && !(flags & INSTALL_LIST_ADD_MISSING) && !(filter && mark))
    PresetClearAll(context);
  return InstallListedFiles(file, language, flags, kPresetList, context, [&](DWORD i, LPCWSTR listed, LPCWSTR copy) {
    WCHAR name[kTextChars] = {}, comment[kTextChars] = {};
    Section lang(IniGetLanguageSection(context));
    PresetFileGetNameComment(listed, lang.name, name, comment);
    // Taken anew for each entry because the appends raise it. A full list stops the loop only when
    // an entry is really about to be added; a refused entry lets it go on.
    const bool full = PresetGetCount(context) >= PRESET_MAX;
    if (filter && mark) {
      if (Accepted(listed, context)) {
        if (full) return false;
        // The flags are 0 because Accepted has just been tested; passing the filter flag would run
        // the same checks twice.
        PresetAddFromFile(copy, listed, name, comment, 0, context);
      }
    } else if (filter) {
      LONG at = -1;
      // The first entry of the install list is never added in this mode. The others are added when
      // they pass the filter and match none of the caller's saved paths; a null `savedList`
      // matches nothing.
      if ((flags & INSTALL_LIST_ADD_MISSING) && i != 1 && Accepted(listed, context) &&
          !PresetListHasFile(copy, count, savedList, &at)) {
        if (full) return false;
        PresetAddFromFile(copy, listed, name, comment, 0, context);
      }
      Section printer(IniGetPrinterSection(context));
      // Runs for each entry that gets here, added or not: an installed copy whose header does not
      // pass for this printer is written again from the listed file.
      if (!SetFileCheckHeader(copy, printer.name, SETFILE_READ | SETFILE_PRESET, FALSE, context, nullptr, nullptr,
                              nullptr, FALSE))
        ListFileCopyFromDefault(copy, listed, SETFILE_PRESET, context);
    } else if (PresetIsEnabledForDriver(listed, context)) {
      // Without the filter only the driver test applies; the preset's conditions and watermark are
      // not looked at.
      if (full) return false;
      PresetAddFromFile(copy, listed, name, comment, 0, context);
    }
    return true;
  });
}

DWORD InstallDefaultQualityFiles(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context) {
  if (!file || !language || !context) return 1;
  if (flags & INSTALL_LIST_REGISTER) QualityResetCount(context);
  // Each entry with an installed copy is registered without a filter, and the callback never stops
  // the loop.
  return InstallListedFiles(file, language, flags, kQualityList, context, [&](DWORD i, LPCWSTR listed, LPCWSTR copy) {
    WCHAR name[kTextChars] = {};
    Section lang(IniGetLanguageSection(context));
    QualityReadDefaultName(listed, lang.name, name);
    QualityAddFromFile(copy, listed, name[0] ? name : nullptr, (LONG)i, context);
    return true;
  });
}

namespace {

// Copies section `from` of the companion into section `to` of the listed file; a section longer
// than the buffer is refused whole.
void MergeSection(LPCWSTR companion, LPCWSTR from, LPCWSTR listed, LPCWSTR to, LPWSTR buffer) {
  WCHAR source[INI_SECTION_CHARS] = {}, target[INI_SECTION_CHARS] = {};
  lstrcpynW(source, from, INI_SECTION_CHARS);
  lstrcpynW(target, to, INI_SECTION_CHARS);
  IniSanitizeName(source);
  IniSanitizeName(target);
  memset(buffer, 0, SECTION_COPY_CHARS * sizeof(WCHAR));
  const DWORD n = GetPrivateProfileSectionW(source, buffer, SECTION_COPY_CHARS, companion);
  // GetPrivateProfileSectionW returns the buffer size less 2 when the section was cut, so that
  // value means the text is incomplete. Nothing is written then, nor for an empty section, and the
  // target keeps what it had.
  if (n == 0 || n >= SECTION_COPY_CHARS - 2) return;
  WritePrivateProfileSectionW(target, buffer, listed);
  // A call with three nulls makes Windows flush its cached copy of the ini file, so that later
  // reads see the new section.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, listed);
}

// Entry 0 of the list names a companion file that holds sections for all listed files, each called
// by the target section followed by the file name. For a section "Lang" and a file "a.zst",
// "Langa.zst" of the companion replaces "Lang" in that file. Presets also take the condition and
// disable sections, quality files the language section alone.
void MergeList(LPCWSTR defaults, LPCWSTR language, LPCWSTR countKey, LPCWSTR prefix, bool allSections,
               LPWSTR buffer, DriverContext *context) {
  WCHAR key[32] = {}, companion[MAX_PATH + 1] = {};
  NumberedKey(key, prefix, 0);
  if (!IniGetString(language, key, W(""), companion, kTextChars, defaults) || !companion[0]) return;
  PathResolveInDriverDir(companion, MAX_PATH + 1, context);
  const DWORD n = IniGetInt(language, countKey, 0, defaults);
  for (DWORD i = 1; i <= n && i <= kEntryLimit; i++) {
    WCHAR listed[MAX_PATH + 1] = {};
    if (!ReadListedFile(defaults, language, prefix, i, listed, context)) continue;
    LPCWSTR fileName = PathGetFileName(listed);
    LPCWSTR sections[3] = {language, PRESET_SECTION_CONDITION, PRESET_SECTION_DISABLE};
    for (int s = 0; s < (allSections ? 3 : 1); s++) {
      WCHAR from[2 * INI_SECTION_CHARS] = {};
      // The joined name and its terminator must fit in INI_SECTION_CHARS. MergeSection would cut a
      // longer one and could then read some other section, so it is skipped.
      if ((size_t)lstrlenW(sections[s]) + lstrlenW(fileName) + 1 > INI_SECTION_CHARS) continue;
      lstrcpyW(from, sections[s]);
      lstrcatW(from, fileName);
      MergeSection(companion, from, listed, sections[s], buffer);
    }
  }
}

}  // namespace

// Returns 0 only when the buffer cannot be allocated; a missing settings file or default list
// leaves nothing to merge and counts as done. Both passes share the one buffer, which MergeSection
// clears before each read.
DWORD InstallMergeDefaultFileSections(DriverContext *context) {
  if (!context) return 1;
  WCHAR factory[MAX_PATH + 1] = {}, defaults[MAX_PATH + 1] = {};
  LPCWSTR factoryPath = PathGetFactorySettingsFile(context);
  if (!factoryPath) return 1;
  lstrcpynW(factory, factoryPath, MAX_PATH + 1);
  Section language(IniGetLanguageSection(context));
  if (!IniGetString(language.name, INSTALL_KEY_DEFAULT_ZST, W(""), defaults, kTextChars, factory) || !defaults[0])
    return 1;
  PathResolveInDriverDir(defaults, MAX_PATH + 1, context);
  LPWSTR buffer = (LPWSTR)MemAllocZeroed(SECTION_COPY_CHARS * sizeof(WCHAR));
  if (!buffer) return 0;
  MergeList(defaults, language.name, INSTALL_KEY_PRESET_COUNT, INSTALL_KEY_PRESET_FILE, true, buffer, context);
  MergeList(defaults, language.name, INSTALL_KEY_QUALITY_COUNT, INSTALL_KEY_QUALITY_FILE, false, buffer, context);
  MemFree(buffer);
  return 1;
}

// Tests a preset by loading it into the context's own devmode, asking the rules of the preset item
// for an alert, and putting the devmode back. Whatever prevents the test (a null argument, no
// memory, load error bit 1, no control for the item) gives 1, so a preset is dropped only on a
// definite alert.
DWORD PresetIsStillValid(LPCWSTR presetFile, DriverContext *context) {
  if (!context || !context->devmode || !presetFile) return 1;
  const DWORD size = DevmodeGetBufferSize();
  BYTE *kept = (BYTE *)MemAllocZeroed(size);
  if (!kept) return 1;
  memcpy(kept, context->devmode, size);
  DWORD valid = 1;
  SetFileLoad(context->printer, context, presetFile, SETFILE_PRESET | SETFILE_NO_MESSAGE);
  if (!(SetFileGetLastError(context) & 1) && ItemFindHomeControl(kItemPresetNo)) {
    const UiNode *node = ModelGetNode(kItemPresetNo, context);
    // The message number is taken as a signed 16-bit value: 5 makes the preset invalid, while 0
    // and 0xFFFF, which reads as -1, do not.
    if (node && (SHORT)RuleFirstAlertMessage(node, context) > 0) valid = 0;
  }
  // Must run on every path after the load, or the tested preset's settings would stay in the
  // caller's devmode. An early return added above has to restore and free as well.
  memcpy(context->devmode, kept, size);
  MemFree(kept);
  return valid;
}

// Every check that can give up comes before PresetClearAll, so a 0 from one of them leaves the
// list as it was. After the clear, the result is that of InstallDefaultPresets.
DWORD PresetReinstallDefaults(DriverContext *context, BOOL ask) {
  if (!context) return 0;
  LPCWSTR list = ListFile(context);
  if (!list) return 0;
  struct Entry {
    std::vector<WCHAR> path, zsd, name, comment;
    WCHAR usable[MAX_PATH] = {};  // the path when it may be read (PresetGetPath), else empty
    bool drop = false;
  };
  Section printer(IniGetPrinterSection(context));
  const LONG count = PresetGetCount(context);
  std::vector<Entry> entries((size_t)count);
  for (LONG n = 0; n < count; n++) {
    Entry &e = entries[(size_t)n];
    // The four buffers must hold at least the 512 characters passed to the reads below.
    e.path.assign(PRESET_TEXT_CHARS, 0);
    e.zsd.assign(PRESET_TEXT_CHARS, 0);
    e.name.assign(PRESET_TEXT_CHARS, 0);
    e.comment.assign(PRESET_TEXT_CHARS, 0);
    WCHAR key[PRESET_KEY_CHARS] = {};
    PresetFormatKey(key, n, PRESET_KEY_PATH);
    IniGetString(printer.name, key, W(""), e.path.data(), 512, list);
    PresetGetPath(context, key, e.usable);
    // The same path with its extension replaced, used only to compare its file name with the names
    // in the install list.
    PathReplaceExtensionZsd(e.zsd.data(), e.path.data(), 512);
    PresetFormatKey(key, n, PRESET_KEY_NAME);
    IniGetString(printer.name, key, W(""), e.name.data(), 512, list);
    PresetFormatKey(key, n, PRESET_KEY_COMMENT);
    IniGetString(printer.name, key, W(""), e.comment.data(), 512, list);
  }
  // The list file is the user's: its "DefaultZst" passes the install's check of such a value
  // before anything is read through it.
  WCHAR value[MAX_PATH + 1] = {}, defaults[MAX_PATH] = {};
  if (!IniGetString(printer.name, INSTALL_KEY_DEFAULT_ZST, W(""), value, kTextChars, list) || !value[0] ||
      !InstallResolveDefaultZst(defaults, value, context))
    return 0;
  Section language(IniGetLanguageSection(context));
  // The default 0xffffffff tells a missing count from a count of 0. A missing one ends the
  // refresh; with 0 no entry can match a default, and each is judged by PresetIsStillValid.
  const DWORD listed = IniGetInt(language.name, INSTALL_KEY_PRESET_COUNT, 0xffffffffu, defaults);
  if (listed == 0xffffffffu) return 0;
  std::vector<std::vector<WCHAR>> names;
  for (DWORD i = 1; i <= listed && i <= kEntryLimit; i++) {
    std::vector<WCHAR> path(MAX_PATH + 1, 0);
    // One unreadable entry ends the whole refresh, unlike in the install loop: with an incomplete
    // set of names, a default preset could not be told from a user's own.
    if (!ReadListedFile(defaults, language.name, INSTALL_KEY_PRESET_FILE, i, path.data(), context)) return 0;
    names.push_back(path);
  }
  bool marked = false;
  for (Entry &e : entries) {
    // Only a path the list may use is read; any other entry stays as it is.
    if (!e.usable[0]) continue;
    DWORD length = 0;
    LPCWSTR extension = PathGetExtension(e.usable, &length);
    bool matched = false;
    // An installed default is judged by its conditions and watermark alone. Any other file, also a
    // "zsr" file whose name is not listed, is loaded and tested against the rules.
    if (length == 3 && PathIsSame(extension, W("zsr"))) {
      for (const auto &name : names)
        if (PathIsSame(PathGetFileName(e.zsd.data()), PathGetFileName(name.data()))) matched = true;
      if (matched) e.drop = !PresetConditionsHold(e.usable, context) || !PresetWatermarkAllowed(e.usable, context);
    }
    if (!matched) e.drop = !PresetIsStillValid(e.usable, context);
    marked = marked || e.drop;
  }
  if (marked && ask) {
    // Cancel is the starting answer, so without an interface to ask, nothing is dropped and the
    // list stays unchanged.
    INT answer = PRESET_ANSWER_CANCEL;
    if (g_refreshUi && g_refreshUi->askDrop) answer = g_refreshUi->askDrop(context, g_refreshUi->data);
    if (answer != PRESET_ANSWER_OK) return 0;
  }
  PresetClearAll(context);
  std::vector<LPCWSTR> saved;
  for (const Entry &e : entries) {
    if (e.drop) continue;
    // Survivors keep their order but are numbered afresh: if the second of three is dropped, the
    // first and third become entries 0 and 1. The stored path text is written back, so an entry
    // with no usable path survives too.
    PresetAppend(context, e.path.data(), e.name.data(), e.comment.data());
    // These pointers refer to the text inside `entries`, which must not change before
    // InstallDefaultPresets has returned.
    saved.push_back(e.path.data());
  }
  return InstallDefaultPresets(defaults, language.name,
                               INSTALL_LIST_REGISTER | INSTALL_LIST_FILTER | INSTALL_LIST_ADD_MISSING, context,
                               (LONG)saved.size(), saved.data());
}

// Runs once per printer section: the refresh key, once set, ends later calls early. The return
// value is TRUE in all cases and does not tell whether anything was refreshed.
BOOL PresetRefreshDefaults(DriverContext *context, DWORD mode) {
  if (!context) return TRUE;
  LPCWSTR list = ListFile(context);
  if (!list) return TRUE;
  Section printer(IniGetPrinterSection(context));
  const UINT packDone = IniGetInt(printer.name, PRESET_KEY_PACK_DONE, 0, list);
  if (mode == PRESET_REFRESH_DEVICE && packDone == 1) return TRUE;
  // Either condition makes the question unnecessary; the changed mode skips both the options
  // dialog and the terminal server test below.
  if (mode == PRESET_REFRESH_DOCUMENT && (DevmodeGetEnvBiDirect(context) == 1 || packDone == 1))
    mode = PRESET_REFRESH_ACCEPTED;
  if (IniGetInt(printer.name, PRESET_KEY_REFRESH, 0, list) != 0) return TRUE;
  const bool terminal = OsIsTerminalServerCached(context->printer);
  if (mode == PRESET_REFRESH_DOCUMENT) {
    if (terminal) return TRUE;
    BOOL accepted = FALSE;
    if (g_refreshUi && g_refreshUi->showOptions) accepted = g_refreshUi->showOptions(context, TRUE, g_refreshUi->data);
    // A declined or unavailable dialog returns before the refresh key is set, so the next call
    // asks again.
    if (!accepted) return TRUE;
    DevSettingsSaveArea(context->printer, context, kDeviceArea, 0);
  } else if (mode == PRESET_REFRESH_DEVICE) {
    if (terminal) return TRUE;
    // In this mode the dialog's answer is not used; the refresh follows whatever the user chose.
    if (g_refreshUi && g_refreshUi->showOptions) g_refreshUi->showOptions(context, FALSE, g_refreshUi->data);
  } else if (mode != PRESET_REFRESH_ACCEPTED) {
    return TRUE;
  }
  // FALSE drops invalid presets without asking. The result is not looked at, so the key below is
  // set in either case.
  PresetReinstallDefaults(context, FALSE);
  IniSetString(printer.name, PRESET_KEY_REFRESH, W("1"), list);
  DWORD one = 1;
  // Stores the flag with the printer as a 4-byte binary value too. Windows refuses this on a
  // handle without administer access; the ini key, the one tested above, is set regardless.
  SetPrinterDataW(context->printer, (LPWSTR)PRESET_KEY_REFRESH, REG_BINARY, (LPBYTE)&one, sizeof one);
  return TRUE;
}
