// Job information at the start of a document, read from the job-information library in the
// printer's driver directory.
//
// Hardening beyond the library's bare contract: the library is loaded only by its full path in
// the driver directory; job information is read only for a job whose owner is the caller; every
// size the library reports is bounded before it is used; buffers that held a secret are zeroed
// before they are released, and nothing read is logged.
#include "gr64/lib/jobinfo/job_info.h"

#include <cstring>

#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "core/system/secret_wipe.h"
#include "securitybaseapi.h"
#include "storage/install_user_code.h"
#include "wchar16.h"

namespace {

constexpr WORD kVersions[] = {JC_VERSION_JOB_INFO, 0};
constexpr WCHAR kUnknownOwner[] = W("UNKNOWN");
constexpr WCHAR kSecureModeValue[] = W("AuthenticationSecureMode");
constexpr DWORD kUserNameChars = 256;
constexpr DWORD kReadFailed = 0xFFFFFFFF;
constexpr DWORD kRecodeBuffer = 512;
constexpr DWORD kKeyBytes = 258;  // the user name's and network key's UTF-16 buffers

// One category of the library: its selection bit, the item it fills (0 none) and the most
// UTF-16 bytes read for it, terminator included.
struct CategoryRow {
  DWORD category;
  DWORD bit;
  WORD item;
  DWORD limit;
};
constexpr CategoryRow kCategories[] = {
    {JC_CAT_USER_CODE, 0x1, 203, 18},           {JC_CAT_OWNER_NAME, 0x2, 204, 34},
    {JC_CAT_JOB_PASSWORD, 0x4, 207, 18},        {JC_CAT_USER_ID, 0x8, 202, 18},
    {JC_CAT_DOCUMENT_NAME, 0x10, 206, 34},      // 5
    {JC_CAT_TEL_NO, 0x20, 231, 130},            {JC_CAT_TEL_LINE, 0x40, 232, 18},
    {JC_CAT_STORED_PASSWORD, 0x80, 208, 18},    {JC_CAT_DRIVER_FAMILY, 0x100, 0, 0},
    {JC_CAT_DRIVER_VERSION, 0x200, 0, 0},       // 10
    {JC_CAT_LANGUAGE, 0x400, 0, 0},             {JC_CAT_AUTH_USER_NAME, 0x800, 1112, 258},
    {JC_CAT_AUTH_PASSWORD, 0x1000, 1113, 386},  {JC_CAT_AUTH_NETWORK_KEY, 0x2000, 1114, 66},
};
static_assert(sizeof kCategories / sizeof kCategories[0] == 14, "fourteen categories");
constexpr bool BitsInOrder() {
  for (size_t i = 0; i < 14; i++)
    if (kCategories[i].bit != DWORD(1) << i) return false;
  return true;
}
static_assert(BitsInOrder(), "row n selects bit n");

constexpr WORD kItemTelLine = 232;
constexpr WORD kItemAuthPassword = 1113;
// Items holding a secret, wiped before a context is released.
constexpr WORD kSecretItems[] = {203, 207, 208, 1113, 1114};

// A zeroed heap buffer that is wiped before it is freed.
struct SecretBuffer {
  BYTE *bytes = nullptr;
  DWORD size = 0;
  explicit SecretBuffer(DWORD n) : bytes(static_cast<BYTE *>(MemAllocZeroed(n))), size(bytes ? n : 0) {}
  ~SecretBuffer() {
    SecretWipe(bytes, size);
    MemFree(bytes);
  }
  SecretBuffer(const SecretBuffer &) = delete;
  SecretBuffer &operator=(const SecretBuffer &) = delete;
};

// The item's field in bytes (0 for an item the context lacks).
DWORD FieldSize(DriverContext *context, WORD item) {
  const ItemRow *row = ItemFindById(context, item);
  return row ? ItemTypeGetSize(row->type) : 0;
}

// Reads the `needed` bytes of a category's text and keeps the first `limit` of them in `text`:
// directly when they fit, else through a whole-size buffer wiped on release. `result` is the
// library's answer; FALSE when the buffer cannot be had.
BOOL GetKeeping(const JobInfoOps *ops, JcSession session, DWORD category, DWORD kind, DWORD needed, BYTE *text,
                DWORD limit, DWORD &result) {
  DWORD again = 0;
  if (needed <= limit) {
    result = ops->get(session, category, kind, text, limit, &again);
    return TRUE;
  }
  SecretBuffer whole(needed + sizeof(WCHAR));
  if (!whole.bytes) return FALSE;
  result = ops->get(session, category, kind, whole.bytes, needed, &again);
  memcpy(text, whole.bytes, limit);
  return TRUE;
}

// Reads the UTF-16 text of a get into `text` (`limit` bytes, zeroed by the caller): into it
// directly when the needed size fits, else into a zeroed buffer of that size of which the first
// `limit` bytes are kept. The text ends on the last character position either way. FALSE when
// the library answers 13 or the buffer cannot be had.
BOOL GetCut(const JobInfoOps *ops, JcSession session, DWORD category, DWORD kind, DWORD needed, BYTE *text,
            DWORD limit) {
  DWORD result;
  if (!GetKeeping(ops, session, category, kind, needed, text, limit, result)) return FALSE;
  if (limit >= sizeof(WCHAR)) memset(text + (limit / sizeof(WCHAR) - 1) * sizeof(WCHAR), 0, sizeof(WCHAR));
  return result != JC_NO_DATA;
}

// The owner of the job, as the spooler names it; empty when none or "UNKNOWN".
void JobOwner(HANDLE printer, DWORD jobId, WCHAR *owner, DWORD chars) {
  owner[0] = 0;
  DWORD needed = 0;
  GetJobW(printer, jobId, 1, nullptr, 0, &needed);
  if (needed < sizeof(JOB_INFO_1W)) return;
  BYTE *job = static_cast<BYTE *>(MemAllocZeroed(needed));
  if (!job) return;
  if (GetJobW(printer, jobId, 1, job, needed, &needed)) {
    LPCWSTR name = reinterpret_cast<JOB_INFO_1W *>(job)->pUserName;
    if (name && WcsICmp(name, kUnknownOwner) != 0 && !WcsCpyN(owner, chars, name)) owner[0] = 0;
  }
  MemFree(job);
}

// The job may be read for the caller: its owner is the caller, or it has none.
BOOL OwnerIsCaller(HANDLE printer, DWORD jobId) {
  WCHAR caller[kUserNameChars];
  DWORD size = kUserNameChars;
  if (!GetUserNameW(caller, &size) || !caller[0]) return FALSE;
  WCHAR owner[kUserNameChars];
  JobOwner(printer, jobId, owner, kUserNameChars);
  return !owner[0] || WcsICmp(owner, caller) == 0;
}

template <typename Fn>
Fn Export(HMODULE module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

// What a fetch holds while it runs; released by its destructor in the order the library needs.
struct Fetch {
  HMODULE library = nullptr;
  JcDisposeInterfaceFn dispose = nullptr;
  JobInfoOps *ops = nullptr;
  JobInfoCipherOps *cipher = nullptr;
  BYTE *info = nullptr;
  ~Fetch() {
    if (dispose) {
      if (ops) dispose(ops);
      if (cipher) dispose(cipher);
    }
    if (library) FreeLibrary(library);
    MemFree(info);
  }
};

// The library by its full path in the driver directory: a driver directory that is not
// drive-qualified or a path that does not fit loads nothing.
HMODULE LoadByFullPath(HANDLE printer) {
  WCHAR path[MAX_PATH];
  PathGetDriverDirOf(printer, path);
  const size_t dir = WcsLen(path), name = WcsLen(JC_LIBRARY_NAME);
  if (dir < 3 || path[1] != W(':') || path[2] != W('\\') || path[dir - 1] != W('\\')) return nullptr;
  if (dir + name >= MAX_PATH) return nullptr;
  memcpy(path + dir, JC_LIBRARY_NAME, (name + 1) * sizeof(WCHAR));
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Sets one category's text into its item; the telephone line takes its number.
void SetCategoryText(DriverContext *context, const CategoryRow &row, const char *text) {
  if (row.item == kItemTelLine) {
    LONG value = 0;
    for (const char *c = text; *c >= '0' && *c <= '9' && value < 0x1000000; c++) value = value * 10 + (*c - '0');
    ItemSetValueById(context, row.item, ULONGLONG(value));
    return;
  }
  ItemSetValueById(context, row.item, ULONGLONG(ULONG_PTR(text)));
}

// The second re-coding, into the printer's transport form (mode 1): at most
// JOB_INFO_MAX_PASSWORD bytes and a zero byte into `output`.
DWORD RecodeForTransport(const JobInfoCipherOps *cipher, const BYTE *coded, DWORD codedLength, LPSTR output) {
  JcCipherHandle handle = nullptr;
  if (cipher->open(JC_CIPHER_TRANSPORT, &handle) != JC_OK) return kReadFailed;
  BYTE transport[kRecodeBuffer] = {};
  DWORD length = 0, needed = 0, result = kReadFailed;
  if (cipher->transform(handle, coded, codedLength, nullptr, 0, &needed) == JC_OK && needed &&
      needed <= JOB_INFO_MAX_PASSWORD &&
      cipher->transform(handle, coded, codedLength, transport, sizeof transport, &length) == JC_OK && length &&
      length <= needed) {
    memcpy(output, transport, length);
    output[length] = 0;
    result = JC_OK;
  }
  cipher->close(handle);
  SecretWipe(transport, sizeof transport);
  return result;
}

}  // namespace

BOOL JobInfoGetText(const JobInfoOps *ops, JcSession session, DWORD category, DWORD kind, DWORD limit, LPSTR output,
                    DWORD outputSize) {
  if (!ops || !output || !outputSize || limit < sizeof(WCHAR)) return FALSE;
  DWORD needed = 0;
  if (ops->get(session, category, kind, nullptr, 0, &needed) == JC_NO_DATA) return FALSE;
  if (needed == 0 || needed > JOB_INFO_MAX_NEEDED) return FALSE;
  SecretBuffer text(limit);
  if (!text.bytes || !GetCut(ops, session, category, kind, needed, text.bytes, limit)) return FALSE;
  StrWideToAnsi(output, reinterpret_cast<LPCWSTR>(text.bytes), INT(outputSize - 1));
  output[outputSize - 1] = 0;
  return TRUE;
}

DWORD JobInfoReadCategory(const JobInfoOps *ops, DWORD category, DWORD size, LPWSTR buffer, JcSession session) {
  if (!ops || !buffer || size < sizeof(WCHAR)) return kReadFailed;
  buffer[0] = 0;
  DWORD flags = 0;
  if (DWORD result = ops->query(session, category, &flags)) return result;
  if (!(flags & JC_QUERY_HAS_DATA)) return kReadFailed;
  DWORD needed = 0;
  const DWORD result = ops->get(session, category, JC_KIND_TEXT, nullptr, 0, &needed);
  if ((result != JC_OK && result != JC_UNKNOWN_CATEGORY) || needed == 0 || needed > JOB_INFO_MAX_NEEDED)
    return kReadFailed;
  DWORD read;
  if (!GetKeeping(ops, session, category, JC_KIND_TEXT, needed, reinterpret_cast<BYTE *>(buffer), size, read))
    return kReadFailed;
  buffer[size / sizeof(WCHAR) - 1] = 0;
  return read;
}

DWORD JobInfoRecodePassword(HANDLE printer, LPSTR output, const JobInfoCipherOps *cipher, const JobInfoOps *ops,
                            JcSession session) {
  if (!output) return kReadFailed;
  output[0] = 0;
  if (!cipher || !ops) return kReadFailed;
  BYTE ansi[kRecodeBuffer] = {};
  WCHAR wide[kRecodeBuffer / sizeof(WCHAR)] = {};
  DWORD secure = 0, type = 0, got = 0;
  const DWORD mode = GetPrinterDataW(printer, const_cast<LPWSTR>(kSecureModeValue), &type,
                                     reinterpret_cast<BYTE *>(&secure), sizeof secure, &got) == ERROR_SUCCESS &&
                             got == sizeof secure && (secure & 1)
                         ? JC_CIPHER_KEYED
                         : JC_CIPHER_PLAIN;
  DWORD result = kReadFailed;
  JcCipherHandle handle = nullptr;
  BYTE *coded = nullptr;
  DWORD codedSize = 0, codedLength = 0;
  do {
    if ((result = cipher->open(mode, &handle)) != JC_OK) {
      handle = nullptr;
      break;
    }
    if (mode == JC_CIPHER_KEYED) {
      WCHAR user[kKeyBytes / sizeof(WCHAR)] = {}, key[kKeyBytes / sizeof(WCHAR)] = {};
      JobInfoReadCategory(ops, JC_CAT_AUTH_USER_NAME, kKeyBytes, user, session);
      JobInfoReadCategory(ops, JC_CAT_AUTH_NETWORK_KEY, kKeyBytes, key, session);
      const JcKeyRecord record = {user, key};
      result = cipher->set(handle, JC_CIPHER_SET_KEY, &record, sizeof record);
      SecretWipe(user, sizeof user);
      SecretWipe(key, sizeof key);
      if (result != JC_OK) break;
    }
    if ((result = JobInfoReadCategory(ops, JC_CAT_AUTH_PASSWORD, sizeof wide, wide, session)) != JC_OK) break;
    StrWideToAnsi(reinterpret_cast<LPSTR>(ansi), wide, INT(sizeof ansi - 1));
    const DWORD length = DWORD(strnlen(reinterpret_cast<const char *>(ansi), sizeof ansi));
    result = kReadFailed;
    DWORD needed = 0;
    if (cipher->transform(handle, ansi, length, nullptr, 0, &needed) != JC_OK) break;
    if (needed == 0 || needed > JOB_INFO_MAX_NEEDED) break;
    if (!(coded = static_cast<BYTE *>(MemAllocZeroed(needed + 1)))) break;
    codedSize = needed + 1;
    if (cipher->transform(handle, ansi, length, coded, needed, &codedLength) != JC_OK) break;
    if (codedLength == 0 || codedLength > needed) break;
    result = JC_OK;
  } while (false);
  if (handle) cipher->close(handle);
  SecretWipe(ansi, sizeof ansi);
  SecretWipe(wide, sizeof wide);
  if (result == JC_OK) result = RecodeForTransport(cipher, coded, codedLength, output);
  SecretWipe(coded, codedSize);
  MemFree(coded);
  return result;
}


BOOL JobInfoFetch(DriverContext *context, HANDLE printer, DWORD jobId, DWORD mask) {
  if (!context) return FALSE;
  Fetch f;
  f.info = JobInfoGetPrinterInfo(printer, 2);
  if (!f.info) return FALSE;
  if (!(f.library = LoadByFullPath(printer))) return FALSE;
  auto get = Export<JcGetInterfaceFn>(f.library, JC_GET_INTERFACE);
  auto dispose = Export<JcDisposeInterfaceFn>(f.library, JC_DISPOSE_INTERFACE);
  if (!get || !dispose) return FALSE;
  f.dispose = dispose;
  WORD version = 0;
  for (const WORD *v = kVersions; *v && !f.ops; v++) {
    void *table = nullptr;
    if (get(*v, &table) == JC_OK && table) {
      f.ops = static_cast<JobInfoOps *>(table);
      version = *v;
    }
  }
  if (!f.ops) return FALSE;
  if (version > 516) {
    void *table = nullptr;
    if (get(JC_VERSION_CIPHER, &table) != JC_OK || !table) return FALSE;
    f.cipher = static_cast<JobInfoCipherOps *>(table);
    if (!OwnerIsCaller(printer, jobId)) return FALSE;
  }
  LPCWSTR printerName = reinterpret_cast<PRINTER_INFO_2W *>(f.info)->pPrinterName;
  JcSession session = nullptr;
  if (!printerName || f.ops->open(printerName, &session) != JC_OK) return FALSE;
  for (const CategoryRow &row : kCategories) {
    if (!(row.bit & mask) || !row.item) continue;
    const DWORD field = row.item == kItemTelLine ? row.limit / 2 : FieldSize(context, row.item);
    if (!field) continue;
    CHAR text[kRecodeBuffer] = {};
    if (JobInfoGetText(f.ops, session, row.category, JC_KIND_TEXT, row.limit, text, field < sizeof text ? field : sizeof text)) {
      if (row.item == kItemAuthPassword) {
        SecretWipe(text, sizeof text);
        JobInfoRecodePassword(printer, text, f.cipher, f.ops, session);
        text[field - 1] = 0;
      }
      SetCategoryText(context, row, text);
    }
    SecretWipe(text, sizeof text);
  }
  f.ops->close(session);
  return TRUE;
}

BOOL JobInfoFetchAtStartDoc(DriverContext *context, HANDLE printer, DWORD jobId) {
  JobInfoFetch(context, printer, jobId, JOB_INFO_START_DOC_MASK);
  // The user's own code wins; without one the administrator's installed code is used, whether
  // the library is missing or merely holds no code for this user.
  UserCodeTakeInstalled(context);
  return TRUE;
}

void JobStringsWipeSecrets(DriverContext *context) {
  if (!context || !context->devmode) return;
  for (WORD item : kSecretItems)
    if (ItemFindById(context, item)) ItemSetValueById(context, item, 0);
}
