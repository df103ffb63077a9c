// The zeptsim tool's 'api' (a program loading the service library and calling the settings
// API) and 'driver ini set' (the API ini's version key): the version handshake, enables as a
// user and as the administrator, last errors, the quality round trip, stale handles, two
// printers in one process and names the API refuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_api {

namespace {

using Result = zepttest::CommandResult;

class ZeptsimApiTest : public zepttest::ZeptsimOfficeTest {};

TEST_F(ZeptsimApiTest, CallsInOrder) {
  ASSERT_EQ(zepttest::RunZeptsim(M() + "user add alice").exit, 0);
  ASSERT_EQ(zepttest::RunZeptsim(M() + "printer add Second --driver \"Zept Z4010\"").exit, 0);
  const std::string longName(300, 'N');
  struct Row {
    std::string args;
    int exit;
    const char *output;  // the whole output
  };
  const Row rows[] = {
      // No key: version 3, no last errors.
      {"api Office check enable lasterror caps 0 disable", 0,
       "check: 3 (API version 3)\nenable: 1\nlasterror 1: -1\ncaps 0: 32 ffffffffe0000000000000000000000000000000000000000000000000000000\n"
       "disable 1: 1\n"},
      {"driver ini set ZEPTAPIVer 20", 0, "[ZEPTAPI] ZEPTAPIVer=20 in C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptdef.ini\n"},
      {"api Office check enable init 12 lasterror caps 0 disable", 0,
       "check: 16 (API version 16)\nenable: 1\ninit 12: 1\nlasterror 1: 0\ncaps 0: 64 "
       "fffffffff7effff0000000000000000000000000000000000000000000000000fdf8000000000000000000000000000000000000000000000000000000000000\n"
       "disable 1: 1\n"},
      // As a standard user; the quality copy round trip; a stale handle afterwards.
      {"--as alice api Office enable init 9 lasterror quality save quality restore disable lasterror quality save", 0,
       "enable: 1\ninit 9: 1\nlasterror 1: 0\nquality save: 1\nquality restore: 1\ndisable 1: 1\nlasterror 1: -1\n"
       "quality save: 0\n"},
      // Values are not reused: a second enable after a disable gets a new one; the old one stays dead.
      {"api Office enable disable enable handle 1 lasterror quality restore handle 2 init 9 lasterror disable", 0,
       "enable: 1\ndisable 1: 1\nenable: 2\nlasterror 1: -1\nquality restore: 0\ninit 9: 1\nlasterror 2: 0\n"
       "disable 2: 1\n"},
      // Two printers of different driver names in one process, both open at once.
      {"api Office enable printer Second enable init 9 lasterror handle 1 lasterror disable handle 2 disable", 0,
       "enable: 1\nenable: 2\ninit 9: 1\nlasterror 2: 0\nlasterror 1: 0\ndisable 1: 1\ndisable 2: 1\n"},
      {"driver ini set ZEPTAPIVer 2", 0, "[ZEPTAPI] ZEPTAPIVer=2 in C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptdef.ini\n"},
      {"api Office check enable init 9 lasterror disable", 0, "check: 2 (API version 2)\nenable: 1\ninit 9: 1\nlasterror 1: -1\ndisable 1: 1\n"},
      {"--as alice driver ini set ZEPTAPIVer 16", 1, "zeptsim: changing the driver's files needs an administrator\n"},
      {"driver ini set ZEPTAPIVer", 0, "[ZEPTAPI] ZEPTAPIVer removed from C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptdef.ini\n"},
      // Names the API refuses: none of these reaches a printer.
      {"api " + longName + " check enable lasterror", 0, "check: 3 (API version 3)\nenable: 0\nlasterror 0: -1\n"},
      {"api Nowhere check enable", 0, "check: 3 (API version 3)\nenable: 0\n"},
      {"api Office frobnicate", 2, nullptr},
      {"api Office init", 2, nullptr},
      {"api Office caps 4294967296", 2, nullptr},
      {"api Office quality keep", 2, nullptr},
      {"driver ini set Other 1", 2, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Result r = zepttest::RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(rows[i].exit, r.exit) << i << ": " << r.output;
    if (rows[i].output) { EXPECT_EQ(rows[i].output, r.output) << i; }
  }
}

}  // namespace

}  // namespace test_zeptsim_api
