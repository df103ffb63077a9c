// GDI objects inside the machine that device contexts use: regions (as rectangles), brushes
// and the bitmaps of memory contexts. Shared by the object calls (objects.cpp), the printer
// contexts (printer_dc.cpp, dc_draw.cpp) and memory contexts (memory_dc.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "windows.h"
#include "winddi.h"

namespace plat::gdi {

// A region: disjoint rectangles in bands (rectangles of one band share top and bottom; bands go
// top to bottom, rectangles left to right; touching rectangles of a band are merged and equal
// neighbouring bands joined), as Windows keeps regions.
using Rects = std::vector<RECTL>;

// The region of one rectangle (empty when it has no area); corners are put in order.
Rects RegionFromRect(int64_t l, int64_t t, int64_t r, int64_t b);
// a op b for RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF; a for RGN_COPY. Both in band form; the time
// grows with the count of their rectangles and bands, not its square.
Rects RegionCombine(const Rects &a, const Rects &b, int mode);
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionComplexity(const Rects &r);
RECTL RegionBounds(const Rects &r);

// The rectangles of a live region, false when `h` is not one.
bool RegionOf(HGDIOBJ h, Rects &out);

// The bitmap of a pattern brush: top-down rows of `format` (BMF_*), DWORD aligned, and the
// colours of an indexed format (0x00BBGGRR).
struct PatternBits {
  ULONG format = BMF_1BPP;
  SIZEL size{0, 0};
  LONG stride = 0;
  std::vector<uint8_t> bits;
  std::vector<ULONG> colors;
};

// A brush as drawing sees it: nothing (NULL_BRUSH), a solid colour, a hatch (HS_*) in `color`
// or a pattern; DC_BRUSH takes the context's colour.
struct BrushInfo {
  bool null = false;
  bool dcBrush = false;
  COLORREF color = 0;
  int hatch = -1;                                // HS_* of a hatched brush, else -1
  std::shared_ptr<const PatternBits> pattern;    // a pattern brush's bitmap
};
bool BrushInfoOf(HGDIOBJ h, BrushInfo &out);
// The logical font of a font object (stock or made), as GetObjectW answers it; false when `h`
// is no font.
bool FontInfoOf(HGDIOBJ h, LOGFONTW &out);
HGDIOBJ AddBrush(const BrushInfo &b);

// A pen: its style word (PS_*), width (device units for cosmetic pens, world units for
// geometric ones), the brush it draws with and its user dashes.
struct PenInfo {
  DWORD style = PS_SOLID;
  ULONG width = 0;
  BrushInfo brush;
  bool dcPen = false;          // DC_PEN: the context's pen colour
  std::vector<DWORD> dashes;   // PS_USERSTYLE
  bool Null() const { return (style & PS_STYLE_MASK) == PS_NULL || brush.null; }
  bool Geometric() const { return (style & PS_TYPE_MASK) == PS_GEOMETRIC; }
};
bool PenInfoOf(HGDIOBJ h, PenInfo &out);
HGDIOBJ AddPen(const PenInfo &p);

// The bitmap of a memory context: rows of `format` (BMF_*), top-down, DWORD aligned, and the
// colours of an indexed format (0x00BBGGRR).
struct Bitmap {
  ULONG format = BMF_1BPP;
  SIZEL size{1, 1};
  LONG stride = 4;
  bool bottomUp = false;          // the caller's rows (a DIB section) run bottom-up
  std::vector<uint8_t> bits;      // as the caller sees them
  std::vector<ULONG> colors;
  int selected = 0;               // memory contexts it is selected into
  // Row y counted from the top.
  const uint8_t *Row(LONG y) const {
    return bits.data() + (size_t)(bottomUp ? size.cy - 1 - y : y) * stride;
  }
};
std::shared_ptr<Bitmap> BitmapOf(HGDIOBJ h);
// The 1 x 1 monochrome bitmap a memory context starts with (never deleted).
HBITMAP StockBitmap();
// Adds an object of the machine's own kinds; returns its handle.
HGDIOBJ AddBitmap(std::shared_ptr<Bitmap> b);

// Counts the contexts an object is selected into, so that DeleteObject refuses it meanwhile.
void MarkSelected(HGDIOBJ h, int delta);
// `out` leaves a context and `in` takes its place (one count each way).
void MarkSwapped(HGDIOBJ out, HGDIOBJ in);

// Memory contexts (memory_dc.cpp): the bitmap selected into one, or null (last error
// ERROR_INVALID_HANDLE) when `hdc` is not a memory context.
std::shared_ptr<Bitmap> MemoryDcBitmap(HDC hdc);
bool IsMemoryDc(HDC hdc);
// SelectObject of `h` (of GetObjectType `type`) and DeleteDC of a memory context; false when
// `hdc` is not one.
bool MemoryDcSelect(HDC hdc, HGDIOBJ h, DWORD type, HGDIOBJ &was);
bool MemoryDcDelete(HDC hdc);
// The brush selected into a memory context (paths.cpp keeps it); the white brush before any.
HGDIOBJ MemoryDcBrush(HDC hdc);

}  // namespace plat::gdi
