// A settings file read once and split into classified lines, for loads that read many keys.
#include "storage/settings_snapshot.h"

#include <string.h>
#include <wchar16.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/system/ini.h"
#include "storage/settings_text.h"

namespace {

using WideText = std::basic_string<WCHAR>;

// A span of the decoded text.
struct Span {
  size_t at = 0, length = 0;
};

// An entry of a section: its key and value.
struct Line {
  Span name, value;
};

BOOL IsBlank(WCHAR c) { return c == W(' ') || c == W('\t') || c == W('\r'); }

Span Trim(const WCHAR *text, Span s) {
  while (s.length && IsBlank(text[s.at])) s.at++, s.length--;
  while (s.length && IsBlank(text[s.at + s.length - 1])) s.length--;
  return s;
}

// The names compared as the profile functions compare them: 1 same, 0 different, -1 when a
// character beyond Latin-1 decides it (its case mapping is not known here).
int SameName(const WCHAR *a, size_t aLength, const WCHAR *b, size_t bLength) {
  if (aLength != bLength) return 0;
  for (size_t i = 0; i < aLength; i++)
    if (a[i] >= 0x100 || b[i] >= 0x100) return -1;
  for (size_t i = 0; i < aLength; i++)
    if (a[i] != b[i] && WcsToUpperChar(a[i]) != WcsToUpperChar(b[i])) return 0;
  return 1;
}

// The file's text: UTF-16 after a byte order mark (an odd last byte dropped), else the ANSI
// code page. FALSE when the text cannot be made.
BOOL DecodeWhole(const BYTE *bytes, DWORD length, WideText &text) {
  if (length >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    const BOOL bigEndian = bytes[0] == 0xFE;
    text.reserve((length - 2) / 2);
    for (DWORD i = 2; i + 1 < length; i += 2)
      text += (WCHAR)(bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8));
    return TRUE;
  }
  if (length == 0) return TRUE;
  // Text of ASCII alone reads the same in every ANSI code page.
  DWORD ascii = 0;
  while (ascii < length && bytes[ascii] < 0x80) ascii++;
  if (ascii == length) {
    text.resize((size_t)length);
    for (DWORD i = 0; i < length; i++) text[i] = (WCHAR)bytes[i];
    return TRUE;
  }
  // No character takes fewer bytes than code units, so one pass into room for a unit per byte.
  text.resize((size_t)length);
  const int chars = MultiByteToWideChar(CP_ACP, 0, (LPCSTR)bytes, (int)length, &text[0], (int)length);
  if (chars <= 0) return FALSE;
  text.resize((size_t)chars);
  return TRUE;
}

// The length of the name's text of at most `limit` characters.
size_t BoundedLength(LPCWSTR name, size_t limit) {
  size_t n = 0;
  while (n < limit && name[n]) n++;
  return n;
}

}  // namespace

// A section as read from the text: its name as asked, whether the file holds it, whether a name
// beyond Latin-1 kept that from being known, and its entries.
struct SectionRead {
  WideText name;
  BOOL found = FALSE, unknown = FALSE;
  std::vector<Line> entries;  // spans of the file's text
  // The entries by name, so that a key costs one look-up rather than a walk over the section:
  // the upper-case names of the entries of Latin-1 names, each to its first entry, and by name
  // length the first entry of that length and the first whose name goes beyond Latin-1 (the
  // section's size: none).
  WideText folded;  // the upper-case names, one after another
  std::unordered_map<std::basic_string_view<WCHAR>, size_t> firstByName;
  std::vector<size_t> firstOfLength, firstBeyondOfLength;
};

// A section header: its name and where its lines start.
struct Header {
  Span name;
  size_t body = 0;
};

// A file's text decoded from its bytes, shared by the snapshots of the same bytes of the same
// path: what it holds follows from the bytes and the code page alone.
struct SharedText {
  WideText path;
  std::string bytes;
  UINT codePage = 0;  // 0: the bytes read the same in every ANSI code page
  WideText text;      // the whole file decoded
  BOOL indexed = FALSE;
  std::vector<Header> headers;       // in the file's order
  std::deque<SectionRead> sections;  // those asked for so far; they stay where they are
};

struct IniSnapshot {
  std::shared_ptr<SharedText> shared;
};

namespace {

// Calls fn(Span) for each line of text[from, to) with its blanks trimmed, leaving out blank lines
// and comments, until it returns FALSE; lines end at line feeds.
template <typename Fn>
void ForEachLine(const WCHAR *text, size_t from, size_t to, Fn fn) {
  for (size_t start = from; start < to;) {
    size_t end = start;
    while (end < to && text[end] != W('\n')) end++;
    const Span t = Trim(text, Span{start, end - start});
    start = end + 1;
    if (t.length && text[t.at] != W(';') && !fn(t, start)) return;
  }
}

// The headers of the file, found once.
void IndexHeaders(SharedText *snapshot) {
  if (snapshot->indexed) return;
  snapshot->headers.clear();
  // A header's line has '[' as its first character after blanks; only those lines are trimmed.
  const WCHAR *text = snapshot->text.c_str();
  const size_t total = snapshot->text.size();
  for (size_t start = 0; start < total;) {
    size_t first = start;
    while (first < total && IsBlank(text[first])) first++;
    size_t end = first;
    while (end < total && text[end] != W('\n')) end++;
    if (first < end && text[first] == W('[')) {
      const Span t = Trim(text, Span{first, end - first});
      size_t mark = t.at;
      while (mark < t.at + t.length && text[mark] != W(']')) mark++;
      snapshot->headers.push_back(Header{Trim(text, Span{t.at + 1, mark - t.at - 1}), end + 1});
    }
    start = end + 1;
  }
  snapshot->indexed = TRUE;
}

// Reads the first section of the name: its entries up to the next header.
void ReadSection(SharedText *snapshot, SectionRead &section) {
  const WCHAR *text = snapshot->text.c_str();
  for (size_t h = 0; h < snapshot->headers.size(); h++) {
    const Header &header = snapshot->headers[h];
    const int same = SameName(text + header.name.at, header.name.length, section.name.c_str(), section.name.size());
    if (same < 0) {
      section.unknown = TRUE;
      return;
    }
    if (!same) continue;
    section.found = TRUE;
    const size_t end = std::min(h + 1 < snapshot->headers.size() ? snapshot->headers[h + 1].body : snapshot->text.size(),
                                snapshot->text.size());
    ForEachLine(text, std::min(header.body, end), end, [&](Span t, size_t) {
      if (text[t.at] == W('[')) return FALSE;
      Line entry;
      size_t mark = t.at;
      while (mark < t.at + t.length && text[mark] != W('=')) mark++;
      entry.name = Trim(text, Span{t.at, mark - t.at});
      if (mark < t.at + t.length) entry.value = Trim(text, Span{mark + 1, t.at + t.length - mark - 1});
      section.entries.push_back(entry);
      return TRUE;
    });
    return;
  }
}

// Keys of at most this many characters are looked up in a section's index; longer ones walk it.
constexpr size_t kIndexedNameChars = 128;

// Indexes the entries of a section by name. The section stays where it is from now on: the
// index holds views of its folded names.
void IndexEntries(const WCHAR *text, SectionRead &section) {
  size_t total = 0;
  for (const Line &line : section.entries)
    if (line.name.length <= kIndexedNameChars) total += line.name.length;
  section.folded.reserve(total);
  std::vector<size_t> starts;
  starts.reserve(section.entries.size());
  for (const Line &line : section.entries) {
    starts.push_back(section.folded.size());
    if (line.name.length > kIndexedNameChars) continue;
    for (size_t i = 0; i < line.name.length; i++) section.folded += WcsToUpperChar(text[line.name.at + i]);
  }
  size_t longest = 0;
  for (const Line &line : section.entries) longest = std::max(longest, std::min(line.name.length, kIndexedNameChars));
  const size_t none = section.entries.size();
  section.firstOfLength.assign(longest + 1, none);
  section.firstBeyondOfLength.assign(longest + 1, none);
  for (size_t e = 0; e < section.entries.size(); e++) {
    const Span name = section.entries[e].name;
    if (name.length > kIndexedNameChars) continue;  // never looked up here
    section.firstOfLength[name.length] = std::min(section.firstOfLength[name.length], e);
    bool beyond = false;
    for (size_t i = 0; i < name.length && !beyond; i++) beyond = text[name.at + i] >= 0x100;
    if (beyond)
      section.firstBeyondOfLength[name.length] = std::min(section.firstBeyondOfLength[name.length], e);
    else
      section.firstByName.emplace(std::basic_string_view<WCHAR>(section.folded.data() + starts[e], name.length), e);
  }
}

// The entry the walk over the section in its order stops at for the key: *entry is the first
// entry whose name is the key's (none: the section's size). FALSE when a name beyond Latin-1 of
// the key's length comes first, or the key itself goes beyond Latin-1 and an entry has its
// length: then the names' case mapping decides, which is not known here.
BOOL FindEntry(const WCHAR *text, const SectionRead &section, const WCHAR *key, size_t length, size_t *entry) {
  const size_t none = section.entries.size();
  *entry = none;
  if (length <= kIndexedNameChars && (length >= section.firstOfLength.size() || section.firstOfLength[length] == none))
    return TRUE;
  WCHAR folded[kIndexedNameChars];
  if (length > kIndexedNameChars) {  // longer than any key: walked
    for (size_t e = 0; e < section.entries.size(); e++) {
      const int same = SameName(text + section.entries[e].name.at, section.entries[e].name.length, key, length);
      if (same < 0) return FALSE;
      if (same) {
        *entry = e;
        break;
      }
    }
    return TRUE;
  }
  for (size_t i = 0; i < length; i++) {
    if (key[i] >= 0x100) return FALSE;
    folded[i] = WcsToUpperChar(key[i]);
  }
  auto named = section.firstByName.find(std::basic_string_view<WCHAR>(folded, length));
  const size_t match = named != section.firstByName.end() ? named->second : none;
  if (section.firstBeyondOfLength[length] < match) return FALSE;
  *entry = match;
  return TRUE;
}

// The texts read last, most recent first, and the lock of them and of their sections.
std::mutex sharedLock;
std::vector<std::shared_ptr<SharedText>> recentTexts;
constexpr size_t kRecentTexts = 4;
constexpr size_t kSharedBytesMax = 256 * 1024;  // larger files are decoded for each read

// The section of the name, read when first asked for; null when it cannot be kept.
const SectionRead *FindSection(SharedText *snapshot, const WCHAR *name, size_t length) {
  std::lock_guard<std::mutex> guard(sharedLock);
  for (const SectionRead &known : snapshot->sections)
    if (known.name.size() == length && known.name.compare(0, length, name, length) == 0) return &known;
  try {
    IndexHeaders(snapshot);
    SectionRead read;
    read.name.assign(name, length);
    ReadSection(snapshot, read);
    snapshot->sections.push_back(std::move(read));
  } catch (...) {
    return nullptr;
  }
  SectionRead &kept = snapshot->sections.back();
  try {
    IndexEntries(snapshot->text.c_str(), kept);
  } catch (...) {
    snapshot->sections.pop_back();  // not kept half indexed
    return nullptr;
  }
  return &kept;
}

// The code page the bytes are decoded in: 0 when they read the same in every one.
UINT CodePageOf(const std::string &bytes) {
  const size_t length = bytes.size();
  if (length >= 2 && (((BYTE)bytes[0] == 0xFF && (BYTE)bytes[1] == 0xFE) || ((BYTE)bytes[0] == 0xFE && (BYTE)bytes[1] == 0xFF)))
    return 0;
  // Eight bytes at a time (the files run to tens of kilobytes), then the rest one by one.
  size_t at = 0;
  for (; at + sizeof(ULONGLONG) <= length; at += sizeof(ULONGLONG)) {
    ULONGLONG eight;
    memcpy(&eight, bytes.data() + at, sizeof eight);
    if (eight & 0x8080808080808080ull) return GetACP();
  }
  for (; at < length; at++)
    if ((BYTE)bytes[at] >= 0x80) return GetACP();
  return 0;
}

// The decoded text of the file's bytes as read from `path`: the one of a recent read of the same
// bytes in the same code page, else decoded now. Null when the text cannot be made.
std::shared_ptr<SharedText> SharedTextOf(LPCWSTR path, std::string bytes) {
  const UINT codePage = CodePageOf(bytes);
  const size_t pathLength = BoundedLength(path, (size_t)-1);
  const BOOL keep = bytes.size() <= kSharedBytesMax;
  if (keep) {
    std::lock_guard<std::mutex> guard(sharedLock);
    for (size_t i = 0; i < recentTexts.size(); i++) {
      const std::shared_ptr<SharedText> known = recentTexts[i];
      if (known->codePage != codePage || known->bytes != bytes ||
          known->path.compare(0, known->path.size(), path, pathLength) != 0)
        continue;
      recentTexts.erase(recentTexts.begin() + (std::ptrdiff_t)i);
      recentTexts.insert(recentTexts.begin(), known);
      return known;
    }
  }
  auto made = std::make_shared<SharedText>();
  if (!DecodeWhole((const BYTE *)bytes.data(), (DWORD)bytes.size(), made->text)) return nullptr;
  made->codePage = codePage;
  if (!keep) return made;
  made->path.assign(path, pathLength);
  made->bytes = std::move(bytes);
  std::lock_guard<std::mutex> guard(sharedLock);
  recentTexts.insert(recentTexts.begin(), made);
  if (recentTexts.size() > kRecentTexts) recentTexts.pop_back();
  return made;
}

}  // namespace

IniSnapshot *IniSnapshotRead(LPCWSTR path) {
  return IniSnapshotReadShared(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr);
}

IniSnapshot *IniSnapshotReadShared(LPCWSTR path, DWORD share, BOOL *opened) {
  if (opened) *opened = FALSE;
  if (!path || !path[0] || path[1] != W(':')) return nullptr;
  HANDLE file = CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  if (opened) *opened = TRUE;
  IniSnapshot *snapshot = new (std::nothrow) IniSnapshot;
  BOOL ok = snapshot != nullptr;
  try {
    LARGE_INTEGER size = {};
    ok = ok && GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart <= (LONGLONG)INI_BUF_FILE_MAX_BYTES;
    std::string bytes;
    if (ok) {
      const DWORD length = (DWORD)size.QuadPart;
      bytes.assign(length, '\0');
      DWORD got = 0;
      ok = !length || (ReadFile(file, &bytes[0], length, &got, nullptr) && got == length);
    }
    if (ok) snapshot->shared = SharedTextOf(path, std::move(bytes));
    ok = ok && snapshot->shared != nullptr;
  } catch (...) {
    ok = FALSE;
  }
  CloseHandle(file);
  if (!ok) {
    delete snapshot;
    return nullptr;
  }
  return snapshot;
}

void IniSnapshotFree(IniSnapshot *snapshot) { delete snapshot; }

BOOL IniSnapshotGetString(IniSnapshot *snapshot, LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer,
                          DWORD size, DWORD *copied) {
  if (!snapshot || !section || !key || !buffer || size == 0) return FALSE;
  // The section as the profile call is given it: cut to its characters and brackets replaced.
  WCHAR wantedSection[INI_SECTION_CHARS] = {};
  for (size_t i = 0; i < INI_SECTION_CHARS - 1 && section[i]; i++) wantedSection[i] = section[i];
  IniSanitizeName(wantedSection);
  const Span sectionSpan = Trim(wantedSection, Span{0, BoundedLength(wantedSection, INI_SECTION_CHARS)});
  const Span keySpan = Trim(key, Span{0, BoundedLength(key, (size_t)-1)});
  SharedText *shared = snapshot->shared.get();
  const SectionRead *read = FindSection(shared, wantedSection + sectionSpan.at, sectionSpan.length);
  if (!read || read->unknown) return FALSE;
  const WCHAR *value = def ? def : W("");
  size_t valueLength = def ? BoundedLength(def, (size_t)-1) : 0;
  if (def)
    while (valueLength && def[valueLength - 1] == W(' ')) valueLength--;
  const WCHAR *text = shared->text.c_str();
  size_t entry = 0;
  if (!FindEntry(text, *read, key + keySpan.at, keySpan.length, &entry)) return FALSE;
  if (entry < read->entries.size()) {
    const Line &line = read->entries[entry];
    value = text + line.value.at;
    valueLength = line.value.length;
    if (valueLength >= 2 && (value[0] == W('"') || value[0] == W('\'')) && value[valueLength - 1] == value[0]) {
      value++;
      valueLength -= 2;
    }
  }
  const size_t n = valueLength < size - 1 ? valueLength : size - 1;
  for (size_t i = 0; i < n; i++) buffer[i] = value[i];
  buffer[n] = 0;
  if (copied) *copied = (DWORD)n;
  return TRUE;
}
