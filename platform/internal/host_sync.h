// Host side of the named kernel objects shared by every process of the machine: lock files
// with byte-range locks owned by their open file description. The kernel drops such a lock when
// the holding process dies, which is how a dead owner is noticed.
#pragma once
#include <cstdint>
#include <string>

#include "platform/internal/host.h"

namespace host {

// Bytes of an object file that carry locks (the file's contents do not matter to them).
enum LockByte : uint32_t {
  kLockOwner = 0,  // exclusive while a thread of some process owns the object
  kLockRef = 1,    // shared by every process that holds a handle to the object
  kLockGuard = 2,  // exclusive around creating, opening and closing the object
};

// Opens (creating when missing, mode 0666) the object file at `path`, close-on-exec so started
// programs never inherit its locks.
Err LockFileOpen(const std::string &path, int &fd);

// Takes the lock on byte `which` without waiting; `got` false when another open file
// description holds a conflicting lock.
Err LockTry(int fd, uint32_t which, bool exclusive, bool &got);
// Takes the lock on byte `which`, waiting as long as it takes.
Err LockWait(int fd, uint32_t which, bool exclusive);
Err LockRelease(int fd, uint32_t which);
// True when another open file description holds any lock on byte `which`.
bool LockHeldElsewhere(int fd, uint32_t which);

// Maps the first `len` bytes of the object file (which must hold them) shared and writable, so
// that its marker bytes are read and written without a host call; null when that fails.
void *LockFileMap(int fd, size_t len);
void LockFileUnmap(void *addr, size_t len);

// Reads and writes bytes at an offset of the object file.
Err ReadAt(int fd, void *buf, size_t len, uint64_t off, size_t &got);
Err WriteAt(int fd, const void *buf, size_t len, uint64_t off);

}  // namespace host
