// Pens and the brushes beyond solid colours: CreatePen, ExtCreatePen, CreateHatchBrush,
// CreateDIBPatternBrushPt and CreateBrushIndirect, each checked as Windows documents the
// arguments and refused whole (ERROR_INVALID_PARAMETER) when they do not hold.
//
// Caveats: DIB_PAL_COLORS patterns and compressed or bit-field bitmaps are refused; a pattern
// bitmap is at most kMaxPatternPixels pixels; CreatePen's dashed styles draw solid when the pen
// is wider than one unit (as Windows does).
#include <cstring>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "windows.h"
#include "wingdi.h"

namespace plat::gdi {

namespace {

// The largest pattern bitmap a brush takes, and the most entries of a user dash style.
constexpr uint64_t kMaxPatternPixels = 1u << 22;
constexpr DWORD kMaxUserDashes = 16;

bool Refuse() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

// The bitmap of a packed DIB (header, colours, bits), rows copied top-down.
bool PatternFromPackedDib(const void *packed, PatternBits &out) {
  if (!packed) return Refuse();
  const BITMAPINFOHEADER &h = *(const BITMAPINFOHEADER *)packed;
  DibLayout dib;
  if (!DibLayoutOf(h, true, dib) || (uint64_t)dib.width * dib.height > kMaxPatternPixels) return Refuse();
  const uint8_t *colors = (const uint8_t *)packed + h.biSize;
  const uint8_t *bits = colors + sizeof(RGBQUAD) * dib.colorCount;
  out.format = dib.format;
  out.size = {dib.width, (LONG)dib.height};
  out.stride = (LONG)dib.stride;
  out.bits.resize((size_t)dib.stride * dib.height);
  for (int64_t row = 0; row < dib.height; ++row) {
    const uint8_t *from = bits + (dib.bottomUp ? dib.height - 1 - row : row) * dib.stride;
    memcpy(out.bits.data() + row * dib.stride, from, dib.stride);
  }
  const RGBQUAD *quads = (const RGBQUAD *)colors;
  for (DWORD i = 0; i < dib.colorCount; ++i)
    out.colors.push_back(quads[i].rgbRed | ((ULONG)quads[i].rgbGreen << 8) | ((ULONG)quads[i].rgbBlue << 16));
  return true;
}

// The drawing side of a LOGBRUSH: solid, null, hatched or a packed-DIB pattern.
bool BrushFromLog(const LOGBRUSH &lb, BrushInfo &out) {
  out = BrushInfo();
  switch (lb.lbStyle) {
    case BS_SOLID:
      out.color = lb.lbColor & 0x00FFFFFF;
      return true;
    case BS_NULL:
      out.null = true;
      return true;
    case BS_HATCHED:
      if (lb.lbHatch > HS_DIAGCROSS) return Refuse();
      out.color = lb.lbColor & 0x00FFFFFF;
      out.hatch = (int)lb.lbHatch;
      return true;
    case BS_DIBPATTERNPT: {
      if (lb.lbColor != DIB_RGB_COLORS) return Refuse();
      auto p = std::make_shared<PatternBits>();
      if (!PatternFromPackedDib((const void *)lb.lbHatch, *p)) return false;
      out.pattern = std::move(p);
      return true;
    }
  }
  return Refuse();
}

}  // namespace

}  // namespace plat::gdi

using namespace plat::gdi;

WINBASEAPI HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME || cWidth < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  PenInfo p;
  p.brush.color = color & 0x00FFFFFF;
  p.style = (DWORD)iStyle;
  if (cWidth > 1) {
    // A wide pen is geometric with round ends and joins; its dashes are not drawn.
    p.style = PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND |
              (iStyle == PS_NULL || iStyle == PS_INSIDEFRAME ? (DWORD)iStyle : (DWORD)PS_SOLID);
    p.width = (ULONG)cWidth;
  } else {
    p.width = 1;
  }
  return (HPEN)AddPen(p);
}

WINBASEAPI HPEN WINAPI ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH *plbrush, DWORD cStyle,
                                    const DWORD *pstyle) {
  auto fail = [] {
    SetLastError(ERROR_INVALID_PARAMETER);
    return (HPEN) nullptr;
  };
  const DWORD style = iPenStyle & PS_STYLE_MASK, cap = iPenStyle & PS_ENDCAP_MASK, join = iPenStyle & PS_JOIN_MASK;
  const DWORD type = iPenStyle & PS_TYPE_MASK;
  if (iPenStyle & ~(PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK | PS_TYPE_MASK)) return fail();
  if (!plbrush || style > PS_ALTERNATE || cap > PS_ENDCAP_FLAT || join > PS_JOIN_MITER || type > PS_GEOMETRIC)
    return fail();
  // A user style takes 1 to 16 lengths, not all zero; other styles take none.
  if (style == PS_USERSTYLE) {
    if (cStyle == 0 || cStyle > kMaxUserDashes || !pstyle) return fail();
    bool any = false;
    for (DWORD i = 0; i < cStyle; ++i) any |= pstyle[i] != 0;
    if (!any) return fail();
  } else if (cStyle != 0 || pstyle) {
    return fail();
  }
  PenInfo p;
  p.style = iPenStyle;
  if (type == PS_COSMETIC) {
    // Cosmetic pens are one pixel wide, of a solid colour, without ends or joins of their own;
    // PS_ALTERNATE is theirs alone.
    if (cWidth != 1 || plbrush->lbStyle != BS_SOLID || cap || join || style == PS_INSIDEFRAME) return fail();
  } else if (style == PS_ALTERNATE) {
    return fail();
  }
  if (!BrushFromLog(*plbrush, p.brush)) return nullptr;
  p.width = cWidth;
  if (style == PS_USERSTYLE) p.dashes.assign(pstyle, pstyle + cStyle);
  return (HPEN)AddPen(p);
}

WINBASEAPI HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
  if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  BrushInfo b;
  b.color = color & 0x00FFFFFF;
  b.hatch = iHatch;
  return (HBRUSH)AddBrush(b);
}

WINBASEAPI HBRUSH WINAPI CreateDIBPatternBrushPt(const VOID *lpPackedDIB, UINT iUsage) {
  LOGBRUSH lb = {BS_DIBPATTERNPT, iUsage, (ULONG_PTR)lpPackedDIB};
  return CreateBrushIndirect(&lb);
}

WINBASEAPI HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH *plbrush) {
  BrushInfo b;
  if (!plbrush) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!BrushFromLog(*plbrush, b)) return nullptr;
  return (HBRUSH)AddBrush(b);
}
