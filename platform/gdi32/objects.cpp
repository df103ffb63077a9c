// GDI objects: fonts, stock objects and their deletion, each handle checked against the live
// objects of the process.
//
// Caveats: only fonts and the stock objects exist so far; a stock brush or pen is a handle
// without drawing state until device contexts use it.
#include <cstring>
#include <map>
#include <mutex>

#include "windows.h"
#include "wingdi.h"

namespace {

enum class Kind { Font, Brush, Pen, Palette };

struct GdiObject {
  Kind kind;
  LOGFONTW font;
  bool stock;
};

std::mutex gLock;
std::map<uintptr_t, GdiObject> gObjects;
uintptr_t gNext = 0x8000;

struct StockRow {
  int index;
  Kind kind;
  LONG height;          // fonts: cell height in logical units
  BYTE pitchAndFamily;  // fonts
};
constexpr StockRow kStock[] = {
    {WHITE_BRUSH,         Kind::Brush,   0,  0},
    {LTGRAY_BRUSH,        Kind::Brush,   0,  0},
    {GRAY_BRUSH,          Kind::Brush,   0,  0},
    {DKGRAY_BRUSH,        Kind::Brush,   0,  0},
    {BLACK_BRUSH,         Kind::Brush,   0,  0},  // 5
    {NULL_BRUSH,          Kind::Brush,   0,  0},
    {WHITE_PEN,           Kind::Pen,     0,  0},
    {BLACK_PEN,           Kind::Pen,     0,  0},
    {NULL_PEN,            Kind::Pen,     0,  0},
    {OEM_FIXED_FONT,      Kind::Font,    12, FIXED_PITCH | FF_MODERN},  // 10
    {ANSI_FIXED_FONT,     Kind::Font,    12, FIXED_PITCH | FF_MODERN},
    {ANSI_VAR_FONT,       Kind::Font,    12, VARIABLE_PITCH | FF_SWISS},
    {SYSTEM_FONT,         Kind::Font,    16, VARIABLE_PITCH | FF_SWISS},
    {DEVICE_DEFAULT_FONT, Kind::Font,    16, VARIABLE_PITCH | FF_SWISS},
    {DEFAULT_PALETTE,     Kind::Palette, 0,  0},  // 15
    {SYSTEM_FIXED_FONT,   Kind::Font,    16, FIXED_PITCH | FF_MODERN},
    {DEFAULT_GUI_FONT,    Kind::Font,    11, VARIABLE_PITCH | FF_SWISS},
    {DC_BRUSH,            Kind::Brush,   0,  0},
    {DC_PEN,              Kind::Pen,     0,  0},
};
static_assert(sizeof(kStock) / sizeof(kStock[0]) == DC_PEN);

// Stock handles are fixed numbers below the first created object.
constexpr uintptr_t kStockBase = 0x4000;

const GdiObject *Find(HGDIOBJ h, GdiObject &stockOut) {
  uintptr_t v = (uintptr_t)h;
  if (v >= kStockBase && v < kStockBase + 4 * (DC_PEN + 1) && (v - kStockBase) % 4 == 0) {
    for (const StockRow &r : kStock)
      if ((uintptr_t)r.index == (v - kStockBase) / 4) {
        stockOut = GdiObject{r.kind, LOGFONTW(), true};
        stockOut.font.lfHeight = r.height;
        stockOut.font.lfWeight = FW_NORMAL;
        stockOut.font.lfPitchAndFamily = r.pitchAndFamily;
        return &stockOut;
      }
    return nullptr;
  }
  auto it = gObjects.find(v);
  return it == gObjects.end() ? nullptr : &it->second;
}

}  // namespace

WINBASEAPI HFONT WINAPI CreateFontIndirectW(const LOGFONTW *lplf) {
  if (!lplf) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard<std::mutex> g(gLock);
  gNext += 4;
  GdiObject o{Kind::Font, *lplf, false};
  o.font.lfFaceName[LF_FACESIZE - 1] = 0;  // a name without its terminator is cut
  gObjects[gNext] = o;
  return (HFONT)gNext;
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
  if (!o->stock) gObjects.erase((uintptr_t)ho);
  return TRUE;
}

WINBASEAPI DWORD WINAPI GetObjectType(HGDIOBJ h) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(h, stock);
  if (!o) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  switch (o->kind) {
    case Kind::Font: return OBJ_FONT;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Pen: return OBJ_PEN;
    case Kind::Palette: return OBJ_PAL;
  }
  return 0;
}

// Fonts only: copies the LOGFONTW (at most c bytes) and returns the bytes copied; a null
// buffer asks for the size.
WINBASEAPI int WINAPI GetObjectW(HGDIOBJ h, int c, LPVOID pv) {
  std::lock_guard<std::mutex> g(gLock);
  GdiObject stock;
  const GdiObject *o = Find(h, stock);
  if (!o || o->kind != Kind::Font) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!pv) return sizeof(LOGFONTW);
  if (c <= 0) return 0;
  int n = c < (int)sizeof(LOGFONTW) ? c : (int)sizeof(LOGFONTW);
  memcpy(pv, &o->font, n);
  return n;
}
