// SCROLLBAR: the scroll bar control, and the scroll calls for it (SB_CTL) and for the standard
// bars of any window (SB_HORZ, SB_VERT).
//
// A bar has a range, a page, a position and, while its thumb is dragged, a tracking position;
// the position always lies in [min, max - max(page - 1, 0)]. The bar never moves itself: clicks
// on its arrows, its page areas and its thumb, and its keys, become WM_HSCROLL / WM_VSCROLL
// requests (SB_* codes, the control's handle in lParam) to its parent, which answers by setting
// the position. Holding an arrow or a page area repeats the request on a timer, first after
// kFirstRepeatMs, then every kRepeatMs, on the machine's clock.
//
// Caveats: the standard bars of a window keep their values but are not drawn or clicked (the
// window's frame has no bars); size boxes and grips draw as a plain face.
#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <vector>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

// The values of one bar.
struct Bar {
  int min = 0, max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT arrows = ESB_ENABLE_BOTH;  // disabled arrows (ESB_DISABLE_*)
};

// The parts of a bar the pointer can press.
enum Part { kNone, kArrow1, kPage1, kThumb, kPage2, kArrow2 };

struct ScrollState {
  Bar bar;
  Part pressed = kNone;
  bool tracking = false;   // the thumb is being dragged
  int grabOffset = 0;      // pointer offset into the thumb at the grab
  POINT last = {};         // the pointer's last position while pressed
  bool focus = false;
};

StateTable<ScrollState> gStates;

// The standard bars of windows, by window and bar (SB_HORZ, SB_VERT).
struct WindowBars {
  std::mutex lock;
  std::map<std::pair<HWND, int>, Bar> bars;
  std::vector<std::pair<HWND, void (*)(HWND)>> later;  // windows whose bars are out of date
};
WindowBars &WB() {
  static WindowBars *w = new WindowBars;
  return *w;
}

int LastPos(const Bar &b) { return std::max(b.min, b.max - std::max((int)b.page - 1, 0)); }

int Clamp(const Bar &b, int pos) { return std::clamp(pos, b.min, LastPos(b)); }

// Applies SCROLLINFO values to a bar: the page fits the range, the position the page.
void Apply(Bar &b, const SCROLLINFO &si) {
  if (si.fMask & SIF_RANGE) {
    b.min = si.nMin;
    b.max = std::max(si.nMin, si.nMax);
  }
  if (si.fMask & SIF_PAGE) b.page = si.nPage;
  int64_t span = (int64_t)b.max - b.min + 1;
  if ((int64_t)b.page > span) b.page = (UINT)span;
  if (si.fMask & SIF_POS) b.pos = si.nPos;
  b.pos = Clamp(b, b.pos);
  b.trackPos = Clamp(b, b.trackPos);
}

BOOL Fill(const Bar &b, SCROLLINFO &si, bool tracking) {
  if (si.fMask & SIF_RANGE) si.nMin = b.min, si.nMax = b.max;
  if (si.fMask & SIF_PAGE) si.nPage = b.page;
  if (si.fMask & SIF_POS) si.nPos = b.pos;
  if (si.fMask & SIF_TRACKPOS) si.nTrackPos = tracking ? b.trackPos : b.pos;
  return (si.fMask & (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)) ? TRUE : FALSE;
}

bool SizeOfInfo(const SCROLLINFO *si) {
  return si && (si->cbSize == sizeof(SCROLLINFO) || si->cbSize == sizeof(SCROLLINFO) - sizeof(int));
}

bool Vertical(HWND h) { return (StyleOf(h) & SBS_VERT) != 0; }

// The geometry of a control bar along its axis: arrows, track, thumb (in client pixels).
struct Layout {
  int length = 0;     // along the axis
  int arrow = 0;      // each arrow's length
  int thumbAt = 0;    // thumb start
  int thumb = 0;      // thumb length (0: none)
  int breadth = 0;    // across
};

Layout LayoutOf(HWND h, const Bar &b, int pos) {
  RECT rc;
  GetClientRect(h, &rc);
  bool vert = Vertical(h);
  Layout l;
  l.length = vert ? rc.bottom : rc.right;
  l.breadth = vert ? rc.right : rc.bottom;
  l.arrow = std::min(l.breadth, l.length / 2);
  int track = l.length - 2 * l.arrow;
  int64_t span = (int64_t)b.max - b.min + 1;
  if (track <= 0 || span <= 0 || (b.page && (int64_t)b.page >= span)) return l;
  int thumb = b.page ? (int)std::max<int64_t>(8, (int64_t)track * b.page / span) : std::min(l.breadth, track);
  if (thumb > track) return l;
  int steps = LastPos(b) - b.min;
  l.thumb = thumb;
  l.thumbAt = l.arrow + (steps > 0 ? (int)((int64_t)(track - thumb) * (pos - b.min) / steps) : 0);
  return l;
}

Part PartAt(HWND h, const ScrollState &s, POINT pt) {
  Layout l = LayoutOf(h, s.bar, s.bar.pos);
  int at = Vertical(h) ? pt.y : pt.x;
  if (at < 0 || at >= l.length) return kNone;
  if (at < l.arrow) return kArrow1;
  if (at >= l.length - l.arrow) return kArrow2;
  if (!l.thumb) return at < l.length / 2 ? kPage1 : kPage2;
  if (at < l.thumbAt) return kPage1;
  if (at >= l.thumbAt + l.thumb) return kPage2;
  return kThumb;
}

bool PartEnabled(HWND h, const ScrollState &s, Part p) {
  if (!IsWindowEnabled(h)) return false;
  if ((s.bar.arrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return false;
  if (p == kArrow1) return !(s.bar.arrows & ESB_DISABLE_LTUP);
  if (p == kArrow2) return !(s.bar.arrows & ESB_DISABLE_RTDN);
  return true;
}

void Request(HWND h, int code, int pos = 0) {
  HWND parent = GetParent(h);
  if (!parent) return;
  SendMessageW(parent, Vertical(h) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM((WORD)code, (WORD)pos), (LPARAM)h);
}

int CodeOf(Part p) {
  switch (p) {
    case kArrow1: return SB_LINEUP;
    case kArrow2: return SB_LINEDOWN;
    case kPage1: return SB_PAGEUP;
    case kPage2: return SB_PAGEDOWN;
    default: return -1;
  }
}

void Paint(HWND h, ScrollState &s, WPARAM given) {
  Painter p(h, given, nullptr);
  HDC dc = p.dc();
  if (!dc) return;
  RECT rc = p.client();
  DWORD style = StyleOf(h);
  if (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) {
    FillSys(dc, rc, COLOR_BTNFACE);
    return;
  }
  HBRUSH track = ControlBrush(h, dc, WM_CTLCOLORSCROLLBAR);
  FillRect(dc, &rc, track);
  bool vert = Vertical(h);
  Layout l = LayoutOf(h, s.bar, s.tracking ? s.bar.trackPos : s.bar.pos);
  auto span = [&](int from, int len) {
    return vert ? RECT{0, from, l.breadth, from + len} : RECT{from, 0, from + len, l.breadth};
  };
  bool enabled = IsWindowEnabled(h) && (s.bar.arrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH;
  for (int i = 0; i < 2; i++) {
    RECT a = span(i == 0 ? 0 : l.length - l.arrow, l.arrow);
    bool down = s.pressed == (i == 0 ? kArrow1 : kArrow2) && PartAt(h, s, s.last) == s.pressed;
    FillSys(dc, a, COLOR_BTNFACE);
    FrameSys(dc, a, down ? COLOR_BTNSHADOW : COLOR_WINDOWFRAME);
    bool on = enabled && PartEnabled(h, s, i == 0 ? kArrow1 : kArrow2);
    Arrow(dc, a, vert ? i : 2 + i, GetSysColor(on ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  }
  if (l.thumb && enabled) {
    RECT t = span(l.thumbAt, l.thumb);
    FillSys(dc, t, COLOR_BTNFACE);
    FrameSys(dc, t, COLOR_WINDOWFRAME);
  }
  if (s.focus && l.thumb && enabled) {
    RECT t = span(l.thumbAt, l.thumb);
    t = Inset(t, 2, 2);
    DrawFocusRect(dc, &t);
  }
}

void Redraw(HWND h, BOOL redraw = TRUE) {
  if (redraw) InvalidateRect(h, nullptr, TRUE);
}

void StopPress(HWND h, ScrollState &s, bool notify) {
  if (s.pressed == kNone) return;
  Part was = s.pressed;
  bool tracking = s.tracking;
  s.pressed = kNone;
  s.tracking = false;
  KillTimer(h, kRepeatTimer);
  if (GetCapture() == h) ReleaseCapture();
  if (notify) {
    if (was == kThumb && tracking) Request(h, SB_THUMBPOSITION, s.bar.trackPos);
    Request(h, SB_ENDSCROLL);
  }
  Redraw(h);
}

// The position the thumb's grab point at `pt` stands for.
int TrackPosAt(HWND h, ScrollState &s, POINT pt) {
  Layout l = LayoutOf(h, s.bar, s.bar.pos);
  int track = l.length - 2 * l.arrow - l.thumb;
  int steps = LastPos(s.bar) - s.bar.min;
  if (track <= 0 || steps <= 0) return s.bar.pos;
  int at = (Vertical(h) ? pt.y : pt.x) - s.grabOffset - l.arrow;
  at = std::clamp(at, 0, track);
  return s.bar.min + (int)(((int64_t)at * steps + track / 2) / track);
}

LRESULT CALLBACK ScrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    gStates.Make(h);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  ScrollState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_ENABLE:
      if (!wParam) StopPress(h, *s, true);
      Redraw(h);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focus = msg == WM_SETFOCUS;
      Redraw(h);
      return 0;

    case SBM_SETPOS: {
      int old = s->bar.pos;
      s->bar.pos = Clamp(s->bar, (int)wParam);
      if (s->bar.pos != old) Redraw(h, (BOOL)lParam);
      return old;
    }
    case SBM_GETPOS:
      return s->bar.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      int old = s->bar.pos;
      SCROLLINFO si = {sizeof si, SIF_RANGE, (int)wParam, (int)lParam, 0, 0, 0};
      Apply(s->bar, si);
      if (msg == SBM_SETRANGEREDRAW) Redraw(h);
      return old;
    }
    case SBM_GETRANGE:
      if (wParam) *(int *)wParam = s->bar.min;
      if (lParam) *(int *)lParam = s->bar.max;
      return 0;
    case SBM_SETSCROLLINFO: {
      const SCROLLINFO *si = (const SCROLLINFO *)lParam;
      if (!SizeOfInfo(si)) return s->bar.pos;
      Apply(s->bar, *si);
      if (s->tracking && (si->fMask & SIF_POS)) s->bar.trackPos = s->bar.pos;
      Redraw(h, (BOOL)wParam);
      return s->bar.pos;
    }
    case SBM_GETSCROLLINFO: {
      SCROLLINFO *si = (SCROLLINFO *)lParam;
      if (!SizeOfInfo(si)) return FALSE;
      return Fill(s->bar, *si, s->tracking);
    }
    case SBM_ENABLE_ARROWS: {
      UINT want = (UINT)wParam & ESB_DISABLE_BOTH;
      if (want == s->bar.arrows) return FALSE;
      s->bar.arrows = want;
      Redraw(h);
      return TRUE;
    }

    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      Part p = PartAt(h, *s, pt);
      if (p == kNone || !PartEnabled(h, *s, p)) return 0;
      if (StyleOf(h) & WS_TABSTOP) SetFocus(h);
      SetCapture(h);
      s->pressed = p;
      s->last = pt;
      if (p == kThumb) {
        Layout l = LayoutOf(h, s->bar, s->bar.pos);
        s->tracking = true;
        s->bar.trackPos = s->bar.pos;
        s->grabOffset = (Vertical(h) ? pt.y : pt.x) - l.thumbAt;
      } else {
        Request(h, CodeOf(p));
        SetTimer(h, kRepeatTimer, kFirstRepeatMs, nullptr);
      }
      Redraw(h);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (s->pressed == kNone) return 0;
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      s->last = pt;
      if (s->tracking) {
        int pos = TrackPosAt(h, *s, pt);
        if (pos != s->bar.trackPos) {
          s->bar.trackPos = pos;
          Request(h, SB_THUMBTRACK, pos);
          Redraw(h);
        }
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam != kRepeatTimer) return 0;
      if (s->pressed == kNone || s->tracking) {
        KillTimer(h, kRepeatTimer);
        return 0;
      }
      SetTimer(h, kRepeatTimer, kRepeatMs, nullptr);
      // A held page area repeats until the thumb reaches the pointer.
      if (PartAt(h, *s, s->last) == s->pressed && PartEnabled(h, *s, s->pressed)) Request(h, CodeOf(s->pressed));
      return 0;
    case WM_LBUTTONUP:
      StopPress(h, *s, true);
      return 0;
    case WM_CAPTURECHANGED:
      if ((HWND)lParam != h) StopPress(h, *s, true);
      return 0;
    case WM_KEYDOWN: {
      int code = -1;
      switch (wParam) {
        case VK_UP: case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN: case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
      }
      if (code >= 0 && IsWindowEnabled(h)) Request(h, code);
      return 0;
    }
    case WM_KEYUP:
      switch (wParam) {
        case VK_UP: case VK_LEFT: case VK_DOWN: case VK_RIGHT:
        case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
          if (IsWindowEnabled(h)) Request(h, SB_ENDSCROLL);
      }
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

// ---- the scroll calls -----------------------------------------------------------------------

bool IsScrollBarControl(HWND h) {
  WCHAR name[16] = {};
  GetClassNameW(h, name, 16);
  return ControlProcOf(name) == ScrollBarProc;
}

// 0, or the error of a bar request.
uint32_t CheckBar(HWND h, int bar) {
  if (!IsWindow(h)) return ERROR_INVALID_WINDOW_HANDLE;
  if (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL) return ERROR_INVALID_PARAMETER;
  return 0;
}

// Runs `f` on the standard bar `bar` of window `h`; `make` adds the bar when the window has
// none yet (setting values gives a window its bar). False when there is none.
template <class F>
bool WithWindowBar(HWND h, int bar, bool make, F f) {
  WindowBars &w = WB();
  std::unique_lock<std::mutex> g(w.lock);
  if (!w.later.empty()) {
    // Out-of-date values are brought up to date first, by the window's own thread (which alone
    // may run its procedure's code); another thread reads them as they were last set.
    auto due = std::find_if(w.later.begin(), w.later.end(), [h](const auto &e) { return e.first == h; });
    if (due != w.later.end() && GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId()) {
      void (*bring)(HWND) = due->second;
      w.later.erase(due);
      g.unlock();
      bring(h);
      g.lock();
    }
  }
  auto key = std::make_pair(h, bar);
  auto it = w.bars.find(key);
  if (it == w.bars.end()) {
    DWORD style = StyleOf(h);
    bool has = bar == SB_HORZ ? (style & WS_HSCROLL) : (style & WS_VSCROLL);
    if (!has && !make) return false;
    it = w.bars.emplace(key, Bar()).first;
  }
  f(it->second);
  return true;
}

}  // namespace

ControlProc ScrollBarControlProc() { return ScrollBarProc; }

void ScrollBarsLater(HWND h, void (*bring)(HWND)) {
  WindowBars &w = WB();
  std::lock_guard<std::mutex> g(w.lock);
  for (const auto &e : w.later)
    if (e.first == h) return;
  w.later.emplace_back(h, bring);
}

void ScrollBarsDrop(HWND h) {
  WindowBars &w = WB();
  std::lock_guard<std::mutex> g(w.lock);
  w.later.erase(std::remove_if(w.later.begin(), w.later.end(), [h](const auto &e) { return e.first == h; }),
                w.later.end());
  auto it = w.bars.lower_bound(std::make_pair(h, INT_MIN));
  while (it != w.bars.end() && it->first.first == h) it = w.bars.erase(it);
}


}  // namespace plat::user

using namespace plat::user;

WINUSERAPI int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
  if (uint32_t e = CheckBar(hwnd, nBar)) {
    SetLastError(e);
    return 0;
  }
  if (!SizeOfInfo(lpsi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (nBar == SB_CTL) return (int)SendMessageW(hwnd, SBM_SETSCROLLINFO, (WPARAM)redraw, (LPARAM)lpsi);
  int pos = 0;
  WithWindowBar(hwnd, nBar, true, [&](Bar &b) {
    Apply(b, *lpsi);
    pos = b.pos;
  });
  return pos;
}

WINUSERAPI BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
  if (uint32_t e = CheckBar(hwnd, nBar)) {
    SetLastError(e);
    return FALSE;
  }
  if (!SizeOfInfo(lpsi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (nBar == SB_CTL) {
    if (!IsScrollBarControl(hwnd)) {
      SetLastError(ERROR_NO_SCROLLBARS);
      return FALSE;
    }
    return (BOOL)SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, (LPARAM)lpsi);
  }
  BOOL got = FALSE;
  if (!WithWindowBar(hwnd, nBar, false, [&](Bar &b) { got = Fill(b, *lpsi, false); })) {
    SetLastError(ERROR_NO_SCROLLBARS);
    return FALSE;
  }
  return got;
}

WINUSERAPI int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
  if (uint32_t e = CheckBar(hWnd, nBar)) {
    SetLastError(e);
    return 0;
  }
  if (nBar == SB_CTL) return (int)SendMessageW(hWnd, SBM_SETPOS, (WPARAM)nPos, (LPARAM)bRedraw);
  int old = 0;
  WithWindowBar(hWnd, nBar, true, [&](Bar &b) {
    old = b.pos;
    b.pos = Clamp(b, nPos);
  });
  return old;
}

WINUSERAPI int WINAPI GetScrollPos(HWND hWnd, int nBar) {
  SCROLLINFO si = {sizeof si, SIF_POS, 0, 0, 0, 0, 0};
  return GetScrollInfo(hWnd, nBar, &si) ? si.nPos : 0;
}

WINUSERAPI BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  if (uint32_t e = CheckBar(hWnd, nBar)) {
    SetLastError(e);
    return FALSE;
  }
  if ((int64_t)nMaxPos - nMinPos > 0x7FFFFFFF) {
    SetLastError(ERROR_INVALID_SCROLLBAR_RANGE);
    return FALSE;
  }
  if (nBar == SB_CTL) {
    SendMessageW(hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, (WPARAM)nMinPos, (LPARAM)nMaxPos);
    return TRUE;
  }
  SCROLLINFO si = {sizeof si, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
  WithWindowBar(hWnd, nBar, true, [&](Bar &b) { Apply(b, si); });
  return TRUE;
}

WINUSERAPI BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, int *lpMinPos, int *lpMaxPos) {
  if (!lpMinPos || !lpMaxPos) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpMinPos = *lpMaxPos = 0;
  SCROLLINFO si = {sizeof si, SIF_RANGE, 0, 0, 0, 0, 0};
  if (GetScrollInfo(hWnd, nBar, &si)) *lpMinPos = si.nMin, *lpMaxPos = si.nMax;
  else if (GetLastError() != ERROR_NO_SCROLLBARS) return FALSE;
  return TRUE;
}

WINUSERAPI BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (wSBflags > SB_BOTH || (wArrows & ~(UINT)ESB_DISABLE_BOTH)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (wSBflags == SB_CTL) return (BOOL)SendMessageW(hWnd, SBM_ENABLE_ARROWS, wArrows, 0);
  bool changed = false;
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (wSBflags != SB_BOTH && (int)wSBflags != bar) continue;
    WithWindowBar(hWnd, bar, true, [&](Bar &b) {
      changed = changed || b.arrows != wArrows;
      b.arrows = wArrows;
    });
  }
  return changed ? TRUE : FALSE;
}
