// DrvRealizeBrush: GDI brushes turned into the printer's 32 × 32 tiles. Hatches and one-bit (or
// two-colour) patterns become one-bit tiles with a foreground and a background colour; every
// other pattern a 24-bit tile of blue, green, red pixels. No pattern is read outside its bitmap:
// a bitmap whose rows do not hold its width fails the realisation.
#include <cstring>
#include <initializer_list>

#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/raster/raster.h"

namespace {

constexpr int kTile = 32;
constexpr DWORD kTile1Bytes = kTile * kTile / 8;   // 128
constexpr DWORD kTile24Bytes = kTile * kTile * 3;  // 3072
constexpr DWORD kTile24Row = kTile * 3;            // 96
constexpr DWORD kWhite = 0xFFFFFF;

// The hatch styles as 8 rows of 8 bits, most significant bit leftmost.
constexpr BYTE kHatches[HS_DDI_MAX][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// A translation entry; entries past the table (or without one) read 0.
DWORD Entry(const XLATEOBJ *xlate, ULONG index) {
  if (!xlate || !xlate->pulXlate || index >= xlate->cEntries) return 0;
  return xlate->pulXlate[index];
}

DWORD SwapOuter(DWORD colour) { return ColorSwapRB(colour) & 0xFFFFFF; }

ULONG BitsOf(ULONG format) {
  switch (format) {
    case BMF_1BPP: return 1;
    case BMF_4BPP: return 4;
    case BMF_8BPP: return 8;
    case BMF_16BPP: return 16;
    case BMF_24BPP: return 24;
    case BMF_32BPP: return 32;
    default: return 0;
  }
}

// A pattern bitmap read in memory order: rows from its first byte, `stride` bytes apart.
struct PatternRows {
  const BYTE *first = nullptr;
  LONG width = 0, height = 0;
  size_t stride = 0;
  ULONG bits = 0;
  bool topDown = false, negative = false;

  const BYTE *Row(LONG y) const { return first + size_t(y) * stride; }
  // The pixel at x of row y as its raw value (1-, 4-, 8-, 16-bit) or its first byte.
  DWORD Index(LONG x, LONG y) const {
    const BYTE *row = Row(y);
    switch (bits) {
      case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
      case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
      case 8: return row[x];
      case 16: return DWORD(row[2 * x]) | DWORD(row[2 * x + 1]) << 8;
      default: return 0;
    }
  }
};

// The pattern's rows, or false when the bitmap is not whole: no bits, no size, rows shorter than
// its width or a bitmap smaller than its rows.
bool RowsOf(const SURFOBJ *pattern, PatternRows *rows) {
  if (!pattern || !pattern->pvScan0) return false;
  rows->width = pattern->sizlBitmap.cx;
  rows->height = pattern->sizlBitmap.cy;
  rows->bits = BitsOf(pattern->iBitmapFormat);
  if (rows->width <= 0 || rows->height <= 0 || rows->bits == 0 || pattern->lDelta == 0) return false;
  const LONGLONG delta = pattern->lDelta;
  rows->negative = delta < 0;
  rows->stride = size_t(delta < 0 ? -delta : delta);
  rows->topDown = (pattern->fjBitmap & BMF_TOPDOWN) != 0;
  if ((ULONGLONG(rows->width) * rows->bits + 7) / 8 > rows->stride) return false;
  const ULONGLONG span = ULONGLONG(rows->stride) * ULONGLONG(rows->height);
  if (pattern->cjBits && span > pattern->cjBits) return false;
  const BYTE *scan0 = static_cast<const BYTE *>(pattern->pvScan0);
  rows->first = rows->negative ? scan0 - (span - rows->stride) : scan0;
  return true;
}

bool Is8x8(const PatternRows &rows) { return rows.width == 8 && rows.height == 8; }

void ReverseRows(BYTE *tile, DWORD rowBytes) {
  BYTE swap[kTile24Row];
  for (int y = 0; y < kTile / 2; y++) {
    BYTE *a = tile + y * rowBytes, *b = tile + (kTile - 1 - y) * rowBytes;
    memcpy(swap, a, rowBytes);
    memcpy(a, b, rowBytes);
    memcpy(b, swap, rowBytes);
  }
}

void PutBgr(BYTE *at, DWORD rgb) {
  at[0] = BYTE(rgb);
  at[1] = BYTE(rgb >> 8);
  at[2] = BYTE(rgb >> 16);
}

// A 16-bit pixel's 5-5-5 fields (blue lowest) as 0x00RRGGBB, each field scaled so 31 gives 255.
DWORD Rgb555(DWORD pixel) {
  auto scale = [](DWORD c) { return (c & 0x1F) * 255 / 31; };
  return scale(pixel >> 10) << 16 | scale(pixel >> 5) << 8 | scale(pixel);
}

// The 24-bit colour (0x00RRGGBB) of a colour pattern's pixel, through the translation for
// indexed formats. The translation gives device colours (the device palette is blue-low), as
// the engine's own stretch of the same pattern does, so a pattern has one colour whatever its size.
DWORD ColourAt(const PatternRows &rows, const XLATEOBJ *xlate, LONG x, LONG y) {
  switch (rows.bits) {
    case 4:
    case 8: return Entry(xlate, rows.Index(x, y)) & 0xFFFFFF;
    case 16: return Rgb555(rows.Index(x, y));
    case 24:
    case 32: {
      const BYTE *p = rows.Row(y) + size_t(x) * (rows.bits / 8);
      return DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0];
    }
    default: return 0;
  }
}

// The 8 × 8 one-bit rows (from a one-bit pattern or a two-colour 24-bit one) enlarged twice in
// both directions and repeated 2 × 2 into the tile.
void Enlarge8x8(const BYTE rows8[8], BYTE *tile) {
  for (int r = 0; r < 8; r++) {
    WORD wide = 0;
    for (int b = 0; b < 8; b++)
      if (rows8[r] & (0x80 >> b)) wide |= WORD(0xC000 >> (2 * b));
    const BYTE row[4] = {BYTE(wide >> 8), BYTE(wide), BYTE(wide >> 8), BYTE(wide)};
    for (int copy : {2 * r, 2 * r + 1, 16 + 2 * r, 17 + 2 * r}) memcpy(tile + copy * 4, row, 4);
  }
}

DeviceBrush *Allocate(BRUSHOBJ *brush, WORD kind, DWORD foreground, DWORD background) {
  const DWORD tileBytes = kind == BRUSH_PATTERN_1BPP ? kTile1Bytes : kTile24Bytes;
  auto *made = static_cast<DeviceBrush *>(BRUSHOBJ_pvAllocRbrush(brush, ULONG(sizeof(DeviceBrush) + tileBytes)));
  if (!made) return nullptr;
  *made = {};
  made->kind = kind;
  made->foreground = foreground;
  made->background = background;
  made->bitsPerPixel = kind == BRUSH_PATTERN_1BPP ? 1 : 24;
  made->tileSize = kTile;
  memset(DeviceBrushTile(made), 0, tileBytes);
  return made;
}

DeviceBrush *RealizeHatch(BRUSHOBJ *brush, ULONG hatch, const XLATEOBJ *xlate) {
  const bool table = xlate && xlate->pulXlate;
  DeviceBrush *made =
      Allocate(brush, BRUSH_PATTERN_1BPP, table ? Entry(xlate, 1) : 0, table ? Entry(xlate, 0) : kWhite);
  if (!made) return nullptr;
  BYTE *tile = DeviceBrushTile(made);
  for (int y = 0; y < kTile; y++) {
    const BYTE bits = kHatches[hatch][y / 4];
    for (int k = 0; k < 4; k++) {
      const int high = bits >> (7 - 2 * k) & 1, low = bits >> (6 - 2 * k) & 1;
      tile[y * 4 + k] = BYTE((high ? 0xF0 : 0) | (low ? 0x0F : 0));
    }
  }
  return made;
}

// One-bit patterns and two-colour 8 × 8 24-bit ones.
DeviceBrush *RealizeOneBit(BRUSHOBJ *brush, const PatternRows &rows, const XLATEOBJ *xlate, DWORD first,
                           DWORD second) {
  DWORD foreground = 0, background = kWhite;
  if (rows.bits == 24) {
    foreground = SwapOuter(first), background = SwapOuter(second);
  } else if (xlate && xlate->pulXlate) {
    foreground = Entry(xlate, 0), background = Entry(xlate, 1);
  }
  DeviceBrush *made = Allocate(brush, BRUSH_PATTERN_1BPP, foreground, background);
  if (!made) return nullptr;
  BYTE *tile = DeviceBrushTile(made);
  if (Is8x8(rows)) {
    BYTE rows8[8];
    for (int r = 0; r < 8; r++) {
      rows8[r] = 0;
      for (int x = 0; x < 8; x++) {
        // A set tile bit marks the foreground: the clear bits of a one-bit pattern, the first
        // colour of a two-colour one.
        const bool set = rows.bits == 1 ? rows.Index(x, r) == 0 : ColourAt(rows, nullptr, x, r) == SwapOuter(first);
        if (set) rows8[r] |= BYTE(0x80 >> x);
      }
    }
    Enlarge8x8(rows8, tile);
  } else {
    for (int y = 0; y < kTile; y++)
      for (int x = 0; x < kTile; x++)
        if (rows.Index(x % rows.width, y % rows.height)) tile[y * 4 + x / 8] |= BYTE(0x80 >> (x & 7));
    for (DWORD i = 0; i < kTile1Bytes; i++) tile[i] = BYTE(~tile[i]);
  }
  if (!rows.topDown) ReverseRows(tile, 4);
  return made;
}

// A colour pattern repeated into the tile, pixel (x, y) from (x mod width, y mod height).
void TileColours(const PatternRows &rows, const XLATEOBJ *xlate, BYTE *tile) {
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++)
      PutBgr(tile + y * kTile24Row + x * 3, ColourAt(rows, xlate, x % rows.width, y % rows.height));
}

}  // namespace

BOOL PatternTwoColors(const SURFOBJ *pattern, DWORD *first, DWORD *second) {
  PatternRows rows;
  if (!RowsOf(pattern, &rows) || rows.bits != 24 || !Is8x8(rows)) return FALSE;
  DWORD values[2] = {0, 0};
  int count = 0;
  for (int y = 0; y < 8; y++) {
    const BYTE *row = rows.Row(y);
    for (int x = 0; x < 8; x++) {
      const BYTE *p = row + 3 * x;
      const DWORD value = DWORD(p[0]) << 16 | DWORD(p[1]) << 8 | p[2];
      if (count > 0 && value == values[0]) continue;
      if (count > 1 && value == values[1]) continue;
      if (count == 2) return FALSE;
      values[count++] = value;
    }
  }
  if (first) *first = values[0];
  if (second) *second = values[1];
  return TRUE;
}

BOOL PatternStretchTo32(Pdev *pdev, SURFOBJ *pattern, XLATEOBJ *xlate, BYTE *tile) {
  if (!pattern || !tile) return FALSE;
  const LONG w = pattern->sizlBitmap.cx, h = pattern->sizlBitmap.cy;
  if (w <= 0 || h <= 0 || (w == 8 && h == 8)) return FALSE;
  const LONG side = w <= 2 ? 4 : w <= 4 ? 8 : w <= 10 ? 16 : 32;
  HBITMAP bitmap = nullptr;
  SURFOBJ *temp = TempSurfaceCreate(pdev, side, side, BMF_24BPP, &bitmap);
  if (!temp) return FALSE;
  RECTL to = {0, 0, side, side};
  RECTL from = {0, 0, w, h};
  BOOL ok = EngStretchBlt(temp, pattern, nullptr, nullptr, xlate, nullptr, nullptr, &to, &from, nullptr, COLORONCOLOR);
  if (ok) {
    // The engine reads the pattern in picture order, so the tile needs no turning over.
    const BYTE *scan0 = static_cast<const BYTE *>(temp->pvScan0);
    for (int y = 0; y < kTile; y++) {
      const BYTE *row = scan0 + LONG_PTR(y % side) * temp->lDelta;
      for (int x = 0; x < kTile; x += side) memcpy(tile + y * kTile24Row + x * 3, row, size_t(side) * 3);
    }
  }
  TempSurfaceDelete(temp, bitmap);
  return ok;
}

BOOL APIENTRY DrvRealizeBrush(BRUSHOBJ *brush, SURFOBJ *target, SURFOBJ *pattern, SURFOBJ *, XLATEOBJ *xlate,
                              ULONG hatch) {
  Pdev *pdev = PdevOfSurface(target);
  if (!PdevCheck(pdev)) return FALSE;
  if (!brush) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DeviceBrush *made = nullptr;
  if (hatch < HS_DDI_MAX) {
    made = RealizeHatch(brush, hatch, xlate);
  } else {
    PatternRows rows;
    if (pattern && pattern->pvScan0 && BitsOf(pattern->iBitmapFormat) == 0) {
      // A format the printer has no reading for: a blank colour tile.
      made = Allocate(brush, BRUSH_PATTERN_24BPP, 0, kWhite);
      if (!made) return FALSE;
      brush->pvRbrush = made;
      return TRUE;
    }
    if (!RowsOf(pattern, &rows)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    DWORD first = 0, second = 0;
    if (rows.bits == 1 || (rows.bits == 24 && PatternTwoColors(pattern, &first, &second))) {
      made = RealizeOneBit(brush, rows, xlate, first, second);
    } else {
      made = Allocate(brush, BRUSH_PATTERN_24BPP, 0, kWhite);
      if (made) {
        BYTE *tile = DeviceBrushTile(made);
        const bool stretchable = rows.bits == 8 || rows.bits == 24;
        if (stretchable && PatternStretchTo32(pdev, pattern, rows.bits == 8 ? xlate : nullptr, tile)) {
          // Already in picture order.
        } else {
          TileColours(rows, xlate, tile);
          if (Is8x8(rows) ? !rows.topDown : rows.negative) ReverseRows(tile, kTile24Row);
        }
      }
    }
  }
  if (!made) return FALSE;
  brush->pvRbrush = made;
  return TRUE;
}
