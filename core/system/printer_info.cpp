// The spooler's printer and driver records and the printer facts of a context.
#include "core/system/printer_info.h"

#include <wchar16.h>

#include "core/catalogue/context_template.h"
#include "core/system/data_manager.h"
#include "core/system/memory.h"
#include "core/system/paths.h"

// Both spooler queries follow the two-call protocol; one routine serves them.
typedef BOOL(WINAPI *PrnQueryFn)(HANDLE printer, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed);

static BOOL WINAPI PrnQueryPrinter(HANDLE printer, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed) {
  return GetPrinterW(printer, level, buffer, size, needed);
}

// GetPrinterDriverW takes an environment argument that GetPrinterW lacks; this wrapper fixes it to
// NULL so that both queries fit PrnQueryFn.
static BOOL WINAPI PrnQueryDriver(HANDLE printer, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed) {
  return GetPrinterDriverW(printer, NULL, level, buffer, size, needed);
}

static LPBYTE PrnQueryAlloc(PrnQueryFn query, HANDLE printer, DWORD level) {
  DWORD needed = 0;
  // Without a buffer the query is expected to fail and report the size in needed. A success gives
  // no size to allocate, so it ends in null too.
  if (query(printer, level, NULL, 0, &needed)) return NULL;
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) return NULL;
  LPBYTE block = (LPBYTE)MemAllocZeroed(needed);
  if (!block) return NULL;
  // The record can grow between the two calls; the second then fails, and the block is freed
  // rather than the query repeated.
  if (!query(printer, level, block, needed, &needed)) {
    MemFree(block);
    return NULL;
  }
  return block;
}

LPBYTE PrnGetPrinterInfo(HANDLE printer, DWORD level) { return PrnQueryAlloc(PrnQueryPrinter, printer, level); }

LPBYTE PrnGetDriverInfo(HANDLE printer, DWORD level) { return PrnQueryAlloc(PrnQueryDriver, printer, level); }

// Copies a name into an empty work-area buffer of WORK_PATH_CHARS; a name that does not fit
// leaves the buffer empty.
static void PrnCopyNameIfEmpty(LPWSTR to, LPCWSTR from) {
  // A name that is not empty counts as known, so the first one recorded stays.
  if (to[0] || !from) return;
  if (!WcsCpyN(to, WORK_PATH_CHARS, from)) to[0] = 0;
}

// Each fact has its own mark for not yet known: 0 for the server kind, the empty string for a
// name, and printerFactsFetched for the attributes, whose value may rightly be 0.
void PrnCacheInfo(const PRINTER_INFO_2W *info, DriverContext *context) {
  if (!info || !context || !context->workArea) return;
  WorkArea *work = context->workArea;
  if (work->serverKind == 0) work->serverKind = PrnInfoHasServerName(info) ? 1 : 2;
  PrnCopyNameIfEmpty(work->printerName, info->pPrinterName);
  PrnCopyNameIfEmpty(work->driverName, info->pDriverName);
  if (!work->printerFactsFetched) {
    work->printerAttributes = info->Attributes;
    work->printerFactsFetched = 1;
  }
}

// Fetches the level-2 record of the context's printer and records its facts; FALSE when it
// cannot be read.
static BOOL PrnFetchFacts(DriverContext *context) {
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(context->printer, 2);
  if (!info) return FALSE;
  // One fetch serves both questions: asking for the attributes also settles the server kind, and
  // the reverse.
  PrnCacheInfo(info, context);
  MemFree(info);
  return TRUE;
}

DWORD PrnHasAttribute(DWORD mask, DriverContext *context) {
  if (!context || !context->workArea) return 0;
  // The flag decides whether to fetch, not the attribute value, since a printer may have no
  // attribute set. A failed fetch leaves the flag at 0, so the next call asks again.
  if (!context->workArea->printerFactsFetched && !PrnFetchFacts(context)) return 0;
  return mask & context->workArea->printerAttributes;
}

DWORD PrnIsBidiEnabled(DriverContext *context) { return PrnHasAttribute(PRINTER_ATTRIBUTE_ENABLE_BIDI, context); }

// Fetches the record once to learn the server kind. A record that cannot be read decides
// nothing, so the next call asks again rather than keep a guess.
static BOOL PrnFetchIsClientConnection(DriverContext *context) {
  return PrnFetchFacts(context) && context->workArea->serverKind == 1;
}

BOOL PrnIsClientConnection(DriverContext *context) {
  if (!context || !context->workArea) return FALSE;
  if (context->workArea->serverKind == 0) return PrnFetchIsClientConnection(context);
  return context->workArea->serverKind == 1;
}

BOOL PrnInfoHasServerName(const PRINTER_INFO_2W *info) {
  return info && info->pServerName && info->pServerName[0] ? TRUE : FALSE;
}

BOOL PrnInfoIsClientConnection(const PRINTER_INFO_2W *info) { return PrnInfoHasServerName(info); }

BOOL PrnHasServerName(HANDLE printer) {
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  // A record that could not be fetched is null here, which gives FALSE, and MemFree ignores it.
  BOOL result = PrnInfoHasServerName(info);
  MemFree(info);
  return result;
}

BOOL PrnIsClientConnectionOf(HANDLE printer) { return PrnHasServerName(printer); }

BOOL PrnIsLocalOf(HANDLE printer) { return !PrnHasServerName(printer); }

BOOL PrnHasClientName(HANDLE printer) {
  WCHAR name[260] = {};  // 520 bytes
  DWORD type = 0, needed = 0;
  if (GetPrinterDataW(printer, (LPWSTR)W("ClientName"), &type, (LPBYTE)name, sizeof name, &needed) != ERROR_SUCCESS)
    return FALSE;
  return name[0] != 0;
}

BOOL PrnGetStoredPrinterName(HANDLE printer, LPWSTR buffer) {
  if (!buffer) return FALSE;
  // Clearing the buffer first means a short value is followed by zeros even if it was stored
  // without a terminator.
  for (DWORD i = 0; i < PRN_STORED_NAME_CHARS; i++) buffer[i] = 0;
  DWORD type = 0, needed = 0;
  DWORD size = PRN_STORED_NAME_CHARS * sizeof(WCHAR);
  if (GetPrinterDataW(printer, (LPWSTR)W("ZEPTPrinterName"), &type, (LPBYTE)buffer, size, &needed) != ERROR_SUCCESS)
    return FALSE;
  // A value that fills all 522 bytes may have no terminator, so the last character is given up for
  // one.
  buffer[PRN_STORED_NAME_CHARS - 1] = 0;
  return TRUE;
}

DWORD PrnWasRenamed(HANDLE printer, const PRINTER_INFO_2W *info) {
  // The record at hand is tested first, so a null record or a client connection is answered
  // without asking for printer data.
  if (!info || PrnInfoIsClientConnection(info)) return 0;
  if (PrnHasClientName(printer)) return 0;
  LPCWSTR current = info->pPrinterName ? info->pPrinterName : W("");
  if (DataMgrServerTypeIs17(printer, current)) return 0;
  WCHAR stored[PRN_STORED_NAME_CHARS];
  // A printer without a readable stored name counts as renamed, so 1 does not prove that an older
  // name exists.
  if (!PrnGetStoredPrinterName(printer, stored)) return 1;
  return lstrcmpiW(stored, current) != 0 ? 1 : 0;
}

DWORD PrnAllowsAdminChange(HANDLE printer, DWORD *value) {
  DWORD read = 0, type = 0, needed = 0;
  DWORD status = GetPrinterDataW(printer, (LPWSTR)W("AdminChange"), &type, (LPBYTE)&read, sizeof read, &needed);
  // needed holds the size of the stored value, so one of 2 bytes is refused even though the read
  // succeeds.
  BOOL ok = status == ERROR_SUCCESS && needed == sizeof read;
  // A stored zero and a failed read look the same to the caller: both give *value 0 and the result
  // 0.
  if (value) *value = ok ? read : 0;
  return ok && read != 0 ? 1 : 0;
}

static constexpr WCHAR kPathDriverDirFallback[] = W("\\spool\\drivers\\w32x86\\2\\");

LPWSTR PathGetDriverDirOf(HANDLE printer, LPWSTR buffer) {
  if (!buffer) return buffer;
  buffer[0] = 0;
  DRIVER_INFO_3W *info = (DRIVER_INFO_3W *)PrnGetDriverInfo(printer, 3);
  if (info && info->pDriverPath) {
    const WCHAR *slash = WcsRChr(info->pDriverPath, W('\\'));
    // keep counts the characters up to and including the last backslash: in "C:\d\x.dll" it stands
    // at index 4, so keep is 5 and the directory is "C:\d\". Without a backslash keep is 0 and the
    // fallback is used.
    size_t keep = slash ? (size_t)(slash - info->pDriverPath) + 1 : 0;
    // Staying below MAX_PATH leaves room for the terminator; a longer directory leaves the buffer
    // empty, which leads to the fallback.
    if (keep && keep < MAX_PATH) {
      for (size_t i = 0; i < keep; i++) buffer[i] = info->pDriverPath[i];
      buffer[keep] = 0;
    }
  }
  // pDriverPath points into the record's own block, so its characters have to be copied before
  // this.
  MemFree(info);
  if (buffer[0]) return buffer;
  PathGetSystemDir(buffer, MAX_PATH, NULL);
  // The fallback text starts and ends with a backslash, so it joins the system directory directly
  // and callers can append a file name, as with a directory from the record. If either step fails
  // the buffer is empty.
  if (!buffer[0] || !WcsCatN(buffer, MAX_PATH, kPathDriverDirFallback)) buffer[0] = 0;
  return buffer;
}

namespace {

// Copies the file name of one path of the level-3 driver record (chosen by `pick`).
BOOL DriverFileName(LPWSTR buffer, DriverContext *context, LPWSTR (*pick)(const DRIVER_INFO_3W *)) {
  if (!buffer || !context) return FALSE;
  DRIVER_INFO_3W *info = (DRIVER_INFO_3W *)PrnGetDriverInfo(context->printer, 3);
  // A missing record, path or backslash each ends as a null slash, which gives FALSE and leaves
  // the buffer untouched.
  LPCWSTR path = info ? pick(info) : nullptr;
  LPCWSTR slash = path ? WcsRChr(path, W('\\')) : nullptr;
  if (slash) WcsCpyN(buffer, WORK_TEXT_CHARS, slash + 1);
  MemFree(info);
  // slash is only compared with null here; the text it pointed to was freed with the record.
  return slash != nullptr;
}

// The two pickers differ only in the field they return, which lets DriverFileName do the fetching,
// copying and freeing for both.
LPWSTR PickDriverPath(const DRIVER_INFO_3W *info) { return info->pDriverPath; }
LPWSTR PickHelpFile(const DRIVER_INFO_3W *info) { return info->pHelpFile; }

}  // namespace

BOOL PrnGetDriverPathFileName(LPWSTR buffer, DriverContext *context) {
  return DriverFileName(buffer, context, PickDriverPath);
}

BOOL PrnGetDriverHelpFileName(LPWSTR buffer, DriverContext *context) {
  return DriverFileName(buffer, context, PickHelpFile);
}
