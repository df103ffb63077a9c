// Rectangles of windows (FillRect, FrameRect, DrawFocusRect), arcs, the clip made smaller by a
// rectangle and the nearest colour a device shows.
//
// Caveats: Arc draws the arc as a polyline of short segments (one every two pixels of its
// length or so) with the selected pen, counter-clockwise; in GM_COMPATIBLE its box leaves out the
// right and bottom edges, as Ellipse does.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi32/dc_paths.h"
#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

namespace plat::gdi {

bool FrameSides(const RECT &r, RECT (&sides)[4]) {
  if (r.right < r.left || r.bottom < r.top) return false;
  sides[0] = {r.left, r.top, r.right, std::min(r.top + 1, r.bottom)};
  sides[1] = {r.left, std::max(r.bottom - 1, r.top), r.right, r.bottom};
  sides[2] = {r.left, r.top, std::min(r.left + 1, r.right), r.bottom};
  sides[3] = {std::max(r.right - 1, r.left), r.top, r.right, r.bottom};
  return true;
}

namespace {

// A brush handle, or a system colour index + 1 as FillRect takes it.
HBRUSH BrushArg(HBRUSH hbr) {
  uintptr_t v = (uintptr_t)hbr;
  if (v >= 1 && v <= COLOR_MENUBAR + 1) return GetSysColorBrush((int)v - 1);
  return hbr;
}

// Fills a rectangle of the context with `rop` (a pattern ROP code) and `hbr`.
BOOL PatRect(HDC hdc, const RECT &r, HBRUSH hbr, DWORD rop) {
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  // A brush fills without being selected into the context and out again.
  if (BrushInfo b; BrushInfoOf(hbr, b))
    return PatBltWith(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, rop, &b);
  HGDIOBJ was = SelectObject(hdc, hbr);
  if (!was) return FALSE;
  BOOL ok = PatBlt(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, rop);
  SelectObject(hdc, was);
  return ok;
}

// Fills the rectangles of the context in turn (the sides of a frame) as PatRect does each, the
// context and the brush found once; FALSE at the first that fails.
BOOL PatRects(HDC hdc, const RECT (&sides)[4], HBRUSH hbr, DWORD rop) {
  BrushInfo brush;
  if (!BrushInfoOf(hbr, brush)) {
    for (const RECT &r : sides)
      if (!PatRect(hdc, r, hbr, rop)) return FALSE;
    return TRUE;
  }
  PatBox boxes[4];
  size_t n = 0;
  for (const RECT &r : sides)
    if (r.right > r.left && r.bottom > r.top) boxes[n++] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  return PatBltsWith(hdc, boxes, n, rop, &brush);
}

// The brush of focus rectangles: every other pixel white, so PATINVERT inverts a dotted line.
HBRUSH FocusBrush() {
  static HBRUSH brush = [] {
    auto p = std::make_shared<PatternBits>();
    p->format = BMF_1BPP;
    p->size = {8, 8};
    p->stride = 4;
    p->bits.assign(32, 0);
    for (int y = 0; y < 8; ++y) p->bits[(size_t)y * 4] = (y & 1) ? 0x55 : 0xAA;
    p->colors = {0x000000, 0xFFFFFF};
    BrushInfo b;
    b.pattern = p;
    return (HBRUSH)AddBrush(b);
  }();
  return brush;
}

int ClipWithRect(HDC hdc, int left, int top, int right, int bottom, int mode) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return ERROR;
  return CombineClip(*dc, RegionFromRect(left, top, right, bottom), mode);
}

}  // namespace

}  // namespace plat::gdi

WINUSERAPI int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  if (!lprc || !hbr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return plat::gdi::PatRect(hDC, *lprc, plat::gdi::BrushArg(hbr), PATCOPY);
}

WINUSERAPI int WINAPI FrameRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
  if (!lprc || !hbr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A rectangle turned inside out is not drawn.
  RECT sides[4];
  if (!plat::gdi::FrameSides(*lprc, sides)) return 0;
  return plat::gdi::PatRects(hDC, sides, plat::gdi::BrushArg(hbr), PATCOPY);
}

WINUSERAPI BOOL WINAPI DrawFocusRect(HDC hDC, const RECT *lprc) {
  if (!lprc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  RECT r = *lprc;
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  const int cx = GetSystemMetrics(SM_CXFOCUSBORDER), cy = GetSystemMetrics(SM_CYFOCUSBORDER);
  HBRUSH b = plat::gdi::FocusBrush();
  // Four sides that do not overlap, so that every pixel is inverted once.
  LONG innerTop = std::min(r.top + cy, r.bottom), innerBottom = std::max(r.bottom - cy, innerTop);
  const RECT sides[4] = {{r.left, r.top, r.right, innerTop},
                         {r.left, innerBottom, r.right, r.bottom},
                         {r.left, innerTop, std::min(r.left + cx, r.right), innerBottom},
                         {std::max(r.right - cx, r.left + cx), innerTop, r.right, innerBottom}};
  return plat::gdi::PatRects(hDC, sides, b, PATINVERT);
}

WINBASEAPI BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const int mode = GetGraphicsMode(hdc);
  if (!mode) return FALSE;  // not a context (last error set)
  double l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  if (mode == GM_COMPATIBLE) {
    r -= 1;
    b -= 1;
  }
  double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
  if (rx <= 0 || ry <= 0) return TRUE;
  // Angles counter-clockwise on the screen (y grows downwards) of the two radials.
  double a0 = std::atan2(-(y3 - cy) / ry, (x3 - cx) / rx), a1 = std::atan2(-(y4 - cy) / ry, (x4 - cx) / rx);
  double sweep = a1 - a0;
  if (sweep <= 0) sweep += 2 * M_PI;
  int n = (int)std::clamp(std::ceil(sweep * std::max(rx, ry) / 2), 4.0, 4096.0);
  std::vector<POINT> pts((size_t)n + 1);
  for (int i = 0; i <= n; ++i) {
    double a = a0 + sweep * i / n;
    pts[(size_t)i] = {(LONG)std::lround(cx + rx * std::cos(a)), (LONG)std::lround(cy - ry * std::sin(a))};
  }
  return Polyline(hdc, pts.data(), (int)pts.size());
}

WINBASEAPI int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return plat::gdi::ClipWithRect(hdc, left, top, right, bottom, RGN_DIFF);
}

WINBASEAPI int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  return plat::gdi::ClipWithRect(hdc, left, top, right, bottom, RGN_AND);
}

WINBASEAPI COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color) {
  using namespace plat;
  ULONG format = BMF_32BPP;
  if (std::shared_ptr<gdi::Bitmap> bm = gdi::IsMemoryDc(hdc) ? gdi::MemoryDcBitmap(hdc) : nullptr) {
    format = bm->format;
  } else if (std::shared_ptr<gdi::PrinterDc> dc = gdi::DcOf(hdc)) {
    if (dc->surface) format = dc->surface->iBitmapFormat;
  } else {
    return CLR_INVALID;
  }
  ULONG r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  ULONG rgb = (r << 16) | (g << 8) | b;
  switch (format) {
    case BMF_1BPP: rgb = r + g + b >= 384 ? 0xFFFFFF : 0; break;
    case BMF_4BPP:
    case BMF_8BPP: {
      int bits = format == BMF_4BPP ? 4 : 8;
      const eng::Palette &p = eng::DefaultPalette(bits);
      rgb = eng::PaletteColor(p, eng::PaletteNearest(p, rgb, bits), bits);
      break;
    }
    case BMF_16BPP: {
      // Five bits a channel, widened back as the device shows them.
      auto widen = [](ULONG v) { return ((v >> 3) << 3) | (v >> 5); };
      rgb = (widen(r) << 16) | (widen(g) << 8) | widen(b);
      break;
    }
  }
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
