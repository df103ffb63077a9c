// Text between the command line and Windows through the machine's own UTF-8 conversion, text
// made safe and aligned for a terminal, and errors named as the system names them.
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include <windows.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

std::u16string Widen(const std::string &s) {
  if (s.empty() || s.size() > INT_MAX) return std::u16string();
  // Without MB_ERR_INVALID_CHARS a malformed sequence becomes U+FFFD, never '.', '\' or 0.
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), nullptr, 0);
  std::u16string out((size_t)(n > 0 ? n : 0), u'\0');
  if (n > 0 && MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), (LPWSTR)out.data(), n) != n) out.clear();
  return out;
}

bool IsUtf8(const std::string &s) {
  if (s.empty()) return true;
  return s.size() <= INT_MAX && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), (int)s.size(), nullptr, 0) > 0;
}

std::string Narrow(const std::u16string &s) {
  if (s.empty() || s.size() > INT_MAX / 3) return std::string();
  // A lone surrogate becomes U+FFFD.
  int n = WideCharToMultiByte(CP_UTF8, 0, (LPCWSTR)s.data(), (int)s.size(), nullptr, 0, nullptr, nullptr);
  std::string out((size_t)(n > 0 ? n : 0), '\0');
  if (n > 0 && WideCharToMultiByte(CP_UTF8, 0, (LPCWSTR)s.data(), (int)s.size(), out.data(), n, nullptr, nullptr) != n)
    out.clear();
  return out;
}

namespace {

struct Range {
  char32_t first, last;
};

// Code points that take no column of their own: combining marks, zero-width and format
// characters, the variation selectors.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// Code points a terminal shows two columns wide: East Asian wide and full-width characters
// and the emoji blocks.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x2614, 0x2615},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

bool In(const Range *ranges, size_t count, char32_t c) {
  for (size_t i = 0; i < count; i++)
    if (c >= ranges[i].first && c <= ranges[i].last) return true;
  return false;
}

// The code points of UTF-16 text, a lone surrogate as itself.
template <typename Each>
void ForEachCodePoint(const std::u16string &w, Each each) {
  for (size_t i = 0; i < w.size(); i++) {
    char32_t c = w[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (w[++i] - 0xDC00);
    each(c);
  }
}

}  // namespace

size_t DisplayWidth(const std::string &s) {
  size_t width = 0;
  ForEachCodePoint(Widen(s), [&](char32_t c) {
    if (In(kZeroWidth, std::size(kZeroWidth), c)) return;
    width += In(kWide, std::size(kWide), c) ? 2 : 1;
  });
  return width;
}

std::string Pad(const std::string &s, size_t columns) {
  size_t width = DisplayWidth(s);
  return width >= columns ? s : s + std::string(columns - width, ' ');
}

std::string Printable(const std::u16string &s) {
  std::u16string out;
  char buf[16];
  auto escape = [&](const char *text) {
    for (const char *p = text; *p; p++) out += (char16_t)*p;
  };
  ForEachCodePoint(s, [&](char32_t c) {
    switch (c) {
      case '\r': escape("\\r"); return;
      case '\n': escape("\\n"); return;
      case '\t': escape("\\t"); return;
      case 0x1B: escape("\\x1b"); return;
    }
    if (c < 0x20 || c == 0x7F) {
      snprintf(buf, sizeof buf, "\\x%02x", (unsigned)c);
      escape(buf);
    } else if ((c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c < 0xE000)) {
      // C1 controls (a terminal takes 0x9B as the start of a command) and lone surrogates.
      snprintf(buf, sizeof buf, "\\u%04x", (unsigned)c);
      escape(buf);
    } else if (c >= 0x10000) {
      out += (char16_t)(0xD800 + ((c - 0x10000) >> 10));
      out += (char16_t)(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += (char16_t)c;
    }
  });
  return Narrow(out);
}

namespace {

// The system's errors the tool can meet, with the system's text for each.
struct ErrorRow {
  DWORD code;
  const char *name;
  const char *text;
};
constexpr ErrorRow kErrors[] = {
    {ERROR_SUCCESS, "ERROR_SUCCESS", "the operation completed successfully"},
    {ERROR_INVALID_FUNCTION, "ERROR_INVALID_FUNCTION", "incorrect function"},
    {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND", "the system cannot find the file specified"},
    {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND", "the system cannot find the path specified"},
    {ERROR_TOO_MANY_OPEN_FILES, "ERROR_TOO_MANY_OPEN_FILES", "the system cannot open the file"},
    {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", "access is denied"},
    {ERROR_INVALID_HANDLE, "ERROR_INVALID_HANDLE", "the handle is invalid"},
    {ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY", "not enough memory resources are available to process this command"},
    {ERROR_BAD_FORMAT, "ERROR_BAD_FORMAT", "an attempt was made to load a program with an incorrect format"},
    {ERROR_INVALID_DATA, "ERROR_INVALID_DATA", "the data is invalid"},
    {ERROR_OUTOFMEMORY, "ERROR_OUTOFMEMORY", "not enough memory resources are available to complete this operation"},
    {ERROR_WRITE_FAULT, "ERROR_WRITE_FAULT", "the system cannot write to the specified device"},
    {ERROR_READ_FAULT, "ERROR_READ_FAULT", "the system cannot read from the specified device"},
    {ERROR_GEN_FAILURE, "ERROR_GEN_FAILURE", "a device attached to the system is not functioning"},
    {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION", "the process cannot access the file because it is being used by another process"},
    {ERROR_LOCK_VIOLATION, "ERROR_LOCK_VIOLATION", "the process cannot access the file because another process has locked a portion of the file"},
    {ERROR_HANDLE_EOF, "ERROR_HANDLE_EOF", "reached the end of the file"},
    {ERROR_HANDLE_DISK_FULL, "ERROR_HANDLE_DISK_FULL", "the disk is full"},
    {ERROR_NOT_SUPPORTED, "ERROR_NOT_SUPPORTED", "the request is not supported"},
    {ERROR_FILE_EXISTS, "ERROR_FILE_EXISTS", "the file exists"},
    {ERROR_CANNOT_MAKE, "ERROR_CANNOT_MAKE", "the directory or file cannot be created"},
    {ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER", "the parameter is incorrect"},
    {ERROR_DISK_FULL, "ERROR_DISK_FULL", "there is not enough space on the disk"},
    {ERROR_CALL_NOT_IMPLEMENTED, "ERROR_CALL_NOT_IMPLEMENTED", "this function is not supported on this system"},
    {ERROR_INSUFFICIENT_BUFFER, "ERROR_INSUFFICIENT_BUFFER", "the data area passed to a system call is too small"},
    {ERROR_INVALID_NAME, "ERROR_INVALID_NAME", "the filename, directory name, or volume label syntax is incorrect"},
    {ERROR_INVALID_LEVEL, "ERROR_INVALID_LEVEL", "the system call level is not correct"},
    {ERROR_MOD_NOT_FOUND, "ERROR_MOD_NOT_FOUND", "the specified module could not be found"},
    {ERROR_PROC_NOT_FOUND, "ERROR_PROC_NOT_FOUND", "the specified procedure could not be found"},
    {ERROR_DIR_NOT_EMPTY, "ERROR_DIR_NOT_EMPTY", "the directory is not empty"},
    {ERROR_BAD_PATHNAME, "ERROR_BAD_PATHNAME", "the specified path is invalid"},
    {ERROR_BUSY, "ERROR_BUSY", "the requested resource is in use"},
    {ERROR_ALREADY_EXISTS, "ERROR_ALREADY_EXISTS", "cannot create a file when that file already exists"},
    {ERROR_BAD_EXE_FORMAT, "ERROR_BAD_EXE_FORMAT", "the file is not a valid Win32 application"},
    {ERROR_FILENAME_EXCED_RANGE, "ERROR_FILENAME_EXCED_RANGE", "the filename or extension is too long"},
    {ERROR_MORE_DATA, "ERROR_MORE_DATA", "more data is available"},
    {ERROR_NO_MORE_ITEMS, "ERROR_NO_MORE_ITEMS", "no more data is available"},
    {ERROR_DIRECTORY, "ERROR_DIRECTORY", "the directory name is invalid"},
    {ERROR_ARITHMETIC_OVERFLOW, "ERROR_ARITHMETIC_OVERFLOW", "arithmetic result exceeded 32 bits"},
    {ERROR_NOACCESS, "ERROR_NOACCESS", "invalid access to memory location"},
    {ERROR_INVALID_FLAGS, "ERROR_INVALID_FLAGS", "invalid flags"},
    {ERROR_NO_TOKEN, "ERROR_NO_TOKEN", "an attempt was made to reference a token that does not exist"},
    {ERROR_BADKEY, "ERROR_BADKEY", "the configuration registry key is invalid"},
    {ERROR_CANTOPEN, "ERROR_CANTOPEN", "the configuration registry key could not be opened"},
    {ERROR_CANTREAD, "ERROR_CANTREAD", "the configuration registry key could not be read"},
    {ERROR_CANTWRITE, "ERROR_CANTWRITE", "the configuration registry key could not be written"},
    {ERROR_KEY_DELETED, "ERROR_KEY_DELETED", "illegal operation attempted on a registry key that has been marked for deletion"},
    {ERROR_NO_UNICODE_TRANSLATION, "ERROR_NO_UNICODE_TRANSLATION", "no mapping for the Unicode character exists in the target multi-byte code page"},
    {ERROR_DLL_INIT_FAILED, "ERROR_DLL_INIT_FAILED", "a dynamic link library (DLL) initialization routine failed"},
    {ERROR_NOT_FOUND, "ERROR_NOT_FOUND", "element not found"},
    {ERROR_CANCELLED, "ERROR_CANCELLED", "the operation was canceled by the user"},
    {ERROR_PRIVILEGE_NOT_HELD, "ERROR_PRIVILEGE_NOT_HELD", "a required privilege is not held by the client"},
    {ERROR_NO_SUCH_USER, "ERROR_NO_SUCH_USER", "the specified account does not exist"},
    {ERROR_NONE_MAPPED, "ERROR_NONE_MAPPED", "no mapping between account names and security IDs was done"},
    {ERROR_INVALID_SID, "ERROR_INVALID_SID", "the security ID structure is invalid"},
    {ERROR_INVALID_SECURITY_DESCR, "ERROR_INVALID_SECURITY_DESCR", "the security descriptor structure is invalid"},
    {ERROR_INVALID_INDEX, "ERROR_INVALID_INDEX", "invalid index"},
    {ERROR_INVALID_USER_BUFFER, "ERROR_INVALID_USER_BUFFER", "the supplied user buffer is not valid for the requested operation"},
    {ERROR_PRINTER_DRIVER_ALREADY_INSTALLED, "ERROR_PRINTER_DRIVER_ALREADY_INSTALLED", "the specified printer driver is already installed"},
    {ERROR_UNKNOWN_PORT, "ERROR_UNKNOWN_PORT", "the specified port is unknown"},
    {ERROR_UNKNOWN_PRINTER_DRIVER, "ERROR_UNKNOWN_PRINTER_DRIVER", "the printer driver is unknown"},
    {ERROR_UNKNOWN_PRINTPROCESSOR, "ERROR_UNKNOWN_PRINTPROCESSOR", "the print processor is unknown"},
    {ERROR_INVALID_PRINTER_NAME, "ERROR_INVALID_PRINTER_NAME", "the printer name is invalid"},
    {ERROR_PRINTER_ALREADY_EXISTS, "ERROR_PRINTER_ALREADY_EXISTS", "the printer already exists"},
    {ERROR_INVALID_PRINTER_COMMAND, "ERROR_INVALID_PRINTER_COMMAND", "the printer command is invalid"},
    {ERROR_INVALID_DATATYPE, "ERROR_INVALID_DATATYPE", "the specified datatype is invalid"},
    {ERROR_INVALID_ENVIRONMENT, "ERROR_INVALID_ENVIRONMENT", "the environment specified is invalid"},
    {ERROR_RESOURCE_DATA_NOT_FOUND, "ERROR_RESOURCE_DATA_NOT_FOUND", "the specified image file did not contain a resource section"},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "ERROR_RESOURCE_TYPE_NOT_FOUND", "the specified resource type cannot be found in the image file"},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "ERROR_RESOURCE_NAME_NOT_FOUND", "the specified resource name cannot be found in the image file"},
    {ERROR_INVALID_FORM_NAME, "ERROR_INVALID_FORM_NAME", "the specified form name is invalid"},
    {ERROR_INVALID_FORM_SIZE, "ERROR_INVALID_FORM_SIZE", "the specified form size is invalid"},
    {ERROR_INVALID_PRINTER_STATE, "ERROR_INVALID_PRINTER_STATE", "the state of the printer is invalid"},
};

}  // namespace

std::string WinError(uint32_t e) {
  for (const ErrorRow &r : kErrors)
    if (r.code == e) return std::string(r.name) + " (" + std::to_string(e) + "): " + r.text;
  return "error " + std::to_string(e);
}

std::string HexBytes(const void *bytes, size_t count) {
  static const char kDigits[] = "0123456789abcdef";
  const unsigned char *b = static_cast<const unsigned char *>(bytes);
  std::string out(count * 2, '0');
  for (size_t i = 0; i < count; i++) {
    out[2 * i] = kDigits[b[i] >> 4];
    out[2 * i + 1] = kDigits[b[i] & 15];
  }
  return out;
}

std::string HostError(int e) {
  char buf[256];
  // The GNU strerror_r gives a pointer to the text, which may or may not be `buf`.
  return strerror_r(e, buf, sizeof buf);
}

}  // namespace zeptsim

namespace zeptsim {

FILE *OpenBoundedHostFile(const std::string &path, uint64_t limit, uint64_t &size, std::string &why) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    why = "cannot read " + path + ": " + HostError(errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fileno(f), &st) != 0) {
    why = "cannot read " + path + ": " + HostError(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file (a device or a pipe?)");
  } else if ((uint64_t)st.st_size > limit) {
    why = path + " is larger than " + std::to_string(limit) + " bytes";
  } else {
    size = (uint64_t)st.st_size;
    return f;
  }
  fclose(f);
  return nullptr;
}

bool ReadBoundedHostFile(const std::string &path, uint64_t limit, std::string &bytes, std::string &why) {
  bytes.clear();
  why.clear();
  uint64_t size = 0;
  FILE *f = OpenBoundedHostFile(path, limit, size, why);
  if (!f) return false;
  // The read stops one byte past the size found, so a file that grows meanwhile is refused
  // rather than read without end.
  bytes.resize((size_t)size + 1);
  size_t got = 0, n;
  while (got < bytes.size() && (n = fread(bytes.data() + got, 1, bytes.size() - got, f)) > 0) got += n;
  if (ferror(f)) why = "cannot read " + path + ": " + HostError(errno);
  else if (got > size) why = path + " grew while it was read";
  bytes.resize(got);
  fclose(f);
  if (!why.empty()) bytes.clear();
  return why.empty();
}

}  // namespace zeptsim
