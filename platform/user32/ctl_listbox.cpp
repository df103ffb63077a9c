// LISTBOX: list boxes with single, multiple (LBS_MULTIPLESEL) or extended (LBS_EXTENDEDSEL)
// selection, sorted or not, owner-drawn with fixed or variable item heights; and "ComboLBox",
// the same list serving a combo box.
//
// Items hold a text (or, owner-drawn without LBS_HASSTRINGS, only their data) and a data value.
// Selection changes the user makes send LBN_SELCHANGE (with LBS_NOTIFY); those made by messages
// send nothing. LBN_SETFOCUS and LBN_KILLFOCUS are sent whatever the style. Removing an item
// whose data is not 0 sends WM_DELETEITEM to the owner (also for each such item when the list
// is reset or destroyed). An owner-drawn list asks WM_MEASUREITEM once (fixed heights) or per
// item as it is added (variable), and draws each item with WM_DRAWITEM: ODA_DRAWENTIRE when
// painted, ODA_SELECT and ODA_FOCUS at once when an item's selection or the focus changes.
//
// The list of a combo box notifies the combo box (its parent or, when it drops down, its
// creator) and owner-draws for it: ODT_COMBOBOX, the combo box's id and handle.
//
// Caveats: the list's own scroll bar keeps its values (SetScrollInfo) but is not drawn or
// clicked; LB_DIR, LB_ADDFILE, LBS_MULTICOLUMN, LBS_NODATA and LBS_WANTKEYBOARDINPUT are not
// supported.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/user32/controls.h"
#include "platform/user32/ctl_common.h"

namespace plat::user {

namespace {

using namespace ctl;

constexpr int kMaxItemHeight = 255;

struct Item {
  std::u16string text;
  ULONG_PTR data = 0;
  bool selected = false;
  int height = 0;  // variable-height lists
};

struct ListState {
  std::vector<Item> items;
  int cur = -1;    // single selection: the selected item
  int caret = 0;   // the item with the focus rectangle
  int anchor = 0;  // where an extended selection starts
  int top = 0;
  int itemHeight = 0;
  HFONT font = nullptr;
  bool focus = false;
  bool mouseDown = false;
  bool armed = false;  // a combo box's dropped list: the pointer has been in it since it dropped
  HWND combo = nullptr;
  bool scrollLater = false;  // the scroll bar's values are to be set when asked for
};

StateTable<ListState> gStates;

DWORD Style(HWND h) { return StyleOf(h); }
bool Multiple(HWND h) { return (Style(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool Extended(HWND h) { return (Style(h) & LBS_EXTENDEDSEL) != 0; }
bool OwnerDraw(HWND h) { return (Style(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool Variable(HWND h) { return (Style(h) & LBS_OWNERDRAWVARIABLE) != 0; }
bool HasStrings(HWND h) { return !OwnerDraw(h) || (Style(h) & LBS_HASSTRINGS); }
bool Valid(const ListState &s, int64_t i) { return i >= 0 && i < (int64_t)s.items.size(); }

// Where owner draw and notifications go: the combo box served, or the parent.
HWND Owner(HWND h, const ListState &s) { return s.combo ? GetParent(s.combo) : GetParent(h); }
HWND Self(HWND h, const ListState &s) { return s.combo ? s.combo : h; }
UINT CtlType(const ListState &s) { return s.combo ? ODT_COMBOBOX : ODT_LISTBOX; }

void Tell(HWND h, const ListState &s, int code) {
  if (s.combo) {
    Notify(h, code, s.combo);
    return;
  }
  if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == LBN_ERRSPACE || (Style(h) & LBS_NOTIFY)) Notify(h, code);
}

// The heights of the items, the style read once for a walk over many of them.
class Heights {
 public:
  Heights(HWND h, const ListState &s) : s_(s), variable_(Variable(h)) {}
  bool variable() const { return variable_; }
  int operator()(int i) const { return variable_ && Valid(s_, i) ? s_.items[(size_t)i].height : s_.itemHeight; }

 private:
  const ListState &s_;
  bool variable_;
};

int ClientHeight(HWND h) {
  RECT rc;
  GetClientRect(h, &rc);
  return rc.bottom - rc.top;
}

// How many items fit from `top` down.
int RowsFrom(HWND h, const ListState &s, int top) {
  const Heights height(h, s);
  const int client = ClientHeight(h);
  int space = client, n = 0;
  for (int i = top; i < (int)s.items.size(); i++) {
    int hi = height(i);
    if (hi > space && n > 0) break;
    space -= hi;
    n++;
    if (space <= 0) break;
  }
  if (!height.variable() && s.itemHeight > 0 && s.items.empty()) n = std::max(1, client / s.itemHeight);
  return std::max(n, 1);
}

// Sets the list's scroll bar values from its items, its top item and its height.
void BringScroll(HWND h) {
  ListState *s = gStates.Get(h);
  if (!s) return;
  s->scrollLater = false;
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, (int)s->items.size() - 1),
                   (UINT)RowsFrom(h, *s, s->top), s->top, 0};
  SetScrollInfo(h, SB_VERT, &si, TRUE);
}

// After a change of what the scroll bar shows: its values are worked out when they are asked for
// (the bar is not drawn), once for the many items a list is filled with.
void UpdateScroll(HWND h, ListState &s) {
  if (s.scrollLater || !(Style(h) & WS_VSCROLL)) return;
  s.scrollLater = true;
  ScrollBarsLater(h, BringScroll);
}

// The highest top index that still fills the list.
int MaxTop(HWND h, const ListState &s) {
  const Heights height(h, s);
  int space = ClientHeight(h), top = (int)s.items.size();
  while (top > 0 && height(top - 1) <= space) space -= height(--top);
  return std::min(top, std::max(0, (int)s.items.size() - 1));
}

void SetTop(HWND h, ListState &s, int top) {
  top = std::clamp(top, 0, std::max(0, MaxTop(h, s)));
  if (top == s.top) return;
  s.top = top;
  UpdateScroll(h, s);
  InvalidateRect(h, nullptr, TRUE);
}

void ShowItem(HWND h, ListState &s, int i) {
  if (!Valid(s, i)) return;
  if (i < s.top) SetTop(h, s, i);
  else if (i >= s.top + RowsFrom(h, s, s.top)) {
    const Heights height(h, s);
    int top = i, space = ClientHeight(h) - height(i);
    while (top > 0 && height(top - 1) <= space) space -= height(--top);
    SetTop(h, s, top);
  }
}

RECT ItemRect(HWND h, const ListState &s, int i) {
  RECT rc;
  GetClientRect(h, &rc);
  const Heights height(h, s);
  int y = 0;
  if (i >= s.top)
    for (int k = s.top; k < i; k++) y += height(k);
  else
    for (int k = i; k < s.top; k++) y -= height(k);
  return RECT{rc.left, y, rc.right, y + height(i)};
}

// The item at client height `y` (which may be past the last).
int ItemAtY(HWND h, const ListState &s, int y) {
  if (y < 0) return s.top - 1;
  const Heights height(h, s);
  int at = 0;
  for (int i = s.top; i < (int)s.items.size(); i++) {
    at += height(i);
    if (y < at) return i;
  }
  return (int)s.items.size();
}

bool IsSelected(const ListState &s, int i, bool multiple) {
  if (!Valid(s, i)) return false;
  return multiple ? s.items[(size_t)i].selected : s.cur == i;
}

UINT ItemState(HWND h, const ListState &s, int i) {
  UINT st = 0;
  if (IsSelected(s, i, Multiple(h))) st |= ODS_SELECTED;
  if (s.focus && i == s.caret) st |= ODS_FOCUS;
  if (!IsWindowEnabled(h)) st |= ODS_DISABLED;
  return st;
}

// ---- painting ------------------------------------------------------------------------------

void DrawOne(HWND h, ListState &s, HDC dc, int i, UINT action) {
  RECT r = ItemRect(h, s, i);
  if (OwnerDraw(h)) {
    ULONG_PTR data = s.items[(size_t)i].data;
    DrawItem(Owner(h, s), CtlType(s), IdOf(Self(h, s)), i, action, ItemState(h, s, i), Self(h, s), dc, r, data);
    return;
  }
  bool sel = IsSelected(s, i, Multiple(h));
  bool enabled = IsWindowEnabled(h);
  COLORREF text = GetTextColor(dc);
  COLORREF back = GetBkColor(dc);
  if (sel) {
    // The text's own background is the highlight too, so an opaque DC does not box it in white.
    FillSys(dc, r, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  }
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const std::u16string &t = s.items[(size_t)i].text;
  RECT tr = {r.left + 2, r.top, r.right - 2, r.bottom};
  UINT f = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT;
  if (Style(h) & LBS_USETABSTOPS) f |= DT_EXPANDTABS;
  if (!t.empty()) DrawTextW(dc, (LPCWSTR)t.c_str(), (int)t.size(), &tr, f);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  if (s.focus && i == s.caret) DrawFocusRect(dc, &r);
}

void Paint(HWND h, ListState &s, WPARAM given) {
  Painter p(h, given, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  HBRUSH bg = ControlBrush(h, dc, WM_CTLCOLORLISTBOX, Owner(h, s));
  RECT rc = p.client();
  FillRect(dc, &rc, bg);
  if (s.items.empty()) {
    if (OwnerDraw(h) && s.focus) {
      RECT r = {rc.left, rc.top, rc.right, rc.top + s.itemHeight};
      DrawItem(Owner(h, s), CtlType(s), IdOf(Self(h, s)), -1, ODA_FOCUS, ODS_FOCUS, Self(h, s), dc, r, 0);
    }
    return;
  }
  for (int i = s.top; i < (int)s.items.size(); i++) {
    RECT r = ItemRect(h, s, i);
    if (r.top >= rc.bottom) break;
    DrawOne(h, s, dc, i, ODA_DRAWENTIRE);
  }
}

// Redraws item `i` after a change of its selection or focus: owner-drawn lists draw it at once
// with `action`, the others repaint.
void ItemChanged(HWND h, ListState &s, int i, UINT action) {
  if (!Valid(s, i)) return;
  if (!OwnerDraw(h) || !IsWindowVisible(h) || (Style(h) & LBS_NOREDRAW)) {
    RECT r = ItemRect(h, s, i);
    InvalidateRect(h, &r, TRUE);
    return;
  }
  RECT r = ItemRect(h, s, i);
  if (r.bottom <= 0 || r.top >= ClientHeight(h)) return;
  WindowDc w(h, s.font);
  if (w.dc()) DrawOne(h, s, w.dc(), i, action);
}

// ---- selection -----------------------------------------------------------------------------

void SetCaret(HWND h, ListState &s, int i) {
  if (!Valid(s, i) && !s.items.empty()) return;
  if (i == s.caret) return;
  int old = s.caret;
  s.caret = i;
  if (s.focus) {
    ItemChanged(h, s, old, ODA_FOCUS);
    ItemChanged(h, s, i, ODA_FOCUS);
  }
}

// Single selection: selects `i` (-1: none). True when the selection changed.
bool SelectOne(HWND h, ListState &s, int i) {
  if (i == s.cur) return false;
  int old = s.cur;
  s.cur = i;
  ItemChanged(h, s, old, ODA_SELECT);
  ItemChanged(h, s, i, ODA_SELECT);
  return true;
}

bool SetItemSel(HWND h, ListState &s, int i, bool on) {
  Item &it = s.items[(size_t)i];
  if (it.selected == on) return false;
  it.selected = on;
  ItemChanged(h, s, i, ODA_SELECT);
  return true;
}

// Multiple selection: selects exactly the items from a to b (in either order), clearing the
// others unless `keep`. True when anything changed.
bool SelectRange(HWND h, ListState &s, int a, int b, bool keep) {
  if (a > b) std::swap(a, b);
  bool changed = false;
  for (int i = 0; i < (int)s.items.size(); i++) {
    bool in = i >= a && i <= b;
    if (in || !keep) changed = SetItemSel(h, s, i, in) || changed;
  }
  return changed;
}

// ---- items ---------------------------------------------------------------------------------

void MeasureFixed(HWND h, ListState &s) {
  s.itemHeight = LineHeight(s.font);
  if (!OwnerDraw(h) || Variable(h)) return;  // variable heights are asked item by item
  // An owner-drawn list keeps the height its owner measured, whatever font it gets later: it
  // offers the height of its owner's font (a dialog's), as tall as the items drawn in it.
  if (!s.font) s.itemHeight = LineHeight(OwnerFont(Owner(h, s)));
  MEASUREITEMSTRUCT mi = {CtlType(s), (UINT)IdOf(Self(h, s)), 0, 0, (UINT)s.itemHeight, 0};
  SendMessageW(Owner(h, s), WM_MEASUREITEM, (WPARAM)IdOf(Self(h, s)), (LPARAM)&mi);
  if (mi.itemHeight > 0) s.itemHeight = (int)std::min<UINT>(mi.itemHeight, kMaxItemHeight);
}

int MeasureItem(HWND h, ListState &s, int i) {
  MEASUREITEMSTRUCT mi = {CtlType(s), (UINT)IdOf(Self(h, s)), (UINT)i, 0, (UINT)s.itemHeight,
                          HasStrings(h) ? (ULONG_PTR)s.items[(size_t)i].text.c_str() : s.items[(size_t)i].data};
  SendMessageW(Owner(h, s), WM_MEASUREITEM, (WPARAM)IdOf(Self(h, s)), (LPARAM)&mi);
  return (int)std::min<UINT>(mi.itemHeight, kMaxItemHeight);
}

void DeleteNotify(HWND h, ListState &s, int i) {
  const Item &it = s.items[(size_t)i];
  if (!it.data) return;
  DELETEITEMSTRUCT di = {CtlType(s), (UINT)IdOf(Self(h, s)), (UINT)i, Self(h, s), it.data};
  SendMessageW(Owner(h, s), WM_DELETEITEM, (WPARAM)IdOf(Self(h, s)), (LPARAM)&di);
}

// Where a new item goes in a sorted list: after the items that sort before it or equal to it.
int SortedPlace(HWND h, ListState &s, const Item &item) {
  int n = (int)s.items.size();
  for (int i = 0; i < n; i++) {
    int c;
    if (HasStrings(h)) {
      c = CompareNoCase(item.text, s.items[(size_t)i].text);
    } else {
      COMPAREITEMSTRUCT ci = {CtlType(s), (UINT)IdOf(Self(h, s)), Self(h, s), (UINT)-1, item.data, (UINT)i,
                              s.items[(size_t)i].data, GetUserDefaultLCID()};
      c = (int)SendMessageW(Owner(h, s), WM_COMPAREITEM, (WPARAM)IdOf(Self(h, s)), (LPARAM)&ci);
    }
    if (c < 0) return i;
  }
  return n;
}

LRESULT Insert(HWND h, ListState &s, int64_t index, LPARAM lParam, bool sort) {
  Item item;
  if (HasStrings(h)) item.text = lParam ? std::u16string((LPCWSTR)lParam) : std::u16string();
  else item.data = (ULONG_PTR)lParam;
  int at;
  if (sort) at = SortedPlace(h, s, item);
  else if (index == -1) at = (int)s.items.size();
  else if (index < 0 || index > (int64_t)s.items.size()) return LB_ERR;
  else at = (int)index;
  try {
    if (s.items.size() >= 0x7FFFFFFE) throw std::bad_alloc();
    s.items.insert(s.items.begin() + at, std::move(item));
  } catch (const std::bad_alloc &) {
    Tell(h, s, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  if (s.cur >= at) s.cur++;
  if (!s.items.empty() && s.caret >= at && s.items.size() > 1) s.caret++;
  if (s.anchor >= at && s.items.size() > 1) s.anchor++;
  if (Variable(h)) s.items[(size_t)at].height = MeasureItem(h, s, at);
  UpdateScroll(h, s);
  InvalidateRect(h, nullptr, TRUE);
  return at;
}

LRESULT Delete(HWND h, ListState &s, int64_t index) {
  if (!Valid(s, index)) return LB_ERR;
  int i = (int)index;
  DeleteNotify(h, s, i);
  s.items.erase(s.items.begin() + i);
  if (s.cur == i) s.cur = -1;
  else if (s.cur > i) s.cur--;
  if (s.caret > i || s.caret >= (int)s.items.size()) s.caret = std::max(0, s.caret - 1);
  if (s.anchor > i || s.anchor >= (int)s.items.size()) s.anchor = std::max(0, s.anchor - 1);
  if (s.top > 0 && s.top > MaxTop(h, s)) s.top = MaxTop(h, s);
  UpdateScroll(h, s);
  InvalidateRect(h, nullptr, TRUE);
  return (LRESULT)s.items.size();
}

void Reset(HWND h, ListState &s) {
  for (int i = 0; i < (int)s.items.size(); i++) DeleteNotify(h, s, i);
  s.items.clear();
  s.cur = -1;
  s.caret = s.anchor = s.top = 0;
  UpdateScroll(h, s);
  InvalidateRect(h, nullptr, TRUE);
}

int64_t Find(HWND h, const ListState &s, int64_t start, LPARAM lParam, bool exact) {
  int n = (int)s.items.size();
  if (n == 0) return LB_ERR;
  int from = (start < 0 || start >= n) ? 0 : (int)start + 1;
  std::u16string_view key = HasStrings(h) && lParam ? std::u16string_view((LPCWSTR)lParam) : std::u16string_view();
  for (int k = 0; k < n; k++) {
    int i = (from + k) % n;
    const Item &it = s.items[(size_t)i];
    bool hit = HasStrings(h) ? (exact ? CompareNoCase(it.text, key) == 0 : StartsNoCase(it.text, key))
                             : it.data == (ULONG_PTR)lParam;
    if (hit) return i;
  }
  return LB_ERR;
}

// ---- user input ----------------------------------------------------------------------------

// The user moved to item `i` (keys or pointer): selection as the style has it, then
// LBN_SELCHANGE when it changed.
void UserPick(HWND h, ListState &s, int i, bool shift, bool ctrl, bool toggle) {
  if (!Valid(s, i) || (Style(h) & LBS_NOSEL)) return;
  bool changed = false;
  if (!Multiple(h)) {
    changed = SelectOne(h, s, i);
    SetCaret(h, s, i);
  } else if (!Extended(h)) {
    SetCaret(h, s, i);
    if (toggle) changed = SetItemSel(h, s, i, !s.items[(size_t)i].selected);
  } else {
    if (shift) {
      changed = SelectRange(h, s, s.anchor, i, ctrl);
    } else if (ctrl) {
      if (toggle) changed = SetItemSel(h, s, i, !s.items[(size_t)i].selected);
      s.anchor = i;
    } else {
      changed = SelectRange(h, s, i, i, false);
      s.anchor = i;
    }
    SetCaret(h, s, i);
  }
  ShowItem(h, s, i);
  if (changed) Tell(h, s, LBN_SELCHANGE);
}

void KeyDown(HWND h, ListState &s, WPARAM key) {
  int n = (int)s.items.size();
  if (n == 0) return;
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  int from = Multiple(h) ? s.caret : (s.cur < 0 ? s.caret : s.cur);
  int rows = RowsFrom(h, s, s.top);
  int to;
  switch (key) {
    case VK_UP: case VK_LEFT: to = from - 1; break;
    case VK_DOWN: case VK_RIGHT: to = from + 1; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = n - 1; break;
    case VK_PRIOR: to = from - std::max(1, rows - 1); break;
    case VK_NEXT: to = from + std::max(1, rows - 1); break;
    case VK_SPACE:
      if (Multiple(h)) UserPick(h, s, s.caret, false, Extended(h) ? true : ctrl, true);
      return;
    default: return;
  }
  to = std::clamp(to, 0, n - 1);
  if (Multiple(h) && !Extended(h)) {
    SetCaret(h, s, to);
    ShowItem(h, s, to);
    return;
  }
  if (Extended(h) && ctrl && !shift) {
    SetCaret(h, s, to);
    ShowItem(h, s, to);
    return;
  }
  UserPick(h, s, to, shift, false, false);
}

void CharKey(HWND h, ListState &s, char16_t c) {
  if (!HasStrings(h) || c < 0x20) return;
  std::u16string key(1, c);
  int64_t i = Find(h, s, Multiple(h) ? s.caret : s.cur, (LPARAM)key.c_str(), false);
  if (i >= 0) UserPick(h, s, (int)i, false, false, false);
}

// ---- the procedure -------------------------------------------------------------------------

LRESULT ListProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, bool comboList) {
  if (msg == WM_NCCREATE) {
    ListState *s = gStates.Make(h);
    const CREATESTRUCTW *cs = (const CREATESTRUCTW *)lParam;
    if (comboList && cs && cs->lpCreateParams && IsWindow((HWND)cs->lpCreateParams)) s->combo = (HWND)cs->lpCreateParams;
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  ListState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_CREATE:
      MeasureFixed(h, *s);
      UpdateScroll(h, *s);
      return 0;
    case WM_DESTROY:
      for (int i = 0; i < (int)s->items.size(); i++) DeleteNotify(h, *s, i);
      s->items.clear();
      return DefWindowProcW(h, msg, wParam, lParam);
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
    case WM_SIZE:
      UpdateScroll(h, *s);
      return 0;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      if (!OwnerDraw(h)) s->itemHeight = LineHeight(s->font);
      UpdateScroll(h, *s);
      if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_ENABLE:
      InvalidateRect(h, nullptr, TRUE);
      return 0;

    case LB_ADDSTRING:
      return Insert(h, *s, -1, lParam, (Style(h) & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      return Insert(h, *s, (int)wParam, lParam, false);
    case LB_DELETESTRING:
      return Delete(h, *s, (int)wParam);
    case LB_RESETCONTENT:
      Reset(h, *s);
      return LB_OKAY;
    case LB_GETCOUNT:
      return (LRESULT)s->items.size();
    case LB_GETTEXT: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i) || !lParam) return LB_ERR;
      const Item &it = s->items[(size_t)i];
      if (!HasStrings(h)) {
        memcpy((void *)lParam, &it.data, sizeof it.data);
        return sizeof it.data;
      }
      memcpy((void *)lParam, it.text.c_str(), (it.text.size() + 1) * sizeof(char16_t));
      return (LRESULT)it.text.size();
    }
    case LB_GETTEXTLEN: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      return HasStrings(h) ? (LRESULT)s->items[(size_t)i].text.size() : (LRESULT)sizeof(ULONG_PTR);
    }
    case LB_SETCURSEL: {
      if (Multiple(h)) return LB_ERR;
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) {
        SelectOne(h, *s, -1);
        return LB_ERR;
      }
      SelectOne(h, *s, (int)i);
      SetCaret(h, *s, (int)i);
      ShowItem(h, *s, (int)i);
      return (LRESULT)i;
    }
    case LB_GETCURSEL:
      if (Multiple(h)) return s->items.empty() ? LB_ERR : s->caret;
      return s->cur;
    case LB_SETSEL: {
      if (!Multiple(h)) return LB_ERR;
      int64_t i = (int)lParam;
      if (i == -1) {
        for (int k = 0; k < (int)s->items.size(); k++) SetItemSel(h, *s, k, wParam != 0);
        return LB_OKAY;
      }
      if (!Valid(*s, i)) return LB_ERR;
      SetItemSel(h, *s, (int)i, wParam != 0);
      return LB_OKAY;
    }
    case LB_GETSEL: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      return IsSelected(*s, (int)i, Multiple(h)) ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
      if (!Multiple(h)) return LB_ERR;
      int n = 0;
      for (const Item &it : s->items) n += it.selected ? 1 : 0;
      return n;
    }
    case LB_GETSELITEMS: {
      if (!Multiple(h)) return LB_ERR;
      int *out = (int *)lParam;
      int room = (int)wParam, n = 0;
      if (!out) return LB_ERR;
      for (int i = 0; i < (int)s->items.size() && n < room; i++)
        if (s->items[(size_t)i].selected) out[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!Multiple(h)) return LB_ERR;
      int a, b;
      bool on;
      if (msg == LB_SELITEMRANGE) a = LOWORD(lParam), b = HIWORD(lParam), on = wParam != 0;
      else a = (int)wParam, b = (int)lParam, on = a <= b;
      if (a > b) std::swap(a, b);
      for (int i = std::max(a, 0); i <= b && i < (int)s->items.size(); i++) SetItemSel(h, *s, i, on);
      return LB_OKAY;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return (LRESULT)Find(h, *s, (int)wParam, lParam, msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      int64_t i = Find(h, *s, (int)wParam, lParam, false);
      if (i < 0) return LB_ERR;
      if (Multiple(h)) {
        SetItemSel(h, *s, (int)i, true);
        SetCaret(h, *s, (int)i);
      } else {
        SelectOne(h, *s, (int)i);
        SetCaret(h, *s, (int)i);
      }
      ShowItem(h, *s, (int)i);
      return (LRESULT)i;
    }
    case LB_SETITEMDATA: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      s->items[(size_t)i].data = (ULONG_PTR)lParam;
      return TRUE;
    }
    case LB_GETITEMDATA: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      return (LRESULT)s->items[(size_t)i].data;
    }
    case LB_SETTOPINDEX: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      SetTop(h, *s, (int)i);
      return LB_OKAY;
    }
    case LB_GETTOPINDEX:
      return s->top;
    case LB_SETITEMHEIGHT: {
      int height = (int)LOWORD(lParam);
      if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
      if (Variable(h)) {
        int64_t i = (int)wParam;
        if (!Valid(*s, i)) return LB_ERR;
        s->items[(size_t)i].height = height;
      } else {
        s->itemHeight = height;
      }
      UpdateScroll(h, *s);
      InvalidateRect(h, nullptr, TRUE);
      return LB_OKAY;
    }
    case LB_GETITEMHEIGHT: {
      if (!Variable(h)) return s->itemHeight;
      int64_t i = (int)wParam;
      if (s->items.empty() && i == 0) return s->itemHeight;
      if (!Valid(*s, i)) return LB_ERR;
      return s->items[(size_t)i].height;
    }
    case LB_GETITEMRECT: {
      int64_t i = (int)wParam;
      if (!lParam || !(Valid(*s, i) || (i == 0 && s->items.empty()))) return LB_ERR;
      *(RECT *)lParam = ItemRect(h, *s, (int)i);
      return 1;
    }
    case LB_SETCARETINDEX: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      SetCaret(h, *s, (int)i);
      if (!LOWORD(lParam)) ShowItem(h, *s, (int)i);
      return LB_OKAY;
    }
    case LB_GETCARETINDEX:
      return s->caret;
    case LB_SETANCHORINDEX: {
      int64_t i = (int)wParam;
      if (!Valid(*s, i)) return LB_ERR;
      s->anchor = (int)i;
      return LB_OKAY;
    }
    case LB_GETANCHORINDEX:
      return s->anchor;
    case LB_ITEMFROMPOINT: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT rc;
      GetClientRect(h, &rc);
      int i = ItemAtY(h, *s, pt.y);
      bool outside = !Inside(rc, pt) || !Valid(*s, i);
      i = std::clamp(i, 0, std::max(0, (int)s->items.size() - 1));
      return MAKELRESULT(i, outside ? 1 : 0);
    }
    case LB_INITSTORAGE: {
      // Room is made as items come; the answer is how many the list may then hold.
      uint64_t room = (uint64_t)s->items.size() + (DWORD)wParam;
      return room > 0x7FFFFFFE ? LB_ERRSPACE : (LRESULT)room;
    }
    case LB_SETCOUNT:
    case LB_DIR:
    case LB_ADDFILE:
      return LB_ERR;

    case WM_SETFOCUS:
      s->focus = true;
      ItemChanged(h, *s, s->caret, ODA_FOCUS);
      if (s->items.empty()) InvalidateRect(h, nullptr, TRUE);
      Tell(h, *s, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      ItemChanged(h, *s, s->caret, ODA_FOCUS);
      if (s->items.empty()) InvalidateRect(h, nullptr, TRUE);
      Tell(h, *s, LBN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      KeyDown(h, *s, wParam);
      if (s->combo && (wParam == VK_RETURN || wParam == VK_ESCAPE)) ComboListEnded(s->combo, wParam == VK_RETURN);
      return 0;
    case WM_CHAR:
      CharKey(h, *s, (char16_t)wParam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT rc;
      GetClientRect(h, &rc);
      if (s->combo && !(Style(h) & WS_CHILD) && !Inside(rc, pt)) {
        ComboListEnded(s->combo, false);  // a press outside the dropped list cancels it
        return 0;
      }
      if (!s->combo && GetFocus() != h) SetFocus(h);
      int i = ItemAtY(h, *s, pt.y);
      if (!Valid(*s, i)) return 0;
      s->mouseDown = true;
      s->armed = true;
      if (GetCapture() != h) SetCapture(h);
      UserPick(h, *s, i, (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, true);
      if (msg == WM_LBUTTONDBLCLK) Tell(h, *s, LBN_DBLCLK);
      return 0;
    }
    case WM_MOUSEMOVE: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT rc;
      GetClientRect(h, &rc);
      bool dropped = s->combo && !(Style(h) & WS_CHILD);
      if (!s->mouseDown && !(dropped && Inside(rc, pt))) return 0;
      if (dropped && Inside(rc, pt)) s->armed = true;
      if (dropped && !(wParam & MK_LBUTTON)) return 0;  // pointing alone selects nothing
      int i = std::clamp(ItemAtY(h, *s, pt.y), 0, (int)s->items.size() - 1);
      if (Valid(*s, i) && (!Multiple(h) || Extended(h)))
        UserPick(h, *s, i, Extended(h), Extended(h) && (wParam & MK_CONTROL), false);
      return 0;
    }
    case WM_LBUTTONUP: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT rc;
      GetClientRect(h, &rc);
      bool wasDown = s->mouseDown;
      s->mouseDown = false;
      if (s->combo && !(Style(h) & WS_CHILD)) {
        if (s->armed && Inside(rc, pt)) ComboListEnded(s->combo, true);
        return 0;
      }
      if (wasDown && GetCapture() == h) ReleaseCapture();
      if (s->combo && wasDown) ComboListEnded(s->combo, true);
      return 0;
    }
    case WM_CAPTURECHANGED:
      s->mouseDown = false;
      return 0;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ListProc(h, msg, wParam, lParam, false);
}

LRESULT CALLBACK ComboListProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ListProc(h, msg, wParam, lParam, true);
}

}  // namespace

ControlProc ListBoxControlProc() { return ListBoxProc; }
ControlProc ComboListControlProc() { return ComboListProc; }

void ComboListArm(HWND list, bool armed) {
  if (ListState *s = gStates.Get(list)) s->armed = armed, s->mouseDown = false;
}

}  // namespace plat::user
