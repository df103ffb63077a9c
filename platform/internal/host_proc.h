// Host side of processes: starting programs, waiting for them and ending them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/host.h"

namespace host {

// One change of the environment a started program gets: sets the variable, or removes it.
struct EnvChange {
  std::string name;
  std::string value;
  bool unset = false;
};
// Starts the program at host path `exe` with arguments `argv` (argv[0] included) and this
// process's environment changed by `env`; `pid` is the new process's id.
Err Spawn(const std::string &exe, const std::vector<std::string> &argv, const std::vector<EnvChange> &env,
          int &pid);

// How a started program ended.
struct ExitInfo {
  bool done = false;      // false: still running
  bool signalled = false; // ended by a signal (number in `code`), else `code` is its exit status
  int code = 0;
};

// Collects the end of child `pid` without waiting; `info.done` false while it runs.
Err PollChild(int pid, ExitInfo &info);
// Ends child `pid` at once.
Err KillChild(int pid);

// Signal numbers the callers map onto Windows exit codes.
enum HostSignal { kSigIll = 4, kSigAbrt = 6, kSigBus = 7, kSigFpe = 8, kSigKill = 9, kSigSegv = 11 };

}  // namespace host
