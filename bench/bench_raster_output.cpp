// Raster image output of page images through the output stream into a memory channel, against a
// plain memcpy of the image's pixels: a one-bit band and page, 24-bit pages on a colour page, and
// the same 24-bit pages converted to grey. The writers fill the stream in place and the stream
// hands it on in 4096-byte pieces, so about twice the reference is the floor for the copies; the
// grey conversion reads three bytes per pixel and writes one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gr64/lib/raster/raster.h"
#include "gr64/lib/raster/raster_writers.h"
#include "bench/stream_sink.h"
#include "gr64/lib/stream/output_stream.h"

namespace {

enum Kind { kOneBit, kColour24, kGrey24 };

size_t Stride(Kind kind, DWORD width) {
  return kind == kOneBit ? (size_t(width) + 31) / 32 * 4 : (size_t(width) * 3 + 3) / 4 * 4;
}

std::vector<BYTE> Pixels(size_t bytes) {
  std::vector<BYTE> v(bytes);
  for (size_t i = 0; i < bytes; i++) v[i] = BYTE(i * 131 + (i >> 12));
  return v;
}

void BM_RasterOutput(benchmark::State &state) {
  const Kind kind = Kind(state.range(0));
  const DWORD width = DWORD(state.range(1)), height = DWORD(state.range(2));
  const size_t stride = Stride(kind, width);
  std::vector<BYTE> pixels = Pixels(stride * height);
  zeptbench::MemorySink sink(8u << 20);
  zeptbench::SinkStream channel(sink);
  OutputStream *stream = channel.stream;
  RasterImage image = {};
  image.cx = LONG(width), image.cy = LONG(height);
  image.srcWidth = width, image.rows = height;
  image.flags = kind == kOneBit ? kImageFormat1 : kImageFormat24;
  image.scan0 = pixels.data();
  image.delta = LONG(stride);
  const RasterWriteMode mode = {FALSE, kind == kGrey24, TRUE};
  for (auto _ : state) {
    if (!RasterImageWrite(stream, mode, image) || !StreamFlush(stream)) state.SkipWithError("image not sent");
    sink.used = 0;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}

void BM_MemcpyOfThePixels(benchmark::State &state) {
  const Kind kind = Kind(state.range(0));
  const DWORD width = DWORD(state.range(1)), height = DWORD(state.range(2));
  std::vector<BYTE> pixels = Pixels(Stride(kind, width) * height), out(pixels.size());
  for (auto _ : state) {
    memcpy(out.data(), pixels.data(), pixels.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}

// {kind, width, height}: a one-bit band and page of A4 at 600 dpi, 24-bit A4 pages at 150 and
// 300 dpi.
void Sizes(benchmark::internal::Benchmark *b) {
  b->Args({kOneBit, 4760, 544})->Args({kOneBit, 4760, 6814});
  for (int kind : {kColour24, kGrey24}) b->Args({kind, 1240, 1754})->Args({kind, 2480, 3508});
  b->ArgNames({"kind", "width", "height"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RasterOutput)->Apply(Sizes);
BENCHMARK(BM_MemcpyOfThePixels)->Apply(Sizes);

}  // namespace
