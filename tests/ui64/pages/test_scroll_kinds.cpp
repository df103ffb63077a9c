// The position kinds on a page of real windows: the plain scroll bar (82), the custom-painted
// scroll bar with minus and plus end buttons (84), spins stepping a numeric edit (23) and the
// track bar (85), bound to numeric items of a model whose ranges the test chooses. The page's
// dialog procedure offers the scroll messages to the kinds' handlers as the page engine does,
// and refreshes a control after its handler took a message, as the page refresh does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <commctrl.h>
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "tests/rules/rule_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/scroll_kinds.h"
#include "zeptsim/machine.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui_input.h"

namespace test_scroll_kinds {

namespace {

using namespace ruletest;

constexpr WORD kPageId = 9101;
constexpr WORD kItemSize = 116;    // u16: the node's range is 10-190, page 20
constexpr WORD kItemLength = 40;   // u32: 0-70000, past 16 bits
constexpr WORD kItemMargin = 96;   // i16 length in 1/1200 inch: 0-2400 (two inches)
constexpr WORD kItemCopies = 12;   // 1-999
constexpr WORD kItemUnit = 171;    // zdmDspUnit: 0 tenths of a millimetre, else hundredths of an inch
constexpr WORD kItemNoNode = 35;   // u8 without a node

enum : WORD {
  kPlain = 2301,   // kind 82 on the size item
  kSlider,         // kind 84 on the size item
  kWide,           // kind 82 on the 32-bit item
  kSpin,           // kind 23 on copies, buddy kEdit
  kEdit,           // the spin's numeric edit (no row of its own here)
  kWideSpin,       // kind 23 on the 32-bit item
  kLengthSpin,     // kind 23 on the margin, in display units
  kTrack,          // kind 85 on the size item
  kBare,           // kind 82 on an item without node
};

struct Row {
  WORD id;
  const char *cls;
  DWORD style;
  int cy;
  SHORT kind;
  WORD item;
  DWORD flags;
};
constexpr DWORD kChild = 0x50000000;  // WS_CHILD | WS_VISIBLE
static constexpr Row kRows[] = {
    {kPlain, "ScrollBar", kChild | WS_TABSTOP, 10, 82, kItemSize, 0},
    {kSlider, "ScrollBar", kChild, 12, 84, kItemSize, 0},
    {kWide, "ScrollBar", kChild, 10, 82, kItemLength, 0},
    {kSpin, "ScrollBar", kChild | SBS_VERT, 14, 23, kItemCopies, 0},
    {kEdit, "Edit", kChild, 12, 0, 0, 0},
    {kWideSpin, "ScrollBar", kChild | SBS_VERT, 60, 23, kItemLength, 0},
    {kLengthSpin, "ScrollBar", kChild | SBS_VERT, 14, 23, kItemMargin, CTL_FLAG_DISPLAY_UNITS},
    {kTrack, "msctls_trackbar32", kChild, 16, 85, kItemSize, 0},
    {kBare, "ScrollBar", kChild, 10, 82, kItemNoNode, 0},
};

// The sample model with numeric nodes for the items above (the margin's range widened to two
// inches; the sample's margin node is the first with its range).
std::string ScrollModelText() {
  const std::string text = ReplaceOnce(SampleModelText(), "*NumericValue: 0 \"5 0 0 1416 1 0 0 0\"",
                                       "*NumericValue: 4 \"4 0 0 2400 1 0 0 0\"");
  return ReplaceOnce(text, "*% ---- Copies and collation",
                     "*OpenUI *ZVX_IDC_HF_EDIT_SIZE: Numeric\n*NumericValue: 3 \"3 50 10 190 1 20 0 0\"\n*CloseUI\n"
                     "*OpenUI *ZVX_SrcPaperLength: Numeric\n*NumericValue: 6 \"6 0 0 70000 1 0 0 0\"\n*CloseUI\n"
                     "*% ---- Copies and collation");
}

// What the feature handlers are asked and answer.
struct FeatureLog {
  bool reversed = false;  // answer to the direction question
  bool spinRange = false; // answer the spin range question with -5..5
  std::vector<std::pair<DWORD, LONGLONG>> notes;  // code and the record's second slot
};
FeatureLog gFeature;

INT OnNotify(DriverContext *, DWORD code, void *record, void *) {
  ULONGLONG *slots = (ULONGLONG *)record;
  if (code == 58 || code == 46 || code == 43) gFeature.notes.push_back({code, (LONGLONG)slots[1]});
  if (code == 58 && gFeature.reversed) slots[1] = 1;
  if (code == 46 && gFeature.spinRange) {
    slots[1] = 5;
    slots[2] = (ULONGLONG)(LONGLONG)-5;
    slots[3] = 1;
  }
  return 0;
}
static const FeatureHandlerSet kFeatureSet[] = {{0, nullptr, nullptr, nullptr, OnNotify}};

// The fixture's page and controls, for the page procedure.
struct PageState {
  DriverContext *context = nullptr;
  PageRecord *page = nullptr;
  std::vector<ControlRecord> *controls = nullptr;
  int changed = 0;  // PSM_CHANGED seen by the sheet
  HWND changedPage = nullptr;
};
PageState gPage;

INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_HSCROLL && message != WM_VSCROLL && message != WM_CTLCOLORSCROLLBAR) return FALSE;
  if (!gPage.controls) return FALSE;
  for (ControlRecord &control : *gPage.controls) {
    if (control.window != (HWND)lParam) continue;
    const ControlTypeEntry *row = ControlTypeFind(control.kind);
    INT handled = row && row->message ? row->message(gPage.context, gPage.page, &control, message, wParam, lParam) : 0;
    if (!handled) return FALSE;
    if (message == WM_CTLCOLORSCROLLBAR) return GetWindowLongPtrW(window, DWLP_MSGRESULT);
    if (row->refresh) row->refresh(gPage.context, gPage.page, &control);
    return TRUE;
  }
  return FALSE;
}

LRESULT CALLBACK SheetProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == PSM_CHANGED) {
    gPage.changed++;
    gPage.changedPage = (HWND)wParam;
    return 0;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

std::string DialogSource() {
  std::string s = "dialog 0 0 260 200 0x50000000\n";
  int y = 4;
  for (const Row &r : kRows) {
    char line[160];
    const int cx = (r.style & SBS_VERT) ? 10 : 120;
    snprintf(line, sizeof line, "control %u %s 4 %d %d %d 0x%X\n", r.id, r.cls, y, cx, r.cy, (unsigned)r.style);
    s += line;
    y += r.cy + 4;
  }
  return s;
}

class ScrollKindsTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    FILETIME start = {0x10000000, 0x01D00000};
    ZeptClockSet(&start, TRUE);
    gFeature = FeatureLog();
    gPage = PageState();
    rc = std::make_unique<RuleContext>(ScrollModelText());
    ASSERT_NE(rc->model, nullptr);
    context = rc->context;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, kFeatureSet, 1));
    static ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = SheetProc;
      wc.lpszClassName = u"ScrollTestSheet";
      return RegisterClassW(&wc);
    }();
    ASSERT_NE(atom, 0);
    sheet = CreateWindowExW(0, u"ScrollTestSheet", u"sheet", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 600, 500, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(sheet, nullptr);
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(zeptres::CompileDialog(DialogSource(), bytes, why)) << why;
    pageWindow = CreateDialogIndirectParamW(nullptr, (LPCDLGTEMPLATEW)bytes.data(), sheet, PageProc, 0);
    ASSERT_NE(pageWindow, nullptr);
    for (const Row &r : kRows) {
      if (!r.kind) continue;
      ControlRecord c = {};
      c.controlId = r.id;
      c.kind = r.kind;
      c.flags = r.flags;
      c.item = ItemFindById(context, r.item);
      c.node = (UiNode *)ModelGetNode(r.item, context);
      c.window = GetDlgItem(pageWindow, r.id);
      ASSERT_NE(c.window, nullptr) << r.id;
      ASSERT_NE(c.item, nullptr) << r.item;
      if (r.item != kItemNoNode) {
        ASSERT_NE(c.node, nullptr) << r.item;
      }
      if (r.id == kSpin) c.buddy = (SHORT)kEdit;
      controls.push_back(c);
    }
    page = {kPageId, 0, PAGE_DOCUMENT, "ZVX_IDD_SCROLL_TEST", 0, controls.data(), (SHORT)controls.size(), pageWindow, 0};
    pages = {1, &page};
    context->pageTable = &pages;
    context->currentPageId = kPageId;
    gPage.context = context;
    gPage.page = &page;
    gPage.controls = &controls;
  }
  void TearDown() override {
    gPage = PageState();
    if (pageWindow) DestroyWindow(pageWindow);
    if (sheet) DestroyWindow(sheet);
    if (context) FeatureHandlersFree(context);
    rc.reset();
    MachineTest::TearDown();
  }
  ControlRecord *Control(WORD id) {
    for (ControlRecord &c : controls)
      if (c.controlId == id) return &c;
    return nullptr;
  }
  // Runs the kind's init handler as binding does.
  INT Init(WORD id) {
    ControlRecord *c = Control(id);
    return ControlTypeFind(c->kind)->init(context, &page, c);
  }
  void Refresh(WORD id) {
    ControlRecord *c = Control(id);
    ControlTypeFind(c->kind)->refresh(context, &page, c);
  }
  LONG Ui(WORD id) { return (LONG)(DWORD)CtlGetUiValue(context, Control(id)); }
  void SetUiValue(WORD id, LONG value) { CtlSetUiValue(context, Control(id), (ULONGLONG)(DWORD)value); }
  LONG BarPos(WORD id) { return (LONG)SendMessageW(Control(id)->window, SBM_GETPOS, 0, 0); }
  std::pair<int, int> BarRange(WORD id) {
    int low = 0, high = 0;
    SendMessageW(Control(id)->window, SBM_GETRANGE, (WPARAM)&low, (LPARAM)&high);
    return {low, high};
  }
  // A scroll message from a bar to the page, as the bar sends it.
  LRESULT Scroll(WORD id, WORD code, WORD position = 0) {
    const bool vertical = GetWindowLongPtrW(Control(id)->window, GWL_STYLE) & SBS_VERT;
    return SendMessageW(pageWindow, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                        (LPARAM)Control(id)->window);
  }
  // Presses the mouse at `from` and releases it at `to`, client points of control `id`.
  void Drag(WORD id, POINT from, POINT to) {
    HWND h = Control(id)->window;
    ClientToScreen(h, &from);
    ClientToScreen(h, &to);
    ZeptUiMouseButton(from.x, from.y, ZEPT_UI_LEFT, TRUE);
    ZeptUiPump();
    ZeptUiMouseMove(to.x, to.y);
    ZeptUiPump();
    ZeptUiMouseButton(to.x, to.y, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
  }
  void ExpectGolden(HWND h, const std::string &name) {
    const std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/ui/" + name;
    const std::string got = machine->root() + "/" + name;
    ASSERT_TRUE(ZeptShotWrite(h, got.c_str())) << GetLastError();
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    const std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-" + name;
    EXPECT_EQ(ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str()), 0) << name << ": see " << diff;
  }

  std::unique_ptr<RuleContext> rc;
  DriverContext *context = nullptr;
  HWND sheet = nullptr, pageWindow = nullptr;
  std::vector<ControlRecord> controls;
  PageRecord page = {};
  PageRowTable pages = {};
};

// ---- setting up -----------------------------------------------------------------------------

TEST_F(ScrollKindsTest, ScrollBarsTakeTheNodesRangeButNotItsPage) {
  EXPECT_EQ(Init(kPlain), 1);
  EXPECT_EQ(BarRange(kPlain), std::make_pair(10, 190));
  SCROLLINFO info = {sizeof info, SIF_PAGE, 0, 0, 0, 0, 0};
  ASSERT_TRUE(SendMessageW(Control(kPlain)->window, SBM_GETSCROLLINFO, 0, (LPARAM)&info));
  EXPECT_EQ(info.nPage, 0u);  // the page travels along but only the range is applied
  EXPECT_EQ(Init(kWide), 1);
  EXPECT_EQ(BarRange(kWide), std::make_pair(0, 70000));
  // Without a numeric node: 0-200; without an item: nothing.
  EXPECT_EQ(Init(kBare), 1);
  EXPECT_EQ(BarRange(kBare), std::make_pair(0, 200));
  ControlRecord unbound = *Control(kBare);
  unbound.item = nullptr;
  EXPECT_EQ(CtlScrollInit(context, &page, &unbound), 0);
  // A kind-84 bar turns visual styles off when the theme library is there, and sets up alike.
  EXPECT_EQ(Init(kSlider), 1);
  EXPECT_EQ(BarRange(kSlider), std::make_pair(10, 190));
}

TEST_F(ScrollKindsTest, SpinsTakeTheirRangeFromTheNodeTheHandlersOrTheDisplayUnit) {
  SetUiValue(kSpin, 7);
  EXPECT_EQ(Init(kSpin), 0);  // spins answer 0
  EXPECT_EQ(BarRange(kSpin), std::make_pair(1, 999));
  EXPECT_EQ(BarPos(kSpin), 7);  // refreshed at once
  // The range question: a handler's answer replaces the range.
  ASSERT_FALSE(gFeature.notes.empty());
  EXPECT_EQ(gFeature.notes.front(), (std::pair<DWORD, LONGLONG>{46, 999}));
  gFeature.spinRange = true;
  Init(kSpin);
  EXPECT_EQ(BarRange(kSpin), std::make_pair(-5, 5));
  gFeature.spinRange = false;
  // A length spin counts in the display unit: two inches are 508 tenths of a millimetre, or
  // 200 hundredths of an inch; the refresh notices a changed unit.
  ItemSetUiValueById(context, kItemUnit, 0);
  ItemSetUiValueById(context, kItemMargin, 1200);
  Init(kLengthSpin);
  EXPECT_EQ(BarRange(kLengthSpin), std::make_pair(0, 508));
  EXPECT_EQ(BarPos(kLengthSpin), 254);
  ItemSetUiValueById(context, kItemUnit, 1);
  Refresh(kLengthSpin);
  EXPECT_EQ(BarRange(kLengthSpin), std::make_pair(0, 200));
  EXPECT_EQ(BarPos(kLengthSpin), 100);
  // Without a node: -100 to 100.
  ControlRecord bare = *Control(kSpin);
  bare.node = nullptr;
  CtlSpinInit(context, &page, &bare);
  EXPECT_EQ(BarRange(kSpin), std::make_pair(-100, 100));
}

// ---- scrolling ------------------------------------------------------------------------------

TEST_F(ScrollKindsTest, ScrollCodesStepTheValueWithinTheRange) {
  Init(kPlain);
  Init(kSlider);
  static const ScrollExtra withBitmap = {SCROLL_EXTRA_KIND, 2, 25, 6162};
  static const ScrollExtra withoutBitmap = {SCROLL_EXTRA_KIND, 2, 25, 0};
  struct Case {
    WORD id;
    const ScrollExtra *extra;
    bool reversed;
    LONG start;
    WORD code;
    WORD high;
    LONG stored;
  };
  const Case cases[] = {
      {kPlain, nullptr, false, 50, SB_LINERIGHT, 0, 51},
      {kPlain, nullptr, false, 50, SB_LINELEFT, 0, 49},
      {kPlain, nullptr, false, 50, SB_PAGERIGHT, 0, 60},
      {kPlain, nullptr, false, 50, SB_PAGELEFT, 0, 40},
      {kPlain, nullptr, false, 50, SB_THUMBTRACK, 123, 123},
      {kPlain, nullptr, false, 50, SB_THUMBPOSITION, 77, 77},
      {kPlain, nullptr, false, 50, SB_LEFT, 0, 49},   // Home: one step, not to the end
      {kPlain, nullptr, false, 50, SB_RIGHT, 0, 51},  // End
      {kPlain, nullptr, false, 50, SB_ENDSCROLL, 0, 50},
      {kPlain, nullptr, false, 15, SB_PAGELEFT, 0, 10},    // limited to the range
      {kPlain, nullptr, false, 190, SB_LINERIGHT, 0, 190},
      {kPlain, &withoutBitmap, false, 50, SB_PAGERIGHT, 0, 60},  // steps apply only with a bitmap
      {kSlider, &withBitmap, false, 50, SB_PAGERIGHT, 0, 75},
      {kSlider, &withBitmap, false, 50, SB_LINELEFT, 0, 48},
      // Reversed: the position's mirror in the range 10-190, which stays inside it.
      {kSlider, nullptr, true, 50, SB_LINERIGHT, 0, 149},
      {kSlider, nullptr, true, 190, SB_ENDSCROLL, 0, 10},
      {kSlider, nullptr, true, 10, SB_LINELEFT, 0, 190},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case &c = cases[i];
    ControlRecord *control = Control(c.id);
    control->extra = c.extra;
    gFeature.reversed = c.reversed;
    SendMessageW(control->window, SBM_SETPOS, (WPARAM)c.start, FALSE);
    SetUiValue(c.id, 1000);  // no case stores this
    Scroll(c.id, c.code, c.high);
    EXPECT_EQ(Ui(c.id), c.stored) << "case " << i;
    control->extra = nullptr;
  }
}

TEST_F(ScrollKindsTest, RefusedScrollsStoreNothing) {
  Init(kPlain);
  SetUiValue(kPlain, 80);
  Refresh(kPlain);
  SetUiValue(kPlain, 81);  // the bar still shows 80
  // A disabled control, or a message from another bar, is not this handler's.
  ControlRecord *control = Control(kPlain);
  control->state = 0x4;
  EXPECT_EQ(CtlScrollMessage(context, &page, control, WM_HSCROLL, SB_ENDSCROLL, (LPARAM)control->window), 0);
  control->state = 0;
  EXPECT_EQ(CtlScrollMessage(context, &page, control, WM_HSCROLL, SB_ENDSCROLL, (LPARAM)Control(kWide)->window), 0);
  EXPECT_EQ(CtlScrollMessage(context, &page, control, WM_VSCROLL, SB_ENDSCROLL, (LPARAM)control->window), 0);
  EXPECT_EQ(Ui(kPlain), 81);
  // The end of a scroll stores the bar's position again.
  EXPECT_EQ(CtlScrollMessage(context, &page, control, WM_HSCROLL, SB_ENDSCROLL, (LPARAM)control->window), 1);
  EXPECT_EQ(Ui(kPlain), 80);
  // The refresh disables the window of a disabled control.
  control->state = 0x4;
  Refresh(kPlain);
  EXPECT_FALSE(IsWindowEnabled(control->window));
}

TEST_F(ScrollKindsTest, HomeAndEndKeysMoveByOne) {
  Init(kPlain);
  SetUiValue(kPlain, 100);
  Refresh(kPlain);
  SetFocus(Control(kPlain)->window);
  for (UINT vk : {VK_HOME, VK_HOME, VK_END}) {
    ZeptUiKey(vk, TRUE);
    ZeptUiKey(vk, FALSE);
    ZeptUiPump();
  }
  EXPECT_EQ(Ui(kPlain), 99);
  EXPECT_EQ(BarPos(kPlain), 99);
}

// The thumb dragged to the end of a range past 16 bits: the scroll message's high word holds
// only the low 16 bits of the position, which the handlers do not trust.
TEST_F(ScrollKindsTest, AThumbPast32767IsReadFromTheScrollInformation) {
  Init(kWide);
  Init(kWideSpin);
  for (WORD id : {kWide, kWideSpin}) {
    HWND h = Control(id)->window;
    RECT client = {};
    GetClientRect(h, &client);
    const bool vertical = id == kWideSpin;
    const int arrow = vertical ? client.right : client.bottom;
    // The thumb stands right after the first arrow at position 0.
    POINT grab = vertical ? POINT{client.right / 2, arrow + 3} : POINT{arrow + 3, client.bottom / 2};
    POINT end = vertical ? POINT{client.right / 2, client.bottom + 40} : POINT{client.right + 40, client.bottom / 2};
    SetUiValue(id, 0);
    Refresh(id);
    Drag(id, grab, end);
    EXPECT_EQ(Ui(id), 70000) << id;
    // Halfway: well past 32767.
    SetUiValue(id, 0);
    Refresh(id);
    POINT middle = vertical ? POINT{client.right / 2, client.bottom / 2 + 1} : POINT{client.right / 2 + 1, client.bottom / 2};
    Drag(id, grab, middle);
    EXPECT_GT(Ui(id), 32767) << id;
    EXPECT_LT(Ui(id), 60000) << id;
  }
}

// ---- spins ----------------------------------------------------------------------------------

TEST_F(ScrollKindsTest, SpinsStepTellTheSheetAndRepaintTheirEdit) {
  SetUiValue(kSpin, 10);
  Init(kSpin);
  static const ScrollExtra pageRecord = {SCROLL_EXTRA_KIND, 1, 5, 1};
  struct Case {
    const ScrollExtra *extra;
    LONG start;
    WORD code;
    WORD high;
    LONG stored;
  };
  const Case cases[] = {
      {nullptr, 10, SB_LINEUP, 0, 11},    {nullptr, 10, SB_LINEDOWN, 0, 9},
      {nullptr, 10, SB_PAGEUP, 0, 10},    // no page step without a record
      {nullptr, 10, SB_PAGEDOWN, 0, 10},  {&pageRecord, 10, SB_PAGEUP, 0, 15},
      {&pageRecord, 10, SB_PAGEDOWN, 0, 5}, {nullptr, 10, SB_THUMBTRACK, 500, 500},
      {nullptr, 999, SB_LINEUP, 0, 999},  {nullptr, 1, SB_LINEDOWN, 0, 1},
      {nullptr, 10, SB_TOP, 0, 10},       {nullptr, 10, SB_ENDSCROLL, 0, 10},
  };
  ControlRecord *spin = Control(kSpin);
  HWND edit = GetDlgItem(pageWindow, kEdit);
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case &c = cases[i];
    spin->extra = c.extra;
    SendMessageW(spin->window, SBM_SETPOS, (WPARAM)c.start, FALSE);
    gPage.changed = 0;
    // Only a posted WM_PAINT can be waiting for a validated window.
    ValidateRect(edit, nullptr);
    MSG m;
    for (int n = 0; n < 100 && PeekMessageW(&m, edit, WM_PAINT, WM_PAINT, PM_REMOVE); n++) {
    }
    Scroll(kSpin, c.code, c.high);
    EXPECT_EQ(Ui(kSpin), c.stored) << "case " << i;
    EXPECT_EQ(gPage.changed, 1) << "case " << i;
    EXPECT_EQ(gPage.changedPage, pageWindow);
    EXPECT_TRUE(PeekMessageW(&m, edit, WM_PAINT, WM_PAINT, PM_REMOVE)) << "case " << i;
  }
  spin->extra = nullptr;
  // A disabled spin takes nothing.
  spin->state = 0x8;
  gPage.changed = 0;
  EXPECT_EQ(CtlSpinMessage(context, &page, spin, WM_VSCROLL, SB_LINEUP, (LPARAM)spin->window), 0);
  EXPECT_EQ(gPage.changed, 0);
}

TEST_F(ScrollKindsTest, ALengthSpinStepsOneTenthOfAMillimetre) {
  ItemSetUiValueById(context, kItemUnit, 0);
  // 10.0 mm: the largest even 1/1200-inch value not above it.
  ItemSetUiValueById(context, kItemMargin, 472);
  Init(kLengthSpin);
  ASSERT_EQ(BarPos(kLengthSpin), 100);
  gFeature.notes.clear();
  Scroll(kLengthSpin, SB_LINEUP);
  // 10.1 mm is 477.2 units: stored rounded down to an even number; the handlers hear 101.
  EXPECT_EQ(Ui(kLengthSpin), 476);
  EXPECT_EQ(BarPos(kLengthSpin), 101);
  ASSERT_FALSE(gFeature.notes.empty());
  EXPECT_EQ(gFeature.notes.front(), (std::pair<DWORD, LONGLONG>{43, 101}));
  Scroll(kLengthSpin, SB_LINEDOWN);
  Scroll(kLengthSpin, SB_LINEDOWN);
  EXPECT_EQ(Ui(kLengthSpin), 466);  // 9.9 mm = 467.7 units
  EXPECT_EQ(BarPos(kLengthSpin), 99);
}

// ---- the custom-painted bar -----------------------------------------------------------------

TEST_F(ScrollKindsTest, CustomBarPaintsPlainAndReversed) {
  Init(kSlider);
  ShowWindow(Control(kSlider)->window, SW_SHOW);
  SetUiValue(kSlider, 60);
  ControlRecord *slider = Control(kSlider);
  // Without a track bitmap the track keeps what the window held: the test clears it first to
  // the face colour, as the page shows it.
  auto clear = [&] {
    UpdateWindow(slider->window);
    HDC dc = GetDC(slider->window);
    RECT client = {};
    GetClientRect(slider->window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    ReleaseDC(slider->window, dc);
  };
  gFeature.reversed = false;
  clear();
  CtlSliderRefresh(context, &page, slider);
  EXPECT_EQ(BarPos(kSlider), 60);
  ValidateRect(slider->window, nullptr);
  ExpectGolden(slider->window, "scroll_custom_plain.png");
  // Reversed: the thumb at the value's mirror in the range, the plus sign on the left button.
  gFeature.reversed = true;
  clear();
  CtlSliderRefresh(context, &page, slider);
  ValidateRect(slider->window, nullptr);
  EXPECT_EQ(BarPos(kSlider), 140);
  ExpectGolden(slider->window, "scroll_custom_reversed.png");
  // A bar whose minimum equals its maximum is not painted at all.
  SendMessageW(slider->window, SBM_SETRANGE, 50, 50);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(slider->window, nullptr, 0, &w, &h));
  std::vector<uint32_t> before((size_t)w * h), after((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(slider->window, before.data(), (DWORD)before.size(), &w, &h));
  CtlScrollPaintNormal(context, &page, slider);
  ASSERT_TRUE(ZeptShotPixels(slider->window, after.data(), (DWORD)after.size(), &w, &h));
  EXPECT_EQ(before, after);
}

TEST_F(ScrollKindsTest, CustomBarAnswersTheNullBrushOnlyWithATrackBitmap) {
  Init(kSlider);
  ControlRecord *slider = Control(kSlider);
  const LPARAM self = (LPARAM)slider->window;
  EXPECT_EQ(CtlScrollMessage(context, &page, slider, WM_CTLCOLORSCROLLBAR, 0, self), 0);
  static const ScrollExtra withBitmap = {SCROLL_EXTRA_KIND, 1, 10, 6163};
  slider->extra = &withBitmap;
  SetWindowLongPtrW(pageWindow, DWLP_MSGRESULT, 0);
  EXPECT_EQ(CtlScrollMessage(context, &page, slider, WM_CTLCOLORSCROLLBAR, 0, self), 1);
  EXPECT_EQ(GetWindowLongPtrW(pageWindow, DWLP_MSGRESULT), (LONG_PTR)GetStockObject(NULL_BRUSH));
  EXPECT_EQ(CtlScrollMessage(context, &page, slider, WM_CTLCOLORSCROLLBAR, 0, (LPARAM)Control(kPlain)->window), 0);
  // The plain bar never answers it.
  ControlRecord *plain = Control(kPlain);
  plain->extra = &withBitmap;
  EXPECT_EQ(CtlScrollMessage(context, &page, plain, WM_CTLCOLORSCROLLBAR, 0, (LPARAM)plain->window), 0);
  plain->extra = nullptr;
  slider->extra = nullptr;
}

TEST_F(ScrollKindsTest, APressedEndButtonShowsAPopupWithItsSign) {
  Init(kSlider);
  ControlRecord *slider = Control(kSlider);
  RECT client = {}, frame = {};
  GetClientRect(slider->window, &client);
  GetWindowRect(slider->window, &frame);
  const LONG arrow = UiGetScrollArrowWidth(slider);
  const uint32_t black = 0;
  struct Case {
    LONG x;
    bool reversed;
    bool popup;
    LONG left;
    bool plus;
  };
  const Case cases[] = {
      {2, false, true, frame.left, false},                         // left arrow: minus
      {client.right - 2, false, true, frame.right - arrow, true},  // right arrow: plus
      {2, true, true, frame.left, true},                           // reversed: plus on the left
      {client.right / 2, false, false, 0, false},                  // between the arrows
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case &c = cases[i];
    gFeature.reversed = c.reversed;
    PageRecord scratch = {};
    const INT answer = CtlScrollMessage(context, &scratch, slider, WM_LBUTTONDOWN, MK_LBUTTON,
                                        MAKELPARAM(c.x, client.bottom / 2));
    EXPECT_EQ(answer != 0, c.popup) << "case " << i;
    if (!c.popup) {
      EXPECT_EQ(scratch.window, nullptr);
      continue;
    }
    ASSERT_NE(scratch.window, nullptr) << "case " << i;
    RECT r = {};
    GetWindowRect(scratch.window, &r);
    EXPECT_EQ(r.left, c.left) << "case " << i;
    EXPECT_EQ(r.top, frame.top);
    EXPECT_EQ(r.right - r.left, arrow);
    EXPECT_EQ(r.bottom - r.top, client.bottom);
    // Owned by the active page, which for a child window means its top-level window.
    EXPECT_EQ(GetWindow(scratch.window, GW_OWNER), sheet);
    EXPECT_TRUE(IsWindowVisible(scratch.window));
    int w = 0, h = 0;
    ASSERT_TRUE(ZeptShotPixels(scratch.window, nullptr, 0, &w, &h));
    std::vector<uint32_t> px((size_t)w * h);
    ASSERT_TRUE(ZeptShotPixels(scratch.window, px.data(), (DWORD)px.size(), &w, &h));
    auto at = [&](int x, int y) { return px[(size_t)y * w + x] & 0xFFFFFF; };
    EXPECT_EQ(at(5, h / 2), black) << "case " << i;      // the minus bar
    EXPECT_EQ(at(w / 2, 5) == black, c.plus) << "case " << i;  // the upright of a plus
    DestroyWindow(scratch.window);
  }
}

// ---- the track bar --------------------------------------------------------------------------

TEST_F(ScrollKindsTest, TrackBarTakesRangeAndPositionAndStoresWhatTheUserMoves) {
  SetUiValue(kTrack, 120);
  EXPECT_EQ(Init(kTrack), 1);
  HWND h = Control(kTrack)->window;
  EXPECT_EQ(SendMessageW(h, TBM_GETRANGEMIN, 0, 0), 10);
  EXPECT_EQ(SendMessageW(h, TBM_GETRANGEMAX, 0, 0), 190);
  EXPECT_EQ(SendMessageW(h, TBM_GETPOS, 0, 0), 120);
  SetUiValue(kTrack, 30);
  Refresh(kTrack);
  EXPECT_EQ(SendMessageW(h, TBM_GETPOS, 0, 0), 30);
  SetFocus(h);
  ZeptUiKey(VK_END, TRUE);
  ZeptUiKey(VK_END, FALSE);
  ZeptUiPump();
  EXPECT_EQ(Ui(kTrack), 190);
  // Another window's scroll message is not the track bar's.
  EXPECT_EQ(CtlTrackMessage(context, &page, Control(kTrack), WM_HSCROLL, TB_TOP, (LPARAM)Control(kPlain)->window), 0);
  ControlRecord unbound = *Control(kTrack);
  unbound.item = nullptr;
  EXPECT_EQ(CtlTrackInit(context, &page, &unbound), 0);
}

}  // namespace

namespace {

// Subclassed with the control window procedure, the custom-painted bar's arrow at its limit
// answers HTERROR, so that a click there only beeps; a reversed bar has its limits swapped.
TEST_F(ScrollKindsTest, AnArrowAtItsLimitOnlyBeeps) {
  SetWindowLongPtrW(pageWindow, DWLP_USER, (LONG_PTR)context);
  ControlRecord *slider = Control(kSlider);
  ASSERT_EQ(CtlAttach(context, &page, slider), 1);
  RECT r = {};
  GetWindowRect(slider->window, &r);
  const LONG y = (r.top + r.bottom) / 2, left = r.left + 2, right = r.right - 2;
  struct Case {
    LONG value;
    bool reversed;
    LONG x;
    bool error;
  };
  const Case cases[] = {
      {10, false, left, true},    {11, false, left, false},   {190, false, right, true},
      {189, false, right, false}, {10, false, right, false},  {190, false, left, false},
      {190, true, left, true},    {100, true, left, false},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    gFeature.reversed = cases[i].reversed;
    SetUiValue(kSlider, cases[i].value);
    CtlSliderRefresh(context, &page, slider);
    const LRESULT hit = SendMessageW(slider->window, WM_NCHITTEST, 0, MAKELPARAM(cases[i].x, y));
    EXPECT_EQ(hit == HTERROR, cases[i].error) << "case " << i;
  }
  SetWindowLongPtrW(pageWindow, DWLP_USER, 0);
}

}  // namespace

namespace {

// The thumb of a bar whose range spans nearly all 32-bit values still lands where its position
// says: the geometry is worked out in 64 bits.
TEST_F(ScrollKindsTest, ThumbGeometryHoldsForTheWidestRanges) {
  ControlRecord *slider = Control(kSlider);
  HWND h = slider->window;
  RECT client = {};
  GetClientRect(h, &client);
  const LONG arrow = UiGetScrollArrowWidth(slider);
  const uint32_t white = 0xFFFFFF;
  struct Case {
    int minimum, maximum, position;
    LONG thumbLeft;  // where the thumb must begin
  };
  const LONG travel = client.right - 3 * arrow;
  const Case cases[] = {
      {-1000000000, 1000000000, 1000000000, arrow + travel},  // a span of at most MAXLONG
      {-1000000000, 1000000000, -1000000000, arrow},
      {-1000000000, 1000000000, 0, arrow + travel / 2},
      {0, 2147483646, 2147483646, arrow + travel},
  };
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case &c = cases[i];
    SendMessageW(h, SBM_SETRANGE, (WPARAM)c.minimum, (LPARAM)c.maximum);
    SendMessageW(h, SBM_SETPOS, (WPARAM)c.position, FALSE);
    UpdateWindow(h);
    HDC dc = GetDC(h);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    ReleaseDC(h, dc);
    CtlScrollPaintNormal(context, &page, slider);
    ValidateRect(h, nullptr);
    int w = 0, height = 0;
    ASSERT_TRUE(ZeptShotPixels(h, nullptr, 0, &w, &height));
    std::vector<uint32_t> px((size_t)w * height);
    ASSERT_TRUE(ZeptShotPixels(h, px.data(), (DWORD)px.size(), &w, &height));
    auto at = [&](LONG x) { return px[(size_t)(height / 2) * w + x] & 0xFFFFFF; };
    // Painted from the thumb's left edge on, white (the untouched track) just before it.
    EXPECT_NE(at(c.thumbLeft + arrow / 2), white) << "case " << i;
    if (c.thumbLeft > arrow) {
      EXPECT_EQ(at(c.thumbLeft - 2), white) << "case " << i;
    }
    if (c.thumbLeft + arrow < client.right - arrow) {
      EXPECT_EQ(at(c.thumbLeft + arrow + 1), white) << "case " << i;
    }
  }
}

}  // namespace

}  // namespace test_scroll_kinds
