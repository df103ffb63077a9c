// An application's device-capability queries on the sample model: for several lists the count
// first, then the data, as DeviceCapabilities callers do. Cold: no context and no model in the
// process (the model loads from its cache file); cached: the capabilities cache holds the
// printer's context. Each is also given as a ratio to copying one whole devmode buffer measured
// in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_printer.h"
#include "bench/bench_reference.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/devmode/devmode_layout.h"
#include "core/model/model_cache.h"
#include "ui64/ui/device_capabilities.h"

namespace {

using benchprinter::DevmodeCopyNanoseconds;
using benchprinter::Printer;

// The lists an application asks for, with the bytes of one entry.
struct Query {
  DWORD index;
  size_t entry;
};
constexpr Query kQueries[] = {
    {DC_PAPERS, sizeof(WORD)},          {DC_PAPERNAMES, 64 * sizeof(WCHAR)}, {DC_PAPERSIZE, sizeof(POINT)},
    {DC_BINS, sizeof(WORD)},            {DC_BINNAMES, 24 * sizeof(WCHAR)},   {DC_ENUMRESOLUTIONS, 2 * sizeof(LONG)},
    {DC_MEDIAREADY, 64 * sizeof(WCHAR)},
};

// One round of the application's queries; false when one failed.
bool AskAll(HANDLE printer, std::vector<BYTE> &buffer) {
  for (const Query &q : kQueries) {
    DWORD count = DevCapsQuery(printer, u"Bench Printer", q.index, nullptr, nullptr);
    if (count == (DWORD)-1) return false;
    if (buffer.size() < count * q.entry) buffer.resize(count * q.entry);
    if (DevCapsQuery(printer, u"Bench Printer", q.index, buffer.data(), nullptr) != count) return false;
  }
  return true;
}

void Run(benchmark::State &state, bool cold) {
  HANDLE printer = Printer().printer;
  if (!printer) {
    state.SkipWithError("no printer");
    return;
  }
  std::vector<BYTE> buffer(4096);
  if (!AskAll(printer, buffer)) {  // compiles the model and writes its cache file
    state.SkipWithError("a query failed");
    return;
  }
  double ns = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      CtxFlushCache(TRUE);
      ModelCacheFreeAll();
      state.ResumeTiming();
    }
    auto start = std::chrono::steady_clock::now();
    bool ok = AskAll(printer, buffer);
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if (!ok) state.SkipWithError("a query failed");
  }
  state.counters["x_devmode_copy"] = ns / (double)state.iterations() / DevmodeCopyNanoseconds();
  state.counters["queries"] = 2 * std::size(kQueries);
  CtxFlushCache(TRUE);
}

void BM_DeviceCapsCold(benchmark::State &state) { Run(state, true); }
void BM_DeviceCapsCached(benchmark::State &state) { Run(state, false); }
BENCHMARK(BM_DeviceCapsCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceCapsCached)->Unit(benchmark::kMicrosecond);

}  // namespace
