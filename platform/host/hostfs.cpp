// POSIX implementation of the host interface. Only this folder includes host system headers.
#include "platform/internal/host.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <malloc.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>
#include <wctype.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/internal/hostcalls.h"
#include "platform/internal/utf.h"

namespace host {

// ---- error mapping -------------------------------------------------------------------------

namespace {
struct ErrnoRow {
  int host;
  Err win;
};
// Windows codes for host errors of file work. ENOENT is "file not found"; callers that know a
// folder of the path is missing report "path not found" themselves, as Windows does.
constexpr ErrnoRow kErrnoRows[] = {
    {ENOENT, 2},        // ERROR_FILE_NOT_FOUND
    {ENOTDIR, 3},       // ERROR_PATH_NOT_FOUND
    {EMFILE, 4},        // ERROR_TOO_MANY_OPEN_FILES
    {ENFILE, 4},        // ERROR_TOO_MANY_OPEN_FILES
    {EACCES, 5},        // ERROR_ACCESS_DENIED
    {EPERM, 5},         // ERROR_ACCESS_DENIED
    {EISDIR, 5},        // ERROR_ACCESS_DENIED
    {ELOOP, 5},         // ERROR_ACCESS_DENIED: a symbolic link is never followed
    {EBADF, 6},         // ERROR_INVALID_HANDLE
    {ENOMEM, 8},        // ERROR_NOT_ENOUGH_MEMORY
    {EXDEV, 17},        // ERROR_NOT_SAME_DEVICE
    {EMLINK, 1142},     // ERROR_TOO_MANY_LINKS
    {EROFS, 19},        // ERROR_WRITE_PROTECT
    {EIO, 31},          // ERROR_GEN_FAILURE
    {EEXIST, 183},      // ERROR_ALREADY_EXISTS
    {EINVAL, 87},       // ERROR_INVALID_PARAMETER
    {ENOSPC, 112},      // ERROR_DISK_FULL
    {EDQUOT, 112},      // ERROR_DISK_FULL
    {ENAMETOOLONG, 206},// ERROR_FILENAME_EXCED_RANGE
    {ENOTEMPTY, 145},   // ERROR_DIR_NOT_EMPTY
    {EBUSY, 170},       // ERROR_BUSY
    {EFBIG, 112},       // ERROR_DISK_FULL
};
}  // namespace

Err FromErrno(int e) {
  for (const ErrnoRow &r : kErrnoRows)
    if (r.host == e) return r.win;
  return 31;  // ERROR_GEN_FAILURE
}

// ---- change notification ---------------------------------------------------------------------

namespace {
std::atomic<void (*)()> gChangeHook{nullptr};

// The change batches this thread holds, and whether a call made under them changed something.
thread_local unsigned tBatchDepth = 0;
thread_local bool tBatchChanged = false;

void RunChangeHook() {
  if (void (*hook)() = gChangeHook.load(std::memory_order_acquire)) hook();
}

// Tells the change hook, at once or when the thread's outermost batch ends; returns `e` so that
// a call can end with `return Changed(e)`.
Err Changed(Err e) {
  if (tBatchDepth)
    tBatchChanged = true;
  else
    RunChangeHook();
  return e;
}
}  // namespace

void SetChangeHook(void (*hook)()) { gChangeHook.store(hook, std::memory_order_release); }

ChangeBatch::ChangeBatch() { tBatchDepth++; }

ChangeBatch::~ChangeBatch() {
  if (--tBatchDepth || !tBatchChanged) return;
  tBatchChanged = false;
  RunChangeHook();
}

static void FillStat(const struct stat &s, Stat &st);

uint64_t *MapSharedCounter(const std::string &path, Stat *identity) {
  int fd = calls().open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return nullptr;
  struct stat s;
  void *p = MAP_FAILED;
  // A new file is grown to its 8 bytes (zeros); growing it again later changes nothing.
  if (fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && (s.st_size >= 8 || ftruncate(fd, 8) == 0))
    p = calls().mmap(nullptr, 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);  // the mapping keeps the file
  if (p == MAP_FAILED) return nullptr;
  if (identity) FillStat(s, *identity);
  return static_cast<uint64_t *>(p);
}

// ---- files -----------------------------------------------------------------------------------

static void FillStat(const struct stat &s, Stat &st) {
  st.exists = true;
  st.isDir = S_ISDIR(s.st_mode);
  st.isLink = S_ISLNK(s.st_mode);
  st.size = (uint64_t)s.st_size;
  st.mtimeNs = (int64_t)s.st_mtim.tv_sec * 1000000000 + s.st_mtim.tv_nsec;
  st.atimeNs = (int64_t)s.st_atim.tv_sec * 1000000000 + s.st_atim.tv_nsec;
  st.ctimeNs = (int64_t)s.st_ctim.tv_sec * 1000000000 + s.st_ctim.tv_nsec;
  st.mode = s.st_mode & 07777;
  st.dev = s.st_dev;
  st.ino = s.st_ino;
  st.links = (uint64_t)s.st_nlink;
}

Err StatPath(const std::string &path, Stat &st) {
  st = Stat();
  struct stat s;
  if (calls().lstat(path.c_str(), &s) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return 0;
    return FromErrno(errno);
  }
  FillStat(s, st);
  return 0;
}

Err StatFd(int fd, Stat &st) {
  st = Stat();
  struct stat s;
  if (calls().fstat(fd, &s) != 0) return FromErrno(errno);
  FillStat(s, st);
  return 0;
}

Err OpenFile(const std::string &path, unsigned flags, uint32_t mode, int &fd) {
  int of = O_CLOEXEC | O_NOFOLLOW;
  if (flags & kDirectory)
    of |= O_RDONLY | O_DIRECTORY;
  else if ((flags & OpenFlags::kRead) && (flags & OpenFlags::kWrite))
    of |= O_RDWR;
  else if (flags & OpenFlags::kWrite)
    of |= O_WRONLY;
  else
    of |= O_RDONLY;
  if (flags & kCreate) of |= O_CREAT;
  if (flags & kExclusive) of |= O_EXCL;
  if (flags & kTruncate) of |= O_TRUNC;
  if (flags & kSync) of |= O_DSYNC;
  fd = calls().open(path.c_str(), of, (mode_t)mode);
  if (fd < 0) return FromErrno(errno);  // a failed open changes nothing
  // An open that may have made the file, or that emptied it, is a change; a plain open is not.
  return (of & (O_CREAT | O_TRUNC)) ? Changed(0) : 0;
}

namespace {

// Reads of this size and more make their buffer's pages resident in one call first.
const size_t kPrefaultRead = 64 * 1024;

// Makes resident the pages of `buf` that a read of `len` bytes from the current position of
// regular file `fd` will fill, when they are fresh: one call instead of a page fault per page,
// which is what a large read into freshly mapped memory costs otherwise. A buffer whose last
// page to fill is resident already (one read into before) is left alone, since asking for pages
// already there costs about a fifth of the read. Pages beyond the file's end are left alone.
// Best effort: any failure leaves the read to fault as it goes.
void PrefaultReadBuffer(int fd, void *buf, size_t len) {
#ifdef MADV_POPULATE_WRITE
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  off_t pos = lseek(fd, 0, SEEK_CUR);
  if (pos < 0 || pos >= st.st_size) return;
  size_t want = (size_t)(st.st_size - pos) < len ? (size_t)(st.st_size - pos) : len;
  if (want < kPrefaultRead) return;
  uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
  uintptr_t start = (uintptr_t)buf & ~(page - 1);
  uintptr_t end = ((uintptr_t)buf + want + page - 1) & ~(page - 1);
  unsigned char resident = 0;
  if (mincore((void *)(end - page), page, &resident) == 0 && (resident & 1)) return;
  madvise((void *)start, end - start, MADV_POPULATE_WRITE);
#else
  (void)fd, (void)buf, (void)len;
#endif
}

}  // namespace

Err Read(int fd, void *buf, size_t len, size_t &got) {
  got = 0;
  if (len >= kPrefaultRead) PrefaultReadBuffer(fd, buf, len);
  while (got < len) {
    ssize_t n = calls().read(fd, (char *)buf + got, len - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno);
    }
    if (n == 0) break;
    got += (size_t)n;
  }
  return 0;
}

Err Write(int fd, const void *buf, size_t len, size_t &put) {
  put = 0;
  while (put < len) {
    ssize_t n = calls().write(fd, (const char *)buf + put, len - put);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno);
    }
    put += (size_t)n;
  }
  return 0;
}

Err Pread(int fd, void *buf, size_t len, uint64_t off, size_t &got) {
  got = 0;
  while (got < len) {
    ssize_t n = calls().pread(fd, (char *)buf + got, len - got, (off_t)(off + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno);
    }
    if (n == 0) break;
    got += (size_t)n;
  }
  return 0;
}

Err Seek(int fd, int64_t off, int whence, int64_t &pos) {
  off_t r = lseek(fd, (off_t)off, whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : SEEK_END);
  if (r < 0) return FromErrno(errno);
  pos = r;
  return 0;
}

Err Truncate(int fd, uint64_t size) {
  if (calls().ftruncate(fd, (off_t)size) != 0) return FromErrno(errno);
  return 0;
}

Err Sync(int fd) {
  if (calls().fsync(fd) != 0) return FromErrno(errno);
  return 0;
}

Err Close(int fd) {
  if (close(fd) != 0 && errno != EINTR) return FromErrno(errno);
  return 0;
}

Err Rename(const std::string &from, const std::string &to) {
  return Changed(calls().rename(from.c_str(), to.c_str()) != 0 ? FromErrno(errno) : 0);
}

Err Unlink(const std::string &path) {
  return Changed(calls().unlink(path.c_str()) != 0 ? FromErrno(errno) : 0);
}

Err Link(const std::string &existing, const std::string &newName) {
  return Changed(calls().link(existing.c_str(), newName.c_str()) != 0 ? FromErrno(errno) : 0);
}

Err MakeDir(const std::string &path, uint32_t mode) {
  return Changed(calls().mkdir(path.c_str(), (mode_t)mode) != 0 ? FromErrno(errno) : 0);
}

Err RemoveDir(const std::string &path) {
  return Changed(calls().rmdir(path.c_str()) != 0 ? FromErrno(errno) : 0);
}

Err ListDir(const std::string &path, std::vector<std::string> &names) {
  names.clear();
  DIR *d = opendir(path.c_str());
  if (!d) return FromErrno(errno);
  while (struct dirent *e = readdir(d)) {
    if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
    names.emplace_back(e->d_name);
  }
  closedir(d);
  return 0;
}

Err SetTimes(int fd, int64_t atimeNs, int64_t mtimeNs) {
  struct timespec ts[2];
  auto set = [](struct timespec &t, int64_t ns) {
    if (ns < 0) {
      t.tv_sec = 0;
      t.tv_nsec = UTIME_OMIT;
    } else {
      t.tv_sec = ns / 1000000000;
      t.tv_nsec = ns % 1000000000;
    }
  };
  set(ts[0], atimeNs);
  set(ts[1], mtimeNs);
  if (futimens(fd, ts) != 0) return FromErrno(errno);
  return 0;
}

Err Chmod(const std::string &path, uint32_t mode) {
  return Changed(chmod(path.c_str(), (mode_t)mode) != 0 ? FromErrno(errno) : 0);
}

Err SyncDir(const std::string &dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FromErrno(errno);
  int r = calls().fsync(fd);
  int e = errno;
  close(fd);
  return r == 0 ? 0 : FromErrno(e);
}

Err ReadWholeFile(const std::string &path, std::string &data) {
  Stat st;
  return ReadWholeFile(path, data, st, [](const Stat &) { return false; });
}

Err ReadWholeFile(const std::string &path, std::string &data, Stat &st, const std::function<bool(const Stat &)> &known) {
  data.clear();
  st = Stat();
  int fd;
  if (Err e = OpenFile(path, OpenFlags::kRead, 0, fd)) return e;
  Err e = StatFd(fd, st);
  if (!e && !known(st)) {
    data.resize(st.size);
    size_t got = 0;
    e = Read(fd, data.data(), data.size(), got);
    data.resize(got);
  }
  Close(fd);
  return e;
}

Err WriteFileAtomic(const std::string &path, const void *data, size_t len, uint32_t mode) {
  AtomicWriteOptions opt;
  opt.mode = mode;
  return WriteFileAtomic(path, data, len, opt);
}

Err WriteFileAtomic(const std::string &path, const void *data, size_t len, const AtomicWriteOptions &opt) {
  static std::atomic<unsigned> counter{0};
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string tmp = path + ".~" + std::to_string(ProcessId()) + "." + std::to_string(counter++) + ".tmp";
  {
    // The temporary file is nobody else's business until it is renamed: the whole write is one
    // change, told once its last step is done.
    ChangeBatch batch;
    int fd;
    if (Err e = OpenFile(tmp, OpenFlags::kWrite | kCreate | kExclusive, opt.mode, fd)) return e;
    size_t put = 0;
    Err e = Write(fd, data, len, put);
    if (!e && opt.keepXattrs) {
      Stat old;
      e = StatPath(path, old);
      if (!e && old.exists) e = CopyXattrs(path, fd, kZeptXattrPrefix);
    }
    if (!e && opt.beforeRename) e = opt.beforeRename(tmp, fd);
    if (!e && opt.mtimeNs >= 0) e = SetTimes(fd, -1, opt.mtimeNs);
    if (!e) e = Sync(fd);
    Close(fd);
    if (!e) e = Rename(tmp, path);
    if (e) {
      unlink(tmp.c_str());
      return e;
    }
  }
  SyncDir(dir);  // best effort: the rename is durable once the folder is flushed
  return 0;
}

// ---- extended attributes ---------------------------------------------------------------------

// ENODATA (absent) is not an error for readers; ENOTSUP means the host file system keeps none.
static Err XattrErr(int e) { return e == ENOTSUP ? 50 /* ERROR_NOT_SUPPORTED */ : FromErrno(e); }

// Reads an attribute through `get` (size query, then value; retried when it grows between).
template <class Getter>
static Err ReadXattr(Getter get, std::string &value, bool &found) {
  value.clear();
  found = false;
  char small[256];  // most values fit: one call instead of a size query and a read
  ssize_t got = get(small, sizeof small);
  if (got >= 0) {
    value.assign(small, (size_t)got);
    found = true;
    return 0;
  }
  if (errno == ENODATA) return 0;
  if (errno != ERANGE) return XattrErr(errno);
  for (int attempt = 0; attempt < 4; attempt++) {
    ssize_t n = get(nullptr, 0);
    if (n < 0) return errno == ENODATA ? 0 : XattrErr(errno);
    value.resize((size_t)n);
    ssize_t m = get(value.data(), value.size());
    if (m >= 0) {
      value.resize((size_t)m);
      found = true;
      return 0;
    }
    if (errno == ENODATA) return 0;
    if (errno != ERANGE) return XattrErr(errno);
  }
  return XattrErr(ERANGE);
}

Err GetXattr(const std::string &path, const char *name, std::string &value, bool &found) {
  return ReadXattr([&](void *b, size_t n) { return lgetxattr(path.c_str(), name, b, n); }, value, found);
}

Err GetXattrFd(int fd, const char *name, std::string &value, bool &found) {
  return ReadXattr([&](void *b, size_t n) { return fgetxattr(fd, name, b, n); }, value, found);
}

Err SetXattr(const std::string &path, const char *name, const void *data, size_t len) {
  return Changed(lsetxattr(path.c_str(), name, data, len, 0) != 0 ? XattrErr(errno) : 0);
}

Err SetXattrFd(int fd, const char *name, const void *data, size_t len) {
  return Changed(fsetxattr(fd, name, data, len, 0) != 0 ? XattrErr(errno) : 0);
}

Err ListXattrs(const std::string &path, const char *prefix, std::vector<std::string> &names) {
  names.clear();
  std::string buf;
  for (int attempt = 0;; attempt++) {
    ssize_t n = llistxattr(path.c_str(), nullptr, 0);
    if (n < 0) return XattrErr(errno);
    buf.resize((size_t)n);
    ssize_t m = n ? llistxattr(path.c_str(), buf.data(), buf.size()) : 0;
    if (m >= 0) {
      buf.resize((size_t)m);
      break;
    }
    if (errno != ERANGE || attempt == 3) return XattrErr(errno);
  }
  size_t plen = strlen(prefix);
  for (size_t i = 0; i < buf.size();) {
    size_t end = buf.find('\0', i);
    if (end == std::string::npos) end = buf.size();
    if (end - i >= plen && buf.compare(i, plen, prefix) == 0) names.push_back(buf.substr(i, end - i));
    i = end + 1;
  }
  return 0;
}

Err CopyXattrs(const std::string &from, int toFd, const char *prefix) {
  std::vector<std::string> names;
  if (Err e = ListXattrs(from, prefix, names)) return e;
  for (const std::string &n : names) {
    std::string v;
    bool found;
    if (Err e = GetXattr(from, n.c_str(), v, found)) return e;
    if (!found) continue;
    if (Err e = SetXattrFd(toFd, n.c_str(), v.data(), v.size())) return e;
  }
  return 0;
}

Err MapReadOnly(int fd, uint64_t offset, size_t len, void *&addr) {
  void *p = calls().mmap(nullptr, len, PROT_READ, MAP_PRIVATE, fd, (off_t)offset);
  if (p == MAP_FAILED) return FromErrno(errno);
  addr = p;
  return 0;
}

Err Unmap(void *addr, size_t len) {
  if (munmap(addr, len) != 0) return FromErrno(errno);
  return 0;
}

std::string FindNameNoCase(const std::string &dir, const std::u16string &name) {
  DIR *d = opendir(dir.c_str());
  if (!d) return std::string();
  std::string found;
  while (struct dirent *e = readdir(d)) {
    std::u16string n = Utf8ToUtf16(e->d_name);
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < n.size() && same; i++) same = FoldCase(n[i]) == FoldCase(name[i]);
    if (same) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// ---- misc ------------------------------------------------------------------------------------

std::string RealPath(const std::string &path) {
  char buf[PATH_MAX];
  if (!realpath(path.c_str(), buf)) return std::string();
  return buf;
}

// The heap keeps what is freed for the blocks that follow, as the machine's programs free and
// take again blocks of the same large sizes over and over (a compiler's arenas and images, I/O
// buffers). By default the host heap gave memory back to the system as soon as its top was free
// and moved its own bound for mapping blocks apart as they were freed, so each such block had
// its pages faulted in and zeroed anew every time. Blocks of 32 MiB and more are still mapped
// on their own; the top of the heap is given back once 64 MiB of it are free.
[[maybe_unused]] static const bool gHeapKept = [] {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  return true;
}();

void *MemAlloc(size_t len) { return calls().alloc(len, false); }
void *MemAllocZeroed(size_t len) { return calls().alloc(len, true); }
void *MemRealloc(void *p, size_t len) { return calls().resize(p, len); }
void MemFree(void *p) { free(p); }

void *MemMapPages(size_t len, void *reuse, size_t had) { return calls().pages(len, reuse, had); }

void *MemRemapPages(void *p, size_t oldLen, size_t newLen) {
  void *moved = mremap(p, oldLen, newLen, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) return nullptr;
  // Pages gained are fresh; the rest of the old last page may still hold bytes written when
  // the block was larger.
  if (newLen > oldLen) {
    size_t page = (size_t)sysconf(_SC_PAGESIZE);
    size_t pageEnd = (oldLen + page - 1) / page * page;
    memset((char *)moved + oldLen, 0, (newLen < pageEnd ? newLen : pageEnd) - oldLen);
  }
  return moved;
}

void MemUnmapPages(void *p, size_t len) { munmap(p, len); }

int64_t NowRealtimeNs() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

int64_t NowMonotonicNs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

void SleepMs(uint32_t ms) {
  struct timespec ts = {(time_t)(ms / 1000), (long)(ms % 1000) * 1000000};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

uint32_t ProcessId() { return (uint32_t)getpid(); }
// The thread id is asked of the host once per thread; a forked child's thread asks again.
namespace {
std::atomic<unsigned> gForkGeneration{1};
void AfterFork() { gForkGeneration.fetch_add(1, std::memory_order_relaxed); }
const int gAtForkRegistered = pthread_atfork(nullptr, nullptr, AfterFork);
struct ThreadIdCache {
  unsigned generation = 0;
  uint32_t id = 0;
};
thread_local ThreadIdCache tThreadId;
}  // namespace

uint32_t ThreadId() {
  (void)gAtForkRegistered;
  unsigned gen = gForkGeneration.load(std::memory_order_relaxed);
  if (tThreadId.generation != gen) {
    tThreadId.id = (uint32_t)syscall(SYS_gettid);
    tThreadId.generation = gen;
  }
  return tThreadId.id;
}

std::string ExecutablePath() {
  // A process runs one executable for its life (an exec starts afresh): asked once.
  static const std::string *path = [] {  // never destroyed: asked during exit too
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) n = 0;
    return new std::string(buf, (size_t)n);
  }();
  return *path;
}

std::string Utf16ToUtf8(const std::u16string &s) {
  std::string out;
  plat::Utf8Encode(s, false, out);
  return out;
}

std::u16string Utf8ToUtf16(const std::string &s) {
  std::u16string out;
  plat::Utf8Decode(s, false, out);
  return out;
}

char16_t FoldCase(char16_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? (char16_t)(c - 32) : c;
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  wint_t u = towupper((wint_t)c);
  return u <= 0xFFFF ? (char16_t)u : c;
}

}  // namespace host
