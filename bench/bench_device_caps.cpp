// An application's device-capability queries on the sample model: for several lists the count
// first, then the data, as DeviceCapabilities callers do. Cold: no context and no model in the
// process (the model loads from its cache file); cached: the capabilities cache holds the
// printer's context. Each is also given as a ratio to copying one whole devmode buffer measured
// in the same process. Through the machine: the same queries as an application makes them,
// with DeviceCapabilitiesW running the printer's configuration library (the built interface
// library), and DocumentPropertiesW asked for the size and then the default devmode; these give
// their ratio to the same work on a parked context (x_parked: DevCapsQuery, DevmodeMerge).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_printer.h"
#include "bench/bench_reference.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/model/model_cache.h"
#include "ui64/ui/device_capabilities.h"
#include "zeptsim/machine.h"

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

// The same round through the machine's DeviceCapabilitiesW.
bool AskAllThroughMachine(std::vector<BYTE> &buffer) {
  for (const Query &q : kQueries) {
    int count = DeviceCapabilitiesW(u"Bench Printer", nullptr, (WORD)q.index, nullptr, nullptr);
    if (count < 0) return false;
    if (buffer.size() < count * q.entry) buffer.resize(count * q.entry);
    if (DeviceCapabilitiesW(u"Bench Printer", nullptr, (WORD)q.index, (LPWSTR)buffer.data(), nullptr) != count)
      return false;
  }
  return true;
}

// Median nanoseconds of `rounds` runs of `body`.
template <typename Body>
double MedianNs(int rounds, Body body) {
  std::vector<double> times;
  for (int i = 0; i < rounds; i++) {
    auto start = std::chrono::steady_clock::now();
    body();
    times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Rounds of consecutive calls from one process; each round is timed, and the median round is
// compared with the median round of the same queries on a parked context.
void BM_DeviceCapabilitiesW(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  std::vector<BYTE> buffer(4096);
  if (!AskAllThroughMachine(buffer) || !AskAll(printer, buffer)) return state.SkipWithError("a query failed");
  std::vector<double> rounds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!AskAllThroughMachine(buffer)) state.SkipWithError("a query failed");
    rounds.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(rounds.begin(), rounds.end());
  double parked = MedianNs(50, [&] { AskAll(printer, buffer); });
  state.counters["x_parked"] = rounds[rounds.size() / 2] / parked;
  state.counters["queries"] = 2 * std::size(kQueries);
  CtxFlushCache(TRUE);
}
BENCHMARK(BM_DeviceCapabilitiesW)->Unit(benchmark::kMicrosecond);

// DocumentPropertiesW for the size, then for the default devmode, as an application asks; compared
// with DevmodeMerge of the same devmode on a context, the two interleaved, one round of each per
// iteration, and x_parked the ratio of their medians.
void BM_DocumentPropertiesW(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  auto ask = [&](std::vector<BYTE> &out) {
    LONG size = DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Bench Printer", nullptr, nullptr, 0);
    if (size <= 0) return false;
    out.resize((size_t)size);
    return DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Bench Printer", (DEVMODEW *)out.data(), nullptr,
                               DM_OUT_BUFFER) == 1;  // IDOK
  };
  std::vector<BYTE> devmode;
  if (!ask(devmode)) return state.SkipWithError("DocumentPropertiesW failed");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  if (!context) return state.SkipWithError("no context");
  std::vector<double> rounds, merges;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!ask(devmode)) state.SkipWithError("DocumentPropertiesW failed");
    rounds.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(DevmodeMerge(context, devmode.data(), (DWORD)devmode.size(), MERGE_FLAGS_DOCUMENT_PROPERTIES));
    merges.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    state.ResumeTiming();
  }
  CtxFree(context, CTX_RELEASE_FREE);
  std::sort(rounds.begin(), rounds.end());
  std::sort(merges.begin(), merges.end());
  state.counters["merge_us"] = merges[merges.size() / 2] / 1000.0;
  state.counters["x_parked"] = rounds[rounds.size() / 2] / merges[merges.size() / 2];
}
BENCHMARK(BM_DocumentPropertiesW)->Unit(benchmark::kMicrosecond);

void BM_DeviceCapsCold(benchmark::State &state) { Run(state, true); }
void BM_DeviceCapsCached(benchmark::State &state) { Run(state, false); }
BENCHMARK(BM_DeviceCapsCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceCapsCached)->Unit(benchmark::kMicrosecond);

}  // namespace
