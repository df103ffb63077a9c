// COMBOBOX: simple combo boxes (an edit control over a list that is always shown), drop-down
// combo boxes (an edit control and a list that drops down) and drop-down lists (a selection
// field and a list that drops down); owner-drawn ones draw their items and selection field
// through WM_DRAWITEM with ODT_COMBOBOX.
//
// The parts are windows of their own: the edit control (id 1001) and the list (class
// "ComboLBox", id 1000): a child window of a simple combo box, else a pop-up window, shown
// below the combo box while dropped, that a screenshot of the desktop shows. The CB_* messages
// are the list's LB_* messages, and the parts' notifications become the combo box's:
// EN_CHANGE and EN_UPDATE are CBN_EDITCHANGE and CBN_EDITUPDATE; a selection the user makes is
// CBN_SELCHANGE (a selection shown in the edit control is no edit change). Dropping sends CBN_DROPDOWN; ending a dropped list sends CBN_SELENDOK (an item
// picked, Enter) or CBN_SELENDCANCEL (a click elsewhere, Escape, the focus lost, which also
// restores the selection it had when it dropped), then CBN_CLOSEUP. CB_SHOWDROPDOWN drops and
// closes with CBN_DROPDOWN and CBN_CLOSEUP only.
//
// A drop-down combo box is made as tall as its selection field; the height it was created with
// is the height of the field and the dropped list together.
//
// Caveats: typing in the edit control does not select the matching item; CB_DIR is not
// supported; the extended user interface (CB_SETEXTENDEDUI) is only remembered.
#include <algorithm>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

constexpr int kListId = 1000;
constexpr int kEditId = 1001;

struct ComboState {
  HWND edit = nullptr, list = nullptr;
  bool dropped = false;
  bool focus = false;
  HFONT font = nullptr;
  int fieldHeight = 0;
  int listHeight = 0;
  int droppedWidth = 0;
  int selAtDrop = -1;
  bool extendedUi = false;
  DWORD limit = 0;
  bool showing = false;  // the combo box itself is putting the selection into its edit control
};

StateTable<ComboState> gStates;

UINT Kind(HWND h) { return StyleOf(h) & 3; }
bool OwnerDraw(HWND h) { return (StyleOf(h) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
bool HasStrings(HWND h) { return !OwnerDraw(h) || (StyleOf(h) & CBS_HASSTRINGS); }

int ButtonWidth() {
  int w = GetSystemMetrics(SM_CXVSCROLL);
  return w > 0 ? w : 16;
}

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

LRESULT ToList(ComboState &s, UINT msg, WPARAM wParam, LPARAM lParam) {
  return s.list ? SendMessageW(s.list, msg, wParam, lParam) : CB_ERR;
}

int CurSel(ComboState &s) { return (int)ToList(s, LB_GETCURSEL, 0, 0); }

std::u16string ItemText(ComboState &s, int i) {
  LRESULT n = ToList(s, LB_GETTEXTLEN, (WPARAM)i, 0);
  if (n < 0) return {};
  std::u16string t((size_t)n + 1, u'\0');
  LRESULT got = ToList(s, LB_GETTEXT, (WPARAM)i, (LPARAM)t.data());
  t.resize(got > 0 ? (size_t)got : 0);
  return t;
}

// Shows the selected item in the edit control (selected there) or the selection field.
void ShowSelection(HWND h, ComboState &s) {
  int i = CurSel(s);
  if (s.edit) {
    std::u16string t = i >= 0 && HasStrings(h) ? ItemText(s, i) : std::u16string();
    s.showing = true;
    SendMessageW(s.edit, WM_SETTEXT, 0, (LPARAM)t.c_str());
    s.showing = false;
    if (s.focus || GetFocus() == s.edit) SendMessageW(s.edit, EM_SETSEL, 0, -1);
  }
  Redraw(h);
}

void Layout(HWND h, ComboState &s) {
  RECT rc;
  GetClientRect(h, &rc);
  int width = rc.right - rc.left;
  if (s.edit) {
    int editWidth = Kind(h) == CBS_SIMPLE ? width : width - ButtonWidth();
    MoveWindow(s.edit, 2, 2, std::max(0, editWidth - 4), std::max(0, s.fieldHeight - 4), TRUE);
  }
  if (s.list && Kind(h) == CBS_SIMPLE)
    MoveWindow(s.list, 0, s.fieldHeight, width, std::max(0, (int)rc.bottom - s.fieldHeight), TRUE);
}

void Drop(HWND h, ComboState &s) {
  if (s.dropped || Kind(h) == CBS_SIMPLE || !s.list) return;
  Notify(h, CBN_DROPDOWN);
  if (!IsWindow(h) || s.dropped) return;
  RECT wr;
  GetWindowRect(h, &wr);
  int width = std::max((int)(wr.right - wr.left), s.droppedWidth);
  s.selAtDrop = CurSel(s);
  s.dropped = true;
  SetWindowPos(s.list, HWND_TOPMOST, wr.left, wr.bottom, width, std::max(s.listHeight, 2), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ComboListArm(s.list, false);
  SetCapture(s.list);
  Redraw(h);
}

// Closes a dropped list; `how`: 0 only closing (CB_SHOWDROPDOWN), 1 accepted, 2 cancelled.
void Close(HWND h, ComboState &s, int how) {
  if (!s.dropped) return;
  s.dropped = false;
  if (GetCapture() == s.list) ReleaseCapture();
  ShowWindow(s.list, SW_HIDE);
  if (how == 2 && CurSel(s) != s.selAtDrop) {
    ToList(s, LB_SETCURSEL, (WPARAM)(INT_PTR)s.selAtDrop, 0);
    ShowSelection(h, s);
  }
  if (how == 1) Notify(h, CBN_SELENDOK);
  else if (how == 2) Notify(h, CBN_SELENDCANCEL);
  Notify(h, CBN_CLOSEUP);
  Redraw(h);
}

void Paint(HWND h, ComboState &s, WPARAM given) {
  Painter p(h, given, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  RECT rc = p.client();
  bool enabled = IsWindowEnabled(h);
  if (Kind(h) == CBS_SIMPLE) {
    HBRUSH bg = ControlBrush(h, dc, WM_CTLCOLOREDIT);
    RECT field = {rc.left, rc.top, rc.right, rc.top + s.fieldHeight};
    FillRect(dc, &field, bg);
    FrameSys(dc, field, COLOR_WINDOWFRAME);
    return;
  }
  RECT field = {rc.left, rc.top, rc.right, rc.top + s.fieldHeight};
  HBRUSH bg = ControlBrush(h, dc, Kind(h) == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT);
  FillRect(dc, &field, enabled ? bg : GetSysColorBrush(COLOR_BTNFACE));
  RECT button = {field.right - ButtonWidth(), field.top, field.right, field.bottom};
  Fills frames = Fills::Sys(dc, COLOR_WINDOWFRAME);
  if (button.left >= field.left && !s.dropped) {
    // The button's frame covers every piece of the field's frame the button's face would cover,
    // so the face goes first and both frames (of one colour) after it.
    FillSys(dc, button, COLOR_BTNFACE);
    frames.AddFrame(field);
    frames.AddFrame(button);
    frames.Draw();
  } else {
    frames.AddFrame(field);
    frames.Draw();
    FillSys(dc, button, COLOR_BTNFACE);
    FrameSys(dc, button, s.dropped ? COLOR_BTNSHADOW : COLOR_WINDOWFRAME);
  }
  Arrow(dc, button, 1, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  if (Kind(h) != CBS_DROPDOWNLIST) return;
  RECT text = {field.left + 2, field.top + 2, button.left - 1, field.bottom - 2};
  int i = CurSel(s);
  bool focusLook = s.focus && !s.dropped;
  if (OwnerDraw(h)) {
    UINT state = ODS_COMBOBOXEDIT | (focusLook ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    ULONG_PTR data = i >= 0 ? (ULONG_PTR)ToList(s, LB_GETITEMDATA, (WPARAM)i, 0) : 0;
    DrawItem(GetParent(h), ODT_COMBOBOX, IdOf(h), i, ODA_DRAWENTIRE, state, h, dc, text, data);
    return;
  }
  if (focusLook) {
    FillSys(dc, text, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  if (i >= 0) {
    std::u16string t = ItemText(s, i);
    RECT tr = {text.left + 1, text.top, text.right, text.bottom};
    if (!t.empty()) DrawTextW(dc, (LPCWSTR)t.c_str(), (int)t.size(), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  if (focusLook) DrawFocusRect(dc, &text);
}

// Creates the parts; false when one could not be made.
bool Build(HWND h, ComboState &s, const CREATESTRUCTW *cs) {
  DWORD style = StyleOf(h);
  UINT kind = Kind(h);
  // Before a font of its own the box measures in its owner's (a dialog's font): an owner-drawn
  // box keeps that height.
  s.fieldHeight = LineHeight(s.font ? s.font : OwnerFont(GetParent(h))) + 6;
  if (OwnerDraw(h)) {
    MEASUREITEMSTRUCT mi = {ODT_COMBOBOX, (UINT)IdOf(h), (UINT)-1, 0, (UINT)(s.fieldHeight - 6), 0};
    SendMessageW(GetParent(h), WM_MEASUREITEM, (WPARAM)IdOf(h), (LPARAM)&mi);
    if (mi.itemHeight > 0) s.fieldHeight = (int)std::min<UINT>(mi.itemHeight, 255) + 6;
  }
  int width = cs ? cs->cx : 0, height = cs ? cs->cy : 0;
  s.listHeight = std::max(0, height - s.fieldHeight);
  DWORD listStyle = LBS_COMBOBOX | LBS_NOTIFY | WS_VSCROLL | WS_BORDER;
  if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
  if (style & CBS_OWNERDRAWVARIABLE) listStyle |= LBS_OWNERDRAWVARIABLE;
  if (style & CBS_SORT) listStyle |= LBS_SORT;
  if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
  if (style & CBS_DISABLENOSCROLL) listStyle |= LBS_DISABLENOSCROLL;
  if (style & CBS_NOINTEGRALHEIGHT) listStyle |= LBS_NOINTEGRALHEIGHT;
  if (kind == CBS_SIMPLE) {
    s.list = CreateWindowExW(0, u"ComboLBox", nullptr, listStyle | WS_CHILD | WS_VISIBLE, 0, s.fieldHeight, width,
                             s.listHeight, h, (HMENU)(INT_PTR)kListId, nullptr, (LPVOID)h);
  } else {
    s.list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, u"ComboLBox", nullptr, listStyle | WS_POPUP, 0, 0,
                             width, s.listHeight, h, nullptr, nullptr, (LPVOID)h);
    if (s.list) SetWindowLongPtrW(s.list, GWLP_ID, kListId);
  }
  if (!s.list) return false;
  if (kind != CBS_DROPDOWNLIST) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NOHIDESEL;
    if (style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
    if (style & CBS_OEMCONVERT) editStyle |= ES_OEMCONVERT;
    if (!IsWindowEnabled(h)) editStyle |= WS_DISABLED;
    s.edit = CreateWindowExW(0, u"Edit", u"", editStyle, 0, 0, 0, 0, h, (HMENU)(INT_PTR)kEditId, nullptr, nullptr);
    if (!s.edit) return false;
  }
  if (kind != CBS_SIMPLE) SetWindowPos(h, nullptr, 0, 0, width, s.fieldHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Layout(h, s);
  return true;
}

// Moves the selection by `step` items (or to the first / last), as the arrow keys do on a
// closed combo box: CBN_SELCHANGE when it moved.
void StepSelection(HWND h, ComboState &s, int to) {
  int n = (int)ToList(s, LB_GETCOUNT, 0, 0);
  if (n <= 0) return;
  to = std::clamp(to, 0, n - 1);
  if (to == CurSel(s)) return;
  ToList(s, LB_SETCURSEL, (WPARAM)to, 0);
  ShowSelection(h, s);
  Notify(h, CBN_SELCHANGE);
}

bool KeyDown(HWND h, ComboState &s, WPARAM key, bool alt) {
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    if (s.dropped) Close(h, s, 1);
    else Drop(h, s);
    return true;
  }
  if (s.dropped) {
    if (key == VK_RETURN || key == VK_ESCAPE) {
      Close(h, s, key == VK_RETURN ? 1 : 2);
      return true;
    }
    SendMessageW(s.list, WM_KEYDOWN, key, 0);
    return true;
  }
  int cur = CurSel(s);
  switch (key) {
    case VK_UP: case VK_LEFT: StepSelection(h, s, cur < 0 ? 0 : cur - 1); return true;
    case VK_DOWN: case VK_RIGHT: StepSelection(h, s, cur + 1); return true;
    case VK_HOME: StepSelection(h, s, 0); return true;
    case VK_END: StepSelection(h, s, 0x7FFFFFFF); return true;
    case VK_PRIOR: StepSelection(h, s, cur - 8); return true;
    case VK_NEXT: StepSelection(h, s, cur + 8); return true;
  }
  return false;
}

LRESULT CALLBACK ComboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCALCSIZE && !wParam && lParam) {
    // The scroll-bar styles of a combo box are its list's: the box keeps no room for them and
    // draws its field over its whole width.
    RECT *r = (RECT *)lParam;
    const RECT outer = *r;
    DefWindowProcW(h, msg, wParam, lParam);
    const DWORD style = StyleOf(h);
    if (style & WS_VSCROLL) r->right = std::min(outer.right, r->right + GetSystemMetrics(SM_CXVSCROLL));
    if (style & WS_HSCROLL) r->bottom = std::min(outer.bottom, r->bottom + GetSystemMetrics(SM_CYHSCROLL));
    return 0;
  }
  if (msg == WM_NCCREATE) {
    gStates.Make(h);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  ComboState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  UINT kind = Kind(h);
  switch (msg) {
    case WM_CREATE:
      return Build(h, *s, (const CREATESTRUCTW *)lParam) ? 0 : -1;
    case WM_DESTROY:
      if (s->list && kind != CBS_SIMPLE) DestroyWindow(s->list);
      s->list = nullptr;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_SIZE:
      Layout(h, *s);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      const MSG *m = (const MSG *)lParam;
      if (s->dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      if (s->edit) SendMessageW(s->edit, WM_SETFONT, wParam, lParam);
      if (s->list) SendMessageW(s->list, WM_SETFONT, wParam, lParam);
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_ENABLE:
      if (s->edit) EnableWindow(s->edit, (BOOL)wParam);
      if (s->list && kind == CBS_SIMPLE) EnableWindow(s->list, (BOOL)wParam);
      if (!wParam) Close(h, *s, 2);
      Redraw(h);
      return 0;

    case WM_SETTEXT: {
      if (s->edit) return SendMessageW(s->edit, WM_SETTEXT, wParam, lParam);
      LRESULT i = lParam ? ToList(*s, LB_FINDSTRINGEXACT, (WPARAM)-1, lParam) : LB_ERR;
      if (i < 0) return CB_ERR;
      ToList(*s, LB_SETCURSEL, (WPARAM)i, 0);
      ShowSelection(h, *s);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (s->edit) return SendMessageW(s->edit, msg, wParam, lParam);
      int i = CurSel(*s);
      std::u16string t = i >= 0 && HasStrings(h) ? ItemText(*s, i) : std::u16string();
      if (msg == WM_GETTEXTLENGTH) return (LRESULT)t.size();
      LPWSTR buf = (LPWSTR)lParam;
      if (!buf || wParam == 0) return 0;
      size_t n = std::min(t.size(), (size_t)wParam - 1);
      t.copy((char16_t *)buf, n);
      buf[n] = 0;
      return (LRESULT)n;
    }

    case CB_ADDSTRING: return ToList(*s, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING: return ToList(*s, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
      LRESULT r = ToList(*s, LB_DELETESTRING, wParam, lParam);
      Redraw(h);
      return r;
    }
    case CB_RESETCONTENT:
      ToList(*s, LB_RESETCONTENT, 0, 0);
      if (s->edit) SendMessageW(s->edit, WM_SETTEXT, 0, (LPARAM)u"");
      Redraw(h);
      return CB_OKAY;
    case CB_GETCOUNT: return ToList(*s, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL: return ToList(*s, LB_GETCURSEL, 0, 0);
    case CB_GETLBTEXT: return ToList(*s, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN: return ToList(*s, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING: return ToList(*s, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT: return ToList(*s, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA: return ToList(*s, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA: return ToList(*s, LB_SETITEMDATA, wParam, lParam);
    case CB_GETTOPINDEX: return ToList(*s, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX: return ToList(*s, LB_SETTOPINDEX, wParam, 0) < 0 ? CB_ERR : 0;
    case CB_INITSTORAGE: return ToList(*s, LB_INITSTORAGE, wParam, lParam);
    case CB_SETCURSEL: {
      LRESULT r = ToList(*s, LB_SETCURSEL, wParam, 0);
      ShowSelection(h, *s);
      return r < 0 ? CB_ERR : r;
    }
    case CB_SELECTSTRING: {
      LRESULT r = ToList(*s, LB_SELECTSTRING, wParam, lParam);
      if (r >= 0) ShowSelection(h, *s);
      return r < 0 ? CB_ERR : r;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) Drop(h, *s);
      else Close(h, *s, 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s->dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      RECT *r = (RECT *)lParam;
      if (!r) return CB_ERR;
      RECT wr;
      GetWindowRect(h, &wr);
      *r = RECT{wr.left, wr.top, std::max(wr.right, wr.left + s->droppedWidth),
                kind == CBS_SIMPLE ? wr.bottom : wr.top + s->fieldHeight + s->listHeight};
      return TRUE;
    }
    case CB_LIMITTEXT:
      s->limit = (DWORD)wParam;
      if (s->edit) SendMessageW(s->edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_SETEDITSEL:
      if (!s->edit) return CB_ERR;
      SendMessageW(s->edit, EM_SETSEL, (WPARAM)(INT_PTR)(short)LOWORD(lParam), (LPARAM)(short)HIWORD(lParam));
      return TRUE;
    case CB_GETEDITSEL:
      if (!s->edit) return CB_ERR;
      return SendMessageW(s->edit, EM_GETSEL, wParam, lParam);
    case CB_SETITEMHEIGHT: {
      int height = (int)LOWORD(lParam);
      if ((int)wParam == -1) {
        if (height <= 0 || height > 255) return CB_ERR;
        s->fieldHeight = height + 6;
        if (kind != CBS_SIMPLE) {
          RECT wr;
          GetWindowRect(h, &wr);
          SetWindowPos(h, nullptr, 0, 0, wr.right - wr.left, s->fieldHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Layout(h, *s);
        Redraw(h);
        return 0;
      }
      return ToList(*s, LB_SETITEMHEIGHT, wParam, lParam) < 0 ? CB_ERR : 0;
    }
    case CB_GETITEMHEIGHT:
      if ((int)wParam == -1) return s->fieldHeight - 6;
      return ToList(*s, LB_GETITEMHEIGHT, wParam, 0);
    case CB_SETEXTENDEDUI:
      s->extendedUi = wParam != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return s->extendedUi ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
      s->droppedWidth = std::max(0, (int)wParam);
      return s->droppedWidth;
    case CB_GETDROPPEDWIDTH: {
      RECT wr;
      GetWindowRect(h, &wr);
      return std::max((int)(wr.right - wr.left), s->droppedWidth);
    }
    case CB_DIR:
      return CB_ERR;

    case WM_COMMAND: {
      HWND from = (HWND)lParam;
      int code = HIWORD(wParam);
      if (from && from == s->edit) {
        switch (code) {
          case EN_CHANGE:
            if (!s->showing) Notify(h, CBN_EDITCHANGE);
            break;
          case EN_UPDATE:
            if (!s->showing) Notify(h, CBN_EDITUPDATE);
            break;
          case EN_SETFOCUS:
            if (!s->focus) {
              s->focus = true;
              Notify(h, CBN_SETFOCUS);
            }
            break;
          case EN_KILLFOCUS:
            if (GetFocus() != h && s->focus) {
              s->focus = false;
              Close(h, *s, 2);
              Notify(h, CBN_KILLFOCUS);
            }
            break;
        }
      } else if (from && from == s->list) {
        switch (code) {
          case LBN_SELCHANGE:
            ShowSelection(h, *s);
            Notify(h, CBN_SELCHANGE);
            break;
          case LBN_DBLCLK:
            if (kind == CBS_SIMPLE) Notify(h, CBN_DBLCLK);
            break;
        }
      }
      return 0;
    }
    case WM_SETFOCUS:
      if (s->edit) {
        SetFocus(s->edit);
        SendMessageW(s->edit, EM_SETSEL, 0, -1);
        return 0;
      }
      s->focus = true;
      Redraw(h);
      Notify(h, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (s->edit && (HWND)wParam == s->edit) return 0;
      if (!s->focus) return 0;
      s->focus = false;
      Close(h, *s, 2);
      Redraw(h);
      Notify(h, CBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (kind == CBS_SIMPLE) return 0;
      RECT rc;
      GetClientRect(h, &rc);
      bool onButton = pt.x >= rc.right - ButtonWidth();
      if (GetFocus() != h && GetFocus() != s->edit) SetFocus(h);
      if (kind == CBS_DROPDOWNLIST || onButton) {
        if (s->dropped) Close(h, *s, 1);
        else Drop(h, *s);
      }
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (kind == CBS_DROPDOWNLIST || s->dropped || wParam == VK_F4) {
        if (KeyDown(h, *s, wParam, msg == WM_SYSKEYDOWN)) return 0;
      }
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_CHAR:
      if (kind == CBS_DROPDOWNLIST && s->list) SendMessageW(s->list, WM_CHAR, wParam, lParam);
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

ControlProc ComboBoxControlProc() { return ComboBoxProc; }

void ComboListEnded(HWND combo, bool accepted) {
  ComboState *s = gStates.Get(combo);
  if (!s) return;
  if (Kind(combo) == CBS_SIMPLE) {
    if (accepted) Notify(combo, CBN_SELENDOK);
    return;
  }
  Close(combo, *s, accepted ? 1 : 2);
}

}  // namespace plat::user
