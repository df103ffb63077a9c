// Drawing the lines, shapes and paths of a context: the engine objects a library's path hooks
// take (PATHOBJ, BRUSHOBJ with its pattern, XFORMOBJ, LINEATTRS, CLIPOBJ) made from a PathCall,
// handed to DrvStrokePath, DrvFillPath or DrvStrokeAndFillPath when the surface hooks them, and
// drawn by the engine (EngStrokePath, EngFillPath, EngStrokeAndFillPath) when it does not or
// the hook answers FALSE, as GDI does. A hook's DDI_ERROR fails the call.
//
// Caveats: the mix is always R2_COPYPEN; a hatch's background is white (an opaque background
// of the default colour); cosmetic dash styles count pixels: PS_DASH 18 on 6 off, PS_DOT 3 3,
// PS_DASHDOT 9 6 3 6, PS_DASHDOTDOT 9 3 3 3 3 3; geometric ones count widths: 3 1, 1 1,
// 3 1 1 1, 3 1 1 1 1 1.
#include <algorithm>
#include <cmath>

#include "platform/gdi32/dc_paths.h"
#include "zeptsim/engine.h"

namespace plat::gdi {

namespace {

typedef BOOL(APIENTRY *FnStrokePath)(SURFOBJ *, PATHOBJ *, CLIPOBJ *, XFORMOBJ *, BRUSHOBJ *, POINTL *, LINEATTRS *,
                                     MIX);
typedef BOOL(APIENTRY *FnFillPath)(SURFOBJ *, PATHOBJ *, CLIPOBJ *, BRUSHOBJ *, POINTL *, MIX, FLONG);
typedef BOOL(APIENTRY *FnStrokeAndFillPath)(SURFOBJ *, PATHOBJ *, CLIPOBJ *, XFORMOBJ *, BRUSHOBJ *, LINEATTRS *,
                                            BRUSHOBJ *, POINTL *, MIX, FLONG);

constexpr MIX kCopyPen = R2_COPYPEN | (R2_COPYPEN << 8);
constexpr FLOAT kDefaultMiterLimit = 10.0f;

// The dash lengths of the predefined styles, by PS_DASH ... PS_DASHDOTDOT.
constexpr int kCosmeticDashes[4][6] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
constexpr int kGeometricDashes[4][6] = {{3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
constexpr int kDashCount[4] = {2, 2, 4, 6};

// The engine objects of one drawing, freed together.
struct Objects {
  SURFOBJ *so = nullptr;
  HPALETTE dstPalette = nullptr;  // the target's colours (null: the format's default)
  std::vector<ULONG> dstColors;   // an indexed memory bitmap's colours
  eng::Path *path = nullptr;
  BRUSHOBJ *stroke = nullptr, *fill = nullptr;
  XFORMOBJ *xform = nullptr;
  LINEATTRS la{};
  std::vector<FLOAT_LONG> style;
  std::vector<HPALETTE> palettes;
  std::vector<XLATEOBJ *> xlates;
  ~Objects() {
    if (stroke) ZeptEngDeleteBrush(stroke);
    if (fill) ZeptEngDeleteBrush(fill);
    for (XLATEOBJ *x : xlates) ZeptEngDeleteXlate(x);
    for (HPALETTE p : palettes) EngDeletePalette(p);
    if (xform) ZeptEngDeleteXform(xform);
    if (path) EngDeletePath(&path->po);
  }

  // A COLORREF as a pixel value of the target.
  ULONG Pixel(COLORREF c) const {
    ULONG r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF, rgb = (r << 16) | (g << 8) | b;
    int bits = eng::FormatBits(so->iBitmapFormat);
    if (!dstColors.empty() && bits <= 8) {
      eng::Palette p;
      p.mode = PAL_INDEXED;
      p.colors = dstColors;
      return eng::PaletteNearest(p, rgb, bits);
    }
    switch (bits) {
      case 1: return r + g + b >= 384 ? 1 : 0;
      case 4:
      case 8: return eng::PaletteNearest(eng::DefaultPalette(bits), rgb, bits);
      case 16: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    }
    return rgb;
  }

  // The engine brush of a context brush: solid, hatched (lines in the brush's colour on white)
  // or a pattern translated to the target's colours. Null with the last error set.
  BRUSHOBJ *Brush(const BrushInfo &b) {
    if (b.hatch >= 0)
      return ZeptEngCreateBrush(so, 0xFFFFFFFF, nullptr, (ULONG)b.hatch, Pixel(b.color), Pixel(0xFFFFFF), nullptr);
    if (!b.pattern) return ZeptEngCreateBrush(so, Pixel(b.color), nullptr, HS_DDI_MAX, 0, 0, nullptr);
    const PatternBits &pb = *b.pattern;
    HSURF h = (HSURF)EngCreateBitmap(pb.size, pb.stride, pb.format, BMF_TOPDOWN, (PVOID)pb.bits.data());
    SURFOBJ *pat = h ? EngLockSurface(h) : nullptr;
    HPALETTE pal = pb.colors.empty()
                       ? EngCreatePalette(PAL_BGR, 0, nullptr, 0, 0, 0)
                       : EngCreatePalette(PAL_INDEXED, (ULONG)pb.colors.size(), (ULONG *)pb.colors.data(), 0, 0, 0);
    if (pal) palettes.push_back(pal);
    XLATEOBJ *xlo = pat && pal ? ZeptEngCreateXlate(pal, pb.format, dstPalette, so->iBitmapFormat) : nullptr;
    if (xlo) xlates.push_back(xlo);
    BRUSHOBJ *out = xlo ? ZeptEngCreateBrush(so, 0xFFFFFFFF, pat, HS_DDI_MAX, 0, 0, xlo) : nullptr;
    if (pat) EngUnlockSurface(pat);
    if (h) EngDeleteSurface(h);
    return out;
  }

  // Everything the call needs, shifted by -origin (band pixels). False with the last error set.
  bool Make(const PathCall &pc, POINTL origin) {
    path = eng::NewPath();
    if (!path) return false;
    const int64_t dx = (int64_t)origin.x * 16, dy = (int64_t)origin.y * 16;
    path->subs = pc.figures;
    for (eng::SubPath &s : path->subs)
      for (POINTFIX &p : s.pts) p = {(FIX)(p.x - dx), (FIX)(p.y - dy)};
    path->Recount();
    xform = ZeptEngCreateXform(&pc.world);
    if (!xform) return false;
    if (pc.fill && !(fill = Brush(pc.brush))) return false;
    if (pc.stroke && !(stroke = Brush(pc.pen.brush))) return false;
    Attrs(pc.pen);
    return true;
  }

  void Attrs(const PenInfo &pen) {
    const DWORD kind = pen.style & PS_STYLE_MASK;
    la = LINEATTRS{};
    la.iJoin = JOIN_ROUND;
    la.iEndCap = ENDCAP_ROUND;
    la.eMiterLimit = kDefaultMiterLimit;
    if (pen.Geometric()) {
      la.fl = LA_GEOMETRIC;
      DWORD join = pen.style & PS_JOIN_MASK, cap = pen.style & PS_ENDCAP_MASK;
      la.iJoin = join == PS_JOIN_BEVEL ? JOIN_BEVEL : join == PS_JOIN_MITER ? JOIN_MITER : JOIN_ROUND;
      la.iEndCap = cap == PS_ENDCAP_SQUARE ? ENDCAP_SQUARE : cap == PS_ENDCAP_FLAT ? ENDCAP_BUTT : ENDCAP_ROUND;
      la.elWidth.e = (FLOAT)pen.width;
    } else {
      la.elWidth.l = 1;
      if (kind == PS_ALTERNATE) la.fl |= LA_ALTERNATE;
    }
    style.clear();
    if (kind >= PS_DASH && kind <= PS_DASHDOTDOT) {
      for (int i = 0; i < kDashCount[kind - 1]; ++i) {
        FLOAT_LONG f;
        if (pen.Geometric()) f.e = (FLOAT)kGeometricDashes[kind - 1][i] * (FLOAT)std::max<ULONG>(pen.width, 1);
        else f.l = kCosmeticDashes[kind - 1][i];
        style.push_back(f);
      }
    } else if (kind == PS_USERSTYLE) {
      for (DWORD d : pen.dashes) {
        FLOAT_LONG f;
        if (pen.Geometric()) f.e = (FLOAT)d;
        else f.l = (LONG)std::min<DWORD>(d, 0x7FFFFFFF);
        style.push_back(f);
      }
    }
    if (!style.empty()) {
      la.fl |= LA_STYLED;
      la.cstyle = (ULONG)style.size();
      la.pstyle = style.data();
    }
  }
};

// A hook's answer: TRUE drawn, FALSE for the engine, DDI_ERROR failed.
enum class Hooked { kDrawn, kDeclined, kFailed };
Hooked Answer(BOOL r) {
  if (r == (BOOL)DDI_ERROR) return Hooked::kFailed;
  return r ? Hooked::kDrawn : Hooked::kDeclined;
}

bool StrokeOn(PrinterDc *dc, Objects &o, CLIPOBJ *pco, POINTL *org) {
  if (dc && (dc->surfaceHooks & HOOK_STROKEPATH))
    if (auto hook = dc->Hook<FnStrokePath>(INDEX_DrvStrokePath)) {
      SetLastError(0);
      Hooked h = Answer(hook(o.so, &o.path->po, pco, o.xform, o.stroke, org, &o.la, kCopyPen));
      if (h != Hooked::kDeclined) return h == Hooked::kDrawn;
      PATHOBJ_vEnumStart(&o.path->po);
    }
  return EngStrokePath(o.so, &o.path->po, pco, o.xform, o.stroke, org, &o.la, kCopyPen);
}

bool FillOn(PrinterDc *dc, Objects &o, CLIPOBJ *pco, POINTL *org, FLONG mode) {
  if (dc && (dc->surfaceHooks & HOOK_FILLPATH))
    if (auto hook = dc->Hook<FnFillPath>(INDEX_DrvFillPath)) {
      SetLastError(0);
      Hooked h = Answer(hook(o.so, &o.path->po, pco, o.fill, org, kCopyPen, mode));
      if (h != Hooked::kDeclined) return h == Hooked::kDrawn;
      PATHOBJ_vEnumStart(&o.path->po);
    }
  return EngFillPath(o.so, &o.path->po, pco, o.fill, org, kCopyPen, mode);
}

// Draws the call on `o.so`; `dc` (null for a memory bitmap) gives the library's hooks.
bool Render(PrinterDc *dc, const PathCall &pc, Objects &o, CLIPOBJ *pco, POINTL org) {
  const FLONG mode = pc.winding ? FP_WINDINGMODE : FP_ALTERNATEMODE;
  if (pc.stroke && pc.fill) {
    if (dc && (dc->surfaceHooks & HOOK_STROKEANDFILLPATH))
      if (auto hook = dc->Hook<FnStrokeAndFillPath>(INDEX_DrvStrokeAndFillPath)) {
        SetLastError(0);
        Hooked h = Answer(hook(o.so, &o.path->po, pco, o.xform, o.stroke, &o.la, o.fill, &org, kCopyPen, mode));
        if (h != Hooked::kDeclined) return h == Hooked::kDrawn;
        PATHOBJ_vEnumStart(&o.path->po);
        return EngStrokeAndFillPath(o.so, &o.path->po, pco, o.xform, o.stroke, &o.la, o.fill, &org, kCopyPen, mode);
      }
    // Without the joint hook: the fill, then the stroke over it.
    if (!FillOn(dc, o, pco, &org, mode)) return false;
    PATHOBJ_vEnumStart(&o.path->po);
    return StrokeOn(dc, o, pco, &org);
  }
  if (pc.fill) return FillOn(dc, o, pco, &org, mode);
  return StrokeOn(dc, o, pco, &org);
}

}  // namespace

struct SurfaceBrush::Parts {
  Objects o;
};

SurfaceBrush::SurfaceBrush(SURFOBJ *so, HPALETTE dstPalette, const BrushInfo &b) : parts_(new Parts) {
  parts_->o.so = so;
  parts_->o.dstPalette = dstPalette;
  // The brush is kept as the fill brush of its objects, so it goes with them.
  bo_ = parts_->o.fill = parts_->o.Brush(b);
}

SurfaceBrush::~SurfaceBrush() = default;

bool DrawPathOnSurface(PrinterDc &dc, const DrawCall &call, POINTL origin) {
  if (!call.path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  SURFOBJ *so = dc.surface;
  RECTL whole = {0, 0, so->sizlBitmap.cx, so->sizlBitmap.cy};
  bool visible = false;
  CLIPOBJ *pco = ClipOfCall(dc, call, origin, whole, visible);
  if (!pco) return !visible;
  Objects o;
  o.so = so;
  o.dstPalette = dc.devPalette;
  bool ok = o.Make(*call.path, origin);
  // The brush keeps its alignment with the page.
  POINTL org = {(LONG)-(int64_t)origin.x, (LONG)-(int64_t)origin.y};
  if (ok) ok = Render(&dc, *call.path, o, pco, org);
  EngDeleteClip(pco);
  return ok;
}

bool DrawPathOnBitmap(Bitmap &bm, const PathCall &pc) {
  HSURF h = (HSURF)EngCreateBitmap(bm.size, bm.stride, bm.format, bm.bottomUp ? 0 : BMF_TOPDOWN, bm.bits.data());
  SURFOBJ *so = h ? EngLockSurface(h) : nullptr;
  bool ok = so != nullptr;
  if (ok) {
    Objects o;
    o.so = so;
    o.dstColors = bm.colors;
    if (!bm.colors.empty()) {
      o.dstPalette = EngCreatePalette(PAL_INDEXED, (ULONG)bm.colors.size(), bm.colors.data(), 0, 0, 0);
      if (o.dstPalette) o.palettes.push_back(o.dstPalette);
    }
    ok = o.Make(pc, POINTL{0, 0}) && Render(nullptr, pc, o, nullptr, POINTL{0, 0});
  }
  if (so) EngUnlockSurface(so);
  if (h) EngDeleteSurface(h);
  return ok;
}

}  // namespace plat::gdi
