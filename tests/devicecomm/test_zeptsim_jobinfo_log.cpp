// zeptsim jobinfo log and usercode show as a user runs them: the library's calls recorded with
// the secrets masked, recording switched on and off, and the user code the driver loads from
// printer data and from the user-code ini.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_jobinfo_log {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimJobInfoLogTest : public zepttest::ZeptsimOfficeTest {
 protected:
  CommandResult Run(const std::string &args) { return RunZeptsim(M() + args); }
};

TEST_F(ZeptsimJobInfoLogTest, CallsRecordedSecretsMasked) {
  struct Step {
    const char *args;
    int exit;
    const char *expect;  // the whole output
  };
  const Step steps[] = {
      {"jobinfo log", 0, "no calls recorded (recording is off: 'jobinfo log on')\n"},
      {"jobinfo log on", 0, ""},
      {"jobinfo log", 0, "no calls recorded\n"},
      {"--as bob jobinfo set Office usercode=12345678 owner=Bob jobpassword=s3cret", 0, ""},
      {"jobinfo log", 0,
       "getinterface 517 -> 0\nopen \"Office\" -> 0\nset 1 kind 1 size 18 ******** -> 0\n"
       "set 2 kind 1 size 8 \"Bob\" -> 0\nset 3 kind 1 size 14 ******** -> 0\nclose -> 0\ndispose 517 -> 0\n"},
      // 5
      {"jobinfo log clear", 0, ""},
      {"jobinfo log", 0, "no calls recorded\n"},
      {"jobinfo log off", 0, ""},
      {"--as bob jobinfo show Office", 0, nullptr},
      {"jobinfo log", 0, "no calls recorded (recording is off: 'jobinfo log on')\n"},
      // 10
      {"jobinfo log now", 2, nullptr},
      {"jobinfo log on off", 2, nullptr},
  };
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  for (size_t i = 0; i < std::size(steps); i++) {
    CommandResult r = Run(steps[i].args);
    EXPECT_EQ(r.exit, steps[i].exit) << "step " << i << ": " << r.output;
    if (steps[i].expect) {
      EXPECT_EQ(r.output, steps[i].expect) << "step " << i;
    }
    EXPECT_EQ(r.output.find("s3cret"), std::string::npos) << "step " << i;
    EXPECT_EQ(r.output.find("12345678"), std::string::npos) << "step " << i;
  }
}

TEST_F(ZeptsimJobInfoLogTest, UserCodeShow) {
  const std::string ini = machine->root() + "/zoruser.ini";
  zepttest::WriteHostFile(ini, "[Office]\r\nUserCode=1\r\nUserCodeString=555\r\nUserCodeFIX=1\r\n");
  struct Step {
    const char *args;
    int exit;
    const char *expect;  // text the output holds
  };
  const Step steps[] = {
      {"usercode show Office", 0, "zdmLogCodeUse   0\nzdmLogCode      \"\"\nzdmDllLogCode   \"\"\nzdmUserCodeFIX  0\n"},
      {"file put ZORUSER 'C:\\_zept\\zoruser.ini'", 0, ""},
      {"--as bob usercode show Office", 0,
       "zdmLogCodeUse   1\nzdmLogCode      (hidden, 3 characters)\nzdmDllLogCode   (hidden, 3 characters)\nzdmUserCodeFIX  1\n"},
      {"printer data set Office ServerUse binary 01", 0, ""},
      {"printer data set Office UserCodeUse binary 01", 0, ""},
      // 5
      {"printer data set Office UserCode binary 3837363534333231", 0, ""},
      {"--as bob usercode show Office", 0, "zdmLogCodeUse   1\nzdmLogCode      (hidden, 8 characters)\n"},
      {"usercode show Nowhere", 1, "no printer 'Nowhere'"},
      {"usercode show", 2, ""},
  };
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  for (size_t i = 0; i < std::size(steps); i++) {
    std::string args = steps[i].args;
    const size_t at = args.find("ZORUSER");
    if (at != std::string::npos) args.replace(at, 7, ini);
    CommandResult r = Run(args);
    EXPECT_EQ(r.exit, steps[i].exit) << "step " << i << ": " << r.output;
    EXPECT_NE(r.output.find(steps[i].expect), std::string::npos) << "step " << i << ": " << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_jobinfo_log
