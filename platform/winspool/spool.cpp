// The spooler's tables, its printer handles and the packing of query answers.
#include "platform/winspool/spool.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "platform/internal/machine.h"
#include "platform/winspool/printer_names.h"

namespace plat::spool {

namespace {

// Printers keep their row id for life, so printer data and jobs stay with a renamed printer.
// A printer's name is unique without regard to case (uname is its folded form).
const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS spl_drivers("
    "  uname TEXT PRIMARY KEY, name TEXT NOT NULL, version INTEGER NOT NULL,"
    "  driverpath TEXT NOT NULL, datafile TEXT NOT NULL, configfile TEXT NOT NULL, helpfile TEXT,"
    "  depfiles TEXT, monitor TEXT, datatype TEXT);"
    "CREATE TABLE IF NOT EXISTS spl_printers("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, uname TEXT NOT NULL UNIQUE,"
    "  server TEXT, share TEXT, port TEXT, driver TEXT NOT NULL, comment TEXT, location TEXT,"
    "  sepfile TEXT, printproc TEXT, datatype TEXT, params TEXT, attributes INTEGER NOT NULL,"
    "  priority INTEGER NOT NULL, defpriority INTEGER NOT NULL, starttime INTEGER NOT NULL,"
    "  untiltime INTEGER NOT NULL, status INTEGER NOT NULL DEFAULT 0, devmode BLOB,"
    "  dsaction INTEGER NOT NULL DEFAULT 4, dscount INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS spl_data("
    "  printer INTEGER NOT NULL REFERENCES spl_printers(id) ON DELETE CASCADE,"
    "  ukey TEXT NOT NULL, uname TEXT NOT NULL, key TEXT NOT NULL, name TEXT NOT NULL,"
    "  type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(printer, ukey, uname));"
    "CREATE TABLE IF NOT EXISTS spl_jobs("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  printer INTEGER NOT NULL REFERENCES spl_printers(id) ON DELETE CASCADE,"
    "  machine TEXT, user TEXT, document TEXT, datatype TEXT, status INTEGER NOT NULL,"
    "  priority INTEGER NOT NULL, totalpages INTEGER NOT NULL, pagesprinted INTEGER NOT NULL,"
    "  size INTEGER NOT NULL, submitted INTEGER NOT NULL, devmode BLOB);"
    "CREATE INDEX IF NOT EXISTS spl_jobs_printer ON spl_jobs(printer, id);"
    // The jobs being spooled, each held by the process spooling it (see documents.cpp).
    "CREATE TABLE IF NOT EXISTS spl_spooling("
    "  job INTEGER PRIMARY KEY REFERENCES spl_jobs(id) ON DELETE CASCADE);"
    // Each user's own default devmode of a printer (GetPrinterW/SetPrinterW level 9).
    "CREATE TABLE IF NOT EXISTS spl_user_devmodes("
    "  printer INTEGER NOT NULL REFERENCES spl_printers(id) ON DELETE CASCADE,"
    "  sid TEXT NOT NULL, devmode BLOB NOT NULL, PRIMARY KEY(printer, sid));"
    // The printers each user has connected to (AddPrinterConnectionW).
    "CREATE TABLE IF NOT EXISTS spl_connections("
    "  printer INTEGER NOT NULL REFERENCES spl_printers(id) ON DELETE CASCADE,"
    "  sid TEXT NOT NULL, PRIMARY KEY(printer, sid));";

// Handle values are given out as Windows gives out the addresses of its handle records: a
// closed handle's value is given to the next handle opened (the last closed first), so a
// process that opens and closes a printer call after call gets the same value each time. A
// closed value is invalid until it is given out again.
struct HandleTable {
  // Guards the other three fields. The handle functions below hold it for their whole body, so a
  // value can't be closed and given out again midway through one of them.
  std::mutex lock;
  std::map<uintptr_t, PrinterRef> handles;
  std::vector<uintptr_t> closed;
  // Starts above zero and moves on by 8, so no handle is null. After opening 0x20000 and 0x20008
  // and closing the first, the next open takes 0x20000 and this stays at 0x20010.
  uintptr_t next = 0x20000;
};

HandleTable &Handles() {
  static HandleTable *t = new HandleTable;  // never destroyed: handles may be closed at exit
  return *t;
}

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (host::FoldCase(a[i]) != host::FoldCase(b[i])) return false;
  return true;
}

// The smallest dmSize that still covers the whole of dmFields; DevmodeBytes refuses anything
// shorter.
constexpr size_t kMinDevmodeSize = offsetof(DEVMODEW, dmFields) + sizeof(DWORD);

// Rounds v up to a multiple of a, which must not be zero: 13 with 8 gives 20 / 8 * 8 = 16, and 16
// stays 16.
size_t AlignUp(size_t v, size_t a) { return (v + a - 1) / a * a; }

}  // namespace

// Every statement in kSchema says IF NOT EXISTS, so running it on a database that already has the
// tables changes nothing.
uint32_t Ready() { return DbEnsureSchema("winspool", kSchema); }

HANDLE AddPrinterHandle(int64_t printerId, ACCESS_MASK granted, std::shared_ptr<const std::string> devmode) {
  HandleTable &t = Handles();
  std::lock_guard<std::mutex> g(t.lock);
  uintptr_t v = t.next;
  if (!t.closed.empty()) {
    v = t.closed.back();
    t.closed.pop_back();
  } else {
    t.next += 8;
  }
  t.handles[v] = PrinterRef{printerId, granted, std::move(devmode)};
  return (HANDLE)v;
}

// Swaps only the shared pointer. A PrinterRef copied out earlier by LookupPrinterHandle still owns
// the old devmode and goes on using it.
uint32_t SetPrinterHandleDevmode(HANDLE h, std::shared_ptr<const std::string> devmode) {
  HandleTable &t = Handles();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.handles.find((uintptr_t)h);
  if (it == t.handles.end()) return ERROR_INVALID_HANDLE;
  it->second.devmode = std::move(devmode);
  return 0;
}

// Copies the entry out under the lock, so the caller's copy outlives a close of the handle on
// another thread. On failure `out` is left as it was.
uint32_t LookupPrinterHandle(HANDLE h, PrinterRef &out) {
  HandleTable &t = Handles();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.handles.find((uintptr_t)h);
  if (it == t.handles.end()) return ERROR_INVALID_HANDLE;
  out = it->second;
  return 0;
}

bool RemovePrinterHandle(HANDLE h) {
  HandleTable &t = Handles();
  std::lock_guard<std::mutex> g(t.lock);
  // Only a value that was really open may reach `closed`. Pushing one twice would later give the
  // same value to two open handles.
  if (!t.handles.erase((uintptr_t)h)) return false;
  t.closed.push_back((uintptr_t)h);
  return true;
}

// A statement that can't be prepared or stepped also reads as "no such printer".
bool PrinterExists(int64_t id) {
  DbStmt q("SELECT 1 FROM spl_printers WHERE id=?");
  if (!q) return false;
  sqlite3_bind_int64(q.stmt(), 1, id);
  return sqlite3_step(q.stmt()) == SQLITE_ROW;
}

std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t &c : out) c = host::FoldCase(c);
  return out;
}

size_t Length(LPCWSTR s) {
  size_t n = 0;
  if (s)
    while (s[n]) n++;
  return n;
}

OptText Text(LPCWSTR s) { return s ? OptText(std::u16string(s, Length(s))) : std::nullopt; }

void BindText(sqlite3_stmt *st, int i, std::u16string_view s) {
  // The length is in bytes, so the view needs no terminator. SQLITE_TRANSIENT makes SQLite take
  // its own copy, so the text may go away before the statement is stepped.
  sqlite3_bind_text16(st, i, s.data(), (int)(s.size() * 2), SQLITE_TRANSIENT);
}

void BindOptText(sqlite3_stmt *st, int i, const OptText &s) {
  if (s)
    BindText(st, i, *s);
  else
    sqlite3_bind_null(st, i);
}

OptText ColumnOptText(sqlite3_stmt *st, int i) {
  // Keeps SQL NULL (nullopt) apart from an empty string. The type is read first because fetching
  // the column as text may convert it, and the byte count is read after the text so that it
  // measures the UTF-16 form.
  if (sqlite3_column_type(st, i) == SQLITE_NULL) return std::nullopt;
  const void *p = sqlite3_column_text16(st, i);
  int n = sqlite3_column_bytes16(st, i);
  return p ? std::u16string((const char16_t *)p, (size_t)n / 2) : std::u16string();
}

std::string ColumnBlob(sqlite3_stmt *st, int i) {
  const void *p = sqlite3_column_blob(st, i);
  int n = sqlite3_column_bytes(st, i);
  // SQLite gives a null pointer for a zero-length blob too, so NULL and an empty blob both come
  // back as an empty string.
  return p ? std::string((const char *)p, (size_t)n) : std::string();
}

bool SplitPrinterName(std::u16string_view name, std::u16string &server) {
  server.clear();
  const size_t serverChars = PrinterNameServerChars(name);
  if (serverChars == kBadPrinterName) return false;
  server = std::u16string(name.substr(0, serverChars));
  return true;
}

std::u16string DriverDirectory() { return SystemDir() + u"\\spool\\drivers\\x64"; }
std::u16string DriverFolder() { return DriverDirectory() + u"\\3"; }

bool IsOwnEnvironment(LPCWSTR env, bool &known) {
  static constexpr std::u16string_view kEnvironments[] = {
      u"Windows x64",  // this machine's; the first row
      u"Windows NT x86",
      u"Windows IA64",
      u"Windows ARM64",
      u"Windows 4.0",
  };
  known = true;
  if (!env) return true;
  std::u16string_view e(env, Length(env));
  // Row 0 alone counts as this machine's, so the table's order matters: "windows ia64" returns
  // false with `known` true, while a name not in the table returns false with `known` false.
  for (size_t i = 0; i < std::size(kEnvironments); i++)
    if (SameNoCase(e, kEnvironments[i])) return i == 0;
  known = false;
  return false;
}

bool DevmodeBytes(const DEVMODEW *dm, std::string &out) {
  if (dm->dmSize < kMinDevmodeSize || dm->dmSize > sizeof(DEVMODEW)) return false;
  // Copies dmSize + dmDriverExtra bytes, so the caller's block must really be that long: 220
  // public and 1000 private bytes give 1220.
  out.assign((const char *)dm, (size_t)dm->dmSize + dm->dmDriverExtra);
  return true;
}

size_t Packer::Record(const void *rec, size_t size) {
  // Records open the answer, so this offset also counts from the answer's start; adding a member's
  // offsetof gives the `fieldOffset` the other methods take.
  size_t at = records_.size();
  records_.append((const char *)rec, size);
  return at;
}

void Packer::String(size_t fieldOffset, const OptText &s) {
  // Adds nothing, so the pointer field keeps whatever the record held; the record must carry null
  // there. An empty string, by contrast, is still stored as its terminator.
  if (!s) return;
  blobs_.push_back({fieldOffset, std::string((const char *)s->c_str(), (s->size() + 1) * 2), alignof(WCHAR)});
}

void Packer::MultiString(size_t fieldOffset, const std::vector<std::u16string> &list) {
  if (list.empty()) return;
  std::u16string all;
  for (const std::u16string &s : list) {
    all += s;
    all += u'\0';
  }
  // The extra terminator ends the list: "a" and "bc" become a, 0, b, c, 0, 0, which is 12 bytes.
  all += u'\0';
  blobs_.push_back({fieldOffset, std::string((const char *)all.data(), all.size() * 2), alignof(WCHAR)});
}

void Packer::Bytes(size_t fieldOffset, const std::string &bytes, size_t align) {
  if (bytes.empty()) return;
  blobs_.push_back({fieldOffset, bytes, align});
}

DWORD Packer::Needed() const {
  size_t at = records_.size();
  // Must step exactly as Write does, or the reported size and the layout would disagree. With 20
  // bytes of records, a 6-byte string ends at 26; a 220-byte blob aligned to 8 then starts at 32
  // and ends at 252.
  for (const Blob &b : blobs_) at = AlignUp(at, b.align) + b.bytes.size();
  return (DWORD)at;
}

bool Packer::Write(LPBYTE buf, DWORD cb) const {
  if (cb < Needed()) return false;
  if (records_.empty()) return true;  // an empty answer (no records) writes nothing
  memcpy(buf, records_.data(), records_.size());
  size_t at = records_.size();
  for (const Blob &b : blobs_) {
    at = AlignUp(at, b.align);
    memcpy(buf + at, b.bytes.data(), b.bytes.size());
    void *p = buf + at;
    // Patches the pointer over the record bytes copied above, so the records have to be laid down
    // first. memcpy is used because the field need not be aligned within the buffer.
    memcpy(buf + b.field, &p, sizeof p);
    at += b.bytes.size();
  }
  return true;
}

uint32_t Deliver(const Packer &p, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  if (!pcbNeeded) return RPC_X_NULL_REF_POINTER;
  // A null buffer with size 0 passes, which allows the usual first call that only asks for the
  // size. The size is stored before Write is tried, so the caller gets it along with
  // ERROR_INSUFFICIENT_BUFFER.
  if (!buf && cb) return ERROR_INVALID_USER_BUFFER;
  *pcbNeeded = p.Needed();
  if (!p.Write(buf, cb)) return ERROR_INSUFFICIENT_BUFFER;
  return 0;
}

BOOL Finish(uint32_t e) {
  // On success the thread's last error is left alone.
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}

SYSTEMTIME SystemTimeOf(int64_t fileTime) {
  SYSTEMTIME st = {};
  if (fileTime < 0) fileTime = 0;
  // A FILETIME counts units of 100 ns, 10000 to the millisecond; anything finer is dropped.
  int64_t ms = fileTime / 10000;
  int64_t days = ms / 86400000;
  int64_t rest = ms % 86400000;
  st.wDayOfWeek = (WORD)((days + 1) % 7);  // 1601-01-01 was a Monday
  // Civil date from days since 1601-01-01, counted from 0000-03-01 to ease leap years.
  int64_t z = days + 584694;  // days from 0000-03-01 to 1601-01-01
  // The calendar repeats every 400 years, or 146097 days. Negative times were clamped to 0 above,
  // so z is positive and plain division rounds the right way.
  int64_t era = z / 146097;
  int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365, giving a year from 0 to 399 within the era.
  // For 1601-01-01, z = 584694 gives era 4, doe 306, yoe 0 and doy 306.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0, and any five in a row from there hold 153 days. Continuing the
  // example, doy 306 gives mp 10, d 1 and m 1.
  int64_t mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1;
  int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next civil year:
  // 0 + 1600 + 1 = 1601.
  int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  st.wYear = (WORD)y;
  st.wMonth = (WORD)m;
  st.wDay = (WORD)d;
  st.wHour = (WORD)(rest / 3600000);
  st.wMinute = (WORD)(rest / 60000 % 60);
  st.wSecond = (WORD)(rest / 1000 % 60);
  st.wMilliseconds = (WORD)(rest % 1000);
  return st;
}

const KeptAnswers::Answer &KeptAnswers::Keep(const DbStamp &now, int64_t key, Packer &&packed, DWORD count) {
  Answer answer{key, std::move(packed), count};
  // When the answer is not kept, this relies on `answer` still being intact after the call, since
  // it is moved into loose_ next.
  if (const Answer *kept = kept_.Keep(now, key, std::move(answer))) return *kept;
  // There is one loose slot, so a reference returned from it shows the new answer once another one
  // that can't be kept arrives.
  loose_ = std::move(answer);
  return loose_;
}

}  // namespace plat::spool
