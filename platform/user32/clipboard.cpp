// The clipboard: one per logged-on session, shared by the session's processes through the
// machine's state.
//
// Its formats and their bytes are rows of the state database; a block placed on it is copied
// there and belongs to the system from then on: this process keeps it as the handle its own
// GetClipboardData answers until the format's data changes, then frees it. A process that opens
// the clipboard holds a lock on the session's lock file "<machine root>/objects/clipboard.<session>"
// until it closes it: the lock, which the host drops however a process ends, is what tells that
// the clipboard is open, so a process that dies with it open leaves it closed. Within a process
// the clipboard is open for one thread, the one that opened it.
//
// Text placed as CF_UNICODETEXT, CF_TEXT or CF_OEMTEXT is offered in the other two as well,
// converted through the machine's ANSI and OEM code pages when asked for.
//
// Caveats: data cannot be rendered late (SetClipboardData with no block fails), and formats
// whose data is a GDI object (bitmaps, palettes, enhanced metafiles) are not taken. No window
// is told of clipboard changes. Without a machine there is no clipboard: OpenClipboard fails
// with ERROR_PATH_NOT_FOUND.
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "platform/internal/host_sync.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "windows.h"

namespace {

using plat::DbStmt;

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS clip_state("
    "  session INTEGER PRIMARY KEY, window INTEGER NOT NULL, owner INTEGER NOT NULL,"
    "  sequence INTEGER NOT NULL, ownerprocess INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS clip_data("
    "  session INTEGER NOT NULL, format INTEGER NOT NULL, placed INTEGER NOT NULL,"
    "  bytes BLOB NOT NULL, PRIMARY KEY(session, format));";

// The text formats, each with the code page its bytes are in (CF_UNICODETEXT: none).
struct TextFormat {
  UINT format;
  UINT codePage;
  bool wide;
};
constexpr TextFormat kTextFormats[] = {
    {CF_UNICODETEXT, 0, true},
    {CF_TEXT, CP_ACP, false},
    {CF_OEMTEXT, CP_OEMCP, false},
};

const TextFormat *TextFormatOf(UINT format) {
  for (const TextFormat &t : kTextFormats)
    if (t.format == format) return &t;
  return nullptr;
}

// Formats whose data is a GDI object handle rather than a memory block.
bool IsObjectFormat(UINT format) {
  return format == CF_BITMAP || format == 9 /* CF_PALETTE */ || format == 14 /* CF_ENHMETAFILE */;
}

// What this process knows of the clipboard.
struct Proc {
  std::mutex lock;
  std::string root;  // the machine of `fd` and `cache`
  uint32_t session = 0;
  int fd = -1;  // the session's lock file
  bool open = false;
  DWORD thread = 0;  // the thread that has it open
  HWND window = nullptr;
  // The blocks GetClipboardData answered (or SetClipboardData placed), by format, with the
  // version of the data they hold.
  struct Cached {
    HGLOBAL block = nullptr;
    int64_t version = 0;
  };
  std::map<UINT, Cached> cache;
};

Proc &P() {
  static Proc *p = new Proc;  // never destroyed: threads may use it during process exit
  return *p;
}

void DropCache(Proc &p) {
  for (auto &[format, c] : p.cache) GlobalFree(c.block);
  p.cache.clear();
}

uint32_t Ready() {
  {
    std::lock_guard<std::recursive_mutex> g(plat::DbLock());
    if (!plat::Db()) return ERROR_PATH_NOT_FOUND;
  }
  return plat::DbEnsureSchema("clipboard", kSchema);
}

uint32_t SessionNow() { return plat::SessionUserIdentity().session; }

// Makes `p` describe the machine and session in use (forgetting what it knew of another) and
// opens the session's lock file. The caller holds p.lock.
uint32_t Attach(Proc &p) {
  if (uint32_t e = Ready()) return e;
  const std::string &root = plat::MachineRoot();
  uint32_t session = SessionNow();
  if (p.fd >= 0 && p.root == root && p.session == session) return 0;
  if (p.fd >= 0) host::Close(p.fd);  // drops the lock of an open clipboard of the other machine
  p.fd = -1;
  p.open = false;
  p.thread = 0;
  p.window = nullptr;
  DropCache(p);
  std::string dir = root + "/objects";
  host::Stat st;
  host::StatPath(dir, st);
  if (!st.exists) host::MakeDir(dir, 0755);
  int fd = -1;
  if (uint32_t e = host::LockFileOpen(dir + "/clipboard." + std::to_string(session), fd)) return e;
  p.root = root;
  p.session = session;
  p.fd = fd;
  return 0;
}

// True when the calling thread has the clipboard open (p.lock held).
bool OpenHere(Proc &p) {
  return p.open && p.thread == GetCurrentThreadId() && p.root == plat::MachineRoot() && p.session == SessionNow();
}

// The state row of the session (zeros when it has none yet).
struct State {
  int64_t window = 0, owner = 0, sequence = 0;
  int64_t ownerProcess = 0;  // window handles name windows of their own process only
};

uint32_t ReadState(uint32_t session, State &s) {
  s = State();
  DbStmt q("SELECT window, owner, sequence, ownerprocess FROM clip_state WHERE session=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, session);
  int rc = sqlite3_step(q.stmt());
  if (rc == SQLITE_ROW) {
    s.window = sqlite3_column_int64(q.stmt(), 0);
    s.owner = sqlite3_column_int64(q.stmt(), 1);
    s.sequence = sqlite3_column_int64(q.stmt(), 2);
    s.ownerProcess = sqlite3_column_int64(q.stmt(), 3);
    return 0;
  }
  return rc == SQLITE_DONE ? 0 : plat::DbError(rc);
}

uint32_t WriteState(uint32_t session, const State &s) {
  DbStmt q(
      "INSERT OR REPLACE INTO clip_state(session, window, owner, sequence, ownerprocess) VALUES(?, ?, ?, ?, ?)");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, session);
  sqlite3_bind_int64(q.stmt(), 2, s.window);
  sqlite3_bind_int64(q.stmt(), 3, s.owner);
  sqlite3_bind_int64(q.stmt(), 4, s.sequence);
  sqlite3_bind_int64(q.stmt(), 5, s.ownerProcess);
  int rc = sqlite3_step(q.stmt());
  return rc == SQLITE_DONE ? 0 : plat::DbError(rc);
}

// A placed format: its bytes and the sequence number at which it was placed (its version).
struct Placed {
  UINT format = 0;
  int64_t version = 0;
  std::string bytes;
};

uint32_t ReadPlaced(uint32_t session, std::vector<Placed> &out) {
  out.clear();
  DbStmt q("SELECT format, placed, bytes FROM clip_data WHERE session=? ORDER BY placed");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, session);
  int rc;
  while ((rc = sqlite3_step(q.stmt())) == SQLITE_ROW) {
    Placed p;
    p.format = (UINT)sqlite3_column_int64(q.stmt(), 0);
    p.version = sqlite3_column_int64(q.stmt(), 1);
    const void *b = sqlite3_column_blob(q.stmt(), 2);
    p.bytes.assign(b ? (const char *)b : "", (size_t)sqlite3_column_bytes(q.stmt(), 2));
    out.push_back(std::move(p));
  }
  return rc == SQLITE_DONE ? 0 : plat::DbError(rc);
}

// The formats offered: those placed, in the order they were placed, then the text formats
// converted from the first text placed.
std::vector<UINT> Offered(const std::vector<Placed> &placed) {
  std::vector<UINT> out;
  bool text = false;
  for (const Placed &p : placed) {
    out.push_back(p.format);
    text = text || TextFormatOf(p.format);
  }
  if (text)
    for (const TextFormat &t : kTextFormats) {
      bool have = false;
      for (UINT f : out) have = have || f == t.format;
      if (!have) out.push_back(t.format);
    }
  return out;
}

// Converts text bytes of format `from` to format `to`: up to the first terminator (or the end
// of the block), terminated.
std::string ConvertText(const TextFormat &from, const TextFormat &to, const std::string &bytes) {
  std::u16string wide;
  if (from.wide) {
    size_t n = bytes.size() / sizeof(char16_t);
    wide.resize(n);
    if (n) memcpy(wide.data(), bytes.data(), n * sizeof(char16_t));
  } else {
    size_t n = strnlen(bytes.data(), bytes.size());
    if (n) {
      int w = MultiByteToWideChar(from.codePage, 0, bytes.data(), (int)n, nullptr, 0);
      if (w > 0) {
        wide.resize((size_t)w);
        MultiByteToWideChar(from.codePage, 0, bytes.data(), (int)n, (LPWSTR)wide.data(), w);
      }
    }
  }
  size_t end = wide.find(u'\0');
  if (end != std::u16string::npos) wide.resize(end);
  if (to.wide) {
    wide.push_back(u'\0');
    return std::string((const char *)wide.data(), wide.size() * sizeof(char16_t));
  }
  std::string narrow;
  if (!wide.empty()) {
    int n = WideCharToMultiByte(to.codePage, 0, (LPCWSTR)wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
    if (n > 0) {
      narrow.resize((size_t)n);
      WideCharToMultiByte(to.codePage, 0, (LPCWSTR)wide.data(), (int)wide.size(), narrow.data(), n, nullptr, nullptr);
    }
  }
  narrow.push_back('\0');
  return narrow;
}

// The data of `format` as it is offered: placed, or converted from placed text. False when the
// format is not offered.
bool DataOf(const std::vector<Placed> &placed, UINT format, std::string &bytes, int64_t &version) {
  for (const Placed &p : placed)
    if (p.format == format) {
      bytes = p.bytes;
      version = p.version;
      return true;
    }
  const TextFormat *to = TextFormatOf(format);
  if (!to) return false;
  for (const Placed &p : placed)
    if (const TextFormat *from = TextFormatOf(p.format)) {
      bytes = ConvertText(*from, *to, p.bytes);
      version = p.version;
      return true;
    }
  return false;
}

uint32_t Open(HWND window) {
  if (window && !IsWindow(window)) return ERROR_INVALID_WINDOW_HANDLE;
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (uint32_t e = Attach(p)) return e;
  if (p.open) {
    if (p.thread != GetCurrentThreadId()) return ERROR_ACCESS_DENIED;
    p.window = window;  // opened again by the same thread: for the new window
  } else {
    plat::DbTxn txn;  // serialises the check and the take against other processes
    if (!txn.ok()) return ERROR_BUSY;
    if (host::LockHeldElsewhere(p.fd, host::kLockRef)) return ERROR_ACCESS_DENIED;
    if (uint32_t e = host::LockWait(p.fd, host::kLockRef, true)) return e;
    p.open = true;
    p.thread = GetCurrentThreadId();
    p.window = window;
  }
  plat::DbTxn txn;
  State s;
  uint32_t e = txn.ok() ? ReadState(p.session, s) : ERROR_BUSY;
  if (!e) {
    s.window = (int64_t)(uintptr_t)window;
    e = WriteState(p.session, s);
  }
  if (!e) e = txn.Commit();
  if (e) {
    host::LockRelease(p.fd, host::kLockRef);
    p.open = false;
  }
  return e;
}

uint32_t Close() {
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (!OpenHere(p)) return ERROR_CLIPBOARD_NOT_OPEN;
  {
    plat::DbTxn txn;
    State s;
    if (txn.ok() && !ReadState(p.session, s)) {
      s.window = 0;
      if (!WriteState(p.session, s)) txn.Commit();
    }
  }
  host::LockRelease(p.fd, host::kLockRef);
  p.open = false;
  p.thread = 0;
  p.window = nullptr;
  return 0;
}

uint32_t Empty() {
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (!OpenHere(p)) return ERROR_CLIPBOARD_NOT_OPEN;
  plat::DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  State s;
  if (uint32_t e = ReadState(p.session, s)) return e;
  DbStmt d("DELETE FROM clip_data WHERE session=?");
  if (!d) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(d.stmt(), 1, p.session);
  int rc = sqlite3_step(d.stmt());
  if (rc != SQLITE_DONE) return plat::DbError(rc);
  s.owner = (int64_t)(uintptr_t)p.window;
  s.ownerProcess = (int64_t)GetCurrentProcessId();
  s.sequence++;
  if (uint32_t e = WriteState(p.session, s)) return e;
  if (uint32_t e = txn.Commit()) return e;
  DropCache(p);
  return 0;
}

uint32_t Set(UINT format, HANDLE block) {
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (!OpenHere(p)) return ERROR_CLIPBOARD_NOT_OPEN;
  if (!format || !block || IsObjectFormat(format)) return ERROR_INVALID_PARAMETER;
  const void *bytes = GlobalLock(block);
  if (!bytes) return ERROR_INVALID_HANDLE;
  SIZE_T size = GlobalSize(block);
  GlobalUnlock(block);
  if (size > (SIZE_T)INT32_MAX) return ERROR_NOT_ENOUGH_MEMORY;
  plat::DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  State s;
  if (uint32_t e = ReadState(p.session, s)) return e;
  // Only an owner may place data: emptying the clipboard opened without a window leaves none.
  if (!s.owner) return ERROR_ACCESS_DENIED;
  s.sequence++;
  DbStmt q("INSERT OR REPLACE INTO clip_data(session, format, placed, bytes) VALUES(?, ?, ?, ?)");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, p.session);
  sqlite3_bind_int64(q.stmt(), 2, format);
  sqlite3_bind_int64(q.stmt(), 3, s.sequence);
  sqlite3_bind_blob(q.stmt(), 4, size ? bytes : "", (int)size, SQLITE_TRANSIENT);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return plat::DbError(rc);
  if (uint32_t e = WriteState(p.session, s)) return e;
  if (uint32_t e = txn.Commit()) return e;
  // The block is the system's now: kept as this process's handle to the format's data.
  auto it = p.cache.find(format);
  if (it != p.cache.end() && it->second.block != block) GlobalFree(it->second.block);
  p.cache[format] = Proc::Cached{block, s.sequence};
  return 0;
}

uint32_t Get(UINT format, HANDLE &out) {
  out = nullptr;
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (!OpenHere(p)) return ERROR_CLIPBOARD_NOT_OPEN;
  std::vector<Placed> placed;
  {
    plat::DbRead read;
    if (uint32_t e = ReadPlaced(p.session, placed)) return e;
  }
  std::string bytes;
  int64_t version = 0;
  bool offered = DataOf(placed, format, bytes, version);
  auto it = p.cache.find(format);
  if (it != p.cache.end() && (!offered || it->second.version != version)) {
    GlobalFree(it->second.block);
    p.cache.erase(it);
    it = p.cache.end();
  }
  if (!offered) return ERROR_NOT_FOUND;
  if (it != p.cache.end()) {
    out = it->second.block;
    return 0;
  }
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return ERROR_NOT_ENOUGH_MEMORY;
  if (!bytes.empty()) memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  p.cache[format] = Proc::Cached{block, version};
  out = block;
  return 0;
}

// The formats offered now; `needOpen` asks that the calling thread have the clipboard open.
uint32_t Formats(bool needOpen, std::vector<UINT> &out) {
  out.clear();
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (needOpen && !OpenHere(p)) return ERROR_CLIPBOARD_NOT_OPEN;
  if (uint32_t e = Attach(p)) return e;
  std::vector<Placed> placed;
  {
    plat::DbRead read;
    if (uint32_t e = ReadPlaced(p.session, placed)) return e;
  }
  out = Offered(placed);
  return 0;
}

uint32_t StateNow(State &s, bool &openSomewhere) {
  Proc &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  if (uint32_t e = Attach(p)) return e;
  plat::DbRead read;
  if (uint32_t e = ReadState(p.session, s)) return e;
  openSomewhere = p.open || host::LockHeldElsewhere(p.fd, host::kLockRef);
  return 0;
}

BOOL Finish(uint32_t e) {
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}

}  // namespace

WINUSERAPI BOOL WINAPI OpenClipboard(HWND hWndNewOwner) { return Finish(Open(hWndNewOwner)); }

WINUSERAPI BOOL WINAPI CloseClipboard(void) { return Finish(Close()); }

WINUSERAPI BOOL WINAPI EmptyClipboard(void) { return Finish(Empty()); }

WINUSERAPI HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem) {
  uint32_t e = Set(uFormat, hMem);
  if (e) SetLastError(e);
  return e ? nullptr : hMem;
}

WINUSERAPI HANDLE WINAPI GetClipboardData(UINT uFormat) {
  HANDLE h = nullptr;
  if (uint32_t e = Get(uFormat, h)) SetLastError(e);
  return h;
}

WINUSERAPI BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  std::vector<UINT> offered;
  if (uint32_t e = Formats(false, offered)) return Finish(e);
  for (UINT f : offered)
    if (f == format) return TRUE;
  SetLastError(ERROR_NOT_FOUND);
  return FALSE;
}

WINUSERAPI int WINAPI CountClipboardFormats(void) {
  std::vector<UINT> offered;
  if (uint32_t e = Formats(false, offered)) {
    SetLastError(e);
    return 0;
  }
  return (int)offered.size();
}

WINUSERAPI UINT WINAPI EnumClipboardFormats(UINT format) {
  std::vector<UINT> offered;
  if (uint32_t e = Formats(true, offered)) {
    SetLastError(e);
    return 0;
  }
  size_t next = 0;
  if (format) {
    next = offered.size();
    for (size_t i = 0; i < offered.size(); i++)
      if (offered[i] == format) next = i + 1;
  }
  if (next < offered.size()) return offered[next];
  SetLastError(ERROR_SUCCESS);  // no more formats
  return 0;
}

WINUSERAPI HWND WINAPI GetOpenClipboardWindow(void) {
  State s;
  bool open = false;
  if (uint32_t e = StateNow(s, open)) {
    SetLastError(e);
    return nullptr;
  }
  return open ? (HWND)(uintptr_t)s.window : nullptr;
}

WINUSERAPI HWND WINAPI GetClipboardOwner(void) {
  State s;
  bool open = false;
  if (uint32_t e = StateNow(s, open)) {
    SetLastError(e);
    return nullptr;
  }
  // A window of another process has no handle here: its value could name a window of this one.
  return s.ownerProcess == (int64_t)GetCurrentProcessId() ? (HWND)(uintptr_t)s.owner : nullptr;
}

WINUSERAPI DWORD WINAPI GetClipboardSequenceNumber(void) {
  State s;
  bool open = false;
  if (StateNow(s, open)) return 0;
  return (DWORD)s.sequence;
}
