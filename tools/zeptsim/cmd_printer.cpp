// zeptsim printer ...: installs the driver and adds printers, shows them, reads and writes
// their printer data.
#include <cstdio>
#include <filesystem>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "companions/companion_files.h"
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

std::string Error(DWORD e) { return "error " + std::to_string(e); }

// Copies a host file into the machine's driver folder as `winName`.
bool CopyToDriverFolder(const std::u16string &folder, const std::string &from, const std::string &winName,
                        std::string &why) {
  std::u16string dest = folder + u"\\" + Widen(winName);
  char host[4096];
  DWORD n = ZeptHostPathOf(dest.c_str(), host, sizeof host);
  if (!n || n >= sizeof host) {
    why = "no host path for " + Narrow(dest);
    return false;
  }
  std::error_code ec;
  std::filesystem::copy_file(from, host, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) why = "cannot copy " + from + ": " + ec.message();
  return !ec;
}

// Opens a printer, with a clear message when there is none.
bool OpenNamed(const std::string &name, ACCESS_MASK access, HANDLE &h, int &code) {
  std::u16string w = Widen(name);
  PRINTER_DEFAULTSW d = {nullptr, nullptr, access};
  if (OpenPrinterW((LPWSTR)w.c_str(), &h, &d)) return true;
  DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'"
                       : e == ERROR_ACCESS_DENIED    ? "access denied to printer '" + name + "'"
                                                     : "cannot open printer '" + name + "': " + Error(e));
  return false;
}

std::string Show(LPCWSTR s) { return s ? Narrow(s) : std::string("(none)"); }

}  // namespace

int CmdPrinterAdd(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: zeptsim printer add NAME [--data FILE] [--driver NAME]");
  const std::string data = a.data.empty() ? std::string(kSampleModel) : a.data;
  if (!std::filesystem::is_regular_file(data)) return Fail(kFailed, "no data file " + data);
  if (!UseMachine(a)) return kNoMachine;
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed))
    return Fail(kFailed, "no driver directory: " + Error(GetLastError()));
  std::u16string folder = std::u16string(dir) + u"\\3";
  std::string why;
  for (const BuiltFile &f : kDriverLibraries)
    if (!CopyToDriverFolder(folder, f.host, f.winName, why)) return Fail(kFailed, why);
  std::u16string deps;
  for (const BuiltFile &f : kDriverLibraries)
    if (f.dependent) deps += Widen(f.winName) + u'\0';
  for (const zeptbuild::CompanionFile &f : zeptbuild::kCompanionFiles) {
    if (!CopyToDriverFolder(folder, f.host, f.winName, why)) return Fail(kFailed, why);
    deps += Widen(f.winName) + u'\0';
  }
  deps += u'\0';
  const std::string dataName = a.data.empty() ? std::string(kSampleDataFile) : std::filesystem::path(a.data).filename().string();
  if (!CopyToDriverFolder(folder, data, dataName, why)) return Fail(kFailed, why);
  const std::string driverName = a.driver.empty() ? std::string(kDefaultDriverName) : a.driver;
  const std::u16string driver = Widen(driverName);
  const std::u16string dataFile = Widen(dataName);
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)driver.c_str();
  di.pDriverPath = (LPWSTR)u"zeptgr.dll";
  di.pConfigFile = (LPWSTR)u"zeptui.dll";
  di.pDataFile = (LPWSTR)dataFile.c_str();
  di.pDependentFiles = (LPWSTR)deps.c_str();
  if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_ACCESS_DENIED ? "installing a driver needs an administrator"
                                                  : "cannot install the driver: " + Error(e));
  }
  std::u16string name = Widen(a.words[0]);
  bool connection = name.rfind(u"\\\\", 0) == 0;
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)name.c_str();
  pi.pPortName = (LPWSTR)kPort;
  pi.pDriverName = (LPWSTR)driver.c_str();
  pi.Attributes = connection ? PRINTER_ATTRIBUTE_NETWORK : PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  if (!h) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_PRINTER_ALREADY_EXISTS  ? "a printer '" + a.words[0] + "' exists already"
                         : e == ERROR_INVALID_PRINTER_NAME ? "bad printer name '" + a.words[0] + "'"
                         : e == ERROR_ACCESS_DENIED        ? "adding a printer needs an administrator"
                                                           : "cannot add the printer: " + Error(e));
  }
  ClosePrinter(h);
  printf("printer '%s' added with driver '%s' and data file %s%s\n", a.words[0].c_str(), driverName.c_str(),
         dataName.c_str(), a.data.empty() ? " (the sample model description)" : "");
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
    for (LPCWSTR f = di->pDependentFiles; f && *f; f += lstrlenW(f) + 1) printf("dependent file: %s\n", Narrow(f).c_str());
  }
  DWORD cbName = 0, cbData = 0, type = 0;
  if (EnumPrinterDataW(h, 0, nullptr, 0, &cbName, &type, nullptr, 0, &cbData) == ERROR_SUCCESS) {
    std::vector<WCHAR> name(cbName / 2 + 1);
    std::string data(cbData, '\0');
    for (DWORD i = 0;; i++) {
      DWORD gotName = 0, gotData = 0;
      if (EnumPrinterDataW(h, i, name.data(), cbName, &gotName, &type, (LPBYTE)data.data(), cbData, &gotData))
        break;
      printf("data %s: %s\n", Narrow(name.data()).c_str(), FormatValue(type, data.substr(0, gotData)).c_str());
    }
  }
  ClosePrinter(h);
  return kOk;
}

int CmdPrinterData(const Args &a) {
  const char *usage = "usage: zeptsim printer data get PRINTER VALUE | printer data set PRINTER VALUE TYPE DATA";
  if (a.words.empty()) return Fail(kUsage, usage);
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
