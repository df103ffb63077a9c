// Printers: opening with access checks, the level-2 and level-7 records, the printer's and each
// user's default devmode (levels 8 and 9), adding, changing, renaming and deleting.
#include <cstring>

#include "platform/internal/db.h"
#include "platform/internal/identity.h"
#include "platform/winspool/printer_events.h"
#include "platform/winspool/spool.h"
#include "winddiui.h"

namespace plat::spool {

namespace {

// The fixed security of every printer: users may print and read, administrators everything.
ACCESS_MASK AllowedAccess(const Identity &who) {
  constexpr ACCESS_MASK kUser = PRINTER_ACCESS_USE | READ_CONTROL | SYNCHRONIZE;
  constexpr ACCESS_MASK kAdmin = PRINTER_ALL_ACCESS | PRINTER_ACCESS_MANAGE_LIMITED | SYNCHRONIZE;
  return who.admin ? kAdmin : kUser;
}

ACCESS_MASK MapGeneric(ACCESS_MASK want) {
  ACCESS_MASK out = want & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
  if (want & GENERIC_READ) out |= PRINTER_READ;
  if (want & GENERIC_WRITE) out |= PRINTER_WRITE;
  if (want & GENERIC_EXECUTE) out |= PRINTER_EXECUTE;
  if (want & GENERIC_ALL) out |= PRINTER_ALL_ACCESS;
  return out;
}

uint32_t FindPrinter(std::u16string_view name, int64_t &id) {
  DbStmt q("SELECT id FROM spl_printers WHERE uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  BindText(q.stmt(), 1, Fold(name));
  int rc = sqlite3_step(q.stmt());
  if (rc == SQLITE_ROW) {
    id = sqlite3_column_int64(q.stmt(), 0);
    return 0;
  }
  return rc == SQLITE_DONE ? ERROR_INVALID_PRINTER_NAME : DbError(rc);
}

// The printers' ids by folded name under the records' stamp; used under DbLock().
DbKept<std::u16string, int64_t> &KeptIds() {
  static auto *kept = new DbKept<std::u16string, int64_t>(64);  // never destroyed: printers may be opened at exit
  return *kept;
}

// FindPrinter for an open: the id found under the records' current stamp again, so that
// opening a printer over and over reads the records once while nothing changes them.
uint32_t FindPrinterToOpen(std::u16string_view name, int64_t &id) {
  const DbStamp now = DbCurrentStamp();
  std::u16string folded = Fold(name);
  if (const int64_t *kept = KeptIds().Find(now, folded)) {
    id = *kept;
    return 0;
  }
  uint32_t e = FindPrinter(name, id);
  if (!e) KeptIds().Keep(now, folded, int64_t(id));
  return e;
}

bool DriverKnown(std::u16string_view name) {
  DbStmt q("SELECT 1 FROM spl_drivers WHERE uname=?");
  if (!q) return false;
  BindText(q.stmt(), 1, Fold(name));
  return sqlite3_step(q.stmt()) == SQLITE_ROW;
}

// The stored form of a level-2 record's changeable fields.
struct Fields {
  std::u16string name, server;
  OptText share, port, driver, comment, location, sepfile, printproc, datatype, params;
  std::string devmode;
  bool hasDevmode = false;
  DWORD attributes = 0, priority = 0, defpriority = 0, starttime = 0, untiltime = 0;
};

// Reads and checks a caller's PRINTER_INFO_2W.
uint32_t ReadFields(const PRINTER_INFO_2W *pi, Fields &f) {
  if (!pi->pPrinterName || !SplitPrinterName(std::u16string_view(pi->pPrinterName, Length(pi->pPrinterName)), f.server))
    return ERROR_INVALID_PRINTER_NAME;
  f.name = pi->pPrinterName;
  f.share = Text(pi->pShareName);
  f.port = Text(pi->pPortName);
  f.driver = Text(pi->pDriverName);
  f.comment = Text(pi->pComment);
  f.location = Text(pi->pLocation);
  f.sepfile = Text(pi->pSepFile);
  f.printproc = Text(pi->pPrintProcessor);
  f.datatype = Text(pi->pDatatype);
  f.params = Text(pi->pParameters);
  f.hasDevmode = pi->pDevMode != nullptr;
  if (f.hasDevmode && !DevmodeBytes(pi->pDevMode, f.devmode)) return ERROR_INVALID_PARAMETER;
  if (pi->Priority > MAX_PRIORITY || pi->DefaultPriority > MAX_PRIORITY) return ERROR_INVALID_PARAMETER;
  f.attributes = pi->Attributes;
  f.priority = pi->Priority ? pi->Priority : DEF_PRIORITY;
  f.defpriority = pi->DefaultPriority;
  f.starttime = pi->StartTime;
  f.untiltime = pi->UntilTime;
  return 0;
}

// A name taken by a printer other than `self`.
// Binds a printer's fields to parameters 1-18 of its INSERT or UPDATE statement (the same order
// in both).
void BindFields(sqlite3_stmt *st, const Fields &f) {
  BindText(st, 1, f.name);
  BindText(st, 2, Fold(f.name));
  BindOptText(st, 3, f.server.empty() ? OptText() : OptText(f.server));
  const OptText *texts[] = {&f.share, &f.port, &f.driver, &f.comment, &f.location,
                            &f.sepfile, &f.printproc, &f.datatype, &f.params};
  for (size_t i = 0; i < std::size(texts); i++) BindOptText(st, 4 + (int)i, *texts[i]);
  const DWORD nums[] = {f.attributes, f.priority, f.defpriority, f.starttime, f.untiltime};
  for (size_t i = 0; i < std::size(nums); i++) sqlite3_bind_int64(st, 13 + (int)i, nums[i]);
  if (f.hasDevmode)
    sqlite3_bind_blob(st, 18, f.devmode.data(), (int)f.devmode.size(), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(st, 18);
}

uint32_t CheckNameFree(const std::u16string &name, int64_t self) {
  int64_t other = 0;
  uint32_t e = FindPrinter(name, other);
  if (e == ERROR_INVALID_PRINTER_NAME) return 0;
  if (e) return e;
  return other == self ? 0 : ERROR_PRINTER_ALREADY_EXISTS;
}

// Adds the printer's row; a Windows error.
uint32_t InsertPrinter(const Fields &f, int64_t &id) {
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (uint32_t e = CheckNameFree(f.name, 0)) return e;
  if (!DriverKnown(*f.driver)) return ERROR_UNKNOWN_PRINTER_DRIVER;
  DbStmt q(
      "INSERT INTO spl_printers(name, uname, server, share, port, driver, comment, location, sepfile,"
      " printproc, datatype, params, attributes, priority, defpriority, starttime, untiltime, devmode)"
      " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  BindFields(st, f);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  id = sqlite3_last_insert_rowid(Db());
  return txn.Commit();
}

uint32_t AddPrinter(LPWSTR pName, DWORD Level, LPBYTE pPrinter, HANDLE &out) {
  if (uint32_t e = Ready()) return e;
  if (pName && pName[0]) return ERROR_INVALID_PARAMETER;  // only this machine
  if (Level != 2) return ERROR_INVALID_LEVEL;
  if (!pPrinter) return ERROR_INVALID_PARAMETER;
  if (!CurrentIdentity().admin) return ERROR_ACCESS_DENIED;
  Fields f;
  if (uint32_t e = ReadFields((const PRINTER_INFO_2W *)pPrinter, f)) return e;
  if (!f.port || f.port->empty() || !f.driver || f.driver->empty()) return ERROR_INVALID_PARAMETER;
  if (!f.printproc) f.printproc = u"winprint";
  if (!f.datatype) f.datatype = u"RAW";
  int64_t id = 0;
  if (uint32_t e = InsertPrinter(f, id)) return e;
  out = AddPrinterHandle(id, PRINTER_ALL_ACCESS);
  // As the spooler: a printer added without a devmode gets its driver's default one, then the
  // driver initialises the printer; a refusal undoes the printer.
  if (!f.hasDevmode) {
    std::string dm = DriverDefaultDevmode(out, f.name);
    if (!dm.empty()) StoreDefaultDevmode(id, dm);
  }
  DriverAnswer init = SendPrinterEvent(out, f.name, PRINTER_EVENT_INITIALIZE);
  if (init.called && !init.result) {
    RemovePrinterHandle(out);
    out = nullptr;
    DbTxn undo;
    if (undo.ok()) {
      DbStmt d("DELETE FROM spl_printers WHERE id=?");
      if (d) {
        sqlite3_bind_int64(d.stmt(), 1, id);
        if (sqlite3_step(d.stmt()) == SQLITE_DONE) undo.Commit();
      }
    }
    return init.error ? init.error : ERROR_CAN_NOT_COMPLETE;
  }
  return 0;
}

// A caller's devmode for a handle's documents: copied, or null for none; a malformed one is
// refused.
uint32_t HandleDevmode(const DEVMODEW *dm, std::shared_ptr<const std::string> &out) {
  out.reset();
  if (!dm) return 0;
  std::string bytes;
  if (!DevmodeBytes(dm, bytes)) return ERROR_INVALID_PARAMETER;
  out = std::make_shared<const std::string>(std::move(bytes));
  return 0;
}

uint32_t OpenPrinter(LPWSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSW pDefault) {
  if (!phPrinter) return ERROR_INVALID_PARAMETER;
  *phPrinter = nullptr;
  if (uint32_t e = Ready()) return e;
  if (!pPrinterName || !pPrinterName[0]) return ERROR_INVALID_PRINTER_NAME;
  ACCESS_MASK want = pDefault ? MapGeneric(pDefault->DesiredAccess) : 0;
  ACCESS_MASK allowed = AllowedAccess(CurrentIdentity());
  if (want & MAXIMUM_ALLOWED) want = (want & ~MAXIMUM_ALLOWED) | allowed;
  if (!want) want = PRINTER_ACCESS_USE;
  if (want & ~allowed) return ERROR_ACCESS_DENIED;
  std::shared_ptr<const std::string> devmode;
  if (uint32_t e = HandleDevmode(pDefault ? pDefault->pDevMode : nullptr, devmode)) return e;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  int64_t id = 0;
  if (uint32_t e = FindPrinterToOpen(std::u16string_view(pPrinterName, Length(pPrinterName)), id)) return e;
  *phPrinter = AddPrinterHandle(id, want, std::move(devmode));
  return 0;
}

uint32_t ResetPrinter(HANDLE h, LPPRINTER_DEFAULTSW pDefault) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (!pDefault) return ERROR_INVALID_PARAMETER;
  if (pDefault->pDatatype &&
      Fold(std::u16string_view(pDefault->pDatatype, Length(pDefault->pDatatype))) != Fold(u"RAW"))
    return ERROR_INVALID_DATATYPE;
  std::shared_ptr<const std::string> devmode;
  if (uint32_t e = HandleDevmode(pDefault->pDevMode, devmode)) return e;
  return SetPrinterHandleDevmode(h, std::move(devmode));
}

// The level-2 answers under the records' stamp, by printer; used under DbLock().
KeptAnswers &KeptLevel2() {
  static auto *kept = new KeptAnswers;  // never destroyed: printers may be asked for at exit
  return *kept;
}

uint32_t GetLevel2(int64_t id, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  // The record depends on the records alone (its job count too).
  const DbStamp now = DbCurrentStamp();
  if (const KeptAnswers::Answer *kept = KeptLevel2().Find(now, id)) return Deliver(kept->packed, buf, cb, pcbNeeded);
  DbStmt q(
      "SELECT server, name, share, port, driver, comment, location, sepfile, printproc, datatype,"
      " params, devmode, attributes, priority, defpriority, starttime, untiltime, status,"
      " (SELECT COUNT(*) FROM spl_jobs WHERE printer=p.id) FROM spl_printers p WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, id);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_HANDLE : DbError(rc);
  PRINTER_INFO_2W rec = {};
  rec.Attributes = (DWORD)sqlite3_column_int64(st, 12);
  rec.Priority = (DWORD)sqlite3_column_int64(st, 13);
  rec.DefaultPriority = (DWORD)sqlite3_column_int64(st, 14);
  rec.StartTime = (DWORD)sqlite3_column_int64(st, 15);
  rec.UntilTime = (DWORD)sqlite3_column_int64(st, 16);
  rec.Status = (DWORD)sqlite3_column_int64(st, 17);
  rec.cJobs = (DWORD)sqlite3_column_int64(st, 18);
  Packer p;
  size_t at = p.Record(&rec, sizeof rec);
  p.Bytes(at + offsetof(PRINTER_INFO_2W, pDevMode), ColumnBlob(st, 11), alignof(void *));
  // The string fields in record order, each with its result column.
  static constexpr size_t kStringFields[] = {
      offsetof(PRINTER_INFO_2W, pServerName),  offsetof(PRINTER_INFO_2W, pPrinterName),
      offsetof(PRINTER_INFO_2W, pShareName),   offsetof(PRINTER_INFO_2W, pPortName),
      offsetof(PRINTER_INFO_2W, pDriverName),  offsetof(PRINTER_INFO_2W, pComment),
      offsetof(PRINTER_INFO_2W, pLocation),    offsetof(PRINTER_INFO_2W, pSepFile),
      offsetof(PRINTER_INFO_2W, pPrintProcessor), offsetof(PRINTER_INFO_2W, pDatatype),
      offsetof(PRINTER_INFO_2W, pParameters),
  };
  for (size_t i = 0; i < std::size(kStringFields); i++) p.String(at + kStringFields[i], ColumnOptText(st, (int)i));
  return Deliver(KeptLevel2().Keep(now, id, std::move(p)).packed, buf, cb, pcbNeeded);
}

uint32_t GetLevel7(int64_t id, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  DbStmt q("SELECT dsaction FROM spl_printers WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, id);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_HANDLE : DbError(rc);
  PRINTER_INFO_7W rec = {};
  rec.dwAction = (DWORD)sqlite3_column_int64(q.stmt(), 0);
  Packer p;
  p.Record(&rec, sizeof rec);  // never published: no object GUID
  return Deliver(p, buf, cb, pcbNeeded);
}

// Level 8: the printer's default devmode; level 9: the calling user's own (none: null).
uint32_t GetDevmodeLevel(int64_t id, DWORD level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  DbStmt q(level == 8 ? "SELECT devmode FROM spl_printers WHERE id=?"
                      : "SELECT (SELECT devmode FROM spl_user_devmodes WHERE printer=p.id AND sid=?2)"
                        " FROM spl_printers p WHERE id=?1");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, id);
  if (level == 9) {
    std::string sid = CurrentIdentity().sid;
    sqlite3_bind_text(q.stmt(), 2, sid.c_str(), (int)sid.size(), SQLITE_TRANSIENT);
  }
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_HANDLE : DbError(rc);
  PRINTER_INFO_8W rec = {};  // level 9 has the same shape
  Packer p;
  size_t at = p.Record(&rec, sizeof rec);
  p.Bytes(at + offsetof(PRINTER_INFO_8W, pDevMode), ColumnBlob(q.stmt(), 0), alignof(void *));
  return Deliver(p, buf, cb, pcbNeeded);
}

uint32_t GetPrinter(HANDLE h, DWORD Level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (uint32_t e = Ready()) return e;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  switch (Level) {
    case 2:
      return GetLevel2(ref.id, buf, cb, pcbNeeded);
    case 7:
      return GetLevel7(ref.id, buf, cb, pcbNeeded);
    case 8:
    case 9:
      return GetDevmodeLevel(ref.id, Level, buf, cb, pcbNeeded);
    default:
      return ERROR_INVALID_LEVEL;
  }
}

uint32_t SetLevel2(int64_t id, const PRINTER_INFO_2W *pi) {
  Fields f;
  if (uint32_t e = ReadFields(pi, f)) return e;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!PrinterExists(id)) return ERROR_INVALID_HANDLE;
  if (uint32_t e = CheckNameFree(f.name, id)) return e;
  if (f.driver && !DriverKnown(*f.driver)) return ERROR_UNKNOWN_PRINTER_DRIVER;
  // Null port, driver, print processor, data type and devmode leave those as they are.
  DbStmt q(
      "UPDATE spl_printers SET name=?1, uname=?2, server=?3, share=?4, port=IFNULL(?5, port),"
      " driver=IFNULL(?6, driver), comment=?7, location=?8, sepfile=?9,"
      " printproc=IFNULL(?10, printproc), datatype=IFNULL(?11, datatype), params=?12,"
      " attributes=?13, priority=?14, defpriority=?15, starttime=?16, untiltime=?17,"
      " devmode=IFNULL(?18, devmode) WHERE id=?19");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  BindFields(st, f);
  sqlite3_bind_int64(st, 19, id);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return rc == SQLITE_CONSTRAINT ? ERROR_PRINTER_ALREADY_EXISTS : DbError(rc);
  return txn.Commit();
}

uint32_t SetLevel7(int64_t id, const PRINTER_INFO_7W *pi) {
  switch (pi->dwAction) {
    case DSPRINT_PUBLISH:
    case DSPRINT_UPDATE:
    case DSPRINT_UNPUBLISH:
    case DSPRINT_REPUBLISH:
      break;
    default:
      return ERROR_INVALID_PARAMETER;
  }
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q("UPDATE spl_printers SET dsaction=?, dscount=dscount+1 WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, pi->dwAction);
  sqlite3_bind_int64(q.stmt(), 2, id);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  if (sqlite3_changes(Db()) == 0) return ERROR_INVALID_HANDLE;
  return txn.Commit();
}

// Level 8 replaces the printer's default devmode; level 9 the calling user's own, which a null
// devmode removes.
uint32_t SetDevmodeLevel(int64_t id, DWORD level, const DEVMODEW *dm) {
  std::string bytes;
  if (dm && !DevmodeBytes(dm, bytes)) return ERROR_INVALID_PARAMETER;
  if (!dm && level == 8) return ERROR_INVALID_PARAMETER;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (!PrinterExists(id)) return ERROR_INVALID_HANDLE;
  const char *sql = level == 8 ? "UPDATE spl_printers SET devmode=?3 WHERE id=?1"
                    : dm       ? "INSERT OR REPLACE INTO spl_user_devmodes(printer, sid, devmode) VALUES(?1,?2,?3)"
                               : "DELETE FROM spl_user_devmodes WHERE printer=?1 AND sid=?2";
  DbStmt q(sql);
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, id);
  if (level == 9) {
    std::string sid = CurrentIdentity().sid;
    sqlite3_bind_text(st, 2, sid.c_str(), (int)sid.size(), SQLITE_TRANSIENT);
  }
  if (dm) sqlite3_bind_blob(st, 3, bytes.data(), (int)bytes.size(), SQLITE_TRANSIENT);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

uint32_t SetPrinter(HANDLE h, DWORD Level, LPBYTE pPrinter, DWORD Command) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (uint32_t e = Ready()) return e;
  if (Level != 2 && Level != 7 && Level != 8 && Level != 9) return ERROR_INVALID_LEVEL;
  if (Command != 0 || !pPrinter) return ERROR_INVALID_PARAMETER;
  // A user's own default needs only the right to use the printer.
  ACCESS_MASK needed = Level == 9 ? PRINTER_ACCESS_USE : PRINTER_ACCESS_ADMINISTER;
  if (!(ref.granted & needed)) return ERROR_ACCESS_DENIED;
  switch (Level) {
    case 2:
      return SetLevel2(ref.id, (const PRINTER_INFO_2W *)pPrinter);
    case 7:
      return SetLevel7(ref.id, (const PRINTER_INFO_7W *)pPrinter);
    default:
      return SetDevmodeLevel(ref.id, Level, ((const PRINTER_INFO_8W *)pPrinter)->pDevMode);
  }
}

uint32_t DeletePrinterRow(HANDLE h) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (uint32_t e = Ready()) return e;
  if (!(ref.granted & DELETE)) return ERROR_ACCESS_DENIED;
  // The driver hears of the deletion while the printer is still there to be opened, as Windows
  // keeps a printer pending deletion until its last handle is closed. Its answer is not asked.
  OptText name;
  {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    DbStmt q("SELECT name FROM spl_printers WHERE id=?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, ref.id);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_HANDLE : DbError(rc);
    name = ColumnOptText(q.stmt(), 0);
  }
  SendPrinterEvent(h, name.value_or(u""), PRINTER_EVENT_DELETE);
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q("DELETE FROM spl_printers WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, ref.id);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  if (sqlite3_changes(Db()) == 0) return ERROR_INVALID_HANDLE;
  return txn.Commit();
}

}  // namespace

uint32_t FindPrinterByName(std::u16string_view name, int64_t &id) { return FindPrinter(name, id); }

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI OpenPrinterW(LPWSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSW pDefault) {
  return Finish(OpenPrinter(pPrinterName, phPrinter, pDefault));
}

BOOL WINAPI ResetPrinterW(HANDLE hPrinter, LPPRINTER_DEFAULTSW pDefault) {
  return Finish(ResetPrinter(hPrinter, pDefault));
}

BOOL WINAPI ClosePrinter(HANDLE hPrinter) {
  DocAbandon(hPrinter);
  return Finish(RemovePrinterHandle(hPrinter) ? 0 : ERROR_INVALID_HANDLE);
}

BOOL WINAPI GetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf, LPDWORD pcbNeeded) {
  return Finish(GetPrinter(hPrinter, Level, pPrinter, cbBuf, pcbNeeded));
}

BOOL WINAPI SetPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD Command) {
  return Finish(SetPrinter(hPrinter, Level, pPrinter, Command));
}

HANDLE WINAPI AddPrinterW(LPWSTR pName, DWORD Level, LPBYTE pPrinter) {
  HANDLE h = nullptr;
  Finish(AddPrinter(pName, Level, pPrinter, h));
  return h;
}

BOOL WINAPI DeletePrinter(HANDLE hPrinter) { return Finish(DeletePrinterRow(hPrinter)); }
