// zeptsim file ls|get|put: files of the machine's drive as the acting user sees them, with
// their owner and access list, copied out to the host and in from it.
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/users.h"

namespace zeptsim {

namespace {

// The largest file 'file put' copies onto the drive.
constexpr uint64_t kMaxPutBytes = 64ull << 20;

// Names of the SIDs the machine's files carry besides its users.
struct WellKnownSid {
  const char *sid;
  const char *name;
};
constexpr WellKnownSid kWellKnownSids[] = {
    {"S-1-1-0", "Everyone"},
    {"S-1-3-0", "CREATOR OWNER"},
    {"S-1-5-11", "Authenticated Users"},
    {"S-1-5-18", "SYSTEM"},
    {"S-1-5-32-544", "BUILTIN\\Administrators"},
    {"S-1-5-32-545", "BUILTIN\\Users"},
};

// Inheritance flags of an access entry, by bit.
constexpr const char *kAceFlagNames[] = {"object-inherit", "container-inherit", "no-propagate", "inherit-only",
                                         "inherited"};

// "S-1-..." of a binary SID.
std::string SidText(PSID sid) {
  const SID *s = (const SID *)sid;
  unsigned long long authority = 0;
  for (BYTE b : s->IdentifierAuthority.Value) authority = authority << 8 | b;
  std::string text = "S-" + std::to_string(s->Revision) + "-" + std::to_string(authority);
  for (BYTE i = 0; i < s->SubAuthorityCount; i++) text += "-" + std::to_string(s->SubAuthority[i]);
  return text;
}

// A user's or a well-known name for a SID; its text when it has none.
std::string SidName(PSID sid, const std::vector<ZEPT_USER_INFO> &users) {
  if (!sid || !IsValidSid(sid)) return "(none)";
  const std::string text = SidText(sid);
  for (const WellKnownSid &w : kWellKnownSids)
    if (text == w.sid) return w.name;
  for (const ZEPT_USER_INFO &u : users)
    if (text == u.sid) return Printable(Widen(u.name));
  return text;
}

std::vector<ZEPT_USER_INFO> MachineUsers() {
  DWORD n = ZeptUserList(nullptr, 0);
  std::vector<ZEPT_USER_INFO> users(n == (DWORD)-1 ? 0 : n);
  if (!users.empty() && ZeptUserList(users.data(), n) != n) users.clear();
  return users;
}

// "OWNER  ACCESS" of a path: the owner's name and the access list, each entry as
// "NAME allow|deny 0xMASK (FLAGS)"; "open to all" for a null list. False with `why` when the
// acting user may not read them.
bool DescribeSecurity(const std::u16string &path, const std::vector<ZEPT_USER_INFO> &users, std::string &owner,
                      std::string &access, std::string &why) {
  const SECURITY_INFORMATION info = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD needed = 0;
  GetFileSecurityW((LPCWSTR)path.c_str(), info, nullptr, 0, &needed);
  std::vector<BYTE> sd(needed ? needed : 1);
  if (!needed || !GetFileSecurityW((LPCWSTR)path.c_str(), info, sd.data(), needed, &needed)) {
    why = WinError(GetLastError());
    return false;
  }
  PSID ownerSid = nullptr;
  BOOL defaulted = FALSE, present = FALSE;
  PACL acl = nullptr;
  GetSecurityDescriptorOwner(sd.data(), &ownerSid, &defaulted);
  owner = SidName(ownerSid, users);
  if (!GetSecurityDescriptorDacl(sd.data(), &present, &acl, &defaulted) || !present || !acl) {
    access = "open to all";
    return true;
  }
  access.clear();
  for (DWORD i = 0; i < acl->AceCount; i++) {
    ACCESS_ALLOWED_ACE *ace = nullptr;
    if (!GetAce(acl, i, (LPVOID *)&ace)) break;
    char mask[16];
    snprintf(mask, sizeof mask, "0x%x", (unsigned)ace->Mask);
    std::string entry = SidName((PSID)&ace->SidStart, users) + " " +
                        (ace->Header.AceType == ACCESS_DENIED_ACE_TYPE ? "deny " : "allow ") + mask;
    std::string flags;
    for (size_t b = 0; b < std::size(kAceFlagNames); b++)
      if (ace->Header.AceFlags & (1u << b)) flags += (flags.empty() ? "" : ",") + std::string(kAceFlagNames[b]);
    if (!flags.empty()) entry += " (" + flags + ")";
    access += (access.empty() ? "" : "; ") + entry;
  }
  if (access.empty()) access = "nobody";
  return true;
}

// One line of the listing.
void PrintEntry(const std::string &name, const std::u16string &path, DWORD attrs, unsigned long long size,
                const std::vector<ZEPT_USER_INFO> &users) {
  std::string owner, access, why;
  if (!DescribeSecurity(path, users, owner, access, why)) owner = "?", access = "cannot be read: " + why;
  const bool dir = attrs & FILE_ATTRIBUTE_DIRECTORY;
  printf("%s %-4s %10s  %s  %s\n", Pad(name, 24).c_str(), dir ? "dir" : "file",
         dir ? "" : std::to_string(size).c_str(), Pad(owner, 22).c_str(), access.c_str());
}

std::string LastErrorText(const std::string &what, const std::string &path) {
  DWORD e = GetLastError();
  if (e == ERROR_ACCESS_DENIED) return "access denied to " + path;
  if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) return "no " + path;
  return "cannot " + what + " " + path + ": " + WinError(e);
}

}  // namespace

// Lists a folder of the drive (itself first, then its entries) or one file: kind, size, owner
// and access list.
int CmdFileLs(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim file ls PATH");
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string path = Widen(a.words[0]);
  const std::vector<ZEPT_USER_INFO> users = MachineUsers();
  WIN32_FILE_ATTRIBUTE_DATA self = {};
  if (!GetFileAttributesExW((LPCWSTR)path.c_str(), GetFileExInfoStandard, &self))
    return Fail(kFailed, LastErrorText("read", a.words[0]));
  PrintEntry(Printable(path), path, self.dwFileAttributes,
             (unsigned long long)self.nFileSizeHigh << 32 | self.nFileSizeLow, users);
  if (!(self.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return kOk;
  std::u16string base = path;
  if (!base.empty() && base.back() != u'\\') base += u'\\';
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((LPCWSTR)(base + u"*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return kOk;  // empty
    return Fail(kFailed, LastErrorText("list", a.words[0]));
  }
  do {
    const std::u16string name = (const char16_t *)found.cFileName;
    if (name == u"." || name == u"..") continue;
    PrintEntry("  " + Printable(name), base + name, found.dwFileAttributes,
               (unsigned long long)found.nFileSizeHigh << 32 | found.nFileSizeLow, users);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return kOk;
}

// Copies a file of the drive, read as the acting user, to a host file.
int CmdFileGet(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: zeptsim file get PATH FILE");
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string path = Widen(a.words[0]);
  HANDLE f = CreateFileW((LPCWSTR)path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return Fail(kFailed, LastErrorText("read", a.words[0]));
  std::string bytes;
  char chunk[65536];
  DWORD got = 0;
  BOOL ok;
  while ((ok = ReadFile(f, chunk, sizeof chunk, &got, nullptr)) && got) bytes.append(chunk, got);
  if (!ok) {
    std::string why = LastErrorText("read", a.words[0]);
    CloseHandle(f);
    return Fail(kFailed, why);
  }
  CloseHandle(f);
  FILE *out = fopen(a.words[1].c_str(), "wb");
  if (!out) return Fail(kFailed, "cannot write " + a.words[1] + ": " + HostError(errno));
  bool written = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int e = errno;
  if (fclose(out) != 0 && written) written = false, e = errno;
  if (!written) {
    remove(a.words[1].c_str());
    return Fail(kFailed, "cannot write " + a.words[1] + ": " + HostError(e));
  }
  printf("copied %s (%zu bytes) to %s\n", a.words[0].c_str(), bytes.size(), a.words[1].c_str());
  return kOk;
}

// Copies a host file onto the drive as the acting user: a new file takes the security its
// folder passes on; an existing one keeps its own and must be writable by the user.
int CmdFilePut(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: zeptsim file put FILE PATH");
  if (!UseMachine(a)) return kNoMachine;
  std::string bytes, why;
  if (!ReadBoundedHostFile(a.words[0], kMaxPutBytes, bytes, why)) return Fail(kFailed, why);
  const std::u16string path = Widen(a.words[1]);
  HANDLE f = CreateFileW((LPCWSTR)path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return Fail(kFailed, LastErrorText("write", a.words[1]));
  DWORD put = 0;
  BOOL ok = WriteFile(f, bytes.data(), (DWORD)bytes.size(), &put, nullptr) && put == bytes.size() && SetEndOfFile(f);
  if (!ok) why = LastErrorText("write", a.words[1]);
  CloseHandle(f);
  if (!ok) return Fail(kFailed, why);
  printf("copied %s (%zu bytes) to %s\n", a.words[0].c_str(), bytes.size(), a.words[1].c_str());
  return kOk;
}

}  // namespace zeptsim
