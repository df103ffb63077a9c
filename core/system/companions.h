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
// Until the matching release, CompanionIsInstalled on this thread answers each kind as it first
// did after the hold: for one call's steps that ask the same question moments apart. Holds
// nest; a hold taken while another context's is in force changes nothing.
void CompanionHoldAnswers(struct DriverContext *context);
void CompanionReleaseAnswers(struct DriverContext *context);
// FALSE for every kind: the form of the libraries that do not look for the applications.
BOOL CompanionNoneInstalled(DWORD kind, struct DriverContext *context);
