// The merges of the option-exclusion command text on bases of 1 000 to 100 000 lines: the change
// comparison and the base rebuild against a plain parse of the same text, to show that both stay
// linear in the texts (each text's lines are indexed once) rather than searching the base for
// every line.
#include <benchmark/benchmark.h>

#include <string>

#include "exclude/exclusion/set_line.h"

namespace {

std::string Line(const std::string &name, const std::string &value) {
  return "@PJL SET " + name + " = " + value + " \r\n";
}

// A base of `lines` commands and a new text that changes every second one.
struct Texts {
  std::string base, newText;
  explicit Texts(int lines) {
    for (int i = 0; i < lines; i++) {
      base += Line("N" + std::to_string(i), "0");
      newText += Line("N" + std::to_string(i), i % 2 ? "1" : "0");
    }
  }
};

void BM_ParseOnly(benchmark::State &state) {
  Texts texts((int)state.range(0));
  char name[EXC_TOKEN_SIZE], value[EXC_TOKEN_SIZE];
  for (auto _ : state) {
    size_t offset = 0;
    for (INT n; (n = ExcParseSetLine(texts.newText.c_str() + offset, name, value)) > 0;) offset += (size_t)n;
    benchmark::DoNotOptimize(offset);
  }
  state.SetComplexityN(state.range(0));
}

void BM_DiffCommands(benchmark::State &state) {
  Texts texts((int)state.range(0));
  for (auto _ : state) {
    ExcText out;
    ExcTextInit(&out);
    ExcDiffCommands(&out, texts.base.c_str(), texts.newText.c_str(), nullptr);
    benchmark::DoNotOptimize(out.length);
    ExcTextFree(&out);
  }
  state.SetComplexityN(state.range(0));
}

void BM_RebuildBase(benchmark::State &state) {
  Texts texts((int)state.range(0));
  for (auto _ : state) {
    ExcText out;
    ExcTextInit(&out);
    ExcRebuildBase(&out, nullptr, texts.base.c_str(), texts.newText.c_str(), nullptr);
    benchmark::DoNotOptimize(out.length);
    ExcTextFree(&out);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ParseOnly)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(BM_DiffCommands)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
BENCHMARK(BM_RebuildBase)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
