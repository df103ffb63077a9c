// zeptsim server add / set / file / data / devmode and tsfetch: the print servers a terminal
// server's printers take their configuration from (companions/zmbidiss/print_server.h), and the
// driver's fetch and per-user apply of that configuration for one printer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "companions/companion_files.h"
#include "companions/zmbidiss/print_server.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/items/services.h"
#include "storage/data_dirs.h"
#include "storage/install_seams.h"
#include "tools/zeptsim/zeptsim.h"
#include "ui64/devicecomm/data_manager.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {

// Relative to HKEY_LOCAL_MACHINE: SetFlag supplies the hive and makes the key when it is absent.
constexpr char kFlagKey[] = "Software\\ZORVA\\Vonta Printer Driver";
// The two managers: their Windows file and the machine flag that enables each.
struct ManagerFile {
  // Must equal a winName in kCompanionFiles letter for letter, as InstallSystemLibrary compares
  // the two exactly.
  const char *winName;
  // A value name under kFlagKey, written as the DWORD 1.
  const char16_t *flag;
};
constexpr ManagerFile kManagerFiles[] = {
    {"ZMBIDISS.dll", u"ZMBIDI_FLG"},
    {"TALVENSV.dll", u"TALVEN_FLG"},
};
// 16 MiB (16,777,216 bytes), the most that 'server file' and 'server devmode' read from a host
// file.
constexpr uint64_t kMaxServerFile = 16u << 20;
// The steps of a binding's "fail=".
constexpr const char *kSteps[] = {"clear",    "connect", "ostype",      "filesize", "filedata",   "datasize",
                                  "data",     "devmodesize", "devmode", "setdevmode", "disconnect"};

// Reads a setting in two calls: the first, with a one-byte buffer, is made for the returned
// length, the second fills a buffer of that length plus a terminator. A text of 8 characters gets
// 9 bytes and is then cut back to 8. An absent setting and an empty one both come back as "",
// which ServerExists and CmdServerSet rely on.
std::string SettingText(const std::string &key) {
  char probe[1];
  const DWORD length = ZeptMachineGetSetting(key.c_str(), "", probe, sizeof probe);
  if (!length) return "";
  std::string text(length + 1, '\0');
  ZeptMachineGetSetting(key.c_str(), "", text.data(), (DWORD)text.size());
  text.resize(length);
  return text;
}

// The recorded host setting alone decides; a server folder without one does not count as a server.
bool ServerExists(const std::string &server) { return !SettingText(printserver::HostKey(server)).empty(); }

// Writes `bytes` to the host file `path`, making its folders.
bool WriteHost(const std::string &path, const std::string &bytes, std::string &why) {
  // Folders that already exist are no error here, so the same path can be written again.
  std::error_code e;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), e);
  if (e) {
    why = "cannot make the folder of " + path + ": " + e.message();
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), (std::streamsize)bytes.size());
  // Closed before the stream is tested, so that a failure to flush the last bytes counts too. A
  // failed open or write leaves the stream in the same failed state, so the one test below covers
  // all three.
  out.close();
  if (!out) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

// Puts a built companion into the system directory when it is not there.
bool InstallSystemLibrary(const char *winName, std::string &why) {
  WCHAR path[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryW(path, MAX_PATH);
  const std::u16string name = u"\\" + Widen(winName);
  // The count n leaves out the terminator, so the sum must stay below MAX_PATH to leave room for
  // it: 19 characters of "C:\Windows\system32" and 13 of "\ZMBIDISS.dll" make 32. A directory too
  // long for the buffer returns the size it needs, which fails the same test.
  if (!n || n + name.size() >= MAX_PATH) {
    why = "no system directory";
    return false;
  }
  lstrcatW(path, name.c_str());
  // Whatever is already there under the name is kept, so a repeated 'server add' does not replace
  // the library.
  if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) return true;
  std::string bytes;
  // A name the table does not have leaves `bytes` empty, which the next test reports as not built;
  // a read that fails returns at once with its own reason.
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles)
    if (std::string(f.winName) == winName && !ReadBoundedHostFile(f.host, 64u << 20, bytes, why)) return false;
  if (bytes.empty()) {
    why = std::string(winName) + " was not built";
    return false;
  }
  // CREATE_NEW fails if the file has appeared since the look-up above, instead of overwriting it.
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    why = std::string("cannot install ") + winName + ": " + WinError(GetLastError());
    return false;
  }
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) && written == bytes.size();
  // Taken before CloseHandle and DeleteFileW, either of which may change the last error.
  const DWORD e = GetLastError();
  CloseHandle(file);
  if (!ok) {
    // A partly written library must not stay: the next run would find the name present and take it
    // as installed.
    DeleteFileW(path);
    why = std::string("cannot install ") + winName + ": " + WinError(e);
  }
  return ok;
}

// Registry calls return their error directly, so `e` carries the result of both steps and
// GetLastError is not asked. An existing key is opened and its other values stay; `why` is set
// only on failure.
bool SetFlag(const char16_t *name, std::string &why) {
  HKEY k = nullptr;
  LONG e = RegCreateKeyExW(HKEY_LOCAL_MACHINE, Widen(kFlagKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr);
  if (e == ERROR_SUCCESS) {
    const DWORD one = 1;
    e = RegSetValueExW(k, name, 0, REG_DWORD, (const BYTE *)&one, sizeof one);
    RegCloseKey(k);
  }
  if (e != ERROR_SUCCESS) why = "cannot set the data manager's flag: " + WinError((uint32_t)e);
  return e == ERROR_SUCCESS;
}

// Exact and case-sensitive; an empty string is no step, which is how CheckEntry refuses empty
// parts of a list.
bool IsStep(const std::string &s) {
  for (const char *step : kSteps)
    if (s == step) return true;
  return false;
}

// Checks one binding entry; the reason in `why`.
bool CheckEntry(const std::string &key, const std::string &value, std::string &why) {
  if (value.find_first_of("\t\r\n") != std::string::npos) {
    why = "'" + key + "': the value holds a tab or a line break";
    return false;
  }
  if (value.empty()) return true;  // removes the key
  // Only tells whether the text parses; the binding keeps the text as it was given.
  uint32_t n = 0;
  if ((key == "type" || key == "filesize" || key == "datasize" || key == "devmodesize" || key == "noterm") &&
      !printserver::ParseNumber(value, n)) {
    why = "'" + key + "' takes a number of at most 32 bits";
    return false;
  }
  // The server has to be added before a printer can be bound to it, whereas the printer itself
  // need not exist yet.
  if (key == "server" && !ServerExists(value)) {
    why = "no server '" + value + "' (add it with 'zeptsim server add')";
    return false;
  }
  if (key == "fail") {
    size_t at = 0;
    // The bound is inclusive so that an empty last part is checked as well: for "connect," the
    // first pass ends at 7, `at` becomes 8, equal to the size, and the empty part is refused. For
    // "clear,data" `at` goes 0, 6, 11 and the loop ends.
    while (at <= value.size()) {
      size_t end = value.find(',', at);
      if (end == std::string::npos) end = value.size();
      if (!IsStep(value.substr(at, end - at))) {
        why = "unknown step '" + value.substr(at, end - at) + "' in fail=";
        return false;
      }
      at = end + 1;
    }
  }
  return true;
}

// Opens the printer `name`; false with the failure printed and its code.
bool OpenPrinterNamed(const std::string &name, ACCESS_MASK access, HANDLE &printer, int &code) {
  const std::u16string wide = Widen(name);
  // The access asked for here is what the handle allows later. On success the caller owns the
  // handle and must close it with ClosePrinter.
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, access};
  if (OpenPrinterW((LPWSTR)wide.c_str(), &printer, &defaults)) return true;
  const DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'"
                                                       : "cannot open printer '" + name + "': " + WinError(e));
  return false;
}

std::string DwordValue(HANDLE printer, const char16_t *name) {
  DWORD value = 0, type = 0, needed = 0;
  // A value of another size than four bytes is reported as absent, just like one that cannot be
  // read.
  if (GetPrinterDataW(printer, (LPWSTR)name, &type, (LPBYTE)&value, sizeof value, &needed) != ERROR_SUCCESS ||
      needed != sizeof value)
    return "absent";
  return std::to_string(value);
}

}  // namespace

// zeptsim server add SERVER [major=N] [platform=N]
int CmdServerAdd(const Args &a) {
  const std::string usage = "usage: zeptsim server add SERVER [major=N] [platform=N]";
  if (a.words.empty()) return Fail(kUsage, usage);
  const std::string &server = a.words[0];
  if (!printserver::IsServerName(server)) return Fail(kUsage, "a server's name is 1 to 32 letters, digits, '-' or '_'");
  // Used for whatever the command line leaves out; a key given twice keeps its last value.
  std::map<std::string, std::string> host = {{"major", "10"}, {"platform", "2"}};
  for (size_t i = 1; i < a.words.size(); i++) {
    const std::string &w = a.words[i];
    const size_t eq = w.find('=');
    const std::string key = eq == std::string::npos ? w : w.substr(0, eq);
    uint32_t n = 0;
    // Without an '=' `eq` is npos and eq + 1 wraps to 0, so the whole word is handed to
    // ParseNumber: a bare "major" is refused because "major" is no number.
    if ((key != "major" && key != "platform") || !printserver::ParseNumber(w.substr(eq + 1), n))
      return Fail(kUsage, "'" + w + "' is not major=N or platform=N\n" + usage);
    host[key] = w.substr(eq + 1);
  }
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "adding a print server needs an administrator");
  std::string why;
  // Each library is installed before its flag is set, so a flag is not switched on for a library
  // that could not be put in place. The first failure ends the command, and what was done for an
  // earlier manager stays.
  for (const ManagerFile &m : kManagerFiles)
    if (!InstallSystemLibrary(m.winName, why) || !SetFlag(m.flag, why)) return Fail(kFailed, why);
  std::error_code e;
  const std::string folder = printserver::ServerFolder(ZeptMachineRoot(), server);
  std::filesystem::create_directories(folder + "/drive_c", e);
  // Run only when the first call succeeded, since a second call would overwrite the error in `e`.
  if (!e) std::filesystem::create_directories(folder + "/printers", e);
  if (e) return Fail(kFailed, "cannot make the server's folder: " + e.message());
  // Recorded last, because this setting is what makes ServerExists true: a failure in any earlier
  // step leaves a new server unknown to the other commands. Adding a known server again replaces
  // its major and platform and keeps its folders.
  if (!ZeptMachineSetSetting(printserver::HostKey(server).c_str(), printserver::Format(host).c_str()))
    return Fail(kFailed, "cannot record the server: " + WinError(GetLastError()));
  printf("server %s: major %s, platform %s\n", server.c_str(), host["major"].c_str(), host["platform"].c_str());
  return kOk;
}

// zeptsim server set PRINTER KEY=VALUE...
int CmdServerSet(const Args &a) {
  const std::string usage = "usage: zeptsim server set PRINTER KEY=VALUE...";
  if (a.words.size() < 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  // A printer may be bound before it is added: its set-up fetches from the server.
  const std::string &printer = a.words[0];
  if (printer.empty()) return Fail(kUsage, "the printer needs a name");
  if (!ActsAsAdministrator()) return Fail(kFailed, "binding a printer to a print server needs an administrator");
  const std::string key = printserver::BindingKey(printer);
  // Starts from the stored binding, so keys not named on the command line keep their values.
  std::map<std::string, std::string> binding = printserver::Parse(SettingText(key));
  static constexpr EntryKeys kKeys = {printserver::kBindingKeys, std::size(printserver::kBindingKeys),
                                      printserver::IsBindingKey, CheckEntry};
  std::string why;
  if (!ApplyEntryWords(a.words, 1, kKeys, binding, why)) return Fail(kUsage, why + "\n" + usage);
  // An empty binding is allowed and is how a printer is unbound. With server and type stored,
  // "server=" alone leaves type behind and is refused, while "server= type=" removes both and is
  // recorded.
  if (!binding.empty() && !binding.count("server")) return Fail(kUsage, "the binding names no server (server=SERVER)");
  if (!ZeptMachineSetSetting(key.c_str(), printserver::Format(binding).c_str()))
    return Fail(kFailed, "cannot record the binding: " + WinError(GetLastError()));
  for (const auto &[k, v] : binding) printf("%s=%s\n", k.c_str(), Printable(Widen(v)).c_str());
  return kOk;
}

// zeptsim server file SERVER PATH FILE
int CmdServerFile(const Args &a) {
  if (a.words.size() != 3) return Fail(kUsage, "usage: zeptsim server file SERVER PATH FILE");
  const std::string &server = a.words[0], &path = a.words[1], &file = a.words[2];
  std::string relative, bytes, why;
  // Turns the Windows path into one relative to the server's folder, under which the bytes are
  // stored below.
  if (!printserver::DrivePath(path, relative))
    return Fail(kUsage, "'" + path + "' is no path of the server's drive (C:\\..., %SystemDrive%\\..., %SystemRoot%\\...)");
  if (!UseMachine(a)) return kNoMachine;
  // Needed before WriteHost, which makes missing folders and would otherwise build a tree for a
  // server that was never added.
  if (!ServerExists(server)) return Fail(kFailed, "no server '" + server + "'");
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a print server needs an administrator");
  if (!ReadBoundedHostFile(file, kMaxServerFile, bytes, why)) return Fail(kFailed, why);
  if (!WriteHost(printserver::ServerFolder(ZeptMachineRoot(), server) + "/" + relative, bytes, why))
    return Fail(kFailed, why);
  printf("%s: %zu bytes\n", path.c_str(), bytes.size());
  return kOk;
}

// zeptsim server data SERVER PRINTER VALUE TYPE DATA
int CmdServerData(const Args &a) {
  if (a.words.size() != 5) return Fail(kUsage, "usage: zeptsim server data SERVER PRINTER VALUE TYPE DATA");
  const std::string &server = a.words[0], &printer = a.words[1], &value = a.words[2];
  unsigned type = 0;
  std::string bytes, why;
  if (value.empty()) return Fail(kUsage, "the value needs a name");
  if (!ParseValue(a.words[3], a.words[4], type, bytes)) return Fail(kUsage, "malformed TYPE or DATA");
  if (!UseMachine(a)) return kNoMachine;
  if (!ServerExists(server)) return Fail(kFailed, "no server '" + server + "'");
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a print server needs an administrator");
  // Each value has a file of its own, named by Hex of the value's name; giving a value again
  // replaces its bytes, as WriteHost truncates.
  const std::string path =
      printserver::PrinterFolder(ZeptMachineRoot(), server, printer) + "/data/" + printserver::Hex(value);
  if (!WriteHost(path, bytes, why)) return Fail(kFailed, why);
  printf("%s: %zu bytes\n", value.c_str(), bytes.size());
  return kOk;
}

// zeptsim server devmode SERVER PRINTER SOURCE (a host file, or printer:NAME for a local
// printer's stored devmode)
int CmdServerDevmode(const Args &a) {
  if (a.words.size() != 3) return Fail(kUsage, "usage: zeptsim server devmode SERVER PRINTER FILE|printer:NAME");
  const std::string &server = a.words[0], &printer = a.words[1], &source = a.words[2];
  if (!UseMachine(a)) return kNoMachine;
  if (!ServerExists(server)) return Fail(kFailed, "no server '" + server + "'");
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing a print server needs an administrator");
  std::string bytes, why;
  const std::string prefix = "printer:";
  // The prefix wins over a host file of such a name; that file can still be given as
  // "./printer:NAME".
  if (source.compare(0, prefix.size(), prefix) == 0) {
    HANDLE h = nullptr;
    int code = kOk;
    if (!OpenPrinterNamed(source.substr(prefix.size()), PRINTER_ACCESS_USE, h, code)) return code;
    // Level 2 is the printer's own default, not the acting user's (level 9). The result is a copy,
    // so the handle can be closed before it is looked at.
    const std::vector<uint8_t> stored = StoredDefault(h, 2);
    ClosePrinter(h);
    if (stored.empty()) return Fail(kFailed, "the printer holds no devmode");
    bytes.assign(stored.begin(), stored.end());
  } else if (!ReadBoundedHostFile(source, kMaxServerFile, bytes, why)) {
    return Fail(kFailed, why);
  }
  if (!WriteHost(printserver::PrinterFolder(ZeptMachineRoot(), server, printer) + "/devmode", bytes, why))
    return Fail(kFailed, why);
  printf("devmode: %zu bytes\n", bytes.size());
  return kOk;
}

// zeptsim tsfetch PRINTER [--apply]: the printer's fetch as its initialisation runs it, then,
// with --apply, the fetched settings applied for the acting user as the document settings do.
int CmdTsFetch(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim tsfetch PRINTER [--apply]");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenPrinterNamed(a.words[0], ActsAsAdministrator() ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE, h, code))
    return code;
  // The context is built on `h`, so every exit from here on has to close the handle, and the
  // context is freed first.
  DriverContext *context = CtxCreate(h, h, 0, 0, 0, 0, nullptr);
  if (!context) {
    ClosePrinter(h);
    return Fail(kFailed, "the driver made no context for the printer");
  }
  // Read once, before anything is fetched, and used twice: 2 runs the fetch, and 0 makes the
  // command fail at the end. With other states the fetch is skipped and --apply works with what is
  // already there.
  const DWORD before = DataMgrGetFetchState(context);
  printf("fetch state: %lu\n", (unsigned long)before);
  bool ok = true;
  if (before == 2) {
    DWORD fetched = 0;
    // Only the first option that is set is synchronised, the status manager before the remote
    // configuration. With neither set `fetched` stays 0 and the fetch is reported as failed.
    for (DWORD option : {BUILD_OPTION_STATUS_MANAGER, BUILD_OPTION_REMOTE_CONFIG})
      if (BuildFlagIsSet(option)) {
        fetched = DataMgrSyncIfEnabled(option, 0, context);
        break;
      }
    printf("fetch: %s\n", fetched ? "done" : "failed");
    ok = fetched != 0;
  }
  // A failed fetch skips the apply; an apply that changes nothing also makes the command fail.
  if (ok && a.apply) {
    const BOOL applied = DataMgrFetchServerSettings(context);
    printf("apply: %s\n", applied ? "done" : "nothing applied");
    ok = applied != 0;
  }
  // Read after the fetch and the apply, so the lines show what they left in the printer data; they
  // are printed after a failure too.
  printf("TalvenConnection: %s\nTalvenIni: %s\n", DwordValue(h, DATAMGR_VALUE_CONNECTION).c_str(),
         DwordValue(h, DATAMGR_VALUE_INI).c_str());
  CtxFree(context, CTX_RELEASE_FREE);
  ClosePrinter(h);
  // Checked after the clean-up and ahead of `ok`, which is still true when no fetch was tried.
  if (before == 0) return Fail(kFailed, "the printer takes nothing from a print server (no terminal server or no data manager)");
  return ok ? kOk : kFailed;
}

}  // namespace zeptsim
