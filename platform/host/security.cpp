// Host side of the security files: descriptors in the extended attribute "user.zept.sd" and
// owner-only key files.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include "platform/internal/host.h"
#include "platform/internal/host_security.h"

namespace host {

namespace {
const char kSdAttr[] = "user.zept.sd";
const uint32_t kErrNotFound = 1168;     // ERROR_NOT_FOUND
const uint32_t kErrInvalidData = 13;    // ERROR_INVALID_DATA

// Reads exactly len bytes.
bool ReadAll(int fd, uint8_t *out, size_t len) {
  size_t got = 0;
  while (got < len) {
    ssize_t n = read(fd, out + got, len - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += (size_t)n;
  }
  uint8_t extra;
  return read(fd, &extra, 1) == 0;
}

uint32_t ReadKey(const std::string &path, size_t len, uint8_t *out, bool &missing) {
  missing = false;
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      missing = true;
      return 0;
    }
    return FromErrno(errno);
  }
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0 && (size_t)st.st_size == len &&
            ReadAll(fd, out, len);
  close(fd);
  return ok ? 0 : kErrInvalidData;
}
}  // namespace

// One call for the usual small descriptor (GetXattr reads into a small buffer first).
uint32_t SdAttrGet(const std::string &path, std::string &data) {
  bool found = false;
  if (Err e = GetXattr(path, kSdAttr, data, found)) return e;
  return found ? 0 : kErrNotFound;
}

uint32_t SdAttrGetFd(int fd, std::string &data) {
  bool found = false;
  if (Err e = GetXattrFd(fd, kSdAttr, data, found)) return e;
  return found ? 0 : kErrNotFound;
}

// Through SetXattr, which tells the change hook.
uint32_t SdAttrSet(const std::string &path, const std::string &data) {
  return SetXattr(path, kSdAttr, data.data(), data.size());
}

uint32_t KeyLoad(const std::string &dir, const std::string &name, size_t len, uint8_t *out, bool &missing) {
  return ReadKey(dir + "/" + name, len, out, missing);
}

uint32_t KeyLoadOrCreate(const std::string &dir, const std::string &name, const uint8_t *fresh, size_t len,
                         uint8_t *out) {
  const std::string path = dir + "/" + name;
  bool missing;
  if (uint32_t e = ReadKey(path, len, out, missing)) return e;
  if (!missing) return 0;
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return FromErrno(errno);
  struct stat ds;
  if (lstat(dir.c_str(), &ds) != 0 || !S_ISDIR(ds.st_mode)) return kErrInvalidData;
  if ((ds.st_mode & 077) && chmod(dir.c_str(), 0700) != 0) return FromErrno(errno);

  // Written under a private name, then linked to the final name: link fails when another
  // process was first, and that process's key wins.
  static std::atomic<unsigned> counter{0};
  std::string tmp = path + ".tmp." + std::to_string(ProcessId()) + "." + std::to_string(ThreadId()) + "." +
                    std::to_string(counter++);
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return FromErrno(errno);
  uint32_t err = 0;
  if (fchmod(fd, 0600) != 0) err = FromErrno(errno);
  size_t put = 0;
  while (!err && put < len) {
    ssize_t n = write(fd, fresh + put, len - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) err = FromErrno(n < 0 ? errno : ENOSPC);
    else put += (size_t)n;
  }
  if (!err && fsync(fd) != 0) err = FromErrno(errno);
  close(fd);
  if (!err && link(tmp.c_str(), path.c_str()) != 0 && errno != EEXIST) err = FromErrno(errno);
  unlink(tmp.c_str());
  if (err) return err;
  if (uint32_t e = ReadKey(path, len, out, missing)) return e;
  return missing ? kErrInvalidData : 0;
}

}  // namespace host
