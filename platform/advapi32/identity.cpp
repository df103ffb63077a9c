// Identities of the machine: the users table, the user of each process, the identity of each
// thread (impersonation and the spooler's own context) and the users control interface.
//
// Users live in the machine's state database. A machine gets its "Administrator" (RID 500)
// and the spooler's identity "SYSTEM" (S-1-5-18) on first use of the table; local SIDs are
// S-1-5-21-<three random machine numbers>-<RID>, new users from RID 1001. A process acts as
// the user named by ZEPT_USER (default Administrator) in session ZEPT_SESSION (default 1); a
// name the machine does not know gives an account with the null SID (S-1-0-0) that holds only
// what Everyone holds, so a misconfigured process fails closed.
//
// Thread identity: each thread has a stack of contexts. The base context belongs to the
// process's user; RevertToPrinterSelf pushes the spooler's context (the thread then acts as if
// it ran in the spooler, whose own identity is SYSTEM) and ImpersonatePrinterClient pops it.
// ImpersonateSelf / RevertToSelf start and end the impersonation of the top context, with
// Windows' single-token meaning inside that context.
#include <sqlite3.h>
#include <sodium.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "platform/internal/host_security.h"
#include "platform/internal/identity.h"
#include "platform/internal/locale.h"
#include "platform/internal/machine.h"
#include "platform/internal/security.h"
#include "windows.h"
#include "zeptsim/users.h"

namespace plat {

namespace {

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS users("
    "  name TEXT PRIMARY KEY COLLATE NOCASE,"
    "  sid TEXT NOT NULL UNIQUE,"
    "  rid INTEGER NOT NULL,"
    "  admin INTEGER NOT NULL,"
    "  profile TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS security_facts(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS user_locales(name TEXT PRIMARY KEY COLLATE NOCASE, lcid INTEGER NOT NULL);";

const char16_t kDefaultUser[] = u"Administrator";
const uint32_t kDefaultSession = 1;
const uint32_t kAdministratorRid = 500;
const uint32_t kFirstUserRid = 1001;
const size_t kMaxUserName = 20;
const char kNullSid[] = "S-1-0-0";

std::mutex &DefaultsLock() {
  static std::mutex *m = new std::mutex;
  return *m;
}
std::string &DefaultsRoot() {  // machine whose default users this process has made
  static std::string *s = new std::string;
  return *s;
}

std::string ColumnText(sqlite3_stmt *st, int i) {
  const unsigned char *t = sqlite3_column_text(st, i);
  return t ? std::string((const char *)t, (size_t)sqlite3_column_bytes(st, i)) : std::string();
}

// Gives a profile folder its descriptor: only the user, SYSTEM and the administrators, each
// with full access that every file and folder below inherits.
uint32_t ProfileSecurity(const std::string &hostDir, const std::string &userSid) {
  SdRec sd;
  if (!SidFromText(userSid, sd.owner)) return ERROR_INVALID_SID;
  sd.group = sd.owner;
  sd.daclPresent = true;
  sd.control = SE_DACL_PROTECTED;
  for (const char *sid : {userSid.c_str(), kSidSystem, kSidAdministrators}) {
    AceRec a;
    a.flags = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
    a.mask = FILE_ALL_ACCESS;
    SidFromText(sid, a.sid);
    sd.dacl.push_back(a);
  }
  return SecWriteHostSd(hostDir, sd);
}

// Makes C:\Users\<name> (when missing) with its descriptor and its Documents folder, which
// inherits the profile's descriptor; a folder that has a descriptor already keeps it.
uint32_t MakeProfile(const std::string &name, const std::string &sid) {
  const std::string &root = MachineRoot();
  std::string users = root + "/drive_c/Users";
  std::string stored = host::FindNameNoCase(users, host::Utf8ToUtf16(name));
  std::string dir = users + "/" + (stored.empty() ? name : stored);
  if (stored.empty()) {
    uint32_t e = host::MakeDir(dir, 0755);
    if (e && e != ERROR_ALREADY_EXISTS && e != ERROR_FILE_EXISTS) return e;
  } else {
    std::string existing;
    if (host::SdAttrGet(dir, existing) == 0) return 0;
  }
  if (uint32_t e = ProfileSecurity(dir, sid)) return e;
  if (host::FindNameNoCase(dir, u"Documents").empty()) {
    uint32_t e = host::MakeDir(dir + "/Documents", 0755);
    if (e && e != ERROR_ALREADY_EXISTS && e != ERROR_FILE_EXISTS) return e;
  }
  return 0;
}

// Makes the tables and the default users of the machine in use (once per process and machine).
uint32_t EnsureUsers() {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return ERROR_PATH_NOT_FOUND;
  if (uint32_t e = DbEnsureSchema("users", kSchema)) return e;
  const std::string root = MachineRoot();
  {
    std::lock_guard<std::mutex> d(DefaultsLock());
    if (DefaultsRoot() == root) return 0;
  }
  // Inside a caller's transaction the rows join it (and are made again if it rolls back).
  bool own = sqlite3_get_autocommit(db) != 0;
  std::unique_ptr<DbTxn> txn;
  if (own) {
    txn = std::make_unique<DbTxn>();
    if (!txn->ok()) return ERROR_BUSY;
  }
  std::string domain;
  {
    DbStmt q("SELECT value FROM security_facts WHERE key='domain'");
    if (!q) return ERROR_GEN_FAILURE;
    if (sqlite3_step(q.stmt()) == SQLITE_ROW) domain = ColumnText(q.stmt(), 0);
  }
  if (domain.empty()) {
    if (sodium_init() < 0) return ERROR_GEN_FAILURE;
    domain = "S-1-5-21";
    for (int i = 0; i < 3; i++) domain += "-" + std::to_string(1000000000u + randombytes_uniform(2000000000u));
    DbStmt ins("INSERT INTO security_facts(key, value) VALUES('domain', ?1)");
    if (!ins) return ERROR_GEN_FAILURE;
    sqlite3_bind_text(ins.stmt(), 1, domain.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(ins.stmt()) != SQLITE_DONE) return ERROR_GEN_FAILURE;
  }
  const std::string adminSid = domain + "-" + std::to_string(kAdministratorRid);
  struct DefaultUser {
    const char *name;
    std::string sid;
    uint32_t rid;
    const char *profile;
  } const defaults[] = {
      {"Administrator", adminSid, kAdministratorRid, "C:\\Users\\Administrator"},
      {"SYSTEM",        kSidSystem, 18,              ""},
  };
  for (const DefaultUser &u : defaults) {
    DbStmt ins("INSERT OR IGNORE INTO users(name, sid, rid, admin, profile) VALUES(?1, ?2, ?3, 1, ?4)");
    if (!ins) return ERROR_GEN_FAILURE;
    sqlite3_bind_text(ins.stmt(), 1, u.name, -1, SQLITE_STATIC);
    sqlite3_bind_text(ins.stmt(), 2, u.sid.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(ins.stmt(), 3, u.rid);
    sqlite3_bind_text(ins.stmt(), 4, u.profile, -1, SQLITE_STATIC);
    if (sqlite3_step(ins.stmt()) != SQLITE_DONE) return ERROR_GEN_FAILURE;
  }
  if (own) {
    if (uint32_t e = txn->Commit()) return e;
  }
  // The administrator's SID is the one stored (a concurrent process may have made it).
  Identity admin;
  {
    DbStmt q("SELECT sid FROM users WHERE name='Administrator'");
    if (!q || sqlite3_step(q.stmt()) != SQLITE_ROW) return ERROR_GEN_FAILURE;
    admin.sid = ColumnText(q.stmt(), 0);
  }
  if (uint32_t e = MakeProfile("Administrator", admin.sid)) return e;
  if (own) {
    std::lock_guard<std::mutex> d(DefaultsLock());
    DefaultsRoot() = root;
  }
  return 0;
}

uint32_t FindUtf8(const std::string &name, Identity &out) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  if (uint32_t e = EnsureUsers()) return e;
  DbStmt q("SELECT u.name, u.sid, u.admin, u.profile, l.lcid FROM users u LEFT JOIN user_locales l ON l.name=u.name"
           " WHERE u.name=?1");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_text(q.stmt(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(q.stmt()) != SQLITE_ROW) return ERROR_NO_SUCH_USER;
  out = Identity();
  out.user = host::Utf8ToUtf16(ColumnText(q.stmt(), 0));
  out.sid = ColumnText(q.stmt(), 1);
  out.admin = sqlite3_column_int(q.stmt(), 2) != 0;
  out.profileDir = host::Utf8ToUtf16(ColumnText(q.stmt(), 3));
  out.lcid = sqlite3_column_type(q.stmt(), 4) == SQLITE_NULL ? 0 : (uint32_t)sqlite3_column_int64(q.stmt(), 4);
  return 0;
}

// ---- the process's user (cached per machine) -------------------------------------------------

struct ProcessCache {
  std::mutex lock;
  bool valid = false;
  std::string root;
  Identity id;
};
ProcessCache &PC() {
  static ProcessCache *c = new ProcessCache;  // never destroyed: used during process exit
  return *c;
}

uint32_t SessionFromEnv(bool system) {
  std::string s = host::GetEnv(ZEPT_SESSION_ENV);
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
    return system ? 0 : kDefaultSession;
  return (uint32_t)std::stoul(s);
}

Identity LoadProcessIdentity(const std::string &root) {
  std::string env = host::GetEnv(ZEPT_USER_ENV);
  std::u16string name = env.empty() ? std::u16string(kDefaultUser) : host::Utf8ToUtf16(env);
  Identity id;
  if (root.empty()) {
    // No machine: the administrator, with a placeholder SID.
    id.user = kDefaultUser;
    id.sid = "S-1-5-21-0-0-0-500";
    id.admin = true;
    id.profileDir = u"C:\\Users\\Administrator";
  } else if (UserFind(name, id) != 0) {
    id = Identity();
    id.user = name;
    id.sid = kNullSid;
  }
  id.session = SessionFromEnv(id.sid == kSidSystem);
  return id;
}

Identity ProcessIdentity() {
  ProcessCache &c = PC();
  {
    std::lock_guard<std::mutex> g(c.lock);
    if (c.valid && c.root == MachineRoot()) return c.id;
  }
  const std::string root = MachineRoot();
  // Loaded without the cache lock: the database lock is taken inside.
  Identity id = LoadProcessIdentity(root);
  std::lock_guard<std::mutex> g(c.lock);
  c.valid = true;
  c.root = root;
  c.id = id;
  return id;
}

// ---- thread contexts ---------------------------------------------------------------------------

struct ThreadCtx {
  bool spooler = false;  // the spooler's own context (self is SYSTEM)
  bool imp = false;      // impersonating `id`
  int level = 0;
  Identity id;
};
thread_local std::vector<ThreadCtx> tCtx;  // empty: the process's user, no impersonation

ThreadCtx &Top() {
  if (tCtx.empty()) tCtx.emplace_back();
  return tCtx.back();
}

void Compact() {
  if (tCtx.size() == 1 && !tCtx[0].imp && !tCtx[0].spooler) tCtx.clear();
}

// A valid account name: 1-20 characters, none of "/\[]:;|=,+*?<>@ or controls, not only
// dots and blanks, and no device name ("con", "nul.x"), which can name no profile folder.
bool ValidUserName(const std::u16string &n) {
  if (n.empty() || n.size() > kMaxUserName) return false;
  if (DeviceNameOf(n) != DeviceName::kNone) return false;
  bool meaningful = false;
  for (char16_t c : n) {
    if (c < 32 || std::u16string_view(u"\"/\\[]:;|=,+*?<>@").find(c) != std::u16string_view::npos) return false;
    if (c != u'.' && c != u' ') meaningful = true;
  }
  return meaningful;
}

}  // namespace

uint32_t UserFind(const std::u16string &name, Identity &out) {
  if (name.empty()) return ERROR_NO_SUCH_USER;
  return FindUtf8(host::Utf16ToUtf8(name), out);
}

Identity SessionUserIdentity() { return ProcessIdentity(); }

Identity SystemIdentity() {
  Identity id;
  id.user = u"SYSTEM";
  id.sid = kSidSystem;
  id.admin = true;
  id.session = 0;
  return id;
}

Identity CurrentIdentity() {
  if (!tCtx.empty()) {
    const ThreadCtx &t = tCtx.back();
    if (t.imp) return t.id;
    if (t.spooler) return SystemIdentity();
  }
  return ProcessIdentity();
}

uint32_t CurrentIdentityLcid() {
  if (!tCtx.empty()) {
    const ThreadCtx &t = tCtx.back();
    if (t.imp) return t.id.lcid;
    if (t.spooler) return SystemIdentity().lcid;
  }
  {
    ProcessCache &c = PC();
    std::lock_guard<std::mutex> g(c.lock);
    if (c.valid && c.root == MachineRoot()) return c.id.lcid;
  }
  return ProcessIdentity().lcid;
}

Identity ThreadSelfIdentity() {
  return !tCtx.empty() && tCtx.back().spooler ? SystemIdentity() : ProcessIdentity();
}

bool ThreadImpersonation(Identity &id, int &level) {
  if (tCtx.empty() || !tCtx.back().imp) return false;
  id = tCtx.back().id;
  level = tCtx.back().level;
  return true;
}

void ThreadSetImpersonation(const Identity *id, int level) {
  ThreadCtx &t = Top();
  t.imp = id != nullptr;
  t.id = id ? *id : Identity();
  t.level = level;
  Compact();
}

void ThreadEnterSpooler() {
  Top();  // the base context stays below
  ThreadCtx s;
  s.spooler = true;
  tCtx.push_back(s);
}

size_t ThreadContextDepth() { return tCtx.size(); }

void ThreadTrimContexts(size_t depth) {
  if (tCtx.size() > depth) tCtx.resize(depth);
  Compact();
}

bool ThreadLeaveSpooler() {
  if (tCtx.empty() || !tCtx.back().spooler) return false;
  tCtx.pop_back();
  Compact();
  return true;
}

}  // namespace plat

using namespace plat;

ZEPTSIMAPI BOOL ZeptUserAdd(const char *name, BOOL admin) { return ZeptUserAddWithLocale(name, admin, 0); }

ZEPTSIMAPI BOOL ZeptUserAddWithLocale(const char *name, BOOL admin, LCID lcid) {
  DWORD err = 0;
  std::u16string wname = name ? host::Utf8ToUtf16(name) : std::u16string();
  if (!name || !ValidUserName(wname) || wname.find(u'\xfffd') != std::u16string::npos) {
    err = ERROR_INVALID_NAME;
  } else if (lcid && !LocaleIsKnown(lcid)) {
    err = ERROR_INVALID_PARAMETER;
  } else if (MachineRoot().empty()) {
    err = ERROR_PATH_NOT_FOUND;
  } else if (!CurrentIdentity().admin) {
    err = ERROR_ACCESS_DENIED;
  } else {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    Identity existing;
    err = EnsureUsers();
    if (!err && FindUtf8(name, existing) == 0) err = ERROR_ALREADY_EXISTS;
    std::string users = MachineRoot() + "/drive_c/Users";
    if (!err && !host::FindNameNoCase(users, wname).empty()) err = ERROR_ALREADY_EXISTS;  // a foreign folder
    std::unique_ptr<DbTxn> txn;
    if (!err) {
      txn = std::make_unique<DbTxn>();
      if (!txn->ok()) err = ERROR_BUSY;
    }
    std::string domain, sid;
    uint32_t rid = kFirstUserRid;
    if (!err) {
      DbStmt q("SELECT (SELECT value FROM security_facts WHERE key='domain'), MAX(rid) FROM users WHERE rid >= ?1");
      if (q) sqlite3_bind_int64(q.stmt(), 1, kFirstUserRid);
      if (!q || sqlite3_step(q.stmt()) != SQLITE_ROW) {
        err = ERROR_GEN_FAILURE;
      } else {
        domain = ColumnText(q.stmt(), 0);
        if (sqlite3_column_type(q.stmt(), 1) != SQLITE_NULL) rid = (uint32_t)sqlite3_column_int64(q.stmt(), 1) + 1;
        sid = domain + "-" + std::to_string(rid);
        if (domain.empty()) err = ERROR_GEN_FAILURE;
      }
    }
    if (!err) {
      std::string profile = "C:\\Users\\" + std::string(name);
      DbStmt ins("INSERT INTO users(name, sid, rid, admin, profile) VALUES(?1, ?2, ?3, ?4, ?5)");
      if (!ins) {
        err = ERROR_GEN_FAILURE;
      } else {
        sqlite3_bind_text(ins.stmt(), 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins.stmt(), 2, sid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins.stmt(), 3, rid);
        sqlite3_bind_int(ins.stmt(), 4, admin ? 1 : 0);
        sqlite3_bind_text(ins.stmt(), 5, profile.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(ins.stmt());
        if (rc == SQLITE_CONSTRAINT) err = ERROR_ALREADY_EXISTS;
        else if (rc != SQLITE_DONE) err = DbError(rc);
      }
    }
    if (!err && lcid) {
      DbStmt loc("INSERT OR REPLACE INTO user_locales(name, lcid) VALUES(?1, ?2)");
      if (!loc) {
        err = ERROR_GEN_FAILURE;
      } else {
        sqlite3_bind_text(loc.stmt(), 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(loc.stmt(), 2, lcid);
        int rc = sqlite3_step(loc.stmt());
        if (rc != SQLITE_DONE) err = DbError(rc);
      }
    }
    if (!err) err = MakeProfile(name, sid);
    if (!err) err = txn->Commit();
  }
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

ZEPTSIMAPI DWORD ZeptUserList(ZEPT_USER_INFO *users, DWORD count) {
  DWORD err = 0, n = 0;
  if (!users && count) {
    err = ERROR_INVALID_PARAMETER;
  } else {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    err = EnsureUsers();
    DbStmt q("SELECT name, sid, admin, profile FROM users ORDER BY name COLLATE NOCASE");
    if (!err && !q) err = ERROR_GEN_FAILURE;
    while (!err && sqlite3_step(q.stmt()) == SQLITE_ROW) {
      if (n < count) {
        ZEPT_USER_INFO &u = users[n];
        memset(&u, 0, sizeof u);
        auto copy = [](char *dst, size_t size, const std::string &s) { s.copy(dst, s.size() < size ? s.size() : size - 1); };
        copy(u.name, sizeof u.name, ColumnText(q.stmt(), 0));
        copy(u.sid, sizeof u.sid, ColumnText(q.stmt(), 1));
        u.admin = sqlite3_column_int(q.stmt(), 2) ? TRUE : FALSE;
        copy(u.profile, sizeof u.profile, ColumnText(q.stmt(), 3));
      }
      n++;
    }
  }
  if (err) SetLastError(err);
  return err ? (DWORD)-1 : n;
}

ZEPTSIMAPI BOOL ZeptProcessSetUser(const char *name, DWORD session) {
  DWORD err = 0;
  Identity id;
  if (!name || !*name) err = ERROR_INVALID_PARAMETER;
  else if (MachineRoot().empty()) err = ERROR_PATH_NOT_FOUND;
  else err = UserFind(host::Utf8ToUtf16(name), id);
  if (!err) {
    id.session = session;
    std::string canonical = host::Utf16ToUtf8(id.user);
    host::SetEnv(ZEPT_USER_ENV, canonical.c_str());
    host::SetEnv(ZEPT_SESSION_ENV, std::to_string(session).c_str());
    ProcessCache &c = PC();
    std::lock_guard<std::mutex> g(c.lock);
    c.valid = true;
    c.root = MachineRoot();
    c.id = id;
  }
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}
