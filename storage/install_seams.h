// Services of printer communication that the printer initialisation calls: a few
// job-information, data-manager and bidirectional-state steps. The forms in install_seams.cpp
// behave as on a machine without the job-information library and data manager; each goes when
// its full form lands.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"
#include "storage/factory_import.h"
#include "storage/install_apply.h"
#include "storage/install_ini.h"
#include "storage/locale_defaults.h"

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
