// Bringing a printer into a usable state on the machine: the per-printer initialisation that
// the printer events and the devmode conversion run, the installation check every entry point
// of the interface library runs first, the handling of a changed printer name, the first copy
// of the factory settings into a user settings file, the install stamps, the "BatchInstallDone"
// marker and the printer-level part of the last-settings text "zorlast.txt".
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Types of InstallInitPrinter.
enum InstallInitType : DWORD {
  INSTALL_INIT_DEFAULT_DEVMODE = 0,  // devmode conversion CDM_DRIVER_DEFAULT: returns the default devmode
  INSTALL_INIT_PRINTER = 1,          // printer event "initialise", or a devmode too old to convert
  INSTALL_INIT_CONNECTION = 2,       // printer event "add connection", client settings upgrade
  INSTALL_INIT_PENDING = 5,          // devmode conversion with pending install-ini or factory settings
  INSTALL_INIT_PER_USER = 6,         // per-user re-initialisation
  INSTALL_INIT_CLIENT_FIRST_USE = 7, // first use of a client connection from the installation check
};

// Modes of InstallWriteStamps.
constexpr DWORD INSTALL_STAMPS_MACHINE = 0;
constexpr DWORD INSTALL_STAMPS_USER = 1;
constexpr DWORD INSTALL_STAMPS_MACHINE_FIRST = 2;  // also "DrvFirstInstTime"

// Characters of an install stamp with its terminator ("%04d%02d%02d%02d%02d%02d").
constexpr DWORD INSTALL_STAMP_CHARS = 15;

static constexpr WCHAR INSTALL_KEY_TIME[] = W("DrvInstTime");
static constexpr WCHAR INSTALL_KEY_FIRST_TIME[] = W("DrvFirstInstTime");
static constexpr WCHAR INSTALL_KEY_TYPE[] = W("DrvInstType");
static constexpr WCHAR INSTALL_KEY_VERSION[] = W("DrvInstVersion");
static constexpr WCHAR INSTALL_KEY_PACK_DONE[] = W("PackInstallDone");
static constexpr WCHAR INSTALL_KEY_BATCH_DONE[] = W("BatchInstallDone");
static constexpr WCHAR INSTALL_BIDI_INI[] = W("zorbidi.ini");

// The per-printer initialisation. `output` (may be null) of `outputSize` bytes receives the
// 1236-byte devmode for types 0 and 5, and only when it holds that many bytes. The caller
// holds the named mutex: the context made here does not take it. 1 on success; 0 when the
// context cannot be created or `type` is not one of InstallInitType.
BOOL InstallInitPrinter(HANDLE printer, BYTE *output, DWORD outputSize, DWORD type);

// The installation check (InstallUpdatePrinterEx, InstallUpdatePrinter), the name-change
// handling (InstallHandlePrinterRename) and SetFileSavePrinterItems are declared with the other
// storage services in core/items/storage_services.h. The name-change handling acts when printer
// data "ZEPTPrinterName" differs from the name: the driver keys, the bidirectional-state section,
// the default package and the lists follow the new name; 1 when a change was handled.

// The factory settings into the machine user settings file (InstallCreateUserSettingsFile), or
// into the context's user settings file with `perUser` (the Ex form). `versionOnly` copies only
// "ZstVersion". 1; 0 without a context or a path.
DWORD InstallCreateUserSettingsFile(HANDLE printer, DWORD versionOnly, DriverContext *context);
DWORD InstallCreateUserSettingsFileEx(HANDLE printer, DWORD versionOnly, DriverContext *context, DWORD perUser);
DWORD InstallCopyFactorySettings(HANDLE printer, DWORD versionOnly, DriverContext *context, DWORD perUser);
// [PrinterInformation] "ZORVAINFO" of the factory file into the target's.
void InstallCopyPrinterInformation(LPCWSTR target, LPCWSTR factoryFile);
// 1 when the file's language section has no "ZstVersion" (*missing = 1) or its major version
// differs from the driver's settings version; else 0.
DWORD SetFileVersionNeedsRefresh(LPCWSTR path, DWORD *missing, DriverContext *context);

// Formats `time` as an install stamp into `buffer` (INSTALL_STAMP_CHARS characters).
void InstallFormatStamp(const SYSTEMTIME *time, LPWSTR buffer);
// Writes "DrvInstTime" (and with mode 2 "DrvFirstInstTime") = the local time's stamp,
// "DrvInstType" = `type` and, on a terminal server, "DrvInstVersion" into the printer's section
// of the machine (modes 0, 2) or per-user (mode 1) user settings file, under the named mutex. 1
// when written; 0 when the file path cannot be formed.
BOOL InstallWriteStamps(HANDLE printer, DWORD type, DWORD mode);

// Printer data "BatchInstallDone" (4 bytes).
BOOL PrnGetBatchInstallDone(HANDLE printer, DWORD *value);
BOOL InstallIsBatchDone(HANDLE printer);
BOOL PrnSetBatchInstallDone(HANDLE printer, DWORD value, DriverContext *context);
// Printer data "ClientName" of the context's printer reads and is not empty.
BOOL CtxHasClientName(DriverContext *context);

// Loads (without flag 2) or saves (flag 2) items 10001-10434 and 1453-1543 of a settings file:
// section "ZEPTPrnSection", or the language section for a load with flag 8; flag 8 leaves out
// the user-code items 10001-10003. FALSE when an item could not be transferred.
BOOL SetFilePrinterItemsIo(LPCWSTR path, DWORD flags, DriverContext *context);
BOOL SetFileLoadPrinterItems(LPCWSTR path, DWORD flags, DriverContext *context);
// SetFileSavePrinterItems: with flag 8 the file is "zorlast.txt" beside the user settings file
// and `path` is not read.

// The driver version text of the descriptor ("7.61").
LPCWSTR InstallDriverVersionText(const DriverContext *context);
