// The job-information client: moves the job strings (user code, owner, passwords, user id,
// document name, telephone items, authentication data) between a context's items and the
// job-information library in the driver directory, by the numbered categories of
// core/items/job_info_items.h, keeps copies of the items in printer data, and runs the probes of
// the document events and the property sheets.
//
// Secrets pass only through buffers that are wiped before they are released; nothing read or
// sent is logged. The password and key categories (3, 8, 10, 11) are kept in printer data only
// protected for the user who wrote them.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "gr64/lib/jobinfo/job_info_ops.h"

// Requests of JobInfoRequest.
enum JobInfoRequestCode : DWORD {
  JOB_INFO_REQUEST_GET = 256,               // read the selected categories (connection open)
  JOB_INFO_REQUEST_PUT = 512,               // send them (connection open)
  JOB_INFO_REQUEST_CLEAR_AND_PUT = 1024,    // clear their items, then send them
  JOB_INFO_REQUEST_OPEN = 0x10004,          // load the library, open a connection
  JOB_INFO_REQUEST_CLOSE = 0x20008,         // close the connection, unload the library
  JOB_INFO_REQUEST_FETCH = 0x30040,         // load, open, read, close, unload, clear the provider flags
  JOB_INFO_REQUEST_SEND = 0x30080,          // load, open, send, close, unload
  JOB_INFO_REQUEST_RESET_FLAGS = 0x30001,   // clear the provider flags only
};

// Bit of category 9's value: the library asks for the authentication user name at every job.
constexpr DWORD JOB_INFO_USER_NAME_FLAG = 0x100;
// The library's sizes above this are not read.
constexpr DWORD JOB_INFO_CLIENT_MAX_NEEDED = 0x10000;
// The categories JobInfoSync always sends: driver family, driver version, language.
constexpr DWORD JOB_INFO_MASK_DRIVER = 0x700;

// Feature notification raised with the driver-version text before category 257 is sent, so that
// a handler set may change it: the record gives the UTF-16 buffer and its size in characters.
constexpr DWORD JOB_INFO_NOTIFY_DRIVER_VERSION = 57;
struct JobInfoNotifyDriverVersion {
  LPWSTR text;
  DWORD chars;  // 16
};

// Loads the library from the context's driver directory into `block` and agrees an interface
// version: 0, or the system error code or the library's last refusal (the block is then
// empty). A block that already holds a table is kept as it is (0).
DWORD JobInfoLoad(JobInfoBlock *block, DriverContext *context);
// Disposes the table and frees the library.
void JobInfoUnload(JobInfoBlock *block);
// Opens a connection for the context's printer (0 when one is open); the library's answer.
DWORD JobInfoOpenConnection(DriverContext *context);
// Closes the open connection: the library's answer, 0 when none is open.
DWORD JobInfoCloseConnection(DriverContext *context);
// Reads one category into its item on the open connection: the library's last answer (0
// without a connection); 0x20000001 for a category that is only sent or not in the table.
DWORD JobInfoGetCategory(DriverContext *context, DWORD category);
// Sends one category on the open connection; `mode` JOB_INFO_REQUEST_CLEAR_AND_PUT clears the
// item first. The library's answer (0 without a connection); 0x20000001 for a category outside
// the table.
DWORD JobInfoPutCategory(DriverContext *context, DWORD category, DWORD mode);
// Runs `request` (JobInfoRequestCode) for the categories of `mask`, in table order. The
// loading requests answer the load's or the open's failure; the others 0. Fetch, send and the
// probes release only what they took: a caller's open connection survives them.
DWORD JobInfoRequest(DriverContext *context, DWORD request, DWORD mask);

// The fetch of a merge for a sheet: JOB_INFO_REQUEST_FETCH's steps and answer, except that the
// library and its interface stay loaded in the context's block, so that the next merge of the
// context (taken back from the cache for the same printer, usage and user) finds them. Each fetch
// still opens and closes its own connection, so the user's stored texts are read afresh every
// time. The context's release gives the library back (JobInfoRelease).
DWORD JobInfoFetchKeepingLibrary(DriverContext *context, DWORD mask);
// Closes the context's connection and unloads its library, if it holds them.
void JobInfoRelease(DriverContext *context);

// The request operations; none reports a result. JobInfoOpen, JobInfoClose, JobInfoGetByMask,
// JobInfoPutByMask, JobInfoSendByMask, JobInfoFetchByMask and JobInfoNotify are declared in
// core/items/services.h.
void JobInfoClearAndPutByMask(DriverContext *context, DWORD mask);
void JobInfoResetDevmodeFlags(DriverContext *context);

// Sends the language record {8; primary language; sublanguage} of zdmLanguageID with `code` on
// the open connection: the library's answer, 0 without a connection. JobInfoSetEnvironment
// uses code 1.
DWORD JobInfoSetEnvironmentCode(DriverContext *context, DWORD code);
DWORD JobInfoSetEnvironment(DriverContext *context);

// The printer record of `level` in zeroed memory the caller frees with MemFree; null on failure.
BYTE *JobInfoGetPrinterInfo(HANDLE printer, DWORD level);
// 1 when the library loads and a connection for the printer can be opened.
DWORD JobInfoCanConnect(DriverContext *context);
// When the printer's user code is in use (UserCodeLoadForPrinter, zdmLogCodeUse), makes
// zdmLogCode the job's user code and sends it. 1.
DWORD JobInfoSendLogCode(DriverContext *context);
// 1 when bit 0x100 of category 9's value is set; opens and closes only what was not open.
DWORD JobInfoHasUserNameFlag(DriverContext *context);
// The document-start probe of the authentication user name, on a block of its own: 1 when the
// library asks for the user name at every job and was asked for it, else 0.
DWORD JobInfoProbeUserName(HANDLE printer);
// Category 9's value in the state bracket (2, 0) ... (0, 2); 0 when it cannot be had.
DWORD JobInfoGetUserNameFlags(const JobInfoOps *ops, JcSession connection);
DWORD JobInfoSetState(const JobInfoOps *ops, JcSession connection, DWORD a, DWORD b);
// The 32-bit value of `category` into *value (0 when the call fails); the library's answer.
DWORD JobInfoGetValue(const JobInfoOps *ops, JcSession connection, DWORD category, DWORD *value);
// The same on the context's connection; nothing (0) unless a connection is open and the agreed
// version is above 516.
DWORD JobInfoConnectionSetState(DriverContext *context, DWORD a, DWORD b);
DWORD JobInfoConnectionGetValue(DriverContext *context, DWORD category, DWORD *value);
