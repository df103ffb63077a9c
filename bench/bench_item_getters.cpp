// The computed items' cached getters against the item lookup they save: the same tray and
// finisher items read through the remembered rows and by id. Compare the two figures.
#include <benchmark/benchmark.h>

#include "core/items/item_values.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/tray_tests.h"
#include "tests/core/item_test_context.h"

namespace {

typedef ULONGLONG (*Getter)(const DriverContext *);

// Eleven tray papers and eight finisher items, with the ids the getters read on model 148.
const Getter kGetters[] = {
    CalcGetTray1Paper, CalcGetTray2Paper, CalcGetTray3Paper, CalcGetTray4Paper,
    CalcGetTray5Paper, CalcGetTray6Paper, CalcGetTray7Paper, CalcGetTray26PaperLCT1,
    CalcGetTray28PaperManual, CalcGetTray29PaperMulti, CalcGetTray30PaperExt1,
    CalcGetOutputOptionTypeFin2000, CalcGetOutputOptionTypeFin3000, CalcGetOutputOption2TypeFinMF,
    CalcGetFin2Or4NA, CalcGetOutputOption2TypeFin50, CalcGetOutputOption2TypeFin100,
    CalcGetOutputOption2TypeFin1Dom, CalcGetOutputOption2TypeFin2Dom,
};
const WORD kIds[] = {10175, 10176, 10177, 10178, 10200, 10180, 10181, 10200, 10202, 10203, 10204,
                     10058, 10050, 10082, 10090, 10083, 10084, 10102, 10103};
static_assert(std::size(kGetters) == std::size(kIds), "one id per getter");

// Reference: every read looks its item up.
void BM_ItemsById(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext(false);
  ULONGLONG sum = 0;
  for (auto _ : state) {
    for (WORD id : kIds) sum += ItemGetValueById(&tc->context, id, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)std::size(kIds));
}
BENCHMARK(BM_ItemsById);

void BM_ItemsThroughCachedGetters(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext(false);
  ULONGLONG sum = 0;
  for (auto _ : state) {
    for (Getter getter : kGetters) sum += getter(&tc->context);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)std::size(kGetters));
}
BENCHMARK(BM_ItemsThroughCachedGetters);

// A rule built on the getters: the feed of automatic selection over every tray.
void BM_SourceTrayFeedAutomatic(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext(false);
  ItemSetValueById(&tc->context, 13, 7);
  ItemSetValueById(&tc->context, 10022, 1);
  ItemSetValueById(&tc->context, 10181, 9);
  int sum = 0;
  for (auto _ : state) {
    sum += CalcSourceTrayFeed(&tc->context, 9);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SourceTrayFeedAutomatic);

}  // namespace
