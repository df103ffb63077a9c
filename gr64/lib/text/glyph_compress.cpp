// The glyph bitmap compressor: one pass over the source, no allocation.
#include "gr64/lib/text/glyph_compress.h"

#include <cstring>

namespace {

// The bytes of the extension form of `value` (0xFF per 255, then the rest).
SIZE_T ExtensionBytes(SIZE_T value) { return value / 255 + 1; }

BYTE *PutExtension(BYTE *out, SIZE_T value) {
  while (value >= 255) {
    *out++ = 0xFF;
    value -= 255;
  }
  *out++ = BYTE(value);
  return out;
}

// The length of the literal starting at `start` (its first byte non-zero and followed by at most
// one equal byte). It ends before a zero byte, at the end, before a group of equal bytes once the
// group reaches four, and before a group of exactly three that a zero byte follows.
SIZE_T LiteralLength(const BYTE *source, SIZE_T length, SIZE_T start) {
  SIZE_T group = start;
  SIZE_T p = start;
  for (; p < length && source[p] != 0; p++) {
    if (p > start && source[p] != source[p - 1]) group = p;
    if (p - group + 1 == 4) return group - start;
  }
  if (p < length && p - group == 3) return group - start;
  return p - start;
}

}  // namespace

LONGLONG GlyphBitsCompress(const BYTE *source, SIZE_T length, BYTE *destination, SIZE_T capacity) {
  if ((!source && length) || (!destination && capacity)) return -1;
  SIZE_T in = 0, out = 0;
  for (;;) {
    const SIZE_T zerosFrom = in;
    while (in < length && source[in] == 0) in++;
    if (in == length) break;
    const SIZE_T zeros = in - zerosFrom;
    const BYTE c = source[in];
    SIZE_T same = in + 1;
    while (same < length && source[same] == c) same++;
    const bool run = same - in >= 3;
    const SIZE_T covered = run ? same - in : LiteralLength(source, length, in);
    const SIZE_T code = run ? covered - 2 : covered - 1;

    const SIZE_T zeroField = zeros < 15 ? zeros : 15;
    const SIZE_T codeField = code < 7 ? code : 7;
    const SIZE_T need = 1 + (zeros >= 15 ? ExtensionBytes(zeros - 15) : 0) +
                        (code >= 7 ? ExtensionBytes(code - 7) : 0) + (run ? 1 : covered);
    if (need > capacity - out) return -1;
    BYTE *p = destination + out;
    *p++ = BYTE((run ? 0x80 : 0) | zeroField << 3 | codeField);
    if (zeros >= 15) p = PutExtension(p, zeros - 15);
    if (code >= 7) p = PutExtension(p, code - 7);
    if (run) {
      *p++ = c;
    } else {
      memcpy(p, source + in, covered);
      p += covered;
    }
    out = SIZE_T(p - destination);
    in += covered;
  }
  return LONGLONG(out);
}

SIZE_T GlyphBitmapCompress(Pdev *, const BYTE *bits, BYTE *destination, SIZE_T capacity, SIZE_T rows,
                           SIZE_T rowBytes) {
  if (rowBytes && rows > SIZE_T(-1) / rowBytes) return 0;
  const LONGLONG n = GlyphBitsCompress(bits, rows * rowBytes, destination, capacity);
  return n < 0 ? 0 : SIZE_T(n);
}
