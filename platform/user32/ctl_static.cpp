// STATIC: text (left, centred, right, without wrapping, simple), icons and bitmaps
// (STM_SETICON, STM_SETIMAGE), filled rectangles and frames in the system colours, etched
// lines, and owner-drawn statics.
//
// A static without SS_NOTIFY is transparent to the pointer (WM_NCHITTEST answers HTTRANSPARENT),
// so clicks reach the window below it; with SS_NOTIFY the parent gets STN_CLICKED, STN_DBLCLK,
// STN_ENABLE and STN_DISABLE.
//
// Caveats: SS_ICON does not load the icon its text names at creation (STM_SETICON gives it one);
// a bitmap is drawn at the top left, never centred; SS_REALSIZEIMAGE, SS_RIGHTJUST and SS_ENHMETAFILE draw nothing special.
#include <algorithm>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

// The handles are borrowed: nothing here destroys them, and a replaced image goes back to the
// sender as the message result. Icon and bitmap have separate slots, and the style's type decides
// which one Paint draws.
struct StaticState {
  HFONT font = nullptr;
  HICON icon = nullptr;
  HBITMAP bitmap = nullptr;
};

StateTable<StaticState> gStates;

// The type is a number in the low bits, not a set of flags, so it must be masked and compared
// whole: SS_ICON (3) has the bits of both SS_CENTER (1) and SS_RIGHT (2).
UINT TypeOf(DWORD style) { return style & SS_TYPEMASK; }

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// The DrawTextW format of a text static.
UINT TextFormat(DWORD style) {
  UINT f = DT_EXPANDTABS;
  switch (TypeOf(style)) {
    case SS_CENTER: f |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: f |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: f |= DT_LEFT; break;
    // Assigns instead of adding, so a simple static also loses the tab expansion set above.
    case SS_SIMPLE: f = DT_LEFT | DT_SINGLELINE; break;
    default: f |= DT_LEFT | DT_WORDBREAK; break;
  }
  if (style & SS_NOPREFIX) f |= DT_NOPREFIX;
  // DT_VCENTER works only together with DT_SINGLELINE, so wrapping is taken out. SS_CENTER with
  // SS_CENTERIMAGE ends as DT_EXPANDTABS, DT_CENTER, DT_VCENTER and DT_SINGLELINE.
  if (style & SS_CENTERIMAGE) f = (f & ~(UINT)DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
  // Another masked number: SS_WORDELLIPSIS (0xC000) is the bits of the other two together, so
  // testing single bits would mix them up.
  switch (style & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: f |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: f |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: f |= DT_WORD_ELLIPSIS; break;
  }
  if (style & SS_EDITCONTROL) f |= DT_EDITCONTROL;
  return f;
}

// The bitmap at the top left, cut to the control (GDI tells no bitmap's size here, so the image
// is not centred).
void PaintBitmap(HDC dc, const RECT &rc, HBITMAP bmp) {
  if (!bmp) return;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, bmp);
  if (old) BitBlt(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, mem, 0, 0, SRCCOPY);
  // The bitmap must leave the memory DC before that is deleted, and a bitmap can be selected into
  // only one DC at a time.
  SelectObject(mem, old);
  DeleteDC(mem);
}

// Rectangles, frames, etched lines and owner-drawn statics finish inside the switch. Icons,
// bitmaps and text go on to the shared background fill below it.
void Paint(HWND h, StaticState &s, WPARAM given) {
  Painter p(h, given, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  DWORD style = StyleOf(h);
  const RECT &rc = p.client();
  UINT type = TypeOf(style);
  bool enabled = IsWindowEnabled(h);
  switch (type) {
    case SS_BLACKRECT: FillSys(dc, rc, COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: FillSys(dc, rc, COLOR_BTNSHADOW); return;
    case SS_WHITERECT: FillSys(dc, rc, COLOR_BTNHIGHLIGHT); return;
    case SS_BLACKFRAME: FrameSys(dc, rc, COLOR_WINDOWFRAME); return;
    case SS_GRAYFRAME: FrameSys(dc, rc, COLOR_BTNSHADOW); return;
    case SS_WHITEFRAME: FrameSys(dc, rc, COLOR_BTNHIGHLIGHT); return;
    case SS_ETCHEDHORZ: {
      RECT a = {rc.left, rc.top, rc.right, rc.top + 1}, b = {rc.left, rc.top + 1, rc.right, rc.top + 2};
      FillSys(dc, a, COLOR_BTNSHADOW);
      FillSys(dc, b, COLOR_BTNHIGHLIGHT);
      return;
    }
    case SS_ETCHEDVERT: {
      RECT a = {rc.left, rc.top, rc.left + 1, rc.bottom}, b = {rc.left + 1, rc.top, rc.left + 2, rc.bottom};
      FillSys(dc, a, COLOR_BTNSHADOW);
      FillSys(dc, b, COLOR_BTNHIGHLIGHT);
      return;
    }
    case SS_ETCHEDFRAME: {
      FrameSys(dc, rc, COLOR_BTNSHADOW);
      RECT in = Inset(rc, 1, 1);
      FrameSys(dc, in, COLOR_BTNHIGHLIGHT);
      return;
    }
    case SS_OWNERDRAW: {
      // The returned brush is ignored, since the owner paints the item. The call stays ahead of
      // DrawItem so that colours the parent sets on the DC are there when the owner draws.
      ControlBrush(h, dc, WM_CTLCOLORSTATIC);
      DrawItem(GetParent(h), ODT_STATIC, IdOf(h), 0, ODA_DRAWENTIRE, enabled ? 0 : ODS_DISABLED, h, dc, rc, 0);
      return;
    }
    default:
      break;
  }
  HBRUSH bg = ControlBrush(h, dc, WM_CTLCOLORSTATIC);
  FillRect(dc, &rc, bg);
  if (type == SS_ICON) {
    if (s.icon) {
      int x = rc.left, y = rc.top;
      if (style & SS_CENTERIMAGE) {
        // In a control 100 wide with 32-pixel icons, x is (0 + 100 - 32) / 2 = 34. An icon larger
        // than the control gets a negative start and is cut on both sides.
        x = (rc.left + rc.right - GetSystemMetrics(SM_CXICON)) / 2;
        y = (rc.top + rc.bottom - GetSystemMetrics(SM_CYICON)) / 2;
      }
      // Zero sizes with DI_DEFAULTSIZE mean the system icon size, the same metrics the centring
      // above uses.
      DrawIconEx(dc, x, y, s.icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
    }
    return;
  }
  if (type == SS_BITMAP) {
    PaintBitmap(dc, rc, s.bitmap);
    return;
  }
  std::u16string text = TextOf(h);
  if (text.empty()) return;
  // Must follow ControlBrush, so that grey replaces any text colour the parent chose.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  RECT r = rc;
  DrawTextW(dc, (LPCWSTR)text.c_str(), (int)text.size(), &r, TextFormat(style));
}

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    gStates.Make(h);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  // Null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, and after the state
  // is dropped; those get default handling.
  StaticState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      if (!(StyleOf(h) & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased; Paint fills it for text, icons and bitmaps, so erasing
      // first would only flicker.
      return 1;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_SETTEXT: {
      // The default procedure stores the text, so it runs before the redraw that will read it.
      LRESULT r = DefWindowProcW(h, msg, wParam, lParam);
      Redraw(h);
      return r;
    }
    case WM_ENABLE:
      if (StyleOf(h) & SS_NOTIFY) Notify(h, wParam ? STN_ENABLE : STN_DISABLE);
      Redraw(h);
      return 0;
    case WM_LBUTTONDOWN:
      if (StyleOf(h) & SS_NOTIFY) Notify(h, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (StyleOf(h) & SS_NOTIFY) Notify(h, STN_DBLCLK);
      return 0;
    case STM_SETICON: {
      // The old icon is returned so that the caller can destroy it. The type is not checked here,
      // unlike in STM_SETIMAGE.
      HICON old = s->icon;
      s->icon = (HICON)wParam;
      Redraw(h);
      return (LRESULT)old;
    }
    case STM_GETICON:
      return (LRESULT)s->icon;
    case STM_SETIMAGE: {
      HANDLE old = nullptr;
      // Icons and cursors share one slot. A kind that does not match the static's type changes
      // nothing and returns 0, the same answer as when no image was set before.
      if (wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) {
        if (TypeOf(StyleOf(h)) != SS_ICON) return 0;
        old = s->icon;
        s->icon = (HICON)lParam;
      } else if (wParam == IMAGE_BITMAP) {
        if (TypeOf(StyleOf(h)) != SS_BITMAP) return 0;
        old = s->bitmap;
        s->bitmap = (HBITMAP)lParam;
      } else {
        return 0;
      }
      Redraw(h);
      return (LRESULT)old;
    }
    case STM_GETIMAGE:
      // The type counts here too: an icon given to a text static by STM_SETICON is returned by
      // STM_GETICON, but not by this message.
      if (wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) return TypeOf(StyleOf(h)) == SS_ICON ? (LRESULT)s->icon : 0;
      if (wParam == IMAGE_BITMAP) return TypeOf(StyleOf(h)) == SS_BITMAP ? (LRESULT)s->bitmap : 0;
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

ControlProc StaticControlProc() { return StaticProc; }

}  // namespace plat::user
