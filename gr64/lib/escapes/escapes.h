// The printer escapes the graphics library answers (DrvEscape) and its support test.
#pragma once
#include <windows.h>

struct Pdev;

// The standard escapes by their Windows numbers.
#ifndef QUERYESCSUPPORT
#define QUERYESCSUPPORT 8
#endif
#ifndef SETCOPYCOUNT
#define SETCOPYCOUNT 17
#endif
#ifndef PASSTHROUGH
#define PASSTHROUGH 19
#endif
#ifndef GETTECHNOLOGY
#define GETTECHNOLOGY 20
#endif
#ifndef GETDEVICEUNITS
#define GETDEVICEUNITS 42
#endif

// Escapes of the job strings (8-bit texts set before the document starts).
enum JobStringEscape : ULONG {
  ESCAPE_USER_CODE = 111,
  ESCAPE_OWNER_NAME = 112,
  ESCAPE_JOB_PASSWORD = 113,
  ESCAPE_USER_ID = 114,
  ESCAPE_DOCUMENT_NAME = 115,
  ESCAPE_TEL_NO = 116,
  ESCAPE_TEL_LINE = 117,  // decimal text
  ESCAPE_STORED_PASSWORD = 118,
  ESCAPE_SETTINGS_FILE = 121,  // wide path of the user settings file
  ESCAPE_AUTH_USER_NAME = 123,
  ESCAPE_AUTH_NETWORK_KEY = 124,
  ESCAPE_AUTH_PASSWORD = 125,
};

// 1 when DrvEscape answers the escape for this Pdev: 8, 17, 20, 42, 111-126, 140 and 141, and
// PASSTHROUGH only while the job-binder bit is set; else 0.
ULONG EscapeIsSupported(const Pdev *pdev, ULONG escape);
