// The output stream's reserve, fill and flush of 4 MiB of records through a memory channel,
// against a plain memcpy of the same bytes in the same record sizes. The stream copies every byte
// twice (filled in place, then handed to the channel in pieces of 4096 bytes), so about twice the
// reference is its floor. Rounds are interleaved, one of each per iteration, timed in the
// thread's CPU time; the counter x_memcpy is the median stream round over the median reference
// round (the target is at most 3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/model_gen.h"
#include "gr64/lib/stream/output_stream.h"

namespace {

using zeptbench::ThreadSeconds;

constexpr size_t kTotal = 4u << 20;

struct Sink {
  std::vector<BYTE> bytes = std::vector<BYTE>(kTotal + (kTotal / 1024 + 64) * 8);
  size_t used = 0;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<Sink *>(handle);
    if (self->used + size > self->bytes.size()) self->used = 0;
    memcpy(self->bytes.data() + self->used, data, size);
    self->used += size;
    *written = size;
    return TRUE;
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_StreamVsMemcpy(benchmark::State &state) {
  const DWORD size = DWORD(state.range(0));
  std::vector<BYTE> record(size, 0x5A), out(kTotal + size);
  Sink sink;
  DWORD flags = 0, page = 2;
  BOOL binder = FALSE;
  auto *stream = new OutputStream();
  stream->pdev = {&flags, &page, &binder, nullptr, nullptr, nullptr, nullptr};
  stream->channel = {reinterpret_cast<HMODULE>(1), &sink, Sink::Write};
  StreamReset(stream);
  std::vector<double> streams, copies;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (size_t done = 0; done < kTotal; done += size) {
      BYTE *p = StreamReserve(stream, size);
      memcpy(p, record.data(), size);
    }
    BOOL flushed = StreamFlush(stream);
    sink.used = 0;
    benchmark::ClobberMemory();
    double seconds = ThreadSeconds() - start;
    state.SetIterationTime(seconds);
    streams.push_back(seconds);
    if (!flushed) return state.SkipWithError("flush failed");

    state.PauseTiming();
    start = ThreadSeconds();
    for (size_t done = 0; done < kTotal; done += size) memcpy(out.data() + done, record.data(), size);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    copies.push_back(ThreadSeconds() - start);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTotal));
  state.counters["memcpy_us"] = Median(copies) * 1e6;
  state.counters["x_memcpy"] = Median(streams) / Median(copies);
  StreamFreeBlocks(stream);
  delete stream;
}

BENCHMARK(BM_StreamVsMemcpy)->Arg(16)->Arg(256)->Arg(4096)->Arg(65536)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
