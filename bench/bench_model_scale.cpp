// How the compiler scales: compile + image of generated models of 200 KB, 2 MB and 20 MB against
// the statement reader alone on the same text; hostile shapes of 1 and 10 MB against an ordinary
// model of the same size; the peak memory of compiling the 2 MB model. Every ratio is measured
// in the same process and reported as a counter; times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdio.h>
#include <sys/mman.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/model_gen.h"
#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"

namespace {

using zeptbench::ThreadSeconds;

const std::string &Ordinary(size_t bytes) {
  static std::map<size_t, std::string> made;
  auto it = made.find(bytes);
  if (it == made.end()) it = made.emplace(bytes, zeptbench::OrdinaryModel(bytes)).first;
  return it->second;
}

// Compiles the text and writes its image as a load does (texts read from the data in place,
// the state given back as the image is written); FALSE when either fails.
bool CompileAndImage(const std::string &text) {
  CompileState *state = ModelCompileMemoryInPlace((const BYTE *)text.data(), (DWORD)text.size());
  if (!state) return false;
  CompiledModel *image = ModelImageMake(state);
  bool ok = image != nullptr;
  MemFree(image);
  return ok;
}

void ReadAllStatements(const std::string &text) {
  ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
  StatementTokens *tokens = TokensCreate();
  LONG result = MODEL_READ_OK;
  while (result == MODEL_READ_OK || result == MODEL_READ_SYNTAX)
    result = ModelReadStatement(tokens, reader);
  TokensFree(tokens);
  ModelReaderClose(reader);
}

// The best of `rounds` timings of `work`, in seconds.
template <typename Work>
double BestSeconds(int rounds, Work work) {
  double best = 1e30;
  for (int i = 0; i < rounds; i++) {
    double start = ThreadSeconds();
    work();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

constexpr double kMB = 1024.0 * 1024.0;

// Resident set size figures of the process from /proc/self/status, in bytes.
double StatusBytes(const char *field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  size_t length = strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, length, field) == 0) return std::stod(line.substr(length + 1)) * 1024.0;
  return 0;
}

// Makes the process's code resident without running it, as in a process whose driver has
// been loaded a while: every executable mapping read in whole; with `data`, every other mapping
// of a file too (the read-only tables of the program and its libraries, the catalogue's among
// them).
void MakeResident(bool data) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    unsigned long low = 0;
    unsigned long high = 0;
    char perms[5] = {};
    char path[512] = {};
    int fields = sscanf(line.c_str(), "%lx-%lx %4s %*s %*s %*s %511s", &low, &high, perms, path);
    if (fields < 3) continue;
    bool code = perms[2] == 'x';
    bool file = fields == 4 && path[0] == '/';
    if (code || (data && file)) madvise((void *)low, high - low, MADV_POPULATE_READ);
  }
}

// The peak resident memory of compiling (and imaging) `text` above the resident set before it,
// with the kernel's peak reset and the heap's free pages given back first; -1 on failure.
double CompilePeak(const std::string &text) {
  malloc_trim(0);
  double before = StatusBytes("VmRSS:");
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
  }
  if (!CompileAndImage(text)) return -1;
  return StatusBytes("VmHWM:") - before;
}

// A cold start measured in a new run of this program (so that the compilation is that process's
// first whatever this one has run): it runs only the benchmark `name` and writes its peak to
// the pipe named by ZEPT_PEAK_FD. -1 on failure.
double CompilePeakInNewProcess(const std::string &name) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    std::string filter = "--benchmark_filter=^" + name + "$";
    setenv("ZEPT_PEAK_FD", fd.c_str(), 1);
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, 1);
    execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), (char *)nullptr);
    _exit(127);
  }
  close(fds[1]);
  double peak = -1;
  if (child < 0 || read(fds[0], &peak, sizeof peak) != (ssize_t)sizeof peak) peak = -1;
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return peak;
}

// Peak memory of compiling (and imaging) the 2 MB model; counter vs_input is that peak over the
// input's size. Four starting points: cold (0), the very first compilation of a process,
// measured in a new run of this program; cold with the code resident (2), the same with the
// process's code read in first, as in a process whose driver has been loaded a while; cold with
// the program resident (3), the same with the read-only data of the program read in too (what
// remains beyond warm is the catalogue name tables built once per process); warm (1), after
// compiling the sample model, as any process that has loaded a model stands: the figure a
// driver process sees for each further model.
void BM_CompilePeakMemory(benchmark::State &state) {
  const std::string &text = Ordinary((size_t)state.range(0) * 1024);
  const int start = (int)state.range(1);
  if (start == 1 && !CompileAndImage(zeptbench::ReadSampleModel()))
    return state.SkipWithError("the sample failed");
  double peak = 0;
  const char *peakFd = getenv("ZEPT_PEAK_FD");
  for (auto _ : state) {
    double once = 0;
    if (start == 1) {
      once = CompilePeak(text);
    } else if (peakFd) {
      if (start >= 2) MakeResident(start == 3);
      once = CompilePeak(text);
      if (write(atoi(peakFd), &once, sizeof once) != (ssize_t)sizeof once) once = -1;
    } else {
      once = CompilePeakInNewProcess("BM_CompilePeakMemory/" + std::to_string(state.range(0)) +
                                     "/" + std::to_string(start) + "/iterations:1");
    }
    if (once < 0) return state.SkipWithError("compilation failed");
    peak = std::max(peak, once);
  }
  static const char *const kLabels[] = {"cold", "warm", "cold, code resident",
                                        "cold, program resident"};
  state.SetLabel(kLabels[start]);
  state.counters["peak_MB"] = peak / kMB;
  state.counters["vs_input"] = peak / (double)text.size();
}
BENCHMARK(BM_CompilePeakMemory)->Args({2048, 0})->Args({2048, 2})->Args({2048, 3})->Args({2048, 1})->Iterations(1)
    ->Unit(benchmark::kMillisecond);


double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Compile + image of an ordinary model; counters: cost per MB, and the compiler's throughput as
// a fraction of the statement reader's on the same text (1 would be as fast as reading):
// vs_reader against the best of three reader runs made first, vs_reader_median as the ratio of
// the medians of reader and compile runs taken in turn, one of each per iteration, so that a
// busy machine weighs on both alike.
void BM_CompileImage(benchmark::State &state) {
  const std::string &text = Ordinary((size_t)state.range(0) * 1024);
  double reader = BestSeconds(3, [&] { ReadAllStatements(text); });
  double total = 0;
  std::vector<double> compiles;
  std::vector<double> reads;
  for (auto _ : state) {
    double start = ThreadSeconds();
    if (!CompileAndImage(text)) return state.SkipWithError("compilation failed");
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    total += seconds;
    compiles.push_back(seconds);
    state.PauseTiming();
    double read = ThreadSeconds();
    ReadAllStatements(text);
    reads.push_back(ThreadSeconds() - read);
    state.ResumeTiming();
  }
  double each = total / (double)state.iterations();
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  state.counters["ms_per_MB"] = each * 1000.0 / ((double)text.size() / kMB);
  state.counters["reader_ms_per_MB"] = reader * 1000.0 / ((double)text.size() / kMB);
  state.counters["vs_reader"] = reader / each;
  state.counters["vs_reader_median"] = Median(reads) / Median(compiles);
}
BENCHMARK(BM_CompileImage)->Arg(200)->Arg(2048)->Arg(20480)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A hostile shape against an ordinary model of the same size: counter vs_ordinary is the ratio
// of the medians of their compile + image times, one run of each per iteration, so that a busy
// machine weighs on both alike (1 would be as cheap as an ordinary model).
void BM_Hostile(benchmark::State &state) {
  int shape = (int)state.range(0);
  size_t bytes = (size_t)state.range(1) * 1024;
  const std::string text = zeptbench::HostileModel(shape, bytes);
  const std::string &ordinary = Ordinary(bytes);
  CompileAndImage(ordinary);
  std::vector<double> hostiles;
  std::vector<double> ordinaries;
  for (auto _ : state) {
    double start = ThreadSeconds();
    CompileAndImage(text);
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    hostiles.push_back(seconds);
    state.PauseTiming();
    double reference = ThreadSeconds();
    CompileAndImage(ordinary);
    ordinaries.push_back(ThreadSeconds() - reference);
    state.ResumeTiming();
  }
  state.SetLabel(zeptbench::HostileShapeName(shape));
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
  state.counters["vs_ordinary"] = Median(hostiles) / Median(ordinaries);
}
BENCHMARK(BM_Hostile)
    ->ArgsProduct({{zeptbench::HOSTILE_LONG_LINE, zeptbench::HOSTILE_LONG_QUOTED,
                    zeptbench::HOSTILE_JUDGE_CHAIN, zeptbench::HOSTILE_CATALOGUE_NAMES,
                    zeptbench::HOSTILE_PAGE_VALUES},
                   {1024, 10240}})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
