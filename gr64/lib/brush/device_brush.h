// Device brushes, the paint request every drawing operation fills, and the selectors that put a
// brush (pattern record) and the paint colours (colour record) in force only when they change.
#pragma once
#include <windows.h>
#include <winddi.h>

struct Pdev;

enum DeviceBrushKind : WORD {
  BRUSH_SOLID = 0,
  BRUSH_PATTERN_1BPP = 2,
  BRUSH_PATTERN_24BPP = 3,
};

// A brush as the printer fills with it: a solid colour or a 32 × 32 tile. A realised pattern
// brush is followed in its memory by its tile (DeviceBrushTile); the Pdev's solid brush has none.
struct DeviceBrush {
  WORD kind;             // DeviceBrushKind
  WORD originX, originY; // brush origin modulo 256, set for each use
  DWORD foreground;      // 0x00RRGGBB; the colour of set bits of a one-bit tile
  DWORD background;      // 0x00RRGGBB; the colour of clear bits
  WORD bitsPerPixel;     // of the tile: 1 or 24
  WORD tileSize;         // pixels square: 32 (0 for a solid brush)
  DWORD hostIcm;         // BR_HOST_ICM of the brush object, set for each use
};

// The tile behind a realised pattern brush.
inline BYTE *DeviceBrushTile(DeviceBrush *brush) { return reinterpret_cast<BYTE *>(brush + 1); }

// The paint of one drawing operation, handed to DrawSelectColor and DrawSelectBkMode. Colours
// enter in device order (0x00RRGGBB); PaintRequestSwapColors turns them into the order the
// colour record carries them in (red in the low byte).
struct PaintRequest {
  BYTE foregroundMix;
  WORD bkMode;          // 1 transparent, 2 opaque
  DWORD color2;         // the brush's background (or white)
  DWORD color1;         // the paint: brush foreground, solid colour or line colour
  DWORD color3;         // the stroke colour of a stroke-and-fill, else 0
  WORD strokeAndFill;   // 1 when color3 is present
  WORD usage;           // PaintUsage
  DWORD hostIcm;        // BR_HOST_ICM of the brush object
};

enum PaintUsage : WORD {
  PAINT_FILL = 0,
  PAINT_STROKE = 1,
  PAINT_TEXT = 2,
  PAINT_STROKE_AND_FILL = 3,
  PAINT_IMAGE = 4,
};

enum : WORD { BKMODE_TRANSPARENT = 1, BKMODE_OPAQUE = 2 };

// Exchanges bits 0-7 and 16-23 of a colour.
inline DWORD ColorSwapRB(DWORD colour) {
  return (colour & 0xFF00FF00u) | ((colour & 0xFF) << 16) | ((colour >> 16) & 0xFF);
}
// Foreground MIX from bits 0-7 of `mix`; transparent background when bits 8-15 are R2_NOP, else
// opaque; the stroke-and-fill flag when `strokeAndFill` is 1. Always TRUE.
BOOL PaintRequestFromMix(Pdev *pdev, MIX mix, PaintRequest *request, DWORD strokeAndFill);
// The first and second colour into record order, and the third when it is not 0.
void PaintRequestSwapColors(PaintRequest *request);

// The brush to fill with: none without a brush object; a pattern brush's realisation (the
// engine asks DrvRealizeBrush when needed) with its origin modulo 256; for a solid brush the
// Pdev's solid brush holding its colour on white. The host-ICM flag is taken from the object.
DeviceBrush *BrushForDraw(Pdev *pdev, SURFOBJ *surface, BRUSHOBJ *brush, POINTL *origin);
// True when an 8 × 8 24-bit pattern holds at most two colours: each pixel's bytes b0, b1, b2 read
// as b0·65536 + b1·256 + b2; `first` the first pixel's value, `second` the first that differs
// (0 with one colour).
BOOL PatternTwoColors(const SURFOBJ *pattern, DWORD *first, DWORD *second);
// A pattern not 8 × 8 stretched through `xlate` onto a 4, 8, 16 or 32 pixel square (by its
// width) and repeated into the 32 × 32 24-bit `tile` (3072 bytes). FALSE, the tile untouched or
// partly written, for an 8 × 8 pattern or any failure.
BOOL PatternStretchTo32(Pdev *pdev, SURFOBJ *pattern, XLATEOBJ *xlate, BYTE *tile);

// The Pdev's solid brush set to `foreground` on `background`, origin 0,0.
DeviceBrush *SolidBrush(Pdev *pdev, DWORD foreground, DWORD background, DWORD hostIcm);

// Puts a brush in force: the pattern record is written when no brush is in force, when the
// kind changes, and for every use of a pattern brush (its tile is not remembered). FALSE for no
// brush or when the record cannot be placed; the drawing state then keeps its old values.
BOOL DrawSelectBrush(Pdev *pdev, const DeviceBrush *brush);
// Puts the paint colours in force: the colour record is written when the usage, background
// mode or stroke-and-fill flag change, or a colour in use changes; a change of the host-ICM
// flag alone writes nothing. FALSE when the record cannot be placed.
BOOL DrawSelectColor(Pdev *pdev, const PaintRequest *request);
