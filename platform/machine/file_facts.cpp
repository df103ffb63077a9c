// What the process remembers of the machine's folders and files (see file_facts.h).
#include "platform/internal/file_facts.h"

#include <mutex>
#include <unordered_map>

namespace plat {

namespace {

// Beyond this many entries a table starts afresh: the folders and files a process opens again
// and again are few, and a scan over many files must not grow the memory without end.
const size_t kMaxEntries = 4096;

struct XattrEntry {
  bool hasId = false;
  HostFileId id;
  bool found = false;
  std::string value;
};

struct Facts {
  std::mutex lock;
  FactsStamp stamp;  // what every entry is valid for
  std::unordered_map<std::u16string, std::string> folders;
  std::unordered_map<std::string, XattrEntry> xattrs;  // host path, '\0', attribute name
};

Facts &State() {
  static Facts *f = new Facts;  // never destroyed: files are opened during exit
  return *f;
}

// Brings the tables to `stamp` (the caller holds the lock): a newer stamp forgets everything.
// False for an older one: what was read under it may be stale already.
bool SyncLocked(Facts &f, const FactsStamp &stamp) {
  if (!stamp.valid() || stamp < f.stamp) return false;
  if (!(stamp == f.stamp)) {
    f.folders.clear();
    f.xattrs.clear();
    f.stamp = stamp;
  }
  return true;
}

std::string XattrKey(const std::string &host, const char *name) {
  std::string key;
  key.reserve(host.size() + 24);
  key += host;
  key += '\0';
  key += name;
  return key;
}

}  // namespace

bool FactsFolderGet(const FactsStamp &stamp, std::u16string_view winFolder, std::string &host) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return false;
  auto it = f.folders.find(std::u16string(winFolder));
  if (it == f.folders.end()) return false;
  host = it->second;
  return true;
}

void FactsFolderPut(const FactsStamp &stamp, std::u16string_view winFolder, const std::string &host) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return;
  if (f.folders.size() >= kMaxEntries) f.folders.clear();
  f.folders[std::u16string(winFolder)] = host;
}

bool FactsXattrGet(const FactsStamp &stamp, const std::string &host, const HostFileId *id, const char *name,
                   std::string &value, bool &found) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return false;
  auto it = f.xattrs.find(XattrKey(host, name));
  if (it == f.xattrs.end()) return false;
  const XattrEntry &e = it->second;
  if (e.hasId != (id != nullptr) || (id && !(e.id == *id))) return false;
  value = e.value;
  found = e.found;
  return true;
}

void FactsXattrPut(const FactsStamp &stamp, const std::string &host, const HostFileId *id, const char *name,
                   const std::string &value, bool found) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return;
  if (f.xattrs.size() >= kMaxEntries) f.xattrs.clear();
  XattrEntry &e = f.xattrs[XattrKey(host, name)];
  e.hasId = id != nullptr;
  e.id = id ? *id : HostFileId();
  e.found = found;
  e.value = value;
}

void FactsForget() {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  f.folders.clear();
  f.xattrs.clear();
}

}  // namespace plat
