// The settings file's 8-bit text: reading, section and key lookup, composing and rewriting.
#include "storage/settings_text.h"

#include <wchar16.h>

#include <cstring>

#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/system/files.h"
#include "core/system/memory.h"

namespace {

// Letters compare without case in ASCII only, as the C library does in its default locale.
CHAR FoldCase(CHAR c) { return c >= 'a' && c <= 'z' ? (CHAR)(c - 'a' + 'A') : c; }

BOOL IsLineEnd(CHAR c) { return c == '\r' || c == '\n' || c == 0; }

// The 8-bit form of `name` in `out` (INI_BUF_NAME_BYTES bytes, always terminated).
void ToAnsiName(LPCWSTR name, CHAR (&out)[INI_BUF_NAME_BYTES]) {
  StrWideToAnsi(out, name ? name : u"", INI_BUF_NAME_BYTES - 1);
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

// Reads a whole file opened for reading; null when the read fails or comes up short.
LPSTR ReadWhole(HANDLE file, DWORD *length) {
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 || size.QuadPart >= 0x7fffffff) return nullptr;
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

// The name of the file a rewrite is made in, beside the settings file; FALSE when it does not fit.
BOOL RewritePath(LPCWSTR path, WCHAR (&out)[MAX_PATH]) {
  out[0] = 0;
  return WcsCatN(out, MAX_PATH, path) && WcsCatN(out, MAX_PATH, u".new");
}

// Attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

// Gives `to` the access list of `from`; FALSE when it cannot be read or set.
BOOL CopyAccessList(LPCWSTR from, LPCWSTR to) {
  DWORD needed = 0;
  GetFileSecurityW(from, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed == 0) return FALSE;
  PSECURITY_DESCRIPTOR sd = MemAllocZeroed(needed);
  if (!sd) return FALSE;
  BOOL ok = GetFileSecurityW(from, DACL_SECURITY_INFORMATION, sd, needed, &needed) &&
            SetFileSecurityW(to, DACL_SECURITY_INFORMATION, sd);
  MemFree(sd);
  return ok;
}

// Writes the pieces into a new file beside `path` and puts it in the place of `path`. Returns 0
// or the platform's error code; on failure the new file is removed and `path` is untouched.
DWORD ReplaceWhole(LPCWSTR path, BOOL existed, const LPCSTR *pieces, const DWORD *lengths, DWORD count) {
  WCHAR temp[MAX_PATH];
  if (!RewritePath(path, temp)) return ERROR_FILENAME_EXCED_RANGE;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  if (existed) {
    attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
    // A read-only file is not replaced, as it would not be rewritten in place.
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
  }
  HANDLE file = CreateFileW(temp, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD error = 0;
  for (DWORD i = 0; i < count && !error; i++) {
    if (!lengths[i]) continue;
    if (FileWrite(file, pieces[i], lengths[i]) != (LONG)lengths[i]) error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  }
  if (!error && !FlushFileBuffers(file)) error = GetLastError();
  CloseHandle(file);
  if (!error && existed) {
    if (!CopyAccessList(path, temp)) error = GetLastError() ? GetLastError() : ERROR_ACCESS_DENIED;
    DWORD kept = attributes & kKeptAttributes;
    if (!error && kept && !SetFileAttributesW(temp, kept)) error = GetLastError();
  }
  if (!error && !MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) error = GetLastError();
  if (error) {
    SetFileAttributesW(temp, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(temp);
  }
  return error;
}

}  // namespace

LPSTR IniBufReadFile(LPCWSTR path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LPSTR text = ReadWhole(file, nullptr);
  CloseHandle(file);
  return text;
}

LPSTR IniBufLoadFile(LPCWSTR path) {
  if (!path || !path[0] || path[1] != u':') return nullptr;
  return IniBufReadFile(path);
}

BOOL IniBufFree(LPSTR buffer) {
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
  if (IniBufGetString(key, u"", text, 11, section, cursor) == 0) return def;
  return (INT)WcsToL(text, nullptr, 10);
}

BOOL IniBufPutSection(DWORD *cursor, LPCWSTR section, LPSTR buffer) {
  if (!cursor || !buffer || *cursor == INI_BUF_OVERFLOW) return FALSE;
  if (!section || !section[0]) return TRUE;
  return AppendLine(cursor, buffer, u"[", section, u"]");
}

BOOL IniBufPutKey(DWORD *cursor, LPCWSTR key, LPCWSTR value, LPSTR buffer) {
  if (!cursor || !buffer || *cursor == INI_BUF_OVERFLOW) return FALSE;
  if (!key || !key[0]) return TRUE;
  return AppendLine(cursor, buffer, key, u"=", value);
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

BOOL IniBufWriteSection(DriverContext *context, LPCWSTR path, LPCWSTR section, LPCSTR buffer, DWORD length) {
  if (!path || !section || !buffer) return FALSE;
  if (length >= INI_BUF_WRITE_BYTES) {  // INI_BUF_OVERFLOW included
    SetFileSetLastError(context, ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  CHAR name[INI_BUF_NAME_BYTES];
  ToAnsiName(section, name);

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
  LPCSTR pieces[3] = {buffer, old, nullptr};
  DWORD lengths[3] = {length, oldLength, 0};
  if (found) {
    lengths[1] = (DWORD)(found - old);
    pieces[2] = found + sectionLength;
    lengths[2] = oldLength - lengths[1] - sectionLength;
  }
  DWORD error = ReplaceWhole(path, existed, pieces, lengths, 3);
  MemFree(old);
  if (error) {
    SetFileSetLastError(context, error);
    return FALSE;
  }
  return TRUE;
}
