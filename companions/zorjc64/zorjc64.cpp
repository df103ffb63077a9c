// The maker's job-information library: each user's job strings (user code, owner, passwords,
// authentication data) for each printer, and the cipher that re-codes the authentication
// password for the printer.
//
// Storage: one file per user, "ZORJC64\jobinfo.dat" in the user's profile folder, encrypted for
// that user with CryptProtectData; a change is written to a new file that then replaces the old
// one, so a failed write leaves the old store. Another user's file cannot be read.
//
// The cipher's modes are reversible transforms of this library's own: 4 XORs a fixed key
// stream, 2 XORs a key stream drawn from the authentication user name and network key (given
// with set code 256 first), 1 writes the bytes in base64 for the printer's command line.
//
// Machine setting "jobinfo.state" makes the library misbehave for tests: "refuse642" grants no
// cipher, "answer13" answers every get with 13, "empty" reports every category empty, "huge"
// reports sizes far beyond any buffer, "failtransform" fails every transform. For the state
// calls, value gets and queries (the table's entries 7-9): "userflag" answers category 9's
// value with bit 0x100 (the user name is asked for at every job), "failstate" fails every
// state call, "failvalue" every value get, "failquery" every query, "failread" every get that
// is given a buffer (sizing gets still answer); "v516" is an older
// library that grants only interface 516.
//
// Machine setting "jobinfo.log" = "1" records every call with its answer in the machine
// setting "jobinfo.calls" (entries separated by "; ", the oldest dropped past 32 KiB). The
// data of the secret categories (user code, passwords, network key) is shown as "********";
// no data a get hands out is recorded.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/jobinfo/job_info_ops.h"
#include "securitybaseapi.h"
#include "wincrypt.h"
#include "zeptsim/machine.h"

namespace {

constexpr DWORD kSessionTag = 0x4E53434A;  // "JCSN"
constexpr DWORD kCipherTag = 0x5043434A;   // "JCCP"
constexpr char kStoreMagic[4] = {'Z', 'J', 'C', '1'};
constexpr WCHAR kStoreFolder[] = u"\\ZORJC64";
constexpr WCHAR kStoreFile[] = u"\\ZORJC64\\jobinfo.dat";
constexpr WCHAR kStoreNew[] = u"\\ZORJC64\\jobinfo.new";
constexpr DWORD kMaxStoreBytes = 1 << 20;
constexpr DWORD kMaxDataBytes = 4096;   // one category's data
constexpr DWORD kMaxNameChars = 260;    // a printer name
constexpr DWORD kMaxCipherInput = 4096;
constexpr DWORD kMaxKeyChars = 256;
constexpr DWORD kHugeSize = 0x7FFFFFF0;
constexpr DWORD kFailed = 1;
constexpr DWORD kStoreDamaged = 1392;  // Windows' ERROR_FILE_CORRUPT

void Wipe(void *p, size_t n) {
  volatile BYTE *b = static_cast<volatile BYTE *>(p);
  while (n--) *b++ = 0;
}

// Bytes that are wiped when they go.
struct Secret : std::vector<BYTE> {
  using std::vector<BYTE>::vector;
  Secret() = default;
  Secret(const Secret &) = default;
  Secret &operator=(const Secret &) = default;
  ~Secret() { Wipe(data(), size()); }
};

enum class State {
  Normal,
  Refuse642,
  Answer13,
  Empty,
  Huge,
  FailTransform,
  UserFlag,
  FailState,
  FailValue,
  FailQuery,
  FailRead,
  V516
};

// The states by their setting text.
struct StateName {
  const char *name;
  State state;
};
constexpr StateName kStates[] = {
    {"refuse642", State::Refuse642},  {"answer13", State::Answer13},   {"empty", State::Empty},
    {"huge", State::Huge},            {"failtransform", State::FailTransform},
    // 5
    {"userflag", State::UserFlag},    {"failstate", State::FailState}, {"failvalue", State::FailValue},
    {"failquery", State::FailQuery},  {"v516", State::V516},        {"failread", State::FailRead},
};

State MachineState() {
  char value[32] = {};
  ZeptMachineGetSetting("jobinfo.state", "", value, sizeof value);
  for (const StateName &s : kStates)
    if (strcmp(value, s.name) == 0) return s.state;
  return State::Normal;
}

constexpr WORD kOldVersion = 516;
constexpr DWORD kUserNameFlag = 0x100;
constexpr size_t kMaxLogBytes = 32 * 1024;
constexpr char kLogSeparator[] = "; ";

bool Logging() {
  char value[4] = {};
  ZeptMachineGetSetting("jobinfo.log", "", value, sizeof value);
  return strcmp(value, "1") == 0;
}

// Appends one entry, `format` filled in as printf does, to the call log, dropping the oldest
// entries past the bound. Callers log only when Logging() is on. (One formatting routine
// instead of text joined at each call keeps the library's code, which each load maps, small.)
__attribute__((format(printf, 1, 2))) void Log(const char *format, ...) {
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  std::string entry(size_t(vsnprintf(nullptr, 0, format, args)), '\0');
  vsnprintf(entry.data(), entry.size() + 1, format, again);
  va_end(again);
  va_end(args);
  const DWORD length = ZeptMachineGetSetting("jobinfo.calls", "", nullptr, 0);
  std::string log(length + 1, '\0');
  ZeptMachineGetSetting("jobinfo.calls", "", log.data(), DWORD(log.size()));
  log.resize(strnlen(log.c_str(), log.size()));
  log += (log.empty() ? "" : kLogSeparator) + entry;
  while (log.size() > kMaxLogBytes) {
    const size_t next = log.find(kLogSeparator);
    log.erase(0, next == std::string::npos ? log.size() : next + sizeof kLogSeparator - 1);
  }
  ZeptMachineSetSetting("jobinfo.calls", log.c_str());
}

std::string Number(DWORD value) {
  char text[16];
  snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(value));
  return text;
}
std::string Hex(DWORD value) {
  char text[16];
  snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(value));
  return text;
}

// The categories whose data the log never shows.
bool SecretCategory(DWORD category) {
  return category == JC_CAT_USER_CODE || category == JC_CAT_JOB_PASSWORD || category == JC_CAT_STORED_PASSWORD ||
         category == JC_CAT_AUTH_PASSWORD || category == JC_CAT_AUTH_NETWORK_KEY;
}

// A UTF-16 text of at most `chars` characters as the log shows it: quoted, printable ASCII as
// it stands, anything else (and the separators) escaped.
std::string Shown(const char16_t *text, size_t chars) {
  std::string out = "\"";
  for (size_t i = 0; i < chars && text[i]; i++) {
    const char16_t c = text[i];
    if (c >= 0x20 && c < 0x7F && c != u';' && c != u'"' && c != u'\\') {
      out += char(c);
    } else {
      char escape[8];
      snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
      out += escape;
    }
  }
  return out + "\"";
}

// The data of a set as the log shows it.
std::string ShownData(DWORD category, DWORD kind, const void *data, DWORD size) {
  if (!size) return "(none)";
  if (SecretCategory(category)) return "********";
  if (kind == JC_KIND_VALUE && size == 4) {
    DWORD value;
    memcpy(&value, data, 4);
    return Hex(value);
  }
  if (kind == JC_KIND_TEXT) return Shown(static_cast<const char16_t *>(data), size / 2);
  return "(" + Number(size) + " bytes)";
}

// A number as the log shows it, for printf's "%lu".
unsigned long LogNumber(DWORD value) { return value; }

bool KnownCategory(DWORD category) {
  return (category >= JC_CAT_USER_CODE && category <= JC_CAT_AUTH_NETWORK_KEY) ||
         (category >= JC_CAT_DRIVER_FAMILY && category <= JC_CAT_LANGUAGE);
}

// One stored value: the printer it belongs to, its category and kind, its bytes.
struct Entry {
  std::u16string printer;
  DWORD category = 0;
  DWORD kind = 0;
  Secret data;
  ~Entry() { Wipe(printer.data(), printer.size() * sizeof(char16_t)); }
};
typedef std::vector<Entry> Store;

bool SamePrinter(const std::u16string &a, const std::u16string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The profile service, a system module taken by name: loaded when this library first needs it
// and kept until this library is unloaded, as an import would be.
typedef BOOL(WINAPI *ProfileDirFn)(HANDLE, LPWSTR, LPDWORD);
INIT_ONCE gProfileOnce = INIT_ONCE_STATIC_INIT;
HMODULE gProfileModule = nullptr;
ProfileDirFn gProfileDir = nullptr;

BOOL WINAPI TakeProfileService(PINIT_ONCE, PVOID, PVOID *) {
  gProfileModule = LoadLibraryW(u"userenv.dll");
  gProfileDir = gProfileModule ? reinterpret_cast<ProfileDirFn>(reinterpret_cast<void (*)()>(
                                     GetProcAddress(gProfileModule, "GetUserProfileDirectoryW")))
                               : nullptr;
  return TRUE;
}

void ReleaseProfileService() {
  if (gProfileModule) FreeLibrary(gProfileModule);
  gProfileModule = nullptr;
  gProfileDir = nullptr;
  gProfileOnce = INIT_ONCE_STATIC_INIT;
}

// The calling user's profile folder: the thread's token when it impersonates, else the
// process's; false when the user has no profile.
bool ProfileFolder(std::u16string &folder) {
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
      !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return false;
  InitOnceExecuteOnce(&gProfileOnce, TakeProfileService, nullptr, nullptr);
  WCHAR dir[MAX_PATH];
  DWORD chars = MAX_PATH;
  const BOOL ok = gProfileDir && gProfileDir(token, dir, &chars);
  CloseHandle(token);
  if (!ok) return false;
  folder = dir;
  return true;
}

// The calling user's profile folder + `tail`; false when the user has no profile.
bool StorePath(const WCHAR *tail, std::u16string &path) {
  if (!ProfileFolder(path)) return false;
  path += tail;
  return true;
}

void Put32(Secret &out, DWORD v) {
  for (int i = 0; i < 4; i++) out.push_back(BYTE(v >> (8 * i)));
}
bool Get32(const Secret &in, size_t &at, DWORD &v) {
  if (in.size() - at < 4 || at > in.size()) return false;
  v = DWORD(in[at]) | DWORD(in[at + 1]) << 8 | DWORD(in[at + 2]) << 16 | DWORD(in[at + 3]) << 24;
  at += 4;
  return true;
}

// Parses the decrypted store; false for anything malformed.
bool Parse(const Secret &plain, Store &store) {
  size_t at = 4;
  DWORD count;
  if (plain.size() < 8 || memcmp(plain.data(), kStoreMagic, 4) != 0 || !Get32(plain, at, count)) return false;
  for (DWORD i = 0; i < count; i++) {
    DWORD nameBytes, category, kind, size;
    if (!Get32(plain, at, nameBytes) || nameBytes % 2 || nameBytes > kMaxNameChars * 2 || plain.size() - at < nameBytes)
      return false;
    Entry e;
    e.printer.assign(reinterpret_cast<const char16_t *>(plain.data() + at), nameBytes / 2);
    at += nameBytes;
    if (!Get32(plain, at, category) || !Get32(plain, at, kind) || !Get32(plain, at, size) || size > kMaxDataBytes ||
        plain.size() - at < size)
      return false;
    e.category = category;
    e.kind = kind;
    e.data.assign(plain.begin() + long(at), plain.begin() + long(at + size));
    at += size;
    store.push_back(std::move(e));
  }
  return at == plain.size();
}

// Reads the user's store: ERROR_SUCCESS with an empty store when there is no file yet; an error
// for a file that cannot be read, decrypted or parsed.
DWORD Load(Store &store) {
  store.clear();
  std::u16string path;
  if (!StorePath(kStoreFile, path)) return ERROR_FILE_NOT_FOUND;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS : e;
  }
  LARGE_INTEGER size = {};
  std::vector<BYTE> sealed;
  DWORD got = 0;
  BOOL ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxStoreBytes;
  if (ok) {
    sealed.resize(size_t(size.QuadPart));
    ok = ReadFile(file, sealed.data(), DWORD(sealed.size()), &got, nullptr) && got == sealed.size();
  }
  CloseHandle(file);
  if (!ok) return kStoreDamaged;
  DATA_BLOB in = {DWORD(sealed.size()), sealed.data()}, out = {};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return kStoreDamaged;
  Secret plain(out.pbData, out.pbData + out.cbData);
  Wipe(out.pbData, out.cbData);
  LocalFree(out.pbData);
  if (!Parse(plain, store)) {
    store.clear();
    return kStoreDamaged;
  }
  return ERROR_SUCCESS;
}

// Writes the whole store for the user: sealed into a new file that replaces the old one.
DWORD Save(const Store &store) {
  Secret plain(kStoreMagic, kStoreMagic + 4);
  Put32(plain, DWORD(store.size()));
  for (const Entry &e : store) {
    Put32(plain, DWORD(e.printer.size() * 2));
    const BYTE *name = reinterpret_cast<const BYTE *>(e.printer.data());
    plain.insert(plain.end(), name, name + e.printer.size() * 2);
    Put32(plain, e.category);
    Put32(plain, e.kind);
    Put32(plain, DWORD(e.data.size()));
    plain.insert(plain.end(), e.data.begin(), e.data.end());
  }
  std::u16string profile;
  if (!ProfileFolder(profile)) return ERROR_FILE_NOT_FOUND;
  const std::u16string folder = profile + kStoreFolder, path = profile + kStoreFile, fresh = profile + kStoreNew;
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return GetLastError();
  DATA_BLOB in = {DWORD(plain.size()), plain.data()}, out = {};
  if (!CryptProtectData(&in, u"job information", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
    return GetLastError();
  HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD error = ERROR_SUCCESS, put = 0;
  if (file == INVALID_HANDLE_VALUE) {
    error = GetLastError();
  } else {
    if (!WriteFile(file, out.pbData, out.cbData, &put, nullptr) || put != out.cbData || !FlushFileBuffers(file))
      error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
    CloseHandle(file);
    if (error == ERROR_SUCCESS && !MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
      error = GetLastError();
    if (error != ERROR_SUCCESS) DeleteFileW(fresh.c_str());
  }
  LocalFree(out.pbData);
  return error;
}

// A session: the printer's name and its entries as they were when it opened or last changed.
struct Session {
  DWORD tag;
  std::u16string printer;
  Store entries;
};

Session *SessionFrom(JcSession handle) {
  Session *s = static_cast<Session *>(handle);
  return s && s->tag == kSessionTag ? s : nullptr;
}

const Entry *Find(const Session *s, DWORD category) {
  for (const Entry &e : s->entries)
    if (e.category == category) return &e;
  return nullptr;
}

DWORD OpenImpl(LPCWSTR printerName, JcSession *session) {
  if (!session) return ERROR_INVALID_PARAMETER;
  *session = nullptr;
  if (!printerName) return ERROR_INVALID_PARAMETER;
  std::u16string name(printerName);
  if (name.empty() || name.size() > kMaxNameChars) return ERROR_INVALID_PARAMETER;
  Store store;
  if (DWORD e = Load(store)) return e;
  Session *s = new (std::nothrow) Session{kSessionTag, name, {}};
  if (!s) return ERROR_NOT_ENOUGH_MEMORY;
  for (Entry &e : store)
    if (SamePrinter(e.printer, name)) s->entries.push_back(std::move(e));
  *session = s;
  return JC_OK;
}

DWORD CloseImpl(JcSession handle) {
  Session *s = SessionFrom(handle);
  if (!s) return ERROR_INVALID_HANDLE;
  s->tag = 0;
  delete s;
  return JC_OK;
}

DWORD GetImpl(JcSession handle, DWORD category, DWORD kind, void *buffer, DWORD size, DWORD *needed) {
  Session *s = SessionFrom(handle);
  if (!s || !needed) return ERROR_INVALID_PARAMETER;
  *needed = 0;
  if (!KnownCategory(category)) return JC_UNKNOWN_CATEGORY;
  const State state = MachineState();
  if (state == State::Answer13) return JC_NO_DATA;
  if (state == State::Empty) return JC_OK;
  const Entry *e = Find(s, category);
  if (!e || e->kind != kind) return JC_NO_DATA;
  const DWORD bytes = DWORD(e->data.size());
  *needed = state == State::Huge ? kHugeSize : bytes;
  if (!buffer) return JC_OK;
  if (state == State::FailRead) return kFailed;
  if (size < bytes) return ERROR_INSUFFICIENT_BUFFER;
  memcpy(buffer, e->data.data(), bytes);
  return JC_OK;
}

DWORD SetImpl(JcSession handle, DWORD category, DWORD kind, const void *data, DWORD size) {
  Session *s = SessionFrom(handle);
  if (!s || (size && !data) || size > kMaxDataBytes) return ERROR_INVALID_PARAMETER;
  if (!KnownCategory(category)) return JC_UNKNOWN_CATEGORY;
  if (size && kind == JC_KIND_TEXT) {
    // UTF-16 with its terminator within the size.
    const char16_t *text = static_cast<const char16_t *>(data);
    if (size % 2 || text[size / 2 - 1] != 0) return ERROR_INVALID_PARAMETER;
    size = DWORD((std::char_traits<char16_t>::length(text) + 1) * 2);
  } else if (size && (kind != JC_KIND_VALUE || size != 4)) {
    return ERROR_INVALID_PARAMETER;
  }
  Store store;
  if (DWORD e = Load(store)) return e;
  for (size_t i = 0; i < store.size(); i++)
    if (SamePrinter(store[i].printer, s->printer) && store[i].category == category) store.erase(store.begin() + long(i--));
  if (size) {
    Entry e;
    e.printer = s->printer;
    e.category = category;
    e.kind = kind;
    e.data.assign(static_cast<const BYTE *>(data), static_cast<const BYTE *>(data) + size);
    store.push_back(std::move(e));
  }
  if (DWORD e = Save(store)) return e;
  s->entries.clear();
  for (Entry &e : store)
    if (SamePrinter(e.printer, s->printer)) s->entries.push_back(std::move(e));
  return JC_OK;
}

DWORD NotifyImpl(JcSession handle, DWORD) { return SessionFrom(handle) ? JC_OK : ERROR_INVALID_HANDLE; }

DWORD SetEnvironmentImpl(JcSession handle, DWORD code, const void *record) {
  if (!SessionFrom(handle) || code != 1 || !record) return ERROR_INVALID_PARAMETER;
  DWORD size;
  memcpy(&size, record, sizeof size);
  return size == 8 ? JC_OK : ERROR_INVALID_PARAMETER;
}

DWORD StateCallImpl(JcSession handle, DWORD, DWORD) {
  if (!SessionFrom(handle)) return ERROR_INVALID_HANDLE;
  return MachineState() == State::FailState ? kFailed : JC_OK;
}

DWORD GetValueImpl(JcSession handle, DWORD category, DWORD, DWORD valueKind, void *buffer, DWORD size,
                      DWORD *needed) {
  Session *s = SessionFrom(handle);
  if (!s || !needed) return ERROR_INVALID_PARAMETER;
  *needed = 0;
  if (!KnownCategory(category)) return JC_UNKNOWN_CATEGORY;
  const State state = MachineState();
  if (state == State::FailValue) return kFailed;
  if (state == State::UserFlag && category == JC_CAT_AUTH_USER_NAME && valueKind == JC_KIND_VALUE) {
    *needed = 4;
    if (!buffer || size < 4) return ERROR_INSUFFICIENT_BUFFER;
    memcpy(buffer, &kUserNameFlag, 4);
    return JC_OK;
  }
  const Entry *e = Find(s, category);
  if (valueKind != JC_KIND_VALUE || !e || e->kind != JC_KIND_VALUE) return JC_NO_DATA;
  *needed = 4;
  if (!buffer || size < 4) return ERROR_INSUFFICIENT_BUFFER;
  memcpy(buffer, e->data.data(), 4);
  return JC_OK;
}

DWORD QueryImpl(JcSession handle, DWORD category, DWORD *flags) {
  Session *s = SessionFrom(handle);
  if (!s || !flags) return ERROR_INVALID_PARAMETER;
  *flags = 0;
  if (!KnownCategory(category)) return JC_UNKNOWN_CATEGORY;
  const State state = MachineState();
  if (state == State::FailQuery) return kFailed;
  const Entry *e = Find(s, category);
  if (e && e->data.size() > (e->kind == JC_KIND_TEXT ? 2u : 0u) && state != State::Empty)
    *flags = JC_QUERY_HAS_DATA;
  return JC_OK;
}

// The table's entries: each call is answered by its worker above and recorded in the log (the
// entry is made only while the log is on).
DWORD WINAPI Open(LPCWSTR printerName, JcSession *session) {
  const DWORD r = OpenImpl(printerName, session);
  if (Logging())
    Log("open %s -> %lu", (printerName ? Shown(printerName, kMaxNameChars) : std::string("(null)")).c_str(),
        LogNumber(r));
  return r;
}
DWORD WINAPI Close(JcSession handle) {
  const DWORD r = CloseImpl(handle);
  if (Logging()) Log("close -> %lu", LogNumber(r));
  return r;
}
DWORD WINAPI Get(JcSession handle, DWORD category, DWORD kind, void *buffer, DWORD size, DWORD *needed) {
  const DWORD r = GetImpl(handle, category, kind, buffer, size, needed);
  if (Logging())
    Log("get %lu kind %lu %s %lu -> %lu needed %s", LogNumber(category), LogNumber(kind), buffer ? "buffer" : "sizing",
        LogNumber(size), LogNumber(r), needed ? Number(*needed).c_str() : "-");
  return r;
}
DWORD WINAPI Set(JcSession handle, DWORD category, DWORD kind, const void *data, DWORD size) {
  const DWORD r = SetImpl(handle, category, kind, data, size);
  if (Logging())
    Log("set %lu kind %lu size %lu %s -> %lu", LogNumber(category), LogNumber(kind), LogNumber(size),
        (data || !size ? ShownData(category, kind, data, size) : std::string("(null)")).c_str(), LogNumber(r));
  return r;
}
DWORD WINAPI Notify(JcSession handle, DWORD code) {
  const DWORD r = NotifyImpl(handle, code);
  if (Logging()) Log("notify %lu -> %lu", LogNumber(code), LogNumber(r));
  return r;
}
DWORD WINAPI SetEnvironment(JcSession handle, DWORD code, const void *record) {
  const DWORD r = SetEnvironmentImpl(handle, code, record);
  if (!Logging()) return r;
  if (!record) {
    Log("setenvironment %lu (null) -> %lu", LogNumber(code), LogNumber(r));
    return r;
  }
  DWORD size;
  WORD language[2];
  memcpy(&size, record, 4);
  memcpy(language, static_cast<const BYTE *>(record) + 4, 4);
  Log("setenvironment %lu {%lu %lu %lu} -> %lu", LogNumber(code), LogNumber(size), LogNumber(language[0]),
      LogNumber(language[1]), LogNumber(r));
  return r;
}
DWORD WINAPI StateCall(JcSession handle, DWORD a, DWORD b) {
  const DWORD r = StateCallImpl(handle, a, b);
  if (Logging()) Log("state %lu %lu -> %lu", LogNumber(a), LogNumber(b), LogNumber(r));
  return r;
}
DWORD WINAPI GetValue(JcSession handle, DWORD category, DWORD kind, DWORD valueKind, void *buffer, DWORD size,
                      DWORD *needed) {
  const DWORD r = GetValueImpl(handle, category, kind, valueKind, buffer, size, needed);
  if (!Logging()) return r;
  DWORD value = 0;
  if (r == JC_OK && buffer && size >= 4) memcpy(&value, buffer, 4);
  Log("getvalue %lu kind %lu %lu size %lu -> %lu%s", LogNumber(category), LogNumber(kind), LogNumber(valueKind),
      LogNumber(size), LogNumber(r), r == JC_OK ? (" value " + Hex(value)).c_str() : "");
  return r;
}
DWORD WINAPI Query(JcSession handle, DWORD category, DWORD *flags) {
  const DWORD r = QueryImpl(handle, category, flags);
  if (Logging())
    Log("query %lu -> %lu flags %s", LogNumber(category), LogNumber(r), flags ? Number(*flags).c_str() : "-");
  return r;
}

constexpr JobInfoOps kJobInfoOps = {Open, Close, Get, Set, Notify, SetEnvironment, StateCall, GetValue, Query};

// The cipher.
struct Cipher {
  DWORD tag;
  DWORD mode;
  bool keyed;
  ULONGLONG seed;
};

Cipher *CipherFrom(JcCipherHandle handle) {
  Cipher *c = static_cast<Cipher *>(handle);
  return c && c->tag == kCipherTag ? c : nullptr;
}

constexpr ULONGLONG kPlainSeed = 0x5A45505434A1C3E5ULL;

ULONGLONG Fnv(ULONGLONG h, const BYTE *p, size_t n) {
  for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 0x100000001B3ULL;
  return h;
}

// XORs `n` bytes with the key stream of `seed` (the transform is its own inverse).
void KeyStream(ULONGLONG seed, const BYTE *in, BYTE *out, DWORD n) {
  ULONGLONG x = seed ? seed : 1;
  for (DWORD i = 0; i < n; i++) {
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    out[i] = BYTE(in[i] ^ BYTE((x * 0x2545F4914F6CDD1DULL) >> 56));
  }
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

DWORD Base64Length(DWORD n) { return (n + 2) / 3 * 4; }

void Base64(const BYTE *in, DWORD n, BYTE *out) {
  for (DWORD i = 0, o = 0; i < n; i += 3, o += 4) {
    const DWORD b = DWORD(in[i]) << 16 | (i + 1 < n ? DWORD(in[i + 1]) << 8 : 0) | (i + 2 < n ? in[i + 2] : 0);
    out[o] = BYTE(kBase64[(b >> 18) & 63]);
    out[o + 1] = BYTE(kBase64[(b >> 12) & 63]);
    out[o + 2] = BYTE(i + 1 < n ? kBase64[(b >> 6) & 63] : '=');
    out[o + 3] = BYTE(i + 2 < n ? kBase64[b & 63] : '=');
  }
}

DWORD WINAPI CipherOpen(DWORD mode, JcCipherHandle *handle) {
  if (!handle) return ERROR_INVALID_PARAMETER;
  *handle = nullptr;
  if (mode != JC_CIPHER_TRANSPORT && mode != JC_CIPHER_KEYED && mode != JC_CIPHER_PLAIN) return ERROR_INVALID_PARAMETER;
  Cipher *c = new (std::nothrow) Cipher{kCipherTag, mode, false, kPlainSeed};
  if (!c) return ERROR_NOT_ENOUGH_MEMORY;
  *handle = c;
  return JC_OK;
}

DWORD WINAPI CipherClose(JcCipherHandle handle) {
  Cipher *c = CipherFrom(handle);
  if (!c) return ERROR_INVALID_HANDLE;
  Wipe(c, sizeof *c);
  delete c;
  return JC_OK;
}

// Code 256 keys mode 2 by the user name and network key of the record.
DWORD WINAPI CipherSet(JcCipherHandle handle, DWORD code, const void *record, DWORD size) {
  Cipher *c = CipherFrom(handle);
  if (!c || code != JC_CIPHER_SET_KEY || !record || size != sizeof(JcKeyRecord) || c->mode != JC_CIPHER_KEYED)
    return ERROR_INVALID_PARAMETER;
  JcKeyRecord keys;
  memcpy(&keys, record, sizeof keys);
  ULONGLONG h = 0xCBF29CE484222325ULL;
  const WCHAR *parts[2] = {keys.userName, keys.networkKey};
  for (const WCHAR *part : parts) {
    size_t n = 0;
    while (part && n < kMaxKeyChars && part[n]) n++;
    h = Fnv(h, reinterpret_cast<const BYTE *>(part ? part : u""), n * sizeof(WCHAR));
    const BYTE separator[2] = {0, 0};
    h = Fnv(h, separator, 2);
  }
  c->seed = h;
  c->keyed = true;
  return JC_OK;
}

DWORD WINAPI CipherTransform(JcCipherHandle handle, const BYTE *input, DWORD length, BYTE *output, DWORD size,
                             DWORD *outputLength) {
  Cipher *c = CipherFrom(handle);
  if (!c || !outputLength || (length && !input) || length > kMaxCipherInput) return ERROR_INVALID_PARAMETER;
  *outputLength = 0;
  const State state = MachineState();
  if (state == State::FailTransform) return kFailed;
  if (c->mode == JC_CIPHER_KEYED && !c->keyed) return ERROR_INVALID_FUNCTION;
  const DWORD produced = c->mode == JC_CIPHER_TRANSPORT ? Base64Length(length) : length;
  if (!output) {
    *outputLength = state == State::Huge ? kHugeSize : produced;
    return JC_OK;
  }
  if (size < produced) return ERROR_INSUFFICIENT_BUFFER;
  if (c->mode == JC_CIPHER_TRANSPORT) Base64(input, length, output);
  else KeyStream(c->seed, input, output, length);
  *outputLength = produced;
  return JC_OK;
}

constexpr JobInfoCipherOps kCipherOps = {CipherOpen, CipherClose, CipherSet, CipherTransform};

}  // namespace

#define ZORJC_EXPORT extern "C" __attribute__((visibility("default")))

// The table of `version`: 517 the job information, 642 the cipher; 1 for any other.
namespace {

DWORD GetInterface(WORD version, void **table) {
  if (!table) return ERROR_INVALID_PARAMETER;
  *table = nullptr;
  const State state = MachineState();
  if (version == (state == State::V516 ? kOldVersion : JC_VERSION_JOB_INFO)) {
    *table = const_cast<JobInfoOps *>(&kJobInfoOps);
    return JC_OK;
  }
  if (version == JC_VERSION_CIPHER && state != State::Refuse642) {
    *table = const_cast<JobInfoCipherOps *>(&kCipherOps);
    return JC_OK;
  }
  return kFailed;
}

}  // namespace

// Gives back the profile service when this library is unloaded.
ZORJC_EXPORT BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) ReleaseProfileService();
  return TRUE;
}

ZORJC_EXPORT DWORD WINAPI JCGetInterface(WORD version, void **table) {
  const DWORD r = GetInterface(version, table);
  if (Logging()) Log("getinterface %lu -> %lu", LogNumber(version), LogNumber(r));
  return r;
}

#ifndef ZORJC_NO_DISPOSE
// The tables are static: releasing one only checks that it is ours.
ZORJC_EXPORT DWORD WINAPI JCDisposeInterface(void *table) {
  const DWORD r = table == &kJobInfoOps || table == &kCipherOps ? JC_OK : ERROR_INVALID_PARAMETER;
  if (Logging()) Log("dispose %s -> %lu", table == &kCipherOps ? "642" : "517", LogNumber(r));
  return r;
}
#endif
