// Profile (ini) files: GetPrivateProfileStringW and its family.
//
// A file is parsed into lines that keep their original bytes, so a write changes only the
// lines it must and leaves every other line (comments, unknown text, line ends) byte for byte.
// A file keeps its encoding: one that starts with a UTF-16 byte order mark (little- or
// big-endian) is read and written in that form, any other is text in the ANSI code page, and a
// new file is made in the ANSI code page. Every call looks at the file again, so a write by
// another process is seen at once; the decoded lines of the last files read are kept and used
// again while a file's bytes are the same. As Windows does with the file it keeps, a file whose
// facts on the host (device, inode, size, write and change times), looked up by its path, are as
// when its lines were kept is neither opened nor read again, once those times are older than
// their granularity; a file changed more recently is read and its bytes compared. The access
// check runs on every call. A write runs under an advisory lock beside the machine's state (one
// lock file per ini file), re-reads the file under it and replaces the whole file atomically, so
// concurrent writers never lose each other's changes and a failed write leaves the old file.
//
// Caveats (differences from Windows):
// - No mapping of ini files to the registry (IniFileMapping) and no win.ini cache: a null file
//   name reads and writes C:\Windows\win.ini like any other file.
// - A section, key or value holding a line break is refused (ERROR_INVALID_PARAMETER); Windows
//   writes it and so breaks the file's structure.
// - Lookups use the first section of a name when a file repeats it; deleting a section deletes
//   every section of that name.
// - Comment lines (';') are not listed as keys nor returned by GetPrivateProfileSectionW.
// - A file named after a device (NUL, CON, COM1, "lpt1.ini", ...): NUL reads as an empty file
//   and takes writes without keeping them; the others fail with ERROR_FILE_NOT_FOUND, since
//   the machine has no console and no ports. No such file is ever made.
// - The UTF-8 byte order mark is not recognised: such a file is read as ANSI text.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/internal/codepage.h"
#include "platform/internal/file_facts.h"
#include "platform/internal/files.h"
#include "platform/internal/host.h"
#include "platform/internal/host_lock.h"
#include "platform/internal/machine.h"
#include "wchar16.h"
#include "windows.h"

namespace {

// ---- the text model (pure functions over the file's bytes) --------------------------------

enum class LineKind { kOther, kSection, kEntry };  // kOther: blank line or comment

struct IniLine {
  LineKind kind = LineKind::kOther;
  std::u16string name;   // section name or key, blanks trimmed
  std::u16string value;  // entry value, blanks trimmed ("" without '=')
  bool hasEquals = false;
  std::string body;      // the line's bytes in the file, without its line end
  std::string eol;       // the line end's bytes ("" for a last line without one)
};

enum class IniEncoding { kAnsi, kUtf16Le, kUtf16Be };

// The encoding a file's bytes announce by their byte order mark, and the mark's length.
IniEncoding DetectEncoding(std::string_view bytes, size_t &bomLength) {
  bomLength = 0;
  if (bytes.size() >= 2) {
    uint8_t b0 = (uint8_t)bytes[0], b1 = (uint8_t)bytes[1];
    bomLength = 2;
    if (b0 == 0xFF && b1 == 0xFE) return IniEncoding::kUtf16Le;
    if (b0 == 0xFE && b1 == 0xFF) return IniEncoding::kUtf16Be;
  }
  bomLength = 0;
  return IniEncoding::kAnsi;
}

// The UTF-16 code unit at byte `i` of `bytes` (i + 1 < size).
char16_t UnitAt(IniEncoding enc, std::string_view bytes, size_t i) {
  uint8_t lo = (uint8_t)bytes[i], hi = (uint8_t)bytes[i + 1];
  if (enc == IniEncoding::kUtf16Be) std::swap(lo, hi);
  return (char16_t)(lo | (hi << 8));
}

std::u16string DecodeUtf16(IniEncoding enc, std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) out += UnitAt(enc, bytes, i);
  return out;
}

struct IniText {
  IniEncoding encoding = IniEncoding::kAnsi;
  uint32_t codePage = 1252;  // of an 8-bit file
  std::string bom;           // leading byte order mark, kept as it is
  std::vector<IniLine> lines;
};

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; }

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One decoded line (without its line end), classified; the views point into the line.
struct LineView {
  LineKind kind = LineKind::kOther;
  std::u16string_view name, value;
  bool hasEquals = false;
};

LineView ClassifyView(std::u16string_view text) {
  LineView v;
  std::u16string_view t = Trim(text);
  if (t.empty() || t[0] == u';') return v;
  if (t[0] == u'[') {
    size_t close = t.find(u']');
    v.kind = LineKind::kSection;
    v.name = Trim(t.substr(1, close == std::u16string_view::npos ? std::u16string_view::npos : close - 1));
    return v;
  }
  size_t eq = t.find(u'=');
  v.kind = LineKind::kEntry;
  v.hasEquals = eq != std::u16string_view::npos;
  v.name = Trim(t.substr(0, eq));
  if (v.hasEquals) v.value = Trim(t.substr(eq + 1));
  return v;
}

void ClassifyLine(std::u16string_view text, IniLine &line) {
  LineView v = ClassifyView(text);
  line.kind = v.kind;
  line.name = v.name;
  line.value = v.value;
  line.hasEquals = v.hasEquals;
}

std::u16string DecodeBody(const IniText &ini, std::string_view body) {
  if (ini.encoding != IniEncoding::kAnsi) return DecodeUtf16(ini.encoding, body);
  std::u16string out;
  plat::CodePageDecode(ini.codePage, body, false, out);
  return out;
}

std::string EncodeText(const IniText &ini, std::u16string_view text) {
  std::string out;
  if (ini.encoding == IniEncoding::kAnsi) {
    plat::CodePageEncode(ini.codePage, text, nullptr, false, out, nullptr);
    return out;
  }
  const bool bigEndian = ini.encoding == IniEncoding::kUtf16Be;
  for (char16_t c : text) {
    out += (char)(bigEndian ? c >> 8 : c & 0xFF);
    out += (char)(bigEndian ? c & 0xFF : c >> 8);
  }
  return out;
}

// Parses the bytes of a profile file. Lines end at LF (a CR before it belongs to the line end).
IniText IniParse(std::string_view bytes, uint32_t codePage) {
  IniText ini;
  ini.codePage = codePage;
  size_t bomLength;
  ini.encoding = DetectEncoding(bytes, bomLength);
  ini.bom = std::string(bytes.substr(0, bomLength));
  bytes.remove_prefix(bomLength);
  const size_t unit = ini.encoding == IniEncoding::kAnsi ? 1 : 2;
  // The character at byte `i`: a byte of an 8-bit file (a line end is never part of a
  // double-byte character), a code unit of a UTF-16 one.
  auto at = [&](size_t i) -> char16_t { return unit == 1 ? (char16_t)(uint8_t)bytes[i] : UnitAt(ini.encoding, bytes, i); };
  // A line per line feed byte at most (and one more for a last line without one).
  ini.lines.reserve((size_t)std::count(bytes.begin(), bytes.end(), '\n') + 1);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = start;
    while (end + unit <= bytes.size() && at(end) != u'\n') end += unit;
    if (end + unit > bytes.size()) end = bytes.size();  // no line end (or an odd last byte)
    IniLine line;
    size_t bodyEnd = end;
    if (end < bytes.size()) {
      if (bodyEnd >= start + unit && at(bodyEnd - unit) == u'\r') bodyEnd -= unit;
      line.eol = std::string(bytes.substr(bodyEnd, end + unit - bodyEnd));
      end += unit;
    }
    line.body = std::string(bytes.substr(start, bodyEnd - start));
    ClassifyLine(DecodeBody(ini, line.body), line);
    ini.lines.push_back(std::move(line));
    start = end;
  }
  return ini;
}

std::string IniSerialize(const IniText &ini) {
  std::string out = ini.bom;
  for (const IniLine &l : ini.lines) out += l.body + l.eol;
  return out;
}

// Upper case for name comparison: ASCII and Latin-1 here, the host's mapping beyond.
char16_t Fold(char16_t c) { return c < 0x100 ? WcsToUpperChar(c) : host::FoldCase(c); }

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i] && Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

constexpr size_t kNone = SIZE_MAX;

// Index of the header of the first section named `name`, or kNone.
size_t FindSection(const IniText &ini, std::u16string_view name, size_t from = 0) {
  for (size_t i = from; i < ini.lines.size(); i++)
    if (ini.lines[i].kind == LineKind::kSection && SameName(ini.lines[i].name, name)) return i;
  return kNone;
}

// One past the last line of the section whose header is at `header`.
size_t SectionEnd(const IniText &ini, size_t header) {
  size_t i = header + 1;
  while (i < ini.lines.size() && ini.lines[i].kind != LineKind::kSection) i++;
  return i;
}

// One past the section's last line that is not blank (its body without trailing blank lines).
size_t SectionBodyEnd(const IniText &ini, size_t header) {
  size_t end = SectionEnd(ini, header);
  while (end > header + 1 && ini.lines[end - 1].kind == LineKind::kOther && Trim(DecodeBody(ini, ini.lines[end - 1].body)).empty())
    end--;
  return end;
}

size_t FindKey(const IniText &ini, size_t header, std::u16string_view key) {
  size_t end = SectionEnd(ini, header);
  for (size_t i = header + 1; i < end; i++)
    if (ini.lines[i].kind == LineKind::kEntry && SameName(ini.lines[i].name, key)) return i;
  return kNone;
}

std::string Newline(const IniText &ini) { return EncodeText(ini, u"\r\n"); }

IniLine MakeLine(const IniText &ini, std::u16string_view text) {
  IniLine line;
  line.body = EncodeText(ini, text);
  line.eol = Newline(ini);
  ClassifyLine(text, line);
  return line;
}

// Gives the last line a line end before lines are appended after it.
void EndLastLine(IniText &ini) {
  if (!ini.lines.empty() && ini.lines.back().eol.empty()) ini.lines.back().eol = Newline(ini);
}

std::u16string EntryText(std::u16string_view key, std::u16string_view value) {
  std::u16string t(key);
  t += u'=';
  t += value;
  return t;
}

// Sets `key` of `section` to `value`: an existing key keeps its line and its spelling, a new key
// goes after the section's last line, a new section at the end of the file. Returns whether the
// file's bytes changed.
bool IniSet(IniText &ini, std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  size_t header = FindSection(ini, section);
  if (header == kNone) {
    EndLastLine(ini);
    ini.lines.push_back(MakeLine(ini, u"[" + std::u16string(section) + u"]"));
    ini.lines.push_back(MakeLine(ini, EntryText(key, value)));
    return true;
  }
  size_t at = FindKey(ini, header, key);
  if (at != kNone) {
    IniLine &old = ini.lines[at];
    if (old.hasEquals && old.value == value) return false;
    std::string eol = old.eol;
    IniLine line = MakeLine(ini, EntryText(old.name, value));
    line.eol = eol;
    bool changed = line.body != old.body;
    old = std::move(line);
    return changed;
  }
  size_t pos = SectionBodyEnd(ini, header);
  if (pos == ini.lines.size()) EndLastLine(ini);
  IniLine line = MakeLine(ini, EntryText(key, value));
  ini.lines.insert(ini.lines.begin() + (ptrdiff_t)pos, std::move(line));
  return true;
}

// Deletes the first `key` of `section`; false when there is none.
bool IniDeleteKey(IniText &ini, std::u16string_view section, std::u16string_view key) {
  size_t header = FindSection(ini, section);
  if (header == kNone) return false;
  size_t at = FindKey(ini, header, key);
  if (at == kNone) return false;
  ini.lines.erase(ini.lines.begin() + (ptrdiff_t)at);
  return true;
}

// Deletes every section named `section` with its lines; false when there is none.
bool IniDeleteSection(IniText &ini, std::u16string_view section) {
  bool any = false;
  for (size_t header; (header = FindSection(ini, section)) != kNone;) {
    ini.lines.erase(ini.lines.begin() + (ptrdiff_t)header, ini.lines.begin() + (ptrdiff_t)SectionEnd(ini, header));
    any = true;
  }
  return any;
}

// Replaces the body of `section` (without its trailing blank lines) by `entries`, or appends
// the section with them.
void IniReplaceSection(IniText &ini, std::u16string_view section, const std::vector<std::u16string> &entries) {
  size_t header = FindSection(ini, section);
  if (header == kNone) {
    EndLastLine(ini);
    ini.lines.push_back(MakeLine(ini, u"[" + std::u16string(section) + u"]"));
    for (const std::u16string &e : entries) ini.lines.push_back(MakeLine(ini, e));
    return;
  }
  size_t end = SectionBodyEnd(ini, header);
  ini.lines.erase(ini.lines.begin() + (ptrdiff_t)header + 1, ini.lines.begin() + (ptrdiff_t)end);
  if (header + 1 == ini.lines.size()) EndLastLine(ini);
  std::vector<IniLine> add;
  for (const std::u16string &e : entries) add.push_back(MakeLine(ini, e));
  ini.lines.insert(ini.lines.begin() + (ptrdiff_t)header + 1, add.begin(), add.end());
}

// ---- reads over the decoded text (no model is built) -----------------------------------------

// Decodes a whole profile file: UTF-16 after a byte order mark, else the ANSI code page. A
// line feed is never part of a double-byte character, so lines can be split after decoding.
std::u16string DecodeFile(std::string_view bytes, uint32_t codePage) {
  size_t bomLength;
  IniEncoding enc = DetectEncoding(bytes, bomLength);
  if (enc != IniEncoding::kAnsi) return DecodeUtf16(enc, bytes.substr(bomLength));
  std::u16string text;
  plat::CodePageDecode(codePage, bytes, false, text);
  return text;
}

// A profile file's bytes decoded and split into classified lines (blank lines and comments
// left out); the views point into `text`. Never changed once made, so readers share it.
struct DecodedProfile {
  std::string bytes;
  uint32_t codePage = 0;
  std::u16string text;
  std::vector<LineView> lines;
};
using ProfileRef = std::shared_ptr<const DecodedProfile>;

ProfileRef DecodeProfile(std::string bytes, uint32_t codePage) {
  auto p = std::make_shared<DecodedProfile>();
  p->bytes = std::move(bytes);
  p->codePage = codePage;
  p->text = DecodeFile(p->bytes, codePage);
  std::u16string_view text = p->text;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    LineView v = ClassifyView(text.substr(start, end - start));
    if (v.kind != LineKind::kOther) p->lines.push_back(v);
    start = end + 1;
  }
  return p;
}

// What tells a file's bytes unchanged without reading them: the file's facts, with the time the
// bytes were read (plat::FactsVouchForBytes).
struct ProfileFacts {
  host::Stat st;
  plat::FactsStamp stamp;
  int64_t readNs = 0;
};

// The decoded profiles of the files read last, by host path. An entry is used for the very
// bytes it was made from, or without reading when its facts vouch for them, so a change by any
// process, through any call, is seen at once.
class ProfileCache {
 public:
  // The profile kept for the file when its facts vouch for it, `now` being the file's facts.
  ProfileRef Known(const std::string &hostPath, uint32_t codePage, const ProfileFacts &now) {
    std::lock_guard<std::mutex> g(lock_);
    for (Entry &e : entries_)
      if (e.path == hostPath && e.profile->codePage == codePage &&
          plat::FactsVouchForBytes(e.facts.st, e.facts.stamp, e.facts.readNs, now.st, now.stamp)) {
        e.used = ++clock_;
        return e.profile;
      }
    return nullptr;
  }

  // The profile of `bytes`, read under `facts` (none known: they never vouch).
  ProfileRef Get(const std::string &hostPath, std::string bytes, uint32_t codePage, const ProfileFacts &facts) {
    if (bytes.size() > kMaxBytes) return DecodeProfile(std::move(bytes), codePage);
    {
      std::lock_guard<std::mutex> g(lock_);
      for (Entry &e : entries_)
        if (e.path == hostPath && e.profile->codePage == codePage && e.profile->bytes == bytes) {
          e.used = ++clock_;
          e.facts = facts;
          return e.profile;
        }
    }
    ProfileRef made = DecodeProfile(std::move(bytes), codePage);
    std::lock_guard<std::mutex> g(lock_);
    plat::FactsCacheSlot(entries_, kEntries, [&](const Entry &e) { return e.path == hostPath; }) =
        Entry{hostPath, made, facts, ++clock_};
    return made;
  }

 private:
  static constexpr size_t kEntries = 8;
  static constexpr size_t kMaxBytes = 1 << 20;  // larger files are decoded for each read
  struct Entry {
    std::string path;
    ProfileRef profile;
    ProfileFacts facts;
    uint64_t used = 0;
  };
  std::mutex lock_;
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
};

ProfileCache &Profiles() {
  static ProfileCache *cache = new ProfileCache;  // lives past static destructors
  return *cache;
}

// Calls fn(LineView) for every section header and entry of the profile until it returns false.
template <typename Fn>
void ForEachLine(const DecodedProfile &profile, Fn fn) {
  for (const LineView &v : profile.lines)
    if (!fn(v)) return;
}

// Calls fn(LineView) for every entry of the first section named `section`; false when the
// section is missing.
template <typename Fn>
bool ForEachEntry(const DecodedProfile &profile, std::u16string_view section, Fn fn) {
  int state = 0;  // 0 before the section, 1 inside, 2 after
  ForEachLine(profile, [&](const LineView &v) {
    if (v.kind == LineKind::kSection) {
      if (state == 1) state = 2;
      else if (state == 0 && SameName(v.name, section)) state = 1;
    } else if (state == 1 && v.kind == LineKind::kEntry) {
      return fn(v);
    }
    return state != 2;
  });
  return state != 0;
}

std::vector<std::u16string> SectionNames(const DecodedProfile &profile) {
  std::vector<std::u16string> out;
  ForEachLine(profile, [&](const LineView &v) {
    if (v.kind == LineKind::kSection) out.emplace_back(v.name);
    return true;
  });
  return out;
}

// Keys (keysOnly) or "key=value" entries of the first section named `section`.
std::vector<std::u16string> SectionEntries(const DecodedProfile &profile, std::u16string_view section, bool keysOnly) {
  std::vector<std::u16string> out;
  ForEachEntry(profile, section, [&](const LineView &v) {
    out.push_back(keysOnly || !v.hasEquals ? std::u16string(v.name) : EntryText(v.name, v.value));
    return true;
  });
  return out;
}

// The value as GetPrivateProfileString returns it: surrounding quotes (both ends the same kind)
// removed.
std::u16string_view Unquote(std::u16string_view v) {
  if (v.size() >= 2 && (v[0] == u'"' || v[0] == u'\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

// ---- copying results with Windows' size rules ------------------------------------------------

// One string: at most size-1 characters and a terminator. Returns the count copied;
// `truncated` tells whether it was cut.
DWORD CopyString(std::u16string_view s, LPWSTR buf, DWORD size, bool &truncated) {
  truncated = false;
  if (!buf || size == 0) return 0;
  size_t n = s.size();
  if (n > size - 1) {
    n = size - 1;
    truncated = true;
  }
  s.copy(buf, n);
  buf[n] = 0;
  return (DWORD)n;
}

// A double-NUL list. When it does not fit, the last string that fits is cut and followed by two
// NULs, and the result is size-2.
DWORD CopyList(const std::vector<std::u16string> &items, LPWSTR buf, DWORD size, bool &truncated) {
  truncated = false;
  if (!buf || size == 0) return 0;
  std::u16string all;
  for (const std::u16string &s : items) {
    all += s;
    all += u'\0';
  }
  if (all.size() + 1 <= size) {
    all.copy(buf, all.size());
    buf[all.size()] = 0;
    if (all.empty() && size > 1) buf[1] = 0;
    return (DWORD)all.size();
  }
  truncated = true;
  if (size < 2) {
    buf[0] = 0;
    return 0;
  }
  all.copy(buf, size - 2);
  buf[size - 2] = 0;
  buf[size - 1] = 0;
  return size - 2;
}

// ---- files -----------------------------------------------------------------------------------

// The Windows path of a profile file: a bare file name is in the Windows folder; null is
// win.ini.
std::u16string ProfilePath(LPCWSTR fileName) {
  std::u16string name = fileName ? std::u16string(fileName) : std::u16string(u"win.ini");
  if (name.find_first_of(u"\\/:") == std::u16string::npos) return plat::WindowsDir() + u"\\" + name;
  return name;
}

// Resolves and reads a profile file. A missing file reads as empty with ERROR_FILE_NOT_FOUND in
// `missing` (not a failure of the call); other errors are returned. `known(st)`, asked with the
// facts of the file opened, returns true when the caller already has its bytes: they are not read.
uint32_t LoadProfileBytes(LPCWSTR fileName, plat::ResolvedPath &rp, std::string &bytes, uint32_t &missing,
                          const std::function<bool(const host::Stat &)> &known) {
  missing = 0;
  bytes.clear();
  if (fileName && !fileName[0]) return ERROR_PATH_NOT_FOUND;
  if (uint32_t e = plat::PathResolve(ProfilePath(fileName), rp, plat::kOpenDevices | plat::kRememberFolders)) return e;
  if (rp.nullDevice) return 0;  // reads as an empty file
  if (!rp.exists) {
    missing = ERROR_FILE_NOT_FOUND;
    return 0;
  }
  if (rp.isDir) return ERROR_ACCESS_DENIED;
  if (uint32_t e = plat::FileCheckAccess(rp, GENERIC_READ)) return e;
  host::Stat st;
  if (uint32_t e = host::ReadWholeFile(rp.host, bytes, st, known)) {
    if (e != ERROR_FILE_NOT_FOUND) return e;
    missing = e;  // removed since it was resolved
  }
  return 0;
}

// The file as a line model, for writes.
// The line model of the file a write read or wrote last and its bytes: a write that finds the
// file still holding those bytes takes the model instead of parsing them again (the parse of
// the same bytes gives the same model).
struct WrittenModel {
  std::mutex lock;
  std::string hostPath;
  std::string bytes;
  std::shared_ptr<const IniText> ini;  // never changed once kept, so writers share it
};
WrittenModel &LastWritten() {
  static auto *last = new WrittenModel;  // lives past static destructors
  return *last;
}

void KeepWrittenModel(const std::string &hostPath, const std::string &bytes, std::shared_ptr<const IniText> ini);

uint32_t LoadProfile(LPCWSTR fileName, plat::ResolvedPath &rp, std::shared_ptr<const IniText> &ini, uint32_t &missing) {
  std::string bytes;
  uint32_t e = LoadProfileBytes(fileName, rp, bytes, missing, [](const host::Stat &) { return false; });
  const uint32_t codePage = plat::AnsiCodePage();
  WrittenModel &last = LastWritten();
  {
    std::lock_guard<std::mutex> g(last.lock);
    if (!e && last.ini && last.hostPath == rp.host && last.ini->codePage == codePage && last.bytes == bytes) {
      ini = last.ini;
      return e;
    }
  }
  ini = std::make_shared<const IniText>(IniParse(bytes, codePage));
  if (!e) KeepWrittenModel(rp.host, bytes, ini);
  return e;
}

// Keeps the model of the bytes just read from, or written to, the file at `hostPath`.
void KeepWrittenModel(const std::string &hostPath, const std::string &bytes, std::shared_ptr<const IniText> ini) {
  WrittenModel &last = LastWritten();
  std::lock_guard<std::mutex> g(last.lock);
  last.hostPath = hostPath;
  last.bytes = bytes;
  last.ini = std::move(ini);
}

// The file decoded into lines, for reads. An existing file is looked at by its path first and
// the lines kept of it taken when its facts vouch for them; else it is opened the short way when
// it can be (as CreateFileW opens one), or resolved and read the ordinary way.
uint32_t LoadProfileText(LPCWSTR fileName, ProfileRef &profile, uint32_t &missing) {
  std::string hostPath;
  std::string bytes;
  ProfileFacts facts;
  uint32_t codePage = plat::AnsiCodePage();
  facts.stamp = plat::MachineFactsStamp();
  auto known = [&](const host::Stat &st) {
    facts.readNs = plat::HostNowNs();
    facts.st = st;
    return (profile = Profiles().Known(hostPath, codePage, facts)) != nullptr;
  };
  uint32_t e = 0;
  int fd = -1;
  bool handled = false;
  missing = 0;
  if (fileName && fileName[0]) {
    const std::u16string path = ProfilePath(fileName);
    host::Stat st;
    bool absent = false;
    // The facts of the file by its path first: a file whose kept lines they vouch for is not
    // even opened, and one that is not there is looked for the ordinary way at once (under
    // another case of its name, or to tell a missing folder).
    e = plat::FileStatForReadFast(path.c_str(), st, hostPath, handled, absent);
    if (handled && (e || known(st))) return e;
    if (!absent) e = plat::FileOpenForReadFast(path.c_str(), fd, st, hostPath, handled);
    if (handled && !e) {
      if (!known(st)) {
        bytes.resize(st.size);
        size_t got = 0;
        e = host::Read(fd, bytes.data(), bytes.size(), got);
        bytes.resize(got);
      }
      host::Close(fd);
    }
  }
  if (!handled) {
    plat::ResolvedPath rp;
    e = LoadProfileBytes(fileName, rp, bytes, missing, [&](const host::Stat &st) {
      hostPath = rp.host;
      return known(st);
    });
    hostPath = rp.host;
    if (!e && !missing) plat::FileRememberResolved(facts.stamp, rp);
  }
  if (!profile) profile = Profiles().Get(hostPath, std::move(bytes), codePage, facts);
  return e;
}

// FNV-1a of the host path: the name of the file's lock.
std::string LockPathOf(const std::string &hostPath) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : hostPath) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string name = "ini-";
  for (int i = 60; i >= 0; i -= 4) name += kHex[(h >> i) & 0xF];
  return plat::MachineRoot() + "/locks/" + name;
}

// Runs `edit` on the current contents of a profile file under its lock and writes the result
// back atomically when `edit` changed it. `edit` returns false when nothing changed; `keeps`,
// asked first, tells without a copy of the contents that `edit` would change nothing.
template <typename Edit, typename Keeps>
uint32_t ModifyProfile(LPCWSTR fileName, bool createMissing, Edit edit, Keeps keeps) {
  plat::ResolvedPath rp;
  if (fileName && !fileName[0]) return ERROR_PATH_NOT_FOUND;
  if (uint32_t e = plat::PathResolve(ProfilePath(fileName), rp, plat::kOpenDevices)) return e;
  if (rp.nullDevice) return 0;  // the null device takes every write and keeps nothing
  if (plat::MachineRoot().empty()) return ERROR_PATH_NOT_FOUND;
  int lockFd = -1;
  if (uint32_t e = host::LockAcquire(LockPathOf(rp.host), lockFd)) return e;
  std::shared_ptr<const IniText> base;
  uint32_t missing = 0;
  uint32_t error = LoadProfile(fileName, rp, base, missing);
  if (!error && (!missing || createMissing) && (missing || !keeps(*base))) {
    auto ini = std::make_shared<IniText>(*base);
    bool changed = edit(*ini);
    if (changed || missing) {
      std::string bytes = IniSerialize(*ini);
      error = plat::FileReplaceContents(rp, bytes.data(), bytes.size());
      // The next read finds these bytes decoded (its facts are too fresh to vouch for them),
      // and the next write their model.
      if (!error) KeepWrittenModel(rp.host, bytes, ini);
      if (!error) Profiles().Get(rp.host, std::move(bytes), ini->codePage, ProfileFacts{});
    }
  }
  host::LockRelease(lockFd);
  return error;
}

template <typename Edit>
uint32_t ModifyProfile(LPCWSTR fileName, bool createMissing, Edit edit) {
  return ModifyProfile(fileName, createMissing, edit, [](const IniText &) { return false; });
}

bool HasLineBreak(LPCWSTR s) {
  for (; s && *s; s++)
    if (*s == u'\r' || *s == u'\n') return true;
  return false;
}

// Reads a value: the key's value with quotes removed; `found` false when the key is missing.
uint32_t ReadValue(LPCWSTR app, LPCWSTR key, LPCWSTR file, std::u16string &value, bool &found, uint32_t &missing) {
  ProfileRef profile;
  found = false;
  if (uint32_t e = LoadProfileText(file, profile, missing)) return e;
  std::u16string_view wanted = Trim(key);
  ForEachEntry(*profile, Trim(app), [&](const LineView &v) {
    if (!SameName(v.name, wanted)) return true;
    value = Unquote(v.value);
    found = true;
    return false;
  });
  return 0;
}

}  // namespace

// ---- Win32 entry points -------------------------------------------------------------------

WINBASEAPI DWORD WINAPI GetPrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpDefault,
                                                 LPWSTR lpReturnedString, DWORD nSize, LPCWSTR lpFileName) {
  uint32_t error = 0;
  DWORD result = 0;
  bool truncated = false;
  if (!lpReturnedString || nSize == 0) {
    error = ERROR_INVALID_PARAMETER;
  } else if (!lpAppName || !lpKeyName) {
    ProfileRef profile;
    uint32_t missing = 0;
    error = LoadProfileText(lpFileName, profile, missing);
    std::vector<std::u16string> items;
    if (!error) items = lpAppName ? SectionEntries(*profile, Trim(lpAppName), true) : SectionNames(*profile);
    result = CopyList(items, lpReturnedString, nSize, truncated);
    if (!error) error = missing;
  } else {
    std::u16string value;
    bool found = false;
    uint32_t missing = 0;
    error = ReadValue(lpAppName, lpKeyName, lpFileName, value, found, missing);
    if (!found) {
      // The default without its trailing blanks.
      std::u16string_view def = lpDefault ? std::u16string_view(lpDefault) : std::u16string_view();
      while (!def.empty() && def.back() == u' ') def.remove_suffix(1);
      value = def;
      if (!error) error = missing ? missing : ERROR_FILE_NOT_FOUND;
    }
    result = CopyString(value, lpReturnedString, nSize, truncated);
  }
  if (!error && truncated) error = ERROR_MORE_DATA;
  if (error) SetLastError(error);
  return result;
}

WINBASEAPI UINT WINAPI GetPrivateProfileIntW(LPCWSTR lpAppName, LPCWSTR lpKeyName, INT nDefault,
                                             LPCWSTR lpFileName) {
  uint32_t error = 0;
  UINT result = (UINT)nDefault;
  if (!lpAppName || !lpKeyName) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    std::u16string value;
    bool found = false;
    uint32_t missing = 0;
    error = ReadValue(lpAppName, lpKeyName, lpFileName, value, found, missing);
    if (!found && !error) error = missing ? missing : ERROR_FILE_NOT_FOUND;
    if (found && !value.empty()) {
      // Decimal only: an optional sign and the leading digits ("0x10" is 0, "12ab" is 12);
      // a value without digits is 0. The result wraps like a 32-bit number.
      size_t i = 0;
      bool neg = false;
      if (value[0] == u'-' || value[0] == u'+') neg = value[i++] == u'-';
      uint32_t v = 0;
      for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; i++) v = v * 10 + (value[i] - u'0');
      result = neg ? 0u - v : v;
    }
  }
  if (error) SetLastError(error);
  return result;
}

WINBASEAPI BOOL WINAPI WritePrivateProfileStringW(LPCWSTR lpAppName, LPCWSTR lpKeyName, LPCWSTR lpString,
                                                  LPCWSTR lpFileName) {
  uint32_t error = 0;
  bool flush = !lpAppName && !lpKeyName && !lpString;
  if (flush) {
    // Flushes the cache of written files: every write is already on disk. Windows returns FALSE
    // after a flush whatever its outcome and sets no error for it.
  } else if (!lpAppName) {
    error = ERROR_INVALID_PARAMETER;
  } else if (HasLineBreak(lpAppName) || HasLineBreak(lpKeyName) || HasLineBreak(lpString)) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    std::u16string section(Trim(lpAppName));
    if (!lpKeyName) {
      error = ModifyProfile(lpFileName, false, [&](IniText &ini) { return IniDeleteSection(ini, section); });
    } else if (!lpString) {
      std::u16string key(Trim(lpKeyName));
      error = ModifyProfile(lpFileName, false, [&](IniText &ini) { return IniDeleteKey(ini, section, key); });
    } else {
      std::u16string key(Trim(lpKeyName));
      std::u16string value(lpString);
      // A key that already holds the value is left as it is.
      auto holds = [&](const IniText &ini) {
        size_t header = FindSection(ini, section), at = header == kNone ? kNone : FindKey(ini, header, key);
        return at != kNone && ini.lines[at].hasEquals && ini.lines[at].value == value;
      };
      error = ModifyProfile(lpFileName, true, [&](IniText &ini) { return IniSet(ini, section, key, value); }, holds);
    }
  }
  if (error) SetLastError(error);
  return error || flush ? FALSE : TRUE;
}

WINBASEAPI DWORD WINAPI GetPrivateProfileSectionW(LPCWSTR lpAppName, LPWSTR lpReturnedString, DWORD nSize,
                                                  LPCWSTR lpFileName) {
  uint32_t error = 0;
  DWORD result = 0;
  bool truncated = false;
  if (!lpAppName || !lpReturnedString || nSize == 0) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    ProfileRef profile;
    uint32_t missing = 0;
    error = LoadProfileText(lpFileName, profile, missing);
    std::vector<std::u16string> items;
    if (!error) items = SectionEntries(*profile, Trim(lpAppName), false);
    result = CopyList(items, lpReturnedString, nSize, truncated);
    if (!error) error = missing;
  }
  if (!error && truncated) error = ERROR_MORE_DATA;
  if (error) SetLastError(error);
  return result;
}

WINBASEAPI BOOL WINAPI WritePrivateProfileSectionW(LPCWSTR lpAppName, LPCWSTR lpString, LPCWSTR lpFileName) {
  uint32_t error = 0;
  if (!lpAppName) {
    error = ERROR_INVALID_PARAMETER;
  } else {
    std::u16string section(Trim(lpAppName));
    std::vector<std::u16string> entries;
    for (LPCWSTR p = lpString; p && *p; p += std::char_traits<char16_t>::length(p) + 1) {
      if (HasLineBreak(p)) error = ERROR_INVALID_PARAMETER;
      entries.emplace_back(p);
    }
    if (HasLineBreak(lpAppName)) error = ERROR_INVALID_PARAMETER;
    if (error) {
    } else if (!lpString) {
      error = ModifyProfile(lpFileName, false, [&](IniText &ini) { return IniDeleteSection(ini, section); });
    } else {
      error = ModifyProfile(lpFileName, true, [&](IniText &ini) {
        std::string before = IniSerialize(ini);
        IniReplaceSection(ini, section, entries);
        return IniSerialize(ini) != before;
      });
    }
  }
  if (error) SetLastError(error);
  return error ? FALSE : TRUE;
}

WINBASEAPI DWORD WINAPI GetPrivateProfileSectionNamesW(LPWSTR lpszReturnBuffer, DWORD nSize, LPCWSTR lpFileName) {
  if (!lpszReturnBuffer || nSize == 0) return 0;
  return GetPrivateProfileStringW(nullptr, nullptr, nullptr, lpszReturnBuffer, nSize, lpFileName);
}
