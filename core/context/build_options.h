// The fixed build-option set, the data-manager synchronisation it gates and the model flags.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Options tested by the code.
enum BuildOption : DWORD {
  BUILD_OPTION_REMOTE_CONFIG = 0,     // remote-configuration data manager
  BUILD_OPTION_8BIT_INPUT = 2,        // 8-bit input characters
  BUILD_OPTION_STATUS_MANAGER = 7,    // status data manager
  BUILD_OPTION_AUTH_UI = 8,           // the fingerprint authentication plug-in's page
  BUILD_OPTION_UI_CONTROL = 10,       // the UI-control plug-ins
  BUILD_OPTION_TRAY_SUBST = 15,       // tray substitution
  BUILD_OPTION_BIDI_OFF = 37,         // bidirectional support switched off
  BUILD_OPTION_COUNT = 128,
};

// The fixed set: option n is bit n % 32 of word n / 32 (7 and 23 on).
constexpr DWORD BUILD_OPTION_SET[BUILD_OPTION_COUNT / 32] = {0x00800080, 0, 0, 0};
constexpr BOOL BuildOptionInFixedSet(DWORD option) {
  return option < BUILD_OPTION_COUNT && ((BUILD_OPTION_SET[option / 32] >> (option % 32)) & 1);
}
// 1 when option `option` of the fixed set is on; 0 for every other number. Defined alone in
// build_flag.cpp, so that a test program may link its own form that turns on options the
// shipped set leaves off.
BOOL BuildFlagIsSet(DWORD option);
// For option 0 when on, the fetch of TALVENSV.dll (DataMgrSyncStatusConfig); for option 7 when
// on, the fetch of ZMBIDISS.dll (DataMgrSyncRemoteConfig); their result. 0 for any other option or an option that is off. `ignored` is unused.
DWORD DataMgrSyncIfEnabled(DWORD option, ULONGLONG ignored, DriverContext *context);
// 1 when any bit of `mask` is set in the context's model flags (zero in this build).
BOOL DriverModelFlagIsSet(const DriverContext *context, DWORD mask);
