// The fixed build-option set, the data-manager synchronisation it gates and the model flags.
#include "core/context/build_options.h"

#include "core/items/services.h"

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
