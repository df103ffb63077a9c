// Control interface of the simulated machine's users: not part of Windows. A machine starts
// with the administrator "Administrator" and the spooler's own identity "SYSTEM"; tests and the
// zeptsim tool add users and choose which user (and terminal-server session) a process acts as.
#pragma once
#include "windef.h"
#include "zeptsim/machine.h"

// Environment variables naming the user (default "Administrator") and the session (default 1)
// of a process; inherited by the processes it starts.
#define ZEPT_USER_ENV "ZEPT_USER"
#define ZEPT_SESSION_ENV "ZEPT_SESSION"

typedef struct _ZEPT_USER_INFO {
  char name[64];          // account name (UTF-8)
  char sid[96];           // textual SID
  BOOL admin;             // member of BUILTIN\Administrators
  char profile[MAX_PATH]; // profile folder ("C:\Users\name"; "" for SYSTEM), UTF-8
} ZEPT_USER_INFO;

// Adds a user (name UTF-8, 1-20 characters without "/\[]:;|=,+*?<>@ and control characters)
// with its profile folder C:\Users\name, which only the user, SYSTEM and the administrators may
// use. The caller must act as an administrator. Errors: ERROR_INVALID_NAME,
// ERROR_ALREADY_EXISTS, ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND (no machine).
ZEPTSIMAPI BOOL ZeptUserAdd(const char *name, BOOL admin);
// The same, giving the user the locale `lcid` (GetUserDefaultLCID for that user); 0 keeps the
// machine's. A locale the machine does not know fails with ERROR_INVALID_PARAMETER.
ZEPTSIMAPI BOOL ZeptUserAddWithLocale(const char *name, BOOL admin, LCID lcid);
// Copies up to `count` users, sorted by name, into `users` (may be null when count is 0);
// returns the number of users of the machine, or (DWORD)-1 with the last error set.
ZEPTSIMAPI DWORD ZeptUserList(ZEPT_USER_INFO *users, DWORD count);
// Makes this process (and the processes it starts) act as user `name` in terminal-server
// session `session`. The user must exist (ERROR_NO_SUCH_USER). Threads that impersonate keep
// their impersonation.
ZEPTSIMAPI BOOL ZeptProcessSetUser(const char *name, DWORD session);
