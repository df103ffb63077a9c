// The settings file's 8-bit text: reading, section and key lookup, composing and rewriting.
#include "storage/settings_text.h"

#include <wchar16.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/files.h"
#include "core/system/memory.h"
#include "core/system/sync.h"

namespace {

// Letters compare without case in ASCII only, as the C library does in its default locale.
CHAR FoldCase(CHAR c) { return c >= 'a' && c <= 'z' ? (CHAR)(c - 'a' + 'A') : c; }

BOOL IsLineEnd(CHAR c) { return c == '\r' || c == '\n' || c == 0; }

// The 8-bit form of `name` in `out` (INI_BUF_NAME_BYTES bytes, always terminated).
void ToAnsiName(LPCWSTR name, CHAR (&out)[INI_BUF_NAME_BYTES]) {
  StrWideToAnsi(out, name ? name : W(""), INI_BUF_NAME_BYTES - 1);
  out[INI_BUF_NAME_BYTES - 1] = 0;
}

// Delivers the default: `destination` zero-filled, at most capacity - 1 characters of `def`.
DWORD DeliverDefault(LPCWSTR def, LPWSTR destination, DWORD capacity) {
  if (!destination || capacity == 0) return 0;
  for (DWORD i = 0; i < capacity; i++) destination[i] = 0;
  if (!def) return 0;
  WcsCpyN(destination, capacity, def);
  return (DWORD)WcsLen(destination);
}

// Appends the 8-bit form of `text` without CR, LF or zero bytes at *cursor; FALSE (the cursor
// then INI_BUF_OVERFLOW) when it would reach the buffer's last byte.
BOOL Append(DWORD *cursor, LPSTR buffer, LPCWSTR text) {
  if (*cursor == INI_BUF_OVERFLOW) return FALSE;
  if (!text || !text[0]) return TRUE;
  // Room for the longest form of every character in any ANSI code page, and a terminator.
  INT bytes = (INT)(WcsLen(text) * 3 + 1);
  LPSTR narrow = (LPSTR)MemAllocZeroed((SIZE_T)bytes);
  if (!narrow) {
    *cursor = INI_BUF_OVERFLOW;
    return FALSE;
  }
  StrWideToAnsi(narrow, text, bytes);
  DWORD at = *cursor;
  BOOL ok = TRUE;
  for (INT i = 0; i < bytes && narrow[i]; i++) {
    if (narrow[i] == '\r' || narrow[i] == '\n') continue;
    if (at >= INI_BUF_WRITE_BYTES - 1) {
      ok = FALSE;
      break;
    }
    buffer[at++] = narrow[i];
  }
  MemFree(narrow);
  if (!ok) {
    *cursor = INI_BUF_OVERFLOW;
    return FALSE;
  }
  *cursor = at;
  return TRUE;
}

// Appends the pieces as one line: all of them or none.
BOOL AppendLine(DWORD *cursor, LPSTR buffer, LPCWSTR a, LPCWSTR b, LPCWSTR c) {
  if (!cursor || !buffer || *cursor == INI_BUF_OVERFLOW) return FALSE;
  DWORD start = *cursor;
  if (Append(cursor, buffer, a) && Append(cursor, buffer, b) && Append(cursor, buffer, c)) {
    if (*cursor + 2 <= INI_BUF_WRITE_BYTES - 1) {
      buffer[(*cursor)++] = '\r';
      buffer[(*cursor)++] = '\n';
      return TRUE;
    }
    *cursor = INI_BUF_OVERFLOW;
  }
  // Take the part of the line back, so the text the buffer holds stays whole.
  memset(buffer + start, 0, INI_BUF_WRITE_BYTES - start);
  return FALSE;
}

// Reads a whole file opened for reading; null when the read fails or comes up short, and
// (ERROR_FILE_TOO_LARGE, nothing read) when the file is larger than a settings file may be.
LPSTR ReadWhole(HANDLE file, DWORD *length) {
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) return nullptr;
  if (size.QuadPart > (LONGLONG)INI_BUF_FILE_MAX_BYTES) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return nullptr;
  }
  DWORD bytes = (DWORD)size.QuadPart;
  LPSTR text = (LPSTR)MemAllocZeroed((SIZE_T)bytes + 1);
  if (!text) return nullptr;
  if (bytes && FileRead(file, text, bytes) != (LONG)bytes) {
    MemFree(text);
    return nullptr;
  }
  if (length) *length = bytes;
  return text;
}

// The settings file a call chain holds: the thread that holds it, how often, and the file's
// text as its first read under the hold gave it (null until then).
struct FileHold {
  DWORD thread = 0;
  DWORD depth = 0;
  WCHAR path[MAX_PATH] = {};
  LPSTR text = nullptr;
  DWORD length = 0;
};
std::mutex holdLock;
FileHold fileHold;

BOOL SamePath(LPCWSTR a, LPCWSTR b) { return lstrcmpiW(a, b) == 0; }

// Forgets the held text of `path`: a rewrite changed the file.
void DropHeldText(LPCWSTR path) {
  std::lock_guard<std::mutex> guard(holdLock);
  if (fileHold.text && SamePath(fileHold.path, path)) {
    MemFree(fileHold.text);
    fileHold.text = nullptr;
    fileHold.length = 0;
  }
}

// Whether the calling thread holds `path` (holdLock held).
BOOL HeldHere(LPCWSTR path) {
  return fileHold.depth && fileHold.thread == GetCurrentThreadId() && SamePath(fileHold.path, path);
}

// `length` bytes of `text` in a block of their own, ended by a zero; null when none can be had.
LPSTR CopyText(LPCSTR text, DWORD length) {
  LPSTR copy = (LPSTR)MemAllocZeroed((SIZE_T)length + 1);
  if (copy) memcpy(copy, text, length);
  return copy;
}

// A copy of the held text of `path` for the holding thread, or null.
LPSTR HeldTextCopy(LPCWSTR path, DWORD *length) {
  std::lock_guard<std::mutex> guard(holdLock);
  if (!fileHold.text || !HeldHere(path)) return nullptr;
  LPSTR copy = CopyText(fileHold.text, fileHold.length);
  if (copy) *length = fileHold.length;
  return copy;
}

// Keeps a copy of the text just read from `path` when the calling thread holds the file.
void KeepHeldText(LPCWSTR path, LPCSTR text, DWORD length) {
  std::lock_guard<std::mutex> guard(holdLock);
  if (fileHold.text || !HeldHere(path)) return;
  fileHold.text = CopyText(text, length);
  fileHold.length = fileHold.text ? length : 0;
}

// Every rewrite of this process takes the next number for its file's name.
std::atomic<DWORD> rewriteSerial{0};

// The name of the file a rewrite is made in, beside the settings file and used by no other
// rewrite: "<file>.<process>-<serial>.new" in hexadecimal. FALSE when it does not fit.
BOOL RewritePath(LPCWSTR path, WCHAR (&out)[MAX_PATH]) {
  WCHAR tail[24];
  DWORD at = 0;
  auto hex = [&tail, &at](DWORD value) {
    WCHAR digits[8];
    DWORD n = 0;
    do {
      digits[n++] = W("0123456789abcdef")[value & 15];
      value >>= 4;
    } while (value);
    while (n) tail[at++] = digits[--n];
  };
  tail[at++] = W('.');
  hex(GetCurrentProcessId());
  tail[at++] = W('-');
  hex(++rewriteSerial);
  tail[at] = 0;
  out[0] = 0;
  return WcsCatN(out, MAX_PATH, path) && WcsCatN(out, MAX_PATH, tail) && WcsCatN(out, MAX_PATH, W(".new"));
}

// Attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
// Names a rewrite tries before it gives up (another process or a planted entry holds each).
constexpr int kRewriteNameTries = 8;

// The access list of `path` as a new descriptor (MemFree); null when it cannot be read.
PSECURITY_DESCRIPTOR ReadAccessList(LPCWSTR path) {
  DWORD needed = 0;
  GetFileSecurityW(path, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed == 0) return nullptr;
  PSECURITY_DESCRIPTOR sd = MemAllocZeroed(needed);
  if (sd && !GetFileSecurityW(path, DACL_SECURITY_INFORMATION, sd, needed, &needed)) {
    MemFree(sd);
    sd = nullptr;
  }
  return sd;
}

// Creates the file a rewrite is made in: a name no entry holds yet (CREATE_NEW), made with the
// replaced file's access list and attributes, so no list is ever set on a path afterwards, and
// refused unless it has exactly one name. INVALID_HANDLE_VALUE with the error code in *error.
HANDLE CreateRewriteFile(LPCWSTR path, PSECURITY_DESCRIPTOR access, DWORD attributes, WCHAR (&temp)[MAX_PATH],
                         DWORD *error) {
  SECURITY_ATTRIBUTES sa = {sizeof(SECURITY_ATTRIBUTES), access, FALSE};
  for (int attempt = 0; attempt < kRewriteNameTries; attempt++) {
    if (!RewritePath(path, temp)) {
      *error = ERROR_FILENAME_EXCED_RANGE;
      return INVALID_HANDLE_VALUE;
    }
    HANDLE file = CreateFileW(temp, GENERIC_READ | GENERIC_WRITE, 0, access ? &sa : nullptr, CREATE_NEW,
                              attributes | FILE_FLAG_WRITE_THROUGH | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      *error = GetLastError();
      if (*error == ERROR_FILE_EXISTS || *error == ERROR_ALREADY_EXISTS) continue;
      return INVALID_HANDLE_VALUE;
    }
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileInformationByHandle(file, &info) && info.nNumberOfLinks == 1) return file;
    CloseHandle(file);
    *error = ERROR_ACCESS_DENIED;
    return INVALID_HANDLE_VALUE;  // not ours to remove: another process made a second name
  }
  return INVALID_HANDLE_VALUE;
}

// `path` opened for writing and emptied, when it is a plain file of one name; else
// INVALID_HANDLE_VALUE.
HANDLE OpenForRewriteInPlace(LPCWSTR path) {
  HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_WRITE_THROUGH | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  BY_HANDLE_FILE_INFORMATION info = {};
  if (GetFileInformationByHandle(file, &info) && info.nNumberOfLinks == 1 &&
      !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) && SetEndOfFile(file))
    return file;
  CloseHandle(file);
  return INVALID_HANDLE_VALUE;
}

// Writes the pieces into a new file beside `path` and puts it in the place of `path`. Returns 0
// or the platform's error code; on failure the new file is removed and `path` is untouched. An
// existing file in a folder the caller may not create in is rewritten in place instead.
DWORD ReplaceWhole(LPCWSTR path, BOOL existed, const LPCSTR *pieces, const DWORD *lengths, DWORD count) {
  DropHeldText(path);
  WCHAR temp[MAX_PATH];
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  PSECURITY_DESCRIPTOR access = nullptr;
  if (existed) {
    attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
    // A read-only file is not replaced, as it would not be rewritten in place.
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
    attributes &= kKeptAttributes;
    if (!attributes) attributes = FILE_ATTRIBUTE_NORMAL;
    access = ReadAccessList(path);
    if (!access) return GetLastError() ? GetLastError() : ERROR_ACCESS_DENIED;
  }
  DWORD error = 0;
  HANDLE file = CreateRewriteFile(path, access, attributes, temp, &error);
  MemFree(access);
  bool inPlace = false;
  if (file == INVALID_HANDLE_VALUE && existed && error == ERROR_ACCESS_DENIED) {
    // A shared file the caller may write in a folder where it may create nothing: rewritten in
    // place, under the writers' mutex the caller holds.
    file = OpenForRewriteInPlace(path);
    inPlace = file != INVALID_HANDLE_VALUE;
    if (inPlace) error = 0;
  }
  if (file == INVALID_HANDLE_VALUE) return error ? error : ERROR_ACCESS_DENIED;
  for (DWORD i = 0; i < count && !error; i++) {
    if (!lengths[i]) continue;
    if (FileWrite(file, pieces[i], lengths[i]) != (LONG)lengths[i]) error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  }
  if (!error && !FlushFileBuffers(file)) error = GetLastError();
  CloseHandle(file);
  if (inPlace) return error;
  if (!error && !MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) error = GetLastError();
  if (error) {
    SetFileAttributesW(temp, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(temp);
  }
  return error;
}

}  // namespace

namespace {

// The key index of the sections of a file buffer, made the first time a key of a section is not
// where the cursor expects it, so that reading a section's keys in any order costs one pass
// over the section rather than one per key. Only buffers read by IniBufReadFile have one: they
// do not change until IniBufFree, which drops the index.
struct SectionIndex {
  LPCSTR section;
  // The offsets (from the section's text) of the lines of each key, letters folded, in order.
  std::unordered_map<std::string, std::vector<DWORD>> lines;
};
struct BufferIndex {
  LPCSTR text;
  DWORD length;
  std::vector<std::unique_ptr<SectionIndex>> sections;
};
std::mutex indexLock;
std::vector<std::unique_ptr<BufferIndex>> indexedBuffers;

std::string FoldedKey(LPCSTR key, size_t length) {
  std::string folded(key, length);
  for (CHAR &c : folded) c = FoldCase(c);
  return folded;
}

// The index of the section text at `section`, made when missing; null when `section` lies in no
// buffer of IniBufReadFile. The caller holds indexLock.
SectionIndex *FindSectionIndex(LPCSTR section) {
  for (const auto &buffer : indexedBuffers) {
    if (section < buffer->text || section > buffer->text + buffer->length) continue;
    for (const auto &known : buffer->sections)
      if (known->section == section) return known.get();
    auto made = std::make_unique<SectionIndex>();
    made->section = section;
    for (LPCSTR line = section; *line && *line != '['; line = IniBufNextLine(line)) {
      LPCSTR p = line;
      while (!IsLineEnd(*p) && *p != '=') p++;
      if (*p == '=') made->lines[FoldedKey(line, (size_t)(p - line))].push_back((DWORD)(line - section));
    }
    buffer->sections.push_back(std::move(made));
    return buffer->sections.back().get();
  }
  return nullptr;
}

// Looks `name` up in the index of the section text at `section` as the wrapping search would
// find it from `start`: the key's first line at or after it, else its first line. Sets *line
// (null: no such key) and returns TRUE; FALSE when the section has no index.
BOOL IndexedLookup(LPCSTR section, LPCSTR name, DWORD start, LPCSTR *line) {
  std::lock_guard<std::mutex> guard(indexLock);
  SectionIndex *index = FindSectionIndex(section);
  if (!index) return FALSE;
  *line = nullptr;
  auto found = index->lines.find(FoldedKey(name, strlen(name)));
  if (found == index->lines.end()) return TRUE;
  const std::vector<DWORD> &offsets = found->second;
  auto at = std::lower_bound(offsets.begin(), offsets.end(), start);
  *line = section + (at != offsets.end() ? *at : offsets.front());
  return TRUE;
}

}  // namespace

LPSTR IniBufReadFile(LPCWSTR path) {
  DWORD length = 0;
  LPSTR text = path ? HeldTextCopy(path, &length) : nullptr;
  if (!text) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    text = ReadWhole(file, &length);
    const DWORD error = text ? 0 : GetLastError();
    CloseHandle(file);
    if (!text) {
      SetLastError(error);
      return nullptr;
    }
    KeepHeldText(path, text, length);
  }
  std::lock_guard<std::mutex> guard(indexLock);
  auto buffer = std::make_unique<BufferIndex>();
  buffer->text = text;
  buffer->length = length;
  indexedBuffers.push_back(std::move(buffer));
  return text;
}

LPSTR IniBufLoadFile(LPCWSTR path) {
  if (!path || !path[0] || path[1] != W(':')) return nullptr;
  return IniBufReadFile(path);
}

IniBufFileHold::IniBufFileHold(LPCWSTR path) {
  if (!path || !path[0] || lstrlenW(path) >= MAX_PATH) return;
  std::lock_guard<std::mutex> guard(holdLock);
  if (fileHold.depth && !HeldHere(path)) return;
  if (!fileHold.depth) {
    fileHold.thread = GetCurrentThreadId();
    lstrcpynW(fileHold.path, path, MAX_PATH);
  }
  fileHold.depth++;
  held_ = TRUE;
}

IniBufFileHold::~IniBufFileHold() {
  if (!held_) return;
  std::lock_guard<std::mutex> guard(holdLock);
  if (--fileHold.depth) return;
  MemFree(fileHold.text);
  fileHold = FileHold();
}

BOOL IniBufFree(LPSTR buffer) {
  if (buffer) {
    std::lock_guard<std::mutex> guard(indexLock);
    for (auto it = indexedBuffers.begin(); it != indexedBuffers.end(); ++it)
      if ((*it)->text == buffer) {
        indexedBuffers.erase(it);
        break;
      }
  }
  MemFree(buffer);
  return TRUE;
}

LPCSTR IniBufNextLine(LPCSTR position) {
  if (!position) return nullptr;
  while (*position && *position != '\n') position++;
  return *position ? position + 1 : position;
}

BOOL IniBufMatchSectionName(LPCSTR name, LPCSTR *position) {
  if (!name || !position || !*position) return FALSE;
  LPCSTR p = *position;
  for (; *name; name++, p++) {
    if (FoldCase(*p) != FoldCase(*name)) {
      *position = p;
      return FALSE;
    }
  }
  BOOL ok = *p == ']';
  *position = ok ? p + 1 : p;
  return ok;
}

BOOL IniBufMatchKey(LPCSTR key, LPCSTR *position) {
  if (!key || !position || !*position) return FALSE;
  LPCSTR p = *position;
  for (; *key; key++, p++) {
    if (FoldCase(*p) != FoldCase(*key)) {
      *position = p;
      return FALSE;
    }
  }
  BOOL ok = *p == '=';
  *position = ok ? p + 1 : p;
  return ok;
}

LPCSTR IniBufFindSection(LPCWSTR section, LPCSTR buffer) {
  if (!section || !buffer) return nullptr;
  CHAR name[INI_BUF_NAME_BYTES];
  ToAnsiName(section, name);
  for (LPCSTR line = buffer; *line; line = IniBufNextLine(line)) {
    if (*line != '[') continue;
    LPCSTR p = line + 1;
    if (IniBufMatchSectionName(name, &p)) return IniBufNextLine(p);
  }
  return nullptr;
}

DWORD IniBufCopyValue(LPSTR destination, LPCSTR source, DWORD capacity) {
  if (!destination || capacity == 0) return 0;
  DWORD n = 0;
  if (source)
    for (; n + 1 < capacity && !IsLineEnd(source[n]); n++) destination[n] = source[n];
  destination[n] = 0;
  return n;
}

DWORD IniBufGetString(LPCWSTR key, LPCWSTR def, LPWSTR destination, DWORD capacity, LPCSTR section, DWORD *cursor) {
  if (!section) {
    if (cursor) *cursor = 0;
    return DeliverDefault(def, destination, capacity);
  }
  if (!cursor || !key || !destination || capacity == 0) return DeliverDefault(def, destination, capacity);
  // A cursor past the end of the text (of another buffer) starts over from the section.
  if (*cursor && memchr(section, 0, *cursor)) *cursor = 0;
  CHAR name[INI_BUF_NAME_BYTES];
  ToAnsiName(key, name);
  LPCSTR start = section + *cursor;
  LPCSTR line = start;
  BOOL wrap = TRUE;
  // A key not on the cursor's line is looked up in the section's index, when it has one: the
  // line found is then matched as the search below would match it.
  LPCSTR value = line;
  LPCSTR indexed = nullptr;
  if (!(*line != '[' && *line && IniBufMatchKey(name, &value)) && !strchr(name, '=') &&
      IndexedLookup(section, name, *cursor, &indexed)) {
    if (!indexed) {
      if (*start == '[' || *start == 0) *cursor = 0;
      return DeliverDefault(def, destination, capacity);
    }
    line = indexed;
  }
  for (;;) {
    if (*line == '[' || *line == 0) {
      if (!wrap) {
        *cursor = 0;
        return DeliverDefault(def, destination, capacity);
      }
      line = section;
      wrap = FALSE;
      continue;
    }
    if (!wrap && line == start) return DeliverDefault(def, destination, capacity);
    LPCSTR value = line;
    if (IniBufMatchKey(name, &value)) {
      // The whole value is converted, then cut to the destination, so no character is split.
      DWORD bytes = 0;
      while (!IsLineEnd(value[bytes])) bytes++;
      LPSTR copy = (LPSTR)MemAllocZeroed((SIZE_T)bytes + 1);
      LPWSTR wide = (LPWSTR)MemAllocZeroed(((SIZE_T)bytes + 1) * sizeof(WCHAR));
      DWORD delivered = 0;
      if (copy && wide) {
        IniBufCopyValue(copy, value, bytes + 1);
        StrAnsiToWide(wide, copy, (INT)bytes + 1);
        for (DWORD i = 0; i < capacity; i++) destination[i] = 0;
        WcsCpyN(destination, capacity, wide);
        delivered = (DWORD)WcsLen(destination);
        *cursor = (DWORD)(IniBufNextLine(value + bytes) - section);
      } else {
        delivered = DeliverDefault(def, destination, capacity);
      }
      MemFree(copy);
      MemFree(wide);
      return delivered;
    }
    line = IniBufNextLine(line);
  }
}

INT IniBufGetInt(LPCWSTR key, INT def, LPCSTR section, DWORD *cursor) {
  WCHAR text[11];
  if (IniBufGetString(key, W(""), text, 11, section, cursor) == 0) return def;
  return (INT)WcsToL(text, nullptr, 10);
}

BOOL IniBufPutSection(DWORD *cursor, LPCWSTR section, LPSTR buffer) {
  if (!cursor || !buffer || *cursor == INI_BUF_OVERFLOW) return FALSE;
  if (!section || !section[0]) return TRUE;
  return AppendLine(cursor, buffer, W("["), section, W("]"));
}

BOOL IniBufPutKey(DWORD *cursor, LPCWSTR key, LPCWSTR value, LPSTR buffer) {
  if (!cursor || !buffer || *cursor == INI_BUF_OVERFLOW) return FALSE;
  if (!key || !key[0]) return TRUE;
  return AppendLine(cursor, buffer, key, W("="), value);
}

LPCSTR IniTextFindSection(LPCSTR name, LPCSTR text, DWORD length, DWORD *sectionLength) {
  if (!name || !text) return nullptr;
  size_t nameLength = strlen(name);
  LPCSTR end = text + length;
  // The start of the line after `line` within the text.
  auto next = [end](LPCSTR line) {
    const void *lf = memchr(line, '\n', (size_t)(end - line));
    return lf ? (LPCSTR)lf + 1 : end;
  };
  for (LPCSTR line = text; line < end; line = next(line)) {
    if (*line != '[' || (size_t)(end - line) < nameLength + 2) continue;
    BOOL same = TRUE;
    for (size_t i = 0; i < nameLength && same; i++) same = FoldCase(line[1 + i]) == FoldCase(name[i]);
    if (!same || line[1 + nameLength] != ']') continue;
    if (sectionLength) {
      LPCSTR stop = next(line);
      while (stop < end && *stop != '[') stop = next(stop);
      *sectionLength = (DWORD)(stop - line);
    }
    return line;
  }
  return nullptr;
}

namespace {

// The key of a section line: the bytes before its first '=' (0 when the line has none).
DWORD LineKeyLength(LPCSTR line, LPCSTR end) {
  for (LPCSTR p = line; p < end && *p != '\r' && *p != '\n'; p++)
    if (*p == '=') return (DWORD)(p - line);
  return 0;
}

BOOL SameKey(LPCSTR a, DWORD aLength, LPCSTR b, DWORD bLength) {
  if (aLength != bLength) return FALSE;
  for (DWORD i = 0; i < aLength; i++)
    if (FoldCase(a[i]) != FoldCase(b[i])) return FALSE;
  return TRUE;
}

// Reads the file at `path`, puts the section that `compose` makes of the old one (its text from
// the header line on and its length; null and 0 when there is none) at the front in place of
// the old one and replaces the file, all under the settings files' lock. The status goes to the
// context; FALSE on failure, the file untouched.
template <typename Compose>
BOOL RewriteSection(DriverContext *context, LPCWSTR path, LPCWSTR section, Compose compose) {
  CHAR name[INI_BUF_NAME_BYTES];
  ToAnsiName(section, name);
  SyncMutexHold hold;  // no other writer of the file between the read and the replacement

  // The old text. Only a file that does not exist counts as empty: one that cannot be read is
  // never replaced by the section alone.
  LPSTR old = nullptr;
  DWORD oldLength = 0;
  BOOL existed = TRUE;
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
      SetFileSetLastError(context, error);
      return FALSE;
    }
    existed = FALSE;
  } else {
    old = ReadWhole(file, &oldLength);
    DWORD error = old ? 0 : (GetLastError() ? GetLastError() : ERROR_READ_FAULT);
    CloseHandle(file);
    if (!old) {
      SetFileSetLastError(context, error);
      return FALSE;
    }
  }

  // The new section first, then the old text before the old section, then the rest after it.
  DWORD sectionLength = 0;
  LPCSTR found = old ? IniTextFindSection(name, old, oldLength, &sectionLength) : nullptr;
  LPCSTR made = nullptr;
  DWORD madeLength = 0;
  DWORD error = compose(found, sectionLength, &made, &madeLength);
  if (!error) {
    LPCSTR pieces[3] = {made, old, nullptr};
    DWORD lengths[3] = {madeLength, oldLength, 0};
    if (found) {
      lengths[1] = (DWORD)(found - old);
      pieces[2] = found + sectionLength;
      lengths[2] = oldLength - lengths[1] - sectionLength;
    }
    error = ReplaceWhole(path, existed, pieces, lengths, 3);
  }
  MemFree(old);
  if (error) {
    SetFileSetLastError(context, error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL IniBufWriteSection(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCSTR buffer, DWORD length) {
  if (!path || !section || !buffer) return FALSE;
  if (length >= INI_BUF_WRITE_BYTES) {  // INI_BUF_OVERFLOW included
    SetFileSetLastError(context, ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  return RewriteSection(context, path, section, [buffer, length](LPCSTR, DWORD, LPCSTR *made, DWORD *madeLength) {
    *made = buffer;
    *madeLength = length;
    return (DWORD)0;
  });
}

BOOL IniBufMergeSection(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCSTR keys, DWORD length) {
  if (!path || !section || !section[0] || !keys) return FALSE;
  if (length >= INI_BUF_WRITE_BYTES) {  // INI_BUF_OVERFLOW included
    SetFileSetLastError(context, ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::string merged;
  return RewriteSection(context, path, section, [&](LPCSTR found, DWORD foundLength, LPCSTR *made, DWORD *madeLength) {
    // The given lines, each with its key, and whether it took the place of an old line.
    struct Line {
      LPCSTR text;
      DWORD length, keyLength;
      bool placed;
    };
    std::vector<Line> lines;
    for (LPCSTR p = keys, end = keys + length; p < end;) {
      LPCSTR next = (LPCSTR)memchr(p, '\n', (size_t)(end - p));
      next = next ? next + 1 : end;
      const DWORD keyLength = LineKeyLength(p, next);
      if (keyLength) lines.push_back({p, (DWORD)(next - p), keyLength, false});
      p = next;
    }
    CHAR header[INI_BUF_NAME_BYTES + 4];
    StrWideToAnsi(header, section, INI_BUF_NAME_BYTES - 1);
    header[INI_BUF_NAME_BYTES - 1] = 0;
    merged.append("[").append(header).append("]\r\n");
    if (found) {
      // The old lines in their order, a key's first line in the new value.
      LPCSTR end = found + foundLength;
      LPCSTR p = (LPCSTR)memchr(found, '\n', foundLength);
      p = p ? p + 1 : end;
      while (p < end) {
        LPCSTR next = (LPCSTR)memchr(p, '\n', (size_t)(end - p));
        next = next ? next + 1 : end;
        const DWORD keyLength = LineKeyLength(p, next);
        Line *replaced = nullptr;
        for (Line &line : lines)
          if (keyLength && !line.placed && SameKey(line.text, line.keyLength, p, keyLength)) {
            replaced = &line;
            break;
          }
        if (replaced) {
          merged.append(replaced->text, replaced->length);
          replaced->placed = true;
        } else {
          merged.append(p, (size_t)(next - p));
          if (next == end && merged.back() != '\n') merged.append("\r\n");
        }
        p = next;
      }
    }
    for (const Line &line : lines)
      if (!line.placed) merged.append(line.text, line.length);
    *made = merged.data();
    *madeLength = (DWORD)merged.size();
    return (DWORD)0;
  });
}
