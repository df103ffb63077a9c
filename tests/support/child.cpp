#include "tests/support/child.h"

#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

extern char **environ;

namespace zepttest {

namespace {
std::map<std::string, ChildBody> &Registry() {
  static std::map<std::string, ChildBody> r;
  return r;
}
const char kChildFlag[] = "--zept-child=";
}  // namespace

ChildRegistrar::ChildRegistrar(const char *name, ChildBody body) { Registry()[name] = body; }

Child StartChild(const std::string &name, const std::vector<std::string> &args) {
  std::vector<std::string> argvS = {"/proc/self/exe", kChildFlag + name};
  argvS.insert(argvS.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (auto &s : argvS) argv.push_back(s.data());
  argv.push_back(nullptr);
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  Child c;
  if (n <= 0) return c;
  exe[n] = 0;
  pid_t pid;
  if (posix_spawn(&pid, exe, nullptr, nullptr, argv.data(), environ) == 0) c.pid = pid;
  return c;
}

int WaitChild(Child &c) {
  if (c.pid <= 0) return -1;
  int status = 0;
  while (waitpid(c.pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  c.pid = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void KillChild(Child &c) {
  if (c.pid > 0) kill(c.pid, SIGKILL);
}

int RunChild(const std::string &name, const std::vector<std::string> &args) {
  Child c = StartChild(name, args);
  return WaitChild(c);
}

int MaybeRunChild(int argc, char **argv) {
  if (argc < 2 || strncmp(argv[1], kChildFlag, sizeof kChildFlag - 1) != 0) return -1;
  std::string name = argv[1] + sizeof kChildFlag - 1;
  auto it = Registry().find(name);
  if (it == Registry().end()) return 127;
  std::vector<std::string> args(argv + 2, argv + argc);
  return it->second(args);
}

}  // namespace zepttest
