// Access tokens, impersonation, the user name and terminal-server sessions.
//
// Caveats: only the pseudo handles of the current process and thread can be asked for their
// tokens; ProcessIdToSessionId knows the calling process only. RevertToPrinterSelf and
// ImpersonatePrinterClient (winspool on Windows) switch the thread into and out of the
// spooler's own context, whose identity is SYSTEM in session 0.
#include <cstring>

#include "platform/internal/host.h"
#include "platform/internal/security.h"
#include "windows.h"

using namespace plat;

namespace {

const GENERIC_MAPPING kTokenMapping = {
    STANDARD_RIGHTS_READ | TOKEN_QUERY,
    STANDARD_RIGHTS_WRITE | TOKEN_ADJUST_PRIVILEGES | TOKEN_ADJUST_GROUPS | TOKEN_ADJUST_DEFAULT,
    STANDARD_RIGHTS_EXECUTE,
    TOKEN_ALL_ACCESS,
};

BOOL Finish(DWORD err) {
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

uint32_t HandleRights(DWORD desired) {
  if (desired & MAXIMUM_ALLOWED) return TOKEN_ALL_ACCESS;
  return MapGeneric(desired, kTokenMapping);
}

DWORD NewToken(const Identity &id, bool impersonation, int level, DWORD desired, PHANDLE out) {
  auto tok = std::make_shared<TokenObj>();
  tok->id = id;
  tok->impersonation = impersonation;
  tok->level = level;
  tok->access = HandleRights(desired);
  HANDLE h = HandleAdd(tok);
  if (!h) return ERROR_NOT_ENOUGH_MEMORY;
  *out = h;
  return 0;
}

// The token information records built in a caller's buffer: fixed part first, SIDs after.
struct SidList {
  std::vector<std::string> sids;  // binary
  std::vector<DWORD> attrs;
};

SidList GroupsOf(const Identity &id) {
  SidList l;
  std::vector<std::string> all = IdentitySids(id);
  for (size_t i = 1; i < all.size(); i++) {
    std::string bin;
    if (!SidFromText(all[i], bin)) continue;
    l.sids.push_back(bin);
    DWORD a = SE_GROUP_MANDATORY | SE_GROUP_ENABLED_BY_DEFAULT | SE_GROUP_ENABLED;
    if (all[i] == kSidAdministrators) a |= SE_GROUP_OWNER;
    l.attrs.push_back(a);
  }
  return l;
}

}  // namespace

WINADVAPI BOOL WINAPI OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess, PHANDLE TokenHandle) {
  DWORD err = 0;
  if (!TokenHandle) err = ERROR_NOACCESS;
  else if (ProcessHandle != CurrentProcessPseudo()) err = ERROR_INVALID_HANDLE;
  else err = NewToken(ThreadSelfIdentity(), false, 0, DesiredAccess, TokenHandle);
  return Finish(err);
}

WINADVAPI BOOL WINAPI OpenThreadToken(HANDLE ThreadHandle, DWORD DesiredAccess, BOOL, PHANDLE TokenHandle) {
  DWORD err = 0;
  Identity id;
  int level = 0;
  if (!TokenHandle) err = ERROR_NOACCESS;
  else if (ThreadHandle != CurrentThreadPseudo()) err = ERROR_INVALID_HANDLE;
  else if (!ThreadImpersonation(id, level)) err = ERROR_NO_TOKEN;
  else if (level == SecurityAnonymous) err = ERROR_CANT_OPEN_ANONYMOUS;
  else err = NewToken(id, true, level, DesiredAccess, TokenHandle);
  return Finish(err);
}

WINADVAPI BOOL WINAPI GetTokenInformation(HANDLE TokenHandle, TOKEN_INFORMATION_CLASS TokenInformationClass,
                                          LPVOID TokenInformation, DWORD TokenInformationLength,
                                          PDWORD ReturnLength) {
  DWORD err = 0;
  auto tok = HandleGetAs<TokenObj>(TokenHandle, ObjType::Token);
  std::string rec;  // the record as it will be copied, pointers patched after the copy
  std::vector<size_t> sidPtrAt, sidOffset;
  if (!ReturnLength) {
    err = ERROR_NOACCESS;
  } else if (!tok) {
    err = ERROR_INVALID_HANDLE;
  } else if (!(tok->access & TOKEN_QUERY)) {
    err = ERROR_ACCESS_DENIED;
  } else {
    auto dword = [&rec](DWORD v) { rec.append((const char *)&v, 4); };
    switch (TokenInformationClass) {
      case TokenUser: {
        std::string sid;
        SidFromText(tok->id.sid, sid);
        rec.assign(sizeof(TOKEN_USER), '\0');
        sidPtrAt.push_back(offsetof(TOKEN_USER, User.Sid));
        sidOffset.push_back(rec.size());
        rec += sid;
        break;
      }
      case TokenGroups: {
        SidList l = GroupsOf(tok->id);
        size_t fixed = offsetof(TOKEN_GROUPS, Groups) + l.sids.size() * sizeof(SID_AND_ATTRIBUTES);
        rec.assign(fixed, '\0');
        DWORD count = (DWORD)l.sids.size();
        memcpy(rec.data(), &count, 4);
        for (size_t i = 0; i < l.sids.size(); i++) {
          size_t entry = offsetof(TOKEN_GROUPS, Groups) + i * sizeof(SID_AND_ATTRIBUTES);
          memcpy(rec.data() + entry + offsetof(SID_AND_ATTRIBUTES, Attributes), &l.attrs[i], 4);
          sidPtrAt.push_back(entry + offsetof(SID_AND_ATTRIBUTES, Sid));
          sidOffset.push_back(rec.size());
          rec += l.sids[i];
        }
        break;
      }
      case TokenType:
        dword(tok->impersonation ? TokenImpersonation : TokenPrimary);
        break;
      case TokenImpersonationLevel:
        if (!tok->impersonation) err = ERROR_INVALID_PARAMETER;
        else dword((DWORD)tok->level);
        break;
      case TokenSessionId:
        dword(tok->id.session);
        break;
      default:
        err = (TokenInformationClass >= TokenUser && TokenInformationClass <= TokenSessionId)
                  ? ERROR_NOT_SUPPORTED
                  : ERROR_INVALID_PARAMETER;
    }
  }
  if (!err) {
    *ReturnLength = (DWORD)rec.size();
    if (TokenInformationLength < rec.size() || !TokenInformation) {
      err = ERROR_INSUFFICIENT_BUFFER;
    } else {
      uint8_t *out = (uint8_t *)TokenInformation;
      memcpy(out, rec.data(), rec.size());
      for (size_t i = 0; i < sidPtrAt.size(); i++) {
        void *p = out + sidOffset[i];
        memcpy(out + sidPtrAt[i], &p, sizeof p);
      }
    }
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI ImpersonateSelf(SECURITY_IMPERSONATION_LEVEL ImpersonationLevel) {
  DWORD err = 0;
  if ((int)ImpersonationLevel < SecurityAnonymous || ImpersonationLevel > SecurityDelegation) {
    err = ERROR_INVALID_PARAMETER;
  } else {
    Identity self = ThreadSelfIdentity();
    ThreadSetImpersonation(&self, ImpersonationLevel);
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI RevertToSelf(void) {
  ThreadSetImpersonation(nullptr, 0);
  return TRUE;
}

WINSPOOLAPI HANDLE WINAPI RevertToPrinterSelf(void) {
  Identity id;
  int level = SecurityImpersonation;
  bool was = ThreadImpersonation(id, level);
  auto tok = std::make_shared<TokenObj>();
  tok->id = was ? id : CurrentIdentity();
  tok->impersonation = true;
  tok->level = was ? level : SecurityImpersonation;
  tok->access = TOKEN_ALL_ACCESS;
  tok->restoresNone = !was;
  HANDLE h = HandleAdd(tok);
  if (!h) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  ThreadEnterSpooler();
  return h;
}

WINSPOOLAPI BOOL WINAPI ImpersonatePrinterClient(HANDLE hToken) {
  auto tok = HandleGetAs<TokenObj>(hToken, ObjType::Token);
  DWORD err = 0;
  if (!tok) {
    err = ERROR_INVALID_HANDLE;
  } else {
    ThreadLeaveSpooler();
    if (tok->restoresNone) ThreadSetImpersonation(nullptr, 0);
    else ThreadSetImpersonation(&tok->id, tok->impersonation ? tok->level : SecurityImpersonation);
    HandleRemove(hToken);  // the call takes the token over
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI GetUserNameW(LPWSTR lpBuffer, LPDWORD pcbBuffer) {
  DWORD err = 0;
  if (!pcbBuffer) {
    err = ERROR_NOACCESS;
  } else {
    std::u16string name = CurrentIdentity().user;
    DWORD need = (DWORD)name.size() + 1;
    if (!lpBuffer || *pcbBuffer < need) {
      err = ERROR_INSUFFICIENT_BUFFER;
    } else {
      memcpy(lpBuffer, name.c_str(), need * sizeof(WCHAR));
    }
    *pcbBuffer = need;
  }
  return Finish(err);
}

WINBASEAPI BOOL WINAPI ProcessIdToSessionId(DWORD dwProcessId, DWORD *pSessionId) {
  DWORD err = 0;
  if (!pSessionId) err = ERROR_NOACCESS;
  else if (dwProcessId != host::ProcessId()) err = ERROR_INVALID_PARAMETER;
  else *pSessionId = ThreadSelfIdentity().session;
  return Finish(err);
}

WINBASEAPI DWORD WINAPI WTSGetActiveConsoleSessionId(void) { return 1; }
