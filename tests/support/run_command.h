// Running a host command from a test and collecting what it prints.
#pragma once
#include <string>

namespace zepttest {

struct CommandResult {
  int exit = -1;       // the command's exit code, or -1 when it could not run or did not end normally
  std::string output;  // its standard output (redirect standard error into it with "2>&1")
};

// Runs `command` through the host's shell and waits for it.
CommandResult RunCommand(const std::string &command);

}  // namespace zepttest
