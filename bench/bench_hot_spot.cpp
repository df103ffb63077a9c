// The hot-spot test that runs on every mouse move over a managed control: WM_NCHITTEST sent to
// the printer picture over its bypass tray (tray areas, cursor, tooltip), against a plain
// message (WM_NULL) sent to the same subclassed control, on pages of 8, 32 and 128 controls
// (the windows that may cover the picture are kept between moves, so the test does not grow with
// the page's controls; x_plain stays flat across the sizes).
// x_plain is the ratio of the two medians (hit test over plain message); hit_ns and plain_ns
// are the medians per message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "core/context/context.h"
#include "core/catalogue/context_template.h"
#include "ui64/pages/control_dispatch.h"

namespace {

using zeptbench::ThreadSeconds;

constexpr WORD kPicture = 2067;  // the printer picture
constexpr WORD kSourceCombo = 2007;
constexpr int kBatch = 200;  // messages per timed batch

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A page window of `count` managed controls: the printer picture first, the source-tray combo
// box, then static texts below the picture.
struct BenchPage {
  DriverContext *context = nullptr;
  HWND sheet = nullptr, page = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord record = {};
  PageRowTable table = {};
  PageRowTable *saved = nullptr;

  explicit BenchPage(LONG count) {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.cbWndExtra = 48;  // a dialog's extra bytes: DWLP_USER holds the context
    wc.lpszClassName = u"BenchHotSpotPage";
    RegisterClassExW(&wc);
    sheet = CreateWindowExW(0, u"Static", u"sheet", WS_POPUP | WS_VISIBLE, 0, 0, 800, 700, nullptr, nullptr, nullptr,
                            nullptr);
    page = CreateWindowExW(0, u"BenchHotSpotPage", u"", WS_CHILD | WS_VISIBLE, 0, 0, 790, 690, sheet, nullptr, nullptr,
                           nullptr);
    SetWindowLongPtrW(page, DWLP_USER, (LONG_PTR)context);
    controls.resize((size_t)count);
    for (LONG i = 0; i < count; i++) {
      ControlRecord &c = controls[(size_t)i];
      c.controlId = i == 0 ? kPicture : i == 1 ? kSourceCombo : (WORD)(3000 + i);
      c.kind = i == 0 ? 2 : i == 1 ? 43 : 1;
      c.aliasId = c.controlId;
      const int x = i == 0 ? 10 : i == 1 ? 300 : 10 + (int)((i % 16) * 48);
      const int y = i == 0 ? 10 : i == 1 ? 10 : 200 + (int)((i / 16) * 20);
      const DWORD style = WS_CHILD | WS_VISIBLE | (i == 1 ? CBS_DROPDOWNLIST : 0);
      c.window = CreateWindowExW(0, i == 1 ? u"ComboBox" : u"Static", u"", style, x, y, i == 0 ? 140 : 44,
                                 i == 0 ? 120 : 16, page, (HMENU)(ULONG_PTR)c.controlId, nullptr, nullptr);
    }
    record = {9100, 0, PAGE_DOCUMENT, "ZVX_IDD_BENCH", 0, controls.data(), (SHORT)count, page, 0};
    table = {1, &record};
    saved = context->pageTable;
    context->pageTable = &table;
    PageEngineState &engine = context->workArea->pages;
    engine.cursors[0] = LoadCursorW(nullptr, IDC_HAND);
    engine.cursors[1] = LoadCursorW(nullptr, IDC_SIZEALL);
    for (ControlRecord &c : controls) CtlAttach(context, &record, &c);
  }
  ~BenchPage() {
    if (context) {
      PageEngineState &engine = context->workArea->pages;
      if (engine.tooltipWindow) DestroyWindow(engine.tooltipWindow);
      engine.tooltipWindow = nullptr;
      if (engine.tooltipTimer && page) KillTimer(page, engine.tooltipTimer);
      engine.tooltipTimer = 0;
    }
    if (sheet) DestroyWindow(sheet);
    if (context) {
      context->pageTable = saved;
      CtxFree(context, CTX_RELEASE_FREE);
    }
  }
};

void BM_HotSpotAgainstPlainMessage(benchmark::State &state) {
  BenchPage bench((LONG)state.range(0));
  if (!bench.context || !bench.page) return state.SkipWithError("no page");
  HWND picture = bench.controls[0].window;
  RECT r = {};
  GetWindowRect(picture, &r);
  // Two points of the bypass tray, (80, 52)-(127, 70): a mouse moving within one area.
  const LPARAM points[2] = {MAKELPARAM(r.left + 90, r.top + 60), MAKELPARAM(r.left + 110, r.top + 62)};
  if (SendMessageW(picture, WM_NCHITTEST, 0, points[0]) != HTCLIENT ||
      bench.context->workArea->pages.tooltipControlId != kPicture)
    return state.SkipWithError("the picture is not hot over the bypass tray");
  std::vector<double> hit, plain;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < kBatch; i++) benchmark::DoNotOptimize(SendMessageW(picture, WM_NCHITTEST, 0, points[i & 1]));
    hit.push_back((ThreadSeconds() - start) / kBatch);
    start = ThreadSeconds();
    for (int i = 0; i < kBatch; i++) benchmark::DoNotOptimize(SendMessageW(picture, WM_NULL, 0, 0));
    plain.push_back((ThreadSeconds() - start) / kBatch);
  }
  state.counters["hit_ns"] = Median(hit) * 1e9;
  state.counters["plain_ns"] = Median(plain) * 1e9;
  state.counters["x_plain"] = Median(hit) / Median(plain);
}
BENCHMARK(BM_HotSpotAgainstPlainMessage)->Arg(8)->Arg(32)->Arg(128)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
