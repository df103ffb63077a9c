// Documents sent to a printer: a job per document, its bytes in a spool file on the machine's
// drive that only the job's owner, administrators and the spooler may open, its pages counted.
// A job takes the devmode of the handle it is started on (OpenPrinterW's or ResetPrinterW's),
// else the printer's default devmode.
//
// A job being spooled belongs to the process that started it. That process holds a lock on the
// job's lock file "<machine root>/objects/spooljob.<id>" (a byte lock of the kind the machine's
// named objects hold, which the host drops however the process ends) from before the job is
// listed in spl_spooling until after it is taken off the list. A job still listed while nobody
// holds its lock was left by a process that died: the spooler ends it as it ends the document of
// a client whose handle died with its process, with the processing of EndDocPrinter, so the job
// is kept with the bytes and pages it was given. Whoever reads the queue next ends such jobs
// (there is no spooler process to notice the death).
//
// While a job spools, its bytes go only to the spool file, appended through a host descriptor
// of its own (the file's last-write time is set once, when the document ends, not on every
// call). Its size and pages are not committed to the job's row on every call but kept in a
// progress record at the head of the job's lock file, mapped into the spooling process and
// stored to after each write has reached the spool file (no host call). Readers of the queue
// take a spooling job's size and pages from it; the row gets them when the document ends. A job
// ended for a dead process takes the last record, and its spool file is cut back to the
// recorded size: bytes of a write the process did not finish are not kept as if they were whole.
//
// Caveats: only RAW data is spooled and nothing prints it; pOutputFile is not supported; a job
// ended for a dead process skips the DevQueryPrintEx check of EndDocPrinter (it would load the
// configuration library into whichever process reads the queue), and a page it began but never
// ended is not counted.
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "platform/internal/db.h"
#include "platform/internal/files.h"
#include "platform/internal/host.h"
#include "platform/internal/host_sync.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/security.h"
#include "platform/winspool/spool.h"
#include "zeptsim/spooler.h"

namespace plat::spool {

namespace {

struct Document {
  DWORD jobId = 0;
  HANDLE file = INVALID_HANDLE_VALUE;  // held open without sharing while the job spools
  int data = -1;                       // host descriptor the job's bytes are written through
  std::u16string path;
  bool inPage = false;
  uint64_t size = 0;
  DWORD pages = 0;
  int ownerLock = -1;  // host descriptor of the job's lock file, locked while the job spools
  void *progress = nullptr;  // the lock file's progress record, mapped; null: the row is updated
  uint32_t sequence = 0;     // of the record's slot written last
};

std::mutex gLock;
std::map<uintptr_t, Document> gDocs;  // by printer handle
DWORD gWriteState = ZEPT_SPOOL_WRITE_NORMAL, gWriteValue = 0;

std::u16string SpoolPath(DWORD jobId) {
  char digits[16];
  snprintf(digits, sizeof digits, "%05u", jobId);
  std::u16string p = u"C:\\Windows\\System32\\spool\\PRINTERS\\";
  for (const char *c = digits; *c; ++c) p.push_back((char16_t)*c);
  return p + u".SPL";
}

// Runs `fn` as the spooler (which owns the spool folder), restoring the caller's context.
template <class Fn>
auto AsSpooler(Fn fn) {
  bool was = ThreadLeaveSpooler();
  ThreadEnterSpooler();
  auto r = fn();
  ThreadLeaveSpooler();
  if (was) ThreadEnterSpooler();
  return r;
}

// The owner-only descriptor of a spool file.
uint32_t OwnerOnly(const Identity &owner, SdRec &sd) {
  std::string user, admins, system;
  if (!SidFromText(owner.sid, user) || !SidFromText(kSidAdministrators, admins) || !SidFromText(kSidSystem, system))
    return ERROR_INVALID_SID;
  sd.owner = user;
  sd.group = user;
  sd.daclPresent = true;
  for (const std::string *sid : {&user, &admins, &system}) {
    AceRec ace;
    ace.mask = FILE_ALL_ACCESS;
    ace.sid = *sid;
    sd.dacl.push_back(ace);
  }
  return 0;
}

// ---- the process that spools a job ----------------------------------------------------------

constexpr char kObjectsFolder[] = "objects";

// Host path of job `jobId`'s lock file, its folder made when missing; "" without a machine.
std::string OwnerLockPath(DWORD jobId) {
  const std::string &root = MachineRoot();
  if (root.empty()) return "";
  std::string dir = root + "/" + kObjectsFolder;
  host::Stat st;
  host::StatPath(dir, st);
  if (!st.exists) host::MakeDir(dir, 0755);
  return dir + "/spooljob." + std::to_string(jobId);
}

// Takes the lock that tells the job's process is alive; a Windows error.
uint32_t OwnerLockTake(DWORD jobId, int &fd) {
  fd = -1;
  std::string path = OwnerLockPath(jobId);
  if (path.empty()) return 0;
  int f = -1;
  if (uint32_t e = host::LockFileOpen(path, f)) return e;
  if (uint32_t e = host::LockWait(f, host::kLockRef, true)) {
    host::Close(f);
    host::Unlink(path);
    return e;
  }
  fd = f;
  return 0;
}

// The progress record at the head of a job's lock file: two slots, each with the bytes and pages
// spooled, a sequence number and a check word, written in turn. A process killed while it stores
// one slot leaves the other whole; a reader racing a store finds the slot's check word wrong.
struct ProgressSlot {
  uint64_t size;
  uint32_t pages;
  uint32_t sequence;
  uint64_t check;
};
struct ProgressRecord {
  ProgressSlot slot[2];
};
constexpr uint64_t kProgressMagic = 0x5a45505453504c31ull;

uint64_t ProgressCheck(const ProgressSlot &s) {
  return (s.size * 0x9e3779b97f4a7c15ull) ^ ((uint64_t)s.pages << 32 | s.sequence) ^ kProgressMagic;
}

// Stores the document's size and pages into the slot after the last one written; the check word
// last, so a reader sees the new values once it matches them.
void ProgressPublish(Document &d) {
  ProgressSlot &to = static_cast<ProgressRecord *>(d.progress)->slot[++d.sequence & 1];
  ProgressSlot v = {d.size, d.pages, d.sequence, 0};
  std::atomic_ref<uint64_t>(to.check).store(0, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  std::atomic_ref<uint64_t>(to.size).store(v.size, std::memory_order_relaxed);
  std::atomic_ref<uint32_t>(to.pages).store(v.pages, std::memory_order_relaxed);
  std::atomic_ref<uint32_t>(to.sequence).store(v.sequence, std::memory_order_relaxed);
  std::atomic_ref<uint64_t>(to.check).store(ProgressCheck(v), std::memory_order_release);
}

// Writes a record of nothing spooled into the held lock file and maps it. Without the mapping the
// document's row is updated on every write instead.
void ProgressMap(Document &d) {
  ProgressRecord zero = {};
  zero.slot[0].check = ProgressCheck(zero.slot[0]);
  if (d.ownerLock < 0 || host::WriteAt(d.ownerLock, &zero, sizeof zero, 0)) return;
  d.progress = host::LockFileMap(d.ownerLock, sizeof(ProgressRecord));
  d.sequence = 0;
}

// The size and pages a spooling job's process last recorded (its whole slot of the higher
// sequence); false when there is no whole slot (no lock file, or none written yet).
bool ProgressRead(DWORD jobId, uint64_t &size, DWORD &pages) {
  std::string path = OwnerLockPath(jobId);
  int f = -1;
  if (path.empty() || host::OpenFile(path, host::kRead, 0, f)) return false;
  bool ok = false;
  for (int tries = 0; tries < 100 && !ok; tries++) {
    ProgressRecord r = {};
    size_t got = 0;
    if (host::ReadAt(f, &r, sizeof r, 0, got) || got != sizeof r) break;
    const ProgressSlot *best = nullptr;
    for (const ProgressSlot &s : r.slot)
      if (s.check == ProgressCheck(s) && (!best || (int32_t)(s.sequence - best->sequence) > 0)) best = &s;
    if ((ok = best != nullptr)) size = best->size, pages = best->pages;
  }
  host::Close(f);
  return ok;
}

// Unmaps the progress record, drops the lock (once the job is off the list) and removes the lock
// file.
void OwnerLockDrop(Document &d) {
  host::LockFileUnmap(d.progress, sizeof(ProgressRecord));
  d.progress = nullptr;
  if (d.ownerLock < 0) return;
  host::Close(d.ownerLock);
  d.ownerLock = -1;
  std::string path = OwnerLockPath(d.jobId);
  if (!path.empty()) host::Unlink(path);
}

// True while some process holds job `jobId`'s lock. A lock file that cannot be opened counts as
// held: a job is never ended on a doubt.
bool OwnerAlive(DWORD jobId) {
  std::string path = OwnerLockPath(jobId);
  if (path.empty()) return true;
  int f = -1;
  if (host::LockFileOpen(path, f)) return true;
  bool held = host::LockHeldElsewhere(f, host::kLockRef);
  host::Close(f);
  return held;
}

// Cuts job `jobId`'s spool file back to `size` bytes when it holds more; false when it cannot.
bool SpoolFileCut(DWORD jobId, uint64_t size) {
  char path[4096];
  if (!ZeptHostPathOf((LPCWSTR)SpoolPath(jobId).c_str(), path, sizeof path)) return false;
  host::Stat st;
  if (host::StatPath(path, st)) return false;
  if (!st.exists || st.size <= size) return true;
  int f = -1;
  if (host::OpenFile(path, host::kWrite, 0, f)) return false;
  bool ok = host::Truncate(f, size) == 0;
  host::Close(f);
  return ok;
}

// The listed jobs (DbLock held by the caller or taken here).
std::vector<DWORD> SpoolingJobs() {
  std::vector<DWORD> ids;
  std::lock_guard<std::recursive_mutex> g(DbLock());
  DbStmt q("SELECT job FROM spl_spooling ORDER BY job");
  if (!q) return ids;
  while (sqlite3_step(q.stmt()) == SQLITE_ROW) ids.push_back((DWORD)sqlite3_column_int64(q.stmt(), 0));
  return ids;
}

uint32_t UpdateJob(DWORD jobId, int64_t status, uint64_t size, DWORD pages) {
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q(status < 0 ? "UPDATE spl_jobs SET size=?, totalpages=? WHERE id=?"
                      : "UPDATE spl_jobs SET size=?, totalpages=?, status=? WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_stmt *st = q.stmt();
  sqlite3_bind_int64(st, 1, (int64_t)size);
  sqlite3_bind_int64(st, 2, pages);
  int n = 3;
  if (status >= 0) sqlite3_bind_int64(st, n++, status);
  sqlite3_bind_int64(st, n, jobId);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

// Deletes a job's row and spool file (the file first closed), then drops the job's lock.
void DeleteJob(Document &d) {
  if (d.data >= 0) host::Close(d.data);
  d.data = -1;
  if (d.file != INVALID_HANDLE_VALUE) CloseHandle(d.file);
  d.file = INVALID_HANDLE_VALUE;
  AsSpooler([&] { return DeleteFileW((LPCWSTR)d.path.c_str()); });
  {
    DbTxn txn;
    DbStmt q("DELETE FROM spl_jobs WHERE id=?");
    DbStmt listed("DELETE FROM spl_spooling WHERE job=?");
    if (txn.ok() && q && listed) {
      sqlite3_bind_int64(q.stmt(), 1, d.jobId);
      sqlite3_bind_int64(listed.stmt(), 1, d.jobId);
      if (sqlite3_step(q.stmt()) == SQLITE_DONE && sqlite3_step(listed.stmt()) == SQLITE_DONE) txn.Commit();
    }
  }
  OwnerLockDrop(d);
}

// The end of spooling: the job's final size and pages, status 0 (queued), off the list of jobs
// being spooled. A Windows error.
uint32_t FinishJob(DWORD jobId, uint64_t size, DWORD pages) {
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q("UPDATE spl_jobs SET size=?, totalpages=?, status=0 WHERE id=?");
  DbStmt listed("DELETE FROM spl_spooling WHERE job=?");
  if (!q || !listed) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, (int64_t)size);
  sqlite3_bind_int64(q.stmt(), 2, pages);
  sqlite3_bind_int64(q.stmt(), 3, jobId);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  sqlite3_bind_int64(listed.stmt(), 1, jobId);
  rc = sqlite3_step(listed.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

uint32_t StartDoc(HANDLE h, DWORD level, LPBYTE info, DWORD &jobId) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  if (level != 1) return ERROR_INVALID_LEVEL;
  if (!info) return ERROR_INVALID_PARAMETER;
  if (!(ref.granted & PRINTER_ACCESS_USE)) return ERROR_ACCESS_DENIED;
  const DOC_INFO_1W *di = reinterpret_cast<const DOC_INFO_1W *>(info);
  if (di->pOutputFile) return ERROR_NOT_SUPPORTED;
  if (di->pDatatype && Fold(std::u16string_view(di->pDatatype, Length(di->pDatatype))) != Fold(u"RAW"))
    return ERROR_INVALID_DATATYPE;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (gDocs.count((uintptr_t)h)) return ERROR_INVALID_PRINTER_STATE;
  }
  if (uint32_t e = Ready()) return e;
  Identity me = CurrentIdentity();
  Document d;
  {
    DbTxn txn;
    if (!txn.ok()) return ERROR_BUSY;
    // The handle's devmode, else the printer's.
    DbStmt q(
        "INSERT INTO spl_jobs(printer, machine, user, document, datatype, status, priority, totalpages,"
        " pagesprinted, size, submitted, devmode)"
        " SELECT id, NULL, ?, ?, 'RAW', ?, defpriority, 0, 0, 0, ?, COALESCE(?, devmode) FROM spl_printers WHERE id=?");
    DbStmt listed("INSERT INTO spl_spooling(job) VALUES(?)");
    if (!q || !listed) return ERROR_GEN_FAILURE;
    sqlite3_stmt *st = q.stmt();
    BindText(st, 1, me.user);
    BindOptText(st, 2, Text(di->pDocName));
    sqlite3_bind_int64(st, 3, JOB_STATUS_SPOOLING);
    sqlite3_bind_int64(st, 4, ClockNowFileTime());
    if (ref.devmode)
      sqlite3_bind_blob(st, 5, ref.devmode->data(), (int)ref.devmode->size(), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(st, 5);
    sqlite3_bind_int64(st, 6, ref.id);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return DbError(rc);
    if (sqlite3_changes(Db()) == 0) return ERROR_INVALID_HANDLE;  // the printer was deleted
    d.jobId = (DWORD)sqlite3_last_insert_rowid(Db());
    // The lock is held before the job is listed, so a listed job without a holder is dead.
    if (uint32_t e = OwnerLockTake(d.jobId, d.ownerLock)) return e;
    sqlite3_bind_int64(listed.stmt(), 1, d.jobId);
    rc = sqlite3_step(listed.stmt());
    uint32_t e = rc == SQLITE_DONE ? txn.Commit() : DbError(rc);
    if (e) {
      OwnerLockDrop(d);
      return e;
    }
  }
  ProgressMap(d);
  d.path = SpoolPath(d.jobId);
  SdRec sd;
  uint32_t err = OwnerOnly(me, sd);
  if (!err) {
    d.file = AsSpooler([&] {
      return CreateFileW((LPCWSTR)d.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    });
    if (d.file == INVALID_HANDLE_VALUE) err = GetLastError();
  }
  if (!err) {
    char host[4096];
    err = ZeptHostPathOf((LPCWSTR)d.path.c_str(), host, sizeof host) ? SecWriteHostSd(host, sd) : ERROR_PATH_NOT_FOUND;
    if (!err) err = host::OpenFile(host, host::kWrite, 0, d.data);
  }
  if (err) {
    DeleteJob(d);
    return err;
  }
  jobId = d.jobId;
  std::lock_guard<std::mutex> g(gLock);
  gDocs[(uintptr_t)h] = d;
  return 0;
}

// Runs `fn` on the handle's open document; ERROR_SPL_NO_STARTDOC without one.
template <class Fn>
uint32_t WithDoc(HANDLE h, Fn fn) {
  PrinterRef ref;
  if (uint32_t e = LookupPrinterHandle(h, ref)) return e;
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDocs.find((uintptr_t)h);
  if (it == gDocs.end()) return ERROR_SPL_NO_STARTDOC;
  return fn(it->second);
}

uint32_t Write(HANDLE h, LPVOID buf, DWORD cb, LPDWORD written) {
  if (!written) return RPC_X_NULL_REF_POINTER;
  *written = 0;
  if (!buf && cb) return ERROR_INVALID_PARAMETER;
  return WithDoc(h, [&](Document &d) -> uint32_t {
    if (gWriteState == ZEPT_SPOOL_WRITE_FAIL) return gWriteValue ? gWriteValue : ERROR_WRITE_FAULT;
    DWORD n = gWriteState == ZEPT_SPOOL_WRITE_SHORT && cb > gWriteValue ? gWriteValue : cb;
    size_t done = 0;
    uint32_t e = n ? host::Write(d.data, buf, n, done) : 0;
    d.size += done;
    *written = (DWORD)done;
    if (d.progress) {
      ProgressPublish(d);
      return e;
    }
    uint32_t u = UpdateJob(d.jobId, -1, d.size, d.pages);
    return e ? e : u;
  });
}

}  // namespace

void EndJobsOfDeadOwners() {
  if (Ready()) return;
  std::vector<DWORD> dead;
  for (DWORD id : SpoolingJobs())
    if (!OwnerAlive(id)) dead.push_back(id);
  if (dead.empty()) return;
  // The jobs ended here, and those their own process ended meanwhile (whose lock file the test
  // above may have made again): their lock files go.
  std::vector<DWORD> done;
  {
    DbTxn txn;
    DbStmt listed("SELECT 1 FROM spl_spooling WHERE job=?");
    DbStmt end("UPDATE spl_jobs SET status=0 WHERE id=?");
    DbStmt endAt("UPDATE spl_jobs SET status=0, size=?, totalpages=? WHERE id=?");
    DbStmt unlist("DELETE FROM spl_spooling WHERE job=?");
    if (!txn.ok() || !listed || !end || !endAt || !unlist) return;
    for (DWORD id : dead) {
      // Again inside the transaction: a live owner takes its job off the list before it lets go
      // of the lock, and cannot do so while this transaction runs.
      sqlite3_reset(listed.stmt());
      sqlite3_bind_int64(listed.stmt(), 1, id);
      int rc = sqlite3_step(listed.stmt());
      if (rc == SQLITE_DONE) done.push_back(id);
      if (rc != SQLITE_ROW || OwnerAlive(id)) continue;
      // The job keeps what its process last recorded, and its spool file no more than that.
      uint64_t size = 0;
      DWORD pages = 0;
      sqlite3_stmt *ending = end.stmt();
      if (ProgressRead(id, size, pages)) {
        SpoolFileCut(id, size);  // a file that cannot be cut keeps bytes past the size, not counted
        ending = endAt.stmt();
        sqlite3_reset(ending);
        sqlite3_bind_int64(ending, 1, (int64_t)size);
        sqlite3_bind_int64(ending, 2, pages);
        sqlite3_bind_int64(ending, 3, id);
      } else {
        sqlite3_reset(ending);
        sqlite3_bind_int64(ending, 1, id);
      }
      sqlite3_reset(unlist.stmt());
      sqlite3_bind_int64(unlist.stmt(), 1, id);
      if (sqlite3_step(ending) != SQLITE_DONE || sqlite3_step(unlist.stmt()) != SQLITE_DONE) return;
      done.push_back(id);
    }
    if (txn.Commit()) return;
  }
  for (DWORD id : done) {
    std::string path = OwnerLockPath(id);
    if (!path.empty()) host::Unlink(path);
  }
}

bool SpoolingProgress(DWORD jobId, uint64_t &size, DWORD &pages) { return ProgressRead(jobId, size, pages); }

void DeleteSpoolFile(DWORD jobId) {
  std::u16string path = SpoolPath(jobId);
  AsSpooler([&] { return DeleteFileW((LPCWSTR)path.c_str()); });
}

void DocAbandon(HANDLE h) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDocs.find((uintptr_t)h);
  if (it == gDocs.end()) return;
  DeleteJob(it->second);
  gDocs.erase(it);
}

}  // namespace plat::spool

using namespace plat::spool;

DWORD WINAPI StartDocPrinterW(HANDLE hPrinter, DWORD Level, LPBYTE pDocInfo) {
  DWORD id = 0;
  Finish(StartDoc(hPrinter, Level, pDocInfo, id));
  return id;
}

BOOL WINAPI StartPagePrinter(HANDLE hPrinter) {
  return Finish(WithDoc(hPrinter, [](Document &d) -> uint32_t {
    if (d.inPage) return ERROR_INVALID_PRINTER_STATE;
    d.inPage = true;
    return 0;
  }));
}

BOOL WINAPI EndPagePrinter(HANDLE hPrinter) {
  return Finish(WithDoc(hPrinter, [](Document &d) -> uint32_t {
    if (!d.inPage) return ERROR_INVALID_PRINTER_STATE;
    d.inPage = false;
    ++d.pages;
    if (d.progress) {
      ProgressPublish(d);
      return 0;
    }
    return UpdateJob(d.jobId, -1, d.size, d.pages);
  }));
}

BOOL WINAPI WritePrinter(HANDLE hPrinter, LPVOID pBuf, DWORD cbBuf, LPDWORD pcWritten) {
  return Finish(Write(hPrinter, pBuf, cbBuf, pcWritten));
}

// Ends the document: the spool file is flushed and closed and the job waits in the queue. A
// file that cannot be flushed fails the call and deletes the job, so no partial job is queued.
// On a printer with PRINTER_ATTRIBUTE_ENABLE_DEVQ the complete job then goes through the
// configuration library's DevQueryPrintEx, which may write the job's form into its devmode;
// a job it refuses is held (JOB_STATUS_BLOCKED_DEVQ). A failing check leaves the job queued.
BOOL WINAPI EndDocPrinter(HANDLE hPrinter) {
  DWORD jobId = 0;
  uint32_t e = WithDoc(hPrinter, [&](Document &d) -> uint32_t {
    jobId = d.jobId;
    if (d.inPage) ++d.pages, d.inPage = false;
    uint32_t err = host::Sync(d.data);
    if (!err) err = host::SetTimes(d.data, -1, plat::HostNsFromFileTime(plat::ClockNowFileTime()));
    if (uint32_t e = host::Close(d.data); e && !err) err = e;
    d.data = -1;
    if (!CloseHandle(d.file) && !err) err = GetLastError();
    d.file = INVALID_HANDLE_VALUE;
    if (!err) err = FinishJob(d.jobId, d.size, d.pages);
    if (err)
      DeleteJob(d);
    else
      OwnerLockDrop(d);
    gDocs.erase((uintptr_t)hPrinter);
    return err;
  });
  if (!e) {
    BOOL verdict = TRUE;
    std::string after;
    DevqCheckJob(hPrinter, jobId, false, true, verdict, after);
  }
  return Finish(e);
}

BOOL WINAPI AbortPrinter(HANDLE hPrinter) {
  return Finish(WithDoc(hPrinter, [&](Document &d) -> uint32_t {
    DeleteJob(d);
    gDocs.erase((uintptr_t)hPrinter);
    return 0;
  }));
}

void ZeptSpoolSetWriteState(DWORD state, DWORD value) {
  std::lock_guard<std::mutex> g(gLock);
  gWriteState = state;
  gWriteValue = value;
}
