// The machine's state database (registry, spooler, users), shared by every process of the
// machine: one SQLite file in the machine root, WAL mode, one connection per process.
#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The connection of this process to the machine in use, opened on first use (and reopened when
// the process changes machines); null when there is no machine. Callers hold DbLock() while
// they use it.
sqlite3 *Db();
std::recursive_mutex &DbLock();

// Runs `sql` (one or more statements without results); a Windows error code.
uint32_t DbExec(const char *sql);

// Runs `schemaSql` once per connection (CREATE TABLE IF NOT EXISTS ...): each module calls it
// with its own tables before its first query. `key` names the module's schema.
uint32_t DbEnsureSchema(const char *key, const char *schemaSql);

// A prepared statement cached per connection and reset on release.
class DbStmt {
 public:
  DbStmt(const char *sql);  // null stmt() on failure
  ~DbStmt();
  DbStmt(const DbStmt &) = delete;
  DbStmt &operator=(const DbStmt &) = delete;
  sqlite3_stmt *stmt() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt *stmt_;
};

// An immediate (write) transaction; rolled back unless Commit() succeeds. Takes DbLock().
class DbTxn {
 public:
  DbTxn();
  ~DbTxn();
  DbTxn(const DbTxn &) = delete;
  DbTxn &operator=(const DbTxn &) = delete;
  bool ok() const { return ok_; }
  uint32_t Commit();

 private:
  std::unique_lock<std::recursive_mutex> lock_;
  bool ok_ = false;
  bool done_ = false;
};

// A read transaction around several queries, so that they take the database's locks once and
// see one state of it: a deferred BEGIN that takes no lock until the first query, ended when the
// scope ends. Inside another transaction it does nothing. Only reads may run in it. Takes
// DbLock().
class DbRead {
 public:
  DbRead();
  ~DbRead();
  DbRead(const DbRead &) = delete;
  DbRead &operator=(const DbRead &) = delete;

 private:
  std::unique_lock<std::recursive_mutex> lock_;
  bool open_ = false;
};

// The state of the database as this process sees it: the machine it belongs to, the rows this
// process's connection changed and the version that other processes' commits advance. Two
// equal whole stamps, read under DbLock(), see the same records; what was read under one may
// be used again under the other. Not whole when there is no machine or database.
struct DbStamp {
  uint64_t machine = 0;
  int64_t ownChanges = -1;
  int64_t dataVersion = -1;
  bool Whole() const { return machine != 0 && ownChanges >= 0 && dataVersion >= 0; }
  bool operator==(const DbStamp &o) const {
    return machine == o.machine && ownChanges == o.ownChanges && dataVersion == o.dataVersion;
  }
};
DbStamp DbCurrentStamp();

// Values read from the records, kept under one stamp of them by a key the reader makes of what it
// asked; used under DbLock(). A reader whose answer depends on the records alone asks here
// first: a new stamp (or one that is not whole) forgets every value, and keeping more than
// `mostValues` values or `mostBytes` bytes (as the keeper counts a value's) starts afresh.
template <class Key, class Value, class Map = std::unordered_map<Key, Value>>
class DbKept {
 public:
  explicit DbKept(size_t mostValues, size_t mostBytes = SIZE_MAX) : mostValues_(mostValues), mostBytes_(mostBytes) {}

  // The value kept for `key` under `now`, or null.
  const Value *Find(const DbStamp &now, const Key &key) {
    if (!now.Whole() || !(now == stamp_)) {
      Forget();
      stamp_ = now;
      return nullptr;
    }
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  // Keeps `value` (of `bytes` bytes) for `key` when `now` is whole and the stamp the values are
  // kept under (a Find under it came first): the value as kept, or null when it is not kept
  // (`value` is then left as it was).
  const Value *Keep(const DbStamp &now, const Key &key, Value &&value, size_t bytes = 0) {
    if (!now.Whole() || !(now == stamp_) || bytes > mostBytes_) return nullptr;
    if (values_.size() >= mostValues_ || bytes_ + bytes > mostBytes_) Forget();  // many keys asked in turn
    bytes_ += bytes;
    return &values_.insert_or_assign(key, std::move(value)).first->second;
  }

 private:
  void Forget() {
    values_.clear();
    bytes_ = 0;
  }
  const size_t mostValues_, mostBytes_;
  DbStamp stamp_;
  Map values_;
  size_t bytes_ = 0;
};

// Maps a SQLite result code to a Windows error code.
uint32_t DbError(int rc);

}  // namespace plat
