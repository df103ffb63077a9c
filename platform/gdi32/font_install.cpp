// Faces installed under a family name of the caller's choosing: a copy of a TrueType file of
// the machine whose name table is rewritten to name the new family, written into the Fonts
// folder. The engine then finds and reports the face like any other (tests print with faces
// called "EUDC", "1234" or any other name a document may use).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "windows.h"
#include "zeptsim/engine.h"

namespace {

constexpr uint64_t kMaxFontBytes = 64ull << 20;
constexpr size_t kMaxFamilyUnits = 31;  // LF_FACESIZE less the terminator

uint32_t Be32(const uint8_t *p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }
uint16_t Be16(const uint8_t *p) { return (uint16_t)(p[0] << 8 | p[1]); }
void Put32(std::vector<uint8_t> &v, size_t at, uint32_t x) {
  v[at] = (uint8_t)(x >> 24), v[at + 1] = (uint8_t)(x >> 16), v[at + 2] = (uint8_t)(x >> 8), v[at + 3] = (uint8_t)x;
}
void Add16(std::vector<uint8_t> &v, uint16_t x) {
  v.push_back((uint8_t)(x >> 8));
  v.push_back((uint8_t)x);
}

uint32_t Checksum(const uint8_t *p, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i < n; i += 4) {
    uint8_t w[4] = {};
    memcpy(w, p + i, std::min<size_t>(4, n - i));
    sum += Be32(w);
  }
  return sum;
}

struct Table {
  uint32_t tag;
  const uint8_t *data;
  uint32_t length;
};

// The Windows-platform (3, 1) name `id` of a name table, US English first; empty when absent.
std::u16string NameOf(const uint8_t *name, uint32_t length, uint16_t id) {
  if (length < 6) return {};
  uint16_t count = Be16(name + 2), strings = Be16(name + 4);
  std::u16string best;
  bool bestEnglish = false;
  for (uint32_t i = 0; i < count && 6 + 12ull * (i + 1) <= length; ++i) {
    const uint8_t *r = name + 6 + 12 * i;
    if (Be16(r) != 3 || Be16(r + 2) != 1 || Be16(r + 6) != id) continue;
    uint32_t len = Be16(r + 8), off = (uint32_t)strings + Be16(r + 10);
    if ((uint64_t)off + len > length) continue;
    bool english = Be16(r + 4) == 0x409;
    if (!best.empty() && (bestEnglish || !english)) continue;
    std::u16string s;
    for (uint32_t k = 0; k + 1 < len; k += 2) s.push_back((char16_t)Be16(name + off + k));
    best = s, bestEnglish = english;
  }
  return best;
}

// A name table naming the family, style, full name and PostScript name (Windows platform,
// US English).
std::vector<uint8_t> NameTable(const std::u16string &family, const std::u16string &style) {
  std::u16string full = style == u"Regular" ? family : family + u" " + style;
  std::u16string ps;
  for (char16_t c : family + u"-" + style)
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-') ps.push_back(c);
  if (ps.size() < 2) {  // a family of no ASCII letters: a PostScript name from its units
    static const char kHex[] = "0123456789ABCDEF";
    ps = u"F";
    for (char16_t c : family)
      for (int sh = 12; sh >= 0; sh -= 4) ps.push_back((char16_t)kHex[(c >> sh) & 15]);
  }
  const std::pair<uint16_t, const std::u16string *> names[] = {{1, &family}, {2, &style}, {4, &full}, {6, &ps}};
  std::vector<uint8_t> t;
  Add16(t, 0);
  Add16(t, (uint16_t)std::size(names));
  Add16(t, (uint16_t)(6 + 12 * std::size(names)));
  uint16_t at = 0;
  for (const auto &n : names) {
    Add16(t, 3), Add16(t, 1), Add16(t, 0x409), Add16(t, n.first);
    Add16(t, (uint16_t)(2 * n.second->size())), Add16(t, at);
    at = (uint16_t)(at + 2 * n.second->size());
  }
  for (const auto &n : names)
    for (char16_t c : *n.second) Add16(t, c);
  return t;
}

// The font file `in` with its name table replaced; false when `in` is not a single TrueType or
// OpenType font.
bool Rename(const std::vector<uint8_t> &in, const std::u16string &family, std::vector<uint8_t> &out) {
  if (in.size() < 12) return false;
  uint32_t version = Be32(in.data());
  if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */) return false;
  uint16_t count = Be16(in.data() + 4);
  if (count == 0 || 12 + 16ull * count > in.size()) return false;
  std::vector<Table> tables;
  std::u16string style;
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t *r = in.data() + 12 + 16 * i;
    uint32_t tag = Be32(r), off = Be32(r + 8), len = Be32(r + 12);
    if ((uint64_t)off + len > in.size()) return false;
    if (tag == 0x6E616D65 /* name */) {
      style = NameOf(in.data() + off, len, 2);
      continue;
    }
    tables.push_back({tag, in.data() + off, len});
  }
  if (style.empty()) style = u"Regular";
  std::vector<uint8_t> name = NameTable(family, style);
  tables.push_back({0x6E616D65, name.data(), (uint32_t)name.size()});
  std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.tag < b.tag; });
  uint16_t n = (uint16_t)tables.size(), pow2 = 1, log2 = 0;
  while (pow2 * 2 <= n) pow2 *= 2, ++log2;
  out.assign(12 + 16 * (size_t)n, 0);
  Put32(out, 0, version);
  out[4] = (uint8_t)(n >> 8), out[5] = (uint8_t)n;
  out[6] = (uint8_t)((pow2 * 16) >> 8), out[7] = (uint8_t)(pow2 * 16);
  out[8] = 0, out[9] = (uint8_t)log2;
  out[10] = (uint8_t)((n * 16 - pow2 * 16) >> 8), out[11] = (uint8_t)(n * 16 - pow2 * 16);
  size_t headAt = 0;
  for (size_t i = 0; i < tables.size(); ++i) {
    const Table &t = tables[i];
    size_t at = out.size();
    out.insert(out.end(), t.data, t.data + t.length);
    out.resize((out.size() + 3) & ~size_t(3), 0);
    if (t.tag == 0x68656164 /* head */ && t.length >= 12) {
      headAt = at;
      Put32(out, at + 8, 0);  // the whole-file adjustment, set below
    }
    size_t rec = 12 + 16 * i;
    Put32(out, rec, t.tag);
    Put32(out, rec + 4, Checksum(out.data() + at, t.length));
    Put32(out, rec + 8, (uint32_t)at);
    Put32(out, rec + 12, t.length);
  }
  if (headAt) Put32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out.data(), out.size()));
  return true;
}

uint32_t ReadFileBytes(const std::u16string &path, std::vector<uint8_t> &out) {
  HANDLE h = CreateFileW((LPCWSTR)path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError();
  LARGE_INTEGER size;
  uint32_t e = 0;
  if (!GetFileSizeEx(h, &size)) e = GetLastError();
  else if (size.QuadPart <= 0 || (uint64_t)size.QuadPart > kMaxFontBytes) e = ERROR_INVALID_DATA;
  if (!e) {
    out.resize((size_t)size.QuadPart);
    DWORD got = 0;
    if (!ReadFile(h, out.data(), (DWORD)out.size(), &got, nullptr)) e = GetLastError();
    else if (got != out.size()) e = ERROR_INVALID_DATA;
  }
  CloseHandle(h);
  return e;
}

// Writes the whole file through a temporary neighbour moved into place, so that a failed write
// leaves no half font in the folder.
uint32_t WriteFileBytes(const std::u16string &path, const std::vector<uint8_t> &data) {
  std::u16string temp = path + u".new";
  HANDLE h = CreateFileW((LPCWSTR)temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD put = 0;
  uint32_t e = 0;
  if (!WriteFile(h, data.data(), (DWORD)data.size(), &put, nullptr)) e = GetLastError();
  else if (put != data.size()) e = ERROR_WRITE_FAULT;
  CloseHandle(h);
  if (!e && !MoveFileExW((LPCWSTR)temp.c_str(), (LPCWSTR)path.c_str(), MOVEFILE_REPLACE_EXISTING)) e = GetLastError();
  if (e) DeleteFileW((LPCWSTR)temp.c_str());
  return e;
}

uint32_t Install(LPCWSTR source, LPCWSTR family, LPCWSTR fileName) {
  if (!family || !family[0]) return ERROR_INVALID_PARAMETER;
  std::u16string fam = (const char16_t *)family;
  if (fam.size() > kMaxFamilyUnits) return ERROR_INVALID_PARAMETER;
  std::u16string file;
  if (fileName) {
    file = (const char16_t *)fileName;
    if (file.empty() || file.size() > 200 || file.find_first_of(u"\\/:*?\"<>|") != std::u16string::npos ||
        file == u"." || file == u"..")
      return ERROR_INVALID_NAME;
  } else {
    static const char kHex[] = "0123456789abcdef";
    file = u"face_";
    for (char16_t c : fam)
      for (int sh = 12; sh >= 0; sh -= 4) file.push_back((char16_t)kHex[(c >> sh) & 15]);
    file += u".ttf";
  }
  std::u16string from = source ? (const char16_t *)source : u"C:\\Windows\\Fonts\\DejaVuSans.ttf";
  std::vector<uint8_t> in, out;
  if (uint32_t e = ReadFileBytes(from, in)) return e;
  if (!Rename(in, fam, out)) return ERROR_INVALID_DATA;
  return WriteFileBytes(u"C:\\Windows\\Fonts\\" + file, out);
}

}  // namespace

ZEPTSIMAPI BOOL ZeptEngInstallFace(LPCWSTR source, LPCWSTR family, LPCWSTR fileName) {
  uint32_t e = Install(source, family, fileName);
  if (e) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}
