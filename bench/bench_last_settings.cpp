// Saving the printer part of the last-settings file ("zorlast.txt": the printer items and the
// custom-media items, as every save of the settings writes them) on the bench printer: the
// first save on a machine, which finds no such part in the file, against a later save, which
// finds it. The file holds other sections of 0, 64 or 512 KiB beside it. "ratio" is the first
// save's time over the later one's; each writes a section in one rewrite, so it stays near 1
// whatever the file's size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <windows.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/items/storage_services.h"
#include "storage/settings_file.h"

namespace {

struct Bench {
  DriverContext *context = nullptr;
  WCHAR last[MAX_PATH] = {};

  Bench() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context || !context->devmode) return;
    WCHAR dir[MAX_PATH] = {};
    if (PathGetMachineDir(dir, MAX_PATH, context)) CreateDirectoryW(dir, nullptr);
    if (!PathMakeMachineDirFile(last, MAX_PATH, SETFILE_LAST_FILE, context)) last[0] = 0;
  }
  bool Ready() const { return context && last[0]; }
  // The file with only other sections, `kib` KiB of them.
  void Reset(int64_t kib) {
    std::string text;
    for (int n = 0; (int64_t)text.size() < kib * 1024; n++) {
      text += "[Other" + std::to_string(n) + "]\r\n";
      for (int k = 0; k < 40; k++) text += "Key" + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
    }
    HANDLE file = CreateFileW(last, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file != INVALID_HANDLE_VALUE) {
      WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
      CloseHandle(file);
    }
  }
  void Save() { SetFileSavePrinterItems(nullptr, SETFILE_INSTALL, context); }
};

Bench &Shared() {
  static Bench b;
  return b;
}

void BM_FirstSaveAgainstLaterSave(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer or data directory");
  using Clock = std::chrono::steady_clock;
  Clock::duration first{}, later{};
  for (auto _ : state) {
    state.PauseTiming();
    b.Reset(state.range(0));
    state.ResumeTiming();
    const Clock::time_point a = Clock::now();
    b.Save();
    const Clock::time_point m = Clock::now();
    b.Save();
    const Clock::time_point e = Clock::now();
    first += m - a;
    later += e - m;
  }
  if (later.count() > 0) state.counters["ratio"] = (double)first.count() / (double)later.count();
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(first).count() / (double)state.iterations();
}
BENCHMARK(BM_FirstSaveAgainstLaterSave)->Arg(0)->Arg(64)->Arg(512)->ArgName("other_kib")->Unit(benchmark::kMillisecond);

}  // namespace
