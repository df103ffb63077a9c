// Record writers of the page language. Every writer sets each byte of what it reserves.
#include "gr64/lib/records/records.h"

#include <cstring>

namespace {

// Writes the low 16 bits, low byte first, one byte at a time, so `p` needs no alignment. Higher
// bits are dropped: a negative advance passed as DWORD goes out as its two's complement, so -2
// becomes FE FF.
void Put16(BYTE *p, DWORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
}
void Put32(BYTE *p, DWORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
  p[2] = BYTE(v >> 16);
  p[3] = BYTE(v >> 24);
}
void PutRect(BYTE *p, const RECTL *r) {
  Put32(p, DWORD(r->left));
  Put32(p + 4, DWORD(r->top));
  Put32(p + 8, DWORD(r->right));
  Put32(p + 12, DWORD(r->bottom));
}
// 0x00RRGGBB as red, green, blue.
void PutRgb(BYTE *p, DWORD colour) {
  p[0] = BYTE(colour >> 16);
  p[1] = BYTE(colour >> 8);
  p[2] = BYTE(colour);
}
// 0x00RRGGBB as blue, green, red.
void PutBgr(BYTE *p, DWORD colour) {
  p[0] = BYTE(colour);
  p[1] = BYTE(colour >> 8);
  p[2] = BYTE(colour >> 16);
}

// A zero-filled record of `size` bytes with its opcode, or null.
BYTE *Reserve(OutputStream *stream, BYTE opcode, DWORD size) {
  BYTE *p = StreamReserve(stream, size);
  if (!p) return nullptr;
  // Pool memory comes uncleared, so this zero fill is what lets the writers skip reserved fields
  // and padding. They set only the bytes that carry a value.
  memset(p, 0, size);
  p[0] = opcode;
  return p;
}

// The 4-byte record shared by the one-value writers: opcode, value, two zero bytes. A failed
// reservation passes through as null.
BYTE *Short(OutputStream *stream, BYTE opcode, BYTE value) {
  BYTE *p = Reserve(stream, opcode, 4);
  if (p) p[1] = value;
  return p;
}

// Bytes of a zero-terminated device-byte face name taken in pairs: its length rounded up to even
// (an odd name ends in the pair that holds its terminator), kept within `limit`.
DWORD FaceBytes(const BYTE *face, DWORD limit) {
  if (!face) return 0;
  DWORD n = 0;
  while (n < limit && face[n]) n++;
  // For a 5-byte name `even` is 6, so the terminator at index 5 is copied as the second half of
  // the last pair. When the scan stops at `limit` no terminator was seen, and rounding down
  // instead keeps the copy inside the bytes already read.
  const DWORD even = (n + 1) & ~DWORD(1);
  return n < limit && even <= limit ? even : n & ~DWORD(1);
}

// The face of 0x50 starts at 24, of 0x56 at 32; the length field is 16 bits.
BYTE *FontRecord(OutputStream *stream, const RecFontFields *font, BOOL bitmap) {
  if (!font) return nullptr;
  const DWORD faceAt = bitmap ? 32 : 24;
  // The limit keeps the rounded length within the 16-bit field at offset 14. With the face at 24
  // it is 0xFFE3, so at most 0xFFE2 bytes are taken, and 24 + 1 + 0xFFE2 rounds up to 0xFFFC.
  const DWORD n = FaceBytes(font->face, 0xFFFC - faceAt - 1);
  // The extra byte guarantees at least one zero behind the face, even when the name was cut or has
  // even length. Six face bytes at 24 give 31, rounded to 32.
  const DWORD length = RecRound4(faceAt + 1 + n);
  BYTE *p = Reserve(stream, bitmap ? kRecBitmapFontSelect : kRecFontSelect, length);
  if (!p) return nullptr;
  // The two opcodes keep charset and pitch at different offsets, 1 and 2 against 2 and 3; the
  // fields from 4 to 23 are laid out alike.
  if (bitmap) {
    p[1] = font->charset;
    p[2] = font->pitchFamily;
  } else {
    p[2] = font->charset;
    p[3] = font->pitchFamily;
  }
  Put16(p + 4, font->flags);
  Put16(p + 6, font->weight);
  Put16(p + 8, font->angle);
  Put16(p + 10, font->emWidth);
  Put16(p + 12, font->emHeight);
  Put16(p + 14, length);
  Put16(p + 20, font->internalLeading);
  Put16(p + 22, font->defaultChar);
  if (n) memcpy(p + faceAt, font->face, n);
  return p;
}

// Bits per pixel by the pixel format in bits 0-3.
constexpr DWORD kRasterBits[] = {1, 4, 8, 0, 24};

}  // namespace

BYTE *RecRectangle(OutputStream *stream, const RECTL *rect, const RECTL *rect2, BYTE kind) {
  if (!rect) return nullptr;
  const bool single = kind == kRectClip || kind == kRectDrawing;
  const DWORD length = single ? 24 : 40;
  BYTE *p = Reserve(stream, kRecRectangle, length);
  if (!p) return nullptr;
  p[2] = kind;
  Put32(p + 4, length);
  PutRect(p + 8, rect);
  // The long form has no way to leave the second rectangle out, so a null `rect2` repeats the
  // first one.
  if (!single) PutRect(p + 24, rect2 ? rect2 : rect);
  return p;
}

BYTE *RecColor(OutputStream *stream, BYTE flags, DWORD colour1, DWORD colour2, DWORD colour3) {
  // Unknown caller bits are masked off before the count is taken, so the flags sent and the number
  // of colours behind them agree. Bit 0x1 stands for the first colour, which is present in every
  // record.
  flags = BYTE((flags & (kColorBackground | kColorThird | kColorUsage2 | kColorHostManaged)) | 0x1);
  const DWORD count = 1 + ((flags & kColorBackground) ? 1 : 0) + ((flags & kColorThird) ? 1 : 0);
  // One, two or three colours take 7, 10 or 13 bytes, rounded to 8, 12 or 16.
  const DWORD length = RecRound4(4 + 3 * count);
  BYTE *p = Reserve(stream, kRecColor, length);
  if (!p) return nullptr;
  p[1] = BYTE(length);
  p[2] = flags;
  BYTE *c = p + 4;
  PutRgb(c, colour1);
  c += 3;
  if (flags & kColorBackground) {
    PutRgb(c, colour2);
    c += 3;
  }
  // `c` has moved only past the colours written, so without a background colour the third one
  // follows the first directly, at offset 7.
  if (flags & kColorThird) PutRgb(c, colour3);
  return p;
}

BYTE *RecRop(OutputStream *stream, BYTE rop3) { return Short(stream, kRecRop, rop3 == 0xF0 ? 0xCC : rop3); }
BYTE *RecBkMode(OutputStream *stream, BYTE mode) { return Short(stream, kRecBkMode, mode); }
BYTE *RecDashPhase(OutputStream *stream, BYTE phase) { return Short(stream, kRecDashPhase, phase); }
BYTE *RecLineEndCap(OutputStream *stream, BYTE cap) { return Short(stream, kRecLineEndCap, cap); }
BYTE *RecClipReset(OutputStream *stream) { return Short(stream, kRecClipReset, 0); }
BYTE *RecPageEnd(OutputStream *stream) { return Short(stream, kRecPageEnd, 0); }

BYTE *RecLineWidth(OutputStream *stream, BYTE dashUnit, WORD width, DWORD dashPattern) {
  BYTE *p = Reserve(stream, kRecLineWidth, 8);
  if (!p) return nullptr;
  p[1] = dashUnit;
  Put16(p + 2, width);
  Put32(p + 4, dashPattern);
  return p;
}

BYTE *RecLineJoin(OutputStream *stream, BYTE join, LONG miter256) {
  BYTE *p = Reserve(stream, kRecLineJoin, 8);
  if (!p) return nullptr;
  p[1] = join;
  Put32(p + 4, DWORD(miter256));
  return p;
}

DWORD RecPatternDataLength(BOOL bpp24, BYTE size) {
  if (size == 0) return 0;
  return bpp24 ? DWORD(size) * size * 3 : DWORD(size) * size / 8;
}

BYTE *RecPattern(OutputStream *stream, BOOL bpp24, BOOL colourManaged, BYTE size, const BYTE *data) {
  // The size check also keeps the data length within its 16-bit field: the largest pattern, 64
  // square at 24 bits, has 12288 bytes.
  if (size != 0 && size != 16 && size != 32 && size != 64) return nullptr;
  const DWORD dataLength = RecPatternDataLength(bpp24, size);
  if (dataLength && !data) return nullptr;
  BYTE *p = Reserve(stream, kRecPattern, RecRound4(6 + dataLength));
  if (!p) return nullptr;
  // Bit 0x80 marks a brush with data, so a solid brush (size 0) goes out without it and with a
  // data length of 0.
  p[1] = BYTE((bpp24 ? 0x1 : 0) | (size ? 0x80 : 0) | (colourManaged ? 0x40 : 0));
  p[2] = size;
  p[3] = 1;
  Put16(p + 4, dataLength);
  if (dataLength) memcpy(p + 6, data, dataLength);
  return p;
}

// Builds the flag word by OR, so inputs may share a bit: font kind 3 and glyph mode 3 both give
// 0x10. A kind outside 1-4 adds no kind flag but still gets 0x2000, which only kind 2 lacks. An
// italic font of kind 1 gives 0x1 | 0x4 | 0x2000 = 0x2005.
WORD RecFontFlags(BOOL italic, BOOL bold, int fontKind, int glyphMode, BOOL vertical, BOOL spare) {
  static constexpr WORD kKindFlag[] = {0, 0x4, 0x8, 0x10, 0x200};
  WORD flags = 0;
  if (italic) flags |= 0x1;
  if (bold) flags |= 0x2 | 0x20;
  if (fontKind >= 1 && fontKind <= 4) flags |= kKindFlag[fontKind];
  if (glyphMode == 3) flags |= 0x10;
  if (vertical) flags |= 0x80;
  if (spare) flags |= 0x40;
  if (fontKind != 2) flags |= 0x2000;
  return flags;
}

BYTE *RecFontSelect(OutputStream *stream, const RecFontFields *font) { return FontRecord(stream, font, FALSE); }
BYTE *RecBitmapFontSelect(OutputStream *stream, const RecFontFields *font) { return FontRecord(stream, font, TRUE); }

BYTE *RecGlyphData(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD glyph, BOOL outline,
                   const BYTE *payload, DWORD payloadSize) {
  // The size limit keeps the 32-bit length from wrapping to a small reservation: the largest
  // payload accepted, 0xFFFFFFD7, rounds to 0xFFFFFFD8 and gives 0xFFFFFFFC with the 36 header
  // bytes.
  if (!rect || (payloadSize && !payload) || payloadSize > 0xFFFFFFFF - 40) return nullptr;
  const DWORD length = 36 + RecRound4(payloadSize);
  BYTE *p = Reserve(stream, kRecGlyphData, length);
  if (!p) return nullptr;
  p[2] = outline ? 1 : 0;
  Put32(p + 4, length);
  PutRect(p + 8, rect);
  Put32(p + 24, DWORD(x));
  Put32(p + 28, DWORD(y));
  Put16(p + 32, glyph);
  if (payloadSize) memcpy(p + 36, payload, payloadSize);
  return p;
}

BYTE *RecGlyphString(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD count, const LONG *positions,
                     const WORD *codes) {
  if (!rect || (count && !codes)) return nullptr;
  const DWORD advances = positions ? count : 0;
  // Three codes with positions take 12 bytes of data, 48 in all; without positions 6 bytes,
  // rounded to 8, 44 in all. A WORD count cannot overflow this sum.
  const DWORD length = 36 + RecRound4(2 * advances + 2 * DWORD(count));
  BYTE *p = Reserve(stream, kRecGlyphString, length);
  if (!p) return nullptr;
  p[2] = positions ? 0x80 : 0;
  Put32(p + 4, length);
  PutRect(p + 8, rect);
  Put32(p + 24, DWORD(x));
  Put32(p + 28, DWORD(y));
  Put16(p + 32, count);
  BYTE *q = p + 36;
  // Positions 100, 112, 130 become the advances 12, 18, 0. The test on i + 1 also stops the read
  // past the last position, and `q` is left where the codes begin.
  for (DWORD i = 0; i < advances; i++, q += 2) Put16(q, i + 1 < advances ? DWORD(positions[i + 1] - positions[i]) : 0);
  for (DWORD i = 0; i < count; i++, q += 2) Put16(q, codes[i]);
  return p;
}

BYTE *RecGlyphStringFixed(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD count, SHORT advance,
                          const WORD *codes) {
  if (!rect || (count && !codes)) return nullptr;
  const DWORD length = 36 + RecRound4(2 + 2 * DWORD(count));
  BYTE *p = Reserve(stream, kRecGlyphString, length);
  if (!p) return nullptr;
  Put32(p + 4, length);
  PutRect(p + 8, rect);
  Put32(p + 24, DWORD(x));
  Put32(p + 28, DWORD(y));
  Put16(p + 32, count);
  // The single advance takes the first two data bytes, so the codes start at 38 and the length
  // above counts 2 + 2 * count.
  Put16(p + 36, WORD(advance));
  for (DWORD i = 0; i < count; i++) Put16(p + 38 + 2 * i, codes[i]);
  return p;
}

BYTE *RecGlyphBitmap(OutputStream *stream, BOOL cacheInUse, const RecGlyphBitmapFields *glyph) {
  if (!glyph) return nullptr;
  // A held glyph ignores both the data pointer and its length: the record is the bare 64 bytes,
  // with data offset and data length 0. Otherwise a non-zero length needs a non-null pointer.
  const bool withData = !(glyph->flags & kGlyphHeld);
  const DWORD data = withData ? glyph->dataLength : 0;
  if ((data && !glyph->data) || data > 0xFFFFFFFF - 68) return nullptr;
  const DWORD length = 64 + RecRound4(data);
  // The cache state chooses only the opcode; both records have the same layout.
  BYTE *p = Reserve(stream, cacheInUse ? kRecGlyphBitmapCached : kRecGlyphBitmap, length);
  if (!p) return nullptr;
  p[2] = glyph->flags;
  Put32(p + 4, length);
  PutRect(p + 8, &glyph->rect);
  Put32(p + 24, DWORD(glyph->cellX));
  Put32(p + 28, DWORD(glyph->cellY));
  Put32(p + 32, withData ? 64 : 0);
  Put32(p + 36, DWORD(glyph->originX));
  Put32(p + 40, DWORD(glyph->originY));
  Put32(p + 44, glyph->width);
  Put32(p + 48, glyph->height);
  Put32(p + 52, data);
  Put16(p + 60, glyph->code);
  p[62] = glyph->compression;
  if (data) memcpy(p + 64, glyph->data, data);
  return p;
}

BYTE *RecCachedGlyph(OutputStream *stream, BYTE flags, DWORD width, DWORD height, WORD code, BYTE compression,
                     const BYTE *data, DWORD dataLength, DWORD capacity) {
  if (!capacity || !data || !dataLength || dataLength > capacity || capacity > 0xFFFFFFFF - 32) return nullptr;
  // The record is sized by the capacity, not by the data. With 10 data bytes and a capacity of 20
  // it takes 48 bytes, and the last 10 stay zero from Reserve.
  const DWORD length = 28 + RecRound4(capacity);
  BYTE *p = Reserve(stream, kRecCachedGlyph, length);
  if (!p) return nullptr;
  p[2] = flags;
  Put32(p + 4, length);
  Put32(p + 8, dataLength);
  Put32(p + 12, width);
  Put32(p + 16, height);
  Put16(p + 24, code);
  p[26] = compression;
  memcpy(p + 28, data, dataLength);
  return p;
}

BYTE *RecCachedGlyphString(OutputStream *stream, BYTE flags, const RECTL *rect, LONG x, LONG y, WORD count,
                           const BYTE *entries) {
  if (!rect || (count && !entries)) return nullptr;
  const DWORD length = 36 + RecRound4(6 * DWORD(count));
  BYTE *p = Reserve(stream, kRecCachedGlyphString, length);
  if (!p) return nullptr;
  p[2] = flags;
  Put32(p + 4, length);
  PutRect(p + 8, rect);
  Put32(p + 24, DWORD(x));
  Put32(p + 28, DWORD(y));
  Put16(p + 32, count);
  // Entries are copied as raw bytes, so the caller must have packed them little-endian. Three
  // entries take 18 bytes, padded to 20.
  if (count) memcpy(p + 36, entries, 6 * DWORD(count));
  return p;
}

BYTE *RecPageBegin(OutputStream *stream, DWORD width, DWORD length, WORD xResolution, WORD yResolution) {
  BYTE *p = Reserve(stream, kRecPageBegin, 16);
  if (!p) return nullptr;
  Put32(p + 4, width);
  Put32(p + 8, length);
  Put16(p + 12, xResolution);
  Put16(p + 14, yResolution);
  return p;
}

DWORD RasterBitsPerPixel(const RasterHeader *header) {
  // Grey wins over the format, so a 24-bit header marked grey is measured at one byte per pixel.
  if (header->grey) return 8;
  DWORD format = header->format & 0x0F;
  return format < sizeof kRasterBits / sizeof kRasterBits[0] ? kRasterBits[format] : 0;
}

DWORD RasterRowBytes(const RasterHeader *header) {
  // Multiplied in 64 bits because width times 24 can pass 32 bits. Ten pixels at 1 bit need 2
  // bytes, padded to 4; five at 24 bits need 15, padded to 16.
  ULONGLONG bits = ULONGLONG(header->width) * RasterBitsPerPixel(header);
  ULONGLONG bytes = ((bits + 7) / 8 + 3) & ~3ull;
  return bytes > 0xFFFFFFFFull ? 0 : DWORD(bytes);
}

DWORD RasterPaletteBytes(const RasterHeader *header) {
  DWORD bits = RasterBitsPerPixel(header);
  if (header->grey || !header->palette || bits == 0 || bits == 24) return 0;
  // Three bytes per entry: 6, 48 or 768 bytes for 1, 4 or 8 bits.
  return (1u << bits) * 3;
}

DWORD RasterRecordLength(const RasterHeader *header) {
  DWORD bits = RasterBitsPerPixel(header);
  if (!bits) return 0;
  // The row size is worked out again in 64 bits, because RasterRowBytes gives 0 for a row too long
  // and would make such an image look like an empty one. Ten by three pixels at 8 bits with a
  // palette give 56 + 768 + 3 * 12 = 860.
  ULONGLONG rowBytes = ((ULONGLONG(header->width) * bits + 7) / 8 + 3) & ~3ull;
  ULONGLONG length = kRasterHeader + RasterPaletteBytes(header) + rowBytes * header->rows;
  length = (length + 3) & ~3ull;
  return length > 0xFFFFFFFFull ? 0 : DWORD(length);
}

DWORD RasterHeaderFill(BYTE *record, const RasterHeader *header) {
  const DWORD palette = RasterPaletteBytes(header);
  const DWORD length = RasterRecordLength(header);
  // The caller reserves this memory itself, without the zero fill of Reserve, so the header is
  // cleared here.
  memset(record, 0, kRasterHeader);
  record[0] = kRecRasterImage;
  record[1] = BYTE(header->format >> 16);
  BYTE flags = BYTE(header->format);
  if (!palette) flags |= kRasterNoPalette;
  // Runs after the no-palette bit is set, since the mask 0xE0 keeps that bit while replacing the
  // pixel format. A 24-bit format 0x04 turned grey becomes 0x32.
  if (header->grey) flags = BYTE((flags & 0xE0) | kRasterGrey | kRasterFormat8);
  record[2] = flags;
  record[3] = BYTE((header->format >> 8) | (header->rasterOnly ? kRasterOnlyMode : 0));
  Put32(record + 4, length);
  PutRect(record + 8, &header->dest);
  Put32(record + 24, DWORD(header->srcX));
  Put32(record + 28, DWORD(header->srcY));
  Put32(record + 32, header->width);
  Put32(record + 36, header->rows);
  Put32(record + 40, DWORD(header->x));
  Put32(record + 44, DWORD(header->y));
  Put32(record + 48, DWORD(header->cx));
  Put32(record + 52, DWORD(header->cy));
  for (DWORD i = 0; i < palette / 3; i++) PutBgr(record + kRasterHeader + 3 * i, header->palette[i]);
  // The padding behind the last row; the rows themselves are the caller's.
  const DWORD rowsEnd = kRasterHeader + palette + RasterRowBytes(header) * header->rows;
  // Rows are multiples of 4, so padding arises only behind the 6-byte palette of a 1-bit image:
  // three rows of 4 bytes end at 74 and the record at 76. A length of 0, for an unknown format or
  // a record too long, writes nothing here.
  if (length > rowsEnd) memset(record + rowsEnd, 0, length - rowsEnd);
  return kRasterHeader + palette;
}
