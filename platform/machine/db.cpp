// The machine's state database.
#include "platform/internal/db.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/internal/machine.h"
#include "windows.h"

namespace plat {

namespace {

// A prepared statement kept for its text; one in use is lent out and stays in the map, so that
// taking and giving it back costs a lookup and no allocation.
struct CachedStmt {
  sqlite3_stmt *stmt;
  bool inUse;
};

struct Conn {
  std::string root;  // machine the connection belongs to
  sqlite3 *db = nullptr;
  std::map<std::string, CachedStmt, std::less<>> stmts;  // looked up by the text as given
  std::set<std::string, std::less<>> schemas;
  bool wal = false;  // the database keeps a write-ahead log (and its shared index)
  // The data version last asked of the database, and the index header that was current then:
  // while the header stays the same, no connection has committed since.
  bool versionKnown = false;
  std::array<unsigned char, 48> versionHeader{};
  int64_t version = -1;
};

Conn &C() {
  static Conn *c = new Conn;  // never destroyed: the database may be used during process exit
  return *c;
}

void CloseLocked(Conn &c) {
  // A statement lent out is finalized when its user gives it back (it no longer belongs to the
  // connection in use then).
  for (auto &kv : c.stmts)
    if (!kv.second.inUse) sqlite3_finalize(kv.second.stmt);
  c.stmts.clear();
  c.schemas.clear();
  c.wal = false;
  c.versionKnown = false;
  if (c.db) sqlite3_close_v2(c.db);
  c.db = nullptr;
  c.root.clear();
}

}  // namespace

std::recursive_mutex &DbLock() {
  static std::recursive_mutex *m = new std::recursive_mutex;
  return *m;
}

uint32_t DbError(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return 0;
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ERROR_BUSY;
    case SQLITE_FULL:
      return ERROR_DISK_FULL;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
      return ERROR_CANTOPEN;
    case SQLITE_IOERR:
      return ERROR_WRITE_FAULT;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return ERROR_FILE_INVALID;
    default:
      return ERROR_GEN_FAILURE;
  }
}

sqlite3 *Db() {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  Conn &c = C();
  const std::string &root = MachineRoot();
  if (root.empty()) return nullptr;
  if (c.db && c.root == root) return c.db;
  CloseLocked(c);
  std::string path = root + "/state.db";
  sqlite3 *db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    if (db) sqlite3_close_v2(db);
    SetLastError(DbError(rc));
    return nullptr;
  }
  sqlite3_busy_timeout(db, 30000);
  sqlite3_stmt *mode = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
      sqlite3_step(mode) == SQLITE_ROW) {
    const unsigned char *m = sqlite3_column_text(mode, 0);
    c.wal = m && std::string_view((const char *)m) == "wal";
  }
  sqlite3_finalize(mode);
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr);
  c.db = db;
  c.root = root;
  return db;
}

uint32_t DbExec(const char *sql) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return ERROR_PATH_NOT_FOUND;
  return DbError(sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

uint32_t DbEnsureSchema(const char *key, const char *schemaSql) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return ERROR_PATH_NOT_FOUND;
  Conn &c = C();
  if (c.schemas.count(std::string_view(key))) return 0;
  uint32_t e = DbExec(schemaSql);
  if (!e) c.schemas.insert(key);
  return e;
}

DbStmt::DbStmt(const char *sql) : stmt_(nullptr) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return;
  Conn &c = C();
  auto it = c.stmts.find(std::string_view(sql));
  if (it != c.stmts.end() && !it->second.inUse) {
    stmt_ = it->second.stmt;
    it->second.inUse = true;  // lent out while in use, so nested use of one text prepares another
    return;
  }
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
}

DbStmt::~DbStmt() {
  if (!stmt_) return;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  Conn &c = C();
  if (!c.db || sqlite3_db_handle(stmt_) != c.db) {
    sqlite3_finalize(stmt_);
    return;
  }
  const std::string_view sql(sqlite3_sql(stmt_));
  auto it = c.stmts.find(sql);
  if (it == c.stmts.end())
    c.stmts.emplace(std::string(sql), CachedStmt{stmt_, false});
  else if (it->second.stmt == stmt_)
    it->second.inUse = false;
  else
    sqlite3_finalize(stmt_);  // a second statement of a text in use beside the kept one
}

DbTxn::DbTxn() : lock_(DbLock()) {
  sqlite3 *db = Db();
  ok_ = db && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  done_ = !ok_;
}

uint32_t DbTxn::Commit() {
  if (done_) return ERROR_GEN_FAILURE;
  int rc = sqlite3_exec(Db(), "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return DbError(rc);
  done_ = true;
  return 0;
}

DbTxn::~DbTxn() {
  if (!done_) sqlite3_exec(Db(), "ROLLBACK", nullptr, nullptr, nullptr);
}

DbRead::DbRead() : lock_(DbLock()) {
  sqlite3 *db = Db();
  if (!db || !sqlite3_get_autocommit(db)) return;
  DbStmt begin("BEGIN");
  open_ = begin && sqlite3_step(begin.stmt()) == SQLITE_DONE;
}

DbRead::~DbRead() {
  if (!open_) return;
  sqlite3 *db = Db();
  if (!db || sqlite3_get_autocommit(db)) return;  // ended already (the connection was reopened)
  DbStmt end("COMMIT");
  if (!end || sqlite3_step(end.stmt()) != SQLITE_DONE) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

namespace {

// The header of the log's shared index as it is now, read without a lock: every commit of any
// connection rewrites it (its change counter, last frame and salts), first its second copy,
// then its first. False when it cannot be read, or when the copies differ (a commit is writing
// it). Only for a database with a write-ahead log whose index this connection has mapped.
bool IndexHeader(sqlite3 *db, std::array<unsigned char, 48> &out) {
  sqlite3_file *f = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
      f->pMethods->iVersion < 2 || !f->pMethods->xShmMap)
    return false;
  volatile void *region = nullptr;
  if (f->pMethods->xShmMap(f, 0, 32768, 0, &region) != SQLITE_OK || !region) return false;
  const volatile unsigned char *h = (const volatile unsigned char *)region;
  std::array<unsigned char, 48> second;
  for (size_t i = 0; i < out.size(); i++) out[i] = h[i];
  std::atomic_thread_fence(std::memory_order_acquire);
  for (size_t i = 0; i < second.size(); i++) second[i] = h[48 + i];
  return out == second && out[12] == 1;  // both copies alike, and the index initialised
}

}  // namespace

DbStamp DbCurrentStamp() {
  DbStamp st;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return st;
  st.machine = MachineFactsStamp().machine;
  st.ownChanges = sqlite3_total_changes64(db);
  // Asking the version takes a read of the database (a lock of its index, a syscall or two): the
  // version asked last stands while no connection has committed since, which the index header
  // tells without one. Once a transaction has read, the version is its snapshot's, asked as it
  // is (a transaction begun that has not read yet sees the database as it is now).
  Conn &c = C();
  std::array<unsigned char, 48> before;
  const bool plain = c.wal && sqlite3_txn_state(db, nullptr) == SQLITE_TXN_NONE && IndexHeader(db, before);
  if (plain && c.versionKnown && before == c.versionHeader) {
    st.dataVersion = c.version;
    return st;
  }
  DbStmt q("PRAGMA data_version");
  if (q && sqlite3_step(q.stmt()) == SQLITE_ROW) st.dataVersion = sqlite3_column_int64(q.stmt(), 0);
  std::array<unsigned char, 48> after;
  c.versionKnown = plain && st.dataVersion >= 0 && IndexHeader(db, after) && after == before;
  c.versionHeader = before;
  c.version = st.dataVersion;
  return st;
}

}  // namespace plat
