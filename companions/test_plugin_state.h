// What the test-only plug-ins share: the words a test put in the machine setting
// "PREFIX.answers", and the log of calls each keeps in "PREFIX.log".
#pragma once
#include <string>

#include "zeptsim/machine.h"

namespace testplugin {

inline std::string Setting(const std::string &key) {
  char buffer[256] = {};
  ZeptMachineGetSetting(key.c_str(), "", buffer, sizeof buffer);
  return buffer;
}

// True when `word` is one of the answers a test asked of the plug-in.
inline bool Has(const char *prefix, const std::string &word) {
  return (" " + Setting(std::string(prefix) + ".answers") + " ").find(" " + word + " ") != std::string::npos;
}

// Appends `call` to the plug-in's log.
inline void Log(const char *prefix, const char *call) {
  const std::string key = std::string(prefix) + ".log";
  const std::string log = Setting(key);
  ZeptMachineSetSetting(key.c_str(), (log.empty() ? std::string(call) : log + " " + call).c_str());
}

}  // namespace testplugin
