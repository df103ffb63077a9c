// The writers of raster image records and the choice between them.
//
// A record's rows may be reserved in several pieces directly behind each other; the record
// reads the same. The bytes behind the header and palette are called the body here: the rows,
// each padded with zeros to its row size, then the zero padding that rounds the record up to 4
// bytes (two bytes for a one-bit image with a palette, whose rows start two bytes into the
// header's last 32-bit word).
#include "gr64/lib/raster/raster_writers.h"

#include <cstring>

#include "core/system/memory.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/raster/raster.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/stream/output_stream.h"

namespace {

constexpr DWORD kPrintMethodMerge = 5;
constexpr DWORD kPrintMethod7 = 7;
constexpr ULONGLONG kPieceBytes = 0x100000;  // rows placed per reservation at most
constexpr DWORD kPaletteRoom = 256;

void Put32(BYTE *p, DWORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
  p[2] = BYTE(v >> 16);
  p[3] = BYTE(v >> 24);
}

// The record header of an image, and the sizes of its parts.
struct Layout {
  RasterHeader header;
  DWORD rowSize;      // bytes per row in the record
  DWORD dataBytes;    // bytes of a source row that carry pixels (the rest of a row is zero)
  DWORD lead;         // header and palette bytes
  DWORD length;       // the whole record
  ULONGLONG rowBytes; // rows × row size
  bool grey;
};

bool LayoutOf(const RasterWriteMode &mode, const RasterImage &image, bool grey, bool rasterOnlyMark, Layout *out) {
  Layout &l = *out;
  l = {};
  RasterHeader &h = l.header;
  h.format = image.flags & 0xFFFFFF;
  h.dest = {image.x, image.y, LONG(LONGLONG(image.x) + image.cx), LONG(LONGLONG(image.y) + image.cy)};
  h.srcX = image.srcX;
  h.srcY = image.srcY;
  h.width = image.srcWidth;
  h.rows = image.rows;
  h.x = image.x, h.y = image.y, h.cx = image.cx, h.cy = image.cy;
  h.palette = grey ? nullptr : image.palette;
  h.grey = grey;
  h.rasterOnly = rasterOnlyMark && mode.rasterOnly;
  l.grey = grey;
  const DWORD bits = RasterFormatBits(image.flags);
  if (!bits) return false;
  l.rowSize = RasterRowBytes(&h);
  if (!l.rowSize) return false;
  l.dataBytes = DWORD((ULONGLONG(image.srcWidth) * bits + 7) / 8);
  l.length = RasterRecordLength(&h);
  if (!l.length) return false;  // past 4 GiB
  l.lead = kRasterHeader + RasterPaletteBytes(&h);
  l.rowBytes = ULONGLONG(l.rowSize) * image.rows;
  if (image.rows && !image.scan0 && !image.rowAt) return false;
  return true;
}

// The header and palette at `record` (lead bytes): those of a record without rows, with the
// record's own length and row count set afterwards, so that nothing is written past them.
void HeaderFill(BYTE *record, const Layout &l) {
  BYTE head[kRasterHeader + 3 * kPaletteRoom + 4];
  RasterHeader h = l.header;
  h.rows = 0;
  RasterHeaderFill(head, &h);
  memcpy(record, head, l.lead);
  Put32(record + 4, l.length);
  Put32(record + 36, l.header.rows);
}

const BYTE *SourceRow(const RasterImage &image, DWORD row) {
  if (!image.scan0) return nullptr;
  return image.scan0 + LONGLONG(image.delta) * row;
}

// The grey of a row of blue, green, red pixels, one byte per pixel, zero-padded.
void GreyRow(BYTE *out, const BYTE *bgr, DWORD width, DWORD rowSize) {
  for (DWORD i = 0; i < width; i++, bgr += 3) out[i] = BYTE((306u * bgr[2] + 601u * bgr[1] + 117u * bgr[0]) >> 10);
  memset(out + width, 0, rowSize - width);
}

// Body bytes [from, from + count) of the record into `out`. FALSE when a row made on demand
// cannot be made.
bool BodyFill(BYTE *out, const Layout &l, const RasterImage &image, ULONGLONG from, ULONGLONG count) {
  const ULONGLONG end = from + count;
  DWORD made = DWORD(-1);
  const BYTE *madeRow = nullptr;
  while (from < end) {
    if (from >= l.rowBytes) {
      memset(out, 0, size_t(end - from));
      return true;
    }
    const DWORD row = DWORD(from / l.rowSize);
    const DWORD col = DWORD(from % l.rowSize);
    DWORD n = l.rowSize - col;
    if (n > end - from) n = DWORD(end - from);
    const BYTE *src = SourceRow(image, row);
    if (image.rowAt) {
      // A row split over two pieces is asked for once.
      if (row != made) madeRow = image.rowAt(image.rowContext, row), made = row;
      if (!madeRow) return false;
      src = madeRow;
    }
    if (l.grey) {
      // Grey rows go out whole: a grey image has no palette, so no row is split.
      GreyRow(out, src, image.srcWidth, l.rowSize);
    } else {
      DWORD data = col < l.dataBytes ? l.dataBytes - col : 0;
      if (data > n) data = n;
      memcpy(out, src + col, data);
      memset(out + data, 0, n - data);
    }
    out += n;
    from += n;
  }
  return true;
}

// Where a record began in the stream, so that a record left half-placed can be taken back, and
// whether a later reservation flushed the stream (part of the record may have reached the
// channel then).
struct Placement {
  bool started;
  StreamBlock *tail;
  BYTE *cursor;
  DWORD buffered;
  INT records;
  bool flushed;
};

void BlockFree(OutputStream *stream, StreamBlock *block) {
  if (stream->pdev.poolFree)
    stream->pdev.poolFree(stream->pdev.pool, block);
  else
    MemFree(block);
}

// Places a record in reservations: the first holds the header, the palette and `firstBody` body
// bytes, each further one `pieceBytes` body bytes (the last one the rest).
BYTE *PlacePieces(OutputStream *stream, const Layout &l, const RasterImage &image, ULONGLONG firstBody,
                  ULONGLONG pieceBytes, Placement *at) {
  const ULONGLONG body = l.length - l.lead;
  if (firstBody > body) firstBody = body;
  const DWORD first = DWORD(l.lead + firstBody);
  BYTE *record = StreamReserve(stream, first);
  if (!record) return nullptr;
  // The first reservation may have flushed what came before; the record starts where it landed.
  *at = {true, stream->tail, record, stream->buffered - first, stream->records - 1, false};
  HeaderFill(record, l);
  if (!BodyFill(record + l.lead, l, image, 0, firstBody)) return nullptr;
  for (ULONGLONG done = firstBody; done < body; done += pieceBytes) {
    const DWORD n = DWORD(body - done < pieceBytes ? body - done : pieceBytes);
    const DWORD before = stream->buffered;
    BYTE *piece = StreamReserve(stream, n);
    if (stream->buffered != before + (piece ? n : 0)) at->flushed = true;
    if (!piece || !BodyFill(piece, l, image, done, n)) return nullptr;
  }
  return record;
}

// Takes back what a failed writer placed. When the stream was flushed on the way, what is left
// of the record is dropped and the page fails: FALSE.
bool TakeBack(OutputStream *stream, const Placement &at) {
  if (!at.started) return true;
  if (at.flushed) {
    StreamFreeBlocks(stream);
    StreamReset(stream);
    if (stream->pdev.flags) *stream->pdev.flags |= kPdevWriteFailed;
    return false;
  }
  StreamBlock *block = at.tail->next;
  while (block) {
    StreamBlock *next = block->next;
    BlockFree(stream, block);
    block = next;
  }
  at.tail->next = nullptr;
  at.tail->cursor = at.cursor;
  stream->tail = at.tail;
  stream->buffered = at.buffered;
  stream->records = at.records;
  return true;
}

bool IsGreyConversion(const RasterWriteMode &mode, const RasterImage &image) {
  return image.flags == kImageFormat24 && mode.greyOutput;
}

ULONGLONG RowsPerPiece(DWORD rowSize) {
  const ULONGLONG n = kPieceBytes / rowSize;
  return n ? n : 1;
}

BYTE *WriteSingle(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image, Placement *at) {
  Layout l;
  if (!LayoutOf(mode, image, false, true, &l)) return nullptr;
  return PlacePieces(stream, l, image, l.length - l.lead, 1, at);
}

BYTE *WriteChunked(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image, Placement *at) {
  Layout l;
  if (!LayoutOf(mode, image, IsGreyConversion(mode, image), true, &l)) return nullptr;
  const ULONGLONG shift = l.length - l.lead - l.rowBytes;  // 2 for one bit with a palette, else 0
  return PlacePieces(stream, l, image, shift, RowsPerPiece(l.rowSize) * l.rowSize, at);
}

BYTE *WriteRows(OutputStream *stream, const RasterImage &image, Placement *at) {
  Layout l;
  if (!LayoutOf(RasterWriteMode{}, image, false, false, &l)) return nullptr;
  const ULONGLONG shift = l.length - l.lead - l.rowBytes;
  return PlacePieces(stream, l, image, shift, l.rowSize, at);
}

}  // namespace

RasterWriteMode RasterWriteModeOf(const Pdev *pdev) {
  const PdevSettings &s = pdev->settings;
  RasterWriteMode mode = {};
  mode.singlePiece = s.printMethod == kPrintMethodMerge || s.printMethod == kPrintMethod7 || s.apiUseFlag || s.judgeHook;
  mode.greyOutput = s.colorMachine == 0 || s.color == DMCOLOR_MONOCHROME;
  mode.rasterOnly = s.rasterOnly != 0;
  return mode;
}

DWORD RasterFormatBits(DWORD flags) {
  switch (flags & 0x0F) {
    case kImageFormat1: return 1;
    case kImageFormat4: return 4;
    case kImageFormat8: return 8;
    case kImageFormat24: return 24;
    default: return 0;
  }
}

DWORD RasterRowSize(DWORD srcWidth, DWORD flags) {
  const ULONGLONG size = (ULONGLONG(srcWidth) * RasterFormatBits(flags) + 31) / 32 * 4;
  return size > 0xFFFFFFFFull ? 0 : DWORD(size);
}

BYTE *RasterWriteSingle(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image) {
  Placement at = {};
  BYTE *record = WriteSingle(stream, mode, image, &at);
  if (!record) TakeBack(stream, at);
  return record;
}

BYTE *RasterWriteChunked(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image) {
  Placement at = {};
  BYTE *record = WriteChunked(stream, mode, image, &at);
  if (!record) TakeBack(stream, at);
  return record;
}

BYTE *RasterRecordWriteRows(OutputStream *stream, const RasterImage &image) {
  Placement at = {};
  BYTE *record = WriteRows(stream, image, &at);
  if (!record) TakeBack(stream, at);
  return record;
}

BOOL RasterImageWrite(OutputStream *stream, const RasterWriteMode &mode, const RasterImage &image) {
  Placement at = {};
  if (mode.singlePiece ? WriteSingle(stream, mode, image, &at) : WriteChunked(stream, mode, image, &at)) return TRUE;
  if (!TakeBack(stream, at)) return FALSE;
  return RasterRecordWriteRows(stream, image) != nullptr;
}

BOOL RasterIsGreyRamp(XLATEOBJ *xlate, DWORD entries) {
  const ULONG *table = XLATEOBJ_piVector(xlate);
  if (!table || entries < 2 || xlate->cEntries != entries) return FALSE;
  for (DWORD i = 0; i < entries; i++) {
    const DWORD v = i * 255 / (entries - 1);
    if (table[i] != (v | v << 8 | v << 16)) return FALSE;
  }
  return TRUE;
}

// A translation without a table (a trivial one) gives no palette: the printer reads the
// pixels as grey levels.
BOOL RasterPaletteFrom(XLATEOBJ *xlate, DWORD flags, DWORD *palette) {
  const DWORD bits = RasterFormatBits(flags);
  if (!xlate || bits == 0 || bits == 24) return FALSE;
  const ULONG *table = XLATEOBJ_piVector(xlate);
  if (!table) return FALSE;
  const DWORD entries = 1u << bits;
  if (RasterIsGreyRamp(xlate, entries)) return FALSE;
  const DWORD count = xlate->cEntries < entries ? xlate->cEntries : entries;
  for (DWORD i = 0; i < entries; i++) palette[i] = i < count ? table[i] : 0;
  return TRUE;
}
