// The administrator's locked values in printer data: applying them to a devmode, saving them,
// the administrator's whole default devmode, the authentication mode, the user-settings switch,
// how the model offers the resolution, and the custom media list, which is kept the same way.
// The lock bits themselves are printer-level items (saved by storage/printer_level_items.h).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Printer-data values of the locked items and of the administrator's default devmode.
static constexpr WCHAR LOCK_VALUE_DEFAULT[] = W("LockDefaultData");
static constexpr WCHAR LOCK_VALUE_AUTHENTICATION[] = W("AuthenticationMode");
static constexpr WCHAR CUSTOM_MEDIA_VALUE_COUNT[] = W("CustomMediaDataNum");
static constexpr WCHAR CUSTOM_MEDIA_VALUE_DATA[] = W("CustomMediaData");

// One custom media slot as stored: its quota, its character set and its 8-bit name,
// zero-terminated and zero-filled.
constexpr DWORD CUSTOM_MEDIA_NAME_BYTES = 260;
#pragma pack(push, 1)
typedef struct CustomMediaRecord {
  DWORD quot;
  DWORD charSet;
  CHAR name[CUSTOM_MEDIA_NAME_BYTES];
} CustomMediaRecord;
#pragma pack(pop)
static_assert(sizeof(CustomMediaRecord) == 268, "a stored custom media record is 268 bytes");

// AdminLockApplyData is declared with the other storage services (core/items/storage_services.h).

// Writes the value of every lock that is on (4 bytes each); FALSE at the first failed write.
BOOL AdminLockSaveData(HANDLE printer, DriverContext *context);
// "LockDefaultData" into the work area's administrator default devmode. Only a value of exactly
// one devmode buffer with the driver's area bases is taken; the font-list items 10004-10011
// keep the context's values. FALSE, the buffer unchanged, otherwise or without the buffer.
BOOL AdminLockLoadDefaultData(HANDLE printer, DriverContext *context);
// The administrator default devmode as "LockDefaultData", with the passwords, keys and user
// codes (items 203, 207, 208, 610, 682, 1113-1115) empty: every user can read printer data.
BOOL AdminLockSaveDefaultData(HANDLE printer, DriverContext *context);
// Copies the administrator default devmode over the context's devmode; the font-list items
// 10004-10011 keep the context's values, so no count describes another list. FALSE without
// either buffer.
BOOL AdminLockCopyDefaultToDevmode(DriverContext *context);
// The 4 bytes of "AuthenticationMode" into `buffer`.
BOOL AdminLockGetAuthenticationMode(HANDLE printer, LPVOID buffer);
// How the model offers resolution item 38: 0 a list of options, 1 a number (with a non-zero
// value), -1 neither (no node, another node type, an empty list, a number of 0).
LONG AdminLockGetResolutionKind(DriverContext *context);

// The custom media list: every slot in use, each with quota 1, no name and character set 0.
void CustomMediaReset(DriverContext *context);
// "CustomMediaDataNum" (2 bytes) and "CustomMediaData" (one record per slot of
// wdmCustomMediaMaxNum, at most 16); FALSE when no memory or a write fails.
BOOL CustomMediaSave(HANDLE printer, DriverContext *context);
// Resets the list, then takes the stored count and records; the count is cut to the records
// read and the 16 slots. TRUE only when both values were read.
BOOL CustomMediaLoad(HANDLE printer, DriverContext *context);

// Item 1170 from the user's switch "Enabled" (build option 1 only, off in this build).
void UserSettingsEnabledLoad(DriverContext *context);
// The user's "Enabled" switch mapped: 1 gives 2, 0 gives 1, anything else 0. TRUE only when the
// key opened and the value was read.
BOOL RegGetUserSettingsEnabled(DWORD *value);
