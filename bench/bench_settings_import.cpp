// Loading a whole-settings file (what 'zeptsim settings import' does) whose driver section
// lacks every second key the driver writes and is padded with keys the driver does not know to
// 1, 4 or 8 MiB, against reading the same file
// into memory and finding the section (the reference). "ratio" is the load's time over the
// read's: the section's keys are found through an index made in one pass, so it stays flat as
// the section grows instead of growing with it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <windows.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "storage/settings_file.h"
#include "storage/settings_text.h"

namespace {

constexpr char16_t kFile[] = u"C:\\bench_import.ini";

struct Bench {
  DriverContext *context = nullptr;
  std::string exported;  // the file as the driver wrote it, less half its driver section
  int64_t padded = -1;   // MiB of the file on the machine now

  Bench() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer) return;
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    if (!context || !context->devmode || !SetFileSave(printer, context, kFile, 0)) return;
    LPSTR text = IniBufLoadFile(kFile);
    if (text) exported = text;
    IniBufFree(text);
    // Every second key line of the first section left out: keys the load does not find.
    std::string kept;
    bool first = true, drop = false;
    for (size_t at = 0; at < exported.size();) {
      size_t end = exported.find('\n', at);
      end = end == std::string::npos ? exported.size() : end + 1;
      const std::string line = exported.substr(at, end - at);
      if (line[0] == '[') first = kept.empty();
      // The header keys stay, so the file is still taken as the driver's.
      if (!(first && line[0] != '[' && line.compare(0, 3, "Zst") != 0 && (drop = !drop))) kept += line;
      at = end;
    }
    exported = kept;
  }
  bool Ready() const { return context && !exported.empty(); }
  // The exported file with unknown keys after the header line of its first section.
  void Pad(int64_t mib) {
    if (padded == mib) return;
    const size_t line = exported.find('\n');
    std::string filler;
    for (int n = 0; (int64_t)filler.size() < mib * 1024 * 1024; n++) filler += "zdmUnknown" + std::to_string(n) + "=1\r\n";
    const std::string text = exported.substr(0, line + 1) + filler + exported.substr(line + 1);
    HANDLE file = CreateFileW(kFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (file != INVALID_HANDLE_VALUE) {
      WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
      CloseHandle(file);
    }
    padded = mib;
  }
  void Load() {
    SetFileLoad(context->printer, context, kFile, 0);
    if (SetFileGetLastError(context) != SETFILE_STATUS_OK) loadFailed = true;
  }
  bool loadFailed = false;
  void Read() {
    LPSTR text = IniBufLoadFile(kFile);
    benchmark::DoNotOptimize(IniBufFindSection(PrnGetDriverName(context), text));
    IniBufFree(text);
  }
};

Bench &Shared() {
  static Bench b;
  return b;
}

void BM_ImportAgainstRead(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.Ready()) return state.SkipWithError("no bench printer or exported settings");
  b.Pad(state.range(0));
  using Clock = std::chrono::steady_clock;
  Clock::duration load{}, read{};
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    b.Load();
    const Clock::time_point m = Clock::now();
    b.Read();
    const Clock::time_point e = Clock::now();
    load += m - a;
    read += e - m;
  }
  if (b.loadFailed) return state.SkipWithError("the driver did not load the file");
  if (read.count() > 0) state.counters["ratio"] = (double)load.count() / (double)read.count();
  state.counters["load_ms"] = std::chrono::duration<double, std::milli>(load).count() / (double)state.iterations();
}
BENCHMARK(BM_ImportAgainstRead)->Arg(1)->Arg(4)->Arg(8)->ArgName("section_mib")->Unit(benchmark::kMillisecond);

}  // namespace
