// The simulated spooler: a hot GetPrinterDataW, OpenPrinterW/ClosePrinter, and a
// SetPrinterDataW for comparison, on a fresh machine with one printer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/temp_machine.h"
#include "zeptsim/machine.h"

namespace {

constexpr char16_t kPrinter[] = u"Bench Printer";

// A machine with a driver, a printer and a few printer data values, made once per process.
class BenchMachine {
 public:
  BenchMachine() {
    for (const char16_t *f : {u"zeptgr.dll", u"zeptui.dll"}) {
      std::u16string win = std::u16string(u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\") + f;
      char host[4096];
      if (ZeptHostPathOf(win.c_str(), host, sizeof host)) std::ofstream(host) << "library";
    }
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)u"Bench Driver";
    di.pDriverPath = (LPWSTR)u"zeptgr.dll";
    di.pDataFile = (LPWSTR)u"zept148.zmd";
    di.pConfigFile = (LPWSTR)u"zeptui.dll";
    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)kPrinter;
    pi.pPortName = (LPWSTR)u"LPT1:";
    pi.pDriverName = (LPWSTR)u"Bench Driver";
    HANDLE h = AddPrinterDriverW(nullptr, 3, (LPBYTE)&di) ? AddPrinterW(nullptr, 2, (LPBYTE)&pi) : nullptr;
    if (!h) return;
    for (int i = 0; i < 40; i++) {
      std::u16string name = u"Value" + std::u16string(1, (char16_t)(u'A' + i % 26)) + std::u16string(1, (char16_t)(u'0' + i / 26));
      DWORD v = (DWORD)i;
      SetPrinterDataW(h, (LPWSTR)name.c_str(), REG_BINARY, (LPBYTE)&v, 4);
    }
    ClosePrinter(h);
    ready_ = true;
  }
  bool ready() const { return ready_; }

 private:
  zepttest::TempMachine machine_;
  bool ready_ = false;
};

BenchMachine &Machine() {
  static BenchMachine m;
  return m;
}

HANDLE OpenBench(ACCESS_MASK access) {
  PRINTER_DEFAULTSW d = {nullptr, nullptr, access};
  HANDLE h = nullptr;
  OpenPrinterW((LPWSTR)kPrinter, &h, &d);
  return h;
}

void BM_GetPrinterDataHot(benchmark::State &state) {
  if (!Machine().ready()) return state.SkipWithError("no machine");
  HANDLE h = OpenBench(PRINTER_ACCESS_USE);
  DWORD type = 0, needed = 0, v = 0;
  for (auto _ : state) {
    DWORD e = GetPrinterDataW(h, (LPWSTR)u"ValueM0", &type, (LPBYTE)&v, sizeof v, &needed);
    benchmark::DoNotOptimize(e);
  }
  ClosePrinter(h);
}
BENCHMARK(BM_GetPrinterDataHot);

void BM_OpenClosePrinter(benchmark::State &state) {
  if (!Machine().ready()) return state.SkipWithError("no machine");
  for (auto _ : state) {
    HANDLE h = OpenBench(PRINTER_ACCESS_USE);
    benchmark::DoNotOptimize(h);
    ClosePrinter(h);
  }
}
BENCHMARK(BM_OpenClosePrinter);

void BM_SetPrinterData(benchmark::State &state) {
  if (!Machine().ready()) return state.SkipWithError("no machine");
  HANDLE h = OpenBench(PRINTER_ALL_ACCESS);
  DWORD v = 0;
  for (auto _ : state) {
    v++;
    DWORD e = SetPrinterDataW(h, (LPWSTR)u"Counter", REG_BINARY, (LPBYTE)&v, sizeof v);
    benchmark::DoNotOptimize(e);
  }
  ClosePrinter(h);
}
BENCHMARK(BM_SetPrinterData);

}  // namespace
