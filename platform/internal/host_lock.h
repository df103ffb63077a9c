// Advisory whole-file locks between processes (and between threads: each lock is its own open
// file), used to serialise read-modify-write cycles on shared files.
#pragma once
#include <string>

#include "platform/internal/host.h"

namespace host {

// Takes an exclusive lock on the lock file `path` (created when missing, with its folder when
// that is missing), waiting while another holder has it. 0 and the descriptor for
// LockRelease, or a Windows error.
Err LockAcquire(const std::string &path, int &fd);

// Releases a lock taken by LockAcquire.
void LockRelease(int fd);

}  // namespace host
