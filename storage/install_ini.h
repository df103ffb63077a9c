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
// of its "DefaultZst", the user code, ids and authentication keys, the spool keys (the factory
// file's, then the install ini's). 0 when there is no install ini, or when the section was
// pending without "DefaultZst" (the section is then marked done); 1 otherwise, also when the
// caller cannot record in the install ini (nothing is applied then): the caller goes on with
// InstallApplyIniDefaultSettings.
DWORD InstallApplyIniSettings(DriverContext *context);
// The whole-settings file of the install ini's "DefaultZst" (or, on a per-user
// re-initialisation of a terminal server with nothing left in the install ini, of the user
// settings file's "DefaultZst"): its install subset, printer-level items, presets and quality
// files, free sizes and watermarks, with the ids and authentication values the install ini set
// kept; the job-information items sent and stored, "DrvInstSet" = 1. The section is marked done
// and its "DefaultZst" deleted whenever a name was found. 1 when a file was applied.
DWORD InstallApplyIniDefaultSettings(DWORD flags, DriverContext *context, DWORD perUser);
// The default package named by the factory file's "DefaultZst" (a ".zsb" file), applied with
// `flags`; the markers written for `type` (printer data except for type 2); the install ini's
// "DefaultZstName" and "BatchInstallDone" of the printer deleted, except for a user's own
// re-initialisation (type 6, otherwise handled as type 2). 1.
DWORD InstallApplyFactoryPackage(DWORD flags, DWORD type, DriverContext *context);
// The printer-level items of the language section of `file` (without the user-code items),
// then its default presets and quality files registered in the user's lists (flags | 1). 1
// when both were installed.
DWORD InstallApplyPackage(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context);
