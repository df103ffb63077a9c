// Files and folders of the simulated drive: opening with dispositions and share modes, reading
// and writing, attributes, times, copying, moving and deleting.
//
// Windows facts the host has no place for live in extended attributes of the host file: the
// FILE_ATTRIBUTE_* bits (user.zept.attributes) and the creation time (user.zept.created); the
// security descriptor (user.zept.sd) belongs to the security module. The read-only attribute
// is enforced here, since the host's permission bits mean nothing to a root process.
//
// Share modes are honoured between the handles of this process: a table of open files keyed
// by host device and inode holds each handle's granted access and share mode.
//
// Every component of a path may be given by its 8.3 alias (platform/internal/short_names.h);
// deleting or renaming a name drops its alias (a renamed name gets a new one from its new name).
//
// Device names (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, also with an extension) are never
// files or folders here; path resolution decides that for every function. CreateFileW and
// CopyFileW open NUL, in any folder, as the null device.
//
// Caveats (differences from Windows):
// - CON, PRN, AUX and the ports do not exist: opening one fails with ERROR_FILE_NOT_FOUND, as
//   Windows answers for a port that is not there (Windows opens the console for CON).
// - Every other use of a device name (folders, delete, move, attributes, find, current folder)
//   fails with ERROR_INVALID_NAME; a device name as a folder of a path is ERROR_PATH_NOT_FOUND.
//   Windows' answers there vary by call and version. GetFullPathNameW keeps the folder part
//   ("C:\x\nul" rather than "\\.\nul").
// - On a NUL handle, SetEndOfFile, GetFileTime, SetFileTime and file mappings fail with
//   ERROR_INVALID_FUNCTION; the position is always 0 and the size 0.
// - A file or folder of a device name placed on the drive by the host is never reached.
// - CreateHardLinkW asks no right on the file it names (see DoCreateHardLink).
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/file_facts.h"
#include "platform/internal/files.h"
#include "platform/internal/host.h"
#include "platform/internal/identity.h"
#include "platform/internal/short_names.h"
#include "windows.h"

namespace plat {

namespace {

const int64_t kEpochDelta = 116444736000000000LL;  // 1601 -> 1970 in 100 ns

// Attributes a caller may set; the others are ignored as Windows does.
constexpr uint32_t kSettableAttrs = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY;

// Rights that take part in share-mode checks.
constexpr uint32_t kReadRights = FILE_READ_DATA | FILE_EXECUTE;
constexpr uint32_t kWriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA;
constexpr uint32_t kShareRights = kReadRights | kWriteRights | DELETE;

struct GenericRow {
  uint32_t generic;
  uint32_t specific;
};
constexpr GenericRow kFileGenericMapping[] = {
    {GENERIC_READ, FILE_GENERIC_READ},
    {GENERIC_WRITE, FILE_GENERIC_WRITE},
    {GENERIC_EXECUTE, FILE_GENERIC_EXECUTE},
    {GENERIC_ALL, FILE_ALL_ACCESS},
};

uint32_t MapGeneric(uint32_t access) {
  uint32_t out = access;
  for (const GenericRow &r : kFileGenericMapping) {
    if (access & r.generic) out = (out & ~r.generic) | r.specific;
  }
  return out;
}

// ---- the process's table of open files ------------------------------------------------------

struct OpenEntry {
  const FileObject *owner;
  uint32_t access;
  uint32_t share;
};

// One row per handle that takes part in share checks, by the host device and inode of its file
// (one allocation per handle).
struct OpenFiles {
  std::mutex lock;
  std::multimap<std::pair<uint64_t, uint64_t>, OpenEntry> files;
};

OpenFiles &Opened() {
  static OpenFiles *t = new OpenFiles;  // never destroyed: handles may close during exit
  return *t;
}

// Checks an open with `access` and `share` of the file (dev, ino) against the process's open
// handles (the caller holds the table lock): 0 or ERROR_SHARING_VIOLATION.
uint32_t ShareCheckLocked(const OpenFiles &t, uint64_t dev, uint64_t ino, uint32_t access, uint32_t share) {
  if (!(access & kShareRights)) return 0;  // attribute-only opens never conflict
  const auto opens = t.files.equal_range({dev, ino});
  for (auto it = opens.first; it != opens.second; ++it) {
    const OpenEntry &e = it->second;
    if (((access & kReadRights) && !(e.share & FILE_SHARE_READ)) ||
        ((access & kWriteRights) && !(e.share & FILE_SHARE_WRITE)) ||
        ((access & DELETE) && !(e.share & FILE_SHARE_DELETE)) ||
        ((e.access & kReadRights) && !(share & FILE_SHARE_READ)) ||
        ((e.access & kWriteRights) && !(share & FILE_SHARE_WRITE)) ||
        ((e.access & DELETE) && !(share & FILE_SHARE_DELETE)))
      return ERROR_SHARING_VIOLATION;
  }
  return 0;
}

// Checks the existing host file `host` against the open handles of the process.
uint32_t ShareCheckPathLocked(OpenFiles &t, const std::string &host, uint32_t access, uint32_t share) {
  host::Stat st;
  if (host::Err e = host::StatPath(host, st)) return e;
  if (!st.exists) return 0;
  return ShareCheckLocked(t, st.dev, st.ino, access, share);
}

// ---- stored attributes and times -------------------------------------------------------------

bool ParseU64(std::string_view s, uint64_t &v) {
  if (s.empty() || s.size() > 20) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (uint64_t)(c - '0');
  }
  return true;
}

uint32_t StoreAttrs(const std::string &hostPath, int fd, uint32_t attrs) {
  std::string v = std::to_string(attrs & kSettableAttrs);
  return fd >= 0 ? host::SetXattrFd(fd, kXattrAttributes, v.data(), v.size())
                 : host::SetXattr(hostPath, kXattrAttributes, v.data(), v.size());
}

uint32_t StoreCreated(const std::string &hostPath, int fd, int64_t ft) {
  std::string v = std::to_string(ft);
  return fd >= 0 ? host::SetXattrFd(fd, kXattrCreated, v.data(), v.size())
                 : host::SetXattr(hostPath, kXattrCreated, v.data(), v.size());
}

// Stored attribute bits of a file (without FILE_ATTRIBUTE_DIRECTORY); files the stand-in did
// not create (placed by the host) count as archive, folders as plain. Read through `fd` when it
// is open (>= 0); `open` (may be null: not remembered) is the open file `fd` is, whose bits are
// remembered with its identity (file_facts.h). A folder's bits are remembered by its path alone,
// as its security is, when `folderStamp` (read before the folder was looked up) is given.
uint32_t StoredAttrs(const std::string &hostPath, int fd, bool isDir, uint32_t &attrs,
                     const OpenedFile *open = nullptr, const FactsStamp *folderStamp = nullptr) {
  auto parse = [&](std::string_view v, bool found) {
    uint64_t n;
    attrs = found && ParseU64(v, n) ? (uint32_t)n & kSettableAttrs : (isDir ? 0 : FILE_ATTRIBUTE_ARCHIVE);
  };
  const FactsStamp *stamp = open ? &open->stamp : isDir ? folderStamp : nullptr;
  const HostFileId *id = open ? &open->id : nullptr;
  const bool remember = stamp && stamp->valid();
  if (remember && FactsStoredGet(*stamp, hostPath, id, StoredFact::kAttributes, parse)) return 0;
  std::string v;
  bool found = false;
  uint32_t e = fd >= 0 ? host::GetXattrFd(fd, kXattrAttributes, v, found)
                       : host::GetXattr(hostPath, kXattrAttributes, v, found);
  if (e) return e;
  if (remember) FactsStoredPut(*stamp, hostPath, id, StoredFact::kAttributes, v, found);
  parse(v, found);
  return 0;
}

uint32_t ReportedAttrs(uint32_t stored, bool isDir) {
  uint32_t a = stored | (isDir ? FILE_ATTRIBUTE_DIRECTORY : 0);
  return a ? a : FILE_ATTRIBUTE_NORMAL;
}

// Creation time from its attribute, else the last-write time.
int64_t CreatedTime(const std::string &hostPath, int fd, const host::Stat &st) {
  std::string v;
  bool found = false;
  uint32_t e = fd >= 0 ? host::GetXattrFd(fd, kXattrCreated, v, found) : host::GetXattr(hostPath, kXattrCreated, v, found);
  uint64_t n;
  if (!e && found && ParseU64(v, n)) return (int64_t)n;
  return FileTimeFromHostNs(st.mtimeNs);
}

int64_t NowHostNs() { return HostNsFromFileTime(ClockNowFileTime()); }

// Sets the facts of a new file or folder: attributes, creation and write time, security.
uint32_t InitNewObject(const std::string &hostPath, int fd, bool isDir, uint32_t attrs, const void *sd) {
  int64_t now = ClockNowFileTime();
  if (uint32_t e = StoreAttrs(hostPath, fd, attrs)) return e;
  if (uint32_t e = StoreCreated(hostPath, fd, now)) return e;
  if (fd >= 0 && !isDir) {
    if (uint32_t e = host::SetTimes(fd, HostNsFromFileTime(now), HostNsFromFileTime(now))) return e;
  }
  return SecApplyNewFileSecurity(hostPath, isDir, sd);
}

bool IsDriveRoot(const ResolvedPath &rp) { return rp.name.empty(); }

bool SameNoCase(const std::u16string &a, const std::u16string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (host::FoldCase(a[i]) != host::FoldCase(b[i])) return false;
  return true;
}

// The last component of a host path.
std::string HostBaseName(const std::string &hostPath) { return hostPath.substr(hostPath.rfind('/') + 1); }

// Resolves a caller's path; null and empty names are "path not found" as on Windows.
uint32_t Resolve(LPCWSTR name, ResolvedPath &rp, unsigned flags = 0) {
  if (!name || !*name) return ERROR_PATH_NOT_FOUND;
  return PathResolve(name, rp, flags);
}

// Resolves a caller's path to ask about the object it names: its folders as remembered
// (file_facts.h) when that finds the object; else the full way, which alone tells a missing
// folder from a missing object and notices folders lost behind the machine's back.
uint32_t ResolveExisting(LPCWSTR name, ResolvedPath &rp) {
  if (Resolve(name, rp, kRememberFolders) == 0 && rp.exists) return 0;
  return Resolve(name, rp);
}

// ERROR_ACCESS_DENIED for a file or folder with the read-only attribute; `open` as for
// StoredAttrs.
uint32_t ReadOnlyCheck(const std::string &hostPath, bool isDir, const OpenedFile *open = nullptr) {
  uint32_t attrs;
  if (uint32_t e = StoredAttrs(hostPath, open ? open->fd : -1, isDir, attrs, open)) return e;
  return (attrs & FILE_ATTRIBUTE_READONLY) ? ERROR_ACCESS_DENIED : 0;
}

uint32_t ReadOnlyCheck(const ResolvedPath &rp) { return ReadOnlyCheck(rp.host, rp.isDir); }

// What an existing file or folder is held to before it is opened for `desired` (generic rights
// mapped): writing the data of a read-only file is denied, then its security decides. `open`
// (may be null) is the file already open on the host, read through its descriptor and
// remembered (file_facts.h); `stored` (may be null) its stored attributes when read already.
uint32_t CheckExistingAccess(const std::string &hostPath, bool isDir, uint32_t desired, const OpenedFile *open,
                             const uint32_t *stored = nullptr) {
  if (!isDir && (desired & kWriteRights)) {
    if (stored) {
      if (*stored & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
    } else if (uint32_t e = ReadOnlyCheck(hostPath, isDir, open)) {
      return e;
    }
  }
  return open ? SecCheckOpenFileAccess(hostPath, *open, desired) : SecCheckFileAccess(hostPath, isDir, desired);
}

// FileCheckAccess with `desired` mapped already; `stored` as for CheckExistingAccess.
uint32_t CheckResolvedAccess(const ResolvedPath &rp, uint32_t desired, const uint32_t *stored = nullptr) {
  if (rp.host.empty()) return ERROR_PATH_NOT_FOUND;
  if (!rp.exists) return SecCheckFileAccess(rp.parent, true, FILE_ADD_FILE);
  return CheckExistingAccess(rp.host, rp.isDir, desired, nullptr, stored);
}

}  // namespace

int64_t FileTimeFromHostNs(int64_t ns) { return ns / 100 + kEpochDelta; }
int64_t HostNsFromFileTime(int64_t ft) {
  int64_t t = ft - kEpochDelta;
  return t < 0 ? 0 : t * 100;  // the host keeps no times before 1970 here
}

FileObject::~FileObject() {
  if (shareEntry) {
    OpenFiles &t = Opened();
    std::lock_guard<std::mutex> g(t.lock);
    const auto opens = t.files.equal_range({dev, ino});
    for (auto it = opens.first; it != opens.second; ++it) {
      if (it->second.owner == this) {
        t.files.erase(it);
        break;
      }
    }
  }
  if (fd >= 0) host::Close(fd);
}

uint32_t FileAttributesOf(const std::string &hostPath, bool isDir, uint32_t &attrs) {
  uint32_t stored;
  if (uint32_t e = StoredAttrs(hostPath, -1, isDir, stored)) return e;
  attrs = ReportedAttrs(stored, isDir);
  return 0;
}

uint32_t FileFactsOf(const std::string &hostPath, FileFacts &f) {
  f = FileFacts();
  host::Stat st;
  if (uint32_t e = host::StatPath(hostPath, st)) return e;
  if (!st.exists) return ERROR_FILE_NOT_FOUND;
  if (st.isLink) return ERROR_ACCESS_DENIED;
  if (uint32_t e = FileAttributesOf(hostPath, st.isDir, f.attrs)) return e;
  f.created = CreatedTime(hostPath, -1, st);
  f.accessed = FileTimeFromHostNs(st.atimeNs);
  f.written = FileTimeFromHostNs(st.mtimeNs);
  f.size = st.isDir ? 0 : st.size;
  return 0;
}

uint32_t FileCheckAccess(const ResolvedPath &rp, uint32_t desiredAccess) {
  return CheckResolvedAccess(rp, MapGeneric(desiredAccess));
}

uint32_t FileReplaceContents(const ResolvedPath &rp, const void *data, size_t len) {
  if (rp.host.empty()) return ERROR_PATH_NOT_FOUND;
  if (rp.exists && rp.isDir) return ERROR_ACCESS_DENIED;
  if (!data && len) return ERROR_INVALID_PARAMETER;
  if (uint32_t e = FileCheckAccess(rp, GENERIC_WRITE)) return e;
  OpenFiles &t = Opened();
  std::lock_guard<std::mutex> g(t.lock);  // no handle may open it while it is replaced
  host::Stat st;
  if (uint32_t e = host::StatPath(rp.host, st)) return e;
  if (st.exists && (st.isDir || st.isLink)) return ERROR_ACCESS_DENIED;
  if (st.exists) {
    if (uint32_t e = ShareCheckLocked(t, st.dev, st.ino, FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE))
      return e;
  }
  host::AtomicWriteOptions opt;
  opt.keepXattrs = st.exists;
  opt.mtimeNs = NowHostNs();
  bool existed = st.exists;
  std::string path = rp.host;
  opt.beforeRename = [existed, path](const std::string &tmp, int fd) -> uint32_t {
    if (!existed) return InitNewObject(tmp, fd, false, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    uint32_t attrs;
    if (uint32_t e = StoredAttrs(path, -1, false, attrs)) return e;
    return StoreAttrs(tmp, fd, attrs | FILE_ATTRIBUTE_ARCHIVE);  // modified since backup
  };
  return host::WriteFileAtomic(rp.host, data ? data : "", len, opt);
}

}  // namespace plat

using namespace plat;

// ---- CreateFileW -----------------------------------------------------------------------------

namespace {

// The single exit of a BOOL function: the last error is set on failure only, as Windows does.
BOOL Finish(uint32_t e) {
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}

// Gives the object of a new handle CreateFileW's access (generic rights mapped), share mode and
// flags.
void SetUpFileObject(FileObject &f, uint32_t granted, DWORD share, DWORD flags) {
  f.access = granted;
  f.share = share & (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  f.writeThrough = (flags & FILE_FLAG_WRITE_THROUGH) != 0;
}

// Opens the null device: any disposition opens it, and no share mode applies.
uint32_t OpenNullDevice(DWORD access, DWORD share, DWORD disposition, std::shared_ptr<FileObject> &out) {
  auto f = std::make_shared<FileObject>();
  SetUpFileObject(*f, MapGeneric(access), share, 0);
  if (disposition == TRUNCATE_EXISTING && !(f->access & FILE_WRITE_DATA)) return ERROR_INVALID_PARAMETER;
  f->nullDevice = true;
  out = std::move(f);
  return 0;
}

// Enters a new handle of the file (dev, ino) into the process's table of open files after
// checking its share mode against the handles there; ERROR_SHARING_VIOLATION when it conflicts.
uint32_t JoinOpenFiles(FileObject &f) {
  OpenFiles &t = Opened();
  std::lock_guard<std::mutex> g(t.lock);
  if (uint32_t e = ShareCheckLocked(t, f.dev, f.ino, f.access, f.share)) return e;
  if (f.access & kShareRights) {
    t.files.emplace(std::make_pair(f.dev, f.ino), OpenEntry{&f, f.access, f.share});
    f.shareEntry = true;
  }
  return 0;
}

// Host open flags of a handle of an existing or new file with the rights `granted`.
unsigned HostOpenFlags(uint32_t granted, bool writeThrough) {
  unsigned hostFlags = 0;
  if (granted & (kReadRights | FILE_READ_ATTRIBUTES | FILE_READ_EA)) hostFlags |= host::kRead;
  if (granted & (kWriteRights | FILE_WRITE_ATTRIBUTES | FILE_WRITE_EA)) hostFlags |= host::kWrite;
  if (!hostFlags) hostFlags = host::kRead;  // attribute-only handles still need a descriptor
  if (writeThrough) hostFlags |= host::kSync;
  return hostFlags;
}

// The host path of the file that `name` names for an open the short way: a full path in normal
// form (the drive letter in either case, as Windows takes it) resolves the same way under the
// same stamp, so its host path is remembered whole. False when the path does not resolve so.
bool ShortOpenHostPath(const FactsStamp &stamp, LPCWSTR name, std::string &host) {
  std::u16string_view given(name);
  char16_t upper[MAX_PATH];
  if (!given.empty() && given[0] >= u'a' && given[0] <= u'z' && given.size() >= 2 && given[1] == u':' &&
      given.size() < MAX_PATH) {
    given.copy(upper, given.size());
    upper[0] = (char16_t)(upper[0] - 32);
    given = std::u16string_view(upper, given.size());
  }
  if (FactsPathGet(stamp, given, host)) return true;
  // The stamp was read before the folders are looked up, as PathResolve does.
  ResolvedPath rp;
  if (Resolve(name, rp, kOpenDevices | kRememberFolders | kLastUnresolved) || rp.nullDevice) return false;
  if (rp.full == given) FactsPathPut(stamp, given, rp.host);
  host = std::move(rp.host);
  return true;
}

// Opens an existing file (OPEN_EXISTING) the short way: the folders of the path come from what
// the process remembers of the machine (file_facts.h), the host file is opened at once and then
// held to the rules OpenResolved applies before its open (CheckExistingAccess, through the open
// descriptor) and to the share modes; what it opens has no side effect, so a refused open
// closes it again. `handled` false when this way does not answer: the path does not resolve
// so, the host file cannot be opened, is a folder, or its facts cannot be read. The ordinary
// open then gives the exact answer (and notices whatever changed on the host behind the
// machine's back).
uint32_t OpenExistingFast(LPCWSTR name, DWORD access, DWORD share, DWORD flags, std::shared_ptr<FileObject> &out,
                          bool &handled) {
  handled = false;
  if (!name || !*name) return 0;
  OpenedFile file;
  file.stamp = MachineFactsStamp();  // for every fact of this open
  std::string host;
  if (!ShortOpenHostPath(file.stamp, name, host)) return 0;
  auto f = std::make_shared<FileObject>();
  SetUpFileObject(*f, MapGeneric(access), share, flags);
  if (host::OpenFile(host, HostOpenFlags(f->access, f->writeThrough), 0644, f->fd)) return 0;
  host::Stat st;
  if (host::StatFd(f->fd, st) || st.isDir) return 0;  // f closes the descriptor
  file.fd = f->fd;
  file.id = {st.dev, st.ino, st.ctimeNs};
  uint32_t e = CheckExistingAccess(host, false, f->access, &file);
  if (e && e != ERROR_ACCESS_DENIED) return 0;
  handled = true;
  if (e) return e;
  f->host = std::move(host);
  f->dev = st.dev;
  f->ino = st.ino;
  if (uint32_t err = JoinOpenFiles(*f)) return err;
  out = std::move(f);
  return 0;
}

}  // namespace

void plat::FileRememberResolved(const FactsStamp &stamp, const ResolvedPath &rp) {
  if (rp.exists && !rp.isDir && !rp.nullDevice && !rp.host.empty()) FactsPathPut(stamp, rp.full, rp.host);
}

namespace {

// The read access check of the short ways: the file found at `host` with the facts `st`, open
// as `fd` (-1: looked at by its path alone) under `stamp`. `handled` false when the check
// cannot answer here.
uint32_t CheckReadFast(const std::string &host, const host::Stat &st, int fd, const FactsStamp &stamp, bool &handled) {
  OpenedFile file;
  file.stamp = stamp;
  file.fd = fd;
  file.id = {st.dev, st.ino, st.ctimeNs};
  uint32_t e = CheckExistingAccess(host, false, MapGeneric(GENERIC_READ), &file);
  handled = !e || e == ERROR_ACCESS_DENIED;
  return e;
}

}  // namespace

uint32_t plat::FileOpenForReadFast(const char16_t *name, int &fd, host::Stat &st, std::string &hostPath, bool &handled) {
  handled = false;
  fd = -1;
  if (!name || !*name) return 0;
  const FactsStamp stamp = MachineFactsStamp();  // for every fact of this open
  std::string host;
  if (!ShortOpenHostPath(stamp, name, host)) return 0;
  int opened = -1;
  if (host::OpenFile(host, host::kRead, 0644, opened)) return 0;
  if (host::StatFd(opened, st) || st.isDir) {
    host::Close(opened);
    return 0;
  }
  uint32_t e = CheckReadFast(host, st, opened, stamp, handled);
  if (!handled || e) {
    host::Close(opened);
    return handled ? e : 0;
  }
  fd = opened;
  hostPath = std::move(host);
  return 0;
}

uint32_t plat::FileStatForReadFast(const char16_t *name, host::Stat &st, std::string &hostPath, bool &handled,
                                   bool &missing) {
  handled = missing = false;
  if (!name || !*name) return 0;
  const FactsStamp stamp = MachineFactsStamp();
  std::string host;
  if (!ShortOpenHostPath(stamp, name, host)) return 0;
  // A link is never opened (the ordinary way says why), a folder is no file to read.
  if (host::StatPath(host, st)) return 0;
  missing = !st.exists;
  if (!st.exists || st.isDir || st.isLink) return 0;
  uint32_t e = CheckReadFast(host, st, -1, stamp, handled);
  if (!handled) return 0;
  if (!e) hostPath = std::move(host);
  return e;
}

namespace {

// Opens the host object for a resolved path; `created` tells whether it was made.
uint32_t OpenResolved(const ResolvedPath &rp, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD disposition,
                      DWORD flags, std::shared_ptr<FileObject> &out, bool &existed) {
  const uint32_t attrsAsked = flags & 0xFFFF;
  const uint32_t granted = MapGeneric(access);
  existed = rp.exists;
  if (rp.exists && rp.isDir) {
    if (!(flags & FILE_FLAG_BACKUP_SEMANTICS)) return ERROR_ACCESS_DENIED;
    if (disposition == CREATE_NEW) return ERROR_FILE_EXISTS;
    if (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) return ERROR_ACCESS_DENIED;
  }
  if (rp.exists && disposition == CREATE_NEW) return ERROR_FILE_EXISTS;
  if (!rp.exists && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)) return ERROR_FILE_NOT_FOUND;
  const bool truncate = rp.exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING);
  if (truncate && disposition == TRUNCATE_EXISTING && !(granted & FILE_WRITE_DATA)) return ERROR_INVALID_PARAMETER;

  uint32_t stored = 0;
  const bool storedRead = rp.exists && !rp.isDir;
  if (storedRead) {
    if (uint32_t e = StoredAttrs(rp.host, -1, false, stored)) return e;
    // Overwriting a hidden or system file must ask for those attributes.
    uint32_t keep = stored & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (disposition == CREATE_ALWAYS && (attrsAsked & keep) != keep) return ERROR_ACCESS_DENIED;
  }
  if (uint32_t e = CheckResolvedAccess(rp, granted | (truncate ? FILE_WRITE_DATA : 0), storedRead ? &stored : nullptr))
    return e;

  // A file made here, or emptied and given new attributes, is one change of the machine.
  host::ChangeBatch batch;
  auto f = std::make_shared<FileObject>();
  SetUpFileObject(*f, granted, share, flags);
  f->isDir = rp.isDir;
  f->host = rp.host;
  unsigned hostFlags = 0;
  if (rp.isDir) {
    hostFlags = host::kDirectory;
  } else {
    hostFlags = HostOpenFlags(granted, f->writeThrough);
    if (!rp.exists) hostFlags |= host::kCreate | host::kExclusive;
  }
  // An attribute-only handle on a file without read rights: the host needs read to open it.
  if (uint32_t e = host::OpenFile(rp.host, hostFlags, 0644, f->fd)) {
    return e == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : e;
  }
  if (!rp.exists) {
    const void *sd = sa && sa->nLength >= sizeof(SECURITY_ATTRIBUTES) ? sa->lpSecurityDescriptor : nullptr;
    if (uint32_t e = InitNewObject(rp.host, f->fd, false, (attrsAsked & kSettableAttrs) | FILE_ATTRIBUTE_ARCHIVE, sd)) {
      host::Close(f->fd);
      f->fd = -1;
      host::Unlink(rp.host);
      return e;
    }
  }
  host::Stat st;
  if (uint32_t e = host::StatFd(f->fd, st)) return e;
  f->dev = st.dev;
  f->ino = st.ino;
  // A file made just now cannot be held by another handle, so nothing needs removing on failure.
  if (uint32_t e = JoinOpenFiles(*f)) return e;
  if (truncate) {
    // Views of a section of the file would reach past its end.
    if (FileSectionSize(f->dev, f->ino) > 0) return ERROR_USER_MAPPED_FILE;
    if (uint32_t e = host::Truncate(f->fd, 0)) return e;
    uint32_t attrs = disposition == CREATE_ALWAYS ? (attrsAsked & kSettableAttrs) : stored;
    if (uint32_t e = StoreAttrs(rp.host, f->fd, attrs | FILE_ATTRIBUTE_ARCHIVE)) return e;
    int64_t now = NowHostNs();
    host::SetTimes(f->fd, -1, now);
    f->archiveSet = true;
  }
  out = std::move(f);
  return 0;
}

}  // namespace

WINBASEAPI HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                     LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                                     DWORD dwFlagsAndAttributes, HANDLE /*hTemplateFile*/) {
  uint32_t err = 0;
  HANDLE h = INVALID_HANDLE_VALUE;
  ResolvedPath rp;
  bool existed = false;
  if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING) {
    err = ERROR_INVALID_PARAMETER;
  } else {
    std::shared_ptr<FileObject> f;
    bool handled = false;
    // Folders are opened with backup semantics: they take the ordinary way at once.
    if (dwCreationDisposition == OPEN_EXISTING && !(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS))
      err = OpenExistingFast(lpFileName, dwDesiredAccess, dwShareMode, dwFlagsAndAttributes, f, handled);
    if (!handled) {
      err = Resolve(lpFileName, rp, kOpenDevices);
      if (!err && rp.nullDevice)
        err = OpenNullDevice(dwDesiredAccess, dwShareMode, dwCreationDisposition, f);
      else if (!err)
        err = OpenResolved(rp, dwDesiredAccess, dwShareMode, lpSecurityAttributes, dwCreationDisposition,
                           dwFlagsAndAttributes, f, existed);
    }
    if (!err) {
      h = HandleAdd(std::move(f));  // the table holds the only reference
      if (!h) {
        h = INVALID_HANDLE_VALUE;
        err = ERROR_TOO_MANY_OPEN_FILES;
      }
    }
  }
  if (!err && existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS))
    err = ERROR_ALREADY_EXISTS;  // success, with the fact that the file was there
  SetLastError(err);
  return h;
}

// ---- reading and writing ---------------------------------------------------------------------

namespace {

std::shared_ptr<FileObject> FileOf(HANDLE h) { return HandleGetAs<FileObject>(h, ObjType::File); }

uint32_t DoRead(HANDLE h, void *buf, DWORD n, DWORD *got, void *overlapped) {
  if (got) *got = 0;
  auto f = FileOf(h);
  if (!f) return ERROR_INVALID_HANDLE;
  if (overlapped) return ERROR_NOT_SUPPORTED;
  if (!got) return ERROR_INVALID_PARAMETER;
  if (f->isDir) return ERROR_INVALID_FUNCTION;
  if (!(f->access & FILE_READ_DATA)) return ERROR_ACCESS_DENIED;
  if (!buf && n) return ERROR_NOACCESS;
  if (f->nullDevice) return 0;
  size_t r = 0;
  uint32_t e = host::Read(f->fd, buf, n, r);
  *got = (DWORD)r;
  return e;
}

// Marks a file modified: the archive attribute and the last-write time from the machine clock.
uint32_t Touch(FileObject &f) {
  if (!f.archiveSet) {
    uint32_t attrs;
    if (uint32_t e = StoredAttrs(f.host, f.fd, false, attrs)) return e;
    if (!(attrs & FILE_ATTRIBUTE_ARCHIVE)) {
      if (uint32_t e = StoreAttrs(f.host, f.fd, attrs | FILE_ATTRIBUTE_ARCHIVE)) return e;
    }
    f.archiveSet = true;
  }
  return host::SetTimes(f.fd, -1, NowHostNs());
}

uint32_t DoWrite(HANDLE h, const void *buf, DWORD n, DWORD *put, void *overlapped) {
  if (put) *put = 0;
  auto f = FileOf(h);
  if (!f) return ERROR_INVALID_HANDLE;
  if (overlapped) return ERROR_NOT_SUPPORTED;
  if (!put) return ERROR_INVALID_PARAMETER;
  if (f->isDir) return ERROR_INVALID_FUNCTION;
  if (!(f->access & kWriteRights)) return ERROR_ACCESS_DENIED;
  if (!buf && n) return ERROR_NOACCESS;
  if (f->nullDevice) *put = n;
  if (!n || f->nullDevice) return 0;
  if (!(f->access & FILE_WRITE_DATA)) {  // append-only handles always write at the end
    int64_t pos;
    if (uint32_t e = host::Seek(f->fd, 0, 2, pos)) return e;
  }
  size_t w = 0;
  uint32_t e = host::Write(f->fd, buf, n, w);
  *put = (DWORD)w;
  if (w) {
    uint32_t te = Touch(*f);
    if (!e) e = te;
  }
  return e;
}

uint32_t DoSeek(HANDLE h, int64_t dist, DWORD method, int64_t &pos) {
  auto f = FileOf(h);
  if (!f) return ERROR_INVALID_HANDLE;
  if (method > FILE_END) return ERROR_INVALID_PARAMETER;
  if (f->nullDevice) {
    pos = 0;
    return 0;
  }
  int64_t base = 0;
  if (method != FILE_BEGIN) {
    if (uint32_t e = host::Seek(f->fd, 0, method == FILE_CURRENT ? 1 : 2, base)) return e;
  }
  if ((dist > 0 && base > INT64_MAX - dist) || base + dist < 0) return ERROR_NEGATIVE_SEEK;
  return host::Seek(f->fd, base + dist, 0, pos);
}

uint32_t DoSize(HANDLE h, uint64_t &size) {
  auto f = FileOf(h);
  if (!f) return ERROR_INVALID_HANDLE;
  size = 0;
  if (f->nullDevice) return 0;
  host::Stat st;
  if (uint32_t e = host::StatFd(f->fd, st)) return e;
  size = st.isDir ? 0 : st.size;
  return 0;
}

}  // namespace

WINBASEAPI BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                                LPVOID lpOverlapped) {
  uint32_t e = DoRead(hFile, lpBuffer, nNumberOfBytesToRead, lpNumberOfBytesRead, lpOverlapped);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                                 LPDWORD lpNumberOfBytesWritten, LPVOID lpOverlapped) {
  uint32_t e = DoWrite(hFile, lpBuffer, nNumberOfBytesToWrite, lpNumberOfBytesWritten, lpOverlapped);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
  uint32_t e = 0;
  auto f = FileOf(hFile);
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (!(f->access & kWriteRights))
    e = ERROR_ACCESS_DENIED;
  else if (!f->nullDevice)
    e = host::Sync(f->fd);
  return Finish(e);
}

WINBASEAPI DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  uint64_t size = 0;
  uint32_t e = DoSize(hFile, size);
  if (!e && !lpFileSizeHigh && size > 0xFFFFFFFFull) e = ERROR_ARITHMETIC_OVERFLOW;  // not representable
  if (!e && lpFileSizeHigh) *lpFileSizeHigh = (DWORD)(size >> 32);
  if (e || (DWORD)size == INVALID_FILE_SIZE) SetLastError(e);  // tells a size from a failure
  return e ? INVALID_FILE_SIZE : (DWORD)size;
}

WINBASEAPI BOOL WINAPI GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  uint64_t size = 0;
  uint32_t e = lpFileSize ? DoSize(hFile, size) : ERROR_INVALID_PARAMETER;
  if (!e) lpFileSize->QuadPart = (LONGLONG)size;
  return Finish(e);
}

WINBASEAPI DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh,
                                       DWORD dwMoveMethod) {
  int64_t dist = lpDistanceToMoveHigh ? (int64_t)(((uint64_t)(uint32_t)*lpDistanceToMoveHigh << 32) | (uint32_t)lDistanceToMove)
                                      : (int64_t)lDistanceToMove;
  int64_t pos = 0;
  uint32_t e = DoSeek(hFile, dist, dwMoveMethod, pos);
  if (!e && lpDistanceToMoveHigh) *lpDistanceToMoveHigh = (LONG)(pos >> 32);
  if (e || (DWORD)pos == INVALID_SET_FILE_POINTER) SetLastError(e);  // tells a position from a failure
  return e ? INVALID_SET_FILE_POINTER : (DWORD)pos;
}

WINBASEAPI BOOL WINAPI SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                                        DWORD dwMoveMethod) {
  int64_t pos = 0;
  uint32_t e = DoSeek(hFile, liDistanceToMove.QuadPart, dwMoveMethod, pos);
  if (!e && lpNewFilePointer) lpNewFilePointer->QuadPart = pos;
  return Finish(e);
}

WINBASEAPI BOOL WINAPI SetEndOfFile(HANDLE hFile) {
  uint32_t e = 0;
  auto f = FileOf(hFile);
  int64_t pos = 0;
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (f->isDir || f->nullDevice)
    e = ERROR_INVALID_FUNCTION;
  else if (!(f->access & FILE_WRITE_DATA))
    e = ERROR_ACCESS_DENIED;
  else if ((e = host::Seek(f->fd, 0, 1, pos)) == 0 && (uint64_t)pos < FileSectionSize(f->dev, f->ino))
    e = ERROR_USER_MAPPED_FILE;  // views of a section of the file would reach past its end
  else if (!e && !(e = host::Truncate(f->fd, (uint64_t)pos)))
    e = Touch(*f);
  return Finish(e);
}

// ---- attributes ------------------------------------------------------------------------------

namespace {

uint32_t DoGetFacts(LPCWSTR name, FileFacts &facts) {
  ResolvedPath rp;
  if (uint32_t e = ResolveExisting(name, rp)) return e;
  if (!rp.exists) return ERROR_FILE_NOT_FOUND;
  if (uint32_t e = FileFactsOf(rp.host, facts)) return e;
  if (IsDriveRoot(rp)) facts.attrs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return 0;
}

void SplitFileTime(int64_t v, FILETIME &ft) {
  ft.dwLowDateTime = (DWORD)(uint64_t)v;
  ft.dwHighDateTime = (DWORD)((uint64_t)v >> 32);
}

int64_t JoinFileTime(const FILETIME &ft) { return (int64_t)(((uint64_t)ft.dwHighDateTime << 32) | ft.dwLowDateTime); }

uint32_t DoSetAttributes(LPCWSTR name, DWORD attrs) {
  ResolvedPath rp;
  if (uint32_t e = Resolve(name, rp)) return e;
  if (!rp.exists) return ERROR_FILE_NOT_FOUND;
  if (IsDriveRoot(rp)) return ERROR_ACCESS_DENIED;
  if (uint32_t e = FileCheckAccess(rp, FILE_WRITE_ATTRIBUTES)) return e;
  return StoreAttrs(rp.host, -1, attrs);  // FILE_ATTRIBUTE_NORMAL alone clears them all
}

}  // namespace

WINBASEAPI DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) {
  const FactsStamp stamp = MachineFactsStamp();  // for a folder's remembered bits
  ResolvedPath rp;
  uint32_t attrs = 0;
  uint32_t e = ResolveExisting(lpFileName, rp);
  if (!e && !rp.exists) e = ERROR_FILE_NOT_FOUND;
  if (!e && IsDriveRoot(rp)) {
    attrs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  } else if (!e) {
    // A file's bits are remembered with its identity as its lookup found it, as an open's are.
    OpenedFile file;
    file.id = {rp.st.dev, rp.st.ino, rp.st.ctimeNs};
    file.stamp = stamp;
    const bool known = !rp.isDir && rp.st.exists;
    uint32_t stored = 0;
    e = StoredAttrs(rp.host, -1, rp.isDir, stored, known ? &file : nullptr, &stamp);
    attrs = ReportedAttrs(stored, rp.isDir);
  }
  if (e) SetLastError(e);
  return e ? INVALID_FILE_ATTRIBUTES : attrs;
}

WINBASEAPI BOOL WINAPI GetFileAttributesExW(LPCWSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                                            LPVOID lpFileInformation) {
  FileFacts facts;
  uint32_t e = 0;
  if (fInfoLevelId != GetFileExInfoStandard)
    e = ERROR_INVALID_PARAMETER;
  else if (!lpFileInformation)
    e = ERROR_NOACCESS;
  else
    e = DoGetFacts(lpFileName, facts);
  if (!e) {
    auto *d = (WIN32_FILE_ATTRIBUTE_DATA *)lpFileInformation;
    d->dwFileAttributes = facts.attrs;
    SplitFileTime(facts.created, d->ftCreationTime);
    SplitFileTime(facts.accessed, d->ftLastAccessTime);
    SplitFileTime(facts.written, d->ftLastWriteTime);
    d->nFileSizeHigh = (DWORD)(facts.size >> 32);
    d->nFileSizeLow = (DWORD)facts.size;
  }
  return Finish(e);
}

WINBASEAPI BOOL WINAPI SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes) {
  uint32_t e = DoSetAttributes(lpFileName, dwFileAttributes);
  return Finish(e);
}

// ---- times -----------------------------------------------------------------------------------

WINBASEAPI BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                                   LPFILETIME lpLastWriteTime) {
  uint32_t e = 0;
  auto f = FileOf(hFile);
  host::Stat st;
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (f->nullDevice)
    e = ERROR_INVALID_FUNCTION;
  else if (!(f->access & FILE_READ_ATTRIBUTES))
    e = ERROR_ACCESS_DENIED;
  else
    e = host::StatFd(f->fd, st);
  if (!e) {
    if (lpCreationTime) SplitFileTime(CreatedTime(f->host, f->fd, st), *lpCreationTime);
    if (lpLastAccessTime) SplitFileTime(FileTimeFromHostNs(st.atimeNs), *lpLastAccessTime);
    if (lpLastWriteTime) SplitFileTime(FileTimeFromHostNs(st.mtimeNs), *lpLastWriteTime);
  }
  return Finish(e);
}

WINBASEAPI BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME *lpCreationTime, const FILETIME *lpLastAccessTime,
                                   const FILETIME *lpLastWriteTime) {
  // A time of 0 (or all ones: "stop updating") leaves that time as it is.
  auto given = [](const FILETIME *t) {
    return t && !(t->dwLowDateTime == 0 && t->dwHighDateTime == 0) &&
           !(t->dwLowDateTime == 0xFFFFFFFF && t->dwHighDateTime == 0xFFFFFFFF);
  };
  uint32_t e = 0;
  auto f = FileOf(hFile);
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (f->nullDevice)
    e = ERROR_INVALID_FUNCTION;
  else if (!(f->access & FILE_WRITE_ATTRIBUTES))
    e = ERROR_ACCESS_DENIED;
  if (!e && given(lpCreationTime)) e = StoreCreated(f->host, f->fd, JoinFileTime(*lpCreationTime));
  if (!e && (given(lpLastAccessTime) || given(lpLastWriteTime)))
    e = host::SetTimes(f->fd, given(lpLastAccessTime) ? HostNsFromFileTime(JoinFileTime(*lpLastAccessTime)) : -1,
                       given(lpLastWriteTime) ? HostNsFromFileTime(JoinFileTime(*lpLastWriteTime)) : -1);
  return Finish(e);
}

WINBASEAPI LONG WINAPI CompareFileTime(const FILETIME *lpFileTime1, const FILETIME *lpFileTime2) {
  if (!lpFileTime1 || !lpFileTime2) return 0;
  uint64_t a = (uint64_t)JoinFileTime(*lpFileTime1), b = (uint64_t)JoinFileTime(*lpFileTime2);
  return a < b ? -1 : a > b ? 1 : 0;
}

// ---- copying, moving, deleting ---------------------------------------------------------------

namespace {

// Copies a file; the null device as the source is an empty file, as the target it takes the
// copy and keeps nothing.
uint32_t DoCopy(LPCWSTR from, LPCWSTR to, bool failIfExists) {
  ResolvedPath src, dst;
  if (uint32_t e = Resolve(from, src, kOpenDevices)) return e;
  if (!src.exists) return ERROR_FILE_NOT_FOUND;
  if (src.isDir) return ERROR_ACCESS_DENIED;
  if (uint32_t e = Resolve(to, dst, kOpenDevices)) return e;
  if (dst.nullDevice && src.nullDevice) return 0;
  if (!dst.nullDevice) {
    if (dst.exists && dst.isDir) return ERROR_ACCESS_DENIED;
    if (dst.exists && failIfExists) return ERROR_FILE_EXISTS;
    if (dst.exists && dst.host == src.host) return ERROR_SHARING_VIOLATION;  // the source is open
  }
  if (!src.nullDevice) {
    if (uint32_t e = FileCheckAccess(src, GENERIC_READ)) return e;
  }
  if (!dst.nullDevice) {
    if (uint32_t e = FileCheckAccess(dst, GENERIC_WRITE)) return e;
  }

  OpenFiles &t = Opened();
  std::lock_guard<std::mutex> g(t.lock);
  if (!src.nullDevice) {
    if (uint32_t e = ShareCheckPathLocked(t, src.host, FILE_GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE)) return e;
  }
  if (dst.nullDevice) return 0;
  if (dst.exists) {
    if (uint32_t e = ShareCheckPathLocked(t, dst.host, FILE_GENERIC_WRITE | DELETE, 0)) return e;
  }
  std::string data;
  FileFacts facts;
  facts.written = ClockNowFileTime();
  uint32_t srcAttrs = 0;
  if (!src.nullDevice) {
    if (uint32_t e = host::ReadWholeFile(src.host, data)) return e;
    if (uint32_t e = FileFactsOf(src.host, facts)) return e;
    if (uint32_t e = StoredAttrs(src.host, -1, false, srcAttrs)) return e;
  }

  host::AtomicWriteOptions opt;
  opt.keepXattrs = dst.exists;
  opt.mtimeNs = HostNsFromFileTime(facts.written);
  bool existed = dst.exists;
  opt.beforeRename = [existed, srcAttrs](const std::string &tmp, int fd) -> uint32_t {
    uint32_t attrs = srcAttrs | FILE_ATTRIBUTE_ARCHIVE;
    if (!existed) return InitNewObject(tmp, fd, false, attrs, nullptr);
    return StoreAttrs(tmp, fd, attrs);
  };
  return host::WriteFileAtomic(dst.host, data.data(), data.size(), opt);
}

uint32_t DoMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  const DWORD known = MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH;
  if (!to || (flags & ~known)) return ERROR_INVALID_PARAMETER;
  ResolvedPath src, dst;
  if (uint32_t e = Resolve(from, src)) return e;
  if (!src.exists) return ERROR_FILE_NOT_FOUND;
  if (IsDriveRoot(src)) return ERROR_ACCESS_DENIED;
  if (uint32_t e = Resolve(to, dst)) return e;
  if (IsDriveRoot(dst)) return ERROR_ACCESS_DENIED;
  bool sameObject = dst.exists && dst.host == src.host;
  std::string target = dst.host;
  if (sameObject) {
    if (dst.name == host::Utf8ToUtf16(src.host.substr(src.host.rfind('/') + 1))) return 0;
    target = dst.parent + "/" + host::Utf16ToUtf8(dst.name);  // a change of case only
  } else if (dst.exists) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return ERROR_ALREADY_EXISTS;
    if (dst.isDir || src.isDir) return ERROR_ACCESS_DENIED;
    if (uint32_t e = ReadOnlyCheck(dst)) return e;
    if (uint32_t e = FileCheckAccess(dst, DELETE)) return e;
  } else {
    if (uint32_t e = SecCheckFileAccess(dst.parent, true, src.isDir ? FILE_ADD_SUBDIRECTORY : FILE_ADD_FILE))
      return e;
  }
  if (uint32_t e = FileCheckAccess(src, DELETE)) return e;

  {
    OpenFiles &t = Opened();
    std::lock_guard<std::mutex> g(t.lock);
    if (uint32_t e = ShareCheckPathLocked(t, src.host, DELETE, 0)) return e;
    if (dst.exists && !sameObject) {
      if (uint32_t e = ShareCheckPathLocked(t, dst.host, DELETE, 0)) return e;
    }
    if (uint32_t e = host::Rename(src.host, target)) return e;
  }
  // The new name gets its own alias when one is needed (outside the table's lock: the aliases
  // take the machine database's).
  ShortNameForget(src.parent, HostBaseName(src.host));
  if (flags & MOVEFILE_WRITE_THROUGH) {
    host::SyncDir(dst.parent);
    if (src.parent != dst.parent) host::SyncDir(src.parent);
  }
  return 0;
}

uint32_t DoDelete(LPCWSTR name) {
  ResolvedPath rp;
  if (uint32_t e = Resolve(name, rp)) return e;
  if (!rp.exists) return ERROR_FILE_NOT_FOUND;
  if (rp.isDir) return ERROR_ACCESS_DENIED;
  if (uint32_t e = ReadOnlyCheck(rp)) return e;
  if (uint32_t e = FileCheckAccess(rp, DELETE)) return e;
  {
    OpenFiles &t = Opened();
    std::lock_guard<std::mutex> g(t.lock);
    if (uint32_t e = ShareCheckPathLocked(t, rp.host, DELETE, 0)) return e;
    if (uint32_t e = host::Unlink(rp.host)) return e;
  }
  ShortNameForget(rp.parent, HostBaseName(rp.host));
  return 0;
}

uint32_t DoCreateDirectory(LPCWSTR name, LPSECURITY_ATTRIBUTES sa) {
  ResolvedPath rp;
  if (uint32_t e = Resolve(name, rp)) return e;
  if (IsDriveRoot(rp)) return ERROR_ACCESS_DENIED;
  if (rp.exists) return ERROR_ALREADY_EXISTS;
  if (uint32_t e = SecCheckFileAccess(rp.parent, true, FILE_ADD_SUBDIRECTORY)) return e;
  host::ChangeBatch batch;  // the folder and its facts are one change
  if (uint32_t e = host::MakeDir(rp.host, 0755)) return e;
  const void *sd = sa && sa->nLength >= sizeof(SECURITY_ATTRIBUTES) ? sa->lpSecurityDescriptor : nullptr;
  if (uint32_t e = InitNewObject(rp.host, -1, true, 0, sd)) {
    host::RemoveDir(rp.host);
    return e;
  }
  return 0;
}

uint32_t DoRemoveDirectory(LPCWSTR name) {
  ResolvedPath rp;
  if (uint32_t e = Resolve(name, rp)) return e;
  if (!rp.exists) return ERROR_FILE_NOT_FOUND;
  if (!rp.isDir) return ERROR_DIRECTORY;
  if (IsDriveRoot(rp)) return ERROR_ACCESS_DENIED;
  if (uint32_t e = ReadOnlyCheck(rp)) return e;
  if (uint32_t e = FileCheckAccess(rp, DELETE)) return e;
  if (SameNoCase(CurrentDir(), rp.full)) return ERROR_SHARING_VIOLATION;  // the process holds it
  host::Stat st;
  const bool known = !host::StatPath(rp.host, st) && st.exists;
  {
    OpenFiles &t = Opened();
    std::lock_guard<std::mutex> g(t.lock);
    if (uint32_t e = ShareCheckPathLocked(t, rp.host, DELETE, 0)) return e;
    if (uint32_t e = host::RemoveDir(rp.host)) return e;
  }
  if (known) ShortNamesForgetFolder(st.dev, st.ino);
  ShortNameForget(rp.parent, HostBaseName(rp.host));
  return 0;
}

}  // namespace

WINBASEAPI BOOL WINAPI CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists) {
  uint32_t e = DoCopy(lpExistingFileName, lpNewFileName, bFailIfExists != FALSE);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
  uint32_t e = DoMove(lpExistingFileName, lpNewFileName, dwFlags);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) {
  uint32_t e = DoDelete(lpFileName);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
  uint32_t e = DoCreateDirectory(lpPathName, lpSecurityAttributes);
  return Finish(e);
}

WINBASEAPI BOOL WINAPI RemoveDirectoryW(LPCWSTR lpPathName) {
  uint32_t e = DoRemoveDirectory(lpPathName);
  return Finish(e);
}

// ---- hard links and file identity ------------------------------------------------------------

namespace {

// Windows allows this many names per file.
constexpr uint64_t kMaxLinks = 1023;

// A second name `name` for the existing file `existing`. Only files, on one drive; the new
// name must not exist and its folder must let the caller add a file. No right on the file
// itself is asked, so any user can give another name to a file they can find (the file
// system's own rule: the name is an entry, the file keeps its descriptor). A file that takes
// its access from its folder is given that descriptor first, so the new folder's does not
// reach it.
uint32_t DoCreateHardLink(LPCWSTR name, LPCWSTR existing) {
  ResolvedPath src, dst;
  if (uint32_t e = Resolve(existing, src)) return e;
  if (!src.exists) return ERROR_FILE_NOT_FOUND;
  if (src.isDir || IsDriveRoot(src)) return ERROR_ACCESS_DENIED;
  if (uint32_t e = Resolve(name, dst)) return e;
  if (dst.exists) return ERROR_ALREADY_EXISTS;
  if (src.full.empty() || dst.full.empty() || src.full[0] != dst.full[0]) return ERROR_NOT_SAME_DEVICE;
  if (uint32_t e = SecCheckFileAccess(dst.parent, true, FILE_ADD_FILE)) return e;
  host::Stat st;
  if (uint32_t e = host::StatPath(src.host, st)) return e;
  if (!st.exists || st.isLink) return ERROR_FILE_NOT_FOUND;
  if (st.links >= kMaxLinks) return ERROR_TOO_MANY_LINKS;
  host::ChangeBatch batch;
  if (uint32_t e = SecPinFileSecurity(src.host)) return e;
  return host::Link(src.host, dst.host);
}

}  // namespace

// Caveats: lpSecurityAttributes is ignored, as Windows documents (reserved).
WINBASEAPI BOOL WINAPI CreateHardLinkW(LPCWSTR lpFileName, LPCWSTR lpExistingFileName,
                                       LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
  (void)lpSecurityAttributes;
  uint32_t e = DoCreateHardLink(lpFileName, lpExistingFileName);
  return Finish(e);
}

// Caveats: the volume serial number is the host device's, the file index its host inode.
WINBASEAPI BOOL WINAPI GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation) {
  uint32_t e = 0;
  auto f = FileOf(hFile);
  host::Stat st;
  uint32_t attrs = 0;
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (f->nullDevice)
    e = ERROR_INVALID_FUNCTION;
  else if (!lpFileInformation)
    e = ERROR_NOACCESS;
  else
    e = host::StatFd(f->fd, st);
  if (!e) e = StoredAttrs(f->host, f->fd, f->isDir, attrs);
  if (!e) {
    BY_HANDLE_FILE_INFORMATION &d = *lpFileInformation;
    d.dwFileAttributes = ReportedAttrs(attrs, f->isDir);
    SplitFileTime(CreatedTime(f->host, f->fd, st), d.ftCreationTime);
    SplitFileTime(FileTimeFromHostNs(st.atimeNs), d.ftLastAccessTime);
    SplitFileTime(FileTimeFromHostNs(st.mtimeNs), d.ftLastWriteTime);
    d.dwVolumeSerialNumber = (DWORD)st.dev;
    const uint64_t size = f->isDir ? 0 : st.size;
    d.nFileSizeHigh = (DWORD)(size >> 32);
    d.nFileSizeLow = (DWORD)size;
    d.nNumberOfLinks = f->isDir ? 1 : (DWORD)st.links;
    d.nFileIndexHigh = (DWORD)(st.ino >> 32);
    d.nFileIndexLow = (DWORD)st.ino;
  }
  return Finish(e);
}
