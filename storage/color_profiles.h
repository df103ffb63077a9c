// The user's colour profiles: a list kept in the user settings file (the list's counts in the
// language section, one section "ColorMatching<n><lang>" per entry with the profile's name and
// path), the computed items that describe it and the header test of a profile file.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr LONG COLOR_PROFILE_VALUE_FIRST = 200;     // stored value of profile 0
constexpr LONG COLOR_PROFILE_VALUE_ID_FIRST = 565;  // value id of profile 0
constexpr LONG COLOR_PROFILE_SLOTS = 16;            // value ids 565-580

LONG ColorProfileGetCount(DriverContext *context);         // "CmmCount", 0 when absent
LONG ColorProfileGetDefaultCount(DriverContext *context);  // "CmmDefault", 4 when absent
LONG ColorProfileGetMax(DriverContext *context);           // "CmmMax", 16 when absent
BOOL ColorProfileSetCount(DriverContext *context, LONG count);
// "ColorMatching<n><lang>" into the buffer (64 characters); the buffer.
LPWSTR ColorProfileGetSectionName(DriverContext *context, LPWSTR buffer, LONG n);
// Profile n's name and path straight from the file; FALSE when the entry has none.
BOOL ColorProfileReadEntry(DriverContext *context, LONG n, LPWSTR name, LPWSTR path, DWORD chars);
// Sets the profile-name and path items to profile n's texts (n at or past the count: 0; below
// 0: empty texts).
void ColorProfileLoadEntry(DriverContext *context, LONG n);
void ColorProfileLoadBoundEntry(DriverContext *context, LONG n);
void ColorProfileSaveEntry(DriverContext *context, LONG n);
void ColorProfileDeleteEntry(DriverContext *context, LONG n);
LONG ColorProfileIndexFromValue(DriverContext *context, LONG value);
LONG ColorProfileIndexFromItem(DriverContext *context, WORD item);
LONG ColorProfileGetSelectedIndex(DriverContext *context);
void ColorProfileSelect(DriverContext *context, LONG n);
ControlRecord *ColorProfileFindListControl(DriverContext *context);
// The profile-name control (2823 of page 4011), or null.
ControlRecord *ColorProfileFindModeControl(DriverContext *context);
ControlRecord *ColorProfileFindPathControl(DriverContext *context);
// Whether the file at the path starts with a colour-profile header.
BOOL ColorProfileCheckHeader(LPCWSTR path);
// The computed items 1292-1307 of the profile list; 0 for the others.
LONG ColorProfileEvalComputed(DriverContext *context, WORD id);
void ColorMatchingRememberValue(DriverContext *context);
void ColorMatchingFixMissingProfiles(DriverContext *context);
// 15, 16 and 36, in every library.
INT ColorProfileOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// The profile list's commands without windows (the service and graphics libraries).
INT ColorApiOnCommand(DriverContext *context, WORD code, void *work);
