// Drawing on printer device contexts: text (ExtTextOutW) and device-independent bitmaps
// (StretchDIBits). A call is handed to the graphics library's hook when its surface hooks it
// (DrvTextOut, DrvStretchBlt, DrvStretchBltROP), else drawn by the engine on a bitmap surface.
// On a banding surface the calls of the open page are recorded and replayed per band.
//
// Caveats: device pixels only, text aligned at the top left of its cell with a transparent
// background (ETO_OPAQUE is ignored); no mirroring (negative extents are refused); a source
// rectangle must lie inside the bitmap; DIB_PAL_COLORS and compressed bitmaps are refused;
// stretching is always COLORONCOLOR.
#include <algorithm>
#include <cstring>

#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"
#include "zeptsim/engine.h"

namespace plat::gdi {

namespace {

typedef BOOL(APIENTRY *FnTextOut)(SURFOBJ *, STROBJ *, FONTOBJ *, CLIPOBJ *, RECTL *, RECTL *, BRUSHOBJ *,
                                  BRUSHOBJ *, POINTL *, MIX);
typedef BOOL(APIENTRY *FnStretchBlt)(SURFOBJ *, SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, COLORADJUSTMENT *,
                                     POINTL *, RECTL *, RECTL *, POINTL *, ULONG);
typedef BOOL(APIENTRY *FnStretchBltROP)(SURFOBJ *, SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, COLORADJUSTMENT *,
                                        POINTL *, RECTL *, RECTL *, POINTL *, ULONG, BRUSHOBJ *, DWORD);

// Most characters of one ExtTextOutW call, and the largest bitmap StretchDIBits takes (bits).
constexpr UINT kMaxChars = 8192;
constexpr uint64_t kMaxDibBytes = 256ull << 20;

bool Intersect(const RECTL &a, const RECTL &b, RECTL &out) {
  out = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return out.left < out.right && out.top < out.bottom;
}

RECTL Offset(const RECTL &r, POINTL o) {
  return {(LONG)((int64_t)r.left - o.x), (LONG)((int64_t)r.top - o.y), (LONG)((int64_t)r.right - o.x),
          (LONG)((int64_t)r.bottom - o.y)};
}

// A COLORREF as a pixel value of the surface's format.
ULONG SurfacePixel(const SURFOBJ *so, COLORREF c) {
  ULONG r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  ULONG rgb = (r << 16) | (g << 8) | b;
  switch (so->iBitmapFormat) {
    case BMF_1BPP: return r + g + b >= 384 ? 1 : 0;
    case BMF_4BPP: return eng::PaletteNearest(eng::DefaultPalette(4), rgb, 4);
    case BMF_8BPP: return eng::PaletteNearest(eng::DefaultPalette(8), rgb, 8);
    case BMF_16BPP: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
  }
  return rgb;
}

bool DrawText(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  SURFOBJ *so = dc.surface;
  FONTOBJ *pfo = ZeptEngCreateFont(&call.font);
  if (!pfo) return false;
  LONG x = (LONG)((int64_t)call.x - origin.x), y = (LONG)((int64_t)call.y - origin.y);
  const LONG *dx = call.dx.empty() ? nullptr : call.dx.data();
  // The string is placed by its baseline: measure the ascent of a string on the top line.
  STROBJ *probe = ZeptEngCreateString(pfo, (LPCWSTR)call.text.c_str(), (ULONG)call.text.size(), x, y, dx,
                                      call.glyphIndices);
  if (!probe) {
    ZeptEngDeleteFont(pfo);
    return false;
  }
  LONG ascent = y - probe->rclBkGround.top;
  ZeptEngDeleteString(probe);
  STROBJ *pstro = ZeptEngCreateString(pfo, (LPCWSTR)call.text.c_str(), (ULONG)call.text.size(), x,
                                      (LONG)((int64_t)y + ascent), dx, call.glyphIndices);
  if (!pstro) {
    ZeptEngDeleteFont(pfo);
    return false;
  }
  RECTL band = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy}, area;
  bool visible = Intersect(band, pstro->rclBkGround, area);
  if (visible && call.clipped) visible = Intersect(area, Offset(call.clip, origin), area);
  bool ok = true;
  if (visible) {
    RECTL clipRect = band;
    if (call.clipped) Intersect(band, Offset(call.clip, origin), clipRect);
    CLIPOBJ *pco = ZeptEngCreateClip(&clipRect, 1);
    BRUSHOBJ *fore = ZeptEngCreateBrush(so, SurfacePixel(so, call.color), nullptr, HS_DDI_MAX, 0, 0, nullptr);
    BRUSHOBJ *back = ZeptEngCreateBrush(so, SurfacePixel(so, 0xFFFFFF), nullptr, HS_DDI_MAX, 0, 0, nullptr);
    POINTL org = {0, 0};
    MIX mix = R2_COPYPEN | (R2_COPYPEN << 8);
    if (!pco || !fore || !back) {
      ok = false;
    } else if (dc.surfaceHooks & HOOK_TEXTOUT) {
      auto hook = dc.Hook<FnTextOut>(INDEX_DrvTextOut);
      SetLastError(0);
      ok = hook && hook(so, pstro, pfo, pco, nullptr, nullptr, fore, back, &org, mix);
      if (!hook) SetLastError(ERROR_PROC_NOT_FOUND);
    } else if (so->iType == STYPE_BITMAP) {
      ok = EngTextOut(so, pstro, pfo, pco, nullptr, nullptr, fore, back, &org, mix);
    } else {
      SetLastError(ERROR_NOT_SUPPORTED);
      ok = false;
    }
    if (back) ZeptEngDeleteBrush(back);
    if (fore) ZeptEngDeleteBrush(fore);
    if (pco) EngDeleteClip(pco);
  }
  ZeptEngDeleteString(pstro);
  ZeptEngDeleteFont(pfo);
  return ok;
}

bool DrawImage(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  SURFOBJ *so = dc.surface;
  RECTL band = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy}, area;
  RECTL dst = Offset(call.dst, origin);
  if (!Intersect(band, dst, area)) return true;
  // The library sees bits it may not keep. A call drawn at once holds the machine's own copy of
  // the caller's bits and is drawn once: the library gets that. A recorded call is drawn again
  // for every band: each band's library call gets a copy.
  std::vector<uint8_t> copy;
  uint8_t *bits = const_cast<uint8_t *>(call.bits.data());
  if (dc.banding) {
    copy = call.bits;
    bits = copy.data();
  }
  HSURF hsrc = (HSURF)EngCreateBitmap(call.size, call.stride, call.format, BMF_TOPDOWN, bits);
  SURFOBJ *src = hsrc ? EngLockSurface(hsrc) : nullptr;
  std::vector<ULONG> colors = call.colors;
  HPALETTE pal = colors.empty() ? EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0)
                                : EngCreatePalette(PAL_INDEXED, (ULONG)colors.size(), colors.data(), 0, 0, 0);
  XLATEOBJ *pxlo = pal ? ZeptEngCreateXlate(pal, call.format, dc.devInfo.hpalDefault, so->iBitmapFormat) : nullptr;
  CLIPOBJ *pco = ZeptEngCreateClip(&band, 1);
  COLORADJUSTMENT ca = {};
  ca.caSize = sizeof ca;
  ca.caRedGamma = ca.caGreenGamma = ca.caBlueGamma = 20000;
  ca.caReferenceWhite = 10000;
  POINTL htOrg = {0, 0};
  RECTL srcRect = call.src;
  bool ok;
  if (!src || !pal || !pco) {
    ok = false;
  } else if (call.rop3 == 0xCC && (dc.surfaceHooks & HOOK_STRETCHBLT)) {
    auto hook = dc.Hook<FnStretchBlt>(INDEX_DrvStretchBlt);
    SetLastError(hook ? 0 : ERROR_PROC_NOT_FOUND);
    ok = hook && hook(so, src, nullptr, pco, pxlo, &ca, &htOrg, &dst, &srcRect, nullptr, COLORONCOLOR);
  } else if (call.rop3 != 0xCC && (dc.surfaceHooks & HOOK_STRETCHBLTROP)) {
    auto hook = dc.Hook<FnStretchBltROP>(INDEX_DrvStretchBltROP);
    SetLastError(hook ? 0 : ERROR_PROC_NOT_FOUND);
    ok = hook && hook(so, src, nullptr, pco, pxlo, &ca, &htOrg, &dst, &srcRect, nullptr, COLORONCOLOR, nullptr,
                      call.rop3 | (call.rop3 << 8));
  } else if (so->iType == STYPE_BITMAP) {
    ok = call.rop3 == 0xCC
             ? EngStretchBlt(so, src, nullptr, pco, pxlo, &ca, &htOrg, &dst, &srcRect, nullptr, COLORONCOLOR)
             : EngStretchBltROP(so, src, nullptr, pco, pxlo, &ca, &htOrg, &dst, &srcRect, nullptr, COLORONCOLOR,
                                nullptr, call.rop3 | (call.rop3 << 8));
  } else {
    SetLastError(ERROR_NOT_SUPPORTED);
    ok = false;
  }
  if (pco) EngDeleteClip(pco);
  if (pxlo) ZeptEngDeleteXlate(pxlo);
  if (pal) EngDeletePalette(pal);
  if (src) EngUnlockSurface(src);
  if (hsrc) EngDeleteSurface(hsrc);
  return ok;
}

// Records a call on a banding surface, or draws it; the single end of the drawing calls.
BOOL Submit(PrinterDc &dc, DrawCall &&call) {
  if (dc.banding) {
    dc.page.push_back(std::move(call));
    return TRUE;
  }
  if (DrawOnSurface(dc, call, POINTL{0, 0})) return TRUE;
  ++dc.refused;
  if (!GetLastError()) SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

}  // namespace

bool DrawOnSurface(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  return call.kind == DrawCall::kText ? DrawText(dc, call, origin) : DrawImage(dc, call, origin);
}

}  // namespace plat::gdi

using plat::gdi::DcOf;
using plat::gdi::DrawCall;
using plat::gdi::PrinterDc;

WINBASEAPI BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCWSTR lpString, UINT c,
                                   const INT *lpDx) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return FALSE;
  if ((c && !lpString) || c > plat::gdi::kMaxChars || ((options & ETO_CLIPPED) && !lprect)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!dc->pageOpen) {
    SetLastError(ERROR_INVALID_PRINTER_STATE);
    return FALSE;
  }
  if (c == 0) return TRUE;
  DrawCall call;
  call.kind = DrawCall::kText;
  if (GetObjectW(dc->font, sizeof call.font, &call.font) != (int)sizeof call.font) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  call.x = x;
  call.y = y;
  call.text.assign(lpString, c);
  if (lpDx) call.dx.assign(lpDx, lpDx + c);
  call.glyphIndices = (options & ETO_GLYPH_INDEX) != 0;
  call.color = dc->textColor;
  if (options & ETO_CLIPPED) {
    call.clipped = true;
    call.clip = {lprect->left, lprect->top, lprect->right, lprect->bottom};
  }
  SetLastError(0);
  return plat::gdi::Submit(*dc, std::move(call));
}

WINBASEAPI int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                                    int SrcWidth, int SrcHeight, const VOID *lpBits, const BITMAPINFO *lpbmi,
                                    UINT iUsage, DWORD rop) {
  using plat::gdi::kMaxDibBytes;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  auto fail = [](DWORD e) {
    SetLastError(e);
    return 0;
  };
  if (!lpBits || !lpbmi || iUsage != DIB_RGB_COLORS) return fail(ERROR_INVALID_PARAMETER);
  const BITMAPINFOHEADER &h = lpbmi->bmiHeader;
  static const struct {
    WORD bits;
    ULONG format;
  } kFormats[] = {{1, BMF_1BPP}, {4, BMF_4BPP}, {8, BMF_8BPP}, {24, BMF_24BPP}};
  ULONG format = 0;
  for (const auto &f : kFormats)
    if (f.bits == h.biBitCount) format = f.format;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 4096 || h.biPlanes != 1 || h.biCompression != BI_RGB ||
      !format || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN)
    return fail(ERROR_INVALID_PARAMETER);
  const int64_t width = h.biWidth, height = h.biHeight < 0 ? -(int64_t)h.biHeight : h.biHeight;
  const uint64_t stride = ((uint64_t)width * h.biBitCount + 31) / 32 * 4;
  if (stride * (uint64_t)height > kMaxDibBytes || stride > INT32_MAX) return fail(ERROR_INVALID_PARAMETER);
  DWORD colorCount = 0;
  if (h.biBitCount <= 8) {
    colorCount = h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount;
    if (colorCount > (1u << h.biBitCount)) return fail(ERROR_INVALID_PARAMETER);
  }
  if (DestWidth <= 0 || DestHeight <= 0 || SrcWidth <= 0 || SrcHeight <= 0 || xSrc < 0 || ySrc < 0 ||
      (int64_t)xSrc + SrcWidth > width || (int64_t)ySrc + SrcHeight > height)
    return fail(ERROR_INVALID_PARAMETER);
  if (rop >> 24) return fail(ERROR_INVALID_PARAMETER);
  if (!dc->pageOpen) return fail(ERROR_INVALID_PRINTER_STATE);
  DrawCall call;
  call.kind = DrawCall::kImage;
  call.format = format;
  call.size = {(LONG)width, (LONG)height};
  call.stride = (LONG)stride;
  const uint8_t *in = (const uint8_t *)lpBits;
  bool bottomUp = h.biHeight > 0;
  call.bits.reserve(stride * height);  // filled row by row, top row first
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t *from = in + (bottomUp ? height - 1 - row : row) * stride;
    call.bits.insert(call.bits.end(), from, from + stride);
  }
  const RGBQUAD *quads = (const RGBQUAD *)((const uint8_t *)lpbmi + h.biSize);
  for (DWORD i = 0; i < colorCount; ++i)
    call.colors.push_back(quads[i].rgbRed | ((ULONG)quads[i].rgbGreen << 8) | ((ULONG)quads[i].rgbBlue << 16));
  // The source rectangle counts rows from the bottom of a bottom-up bitmap.
  LONG top = bottomUp ? (LONG)(height - ySrc - SrcHeight) : ySrc;
  call.src = {xSrc, top, xSrc + SrcWidth, top + SrcHeight};
  call.dst = {xDest, yDest, (LONG)((int64_t)xDest + DestWidth), (LONG)((int64_t)yDest + DestHeight)};
  call.rop3 = (rop >> 16) & 0xFF;
  SetLastError(0);
  return plat::gdi::Submit(*dc, std::move(call)) ? SrcHeight : 0;
}
