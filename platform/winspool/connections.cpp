// Printer connections: the printers each user has connected to. The printer's driver hears of
// a user's first connection and of its removal (PRINTER_EVENT_ADD_CONNECTION and
// PRINTER_EVENT_DELETE_CONNECTION) once the spooler has recorded it; its answer is not asked.
//
// Caveats: the machine has no other print servers, so a connection is made to one of its own
// printers, named as it is ("Office" or "\\server\Office" alike). Connecting again to a printer
// already connected succeeds without a second event.
#include <sqlite3.h>

#include "platform/internal/db.h"
#include "platform/internal/identity.h"
#include "platform/winspool/printer_events.h"
#include "platform/winspool/spool.h"
#include "winddiui.h"

namespace plat::spool {

namespace {

// Records (add) or removes the calling user's connection to the printer `pName`; `changed` is
// false when there was nothing to do. A Windows error.
uint32_t Record(LPWSTR pName, bool add, int64_t &id, std::u16string &name, bool &changed) {
  changed = false;
  if (uint32_t e = Ready()) return e;
  if (!pName || !pName[0]) return ERROR_INVALID_PRINTER_NAME;
  std::string sid = CurrentIdentity().sid;
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  if (uint32_t e = FindPrinterByName(std::u16string_view(pName, Length(pName)), id)) return e;
  {
    DbStmt q("SELECT name FROM spl_printers WHERE id=?");
    if (!q) return ERROR_GEN_FAILURE;
    sqlite3_bind_int64(q.stmt(), 1, id);
    if (sqlite3_step(q.stmt()) != SQLITE_ROW) return ERROR_INVALID_PRINTER_NAME;
    name = ColumnOptText(q.stmt(), 0).value_or(u"");
  }
  DbStmt q(add ? "INSERT OR IGNORE INTO spl_connections(printer, sid) VALUES(?, ?)"
               : "DELETE FROM spl_connections WHERE printer=? AND sid=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_int64(q.stmt(), 1, id);
  sqlite3_bind_text(q.stmt(), 2, sid.c_str(), (int)sid.size(), SQLITE_TRANSIENT);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  changed = sqlite3_changes(Db()) > 0;
  // Removing a connection the user does not have fails as for an unknown printer.
  if (!add && !changed) return ERROR_INVALID_PRINTER_NAME;
  return txn.Commit();
}

uint32_t Connect(LPWSTR pName, bool add) {
  int64_t id = 0;
  std::u16string name;
  bool changed = false;
  if (uint32_t e = Record(pName, add, id, name, changed)) return e;
  if (!changed) return 0;
  HANDLE h = AddPrinterHandle(id, PRINTER_ACCESS_USE);
  SendPrinterEvent(h, name, add ? PRINTER_EVENT_ADD_CONNECTION : PRINTER_EVENT_DELETE_CONNECTION);
  RemovePrinterHandle(h);
  return 0;
}

}  // namespace

}  // namespace plat::spool

using namespace plat::spool;

BOOL WINAPI AddPrinterConnectionW(LPWSTR pName) { return Finish(Connect(pName, true)); }

BOOL WINAPI DeletePrinterConnectionW(LPWSTR pName) { return Finish(Connect(pName, false)); }
