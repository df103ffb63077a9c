// Services of the settings storage that the devmode builder, the merge and the sheet workers call: printer-level
// loads, settings-file loads, quality and watermark lists, administrator lock data, the stored
// printer devmode, the default font face and the installation check. All are the settings
// storage's (storage/).
#pragma once
#include <windows.h>

#include <winspool.h>

#include "core/catalogue/context_template.h"

// Areas of DevSettingsLoadArea.
constexpr LONG DEV_SETTINGS_AREA_ALL = -1;
constexpr LONG DEV_SETTINGS_AREA_PRINTER = 1;

// Loads the printer-level items of one storage area (-1 all) from printer data; 1.
DWORD DevSettingsLoadArea(HANDLE printer, DriverContext *context, LONG area, DWORD mode);
// Loads the printer-level settings of one kind (2: area 2 and the fonts); 1.
DWORD DevSettingsLoadByType(DriverContext *context, DWORD kind);
// Loads a settings file into the context under `flags`; FALSE when nothing was loaded.
BOOL SetFileLoad(HANDLE printer, DriverContext *context, LPCWSTR path, DWORD flags);
// Loads quality setting n of the user's list; the name of the entry under `key`.
void QualityLoadByIndex(DriverContext *context, LONG n);
void QualityLoadNameByKey(DriverContext *context, LPCWSTR key);
// Reloads the active user watermark when the watermark is on.
void StampReloadCurrent(DriverContext *context);
// Applies every administrator lock that is on; FALSE at the first lock value that cannot be read.
BOOL AdminLockApplyData(HANDLE printer, DriverContext *context);
// Copies the printer's stored devmode into the context's devmode when it fits the driver's
// layout; FALSE (the devmode unchanged) otherwise.
BOOL DevmodeLoadPrinterDefault(DriverContext *context);
// The default font face of the watermark, header/footer and copy-protection texts into
// `buffer` (32 characters).
void FontGetDefaultName(DriverContext *context, LPWSTR buffer);

// The installation check every entry point of the interface library runs first: 1 when the
// printer may be used (flags 1 enable the client-connection branch; `info` may be null).
DWORD InstallUpdatePrinterEx(HANDLE printer, DWORD flags, const PRINTER_INFO_2W *info);
DWORD InstallUpdatePrinter(HANDLE printer);
// 1 when a change of the printer's name was handled.
DWORD InstallHandlePrinterRename(DriverContext *context);
// Writes the printer-level items into the default settings file the factory settings file names
// (storage/install_apply.h); 1. SetFileSavePrinterItems with flag 8 and no file writes them into
// the last-settings file.
DWORD InstallWriteDefaultZstItems(DriverContext *context);
void SetFileSavePrinterItems(LPCWSTR file, DWORD flags, DriverContext *context);
// Frees the device-font lists the context loaded.
void FontFreeDeviceLists(DriverContext *context);
// First-run display language, paper, unit and user-code defaults of the user.
void LocaleInitFirstRunDefaults(LPCWSTR printerName, DriverContext *context);
// Paper and unit from the user's country.
void LocaleApplyCountryDefaults(DriverContext *context);
// Writes one printer-level item into printer data; FALSE when it could not be written.
BOOL DevSettingsSaveItemToPrinter(DriverContext *context, WORD item);
// Saves the document's device areas (3 and 1) of the printer level.
void DevSettingsSaveJobAreas(DriverContext *context);
// Reinstalls the default presets once per printer; FALSE when nothing was done.
BOOL PresetRefreshDefaults(DriverContext *context, DWORD mode);
// The registry switch "SaveDeviceSetup" of the maker's custom set-up is on.
BOOL RegIsSaveDeviceSetupOn(DriverContext *context);
