// Context creation with the bidirectional state loaded when the context opens (the printer's
// stored settings and a stored bidi ini state, taken by a user who may not write printer data,
// so the state stays in the ini) against the same creation with the slot empty.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/context_cache.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "storage/data_dirs.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

constexpr CtxVariant kWithState = {CtxPagesCopy, CtxPagesFree, CtxLibrariesFree, CtxInstallTransferNone,
                                   BidiRefreshOnOpen};
constexpr CtxVariant kSlotEmpty = {CtxPagesCopy, CtxPagesFree, CtxLibrariesFree, CtxInstallTransferNone, nullptr};

// A handle that may not write printer data, with a stored ini state for its printer.
HANDLE UseHandle() {
  static HANDLE printer = [] {
    HANDLE admin = benchprinter::Printer().printer;
    if (!admin) return (HANDLE) nullptr;
    DriverContext *context = CtxCreate(admin, admin, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return (HANDLE) nullptr;
    PathCreateMachineDataDir(context);
    ItemSetValueById(context, 10012, 256);  // zdmPrinterMemory
    ItemSetValueById(context, 10111, 1);    // zdmTrayField0
    DevmodeSetEnvBidiFunc(context, 0x47);
    BOOL saved = BidiIniSave(context);
    CtxFree(context, CTX_RELEASE_FREE);
    if (!saved) return (HANDLE) nullptr;
    PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE h = nullptr;
    return OpenPrinterW((LPWSTR)u"Bench Printer", &h, &use) ? h : (HANDLE) nullptr;
  }();
  return printer;
}

void Create(benchmark::State &state, const CtxVariant *variant) {
  HANDLE printer = UseHandle();
  if (!printer) return state.SkipWithError("no printer with a stored state");
  CtxSetVariant(variant);
  for (auto _ : state) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context) return state.SkipWithError("no context");
    CtxFree(context, CTX_RELEASE_FREE);
  }
  CtxSetVariant(nullptr);
}

void BM_ContextWithBidiRefreshOnOpen(benchmark::State &state) { Create(state, &kWithState); }
BENCHMARK(BM_ContextWithBidiRefreshOnOpen)->Unit(benchmark::kMicrosecond);

void BM_ContextSlotEmpty(benchmark::State &state) { Create(state, &kSlotEmpty); }
BENCHMARK(BM_ContextSlotEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
