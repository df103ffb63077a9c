// The spooler's calls into printers' configuration libraries: printer events, the default
// devmode of a new printer, the driver upgrade and the conversion of stored devmodes.
//
// The spooler runs these calls in its own process as its own identity (SYSTEM) impersonating
// the client whose request caused them: here the calling thread enters the spooler's context,
// impersonates the caller, calls the library and returns to the caller's identity, whatever
// the library left on the thread. A library's RevertToPrinterSelf therefore makes it act as
// SYSTEM until its ImpersonatePrinterClient.
//
// Caveats: a printer whose configuration library cannot be loaded, or lacks the export, gets
// no call (the request goes on as if the library had agreed). The old driver's files are not
// kept apart on an upgrade: DRIVER_UPGRADE_INFO_2 describes the driver as now installed and
// its pOldDriverDirectory is the driver folder. A refused upgrade is not written to an event
// log (the machine keeps none).
#include "platform/winspool/printer_events.h"

#include <sqlite3.h>

#include <vector>

#include "platform/internal/db.h"
#include "platform/internal/handles.h"
#include "platform/internal/identity.h"
#include "platform/internal/security.h"
#include "platform/winspool/config_library.h"
#include "platform/winspool/spool.h"
#include "winddiui.h"

namespace plat::spool {

namespace {

// The largest devmode a library may give back.
constexpr DWORD kMaxDevmode = 1u << 20;
constexpr DWORD kFirstDevmodeBuffer = 4096;

// The thread acts as the spooler impersonating its caller for the life of the object.
class AsSpooler {
 public:
  AsSpooler() : depth_(ThreadContextDepth()) {
    Identity client = CurrentIdentity();
    ThreadEnterSpooler();
    ThreadSetImpersonation(&client, SecurityImpersonation);
  }
  ~AsSpooler() { ThreadTrimContexts(depth_); }
  AsSpooler(const AsSpooler &) = delete;
  AsSpooler &operator=(const AsSpooler &) = delete;

 private:
  size_t depth_;
};

// A primary token of the caller, for the library of PRINTER_EVENT_INITIALIZE (null when the
// handle table is full).
HANDLE CallerToken() {
  auto tok = std::make_shared<TokenObj>();
  tok->id = CurrentIdentity();
  tok->access = TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_IMPERSONATE;
  return HandleAdd(tok);
}

// Calls DrvConvertDevMode in `mode` with the input devmode `in` (may be empty); the devmode it
// gives, or empty.
std::string ConvertDevmode(const ConfigLibrary &library, const std::u16string &name, const std::string &in, DWORD mode) {
  auto convert = library.Find<PFN_DrvConvertDevMode>("DrvConvertDevMode");
  if (!convert) return {};
  std::vector<BYTE> input(in.begin(), in.end());
  DWORD size = std::max<DWORD>(kFirstDevmodeBuffer, (DWORD)in.size());
  for (int attempt = 0; attempt < 2; attempt++) {
    std::vector<BYTE> out(size, 0);
    LONG cb = (LONG)size;
    BOOL ok;
    {
      AsSpooler as;
      ok = convert((LPWSTR)name.c_str(), input.empty() ? nullptr : (PDEVMODEW)input.data(), (PDEVMODEW)out.data(), &cb,
                   mode);
    }
    if (ok) {
      // The library's devmode must lie inside the buffer it was given.
      std::string bytes;
      const DEVMODEW *dm = (const DEVMODEW *)out.data();
      if (size < sizeof(DEVMODEW) || (DWORD)dm->dmSize + dm->dmDriverExtra > size || !DevmodeBytes(dm, bytes)) return {};
      return bytes;
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || cb <= (LONG)size || (DWORD)cb > kMaxDevmode) return {};
    size = (DWORD)cb;
  }
  return {};
}

uint32_t StoreDevmode(int64_t id, const std::string &bytes) {
  DbTxn txn;
  if (!txn.ok()) return ERROR_BUSY;
  DbStmt q("UPDATE spl_printers SET devmode=? WHERE id=?");
  if (!q) return ERROR_GEN_FAILURE;
  sqlite3_bind_blob(q.stmt(), 1, bytes.data(), (int)bytes.size(), SQLITE_TRANSIENT);
  sqlite3_bind_int64(q.stmt(), 2, id);
  int rc = sqlite3_step(q.stmt());
  if (rc != SQLITE_DONE) return DbError(rc);
  return txn.Commit();
}

std::string StoredDevmode(int64_t id) {
  std::lock_guard<std::recursive_mutex> g(DbLock());
  DbStmt q("SELECT devmode FROM spl_printers WHERE id=?");
  if (!q) return {};
  sqlite3_bind_int64(q.stmt(), 1, id);
  return sqlite3_step(q.stmt()) == SQLITE_ROW ? ColumnBlob(q.stmt(), 0) : std::string();
}

}  // namespace

DriverAnswer SendPrinterEvent(HANDLE printer, const std::u16string &name, int event) {
  DriverAnswer a;
  const DWORD saved = GetLastError();
  ConfigLibrary library;
  if (library.Load(printer, nullptr)) return a;
  auto proc = library.Find<PFN_DrvPrinterEvent>("DrvPrinterEvent");
  if (!proc) return a;
  // Connections are made in the user's own session; the other events run where no user sees
  // a window.
  bool connection = event == PRINTER_EVENT_ADD_CONNECTION || event == PRINTER_EVENT_DELETE_CONNECTION;
  HANDLE token = event == PRINTER_EVENT_INITIALIZE ? CallerToken() : nullptr;
  {
    AsSpooler as;
    SetLastError(0);
    a.result = proc((LPWSTR)name.c_str(), event, connection ? 0 : PRINTER_EVENT_FLAG_NO_UI, (LPARAM)token);
    a.error = a.result ? 0 : GetLastError();
  }
  a.called = true;
  if (token) HandleRemove(token);
  SetLastError(saved);  // the caller's request succeeds or fails on its own
  return a;
}

std::string DriverDefaultDevmode(HANDLE printer, const std::u16string &name) {
  ConfigLibrary library;
  if (library.Load(printer, nullptr)) return {};
  return ConvertDevmode(library, name, std::string(), CDM_DRIVER_DEFAULT);
}

void UpgradePrinter(int64_t id, const std::u16string &name) {
  HANDLE h = AddPrinterHandle(id, PRINTER_ALL_ACCESS);
  {
    ConfigLibrary library;
    if (library.Load(h, nullptr) == 0) {
      if (auto upgrade = library.Find<PFN_DrvUpgradePrinter>("DrvUpgradePrinter")) {
        DWORD needed = 0;
        GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &needed);
        std::vector<BYTE> record(needed ? needed : 1);
        const DRIVER_INFO_3W *di = GetPrinterDriverW(h, nullptr, 3, record.data(), needed, &needed)
                                       ? (const DRIVER_INFO_3W *)record.data()
                                       : nullptr;
        std::u16string folder = DriverFolder();
        DRIVER_UPGRADE_INFO_2W two = {};
        two.pPrinterName = (LPWSTR)name.c_str();
        two.pOldDriverDirectory = (LPWSTR)folder.c_str();
        if (di) {
          two.cVersion = di->cVersion;
          two.pName = di->pName;
          two.pEnvironment = di->pEnvironment;
          two.pDriverPath = di->pDriverPath;
          two.pDataFile = di->pDataFile;
          two.pConfigFile = di->pConfigFile;
          two.pHelpFile = di->pHelpFile;
          two.pDependentFiles = di->pDependentFiles;
          two.pMonitorName = di->pMonitorName;
          two.pDefaultDataType = di->pDefaultDataType;
        }
        DRIVER_UPGRADE_INFO_1W one = {(LPWSTR)name.c_str(), (LPWSTR)folder.c_str()};
        AsSpooler as;
        if (!upgrade(2, (LPBYTE)&two)) upgrade(1, (LPBYTE)&one);
      }
      std::string stored = StoredDevmode(id);
      if (!stored.empty()) {
        std::string converted = ConvertDevmode(library, name, stored, CDM_CONVERT);
        if (!converted.empty()) StoreDevmode(id, converted);
      }
    }
  }
  RemovePrinterHandle(h);
}

uint32_t StoreDefaultDevmode(int64_t id, const std::string &bytes) { return StoreDevmode(id, bytes); }

}  // namespace plat::spool
