// The output channel's outside parties: the output library's entry points, the filter
// plug-ins' operations table, and finding the driver directory the output library lives in.
#pragma once
#include <windows.h>

// File name length of the output library's full path, terminator included.
constexpr DWORD kChannelPathChars = 260;
// Driver paths longer than this are refused.
constexpr DWORD kChannelDriverPathMax = 240;
// Version asked of a filter's IZEPTGetInterface.
constexpr DWORD kFilterInterfaceVersion = 256;

// Entry points of the output library, looked up by name when needed.
typedef HANDLE(WINAPI *SplStartDocFn)(HANDLE printer, DWORD job);  // DrvSplStartDocEx, DrvSplStartDoc
typedef BOOL(WINAPI *SplWritePrinterFn)(HANDLE channel, LPVOID data, DWORD size, LPDWORD written);
typedef BOOL(WINAPI *SplChannelFn)(HANDLE channel);  // StartPage, EndPage, EndDoc, Close

// The operations table of a filter plug-in, at fixed byte offsets: 8-byte entry points
// without alignment padding behind a word that is not read.
#pragma pack(push, 1)
struct FilterOps {
  DWORD version;
  BOOL(WINAPI *Open)(ULONGLONG *channel, LPSTR *names);  // names: the chain, null-terminated
  void(WINAPI *Close)(ULONGLONG channel);
  void(WINAPI *StartDoc)(ULONGLONG channel, HANDLE printer, DWORD job);
  void(WINAPI *EndDoc)(ULONGLONG channel);
  void(WINAPI *StartPage)(ULONGLONG channel);
  BOOL(WINAPI *EndPage)(ULONGLONG channel);
  BOOL(WINAPI *Write)(ULONGLONG channel, LPVOID data, DWORD size, LPDWORD written);
};
#pragma pack(pop)
static_assert(offsetof(FilterOps, Open) == 4 && offsetof(FilterOps, Close) == 12 && offsetof(FilterOps, StartDoc) == 20 &&
              offsetof(FilterOps, EndDoc) == 28 && offsetof(FilterOps, StartPage) == 36 &&
              offsetof(FilterOps, EndPage) == 44 && offsetof(FilterOps, Write) == 52 && sizeof(FilterOps) == 60);

// IZEPTGetInterface (version, &table) → non-zero on success; IZEPTDisposeInterface (table).
typedef BOOL(WINAPI *FilterGetInterfaceFn)(DWORD version, FilterOps **ops);
typedef void(WINAPI *FilterDisposeInterfaceFn)(FilterOps *ops);

// The driver directory of `printer` (the folder of its driver library, from GetPrinterDriverW
// level 2) into `buffer` of kChannelPathChars characters, followed by "\" and `libraryName`
// when that is given. The directory is added to the process's PATH unless PATH already holds
// its text. FALSE when the driver path is unavailable, longer than 240 characters or without
// a folder, when a library name is asked for but missing, or when the result does not fit.
BOOL PathAddDriverDir(HANDLE printer, LPWSTR buffer, LPCWSTR libraryName);
