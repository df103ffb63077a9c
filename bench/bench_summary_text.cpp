// The maintenance dialog's 71-line status text on a multi-line edit of the bench printer's sheets
// context: rebuilding it on each paint (the lines' conditions, labels and value texts, then the
// comparison with the window text, which leaves the unchanged text alone) against setting the
// same text once. rebuild_us is the median of one rebuild that finds the text unchanged, set_us
// of one SetWindowTextW of the same text into the edit, changed_us of a rebuild after a setting
// changed (it sets the text); x_rebuild is rebuild over set, chars the text's length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "core/context/context.h"
#include "core/items/item_values.h"
#include "tests/ui64/pages/summary_fixture.h"
#include "ui64/pages/summary_text.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

constexpr WORD kItemFuncSelectMargin = 67;  // switches 21 of the lines

void BM_SummaryRebuildPerPaintVsSetOnce(benchmark::State &state) {
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  if (!context || !context->itemTable) return state.SkipWithError("no context");
  HWND parent = CreateWindowExW(0, u"STATIC", u"page", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0, 0,
                              380, 380, parent, (HMENU)(UINT_PTR)2148, nullptr, nullptr);
  std::vector<WORD> record = summarytest::Record(summarytest::kStatusLines);
  ControlRecord control = {};
  control.controlId = 2148;
  control.kind = 62;
  control.window = edit;
  control.extra = record.data();
  PageRecord page = {};
  page.pageId = 1007;
  page.window = parent;
  page.controls = &control;
  page.controlCount = 1;
  ItemSetValueById(context, kItemFuncSelectMargin, 1);
  SummaryBuildText(context, &page, &control);
  std::vector<WCHAR> text(SUMMARY_TEXT_CHARS);
  const int chars = GetWindowTextW(edit, text.data(), SUMMARY_TEXT_CHARS);
  std::vector<double> rebuild, set, changed;
  for (auto _ : state) {
    double start = ThreadSeconds();
    SummaryBuildText(context, &page, &control);
    rebuild.push_back(ThreadSeconds() - start);
    start = ThreadSeconds();
    SetWindowTextW(edit, text.data());
    set.push_back(ThreadSeconds() - start);
    ItemSetValueById(context, kItemFuncSelectMargin, 0);
    start = ThreadSeconds();
    SummaryBuildText(context, &page, &control);
    changed.push_back(ThreadSeconds() - start);
    ItemSetValueById(context, kItemFuncSelectMargin, 1);
    SummaryBuildText(context, &page, &control);
  }
  state.counters["chars"] = chars;
  state.counters["rebuild_us"] = Median(rebuild) * 1e6;
  state.counters["set_us"] = Median(set) * 1e6;
  state.counters["changed_us"] = Median(changed) * 1e6;
  state.counters["x_rebuild"] = Median(rebuild) / std::max(Median(set), 1e-9);
  DestroyWindow(parent);
  CtxFree(context, CTX_RELEASE_FREE);
}
BENCHMARK(BM_SummaryRebuildPerPaintVsSetOnce)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
