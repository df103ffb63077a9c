// The machine's state database.
#include "platform/internal/db.h"

#include <sqlite3.h>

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
  std::set<std::string> schemas;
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
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr);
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
  if (c.schemas.count(key)) return 0;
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

DbStamp DbCurrentStamp() {
  DbStamp st;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  sqlite3 *db = Db();
  if (!db) return st;
  st.machine = MachineFactsStamp().machine;
  st.ownChanges = sqlite3_total_changes64(db);
  DbStmt q("PRAGMA data_version");
  if (q && sqlite3_step(q.stmt()) == SQLITE_ROW) st.dataVersion = sqlite3_column_int64(q.stmt(), 0);
  return st;
}

}  // namespace plat
