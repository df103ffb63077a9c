// GDI objects: fonts, solid brushes, regions, the bitmaps of memory contexts, logical palettes,
// stock objects and their deletion, each handle checked against the live objects of the process.
//
// Palettes: every context starts with the stock DEFAULT_PALETTE (the 20 static colours);
// SelectPalette swaps the context's palette and RealizePalette maps it. The machine's devices are
// not palette devices (no system palette), so realising maps no entry and drawing ignores the
// palette.
//
// Caveats: pens and hatched or pattern brushes are made in pens_brushes.cpp; regions are
// rectangle lists (no elliptic or polygonal regions).
#include <algorithm>
#include <atomic>
#include <climits>
#include <iterator>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/handle_table.h"
#include "windows.h"
#include "wingdi.h"

namespace {

enum class Kind { Font, Brush, Pen, Palette, Region, Bitmap };

struct GdiObject {
  Kind kind = Kind::Font;
  LOGFONTW font{};
  bool stock = false;
  plat::gdi::Rects region;
  plat::gdi::BrushInfo brush;
  plat::gdi::PenInfo pen;
  std::shared_ptr<plat::gdi::Bitmap> bitmap;
  std::vector<PALETTEENTRY> palette;
  int selected = 0;
};

// The static colours of the stock default palette.
constexpr PALETTEENTRY kDefaultPalette[20] = {
    {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0},
    {0x00, 0x00, 0x80, 0}, {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0xC0, 0xDC, 0xC0, 0}, {0xA6, 0xCA, 0xF0, 0}, {0xFF, 0xFB, 0xF0, 0}, {0xA0, 0xA0, 0xA4, 0},
    {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0x00, 0},
    {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0},
};

// The palette selected into each context that selected one; the others have the default. An
// entry outlives its context harmlessly: context handles are never used again.
std::map<HDC, HPALETTE> gSelectedPalettes;

std::mutex gLock;
std::map<uintptr_t, GdiObject> gObjects;
uintptr_t gNext = 0x8000;
// How many objects have left the table: a description a thread took while the count was the
// same still holds (fonts and brushes do not change once made, handles are never given again).
std::atomic<uint64_t> gDeletions{0};

struct StockRow {
  int index;
  Kind kind;
  LONG height;          // fonts: cell height in logical units
  BYTE pitchAndFamily;  // fonts
  COLORREF color;       // brushes
};
constexpr COLORREF kNone = 0xFFFFFFFF;  // the null brush
constexpr COLORREF kDc = 0xFFFFFFFE;    // DC_BRUSH: the context's colour
constexpr StockRow kStock[] = {
    {WHITE_BRUSH,         Kind::Brush,   0,  0,                          0xFFFFFF},
    {LTGRAY_BRUSH,        Kind::Brush,   0,  0,                          0xC0C0C0},
    {GRAY_BRUSH,          Kind::Brush,   0,  0,                          0x808080},
    {DKGRAY_BRUSH,        Kind::Brush,   0,  0,                          0x404040},
    {BLACK_BRUSH,         Kind::Brush,   0,  0,                          0x000000},  // 5
    {NULL_BRUSH,          Kind::Brush,   0,  0,                          kNone},
    {WHITE_PEN,           Kind::Pen,     0,  0,                          0xFFFFFF},
    {BLACK_PEN,           Kind::Pen,     0,  0,                          0},
    {NULL_PEN,            Kind::Pen,     0,  0,                          kNone},
    {OEM_FIXED_FONT,      Kind::Font,    12, FIXED_PITCH | FF_MODERN,    0},  // 10
    {ANSI_FIXED_FONT,     Kind::Font,    12, FIXED_PITCH | FF_MODERN,    0},
    {ANSI_VAR_FONT,       Kind::Font,    12, VARIABLE_PITCH | FF_SWISS,  0},
    {SYSTEM_FONT,         Kind::Font,    16, VARIABLE_PITCH | FF_SWISS,  0},
    {DEVICE_DEFAULT_FONT, Kind::Font,    16, VARIABLE_PITCH | FF_SWISS,  0},
    {DEFAULT_PALETTE,     Kind::Palette, 0,  0,                          0},  // 15
    {SYSTEM_FIXED_FONT,   Kind::Font,    16, FIXED_PITCH | FF_MODERN,    0},
    {DEFAULT_GUI_FONT,    Kind::Font,    11, VARIABLE_PITCH | FF_SWISS,  0},
    {DC_BRUSH,            Kind::Brush,   0,  0,                          kDc},
    {DC_PEN,              Kind::Pen,     0,  0,                          kDc},
};
static_assert(sizeof(kStock) / sizeof(kStock[0]) == DC_PEN);

// Stock handles are fixed numbers below the first created object.
constexpr uintptr_t kStockBase = 0x4000;

// The stock row of a stock handle; null for any other value.
const StockRow *StockRowOf(uintptr_t v) {
  if (v < kStockBase || v >= kStockBase + 4 * (DC_PEN + 1) || (v - kStockBase) % 4 != 0) return nullptr;
  for (const StockRow &r : kStock)
    if ((uintptr_t)r.index == (v - kStockBase) / 4) return &r;
  return nullptr;
}

// The brush of a stock row (of any kind: a stock pen draws with it).
plat::gdi::BrushInfo StockBrush(const StockRow &r) {
  plat::gdi::BrushInfo b;
  b.null = r.color == kNone;
  b.dcBrush = r.color == kDc;
  b.color = r.color >= kDc ? 0 : r.color;
  return b;
}

// The logical font of a stock row.
LOGFONTW StockFont(const StockRow &r) {
  LOGFONTW lf{};
  lf.lfHeight = r.height;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = r.pitchAndFamily;
  return lf;
}

const GdiObject *Find(HGDIOBJ h, GdiObject &stockOut) {
  uintptr_t v = (uintptr_t)h;
  if (v >= kStockBase && v < kStockBase + 4 * (DC_PEN + 1)) {
    const StockRow *r = StockRowOf(v);
    if (!r) return nullptr;
    stockOut = GdiObject();
    stockOut.kind = r->kind;
    stockOut.stock = true;
    stockOut.font = StockFont(*r);
    stockOut.brush = StockBrush(*r);
    // A stock pen is cosmetic, one pixel, solid (NULL_PEN: PS_NULL).
    stockOut.pen.brush = stockOut.brush;
    stockOut.pen.brush.dcBrush = false;
    stockOut.pen.dcPen = r->color == kDc;
    stockOut.pen.style = r->color == kNone ? PS_NULL : PS_SOLID;
    if (r->kind == Kind::Palette) stockOut.palette.assign(std::begin(kDefaultPalette), std::end(kDefaultPalette));
    return &stockOut;
  }
  auto it = gObjects.find(v);
  return it == gObjects.end() ? nullptr : &it->second;
}

// The kind of an object or stock handle, without describing a stock object as Find does.
bool KindOf(HGDIOBJ h, Kind &kind) {
  uintptr_t v = (uintptr_t)h;
  if (const StockRow *r = StockRowOf(v)) {
    kind = r->kind;
    return true;
  }
  auto it = gObjects.find(v);
  if (it == gObjects.end()) return false;
  kind = it->second.kind;
  return true;
}

HGDIOBJ Add(GdiObject &&o) {
  std::lock_guard<std::mutex> g(gLock);
  gNext += 4;
  gObjects[gNext] = std::move(o);
  return (HGDIOBJ)gNext;
}

GdiObject Object(Kind kind) {
  GdiObject o;
  o.kind = kind;
  return o;
}

// A live region for an update, or null (ERROR_INVALID_HANDLE set). The caller holds gLock.
GdiObject *RegionLocked(HRGN h) {
  auto it = gObjects.find((uintptr_t)h);
  if (it == gObjects.end() || it->second.kind != Kind::Region) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return &it->second;
}

}  // namespace

namespace plat::gdi {

bool RegionOf(HGDIOBJ h, Rects &out) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gObjects.find((uintptr_t)h);
  if (it == gObjects.end() || it->second.kind != Kind::Region) return false;
  out = it->second.region;
  return true;
}

namespace {

// The description `field` of an object of kind `kind`, made by `fromStock` for a stock object
// (without the table: the paint of every window takes one); false when `h` is no such object.
// The description of the object of that kind the calling thread found last in the table is kept
// with the count of deletions it was found under: a paint's calls describe the same brushes and
// fonts again and again.
template <class T>
bool DescriptionOf(HGDIOBJ h, Kind kind, T GdiObject::*field, T (*fromStock)(const StockRow &), T &out) {
  if (const StockRow *r = StockRowOf((uintptr_t)h)) {
    if (r->kind != kind) return false;
    out = fromStock(*r);
    return true;
  }
  thread_local plat::LastFound<std::pair<uintptr_t, Kind>, T> last;
  const uint64_t deletions = gDeletions.load(std::memory_order_acquire);
  if (const T *kept = last.Get({(uintptr_t)h, kind}, deletions)) {
    out = *kept;
    return true;
  }
  std::lock_guard<std::mutex> g(gLock);
  auto it = gObjects.find((uintptr_t)h);
  if (it == gObjects.end() || it->second.kind != kind) return false;
  out = it->second.*field;
  last.Set({(uintptr_t)h, kind}, deletions, out);
  return true;
}

}  // namespace

bool BrushInfoOf(HGDIOBJ h, BrushInfo &out) {
  return DescriptionOf(h, Kind::Brush, &GdiObject::brush, StockBrush, out);
}

bool FontInfoOf(HGDIOBJ h, LOGFONTW &out) {
  return DescriptionOf(h, Kind::Font, &GdiObject::font, StockFont, out);
}

HGDIOBJ AddBrush(const BrushInfo &b) {
  GdiObject o = Object(Kind::Brush);
  o.brush = b;
  return Add(std::move(o));
}

bool PenInfoOf(HGDIOBJ h, PenInfo &out) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(h, stock);
  if (!o || o->kind != Kind::Pen) return false;
  out = o->pen;
  return true;
}

HGDIOBJ AddPen(const PenInfo &p) {
  GdiObject o = Object(Kind::Pen);
  o.pen = p;
  return Add(std::move(o));
}

std::shared_ptr<Bitmap> BitmapOf(HGDIOBJ h) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gObjects.find((uintptr_t)h);
  if (it == gObjects.end() || it->second.kind != Kind::Bitmap) return nullptr;
  return it->second.bitmap;
}

HBITMAP StockBitmap() {
  static HBITMAP stock = [] {
    GdiObject o = Object(Kind::Bitmap);
    o.stock = true;
    o.bitmap = std::make_shared<Bitmap>();
    o.bitmap->bits.assign(4, 0);
    o.bitmap->colors = {0x000000, 0xFFFFFF};
    return (HBITMAP)Add(std::move(o));
  }();
  return stock;
}

HGDIOBJ AddBitmap(std::shared_ptr<Bitmap> b) {
  GdiObject o = Object(Kind::Bitmap);
  o.bitmap = std::move(b);
  return Add(std::move(o));
}

void MarkSelected(HGDIOBJ h, int delta) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gObjects.find((uintptr_t)h);
  if (it != gObjects.end()) it->second.selected += delta;
}

void MarkSwapped(HGDIOBJ out, HGDIOBJ in) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gObjects.find((uintptr_t)out);
  if (it != gObjects.end()) --it->second.selected;
  it = gObjects.find((uintptr_t)in);
  if (it != gObjects.end()) ++it->second.selected;
}

}  // namespace plat::gdi

using plat::gdi::Rects;

WINBASEAPI HFONT WINAPI CreateFontIndirectW(const LOGFONTW *lplf) {
  if (!lplf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  GdiObject o;
  o.font = *lplf;
  o.font.lfFaceName[LF_FACESIZE - 1] = 0;  // a name without its terminator is cut
  return (HFONT)Add(std::move(o));
}

WINBASEAPI HGDIOBJ WINAPI GetStockObject(int i) {
  for (const StockRow &r : kStock)
    if (r.index == i) return (HGDIOBJ)(kStockBase + 4 * (uintptr_t)i);
  return nullptr;
}

WINBASEAPI BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(ho, stock);
  if (!o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (o->selected > 0) {
    // Windows refuses to delete an object that a context still uses.
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!o->stock) {
    gObjects.erase((uintptr_t)ho);
    gDeletions.fetch_add(1, std::memory_order_release);
  }
  return TRUE;
}

WINBASEAPI DWORD WINAPI GetObjectType(HGDIOBJ h) {
  {
    std::lock_guard<std::mutex> g(gLock);
    Kind kind;
    if (KindOf(h, kind)) {
      switch (kind) {
        case Kind::Font: return OBJ_FONT;
        case Kind::Brush: return OBJ_BRUSH;
        case Kind::Pen: return OBJ_PEN;
        case Kind::Palette: return OBJ_PAL;
        case Kind::Region: return OBJ_REGION;
        case Kind::Bitmap: return OBJ_BITMAP;
      }
    }
  }
  if (plat::gdi::IsMemoryDc((HDC)h)) return OBJ_MEMDC;
  if (plat::gdi::DcOf((HDC)h)) return OBJ_DC;  // sets ERROR_INVALID_HANDLE when it is not one
  return 0;
}

// ---- Brushes ---------------------------------------------------------------------------------

WINBASEAPI HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  GdiObject o = Object(Kind::Brush);
  o.brush.color = color & 0x00FFFFFF;
  return (HBRUSH)Add(std::move(o));
}

// ---- Regions ---------------------------------------------------------------------------------

WINBASEAPI HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  GdiObject o = Object(Kind::Region);
  o.region = plat::gdi::RegionFromRect(x1, y1, x2, y2);
  return (HRGN)Add(std::move(o));
}

WINBASEAPI HRGN WINAPI CreateRectRgnIndirect(const RECT *lprect) {
  if (!lprect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

WINBASEAPI BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *o = RegionLocked(hrgn);
  if (!o) return FALSE;
  o->region = plat::gdi::RegionFromRect(left, top, right, bottom);
  return TRUE;
}

WINBASEAPI int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  if (iMode < RGN_AND || iMode > RGN_COPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *dst = RegionLocked(hrgnDst), *a = dst ? RegionLocked(hrgnSrc1) : nullptr;
  GdiObject *b = a && iMode != RGN_COPY ? RegionLocked(hrgnSrc2) : a;
  if (!dst || !a || !b) return ERROR;
  dst->region = plat::gdi::RegionCombine(a->region, b->region, iMode);
  return plat::gdi::RegionComplexity(dst->region);
}

WINBASEAPI int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *o = RegionLocked(hrgn);
  if (!o) return ERROR;
  // A move that would carry the region out of the coordinate space is refused whole.
  for (const RECTL &r : o->region)
    if ((int64_t)r.left + x < INT32_MIN || (int64_t)r.right + x > INT32_MAX || (int64_t)r.top + y < INT32_MIN ||
        (int64_t)r.bottom + y > INT32_MAX) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
    }
  for (RECTL &r : o->region) r.left += x, r.right += x, r.top += y, r.bottom += y;
  return plat::gdi::RegionComplexity(o->region);
}

WINBASEAPI int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *o = RegionLocked(hrgn);
  if (!o) return ERROR;
  if (!lprc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  RECTL b = plat::gdi::RegionBounds(o->region);
  *lprc = {b.left, b.top, b.right, b.bottom};
  return plat::gdi::RegionComplexity(o->region);
}

WINBASEAPI BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *a = RegionLocked(hrgn1), *b = a ? RegionLocked(hrgn2) : nullptr;
  if (!a || !b) return ERROR;
  if (a->region.size() != b->region.size()) return FALSE;
  for (size_t i = 0; i < a->region.size(); ++i)
    if (memcmp(&a->region[i], &b->region[i], sizeof(RECTL))) return FALSE;
  return TRUE;
}

WINBASEAPI BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject *o = RegionLocked(hrgn);
  if (!o) return FALSE;
  for (const RECTL &r : o->region)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return TRUE;
  return FALSE;
}

// Fonts: copies the LOGFONTW (at most c bytes) and returns the bytes copied; a null buffer asks
// for the size. Palettes: the WORD count of their entries.
WINBASEAPI int WINAPI GetObjectW(HGDIOBJ h, int c, LPVOID pv) {
  LOGFONTW font;
  if (plat::gdi::FontInfoOf(h, font)) {
    if (!pv) return sizeof(LOGFONTW);
    if (c <= 0) return 0;
    int n = c < (int)sizeof(LOGFONTW) ? c : (int)sizeof(LOGFONTW);
    memcpy(pv, &font, n);
    return n;
  }
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(h, stock);
  if (!o || o->kind != Kind::Palette) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!pv) return sizeof(WORD);
  if (c < (int)sizeof(WORD)) return 0;
  const WORD count = (WORD)o->palette.size();
  memcpy(pv, &count, sizeof count);
  return sizeof(WORD);
}

// ---- Palettes ---------------------------------------------------------------------------------

WINBASEAPI HPALETTE WINAPI CreatePalette(const LOGPALETTE *plpal) {
  if (!plpal || plpal->palNumEntries == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  GdiObject o = Object(Kind::Palette);
  o.palette.assign(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
  return (HPALETTE)Add(std::move(o));
}

WINBASEAPI UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pPalEntries) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(hpal, stock);
  if (!o || o->kind != Kind::Palette) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const size_t count = o->palette.size();
  if (!pPalEntries) return (UINT)count;
  if (iStart >= count) return 0;
  const UINT n = (UINT)std::min<size_t>(cEntries, count - iStart);
  for (UINT i = 0; i < n; i++) pPalEntries[i] = o->palette[iStart + i];
  return n;
}

namespace {

bool IsContext(HDC hdc) {
  const DWORD type = GetObjectType(hdc);
  return type == OBJ_DC || type == OBJ_MEMDC;
}

}  // namespace

WINBASEAPI HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd) {
  (void)bForceBkgd;  // foreground or background matters to a system palette only
  if (!IsContext(hdc) || GetObjectType(hPal) != OBJ_PAL) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  std::lock_guard<std::mutex> g(gLock);
  auto it = gSelectedPalettes.find(hdc);
  const HPALETTE previous = it == gSelectedPalettes.end() ? (HPALETTE)GetStockObject(DEFAULT_PALETTE) : it->second;
  gSelectedPalettes[hdc] = hPal;
  return previous;
}

WINBASEAPI UINT WINAPI RealizePalette(HDC hdc) {
  if (!IsContext(hdc)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return (UINT)GDI_ERROR;
  }
  return 0;  // no system palette to map entries into
}
