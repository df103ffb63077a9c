// Paths of the driver's files: the driver directory and the files in it, the per-printer user
// settings file, the factory and install ini files, the data-directory file builders, and the
// copies from the driver directory. Context routines return a buffer of the context's work
// area (260 characters) that the next call may rewrite; builders into caller buffers leave the
// empty string rather than a truncated path.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Data-directory modes of PathGetDataFileOf.
constexpr DWORD PATH_DATA_MACHINE = 0;
constexpr DWORD PATH_DATA_USER = 1;

// The driver directory of the context's printer (with its trailing backslash), in the work
// area's driver-directory buffer.
LPWSTR PathGetDriverDir(DriverContext *context);
// Driver directory + name, in the same buffer (empty when it would not fit).
LPWSTR PathGetDriverDirFile(DriverContext *context, LPCWSTR name);
// The same for a printer handle into buffer (MAX_PATH characters).
LPWSTR PathGetDriverDirFileOf(HANDLE printer, LPWSTR buffer, LPCWSTR name);
// The driver path of the level-3 driver record without its file name, + name. The buffer is
// untouched when the driver record is unavailable, empty when the result would not fit.
LPWSTR PathMakeDriverDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, HANDLE printer);

// The per-printer user settings file, kept in the first field of the work area: the
// descriptor's file name when it is drive-qualified; otherwise a data directory + "\" + that
// name, the user data directory on a terminal server outside a per-printer initialisation
// (usage 0x40000), the machine one otherwise or when the user one cannot be had.
LPWSTR PathGetUserSettingsFile(DriverContext *context);
// While a call holds it, the user settings file is worked out once and that answer serves the
// call's later asks: one call has one caller. Holds nest; the last release forgets the answer,
// so the next call works it out again for its own caller.
void PathHoldUserSettingsFile(DriverContext *context);
void PathReleaseUserSettingsFile(DriverContext *context);
// The user (mode 1) or machine data directory of the printer + "\" + the settings file name
// into buffer (MAX_PATH characters). FALSE, with an empty buffer, when the directory cannot be
// had or the path does not fit.
BOOL PathGetDataFileOf(LPWSTR buffer, ULONGLONG ignored, DWORD mode, HANDLE printer);
BOOL PathGetDataFileOfInfo(LPWSTR buffer, ULONGLONG ignored, DWORD mode, HANDLE printer, const PRINTER_INFO_2W *info);
// The user's file of PathGetDataFileOf (mode 1) for the user whose profile directory is
// `profile`, for a caller that has just asked for that profile.
BOOL PathGetUserDataFileOfProfile(LPWSTR buffer, LPCWSTR profile);
// The factory settings ini ("zeptdef.ini"): the descriptor's name when drive-qualified, else
// in the driver directory. The context form is kept in the work area.
LPWSTR PathGetFactorySettingsFile(DriverContext *context);
LPWSTR PathGetFactorySettingsFileOf(HANDLE printer, LPWSTR buffer);
// The install ini ("zorinst.ini") in the driver directory, kept in the work area.
LPWSTR PathGetInstallIni(DriverContext *context);

// The resource libraries and the help file, in the work area's driver-directory buffer (empty
// when the model names no resource library or the path would not fit). The language library is
// the driver directory + the model's UIResDLLName with the two characters before its extension
// replaced by the language code of item 169; the neutral (picture) library the same name with
// the characters at length-8, length-6 and length-5 set to 'C', 'X' and 'X'.
LPWSTR PathGetLangResDll(DriverContext *context);
LPWSTR PathGetNeutralResDll(DriverContext *context);
// The driver directory + the printer data value "HelpFileName" when it is present; otherwise
// the language library's path with its last three characters replaced by "hlp".
LPWSTR PathGetHelpFile(DriverContext *context);
// TRUE when the language library's path ends in the code "JP" (any case) before a
// four-character extension.
BOOL PathIsJapaneseResDll(DriverContext *context);

// The machine data directory (the system directory before Windows 2000) into buffer; its
// length, 0 on failure.
DWORD PathGetMachineDir(LPWSTR buffer, DWORD size, DriverContext *context);
// The directory of the context's user settings file when that path is already drive-qualified;
// otherwise the user data directory. Its length, 0 on failure.
DWORD PathGetUserDataDir(LPWSTR buffer, DWORD size, DriverContext *context);
// The data directory of the user settings file and the user's own files: the user data
// directory (created when missing) outside a per-printer initialisation, else the machine one.
// Its length, 0 on failure.
DWORD PathGetRuleDataDir(LPWSTR buffer, DWORD size, DriverContext *context);
// Machine or user data directory + "\" + name, by the rules of PathJoinDirFile.
LPWSTR PathMakeMachineDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, DriverContext *context);
LPWSTR PathMakeUserDataDirFile(LPWSTR buffer, DWORD size, LPCWSTR name, HANDLE printer);
// The data directory of the user settings file's rule + "\" + the file name of path with the
// extension "zsr". FALSE, with an empty buffer, when the directory cannot be had or the result
// does not fit.
BOOL PathMakeDefaultPresetFile(LPWSTR buffer, LPCWSTR path, DWORD size, DriverContext *context);

// Copies `name` (or `sourceName` when given) of the driver directory of the context's printer
// to `name` in the system directory, by the copy mode (FileCopyByMode; a newer source replaces
// the destination). TRUE on success; a destination that cannot be built fails.
BOOL FileCopyDriverToSystem(LPCWSTR name, LPCWSTR sourceName, DWORD mode, DriverContext *context);
// Copies a file of the driver directory to a drive-qualified destination: the source is
// `sourceName`, else the destination's file name; a destination that is not drive-qualified
// is a file name of the system directory (FileCopyDriverToSystem). The compare mode decides
// when an existing destination is replaced (FileCopyByMode).
BOOL FileCopyFromDriverToPath(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context,
                              DWORD compareMode);
BOOL FileCopyFromDriverEx(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context,
                          DWORD compareMode);
// FileCopyFromDriverToPath with the compare mode FILE_TIMES_EQUAL.
BOOL FileCopyFromDriver(LPCWSTR destination, LPCWSTR sourceName, DWORD mode, DriverContext *context);
