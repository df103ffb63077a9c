// String routines for WCHAR (16-bit) text, header-only. The C library's wcs* functions work on
// the host's 32-bit wchar_t and must never be used on WCHAR; these take their place. Names
// begin with "Wcs" and a capital letter so they cannot clash with the C library's names.
//
//   WcsLen(s)                    length in units (0 for a null pointer)
//   WcsCpyN(dst, size, src)      copies at most size-1 units and terminates; false when cut
//   WcsCatN(dst, size, src)      appends within a buffer of `size` units; false when cut
//   WcsCmp(a, b), WcsNCmp        ordinal comparison: <0, 0, >0 (null sorts first)
//   WcsICmp(a, b), WcsNICmp      the same without case (ASCII and Latin-1 letters folded)
//   WcsChr(s, c), WcsRChr(s, c)  first and last occurrence of c, or null
//   WcsToUpperChar(c), WcsUpr(s) upper case (ASCII and Latin-1), in place for WcsUpr
//   WcsToL(s, end, base)         like strtol: blanks, sign, base 0/2-36 with "0x" for 16 or 0;
//                                clamps to the 32-bit LONG range
#pragma once
#include <cstddef>
#include <cstdint>

#include <windef.h>

inline size_t WcsLen(const WCHAR *s) {
  size_t n = 0;
  if (s)
    while (s[n]) n++;
  return n;
}

inline bool WcsCpyN(WCHAR *dst, size_t size, const WCHAR *src) {
  if (!dst || size == 0) return false;
  size_t i = 0;
  if (src)
    for (; i + 1 < size && src[i]; i++) dst[i] = src[i];
  dst[i] = 0;
  return !src || !src[i];
}

inline bool WcsCatN(WCHAR *dst, size_t size, const WCHAR *src) {
  if (!dst || size == 0) return false;
  size_t len = 0;
  while (len < size && dst[len]) len++;
  if (len == size) return false;  // dst is not terminated within its buffer
  return WcsCpyN(dst + len, size - len, src);
}

inline WCHAR WcsToUpperChar(WCHAR c) {
  if (c >= u'a' && c <= u'z') return (WCHAR)(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return (WCHAR)(c - 32);
  if (c == 0xFF) return (WCHAR)0x178;
  return c;
}

inline WCHAR *WcsUpr(WCHAR *s) {
  for (WCHAR *p = s; p && *p; p++) *p = WcsToUpperChar(*p);
  return s;
}

inline int WcsNCmp(const WCHAR *a, const WCHAR *b, size_t n) {
  if (!a || !b) return a == b ? 0 : a ? 1 : -1;
  for (size_t i = 0; i < n; i++) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (!a[i]) break;
  }
  return 0;
}

inline int WcsCmp(const WCHAR *a, const WCHAR *b) { return WcsNCmp(a, b, SIZE_MAX); }

inline int WcsNICmp(const WCHAR *a, const WCHAR *b, size_t n) {
  if (!a || !b) return a == b ? 0 : a ? 1 : -1;
  for (size_t i = 0; i < n; i++) {
    WCHAR x = WcsToUpperChar(a[i]), y = WcsToUpperChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (!x) break;
  }
  return 0;
}

inline int WcsICmp(const WCHAR *a, const WCHAR *b) { return WcsNICmp(a, b, SIZE_MAX); }

inline const WCHAR *WcsChr(const WCHAR *s, WCHAR c) {
  if (!s) return nullptr;
  for (;; s++) {
    if (*s == c) return s;
    if (!*s) return nullptr;
  }
}
inline WCHAR *WcsChr(WCHAR *s, WCHAR c) { return const_cast<WCHAR *>(WcsChr((const WCHAR *)s, c)); }

inline const WCHAR *WcsRChr(const WCHAR *s, WCHAR c) {
  const WCHAR *found = nullptr;
  if (!s) return nullptr;
  for (;; s++) {
    if (*s == c) found = s;
    if (!*s) return found;
  }
}
inline WCHAR *WcsRChr(WCHAR *s, WCHAR c) { return const_cast<WCHAR *>(WcsRChr((const WCHAR *)s, c)); }

inline LONG WcsToL(const WCHAR *s, const WCHAR **end, int base) {
  const WCHAR *p = s;
  if (end) *end = s;
  if (!s || base < 0 || base == 1 || base > 36) return 0;
  while (*p == u' ' || (*p >= u'\t' && *p <= u'\r')) p++;
  bool neg = false;
  if (*p == u'+' || *p == u'-') neg = *p++ == u'-';
  auto digit = [](WCHAR c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'z') return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
    return 99;
  };
  if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && digit(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = p[0] == u'0' ? 8 : 10;
  }
  const WCHAR *first = p;
  int64_t v = 0;
  const int64_t limit = neg ? 2147483648LL : 2147483647LL;
  for (int d; (d = digit(*p)) < base; p++) {
    v = v * base + d;
    if (v > limit) v = limit;
  }
  if (p == first) return 0;
  if (end) *end = p;
  return (LONG)(neg ? -v : v);
}
