// The fixed build-option set, the data-manager synchronisation it gates and the model flags.
#include "core/context/build_options.h"

#include "core/items/services.h"

namespace {

// Bit n in word n / 32, bit n mod 32. Nothing changes the set at run time.
constexpr DWORD kBuildOptions[BUILD_OPTION_COUNT / 32] = {0x00800080, 0, 0, 0};

}  // namespace

BOOL BuildFlagIsSet(DWORD option) {
  if (option >= BUILD_OPTION_COUNT) return FALSE;
  return (kBuildOptions[option / 32] >> (option % 32)) & 1;
}

DWORD DataMgrSyncIfEnabled(DWORD option, ULONGLONG, DriverContext *context) {
  if (!BuildFlagIsSet(option)) return 0;
  // Option 0's manager fetches the status configuration, option 7's the remote configuration.
  if (option == BUILD_OPTION_REMOTE_CONFIG) return DataMgrSyncStatusConfig(context);
  if (option == BUILD_OPTION_STATUS_MANAGER) return DataMgrSyncRemoteConfig(context);
  return 0;
}

BOOL DriverModelFlagIsSet(const DriverContext *context, DWORD mask) {
  if (!context || !context->workArea) return FALSE;
  return (context->workArea->modelFlags & mask) != 0;
}
