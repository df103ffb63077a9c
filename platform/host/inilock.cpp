// Advisory locks on lock files with flock(2). flock locks belong to the open file, so two
// threads of one process that each open the lock file exclude each other too.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/internal/host_lock.h"
#include "platform/internal/hostcalls.h"

namespace host {

Err LockAcquire(const std::string &path, int &fd) {
  fd = -1;
  int f = calls().open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (f < 0 && errno == ENOENT) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
      std::string dir = path.substr(0, slash);
      if (calls().mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return FromErrno(errno);
      f = calls().open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    }
  }
  if (f < 0) return FromErrno(errno);
  while (flock(f, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    int e = errno;
    close(f);
    return FromErrno(e);
  }
  fd = f;
  return 0;
}

void LockRelease(int fd) {
  if (fd < 0) return;
  flock(fd, LOCK_UN);
  close(fd);
}

}  // namespace host
