// The terminal-server configuration fetch: on a terminal server a printer takes its printer-level
// items, bidirectional state, user lists and (from one kind of server) its default devmode from
// the print server that shares it, through the maker's data manager in the system directory
// (ZMBIDISS.dll under build option 7, else TALVENSV.dll under option 0). Every use loads the
// manager, connects when needed, and disconnects and frees it before it returns.
//
// The public services (fetch state, the two fetches, the per-user apply, the server devmode) are
// declared with the core's services (core/items/services.h, storage/install_seams.h,
// core/system/data_manager.h); this header holds the state of one use and the routines behind
// them.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "ui64/devicecomm/data_manager_api.h"

// The zero-filled block of one use of a data manager.
struct DataMgrState {
  ZMRegFileGetSizeProc regFileGetSize;
  ZMRegFileGetDataProc regFileGetData;
  ZMGetPrinterDataProc getPrinterData;
  ZMGetPrinterDataSizeProc getPrinterDataSize;
  ZMDevmodeProc devmode;
  ZMDevmodeSizeProc devmodeSize;
  ZMSetDevmodeProc setDevmode;
  ZMUnusedProc saveDevmodeClear;
  ZMUnusedProc getDataFile;
  ZMPrintConfigDisConnectProc disconnect;
  ZMPrintConfigConnectProc connect;
  ZMPrintConfigConnectExProc connectEx;
  ZMSaveInformationClearProc saveInformationClear;
  ZMClientOSTypeProc clientOSType;
  ZMGetServerTypeProc getServerType;
  HMODULE library;
  BYTE serverType;
  WCHAR serverName[DATAMGR_NAME_CHARS];     // the printer's name on the server, always terminated
  CHAR serverNameAnsi[DATAMGR_NAME_CHARS];  // the same in 8-bit, terminated
  BYTE serverData[DATAMGR_DATA_BYTES];
  BYTE connectionBuffer[DATAMGR_DATA_BYTES];
  HANDLE connection;
  OSVERSIONINFOW version;
  CHAR serverPathAnsi[MAX_PATH];
  CHAR localPathAnsi[MAX_PATH];
  WCHAR serverPath[MAX_PATH];
  WCHAR localPath[MAX_PATH];
  BOOL clearOnly;  // a type 19 taken as 17: clear what was saved, fetch nothing
};

// Printer data values of the fetch (REG_BINARY, 4 bytes).
static constexpr WCHAR DATAMGR_VALUE_CONNECTION[] = W("TalvenConnection");
static constexpr WCHAR DATAMGR_VALUE_INI[] = W("TalvenIni");

// Enabling. The context forms ask for the context's printer; the handle forms serve
// DataMgrGetServerType. IsEnabled: a data-manager option is set, the machine's flag of the
// selected manager is 1 and its file exists; IsUsable: also the machine is a terminal server (the
// fact kept for the process).
BOOL DataMgrGetLibraryPath(DriverContext *context, LPWSTR buffer, DWORD size);
BOOL DataMgrGetLibraryPath(HANDLE printer, LPWSTR buffer, DWORD size);
BOOL DataMgrIsEnabled(DriverContext *context);
BOOL DataMgrIsEnabled(HANDLE printer);
BOOL DataMgrIsUsable(DriverContext *context);
BOOL DataMgrIsUsable(HANDLE printer);
// Loads the selected manager into `state` and takes its exports (all fifteen; the basic form
// the twelve of the option-0 fetch). FALSE, with nothing loaded, when any is missing.
BOOL DataMgrLoad(DriverContext *context, DataMgrState *state);
BOOL DataMgrLoad(HANDLE printer, DataMgrState *state);
BOOL DataMgrLoadBasic(DriverContext *context, DataMgrState *state);
// Disconnects when connected and frees the library; the disconnect's status (0 when none).
DWORD DataMgrUnload(DataMgrState *state);

// Printer data "TalvenConnection" / "TalvenIni": the getters TRUE when read with 4 bytes.
BOOL DataMgrGetConnection(DriverContext *context, DWORD *value);
BOOL DataMgrSetConnection(DriverContext *context, DWORD value);
BOOL DataMgrGetIniState(DriverContext *context, DWORD *value);
BOOL DataMgrSetIniState(DriverContext *context, DWORD value);

// The option-0 fetch folder ("zept" in the machine data directory) and the option-7 printer
// folder (the printer's name without the characters a file name may not hold), as paths of the
// machine data directory into `buffer` of `size` characters; FALSE when they do not fit or the
// printer's folder name is empty or only dots. The Create forms make them.
BOOL DataMgrGetFetchDir(DriverContext *context, LPWSTR buffer, DWORD size);
BOOL DataMgrCreateFetchDir(DriverContext *context);
BOOL DataMgrGetPrinterDir(DriverContext *context, LPWSTR buffer, DWORD size);
BOOL DataMgrCreatePrinterDir(DriverContext *context);

// The two fetches (option 0: the bidi state and printer data; option 7: also the user settings
// file with its preset and quality files). TRUE on success.
BOOL DataMgrFetchBidiConfig(DriverContext *context);
BOOL DataMgrFetchServerConfig(DriverContext *context);
BOOL DataMgrFetchTableFiles(DataMgrState *state, DriverContext *context);
BOOL DataMgrFetchSettingsFiles(DataMgrState *state, DriverContext *context);
// Fetches one server file to a local path; `file` is the table row's file name. TRUE when the
// last manager call succeeded.
BOOL DataMgrFetchFile(DataMgrState *state, LPCWSTR serverPath, LPCWSTR localPath, LPCWSTR file);
// Replaces the file at `localPath` (a leading "%SystemDrive%" expanded) by an empty one.
BOOL DataMgrCreateEmptyFile(LPCWSTR localPath);
// Runs the table's handlers on the fetched files (option-0 folder / option-7 printer folder).
BOOL DataMgrApplyTableFiles(DataMgrState *state, DriverContext *context);
BOOL DataMgrApplyPrinterFiles(DataMgrState *state, DriverContext *context);
// The handler of the fetched bidi ini file at `path`.
BOOL DataMgrApplyBidiIni(LPCWSTR path, DataMgrState *state, DriverContext *context);
// Copies the fetched user settings file's lists into the user's file and saves the fetched preset
// and quality files as the user's. FALSE when the user's file is the machine-wide one.
BOOL DataMgrApplySettingsFiles(DataMgrState *state, DriverContext *context);
// The printer-level items of area 2 from the server's printer data, then "PresetRefresh".
BOOL DataMgrLoadServerItems(DataMgrState *state, DriverContext *context);
// One value of the server's printer data: read, checked to be `expected` bytes, stored locally
// under `value` with `regType`, copied to `buffer`. TRUE when all that was done; nothing is
// stored otherwise.
BOOL DataMgrFetchPrinterData(HANDLE printer, LPCWSTR value, DWORD *type, BYTE *buffer, DWORD expected, DWORD *size,
                             DWORD regType, DataMgrState *state);
// Asks the server type of `printerName` into `state` (terminating the server-side name); with
// `mapClear` a type 19 becomes 17 and marks the use clear only. The type.
BYTE DataMgrAskServerType(DataMgrState *state, LPCWSTR printerName, BOOL mapClear);
// The server type of printer `printerName` into `type` when the printer is on a terminal server
// and the manager is enabled; TRUE when stored.
BOOL DataMgrGetServerType(HANDLE printer, LPCWSTR printerName, BYTE *type);

// The characters a file name may not hold: the double quote and * / < > ? \ |.
BOOL PathIsInvalidChar(WCHAR c);
// Removes those characters from `text` in place; `text`.
LPWSTR PathStripInvalidChars(LPWSTR text);
