// The controls given bad input: missing buffers, indexes and sizes out of range, unknown image
// kinds, a list made with a bogus creation parameter. Each answers its documented failure and
// keeps working.
#include <gtest/gtest.h>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_hostile {

namespace {

using namespace ctltest;

// Each row makes a control of its own and sends it one message, so no row sees the damage of
// another. The expected failure differs by message: LB_ERR, CB_ERR, LB_ERRSPACE, 0 or -1.
TEST_F(CtlTest, ControlsRefuseBadInput) {
  const struct {
    const char16_t *cls;
    DWORD style;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  } rows[] = {
      {u"ListBox", 0, LB_GETTEXT, 0, 0, LB_ERR},  // no buffer
      {u"ListBox", LBS_MULTIPLESEL, LB_GETSELITEMS, 4, 0, LB_ERR},
      {u"ListBox", 0, LB_INITSTORAGE, 0xFFFFFFFF, 0, LB_ERRSPACE},
      {u"ListBox", 0, LB_SETITEMHEIGHT, 0, 0, LB_ERR},
      {u"ListBox", 0, LB_GETITEMRECT, 0, 0, LB_ERR},  // 5
      {u"ListBox", 0, LB_SETTOPINDEX, (WPARAM)-7, 0, LB_ERR},
      {u"Edit", 0, EM_GETLINE, 0, 0, 0},
      {u"Edit", 0, WM_GETTEXT, 0, 0, 0},
      {u"Edit", ES_MULTILINE, EM_LINELENGTH, 0x7FFFFFF0, 0, 0},
      {u"Edit", ES_MULTILINE, EM_LINEINDEX, 0x7FFFFFF0, 0, -1},  // 10
      {u"ComboBox", CBS_DROPDOWNLIST, CB_GETLBTEXT, 0, 0, CB_ERR},
      {u"ComboBox", CBS_DROPDOWN, CB_GETDROPPEDCONTROLRECT, 0, 0, CB_ERR},
      {u"ComboBox", CBS_DROPDOWN, CB_SETITEMHEIGHT, (WPARAM)-1, 300, CB_ERR},
      {u"ScrollBar", 0, SBM_GETSCROLLINFO, 0, 0, FALSE},
      {u"ScrollBar", 0, SBM_SETSCROLLINFO, TRUE, 0, 0},  // 15: the position, unchanged
      {u"ScrollBar", 0, SBM_GETRANGE, 0, 0, 0},
      {u"Static", SS_ICON, STM_SETIMAGE, 99, 1, 0},
      {u"Static", SS_ICON, STM_GETIMAGE, 99, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND c = MakeControl(parent, rows[i].cls, u"x", rows[i].style, 10, 10, 120, 80, 300 + (int)i);
    ASSERT_NE(c, nullptr) << "row " << i;
    // Item 0 must exist for these two messages. The error can then come only from the missing
    // buffer and not from an index out of range.
    if (rows[i].msg == LB_GETTEXT) SendMessageW(c, LB_ADDSTRING, 0, (LPARAM)u"item");
    if (rows[i].msg == CB_GETLBTEXT) SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)u"item");
    EXPECT_EQ(SendMessageW(c, rows[i].msg, rows[i].wParam, rows[i].lParam), rows[i].result) << "row " << i;
    // Still working afterwards.
    EXPECT_GE(SendMessageW(c, WM_GETTEXTLENGTH, 0, 0), 0) << "row " << i;
    DestroyWindow(c);
  }
}

// The creation parameter is a number that points to no combo box. The list must come up, take
// items and answer mouse and keys without relying on it.
TEST_F(CtlTest, AListMadeWithABogusComboIsAPlainList) {
  HWND l = CreateWindowExW(0, u"ComboLBox", nullptr, WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 100, 100, parent,
                           (HMENU)(INT_PTR)77, nullptr, (LPVOID)(uintptr_t)0x7fff1234);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)u"one"), 0);
  // With rows 16 pixels high, the click at y = 5 lands on item 0.
  SendMessageW(l, LB_SETITEMHEIGHT, 0, 16);
  Click(l, 5, 5);
  Key(l, VK_RETURN);
  Key(l, VK_ESCAPE);
  EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 0);
  std::vector<int> codes = Codes(l);
  // back() on an empty vector is undefined, so the test has to stop here if nothing was sent.
  ASSERT_FALSE(codes.empty());
  // LBN_SELCHANGE must be the last code, so neither Return nor Escape may send anything after the
  // click.
  EXPECT_EQ(codes.back(), LBN_SELCHANGE) << "told to its parent";
}

TEST_F(CtlTest, ClassNamesMatchWithoutCase) {
  const char16_t *names[] = {u"BUTTON", u"static", u"eDiT", u"listbox", u"COMBOBOX", u"scrollbar"};
  for (size_t i = 0; i < std::size(names); i++) {
    HWND c = MakeControl(parent, names[i], nullptr, 0, 0, 0, 50, 50, 400 + (int)i);
    ASSERT_NE(c, nullptr) << "row " << i;
    // DefWindowProc answers 0 to WM_GETDLGCODE, so a nonzero result shows that the control's own
    // window procedure is at work.
    EXPECT_NE(SendMessageW(c, WM_GETDLGCODE, 0, 0), 0) << "row " << i << ": a control's own answer";
    DestroyWindow(c);
  }
}

}  // namespace

}  // namespace test_ctl_hostile
