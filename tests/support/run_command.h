// Running a host command from a test and collecting what it prints.
#pragma once
#include <string>

namespace zepttest {

struct CommandResult {
  int exit = -1;       // the command's exit code, or -1 when it could not run or did not end normally
  std::string output;  // its standard output (redirect standard error into it with "2>&1")
  // The largest resident set, in KiB, of the command and the processes it waited for (the host's
  // count for this one child). A memory bound checked this way holds in the sanitized build too,
  // where an address-space limit cannot be set.
  long peakKiB = -1;
};

// Runs `command` through the host's shell and waits for it.
CommandResult RunCommand(const std::string &command);

}  // namespace zepttest
