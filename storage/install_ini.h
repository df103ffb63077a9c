// The administrator's install ini "ZEPT.ini" in the system directory: one section per printer
// name whose keys the printer's initialisation applies once (a whole-settings file, the user
// code, ids and authentication settings, data and spool directories), deleting each key it
// read and leaving its markers in the section.
//
// The system directory is writable by administrators only. A caller that cannot write the
// install ini cannot delete what it applied, and would apply it again on every run: for such a
// caller the section is never pending and nothing of it is applied. The settings wait for the
// first initialisation that runs with the rights to consume them (the printer's installation,
// the spooler's events).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The install ini's file name.
LPCWSTR InstallGetIniName();
// The system directory joined with the install ini's name into `buffer` of `size` characters
// (at least MAX_PATH); empty, FALSE, when it cannot be formed.
BOOL InstallGetIniPathInto(LPWSTR buffer, DWORD size);

// 1 when no key of the section asks for work: "DefaultZst", "SetUserID" and "SetOwnerID" count
// when not empty; "SetUserCode", the four authentication keys, "ZEPTDirectory" and
// "ZEPTDirectoryClient" when present (also empty). 0 when one does, or for a null argument.
DWORD InstallSectionHasNoPending(LPCWSTR ini, LPCWSTR section);
// TRUE when the caller can record the consumption of the install ini's keys: the file exists
// and opens for writing (its read-only attribute is cleared first).
BOOL InstallIniCanRecord(LPCWSTR ini);
// The install ini exists, the caller can record in it, and the printer's section has pending
// settings. By printer name, by context, and by printer handle (which also requires the
// section not to be empty).
BOOL InstallIniHasPendingSettings(LPCWSTR printerName);
BOOL InstallIniHasPendingSettingsCtx(DriverContext *context);
BOOL InstallIniHasPendingSettingsOf(HANDLE printer);
// The factory settings file exists and its section `printerName` has pending settings.
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR printerName, HANDLE printer);

// "DefaultZst" of the install ini's printer section / the factory file's language section /
// the user settings file's printer section into `buffer` (MAX_PATH characters). Non-zero when
// it is not empty; 0 (empty buffer) when the ini path is not absolute or the key is empty.
DWORD InstallIniGetDefaultZst(LPWSTR buffer, DriverContext *context);
DWORD InstallFactoryGetDefaultZst(LPWSTR buffer, DriverContext *context);
DWORD InstallUserGetDefaultZst(LPWSTR buffer, DriverContext *context);
// A "DefaultZst" value resolved in the driver directory into `buffer` (MAX_PATH characters)
// when it names a file the driver may use: canonical (storage/data_dirs.h), no device name,
// not a network or device path. FALSE, empty buffer, otherwise.
BOOL InstallResolveDefaultZst(LPWSTR buffer, LPCWSTR value, DriverContext *context);

// The markers: "BatchInstallDone" and "DrvInstSet" as decimal text.
BOOL InstallSetBatchDone(LPCWSTR ini, LPCWSTR section, DWORD value);
BOOL InstallSetInstSet(LPCWSTR ini, LPCWSTR section, DWORD value);
// "DrvInstSet" reads non-zero.
BOOL InstallIsInstSet(LPCWSTR ini, LPCWSTR section);
// "BatchInstallDone" into `file` and, with `alsoPrinterData`, printer data "BatchInstallDone".
BOOL InstallSetBatchDoneAll(LPCWSTR file, LPCWSTR section, DWORD value, BOOL alsoPrinterData, DriverContext *context);

// A file name with a base name and an extension of 1-3 characters that exists; the same with
// the extension "zsb" (any case).
BOOL FileExistsWithExtension(LPCWSTR path);
BOOL PathIsPackageFile(LPCWSTR path);

// The install ini's settings of the context's printer: the default presets and quality files
// of its "DefaultZst", the user code, ids and authentication keys. 0 when there is no install
// ini the caller can record in, or when the section was pending without "DefaultZst" (the
// section is then marked done); 1 otherwise (the caller goes on with
// InstallApplyIniDefaultSettings).
DWORD InstallApplyIniSettings(DriverContext *context);
