// The job-information client of the interface and service libraries.
//
// Hardening beyond the library's bare contract: the library is loaded only by its full path in
// the driver directory; a size the library reports above 64 KiB is not read; a read that the
// library fails leaves the item as it was; the telephone line takes only a number 0-255; every
// buffer that held a job string is wiped before it is released.
#include "ui64/devicecomm/jobinfo_client.h"

#include <string.h>

#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "core/system/secret_wipe.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"
#include "ui64/devicecomm/user_code.h"
#include "wchar16.h"
#include "wincrypt.h"

namespace {

// Interface versions tried in order; zero ends the list.
constexpr WORD kVersions[] = {JC_VERSION_JOB_INFO, 0};
constexpr WORD kMinStateVersion = 517;  // state calls and value gets need a version above 516

constexpr WORD kItemTelLine = 232;     // zdmTelLine
constexpr WORD kItemLanguage = 169;    // zdmLanguageID
constexpr WORD kItemLogCodeUse = 10002;  // zdmLogCodeUse
constexpr WORD kItemLogCode = 10003;     // zdmLogCode
constexpr WORD kItemUserCode = 203;      // zdmUserCode
constexpr DWORD kMaskUserCode = 0x1;
constexpr DWORD kSentTextBytes = 32;     // categories 7, 256 and 257
constexpr WCHAR kDriverFamily[] = W("ZEPT");
constexpr DWORD kTelLineMax = 255;
constexpr DWORD kEnvironmentRecordSize = 8;
constexpr DWORD kNoLibrary = ERROR_MOD_NOT_FOUND;
// Categories kept in printer data only in protected form.
constexpr DWORD kProtectedMask = 0x4 | 0x80 | 0x1000 | 0x2000;
// Categories kept only when the build's authentication level is supported.
constexpr DWORD kAuthMask = 0x800 | 0x1000 | 0x2000;
constexpr DWORD kAuthFeatureLevel = 0;
// The largest printer-data value read for a protected item.
constexpr DWORD kMaxProtectedBytes = 4096;
// The largest text field of a category, in characters with the terminator.
constexpr DWORD kMaxFieldChars = 260;

// A zeroed buffer that is wiped before it is freed.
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
  LPWSTR text() const { return reinterpret_cast<LPWSTR>(bytes); }
};

JobInfoBlock *BlockOf(DriverContext *context) {
  return context && context->workArea ? &context->workArea->jobInfo : nullptr;
}

const JobInfoOps *Ops(const JobInfoBlock *block) { return static_cast<const JobInfoOps *>(block->table); }

bool Connected(const JobInfoBlock *block) { return block && block->table && block->connection; }

template <typename Fn>
Fn Export(HMODULE module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

DWORD LastErrorOr(DWORD fallback) {
  const DWORD e = GetLastError();
  return e ? e : fallback;
}

// The library by its full path: a path that is not drive-qualified loads nothing.
HMODULE LoadByFullPath(LPCWSTR path) {
  if (!path || WcsLen(path) < 4 || path[1] != W(':') || path[2] != W('\\')) {
    SetLastError(kNoLibrary);
    return nullptr;
  }
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Takes the exports of `block->library` and agrees a version; 0 or the failure.
DWORD AgreeVersion(JobInfoBlock *block) {
  block->getInterface = Export<JcGetInterfaceFn>(block->library, JC_GET_INTERFACE);
  block->disposeInterface = Export<JcDisposeInterfaceFn>(block->library, JC_DISPOSE_INTERFACE);
  if (!block->getInterface || !block->disposeInterface) return LastErrorOr(ERROR_PROC_NOT_FOUND);
  DWORD result = kNoLibrary;
  for (const WORD *v = kVersions; *v; v++) {
    block->version = *v;
    void *table = nullptr;
    result = block->getInterface(*v, &table);
    if (result == JC_OK && table) {
      block->table = table;
      return JC_OK;
    }
    if (result == JC_OK) result = ERROR_INVALID_FUNCTION;  // no table: no interface
  }
  return result;
}

// The item of a stored category; null for a category that is only sent or an item the
// context lacks.
ItemRow *CategoryItem(DriverContext *context, const JobInfoCategoryRow *row) {
  if (!row || row->kind == JOB_INFO_SENT_ONLY || !row->item) return nullptr;
  return ItemFindById(context, row->item);
}

// The bytes of a category's UTF-16 exchange buffer.
DWORD BufferBytes(const JobInfoCategoryRow *row) {
  return row->kind == JOB_INFO_TEXT ? row->bufferBytes : kSentTextBytes;
}

// A telephone line text as its number: decimal digits only, 0-255; false otherwise.
bool TelLineNumber(LPCWSTR text, DWORD &value) {
  value = 0;
  if (!text[0]) return false;
  for (LPCWSTR c = text; *c; c++) {
    if (*c < W('0') || *c > W('9')) return false;
    value = value * 10 + DWORD(*c - W('0'));
    if (value > kTelLineMax) return false;
  }
  return true;
}

// `value` as decimal text into `buffer` of `chars` characters.
void DecimalText(ULONGLONG value, LPWSTR buffer, DWORD chars) {
  WCHAR digits[24];
  DWORD n = 0;
  do {
    digits[n++] = WCHAR(W('0') + value % 10);
    value /= 10;
  } while (value && n < 24);
  DWORD i = 0;
  while (n && i + 1 < chars) buffer[i++] = digits[--n];
  buffer[i] = 0;
}

// The Windows language of zdmLanguageID's UI value.
WORD WinLanguage(DriverContext *context, WORD *subLanguage) {
  const WORD langId = WORD(ItemGetUiValueById(context, kItemLanguage, nullptr));
  return LangIdToWinLanguage(langId, subLanguage);
}

// Reads the text of `category` into `text` (`bytes` bytes, zeroed): directly when the needed
// size fits, else through a zeroed buffer of that size whose first `bytes` bytes are kept. The
// text ends on its last character position. The library's answer; JC_NO_DATA when a buffer
// cannot be had.
DWORD ReadText(const JobInfoOps *ops, JcSession connection, DWORD category, DWORD needed, BYTE *text, DWORD bytes) {
  DWORD again = 0, result;
  if (needed <= bytes) {
    result = ops->get(connection, category, JC_KIND_TEXT, text, bytes, &again);
  } else {
    SecretBuffer whole(needed + sizeof(WCHAR));
    if (!whole.bytes) return JC_NO_DATA;
    result = ops->get(connection, category, JC_KIND_TEXT, whole.bytes, needed, &again);
    memcpy(text, whole.bytes, bytes);
  }
  reinterpret_cast<WCHAR *>(text)[bytes / sizeof(WCHAR) - 1] = 0;
  return result;
}

// The item's value into `field` (its width in bytes, zeroed), as printer data keeps it.
bool ProtectedRead(HANDLE printer, LPCWSTR name, BYTE *field, DWORD width) {
  SecretBuffer stored(kMaxProtectedBytes);
  DWORD read = 0;
  if (!stored.bytes || !PrnGetDataSize(printer, stored.bytes, stored.size, name, &read)) return false;
  // A value no longer than the field was written unprotected: it is read as it stands.
  if (read <= width) {
    memcpy(field, stored.bytes, read);
    return true;
  }
  DATA_BLOB in = {read, stored.bytes}, out = {0, nullptr};
  // A value the reading user cannot unprotect (another user's, or damaged) reads as empty.
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return true;
  if (out.cbData <= width) memcpy(field, out.pbData, out.cbData);
  SecretWipe(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return true;
}

// Writes the item protected for the calling user; nothing is written when protection fails.
bool ProtectedWrite(HANDLE printer, LPCWSTR name, const BYTE *field, DWORD width) {
  SecretBuffer copy(width);
  if (!copy.bytes) return false;
  memcpy(copy.bytes, field, width);
  DATA_BLOB in = {width, copy.bytes}, out = {0, nullptr};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
  const BOOL ok = PrnSetDataBinary(printer, out.pbData, out.cbData, name);
  SecretWipe(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return ok;
}

// Whether the category of `row` is kept in printer data for this context.
bool KeptInPrinterData(DriverContext *context, const JobInfoCategoryRow &row, DWORD mask) {
  if (!(mask & row.maskBit) || row.kind == JOB_INFO_SENT_ONLY || !row.item) return false;
  return !(row.maskBit & kAuthMask) || BuildLevelIsSupported(context, kAuthFeatureLevel);
}

// Runs `step` between a load and an open of the context's block, releasing afterwards only
// what was not held before (the library not at all with `keepLibrary`). The load's failure
// (`loaded` false), else the open's answer.
template <typename Step>
DWORD WithConnection(DriverContext *context, bool &loaded, Step step, bool keepLibrary = false) {
  loaded = false;
  JobInfoBlock *block = BlockOf(context);
  if (!block) return ERROR_INVALID_PARAMETER;
  const bool hadLibrary = block->table != nullptr, hadConnection = Connected(block);
  if (DWORD e = JobInfoLoad(block, context)) return e;
  loaded = true;
  const DWORD opened = JobInfoOpenConnection(context);
  if (opened == JC_OK) step();
  if (!hadConnection) JobInfoCloseConnection(context);
  if (!hadLibrary && !keepLibrary) JobInfoUnload(block);
  return opened;
}

void ClearProviderFlags(DriverContext *context) {
  DevmodeClearEnvUserCodeGet(context);
  DevmodeClearEnvUserCodeDLL(context);
}

// Reads the categories of `mask` through a connection of their own; then the provider flags go,
// unless the load failed.
DWORD Fetch(DriverContext *context, DWORD mask, bool keepLibrary) {
  bool loaded;
  const DWORD result =
      WithConnection(context, loaded, [&] { JobInfoRequest(context, JOB_INFO_REQUEST_GET, mask); }, keepLibrary);
  if (loaded) ClearProviderFlags(context);
  return result;
}

}  // namespace

DWORD JobInfoLoad(JobInfoBlock *block, DriverContext *context) {
  if (!block || !context) return ERROR_INVALID_PARAMETER;
  if (block->library && block->table) return JC_OK;
  if (!block->library) {
    memset(block, 0, sizeof *block);
    block->library = LoadByFullPath(PathGetDriverDirFile(context, JC_LIBRARY_NAME));
    if (!block->library) return LastErrorOr(kNoLibrary);
  }
  const DWORD result = AgreeVersion(block);
  if (result != JC_OK) JobInfoUnload(block);
  return result;
}

void JobInfoUnload(JobInfoBlock *block) {
  if (!block) return;
  if (block->getInterface && block->disposeInterface && block->table) block->disposeInterface(const_cast<void *>(block->table));
  block->getInterface = nullptr;
  block->disposeInterface = nullptr;
  block->table = nullptr;
  if (block->library) {
    FreeLibrary(block->library);
    block->library = nullptr;
  }
  // A connection cannot outlive its table.
  block->connection = nullptr;
}

DWORD JobInfoOpenConnection(DriverContext *context) {
  JobInfoBlock *block = BlockOf(context);
  if (!block || !block->table) return kNoLibrary;
  if (block->connection) return JC_OK;
  LPCWSTR name = PrnGetPrinterName(context);
  if (!name || !name[0]) return ERROR_INVALID_PRINTER_NAME;
  JcSession connection = nullptr;
  const DWORD result = Ops(block)->open(name, &connection);
  block->connection = result == JC_OK ? connection : nullptr;
  return result;
}

DWORD JobInfoCloseConnection(DriverContext *context) {
  JobInfoBlock *block = BlockOf(context);
  if (!Connected(block)) return JC_OK;
  const DWORD result = Ops(block)->close(block->connection);
  block->connection = nullptr;
  return result;
}

DWORD JobInfoGetCategory(DriverContext *context, DWORD category) {
  JobInfoBlock *block = BlockOf(context);
  if (!Connected(block)) return JC_OK;
  const JobInfoCategoryRow *row = JobInfoFindCategory(category);
  if (!row || row->kind == JOB_INFO_SENT_ONLY) return JOB_INFO_NO_CATEGORY;
  ItemRow *item = CategoryItem(context, row);
  if (!item) return JC_OK;
  const JobInfoOps *ops = Ops(block);
  DWORD flags = 0;
  DWORD result = ops->query(block->connection, category, &flags);
  if (result != JC_OK || !(flags & JC_QUERY_HAS_DATA)) return result;
  DWORD needed = 0;
  result = ops->get(block->connection, category, JC_KIND_TEXT, nullptr, 0, &needed);
  if ((result != JC_OK && result != JOB_INFO_NO_CATEGORY) || needed == 0 || needed > JOB_INFO_CLIENT_MAX_NEEDED)
    return result;
  const DWORD bytes = BufferBytes(row);
  SecretBuffer text(bytes);
  if (!text.bytes) return result;
  result = ReadText(ops, block->connection, category, needed, text.bytes, bytes);
  // A read the library failed leaves the item as it was.
  if (result != JC_OK || !text.text()[0]) return result;
  if (row->kind == JOB_INFO_NUMBER) {
    DWORD value;
    if (TelLineNumber(text.text(), value)) ItemSetValue(context, item, value);
  } else {
    ItemSetText(context, item, text.text());
  }
  return result;
}

DWORD JobInfoPutCategory(DriverContext *context, DWORD category, DWORD mode) {
  JobInfoBlock *block = BlockOf(context);
  if (!Connected(block)) return JC_OK;
  const JobInfoCategoryRow *row = JobInfoFindCategory(category);
  if (!row) return JOB_INFO_NO_CATEGORY;
  ItemRow *item = CategoryItem(context, row);
  if (mode == JOB_INFO_REQUEST_CLEAR_AND_PUT && item) {
    if (row->kind == JOB_INFO_NUMBER) ItemSetValue(context, item, ModelGetDefaultValue(row->item, context));
    else ItemSetText(context, item, W(""));
  }
  const JobInfoOps *ops = Ops(block);
  if (category == JOB_INFO_LANGUAGE) {
    WORD sub = 0;
    const WORD primary = WinLanguage(context, &sub);
    const DWORD value = DWORD(sub) * 1024 + primary;
    return ops->set(block->connection, category, JC_KIND_VALUE, &value, sizeof value);
  }
  const DWORD bytes = BufferBytes(row);
  SecretBuffer data(bytes);
  if (!data.bytes) return ERROR_NOT_ENOUGH_MEMORY;
  const DWORD chars = bytes / sizeof(WCHAR);
  if (row->kind == JOB_INFO_NUMBER) {
    if (item) DecimalText(ItemGetValue(context, item), data.text(), chars);
  } else if (category == JOB_INFO_DRIVER_FAMILY) {
    WcsCpyN(data.text(), chars, kDriverFamily);
  } else if (ItemRow *source = item ? item : (row->item ? ItemFindById(context, row->item) : nullptr)) {
    // ItemGetText writes up to the field's width and a terminator.
    WCHAR field[kMaxFieldChars + 1] = {};
    if (ItemTypeGetSize(source->type) <= kMaxFieldChars && ItemGetText(context, source, field)) {
      for (DWORD i = 0; i + 1 < chars && field[i]; i++) data.text()[i] = field[i];
    }
    SecretWipe(field, sizeof field);
  }
  if (category == JOB_INFO_DRIVER_VERSION) {
    JobInfoNotifyDriverVersion record = {data.text(), chars};
    FeatureDispatchNotify(context, JOB_INFO_NOTIFY_DRIVER_VERSION, &record);
  }
  data.text()[chars - 1] = 0;
  return ops->set(block->connection, category, JC_KIND_TEXT, data.bytes, bytes);
}

DWORD JobInfoRequest(DriverContext *context, DWORD request, DWORD mask) {
  JobInfoBlock *block = BlockOf(context);
  if (!block) return ERROR_INVALID_PARAMETER;
  switch (request) {
    case JOB_INFO_REQUEST_GET:
    case JOB_INFO_REQUEST_PUT:
    case JOB_INFO_REQUEST_CLEAR_AND_PUT:
      for (const JobInfoCategoryRow &row : kJobInfoCategories) {
        if (!(mask & row.maskBit)) continue;
        if (request == JOB_INFO_REQUEST_GET) JobInfoGetCategory(context, row.category);
        else JobInfoPutCategory(context, row.category, request);
      }
      return JC_OK;
    case JOB_INFO_REQUEST_OPEN:
      if (DWORD e = JobInfoLoad(block, context)) return e;
      return JobInfoOpenConnection(context);
    case JOB_INFO_REQUEST_CLOSE:
      JobInfoCloseConnection(context);
      JobInfoUnload(block);
      return JC_OK;
    case JOB_INFO_REQUEST_FETCH:
      return Fetch(context, mask, false);
    case JOB_INFO_REQUEST_SEND: {
      bool loaded;
      return WithConnection(context, loaded, [&] {
        for (const JobInfoCategoryRow &row : kJobInfoCategories)
          if (mask & row.maskBit) JobInfoPutCategory(context, row.category, JOB_INFO_REQUEST_SEND);
      });
    }
    case JOB_INFO_REQUEST_RESET_FLAGS:
      ClearProviderFlags(context);
      return JC_OK;
    default:
      return ERROR_INVALID_FUNCTION;
  }
}

DWORD JobInfoFetchKeepingLibrary(DriverContext *context, DWORD mask) { return Fetch(context, mask, true); }

void JobInfoRelease(DriverContext *context) {
  JobInfoBlock *block = BlockOf(context);
  if (!block || !block->library) return;
  JobInfoCloseConnection(context);
  JobInfoUnload(block);
}

void JobInfoOpen(DriverContext *context) { JobInfoRequest(context, JOB_INFO_REQUEST_OPEN, 0); }
void JobInfoClose(DriverContext *context) { JobInfoRequest(context, JOB_INFO_REQUEST_CLOSE, 0); }
void JobInfoGetByMask(DriverContext *context, DWORD mask) { JobInfoRequest(context, JOB_INFO_REQUEST_GET, mask); }
void JobInfoPutByMask(DriverContext *context, DWORD mask) { JobInfoRequest(context, JOB_INFO_REQUEST_PUT, mask); }
void JobInfoClearAndPutByMask(DriverContext *context, DWORD mask) {
  JobInfoRequest(context, JOB_INFO_REQUEST_CLEAR_AND_PUT, mask);
}
void JobInfoFetchByMask(DriverContext *context, DWORD mask) { JobInfoRequest(context, JOB_INFO_REQUEST_FETCH, mask); }
void JobInfoSendByMask(DriverContext *context, DWORD mask) { JobInfoRequest(context, JOB_INFO_REQUEST_SEND, mask); }
void JobInfoResetDevmodeFlags(DriverContext *context) { JobInfoRequest(context, JOB_INFO_REQUEST_RESET_FLAGS, 0); }

DWORD JobInfoNotify(DriverContext *context, DWORD code) {
  JobInfoBlock *block = BlockOf(context);
  return Connected(block) ? Ops(block)->notify(block->connection, code) : JC_OK;
}

DWORD JobInfoSetEnvironmentCode(DriverContext *context, DWORD code) {
  JobInfoBlock *block = BlockOf(context);
  if (!Connected(block)) return JC_OK;
  WORD sub = 0;
  const WORD primary = WinLanguage(context, &sub);
  BYTE record[kEnvironmentRecordSize];
  const DWORD size = kEnvironmentRecordSize;
  memcpy(record, &size, 4);
  memcpy(record + 4, &primary, 2);
  memcpy(record + 6, &sub, 2);
  return Ops(block)->setEnvironment(block->connection, code, record);
}

DWORD JobInfoSetEnvironment(DriverContext *context) { return JobInfoSetEnvironmentCode(context, 1); }

DWORD JobInfoLoadItemsByMask(DriverContext *context, DWORD mask) {
  if (!context || !context->devmode) return 0;
  for (const JobInfoCategoryRow &category : kJobInfoCategories) {
    if (!KeptInPrinterData(context, category, mask)) continue;
    ItemRow *row = ItemFindById(context, category.item);
    if (!row) continue;
    if (!(category.maskBit & kProtectedMask)) {
      DevSettingsLoadItemByAlias(context->printer, context, row);
      continue;
    }
    const DWORD width = ItemTypeGetSize(row->type);
    LPCWSTR name = row->side ? row->side->name : nullptr;
    SecretBuffer field(width);
    if (name && field.bytes && ProtectedRead(context->printer, name, field.bytes, width))
      ItemSetValue(context, row, ULONGLONG(ULONG_PTR(field.bytes)));
  }
  return 0;
}

void JobInfoSaveItemsByMask(DriverContext *context, DWORD mask) {
  if (!context || !context->devmode) return;
  for (const JobInfoCategoryRow &category : kJobInfoCategories) {
    if (!KeptInPrinterData(context, category, mask)) continue;
    ItemRow *row = ItemFindById(context, category.item);
    if (!row) continue;
    if (!(category.maskBit & kProtectedMask)) {
      DevSettingsSaveItemByAlias(context->printer, context, row);
      continue;
    }
    LPCWSTR name = row->side ? row->side->name : nullptr;
    const BYTE *field = ItemGetAddress(context, row);
    const DWORD width = ItemTypeGetSize(row->type);
    if (name && field && width) ProtectedWrite(context->printer, name, field, width);
  }
}

BYTE *JobInfoGetPrinterInfo(HANDLE printer, DWORD level) {
  DWORD needed = 0;
  GetPrinterW(printer, level, nullptr, 0, &needed);
  if (!needed) return nullptr;
  BYTE *info = static_cast<BYTE *>(MemAllocZeroed(needed));
  if (info && !GetPrinterW(printer, level, info, needed, &needed)) {
    MemFree(info);
    info = nullptr;
  }
  return info;
}

DWORD JobInfoCanConnect(DriverContext *context) {
  JobInfoBlock *block = BlockOf(context);
  if (!block) return 0;
  const bool hadLibrary = block->table != nullptr;
  if (JobInfoLoad(block, context) != JC_OK) return 0;
  if (block->connection) return 1;
  DWORD answer = 0;
  if (JobInfoOpenConnection(context) == JC_OK) {
    JobInfoCloseConnection(context);
    answer = 1;
  }
  if (!hadLibrary) JobInfoUnload(block);
  return answer;
}

DWORD JobInfoSendLogCode(DriverContext *context) {
  if (!context || UserCodeLoadForPrinter(context) != 1 || ItemGetValueById(context, kItemLogCodeUse, nullptr) == 0)
    return 1;
  ItemRow *logCode = ItemFindById(context, kItemLogCode);
  ItemRow *userCode = ItemFindById(context, kItemUserCode);
  WCHAR code[kMaxFieldChars + 1] = {};
  if (logCode && userCode && ItemTypeGetSize(logCode->type) <= kMaxFieldChars && ItemGetText(context, logCode, code) &&
      code[0]) {
    ItemSetText(context, userCode, code);
    JobInfoSendByMask(context, kMaskUserCode);
  }
  SecretWipe(code, sizeof code);
  return 1;
}

void JobInfoSync(DriverContext *context) {
  if (!context) return;
  if (!JobInfoCanConnect(context)) {
    JobInfoResetDevmodeFlags(context);
    JobInfoSendLogCode(context);
  }
  JobInfoSendByMask(context, JOB_INFO_MASK_DRIVER);
}

DWORD JobInfoSetState(const JobInfoOps *ops, JcSession connection, DWORD a, DWORD b) {
  return ops && ops->state ? ops->state(connection, a, b) : ERROR_INVALID_FUNCTION;
}

DWORD JobInfoGetValue(const JobInfoOps *ops, JcSession connection, DWORD category, DWORD *value) {
  if (!value) return ERROR_INVALID_PARAMETER;
  *value = 0;
  if (!ops || !ops->getValue) return ERROR_INVALID_FUNCTION;
  DWORD got = 0, needed = 0;
  const DWORD result = ops->getValue(connection, category, JC_KIND_TEXT, JC_KIND_VALUE, &got, sizeof got, &needed);
  if (result == JC_OK) *value = got;
  return result;
}

DWORD JobInfoGetUserNameFlags(const JobInfoOps *ops, JcSession connection) {
  DWORD value = 0;
  JobInfoSetState(ops, connection, 2, 0);
  JobInfoGetValue(ops, connection, JOB_INFO_AUTH_USER_NAME, &value);
  JobInfoSetState(ops, connection, 0, 2);
  return value;
}

DWORD JobInfoConnectionSetState(DriverContext *context, DWORD a, DWORD b) {
  JobInfoBlock *block = BlockOf(context);
  if (!Connected(block) || block->version < kMinStateVersion) return 0;
  return JobInfoSetState(Ops(block), block->connection, a, b);
}

DWORD JobInfoConnectionGetValue(DriverContext *context, DWORD category, DWORD *value) {
  JobInfoBlock *block = BlockOf(context);
  if (value) *value = 0;
  if (!Connected(block) || block->version < kMinStateVersion) return 0;
  return JobInfoGetValue(Ops(block), block->connection, category, value);
}

DWORD JobInfoHasUserNameFlag(DriverContext *context) {
  JobInfoBlock *block = BlockOf(context);
  if (!block) return 0;
  const bool hadLibrary = block->table != nullptr, hadConnection = Connected(block);
  JobInfoRequest(context, JOB_INFO_REQUEST_OPEN, 0);
  DWORD answer = 0;
  if (Connected(block) && block->version >= kMinStateVersion)
    answer = (JobInfoGetUserNameFlags(Ops(block), block->connection) & JOB_INFO_USER_NAME_FLAG) ? 1 : 0;
  // Only what this probe opened is closed: a caller's bracket survives.
  if (!hadConnection) JobInfoCloseConnection(context);
  if (!hadLibrary) JobInfoUnload(block);
  return answer;
}

DWORD JobInfoProbeUserName(HANDLE printer) {
  BYTE *info = JobInfoGetPrinterInfo(printer, 2);
  if (!info) return 0;
  JobInfoBlock block = {};
  WCHAR path[MAX_PATH] = {};
  PathGetDriverDirFileOf(printer, path, JC_LIBRARY_NAME);
  block.library = LoadByFullPath(path);
  DWORD asked = 0;
  LPCWSTR name = reinterpret_cast<PRINTER_INFO_2W *>(info)->pPrinterName;
  if (block.library && AgreeVersion(&block) == JC_OK && block.version >= kMinStateVersion && name && name[0]) {
    const JobInfoOps *ops = Ops(&block);
    JcSession connection = nullptr;
    if (ops->open(name, &connection) == JC_OK) {
      if (JobInfoGetUserNameFlags(ops, connection) & JOB_INFO_USER_NAME_FLAG) {
        DWORD needed = 0;
        JobInfoSetState(ops, connection, 3, 0);
        ops->get(connection, JOB_INFO_AUTH_USER_NAME, JC_KIND_TEXT, nullptr, 0, &needed);
        JobInfoSetState(ops, connection, 0, 3);
        asked = 1;
      }
      ops->close(connection);
    }
  }
  JobInfoUnload(&block);
  MemFree(info);
  return asked;
}
