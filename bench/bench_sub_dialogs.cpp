// Opening and cancelling a modal sub-dialog of the language library (the dialog is built from
// its template, its controls bound and shown, then cancelled as soon as it waits) against what
// the dialog costs in settings alone: pushing a devmode history level and popping it with
// restore. Pages 1011 (27 controls) and 1010 (49 controls) of the bench printer;
// BM_SubDialogAgainstHistory reports the ratio of the two as the counter "ratio", and the
// dialog's time in whole-devmode copies as "x_devmode_copy".
#include <benchmark/benchmark.h>

#include <chrono>

#include <windows.h>
#include "bench/bench_printer.h"
#include "bench/bench_reference.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui_input.h"

namespace {

struct Bench {
  DriverContext *context = nullptr;
  HWND owner = nullptr;  // the window the dialogs are opened over, as a sheet page would be
  Bench() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context || !context->devmode || !ResLoadLanguageDll(context)) return;
    owner = CreateWindowExW(0, u"Static", u"bench", WS_POPUP | WS_VISIBLE, 0, 0, 600, 500, nullptr, nullptr, nullptr,
                            nullptr);
    ZeptUiSetIdleHandler(CancelDialog, context);
  }
  ~Bench() {
    ZeptUiSetIdleHandler(nullptr, nullptr);
    if (owner) DestroyWindow(owner);
    if (context) CtxFree(context, CTX_RELEASE_FREE);
  }
  bool Ready() const { return context && context->devmode && context->languageLibrary && owner; }
  // The dialog is cancelled the first time it waits, as a user pressing Cancel at once. The page
  // templates are child dialogs of the owner, so the dialog is found by its page.
  static BOOL CancelDialog(void *data) {
    DriverContext *context = (DriverContext *)data;
    PageRecord *page = PageFindById(context, context->currentPageId);
    if (!page || !page->window || !IsWindow(page->window)) return FALSE;
    PostMessageW(page->window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  // One dialog opened and cancelled: its result (DIALOG_CANCELLED).
  INT OpenAndCancel(WORD pageId) {
    ItemSetValueById(context, 12, 2);  // something for the cancel to give back
    return PageOpenDialog(context, DIALOG_MODE_MODAL, pageId, owner);
  }
  void PushPop() {
    DevmodeHistoryPush(context);
    ItemSetValueById(context, 12, 2);
    DevmodeHistoryPop(context, TRUE);
  }
};

Bench &Shared() {
  static Bench b;
  return b;
}

void BM_SubDialogOpenCancel(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) {
    state.SkipWithError("no bench printer or language library");
    return;
  }
  const WORD pageId = (WORD)state.range(0);
  for (auto _ : state) {
    if (b.OpenAndCancel(pageId) != DIALOG_CANCELLED) {
      state.SkipWithError("the dialog did not open and cancel");
      return;
    }
  }
}
BENCHMARK(BM_SubDialogOpenCancel)->Arg(1011)->Arg(1010)->Unit(benchmark::kMicrosecond);

void BM_HistoryPushPop(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) {
    state.SkipWithError("no bench printer or language library");
    return;
  }
  for (auto _ : state) b.PushPop();
}
BENCHMARK(BM_HistoryPushPop)->Unit(benchmark::kMicrosecond);

// One round of each, timed side by side: "ratio" is dialog time / history time.
void BM_SubDialogAgainstHistory(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) {
    state.SkipWithError("no bench printer or language library");
    return;
  }
  const WORD pageId = (WORD)state.range(0);
  double dialogNs = 0, historyNs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    b.OpenAndCancel(pageId);
    auto middle = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; i++) b.PushPop();
    auto end = std::chrono::steady_clock::now();
    dialogNs += std::chrono::duration<double, std::nano>(middle - start).count();
    historyNs += std::chrono::duration<double, std::nano>(end - middle).count() / 100;
  }
  state.counters["ratio"] = historyNs > 0 ? dialogNs / historyNs : 0;
  const double rounds = (double)state.iterations();
  state.counters["x_devmode_copy"] = rounds ? dialogNs / rounds / benchprinter::DevmodeCopyNanoseconds() : 0;
}
BENCHMARK(BM_SubDialogAgainstHistory)->Arg(1011)->Arg(1010)->Unit(benchmark::kMicrosecond);

}  // namespace
