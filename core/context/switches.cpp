// Switches fixed when the driver is built.
#include "core/context/switches.h"

#include "core/context/build_options.h"
#include "core/items/item_values.h"

namespace {

// The value switch of ItemSetValueSwitched: with it on, mode 1 would write 0.
constexpr BOOL kValueSwitch = FALSE;
constexpr DWORD kValueSwitchMode = 1;

// Static switches 1 to 8, in order.
constexpr DWORD kStaticSwitches[STATIC_SWITCH_COUNT] = {
    1,  // 1
    0,  // 2
    0,  // 3
    0,  // 4
    0,  // 5
    0,  // 6
    0,  // 7
    0,  // 8
};

constexpr WORD kItemCustomFuncFirst = 1462;  // wdmCustomFunc0
constexpr WORD kItemCustomFuncLast = 1493;   // wdmCustomFunc31

}  // namespace

INT BuildLevelIsSupported(const DriverContext * /*context*/, DWORD level) {
  return level < BUILD_FEATURE_LEVEL_LIMIT ? 1 : 0;
}

DWORD ItemSetValueSwitched(DWORD mode, WORD item, ULONGLONG value, DriverContext *context) {
  if (kValueSwitch && mode == kValueSwitchMode) value = 0;
  return ItemSetValueById(context, item, value);
}

DWORD BuildSwitchOn(void) { return 1; }

DWORD BuildSwitchOff(void) { return 0; }

DWORD StaticSwitchChapterLabel(void) { return 0; }

DWORD StaticSwitchIsOn(DWORD index) {
  if (index < 1 || index > STATIC_SWITCH_COUNT) return 0;
  return kStaticSwitches[index - 1];
}

BOOL TraySubstIsEnabled(void) { return BuildFlagIsSet(BUILD_OPTION_TRAY_SUBST); }

ULONGLONG ItemGetCustomFunc(const DriverContext *context, WORD id) {
  if (id < kItemCustomFuncFirst || id > kItemCustomFuncLast) return 0;
  return ItemGetValueById(context, id, nullptr);
}
