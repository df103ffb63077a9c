// LISTBOX: adding, inserting, deleting and resetting with their errors; sorting; texts and
// item data; single and multiple selection; finding; top index, item heights and rectangles;
// WM_DELETEITEM for items with data; owner draw (WM_MEASUREITEM, WM_DRAWITEM actions);
// which selection changes notify.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_listbox {

namespace {

using namespace ctltest;

// Makes an empty list inside a border, so the client area is smaller than 200 by 160. Tests that
// need the number of visible rows therefore read the client rectangle.
HWND MakeList(HWND parent, DWORD style, int id = 3) {
  return MakeControl(parent, u"ListBox", nullptr, style | WS_BORDER, 10, 10, 200, 160, id);
}

// LB_GETTEXT is not told the size of the buffer, so the items used in these tests must stay under
// 128 characters. An error becomes "<err>", which then shows up in the string All builds.
std::u16string ItemText(HWND l, int i) {
  WCHAR buf[128] = {};
  LRESULT n = SendMessageW(l, LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
  return n < 0 ? u"<err>" : std::u16string(buf, (size_t)n);
}

// Joins the items in index order with commas, so that one comparison checks count, order and texts
// together. An empty list gives an empty string.
std::string All(HWND l) {
  std::u16string out;
  LRESULT n = SendMessageW(l, LB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; i++) out += (i ? u"," : u"") + ItemText(l, i);
  return Narrow(out);
}

// The rows run on one list, and the last column is its whole contents after the message. That
// proves that a refused call changes nothing: inserting at 9 answers LB_ERR and leaves "c,b,a,d".
TEST_F(CtlTest, ListItemsAndTheirErrors) {
  HWND l = MakeList(parent, 0);
  ASSERT_NE(l, nullptr);
  const struct {
    UINT msg;
    WPARAM wParam;
    const char16_t *text;
    LRESULT result;
    const char *items;
  } rows[] = {
      {LB_ADDSTRING, 0, u"b", 0, "b"},
      {LB_ADDSTRING, 0, u"a", 1, "b,a"},
      {LB_INSERTSTRING, 0, u"c", 0, "c,b,a"},
      {LB_INSERTSTRING, (WPARAM)-1, u"d", 3, "c,b,a,d"},
      {LB_INSERTSTRING, 9, u"x", LB_ERR, "c,b,a,d"},  // 5: past the end
      {LB_INSERTSTRING, 4, u"e", 4, "c,b,a,d,e"},     // at the end
      {LB_DELETESTRING, 1, nullptr, 4, "c,a,d,e"},    // the count left
      {LB_DELETESTRING, 4, nullptr, LB_ERR, "c,a,d,e"},
      {LB_DELETESTRING, (WPARAM)-1, nullptr, LB_ERR, "c,a,d,e"},
      {LB_GETTEXTLEN, 9, nullptr, LB_ERR, "c,a,d,e"},  // 10
      {LB_GETTEXTLEN, 0, nullptr, 1, "c,a,d,e"},
      {LB_RESETCONTENT, 0, nullptr, 0, ""},
      {LB_GETCOUNT, 0, nullptr, 0, ""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Rows whose message uses no text pass null in lParam.
    EXPECT_EQ(SendMessageW(l, rows[i].msg, rows[i].wParam, (LPARAM)rows[i].text), rows[i].result) << "row " << i;
    EXPECT_EQ(All(l), rows[i].items) << "row " << i;
  }
  WCHAR buf[8] = {u'#'};
  // The list has just been reset, so even index 0 is out of range.
  EXPECT_EQ(SendMessageW(l, LB_GETTEXT, 0, (LPARAM)buf), LB_ERR);
}

// An item that compares equal goes behind those already there. "apple" lands at 1, after "Apple".
// "Banana" lands at 3, after the two apples and "banana".
TEST_F(CtlTest, ListSortsWithoutRegardToCase) {
  HWND l = MakeList(parent, LBS_SORT);
  ASSERT_NE(l, nullptr);
  const struct {
    const char16_t *add;
    LRESULT at;
  } rows[] = {{u"pear", 0}, {u"Apple", 0}, {u"banana", 1}, {u"apple", 1}, {u"zed", 4}, {u"Banana", 3}};
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)rows[i].add), rows[i].at) << "row " << i;
  EXPECT_EQ(All(l), "Apple,apple,banana,Banana,pear,zed");
  // Inserting at an index does not sort.
  EXPECT_EQ(SendMessageW(l, LB_INSERTSTRING, 0, (LPARAM)u"zz"), 0);
  EXPECT_EQ(ItemText(l, 0), u"zz");
}

// With four items, 4 is the first index out of range. The third row shows that such a failed
// LB_SETCURSEL also drops the selection the second row made.
TEST_F(CtlTest, ListSingleSelection) {
  HWND l = MakeList(parent, LBS_NOTIFY);
  for (const char16_t *t : {u"a", u"b", u"c", u"d"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
  EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), LB_ERR);
  const struct {
    WPARAM set;
    LRESULT result, cur;
  } rows[] = {
      {2, 2, 2}, {0, 0, 0}, {4, LB_ERR, LB_ERR}, {3, 3, 3}, {(WPARAM)-1, LB_ERR, LB_ERR},  // -1 clears, answers LB_ERR
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(SendMessageW(l, LB_SETCURSEL, rows[i].set, 0), rows[i].result) << "row " << i;
    EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), rows[i].cur) << "row " << i;
  }
  // Messages of multiple selection fail.
  EXPECT_EQ(SendMessageW(l, LB_SETSEL, TRUE, 1), LB_ERR);
  EXPECT_EQ(SendMessageW(l, LB_GETSELCOUNT, 0, 0), LB_ERR);
  int items[4];
  EXPECT_EQ(SendMessageW(l, LB_GETSELITEMS, 4, (LPARAM)items), LB_ERR);
  SendMessageW(l, LB_SETCURSEL, 1, 0);
  // LB_GETSEL answers per item: 1 if selected, 0 if not, and LB_ERR for an index that does not
  // exist.
  EXPECT_EQ(SendMessageW(l, LB_GETSEL, 1, 0), 1);
  EXPECT_EQ(SendMessageW(l, LB_GETSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageW(l, LB_GETSEL, 9, 0), LB_ERR);
  // Deleting items before the selection moves it; deleting it clears it.
  SendMessageW(l, LB_DELETESTRING, 0, 0);
  EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 0);
  SendMessageW(l, LB_DELETESTRING, 0, 0);
  EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), LB_ERR);
  // None of that was the user's: no LBN_SELCHANGE.
  for (int c : Codes(l)) EXPECT_NE(c, LBN_SELCHANGE);
}

// Both multiple-selection styles must answer these messages alike. Here wParam says on or off and
// lParam is the index. The index 9 in the third row fails and leaves items 1 and 3 selected.
TEST_F(CtlTest, ListMultipleSelection) {
  for (DWORD kind : {(DWORD)LBS_MULTIPLESEL, (DWORD)LBS_EXTENDEDSEL}) {
    // Adding the style value gives each of the two lists its own id.
    HWND l = MakeList(parent, kind, 10 + (int)kind);
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
    const struct {
      BOOL on;
      LPARAM index;
      LRESULT result;
      std::vector<int> selected;
    } rows[] = {
        {TRUE, 1, 0, {1}},
        {TRUE, 3, 0, {1, 3}},
        {TRUE, 9, LB_ERR, {1, 3}},
        {FALSE, 1, 0, {3}},
        {TRUE, -1, 0, {0, 1, 2, 3, 4}},  // 5: -1: every item
        {FALSE, -1, 0, {}},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
      EXPECT_EQ(SendMessageW(l, LB_SETSEL, rows[i].on, rows[i].index), rows[i].result) << "row " << i;
      EXPECT_EQ(SendMessageW(l, LB_GETSELCOUNT, 0, 0), (LRESULT)rows[i].selected.size()) << "row " << i;
      int got[8] = {};
      LRESULT n = SendMessageW(l, LB_GETSELITEMS, 8, (LPARAM)got);
      // LB_ERR is negative, and without the clamp the end of the range would lie before its
      // beginning.
      EXPECT_EQ(std::vector<int>(got, got + std::max<LRESULT>(n, 0)), rows[i].selected) << "row " << i;
    }
    EXPECT_EQ(SendMessageW(l, LB_SETCURSEL, 1, 0), LB_ERR) << kind;
    SendMessageW(l, LB_SETSEL, TRUE, 0);
    SendMessageW(l, LB_SETSEL, TRUE, 4);
    // Items 0 and 4 are selected but the buffer takes one, so the lowest index is written and 1 is
    // returned.
    int two[1] = {-5};
    EXPECT_EQ(SendMessageW(l, LB_GETSELITEMS, 1, (LPARAM)two), 1) << "only as many as the buffer takes";
    EXPECT_EQ(two[0], 0);
    DestroyWindow(l);
  }
}

// The search starts behind the given index, wraps at the end and ignores case. From 2, "ALP" finds
// "ALPHA" at 4; from 4 it goes round to "Alpha" at 0. The exact form compares whole texts, so from
// 0 it passes over "alphabet" and finds 4.
TEST_F(CtlTest, ListFindAndSelectString) {
  HWND l = MakeList(parent, 0);
  for (const char16_t *t : {u"Alpha", u"beta", u"alphabet", u"Gamma", u"ALPHA"})
    SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
  const struct {
    UINT msg;
    int start;
    const char16_t *text;
    LRESULT found;
  } rows[] = {
      {LB_FINDSTRING, -1, u"alp", 0},
      {LB_FINDSTRING, 0, u"alp", 2},        // after the start
      {LB_FINDSTRING, 2, u"ALP", 4},
      {LB_FINDSTRING, 4, u"alp", 0},        // round to the beginning
      {LB_FINDSTRING, -1, u"x", LB_ERR},    // 5
      {LB_FINDSTRINGEXACT, -1, u"alpha", 0},
      {LB_FINDSTRINGEXACT, 0, u"alpha", 4},
      {LB_FINDSTRINGEXACT, -1, u"alp", LB_ERR},
      {LB_FINDSTRING, -1, u"", 0},
      {LB_SELECTSTRING, 0, u"g", 3},  // 10
      {LB_SELECTSTRING, -1, u"nothing", LB_ERR},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(SendMessageW(l, rows[i].msg, (WPARAM)(INT_PTR)rows[i].start, (LPARAM)rows[i].text), rows[i].found)
        << "row " << i;
  // The tenth row selected "Gamma" at 3, and the last row found nothing, so 3 must still be
  // selected.
  EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 3) << "a failed LB_SELECTSTRING keeps the selection";
  HWND empty = MakeList(parent, 0, 4);
  EXPECT_EQ(SendMessageW(empty, LB_FINDSTRING, (WPARAM)-1, (LPARAM)u"a"), LB_ERR);
}

// WM_DELETEITEM is how the owner learns that it can release an item's data. The test follows it
// through single deletion, reset and destruction of the list.
TEST_F(CtlTest, ListItemDataAndDeleteItem) {
  HWND l = MakeList(parent, 0, 21);
  for (const char16_t *t : {u"a", u"b", u"c"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
  EXPECT_EQ(SendMessageW(l, LB_SETITEMDATA, 0, 0x1111), TRUE);
  EXPECT_EQ(SendMessageW(l, LB_SETITEMDATA, 2, 0x3333), TRUE);
  // The list has three items, so 3 is one past the last index.
  EXPECT_EQ(SendMessageW(l, LB_SETITEMDATA, 3, 1), LB_ERR);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, 2, 0), 0x3333);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, 1, 0), 0);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, 7, 0), LB_ERR);
  Log().clear();
  SendMessageW(l, LB_DELETESTRING, 1, 0);  // data 0: no WM_DELETEITEM
  EXPECT_TRUE(Of(WM_DELETEITEM).empty());
  // "a" has data and sits at index 0. The item field checked below is the index it had when it was
  // deleted.
  SendMessageW(l, LB_DELETESTRING, 0, 0);
  std::vector<Event> d = Of(WM_DELETEITEM);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].type, (UINT)ODT_LISTBOX);
  EXPECT_EQ(d[0].id, 21);
  EXPECT_EQ(d[0].item, 0);
  EXPECT_EQ(d[0].from, l);
  EXPECT_EQ(d[0].data, 0x1111u);
  Log().clear();
  // Only "c" with 0x3333 is left, so the new item gets index 1. The reset must then send one
  // message for each of the two, in index order.
  SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)u"d");
  SendMessageW(l, LB_SETITEMDATA, 1, 0x4444);
  SendMessageW(l, LB_RESETCONTENT, 0, 0);
  d = Of(WM_DELETEITEM);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].data, 0x3333u);
  EXPECT_EQ(d[1].data, 0x4444u);
  // Destroying the list deletes what it holds.
  SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)u"e");
  SendMessageW(l, LB_SETITEMDATA, 0, 0x5555);
  // Clears the log just before the destruction, so that the single message found afterwards can
  // only come from it.
  Log().clear();
  DestroyWindow(l);
  d = Of(WM_DELETEITEM);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].data, 0x5555u);
}

// The list's vertical scroll bar follows its items, its top item and its height, whatever
// changed them: the range is the items, the page the rows in sight, the position the top item.
// A value the application sets stays until the list changes again.
TEST_F(CtlTest, ListScrollBarFollowsItemsTopAndHeight) {
  HWND l = MakeList(parent, WS_VSCROLL);
  ASSERT_NE(l, nullptr);
  // The height is asked for instead of assumed, so the test holds for any font. It must be above
  // zero because the number of visible rows is found by dividing by it.
  const int item = (int)SendMessageW(l, LB_GETITEMHEIGHT, 0, 0);
  ASSERT_GT(item, 0);
  auto add = [&](int n) {
    for (int i = 0; i < n; i++) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)u"item");
  };
  auto resize = [&](int height) { SetWindowPos(l, nullptr, 0, 0, 200, height, SWP_NOMOVE | SWP_NOZORDER); };
  // The steps build on one another: the item count goes 0, 1, 30, then 25 after five deletions, 26
  // after one more and 0 at the end. Nearly all captures refer to the list above, which is why
  // std::function is used here.
  const struct {
    const char *what;
    std::function<void()> change;
    int pos;  // -1: the list's own values
  } steps[] = {
      {"made empty", [] {}, -1},
      {"one item", [&] { add(1); }, -1},
      {"more items than fit", [&] { add(29); }, -1},
      {"scrolled down", [&] { SendMessageW(l, LB_SETTOPINDEX, 12, 0); }, -1},
      {"items deleted", [&] { for (int i = 0; i < 5; i++) SendMessageW(l, LB_DELETESTRING, 0, 0); }, -1},
      {"made lower", [&] { resize(5 * item + 2); }, -1},
      {"selected at the end", [&] { SendMessageW(l, LB_SETCURSEL, 24, 0); }, -1},
      {"the application's position", [&] { SetScrollPos(l, SB_VERT, 3, TRUE); }, 3},
      {"an item added after it", [&] { add(1); }, -1},
      {"emptied", [&] { SendMessageW(l, LB_RESETCONTENT, 0, 0); }, -1},
      {"made taller", [&] { resize(160); }, -1},
  };
  for (const auto &step : steps) {
    step.change();
    const int count = (int)SendMessageW(l, LB_GETCOUNT, 0, 0), top = (int)SendMessageW(l, LB_GETTOPINDEX, 0, 0);
    RECT rc;
    GetClientRect(l, &rc);
    // A client area lower than one row still counts as one row, because the expected page must
    // never be 0.
    const int fit = std::max(1, (int)(rc.bottom - rc.top) / item);
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(l, SB_VERT, &si)) << step.what;
    EXPECT_EQ(si.nMin, 0) << step.what;
    // An empty list and a list of one item both expect a maximum of 0.
    EXPECT_EQ(si.nMax, std::max(0, count - 1)) << step.what;
    // The page is the number of visible rows, but not more than the items from the top one on, and
    // at least 1. For a single item in a list with room for nine rows it is min(9, max(1, 1)) = 1.
    EXPECT_EQ(si.nPage, (UINT)std::min(fit, std::max(1, count - top))) << step.what;  // no more than the range
    // The position 3 set by the application is expected to stand even where the top item differs.
    // The next step adds an item, and the position must again be the top index.
    EXPECT_EQ(si.nPos, step.pos < 0 ? top : step.pos) << step.what;
    int lo = -1, hi = -1;
    // GetScrollRange is a second way to the same values and must agree with GetScrollInfo.
    EXPECT_TRUE(GetScrollRange(l, SB_VERT, &lo, &hi)) << step.what;
    EXPECT_EQ(hi, si.nMax) << step.what;
  }
}

// LBS_NOINTEGRALHEIGHT keeps the list from trimming its height to whole rows, so a partly visible
// row at the bottom is possible.
TEST_F(CtlTest, ListTopIndexHeightsAndRects) {
  HWND l = MakeList(parent, LBS_NOINTEGRALHEIGHT);
  for (int i = 0; i < 30; i++) {
    std::u16string t = u"item" + std::u16string(1, (char16_t)(u'A' + i));
    SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t.c_str());
  }
  ASSERT_EQ(SendMessageW(l, LB_SETITEMHEIGHT, 0, 16), 0);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMHEIGHT, 5, 0), 16);
  // Item heights go up to 255. The refused 256 must leave the 16 in place.
  EXPECT_EQ(SendMessageW(l, LB_SETITEMHEIGHT, 0, 256), LB_ERR);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMHEIGHT, 0, 0), 16);
  RECT client;
  GetClientRect(l, &client);
  // The division drops a partly visible row. With a client height of 158 it gives 9, and the
  // highest possible top index of 30 items is then 21, which is what asking for 29 must end at.
  int rows = (client.bottom - client.top) / 16;
  const struct {
    WPARAM set;
    LRESULT result, top;
  } tops[] = {{3, 0, 3}, {0, 0, 0}, {30, LB_ERR, 0}, {29, 0, 30 - rows}};  // the last page stays full
  for (size_t i = 0; i < std::size(tops); i++) {
    EXPECT_EQ(SendMessageW(l, LB_SETTOPINDEX, tops[i].set, 0), tops[i].result) << "row " << i;
    EXPECT_EQ(SendMessageW(l, LB_GETTOPINDEX, 0, 0), tops[i].top) << "row " << i;
  }
  SendMessageW(l, LB_SETTOPINDEX, 2, 0);
  RECT r = {};
  EXPECT_NE(SendMessageW(l, LB_GETITEMRECT, 5, (LPARAM)&r), LB_ERR);
  // With item 2 at the top, item 5 is three rows down, from y = 48 to y = 64.
  EXPECT_EQ(r.top, 3 * 16);
  EXPECT_EQ(r.bottom, 4 * 16);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, client.right);
  EXPECT_EQ(SendMessageW(l, LB_GETITEMRECT, 30, (LPARAM)&r), LB_ERR);
  // LB_SETCURSEL brings the item into view.
  SendMessageW(l, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(SendMessageW(l, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(CtlTest, ListOwnerDrawFixedAndVariable) {
  // The answer has to be in place before the list is made, because WM_MEASUREITEM arrives during
  // creation.
  Answer().measureHeight = 20;
  HWND fixed = MakeList(parent, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 31);
  std::vector<Event> m = Of(WM_MEASUREITEM);
  ASSERT_EQ(m.size(), 1u) << "a fixed list asks once, when made";
  EXPECT_EQ(m[0].type, (UINT)ODT_LISTBOX);
  EXPECT_EQ(m[0].id, 31);
  EXPECT_EQ(SendMessageW(fixed, LB_GETITEMHEIGHT, 0, 0), 20);
  SendMessageW(fixed, LB_ADDSTRING, 0, (LPARAM)u"one");
  SendMessageW(fixed, LB_ADDSTRING, 0, (LPARAM)u"two");
  EXPECT_EQ(Of(WM_MEASUREITEM).size(), 1u);
  Log().clear();
  InvalidateRect(fixed, nullptr, TRUE);
  // UpdateWindow paints at once, so the WM_DRAWITEM messages are in the log when the next line
  // reads it.
  UpdateWindow(fixed);
  std::vector<Event> d = Of(WM_DRAWITEM);
  ASSERT_EQ(d.size(), 2u);
  for (size_t i = 0; i < 2; i++) {
    EXPECT_EQ(d[i].item, (int)i);
    EXPECT_EQ(d[i].code, ODA_DRAWENTIRE);
    EXPECT_EQ(d[i].from, fixed);
    EXPECT_EQ(d[i].type, (UINT)ODT_LISTBOX);
  }
  Log().clear();
  // Nothing was selected before, so only the new item is drawn again.
  SendMessageW(fixed, LB_SETCURSEL, 1, 0);
  d = Of(WM_DRAWITEM);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].item, 1);
  EXPECT_EQ(d[0].code, ODA_SELECT);
  EXPECT_EQ(d[0].state & ODS_SELECTED, (UINT)ODS_SELECTED);
  Log().clear();
  SendMessageW(fixed, LB_SETCURSEL, 0, 0);
  d = Of(WM_DRAWITEM);
  ASSERT_EQ(d.size(), 2u) << "the item that lost the selection and the one that got it";
  // The item that loses the selection is drawn first, without ODS_SELECTED, and then the one that
  // gains it.
  EXPECT_EQ(d[0].item, 1);
  EXPECT_EQ(d[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(d[1].item, 0);

  // Variable: each added item is measured, with its own height.
  Log().clear();
  Answer().measureHeight = 0;
  Answer().measureById = {11, 22, 33};
  HWND var = MakeList(parent, LBS_OWNERDRAWVARIABLE, 32);  // no strings: items are data
  // The style lacks LBS_HASSTRINGS, so the lParam is kept as the item's value and not read as a
  // pointer to text.
  for (ULONG_PTR data : {0xA0u, 0xB0u, 0xC0u}) SendMessageW(var, LB_ADDSTRING, 0, (LPARAM)data);
  m = Of(WM_MEASUREITEM);
  ASSERT_EQ(m.size(), 3u);
  for (size_t i = 0; i < 3; i++) {
    EXPECT_EQ(m[i].item, (int)i);
    EXPECT_EQ(m[i].data, 0xA0u + 0x10 * i);
    EXPECT_EQ(SendMessageW(var, LB_GETITEMHEIGHT, i, 0), (LRESULT)Answer().measureById[i]);
  }
  RECT r;
  SendMessageW(var, LB_GETITEMRECT, 2, (LPARAM)&r);
  // Variable rows are stacked by their own heights: items 0 and 1 take 11 + 22 = 33 pixels, which
  // is where item 2 begins.
  EXPECT_EQ(r.top, 33);
  ULONG_PTR data = 0;
  // For a list without strings, LB_GETTEXT writes the item's value into the buffer and returns the
  // size of that value.
  EXPECT_EQ(SendMessageW(var, LB_GETTEXT, 1, (LPARAM)&data), (LRESULT)sizeof data);
  EXPECT_EQ(data, 0xB0u);
  EXPECT_EQ(SendMessageW(var, LB_FINDSTRING, (WPARAM)-1, 0xC0), 2) << "found by data";
}

// A list changed while hidden draws nothing then, and is drawn whole, as it is now, once shown.
TEST_F(CtlTest, ListChangedWhileHiddenIsDrawnWholeWhenShown) {
  Answer().measureHeight = 20;
  HWND l = MakeList(parent, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 34);
  ASSERT_NE(l, nullptr);
  // Paints what is still pending from the creation, so that it cannot be taken for drawing caused
  // by the later changes.
  UpdateWindow(parent);
  ShowWindow(l, SW_HIDE);
  UpdateWindow(parent);
  Log().clear();
  for (const char16_t *t : {u"one", u"two", u"three", u"four"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
  // Removing "two" leaves three items. The two scroll messages that follow move the list away and
  // back, each a change that would normally repaint it.
  SendMessageW(l, LB_DELETESTRING, 1, 0);
  SendMessageW(l, LB_SETTOPINDEX, 1, 0);
  SendMessageW(l, LB_SETTOPINDEX, 0, 0);
  UpdateWindow(parent);
  EXPECT_TRUE(Of(WM_DRAWITEM).empty());
  RECT update = {};
  // Besides drawing nothing, the hidden list must not have collected an area to paint either.
  EXPECT_FALSE(GetUpdateRect(l, &update, FALSE));
  ShowWindow(l, SW_SHOW);
  UpdateWindow(parent);
  std::vector<Event> d = Of(WM_DRAWITEM);
  ASSERT_EQ(d.size(), 3u);
  for (size_t i = 0; i < d.size(); i++) {
    EXPECT_EQ(d[i].item, (int)i) << i;
    EXPECT_EQ(d[i].code, ODA_DRAWENTIRE) << i;
  }
}

// The items are bare values, so the list has to ask its parent for their order through
// WM_COMPAREITEM. Added as 30, 10, 20 they must end up as 10, 20, 30.
TEST_F(CtlTest, ListOwnerDrawSortedAsksCompareItem) {
  HWND l = MakeList(parent, LBS_OWNERDRAWFIXED | LBS_SORT, 33);
  for (ULONG_PTR data : {30u, 10u, 20u}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)data);
  // Only checks that the parent was asked at all, since the number of comparisons depends on how
  // the list searches for the place.
  EXPECT_FALSE(Of(WM_COMPAREITEM).empty());
  for (int i = 0; i < 3; i++) EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, i, 0), 10 * (i + 1)) << i;
}

TEST_F(CtlTest, ListUserSelectionNotifies) {
  HWND quiet = MakeList(parent, 0, 41);
  HWND loud = MakeList(parent, LBS_NOTIFY, 42);
  for (HWND l : {quiet, loud}) {
    for (const char16_t *t : {u"a", u"b", u"c"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
    SendMessageW(l, LB_SETITEMHEIGHT, 0, 16);
  }
  Log().clear();
  SetFocus(loud);
  // Rows are 16 pixels high, so y = 20 falls in the second one, item 1.
  Click(loud, 5, 20);  // item 1
  EXPECT_EQ(SendMessageW(loud, LB_GETCURSEL, 0, 0), 1);
  Key(loud, VK_DOWN);
  EXPECT_EQ(SendMessageW(loud, LB_GETCURSEL, 0, 0), 2);
  Key(loud, VK_DOWN);  // already last: no change
  // Position y = 5 is item 0 while item 2 is selected. The double click therefore changes the
  // selection first, which is the third LBN_SELCHANGE, and then sends LBN_DBLCLK.
  SendMessageW(loud, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(loud, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  std::vector<int> want = {LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK};
  EXPECT_EQ(Codes(loud), want);
  Log().clear();
  SetFocus(quiet);
  Click(quiet, 5, 20);
  // A typed letter selects the item that begins with it, here "c" at index 2.
  Type(quiet, u"c");
  EXPECT_EQ(SendMessageW(quiet, LB_GETCURSEL, 0, 0), 2);
  std::vector<int> focusOnly = {LBN_SETFOCUS};
  EXPECT_EQ(Codes(quiet), focusOnly) << "focus is told without LBS_NOTIFY; selection is not";
  std::vector<int> lost = {LBN_KILLFOCUS};
  EXPECT_EQ(Codes(loud), lost);
}

// Rows of one kind share a list, so the selection and the anchor carry over. Clicking 1 anchors
// there and Shift on 4 selects 1 to 4. Ctrl on 2 takes that item out and moves the anchor to 2, so
// Shift on 0 then gives 0 to 2 and drops 3 and 4.
TEST_F(CtlTest, ListMultipleSelectionWithTheMouse) {
  const struct {
    DWORD kind;
    int item;
    WPARAM keys;
    std::vector<int> selected;
  } rows[] = {
      {LBS_EXTENDEDSEL, 1, 0, {1}},
      {LBS_EXTENDEDSEL, 4, MK_SHIFT, {1, 2, 3, 4}},          // from the anchor
      {LBS_EXTENDEDSEL, 2, MK_CONTROL, {1, 3, 4}},           // toggles, and anchors there
      {LBS_EXTENDEDSEL, 0, MK_SHIFT, {0, 1, 2}},
      {LBS_EXTENDEDSEL, 5, MK_CONTROL, {0, 1, 2, 5}},        // 5
      {LBS_EXTENDEDSEL, 3, 0, {3}},
      {LBS_MULTIPLESEL, 1, 0, {1}},                          // each click toggles its item
      {LBS_MULTIPLESEL, 3, 0, {1, 3}},
      {LBS_MULTIPLESEL, 1, 0, {3}},
  };
  HWND lists[2] = {MakeList(parent, LBS_EXTENDEDSEL | LBS_NOTIFY, 51), MakeList(parent, LBS_MULTIPLESEL | LBS_NOTIFY, 52)};
  for (HWND l : lists) {
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e", u"f"}) SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
    SendMessageW(l, LB_SETITEMHEIGHT, 0, 16);
  }
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND l = lists[rows[i].kind == LBS_EXTENDEDSEL ? 0 : 1];
    Log().clear();
    // Aims three pixels below the top of the item's row: item 4 is hit at y = 67.
    LPARAM at = MAKELPARAM(5, rows[i].item * 16 + 3);
    SendMessageW(l, WM_LBUTTONDOWN, MK_LBUTTON | rows[i].keys, at);
    SendMessageW(l, WM_LBUTTONUP, rows[i].keys, at);
    int got[8] = {};
    LRESULT n = SendMessageW(l, LB_GETSELITEMS, 8, (LPARAM)got);
    EXPECT_EQ(std::vector<int>(got, got + std::max<LRESULT>(n, 0)), rows[i].selected) << "row " << i;
    // The caret goes to the clicked item even when the click deselects it, as with item 2 in the
    // third row.
    EXPECT_EQ(SendMessageW(l, LB_GETCARETINDEX, 0, 0), rows[i].item) << "row " << i;
    int changes = 0;
    for (int c : Codes(l)) changes += c == LBN_SELCHANGE;
    // However many items a click changes, the parent must be told once.
    EXPECT_EQ(changes, 1) << "row " << i;
  }
}

}  // namespace

}  // namespace test_ctl_listbox
