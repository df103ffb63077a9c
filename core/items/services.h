// Services of the property-sheet engine, the feature pages and printer communication that the
// core calls. Their full forms arrive with those subsystems; the forms built into the core
// (services_absent.cpp) behave as each service does when its library or page is not present.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Property-sheet engine and resources.

// Puts the string `stringId` of the context's language resource library into `buffer` of
// `capacity` characters, or an empty string when the library or the string is missing;
// `decorate` applies the value decoration (ui64/ui/resources.h, linked into every library).
void ResLoadString(DriverContext *context, INT stringId, LPWSTR buffer, INT capacity, BOOL decorate);
// The built-in page hook offered every page and control message first; non-zero: handled. It acts
// only on a page's own messages: a control's message (control not null) it answers with 0.
INT PageBuiltinHook(DriverContext *context, PageRecord *page, ControlRecord *control,
                    UINT message);

// Data managers: fetch state 0 (nothing to do), 1 (fetched) or 2 (fetch due), and the two
// one-time configuration fetches (result 0: none).
DWORD DataMgrGetFetchState(DriverContext *context);
DWORD DataMgrSyncStatusConfig(DriverContext *context);
DWORD DataMgrSyncRemoteConfig(DriverContext *context);

// Job-information library.
void JobInfoOpen(DriverContext *context);
void JobInfoClose(DriverContext *context);
void JobInfoGetByMask(DriverContext *context, DWORD mask);
void JobInfoPutByMask(DriverContext *context, DWORD mask);
void JobInfoSendByMask(DriverContext *context, DWORD mask);
void JobInfoFetchByMask(DriverContext *context, DWORD mask);
// The library's result for the open session; 0 when no session is open.
DWORD JobInfoNotify(DriverContext *context, DWORD code);
// The items of the categories in `mask` from and to printer data, each under the item's own
// name; the password and key categories (mask bits 0x4, 0x80, 0x1000, 0x2000) kept protected for
// the user who wrote them (another user's value reads as empty). Load answers 0.
DWORD JobInfoLoadItemsByMask(DriverContext *context, DWORD mask);
void JobInfoSaveItemsByMask(DriverContext *context, DWORD mask);

// Refreshes the printer's installed options and state into the context's devmode without a
// status window; non-zero on success, 0 when the refresh failed.
DWORD BidiRefreshNoWindow(DriverContext *context);

// Raises feature notification 17 with {parameter; answer 0} and returns the answer field.
LONG BidiRequestRefresh(DriverContext *context, ULONGLONG parameter);

// For a printer whose settings are configured on a server, fetches and applies the server's
// settings files; FALSE when there is nothing to fetch.
BOOL DataMgrFetchServerSettings(DriverContext *context);
// Loads every device-settings area and the fonts when a context opens; 1.
DWORD BidiRefreshOnOpen(DriverContext *context);
// Asks the print-notification library for its capabilities and (unless mode bit 0) values.
void PrintNotifyQuery(DriverContext *context, DWORD mode);
// The bidirectional state when the document sheet opens.
LONG BidiLoadState(DriverContext *context, void *none);
// Copies the device's default trays into the document settings.
void BidiApplyDefaultTrays(DriverContext *context);
// The device's default trays were applied ("BidiExFlag" of the printer data is non-zero);
// BidiSetExFlag records it.
BOOL BidiIsExFlagSet(DriverContext *context);
void BidiSetExFlag(DriverContext *context);

// Brings the devmode's job-information bytes and the user code in step with the job-information
// library.
void JobInfoSync(DriverContext *context);

// Copies the server's devmode (DEVMODE_TOTAL_SIZE bytes) into `buffer` when the data manager is
// usable and the server holds one; reports the server type. FALSE when nothing was copied.
BOOL DataMgrFetchServerDevmode(DriverContext *context, BYTE *buffer, DWORD *serverType);
