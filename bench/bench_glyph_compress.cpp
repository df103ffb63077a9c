// The glyph bitmap compressor on glyphs of several sizes (an em of 12 to 200 pixels, drawn as a
// ring with a stem and a bar, the shapes of letters: runs of set bytes, edges and blank margins),
// against a memcpy of the same bytes, which is what sending the rows raw costs. Rounds are
// interleaved, one of each per iteration, in the thread's CPU time; x_memcpy is the median
// compressor round over the median copy round, ratio the compressed size over the raw size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/model_gen.h"
#include "gr64/lib/text/glyph_compress.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A glyph of `em` pixels: a ring, a stem on its right and a bar across, in a cell with margins.
std::vector<BYTE> GlyphOf(int em, int &rowBytes, int &rows) {
  int w = em * 3 / 4 + 2, h = em + 2;
  rowBytes = (w + 7) / 8;
  rows = h;
  std::vector<BYTE> bits(size_t(rowBytes) * h, 0);
  double cx = w / 2.0, cy = h * 0.6, rx = w * 0.38, ry = h * 0.3, stroke = std::max(1.0, em / 10.0);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      bool ring = std::fabs(d - 1) * std::min(rx, ry) < stroke / 2;
      bool stem = x >= cx + rx - stroke && x < cx + rx && y > h * 0.1 && y < h * 0.92;
      bool bar = y >= cy - stroke / 2 && y < cy + stroke / 2 && x > cx - rx && x < cx + rx;
      if (ring || stem || bar) bits[size_t(y) * rowBytes + x / 8] |= BYTE(0x80 >> (x % 8));
    }
  return bits;
}

void BM_GlyphBitsCompressVsMemcpy(benchmark::State &state) {
  int rowBytes = 0, rows = 0;
  std::vector<BYTE> glyph = GlyphOf(int(state.range(0)), rowBytes, rows);
  // A page's worth of glyphs per round, so that the clock's grain does not matter.
  const int perRound = std::max(64, int((1 << 20) / glyph.size()));
  std::vector<BYTE> out((glyph.size() + 3) & ~size_t(3)), copy(glyph.size());
  std::vector<double> packs, copies;
  LONGLONG packed = 0;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < perRound; i++) {
      packed = GlyphBitsCompress(glyph.data(), glyph.size(), out.data(), out.size());
      benchmark::DoNotOptimize(out.data());
    }
    benchmark::ClobberMemory();
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    packs.push_back(seconds);

    state.PauseTiming();
    start = ThreadSeconds();
    for (int i = 0; i < perRound; i++) {
      memcpy(copy.data(), glyph.data(), glyph.size());
      benchmark::DoNotOptimize(copy.data());
      benchmark::ClobberMemory();
    }
    copies.push_back(ThreadSeconds() - start);
    state.ResumeTiming();
  }
  if (packed < 0) packed = LONGLONG(glyph.size());  // sent raw
  state.SetBytesProcessed(int64_t(state.iterations()) * perRound * int64_t(glyph.size()));
  state.counters["glyph_bytes"] = double(glyph.size());
  state.counters["ratio"] = double(packed) / double(glyph.size());
  state.counters["ns_per_glyph"] = Median(packs) / perRound * 1e9;
  state.counters["x_memcpy"] = Median(packs) / Median(copies);
}
BENCHMARK(BM_GlyphBitsCompressVsMemcpy)->Arg(12)->Arg(24)->Arg(48)->Arg(96)->Arg(200)->UseManualTime()->MinTime(0.2);

}  // namespace
