// The administrator's locked defaults as a section of the user settings file, named after the
// printer with ".DefaultSection" appended and written in the settings-file format so that it
// survives a change of devmode layout; their refresh after a driver upgrade; and the expansion of
// the "%SYSTEMDRIVE%" and "%SYSTEMROOT%" prefixes of paths written into ini files.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR DEFAULT_SECTION_SUFFIX[] = W(".DefaultSection");

// Loads the default section into the working devmode, the printer-level items 10004-10434 and
// the tray and media names 1453-1543 included; FALSE when the section holds no zdmMachineID.
BOOL DefaultSettingsLoad(DriverContext *context);
// Writes the working devmode's items as the default section; FALSE only without memory or path.
BOOL DefaultSettingsSave(DriverContext *context);
// Takes the default section (or, without one, "LockDefaultData") through the current model and
// stores it again as both; the locked values of printer data win over the section's text. The
// working devmode is left as it was. 1; 0 without memory.
DWORD DefaultSettingsRefresh(DriverContext *context);
// Sets every existing item of first-last again to its current value through validation, so a
// value the model no longer offers becomes the model default.
void ItemRevalidateRange(DriverContext *context, WORD first, WORD last);

// Expands a leading "%SYSTEMDRIVE%" or "%SYSTEMROOT%" (any letter case) of `path` (`size`
// characters) in place. TRUE for a drive-qualified path (unchanged) and for an expansion that
// gave a path; FALSE for any other path (unchanged) and for an expansion that did not fit (the
// path becomes empty).
BOOL PathExpandSystemVariables(LPWSTR path, DWORD size, DriverContext *context);
// The two expansions of `rest` into `buffer`; empty when the result does not fit.
void PathExpandSystemDrive(LPWSTR buffer, DWORD size, LPCWSTR rest, DriverContext *context);
void PathExpandSystemRoot(LPWSTR buffer, DWORD size, LPCWSTR rest, DriverContext *context);
