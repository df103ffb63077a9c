// Message texts: FormatMessageW over the machine's own error texts and callers' message
// definitions.
//
// A message definition is text with escapes: %1-%99 insert an argument (with an optional
// "!format!" of one printf conversion), %0 ends the message, %n is a hard line break, %r a
// carriage return, %t a tab, and % before any other character gives that character. Nothing
// else in the text is a format: "%s" is the letter s, never an argument.
//
// Caveats: the machine's texts are English only (a specific language other than English or a
// neutral one fails with ERROR_RESOURCE_LANG_NOT_FOUND); message tables of modules are not read
// (FORMAT_MESSAGE_FROM_HMODULE finds none); a va_list is read as a list of 8-byte slots, as on
// 64-bit Windows, so inserts after an asterisk are numbered as with an argument array. As on
// Windows the caller must pass every argument the inserts name: only a missing argument list
// is caught. Floating-point conversions and printf's %n are refused with
// ERROR_INVALID_PARAMETER; a message longer than 128K bytes fails with ERROR_MORE_DATA.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal/codepage.h"
#include "windows.h"

namespace {

struct SystemText {
  DWORD code;
  const char16_t *text;
};

// The machine's error texts, by code (HRESULTs after the Windows errors). Each ends with a
// regular line break, as the system's message table gives it.
constexpr SystemText kSystemTexts[] = {
    {0, u"The operation completed successfully.\r\n"},
    {1, u"Incorrect function.\r\n"},
    {2, u"The system cannot find the file specified.\r\n"},
    {3, u"The system cannot find the path specified.\r\n"},
    {4, u"The system cannot open the file.\r\n"},
    {5, u"Access is denied.\r\n"},
    {6, u"The handle is invalid.\r\n"},
    {8, u"Not enough memory resources are available to process this command.\r\n"},
    {11, u"An attempt was made to load a program with an incorrect format.\r\n"},
    {12, u"The access code is invalid.\r\n"},
    {13, u"The data is invalid.\r\n"},
    {14, u"Not enough memory resources are available to complete this operation.\r\n"},
    {15, u"The system cannot find the drive specified.\r\n"},
    {16, u"The directory cannot be removed.\r\n"},
    {17, u"The system cannot move the file to a different disk drive.\r\n"},
    {18, u"There are no more files.\r\n"},
    {19, u"The media is write protected.\r\n"},
    {21, u"The device is not ready.\r\n"},
    {23, u"Data error (cyclic redundancy check).\r\n"},
    {24, u"The program issued a command but the command length is incorrect.\r\n"},
    {25, u"The drive cannot locate a specific area or track on the disk.\r\n"},
    {29, u"The system cannot write to the specified device.\r\n"},
    {30, u"The system cannot read from the specified device.\r\n"},
    {31, u"A device attached to the system is not functioning.\r\n"},
    {32, u"The process cannot access the file because it is being used by another process.\r\n"},
    {33, u"The process cannot access the file because another process has locked a portion of the file.\r\n"},
    {38, u"Reached the end of the file.\r\n"},
    {39, u"The disk is full.\r\n"},
    {50, u"The request is not supported.\r\n"},
    {53, u"The network path was not found.\r\n"},
    {55, u"The specified network resource or device is no longer available.\r\n"},
    {63, u"Your file waiting to be printed was deleted.\r\n"},
    {80, u"The file exists.\r\n"},
    {82, u"The directory or file cannot be created.\r\n"},
    {87, u"The parameter is incorrect.\r\n"},
    {109, u"The pipe has been ended.\r\n"},
    {111, u"The file name is too long.\r\n"},
    {112, u"There is not enough space on the disk.\r\n"},
    {119, u"The system does not support the command requested.\r\n"},
    {120, u"This function is not supported on this system.\r\n"},
    {121, u"The semaphore timeout period has expired.\r\n"},
    {122, u"The data area passed to a system call is too small.\r\n"},
    {123, u"The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {124, u"The system call level is not correct.\r\n"},
    {126, u"The specified module could not be found.\r\n"},
    {127, u"The specified procedure could not be found.\r\n"},
    {131, u"An attempt was made to move the file pointer before the beginning of the file.\r\n"},
    {145, u"The directory is not empty.\r\n"},
    {158, u"The segment is already unlocked.\r\n"},
    {160, u"One or more arguments are not correct.\r\n"},
    {161, u"The specified path is invalid.\r\n"},
    {170, u"The requested resource is in use.\r\n"},
    {183, u"Cannot create a file when that file already exists.\r\n"},
    {193, u"%1 is not a valid Win32 application.\r\n"},
    {203, u"The system could not find the environment option that was entered.\r\n"},
    {206, u"The filename or extension is too long.\r\n"},
    {232, u"The pipe is being closed.\r\n"},
    {234, u"More data is available.\r\n"},
    {258, u"The wait operation timed out.\r\n"},
    {259, u"No more data is available.\r\n"},
    {267, u"The directory name is invalid.\r\n"},
    {288, u"Attempt to release mutex not owned by caller.\r\n"},
    {299, u"Only part of a ReadProcessMemory or WriteProcessMemory request was completed.\r\n"},
    {303, u"The file cannot be opened because it is in the process of being deleted.\r\n"},
    {317, u"The system cannot find message text for message number 0x%1 in the message file for %2.\r\n"},
    {487, u"Attempt to access invalid address.\r\n"},
    {534, u"Arithmetic result exceeded 32 bits.\r\n"},
    {735, u"The wait ended because a mutex was abandoned.\r\n"},
    {995, u"The I/O operation has been aborted because of either a thread exit or an application request.\r\n"},
    {998, u"Invalid access to memory location.\r\n"},
    {1003, u"Cannot complete this function.\r\n"},
    {1004, u"Invalid flags.\r\n"},
    {1006, u"The volume for a file has been externally altered so that the opened file is no longer valid.\r\n"},
    {1008, u"An attempt was made to reference a token that does not exist.\r\n"},
    {1010, u"The configuration registry key is invalid.\r\n"},
    {1011, u"The configuration registry key could not be opened.\r\n"},
    {1012, u"The configuration registry key could not be read.\r\n"},
    {1013, u"The configuration registry key could not be written.\r\n"},
    {1018, u"Illegal operation attempted on a registry key that has been marked for deletion.\r\n"},
    {1113, u"No mapping for the Unicode character exists in the target multi-byte code page.\r\n"},
    {1114, u"A dynamic link library (DLL) initialization routine failed.\r\n"},
    {1142, u"An attempt was made to create more links on a file than the file system supports.\r\n"},
    {1150, u"The specified program requires a newer version of Windows.\r\n"},
    {1168, u"Element not found.\r\n"},
    {1223, u"The operation was canceled by the user.\r\n"},
    {1224, u"The requested operation cannot be performed on a file with a user-mapped section open.\r\n"},
    {1300, u"Not all privileges or groups referenced are assigned to the caller.\r\n"},
    {1305, u"The revision level is unknown.\r\n"},
    {1306, u"Indicates two revision levels are incompatible.\r\n"},
    {1307, u"This security ID may not be assigned as the owner of this object.\r\n"},
    {1308, u"This security ID may not be assigned as the primary group of an object.\r\n"},
    {1309, u"An attempt has been made to operate on an impersonation token by a thread that is not currently impersonating a client.\r\n"},
    {1314, u"A required privilege is not held by the client.\r\n"},
    {1317, u"The specified account does not exist.\r\n"},
    {1326, u"The user name or password is incorrect.\r\n"},
    {1332, u"No mapping between account names and security IDs was done.\r\n"},
    {1336, u"The access control list (ACL) structure is invalid.\r\n"},
    {1337, u"The security ID structure is invalid.\r\n"},
    {1338, u"The security descriptor structure is invalid.\r\n"},
    {1346, u"Either a required impersonation level was not provided, or the provided impersonation level is invalid.\r\n"},
    {1347, u"Cannot open an anonymous level security token.\r\n"},
    {1400, u"Invalid window handle.\r\n"},
    {1407, u"Cannot find window class.\r\n"},
    {1413, u"Invalid index.\r\n"},
    {1438, u"Invalid message box style.\r\n"},
    {1460, u"This operation returned because the timeout period expired.\r\n"},
    {1780, u"A null reference pointer was passed to the stub.\r\n"},
    {1784, u"The supplied user buffer is not valid for the requested operation.\r\n"},
    {1795, u"The specified printer driver is already installed.\r\n"},
    {1796, u"The specified port is unknown.\r\n"},
    {1797, u"The printer driver is unknown.\r\n"},
    {1798, u"The print processor is unknown.\r\n"},
    {1801, u"The printer name is invalid.\r\n"},
    {1802, u"The printer already exists.\r\n"},
    {1803, u"The printer command is invalid.\r\n"},
    {1804, u"The specified datatype is invalid.\r\n"},
    {1805, u"The environment specified is invalid.\r\n"},
    {1812, u"The specified image file did not contain a resource section.\r\n"},
    {1813, u"The specified resource type cannot be found in the image file.\r\n"},
    {1814, u"The specified resource name cannot be found in the image file.\r\n"},
    {1815, u"The specified resource language ID cannot be found in the image file.\r\n"},
    {1816, u"Not enough quota is available to process this command.\r\n"},
    {1902, u"The form name is invalid.\r\n"},
    {1903, u"The form size is invalid.\r\n"},
    {1906, u"The printer state is invalid.\r\n"},
    {2011, u"The specified color profile is invalid.\r\n"},
    {2017, u"The specified color space is invalid.\r\n"},
    {2020, u"The specified color transform is invalid.\r\n"},
    {3003, u"A StartDocPrinter call was not issued.\r\n"},
    {3012, u"No printers were found.\r\n"},
    {4317, u"The operation identifier is not valid.\r\n"},
    {0x80004001, u"Not implemented\r\n"},
    {0x80004003, u"Invalid pointer\r\n"},
    {0x80004005, u"Unspecified error\r\n"},
    {0x80090005, u"Bad Data.\r\n"},
};

constexpr bool SortedByCode() {
  for (size_t i = 1; i < std::size(kSystemTexts); i++)
    if (kSystemTexts[i - 1].code >= kSystemTexts[i].code) return false;
  return true;
}
static_assert(SortedByCode(), "the system texts are looked up by binary search");

// The longest message, terminator included: 128K bytes.
constexpr size_t kMaxChars = 65536;
constexpr DWORD kSourceFlags = FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM;
constexpr DWORD kKnownFlags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | kSourceFlags |
                              FORMAT_MESSAGE_ARGUMENT_ARRAY | FORMAT_MESSAGE_MAX_WIDTH_MASK;
constexpr WORD kMessageTable = 11;  // RT_MESSAGETABLE

const char16_t *SystemTextOf(DWORD code) {
  // A Windows error wrapped as an HRESULT (facility 7) has the error's text.
  if ((code & 0xFFFF0000u) == 0x80070000u) code &= 0xFFFF;
  auto it = std::lower_bound(std::begin(kSystemTexts), std::end(kSystemTexts), code,
                             [](const SystemText &t, DWORD c) { return t.code < c; });
  return it != std::end(kSystemTexts) && it->code == code ? it->text : nullptr;
}

// The arguments of the inserts, by insert number (1-based): an array or a va_list read slot by
// slot as far as the highest number asked for.
class Arguments {
 public:
  Arguments(va_list *list, bool array) : array_(array) {
    if (list && !array) {
      va_copy(copy_, *list);
      copied_ = true;
    }
    if (array) table_ = (const DWORD_PTR *)list;
  }
  ~Arguments() {
    if (copied_) va_end(copy_);
  }
  Arguments(const Arguments &) = delete;
  Arguments &operator=(const Arguments &) = delete;
  bool present() const { return array_ ? table_ != nullptr : copied_; }
  DWORD_PTR At(int number) {
    if (array_) return table_[number - 1];
    while ((int)read_.size() < number) read_.push_back(va_arg(copy_, DWORD_PTR));
    return read_[(size_t)number - 1];
  }

 private:
  bool array_;
  const DWORD_PTR *table_ = nullptr;
  va_list copy_;
  bool copied_ = false;
  std::vector<DWORD_PTR> read_;
};

// One printf conversion of an insert's "!format!".
struct Conversion {
  bool left = false, plus = false, space = false, zero = false, alt = false;
  bool widthStar = false, precisionStar = false;
  long width = 0, precision = -1;
  int bits = 32;       // integer size
  bool narrow = false; // S, C, or s/c with h: ANSI text
  char16_t type = u's';
};

// Parses the text between the exclamation marks; false when it is not exactly one supported
// conversion.
bool ParseConversion(std::u16string_view f, Conversion &c) {
  size_t i = 0;
  for (; i < f.size(); i++) {
    char16_t ch = f[i];
    if (ch == u'-') c.left = true;
    else if (ch == u'+') c.plus = true;
    else if (ch == u' ') c.space = true;
    else if (ch == u'0') c.zero = true;
    else if (ch == u'#') c.alt = true;
    else break;
  }
  auto number = [&](long &out, bool &star) {
    if (i < f.size() && f[i] == u'*') {
      star = true;
      i++;
      return;
    }
    long v = 0;
    while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') {
      v = v * 10 + (f[i++] - u'0');
      if (v > (long)kMaxChars) v = (long)kMaxChars + 1;  // too wide: refused when used
    }
    out = v;
  };
  number(c.width, c.widthStar);
  if (i < f.size() && f[i] == u'.') {
    i++;
    c.precision = 0;
    number(c.precision, c.precisionStar);
  }
  char16_t size = 0;  // h, l or w; 6 for I64 and ll, 3 for I32, 1 for I
  if (f.substr(i, 3) == u"I64") c.bits = 64, size = 6, i += 3;
  else if (f.substr(i, 3) == u"I32") c.bits = 32, size = 3, i += 3;
  else if (f.substr(i, 2) == u"ll") c.bits = 64, size = 6, i += 2;
  else if (i < f.size() && f[i] == u'I') c.bits = 64, size = 1, i++;
  else if (i < f.size() && (f[i] == u'h' || f[i] == u'l' || f[i] == u'w')) size = f[i++];
  if (size == u'h') c.bits = 16;
  if (i + 1 != f.size()) return false;
  c.type = f[i];
  switch (c.type) {
    case u's':
    case u'c':  // the function's own (wide) characters unless h asks for ANSI ones
      c.narrow = size == u'h';
      return true;
    case u'S':
    case u'C':  // the other (ANSI) characters unless l or w asks for wide ones
      c.narrow = size != u'l' && size != u'w';
      return true;
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'o':
    case u'p':
      return true;
    default:  // printf's %n and the floating-point conversions among them
      return false;
  }
}

// The text of one converted argument; false when it would exceed the message's bound.
bool Convert(const Conversion &c, long width, long precision, DWORD_PTR value, std::u16string &out) {
  if (width > (long)kMaxChars || precision > (long)kMaxChars) return false;
  bool left = c.left || width < 0;
  if (width < 0) width = width == LONG_MIN ? (long)kMaxChars + 1 : -width;
  if (width > (long)kMaxChars) return false;
  std::u16string body, prefix;
  bool number = false;
  switch (c.type) {
    case u's':
    case u'S': {
      if (c.narrow) {
        const char *s = (const char *)value;
        body = plat::AnsiToWide(s ? std::string_view(s) : std::string_view("(null)"));
      } else {
        const char16_t *s = (const char16_t *)value;
        body = s ? std::u16string(s) : std::u16string(u"(null)");
      }
      if (precision >= 0 && (size_t)precision < body.size()) body.resize((size_t)precision);
      break;
    }
    case u'c':
    case u'C':
      if (c.narrow) body = plat::AnsiToWide(std::string(1, (char)value));
      else body = std::u16string(1, (char16_t)value);
      break;
    default: {
      number = true;
      uint64_t mag;
      bool neg = false;
      int bits = c.type == u'p' ? 64 : c.bits;
      uint64_t raw = bits == 64 ? (uint64_t)value : bits == 16 ? (uint64_t)(uint16_t)value : (uint64_t)(uint32_t)value;
      if (c.type == u'd' || c.type == u'i') {
        int64_t v = bits == 64 ? (int64_t)raw : bits == 16 ? (int64_t)(int16_t)raw : (int64_t)(int32_t)raw;
        neg = v < 0;
        mag = neg ? 0 - (uint64_t)v : (uint64_t)v;
        if (neg) prefix = u"-";
        else if (c.plus) prefix = u"+";
        else if (c.space) prefix = u" ";
      } else {
        mag = raw;
      }
      unsigned radix = c.type == u'o' ? 8 : (c.type == u'x' || c.type == u'X' || c.type == u'p') ? 16 : 10;
      const char16_t *digits = c.type == u'x' ? u"0123456789abcdef" : u"0123456789ABCDEF";
      for (uint64_t m = mag; m; m /= radix) body.insert(body.begin(), digits[m % radix]);
      long minDigits = c.type == u'p' ? 16 : precision < 0 ? 1 : precision;
      if ((long)body.size() < minDigits) body.insert(0, (size_t)minDigits - body.size(), u'0');
      if (c.alt && mag && radix == 16) prefix += c.type == u'x' ? u"0x" : u"0X";
      if (c.alt && radix == 8 && body[0] != u'0') body.insert(body.begin(), u'0');
      break;
    }
  }
  size_t used = prefix.size() + body.size();
  if ((long)used < width) {
    size_t pad = (size_t)width - used;
    if (left) body.append(pad, u' ');
    else if (number && c.zero && precision < 0) body.insert(0, pad, u'0');
    else prefix.insert(0, pad, u' ');
  }
  out += prefix;
  out += body;
  return out.size() < kMaxChars;
}

// The message of a definition. `width` is the low byte of the flags. A Windows error.
DWORD Expand(std::u16string_view text, bool ignoreInserts, Arguments &args, unsigned width, std::u16string &out) {
  const bool joinLines = width != 0;
  std::vector<size_t> hard;  // positions of the hard line breaks in `out`
  for (size_t i = 0; i < text.size(); i++) {
    if (out.size() >= kMaxChars) return ERROR_MORE_DATA;
    char16_t ch = text[i];
    if (ch == u'\r' || ch == u'\n') {
      // A regular line break: kept, or one blank when the lines are joined or wrapped.
      size_t n = ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
      if (joinLines) out += u' ';
      else out += text.substr(i, n);
      i += n - 1;
      continue;
    }
    if (ch != u'%') {
      out += ch;
      continue;
    }
    if (++i >= text.size()) break;
    ch = text[i];
    if (ch == u'0') break;
    if (ch < u'1' || ch > u'9') {
      // Hard breaks are marked until wrapping is done.
      if (ch == u'n') hard.push_back(out.size()), out += u'\n';
      else if (ch == u'r') out += u'\r';
      else if (ch == u't') out += u'\t';
      else out += ch;
      continue;
    }
    size_t start = i - 1;
    int number = ch - u'0';
    if (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9') number = number * 10 + (text[++i] - u'0');
    std::u16string_view format = u"s";
    if (i + 1 < text.size() && text[i + 1] == u'!') {
      size_t close = text.find(u'!', i + 2);
      if (close == std::u16string_view::npos) {
        if (!ignoreInserts) return ERROR_INVALID_PARAMETER;
        out += text.substr(start, i + 1 - start);  // passed through; the rest is text
        continue;
      }
      format = text.substr(i + 2, close - i - 2);
      i = close;
    }
    if (ignoreInserts) {
      out += text.substr(start, i + 1 - start);
      continue;
    }
    Conversion c;
    if (!ParseConversion(format, c)) return ERROR_INVALID_PARAMETER;
    if (!args.present()) return ERROR_INVALID_PARAMETER;
    int at = number;
    long w = c.width, p = c.precision;
    if (c.widthStar) w = (long)(int32_t)args.At(at++);
    if (c.precisionStar) p = (long)(int32_t)args.At(at++);
    if (at > 99) return ERROR_INVALID_PARAMETER;
    if (!Convert(c, w, p, args.At(at), out)) return ERROR_MORE_DATA;
  }
  std::vector<bool> isHard(out.size(), false);
  for (size_t at : hard) isHard[at] = true;
  if (width != 0 && width != FORMAT_MESSAGE_MAX_WIDTH_MASK) {
    // Wraps each line at the last blank before it grows past `width` characters; a word longer
    // than the line stays whole.
    size_t lineStart = 0, lastBlank = std::u16string::npos;
    for (size_t i = 0; i < out.size(); i++) {
      if (isHard[i]) {
        lineStart = i + 1;
        lastBlank = std::u16string::npos;
        continue;
      }
      if (out[i] == u' ') lastBlank = i;
      if (i - lineStart + 1 > width && lastBlank != std::u16string::npos) {
        isHard[lastBlank] = true;
        lineStart = lastBlank + 1;
        lastBlank = std::u16string::npos;
      }
    }
  }
  std::u16string done;
  done.reserve(out.size() + hard.size());
  for (size_t i = 0; i < out.size(); i++) {
    if (isHard[i]) done += u"\r\n";
    else done += out[i];
  }
  if (done.size() >= kMaxChars) return ERROR_MORE_DATA;
  out.swap(done);
  return 0;
}

// The message definition the flags name; a Windows error.
DWORD FindDefinition(DWORD flags, LPCVOID source, DWORD id, DWORD language, std::u16string_view &text) {
  if (flags & FORMAT_MESSAGE_FROM_STRING) {
    if (!source) return ERROR_INVALID_PARAMETER;
    text = std::u16string_view((const char16_t *)source);
    return 0;
  }
  DWORD e = ERROR_MR_MID_NOT_FOUND;
  if (flags & FORMAT_MESSAGE_FROM_HMODULE) {
    // Modules here carry no message tables: the search ends as for a module without one.
    HMODULE module = (HMODULE)source;
    e = ERROR_RESOURCE_TYPE_NOT_FOUND;
    if (module && FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(kMessageTable))) e = ERROR_MR_MID_NOT_FOUND;
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM)) return e;
  }
  WORD primary = PRIMARYLANGID(language);
  if (language != 0 && primary != LANG_NEUTRAL && primary != LANG_ENGLISH) return ERROR_RESOURCE_LANG_NOT_FOUND;
  const char16_t *t = SystemTextOf(id);
  if (!t) return ERROR_MR_MID_NOT_FOUND;
  text = t;
  return 0;
}

DWORD Format(DWORD flags, LPCVOID source, DWORD id, DWORD language, LPWSTR buffer, DWORD size, va_list *list,
             DWORD &length) {
  length = 0;
  if (flags & ~kKnownFlags) return ERROR_INVALID_PARAMETER;
  DWORD from = flags & kSourceFlags;
  if (!from || ((from & FORMAT_MESSAGE_FROM_STRING) && from != FORMAT_MESSAGE_FROM_STRING)) return ERROR_INVALID_PARAMETER;
  if (!buffer) return ERROR_INVALID_PARAMETER;
  std::u16string_view text;
  if (DWORD e = FindDefinition(flags, source, id, language, text)) return e;
  Arguments args(list, (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) != 0);
  std::u16string out;
  if (DWORD e = Expand(text, (flags & FORMAT_MESSAGE_IGNORE_INSERTS) != 0, args,
                       flags & FORMAT_MESSAGE_MAX_WIDTH_MASK, out))
    return e;
  size_t need = out.size() + 1;
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    size_t chars = std::max(need, (size_t)size);
    LPWSTR block = (LPWSTR)LocalAlloc(LMEM_FIXED, chars * sizeof(WCHAR));
    if (!block) return ERROR_NOT_ENOUGH_MEMORY;
    memcpy(block, out.c_str(), need * sizeof(WCHAR));
    *(LPWSTR *)buffer = block;
  } else {
    if (size < need) return ERROR_INSUFFICIENT_BUFFER;
    memcpy(buffer, out.c_str(), need * sizeof(WCHAR));
  }
  length = (DWORD)out.size();
  return 0;
}

}  // namespace

WINBASEAPI DWORD WINAPI FormatMessageW(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                                       LPWSTR lpBuffer, DWORD nSize, va_list *Arguments) {
  DWORD length = 0;
  if (DWORD e = Format(dwFlags, lpSource, dwMessageId, dwLanguageId, lpBuffer, nSize, Arguments, length)) {
    SetLastError(e);
    return 0;
  }
  return length;
}
