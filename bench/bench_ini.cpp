// GetPrivateProfileStringW on a 200-key file (first, middle and last key) against the same
// lookup done with a plain POSIX read and a minimal parse, to show what the Windows rules,
// path resolution, access check and code page conversion cost on top of the file read.
// WritePrivateProfileStringW of n new keys into one file against the same number of plain POSIX
// atomic replaces (temporary file, fsync, rename, folder fsync) and against one such replace
// without the syncs, to show how much of a key's write is the durable replace itself.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/temp_machine.h"
#include "zeptsim/machine.h"

namespace {

const int kKeys = 200;
const int kPicks[] = {0, kKeys / 2, kKeys - 1};

struct BenchMachine {
  zepttest::TempMachine machine;
  std::string iniHost;
  BenchMachine() {
    char buf[4096];
    DWORD n = ZeptHostPathOf(u"C:\\Windows\\bench.ini", buf, sizeof buf);
    iniHost.assign(buf, n);
    std::ofstream f(iniHost, std::ios::binary);
    f << "; benchmark file\r\n[other]\r\nx=1\r\n[Settings]\r\n";
    for (int k = 0; k < kKeys; k++) f << "Key" << k << " = value number " << k << "\r\n";
  }
};

BenchMachine &Machine() {
  static BenchMachine m;
  return m;
}

void BM_GetPrivateProfileString(benchmark::State &state) {
  Machine();
  std::string k = "Key" + std::to_string(kPicks[state.range(0)]);
  std::u16string key(k.begin(), k.end());
  WCHAR buf[64];
  for (auto _ : state) {
    DWORD n = GetPrivateProfileStringW(u"Settings", key.c_str(), u"", buf, 64, u"bench.ini");
    benchmark::DoNotOptimize(n);
    if (n == 0) state.SkipWithError("key not found");
  }
}
BENCHMARK(BM_GetPrivateProfileString)->Arg(0)->Arg(1)->Arg(2)->ArgName("first_middle_last");

// The baseline: read the whole file and scan it for the section and the key, case-sensitively,
// without trimming rules, conversions or checks.
void BM_PosixReadMinimalParse(benchmark::State &state) {
  const std::string &path = Machine().iniHost;
  std::string key = "Key" + std::to_string(kPicks[state.range(0)]) + " ";
  std::string data;
  for (auto _ : state) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    off_t size = lseek(fd, 0, SEEK_END);
    data.resize((size_t)size);
    pread(fd, data.data(), data.size(), 0);
    close(fd);
    size_t sec = data.find("[Settings]");
    size_t at = data.find("\n" + key, sec);
    size_t eq = data.find('=', at);
    size_t end = data.find('\r', eq);
    std::string value = data.substr(eq + 2, end - eq - 2);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_PosixReadMinimalParse)->Arg(0)->Arg(1)->Arg(2)->ArgName("first_middle_last");

// Nanoseconds of one POSIX atomic replace of a small file in `dir`: durable (the data and the
// folder flushed, as the machine's atomic write does) or not.
double PosixReplaceNanoseconds(const std::string &dir, bool durable) {
  const std::string path = dir + "/posix_ref.ini", tmp = path + ".tmp";
  const std::string data = "[Settings]\r\nKey=value\r\n";
  constexpr int kRounds = 50;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; i++) {
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(write(fd, data.data(), data.size()));
    if (durable) fsync(fd);
    close(fd);
    rename(tmp.c_str(), path.c_str());
    if (durable) {
      int d = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      fsync(d);
      close(d);
    }
  }
  unlink(path.c_str());
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// Writes n new keys into a fresh file, one WritePrivateProfileStringW each (as a settings save
// does); x_durable_replace is the time per key over one durable POSIX replace, x_plain_replace
// over one replace without syncs.
void BM_WritePrivateProfileKeys(benchmark::State &state) {
  const std::string &iniHost = Machine().iniHost;
  const std::string dir = iniHost.substr(0, iniHost.rfind('/'));
  const int n = (int)state.range(0);
  std::vector<std::u16string> keys;
  for (int k = 0; k < n; k++) {
    std::string s = "Key" + std::to_string(k);
    keys.emplace_back(s.begin(), s.end());
  }
  double ns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DeleteFileW(u"C:\\Windows\\bench_write.ini");
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    for (const std::u16string &key : keys)
      if (!WritePrivateProfileStringW(u"Settings", key.c_str(), u"value", u"bench_write.ini")) state.SkipWithError("write failed");
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  double perKey = ns / (double)state.iterations() / n;
  state.counters["us_per_key"] = perKey / 1000.0;
  state.counters["x_durable_replace"] = perKey / PosixReplaceNanoseconds(dir, true);
  state.counters["x_plain_replace"] = perKey / PosixReplaceNanoseconds(dir, false);
}
BENCHMARK(BM_WritePrivateProfileKeys)->Arg(10)->Arg(50)->Arg(200)->ArgName("keys")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
