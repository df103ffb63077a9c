/*
 * Exports a settings file as a package: a new time-stamped folder holding one .zsb file, a .zsd
 * file per preset and a .zsq file per quality entry, with a .lst file beside the saved settings
 * that names them. One path buffer runs through the writers, which change its file digit,
 * extension and six-digit counter in place, so their order matters: package file, presets,
 * qualities, list. Quality files use the counter plus one, and a writer that raises it in this
 * buffer lowers it again before returning. Deletion works back from the .lst file to the folder.
 */
#include "storage/settings_package.h"

#include <wchar16.h>

#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/notify_records.h"
#include "core/system/data_dirs.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/data_dirs.h"
#include "storage/free_sizes.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr WCHAR kDigits[] = W("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr DWORD kInstallListMax = 65534;
constexpr DWORD kFlagsInstallWrite = SETFILE_WRITE | SETFILE_INSTALL;
constexpr DWORD kNotifyFeatureLevel = 2;
// "\zept\", 14 digits, "\", a 12-character file name and the terminator.
constexpr LONG kPackagePathReserve = 34;

// Only upper-case digits count; a lower-case letter gives -1, so it is never accepted as part of a
// counter.
LONG DigitValue(WCHAR c) {
  if (c >= W('0') && c <= W('9')) return c - W('0');
  if (c >= W('A') && c <= W('Z')) return c - W('A') + 10;
  return -1;
}

// The file name part of a path (after its last backslash).
LPCWSTR FileNameOf(LPCWSTR path) {
  LPCWSTR slash = WcsRChr(path, W('\\'));
  return slash ? slash + 1 : path;
}

// The last dot of the file name of a package path, or null.
LPWSTR PackageDot(LPWSTR path) {
  // The result points into the caller's own buffer, which lets the counter and digit be edited in
  // place.
  LPWSTR name = (LPWSTR)FileNameOf(path);
  LPWSTR dot = WcsRChr(name, W('.'));
  // "Z", six digits and the file digit come before the dot.
  return dot && dot - name >= 8 ? dot : nullptr;
}

BOOL SetString(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path) {
  return IniSetString(section, key, value, path);
}

BOOL SetNumber(LPCWSTR section, LPCWSTR key, LONG value, LPCWSTR path) {
  WCHAR text[16];
  wsprintfW(text, W("%ld"), value);
  return SetString(section, key, text, path);
}

// Copies section `from` of file `source` whole into section `to` of `target`; FALSE when the
// section is missing or empty or the write fails.
BOOL CopySection(LPCWSTR source, LPCWSTR from, LPCWSTR target, LPCWSTR to, LPWSTR buffer) {
  buffer[0] = 0;
  DWORD length = GetPrivateProfileSectionW(from, buffer, SCENARIO_SECTION_CHARS, source);
  // GetPrivateProfileSectionW returns the size minus 2 when the text did not fit, so that length
  // means a cut section and is refused rather than copied in part.
  if (!length || length >= SCENARIO_SECTION_CHARS - 2) return FALSE;
  return WritePrivateProfileSectionW(to, buffer, target);
}

// Whether section `name` of the file has any key.
BOOL HasSection(LPCWSTR path, LPCWSTR name, LPWSTR buffer) {
  buffer[0] = 0;
  return GetPrivateProfileSectionW(name, buffer, SCENARIO_SECTION_CHARS, path) != 0;
}

LPCWSTR DriverVersionText() {
  const ContextTemplate *t = CtxGetTemplate();
  LPCWSTR text = t && t->descriptor ? t->descriptor->slots[DESC_MODEL_FILE_VERSION].text : nullptr;
  return text ? text : W("");
}

// Sends nothing unless the build level is supported and some lock information bit is set. The
// record holds the caller's pointer, not a copy of the path.
void NotifyPackage(DriverContext *context, DWORD code, LPCWSTR path) {
  if (!BuildLevelIsSupported(context, kNotifyFeatureLevel) || !AdminLockIsAnyInfoBitSet(context)) return;
  NotifyPackageName record = {path};
  FeatureDispatchNotify(context, code, &record);
}

// Whether `path` names a package file in a folder directly inside `zeptDir`.
BOOL IsPackageFileIn(LPCWSTR path, LPCWSTR zeptDir) {
  if (!DataPathIsCanonical(path) || !DataPathIsBelow(path, zeptDir)) return FALSE;
  LPCWSTR rest = path + WcsLen(zeptDir);
  if (*rest == W('\\')) rest++;
  LPCWSTR slash = WcsChr(rest, W('\\'));
  if (!slash || slash == rest || WcsChr(slash + 1, W('\\'))) return FALSE;
  LPCWSTR name = slash + 1;
  // 12 characters are "Z", six counter digits and "1.zsb". Only the ending is compared without
  // regard to case.
  if (WcsLen(name) != 12 || name[0] != W('Z') || WcsICmp(name + 7, W("1.zsb")) != 0) return FALSE;
  for (int i = 1; i <= 6; i++)
    if (DigitValue(name[i]) < 0) return FALSE;
  // A link planted in place of the folder is never entered.
  WCHAR folder[MAX_PATH] = {};
  // The size passed counts the terminator, so the copy stops just before the backslash and the
  // attributes read are those of the folder itself.
  WcsCpyN(folder, (size_t)(slash - path) + 1, path);
  const DWORD attrs = GetFileAttributesW(folder);
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attrs & FILE_ATTRIBUTE_REPARSE_POINT);
}

// "%sysdir%" "Z" counter digit extension into `value` (32 characters).
void InstallListValue(LPWSTR value, LPCWSTR counter, WCHAR digit, LPCWSTR ext) {
  WCHAR file[3] = {digit, 0, 0};
  WcsCpyN(value, 32, W("%sysdir%Z"));
  WcsCatN(value, 32, counter);
  WcsCatN(value, 32, file);
  WcsCatN(value, 32, ext);
}

}  // namespace

// Points at the first of the six counter digits inside `path`: in "Z0000AZ1.zsb" the dot is at
// index 8 and the counter at index 1. The digits are not terminated, so a copy must be limited to
// six characters.
LPWSTR PackageCounter(LPWSTR path) {
  LPWSTR dot = PackageDot(path);
  return dot ? dot - 7 : nullptr;
}

BOOL PackageSetFile(LPWSTR path, WCHAR digit, LPCWSTR ext) {
  LPWSTR dot = PackageDot(path);
  // A zero digit is what ScenarioFileDigit gives for an index out of range, so a list that is too
  // long fails here. The extension must already have three characters because it is overwritten in
  // place.
  if (!dot || !digit || WcsLen(dot + 1) != 3) return FALSE;
  dot[-1] = digit;
  for (int i = 0; i < 3; i++) dot[1 + i] = ext[i];
  return TRUE;
}

// Counts every month as 31 days and every year as 372, so the number is no true time span but
// still grows with the date. 31 January 2024 09:30:05 gives 54 * 372 + 30 = 20118 days and
// 1738229405 in all.
DWORD ScenarioTimeCounter(const SYSTEMTIME *time) {
  DWORD days = (DWORD)(time->wYear - 1970) * 372u + (DWORD)(time->wMonth - 1) * 31u + (DWORD)(time->wDay - 1);
  return ((days * 24u + time->wHour) * 60u + time->wMinute) * 60u + time->wSecond;
}

// Fills exactly six characters from the right and writes no terminator; 371 becomes "0000AB". Six
// digits hold values below 2176782336, and anything higher loses its top part.
void StrFormatBase36(DWORD value, LPWSTR digits) {
  for (int i = 5; i >= 0; i--) {
    digits[i] = kDigits[value % 36];
    value /= 36;
  }
}

// A 'Z' turns to '0' and carries to the left: "0000AZ" becomes "0000B0", and "ZZZZZZ" wraps to
// "000000". A character that is no digit becomes '0' and ends the carry.
void StrIncrementBase36(LPWSTR digits) {
  for (int i = 5; i >= 0; i--) {
    LONG v = DigitValue(digits[i]);
    if (v < 35) {
      digits[i] = kDigits[v < 0 ? 0 : v + 1];
      return;
    }
    digits[i] = W('0');
  }
}

// Undoes StrIncrementBase36 for valid digits, the wrap included: "0000B0" becomes "0000AZ" and
// "000000" becomes "ZZZZZZ". The writers rely on this to restore a shared path.
void StrDecrementBase36(LPWSTR digits) {
  for (int i = 5; i >= 0; i--) {
    LONG v = DigitValue(digits[i]);
    if (v > 0) {
      digits[i] = kDigits[v - 1];
      return;
    }
    digits[i] = W('Z');
  }
}

// Index 0 gives '0' and index 10 gives 'A'. The zero returned outside the range makes
// PackageSetFile fail.
WCHAR ScenarioFileDigit(LONG k) { return k >= 0 && k < SCENARIO_FILES_MAX ? kDigits[k] : 0; }

// The buffer needs room for 14 digits and the terminator.
void InstallStamp(const SYSTEMTIME *time, LPWSTR buffer) {
  wsprintfW(buffer, W("%04d%02d%02d%02d%02d%02d"), time->wYear, time->wMonth, time->wDay, time->wHour, time->wMinute,
            time->wSecond);
}

BOOL ScenarioListFileName(LPCWSTR saved, LPWSTR buffer) {
  if (!saved || !buffer) return FALSE;
  buffer[0] = 0;
  if (!WcsCpyN(buffer, MAX_PATH, saved)) return FALSE;
  // The dot is looked for in the file name only, so a dot in a folder name is not taken for the
  // start of an extension.
  LPWSTR dot = WcsRChr((LPWSTR)FileNameOf(buffer), W('.'));
  if (!dot) return WcsCatN(buffer, MAX_PATH, W(".lst")) ? TRUE : (buffer[0] = 0, FALSE);
  LPWSTR at = dot + 1;
  // Overwrites the extension character by character and lengthens it when it is short: "a.zsd" and
  // "a.b" both become "a.lst". Characters after the third stay, so "a.text" becomes "a.lstt".
  for (LPCWSTR ext = W("lst"); *ext; ext++, at++) {
    if (*at) {
      *at = *ext;
    } else {
      // Both the new character and the terminator after it must fit in MAX_PATH; otherwise the
      // buffer is emptied so that no half-made name is used.
      if (at - buffer + 1 >= (LONG)MAX_PATH) return buffer[0] = 0, FALSE;
      at[0] = *ext;
      at[1] = 0;
    }
  }
  return TRUE;
}

BOOL ScenarioMakePackagePath(LPCWSTR saved, LPWSTR packagePath, DriverContext *context) {
  if (!saved || !packagePath) return FALSE;
  packagePath[0] = 0;
  WCHAR name[MAX_PATH] = {};
  WcsCpyN(name, MAX_PATH, FileNameOf(saved));
  if (LPWSTR dot = WcsRChr(name, W('.'))) *dot = 0;

  WCHAR dataDir[MAX_PATH] = {};
  // A package goes beside the user settings file: the user's own folder, the machine's for
  // a per-printer initialisation.
  DWORD dirLength = PathGetRuleDataDir(dataDir, MAX_PATH, context);
  if (!dirLength) return FALSE;
  // The base name gets what the fixed parts leave. With a 40-character data directory that is 260
  // - 34 - 40 = 186 characters, and the longest path then fills MAX_PATH exactly, terminator
  // included. This also bounds the unchecked wsprintfW into `folder`.
  LONG room = (LONG)MAX_PATH - kPackagePathReserve - (LONG)dirLength;
  if (room < 0) return FALSE;
  if (room < (LONG)WcsLen(name)) name[room] = 0;

  SYSTEMTIME now = {};
  GetLocalTime(&now);
  WCHAR stamp[16] = {};
  InstallStamp(&now, stamp);
  WCHAR counter[7] = {};
  StrFormatBase36(ScenarioTimeCounter(&now), counter);

  WCHAR folder[MAX_PATH] = {};
  wsprintfW(folder, W("%s\\%s"), dataDir, SCENARIO_FOLDER);
  // A failure here does not end the method: the path is still composed and FALSE comes back at the
  // end, so the caller knows which folder to clear away.
  BOOL made = PathCreateMachineDataDir(context) && FileCreateDirectory(folder);
  if (!WcsCatN(folder, MAX_PATH, W("\\")) || !WcsCatN(folder, MAX_PATH, stamp) || !WcsCatN(folder, MAX_PATH, name))
    return FALSE;
  made = made && FileCreateDirectory(folder);
  WCHAR file[16] = {};
  wsprintfW(file, W("\\Z%s1.zsb"), counter);
  if (!WcsCpyN(packagePath, MAX_PATH, folder) || !WcsCatN(packagePath, MAX_PATH, file)) {
    packagePath[0] = 0;
    return FALSE;
  }
  return made;
}

// Stops at the first key that cannot be written. A missing driver name or version is written as
// empty text and is no failure.
BOOL ScenarioWriteInstallData(LPCWSTR path, DriverContext *context) {
  LPCWSTR driver = PrnGetDriverName(context);
  return SetString(SCENARIO_SECTION, W("DriverType"), W("ZEPT"), path) &&
         SetString(SCENARIO_SECTION, W("ZstFileOSVersion"), W("1"), path) &&
         SetString(SCENARIO_SECTION, W("DriverVersion"), DriverVersionText(), path) &&
         SetString(SCENARIO_SECTION, W("DrvInst"), driver ? driver : W(""), path);
}

// Adds the lists, header, item ranges, free sizes and stamps to the file `path` names. The preset
// and quality lists only announce names here; they must match the names that
// ScenarioWritePresetFiles and ScenarioWriteQualityFiles give their files later.
BOOL ScenarioWritePackageFile(LPWSTR path, LPWSTR buffer, LPCWSTR saved, DriverContext *context) {
  LPCWSTR language = IniGetLanguageSection(context);
  LPCWSTR userFile = PathGetUserSettingsFile(context);
  LPWSTR counter = PackageCounter(path);
  if (!language || !userFile || !counter) return FALSE;
  WCHAR base[8] = {};  // "Z" and the counter
  WCHAR key[32], value[32];

  LONG presets = PresetGetCount(context);
  LONG qualities = QualityGetCount(context);
  // Each file is told apart by a single digit, so both counts are checked before anything is
  // written.
  if (qualities > SCENARIO_FILES_MAX || presets > SCENARIO_FILES_MAX) return FALSE;
  if (!SetNumber(language, W("NumDeficonfiles"), presets, path)) return FALSE;
  for (LONG k = 0; k < presets && (DWORD)k < kInstallListMax; k++) {
    WcsCpyN(base, 7, counter);
    wsprintfW(key, W("Deficonfiles%lu"), (DWORD)k + 1);
    InstallListValue(value, base, ScenarioFileDigit(k), W(".zsd"));
    if (!SetString(language, key, value, path)) return FALSE;
  }
  // The counter lies inside `path`, which is also the file being written. It is raised just long
  // enough to copy it for the quality names and lowered before the next write, which would
  // otherwise go to another file.
  StrIncrementBase36(counter);
  WcsCpyN(base, 7, counter);
  StrDecrementBase36(counter);
  if (!SetNumber(language, W("NumDefqualityfiles"), qualities, path)) return FALSE;
  for (LONG k = 0; k < qualities && (DWORD)k < kInstallListMax; k++) {
    wsprintfW(key, W("Defqualityfiles%lu"), (DWORD)k + 1);
    InstallListValue(value, base, ScenarioFileDigit(k), W(".zsq"));
    if (!SetString(language, key, value, path)) return FALSE;
  }

  if (!SetFileWriteHeader(path, nullptr, context, language, nullptr, FALSE)) return FALSE;
  if (!SetFileTransferItemRange(path, kFlagsInstallWrite, context, language, nullptr, 10004, 10434) ||
      !SetFileTransferItemRange(path, kFlagsInstallWrite, context, language, nullptr, 1453, 1543))
    return FALSE;

  WCHAR section[64];
  LONG sizes = FreeSizeGetCount(context);
  if (!SetNumber(language, FREE_SIZE_KEY_COUNT, sizes, path)) return FALSE;
  for (LONG n = 0; n < sizes; n++) {
    FreeSizeFormatSection(section, n, context);
    // The section keeps its name in the package. A counted entry whose section is missing or empty
    // in the user settings file fails the whole export.
    if (!CopySection(userFile, section, path, section, buffer)) return FALSE;
  }
  LONG stamps = StampGetCount(context);
  if (!SetNumber(language, STAMP_KEY_COUNT, stamps, path)) return FALSE;
  for (LONG n = 0; n < stamps; n++) {
    StampFormatSection(section, n, context);
    if (!CopySection(userFile, section, path, section, buffer)) return FALSE;
  }
  return ScenarioWriteInstallData(path, context) && SetString(SCENARIO_SECTION, W("DefaultZstName"), saved, path);
}

// Leaves `path` naming the last preset file, with the counter unchanged. The number of presets is
// not tested here, since PackageSetFile fails once the digits run out.
BOOL ScenarioWritePresetFiles(LPWSTR path, LPWSTR buffer, DriverContext *context) {
  LPCWSTR language = IniGetLanguageSection(context);
  LPCWSTR printer = IniGetPrinterSection(context);
  LPCWSTR userFile = PathGetUserSettingsFile(context);
  if (!language || !printer || !userFile) return FALSE;
  WCHAR key[PRESET_KEY_CHARS], source[MAX_PATH];
  for (LONG k = 0, count = PresetGetCount(context); k < count; k++) {
    if (!PackageSetFile(path, ScenarioFileDigit(k), W("zsd"))) return FALSE;
    PresetFormatKey(key, k, PRESET_KEY_PATH);
    if (!PresetGetPath(context, key, source)) return FALSE;
    // The preset's printer section becomes the language section of the new file. This comes first
    // because it replaces the section, and the name and comment keys below would be lost if
    // written earlier.
    if (!CopySection(source, printer, path, language, buffer)) return FALSE;
    PresetFormatKey(key, k, PRESET_KEY_NAME);
    IniGetString(printer, key, W(""), buffer, SCENARIO_SECTION_CHARS, userFile);
    if (!SetString(language, W("setname"), buffer, path)) return FALSE;
    PresetFormatKey(key, k, PRESET_KEY_COMMENT);
    IniGetString(printer, key, W(""), buffer, SCENARIO_SECTION_CHARS, userFile);
    if (!SetString(language, W("setcomment"), buffer, path)) return FALSE;
    static constexpr LPCWSTR kExtraSections[] = {W("condition"), W("disable")};
    for (LPCWSTR extra : kExtraSections) {
      // CopySection treats a missing section as a failure, so these optional sections are looked
      // for first.
      if (HasSection(source, extra, buffer) && !CopySection(source, extra, path, extra, buffer)) return FALSE;
    }
    if (!ScenarioWriteInstallData(path, context)) return FALSE;
  }
  return TRUE;
}

BOOL ScenarioWriteQualityFiles(LPWSTR path, LPWSTR buffer, DriverContext *context) {
  LPCWSTR language = IniGetLanguageSection(context);
  LPCWSTR printer = IniGetPrinterSection(context);
  LPCWSTR userFile = PathGetUserSettingsFile(context);
  LPWSTR counter = PackageCounter(path);
  if (!language || !printer || !userFile || !counter) return FALSE;
  LONG count = QualityGetCount(context);
  // One digit numbers the files: a longer list cannot be packaged.
  if (count > SCENARIO_FILES_MAX) return FALSE;
  // Every way out after this line has to pass the matching decrement, which is why the loop
  // records failure in `ok` and breaks instead of returning.
  StrIncrementBase36(counter);
  BOOL ok = TRUE;
  WCHAR key[QUALITY_KEY_CHARS], source[MAX_PATH];
  for (LONG k = 0; ok && k < count; k++) {
    ok = PackageSetFile(path, ScenarioFileDigit(k), W("zsq"));
    if (!ok) break;
    source[0] = 0;
    IniGetString(printer, QualityFormatKey(key, k), W(""), source, MAX_PATH, userFile);
    // The source path is read from the user settings file, so it must be present and pass
    // QualityPathIsAllowed before it is opened.
    ok = source[0] && QualityPathIsAllowed(context, source) && CopySection(source, printer, path, language, buffer);
    if (!ok) break;
    IniGetString(printer, QualityFormatKeyName(key, k, QUALITY_KEY_NAME), W(""), buffer, SCENARIO_SECTION_CHARS,
                 userFile);
    ok = SetString(language, W("qualityname"), buffer, path) && ScenarioWriteInstallData(path, context);
  }
  StrDecrementBase36(counter);
  return ok;
}

// On success `path` no longer names a package file but the list file, made from `saved`. The
// package names are built in a local copy taken before the change.
BOOL ScenarioWriteFileList(LPWSTR path, LPCWSTR saved, DriverContext *context) {
  WCHAR package[MAX_PATH] = {};
  if (!WcsCpyN(package, MAX_PATH, path) || !ScenarioListFileName(saved, path)) return FALSE;
  LPWSTR counter = PackageCounter(package);
  if (!counter) return FALSE;
  WCHAR key[32];
  if (!SetString(SCENARIO_SECTION, W("ZORVAZEPTDriverFileList"), W("1"), path)) return FALSE;
  // The copy still names the last preset or quality file, so digit and extension are set back to
  // those of the package file.
  if (!PackageSetFile(package, W('1'), W("zsb")) || !SetString(SCENARIO_SECTION, W("DefaultZst"), package, path))
    return FALSE;
  // The numbering runs on from presets to qualities: with 2 presets and 3 qualities, OtherFiles1
  // and 2 are .zsd files and OtherFiles3 to 5 are .zsq files.
  LONG number = 1;
  for (LONG k = 0, count = PresetGetCount(context); k < count; k++, number++) {
    wsprintfW(key, W("OtherFiles%ld"), number);
    if (!PackageSetFile(package, ScenarioFileDigit(k), W("zsd")) || !SetString(SCENARIO_SECTION, key, package, path))
      return FALSE;
  }
  StrIncrementBase36(counter);
  for (LONG k = 0, count = QualityGetCount(context); k < count; k++, number++) {
    wsprintfW(key, W("OtherFiles%ld"), number);
    if (!PackageSetFile(package, ScenarioFileDigit(k), W("zsq")) || !SetString(SCENARIO_SECTION, key, package, path))
      return FALSE;
  }
  return ScenarioWriteInstallData(path, context);
}

// `path` must come in as the .zsb path of ScenarioMakePackagePath and is rewritten on the way. The
// first failure skips the remaining steps but still frees the buffer; files already written stay,
// and removing them is left to the caller.
BOOL ScenarioExport(LPCWSTR saved, LPWSTR path, DriverContext *context) {
  if (!saved || !path || !context) return FALSE;
  LPWSTR buffer = (LPWSTR)MemAllocZeroed(SCENARIO_SECTION_CHARS * sizeof(WCHAR));
  if (!buffer) return FALSE;
  BOOL ok = ScenarioWriteInstallData(saved, context) && ScenarioWritePackageFile(path, buffer, saved, context) &&
            ScenarioWritePresetFiles(path, buffer, context);
  // At this point `path` names the last preset file, or still the package file when there are no
  // presets.
  if (ok) NotifyPackage(context, FEATURE_NOTIFY_EXPORT_PRESETS, path);
  ok = ok && ScenarioWriteQualityFiles(path, buffer, context);
  if (ok) NotifyPackage(context, FEATURE_NOTIFY_EXPORT_QUALITIES, path);
  ok = ok && ScenarioWriteFileList(path, saved, context);
  MemFree(buffer);
  return ok;
}

BOOL ScenarioSaveWithPackage(HANDLE printer, DriverContext *context, LPCWSTR saved) {
  WCHAR path[MAX_PATH] = {}, package[MAX_PATH] = {};
  BOOL made = ScenarioMakePackagePath(saved, path, context);
  // ScenarioExport rewrites `path`, in the end to the list file beside `saved`, so the clean-up
  // needs this copy to find the package folder.
  WcsCpyN(package, MAX_PATH, path);
  if (made) SetFileSave(printer, context, path, SETFILE_SAVE_LANGUAGE);
  if ((!made || !ScenarioExport(saved, path, context)) && package[0]) FileRemoveFolderOf(package);
  // The settings file is saved whether or not the package was made, and only this result reaches
  // the caller. The last settings are stored only when it succeeded.
  BOOL saveResult = SetFileSave(printer, context, saved, 0);
  if (saveResult == 1) SetFileSaveLastSettings(printer, saved, 0, context);
  return saveResult;
}

// Returns TRUE in every case, also when there is no list file or the folder could not be removed.
BOOL ScenarioDeletePackage(LPCWSTR saved, DriverContext *context) {
  WCHAR list[MAX_PATH] = {};
  if (!ScenarioListFileName(saved, list)) return TRUE;
  if (!FileExists(list)) return TRUE;
  WCHAR target[MAX_PATH] = {}, zeptDir[MAX_PATH] = {};
  // The target has to be read before the list file is deleted below, as nothing else here records
  // where the package lies.
  IniGetString(SCENARIO_SECTION, W("DefaultZst"), W(""), target, MAX_PATH, list);
  DWORD length = PathGetRuleDataDir(zeptDir, MAX_PATH, context);
  if (target[0] && length && WcsCatN(zeptDir, MAX_PATH, W("\\")) && WcsCatN(zeptDir, MAX_PATH, SCENARIO_FOLDER) &&
      IsPackageFileIn(target, zeptDir))
    FileRemoveFolderOf(target);
  // DeleteFileW refuses a file with the read-only attribute.
  FileClearReadOnly(list);
  DeleteFileW(list);
  return TRUE;
}

// Deletes the files beside `path` and then the folder. RemoveDirectoryW takes only an empty
// folder, so one that still holds a subfolder stays and the result is FALSE.
BOOL FileRemoveFolderOf(LPCWSTR path) {
  if (!path) return FALSE;
  LPCWSTR slash = WcsRChr(path, W('\\'));
  if (!slash) return FALSE;
  WCHAR pattern[MAX_PATH + 4] = {};
  DWORD folderLength = (DWORD)(slash - path) + 1;
  // The 4 is "*.*" and its terminator. For "C:\a\f.zsb" the folder length is 5 with the backslash,
  // and the pattern is "C:\a\*.*".
  if (folderLength + 4 > MAX_PATH) return FALSE;
  WcsCpyN(pattern, folderLength + 1, path);
  WcsCatN(pattern, MAX_PATH, W("*.*"));
  if (!FileDeleteMatching(pattern)) return FALSE;
  // Cuts the pattern at its last backslash, which leaves the bare folder name, "C:\a" in that
  // example.
  pattern[folderLength - 1] = 0;
  return RemoveDirectoryW(pattern);
}
