// The drawing calls a window's paint makes, one at a time on a window's context, against the
// engine drawing the same pixels on a bitmap of its own: what a call costs beyond its pixels
// (finding the context, its clip and brush, the font, measuring, laying the text out). Fills
// (FillRect, FrameRect) against EngBitBlt of the same rectangles with a solid brush, focus
// rectangles (DrawFocusRect) against EngBitBlt of their sides with a dotted pattern brush; text
// (DrawTextW of one line, ExtTextOutW) against EngTextOut of a string made once of the same
// font, over several sizes. Rounds are interleaved, one of each per iteration, in the thread's
// CPU time; x_engine is the median call round over the median engine round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "bench/model_gen.h"
#include "tests/support/temp_machine.h"
#include "zeptsim/engine.h"
#include "zeptsim/ui_input.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

constexpr int kWidth = 479, kHeight = 560;  // a document sheet's size
constexpr int kPerRound = 200;

LRESULT CALLBACK FrameProc(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

struct Window {
  zepttest::TempMachine machine;
  HWND frame = nullptr;
  Window() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = u"BenchCalls";
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClassW(&wc);
    frame = CreateWindowExW(0, u"BenchCalls", u"Calls", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                            nullptr, nullptr, nullptr);
    ZeptUiPump();
  }
};

Window &Shared() {
  static Window *w = new Window;
  return *w;
}

// The engine's bitmap the references draw on, with two solid brushes and a dotted pattern
// brush (every other pixel white, as a focus rectangle's).
struct Engine {
  HSURF h = nullptr, dotsH = nullptr;
  SURFOBJ *so = nullptr, *dotsSo = nullptr;
  BRUSHOBJ *brush[2] = {};
  BRUSHOBJ *dots = nullptr;
  Engine() {
    h = (HSURF)EngCreateBitmap(SIZEL{kWidth, kHeight}, kWidth * 4, BMF_32BPP, BMF_TOPDOWN, nullptr);
    so = h ? EngLockSurface(h) : nullptr;
    for (int i = 0; i < 2 && so; ++i)
      brush[i] = ZeptEngCreateBrush(so, i ? 0x00F0F0F0 : 0x00000000, nullptr, HS_DDI_MAX, 0, 0, nullptr);
    dotsH = (HSURF)EngCreateBitmap(SIZEL{8, 8}, 32, BMF_32BPP, BMF_TOPDOWN, nullptr);
    dotsSo = dotsH ? EngLockSurface(dotsH) : nullptr;
    if (so && dotsSo) {
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          ((uint32_t *)((uint8_t *)dotsSo->pvScan0 + y * dotsSo->lDelta))[x] = (x + y) % 2 ? 0 : 0x00FFFFFF;
      dots = ZeptEngCreateBrush(so, 0xFFFFFFFF, dotsSo, HS_DDI_MAX, 0, 0, nullptr);
    }
  }
  ~Engine() {
    for (BRUSHOBJ *b : {brush[0], brush[1], dots})
      if (b) ZeptEngDeleteBrush(b);
    if (dotsSo) EngUnlockSurface(dotsSo);
    if (dotsH) EngDeleteSurface(dotsH);
    if (so) EngUnlockSurface(so);
    if (h) EngDeleteSurface(h);
  }
  bool ok() const { return brush[0] && brush[1] && dots; }
};

// The counters of a benchmark from its rounds of calls and of the engine.
void Report(benchmark::State &state, const std::vector<double> &calls, const std::vector<double> &engine) {
  state.counters["call_us"] = Median(calls) / kPerRound * 1e6;
  state.counters["engine_us"] = Median(engine) / kPerRound * 1e6;
  state.counters["x_engine"] = Median(calls) / Median(engine);
}

enum Fill { kFillRect, kFrameRect, kFocusRect };

// One fill call of a square of side `side` a round, against the engine's fill of its pixels.
void BM_WindowFill(benchmark::State &state) {
  const Fill kind = (Fill)state.range(0);
  const int side = (int)state.range(1);
  Window &w = Shared();
  Engine e;
  HDC dc = w.frame ? GetDC(w.frame) : nullptr;
  if (!dc || !e.ok()) return state.SkipWithError("no window or bitmap");
  HBRUSH brushes[2] = {GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNSHADOW)};
  std::vector<double> calls, engine;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < kPerRound; ++i) {
      RECT r = {10 + i % 7, 20, 10 + i % 7 + side, 20 + side};
      if (kind == kFillRect) FillRect(dc, &r, brushes[i & 1]);
      else if (kind == kFrameRect) FrameRect(dc, &r, brushes[i & 1]);
      else DrawFocusRect(dc, &r);
    }
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    calls.push_back(seconds);
    state.PauseTiming();
    start = ThreadSeconds();
    for (int i = 0; i < kPerRound; ++i) {
      const LONG l = 10 + i % 7, t = 20, r = l + side, b = t + side;
      // A frame is its four sides; a focus rectangle's do not overlap (each pixel is inverted once).
      RECTL sides[4] = {{l, t, r, t + 1}, {l, b - 1, r, b}, {l, t, l + 1, b}, {r - 1, t, r, b}};
      if (kind == kFocusRect) sides[2] = {l, t + 1, l + 1, b - 1}, sides[3] = {r - 1, t + 1, r, b - 1};
      RECTL whole = {l, t, r, b};
      const int n = kind == kFillRect ? 1 : 4;
      POINTL org = {0, 0};
      for (int k = 0; k < n; ++k)
        EngBitBlt(e.so, nullptr, nullptr, nullptr, nullptr, kind == kFillRect ? &whole : &sides[k], nullptr,
                  nullptr, kind == kFocusRect ? e.dots : e.brush[i & 1], &org,
                  kind == kFocusRect ? 0x5A5A : 0xF0F0);
    }
    engine.push_back(ThreadSeconds() - start);
    state.ResumeTiming();
  }
  ReleaseDC(w.frame, dc);
  Report(state, calls, engine);
}
BENCHMARK(BM_WindowFill)
    ->ArgsProduct({{kFillRect, kFrameRect, kFocusRect}, {2, 16, 128}})
    ->ArgNames({"kind", "side"})
    ->UseManualTime()
    ->MinTime(0.2);

enum Text { kDrawText, kExtTextOut };

// One line of `chars` characters of the window's font a round, against the engine's drawing of
// a string of the same font made once.
void BM_WindowText(benchmark::State &state) {
  const Text kind = (Text)state.range(0);
  const int chars = (int)state.range(1);
  Window &w = Shared();
  Engine e;
  HDC dc = w.frame ? GetDC(w.frame) : nullptr;
  if (!dc || !e.ok()) return state.SkipWithError("no window or bitmap");
  HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  LOGFONTW lf;
  GetObjectW(font, sizeof lf, &lf);
  FONTOBJ *fo = ZeptEngCreateFont(&lf);
  std::u16string text;
  for (int i = 0; i < chars; ++i) text.push_back(u"Print on both sides "[i % 20]);
  STROBJ *str = fo ? ZeptEngCreateString(fo, (LPCWSTR)text.c_str(), (ULONG)text.size(), 20, 40, nullptr, FALSE)
                   : nullptr;
  if (!str) return state.SkipWithError("no engine font");
  std::vector<double> calls, engine;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < kPerRound; ++i) {
      RECT box = {20, 28, kWidth - 20, 52};
      if (kind == kDrawText)
        DrawTextW(dc, (LPCWSTR)text.c_str(), (int)text.size(), &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      else
        ExtTextOutW(dc, 20, 28, ETO_CLIPPED, &box, (LPCWSTR)text.c_str(), (UINT)text.size(), nullptr);
    }
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    calls.push_back(seconds);
    state.PauseTiming();
    start = ThreadSeconds();
    for (int i = 0; i < kPerRound; ++i)
      EngTextOut(e.so, str, fo, nullptr, nullptr, nullptr, e.brush[0], nullptr, nullptr, 0x0D0D);
    engine.push_back(ThreadSeconds() - start);
    state.ResumeTiming();
  }
  ZeptEngDeleteString(str);
  ZeptEngDeleteFont(fo);
  ReleaseDC(w.frame, dc);
  Report(state, calls, engine);
}
BENCHMARK(BM_WindowText)
    ->ArgsProduct({{kDrawText, kExtTextOut}, {4, 16, 64}})
    ->ArgNames({"kind", "chars"})
    ->UseManualTime()
    ->MinTime(0.2);

}  // namespace
