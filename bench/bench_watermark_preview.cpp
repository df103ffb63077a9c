// Painting the page preview with a tiled, turned text watermark (frame effect, 30 degrees, boxes
// over the whole area) against painting it without one: the page picture
// copied into the off-screen composition and the composition shown, as every paint of the preview
// does. The argument is the watermark's point size: smaller texts give more boxes (about a dozen
// at 40 points, six at 100, two at 250). with_us and without_us are the medians of one paint;
// x_with is their ratio (with over without).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/watermark_preview.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The preview record as the fix-ups leave it: the watermark items word by word.
const WORD kPreviewRecord[15] = {EXTRA_PREVIEW, 929, 945, 951, 938, 947, 937, 944, 946, 930, 952, 939, 940, 935, 0};
constexpr LONG kPageW = 50, kPageH = 69, kCanvasW = 50, kCanvasH = 71;

// A 32-bit memory context of the canvas size.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  Surface() {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kCanvasW;
    bi.bmiHeader.biHeight = kCanvasH;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
  }
  ~Surface() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

void BM_PreviewTiledTurnedWatermark(benchmark::State &state) {
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  if (!context || !context->itemTable) return state.SkipWithError("no context");
  const struct {
    WORD item;
    ULONGLONG value;
  } kItems[] = {{47, 7016}, {48, 4960}, {38, 600}, {60, 1}, {117, 1}, {938, 1}, {947, 1}, {937, 60}, {944, 30},
                {940, 1},   {946, (ULONGLONG)state.range(0)}};
  for (const auto &i : kItems) ItemSetValueById(context, i.item, i.value);
  ItemSetText(context, ItemFindById(context, 929), u"DRAFT");
  ItemSetText(context, ItemFindById(context, 945), u"DejaVu Sans");
  ControlRecord control = {};
  control.controlId = 2039;
  control.extra = kPreviewRecord;

  Surface page, composition, window;
  RECT all = {0, 0, kCanvasW, kCanvasH};
  HBRUSH paper = CreateSolidBrush(RGB(0xE0, 0xE0, 0xE0));
  FillRect(page.dc, &all, paper);
  DeleteObject(paper);
  auto paint = [&](bool watermark) {
    const double start = ThreadSeconds();
    BitBlt(composition.dc, 0, 0, kCanvasW, kCanvasH, page.dc, 0, 0, SRCCOPY);
    if (watermark) UiDrawWatermarkPreview(context, &control, kPageW, kPageH, composition.dc, &all);
    BitBlt(window.dc, 0, 0, kCanvasW, kCanvasH, composition.dc, 0, 0, SRCCOPY);
    return ThreadSeconds() - start;
  };
  std::vector<double> with, without;
  for (auto _ : state) {
    with.push_back(paint(true));
    without.push_back(paint(false));
  }
  state.counters["with_us"] = Median(with) * 1e6;
  state.counters["without_us"] = Median(without) * 1e6;
  state.counters["x_with"] = Median(with) / std::max(Median(without), 1e-9);
  CtxFree(context, CTX_RELEASE_FREE);
}
BENCHMARK(BM_PreviewTiledTurnedWatermark)->Arg(40)->Arg(100)->Arg(250)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
