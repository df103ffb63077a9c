// 'zeptsim user add --locale': the user's own locale, as the user's processes see it, and the
// option's errors.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "zeptsim/users.h"

namespace test_zeptsim_user_locale {

namespace {

using Result = zepttest::CommandResult;

// Runs the tool as a command against the fixture's machine, then switches the test process to each
// added user and reads the locale back through the Win32 call. The rows share that machine and run
// in order, so the final listing relies on the first row having added its user. Standard error is
// merged into the captured output, so one substring search covers both successes and refusals.
Result RunTool(const std::string &args) {
  return zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

class ZeptsimUserLocaleTest : public zepttest::MachineTest {
 protected:
  // A failed check can end the test while another user is still set, so the administrator is
  // restored before the base class tears the machine down.
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
};

TEST_F(ZeptsimUserLocaleTest, AddWithLocale) {
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
    const char *user;    // a user to check afterwards, or null
    LCID lcid;           // that user's locale
  };
  // Decimal and hexadecimal ids are both covered: 1033 must read back as 0x0409 and 1046 as
  // 0x0416.
  const Row rows[] = {
      {M() + "user add us --locale 1033", 0, "user us added", "us", 0x0409},
      {M() + "user add de --locale 0x0407", 0, "user de added", "de", 0x0407},
      {M() + "user add br admin --locale 1046", 0, "user br added (administrator)", "br", 0x0416},
      {M() + "user add xx --locale 12345", 2, "knows no locale 12345", nullptr, 0},
      {M() + "user add yy --locale en-US", 2, "--locale takes a locale id", nullptr, 0},  // 4
      {M() + "user add yy --locale -1033", 2, "--locale takes a locale id", nullptr, 0},
      {M() + "user add yy --locale 0", 2, "--locale takes a locale id", nullptr, 0},
      {M() + "user add yy --locale", 2, "--locale needs a value", nullptr, 0},
      {M() + "user list", 0, "  us ", nullptr, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &row = rows[i];
    Result r = RunTool(row.args);
    EXPECT_EQ(r.exit, row.exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(row.output), std::string::npos) << "row " << i << ": " << r.output;
    // Refusals and the listing have no user to switch to.
    if (!row.user) continue;
    ASSERT_TRUE(ZeptProcessSetUser(row.user, 1)) << "row " << i;
    EXPECT_EQ(GetUserDefaultLCID(), row.lcid) << "row " << i;
    ZeptProcessSetUser("Administrator", 1);
  }
  // A refused locale adds no user.
  EXPECT_FALSE(ZeptProcessSetUser("xx", 1));
  // All four malformed rows use this name, so one check covers them together.
  EXPECT_FALSE(ZeptProcessSetUser("yy", 1));
}

}  // namespace

}  // namespace test_zeptsim_user_locale
