// The track bar (class "msctls_trackbar32"): a slider whose thumb stands for a position in a
// range of 32-bit values, drawn flat (the machine has no themes), horizontal by default or
// vertical with TBS_VERT (the minimum at the left or the top).
//
// Unlike a scroll bar, the track bar moves its own thumb: a key, a click in the channel or a
// drag first sets the position and then tells the parent with WM_HSCROLL (WM_VSCROLL when
// vertical), the TB_* code in the low word of wParam, for TB_THUMBTRACK and TB_THUMBPOSITION the
// position in its high word, and the track bar's handle in lParam. Keys: Left and Up TB_LINEUP,
// Right and Down TB_LINEDOWN, Page Up TB_PAGEUP, Page Down TB_PAGEDOWN (by the line and page
// sizes), Home TB_TOP and End TB_BOTTOM (to the ends); releasing the key sends TB_ENDTRACK. A
// click in the channel beside the thumb pages towards the point, repeating on a timer of the
// machine's clock while held until the thumb reaches it; dragging the thumb sends TB_THUMBTRACK
// at each new position and, at the release, TB_THUMBPOSITION; every press ends with
// TB_ENDTRACK. Messages that set values (TBM_SETPOS, TBM_SETRANGE...) notify nobody.
//
// The background is the brush the parent answers to WM_CTLCOLORSTATIC.
//
// Caveats: TBS_REVERSED and TBS_DOWNISLEFT change nothing, no tooltips, no buddy windows, no
// custom draw; TBM_SETRANGE takes its two 16-bit halves as signed numbers.
#include <algorithm>
#include <vector>

#include "commctrl.h"
#include "platform/comctl32/trackbar.h"
#include "platform/user32/ctl_common.h"

namespace plat::comctl {

namespace {

using namespace plat::user::ctl;

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400, kRepeatMs = 100;
// Layout in pixels: the channel runs kEdge in from both ends, kChannel thick, across the thumb's
// middle; the thumb is kThumbWidth along the axis and its length across; tick marks kTick long
// stand kTickGap beside the thumb.
constexpr int kEdge = 8, kChannel = 4, kThumbWidth = 11, kDefaultThumbLength = 20, kTick = 3, kTickGap = 2,
              kMargin = 2;

struct TrackState {
  LONG min = 0, max = 100, pos = 0;
  LONG line = 1;
  LONG page = 0;
  bool pageSet = false;  // else the page is a fifth of the range
  LONG ticFreq = 1;
  std::vector<LONG> tics;  // set with TBM_SETTIC, ascending
  LONG selStart = 0, selEnd = 0;
  int thumbLength = kDefaultThumbLength;
  bool focus = false;
  bool dragging = false;
  int grabOffset = 0;  // pointer offset into the thumb at the grab
  int paging = 0;      // -1 or +1 while a click in the channel pages
  POINT last = {};     // the pointer while paging
};

StateTable<TrackState> gStates;

bool Vertical(HWND h) { return (StyleOf(h) & TBS_VERT) != 0; }

LONG PageOf(const TrackState &s) {
  return s.pageSet ? s.page : (LONG)(((LONGLONG)s.max - s.min) / 5);
}

LONG Clamp(const TrackState &s, LONGLONG pos) {
  return (LONG)std::clamp<LONGLONG>(pos, s.min, std::max(s.min, s.max));
}

// A rectangle from coordinates along the axis and across it.
RECT Span(bool vert, int along0, int along1, int across0, int across1) {
  return vert ? RECT{across0, along0, across1, along1} : RECT{along0, across0, along1, across1};
}

// The geometry along and across the axis, in client pixels.
struct Layout {
  int start = 0, end = 0;           // channel ends along the axis
  int thumbTop = 0, thumbBottom = 0;  // the thumb across the axis
};

Layout LayoutOf(HWND h, const TrackState &s) {
  RECT rc;
  GetClientRect(h, &rc);
  bool vert = Vertical(h);
  int length = vert ? rc.bottom : rc.right, breadth = vert ? rc.right : rc.bottom;
  DWORD style = StyleOf(h);
  bool before = !(style & TBS_NOTICKS) && (style & (TBS_TOP | TBS_BOTH));
  Layout l;
  l.start = kEdge;
  l.end = std::max(l.start + 1, length - kEdge);
  l.thumbTop = kMargin + (before ? kTick + kTickGap : 0);
  int room = breadth - l.thumbTop - kMargin;
  l.thumbBottom = l.thumbTop + std::max(1, std::min(s.thumbLength, room));
  return l;
}

// The pixel along the axis where `pos` stands (64-bit arithmetic: any 32-bit range fits).
int PixelOf(const Layout &l, const TrackState &s, LONG pos) {
  LONGLONG span = (LONGLONG)s.max - s.min;
  if (span <= 0) return l.start;
  LONGLONG travel = l.end - 1 - l.start;
  return l.start + (int)(travel * ((LONGLONG)Clamp(s, pos) - s.min) / span);
}

// The position a pixel along the axis stands for, to the nearest.
LONG PositionAt(const Layout &l, const TrackState &s, int pixel) {
  LONGLONG span = (LONGLONG)s.max - s.min, travel = l.end - 1 - l.start;
  if (span <= 0 || travel <= 0) return s.min;
  LONGLONG at = std::clamp<LONGLONG>(pixel - l.start, 0, travel);
  return Clamp(s, s.min + (at * span + travel / 2) / travel);
}

RECT ThumbRect(HWND h, const TrackState &s) {
  Layout l = LayoutOf(h, s);
  int x = PixelOf(l, s, s.pos);
  return Span(Vertical(h), x - kThumbWidth / 2, x - kThumbWidth / 2 + kThumbWidth, l.thumbTop, l.thumbBottom);
}

RECT ChannelRect(HWND h, const TrackState &s) {
  Layout l = LayoutOf(h, s);
  int middle = (l.thumbTop + l.thumbBottom) / 2;
  return Span(Vertical(h), l.start, l.end, middle - kChannel / 2, middle - kChannel / 2 + kChannel);
}

void Notify(HWND h, int code, LONG pos = 0) {
  HWND parent = GetParent(h);
  if (!parent) return;
  WORD high = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? (WORD)pos : 0;
  SendMessageW(parent, Vertical(h) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM((WORD)code, high), (LPARAM)h);
}

void Redraw(HWND h, BOOL redraw = TRUE) {
  if (redraw) InvalidateRect(h, nullptr, TRUE);
}

// Moves the thumb as the user does, then tells the parent.
void UserMove(HWND h, int code, LONGLONG to) {
  TrackState *s = gStates.Get(h);
  if (!s) return;
  LONG pos = Clamp(*s, to);
  if (pos != s->pos) {
    s->pos = pos;
    Redraw(h);
  }
  Notify(h, code, pos);
}

// The positions that carry a tick mark: the ends, the explicit marks and, with TBS_AUTOTICKS,
// every ticFreq-th position.
std::vector<LONG> TickPositions(HWND h, const TrackState &s) {
  std::vector<LONG> out;
  DWORD style = StyleOf(h);
  if (style & TBS_NOTICKS) return out;
  out.push_back(s.min);
  if (style & TBS_AUTOTICKS) {
    LONG freq = std::max<LONG>(1, s.ticFreq);
    // At most one mark per pixel pair is drawn anyway: a dense range is not walked in full.
    LONGLONG count = ((LONGLONG)s.max - s.min) / freq;
    if (count < 4096)
      for (LONGLONG p = (LONGLONG)s.min + freq; p < s.max; p += freq) out.push_back((LONG)p);
  }
  for (LONG t : s.tics) out.push_back(t);
  if (s.max != s.min) out.push_back(s.max);
  return out;
}

void Paint(HWND h, TrackState &s, WPARAM given) {
  Painter p(h, given, nullptr);
  HDC dc = p.dc();
  if (!dc) return;
  RECT rc = p.client();
  FillRect(dc, &rc, ControlBrush(h, dc, WM_CTLCOLORSTATIC));
  bool vert = Vertical(h), enabled = IsWindowEnabled(h) != FALSE;
  DWORD style = StyleOf(h);
  Layout l = LayoutOf(h, s);
  // The sunken channel, with the selection range when the style shows one.
  RECT ch = ChannelRect(h, s);
  FillSys(dc, ch, COLOR_WINDOW);
  FillSys(dc, vert ? RECT{ch.left, ch.top, ch.left + 1, ch.bottom} : RECT{ch.left, ch.top, ch.right, ch.top + 1},
          COLOR_BTNSHADOW);
  FillSys(dc, vert ? RECT{ch.right - 1, ch.top, ch.right, ch.bottom} : RECT{ch.left, ch.bottom - 1, ch.right, ch.bottom},
          COLOR_BTNHIGHLIGHT);
  if ((style & TBS_ENABLESELRANGE) && s.selEnd > s.selStart) {
    int a = PixelOf(l, s, s.selStart), b = PixelOf(l, s, s.selEnd);
    int middle = (l.thumbTop + l.thumbBottom) / 2;
    FillSys(dc, Span(vert, a, b + 1, middle - 1, middle + 1), COLOR_HIGHLIGHT);
  }
  // Tick marks after the thumb (below or right), before it (TBS_TOP / TBS_LEFT) or both.
  bool after = !(style & TBS_TOP) || (style & TBS_BOTH), before = (style & (TBS_TOP | TBS_BOTH)) != 0;
  for (LONG t : TickPositions(h, s)) {
    int x = PixelOf(l, s, t);
    if (after) FillSys(dc, Span(vert, x, x + 1, l.thumbBottom + kTickGap, l.thumbBottom + kTickGap + kTick), COLOR_BTNTEXT);
    if (before) FillSys(dc, Span(vert, x, x + 1, l.thumbTop - kTickGap - kTick, l.thumbTop - kTickGap), COLOR_BTNTEXT);
  }
  if (!(style & TBS_NOTHUMB)) {
    RECT t = ThumbRect(h, s);
    FillSys(dc, t, enabled ? COLOR_BTNFACE : COLOR_BTNSHADOW);
    FillSys(dc, RECT{t.left, t.top, t.right, t.top + 1}, COLOR_BTNHIGHLIGHT);
    FillSys(dc, RECT{t.left, t.top, t.left + 1, t.bottom}, COLOR_BTNHIGHLIGHT);
    FillSys(dc, RECT{t.left, t.bottom - 1, t.right, t.bottom}, COLOR_3DDKSHADOW);
    FillSys(dc, RECT{t.right - 1, t.top, t.right, t.bottom}, COLOR_3DDKSHADOW);
  }
  if (s.focus) DrawFocusRect(dc, &rc);
}

void StopPress(HWND h, TrackState &s) {
  if (!s.dragging && !s.paging) return;
  bool dragged = s.dragging;
  s.dragging = false;
  s.paging = 0;
  KillTimer(h, kRepeatTimer);
  if (GetCapture() == h) ReleaseCapture();
  if (dragged) Notify(h, TB_THUMBPOSITION, s.pos);
  Notify(h, TB_ENDTRACK);
}

// One page towards the pointer while a click in the channel is held; nothing once the thumb
// has reached it.
void PageTowardsPointer(HWND h, TrackState &s) {
  RECT t = ThumbRect(h, s);
  int at = Vertical(h) ? s.last.y : s.last.x;
  int lo = Vertical(h) ? t.top : t.left, hi = Vertical(h) ? t.bottom : t.right;
  if (s.paging < 0 && at < lo) UserMove(h, TB_PAGEUP, (LONGLONG)s.pos - PageOf(s));
  else if (s.paging > 0 && at >= hi) UserMove(h, TB_PAGEDOWN, (LONGLONG)s.pos + PageOf(s));
}

LRESULT CALLBACK TrackProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    gStates.Make(h);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  TrackState *s = gStates.Get(h);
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
      if (!wParam) StopPress(h, *s);
      Redraw(h);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focus = msg == WM_SETFOCUS;
      Redraw(h);
      return 0;

    case TBM_GETPOS:
      return s->pos;
    case TBM_SETPOS:
      s->pos = Clamp(*s, (LONG)lParam);
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_GETRANGEMIN:
      return s->min;
    case TBM_GETRANGEMAX:
      return s->max;
    case TBM_SETRANGE:
      s->min = (SHORT)LOWORD(lParam);
      s->max = (SHORT)HIWORD(lParam);
      s->pos = Clamp(*s, s->pos);
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_SETRANGEMIN:
      s->min = (LONG)lParam;
      s->pos = Clamp(*s, s->pos);
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_SETRANGEMAX:
      s->max = (LONG)lParam;
      s->pos = Clamp(*s, s->pos);
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_GETPAGESIZE:
      return PageOf(*s);
    case TBM_SETPAGESIZE: {
      LONG old = PageOf(*s);
      s->page = (LONG)lParam;
      s->pageSet = true;
      return old;
    }
    case TBM_GETLINESIZE:
      return s->line;
    case TBM_SETLINESIZE: {
      LONG old = s->line;
      s->line = (LONG)lParam;
      return old;
    }
    case TBM_SETTICFREQ:
      if (StyleOf(h) & TBS_AUTOTICKS) {
        s->ticFreq = (LONG)wParam;
        Redraw(h);
      }
      return 0;
    case TBM_SETTIC: {
      LONG at = (LONG)lParam;
      if (at < s->min || at > s->max) return FALSE;
      s->tics.insert(std::upper_bound(s->tics.begin(), s->tics.end(), at), at);
      Redraw(h);
      return TRUE;
    }
    case TBM_GETTIC:
      return (int)wParam >= 0 && (size_t)wParam < s->tics.size() ? s->tics[wParam] : -1;
    case TBM_GETTICPOS: {
      if ((int)wParam < 0 || (size_t)wParam >= s->tics.size()) return -1;
      return PixelOf(LayoutOf(h, *s), *s, s->tics[wParam]);
    }
    case TBM_CLEARTICS:
      s->tics.clear();
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_GETNUMTICS:
      return (LRESULT)TickPositions(h, *s).size();
    case TBM_SETSEL:
      s->selStart = (SHORT)LOWORD(lParam);
      s->selEnd = (SHORT)HIWORD(lParam);
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_SETSELSTART:
      s->selStart = (LONG)lParam;
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_SETSELEND:
      s->selEnd = (LONG)lParam;
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_GETSELSTART:
      return s->selStart;
    case TBM_GETSELEND:
      return s->selEnd;
    case TBM_CLEARSEL:
      s->selStart = s->selEnd = 0;
      Redraw(h, (BOOL)wParam);
      return 0;
    case TBM_GETTHUMBRECT:
      if (lParam) *(RECT *)lParam = ThumbRect(h, *s);
      return 0;
    case TBM_GETCHANNELRECT:
      if (lParam) *(RECT *)lParam = ChannelRect(h, *s);
      return 0;
    case TBM_SETTHUMBLENGTH:
      if (StyleOf(h) & TBS_FIXEDLENGTH) {
        s->thumbLength = std::max(1, (int)wParam);
        Redraw(h);
      }
      return 0;
    case TBM_GETTHUMBLENGTH:
      return LayoutOf(h, *s).thumbBottom - LayoutOf(h, *s).thumbTop;

    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!IsWindowEnabled(h)) return 0;
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SetFocus(h);
      s = gStates.Get(h);  // focus changes may run the parent's code
      if (!s) return 0;
      SetCapture(h);
      RECT thumb = ThumbRect(h, *s);
      bool vert = Vertical(h);
      int at = vert ? pt.y : pt.x;
      if (!(StyleOf(h) & TBS_NOTHUMB) && Inside(thumb, pt)) {
        s->dragging = true;
        s->grabOffset = at - (vert ? (thumb.top + thumb.bottom) / 2 : (thumb.left + thumb.right) / 2);
        return 0;
      }
      s->paging = at < (vert ? thumb.top : thumb.left) ? -1 : 1;
      s->last = pt;
      PageTowardsPointer(h, *s);
      SetTimer(h, kRepeatTimer, kFirstRepeatMs, nullptr);
      return 0;
    }
    case WM_MOUSEMOVE: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (s->paging) s->last = pt;
      if (!s->dragging) return 0;
      LONG pos = PositionAt(LayoutOf(h, *s), *s, (Vertical(h) ? pt.y : pt.x) - s->grabOffset);
      if (pos != s->pos) UserMove(h, TB_THUMBTRACK, pos);
      return 0;
    }
    case WM_TIMER:
      if (wParam != kRepeatTimer) return 0;
      if (!s->paging) {
        KillTimer(h, kRepeatTimer);
        return 0;
      }
      SetTimer(h, kRepeatTimer, kRepeatMs, nullptr);
      PageTowardsPointer(h, *s);
      return 0;
    case WM_LBUTTONUP:
      StopPress(h, *s);
      return 0;
    case WM_CAPTURECHANGED:
      if ((HWND)lParam != h) StopPress(h, *s);
      return 0;
    case WM_KEYDOWN: {
      if (!IsWindowEnabled(h)) return 0;
      switch (wParam) {
        case VK_LEFT: case VK_UP: UserMove(h, TB_LINEUP, (LONGLONG)s->pos - s->line); break;
        case VK_RIGHT: case VK_DOWN: UserMove(h, TB_LINEDOWN, (LONGLONG)s->pos + s->line); break;
        case VK_PRIOR: UserMove(h, TB_PAGEUP, (LONGLONG)s->pos - PageOf(*s)); break;
        case VK_NEXT: UserMove(h, TB_PAGEDOWN, (LONGLONG)s->pos + PageOf(*s)); break;
        case VK_HOME: UserMove(h, TB_TOP, s->min); break;
        case VK_END: UserMove(h, TB_BOTTOM, s->max); break;
      }
      return 0;
    }
    case WM_KEYUP:
      switch (wParam) {
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
          if (IsWindowEnabled(h)) Notify(h, TB_ENDTRACK);
      }
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

plat::user::ControlProc TrackBarControlProc() { return TrackProc; }

}  // namespace plat::comctl
