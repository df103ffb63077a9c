// zeptsim usercode show PRINTER: the user code the driver loads for a printer at the start of a
// document, from the printer's data or from the user-code ini, as the acting user; the codes by
// their length only.
#include <cstdio>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/secret_wipe.h"
#include "tools/zeptsim/zeptsim.h"
#include "ui64/devicecomm/user_code.h"

namespace zeptsim {

namespace {

constexpr WORD kItemLogCodeUse = 10002;  // zdmLogCodeUse
constexpr WORD kItemLogCode = 10003;     // zdmLogCode
constexpr WORD kItemDllLogCode = 10273;  // zdmDllLogCode
constexpr WORD kItemUserCodeFix = 715;   // zdmUserCodeFIX

// A code item as the listing shows it: its length only, as for the other secrets the tool lists.
std::string ItemText(DriverContext *context, WORD id) {
  ItemRow *row = ItemFindById(context, id);
  WCHAR text[64] = {};
  if (!row || ItemTypeGetSize(row->type) >= 64 || !ItemGetText(context, row, text)) return "(none)";
  const size_t length = Printable(text).size();
  SecretWipe(text, sizeof text);
  return length ? "(hidden, " + std::to_string(length) + " characters)" : "\"\"";
}

}  // namespace

int CmdUserCodeShow(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim usercode show PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string name = Widen(a.words[0]);
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  if (!OpenPrinterW((LPWSTR)name.c_str(), &h, &use)) {
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                                      : "cannot open printer '" + a.words[0] +
                                                                            "': " + WinError(GetLastError()));
  }
  DriverContext *context = CtxCreate(h, h, 0, 0, 0, 0, nullptr);
  if (!context) {
    ClosePrinter(h);
    return Fail(kFailed, "the driver made no context for the printer");
  }
  if (!UserCodeLoadForPrinter(context)) {
    printf("no user code: '%s' is a connection to another machine's printer\n", a.words[0].c_str());
  } else {
    printf("%s %llu\n", Pad("zdmLogCodeUse", 15).c_str(), (unsigned long long)ItemGetValueById(context, kItemLogCodeUse, nullptr));
    printf("%s %s\n", Pad("zdmLogCode", 15).c_str(), ItemText(context, kItemLogCode).c_str());
    printf("%s %s\n", Pad("zdmDllLogCode", 15).c_str(), ItemText(context, kItemDllLogCode).c_str());
    printf("%s %llu\n", Pad("zdmUserCodeFIX", 15).c_str(), (unsigned long long)ItemGetValueById(context, kItemUserCodeFix, nullptr));
  }
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(h);
  return kOk;
}

}  // namespace zeptsim
