// The host process environment, for the Win32 environment functions. Names compare without
// regard to case, as Windows compares them. Plain C++ only; host files implement it.
#pragma once
#include <string>
#include <vector>

#include "platform/internal/host.h"

namespace host {

// The value of a variable (UTF-8); false when it is not set. An exact match wins over one that
// differs only in case.
bool EnvLookup(const std::string &name, std::string &value);

// Sets a variable (value not null) or removes it (null), replacing every spelling of the name
// that differs only in case. Names holding '=' are refused (ERROR_INVALID_PARAMETER).
Err EnvAssign(const std::string &name, const char *value);

// A copy of the whole environment ("name=value" entries), taken under the same lock as every
// change made through this interface and host::SetEnv, so that a change in another thread
// cannot move the table while it is read.
std::vector<std::string> EnvSnapshot();

}  // namespace host
