// Files of the simulated drive as other modules use them: Windows attributes kept in extended
// attributes of the host file, the access check every open, delete, attribute change and
// replacement goes through, atomic whole-file replacement, and the file kernel object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "platform/internal/machine.h"

namespace plat {

// Extended attributes of a host file holding its Windows facts.
constexpr char kXattrAttributes[] = "user.zept.attributes";  // FILE_ATTRIBUTE_* as decimal text
constexpr char kXattrCreated[] = "user.zept.created";        // creation FILETIME as decimal text

// Checks that the calling thread may use the file or folder `rp` with the Windows access mask
// `desiredAccess` (generic rights allowed): writing the data of a read-only file is denied,
// then the security check runs. For a missing `rp` it checks the right to create a file in its
// folder. 0 or an error (ERROR_ACCESS_DENIED).
uint32_t FileCheckAccess(const ResolvedPath &rp, uint32_t desiredAccess);

// Opens the existing file `name` for reading the short way, as CreateFileW opens an existing
// file: the folders of its path from what the process remembers of the machine, the host file
// opened at once and held to the read access check through its descriptor, that check's facts
// remembered with the open (file_facts.h). `handled` false when this way does not answer (the
// path does not resolve so, the host file cannot be opened or is a folder): the caller then
// takes the ordinary way. Else 0 with `fd` open for the caller to close, `st` its facts and
// `hostPath` its host path, or an error (ERROR_ACCESS_DENIED).
uint32_t FileOpenForReadFast(const char16_t *name, int &fd, host::Stat &st, std::string &hostPath, bool &handled);
// The same look without opening the file: `st` the facts of the file the path names now (a
// reader that already holds the bytes those facts vouch for need not open it), held to the same
// read access check; `handled` false also for a missing file or a link, `missing` true when
// the path resolved so and the host holds nothing there (an open the short way fails as well).
uint32_t FileStatForReadFast(const char16_t *name, host::Stat &st, std::string &hostPath, bool &handled,
                             bool &missing);

// Remembers, under `stamp` (read before `rp` was resolved), the host path of the existing file
// `rp` for the short way of opening it (FileOpenForReadFast), so that a name given in another
// letter case than the file's is not looked up again while nothing changed.
void FileRememberResolved(const FactsStamp &stamp, const ResolvedPath &rp);

// Replaces the contents of the file `rp` with `data` atomically (a reader sees the old or the
// new contents, never a mix; on failure the old file is untouched), keeping its attributes,
// creation time and security; a missing file is created with the archive attribute and the
// security inherited from its folder. Checks write access itself, and fails with
// ERROR_SHARING_VIOLATION while a handle of the process holds it without FILE_SHARE_WRITE.
uint32_t FileReplaceContents(const ResolvedPath &rp, const void *data, size_t len);

// The largest size of the sections (file mappings) this process holds on the file (dev, ino);
// 0 when there is none. The file may not be cut below it while they live.
uint64_t FileSectionSize(uint64_t dev, uint64_t ino);

// The FILE_ATTRIBUTE_* of an existing file or folder at host path `host`.
uint32_t FileAttributesOf(const std::string &host, bool isDir, uint32_t &attrs);

// What GetFileAttributesExW and the find functions report of a file or folder; times are
// FILETIME values (100 ns units since 1601).
struct FileFacts {
  uint32_t attrs = 0;
  int64_t created = 0, accessed = 0, written = 0;
  uint64_t size = 0;  // 0 for folders
};
uint32_t FileFactsOf(const std::string &host, FileFacts &f);

// Host nanoseconds since 1970 and FILETIME values.
int64_t FileTimeFromHostNs(int64_t ns);
int64_t HostNsFromFileTime(int64_t ft);

// An open file or folder (CreateFileW).
struct FileObject : KObject {
  FileObject() : KObject(ObjType::File) {}
  ~FileObject() override;
  int fd = -1;
  std::string host;      // host path at open time
  uint32_t access = 0;   // granted rights, generic rights mapped to file rights
  uint32_t share = 0;    // FILE_SHARE_*
  bool isDir = false;
  bool nullDevice = false;  // NUL: no host object; reads find the end, writes are discarded
  bool writeThrough = false;
  bool archiveSet = false;  // the archive attribute was set since the last write
  uint64_t dev = 0, ino = 0;
  bool shareEntry = false;  // registered in the process's table of open files
};

}  // namespace plat
