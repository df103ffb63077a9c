// Loading a printer's configuration library into the calling process.
//
// As a spooler client does, the process keeps a configuration library loaded between the calls
// that use it (device capabilities, document properties, the DevQueryPrintEx check), so that
// consecutive calls find the library, and the state it keeps between calls, in place. A kept
// library is let go at the next load once it has been idle for kKeepMs, once the machine's files
// or the spooler's records (printers, their data and settings) changed since its last call
// ended, or once its file is no longer the one loaded; the next call then loads it afresh. What
// a call of the library changes itself (its cache files, its stamps) does not count.
#include "platform/winspool/config_library.h"

#include <mutex>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/internal/db.h"
#include "platform/internal/host.h"
#include "platform/internal/machine.h"
#include "platform/winspool/spool.h"
#include "zeptsim/machine.h"

namespace plat::spool {

namespace {

constexpr DWORD kKeepMs = 30000;

// What a kept library was loaded under: the machine's change stamp and the spooler's record
// stamp (the rows this process changed and the version other processes' commits advance).
struct KeepStamp {
  FactsStamp machine;
  int64_t ownChanges = -1;
  int64_t dataVersion = -1;
  bool operator==(const KeepStamp &o) const {
    return machine == o.machine && ownChanges == o.ownChanges && dataVersion == o.dataVersion;
  }
};

struct KeptLibrary {
  std::u16string path;
  HMODULE module = nullptr;
  uint64_t dev = 0, ino = 0;  // the host file loaded
  int64_t mtimeNs = 0, ctimeNs = 0;
  DWORD lastUse = 0;
  KeepStamp stamp;  // as its last call ended
};

struct KeptLibraries {
  std::mutex lock;
  std::vector<KeptLibrary> kept;
};

KeptLibraries &Kept() {
  static auto *k = new KeptLibraries;  // never destroyed: libraries may be loaded at exit
  return *k;
}

// The configuration file of the driver record last read for a load, with the printer and the
// stamp it was read under: a load under the same stamp finds the spooler's records as they were,
// so it takes the file without querying them again.
struct DriverRecord {
  std::mutex lock;
  int64_t printerId = -1;
  KeepStamp stamp;
  std::u16string configFile;
};

DriverRecord &LastDriverRecord() {
  static auto *r = new DriverRecord;  // never destroyed: loads may run at exit
  return *r;
}

// Whether `st` identifies one state of the machine and of the spooler's records.
bool StampIsWhole(const KeepStamp &st) { return st.machine.valid() && st.ownChanges >= 0 && st.dataVersion >= 0; }

KeepStamp CurrentStamp() {
  KeepStamp st;
  st.machine = MachineFactsStamp();
  if (!st.machine.valid()) return st;
  const DbStamp records = DbCurrentStamp();
  st.ownChanges = records.ownChanges;
  st.dataVersion = records.dataVersion;
  return st;
}

// The host file facts of `path`; false when it cannot be found. The file is looked up under the
// name as given (its folders as remembered), and only when that misses by the machine's rules.
bool FileFacts(const std::u16string &path, host::Stat &st) {
  ResolvedPath rp;
  if (PathResolve(path, rp, kRememberFolders | kLastUnresolved) == 0 && host::StatPath(rp.host, st) == 0 && st.exists)
    return true;
  return PathResolve(path, rp, kRememberFolders) == 0 && rp.exists && host::StatPath(rp.host, st) == 0 && st.exists;
}

bool SameFile(const KeptLibrary &k, const host::Stat &st) {
  return k.dev == st.dev && k.ino == st.ino && k.mtimeNs == st.mtimeNs && k.ctimeNs == st.ctimeNs;
}

// Loads the library at `path` for the caller and keeps it loaded for the next calls.
// `now` is the stamp read with the driver's record.
HMODULE LoadKept(const std::u16string &path, const KeepStamp &now) {
  KeptLibraries &k = Kept();
  host::Stat file;
  bool known = FileFacts(path, file);
  DWORD tick = GetTickCount();
  std::vector<HMODULE> released;
  {
    std::lock_guard<std::mutex> g(k.lock);
    for (size_t i = 0; i < k.kept.size();) {
      KeptLibrary &e = k.kept[i];
      bool stale = !now.machine.valid() || !(now == e.stamp) || tick - e.lastUse > kKeepMs ||
                   (e.path == path && (!known || !SameFile(e, file)));
      if (stale) {
        released.push_back(e.module);
        k.kept.erase(k.kept.begin() + (ptrdiff_t)i);
      } else {
        i++;
      }
    }
  }
  for (HMODULE m : released) FreeLibrary(m);
  HMODULE module = LoadLibraryW((LPCWSTR)path.c_str());
  if (!module || !known || !now.machine.valid()) return module;
  DWORD saved = GetLastError();
  std::lock_guard<std::mutex> g(k.lock);
  for (KeptLibrary &e : k.kept) {
    if (e.path == path && e.module == module) {
      e.lastUse = tick;
      return module;
    }
  }
  // The kept reference is a load of its own, so that the caller's FreeLibrary leaves it.
  HMODULE again = LoadLibraryW((LPCWSTR)path.c_str());
  if (again) k.kept.push_back({path, again, file.dev, file.ino, file.mtimeNs, file.ctimeNs, tick, now});
  SetLastError(saved);
  return module;
}

}  // namespace

void ReleaseConfigLibrary(HMODULE module) {
  if (!module) return;
  DWORD saved = GetLastError();
  FreeLibrary(module);
  // A call that changed neither the machine's files nor the spooler's records through this
  // process leaves the stamp it was loaded under (the records are not read again): what other
  // processes committed meanwhile then shows at the next load, which loads afresh.
  KeepStamp mine;
  mine.machine = MachineFactsStamp();
  {
    std::lock_guard<std::recursive_mutex> g(DbLock());
    sqlite3 *db = Db();
    mine.ownChanges = db ? sqlite3_total_changes64(db) : -1;
  }
  KeptLibraries &k = Kept();
  std::unique_lock<std::mutex> g(k.lock);
  bool unchanged = false;
  for (KeptLibrary &e : k.kept)
    if (e.module == module) unchanged = e.stamp.machine == mine.machine && e.stamp.ownChanges == mine.ownChanges;
  g.unlock();
  KeepStamp now = unchanged ? KeepStamp() : CurrentStamp();
  g.lock();
  for (KeptLibrary &e : k.kept) {
    if (e.module != module) continue;
    if (!unchanged) e.stamp = now;
    e.lastUse = GetTickCount();
  }
  SetLastError(saved);
}

uint32_t LoadConfigLibrary(HANDLE printer, HMODULE &module) {
  module = nullptr;
  // The driver's record and the stamps the kept library is judged by are read in one read of
  // the spooler's records; the stamp first, so that a record read under the same stamp before
  // stands as it was. A record is read at once into a buffer most records fit.
  // The read ends before the library is loaded: its attach may write.
  std::u16string configFile;
  bool found = false;
  KeepStamp now;
  {
    DbRead once;
    now = CurrentStamp();
    PrinterRef ref;
    const bool known = LookupPrinterHandle(printer, ref) == 0 && StampIsWhole(now);
    DriverRecord &last = LastDriverRecord();
    if (known) {
      std::lock_guard<std::mutex> g(last.lock);
      if (last.printerId == ref.id && last.stamp == now) {
        configFile = last.configFile;
        found = true;
      }
    }
    if (!found) {
      std::vector<BYTE> record(1024);
      DWORD needed = 0;
      if (!GetPrinterDriverW(printer, nullptr, 2, record.data(), (DWORD)record.size(), &needed)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || !needed)
          return GetLastError() ? GetLastError() : ERROR_INVALID_HANDLE;
        record.resize(needed);
        if (!GetPrinterDriverW(printer, nullptr, 2, record.data(), needed, &needed)) return GetLastError();
      }
      const DRIVER_INFO_2W *driver = (const DRIVER_INFO_2W *)record.data();
      if (driver->pConfigFile) configFile = (const char16_t *)driver->pConfigFile;
      if (known) {
        std::lock_guard<std::mutex> g(last.lock);
        last.printerId = ref.id;
        last.stamp = now;
        last.configFile = configFile;
      }
    }
  }
  if (configFile.empty()) return ERROR_UNKNOWN_PRINTER_DRIVER;
  module = LoadKept(configFile, now);
  return module ? 0 : GetLastError();
}

ConfigLibrary::~ConfigLibrary() {
  DWORD saved = GetLastError();  // the library's answer keeps its own last error
  ReleaseConfigLibrary(module_);
  if (opened_) ClosePrinter(printer_);
  SetLastError(saved);
}

uint32_t ConfigLibrary::Load(HANDLE printer, LPCWSTR name) {
  printer_ = printer;
  if (!printer_) {
    if (!name || !name[0]) return ERROR_INVALID_PRINTER_NAME;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)name, &printer_, &use)) return GetLastError();
    opened_ = true;
  }
  return LoadConfigLibrary(printer_, module_);
}

}  // namespace plat::spool
