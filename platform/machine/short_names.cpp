// The 8.3 short names of the machine's drive (see short_names.h).
#include "platform/internal/short_names.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "windows.h"

namespace plat {

namespace {

constexpr const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS short_names("
    " dev INTEGER NOT NULL, ino INTEGER NOT NULL, alias TEXT NOT NULL, name TEXT NOT NULL,"
    " PRIMARY KEY(dev, ino, alias), UNIQUE(dev, ino, name));";

// The highest number an alias may carry ("X~999999").
constexpr unsigned kMaxNumber = 999999;

// Characters an 8.3 name may hold besides letters and digits.
bool IsSpecial83(char16_t c) {
  switch (c) {
    case u'!': case u'#': case u'$': case u'%': case u'&': case u'\'': case u'(': case u')':
    case u'-': case u'@': case u'^': case u'_': case u'`': case u'{': case u'}': case u'~':
      return true;
    default:
      return false;
  }
}

bool IsValid83Char(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || IsSpecial83(c);
}

// `src` in the characters of an alias: blanks and dots left out, letters upper-cased, characters
// an 8.3 name may not hold as '_' (a surrogate pair as one), at most `max` characters.
std::u16string AliasChars(std::u16string_view src, size_t max) {
  std::u16string out;
  for (size_t i = 0; i < src.size() && out.size() < max; i++) {
    char16_t c = src[i];
    if (c == u' ' || c == u'.') continue;
    if (c >= u'a' && c <= u'z') c = (char16_t)(c - 32);
    if (!IsValid83Char(c)) {
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < src.size() && src[i + 1] >= 0xDC00 && src[i + 1] <= 0xDFFF) i++;
      c = u'_';
    }
    out += c;
  }
  return out;
}

std::u16string Upper(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t &c : out)
    if (c >= u'a' && c <= u'z') c = (char16_t)(c - 32);
  return out;
}

std::u16string Wide(const std::string &hostName) { return host::Utf8ToUtf16(hostName); }

uint32_t Ready() { return DbEnsureSchema("short_names", kSchema); }

// The identity of a host folder: false when it cannot be read.
struct FolderKey {
  int64_t dev = 0, ino = 0;
};
bool KeyOf(const std::string &folder, FolderKey &key) {
  host::Stat st;
  if (host::StatPath(folder, st) || !st.exists || !st.isDir) return false;
  key.dev = (int64_t)st.dev;
  key.ino = (int64_t)st.ino;
  return true;
}

// The rows of a folder: alias by host name. The caller holds DbLock().
bool LoadRows(const FolderKey &key, std::map<std::string, std::u16string> &rows) {
  DbStmt q("SELECT name, alias FROM short_names WHERE dev=? AND ino=?");
  if (!q) return false;
  sqlite3_bind_int64(q.stmt(), 1, key.dev);
  sqlite3_bind_int64(q.stmt(), 2, key.ino);
  int rc;
  while ((rc = sqlite3_step(q.stmt())) == SQLITE_ROW) {
    const char *name = (const char *)sqlite3_column_text(q.stmt(), 0);
    const char *alias = (const char *)sqlite3_column_text(q.stmt(), 1);
    if (name && alias) rows[name] = Wide(alias);
  }
  return rc == SQLITE_DONE;
}

// The alias of `name` in a folder, or its name by `alias` (`byAlias`): "" when it has no row. The
// caller holds DbLock().
std::string LookUp(const FolderKey &key, const std::string &text, bool byAlias) {
  DbStmt q(byAlias ? "SELECT name FROM short_names WHERE dev=? AND ino=? AND alias=?"
                   : "SELECT alias FROM short_names WHERE dev=? AND ino=? AND name=?");
  if (!q) return "";
  sqlite3_bind_int64(q.stmt(), 1, key.dev);
  sqlite3_bind_int64(q.stmt(), 2, key.ino);
  sqlite3_bind_text(q.stmt(), 3, text.data(), (int)text.size(), SQLITE_TRANSIENT);
  if (sqlite3_step(q.stmt()) != SQLITE_ROW) return "";
  const char *v = (const char *)sqlite3_column_text(q.stmt(), 0);
  return v ? v : "";
}

bool DeleteRow(const FolderKey &key, const std::string &name) {
  DbStmt q("DELETE FROM short_names WHERE dev=? AND ino=? AND name=?");
  if (!q) return false;
  sqlite3_bind_int64(q.stmt(), 1, key.dev);
  sqlite3_bind_int64(q.stmt(), 2, key.ino);
  sqlite3_bind_text(q.stmt(), 3, name.data(), (int)name.size(), SQLITE_TRANSIENT);
  return sqlite3_step(q.stmt()) == SQLITE_DONE;
}

bool InsertRow(const FolderKey &key, const std::string &name, const std::u16string &alias) {
  DbStmt q("INSERT INTO short_names(dev, ino, alias, name) VALUES(?,?,?,?)");
  if (!q) return false;
  const std::string a = host::Utf16ToUtf8(alias);
  sqlite3_bind_int64(q.stmt(), 1, key.dev);
  sqlite3_bind_int64(q.stmt(), 2, key.ino);
  sqlite3_bind_text(q.stmt(), 3, a.data(), (int)a.size(), SQLITE_TRANSIENT);
  sqlite3_bind_text(q.stmt(), 4, name.data(), (int)name.size(), SQLITE_TRANSIENT);
  return sqlite3_step(q.stmt()) == SQLITE_DONE;
}

// Gives an alias to every entry of `folder` that needs one and has none, and drops the rows of
// names that are gone; `rows` gets the folder's aliases afterwards. One write transaction, so
// two processes never give one alias twice (inside a transaction of the caller's, its own).
bool AssignLocked(const std::string &folder, const FolderKey &key, std::map<std::string, std::u16string> &rows) {
  std::vector<std::string> names;
  if (host::ListDir(folder, names)) return false;
  const bool own = sqlite3_get_autocommit(Db()) != 0;
  std::unique_ptr<DbTxn> txn;
  if (own) {
    txn = std::make_unique<DbTxn>();
    if (!txn->ok()) return false;
  }
  rows.clear();
  if (!LoadRows(key, rows)) return false;
  const std::set<std::string> present(names.begin(), names.end());
  std::set<std::u16string> used;  // upper case
  for (auto it = rows.begin(); it != rows.end();) {
    if (!present.count(it->first)) {
      if (!DeleteRow(key, it->first)) return false;
      it = rows.erase(it);
    } else {
      used.insert(it->second);
      ++it;
    }
  }
  struct Missing {
    int64_t ctimeNs;
    std::string name;
  };
  std::vector<Missing> missing;
  for (const std::string &n : names) {
    const std::u16string wide = Wide(n);
    if (ShortNameIsValid83(wide)) {
      used.insert(Upper(wide));
    } else if (!rows.count(n)) {
      host::Stat st;
      if (host::StatPath(folder + "/" + n, st) || !st.exists || st.isLink) continue;  // links are not ours
      missing.push_back({st.ctimeNs, n});
    }
  }
  std::sort(missing.begin(), missing.end(), [](const Missing &a, const Missing &b) {
    return a.ctimeNs != b.ctimeNs ? a.ctimeNs < b.ctimeNs : a.name < b.name;
  });
  for (const Missing &m : missing) {
    const std::u16string wide = Wide(m.name);
    for (unsigned n = 1; n <= kMaxNumber; n++) {
      std::u16string alias = ShortNameMake(wide, n);
      if (alias.empty()) break;
      if (used.count(alias)) continue;
      if (!InsertRow(key, m.name, alias)) return false;
      used.insert(alias);
      rows[m.name] = alias;
      break;
    }
  }
  return !txn || txn->Commit() == 0;
}

// The folder's aliases, given first to the names of `needed` that have none.
std::map<std::string, std::u16string> AliasesFor(const std::string &folder, const std::vector<std::string> &needed) {
  std::map<std::string, std::u16string> rows;
  FolderKey key;
  if (needed.empty() || Ready() || !KeyOf(folder, key)) return rows;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  if (!LoadRows(key, rows)) return {};
  for (const std::string &n : needed)
    if (!rows.count(n)) {
      if (!AssignLocked(folder, key, rows)) return {};
      break;
    }
  return rows;
}

}  // namespace

bool ShortNameIsValid83(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  const size_t dot = name.find(u'.');
  const size_t baseLen = dot == std::u16string_view::npos ? name.size() : dot;
  if (baseLen == 0 || baseLen > 8) return false;
  if (dot != std::u16string_view::npos) {
    const size_t extLen = name.size() - dot - 1;
    if (extLen == 0 || extLen > 3 || name.find(u'.', dot + 1) != std::u16string_view::npos) return false;
  }
  for (char16_t c : name)
    if (c != u'.' && !IsValid83Char(c)) return false;
  return true;
}

std::u16string ShortNameMake(std::u16string_view longName, unsigned n) {
  if (n == 0 || n > kMaxNumber) return u"";
  // Leading dots do not start an extension: ".profile" has the base "profile".
  size_t start = 0;
  while (start < longName.size() && longName[start] == u'.') start++;
  const std::u16string_view name = longName.substr(start);
  const size_t dot = name.rfind(u'.');
  const std::u16string_view base = dot == std::u16string_view::npos ? name : name.substr(0, dot);
  const std::u16string_view ext = dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot + 1);
  std::u16string tail = u"~";
  for (char c : std::to_string(n)) tail += (char16_t)c;
  // Six characters of the base with "~1" to "~9"; a number of more digits takes their room.
  // A base with no character left becomes "_"; appended rather than assigned, as the copy of
  // a literal over the string's own buffer is what GCC 12 wrongly reports as overlapping.
  std::u16string out = AliasChars(base, std::min<size_t>(6, 8 - tail.size()));
  if (out.empty()) out.push_back(u'_');
  out += tail;
  const std::u16string e = AliasChars(ext, 3);
  if (!e.empty()) out += u"." + e;
  return out;
}

std::u16string ShortNameOf(const std::string &folder, const std::string &name) {
  FolderKey key;
  if (ShortNameIsValid83(Wide(name)) || Ready() || !KeyOf(folder, key)) return u"";
  std::lock_guard<std::recursive_mutex> g(DbLock());
  std::string alias = LookUp(key, name, false);
  if (!alias.empty()) return Wide(alias);
  std::map<std::string, std::u16string> rows;
  if (!AssignLocked(folder, key, rows)) return u"";
  auto it = rows.find(name);
  return it == rows.end() ? std::u16string() : it->second;
}

std::map<std::string, std::u16string> ShortNamesOf(const std::string &folder, const std::vector<std::string> &names) {
  std::vector<std::string> needed;
  for (const std::string &n : names)
    if (!ShortNameIsValid83(Wide(n))) needed.push_back(n);
  std::map<std::string, std::u16string> rows = AliasesFor(folder, needed);
  std::map<std::string, std::u16string> out;
  for (const std::string &n : needed) {
    auto it = rows.find(n);
    if (it != rows.end()) out.emplace(n, it->second);
  }
  return out;
}

std::string ShortNameFind(const std::string &folder, std::u16string_view alias) {
  if (alias.find(u'~') == std::u16string_view::npos || !ShortNameIsValid83(alias)) return "";
  FolderKey key;
  if (Ready() || !KeyOf(folder, key)) return "";
  const std::string want = host::Utf16ToUtf8(Upper(alias));
  std::lock_guard<std::recursive_mutex> g(DbLock());
  auto find = [&]() -> std::string {
    std::string name = LookUp(key, want, true);
    host::Stat st;
    if (name.empty() || host::StatPath(folder + "/" + name, st) || !st.exists) return "";
    return name;
  };
  std::string found = find();
  // Not given yet, or given to a name that is gone: every name of the folder gets its alias now.
  std::map<std::string, std::u16string> rows;
  if (found.empty() && AssignLocked(folder, key, rows)) found = find();
  return found;
}

void ShortNameForget(const std::string &folder, const std::string &name) {
  FolderKey key;
  if (ShortNameIsValid83(Wide(name)) || Ready() || !KeyOf(folder, key)) return;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  // Most names never had one: a read answers them without a write.
  if (!LookUp(key, name, false).empty()) DeleteRow(key, name);
}

void ShortNamesForgetFolder(uint64_t dev, uint64_t ino) {
  if (Ready()) return;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  DbStmt q("DELETE FROM short_names WHERE dev=? AND ino=?");
  if (!q) return;
  sqlite3_bind_int64(q.stmt(), 1, (int64_t)dev);
  sqlite3_bind_int64(q.stmt(), 2, (int64_t)ino);
  sqlite3_step(q.stmt());
}

}  // namespace plat
