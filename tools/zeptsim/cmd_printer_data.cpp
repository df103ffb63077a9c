// zeptsim printer data list: every value of a printer's data with its type, size and value;
// and the driver's own values of a printer just added (what the driver publishes about itself,
// the printer-level settings and the model's font lists), as the driver writes them when a
// printer is set up.
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/context.h"
#include "core/items/storage_services.h"
#include "storage/printer_data.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// The type's name as 'printer data set' takes it.
std::string TypeName(DWORD type) {
  std::string text = FormatValue(type, std::string());
  return text.substr(0, text.find(' '));
}

// A value as the list shows it: string types as their text in quotes (safe for a terminal; the
// strings of a multi_sz joined by '|', as 'printer data set' takes them), a dword as its number,
// every other type as its bytes in hex.
std::string ValueText(DWORD type, const BYTE *data, DWORD size) {
  if ((type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) && size % 2 == 0) {
    std::u16string text((const char16_t *)data, size / 2);
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    for (char16_t &c : text)
      if (c == u'\0') c = u'|';
    return "\"" + Printable(text) + "\"";
  }
  if (type == REG_DWORD && size == 4) return std::to_string(*(const DWORD *)data);
  return HexBytes(data, size);
}

}  // namespace

bool PublishDriverData(void *printer, std::string &why) {
  DriverContext *context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
  if (!context) {
    why = "the driver made no context for the printer: " + WinError(GetLastError());
    return false;
  }
  // Loading the printer-level settings writes what is missing: the packed lock values and the
  // model's font lists.
  DevSettingsLoadByType(context, 2);
  bool ok = PrnPublishDriverFileNames(printer, context) && PrnStorePrinterName(printer) &&
            PrnStoreDriverName(printer);
  if (!ok) why = "cannot publish the driver's names: " + WinError(GetLastError());
  // The log file name depends on the rendering library's name, which every driver has.
  if (ok && !PrnPublishLogFileName(TRUE, context)) {
    ok = false;
    why = "cannot publish the log file name: " + WinError(GetLastError());
  }
  CtxFree(context, CTX_RELEASE_FREE);
  return ok;
}

int CmdPrinterDataList(const Args &a) {
  if (a.words.size() != 2) return Fail(kUsage, "usage: zeptsim printer data list PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string name = Widen(a.words[1]);
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)name.c_str(), &h, &d)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[1] + "'"
                                                         : "cannot open printer '" + a.words[1] + "': " + WinError(e));
  }
  DWORD cbName = 0, cbData = 0, type = 0;
  DWORD e = EnumPrinterDataW(h, 0, nullptr, 0, &cbName, &type, nullptr, 0, &cbData);
  if (e == ERROR_NO_MORE_ITEMS) {
    ClosePrinter(h);
    printf("(no printer data)\n");
    return kOk;
  }
  if (e != ERROR_SUCCESS) {
    ClosePrinter(h);
    return Fail(kFailed, "cannot list the printer data: " + WinError(e));
  }
  // The first call gave the largest name and value.
  std::vector<WCHAR> valueName(cbName / sizeof(WCHAR) + 1);
  std::vector<BYTE> data(cbData + 1);
  printf("%-28s %-10s %6s  %s\n", "NAME", "TYPE", "SIZE", "VALUE");
  for (DWORD i = 0;; i++) {
    DWORD gotName = 0, gotData = 0;
    e = EnumPrinterDataW(h, i, valueName.data(), (DWORD)(valueName.size() * sizeof(WCHAR)), &gotName, &type,
                         data.data(), (DWORD)data.size(), &gotData);
    if (e != ERROR_SUCCESS) break;
    printf("%-28s %-10s %6u  %s\n", Printable(valueName.data()).c_str(), TypeName(type).c_str(), (unsigned)gotData,
           ValueText(type, data.data(), gotData).c_str());
  }
  ClosePrinter(h);
  if (e != ERROR_NO_MORE_ITEMS) return Fail(kFailed, "cannot list the printer data: " + WinError(e));
  return kOk;
}

}  // namespace zeptsim
