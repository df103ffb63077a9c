// Base types of the 64-bit Windows programming model, as this project's stand-in defines them.
// WCHAR is 16-bit (char16_t), LONG and DWORD are 32-bit, handles are pointer-sized.
#pragma once
#include <stddef.h>
#include <stdint.h>

#ifndef WINAPI
#define WINAPI
#endif
#define CALLBACK WINAPI
#define APIENTRY WINAPI
// C linkage keeps the function's name unmangled so that it can be found by name, and default
// visibility exports it even in a build that hides symbols.
#define WINBASEAPI extern "C" __attribute__((visibility("default")))
#define WINADVAPI WINBASEAPI
#define WINSPOOLAPI WINBASEAPI
#define WINUSERAPI WINBASEAPI

#define CONST const
#define VOID void
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#define MAX_PATH 260

typedef void *PVOID, *LPVOID;
typedef const void *LPCVOID;
// BOOL takes four bytes and BOOLEAN one, so swapping them in a record moves the fields behind it.
typedef int BOOL, *PBOOL, *LPBOOL;
typedef unsigned char BYTE, *PBYTE, *LPBYTE;
typedef unsigned char UCHAR, *PUCHAR;
typedef unsigned char BOOLEAN;
typedef char CHAR, *PCHAR, *LPSTR, *PSTR;
typedef const char *LPCSTR, *PCSTR;
typedef char16_t WCHAR, *PWCHAR, *LPWSTR, *PWSTR;
typedef const char16_t *LPCWSTR, *PCWSTR;
// A WCHAR literal: W("text") and W('c') (u"" here; where WCHAR is wchar_t the driver's own
// supplement header makes them L"").
#define W(text) u##text
typedef int16_t SHORT;
typedef uint16_t USHORT, *PUSHORT, WORD, *PWORD, *LPWORD;
// Fixed-width types are used because a plain long is 64 bits on some 64-bit platforms, which would
// change the record layouts.
typedef int32_t INT, LONG, *PLONG, *LPLONG;
typedef uint32_t UINT, ULONG, DWORD, *PDWORD, *LPDWORD, *PULONG;
typedef int64_t LONGLONG, LONG_PTR, INT_PTR, SSIZE_T;
// The _PTR types can hold a whole pointer; a DWORD would cut off its upper half.
typedef uint64_t ULONGLONG, DWORDLONG, ULONG_PTR, UINT_PTR, DWORD_PTR, SIZE_T, *PSIZE_T;
typedef int32_t HRESULT;
typedef DWORD ACCESS_MASK, *PACCESS_MASK;
typedef ULONG_PTR WPARAM;
typedef LONG_PTR LPARAM, LRESULT;
typedef WORD ATOM;
typedef DWORD LCID;
typedef WORD LANGID;

static_assert(sizeof(WCHAR) == 2 && sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(BOOL) == 4);
static_assert(sizeof(ULONG_PTR) == sizeof(void *));

typedef void *HANDLE, **PHANDLE, **LPHANDLE;
// Each handle type points to its own struct, so passing an HWND where an HKEY is expected does not
// compile. HANDLE is a plain void pointer and accepts them all.
#define DECLARE_HANDLE(name) struct name##__ { int unused; }; typedef struct name##__ *name
DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
DECLARE_HANDLE(HKEY);
typedef HKEY *PHKEY;
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HGLOBAL__);
typedef HANDLE HGLOBAL, HLOCAL;
// As 64-bit Windows declares it: a pointer-sized result.
typedef INT_PTR (*FARPROC)();

// All bits are set, so a test for null does not catch this value.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// Bits above 31 are dropped: 0x12345678 gives 0x1234.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
// The low half comes first: MAKELONG(0x5678, 0x1234) is 0x12345678. The high half is widened to
// DWORD before the shift, and from 0x8000 up the result is negative.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))

typedef struct _FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
} FILETIME, *PFILETIME, *LPFILETIME;

typedef struct _SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
} SYSTEMTIME, *PSYSTEMTIME, *LPSYSTEMTIME;

// Both views share the same eight bytes. On a little-endian machine a QuadPart of 0x100000002
// reads as HighPart 1 and LowPart 2; the sign is in HighPart.
typedef union _LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
} LARGE_INTEGER, *PLARGE_INTEGER;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
  LONG cx;
  LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT *LPCRECT;

static_assert(sizeof(FILETIME) == 8 && sizeof(SYSTEMTIME) == 16);
