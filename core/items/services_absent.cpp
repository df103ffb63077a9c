// The services of the neighbouring subsystems as they behave while their libraries and pages
// are not present: no page windows, no data manager and no
// job-information library.
#include "core/items/services.h"

#include "core/items/item_values.h"

namespace {

constexpr WORD kItemUserCodeGet = 716;  // zdmUserCodeGet
constexpr WORD kItemUserCodeDll = 719;  // zdmUserCodeDLL

}  // namespace

// Without the data manager the fetch state is 0 and nothing is fetched.
DWORD DataMgrGetFetchState(DriverContext *) { return 0; }
DWORD DataMgrSyncStatusConfig(DriverContext *) { return 0; }
DWORD DataMgrSyncRemoteConfig(DriverContext *) { return 0; }

// Without the job-information library no session opens: nothing is read or sent.
void JobInfoOpen(DriverContext *) {}
void JobInfoClose(DriverContext *) {}
void JobInfoGetByMask(DriverContext *, DWORD) {}
void JobInfoPutByMask(DriverContext *, DWORD) {}
void JobInfoSendByMask(DriverContext *, DWORD) {}

// Nothing is fetched; the environment bytes of a provider's user code are cleared in any case.
void JobInfoFetchByMask(DriverContext *context, DWORD) {
  ItemSetValueById(context, kItemUserCodeGet, 0);
  ItemSetValueById(context, kItemUserCodeDll, 0);
}

DWORD JobInfoNotify(DriverContext *, DWORD) { return 0; }

// Without the data manager no server configuration is fetched.
BOOL DataMgrFetchServerSettings(DriverContext *) { return FALSE; }

// Without the job-information library there is nothing to bring in step.
void JobInfoSync(DriverContext *) {}

// Without the data manager there is no server and no server devmode.
BOOL DataMgrFetchServerDevmode(DriverContext *, BYTE *, DWORD *serverType) {
  if (serverType) *serverType = 0;
  return FALSE;
}
