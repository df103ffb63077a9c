// A text compared with its golden file, line by line so that a failure names the first line
// that differs. Running a test with ZEPT_GOLDEN_WRITE=1 renews the file after a deliberate
// change.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zepttest {

inline void ExpectGoldenText(const std::string &path, const std::string &text) {
  if (getenv("ZEPT_GOLDEN_WRITE")) std::ofstream(path, std::ios::binary) << text;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::ostringstream golden;
  golden << in.rdbuf();
  std::istringstream want(golden.str()), got(text);
  std::string w, g;
  for (int line = 1;; line++) {
    const bool hasWant = bool(std::getline(want, w)), hasGot = bool(std::getline(got, g));
    if (!hasWant && !hasGot) break;
    ASSERT_TRUE(hasWant) << path << ": line " << line << " is extra: " << g;
    ASSERT_TRUE(hasGot) << path << ": line " << line << " is missing: " << w;
    ASSERT_EQ(w, g) << path << ": line " << line;
  }
  EXPECT_TRUE(golden.str() == text) << path << ": the line ends differ";
}

}  // namespace zepttest
