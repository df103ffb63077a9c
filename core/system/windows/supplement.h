// Windows only: included before every driver source by the Windows build (-include). It brings
// in the system headers in the order Windows needs them (windows.h before the spooler, property
// sheet and common-control headers the driver includes on their own), gives the W("...")
// literals their wchar_t form and declares what the toolchain's headers lack.
#pragma once
#ifdef _WIN32
#include <windows.h>
#include <winspool.h>
#include <prsht.h>
#include <commctrl.h>
#include <compstui.h>
#include <winddiui.h>

// WCHAR is wchar_t here: W("text") is L"text".
#define W(text) L##text

// Spooler records of the printer interface library's entry points, which the toolchain's
// winddiui.h lacks (layouts as Windows documents them).
#ifndef DM_NOPERMISSION
#define DM_NOPERMISSION 0x20
#define DM_USER_DEFAULT 0x40
#endif
#ifndef DPS_NOPERMISSION
#define DPS_NOPERMISSION 0x0001
#endif
#ifndef CDM_CONVERT
#define CDM_CONVERT 0x01
#define CDM_CONVERT351 0x02
#define CDM_DRIVER_DEFAULT 0x04
#endif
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
typedef struct _DEVICEPROPERTYHEADER {
  WORD cbSize;
  WORD Flags;
  HANDLE hPrinter;
  LPWSTR pszPrinterName;
} DEVICEPROPERTYHEADER, *PDEVICEPROPERTYHEADER;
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
static_assert(sizeof(DOCUMENTPROPERTYHEADER) == 48 && sizeof(DEVICEPROPERTYHEADER) == 24);
static_assert(sizeof(DEVQUERYPRINT_INFO) == 40 && sizeof(DRIVER_UPGRADE_INFO_1W) == 16);

// compstui's sheet function type, under the name the driver uses.
typedef LONG(CALLBACK *PFNCOMMONPROPERTYSHEETUIW)(HWND hWndOwner, PFNPROPSHEETUI pfnPropSheetUI,
                                                  LPARAM lParam, LPDWORD pResult);

// ntdll's code-page conversions (declared only in the kernel-mode headers).
extern "C" LONG NTAPI RtlMultiByteToUnicodeN(PWCH UnicodeString, ULONG MaxBytesInUnicodeString,
                                             PULONG BytesInUnicodeString, const CHAR *MultiByteString,
                                             ULONG BytesInMultiByteString);
extern "C" LONG NTAPI RtlUnicodeToMultiByteN(PCHAR MultiByteString, ULONG MaxBytesInMultiByteString,
                                             PULONG BytesInMultiByteString, PCWCH UnicodeString,
                                             ULONG BytesInUnicodeString);

// The spooler's impersonation calls (spoolss), which the toolchain's winspool.h lacks.
extern "C" HANDLE WINAPI RevertToPrinterSelf(void);
extern "C" BOOL WINAPI ImpersonatePrinterClient(HANDLE hToken);

// The graphics library's drawing state is a type named DrawState; user32's DrawState macro (the
// DrawStateW function, which the driver never calls) would rename it.
#undef DrawState
#endif
