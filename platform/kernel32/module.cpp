// Modules: loading libraries of the machine's drive, their exports and their file names.
//
// A module is a real shared object stored on the simulated drive under its Windows name and
// loaded with the host's dynamic loader; its HMODULE is the loader's handle. Each module counts
// its loads; its DllMain (when it exports one) gets DLL_PROCESS_ATTACH on the first load and
// DLL_PROCESS_DETACH on the last free. All of it runs under one loader lock that the calling
// thread may take again (DllMain may load libraries), as on Windows.
//
// Search order for a name without a path: a loaded module of that file name, then the folder of
// the module that calls, the folder of the process's executable (both only when they live on the
// drive), the system folder, the Windows folder and the current folder. Caveats: Windows searches
// the executable's folder and not the calling module's; the stand-in adds the caller's folder
// first because the driver's libraries, loaded by the spooler, keep their companions beside
// them. PATH is not searched. A relative name with a folder is taken against the current folder.
// Ordinal imports are not supported (GetProcAddress fails with ERROR_PROC_NOT_FOUND), no
// DLL_THREAD_* notifications are sent, and modules still loaded at process exit get no
// DLL_PROCESS_DETACH.
//
// A library keeps its per-thread data in thread-local storage slots (tls.cpp), taken at attach
// and freed at detach as on Windows. Compiler thread-local data in a library loaded here is a
// caveat: the host's loader makes each thread's block of it on first use and drops it lazily
// after the last free, outside the machine, and the sanitizers' leak check can misread such a
// block at exit. The project's libraries have none (a module test checks).
//
// A module freed for the last time leaves the module list (its handle answers no call), but
// the host keeps the object loaded, parked, when putting back its writable data as the load
// left it makes it as a new load would (host_dl.h); a few are kept, the oldest unloaded first.
// A later load of the same file, while its facts vouch that the file is the one loaded
// (file_facts.h), makes the same access checks, then takes the parked object back with its
// data put back, and DllMain gets DLL_PROCESS_ATTACH again; a file changed or replaced since
// unloads the parked object and loads afresh. Windows likewise keeps the image of a freed
// library for a later load, whose data starts again as in the file.
//
// A library loaded as a data file is only read, never executed: a shared object (which has no
// resources here) or a resource bundle (zeptsim/resource_bundle.h), whose bytes the module
// keeps for the resource functions. A bundle that is not sound is refused whole with
// ERROR_BAD_EXE_FORMAT, and a bundle loaded for execution is refused the same way.
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/internal/file_facts.h"
#include "platform/internal/host.h"
#include "platform/internal/host_dl.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/modules.h"
#include "platform/internal/resources.h"
#include "windows.h"
#include "zeptsim/resource_bundle.h"

namespace plat {

namespace {

typedef BOOL(WINAPI *DllMainFn)(HINSTANCE, DWORD, LPVOID);

struct Module {
  HMODULE handle = nullptr;  // the loader's handle, or this record's address | 1 for data files
  void *dl = nullptr;        // null for a data file
  std::u16string path;       // Windows path
  std::string host;          // host path
  int refs = 0;
  bool attached = false;  // DllMain got DLL_PROCESS_ATTACH
  DllMainFn entry = nullptr;  // its DllMain, looked up once at the load that mapped it
  // Its writable data as the host load left it (null: it is unloaded at its last free), and
  // the facts of its file taken before that load.
  std::unique_ptr<const host::DlData> data;
  host::Stat st;
  FactsStamp stamp;
  int64_t readNs = 0;
  std::shared_ptr<const std::vector<uint8_t>> resources;  // a data file's resource bundle; null for none
};

struct Loader {
  std::recursive_mutex lock;
  std::vector<std::unique_ptr<Module>> modules;
  std::vector<std::unique_ptr<Module>> parked;  // freed for the last time, kept loaded; oldest first
};
Loader &L() {
  static Loader *l = new Loader;  // never destroyed: modules may be freed during exit
  return *l;
}

constexpr size_t kParked = 8;  // parked modules kept at most

const DWORD kKnownFlags = DONT_RESOLVE_DLL_REFERENCES | LOAD_LIBRARY_AS_DATAFILE | LOAD_WITH_ALTERED_SEARCH_PATH;

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (host::FoldCase(a[i]) != host::FoldCase(b[i])) return false;
  return true;
}

std::u16string_view FileNameOf(std::u16string_view path) {
  size_t i = path.size();
  while (i > 0 && !IsSep(path[i - 1])) i--;
  return path.substr(i);
}

std::u16string FolderOf(const std::u16string &path) {
  size_t i = path.size();
  while (i > 0 && !IsSep(path[i - 1])) i--;
  if (i == 0) return u"";
  std::u16string dir = path.substr(0, i - 1);
  return dir.size() == 2 ? dir + u"\\" : dir;  // "C:" -> "C:\"
}

bool HasPath(const std::u16string &name) {
  for (char16_t c : name)
    if (IsSep(c)) return true;
  return name.size() >= 2 && name[1] == u':';
}

// Applies Windows' extension rule: a name whose file part has no extension gets ".dll"; a
// trailing dot means "no extension" and is dropped.
std::u16string WithExtension(std::u16string name) {
  const std::u16string file(FileNameOf(name));
  if (!file.empty() && file.back() == u'.') {
    name.pop_back();
  } else if (file.find(u'.') == std::u16string::npos) {
    name += u".dll";
  }
  return name;
}

Module *FindByHandle(HMODULE h) {
  for (auto &m : L().modules)
    if (m->handle == h) return m.get();
  return nullptr;
}

bool IsParked(const void *dl) {
  for (auto &m : L().parked)
    if (m->dl == dl) return true;
  return false;
}

// Takes module `m`, freed for the last time (or refused by its DllMain), off the list: parked
// when it can be, else unloaded.
void Unload(Module *m) {
  auto &mods = L().modules;
  for (size_t i = 0; i < mods.size(); i++) {
    if (mods[i].get() != m) continue;
    std::unique_ptr<Module> gone = std::move(mods[i]);
    mods.erase(mods.begin() + (ptrdiff_t)i);
    if (!gone->dl || !gone->data) {
      host::DlClose(gone->dl);
      return;
    }
    gone->refs = 0;
    gone->attached = false;
    gone->resources.reset();
    auto &parked = L().parked;
    parked.push_back(std::move(gone));
    if (parked.size() > kParked) {
      host::DlClose(parked.front()->dl);
      parked.erase(parked.begin());
    }
    return;
  }
}

// A parked module of the file `hostPath` (the same file reached under another name too) to load
// again, whose facts vouch for the file as `st` (under `stamp`) shows it now, taken off the
// parked list with its data put back; null when none. A parked module of a file changed since
// is unloaded.
std::unique_ptr<Module> Unpark(const std::string &hostPath, const host::Stat &st, const FactsStamp &stamp) {
  std::unique_ptr<Module> back;
  auto &parked = L().parked;
  for (size_t i = 0; i < parked.size();) {
    Module &p = *parked[i];
    if (p.host != hostPath && !(st.exists && p.st.dev == st.dev && p.st.ino == st.ino)) {
      i++;
      continue;
    }
    if (!back && FactsVouchForBytes(p.st, p.stamp, p.readNs, st, stamp)) {
      back = std::move(parked[i]);
      host::DlRestore(*back->data);
    } else {
      host::DlClose(p.dl);
    }
    parked.erase(parked.begin() + (ptrdiff_t)i);
  }
  return back;
}

Module *FindByHost(const std::string &host) {
  for (auto &m : L().modules)
    if (m->host == host) return m.get();
  return nullptr;
}

// A loaded module named by `name` (already given its extension): by full path when it has one,
// else by file name.
Module *FindByName(const std::u16string &name) {
  if (HasPath(name)) {
    std::u16string full;
    if (PathNormalize(name, full)) return nullptr;
    for (auto &m : L().modules)
      if (EqualNoCase(m->path, full)) return m.get();
    return nullptr;
  }
  for (auto &m : L().modules)
    if (EqualNoCase(FileNameOf(m->path), name)) return m.get();
  return nullptr;
}

// Windows path of a loaded object that is not in the module list: its path on the drive, else
// a name in the system folder ("<stem>.dll" for libraries, "<name>.exe" for the executable).
std::u16string NameOfForeign(const std::string &hostPath, bool isMain) {
  std::u16string win = WindowsPathOfHost(hostPath);
  if (!win.empty()) return win;
  size_t slash = hostPath.rfind('/');
  std::string base = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  std::u16string name = host::Utf8ToUtf16(base);
  if (isMain) {
    if (name.size() < 4 || !EqualNoCase(name.substr(name.size() - 4), u".exe")) name += u".exe";
  } else {
    if (name.size() > 3 && name.compare(name.size() - 3, 3, u".so") == 0) name.resize(name.size() - 3);
    if (name.find(u'.') == std::u16string::npos) name += u".dll";
  }
  return SystemDir() + u"\\" + name;
}

// Resolves a module name on the machine. `caller` is an address inside the calling module.
// Gives the resolved file, or a loaded module that answers for a bare name. 0 or
// ERROR_MOD_NOT_FOUND.
uint32_t Resolve(const std::u16string &name, const void *caller, ResolvedPath &rp, Module *&loaded) {
  loaded = nullptr;
  if (HasPath(name)) {
    // A module loaded from that very path answers, as the loader finds a loaded module by its
    // full name before it looks on the disk; else the file is looked up (its folders as
    // remembered under the machine's change stamp).
    if ((loaded = FindByName(name))) return 0;
    if (PathResolve(name, rp, kRememberFolders) || !rp.exists || rp.isDir) return ERROR_MOD_NOT_FOUND;
    return 0;
  }
  if ((loaded = FindByName(name))) return 0;
  // The folders in search order, each worked out only when the ones before it lack the file.
  enum Step { kCallerFolder, kMainFolder, kSystemFolder, kWindowsFolder, kCurrentFolder, kSteps };
  for (int step = 0; step < kSteps; step++) {
    std::u16string f;
    switch (step) {
      case kCallerFolder:
        if (void *h = host::DlHandleOfAddress(caller); h && !IsParked(h)) {
          std::u16string win = WindowsPathOfHost(host::DlPathOfHandle(h));
          if (!win.empty()) f = FolderOf(win);
        }
        if (f.empty()) continue;  // a caller off the drive adds no folder
        break;
      case kMainFolder:
        f = MainModuleFolder();
        if (f.empty()) continue;
        break;
      case kSystemFolder:
        f = SystemDir();
        break;
      case kWindowsFolder:
        f = WindowsDir();
        break;
      default:
        f = CurrentDir();
        break;
    }
    std::u16string cand = f + (f.empty() || IsSep(f.back()) ? u"" : u"\\") + name;
    if (PathResolve(cand, rp, kRememberFolders) == 0 && rp.exists && !rp.isDir) return 0;
  }
  return ERROR_MOD_NOT_FOUND;
}

// ERROR_BAD_EXE_FORMAT unless the file starts like a shared object.
uint32_t CheckImage(const std::string &hostPath) {
  int fd = -1;
  if (uint32_t e = host::OpenFile(hostPath, host::kRead, 0, fd)) return e == ERROR_FILE_NOT_FOUND ? ERROR_MOD_NOT_FOUND : e;
  char magic[4] = {};
  size_t got = 0;
  uint32_t e = host::Read(fd, magic, sizeof magic, got);
  host::Close(fd);
  if (e) return e;
  return got == 4 && memcmp(magic, "\x7f" "ELF", 4) == 0 ? 0 : ERROR_BAD_EXE_FORMAT;
}

// A list of facts kept per host path, bounded: the entry of `hostPath`, null when none.
template <class Kept>
Kept *KeptOf(std::vector<Kept> &kept, const std::string &hostPath) {
  for (Kept &k : kept)
    if (k.host == hostPath) return &k;
  return nullptr;
}

// The entry of `hostPath` to be filled, made when there is none (the oldest going when `bound`
// are kept).
template <class Kept>
Kept &KeptSlot(std::vector<Kept> &kept, const std::string &hostPath, size_t bound) {
  if (Kept *slot = KeptOf(kept, hostPath)) return *slot;
  if (kept.size() >= bound) kept.erase(kept.begin());
  return kept.emplace_back();
}

// The files found to start like a shared object, by host path, with the facts of the file each
// was read from (used under the loader lock): a file whose facts still vouch for the bytes read
// (file_facts.h) starts so without being read again.
struct KeptImage {
  std::string host;
  host::Stat st;
  FactsStamp stamp;
  int64_t readNs = 0;
};
std::vector<KeptImage> &KeptImages() {
  static auto *kept = new std::vector<KeptImage>;  // never destroyed: modules may be loaded at exit
  return *kept;
}
constexpr size_t kKeptImages = 8;

// Checks that the caller may run the file `hostPath` (FILE_EXECUTE) and that it starts like a
// shared object, through one open of it: the access check is remembered with the open's facts
// (file_facts.h) under `stamp`, read before the file's path was looked up. A file kept as
// starting so whose facts still vouch for it is only looked at, and its rights checked with
// those facts: `found` (may be null) are the facts the lookup of its path took after `stamp`,
// else they are asked for. `st` gets the facts the check went by. 0, ERROR_ACCESS_DENIED,
// ERROR_BAD_EXE_FORMAT or ERROR_MOD_NOT_FOUND.
uint32_t CheckLoadable(const std::string &hostPath, const FactsStamp &stamp, const host::Stat *found, host::Stat &st) {
  st = host::Stat();
  if (const KeptImage *kept = KeptOf(KeptImages(), hostPath);
      kept && (found ? (st = *found, true) : !host::StatPath(hostPath, st)) && st.exists && !st.isDir && !st.isLink &&
      FactsVouchForBytes(kept->st, kept->stamp, kept->readNs, st, stamp)) {
    OpenedFile file;  // its descriptor is read by path: the file is not open
    file.id = {st.dev, st.ino, st.ctimeNs};
    file.stamp = stamp;
    return SecCheckOpenFileAccess(hostPath, file, FILE_EXECUTE);
  }
  int fd = -1;
  if (host::OpenFile(hostPath, host::kRead, 0, fd) || host::StatFd(fd, st) || st.isDir) {
    if (fd >= 0) host::Close(fd);
    // The file cannot be opened so: the checks one by one give the exact answer.
    if (uint32_t e = SecCheckFileAccess(hostPath, false, FILE_EXECUTE)) return e;
    return CheckImage(hostPath);
  }
  OpenedFile file;
  file.fd = fd;
  file.id = {st.dev, st.ino, st.ctimeNs};
  file.stamp = stamp;
  uint32_t e = SecCheckOpenFileAccess(hostPath, file, FILE_EXECUTE);
  char magic[4] = {};
  size_t got = 0;
  const int64_t readNs = HostNowNs();
  if (!e) e = host::Read(fd, magic, sizeof magic, got);
  host::Close(fd);
  if (e) return e;
  if (got != 4 || memcmp(magic, "\x7f" "ELF", 4) != 0) return ERROR_BAD_EXE_FORMAT;
  KeptSlot(KeptImages(), hostPath, kKeptImages) = KeptImage{hostPath, st, stamp, readNs};
  return 0;
}

// The sound bundles read last, by host path, with the facts of the file each was read from
// (used under the loader lock): a load of the same file takes the bytes kept while the file's
// facts vouch for them, and does not check again bytes it reads that are the ones kept.
struct KeptBundle {
  std::string host;
  host::Stat st;
  FactsStamp stamp;
  int64_t readNs = 0;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
};
std::vector<KeptBundle> &KeptBundles() {
  static auto *kept = new std::vector<KeptBundle>;  // never destroyed: modules may be loaded at exit
  return *kept;
}
constexpr size_t kKeptBundles = 8;

// Reads a file loaded as data: a shared object keeps no bytes (it has no resources), a sound
// resource bundle keeps all of them; anything else is ERROR_BAD_EXE_FORMAT.
uint32_t ReadDataFile(const std::string &hostPath, std::shared_ptr<const std::vector<uint8_t>> &resources) {
  resources.reset();
  const FactsStamp stamp = MachineFactsStamp();
  if (CheckImage(hostPath) == 0) return 0;
  int fd = -1;
  if (uint32_t e = host::OpenFile(hostPath, host::kRead, 0, fd)) return e == ERROR_FILE_NOT_FOUND ? ERROR_MOD_NOT_FOUND : e;
  host::Stat st;
  uint32_t e = host::StatFd(fd, st);
  if (!e && (st.size < ZRB_HEADER_SIZE || st.size > ZRB_MAX_SIZE)) e = ERROR_BAD_EXE_FORMAT;
  const KeptBundle *kept = e ? nullptr : KeptOf(KeptBundles(), hostPath);
  if (kept && FactsVouchForBytes(kept->st, kept->stamp, kept->readNs, st, stamp)) {
    resources = kept->bytes;
    host::Close(fd);
    return 0;
  }
  if (!e) {
    const int64_t readNs = HostNowNs();
    // One byte more than the file's size shows a file that grew since.
    std::vector<uint8_t> bytes((size_t)st.size + 1);
    size_t total = 0, got = 0;
    while (!e && total < bytes.size()) {
      e = host::Read(fd, bytes.data() + total, bytes.size() - total, got);
      if (!e && got == 0) break;
      total += got;
    }
    bytes.resize(total);
    if (!e && total != st.size) e = ERROR_BAD_EXE_FORMAT;
    if (!e && kept && *kept->bytes == bytes) {
      resources = kept->bytes;
    } else if (!e && ResourceBundleIsSound(bytes.data(), total)) {
      resources = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    } else if (!e) {
      e = ERROR_BAD_EXE_FORMAT;
    }
    if (!e) KeptSlot(KeptBundles(), hostPath, kKeptBundles) = KeptBundle{hostPath, st, stamp, readNs, resources};
  }
  host::Close(fd);
  if (e) resources.reset();
  return e;
}

// Loads (or counts another load of) a module. 0 or an error; `out` the module's handle.
uint32_t Load(const std::u16string &nameIn, HANDLE file, DWORD flags, const void *caller, HMODULE &out) {
  out = nullptr;
  if (nameIn.empty() || file || (flags & ~kKnownFlags)) return ERROR_INVALID_PARAMETER;
  std::u16string name = WithExtension(nameIn);
  std::lock_guard<std::recursive_mutex> g(L().lock);
  const FactsStamp stamp = MachineFactsStamp();  // for the facts of the file found
  ResolvedPath rp;
  Module *m = nullptr;
  if (uint32_t e = Resolve(name, caller, rp, m)) return e;
  if (!m) m = FindByHost(rp.host);
  bool dataFile = flags & LOAD_LIBRARY_AS_DATAFILE;
  if (m && (m->dl == nullptr) == dataFile) {
    m->refs++;
    out = m->handle;
    return 0;
  }
  // Another kind of load of a known module: its file, whose facts were not looked up.
  if (m) rp.host = m->host, rp.full = m->path, rp.st = host::Stat();
  // A library is opened for execution, a data file for reading: the caller needs that right.
  std::shared_ptr<const std::vector<uint8_t>> resources;
  host::Stat st;  // the facts of the file to load for execution
  if (dataFile) {
    if (uint32_t e = SecCheckFileAccess(rp.host, false, GENERIC_READ)) return e;
    if (uint32_t e = ReadDataFile(rp.host, resources)) return e;
  } else if (uint32_t e = CheckLoadable(rp.host, stamp, rp.st.exists ? &rp.st : nullptr, st)) {
    return e;
  }

  std::unique_ptr<Module> mod = dataFile ? nullptr : Unpark(rp.host, st, stamp);
  const bool fresh = !mod;
  if (fresh) mod = std::make_unique<Module>();
  mod->resources = std::move(resources);
  // The name as stored on the drive (each folder in its stored case), like the loader's list.
  mod->path = WindowsPathOfHost(rp.host);
  if (mod->path.empty()) mod->path = rp.full;
  mod->host = rp.host;
  mod->refs = 1;
  if (dataFile) {
    mod->handle = (HMODULE)((uintptr_t)mod.get() | 1);  // Windows marks data-file handles so too
  } else if (fresh) {
    std::string why;
    std::unique_ptr<host::DlData> data;
    const int64_t readNs = HostNowNs();
    if (uint32_t e = host::DlOpen(rp.host, mod->dl, why, data)) return e;
    // The same file reached under another name (a hard link) is the same module.
    for (auto &known : L().modules) {
      if (known->dl == mod->dl) {
        host::DlClose(mod->dl);
        known->refs++;
        out = known->handle;
        return 0;
      }
    }
    if (data && st.exists) {
      mod->data = std::move(data);
      mod->st = st;
      mod->stamp = stamp;
      mod->readNs = readNs;
    }
    mod->handle = (HMODULE)mod->dl;
    mod->entry = (DllMainFn)host::DlSym(mod->dl, "DllMain");
  }
  Module *added = mod.get();
  L().modules.push_back(std::move(mod));
  if (added->entry && !(flags & DONT_RESOLVE_DLL_REFERENCES)) {
    added->attached = true;
    if (!added->entry((HINSTANCE)added->handle, DLL_PROCESS_ATTACH, nullptr)) {
      // As on Windows, a module that refuses to attach is told to detach and unloaded.
      added->entry((HINSTANCE)added->handle, DLL_PROCESS_DETACH, nullptr);
      Unload(added);
      return ERROR_DLL_INIT_FAILED;
    }
  }
  out = added->handle;
  return 0;
}

// Converts an ANSI name: ASCII as is, other bytes by code page 1252 (the machine's default).
std::u16string AnsiName(const char *s) {
  static constexpr char16_t k1252High[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
  };
  std::u16string out;
  for (; *s; s++) {
    unsigned char b = (unsigned char)*s;
    out += b >= 0x80 && b < 0xA0 ? k1252High[b - 0x80] : (char16_t)b;
  }
  return out;
}

}  // namespace

std::u16string WindowsPathOfHost(const std::string &hostPath) {
  const std::string &root = MachineRoot();
  if (root.empty() || hostPath.size() < root.size() + 8) return u"";
  if (hostPath.compare(0, root.size(), root) != 0 || hostPath.compare(root.size(), 7, "/drive_") != 0) return u"";
  char drive = hostPath[root.size() + 7];
  if (drive < 'a' || drive > 'z') return u"";
  std::string rest = hostPath.substr(root.size() + 8);
  if (!rest.empty() && rest[0] != '/') return u"";
  std::u16string win = std::u16string(1, (char16_t)(drive - 'a' + 'A')) + u":";
  for (char16_t c : host::Utf8ToUtf16(rest)) win += c == u'/' ? u'\\' : c;
  return win.size() == 2 ? win + u"\\" : win;
}

uint32_t ModuleResourceBytes(HMODULE h, const uint8_t *&bytes, uint32_t &size) {
  bytes = nullptr;
  size = 0;
  std::lock_guard<std::recursive_mutex> g(L().lock);
  Module *m = FindByHandle(h);
  if (!m)
    return h && (void *)h != host::DlMainHandle() && (IsParked(h) || host::DlPathOfHandle(h).empty()) ? ERROR_INVALID_HANDLE
                                                                                                      : 0;
  if (m->resources && !m->resources->empty()) {
    bytes = m->resources->data();
    size = (uint32_t)m->resources->size();
  }
  return 0;
}

std::u16string MainModuleFolder() {
  std::u16string win = WindowsPathOfHost(host::ExecutablePath());
  return win.empty() ? win : FolderOf(win);
}

}  // namespace plat

using namespace plat;

// `caller` is an address inside the calling module (see winbase.h).
WINBASEAPI HMODULE WINAPI ZeptLoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags, LPCVOID caller) {
  HMODULE h = nullptr;
  uint32_t err = name ? Load(name, file, flags, caller, h) : ERROR_INVALID_PARAMETER;
  if (err) SetLastError(err);
  return h;
}

WINBASEAPI HMODULE WINAPI ZeptLoadLibraryA(LPCSTR name, LPCVOID caller) {
  HMODULE h = nullptr;
  uint32_t err = name ? Load(AnsiName(name), nullptr, 0, caller, h) : ERROR_INVALID_PARAMETER;
  if (err) SetLastError(err);
  return h;
}

// The plain names, reached only through their address: callers that name them get the macros
// of winbase.h (the parentheses keep those from expanding here). They take their return
// address as the caller's, which is only as good as the caller's call: one that jumps to them
// instead of calling names its own caller. noinline keeps the address their own.
WINBASEAPI __attribute__((noinline)) HMODULE WINAPI(LoadLibraryExW)(LPCWSTR name, HANDLE file, DWORD flags) {
  return ZeptLoadLibraryExW(name, file, flags, __builtin_return_address(0));
}

WINBASEAPI __attribute__((noinline)) HMODULE WINAPI(LoadLibraryW)(LPCWSTR name) {
  return ZeptLoadLibraryExW(name, nullptr, 0, __builtin_return_address(0));
}

WINBASEAPI __attribute__((noinline)) HMODULE WINAPI(LoadLibraryA)(LPCSTR name) {
  return ZeptLoadLibraryA(name, __builtin_return_address(0));
}

// Frees one load; the last one detaches and unloads the module. Freeing the executable does
// nothing.
WINBASEAPI BOOL WINAPI FreeLibrary(HMODULE h) {
  uint32_t err = 0;
  {
    std::lock_guard<std::recursive_mutex> g(L().lock);
    Module *m = FindByHandle(h);
    if (!m) {
      if (!h || (void *)h != host::DlMainHandle()) err = ERROR_MOD_NOT_FOUND;
    } else if (--m->refs == 0) {
      if (m->attached) m->entry((HINSTANCE)m->handle, DLL_PROCESS_DETACH, nullptr);
      Unload(m);
    }
  }
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// Looks up an export by name. A null module means the executable. Also answers for libraries
// the host loaded without LoadLibrary (the driver's own libraries in tests).
WINBASEAPI FARPROC WINAPI GetProcAddress(HMODULE h, LPCSTR procName) {
  uint32_t err = 0;
  void *p = nullptr;
  {
    std::lock_guard<std::recursive_mutex> g(L().lock);
    void *dl = h ? (void *)h : host::DlMainHandle();
    Module *m = FindByHandle(h);
    if (m && !m->dl) {
      err = ERROR_PROC_NOT_FOUND;  // a data file has no code to call
    } else if (!m && (IsParked(dl) || host::DlPathOfHandle(dl).empty())) {
      err = ERROR_MOD_NOT_FOUND;
    } else if (!procName || (uintptr_t)procName < 0x10000) {
      err = ERROR_PROC_NOT_FOUND;  // ordinals are not supported
    } else if (!(p = host::DlSym(dl, procName))) {
      err = ERROR_PROC_NOT_FOUND;
    }
  }
  if (err) SetLastError(err);
  return (FARPROC)p;
}

// A loaded module by name (".dll" added when the name has no extension) without counting a
// load; null gives the executable.
WINBASEAPI HMODULE WINAPI GetModuleHandleW(LPCWSTR name) {
  if (!name) return (HMODULE)host::DlMainHandle();
  HMODULE h = nullptr;
  {
    std::lock_guard<std::recursive_mutex> g(L().lock);
    if (Module *m = *name ? FindByName(WithExtension(name)) : nullptr) h = m->handle;
  }
  if (!h) SetLastError(ERROR_MOD_NOT_FOUND);
  return h;
}

// The Windows path of a loaded module (null: the executable). A module that is not on the drive
// (the executable or a library the host loaded directly) answers a name in the system folder:
// "C:\Windows\System32\<executable>.exe", or "<library stem>.dll". A buffer too small gets the
// path cut to nSize - 1 characters and a terminator: the result is then nSize with
// ERROR_INSUFFICIENT_BUFFER, as on Windows since Vista.
WINBASEAPI DWORD WINAPI GetModuleFileNameW(HMODULE h, LPWSTR buf, DWORD size) {
  uint32_t err = 0;
  DWORD result = 0;
  std::u16string path;
  {
    std::lock_guard<std::recursive_mutex> g(L().lock);
    void *main = host::DlMainHandle();
    if (Module *m = FindByHandle(h)) {
      path = m->path;
    } else if (h && IsParked(h)) {
      err = ERROR_MOD_NOT_FOUND;
    } else {
      void *dl = h ? (void *)h : main;
      std::string hostPath = host::DlPathOfHandle(dl);
      if (hostPath.empty())
        err = ERROR_MOD_NOT_FOUND;
      else
        path = NameOfForeign(hostPath, dl == main);
    }
  }
  if (!err && (!buf || size == 0)) {
    err = buf || size == 0 ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER;
  } else if (!err) {
    size_t n = path.size() < size ? path.size() : size - 1;
    path.copy(buf, n);
    buf[n] = 0;
    result = path.size() < size ? (DWORD)n : size;
    if (path.size() >= size) err = ERROR_INSUFFICIENT_BUFFER;
  }
  if (err) SetLastError(err);
  return result;
}

// The stand-in never sends thread notifications, so there is nothing to turn off.
WINBASEAPI BOOL WINAPI DisableThreadLibraryCalls(HMODULE) { return TRUE; }
