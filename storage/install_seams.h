// Services the printer initialisation calls whose full forms belong to other parts of the
// settings storage and printer communication: the install ini and its pending settings, and a
// few job-information and bidirectional-state steps. The forms in install_seams.cpp behave as on
// a machine where those pieces hold nothing (no install ini, no job-information library); each
// goes when its full form lands.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"
#include "storage/factory_import.h"
#include "storage/install_apply.h"
#include "storage/install_ini.h"
#include "storage/locale_defaults.h"
#include "ui64/devicecomm/bidi_state.h"

// Install ini (the administrator's one-time settings).
// 1 when a whole-settings file was applied.
DWORD InstallApplyIniDefaultSettings(DWORD flags, DriverContext *context, DWORD perUser);
// The default package of the factory settings file; 1.
DWORD InstallApplyFactoryPackage(DWORD flags, DWORD type, DriverContext *context);

// Job information and bidirectional state.
void JobInfoResetDevmodeFlags(DriverContext *context);
void JobInfoClearAndPutByMask(DriverContext *context, DWORD mask);
// Printer data "ZCapability" (REG_DWORD).
BOOL PrnGetZCapability(HANDLE printer, DWORD value, DriverContext *context);
// Asks the remote-configuration data manager to clear what it saved for the printer.
BOOL DataMgrClearSavedInfo(DriverContext *context);
