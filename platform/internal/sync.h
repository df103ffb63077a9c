// Waiting on kernel objects and the security hooks of named objects.
#pragma once
#include <cstdint>
#include <string>

#include "platform/internal/handles.h"

namespace plat {

// Waits up to `ms` milliseconds (INFINITE: no limit) for a process or thread object to end.
// Returns WAIT_OBJECT_0 or WAIT_TIMEOUT, or WAIT_FAILED with `err` set.
uint32_t ProcessWait(KObject &obj, uint32_t ms, uint32_t &err);

// Security of named objects. A creator's security descriptor is kept as bytes beside the object
// (so that other processes see it) by `toBytes`; `check` decides whether the calling thread may
// open an object with that descriptor (bytes, possibly empty) for access `desired` (0 or a
// Windows error). Both are unset until the security layer installs them: then every open is
// allowed and descriptors are not kept.
typedef bool (*SecDescriptorToBytesFn)(const void *sd, std::string &bytes);
typedef uint32_t (*SecObjectAccessCheckFn)(const std::string &sdBytes, uint32_t desired);
void SyncSetSecurityHooks(SecDescriptorToBytesFn toBytes, SecObjectAccessCheckFn check);

}  // namespace plat
