// A settings-API handle opened and closed by a program (the service library loaded from the
// driver folder, ZeptDrvEnable then ZeptDrvDisable) against the part of the enable the spooler
// does: DocumentPropertiesW asked for the size and then filling a buffer of it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "bench/bench_printer.h"

namespace {

typedef DWORD(WINAPI *EnableProc)(LPCSTR);
typedef LONG(WINAPI *DisableProc)(DWORD);

struct ServiceLibrary {
  HMODULE module = nullptr;
  EnableProc enable = nullptr;
  DisableProc disable = nullptr;
  ServiceLibrary() {
    WCHAR dir[MAX_PATH];
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed)) return;
    std::u16string path = std::u16string(dir) + u"\\3\\zeptexc.dll";
    module = LoadLibraryW(path.c_str());
    if (!module) return;
    enable = reinterpret_cast<EnableProc>(reinterpret_cast<void (*)()>(GetProcAddress(module, "ZeptDrvEnable")));
    disable = reinterpret_cast<DisableProc>(reinterpret_cast<void (*)()>(GetProcAddress(module, "ZeptDrvDisable")));
  }
};

ServiceLibrary &Library() {
  static ServiceLibrary library;
  return library;
}

void BM_ApiEnableDisable(benchmark::State &state) {
  if (!benchprinter::Printer().printer) return state.SkipWithError("no bench printer");
  ServiceLibrary &lib = Library();
  if (!lib.enable || !lib.disable) return state.SkipWithError("no service library");
  for (auto _ : state) {
    DWORD handle = lib.enable("Bench Printer");
    if (!handle) return state.SkipWithError("the enable failed");
    lib.disable(handle);
  }
}
BENCHMARK(BM_ApiEnableDisable)->Unit(benchmark::kMillisecond);

void BM_DocumentPropertiesSizeAndFill(benchmark::State &state) {
  HANDLE printer = benchprinter::Printer().printer;
  if (!printer) return state.SkipWithError("no bench printer");
  for (auto _ : state) {
    LONG size = DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Bench Printer", nullptr, nullptr, 0);
    if (size <= 0) return state.SkipWithError("no devmode size");
    std::vector<BYTE> buffer((size_t)size);
    if (DocumentPropertiesW(nullptr, printer, (LPWSTR)u"Bench Printer", (PDEVMODEW)buffer.data(), nullptr,
                            DM_OUT_BUFFER) != IDOK)
      return state.SkipWithError("the fill failed");
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_DocumentPropertiesSizeAndFill)->Unit(benchmark::kMillisecond);

}  // namespace
