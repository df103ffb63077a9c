// The engine's solid fill (EngBitBlt with PATCOPY and a solid brush, on a 32-bit bitmap the size
// of a document sheet's surface) over the shapes one opening of the sheet paints: the surface's
// whole rows, the sheet's and the page's backgrounds, a group, the caption's rows and a side of a
// frame; against memset of the same bytes (one call for rows that follow each other, one a row
// otherwise), the speed a fill can reach. Rounds are interleaved, one of each per iteration, in
// the thread's CPU time; x_memset is the median fill round over the median memset round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "bench/model_gen.h"
#include "zeptsim/engine.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

constexpr LONG kWidth = 479, kHeight = 560;  // the sheet's surface
constexpr RECTL kShapes[] = {
    {0, 0, kWidth, kHeight},  // a new surface's white: whole rows
    {3, 26, 476, 557},        // the sheet's background
    {16, 60, 457, 498},       // the page's background
    {20, 100, 141, 308},      // a group
    {0, 0, kWidth, 26},       // the caption's rows
    {5, 30, 6, 50},           // a side of a frame
};

void BM_SolidFillVsMemset(benchmark::State &state) {
  const RECTL shape = kShapes[state.range(0)];
  HSURF h = (HSURF)EngCreateBitmap(SIZEL{kWidth, kHeight}, kWidth * 4, BMF_32BPP, BMF_TOPDOWN, nullptr);
  SURFOBJ *so = h ? EngLockSurface(h) : nullptr;
  BRUSHOBJ *brushes[2] = {};
  for (int i = 0; i < 2; ++i)
    brushes[i] = so ? ZeptEngCreateBrush(so, i ? 0x00F0F0F0 : 0x00FFFFFF, nullptr, HS_DDI_MAX, 0, 0, nullptr) : nullptr;
  if (!brushes[0] || !brushes[1]) return state.SkipWithError("no bitmap or brush");
  const LONG w = shape.right - shape.left, rows = shape.bottom - shape.top;
  const size_t bytes = (size_t)w * 4 * rows;
  const bool oneRun = w == kWidth;
  // Several megabytes a round, so that the clock's grain does not matter.
  const int perRound = (int)std::max<size_t>(16, (8u << 20) / bytes);
  std::vector<double> fills, sets;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < perRound; ++i) {
      RECTL r = shape;
      EngBitBlt(so, nullptr, nullptr, nullptr, nullptr, &r, nullptr, nullptr, brushes[i & 1], nullptr, 0xF0F0);
    }
    benchmark::ClobberMemory();
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    fills.push_back(seconds);

    state.PauseTiming();
    start = ThreadSeconds();
    for (int i = 0; i < perRound; ++i) {
      uint8_t *first = (uint8_t *)so->pvScan0 + (ptrdiff_t)shape.top * so->lDelta + (size_t)shape.left * 4;
      const int value = i & 1 ? 0xF0 : 0xFF;
      if (oneRun) {
        memset(first, value, bytes);
      } else {
        for (LONG y = 0; y < rows; ++y) memset(first + (ptrdiff_t)y * so->lDelta, value, (size_t)w * 4);
      }
      benchmark::ClobberMemory();
    }
    sets.push_back(ThreadSeconds() - start);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * perRound * int64_t(bytes));
  state.counters["fill_bytes"] = double(bytes);
  state.counters["fill_GBps"] = double(bytes) * perRound / Median(fills) / 1e9;
  state.counters["memset_GBps"] = double(bytes) * perRound / Median(sets) / 1e9;
  state.counters["x_memset"] = Median(fills) / Median(sets);
  for (BRUSHOBJ *b : brushes) ZeptEngDeleteBrush(b);
  EngUnlockSurface(so);
  EngDeleteSurface(h);
}
BENCHMARK(BM_SolidFillVsMemset)->DenseRange(0, 5)->UseManualTime()->MinTime(0.2);

}  // namespace
