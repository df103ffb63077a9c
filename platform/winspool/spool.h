// Shared parts of the simulated spooler: its tables in the machine's state database, the
// printer handles of this process and the packing of query answers into callers' buffers.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/internal/db.h"

#include "windows.h"
#include "winspool.h"

namespace plat::spool {

// Creates the spooler's tables (and the built-in forms) for this connection; a Windows error.
uint32_t Ready();

// ---- printer handles ----------------------------------------------------------------------
struct PrinterRef {
  int64_t id = 0;         // row id of the printer (stable across renames)
  ACCESS_MASK granted = 0;
  // The devmode the handle's documents are printed with (OpenPrinterW's or ResetPrinterW's);
  // null: the printer's default devmode.
  std::shared_ptr<const std::string> devmode;
};

HANDLE AddPrinterHandle(int64_t printerId, ACCESS_MASK granted, std::shared_ptr<const std::string> devmode = nullptr);
// Sets the devmode of the handle's later documents (null: the printer's default again).
uint32_t SetPrinterHandleDevmode(HANDLE h, std::shared_ptr<const std::string> devmode);
// 0 and the handle's printer; ERROR_INVALID_HANDLE for an unknown or closed handle.
uint32_t LookupPrinterHandle(HANDLE h, PrinterRef &out);
bool RemovePrinterHandle(HANDLE h);
// Deletes the job and spool file of a document still open on the handle.
void DocAbandon(HANDLE h);
// Deletes the spool file of a job (as the spooler); nothing when there is none.
void DeleteSpoolFile(DWORD jobId);
// Ends the jobs whose spooling process has died, as EndDocPrinter ends a document: each is kept
// with what it holds and queued (status 0). Called before the queue is read.
void EndJobsOfDeadOwners();
// The size and pages a job being spooled has reached, as its process last recorded them; false
// when there is no record (the job's row holds them).
bool SpoolingProgress(DWORD jobId, uint64_t &size, DWORD &pages);

// The row id of the printer named `name` (without regard to case); ERROR_INVALID_PRINTER_NAME
// when there is none (DbLock held).
uint32_t FindPrinterByName(std::u16string_view name, int64_t &id);

// True when the printer row `id` still exists (DbLock held).
bool PrinterExists(int64_t id);

// ---- the job check of the printer's configuration library --------------------------------
// Runs the configuration library's DevQueryPrintEx on job `jobId` of the handle's printer when
// the printer has PRINTER_ATTRIBUTE_ENABLE_DEVQ (or `always`): `verdict` (TRUE without a check)
// and the job's devmode as the library left it in `after`. With `store`, the devmode goes back
// into the job and a refused job is held (JOB_STATUS_BLOCKED_DEVQ). A Windows error.
uint32_t DevqCheckJob(HANDLE h, DWORD jobId, bool always, bool store, BOOL &verdict, std::string &after);

// ---- text and names -----------------------------------------------------------------------
typedef std::optional<std::u16string> OptText;

std::u16string Fold(std::u16string_view s);
size_t Length(LPCWSTR s);
OptText Text(LPCWSTR s);  // nullopt for a null pointer
void BindText(sqlite3_stmt *st, int i, std::u16string_view s);
void BindOptText(sqlite3_stmt *st, int i, const OptText &s);
OptText ColumnOptText(sqlite3_stmt *st, int i);
std::string ColumnBlob(sqlite3_stmt *st, int i);

// Splits "\\server\name" into its server part ("\\server") and checks a printer name: not empty,
// at most 220 characters, no ',' and no '\' outside the server prefix. False when invalid.
bool SplitPrinterName(std::u16string_view name, std::u16string &server);

// The driver directory of the machine and its version-3 folder.
std::u16string DriverDirectory();  // C:\Windows\System32\spool\drivers\x64
std::u16string DriverFolder();     // ...\x64\3

// True when `env` (null: the default) names this machine's environment "Windows x64"; `known`
// tells whether it is one of Windows' environment names at all.
bool IsOwnEnvironment(LPCWSTR env, bool &known);

// The bytes of a caller's devmode (public part and private bytes); false when it is malformed.
bool DevmodeBytes(const DEVMODEW *dm, std::string &out);

// ---- packing ------------------------------------------------------------------------------
// Builds an answer of records followed by their variable-length data, as Windows lays it out:
// the records back to back, then every string and devmode in the order they were added, each
// aligned to its natural boundary; pointer fields point into the caller's buffer.
class Packer {
 public:
  // Appends a record (copied); returns its offset.
  size_t Record(const void *rec, size_t size);
  // Sets the pointer field at `fieldOffset` (from the start of the answer) to a copy of `s`
  // with its terminator, or null.
  void String(size_t fieldOffset, const OptText &s);
  // The same for a list of strings ending with an empty one (REG_MULTI_SZ form).
  void MultiString(size_t fieldOffset, const std::vector<std::u16string> &list);
  // The same for raw bytes aligned to `align` (null when `bytes` is empty).
  void Bytes(size_t fieldOffset, const std::string &bytes, size_t align);

  DWORD Needed() const;
  // Writes the answer when it fits in cb bytes; false (nothing written) otherwise.
  bool Write(LPBYTE buf, DWORD cb) const;

 private:
  struct Blob {
    size_t field;
    std::string bytes;
    size_t align;
  };
  std::string records_;
  std::vector<Blob> blobs_;
};

// Answers of one query kept under one stamp of the records (db.h), by a key the query makes of
// its arguments, with a count it reports beside them; used under DbLock(). A query whose
// answer depends on the records alone asks here first: a new stamp forgets every answer.
class KeptAnswers {
 public:
  struct Answer {
    int64_t key = 0;
    Packer packed;
    DWORD count = 0;
  };
  // The answer kept for `key` under `now`, or null.
  const Answer *Find(const DbStamp &now, int64_t key) { return kept_.Find(now, key); }
  // Keeps the answer for `key` when `now` is whole; the answer as kept (or as given).
  const Answer &Keep(const DbStamp &now, int64_t key, Packer &&packed, DWORD count = 0);

 private:
  DbKept<int64_t, Answer> kept_{8};
  Answer loose_;  // an answer under a stamp that is not whole
};

// The usual ending of a query: checks the buffer arguments, reports the size and writes the
// answer. 0, ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_USER_BUFFER or RPC_X_NULL_REF_POINTER.
uint32_t Deliver(const Packer &p, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded);

// The single exit of a BOOL function: sets the last error on failure.
BOOL Finish(uint32_t e);

// A FILETIME count as a SYSTEMTIME (UTC).
SYSTEMTIME SystemTimeOf(int64_t fileTime);

}  // namespace plat::spool
