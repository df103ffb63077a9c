// Waiting on kernel objects and the security hooks of named objects.
#pragma once
#include <cstdint>
#include <string>

#include "platform/internal/handles.h"

namespace plat {

// Waits up to `ms` milliseconds (INFINITE: no limit) for a process or thread object to end.
// Returns WAIT_OBJECT_0 or WAIT_TIMEOUT, or WAIT_FAILED with `err` set.
uint32_t ProcessWait(KObject &obj, uint32_t ms, uint32_t &err);

}  // namespace plat
