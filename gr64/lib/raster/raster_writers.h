// The writers of raster image records: the image's header, palette and rows placed in the
// output stream in one piece, in pieces of at most 1 MiB of rows, or row by row; the choice
// between them and the fallback when the first choice fails.
#pragma once
#include <windows.h>
#include <winddi.h>

struct OutputStream;
struct Pdev;

// An image as the writers send it.
struct RasterImage {
  LONG x, y, cx, cy;       // destination origin and size
  LONG srcX, srcY;         // source origin, carried in the record
  DWORD srcWidth, rows;    // pixels per row sent, rows sent
  DWORD flags;             // image flags (kImage* of raster.h)
  const BYTE *scan0;       // the first row sent
  LONG delta;              // signed step from one row sent to the next
  const DWORD *palette;    // 2, 16 or 256 entries by the format (0x00RRGGBB), or null
  // Rows made on demand instead of read from scan0: the pixels of row `index` (asked for in
  // order), or null when it cannot be made (the writer then fails).
  const BYTE *(*rowAt)(void *context, DWORD index);
  void *rowContext;
};

// What decides the writer and its output, from the Pdev's settings.
struct RasterWriteMode {
  BOOL singlePiece;  // print method 5 or 7, the API-use flag or the judge-hook item at document start
  BOOL greyOutput;   // not a colour machine, or a monochrome page
  BOOL rasterOnly;
};
RasterWriteMode RasterWriteModeOf(const Pdev *pdev);

// Bits per pixel of an image's format code (0 for a code without one).
DWORD RasterFormatBits(DWORD flags);
// Bytes of a row sent as it is: the pixels rounded up to 32 bits; 0 when past 32 bits.
DWORD RasterRowSize(DWORD srcWidth, DWORD flags);

// Each writer gives the record's first byte, or null with nothing of the record left in the
// stream (when the stream was flushed part-way, what is left is dropped and the page fails).
// The record in one reservation, rows copied as they are.
BYTE *RasterWriteSingle(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image);
// Header and palette first, then the rows in pieces of at most 1 MiB (a row at a time when a row
// is larger); a plain 24-bit image becomes 8-bit grey for grey output.
BYTE *RasterWriteChunked(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image);
// Header and palette, then one reservation per row; no grey conversion, no raster-only mark.
BYTE *RasterRecordWriteRows(OutputStream *stream, const RasterImage &image);

// Sends one image: the writer of the mode, and the row-by-row writer when that fails. FALSE when
// the image is not in the stream.
BOOL RasterImageWrite(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image);

// The palette of an image of `flags` translated by `xlate` into `palette` (256 entries of room):
// the translation table's entries, zero beyond its count. FALSE when none is sent: no
// translation or no table, a 24-bit image, or a table that is the grey ramp of its size.
BOOL RasterPaletteFrom(XLATEOBJ *xlate, DWORD flags, DWORD *palette);
// TRUE when the translation's table is the grey ramp of `entries` entries (2, 16 or 256):
// entry i holds v = i·255/(entries−1) in each of its three low bytes.
BOOL RasterIsGreyRamp(XLATEOBJ *xlate, DWORD entries);
