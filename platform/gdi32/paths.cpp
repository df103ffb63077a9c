// Lines, shapes and paths of device contexts (printer and memory ones): the selected pen (and a
// memory context's brush), the current position, the world transform and graphics mode, the
// fill mode and the path being built. Points go through the world transform into device pixels
// (28.4) as they are given. Outside a path each call draws at once: on a printer context as a
// drawing call of the page (path_draw.cpp hands it to the library), on a memory context with
// the engine on its bitmap. Between BeginPath and EndPath the calls add figures instead, and
// ExtTextOutW adds the outlines of its glyphs (dc_draw.cpp).
//
// Caveats: one mapping mode (device pixels); a point beyond 2^27 device pixels (or not a finite
// number) refuses the call whole; in GM_COMPATIBLE Rectangle and Ellipse leave out the right
// and bottom edges of their box, in GM_ADVANCED they take them in; arcs, round rectangles and
// clip paths are not drawn.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/gdi32/dc_paths.h"

namespace plat::gdi {

namespace {

using Figures = std::vector<eng::SubPath>;

// The most points of one call, and of one path.
constexpr uint64_t kMaxCallPoints = 1u << 20;
constexpr uint64_t kMaxPathPoints = 1u << 22;
// Device coordinates stay inside what 28.4 numbers hold.
constexpr double kLimit = 134217727.0;
// Control-point distance of a quarter ellipse as Béziers, per unit radius.
constexpr double kKappa = 0.5522847498307936;

constexpr XFORM kIdentity = {1, 0, 0, 1, 0, 0};

struct State {
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  HGDIOBJ brush = GetStockObject(WHITE_BRUSH);  // memory contexts (printer ones keep their own)
  POINT pos{0, 0};
  int graphicsMode = GM_COMPATIBLE;
  int fillMode = ALTERNATE;
  XFORM world = kIdentity;
  enum { kNone, kOpen, kClosed } path = kNone;
  Figures figures;
  uint64_t points = 0;
  bool startFigure = true;  // the next line starts a figure at the current position
};

std::mutex gLock;
std::map<uintptr_t, State> gStates;

// The state of a live context (made on its first use) and its printer context, if it is one.
// Null with ERROR_INVALID_HANDLE for any other handle.
State *StateOf(HDC hdc, std::shared_ptr<PrinterDc> &dc) {
  dc = IsMemoryDc(hdc) ? nullptr : DcOf(hdc);
  if (!dc && !IsMemoryDc(hdc)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  std::lock_guard<std::mutex> g(gLock);
  return &gStates[(uintptr_t)hdc];
}

BOOL Fail(DWORD e) {
  SetLastError(e);
  return FALSE;
}

// A logical point through the world transform, in 28.4 device units; false when it leaves the
// device space or is not a number.
bool ToDevice(const State &st, double x, double y, POINTFIX &out) {
  const XFORM &m = st.world;
  double dx = x * m.eM11 + y * m.eM21 + m.eDx, dy = x * m.eM12 + y * m.eM22 + m.eDy;
  if (!(std::fabs(dx) <= kLimit && std::fabs(dy) <= kLimit)) return false;
  out = {(FIX)std::lround(dx * 16), (FIX)std::lround(dy * 16)};
  return true;
}

// Builds figures point by point; `ok` turns false at the first point out of range.
struct Builder {
  explicit Builder(const State &s) : st(s) {}
  const State &st;
  Figures figs;
  bool ok = true;
  void Start(double x, double y) {
    figs.emplace_back();
    Add(x, y, false);
  }
  void Add(double x, double y, bool bezier) {
    POINTFIX p;
    if (!ToDevice(st, x, y, p)) ok = false;
    figs.back().pts.push_back(p);
    figs.back().bezier.push_back(bezier ? 1 : 0);
  }
  void Close() { figs.back().closed = true; }
};

// The pen and brush of a drawing, with the context's colours given; false when neither draws.
bool TakeObjects(const State &st, const PrinterDc *dc, bool &stroke, bool &fill, PathCall &pc) {
  if (stroke && (!PenInfoOf(st.pen, pc.pen) || pc.pen.Null())) stroke = false;
  if (stroke && pc.pen.dcPen) pc.pen.brush.color = 0;
  if (fill) {
    if (!BrushInfoOf(dc ? dc->brush : st.brush, pc.brush) || pc.brush.null) fill = false;
    else if (pc.brush.dcBrush) pc.brush.color = dc ? dc->dcBrushColor : 0xFFFFFF;
  }
  return stroke || fill;
}

// Strokes and/or fills figures at once.
BOOL Draw(HDC hdc, State &st, const std::shared_ptr<PrinterDc> &dc, Figures &&figs, bool stroke, bool fill) {
  if (dc && !dc->pageOpen) return Fail(ERROR_INVALID_PRINTER_STATE);
  auto pc = std::make_shared<PathCall>();
  if (!TakeObjects(st, dc.get(), stroke, fill, *pc)) return TRUE;
  pc->figures = std::move(figs);
  pc->stroke = stroke;
  pc->fill = fill;
  pc->winding = st.fillMode == WINDING;
  const XFORM &w = st.world;
  pc->world = {w.eM11, w.eM12, w.eM21, w.eM22, w.eDx, w.eDy};
  SetLastError(0);
  if (dc) {
    DrawCall call;
    call.kind = DrawCall::kPath;
    call.path = std::move(pc);
    return SubmitDrawCall(*dc, std::move(call));
  }
  std::shared_ptr<Bitmap> bm = MemoryDcBitmap(hdc);
  if (!bm) return FALSE;
  if (!DrawPathOnBitmap(*bm, *pc)) {
    if (!GetLastError()) SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
  }
  return TRUE;
}

// Adds figures to the open path.
BOOL AddToPath(State &st, Figures &&figs) {
  uint64_t n = 0;
  for (const eng::SubPath &f : figs) n += f.pts.size();
  if (st.points + n > kMaxPathPoints) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  st.points += n;
  for (eng::SubPath &f : figs) st.figures.push_back(std::move(f));
  st.startFigure = true;
  return TRUE;
}

// A call of figures of its own: into the path when one is open, else drawn.
BOOL Shape(HDC hdc, State &st, const std::shared_ptr<PrinterDc> &dc, Builder &b, bool stroke, bool fill) {
  if (!b.ok) return Fail(ERROR_INVALID_PARAMETER);
  if (st.path == State::kOpen) return AddToPath(st, std::move(b.figs));
  return Draw(hdc, st, dc, std::move(b.figs), stroke, fill);
}

// Lines or Béziers on from the current position: in an open path they continue its figure.
BOOL FromPosition(HDC hdc, State &st, const std::shared_ptr<PrinterDc> &dc, const POINT *pts, size_t n, bool bezier) {
  Builder b(st);
  b.Start(st.pos.x, st.pos.y);
  for (size_t i = 0; i < n; ++i) b.Add(pts[i].x, pts[i].y, bezier);
  if (!b.ok) return Fail(ERROR_INVALID_PARAMETER);
  BOOL ok = TRUE;
  if (st.path == State::kOpen) {
    if (st.points + n + 1 > kMaxPathPoints) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    if (st.startFigure || st.figures.empty() || st.figures.back().closed) {
      st.figures.push_back(std::move(b.figs[0]));
      st.points += n + 1;
    } else {
      eng::SubPath &f = st.figures.back();
      f.pts.insert(f.pts.end(), b.figs[0].pts.begin() + 1, b.figs[0].pts.end());
      f.bezier.insert(f.bezier.end(), b.figs[0].bezier.begin() + 1, b.figs[0].bezier.end());
      st.points += n;
    }
    st.startFigure = false;
  } else {
    ok = Draw(hdc, st, dc, std::move(b.figs), true, false);
  }
  if (ok) st.pos = pts[n - 1];
  return ok;
}

// The box of a rectangle or ellipse: corners in order, the right and bottom edges left out in
// GM_COMPATIBLE, and moved inside by half the pen for PS_INSIDEFRAME.
void Box(const State &st, int l, int t, int r, int b, double &L, double &T, double &R, double &B) {
  L = std::min(l, r), R = std::max(l, r), T = std::min(t, b), B = std::max(t, b);
  if (st.graphicsMode == GM_COMPATIBLE) R -= 1, B -= 1;
  PenInfo pen;
  if (PenInfoOf(st.pen, pen) && (pen.style & PS_STYLE_MASK) == PS_INSIDEFRAME && pen.Geometric()) {
    double h = std::min(pen.width / 2.0, std::min((R - L) / 2, (B - T) / 2));
    L += h, T += h, R -= h, B -= h;
  }
}

bool Finite(const XFORM &m) {
  for (FLOAT v : {m.eM11, m.eM12, m.eM21, m.eM22, m.eDx, m.eDy})
    if (!std::isfinite(v)) return false;
  return (double)m.eM11 * m.eM22 - (double)m.eM12 * m.eM21 != 0;
}

XFORM Multiply(const XFORM &a, const XFORM &b) {  // a then b
  return {a.eM11 * b.eM11 + a.eM12 * b.eM21,          a.eM11 * b.eM12 + a.eM12 * b.eM22,
          a.eM21 * b.eM11 + a.eM22 * b.eM21,          a.eM21 * b.eM12 + a.eM22 * b.eM22,
          a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx,    a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
}

bool Identity(const XFORM &m) {
  return m.eM11 == 1 && m.eM12 == 0 && m.eM21 == 0 && m.eM22 == 1 && m.eDx == 0 && m.eDy == 0;
}

}  // namespace

bool PathIsOpen(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gStates.find((uintptr_t)hdc);
  return it != gStates.end() && it->second.path == State::kOpen;
}

void WorldTransformOf(HDC hdc, XFORM &out) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gStates.find((uintptr_t)hdc);
  out = it != gStates.end() ? it->second.world : kIdentity;
}

BOOL PathAddFigures(HDC hdc, std::vector<eng::SubPath> &&figures) {
  std::shared_ptr<PrinterDc> dc;
  State *st = StateOf(hdc, dc);
  if (!st) return FALSE;
  if (st->path != State::kOpen) return Fail(ERROR_CAN_NOT_COMPLETE);
  return AddToPath(*st, std::move(figures));
}

void ForgetPathState(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gStates.find((uintptr_t)hdc);
  if (it == gStates.end()) return;
  MarkSelected(it->second.pen, -1);
  if (IsMemoryDc(hdc)) MarkSelected(it->second.brush, -1);
  gStates.erase(it);
}

HGDIOBJ MemoryDcBrush(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gStates.find((uintptr_t)hdc);
  return it == gStates.end() ? GetStockObject(WHITE_BRUSH) : it->second.brush;
}

bool SelectPathObject(HDC hdc, HGDIOBJ h, DWORD type, bool memory, HGDIOBJ &was) {
  if (type != OBJ_PEN && !(type == OBJ_BRUSH && memory)) return false;
  std::shared_ptr<PrinterDc> dc;
  State *st = StateOf(hdc, dc);
  if (!st) {
    was = nullptr;
    return true;
  }
  HGDIOBJ &slot = type == OBJ_PEN ? st->pen : st->brush;
  was = slot;
  MarkSwapped(was, h);
  slot = h;
  return true;
}

}  // namespace plat::gdi

using namespace plat::gdi;

#define DC_STATE(ret)                     \
  std::shared_ptr<PrinterDc> dc;          \
  State *st = StateOf(hdc, dc);           \
  if (!st) return ret;

WINBASEAPI BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DC_STATE(FALSE)
  if (lppt) *lppt = st->pos;
  st->pos = {x, y};
  st->startFigure = true;
  return TRUE;
}

WINBASEAPI BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  DC_STATE(FALSE)
  if (!lppt) return Fail(ERROR_INVALID_PARAMETER);
  *lppt = st->pos;
  return TRUE;
}

WINBASEAPI BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  DC_STATE(FALSE)
  POINT p{x, y};
  return FromPosition(hdc, *st, dc, &p, 1, false);
}

WINBASEAPI BOOL WINAPI PolyBezierTo(HDC hdc, const POINT *apt, DWORD cpt) {
  DC_STATE(FALSE)
  if (!apt || cpt == 0 || cpt % 3 || cpt > kMaxCallPoints) return Fail(ERROR_INVALID_PARAMETER);
  return FromPosition(hdc, *st, dc, apt, cpt, true);
}

namespace {

// Polyline and Polygon: the points joined by lines, a polygon closed and filled.
BOOL Points(HDC hdc, const POINT *apt, int cpt, bool polygon) {
  DC_STATE(FALSE)
  if (!apt || cpt < 2 || (uint64_t)cpt > kMaxCallPoints) return Fail(ERROR_INVALID_PARAMETER);
  Builder b(*st);
  b.Start(apt[0].x, apt[0].y);
  for (int i = 1; i < cpt; ++i) b.Add(apt[i].x, apt[i].y, false);
  if (polygon) b.Close();
  return Shape(hdc, *st, dc, b, true, polygon);
}

}  // namespace

WINBASEAPI BOOL WINAPI Polyline(HDC hdc, const POINT *apt, int cpt) { return Points(hdc, apt, cpt, false); }

WINBASEAPI BOOL WINAPI Polygon(HDC hdc, const POINT *apt, int cpt) { return Points(hdc, apt, cpt, true); }

WINBASEAPI BOOL WINAPI PolyBezier(HDC hdc, const POINT *apt, DWORD cpt) {
  DC_STATE(FALSE)
  if (!apt || cpt < 4 || (cpt - 1) % 3 || cpt > kMaxCallPoints) return Fail(ERROR_INVALID_PARAMETER);
  Builder b(*st);
  b.Start(apt[0].x, apt[0].y);
  for (DWORD i = 1; i < cpt; ++i) b.Add(apt[i].x, apt[i].y, true);
  return Shape(hdc, *st, dc, b, true, false);
}

WINBASEAPI BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DC_STATE(FALSE)
  double l, t, r, b;
  Box(*st, left, top, right, bottom, l, t, r, b);
  Builder f(*st);
  f.Start(l, t);
  f.Add(r, t, false);
  f.Add(r, b, false);
  f.Add(l, b, false);
  f.Close();
  return Shape(hdc, *st, dc, f, true, true);
}

WINBASEAPI BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DC_STATE(FALSE)
  double l, t, r, b;
  Box(*st, left, top, right, bottom, l, t, r, b);
  double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
  double kx = rx * kKappa, ky = ry * kKappa;
  // Four quarter arcs from the right end, counter-clockwise on the page.
  Builder f(*st);
  f.Start(cx + rx, cy);
  const double arcs[4][6] = {{cx + rx, cy - ky, cx + kx, cy - ry, cx, cy - ry},
                             {cx - kx, cy - ry, cx - rx, cy - ky, cx - rx, cy},
                             {cx - rx, cy + ky, cx - kx, cy + ry, cx, cy + ry},
                             {cx + kx, cy + ry, cx + rx, cy + ky, cx + rx, cy}};
  for (const auto &a : arcs)
    for (int i = 0; i < 6; i += 2) f.Add(a[i], a[i + 1], true);
  f.Close();
  return Shape(hdc, *st, dc, f, true, true);
}

WINBASEAPI int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  DC_STATE(0)
  if (mode != ALTERNATE && mode != WINDING) return Fail(ERROR_INVALID_PARAMETER);
  int was = st->fillMode;
  st->fillMode = mode;
  return was;
}

WINBASEAPI int WINAPI GetPolyFillMode(HDC hdc) {
  DC_STATE(0)
  return st->fillMode;
}

// ---- Paths -----------------------------------------------------------------------------------

WINBASEAPI BOOL WINAPI BeginPath(HDC hdc) {
  DC_STATE(FALSE)
  st->figures.clear();
  st->points = 0;
  st->path = State::kOpen;
  st->startFigure = true;
  return TRUE;
}

WINBASEAPI BOOL WINAPI EndPath(HDC hdc) {
  DC_STATE(FALSE)
  if (st->path != State::kOpen) return Fail(ERROR_CAN_NOT_COMPLETE);
  st->path = State::kClosed;
  return TRUE;
}

WINBASEAPI BOOL WINAPI CloseFigure(HDC hdc) {
  DC_STATE(FALSE)
  if (st->path != State::kOpen || st->figures.empty() || st->startFigure) return Fail(ERROR_CAN_NOT_COMPLETE);
  st->figures.back().closed = true;
  st->startFigure = true;
  return TRUE;
}

WINBASEAPI BOOL WINAPI AbortPath(HDC hdc) {
  DC_STATE(FALSE)
  st->figures.clear();
  st->points = 0;
  st->path = State::kNone;
  return TRUE;
}

namespace {

// Draws the closed path and discards it; `close` closes its open figures first.
BOOL DrawPath(HDC hdc, bool stroke, bool fill, bool close) {
  DC_STATE(FALSE)
  if (st->path != State::kClosed) return Fail(ERROR_CAN_NOT_COMPLETE);
  std::vector<plat::eng::SubPath> figs = std::move(st->figures);
  st->figures.clear();
  st->points = 0;
  st->path = State::kNone;
  if (close)
    for (plat::eng::SubPath &f : figs) f.closed = true;
  if (figs.empty()) return TRUE;
  return Draw(hdc, *st, dc, std::move(figs), stroke, fill);
}

}  // namespace

WINBASEAPI BOOL WINAPI StrokePath(HDC hdc) { return DrawPath(hdc, true, false, false); }
WINBASEAPI BOOL WINAPI FillPath(HDC hdc) { return DrawPath(hdc, false, true, true); }
WINBASEAPI BOOL WINAPI StrokeAndFillPath(HDC hdc) { return DrawPath(hdc, true, true, true); }

// ---- World transform -------------------------------------------------------------------------

WINBASEAPI int WINAPI SetGraphicsMode(HDC hdc, int iMode) {
  DC_STATE(0)
  if (iMode != GM_COMPATIBLE && iMode != GM_ADVANCED) return Fail(ERROR_INVALID_PARAMETER);
  // Back to GM_COMPATIBLE only once the world transform is the identity again.
  if (iMode == GM_COMPATIBLE && !Identity(st->world)) return Fail(ERROR_INVALID_PARAMETER);
  int was = st->graphicsMode;
  st->graphicsMode = iMode;
  return was;
}

WINBASEAPI int WINAPI GetGraphicsMode(HDC hdc) {
  DC_STATE(0)
  return st->graphicsMode;
}

WINBASEAPI BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM *lpxf) {
  DC_STATE(FALSE)
  if (!lpxf || st->graphicsMode != GM_ADVANCED || !Finite(*lpxf)) return Fail(ERROR_INVALID_PARAMETER);
  st->world = *lpxf;
  return TRUE;
}

WINBASEAPI BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM lpxf) {
  DC_STATE(FALSE)
  if (!lpxf) return Fail(ERROR_INVALID_PARAMETER);
  *lpxf = st->world;
  return TRUE;
}

WINBASEAPI BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM *lpxf, DWORD mode) {
  DC_STATE(FALSE)
  if (st->graphicsMode != GM_ADVANCED || mode < MWT_IDENTITY || mode > MWT_RIGHTMULTIPLY ||
      (mode != MWT_IDENTITY && !lpxf))
    return Fail(ERROR_INVALID_PARAMETER);
  XFORM next = kIdentity;
  if (mode == MWT_LEFTMULTIPLY) next = Multiply(*lpxf, st->world);
  if (mode == MWT_RIGHTMULTIPLY) next = Multiply(st->world, *lpxf);
  if (!Finite(next)) return Fail(ERROR_INVALID_PARAMETER);
  st->world = next;
  return TRUE;
}
