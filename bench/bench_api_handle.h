// A settings-API handle on the bench printer at API version 16, made once per benchmark program.
#pragma once
#include <windows.h>

#include "bench/bench_printer.h"
#include "exclude/api/api_handles.h"

namespace benchprinter {

// 0 when it cannot be had.
inline DWORD ApiHandle16() {
  static DWORD handle = [] {
    HANDLE printer = Printer().printer;
    if (!printer) return (DWORD)0;
    WCHAR ini[MAX_PATH + 1];
    ApiGetIniPath(printer, ini);
    if (!ini[0] || !WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIVer", u"16", ini)) return (DWORD)0;
    DWORD h = ApiEnable("Bench Printer");
    ApiInitData data = {0, 16};
    if (h) ApiInit(h, &data);
    return h;
  }();
  return handle;
}

}  // namespace benchprinter
