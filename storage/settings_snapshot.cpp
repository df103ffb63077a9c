// A settings file read once and split into classified lines, for loads that read many keys.
#include "storage/settings_snapshot.h"

#include <wchar16.h>

#include <new>
#include <string>
#include <vector>

#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/settings_text.h"

namespace {

using WideText = std::basic_string<WCHAR>;

// A span of the decoded text.
struct Span {
  size_t at = 0, length = 0;
};

// A section header (its name) or an entry (its key and value); blank lines and comments are
// not kept.
struct Line {
  BOOL section = FALSE;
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

// The text of a file's bytes: UTF-16 after a byte order mark (an odd last byte dropped), else
// the ANSI code page. FALSE when the text cannot be made.
BOOL Decode(const BYTE *bytes, DWORD length, WideText &text) {
  if (length >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    const BOOL bigEndian = bytes[0] == 0xFE;
    text.reserve((length - 2) / 2);
    for (DWORD i = 2; i + 1 < length; i += 2)
      text += (WCHAR)(bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8));
    return TRUE;
  }
  if (length == 0) return TRUE;
  const int chars = MultiByteToWideChar(CP_ACP, 0, (LPCSTR)bytes, (int)length, nullptr, 0);
  if (chars <= 0) return FALSE;
  text.resize((size_t)chars);
  return MultiByteToWideChar(CP_ACP, 0, (LPCSTR)bytes, (int)length, &text[0], chars) == chars;
}

// The length of the name's text of at most `limit` characters.
size_t BoundedLength(LPCWSTR name, size_t limit) {
  size_t n = 0;
  while (n < limit && name[n]) n++;
  return n;
}

}  // namespace

struct IniSnapshot {
  WideText text;
  std::vector<Line> lines;
};

IniSnapshot *IniSnapshotRead(LPCWSTR path) {
  if (!path || !path[0] || path[1] != W(':')) return nullptr;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size = {};
  BYTE *bytes = nullptr;
  DWORD length = 0;
  if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart <= (LONGLONG)INI_BUF_FILE_MAX_BYTES) {
    length = (DWORD)size.QuadPart;
    bytes = (BYTE *)MemAllocZeroed((SIZE_T)length + 1);
    DWORD got = 0;
    if (bytes && length && (!ReadFile(file, bytes, length, &got, nullptr) || got != length)) {
      MemFree(bytes);
      bytes = nullptr;
    }
  }
  CloseHandle(file);
  if (!bytes) return nullptr;
  IniSnapshot *snapshot = new (std::nothrow) IniSnapshot;
  BOOL ok = snapshot != nullptr;
  try {
    ok = ok && Decode(bytes, length, snapshot->text);
    // Lines end at line feeds; each is classified with its blanks trimmed.
    const WCHAR *text = snapshot ? snapshot->text.c_str() : nullptr;
    const size_t total = ok ? snapshot->text.size() : 0;
    for (size_t start = 0; start < total;) {
      size_t end = start;
      while (end < total && text[end] != W('\n')) end++;
      const Span t = Trim(text, Span{start, end - start});
      start = end + 1;
      if (!t.length || text[t.at] == W(';')) continue;
      Line line;
      size_t mark = t.at;
      if (text[t.at] == W('[')) {
        while (mark < t.at + t.length && text[mark] != W(']')) mark++;
        line.section = TRUE;
        line.name = Trim(text, Span{t.at + 1, mark - t.at - 1});
      } else {
        while (mark < t.at + t.length && text[mark] != W('=')) mark++;
        line.name = Trim(text, Span{t.at, mark - t.at});
        if (mark < t.at + t.length) line.value = Trim(text, Span{mark + 1, t.at + t.length - mark - 1});
      }
      snapshot->lines.push_back(line);
    }
  } catch (...) {
    ok = FALSE;
  }
  MemFree(bytes);
  if (!ok) {
    delete snapshot;
    return nullptr;
  }
  return snapshot;
}

void IniSnapshotFree(IniSnapshot *snapshot) { delete snapshot; }

BOOL IniSnapshotGetString(const IniSnapshot *snapshot, LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buffer,
                          DWORD size, DWORD *copied) {
  if (!snapshot || !section || !key || !buffer || size == 0) return FALSE;
  // The section as the profile call is given it: cut to its characters and brackets replaced.
  WCHAR wantedSection[INI_SECTION_CHARS] = {};
  for (size_t i = 0; i < INI_SECTION_CHARS - 1 && section[i]; i++) wantedSection[i] = section[i];
  IniSanitizeName(wantedSection);
  const Span sectionSpan = Trim(wantedSection, Span{0, BoundedLength(wantedSection, INI_SECTION_CHARS)});
  const Span keySpan = Trim(key, Span{0, BoundedLength(key, (size_t)-1)});
  const WCHAR *text = snapshot->text.c_str();
  const WCHAR *value = def ? def : W("");
  size_t valueLength = def ? BoundedLength(def, (size_t)-1) : 0;
  if (def)
    while (valueLength && def[valueLength - 1] == W(' ')) valueLength--;
  BOOL inside = FALSE;
  for (const Line &line : snapshot->lines) {
    if (line.section) {
      if (inside) break;  // only the first section of the name is read
      const int same = SameName(text + line.name.at, line.name.length, wantedSection + sectionSpan.at, sectionSpan.length);
      if (same < 0) return FALSE;
      inside = same;
      continue;
    }
    if (!inside) continue;
    const int same = SameName(text + line.name.at, line.name.length, key + keySpan.at, keySpan.length);
    if (same < 0) return FALSE;
    if (!same) continue;
    value = text + line.value.at;
    valueLength = line.value.length;
    if (valueLength >= 2 && (value[0] == W('"') || value[0] == W('\'')) && value[valueLength - 1] == value[0]) {
      value++;
      valueLength -= 2;
    }
    break;
  }
  const size_t n = valueLength < size - 1 ? valueLength : size - 1;
  for (size_t i = 0; i < n; i++) buffer[i] = value[i];
  buffer[n] = 0;
  if (copied) *copied = (DWORD)n;
  return TRUE;
}
