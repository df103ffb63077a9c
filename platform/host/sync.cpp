// Lock files of the named kernel objects: open file description locks (F_OFD_*), which belong
// to the open file and not to the process's other descriptors of the same file.
#include "platform/internal/host_sync.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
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

Err LockTry(int fd, uint32_t which, bool exclusive, bool &got) {
  got = false;
  if (SetLock(fd, F_OFD_SETLK, exclusive ? F_WRLCK : F_RDLCK, which) == 0) {
    got = true;
    return 0;
  }
  return errno == EAGAIN || errno == EACCES ? 0 : FromErrno(errno);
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

void *LockFileMap(int fd, size_t len) {
  void *p = calls().mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void LockFileUnmap(void *addr, size_t len) {
  if (addr) munmap(addr, len);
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
