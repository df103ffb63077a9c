// Window geometry, z-order, showing, enabling, point mapping, activation, focus and capture.
//
// A top-level window's rectangle is in screen coordinates, a child's in its parent's client
// coordinates. The screen is 1024 x 768 at 96 dpi. Each thread has its own active window,
// focus and capture (its input state), as Windows gives each thread its own input queue.
//
// Caveats: windows are never minimized or maximized (SW_MINIMIZE and SW_MAXIMIZE show the
// window as it is); topmost windows are not kept above the others.
#include <algorithm>

#include "platform/user32/window_table.h"

namespace plat::user {

namespace {

// The right and bottom edges lie outside, so two rectangles that share an edge never both contain
// a point: {0, 0, 10, 10} contains (9, 9) but not (10, 9). An empty rectangle contains nothing.
bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The screen position of the origin of `w`'s parent's client area (0, 0 for a top-level window).
POINT ParentOrigin(const Window &w) {
  POINT o = {0, 0};
  const Window *p = (w.style & WS_CHILD) ? Find(w.parent) : nullptr;
  // Each step adds the ancestor's corner and the inset of its client area. For a child of a
  // top-level window at (100, 50) whose client area starts at (4, 27), the answer is (104, 77).
  // The walk ends at the first window without WS_CHILD, since its rectangle is in screen
  // coordinates already.
  while (p) {
    o.x += p->rect.left + p->client.left;
    o.y += p->rect.top + p->client.top;
    p = (p->style & WS_CHILD) ? Find(p->parent) : nullptr;
  }
  return o;
}

// Answers the live list, not a copy, so the lock must be held for as long as the reference is
// used. The choice rests on WS_CHILD and `parent` as they are now: a caller that changes either
// must first take the window out of its old list. An owned popup stands among the top-level
// windows.
std::vector<HWND> &SiblingsOf(const Window &w) {
  Window *p = (w.style & WS_CHILD) ? Find(w.parent) : nullptr;
  return p ? p->children : T().tops;
}

// Moves `h` in its siblings' z-order: after `after` (HWND_TOP, HWND_BOTTOM or a sibling).
void Reorder(Window &w, HWND after) {
  std::vector<HWND> &list = SiblingsOf(w);
  auto it = std::find(list.begin(), list.end(), w.self);
  if (it == list.end()) return;
  // The window leaves the list before `after` is looked up, so the place found is right for the
  // shortened list: moving A after C in A, B, C first gives B, C and then B, C, A.
  list.erase(it);
  if (after == HWND_BOTTOM) {
    list.push_back(w.self);
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    list.insert(list.begin(), w.self);
  } else {
    auto at = std::find(list.begin(), list.end(), after);
    // A sibling that is not in the list puts the window on top; so does naming the window itself,
    // which has just been erased.
    list.insert(at == list.end() ? list.begin() : at + 1, w.self);
  }
}

// Invalidates the part of the parent's client area that `rect` (parent client coordinates) covers.
void InvalidateParent(const Window &w, const RECT &rect) {
  // A child's rectangle is kept in its parent's client coordinates, so a caller can hand it over
  // unchanged. A top-level window has no parent area to repaint.
  if (!(w.style & WS_CHILD)) return;
  if (Window *p = Find(w.parent)) Invalidate(*p, &rect, true);
}

// The hit among `list` (z-order) and their children: the deepest visible, enabled window
// under `screen` that does not answer HTTRANSPARENT.
// A window shown exposes its visible descendants whole: frames and client areas repaint.
void ExposeChildren(Window &w) {
  for (HWND c : w.children) {
    Window *cw = Find(c);
    // A hidden child ends the descent here, because nothing below it shows either.
    if (!cw || cw->dying || !(cw->style & WS_VISIBLE)) continue;
    cw->ncDirty = true;
    Invalidate(*cw, nullptr, true);
    ExposeChildren(*cw);
  }
}

// Searches depth first, front to back. The list is taken by value, and the lock is held just while
// one window's fields are read, because WM_NCHITTEST runs a window procedure that may reorder,
// create or destroy windows. Each handle is therefore looked up afresh, and one that has gone is
// passed over.
HWND HitAmong(std::vector<HWND> list, POINT screen) {
  for (HWND h : list) {
    std::vector<HWND> children;
    {
      std::lock_guard<TableLock> g(Table::lock);
      Window *w = Find(h);
      if (!w || w->dying || !(w->style & WS_VISIBLE)) continue;
      POINT o = ParentOrigin(*w);
      // The stored rectangle is moved to screen coordinates. Children are searched only when their
      // parent contains the point, so a part of a child that sticks out of its parent is not hit.
      RECT r = {w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
      if (!Contains(r, screen)) continue;
      if (w->style & WS_DISABLED) {
        // A disabled child is skipped together with its own children, and the point goes on to the
        // siblings behind it and at last to the parent.
        if (w->style & WS_CHILD) continue;
        return h;  // a disabled top-level window takes the point (and ignores it)
      }
      children = w->children;
    }
    // Children lie above their parent, so they are asked first. The parent gets its WM_NCHITTEST
    // only when none of them took the point, for instance when they all answered HTTRANSPARENT.
    if (HWND sub = HitAmong(children, screen)) return sub;
    LRESULT ht = WindowSend(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (ht == HTTRANSPARENT) continue;
    return h;
  }
  return nullptr;
}

}  // namespace

bool ShownOnScreen(const Window &w) {
  for (const Window *c = &w; c; c = Find(c->parent)) {
    if (!(c->style & WS_VISIBLE)) return false;
    if (!(c->style & WS_CHILD)) return true;
  }
  // Reached when the chain breaks off at a child whose parent is not found: such a window counts
  // as not shown.
  return false;
}

bool WindowOrigin(HWND h, bool client, HWND *top, POINT *origin) {
  return Look(h, [&](const Window *w) {
    if (!w) return false;
    POINT o = client ? POINT{w->client.left, w->client.top} : POINT{0, 0};
    const Window *c = w;
    // The top-level window's own position is not added, which keeps the result relative to its
    // corner. For the client area of a child at (10, 20) with inset (1, 1), in a top-level window
    // with inset (4, 27), the sum runs (1, 1), (11, 21), (15, 48).
    while (c->style & WS_CHILD) {
      o.x += c->rect.left, o.y += c->rect.top;
      const Window *p = Find(c->parent);
      if (!p) break;
      o.x += p->client.left, o.y += p->client.top;
      c = p;
    }
    if (top) *top = c->self;
    if (origin) *origin = o;
    return true;
  });
}

bool ClientScreenRect(HWND h, RECT *out) {
  return Look(h, [out](const Window *w) {
    if (!w) return false;
    // `client` is relative to the window's corner, so each edge is the sum of the parent's client
    // origin, the window's corner and the client edge.
    POINT o = ParentOrigin(*w);
    *out = {o.x + w->rect.left + w->client.left, o.y + w->rect.top + w->client.top,
            o.x + w->rect.left + w->client.right, o.y + w->rect.top + w->client.bottom};
    return true;
  });
}

HWND HitWindow(POINT screen) {
  std::vector<HWND> tops;
  {
    Table &t = T();
    std::lock_guard<TableLock> g(Table::lock);
    // Copied so that the lock is free again before HitAmong sends messages.
    tops = t.tops;
  }
  return HitAmong(tops, screen);
}

// Changes the calling thread's active window and answers the one before. The old window is told
// first, then the new one is raised to the top of its siblings and told. With null no window is
// active, and the focus is cleared as well.
HWND ActiveSet(HWND h, bool click) {
  HWND old = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    ThreadState &ts = Self();
    old = ts.active;
    if (old == h) return old;
    // Stored before a message goes out, so a procedure that asks for the active window gets the
    // new one, and one that activates `h` again returns at the test above instead of recursing.
    ts.active = h;
  }
  if (old && IsWindow(old)) {
    WindowSend(old, WM_NCACTIVATE, FALSE, 0);
    WindowSend(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), (LPARAM)h);
  }
  if (h) {
    {
      std::lock_guard<TableLock> g(Table::lock);
      // Looked up again because the messages to the old window may have destroyed this one.
      if (Window *w = Find(h)) Reorder(*w, HWND_TOP);
    }
    WindowSend(h, WM_NCACTIVATE, TRUE, 0);
    WindowSend(h, WM_ACTIVATE, MAKEWPARAM(click ? WA_CLICKACTIVE : WA_ACTIVE, 0), (LPARAM)old);
  } else {
    SetFocus(nullptr);
  }
  return old;
}

// Moves the calling thread's focus and answers the window that had it. The top-level window around
// `h` is activated first if it is not active yet, so the focus ends up inside the active window.
// Null takes the focus away and leaves the activation alone.
HWND FocusSet(HWND h) {
  HWND old = nullptr, top = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    ThreadState &ts = Self();
    old = ts.focus;
    if (h) {
      Window *w = Find(h);
      while (w && (w->style & WS_CHILD)) w = Find(w->parent);
      top = w ? w->self : nullptr;
    }
  }
  if (top && GetActiveWindow() != top) {
    ActiveSet(top, false);
    std::lock_guard<TableLock> g(Table::lock);
    // The activation messages may have moved the focus themselves, so the value read earlier can
    // be stale. If they have already put it on `h`, the next test returns without sending the
    // focus messages twice.
    old = Self().focus;
  }
  if (old == h) return old;
  if (old && IsWindow(old)) WindowSend(old, WM_KILLFOCUS, (WPARAM)h, 0);
  {
    std::lock_guard<TableLock> g(Table::lock);
    // The WM_KILLFOCUS handler may have destroyed `h`; a handle that is gone must not be stored as
    // the focus.
    if (h && !Find(h)) return old;
    // Stored before WM_SETFOCUS, so its handler already sees `h` as the focus.
    Self().focus = h;
  }
  if (h) WindowSend(h, WM_SETFOCUS, (WPARAM)old, 0);
  return old;
}

}  // namespace plat::user

using namespace plat::user;

namespace {

// Locks the table and finds `h`, setting ERROR_INVALID_WINDOW_HANDLE when it is gone.
template <typename Guard>
struct Held {
  // The guard is declared before `w` because members are initialized in the order of declaration:
  // the lock must be taken before Find runs. `w` may be used while the guard holds; code that
  // unlocks a Locked guard for a while has to find the window again.
  Guard g;
  Window *w;
  explicit Held(HWND h) : g(Table::lock), w(Find(h)) {
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  }
};
using Locked = Held<std::unique_lock<TableLock>>;
// The same for a short look at the window (or a change of a field) that makes no thread.
using Peeked = Held<TableLock::Short>;

// Sets ERROR_INVALID_WINDOW_HANDLE when `w` is null (the window is gone).
bool Found(const Window *w) {
  if (w) return true;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return false;
}

}  // namespace

WINUSERAPI BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  return Look(hWnd, [lpRect](const Window *w) {
    if (!Found(w)) return FALSE;
    if (!lpRect) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    POINT o = ParentOrigin(*w);
    *lpRect = {w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
    return TRUE;
  });
}

// The result starts at (0, 0), as the client area is measured from its own corner: a stored client
// rectangle {4, 27, 204, 127} answers {0, 0, 200, 100}.
WINUSERAPI BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  return Look(hWnd, [lpRect](const Window *w) {
    if (!Found(w)) return FALSE;
    if (!lpRect) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    *lpRect = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
  });
}

// Grows a wanted client rectangle to the window rectangle around it; the menu flag is not used.
// With WS_CAPTION and WS_THICKFRAME and no extended styles the frame is 4 and the caption 23, so
// {0, 0, 200, 100} becomes {-4, -27, 204, 104}.
WINUSERAPI BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL, DWORD dwExStyle) {
  if (!lpRect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A sample window of 100 x 100: just the differences between it and its client rectangle `c` are
  // used, so its size does not matter.
  RECT r = {0, 0, 100, 100};
  RECT c = r;
  // The insets are what WM_NCCALCSIZE takes off a window of these styles.
  Window probe;
  probe.style = dwStyle;
  probe.exStyle = dwExStyle;
  int frame = 0;
  // The widest frame wins and the kinds do not add up, while the two edge styles below are added
  // on top. WS_CAPTION includes the WS_DLGFRAME bit, so a captioned window without a thick frame
  // gets 3.
  if (dwStyle & WS_THICKFRAME) frame = 4;
  else if ((dwExStyle & WS_EX_DLGMODALFRAME) || (dwStyle & WS_DLGFRAME)) frame = 3;
  else if (dwStyle & WS_BORDER) frame = 1;
  if (dwExStyle & WS_EX_CLIENTEDGE) frame += 2;
  if (dwExStyle & WS_EX_STATICEDGE) frame += 1;
  c = {frame, frame, 100 - frame, 100 - frame};
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and both must be set; a plain bit test
  // would give a caption to a window with just a border.
  if ((dwStyle & WS_CAPTION) == WS_CAPTION) c.top += (dwExStyle & WS_EX_TOOLWINDOW) ? 16 : 23;
  lpRect->left -= c.left - r.left;
  lpRect->top -= c.top - r.top;
  lpRect->right += r.right - c.right;
  lpRect->bottom += r.bottom - c.bottom;
  return TRUE;
}

// The one path by which this code moves, sizes, shows, hides and restacks a window; MoveWindow,
// BringWindowToTop and ShowWindow end here. It checks the request, lets the window alter it,
// applies it under the lock, reports the result, and then settles activation and focus. It works
// only for the thread that made the window.
WINUSERAPI BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  WINDOWPOS wp = {hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
  RECT before;
  {
    Peeked l(hWnd);
    if (!l.w) return FALSE;
    if (!MadeHere(*l.w)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    before = l.w->rect;
    // The caller's numbers mean nothing under these flags, so the present ones take their place:
    // WM_WINDOWPOSCHANGING shows real values, and the comparison with `before` finds no change.
    if (uFlags & SWP_NOMOVE) wp.x = before.left, wp.y = before.top;
    if (uFlags & SWP_NOSIZE) wp.cx = before.right - before.left, wp.cy = before.bottom - before.top;
    // HWND_TOP is null and passes with the other special values. Another handle must be a sibling:
    // both windows top-level, or both children of the same parent.
    if (!(uFlags & SWP_NOZORDER) && hWndInsertAfter && hWndInsertAfter != HWND_BOTTOM &&
        hWndInsertAfter != HWND_TOPMOST && hWndInsertAfter != HWND_NOTOPMOST) {
      Window *after = Find(hWndInsertAfter);
      if (!after || (after->style & WS_CHILD) != (l.w->style & WS_CHILD) ||
          ((l.w->style & WS_CHILD) && after->parent != l.w->parent)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
    }
  }
  // The handler may rewrite `wp`, so the steps that place the window read their position, size and
  // z-order from it. The lock is free here, and the window is looked up again afterwards.
  if (!(uFlags & SWP_NOSENDCHANGING)) WindowSend(hWnd, WM_WINDOWPOSCHANGING, 0, (LPARAM)&wp);
  bool shown = false, hidden = false, moved = false, sized = false, child = false;
  DWORD classStyle = 0;
  RECT newRect;
  {
    // One take of the lock places the window and marks what needs painting; it is given up
    // only while the window works out its frame for a new size.
    Locked l(hWnd);
    if (!l.w) return FALSE;
    Window *w = l.w;
    // A top-level window may exceed the screen by 16 pixels each way, so a width of 2000 becomes
    // 1040; a child may reach 32767. Negative sizes become 0.
    int maxX = (w->style & WS_CHILD) ? 0x7FFF : 1024 + 16, maxY = (w->style & WS_CHILD) ? 0x7FFF : 768 + 16;
    wp.cx = std::clamp(wp.cx, 0, maxX), wp.cy = std::clamp(wp.cy, 0, maxY);
    wp.x = std::clamp(wp.x, -0x8000, 0x7FFF), wp.y = std::clamp(wp.y, -0x8000, 0x7FFF);
    newRect = {wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    moved = newRect.left != before.left || newRect.top != before.top;
    sized = (newRect.right - newRect.left) != (before.right - before.left) ||
            (newRect.bottom - newRect.top) != (before.bottom - before.top);
    // The flags are brought in line with what happened, so the receiver of WM_WINDOWPOSCHANGED can
    // skip its work when the place or size given equals the old one.
    if (!moved) wp.flags |= SWP_NOMOVE;
    if (!sized) wp.flags |= SWP_NOSIZE;
    bool visible = (w->style & WS_VISIBLE) != 0;
    // `shown` and `hidden` record a real change: asking to show a visible window sets neither, and
    // so causes no exposure or activation.
    if ((wp.flags & SWP_SHOWWINDOW) && !visible) w->style |= WS_VISIBLE, shown = true;
    else if ((wp.flags & SWP_HIDEWINDOW) && visible) w->style &= ~(DWORD)WS_VISIBLE, hidden = true;
    if (!(wp.flags & SWP_NOZORDER)) Reorder(*w, wp.hwndInsertAfter);
    // Stored before the lock is given up below, so the WM_NCCALCSIZE handler finds the new
    // rectangle in place.
    w->rect = newRect;
    classStyle = w->classStyle;
    if (sized || (wp.flags & SWP_FRAMECHANGED)) {
      RECT rc = newRect;
      l.g.unlock();
      WindowSend(hWnd, WM_NCCALCSIZE, FALSE, (LPARAM)&rc);
      l.g.lock();
      // While the lock was free the window may have been destroyed, which would leave the old
      // pointer dangling. The answer is still TRUE, as the window had been placed before it went.
      w = Find(hWnd);
      if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return TRUE;
      }
      // The handler turned the window rectangle into the client rectangle in the same coordinates;
      // taking off the corner makes it relative to the window. A window {100, 50, 300, 200} with
      // {104, 77, 296, 196} returned gets the client {4, 27, 196, 146}. A frame larger than the
      // window leaves a size of 0, not a negative one.
      int left = rc.left - newRect.left, top = rc.top - newRect.top;
      w->client = {left, top, left + std::max(0, (int)(rc.right - rc.left)), top + std::max(0, (int)(rc.bottom - rc.top))};
    }
    // Read again, since both the show or hide above and the WM_NCCALCSIZE handler may have changed
    // the style.
    visible = (w->style & WS_VISIBLE) != 0;
    child = (w->style & WS_CHILD) != 0;
    if (shown || sized || (wp.flags & SWP_FRAMECHANGED)) w->ncDirty = true;
    // Below a parent that is not on the screen nothing shows, so nothing is marked for painting:
    // the window and its parent collect no update region, and the showing of an ancestor
    // exposes the window whole later.
    const Window *p = child ? Find(w->parent) : nullptr;
    const bool parentShown = !child || (p && ShownOnScreen(*p));
    if (shown && parentShown && !(wp.flags & SWP_NOREDRAW)) ExposeChildren(*w);
    if (parentShown && !(wp.flags & SWP_NOREDRAW)) {
      // What the window covered before is now bared, so the parent repaints the old rectangle.
      if (hidden || (visible && (moved || sized))) InvalidateParent(*w, before);
      if (shown || (visible && (moved || (sized && (classStyle & (CS_HREDRAW | CS_VREDRAW)))) ) ||
          (visible && sized && !(w->style & WS_CHILD)))
        Invalidate(*w, nullptr, true);
      else if (visible && sized) {
        RECT all = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
        Invalidate(*w, &all, true);
      }
    }
  }
  WindowSend(hWnd, WM_WINDOWPOSCHANGED, 0, (LPARAM)&wp);
  // Activation follows a top-level window that shows, and leaves one that hides.
  if (!child && shown && !(uFlags & SWP_NOACTIVATE)) ActiveSet(hWnd, false);
  // A window that hides must not keep the focus or the activation. A hidden child that has the
  // focus, itself or in a descendant, passes it to its parent. A hidden active window passes
  // activation to its owner if that is visible and of the same thread, else to the frontmost other
  // visible top-level window of the thread.
  if (hidden) {
    HWND owner = nullptr, next = nullptr;
    {
      Table &t = T();
      std::lock_guard<TableLock> g(Table::lock);
      ThreadState &ts = Self();
      // IsChild and GetParent may take the table lock again; that works because it is recursive.
      if (ts.focus && (ts.focus == hWnd || IsChild(hWnd, ts.focus)) && child) next = GetParent(hWnd);
      if (!child && ts.active == hWnd) {
        Window *w = Find(hWnd);
        Window *o = w ? Find(w->owner) : nullptr;
        owner = o && (o->style & WS_VISIBLE) && !o->dying && o->thread == w->thread ? o->self : nullptr;
        if (!owner)
          for (HWND top : t.tops) {
            Window *c = Find(top);
            if (c && top != hWnd && c->thread == w->thread && (c->style & WS_VISIBLE) && !c->dying) {
              owner = top;
              break;
            }
          }
        // No window is left to activate, so the field is cleared here without messages.
        if (!owner) ts.active = nullptr;
      }
    }
    // Both calls send messages, so they wait until the lock is released.
    if (next) FocusSet(next);
    if (owner) ActiveSet(owner, false);
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

WINUSERAPI BOOL WINAPI BringWindowToTop(HWND hWnd) {
  // Without SWP_SHOWWINDOW in the request, a hidden window moves up in the z-order but stays
  // hidden.
  return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Answers whether the window had WS_VISIBLE before the call, not whether the call succeeded. The
// window's own flag counts here, whatever its ancestors have.
WINUSERAPI BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  bool was = false, child = false;
  {
    Peeked l(hWnd);
    if (!l.w) return FALSE;
    was = (l.w->style & WS_VISIBLE) != 0;
    child = (l.w->style & WS_CHILD) != 0;
  }
  bool show = nCmdShow != SW_HIDE;
  bool activate = !child && (nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_SHOW || nCmdShow == SW_SHOWMAXIMIZED ||
                             nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWDEFAULT || nCmdShow == SW_SHOWMINIMIZED);
  // Nothing to do when the window is already as asked, except that an activating command on a
  // visible window goes on, to make it active.
  if (show == was && !(show && activate)) return was ? TRUE : FALSE;
  if (show != was) WindowSend(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  if (!activate) flags |= SWP_NOACTIVATE;
  if (show == was) flags &= ~(UINT)SWP_SHOWWINDOW;
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, flags);
  // SetWindowPos activates a window just when it turns visible, so one that was visible already is
  // activated here.
  if (show && activate && GetActiveWindow() != hWnd) ActiveSet(hWnd, false);
  return was ? TRUE : FALSE;
}

WINUSERAPI BOOL WINAPI IsWindowVisible(HWND hWnd) {
  return Look(hWnd, [](const Window *w) { return w && ShownOnScreen(*w) ? TRUE : FALSE; });
}

// Answers whether the window was disabled before, not whether the call succeeded.
WINUSERAPI BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  bool wasDisabled = false;
  {
    Locked l(hWnd);
    if (!l.w) return FALSE;
    wasDisabled = (l.w->style & WS_DISABLED) != 0;
  }
  if (wasDisabled == !bEnable) return wasDisabled ? TRUE : FALSE;
  if (!bEnable) {
    // Done while the window is still enabled: it is told to drop what it is in the middle of, and
    // the focus leaves it and its descendants, so a disabled window does not go on taking keys.
    WindowSend(hWnd, WM_CANCELMODE, 0, 0);
    HWND focus = GetFocus();
    if (focus && (focus == hWnd || IsChild(hWnd, focus))) FocusSet(nullptr);
  }
  {
    // Looked up again, because the messages above may have destroyed the window.
    Locked l(hWnd);
    if (!l.w) return wasDisabled ? TRUE : FALSE;
    if (bEnable) l.w->style &= ~(DWORD)WS_DISABLED;
    else l.w->style |= WS_DISABLED;
  }
  WindowSend(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

WINUSERAPI BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  return Look(hWnd, [](const Window *w) { return Found(w) && !(w->style & WS_DISABLED) ? TRUE : FALSE; });
}

WINUSERAPI HWND WINAPI GetParent(HWND hWnd) {
  return Look(hWnd, [](const Window *w) -> HWND {
    if (!Found(w)) return nullptr;
    // Tested before WS_POPUP, so a window with both styles answers its parent. A top-level window
    // without WS_POPUP answers null even if it has an owner.
    if (w->style & WS_CHILD) return w->parent;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
  });
}

WINUSERAPI HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
  Locked l(hWndChild);
  if (!l.w) return nullptr;
  Window *np = hWndNewParent ? Find(hWndNewParent) : nullptr;
  if (hWndNewParent && (!np || np->dying)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // A window may not become a child of itself or of its own descendant.
  for (Window *a = np; a; a = (a->style & WS_CHILD) ? Find(a->parent) : nullptr)
    if (a->self == hWndChild) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  Window &w = *l.w;
  HWND old = (w.style & WS_CHILD) ? w.parent : GetDesktopWindow();
  // This must come before the style and parent change, since SiblingsOf uses them to find the old
  // list. The rectangle's numbers stay as they are and are read from now on in the new parent's
  // client coordinates.
  SiblingsOf(w).erase(std::remove(SiblingsOf(w).begin(), SiblingsOf(w).end(), hWndChild), SiblingsOf(w).end());
  if (np) {
    w.parent = hWndNewParent;
    w.style |= WS_CHILD;
    np->children.insert(np->children.begin(), hWndChild);
  } else {
    w.parent = nullptr;
    w.style &= ~(DWORD)WS_CHILD;
    T().tops.insert(T().tops.begin(), hWndChild);
  }
  return old;
}

// A fixed handle, one step of 4 below 0x10010, where the table starts counting.
WINUSERAPI HWND WINAPI GetDesktopWindow(void) { return (HWND)(uintptr_t)0x1000C; }

namespace {

// GetWindow from a window found (or null).
HWND Step(Window *found, HWND hWnd, UINT uCmd) {
  if (!Found(found)) return nullptr;
  Window &w = *found;
  if (uCmd == GW_OWNER) return (w.style & WS_CHILD) ? nullptr : w.owner;
  if (uCmd == GW_CHILD) return w.children.empty() ? nullptr : w.children.front();
  if (uCmd == GW_ENABLEDPOPUP) return nullptr;
  // GW_ENABLEDPOPUP is the highest command, so larger values are invalid. Past this point four
  // sibling commands remain, and the switch's default is GW_HWNDPREV.
  if (uCmd > GW_ENABLEDPOPUP) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<HWND> &list = SiblingsOf(w);
  // The window's place among its siblings: where it stood last when it is still there, so that
  // a walk over the siblings with GW_HWNDNEXT or GW_HWNDPREV does not search the list each step.
  size_t at = w.siblingHint;
  // The hint may be stale after a reorder, so it counts only if the list still has this window
  // there: with hint 2 for a window since moved to the front, the search finds place 0 and stores
  // it.
  if (at >= list.size() || list[at] != hWnd) {
    auto it = std::find(list.begin(), list.end(), hWnd);
    if (it == list.end()) return nullptr;
    at = (size_t)(it - list.begin());
    w.siblingHint = at;
  }
  HWND step = nullptr;
  switch (uCmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT:
      if (at + 1 == list.size()) return nullptr;
      step = list[at + 1];
      // The neighbour's place is known now, so the next call of the walk starts without a search.
      if (Window *next = Find(step)) next->siblingHint = at + 1;
      return step;
    default:
      if (at == 0) return nullptr;
      step = list[at - 1];
      if (Window *previous = Find(step)) previous->siblingHint = at - 1;
      return step;
  }
}

}  // namespace

WINUSERAPI HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  return Look(hWnd, [hWnd, uCmd](Window *found) { return Step(found, hWnd, uCmd); });
}

WINUSERAPI HWND WINAPI GetTopWindow(HWND hWnd) {
  if (!hWnd) {
    Table &t = T();
    std::lock_guard<TableLock> g(Table::lock);
    return t.tops.empty() ? nullptr : t.tops.front();
  }
  return GetWindow(hWnd, GW_CHILD);
}

WINUSERAPI HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags) {
  Peeked l(hwnd);
  if (!l.w) return nullptr;
  Window *w = l.w;
  switch (gaFlags) {
    case GA_PARENT:
      return (w->style & WS_CHILD) ? w->parent : GetDesktopWindow();
    case GA_ROOT:
    case GA_ROOTOWNER:
      while ((w->style & WS_CHILD) && Find(w->parent)) w = Find(w->parent);
      // The climb through parents has reached the top-level window; from there this follows
      // owners, so a dialog's control leads to the window that owns the dialog.
      if (gaFlags == GA_ROOTOWNER)
        while (w->owner && Find(w->owner)) w = Find(w->owner);
      return w->self;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Follows parents, not owners, and stops at the top-level window. A window is not its own child,
// since the comparison starts with its parent.
WINUSERAPI BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  return Look(hWnd, [hWndParent](const Window *w) {
    while (w && (w->style & WS_CHILD)) {
      if (w->parent == hWndParent) return TRUE;
      w = Find(w->parent);
    }
    return FALSE;
  });
}

WINUSERAPI int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  // Null and the desktop stand for the screen and keep the origin (0, 0). From a client area at
  // (104, 77) to the screen the offset is (104, 77), so (5, 5) becomes (109, 82). The offset is
  // also the answer, x in the low word and y in the high one.
  RECT from = {}, to = {};
  if (hWndFrom && hWndFrom != GetDesktopWindow() && !ClientScreenRect(hWndFrom, &from)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (hWndTo && hWndTo != GetDesktopWindow() && !ClientScreenRect(hWndTo, &to)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  int dx = from.left - to.left, dy = from.top - to.top;
  for (UINT i = 0; lpPoints && i < cPoints; i++) lpPoints[i].x += dx, lpPoints[i].y += dy;
  return MAKELONG((WORD)(SHORT)dx, (WORD)(SHORT)dy);
}

WINUSERAPI BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  RECT r;
  if (!ClientScreenRect(hWnd, &r)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!lpPoint) return FALSE;
  lpPoint->x += r.left, lpPoint->y += r.top;
  return TRUE;
}

WINUSERAPI BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  RECT r;
  if (!ClientScreenRect(hWnd, &r)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!lpPoint) return FALSE;
  lpPoint->x -= r.left, lpPoint->y -= r.top;
  return TRUE;
}

WINUSERAPI HWND WINAPI WindowFromPoint(POINT Point) { return HitWindow(Point); }

WINUSERAPI HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point) {
  Locked l(hWndParent);
  if (!l.w) return nullptr;
  POINT p = Point;  // client coordinates of the parent
  RECT cr = {0, 0, l.w->client.right - l.w->client.left, l.w->client.bottom - l.w->client.top};
  if (!Contains(cr, p)) return nullptr;
  // Looks at direct children, front to back, hidden and disabled ones included, and sends no
  // message. Their rectangles are in the parent's client coordinates already, like the point.
  // Where no child lies the answer is the parent itself.
  for (HWND c : l.w->children) {
    Window *w = Find(c);
    if (w && Contains(w->rect, p)) return c;
  }
  return hWndParent;
}

WINUSERAPI HWND WINAPI GetActiveWindow(void) {
  TableLock::Short g(Table::lock);
  return Self().active;
}

WINUSERAPI HWND WINAPI SetActiveWindow(HWND hWnd) {
  {
    Locked l(hWnd);
    if (!l.w) return nullptr;
    if (l.w->style & WS_CHILD) return GetActiveWindow();
    if (l.w->thread != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
  }
  // Called after the block above has released the lock, as it sends messages.
  return ActiveSet(hWnd, false);
}

WINUSERAPI HWND WINAPI GetForegroundWindow(void) { return GetActiveWindow(); }

// SetActiveWindow answers the previous active window, which is null when there was none, so the
// second test tells that success from a failure.
WINUSERAPI BOOL WINAPI SetForegroundWindow(HWND hWnd) { return SetActiveWindow(hWnd) || GetActiveWindow() == hWnd; }

WINUSERAPI HWND WINAPI SetFocus(HWND hWnd) {
  if (hWnd) {
    Locked l(hWnd);
    if (!l.w) return nullptr;
    if (l.w->thread != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
  }
  return FocusSet(hWnd);
}

WINUSERAPI HWND WINAPI GetFocus(void) {
  TableLock::Short g(Table::lock);
  return Self().focus;
}

WINUSERAPI HWND WINAPI SetCapture(HWND hWnd) {
  HWND old = nullptr;
  {
    Locked l(hWnd);
    if (!l.w) return nullptr;
    ThreadState &ts = Self();
    old = ts.capture;
    ts.capture = hWnd;
  }
  // The new capture is stored before the old window hears of its loss, and the message goes out
  // without the lock. Capturing the same window again sends nothing.
  if (old && old != hWnd) WindowSend(old, WM_CAPTURECHANGED, 0, (LPARAM)hWnd);
  return old;
}

WINUSERAPI BOOL WINAPI ReleaseCapture(void) {
  HWND old = nullptr;
  {
    std::lock_guard<TableLock> g(Table::lock);
    ThreadState &ts = Self();
    old = ts.capture;
    ts.capture = nullptr;
  }
  if (old) WindowSend(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

WINUSERAPI HWND WINAPI GetCapture(void) {
  std::lock_guard<TableLock> g(Table::lock);
  return Self().capture;
}

WINUSERAPI SHORT WINAPI GetKeyState(int nVirtKey) {
  std::lock_guard<TableLock> g(Table::lock);
  // The mask keeps the index within the 256 entries. A stored 0x81 (down and toggled) answers
  // 0x8001, which is negative as a SHORT, so callers can test for a key that is down with `< 0`.
  uint8_t k = Self().keys[nVirtKey & 0xFF];
  return (SHORT)(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

// Reads the same per-thread state as GetKeyState and drops the toggle bit: 0x8001 becomes 0x8000.
WINUSERAPI SHORT WINAPI GetAsyncKeyState(int vKey) { return (SHORT)(GetKeyState(vKey) & 0x8000); }

WINUSERAPI BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Table &t = T();
  std::lock_guard<TableLock> g(Table::lock);
  *lpPoint = t.cursor;
  return TRUE;
}

WINUSERAPI UINT WINAPI GetDoubleClickTime(void) { return 500; }
