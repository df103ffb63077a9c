// The settings at document start and the pass-through escape's path to the spooler.
//
// Refresh: DrvStartDoc's refresh (printer-level reload, merge, collate and paper, job strings
// kept, the job information read from the job-information library with a stored user code and
// password re-coded) against the plain merge of the same devmode that it replaced.
//
// Pass-through: 1 KiB to 1 MiB sent as PASSTHROUGH sends it (the stream flushed, the bytes
// handed to the channel in pieces, at most 65535 bytes per escape) to a spooler job, against
// WritePrinter of the same bytes in one call.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "gr64/lib/framing/doc_refresh.h"
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "gr64/lib/stream/output_stream.h"

namespace {

using benchprinter::Printer;

constexpr DWORD kRefreshMerge = 0x20008;
constexpr char16_t kLibrary[] = u"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\ZORJC64.DLL";

// Stores a user code and a password for the bench printer through its library, once.
bool StoreJobInfo() {
  static int stored = -1;
  if (stored >= 0) return stored == 1;
  stored = 0;
  HMODULE library = LoadLibraryW(kLibrary);
  if (!library) return false;
  auto get = reinterpret_cast<JcGetInterfaceFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, JC_GET_INTERFACE)));
  void *table = nullptr;
  if (get && get(JC_VERSION_JOB_INFO, &table) == JC_OK) {
    const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
    JcSession session = nullptr;
    if (ops->open(u"Bench Printer", &session) == JC_OK) {
      const std::u16string code = u"12345678", password = u"bench-password";
      stored = ops->set(session, JC_CAT_USER_CODE, JC_KIND_TEXT, code.c_str(), DWORD((code.size() + 1) * 2)) == JC_OK &&
               ops->set(session, JC_CAT_AUTH_PASSWORD, JC_KIND_TEXT, password.c_str(),
                        DWORD((password.size() + 1) * 2)) == JC_OK;
      ops->close(session);
    }
  }
  FreeLibrary(library);
  return stored == 1;
}

// A renderer's context and the job's devmode copy.
struct Job {
  DriverContext *context = nullptr;
  std::vector<BYTE> devmode;
  explicit Job(HANDLE printer) {
    context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    if (context) devmode.assign(context->devmode, context->devmode + DevmodeGetTotalSize());
  }
  ~Job() {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
  }
};

void BM_StartDocRefreshAndFetch(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  if (!StoreJobInfo()) return state.SkipWithError("no job-information library");
  Job job(printer);
  if (!job.context) return state.SkipWithError("no context");
  PaperSubstitutions substitutions = {};
  for (auto _ : state)
    DocRefreshSettings(job.context, job.devmode.data(), DWORD(job.devmode.size()), kRefreshMerge, printer, 0,
                       &substitutions);
}
BENCHMARK(BM_StartDocRefreshAndFetch)->Unit(benchmark::kMicrosecond);

void BM_StartDocPlainMerge(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  Job job(printer);
  if (!job.context) return state.SkipWithError("no context");
  for (auto _ : state) DevmodeMerge(job.context, job.devmode.data(), DWORD(job.devmode.size()), kRefreshMerge);
}
BENCHMARK(BM_StartDocPlainMerge)->Unit(benchmark::kMicrosecond);

// A spooler job opened and deleted around each iteration, outside the timing.
DWORD StartJob(benchmark::State &state, HANDLE printer) {
  state.PauseTiming();
  DOC_INFO_1W di = {(LPWSTR)u"bench", nullptr, (LPWSTR)u"RAW"};
  const DWORD id = StartDocPrinterW(printer, 1, reinterpret_cast<LPBYTE>(&di));
  state.ResumeTiming();
  return id;
}
void EndJob(benchmark::State &state, HANDLE printer, DWORD id) {
  state.PauseTiming();
  EndDocPrinter(printer);
  SetJobW(printer, id, 0, nullptr, JOB_CONTROL_DELETE);
  state.ResumeTiming();
}

void BM_PassThroughToSpooler(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  const size_t size = size_t(state.range(0));
  const std::vector<BYTE> bytes(size, 0x5A);
  DWORD flags = 0, page = 1;
  BOOL binder = TRUE;
  auto *stream = new OutputStream();
  stream->pdev = {&flags, &page, &binder, nullptr, nullptr, nullptr, nullptr};
  stream->channel = {reinterpret_cast<HMODULE>(1), printer, WritePrinter};
  StreamReset(stream);
  for (auto _ : state) {
    const DWORD id = StartJob(state, printer);
    if (!id) return state.SkipWithError("no job");
    for (size_t at = 0; at < size; at += 0xFFFF) {
      const DWORD n = DWORD(size - at < 0xFFFF ? size - at : 0xFFFF);
      if (!StreamPassThrough(stream, bytes.data() + at, n)) return state.SkipWithError("write failed");
    }
    EndJob(state, printer, id);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
  StreamFreeBlocks(stream);
  delete stream;
}
BENCHMARK(BM_PassThroughToSpooler)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMicrosecond);

void BM_WritePrinterReference(benchmark::State &state) {
  HANDLE printer = Printer().printer;
  if (!printer) return state.SkipWithError("no printer");
  const size_t size = size_t(state.range(0));
  const std::vector<BYTE> bytes(size, 0x5A);
  for (auto _ : state) {
    const DWORD id = StartJob(state, printer);
    if (!id) return state.SkipWithError("no job");
    DWORD written = 0;
    if (!WritePrinter(printer, const_cast<BYTE *>(bytes.data()), DWORD(size), &written) || written != size)
      return state.SkipWithError("write failed");
    EndJob(state, printer, id);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_WritePrinterReference)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
