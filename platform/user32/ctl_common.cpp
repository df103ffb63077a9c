// Pieces the standard controls share.
#include "platform/user32/ctl_common.h"

#include <algorithm>

#include "platform/gdi32/dc_paths.h"
#include "platform/user32/font_facts.h"
#include "platform/user32/window_table.h"

namespace plat::user::ctl {

void Notify(HWND from, int code, HWND to) {
  if (!to) to = GetParent(from);
  if (!to) return;
  SendMessageW(to, WM_COMMAND, MAKEWPARAM((WORD)IdOf(from), (WORD)code), (LPARAM)from);
}

HBRUSH ControlBrush(HWND h, HDC dc, UINT msg, HWND to) {
  if (!to) to = GetParent(h);
  HBRUSH b = to ? (HBRUSH)SendMessageW(to, msg, (WPARAM)dc, (LPARAM)h) : nullptr;
  if (b) return b;
  // The machine's own colours, as the default handling of the colour messages gives them.
  bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
  if (msg == WM_CTLCOLORSCROLLBAR) return GetSysColorBrush(COLOR_SCROLLBAR);
  return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

std::u16string TextOf(HWND h) {
  // Read from the window itself, as DefWindowProcW keeps it: the control draws its own text, not
  // what a subclass might answer to WM_GETTEXT.
  return Look(h, [](const Window *w) { return w ? w->text : std::u16string(); });
}

namespace {

char16_t Fold(char16_t c) {
  if (c >= u'a' && c <= u'z') return (char16_t)(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return (char16_t)(c - 32);
  return c;
}

}  // namespace

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++) {
    char16_t x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

HFONT FontOr(HFONT own) { return own ? own : (HFONT)GetStockObject(DEFAULT_GUI_FONT); }

int LineHeight(HFONT font) {
  constexpr int kFallback = 13;
  FontFacts f;
  if (FontFactsOf(FontOr(font), &f)) {
    int h = (int)(f.metrics.tmHeight + f.metrics.tmExternalLeading);
    return h > 0 ? h : kFallback;
  }
  // A font that is gone: the context measures in its own font.
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return kFallback;
  HGDIOBJ old = SelectObject(dc, FontOr(font));
  TEXTMETRICW tm = {};
  int h = GetTextMetricsW(dc, &tm) ? (int)(tm.tmHeight + tm.tmExternalLeading) : kFallback;
  SelectObject(dc, old);
  DeleteDC(dc);
  return h > 0 ? h : kFallback;
}

HFONT OwnerFont(HWND owner) { return owner && IsWindow(owner) ? (HFONT)SendMessageW(owner, WM_GETFONT, 0, 0) : nullptr; }

int TextWidth(HDC dc, std::u16string_view text) {
  if (text.empty()) return 0;
  SIZE sz = {};
  return GetTextExtentPoint32W(dc, (LPCWSTR)text.data(), (int)text.size(), &sz) ? (int)sz.cx : 0;
}

namespace {

// The kept measuring context and its lock; made on first use. The lock is never destroyed
// (windows may measure during process exit); the context is deleted at exit, before the drawing
// tables it lives in, and made again should a window measure after that.
struct MeasuringDc {
  std::recursive_mutex lock;
  HDC dc = nullptr;
};

MeasuringDc &Measuring() {
  static MeasuringDc *m = new MeasuringDc;
  return *m;
}

// Deletes the measuring context when the process ends. Made at the context's first use, after the
// library's drawing tables, so it is destroyed before them.
struct DeleteMeasuringDcAtExit {
  ~DeleteMeasuringDcAtExit() {
    MeasuringDc &m = Measuring();
    std::lock_guard<std::recursive_mutex> g(m.lock);
    if (m.dc) DeleteDC(m.dc);
    m.dc = nullptr;
  }
};

}  // namespace

TextMeasure::TextMeasure(HFONT font) {
  MeasuringDc &m = Measuring();
  hold_ = std::unique_lock<std::recursive_mutex>(m.lock);
  if (!m.dc) {
    static DeleteMeasuringDcAtExit deleteAtExit;
    m.dc = CreateCompatibleDC(nullptr);
  }
  dc_ = m.dc;
  // A font the context refuses (one that is gone) leaves it measuring in its own font, as a
  // fresh context would: every scope puts the context's own font back when it ends.
  if (dc_) old_ = SelectObject(dc_, FontOr(font));
}

TextMeasure::~TextMeasure() {
  if (dc_ && old_) SelectObject(dc_, old_);
}

Painter::Painter(HWND h, WPARAM dcGiven, HFONT font) : h_(h) {
  GetClientRect(h, &client_);
  if (dcGiven) {
    dc_ = (HDC)dcGiven;
  } else {
    dc_ = BeginPaint(h, &ps_);
    own_ = true;
  }
  if (dc_) oldFont_ = SelectObject(dc_, FontOr(font));
}

Painter::~Painter() {
  // A context of the scope's own goes with EndPaint, its font with it.
  if (own_) EndPaint(h_, &ps_);
  else if (dc_ && oldFont_) SelectObject(dc_, oldFont_);
}

WindowDc::WindowDc(HWND h, HFONT font) : h_(h) {
  dc_ = GetDC(h);
  if (dc_) oldFont_ = SelectObject(dc_, FontOr(font));
}

WindowDc::~WindowDc() {
  if (!dc_) return;
  if (oldFont_) SelectObject(dc_, oldFont_);
  ReleaseDC(h_, dc_);
}

Fills Fills::Sys(HDC dc, int colour) {
  Fills f(dc, GetSysColor(colour));
  f.none_ = !GetSysColorBrush(colour);
  return f;
}

void Fills::AddFrame(const RECT &r) {
  RECT sides[4];
  if (!plat::gdi::FrameSides(r, sides)) return;
  for (const RECT &side : sides) Add(side);
}

void Fills::Draw() {
  // FillRect fills with the brush's pattern (PATCOPY) through PatBlt: the same here for all the
  // rectangles, with the context found once.
  plat::gdi::BrushInfo brush;
  brush.color = colour_;
  plat::gdi::PatBox boxes[kMost];
  size_t k = 0;
  for (size_t i = 0; i < n_; i++) {
    const RECT &r = rects_[i];
    if (r.right > r.left && r.bottom > r.top) boxes[k++] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  n_ = 0;
  if (k && !none_) plat::gdi::PatBltsWith(dc_, boxes, k, PATCOPY, &brush);
}

void FrameSys(HDC dc, const RECT &r, int colour) {
  Fills f = Fills::Sys(dc, colour);
  f.AddFrame(r);
  f.Draw();
}

void FillSys(HDC dc, const RECT &r, int colour) {
  Fills f = Fills::Sys(dc, colour);
  f.Add(r);
  f.Draw();
}

void Arrow(HDC dc, const RECT &r, int dir, COLORREF colour) {
  int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  int size = std::min(r.right - r.left, r.bottom - r.top) / 4;
  if (size < 2) size = 2;
  // Rows of a triangle, each one pixel high or wide, so that the shape is exact at any size.
  Fills rows(dc, colour);
  for (int i = 0; i < size; i++) {
    switch (dir) {
      case 0: rows.Add({cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}); break;
      case 1: rows.Add({cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i + 1}); break;
      case 2: rows.Add({cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}); break;
      default: rows.Add({cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1}); break;
    }
  }
  rows.Draw();
}

LRESULT DrawItem(HWND to, UINT type, int id, int item, UINT action, UINT state, HWND control, HDC dc,
                 const RECT &rc, ULONG_PTR data) {
  if (!to) return 0;
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = type;
  dis.CtlID = (UINT)id;
  dis.itemID = (UINT)item;
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = control;
  dis.hDC = dc;
  dis.rcItem = rc;
  dis.itemData = data;
  return SendMessageW(to, WM_DRAWITEM, (WPARAM)id, (LPARAM)&dis);
}

}  // namespace plat::user::ctl
