// Control interface of the simulated spooler: not part of Windows. Tests and the zeptsim tool
// use it to put jobs in a printer's queue and to see what the spooler recorded.
#pragma once
#include "winspool.h"
#include "zeptsim/machine.h"

// A job to queue; null texts take the defaults named.
typedef struct _ZEPT_JOB {
  LPCWSTR pDocument;     // document name (none)
  LPCWSTR pUserName;     // owner (the calling thread's user)
  LPCWSTR pMachineName;  // submitting machine (none)
  LPCWSTR pDatatype;     // "RAW"
  DWORD Status;          // JOB_STATUS_* bits
  DWORD Priority;        // 0: DEF_PRIORITY
  DWORD TotalPages;
  DWORD PagesPrinted;
  DWORD Size;            // bytes spooled
  const DEVMODEW *pDevMode;  // the job's devmode (none)
} ZEPT_JOB;

// Queues a job on the printer named `printerName`, submitted now (the machine's clock).
// Returns the new job id, or 0 with the last error set (ERROR_INVALID_PRINTER_NAME,
// ERROR_INVALID_PARAMETER for a malformed devmode).
ZEPTSIMAPI DWORD ZeptAddJob(LPCWSTR printerName, const ZEPT_JOB *job);

// How many times SetPrinterW level 7 succeeded on the printer; (DWORD)-1 with the last error
// set when there is no such printer.
ZEPTSIMAPI DWORD ZeptPrinterDsUpdateCount(LPCWSTR printerName);

// How WritePrinter treats the writes of this process from now on: ZEPT_SPOOL_WRITE_NORMAL;
// ZEPT_SPOOL_WRITE_SHORT accepts at most `value` bytes of each call (and reports that many);
// ZEPT_SPOOL_WRITE_FAIL fails every call with the Windows error `value`, writing nothing.
#define ZEPT_SPOOL_WRITE_NORMAL 0
#define ZEPT_SPOOL_WRITE_SHORT 1
#define ZEPT_SPOOL_WRITE_FAIL 2
ZEPTSIMAPI void ZeptSpoolSetWriteState(DWORD state, DWORD value);

// Runs the spooler's DevQueryPrintEx check of job `JobId` of the handle's printer now, whatever
// the printer's attributes, and stores nothing: the verdict goes to *pVerdict and the job's
// devmode as the configuration library left it (the form written back) to pDevMode, whose
// size in bytes goes to *pcbNeeded (0 for a job without a devmode; ERROR_INSUFFICIENT_BUFFER
// when cbBuf is smaller).
ZEPTSIMAPI BOOL ZeptCheckJob(HANDLE hPrinter, DWORD JobId, LPBOOL pVerdict, LPBYTE pDevMode, DWORD cbBuf,
                             LPDWORD pcbNeeded);
