// Printer data and the driver's machine-wide registry values: the wrappers through which the
// settings storage reads and writes them, the facts the driver publishes in each printer's data
// for the maker's other programs and for its own libraries in other processes, the folder a
// printer-data value names, and the print-log registry defaults.
#pragma once
#include <windows.h>

#include <winspool.h>

#include "core/catalogue/context_template.h"

// Registry keys under HKEY_LOCAL_MACHINE.
static constexpr WCHAR REG_DRIVER_KEY[] = W("SOFTWARE\\ZORVA\\ZeptDrv");
static constexpr WCHAR REG_PRINT_LOG_KEY[] = W("Software\\ZORVA\\PrintLog");
static constexpr WCHAR REG_CUSTOM_SETUP_KEY[] = W("Software\\ZORVA\\ZeptDrvCustomSetup");

// Published printer-data values.
static constexpr WCHAR PRN_VALUE_OUTPUT_LIBRARY[] = W("SPLUserModePrinterDriver");
static constexpr WCHAR PRN_VALUE_INI_FILE[] = W("DriverIniFileName");
static constexpr WCHAR PRN_VALUE_GR_FILE[] = W("DriverGRFileName");
static constexpr WCHAR PRN_VALUE_ED_FILE[] = W("DriverEDFileName");
static constexpr WCHAR PRN_VALUE_PRINTER_NAME[] = W("ZEPTPrinterName");
static constexpr WCHAR PRN_VALUE_DRIVER_NAME[] = W("DriverName");
static constexpr WCHAR PRN_VALUE_HELP_FILE[] = W("HelpFileName");
static constexpr WCHAR PRN_VALUE_LOG_FILE[] = W("LogFileName");
static constexpr WCHAR PRN_VALUE_PERMISSION[] = W("Permission");

// Printer data of an open printer. Each returns FALSE without asking the spooler when the
// buffer, the size or the name is missing, and otherwise TRUE exactly when the spooler call
// succeeds. A read fills at most `size` bytes; a value longer than that is not read at all.
// A failed read leaves the reason as the thread's last error: ERROR_FILE_NOT_FOUND for a
// missing value, ERROR_MORE_DATA for one longer than the buffer, ERROR_INVALID_PARAMETER for a
// missing buffer, size or name.
BOOL PrnGetData(HANDLE printer, LPVOID buffer, DWORD size, LPCWSTR name);
// The same, giving the number of bytes the value holds in *read (0 unless the read succeeds).
BOOL PrnGetDataSize(HANDLE printer, LPVOID buffer, DWORD size, LPCWSTR name, DWORD *read);
BOOL PrnSetData(HANDLE printer, LPCVOID data, DWORD size, DWORD type, LPCWSTR name);
BOOL PrnSetDataBinary(HANDLE printer, LPCVOID data, DWORD size, LPCWSTR name);
// REG_SZ of `bytes` bytes of `text` (the terminator is stored only when counted).
BOOL PrnSetDataString(HANDLE printer, LPCWSTR text, DWORD bytes, LPCWSTR name);
// Deletes a value; TRUE when it was deleted.
BOOL PrnDeleteData(HANDLE printer, LPCWSTR name);

// Values under HKEY_LOCAL_MACHINE\`key`. The write creates the key when it is missing. A failed
// read leaves the reason as the thread's last error, as the printer-data reads do (a missing
// key is ERROR_FILE_NOT_FOUND too).
BOOL RegReadMachineValue(LPCWSTR key, LPCWSTR name, LPVOID buffer, DWORD size);
BOOL RegWriteMachineValue(LPCWSTR key, LPCWSTR name, LPCVOID data, DWORD size, DWORD type);
// The same for the driver's key; the write is REG_SZ of `bytes` bytes.
BOOL RegGetDriverValue(LPCWSTR name, LPVOID buffer, DWORD size);
BOOL RegSetDriverValue(LPCWSTR name, LPCWSTR text, DWORD bytes);

// Publishes the output-channel library and the settings ini file names of the driver (2 x
// length bytes each, no terminator), then the rendering-library and "DriverEDFileName" values.
// TRUE when the first two writes succeeded; the last two are not reported.
BOOL PrnPublishDriverFileNames(HANDLE printer, DriverContext *context);
// "Permission" as REG_DWORD of `size` bytes.
BOOL PrnSetPermission(HANDLE printer, LPCVOID data, DWORD size);
// The printer's current name and driver name from its level-2 record; FALSE when the record
// cannot be read.
BOOL PrnStorePrinterName(HANDLE printer);
BOOL PrnStoreDriverName(HANDLE printer);
// The stored printer name into `buffer` (PRN_STORED_NAME_CHARS characters) or, with none, into
// the context's printer-name buffer, always terminated.
BOOL PrnLoadStoredPrinterName(HANDLE printer, LPWSTR buffer, DriverContext *context);
// The file part of the rendering library or of the help file of the context's driver written
// as "DriverGRFileName" or "HelpFileName"; FALSE when the file part cannot be found.
BOOL PrnPublishGrFileName(DriverContext *context);
BOOL PrnPublishHelpFileName(DriverContext *context);
// "DriverEDFileName" from the factory settings ini (at most 25 characters, empty when absent).
BOOL PrnPublishEdFileName(DriverContext *context);
// "HelpFileName" of the context's printer or of `printer` into `buffer` of `chars` characters,
// always terminated; FALSE for a null buffer, no room, or a value that is missing, no string or
// longer than the buffer.
BOOL PrnGetHelpFileName(LPWSTR buffer, DWORD chars, DriverContext *context);
BOOL PrnGetHelpFileNameOf(LPWSTR buffer, DWORD chars, HANDLE printer);
// The print-log registry defaults; with `write`, "LogFileName" from the rendering library's
// file name with its extension replaced by "log". FALSE when that name cannot be found or
// written.
BOOL PrnPublishLogFileName(BOOL write, DriverContext *context);
// Writes the defaults of "LogFileDirectory" (also over an empty value) and "MaxLogFileSize"
// where they cannot be read. Always TRUE: the defaults are best effort.
BOOL PrintLogEnsureRegistryDefaults(DriverContext *context);
// TRUE when "SaveDeviceSetup" of the custom set-up key holds 1 in its first two bytes.
BOOL RegIsSaveDeviceSetupOn(DriverContext *context);

// Results of PrnGetDataDirectoryValue.
constexpr LONG PRN_DATA_DIR_NO_MEMORY = -1;
constexpr LONG PRN_DATA_DIR_NONE = 0;
constexpr LONG PRN_DATA_DIR_FOUND = 1;
// The folder a printer-data value names: "%SYSTEMROOT%" (any letter case) stands for the
// Windows directory, "%USERPROFILE%" for the whole per-user data directory of the printer. Other
// than the latter, the folder must exist and gets "\_zept" appended. The path goes to `out` when
// given and shorter than `capacity` characters.
LONG PrnGetDataDirectoryValue(HANDLE printer, LPCWSTR name, LPWSTR out, DWORD capacity);
