// The zeptsim tool's users: 'user add', 'user list' and '--as USER', with their errors and
// exit codes.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"

namespace test_zeptsim_user {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error

Result RunTool(const std::string &args) {
  return zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

class ZeptsimUserTest : public zepttest::MachineTest {
 protected:
  std::string M() const { return "--machine " + machine->root() + " "; }
};

TEST_F(ZeptsimUserTest, Commands) {
  const std::string missing = machine->root() + "/nothing-here";
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
  };
  const Row rows[] = {
      {M() + "user add alice", 0, "user alice added (standard user)"},  // 0
      {M() + "user add carol admin", 0, "user carol added (administrator)"},
      {M() + "user add alice", 1, "user alice exists already"},
      {M() + "user add a/b", 2, "not a valid user name"},
      {M() + "user add dave superuser", 2, "usage: zeptsim user add NAME [admin]"},
      {M() + "user list", 0, "* Administrator        administrator"},  // 5
      {M() + "user list", 0, "  alice                standard"},
      {M() + "user list", 0, "S-1-5-18"},
      {M() + "--as alice user list", 0, "* alice"},
      {M() + "--as alice user add dave", 1, "only an administrator may add users"},
      {M() + "--as carol user add dave", 0, "user dave added"},  // 10
      {M() + "--as zed user list", 4, "no user zed on this machine"},
      {"--machine " + missing + " user list", 3, "no machine in"},
      {"--machine " + missing + " --as alice user list", 3, "no machine in"},
      {M() + "--as", 2, "--as needs a value"},
      {M() + "user list extra", 2, "usage: zeptsim user list"},  // 15
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Result r = RunTool(rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << "row " << i << ": " << r.output;
    EXPECT_NE(r.output.find(rows[i].output), std::string::npos) << "row " << i << ": " << r.output;
  }
  // The profile of a user added by the tool exists on the machine.
  EXPECT_TRUE(zepttest::HostFileExists(machine->root() + "/drive_c/Users/dave"));
}

}  // namespace

}  // namespace test_zeptsim_user
