// The services of the neighbouring subsystems as they behave while their libraries and pages
// are not present: no page windows, no data manager and no
// job-information library.
#include "core/items/services.h"

#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"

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

// Without the bidirectional-status library the printer cannot be asked: the refresh fails.
DWORD BidiRefreshNoWindow(DriverContext *) { return 0; }

LONG BidiRequestRefresh(DriverContext *context, ULONGLONG parameter) {
  NotifyBidiRefresh record = {parameter, 0};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_BIDI_REFRESH, &record);
  return record.answer;
}

// Without the data manager no server configuration is fetched.
BOOL DataMgrFetchServerSettings(DriverContext *) { return FALSE; }

// Every area of the printer-level settings and the font lists from storage; without the
// bidirectional ini there is nothing more to load.
DWORD BidiRefreshOnOpen(DriverContext *context) {
  DevSettingsLoadByType(context, (DWORD)DEV_SETTINGS_AREA_ALL);
  return 1;
}

// Without the print-notification library its items keep their values.
void PrintNotifyQuery(DriverContext *, DWORD) {}

// Without the bidirectional-status library there is no state to load and no tray of the device
// to copy.
LONG BidiLoadState(DriverContext *, void *) { return 0; }
void BidiApplyDefaultTrays(DriverContext *) {}

// Without the job-information library there is nothing to bring in step.
void JobInfoSync(DriverContext *) {}

// Without the data manager there is no server and no server devmode.
BOOL DataMgrFetchServerDevmode(DriverContext *, BYTE *, DWORD *serverType) {
  if (serverType) *serverType = 0;
  return FALSE;
}
