// Starting and collecting programs.
#include "platform/internal/host_proc.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/internal/host_environ.h"

namespace host {

static_assert(kSigIll == SIGILL && kSigAbrt == SIGABRT && kSigBus == SIGBUS && kSigFpe == SIGFPE &&
              kSigKill == SIGKILL && kSigSegv == SIGSEGV);

Err Spawn(const std::string &exe, const std::vector<std::string> &argv, const std::vector<EnvChange> &env,
          int &pid) {
  pid = -1;
  // The new environment: this process's, with the changes applied.
  std::vector<std::string> vars;
  for (const std::string &v : EnvSnapshot()) {
    std::string name = v.substr(0, v.find('='));
    bool changed = false;
    for (const EnvChange &c : env) changed = changed || c.name == name;
    if (!changed) vars.push_back(v);
  }
  for (const EnvChange &c : env)
    if (!c.unset) vars.push_back(c.name + "=" + c.value);

  std::vector<char *> envp, args;
  for (std::string &v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = argv;
  for (std::string &a : argCopy) args.push_back(a.data());
  args.push_back(nullptr);

  pid_t child;
  int r = posix_spawn(&child, exe.c_str(), nullptr, nullptr, args.data(), envp.data());
  if (r != 0) return r == ENOEXEC ? 193 /* ERROR_BAD_EXE_FORMAT */ : FromErrno(r);
  pid = child;
  return 0;
}

Err PollChild(int pid, ExitInfo &info) {
  info = ExitInfo();
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return FromErrno(errno);
  if (r == 0) return 0;
  info.done = true;
  if (WIFSIGNALED(status)) {
    info.signalled = true;
    info.code = WTERMSIG(status);
  } else {
    info.code = WEXITSTATUS(status);
  }
  return 0;
}

Err KillChild(int pid) { return kill(pid, SIGKILL) == 0 ? 0 : FromErrno(errno); }

}  // namespace host
