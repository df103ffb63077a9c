// The drawing state of printer device contexts: the clip region, the stretching mode and the
// colour of the DC brush (and the setting of the contexts' colours).
//
// Caveats: the clip is kept in device pixels (the only mapping mode); a context without a clip
// combines with the whole page.
#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

using namespace plat::gdi;

namespace {

// The part of a clip on the page; without a clip the page.
Rects OnPage(const PrinterDc &dc) {
  Rects page{dc.PageRect()};
  return dc.clip ? RegionCombine(*dc.clip, page, RGN_AND) : page;
}

}  // namespace

WINBASEAPI int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return ERROR;
  if (mode < RGN_AND || mode > RGN_COPY || (!hrgn && mode != RGN_COPY)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  if (!hrgn) {
    dc->clip.reset();
    dc->clipId = 0;
    return SIMPLEREGION;
  }
  Rects r;
  if (!RegionOf(hrgn, r)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return ERROR;
  }
  return CombineClip(*dc, std::move(r), mode);
}

int plat::gdi::CombineClip(PrinterDc &dc, Rects &&r, int mode) {
  Rects combined = mode == RGN_COPY ? std::move(r)
                   : dc.clip        ? RegionCombine(*dc.clip, r, mode)
                                    : RegionCombine(Rects{dc.PageRect()}, r, mode);
  dc.clip = std::make_shared<const Rects>(std::move(combined));
  dc.clipId = plat::eng::NextUniq();
  return RegionComplexity(OnPage(dc));
}

WINBASEAPI int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

WINBASEAPI int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return -1;
  Rects probe;
  if (!RegionOf(hrgn, probe)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return -1;
  }
  if (!dc->clip) return 0;
  // The copy goes through the region calls, so the handle keeps its kind and checks.
  RECTL first = dc->clip->empty() ? RECTL{0, 0, 0, 0} : (*dc->clip)[0];
  SetRectRgn(hrgn, first.left, first.top, first.right, first.bottom);
  for (size_t i = 1; i < dc->clip->size(); ++i) {
    const RECTL &q = (*dc->clip)[i];
    HRGN part = CreateRectRgn(q.left, q.top, q.right, q.bottom);
    CombineRgn(hrgn, hrgn, part, RGN_OR);
    DeleteObject(part);
  }
  return 1;
}

WINBASEAPI int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return ERROR;
  if (!lprect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  Rects r = OnPage(*dc);
  RECTL b = RegionBounds(r);
  *lprect = {b.left, b.top, b.right, b.bottom};
  return RegionComplexity(r);
}

WINBASEAPI int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  if (mode < BLACKONWHITE || mode > HALFTONE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int was = dc->stretchMode;
  dc->stretchMode = mode;
  return was;
}

WINBASEAPI int WINAPI GetStretchBltMode(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc ? dc->stretchMode : 0;
}

COLORREF plat::gdi::SetColour(HDC hdc, COLORREF PrinterDc::*field, COLORREF color) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return CLR_INVALID;
  COLORREF was = (*dc).*field;
  (*dc).*field = color & 0x00FFFFFF;
  return was;
}

COLORREF plat::gdi::ColourOf(HDC hdc, COLORREF PrinterDc::*field) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc ? (*dc).*field : CLR_INVALID;
}

WINBASEAPI COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  return SetColour(hdc, &PrinterDc::dcBrushColor, color);
}

WINBASEAPI COLORREF WINAPI GetDCBrushColor(HDC hdc) { return ColourOf(hdc, &PrinterDc::dcBrushColor); }
