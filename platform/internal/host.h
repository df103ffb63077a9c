// The stand-in's only view of the host system. Everything here is plain C++ (no POSIX and no
// Win32 declarations); results are Windows error codes (0 for success), mapped from the host's
// errors in one table. Every host call goes through a table of {name, function} rows that tests
// can make fail (see FaultInject), so a test can check that nothing is lost when a write fails.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

typedef uint32_t Err;  // a Windows error code

struct Stat {
  bool exists = false;
  bool isDir = false;
  bool isLink = false;
  uint64_t size = 0;
  int64_t mtimeNs = 0;  // since 1970-01-01 UTC
  int64_t atimeNs = 0;
  int64_t ctimeNs = 0;
  uint32_t mode = 0;  // permission bits
  uint64_t dev = 0;
  uint64_t ino = 0;
  uint64_t links = 0;  // names of the file (hard links)
};

enum OpenFlags : unsigned {
  kRead = 1,
  kWrite = 2,
  kCreate = 4,
  kExclusive = 8,   // with kCreate: fail when the file exists
  kTruncate = 16,
  kSync = 32,       // every write reaches the disk before it returns
  kDirectory = 64,  // open a directory for attribute and time access
};

// Files and directories. Paths are host paths (UTF-8). Symbolic links are never followed.
Err StatPath(const std::string &path, Stat &st);  // st.exists false (and 0) when missing
Err StatFd(int fd, Stat &st);
Err OpenFile(const std::string &path, unsigned flags, uint32_t mode, int &fd);
Err Read(int fd, void *buf, size_t len, size_t &got);
Err Write(int fd, const void *buf, size_t len, size_t &put);
Err Pread(int fd, void *buf, size_t len, uint64_t off, size_t &got);
Err Seek(int fd, int64_t off, int whence /*0 set, 1 cur, 2 end*/, int64_t &pos);
Err Truncate(int fd, uint64_t size);
Err Sync(int fd);
Err Close(int fd);
Err Rename(const std::string &from, const std::string &to);  // atomic replace of `to`
Err Unlink(const std::string &path);
Err Link(const std::string &existing, const std::string &newName);  // a hard link; fails when newName exists
Err MakeDir(const std::string &path, uint32_t mode);
Err RemoveDir(const std::string &path);
Err ListDir(const std::string &path, std::vector<std::string> &names);  // without "." and ".."
Err SetTimes(int fd, int64_t atimeNs, int64_t mtimeNs);  // -1 leaves a time unchanged
Err Chmod(const std::string &path, uint32_t mode);
Err SyncDir(const std::string &dir);

// Extended attributes of a file or folder (never of a symbolic link's target). GetXattr sets
// `found` false (and returns 0) when the attribute is absent; names are like "user.zept.sd".
Err GetXattr(const std::string &path, const char *name, std::string &value, bool &found);
Err GetXattrFd(int fd, const char *name, std::string &value, bool &found);
Err SetXattr(const std::string &path, const char *name, const void *data, size_t len);
Err SetXattrFd(int fd, const char *name, const void *data, size_t len);
// Names of the attributes of `path` that start with `prefix`.
Err ListXattrs(const std::string &path, const char *prefix, std::vector<std::string> &names);
// Copies the attributes starting with `prefix` from `from` onto the open file `toFd`.
Err CopyXattrs(const std::string &from, int toFd, const char *prefix);

// The prefix of the stand-in's own extended attributes, kept across replacements.
constexpr const char kZeptXattrPrefix[] = "user.zept.";

// Whole-file helpers. WriteFileAtomic writes a temporary file beside `path`, flushes it and
// renames it over `path`, so readers see the old or the new contents, never a mix. On any
// failure `path` is untouched and the temporary file is removed.
struct AtomicWriteOptions {
  uint32_t mode = 0644;
  bool keepXattrs = false;  // copy the user.zept.* attributes of the file being replaced
  int64_t mtimeNs = -1;     // last-write time of the new file (-1: now)
  // Runs on the flushed temporary file (its host path and descriptor) before the rename, e.g.
  // to give it attributes or security; an error aborts the write.
  std::function<Err(const std::string &tmpPath, int fd)> beforeRename;
};
Err ReadWholeFile(const std::string &path, std::string &data);
// The same, with the facts of the file opened (taken before its bytes are read) in `st`; when
// `known(st)` returns true the caller has the bytes already and they are not read (`data` empty).
Err ReadWholeFile(const std::string &path, std::string &data, Stat &st, const std::function<bool(const Stat &)> &known);
Err WriteFileAtomic(const std::string &path, const void *data, size_t len, uint32_t mode = 0644);
Err WriteFileAtomic(const std::string &path, const void *data, size_t len, const AtomicWriteOptions &opt);

// Read-only mappings.
Err MapReadOnly(int fd, uint64_t offset, size_t len, void *&addr);
Err Unmap(void *addr, size_t len);

// Changes of names and stored facts. `hook` runs after every call of this interface that
// creates, removes or renames a name, or sets an extended attribute or permission bits
// (whether it succeeded or not; an open only when it made or truncated a file), so that what
// processes remember of the files can be invalidated. One hook per process; null removes it.
// WriteFileAtomic runs it once per write.
void SetChangeHook(void (*hook)());

// While a batch lives, the calls its thread makes do not run the hook: it runs once when the
// thread's outermost batch ends, if any of them changed something. For a change made of several
// steps (a file made and given its attributes and security), which nobody may trust until the
// last one is done.
class ChangeBatch {
 public:
  ChangeBatch();
  ~ChangeBatch();
  ChangeBatch(const ChangeBatch &) = delete;
  ChangeBatch &operator=(const ChangeBatch &) = delete;
};
// Maps the 8-byte counter file at `path` (created when missing, mode 0666) shared and writable,
// for every process of the host that maps it; null when it cannot be made or mapped. The mapping
// lives as long as the process (callers may still read it while another is chosen). `identity`,
// when given, gets the file's facts (device and inode name the file mapped).
uint64_t *MapSharedCounter(const std::string &path, Stat *identity = nullptr);

// Directory entry lookup without regard to case: the stored name of `name` in `dir`, or "".
std::string FindNameNoCase(const std::string &dir, const std::u16string &name);

// Memory from the host heap (null when exhausted).
void *MemAlloc(size_t len);
void *MemAllocZeroed(size_t len);  // every byte zero
void *MemRealloc(void *p, size_t len);
void MemFree(void *p);
// Pages of their own, resident only once touched (null when exhausted): zero-filled, or with
// `reuse`, the pages `reuse` of `had` bytes resized as MemRemapPages does (given back when the
// call fails). Given back with MemUnmapPages and the same length.
void *MemMapPages(size_t len, void *reuse = nullptr, size_t had = 0);
// Grows or shrinks pages of MemMapPages to `newLen` bytes, moving them when they cannot grow in
// place: nothing is copied, and every byte gained is zero. Null when exhausted (the old pages
// stay as they were).
void *MemRemapPages(void *p, size_t oldLen, size_t newLen);
void MemUnmapPages(void *p, size_t len);

// Misc host facts.
std::string RealPath(const std::string &path);  // "" when it cannot be resolved
std::string GetEnv(const char *name);            // "" when unset
void SetEnv(const char *name, const char *value); // null value removes it
int64_t NowRealtimeNs();
int64_t NowMonotonicNs();
void SleepMs(uint32_t ms);
uint32_t ProcessId();
uint32_t ThreadId();
std::string ExecutablePath();

// Text encoding between UTF-16 and UTF-8 for host names (invalid units become U+FFFD).
std::string Utf16ToUtf8(const std::u16string &s);
std::u16string Utf8ToUtf16(const std::string &s);
char16_t FoldCase(char16_t c);  // upper-case mapping used for Windows name comparison

// Maps a host errno to a Windows error code (file family).
Err FromErrno(int e);

// Fault injection: the `nth` next call (1 = the very next) of the host call `name` ("open",
// "read", "write", "fsync", "rename", "unlink", "mkdir", ...) fails with the host error `err`.
// Returns false for an unknown name. FaultReset clears every pending fault.
bool FaultInject(const char *name, int nth, int err);
void FaultReset();

}  // namespace host
