// Installation steps the printer events and the devmode conversion call whose storage modules
// are built beside them: the install ini's pending tests and its batch-install marker, the
// deferred load of the feature handlers, and the job-information sync of a first use. The
// forms in printer_event_seams.cpp behave as on a machine where those pieces hold nothing (no
// install ini, no factory settings pending, no feature handler to ask, no job-information
// library); each goes when its module lands, with the same declaration.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The administrator install ini (by printer handle), or the factory settings file, still holds
// settings for the printer.
BOOL InstallIniHasPendingSettingsOf(HANDLE printer);
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR printerName, HANDLE printer);
// Writes "BatchInstallDone" = `value` into `section` of the ini file `ini`.
BOOL InstallSetBatchDone(LPCWSTR ini, LPCWSTR section, DWORD value);
