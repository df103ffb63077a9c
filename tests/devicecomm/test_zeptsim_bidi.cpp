// zeptsim's printer status, printer attr and bidi commands as a user runs them: a scripted
// device refreshed by an administrator and by a standard user, and the command lines refused.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_bidi {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimBidiTest : public zepttest::ZeptsimOfficeTest {
 protected:
  CommandResult Run(const std::string &args) { return RunZeptsim(M() + args); }
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    // The factory settings file names the driver's model.
    const std::string ini = machine->root() + "/def.ini";
    zepttest::WriteHostFile(ini, "[Models]\r\nZept Z2200=ZEPT X\r\n");
    CommandResult put = Run("file put " + ini + " 'C:\\Windows\\System32\\spool\\drivers\\x64\\3\\zeptdef.ini'");
    ASSERT_EQ(put.exit, 0) << put.output;
  }
};

TEST_F(ZeptsimBidiTest, RefreshAsAdministratorAndAsUser) {
  struct Step {
    const char *args;
    int exit;
    const char *expect;  // text the output holds
  };
  const Step steps[] = {
      {"bidi refresh Office", 1, "did not answer"},  // no script yet
      {"printer status set Office model='ZEPT X' trays=3,4 memory=262144 version=V9", 0, ""},
      {"printer status show Office", 0, "trays=3,4"},
      {"printer attr Office -- -bidi", 0, ""},
      {"bidi refresh Office", 1, "did not answer"},  // 4: no attribute
      {"printer attr Office +bidi", 0, ""},
      {"printer data set Office BidiFlag binary 00000000", 0, ""},
      {"--as bob bidi refresh Office", 0, "memory (MB): 256"},
      {"bidi state Office", 0, "bidi ini: BidiFlag 1, BidiExFlag 1"},
      {"bidi state Office", 0, "printer data: BidiFlag 0"},  // 9
      {"bidi refresh Office --light", 0, "versions read"},
      {"bidi refresh Office", 0, "trays present: 0,1"},
      {"bidi state Office", 0, "bidi ini: no state"},
      {"bidi state Office", 0, "printer data: BidiFlag 1"},
      {"printer status clear Office", 0, ""},  // 14
      {"printer status show Office", 0, "no status script"},
  };
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  for (size_t i = 0; i < std::size(steps); i++) {
    CommandResult r = Run(steps[i].args);
    EXPECT_EQ(r.exit, steps[i].exit) << "step " << i << ": " << r.output;
    EXPECT_NE(r.output.find(steps[i].expect), std::string::npos) << "step " << i << ": " << r.output;
  }
}

// A user's refresh leaves its state in the bidi ini, which the user may not move into printer
// data; a settings-API handle the service library opens for the user takes the printer-level
// items from there (the duplex unit the device reported makes duplex available on a printer
// installed without it).
TEST_F(ZeptsimBidiTest, ServiceLibraryTakesTheIniState) {
  struct Step {
    const char *args;
    const char *expect;  // text the output holds
  };
  const Step steps[] = {
      {"printer data set Office Duplex binary 00000000", ""},
      {"printer status set Office model='ZEPT X' trays=3,4 options=1 memory=262144", ""},
      {"printer attr Office +bidi", ""},
      {"--as bob api Office check enable caps 25 disable", "caps 25: 0"},
      {"printer data set Office BidiFlag binary 00000000", ""},
      {"--as bob bidi refresh Office", "memory (MB): 256"},
      {"--as bob bidi state Office", "bidi ini: BidiFlag 1, BidiExFlag 1"},
      {"--as bob api Office check enable caps 25 disable", "caps 25: 1"},  // 6
      {"--as bob bidi state Office", "bidi ini: BidiFlag 1, BidiExFlag 1"},
  };
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  for (size_t i = 0; i < std::size(steps); i++) {
    CommandResult r = Run(steps[i].args);
    EXPECT_EQ(r.exit, 0) << "step " << i << ": " << r.output;
    EXPECT_NE(r.output.find(steps[i].expect), std::string::npos) << "step " << i << ": " << r.output;
  }
}

TEST_F(ZeptsimBidiTest, RefusedCommandLines) {
  struct Row {
    const char *args;
    int exit;
    const char *expect;
  };
  const Row rows[] = {
      {"printer status set Office zzz=1", 2, "unknown key 'zzz'"},
      {"printer status set Office trays=3,x", 2, "takes numbers"},
      {"printer status set Office fail=bogus", 2, "unknown step 'bogus'"},
      {"printer status set Office memory=12a", 2, "takes a number"},
      {"printer status set Office trays", 2, "is not KEY=VALUE"},  // 4
      {"printer status set Nowhere trays=3", 1, "no printer 'Nowhere'"},
      {"printer status wipe Office", 2, "unknown action"},
      {"printer attr Office bidi", 2, "unknown attribute"},
      {"--as bob printer status set Office trays=3", 1, "needs an administrator"},
      {"--as bob printer attr Office +bidi", 1, "needs an administrator"},  // 9
      {"bidi state Nowhere", 1, "no printer 'Nowhere'"},
      {"notify set Office caps=3", 2, "usage"},
      {"notify set Office caps=x values=1", 2, "takes a number"},
      {"notify set Office caps=1 values=1 fail=both", 2, "capability or value"},
      {"--as bob notify set Office caps=1 values=1", 1, "needs an administrator"},
      {"notify set Office caps=1 values=1", 0, ""},  // 15
  };
  ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
  for (size_t i = 0; i < std::size(rows); i++) {
    CommandResult r = Run(rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].expect), std::string::npos) << "row " << i << ": " << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_bidi
