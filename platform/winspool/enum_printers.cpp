// EnumPrintersW: the machine's own printers, level 4.
#include "platform/internal/db.h"
#include "platform/winspool/spool.h"

namespace plat::spool {

namespace {

uint32_t EnumPrinters(DWORD flags, LPCWSTR name, DWORD level, LPBYTE buf, DWORD cb, LPDWORD pcbNeeded,
                      LPDWORD pcReturned) {
  if (!pcReturned) return RPC_X_NULL_REF_POINTER;
  *pcReturned = 0;
  if (level != 4) return ERROR_INVALID_LEVEL;
  if (name && name[0]) return ERROR_INVALID_NAME;
  if (uint32_t e = Ready()) return e;
  Packer p;
  DWORD count = 0;
  if (flags & PRINTER_ENUM_LOCAL) {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    DbStmt q("SELECT name, server, attributes FROM spl_printers ORDER BY id");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_stmt *st = q.stmt();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      PRINTER_INFO_4W rec = {};
      rec.Attributes = (DWORD)sqlite3_column_int64(st, 2);
      const size_t at = p.Record(&rec, sizeof rec);
      p.String(at + offsetof(PRINTER_INFO_4W, pPrinterName), ColumnOptText(st, 0));
      p.String(at + offsetof(PRINTER_INFO_4W, pServerName), ColumnOptText(st, 1));
      count++;
    }
    if (rc != SQLITE_DONE) return DbError(rc);
  }
  if (uint32_t e = Deliver(p, buf, cb, pcbNeeded)) return e;
  *pcReturned = count;
  return 0;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI EnumPrintersW(DWORD Flags, LPWSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf,
                          LPDWORD pcbNeeded, LPDWORD pcReturned) {
  return Finish(EnumPrinters(Flags, Name, Level, pPrinterEnum, cbBuf, pcbNeeded, pcReturned));
}
