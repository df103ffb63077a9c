// Colour management: colour profiles and the transforms between them, the parts the driver uses.
#pragma once
#include "windows.h"
#include "wingdi.h"

typedef HANDLE HPROFILE, *PHPROFILE;
typedef HANDLE HTRANSFORM;

// Where a profile's bytes are (PROFILE.dwType).
#define PROFILE_FILENAME 1
#define PROFILE_MEMBUFFER 2
// Access to an opened profile.
#define PROFILE_READ 1
#define PROFILE_READWRITE 2

typedef struct tagPROFILE {
  DWORD dwType;
  PVOID pProfileData;
  DWORD cbDataSize;
} PROFILE, *PPROFILE, *LPPROFILE;

// Quality of a transform (the low word of CreateColorTransformW's flags).
#define PROOF_MODE 0x00000001
#define NORMAL_MODE 0x00000002
#define BEST_MODE 0x00000003
#define ENABLE_GAMUT_CHECKING 0x00010000
#define USE_RELATIVE_COLORIMETRIC 0x00020000
#define FAST_TRANSLATE 0x00040000

// A profile in memory is checked and copied: the caller's bytes and PROFILE may go as soon as the
// handle is made. dwShareMode and dwCreationMode apply to profile files only.
//
// Caveats: profiles are taken from memory only; PROFILE_FILENAME fails with ERROR_NOT_SUPPORTED.
// The check covers the header and the tag table (size, signature 'acsp', major version 2 or 4, a
// known profile class, every tag inside the profile); a profile failing it gives
// ERROR_INVALID_PROFILE.
WINBASEAPI HPROFILE WINAPI OpenColorProfileW(PPROFILE pProfile, DWORD dwDesiredAccess, DWORD dwShareMode,
                                             DWORD dwCreationMode);
WINBASEAPI BOOL WINAPI CloseColorProfile(HPROFILE hProfile);
// A transform from the logical colour space to hDestProfile, optionally proofed on
// hTargetProfile (may be null).
//
// Caveats: the transform holds its parameters only; the machine converts no colours with it.
// A transform keeps no reference to its profiles: they may be closed before it is deleted.
WINBASEAPI HTRANSFORM WINAPI CreateColorTransformW(LPLOGCOLORSPACEW pLogColorSpace, HPROFILE hDestProfile,
                                                  HPROFILE hTargetProfile, DWORD dwFlags);
WINBASEAPI BOOL WINAPI DeleteColorTransform(HTRANSFORM hxform);
