// The pages' tooltips on a live page: placement within the screen and beside the taskbar, the
// size of one- and two-line texts, when an update keeps, replaces or ignores, the reveal by the
// page timer (mouse still over the control, focus on the page), the combo entries' and the
// preset icons' texts, and the painted popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "tests/ui64/pages/ctlwnd_page_fixture.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/tooltips.h"

namespace test_tooltips {

namespace {

using namespace ctlwndtest;

constexpr WORD kOneLine = 1;       // "Item"
constexpr WORD kTwoLines = 22601;  // "Line one\nSecond line is longer"

class TooltipTest : public CtlWindowTest {
 protected:
  void TearDown() override {
    if (taskbar) DestroyWindow(taskbar);
    CtlWindowTest::TearDown();
  }
  // The extent of `text` in the page's font.
  SIZE Extent(const char16_t *text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(pageWindow, WM_GETFONT, 0, 0));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text, (int)std::char_traits<char16_t>::length(text), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
  }
  // Prepares the tooltip of `id` at a screen anchor.
  void UpdateAt(WORD id, LONG screenX, LONG screenY, LONG index = -1) {
    POINT p = {screenX, screenY};
    ScreenToClient(pageWindow, &p);
    UiUpdateTooltip(context, Control(id), pageWindow, p.x, p.y, index);
  }
  RECT PopupRect() {
    RECT r = {};
    EXPECT_NE(nullptr, Engine().tooltipWindow);
    GetWindowRect(Engine().tooltipWindow, &r);
    return r;
  }
  void Taskbar(RECT r) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"Shell_TrayWnd";
    RegisterClassExW(&wc);
    taskbar = CreateWindowExW(0, u"Shell_TrayWnd", u"", WS_POPUP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, taskbar);
  }
  HWND taskbar = nullptr;
};

TEST_F(TooltipTest, PlacedWithinTheScreenAndBesideTheTaskbar) {
  Control(kText)->tooltipStringId = kOneLine;
  const SIZE text = Extent(u"Item");
  const struct {
    RECT bar;  // empty: no taskbar
    LONG x, y;
    LONG wantX, wantY;
  } rows[] = {
      {{}, 100, 100, 100, 100},
      {{}, 1020, 100, 1024 - text.cx - 16, 100},                           // right screen edge
      {{}, 100, 760, 100, 768 - text.cy - 12},                             // bottom screen edge
      {{900, 0, 1024, 768}, 1000, 100, 900 - text.cx - 16, 100},          // taskbar docked right
      {{0, 728, 1024, 768}, 100, 740, 100, 728 - text.cy - 12},           // taskbar docked at the bottom
      {{0, 0, 1024, 40}, 100, 10, 100, 10},                                // at the top: no lower limit on y
      {{0, 0, 100, 768}, 1020, 100, 1024 - text.cx - 16, 100},            // on the left: the right limit stays
  };
  for (const auto &row : rows) {
    if (row.bar.right > row.bar.left) Taskbar(row.bar);
    UpdateAt(kText, row.x, row.y);
    const RECT r = PopupRect();
    EXPECT_EQ(row.wantX, r.left) << row.x << "," << row.y;
    EXPECT_EQ(row.wantY, r.top) << row.x << "," << row.y;
    EXPECT_EQ(text.cx + 8, r.right - r.left);
    EXPECT_EQ(text.cy + 6, r.bottom - r.top);
    UiUpdateTooltip(context, Control(kNumber), pageWindow, 0, 0, -1);  // replaced: no text, no popup
    EXPECT_EQ(nullptr, Engine().tooltipWindow);
    if (taskbar) DestroyWindow(taskbar);
    taskbar = nullptr;
  }
}

TEST_F(TooltipTest, TwoLinesAreAsWideAsTheLongerAndTwiceAsTall) {
  Control(kText)->tooltipStringId = kTwoLines;
  UpdateAt(kText, 100, 100);
  const RECT r = PopupRect();
  const SIZE longer = Extent(u"Second line is longer");
  EXPECT_EQ(longer.cx + 8, r.right - r.left);
  EXPECT_EQ(2 * longer.cy + 6, r.bottom - r.top);
  char16_t text[64] = {};
  GetWindowTextW(Engine().tooltipWindow, text, 64);
  EXPECT_EQ(std::u16string(u"Line one\nSecond line is longer"), text);
  EXPECT_EQ(GetWindow(Engine().tooltipWindow, GW_OWNER), sheet);  // the page's top-level window
  EXPECT_FALSE(IsWindowVisible(Engine().tooltipWindow));
  const LONG_PTR style = GetWindowLongPtrW(Engine().tooltipWindow, GWL_STYLE);
  EXPECT_EQ((LONG_PTR)(WS_POPUP | WS_BORDER), style & ~(LONG_PTR)WS_CLIPSIBLINGS);
}

TEST_F(TooltipTest, SameKeyKeepsNewKeyReplacesRemovalWhilePendingIsIgnored) {
  Control(kText)->tooltipStringId = kOneLine;
  Control(kPicture)->tooltipStringId = kOneLine;
  UpdateAt(kText, 100, 100);
  HWND first = Engine().tooltipWindow;
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(kText, Engine().tooltipControlId);
  UpdateAt(kText, 100, 130);  // the key of most controls is x
  EXPECT_EQ(first, Engine().tooltipWindow);
  UpdateAt(kText, 110, 100);
  EXPECT_FALSE(IsWindow(first));
  HWND second = Engine().tooltipWindow;
  ASSERT_NE(nullptr, second);
  // The printer picture's key is y: each tray area has its own tooltip.
  UpdateAt(kPicture, 100, 100);
  HWND picture = Engine().tooltipWindow;
  UpdateAt(kPicture, 140, 100);
  EXPECT_EQ(picture, Engine().tooltipWindow);
  UpdateAt(kPicture, 100, 120);
  EXPECT_NE(picture, Engine().tooltipWindow);
  // A removal while the second is pending leaves it to the timer.
  UiHideTooltip(context, nullptr, pageWindow, 0, 0);
  EXPECT_NE(nullptr, Engine().tooltipWindow);
  EXPECT_NE(0u, Engine().tooltipTimer);
  // A shown tooltip is removed, and the page repaints what it covered.
  const RECT r = ScreenRect(kText);
  SetFocus(Window(kNumber));
  ZeptUiMouseMove(r.left + 2, r.top + 2);
  ZeptUiPump();
  UpdateAt(kText, 300, 140);
  ZeptUiAdvance(1100);
  ASSERT_TRUE(IsWindowVisible(Engine().tooltipWindow));
  HWND shown = Engine().tooltipWindow;
  PagePaints().clear();
  UiHideTooltip(context, nullptr, pageWindow, 0, 0);
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(nullptr, Engine().tooltipWindow);
  EXPECT_EQ(0, Engine().tooltipControlId);
  ZeptUiPump();
  EXPECT_FALSE(PagePaints().empty());
}

TEST_F(TooltipTest, RevealedOnlyWithTheMouseOverTheControlAndTheFocusOnThePage) {
  Control(kText)->tooltipStringId = kOneLine;
  const RECT text = ScreenRect(kText);
  const RECT number = ScreenRect(kNumber);
  HWND other = CreateWindowExW(0, u"Edit", u"", WS_POPUP | WS_VISIBLE, 700, 600, 80, 20, nullptr, nullptr, nullptr,
                               nullptr);
  const struct {
    const char *name;
    POINT mouse;
    HWND focus;
    bool shown;
  } rows[] = {
      {"over, focus on the page", {text.left + 3, text.top + 3}, Window(kNumber), true},
      {"on the edge", {text.right, text.bottom}, Window(kNumber), true},
      {"mouse left", {number.left + 3, number.top + 3}, Window(kNumber), false},
      {"focus elsewhere", {text.left + 3, text.top + 3}, other, false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    ZeptUiMouseMove(row.mouse.x, row.mouse.y);
    ZeptUiPump();
    UiUpdateTooltip(context, nullptr, pageWindow, 0, 0, -1);
    if (Engine().tooltipWindow) {  // a tooltip the mouse prepared: away with it
      Control(kNumber)->tooltipStringId = 0;
      UiUpdateTooltip(context, Control(kNumber), pageWindow, 0, 0, -1);
    }
    SetFocus(row.focus);
    UpdateAt(kText, text.left, text.bottom + 4);
    ASSERT_NE(nullptr, Engine().tooltipWindow);
    ZeptUiAdvance(1100);
    ASSERT_NE(nullptr, Engine().tooltipWindow);
    EXPECT_EQ(row.shown, IsWindowVisible(Engine().tooltipWindow) != FALSE);
    EXPECT_EQ(0u, Engine().tooltipTimer);
    UiUpdateTooltip(context, Control(kNumber), pageWindow, 0, 0, -1);
  }
  DestroyWindow(other);
}

TEST_F(TooltipTest, PaintedLightYellowWithTheText) {
  Control(kText)->tooltipStringId = kOneLine;
  const RECT text = ScreenRect(kText);
  SetFocus(Window(kNumber));
  ZeptUiMouseMove(text.left + 3, text.top + 3);
  ZeptUiPump();
  UpdateAt(kText, 100, 100);
  ZeptUiAdvance(1100);
  HWND popup = Engine().tooltipWindow;
  ASSERT_TRUE(IsWindowVisible(popup));
  RECT client = {};
  GetClientRect(popup, &client);
  // The popup's pixels, copied into a 32-bit top-down DIB section.
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  DWORD *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
  HDC canvas = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(canvas, bitmap);
  HDC dc = GetDC(popup);
  ASSERT_TRUE(BitBlt(canvas, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY));
  ReleaseDC(popup, dc);
  auto at = [&](LONG x, LONG y) {
    const DWORD v = bits[y * client.right + x];
    return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  };
  EXPECT_EQ(RGB(255, 255, 216), at(1, 1));
  EXPECT_EQ(RGB(255, 255, 216), at(client.right - 1, client.bottom - 1));
  int black = 0;
  for (LONG y = 0; y < client.bottom; y++)
    for (LONG x = 0; x < client.right; x++) black += at(x, y) == RGB(0, 0, 0);
  EXPECT_GT(black, 5) << "the text is drawn in black";
  SelectObject(canvas, old);
  DeleteDC(canvas);
  DeleteObject(bitmap);
  RECT update = {};
  EXPECT_FALSE(GetUpdateRect(popup, &update, FALSE)) << "the popup is left validated";
  UiPaintTooltip(nullptr);  // no context: nothing
}

TEST_F(TooltipTest, ComboEntriesHaveTheirOwnTooltips) {
  HWND combo = Window(kCombo);
  const RECT r = ScreenRect(kCombo);
  UpdateAt(kCombo, r.left, r.bottom, 3);
  ASSERT_NE(nullptr, Engine().tooltipWindow);
  EXPECT_EQ(3, Engine().tooltipKey);
  char16_t text[16] = {};
  GetWindowTextW(Engine().tooltipWindow, text, 16);
  EXPECT_EQ(std::u16string(u"T8"), text);
  // Without an index the selection names the entry and the key stays the anchor's x.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  UpdateAt(kCombo, r.left + 1, r.bottom, -1);
  GetWindowTextW(Engine().tooltipWindow, text, 16);
  EXPECT_EQ(std::u16string(u"T3"), text);
  // No selection and no index: no tooltip.
  SendMessageW(combo, CB_SETCURSEL, (WPARAM)-1, 0);
  UpdateAt(kCombo, r.left + 2, r.bottom, -1);
  EXPECT_EQ(nullptr, Engine().tooltipWindow);
}

TEST_F(TooltipTest, PresetIconsShowTheirCommentCellByCell) {
  const IconSizeRow *cell = CtlGetIconSize(kIcons);
  ASSERT_NE(nullptr, cell);
  HWND list = Window(kIcons);
  for (const char16_t *key : {u"PresetList0", u"PresetList1"}) SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)key);
  std::u16string file = PathGetUserSettingsFile(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  ASSERT_TRUE(IniSetString(IniGetPrinterSection(context), u"PresetList1Comment", u"Fine\\nDraft copy", file.c_str()));
  const RECT r = ScreenRect(kIcons);
  POINT topLeft = {r.left, r.top};
  ScreenToClient(pageWindow, &topLeft);
  const struct {
    LONG dx, dy;  // from the list's corner
    bool shown;
  } rows[] = {
      {cell->width + 3, 5, true},           // the second cell: preset 1
      {3, 5, false},                        // preset 0 has no comment
      {2 * cell->width + 3, 5, false},      // no third entry
      {cell->width + 3, cell->height + 1, false},  // below the first row of cells
  };
  for (const auto &row : rows) {
    UiUpdateTooltip(context, Control(kNumber), pageWindow, 0, 0, -1);  // start afresh
    UiUpdateTooltip(context, Control(kIcons), pageWindow, topLeft.x + row.dx, topLeft.y + row.dy, -1);
    EXPECT_EQ(row.shown, Engine().tooltipWindow != nullptr) << row.dx << "," << row.dy;
    if (!row.shown || !Engine().tooltipWindow) continue;
    char16_t text[32] = {};
    GetWindowTextW(Engine().tooltipWindow, text, 32);
    EXPECT_EQ(std::u16string(u"Fine\r\nDraft copy"), text);
    const RECT popup = PopupRect();
    POINT centre = {topLeft.x + cell->width + cell->width / 2, topLeft.y + cell->height / 2};
    ClientToScreen(pageWindow, &centre);
    EXPECT_EQ(centre.x, popup.left);
    EXPECT_EQ(centre.y, popup.top);
    EXPECT_EQ(Extent(u"Draft copy").cx + 8, popup.right - popup.left);
    EXPECT_EQ(2 * Extent(u"Draft copy").cy + 6, popup.bottom - popup.top);
  }
}

}  // namespace

}  // namespace test_tooltips
