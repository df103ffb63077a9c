// The user's colour profiles: a list kept in the user settings file (the list's counts in the
// language section, one section "ColorMatching<n><lang>" per entry with the profile's name and
// path), the computed items that describe it and the header test of a profile file.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr LONG COLOR_PROFILE_VALUE_FIRST = 200;     // stored value of profile 0
constexpr LONG COLOR_PROFILE_VALUE_ID_FIRST = 565;  // value id of profile 0
constexpr LONG COLOR_PROFILE_SLOTS = 16;            // value ids 565-580
// The two signatures a profile made for this driver carries in its header: the colour-management
// module type (bytes 4-7) and the device manufacturer (bytes 48-51).
constexpr char COLOR_PROFILE_CMM_SIGNATURE[] = "ZCMM";
constexpr char COLOR_PROFILE_MAKER_SIGNATURE[] = "ZRVA";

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
// Whether the file at the wide path starts with the header of a profile this driver accepts:
// the two signatures above, the output-device class "prtr", RGB data and the "acsp" file mark.
BOOL ColorProfileCheckHeader(LPCWSTR path);
// The computed items 1292-1307 of the profile list; 0 for the others.
LONG ColorProfileEvalComputed(DriverContext *context, WORD id);
void ColorMatchingRememberValue(DriverContext *context);
void ColorMatchingFixMissingProfiles(DriverContext *context);
// 15, 16 and 36, in every library.
INT ColorProfileOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// Command 111's work: a new last entry from the dialogs' items when the list is not full. FALSE
// when it is full (nothing changes); without the items nothing is stored.
BOOL ColorProfileAdd(DriverContext *context);
// Command 112's deletion of the entry the list control selects; the index it had (-1 none).
LONG ColorProfileDeleteSelected(DriverContext *context);
// Command 124: the profile in effect for the adjustment mode and object into the dialogs' items.
void ColorProfileLoadForAdjustment(DriverContext *context);
// The profile list's commands without windows (the service and graphics libraries).
INT ColorApiOnCommand(DriverContext *context, WORD code, void *work);
