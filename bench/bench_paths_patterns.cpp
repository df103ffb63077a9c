// Path encoding and pattern realisation of the graphics library, each against a plain memcpy
// of the same input bytes in the same process.
//
// Paths: PathDataEncode of one figure of 10^2 to 10^5 straight or Bezier curves (the engine's
// enumeration included), against memcpy of the figure's points. Each point becomes 12 bytes of
// output (a segment tag and two coordinates) for 8 bytes of input, and the engine hands the
// points over batch by batch, so a few times the reference is expected.
//
// Patterns: DrvRealizeBrush of one-bit, 8-bit (through a translation) and 24-bit patterns of
// 8 x 8 to 256 x 256 pixels, against memcpy of the pattern's bytes. Every realisation writes a
// whole 32 x 32 tile (128 or 3072 bytes), so small patterns cost far more than their bytes;
// patterns of other sizes than 8 x 8 at 8 and 24 bits go through the engine's stretch.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/library_start.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/system/companions.h"
#include "gr64/lib/settings/render_settings.h"
#include "gr64/lib/path/path_record.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "zeptsim/engine.h"

// The graphics library's variant table, compiled here under a namespace of its own.
namespace grbench {
#include "gr64/deliverable/variants.cpp"
}  // namespace grbench

namespace {

using benchprinter::Printer;

enum PathKind { kLines, kBeziers };

// One open figure of `curves` curves, zig-zagging across a page.
struct BenchPath {
  PATHOBJ *path = nullptr;
  size_t pointBytes = 0;
  std::vector<POINTFIX> points;
  BenchPath(PathKind kind, ULONG curves) {
    const ULONG count = kind == kLines ? curves : 3 * curves;
    points.resize(count);
    for (ULONG i = 0; i < count; i++) points[i] = {FIX((i * 37) % 4000 * 16), FIX((i * 53) % 6000 * 16)};
    pointBytes = (count + 1) * sizeof(POINTFIX);
    path = EngCreatePath();
    POINTFIX start = {0, 0};
    if (!path || !PATHOBJ_bMoveTo(path, start) ||
        !(kind == kLines ? PATHOBJ_bPolyLineTo(path, points.data(), count)
                         : PATHOBJ_bPolyBezierTo(path, points.data(), count))) {
      if (path) EngDeletePath(path);
      path = nullptr;
    }
  }
  ~BenchPath() {
    if (path) EngDeletePath(path);
  }
};

void BM_PathDataEncode(benchmark::State &state) {
  BenchPath p(PathKind(state.range(0)), ULONG(state.range(1)));
  if (!p.path) return state.SkipWithError("no engine path");
  std::vector<BYTE> buffer(40 * size_t(p.path->cCurves) + 16);
  for (auto _ : state) {
    BOOL closed = FALSE;
    if (!PathDataEncode(nullptr, p.path, &closed, buffer.data(), 0, 0)) state.SkipWithError("path not encoded");
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.pointBytes));
}

void BM_MemcpyOfThePoints(benchmark::State &state) {
  const ULONG curves = ULONG(state.range(1));
  const size_t bytes = ((state.range(0) == kLines ? curves : 3 * curves) + 1) * sizeof(POINTFIX);
  std::vector<BYTE> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void PathSizes(benchmark::internal::Benchmark *b) {
  for (int kind : {kLines, kBeziers})
    for (int curves : {100, 1000, 10000, 100000}) b->Args({kind, curves});
  b->ArgNames({"beziers", "curves"});
}
BENCHMARK(BM_PathDataEncode)->Apply(PathSizes);
BENCHMARK(BM_MemcpyOfThePoints)->Apply(PathSizes);

// A Pdev of the bench printer with a device surface, made once.
struct BenchDevice {
  Pdev *pdev = nullptr;
  SURFOBJ surface = {};
  BenchDevice() {
    HANDLE printer = Printer().printer;
    if (!printer) return;
    LibProcessAttach(reinterpret_cast<HINSTANCE>(ULONG_PTR(0x7B000000)), &grbench::gLibraryVariants);
    GDIINFO gdi = {};
    DEVINFO dev = {};
    pdev = reinterpret_cast<Pdev *>(DrvEnablePDEV(nullptr, nullptr, 0, nullptr, sizeof gdi,
                                                  reinterpret_cast<ULONG *>(&gdi), sizeof dev, &dev, nullptr,
                                                  nullptr, printer));
    if (!pdev) return;
    surface.dhpdev = reinterpret_cast<DHPDEV>(pdev);
    surface.iType = STYPE_DEVICE;
    surface.iBitmapFormat = BMF_24BPP;
    surface.sizlBitmap = {1000, 1000};
  }
  ~BenchDevice() {
    if (pdev) DrvDisablePDEV(reinterpret_cast<DHPDEV>(pdev));
    if (Printer().printer) LibProcessDetach();
  }
};
BenchDevice &Device() {
  static BenchDevice d;
  return d;
}

enum PatternKind { kOneBit, kIndexed8, kColour24 };

// A top-down pattern bitmap of `side` x `side` pixels with many colours (so no 24-bit pattern
// turns into a one-bit one).
struct BenchPattern {
  std::vector<BYTE> bits;
  HBITMAP handle = nullptr;
  SURFOBJ *surface = nullptr;
  BenchPattern(PatternKind kind, LONG side) {
    const ULONG format = kind == kOneBit ? BMF_1BPP : kind == kIndexed8 ? BMF_8BPP : BMF_24BPP;
    const LONG bitsPerPixel = kind == kOneBit ? 1 : kind == kIndexed8 ? 8 : 24;
    const LONG stride = (side * bitsPerPixel + 31) / 32 * 4;
    bits.resize(size_t(stride) * size_t(side));
    for (size_t i = 0; i < bits.size(); i++) bits[i] = BYTE(i * 29 + (i >> 5));
    handle = EngCreateBitmap(SIZEL{side, side}, stride, format, BMF_TOPDOWN, bits.data());
    if (handle) surface = EngLockSurface(reinterpret_cast<HSURF>(handle));
  }
  ~BenchPattern() {
    if (surface) EngUnlockSurface(surface);
    if (handle) EngDeleteSurface(reinterpret_cast<HSURF>(handle));
  }
};

void BM_RealizePattern(benchmark::State &state) {
  BenchDevice &device = Device();
  if (!device.pdev) return state.SkipWithError("no Pdev of the bench printer");
  const PatternKind kind = PatternKind(state.range(0));
  BenchPattern pattern(kind, LONG(state.range(1)));
  if (!pattern.surface) return state.SkipWithError("no pattern bitmap");
  std::vector<ULONG> entries(256);
  for (ULONG i = 0; i < 256; i++) entries[i] = i * 0x010203u & 0xFFFFFF;
  XLATEOBJ xlate = {};
  xlate.flXlate = XO_TABLE;
  xlate.cEntries = 256;
  xlate.pulXlate = entries.data();
  BRUSHOBJ *brush = ZeptEngCreateBrush(&device.surface, 0, nullptr, HS_DDI_MAX, 0, 0, nullptr);
  if (!brush) return state.SkipWithError("no brush");
  for (auto _ : state) {
    brush->pvRbrush = nullptr;
    if (!DrvRealizeBrush(brush, &device.surface, pattern.surface, nullptr, kind == kOneBit ? nullptr : &xlate,
                         HS_DDI_MAX))
      state.SkipWithError("pattern not realised");
    benchmark::DoNotOptimize(brush->pvRbrush);
    benchmark::ClobberMemory();
  }
  ZeptEngDeleteBrush(brush);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pattern.bits.size()));
}

void BM_MemcpyOfThePattern(benchmark::State &state) {
  BenchPattern pattern(PatternKind(state.range(0)), LONG(state.range(1)));
  std::vector<BYTE> to(pattern.bits.size());
  for (auto _ : state) {
    memcpy(to.data(), pattern.bits.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(to.size()));
}

void PatternSizes(benchmark::internal::Benchmark *b) {
  for (int kind : {kOneBit, kIndexed8, kColour24})
    for (int side : {8, 16, 32, 64, 256}) b->Args({kind, side});
  b->ArgNames({"kind", "side"});
}
BENCHMARK(BM_RealizePattern)->Apply(PatternSizes);
BENCHMARK(BM_MemcpyOfThePattern)->Apply(PatternSizes);

}  // namespace
