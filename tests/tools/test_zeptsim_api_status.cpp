// The zeptsim tool's 'api ... get' and 'set' over the status identifiers of the sample model:
// answers, last errors, changed identifiers and the structures by field, for accepted and
// refused sets, newer structures in modes 1 and 2, hostile values (margins of 0xFFFFFFFF,
// version 0, a path with CR LF) and the narrower bitmap below version 6. The answers are kept in
// tests/golden/api_status_sample.txt; to renew it after a deliberate change, run the test with
// ZEPT_GOLDEN_WRITE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_status_sample.txt";

class ZeptsimApiStatusTest : public zepttest::ZeptsimOfficeTest {};

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(ZeptsimApiStatusTest, SetsAndGetsOfTheSampleModel) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  const char *kRuns[] = {
      // Plain values, a refused value, functions on and off, the custom paper, hostile values.
      "api Office enable init 16 get 9 set 9 value=3 get 9 set 9 value=0 get 9 get 14 1 set 14 type=1 on=1"
      " set 15 type=1 on=1 get 15 1 set 15 type=0xFFFF on=0 get 15 1"
      " set 7 version=1 paper=256 width=2970 length=2100 get 7 1 set 7 version=0 paper=1"
      " set 18 direction=1 margin-x=0xFFFFFFFF margin-y=0xFFFFFFFF set 15 type=1 on=1 odd-margin=0xFFFFFFFF"
      " set 1 'path=C:\\none\\x0d\\x0a.zst' get 7 0 get 7 3 get 37 set 99 +4=1 disable",
      // A newer structure: refused unchanged in mode 2, applied in mode 1; both answer version 1.
      "api Office enable init 16 set 9 version=99 value=5 get 9 1 disable --mode 2",
      "api Office enable init 16 set 9 version=99 value=5 get 9 1 disable --mode 1",
      // Below version 6: a 32-byte bitmap, and identifier 7's version 2 is not available.
      "api Office enable init 5 set 9 value=2 get 7 2 set 7 version=2 paper=1 disable",
  };
  std::string all;
  for (const char *run : kRuns) {
    Result r = zepttest::RunZeptsim(M() + run);
    ASSERT_EQ(0, r.exit) << run << ": " << r.output;
    all += "== " + std::string(run) + "\n" + r.output;
  }
  if (getenv("ZEPT_GOLDEN_WRITE")) std::ofstream(kGolden, std::ios::binary) << all;
  std::ifstream in(kGolden, std::ios::binary);
  ASSERT_TRUE(in) << kGolden;
  std::ostringstream golden;
  golden << in.rdbuf();
  std::vector<std::string> want = Lines(golden.str()), got = Lines(all);
  for (size_t i = 0; i < want.size() && i < got.size(); i++) ASSERT_EQ(want[i], got[i]) << "line " << i + 1;
  EXPECT_EQ(want.size(), got.size());
}

TEST_F(ZeptsimApiStatusTest, MalformedCallsCallNothing) {
  struct Row {
    const char *args;
    const char *first;  // the first line of the output
  };
  static const Row kRows[] = {
      {"api Office enable get", "zeptsim: 'get' takes an identifier"},
      {"api Office enable get x", "zeptsim: 'get' takes an identifier"},
      {"api Office enable set 9", "zeptsim: 'set' takes FIELD=VALUE after the identifier"},
      {"api Office enable set 9 nosuch=1", "zeptsim: no field 'nosuch'"},
      {"api Office enable set 9 value=x", "zeptsim: 'x' is not a number"},
      {"api Office enable set 9 value=0x100000000", "zeptsim: '0x100000000' is not a number"},
      {"api Office enable set 99 +4096=1", "zeptsim: no byte offset '4096' in a structure"},
      {"api Office enable set 9 value=1 --mode x", "zeptsim: --mode takes a number"},
  };
  for (const Row &r : kRows) {
    Result result = zepttest::RunZeptsim(M() + r.args);
    EXPECT_EQ(2, result.exit) << r.args;
    EXPECT_EQ(r.first, Lines(result.output).empty() ? "" : Lines(result.output)[0]) << r.args;
    EXPECT_EQ(std::string::npos, result.output.find("enable:")) << r.args;
  }
}

}  // namespace
