// BUTTON: push buttons, check boxes (two- and three-state, automatic or not), radio buttons
// (automatic ones uncheck the others of their group), group boxes and owner-drawn buttons.
//
// A click is a press (left button down, or the space bar down) released over the button: an
// automatic button changes its check state first, then the parent gets BN_CLICKED. BM_CLICK
// presses and releases it with the mouse messages. An automatic radio button that gets the
// focus while the mouse button is up (the dialog manager's arrow keys) clicks itself.
//
// Caveats: BS_ICON and BS_BITMAP buttons keep their image (BM_SETIMAGE) but draw their text;
// BS_PUSHLIKE check boxes draw as check boxes; BS_MULTILINE wraps as DrawTextW does.
#include <algorithm>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;    // drawn pressed (BM_SETSTATE, or a press over the button)
  bool focus = false;
  bool mouseDown = false; // a left-button press is being tracked
  bool spaceDown = false; // a space-bar press is being tracked
  HFONT font = nullptr;
  HANDLE image = nullptr;
  UINT imageType = 0;
};

StateTable<ButtonState> gStates;

UINT TypeOf(DWORD style) { return style & BS_TYPEMASK; }

bool IsCheckBox(UINT t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }
bool IsRadio(UINT t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// ---- painting ------------------------------------------------------------------------------

constexpr int kBoxSize = 13;

UINT OwnerState(HWND h, const ButtonState &s) {
  UINT st = 0;
  if (s.pushed) st |= ODS_SELECTED;
  if (s.focus) st |= ODS_FOCUS;
  if (!IsWindowEnabled(h)) st |= ODS_DISABLED;
  return st;
}

void DrawLabel(HWND h, HDC dc, const std::u16string &text, RECT r, UINT format, bool enabled) {
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  if (!text.empty()) DrawTextW(dc, (LPCWSTR)text.c_str(), (int)text.size(), &r, format);
  (void)h;
}

UINT LabelFormat(DWORD style, UINT fallbackAlign) {
  UINT f = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  switch (style & BS_CENTER) {
    case BS_LEFT: f |= DT_LEFT; break;
    case BS_RIGHT: f |= DT_RIGHT; break;
    case BS_CENTER: f |= DT_CENTER; break;
    default: f |= fallbackAlign;
  }
  if (!(style & BS_MULTILINE)) {
    switch (style & BS_VCENTER) {
      case BS_TOP: f |= DT_TOP; break;
      case BS_BOTTOM: f |= DT_BOTTOM; break;
      default: f |= DT_VCENTER;
    }
  }
  return f;
}

void PaintPush(HWND h, HDC dc, const RECT &rc, const ButtonState &s, DWORD style) {
  bool enabled = IsWindowEnabled(h);
  ControlBrush(h, dc, WM_CTLCOLORBTN);  // the parent sees the message; push buttons keep their face
  FillSys(dc, rc, COLOR_BTNFACE);
  // The frame (two for the default button), then the bevel inside it.
  Fills frames = Fills::Sys(dc, COLOR_WINDOWFRAME);
  RECT frame = rc;
  frames.AddFrame(frame);
  if (TypeOf(style) == BS_DEFPUSHBUTTON) {
    frame = Inset(frame, 1, 1);
    frames.AddFrame(frame);
  }
  frames.Draw();
  RECT inner = Inset(frame, 1, 1);
  if (s.pushed) {
    FrameSys(dc, inner, COLOR_BTNSHADOW);
  } else {
    Fills shadow = Fills::Sys(dc, COLOR_BTNSHADOW), light = Fills::Sys(dc, COLOR_BTNHIGHLIGHT);
    shadow.Add({inner.left, inner.bottom - 1, inner.right, inner.bottom});
    shadow.Add({inner.right - 1, inner.top, inner.right, inner.bottom});
    shadow.Draw();
    light.Add({inner.left, inner.top, inner.right - 1, inner.top + 1});
    light.Add({inner.left, inner.top, inner.left + 1, inner.bottom - 1});
    light.Draw();
  }
  RECT text = Inset(inner, 2, 2);
  if (s.pushed) text.left += 1, text.right += 1, text.top += 1, text.bottom += 1;
  DrawLabel(h, dc, TextOf(h), text, LabelFormat(style, DT_CENTER), enabled);
  if (s.focus) {
    RECT f = Inset(inner, 2, 2);
    DrawFocusRect(dc, &f);
  }
}

void PaintCheck(HWND h, HDC dc, const RECT &rc, const ButtonState &s, DWORD style) {
  bool enabled = IsWindowEnabled(h);
  HBRUSH bg = ControlBrush(h, dc, WM_CTLCOLORSTATIC);
  FillRect(dc, &rc, bg);
  UINT t = TypeOf(style);
  int top = (rc.top + rc.bottom - kBoxSize) / 2;
  bool leftText = (style & BS_LEFTTEXT) != 0;
  RECT box = leftText ? RECT{rc.right - kBoxSize, top, rc.right, top + kBoxSize}
                      : RECT{rc.left, top, rc.left + kBoxSize, top + kBoxSize};
  bool radio = IsRadio(t);
  int face = s.pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW;
  if (radio) {
    HBRUSH fill = GetSysColorBrush(face);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    HGDIOBJ oldB = SelectObject(dc, fill), oldP = SelectObject(dc, pen);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (s.check == BST_CHECKED) {
      HBRUSH dot = GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
      SelectObject(dc, dot);
      Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
    }
    SelectObject(dc, oldB);
    SelectObject(dc, oldP);
    DeleteObject(pen);
  } else {
    FillSys(dc, box, face);
    FrameSys(dc, box, COLOR_WINDOWFRAME);
    if (s.check == BST_INDETERMINATE) {
      RECT in = Inset(box, 3, 3);
      FillSys(dc, in, COLOR_GRAYTEXT);
    } else if (s.check == BST_CHECKED) {
      // A tick of one-pixel columns: down then up.
      Fills mark = Fills::Sys(dc, enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
      for (int i = 0; i < 7; i++) {
        int x = box.left + 3 + i;
        int y = i < 3 ? box.top + 5 + i : box.top + 7 - (i - 2);
        mark.Add({x, y, x + 1, y + 3});
      }
      mark.Draw();
    }
  }
  RECT text = rc;
  if (leftText) text.right = box.left - 4;
  else text.left = box.right + 4;
  const std::u16string label = TextOf(h);
  DrawLabel(h, dc, label, text, LabelFormat(style, DT_LEFT), enabled);
  if (s.focus) {
    RECT f = text;
    if (!label.empty()) {
      RECT calc = text;
      DrawTextW(dc, (LPCWSTR)label.c_str(), (int)label.size(), &calc, LabelFormat(style, DT_LEFT) | DT_CALCRECT);
      int hgt = calc.bottom - calc.top;
      f.top = (text.top + text.bottom - hgt) / 2 - 1;
      f.bottom = f.top + hgt + 2;
      f.right = std::min(text.right, f.left + (calc.right - calc.left) + 1);
      f.left -= 1;
    }
    DrawFocusRect(dc, &f);
  }
}

void PaintGroup(HWND h, HDC dc, const RECT &rc) {
  bool enabled = IsWindowEnabled(h);
  HBRUSH bg = ControlBrush(h, dc, WM_CTLCOLORSTATIC);
  std::u16string text = TextOf(h);
  // The caption is laid out in the font the box draws with; the frame's top line runs through
  // its middle.
  TEXTMETRICW tm = {};
  const int height = GetTextMetricsW(dc, &tm) && tm.tmHeight > 0 ? (int)tm.tmHeight : LineHeight(nullptr);
  int lineY = height / 2;
  RECT frame = {rc.left, rc.top + lineY, rc.right, rc.bottom};
  FrameSys(dc, frame, COLOR_BTNSHADOW);
  if (!text.empty()) {
    RECT t = {rc.left + 8, rc.top, rc.right - 8, rc.top + height + 1};
    RECT calc = t;
    DrawTextW(dc, (LPCWSTR)text.c_str(), (int)text.size(), &calc, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    t.right = std::min(t.right, calc.right + 2);
    t.left -= 2;
    FillRect(dc, &t, bg);
    t.left += 2;
    DrawLabel(h, dc, text, t, DT_SINGLELINE | DT_LEFT | DT_TOP, enabled);
  }
}

void Paint(HWND h, ButtonState &s, WPARAM given) {
  Painter p(h, given, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  DWORD style = StyleOf(h);
  UINT t = TypeOf(style);
  const RECT &rc = p.client();
  if (t == BS_OWNERDRAW) {
    ControlBrush(h, dc, WM_CTLCOLORBTN);
    DrawItem(GetParent(h), ODT_BUTTON, IdOf(h), 0, ODA_DRAWENTIRE, OwnerState(h, s), h, dc, rc, 0);
  } else if (t == BS_GROUPBOX) {
    PaintGroup(h, dc, rc);
  } else if (IsCheckBox(t) || IsRadio(t)) {
    PaintCheck(h, dc, rc, s, style);
  } else {
    PaintPush(h, dc, rc, s, style);
  }
}

// Owner-drawn buttons are told of a change of their pressed look or focus at once.
void OwnerUpdate(HWND h, ButtonState &s, UINT action) {
  if (TypeOf(StyleOf(h)) != BS_OWNERDRAW || !IsWindowVisible(h)) {
    Redraw(h);
    return;
  }
  WindowDc w(h, s.font);
  if (!w.dc()) return;
  RECT rc;
  GetClientRect(h, &rc);
  DrawItem(GetParent(h), ODT_BUTTON, IdOf(h), 0, action, OwnerState(h, s), h, w.dc(), rc, 0);
}

// ---- behaviour -----------------------------------------------------------------------------

void SetPushed(HWND h, ButtonState &s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  OwnerUpdate(h, s, ODA_SELECT);
}

// Unchecks the other radio buttons of the group of `h` (the siblings from the one with WS_GROUP
// at or before it up to the next one with WS_GROUP).
void UncheckGroup(HWND h) {
  HWND first = h;
  while (!(StyleOf(first) & WS_GROUP)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (!prev) break;
    first = prev;
  }
  for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (c != first && (StyleOf(c) & WS_GROUP)) break;
    if (c == h) continue;
    if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(c, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// A completed click: the automatic state change, then BN_CLICKED.
void Click(HWND h, ButtonState &s) {
  UINT t = TypeOf(StyleOf(h));
  switch (t) {
    case BS_AUTOCHECKBOX:
      SendMessageW(h, BM_SETCHECK, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTO3STATE:
      SendMessageW(h, BM_SETCHECK, (s.check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);
      UncheckGroup(h);
      break;
  }
  Notify(h, BN_CLICKED);
}

// Ends a press; `click` when it was released over the button.
void Release(HWND h, ButtonState &s, bool click) {
  bool wasPushed = s.pushed;
  s.mouseDown = s.spaceDown = false;
  SetPushed(h, s, false);
  if (click && wasPushed) Click(h, s);
}

bool Notifies(HWND h) { return (StyleOf(h) & BS_NOTIFY) != 0; }

LRESULT CALLBACK ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    gStates.Make(h);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  ButtonState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  UINT type = TypeOf(StyleOf(h));
  switch (msg) {
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      switch (type) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return DLGC_BUTTON;
        default: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      }
    case WM_NCHITTEST:
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcW(h, msg, wParam, lParam);
      Redraw(h);
      return r;
    }
    case WM_ENABLE:
      if (!wParam && (s->mouseDown || s->spaceDown)) {
        if (GetCapture() == h) ReleaseCapture();
        Release(h, *s, false);
      }
      Redraw(h);
      return 0;

    case BM_GETCHECK:
      return (IsCheckBox(type) || IsRadio(type)) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK: {
      if (!IsCheckBox(type) && !IsRadio(type)) return 0;
      UINT want = (UINT)wParam & 3;
      if (want == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) want = BST_CHECKED;
      if (want > BST_INDETERMINATE) want = BST_CHECKED;
      if (want != s->check) {
        s->check = want;
        Redraw(h);
      }
      return 0;
    }
    case BM_GETSTATE:
      return ((IsCheckBox(type) || IsRadio(type)) ? s->check : 0) | (s->pushed ? BST_PUSHED : 0) |
             (s->focus ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(h, *s, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      DWORD style = StyleOf(h);
      SetStyle(h, (style & 0xFFFF0000u) | ((DWORD)wParam & 0xFFFF));
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    }
    case BM_CLICK:
      if (!IsWindowEnabled(h)) return 0;
      SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageW(h, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_SETIMAGE: {
      HANDLE old = s->image;
      s->image = (HANDLE)lParam;
      s->imageType = (UINT)wParam;
      Redraw(h);
      return (LRESULT)old;
    }
    case BM_GETIMAGE:
      return (UINT)wParam == s->imageType ? (LRESULT)s->image : 0;

    case WM_LBUTTONDBLCLK:
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_OWNERDRAW || type == BS_USERBUTTON ||
          Notifies(h))
        Notify(h, BN_DOUBLECLICKED);
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      s->mouseDown = true;  // before the focus arrives: a radio button clicked is not clicked by its focus
      if (GetFocus() != h) SetFocus(h);
      SetCapture(h);
      SetPushed(h, *s, true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->mouseDown) {
        RECT rc;
        GetClientRect(h, &rc);
        SetPushed(h, *s, Inside(rc, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->mouseDown) {
        RECT rc;
        GetClientRect(h, &rc);
        bool over = Inside(rc, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        s->mouseDown = false;  // the capture's end must not cancel this release
        if (GetCapture() == h) ReleaseCapture();
        s->pushed = s->pushed && over;
        Release(h, *s, over);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (s->mouseDown && (HWND)lParam != h) Release(h, *s, false);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX && !s->mouseDown) {
        s->spaceDown = true;
        SetPushed(h, *s, true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s->spaceDown) Release(h, *s, true);
      return 0;
    case WM_SETFOCUS:
      s->focus = true;
      OwnerUpdate(h, *s, ODA_FOCUS);
      if (Notifies(h)) Notify(h, BN_SETFOCUS);
      if (type == BS_AUTORADIOBUTTON && s->check != BST_CHECKED && !s->mouseDown && GetKeyState(VK_LBUTTON) >= 0)
        Click(h, *s);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      if (s->spaceDown) Release(h, *s, false);
      if (s->mouseDown && GetCapture() == h) ReleaseCapture();
      OwnerUpdate(h, *s, ODA_FOCUS);
      if (Notifies(h)) Notify(h, BN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

ControlProc ButtonControlProc() { return ButtonProc; }

}  // namespace plat::user
