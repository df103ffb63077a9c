// Whether one of the maker's companion applications is installed on the machine.
#pragma once
#include <windows.h>

struct DriverContext;

// Companion kinds.
enum CompanionKind : DWORD {
  COMPANION_JOB_BINDER = 2,
  COMPANION_PREVIEW = 8,
};

// TRUE when the application of `kind` has registered itself: its DWORD value under the
// machine's registry key is present and not 0. Any other kind is FALSE.
BOOL CompanionIsInstalled(DWORD kind, struct DriverContext *context);
// FALSE for every kind: the form of the libraries that do not look for the applications.
BOOL CompanionNoneInstalled(DWORD kind, struct DriverContext *context);
