// Security of files and folders: descriptors kept by the stand-in, checked when a file is
// opened, given to new files, and set and read with SetFileSecurityW / GetFileSecurityW.
//
// Each file or folder may carry its descriptor in self-relative form (an extended attribute of
// the host file). One without a descriptor takes its access from the nearest folder above it
// that has one, through the inheritable ACEs of that folder; when no folder up to the machine
// root has one, everyone may do everything (a null DACL), so the machine's ordinary folders
// behave like those of a single-user machine while user profiles are private.
//
// Caveats: inheritance for objects without their own descriptor is evaluated when they are
// opened, so a folder's new ACL reaches such objects at once (Windows propagates only through
// SetNamedSecurityInfo). Administrators have no privilege that bypasses an ACL (no backup or
// restore privilege) except taking ownership: SetFileSecurityW lets an administrator set the
// owner of any object. Reading an object with no descriptor anywhere reports owner
// BUILTIN\Administrators, group SYSTEM and a null DACL.
#include <cstring>

#include "platform/internal/file_facts.h"
#include "platform/internal/files.h"
#include "platform/internal/host.h"
#include "platform/internal/host_security.h"
#include "platform/internal/machine.h"
#include "platform/internal/security.h"
#include "windows.h"

namespace plat {

namespace {

const GENERIC_MAPPING kFileMapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};

// Where an object's stored descriptor is read from: its path, or an open descriptor `fd` of it;
// and whether it may be remembered (file_facts.h): a folder by its path alone, a file only with
// its host identity `id`. `stamp`, when valid, is the one read before the object was looked up
// (else each read takes the current one).
struct SdSource {
  int fd = -1;
  bool folder = false;
  const HostFileId *id = nullptr;
  FactsStamp stamp;
};

// The stored descriptor of one object: 0 (found true or false) or an error.
uint32_t ReadHostSd(std::string_view path, const FactsStamp &stamp, const SdSource &src, SdRec &sd, bool &found) {
  found = false;
  const bool rememberable = stamp.valid() && (src.folder || src.id);
  const HostFileId *id = src.folder ? nullptr : src.id;
  bool have = false;
  bool damaged = false;
  auto parse = [&](std::string_view data, bool stored) {
    have = stored;
    if (stored) damaged = SdFromBytes(data.data(), data.size(), sd) != 0;
  };
  if (!(rememberable && FactsStoredGet(stamp, path, id, StoredFact::kSecurity, parse))) {
    std::string data;
    uint32_t e = src.fd >= 0 ? host::SdAttrGetFd(src.fd, data) : host::SdAttrGet(std::string(path), data);
    bool stored = !e;
    if (e == ERROR_NOT_FOUND || e == ERROR_NOT_SUPPORTED) {  // a file system without attributes holds none
      data.clear();
      e = 0;
    }
    if (e) return e;
    if (rememberable) FactsStoredPut(stamp, path, id, StoredFact::kSecurity, data, stored);
    parse(data, stored);
  }
  if (!have) return 0;
  // A damaged descriptor denies everything rather than opening the file to everyone.
  if (damaged) {
    sd = SdRec();
    sd.daclPresent = true;
  }
  found = true;
  return 0;
}

// The host folder that holds `path` ("" for a path without one below the host root).
std::string_view ParentOf(std::string_view path) {
  const void *slash = path.empty() ? nullptr : memrchr(path.data(), '/', path.size());
  const size_t at = slash ? (size_t)((const char *)slash - path.data()) : 0;
  return at == 0 ? std::string_view() : path.substr(0, at);
}

// The descriptor in force for an object: its own, else inherited; `stored` tells which.
// `anyFound` is false when no descriptor was found up to the machine root. `self` says how to
// read the object's own descriptor (by path, remembered when it is a folder, by default).
uint32_t EffectiveSd(const std::string &path, bool isDir, SdRec &out, bool &stored, bool &anyFound,
                     const SdSource *self = nullptr) {
  out = SdRec();
  stored = anyFound = false;
  const FactsStamp stamp = self && self->stamp.valid() ? self->stamp : MachineFactsStamp();
  SdSource own;
  own.folder = isDir;
  if (uint32_t e = ReadHostSd(path, stamp, self ? *self : own, out, stored)) return e;
  if (stored) {
    anyFound = true;
    return 0;
  }
  const std::string &root = MachineRoot();
  if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0 ||
      path[root.size()] != '/')
    return 0;
  // The number of folders between the ancestor that has a descriptor and the object.
  size_t between = 0;
  std::string_view cur = ParentOf(path);
  SdRec anc;
  bool found = false;
  SdSource folder;
  folder.folder = true;
  while (cur.size() > root.size()) {
    if (uint32_t e = ReadHostSd(cur, stamp, folder, anc, found)) return e;
    if (found) break;
    between++;
    cur = ParentOf(cur);
  }
  if (!found) return 0;
  anyFound = true;
  if (anc.OpenToAll()) return 0;
  std::vector<AceRec> aces = anc.dacl;
  for (size_t i = 0; i < between; i++) aces = InheritAces(aces, true);
  out.daclPresent = true;
  out.dacl = InheritAces(aces, isDir);
  return 0;
}

// Whether `ownerSid` (binary) may be given as owner by `id`: its own SID or a group of its
// token that may own objects (BUILTIN\Administrators for an administrator).
bool MayOwn(const Identity &id, const std::string &ownerSid) {
  std::string text = SidToText(ownerSid);
  return text == id.sid || (id.admin && text == kSidAdministrators);
}

void MapAces(SdRec &sd) {
  for (AceRec &a : sd.dacl) a.mask = MapGeneric(a.mask, kFileMapping);
}

}  // namespace

uint32_t SecWriteHostSd(const std::string &hostPath, const SdRec &sd) {
  SdRec mapped = sd;
  MapAces(mapped);
  return host::SdAttrSet(hostPath, SdToSelfRelative(mapped));
}

namespace {

uint32_t CheckAccess(const std::string &hostPath, bool isDir, uint32_t desired, const SdSource *self) {
  uint32_t want = MapGeneric(desired, kFileMapping);
  if (!want) return 0;
  // An open file remembers that the descriptor in force is open to all (file_facts.h): that
  // depends on the stored descriptors of the file and of the folders above it alone, read under
  // the open's stamp.
  const FactsStamp stamp = self && self->id ? self->stamp : FactsStamp();
  bool open = false;
  if (stamp.valid() &&
      FactsStoredGet(stamp, hostPath, self->id, StoredFact::kOpenToAll, [&](std::string_view, bool found) { open = found; }) &&
      open)
    return 0;
  // The answer for one account and one mask depends on the same descriptors alone: the last
  // one asked is remembered with the open's facts. The account is asked for only where the
  // check needs it (a process's first look at it may set up the account's profile).
  std::string last;
  bool lastAllowed = false;
  const bool remembered =
      stamp.valid() && FactsStoredGet(stamp, hostPath, self->id, StoredFact::kAccess, [&](std::string_view value, bool found) {
        last.assign(value);
        lastAllowed = found;
      });
  auto asked = [want](const Identity &me) {
    std::string key = me.sid;
    key += me.admin ? '\1' : '\0';
    key.append((const char *)&want, sizeof want);
    return key;
  };
  if (remembered && asked(CurrentIdentity()) == last) return lastAllowed ? 0 : ERROR_ACCESS_DENIED;
  SdRec sd;
  bool stored, any;
  if (uint32_t e = EffectiveSd(hostPath, isDir, sd, stored, any, self)) return e;
  if (sd.OpenToAll()) {  // everyone may do everything: no identity needed
    if (stamp.valid()) FactsStoredPut(stamp, hostPath, self->id, StoredFact::kOpenToAll, {}, true);
    return 0;
  }
  const Identity me = CurrentIdentity();
  uint32_t granted;
  const bool denied = SdEvaluate(sd, me, want, kFileMapping, granted) != 0;
  if (stamp.valid()) FactsStoredPut(stamp, hostPath, self->id, StoredFact::kAccess, asked(me), !denied);
  return denied ? ERROR_ACCESS_DENIED : 0;
}

}  // namespace

uint32_t SecCheckFileAccess(const std::string &hostPath, bool isDir, uint32_t desired) {
  return CheckAccess(hostPath, isDir, desired, nullptr);
}

uint32_t SecCheckOpenFileAccess(const std::string &hostPath, const OpenedFile &file, uint32_t desired) {
  SdSource self;
  self.fd = file.fd;
  self.id = &file.id;
  self.stamp = file.stamp;
  return CheckAccess(hostPath, false, desired, &self);
}

uint32_t SecApplyNewFileSecurity(const std::string &hostPath, bool isDir, const void *sdp) {
  Identity me = CurrentIdentity();
  SdRec given;
  if (sdp && SdFromMemory(sdp, given)) return ERROR_INVALID_SECURITY_DESCR;
  SdRec parent;
  bool stored, any;
  if (uint32_t e = EffectiveSd(std::string(ParentOf(hostPath)), true, parent, stored, any)) return e;
  if (!sdp && !any) return 0;  // nothing to inherit: the object stays open like its folders

  SdRec sd;
  if (!SidFromText(me.sid, sd.owner)) return ERROR_INVALID_OWNER;
  sd.group = sd.owner;
  if (!given.owner.empty()) {
    if (!MayOwn(me, given.owner)) return ERROR_INVALID_OWNER;
    sd.owner = given.owner;
  }
  if (!given.group.empty()) sd.group = given.group;
  if (given.daclPresent) {
    sd.daclPresent = true;
    sd.daclNull = given.daclNull;
    sd.dacl = given.dacl;
    sd.control = given.control & SE_DACL_PROTECTED;
  } else if (!parent.OpenToAll()) {
    sd.daclPresent = true;
    sd.dacl = InheritAces(parent.dacl, isDir);
  }
  return SecWriteHostSd(hostPath, sd);
}

uint32_t SecPinFileSecurity(const std::string &hostPath) {
  SdRec sd;
  bool stored, any;
  if (uint32_t e = EffectiveSd(hostPath, false, sd, stored, any)) return e;
  if (stored) return 0;
  if (sd.owner.empty()) SidFromText(kSidAdministrators, sd.owner);
  if (sd.group.empty()) SidFromText(kSidSystem, sd.group);
  if (!sd.daclPresent) {
    sd.daclPresent = true;
    sd.daclNull = true;
  }
  return SecWriteHostSd(hostPath, sd);
}

}  // namespace plat

using namespace plat;

namespace {

BOOL Finish(DWORD err) {
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// Resolves an existing object; ERROR_FILE_NOT_FOUND when it is missing.
DWORD ResolveExisting(LPCWSTR path, ResolvedPath &rp) {
  if (!path) return ERROR_INVALID_PARAMETER;
  if (DWORD e = PathResolve(path, rp)) return e;
  return rp.exists ? 0 : ERROR_FILE_NOT_FOUND;
}

// The descriptor of an object with every part filled in, for reading and for changing.
DWORD Materialize(const ResolvedPath &rp, SdRec &sd) {
  bool stored, any;
  if (DWORD e = EffectiveSd(rp.host, rp.isDir, sd, stored, any)) return e;
  if (sd.owner.empty()) SidFromText(kSidAdministrators, sd.owner);
  if (sd.group.empty()) SidFromText(kSidSystem, sd.group);
  if (!sd.daclPresent) {
    sd.daclPresent = true;
    sd.daclNull = true;
  }
  return 0;
}

}  // namespace

WINADVAPI BOOL WINAPI SetFileSecurityW(LPCWSTR lpFileName, SECURITY_INFORMATION SecurityInformation,
                                       PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  ResolvedPath rp;
  SdRec given, cur;
  DWORD err = ResolveExisting(lpFileName, rp);
  uint32_t need = 0;
  if (SecurityInformation & (OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION)) need |= WRITE_OWNER;
  if (SecurityInformation & DACL_SECURITY_INFORMATION) need |= WRITE_DAC;
  if (!err && SdFromMemory(pSecurityDescriptor, given)) err = ERROR_INVALID_SECURITY_DESCR;
  if (!err && (SecurityInformation & SACL_SECURITY_INFORMATION)) err = ERROR_PRIVILEGE_NOT_HELD;
  if (!err) {
    // An administrator holds the take-ownership privilege: WRITE_OWNER is granted whatever the
    // list says, so an owner may always be set (a DACL change still needs WRITE_DAC).
    uint32_t checked = need;
    if ((need & WRITE_OWNER) && CurrentIdentity().admin) checked &= ~(uint32_t)WRITE_OWNER;
    err = SecCheckFileAccess(rp.host, rp.isDir, checked);
  }
  if (!err) err = Materialize(rp, cur);
  if (!err && (SecurityInformation & OWNER_SECURITY_INFORMATION)) {
    if (given.owner.empty() || !MayOwn(CurrentIdentity(), given.owner)) err = ERROR_INVALID_OWNER;
    else cur.owner = given.owner;
  }
  if (!err && (SecurityInformation & GROUP_SECURITY_INFORMATION)) {
    if (given.group.empty()) err = ERROR_INVALID_PRIMARY_GROUP;
    else cur.group = given.group;
  }
  if (!err && (SecurityInformation & DACL_SECURITY_INFORMATION)) {
    // A descriptor without a DACL sets a null DACL, as on Windows.
    cur.daclPresent = true;
    cur.daclNull = !given.daclPresent || given.daclNull;
    cur.dacl = cur.daclNull ? std::vector<AceRec>() : given.dacl;
    cur.control = (uint16_t)((cur.control & ~SE_DACL_PROTECTED) | (given.control & SE_DACL_PROTECTED));
  }
  if (!err && need) err = SecWriteHostSd(rp.host, cur);
  return Finish(err);
}

WINADVAPI BOOL WINAPI GetFileSecurityW(LPCWSTR lpFileName, SECURITY_INFORMATION RequestedInformation,
                                       PSECURITY_DESCRIPTOR pSecurityDescriptor, DWORD nLength,
                                       LPDWORD lpnLengthNeeded) {
  ResolvedPath rp;
  SdRec sd;
  DWORD err = lpnLengthNeeded ? ResolveExisting(lpFileName, rp) : ERROR_NOACCESS;
  if (!err && (RequestedInformation & SACL_SECURITY_INFORMATION)) err = ERROR_PRIVILEGE_NOT_HELD;
  if (!err) err = SecCheckFileAccess(rp.host, rp.isDir, READ_CONTROL);
  if (!err) err = Materialize(rp, sd);
  if (!err) {
    std::string bytes = SdToSelfRelative(sd, RequestedInformation);
    *lpnLengthNeeded = (DWORD)bytes.size();
    if (nLength < bytes.size() || !pSecurityDescriptor) err = ERROR_INSUFFICIENT_BUFFER;
    else memcpy(pSecurityDescriptor, bytes.data(), bytes.size());
  }
  return Finish(err);
}
