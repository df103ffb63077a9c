// Opening the document sheet of a printer of the sample model as an application does
// (DocumentPropertiesW with a prompt) until its first page is painted, then cancelling it,
// against DocumentPropertiesW without a dialog on the same devmode. The sheet is cancelled from
// the machine's idle handler: the first time its message loop has nothing left to deliver, its
// first page is painted. x_nodialog is the ratio of the two medians (sheet over no dialog);
// open_ms is the median time to the first painted page and x_open its ratio to no dialog.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include <prsht.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "zeptsim/ui_input.h"

namespace {

using zeptbench::ThreadSeconds;

constexpr char16_t kName[] = u"Bench Printer";

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// What the idle handler saw of one opening.
struct Opening {
  double start = 0;
  double painted = -1;  // seconds to the first idle moment with the sheet shown
  bool cancelled = false;
};

// Cancels the sheet the first time its loop is idle with the sheet shown.
BOOL CancelWhenPainted(void *context) {
  Opening &o = *(Opening *)context;
  if (o.cancelled) return FALSE;
  for (HWND t = GetTopWindow(nullptr); t; t = GetWindow(t, GW_HWNDNEXT)) {
    if (!IsWindowVisible(t) || !GetDlgItem(t, ID_PSTAB)) continue;
    o.painted = ThreadSeconds() - o.start;
    o.cancelled = true;
    PostMessageW(t, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    return TRUE;
  }
  return FALSE;
}

void BM_DocumentSheetOpenAndCancel(benchmark::State &state) {
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  LONG size = DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, nullptr, nullptr, 0);
  if (size <= 0) return state.SkipWithError("no devmode size");
  std::vector<BYTE> in(size), out(size);
  if (DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, (DEVMODEW *)in.data(), nullptr, DM_OUT_BUFFER) != IDOK)
    return state.SkipWithError("no devmode");
  std::vector<double> sheet, plain, open;
  for (auto _ : state) {
    Opening o;
    ZeptUiSetIdleHandler(CancelWhenPainted, &o);
    o.start = ThreadSeconds();
    LONG answer = DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, (DEVMODEW *)out.data(), (DEVMODEW *)in.data(),
                                      DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    double s = ThreadSeconds() - o.start;
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (answer != IDCANCEL || o.painted < 0) return state.SkipWithError("the sheet did not open and cancel");
    double start = ThreadSeconds();
    answer = DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, (DEVMODEW *)out.data(), (DEVMODEW *)in.data(),
                                 DM_IN_BUFFER | DM_OUT_BUFFER);
    double p = ThreadSeconds() - start;
    if (answer != IDOK) return state.SkipWithError("DocumentPropertiesW without a dialog failed");
    sheet.push_back(s);
    plain.push_back(p);
    open.push_back(o.painted);
  }
  state.counters["sheet_ms"] = Median(sheet) * 1000;
  state.counters["open_ms"] = Median(open) * 1000;
  state.counters["nodialog_ms"] = Median(plain) * 1000;
  state.counters["x_nodialog"] = Median(sheet) / Median(plain);
  state.counters["x_open"] = Median(open) / Median(plain);
}
BENCHMARK(BM_DocumentSheetOpenAndCancel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
