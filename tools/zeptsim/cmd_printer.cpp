// zeptsim printer ...: installs the driver and adds printers, shows them, reads and writes
// their printer data.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "companions/companion_files.h"
#include "core/model/model_state.h"
#include "platform/winspool/file_names.h"
#include "platform/winspool/printer_names.h"
#include "tools/zeptsim/built_files.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {

// The first of the driver names the driver supports, used unless --driver names another.
constexpr char kDefaultDriverName[] = "Zept Z2200";
constexpr char16_t kPort[] = u"LPT1:";
// The name the sample model description is installed under when --data is not given.
constexpr char kSampleDataFile[] = "zept148.zmd";

std::string Error(DWORD e) { return WinError(e); }

// What is wrong with a name the driver would be installed under, by plat::spool::FileNameFault.
constexpr const char *kFileNameFaults[] = {
    "is a plain file name",
    "is empty",
    "is longer than 255 characters",
    "holds '\\', '/' or ':'",
    "holds '..'",
    "holds a control character",
    "holds one of < > \" | ? *",
    "ends with a dot or a space",
    "is a reserved device name",
};
static_assert(std::size(kFileNameFaults) == (size_t)plat::spool::FileNameFault::kCount, "one text per fault");

std::string FileNameFaultText(plat::spool::FileNameFault f) {
  size_t i = (size_t)f;
  return i < std::size(kFileNameFaults) ? kFileNameFaults[i] : "is not a plain file name";
}

// Reads a whole host file; false (with `why`) when it cannot be read or is too large for one
// Windows file.
bool ReadHostFile(const std::string &path, std::string &bytes, std::string &why) {
  return ReadBoundedHostFile(path, 0xffffffffu, bytes, why);
}

// True when the model description defines at least one item. The compilation stays in memory:
// nothing is cached.
bool DefinesAnItem(const std::string &text) {
  CompileState *state = ModelCompileMemory((const BYTE *)text.data(), (DWORD)text.size());
  bool any = state && state->header.firstNode;
  CompileStateFree(state);
  return any;
}

// Writes `bytes` into the machine's driver folder as `winName`, through a temporary file beside
// it that is renamed into place, so that a failed write leaves the installed file as it was.
bool InstallInDriverFolder(const std::u16string &folder, const std::u16string &winName, const std::string &bytes,
                           std::string &why) {
  std::u16string dest = folder + u"\\" + winName;
  char host[4096];
  DWORD n = ZeptHostPathOf(dest.c_str(), host, sizeof host);
  if (!n || n >= sizeof host) {
    why = "no host path for " + Narrow(dest);
    return false;
  }
  const std::string temp = std::string(host) + ".zeptsim-new";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), (std::streamsize)bytes.size());
  out.close();
  std::error_code ec;
  if (!out) ec = std::make_error_code(std::errc::io_error);
  else std::filesystem::rename(temp, host, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    why = "cannot write " + Narrow(dest) + ": " + ec.message();
  }
  return !ec;
}

// Installs a built file (read from the host) in the driver folder.
bool InstallBuiltFile(const std::u16string &folder, const char *host, const char *winName, std::string &why) {
  std::string bytes;
  return ReadHostFile(host, bytes, why) && InstallInDriverFolder(folder, Widen(winName), bytes, why);
}

// A printer name as given on the command line, its control characters escaped.
std::string Named(const std::string &name) { return Printable(Widen(name)); }

// Opens a printer, with a clear message when there is none.
bool OpenNamed(const std::string &name, ACCESS_MASK access, HANDLE &h, int &code) {
  std::u16string w = Widen(name);
  PRINTER_DEFAULTSW d = {nullptr, nullptr, access};
  if (OpenPrinterW((LPWSTR)w.c_str(), &h, &d)) return true;
  DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + Named(name) + "'"
                       : e == ERROR_ACCESS_DENIED    ? "access denied to printer '" + Named(name) + "': " + Error(e)
                                                     : "cannot open printer '" + Named(name) + "': " + Error(e));
  return false;
}

// Names and paths come from whoever added the printer: control characters are shown escaped.
std::string Show(LPCWSTR s) { return s ? Printable(s) : std::string("(none)"); }

// The model description of --data (default: the sample) and the plain name it is installed
// under, checked before anything is read. kOk, or the exit code with the error printed.
int ModelFileOf(const Args &a, std::string &data, std::string &dataName) {
  data = a.data.empty() ? std::string(kSampleModel) : a.data;
  // A path the host cannot look up (a name too long, a loop of links) is named with the host's
  // reason.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(data, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    return Fail(kFailed, "cannot use the data file " + data + ": " + HostError(ec.value()));
  if (!std::filesystem::is_regular_file(status)) return Fail(kFailed, "no data file " + data);
  // The data file is installed under its host name, which must be a plain Windows file name:
  // on the host '\\' and ':' are ordinary characters.
  dataName = a.data.empty() ? std::string(kSampleDataFile) : std::filesystem::path(a.data).filename().string();
  if (!IsUtf8(dataName))
    return Fail(kUsage, "cannot install the data file as '" + dataName + "': the name is not UTF-8"
                        " (copy it to a plain file name first)");
  if (plat::spool::FileNameFault f = plat::spool::PlainFileNameFault(Widen(dataName)); f != plat::spool::FileNameFault::kNone)
    return Fail(kUsage, "cannot install the data file as '" + dataName + "': the name " + FileNameFaultText(f) +
                            " (copy it to a plain file name first)");
  return kOk;
}

// Reads the model description and checks that it defines an item. kOk or the exit code.
int ReadModel(const std::string &data, std::string &text) {
  std::string why;
  if (!ReadHostFile(data, text, why)) return Fail(kFailed, why);
  if (!DefinesAnItem(text))
    return Fail(kFailed, "the data file " + data +
                             " defines no item: it is not a model description (binary, UTF-16 or empty text?);"
                             " nothing installed");
  return kOk;
}

// Installs the built libraries, the companions and the model description `text` (as
// `dataName`) in the driver folder and registers the driver of --driver (default: the first
// name the driver supports); a driver of that name installed already is upgraded. kOk or the
// exit code.
int InstallDriver(const Args &a, const std::string &text, const std::string &dataName, std::string &driverName) {
  std::string why;
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed))
    return Fail(kFailed, "no driver directory: " + Error(GetLastError()));
  std::u16string folder = std::u16string(dir) + u"\\3";
  for (const BuiltFile &f : kDriverLibraries)
    if (!InstallBuiltFile(folder, f.host, f.winName, why)) return Fail(kFailed, why);
  std::u16string deps;
  for (const BuiltFile &f : kDriverLibraries)
    if (f.dependent) deps += Widen(f.winName) + u'\0';
  for (const BuiltFile &f : kResourceLibraries) {
    if (!InstallBuiltFile(folder, f.host, f.winName, why)) return Fail(kFailed, why);
    deps += Widen(f.winName) + u'\0';
  }
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles) {
    if (!InstallBuiltFile(folder, f.host, f.winName, why)) return Fail(kFailed, why);
    deps += Widen(f.winName) + u'\0';
  }
  // The factory settings file an administrator prepared or edited in the driver folder is kept.
  for (const BuiltFile &f : kDriverDataFiles) {
    const std::u16string placed = folder + u"\\" + Widen(f.winName);
    if (GetFileAttributesW(placed.c_str()) == INVALID_FILE_ATTRIBUTES &&
        !InstallBuiltFile(folder, f.host, f.winName, why))
      return Fail(kFailed, why);
    deps += Widen(f.winName) + u'\0';
  }
  deps += u'\0';
  const std::u16string dataFile = Widen(dataName);
  // The bytes checked above are the bytes installed, whatever happens to the host file meanwhile.
  if (!InstallInDriverFolder(folder, dataFile, text, why)) return Fail(kFailed, why);
  driverName = a.driver.empty() ? std::string(kDefaultDriverName) : a.driver;
  const std::u16string driver = Widen(driverName);
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)driver.c_str();
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  di.pDataFile = (LPWSTR)dataFile.c_str();
  di.pDependentFiles = (LPWSTR)deps.c_str();
  const std::u16string helpFile = Widen(kHelpFile);
  di.pHelpFile = (LPWSTR)helpFile.c_str();
  if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_ACCESS_DENIED ? "installing a driver needs an administrator"
                                                  : "cannot install the driver: " + Error(e));
  }
  return kOk;
}

}  // namespace

// Every check comes before the first file is written: a refused command leaves the machine as
// it was.
int CmdPrinterAdd(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim printer add NAME [--data FILE] [--driver NAME]");
  std::string data, dataName;
  if (int code = ModelFileOf(a, data, dataName)) return code;
  const std::u16string name = Widen(a.words[0]);
  if (plat::spool::PrinterNameServerChars(name) == plat::spool::kBadPrinterName)
    return Fail(kFailed, "bad printer name '" + Named(a.words[0]) + "'");
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "installing a driver needs an administrator");
  HANDLE existing = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (OpenPrinterW((LPWSTR)name.c_str(), &existing, &use)) {
    ClosePrinter(existing);
    return Fail(kFailed, "a printer '" + Named(a.words[0]) + "' exists already");
  }
  if (GetLastError() != ERROR_INVALID_PRINTER_NAME)
    return Fail(kFailed, "cannot look for printer '" + Named(a.words[0]) + "': " + Error(GetLastError()));
  std::string text, why, driverName;
  if (int code = ReadModel(data, text)) return code;
  if (int code = InstallDriver(a, text, dataName, driverName)) return code;
  const std::u16string driver = Widen(driverName);
  bool connection = name.rfind(u"\\\\", 0) == 0;
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)name.c_str();
  pi.pPortName = (LPWSTR)kPort;
  pi.pDriverName = (LPWSTR)driver.c_str();
  pi.Attributes = connection ? PRINTER_ATTRIBUTE_NETWORK : PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  if (!h) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_PRINTER_ALREADY_EXISTS  ? "a printer '" + Named(a.words[0]) + "' exists already"
                         : e == ERROR_INVALID_PRINTER_NAME ? "bad printer name '" + Named(a.words[0]) + "'"
                         : e == ERROR_ACCESS_DENIED        ? "adding a printer needs an administrator"
                                                           : "cannot add the printer: " + Error(e));
  }
  // The rest of what the driver keeps in a new printer's data.
  bool published = PublishDriverData(h, why);
  ClosePrinter(h);
  if (!published) return Fail(kFailed, why);
  printf("printer '%s' added with driver '%s' and data file %s%s\n", Named(a.words[0]).c_str(), driverName.c_str(),
         dataName.c_str(), a.data.empty() ? " (the sample model description)" : "");
  return kOk;
}

int CmdPrinterDelete(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim printer delete NAME");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  std::u16string w = Widen(a.words[0]);
  PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterW((LPWSTR)w.c_str(), &h, &all)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + Named(a.words[0]) + "'"
                         : e == ERROR_ACCESS_DENIED    ? "deleting a printer needs an administrator"
                                                       : "cannot open printer '" + Named(a.words[0]) + "': " + Error(e));
  }
  BOOL deleted = DeletePrinter(h);
  DWORD e = GetLastError();
  ClosePrinter(h);
  if (!deleted) return Fail(kFailed, "cannot delete printer '" + Named(a.words[0]) + "': " + Error(e));
  printf("printer '%s' deleted\n", Named(a.words[0]).c_str());
  return kOk;
}

// Refused, like every install, to a user who is no administrator before anything is written.
int CmdDriverUpgrade(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim driver upgrade [--data FILE] [--driver NAME]");
  std::string data, dataName, text, driverName;
  if (int code = ModelFileOf(a, data, dataName)) return code;
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "upgrading a driver needs an administrator");
  if (int code = ReadModel(data, text)) return code;
  if (int code = InstallDriver(a, text, dataName, driverName)) return code;
  printf("driver '%s' installed again; its printers are upgraded\n", driverName.c_str());
  return kOk;
}

int CmdPrinterList(const Args &a) {
  if (!a.words.empty()) return Fail(kUsage, "usage: zeptsim printer list");
  if (!UseMachine(a)) return kNoMachine;
  DWORD needed = 0, count = 0;
  std::vector<BYTE> buf;
  // A printer added between the two calls makes the answer larger: ask again.
  for (;;) {
    if (EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, buf.data(), (DWORD)buf.size(), &needed, &count)) break;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buf.size())
      return Fail(kFailed, "cannot list the printers: " + Error(GetLastError()));
    buf.resize(needed);
  }
  if (!count) {
    printf("(no printers: add one with 'zeptsim printer add NAME')\n");
    return kOk;
  }
  printf("%s %s %s\n", Pad("name", 24).c_str(), Pad("driver", 24).c_str(), "jobs");
  const PRINTER_INFO_4W *printers = (const PRINTER_INFO_4W *)buf.data();
  for (DWORD i = 0; i < count; i++) {
    std::string driver = "?", jobs = "?";
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    if (OpenPrinterW(printers[i].pPrinterName, &h, &d)) {
      DWORD size = 0;
      GetPrinterW(h, 2, nullptr, 0, &size);
      std::vector<BYTE> p2(size);
      if (size && GetPrinterW(h, 2, p2.data(), size, &size)) {
        const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)p2.data();
        driver = pi->pDriverName ? Printable(pi->pDriverName) : "(none)";
        jobs = std::to_string(pi->cJobs);
      }
      ClosePrinter(h);
    }
    printf("%s %s %s\n", Pad(Printable(printers[i].pPrinterName), 24).c_str(), Pad(driver, 24).c_str(), jobs.c_str());
  }
  return kOk;
}

int CmdPrinterShow(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim printer show NAME");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  if (!OpenNamed(a.words[0], PRINTER_ACCESS_USE, h, code)) return code;
  DWORD needed = 0;
  GetPrinterW(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> p2(needed);
  if (!GetPrinterW(h, 2, p2.data(), needed, &needed)) {
    ClosePrinter(h);
    return Fail(kFailed, "cannot read the printer: " + Error(GetLastError()));
  }
  const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)p2.data();
  printf("name: %s\nserver: %s\nport: %s\ndriver: %s\nattributes: 0x%08x\ndevmode: %s\njobs: %u\n",
         Show(pi->pPrinterName).c_str(), Show(pi->pServerName).c_str(), Show(pi->pPortName).c_str(),
         Show(pi->pDriverName).c_str(), pi->Attributes, pi->pDevMode ? "stored" : "(none)", pi->cJobs);
  GetPrinterDriverW(h, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> d3(needed);
  if (GetPrinterDriverW(h, nullptr, 3, d3.data(), needed, &needed)) {
    const DRIVER_INFO_3W *di = (const DRIVER_INFO_3W *)d3.data();
    printf("driver path: %s\nconfig file: %s\ndata file: %s\n", Show(di->pDriverPath).c_str(),
           Show(di->pConfigFile).c_str(), Show(di->pDataFile).c_str());
    for (LPCWSTR f = di->pDependentFiles; f && *f; f += lstrlenW(f) + 1) printf("dependent file: %s\n", Show(f).c_str());
  }
  // The printer's data by its count: 'printer data list' shows the values.
  DWORD cbName = 0, cbData = 0, type = 0, values = 0;
  if (EnumPrinterDataW(h, 0, nullptr, 0, &cbName, &type, nullptr, 0, &cbData) == ERROR_SUCCESS) {
    std::vector<WCHAR> name(cbName / 2 + 1);
    std::string data(cbData, '\0');
    for (DWORD gotName = 0, gotData = 0;
         !EnumPrinterDataW(h, values, name.data(), cbName, &gotName, &type, (LPBYTE)data.data(), cbData, &gotData);)
      values++;
  }
  printf("printer data: %u values (see 'zeptsim printer data list %s')\n", (unsigned)values, Named(a.words[0]).c_str());
  ClosePrinter(h);
  return kOk;
}

int CmdPrinterData(const Args &a) {
  const char *usage =
      "usage: zeptsim printer data get PRINTER VALUE | printer data set PRINTER VALUE TYPE DATA | printer data list PRINTER";
  if (a.words.empty()) return Fail(kUsage, usage);
  if (a.words[0] == "list") return CmdPrinterDataList(a);
  bool get = a.words[0] == "get", set = a.words[0] == "set";
  if ((!get && !set) || a.words.size() != (get ? 3u : 5u)) return Fail(kUsage, usage);
  DWORD type = 0;
  std::string bytes;
  if (set && !ParseValue(a.words[3], a.words[4], type, bytes))
    return Fail(kUsage, "bad value '" + a.words[4] + "' of type " + a.words[3] + " (sz, expand_sz, dword, binary as hex, multi_sz as a|b)");
  if (!UseMachine(a)) return kNoMachine;
  HANDLE h = nullptr;
  int code = kOk;
  // Writing asks for administer access, as the driver's property sheet does.
  if (!OpenNamed(a.words[1], set ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE, h, code)) return code;
  std::u16string name = Widen(a.words[2]);
  DWORD e;
  if (set) {
    e = SetPrinterDataW(h, (LPWSTR)name.c_str(), type, (LPBYTE)bytes.data(), (DWORD)bytes.size());
  } else {
    DWORD needed = 0;
    e = GetPrinterDataW(h, (LPWSTR)name.c_str(), &type, nullptr, 0, &needed);
    bytes.assign(needed, '\0');
    if (e == ERROR_MORE_DATA || e == ERROR_SUCCESS)
      e = GetPrinterDataW(h, (LPWSTR)name.c_str(), &type, (LPBYTE)bytes.data(), needed, &needed);
  }
  ClosePrinter(h);
  if (e == ERROR_FILE_NOT_FOUND) return Fail(kFailed, "no printer data '" + a.words[2] + "'");
  if (e) return Fail(kFailed, "cannot " + a.words[0] + " printer data '" + a.words[2] + "': " + Error(e));
  if (get) printf("%s\n", FormatValue(type, bytes).c_str());
  return kOk;
}

}  // namespace zeptsim
