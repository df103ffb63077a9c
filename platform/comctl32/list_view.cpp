// The list view (class "SysListView32") in report view: a header strip with the column titles
// and rows of items, each with a text, sub-item texts, a parameter and a state, drawn flat (the
// machine has no themes) with the font the parent gives it.
//
// Items are named by their index. A state change of an item, whoever makes it, asks the parent
// with LVN_ITEMCHANGING (a nonzero answer keeps the state) and tells it with LVN_ITEMCHANGED
// (uChanged LVIF_STATE, the old and new states, the item's parameter). Selecting an item in a
// single-selection list first takes the selection from the item that had it (one pair of
// notifications for it, one for the new item); at most one item has the focus state, so the
// focus moves the same way. A click on an item, and the Up, Down, Home, End, Page Up and Page
// Down keys, select one item and give it the focus (the others lose their selection in any
// list); a click on no item takes the selection from every item. The clicks then send NM_CLICK
// or NM_DBLCLK (an NMITEMACTIVATE), the right button NM_RCLICK and NM_RDBLCLK. An item inserted
// with the selected or focused state gets it after LVN_INSERTITEM, through the same path.
// Deleting an item sends LVN_DELETEITEM; deleting all of them LVN_DELETEALLITEMS and, unless the
// parent answers it with TRUE, LVN_DELETEITEM for each.
//
// Owner-drawn lists (LVS_OWNERDRAWFIXED) ask the parent for the row height once
// (WM_MEASUREITEM, ODT_LISTVIEW) and have it draw each visible row with WM_DRAWITEM
// (ODA_DRAWENTIRE, the whole row's rectangle, the item's parameter as item data); the header is
// still the control's own.
//
// Sub-item j is the text of column j: inserting a column moves the sub-items at and after it one
// column right, deleting one drops its sub-items (deleting the first column drops the second's,
// the item texts staying in the first). A column's iSubItem is kept and answered only.
//
// Caveats: every view is the report view; no scroll bars (the rows scroll with LVM_ENSUREVISIBLE,
// the keyboard and the mouse wheel) and no horizontal scrolling; no image lists, no label
// editing, no drag and drop, no tooltips, no check boxes, no text callbacks (LPSTR_TEXTCALLBACKW
// is kept as an empty text); the header is drawn by the list view itself: there is no header
// control window (no LVM_GETHEADER). A whole row takes clicks, as with LVS_EX_FULLROWSELECT. Only
// state changes send LVN_ITEMCHANGING and LVN_ITEMCHANGED. LVM_FINDITEMW finds by parameter or
// by text; LVFI_NEARESTXY, an icon-view search, finds nothing in the report view. The background
// colour (LVM_SETBKCOLOR, CLR_NONE for none) fills the enabled control; disabled, it is the face.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "commctrl.h"
#include "platform/comctl32/list_view.h"
#include "platform/user32/ctl_common.h"

namespace plat::comctl {

namespace {

using namespace plat::user::ctl;

struct Column {
  std::u16string text;
  int fmt = LVCFMT_LEFT;
  int cx = 0;
  int subItem = 0;
  int image = 0;
};

struct Item {
  std::vector<std::u16string> texts = std::vector<std::u16string>(1);  // by sub-item
  LPARAM param = 0;
  UINT state = 0;
  int image = 0, indent = 0;
};

struct ListState {
  std::vector<Column> columns;
  std::vector<Item> items;
  int top = 0;           // the first row shown
  int mark = -1;         // the selection mark: the item selected last
  int ownerHeight = 0;   // the row height the owner answered (owner-drawn lists)
  DWORD exStyle = 0;
  COLORREF background = GetSysColor(COLOR_WINDOW);
  bool focus = false;
  HFONT font = nullptr;
};

StateTable<ListState> gStates;

// Layout in pixels: rows of the line height plus kRowPad, the header kHeaderPad more than a
// line; texts start kTextPad inside their column.
constexpr int kRowPad = 3, kHeaderPad = 6, kTextPad = 6;
constexpr int kMaxRowHeight = 255;
constexpr int kWheelDelta = 120;  // one notch of the mouse wheel scrolls three rows
constexpr UINT kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

bool OwnerDrawn(HWND h) { return (StyleOf(h) & LVS_OWNERDRAWFIXED) != 0; }
bool SingleSel(HWND h) { return (StyleOf(h) & LVS_SINGLESEL) != 0; }

int RowHeight(HWND h, const ListState &s) {
  if (OwnerDrawn(h) && s.ownerHeight > 0) return s.ownerHeight;
  return LineHeight(s.font) + kRowPad;
}
int HeaderHeight(HWND h, const ListState &s) {
  return (StyleOf(h) & LVS_NOCOLUMNHEADER) ? 0 : LineHeight(s.font) + kHeaderPad;
}
int VisibleRows(HWND h, const ListState &s) {
  RECT rc;
  GetClientRect(h, &rc);
  return std::max(1, ((int)(rc.bottom - rc.top) - HeaderHeight(h, s)) / RowHeight(h, s));
}
int TotalWidth(HWND h, const ListState &s) {
  if (s.columns.empty()) {
    RECT rc;
    GetClientRect(h, &rc);
    return (int)rc.right;
  }
  int w = 0;
  for (const Column &c : s.columns) w += c.cx;
  return w;
}
int ColumnLeft(const ListState &s, int col) {
  int x = 0;
  for (int j = 0; j < col; j++) x += s.columns[(size_t)j].cx;
  return x;
}
bool ValidItem(const ListState &s, int i) { return i >= 0 && i < (int)s.items.size(); }
bool ValidSubItem(const ListState &s, int sub) { return sub == 0 || (sub > 0 && sub < (int)s.columns.size()); }

RECT RowRect(HWND h, const ListState &s, int i) {
  const int y = HeaderHeight(h, s) + (i - s.top) * RowHeight(h, s);
  return RECT{0, y, TotalWidth(h, s), y + RowHeight(h, s)};
}

void ClampTop(HWND h, ListState &s) {
  const int count = (int)s.items.size();
  s.top = std::max(0, std::min(s.top, count - VisibleRows(h, s)));
}

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }
void RedrawRow(HWND h, const ListState &s, int i) {
  RECT r = RowRect(h, s, i);
  RECT rc;
  GetClientRect(h, &rc);
  r.right = rc.right;
  InvalidateRect(h, &r, TRUE);
}

const std::u16string &TextOfSub(const Item &item, int sub) {
  static const std::u16string kEmpty;
  return sub >= 0 && sub < (int)item.texts.size() ? item.texts[(size_t)sub] : kEmpty;
}
void SetSubText(Item &item, int sub, LPCWSTR text) {
  if ((int)item.texts.size() <= sub) item.texts.resize((size_t)sub + 1);
  item.texts[(size_t)sub] = text && text != LPSTR_TEXTCALLBACKW ? std::u16string(text) : std::u16string();
}
// Copies `text` into `buf` of `max` units, cut and terminated; the units copied.
int CopyText(const std::u16string &text, LPWSTR buf, int max) {
  if (!buf || max <= 0) return 0;
  const size_t n = std::min(text.size(), (size_t)max - 1);
  std::copy(text.begin(), text.begin() + (ptrdiff_t)n, buf);
  buf[n] = 0;
  return (int)n;
}

LRESULT NotifyParent(HWND h, UINT code, NMHDR *hdr) {
  HWND parent = GetParent(h);
  if (!parent) return 0;
  hdr->hwndFrom = h;
  hdr->idFrom = (UINT_PTR)plat::user::ctl::IdOf(h);
  hdr->code = code;
  return SendMessageW(parent, WM_NOTIFY, hdr->idFrom, (LPARAM)hdr);
}

LRESULT NotifyItem(HWND h, UINT code, int item, int sub, UINT newState, UINT oldState, UINT changed, LPARAM param) {
  NMLISTVIEW nm = {};
  nm.iItem = item;
  nm.iSubItem = sub;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  nm.lParam = param;
  return NotifyParent(h, code, &nm.hdr);
}

// Gives item `i` the state `want` with the parent's consent. True when the item has it.
bool ChangeState(HWND h, int i, UINT want) {
  ListState *s = gStates.Get(h);
  if (!s || !ValidItem(*s, i)) return false;
  const UINT old = s->items[(size_t)i].state;
  if (old == want) return true;
  const LPARAM param = s->items[(size_t)i].param;
  if (NotifyItem(h, LVN_ITEMCHANGING, i, 0, want, old, LVIF_STATE, param)) return false;
  s = gStates.Get(h);  // the parent may have destroyed the list or deleted items meanwhile
  if (!s || !ValidItem(*s, i)) return false;
  const UINT changed = old ^ want;
  Item &item = s->items[(size_t)i];
  item.state = (item.state & ~changed) | (want & changed);
  if (changed & want & LVIS_SELECTED) s->mark = i;
  RedrawRow(h, *s, i);
  NotifyItem(h, LVN_ITEMCHANGED, i, 0, want, old, LVIF_STATE, param);
  return true;
}

// Sets the `mask` bits of item `i`'s state to those of `state` (i -1: of every item). Selecting
// takes the selection from the other items in a single-selection list or when `exclusive`;
// the focus leaves the item that had it. False when a change was refused.
bool SetState(HWND h, int i, UINT state, UINT mask, bool exclusive) {
  ListState *s = gStates.Get(h);
  if (!s) return false;
  if (i == -1) {
    // Every item. A single-selection list does not select them all...
    if (SingleSel(h) && (state & LVIS_SELECTED)) mask &= ~(UINT)LVIS_SELECTED;
    if (state & LVIS_FOCUSED) mask &= ~(UINT)LVIS_FOCUSED;  // nor gives them all the focus
    bool ok = true;
    for (int j = 0;; j++) {
      s = gStates.Get(h);
      if (!s || !ValidItem(*s, j)) break;
      const UINT cur = s->items[(size_t)j].state;
      ok = ChangeState(h, j, (cur & ~mask) | (state & mask)) && ok;
    }
    return ok;
  }
  if (!ValidItem(*s, i)) return false;
  const UINT want = (s->items[(size_t)i].state & ~mask) | (state & mask);
  UINT lose = 0;
  if ((want & LVIS_SELECTED) && (mask & LVIS_SELECTED) && (exclusive || SingleSel(h))) lose |= LVIS_SELECTED;
  if ((want & LVIS_FOCUSED) && (mask & LVIS_FOCUSED)) lose |= LVIS_FOCUSED;
  for (int j = 0; lose; j++) {
    s = gStates.Get(h);
    if (!s || !ValidItem(*s, j)) break;
    const UINT cur = s->items[(size_t)j].state;
    if (j == i || !(cur & lose)) continue;
    if (!ChangeState(h, j, cur & ~lose)) return false;
  }
  s = gStates.Get(h);
  if (!s || !ValidItem(*s, i)) return false;
  return ChangeState(h, i, (s->items[(size_t)i].state & ~mask) | (state & mask));
}

void EnsureVisible(HWND h, ListState &s, int i) {
  const int shown = VisibleRows(h, s);
  if (i < s.top) s.top = i;
  else if (i >= s.top + shown) s.top = i - shown + 1;
  ClampTop(h, s);
}

// Selects item `i` alone and gives it the focus, as the user does.
void UserSelect(HWND h, int i) {
  if (!SetState(h, i, kSelFocus, kSelFocus, true)) return;
  if (ListState *s = gStates.Get(h); s && ValidItem(*s, i)) {
    const int top = s->top;
    EnsureVisible(h, *s, i);
    if (s->top != top) Redraw(h);
  }
}

// Takes the selection from every item, as a click on no item does.
void UserDeselectAll(HWND h) {
  for (int j = 0;; j++) {
    ListState *s = gStates.Get(h);
    if (!s || !ValidItem(*s, j)) break;
    const UINT cur = s->items[(size_t)j].state;
    if (cur & LVIS_SELECTED) ChangeState(h, j, cur & ~(UINT)LVIS_SELECTED);
  }
}

int InsertPosition(HWND h, const ListState &s, int wanted, const std::u16string &text) {
  const DWORD style = StyleOf(h);
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    const bool down = (style & LVS_SORTDESCENDING) != 0;
    int at = 0;
    while (at < (int)s.items.size()) {
      const int c = CompareNoCase(s.items[(size_t)at].texts[0], text);
      if (down ? c < 0 : c > 0) break;
      at++;
    }
    return at;
  }
  return std::max(0, std::min(wanted, (int)s.items.size()));
}

LRESULT Insert(HWND h, ListState &s, const LVITEMW *in) {
  if (!in || in->iSubItem != 0) return -1;
  Item item;
  if (in->mask & LVIF_TEXT) SetSubText(item, 0, in->pszText);
  if (in->mask & LVIF_PARAM) item.param = in->lParam;
  if (in->mask & LVIF_IMAGE) item.image = in->iImage;
  if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  UINT later = 0;
  if (in->mask & LVIF_STATE) {
    item.state = in->state & in->stateMask & ~kSelFocus;
    later = in->state & in->stateMask & kSelFocus;
  }
  const int at = InsertPosition(h, s, in->iItem, item.texts[0]);
  const LPARAM param = item.param;
  s.items.insert(s.items.begin() + at, std::move(item));
  if (s.mark >= at) s.mark++;
  Redraw(h);
  NotifyItem(h, LVN_INSERTITEM, at, 0, 0, 0, 0, param);
  if (later) SetState(h, at, later, later, false);
  return at;
}

bool Delete(HWND h, int i) {
  ListState *s = gStates.Get(h);
  if (!s || !ValidItem(*s, i)) return false;
  NotifyItem(h, LVN_DELETEITEM, i, 0, 0, 0, 0, s->items[(size_t)i].param);
  s = gStates.Get(h);
  if (!s || !ValidItem(*s, i)) return false;
  s->items.erase(s->items.begin() + i);
  if (s->mark == i) s->mark = -1;
  else if (s->mark > i) s->mark--;
  ClampTop(h, *s);
  Redraw(h);
  return true;
}

void DeleteAll(HWND h) {
  ListState *s = gStates.Get(h);
  if (!s || s->items.empty()) return;
  if (!NotifyItem(h, LVN_DELETEALLITEMS, -1, 0, 0, 0, 0, 0)) {
    for (int j = 0;; j++) {
      s = gStates.Get(h);
      if (!s || !ValidItem(*s, j)) break;
      NotifyItem(h, LVN_DELETEITEM, j, 0, 0, 0, 0, s->items[(size_t)j].param);
    }
  }
  if ((s = gStates.Get(h)) == nullptr) return;
  s->items.clear();
  s->top = 0;
  s->mark = -1;
  Redraw(h);
}

bool GetItem(const ListState &s, LVITEMW &out) {
  if (!ValidItem(s, out.iItem) || !ValidSubItem(s, out.iSubItem)) return false;
  const Item &item = s.items[(size_t)out.iItem];
  if (out.mask & LVIF_TEXT) CopyText(TextOfSub(item, out.iSubItem), out.pszText, out.cchTextMax);
  if (out.mask & LVIF_PARAM) out.lParam = item.param;
  if (out.mask & LVIF_STATE) out.state = item.state & out.stateMask;
  if (out.mask & LVIF_IMAGE) out.iImage = item.image;
  if (out.mask & LVIF_INDENT) out.iIndent = item.indent;
  return true;
}

bool SetItem(HWND h, ListState &s, const LVITEMW &in) {
  if (!ValidItem(s, in.iItem) || !ValidSubItem(s, in.iSubItem)) return false;
  Item &item = s.items[(size_t)in.iItem];
  if (in.mask & LVIF_TEXT) SetSubText(item, in.iSubItem, in.pszText);
  if (in.iSubItem == 0) {
    if (in.mask & LVIF_PARAM) item.param = in.lParam;
    if (in.mask & LVIF_IMAGE) item.image = in.iImage;
    if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
  }
  RedrawRow(h, s, in.iItem);
  if (in.iSubItem == 0 && (in.mask & LVIF_STATE) && in.stateMask) return SetState(h, in.iItem, in.state, in.stateMask, false);
  return true;
}

int NextItem(const ListState &s, int start, UINT flags) {
  const UINT want = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
  auto matches = [&](int j) { return (s.items[(size_t)j].state & want) == want; };
  const int count = (int)s.items.size();
  if (flags & (LVNI_TOLEFT | LVNI_TORIGHT)) return -1;  // one column of rows
  if (flags & LVNI_ABOVE) {
    if (start < 0) return -1;
    for (int j = std::min(start, count) - 1; j >= 0; j--)
      if (matches(j)) return j;
    return -1;
  }
  for (int j = std::max(start + 1, 0); j < count; j++)
    if (matches(j)) return j;
  return -1;
}

// The item under client point `p` (-1 for none), with the LVHT_ flags and the column.
int HitTest(HWND h, const ListState &s, POINT p, UINT *flags, int *column) {
  RECT rc;
  GetClientRect(h, &rc);
  *flags = 0;
  *column = -1;
  if (p.x < rc.left) *flags |= LVHT_TOLEFT;
  if (p.x >= rc.right) *flags |= LVHT_TORIGHT;
  if (p.y < rc.top) *flags |= LVHT_ABOVE;
  if (p.y >= rc.bottom) *flags |= LVHT_BELOW;
  if (*flags) return -1;
  for (int j = 0, x = 0; j < (int)s.columns.size(); x += s.columns[(size_t)j].cx, j++)
    if (p.x >= x && p.x < x + s.columns[(size_t)j].cx) *column = j;
  const int header = HeaderHeight(h, s);
  const int at = p.y < header ? -1 : s.top + (int)(p.y - header) / RowHeight(h, s);
  if (at < 0 || at >= (int)s.items.size() || p.x >= TotalWidth(h, s)) {
    *flags = LVHT_NOWHERE;
    return -1;
  }
  *flags = LVHT_ONITEMLABEL;
  return at;
}

LRESULT ItemRect(HWND h, const ListState &s, int i, RECT *out) {
  if (!out || !ValidItem(s, i)) return FALSE;
  const int code = (int)out->left;
  RECT r = RowRect(h, s, i);
  const int indent = s.items[(size_t)i].indent;
  switch (code) {
    case LVIR_BOUNDS:
    case LVIR_SELECTBOUNDS:
      break;
    case LVIR_ICON:  // no image lists: an empty box where an icon would start
      r.left = r.right = std::min((LONG)indent, r.right);
      break;
    case LVIR_LABEL:
      r.left = std::min((LONG)indent, r.right);
      r.right = s.columns.empty() ? r.right : s.columns[0].cx;
      break;
    default:
      return FALSE;
  }
  *out = r;
  return TRUE;
}

int TextWidthOf(const ListState &s, const std::u16string &text) { return TextMeasure(s.font).Width(text); }

bool SetColumnWidth(HWND h, ListState &s, int col, int cx) {
  if (col < 0 || col >= (int)s.columns.size()) return false;
  Column &c = s.columns[(size_t)col];
  if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
    int widest = cx == LVSCW_AUTOSIZE_USEHEADER ? TextWidthOf(s, c.text) : 0;
    for (const Item &item : s.items) widest = std::max(widest, TextWidthOf(s, TextOfSub(item, col)));
    int width = widest + 2 * kTextPad;
    if (cx == LVSCW_AUTOSIZE_USEHEADER && col + 1 == (int)s.columns.size()) {
      // The last column also fills what is left of the client width.
      RECT rc;
      GetClientRect(h, &rc);
      width = std::max(width, (int)rc.right - ColumnLeft(s, col));
    }
    c.cx = width;
  } else {
    c.cx = std::max(0, cx);
  }
  Redraw(h);
  return true;
}

void FromColumn(Column &c, const LVCOLUMNW &in) {
  if (in.mask & LVCF_FMT) c.fmt = in.fmt;
  if (in.mask & LVCF_WIDTH) c.cx = std::max(0, in.cx);
  if (in.mask & LVCF_TEXT) c.text = in.pszText && in.pszText != LPSTR_TEXTCALLBACKW ? std::u16string(in.pszText) : u"";
  if (in.mask & LVCF_SUBITEM) c.subItem = std::max(0, in.iSubItem);
  if (in.mask & LVCF_IMAGE) c.image = in.iImage;
}

UINT Align(const ListState &s, int col) {
  if (col == 0) return DT_LEFT;  // the first column is always left-aligned
  const int fmt = s.columns[(size_t)col].fmt & LVCFMT_JUSTIFYMASK;
  return fmt == LVCFMT_RIGHT ? DT_RIGHT : fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

void PaintHeader(HWND h, const ListState &s, HDC dc, const RECT &rc, bool enabled) {
  const int height = HeaderHeight(h, s);
  if (height <= 0) return;
  FillSys(dc, RECT{rc.left, 0, rc.right, height}, COLOR_BTNFACE);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  for (int j = 0, x = 0; j < (int)s.columns.size(); x += s.columns[(size_t)j].cx, j++) {
    const Column &c = s.columns[(size_t)j];
    if (c.cx <= 0) continue;
    const RECT cell = {x, 0, x + c.cx, height};
    FillSys(dc, RECT{cell.right - 1, 1, cell.right, height - 1}, COLOR_BTNSHADOW);
    RECT label = {cell.left + kTextPad, 0, cell.right - kTextPad, height};
    if (!c.text.empty() && label.right > label.left)
      DrawTextW(dc, (LPCWSTR)c.text.c_str(), (int)c.text.size(), &label,
                Align(s, j) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  FillSys(dc, RECT{rc.left, height - 1, rc.right, height}, COLOR_BTNSHADOW);
}

void Paint(HWND h, ListState &s, WPARAM dcGiven) {
  Painter p(h, dcGiven, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  const RECT &rc = p.client();
  const bool enabled = IsWindowEnabled(h) != FALSE;
  const DWORD style = StyleOf(h);
  if (!enabled) {
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  } else if (s.background != (COLORREF)CLR_NONE) {
    HBRUSH brush = CreateSolidBrush(s.background);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
  }
  SetBkMode(dc, TRANSPARENT);
  PaintHeader(h, s, dc, rc, enabled);
  const int header = HeaderHeight(h, s);
  // The rows are clipped below the header; the clip the context had comes back afterwards.
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  const bool hadClip = saved && GetClipRgn(dc, saved) == 1;
  IntersectClipRect(dc, rc.left, header, rc.right, rc.bottom);
  const bool showSelection = s.focus || (style & LVS_SHOWSELALWAYS);
  const HWND owner = GetParent(h);
  for (int i = s.top; i < (int)s.items.size(); i++) {
    const RECT row = RowRect(h, s, i);
    if (row.top >= rc.bottom) break;
    const Item &item = s.items[(size_t)i];
    const bool selected = (item.state & LVIS_SELECTED) && showSelection;
    const bool focused = s.focus && (item.state & LVIS_FOCUSED);
    if (OwnerDrawn(h)) {
      UINT state = 0;
      if (selected) state |= ODS_SELECTED;
      if (focused) state |= ODS_FOCUS;
      if (!enabled) state |= ODS_DISABLED;
      DrawItem(owner, ODT_LISTVIEW, plat::user::ctl::IdOf(h), i, ODA_DRAWENTIRE, state, h, dc, row, (ULONG_PTR)item.param);
      // The owner may have left the state of the context changed, and the parent may have
      // changed the list: the rows are read afresh.
      if (gStates.Get(h) != &s) break;
      SetBkMode(dc, TRANSPARENT);
      continue;
    }
    // The first column's label, or the whole row with LVS_EX_FULLROWSELECT, shows the selection.
    RECT mark = row;
    if (!(s.exStyle & LVS_EX_FULLROWSELECT) && !s.columns.empty()) mark.right = s.columns[0].cx;
    mark.left = std::min(mark.right, (LONG)item.indent);
    if (selected) FillSys(dc, mark, !enabled ? COLOR_BTNFACE : s.focus ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    const int columns = std::max(1, (int)s.columns.size());
    for (int j = 0, x = 0; j < columns; j++) {
      const int width = s.columns.empty() ? (int)rc.right : s.columns[(size_t)j].cx;
      const bool lit = selected && enabled && s.focus && (j == 0 || (s.exStyle & LVS_EX_FULLROWSELECT));
      SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : lit ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      RECT label = {x + kTextPad + (j == 0 ? item.indent : 0), row.top, x + width - kTextPad, row.bottom};
      const std::u16string &text = TextOfSub(item, j);
      if (!text.empty() && label.right > label.left)
        DrawTextW(dc, (LPCWSTR)text.c_str(), (int)text.size(), &label,
                  Align(s, s.columns.empty() ? 0 : j) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
      x += width;
    }
    if (focused) DrawFocusRect(dc, &mark);
  }
  SelectClipRgn(dc, hadClip ? saved : nullptr);
  if (saved) DeleteObject(saved);
}

// LVM_FINDITEMW: the first item after `start` (-1: from the first item) whose parameter, or
// text (case-insensitive; whole or, with LVFI_PARTIAL or LVFI_SUBSTRING, its beginning), matches;
// LVFI_WRAP goes on from the first item up to `start`, which is never found itself.
int FindItem(const ListState &s, int start, const LVFINDINFOW *find) {
  const int count = (int)s.items.size();
  if (!find || count == 0 || (find->flags & LVFI_NEARESTXY)) return -1;
  const bool byParam = (find->flags & LVFI_PARAM) != 0;
  const bool partial = (find->flags & (LVFI_PARTIAL | LVFI_SUBSTRING)) != 0;
  if (!byParam && !find->psz) return -1;
  const std::u16string_view key = byParam ? std::u16string_view() : std::u16string_view(find->psz);
  const int from = start < 0 || start >= count ? 0 : start + 1;
  const int span = start < 0 || start >= count ? count : (find->flags & LVFI_WRAP) ? count - 1 : count - from;
  for (int k = 0; k < span; k++) {
    const int i = (from + k) % count;
    const Item &item = s.items[(size_t)i];
    const bool hit = byParam ? item.param == find->lParam
                             : partial ? StartsNoCase(item.texts[0], key) : CompareNoCase(item.texts[0], key) == 0;
    if (hit) return i;
  }
  return -1;
}

void Key(HWND h, ListState &s, WPARAM key) {
  const int count = (int)s.items.size();
  if (count == 0) return;
  int at = NextItem(s, -1, LVNI_FOCUSED);
  if (at < 0) at = NextItem(s, -1, LVNI_SELECTED);
  const int page = VisibleRows(h, s);
  int to;
  switch (key) {
    case VK_UP: to = at < 0 ? 0 : at - 1; break;
    case VK_DOWN: to = at < 0 ? 0 : at + 1; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    case VK_PRIOR: to = at - page + 1; break;
    case VK_NEXT: to = at + page - 1; break;
    case VK_SPACE: to = at < 0 ? 0 : at; break;
    default: return;
  }
  UserSelect(h, std::max(0, std::min(to, count - 1)));
}

// NM_CLICK, NM_DBLCLK, NM_RCLICK and NM_RDBLCLK: the item and column under the point and the
// modifier keys held.
void NotifyClick(HWND h, UINT code, int item, int column, POINT p, WPARAM keys) {
  NMITEMACTIVATE nm = {};
  nm.iItem = item;
  nm.iSubItem = std::max(column, 0);
  nm.ptAction = p;
  if (keys & MK_CONTROL) nm.uKeyFlags |= LVKF_CONTROL;
  if (keys & MK_SHIFT) nm.uKeyFlags |= LVKF_SHIFT;
  if (GetKeyState(VK_MENU) < 0) nm.uKeyFlags |= LVKF_ALT;
  NotifyParent(h, code, &nm.hdr);
}

void Mouse(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  ListState *s = gStates.Get(h);
  if (!s) return;
  POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
  if (GetFocus() != h) SetFocus(h);
  if (!(s = gStates.Get(h))) return;
  if (p.y >= 0 && p.y < HeaderHeight(h, *s)) {
    // The header: a click on a column title tells the parent unless the titles are no buttons.
    UINT flags = 0;
    int column = -1;
    HitTest(h, *s, p, &flags, &column);
    if (msg == WM_LBUTTONDOWN && column >= 0 && !(StyleOf(h) & LVS_NOSORTHEADER))
      NotifyItem(h, LVN_COLUMNCLICK, -1, column, 0, 0, 0, 0);
    return;
  }
  UINT flags = 0;
  int column = -1;
  const int hit = HitTest(h, *s, p, &flags, &column);
  const bool right = msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK;
  if (hit >= 0) {
    // The right button keeps a selection that already holds the item.
    if (!right || !(s->items[(size_t)hit].state & LVIS_SELECTED)) UserSelect(h, hit);
  } else if (!right) {
    UserDeselectAll(h);
  }
  const UINT code = msg == WM_LBUTTONDOWN    ? NM_CLICK
                    : msg == WM_LBUTTONDBLCLK ? NM_DBLCLK
                    : msg == WM_RBUTTONDOWN   ? NM_RCLICK
                                              : NM_RDBLCLK;
  NotifyClick(h, code, hit, column, p, wParam);
}

LRESULT CALLBACK ListProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    ListState *s = gStates.Make(h);
    if (HWND parent = GetParent(h)) s->font = (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  ListState *s = gStates.Get(h);
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_CREATE:
      if (OwnerDrawn(h)) {
        MEASUREITEMSTRUCT mi = {ODT_LISTVIEW, (UINT)plat::user::ctl::IdOf(h), 0, 0,
                                (UINT)(LineHeight(s->font) + kRowPad), 0};
        SendMessageW(GetParent(h), WM_MEASUREITEM, (WPARAM)plat::user::ctl::IdOf(h), (LPARAM)&mi);
        if ((s = gStates.Get(h)) != nullptr && mi.itemHeight > 0)
          s->ownerHeight = (int)std::min<UINT>(mi.itemHeight, kMaxRowHeight);
      }
      return 0;
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_DESTROY:
      // The items still held are announced as deleted before the window goes.
      DeleteAll(h);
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
      ClampTop(h, *s);
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
    case WM_SIZE:
      ClampTop(h, *s);
      Redraw(h);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      s->focus = msg == WM_SETFOCUS;
      Redraw(h);
      NMHDR hdr = {};
      NotifyParent(h, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &hdr);
      return 0;
    }
    case WM_ENABLE:
      Redraw(h);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      Mouse(h, msg, wParam, lParam);
      return 0;
    case WM_KEYDOWN:
      Key(h, *s, wParam);
      return 0;
    case WM_MOUSEWHEEL: {
      const int delta = (short)HIWORD(wParam);
      s->top -= delta / kWheelDelta * 3;
      ClampTop(h, *s);
      Redraw(h);
      return 0;
    }
    case LVM_GETITEMCOUNT:
      return (LRESULT)s->items.size();
    case LVM_INSERTITEMW:
      return Insert(h, *s, (const LVITEMW *)lParam);
    case LVM_DELETEITEM:
      return Delete(h, (int)wParam) ? TRUE : FALSE;
    case LVM_DELETEALLITEMS:
      DeleteAll(h);
      return TRUE;
    case LVM_GETITEMW: {
      LVITEMW *out = (LVITEMW *)lParam;
      return out && GetItem(*s, *out) ? TRUE : FALSE;
    }
    case LVM_SETITEMW: {
      const LVITEMW *in = (const LVITEMW *)lParam;
      return in && SetItem(h, *s, *in) ? TRUE : FALSE;
    }
    case LVM_GETITEMTEXTW: {
      LVITEMW *out = (LVITEMW *)lParam;
      const int i = (int)wParam;
      if (!out || !ValidItem(*s, i) || !ValidSubItem(*s, out->iSubItem)) {
        if (out) CopyText(u"", out->pszText, out->cchTextMax);
        return 0;
      }
      return CopyText(TextOfSub(s->items[(size_t)i], out->iSubItem), out->pszText, out->cchTextMax);
    }
    case LVM_SETITEMTEXTW: {
      const LVITEMW *in = (const LVITEMW *)lParam;
      const int i = (int)wParam;
      if (!in || !ValidItem(*s, i) || !ValidSubItem(*s, in->iSubItem)) return FALSE;
      SetSubText(s->items[(size_t)i], in->iSubItem, in->pszText);
      RedrawRow(h, *s, i);
      return TRUE;
    }
    case LVM_SETITEMSTATE: {
      const LVITEMW *in = (const LVITEMW *)lParam;
      if (!in) return FALSE;
      return SetState(h, (int)wParam, in->state, in->stateMask, false) ? TRUE : FALSE;
    }
    case LVM_GETITEMSTATE: {
      const int i = (int)wParam;
      return ValidItem(*s, i) ? (LRESULT)(s->items[(size_t)i].state & (UINT)lParam) : 0;
    }
    case LVM_GETNEXTITEM:
      return NextItem(*s, (int)wParam, LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT: {
      LRESULT n = 0;
      for (const Item &item : s->items) n += (item.state & LVIS_SELECTED) ? 1 : 0;
      return n;
    }
    case LVM_GETSELECTIONMARK:
      return s->mark;
    case LVM_SETSELECTIONMARK: {
      const int old = s->mark;
      s->mark = ValidItem(*s, (int)lParam) ? (int)lParam : -1;
      return old;
    }
    case LVM_GETITEMRECT:
      return ItemRect(h, *s, (int)wParam, (RECT *)lParam);
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      LVHITTESTINFO *info = (LVHITTESTINFO *)lParam;
      if (!info) return -1;
      int column = -1;
      info->iItem = HitTest(h, *s, info->pt, &info->flags, &column);
      info->iSubItem = info->iItem >= 0 ? std::max(column, 0) : 0;
      return info->iItem;
    }
    case LVM_ENSUREVISIBLE: {
      const int i = (int)wParam;
      if (!ValidItem(*s, i)) return FALSE;
      EnsureVisible(h, *s, i);
      Redraw(h);
      return TRUE;
    }
    case LVM_REDRAWITEMS: {
      const int last = std::min((int)lParam, (int)s->items.size() - 1);
      for (int i = std::max((int)wParam, 0); i <= last; i++) RedrawRow(h, *s, i);
      return TRUE;
    }
    case LVM_GETTOPINDEX:
      return s->top;
    case LVM_GETCOUNTPERPAGE:
      return VisibleRows(h, *s);
    case LVM_INSERTCOLUMNW: {
      const LVCOLUMNW *in = (const LVCOLUMNW *)lParam;
      if (!in) return -1;
      const int at = std::max(0, std::min((int)wParam, (int)s->columns.size()));
      Column c;
      c.subItem = at;
      FromColumn(c, *in);
      s->columns.insert(s->columns.begin() + at, std::move(c));
      for (Item &item : s->items)
        if (at > 0 && (int)item.texts.size() > at) item.texts.insert(item.texts.begin() + at, std::u16string());
      Redraw(h);
      return at;
    }
    case LVM_DELETECOLUMN: {
      const int col = (int)wParam;
      if (col < 0 || col >= (int)s->columns.size()) return FALSE;
      s->columns.erase(s->columns.begin() + col);
      const int drop = std::max(col, 1);
      for (Item &item : s->items)
        if ((int)item.texts.size() > drop) item.texts.erase(item.texts.begin() + drop);
      Redraw(h);
      return TRUE;
    }
    case LVM_GETCOLUMNW: {
      LVCOLUMNW *out = (LVCOLUMNW *)lParam;
      const int col = (int)wParam;
      if (!out || col < 0 || col >= (int)s->columns.size()) return FALSE;
      const Column &c = s->columns[(size_t)col];
      if (out->mask & LVCF_FMT) out->fmt = c.fmt;
      if (out->mask & LVCF_WIDTH) out->cx = c.cx;
      if (out->mask & LVCF_TEXT) CopyText(c.text, out->pszText, out->cchTextMax);
      if (out->mask & LVCF_SUBITEM) out->iSubItem = c.subItem;
      if (out->mask & LVCF_IMAGE) out->iImage = c.image;
      if (out->mask & LVCF_ORDER) out->iOrder = col;
      return TRUE;
    }
    case LVM_SETCOLUMNW: {
      const LVCOLUMNW *in = (const LVCOLUMNW *)lParam;
      const int col = (int)wParam;
      if (!in || col < 0 || col >= (int)s->columns.size()) return FALSE;
      FromColumn(s->columns[(size_t)col], *in);
      Redraw(h);
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
      const int col = (int)wParam;
      return col >= 0 && col < (int)s->columns.size() ? s->columns[(size_t)col].cx : 0;
    }
    case LVM_SETCOLUMNWIDTH:
      return SetColumnWidth(h, *s, (int)wParam, (short)LOWORD(lParam)) ? TRUE : FALSE;
    case LVM_FINDITEMW:
      return FindItem(*s, (int)wParam, (const LVFINDINFOW *)lParam);
    case LVM_GETBKCOLOR:
      return (LRESULT)s->background;
    case LVM_SETBKCOLOR:
      s->background = (COLORREF)lParam;
      return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD old = s->exStyle;
      const DWORD mask = wParam ? (DWORD)wParam : 0xFFFFFFFFu;
      s->exStyle = (old & ~mask) | ((DWORD)lParam & mask);
      Redraw(h);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return s->exStyle;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

plat::user::ControlProc ListViewProc() { return ListProc; }

}  // namespace plat::comctl
