// Host side of the named kernel objects shared by every process of the machine: lock files
// with byte-range locks owned by their open file description (the kernel drops such a lock when
// the holding process dies), and an owner lock kept in the file's first bytes, mapped by every
// process with a handle: a process-shared robust mutex, taken and dropped without a host call
// while nobody else wants it, which the kernel marks when a holder ends without dropping it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/internal/host.h"

namespace host {

// Bytes of an object file that carry locks (the file's contents do not matter to them).
enum LockByte : uint32_t {
  kLockRef = 1,    // shared by every process that holds a handle to the object
  kLockGuard = 2,  // exclusive around creating, opening and closing the object
};

// Opens (creating when missing, mode 0666) the object file at `path`, close-on-exec so started
// programs never inherit its locks.
Err LockFileOpen(const std::string &path, int &fd);

// Takes the lock on byte `which`, waiting as long as it takes.
Err LockWait(int fd, uint32_t which, bool exclusive);
Err LockRelease(int fd, uint32_t which);
// True when another open file description holds any lock on byte `which`.
bool LockHeldElsewhere(int fd, uint32_t which);

// Maps the first `len` bytes of the object file (which must hold them) shared and writable;
// null when that fails.
void *LockFileMap(int fd, size_t len);
void LockFileUnmap(void *addr, size_t len);

// The owner lock in a mapped head, at kHeadOwnerOffset (after the head's first 8 bytes) and
// within its first kHeadOwnerEnd bytes.
constexpr size_t kHeadOwnerOffset = 8;
constexpr size_t kHeadOwnerEnd = 64;
// Makes the owner lock of a fresh head (nobody else may use the file meanwhile).
Err HeadOwnerInit(void *head);
// Takes the owner lock for the calling thread: `waitMs` 0 tries once, kWaitForever waits as long
// as it takes. `got` false when the time ran out; `ownerDied` true when the previous holder (a
// thread of any process) ended without dropping it.
constexpr int64_t kWaitForever = -1;
Err HeadOwnerTake(void *head, int64_t waitMs, bool &got, bool &ownerDied);
// Drops it; only the thread that took it may.
Err HeadOwnerDrop(void *head);

// Reads and writes bytes at an offset of the object file.
Err ReadAt(int fd, void *buf, size_t len, uint64_t off, size_t &got);
Err WriteAt(int fd, const void *buf, size_t len, uint64_t off);

}  // namespace host
