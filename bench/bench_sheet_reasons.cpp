// The document sheet function's own share of a sheet, reason by reason, on the bench printer:
// INIT then DESTROY of a cancelled sheet (the context, merge and pages, without the common UI's
// windows), the reasons that answer from the open context (the information header, the result),
// and the per-user set-up that the entry points run, for comparison.
#include <benchmark/benchmark.h>

#include <vector>

#include <windows.h>
#include <compstui.h>
#include <prsht.h>
#include <winddiui.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "core/items/storage_services.h"
#include "ui64/pages/document_sheets.h"

namespace {

constexpr char16_t kName[] = u"Bench Printer";

std::vector<HPROPSHEETPAGE> gPages;

// The common UI's callback: keeps the pages handed over and answers everything else.
LONG_PTR CALLBACK Callback(HANDLE, UINT function, LPARAM first, LPARAM) {
  if (function == CPSFUNC_ADD_HPROPSHEETPAGE) {
    gPages.push_back((HPROPSHEETPAGE)first);
    return (LONG_PTR)gPages.size();
  }
  return 1;
}

void DestroyPages() {
  for (HPROPSHEETPAGE page : gPages) DestroyPropertySheetPage(page);
  gPages.clear();
}

// A document header of the bench printer with its own devmode as input, and a sheet record.
struct Sheet {
  std::vector<BYTE> in, out;
  DOCUMENTPROPERTYHEADER header = {};
  PROPSHEETUI_INFO info = {};
  bool ready = false;
  Sheet() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    LONG size = DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, nullptr, nullptr, 0);
    if (size <= 0) return;
    in.resize(size);
    out.resize(size);
    if (DocumentPropertiesW(nullptr, printer, (LPWSTR)kName, (DEVMODEW *)in.data(), nullptr, DM_OUT_BUFFER) != IDOK)
      return;
    header.cbSize = sizeof header;
    header.hPrinter = printer;
    header.pszPrinterName = (LPWSTR)kName;
    header.pdmIn = (DEVMODEW *)in.data();
    header.pdmOut = (DEVMODEW *)out.data();
    header.fMode = DM_IN_BUFFER | DM_OUT_BUFFER;
    info.cbSize = sizeof info;
    info.Version = PROPSHEETUI_INFO_VERSION;
    info.hComPropSheet = (HANDLE)0x5150;
    info.pfnComPropSheet = Callback;
    info.lParamInit = (LPARAM)&header;
    ready = true;
  }
  LONG Reason(WORD reason, LPARAM lParam = 0) {
    info.Reason = reason;
    return DocPropertySheets(&info, lParam);
  }
  bool Open() { return Reason(PROPSHEETUI_REASON_INIT) == 1; }
  void Close() {
    Reason(PROPSHEETUI_REASON_DESTROY);
    DestroyPages();
  }
};

Sheet &Bench() {
  static Sheet s;
  return s;
}

void BM_SheetInitAndDestroy(benchmark::State &state) {
  Sheet &s = Bench();
  if (!s.ready) return state.SkipWithError("no bench printer");
  for (auto _ : state) {
    if (!s.Open()) return state.SkipWithError("INIT failed");
    s.Close();
  }
}
BENCHMARK(BM_SheetInitAndDestroy)->Unit(benchmark::kMicrosecond);

// GET_INFO_HEADER and SET_RESULT on an open sheet, one of each per iteration.
void BM_SheetAnswersFromTheContext(benchmark::State &state) {
  Sheet &s = Bench();
  if (!s.ready || !s.Open()) return state.SkipWithError("INIT failed");
  PROPSHEETUI_INFO_HEADER head = {};
  head.cbSize = sizeof head;
  SETRESULT_INFO set = {sizeof set, 0, nullptr, CPSUI_CANCEL};
  for (auto _ : state) {
    if (s.Reason(PROPSHEETUI_REASON_GET_INFO_HEADER, (LPARAM)&head) != 1 ||
        s.Reason(PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set) != 1)
      return state.SkipWithError("a reason failed");
  }
  s.Close();
}
BENCHMARK(BM_SheetAnswersFromTheContext)->Unit(benchmark::kMicrosecond);

// The per-user set-up of an entry point, for scale.
void BM_PerUserSetUp(benchmark::State &state) {
  Sheet &s = Bench();
  if (!s.ready) return state.SkipWithError("no bench printer");
  for (auto _ : state) benchmark::DoNotOptimize(InstallUpdatePrinter(s.header.hPrinter));
}
BENCHMARK(BM_PerUserSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
