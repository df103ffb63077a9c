// Settings packages: when the user saves the whole settings of a printer into a settings file,
// a package folder in the machine data directory receives a package file (the settings, the
// printer-level items, the free sizes and watermarks), one file per preset and per quality
// setting of the user's lists, and a list file beside the saved file names them all. The
// package can serve as a default package of an installation: its install list names the files
// with "%sysdir%". Deleting the saved file deletes its package.
//
// Folder:  <machine data directory>\zept\<InstallStamp><saved file name without extension>
// Files:   "Z" C "1.zsb" (package), "Z" C d(k) ".zsd" (preset k), "Z" C+1 d(k) ".zsq" (quality k)
// where C is six base-36 digits of the save's local time and d(k) one digit "0"-"9", "A"-"Z".
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR SCENARIO_SECTION[] = W("ScenarioInstallData");
static constexpr WCHAR SCENARIO_FOLDER[] = W("zept");
// Files of one kind a package can name (one base-36 digit).
constexpr LONG SCENARIO_FILES_MAX = 36;
// Characters of a section buffer.
constexpr DWORD SCENARIO_SECTION_CHARS = 32767;

// The counter of a local time: every month counts 31 days and every year 12 months; seconds
// since 1970 on that calendar in unsigned 32-bit arithmetic.
DWORD ScenarioTimeCounter(const SYSTEMTIME *time);
// The six lowest base-36 digits of `value` ("0"-"9", "A"-"Z", most significant first) into
// `digits` (six characters, no terminator written).
void StrFormatBase36(DWORD value, LPWSTR digits);
// Six base-36 digits in place, plus or minus one; they wrap at "ZZZZZZ" / "000000".
void StrIncrementBase36(LPWSTR digits);
void StrDecrementBase36(LPWSTR digits);
// The one-character number of file k of a kind; 0 for k outside 0 .. 35.
WCHAR ScenarioFileDigit(LONG k);
// The six counter digits inside a package path (a file name of "Z", six digits, the file
// digit, a dot and the extension), or null when its file name is too short for them.
LPWSTR PackageCounter(LPWSTR path);
// Gives a package path the file digit `digit` and the extension `ext` (three characters) in
// place. FALSE, with the path unchanged, for digit 0 or a file name without that form.
BOOL PackageSetFile(LPWSTR path, WCHAR digit, LPCWSTR ext);
// The local time as 14 digits "%04d%02d%02d%02d%02d%02d" into `buffer` (15 characters).
void InstallStamp(const SYSTEMTIME *time, LPWSTR buffer);

// The list file of a saved settings file into `buffer` (MAX_PATH characters): the first three
// characters after the file name's last dot become "lst"; a file name without a dot gets
// ".lst" appended. FALSE when the result would not fit.
BOOL ScenarioListFileName(LPCWSTR saved, LPWSTR buffer);

// Makes the package folder for `saved` at the current local time and writes the package
// file's path into `packagePath` (MAX_PATH characters). Non-zero when the folders were made.
BOOL ScenarioMakePackagePath(LPCWSTR saved, LPWSTR packagePath, DriverContext *context);
// Writes the package: [ScenarioInstallData] into `saved`, the package file, the preset files,
// the quality files and the list file, each only after the previous succeeded. `path` holds
// the package file's path on entry and the list file's path afterwards. An export with more
// than 36 quality settings fails.
BOOL ScenarioExport(LPCWSTR saved, LPWSTR path, DriverContext *context);
BOOL ScenarioWriteInstallData(LPCWSTR path, DriverContext *context);
BOOL ScenarioWritePackageFile(LPWSTR path, LPWSTR buffer, LPCWSTR saved, DriverContext *context);
BOOL ScenarioWritePresetFiles(LPWSTR path, LPWSTR buffer, DriverContext *context);
BOOL ScenarioWriteQualityFiles(LPWSTR path, LPWSTR buffer, DriverContext *context);
BOOL ScenarioWriteFileList(LPWSTR path, LPCWSTR saved, DriverContext *context);

// Saves the whole settings into `saved` together with a package: a package whose making or
// export failed is removed again; the settings file is written all the same. The result of
// the settings file's save.
BOOL ScenarioSaveWithPackage(HANDLE printer, DriverContext *context, LPCWSTR saved);

// Deletes the package of a saved settings file: the folder the list file's "DefaultZst" names
// is removed only when that path is canonical and names a package file ("Z", six base-36
// digits, "1.zsb") in a folder directly inside the machine data directory's "zept" folder;
// then the list file is deleted. FALSE only without memory.
BOOL ScenarioDeletePackage(LPCWSTR saved, DriverContext *context);
// Deletes the files of the path's folder and, when at least one was deleted, the folder;
// non-zero when both happened. A path without a backslash removes nothing.
BOOL FileRemoveFolderOf(LPCWSTR path);
