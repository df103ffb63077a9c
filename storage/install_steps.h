// Steps of the install-time application that the per-user layer runs. Their full forms belong to
// that part; until it is built, install_steps_absent.cpp holds forms that behave as on a printer
// with nothing to apply.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// A settings file's install subset, free sizes and watermarks into the user's settings.
DWORD InstallLoadSettingsFile(LPCWSTR file, LPCWSTR language, DriverContext *context);
DWORD InstallLoadFreeSizes(LPCWSTR file, LPCWSTR language, DriverContext *context);
DWORD InstallLoadStamps(LPCWSTR file, LPCWSTR language, DriverContext *context);
