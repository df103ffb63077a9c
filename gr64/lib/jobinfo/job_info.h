// Job information at the start of a document: the job strings the user left in the
// job-information library beside the driver, read into their items for the job's owner, and
// the authentication password re-coded through the library's cipher.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "ui64/devicecomm/jobinfo_client.h"  // JobInfoGetPrinterInfo, shared with the client

// The categories DrvStartDoc reads: 1-5, 8, 9, 10 and 11.
constexpr DWORD JOB_INFO_START_DOC_MASK = 0x389F;
// Bounds on what the library reports: a needed size, a transform's length, the final
// password bytes.
constexpr DWORD JOB_INFO_MAX_NEEDED = 0x10000;
constexpr DWORD JOB_INFO_MAX_PASSWORD = 256;

// JobInfoFetch with the start-of-document mask; a user code still empty then takes the
// administrator's installed one (UserCodeTakeInstalled). TRUE.
BOOL JobInfoFetchAtStartDoc(DriverContext *context, HANDLE printer, DWORD jobId);
// Loads the library by its full path in the printer's driver directory, agrees the interfaces
// (517 and the cipher 642), and, when the job's owner is the caller ("UNKNOWN" or none counts
// as the caller), reads the selected categories into their items. TRUE when a session was
// opened and read. Every failure leaves the items as they were, except the authentication
// password, which becomes empty when its re-coding fails.
BOOL JobInfoFetch(DriverContext *context, HANDLE printer, DWORD jobId, DWORD mask);
// Reads the text of `category` (at most `limit` bytes of UTF-16 with its terminator, a longer
// one cut before its last character position) and converts it into `output` of `outputSize`
// bytes, cut on a character boundary and terminated. FALSE, with `output` untouched, when the
// library answers 13, reports no size or one over 64 KiB.
BOOL JobInfoGetText(const JobInfoOps *ops, JcSession session, DWORD category, DWORD kind, DWORD limit, LPSTR output,
                    DWORD outputSize);
// The UTF-16 text of `category` into `buffer` of `size` bytes (terminated on its last character
// position when longer): 0 on success; query's own non-zero result; -1 for no data or a size
// that cannot be read; else the reading get's result.
DWORD JobInfoReadCategory(const JobInfoOps *ops, DWORD category, DWORD size, LPWSTR buffer, JcSession session);
// The authentication password re-coded for the printer: mode 2 when the printer data value
// "AuthenticationSecureMode" has bit 0 set (keyed by the user name and network key), else 4,
// then mode 1. `output` (JOB_INFO_MAX_PASSWORD + 1 bytes) gets the final bytes and a zero
// byte. 0 on success; on failure `output` is left empty.
DWORD JobInfoRecodePassword(HANDLE printer, LPSTR output, const JobInfoCipherOps *cipher, const JobInfoOps *ops,
                            JcSession session);
// Zeroes the secret job strings (user code, passwords, network key) of a context before it
// is parked or freed.
void JobStringsWipeSecrets(DriverContext *context);
