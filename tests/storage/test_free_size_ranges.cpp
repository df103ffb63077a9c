// The custom-paper range lookups: rows by tray, orientation and OS kind, the columns of the
// display unit with the bounds rounded inward to whole display units, the model table chosen by
// the driver name's position, the limits of the two dialogs' size controls, their display
// ranges, and the inch sizes kept in step with the device sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wchar16.h>
#include "core/context/driver_names.h"
#include "core/items/display_range.h"
#include "tests/storage/free_size_test_support.h"
#include "ui64/pages/control_window.h"

namespace test_free_size_ranges {

namespace {

using namespace freesizetest;

// The work area's driver name, as the printer's record would give it.
void SetDriver(LPWSTR driver, const std::u16string &name) {
  std::copy(name.begin(), name.end(), driver);
  driver[name.size()] = 0;
}

struct TrayCase {
  SHORT tray, orientation;
  BOOL length;
  BOOL found;
  LONG upper, lower;  // 1/1200 inch, inch display
};

TEST_F(FreeSizeTest, TrayRangeTakesTheFirstRowOfTheTrayOrientationAndOsKind) {
  SetInch(true);
  // Inch columns: a hundredth of an inch is 12 units, so 24005 drops to 24000 and 2395 rises to
  // 2400; the Windows 9x row before and the row behind the first match are never taken.
  const TrayCase cases[] = {
      {4, 1, TRUE, TRUE, 24000, 2400},       {4, 1, FALSE, TRUE, 14400, 2400}, {4, 2, TRUE, TRUE, 48000, 4800},
      {4, 2, FALSE, TRUE, 36000, 3600},      {-1, 1, TRUE, TRUE, 12000, 1200}, {4, 3, TRUE, FALSE, 0, 0},
      {5, 1, TRUE, FALSE, 0, 0},             {0, 0, TRUE, FALSE, 0, 0},        {-1, 2, FALSE, FALSE, 0, 0},
  };
  for (const TrayCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "tray " << c.tray << " orientation " << c.orientation << " length " << c.length);
    LONG upper = -5, lower = -5;
    EXPECT_EQ(c.found, FreeSizeGetTrayRange(context, c.tray, c.orientation, &upper, &lower, c.length));
    EXPECT_EQ(c.found ? c.upper : -5, upper);
    EXPECT_EQ(c.found ? c.lower : -5, lower);
  }
}

TEST_F(FreeSizeTest, MetricBoundsAreRoundedInwardToWholeTenthsOfAMillimetre) {
  SetInch(false);
  // A bound that is a whole display unit stays; one device unit past it comes back to it.
  const LONG whole = UnitDisplayToDevice(context, 0, 2100);
  ASSERT_EQ(2100, UnitDeviceToDisplay(context, 0, whole));
  const std::vector<FreeSizeRangeRow> rows = {
      {3, 9, 1, whole, whole, whole + 1, whole - 1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  FreeSizeSetRangeTablesForTest(nullptr, rows.data());
  LONG upper = 0, lower = 0;
  ASSERT_TRUE(FreeSizeGetTrayRange(context, 9, 1, &upper, &lower, TRUE));
  EXPECT_EQ(whole, upper);
  EXPECT_EQ(whole, lower);
  ASSERT_TRUE(FreeSizeGetTrayRange(context, 9, 1, &upper, &lower, FALSE));
  EXPECT_EQ(whole, upper);
  EXPECT_EQ(whole, lower);

  // Any bound: the nearest whole display unit inside it, and none between.
  FreeSizeSetRangeTablesForTest(nullptr, kRanges);
  for (BOOL length : {TRUE, FALSE}) {
    ASSERT_TRUE(FreeSizeGetTrayRange(context, 4, 1, &upper, &lower, length));
    const LONG rawUpper = length ? kRanges[1].lengthMaxMm : kRanges[1].widthMaxMm;
    const LONG rawLower = length ? kRanges[1].lengthMinMm : kRanges[1].widthMinMm;
    const LONG high = UnitDeviceToDisplay(context, 0, upper), low = UnitDeviceToDisplay(context, 0, lower);
    EXPECT_EQ(upper, UnitDisplayToDevice(context, 0, high));
    EXPECT_EQ(lower, UnitDisplayToDevice(context, 0, low));
    EXPECT_LE(upper, rawUpper);
    EXPECT_GT(UnitDisplayToDevice(context, 0, high + 1), rawUpper);
    EXPECT_GE(lower, rawLower);
    EXPECT_LT(UnitDisplayToDevice(context, 0, low - 1), rawLower);
  }
}

TEST_F(FreeSizeTest, TheBuildsEmptyTablesGiveNoRangeAnywhere) {
  FreeSizeSetRangeTablesForTest(nullptr, nullptr);
  EXPECT_EQ(nullptr, FreeSizeGetModelRangeTable(context));
  EXPECT_EQ(0, FreeSizeGetDefaultRangeTable()->tray);
  EXPECT_EQ(nullptr, FreeSizeGetModelTableList()->table);
  for (SHORT tray = -1; tray <= 40; tray++)
    for (SHORT orientation = 0; orientation <= 2; orientation++) {
      LONG upper = 7, lower = 7;
      EXPECT_FALSE(FreeSizeGetTrayRange(context, tray, orientation, &upper, &lower, TRUE));
      EXPECT_EQ(7, upper);
      EXPECT_EQ(7, lower);
    }
  OpenInput(4, 1);
  LONG upper = 0, lower = 0, low = 0, high = 0;
  EXPECT_FALSE(FreeSizeGetControlLimits(context, Control(kInputPage, 2682), &upper, &lower));
  // The controls keep the range of their node.
  SetInch(true);
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kInputPage, 2682), &low, &high));
  EXPECT_EQ(kLengthMin / 12, low);
  EXPECT_EQ(kLengthMax / 12, high);
}

TEST_F(FreeSizeTest, TheModelTableFollowsTheDriverNamesPosition) {
  // 34 driver names: position 0 is the driver's own, 1-32 map to mask bits 0-31, 33 to none.
  std::vector<std::u16string> names;
  std::vector<DriverModelEntry> rows;
  for (int i = 0; i < 34; i++) names.push_back(u"Zept Model " + std::u16string(1, (char16_t)(u'A' + i)));
  for (const std::u16string &name : names) rows.push_back({name.c_str(), {0, 0, 0}, 0, 0});
  const DriverModelTable table = {rows.size(), rows.data()};
  const FreeSizeRangeRow first[] = {{3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}};
  const FreeSizeRangeRow second[] = {{3, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {}};
  const FreeSizeRangeRow last[] = {{3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3}, {}};
  // Bit 1 is listed before bit 0: the first row with the bit wins, not the lowest bit.
  const FreeSizeModelTable list[] = {{0x2, second}, {0x3, first}, {0x80000000u, last}, {0x1, second}, {0, nullptr}};
  FreeSizeSetRangeTablesForTest(list, kRanges);
  context->descriptor->slots[DESC_MODEL_TABLE].models = &table;
  LPWSTR driver = PrnGetDriverName(context);
  ASSERT_NE(driver, nullptr);
  const struct {
    std::u16string name;
    const FreeSizeRangeRow *expected;
  } cases[] = {
      {names[0], nullptr}, {names[1], first}, {names[2], second}, {names[32], last},
      {names[33], nullptr}, {u"Zept Model Z", nullptr}, {u"zept model b", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.name.begin(), c.name.end()));
    SetDriver(driver, c.name);
    EXPECT_EQ(c.expected, FreeSizeGetModelRangeTable(context));
    EXPECT_EQ(c.expected ? c.expected : kRanges, FreeSizeGetRangeTable(context));
  }
  // A found table replaces the default one in the lookup.
  SetDriver(driver, names[1]);
  SetInch(true);
  LONG upper = 0, lower = 0;
  EXPECT_FALSE(FreeSizeGetTrayRange(context, 4, 1, &upper, &lower, TRUE));
  EXPECT_TRUE(FreeSizeGetTrayRange(context, 1, 1, &upper, &lower, TRUE));
  // No names, or no descriptor table: none.
  context->descriptor->slots[DESC_MODEL_TABLE].models = nullptr;
  EXPECT_EQ(nullptr, FreeSizeGetModelRangeTable(context));
}

TEST_F(FreeSizeTest, ControlLimitsComeFromTheOpenDialogsTrayAndOrientation) {
  SetInch(true);
  struct LimitCase {
    WORD page, control;
    BOOL found;
    LONG upper, lower;
  };
  const LimitCase cases[] = {
      {kInputPage, 2682, TRUE, 24000, 2400}, {kInputPage, 2685, TRUE, 24000, 2400},
      {kInputPage, 2690, TRUE, 14400, 2400}, {kInputPage, 2692, TRUE, 14400, 2400},
      {kInputPage, 2697, FALSE, 0, 0},       {kListPage, 2220, TRUE, 24000, 2400},
      {kListPage, 2225, TRUE, 14400, 2400},  {kListPage, 2217, FALSE, 0, 0},
  };
  // Page 1041 edits the paper size on tray 4 portrait; the list's slot is on tray 4 portrait.
  OpenInput(4, 1);
  Set(kItemSlotTray, 4);
  Set(kItemSlotOrient, 1);
  for (const LimitCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << "/" << c.control);
    context->currentPageId = c.page;
    LONG upper = -1, lower = -1;
    EXPECT_EQ(c.found, FreeSizeGetControlLimits(context, Control(c.page, c.control), &upper, &lower));
    EXPECT_EQ(c.found ? c.upper : -1, upper);
    EXPECT_EQ(c.found ? c.lower : -1, lower);
    // The page given directly, whatever is open.
    context->currentPageId = 0;
    upper = lower = -1;
    EXPECT_EQ(c.found, FreeSizeGetPageLimits(context, Page(c.page), Control(c.page, c.control), &upper, &lower));
    EXPECT_EQ(c.found ? c.upper : -1, upper);
  }
  // 1041 for the print size reads items 346 and 347.
  OpenInput(4, 1);
  Set(kItemInputType, 2);
  Set(kItemPrintTray, 4);
  Set(kItemPrintOrient, 2);
  LONG upper = 0, lower = 0;
  ASSERT_TRUE(FreeSizeGetControlLimits(context, Control(kInputPage, 2682), &upper, &lower));
  EXPECT_EQ(48000, upper);
  EXPECT_EQ(4800, lower);
  // Another page open, or no page: none.
  for (WORD open : {(WORD)0, (WORD)1002, (WORD)1013}) {
    context->currentPageId = open;
    EXPECT_FALSE(FreeSizeGetControlLimits(context, Control(kInputPage, 2682), &upper, &lower));
  }
  EXPECT_FALSE(FreeSizeGetPageLimits(context, nullptr, Control(kInputPage, 2682), &upper, &lower));
  EXPECT_FALSE(FreeSizeGetPageLimits(context, Page(kInputPage), nullptr, &upper, &lower));
}

// The Up and Down keys in a size edit of the open dialog step one display unit within the tray's
// limits, not the node's wider range: at a limit they do nothing, short of it they stop on it.
TEST_F(FreeSizeTest, ArrowKeysStepWithinTheOpenDialogsLimits) {
  SetInch(true);
  OpenInput(4, 1);  // length limits 2400-24000, the node's 1200-60000
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.cbWndExtra = 48;  // DWLP_USER holds the context
  wc.lpszClassName = u"FreeSizeKeysPage";
  RegisterClassW(&wc);
  HWND pageWindow = CreateWindowExW(0, u"FreeSizeKeysPage", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(pageWindow, nullptr);
  SetWindowLongPtrW(pageWindow, DWLP_USER, (LONG_PTR)context);
  Page(kInputPage)->window = pageWindow;
  ControlRecord *edit = Control(kInputPage, 2682);
  edit->kind = 63;
  edit->window = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, pageWindow,
                                 (HMENU)(UINT_PTR)2682, nullptr, nullptr);
  ASSERT_NE(edit->window, nullptr);
  SetWindowLongPtrW(edit->window, GWLP_USERDATA, (LONG_PTR)edit);
  edit->savedWindowProc = SetWindowLongPtrW(edit->window, GWLP_WNDPROC, (LONG_PTR)CtlWindowProc);
  const LONG step = UnitDisplayToDevice(context, 0, 1);
  const struct {
    LONG from;
    WPARAM key;
    LONG to;
  } cases[] = {
      {24000 - step - 2, VK_UP, 24000 - 2},
      {24000 - 2, VK_UP, 24000},
      {24000, VK_UP, 24000},
      {2400 + 3, VK_DOWN, 2400},
      {2400, VK_DOWN, 2400},
      {5000, VK_DOWN, 5000 - step},
  };
  for (const auto &c : cases) {
    CtlSetUiValue(context, edit, (ULONGLONG)c.from);
    SendMessageW(edit->window, WM_KEYDOWN, c.key, 0);
    EXPECT_EQ((LONG)CtlGetUiValue(context, edit), c.to) << c.from << (c.key == VK_UP ? " up" : " down");
  }
  // Without limits (no dialog of the custom size open) the node's range holds.
  context->currentPageId = 0;
  CtlSetUiValue(context, edit, 24000);
  SendMessageW(edit->window, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ((LONG)CtlGetUiValue(context, edit), 24000 + step);
  DestroyWindow(pageWindow);
  Page(kInputPage)->window = nullptr;
  edit->window = nullptr;
}

TEST_F(FreeSizeTest, DisplayRangesUseTheLimitsElseTheNodeRounded) {
  SetInch(true);
  OpenInput(4, 1);
  LONG low = 0, high = 0;
  // The open dialog's limits for the engine's controls, in hundredths of an inch.
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kInputPage, 2682), &low, &high));
  EXPECT_EQ(200, low);
  EXPECT_EQ(2000, high);
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kInputPage, 2685), &low, &high));  // the spin, without a node
  EXPECT_EQ(200, low);
  EXPECT_EQ(2000, high);
  ASSERT_TRUE(FreeSizeGetDisplayRange(context, Page(kInputPage), Control(kInputPage, 2690), &low, &high));
  EXPECT_EQ(200, low);
  EXPECT_EQ(1200, high);
  // No row for tray 5: the node's range; the spin has none.
  OpenInput(5, 1);
  ASSERT_TRUE(FreeSizeGetDisplayRange(context, Page(kInputPage), Control(kInputPage, 2682), &low, &high));
  EXPECT_EQ(kLengthMin / 12, low);
  EXPECT_EQ(kLengthMax / 12, high);
  low = high = -3;
  EXPECT_FALSE(FreeSizeGetDisplayRange(context, Page(kInputPage), Control(kInputPage, 2685), &low, &high));
  EXPECT_FALSE(CtlGetDisplayRange(context, Control(kInputPage, 2685), &low, &high));
  EXPECT_EQ(-3, low);
  // Millimetres: whole tenths inside the node's range.
  SetInch(false);
  ASSERT_TRUE(CtlGetDisplayRange(context, Control(kInputPage, 2682), &low, &high));
  EXPECT_GE(UnitDisplayToDevice(context, 0, low), kLengthMin);
  EXPECT_LT(UnitDisplayToDevice(context, 0, low - 1), kLengthMin);
  EXPECT_LE(UnitDisplayToDevice(context, 0, high), kLengthMax);
  EXPECT_GT(UnitDisplayToDevice(context, 0, high + 1), kLengthMax);
}

TEST_F(FreeSizeTest, TheSizeEditIsTheFirstVisibleOfItsSet) {
  PageRecord *page = Page(kInputPage);
  EXPECT_EQ(Control(kInputPage, 2682), FreeSizeFindSizeEdit(context, page, TRUE));
  EXPECT_EQ(Control(kInputPage, 2689), FreeSizeFindSizeEdit(context, page, FALSE));
  Control(kInputPage, 2682)->state = 0x1;
  Control(kInputPage, 2689)->state = 0x2;
  EXPECT_EQ(Control(kInputPage, 2683), FreeSizeFindSizeEdit(context, page, TRUE));
  EXPECT_EQ(Control(kInputPage, 2690), FreeSizeFindSizeEdit(context, page, FALSE));
  // A disabled edit still counts; all hidden, another page or none: no edit.
  Control(kInputPage, 2683)->state = 0xC;
  EXPECT_EQ(Control(kInputPage, 2683), FreeSizeFindSizeEdit(context, page, TRUE));
  Control(kInputPage, 2683)->state = 0x3;
  EXPECT_EQ(nullptr, FreeSizeFindSizeEdit(context, page, TRUE));
  EXPECT_EQ(nullptr, FreeSizeFindSizeEdit(context, Page(kListPage), TRUE));
  EXPECT_EQ(nullptr, FreeSizeFindSizeEdit(context, nullptr, TRUE));

  // The node default of the visible edit.
  Control(kInputPage, 2682)->state = 0;
  EXPECT_TRUE(FreeSizeIsNodeDefault(context, kLengthDefault, TRUE));
  EXPECT_FALSE(FreeSizeIsNodeDefault(context, kLengthDefault + 1, TRUE));
  EXPECT_TRUE(FreeSizeIsNodeDefault(context, kWidthDefault, FALSE));
  EXPECT_FALSE(FreeSizeIsNodeDefault(context, kLengthDefault, FALSE));
  Control(kInputPage, 2682)->state = 0x1;
  EXPECT_FALSE(FreeSizeIsNodeDefault(context, kLengthDefault, TRUE));
}

TEST_F(FreeSizeTest, InchSizesFollowTheDeviceSizesWithinTheEditsRange) {
  SetInchPaperMode(true);
  OpenInput(4, 1);  // length 200-2000, width 200-1200 hundredths
  struct SyncCase {
    LONG length, width;          // device sizes, 1/1200 inch
    ULONGLONG inchLength, inchWidth;
  };
  const SyncCase cases[] = {
      {14031, 9921, 1170, 827},   // inside: the covering hundredths
      {30000, 20000, 2000, 1200}, // above the dialog's range, inside the node's: the upper bound
      {70000, 40000, 5834, 3334}, // beyond the node's range: left as it is
      {1800, 1800, 200, 200},     // below the dialog's range, inside the node's: the lower bound
      {600, 600, 50, 50},         // below the node's range: left as it is
  };
  for (const SyncCase &c : cases) {
    SCOPED_TRACE(c.length);
    Set(kItemPaperLength, (DWORD)c.length);
    Set(kItemPaperWidth, (DWORD)c.width);
    FreeSizeSyncInchSize(context);
    EXPECT_EQ(c.inchLength, Get(kItemInchLength));
    EXPECT_EQ(c.inchWidth, Get(kItemInchWidth));
  }
  // Without page 1041's edits nothing changes.
  Set(kItemPaperLength, 14031);
  for (ControlRecord &c : inputControls) c.state = 0x1;
  FreeSizeSyncInchSize(context);
  EXPECT_EQ(50u, Get(kItemInchLength));
  for (ControlRecord &c : inputControls) c.state = 0;
  pages.count = 1;
  FreeSizeSyncInchSize(context);
  EXPECT_EQ(50u, Get(kItemInchLength));
}

}  // namespace

}  // namespace test_free_size_ranges
