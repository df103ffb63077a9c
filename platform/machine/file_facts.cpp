// What the process remembers of the machine's folders and files (see file_facts.h).
#include "platform/internal/file_facts.h"

#include <string.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace plat {

namespace {

// Beyond this many entries a table starts afresh: the folders and files a process opens again
// and again are few, and a scan over many files must not grow the memory without end.
const size_t kMaxEntries = 4096;

// Hashing and comparing that look strings up by their views, without making a key. The keys are
// paths, looked up several times per open: they are hashed eight bytes at a time and compared as
// bytes (the library compares 16-bit strings one unit at a time).
template <class Char>
struct ViewHash {
  using is_transparent = void;
  size_t operator()(std::basic_string_view<Char> v) const {
    const unsigned char *at = (const unsigned char *)v.data();
    size_t left = v.size() * sizeof(Char);
    uint64_t h = 0x9e3779b97f4a7c15ull ^ left;
    for (; left >= 8; left -= 8, at += 8) {
      uint64_t word;
      memcpy(&word, at, 8);
      h = (h ^ word) * 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    }
    if (left) {
      uint64_t word = 0;
      memcpy(&word, at, left);
      h = (h ^ word) * 0xc4ceb9fe1a85ec53ull;
    }
    return (size_t)(h ^ (h >> 29));
  }
};

template <class Char>
struct ViewEqual {
  using is_transparent = void;
  bool operator()(std::basic_string_view<Char> a, std::basic_string_view<Char> b) const {
    return a.size() == b.size() && memcmp(a.data(), b.data(), a.size() * sizeof(Char)) == 0;
  }
};

struct StoredSlot {
  bool known = false;
  bool found = false;
  std::string value;
};

struct StoredEntry {
  bool hasId = false;  // a file's entry: valid for that host file only
  HostFileId id;
  StoredSlot slots[(size_t)StoredFact::kCount];
};

// Host paths remembered under a Windows text.
using HostPaths = std::unordered_map<std::u16string, std::string, ViewHash<char16_t>, ViewEqual<char16_t>>;

struct Facts {
  std::mutex lock;
  FactsStamp stamp;  // what every entry is valid for
  HostPaths folders;
  HostPaths paths;  // full paths in normal form
  std::unordered_map<std::string, StoredEntry, ViewHash<char>, ViewEqual<char>> stored;  // by host path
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
    f.paths.clear();
    f.stored.clear();
    f.stamp = stamp;
  }
  return true;
}

bool SameObject(const StoredEntry &e, const HostFileId *id) {
  return e.hasId == (id != nullptr) && (!id || e.id == *id);
}

}  // namespace

namespace {

bool HostPathGet(HostPaths Facts::*table, const FactsStamp &stamp, std::u16string_view key,
                 std::string &host) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return false;
  auto it = (f.*table).find(key);
  if (it == (f.*table).end()) return false;
  host = it->second;
  return true;
}

void HostPathPut(HostPaths Facts::*table, const FactsStamp &stamp, std::u16string_view key,
                 const std::string &host) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return;
  HostPaths &paths = f.*table;
  if (paths.size() >= kMaxEntries) paths.clear();
  auto it = paths.find(key);
  if (it != paths.end())
    it->second = host;
  else
    paths.emplace(std::u16string(key), host);
}

}  // namespace

bool FactsFolderGet(const FactsStamp &stamp, std::u16string_view winFolder, std::string &host) {
  return HostPathGet(&Facts::folders, stamp, winFolder, host);
}

void FactsFolderPut(const FactsStamp &stamp, std::u16string_view winFolder, const std::string &host) {
  HostPathPut(&Facts::folders, stamp, winFolder, host);
}

bool FactsPathGet(const FactsStamp &stamp, std::u16string_view winPath, std::string &host) {
  return HostPathGet(&Facts::paths, stamp, winPath, host);
}

void FactsPathPut(const FactsStamp &stamp, std::u16string_view winPath, const std::string &host) {
  HostPathPut(&Facts::paths, stamp, winPath, host);
}

bool FactsStoredRead(const FactsStamp &stamp, std::string_view host, const HostFileId *id, StoredFact fact,
                     FactReader read, void *context) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return false;
  auto it = f.stored.find(host);
  if (it == f.stored.end() || !SameObject(it->second, id)) return false;
  const StoredSlot &slot = it->second.slots[(size_t)fact];
  if (!slot.known) return false;
  read(context, slot.value, slot.found);
  return true;
}

void FactsStoredPut(const FactsStamp &stamp, std::string_view host, const HostFileId *id, StoredFact fact,
                    std::string_view value, bool found) {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  if (!SyncLocked(f, stamp)) return;
  if (f.stored.size() >= kMaxEntries) f.stored.clear();
  auto it = f.stored.find(host);
  if (it == f.stored.end()) it = f.stored.emplace(std::string(host), StoredEntry()).first;
  StoredEntry &e = it->second;
  if (!SameObject(e, id)) {  // another file now stands at that path
    e = StoredEntry();
    e.hasId = id != nullptr;
    if (id) e.id = *id;
  }
  StoredSlot &slot = e.slots[(size_t)fact];
  slot.known = true;
  slot.found = found;
  slot.value.assign(value);
}

void FactsForget() {
  Facts &f = State();
  std::lock_guard<std::mutex> g(f.lock);
  f.folders.clear();
  f.paths.clear();
  f.stored.clear();
}

bool FactsVouchForBytes(const host::Stat &kept, const FactsStamp &keptStamp, int64_t readNs, const host::Stat &now,
                        const FactsStamp &nowStamp) {
  constexpr int64_t kTimeGrain = 100000000;  // 100 ms
  // Any change of the file since the read (its bytes, its security, a file renamed over it)
  // gives it a change time later than the kept one, which was older than the grain when the
  // bytes were read: changes made elsewhere on the same machine since need not be asked about.
  return kept.exists && now.exists && keptStamp.valid() && keptStamp.machine == nowStamp.machine &&
         kept.dev == now.dev && kept.ino == now.ino && kept.size == now.size && kept.mtimeNs == now.mtimeNs &&
         kept.ctimeNs == now.ctimeNs && std::max(kept.mtimeNs, kept.ctimeNs) < readNs - kTimeGrain;
}

int64_t HostNowNs() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

}  // namespace plat
