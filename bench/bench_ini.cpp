// GetPrivateProfileStringW on a 200-key file (first, middle and last key) against the same
// lookup done with a plain POSIX read and a minimal parse, to show what the Windows rules,
// path resolution, access check and code page conversion cost on top of the file read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
