// The model compiler against a peer: compile + image of the generated models of 200 KB and 2 MB
// against libcups' ppdOpenFile (and ppdClose) reading a generated PPD file of the same size.
// Rounds are interleaved, one of each per iteration, timed in the thread's CPU time; the
// counter x_ppd is the median ppdOpenFile time over the median compile + image time (how many
// times faster the compiler is). Built only where libcups is installed.
#include <benchmark/benchmark.h>
#include <cups/ppd.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench/model_gen.h"
#include "core/model/model_image.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"

namespace {

using zeptbench::ThreadSeconds;

// A PPD file of at least `bytes` bytes, of the shapes a printer's PPD has: the header keywords,
// then groups of 50 PickOne options, each with eight choices and their code, a default and an
// order; a constraint pair between neighbouring options, and a comment line, per option.
std::string GeneratedPpd(size_t bytes) {
  std::string text =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"BENCH.PPD\"\n*Manufacturer: \"Bench\"\n"
      "*Product: \"(Bench Printer)\"\n*ModelName: \"Bench Printer\"\n*ShortNickName: \"Bench Printer\"\n"
      "*NickName: \"Bench Printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
      "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"30\"\n"
      "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
      "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
      "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
      "*PageSize Letter/Letter: \"<</PageSize[612 792]/ImagingBBox null>>setpagedevice\"\n*CloseUI: *PageSize\n"
      "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"12 12 583 830\"\n"
      "*ImageableArea Letter/Letter: \"12 12 600 780\"\n*DefaultPaperDimension: A4\n"
      "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/Letter: \"612 792\"\n";
  bool inGroup = false;
  for (size_t n = 0; text.size() < bytes; n++) {
    const std::string name = "Option" + std::to_string(n);
    inGroup = n % 50 != 49;
    if (n % 50 == 0) text += "*OpenGroup: Group" + std::to_string(n / 50) + "/Group " + std::to_string(n / 50) + "\n";
    text += "*OpenUI *" + name + "/" + name + " Setting: PickOne\n";
    text += "*OrderDependency: " + std::to_string(20 + n % 80) + " AnySetup *" + name + "\n";
    text += "*Default" + name + ": Choice2\n";
    for (int k = 0; k < 8; k++)
      text += "*" + name + " Choice" + std::to_string(k) + "/Choice " + std::to_string(k) + ": \"<</" + name +
              " " + std::to_string(k) + ">>setpagedevice\"\n";
    text += "*CloseUI: *" + name + "\n";
    if (n) {
      const std::string before = "Option" + std::to_string(n - 1);
      text += "*UIConstraints: *" + name + " Choice1 *" + before + " Choice3\n";
      text += "*UIConstraints: *" + before + " Choice3 *" + name + " Choice1\n";
    }
    text += "*% a comment line that the reader passes over without looking at its contents\n";
    if (n % 50 == 49) text += "*CloseGroup: Group" + std::to_string(n / 50) + "\n";
  }
  if (inGroup) text += "*CloseGroup: Last\n";
  return text;
}

// Compiles the text and writes its image as a load does; false when either fails.
bool CompileAndImage(const std::string &text) {
  CompileState *state = ModelCompileMemoryInPlace((const BYTE *)text.data(), (DWORD)text.size());
  if (!state) return false;
  CompiledModel *image = ModelImageMake(state);
  bool ok = image != nullptr;
  MemFree(image);
  return ok;
}

// Opens and closes the PPD file at `path`; false when libcups cannot read it.
bool OpenPpd(const std::string &path) {
  ppd_file_t *ppd = ppdOpenFile(path.c_str());
  if (!ppd) return false;
  ppdClose(ppd);
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A generated PPD written to a temporary file, removed at the end.
struct PpdFile {
  std::string path;
  explicit PpdFile(const std::string &text) {
    char name[] = "/tmp/bench_ppd.XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return;
    close(fd);
    std::ofstream(name, std::ios::binary) << text;
    path = name;
  }
  ~PpdFile() {
    if (!path.empty()) unlink(path.c_str());
  }
};

void BM_CompileVsPpdOpenFile(benchmark::State &state) {
  const size_t bytes = (size_t)state.range(0) * 1024;
  const std::string model = zeptbench::OrdinaryModel(bytes);
  const std::string ppdText = GeneratedPpd(model.size());
  PpdFile ppd(ppdText);
  if (ppd.path.empty()) return state.SkipWithError("cannot write the PPD file");
  if (!CompileAndImage(model)) return state.SkipWithError("compilation failed");
  if (!OpenPpd(ppd.path)) return state.SkipWithError("ppdOpenFile failed");
  std::vector<double> compiles, opens;
  for (auto _ : state) {
    double start = ThreadSeconds();
    bool ok = CompileAndImage(model);
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    compiles.push_back(seconds);
    state.PauseTiming();
    double open = ThreadSeconds();
    ok = OpenPpd(ppd.path) && ok;
    opens.push_back(ThreadSeconds() - open);
    state.ResumeTiming();
    if (!ok) return state.SkipWithError("a round failed");
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)model.size());
  state.counters["model_KB"] = (double)model.size() / 1024.0;
  state.counters["ppd_KB"] = (double)ppdText.size() / 1024.0;
  state.counters["ppd_ms"] = Median(opens) * 1000.0;
  state.counters["x_ppd"] = Median(opens) / Median(compiles);
}
BENCHMARK(BM_CompileVsPpdOpenFile)->Arg(200)->Arg(2048)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
