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
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/model/model_cache.h"
#include "zeptsim/machine.h"

namespace {

constexpr WCHAR kCacheFile[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zept148.BCS";

using benchprinter::Printer;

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
