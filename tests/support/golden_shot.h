// A shot compared with its golden image in tests/golden/ui: at most 0.5 % of its pixels may
// differ; on more, the difference image is written beside the build. Running a test with
// ZEPT_UPDATE_GOLDEN=1 writes the golden image instead of comparing.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"

namespace zepttest {

inline void ExpectGoldenShot(const std::string &got, const std::string &name) {
  const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui/" + name;
  ASSERT_TRUE(HostFileExists(got)) << got;
  if (getenv("ZEPT_UPDATE_GOLDEN")) {
    WriteHostFile(golden, ReadHostFile(got));
    return;
  }
  const std::string png = ReadHostFile(golden);
  ASSERT_GE(png.size(), 24u) << golden;
  auto be32 = [&](size_t at) {
    return (uint32_t)(uint8_t)png[at] << 24 | (uint32_t)(uint8_t)png[at + 1] << 16 |
           (uint32_t)(uint8_t)png[at + 2] << 8 | (uint32_t)(uint8_t)png[at + 3];
  };
  const uint64_t pixels = (uint64_t)be32(16) * be32(20);  // the IHDR chunk's width and height
  const std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-" + name;
  const LONG differing = ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str());
  ASSERT_GE(differing, 0) << name;
  EXPECT_LE((uint64_t)differing * 1000, pixels * 5)
      << name << ": " << differing << " of " << pixels << " pixels differ; see " << diff;
}

// Writes the shot of `window` to the host path `got` and compares it as above.
inline void ExpectGoldenShot(HWND window, const std::string &got, const std::string &name) {
  ASSERT_TRUE(ZeptShotWrite(window, got.c_str())) << name;
  ExpectGoldenShot(got, name);
}

}  // namespace zepttest
