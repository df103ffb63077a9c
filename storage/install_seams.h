// Services the printer initialisation calls whose full forms belong to other parts of the
// settings storage and printer communication: the install ini and its pending settings, and a
// few job-information and bidirectional-state steps. The forms in install_seams.cpp behave as on
// a machine where those pieces hold nothing (no install ini, no job-information library); each
// goes when its full form lands.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Install ini (the administrator's one-time settings).
BOOL InstallIniHasPendingSettings(LPCWSTR printerName);
BOOL InstallIniHasPendingSettingsCtx(DriverContext *context);
// 0 when there is no install ini or the printer's section was pending without "DefaultZst".
DWORD InstallApplyIniSettings(DriverContext *context);
// 1 when a whole-settings file was applied.
DWORD InstallApplyIniDefaultSettings(DWORD flags, DriverContext *context, DWORD perUser);
// The default package of the factory settings file; 1.
DWORD InstallApplyFactoryPackage(DWORD flags, DWORD type, DriverContext *context);
// After a rename: the first-run user ini written under the new name; 1.
DWORD LocaleRewriteUserIni(LPCWSTR printerName, DriverContext *context);

// Job information and bidirectional state.
void JobInfoResetDevmodeFlags(DriverContext *context);
void JobInfoClearAndPutByMask(DriverContext *context, DWORD mask);
// Deletes the printer's section of "zorbidi.ini" in the machine data directory; 0 only
// without memory.
DWORD BidiIniDeleteSection(DriverContext *context);
// Printer data "BidiFlag", "BidiExFlag" and "BidiFunc" (REG_DWORD).
BOOL BidiSetPrinterFlag(HANDLE printer, DWORD value);
BOOL BidiSetPrinterExFlag(HANDLE printer, DWORD value);
BOOL BidiSetPrinterFunc(HANDLE printer, DWORD value);
// Printer data "ZCapability" (REG_DWORD).
BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *context);
// Asks the remote-configuration data manager to clear what it saved for the printer.
BOOL DataMgrClearSavedInfo(DriverContext *context);
