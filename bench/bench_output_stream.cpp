// The output stream's reserve, fill and flush of 4 MiB of records through a memory channel,
// against a plain memcpy of the same bytes in the same record sizes. The stream copies every byte
// twice (filled in place, then handed to the channel in pieces of 4096 bytes), so about twice the
// reference is its floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gr64/lib/stream/output_stream.h"

namespace {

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

void BM_StreamReserveFillFlush(benchmark::State &state) {
  const DWORD size = DWORD(state.range(0));
  std::vector<BYTE> record(size, 0x5A);
  Sink sink;
  DWORD flags = 0, page = 2;
  BOOL binder = FALSE;
  auto *stream = new OutputStream();
  stream->pdev = {&flags, &page, &binder, nullptr, nullptr, nullptr, nullptr};
  stream->channel = {reinterpret_cast<HMODULE>(1), &sink, Sink::Write};
  StreamReset(stream);
  for (auto _ : state) {
    for (size_t done = 0; done < kTotal; done += size) {
      BYTE *p = StreamReserve(stream, size);
      memcpy(p, record.data(), size);
    }
    if (!StreamFlush(stream)) state.SkipWithError("flush failed");
    sink.used = 0;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTotal));
  StreamFreeBlocks(stream);
  delete stream;
}

void BM_MemcpyReference(benchmark::State &state) {
  const size_t size = size_t(state.range(0));
  std::vector<BYTE> record(size, 0x5A), out(kTotal + size);
  for (auto _ : state) {
    for (size_t done = 0; done < kTotal; done += size) memcpy(out.data() + done, record.data(), size);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTotal));
}

BENCHMARK(BM_StreamReserveFillFlush)->Arg(16)->Arg(256)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyReference)->Arg(16)->Arg(256)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);

}  // namespace
