// Tests of the zeptsim tool as a user runs it: a fresh machine with the sample model's printer
// "Office" added through the tool. Header only: the tool's path is given to each test program.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "zeptsim/users.h"

namespace zepttest {

// Runs the tool with `args`; the output holds standard output and standard error.
inline CommandResult RunZeptsim(const std::string &args) {
  return RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " " + args + " 2>&1");
}

class ZeptsimOfficeTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CommandResult add = RunZeptsim(M() + "printer add Office");
    ASSERT_EQ(add.exit, 0) << add.output;
  }
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);  // a test may have acted as another user
    MachineTest::TearDown();
  }
  // The option that points the tool at this test's machine.
  std::string M() const { return "--machine " + machine->root() + " "; }
};

}  // namespace zepttest
