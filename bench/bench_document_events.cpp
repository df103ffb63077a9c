// A print of 100 empty pages on a printer of the sample model, with the interface library's
// document events (the settings brought up to date at the document's start and at every page,
// the named strings sent once, the page hook's document-start message) against the same print
// on a printer of the same graphics library and model whose configuration library has no
// document events. x_plain is the ratio of the two medians (events over plain).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "bench/model_gen.h"

namespace {

using zeptbench::ThreadSeconds;

constexpr char16_t kEvents[] = u"Bench Printer";
constexpr char16_t kPlain[] = u"Bench Plain";
constexpr int kPages = 100;

// The bench printer's driver again under another name, with its graphics library as the
// configuration library too (it exports no document events), and a printer using it.
bool AddPlainPrinter() {
  static int added = -1;
  if (added >= 0) return added == 1;
  added = 0;
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return false;
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  if (!needed || !GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed)) return false;
  DRIVER_INFO_3W di = *(DRIVER_INFO_3W *)buffer.data();
  di.pName = (LPWSTR)u"Bench Plain Driver";
  di.pConfigFile = di.pDriverPath;
  if (!AddPrinterDriverW(nullptr, 3, (LPBYTE)&di)) return false;
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)kPlain;
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = di.pName;
  pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  if (!h) return false;
  ClosePrinter(h);
  added = 1;
  return true;
}

// The seconds of a whole print of kPages pages (device context to deletion), or -1.
double Print(const char16_t *name) {
  double start = ThreadSeconds();
  HDC dc = CreateDCW(u"WINSPOOL", (LPCWSTR)name, nullptr, nullptr);
  if (!dc) return -1;
  DOCINFOW doc = {sizeof doc, u"bench events", nullptr, nullptr, 0};
  bool ok = StartDocW(dc, &doc) > 0;
  for (int page = 0; ok && page < kPages; page++) ok = StartPage(dc) > 0 && EndPage(dc) > 0;
  ok = EndDoc(dc) > 0 && ok;
  ok = DeleteDC(dc) && ok;
  return ok ? ThreadSeconds() - start : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_HundredPagesWithDocumentEvents(benchmark::State &state) {
  if (!benchprinter::Printer().printer) return state.SkipWithError("no printer");
  if (!AddPlainPrinter()) return state.SkipWithError("no printer without document events");
  std::vector<double> events, plain;
  for (auto _ : state) {
    double e = Print(kEvents), p = Print(kPlain);
    if (e < 0 || p < 0) return state.SkipWithError("a print failed");
    events.push_back(e);
    plain.push_back(p);
  }
  state.counters["events_ms"] = Median(events) * 1000;
  state.counters["plain_ms"] = Median(plain) * 1000;
  state.counters["x_plain"] = Median(events) / Median(plain);
}
BENCHMARK(BM_HundredPagesWithDocumentEvents)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
