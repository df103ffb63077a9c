// The registry values by which the maker's companion applications announce themselves.
#include "core/system/companions.h"

namespace {

typedef struct CompanionRow {
  DWORD kind;
  LPCWSTR key;    // under HKEY_LOCAL_MACHINE
  LPCWSTR value;  // a DWORD, not 0 when installed
} CompanionRow;

constexpr CompanionRow kCompanions[] = {
    {COMPANION_JOB_BINDER, W("Software\\ZORVA\\Plexavine\\JobBinder"), W("INSTALL_COUNT")},
    {COMPANION_PREVIEW,    W("Software\\ZORVA\\Plexavine\\Preview"),   W("VERSION")},
};

}  // namespace

BOOL CompanionIsInstalled(DWORD kind, struct DriverContext * /*context*/) {
  for (const CompanionRow &row : kCompanions) {
    if (row.kind != kind) continue;
    HKEY key = nullptr;
    if (RegOpenKeyW(HKEY_LOCAL_MACHINE, row.key, &key) != ERROR_SUCCESS) return FALSE;
    DWORD value = 0, type = 0, size = sizeof(value);
    LSTATUS status = RegQueryValueExW(key, row.value, nullptr, &type, (LPBYTE)&value, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && value != 0;
  }
  return FALSE;
}

BOOL CompanionNoneInstalled(DWORD /*kind*/, struct DriverContext * /*context*/) { return FALSE; }
