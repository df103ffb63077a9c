// The service library's job-information requests.
#include "exclude/api/api_jobinfo.h"

#include <string.h>

#include <winspool.h>

#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "core/system/secret_wipe.h"
#include "ui64/devicecomm/jobinfo_client.h"
#include "wchar16.h"

namespace {

constexpr WORD kVersions[] = {JC_VERSION_JOB_INFO, 0};

// The buffer sizes by category; any other category 2 bytes.
struct QueryBytes {
  DWORD category;
  DWORD bytes;
};
constexpr QueryBytes kQueryBytes[] = {
    {JOB_INFO_USER_CODE, 18},  {JOB_INFO_JOB_PASSWORD, 18},  {JOB_INFO_USER_ID, 18},
    {JOB_INFO_TEL_LINE, 18},   {JOB_INFO_STORED_PASSWORD, 18},
    // 5
    {JOB_INFO_OWNER_NAME, 34}, {JOB_INFO_DOCUMENT_NAME, 34}, {JOB_INFO_TEL_NUMBER, 130},
};
constexpr DWORD kOtherBytes = 2;

template <typename Fn>
Fn Export(HMODULE module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

// What a query holds; released by the destructor in the order the library needs.
struct Query {
  BYTE *info = nullptr;
  HMODULE library = nullptr;
  JcDisposeInterfaceFn dispose = nullptr;
  const JobInfoOps *ops = nullptr;
  JcSession connection = nullptr;
  ~Query() {
    if (connection) ops->close(connection);
    if (ops && dispose) dispose(const_cast<JobInfoOps *>(ops));
    if (library) FreeLibrary(library);
    MemFree(info);
  }
  // Takes the printer's record, the library by its full path in the printer's driver directory,
  // an interface and a connection; false at the first failure.
  bool Open(HANDLE printer) {
    if (!(info = JobInfoGetPrinterInfo(printer, 2))) return false;
    LPCWSTR name = reinterpret_cast<PRINTER_INFO_2W *>(info)->pPrinterName;
    WCHAR path[MAX_PATH] = {};
    PathGetDriverDirOf(printer, path);
    const size_t dir = WcsLen(path);
    if (!name || !name[0] || dir < 3 || path[1] != W(':') || path[2] != W('\\') || !WcsCatN(path, MAX_PATH, JC_LIBRARY_NAME))
      return false;
    if (!(library = LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))) return false;
    auto get = Export<JcGetInterfaceFn>(library, JC_GET_INTERFACE);
    dispose = Export<JcDisposeInterfaceFn>(library, JC_DISPOSE_INTERFACE);
    if (!get || !dispose) return false;
    for (const WORD *v = kVersions; *v && !ops; v++) {
      void *table = nullptr;
      if (get(*v, &table) == JC_OK && table) ops = static_cast<const JobInfoOps *>(table);
    }
    if (!ops) return false;
    if (ops->open(name, &connection) != JC_OK) {
      connection = nullptr;
      return false;
    }
    return true;
  }
};

// Reads the value into `buffer` of `size` bytes; the library's answer of the reading get.
DWORD ReadValue(const Query &q, DWORD category, DWORD kind, DWORD needed, LPWSTR buffer, DWORD size) {
  DWORD again = 0, result;
  if (needed <= size) {
    result = q.ops->get(q.connection, category, kind, buffer, size, &again);
  } else {
    BYTE *whole = static_cast<BYTE *>(MemAllocZeroed(needed + sizeof(WCHAR)));
    if (!whole) return ERROR_NOT_ENOUGH_MEMORY;
    result = q.ops->get(q.connection, category, kind, whole, needed, &again);
    memcpy(buffer, whole, size);
    SecretWipe(whole, needed + sizeof(WCHAR));
    MemFree(whole);
  }
  buffer[size / sizeof(WCHAR) - 1] = 0;
  return result;
}

}  // namespace

DWORD JobInfoQueryValueBytes(DWORD category) {
  for (const QueryBytes &row : kQueryBytes)
    if (row.category == category) return row.bytes;
  return kOtherBytes;
}

DWORD JobInfoQueryValue(HANDLE printer, DWORD category, DWORD kind, LPWSTR buffer) {
  if (!buffer) return 0;
  const DWORD size = JobInfoQueryValueBytes(category);
  DWORD answer = 0;
  {
    Query q;
    DWORD needed = 0;
    // Any answer but 13 with a size goes on; only a reading get that answers 0 reads a value.
    if (q.Open(printer) && q.ops->get(q.connection, category, kind, nullptr, 0, &needed) != JC_NO_DATA && needed > 0 &&
        needed <= JOB_INFO_CLIENT_MAX_NEEDED)
      answer = ReadValue(q, category, kind, needed, buffer, size) == JC_OK ? 1 : 0;
  }
  if (!answer) SecretWipe(buffer, size);
  return answer;
}

void JobInfoFetchForApi(DriverContext *context, DWORD mask) { JobInfoFetchByMask(context, mask); }
void JobInfoSendForApi(DriverContext *context, DWORD mask) { JobInfoSendByMask(context, mask); }
