// Services the printer initialisation calls from other parts of the settings storage and printer
// communication, and the printer's capability mark.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"
#include "storage/factory_import.h"
#include "storage/install_apply.h"
#include "storage/install_ini.h"
#include "storage/locale_defaults.h"
#include "storage/user_install.h"
#include "ui64/devicecomm/bidi_state.h"
#include "ui64/devicecomm/jobinfo_client.h"

// Printer data "ZCapability" (REG_DWORD).
BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *context);
// Asks the remote-configuration data manager to clear what it saved for the printer.
BOOL DataMgrClearSavedInfo(DriverContext *context);
