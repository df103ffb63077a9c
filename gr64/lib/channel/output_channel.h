// The output channel's outside parties: the output library's entry points and the filter
// plug-ins' operations table.
#pragma once
#include <windows.h>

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
