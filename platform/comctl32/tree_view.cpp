// The tree view (class "SysTreeView32"): an outline of items, each with a text, a parameter and
// its child items, drawn flat (the machine has no themes) with the font the parent gives it.
//
// Items are named by handles the control hands out; a handle that names no item of this control
// is refused (FALSE or null), never followed. TVM_SELECTITEM with TVGN_CARET asks the parent with
// TVN_SELCHANGINGW (a nonzero answer keeps the selection), selects the item, expands its
// collapsed ancestors and tells the parent with TVN_SELCHANGEDW (action TVC_UNKNOWN); a click on
// an item does the same with TVC_BYMOUSE, the arrow keys with TVC_BYKEYBOARD. TVM_EXPAND sends
// no notifications; a click on an item's button, a double click or the keys that expand and
// collapse send TVN_ITEMEXPANDINGW (a nonzero answer refuses) and TVN_ITEMEXPANDEDW. Every
// deleted item is announced with TVN_DELETEITEMW, children before their parent.
//
// Caveats: no scroll bars (the outline scrolls with TVM_SELECTITEM TVGN_FIRSTVISIBLE,
// TVM_ENSUREVISIBLE, the keyboard and the mouse wheel), no image lists, no label editing, no
// drag and drop, no tooltips, no check boxes. Deleting the selected item leaves no item
// selected and sends no selection notifications. TVM_SETINDENT keeps the width within 4-1024.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "commctrl.h"
#include "platform/comctl32/tree_view.h"
#include "platform/user32/ctl_common.h"

namespace plat::comctl {

namespace {

using namespace plat::user::ctl;

// An id of 0 doubles as the null handle, so a root's parent, an empty selection and a failed
// lookup share one value.
typedef ULONG_PTR ItemId;  // 0 none; handles are the ids themselves

// Items refer to each other by id, not by pointer, so a link is looked up again at each use. An
// item's id stands in exactly one list: its parent's kids, or the roots when parent is 0.
struct Item {
  std::u16string text;
  LPARAM param = 0;
  UINT state = 0;
  // The images are only stored and handed back. children is the parent window's claim that the
  // item has child items; it counts while kids is empty, so a button can show before any child is
  // inserted.
  int image = 0, selectedImage = 0, children = 0;
  ItemId parent = 0;
  std::vector<ItemId> kids;
};

// The map owns the items, while roots and each item's kids hold only ids, in display order. A
// change to one side must be matched in the other, as Insert and DeleteTree do.
struct TreeState {
  std::map<ItemId, Item> items;
  std::vector<ItemId> roots;
  // Counts up from 1 and does not go back, so the handle of a deleted item finds nothing instead
  // of naming a newer item.
  ItemId nextId = 1;
  ItemId caret = 0, dropHilite = 0;
  // A row index, not an item: it must be clamped again with ClampTop whenever rows disappear or
  // the number of rows that fit changes.
  int top = 0;      // index of the first visible row among the expanded rows
  int indent = 19;  // pixels per level
  bool focus = false;
  HFONT font = nullptr;
};

StateTable<TreeState> gStates;

// Layout in pixels: rows of the line height plus kRowPad; an item's button box and lines take
// one indent column left of its text, which starts kTextPad after it.
constexpr int kRowPad = 3, kTextPad = 3, kButton = 9;
constexpr int kMinIndent = 4, kMaxIndent = 1024;
constexpr int kWheelDelta = 120;  // one notch of the mouse wheel scrolls three rows

struct Row {
  ItemId id;
  int depth;
};

// This overload hides the IdOf for windows that the using directive brings in, which is why
// NotifyParent calls that one by its full name.
ItemId IdOf(HTREEITEM h) { return (ItemId)h; }
HTREEITEM HandleOf(ItemId id) { return (HTREEITEM)id; }

// Ids from outside must pass through here first: indexing the map with an unknown id would add an
// empty item. The pointer stays valid while other items come and go, until this item itself is
// erased.
Item *Find(TreeState &s, ItemId id) {
  auto it = s.items.find(id);
  return it == s.items.end() ? nullptr : &it->second;
}

// Returns the list itself, not a copy, so DeleteTree can erase from it. The item must still be in
// the map together with its parent.
std::vector<ItemId> &SiblingsOf(TreeState &s, const Item &item) {
  if (item.parent) return s.items[item.parent].kids;
  return s.roots;
}

bool HasChildren(const Item &item) { return !item.kids.empty() || item.children > 0; }
bool Expanded(const Item &item) { return (item.state & TVIS_EXPANDED) != 0; }

// The rows shown when scrolled to the top: roots and the children of expanded items.
void AddRows(TreeState &s, const std::vector<ItemId> &ids, int depth, std::vector<Row> &out) {
  // Depth first, each item before its kids. With roots A and D, where A is expanded and holds B
  // and C, the rows are A 0, B 1, C 1, D 0. An expanded bit on an item without kids adds no rows.
  for (ItemId id : ids) {
    out.push_back({id, depth});
    const Item &item = s.items[id];
    if (Expanded(item)) AddRows(s, item.kids, depth + 1, out);
  }
}
std::vector<Row> Rows(TreeState &s) {
  std::vector<Row> out;
  AddRows(s, s.roots, 0, out);
  return out;
}

// Gives -1 for an item that exists but lies under a collapsed ancestor, as well as for an unknown
// id.
int RowIndexOf(const std::vector<Row> &rows, ItemId id) {
  for (size_t i = 0; i < rows.size(); i++)
    if (rows[i].id == id) return (int)i;
  return -1;
}

int RowHeight(const TreeState &s) { return LineHeight(s.font) + kRowPad; }
// Counts whole rows only: 100 pixels at a row height of 16 give 6, although Paint also draws the
// cut-off seventh. The minimum of 1 keeps paging and scrolling arithmetic meaningful in a tiny
// window.
int VisibleRows(HWND h, const TreeState &s) {
  RECT rc;
  GetClientRect(h, &rc);
  return std::max(1, (int)(rc.bottom - rc.top) / RowHeight(s));
}

// Left edge of an item's text at `depth`: one column per level, one more for the root lines.
int TextLeft(HWND h, const TreeState &s, int depth) {
  // With an indent of 19, text at depth 1 starts at 1 * 19 + 3 = 22, or at 2 * 19 + 3 = 41 when
  // roots have a column of their own for lines or buttons.
  const DWORD style = StyleOf(h);
  const bool rootColumn = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
  return (depth + (rootColumn ? 1 : 0)) * s.indent + kTextPad;
}

int TextWidthOf(const TreeState &s, const std::u16string &text) { return TextMeasure(s.font).Width(text); }

// With 10 rows of which 6 fit, top can be at most 4, so 7 becomes 4. When all rows fit the
// difference is zero or negative and the outer max yields 0.
void ClampTop(HWND h, TreeState &s) {
  const int count = (int)Rows(s).size();
  s.top = std::max(0, std::min(s.top, count - VisibleRows(h, s)));
}

void Redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// The header is the first member of the larger notification structures, so the parent can read the
// whole structure through lParam. Without a parent the answer is 0, which callers take as consent.
// The parent's code runs inside this call and may delete items, so callers must look up their
// state and items again afterwards.
LRESULT NotifyParent(HWND h, UINT code, NMHDR *hdr) {
  HWND parent = GetParent(h);
  if (!parent) return 0;
  hdr->hwndFrom = h;
  hdr->idFrom = (UINT_PTR)plat::user::ctl::IdOf(h);
  hdr->code = code;
  return SendMessageW(parent, WM_NOTIFY, hdr->idFrom, (LPARAM)hdr);
}

// For id 0 or an item already gone, state and param keep the zeros the caller initialised them
// with; only the handle is filled in.
void Describe(TreeState &s, ItemId id, TVITEMW &out) {
  out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  out.hItem = HandleOf(id);
  if (const Item *item = id ? Find(s, id) : nullptr) {
    out.state = item->state;
    out.lParam = item->param;
  }
}

// Both items are described before the message is sent, and the state is not touched after it, so
// the parent may change the tree while it answers.
LRESULT NotifyTree(HWND h, UINT code, UINT action, ItemId oldId, ItemId newId) {
  TreeState *s = gStates.Get(h);
  if (!s) return 0;
  NMTREEVIEWW nm = {};
  nm.action = action;
  Describe(*s, oldId, nm.itemOld);
  Describe(*s, newId, nm.itemNew);
  return NotifyParent(h, code, &nm.hdr);
}

// Expands or collapses `id` (TVE_ action); with `notify` as the user does it. True when done.
bool Expand(HWND h, ItemId id, UINT action, bool notify) {
  TreeState *s = gStates.Get(h);
  Item *item = s ? Find(*s, id) : nullptr;
  if (!item) return false;
  // The low two bits choose the action; flags such as TVE_COLLAPSERESET lie above them and are
  // tested separately.
  const UINT what = action & 0x3;
  bool open = what == TVE_EXPAND || (what == TVE_TOGGLE && !Expanded(*item));
  if (what != TVE_EXPAND && what != TVE_COLLAPSE && what != TVE_TOGGLE) return false;
  // An item with only a claimed child count passes, so the parent can insert the real kids while
  // it answers TVN_ITEMEXPANDINGW.
  if (open && !HasChildren(*item)) return false;
  // An item already in the wanted state counts as success, without notifications or a redraw.
  if (open == Expanded(*item)) return true;
  if (notify) {
    if (NotifyTree(h, TVN_ITEMEXPANDINGW, open ? TVE_EXPAND : TVE_COLLAPSE, 0, id)) return false;
    // The parent may have deleted the item or the window while answering, so neither old pointer
    // can be used again.
    s = gStates.Get(h);
    item = s ? Find(*s, id) : nullptr;
    if (!item) return false;
  }
  // TVIS_EXPANDEDONCE outlives a plain collapse, so it records that the item has been open before.
  item->state = open ? (item->state | TVIS_EXPANDED | TVIS_EXPANDEDONCE) : (item->state & ~TVIS_EXPANDED);
  if (!open && (action & TVE_COLLAPSERESET)) {
    item->state &= ~TVIS_EXPANDEDONCE;
  }
  // A collapse removes rows and can leave top beyond the last full page.
  ClampTop(h, *s);
  Redraw(h);
  if (notify) NotifyTree(h, TVN_ITEMEXPANDEDW, open ? TVE_EXPAND : TVE_COLLAPSE, 0, id);
  return true;
}

void EnsureVisible(HWND h, TreeState &s, ItemId id) {
  // The ancestors are opened first because a row under a collapsed one has no index. The id must
  // exist, since the map is indexed without a check.
  for (ItemId up = s.items[id].parent; up; up = s.items[up].parent) s.items[up].state |= TVIS_EXPANDED;
  std::vector<Row> rows = Rows(s);
  int at = RowIndexOf(rows, id);
  int shown = VisibleRows(h, s);
  // Scrolls as little as possible: a row above the view becomes the first, a row below it the
  // last. With 6 rows shown and top 0, row 9 gives 9 - 6 + 1 = 4, so rows 4 to 9 show.
  if (at < s.top) s.top = at;
  else if (at >= s.top + shown) s.top = at - shown + 1;
  ClampTop(h, s);
}

// Moves the selection to `id` (0 clears it). True when the selection is on `id` afterwards.
bool Select(HWND h, ItemId id, UINT action) {
  TreeState *s = gStates.Get(h);
  if (!s || (id && !Find(*s, id))) return false;
  const ItemId old = s->caret;
  // Selecting the current item again asks and tells the parent nothing.
  if (old == id) {
    if (id) EnsureVisible(h, *s, id);
    return true;
  }
  if (NotifyTree(h, TVN_SELCHANGINGW, action, old, id)) return false;
  // The parent may have deleted the target while it was asked, so both the state and the id are
  // checked afresh.
  s = gStates.Get(h);
  if (!s || (id && !Find(*s, id))) return false;
  // Takes the mark off the current caret rather than off old, because the parent's code may have
  // moved the selection in the meantime.
  if (Item *was = Find(*s, s->caret)) was->state &= ~TVIS_SELECTED;
  s->caret = id;
  if (id) {
    s->items[id].state |= TVIS_SELECTED;
    EnsureVisible(h, *s, id);
  }
  Redraw(h);
  // Comes last, when the tree is consistent again, because the parent may change it from here. The
  // old item is described with its state after the change, without TVIS_SELECTED.
  NotifyTree(h, TVN_SELCHANGEDW, action, old, id);
  return true;
}

void DeleteTree(HWND h, ItemId id) {
  TreeState *s = gStates.Get(h);
  Item *item = s ? Find(*s, id) : nullptr;
  if (!item) return;
  // A copy, because each deleted kid removes itself from item->kids during the loop. A kid the
  // parent has deleted meanwhile is no longer found, and its call returns at once.
  std::vector<ItemId> kids = item->kids;
  for (ItemId kid : kids) DeleteTree(h, kid);
  // Sent while the item is still in the map, so that itemOld carries its param and the parent can
  // release what it refers to.
  NotifyTree(h, TVN_DELETEITEMW, 0, id, 0);
  s = gStates.Get(h);
  item = s ? Find(*s, id) : nullptr;
  if (!item) return;
  // The id leaves its sibling list before the item is erased, since finding that list needs the
  // item's parent field.
  std::vector<ItemId> &siblings = SiblingsOf(*s, *item);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
  // Both marks must let go of the id, or TVGN_CARET and TVGN_DROPHILITE would hand out a handle
  // that names no item.
  if (s->caret == id) s->caret = 0;
  if (s->dropHilite == id) s->dropHilite = 0;
  s->items.erase(id);
}

void SetItem(Item &item, const TVITEMW &in) {
  // LPSTR_TEXTCALLBACKW is a marker value and not a readable pointer; it leaves the stored text as
  // it was.
  if ((in.mask & TVIF_TEXT) && in.pszText && in.pszText != LPSTR_TEXTCALLBACKW) item.text = in.pszText;
  if (in.mask & TVIF_PARAM) item.param = in.lParam;
  if (in.mask & TVIF_IMAGE) item.image = in.iImage;
  if (in.mask & TVIF_SELECTEDIMAGE) item.selectedImage = in.iSelectedImage;
  if (in.mask & TVIF_CHILDREN) item.children = in.cChildren;
  // Selection goes only through TVM_SELECTITEM.
  if (in.mask & TVIF_STATE) {
    // Bits outside the mask keep their value. With state 0x20, a stateMask of 0x12 and a new state
    // of 0x10, the selected bit 0x02 drops out of the mask and the result is 0x30.
    const UINT mask = in.stateMask & ~(UINT)TVIS_SELECTED;
    item.state = (item.state & ~mask) | (in.state & mask);
  }
}

void GetItem(const Item &item, TVITEMW &out) {
  if ((out.mask & TVIF_TEXT) && out.pszText && out.cchTextMax > 0) {
    // Room is kept for the terminating zero: a buffer of 5 takes 4 characters of a longer text.
    // The test for a positive cchTextMax keeps the subtraction from wrapping round.
    size_t n = std::min(item.text.size(), (size_t)out.cchTextMax - 1);
    std::copy(item.text.begin(), item.text.begin() + (ptrdiff_t)n, out.pszText);
    out.pszText[n] = 0;
  }
  if (out.mask & TVIF_PARAM) out.lParam = item.param;
  if (out.mask & TVIF_IMAGE) out.iImage = item.image;
  if (out.mask & TVIF_SELECTEDIMAGE) out.iSelectedImage = item.selectedImage;
  // Answers 0 or 1, not a number of kids. Real kids outweigh the claimed count, and a negative
  // claim reads as 0.
  if (out.mask & TVIF_CHILDREN) out.cChildren = item.kids.empty() ? (item.children > 0 ? 1 : 0) : 1;
  if (out.mask & TVIF_STATE) out.state = item.state & out.stateMask;
}

LRESULT Insert(HWND h, TreeState &s, const TVINSERTSTRUCTW *in) {
  if (!in) return 0;
  ItemId parent = 0;
  if (in->hParent && in->hParent != TVI_ROOT) {
    parent = IdOf(in->hParent);
    // A parent handle that names no item refuses the insertion before anything has changed.
    if (!Find(s, parent)) return 0;
  }
  std::vector<ItemId> &siblings = parent ? s.items[parent].kids : s.roots;
  Item item;
  item.parent = parent;
  SetItem(item, in->item);
  item.state &= ~(UINT)TVIS_SELECTED;
  size_t at = siblings.size();
  if (in->hInsertAfter == TVI_FIRST) {
    at = 0;
  } else if (in->hInsertAfter == TVI_SORT) {
    // Goes before the first sibling with a greater text, ignoring case, and thus after equal ones:
    // "Pear" among "apple", "pear" lands at index 2. The result is sorted only if the siblings
    // already were.
    at = 0;
    while (at < siblings.size() && CompareNoCase(s.items[siblings[at]].text, item.text) <= 0) at++;
  } else if (in->hInsertAfter && in->hInsertAfter != TVI_LAST) {
    // After a sibling; an item that is no sibling puts the new one last.
    auto it = std::find(siblings.begin(), siblings.end(), IdOf(in->hInsertAfter));
    if (it != siblings.end()) at = (size_t)(it - siblings.begin()) + 1;
  }
  // The id goes into the sibling list and the map together, with no message to the parent in
  // between. top needs no clamping, because an added row cannot make it too large.
  const ItemId id = s.nextId++;
  siblings.insert(siblings.begin() + (ptrdiff_t)at, id);
  s.items[id] = std::move(item);
  Redraw(h);
  return (LRESULT)HandleOf(id);
}

ItemId NextItem(HWND h, TreeState &s, UINT relation, ItemId id) {
  // The relations up to TVGN_LASTVISIBLE ignore id, so a null handle is fine for them; those after
  // need an existing item.
  if (relation == TVGN_ROOT) return s.roots.empty() ? 0 : s.roots[0];
  if (relation == TVGN_CARET) return s.caret;
  if (relation == TVGN_DROPHILITE) return s.dropHilite;
  std::vector<Row> rows = Rows(s);
  if (relation == TVGN_FIRSTVISIBLE) return s.top < (int)rows.size() ? rows[(size_t)s.top].id : 0;
  if (relation == TVGN_LASTVISIBLE) {
    // The last expanded item (the documented meaning: not limited to the client area).
    (void)h;
    return rows.empty() ? 0 : rows.back().id;
  }
  Item *item = Find(s, id);
  if (!item) return 0;
  switch (relation) {
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      const std::vector<ItemId> &siblings = SiblingsOf(s, *item);
      auto it = std::find(siblings.begin(), siblings.end(), id);
      // Every item stands in its own sibling list, so the search succeeds and stepping to it + 1
      // is valid. The last sibling has no next and gives 0.
      if (relation == TVGN_NEXT) return it + 1 < siblings.end() ? *(it + 1) : 0;
      return it != siblings.begin() ? *(it - 1) : 0;
    }
    case TVGN_PARENT:
      return item->parent;
    case TVGN_CHILD:
      return item->kids.empty() ? 0 : item->kids[0];
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      int at = RowIndexOf(rows, id);
      // An item under a collapsed ancestor has no row and so no visible neighbours. Visible here
      // means present among the expanded rows, even when scrolled out of the window.
      if (at < 0) return 0;
      at += relation == TVGN_NEXTVISIBLE ? 1 : -1;
      return at >= 0 && at < (int)rows.size() ? rows[(size_t)at].id : 0;
    }
    default:
      return 0;
  }
}

// The rectangle of row `at` (an index into the expanded rows), whole row or text only.
RECT RowRect(HWND h, const TreeState &s, const Row &row, int at, bool textOnly) {
  RECT rc;
  GetClientRect(h, &rc);
  // Rows above the first visible one get a negative y: with top 4 and a height of 16, row 3 starts
  // at -16 and row 6 at 32.
  const int y = (at - s.top) * RowHeight(s);
  if (!textOnly) return RECT{rc.left, y, rc.right, y + RowHeight(s)};
  // The map's index operator has no const form. Nothing is added as long as the row comes from
  // Rows, whose ids all exist.
  TreeState &state = const_cast<TreeState &>(s);
  const int left = TextLeft(h, s, row.depth);
  // The 4 extra pixels leave 2 on each side of the text; Paint starts the label 2 pixels in to
  // match.
  return RECT{left, y, left + TextWidthOf(s, state.items[row.id].text) + 4, y + RowHeight(s)};
}

ItemId HitTest(HWND h, TreeState &s, POINT p, UINT *flags) {
  RECT rc;
  GetClientRect(h, &rc);
  *flags = 0;
  if (p.x < rc.left) *flags |= TVHT_TOLEFT;
  if (p.x >= rc.right) *flags |= TVHT_TORIGHT;
  if (p.y < rc.top) *flags |= TVHT_ABOVE;
  if (p.y >= rc.bottom) *flags |= TVHT_BELOW;
  // Outside the client area the flags can combine, such as above and to the left, and no item is
  // hit.
  if (*flags) return 0;
  std::vector<Row> rows = Rows(s);
  // With top 4 and a row height of 16, a point at y 40 falls on row 4 + 2 = 6.
  const int at = s.top + (int)p.y / RowHeight(s);
  if (p.y < 0 || at >= (int)rows.size()) {
    *flags = TVHT_NOWHERE;
    return 0;
  }
  const Row &row = rows[(size_t)at];
  const RECT text = RowRect(h, s, row, at, true);
  // The item's whole column counts as its button, not just the drawn box. With text at 41 and an
  // indent of 19, the button area runs from 19 up to the text.
  const int buttonLeft = text.left - kTextPad - s.indent;
  if (p.x >= text.left && p.x < text.right) *flags = TVHT_ONITEMLABEL;
  else if (p.x >= text.right) *flags = TVHT_ONITEMRIGHT;
  else if (p.x >= buttonLeft && HasChildren(s.items[row.id]) && (StyleOf(h) & TVS_HASBUTTONS)) *flags = TVHT_ONITEMBUTTON;
  else *flags = TVHT_ONITEMINDENT;
  return row.id;
}

// The outline's lines, solid in the shadow colour.
void LineV(HDC dc, int x, int y0, int y1) { FillSys(dc, RECT{x, y0, x + 1, y1}, COLOR_BTNSHADOW); }
void LineH(HDC dc, int x0, int x1, int y) { FillSys(dc, RECT{x0, y, x1, y + 1}, COLOR_BTNSHADOW); }

void Paint(HWND h, TreeState &s, WPARAM dcGiven) {
  Painter p(h, dcGiven, s.font);
  HDC dc = p.dc();
  if (!dc) return;
  const RECT &rc = p.client();
  const bool enabled = IsWindowEnabled(h) != FALSE;
  FillRect(dc, &rc, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  const DWORD style = StyleOf(h);
  std::vector<Row> rows = Rows(s);
  const int height = RowHeight(s);
  SetBkMode(dc, TRANSPARENT);
  // Starts at the first visible row and stops at the first one that begins below the client area,
  // so a partly visible last row is still drawn.
  for (int at = s.top; at < (int)rows.size(); at++) {
    const Row &row = rows[(size_t)at];
    const Item &item = s.items[row.id];
    const RECT text = RowRect(h, s, row, at, true);
    if (text.top >= rc.bottom) break;
    const int midY = text.top + height / 2;
    // With text at 41 and an indent of 19 the column spans 19 to 38, and its centre is 41 - 3 - 9
    // = 29.
    const int column = text.left - kTextPad - s.indent / 2;  // the centre of the item's own column
    // False for roots without a root column: their text starts at 3, which puts the column at -19,
    // so they get neither lines nor a button.
    const bool column0 = text.left - kTextPad - s.indent >= 0;
    if ((style & TVS_HASLINES) && column0) {
      LineH(dc, column, text.left - 1, midY);
      const bool hasNext = NextItem(h, s, TVGN_NEXT, row.id) != 0;
      const bool hasParentOrPrev = item.parent || NextItem(h, s, TVGN_PREVIOUS, row.id) != 0;
      // The upper half joins a parent or previous sibling, the lower half a next one. A last child
      // stops at midY + 1, so its vertical line still covers the corner pixel of the horizontal
      // one.
      LineV(dc, column, hasParentOrPrev ? text.top : midY, hasNext ? text.bottom : midY + 1);
      // The lines of the ancestors that have siblings below.
      int x = column;
      for (ItemId up = item.parent; up; up = s.items[up].parent) {
        // Each ancestor is one column further left, and its line runs through this row only if a
        // later sibling must be reached. Without a root column a child's centre is 10, its root's
        // is -9, and the latter is skipped.
        x -= s.indent;
        if (x >= 0 && NextItem(h, s, TVGN_NEXT, up)) LineV(dc, x, text.top, text.bottom);
      }
    }
    if ((style & TVS_HASBUTTONS) && HasChildren(item) && column0) {
      RECT box = {column - kButton / 2, midY - kButton / 2, column - kButton / 2 + kButton, midY - kButton / 2 + kButton};
      // The box is filled after the lines are drawn so that they do not show through it.
      FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
      FrameSys(dc, box, COLOR_GRAYTEXT);
      FillSys(dc, RECT{box.left + 2, midY, box.right - 2, midY + 1}, COLOR_WINDOWTEXT);
      // The horizontal stroke alone is a minus; this second one turns it into a plus for a
      // collapsed item.
      if (!Expanded(item)) FillSys(dc, RECT{column, box.top + 2, column + 1, box.bottom - 2}, COLOR_WINDOWTEXT);
    }
    const bool selected = row.id == s.caret || row.id == s.dropHilite;
    // A drop target is highlighted regardless of focus. The selected item without focus shows only
    // with TVS_SHOWSELALWAYS, and then in the button face colour.
    const bool showSelection = selected && (s.focus || row.id == s.dropHilite || (style & TVS_SHOWSELALWAYS));
    if (showSelection) {
      FillSys(dc, text, s.focus || row.id == s.dropHilite ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
      SetTextColor(dc, GetSysColor(s.focus || row.id == s.dropHilite ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    } else {
      SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    }
    RECT label = {text.left + 2, text.top, text.right, text.bottom};
    if (!item.text.empty())
      DrawTextW(dc, (LPCWSTR)item.text.c_str(), (int)item.text.size(), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (selected && s.focus && row.id == s.caret) DrawFocusRect(dc, &text);
  }
}

void Key(HWND h, TreeState &s, WPARAM key) {
  std::vector<Row> rows = Rows(s);
  if (rows.empty()) return;
  // Copied because the calls below run the parent's code; what they are given is an id, which they
  // check themselves.
  const ItemId caret = s.caret;
  Item *item = Find(s, caret);
  // Is -1 when nothing is selected or the selected item is hidden under a collapsed ancestor. Up
  // and Down then go to the first row.
  const int at = RowIndexOf(rows, caret);
  auto selectRow = [&](int index) {
    // Clamping makes keys at either end stay on the first or last row instead of leaving the list.
    index = std::max(0, std::min(index, (int)rows.size() - 1));
    Select(h, rows[(size_t)index].id, TVC_BYKEYBOARD);
  };
  const int page = VisibleRows(h, s);
  switch (key) {
    case VK_UP:
      selectRow(at < 0 ? 0 : at - 1);
      break;
    case VK_DOWN:
      selectRow(at < 0 ? 0 : at + 1);
      break;
    case VK_HOME:
      selectRow(0);
      break;
    case VK_END:
      selectRow((int)rows.size() - 1);
      break;
    case VK_PRIOR:
      // One row of the old page stays in view: with 6 rows visible, Page Up from row 9 goes to row
      // 4.
      selectRow(at - page + 1);
      break;
    case VK_NEXT:
      selectRow(at + page - 1);
      break;
    case VK_LEFT:
      if (!item) break;
      // The first Left closes an open item, the next moves to its parent. An expanded bit without
      // children does not count as open here.
      if (Expanded(*item) && HasChildren(*item)) Expand(h, caret, TVE_COLLAPSE, true);
      else if (item->parent) Select(h, item->parent, TVC_BYKEYBOARD);
      break;
    case VK_RIGHT:
      if (!item || !HasChildren(*item)) break;
      // The first Right opens the item, the next enters its first kid. Claimed children that were
      // not inserted give nothing to enter.
      if (!Expanded(*item)) Expand(h, caret, TVE_EXPAND, true);
      else if (!item->kids.empty()) Select(h, item->kids[0], TVC_BYKEYBOARD);
      break;
    case VK_ADD:
      if (item) Expand(h, caret, TVE_EXPAND, true);
      break;
    case VK_SUBTRACT:
      if (item) Expand(h, caret, TVE_COLLAPSE, true);
      break;
    default:
      break;
  }
}

LRESULT CALLBACK TreeProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    TreeState *s = gStates.Make(h);
    // Takes over the parent's font at creation, until a WM_SETFONT replaces it.
    if (HWND parent = GetParent(h)) s->font = (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0);
    return DefWindowProcW(h, msg, wParam, lParam);
  }
  TreeState *s = gStates.Get(h);
  // Covers messages that arrive before WM_NCCREATE or after WM_NCDESTROY, when the window has no
  // state.
  if (!s) return DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      gStates.Drop(h);
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_DESTROY:
      // Every item is announced as deleted before the window goes.
      while (TreeState *left = gStates.Get(h)) {
        // The state is fetched anew each round and the first root taken afresh, because DeleteTree
        // runs the parent's code and changes the list.
        if (left->roots.empty()) break;
        DeleteTree(h, left->roots.front());
      }
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
      Paint(h, *s, wParam);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background is erased, since Paint fills the whole client area itself; erasing
      // first would only flicker.
      return 1;
    case WM_SETFONT:
      s->font = (HFONT)wParam;
      // Another font changes the row height and with it how many rows fit.
      ClampTop(h, *s);
      if (LOWORD(lParam)) Redraw(h);
      return 0;
    case WM_GETFONT:
      return (LRESULT)s->font;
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
    case WM_LBUTTONDBLCLK: {
      // The halves are signed: the cast keeps coordinates left of or above the client area
      // negative.
      POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
      UINT flags = 0;
      // The hit is taken before the focus moves, because WM_SETFOCUS notifies the parent, whose
      // code may scroll or change the tree. Expand and Select check the id again.
      const ItemId hit = HitTest(h, *s, p, &flags);
      if (GetFocus() != h) SetFocus(h);
      if (hit && (flags & TVHT_ONITEMBUTTON)) {
        // A press on the button leaves the selection alone.
        Expand(h, hit, TVE_TOGGLE, true);
      } else if (hit && (flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT))) {
        Select(h, hit, TVC_BYMOUSE);
        if (msg == WM_LBUTTONDBLCLK) {
          NMHDR hdr = {};
          // A nonzero answer to NM_DBLCLK means the parent has dealt with the double click, and
          // the item is not toggled.
          if (!NotifyParent(h, NM_DBLCLK, &hdr)) Expand(h, hit, TVE_TOGGLE, true);
          return 0;
        }
      }
      if (msg == WM_LBUTTONDOWN) {
        NMHDR hdr = {};
        // Sent after the selection has changed, and also when the press hit no item.
        NotifyParent(h, NM_CLICK, &hdr);
      }
      return 0;
    }
    case WM_RBUTTONDOWN: {
      NMHDR hdr = {};
      NotifyParent(h, NM_RCLICK, &hdr);
      return 0;
    }
    case WM_KEYDOWN: {
      Key(h, *s, wParam);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      const int delta = (short)HIWORD(wParam);
      // The wheel turned away from the user gives a positive delta and scrolls up: 240 takes 6 off
      // top, and -120 adds 3.
      s->top -= delta / kWheelDelta * 3;
      ClampTop(h, *s);
      Redraw(h);
      return 0;
    }
    case TVM_INSERTITEMW:
      return Insert(h, *s, (const TVINSERTSTRUCTW *)lParam);
    case TVM_DELETEITEM: {
      const HTREEITEM which = (HTREEITEM)lParam;
      if (!which || which == TVI_ROOT) {
        // A null handle or TVI_ROOT empties the whole outline, root by root.
        while (TreeState *left = gStates.Get(h)) {
          if (left->roots.empty()) break;
          DeleteTree(h, left->roots.front());
        }
        if (TreeState *left = gStates.Get(h)) left->top = 0;
        Redraw(h);
        return TRUE;
      }
      if (!Find(*s, IdOf(which))) return FALSE;
      DeleteTree(h, IdOf(which));
      // The notifications may have ended the window's state, so it is looked up again before use.
      if (TreeState *left = gStates.Get(h)) ClampTop(h, *left);
      Redraw(h);
      return TRUE;
    }
    case TVM_EXPAND:
      return Expand(h, IdOf((HTREEITEM)lParam), (UINT)wParam, false) ? TRUE : FALSE;
    case TVM_GETNEXTITEM:
      return (LRESULT)HandleOf(NextItem(h, *s, (UINT)wParam, IdOf((HTREEITEM)lParam)));
    case TVM_SELECTITEM: {
      const ItemId id = IdOf((HTREEITEM)lParam);
      if (id && !Find(*s, id)) return FALSE;
      switch (wParam) {
        case TVGN_CARET:
          return Select(h, id, TVC_UNKNOWN) ? TRUE : FALSE;
        case TVGN_DROPHILITE:
          // The old target loses its mark first. Id 0 finds no item here, so the first highlight
          // and clearing it need no special case.
          if (Item *was = Find(*s, s->dropHilite)) was->state &= ~TVIS_DROPHILITED;
          s->dropHilite = id;
          if (id) s->items[id].state |= TVIS_DROPHILITED;
          Redraw(h);
          return TRUE;
        case TVGN_FIRSTVISIBLE: {
          if (!id) return FALSE;
          // Opens the ancestors so that the item has a row index for the next line.
          EnsureVisible(h, *s, id);
          s->top = RowIndexOf(Rows(*s), id);
          // Near the end the item cannot become the first row: of 10 rows with 6 shown, asking for
          // row 8 gives top 4.
          ClampTop(h, *s);
          Redraw(h);
          return TRUE;
        }
        default:
          return FALSE;
      }
    }
    case TVM_ENSUREVISIBLE: {
      const ItemId id = IdOf((HTREEITEM)lParam);
      if (!Find(*s, id)) return FALSE;
      EnsureVisible(h, *s, id);
      Redraw(h);
      return TRUE;
    }
    case TVM_GETITEMW: {
      TVITEMW *out = (TVITEMW *)lParam;
      const Item *item = out ? Find(*s, IdOf(out->hItem)) : nullptr;
      if (!item) return FALSE;
      GetItem(*item, *out);
      return TRUE;
    }
    case TVM_SETITEMW: {
      const TVITEMW *in = (const TVITEMW *)lParam;
      Item *item = in ? Find(*s, IdOf(in->hItem)) : nullptr;
      if (!item) return FALSE;
      SetItem(*item, *in);
      // The state bits may include TVIS_EXPANDED, so setting an item can add or remove rows.
      ClampTop(h, *s);
      Redraw(h);
      return TRUE;
    }
    case TVM_GETITEMSTATE: {
      const Item *item = Find(*s, IdOf((HTREEITEM)wParam));
      return item ? (LRESULT)(item->state & (UINT)lParam) : 0;
    }
    case TVM_GETCOUNT:
      // Counts all items, those under collapsed ancestors included.
      return (LRESULT)s->items.size();
    case TVM_GETINDENT:
      return s->indent;
    case TVM_SETINDENT:
      // Below the minimum the minimum; the machine also keeps widths within kMaxIndent.
      s->indent = (int)std::min<WPARAM>(std::max<WPARAM>(wParam, kMinIndent), kMaxIndent);
      Redraw(h);
      return 0;
    case TVM_GETITEMHEIGHT:
      return RowHeight(*s);
    case TVM_GETVISIBLECOUNT:
      return VisibleRows(h, *s);
    case TVM_GETITEMRECT: {
      RECT *out = (RECT *)lParam;
      if (!out) return FALSE;
      HTREEITEM which;
      // The caller passes the item's handle in the first bytes of the rectangle that receives the
      // answer. It must be read before the result overwrites it, and memcpy does so without
      // treating a RECT as a handle.
      memcpy(&which, out, sizeof which);
      std::vector<Row> rows = Rows(*s);
      const int at = RowIndexOf(rows, IdOf(which));
      // Only rows that fit whole count as visible, so a cut-off row at the bottom gives FALSE and
      // the rectangle stays untouched.
      if (at < 0 || at < s->top || at >= s->top + VisibleRows(h, *s)) return FALSE;
      *out = RowRect(h, *s, rows[(size_t)at], at, wParam != 0);
      return TRUE;
    }
    case TVM_HITTEST: {
      TVHITTESTINFO *info = (TVHITTESTINFO *)lParam;
      if (!info) return 0;
      // The caller's structure is both input and output: the point is read from it, and the flags
      // and the item are written back.
      info->hItem = HandleOf(HitTest(h, *s, info->pt, &info->flags));
      return (LRESULT)info->hItem;
    }
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

}  // namespace

plat::user::ControlProc TreeViewProc() { return TreeProc; }

}  // namespace plat::comctl
