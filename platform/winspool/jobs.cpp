// Jobs in a printer's queue: the level-1 and level-2 records, and the control calls that queue
// a job and report what the spooler recorded.
#include <cstring>

#include "platform/internal/db.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/winspool/spool.h"
#include "zeptsim/spooler.h"

namespace plat::spool {

namespace {

// Appends the record of job `jobId` of printer row `printerId` at `Level` (1 or 2) to `p`
// (DbLock held).
uint32_t PackJob(const PrinterRef &ref, DWORD jobId, DWORD Level, Packer &p) {
  DbStmt q(
      "SELECT p.name, j.machine, j.user, j.document, j.datatype, j.status, j.priority,"
      " (SELECT COUNT(*) FROM spl_jobs k WHERE k.printer=j.printer AND k.id<=j.id),"
      " j.totalpages, j.pagesprinted, j.submitted, j.size, p.printproc, p.params, p.driver, j.devmode"
      " FROM spl_jobs j JOIN spl_printers p ON p.id=j.printer WHERE j.id=? AND j.printer=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, jobId);
  sqlite3_bind_int64(st, 2, ref.id);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) return DbError(rc);
    return PrinterExists(ref.id) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
  }
  auto num = [&](int col) { return (DWORD)sqlite3_column_int64(st, col); };
  // A job being spooled: its process's record of what it has written so far.
  uint64_t size = (uint64_t)sqlite3_column_int64(st, 11);
  DWORD pages = num(8);
  if (num(5) & JOB_STATUS_SPOOLING) SpoolingProgress(jobId, size, pages);
  SYSTEMTIME submitted = SystemTimeOf(sqlite3_column_int64(st, 10));
  if (Level == 1) {
    JOB_INFO_1W rec = {};
    rec.JobId = jobId;
    rec.Status = num(5);
    rec.Priority = num(6);
    rec.Position = num(7);
    rec.TotalPages = pages;
    rec.PagesPrinted = num(9);
    rec.Submitted = submitted;
    size_t at = p.Record(&rec, sizeof rec);
    p.String(at + offsetof(JOB_INFO_1W, pPrinterName), ColumnOptText(st, 0));
    p.String(at + offsetof(JOB_INFO_1W, pMachineName), ColumnOptText(st, 1));
    // Test state: some spoolers name the owner of a job level 1 "UNKNOWN".
    const bool unknown = MachineSetting("spool.unknown", "0") == "1";
    p.String(at + offsetof(JOB_INFO_1W, pUserName), unknown ? OptText(u"UNKNOWN") : ColumnOptText(st, 2));
    p.String(at + offsetof(JOB_INFO_1W, pDocument), ColumnOptText(st, 3));
    p.String(at + offsetof(JOB_INFO_1W, pDatatype), ColumnOptText(st, 4));
  } else {
    JOB_INFO_2W rec = {};
    rec.JobId = jobId;
    rec.Status = num(5);
    rec.Priority = num(6);
    rec.Position = num(7);
    rec.TotalPages = pages;
    rec.PagesPrinted = num(9);
    rec.Size = (DWORD)size;
    rec.Submitted = submitted;
    size_t at = p.Record(&rec, sizeof rec);
    p.Bytes(at + offsetof(JOB_INFO_2W, pDevMode), ColumnBlob(st, 15), alignof(void *));
    p.String(at + offsetof(JOB_INFO_2W, pPrinterName), ColumnOptText(st, 0));
    p.String(at + offsetof(JOB_INFO_2W, pMachineName), ColumnOptText(st, 1));
    p.String(at + offsetof(JOB_INFO_2W, pUserName), ColumnOptText(st, 2));
    p.String(at + offsetof(JOB_INFO_2W, pDocument), ColumnOptText(st, 3));
    p.String(at + offsetof(JOB_INFO_2W, pNotifyName), ColumnOptText(st, 2));
    p.String(at + offsetof(JOB_INFO_2W, pDatatype), ColumnOptText(st, 4));
    p.String(at + offsetof(JOB_INFO_2W, pPrintProcessor), ColumnOptText(st, 12));
    p.String(at + offsetof(JOB_INFO_2W, pParameters), ColumnOptText(st, 13));
    p.String(at + offsetof(JOB_INFO_2W, pDriverName), ColumnOptText(st, 14));
  }
  return 0;
}

uint32_t GetJob(HANDLE h, DWORD jobId, DWORD Level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (Level != 1 && Level != 2) return ERROR_INVALID_LEVEL;
  if (uint32_t e = Ready()) return e;
  EndJobsOfDeadOwners();
  std::lock_guard<std::recursive_mutex> g(DbLock());
  Packer p;
  if (uint32_t e = PackJob(ref, jobId, Level, p)) return e;
  return Deliver(p, buf, cb, pcbNeeded);
}

uint32_t EnumJobs(HANDLE h, DWORD first, DWORD count, DWORD Level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded,
                  LPDWORD pcReturned) {
  if (!pcReturned) return RPC_X_NULL_REF_POINTER;
  *pcReturned = 0;
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (Level != 1 && Level != 2) return ERROR_INVALID_LEVEL;
  if (uint32_t e = Ready()) return e;
  EndJobsOfDeadOwners();
  std::lock_guard<std::recursive_mutex> g(DbLock());
  DbStmt q("SELECT id FROM spl_jobs WHERE printer=? ORDER BY id LIMIT ? OFFSET ?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, ref.id);
  sqlite3_bind_int64(q.stmt(), 2, count);
  sqlite3_bind_int64(q.stmt(), 3, first);
  std::vector<DWORD> ids;
  int rc;
  while ((rc = sqlite3_step(q.stmt())) == SQLITE_ROW) ids.push_back((DWORD)sqlite3_column_int64(q.stmt(), 0));
  if (rc != SQLITE_DONE) return DbError(rc);
  Packer p;
  for (DWORD id : ids)
    if (uint32_t e = PackJob(ref, id, Level, p)) return e;
  if (uint32_t e = Deliver(p, buf, cb, pcbNeeded)) return e;
  *pcReturned = (DWORD)ids.size();
  return 0;
}

// Deletes a job (JOB_CONTROL_DELETE or JOB_CONTROL_CANCEL): its owner or an administrator
// may; the spool file goes with it.
uint32_t SetJob(HANDLE h, DWORD jobId, DWORD Level, LPBYTE info, DWORD command) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (Level != 0 || info) return ERROR_INVALID_LEVEL;
  if (command != JOB_CONTROL_DELETE && command != JOB_CONTROL_CANCEL) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  Identity me = CurrentIdentity();
  {
    DbTxn txn;
    if (!txn.ok()) return ERROR_BUSY;
    DbStmt q("SELECT user FROM spl_jobs WHERE id=? AND printer=?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, jobId);
    sqlite3_bind_int64(q.stmt(), 2, ref.id);
    int rc = sqlite3_step(q.stmt());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_PARAMETER : DbError(rc);
    OptText owner = ColumnOptText(q.stmt(), 0);
    if (!me.admin && (!owner || Fold(*owner) != Fold(me.user))) return ERROR_ACCESS_DENIED;
    DbStmt d("DELETE FROM spl_jobs WHERE id=?");
    if (!d) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(d.stmt(), 1, jobId);
    rc = sqlite3_step(d.stmt());
    if (rc != SQLITE_DONE) return DbError(rc);
    if (uint32_t e = txn.Commit()) return e;
  }
  DeleteSpoolFile(jobId);
  return 0;
}

uint32_t AddJob(LPCWSTR printerName, const ZEPT_JOB *job, DWORD &id) {
  if (!printerName || !job) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = Ready()) return e;
  std::string devmode;
  if (job->pDevMode && !DevmodeBytes(job->pDevMode, devmode)) return ERROR_INVALID_PARAMETER;
  OptText user = Text(job->pUserName);
  if (!user) user = CurrentIdentity().user;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q(
      "INSERT INTO spl_jobs(printer, machine, user, document, datatype, status, priority, totalpages,"
      " pagesprinted, size, submitted, devmode)"
      " SELECT id, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? FROM spl_printers WHERE uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  BindOptText(st, 1, Text(job->pMachineName));
  BindOptText(st, 2, user);
  BindOptText(st, 3, Text(job->pDocument));
  BindOptText(st, 4, job->pDatatype ? Text(job->pDatatype) : OptText(u"RAW"));
  sqlite3_bind_int64(st, 5, job->Status);
  sqlite3_bind_int64(st, 6, job->Priority ? job->Priority : DEF_PRIORITY);
  sqlite3_bind_int64(st, 7, job->TotalPages);
  sqlite3_bind_int64(st, 8, job->PagesPrinted);
  sqlite3_bind_int64(st, 9, job->Size);
  sqlite3_bind_int64(st, 10, ClockNowFileTime());
  if (job->pDevMode)
    sqlite3_bind_blob(st, 11, devmode.data(), (int)devmode.size(), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(st, 11);
  BindText(st, 12, Fold(std::u16string_view(printerName, Length(printerName))));
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  if (sqlite3_changes(Db()) == 0) return ERROR_INVALID_PRINTER_NAME;
  id = (DWORD)sqlite3_last_insert_rowid(Db());
  return txn.Commit();
}

uint32_t DsUpdateCount(LPCWSTR printerName, DWORD &count) {
  if (!printerName) return ERROR_INVALID_PRINTER_NAME;
  if (uint32_t e = Ready()) return e;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  DbStmt q("SELECT dscount FROM spl_printers WHERE uname=?");
  if (!q) return ERROR_GEN_FAILURE;
  BindText(q.stmt(), 1, Fold(std::u16string_view(printerName, Length(printerName))));
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? ERROR_INVALID_PRINTER_NAME : DbError(rc);
  count = (DWORD)sqlite3_column_int64(q.stmt(), 0);
  return 0;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI GetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD cbBuf, LPDWORD pcbNeeded) {
  return Finish(GetJob(hPrinter, JobId, Level, pJob, cbBuf, pcbNeeded));
}

BOOL WINAPI EnumJobsW(HANDLE hPrinter, DWORD FirstJob, DWORD NoJobs, DWORD Level, LPBYTE pJob, DWORD cbBuf,
                      LPDWORD pcbNeeded, LPDWORD pcReturned) {
  return Finish(EnumJobs(hPrinter, FirstJob, NoJobs, Level, pJob, cbBuf, pcbNeeded, pcReturned));
}

BOOL WINAPI SetJobW(HANDLE hPrinter, DWORD JobId, DWORD Level, LPBYTE pJob, DWORD Command) {
  return Finish(SetJob(hPrinter, JobId, Level, pJob, Command));
}

DWORD ZeptAddJob(LPCWSTR printerName, const ZEPT_JOB *job) {
  DWORD id = 0;
  Finish(AddJob(printerName, job, id));
  return id;
}

DWORD ZeptPrinterDsUpdateCount(LPCWSTR printerName) {
  DWORD count = (DWORD)-1;
  Finish(DsUpdateCount(printerName, count));
  return count;
}
