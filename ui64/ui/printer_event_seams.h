// Installation steps the printer events and the devmode conversion call whose storage modules
// are built beside them: the install ini's pending tests and its batch-install marker, the
// deferred load of the feature handlers, and the job-information sync of a first use. The
// forms in printer_event_seams.cpp behave as on a machine where those pieces hold nothing (no
// install ini, no factory settings pending, no feature handler to ask, no job-information
// library); each goes when its module lands, with the same declaration.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "storage/install_ini.h"

// Raises the feature notification that lets the handlers load what they defer.
DWORD FeatureRequestDeferredLoad(DriverContext *context);
// Brings the devmode's job-information bytes and the user code in step with the library.
void JobInfoSync(DriverContext *context);
