// The registry, kept in the machine's state database: one row per key (its parent, its name as
// given and folded to upper case for comparison) and one row per value. Key handles are this
// process's own numbered objects holding the key's row id and the access granted at opening;
// a key deleted under an open handle makes the handle's operations fail with ERROR_KEY_DELETED.
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "windows.h"
#include "winreg.h"

namespace plat {

namespace {

// Row ids of the two real roots; HKEY_CURRENT_USER is HKEY_USERS\<SID>, HKEY_CLASSES_ROOT is
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
constexpr int64_t kMachineRoot = 1;
constexpr int64_t kUsersRoot = 2;
constexpr int64_t kClassesRoot = 5;
constexpr int64_t kSeededKeys = 5;  // ids 1-5 are made with the schema and never deleted
constexpr size_t kMaxKeyNameChars = 255;
constexpr size_t kMaxValueNameChars = 16383;

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS reg_keys("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  parent INTEGER REFERENCES reg_keys(id) ON DELETE CASCADE,"
    "  name TEXT NOT NULL, uname TEXT NOT NULL, class TEXT, mtime INTEGER NOT NULL DEFAULT 0,"
    "  UNIQUE(parent, uname));"
    "CREATE TABLE IF NOT EXISTS reg_values("
    "  key INTEGER NOT NULL REFERENCES reg_keys(id) ON DELETE CASCADE,"
    "  name TEXT NOT NULL, uname TEXT NOT NULL, type INTEGER NOT NULL, data BLOB,"
    "  PRIMARY KEY(key, uname));"
    "INSERT OR IGNORE INTO reg_keys(id, parent, name, uname) VALUES"
    "  (1, NULL, 'HKEY_LOCAL_MACHINE', 'HKEY_LOCAL_MACHINE'), (2, NULL, 'HKEY_USERS', 'HKEY_USERS'),"
    "  (3, 1, 'SOFTWARE', 'SOFTWARE'), (4, 1, 'SYSTEM', 'SYSTEM'), (5, 3, 'Classes', 'CLASSES');";

// Which part of the registry a key belongs to; it decides the key's security.
enum class Hive { Machine, UsersRoot, User };

struct KeyRef {
  int64_t id = 0;
  Hive hive = Hive::Machine;
  std::string sid;  // owner of a Hive::User key
};

struct KeyObject {
  KeyRef ref;
  REGSAM granted = 0;
};

struct KeyTable {
  std::mutex lock;
  std::map<uintptr_t, KeyObject> keys;
  uintptr_t next = 0x1000;  // values are never reused, so a closed handle stays invalid
};

KeyTable &Keys() {
  static KeyTable *t = new KeyTable;  // never destroyed: keys may be closed during process exit
  return *t;
}

bool IsPredefined(HKEY h) {
  uintptr_t v = (uintptr_t)h;
  return v >= (uintptr_t)HKEY_CLASSES_ROOT && v <= (uintptr_t)HKEY_USERS;
}

std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t &c : out) c = host::FoldCase(c);
  return out;
}

void BindText(sqlite3_stmt *st, int i, std::u16string_view s) {
  sqlite3_bind_text16(st, i, s.data(), (int)(s.size() * 2), SQLITE_TRANSIENT);
}

std::u16string ColumnText(sqlite3_stmt *st, int i) {
  const void *p = sqlite3_column_text16(st, i);
  int n = sqlite3_column_bytes16(st, i);
  return p ? std::u16string((const char16_t *)p, (size_t)n / 2) : std::u16string();
}

size_t Length(LPCWSTR s) {
  size_t n = 0;
  if (s)
    while (s[n]) n++;
  return n;
}

uint32_t Ready() { return DbEnsureSchema("registry", kSchema); }

// Access an identity has to the keys of a hive (the fixed security of the stand-in).
REGSAM AllowedAccess(const KeyRef &k, const Identity &who) {
  constexpr REGSAM kFull = KEY_ALL_ACCESS | SYNCHRONIZE;
  constexpr REGSAM kRead = KEY_READ | SYNCHRONIZE;
  if (who.admin) return kFull;
  switch (k.hive) {
    case Hive::Machine:
    case Hive::UsersRoot:
      return kRead;
    case Hive::User:
      if (k.sid == who.sid) return kFull;
      // The default profile and the service accounts' hives are readable by everyone.
      if (k.sid == ".DEFAULT" || k.sid == "S-1-5-18" || k.sid == "S-1-5-19" || k.sid == "S-1-5-20") return kRead;
      return 0;
  }
  return 0;
}

REGSAM MapGeneric(REGSAM sam) {
  REGSAM out = sam & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL | KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  if (sam & GENERIC_READ) out |= KEY_READ;
  if (sam & GENERIC_WRITE) out |= KEY_WRITE;
  if (sam & GENERIC_EXECUTE) out |= KEY_EXECUTE;
  if (sam & GENERIC_ALL) out |= KEY_ALL_ACCESS;
  return out;
}

// The access to grant for `sam` on key `k`, or ERROR_ACCESS_DENIED.
uint32_t GrantAccess(const KeyRef &k, REGSAM sam, REGSAM &granted) {
  REGSAM allowed = AllowedAccess(k, CurrentIdentity());
  REGSAM want = MapGeneric(sam);
  if (want & MAXIMUM_ALLOWED) {
    want = (want & ~MAXIMUM_ALLOWED) | allowed;
    if (!allowed) return ERROR_ACCESS_DENIED;
  }
  if (want & ~allowed) return ERROR_ACCESS_DENIED;
  granted = want;
  return 0;
}

bool KeyExists(int64_t id) {
  DbStmt q("SELECT 1 FROM reg_keys WHERE id=?");
  if (!q) return false;
  sqlite3_bind_int64(q.stmt(), 1, id);
  return sqlite3_step(q.stmt()) == SQLITE_ROW;
}

// The child `name` of key `parent`: 0 and its id, or ERROR_FILE_NOT_FOUND.
uint32_t FindChild(int64_t parent, std::u16string_view name, int64_t &id) {
  DbStmt q("SELECT id FROM reg_keys WHERE parent=? AND uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, parent);
  BindText(q.stmt(), 2, Fold(name));
  int rc = sqlite3_step(q.stmt());
  if (rc == SQLITE_ROW) {
    id = sqlite3_column_int64(q.stmt(), 0);
    return 0;
  }
  return rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : DbError(rc);
}

uint32_t InsertChild(int64_t parent, std::u16string_view name, LPCWSTR cls, int64_t &id) {
  DbStmt q("INSERT INTO reg_keys(parent, name, uname, class, mtime) VALUES(?,?,?,?,?)");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, parent);
  BindText(q.stmt(), 2, name);
  BindText(q.stmt(), 3, Fold(name));
  if (cls)
    BindText(q.stmt(), 4, std::u16string_view(cls, Length(cls)));
  else
    sqlite3_bind_null(q.stmt(), 4);
  sqlite3_bind_int64(q.stmt(), 5, ClockNowFileTime());
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  id = sqlite3_last_insert_rowid(Db());
  return 0;
}

void Touch(int64_t id) {
  DbStmt q("UPDATE reg_keys SET mtime=? WHERE id=?");
  if (!q) return;
  sqlite3_bind_int64(q.stmt(), 1, ClockNowFileTime());
  sqlite3_bind_int64(q.stmt(), 2, id);
  sqlite3_step(q.stmt());
}

// The hive of the calling identity (HKEY_USERS\<SID>), made on first use.
uint32_t CurrentUserKey(KeyRef &out) {
  Identity who = CurrentIdentity();
  std::u16string sid = host::Utf8ToUtf16(who.sid);
  out.hive = Hive::User;
  out.sid = who.sid;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  uint32_t e = FindChild(kUsersRoot, sid, out.id);
  if (e != ERROR_FILE_NOT_FOUND) return e;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  e = FindChild(kUsersRoot, sid, out.id);
  if (e == ERROR_FILE_NOT_FOUND) e = InsertChild(kUsersRoot, sid, nullptr, out.id);
  return e ? e : txn.Commit();
}

// Resolves a key handle: its key and the access granted on it.
uint32_t ResolveHandle(HKEY h, KeyRef &ref, REGSAM &granted) {
  if (uint32_t e = Ready()) return e;
  if (h == HKEY_LOCAL_MACHINE) {
    ref = {kMachineRoot, Hive::Machine, {}};
  } else if (h == HKEY_USERS) {
    ref = {kUsersRoot, Hive::UsersRoot, {}};
  } else if (h == HKEY_CLASSES_ROOT) {
    ref = {kClassesRoot, Hive::Machine, {}};
  } else if (h == HKEY_CURRENT_USER) {
    if (uint32_t e = CurrentUserKey(ref)) return e;
  } else {
    KeyTable &t = Keys();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = t.keys.find((uintptr_t)h);
    if (it == t.keys.end()) return ERROR_INVALID_HANDLE;
    ref = it->second.ref;
    granted = it->second.granted;
    return 0;
  }
  granted = AllowedAccess(ref, CurrentIdentity());
  return 0;
}

// Splits a subkey path into its names. A leading '\' or an empty name inside the path is
// refused (ERROR_BAD_PATHNAME); a trailing '\' is ignored.
uint32_t SplitPath(LPCWSTR path, std::vector<std::u16string_view> &names) {
  names.clear();
  size_t n = Length(path);
  if (n == 0) return 0;
  if (path[0] == u'\\') return ERROR_BAD_PATHNAME;
  size_t start = 0;
  for (size_t i = 0; i <= n; i++) {
    if (i < n && path[i] != u'\\') continue;
    if (i == start) {
      if (i == n) break;  // trailing '\'
      return ERROR_BAD_PATHNAME;
    }
    if (i - start > kMaxKeyNameChars) return ERROR_INVALID_PARAMETER;
    names.emplace_back(path + start, i - start);
    start = i + 1;
  }
  return 0;
}

// The hive of a child of `parent` named `name`.
KeyRef ChildRef(const KeyRef &parent, std::u16string_view name, int64_t id) {
  KeyRef r = parent;
  r.id = id;
  if (parent.hive == Hive::UsersRoot) {
    r.hive = Hive::User;
    r.sid = host::Utf16ToUtf8(std::u16string(name));
  }
  return r;
}

HKEY AddHandle(const KeyRef &ref, REGSAM granted) {
  KeyTable &t = Keys();
  std::lock_guard<std::mutex> g(t.lock);
  uintptr_t v = t.next;
  t.next += 4;
  t.keys[v] = KeyObject{ref, granted};
  return (HKEY)v;
}

// The children found by walks, by parent and folded name, under the database stamp they were
// read under: a key's id, or kMissing for a name no key has, stands while nothing changed the
// records. Used under DbLock(); a scan of many keys does not grow it past 4096.
constexpr int64_t kMissing = 0;  // no row has id 0
using ChildName = std::pair<int64_t, std::u16string>;
using FoundChildren = DbKept<ChildName, int64_t, std::map<ChildName, int64_t>>;

FoundChildren &Found() {
  static auto *found = new FoundChildren(4096);  // never destroyed: keys may be opened at exit
  return *found;
}

// What the walks under `stamp` found of the child `name` of `parent`: null when nothing is
// known (or the stamp is not whole).
const int64_t *FoundChild(const DbStamp &stamp, int64_t parent, std::u16string_view name) {
  // A walk of one key asks under no stamp: what the others found stays.
  return stamp.Whole() ? Found().Find(stamp, ChildName(parent, Fold(name))) : nullptr;
}

// FindChild through what the walks under `stamp` found.
uint32_t FindChildKept(const DbStamp &stamp, int64_t parent, std::u16string_view name, int64_t &id) {
  if (const int64_t *known = FoundChild(stamp, parent, name)) {
    id = *known;
    return id == kMissing ? ERROR_FILE_NOT_FOUND : 0;
  }
  uint32_t e = FindChild(parent, name, id);
  // What a write transaction sees may yet be rolled back under the same stamp: it is not kept.
  if (stamp.Whole() && (!e || e == ERROR_FILE_NOT_FOUND) && sqlite3_txn_state(Db(), nullptr) != SQLITE_TXN_WRITE) {
    int64_t kept = e ? kMissing : id;
    Found().Keep(stamp, ChildName(parent, Fold(name)), std::move(kept));
  }
  return e;
}

// Walks `names` down from `base`; ERROR_FILE_NOT_FOUND when a key is missing (ERROR_KEY_DELETED
// when `base` itself is gone).
uint32_t Walk(const KeyRef &base, const std::vector<std::u16string_view> &names, KeyRef &out) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  // Reading the stamp costs about one lookup: a walk of one key looks it up at once.
  const DbStamp stamp = names.size() > 1 ? DbCurrentStamp() : DbStamp();
  out = base;
  for (std::u16string_view n : names) {
    int64_t id = 0;
    uint32_t e = FindChildKept(stamp, out.id, n, id);
    if (e) return (e == ERROR_FILE_NOT_FOUND && out.id == base.id && !KeyExists(base.id)) ? ERROR_KEY_DELETED : e;
    out = ChildRef(out, n, id);
  }
  if (names.empty() && !KeyExists(base.id)) return ERROR_KEY_DELETED;
  return 0;
}

// The walk of `names` from `base` as the walks under `stamp` found it, without asking the
// database: false when a key of the path is not known so, or when the answer would depend on
// whether `base` still exists (which only a key known under it or a fixed root tells). Under
// DbLock().
bool WalkKept(const DbStamp &stamp, const KeyRef &base, const std::vector<std::u16string_view> &names, KeyRef &out,
              uint32_t &e) {
  if (names.empty()) return false;
  out = base;
  for (std::u16string_view n : names) {
    const int64_t *known = FoundChild(stamp, out.id, n);
    if (!known || (*known == kMissing && out.id == base.id && base.id > kSeededKeys)) return false;
    if (*known == kMissing) {
      e = ERROR_FILE_NOT_FOUND;
      return true;
    }
    out = ChildRef(out, n, *known);
  }
  e = 0;
  return true;
}

uint32_t OpenKey(HKEY hKey, LPCWSTR lpSubKey, REGSAM samDesired, PHKEY phkResult) {
  KeyRef base;
  REGSAM baseGranted = 0;
  if (uint32_t e = ResolveHandle(hKey, base, baseGranted)) return e;
  std::vector<std::u16string_view> names;
  if (uint32_t e = SplitPath(lpSubKey, names)) return e;
  KeyRef target;
  {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    // A path the walks found under the same stamp needs no read of the database; else the
    // walk's lookups, one per key of the path, run in one read.
    uint32_t e = 0;
    if (!WalkKept(names.size() > 1 ? DbCurrentStamp() : DbStamp(), base, names, target, e)) {
      DbRead once;
      e = Walk(base, names, target);
    }
    if (e) return e;
  }
  REGSAM granted = 0;
  if (uint32_t e = GrantAccess(target, samDesired, granted)) return e;
  *phkResult = AddHandle(target, granted);
  return 0;
}

// Checks that a handle grants `need`, then runs `body` on its key (DbLock held).
template <class F>
uint32_t WithKey(HKEY hKey, REGSAM need, F body) {
  KeyRef ref;
  REGSAM granted = 0;
  if (uint32_t e = ResolveHandle(hKey, ref, granted)) return e;
  if ((granted & need) != need) return ERROR_ACCESS_DENIED;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  if (!KeyExists(ref.id)) return ERROR_KEY_DELETED;
  return body(ref);
}

// Copies a stored value to the caller's buffer following RegQueryValueExW's rules.
uint32_t CopyData(const void *data, DWORD size, LPBYTE lpData, LPDWORD lpcbData) {
  if (!lpcbData) return 0;
  if (lpData) {
    if (*lpcbData < size) {
      *lpcbData = size;
      return ERROR_MORE_DATA;
    }
    if (size) memcpy(lpData, data, size);
  }
  *lpcbData = size;
  return 0;
}

}  // namespace

}  // namespace plat

using namespace plat;

LSTATUS WINAPI RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  return (LSTATUS)OpenKey(hKey, lpSubKey, samDesired, phkResult);
}

LSTATUS WINAPI RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  // Without a subkey the handle itself comes back, as on Windows.
  if (!lpSubKey || !lpSubKey[0]) {
    KeyRef ref;
    REGSAM granted = 0;
    uint32_t e = ResolveHandle(hKey, ref, granted);
    *phkResult = e ? nullptr : hKey;
    return (LSTATUS)e;
  }
  *phkResult = nullptr;
  return (LSTATUS)OpenKey(hKey, lpSubKey, MAXIMUM_ALLOWED, phkResult);
}

LSTATUS WINAPI RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, LPWSTR lpClass, DWORD, REGSAM samDesired,
                               const struct _SECURITY_ATTRIBUTES *, PHKEY phkResult, LPDWORD lpdwDisposition) {
  if (!phkResult || !lpSubKey) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  KeyRef base;
  REGSAM baseGranted = 0;
  uint32_t e = ResolveHandle(hKey, base, baseGranted);
  std::vector<std::u16string_view> names;
  if (!e) e = SplitPath(lpSubKey, names);
  if (e) return (LSTATUS)e;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!KeyExists(base.id)) return ERROR_KEY_DELETED;
  Identity who = CurrentIdentity();
  KeyRef cur = base;
  bool created = false;
  for (size_t i = 0; i < names.size(); i++) {
    std::u16string_view n = names[i];
    int64_t id = 0;
    e = FindChild(cur.id, n, id);
    if (e == ERROR_FILE_NOT_FOUND) {
      // Making a subkey needs KEY_CREATE_SUB_KEY on the parent's security.
      if (!(AllowedAccess(cur, who) & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      e = InsertChild(cur.id, n, i + 1 == names.size() ? lpClass : nullptr, id);
      created = true;
    }
    if (e) return (LSTATUS)e;
    cur = ChildRef(cur, n, id);
  }
  REGSAM granted = 0;
  if ((e = GrantAccess(cur, samDesired, granted))) return (LSTATUS)e;
  if ((e = txn.Commit())) return (LSTATUS)e;
  *phkResult = AddHandle(cur, granted);
  if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY hKey) {
  if (IsPredefined(hKey)) return ERROR_SUCCESS;
  KeyTable &t = Keys();
  std::lock_guard<std::mutex> g(t.lock);
  return t.keys.erase((uintptr_t)hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                                LPDWORD lpcbData) {
  if (lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  std::u16string name = Fold(std::u16string_view(lpValueName ? lpValueName : u"", Length(lpValueName)));
  return (LSTATUS)WithKey(hKey, KEY_QUERY_VALUE, [&](const KeyRef &k) -> uint32_t {
    DbStmt q("SELECT type, data FROM reg_values WHERE key=? AND uname=?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, k.id);
    BindText(q.stmt(), 2, name);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : DbError(rc);
    if (lpType) *lpType = (DWORD)sqlite3_column_int64(q.stmt(), 0);
    const void *data = sqlite3_column_blob(q.stmt(), 1);
    DWORD size = (DWORD)sqlite3_column_bytes(q.stmt(), 1);
    return CopyData(data, size, lpData, lpcbData);
  });
}

LSTATUS WINAPI RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD, DWORD dwType, const BYTE *lpData, DWORD cbData) {
  if (!lpData && cbData) return ERROR_NOACCESS;
  size_t len = Length(lpValueName);
  if (len > kMaxValueNameChars) return ERROR_INVALID_PARAMETER;
  std::u16string_view name(lpValueName ? lpValueName : u"", len);
  KeyRef ref;
  REGSAM granted = 0;
  if (uint32_t e = ResolveHandle(hKey, ref, granted)) return (LSTATUS)e;
  if (!(granted & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!KeyExists(ref.id)) return ERROR_KEY_DELETED;
  DbStmt q(
      "INSERT INTO reg_values(key, name, uname, type, data) VALUES(?,?,?,?,?) "
      "ON CONFLICT(key, uname) DO UPDATE SET type=excluded.type, data=excluded.data");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, ref.id);
  BindText(q.stmt(), 2, name);
  BindText(q.stmt(), 3, Fold(name));
  sqlite3_bind_int64(q.stmt(), 4, dwType);
  sqlite3_bind_blob(q.stmt(), 5, cbData ? (const void *)lpData : "", (int)cbData, SQLITE_TRANSIENT);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return (LSTATUS)DbError(rc);
  Touch(ref.id);
  return (LSTATUS)txn.Commit();
}

LSTATUS WINAPI RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  std::u16string name = Fold(std::u16string_view(lpValueName ? lpValueName : u"", Length(lpValueName)));
  KeyRef ref;
  REGSAM granted = 0;
  if (uint32_t e = ResolveHandle(hKey, ref, granted)) return (LSTATUS)e;
  if (!(granted & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!KeyExists(ref.id)) return ERROR_KEY_DELETED;
  DbStmt q("DELETE FROM reg_values WHERE key=? AND uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, ref.id);
  BindText(q.stmt(), 2, name);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return (LSTATUS)DbError(rc);
  if (sqlite3_changes(Db()) == 0) return ERROR_FILE_NOT_FOUND;
  Touch(ref.id);
  return (LSTATUS)txn.Commit();
}

LSTATUS WINAPI RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey) {
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  KeyRef base;
  REGSAM baseGranted = 0;
  uint32_t e = ResolveHandle(hKey, base, baseGranted);
  std::vector<std::u16string_view> names;
  if (!e) e = SplitPath(lpSubKey, names);
  if (e) return (LSTATUS)e;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  KeyRef target;
  if ((e = Walk(base, names, target))) return (LSTATUS)e;
  // The roots, the seeded machine keys and the users' hives stay.
  DbStmt parent("SELECT parent FROM reg_keys WHERE id=?");
  if (!parent) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(parent.stmt(), 1, target.id);
  bool fixed = target.id <= kSeededKeys ||
               (sqlite3_step(parent.stmt()) == SQLITE_ROW && sqlite3_column_int64(parent.stmt(), 0) == kUsersRoot);
  if (fixed || !(AllowedAccess(target, CurrentIdentity()) & DELETE)) return ERROR_ACCESS_DENIED;
  DbStmt kids("SELECT 1 FROM reg_keys WHERE parent=? LIMIT 1");
  if (!kids) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(kids.stmt(), 1, target.id);
  if (sqlite3_step(kids.stmt()) == SQLITE_ROW) return ERROR_ACCESS_DENIED;  // has subkeys
  DbStmt del("DELETE FROM reg_keys WHERE id=?");
  if (!del) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(del.stmt(), 1, target.id);
  int rc = sqlite3_step(del.stmt());
  if (rc != SQLITE_DONE) return (LSTATUS)DbError(rc);
  return (LSTATUS)txn.Commit();
}

LSTATUS WINAPI RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved,
                             LPWSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime) {
  if (!lpName || !lpcchName || lpReserved || (lpClass && !lpcchClass)) return ERROR_INVALID_PARAMETER;
  return (LSTATUS)WithKey(hKey, KEY_ENUMERATE_SUB_KEYS, [&](const KeyRef &k) -> uint32_t {
    DbStmt q("SELECT name, class, mtime FROM reg_keys WHERE parent=? ORDER BY uname LIMIT 1 OFFSET ?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, k.id);
    sqlite3_bind_int64(q.stmt(), 2, dwIndex);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : DbError(rc);
    std::u16string name = ColumnText(q.stmt(), 0);
    std::u16string cls = ColumnText(q.stmt(), 1);
    if (name.size() + 1 > *lpcchName) return ERROR_MORE_DATA;
    if (lpClass && cls.size() + 1 > *lpcchClass) return ERROR_MORE_DATA;
    memcpy(lpName, name.c_str(), (name.size() + 1) * 2);
    *lpcchName = (DWORD)name.size();
    if (lpClass) {
      memcpy(lpClass, cls.c_str(), (cls.size() + 1) * 2);
      *lpcchClass = (DWORD)cls.size();
    } else if (lpcchClass) {
      *lpcchClass = (DWORD)cls.size();
    }
    if (lpftLastWriteTime) {
      uint64_t t = (uint64_t)sqlite3_column_int64(q.stmt(), 2);
      lpftLastWriteTime->dwLowDateTime = (DWORD)t;
      lpftLastWriteTime->dwHighDateTime = (DWORD)(t >> 32);
    }
    return 0;
  });
}

LSTATUS WINAPI RegEnumValueW(HKEY hKey, DWORD dwIndex, LPWSTR lpValueName, LPDWORD lpcchValueName,
                             LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  return (LSTATUS)WithKey(hKey, KEY_QUERY_VALUE, [&](const KeyRef &k) -> uint32_t {
    DbStmt q("SELECT name, type, data FROM reg_values WHERE key=? ORDER BY rowid LIMIT 1 OFFSET ?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, k.id);
    sqlite3_bind_int64(q.stmt(), 2, dwIndex);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : DbError(rc);
    std::u16string name = ColumnText(q.stmt(), 0);
    if (name.size() + 1 > *lpcchValueName) return ERROR_MORE_DATA;
    memcpy(lpValueName, name.c_str(), (name.size() + 1) * 2);
    *lpcchValueName = (DWORD)name.size();
    if (lpType) *lpType = (DWORD)sqlite3_column_int64(q.stmt(), 1);
    const void *data = sqlite3_column_blob(q.stmt(), 2);
    DWORD size = (DWORD)sqlite3_column_bytes(q.stmt(), 2);
    return CopyData(data, size, lpData, lpcbData);
  });
}
