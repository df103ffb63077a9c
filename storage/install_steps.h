// Steps of the printer initialisation and of the install-time application that the per-user
// layer runs. Their full forms belong to the printer initialisation and the install-time
// application; until those are built, install_steps_absent.cpp holds forms that behave as on a
// printer with nothing to apply.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The per-printer initialisation of `type` (2 connection, 6 per-user); 1, 0 without a context.
DWORD InstallInitPrinter(HANDLE printer, LPBYTE output, DWORD type);
// The install stamps of the printer's section: mode 0 machine file, 1 per-user file, 2 machine
// file with the first stamp too. 1 on success.
DWORD InstallWriteStamps(HANDLE printer, DWORD type, DWORD mode);
// The factory settings into the machine (or, per-user, the user's) settings file.
DWORD InstallCreateUserSettingsFile(HANDLE printer, BOOL versionOnly, DriverContext *context);
DWORD InstallCreateUserSettingsFileEx(HANDLE printer, BOOL versionOnly, DriverContext *context, BOOL perUser);
// The shipped default files put into place; 0 only without memory.
DWORD InstallApplyDefaultFiles(DriverContext *context, DWORD flags);
// A settings file's install subset, free sizes and watermarks into the user's settings.
DWORD InstallLoadSettingsFile(LPCWSTR file, LPCWSTR language, DriverContext *context);
DWORD InstallLoadFreeSizes(LPCWSTR file, LPCWSTR language, DriverContext *context);
DWORD InstallLoadStamps(LPCWSTR file, LPCWSTR language, DriverContext *context);
// Brings the job information and the user code in step with the library.
void JobInfoSync(DriverContext *context);
