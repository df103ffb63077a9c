// Update regions and painting: each window keeps its update region in client coordinates;
// WM_PAINT comes when the thread's queue is otherwise empty, BeginPaint takes the region (with
// WM_ERASEBKGND when it asks for erasing) and gives a device context over the top-level
// window's surface, clipped to what needs painting. A window without an update region paints
// nothing (a posted WM_PAINT is delivered as posted).
//
// The non-client area (frame, caption, client edge) is drawn by the default WM_NCPAINT, sent by
// BeginPaint when the window was shown, resized, activated or deactivated, or retitled.
//
// Caveats: the clip of a paint is the bounding rectangle of the update region; a parent's
// drawing is not clipped by its children (they paint after it); captions have no buttons or icon.
#include <algorithm>
#include <cstring>

#include "platform/internal/window_surface.h"
#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

RECT ClientBox(const Window &w) { return {0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top}; }

bool Intersect(RECT &r, const RECT &with) {
  r.left = std::max(r.left, with.left), r.top = std::max(r.top, with.top);
  r.right = std::min(r.right, with.right), r.bottom = std::min(r.bottom, with.bottom);
  if (r.right <= r.left || r.bottom <= r.top) {
    r = {0, 0, 0, 0};
    return false;
  }
  return true;
}

bool Covers(const RECT &outer, const RECT &inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

// Takes [cutLo, cutHi) (which overlaps it) from the span [lo, hi) when the cut reaches past one
// of its ends; false when the cut lies inside and would split it.
bool TrimSpan(LONG &lo, LONG &hi, LONG cutLo, LONG cutHi) {
  if (cutLo <= lo) {
    lo = cutHi;
    return true;
  }
  if (cutHi >= hi) {
    hi = cutLo;
    return true;
  }
  return false;
}

}  // namespace

void UpdateArea::Add(const RECT &r) {
  if (!any_) {
    any_ = true;
    rect_ = r;
    return;
  }
  if (!rgn_) {
    RECT &a = rect_;
    if (Covers(a, r)) return;
    if (Covers(r, a)) {
      a = r;
      return;
    }
    // Two rectangles of the same rows (or columns) that touch or overlap make one.
    if (r.top == a.top && r.bottom == a.bottom && r.left <= a.right && r.right >= a.left) {
      a.left = std::min(a.left, r.left), a.right = std::max(a.right, r.right);
      return;
    }
    if (r.left == a.left && r.right == a.right && r.top <= a.bottom && r.bottom >= a.top) {
      a.top = std::min(a.top, r.top), a.bottom = std::max(a.bottom, r.bottom);
      return;
    }
    rgn_ = CreateRectRgnIndirect(&a);
    if (!rgn_) {  // out of handles: the bounding rectangle, which is what a paint clips to
      a = {std::min(a.left, r.left), std::min(a.top, r.top), std::max(a.right, r.right), std::max(a.bottom, r.bottom)};
      return;
    }
  }
  HRGN piece = CreateRectRgnIndirect(&r);
  if (!piece) return;
  int kind = CombineRgn(rgn_, rgn_, piece, RGN_OR);
  DeleteObject(piece);
  if (kind != ERROR) Settle(kind);
}

void UpdateArea::Remove(const RECT &r) {
  if (!any_) return;
  if (!rgn_) {
    RECT &a = rect_;
    if (r.right <= a.left || r.left >= a.right || r.bottom <= a.top || r.top >= a.bottom) return;
    if (Covers(r, a)) {
      Clear();
      return;
    }
    // A band across the whole width (or height) taken from one end leaves a rectangle.
    if (r.left <= a.left && r.right >= a.right && TrimSpan(a.top, a.bottom, r.top, r.bottom)) return;
    if (r.top <= a.top && r.bottom >= a.bottom && TrimSpan(a.left, a.right, r.left, r.right)) return;
    rgn_ = CreateRectRgnIndirect(&a);
    if (!rgn_) return;  // out of handles: the area stays (painting more, never less)
  }
  HRGN piece = CreateRectRgnIndirect(&r);
  if (!piece) return;
  int kind = CombineRgn(rgn_, rgn_, piece, RGN_DIFF);
  DeleteObject(piece);
  Settle(kind);
}

// After a combination of the region: back to a rectangle, or to nothing, when it is one (a
// failed combination leaves nothing, as painting everything again would be no better).
void UpdateArea::Settle(int kind) {
  if (kind == NULLREGION || kind == ERROR) {
    Clear();
  } else if (kind == SIMPLEREGION) {
    GetRgnBox(rgn_, &rect_);
    DeleteObject(rgn_);
    rgn_ = nullptr;
  }
}

void UpdateArea::Clear() {
  if (rgn_) DeleteObject(rgn_);
  rgn_ = nullptr;
  any_ = false;
  rect_ = {0, 0, 0, 0};
}

RECT UpdateArea::Box() const {
  if (!any_) return RECT{0, 0, 0, 0};
  if (!rgn_) return rect_;
  RECT box;
  if (GetRgnBox(rgn_, &box) == NULLREGION) box = {0, 0, 0, 0};
  return box;
}

namespace {

// Adds or takes away `r` (client coordinates; null: all) of the window's update region, and of
// its children's when `children`.
void Mark(Window &w, const RECT *r, bool add, bool erase, bool children) {
  RECT box = ClientBox(w);
  RECT part = r ? *r : box;
  bool any = Intersect(part, box);
  if (add && any) {
    w.update.Add(part);
    if (erase) w.erase = true;
  } else if (!add && !w.update.Empty()) {
    if (!r) w.update.Clear();
    else if (any) w.update.Remove(part);
    if (w.update.Empty()) w.erase = false;
  }
  if (!children || !any) return;
  for (HWND c : w.children) {
    Window *cw = Find(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    RECT inChild = {part.left - cw->rect.left - cw->client.left, part.top - cw->rect.top - cw->client.top,
                    part.right - cw->rect.left - cw->client.left, part.bottom - cw->rect.top - cw->client.top};
    Mark(*cw, &inChild, add, erase, !(cw->style & WS_CLIPCHILDREN) || children);
  }
}

bool NeedsPaint(const Window &w) { return !w.update.Empty() || w.internalPaint; }

// Depth-first, parents before their children: the first visible window of `thread` to paint.
HWND FirstToPaint(const std::vector<HWND> &list, DWORD thread, HWND filter) {
  for (HWND h : list) {
    Window *w = Find(h);
    if (!w || w->dying || !(w->style & WS_VISIBLE)) continue;
    if (w->thread == thread && NeedsPaint(*w) && (!filter || filter == h || IsChild(filter, h))) return h;
    if (w->children.empty()) continue;
    if (HWND c = FirstToPaint(w->children, thread, filter)) return c;
  }
  return nullptr;
}

// The surface placement of `h`'s client (or whole window) area: the top-level window, its
// surface size, the area's origin and its visible part, all in surface pixels.
bool Placement(HWND h, bool client, HWND *top, SIZE *surface, POINT *origin, RECT *visible) {
  Table &t = T();
  std::lock_guard<TableLock> g(t.lock);
  Window *w = Find(h);
  if (!w || !w->thread) return false;
  // The window's top left on the surface: its place in its parent's client area, and so on up
  // to the top-level window (or the last window whose parent is known).
  POINT at = {0, 0};
  Window *c = w;
  while (c->style & WS_CHILD) {
    at.x += c->rect.left, at.y += c->rect.top;
    Window *p = Find(c->parent);
    if (!p) break;
    at.x += p->client.left, at.y += p->client.top;
    c = p;
  }
  *top = c->self;
  surface->cx = std::max(1, (int)(c->rect.right - c->rect.left));
  surface->cy = std::max(1, (int)(c->rect.bottom - c->rect.top));
  *origin = client ? POINT{at.x + w->client.left, at.y + w->client.top} : at;
  RECT own = client ? ClientBox(*w) : RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  RECT vis = {origin->x + own.left, origin->y + own.top, origin->x + own.right, origin->y + own.bottom};
  // Each ancestor's client area clips what a child may draw (`at` walks up with them).
  for (c = w; c->style & WS_CHILD;) {
    Window *p = Find(c->parent);
    if (!p) break;
    const POINT pc = {at.x - c->rect.left, at.y - c->rect.top};
    RECT pr = {pc.x, pc.y, pc.x + p->client.right - p->client.left, pc.y + p->client.bottom - p->client.top};
    Intersect(vis, pr);
    at = {pc.x - p->client.left, pc.y - p->client.top};
    c = p;
  }
  RECT all = {0, 0, surface->cx, surface->cy};
  Intersect(vis, all);
  *visible = vis;
  return true;
}

HDC OpenDc(HWND h, bool client, const RECT *within) {
  HWND top;
  SIZE size;
  POINT origin;
  RECT vis;
  if (!Placement(h, client, &top, &size, &origin, &vis)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (within) {
    RECT w = {within->left + origin.x, within->top + origin.y, within->right + origin.x, within->bottom + origin.y};
    Intersect(vis, w);
  }
  return plat::gdi::WindowDcOpen(top, (int)size.cx, (int)size.cy, origin, vis);
}

}  // namespace

void Invalidate(Window &w, const RECT *r, bool erase) {
  if (ShownOnScreen(w)) Mark(w, r, true, erase, !(w.style & WS_CLIPCHILDREN));
}

bool PaintDue(DWORD thread, HWND filter, MSG *msg) {
  Table &t = T();
  std::lock_guard<TableLock> g(t.lock);
  HWND h = FirstToPaint(t.tops, thread, filter);
  if (!h) return false;
  *msg = MSG{h, WM_PAINT, 0, 0, 0, {}};
  return true;
}

// The default WM_NCPAINT: the frame, the caption (active or not) and the client edge.
void NcPaint(HWND h) {
  {
    // Most windows (the controls) have no frame: their client area is the whole window.
    TableLock::Short g(Table::lock);
    const Window *w = Find(h);
    if (!w) return;
    const RECT &c = w->client;
    if (c.left == 0 && c.top == 0 && c.right == w->rect.right - w->rect.left && c.bottom == w->rect.bottom - w->rect.top)
      return;
  }
  DWORD style = (DWORD)GetWindowLongW(h, GWL_STYLE), ex = (DWORD)GetWindowLongW(h, GWL_EXSTYLE);
  RECT wr, cr;
  if (!GetWindowRect(h, &wr) || !ClientScreenRect(h, &cr)) return;
  if (cr.left == wr.left && cr.top == wr.top && cr.right == wr.right && cr.bottom == wr.bottom) return;
  HDC dc = OpenDc(h, false, nullptr);
  if (!dc) return;
  int w = wr.right - wr.left, hgt = wr.bottom - wr.top;
  RECT all = {0, 0, w, hgt};
  RECT client = {cr.left - wr.left, cr.top - wr.top, cr.right - wr.left, cr.bottom - wr.top};
  bool frame = (style & (WS_THICKFRAME | WS_DLGFRAME)) || (ex & WS_EX_DLGMODALFRAME);
  if (frame) {
    // The frame's face, with a dark outer line.
    RECT parts[4] = {{0, 0, w, client.top}, {0, client.bottom, w, hgt}, {0, 0, client.left, hgt}, {client.right, 0, w, hgt}};
    for (const RECT &r : parts) FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
    FrameRect(dc, &all, GetSysColorBrush(COLOR_3DDKSHADOW));
  } else if (style & WS_BORDER) {
    FrameRect(dc, &all, GetSysColorBrush(COLOR_WINDOWFRAME));
  }
  int edge = frame ? ((style & WS_THICKFRAME) ? 4 : 3) : (style & WS_BORDER) ? 1 : 0;
  if ((style & WS_CAPTION) == WS_CAPTION) {
    bool active = GetActiveWindow() == h;
    int height = (ex & WS_EX_TOOLWINDOW) ? 16 : 23;
    RECT bar = {edge, edge, w - edge, edge + height};
    FillRect(dc, &bar, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    WCHAR text[256];
    int n = GetWindowTextW(h, text, 256);
    LOGFONTW lf = {};
    lf.lfHeight = -12;  // 9 points at 96 dpi
    lf.lfWeight = 400;
    const char16_t face[] = u"Segoe UI";
    memcpy(lf.lfFaceName, face, sizeof face);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT textBox = {bar.left + 6, bar.top, bar.right - 4, bar.bottom};
    DrawTextW(dc, text, n, &textBox, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    if (font) {
      SelectObject(dc, old);
      DeleteObject(font);
    }
  }
  if (ex & WS_EX_CLIENTEDGE) {
    RECT outer = {client.left - 2, client.top - 2, client.right + 2, client.bottom + 2};
    RECT inner = {client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    FrameRect(dc, &outer, GetSysColorBrush(COLOR_3DSHADOW));
    FrameRect(dc, &inner, GetSysColorBrush(COLOR_3DDKSHADOW));
  } else if (ex & WS_EX_STATICEDGE) {
    RECT outer = {client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
    FrameRect(dc, &outer, GetSysColorBrush(COLOR_3DSHADOW));
  }
  plat::gdi::WindowDcClose(dc);
}

LRESULT PaintDefault(HWND h, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_NCPAINT:
      NcPaint(h);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(h, &ps)) EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = (HBRUSH)GetClassLongPtrW(h, GCLP_HBRBACKGROUND);
      if (!brush) return 0;
      if ((ULONG_PTR)brush <= 31) brush = GetSysColorBrush((int)(ULONG_PTR)brush - 1);  // COLOR_* + 1
      RECT cr;
      GetClientRect(h, &cr);
      FillRect((HDC)wParam, &cr, brush);
      return 1;
    }
    case WM_CTLCOLORSCROLLBAR:
      SetBkColor((HDC)wParam, GetSysColor(COLOR_3DHILIGHT));
      return (LRESULT)GetSysColorBrush(COLOR_SCROLLBAR);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor((HDC)wParam, GetSysColor(COLOR_WINDOW));
      return (LRESULT)GetSysColorBrush(COLOR_WINDOW);
    default:  // the other WM_CTLCOLOR* messages
      SetTextColor((HDC)wParam, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor((HDC)wParam, GetSysColor(COLOR_3DFACE));
      return (LRESULT)GetSysColorBrush(COLOR_3DFACE);
  }
}

// Paints `h` now when it needs painting (and then its children when `children`).
void PaintNow(HWND h, bool children) {
  bool needs = false;
  std::vector<HWND> kids;
  {
    Table &t = T();
    std::lock_guard<TableLock> g(t.lock);
    Window *w = Find(h);
    if (!w || w->thread != GetCurrentThreadId()) return;
    needs = NeedsPaint(*w) && IsWindowVisible(h);
    kids = w->children;
  }
  if (needs) {
    WindowSend(h, WM_PAINT, 0, 0);
    Table &t = T();
    std::lock_guard<TableLock> g(t.lock);
    if (Window *w = Find(h)) {  // a procedure that leaves its region is not asked again now
      w->update.Clear();
      w->erase = w->internalPaint = false;
    }
  }
  if (children)
    for (HWND c : kids) PaintNow(c, true);
}

}  // namespace plat::user

using namespace plat::user;

namespace {

// Applies RedrawWindow's invalidation and validation to `h` (null: every top-level window).
uint32_t Redraw(HWND h, const RECT *r, HRGN rgn, UINT flags) {
  Table &t = T();
  std::lock_guard<TableLock> g(t.lock);
  // The windows concerned: every top-level one, or `h` alone (no list made for it).
  std::vector<HWND> tops;
  const HWND *targets = &h;
  size_t count = 1;
  if (!h || h == GetDesktopWindow()) {
    tops = t.tops;
    targets = tops.data();
    count = tops.size();
  } else if (!Find(h)) {
    return ERROR_INVALID_WINDOW_HANDLE;
  }
  RECT box;
  if (rgn) {
    if (GetRgnBox(rgn, &box) == ERROR) return ERROR_INVALID_HANDLE;
    r = &box;
  }
  for (size_t i = 0; i < count; ++i) {
    const HWND target = targets[i];
    Window *w = Find(target);
    if (!w) continue;
    bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (!h) children = true;
    if ((flags & RDW_INVALIDATE) && ShownOnScreen(*w)) Mark(*w, r, true, (flags & RDW_ERASE) != 0, children);
    if (flags & RDW_VALIDATE) Mark(*w, r, false, false, children);
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    if (flags & RDW_NOERASE) w->erase = false;
  }
  return 0;
}

}  // namespace

WINUSERAPI BOOL WINAPI InvalidateRect(HWND hWnd, const RECT *lpRect, BOOL bErase) {
  if (uint32_t e = Redraw(hWnd, lpRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0))) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
  UINT flags = RDW_INVALIDATE | (bErase ? RDW_ERASE : 0);
  uint32_t e = hRgn ? Redraw(hWnd, nullptr, hRgn, flags) : Redraw(hWnd, nullptr, nullptr, flags);
  if (e) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI ValidateRect(HWND hWnd, const RECT *lpRect) {
  if (uint32_t e = Redraw(hWnd, lpRect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN)) {
    SetLastError(e);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI RedrawWindow(HWND hWnd, const RECT *lprcUpdate, HRGN hrgnUpdate, UINT flags) {
  if (uint32_t e = Redraw(hWnd, lprcUpdate, hrgnUpdate, flags)) {
    SetLastError(e);
    return FALSE;
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    bool children = (flags & RDW_ALLCHILDREN) || !(flags & RDW_NOCHILDREN);
    if (hWnd) PaintNow(hWnd, children);
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI UpdateWindow(HWND hWnd) {
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PaintNow(hWnd, true);
  return TRUE;
}

WINUSERAPI BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  bool any = false, erase = false;
  RECT box = {0, 0, 0, 0};
  {
    Table &t = T();
    std::lock_guard<TableLock> g(t.lock);
    Window *w = Find(hWnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    box = w->update.Box();
    any = !w->update.Empty();
    erase = w->erase;
  }
  if (lpRect) *lpRect = box;
  if (any && bErase && erase) {
    if (HDC dc = OpenDc(hWnd, true, &box)) {
      WindowSend(hWnd, WM_ERASEBKGND, (WPARAM)dc, 0);
      plat::gdi::WindowDcClose(dc);
      Table &t = T();
      std::lock_guard<TableLock> g(t.lock);
      if (Window *w = Find(hWnd)) w->erase = false;
    }
  }
  return any ? TRUE : FALSE;
}

WINUSERAPI HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  if (!lpPaint) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  RECT box = {0, 0, 0, 0};
  bool erase = false, nc = false;
  {
    Table &t = T();
    std::lock_guard<TableLock> g(t.lock);
    Window *w = Find(hWnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    box = w->update.Box();
    w->update.Clear();
    erase = w->erase;
    nc = w->ncDirty;
    w->erase = w->internalPaint = w->ncDirty = false;
  }
  if (nc) WindowSend(hWnd, WM_NCPAINT, 1, 0);
  HDC dc = OpenDc(hWnd, true, &box);
  memset(lpPaint, 0, sizeof *lpPaint);
  if (!dc) return nullptr;
  lpPaint->hdc = dc;
  lpPaint->rcPaint = box;
  lpPaint->fErase = erase ? !WindowSend(hWnd, WM_ERASEBKGND, (WPARAM)dc, 0) : FALSE;
  return dc;
}

WINUSERAPI BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT *lpPaint) {
  if (!lpPaint || !lpPaint->hdc) return TRUE;
  plat::gdi::WindowDcClose(lpPaint->hdc);
  return TRUE;
}

WINUSERAPI HDC WINAPI GetDC(HWND hWnd) {
  if (!hWnd || hWnd == GetDesktopWindow()) return CreateCompatibleDC(nullptr);
  return OpenDc(hWnd, true, nullptr);
}

WINUSERAPI HDC WINAPI GetWindowDC(HWND hWnd) {
  if (!hWnd || hWnd == GetDesktopWindow()) return CreateCompatibleDC(nullptr);
  return OpenDc(hWnd, false, nullptr);
}

WINUSERAPI int WINAPI ReleaseDC(HWND, HDC hDC) {
  if (!hDC) return 0;
  if (plat::gdi::IsWindowDc(hDC)) return plat::gdi::WindowDcClose(hDC) ? 1 : 0;
  return DeleteDC(hDC) ? 1 : 0;
}
