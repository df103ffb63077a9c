// The call log the simulated job-information library keeps on the machine.
#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include "zeptsim/machine.h"

namespace zepttest {

// The calls the library recorded since the last look, as the log's text; the log is emptied.
inline std::string TakeJobInfoLog() {
  const DWORD length = ZeptMachineGetSetting("jobinfo.calls", "", nullptr, 0);
  std::string log(length + 1, '\0');
  ZeptMachineGetSetting("jobinfo.calls", "", log.data(), DWORD(log.size()));
  log.resize(length);
  ZeptMachineSetSetting("jobinfo.calls", "");
  return log;
}

// The same, one call an entry.
inline std::vector<std::string> TakeJobInfoCalls() {
  const std::string log = TakeJobInfoLog();
  std::vector<std::string> calls;
  for (size_t at = 0; at < log.size();) {
    size_t end = log.find("; ", at);
    if (end == std::string::npos) end = log.size();
    calls.push_back(log.substr(at, end - at));
    at = end + 2;
  }
  return calls;
}

}  // namespace zepttest
