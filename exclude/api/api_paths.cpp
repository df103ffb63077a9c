// Path and file checks of the settings API: bad characters of 8-bit paths (double-byte aware),
// file names and extensions, overlay and bitmap files, short and full names of files that may
// not exist yet, and the API's watermark slot in the user settings file.
#include <windows.h>

#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/catalogue/item_lookup.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "exclude/api/api_shared.h"
#include "storage/settings_file.h"
#include "storage/stamps.h"

namespace {

constexpr WORD kItemWmKind = 117;
constexpr LONG kWatermarkApiSlot = 256;
constexpr DWORD kBitmapInfoHeaderSize = 40;
constexpr DWORD kBitmapFileHeaderSize = 14;
constexpr size_t kPathBytes = MAX_PATH;  // longest 8-bit path taken, with its zero

// The next character of an 8-bit text: a lead byte and its trail count as one. A lead byte just
// before the zero is a character of its own, so no scan steps over the terminator.
LPCSTR NextChar(LPCSTR p) {
  if (IsDBCSLeadByte((BYTE)*p) && p[1]) return p + 2;
  return p + 1;
}

bool IsLeadAt(LPCSTR p) { return IsDBCSLeadByte((BYTE)*p) && p[1]; }

bool IsBadChar(CHAR c, BOOL backslashAllowed) {
  static constexpr char kBad[] = "/:;,*?\"<>|";
  if (c == '\\') return !backslashAllowed;
  for (const char *b = kBad; *b; b++)
    if (*b == c) return true;
  return false;
}

// The last backslash outside double-byte characters, or null.
LPCSTR LastBackslash(LPCSTR path) {
  LPCSTR found = nullptr;
  for (LPCSTR p = path; *p; p = NextChar(p))
    if (!IsLeadAt(p) && *p == '\\') found = p;
  return found;
}

bool FitsPath(LPCSTR path) {
  size_t n = 0;
  while (path[n] && n < kPathBytes) n++;
  return n < kPathBytes;
}

bool FileIsThere(LPCWSTR path) {
  DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Runs `ask` on a path whose file may not exist: a missing file (and a missing parent folder)
// is made just for the question, with CREATE_NEW so that a file another program makes
// meanwhile is never taken for ours, and only what was made here is removed again.
template <typename Ask>
BOOL WithFileMade(LPCWSTR path, Ask ask) {
  if (ask()) return TRUE;
  DWORD error = GetLastError();
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return FALSE;
  if (FileIsThere(path)) return FALSE;
  WCHAR folder[MAX_PATH];
  folder[0] = 0;
  BOOL madeFolder = FALSE;
  HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) return ask();
  if (file == INVALID_HANDLE_VALUE) {
    lstrcpynW(folder, path, MAX_PATH);
    WCHAR *cut = nullptr;
    for (WCHAR *p = folder; *p; p++)
      if (*p == W('\\')) cut = p;
    if (!cut || cut == folder) return FALSE;
    *cut = 0;
    madeFolder = CreateDirectoryW(folder, nullptr);
    if (!madeFolder) return FALSE;
    file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      RemoveDirectoryW(folder);
      return FALSE;
    }
  }
  CloseHandle(file);
  BOOL ok = ask();
  DeleteFileW(path);
  if (madeFolder) RemoveDirectoryW(folder);
  return ok;
}

}  // namespace

BOOL PathHasNoBadChars(LPCSTR path, BOOL backslashAllowed) {
  if (!path) return FALSE;
  for (LPCSTR p = path; *p; p = NextChar(p))
    if (!IsLeadAt(p) && IsBadChar(*p, backslashAllowed)) return FALSE;
  return TRUE;
}

BOOL PathIsPlainName(LPCSTR path) { return PathHasNoBadChars(path, FALSE); }

BOOL PathIsValid8(LPCSTR path) {
  if (!path) return FALSE;
  if (path[0] && !IsLeadAt(path) && path[1] == ':') path += 2;
  return PathHasNoBadChars(path, TRUE);
}

LPCSTR PathFindFileName8(LPCSTR path) {
  if (!path) return path;
  LPCSTR slash = LastBackslash(path);
  return slash ? slash + 1 : path;
}

LPCSTR PathFindExtension8(LPCSTR path, DWORD *length) {
  if (length) *length = 0;
  if (!path) return path;
  LPCSTR slash = LastBackslash(path);
  if (!slash) return path;
  LPCSTR dot = nullptr;
  for (LPCSTR p = slash + 1; *p; p = NextChar(p))
    if (!IsLeadAt(p) && *p == '.') dot = p;
  if (!dot) {
    // A file name without a dot has an empty extension at its end.
    LPCSTR end = slash + 1;
    while (*end) end++;
    return end;
  }
  LPCSTR extension = dot + 1;
  DWORD n = 0;
  while (extension[n]) n++;
  if (length) *length = n;
  return extension;
}

BOOL PathIsZpoFile(LPCSTR path) {
  if (!PathIsValid8(path) || !LastBackslash(path)) return FALSE;
  if (!PathIsPlainName(PathFindFileName8(path))) return FALSE;
  DWORD length = 0;
  LPCSTR extension = PathFindExtension8(path, &length);
  return length == 3 && lstrcmpiA(extension, "zpo") == 0;
}

BOOL PathIsAbsolute(LPCWSTR path) {
  if (!path || !path[0]) return FALSE;
  if (path[0] == W('\\') && path[1] == W('\\')) return TRUE;
  return path[1] == W(':') && path[2] == W('\\');
}

BOOL ApiIsValidFile(DriverContext *, DWORD kind, LPCSTR path) {
  if (!path || !FitsPath(path)) return FALSE;
  WCHAR wide[MAX_PATH];
  if (MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) <= 0 || !PathIsAbsolute(wide)) return FALSE;
  if (kind == 3) {
    DWORD length = 0;
    LPCSTR extension = PathFindExtension8(path, &length);
    return FileIsThere(wide) && length == 3 && lstrcmpiA(extension, "zpo") == 0;
  }
  if (kind != 2) return FALSE;
  // A bitmap file: the file header, then an information header that says it is 40 bytes.
  HANDLE file = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  BYTE head[kBitmapFileHeaderSize + 4] = {};
  DWORD read = 0;
  BOOL ok = ReadFile(file, head, sizeof head, &read, nullptr) && read == sizeof head && head[0] == 'B' &&
            head[1] == 'M';
  CloseHandle(file);
  if (!ok) return FALSE;
  const BYTE *size = head + kBitmapFileHeaderSize;
  return ((DWORD)size[0] | (DWORD)size[1] << 8 | (DWORD)size[2] << 16 | (DWORD)size[3] << 24) == kBitmapInfoHeaderSize;
}

BOOL PathGetShortName(LPCWSTR path, LPWSTR out) {
  if (!out) return FALSE;
  out[0] = 0;
  if (!path || !path[0] || lstrlenW(path) >= MAX_PATH) return FALSE;
  return WithFileMade(path, [&] {
    DWORD n = GetShortPathNameW(path, out, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) {
      out[0] = 0;
      if (n >= MAX_PATH) SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    return TRUE;
  });
}

BOOL PathGetFullName8(LPCSTR name, LPSTR out) {
  if (out) out[0] = 0;
  if (!name || !name[0] || !FitsPath(name)) return FALSE;
  WCHAR wide[MAX_PATH];
  if (MultiByteToWideChar(CP_ACP, 0, name, -1, wide, MAX_PATH) <= 0) return FALSE;
  WCHAR full[MAX_PATH];
  // The full name of a path is known without the file; making it first proves it can exist.
  BOOL made = FileIsThere(wide) || WithFileMade(wide, [&] {
                if (FileIsThere(wide)) return TRUE;
                SetLastError(ERROR_FILE_NOT_FOUND);
                return FALSE;
              });
  if (!made) return FALSE;
  DWORD n = GetFullPathNameW(wide, MAX_PATH, full, nullptr);
  if (n == 0 || n >= MAX_PATH) return FALSE;
  if (out && WideCharToMultiByte(CP_ACP, 0, full, -1, out, MAX_PATH, nullptr, nullptr) <= 0) {
    out[0] = 0;
    return FALSE;
  }
  return TRUE;
}

BOOL Str8HasChar(LPCSTR text, CHAR c) {
  if (!text) return FALSE;
  for (LPCSTR p = text; *p; p = NextChar(p))
    if (!IsLeadAt(p) && *p == c) return TRUE;
  return FALSE;
}

BOOL WatermarkHasApiSlot(DriverContext *context) {
  if (!context) return FALSE;
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR key = ItemGetName(context, kItemWmKind);
  if (!file || !file[0] || !key) return FALSE;
  WCHAR section[LIST_SECTION_CHARS];
  StampFormatSection(section, kWatermarkApiSlot, context);
  WCHAR value[16];
  value[0] = 0;
  IniGetString(section, key, W(""), value, 16, file);
  return value[0] != 0;
}

namespace {

struct FontSearch {
  WCHAR face[LF_FACESIZE + 1];
  BOOL found;
};

int CALLBACK MatchFamily(const LOGFONTW *font, const TEXTMETRICW *, DWORD type, LPARAM param) {
  FontSearch *search = (FontSearch *)param;
  // Vertical faces ("@" names) stand for the same family turned; they never answer.
  if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == W('@')) return 1;
  if (lstrcmpW(font->lfFaceName, search->face) != 0) return 1;
  search->found = TRUE;
  return 0;
}

}  // namespace

BOOL FontIsInstalled(DriverContext *, LPCSTR face) {
  if (!face || !face[0]) return FALSE;
  FontSearch search = {};
  // A name longer than a face name can be is no installed face.
  if (MultiByteToWideChar(CP_ACP, 0, face, -1, search.face, LF_FACESIZE) <= 0) return FALSE;
  // The families are the same for every context; a screen-compatible one stands for the desktop's.
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return FALSE;
  EnumFontFamiliesW(dc, nullptr, MatchFamily, (LPARAM)&search);
  DeleteDC(dc);
  return search.found;
}
