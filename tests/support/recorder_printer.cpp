#include "tests/support/recorder_printer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <windows.h>
#include <winspool.h>

namespace zepttest {

namespace {

const char kRecorder[] = ZEPT_BINARY_DIR "/tests/support/ddi_recorder/ddi_recorder.so";
const char16_t kFolder[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

}  // namespace

bool InstallRecorderPrinter(const TempMachine &machine, const std::u16string &printer, std::string &why) {
  std::error_code ec;
  for (const char16_t *name : {u"zrec_gr.dll", u"zrec_ui.dll"}) {
    std::string host = machine.HostPath(std::u16string(kFolder) + name);
    if (host.empty() || !std::filesystem::copy_file(kRecorder, host, std::filesystem::copy_options::overwrite_existing, ec)) {
      why = "cannot copy the recorder to " + host + ": " + ec.message();
      return false;
    }
  }
  std::ofstream(machine.HostPath(std::u16string(kFolder) + u"zrec.dat")) << "recorder\n";
  DRIVER_INFO_3W di = {};
  di.cVersion = 3;
  di.pName = (LPWSTR)u"Recorder Driver";
  di.pDriverPath = (LPWSTR)u"zrec_gr.dll";
  di.pConfigFile = (LPWSTR)u"zrec_ui.dll";
  di.pDataFile = (LPWSTR)u"zrec.dat";
  if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) {
    why = "AddPrinterDriverW failed: " + std::to_string(GetLastError());
    return false;
  }
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)printer.c_str();
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = (LPWSTR)u"Recorder Driver";
  pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  if (!h) {
    why = "AddPrinterW failed: " + std::to_string(GetLastError());
    return false;
  }
  ClosePrinter(h);
  return true;
}

void StartRecorderLog(const TempMachine &machine) {
  std::string log = machine.root() + "/ddi.log";
  std::filesystem::remove(log);
  setenv("ZEPT_TEST_DDI_LOG", log.c_str(), 1);
  for (const char *v : {"ZEPT_TEST_DDI_BANDING", "ZEPT_TEST_DDI_BAND", "ZEPT_TEST_DDI_REFUSE", "ZEPT_TEST_DDI_PDEVS",
                        "ZEPT_TEST_DDI_HOOKS", "ZEPT_TEST_DDI_ENUM", "ZEPT_TEST_DDI_TEXT"})
    unsetenv(v);
}

std::vector<std::string> RecorderLines() { return RecorderLinesOf({}); }

std::vector<std::string> RecorderLinesOf(const std::vector<std::string> &prefixes) {
  std::vector<std::string> out;
  const char *path = getenv("ZEPT_TEST_DDI_LOG");
  if (!path) return out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    bool keep = prefixes.empty();
    for (const std::string &p : prefixes) keep = keep || line.rfind(p, 0) == 0;
    if (keep) out.push_back(line);
  }
  return out;
}

}  // namespace zepttest
