// Cost of reading and writing every item of a devmode by id, the walk every later rule
// evaluation makes.
#include <benchmark/benchmark.h>

#include "core/items/item_values.h"
#include "tests/core/item_test_context.h"

namespace {

void BM_ItemGetValueByIdAllItems(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext();
  ULONGLONG sum = 0;
  for (auto _ : state) {
    for (const ItemRow &row : tc->rows) sum += ItemGetValueById(&tc->context, row.id, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)tc->rows.size());
}
BENCHMARK(BM_ItemGetValueByIdAllItems);

void BM_ItemSetValueByIdAllItems(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext();
  ULONGLONG value = 0;
  for (auto _ : state) {
    for (const ItemRow &row : tc->rows) {
      // Numbers and bits take the value; other kinds are cleared (value 0).
      DWORD kind = ItemTypeGetKind(row.type);
      BOOL number = kind <= ITEM_KIND_U32 || ItemTypeIsBit(row.type);
      ItemSetValueById(&tc->context, row.id, number ? value : 0);
    }
    value++;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)tc->rows.size());
}
BENCHMARK(BM_ItemSetValueByIdAllItems);

void BM_ItemGetUiValueByIdAllItems(benchmark::State &state) {
  auto tc = itemtest::MakeTestContext();
  ULONGLONG sum = 0;
  for (auto _ : state) {
    for (const ItemRow &row : tc->rows) sum += ItemGetUiValueById(&tc->context, row.id, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (int64_t)tc->rows.size());
}
BENCHMARK(BM_ItemGetUiValueByIdAllItems);

}  // namespace
