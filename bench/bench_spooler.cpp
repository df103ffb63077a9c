// The simulated spooler: a hot GetPrinterDataW, OpenPrinterW/ClosePrinter, a SetPrinterDataW for
// comparison, and a job's bytes sent by WritePrinter against write(2) of the same bytes to a file,
// on a fresh machine with one printer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  const std::string &root() const { return machine_.root(); }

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

// A job of state.range(0) MiB sent in 4 KiB WritePrinter calls, against write(2) of the same
// calls to a file on the machine's drive; one round of each per iteration, interleaved, and
// x_write the ratio of their medians. The document's start and end are not timed (the end
// flushes the spool file to the disk).
void BM_WritePrinterVsWrite(benchmark::State &state) {
  if (!Machine().ready()) return state.SkipWithError("no machine");
  const size_t total = (size_t)state.range(0) << 20;
  std::vector<char> chunk(4096);
  for (size_t i = 0; i < chunk.size(); i++) chunk[i] = (char)(i * 7);
  const std::string reference = Machine().root() + "/bench-write.bin";
  HANDLE h = OpenBench(PRINTER_ACCESS_USE | PRINTER_ACCESS_ADMINISTER);
  if (!h) return state.SkipWithError("no printer");
  std::vector<double> spooled, written;
  for (auto _ : state) {
    DOC_INFO_1W di{(LPWSTR)u"Bench", nullptr, (LPWSTR)u"RAW"};
    if (!StartDocPrinterW(h, 1, (LPBYTE)&di)) return state.SkipWithError("StartDocPrinterW failed");
    auto start = std::chrono::steady_clock::now();
    for (size_t done = 0; done < total; done += chunk.size()) {
      DWORD n = 0;
      if (!WritePrinter(h, chunk.data(), (DWORD)chunk.size(), &n) || n != chunk.size())
        return state.SkipWithError("WritePrinter failed");
    }
    spooled.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    AbortPrinter(h);  // deletes the job and its spool file
    int fd = open(reference.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return state.SkipWithError("no reference file");
    start = std::chrono::steady_clock::now();
    for (size_t done = 0; done < total; done += chunk.size())
      if (write(fd, chunk.data(), chunk.size()) != (ssize_t)chunk.size()) return state.SkipWithError("write failed");
    written.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    close(fd);
    unlink(reference.c_str());
    state.ResumeTiming();
  }
  ClosePrinter(h);
  std::sort(spooled.begin(), spooled.end());
  std::sort(written.begin(), written.end());
  state.counters["write_ms"] = written[written.size() / 2] / 1e6;
  state.counters["x_write"] = spooled[spooled.size() / 2] / written[written.size() / 2];
}
BENCHMARK(BM_WritePrinterVsWrite)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
