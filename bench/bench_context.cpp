// Context creation for a printer of the sample model: cold (the model compiled), from the
// model's cache file, warm (the model in the process's list) and from the context cache.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/temp_machine.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/model/model_cache.h"
#include "zeptsim/machine.h"

namespace {

constexpr WCHAR kCacheFile[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zept148.BCS";

// A machine in a temporary folder with the sample model installed for one local printer.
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

BenchPrinter &Printer() {
  static BenchPrinter p;
  return p;
}

// Cold: no model in the process and no cache file, so the model is compiled (and its cache
// file written, as a first load does).
void BM_ContextCold(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  for (auto _ : state) {
    state.PauseTiming();
    ModelCacheFreeAll();
    DeleteFileW(kCacheFile);
    state.ResumeTiming();
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return state.SkipWithError("no context");
    CtxFree(context, CTX_RELEASE_FREE);
  }
}
BENCHMARK(BM_ContextCold)->Unit(benchmark::kMillisecond);

// From the cache file: no model in the process, a fresh cache file beside the data file.
void BM_ContextFromCacheFile(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  CtxFree(CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr), CTX_RELEASE_FREE);
  for (auto _ : state) {
    state.PauseTiming();
    ModelCacheFreeAll();
    state.ResumeTiming();
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return state.SkipWithError("no context");
    CtxFree(context, CTX_RELEASE_FREE);
  }
}
BENCHMARK(BM_ContextFromCacheFile)->Unit(benchmark::kMicrosecond);

void BM_ContextWarm(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  for (auto _ : state) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return state.SkipWithError("no context");
    CtxFree(context, CTX_RELEASE_FREE);
  }
}
BENCHMARK(BM_ContextWarm)->Unit(benchmark::kMicrosecond);

void BM_ContextFromCache(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  for (auto _ : state) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return state.SkipWithError("no context");
    CtxFree(context, CTX_RELEASE_CACHE);
  }
  CtxFlushCache(TRUE);
}
BENCHMARK(BM_ContextFromCache)->Unit(benchmark::kMicrosecond);

}  // namespace
