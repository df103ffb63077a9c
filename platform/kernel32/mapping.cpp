// Read-only file mappings: CreateFileMappingW, MapViewOfFile, UnmapViewOfFile.
//
// Caveats: only unnamed PAGE_READONLY mappings of files exist here (no paging-file sections,
// no named sections, no writable views). A view keeps its mapping, and so the file handle and
// its share entry, alive after the handles are closed, as on Windows.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "platform/internal/files.h"
#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "windows.h"

namespace plat {

namespace {

constexpr uint32_t kErrorMappedAlignment = 1132;  // ERROR_MAPPED_ALIGNMENT
constexpr uint64_t kAllocationGranularity = 65536;

// The sections of the process by file (device, inode), with their sizes.
struct Sections {
  std::mutex lock;
  std::map<std::pair<uint64_t, uint64_t>, std::multiset<uint64_t>> byFile;
};

Sections &AllSections() {
  static Sections *s = new Sections;  // never destroyed: sections may go away during exit
  return *s;
}

struct MappingObject : KObject {
  MappingObject() : KObject(ObjType::Mapping) {}
  ~MappingObject() override {
    if (!registered) return;
    Sections &s = AllSections();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.byFile.find({file->dev, file->ino});
    if (it == s.byFile.end()) return;
    auto one = it->second.find(size);
    if (one != it->second.end()) it->second.erase(one);
    if (it->second.empty()) s.byFile.erase(it);
  }
  // Records the section, so that its file is not cut below its size while it lives.
  void Register() {
    Sections &s = AllSections();
    std::lock_guard<std::mutex> g(s.lock);
    s.byFile[{file->dev, file->ino}].insert(size);
    registered = true;
  }
  std::shared_ptr<FileObject> file;
  uint64_t size = 0;
  bool registered = false;
};

struct View {
  size_t len;
  std::shared_ptr<MappingObject> mapping;
};

struct Views {
  std::mutex lock;
  std::map<const void *, View> byAddress;
};

Views &AllViews() {
  static Views *v = new Views;  // never destroyed: views may be unmapped during exit
  return *v;
}

uint32_t DoCreate(HANDLE hFile, DWORD protect, uint64_t maxSize, LPCWSTR name, HANDLE &out) {
  if (name) return ERROR_NOT_SUPPORTED;
  if (hFile == INVALID_HANDLE_VALUE) return ERROR_NOT_SUPPORTED;  // paging-file sections
  if (protect == PAGE_READWRITE) return ERROR_NOT_SUPPORTED;
  if (protect != PAGE_READONLY) return ERROR_INVALID_PARAMETER;
  auto file = HandleGetAs<FileObject>(hFile, ObjType::File);
  if (!file) return ERROR_INVALID_HANDLE;
  if (file->nullDevice) return ERROR_INVALID_FUNCTION;  // a device has no contents to map
  if (file->isDir || !(file->access & FILE_READ_DATA)) return ERROR_ACCESS_DENIED;
  host::Stat st;
  if (uint32_t e = host::StatFd(file->fd, st)) return e;
  if (maxSize == 0) {
    if (st.size == 0) return ERROR_FILE_INVALID;
    maxSize = st.size;
  } else if (maxSize > st.size) {
    return ERROR_NOT_ENOUGH_MEMORY;  // a read-only section cannot grow the file
  }
  auto m = std::make_shared<MappingObject>();
  m->file = std::move(file);
  m->size = maxSize;
  m->Register();
  out = HandleAdd(m);
  return out ? 0 : ERROR_NOT_ENOUGH_MEMORY;
}

uint32_t DoMap(HANDLE hMap, DWORD access, uint64_t offset, SIZE_T len, void *&addr) {
  auto m = HandleGetAs<MappingObject>(hMap, ObjType::Mapping);
  if (!m) return ERROR_INVALID_HANDLE;
  if (access & (FILE_MAP_WRITE | FILE_MAP_COPY)) return ERROR_ACCESS_DENIED;
  if (access != FILE_MAP_READ) return ERROR_INVALID_PARAMETER;
  if (offset % kAllocationGranularity) return kErrorMappedAlignment;
  if (offset >= m->size) return ERROR_ACCESS_DENIED;
  if (len == 0) len = (SIZE_T)(m->size - offset);
  if (len > m->size - offset) return ERROR_ACCESS_DENIED;
  if (uint32_t e = host::MapReadOnly(m->file->fd, offset, len, addr)) return e;
  Views &v = AllViews();
  std::lock_guard<std::mutex> g(v.lock);
  v.byAddress[addr] = View{len, std::move(m)};
  return 0;
}

uint32_t DoUnmap(const void *addr) {
  std::shared_ptr<MappingObject> dying;  // released outside the lock
  Views &v = AllViews();
  std::lock_guard<std::mutex> g(v.lock);
  auto it = v.byAddress.find(addr);
  if (it == v.byAddress.end()) return ERROR_INVALID_ADDRESS;
  uint32_t e = host::Unmap(const_cast<void *>(addr), it->second.len);
  if (e) return e;
  dying = std::move(it->second.mapping);
  v.byAddress.erase(it);
  return 0;
}

}  // namespace

uint64_t FileSectionSize(uint64_t dev, uint64_t ino) {
  Sections &s = AllSections();
  std::lock_guard<std::mutex> g(s.lock);
  auto it = s.byFile.find({dev, ino});
  return it == s.byFile.end() || it->second.empty() ? 0 : *it->second.rbegin();
}

}  // namespace plat

using namespace plat;

WINBASEAPI HANDLE WINAPI CreateFileMappingW(HANDLE hFile, LPSECURITY_ATTRIBUTES /*lpAttributes*/, DWORD flProtect,
                                            DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCWSTR lpName) {
  HANDLE h = nullptr;
  uint32_t e = DoCreate(hFile, flProtect, ((uint64_t)dwMaximumSizeHigh << 32) | dwMaximumSizeLow, lpName, h);
  SetLastError(e);  // 0 on success: a new section, never ERROR_ALREADY_EXISTS
  return e ? nullptr : h;
}

WINBASEAPI LPVOID WINAPI MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                                       DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap) {
  void *addr = nullptr;
  uint32_t e = DoMap(hFileMappingObject, dwDesiredAccess, ((uint64_t)dwFileOffsetHigh << 32) | dwFileOffsetLow,
                     dwNumberOfBytesToMap, addr);
  if (e) SetLastError(e);
  return e ? nullptr : addr;
}

WINBASEAPI BOOL WINAPI UnmapViewOfFile(LPCVOID lpBaseAddress) {
  uint32_t e = DoUnmap(lpBaseAddress);
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}
