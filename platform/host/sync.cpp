// Lock files of the named kernel objects: open file description locks (F_OFD_*), which belong
// to the open file and not to the process's other descriptors of the same file.
#include "platform/internal/host_sync.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "platform/internal/hostcalls.h"

namespace host {

namespace {
int SetLock(int fd, int cmd, short type, uint32_t which) {
  struct flock fl = {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = which;
  fl.l_len = 1;
  int r;
  do {
    r = fcntl(fd, cmd, &fl);
  } while (r < 0 && errno == EINTR && cmd == F_OFD_SETLKW);
  return r;
}
}  // namespace

Err LockFileOpen(const std::string &path, int &fd) {
  fd = calls().open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  return fd < 0 ? FromErrno(errno) : 0;
}

Err LockWait(int fd, uint32_t which, bool exclusive) {
  return SetLock(fd, F_OFD_SETLKW, exclusive ? F_WRLCK : F_RDLCK, which) == 0 ? 0 : FromErrno(errno);
}

Err LockRelease(int fd, uint32_t which) {
  return SetLock(fd, F_OFD_SETLK, F_UNLCK, which) == 0 ? 0 : FromErrno(errno);
}

bool LockHeldElsewhere(int fd, uint32_t which) {
  struct flock fl = {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = which;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &fl) < 0) return false;
  return fl.l_type != F_UNLCK;
}

// Not through the fault-injection table: failing here is not a file mapping failing.
void *LockFileMap(int fd, size_t len) {
  void *p = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void LockFileUnmap(void *addr, size_t len) {
  if (addr) munmap(addr, len);
}

namespace {
pthread_mutex_t *HeadOwner(void *head) {
  static_assert(kHeadOwnerOffset + sizeof(pthread_mutex_t) <= kHeadOwnerEnd, "the owner lock fits the head");
  return reinterpret_cast<pthread_mutex_t *>(static_cast<char *>(head) + kHeadOwnerOffset);
}
}  // namespace

Err HeadOwnerInit(void *head) {
  pthread_mutexattr_t attr;
  if (int r = pthread_mutexattr_init(&attr)) return FromErrno(r);
  int r = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
  if (!r) r = pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
  if (!r) r = pthread_mutex_init(HeadOwner(head), &attr);
  pthread_mutexattr_destroy(&attr);
  return r ? FromErrno(r) : 0;
}

Err HeadOwnerTake(void *head, int64_t waitMs, bool &got, bool &ownerDied) {
  got = ownerDied = false;
  pthread_mutex_t *m = HeadOwner(head);
  int r;
  if (waitMs == 0) {
    r = pthread_mutex_trylock(m);
  } else if (waitMs < 0) {
    r = pthread_mutex_lock(m);
  } else {
    struct timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += (time_t)(waitMs / 1000);
    until.tv_nsec += (long)(waitMs % 1000) * 1000000;
    if (until.tv_nsec >= 1000000000) {
      until.tv_sec++;
      until.tv_nsec -= 1000000000;
    }
    r = pthread_mutex_clocklock(m, CLOCK_MONOTONIC, &until);
  }
  if (r == EOWNERDEAD) {  // the lock is ours; made usable again for the next takers
    ownerDied = true;
    r = pthread_mutex_consistent(m);
    if (r) pthread_mutex_unlock(m);
  }
  if (r == EBUSY || r == ETIMEDOUT) return 0;
  if (r) return FromErrno(r);
  got = true;
  return 0;
}

Err HeadOwnerDrop(void *head) {
  int r = pthread_mutex_unlock(HeadOwner(head));
  return r ? FromErrno(r) : 0;
}

Err ReadAt(int fd, void *buf, size_t len, uint64_t off, size_t &got) {
  got = 0;
  ssize_t n = calls().pread(fd, buf, len, (off_t)off);
  if (n < 0) return FromErrno(errno);
  got = (size_t)n;
  return 0;
}

Err WriteAt(int fd, const void *buf, size_t len, uint64_t off) {
  const char *p = static_cast<const char *>(buf);
  while (len > 0) {
    ssize_t n = pwrite(fd, p, len, (off_t)off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno);
    }
    p += n;
    len -= (size_t)n;
    off += (uint64_t)n;
  }
  return 0;
}

}  // namespace host
