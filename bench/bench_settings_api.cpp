// The settings API's bulk answers on the sample model at API version 16. The capability bundle
// against the same getters called on the handle's open context, each list asked for its count
// and then filled (x_getters: the bundle's time over theirs; the bundle goes through the
// capability export for every field, with its support test and printer opening). The devmode
// of request 4 against one re-merge of the context's own devmode (x_merge: the request's time
// over the merge's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_api_handle.h"
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "exclude/api/api_devmode.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_bundle.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kMergeFlagsOwn = 0x2260000A;

// Every field's getter on the context directly, lists counted and filled.
LONG GettersOnContext(DriverContext *context, std::vector<BYTE> &buffer) {
  LONG sum = 0;
  for (const CapsBundleField &f : kCapsBundleFields) {
    const CapsIdRecord *record = CapsIdFind(f.id);
    if (!record || !record->getter) continue;
    if (f.kind == CAPS_FIELD_ANSWER) {
      sum += record->getter(context, f.id, nullptr);
    } else if (f.kind == CAPS_FIELD_PAIR16 || f.kind == CAPS_FIELD_PAIR32) {
      sum += record->getter(context, f.id, buffer.data());
    } else {
      LONG count = record->getter(context, f.id, nullptr);
      if (count <= 0) continue;
      if (buffer.size() < (size_t)count * f.entrySize) buffer.resize((size_t)count * f.entrySize);
      sum += record->getter(context, f.id, buffer.data());
    }
  }
  return sum;
}

double GettersNanoseconds(DriverContext *context) {
  std::vector<BYTE> buffer(4096);
  constexpr int kRounds = 50;
  auto start = Clock::now();
  for (int i = 0; i < kRounds; i++) benchmark::DoNotOptimize(GettersOnContext(context, buffer));
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

double MergeNanoseconds(DriverContext *context) {
  std::vector<BYTE> own(context->devmode, context->devmode + DevmodeGetTotalSize());
  constexpr int kRounds = 50;
  auto start = Clock::now();
  for (int i = 0; i < kRounds; i++) DevmodeMerge(context, own.data(), (DWORD)own.size(), kMergeFlagsOwn);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

void BM_CapsBundle(benchmark::State &state) {
  DWORD handle = benchprinter::ApiHandle16();
  DriverContext *context = ApiGetContext(handle);
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  double ns = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    LONG value = ApiGetCaps(handle, CAPS_ID_BUNDLE_MAKE, nullptr);
    ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (!value) {
      state.SkipWithError("the bundle failed");
      break;
    }
    ApiGetCaps(handle, CAPS_ID_BUNDLE_FREE, (void *)(UINT_PTR)(DWORD)value);
  }
  if (state.iterations()) state.counters["x_getters"] = ns / (double)state.iterations() / GettersNanoseconds(context);
}
BENCHMARK(BM_CapsBundle)->Unit(benchmark::kMicrosecond);

void BM_GettersOnContext(benchmark::State &state) {
  DriverContext *context = ApiGetContext(benchprinter::ApiHandle16());
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  std::vector<BYTE> buffer(4096);
  for (auto _ : state) benchmark::DoNotOptimize(GettersOnContext(context, buffer));
}
BENCHMARK(BM_GettersOnContext)->Unit(benchmark::kMicrosecond);

void BM_GetDevmodeCurrent(benchmark::State &state) {
  DWORD handle = benchprinter::ApiHandle16();
  DriverContext *context = ApiGetContext(handle);
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  std::vector<BYTE> out(DevmodeGetTotalSize());
  double ns = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    LONG size = ApiGetDevmode(handle, API_DEVMODE_CURRENT, (DEVMODEW *)out.data());
    ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (size != (LONG)out.size()) {
      state.SkipWithError("the request failed");
      break;
    }
  }
  if (state.iterations()) state.counters["x_merge"] = ns / (double)state.iterations() / MergeNanoseconds(context);
}
BENCHMARK(BM_GetDevmodeCurrent)->Unit(benchmark::kMicrosecond);

void BM_DevmodeMergeOwn(benchmark::State &state) {
  DriverContext *context = ApiGetContext(benchprinter::ApiHandle16());
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  std::vector<BYTE> own(context->devmode, context->devmode + DevmodeGetTotalSize());
  for (auto _ : state) DevmodeMerge(context, own.data(), (DWORD)own.size(), kMergeFlagsOwn);
}
BENCHMARK(BM_DevmodeMergeOwn)->Unit(benchmark::kMicrosecond);

}  // namespace
