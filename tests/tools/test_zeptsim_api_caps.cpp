// The zeptsim tool's 'api ... caps ID' over every capability identifier of the sample model, as
// a program of the maker asks for them (the count, then a buffer of that many entries, then the
// handle's last error), at API versions 3, 9 and 16 on a machine with the Japanese code page.
// The answers are kept in tests/golden/api_caps_sample.txt; to renew it after a deliberate
// change, run the test with ZEPT_GOLDEN_WRITE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden_text.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_caps {

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_caps_sample.txt";

class ZeptsimApiCapsTest : public zepttest::ZeptsimOfficeTest {};

// Every identifier a caller may name: 1-127, 257-282 and the extra one (those past the
// version's limits answer 0).
std::string EveryCaps() {
  std::string calls;
  for (int id = 1; id <= 127; id++) calls += " caps " + std::to_string(id);
  for (int id = 257; id <= 282; id++) calls += " caps " + std::to_string(id);
  return calls + " caps 0x30000";
}

TEST_F(ZeptsimApiCapsTest, EveryIdentifierAtThreeVersions) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "machine set acp 932").exit);
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  std::string all;
  for (const char *version : {"3", "9", "16"}) {
    Result r = zepttest::RunZeptsim(M() + "api Office check enable init " + version + " caps 0" + EveryCaps() +
                                    " lasterror disable");
    ASSERT_EQ(0, r.exit) << version << ": " << r.output;
    all += "== version " + std::string(version) + "\n" + r.output;
  }
  zepttest::ExpectGoldenText(kGolden, all);
}

}  // namespace

}  // namespace test_zeptsim_api_caps
