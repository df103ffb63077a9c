// User codes of a local printer: the log code of the printer's job accounting, taken from the
// printer's data when that data marks the server log code as in use, else from the user-code
// ini "zoruser.ini" of the machine data directory, whose keys are created when missing.
//
// A code is at most 8 characters; a code holding a control character or a double quote reads
// as empty, since it ends quoted in the job's PJL.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Loads the printer's user code into zdmLogCodeUse and zdmLogCode: 1 when a code was loaded
// (possibly empty); 0 for a printer connected from another machine or when memory fails.
DWORD UserCodeLoadForPrinter(DriverContext *context);
// Loads the use flag, the code and the fixed flag from "zoruser.ini" into zdmLogCodeUse,
// zdmLogCode, zdmDllLogCode and the environment byte zdmUserCodeFIX, creating the keys that are
// missing. 1, or 0 when memory fails (nothing changed).
DWORD UserCodeLoadFromIni(DriverContext *context);

// The entry points of the user-code set-up, reload, load and save, switched off in this build:
// the first two answer 1, none does anything.
DWORD UserCodeSetupIni(DriverContext *context);
DWORD UserCodeReload(DriverContext *context);
void UserCodeLoad(DriverContext *context);
void UserCodeSave(DriverContext *context);
