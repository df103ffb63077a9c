// Devmode retrieval of the settings API and the routines the requests share with the enable
// and the status handlers.
#include "exclude/api/api_devmode.h"

#include "core/catalogue/context_template.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/os_tests.h"
#include "exclude/api/api_ids.h"

namespace {

constexpr DWORD kCapsShiftRange = 34;  // 1 when the vertical shift has a numeric range
constexpr WORD kItemShiftDir = 95;     // zdmShiftDir
constexpr WORD kItemShiftMarginX = 96; // zdmShiftMarginX

constexpr BYTE kOsKind95 = 0;
constexpr BYTE kOsKind98 = 3;

// The answer of a capability getter called on the context directly (no printer is opened
// around it); 0 when the identifier has no getter at the current version.
LONG CallCapsGetter(DriverContext *context, DWORD id) {
  const CapsIdRecord *record = CapsIdFind(id);
  if (!record || !record->getter) return 0;
  return record->getter(context, id, nullptr);
}

void SetToModelDefault(DriverContext *context, WORD item) {
  ItemSetUiValueById(context, item, ModelGetDefaultValue(item, context));
}

}  // namespace

void ApiResetShiftItems(DriverContext *context) {
  if (!context || !context->devmode) return;
  if (CallCapsGetter(context, kCapsShiftRange) != 0) return;
  SetToModelDefault(context, kItemShiftDir);
  SetToModelDefault(context, kItemShiftMarginX);
}

void DevmodeSetEnvOsKindAuto(DriverContext *context) {
  OSVERSIONINFOW version = {};
  BYTE kind = ENV_OS_KIND_NT40;
  if (OsGetVersion(&version)) {
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
      kind = version.dwMinorVersion != 0 ? kOsKind98 : kOsKind95;
    else if (version.dwMajorVersion >= 5)
      kind = ENV_OS_KIND_2000;
  }
  DevmodeSetEnvOSKind(context, kind);
}

void DevmodeRefreshOsFields(DriverContext *context) { DevmodeSetEnvOsKindAuto(context); }
