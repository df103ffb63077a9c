// The services of the neighbouring subsystems as they behave while their libraries and pages
// are not present: no page windows and no job-information library.
#include "core/items/services.h"

#include "core/items/item_values.h"

namespace {

constexpr WORD kItemUserCodeGet = 716;  // zdmUserCodeGet
constexpr WORD kItemUserCodeDll = 719;  // zdmUserCodeDLL

}  // namespace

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

// Without the job-information library there is nothing to bring in step.
void JobInfoSync(DriverContext *) {}
