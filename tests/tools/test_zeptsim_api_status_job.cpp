// The zeptsim tool's 'api ... get' and 'set' over the print-method, watermark and finishing
// status identifiers of the sample model: the print method with its texts (passwords shown
// hidden), hostile names with CR LF and a double quote, the user ID alone, watermark slot 256
// defined, read back and selected, tray information, index paper, folding and chapters. The
// answers are kept in tests/golden/api_status_job.txt; to renew it after a deliberate change,
// run the test with ZEPT_GOLDEN_WRITE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden_text.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_status_job {

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_status_job.txt";

class ZeptsimApiStatusJobTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimApiStatusJobTest, PrintMethodWatermarksAndFinishing) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  const char *kRuns[] = {
      // Print method: version 1 refused (8-digit job passwords), a hostile document name,
      // normal print with a user ID, the user ID alone with CR LF, and the gets.
      "api Office enable init 16 get 10 1 set 10 version=1 method=0 mask=1 user-id=ANN1"
      " set 10 version=2 method=1 mask=0x81 user-id=ANN1 job-password=12a4"
      " set 10 version=3 method=3 mask=0x11 user-id=ANN1 'document=Doc\\x0d\\x0aX'"
      " set 10 version=3 method=3 mask=0x11 user-id=ANN1 'document=Doc\\x22'"
      " set 10 version=2 method=0 mask=1 user-id=ANN1 get 10 2"
      " set 26 'user-id=AB\\x0d\\x0a' set 26 user-id=ABCD1234 get 26 1 disable",
      // Watermark slot 256: none yet, defined, read back, selected; number 0 is not a watermark.
      "api Office enable init 16 get 16 2 set 17 number=256 on=1"
      " set 16 version=2 kind=1 position=64 angle=45 color=1 density=50 size=48 text=DRAFT 'font=DejaVu Sans'"
      " get 16 2 set 17 number=256 on=1 get 17 1 set 17 number=0 on=1 disable",
      // Finishing and paper path: tray information of an unlisted tray, index paper without its
      // media, folding off and its get, chapters switched on without any, page separation
      // without its switch.
      "api Office enable init 16 get 63 1 set 62 mode=1 set 79 type=255 flags=3 get 79 1"
      " set 67 version=1 on=1 operation=0 get 67 2 set 73 value=1 get 73 1 get 59 1 get 60 1 disable",
  };
  std::string all;
  for (const char *run : kRuns) {
    Result r = zepttest::RunZeptsim(M() + run);
    // A run whose status call answers -1 fails (exit 1), naming how many did.
    ASSERT_TRUE(r.exit == 0 || r.exit == 1) << run << ": " << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("12a4")) << "a password printed in the clear";
    all += "== " + std::string(run) + "\n" + r.output + "exit " + std::to_string(r.exit) + "\n";
  }
  zepttest::ExpectGoldenText(kGolden, all);
}

}  // namespace

}  // namespace test_zeptsim_api_status_job
