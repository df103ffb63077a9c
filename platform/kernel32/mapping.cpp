// Read-only file mappings: CreateFileMappingW, MapViewOfFile, UnmapViewOfFile.
//
// Caveats: only unnamed PAGE_READONLY mappings of files exist here (no paging-file sections,
// no named sections, no writable views). A view keeps its mapping, and so the file handle and
// its share entry, alive after the handles are closed, as on Windows.
#include <map>
#include <memory>
#include <mutex>

#include "platform/internal/files.h"
#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "windows.h"

namespace plat {

namespace {

constexpr uint32_t kErrorMappedAlignment = 1132;  // ERROR_MAPPED_ALIGNMENT
constexpr uint64_t kAllocationGranularity = 65536;

struct MappingObject : KObject {
  MappingObject() : KObject(ObjType::Mapping) {}
  std::shared_ptr<FileObject> file;
  uint64_t size = 0;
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
