// Compiling the sample model description and a large generated one, in MB/s.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/model/model_state.h"

namespace {

// The sample lies in data/models beside the bench folder of this source file.
std::string ReadSample() {
  std::string dir = __FILE__;
  dir = dir.substr(0, dir.rfind('/'));
  dir = dir.substr(0, dir.rfind('/'));
  std::ifstream in(dir + "/data/models/zept148.zmd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample followed by blocks of command strings, Judges, rules and option lists until the
// text holds at least `bytes` bytes.
std::string GenerateLarge(size_t bytes) {
  std::string text = ReadSample();
  for (int n = 1000; text.size() < bytes; n++) {
    std::string id = std::to_string(n);
    text += "*CommandString " + id + ": \"@PJL SET VALUE" + id + "=<41 42 43>%%d<0D0A>\"\r\n";
    text += "*Judge " + id + ": (ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO) && "
            "((ZVX_IDC_PRESET_CHOICE_PAPERSIZE == IDS_PAPERSIZE_A4) || (ZVX_YResolution > 300))\r\n";
    text += "*Item " + id + ": { {IDS_PAPERSIZE_A4 Judge" + id + " NULL NULL} {IDS_PAPERSIZE_A3 NULL Judge" +
            id + " NULL} }\r\n";
    text += "*Action " + id + ": { {ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO} {ZVX_YResolution 600} }\r\n";
    text += "*Transact " + id + ": { {Judge" + id + " Action" + id + "} }\r\n";
    text += "*OpenUI *ZVX_IDC_OPTION_CHOICE_PAPERSIZE " + id + ": PickOne\r\n"
            "*OptionCommand: {\"@PJL SET TRAYSIZE=%%d<0D0A>\" \"\"}\r\n*CloseUI\r\n";
    text += "*% a comment line that the reader passes over without looking at its contents\r\n";
  }
  return text;
}

void Compile(benchmark::State &state, const std::string &text) {
  for (auto _ : state) {
    CompileState *model = ModelCompileMemory((const BYTE *)text.data(), (DWORD)text.size());
    if (!model) state.SkipWithError("compilation failed");
    CompileStateFree(model);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}

void BM_CompileSample(benchmark::State &state) {
  static const std::string text = ReadSample();
  Compile(state, text);
}
BENCHMARK(BM_CompileSample);

void BM_CompileLarge(benchmark::State &state) {
  static const std::string text = GenerateLarge(4u << 20);
  Compile(state, text);
}
BENCHMARK(BM_CompileLarge)->Unit(benchmark::kMillisecond);

void BM_ReadStatementsLarge(benchmark::State &state) {
  static const std::string text = GenerateLarge(4u << 20);
  for (auto _ : state) {
    ModelReader *reader = ModelReaderOpenMemory((const BYTE *)text.data(), (DWORD)text.size());
    StatementTokens *tokens = TokensCreate();
    LONG result = MODEL_READ_OK;
    while (result == MODEL_READ_OK || result == MODEL_READ_SYNTAX)
      result = ModelReadStatement(tokens, reader);
    TokensFree(tokens);
    ModelReaderClose(reader);
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}
BENCHMARK(BM_ReadStatementsLarge)->Unit(benchmark::kMillisecond);

}  // namespace
