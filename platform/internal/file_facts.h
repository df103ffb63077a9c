// What this process remembers of the machine's folders and files, so that opening a file of a
// machine nobody changed asks the host about the file alone: which host folder a Windows folder
// path resolved to, and the stored extended attributes (security descriptor, FILE_ATTRIBUTE_*)
// of folders and files.
//
// Every fact is remembered with the stamp (machine.h) read before it was looked up and used only
// under that very stamp: any change of a name, an attribute or security made through the machine,
// by any process, forgets everything at the next use. A file's facts are used, besides, only
// while the host reports the same file (device, inode and change time), so a file replaced or
// changed behind the machine's back is read again.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/internal/host.h"
#include "platform/internal/machine.h"

namespace plat {

// The host's identity of a file as fstat reports it.
struct HostFileId {
  uint64_t dev = 0, ino = 0;
  int64_t ctimeNs = 0;
  bool operator==(const HostFileId &o) const { return dev == o.dev && ino == o.ino && ctimeNs == o.ctimeNs; }
};

// The host folder of a normalised Windows folder path ("C:" for a drive root, case as given).
bool FactsFolderGet(const FactsStamp &stamp, std::u16string_view winFolder, std::string &host);
void FactsFolderPut(const FactsStamp &stamp, std::u16string_view winFolder, const std::string &host);

// The host path that a full Windows path in normal form (C:\a\b.txt, as PathResolve gives it)
// resolves to with its folders remembered and its last component taken as given
// (kRememberFolders | kLastUnresolved): the folders' host path, '/', the name in host form; or,
// for an existing file that a full resolution found under another letter case, its host path.
bool FactsPathGet(const FactsStamp &stamp, std::u16string_view winPath, std::string &host);
void FactsPathPut(const FactsStamp &stamp, std::u16string_view winPath, const std::string &host);

// The stored facts of a folder or file kept in extended attributes, and of a file whether the
// descriptor in force for it (its own or inherited) is open to all, found true when it is, and
// the last access check of the file made for an account: the account and the mask asked as the
// value, found true when it was granted.
enum class StoredFact { kSecurity, kAttributes, kOpenToAll, kAccess, kCount };

// The stored fact `fact` of the folder (id null) or file at host path `host`, as read from the
// host: `found` false when it has none. Get reads it in place, calling `read(value, found)`
// under the tables' lock (it must not use these tables); false when nothing is remembered.
using FactReader = void (*)(void *context, std::string_view value, bool found);
bool FactsStoredRead(const FactsStamp &stamp, std::string_view host, const HostFileId *id, StoredFact fact,
                     FactReader read, void *context);
template <class Read>
bool FactsStoredGet(const FactsStamp &stamp, std::string_view host, const HostFileId *id, StoredFact fact,
                    Read &&read) {
  using Fn = std::remove_reference_t<Read>;
  return FactsStoredRead(
      stamp, host, id, fact, [](void *c, std::string_view v, bool found) { (*static_cast<Fn *>(c))(v, found); },
      const_cast<void *>(static_cast<const void *>(&read)));
}
void FactsStoredPut(const FactsStamp &stamp, std::string_view host, const HostFileId *id, StoredFact fact,
                    std::string_view value, bool found);

// A file open on the host whose facts may be remembered: its descriptor, its identity, and the
// stamp read before its path was looked up, under which every fact of that open is remembered.
struct OpenedFile {
  int fd = -1;
  HostFileId id;
  FactsStamp stamp;
};

// Whether bytes read from a host file may stand for the file without reading it again: `kept`
// are its facts taken (under `keptStamp`) before the bytes were read at host time `readNs`,
// `now` the facts a new look finds under `nowStamp` (stamps of one machine in use). The same
// file (device and inode) with the same size and times, and times older than the coarsest
// granularity of file times at the read: a change within the same tick could otherwise leave
// them as they were, a later one gives a later change time. Changes elsewhere on the machine
// since do not matter.
bool FactsVouchForBytes(const host::Stat &kept, const FactsStamp &keptStamp, int64_t readNs, const host::Stat &now,
                        const FactsStamp &nowStamp);
// The entry of a small cache of things read from files (at most `most` entries, each with a
// `used` tick) that takes a new one for what `isIt` names: its own entry, a new one while there
// is room, else the one used longest ago.
template <class Entry, class IsIt>
Entry &FactsCacheSlot(std::vector<Entry> &entries, size_t most, IsIt isIt) {
  Entry *slot = nullptr;
  for (Entry &e : entries)
    if (isIt(e)) slot = &e;
  if (!slot && entries.size() < most) slot = &entries.emplace_back();
  if (!slot)
    slot = &*std::min_element(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.used < b.used; });
  return *slot;
}

// The host's time now, in nanoseconds since 1970.
int64_t HostNowNs();

// Forgets everything (tests compare remembered answers with fresh ones).
void FactsForget();

}  // namespace plat
