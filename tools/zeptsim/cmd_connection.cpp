// zeptsim connection ...: the acting user's connections to printers, as the printers folder
// makes them; the printer's driver hears of each.
#include <cstdio>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

int Connect(const Args &a, bool add) {
  if (a.words.size() != 1)
    return Fail(kUsage, std::string("usage: zeptsim connection ") + (add ? "add" : "delete") + " PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  std::u16string name = Widen(a.words[0]);
  BOOL ok = add ? AddPrinterConnectionW((LPWSTR)name.c_str()) : DeletePrinterConnectionW((LPWSTR)name.c_str());
  if (!ok) {
    DWORD e = GetLastError();
    if (e == ERROR_INVALID_PRINTER_NAME)
      return Fail(kFailed, add ? "no printer '" + a.words[0] + "'" : "no connection to '" + a.words[0] + "'");
    return Fail(kFailed, std::string("cannot ") + (add ? "connect to" : "disconnect from") + " '" + a.words[0] +
                             "': " + WinError(e));
  }
  printf("%s '%s'\n", add ? "connected to" : "disconnected from", a.words[0].c_str());
  return kOk;
}

}  // namespace

int CmdConnectionAdd(const Args &a) { return Connect(a, true); }
int CmdConnectionDelete(const Args &a) { return Connect(a, false); }

}  // namespace zeptsim
