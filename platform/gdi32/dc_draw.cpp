// Drawing on device contexts (printers', windows' and memory ones): text (ExtTextOutW), device-independent bitmaps
// (StretchDIBits) and bit-block transfers (PatBlt, BitBlt, StretchBlt). A call is handed to
// the graphics library's hook when its surface hooks it (DrvTextOut, DrvBitBlt, DrvCopyBits,
// DrvStretchBlt, DrvStretchBltROP), else drawn by the engine on a bitmap surface. Every call
// goes through the context's clip region, handed over as a CLIPOBJ. On a banding surface the
// calls of the open page are recorded and replayed per band. Between BeginPath and EndPath the
// text draws nothing: the outlines of its glyphs are added to the path instead.
//
// Caveats: one mapping mode (MM_TEXT); text has a transparent background outside its
// ETO_OPAQUE rectangle; StretchDIBits refuses negative extents (StretchBlt mirrors); a source
// rectangle must lie inside the bitmap for the stretches (BitBlt cuts the transfer to the source
// instead); DIB_PAL_COLORS and compressed bitmaps are refused; hatched and pattern brushes are
// made (and realised by the library) anew for each call and band.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gdi32/dc_paths.h"
#include "platform/gdi32/eng_text.h"
#include "platform/gdi32/gdi_objects.h"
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
typedef BOOL(APIENTRY *FnBitBlt)(SURFOBJ *, SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, RECTL *, POINTL *, POINTL *,
                                 BRUSHOBJ *, POINTL *, ROP4);
typedef BOOL(APIENTRY *FnCopyBits)(SURFOBJ *, SURFOBJ *, CLIPOBJ *, XLATEOBJ *, RECTL *, POINTL *);

using eng::RopUsesPattern;
using eng::RopUsesSource;

// Most characters of one ExtTextOutW call, and the largest bitmap StretchDIBits takes (bits).
constexpr UINT kMaxChars = 8192;
constexpr uint64_t kMaxDibBytes = 256ull << 20;

// A call that may change any pixel inside `bounds` (surface pixels) of a window's surface, for
// the call's length: the blank parts there are made white first, and once it has drawn, the
// surface learns that the pixels there may have changed.
class DrawingWithin {
 public:
  DrawingWithin(PrinterDc &dc, const RECTL &bounds) : blank_(dc.blank.get()), bounds_(bounds) {
    if (blank_) blank_->Whiten(bounds);
  }
  ~DrawingWithin() {
    if (blank_) blank_->Drawn(bounds_);
  }
  DrawingWithin(const DrawingWithin &) = delete;
  DrawingWithin &operator=(const DrawingWithin &) = delete;

 private:
  BlankParts *blank_;
  RECTL bounds_;
};

}  // namespace

bool DibLayoutOf(const BITMAPINFOHEADER &h, bool allow32, DibLayout &out) {
  static const struct {
    WORD bits;
    ULONG format;
  } kFormats[] = {{1, BMF_1BPP}, {4, BMF_4BPP}, {8, BMF_8BPP}, {24, BMF_24BPP}, {32, BMF_32BPP}};
  ULONG format = 0;
  for (const auto &f : kFormats)
    if (f.bits == h.biBitCount && (f.bits != 32 || allow32)) format = f.format;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 4096 || h.biPlanes != 1 || h.biCompression != BI_RGB ||
      !format || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN)
    return false;
  DWORD colorCount = 0;
  if (h.biBitCount <= 8) {
    colorCount = h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount;
    if (colorCount > (1u << h.biBitCount)) return false;
  }
  out.format = format;
  out.width = h.biWidth;
  out.height = h.biHeight < 0 ? -(int64_t)h.biHeight : h.biHeight;
  out.stride = ((uint64_t)h.biWidth * h.biBitCount + 31) / 32 * 4;
  out.bottomUp = h.biHeight > 0;
  out.colorCount = colorCount;
  return true;
}

namespace {

RECTL Offset(const RECTL &r, POINTL o) {
  return {(LONG)((int64_t)r.left - o.x), (LONG)((int64_t)r.top - o.y), (LONG)((int64_t)r.right - o.x),
          (LONG)((int64_t)r.bottom - o.y)};
}

RECTL Ordered(const RECTL &r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

// `region` cut to `r`; a region of one rectangle (a window's paint, a band) is cut in place.
void CutTo(Rects &region, const RECTL &r) {
  if (region.size() > 1) {
    region = RegionCombine(region, Rects{r}, RGN_AND);
  } else if (!region.empty()) {
    RECTL &c = region.front();
    c = {std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right), std::min(c.bottom, r.bottom)};
    if (c.left >= c.right || c.top >= c.bottom) region.clear();
  }
}

// The region a call may draw in (band pixels). Most calls draw through one rectangle (a
// window's paint, a band, a clip of one rectangle): it is held here, not in a list on the heap.
struct CallArea {
  RECTL one{};  // the region when it is no list: empty, or this rectangle
  Rects many;
  const Rects *kept = nullptr;  // the list when it is the context's cut clip, not `many`
  bool list = false;
  const Rects &List() const { return kept ? *kept : many; }
  const RECTL *data() const { return list ? List().data() : &one; }
  size_t size() const { return list ? List().size() : (eng::Empty(one) ? 0 : 1); }
};

// The context's clip of several rectangles (of id `id`) moved by `origin` and cut to `bounds`,
// made again only when the clip, the origin or the bounds changed since the last call.
const Rects &CutClipOf(PrinterDc &dc, const Rects &clip, ULONG id, POINTL origin, const RECTL &bounds) {
  PrinterDc::CutClip &c = dc.cutClip;
  if (id && c.id == id && c.origin.x == origin.x && c.origin.y == origin.y && c.bounds.left == bounds.left &&
      c.bounds.top == bounds.top && c.bounds.right == bounds.right && c.bounds.bottom == bounds.bottom)
    return c.rects;
  Rects moved;
  moved.reserve(clip.size());
  for (const RECTL &r : clip) moved.push_back(Offset(r, origin));
  Rects band;
  if (!eng::Empty(bounds)) band.push_back(bounds);
  c.rects = RegionCombine(moved, band, RGN_AND);
  c.id = id;
  c.origin = origin;
  c.bounds = bounds;
  return c.rects;
}

// The region a call may draw in (band pixels) with the id of its clip: the context's clip as the
// call saw it (`clip` of id `clipId`, null: none), cut to the band, and `extra` (a text call's
// clip rectangle).
void CallRegion(PrinterDc &dc, const Rects *clip, ULONG clipId, POINTL origin, const RECTL *extra, ULONG &uniq,
                CallArea &area) {
  const SURFOBJ *so = dc.surface;
  RECTL band = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy};
  if (dc.display)
    band = {std::max(band.left, dc.displayClip.left), std::max(band.top, dc.displayClip.top),
            std::min(band.right, dc.displayClip.right), std::min(band.bottom, dc.displayClip.bottom)};
  // As a region is made of a rectangle: its corners in order.
  area.one = {std::min(band.left, band.right), std::min(band.top, band.bottom), std::max(band.left, band.right),
              std::max(band.top, band.bottom)};
  area.list = false;
  uniq = 0;
  if (clip) {
    if (clip->size() == 1) {
      area.one = eng::Cut(area.one, Offset(clip->front(), origin));
    } else {
      area.kept = &CutClipOf(dc, *clip, clipId, origin, area.one);
      area.list = true;
    }
    // A clip cut to a band is another region than the page's: it gets its own id.
    uniq = clipId;
    if (dc.banding) {
      ULONG &id = dc.bandClipIds[{clipId, origin.y}];
      if (!id) id = eng::NextUniq();
      uniq = id;
    }
  }
  if (extra) {
    if (area.list) {
      if (area.kept) area.many = *area.kept, area.kept = nullptr;
      CutTo(area.many, *extra);
    } else {
      area.one = eng::Cut(area.one, *extra);
    }
  }
}

// The clip object of a call drawing into `target` (band pixels), of its CallRegion, kept in
// `held`. Null with `visible` false when nothing of the target can be drawn.
CLIPOBJ *CallClip(PrinterDc &dc, const DrawCall &call, POINTL origin, const RECTL &target, const RECTL *extra,
                  eng::CallClipObject &held, bool &visible) {
  ULONG uniq = 0;
  CallArea region;
  CallRegion(dc, call.region.get(), call.regionId, origin, extra, uniq, region);
  return held.Set(region.data(), region.size(), target, uniq, visible);
}

// The bounds of what `region` lets through of `target`; false when nothing.
bool VisibleBounds(const CallArea &region, const RECTL &target, RECTL &out) {
  bool any = false;
  const RECTL *rects = region.data();
  for (size_t k = 0, n = region.size(); k < n; ++k) {
    const RECTL &r = rects[k];
    const RECTL i = eng::Cut(r, target);
    if (eng::Empty(i)) continue;
    out = any ? eng::Join(out, i) : i;
    any = true;
  }
  return any;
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
  FONTOBJ *pfo = dc.fonts.Get(call.font, call.world ? &call.xform : nullptr);
  if (!pfo) return false;
  LONG x = (LONG)((int64_t)call.x - origin.x), y = (LONG)((int64_t)call.y - origin.y);
  const LONG *dx = call.dx.empty() ? nullptr : call.dx.data();
  STROBJ *pstro = ZeptEngCreateString(pfo, (LPCWSTR)call.text.c_str(), (ULONG)call.text.size(), x, y, dx,
                                      call.glyphIndices);
  if (!pstro) return false;
  RECTL extra = Offset(call.clip, origin);
  RECTL opaque = Offset(call.opaqueRect, origin);
  // What the call may set: the cell, the glyphs reaching past it (an italic overhang, a
  // descender's tail) and the opaque rectangle. A clip counts as trivial only when it takes in
  // all of it, so glyphs are never drawn outside the clip.
  RECTL target = pstro->rclBkGround;
  if (RECTL ink; eng::InkBounds(pstro, ink)) target = eng::Join(target, ink);
  if (call.opaque) target = eng::Join(target, opaque);
  DrawingWithin drawing(dc, target);
  bool visible = false;
  eng::CallClipObject clip;
  CLIPOBJ *pco = CallClip(dc, call, origin, target, call.clipped ? &extra : nullptr, clip, visible);
  bool ok = !visible || pco;
  if (pco) {
    eng::CallSolidBrush foreBrush(so, SurfacePixel(so, call.color)), backBrush(so, SurfacePixel(so, call.bkColor));
    BRUSHOBJ *fore = foreBrush.get(), *back = backBrush.get();
    POINTL org = {0, 0};
    MIX mix = R2_COPYPEN | (R2_COPYPEN << 8);
    RECTL *prclOpaque = call.opaque ? &opaque : nullptr;
    if (dc.surfaceHooks & HOOK_TEXTOUT) {
      auto hook = dc.Hook<FnTextOut>(INDEX_DrvTextOut);
      SetLastError(0);
      ok = hook && hook(so, pstro, pfo, pco, nullptr, prclOpaque, fore, back, &org, mix);
      if (!hook) SetLastError(ERROR_PROC_NOT_FOUND);
    } else if (so->iType == STYPE_BITMAP) {
      ok = EngTextOut(so, pstro, pfo, pco, nullptr, prclOpaque, fore, back, &org, mix);
    } else {
      SetLastError(ERROR_NOT_SUPPORTED);
      ok = false;
    }
  }
  ZeptEngDeleteString(pstro);
  return ok;
}

// A call's source pixels as an engine bitmap, with the translation of its colours to the
// surface's; the library sees a copy it may not keep.
struct Source {
  std::vector<uint8_t> bits;
  std::vector<ULONG> colors;
  HSURF h = nullptr;
  SURFOBJ *so = nullptr;
  HPALETTE pal = nullptr;
  XLATEOBJ *xlo = nullptr;
  bool Make(PrinterDc &dc, const DrawCall &call) {
    // A call drawn at once holds the machine's own copy of the caller's bits and is drawn once:
    // the library gets that. A recorded call is drawn again for every band: each band's library
    // call gets a copy.
    uint8_t *pixels = const_cast<uint8_t *>(call.bits.data());
    if (dc.banding) {
      bits = call.bits;
      pixels = bits.data();
    }
    colors = call.colors;
    h = (HSURF)EngCreateBitmap(call.size, call.stride, call.format, BMF_TOPDOWN, pixels);
    so = h ? EngLockSurface(h) : nullptr;
    pal = colors.empty() ? EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0)
                         : EngCreatePalette(PAL_INDEXED, (ULONG)colors.size(), colors.data(), 0, 0, 0);
    xlo = pal ? ZeptEngCreateXlate(pal, call.format, dc.devPalette, dc.surface->iBitmapFormat) : nullptr;
    return so && xlo;
  }
  ~Source() {
    if (xlo) ZeptEngDeleteXlate(xlo);
    if (pal) EngDeletePalette(pal);
    if (so) EngUnlockSurface(so);
    if (h) EngDeleteSurface(h);
  }
};

// The brush of a call on the surface, kept for the call's length; null when the operation
// uses none.
class CallBrush {
 public:
  CallBrush(PrinterDc &dc, const DrawCall &call) {
    if (!call.brush) return;
    if (call.pattern && call.pattern.get() == dc.heldPattern.info) {
      bo_ = dc.heldPattern.bo;
    } else if (call.pattern) {
      pattern_ = std::make_unique<SurfaceBrush>(dc.surface, dc.devPalette, *call.pattern);
      bo_ = pattern_->get();
    } else {
      solid_.emplace(dc.surface, SurfacePixel(dc.surface, call.brushColor));
      bo_ = solid_->get();
    }
  }
  BRUSHOBJ *get() const { return bo_; }

 private:
  std::unique_ptr<SurfaceBrush> pattern_;  // a hatched or pattern brush
  std::optional<eng::CallSolidBrush> solid_;
  BRUSHOBJ *bo_ = nullptr;
};

// Calls the library's hook `index` (false with ERROR_PROC_NOT_FOUND when it has none).
template <class F, class... A>
bool CallHook(PrinterDc &dc, ULONG index, A... args) {
  F hook = dc.Hook<F>(index);
  SetLastError(hook ? 0 : ERROR_PROC_NOT_FOUND);
  return hook && hook(args...);
}

bool DrawImage(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  SURFOBJ *so = dc.surface;
  RECTL dst = Offset(call.dst, origin);  // not ordered when the image is mirrored
  bool visible;
  eng::CallClipObject clip;
  CLIPOBJ *pco = CallClip(dc, call, origin, Ordered(dst), nullptr, clip, visible);
  if (!visible) return true;
  DrawingWithin drawing(dc, Ordered(dst));
  Source src;
  BRUSHOBJ *pbo = nullptr;
  bool ok = pco && src.Make(dc, call);
  std::optional<CallBrush> brush;
  if (ok && call.brush) ok = (pbo = brush.emplace(dc, call).get()) != nullptr;
  COLORADJUSTMENT ca = {};
  ca.caSize = sizeof ca;
  ca.caRedGamma = ca.caGreenGamma = ca.caBlueGamma = 20000;
  ca.caReferenceWhite = 10000;
  POINTL htOrg = {0, 0};
  RECTL srcRect = call.src;
  ULONG rop4 = call.rop3 | (call.rop3 << 8);
  if (!ok) {
  } else if (call.rop3 == 0xCC && (dc.surfaceHooks & HOOK_STRETCHBLT)) {
    ok = CallHook<FnStretchBlt>(dc, INDEX_DrvStretchBlt, so, src.so, (SURFOBJ *)nullptr, pco, src.xlo, &ca, &htOrg,
                                &dst, &srcRect, (POINTL *)nullptr, call.mode);
  } else if (call.rop3 != 0xCC && (dc.surfaceHooks & HOOK_STRETCHBLTROP)) {
    ok = CallHook<FnStretchBltROP>(dc, INDEX_DrvStretchBltROP, so, src.so, (SURFOBJ *)nullptr, pco, src.xlo, &ca,
                                   &htOrg, &dst, &srcRect, (POINTL *)nullptr, call.mode, pbo, (DWORD)rop4);
  } else if (so->iType == STYPE_BITMAP) {
    ok = call.rop3 == 0xCC ? EngStretchBlt(so, src.so, nullptr, pco, src.xlo, &ca, &htOrg, &dst, &srcRect, nullptr,
                                           call.mode)
                           : EngStretchBltROP(so, src.so, nullptr, pco, src.xlo, &ca, &htOrg, &dst, &srcRect, nullptr,
                                              call.mode, pbo, rop4);
  } else {
    SetLastError(ERROR_NOT_SUPPORTED);
    ok = false;
  }
  return ok;
}

// The fills of one call on a window's or memory context's surface of 32 bits a pixel (the
// machine's own bitmaps, no library draws them) with a raster operation without source whose
// pattern is the solid colour `brushColor` (`brush`) or unused: the engine fills where a region
// lets it through directly, without the objects a library would be handed. The pixel value and
// the operation are found once for every rectangle of the call. `ok` false: no such fill.
class DirectFill {
 public:
  DirectFill(PrinterDc &dc, ULONG rop4, bool brush, COLORREF brushColor) : dc_(dc), rop3_(rop4 & 0xFF) {
    SURFOBJ *so = dc.surface;
    if (!dc.display || !so || (rop4 >> 8) != rop3_ || !(brush || !RopUsesPattern(rop3_)) ||
        so->iType != STYPE_BITMAP || !so->pvScan0 || RopUsesSource(rop3_))
      return;
    const ULONG color = brush ? SurfacePixel(so, brushColor) : 0;
    eng::BrushSampler sample;
    if (RopUsesPattern(rop3_)) sample.color = color;
    if (!solid_.Make(so, rop3_, sample)) return;
    // A fill whose pixels do not depend on what they were covers blank parts of a window's
    // surface (and is left out where the surface is known to hold its value already); anything
    // else finds them white first.
    setsAll_ = !eng::RopUsesDest(rop3_) && dc.blank;
    value_ = eng::Rop3(rop3_, RopUsesPattern(rop3_) ? color : 0, 0, 0);
    ok_ = true;
  }
  bool ok() const { return ok_; }
  // Fills `dst` (band pixels, the bounds of what `region` lets through of the call's target)
  // where `region` lets it through.
  void operator()(const CallArea &region, const RECTL &dst) const {
    if (setsAll_) {
      dc_.blank->FillSet(dst, region.data(), region.size(), value_, [&] {
        Rects(region, dst);
        return true;
      });
      return;
    }
    DrawingWithin drawing(dc_, dst);
    Rects(region, dst);
  }
  // The same for a region of one rectangle, `dst` being the part of it the fill reaches.
  void One(const RECTL &dst) const {
    if (setsAll_) {
      dc_.blank->FillSet(dst, &dst, 1, value_, [&] {
        Rect(dst);
        return true;
      });
      return;
    }
    DrawingWithin drawing(dc_, dst);
    Rect(dst);
  }

 private:
  void Rect(const RECTL &dst) const {
    if (solid_.KeepsAll()) return;
    SURFOBJ *so = dc_.surface;
    if (const RECTL r = eng::Cut(dst, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy}); !eng::Empty(r))
      solid_.Rect(so, r);
  }
  void Rects(const CallArea &region, const RECTL &dst) const {
    if (solid_.KeepsAll()) return;
    SURFOBJ *so = dc_.surface;
    const RECTL bounds = eng::Cut(dst, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy});
    const RECTL *rects = region.data();
    for (size_t k = 0, n = region.size(); k < n; ++k)
      if (const RECTL r = eng::Cut(rects[k], bounds); !eng::Empty(r)) solid_.Rect(so, r);
  }
  PrinterDc &dc_;
  ULONG rop3_;
  eng::SolidRop solid_;
  ULONG value_ = 0;
  bool setsAll_ = false, ok_ = false;
};

// A fill of `dst` (band pixels) where `region` lets it through, as DirectFill draws it; false,
// having drawn nothing, when it is no such fill.
bool FillVisible(PrinterDc &dc, const CallArea &region, const RECTL &dst, ULONG rop4, bool brush, COLORREF brushColor) {
  const DirectFill fill(dc, rop4, brush, brushColor);
  if (!fill.ok()) return false;
  fill(region, dst);
  return true;
}

// A bit-block transfer: the target is cut to what the clip lets through (the source origin
// moves with it), as GDI hands it to a library. A SRCCOPY goes to DrvCopyBits when the surface
// hooks it, anything else to DrvBitBlt.
bool DrawBlt(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  SURFOBJ *so = dc.surface;
  ULONG uniq = 0;
  CallArea region;
  CallRegion(dc, call.region.get(), call.regionId, origin, nullptr, uniq, region);
  RECTL whole = Offset(call.dst, origin);
  RECTL dst;
  if (!VisibleBounds(region, whole, dst)) return true;
  if (!call.source && !call.pattern && FillVisible(dc, region, dst, call.rop4, call.brush, call.brushColor))
    return true;
  DrawingWithin drawing(dc, dst);
  POINTL srcOrg = {(LONG)(call.srcOrg.x + ((int64_t)dst.left - whole.left)),
                   (LONG)(call.srcOrg.y + ((int64_t)dst.top - whole.top))};
  // The brush keeps its alignment with the page.
  POINTL brushOrg = {(LONG)-(int64_t)origin.x, (LONG)-(int64_t)origin.y};
  bool visible;
  eng::CallClipObject clip;
  CLIPOBJ *pco = clip.Set(region.data(), region.size(), dst, uniq, visible);
  Source src;
  BRUSHOBJ *pbo = nullptr;
  bool ok = pco != nullptr;
  if (ok && call.source) ok = src.Make(dc, call);
  std::optional<CallBrush> brush;
  if (ok && call.brush) ok = (pbo = brush.emplace(dc, call).get()) != nullptr;
  SURFOBJ *srcSo = call.source ? src.so : nullptr;
  XLATEOBJ *xlo = call.source ? src.xlo : nullptr;
  POINTL *pSrc = call.source ? &srcOrg : nullptr;
  if (!ok) {
  } else if (call.rop4 == 0xCCCC && call.source && (dc.surfaceHooks & HOOK_COPYBITS)) {
    ok = CallHook<FnCopyBits>(dc, INDEX_DrvCopyBits, so, srcSo, pco, xlo, &dst, pSrc);
  } else if (dc.surfaceHooks & HOOK_BITBLT) {
    ok = CallHook<FnBitBlt>(dc, INDEX_DrvBitBlt, so, srcSo, (SURFOBJ *)nullptr, pco, xlo, &dst, pSrc,
                            (POINTL *)nullptr, pbo, &brushOrg, (ROP4)call.rop4);
  } else if (so->iType == STYPE_BITMAP) {
    ok = EngBitBlt(so, srcSo, nullptr, pco, xlo, &dst, pSrc, nullptr, pbo, &brushOrg, call.rop4);
  } else {
    SetLastError(ERROR_NOT_SUPPORTED);
    ok = false;
  }
  return ok;
}

// Records a call on a banding surface, or draws it; the single end of the drawing calls.
BOOL Submit(PrinterDc &dc, DrawCall &&call) {
  call.region = dc.clip;
  call.regionId = dc.clipId;
  if (dc.banding) {
    dc.page.push_back(std::move(call));
    return TRUE;
  }
  if (DrawOnSurface(dc, call, dc.DrawOrigin())) return TRUE;
  ++dc.refused;
  if (!GetLastError()) SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

// The colour a brush paints with: the context's DC brush colour for the DC brush.
COLORREF BrushColor(const PrinterDc &dc, const BrushInfo &b) { return b.dcBrush ? dc.dcBrushColor : b.color; }
bool Patterned(const BrushInfo &b) { return b.hatch >= 0 || b.pattern; }

// Hands the call brush `b`.
void PutBrush(const PrinterDc &dc, const BrushInfo &b, DrawCall &call) {
  call.brush = true;
  call.brushColor = BrushColor(dc, b);
  if (Patterned(b)) call.pattern = std::make_shared<const BrushInfo>(b);
}

// The brush a raster operation takes, the context's; false when it is the null brush (the
// operation draws nothing).
bool TakeBrush(const PrinterDc &dc, ULONG rop3, DrawCall &call) {
  if (!RopUsesPattern(rop3)) return true;
  BrushInfo b;
  if (!BrushInfoOf(dc.brush, b)) return false;
  if (b.null) return false;
  PutBrush(dc, b, call);
  return true;
}

// Copies rows [top, bottom) of a memory context's bitmap into the call's source image.
void TakeRows(const Bitmap &bm, LONG top, LONG bottom, DrawCall &call) {
  call.format = bm.format;
  call.size = {bm.size.cx, bottom - top};
  call.stride = bm.stride;
  call.bits.resize((size_t)bm.stride * (bottom - top));
  for (LONG y = top; y < bottom; ++y) memcpy(call.bits.data() + (size_t)(y - top) * bm.stride, bm.Row(y), bm.stride);
  call.colors = bm.colors;
}

// The bitmap a transfer reads: a memory context's, or a copy of the surface a window's context
// shows, with `shift` moving the context's coordinates onto it. Null with the last error set.
std::shared_ptr<Bitmap> SourceOf(HDC src, POINTL &shift) {
  shift = {0, 0};
  if (IsMemoryDc(src)) return MemoryDcBitmap(src);
  std::shared_ptr<PrinterDc> dc = DcOf(src);
  if (!dc || !dc->display || !dc->surface) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (dc->blank) dc->blank->WhitenAll();
  const SURFOBJ *so = dc->surface;
  auto b = std::make_shared<Bitmap>();
  b->format = so->iBitmapFormat;
  b->size = so->sizlBitmap;
  b->stride = so->lDelta < 0 ? -so->lDelta : so->lDelta;
  b->bits.resize((size_t)b->stride * so->sizlBitmap.cy);
  for (LONG y = 0; y < so->sizlBitmap.cy; ++y)
    memcpy(b->bits.data() + (size_t)y * b->stride, (const uint8_t *)so->pvScan0 + (ptrdiff_t)so->lDelta * y,
           (size_t)b->stride);
  shift = dc->displayOrigin;
  return b;
}

// The common checks of the transfer calls: a printer context with an open page and a ROP code
// whose high byte is clear. Null with the last error set.
std::shared_ptr<PrinterDc> BltContext(HDC hdc, DWORD rop) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) {
    if (IsMemoryDc(hdc)) SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (rop >> 24) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!dc->pageOpen) {
    SetLastError(ERROR_INVALID_PRINTER_STATE);
    return nullptr;
  }
  return dc;
}

// The part of [l, r) x [t, b) on `page`; false when none.
inline bool OnRect(const RECTL &page, int64_t l, int64_t t, int64_t r, int64_t b, RECTL &out) {
  int64_t L = std::max<int64_t>(l, page.left), T = std::max<int64_t>(t, page.top);
  int64_t R = std::min<int64_t>(r, page.right), B = std::min<int64_t>(b, page.bottom);
  if (L >= R || T >= B) return false;
  out = {(LONG)L, (LONG)T, (LONG)R, (LONG)B};
  return true;
}

// The part of [l, r) x [t, b) on the page; false when none.
bool OnPage(const PrinterDc &dc, int64_t l, int64_t t, int64_t r, int64_t b, RECTL &out) {
  return OnRect(dc.PageRect(), l, t, r, b, out);
}

// The part of `box` on the page (the context's PageRect, found once for a call's boxes); false
// when none. Negative extents reach to the left of and above the point.
inline bool BoxOnPage(const RECTL &page, const PatBox &box, RECTL &out) {
  const int64_t l = box.x, t = box.y, r = l + box.w, b = t + box.h;
  return OnRect(page, std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), out);
}

// Pixels [x0, x1) of row y of a bitmap of 32 bits a pixel under ROP3 `rop3` without source and
// the pattern `brush` (aligned as its origin says), as the engine's transfer sets them.
void PatternRow(SURFOBJ *so, LONG y, LONG x0, LONG x1, ULONG rop3, const eng::BrushSampler &brush) {
  uint32_t *p = eng::SolidRop::At(so, x0, y);
  const ULONG *row = brush.pix.data() + (size_t)((((int64_t)y - brush.oy) % brush.h + brush.h) % brush.h) * brush.w;
  LONG px = (LONG)((((int64_t)x0 - brush.ox) % brush.w + brush.w) % brush.w);
  for (LONG x = x0; x < x1; ++x, ++p) {
    *p = eng::Rop3(rop3, row[px], 0, *p);
    if (++px == brush.w) px = 0;
  }
}

// PatBltsWith's rectangles (`count` of `boxes`) with the hatched or pattern brush `b` on a window's
// or memory context's bitmap of 32 bits a pixel that no library draws, each as Submit would have
// the engine draw it through the context's clip; false, having drawn nothing, when the context or
// the brush is not of that kind.
bool PatternDirect(PrinterDc &dc, const PatBox *boxes, size_t count, ULONG rop3, const BrushInfo &b) {
  SURFOBJ *so = dc.surface;
  if (!so || so->iType != STYPE_BITMAP || so->iBitmapFormat != BMF_32BPP || !so->pvScan0 ||
      (dc.surfaceHooks & HOOK_BITBLT))
    return false;
  const POINTL origin = dc.DrawOrigin();
  // The brush keeps its alignment with the page.
  const POINTL brushOrg = {(LONG)-(int64_t)origin.x, (LONG)-(int64_t)origin.y};
  SurfaceBrush realised(so, dc.devPalette, b);
  eng::BrushSampler brush;
  if (!realised.get() || !eng::BrushSample(realised.get(), &brushOrg, brush) || brush.pix.empty() || brush.w <= 0 ||
      brush.h <= 0)
    return false;
  ULONG uniq = 0;
  CallArea region;
  CallRegion(dc, dc.clip.get(), dc.clipId, origin, nullptr, uniq, region);
  const RECTL bitmap = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy};
  const RECTL page = dc.PageRect();
  for (size_t i = 0; i < count; ++i) {
    RECTL on, dst;
    if (!BoxOnPage(page, boxes[i], on)) continue;
    SetLastError(0);
    if (!VisibleBounds(region, Offset(on, origin), dst)) continue;
    DrawingWithin drawing(dc, dst);
    const RECTL bounds = eng::Cut(dst, bitmap);
    const RECTL *rects = region.data();
    for (size_t k = 0, n = region.size(); k < n; ++k) {
      const RECTL r = eng::Cut(rects[k], bounds);
      if (eng::Empty(r)) continue;
      for (LONG y = r.top; y < r.bottom; ++y) PatternRow(so, y, r.left, r.right, rop3, brush);
    }
  }
  return true;
}

}  // namespace

namespace {

// The outlines of a text call's glyphs at their places, in device pixels (28.4), as figures of a
// path; false when the font or the string cannot be made.
bool TextOutlines(PrinterDc &dc, const DrawCall &call, std::vector<eng::SubPath> &out) {
  FONTOBJ *pfo = dc.fonts.Get(call.font, call.world ? &call.xform : nullptr);
  if (!pfo) return false;
  const LONG *dx = call.dx.empty() ? nullptr : call.dx.data();
  STROBJ *str = ZeptEngCreateString(pfo, (LPCWSTR)call.text.c_str(), (ULONG)call.text.size(), call.x, call.y, dx,
                                    call.glyphIndices);
  if (!str) return false;
  constexpr LONG kLimit = 1 << 27;  // glyph origins whose 28.4 numbers stay in range
  STROBJ_vEnumStart(str);
  for (BOOL more = TRUE; more;) {
    ULONG count = 0;
    GLYPHPOS *pos = nullptr;
    more = STROBJ_bEnum(str, &count, &pos);
    if (more == (BOOL)DDI_ERROR) break;
    for (ULONG i = 0; i < count; ++i) {
      GLYPHDATA *gd = nullptr;
      HGLYPH hg = pos[i].hg;
      // A blank glyph has no outline and adds nothing.
      if (FONTOBJ_cGetGlyphs(pfo, FO_PATHOBJ, 1, &hg, (PVOID *)&gd) != 1 || !gd || !gd->gdf.ppo) continue;
      if (std::abs(pos[i].ptl.x) >= kLimit || std::abs(pos[i].ptl.y) >= kLimit) continue;
      const FIX ox = pos[i].ptl.x * 16, oy = pos[i].ptl.y * 16;
      PATHOBJ *po = gd->gdf.ppo;
      PATHOBJ_vEnumStart(po);
      for (BOOL morePath = TRUE; morePath;) {
        PATHDATA pd = {};
        morePath = PATHOBJ_bEnum(po, &pd);
        if (!pd.count || !pd.pptfx) continue;
        if ((pd.flags & PD_BEGINSUBPATH) || out.empty()) out.emplace_back();
        eng::SubPath &f = out.back();
        for (ULONG k = 0; k < pd.count; ++k) {
          f.pts.push_back({pd.pptfx[k].x + ox, pd.pptfx[k].y + oy});
          const bool start = (pd.flags & PD_BEGINSUBPATH) && k == 0;
          f.bezier.push_back((pd.flags & PD_BEZIERS) && !start ? 1 : 0);
        }
        if (pd.flags & PD_CLOSEFIGURE) f.closed = true;
      }
    }
  }
  ZeptEngDeleteString(str);
  return true;
}

}  // namespace

bool DrawOnSurface(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  switch (call.kind) {
    case DrawCall::kText: return DrawText(dc, call, origin);
    case DrawCall::kImage: return DrawImage(dc, call, origin);
    case DrawCall::kBlt: return DrawBlt(dc, call, origin);
    case DrawCall::kPath: {
      DrawingWithin drawing(dc, dc.displayClip);
      return DrawPathOnSurface(dc, call, origin);
    }
  }
  return false;
}

CLIPOBJ *ClipOfCall(PrinterDc &dc, const DrawCall &call, POINTL origin, const RECTL &target, bool &visible) {
  ULONG uniq = 0;
  CallArea region;
  CallRegion(dc, call.region.get(), call.regionId, origin, nullptr, uniq, region);
  return eng::MakeClip(region.data(), region.size(), target, uniq, visible);
}

BOOL SubmitDrawCall(PrinterDc &dc, DrawCall &&call) { return Submit(dc, std::move(call)); }

namespace {

// The cells of a string starting at (sx, sy) on its baseline, in device pixels: the advances given
// or the font's, from the ascent above to the descent below. False when the font gives no cell.
bool TextCellBox(FONTOBJ *font, const char16_t *text, UINT c, const INT *lpDx, const LONG *width, LONG sx, LONG sy,
                 RECTL &out) {
  LONG ascent = 0, height = 0, cellWidth = 0;
  if (!TextCell(font, lpDx ? nullptr : text, c, width, ascent, height, cellWidth)) return false;
  int64_t w = cellWidth;
  if (lpDx) {
    w = 0;
    for (UINT i = 0; i < c; ++i) w += lpDx[i];
  }
  int64_t l = sx, r = (int64_t)sx + w, t = (int64_t)sy - ascent, b = t + height;
  out = {(LONG)std::max<int64_t>(std::min(l, r), INT32_MIN), (LONG)std::max<int64_t>(t, INT32_MIN),
         (LONG)std::min<int64_t>(std::max(l, r), INT32_MAX), (LONG)std::min<int64_t>(b, INT32_MAX)};
  return true;
}

// Whether the context's text is drawn by TextDirect: a window's or memory context's bitmap of 32
// bits a pixel, which no library draws.
bool DrawsTextDirectly(const PrinterDc &dc) {
  const SURFOBJ *so = dc.surface;
  return dc.display && !dc.banding && so && so->iType == STYPE_BITMAP && so->iBitmapFormat == BMF_32BPP &&
         so->pvScan0 && !(dc.surfaceHooks & HOOK_TEXTOUT);
}

// ExtTextOutW without a world transform, outside a path, on a context DrawsTextDirectly takes, as
// TextOutOn describes it.
BOOL TextDirect(PrinterDc &dc, HDC hdc, const LOGFONTW *lf, int x, int y, UINT options, const RECT *lprect,
                LPCWSTR lpString, UINT c, const INT *lpDx, const LONG *width) {
  LOGFONTW selected;
  if (!lf) {
    if (!FontInfoOf(dc.font, selected)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    lf = &selected;
  }
  FONTOBJ *font = dc.fonts.Get(*lf, nullptr);
  if (!font) return FALSE;
  const char16_t *text = (const char16_t *)lpString;
  const bool glyphIndices = (options & ETO_GLYPH_INDEX) != 0;
  LONG sx = 0, sy = 0;
  if (!TextStartAt(dc, hdc, font, text, c, lpDx, glyphIndices, x, y, sx, sy)) return FALSE;
  // The opaque rectangle: the one given when it is not empty, else in OPAQUE mode the text's cell.
  RECTL opaque{};
  bool opaqueOn = (options & ETO_OPAQUE) && lprect && lprect->left != lprect->right && lprect->top != lprect->bottom;
  if (opaqueOn) {
    opaque = Ordered({lprect->left, lprect->top, lprect->right, lprect->bottom});
  } else if (dc.bkMode == OPAQUE) {
    opaqueOn = TextCellBox(font, text, c, lpDx, width, sx, sy, opaque);
  }
  SetLastError(0);
  // As a drawing call of the text draws it, without the call, the string and clip objects and the
  // brushes: the string placed from its start in band pixels, the clip's rectangles it reaches,
  // the opaque rectangle in the background colour and the glyphs in the text colour.
  const POINTL origin = dc.DrawOrigin();
  SURFOBJ *so = dc.surface;
  thread_local eng::LaidString laid;
  thread_local std::vector<RECTL> through;
  if (!eng::LayString(font, text, c, (LONG)((int64_t)sx - origin.x), (LONG)((int64_t)sy - origin.y), lpDx,
                      glyphIndices, laid)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    ++dc.refused;
    return FALSE;
  }
  opaque = Offset(opaque, origin);
  // What the call may set: the cell, the glyphs reaching past it and the opaque rectangle.
  RECTL target = laid.bkGround;
  if (laid.inked) target = eng::Join(target, laid.ink);
  if (opaqueOn) target = eng::Join(target, opaque);
  DrawingWithin drawing(dc, target);
  RECTL extra{};
  const bool clipped = (options & ETO_CLIPPED) != 0;
  if (clipped) extra = Offset({lprect->left, lprect->top, lprect->right, lprect->bottom}, origin);
  ULONG uniq = 0;
  CallArea region;
  CallRegion(dc, dc.clip.get(), dc.clipId, origin, clipped ? &extra : nullptr, uniq, region);
  const RECTL bounds = eng::Cut(target, RECTL{0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy});
  through.clear();
  const RECTL *rects = region.data();
  for (size_t k = 0, n = region.size(); k < n; ++k)
    if (const RECTL r = eng::Cut(rects[k], bounds); !eng::Empty(r)) through.push_back(r);
  if (through.empty()) return TRUE;
  if (opaqueOn) {
    eng::SolidRop fill;
    fill.flip = SurfacePixel(so, dc.bkColor);
    for (const RECTL &r : through) fill.Rect(so, eng::Cut(opaque, r));
  }
  eng::DrawLaidString(so, font, laid, through.data(), through.size(), SurfacePixel(so, dc.textColor));
  return TRUE;
}

}  // namespace

BOOL PatBltsWith(HDC hdc, const PatBox *boxes, size_t count, DWORD rop, const BrushInfo *brush) {
  std::shared_ptr<PrinterDc> dc = BltContext(hdc, rop);
  if (!dc) return FALSE;
  ULONG rop3 = (rop >> 16) & 0xFF;
  if (RopUsesSource(rop3)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The brush the operation takes: `brush`, or the context's.
  BrushInfo selected;
  const BrushInfo *b = nullptr;
  if (RopUsesPattern(rop3)) {
    if (!brush && !BrushInfoOf(dc->brush, selected)) return TRUE;
    b = brush ? brush : &selected;
    if (b->null) return TRUE;  // the null brush draws nothing
  }
  const bool patterned = b && Patterned(*b);
  const COLORREF color = b ? BrushColor(*dc, *b) : 0;
  // A window's or memory context's fills with a solid brush (or none) are drawn at once, each
  // through the context's clip as Submit would hand it over, without a call made for them: the
  // clip's region, the pixel value and the operation are found once for every rectangle.
  if (dc->display && !dc->banding && !patterned) {
    const DirectFill fill(*dc, rop3 | (rop3 << 8), b != nullptr, color);
    if (fill.ok()) {
      const POINTL origin = dc->DrawOrigin();
      ULONG uniq = 0;
      CallArea region;
      CallRegion(*dc, dc->clip.get(), dc->clipId, origin, nullptr, uniq, region);
      const RECTL page = dc->PageRect();
      for (size_t i = 0; i < count; ++i) {
        RECTL on, dst;
        if (!BoxOnPage(page, boxes[i], on)) continue;
        SetLastError(0);
        if (region.list) {
          if (VisibleBounds(region, Offset(on, origin), dst)) fill(region, dst);
        } else if (dst = eng::Cut(region.one, Offset(on, origin)); !eng::Empty(dst)) {
          fill.One(dst);
        }
      }
      return TRUE;
    }
  }
  // The same with a hatched or pattern brush on a bitmap of 32 bits a pixel: the brush is realised
  // and its pixels taken once for every rectangle, each drawn as DrawBlt has the engine draw it.
  if (dc->display && !dc->banding && patterned && PatternDirect(*dc, boxes, count, rop3, *b)) return TRUE;
  DrawCall call;
  call.kind = DrawCall::kBlt;
  call.rop4 = rop3 | (rop3 << 8);
  if (b) PutBrush(*dc, *b, call);
  // The rectangles of a window's or memory context, drawn at once with a pattern brush, share
  // one realisation of it; it is let go when the call ends.
  std::unique_ptr<SurfaceBrush> held;
  if (call.pattern && count > 1 && dc->display && !dc->banding) {
    held = std::make_unique<SurfaceBrush>(dc->surface, dc->devPalette, *call.pattern);
    if (held->get()) dc->heldPattern = {call.pattern.get(), held->get()};
  }
  struct LetGo {
    PrinterDc &dc;
    ~LetGo() { dc.heldPattern = {}; }
  } letGo{*dc};
  const RECTL page = dc->PageRect();
  for (size_t i = 0; i < count; ++i) {
    if (!BoxOnPage(page, boxes[i], call.dst)) continue;
    SetLastError(0);
    // The last rectangle takes the call itself, the others a copy.
    const bool drawn = i + 1 < count ? Submit(*dc, DrawCall(call)) : Submit(*dc, std::move(call));
    if (!drawn) return FALSE;
  }
  return TRUE;
}

BOOL PatBltWith(HDC hdc, int x, int y, int w, int h, DWORD rop, const BrushInfo *brush) {
  const PatBox box = {x, y, w, h};
  return PatBltsWith(hdc, &box, 1, rop, brush);
}

}  // namespace plat::gdi

using plat::gdi::Bitmap;
using plat::gdi::DcOf;
using plat::gdi::DrawCall;
using plat::gdi::PrinterDc;

WINBASEAPI BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCWSTR lpString, UINT c,
                                   const INT *lpDx) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc && plat::gdi::TextOutOn(*dc, hdc, nullptr, x, y, options, lprect, lpString, c, lpDx);
}

BOOL plat::gdi::TextOutOn(PrinterDc &dc, HDC hdc, const LOGFONTW *lf, int x, int y, UINT options, const RECT *lprect,
                          LPCWSTR lpString, UINT c, const INT *lpDx, const LONG *width) {
  if ((c && !lpString) || c > plat::gdi::kMaxChars || ((options & ETO_CLIPPED) && !lprect)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!dc.pageOpen) {
    SetLastError(dc.info ? ERROR_INVALID_HANDLE : ERROR_INVALID_PRINTER_STATE);
    return FALSE;
  }
  XFORML world;
  const bool transformed = plat::gdi::TextWorld(hdc, world);
  // Text on a window's or memory context's bitmap of 32 bits a pixel is drawn at once.
  if (c && !transformed && plat::gdi::DrawsTextDirectly(dc) && !plat::gdi::PathIsOpen(hdc))
    return plat::gdi::TextDirect(dc, hdc, lf, x, y, options, lprect, lpString, c, lpDx, width);
  DrawCall call;
  call.kind = DrawCall::kText;
  call.world = transformed;
  call.xform = world;
  // The opaque rectangle, when one is given and not empty, in device pixels.
  RECTL opaque{};
  bool opaqueGiven = (options & ETO_OPAQUE) && lprect && lprect->left != lprect->right &&
                     lprect->top != lprect->bottom;
  if (opaqueGiven) {
    opaque = plat::gdi::MapRect(call, {lprect->left, lprect->top, lprect->right, lprect->bottom});
    opaque = {std::min(opaque.left, opaque.right), std::min(opaque.top, opaque.bottom),
              std::max(opaque.left, opaque.right), std::max(opaque.top, opaque.bottom)};
  }
  if (c == 0) {
    if (!opaqueGiven) return TRUE;
    // No text: the rectangle alone, painted with the background colour.
    DrawCall fill;
    fill.kind = DrawCall::kBlt;
    fill.dst = opaque;
    fill.rop4 = 0xF0F0;
    fill.brush = true;
    fill.brushColor = dc.bkColor;
    SetLastError(0);
    return plat::gdi::Submit(dc, std::move(fill));
  }
  if (lf) {
    call.font = *lf;
  } else if (!plat::gdi::FontInfoOf(dc.font, call.font)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  call.text.assign(lpString, c);
  if (lpDx) call.dx.assign(lpDx, lpDx + c);
  call.glyphIndices = (options & ETO_GLYPH_INDEX) != 0;
  // The reference point becomes the start of the baseline by the context's alignment.
  FONTOBJ *font = nullptr;
  if (!plat::gdi::TextStart(dc, hdc, call, x, y, font)) return FALSE;
  if (plat::gdi::PathIsOpen(hdc)) {
    // Inside a path bracket the text draws nothing: its glyph outlines join the path.
    std::vector<plat::eng::SubPath> outlines;
    if (!plat::gdi::TextOutlines(dc, call, outlines)) return FALSE;
    SetLastError(0);
    return plat::gdi::PathAddFigures(hdc, std::move(outlines));
  }
  call.color = dc.textColor;
  call.bkColor = dc.bkColor;
  call.opaque = opaqueGiven;
  call.opaqueRect = opaque;
  if (dc.display && dc.bkMode == OPAQUE && !opaqueGiven && !call.world) {
    // A window's text in OPAQUE mode fills its cells with the background colour.
    if (plat::gdi::TextCellBox(font, (const char16_t *)lpString, c, lpDx, width, call.x, call.y, call.opaqueRect))
      call.opaque = true;
  }
  if (options & ETO_CLIPPED) {
    call.clipped = true;
    call.clip = plat::gdi::MapRect(call, {lprect->left, lprect->top, lprect->right, lprect->bottom});
  }
  SetLastError(0);
  return plat::gdi::Submit(dc, std::move(call));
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
  plat::gdi::DibLayout dib;
  if (!plat::gdi::DibLayoutOf(h, dc->display, dib)) return fail(ERROR_INVALID_PARAMETER);  // 32 bits: windows only
  const int64_t width = dib.width, height = dib.height;
  const uint64_t stride = dib.stride;
  const ULONG format = dib.format;
  const DWORD colorCount = dib.colorCount;
  if (stride * (uint64_t)height > kMaxDibBytes || stride > INT32_MAX) return fail(ERROR_INVALID_PARAMETER);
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
  bool bottomUp = dib.bottomUp;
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
  call.mode = dc->stretchMode;
  if (!plat::gdi::TakeBrush(*dc, call.rop3, call)) return SrcHeight;  // the null brush draws nothing
  SetLastError(0);
  return plat::gdi::Submit(*dc, std::move(call)) ? SrcHeight : 0;
}

WINBASEAPI BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  return plat::gdi::PatBltWith(hdc, x, y, w, h, rop, nullptr);
}

WINBASEAPI BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  std::shared_ptr<PrinterDc> dc = plat::gdi::BltContext(hdc, rop);
  if (!dc) return FALSE;
  ULONG rop3 = (rop >> 16) & 0xFF;
  if (!plat::gdi::RopUsesSource(rop3)) return PatBlt(hdc, x, y, cx, cy, rop);
  POINTL shift;
  std::shared_ptr<Bitmap> bm = plat::gdi::SourceOf(hdcSrc, shift);
  if (!bm) return FALSE;
  // Negative extents reach to the left of and above both points.
  int64_t dl = x, dt = y, sl = (int64_t)x1 + shift.x, st = (int64_t)y1 + shift.y, w = cx, h = cy;
  if (w < 0) dl += w, sl += w, w = -w;
  if (h < 0) dt += h, st += h, h = -h;
  // The transfer is cut to the source bitmap, then to the page.
  int64_t cl = std::max<int64_t>(0, -sl), ct = std::max<int64_t>(0, -st);
  int64_t cr = std::min<int64_t>(w, bm->size.cx - sl), cb = std::min<int64_t>(h, bm->size.cy - st);
  DrawCall call;
  call.kind = DrawCall::kBlt;
  call.rop4 = rop3 | (rop3 << 8);
  call.source = true;
  if (cl >= cr || ct >= cb || !plat::gdi::OnPage(*dc, dl + cl, dt + ct, dl + cr, dt + cb, call.dst) ||
      !plat::gdi::TakeBrush(*dc, rop3, call))
    return TRUE;
  int64_t srcL = sl + (call.dst.left - dl), srcT = st + (call.dst.top - dt);
  plat::gdi::TakeRows(*bm, (LONG)srcT, (LONG)(srcT + (call.dst.bottom - call.dst.top)), call);
  call.srcOrg = {(LONG)srcL, 0};
  SetLastError(0);
  return plat::gdi::Submit(*dc, std::move(call));
}

WINBASEAPI BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                                  int ySrc, int wSrc, int hSrc, DWORD rop) {
  std::shared_ptr<PrinterDc> dc = plat::gdi::BltContext(hdcDest, rop);
  if (!dc) return FALSE;
  ULONG rop3 = (rop >> 16) & 0xFF;
  if (!plat::gdi::RopUsesSource(rop3)) return PatBlt(hdcDest, xDest, yDest, wDest, hDest, rop);
  POINTL shift;
  std::shared_ptr<Bitmap> bm = plat::gdi::SourceOf(hdcSrc, shift);
  if (!bm) return FALSE;
  int64_t dl = xDest, dt = yDest, dr = dl + wDest, db = dt + hDest;
  int64_t sl = (int64_t)xSrc + shift.x, st = (int64_t)ySrc + shift.y, sr = sl + wSrc, sb = st + hSrc;
  // A mirrored source is a mirrored destination.
  if (sl > sr) std::swap(sl, sr), std::swap(dl, dr);
  if (st > sb) std::swap(st, sb), std::swap(dt, db);
  if (sl == sr || st == sb || sl < 0 || st < 0 || sr > bm->size.cx || sb > bm->size.cy ||
      std::min({dl, dt, dr, db}) < INT32_MIN || std::max({dl, dt, dr, db}) > INT32_MAX) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (dl == dr || dt == db) return TRUE;
  DrawCall call;
  call.kind = DrawCall::kImage;
  call.rop3 = rop3;
  call.mode = dc->stretchMode;
  call.dst = {(LONG)dl, (LONG)dt, (LONG)dr, (LONG)db};
  RECTL visible;
  if (!plat::gdi::OnPage(*dc, std::min(dl, dr), std::min(dt, db), std::max(dl, dr), std::max(dt, db), visible) ||
      !plat::gdi::TakeBrush(*dc, rop3, call))
    return TRUE;
  plat::gdi::TakeRows(*bm, (LONG)st, (LONG)sb, call);
  call.src = {(LONG)sl, 0, (LONG)sr, (LONG)(sb - st)};
  SetLastError(0);
  return plat::gdi::Submit(*dc, std::move(call));
}
