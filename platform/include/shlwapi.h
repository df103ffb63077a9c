// Version information of a system library: the record of its exported DllGetVersion.
#pragma once
#include "windef.h"
#include "winerror.h"
#include "winnt.h"

typedef struct _DLLVERSIONINFO {
  DWORD cbSize;  // the caller sets it to the record's size
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformID;
} DLLVERSIONINFO;

#define DLLVER_PLATFORM_WINDOWS 0x00000001
#define DLLVER_PLATFORM_NT 0x00000002

typedef HRESULT(CALLBACK *DLLGETVERSIONPROC)(DLLVERSIONINFO *);
