// The list view in report view: insertion order and indexes, items and sub-items read back with
// masks and short buffers, columns and their widths, state changes with the parent's consent
// (LVN_ITEMCHANGING may refuse) in the documented order, clicks and keys, deletion
// notifications, owner drawing and painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_list_view {

namespace {

struct Seen {
  UINT code;
  int item, sub;
  UINT newState, oldState, changed;
  LPARAM param;
  UINT keyFlags;
};
std::vector<Seen> gSeen;        // the WM_NOTIFY the parent received from the list view
std::vector<DRAWITEMSTRUCT> gDrawn;
bool gRefuseChange = false;     // the parent's answer to LVN_ITEMCHANGING
bool gKeepDeleteItems = false;  // and to LVN_DELETEALLITEMS
UINT gMeasured = 0;             // the row height the parent answers to WM_MEASUREITEM (0: none)
int gMeasureAsked = 0;

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NOTIFY: {
      const NMHDR *hdr = (const NMHDR *)lParam;
      Seen seen = {hdr->code, 0, 0, 0, 0, 0, 0, 0};
      if (hdr->code == NM_CLICK || hdr->code == NM_DBLCLK || hdr->code == NM_RCLICK || hdr->code == NM_RDBLCLK) {
        const NMITEMACTIVATE *nm = (const NMITEMACTIVATE *)lParam;
        seen = {hdr->code, nm->iItem, nm->iSubItem, 0, 0, 0, 0, nm->uKeyFlags};
      } else if (hdr->code != NM_SETFOCUS && hdr->code != NM_KILLFOCUS) {
        const NMLISTVIEW *nm = (const NMLISTVIEW *)lParam;
        seen = {hdr->code, nm->iItem, nm->iSubItem, nm->uNewState, nm->uOldState, nm->uChanged, nm->lParam, 0};
      }
      EXPECT_EQ(hdr->idFrom, 77u);
      gSeen.push_back(seen);
      if (hdr->code == LVN_ITEMCHANGING) return gRefuseChange;
      if (hdr->code == LVN_DELETEALLITEMS) return gKeepDeleteItems;
      return 0;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT *mi = (MEASUREITEMSTRUCT *)lParam;
      EXPECT_EQ(mi->CtlType, (UINT)ODT_LISTVIEW);
      gMeasureAsked++;
      if (gMeasured) mi->itemHeight = gMeasured;
      return TRUE;
    }
    case WM_DRAWITEM:
      gDrawn.push_back(*(const DRAWITEMSTRUCT *)lParam);
      return TRUE;
    default:
      return DefWindowProcW(h, msg, wParam, lParam);
  }
}

class ListViewTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gSeen.clear();
    gDrawn.clear();
    gRefuseChange = gKeepDeleteItems = false;
    gMeasured = 0;
    gMeasureAsked = 0;
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = u"ListTestParent";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    parent = CreateWindowExW(0, u"ListTestParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    Make(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  }
  void TearDown() override {
    if (parent) DestroyWindow(parent);
    MachineTest::TearDown();
  }
  void Make(DWORD style) {
    if (list) DestroyWindow(list);
    list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 300, 200, parent,
                           (HMENU)(LONG_PTR)77, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    SendMessageW(list, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), FALSE);
    gSeen.clear();
  }
  int Insert(int at, const char16_t *text, LPARAM param = 0, UINT state = 0) {
    LVITEMW in = {};
    in.mask = LVIF_TEXT | LVIF_PARAM | (state ? LVIF_STATE : 0);
    in.iItem = at;
    in.pszText = (LPWSTR)text;
    in.lParam = param;
    in.state = state;
    in.stateMask = state;
    return (int)SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&in);
  }
  int Column(int at, const char16_t *title, int cx, int fmt = LVCFMT_LEFT) {
    LVCOLUMNW c = {};
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    c.pszText = (LPWSTR)title;
    c.cx = cx;
    c.fmt = fmt;
    return (int)SendMessageW(list, LVM_INSERTCOLUMNW, (WPARAM)at, (LPARAM)&c);
  }
  std::u16string Text(int i, int sub = 0) {
    WCHAR buf[32] = {};
    LVITEMW get = {};
    get.mask = LVIF_TEXT;
    get.iItem = i;
    get.iSubItem = sub;
    get.pszText = buf;
    get.cchTextMax = 32;
    if (!SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&get)) return u"<none>";
    return buf;
  }
  std::vector<std::u16string> Texts() {
    std::vector<std::u16string> out;
    const int n = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; i++) out.push_back(Text(i));
    return out;
  }
  UINT State(int i, UINT mask = LVIS_SELECTED | LVIS_FOCUSED) {
    return (UINT)SendMessageW(list, LVM_GETITEMSTATE, (WPARAM)i, mask);
  }
  BOOL SetState(int i, UINT state, UINT mask) {
    LVITEMW in = {};
    in.state = state;
    in.stateMask = mask;
    return (BOOL)SendMessageW(list, LVM_SETITEMSTATE, (WPARAM)i, (LPARAM)&in);
  }
  RECT Row(int i) {
    RECT r = {};
    r.left = LVIR_BOUNDS;
    EXPECT_TRUE(SendMessageW(list, LVM_GETITEMRECT, (WPARAM)i, (LPARAM)&r));
    return r;
  }
  void Click(POINT client, UINT button = ZEPT_UI_LEFT, bool twice = false) {
    ClientToScreen(list, &client);
    ZeptUiAdvance(1000);  // no double click with the click before
    for (int n = 0; n < (twice ? 2 : 1); n++) {
      ZeptUiMouseButton(client.x, client.y, button, TRUE);
      ZeptUiPump();
      ZeptUiMouseButton(client.x, client.y, button, FALSE);
      ZeptUiPump();
    }
  }
  POINT Middle(int i) {
    RECT r = Row(i);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  std::vector<UINT> Codes() {
    std::vector<UINT> out;
    for (const Seen &s : gSeen)
      if (s.code != NM_SETFOCUS && s.code != NM_KILLFOCUS) out.push_back(s.code);
    return out;
  }
  HWND parent = nullptr, list = nullptr;
};

TEST_F(ListViewTest, InsertsAtIndexesAndReadsItemsBack) {
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
  const struct {
    int at;
    const char16_t *text;
    int index;  // where it lands
  } inserts[] = {{0, u"B", 0}, {5, u"D", 1}, {0, u"A", 0}, {2, u"C", 2}, {-3, u"Z", 0}};
  for (const auto &in : inserts) EXPECT_EQ(Insert(in.at, in.text, in.text[0]), in.index) << zepttest::Narrow(in.text);
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Z", u"A", u"B", u"C", u"D"}));
  ASSERT_EQ(gSeen.size(), 5u);
  for (size_t n = 0; n < gSeen.size(); n++) {
    EXPECT_EQ(gSeen[n].code, LVN_INSERTITEM);
    EXPECT_EQ(gSeen[n].item, inserts[n].index);
    EXPECT_EQ(gSeen[n].param, (LPARAM)inserts[n].text[0]);
  }
  // A sub-item is no item.
  LVITEMW sub = {};
  sub.mask = LVIF_TEXT;
  sub.iSubItem = 1;
  sub.pszText = (LPWSTR)u"x";
  EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&sub), -1);
  EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, 0), -1);
  // Only the parts the mask names are written.
  WCHAR buf[8] = {u'?', 0};
  LVITEMW get = {};
  get.mask = LVIF_PARAM | LVIF_STATE;
  get.iItem = 3;
  get.pszText = buf;
  get.cchTextMax = 8;
  get.stateMask = LVIS_SELECTED;
  get.state = 0xFFFF;
  ASSERT_TRUE(SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&get));
  EXPECT_EQ(get.lParam, (LPARAM)u'C');
  EXPECT_EQ(get.state, 0u);
  EXPECT_EQ(buf[0], u'?');
  // Items and sub-items that do not exist.
  EXPECT_EQ(Text(5), u"<none>");
  EXPECT_EQ(Text(-1), u"<none>");
  EXPECT_EQ(Text(0, 1), u"<none>");  // no second column yet
  // Texts cut to short buffers, always terminated; LVM_GETITEMTEXTW answers the units copied.
  ASSERT_EQ(Insert(5, u"Longer text"), 5);
  const struct {
    int size;
    const char16_t *want;
  } cuts[] = {{1, u""}, {4, u"Lon"}, {11, u"Longer tex"}, {12, u"Longer text"}, {30, u"Longer text"}};
  for (const auto &c : cuts) {
    WCHAR text[32];
    std::fill(std::begin(text), std::end(text), u'#');
    LVITEMW it = {};
    it.mask = LVIF_TEXT;
    it.iItem = 5;
    it.pszText = text;
    it.cchTextMax = c.size;
    ASSERT_TRUE(SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&it));
    EXPECT_EQ(std::u16string(text), c.want) << c.size;
    EXPECT_EQ(text[c.size], u'#') << c.size;  // nothing written past the buffer
    std::fill(std::begin(text), std::end(text), u'#');
    it.iSubItem = 0;
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 5, (LPARAM)&it), (LRESULT)std::u16string(c.want).size()) << c.size;
    EXPECT_EQ(std::u16string(text), c.want) << c.size;
  }
  // Sorted lists place an item by its text, whatever index it asks for.
  Make(LVS_REPORT | LVS_SORTASCENDING);
  for (const char16_t *t : {u"b", u"D", u"a", u"C"}) Insert(0, t);
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"a", u"b", u"C", u"D"}));
}

TEST_F(ListViewTest, ColumnsSubItemsAndWidths) {
  EXPECT_EQ(Column(0, u"Tray", 60), 0);
  EXPECT_EQ(Column(5, u"Size", 80, LVCFMT_RIGHT), 1);
  EXPECT_EQ(Column(1, u"Kind", 70), 1);
  EXPECT_EQ(SendMessageW(list, LVM_INSERTCOLUMNW, 0, 0), -1);
  const struct {
    int col;
    const char16_t *title;
    int cx;
  } want[] = {{0, u"Tray", 60}, {1, u"Kind", 70}, {2, u"Size", 80}};
  for (const auto &c : want) {
    WCHAR buf[16] = {};
    LVCOLUMNW get = {};
    get.mask = LVCF_TEXT | LVCF_WIDTH;
    get.pszText = buf;
    get.cchTextMax = 16;
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, (WPARAM)c.col, (LPARAM)&get));
    EXPECT_EQ(std::u16string(buf), c.title);
    EXPECT_EQ(get.cx, c.cx);
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, (WPARAM)c.col, 0), c.cx);
  }
  LVCOLUMNW get = {};
  get.mask = LVCF_WIDTH;
  EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNW, 3, (LPARAM)&get));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 3, 0), 0);
  // Widths: set, refused for a column that does not exist, automatic from the texts.
  EXPECT_TRUE(SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(45, 0)));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 45);
  EXPECT_FALSE(SendMessageW(list, LVM_SETCOLUMNWIDTH, 7, MAKELPARAM(45, 0)));
  // Sub-item texts.
  Insert(0, u"Tray 1");
  Insert(1, u"Tray 2");
  LVITEMW set = {};
  set.iSubItem = 2;
  set.pszText = (LPWSTR)u"A4 (210 x 297 mm) long name";
  EXPECT_TRUE(SendMessageW(list, LVM_SETITEMTEXTW, 1, (LPARAM)&set));
  set.iSubItem = 3;
  EXPECT_FALSE(SendMessageW(list, LVM_SETITEMTEXTW, 1, (LPARAM)&set));  // no fourth column
  set.iSubItem = 1;
  set.pszText = (LPWSTR)u"Plain";
  EXPECT_FALSE(SendMessageW(list, LVM_SETITEMTEXTW, 2, (LPARAM)&set));  // no third item
  set.mask = LVIF_TEXT;
  set.iItem = 0;
  EXPECT_TRUE(SendMessageW(list, LVM_SETITEMW, 0, (LPARAM)&set));
  EXPECT_EQ(Text(0, 1), u"Plain");
  EXPECT_EQ(Text(1, 1), u"");
  EXPECT_EQ(Text(1, 2), u"A4 (210 x 297 mm) long name");
  EXPECT_EQ(Text(0), u"Tray 1");
  SendMessageW(list, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(LVSCW_AUTOSIZE, 0));
  const LRESULT fitted = SendMessageW(list, LVM_GETCOLUMNWIDTH, 2, 0);
  EXPECT_GT(fitted, 80);
  // The last column filled to the client's width with the header's title taken into account.
  SendMessageW(list, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(LVSCW_AUTOSIZE_USEHEADER, 0));
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 2, 0), std::max<LRESULT>(fitted, client.right - 60 - 45));
  // The bounds of a row span the columns.
  EXPECT_EQ(Row(0).right, 60 + 45 + SendMessageW(list, LVM_GETCOLUMNWIDTH, 2, 0));
  // A column inserted between moves the sub-items after it; deleting it moves them back.
  EXPECT_EQ(Column(1, u"New", 10), 1);
  EXPECT_EQ(Text(0, 1), u"");
  EXPECT_EQ(Text(0, 2), u"Plain");
  EXPECT_EQ(Text(1, 3), u"A4 (210 x 297 mm) long name");
  EXPECT_TRUE(SendMessageW(list, LVM_DELETECOLUMN, 1, 0));
  EXPECT_EQ(Text(0, 1), u"Plain");
  EXPECT_EQ(Text(1, 2), u"A4 (210 x 297 mm) long name");
  EXPECT_TRUE(SendMessageW(list, LVM_DELETECOLUMN, 0, 0));
  EXPECT_FALSE(SendMessageW(list, LVM_DELETECOLUMN, 2, 0));
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 45);
}

TEST_F(ListViewTest, StateChangesAskAndTellTheParentInOrder) {
  for (int i = 0; i < 4; i++) Insert(i, u"item", 100 + i);
  gSeen.clear();
  EXPECT_TRUE(SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED}));
  for (const Seen &s : gSeen) {
    EXPECT_EQ(s.item, 1);
    EXPECT_EQ(s.oldState, 0u);
    EXPECT_EQ(s.newState, (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(s.changed, (UINT)LVIF_STATE);
    EXPECT_EQ(s.param, 101);
  }
  // A single-selection list: the old item loses its selection (one pair), then the new one has it.
  gSeen.clear();
  EXPECT_TRUE(SetState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_ITEMCHANGING, LVN_ITEMCHANGED}));
  EXPECT_EQ(gSeen[0].item, 1);
  EXPECT_EQ(gSeen[1].item, 1);
  EXPECT_EQ(gSeen[1].oldState, (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(gSeen[1].newState, 0u);
  EXPECT_EQ(gSeen[1].param, 101);
  EXPECT_EQ(gSeen[3].item, 3);
  EXPECT_EQ(gSeen[3].newState, (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(gSeen[3].param, 103);
  EXPECT_EQ(State(1), 0u);
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 3);
  EXPECT_EQ(ListView_GetNextItem(list, 3, LVNI_SELECTED), -1);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 3);
  EXPECT_EQ(ListView_GetNextItem(list, 1, LVNI_ALL), 2);
  EXPECT_EQ(ListView_GetNextItem(list, 2, LVNI_ABOVE), 1);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_ABOVE), -1);
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0), 3);
  // The focus alone moves the same way; setting what an item has already sends nothing.
  gSeen.clear();
  EXPECT_TRUE(SetState(0, LVIS_FOCUSED, LVIS_FOCUSED));
  EXPECT_EQ(State(3), (UINT)LVIS_SELECTED);
  EXPECT_EQ(State(0), (UINT)LVIS_FOCUSED);
  EXPECT_EQ(gSeen.size(), 4u);
  gSeen.clear();
  EXPECT_TRUE(SetState(0, LVIS_FOCUSED, LVIS_FOCUSED));
  EXPECT_TRUE(gSeen.empty());
  // A refusal keeps every state as it was.
  gRefuseChange = true;
  gSeen.clear();
  EXPECT_FALSE(SetState(2, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING}));
  EXPECT_EQ(gSeen[0].item, 3);  // asked to give up its selection first
  EXPECT_EQ(State(3), (UINT)LVIS_SELECTED);
  EXPECT_EQ(State(2), 0u);
  gRefuseChange = false;
  // Every item at once (-1): the selection is taken from all.
  EXPECT_TRUE(SetState(-1, 0, LVIS_SELECTED));
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
  EXPECT_FALSE(SetState(9, LVIS_SELECTED, LVIS_SELECTED));
  // LVM_SETITEMW with a state goes the same way; an item inserted selected is announced first.
  LVITEMW set = {};
  set.mask = LVIF_STATE;
  set.iItem = 2;
  set.state = set.stateMask = LVIS_SELECTED;
  EXPECT_TRUE(SendMessageW(list, LVM_SETITEMW, 0, (LPARAM)&set));
  gSeen.clear();
  EXPECT_EQ(Insert(1, u"new", 7, LVIS_SELECTED), 1);
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_INSERTITEM, LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_ITEMCHANGING,
                                        LVN_ITEMCHANGED}));
  EXPECT_EQ(gSeen[2].item, 3);  // the item selected before, moved down by the insertion
  EXPECT_EQ(gSeen[4].item, 1);
  EXPECT_EQ(gSeen[4].param, 7);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1);
}

TEST_F(ListViewTest, ClicksAndKeysSelectAndNotify) {
  Column(0, u"Name", 150);
  Column(1, u"Value", 100);
  for (int i = 0; i < 3; i++) Insert(i, u"row", 10 + i);
  gSeen.clear();
  Click(Middle(1));
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(State(1), (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK}));
  EXPECT_EQ(gSeen.back().item, 1);
  EXPECT_EQ(gSeen.back().sub, 0);
  // A click on the second column of another row: the first row loses, then the click.
  gSeen.clear();
  POINT second = Middle(2);
  second.x = 200;
  Click(second);
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK}));
  EXPECT_EQ(gSeen[1].item, 1);
  EXPECT_EQ(gSeen[3].item, 2);
  EXPECT_EQ(gSeen.back().sub, 1);
  // Keys move the selection and the focus, stopping at the ends.
  const struct {
    WPARAM vk;
    int selected;
  } keys[] = {{VK_UP, 1}, {VK_UP, 0}, {VK_UP, 0}, {VK_END, 2}, {VK_DOWN, 2}, {VK_HOME, 0}, {VK_NEXT, 2}};
  for (size_t i = 0; i < std::size(keys); i++) {
    SendMessageW(list, WM_KEYDOWN, keys[i].vk, 0);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), keys[i].selected) << "key " << i;
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), keys[i].selected) << "key " << i;
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1) << "key " << i;
  }
  EXPECT_EQ(SendMessageW(list, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
  // The right button, a double click, the header and the space below the rows.
  gSeen.clear();
  Click(Middle(0), ZEPT_UI_RIGHT);
  EXPECT_EQ(State(0), (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(Codes().back(), NM_RCLICK);
  gSeen.clear();
  Click(Middle(1), ZEPT_UI_LEFT, true);
  ASSERT_FALSE(gSeen.empty());
  EXPECT_EQ(gSeen.back().code, NM_DBLCLK);
  EXPECT_EQ(gSeen.back().item, 1);
  gSeen.clear();
  Click(POINT{20, 3});
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_COLUMNCLICK}));
  EXPECT_EQ(gSeen[0].sub, 0);
  EXPECT_EQ(State(1), (UINT)(LVIS_SELECTED | LVIS_FOCUSED));
  gSeen.clear();
  Click(POINT{20, 190});
  EXPECT_EQ(State(1), (UINT)LVIS_FOCUSED);
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK}));
  EXPECT_EQ(gSeen.back().item, -1);
  LVHITTESTINFO hit = {};
  hit.pt = Middle(2);
  EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, (LPARAM)&hit), 2);
  EXPECT_EQ(hit.flags, (UINT)LVHT_ONITEMLABEL);
  hit.pt = {20, 190};
  EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, (LPARAM)&hit), -1);
  EXPECT_EQ(hit.flags, (UINT)LVHT_NOWHERE);
  hit.pt = {-2, 50};
  SendMessageW(list, LVM_HITTEST, 0, (LPARAM)&hit);
  EXPECT_EQ(hit.flags, (UINT)LVHT_TOLEFT);
  // A refused change leaves the selection where it was; the click is still told.
  SetState(0, LVIS_SELECTED, LVIS_SELECTED);
  gRefuseChange = true;
  gSeen.clear();
  Click(Middle(2));
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 0);
  EXPECT_EQ(Codes().back(), NM_CLICK);
}

TEST_F(ListViewTest, DeletionNotifies) {
  for (int i = 0; i < 4; i++) Insert(i, i % 2 ? u"odd" : u"even", 50 + i);
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);
  gSeen.clear();
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 1, 0));
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEITEM}));
  EXPECT_EQ(gSeen[0].item, 1);
  EXPECT_EQ(gSeen[0].param, 51);
  EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 3, 0));
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1);  // the indexes moved up
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0), 1);
  // All at once: LVN_DELETEALLITEMS, then each item unless the parent declines them.
  gSeen.clear();
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
  ASSERT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEALLITEMS, LVN_DELETEITEM, LVN_DELETEITEM, LVN_DELETEITEM}));
  EXPECT_EQ(gSeen[0].item, -1);
  EXPECT_EQ(gSeen[3].param, 53);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
  for (int i = 0; i < 2; i++) Insert(i, u"again");
  gKeepDeleteItems = true;
  gSeen.clear();
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEALLITEMS}));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
  // The window's end announces what it still holds.
  gKeepDeleteItems = false;
  Insert(0, u"last");
  gSeen.clear();
  DestroyWindow(list);
  list = nullptr;
  EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_DELETEALLITEMS, LVN_DELETEITEM}));
}

TEST_F(ListViewTest, OwnerDrawnRowsAreDrawnByTheParent) {
  gMeasured = 22;
  Make(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED);
  EXPECT_EQ(gMeasureAsked, 1);
  for (int i = 0; i < 3; i++) Column(i, u"Column", 100);
  for (int i = 0; i < 12; i++) Insert(i, u"row", 1000 + i);
  const RECT first = Row(0);
  EXPECT_EQ(first.bottom - first.top, 22);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.right, 300);
  SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SetFocus(list);
  UpdateWindow(list);
  gDrawn.clear();
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  // Every row in sight, in order, each as a whole.
  RECT client;
  GetClientRect(list, &client);
  const int shown = (int)SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0);
  EXPECT_EQ(shown, (int)(client.bottom - first.top) / 22);
  ASSERT_GE(gDrawn.size(), (size_t)shown);
  for (size_t n = 0; n < gDrawn.size(); n++) {
    const DRAWITEMSTRUCT &d = gDrawn[n];
    EXPECT_EQ(d.CtlType, (UINT)ODT_LISTVIEW);
    EXPECT_EQ(d.CtlID, 77u);
    EXPECT_EQ(d.itemID, n);
    EXPECT_EQ(d.itemAction, (UINT)ODA_DRAWENTIRE);
    EXPECT_EQ(d.hwndItem, list);
    EXPECT_EQ(d.itemData, 1000 + n);
    EXPECT_EQ(d.rcItem.top, first.top + 22 * (LONG)n);
    EXPECT_EQ(d.rcItem.right - d.rcItem.left, 300);
    EXPECT_EQ(d.itemState, n == 1 ? (UINT)(ODS_SELECTED | ODS_FOCUS) : 0u) << n;
  }
  EXPECT_LE(gDrawn.back().rcItem.top, client.bottom);
  // Scrolled to the last row; disabled, the owner is told.
  EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 11, FALSE));
  EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 12 - shown);
  EnableWindow(list, FALSE);
  gDrawn.clear();
  UpdateWindow(list);
  ASSERT_FALSE(gDrawn.empty());
  EXPECT_EQ(gDrawn[0].itemID, (UINT)(12 - shown));
  EXPECT_EQ(gDrawn[0].rcItem.top, first.top);
  for (const DRAWITEMSTRUCT &d : gDrawn) EXPECT_EQ(d.itemState & ODS_DISABLED, (UINT)ODS_DISABLED);
  // The header is still the list view's.
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(list, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(list, px.data(), (DWORD)px.size(), &w, &h));
  auto rgb = [](COLORREF c) { return (uint32_t)(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)); };
  EXPECT_EQ(px[(size_t)2 * w + 2], rgb(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(px[(size_t)(first.top - 1) * w + 150], rgb(GetSysColor(COLOR_BTNSHADOW)));
}

TEST_F(ListViewTest, PaintsHeaderRowsAndSelection) {
  Column(0, u"Name", 120);
  Column(1, u"Value", 120);
  Insert(0, u"Alpha");
  Insert(1, u"Beta");
  SetFocus(list);
  SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  UpdateWindow(list);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(list, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  auto rgb = [](COLORREF c) { return (uint32_t)(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)); };
  auto shoot = [&] { ASSERT_TRUE(ZeptShotPixels(list, px.data(), (DWORD)px.size(), &w, &h)); };
  auto rowHas = [&](const RECT &r, COLORREF c) {
    for (LONG y = r.top; y < r.bottom; y++)
      for (LONG x = r.left; x < r.right; x++)
        if (px[(size_t)y * w + x] == rgb(c)) return true;
    return false;
  };
  shoot();
  const RECT beta = Row(1), alpha = Row(0);
  EXPECT_EQ(px[(size_t)3 * w + 3], rgb(GetSysColor(COLOR_BTNFACE)));        // the header
  EXPECT_TRUE(rowHas(RECT{0, 0, 120, alpha.top}, GetSysColor(COLOR_BTNTEXT)));  // its title
  EXPECT_EQ(px[(size_t)(h - 3) * w + (w - 3)], rgb(GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(px[(size_t)(beta.top + 2) * w + 110], rgb(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_TRUE(rowHas(RECT{0, beta.top, 120, beta.bottom}, GetSysColor(COLOR_HIGHLIGHTTEXT)));
  EXPECT_TRUE(rowHas(RECT{0, alpha.top, 120, alpha.bottom}, GetSysColor(COLOR_WINDOWTEXT)));
  // Disabled: grey texts on the face colour.
  EnableWindow(list, FALSE);
  UpdateWindow(list);
  shoot();
  EXPECT_EQ(px[(size_t)(h - 3) * w + (w - 3)], rgb(GetSysColor(COLOR_BTNFACE)));
  EXPECT_TRUE(rowHas(RECT{0, alpha.top, 120, alpha.bottom}, GetSysColor(COLOR_GRAYTEXT)));
  EXPECT_FALSE(rowHas(RECT{0, beta.top, 120, beta.bottom}, GetSysColor(COLOR_HIGHLIGHT)));
}

// LVM_FINDITEMW as documented: the search starts after iStart (-1: at the first item) and never
// finds iStart itself; texts compare without case, whole or (LVFI_PARTIAL, LVFI_SUBSTRING) by
// their beginning; LVFI_PARAM compares the parameters and ignores the rest; LVFI_WRAP goes on from
// the first item; LVFI_NEARESTXY is for icon views and finds nothing here.
TEST_F(ListViewTest, FindsItemsByTextOrParameter) {
  Insert(0, u"Alpha", 10);
  Insert(1, u"Beta", 20);
  Insert(2, u"alphabet", 30);
  Insert(3, u"BETA", 20);
  const struct {
    UINT flags;
    const char16_t *text;
    LPARAM param;
    int start;
    int expected;
  } rows[] = {
      {LVFI_STRING, u"beta", 0, -1, 1},
      {LVFI_STRING, u"beta", 0, 1, 3},
      {LVFI_STRING, u"beta", 0, 3, -1},
      {LVFI_STRING | LVFI_WRAP, u"beta", 0, 3, 1},
      {LVFI_WRAP, u"beta", 0, 3, 1},  // alone it asks for a string search
      {LVFI_STRING | LVFI_WRAP, u"gamma", 0, 2, -1},
      {LVFI_STRING | LVFI_WRAP, u"alphabet", 0, 2, -1},  // iStart itself is left out
      {LVFI_STRING, u"alph", 0, -1, -1},
      {LVFI_PARTIAL, u"ALPH", 0, -1, 0},
      {LVFI_STRING | LVFI_PARTIAL, u"alph", 0, 0, 2},
      {LVFI_SUBSTRING, u"alph", 0, 0, 2},
      {LVFI_PARAM, nullptr, 20, -1, 1},
      {LVFI_PARAM, nullptr, 20, 1, 3},
      {LVFI_PARAM | LVFI_STRING, u"Alpha", 30, -1, 2},  // the text is ignored
      {LVFI_PARAM, nullptr, 99, -1, -1},
      {LVFI_STRING, u"alpha", 0, 7, 0},  // a start past the items searches them all
      {LVFI_NEARESTXY | LVFI_STRING, u"alpha", 0, -1, -1},
      {LVFI_STRING, nullptr, 0, -1, -1},
  };
  for (const auto &row : rows) {
    LVFINDINFOW find = {};
    find.flags = row.flags;
    find.psz = (LPCWSTR)row.text;
    find.lParam = row.param;
    EXPECT_EQ(row.expected, (int)SendMessageW(list, LVM_FINDITEMW, (WPARAM)row.start, (LPARAM)&find))
        << std::hex << row.flags << std::dec << " start " << row.start;
  }
  EXPECT_EQ(-1, (int)SendMessageW(list, LVM_FINDITEMW, (WPARAM)-1, 0));
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  LVFINDINFOW any = {LVFI_PARAM, nullptr, 10, {}, 0};
  EXPECT_EQ(-1, (int)SendMessageW(list, LVM_FINDITEMW, (WPARAM)-1, (LPARAM)&any));
}

// The background colour: the window colour until LVM_SETBKCOLOR (TRUE) sets another, which
// LVM_GETBKCOLOR answers and the enabled control is filled with; CLR_NONE leaves what was drawn
// under the rows.
TEST_F(ListViewTest, BackgroundColour) {
  Column(0, u"Name", 120);
  Insert(0, u"Alpha");
  EXPECT_EQ((COLORREF)SendMessageW(list, LVM_GETBKCOLOR, 0, 0), GetSysColor(COLOR_WINDOW));
  const COLORREF tint = RGB(0x12, 0x34, 0x56);
  EXPECT_EQ(TRUE, SendMessageW(list, LVM_SETBKCOLOR, 0, (LPARAM)tint));
  EXPECT_EQ((COLORREF)SendMessageW(list, LVM_GETBKCOLOR, 0, 0), tint);
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(list, nullptr, 0, &w, &h));
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(list, px.data(), (DWORD)px.size(), &w, &h));
  EXPECT_EQ(px[(size_t)(h - 3) * w + (w - 3)], 0x123456u);
  EXPECT_EQ(TRUE, SendMessageW(list, LVM_SETBKCOLOR, 0, (LPARAM)CLR_NONE));
  EXPECT_EQ((COLORREF)SendMessageW(list, LVM_GETBKCOLOR, 0, 0), (COLORREF)CLR_NONE);
  InvalidateRect(list, nullptr, FALSE);
  UpdateWindow(list);
  ASSERT_TRUE(ZeptShotPixels(list, px.data(), (DWORD)px.size(), &w, &h));
  EXPECT_EQ(px[(size_t)(h - 3) * w + (w - 3)], 0x123456u) << "CLR_NONE paints no background";
}

}  // namespace

}  // namespace test_list_view
