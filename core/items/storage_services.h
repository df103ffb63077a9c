// Services of the settings storage that the devmode builder, the merge and the sheet workers call: printer-level
// loads, settings-file loads, quality and watermark lists, administrator lock data, the stored
// printer devmode and the default font face. The printer-level items and the administrator
// lock data are the settings storage's (storage/); the forms still built into the core
// (storage_absent.cpp) behave as on a printer that has nothing stored yet.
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
// Writes the default settings files' items and the printer-level items of the last-settings
// file (SetFileSavePrinterItems with flag 8 and no file).
void InstallWriteDefaultZstItems(DriverContext *context);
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

// The per-printer and per-user installation steps that the printer events and the devmode
// conversion run. Until the installation is built they behave as on a printer that has nothing
// stored and nothing pending (storage_absent.cpp).
// The per-printer initialisation of `type` (0 first use from the default devmode, 1 printer
// initialisation or a devmode that does not convert, 2 an added connection, 5 pending install
// settings); writes the resulting 1236-byte devmode into `output` when one is given (the caller
// passes only an output that holds 1236 bytes). FALSE on failure.
BOOL InstallInitPrinter(HANDLE printer, BYTE *output, DWORD type);
// Writes the install stamps of `kind` (mode 2 also the first-install time); FALSE on failure.
BOOL InstallWriteStamps(HANDLE printer, DWORD kind, DWORD mode);
// Printer data "BatchInstallDone" is non-zero.
BOOL InstallIsBatchDone(HANDLE printer, DWORD ignored);
// The administrator install ini, or the factory settings file, still holds settings for the
// printer.
BOOL InstallIniHasPendingSettings(LPCWSTR printerName);
BOOL InstallIniHasPendingSettingsOf(HANDLE printer);
BOOL InstallFactoryFileHasPendingSettings(LPCWSTR printerName, HANDLE printer);
// Copies the default files into place (flag 4096 on upgrades); FALSE on failure.
BOOL InstallApplyDefaultFiles(DriverContext *context, DWORD flags);
// Creates the per-printer user settings file on first use.
void InstallCreateUserSettingsFile(HANDLE printer, DWORD reserved, DWORD mode, DriverContext *context);
// The per-user copies of an added connection: list files, the user's settings upgrade of
// `type`, the batch-install settings (this one answers 0 on success, 1 on failure).
BOOL InstallCopyListFilesToUser(HANDLE printer);
BOOL InstallUpgradeUserSettings(HANDLE printer, DWORD type);
DWORD InstallCopyBatchSettingsToUser(HANDLE printer, const PRINTER_INFO_2W *info);
// Writes "BatchInstallDone" = `value` into `section` of the ini file `path`.
void InstallSetBatchDone(LPCWSTR path, LPCWSTR section, DWORD value);
// Re-registers the model in the model data-base ini when its stored names or version differ.
void ModelDbUpdate(DriverContext *context);
// Raises the feature notification that lets the handlers load what they defer (the chapter list).
DWORD FeatureRequestDeferredLoad(DriverContext *context);
