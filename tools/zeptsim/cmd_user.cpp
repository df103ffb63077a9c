// zeptsim user ...
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <windows.h>
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/users.h"

namespace zeptsim {

// Adds a user through ZeptUserAddWithLocale. The words and the locale are checked before
// UseMachine, so a mistyped command ends with kUsage without the machine being selected.
int CmdUserAdd(const Args &a) {
  if (a.words.empty() || a.words.size() > 2 || (a.words.size() == 2 && a.words[1] != "admin"))
    return Fail(kUsage, "usage: zeptsim user add NAME [admin] [--locale LCID]");
  unsigned long lcid = 0;
  if (!a.locale.empty()) {
    char *end = nullptr;
    lcid = strtoul(a.locale.c_str(), &end, 0);
    // strtoul takes a leading sign and negates after '-', so signs are refused by hand. Base 0
    // reads 1033 and 0x0409 as the same number. Zero is refused because lcid 0 stands for an
    // absent --locale in the call below.
    if (a.locale[0] == '-' || a.locale[0] == '+' || !end || *end || lcid == 0 || lcid > 0xFFFFF)
      return Fail(kUsage, "--locale takes a locale id (e.g. 1033 or 0x0409)");
  }
  if (!UseMachine(a)) return kNoMachine;
  const std::string &name = a.words[0];
  bool admin = a.words.size() == 2;
  if (!ZeptUserAddWithLocale(name.c_str(), admin ? TRUE : FALSE, (LCID)lcid)) {
    switch (GetLastError()) {
      case ERROR_INVALID_PARAMETER:
        return Fail(kUsage, "this machine knows no locale " + a.locale);
      case ERROR_INVALID_NAME:
        return Fail(kUsage, "'" + name + "' is not a valid user name (1-20 characters, none of \"/\\[]:;|=,+*?<>@)");
      case ERROR_ALREADY_EXISTS:
        return Fail(kFailed, "user " + name + " exists already");
      case ERROR_ACCESS_DENIED:
        return Fail(kFailed, "only an administrator may add users");
      default:
        return Fail(kFailed, "cannot add user " + name + ": " + WinError(GetLastError()));
    }
  }
  printf("user %s added (%s)\n", name.c_str(), admin ? "administrator" : "standard user");
  return kOk;
}

int CmdUserList(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim user list");
  if (!UseMachine(a)) return kNoMachine;
  DWORD n = ZeptUserList(nullptr, 0);
  // (DWORD)-1 is the failure count, so it must not become a vector size. The second call has to
  // return the same count as the first, otherwise the array may not match the list and the command
  // fails.
  std::vector<ZEPT_USER_INFO> users(n == (DWORD)-1 ? 0 : n);
  if (n == (DWORD)-1 || ZeptUserList(users.data(), n) != n)
    return Fail(kFailed, "cannot read the users: " + WinError(GetLastError()));
  WCHAR me[64];
  DWORD len = 64;
  std::string current;
  // If the name cannot be read, current stays empty and the listing simply marks no user with '*'.
  if (GetUserNameW(me, &len)) current = Narrow(me);
  // Names are padded by the columns they take on a terminal, not by their bytes.
  printf("  %s %-13s %-46s %s\n", Pad("name", 20).c_str(), "kind", "sid", "profile");
  for (const ZEPT_USER_INFO &u : users)
    printf("%c %s %-13s %-46s %s\n", current == u.name ? '*' : ' ', Pad(Printable(Widen(u.name)), 20).c_str(),
           u.admin ? "administrator" : "standard", u.sid, Printable(Widen(u.profile)).c_str());
  return kOk;
}

// Looks at the thread's token first, so an impersonated user counts before the process's own. Any
// failure along the way gives false.
bool ActsAsAdministrator() {
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
      !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return false;
  DWORD needed = 0;
  // This call has no buffer and only fills needed with the size for the real call.
  GetTokenInformation(token, TokenGroups, nullptr, 0, &needed);
  std::vector<BYTE> buf(needed);
  bool member = false;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  if (needed && GetTokenInformation(token, TokenGroups, buf.data(), needed, &needed) &&
      AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                               &admins)) {
    const TOKEN_GROUPS *groups = (const TOKEN_GROUPS *)buf.data();
    // A token can list the group without having it enabled, as with a deny-only entry, so presence
    // alone is not enough.
    for (DWORD i = 0; i < groups->GroupCount && !member; i++)
      member = (groups->Groups[i].Attributes & SE_GROUP_ENABLED) && EqualSid(groups->Groups[i].Sid, admins);
    FreeSid(admins);
  }
  CloseHandle(token);
  return member;
}

int ActAs(const Args &a) {
  if (a.as.empty()) return kOk;
  if (!UseMachine(a)) return kNoMachine;
  const char *env = getenv(ZEPT_SESSION_ENV);
  // An unset or empty variable means session 1.
  DWORD session = env && *env ? (DWORD)strtoul(env, nullptr, 10) : 1;
  if (!ZeptProcessSetUser(a.as.c_str(), session))
    return Fail(kNoUser, "no user " + a.as + " on this machine (see 'zeptsim user list')");
  return kOk;
}

}  // namespace zeptsim
