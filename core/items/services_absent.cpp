// The services of the neighbouring subsystems as they behave while their libraries and pages
// are not present: no page windows and no data manager.
#include "core/items/services.h"

// Without the data manager the fetch state is 0 and nothing is fetched.
DWORD DataMgrGetFetchState(DriverContext *) { return 0; }
DWORD DataMgrSyncStatusConfig(DriverContext *) { return 0; }
DWORD DataMgrSyncRemoteConfig(DriverContext *) { return 0; }

// Without the data manager no server configuration is fetched.
BOOL DataMgrFetchServerSettings(DriverContext *) { return FALSE; }

// Without the data manager there is no server and no server devmode.
BOOL DataMgrFetchServerDevmode(DriverContext *, BYTE *, DWORD *serverType) {
  if (serverType) *serverType = 0;
  return FALSE;
}
