// The output stream's benchmarks: a memory channel taking every piece the stream hands on, and a
// stream over it with the Pdev counters the stream reads.
#pragma once
#include <cstring>
#include <vector>

#include "gr64/lib/stream/output_stream.h"

namespace zeptbench {

// Keeps the pieces in a ring of `capacity` bytes, so the channel costs one copy and no growth.
struct MemorySink {
  explicit MemorySink(size_t capacity) : bytes(capacity) {}
  std::vector<BYTE> bytes;
  size_t used = 0;
  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<MemorySink *>(handle);
    if (self->used + size > self->bytes.size()) self->used = 0;
    memcpy(self->bytes.data() + self->used, data, size);
    self->used += size;
    *written = size;
    return TRUE;
  }
};

// A reset stream writing into `sink`, on page 2 outside a job-binder job.
struct SinkStream {
  explicit SinkStream(MemorySink &sink) : stream(new OutputStream()) {
    stream->pdev = {&flags, &page, &binder, nullptr, nullptr, nullptr, nullptr};
    stream->channel = {reinterpret_cast<HMODULE>(1), &sink, MemorySink::Write};
    StreamReset(stream);
  }
  ~SinkStream() {
    StreamFreeBlocks(stream);
    delete stream;
  }
  SinkStream(const SinkStream &) = delete;
  SinkStream &operator=(const SinkStream &) = delete;
  DWORD flags = 0, page = 2;
  BOOL binder = FALSE;
  OutputStream *stream;
};

}  // namespace zeptbench
