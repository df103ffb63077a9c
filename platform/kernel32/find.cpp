// Listing folders: FindFirstFileW, FindNextFileW, FindClose.
//
// Patterns follow the rules of the Windows file systems: '*' and '?' match without regard to
// case, "*.*" matches every name (with or without a dot), "*." matches names without a dot,
// and a '?' just before a dot or the end may match nothing ("a?.txt" finds "a.txt"). A
// folder's listing starts with "." and ".." (not at a drive root), sorted like the rest by the
// upper-case form of the name, the order NTFS returns. cAlternateFileName holds the entry's 8.3
// alias (short_names.h), empty when its long name is itself a valid 8.3 name.
//
// Caveat: patterns match long names only. Windows also matches a pattern against each name's
// alias (so "*1*" finds "Long name.txt" through "LONGNA~1.TXT"); the drive here does not.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/files.h"
#include "platform/internal/handles.h"
#include "platform/internal/host.h"
#include "platform/internal/identity.h"
#include "platform/internal/machine.h"
#include "platform/internal/short_names.h"
#include "windows.h"

namespace plat {

namespace {

// Pattern characters after translation to the file system's matching rules.
constexpr char16_t kDosStar = u'<';  // '*' before a dot: any run up to the name's last dot
constexpr char16_t kDosQm = u'>';    // '?': one character, or nothing before a dot or the end
constexpr char16_t kDosDot = u'"';   // '.' before a wildcard or the end: a dot, or the end

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }
bool HasWildcards(const std::u16string &s) { return s.find_first_of(u"*?") != std::u16string::npos; }

std::u16string TranslatePattern(const std::u16string &p) {
  if (p == u"*.*") return u"*";
  std::u16string out;
  for (size_t i = 0; i < p.size(); i++) {
    char16_t c = p[i];
    char16_t next = i + 1 < p.size() ? p[i + 1] : 0;
    if (c == u'?')
      out += kDosQm;
    else if (c == u'*' && next == u'.')
      out += kDosStar;
    else if (c == u'.' && (next == u'?' || next == u'*' || next == 0))
      out += kDosDot;
    else
      out += host::FoldCase(c);
  }
  return out;
}

// Matches an upper-cased name against a translated pattern.
class Matcher {
 public:
  Matcher(const std::u16string &pat, const std::u16string &name)
      : p_(pat), n_(name), lastDot_(name.rfind(u'.')), memo_((pat.size() + 1) * (name.size() + 1), 0) {}
  bool Run() { return Match(0, 0); }

 private:
  bool Match(size_t pi, size_t ni) {
    char &m = memo_[pi * (n_.size() + 1) + ni];
    if (m) return m == 1;
    bool r = Step(pi, ni);
    m = r ? 1 : 2;
    return r;
  }
  bool Step(size_t pi, size_t ni) {
    if (pi == p_.size()) return ni == n_.size();
    char16_t c = p_[pi];
    switch (c) {
      case u'*':
        for (size_t k = ni; k <= n_.size(); k++)
          if (Match(pi + 1, k)) return true;
        return false;
      case kDosStar: {
        // May not swallow the name's last dot.
        size_t limit = lastDot_ != std::u16string::npos && lastDot_ >= ni ? lastDot_ : n_.size();
        for (size_t k = ni; k <= limit; k++)
          if (Match(pi + 1, k)) return true;
        return false;
      }
      case kDosQm:
        if (ni < n_.size() && n_[ni] != u'.') return Match(pi + 1, ni + 1);
        while (pi < p_.size() && p_[pi] == kDosQm) pi++;
        return Match(pi, ni);
      case kDosDot:
        if (ni < n_.size() && n_[ni] == u'.') return Match(pi + 1, ni + 1);
        return ni == n_.size() && Match(pi + 1, ni);
      default:
        return ni < n_.size() && n_[ni] == c && Match(pi + 1, ni + 1);
    }
  }
  const std::u16string &p_;
  const std::u16string &n_;
  size_t lastDot_;
  std::vector<char> memo_;  // 0 unknown, 1 match, 2 no match
};

std::u16string Upper(const std::u16string &s) {
  std::u16string u(s);
  for (char16_t &c : u) c = host::FoldCase(c);
  return u;
}

struct FindEntry {
  std::u16string name;  // as reported
  std::string host;     // host path whose facts are reported
  std::u16string alias;  // its 8.3 alias ("" when it needs none)
};

struct FindObject : KObject {
  FindObject() : KObject(ObjType::Find) {}
  std::vector<FindEntry> entries;
  size_t next = 0;
};

bool FillData(const FindEntry &e, WIN32_FIND_DATAW &d) {
  FileFacts f;
  if (FileFactsOf(e.host, f)) return false;  // gone since the listing was taken
  if (e.name.size() >= MAX_PATH) return false;
  d.dwFileAttributes = f.attrs;
  d.ftCreationTime = {(DWORD)(uint64_t)f.created, (DWORD)((uint64_t)f.created >> 32)};
  d.ftLastAccessTime = {(DWORD)(uint64_t)f.accessed, (DWORD)((uint64_t)f.accessed >> 32)};
  d.ftLastWriteTime = {(DWORD)(uint64_t)f.written, (DWORD)((uint64_t)f.written >> 32)};
  d.nFileSizeHigh = (DWORD)(f.size >> 32);
  d.nFileSizeLow = (DWORD)f.size;
  d.dwReserved0 = 0;
  d.dwReserved1 = 0;
  std::fill(std::begin(d.cFileName), std::end(d.cFileName), u'\0');
  std::fill(std::begin(d.cAlternateFileName), std::end(d.cAlternateFileName), u'\0');
  e.name.copy(d.cFileName, e.name.size());
  if (e.alias.size() < std::size(d.cAlternateFileName)) e.alias.copy(d.cAlternateFileName, e.alias.size());
  return true;
}

// The next entry that still exists, into `d`; false at the end.
bool NextEntry(FindObject &f, WIN32_FIND_DATAW &d) {
  while (f.next < f.entries.size()) {
    if (FillData(f.entries[f.next++], d)) return true;
  }
  return false;
}

// Lists the matches of `pattern` (a Windows path whose last component may hold wildcards).
uint32_t Collect(const std::u16string &pattern, std::vector<FindEntry> &out) {
  if (IsSep(pattern.back())) return ERROR_FILE_NOT_FOUND;  // a folder name, not a pattern
  size_t cut = pattern.find_last_of(u"\\/");
  std::u16string dirPart, namePart;
  if (cut != std::u16string::npos) {
    dirPart = pattern.substr(0, cut + 1);
    namePart = pattern.substr(cut + 1);
  } else if (pattern.size() >= 2 && pattern[1] == u':') {
    dirPart = pattern.substr(0, 2);
    namePart = pattern.substr(2);
  } else {
    dirPart = u".";
    namePart = pattern;
  }
  if (namePart.empty()) return ERROR_FILE_NOT_FOUND;

  if (!HasWildcards(namePart)) {
    ResolvedPath rp;
    if (uint32_t e = PathResolve(pattern, rp)) return e;
    if (!rp.exists || rp.name.empty()) return ERROR_FILE_NOT_FOUND;
    if (uint32_t e = SecCheckFileAccess(rp.parent, true, FILE_LIST_DIRECTORY)) return e;
    std::string stored = rp.host.substr(rp.host.rfind('/') + 1);
    out.push_back({host::Utf8ToUtf16(stored), rp.host, ShortNameOf(rp.parent, stored)});
    return 0;
  }
  for (char16_t c : namePart) {
    if (c < 32 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'|') return ERROR_INVALID_NAME;
  }
  ResolvedPath dir;
  if (uint32_t e = PathResolve(dirPart, dir)) return e;
  // The whole pattern obeys the path length limit, like every other path (the matcher's depth
  // and memory grow with the pattern's length).
  if (dir.full.size() + (dir.full.back() == u'\\' ? 0 : 1) + namePart.size() >= MAX_PATH)
    return ERROR_FILENAME_EXCED_RANGE;
  if (!dir.exists || !dir.isDir) return ERROR_PATH_NOT_FOUND;
  if (uint32_t e = SecCheckFileAccess(dir.host, true, FILE_LIST_DIRECTORY)) return e;

  std::vector<std::string> names;
  if (uint32_t e = host::ListDir(dir.host, names)) return e;
  std::u16string pat = TranslatePattern(namePart);
  std::vector<std::pair<std::u16string, FindEntry>> found;  // (sort key, entry)
  std::vector<std::string> matched;                          // host names of the entries found
  auto consider = [&](const std::u16string &name, const std::string &hostPath) {
    std::u16string key = Upper(name);
    if (Matcher(pat, key).Run()) found.push_back({key, FindEntry{name, hostPath, u""}});
  };
  if (!dir.name.empty()) {
    consider(u".", dir.host);
    consider(u"..", dir.parent);
  }
  for (const std::string &n : names) {
    host::Stat st;
    std::string hostPath = dir.host + "/" + n;
    if (host::StatPath(hostPath, st) || !st.exists || st.isLink) continue;  // links are not ours
    const size_t before = found.size();
    consider(host::Utf8ToUtf16(n), hostPath);
    if (found.size() > before) matched.push_back(n);
  }
  if (found.empty()) return ERROR_FILE_NOT_FOUND;
  const std::map<std::string, std::u16string> aliases = ShortNamesOf(dir.host, matched);
  for (auto &f : found) {
    if (f.second.host.size() <= dir.host.size() || f.second.host.compare(0, dir.host.size(), dir.host)) continue;
    auto it = aliases.find(f.second.host.substr(dir.host.size() + 1));
    if (it != aliases.end()) f.second.alias = it->second;
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (auto &f : found) out.push_back(std::move(f.second));
  return 0;
}

}  // namespace

}  // namespace plat

using namespace plat;

WINBASEAPI HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
  uint32_t e = 0;
  HANDLE h = INVALID_HANDLE_VALUE;
  auto f = std::make_shared<FindObject>();
  if (!lpFileName || !*lpFileName)
    e = ERROR_PATH_NOT_FOUND;
  else if (!lpFindFileData)
    e = ERROR_INVALID_PARAMETER;
  else if (!(e = Collect(lpFileName, f->entries)) && !NextEntry(*f, *lpFindFileData))
    e = ERROR_FILE_NOT_FOUND;
  if (!e) {
    h = HandleAdd(f);
    if (!h) {
      h = INVALID_HANDLE_VALUE;
      e = ERROR_NOT_ENOUGH_MEMORY;
    }
  }
  if (e) SetLastError(e);
  return h;
}

WINBASEAPI BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
  uint32_t e = 0;
  auto f = HandleGetAs<FindObject>(hFindFile, ObjType::Find);
  if (!f)
    e = ERROR_INVALID_HANDLE;
  else if (!lpFindFileData)
    e = ERROR_INVALID_PARAMETER;
  else if (!NextEntry(*f, *lpFindFileData))
    e = ERROR_NO_MORE_FILES;
  if (e) SetLastError(e);
  return e ? FALSE : TRUE;
}

WINBASEAPI BOOL WINAPI FindClose(HANDLE hFindFile) {
  bool ok = HandleGet(hFindFile, ObjType::Find) && HandleRemove(hFindFile);
  if (!ok) SetLastError(ERROR_INVALID_HANDLE);
  return ok ? TRUE : FALSE;
}
