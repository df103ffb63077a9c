// Drawing on any target surface: the engine's own bitmaps directly, a library's device surface
// as GDI does for a library that punts a call: the target's rectangle is read back into a
// temporary bitmap of the surface's format with the library's DrvCopyBits (erased to white when
// the library does not hook it), drawn there, and handed back through the clip with DrvCopyBits
// (or DrvBitBlt with SRCCOPY when only that is hooked). Shared by the engine's fallbacks and
// its path drawing.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/internal/engine.h"
#include "windows.h"
#include "winddi.h"

namespace plat::eng {

namespace target {

typedef BOOL(APIENTRY *FnCopyBits)(SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, RECTL *, POINTL *);
typedef BOOL(APIENTRY *FnBitBlt)(SURFOBJ *, SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, RECTL *, POINTL *, POINTL *,
                                 BRUSHOBJ *, POINTL *, ROP4);

inline bool Fail(DWORD err) {
  SetLastError(err);
  return false;
}

inline RECTL Ordered(const RECTL &r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

// Where an operation draws: a surface the engine can write, the rectangles it may touch (in
// its own pixels) and the offset from its pixels to the target's.
struct Canvas {
  SURFOBJ *so;
  std::vector<RECTL> rects;
  LONG dx, dy;  // target pixel = canvas pixel + (dx, dy)
};

// Runs `draw` for the part `area` (target pixels) of the target, as the file header describes.
template <class F>
bool OnTarget(SURFOBJ *trg, CLIPOBJ *pco, const RECTL &area, F draw) {
  RECTL bounds = Cut(Ordered(area), RECTL{0, 0, trg->sizlBitmap.cx, trg->sizlBitmap.cy});
  if (pco && pco->iDComplexity != DC_TRIVIAL) bounds = Cut(bounds, pco->rclBounds);
  if (Empty(bounds)) return true;
  if (IsDrawable(trg)) {
    Canvas c{trg, ClipRects(pco, bounds, trg), 0, 0};
    if (!c.rects.empty()) draw(c);
    return true;
  }
  Surface *s = SurfaceOf(trg);
  if (!s || trg->iType != STYPE_DEVICE || !s->device || !FormatBits(trg->iBitmapFormat))
    return Fail(ERROR_INVALID_PARAMETER);
  auto copy = (s->hooks & HOOK_COPYBITS) ? (FnCopyBits)(void *)s->device->Hook(INDEX_DrvCopyBits) : nullptr;
  auto blt = (s->hooks & HOOK_BITBLT) ? (FnBitBlt)(void *)s->device->Hook(INDEX_DrvBitBlt) : nullptr;
  if (!copy && !blt) return Fail(ERROR_NOT_SUPPORTED);
  SIZEL size = {bounds.right - bounds.left, bounds.bottom - bounds.top};
  HSURF h = (HSURF)EngCreateBitmap(size, 0, trg->iBitmapFormat, BMF_TOPDOWN, nullptr);
  SURFOBJ *tmp = h ? EngLockSurface(h) : nullptr;
  if (!tmp) {
    if (h) EngDeleteSurface(h);
    return false;  // EngCreateBitmap set the error
  }
  RECTL all = {0, 0, size.cx, size.cy};
  POINTL from = {bounds.left, bounds.top}, zero = {0, 0};
  SetLastError(0);
  bool ok = copy ? copy(tmp, trg, nullptr, nullptr, &all, &from) : EngEraseSurface(tmp, &all, 0xFFFFFFFF);
  if (ok) {
    Canvas c{tmp, {all}, bounds.left, bounds.top};
    draw(c);
    ok = copy ? copy(trg, tmp, pco, nullptr, &bounds, &zero)
              : blt(trg, tmp, nullptr, pco, nullptr, &bounds, &zero, nullptr, nullptr, nullptr, 0xCCCC);
  }
  if (!ok && !GetLastError()) SetLastError(ERROR_WRITE_FAULT);
  EngUnlockSurface(tmp);
  EngDeleteSurface(h);
  return ok;
}

}  // namespace target

}  // namespace plat::eng
