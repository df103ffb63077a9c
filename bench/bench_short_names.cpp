// Cost of 8.3 aliases on the simulated drive: a long name's attributes (which never look at the
// aliases), the same file through its alias (looked up in the machine's database once no long
// name matches), a name that matches nothing, the short form of a path, and a listing that
// reports every entry's alias.
#include <benchmark/benchmark.h>

#include <string>

#include <windows.h>
#include "tests/support/temp_machine.h"

namespace {

// One machine for the whole run: C:\Short Names\ holds 100 files with long names.
struct BenchMachine {
  zepttest::TempMachine machine;
  BenchMachine() {
    CreateDirectoryW(u"C:\\Short Names", nullptr);
    for (int i = 0; i < 100; i++) {
      std::string n = "C:\\Short Names\\Settings file " + std::to_string(i) + ".zst";
      std::u16string path(n.begin(), n.end());
      HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      CloseHandle(h);
    }
    char16_t buf[MAX_PATH];
    GetShortPathNameW(u"C:\\Short Names\\Settings file 0.zst", buf, MAX_PATH);
  }
};

BenchMachine &Machine() {
  static BenchMachine m;
  return m;
}

void BM_Attributes_LongName(benchmark::State &state) {
  Machine();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(u"C:\\Short Names\\Settings file 50.zst"));
}
BENCHMARK(BM_Attributes_LongName);

void BM_Attributes_Alias(benchmark::State &state) {
  Machine();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(u"C:\\SHORTN~1\\SETTIN~1.ZST"));
}
BENCHMARK(BM_Attributes_Alias);

void BM_Attributes_Missing(benchmark::State &state) {
  Machine();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(u"C:\\Short Names\\no such file.zst"));
}
BENCHMARK(BM_Attributes_Missing);

void BM_ShortPathName(benchmark::State &state) {
  Machine();
  char16_t buf[MAX_PATH];
  for (auto _ : state)
    benchmark::DoNotOptimize(GetShortPathNameW(u"C:\\Short Names\\Settings file 50.zst", buf, MAX_PATH));
}
BENCHMARK(BM_ShortPathName);

void BM_FindAll(benchmark::State &state) {
  Machine();
  for (auto _ : state) {
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(u"C:\\Short Names\\*", &d);
    int n = 0;
    if (h != INVALID_HANDLE_VALUE) {
      do n++;
      while (FindNextFileW(h, &d));
      FindClose(h);
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_FindAll);

}  // namespace
