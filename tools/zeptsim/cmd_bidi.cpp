// zeptsim printer status / attr and bidi refresh / state: what a printer's device reports to the
// bidirectional-status library (its script, kept in the machine's settings), the printer's
// bidirectional attribute, a refresh of the driver's view of the device, and the state the
// driver stored.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "companions/companion_files.h"
#include "companions/zmpninf/notify_setting.h"
#include "companions/zor4man64/printer_script.h"
#include "core/context/context.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "storage/data_dirs.h"
#include "tools/zeptsim/zeptsim.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/devicecomm/bidi_state.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {

// The known steps of "fail=".
constexpr const char *kSteps[] = {"open", "model", "session", "error102", "classsession"};

// A fixed step name matches whole; otherwise a step is 'q' or 'c' followed by a number. "q12"
// passes "12" to the number parser, a lone "q" is too short, and "q-1" is refused on its minus
// sign before parsing. The fixed names go first, so "classsession" is accepted before its 'c'
// could be read as a code prefix.
bool IsStep(const std::string &s) {
  for (const char *step : kSteps)
    if (s == step) return true;
  if (s.size() > 1 && (s[0] == 'q' || s[0] == 'c')) {
    uint32_t n = 0;
    return s[1] != '-' && printerscript::ParseNumber(s.substr(1), n);
  }
  return false;
}

// Checks one entry's value for its key; the reason in `why`.
bool CheckEntry(const std::string &key, const std::string &value, std::string &why) {
  // Refused for every key, so this comes ahead of the checks that depend on the key.
  if (value.find_first_of("\t\r\n") != std::string::npos) {
    why = "'" + key + "': the value holds a tab or a line break";
    return false;
  }
  // Leaving here keeps the typed checks below from refusing an empty value, so list, number and
  // "fail" keys can all be emptied the same way.
  if (value.empty()) return true;  // removes the key
  std::vector<uint32_t> list;
  uint32_t n = 0;
  static const char *kLists[] = {"trays", "papers", "media", "caps", "options", "cmmedia", "cmcharsets"};
  // The list is parsed only when the key matches, and the result is thrown away: this function
  // judges the text and the script keeps it as typed.
  for (const char *k : kLists)
    if (key == k && !printerscript::ParseList(value, list)) {
      why = "'" + key + "' takes numbers separated by commas";
      return false;
    }
  static const char *kNumbers[] = {"memory", "memtype", "cmcount", "usable", "noterm"};
  // rfind with position 0 is a starts-with test, so the whole "count." and "size." families take a
  // number, besides the single keys named above.
  bool number = key.rfind("count.", 0) == 0 || key.rfind("size.", 0) == 0;
  for (const char *k : kNumbers) number = number || key == k;
  if (number && !printerscript::ParseNumber(value, n)) {
    why = "'" + key + "' takes a number";
    return false;
  }
  if (key == "fail") {
    size_t at = 0;
    // The bound is <= so that a trailing comma yields one more, empty step, which IsStep refuses.
    // "open,q12" (8 characters) gives "open" from 0 to 4, then "q12" from 5 to 8, and at = 9 ends
    // the loop. "open," (5 characters) comes round again with at = 5 and fails on the empty step.
    while (at <= value.size()) {
      size_t end = value.find(',', at);
      if (end == std::string::npos) end = value.size();
      if (!IsStep(value.substr(at, end - at))) {
        why = "unknown step '" + value.substr(at, end - at) +
              "' (open, model, session, error102, classsession, qCODE, cCODE)";
        return false;
      }
      at = end + 1;
    }
  }
  return true;
}

// Asks twice: the first call has no buffer and gives the length, the second fills a text one
// character longer for the closing zero, which the resize then cuts off. With no setting stored,
// the default is empty text.
std::map<std::string, std::string> ReadScript(const std::string &printer) {
  const std::string key = printerscript::SettingKey(printer);
  DWORD length = ZeptMachineGetSetting(key.c_str(), "", nullptr, 0);
  std::string text(length + 1, '\0');
  ZeptMachineGetSetting(key.c_str(), "", text.data(), (DWORD)text.size());
  text.resize(length);
  return printerscript::Parse(text);
}

// Opens the printer `name` with `access`; false with the failure printed and its code.
bool OpenNamed(const std::string &name, ACCESS_MASK access, HANDLE &printer, int &code) {
  const std::u16string wide = Widen(name);
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, access};
  // On success the caller owns the handle and must close it; `code` is then left as it was.
  if (OpenPrinterW((LPWSTR)wide.c_str(), &printer, &defaults)) return true;
  // Taken before the message is built, since the calls made for that could replace the last error.
  const DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'"
                                                       : "cannot open printer '" + name + "': " + WinError(e));
  return false;
}

// The 8-bit text of a text item, up to its zero.
std::string TextItem(DriverContext *context, WORD id) {
  ItemRow *row = nullptr;
  // The item's value is a number that holds the address of its text, hence the cast. The row is
  // needed too, because it carries the length limit.
  const char *p = (const char *)(ULONG_PTR)ItemGetValueById(context, id, &row);
  if (!p || !row) return "";
  std::u16string wide;
  // The low 16 bits of the row's type bound the copy, so text that fills its item without a zero
  // still ends there. Going through unsigned char keeps high bytes from being sign-extended: 0xE9
  // becomes U+00E9, not U+FFE9.
  for (DWORD i = 0; i < (row->type & 0xffff) && p[i]; i++) wide += (char16_t)(unsigned char)p[i];
  return Printable(wide);
}

// What the driver holds of the device in a context.
void PrintDeviceItems(DriverContext *context) {
  struct Row {
    const char *label;
    WORD item;
  };
  static constexpr Row kNumbers[] = {
      {"memory (MB)", 10012},       {"cover tray", 10276},        {"mark tray", 10277},
      {"reverse cover tray", 10288}, {"separator trays 1", 10285}, {"separator trays 2", 10286},
      {"separator trays 3", 10287},
  };
  std::string trays;
  // 32 consecutive items, one per tray, shown by their offset from the first: a nonzero item 10114
  // prints as tray 3.
  for (WORD id = 10111; id <= 10142; id++)
    if (ItemGetValueById(context, id, nullptr)) trays += (trays.empty() ? "" : ",") + std::to_string(id - 10111);
  printf("trays present: %s\n", trays.empty() ? "none" : trays.c_str());
  for (const Row &r : kNumbers)
    printf("%s: %llu\n", r.label, (unsigned long long)ItemGetValueById(context, r.item, nullptr));
  printf("system version: %s\n", TextItem(context, 10271).c_str());
  printf("emulation version: %s\n", TextItem(context, 10272).c_str());
}

// Puts the print-notification library into the system directory when it is not there.
bool InstallNotifyLibrary(std::string &why) {
  WCHAR path[MAX_PATH] = {};
  UINT n = GetSystemDirectoryW(path, MAX_PATH);
  // The backslash, the 11 characters of the file name and the closing zero make 13. The test also
  // catches a path too long for the buffer, for which the call returns the size it needs, at least
  // MAX_PATH.
  if (!n || n + 13 >= MAX_PATH) {
    why = "no system directory";
    return false;
  }
  lstrcatW(path, u"\\ZMPNInf.dll");
  // A library already in place is kept and never overwritten, so repeated calls do nothing more.
  if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) return true;
  std::string bytes;
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles)
    if (std::string(f.winName) == "ZMPNInf.dll" && !ReadBoundedHostFile(f.host, 64u << 20, bytes, why)) return false;
  // Still empty when no entry of the companion table has the library's name, as the loop reads no
  // other file.
  if (bytes.empty()) {
    why = "the print-notification library was not built";
    return false;
  }
  // CREATE_NEW fails if the file has appeared since the check above, rather than overwriting it.
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = "cannot install the print-notification library: " + WinError(GetLastError());
    return false;
  }
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) && written == bytes.size();
  // Saved here because closing the handle and deleting the file may change the last error.
  const DWORD e = GetLastError();
  CloseHandle(file);
  if (!ok) {
    // A partial file must not stay: the next run would find it by its name and take it as
    // installed. The delete has to follow CloseHandle, as the file was opened without sharing.
    DeleteFileW(path);
    why = "cannot install the print-notification library: " + WinError(e);
  }
  return ok;
}

}  // namespace

// zeptsim notify set PRINTER caps=N values=N [fail=capability|value]
int CmdNotifySet(const Args &a) {
  const std::string usage = "usage: zeptsim notify set PRINTER caps=N values=N [fail=capability|value]";
  if (a.words.size() < 2) return Fail(kUsage, usage);
  std::string caps, values, fail;
  for (size_t i = 1; i < a.words.size(); i++) {
    const std::string &w = a.words[i];
    const size_t eq = w.find('=');
    // A word without '=' becomes a key with an empty value, so a bare "caps" is refused below as
    // lacking its number.
    const std::string key = eq == std::string::npos ? w : w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
    uint32_t n = 0;
    if (key == "caps" || key == "values") {
      // The number is written back from its parsed value, so the setting holds plain decimal
      // whatever form was typed. When a key is repeated, the last one counts.
      if (value.empty() || value[0] == '-' || !printerscript::ParseNumber(value, n))
        return Fail(kUsage, "'" + key + "' takes a number\n" + usage);
      (key == "caps" ? caps : values) = std::to_string(n);
    } else if (key == "fail") {
      if (value != "capability" && value != "value") return Fail(kUsage, "fail= takes capability or value\n" + usage);
      fail = value;
    } else {
      return Fail(kUsage, "unknown entry '" + w + "'\n" + usage);
    }
  }
  // Empty values were refused in the loop, so an empty text here means the entry was not given.
  // All words are checked before the machine is touched.
  if (caps.empty() || values.empty()) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a printer's notices needs an administrator");
  HANDLE h = nullptr;
  int code = kOk;
  // Opened only to prove that the printer exists and the acting user may use it; the handle is
  // closed at once.
  if (!OpenNamed(a.words[0], PRINTER_ACCESS_USE, h, code)) return code;
  ClosePrinter(h);
  // The library knows the printer by its 8-bit name.
  const std::u16string wide = Widen(a.words[0]);
  char name[520] = {};
  // The length -1 converts the closing zero as well, so `name` ends properly; a name that does not
  // fit the buffer with its zero makes the call fail.
  if (!WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)wide.c_str(), -1, name, sizeof name, nullptr, nullptr))
    return Fail(kFailed, "the printer's name has no 8-bit form");
  std::string why;
  // Comes before the setting is stored, so a failed installation leaves the printer's earlier
  // notices unchanged.
  if (!InstallNotifyLibrary(why)) return Fail(kFailed, why);
  std::string text = "caps=" + caps + " values=" + values;
  if (!fail.empty()) text += " fail=" + fail;
  if (!ZeptMachineSetSetting(notifysetting::Key(name).c_str(), text.c_str()))
    return Fail(kFailed, "cannot store the notices: " + WinError(GetLastError()));
  return kOk;
}

// zeptsim printer status set|show|clear PRINTER [KEY=VALUE...]
int CmdPrinterStatus(const Args &a) {
  const std::string usage = "usage: zeptsim printer status set|show|clear PRINTER [KEY=VALUE...]";
  if (a.words.size() < 2) return Fail(kUsage, usage);
  const std::string &action = a.words[0], &printer = a.words[1];
  if (action != "set" && action != "show" && action != "clear") return Fail(kUsage, "unknown action '" + action + "'\n" + usage);
  // "show" and "clear" take the printer alone; "set" has its own count check further down.
  if (action != "set" && a.words.size() != 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenNamed(printer, PRINTER_ACCESS_USE, h, code)) return code;
  ClosePrinter(h);
  // Read for "set" too, so that its words are applied to the stored entries and not to an empty
  // script.
  std::map<std::string, std::string> script = ReadScript(printer);
  if (action == "show") {
    if (script.empty()) printf("no status script: the device does not answer\n");
    for (const auto &[k, v] : script) printf("%s=%s\n", k.c_str(), Printable(Widen(v)).c_str());
    return kOk;
  }
  // Placed after "show", which any user who can open the printer may run.
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing what a printer's device reports needs an administrator");
  if (action == "clear") {
    // Clearing goes through the same store below, with an empty script formatted as the text.
    script.clear();
  } else {
    if (a.words.size() < 3) return Fail(kUsage, usage);
    static constexpr EntryKeys kScriptKeys = {printerscript::kKeys, std::size(printerscript::kKeys),
                                              printerscript::IsKnownKey, CheckEntry};
    std::string why;
    // The entries start at word 2, after the action and the printer. A refused word returns before
    // anything is stored, so the stored script stays whole.
    if (!ApplyEntryWords(a.words, 2, kScriptKeys, script, why)) return Fail(kUsage, why + "\n" + usage);
  }
  const std::string text = printerscript::Format(script);
  if (!ZeptMachineSetSetting(printerscript::SettingKey(printer).c_str(), text.c_str()))
    return Fail(kFailed, "cannot store the status script: " + WinError(GetLastError()));
  return kOk;
}

// zeptsim printer attr PRINTER +bidi|-bidi
int CmdPrinterAttr(const Args &a) {
  const std::string usage = "usage: zeptsim printer attr PRINTER +bidi|-bidi (or bidi=on|off)";
  if (a.words.size() != 2) return Fail(kUsage, usage);
  const std::string &flag = a.words[1];
  bool on;
  if (flag == "+bidi" || flag == "bidi=on")
    on = true;
  else if (flag == "-bidi" || flag == "bidi=off")
    on = false;
  else
    return Fail(kUsage, "unknown attribute '" + flag + "'\n" + usage);
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a printer's attributes needs an administrator");
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenNamed(a.words[0], PRINTER_ALL_ACCESS, h, code)) return code;
  DWORD needed = 0;
  // Expected to fail: it only fetches the size. A size still 0 means the printer could not be read
  // at all, which the next check reports.
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> info(needed ? needed : 1);
  if (!needed || !GetPrinterW(h, 2, info.data(), needed, &needed)) {
    const DWORD e = GetLastError();
    ClosePrinter(h);
    return Fail(kFailed, "cannot read the printer: " + WinError(e));
  }
  PRINTER_INFO_2W *pi = (PRINTER_INFO_2W *)info.data();
  // Only the one bit changes, as the call below writes the whole attribute set back. With the bit
  // at 0x800, "-bidi" turns 0x848 into 0x048 and "+bidi" turns it back.
  pi->Attributes = on ? pi->Attributes | PRINTER_ATTRIBUTE_ENABLE_BIDI : pi->Attributes & ~PRINTER_ATTRIBUTE_ENABLE_BIDI;
  // The structure's strings point into `info`, so that buffer must live until this call returns.
  const BOOL ok = SetPrinterW(h, 2, (LPBYTE)pi, 0);
  const DWORD e = GetLastError();
  ClosePrinter(h);
  if (!ok) return Fail(kFailed, "cannot change the printer's attributes: " + WinError(e));
  return kOk;
}

// zeptsim bidi refresh PRINTER [--light]
int CmdBidiRefresh(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim bidi refresh PRINTER [--light]");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  // An administrator's handle may write the printer's data, as a device property sheet's does.
  if (!OpenNamed(a.words[0], ActsAsAdministrator() ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE, h, code)) return code;
  DriverContext *context = CtxCreate(h, h, 0, 0, 0, 0, nullptr);
  if (!context) {
    ClosePrinter(h);
    return Fail(kFailed, "the driver made no context for the printer");
  }
  // The machine data directory, which the printer's set-up makes, holds the bidi ini.
  PathCreateMachineDataDir(context);
  BidiRefreshOnOpen(context);
  // `--light` reads only the versions; otherwise the full refresh runs, in its form without a
  // window.
  const bool ok = a.light ? BidiQueryVersions(context, nullptr) != 0 : BidiRefreshNoWindow(context) != 0;
  // The items are read from the context, so they must be printed before it is freed.
  if (ok) PrintDeviceItems(context);
  // The context was made on the printer handle, so it goes first. The failure is reported only
  // after both are released, which keeps one clean-up for either outcome.
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(h);
  if (!ok) return Fail(kFailed, "the printer did not answer (no bidirectional attribute, library, device or model)");
  printf("%s\n", a.light ? "versions read" : "refreshed");
  return kOk;
}

// zeptsim bidi state PRINTER
int CmdBidiState(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim bidi state PRINTER");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenNamed(a.words[0], PRINTER_ACCESS_USE, h, code)) return code;
  DriverContext *context = CtxCreate(h, h, 0, 0, 0, 0, nullptr);
  if (!context) {
    ClosePrinter(h);
    return Fail(kFailed, "the driver made no context for the printer");
  }
  DWORD flag = 0, exFlag = 0;
  BYTE func = 0;
  // Each value is read on its own and keeps its own found mark, so a stored 0 can be told from a
  // value that is absent.
  const bool hasFlag = BidiGetPrinterFlag(h, &flag, context), hasFunc = BidiGetPrinterFunc(h, &func, context),
             hasEx = BidiGetPrinterExFlag(h, &exFlag, context);
  auto shown = [](bool has, unsigned long value) { return has ? std::to_string(value) : std::string("absent"); };
  printf("printer data: BidiFlag %s, BidiFunc %s, BidiExFlag %s\n", shown(hasFlag, flag).c_str(),
         shown(hasFunc, func).c_str(), shown(hasEx, exFlag).c_str());
  // Order matters: the ini is not asked on a client connection, and its flags are read only once
  // it is known to hold the first one.
  if (BidiIsClientConnection(context))
    printf("bidi ini: not used (client connection)\n");
  else if (!BidiIniHasFlag(context))
    printf("bidi ini: no state\n");
  else
    printf("bidi ini: BidiFlag %d, BidiExFlag %s\n", BidiIniGetFlag(context) ? 1 : 0,
           BidiIniHasExFlag(context) ? (BidiIniGetExFlag(context) ? "1" : "0") : "absent");
  printf("stored state: %s\n", BidiIsStateOn(context) ? "on" : "off");
  // Called after the stored values are printed, so the lines above show them as they were before
  // this call, while the device items below are read after it.
  BidiRefreshOnOpen(context);
  PrintDeviceItems(context);
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(h);
  return kOk;
}

}  // namespace zeptsim
