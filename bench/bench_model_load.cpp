// The three ways to get a compiled model: the in-memory list, the cache file, a compilation;
// on the sample model, a large model over every item and a generated 2 MB model. The counter
// vs_compile of the cache load is how many times faster it is than compiling, in this process
// (both timed in the thread's CPU time).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <algorithm>
#include <vector>

#include <windows.h>

#include "bench/model_gen.h"
#include "tests/support/temp_machine.h"
#include "core/system/memory.h"
#include "core/model/model_cache.h"
#include "zeptsim/machine.h"

namespace {

constexpr WCHAR kSample[] = u"C:\\bench\\ZEPT148S.ZMD";
constexpr WCHAR kLarge[] = u"C:\\bench\\ZEPT148L.ZMD";
constexpr WCHAR kTwoMB[] = u"C:\\bench\\ZEPT148M.ZMD";

void WriteWinFile(LPCWSTR path, const std::string &text) {
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
  CloseHandle(file);
}

// A model over every item symbol of the catalogue: a PickOne item with eight options and a
// command pair, a Judge, an Item rule and an Exclusive record per item.
std::string LargeModel() {
  std::ostringstream text;
  text << "*FileVersion: 7.61\n";
  const ItemSymbolTable &items = gItemSymbolTable;
  const ValueSymbolTable &values = gValueSymbolTableA;
  int made = 0;
  for (ULONGLONG i = 0; i < items.count; i++) {
    const ItemSymbol &item = items.rows[i];
    if (!item.itemId || !item.name) continue;
    text << "*OpenUI *" << item.name << ": PickOne\n";
    for (int o = 0; o < 8; o++) {
      const ValueSymbol &value = values.rows[(made * 8 + o) % values.count];
      text << "*" << item.name << " " << value.name << ": \"@PJL SET " << item.name << "=" << o
           << "<0D0A>\"\n";
    }
    text << "*OptionCommand: {\"@PJL ENTER " << made << "\" \"@PJL LEAVE " << made << "\"}\n";
    text << "*CloseUI\n";
    text << "*Judge " << made + 1 << ": " << item.name << " == 2 && " << item.name << " != 3\n";
    text << "*Item " << made + 1 << ": { {" << values.rows[0].name << " Judge" << made + 1
         << " NULL NULL} }\n";
    text << "*Exclusive: { {" << item.name << " Judge" << made + 1 << " NULL Item" << made + 1
         << " NULL NULL NULL NULL} }\n";
    made++;
  }
  return text.str();
}

struct BenchMachine {
  zepttest::TempMachine machine;
  BenchMachine() {
    CreateDirectoryW(u"C:\\bench", nullptr);
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "data/models/zept148.zmd",
                     std::ios::binary);
    std::ostringstream sample;
    sample << in.rdbuf();
    WriteWinFile(kSample, sample.str());
    WriteWinFile(kLarge, LargeModel());
    WriteWinFile(kTwoMB, zeptbench::OrdinaryModel(2u << 20));
  }
  ~BenchMachine() { ModelCacheFreeAll(); }
};

BenchMachine &Machine() {
  static BenchMachine m;
  return m;
}

LPCWSTR PathOf(int which) {
  static const LPCWSTR kPaths[] = {kSample, kLarge, kTwoMB};
  return kPaths[which];
}

// The best of three compilations of the data file, in seconds.
double CompileSeconds(LPCWSTR path) {
  double best = 1e30;
  for (int i = 0; i < 3; i++) {
    double start = zeptbench::ThreadSeconds();
    MemFree(ModelBuild(nullptr, path, FALSE));
    best = std::min(best, zeptbench::ThreadSeconds() - start);
  }
  return best;
}

void BM_ModelFromList(benchmark::State &state) {
  Machine();
  LPCWSTR path = PathOf((int)state.range(0));
  ModelCacheFreeAll();
  ModelLoadPath(nullptr, path);
  for (auto _ : state) benchmark::DoNotOptimize(ModelLoadPath(nullptr, path));
  ModelCacheFreeAll();
}

void BM_ModelFromCacheFile(benchmark::State &state) {
  Machine();
  LPCWSTR path = PathOf((int)state.range(0));
  ModelCacheFreeAll();
  // Writes the cache file. The sample is read from beside the sources as the compiler saw them
  // (a path relative to the build folder): run from elsewhere it is missing and nothing loads.
  if (!ModelLoadPath(nullptr, path)) return state.SkipWithError("the model does not load (run from the build folder)");
  ModelCacheFreeAll();
  double compile = CompileSeconds(path);
  double total = 0;
  for (auto _ : state) {
    double start = zeptbench::ThreadSeconds();
    CompiledModel *model = ModelLoadPath(nullptr, path);
    double seconds = zeptbench::ThreadSeconds() - start;
    benchmark::DoNotOptimize(model);
    state.SetIterationTime(seconds);
    total += seconds;
    ModelCacheFreeAll();
  }
  state.counters["bytes"] = (double)(ModelLoadPath(nullptr, path)->header.imageSize);
  state.counters["vs_compile"] = compile / (total / (double)state.iterations());
  ModelCacheFreeAll();
}

// The median of `rounds` timings of `part`, in seconds of the thread's CPU time.
template <typename Part>
double MedianSeconds(int rounds, Part part) {
  std::vector<double> times;
  for (int i = 0; i < rounds; i++) {
    double start = zeptbench::ThreadSeconds();
    part();
    times.push_back(zeptbench::ThreadSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// What a cache load cannot go below, beside what it costs: the iteration time is opening the
// cache file and reading it into a new block (the allocation included, the machine's fill of it
// too). Counters, each the median of many rounds in microseconds: read_us (open and read into a
// block allocated once), memcpy_us (copying the image's bytes), check_us (the image check alone);
// floor_vs_compile is the most that vs_compile of BM_ModelFromCacheFile could reach.
void BM_ModelCacheFloor(benchmark::State &state) {
  Machine();
  LPCWSTR path = PathOf((int)state.range(0));
  ModelCacheFreeAll();
  CompiledModel *model = ModelLoadPath(nullptr, path);  // writes the cache file
  if (!model) return state.SkipWithError("the model does not load (run from the build folder)");
  DWORD size = model->header.imageSize;
  WCHAR cachePath[MODEL_PATH_CHARS];
  ModelCachePath(cachePath, path);
  double compile = CompileSeconds(path);
  auto readInto = [&](void *block) {
    HANDLE file = CreateFileW(cachePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD read = 0;
    ReadFile(file, block, size, &read, nullptr);
    CloseHandle(file);
    benchmark::DoNotOptimize(read);
  };
  double total = 0;
  for (auto _ : state) {
    double start = zeptbench::ThreadSeconds();
    void *block = GlobalAlloc(GMEM_FIXED, size);
    readInto(block);
    double seconds = zeptbench::ThreadSeconds() - start;
    GlobalFree(block);
    state.SetIterationTime(seconds);
    total += seconds;
  }
  void *block = GlobalAlloc(GMEM_FIXED, size);
  const int rounds = size > (1u << 20) ? 101 : 1001;
  double read = MedianSeconds(rounds, [&] { readInto(block); });
  double copy = MedianSeconds(rounds, [&] {
    memcpy(block, model, size);
    benchmark::ClobberMemory();
  });
  double check = MedianSeconds(rounds, [&] {
    benchmark::DoNotOptimize(ModelRelocate((const CompiledModel *)block, size));
  });
  GlobalFree(block);
  state.counters["read_us"] = read * 1e6;
  state.counters["memcpy_us"] = copy * 1e6;
  state.counters["check_us"] = check * 1e6;
  state.counters["floor_vs_compile"] = compile / (total / (double)state.iterations());
  ModelCacheFreeAll();
}

void BM_ModelCompiled(benchmark::State &state) {
  Machine();
  LPCWSTR path = PathOf((int)state.range(0));
  for (auto _ : state) {
    CompiledModel *model = ModelBuild(nullptr, path, FALSE);
    benchmark::DoNotOptimize(model);
    MemFree(model);
  }
}

// Argument 0: the sample model; 1: the model over every item; 2: the generated 2 MB model.
BENCHMARK(BM_ModelFromList)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_ModelFromCacheFile)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelCacheFloor)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelCompiled)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
