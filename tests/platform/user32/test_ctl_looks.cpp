// The looks of the standard controls and the tab control in their states, pixel for pixel
// against golden images (tests/golden): push buttons (default, pressed, disabled), check boxes
// and radio buttons in each check state, a group box, combo boxes of each kind (one narrower
// than its button, one dropped, one with the focus), statics of the drawn kinds, scroll bars,
// an edit control showing its selection, tab controls (tabs that scroll, the selected one in the
// middle, with the focus, disabled) and the frame and caption of their top-level window.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden images instead of comparing with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>
#include <commctrl.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_ctl_looks {

namespace {

class CtlLooksTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = DefWindowProcW;
      wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
      wc.lpszClassName = u"CtlLooksParent";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    parent = CreateWindowExW(0, u"CtlLooksParent", u"Looks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 420,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    if (parent) DestroyWindow(parent);
    MachineTest::TearDown();
  }
  HWND Make(const char16_t *cls, const char16_t *text, DWORD style, int x, int y, int w, int h, DWORD ex = 0) {
    HWND c = CreateWindowExW(ex, cls, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                             (HMENU)(INT_PTR)++id, nullptr, nullptr);
    EXPECT_NE(c, nullptr) << zepttest::Narrow(cls);
    return c;
  }
  HWND Combo(DWORD kind, int x, int y, int w, int selected) {
    HWND c = Make(u"ComboBox", u"", kind | WS_VSCROLL, x, y, w, 120);
    for (const char16_t *t : {u"Letter", u"Legal", u"A4", u"Executive"}) SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)t);
    SendMessageW(c, CB_SETCURSEL, (WPARAM)selected, 0);
    return c;
  }
  HWND Tabs(int x, int y, int w, int h, int count) {
    HWND t = Make(WC_TABCONTROLW, u"", WS_TABSTOP, x, y, w, h);
    const char16_t *names[] = {u"Paper", u"Finishing", u"Quality", u"Layout", u"Watermark", u"Colour", u"Advanced"};
    for (int i = 0; i < count; i++) {
      TCITEMW item = {};
      item.mask = TCIF_TEXT;
      item.pszText = (LPWSTR)names[i % 7];
      SendMessageW(t, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item);
    }
    return t;
  }
  // Paints what is due, shoots the window and compares the shot with the golden image `name`
  // exactly; on a difference the difference image is written beside the build.
  void ExpectGolden(const std::string &name) {
    ZeptUiPump();
    const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/" + name;
    const std::string got = machine->root() + "/" + name;
    ASSERT_TRUE(ZeptShotWrite(parent, got.c_str())) << GetLastError();
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    const std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-" + name;
    EXPECT_EQ(ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str()), 0) << name << ": see " << diff;
  }
  HWND parent = nullptr;
  int id = 100;
};

TEST_F(CtlLooksTest, ControlsInTheirStatesMatchTheirGoldens) {
  // Buttons.
  Make(u"Button", u"Push", BS_PUSHBUTTON, 10, 10, 80, 24);
  Make(u"Button", u"Default", BS_DEFPUSHBUTTON, 100, 10, 80, 24);
  HWND pressed = Make(u"Button", u"Pressed", BS_PUSHBUTTON, 190, 10, 80, 24);
  SendMessageW(pressed, BM_SETSTATE, TRUE, 0);
  Make(u"Button", u"Off", BS_PUSHBUTTON | WS_DISABLED, 280, 10, 60, 24);
  HWND checked = Make(u"Button", u"Checked", BS_AUTOCHECKBOX, 10, 44, 90, 18);
  SendMessageW(checked, BM_SETCHECK, BST_CHECKED, 0);
  HWND mixed = Make(u"Button", u"Mixed", BS_AUTO3STATE, 110, 44, 80, 18);
  SendMessageW(mixed, BM_SETCHECK, BST_INDETERMINATE, 0);
  Make(u"Button", u"Left text", BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_RIGHT, 200, 44, 90, 18);
  HWND greyTick = Make(u"Button", u"Grey", BS_AUTOCHECKBOX | WS_DISABLED, 300, 44, 70, 18);
  SendMessageW(greyTick, BM_SETCHECK, BST_CHECKED, 0);
  HWND radio = Make(u"Button", u"Radio", BS_AUTORADIOBUTTON | WS_GROUP, 10, 66, 80, 18);
  SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
  Make(u"Button", u"Other", BS_AUTORADIOBUTTON, 100, 66, 80, 18);
  Make(u"Button", u"Group", BS_GROUPBOX, 380, 8, 120, 80);
  // Combo boxes: a drop-down list, a drop-down, a simple one, one narrower than its button, a
  // disabled one, and one to drop.
  HWND list = Combo(CBS_DROPDOWNLIST, 10, 92, 110, 1);
  Combo(CBS_DROPDOWN, 130, 92, 110, 2);
  Combo(CBS_SIMPLE, 250, 92, 100, 0);
  Combo(CBS_DROPDOWNLIST, 360, 92, 12, 0);
  EnableWindow(Combo(CBS_DROPDOWNLIST, 380, 92, 90, 3), FALSE);
  HWND drop = Combo(CBS_DROPDOWNLIST, 480, 92, 100, 0);
  // Statics of the drawn kinds, and a text.
  Make(u"Static", u"", SS_ETCHEDHORZ, 10, 124, 100, 2);
  Make(u"Static", u"", SS_ETCHEDVERT, 116, 120, 2, 30);
  Make(u"Static", u"", SS_ETCHEDFRAME, 124, 120, 30, 30);
  Make(u"Static", u"", SS_GRAYRECT, 160, 120, 20, 20);
  Make(u"Static", u"", SS_BLACKFRAME, 186, 120, 20, 20);
  Make(u"Static", u"A static's text, long enough to wrap onto a second line", SS_LEFT, 10, 130, 100, 30);
  // Scroll bars: one with a thumb, one with both arrows greyed.
  HWND bar = Make(u"ScrollBar", nullptr, SBS_HORZ, 220, 156, 160, 17);
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 30, 0};
  SetScrollInfo(bar, SB_CTL, &si, TRUE);
  HWND off = Make(u"ScrollBar", nullptr, SBS_VERT, 390, 124, 17, 60);
  EnableScrollBar(off, SB_CTL, ESB_DISABLE_BOTH);
  // An edit control that shows its selection without the focus.
  HWND edit = Make(u"Edit", u"Selected text", ES_NOHIDESEL | ES_AUTOHSCROLL, 420, 130, 120, 20, WS_EX_CLIENTEDGE);
  SendMessageW(edit, EM_SETSEL, 2, 8);
  // Tab controls: more tabs than fit (scrolled by one, the fourth selected), and a disabled one.
  HWND tabs = Tabs(10, 190, 300, 180, 7);
  SendMessageW(tabs, TCM_SETCURSEL, 3, 0);
  for (HWND c = GetWindow(tabs, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    SendMessageW(tabs, WM_HSCROLL, SB_LINERIGHT, (LPARAM)c);
  EnableWindow(Tabs(320, 190, 300, 100, 3), FALSE);
  ExpectGolden("ctl_looks.png");

  // The focus on the scrolled tab control, and a dropped combo box.
  SetFocus(tabs);
  SendMessageW(drop, CB_SHOWDROPDOWN, TRUE, 0);
  ExpectGolden("ctl_looks_tabs_focus.png");
  SendMessageW(drop, CB_SHOWDROPDOWN, FALSE, 0);

  // The focus on a check box, then on the drop-down list.
  SetFocus(checked);
  ExpectGolden("ctl_looks_check_focus.png");
  SetFocus(list);
  ExpectGolden("ctl_looks_list_focus.png");
}

}  // namespace

}  // namespace test_ctl_looks
