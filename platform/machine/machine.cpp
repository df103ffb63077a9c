// The machine in use: root folder, settings, clock and Windows path mapping.
#include "platform/internal/machine.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "platform/internal/file_facts.h"
#include "platform/internal/host.h"
#include "platform/internal/host_sysmodules.h"
#include "platform/internal/short_names.h"
#include "platform/internal/utf.h"
#include "windows.h"
#include "zeptsim/machine.h"

namespace plat {

namespace {

const char kSettingsFile[] = "machine.conf";
const char kChangesFile[] = "machine.changes";  // the change counter (8 bytes, shared memory)

// Folders every new machine has, relative to the root.
constexpr const char *kMachineFolders[] = {
    "drive_c",
    "drive_c/Windows",
    "drive_c/Windows/System32",
    "drive_c/Windows/Fonts",
    "drive_c/Windows/System32/spool",
    "drive_c/Windows/System32/spool/drivers",
    "drive_c/Windows/System32/spool/drivers/x64",
    "drive_c/Windows/System32/spool/drivers/x64/3",
    "drive_c/Windows/System32/spool/PRINTERS",
    "drive_c/Windows/Temp",
    "drive_c/Users",
    "drive_c/Users/Public",
    "drive_c/ProgramData",
};

// System modules every new machine has: built file in the platform's module folder, and its
// path relative to the root.
struct SystemModule {
  const char *built;
  const char *installed;
};
constexpr SystemModule kSystemModules[] = {
    {"userenv.so", "drive_c/Windows/System32/userenv.dll"},
    {"compstui.so", "drive_c/Windows/System32/compstui.dll"},
    {"uxtheme.so", "drive_c/Windows/System32/uxtheme.dll"},
    {"comctl32.so", "drive_c/Windows/System32/comctl32.dll"},
};

// A machine this process has chosen: its root, and its change counter mapped (null when it
// could not be). Kept for the life of the process, so that MachineRoot's text and the
// counter stay valid while another machine is chosen, and choosing it again maps nothing anew
// while its counter file stays the one mapped.
struct ChosenMachine {
  std::string root;
  uint64_t *counter = nullptr;
  host::Stat counterFile;  // the counter file mapped (device and inode)
};

struct MachineState {
  std::mutex lock;
  bool chosen = false;
  const ChosenMachine *current = nullptr;  // null until chosen
  std::deque<ChosenMachine> known;         // every machine chosen
  std::map<std::string, std::string> settings;
  std::u16string currentDir;
  const std::string &root() const {
    static const std::string kNone;
    return current ? current->root : kNone;
  }
};

MachineState &State() {
  static MachineState *s = new MachineState;  // never destroyed: used during process exit
  return *s;
}

// Parses "key=value" lines.
std::map<std::string, std::string> ParseSettings(const std::string &text) {
  std::map<std::string, std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    if (eq != std::string::npos && line[0] != '#') out[line.substr(0, eq)] = line.substr(eq + 1);
    pos = end + 1;
  }
  return out;
}

std::string FormatSettings(const std::map<std::string, std::string> &m) {
  std::string text = "# Settings of this simulated machine (key=value).\n";
  for (const auto &kv : m) text += kv.first + "=" + kv.second + "\n";
  return text;
}

// The change counter of the machine in use, and a sequence that is odd while another machine's
// counter is being put in place and advances with every machine chosen.
std::atomic<uint64_t *> gChangeCounter{nullptr};
std::atomic<uint64_t> gCounterSeq{0};

// The host layer's change hook: advances the counter of the machine in use.
void CountChange() {
  if (uint64_t *c = gChangeCounter.load(std::memory_order_acquire))
    std::atomic_ref<uint64_t>(*c).fetch_add(1, std::memory_order_seq_cst);
}

std::atomic<const std::string *> gRootView{nullptr};  // the root in use, once chosen

// Makes `root` the machine in use and publishes its root and change counter (none for ""); the
// caller holds the state lock. A machine whose counter cannot be made remembers nothing
// (MachineFactsStamp is not valid then).
void ChooseLocked(MachineState &s, const std::string &root) {
  ChosenMachine *m = nullptr;
  for (ChosenMachine &k : s.known)
    if (k.root == root) m = &k;
  if (!m) {
    s.known.push_back(ChosenMachine());
    m = &s.known.back();
    m->root = root;
  }
  if (!root.empty()) {
    // A machine chosen again keeps its mapping, unless its counter file is no longer the one
    // mapped (the machine was made anew at the same root): then the new one is mapped, as the
    // other processes of that machine count there.
    const std::string path = root + "/" + kChangesFile;
    host::Stat now;
    if (m->counter && (host::StatPath(path, now) || !now.exists || now.dev != m->counterFile.dev ||
                       now.ino != m->counterFile.ino))
      m->counter = nullptr;  // the old mapping stays: readers may still hold it
    if (!m->counter) m->counter = host::MapSharedCounter(path, &m->counterFile);
  }
  s.current = m;
  gRootView.store(&m->root, std::memory_order_release);
  gCounterSeq.fetch_add(1, std::memory_order_seq_cst);
  gChangeCounter.store(m->counter, std::memory_order_seq_cst);
  gCounterSeq.fetch_add(1, std::memory_order_seq_cst);
  host::SetChangeHook(CountChange);
}

// Advanced after every change of the settings this process sees (the caller holds the lock).
std::atomic<uint64_t> gSettingsGeneration{0};

void LoadLocked(MachineState &s) {
  s.settings.clear();
  if (!s.root().empty()) {
    std::string text;
    if (host::ReadWholeFile(s.root() + "/" + kSettingsFile, text) == 0) s.settings = ParseSettings(text);
  }
  gSettingsGeneration.fetch_add(1, std::memory_order_release);
}

void EnsureChosen(MachineState &s) {
  if (s.chosen) return;
  s.chosen = true;
  std::string env = host::GetEnv(ZEPT_MACHINE_ENV);
  std::string real = env.empty() ? std::string() : host::RealPath(env);
  ChooseLocked(s, real.empty() ? env : real);
  LoadLocked(s);
}

std::atomic<int64_t> gClockOffset{0};  // added to the real time, in 100 ns units
std::atomic<int64_t> gFrozenAt{-1};    // fixed time while frozen
std::atomic<int64_t> gTickOffsetMs{0};
std::atomic<int64_t> gTickFrozenAt{-1};  // fixed tick count while the clock is frozen
const int64_t kEpochDelta = 116444736000000000LL;  // 1601 -> 1970 in 100 ns
const int64_t gProcessStartNs = host::NowMonotonicNs();

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsInvalidNameChar(char16_t c, bool allowWild) {
  if (c < 32) return true;
  switch (c) {
    case u'<': case u'>': case u':': case u'"': case u'|':
      return true;
    case u'*': case u'?':
      return !allowWild;
    default:
      return false;
  }
}

// Device names by their base name (before any extension), upper case.
struct DeviceRow {
  const char16_t *name;
  DeviceName kind;
};
constexpr DeviceRow kDevices[] = {
    {u"NUL", DeviceName::kNul},    {u"CON", DeviceName::kOther},  {u"PRN", DeviceName::kOther},
    {u"AUX", DeviceName::kOther},  {u"COM1", DeviceName::kOther}, {u"COM2", DeviceName::kOther},
    {u"COM3", DeviceName::kOther}, {u"COM4", DeviceName::kOther}, {u"COM5", DeviceName::kOther},
    {u"COM6", DeviceName::kOther}, {u"COM7", DeviceName::kOther}, {u"COM8", DeviceName::kOther},
    {u"COM9", DeviceName::kOther}, {u"LPT1", DeviceName::kOther}, {u"LPT2", DeviceName::kOther},
    {u"LPT3", DeviceName::kOther}, {u"LPT4", DeviceName::kOther}, {u"LPT5", DeviceName::kOther},
    {u"LPT6", DeviceName::kOther}, {u"LPT7", DeviceName::kOther}, {u"LPT8", DeviceName::kOther},
    {u"LPT9", DeviceName::kOther},
};

// Copies the system modules and fonts into the machine below `root`. A module that was not
// built, or a font the host lacks, is left out: loading it then fails as for any missing file.
uint32_t InstallSystemModules(const std::string &root) {
  const std::string folder = host::SysModulesFolder();
  for (const SystemModule &m : kSystemModules) {
    std::string data;
    if (folder.empty() || host::ReadWholeFile(folder + "/" + m.built, data) != 0) continue;
    if (host::Err e = host::WriteFileAtomic(root + "/" + m.installed, data.data(), data.size(), 0755)) return e;
  }
  // The host's free fonts, for the graphics engine's text.
  for (const std::string &font : host::MachineFontFiles()) {
    std::string data, name = font.substr(font.rfind('/') + 1);
    host::Stat st;
    host::StatPath(root + "/drive_c/Windows/Fonts/" + name, st);
    if (st.exists || host::ReadWholeFile(font, data) != 0) continue;
    if (host::Err e = host::WriteFileAtomic(root + "/drive_c/Windows/Fonts/" + name, data.data(), data.size(), 0644))
      return e;
  }
  return 0;
}

}  // namespace

const std::string &MachineRoot() {
  if (const std::string *r = gRootView.load(std::memory_order_acquire)) return *r;
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  EnsureChosen(s);
  return s.root();
}

std::string MachineSetting(const char *key, const char *def) {
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  EnsureChosen(s);
  auto it = s.settings.find(key);
  return it == s.settings.end() ? std::string(def) : it->second;
}

uint64_t MachineSettingsGeneration() { return gSettingsGeneration.load(std::memory_order_acquire); }

long MachineSettingInt(const char *key, long def) {
  std::string v = MachineSetting(key, "");
  if (v.empty()) return def;
  try {
    return std::stol(v, nullptr, 0);
  } catch (...) {
    return def;
  }
}

std::u16string WindowsDir() { return u"C:\\Windows"; }
std::u16string SystemDir() { return u"C:\\Windows\\System32"; }

int64_t ClockNowFileTime() {
  int64_t frozen = gFrozenAt.load();
  if (frozen >= 0) return frozen;
  return host::NowRealtimeNs() / 100 + kEpochDelta + gClockOffset.load();
}

uint64_t ClockTickMs() {
  int64_t frozen = gTickFrozenAt.load();
  if (frozen >= 0) return (uint64_t)frozen;
  int64_t ms = (host::NowMonotonicNs() - gProcessStartNs) / 1000000 + gTickOffsetMs.load();
  return (uint64_t)ms;
}

std::u16string CurrentDir() {
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  return s.currentDir.empty() ? SystemDir() : s.currentDir;
}

void SetCurrentDir(const std::u16string &dir) {
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  s.currentDir = dir;
}

void MachineFactsReset() {
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  LoadLocked(s);
  FactsForget();
}

FactsStamp MachineFactsStamp() {
  FactsStamp st;
  uint64_t seq = gCounterSeq.load(std::memory_order_acquire);
  uint64_t *c = gChangeCounter.load(std::memory_order_acquire);
  if ((seq & 1) || !c) return st;
  uint64_t n = std::atomic_ref<uint64_t>(*c).load(std::memory_order_acquire);
  if (gCounterSeq.load(std::memory_order_acquire) != seq) return st;
  st.machine = seq / 2;  // at least 1 once a machine was chosen
  st.changes = n;
  return st;
}

DeviceName DeviceNameOf(std::u16string_view component) {
  // The base name ends at the first dot or colon; blanks before it do not count.
  std::u16string_view base = component.substr(0, component.find_first_of(u".:"));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  if (base.size() < 3 || base.size() > 4) return DeviceName::kNone;
  for (const DeviceRow &d : kDevices) {
    std::u16string_view name(d.name);
    if (name.size() != base.size()) continue;
    size_t i = 0;
    while (i < base.size() && (base[i] == name[i] || (base[i] >= u'a' && base[i] <= u'z' && base[i] - 32 == name[i]))) i++;
    if (i == base.size()) return d.kind;
  }
  return DeviceName::kNone;
}

namespace {

// True when `p` is a full path already in the normal form: "X:\" and components separated by
// single backslashes, none of them "." or ".." or ending in a dot or blank, no trailing
// backslash. Such a path normalises to itself with its drive letter in upper case.
bool IsNormalFullPath(std::u16string_view p) {
  if (p.size() < 3 || p[1] != u':' || p[2] != u'\\') return false;
  char16_t d = p[0];
  if (!((d >= u'A' && d <= u'Z') || (d >= u'a' && d <= u'z'))) return false;
  size_t start = 3;  // of the current component
  for (size_t i = 3; i <= p.size(); i++) {
    if (i < p.size() && p[i] != u'\\') {
      if (p[i] == u'/') return false;
      continue;
    }
    size_t len = i - start;
    if (len == 0) return p.size() == 3;  // only the root itself may end in a backslash
    char16_t lastChar = p[i - 1];
    if (lastChar == u'.' || lastChar == u' ') return false;  // also "." and ".."
    start = i + 1;
  }
  return true;
}

}  // namespace

uint32_t PathNormalize(std::u16string_view in, std::u16string &full, bool keepTrailingSlash) {
  if (IsNormalFullPath(in)) {
    full.assign(in);
    if (full[0] >= u'a') full[0] = (char16_t)(full[0] - 32);
    return 0;
  }
  std::u16string p(in);
  if (p.empty()) return ERROR_INVALID_NAME;
  if (p.size() >= 4 && IsSep(p[0]) && IsSep(p[1]) && p[2] == u'?' && IsSep(p[3])) p = p.substr(4);
  if (p.size() >= 2 && IsSep(p[0]) && IsSep(p[1])) return ERROR_BAD_NETPATH;
  bool trailing = IsSep(p.back());

  std::u16string base;  // "X:" of the result
  std::u16string rest;  // path below the drive root
  bool hasDrive = p.size() >= 2 && p[1] == u':';
  if (hasDrive) {
    char16_t d = p[0];
    if (d >= u'a' && d <= u'z') d = (char16_t)(d - 32);
    if (d < u'A' || d > u'Z') return ERROR_INVALID_NAME;
    base = std::u16string(1, d) + u":";
    std::u16string tail = p.substr(2);
    if (!tail.empty() && IsSep(tail[0])) {
      rest = tail;
    } else {
      // Drive-relative: against the current folder when it is on that drive, else the root.
      std::u16string cur = CurrentDir();
      rest = (cur.size() >= 2 && cur[0] == base[0] ? cur.substr(2) : u"") + u"\\" + tail;
    }
  } else {
    std::u16string cur = CurrentDir();
    base = cur.substr(0, 2);
    rest = IsSep(p[0]) ? p : cur.substr(2) + u"\\" + p;
  }

  std::vector<std::u16string> parts;
  size_t i = 0;
  while (i <= rest.size()) {
    size_t j = i;
    while (j < rest.size() && !IsSep(rest[j])) j++;
    std::u16string comp = rest.substr(i, j - i);
    if (comp == u"..") {
      if (!parts.empty()) parts.pop_back();
    } else if (comp != u"." && !comp.empty()) {
      // Windows drops trailing dots and blanks of a component.
      while (!comp.empty() && (comp.back() == u'.' || comp.back() == u' ')) comp.pop_back();
      if (!comp.empty()) parts.push_back(comp);
    }
    i = j + 1;
  }
  full = base;
  for (const auto &c : parts) full += u"\\" + c;
  if (parts.empty() || (keepTrailingSlash && trailing)) full += u"\\";
  return 0;
}

namespace {

// The names of the host folders looked through last for a name given in another letter case
// (or missing), each by its name folded to upper case, with the folder's facts when it was
// listed: a folder whose facts still vouch for its names (adding, removing or renaming an entry
// changes its times) is not listed again. The first name of a fold in listing order answers, as
// a scan of the folder finds it.
class FolderNames {
 public:
  // The stored name of `name` in the host folder `dir` without regard to case; "" when none.
  std::string Find(const std::string &dir, std::u16string_view name) {
    const FactsStamp stamp = MachineFactsStamp();
    host::Stat st;
    if (!stamp.valid() || host::StatPath(dir, st) || !st.exists || !st.isDir)
      return host::FindNameNoCase(dir, std::u16string(name));
    const std::u16string folded = Folded(name);
    {
      std::lock_guard<std::mutex> g(lock_);
      for (Entry &e : entries_) {
        if (e.dir != dir || !FactsVouchForBytes(e.st, e.stamp, e.readNs, st, stamp)) continue;
        e.used = ++clock_;
        auto it = e.names.find(folded);
        return it == e.names.end() ? std::string() : it->second;
      }
    }
    const int64_t readNs = HostNowNs();
    std::vector<std::string> listed;
    if (host::ListDir(dir, listed) || listed.size() > kMaxNames) return host::FindNameNoCase(dir, std::u16string(name));
    Entry made{dir, st, stamp, readNs, {}, 0};
    for (const std::string &n : listed) made.names.emplace(Folded(host::Utf8ToUtf16(n)), n);
    auto it = made.names.find(folded);
    std::string found = it == made.names.end() ? std::string() : it->second;
    std::lock_guard<std::mutex> g(lock_);
    made.used = ++clock_;
    FactsCacheSlot(entries_, kEntries, [&](const Entry &e) { return e.dir == dir; }) = std::move(made);
    return found;
  }

  // True when the names kept of the host folder `dir` hold none that `name` matches: the name
  // was missing there when the folder was last listed (whether the listing still stands is for
  // Find to tell).
  bool Lacks(const std::string &dir, std::u16string_view name) {
    const std::u16string folded = Folded(name);
    std::lock_guard<std::mutex> g(lock_);
    for (const Entry &e : entries_)
      if (e.dir == dir) return e.names.find(folded) == e.names.end();
    return false;
  }

 private:
  static constexpr size_t kEntries = 8;
  static constexpr size_t kMaxNames = 4096;  // a larger folder is scanned each time
  struct Entry {
    std::string dir;
    host::Stat st;
    FactsStamp stamp;
    int64_t readNs = 0;
    std::map<std::u16string, std::string> names;  // folded name -> stored name
    uint64_t used = 0;
  };
  static std::u16string Folded(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t &c : out) c = host::FoldCase(c);
    return out;
  }
  std::mutex lock_;
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
};

FolderNames &KeptFolderNames() {
  static auto *names = new FolderNames;  // never destroyed: paths may be resolved at exit
  return *names;
}

}  // namespace

uint32_t PathResolve(std::u16string_view path, ResolvedPath &out, unsigned flags) {
  out = ResolvedPath();
  const std::string &root = MachineRoot();
  if (root.empty()) return ERROR_PATH_NOT_FOUND;
  if (uint32_t e = PathNormalize(path, out.full)) return e;
  if (out.full.size() >= MAX_PATH) return ERROR_FILENAME_EXCED_RANGE;

  // Components after "X:\" with their end offsets in out.full (a folder's Windows path is the
  // prefix up to its end; "X:" for the drive root).
  struct Part {
    size_t start, end;
  };
  Part partsStore[MAX_PATH / 2 + 1];  // a full path shorter than MAX_PATH has no more (not filled)
  const std::u16string_view full(out.full);
  size_t count = 0;
  for (size_t i = 3; i < full.size();) {
    size_t j = full.find(u'\\', i);
    if (j == std::u16string_view::npos) j = full.size();
    if (j > i) partsStore[count++] = {i, j};
    i = j + 1;
  }
  const std::span<const Part> parts(partsStore, count);
  auto nameOf = [&](size_t k) { return full.substr(parts[k].start, parts[k].end - parts[k].start); };
  const FactsStamp stamp = (flags & kRememberFolders) ? MachineFactsStamp() : FactsStamp();
  const bool remember = stamp.valid() && !parts.empty();
  auto folderOf = [&](size_t k) { return k == 0 ? full.substr(0, 2) : full.substr(0, parts[k - 1].end); };

  std::string cur;
  size_t first = 0;  // the first component still to look up
  if (remember && FactsFolderGet(stamp, folderOf(parts.size() - 1), cur)) {
    // The folders were checked (names, devices, existence) when they were remembered.
    first = parts.size() - 1;
  } else {
    char drive = (char)(out.full[0] - u'A' + 'a');
    cur = root + "/drive_" + drive;
    host::Stat st;
    if (host::StatPath(cur, st) || !st.exists || !st.isDir) return ERROR_PATH_NOT_FOUND;
    if (remember) FactsFolderPut(stamp, folderOf(0), cur);
    if (parts.empty()) out.st = st;
  }
  if (parts.empty()) {
    out.host = cur;
    out.parent = cur;
    out.exists = true;
    out.isDir = true;
    return 0;
  }
  // A device name as the last component names the device whatever folder holds it.
  if (DeviceName dev = DeviceNameOf(nameOf(count - 1)); dev != DeviceName::kNone) {
    if (!(flags & kOpenDevices)) return ERROR_INVALID_NAME;
    if (dev != DeviceName::kNul) return ERROR_FILE_NOT_FOUND;
    out.name = nameOf(count - 1);
    out.nullDevice = true;
    out.exists = true;
    return 0;
  }
  host::Stat st;
  for (size_t k = first; k < parts.size(); k++) {
    bool last = k + 1 == parts.size();
    const std::u16string_view part = nameOf(k);
    if (!last && DeviceNameOf(part) != DeviceName::kNone) return ERROR_PATH_NOT_FOUND;
    for (char16_t c : part)
      if (IsInvalidNameChar(c, last && (flags & kAllowWildcards))) return ERROR_INVALID_NAME;
    std::string cand;
    cand.reserve(cur.size() + 1 + part.size());
    cand += cur;
    cand += '/';
    Utf8Encode(part, false, cand);
    if (last && (flags & kLastUnresolved)) {
      out.parent = std::move(cur);
      out.host = std::move(cand);
      out.name = part;
      return 0;
    }
    // A name the folder lacked when it was listed last is looked for in its names first: while
    // the folder's facts vouch for them, a name none of them matches in any case is missing
    // without a look of its own. A name found so, or one longer than the host allows (for the
    // host's answer), is looked up as any other.
    constexpr size_t kHostNameMax = 255;
    const bool missingHere = cand.size() - cur.size() - 1 <= kHostNameMax && KeptFolderNames().Lacks(cur, part) &&
                             KeptFolderNames().Find(cur, part).empty();
    if (missingHere) {
      st = host::Stat();
    } else if (host::StatPath(cand, st)) {
      return ERROR_ACCESS_DENIED;
    }
    if (!st.exists) {
      std::string stored = missingHere ? std::string() : KeptFolderNames().Find(cur, part);
      // Not a long name of the folder: it may be the alias of one (short_names.h).
      if (stored.empty()) stored = ShortNameFind(cur, part);
      if (!stored.empty()) {
        cand = cur + "/" + stored;
        if (host::StatPath(cand, st)) return ERROR_ACCESS_DENIED;
      }
    }
    if (st.exists && st.isLink) return ERROR_ACCESS_DENIED;
    if (last) {
      out.parent = std::move(cur);
      out.host = std::move(cand);
      out.name = part;
      out.exists = st.exists;
      out.isDir = st.exists && st.isDir;
      out.st = st;
      return 0;
    }
    if (!st.exists || !st.isDir) return ERROR_PATH_NOT_FOUND;
    cur = cand;
    if (remember) FactsFolderPut(stamp, folderOf(k + 1), cur);
  }
  return 0;
}

}  // namespace plat

using namespace plat;

ZEPTSIMAPI BOOL ZeptMachineCreate(const char *root) {
  if (!root || !*root) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string r = root;
  host::Stat st;
  host::StatPath(r, st);
  if (!st.exists) {
    if (host::Err e = host::MakeDir(r, 0755)) {
      SetLastError(e);
      return FALSE;
    }
  } else if (!st.isDir) {
    SetLastError(ERROR_DIRECTORY);
    return FALSE;
  } else {
    std::vector<std::string> names;
    host::ListDir(r, names);
    host::Stat conf;
    host::StatPath(r + "/" + kSettingsFile, conf);
    if (!names.empty() && !conf.exists) {
      SetLastError(ERROR_DIR_NOT_EMPTY);
      return FALSE;
    }
  }
  for (const char *f : kMachineFolders) {
    std::string p = r + "/" + f;
    host::Stat fs;
    host::StatPath(p, fs);
    if (fs.exists) continue;
    if (host::Err e = host::MakeDir(p, 0755)) {
      SetLastError(e);
      return FALSE;
    }
  }
  if (uint32_t e = InstallSystemModules(r)) {
    SetLastError(e);
    return FALSE;
  }
  host::Stat conf;
  host::StatPath(r + "/" + kSettingsFile, conf);
  if (!conf.exists) {
    std::map<std::string, std::string> defaults = {
        {"acp", "1252"},       {"os.major", "10"},  {"os.minor", "0"},      {"os.build", "19045"},
        {"os.platform", "2"},  {"os.product", "1"}, {"os.suite", "0x0110"}, {"os.spmajor", "0"},
        {"os.spminor", "0"},   {"os.csd", ""},      {"terminal_server", "0"},
    };
    std::string text = FormatSettings(defaults);
    if (host::Err e = host::WriteFileAtomic(r + "/" + kSettingsFile, text.data(), text.size())) {
      SetLastError(e);
      return FALSE;
    }
  }
  return TRUE;
}

ZEPTSIMAPI BOOL ZeptMachineUse(const char *root) {
  std::string real = root ? host::RealPath(root) : std::string();
  host::Stat conf;
  if (real.empty() || host::StatPath(real + "/" + kSettingsFile, conf) || !conf.exists) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  MachineState &s = State();
  {
    std::lock_guard<std::mutex> g(s.lock);
    s.chosen = true;
    s.currentDir.clear();
    ChooseLocked(s, real);
    LoadLocked(s);
  }
  host::SetEnv(ZEPT_MACHINE_ENV, real.c_str());
  return TRUE;
}

ZEPTSIMAPI const char *ZeptMachineRoot(void) { return MachineRoot().c_str(); }

ZEPTSIMAPI BOOL ZeptMachineSetSetting(const char *key, const char *value) {
  if (!key || !*key || !value || std::string(key).find_first_of("=\n") != std::string::npos ||
      std::string(value).find('\n') != std::string::npos) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MachineState &s = State();
  std::lock_guard<std::mutex> g(s.lock);
  EnsureChosen(s);
  if (s.root().empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  LoadLocked(s);
  s.settings[key] = value;
  gSettingsGeneration.fetch_add(1, std::memory_order_release);
  std::string text = FormatSettings(s.settings);
  if (host::Err e = host::WriteFileAtomic(s.root() + "/" + kSettingsFile, text.data(), text.size())) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

ZEPTSIMAPI DWORD ZeptMachineGetSetting(const char *key, const char *def, char *buf, DWORD size) {
  std::string v = MachineSetting(key ? key : "", def ? def : "");
  if (buf && size) {
    size_t n = v.size() < size - 1 ? v.size() : size - 1;
    v.copy(buf, n);
    buf[n] = 0;
  }
  return (DWORD)v.size();
}

ZEPTSIMAPI void ZeptClockSet(const FILETIME *now, BOOL frozen) {
  int64_t want = ((int64_t)now->dwHighDateTime << 32) | now->dwLowDateTime;
  int64_t real = host::NowRealtimeNs() / 100 + kEpochDelta;
  gClockOffset = want - real;
  gFrozenAt = frozen ? want : -1;
  // A frozen clock freezes the tick counter too, so timed rules can be tested exactly.
  gTickFrozenAt = -1;
  if (frozen) gTickFrozenAt = (int64_t)ClockTickMs();
}

ZEPTSIMAPI void ZeptClockAdvance(DWORD ms) {
  if (gFrozenAt.load() >= 0) gFrozenAt += (int64_t)ms * 10000;
  gClockOffset += (int64_t)ms * 10000;
  gTickOffsetMs += ms;
  if (gTickFrozenAt.load() >= 0) gTickFrozenAt += ms;
}

ZEPTSIMAPI void ZeptClockReset(void) {
  gClockOffset = 0;
  gFrozenAt = -1;
  gTickOffsetMs = 0;
  gTickFrozenAt = -1;
}

ZEPTSIMAPI BOOL ZeptFaultInject(const char *name, int nth, int err) {
  return host::FaultInject(name, nth, err) ? TRUE : FALSE;
}

ZEPTSIMAPI void ZeptFaultReset(void) { host::FaultReset(); }

ZEPTSIMAPI DWORD ZeptHostPathOf(LPCWSTR winPath, char *buf, DWORD size) {
  ResolvedPath rp;
  // Folders are taken from what the process remembers under the machine's change stamp; only the
  // last component is looked up on the host.
  if (!winPath || PathResolve(winPath, rp, kRememberFolders)) return 0;
  if (buf && size > rp.host.size()) {
    rp.host.copy(buf, rp.host.size());
    buf[rp.host.size()] = 0;
  }
  return (DWORD)rp.host.size();
}
