// The zeptsim tool's 'api ... get' and 'set' over status identifiers 38-58 and 257-269 of the
// sample model: colour values and their object variants, the header and footer's parts mask and
// versions, the extended sub-codes per API version (versions, track ID, refused finishing
// switches), copy guard, the manual tray, the fold function switched off, and the identifiers
// the model lacks the capability for. The answers are kept in
// tests/golden/api_status_objects.txt; to renew it after a deliberate change, run the test with
// ZEPT_GOLDEN_WRITE=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden_text.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api_status_objects {

namespace {

using Result = zepttest::CommandResult;

constexpr char kGolden[] = ZEPT_SOURCE_DIR "/tests/golden/api_status_objects.txt";

class ZeptsimApiStatusObjectsTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimApiStatusObjectsTest, SetsAndGetsOfTheSampleModel) {
  ASSERT_EQ(0, zepttest::RunZeptsim(M() + "driver ini set ZEPTAPIVer 16").exit);
  const char *kRuns[] = {
      // Colour values (locked by the user quality; the sample model has no colour nodes), the header and footer's mask cut
      // to three bits and its sizes per version, copy guard and the switched-off settings.
      "api Office enable init 16 get 38 get 40 set 40 value=5 set 39 value=255 get 43"
      " set 47 parts=15 'font-name=DejaVu Sans' set 47 parts=8 get 47 1 get 47 2 get 47 3"
      " set 55 mode=1 set 55 mode=4 set 58 on=0 orientation=9 get 58 set 51 fold-type=5 on=0 get 51"
      " get 262 get 264 set 264 toner-save=1 on=1 disable",
      // Identifiers whose capability the sample model lacks: -1 also without a structure.
      "api Office enable init 16 get 52 get 53 get 54 get 55 get 56 2 get 57 get 265 get 266 get 267 get 268"
      " get 269 set 52 value=1 set 266 value=1 set 269 value=200 disable",
      // The extended sub-codes: versions, a track ID cut to 20 characters, one with a double quote
      // refused, finishing switches refused from version 12 and accepted unchanged below it.
      "api Office enable init 16 get 50 set 50 sub-code=256 text=TRACK-ABCDEFGHIJKLMNOPQRSTUVWXYZ"
      " set 50 sub-code=256 'text=A\\x22B' set 50 sub-code=250 set 50 sub-code=247 value=256 disable",
      "api Office enable init 11 set 50 sub-code=250 set 50 sub-code=254 value=1 disable",
      // The sample offers the user quality: the resolution is locked (last error 1000) until the
      // user quality is the current settings, then taken (1200 dpi), and locked again once the
      // print mode decides the quality (with the fine balance that 1200 dpi keeps).
      "api Office enable init 16 set 34 value=4 set 262 user-macro=160 on=1 get 262 set 34 value=4 get 34"
      " set 262 on=0 balance-macro=18 set 34 value=3 disable",
      // Below version 10 the header and footer's version 2 is not available.
      "api Office enable init 9 get 47 2 get 47 1 set 47 version=2 parts=0 disable",
  };
  std::string all;
  for (const char *run : kRuns) {
    Result r = zepttest::RunZeptsim(M() + run);
    // A run whose status call answers -1 fails (exit 1), naming how many did.
    ASSERT_TRUE(r.exit == 0 || r.exit == 1) << run << ": " << r.output;
    all += "== " + std::string(run) + "\n" + r.output + "exit " + std::to_string(r.exit) + "\n";
  }
  zepttest::ExpectGoldenText(kGolden, all);
}

}  // namespace

}  // namespace test_zeptsim_api_status_objects
