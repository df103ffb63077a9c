// The print spooler: printers, printer drivers, printer data, forms and jobs of the machine,
// kept in the machine's state database and shared by every process of the machine.
//
// Queries follow Windows' two-call protocol: a call with a buffer that is too small (or none)
// fails with ERROR_INSUFFICIENT_BUFFER (ERROR_MORE_DATA for printer data) and reports the exact
// size needed; the records come first in the caller's buffer and their strings (16-bit, with
// terminators) and devmodes are packed after them, so the whole answer is one block.
//
// Caveats of the stand-in:
// - Printers are local; a printer whose name has the form "\\server\name" stands for a client
//   connection to that server (its level-2 pServerName is "\\server") and is added with
//   AddPrinterW like a local one. Ports and print processors are recorded but not checked.
// - A printer's security is fixed: everyone may use it (PRINTER_ACCESS_USE, READ_CONTROL),
//   administrators may also administer and delete it. No security descriptor is reported.
// - A printer is deleted at once by DeletePrinter; other handles to it then fail with
//   ERROR_INVALID_HANDLE.
// - Functions returning a DWORD error code leave the last error as it was; the BOOL and HANDLE
//   functions set it on failure.
#pragma once
#include "windef.h"
#include "winnt.h"

// ---- devmode ------------------------------------------------------------------------------
#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_SPECVERSION 0x0401

// dmFields bits.
#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_POSITION 0x00000020L
#define DM_NUP 0x00000040L
#define DM_DISPLAYORIENTATION 0x00000080L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_TTOPTION 0x00004000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L
#define DM_LOGPIXELS 0x00020000L
#define DM_BITSPERPEL 0x00040000L
#define DM_PELSWIDTH 0x00080000L
#define DM_PELSHEIGHT 0x00100000L
#define DM_DISPLAYFLAGS 0x00200000L
#define DM_DISPLAYFREQUENCY 0x00400000L
#define DM_ICMMETHOD 0x00800000L
#define DM_ICMINTENT 0x01000000L
#define DM_MEDIATYPE 0x02000000L
#define DM_DITHERTYPE 0x04000000L
#define DM_PANNINGWIDTH 0x08000000L
#define DM_PANNINGHEIGHT 0x10000000L
#define DM_DISPLAYFIXEDOUTPUT 0x20000000L

// dmColor values.
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2

// The public part of a devmode (dmSize bytes); dmDriverExtra private bytes follow it.
typedef struct _devicemodeW {
  WCHAR dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  union {
    struct {
      short dmOrientation;
      short dmPaperSize;
      short dmPaperLength;
      short dmPaperWidth;
      short dmScale;
      short dmCopies;
      short dmDefaultSource;
      short dmPrintQuality;
    };
    struct {
      POINT dmPosition;
      DWORD dmDisplayOrientation;
      DWORD dmDisplayFixedOutput;
    };
  };
  short dmColor;
  short dmDuplex;
  short dmYResolution;
  short dmTTOption;
  short dmCollate;
  WCHAR dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  union {
    DWORD dmDisplayFlags;
    DWORD dmNup;
  };
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
} DEVMODEW, *PDEVMODEW, *NPDEVMODEW, *LPDEVMODEW;
static_assert(sizeof(DEVMODEW) == 220);
static_assert(offsetof(DEVMODEW, dmSpecVersion) == 64 && offsetof(DEVMODEW, dmFields) == 72);
static_assert(offsetof(DEVMODEW, dmOrientation) == 76 && offsetof(DEVMODEW, dmPrintQuality) == 90);
static_assert(offsetof(DEVMODEW, dmColor) == 92 && offsetof(DEVMODEW, dmFormName) == 102);
static_assert(offsetof(DEVMODEW, dmLogPixels) == 166 && offsetof(DEVMODEW, dmBitsPerPel) == 168);
static_assert(offsetof(DEVMODEW, dmNup) == 180 && offsetof(DEVMODEW, dmPanningHeight) == 216);

// Modes of DocumentPropertiesW.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_DEFAULT DM_UPDATE
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY

// ---- access rights and attributes -----------------------------------------------------------
#define SERVER_ACCESS_ADMINISTER 0x00000001
#define SERVER_ACCESS_ENUMERATE 0x00000002
#define PRINTER_ACCESS_ADMINISTER 0x00000004
#define PRINTER_ACCESS_USE 0x00000008
#define JOB_ACCESS_ADMINISTER 0x00000010
#define JOB_ACCESS_READ 0x00000020
#define PRINTER_ACCESS_MANAGE_LIMITED 0x00000040
#define PRINTER_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE)
#define PRINTER_READ (STANDARD_RIGHTS_READ | PRINTER_ACCESS_USE)
#define PRINTER_WRITE (STANDARD_RIGHTS_WRITE | PRINTER_ACCESS_USE)
#define PRINTER_EXECUTE (STANDARD_RIGHTS_EXECUTE | PRINTER_ACCESS_USE)

#define PRINTER_ATTRIBUTE_QUEUED 0x00000001
#define PRINTER_ATTRIBUTE_DIRECT 0x00000002
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_SHARED 0x00000008
#define PRINTER_ATTRIBUTE_NETWORK 0x00000010
#define PRINTER_ATTRIBUTE_HIDDEN 0x00000020
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040
#define PRINTER_ATTRIBUTE_ENABLE_DEVQ 0x00000080
#define PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS 0x00000100
#define PRINTER_ATTRIBUTE_DO_COMPLETE_FIRST 0x00000200
#define PRINTER_ATTRIBUTE_WORK_OFFLINE 0x00000400
#define PRINTER_ATTRIBUTE_ENABLE_BIDI 0x00000800
#define PRINTER_ATTRIBUTE_RAW_ONLY 0x00001000
#define PRINTER_ATTRIBUTE_PUBLISHED 0x00002000

#define MIN_PRIORITY 1
#define MAX_PRIORITY 99
#define DEF_PRIORITY 1

// Directory-service actions of PRINTER_INFO_7.
#define DSPRINT_PUBLISH 0x00000001
#define DSPRINT_UPDATE 0x00000002
#define DSPRINT_UNPUBLISH 0x00000004
#define DSPRINT_REPUBLISH 0x00000008
#define DSPRINT_PENDING 0x80000000

#define JOB_STATUS_PAUSED 0x00000001
#define JOB_STATUS_ERROR 0x00000002
#define JOB_STATUS_DELETING 0x00000004
#define JOB_STATUS_SPOOLING 0x00000008
#define JOB_STATUS_PRINTING 0x00000010
#define JOB_STATUS_OFFLINE 0x00000020
#define JOB_STATUS_PAPEROUT 0x00000040
#define JOB_STATUS_PRINTED 0x00000080
#define JOB_STATUS_DELETED 0x00000100
#define JOB_STATUS_BLOCKED_DEVQ 0x00000200
#define JOB_STATUS_USER_INTERVENTION 0x00000400
#define JOB_STATUS_RESTART 0x00000800
#define JOB_STATUS_COMPLETE 0x00001000

#define FORM_USER 0x00000000
#define FORM_BUILTIN 0x00000001
#define FORM_PRINTER 0x00000002

// ---- records ------------------------------------------------------------------------------
typedef struct _PRINTER_DEFAULTSW {
  LPWSTR pDatatype;
  LPDEVMODEW pDevMode;
  ACCESS_MASK DesiredAccess;
} PRINTER_DEFAULTSW, *PPRINTER_DEFAULTSW, *LPPRINTER_DEFAULTSW;

typedef struct _PRINTER_INFO_2W {
  LPWSTR pServerName;
  LPWSTR pPrinterName;
  LPWSTR pShareName;
  LPWSTR pPortName;
  LPWSTR pDriverName;
  LPWSTR pComment;
  LPWSTR pLocation;
  LPDEVMODEW pDevMode;
  LPWSTR pSepFile;
  LPWSTR pPrintProcessor;
  LPWSTR pDatatype;
  LPWSTR pParameters;
  PSECURITY_DESCRIPTOR pSecurityDescriptor;
  DWORD Attributes;
  DWORD Priority;
  DWORD DefaultPriority;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD Status;
  DWORD cJobs;
  DWORD AveragePPM;
} PRINTER_INFO_2W, *PPRINTER_INFO_2W, *LPPRINTER_INFO_2W;

// The printer's name, its server (null for this machine's) and attributes (EnumPrintersW).
typedef struct _PRINTER_INFO_4W {
  LPWSTR pPrinterName;
  LPWSTR pServerName;
  DWORD Attributes;
} PRINTER_INFO_4W, *PPRINTER_INFO_4W, *LPPRINTER_INFO_4W;

typedef struct _PRINTER_INFO_7W {
  LPWSTR pszObjectGUID;
  DWORD dwAction;
} PRINTER_INFO_7W, *PPRINTER_INFO_7W, *LPPRINTER_INFO_7W;

// The printer's default devmode (level 8) and the calling user's own default (level 9).
typedef struct _PRINTER_INFO_8W {
  LPDEVMODEW pDevMode;
} PRINTER_INFO_8W, *PPRINTER_INFO_8W, *LPPRINTER_INFO_8W;
typedef struct _PRINTER_INFO_9W {
  LPDEVMODEW pDevMode;
} PRINTER_INFO_9W, *PPRINTER_INFO_9W, *LPPRINTER_INFO_9W;

typedef struct _DRIVER_INFO_2W {
  DWORD cVersion;
  LPWSTR pName;
  LPWSTR pEnvironment;
  LPWSTR pDriverPath;
  LPWSTR pDataFile;
  LPWSTR pConfigFile;
} DRIVER_INFO_2W, *PDRIVER_INFO_2W, *LPDRIVER_INFO_2W;

typedef struct _DRIVER_INFO_3W {
  DWORD cVersion;
  LPWSTR pName;
  LPWSTR pEnvironment;
  LPWSTR pDriverPath;
  LPWSTR pDataFile;
  LPWSTR pConfigFile;
  LPWSTR pHelpFile;
  LPWSTR pDependentFiles;  // file names, each with a terminator, and one more terminator
  LPWSTR pMonitorName;
  LPWSTR pDefaultDataType;
} DRIVER_INFO_3W, *PDRIVER_INFO_3W, *LPDRIVER_INFO_3W;

typedef struct _FORM_INFO_1W {
  DWORD Flags;
  LPWSTR pName;
  SIZE Size;           // thousandths of a millimetre
  RECT ImageableArea;  // thousandths of a millimetre
} FORM_INFO_1W, *PFORM_INFO_1W, *LPFORM_INFO_1W;

typedef struct _JOB_INFO_1W {
  DWORD JobId;
  LPWSTR pPrinterName;
  LPWSTR pMachineName;
  LPWSTR pUserName;
  LPWSTR pDocument;
  LPWSTR pDatatype;
  LPWSTR pStatus;
  DWORD Status;
  DWORD Priority;
  DWORD Position;
  DWORD TotalPages;
  DWORD PagesPrinted;
  SYSTEMTIME Submitted;
} JOB_INFO_1W, *PJOB_INFO_1W, *LPJOB_INFO_1W;

typedef struct _JOB_INFO_2W {
  DWORD JobId;
  LPWSTR pPrinterName;
  LPWSTR pMachineName;
  LPWSTR pUserName;
  LPWSTR pDocument;
  LPWSTR pNotifyName;
  LPWSTR pDatatype;
  LPWSTR pPrintProcessor;
  LPWSTR pParameters;
  LPWSTR pDriverName;
  LPDEVMODEW pDevMode;
  LPWSTR pStatus;
  PSECURITY_DESCRIPTOR pSecurityDescriptor;
  DWORD Status;
  DWORD Priority;
  DWORD Position;
  DWORD StartTime;
  DWORD UntilTime;
  DWORD TotalPages;
  DWORD Size;
  SYSTEMTIME Submitted;
  DWORD Time;
  DWORD PagesPrinted;
} JOB_INFO_2W, *PJOB_INFO_2W, *LPJOB_INFO_2W;

static_assert(sizeof(PRINTER_DEFAULTSW) == 24 && sizeof(PRINTER_INFO_2W) == 136 && sizeof(PRINTER_INFO_7W) == 16);
static_assert(sizeof(PRINTER_INFO_8W) == 8 && sizeof(PRINTER_INFO_9W) == 8);
static_assert(sizeof(DRIVER_INFO_2W) == 48 && sizeof(DRIVER_INFO_3W) == 80 && sizeof(FORM_INFO_1W) == 40);
static_assert(sizeof(JOB_INFO_1W) == 96 && sizeof(JOB_INFO_2W) == 160);

// ---- printers -----------------------------------------------------------------------------
// pDefault null asks for PRINTER_ACCESS_USE. pDefault's devmode is the one the handle's
// documents are printed with (a malformed one fails with ERROR_INVALID_PARAMETER); without one
// a job takes the printer's default devmode. Its data type is not kept.
WINSPOOLAPI BOOL WINAPI OpenPrinterW(LPWSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSW pDefault);
// Sets the devmode of the handle's later documents (pDevMode null: the printer's default);
// DesiredAccess is ignored and a data type other than RAW fails with ERROR_INVALID_DATATYPE.
// A document already started keeps the devmode its job was given.
WINSPOOLAPI BOOL WINAPI ResetPrinterW(HANDLE hPrinter, LPPRINTER_DEFAULTSW pDefault);
// A document still open on the handle is abandoned: its job and spool file are deleted.
WINSPOOLAPI BOOL WINAPI ClosePrinter(HANDLE hPrinter);
// Level 4 of this machine's printers (Flags PRINTER_ENUM_LOCAL; Name null or empty), in the
// order they were added; every user may list them. Gaps: other levels fail with
// ERROR_INVALID_LEVEL; PRINTER_ENUM_CONNECTIONS, remote names and the other enumeration flags
// add no printer.
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
WINSPOOLAPI BOOL WINAPI EnumPrintersW(DWORD Flags, LPWSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf,
                                      LPDWORD pcbNeeded, LPDWORD pcReturned);
// Levels 2, 7, 8 and 9. Level 2's devmode and level 8's are the printer's default; level 9's
// is the calling user's own default for the printer, null when the user has stored none.
WINSPOOLAPI BOOL WINAPI GetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf,
                                    LPDWORD pcbNeeded);
// Level 2 (changes every field; a new pPrinterName renames the printer), level 7 (records the
// directory-service action) and level 8 (the printer's default devmode) need
// PRINTER_ACCESS_ADMINISTER; level 9 stores the calling user's own default devmode (a null
// devmode removes it) and needs only PRINTER_ACCESS_USE. Command must be 0. A devmode whose
// declared sizes are malformed is refused with ERROR_INVALID_PARAMETER.
WINSPOOLAPI BOOL WINAPI SetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD Command);
// Level 2; pName must be null (this machine). Administrators only. Returns a handle with
// PRINTER_ALL_ACCESS. A printer added without a devmode gets its driver's default one
// (DrvConvertDevMode CDM_DRIVER_DEFAULT); then the driver gets PRINTER_EVENT_INITIALIZE, and
// its refusal undoes the printer and fails the call with the driver's error.
WINSPOOLAPI HANDLE WINAPI AddPrinterW(LPWSTR pName, DWORD Level, LPBYTE pPrinter);
// Needs DELETE access; the driver gets PRINTER_EVENT_DELETE first.
WINSPOOLAPI BOOL WINAPI DeletePrinter(HANDLE hPrinter);
// Connects the calling user to the printer pName / removes the connection; the printer's driver
// gets PRINTER_EVENT_ADD_CONNECTION / PRINTER_EVENT_DELETE_CONNECTION.
WINSPOOLAPI BOOL WINAPI AddPrinterConnectionW(LPWSTR pName);
WINSPOOLAPI BOOL WINAPI DeletePrinterConnectionW(LPWSTR pName);

// ---- document properties -------------------------------------------------------------------
// Both run the printer's configuration library (its driver's pConfigFile) in the calling
// process: DocumentPropertiesW hands a DOCUMENTPROPERTYHEADER to its DrvDocumentPropertySheets
// when no dialog is asked for and calls its DrvDocumentProperties when one is (DM_PROMPT);
// AdvancedDocumentPropertiesW calls its DrvAdvancedDocumentProperties. The library's answer is
// returned unchanged. hPrinter null: the printer named by pDeviceName is opened for the call.
// -1 (with the last error set) when the printer or its configuration library cannot be reached.
// The dialogs are the library's property sheets through the common property-sheet library of
// the system folder (compstui.dll).
WINSPOOLAPI LONG WINAPI DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                            PDEVMODEW pDevModeOutput, PDEVMODEW pDevModeInput, DWORD fMode);
WINSPOOLAPI LONG WINAPI AdvancedDocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                                    PDEVMODEW pDevModeOutput, PDEVMODEW pDevModeInput);
// The printer's property sheet: calls the configuration library's PrinterProperties with the
// handle and returns its answer. FALSE with the last error when the handle is null
// (ERROR_INVALID_HANDLE), the library cannot be loaded, or it lacks the export
// (ERROR_PROC_NOT_FOUND).
WINSPOOLAPI BOOL WINAPI PrinterProperties(HWND hWnd, HANDLE hPrinter);

// ---- drivers ------------------------------------------------------------------------------
// Levels 2 and 3, environment "Windows x64" (the default), version 3. File names without a
// folder are taken from the driver directory (GetPrinterDriverDirectoryW + "\3"); the driver
// and configuration libraries must exist. Replaces a driver of the same name, which upgrades
// each of its printers: DrvUpgradePrinter (level 2, then level 1 when refused) and the
// conversion of the printer's stored devmode (CDM_CONVERT). Administrators only.
WINSPOOLAPI BOOL WINAPI AddPrinterDriverW(LPWSTR pName, DWORD Level, LPBYTE pDriverInfo);
WINSPOOLAPI BOOL WINAPI GetPrinterDriverW(HANDLE hPrinter, LPWSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo,
                                          DWORD cbBuf, LPDWORD pcbNeeded);
// Level 1, environment null or "Windows x64": "C:\Windows\System32\spool\drivers\x64".
WINSPOOLAPI BOOL WINAPI GetPrinterDriverDirectoryW(LPWSTR pName, LPWSTR pEnvironment, DWORD Level,
                                                   LPBYTE pDriverDirectory, DWORD cbBuf, LPDWORD pcbNeeded);

// ---- printer data -------------------------------------------------------------------------
// Values of the printer's key "PrinterDriverData"; reads need any access, writes and deletes
// PRINTER_ACCESS_ADMINISTER on the handle.
WINSPOOLAPI DWORD WINAPI GetPrinterDataW(HANDLE hPrinter, LPWSTR pValueName, LPDWORD pType, LPBYTE pData,
                                         DWORD nSize, LPDWORD pcbNeeded);
WINSPOOLAPI DWORD WINAPI GetPrinterDataExW(HANDLE hPrinter, LPCWSTR pKeyName, LPCWSTR pValueName, LPDWORD pType,
                                           LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded);
WINSPOOLAPI DWORD WINAPI SetPrinterDataW(HANDLE hPrinter, LPWSTR pValueName, DWORD Type, LPBYTE pData,
                                         DWORD cbData);
WINSPOOLAPI DWORD WINAPI DeletePrinterDataW(HANDLE hPrinter, LPWSTR pValueName);
// With cbValueName and cbData both 0: the largest name and data sizes of all values.
WINSPOOLAPI DWORD WINAPI EnumPrinterDataW(HANDLE hPrinter, DWORD dwIndex, LPWSTR pValueName, DWORD cbValueName,
                                          LPDWORD pcbValueName, LPDWORD pType, LPBYTE pData, DWORD cbData,
                                          LPDWORD pcbData);

// ---- forms and jobs -----------------------------------------------------------------------
// Level 1: the machine's forms, the built-in ones first in the order of the DMPAPER numbers.
WINSPOOLAPI BOOL WINAPI EnumFormsW(HANDLE hPrinter, DWORD Level, LPBYTE pForm, DWORD cbBuf, LPDWORD pcbNeeded,
                                   LPDWORD pcReturned);
// Levels 1 and 2.
WINSPOOLAPI BOOL WINAPI GetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD cbBuf,
                                LPDWORD pcbNeeded);

#define JOB_CONTROL_PAUSE 1
#define JOB_CONTROL_RESUME 2
#define JOB_CONTROL_CANCEL 3
#define JOB_CONTROL_RESTART 4
#define JOB_CONTROL_DELETE 5

// Jobs of the printer in queue order, from the FirstJob'th on (at most NoJobs), levels 1 and 2.
WINSPOOLAPI BOOL WINAPI EnumJobsW(HANDLE hPrinter, DWORD FirstJob, DWORD NoJobs, DWORD Level, LPBYTE pJob,
                                  DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned);
// Only level 0 with JOB_CONTROL_DELETE or JOB_CONTROL_CANCEL (both delete the job and its spool
// file), by the job's owner or an administrator.
WINSPOOLAPI BOOL WINAPI SetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD Command);

// ---- device capabilities ------------------------------------------------------------------
// Asks the configuration library of the printer named pDevice (loaded into the calling process)
// through its DrvDeviceCapabilities; pPort is not used. -1 when the printer cannot be opened or
// its configuration library has no such entry point.
WINSPOOLAPI int WINAPI DeviceCapabilitiesW(LPCWSTR pDevice, LPCWSTR pPort, WORD fwCapability, LPWSTR pOutput,
                                           const DEVMODEW *pDevMode);

// ---- documents ----------------------------------------------------------------------------
// A document's bytes go to its job's spool file C:\Windows\System32\spool\PRINTERS\NNNNN.SPL
// (the job id in five or more digits), which only the job's owner, administrators and the
// spooler may open. Only the RAW data type is spooled. The job stays queued after
// EndDocPrinter: no port prints it.
typedef struct _DOC_INFO_1W {
  LPWSTR pDocName;
  LPWSTR pOutputFile;
  LPWSTR pDatatype;
} DOC_INFO_1W, *PDOC_INFO_1W, *LPDOC_INFO_1W;

// Returns the new job's id, or 0 with the last error set.
WINSPOOLAPI DWORD WINAPI StartDocPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pDocInfo);
WINSPOOLAPI BOOL WINAPI StartPagePrinter(HANDLE hPrinter);
WINSPOOLAPI BOOL WINAPI WritePrinter(HANDLE hPrinter, LPVOID pBuf, DWORD cbBuf, LPDWORD pcWritten);
WINSPOOLAPI BOOL WINAPI EndPagePrinter(HANDLE hPrinter);
WINSPOOLAPI BOOL WINAPI EndDocPrinter(HANDLE hPrinter);
WINSPOOLAPI BOOL WINAPI AbortPrinter(HANDLE hPrinter);
