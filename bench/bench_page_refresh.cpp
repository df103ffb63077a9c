// The page refresh on a page of N controls bound to the sample model's items (child windows of a
// top-level window, no control kinds installed, so that the refresh's own walk is measured):
// a partial refresh after one item changed against a full refresh of the same page. Nothing
// paints the windows, so their update regions are validated before each partial refresh. full_us and
// partial_us are the medians of one refresh; x_full is their ratio (full over partial). Neither
// walks the page's children per control any more (icons are looked up beside their control); the
// partial refresh still asks every control's state of the rules and the feature handlers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_refresh.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

const ControlTypeTable kNoKinds = {0, nullptr};

void BM_PageRefreshPartialVsFull(benchmark::State &state) {
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  if (!context || !context->itemTable) return state.SkipWithError("no context");
  const ControlTypeTable *savedTypes = ControlTypeUseTable(&kNoKinds);
  HWND parent = CreateWindowExW(0, u"STATIC", u"page", WS_POPUP | WS_VISIBLE, 0, 0, 800, 2000, nullptr, nullptr,
                                nullptr, nullptr);
  const size_t count = (size_t)state.range(0);
  std::vector<ControlRecord> controls;
  controls.reserve(count);
  const ItemRowTable *table = context->itemTable;
  for (size_t i = 0, row = 0; controls.size() < count && row < table->count; row++) {
    ItemRow *item = &table->rows[row];
    if (!item->uiSymbol) continue;
    ControlRecord c = {};
    c.controlId = (WORD)(3000 + i);
    c.kind = 30;
    c.symbol = (SHORT)item->uiSymbol;
    c.item = item;
    c.node = (UiNode *)ModelGetNodeBySymbol(context, c.symbol);
    c.window = CreateWindowExW(0, u"BUTTON", u"", WS_CHILD | WS_VISIBLE, 10, (int)(i * 7), 60, 6, parent,
                               (HMENU)(UINT_PTR)c.controlId, nullptr, nullptr);
    controls.push_back(c);
    i++;
  }
  PageRecord page = {};
  page.pageId = 1002;
  page.window = parent;
  page.controls = controls.data();
  page.controlCount = (SHORT)controls.size();
  ItemRow *changed = controls.empty() ? nullptr : controls[controls.size() / 2].item;
  PageRefresh(context, &page, 1);
  for (const ControlRecord &c : controls) ValidateRect(c.window, nullptr);
  std::vector<double> full, partial;
  for (auto _ : state) {
    double start = ThreadSeconds();
    PageRefresh(context, &page, 1);
    full.push_back(ThreadSeconds() - start);
    // Nothing is painted here: the windows' update regions would make every control count.
    for (const ControlRecord &c : controls) ValidateRect(c.window, nullptr);
    ItemSetValue(context, changed, ItemGetValue(context, changed));
    start = ThreadSeconds();
    PageRefresh(context, &page, 0);
    partial.push_back(ThreadSeconds() - start);
  }
  state.counters["controls"] = (double)controls.size();
  state.counters["full_us"] = Median(full) * 1e6;
  state.counters["partial_us"] = Median(partial) * 1e6;
  state.counters["x_full"] = Median(full) / std::max(Median(partial), 1e-9);
  DestroyWindow(parent);
  ControlTypeUseTable(savedTypes);
  CtxFree(context, CTX_RELEASE_FREE);
}
BENCHMARK(BM_PageRefreshPartialVsFull)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
