// Strings: the lstr* routines and the wsprintf formatter.
//
// Caveats (differences from Windows):
// - lstrcmp and lstrcmpi compare with a simplified word sort: symbols before digits before
//   letters; letters by base letter, then accent, then case (lower before upper) for ASCII and
//   Latin-1; every other character by its code unit. Windows' full linguistic tables (hyphens
//   and apostrophes ignored, expansions such as "ae" for U+00E6) are not reproduced.
// - A bad pointer faults here; Windows catches the fault and returns null or 0. Null pointers
//   are handled as Windows does.
// - wsprintf: of the size prefixes only h, l and I with x or X are documented; I with d, i and
//   u reads a pointer-sized argument too, I32 and I64 a 32- and 64-bit one, as the C runtime's
//   formatter does, so a later argument is never read from the wrong place. An explicitly sized
//   character (%hc, %lc, %wc) of value zero is left out together with its field width.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/internal/codepage.h"
#include "windows.h"

namespace {

// ---- comparison ------------------------------------------------------------------------------

// Base letters of U+00C0-U+00FF; '.' marks a character that is not a letter.
constexpr char kLatin1Base[] = "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO.OUUUUYTY";
static_assert(sizeof kLatin1Base == 0x40 + 1);

struct Weight {
  uint32_t primary;
  uint16_t accent;
  uint8_t upper;
};

Weight WeightOf(char16_t c) {
  auto letter = [](char base, uint16_t accent, bool upper) { return Weight{0x30000u + (uint8_t)base, accent, upper}; };
  if (c >= u'A' && c <= u'Z') return letter((char)c, 0, true);
  if (c >= u'a' && c <= u'z') return letter((char)(c - 32), 0, false);
  if (c >= u'0' && c <= u'9') return Weight{0x20000u + c, 0, 0};
  if (c >= 0xC0 && c <= 0xFF && kLatin1Base[c - 0xC0] != '.')
    return letter(kLatin1Base[c - 0xC0], (uint16_t)(c | 0x20), c < 0xDF);
  if (c < 0x100) return Weight{0x10000u + c, 0, 0};
  return Weight{0x40000u + c, 0, 0};
}

// Compares with the word sort above; -1, 0 or 1.
int Collate(const std::u16string &a, const std::u16string &b, bool ignoreCase) {
  for (int level = 0; level < (ignoreCase ? 2 : 3); level++) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++) {
      Weight x = WeightOf(a[i]), y = WeightOf(b[i]);
      uint32_t wx = level == 0 ? x.primary : level == 1 ? x.accent : x.upper;
      uint32_t wy = level == 0 ? y.primary : level == 1 ? y.accent : y.upper;
      if (wx != wy) return wx < wy ? -1 : 1;
    }
    if (level == 0 && a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  }
  return 0;
}

// Null sorts before any string, as in Windows.
int CompareNullable(const void *a, const void *b, bool &decided) {
  decided = !a || !b;
  if (!decided) return 0;
  return a == b ? 0 : a ? 1 : -1;
}

// ---- formatter -------------------------------------------------------------------------------

constexpr size_t kFormatCap = 1024;  // output buffer size the formatter assumes, with the NUL

template <typename Ch>
std::basic_string<Ch> Widen(std::string_view s);
template <>
std::basic_string<char> Widen<char>(std::string_view s) { return std::string(s); }
template <>
std::basic_string<char16_t> Widen<char16_t>(std::string_view s) { return plat::AnsiToWide(s); }

template <typename Ch>
std::basic_string<Ch> FromWide(std::u16string_view s);
template <>
std::basic_string<char> FromWide<char>(std::u16string_view s) { return plat::WideToAnsi(s); }
template <>
std::basic_string<char16_t> FromWide<char16_t>(std::u16string_view s) { return std::u16string(s); }

template <typename Ch>
void Pad(std::basic_string<Ch> &out, const std::basic_string<Ch> &body, size_t width, bool left, Ch fill) {
  size_t pad = body.size() < width ? width - body.size() : 0;
  if (left) {
    out += body;
    out.append(pad, (Ch)' ');
  } else {
    out.append(pad, fill);
    out += body;
  }
}

// Formats `fmt` (Ch is char for the A form, char16_t for the W form) into `out`, which receives
// at most kFormatCap - 1 characters and a terminator; returns the count without terminator.
template <typename Ch>
int Format(Ch *out, const Ch *fmt, va_list ap) {
  std::basic_string<Ch> res;
  const bool wideForm = sizeof(Ch) == 2;
  for (const Ch *p = fmt; *p && res.size() < kFormatCap;) {
    if (*p != '%') {
      res += *p++;
      continue;
    }
    p++;
    if (*p == '%') {
      res += *p++;
      continue;
    }
    bool left = false, alt = false, zero = false;
    for (;; p++) {
      if (*p == '-') left = true;
      else if (*p == '#') alt = true;
      else if (*p == '0') zero = true;
      else break;
    }
    size_t width = 0;
    for (; *p >= '0' && *p <= '9'; p++) width = std::min<size_t>(width * 10 + (*p - '0'), kFormatCap);
    int precision = -1;
    if (*p == '.') {
      precision = 0;
      for (p++; *p >= '0' && *p <= '9'; p++) precision = (int)std::min<size_t>(precision * 10 + (*p - '0'), kFormatCap);
    }
    // Size prefixes: h (char / short), l and w (wide char / long), I (pointer-sized), I32, I64.
    enum { kDefault, kNarrow, kWide } size = kDefault;
    unsigned intBits = 32;
    if (*p == 'h') {
      size = kNarrow;
      intBits = 16;
      p++;
    } else if (*p == 'l' || *p == 'w') {
      size = kWide;
      p++;
    } else if (*p == 'I') {
      if (p[1] == '6' && p[2] == '4') {
        intBits = 64;
        p += 3;
      } else if (p[1] == '3' && p[2] == '2') {
        p += 3;
      } else {
        intBits = sizeof(void *) * 8;
        p++;
      }
    }
    Ch type = *p;
    if (!type) break;
    p++;
    Ch fill = zero && !left ? (Ch)'0' : (Ch)' ';
    std::basic_string<Ch> body;
    switch (type) {
      case 'c':
      case 'C': {
        // %c is the form's own character type, %C the other; h and l choose explicitly.
        bool wideArg = size == kWide || (size == kDefault && ((type == 'c') == wideForm));
        int v = va_arg(ap, int);
        // A character of an explicit size whose value is zero is left out, with its padding.
        if (size != kDefault && (wideArg ? (char16_t)v : (char)v) == 0) break;
        body = wideArg ? FromWide<Ch>(std::u16string(1, (char16_t)v)) : Widen<Ch>(std::string(1, (char)v));
        Pad(res, body, width, left, fill);
        break;
      }
      case 's':
      case 'S': {
        bool wideArg = size == kWide || (size == kDefault && ((type == 's') == wideForm));
        if (wideArg) {
          const char16_t *s = va_arg(ap, const char16_t *);
          std::u16string_view v = s ? std::u16string_view(s) : std::u16string_view(u"(null)");
          if (precision >= 0 && (size_t)precision < v.size()) v = v.substr(0, (size_t)precision);
          body = FromWide<Ch>(v);
        } else {
          const char *s = va_arg(ap, const char *);
          std::string_view v = s ? std::string_view(s) : std::string_view("(null)");
          if (precision >= 0 && (size_t)precision < v.size()) v = v.substr(0, (size_t)precision);
          body = Widen<Ch>(v);
        }
        Pad(res, body, width, left, fill);
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'p': {
        uint64_t mag;
        bool neg = false;
        const bool isSigned = type == 'd' || type == 'i';
        if (type == 'p') {
          mag = (uint64_t)(uintptr_t)va_arg(ap, void *);
          precision = 16;
          type = 'X';
        } else {
          // The argument as it was passed (promoted to int below 32 bits), then cut to its size.
          int64_t v = intBits == 64 ? va_arg(ap, int64_t) : (int64_t)va_arg(ap, int32_t);
          if (intBits == 16) v = isSigned ? (int64_t)(int16_t)v : (int64_t)(uint16_t)v;
          neg = isSigned && v < 0;
          if (neg) mag = 0 - (uint64_t)v;
          else mag = intBits == 64 ? (uint64_t)v : (uint64_t)(uint32_t)v;
        }
        // For numbers a precision of 0 (or a bare '.') means 1, as when it is omitted.
        if (precision <= 0) precision = 1;
        unsigned radix = (type == 'x' || type == 'X') ? 16 : 10;
        const char *digitsOf = type == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
        std::basic_string<Ch> digits;
        for (uint64_t m = mag; m; m /= radix) digits.insert(digits.begin(), (Ch)digitsOf[m % radix]);
        if (digits.size() < (size_t)precision) digits.insert(0, (size_t)precision - digits.size(), (Ch)'0');
        std::basic_string<Ch> prefix;
        if (neg) prefix += (Ch)'-';
        if (alt && radix == 16 && mag) {
          prefix += (Ch)'0';
          prefix += type;
        }
        if (fill == '0') {
          size_t used = prefix.size() + digits.size();
          if (used < width) digits.insert(0, width - used, (Ch)'0');
        }
        Pad(res, prefix + digits, width, left, (Ch)' ');
        break;
      }
      default:
        res += type;  // an unknown type is copied as it is
        break;
    }
  }
  size_t n = std::min(res.size(), kFormatCap - 1);
  res.copy(out, n);
  out[n] = 0;
  return (int)n;
}

}  // namespace

// ---- Win32 entry points -------------------------------------------------------------------

WINBASEAPI int WINAPI lstrlenW(LPCWSTR lpString) {
  return lpString ? (int)std::char_traits<char16_t>::length(lpString) : 0;
}

WINBASEAPI int WINAPI lstrlenA(LPCSTR lpString) {
  return lpString ? (int)std::char_traits<char>::length(lpString) : 0;
}

WINBASEAPI LPWSTR WINAPI lstrcpyW(LPWSTR lpString1, LPCWSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  std::char_traits<char16_t>::move(lpString1, lpString2, std::char_traits<char16_t>::length(lpString2) + 1);
  return lpString1;
}

WINBASEAPI LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  std::char_traits<char>::move(lpString1, lpString2, std::char_traits<char>::length(lpString2) + 1);
  return lpString1;
}

// Copies at most iMaxLength - 1 characters and terminates (nothing is written for 0); a
// negative length counts as a very large one, as in Windows.
template <typename Ch>
static Ch *CopyN(Ch *dst, const Ch *src, int maxLength) {
  if (!dst || !src) return nullptr;
  Ch *d = dst;
  unsigned count = (unsigned)maxLength;
  while (count > 1 && *src) {
    *d++ = *src++;
    count--;
  }
  if (count) *d = 0;
  return dst;
}

WINBASEAPI LPWSTR WINAPI lstrcpynW(LPWSTR lpString1, LPCWSTR lpString2, int iMaxLength) {
  return CopyN(lpString1, lpString2, iMaxLength);
}

WINBASEAPI LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  return CopyN(lpString1, lpString2, iMaxLength);
}

WINBASEAPI LPWSTR WINAPI lstrcatW(LPWSTR lpString1, LPCWSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  lstrcpyW(lpString1 + lstrlenW(lpString1), lpString2);
  return lpString1;
}

WINBASEAPI LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  lstrcpyA(lpString1 + lstrlenA(lpString1), lpString2);
  return lpString1;
}

WINBASEAPI int WINAPI lstrcmpW(LPCWSTR lpString1, LPCWSTR lpString2) {
  bool decided;
  int r = CompareNullable(lpString1, lpString2, decided);
  return decided ? r : Collate(lpString1, lpString2, false);
}

WINBASEAPI int WINAPI lstrcmpiW(LPCWSTR lpString1, LPCWSTR lpString2) {
  bool decided;
  int r = CompareNullable(lpString1, lpString2, decided);
  return decided ? r : Collate(lpString1, lpString2, true);
}

WINBASEAPI int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
  bool decided;
  int r = CompareNullable(lpString1, lpString2, decided);
  return decided ? r : Collate(plat::AnsiToWide(lpString1), plat::AnsiToWide(lpString2), false);
}

WINBASEAPI int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
  bool decided;
  int r = CompareNullable(lpString1, lpString2, decided);
  return decided ? r : Collate(plat::AnsiToWide(lpString1), plat::AnsiToWide(lpString2), true);
}

WINBASEAPI int WINAPI wvsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, va_list arglist) {
  if (!lpOut || !lpFmt) return 0;
  return Format<char16_t>(lpOut, lpFmt, arglist);
}

WINBASEAPI int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
  if (!lpOut || !lpFmt) return 0;
  return Format<char>(lpOut, lpFmt, arglist);
}

WINBASEAPI int wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...) {
  va_list ap;
  va_start(ap, lpFmt);
  int r = wvsprintfW(lpOut, lpFmt, ap);
  va_end(ap);
  return r;
}

WINBASEAPI int wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  va_list ap;
  va_start(ap, lpFmt);
  int r = wvsprintfA(lpOut, lpFmt, ap);
  va_end(ap);
  return r;
}
