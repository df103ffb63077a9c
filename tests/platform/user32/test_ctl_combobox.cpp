// COMBOBOX: the parts of each kind, the CB_* messages and their errors, the selection shown in
// the edit control or field, WM_SETTEXT of a drop-down list, dropping and closing with their
// notifications (CB_SHOWDROPDOWN, F4, Enter, Escape, a click elsewhere), the dropped list as a
// pop-up window, edit notifications as CBN_EDIT*, CB_LIMITTEXT and CB_SETEDITSEL, owner draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"
#include "zeptsim/shot.h"

namespace test_ctl_combobox {

namespace {

using namespace ctltest;

HWND MakeCombo(HWND parent, DWORD style, int id = 50) {
  return MakeControl(parent, u"ComboBox", nullptr, style | WS_VSCROLL, 20, 20, 150, 120, id);
}

std::u16string Text(HWND h) {
  WCHAR buf[128] = {};
  int n = GetWindowTextW(h, buf, 128);
  return std::u16string(buf, (size_t)std::max(n, 0));
}

std::u16string ClassOf(HWND h) {
  WCHAR buf[64] = {};
  int n = GetClassNameW(h, buf, 64);
  return std::u16string(buf, (size_t)std::max(n, 0));
}

// The combo box's list: a child window, or a pop-up window it owns.
HWND ListOf(HWND combo) {
  for (HWND c = GetWindow(combo, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (ctltest::Narrow(ClassOf(c)) == "ComboLBox") return c;
  HWND top = FindWindowW(u"ComboLBox", nullptr);
  return top;
}

void Fill(HWND combo) {
  for (const char16_t *t : {u"red", u"green", u"blue"}) SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)t);
}

TEST_F(CtlTest, ComboPartsOfEachKind) {
  const struct {
    DWORD kind;
    bool edit;
    bool listIsChild;
    bool madeShort;  // the window is as tall as its selection field
  } rows[] = {
      {CBS_SIMPLE, true, true, false},
      {CBS_DROPDOWN, true, false, true},
      {CBS_DROPDOWNLIST, false, false, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND c = MakeCombo(parent, rows[i].kind, 60 + (int)i);
    ASSERT_NE(c, nullptr) << "row " << i << " " << GetLastError();
    HWND edit = GetDlgItem(c, 1001);
    EXPECT_EQ(edit != nullptr, rows[i].edit) << "row " << i;
    if (edit) {
      EXPECT_EQ(Narrow(ClassOf(edit)), "Edit") << "row " << i;
    }
    HWND childList = GetDlgItem(c, 1000);
    EXPECT_EQ(childList != nullptr, rows[i].listIsChild) << "row " << i;
    RECT wr;
    GetWindowRect(c, &wr);
    EXPECT_EQ(wr.bottom - wr.top < 120, rows[i].madeShort) << "row " << i;
    DestroyWindow(c);
  }
}

TEST_F(CtlTest, ComboMessagesAndErrors) {
  for (DWORD kind : {(DWORD)CBS_SIMPLE, (DWORD)CBS_DROPDOWN, (DWORD)CBS_DROPDOWNLIST}) {
    HWND c = MakeCombo(parent, kind | CBS_SORT, 70);
    ASSERT_NE(c, nullptr);
    const struct {
      UINT msg;
      WPARAM wParam;
      LPARAM lParam;
      LRESULT result;
    } rows[] = {
        {CB_ADDSTRING, 0, (LPARAM)u"pear", 0},
        {CB_ADDSTRING, 0, (LPARAM)u"apple", 0},
        {CB_INSERTSTRING, 5, (LPARAM)u"x", CB_ERR},
        {CB_INSERTSTRING, (WPARAM)-1, (LPARAM)u"fig", 2},
        {CB_GETCOUNT, 0, 0, 3},  // 5
        {CB_GETLBTEXTLEN, 1, 0, 4},
        {CB_GETLBTEXTLEN, 3, 0, CB_ERR},
        {CB_FINDSTRING, (WPARAM)-1, (LPARAM)u"PE", 1},
        {CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)u"fi", CB_ERR},
        {CB_SETITEMDATA, 2, 77, TRUE},  // 10
        {CB_GETITEMDATA, 2, 0, 77},
        {CB_GETITEMDATA, 3, 0, CB_ERR},
        {CB_SETCURSEL, 1, 0, 1},
        {CB_GETCURSEL, 0, 0, 1},
        {CB_SETCURSEL, 7, 0, CB_ERR},  // 15
        {CB_GETCURSEL, 0, 0, CB_ERR},
        {CB_SELECTSTRING, (WPARAM)-1, (LPARAM)u"app", 0},
        {CB_SELECTSTRING, (WPARAM)-1, (LPARAM)u"zz", CB_ERR},
        {CB_GETCURSEL, 0, 0, 0},
        {CB_DELETESTRING, 0, 0, 2},  // 20
        {CB_DELETESTRING, 5, 0, CB_ERR},
        {CB_RESETCONTENT, 0, 0, CB_OKAY},
        {CB_GETCOUNT, 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(rows); i++)
      EXPECT_EQ(SendMessageW(c, rows[i].msg, rows[i].wParam, rows[i].lParam), rows[i].result)
          << "kind " << kind << " row " << i;
    DestroyWindow(c);
  }
}

TEST_F(CtlTest, ComboShowsTheSelection) {
  HWND c = MakeCombo(parent, CBS_DROPDOWN, 71);
  Fill(c);
  SendMessageW(c, CB_SETCURSEL, 2, 0);
  EXPECT_EQ(Narrow(Text(c)), "blue");
  EXPECT_EQ(Narrow(Text(GetDlgItem(c, 1001))), "blue");
  SendMessageW(c, CB_SETCURSEL, (WPARAM)-1, 0);
  EXPECT_EQ(Narrow(Text(c)), "");
  // A drop-down list's text is its selected item; WM_SETTEXT selects the item of that text.
  HWND l = MakeCombo(parent, CBS_DROPDOWNLIST, 72);
  Fill(l);
  EXPECT_EQ(GetWindowTextLengthW(l), 0);
  EXPECT_EQ(SendMessageW(l, WM_SETTEXT, 0, (LPARAM)u"GREEN"), TRUE);
  EXPECT_EQ(SendMessageW(l, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Narrow(Text(l)), "green");
  EXPECT_EQ(SendMessageW(l, WM_SETTEXT, 0, (LPARAM)u"violet"), CB_ERR);
  EXPECT_EQ(SendMessageW(l, CB_GETCURSEL, 0, 0), 1);
  // No edit control: the edit messages fail.
  EXPECT_EQ(SendMessageW(l, CB_SETEDITSEL, 0, MAKELPARAM(0, 2)), CB_ERR);
  EXPECT_EQ(SendMessageW(l, CB_GETEDITSEL, 0, 0), CB_ERR);
  // Messages from the program send no CBN_SELCHANGE.
  for (int code : Codes(c)) EXPECT_NE(code, CBN_SELCHANGE);
  for (int code : Codes(l)) EXPECT_NE(code, CBN_SELCHANGE);
}

TEST_F(CtlTest, ComboDropsAPopUpList) {
  HWND c = MakeCombo(parent, CBS_DROPDOWNLIST, 73);
  Fill(c);
  SendMessageW(c, CB_SETCURSEL, 0, 0);
  HWND list = ListOf(c);
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(GetWindowLongPtrW(list, GWL_STYLE) & WS_CHILD);
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  RECT dropped = {};
  EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&dropped));
  RECT wr;
  GetWindowRect(c, &wr);
  EXPECT_EQ(dropped.top, wr.top);
  EXPECT_EQ(dropped.bottom - dropped.top, 120) << "the height it was made with";

  Log().clear();
  EXPECT_TRUE(SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0));
  EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_TRUE(IsWindowVisible(list));
  RECT lr;
  GetWindowRect(list, &lr);
  EXPECT_EQ(lr.top, wr.bottom) << "below the combo box";
  EXPECT_EQ(lr.left, wr.left);
  SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(IsWindowVisible(list));
  std::vector<int> want = {CBN_DROPDOWN, CBN_CLOSEUP};
  EXPECT_EQ(Codes(c), want);

  // The keys: F4 drops, arrows move the selection in the list, Enter accepts.
  SetFocus(c);
  Log().clear();
  Key(c, VK_F4);
  Key(c, VK_DOWN);
  Key(c, VK_RETURN);
  want = {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
  EXPECT_EQ(Codes(c), want);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
  // Escape cancels and puts back the selection it had when it dropped.
  Log().clear();
  Key(c, VK_F4);
  Key(c, VK_DOWN);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
  Key(c, VK_ESCAPE);
  want = {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP};
  EXPECT_EQ(Codes(c), want);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(IsWindowVisible(list));
  // Closed: the arrows move the selection directly.
  Log().clear();
  Key(c, VK_UP);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 0);
  want = {CBN_SELCHANGE};
  EXPECT_EQ(Codes(c), want);
  // A click on an item of the dropped list picks it.
  Log().clear();
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  int h = (int)SendMessageW(c, CB_GETITEMHEIGHT, 0, 0);
  Click(list, 5, 2 * h + 1);
  EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
  EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
  want = {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
  EXPECT_EQ(Codes(c), want);
  // A press outside the dropped list cancels it.
  Log().clear();
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-20, -20));
  want = {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP};
  EXPECT_EQ(Codes(c), want);
  // Destroying the combo box destroys its list.
  DestroyWindow(c);
  EXPECT_FALSE(IsWindow(list));
}

TEST_F(CtlTest, ComboEditNotificationsAndLimits) {
  HWND c = MakeCombo(parent, CBS_DROPDOWN, 74);
  Fill(c);
  HWND edit = GetDlgItem(c, 1001);
  ASSERT_NE(edit, nullptr);
  Log().clear();
  Type(edit, u"x");
  std::vector<int> want = {CBN_EDITUPDATE, CBN_EDITCHANGE};
  EXPECT_EQ(Codes(c), want);
  for (const Event &e : Of(WM_COMMAND)) EXPECT_EQ(e.id, 74) << "told as the combo box's";
  EXPECT_TRUE(SendMessageW(c, CB_LIMITTEXT, 3, 0));
  SetWindowTextW(c, u"");
  Type(edit, u"abcdef");
  EXPECT_EQ(Narrow(Text(c)), "abc");
  EXPECT_TRUE(SendMessageW(c, CB_SETEDITSEL, 0, MAKELPARAM(1, 2)));
  DWORD a = 0, b = 0;
  SendMessageW(c, CB_GETEDITSEL, (WPARAM)&a, (LPARAM)&b);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  SendMessageW(c, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  SendMessageW(c, CB_GETEDITSEL, (WPARAM)&a, (LPARAM)&b);
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 3u);
  // Focus given to the combo box goes to its edit control, and is told once.
  Log().clear();
  SetFocus(c);
  EXPECT_EQ(GetFocus(), edit);
  want = {CBN_SETFOCUS};
  EXPECT_EQ(Codes(c), want);
  Log().clear();
  SetFocus(parent);
  want = {CBN_KILLFOCUS};
  EXPECT_EQ(Codes(c), want);
}

// Rows as high as the font: an owner-drawn list or combo box whose owner leaves WM_MEASUREITEM
// alone measures its items and selection field in its owner's font (a dialog's), and keeps that
// height; without an owner's font, in the default GUI font. The list and the field are as high
// as the text drawn in them.
TEST_F(CtlTest, OwnerDrawnRowsAreAsHighAsTheOwnersFont) {
  LOGFONTW big = {};
  big.lfHeight = -24;
  lstrcpyW(big.lfFaceName, u"DejaVu Sans");
  HFONT font = CreateFontIndirectW(&big);
  ASSERT_NE(font, nullptr);
  auto lineOf = [](HFONT f) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, f ? (HGDIOBJ)f : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    return (int)(tm.tmHeight + tm.tmExternalLeading);
  };
  for (HFONT owners : {font, (HFONT) nullptr}) {
    Answer().font = owners;
    const int line = lineOf(owners);
    ASSERT_GT(line, 0);
    HWND list = MakeControl(parent, u"ListBox", nullptr, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL, 0, 0, 100, 100, 61);
    HWND combo = MakeCombo(parent, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 62);
    ASSERT_TRUE(list && combo);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), line) << (owners ? "owner's font" : "no font");
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), line) << (owners ? "owner's font" : "no font");
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, (WPARAM)-1, 0), line) << (owners ? "owner's font" : "no font");
    // A font of their own given later leaves an owner-drawn list's height as measured.
    SendMessageW(list, WM_SETFONT, (WPARAM)(owners ? nullptr : font), FALSE);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), line);
    DestroyWindow(list);
    DestroyWindow(combo);
  }
  Answer().font = nullptr;
  DeleteObject(font);
}

// A combo box's scroll-bar style is its list's: the box keeps no room for a bar and its client
// area is its whole window, so its field fills it; the dropped list has the bar.
TEST_F(CtlTest, ComboFillsItsWindow) {
  for (DWORD kind : {(DWORD)CBS_DROPDOWNLIST, (DWORD)CBS_DROPDOWN, (DWORD)(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS)}) {
    HWND c = MakeCombo(parent, kind);  // with WS_VSCROLL
    ASSERT_NE(c, nullptr);
    RECT window = {}, client = {};
    GetWindowRect(c, &window);
    GetClientRect(c, &client);
    EXPECT_EQ(client.right, window.right - window.left) << kind;
    EXPECT_EQ(client.bottom, window.bottom - window.top) << kind;
    HWND list = ListOf(c);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL, 0) << kind;
    DestroyWindow(c);
  }
}

// A drop-down list with the focus shows its selected text on the highlight, never a blank field:
// the field holds highlight pixels and, inside them, the highlight text's; without the focus it
// shows the text on the window colour.
TEST_F(CtlTest, FocusedDropDownListShowsItsText) {
  HWND c = MakeCombo(parent, CBS_DROPDOWNLIST | CBS_HASSTRINGS);
  ASSERT_NE(c, nullptr);
  SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)u"Draft");
  SendMessageW(c, CB_SETCURSEL, 0, 0);
  auto count = [&](COLORREF colour) {
    RedrawWindow(c, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    int w = 0, h = 0;
    if (!ZeptShotPixels(c, nullptr, 0, &w, &h)) return -1;
    std::vector<uint32_t> px((size_t)w * h);
    if (!ZeptShotPixels(c, px.data(), (DWORD)px.size(), &w, &h)) return -1;
    const uint32_t rgb = (uint32_t)GetRValue(colour) << 16 | (uint32_t)GetGValue(colour) << 8 | GetBValue(colour);
    int n = 0;
    for (uint32_t p : px) n += p == rgb;
    return n;
  };
  const struct {
    bool focus;
    COLORREF field, text;
  } rows[] = {
      {true, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
      {false, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
  };
  for (const auto &row : rows) {
    SetFocus(row.focus ? c : parent);
    EXPECT_GT(count(row.field), 20) << row.focus;
    EXPECT_GT(count(row.text), 3) << row.focus;
  }
}

TEST_F(CtlTest, ComboOwnerDraw) {
  Answer().measureHeight = 18;
  HWND c = MakeCombo(parent, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 75);
  ASSERT_NE(c, nullptr);
  std::vector<Event> m = Of(WM_MEASUREITEM);
  bool field = false, items = false;
  for (const Event &e : m) {
    EXPECT_EQ(e.type, (UINT)ODT_COMBOBOX);
    EXPECT_EQ(e.id, 75);
    if (e.item == -1) field = true;
    else items = true;
  }
  EXPECT_TRUE(field) << "the selection field is measured with item -1";
  EXPECT_TRUE(items);
  EXPECT_EQ(SendMessageW(c, CB_GETITEMHEIGHT, 0, 0), 18);
  EXPECT_EQ(SendMessageW(c, CB_GETITEMHEIGHT, (WPARAM)-1, 0), 18);
  Fill(c);
  SendMessageW(c, CB_SETCURSEL, 1, 0);
  Log().clear();
  InvalidateRect(c, nullptr, TRUE);
  UpdateWindow(c);
  std::vector<Event> d = Of(WM_DRAWITEM);
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d.back().item, 1);
  EXPECT_EQ(d.back().from, c);
  EXPECT_EQ(d.back().type, (UINT)ODT_COMBOBOX);
  EXPECT_EQ(d.back().state & ODS_COMBOBOXEDIT, (UINT)ODS_COMBOBOXEDIT);
  // The dropped list's items are drawn for the combo box too.
  Log().clear();
  SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
  HWND list = ListOf(c);
  UpdateWindow(list);
  d = Of(WM_DRAWITEM);
  ASSERT_FALSE(d.empty());
  for (const Event &e : d) {
    EXPECT_EQ(e.from, c);
    EXPECT_EQ(e.id, 75);
  }
  SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace

}  // namespace test_ctl_combobox
