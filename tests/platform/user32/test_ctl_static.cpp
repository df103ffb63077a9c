// STATIC: its dialog code, hit testing with and without SS_NOTIFY and the notifications,
// images by kind (STM_SETICON, STM_SETIMAGE answer the one before), text and owner draw.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_static {

namespace {

using namespace ctltest;

// The two controls differ only in SS_NOTIFY and get the same input, so any difference in what the
// parent logs comes from that style.
TEST_F(CtlTest, StaticHitTestingAndNotifications) {
  HWND quiet = MakeControl(parent, u"Static", u"quiet", SS_LEFT, 10, 10, 100, 20, 1);
  HWND loud = MakeControl(parent, u"Static", u"loud", SS_LEFT | SS_NOTIFY, 10, 40, 100, 20, 2);
  ASSERT_TRUE(quiet && loud);
  EXPECT_EQ(SendMessageW(quiet, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  // HTTRANSPARENT passes the mouse on to the window beneath, so a label without SS_NOTIFY takes no
  // clicks of its own.
  EXPECT_EQ(SendMessageW(quiet, WM_NCHITTEST, 0, MAKELPARAM(30, 30)), HTTRANSPARENT);
  EXPECT_NE(SendMessageW(loud, WM_NCHITTEST, 0, MAKELPARAM(30, 60)), HTTRANSPARENT);
  // Drops what creation and the hit tests may have logged, so the codes below come from the loop
  // alone.
  Log().clear();
  // The order of these steps is the order of the codes in `want`: click, double click, disable,
  // enable.
  for (HWND s : {quiet, loud}) {
    Click(s, 3, 3);
    SendMessageW(s, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    EnableWindow(s, FALSE);
    EnableWindow(s, TRUE);
  }
  EXPECT_TRUE(Codes(quiet).empty());
  std::vector<int> want = {STN_CLICKED, STN_DBLCLK, STN_DISABLE, STN_ENABLE};
  EXPECT_EQ(Codes(loud), want);
  for (const Event &e : Of(WM_COMMAND)) EXPECT_EQ(e.id, 2);
}

// Rows run in order on shared controls, and a set answers the handle an earlier row left: i1 goes
// in answering 0, then i2 goes in answering i1.
TEST_F(CtlTest, StaticImagesByKind) {
  HWND icon = MakeControl(parent, u"Static", nullptr, SS_ICON, 10, 10, 32, 32, 3);
  HWND bitmap = MakeControl(parent, u"Static", nullptr, SS_BITMAP, 50, 10, 32, 32, 4);
  HWND text = MakeControl(parent, u"Static", u"t", SS_LEFT, 90, 10, 32, 32, 5);
  ASSERT_TRUE(icon && bitmap && text);
  HICON i1 = (HICON)(uintptr_t)0x1234, i2 = (HICON)(uintptr_t)0x5678;
  HBITMAP b1 = (HBITMAP)(uintptr_t)0x9abc;
  const struct {
    HWND h;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  } rows[] = {
      {icon, STM_SETICON, (WPARAM)i1, 0, 0},
      {icon, STM_GETICON, 0, 0, (LRESULT)i1},
      {icon, STM_SETIMAGE, IMAGE_ICON, (LPARAM)i2, (LRESULT)i1},
      {icon, STM_GETIMAGE, IMAGE_ICON, 0, (LRESULT)i2},
      {icon, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)b1, 0},  // 5: not an image of its kind
      {icon, STM_GETIMAGE, IMAGE_BITMAP, 0, 0},
      {bitmap, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)b1, 0},
      {bitmap, STM_GETIMAGE, IMAGE_BITMAP, 0, (LRESULT)b1},
      {bitmap, STM_SETIMAGE, IMAGE_BITMAP, 0, (LRESULT)b1},
      {text, STM_SETIMAGE, IMAGE_ICON, (LPARAM)i1, 0},  // 10
  };
  // The row printed on failure counts from 0, while the numbers in the table's comments count from
  // 1: the row marked 5 prints as "row 4".
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(SendMessageW(rows[i].h, rows[i].msg, rows[i].wParam, rows[i].lParam), rows[i].result) << "row " << i;
  // The bitmap control needs no such reset, as its last row already set its image to 0.
  SendMessageW(icon, STM_SETICON, 0, 0);  // the fake handles must not be drawn
}

TEST_F(CtlTest, StaticTextAndOwnerDraw) {
  HWND s = MakeControl(parent, u"Static", u"first", SS_CENTER, 10, 10, 100, 20, 6);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(SetWindowTextW(s, u"second"));
  WCHAR buf[16];
  // The count leaves out the terminating null: "second" gives 6.
  EXPECT_EQ(GetWindowTextW(s, buf, 16), 6);
  EXPECT_EQ(Narrow(buf), "second");
  HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  SendMessageW(s, WM_SETFONT, (WPARAM)font, TRUE);
  EXPECT_EQ((HFONT)SendMessageW(s, WM_GETFONT, 0, 0), font);
  HWND o = MakeControl(parent, u"Static", nullptr, SS_OWNERDRAW, 10, 40, 100, 20, 7);
  Log().clear();
  InvalidateRect(o, nullptr, TRUE);
  // Sends WM_PAINT at once when something is invalid, so the draw request is logged without a
  // message loop.
  UpdateWindow(o);
  std::vector<Event> d = Of(WM_DRAWITEM);
  // Stops the test here on an empty log, before d[0] is read.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].type, (UINT)ODT_STATIC);
  EXPECT_EQ(d[0].id, 7);
  EXPECT_EQ(d[0].from, o);
  EXPECT_EQ(d[0].code, ODA_DRAWENTIRE);
}

}  // namespace

}  // namespace test_ctl_static
