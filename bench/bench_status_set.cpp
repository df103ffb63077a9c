// A status set of the copies (identifier 9) through ZeptDrvSetStatus's worker on the sample
// model at API version 16, against the plain item write and the re-derivation of the dependent
// settings on the same context, measured in rounds interleaved with the sets (x_plain: the
// transaction's median time over theirs). The set pays for
// its snapshots, the re-read of the stores, the rule states, the merge and the changed-id
// bitmap on top.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_api_handle.h"
#include "bench/bench_printer.h"
#include "core/items/item_values.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/status_core.h"
#include "rules/available_values.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kIdCopies = 9;
constexpr WORD kItemCopies = 12;  // dmCopies

// The copies alternate between 2 and 3, so every round changes a value.
DWORD Copies(int round) { return round & 1 ? 3 : 2; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Rounds from `first` on; an even count, so the copies end as they were.
double PlainNanoseconds(DriverContext *context, int first) {
  constexpr int kRounds = 4;
  auto start = Clock::now();
  for (int i = first; i < first + kRounds; i++) {
    ItemSetValueById(context, kItemCopies, Copies(i));
    RuleReapplyDependents(context);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

void BM_SetStatusCopies(benchmark::State &state) {
  DWORD handle = benchprinter::ApiHandle16();
  DriverContext *context = ApiGetContext(handle);
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  BYTE data[32] = {};
  StatusPutField((StatusData *)data, 0, 1);
  ChangedIdBitmap bitmap;
  std::vector<double> sets, plains;
  int round = 0;
  for (auto _ : state) {
    StatusPutField((StatusData *)data, 4, Copies(round++));
    auto start = Clock::now();
    LONG r = ApiSetStatus(handle, kIdCopies, (StatusData *)data, &bitmap, 0);
    sets.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    if (r != 0) {
      state.SkipWithError("the set was refused");
      break;
    }
    state.PauseTiming();
    plains.push_back(PlainNanoseconds(context, round));
    state.ResumeTiming();
  }
  if (!sets.empty() && !plains.empty()) {
    state.counters["set_us"] = Median(sets) / 1000;
    state.counters["plain_us"] = Median(plains) / 1000;
    state.counters["x_plain"] = Median(sets) / Median(plains);
  }
}
BENCHMARK(BM_SetStatusCopies)->Unit(benchmark::kMicrosecond);

void BM_ItemSetAndReapply(benchmark::State &state) {
  DriverContext *context = ApiGetContext(benchprinter::ApiHandle16());
  if (!context) {
    state.SkipWithError("no settings-API handle");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    ItemSetValueById(context, kItemCopies, Copies(round++));
    RuleReapplyDependents(context);
  }
}
BENCHMARK(BM_ItemSetAndReapply)->Unit(benchmark::kMicrosecond);

}  // namespace
