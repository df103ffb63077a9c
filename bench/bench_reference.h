// The reference the driver benchmarks are measured against: copying one whole devmode buffer,
// timed once per process.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include <windows.h>
#include "core/devmode/devmode_layout.h"

namespace benchprinter {

// Nanoseconds of one copy of a whole devmode buffer.
inline double DevmodeCopyNanoseconds() {
  static double ns = [] {
    std::vector<BYTE> from(DEVMODE_BUFFER_SIZE, 1), to(DEVMODE_BUFFER_SIZE);
    constexpr int kRounds = 200000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; i++) {
      from[i % DEVMODE_BUFFER_SIZE] = (BYTE)i;
      memcpy(to.data(), from.data(), DEVMODE_BUFFER_SIZE);
      benchmark::DoNotOptimize(to.data());
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
  }();
  return ns;
}

}  // namespace benchprinter
