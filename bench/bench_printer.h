// A machine in a temporary folder with the sample model installed for one local printer, shared
// by the benchmarks that need full driver contexts.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/temp_machine.h"

namespace benchprinter {

struct BenchPrinter {
  zepttest::TempMachine machine;
  HANDLE printer = nullptr;
  BenchPrinter() {
    // The sample model, copied onto the machine's drive as the driver's data file.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "data/models/zept148.zmd",
                     std::ios::binary);
    std::string model((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string folder = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
    CreateDirectoryW(u"C:\\Windows\\System32\\spool\\drivers\\x64", nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    // Placeholders of the libraries the driver record names; only the data file is read.
    for (const char16_t *name : {u"zeptgr.dll", u"zeptui.dll"}) {
      HANDLE placeholder = CreateFileW((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      if (placeholder != INVALID_HANDLE_VALUE) CloseHandle(placeholder);
    }
    HANDLE file = CreateFileW((folder + u"zept148.zmd").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || model.empty()) return;
    DWORD written = 0;
    WriteFile(file, model.data(), (DWORD)model.size(), &written, nullptr);
    CloseHandle(file);
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)u"Bench Driver";
    di.pEnvironment = (LPWSTR)u"Windows x64";
    di.pDriverPath = (LPWSTR)u"zeptgr.dll";
    di.pDataFile = (LPWSTR)u"zept148.zmd";
    di.pConfigFile = (LPWSTR)u"zeptui.dll";
    if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) return;
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)u"Bench Printer";
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = di.pName;
    printer = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  }
  ~BenchPrinter() {
    if (printer) ClosePrinter(printer);
  }
};

inline BenchPrinter &Printer() {
  static BenchPrinter p;
  return p;
}

}  // namespace benchprinter
