// Printer drivers: installing one (levels 2 and 3), the driver record of a printer and the
// driver directory.
//
// Caveats: AddPrinterDriverW copies nothing; the driver's files must already be in place. Each
// file of the record (driver path, data file, configuration file, help file, dependent files)
// is a plain name of a file in the version-3 driver folder or a fully qualified path "X:\..."
// whose parts are plain names. Any other name with '\', '/' or ':', a part "." or "..", a name
// holding "..", a control character or one of < > " | ? *, a part ending with a dot or a space
// and a reserved device name are refused with ERROR_INVALID_PARAMETER (Windows resolves such
// names and copies the files from them).
#include <cstring>

#include "platform/internal/db.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/winspool/file_names.h"
#include "platform/winspool/printer_events.h"
#include "platform/winspool/spool.h"

namespace plat::spool {

namespace {

constexpr DWORD kDriverVersion = 3;
constexpr char16_t kOwnEnvironment[] = u"Windows x64";
constexpr char16_t kListSeparator = u'|';  // never part of a Windows file name

// A file of the driver as stored: a plain name is in the version-3 folder.
std::u16string FullDriverPath(LPCWSTR file) {
  std::u16string f(file, Length(file));
  if (f.find(u'\\') != std::u16string::npos) return f;
  return DriverFolder() + u"\\" + f;
}

bool IsSoundName(LPCWSTR file) {
  return DriverFileNameFault(std::u16string_view(file, Length(file))) == FileNameFault::kNone;
}

// True when every file the record names (level 3: with the help file and the dependent files)
// is a plain file name or a fully qualified path of plain names.
bool FileNamesAreSound(const DRIVER_INFO_3W *di, DWORD level) {
  if (!IsSoundName(di->pDriverPath) || !IsSoundName(di->pDataFile) || !IsSoundName(di->pConfigFile)) return false;
  if (level != 3) return true;
  if (di->pHelpFile && di->pHelpFile[0] && !IsSoundName(di->pHelpFile)) return false;
  for (LPCWSTR f = di->pDependentFiles; f && f[0]; f += Length(f) + 1)
    if (!IsSoundName(f)) return false;
  return true;
}

bool FileExists(const std::u16string &path) {
  ResolvedPath rp;
  return PathResolve(path, rp) == 0 && rp.exists && !rp.isDir;
}

std::vector<std::u16string> SplitList(const OptText &joined) {
  std::vector<std::u16string> out;
  if (!joined || joined->empty()) return out;
  size_t start = 0;
  for (size_t i = 0; i <= joined->size(); i++) {
    if (i < joined->size() && (*joined)[i] != kListSeparator) continue;
    out.push_back(joined->substr(start, i - start));
    start = i + 1;
  }
  return out;
}

// Stores the driver's record; `upgraded` receives the printers of a driver that was installed
// already. A Windows error.
uint32_t StoreDriver(const DRIVER_INFO_3W *di, const std::u16string &name, const std::u16string &driverPath,
                     const std::u16string &configFile, const OptText &helpFile, const OptText &monitor,
                     const OptText &datatype, const OptText &depFiles,
                     std::vector<std::pair<int64_t, std::u16string>> &upgraded);

uint32_t AddDriver(LPWSTR pName, DWORD Level, LPBYTE pDriverInfo) {
  if (uint32_t e = Ready()) return e;
  if (pName && pName[0]) return ERROR_INVALID_PARAMETER;  // only this machine
  if (Level != 2 && Level != 3) return ERROR_INVALID_LEVEL;
  if (!pDriverInfo) return ERROR_INVALID_PARAMETER;
  if (!CurrentIdentity().admin) return ERROR_ACCESS_DENIED;
  // DRIVER_INFO_3W starts with the level-2 record.
  const DRIVER_INFO_3W *di = (const DRIVER_INFO_3W *)pDriverInfo;
  if (!di->pName || !di->pName[0] || !di->pDriverPath || !di->pDataFile || !di->pConfigFile)
    return ERROR_INVALID_PARAMETER;
  if (di->cVersion != kDriverVersion) return ERROR_INVALID_PARAMETER;
  if (!FileNamesAreSound(di, Level)) return ERROR_INVALID_PARAMETER;
  bool known = false;
  if (!IsOwnEnvironment(di->pEnvironment, known)) return known ? ERROR_INVALID_PARAMETER : ERROR_INVALID_ENVIRONMENT;
  std::u16string driverPath = FullDriverPath(di->pDriverPath);
  std::u16string configFile = FullDriverPath(di->pConfigFile);
  // The two libraries must be in place; the data file may be installed later.
  if (!FileExists(driverPath) || !FileExists(configFile)) return ERROR_FILE_NOT_FOUND;
  OptText helpFile, monitor, datatype, depFiles;
  if (Level == 3) {
    if (di->pHelpFile && di->pHelpFile[0]) helpFile = FullDriverPath(di->pHelpFile);
    monitor = Text(di->pMonitorName);
    datatype = Text(di->pDefaultDataType);
    for (LPCWSTR f = di->pDependentFiles; f && f[0]; f += Length(f) + 1) {
      if (!depFiles) depFiles = std::u16string();
      else *depFiles += kListSeparator;
      *depFiles += FullDriverPath(f);
    }
  }
  std::u16string name(di->pName, Length(di->pName));
  // A driver installed again is an upgrade: each printer of the driver is told once the new
  // record is in place.
  std::vector<std::pair<int64_t, std::u16string>> upgraded;
  if (uint32_t e = StoreDriver(di, name, driverPath, configFile, helpFile, monitor, datatype, depFiles, upgraded))
    return e;
  for (const auto &[id, printer] : upgraded) UpgradePrinter(id, printer);
  return 0;
}

uint32_t StoreDriver(const DRIVER_INFO_3W *di, const std::u16string &name, const std::u16string &driverPath,
                     const std::u16string &configFile, const OptText &helpFile, const OptText &monitor,
                     const OptText &datatype, const OptText &depFiles,
                     std::vector<std::pair<int64_t, std::u16string>> &upgraded) {
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  {
    DbStmt known("SELECT 1 FROM spl_drivers WHERE uname=?");
    if (!known) return ERROR_GEN_FAILURE;
    BindText(known.stmt(), 1, Fold(name));
    if (sqlite3_step(known.stmt()) == SQLITE_ROW) {
      DbStmt printers("SELECT id, name, driver FROM spl_printers ORDER BY id");
      if (!printers) return ERROR_GEN_FAILURE;
      while (sqlite3_step(printers.stmt()) == SQLITE_ROW)
        if (Fold(ColumnOptText(printers.stmt(), 2).value_or(u"")) == Fold(name))
          upgraded.emplace_back(sqlite3_column_int64(printers.stmt(), 0), ColumnOptText(printers.stmt(), 1).value_or(u""));
    }
  }
  DbStmt q(
      "INSERT OR REPLACE INTO spl_drivers(uname, name, version, driverpath, datafile, configfile,"
      " helpfile, depfiles, monitor, datatype) VALUES(?,?,?,?,?,?,?,?,?,?)");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  BindText(st, 1, Fold(name));
  BindText(st, 2, name);
  sqlite3_bind_int64(st, 3, kDriverVersion);
  BindText(st, 4, driverPath);
  BindText(st, 5, FullDriverPath(di->pDataFile));
  BindText(st, 6, configFile);
  BindOptText(st, 7, helpFile);
  BindOptText(st, 8, depFiles);
  BindOptText(st, 9, monitor);
  BindOptText(st, 10, datatype);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

// GetDriver's answers under the records' stamp, by printer and level; used under DbLock().
KeptAnswers &KeptDrivers() {
  static auto *kept = new KeptAnswers;  // never destroyed: drivers may be asked for at exit
  return *kept;
}

uint32_t GetDriver(HANDLE h, LPWSTR pEnvironment, DWORD Level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (uint32_t e = Ready()) return e;
  if (Level != 2 && Level != 3) return ERROR_INVALID_LEVEL;
  bool known = false;
  if (!IsOwnEnvironment(pEnvironment, known)) return known ? ERROR_UNKNOWN_PRINTER_DRIVER : ERROR_INVALID_ENVIRONMENT;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  // The answer depends on the records alone: one asked again under the same stamp is given
  // again (callers ask for the size, then for the record, and ask often).
  const DbStamp now = DbCurrentStamp();
  const int64_t key = ref.id * 4 + Level;
  if (const KeptAnswers::Answer *kept = KeptDrivers().Find(now, key)) return Deliver(kept->packed, buf, cb, pcbNeeded);
  OptText driver;
  {
    DbStmt pq("SELECT driver FROM spl_printers WHERE id=?");
    if (!pq) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(pq.stmt(), 1, ref.id);
    int rc = sqlite3_step(pq.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_HANDLE : DbError(rc);
    driver = ColumnOptText(pq.stmt(), 0);
  }
  DbStmt q(
      "SELECT name, driverpath, datafile, configfile, helpfile, depfiles, monitor, datatype, version"
      " FROM spl_drivers WHERE uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  BindText(st, 1, Fold(driver.value_or(u"")));
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_UNKNOWN_PRINTER_DRIVER : DbError(rc);
  Packer p;
  if (Level == 2) {
    DRIVER_INFO_2W rec = {};
    rec.cVersion = (DWORD)sqlite3_column_int64(st, 8);
    size_t at = p.Record(&rec, sizeof rec);
    p.String(at + offsetof(DRIVER_INFO_2W, pName), ColumnOptText(st, 0));
    p.String(at + offsetof(DRIVER_INFO_2W, pEnvironment), std::u16string(kOwnEnvironment));
    p.String(at + offsetof(DRIVER_INFO_2W, pDriverPath), ColumnOptText(st, 1));
    p.String(at + offsetof(DRIVER_INFO_2W, pDataFile), ColumnOptText(st, 2));
    p.String(at + offsetof(DRIVER_INFO_2W, pConfigFile), ColumnOptText(st, 3));
  } else {
    DRIVER_INFO_3W rec = {};
    rec.cVersion = (DWORD)sqlite3_column_int64(st, 8);
    size_t at = p.Record(&rec, sizeof rec);
    p.String(at + offsetof(DRIVER_INFO_3W, pName), ColumnOptText(st, 0));
    p.String(at + offsetof(DRIVER_INFO_3W, pEnvironment), std::u16string(kOwnEnvironment));
    p.String(at + offsetof(DRIVER_INFO_3W, pDriverPath), ColumnOptText(st, 1));
    p.String(at + offsetof(DRIVER_INFO_3W, pDataFile), ColumnOptText(st, 2));
    p.String(at + offsetof(DRIVER_INFO_3W, pConfigFile), ColumnOptText(st, 3));
    p.String(at + offsetof(DRIVER_INFO_3W, pHelpFile), ColumnOptText(st, 4));
    p.MultiString(at + offsetof(DRIVER_INFO_3W, pDependentFiles), SplitList(ColumnOptText(st, 5)));
    p.String(at + offsetof(DRIVER_INFO_3W, pMonitorName), ColumnOptText(st, 6));
    p.String(at + offsetof(DRIVER_INFO_3W, pDefaultDataType), ColumnOptText(st, 7));
  }
  return Deliver(KeptDrivers().Keep(now, key, std::move(p)).packed, buf, cb, pcbNeeded);
}

uint32_t GetDriverDirectory(LPWSTR pName, LPWSTR pEnvironment, DWORD Level, LPBYTE buf, DWORD cb,
                            LPDWORD pcbNeeded) {
  if (pName && pName[0]) return ERROR_INVALID_PARAMETER;  // only this machine
  if (Level != 1) return ERROR_INVALID_LEVEL;
  bool known = false;
  if (!IsOwnEnvironment(pEnvironment, known)) return ERROR_INVALID_ENVIRONMENT;
  if (!pcbNeeded) return RPC_X_NULL_REF_POINTER;
  if (!buf && cb) return ERROR_INVALID_USER_BUFFER;
  std::u16string dir = DriverDirectory();
  DWORD need = (DWORD)((dir.size() + 1) * sizeof(WCHAR));
  *pcbNeeded = need;
  if (cb < need) return ERROR_INSUFFICIENT_BUFFER;
  memcpy(buf, dir.c_str(), need);
  return 0;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI AddPrinterDriverW(LPWSTR pName, DWORD Level, LPBYTE pDriverInfo) {
  return Finish(AddDriver(pName, Level, pDriverInfo));
}

BOOL WINAPI GetPrinterDriverW(HANDLE hPrinter, LPWSTR pEnvironment, DWORD Level, LPBYTE pDriverInfo, DWORD cbBuf,
                              LPDWORD pcbNeeded) {
  return Finish(GetDriver(hPrinter, pEnvironment, Level, pDriverInfo, cbBuf, pcbNeeded));
}

BOOL WINAPI GetPrinterDriverDirectoryW(LPWSTR pName, LPWSTR pEnvironment, DWORD Level, LPBYTE pDriverDirectory,
                                       DWORD cbBuf, LPDWORD pcbNeeded) {
  return Finish(GetDriverDirectory(pName, pEnvironment, Level, pDriverDirectory, cbBuf, pcbNeeded));
}
