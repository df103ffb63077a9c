#include "tests/support/run_command.h"

#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace zepttest {

CommandResult RunCommand(const std::string &command) {
  CommandResult r;
  FILE *p = popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  int status = pclose(p);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

long ChildrenPeakResidentKiB() {
  struct rusage usage = {};
  return getrusage(RUSAGE_CHILDREN, &usage) == 0 ? usage.ru_maxrss : -1;
}

}  // namespace zepttest
