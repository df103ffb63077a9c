// The run-length form of glyph bitmaps that the printer decodes inside the glyph records.
//
// Token by token, no padding between tokens:
//   byte 0  bit 7: 1 run, 0 literal; bits 6-3: zero count Z (15: 15 plus an extension);
//           bits 2-0: length code N (7: 7 plus an extension); a run covers N + 2 equal bytes,
//           a literal N + 1 bytes.
//   then    the zero-count extension (only with Z field 15), then the length extension (only
//           with N field 7): bytes 0xFF adding 255 each, ended by one byte below 0xFF;
//   then    the run's byte, or the literal's bytes.
// Decoding writes Z zeros, then the run or the literal; whatever follows the last token is zero.
#pragma once
#include <windows.h>

struct Pdev;

// Compresses `length` bytes of `source` into `destination` (room for `capacity` bytes). Returns
// the bytes written (0 for an empty or all-zero source), or -1 when the tokens do not fit. The
// count is exact at any size.
LONGLONG GlyphBitsCompress(const BYTE *source, SIZE_T length, BYTE *destination, SIZE_T capacity);
// GlyphBitsCompress of `rows` × `rowBytes` bytes of `bits`; 0 when they do not fit (the caller
// then sends the rows raw).
SIZE_T GlyphBitmapCompress(Pdev *pdev, const BYTE *bits, BYTE *destination, SIZE_T capacity, SIZE_T rows,
                           SIZE_T rowBytes);
