// The interface between the spooler (and applications) and a printer's configuration library
// (the driver's user interface library): the records of its entry points and the prototypes of
// the twelve functions such a library exports, as the spooler finds them by name.
#pragma once
#include "windef.h"
#include "winnt.h"
#include "wingdi.h"
#include "winspool.h"
#include "compstui.h"

// Mode bits of DOCUMENTPROPERTYHEADER.fMode beyond those of DocumentPropertiesW (winspool.h).
#define DM_ADVANCED 0x10
#define DM_NOPERMISSION 0x20
#define DM_USER_DEFAULT 0x40

// The request of DocumentPropertiesW as the library's document sheet function receives it.
typedef struct _DOCUMENTPROPERTYHEADER {
  WORD cbSize;
  WORD Reserved;
  HANDLE hPrinter;
  LPWSTR pszPrinterName;
  PDEVMODEW pdmIn;
  PDEVMODEW pdmOut;
  DWORD cbOut;
  DWORD fMode;
} DOCUMENTPROPERTYHEADER, *PDOCUMENTPROPERTYHEADER;

// The request of the printer's device sheet.
typedef struct _DEVICEPROPERTYHEADER {
  WORD cbSize;
  WORD Flags;
  HANDLE hPrinter;
  LPWSTR pszPrinterName;
} DEVICEPROPERTYHEADER, *PDEVICEPROPERTYHEADER;
#define DPS_NOPERMISSION 0x0001

// The record of DevQueryPrintEx. The configuration library may fill pszErrorStr (cchErrorStr
// characters) with the reason a job is held and store the full length in cchNeeded.
typedef struct _DEVQUERYPRINT_INFO {
  WORD cbSize;
  WORD Level;
  HANDLE hPrinter;
  DEVMODEW *pDevMode;
  LPWSTR pszErrorStr;
  DWORD cchErrorStr;
  DWORD cchNeeded;
} DEVQUERYPRINT_INFO, *PDEVQUERYPRINT_INFO;

typedef struct _DRIVER_UPGRADE_INFO_1W {
  LPWSTR pPrinterName;
  LPWSTR pOldDriverDirectory;
} DRIVER_UPGRADE_INFO_1W, *PDRIVER_UPGRADE_INFO_1W;

static_assert(sizeof(DOCUMENTPROPERTYHEADER) == 48 && offsetof(DOCUMENTPROPERTYHEADER, cbOut) == 40);
// The old driver of an upgrade (DrvUpgradePrinter level 2).
typedef struct _DRIVER_UPGRADE_INFO_2W {
  LPWSTR pPrinterName;
  LPWSTR pOldDriverDirectory;
  DWORD cVersion;
  LPWSTR pName;
  LPWSTR pEnvironment;
  LPWSTR pDriverPath;
  LPWSTR pDataFile;
  LPWSTR pConfigFile;
  LPWSTR pHelpFile;
  LPWSTR pDependentFiles;
  LPWSTR pMonitorName;
  LPWSTR pDefaultDataType;
  LPWSTR pszzPreviousNames;
} DRIVER_UPGRADE_INFO_2W, *PDRIVER_UPGRADE_INFO_2W;

static_assert(sizeof(DEVQUERYPRINT_INFO) == 40 && sizeof(DRIVER_UPGRADE_INFO_1W) == 16);
static_assert(sizeof(DRIVER_UPGRADE_INFO_2W) == 104 && offsetof(DRIVER_UPGRADE_INFO_2W, pName) == 24);

// Events of DrvPrinterEvent and its flag.
#ifndef PRINTER_EVENT_ADD_CONNECTION
#define PRINTER_EVENT_ADD_CONNECTION 1
#define PRINTER_EVENT_DELETE_CONNECTION 2
#define PRINTER_EVENT_INITIALIZE 3
#define PRINTER_EVENT_DELETE 4
#define PRINTER_EVENT_CACHE_REFRESH 5
#define PRINTER_EVENT_CACHE_DELETE 6
#define PRINTER_EVENT_ATTRIBUTES_CHANGED 7
#define PRINTER_EVENT_CONFIGURATION_CHANGE 8
#define PRINTER_EVENT_FLAG_NO_UI 0x00000001
#endif

// Modes of DrvConvertDevMode.
#ifndef CDM_CONVERT
#define CDM_CONVERT 0x01
#define CDM_CONVERT351 0x02
#define CDM_DRIVER_DEFAULT 0x04
#endif

// Events of DrvDocumentEvent (only the low 16 bits of the code are meaningful).
#define DOCUMENTEVENT_FIRST 1
#define DOCUMENTEVENT_CREATEDCPRE 1
#define DOCUMENTEVENT_CREATEDCPOST 2
#define DOCUMENTEVENT_RESETDCPRE 3
#define DOCUMENTEVENT_RESETDCPOST 4
#define DOCUMENTEVENT_STARTDOC 5
#define DOCUMENTEVENT_STARTDOCPRE 5
#define DOCUMENTEVENT_STARTPAGE 6
#define DOCUMENTEVENT_ENDPAGE 7
#define DOCUMENTEVENT_ENDDOC 8
#define DOCUMENTEVENT_ENDDOCPRE 8
#define DOCUMENTEVENT_ABORTDOC 9
#define DOCUMENTEVENT_DELETEDC 10
#define DOCUMENTEVENT_ESCAPE 11
#define DOCUMENTEVENT_ENDDOCPOST 12
#define DOCUMENTEVENT_STARTDOCPOST 13
#define DOCUMENTEVENT_QUERYFILTER 14
#define DOCUMENTEVENT_LAST 15

// Results of DrvDocumentEvent.
#define DOCUMENTEVENT_SUCCESS 1
#define DOCUMENTEVENT_UNSUPPORTED 0
#define DOCUMENTEVENT_FAILURE (-1)

// The printer interface library's exports, in their ordinal order.
typedef BOOL(WINAPI *PFN_DevQueryPrintEx)(PDEVQUERYPRINT_INFO pDQPInfo);
typedef LONG(WINAPI *PFN_DrvAdvancedDocumentProperties)(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                                        PDEVMODEW pDevModeOutput, PDEVMODEW pDevModeInput);
typedef BOOL(WINAPI *PFN_DrvConvertDevMode)(LPWSTR pPrinterName, PDEVMODEW pdmIn, PDEVMODEW pdmOut,
                                            PLONG pcbNeeded, DWORD fMode);
// Only the low 16 bits of a capability index count.
typedef DWORD(WINAPI *PFN_DrvDeviceCapabilities)(HANDLE hPrinter, LPWSTR pDeviceName, DWORD iDevCap,
                                                 PVOID pvOutput, PDEVMODEW pDevMode);
typedef LONG(WINAPI *PFN_DrvDevicePropertySheets)(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam);
typedef int(WINAPI *PFN_DrvDocumentEvent)(HANDLE hPrinter, HDC hdc, int iEsc, ULONG cbIn, PVOID pvIn,
                                          ULONG cbOut, PVOID pvOut);
typedef LONG(WINAPI *PFN_DrvDocumentProperties)(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                                PDEVMODEW pDevModeOutput, PDEVMODEW pDevModeInput, DWORD fMode);
typedef LONG(WINAPI *PFN_DrvDocumentPropertySheets)(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam);
typedef BOOL(WINAPI *PFN_DrvPrinterEvent)(LPWSTR pPrinterName, INT DriverEvent, DWORD Flags, LPARAM lParam);
typedef BOOL(WINAPI *PFN_DrvUpgradePrinter)(DWORD Level, LPBYTE pDriverUpgradeInfo);
typedef BOOL(WINAPI *PFN_PrinterProperties)(HWND hWnd, HANDLE hPrinter);

// pvIn of DOCUMENTEVENT_CREATEDCPRE; its pvOut receives a DEVMODEW pointer the library may
// give in place of pdm (null: keep pdm).
typedef struct _DOCEVENT_CREATEDCPRE {
  LPWSTR pszDriver;
  LPWSTR pszDevice;
  PDEVMODEW pdm;
  BOOL bIC;
} DOCEVENT_CREATEDCPRE, *PDCEVENT_CREATEDCPRE;

// pvIn of DOCUMENTEVENT_ESCAPE.
typedef struct _DOCEVENT_ESCAPE {
  int iEscape;
  int cjInput;
  PVOID pvInData;
} DOCEVENT_ESCAPE, *PDOCEVENT_ESCAPE;
