// The job-information fetch of a document's settings merge (JobInfoFetchByMask with mask
// 0x389F: load the library, open a connection, read nine categories the user stored, close,
// unload), the same fetch with the library kept loaded as a sheet's merge makes it, and a bare
// load and free of the library with its interface taken and given back.
#include <benchmark/benchmark.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "bench/bench_printer.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "gr64/lib/jobinfo/job_info_ops.h"
#include "ui64/devicecomm/jobinfo_client.h"

namespace {

constexpr DWORD kFetchMask = 0x389F;

template <typename Fn>
Fn Export(HMODULE module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

// A sheets context of the bench printer and the library's full path; the user's nine categories
// stored through the library once.
struct Setup {
  DriverContext *context = nullptr;
  std::u16string library;
  Setup() {
    HANDLE printer = benchprinter::Printer().printer;
    if (!printer || !(context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr))) return;
    library = PathGetDriverDirFile(context, JC_LIBRARY_NAME);
    HMODULE module = LoadLibraryW(library.c_str());
    auto get = module ? Export<JcGetInterfaceFn>(module, JC_GET_INTERFACE) : nullptr;
    void *table = nullptr;
    JcSession session = nullptr;
    if (get && get(JC_VERSION_JOB_INFO, &table) == JC_OK &&
        static_cast<const JobInfoOps *>(table)->open(u"Bench Printer", &session) == JC_OK) {
      const JobInfoOps *ops = static_cast<const JobInfoOps *>(table);
      const struct {
        DWORD category;
        const char16_t *text;
      } kTexts[] = {{1, u"12345678"}, {2, u"Owner Name"},  {3, u"jobpw"},    {4, u"userid"},   {5, u"Document"},
                    {8, u"stored"},   {9, u"auth-user"},   {10, u"auth-pw"}, {11, u"net-key"}};
      for (const auto &t : kTexts)
        ops->set(session, t.category, JC_KIND_TEXT, t.text, DWORD((std::char_traits<char16_t>::length(t.text) + 1) * 2));
      ops->close(session);
    } else {
      context = nullptr;
    }
    if (module) FreeLibrary(module);
  }
};

Setup &Bench() {
  static Setup s;
  return s;
}

void BM_JobInfoFetchByMask389F(benchmark::State &state) {
  Setup &s = Bench();
  if (!s.context) return state.SkipWithError("no printer with the job-information library");
  for (auto _ : state) {
    JobInfoFetchByMask(s.context, kFetchMask);
    benchmark::DoNotOptimize(s.context->devmode);
  }
}
BENCHMARK(BM_JobInfoFetchByMask389F)->Unit(benchmark::kMicrosecond);

// The same fetch as a sheet's merge makes it: the library stays loaded with the context between
// fetches, each of which still opens and closes its own connection.
void BM_JobInfoFetchKeepingLibrary389F(benchmark::State &state) {
  Setup &s = Bench();
  if (!s.context) return state.SkipWithError("no printer with the job-information library");
  for (auto _ : state) {
    JobInfoFetchKeepingLibrary(s.context, kFetchMask);
    benchmark::DoNotOptimize(s.context->devmode);
  }
  JobInfoRelease(s.context);
}
BENCHMARK(BM_JobInfoFetchKeepingLibrary389F)->Unit(benchmark::kMicrosecond);

void BM_JobInfoBareLoadAndFree(benchmark::State &state) {
  Setup &s = Bench();
  if (!s.context) return state.SkipWithError("no printer with the job-information library");
  for (auto _ : state) {
    HMODULE module = LoadLibraryExW(s.library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    auto get = module ? Export<JcGetInterfaceFn>(module, JC_GET_INTERFACE) : nullptr;
    auto dispose = module ? Export<JcDisposeInterfaceFn>(module, JC_DISPOSE_INTERFACE) : nullptr;
    void *table = nullptr;
    if (!get || !dispose || get(JC_VERSION_JOB_INFO, &table) != JC_OK) return state.SkipWithError("no library");
    dispose(table);
    FreeLibrary(module);
  }
}
BENCHMARK(BM_JobInfoBareLoadAndFree)->Unit(benchmark::kMicrosecond);

}  // namespace
