// The default devmode of a full context and the devmode merge on the sample model, each also
// given as a ratio to copying one whole devmode buffer measured in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_printer.h"
#include "bench/bench_reference.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/system/memory.h"

namespace {

using benchprinter::DevmodeCopyNanoseconds;
using benchprinter::Printer;

// Runs `body` for the state's iterations and records its time per run against the reference.
template <typename Body>
void Measure(benchmark::State &state, Body body) {
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_devmode_copy"] = ns / (double)state.iterations() / DevmodeCopyNanoseconds();
}

DriverContext *OpenContext(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  DriverContext *context = printer ? CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr) : nullptr;
  if (!context) state.SkipWithError("no context");
  return context;
}

void BM_DevmodeCreateDefault(benchmark::State &state) {
  DriverContext *context = OpenContext(state);
  if (!context) return;
  Measure(state, [&] {
    BYTE *devmode = DevmodeCreateDefault(context, 0);
    benchmark::DoNotOptimize(devmode);
    MemFree(devmode);
  });
  CtxFree(context, CTX_RELEASE_FREE);
}
BENCHMARK(BM_DevmodeCreateDefault)->Unit(benchmark::kMicrosecond);

// A merge of the driver's own devmode with the flags of the document-properties entry, and of
// a devmode of another driver (public fields only).
void MergeBench(benchmark::State &state, bool foreign) {
  DriverContext *context = OpenContext(state);
  if (!context) return;
  std::vector<BYTE> incoming(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
  ((DEVMODEW *)incoming.data())->dmCopies = 3;
  if (foreign) DevmodeWrite32(incoming.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_IDENTITY, 0);
  Measure(state, [&] {
    DWORD done = DevmodeMerge(context, incoming.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_DOCUMENT_PROPERTIES);
    benchmark::DoNotOptimize(done);
  });
  CtxFree(context, CTX_RELEASE_FREE);
}
void BM_DevmodeMergeOwn(benchmark::State &state) { MergeBench(state, false); }
void BM_DevmodeMergeForeign(benchmark::State &state) { MergeBench(state, true); }
BENCHMARK(BM_DevmodeMergeOwn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DevmodeMergeForeign)->Unit(benchmark::kMicrosecond);

}  // namespace
