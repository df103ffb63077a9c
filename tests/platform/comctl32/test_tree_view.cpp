// The tree view: inserting at the documented positions, the item relations, getting and setting
// items, expanding, selecting with the parent's consent (TVN_SELCHANGINGW may refuse) and the
// notifications a user's clicks and keys send, deleting with TVN_DELETEITEMW, handles that name
// no item, and painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_tree_view {

namespace {

// Drives a tree view through window messages and simulated mouse input, then checks its answers,
// item states, notifications and pixels. The parent's window procedure turns each WM_NOTIFY into
// one of these entries in gSeen, and two refusal flags decide how it answers the control. A test
// builds its items, sets a flag if it wants a refusal, acts, then compares the recorded codes, so
// it clears gSeen right before a step whose notifications it counts. The record and flags are
// globals because the window procedure has no access to the fixture, and SetUp resets them for
// each test.
struct Seen {
  UINT code;
  UINT action;
  HTREEITEM oldItem, newItem;
  LPARAM oldParam, newParam;
};
std::vector<Seen> gSeen;          // the WM_NOTIFY the parent received from the tree view
bool gRefuseSelection = false;    // the parent's answer to TVN_SELCHANGINGW
bool gRefuseExpansion = false;    // and to TVN_ITEMEXPANDINGW
HTREEITEM gCaretAtChanging = nullptr;

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY) {
    const NMHDR *hdr = (const NMHDR *)lParam;
    Seen seen = {hdr->code, 0, nullptr, nullptr, 0, 0};
    // Only these codes are read as NMTREEVIEWW. Others, such as NM_CLICK, may carry a smaller
    // structure, so they keep just the code, with null handles and zeros.
    if (hdr->code == TVN_SELCHANGINGW || hdr->code == TVN_SELCHANGEDW || hdr->code == TVN_DELETEITEMW ||
        hdr->code == TVN_ITEMEXPANDINGW || hdr->code == TVN_ITEMEXPANDEDW) {
      const NMTREEVIEWW *nm = (const NMTREEVIEWW *)lParam;
      seen = {hdr->code, nm->action, nm->itemOld.hItem, nm->itemNew.hItem, nm->itemOld.lParam, nm->itemNew.lParam};
    }
    gSeen.push_back(seen);
    if (hdr->code == TVN_SELCHANGINGW) {
      // Asks the control for its caret while it is still waiting for the parent's answer, which
      // shows whether the selection had already moved when the parent was asked.
      gCaretAtChanging = (HTREEITEM)SendMessageW(hdr->hwndFrom, TVM_GETNEXTITEM, TVGN_CARET, 0);
      // True becomes a nonzero result, which forbids the change; false becomes 0 and allows it.
      return gRefuseSelection;
    }
    if (hdr->code == TVN_ITEMEXPANDINGW) return gRefuseExpansion;
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

class TreeViewTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gSeen.clear();
    gRefuseSelection = gRefuseExpansion = false;
    // The static initializer runs once per process, so the class is registered by the first test
    // and later tests only check the stored atom.
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = u"TreeTestParent";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    parent = CreateWindowExW(0, u"TreeTestParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    tree = CreateWindowExW(0, WC_TREEVIEWW, u"",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 10, 10,
                           300, 200, parent, (HMENU)(LONG_PTR)88, nullptr, nullptr);
    ASSERT_NE(tree, nullptr);
  }
  void TearDown() override {
    // Destroying the parent also destroys the tree, its child. The check covers a SetUp that
    // stopped before the parent existed, since gtest still runs TearDown then.
    if (parent) DestroyWindow(parent);
    MachineTest::TearDown();
  }
  // Sends one insertion with text and parameter and returns the new handle, or null when the
  // control refuses. The cast is there because pszText is not const, though an insertion only
  // reads it.
  HTREEITEM Insert(HTREEITEM under, HTREEITEM after, const char16_t *text, LPARAM param = 0) {
    TVINSERTSTRUCTW in = {};
    in.hParent = under;
    in.hInsertAfter = after;
    in.item.mask = TVIF_TEXT | TVIF_PARAM;
    in.item.pszText = (LPWSTR)text;
    in.item.lParam = param;
    return (HTREEITEM)SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&in);
  }
  std::u16string Text(HTREEITEM item) {
    WCHAR buf[32] = {};
    TVITEMW get = {};
    get.mask = TVIF_TEXT;
    get.hItem = item;
    get.pszText = buf;
    get.cchTextMax = 32;
    // A failed read gives a marker instead of an empty string, so a handle that names no item can
    // be told from an item with an empty label.
    if (!SendMessageW(tree, TVM_GETITEMW, 0, (LPARAM)&get)) return u"<none>";
    return buf;
  }
  HTREEITEM Next(UINT relation, HTREEITEM item = nullptr) {
    return (HTREEITEM)SendMessageW(tree, TVM_GETNEXTITEM, relation, (LPARAM)item);
  }
  // The texts of the children of `under` (TVI_ROOT: the roots) in order.
  std::vector<std::u16string> Children(HTREEITEM under) {
    std::vector<std::u16string> out;
    // TVI_ROOT is a special value, not an item, so the first root is fetched by its own relation.
    // The limit of 50 ends the walk even if the sibling links formed a loop.
    HTREEITEM at = under == TVI_ROOT ? Next(TVGN_ROOT) : Next(TVGN_CHILD, under);
    for (; at && out.size() < 50; at = Next(TVGN_NEXT, at)) out.push_back(Text(at));
    return out;
  }
  UINT State(HTREEITEM item, UINT mask) { return (UINT)SendMessageW(tree, TVM_GETITEMSTATE, (WPARAM)item, mask); }
  POINT Middle(HTREEITEM item) {
    RECT r = {};
    // TVM_GETITEMRECT reads the item handle from the first bytes of the same RECT it fills, so the
    // handle must be copied in before each call. TRUE asks for the label's rectangle rather than
    // the whole row, which makes the result a point on the text.
    memcpy(&r, &item, sizeof item);
    EXPECT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Presses and releases at a client point, pumping after each so the control handles one before
  // the next arrives. With `twice`, the clock does not advance between the two presses, so the
  // second counts as a double click.
  void Click(POINT client, bool twice = false) {
    ClientToScreen(tree, &client);
    ZeptUiAdvance(1000);  // no double click with the click before
    for (int n = 0; n < (twice ? 2 : 1); n++) {
      ZeptUiMouseButton(client.x, client.y, ZEPT_UI_LEFT, TRUE);
      ZeptUiPump();
      ZeptUiMouseButton(client.x, client.y, ZEPT_UI_LEFT, FALSE);
      ZeptUiPump();
    }
  }
  std::vector<UINT> Codes() {
    std::vector<UINT> out;
    for (const Seen &s : gSeen) out.push_back(s.code);
    return out;
  }
  HWND parent = nullptr, tree = nullptr;
};

TEST_F(TreeViewTest, InsertsAtTheDocumentedPositions) {
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Next(TVGN_ROOT), nullptr);
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"B");
  HTREEITEM a = Insert(nullptr, TVI_FIRST, u"A");  // a null parent is the root as well
  HTREEITEM d = Insert(TVI_ROOT, TVI_LAST, u"D");
  HTREEITEM c = Insert(TVI_ROOT, b, u"C");        // after a sibling
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(Children(TVI_ROOT), (std::vector<std::u16string>{u"A", u"B", u"C", u"D"}));
  Insert(b, TVI_LAST, u"b3");
  // b3 is already there, so the sorted inserts must land before, between and after: b1, B2, b3,
  // b4. By character code B2 would come first, as 'B' is less than 'b'.
  Insert(b, TVI_SORT, u"b1");
  Insert(b, TVI_SORT, u"B2");  // sorted without case
  Insert(b, TVI_SORT, u"b4");
  EXPECT_EQ(Children(b), (std::vector<std::u16string>{u"b1", u"B2", u"b3", u"b4"}));
  // An item of another parent as the position puts the new one last.
  Insert(b, a, u"b5");
  EXPECT_EQ(Children(b).back(), u"b5");
  // Four roots and five children of b. The refused inserts below must leave this count alone.
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 9);
  // A parent that is no item of the control, or no structure: refused.
  EXPECT_EQ(Insert((HTREEITEM)(ULONG_PTR)0x7777, TVI_LAST, u"x"), nullptr);
  EXPECT_EQ(SendMessageW(tree, TVM_INSERTITEMW, 0, 0), 0);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 9);
}

TEST_F(TreeViewTest, RelationsGetAndSet) {
  HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, u"A", 1);
  HTREEITEM a1 = Insert(a, TVI_LAST, u"a1", 2);
  HTREEITEM a2 = Insert(a, TVI_LAST, u"a2", 3);
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"B", 4);
  // These rows run while a is still collapsed. a1 has no previous sibling although its parent
  // stands above it, and no next visible item because it is not visible itself. The last row
  // starts from a handle that names no item.
  const struct {
    UINT relation;
    HTREEITEM from, want;
  } rows[] = {
      {TVGN_NEXT, a, b},    {TVGN_NEXT, b, nullptr},   {TVGN_PREVIOUS, b, a},  {TVGN_PREVIOUS, a1, nullptr},
      {TVGN_PARENT, a2, a}, {TVGN_PARENT, a, nullptr}, {TVGN_CHILD, a, a1},    {TVGN_CHILD, b, nullptr},  // 4
      {TVGN_NEXTVISIBLE, a, b},  // a is collapsed: its children are not visible
      {TVGN_NEXTVISIBLE, a1, nullptr}, {TVGN_LASTVISIBLE, nullptr, b}, {TVGN_FIRSTVISIBLE, nullptr, a},
      {TVGN_CARET, nullptr, nullptr}, {TVGN_NEXT, (HTREEITEM)(ULONG_PTR)0x5555, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) EXPECT_EQ(Next(rows[i].relation, rows[i].from), rows[i].want) << "row " << i;
  // Expanded, the children are visible rows.
  EXPECT_TRUE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)a));
  // The visible order is now a, a1, a2, b, so the row above b is a child of a and no longer a.
  EXPECT_EQ(Next(TVGN_NEXTVISIBLE, a), a1);
  EXPECT_EQ(Next(TVGN_PREVIOUSVISIBLE, b), a2);
  EXPECT_EQ(State(a, TVIS_EXPANDED), (UINT)TVIS_EXPANDED);
  // Items: text cut to the buffer, parameter, state under its mask.
  WCHAR small[2] = {u'?', u'?'};
  TVITEMW get = {};
  get.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
  get.hItem = a;
  get.pszText = small;
  // Room for one character and the terminator, so "A" just fits.
  get.cchTextMax = 2;
  // Bold is asked for but not set on a, so the state must come back as expanded alone.
  get.stateMask = TVIS_EXPANDED | TVIS_BOLD;
  ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, (LPARAM)&get));
  EXPECT_EQ(std::u16string(small), u"A");
  EXPECT_EQ(get.lParam, 1);
  EXPECT_EQ(get.state, (UINT)TVIS_EXPANDED);
  // A flag that children exist, not their number: a has two.
  EXPECT_EQ(get.cChildren, 1);
  TVITEMW set = {};
  set.mask = TVIF_TEXT | TVIF_STATE;
  set.hItem = b;
  set.pszText = (LPWSTR)u"Bee";
  set.state = TVIS_BOLD | TVIS_SELECTED;  // selection is not set this way
  set.stateMask = TVIS_BOLD | TVIS_SELECTED;
  EXPECT_TRUE(SendMessageW(tree, TVM_SETITEMW, 0, (LPARAM)&set));
  EXPECT_EQ(Text(b), u"Bee");
  // The mask 0xFF takes in the selected bit too, so an answer of bold alone shows that the request
  // to select was dropped.
  EXPECT_EQ(State(b, 0xFF), (UINT)TVIS_BOLD);
  set.hItem = (HTREEITEM)(ULONG_PTR)0x6666;
  EXPECT_FALSE(SendMessageW(tree, TVM_SETITEMW, 0, (LPARAM)&set));
  EXPECT_FALSE(SendMessageW(tree, TVM_GETITEMW, 0, 0));
  // TVM_EXPAND: no notifications; an item without children does not expand.
  EXPECT_TRUE(SendMessageW(tree, TVM_EXPAND, TVE_COLLAPSE, (LPARAM)a));
  EXPECT_TRUE(SendMessageW(tree, TVM_EXPAND, TVE_TOGGLE, (LPARAM)a));
  EXPECT_FALSE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)b));
  EXPECT_FALSE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)(ULONG_PTR)0x5555));
  // gSeen was not cleared in this test, so this also covers the inserts and TVM_SETITEMW.
  EXPECT_TRUE(gSeen.empty());
}

TEST_F(TreeViewTest, SelectionAsksTheParentAndExpandsTheWay) {
  HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, u"A", 10);
  HTREEITEM a1 = Insert(a, TVI_LAST, u"a1", 11);
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"B", 20);
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a1));
  EXPECT_EQ(Next(TVGN_CARET), a1);
  EXPECT_EQ(State(a, TVIS_EXPANDED), (UINT)TVIS_EXPANDED);  // the collapsed parent opened
  EXPECT_EQ(State(a1, TVIS_SELECTED), (UINT)TVIS_SELECTED);
  // Exactly two entries: neither the inserts nor the opening of a on the way to a1 sent a
  // notification.
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].code, TVN_SELCHANGINGW);
  EXPECT_EQ(gCaretAtChanging, nullptr);  // asked before the change
  EXPECT_EQ(gSeen[1].code, TVN_SELCHANGEDW);
  // The cause is unknown because a message made the selection, not the mouse or the keyboard.
  EXPECT_EQ(gSeen[1].action, (UINT)TVC_UNKNOWN);
  EXPECT_EQ(gSeen[1].newItem, a1);
  EXPECT_EQ(gSeen[1].newParam, 11);
  EXPECT_EQ(gSeen[1].oldItem, nullptr);
  // Refused: the selection stays, no SELCHANGED.
  gSeen.clear();
  gRefuseSelection = true;
  EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)b));
  EXPECT_EQ(Next(TVGN_CARET), a1);
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGINGW}));
  // The flag must go back, or clearing the selection further down would be refused as well.
  gRefuseSelection = false;
  // The same item again: nothing to ask.
  gSeen.clear();
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a1));
  EXPECT_TRUE(gSeen.empty());
  // Unknown handle; relation not supported.
  EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)(ULONG_PTR)0x4444));
  EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_NEXT, (LPARAM)b));
  // Null clears the selection, with both notifications.
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, 0));
  EXPECT_EQ(Next(TVGN_CARET), nullptr);
  EXPECT_EQ(State(a1, TVIS_SELECTED), 0u);
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGINGW, TVN_SELCHANGEDW}));
  // First visible and drop highlight.
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_DROPHILITE, (LPARAM)b));
  EXPECT_EQ(Next(TVGN_DROPHILITE), b);
  EXPECT_EQ(State(b, TVIS_DROPHILITED), (UINT)TVIS_DROPHILITED);
  EXPECT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, (LPARAM)a));
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), a);
}

TEST_F(TreeViewTest, ClicksAndKeysNotifyWithTheirCause) {
  HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, u"Alpha");
  HTREEITEM a1 = Insert(a, TVI_LAST, u"alpha one");
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"Beta");
  Click(Middle(b));
  EXPECT_EQ(Next(TVGN_CARET), b);
  EXPECT_EQ(GetFocus(), tree);
  // The entries are checked from the end, so anything sent before the selection change does not
  // matter.
  ASSERT_GE(gSeen.size(), 3u);
  EXPECT_EQ(gSeen[gSeen.size() - 2].code, TVN_SELCHANGEDW);
  EXPECT_EQ(gSeen[gSeen.size() - 2].action, (UINT)TVC_BYMOUSE);
  EXPECT_EQ(gSeen.back().code, NM_CLICK);
  // The button of a collapsed item expands it, asking the parent first; a refusal keeps it.
  gSeen.clear();
  gRefuseExpansion = true;
  POINT button = Middle(a);
  RECT text = {};
  memcpy(&text, &a, sizeof a);
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&text);
  // The button lies left of the label, about half an indent away. With an indent of 19 the point
  // is 3 + 9 = 12 pixels left of the text, at the row's middle height.
  button.x = text.left - 3 - (LONG)SendMessageW(tree, TVM_GETINDENT, 0, 0) / 2;
  Click(button);
  EXPECT_EQ(State(a, TVIS_EXPANDED), 0u);
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW, NM_CLICK}));
  gRefuseExpansion = false;
  gSeen.clear();
  Click(button);
  EXPECT_EQ(State(a, TVIS_EXPANDED), (UINT)TVIS_EXPANDED);
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW, NM_CLICK}));
  EXPECT_EQ(Next(TVGN_CARET), b);  // a button click does not select
  // A double click on an item selects it and toggles it.
  gSeen.clear();
  Click(Middle(a), true);
  EXPECT_EQ(Next(TVGN_CARET), a);
  EXPECT_EQ(State(a, TVIS_EXPANDED), 0u);
  const std::vector<UINT> codes = Codes();
  const std::vector<UINT> tail = {NM_DBLCLK, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW};  // asked first, then toggled
  ASSERT_GE(codes.size(), tail.size());
  // Only the last three codes are compared, because the first click of the pair sends its own
  // selection and click codes before them.
  EXPECT_EQ(std::vector<UINT>(codes.end() - 3, codes.end()), tail);
  // Puts a back to expanded with the caret on b, the state from which the key table starts.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)a);
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)b);
  // Keys: up walks the visible rows, left goes to the parent, left again collapses it.
  const struct {
    WPARAM vk;
    HTREEITEM caret;
    UINT expandedA;
  } keys[] = {
      {VK_UP, a1, TVIS_EXPANDED}, {VK_LEFT, a, TVIS_EXPANDED}, {VK_LEFT, a, 0},
      {VK_RIGHT, a, TVIS_EXPANDED}, {VK_RIGHT, a1, TVIS_EXPANDED}, {VK_END, b, TVIS_EXPANDED},  // 5
      {VK_HOME, a, TVIS_EXPANDED}, {VK_SUBTRACT, a, 0}, {VK_DOWN, b, 0},
  };
  for (size_t i = 0; i < std::size(keys); i++) {
    gSeen.clear();
    // Sent straight to the window procedure, so these steps need no simulated keyboard input.
    SendMessageW(tree, WM_KEYDOWN, keys[i].vk, 0);
    EXPECT_EQ(Next(TVGN_CARET), keys[i].caret) << "key " << i;
    EXPECT_EQ(State(a, TVIS_EXPANDED), keys[i].expandedA) << "key " << i;
    // Keys that only expand or collapse send no TVN_SELCHANGEDW, so the cause is checked just
    // where the caret moved.
    for (const Seen &s : gSeen)
      if (s.code == TVN_SELCHANGEDW) {
        EXPECT_EQ(s.action, (UINT)TVC_BYKEYBOARD) << "key " << i;
      }
  }
  EXPECT_EQ(SendMessageW(tree, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(TreeViewTest, DeletionAnnouncesEveryItem) {
  HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, u"A", 1);
  HTREEITEM a1 = Insert(a, TVI_LAST, u"a1", 2);
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"B", 3);
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)a1);
  gSeen.clear();
  EXPECT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)a));
  // The caret was on a1, inside the deleted branch, yet the list holds only the two deletions:
  // losing the selection this way sends no selection codes.
  ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_DELETEITEMW, TVN_DELETEITEMW}));
  EXPECT_EQ(gSeen[0].oldItem, a1);  // children first
  EXPECT_EQ(gSeen[0].oldParam, 2);
  EXPECT_EQ(gSeen[1].oldItem, a);
  EXPECT_EQ(Next(TVGN_CARET), nullptr);
  EXPECT_EQ(Text(a1), u"<none>");  // the handle names nothing any more
  EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)a));
  EXPECT_EQ(Children(TVI_ROOT), (std::vector<std::u16string>{u"B"}));
  Insert(b, TVI_LAST, u"b1");
  gSeen.clear();
  EXPECT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT));
  // One for b and one for b1.
  EXPECT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
  // The window's end announces what it still holds.
  Insert(TVI_ROOT, TVI_LAST, u"C");
  gSeen.clear();
  // The tree goes while its parent still lives, so the parent can record the notification.
  DestroyWindow(tree);
  tree = nullptr;
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_DELETEITEMW}));
}

TEST_F(TreeViewTest, HitTestAndPaint) {
  HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  SendMessageW(tree, WM_SETFONT, (WPARAM)font, TRUE);
  EXPECT_EQ((HFONT)SendMessageW(tree, WM_GETFONT, 0, 0), font);
  HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, u"Alpha");
  Insert(a, TVI_LAST, u"alpha one");
  HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, u"Beta");
  TVHITTESTINFO hit = {};
  hit.pt = Middle(b);
  EXPECT_EQ((HTREEITEM)SendMessageW(tree, TVM_HITTEST, 0, (LPARAM)&hit), b);
  EXPECT_EQ(hit.hItem, b);
  EXPECT_EQ(hit.flags, (UINT)TVHT_ONITEMLABEL);
  // Inside the control but below its two visible rows, since a is collapsed.
  hit.pt = {5, 190};
  EXPECT_EQ((HTREEITEM)SendMessageW(tree, TVM_HITTEST, 0, (LPARAM)&hit), nullptr);
  EXPECT_EQ(hit.flags, (UINT)TVHT_NOWHERE);
  hit.pt = {-3, 5};
  SendMessageW(tree, TVM_HITTEST, 0, (LPARAM)&hit);
  EXPECT_EQ(hit.flags, (UINT)TVHT_TOLEFT);
  // The indent: at least the minimum, at most the machine's maximum.
  const struct {
    WPARAM set;
    LRESULT want;
  } indents[] = {{25, 25}, {0, 4}, {(WPARAM)-1, 1024}, {19, 19}};
  for (const auto &i : indents) {
    SendMessageW(tree, TVM_SETINDENT, i.set, 0);
    EXPECT_EQ(SendMessageW(tree, TVM_GETINDENT, 0, 0), i.want) << i.set;
  }
  // A collapsed item's child has no rectangle.
  RECT r = {};
  // The child relation works on a collapsed item; only the child's rectangle is missing.
  HTREEITEM child = Next(TVGN_CHILD, a);
  memcpy(&r, &child, sizeof child);
  EXPECT_FALSE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&r));
  // The highlight colours checked below belong to a selection in a focused control, so the focus
  // is set before painting.
  SetFocus(tree);
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)b);
  UpdateWindow(tree);
  int w = 0, h = 0;
  // The first call, without a buffer, only yields the size; the second fills the pixels, stored
  // row by row, so a point is at y * w + x.
  ASSERT_TRUE(ZeptShotPixels(tree, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(tree, px.data(), (DWORD)px.size(), &w, &h));
  // A COLORREF keeps red in the low byte while the pixels keep blue there, so the two are swapped:
  // 0x112233 becomes 0x332211.
  auto rgb = [](COLORREF c) { return (uint32_t)(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)); };
  // The window background, the selected item's highlight, the lines and the text.
  EXPECT_EQ(px[(size_t)(h - 5) * w + (w - 5)], rgb(GetSysColor(COLOR_WINDOW)));
  POINT m = Middle(b);
  memcpy(&r, &b, sizeof b);
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, (LPARAM)&r);
  // Two pixels in from the label's top right corner, to meet the background rather than a letter.
  EXPECT_EQ(px[(size_t)(r.top + 2) * w + (r.right - 2)], rgb(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_NE(std::find(px.begin(), px.end(), rgb(GetSysColor(COLOR_BTNSHADOW))), px.end());
  bool text = false;
  // Scans the label's middle line; one pixel in the highlighted text colour is enough, so the
  // check does not depend on glyph shapes.
  for (LONG x = r.left; x < r.right; x++) text |= px[(size_t)m.y * w + x] == rgb(GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_TRUE(text);
}

}  // namespace

}  // namespace test_tree_view
