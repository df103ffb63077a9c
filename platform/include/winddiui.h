// The interface between the spooler and a printer's configuration library (the driver's user
// interface library): the records and entry points the spooler and DeviceCapabilitiesW call.
#pragma once
#include "windows.h"
#include "winspool.h"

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
static_assert(sizeof(DEVQUERYPRINT_INFO) == 40);

// Entry points of a configuration library, as the spooler finds them by name. Only the low 16
// bits of a capability index count.
typedef BOOL(WINAPI *PFN_DevQueryPrintEx)(PDEVQUERYPRINT_INFO pDQPInfo);
typedef DWORD(WINAPI *PFN_DrvDeviceCapabilities)(HANDLE hPrinter, LPWSTR pDeviceName, DWORD iDevCap,
                                                 PVOID pvOutput, PDEVMODEW pDevMode);
