// Lines, shapes and paths of device contexts: what one drawing of a path hands the surface, and
// the calls between the context state (paths.cpp), the drawing (path_draw.cpp) and the printer
// contexts (dc_draw.cpp).
#pragma once
#include <memory>
#include <vector>

#include "platform/gdi32/gdi_objects.h"
#include "platform/gdi32/printer_dc.h"
#include "platform/internal/engine.h"

namespace plat::gdi {

// One stroke, fill or both of figures in device pixels (28.4), with the pen and brush in force
// when it was drawn (DC_BRUSH and DC_PEN already given their colours).
struct PathCall {
  std::vector<eng::SubPath> figures;
  bool stroke = false, fill = false;
  bool winding = false;  // the fill mode is WINDING
  PenInfo pen;
  BrushInfo brush;
  XFORML world{1, 0, 0, 1, 0, 0};  // world to device, for geometric pens
};

// Draws a path call on a printer context's surface: through DrvStrokePath, DrvFillPath or
// DrvStrokeAndFillPath when the surface hooks them, by the engine when it does not or the hook
// declines. `origin` is the band's top left on the page. False with the last error set.
bool DrawPathOnSurface(PrinterDc &dc, const DrawCall &call, POINTL origin);
// Draws a path call on the bitmap of a memory context with the engine.
bool DrawPathOnBitmap(Bitmap &bm, const PathCall &pc);

// The engine brush of a context brush on a surface: solid, hatched (lines in the brush's colour
// on white) or a pattern translated to the surface's colours (`dstPalette`, null for the
// format's default); get() is null (last error set) when it cannot be made. Freed with the
// object, with what it keeps alive.
class SurfaceBrush {
 public:
  SurfaceBrush(SURFOBJ *so, HPALETTE dstPalette, const BrushInfo &b);
  ~SurfaceBrush();
  SurfaceBrush(const SurfaceBrush &) = delete;
  SurfaceBrush &operator=(const SurfaceBrush &) = delete;
  BRUSHOBJ *get() const { return bo_; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  BRUSHOBJ *bo_ = nullptr;
};

// From dc_draw.cpp: the clip object of a call drawing into `target` (band pixels), and the end
// of every drawing call of a printer context (recorded on a banding surface, else drawn).
CLIPOBJ *ClipOfCall(PrinterDc &dc, const DrawCall &call, POINTL origin, const RECTL &target, bool &visible);
BOOL SubmitDrawCall(PrinterDc &dc, DrawCall &&call);
// PatBlt with the brush `brush` describes in place of the context's brush (null: the context's).
BOOL PatBltWith(HDC hdc, int x, int y, int w, int h, DWORD rop, const BrushInfo *brush);
// The same for several rectangles in turn (the sides of a frame), the context found once: FALSE
// at the first that fails, the rest left undrawn.
struct PatBox {
  int x, y, w, h;
};
BOOL PatBltsWith(HDC hdc, const PatBox *boxes, size_t count, DWORD rop, const BrushInfo *brush);
// The four sides of the one-pixel frame FrameRect draws around `r`: top, bottom, left, right;
// false for a rectangle turned inside out, which has none.
bool FrameSides(const RECT &r, RECT (&sides)[4]);

// Whether the context is between BeginPath and EndPath: text then adds its outlines to the path.
bool PathIsOpen(HDC hdc);
// The world transform of a live context, as GetWorldTransform answers it (the identity until
// one is set).
void WorldTransformOf(HDC hdc, XFORM &out);
// Adds figures in device pixels (28.4) to the context's open path; FALSE with the last error set
// (ERROR_CAN_NOT_COMPLETE without an open path, ERROR_NOT_ENOUGH_MEMORY past the path's limit).
BOOL PathAddFigures(HDC hdc, std::vector<eng::SubPath> &&figures);

// The path state of a context goes with it (DeleteDC).
void ForgetPathState(HDC hdc);
// SelectObject of a pen into any context, or of a brush into a memory context (`memory`); false
// when `h` (of GetObjectType `type`) is neither (the caller goes on).
bool SelectPathObject(HDC hdc, HGDIOBJ h, DWORD type, bool memory, HGDIOBJ &was);

}  // namespace plat::gdi
