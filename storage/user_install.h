// Per-user first use and migrations. On a terminal server every user keeps a user settings file
// of their own in the user data directory beside the machine's copy; the first time a user
// reaches a printer, and again after the machine's copy was set up anew, the user's copy is
// created or brought up to date from the machine's (lists and their files, the batch settings,
// the job folders, the install stamps). Two one-time migrations move what earlier versions kept
// elsewhere: list entries that still point into the machine data directory ("TSIniCorrectDone")
// and settings kept below the LocalAppDataLow folder ("LocalLowCorrectDone"). A client connection
// with a client data directory gets a version check of its settings there instead.
//
// Every step here runs as the calling user, never with the spooler's rights: the files written
// are the user's own. Paths read from the shared machine file must pass DataPathIsTrustedOf;
// from an old location only a plain file name is taken, and only into the user's directory.
// Section copies are bounded and a longer section is refused whole, never cut.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Longest section (characters) the per-user copies and migrations carry.
constexpr DWORD USER_SECTION_COPY_CHARS = 61440;

// Results of InstallGetUserState: the per-user file is up to date; first use (no per-user file,
// no user stamp or one older than the machine's "DrvFirstInstTime"); the machine file was set
// up after the user's; as 2 with the printer data "AdminChange" on.
enum UserInstallState : DWORD {
  USER_INSTALL_CURRENT = 0,
  USER_INSTALL_FIRST_USE = 1,
  USER_INSTALL_MACHINE_NEWER = 2,
  USER_INSTALL_ADMIN_CHANGE = 3,
};

// Results of InstallGetTsIniState and InstallMigrateTsIni.
enum TsIniState : DWORD {
  TS_INI_DONE = 0,
  TS_INI_UNKNOWN = 1,     // no memory or no path: cannot tell
  TS_INI_NEEDED = 2,      // the per-user file has a list and no marker
  TS_INI_NOTHING = 3,     // state: nothing to migrate; migration: an entry was incomplete
};

// The per-user layer of InstallUpdatePrinterEx on a terminal server: the one-time migrations,
// then first use or the update of the user's settings by UserInstallState. 1 when the printer
// may be used (also when the user has no profile to set up), 0 when a step failed. `info` is
// the printer's level-2 record (null: fetched). Takes the named mutex itself; the caller need
// not hold it.
DWORD InstallUpdateUserTerminalServer(HANDLE printer, const PRINTER_INFO_2W *info);

// The user's UserInstallState into *state; 1 on success, 0 (state 0) when the per-user path
// cannot be formed. The Of form fetches the level-2 record, the For form takes it.
DWORD InstallGetUserState(HANDLE printer, DWORD *state);
DWORD InstallGetUserStateOf(HANDLE printer, DWORD *state);
DWORD InstallGetUserStateFor(HANDLE printer, DWORD *state, const PRINTER_INFO_2W *info);
DWORD InstallGetUserStateEx(HANDLE printer, DWORD *state, const PRINTER_INFO_2W *info);

// The list-entry migration: its state (TsIniState) and the migration itself (0 done, 1 cannot
// tell, 3 an entry was incomplete or the job folders were not written). Both answer 0 without
// printer information.
DWORD InstallGetTsIniState(HANDLE printer, const PRINTER_INFO_2W *info);
DWORD InstallMigrateTsIni(HANDLE printer, const PRINTER_INFO_2W *info);
// The LocalAppDataLow migration of the printer and language sections: 1 done or nothing to do
// (the markers written), 0 when memory ran short (no marker written).
DWORD InstallMigrateLocalLow(HANDLE printer, const PRINTER_INFO_2W *info);

// Copies the files of the machine's preset ("zsd") and quality ("zsq") lists into the user
// data directory; non-zero on success.
DWORD InstallCopyListFilesToUser(HANDLE printer);
// Brings the user's settings file up to date for `state` (1 and 3 re-initialise; otherwise by
// the versions of the two files); then the job folders and the user's install stamp. 1 on
// success.
DWORD InstallUpgradeUserSettings(HANDLE printer, DWORD state);
// Copies the administrator's default and batch settings files and the machine's lists into the
// user's file, and applies the batch settings for the user. 0 on success, when there is nothing
// to copy or without printer information; 1 when memory is short or a path cannot be formed.
DWORD InstallCopyBatchSettingsToUser(HANDLE printer, const PRINTER_INFO_2W *info);
// A user's first use outside a terminal server, where the users' lists used to live in the
// machine data directory: the machine file's presets and quality lists (entries pointed at the
// user's copies), watermarks and custom sizes become the user's own, so no entry is lost.
void InstallCopySharedListsToUser(HANDLE printer, const PRINTER_INFO_2W *info);

// The client-connection check: for a client connection whose printer data names a usable client
// data directory, InstallUpgradeClientSettings; 1 or 0.
DWORD InstallUpdateClientConnection(HANDLE printer, const PRINTER_INFO_2W *info);
// Brings the client data directory's settings file (or `file`, section `section`, when given)
// to the driver's version; TRUE when they are current afterwards.
BOOL InstallUpgradeClientSettings(HANDLE printer, LPCWSTR file, LPCWSTR section);

// Writes the user's job-merge and preview folders (user data directory + "\ZMP" and
// "\PREVIEW") into the printer's section of the per-user settings file; FALSE when the file
// path cannot be formed or the printer name is empty.
BOOL SettingsSetUserJobFolders(HANDLE printer);

// The calling user's LocalAppDataLow folder into buffer (size characters): the documented
// default place of that known folder below the user's profile, "AppData\LocalLow". 1 on
// success, 0 when there is no profile or the path does not fit.
DWORD PathGetLocalAppDataLow(LPWSTR buffer, DWORD size);
