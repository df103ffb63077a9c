// Cost of the simulated drive against plain host calls: opening, reading and closing a small
// file, and querying attributes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>
#include "tests/support/temp_machine.h"
#include "zeptsim/machine.h"

namespace {

// One machine for the whole run, with a 1 KiB file at C:\bench\small.txt.
struct BenchMachine {
  zepttest::TempMachine machine;
  std::string hostFile;
  BenchMachine() {
    CreateDirectoryW(u"C:\\bench", nullptr);
    HANDLE h = CreateFileW(u"C:\\bench\\small.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::string data(1024, 'x');
    DWORD n;
    WriteFile(h, data.data(), (DWORD)data.size(), &n, nullptr);
    CloseHandle(h);
    hostFile = machine.root() + "/drive_c/bench/small.txt";
  }
};

BenchMachine &Machine() {
  static BenchMachine m;
  return m;
}

void BM_OpenReadClose_Simulated(benchmark::State &state) {
  Machine();
  char buf[1024];
  for (auto _ : state) {
    HANDLE h = CreateFileW(u"C:\\bench\\small.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD n = 0;
    ReadFile(h, buf, sizeof buf, &n, nullptr);
    CloseHandle(h);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_OpenReadClose_Simulated);

void BM_OpenReadClose_Posix(benchmark::State &state) {
  const std::string &path = Machine().hostFile;
  char buf[1024];
  for (auto _ : state) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t n = read(fd, buf, sizeof buf);
    close(fd);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_OpenReadClose_Posix);

void BM_GetFileAttributes_Simulated(benchmark::State &state) {
  Machine();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(u"C:\\bench\\small.txt"));
}
BENCHMARK(BM_GetFileAttributes_Simulated);

void BM_GetFileAttributes_MixedCase(benchmark::State &state) {
  Machine();
  for (auto _ : state) benchmark::DoNotOptimize(GetFileAttributesW(u"c:\\BENCH\\Small.TXT"));
}
BENCHMARK(BM_GetFileAttributes_MixedCase);

void BM_Stat_Posix(benchmark::State &state) {
  const std::string &path = Machine().hostFile;
  struct stat st;
  for (auto _ : state) benchmark::DoNotOptimize(stat(path.c_str(), &st));
}
BENCHMARK(BM_Stat_Posix);

}  // namespace
