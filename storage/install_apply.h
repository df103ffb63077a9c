// Install-time application of settings: the shipped default files and companion files put into
// place, a whole-settings file's install subset with its free sizes and watermarks loaded into
// the user's lists, the administrator's data-directory and spool-directory keys (from the
// factory settings file and from the install ini, each key deleted once read with the file's
// time kept), and the printer-level settings written back into the default settings file.
//
// The printer initialisation calls InstallApplyFactoryDataDirectory and then
// InstallApplyIniDataDirectory (so that an install-ini value wins), and InstallApplyDefaultFiles
// later; the install-ini applier calls InstallApplySpoolDirectory on the factory settings file and
// then on the install ini.
//
// Names read from the factory settings file are used only in safe forms: a companion file is a
// plain file name of the driver directory copied to a canonical local path, and a "DefaultZst"
// (relative to the driver directory or absolute) only when canonical, never a device or network
// path.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Keys of the factory settings file and the install ini.
static constexpr WCHAR INSTALL_KEY_FILE_COUNT[] = W("NumInstallfiles");
static constexpr WCHAR INSTALL_KEY_FILE[] = W("Installfiles");
static constexpr WCHAR INSTALL_KEY_DATA_DIR[] = W("ZEPTDirectory");
static constexpr WCHAR INSTALL_KEY_DATA_DIR_CLIENT[] = W("ZEPTDirectoryClient");
static constexpr WCHAR INSTALL_KEY_SPOOL_DIR[] = W("SpoolDirectory");
static constexpr WCHAR INSTALL_KEY_SPOOL_DIR_ALL[] = W("SpoolDirectoryAll");
static constexpr WCHAR INSTALL_KEY_BATCH_ZST[] = W("BatchInstZst");
// Registry and printer-data value of the spool folder.
static constexpr WCHAR INSTALL_VALUE_SPOOL_DIR[] = W("SpoolDirectory");
// Flag of InstallApplyDefaultFiles at upgrades (passed on to the install lists).
constexpr DWORD INSTALL_DEFAULT_FILES_UPGRADE = 0x1000;

// The install-time application of the default files: the companion sections merged into the
// listed default files, the factory settings file and its companion files copied into place,
// and the default presets and quality files of its "DefaultZst" copied (flags | 2). 1; 0 only
// when memory is short.
DWORD InstallApplyDefaultFiles(DriverContext *context, DWORD flags);
// Copies each "Installfiles<i>" (i = 1 .. "NumInstallfiles") of the language section: the
// driver-directory file of that file name to the name expanded against the system directory,
// when the destination is missing or older. Entries that are not plain names or do not expand
// to a canonical local path are skipped, as are failed copies. 1.
DWORD InstallCopyInstallFiles(LPCWSTR factoryFile, LPCWSTR language, DriverContext *context);
// The install subset of `file` and the printer-level items of its language section (items
// 10001-10003 left out); the present-UI-mode byte follows item 36. 1.
DWORD InstallLoadSettingsFile(LPCWSTR file, LPCWSTR language, DriverContext *context);
// The free sizes FreeSize<n><language> (n below the file's "FreeSizeCount", at most 10) saved as
// the user's free sizes n; a size that does not load is skipped. 1.
DWORD InstallLoadFreeSizes(LPCWSTR file, LPCWSTR language, DriverContext *context);
// The file's watermarks saved as the user's watermarks 0 .. count-1 (the user's count raised to
// the file's); item 118 is kept. 1.
DWORD InstallLoadStamps(LPCWSTR file, LPCWSTR language, DriverContext *context);
// "SpoolDirectory" and "SpoolDirectoryAll" of `section` of `ini`: an existing folder is stored
// for every printer ("ON") in the registry or for this printer in printer data; both keys are
// deleted with the file's time kept. Nothing when the ini does not exist. 1.
DWORD InstallApplySpoolDirectory(LPCWSTR ini, LPCWSTR section, DriverContext *context);
// "ZEPTDirectory" and "ZEPTDirectoryClient" of `section` of `ini`: an existing folder becomes
// the registry value "_ZEPTDirectory" (folder + "\_zept"), an empty value empties it; a local
// printer takes the client folder as printer data "_ZEPTDirectoryClient". Both keys are deleted
// with the file's time kept. Nothing when the ini does not exist. TRUE.
BOOL InstallApplyDataDirectory(HANDLE printer, LPCWSTR section, LPCWSTR ini);
// The same on the factory settings file and on the install ini. 1.
DWORD InstallApplyFactoryDataDirectory(HANDLE printer, LPCWSTR section, DriverContext *context);
DWORD InstallApplyIniDataDirectory(HANDLE printer, LPCWSTR section);
// The machine user settings file has a non-empty "BatchInstZst" in the printer's section.
BOOL InstallHasBatchSettingsFile(DriverContext *context);
// Writes the settings header and the printer-level items 10004-10434 and 1453-1543 into the
// language section of the factory settings file's "DefaultZst". 1 (also when there is none).
DWORD InstallWriteDefaultZstItems(DriverContext *context);

// The factory settings file's "DefaultZst" resolved in the driver directory into `buffer`
// (MAX_PATH characters): TRUE only for a canonical local path.
BOOL InstallFactoryDefaultZstPath(LPWSTR buffer, DriverContext *context);

// The filter the install loops apply to every list file: every file is accepted. 1.
DWORD ListFileFilterNone(LPCWSTR path, DriverContext *context);
