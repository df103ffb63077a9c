// The option-exclusion API on the sample model. A command's values listed by trial (PAPER: one
// trial per candidate row) against as many passes of RuleReapplyDependents, the re-derivation
// each trial runs (x_reapply: the listing's time over theirs). A command base of 38 lines, one
// per command, set on the handle against parsing the same text alone (x_parse).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_printer.h"
#include "exclude/api/exc_api.h"
#include "exclude/exclusion/command_values.h"
#include "exclude/exclusion/option_table.h"
#include "exclude/exclusion/set_line.h"
#include "exclude/exclusion/trials.h"
#include "rules/available_values.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kPrinterName[] = "Bench Printer";

// One line per command of the table: its first value text, or 1 for a number.
std::string BaseOfEveryCommand() {
  std::string text;
  const ExcOptionTable *table = ExcOptionGetTable();
  for (ULONGLONG i = 0; i < table->count; i++) {
    const ExcOption &row = table->rows[i];
    const char *value = (row.flags & EXC_OPTION_VALUE_LIST) ? row.values->rows[0].text : "1";
    text += std::string("@PJL SET ") + row.name + " = " + value + " \r\n";
  }
  return text;
}

// A handle on the bench printer with the base applied; null when it cannot be had.
ExcHandle *Handle() {
  static ExcHandle *handle = [] {
    if (!benchprinter::Printer().printer) return (ExcHandle *)nullptr;
    ExcHandle *h = ExcApiGetExclusive(kPrinterName);
    if (h && ExcApiSetCommandBase(h, BaseOfEveryCommand().c_str(), nullptr) < 0) {
      ExcApiFreeExclusive(h);
      h = nullptr;
    }
    return h;
  }();
  return handle;
}

// The rows of PAPER that a listing by trial tries.
int TriedRows(const ExcOption *paper) {
  int n = 0;
  for (ULONGLONG r = 0; r < paper->values->count; r++) {
    const ExcValue &row = paper->values->rows[r];
    if (!(row.flags & EXC_VALUE_ALTERNATIVE) || row.condition) n++;
  }
  return n;
}

double ReapplyNanoseconds(DriverContext *context, int passes) {
  constexpr int kRounds = 20;
  auto start = Clock::now();
  for (int i = 0; i < kRounds; i++)
    for (int p = 0; p < passes; p++) RuleReapplyDependents(context);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

double ParseNanoseconds(const std::string &text) {
  constexpr int kRounds = 200;
  char name[EXC_TOKEN_SIZE], value[EXC_TOKEN_SIZE];
  auto start = Clock::now();
  for (int i = 0; i < kRounds; i++) {
    size_t at = 0;
    INT used;
    while ((used = ExcParseSetLine(text.c_str() + at, name, value)) > 0) at += (size_t)used;
    benchmark::DoNotOptimize(at);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
}

void BM_PaperValuesByTrial(benchmark::State &state) {
  ExcHandle *handle = Handle();
  if (!handle) {
    state.SkipWithError("no exclusion handle");
    return;
  }
  const ExcOption *paper = ExcOptionFindByName(handle, "PAPER", EXC_KIND_COMMAND);
  std::vector<char> out(4096);
  double ns = 0;
  for (auto _ : state) {
    LONG size = 0;
    auto start = Clock::now();
    LONG r = ExcApiGetCommandValue(handle, "PAPER", 1, (LONG)out.size(), out.data(), &size);
    ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (r != 0 || size <= 0) {
      state.SkipWithError("the listing failed");
      break;
    }
  }
  int passes = TriedRows(paper);
  state.counters["trials"] = passes;
  if (state.iterations())
    state.counters["x_reapply"] = ns / (double)state.iterations() / ReapplyNanoseconds(handle->context, passes);
}
BENCHMARK(BM_PaperValuesByTrial)->Unit(benchmark::kMicrosecond);

void BM_ReapplyDependents(benchmark::State &state) {
  ExcHandle *handle = Handle();
  if (!handle) {
    state.SkipWithError("no exclusion handle");
    return;
  }
  for (auto _ : state) RuleReapplyDependents(handle->context);
}
BENCHMARK(BM_ReapplyDependents)->Unit(benchmark::kMicrosecond);

void BM_SetCommandBase38(benchmark::State &state) {
  ExcHandle *handle = Handle();
  if (!handle) {
    state.SkipWithError("no exclusion handle");
    return;
  }
  const std::string text = BaseOfEveryCommand();
  double ns = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    LONG r = ExcApiSetCommandBase(handle, text.c_str(), nullptr);
    ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (r < 0) {
      state.SkipWithError("the base was refused");
      break;
    }
  }
  if (state.iterations()) state.counters["x_parse"] = ns / (double)state.iterations() / ParseNanoseconds(text);
}
BENCHMARK(BM_SetCommandBase38)->Unit(benchmark::kMicrosecond);

void BM_ParseBase38(benchmark::State &state) {
  const std::string text = BaseOfEveryCommand();
  char name[EXC_TOKEN_SIZE], value[EXC_TOKEN_SIZE];
  for (auto _ : state) {
    size_t at = 0;
    INT used;
    while ((used = ExcParseSetLine(text.c_str() + at, name, value)) > 0) at += (size_t)used;
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_ParseBase38)->Unit(benchmark::kMicrosecond);

}  // namespace
