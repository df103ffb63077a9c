// The tab control (class "SysTabControl32"): one row of tabs above a display area, flat (the
// machine has no themes), drawn with the font the parent gives it (WM_SETFONT).
//
// A click on a tab other than the selected one, or an arrow key, asks the parent with
// TCN_SELCHANGING (a nonzero answer keeps the selection), selects the tab and tells the parent
// with TCN_SELCHANGE; a click also sends NM_CLICK when the button comes up. TCM_SETCURSEL
// selects without notifications; TCM_SETCURFOCUS on tabs selects with them, as documented.
//
// The control never paints over a visible sibling window that overlaps it (the page a property
// sheet shows in its display area), as if it had WS_CLIPSIBLINGS; outside its tabs it answers
// WM_NCHITTEST with HTTRANSPARENT, so the pointer reaches that page.
//
// Tabs wider than the control scroll: a pair of arrows (a horizontal scroll bar without a
// thumb, a child of the control) at the right end of the row moves the row one tab at a time;
// selecting a tab out of sight scrolls it into sight.
//
// Caveats: one row only (TCS_MULTILINE tabs that do not fit scroll as single-line ones do), no
// image lists, no tooltips, no TCS_BUTTONS look (buttons draw as tabs).
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commctrl.h"
#include "platform/comctl32/tab_control.h"
#include "platform/user32/ctl_common.h"

namespace plat::comctl {

namespace {

using namespace plat::user::ctl;

struct Tab {
  std::u16string text;
  LPARAM param = 0;
  DWORD state = 0;
  int image = -1;
  mutable int width = -1;  // the text's width in the font the tabs were measured in (-1: not yet)
};

struct TabState {
  std::vector<Tab> tabs;
  int cur = -1, focusTab = -1;
  bool focus = false;
  bool clickDown = false;  // a left-button press in the control is being tracked
  HFONT font = nullptr;
  int first = 0;           // the first tab in sight when the row scrolls
  HWND arrows = nullptr;   // the scroll arrows, while the tabs do not fit
  // The font's description the tabs' widths were measured in (none: no width is kept), and the
  // texts measured in it, for a tab given a text measured before (a row of tabs made again).
  mutable bool measured = false;
  mutable LOGFONTW measuredIn = {};
  mutable std::vector<std::pair<std::u16string, int>> known;
};

StateTable<TabState> gStates;

// Layout in pixels: the row of tabs starts kRowTop below the control's top; a tab is its
// text's width plus kPadX each side (at least kMinTab); the selected tab stands kLift higher and
// wider; the display area lies inside a kBorder frame below the row.
constexpr int kRowTop = 2, kPadX = 6, kMinTab = 42, kLift = 2, kBorder = 4, kLeft = 2;

// How many texts a control remembers the widths of, besides its tabs' own.
constexpr size_t kKnownTexts = 64;

int RowHeight(const TabState &s) { return LineHeight(s.font) + 6; }

// The rectangles of the tabs (unselected size) in client coordinates. A text's width is
// measured once in a font: each tab keeps its text's width while the font's description stays
// the same and the text is not changed.
std::vector<RECT> Layout(const TabState &s) {
  LOGFONTW lf;
  const bool described = GetObjectW(FontOr(s.font), sizeof lf, &lf) == (int)sizeof lf;
  if (!described || !s.measured || memcmp(&s.measuredIn, &lf, sizeof lf) != 0) {
    for (const Tab &t : s.tabs) t.width = -1;
    s.known.clear();
    s.measured = described;
    if (described) s.measuredIn = lf;
  }
  std::optional<TextMeasure> measure;  // taken for the first text not measured yet
  std::vector<RECT> out;
  out.reserve(s.tabs.size());
  int x = kLeft + kLift, top = kRowTop + kLift, bottom = top + RowHeight(s);
  for (const Tab &t : s.tabs) {
    int width = t.width;
    if (width < 0 && s.measured)
      for (const auto &[text, known] : s.known)
        if (text == t.text) {
          width = t.width = known;
          break;
        }
    if (width < 0) {
      if (!measure) measure.emplace(s.font);
      width = measure->Width(t.text);
      // A width guessed for want of a context is not kept.
      if (s.measured && measure->dc()) {
        t.width = width;
        if (s.known.size() == kKnownTexts) s.known.clear();
        s.known.emplace_back(t.text, width);
      }
    }
    int w = std::max(kMinTab, width + 2 * kPadX);
    out.push_back(RECT{x, top, x + w, bottom});
    x += w;
  }
  return out;
}

// The bottom of the row of tabs: where the display area's frame begins.
int RowBottom(const TabState &s) { return kRowTop + kLift + RowHeight(s); }

int ClientWidth(HWND h) {
  RECT rc = {};
  GetClientRect(h, &rc);
  return (int)rc.right;
}

// The left edge of the scroll arrows (the control's width when it shows none).
int ArrowsLeft(HWND h, const TabState &s) { return ClientWidth(h) - (s.arrows ? 2 * RowHeight(s) : 0); }

// The width the row has for tabs left of the arrows, the selected tab's larger outline included.
int Room(HWND h, const TabState &s) { return ArrowsLeft(h, s) - kLift - (kLeft + kLift); }

// The tabs' rectangles as shown: the row moved left so that tab `first` starts the row.
std::vector<RECT> Shown(const TabState &s) {
  std::vector<RECT> rects = Layout(s);
  if (s.first > 0 && s.first < (int)rects.size()) {
    const int shift = (int)rects[(size_t)s.first].left - (kLeft + kLift);
    for (RECT &r : rects) r.left -= shift, r.right -= shift;
  }
  return rects;
}

// The last tab that may start the row: from it on, every tab fits left of the arrows.
int LastFirst(HWND h, const TabState &s, const std::vector<RECT> &natural) {
  if (natural.empty()) return 0;
  const int room = Room(h, s);
  int f = 0;
  while (f + 1 < (int)natural.size() && natural.back().right - natural[(size_t)f].left > room) ++f;
  return f;
}

// Shows the scroll arrows when the tabs do not fit (hides them when they do), keeps the first tab
// in range and the arrows' greying in step with it.
void Fit(HWND h, TabState &s) {
  std::vector<RECT> natural = Layout(s);
  const int width = ClientWidth(h);
  const bool over = !natural.empty() && natural.back().right + kLift > width;
  if (!over) {
    s.first = 0;
    if (HWND a = s.arrows) {
      s.arrows = nullptr;
      DestroyWindow(a);
    }
    return;
  }
  const int side = RowHeight(s);
  if (!s.arrows) {
    s.arrows = CreateWindowExW(0, u"ScrollBar", nullptr, WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, 0, 2 * side, side, h,
                               nullptr, nullptr, nullptr);
    if (!s.arrows) return;
  }
  MoveWindow(s.arrows, width - 2 * side, kRowTop + kLift, 2 * side, side, TRUE);
  const int last = LastFirst(h, s, natural);
  s.first = std::clamp(s.first, 0, last);
  EnableScrollBar(s.arrows, SB_CTL, ESB_ENABLE_BOTH);
  if (s.first == 0 || s.first == last)
    EnableScrollBar(s.arrows, SB_CTL, s.first == last ? (s.first == 0 ? ESB_DISABLE_BOTH : ESB_DISABLE_RTDN) : ESB_DISABLE_LTUP);
}

// Scrolls the row so that tab `i` is wholly in sight.
void ScrollTo(HWND h, TabState &s, int i) {
  if (!s.arrows || i < 0 || i >= (int)s.tabs.size()) return;
  std::vector<RECT> natural = Layout(s);
  const int room = Room(h, s);
  if (i < s.first) s.first = i;
  while (s.first < i && natural[(size_t)i].right - natural[(size_t)s.first].left > room) ++s.first;
  Fit(h, s);
}

int HitTab(const TabState &s, POINT p) {
  std::vector<RECT> rects = Shown(s);
  // The selected tab is drawn larger and on top of its neighbours.
  if (s.cur >= 0 && s.cur < (int)rects.size() && Inside(Inset(rects[(size_t)s.cur], -kLift, -kLift), p)) return s.cur;
  for (size_t i = (size_t)s.first; i < rects.size(); i++)
    if (Inside(rects[i], p)) return (int)i;
  return -1;
}

LRESULT NotifyParent(HWND h, UINT code) {
  HWND parent = GetParent(h);
  if (!parent) return 0;
  NMHDR hdr = {};
  hdr.hwndFrom = h;
  hdr.idFrom = (UINT_PTR)IdOf(h);
  hdr.code = code;
  return SendMessageW(parent, WM_NOTIFY, hdr.idFrom, (LPARAM)&hdr);
}

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// Selects tab `to` as the user does: the parent may refuse it. True when it is selected.
bool UserSelect(HWND h, int to) {
  TabState *s = gStates.Get(h);
  if (!s || to < 0 || to >= (int)s->tabs.size()) return false;
  if (to == s->cur) {
    s->focusTab = to;
    return true;
  }
  if (NotifyParent(h, TCN_SELCHANGING)) return false;
  s = gStates.Get(h);  // the parent may have changed (or destroyed) the control
  if (!s || to >= (int)s->tabs.size()) return false;
  s->cur = s->focusTab = to;
  ScrollTo(h, *s, to);
  Redraw(h);
  NotifyParent(h, TCN_SELCHANGE);
  return true;
}

// One-pixel lines, added to the fills of their colour.
void HLine(Fills &f, int x0, int x1, int y) { f.Add(RECT{x0, y, x1, y + 1}); }
void VLine(Fills &f, int x, int y0, int y1) { f.Add(RECT{x, y0, x + 1, y1}); }

// The lines of a tab's raised outline (`r`, the tab as drawn), by colour; an unselected tab also
// has the line below it that the selected one leaves open.
void TabLines(const RECT &r, bool selected, Fills &light, Fills &dark, Fills &shadow) {
  HLine(light, r.left + 2, r.right - 2, r.top);
  VLine(light, r.left, r.top + 2, r.bottom);
  light.Add(RECT{r.left + 1, r.top + 1, r.left + 2, r.top + 2});
  if (!selected) HLine(light, r.left, r.right, r.bottom);
  VLine(dark, r.right - 1, r.top + 2, r.bottom);
  VLine(shadow, r.right - 2, r.top + 1, r.bottom);
}

// Leaves out of the painting the visible siblings over the control: what is shown in the
// display area (a property sheet's page) is not painted over when the control alone repaints.
// Siblings wholly outside the control (a sheet's buttons) change nothing the control paints, so
// the clip is not combined with them.
void ClipSiblings(HWND h, HDC dc, const RECT &client) {
  for (HWND sib = GetWindow(h, GW_HWNDFIRST); sib; sib = GetWindow(sib, GW_HWNDNEXT)) {
    if (sib == h || !IsWindowVisible(sib)) continue;
    RECT r;
    GetWindowRect(sib, &r);
    MapWindowPoints(nullptr, h, (LPPOINT)&r, 2);
    const bool overlaps = r.left < client.right && r.right > client.left && r.top < client.bottom && r.bottom > client.top;
    if (overlaps) ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
}

void Paint(HWND h, TabState &s, WPARAM dcGiven) {
  Painter p(h, dcGiven, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  if (!dcGiven) ClipSiblings(h, dc, p.client());
  if (s.arrows) {
    // The tabs pass under the arrows.
    RECT a;
    GetWindowRect(s.arrows, &a);
    MapWindowPoints(nullptr, h, (LPPOINT)&a, 2);
    ExcludeClipRect(dc, a.left, a.top, a.right, a.bottom);
  }
  const RECT &rc = p.client();
  HBRUSH bg = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, &rc, bg);
  // The lines of one colour are filled together: the lines of different colours that overlap
  // are filled in the order of the look (the frame's shadows over its light line, an unselected
  // tab's line below it over the frame, the selected tab over its neighbours).
  Fills light = Fills::Sys(dc, COLOR_BTNHIGHLIGHT), dark = Fills::Sys(dc, COLOR_3DDKSHADOW),
        shadow = Fills::Sys(dc, COLOR_BTNSHADOW);
  int top = RowBottom(s);
  // The display area's raised frame.
  HLine(light, rc.left, rc.right, top);
  VLine(light, rc.left, top, rc.bottom);
  VLine(dark, rc.right - 1, top, rc.bottom);
  HLine(dark, rc.left, rc.right, rc.bottom - 1);
  VLine(shadow, rc.right - 2, top + 1, rc.bottom - 1);
  HLine(shadow, rc.left + 1, rc.right - 1, rc.bottom - 2);
  light.Draw();
  dark.Draw();
  shadow.Draw();
  std::vector<RECT> rects = Shown(s);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  auto label = [&](size_t i, RECT text) {
    const std::u16string &t = s.tabs[i].text;
    if (!t.empty()) DrawTextW(dc, (LPCWSTR)t.c_str(), (int)t.size(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  };
  // The unselected tabs lie side by side on the face the control was filled with: their
  // outlines, then their labels (each drawn within its own tab).
  const size_t first = (size_t)std::max(s.first, 0);
  for (size_t i = first; i < rects.size(); i++)
    if ((int)i != s.cur) TabLines(rects[i], false, light, dark, shadow);
  light.Draw();
  dark.Draw();
  shadow.Draw();
  for (size_t i = first; i < rects.size(); i++)
    if ((int)i != s.cur) label(i, rects[i]);
  // The selected tab last, larger, over its neighbours.
  if (s.cur >= (int)first && s.cur < (int)rects.size()) {
    const RECT &n = rects[(size_t)s.cur];
    RECT r = {n.left - kLift, n.top - kLift, n.right + kLift, n.bottom + 1};
    FillRect(dc, &r, bg);
    TabLines(r, true, light, dark, shadow);
    light.Draw();
    dark.Draw();
    shadow.Draw();
    label((size_t)s.cur, r);
    if (s.focus) {
      RECT f = Inset(r, 3, 3);
      DrawFocusRect(dc, &f);
    }
  }
}

// Fills `out` from tab `t` as TCM_GETITEMW asks.
void GetItem(const Tab &t, TCITEMW &out) {
  if (out.mask & TCIF_TEXT) {
    if (out.pszText && out.cchTextMax > 0) {
      size_t n = std::min(t.text.size(), (size_t)out.cchTextMax - 1);
      std::copy(t.text.begin(), t.text.begin() + (ptrdiff_t)n, out.pszText);
      out.pszText[n] = 0;
    }
  }
  if (out.mask & TCIF_IMAGE) out.iImage = t.image;
  if (out.mask & TCIF_PARAM) out.lParam = t.param;
  if (out.mask & TCIF_STATE) out.dwState = t.state & out.dwStateMask;
}

void SetItem(Tab &t, const TCITEMW &in) {
  if ((in.mask & TCIF_TEXT) && in.pszText && t.text != (const char16_t *)in.pszText) {
    t.text = in.pszText;
    t.width = -1;
  }
  if (in.mask & TCIF_IMAGE) t.image = in.iImage;
  if (in.mask & TCIF_PARAM) t.param = in.lParam;
  if (in.mask & TCIF_STATE) t.state = (t.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

LRESULT CALLBACK TabProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    TabState *s = gStates.Make(h);
    if (HWND parent = GetParent(h)) s->font = (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  TabState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  int count = (int)s->tabs.size();
  switch (msg) {
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      Fit(h, *s);
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_SIZE:
      Fit(h, *s);
      Redraw(h);
      return 0;
    case WM_HSCROLL:
      // The scroll arrows: the row moves one tab.
      if ((HWND)lParam == s->arrows && (LOWORD(wParam) == SB_LINELEFT || LOWORD(wParam) == SB_LINERIGHT)) {
        s->first += LOWORD(wParam) == SB_LINELEFT ? -1 : 1;
        Fit(h, *s);
        Redraw(h);
      }
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focus = msg == WM_SETFOCUS;
      Redraw(h);
      return 0;
    case WM_ENABLE:
      Redraw(h);
      return 0;
    case WM_NCHITTEST: {
      // Outside its tabs the control is transparent to the pointer: the page a property sheet
      // shows in the display area, a sibling below it, takes the clicks there.
      POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
      ScreenToClient(h, &p);
      return HitTab(*s, p) >= 0 ? HTCLIENT : HTTRANSPARENT;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
      s->clickDown = true;
      int hit = HitTab(*s, p);
      if (!(GetWindowLongW(h, GWL_STYLE) & TCS_FOCUSNEVER) && GetFocus() != h) SetFocus(h);
      if (hit >= 0) UserSelect(h, hit);
      return 0;
    }
    case WM_LBUTTONUP:
      if (s->clickDown) {
        s->clickDown = false;
        NotifyParent(h, NM_CLICK);
      }
      return 0;
    case WM_RBUTTONUP:
      NotifyParent(h, NM_RCLICK);
      return 0;
    case WM_KEYDOWN: {
      if (s->cur < 0) return 0;
      if (wParam == VK_LEFT || wParam == VK_UP) UserSelect(h, s->cur - 1);
      else if (wParam == VK_RIGHT || wParam == VK_DOWN) UserSelect(h, s->cur + 1);
      else if (wParam == VK_HOME) UserSelect(h, 0);
      else if (wParam == VK_END) UserSelect(h, count - 1);
      return 0;
    }
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_GETROWCOUNT:
      return count ? 1 : 0;
    case TCM_INSERTITEMW: {
      const TCITEMW *in = (const TCITEMW *)lParam;
      if (!in || (int)wParam < 0) return -1;
      int at = std::min((int)wParam, count);
      Tab t;
      SetItem(t, *in);
      s->tabs.insert(s->tabs.begin() + at, t);
      if (s->cur >= at) s->cur++;
      if (s->focusTab >= at) s->focusTab++;
      if (count == 0) s->cur = s->focusTab = 0;  // the first tab is selected
      Fit(h, *s);
      Redraw(h);
      return at;
    }
    case TCM_DELETEITEM: {
      int at = (int)wParam;
      if (at < 0 || at >= count) return FALSE;
      s->tabs.erase(s->tabs.begin() + at);
      // The selection stays on the tab it was on; a deleted selected tab leaves none.
      if (s->cur == at) s->cur = -1;
      else if (s->cur > at) s->cur--;
      if (s->focusTab == at) s->focusTab = s->cur;
      else if (s->focusTab > at) s->focusTab--;
      Fit(h, *s);
      Redraw(h);
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      s->tabs.clear();
      s->cur = s->focusTab = -1;
      Fit(h, *s);
      Redraw(h);
      return TRUE;
    case TCM_GETITEMW: {
      TCITEMW *out = (TCITEMW *)lParam;
      if (!out || (int)wParam < 0 || (int)wParam >= count) return FALSE;
      GetItem(s->tabs[wParam], *out);
      return TRUE;
    }
    case TCM_SETITEMW: {
      const TCITEMW *in = (const TCITEMW *)lParam;
      if (!in || (int)wParam < 0 || (int)wParam >= count) return FALSE;
      SetItem(s->tabs[wParam], *in);
      Fit(h, *s);
      Redraw(h);
      return TRUE;
    }
    case TCM_GETCURSEL:
      return s->cur;
    case TCM_SETCURSEL: {
      int old = s->cur, to = (int)wParam;
      if (to < 0 || to >= count) return -1;
      s->cur = s->focusTab = to;
      ScrollTo(h, *s, to);
      if (old != to) Redraw(h);
      return old;
    }
    case TCM_GETCURFOCUS:
      return s->focusTab;
    case TCM_SETCURFOCUS: {
      int to = (int)wParam;
      if (to < 0 || to >= count) return 0;
      if (GetWindowLongW(h, GWL_STYLE) & TCS_BUTTONS) {
        s->focusTab = to;
        Redraw(h);
      } else {
        UserSelect(h, to);
      }
      return 0;
    }
    case TCM_GETITEMRECT: {
      RECT *out = (RECT *)lParam;
      if (!out || (int)wParam < 0 || (int)wParam >= count) return FALSE;
      *out = Shown(*s)[wParam];
      return TRUE;
    }
    case TCM_HITTEST: {
      TCHITTESTINFO *info = (TCHITTESTINFO *)lParam;
      if (!info) return -1;
      int hit = HitTab(*s, info->pt);
      info->flags = hit >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
      return hit;
    }
    case TCM_ADJUSTRECT: {
      RECT *r = (RECT *)lParam;
      if (!r) return 0;
      int dy = RowBottom(*s) + kBorder;
      if (wParam) *r = RECT{r->left - kBorder, r->top - dy, r->right + kBorder, r->bottom + kBorder};
      else *r = RECT{r->left + kBorder, r->top + dy, r->right - kBorder, r->bottom - kBorder};
      return 0;
    }
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

plat::user::ControlProc TabControlProc() { return TabProc; }

}  // namespace plat::comctl
