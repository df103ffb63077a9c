// Switches fixed when the driver is built, and two small item rules that read them. Nothing
// changes a switch at run time.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Highest feature level the build supports (levels 0 to 5).
constexpr DWORD BUILD_FEATURE_LEVEL_LIMIT = 6;
// Number of static switches (1 to 8).
constexpr DWORD STATIC_SWITCH_COUNT = 8;

// The feature-level test: 1 for the levels below 6, 0 otherwise. The context is not used.
INT BuildLevelIsSupported(const DriverContext *context, DWORD level);
// ItemSetValueById(item, value); the build's value switch is off, so the value is always
// written as given whatever the mode.
DWORD ItemSetValueSwitched(DWORD mode, WORD item, ULONGLONG value, DriverContext *context);
// The chapter-label switch: 0.
DWORD StaticSwitchChapterLabel(void);
// The constant "on" switch: 1. It gates the job-information requests, the common settings block
// and the merge steps that go with it.
DWORD BuildSwitchOn(void);
// The constant "off" switch: 0. It gates the user-code provider, whose paths never run.
DWORD BuildSwitchOff(void);
// Static switch `index` (1-8; only switch 1 is on); 0 outside 1-8.
DWORD StaticSwitchIsOn(DWORD index);
// Tray substitution (build option 15, off).
BOOL TraySubstIsEnabled(void);
// The value of items 1462-1493 (wdmCustomFunc0 to wdmCustomFunc31); 0 for any other id.
ULONGLONG ItemGetCustomFunc(const DriverContext *context, WORD id);
