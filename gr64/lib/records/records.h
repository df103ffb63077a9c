// Writers of the page language's records. Each reserves its record in the output stream, fills
// every byte of it (pool memory is not cleared, so reserved and padding bytes are written too)
// and returns it, or returns null when the stream could not reserve it; the caller then fails
// its hook. Records are little-endian, start with their opcode and take a multiple of 4 bytes.
//
// The drawing, text and font state the records come from (paint requests, device brushes, font
// selections) is described by the callers' own types; the writers take the values the records
// carry.
#pragma once
#include <windows.h>
#include <winddi.h>

#include "gr64/lib/stream/output_stream.h"

// Opcodes.
enum : BYTE {
  kRecRectangle = 0x10,
  kRecCurvePath = 0x11,
  kRecPolylinePath = 0x12,
  kRecSpanList = 0x13,
  kRecRasterImage = 0x20,
  kRecColor = 0x30,
  kRecRop = 0x31,
  kRecBkMode = 0x32,
  kRecLineWidth = 0x33,
  kRecDashPhase = 0x34,
  kRecLineEndCap = 0x35,
  kRecLineJoin = 0x36,
  kRecClipReset = 0x37,
  kRecPattern = 0x40,
  kRecFontSelect = 0x50,
  kRecGlyphData = 0x51,
  kRecGlyphString = 0x52,
  kRecGlyphBitmapCached = 0x53,
  kRecCachedGlyph = 0x54,
  kRecCachedGlyphString = 0x55,
  kRecBitmapFontSelect = 0x56,
  kRecGlyphBitmap = 0x57,
  kRecPageBegin = 0x60,
  kRecPageEnd = 0x61,
};

// Rectangle kinds of 0x10.
enum : BYTE {
  kRectOpaqueBox = 1,
  kRectClip = 5,
  kRectDrawing = 6,
};

// Flags of the colour record beyond the always-set 0x1.
enum : BYTE {
  kColorBackground = 0x08,  // a second colour follows
  kColorThird = 0x10,       // a third colour follows
  kColorUsage2 = 0x40,
  kColorHostManaged = 0x80,
};

// Flags of the glyph bitmap records 0x53/0x57 and 0x54.
enum : BYTE {
  kGlyphCodesIndex = 0x04,
  kGlyphCodesUnicode = 0x08,
  kGlyphHeld = 0x40,  // 0x53/0x57: the printer holds the glyph, no data follows
};

inline DWORD RecRound4(DWORD n) { return (n + 3) & ~DWORD(3); }

// 0x10: kinds 5 and 6 carry one rectangle (24 bytes), the others both (40 bytes).
BYTE *RecRectangle(OutputStream *stream, const RECTL *rect, const RECTL *rect2, BYTE kind);
// 0x30: colours are 0x00RRGGBB and go out as red, green, blue. `flags` takes the kColor* bits;
// with kColorBackground `colour2` follows, with kColorThird `colour3`.
BYTE *RecColor(OutputStream *stream, BYTE flags, DWORD colour1, DWORD colour2, DWORD colour3);
// 0x31: the ROP3 0xF0 goes out as 0xCC.
BYTE *RecRop(OutputStream *stream, BYTE rop3);
// 0x32: 1 transparent, 2 opaque.
BYTE *RecBkMode(OutputStream *stream, BYTE mode);
// 0x33: the dash pattern is 0xFFFFFFFF for a solid line.
BYTE *RecLineWidth(OutputStream *stream, BYTE dashUnit, WORD width, DWORD dashPattern);
BYTE *RecDashPhase(OutputStream *stream, BYTE phase);
// 0x35: 0 round, 1 flat, 2 square.
BYTE *RecLineEndCap(OutputStream *stream, BYTE cap);
// 0x36: join 0 round, 1 bevel, 2 miter; `miter256` is the miter limit times 256.
BYTE *RecLineJoin(OutputStream *stream, BYTE join, LONG miter256);
BYTE *RecClipReset(OutputStream *stream);

// 0x40: `size` 0 is a solid brush without data; else 16, 32 or 64 pixels square, `data` holding
// size² / 8 bytes at one bit per pixel or size² × 3 at 24 bits, rows top to bottom. Null for
// any other size.
BYTE *RecPattern(OutputStream *stream, BOOL bpp24, BOOL colourManaged, BYTE size, const BYTE *data);
// Data bytes of a pattern.
DWORD RecPatternDataLength(BOOL bpp24, BYTE size);

// What the font-select records carry. The face name is in device bytes, zero-terminated.
struct RecFontFields {
  BYTE charset;
  BYTE pitchFamily;
  WORD flags;  // RecFontFlags
  WORD weight;
  WORD angle;  // whole degrees, 0-359
  WORD emWidth;
  WORD emHeight;
  WORD internalLeading;
  WORD defaultChar;
  const BYTE *face;
};
// The font flag word: font kinds 1-4; glyph mode 3; `spare` the spare flag of the selection.
WORD RecFontFlags(BOOL italic, BOOL bold, int fontKind, int glyphMode, BOOL vertical, BOOL spare);
// 0x50 (device and outline path) and 0x56 (glyph bitmap path). The face name is taken in byte
// pairs up to the first zero pair; a face longer than the 16-bit length allows is cut.
BYTE *RecFontSelect(OutputStream *stream, const RecFontFields *font);
BYTE *RecBitmapFontSelect(OutputStream *stream, const RecFontFields *font);

// 0x51: the code form without payload, the outline form with an encoded path as payload.
BYTE *RecGlyphData(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD glyph, BOOL outline,
                   const BYTE *payload, DWORD payloadSize);
// 0x52: `count` character codes; with `positions` (one coordinate per glyph along the line) the
// advances between neighbouring glyphs come first, the last one 0.
BYTE *RecGlyphString(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD count, const LONG *positions,
                     const WORD *codes);
// 0x52 of a fixed-pitch string: one advance for every glyph, then the `count` codes.
BYTE *RecGlyphStringFixed(OutputStream *stream, const RECTL *rect, LONG x, LONG y, WORD count, SHORT advance,
                          const WORD *codes);

// A glyph bitmap for 0x53/0x57.
struct RecGlyphBitmapFields {
  RECTL rect;
  LONG cellX, cellY;      // glyph position moved back by the ascent
  LONG originX, originY;  // glyph position plus the bitmap's origin
  DWORD width, height;
  WORD code;
  BYTE flags;        // kGlyphCodesIndex or kGlyphCodesUnicode, kGlyphHeld
  BYTE compression;  // 0 raw, 2 compressed
  const BYTE *data;  // not read with kGlyphHeld
  DWORD dataLength;
};
// 0x53 while the glyph cache is in use, else 0x57.
BYTE *RecGlyphBitmap(OutputStream *stream, BOOL cacheInUse, const RecGlyphBitmapFields *glyph);
// 0x54: `capacity` bytes of room for the data (the data is padded with zeros to it). Not written
// (null) when the capacity, the data or its length is 0 or the data exceeds the capacity.
BYTE *RecCachedGlyph(OutputStream *stream, BYTE flags, DWORD width, DWORD height, WORD code, BYTE compression,
                     const BYTE *data, DWORD dataLength, DWORD capacity);
// 0x55: `count` entries of 6 bytes {i16 dx; i16 dy; u16 code}, as the caller packed them.
BYTE *RecCachedGlyphString(OutputStream *stream, BYTE flags, const RECTL *rect, LONG x, LONG y, WORD count,
                           const BYTE *entries);

// 0x60, 0x61.
BYTE *RecPageBegin(OutputStream *stream, DWORD width, DWORD length, WORD xResolution, WORD yResolution);
BYTE *RecPageEnd(OutputStream *stream);

// The raster image header 0x20 (56 bytes) and its palette.
constexpr DWORD kRasterHeader = 56;
enum : BYTE {
  kRasterFormat1 = 0,
  kRasterFormat4 = 1,
  kRasterFormat8 = 2,
  kRasterFormat24 = 4,
  kRasterGrey = 0x10,
  kRasterNoPalette = 0x20,
  kRasterOnlyMode = 0x04,  // added to byte 3 in raster-only mode
};
struct RasterHeader {
  DWORD format;         // the caller's format word: bits 0-3 pixel format, bits 8-23 carried as they are
  RECTL dest;           // left, top, left + width, top + height
  LONG srcX, srcY;      // two caller values
  DWORD width, rows;    // pixels per row, rows in the record
  LONG x, y, cx, cy;    // the destination again
  const DWORD *palette; // 0x00RRGGBB entries, 2, 16 or 256 by the format; null: no palette
  BOOL grey;            // one byte per pixel, no palette
  BOOL rasterOnly;
};
// Bits per pixel of a format (0 for an unknown one).
DWORD RasterBitsPerPixel(const RasterHeader *header);
// Bytes of one row, padded to 4.
DWORD RasterRowBytes(const RasterHeader *header);
// Bytes of the palette written behind the header.
DWORD RasterPaletteBytes(const RasterHeader *header);
// The whole record: header, palette and rows, rounded up to 4; 0 when past 32 bits or the
// format is unknown.
DWORD RasterRecordLength(const RasterHeader *header);
// Fills the header and the palette at `record`, which must hold RasterRecordLength bytes; the
// rows follow at kRasterHeader + RasterPaletteBytes. Returns the offset of the first row.
DWORD RasterHeaderFill(BYTE *record, const RasterHeader *header);
