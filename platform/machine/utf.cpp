// UTF-8 and UTF-16 conversion shared by the code-page functions and the host layer's names.
#include "platform/internal/utf.h"

namespace plat {

namespace {
const uint32_t kNoUnicodeTranslation = 1113;  // ERROR_NO_UNICODE_TRANSLATION
bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

// UTF-8 decoding: each maximal ill-formed subpart becomes one U+FFFD.
uint32_t Utf8Decode(std::string_view in, bool strict, std::u16string &out) {
  const unsigned char *p = (const unsigned char *)in.data();
  size_t n = in.size(), i = 0;
  while (i < n) {
    uint32_t b = p[i];
    if (b < 0x80) {
      out += (char16_t)b;
      i++;
      continue;
    }
    size_t need;
    unsigned lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      need = 0;
    }
    uint32_t c = need == 1 ? (b & 0x1F) : need == 2 ? (b & 0x0F) : (b & 0x07);
    size_t j = i + 1;
    bool ok = need > 0;
    for (size_t k = 0; ok && k < need; k++, j++) {
      unsigned lower = k == 0 ? lo : 0x80, upper = k == 0 ? hi : 0xBF;
      if (j >= n || p[j] < lower || p[j] > upper) {
        ok = false;
        break;
      }
      c = (c << 6) | (p[j] & 0x3F);
    }
    if (!ok) {
      if (strict) return kNoUnicodeTranslation;
      out += u'\uFFFD';
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    if (c >= 0x10000) {
      c -= 0x10000;
      out += (char16_t)(0xD800 + (c >> 10));
      out += (char16_t)(0xDC00 + (c & 0x3FF));
    } else {
      out += (char16_t)c;
    }
    i = j;
  }
  return 0;
}

uint32_t Utf8Encode(std::u16string_view in, bool strict, std::string &out) {
  for (size_t i = 0; i < in.size(); i++) {
    uint32_t c = in[i];
    if (IsHigh((char16_t)c) && i + 1 < in.size() && IsLow(in[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      i++;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      if (strict) return kNoUnicodeTranslation;
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xF0 | (c >> 18));
      out += (char)(0x80 | ((c >> 12) & 0x3F));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return 0;
}

}  // namespace plat
