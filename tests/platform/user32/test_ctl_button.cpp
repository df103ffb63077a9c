// BUTTON: dialog codes per kind, check states per kind, clicks (BM_CLICK, mouse, space bar)
// with the state changed before BN_CLICKED, automatic radio groups, disabled buttons,
// BM_GETSTATE, BS_NOTIFY focus notifications and owner draw.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_button {

namespace {

using namespace ctltest;

// Every row gets a fresh button, so no check state carries over. Push buttons and the group box
// keep no check state and read 0 throughout, and only the two three-state kinds can hold 2. The
// dialog code is compared whole, so an extra DLGC bit fails a row as surely as a missing one.
TEST_F(CtlTest, ButtonDialogCodeAndCheckStatesByKind) {
  const struct {
    DWORD kind;
    LRESULT code;
    UINT afterChecked, afterIndeterminate;  // BM_GETCHECK after BM_SETCHECK of 1, then of 2
  } rows[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
      {BS_CHECKBOX, DLGC_BUTTON, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, DLGC_BUTTON, BST_CHECKED, BST_CHECKED},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON, BST_CHECKED, BST_CHECKED},  // 5
      {BS_3STATE, DLGC_BUTTON, BST_CHECKED, BST_INDETERMINATE},
      {BS_AUTO3STATE, DLGC_BUTTON, BST_CHECKED, BST_INDETERMINATE},
      {BS_GROUPBOX, DLGC_STATIC, BST_UNCHECKED, BST_UNCHECKED},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HWND b = MakeControl(parent, u"Button", u"b", rows[i].kind, 10, 10, 100, 20, 100 + (int)i);
    ASSERT_NE(b, nullptr) << "row " << i;
    EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), rows[i].code) << "row " << i;
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "row " << i;
    SendMessageW(b, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ((UINT)SendMessageW(b, BM_GETCHECK, 0, 0), rows[i].afterChecked) << "row " << i;
    // Sent while the button already holds the state from the step before: a check box goes 0, 1
    // and stays 1, a three-state box goes 0, 1, 2.
    SendMessageW(b, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ((UINT)SendMessageW(b, BM_GETCHECK, 0, 0), rows[i].afterIndeterminate) << "row " << i;
    DestroyWindow(b);
  }
}

TEST_F(CtlTest, ButtonClickChangesAutomaticStatesBeforeBnClicked) {
  const struct {
    DWORD kind;
    UINT start;
    UINT after;     // check state after one click
    UINT seen;      // BM_GETCHECK at BN_CLICKED
  } rows[] = {
      {BS_PUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {BS_CHECKBOX, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},  // not automatic: the parent decides
      {BS_AUTOCHECKBOX, BST_UNCHECKED, BST_CHECKED, BST_CHECKED},
      {BS_AUTOCHECKBOX, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {BS_AUTO3STATE, BST_UNCHECKED, BST_CHECKED, BST_CHECKED},  // 5
      {BS_AUTO3STATE, BST_CHECKED, BST_INDETERMINATE, BST_INDETERMINATE},
      {BS_AUTO3STATE, BST_INDETERMINATE, BST_UNCHECKED, BST_UNCHECKED},
      {BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED},
      {BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_CHECKED, BST_CHECKED},
      {BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED, BST_CHECKED},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Starts each row with an empty log, because the exact count of one click below must not
    // include earlier rows.
    Log().clear();
    // WS_GROUP makes the button the start of its own group, so a click on an automatic radio
    // button has no neighbours to uncheck. The kind sits in the low style bits, which WS_GROUP
    // does not touch.
    HWND b = MakeControl(parent, u"Button", u"b", rows[i].kind | WS_GROUP, 10, 10, 100, 20, 7);
    ASSERT_NE(b, nullptr) << "row " << i;
    SendMessageW(b, BM_SETCHECK, rows[i].start, 0);
    // SendMessageW returns only after the click is handled, so the new state and the logged
    // WM_COMMAND can both be read straight away.
    SendMessageW(b, BM_CLICK, 0, 0);
    EXPECT_EQ((UINT)SendMessageW(b, BM_GETCHECK, 0, 0), rows[i].after) << "row " << i;
    std::vector<Event> cmds = Of(WM_COMMAND);
    std::vector<int> clicks;
    for (const Event &e : cmds)
      if (e.from == b && e.code == BN_CLICKED) clicks.push_back((int)e.state);
    // Must stop the test on failure: clicks[0] and cmds.back() below need at least one entry.
    ASSERT_EQ(clicks.size(), 1u) << "row " << i;
    EXPECT_EQ((UINT)clicks[0], rows[i].seen) << "row " << i;
    EXPECT_EQ(cmds.back().id, 7) << "row " << i;
    DestroyWindow(b);
  }
}

// A group runs from a control with WS_GROUP up to the next control that has it, in sibling order,
// so the order in which these windows are made decides who belongs together.
TEST_F(CtlTest, ButtonAutomaticRadioUnchecksItsGroupOnly) {
  // Group 1: a, b, c; group 2: d, e. A check box inside group 1 is left alone.
  HWND a = MakeControl(parent, u"Button", u"a", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 80, 20, 1);
  HWND b = MakeControl(parent, u"Button", u"b", BS_AUTORADIOBUTTON, 10, 30, 80, 20, 2);
  // Has no WS_GROUP, so the group goes on past it and c still belongs with a and b.
  HWND box = MakeControl(parent, u"Button", u"x", BS_AUTOCHECKBOX, 10, 50, 80, 20, 3);
  HWND c = MakeControl(parent, u"Button", u"c", BS_AUTORADIOBUTTON, 10, 70, 80, 20, 4);
  HWND d = MakeControl(parent, u"Button", u"d", BS_AUTORADIOBUTTON | WS_GROUP, 10, 90, 80, 20, 5);
  HWND e = MakeControl(parent, u"Button", u"e", BS_AUTORADIOBUTTON, 10, 110, 80, 20, 6);
  ASSERT_TRUE(a && b && box && c && d && e);
  // BM_SETCHECK sets just the button it is sent to; unchecking the rest of the group comes with a
  // click. The start is therefore a=1, b=0, c=0, d=1, e=0, with the check box checked too.
  SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(d, BM_SETCHECK, BST_CHECKED, 0);
  // The rows build on each other and cannot be reordered. Clicking c turns 1,0,0,1,0 into
  // 0,0,1,1,0; clicking b then gives 0,1,0,1,0, with d untouched because it is in the other group.
  const struct {
    HWND click;
    UINT a, b, c, d, e;
  } rows[] = {
      {c, 0, 0, 1, 1, 0},
      {b, 0, 1, 0, 1, 0},
      {e, 0, 1, 0, 0, 1},
      {a, 1, 0, 0, 0, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SendMessageW(rows[i].click, BM_CLICK, 0, 0);
    HWND all[] = {a, b, c, d, e};
    UINT want[] = {rows[i].a, rows[i].b, rows[i].c, rows[i].d, rows[i].e};
    for (size_t k = 0; k < 5; k++)
      EXPECT_EQ((UINT)SendMessageW(all[k], BM_GETCHECK, 0, 0), want[k]) << "row " << i << " button " << k;
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED) << "row " << i;
  }
}

TEST_F(CtlTest, ButtonPressesThatDoNotClick) {
  HWND b = MakeControl(parent, u"Button", u"b", BS_AUTOCHECKBOX, 10, 10, 100, 20, 9);
  ASSERT_NE(b, nullptr);
  // Released outside the button: no click.
  SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // Masked, since a press can also give the button the focus and so set BST_FOCUS.
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  // x = 300 lies beyond the 100-pixel width, so the button pops up although the mouse button is
  // still held.
  SendMessageW(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 5));
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(300, 5));
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(Codes(b).empty());
  // The press took the capture; it has to be given up even when the release makes no click.
  EXPECT_EQ(GetCapture(), nullptr);
  // Disabled: BM_CLICK does nothing.
  EnableWindow(b, FALSE);
  SendMessageW(b, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(Codes(b).empty());
  // Enabled again: the space bar clicks, and a mouse click inside does.
  EnableWindow(b, TRUE);
  Key(b, VK_SPACE);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  Click(b, 5, 5);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  std::vector<int> want = {BN_CLICKED, BN_CLICKED};
  // The log is not cleared in this test, so exactly two codes also shows that the abandoned press
  // and the disabled BM_CLICK added none.
  EXPECT_EQ(Codes(b), want);
}

TEST_F(CtlTest, ButtonStateAndFocusNotifications) {
  HWND plain = MakeControl(parent, u"Button", u"p", BS_PUSHBUTTON, 10, 10, 100, 20, 1);
  HWND notify = MakeControl(parent, u"Button", u"n", BS_PUSHBUTTON | BS_NOTIFY, 10, 40, 100, 20, 2);
  ASSERT_TRUE(plain && notify);
  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0), 0);
  SendMessageW(plain, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0), BST_PUSHED);
  // Clears the pushed bit so that the exact comparison with BST_FOCUS below can hold.
  SendMessageW(plain, BM_SETSTATE, FALSE, 0);
  SetFocus(plain);
  EXPECT_EQ(SendMessageW(plain, BM_GETSTATE, 0, 0), BST_FOCUS);
  // Moving the focus there and back gives notify one gain and one loss. plain goes through the
  // same changes but lacks BS_NOTIFY, so it reports nothing.
  SetFocus(notify);
  SetFocus(plain);
  EXPECT_TRUE(Codes(plain).empty());
  std::vector<int> want = {BN_SETFOCUS, BN_KILLFOCUS};
  EXPECT_EQ(Codes(notify), want);
  // BM_SETSTYLE changes the kind and keeps the other style bits.
  SendMessageW(plain, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessageW(plain, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  EXPECT_TRUE(GetWindowLongPtrW(plain, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(CtlTest, ButtonOwnerDrawGetsDrawItem) {
  HWND b = MakeControl(parent, u"Button", u"o", BS_OWNERDRAW, 10, 10, 100, 20, 42);
  ASSERT_NE(b, nullptr);
  Log().clear();
  InvalidateRect(b, nullptr, TRUE);
  // Paints at once instead of waiting for a message loop, so WM_DRAWITEM is in the log when this
  // returns.
  UpdateWindow(b);
  std::vector<Event> draws = Of(WM_DRAWITEM);
  ASSERT_FALSE(draws.empty());
  // Refers into draws, which is assigned anew below; d must not be used after that.
  const Event &d = draws.back();
  EXPECT_EQ(d.type, (UINT)ODT_BUTTON);
  EXPECT_EQ(d.id, 42);
  EXPECT_EQ(d.from, b);
  EXPECT_EQ(d.code, ODA_DRAWENTIRE);
  EXPECT_EQ(d.state & ODS_SELECTED, 0u);
  Log().clear();
  // The change of state draws by itself, with no UpdateWindow, and asks for ODA_SELECT rather than
  // a whole redraw.
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  draws = Of(WM_DRAWITEM);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].code, ODA_SELECT);
  EXPECT_EQ(draws[0].state & ODS_SELECTED, (UINT)ODS_SELECTED);
  // A double click of an owner-drawn button is told without BS_NOTIFY.
  Log().clear();
  SendMessageW(b, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
  // The double click counts as a press too, so releasing inside the button still ends in
  // BN_CLICKED after BN_DOUBLECLICKED.
  SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  std::vector<int> want = {BN_DOUBLECLICKED, BN_CLICKED};
  EXPECT_EQ(Codes(b), want);
}

}  // namespace

}  // namespace test_ctl_button
