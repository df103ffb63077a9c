// The steps of install_steps.h not yet built, as they behave on a printer with nothing to
// apply.
#include "storage/install_steps.h"

DWORD InstallLoadSettingsFile(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
DWORD InstallLoadFreeSizes(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
DWORD InstallLoadStamps(LPCWSTR, LPCWSTR, DriverContext *) { return 1; }
