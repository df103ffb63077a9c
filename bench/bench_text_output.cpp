// A page of text (60 lines of 80 characters, a fixed-pitch face at 10 points, 600 dpi): drawn on a
// printer device context of the sample model with text as glyph bitmaps, where the driver's
// DrvTextOut sends each glyph's bits once a page and then cached strings; against the engine's
// EngTextOut of the same lines (the string made and drawn) on a one-bit page bitmap, which is
// what GDI does with the text of a page it draws itself. Only the 60 text calls of a page are
// timed, in the thread's CPU time, the page's end outside it; rounds of the two are interleaved,
// one of each per iteration, and x_engine is the median records round over the median engine
// round.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <winddi.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"
#include "zeptsim/engine.h"

namespace {

using zeptbench::ThreadSeconds;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Adds printer `name` to the bench machine with `settings` as its default; false on failure.
bool AddPrinter(const std::string &name, const std::string &settings) {
  std::error_code ec;
  std::filesystem::path tool =
      std::filesystem::canonical("/proc/self/exe", ec).parent_path().parent_path() / "tools/zeptsim/zeptsim";
  if (ec) return false;
  const std::string m = "'" + tool.string() + "' --machine '" + benchprinter::Printer().machine.root() + "' ";
  return system((m + "printer add '" + name + "' >/dev/null 2>&1").c_str()) == 0 &&
         system((m + "settings set '" + name + "' " + settings + " --printer-default >/dev/null 2>&1").c_str()) == 0;
}

// A document open on printer `name` with the page's font selected.
struct TextDoc {
  HDC dc = nullptr;
  HFONT font = nullptr;
  bool ok = false;
  explicit TextDoc(const char16_t *name) {
    dc = CreateDCW(u"WINSPOOL", (LPCWSTR)name, nullptr, nullptr);
    if (!dc) return;
    LOGFONTW lf = {};
    lf.lfHeight = -83;  // 10 points at 600 dpi
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    const char16_t face[] = u"DejaVu Sans Mono";
    memcpy(lf.lfFaceName, face, sizeof face);
    font = CreateFontIndirectW(&lf);
    DOCINFOW di = {sizeof di, u"bench text", nullptr, nullptr, 0};
    ok = font && SelectObject(dc, font) && StartDocW(dc, &di) > 0;
  }
  ~TextDoc() {
    if (ok) EndDoc(dc);
    if (dc) DeleteDC(dc);
    if (font) DeleteObject(font);
  }
  // One page of 60 lines; the seconds its text calls took, or -1 when one failed.
  double Page(const std::vector<std::u16string> &lines) {
    if (StartPage(dc) <= 0) return -1;
    double start = ThreadSeconds();
    bool drawn = true;
    for (size_t i = 0; i < lines.size(); i++)
      drawn &= ExtTextOutW(dc, 300, int(300 + i * 100), 0, nullptr, (LPCWSTR)lines[i].c_str(), UINT(lines[i].size()),
                           nullptr) != FALSE;
    double seconds = ThreadSeconds() - start;
    if (EndPage(dc) <= 0 || !drawn) return -1;
    return seconds;
  }
};

// The page's lines drawn by the engine on a one-bit A4 page at 600 dpi.
struct EnginePage {
  HSURF handle = nullptr;
  SURFOBJ *so = nullptr;
  FONTOBJ *font = nullptr;
  BRUSHOBJ *ink = nullptr;
  bool ok = false;
  EnginePage() {
    handle = (HSURF)EngCreateBitmap(SIZEL{4960, 7016}, 0, BMF_1BPP, BMF_TOPDOWN, nullptr);
    so = handle ? EngLockSurface(handle) : nullptr;
    LOGFONTW lf = {};
    lf.lfHeight = -83;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    const char16_t face[] = u"DejaVu Sans Mono";
    memcpy(lf.lfFaceName, face, sizeof face);
    font = ZeptEngCreateFont(&lf);
    ink = so ? ZeptEngCreateBrush(so, 0, nullptr, HS_DDI_MAX, 0, 0, nullptr) : nullptr;
    ok = so && font && ink;
  }
  ~EnginePage() {
    if (ink) ZeptEngDeleteBrush(ink);
    if (font) ZeptEngDeleteFont(font);
    if (so) EngUnlockSurface(so);
    if (handle) EngDeleteSurface(handle);
  }
  double Page(const std::vector<std::u16string> &lines) {
    double start = ThreadSeconds();
    bool drawn = true;
    for (size_t i = 0; i < lines.size(); i++) {
      STROBJ *str = ZeptEngCreateString(font, (LPCWSTR)lines[i].c_str(), ULONG(lines[i].size()), 300,
                                        LONG(300 + i * 100), nullptr, FALSE);
      drawn &= str && EngTextOut(so, str, font, nullptr, nullptr, nullptr, ink, nullptr, nullptr, R2_COPYPEN | R2_COPYPEN << 8);
      if (str) ZeptEngDeleteString(str);
    }
    double seconds = ThreadSeconds() - start;
    return drawn ? seconds : -1;
  }
};

void BM_PageOfTextRecordsVsEngine(benchmark::State &state) {
  static bool ready = benchprinter::Printer().printer && AddPrinter("Bench Glyphs", "zdmHiddenFunc26=1 zdmImagePrint=0");
  if (!ready) return state.SkipWithError("the bench printer could not be set up");
  std::vector<std::u16string> lines;
  for (int i = 0; i < 60; i++) {
    std::string s = "Line " + std::to_string(10000 + i) + " the quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJ";
    lines.emplace_back(s.begin(), s.end());
  }
  TextDoc glyphs(u"Bench Glyphs");
  EnginePage raster;
  if (!glyphs.ok || !raster.ok) return state.SkipWithError("no document or engine page could be made");
  std::vector<double> records, engine;
  for (auto _ : state) {
    double r = glyphs.Page(lines);
    state.PauseTiming();
    double e = raster.Page(lines);
    state.ResumeTiming();
    if (r < 0 || e < 0) return state.SkipWithError("the driver refused the text");
    state.SetIterationTime(r);
    records.push_back(r);
    engine.push_back(e);
  }
  state.counters["records_ms"] = Median(records) * 1e3;
  state.counters["engine_ms"] = Median(engine) * 1e3;
  state.counters["x_engine"] = Median(records) / Median(engine);
}
BENCHMARK(BM_PageOfTextRecordsVsEngine)->UseManualTime()->Iterations(20);

}  // namespace
