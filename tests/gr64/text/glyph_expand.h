// Test-only reader of compressed glyph data, written from the token table: expands tokens into
// a glyph of a known size. Returns false for data that runs past its end or past the glyph.
#pragma once
#include <windows.h>

#include <vector>

namespace glyphtest {

inline bool ReadExtension(const std::vector<BYTE> &in, size_t &pos, size_t &value) {
  for (;;) {
    if (pos >= in.size()) return false;
    const BYTE b = in[pos++];
    value += b;
    if (b != 0xFF) return true;
  }
}

inline bool Expand(const std::vector<BYTE> &in, size_t size, std::vector<BYTE> &out) {
  out.assign(size, 0);
  size_t pos = 0, at = 0;
  while (pos < in.size()) {
    const BYTE head = in[pos++];
    size_t zeros = head >> 3 & 0xF, code = head & 7;
    if (zeros == 15 && !ReadExtension(in, pos, zeros)) return false;
    if (code == 7 && !ReadExtension(in, pos, code)) return false;
    at += zeros;
    if (head & 0x80) {
      if (pos >= in.size() || at + code + 2 > size) return false;
      for (size_t k = 0; k < code + 2; k++) out[at++] = in[pos];
      pos++;
    } else {
      if (pos + code + 1 > in.size() || at + code + 1 > size) return false;
      for (size_t k = 0; k < code + 1; k++) out[at++] = in[pos++];
    }
  }
  return at <= size;
}

}  // namespace glyphtest
