// The control window procedure on a live page: the numeric filter, the string and paste guards
// of string edits, keyboard stepping, the hand cursor and tray clicks on the printer picture
// (with the tray lock), the arrow limits of the owner-drawn scroll bar, and the auto-repeat of
// a held step button on the machine's clock with each way it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/items/item_predicates.h"
#include "core/model/model_state.h"
#include "tests/support/golden_shot.h"
#include "tests/ui64/pages/ctlwnd_page_fixture.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/scroll_kinds.h"

namespace test_control_window {

namespace {

using namespace ctlwndtest;

constexpr WORD kItemLanguage = 169;     // zdmLanguageID: 2-15 write a decimal comma
constexpr WORD kItemTrayLock = 10419;   // zdmLock000InfoBitTray
constexpr WORD kItemLockedTray = 1202;  // wdmLock001Info
constexpr WORD kItemSource = 13;        // dmDefaultSource

std::u16string TextOf(HWND window) {
  char16_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

void Type(HWND window, const std::u16string &characters) {
  for (char16_t c : characters) SendMessageW(window, WM_CHAR, c, 1);
}

TEST_F(CtlWindowTest, NumericFilterTestsTheWholeCharacter) {
  const struct {
    WCHAR character;
    int point, comma;  // accepted with a decimal point language, with a decimal comma language
  } rows[] = {
      {u'0', 1, 1}, {u'9', 1, 1}, {8, 1, 1},  {u'.', 1, 0},  {u',', 0, 1},     {u'a', 0, 0},    {u'-', 0, 0},
      {0x0130, 0, 0},  // its low byte is '0'
      {0x0139, 0, 0},  // its low byte is '9'
      {0x012E, 0, 0},  // its low byte is '.'
      {0xFF10, 0, 0},  // full-width zero
  };
  for (int comma = 0; comma < 2; comma++) {
    ItemSetValueById(context, kItemLanguage, comma ? 2 : 1);
    ASSERT_EQ(comma, LangUsesDecimalComma(context) ? 1 : 0);
    for (const auto &row : rows)
      EXPECT_EQ(comma ? row.comma : row.point, CtlIsNumericChar(context, row.character))
          << "U+" << std::hex << (unsigned)row.character << " comma " << comma;
  }
  // Through the numeric edit: refused characters never reach the edit.
  ItemSetValueById(context, kItemLanguage, 1);
  HWND edit = Window(kNumber);
  // The edit's own checks of the value see the same characters either way.
  SetWindowTextW(edit, u"");
  Type(edit, u"1a2\u01303.5");
  const std::u16string filtered = TextOf(edit);
  SetWindowTextW(edit, u"");
  Type(edit, u"123.5");
  EXPECT_EQ(TextOf(edit), filtered);
}

TEST_F(CtlWindowTest, StringGuardKeepsTheItemsBytes) {
  ControlRecord *text = Control(kText);
  ASSERT_NE(nullptr, text->node);
  ASSERT_EQ(UI_STRING, text->node->type & ~UI_LINK_BITS) << "zdmJOBPassword is shown by a string node";
  ASSERT_EQ(9u, text->item->type & 0xFFFF);
  StringAttr attr = {};
  ASSERT_TRUE(ModelReadStringAttr(ModelOfContext(context), text->node, &attr));
  const bool asciiOnly = (attr.input & 2) != 0;
  HWND edit = Window(kText);

  // Eight single-byte characters fit a 9-byte item; the ninth is refused.
  SetWindowTextW(edit, u"");
  Type(edit, u"abcdefghi");
  EXPECT_EQ(u"abcdefgh", TextOf(edit));
  // With a selection the typed character replaces it and fits.
  SendMessageW(edit, EM_SETSEL, 0, 1);
  Type(edit, u"z");
  EXPECT_EQ(u"zbcdefgh", TextOf(edit));
  // Backspace always passes.
  SendMessageW(edit, EM_SETSEL, 8, 8);
  Type(edit, u"\b");
  EXPECT_EQ(u"zbcdefg", TextOf(edit));

  // In a double-byte code page a double-byte character needs two bytes: refused at 7, taken at 6.
  if (!asciiOnly) {
    ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
    SetWindowTextW(edit, u"abcdefg");
    SendMessageW(edit, EM_SETSEL, 7, 7);
    Type(edit, u"\u3042");
    EXPECT_EQ(u"abcdefg", TextOf(edit));
    SetWindowTextW(edit, u"abcdef");
    SendMessageW(edit, EM_SETSEL, 6, 6);
    Type(edit, u"\u3042");
    EXPECT_EQ(u"abcdef\u3042", TextOf(edit));
    ZeptMachineSetSetting("acp", "1252");
  } else {
    Type(edit, u"-");
    EXPECT_EQ(u"zbcdefg", TextOf(edit));
  }
}

TEST_F(CtlWindowTest, PasteIntoAFullStringEditNeedsASelection) {
  ASSERT_TRUE(OpenClipboard(pageWindow));
  EmptyClipboard();
  const char16_t clip[] = u"xy";
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof clip);
  memcpy(GlobalLock(memory), clip, sizeof clip);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  HWND edit = Window(kText);
  SetWindowTextW(edit, u"abcdefgh");
  SendMessageW(edit, EM_SETSEL, 8, 8);
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(u"abcdefgh", TextOf(edit));
  SendMessageW(edit, EM_SETSEL, 0, 2);
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(u"xycdefgh", TextOf(edit));
  // Not full: the paste passes.
  SetWindowTextW(edit, u"ab");
  SendMessageW(edit, EM_SETSEL, 2, 2);
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(u"abxy", TextOf(edit));
}

TEST_F(CtlWindowTest, ArrowKeysStepANumericEditWithinItsRange) {
  ControlRecord *number = Control(kNumber);
  ASSERT_NE(nullptr, number->node);
  NumericRange range = {};
  ASSERT_TRUE(ModelReadNumericRange(ModelOfContext(context), number->node, &range));
  ASSERT_LT(range.minimum + 2, range.maximum);
  HWND edit = Window(kNumber);
  const struct {
    LONG from;
    WPARAM key;
    DWORD flags;
    LONG want;
  } rows[] = {
      {range.maximum - 1, VK_UP, 0, range.maximum},
      {range.maximum, VK_UP, 0, range.maximum},
      {range.minimum + 1, VK_DOWN, 0, range.minimum},
      {range.minimum, VK_DOWN, 0, range.minimum},
      {range.minimum + 1, VK_UP, 0, range.minimum + 2},
      {range.minimum + 1, VK_UP, 0x200000, range.minimum + 1},  // this edit ignores the arrows
  };
  for (const auto &row : rows) {
    number->flags = row.flags;
    CtlSetUiValue(context, number, (ULONGLONG)(LONGLONG)row.from);
    SendMessageW(edit, WM_KEYDOWN, row.key, 1);
    EXPECT_EQ(row.want, (LONG)CtlGetUiValue(context, number)) << row.from << " key " << row.key;
  }
}

TEST_F(CtlWindowTest, ScrollBarArrowsAtTheirLimitOnlyBeep) {
  Bind(kScroll, kItemCopies);
  ControlRecord *scroll = Control(kScroll);
  NumericRange range = {};
  ASSERT_TRUE(ModelReadNumericRange(ModelOfContext(context), scroll->node, &range));
  const RECT r = ScreenRect(kScroll);
  const LONG y = (r.top + r.bottom) / 2;
  const LONG arrow = UiGetScrollArrowWidth(scroll);
  const struct {
    LONG value;
    LONG x;
    bool error;
  } rows[] = {
      {range.minimum, r.left + 1, true},
      {range.minimum, r.right - 1, false},
      {range.minimum + 1, r.left + 1, false},
      {range.maximum, r.right - 1, true},
      {range.maximum, r.left + arrow + 5, false},
  };
  for (const auto &row : rows) {
    CtlSetUiValue(context, scroll, (ULONGLONG)(LONGLONG)row.value);
    const LRESULT hit = SendMessageW(Window(kScroll), WM_NCHITTEST, 0, MAKELPARAM(row.x, y));
    EXPECT_EQ(row.error, hit == HTERROR) << row.value << " at " << row.x - r.left;
    if (!row.error) continue;
    // A press on the arrow at its limit is dropped: no tracking, no change.
    EXPECT_EQ(0, SendMessageW(Window(kScroll), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.x - r.left, y - r.top)));
    EXPECT_EQ(row.value, (LONG)CtlGetUiValue(context, scroll));
    EXPECT_EQ(nullptr, GetCapture());
  }
}

// The bypass-tray area of the printer picture: (80, 52)-(127, 70) from the picture's corner.
POINT BypassPoint(const RECT &picture) { return {picture.left + 100, picture.top + 60}; }

TEST_F(CtlWindowTest, HoverShowsTheHandAndTheTraysTooltipAndAClickSelectsTheTray) {
  const RECT picture = ScreenRect(kPicture);
  const POINT bypass = BypassPoint(picture);
  SetFocus(Window(kCombo));
  ASSERT_TRUE(ZeptUiMouseMove(bypass.x, bypass.y));
  ZeptUiPump();
  EXPECT_EQ(Engine().cursors[0], GetCursor());
  EXPECT_EQ(arrow, Engine().savedCursor);
  EXPECT_EQ(kBypassString, Control(kPicture)->tooltipStringId);
  ASSERT_NE(nullptr, Engine().tooltipWindow);
  EXPECT_FALSE(IsWindowVisible(Engine().tooltipWindow));
  // Anchored at the area's top-right corner.
  RECT tip = {};
  GetWindowRect(Engine().tooltipWindow, &tip);
  EXPECT_EQ(picture.left + 127, tip.left);
  EXPECT_EQ(picture.top + 52, tip.top);
  ZeptUiAdvance(1100);
  EXPECT_TRUE(IsWindowVisible(Engine().tooltipWindow));
  const std::string shot = machine->root() + "/ctlwnd_tray_tooltip.png";
  ASSERT_TRUE(ZeptShotWrite(nullptr, shot.c_str()));
  zepttest::ExpectGoldenShot(shot, "ctlwnd_tray_tooltip.png");

  // The click selects the bypass tray and tells the sheet.
  ASSERT_TRUE(ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, TRUE));
  ASSERT_TRUE(ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, FALSE));
  ZeptUiPump();
  HWND combo = Window(kCombo);
  EXPECT_EQ(8, SendMessageW(combo, CB_GETITEMDATA, SendMessageW(combo, CB_GETCURSEL, 0, 0), 0));
  ASSERT_EQ(1u, SheetChanges().size());
  EXPECT_EQ(pageWindow, SheetChanges()[0]);

  // Off the areas the arrow comes back.
  ASSERT_TRUE(ZeptUiMouseMove(picture.left + 5, picture.top + 5));
  ZeptUiPump();
  EXPECT_EQ(arrow, GetCursor());
  EXPECT_EQ(nullptr, Engine().savedCursor);
  EXPECT_EQ(0, Control(kPicture)->tooltipStringId);
}

// A window over the picture takes the hot spot from it: a later control of the page, or a child
// of the page that is no control, lying under the point. The hot-spot test keeps the windows
// that may cover the control between mouse moves; a window moved there, made there or gone
// after the first test counts all the same.
TEST_F(CtlWindowTest, WindowsOverThePictureTakeItsHotSpot) {
  const RECT picture = ScreenRect(kPicture);
  const POINT bypass = BypassPoint(picture);
  HWND pictureWindow = Window(kPicture);
  auto hot = [&] {
    Engine().tooltipControlId = 0;
    SendMessageW(pictureWindow, WM_NCHITTEST, 0, MAKELPARAM(bypass.x, bypass.y));
    return Engine().tooltipControlId == kPicture;
  };
  POINT client = bypass;
  ScreenToClient(pageWindow, &client);
  RECT textAt = ScreenRect(kText);
  POINT textHome = {textAt.left, textAt.top};
  ScreenToClient(pageWindow, &textHome);
  const struct {
    const char *what;
    std::function<void()> cover, uncover;
  } rows[] = {
      {"a later control moved over it",
       [&] { SetWindowPos(Window(kText), nullptr, client.x - 2, client.y - 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
       [&] { SetWindowPos(Window(kText), nullptr, textHome.x, textHome.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"a later control grown over it",
       [&] {
         RECT r = ScreenRect(kStep);
         SetWindowPos(Window(kStep), nullptr, 0, 0, r.right - r.left + 2, bypass.y - r.top + 4,
                      SWP_NOMOVE | SWP_NOZORDER);
         POINT at = {r.left, r.top};
         ScreenToClient(pageWindow, &at);
         SetWindowPos(Window(kStep), nullptr, client.x - 2, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       nullptr},
  };
  ASSERT_TRUE(hot());
  ASSERT_TRUE(hot());  // the second test uses what the first one kept
  rows[0].cover();
  EXPECT_FALSE(hot()) << rows[0].what;
  rows[0].uncover();
  EXPECT_TRUE(hot()) << "moved away again";
  // A child of the page that is no control: the lock icon of the text edit, made over the point
  // (20 pixels left of the edit), hidden, then destroyed.
  SetWindowPos(Window(kText), nullptr, client.x + 10, client.y - 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(hot()) << "the edit beside the point";
  HWND icon = PageCreateControlIcon(context, &page, Control(kText));
  ASSERT_NE(nullptr, icon);
  EXPECT_FALSE(hot()) << "the lock icon made over it";
  ShowWindow(icon, SW_HIDE);
  EXPECT_TRUE(hot()) << "the icon hidden";
  ShowWindow(icon, SW_SHOW);
  EXPECT_FALSE(hot()) << "the icon shown again";
  PageDestroyControlIcon(&page, Control(kText));
  EXPECT_TRUE(hot()) << "the icon destroyed";
  rows[0].uncover();
  rows[1].cover();
  EXPECT_FALSE(hot()) << rows[1].what;
}

TEST_F(CtlWindowTest, TrayLockRefusesAnotherTray) {
  ItemRow *source = ItemFindById(context, kItemSource);
  ItemSetUiValueById(context, kItemTrayLock, 1);
  ItemSetValueById(context, kItemLockedTray, ItemMapUiToStored(context, source, 2));
  const POINT bypass = BypassPoint(ScreenRect(kPicture));
  HWND combo = Window(kCombo);
  ZeptUiMouseMove(bypass.x, bypass.y);
  ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
  EXPECT_EQ(2, SendMessageW(combo, CB_GETITEMDATA, SendMessageW(combo, CB_GETCURSEL, 0, 0), 0));
  EXPECT_TRUE(SheetChanges().empty());
  // The locked tray itself may be clicked.
  ItemSetValueById(context, kItemLockedTray, ItemMapUiToStored(context, source, 8));
  ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, TRUE);
  ZeptUiMouseButton(bypass.x, bypass.y, ZEPT_UI_LEFT, FALSE);
  ZeptUiPump();
  EXPECT_EQ(8, SendMessageW(combo, CB_GETITEMDATA, SendMessageW(combo, CB_GETCURSEL, 0, 0), 0));
  // A disabled source combo box makes the trays cold.
  Control(kCombo)->state = 0x4;
  Control(kPicture)->tooltipStringId = 0;
  ZeptUiMouseMove(bypass.x - 1, bypass.y);
  ZeptUiPump();
  EXPECT_EQ(0, Control(kPicture)->tooltipStringId);
  EXPECT_NE(Engine().cursors[0], GetCursor());
}

// The activate handler of the radio kind, recording the control it was called for.
std::vector<WORD> &Activated() {
  static std::vector<WORD> ids;
  return ids;
}
INT RecordActivate(DriverContext *, PageRecord *, ControlRecord *control, UINT, WPARAM, LPARAM) {
  Activated().push_back(control->controlId);
  return 1;
}

TEST_F(CtlWindowTest, PictureClickActivatesTheNextRadioOfItsGroup) {
  std::vector<ControlTypeEntry> rows(gControlTypeTable.rows, gControlTypeTable.rows + gControlTypeTable.count);
  for (ControlTypeEntry &row : rows)
    if (row.kind == 41) row.activate = RecordActivate;
  const ControlTypeTable table = {rows.size(), rows.data()};
  const ControlTypeTable *previous = ControlTypeUseTable(&table);
  const struct {
    WORD selected;  // 0: none
    WORD off;       // a radio button made hidden or disabled
    WORD state;
    WORD want;
  } cases[] = {
      {kRadio1, 0, 0, kRadio2},
      {kRadio2, 0, 0, kRadio3},
      {kRadio3, 0, 0, kRadio1},        // wraps to the first
      {kRadio2, kRadio3, 4, kRadio1},  // the next one is disabled
      {kRadio1, kRadio2, 1, kRadio3},  // the next one is hidden
      {0, 0, 0, kRadio1},              // none selected: the first
  };
  for (const auto &c : cases) {
    for (WORD radio : {kRadio1, kRadio2, kRadio3}) Control(radio)->state = radio == c.off ? c.state : 0;
    CtlSetUiValue(context, Control(kRadio1), c.selected);
    Activated().clear();
    SetFocus(Window(kText));
    EXPECT_EQ(0, SendMessageW(Window(kOptionPicture), WM_LBUTTONUP, 0, MAKELPARAM(3, 3)));
    EXPECT_EQ(std::vector<WORD>{c.want}, Activated()) << "selected " << c.selected;
    EXPECT_EQ(Window(c.want), GetFocus()) << "selected " << c.selected;
  }
  // A release outside the picture activates nothing.
  Activated().clear();
  SendMessageW(Window(kOptionPicture), WM_LBUTTONUP, 0, MAKELPARAM(300, 3));
  EXPECT_TRUE(Activated().empty());
  ControlTypeUseTable(previous);
}

TEST_F(CtlWindowTest, IconListsEraseWhiteOrButtonFace) {
  // The page's button-face and white brushes, in colours of the test's own.
  const COLORREF face = RGB(10, 20, 30), white = RGB(250, 251, 252);
  HANDLE *brushes = context->workArea->gdiObjects;
  const HANDLE kept[2] = {brushes[0], brushes[1]};
  brushes[0] = CreateSolidBrush(face);
  brushes[1] = CreateSolidBrush(white);
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  DWORD *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  auto pixel = [&] { return RGB((bits[0] >> 16) & 0xff, (bits[0] >> 8) & 0xff, bits[0] & 0xff); };
  for (WORD state : {0, 4, 8}) {
    Control(kIcons)->state = state;
    EXPECT_EQ(1, SendMessageW(Window(kIcons), WM_ERASEBKGND, (WPARAM)dc, 0));
    EXPECT_EQ(state ? face : white, pixel()) << state;
  }
  for (int i = 0; i < 2; i++) {
    DeleteObject(brushes[i]);
    brushes[i] = kept[i];
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// The steps of an idle script, run one per idle turn while the auto-repeat loop waits.
struct IdleScript {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
  bool exhausted = false;
  static BOOL Run(void *self) {
    IdleScript *script = (IdleScript *)self;
    if (script->next < script->steps.size()) {
      script->steps[script->next++]();
      return TRUE;
    }
    // Nothing left: end the loop rather than wait for ever.
    if (!script->exhausted) PostQuitMessage(99);
    script->exhausted = true;
    return FALSE;
  }
};

class StepRepeatTest : public CtlWindowTest {
 protected:
  // The ticks of the steps (each posts WM_PAINT to the page) relative to the press.
  std::vector<DWORD> StepTicks(DWORD start) {
    std::vector<DWORD> out;
    for (DWORD tick : PagePaints()) out.push_back(tick - start);
    return out;
  }
  void Tick(IdleScript &script, int n) {
    for (int i = 0; i < n; i++) script.steps.push_back([] { ZeptClockAdvance(100); });
  }
  POINT Centre(WORD id) {
    const RECT r = ScreenRect(id);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Runs the press (mouse or Space) with the script, and what follows for 500 ms more.
  void Hold(IdleScript &script, bool keyboard) {
    CtlSetUiValue(context, Control(kNumber), kFirstValue);
    ZeptUiSetIdleHandler(IdleScript::Run, &script);
    start = GetTickCount();
    const POINT at = Centre(kStep);
    if (keyboard) {
      SetFocus(Window(kStep));
      ZeptUiKey(VK_SPACE, TRUE);
    } else {
      ZeptUiMouseMove(at.x, at.y);
      ZeptUiMouseButton(at.x, at.y, ZEPT_UI_LEFT, TRUE);
    }
    ZeptUiPump();
    ZeptUiSetIdleHandler(nullptr, nullptr);
    EXPECT_FALSE(script.exhausted) << "the loop did not end by itself";
    EXPECT_EQ(script.steps.size(), script.next);
    afterEnd = PagePaints().size();
    ZeptClockAdvance(500);
    ZeptUiPump();
  }
  // The numeric edit's value: one more per step.
  LONG Steps() { return (LONG)CtlGetUiValue(context, Control(kNumber)) - kFirstValue; }
  static constexpr LONG kFirstValue = 10;
  DWORD start = 0;
  size_t afterEnd = 0;
};

TEST_F(StepRepeatTest, OneStepAtOnceThenOnePerTickFromTheFourthAndPausedAway) {
  IdleScript script;
  const POINT away = Centre(kNumber);
  Tick(script, 6);  // steps at 400, 500, 600
  script.steps.push_back([&] { ZeptUiMouseMove(away.x, away.y); });
  Tick(script, 2);  // away: paused
  script.steps.push_back([&] {
    const POINT at = Centre(kStep);
    ZeptUiMouseMove(at.x, at.y);
  });
  Tick(script, 1);  // back: 900
  script.steps.push_back([&] {
    const POINT at = Centre(kStep);
    ZeptUiMouseButton(at.x, at.y, ZEPT_UI_LEFT, FALSE);
  });
  Hold(script, false);
  EXPECT_EQ((std::vector<DWORD>{0, 400, 500, 600, 900}), StepTicks(start));
  EXPECT_EQ(5, Steps());
  EXPECT_EQ(afterEnd, PagePaints().size()) << "no step after the release";
}

TEST_F(StepRepeatTest, SpaceIsNotPausedByTheMouse) {
  IdleScript script;
  const POINT away = Centre(kNumber);
  Tick(script, 4);
  script.steps.push_back([&] { ZeptUiMouseMove(away.x, away.y); });
  Tick(script, 2);
  script.steps.push_back([] { ZeptUiKey(VK_SPACE, FALSE); });
  Hold(script, true);
  EXPECT_EQ((std::vector<DWORD>{0, 400, 500, 600}), StepTicks(start));
  EXPECT_EQ(4, Steps());
  EXPECT_EQ(afterEnd, PagePaints().size());
}

TEST_F(StepRepeatTest, ARepeatMessageOutsideAHeldStepButtonReturnsAtOnce) {
  CtlSetUiValue(context, Control(kNumber), kFirstValue);
  EXPECT_EQ(0, SendMessageW(Window(kText), CTL_MSG_STEP_REPEAT, WM_LBUTTONDOWN, 0));  // no step button
  EXPECT_EQ(0, SendMessageW(Window(kStep), CTL_MSG_STEP_REPEAT, 0, 0));             // a release's end mark
  EXPECT_EQ(0, Steps());
  EXPECT_FALSE(ZeptUiPump() > 100) << "nothing keeps repeating";
}

TEST_F(StepRepeatTest, EndsOnDestructionLostCaptureAndQuit) {
  const struct {
    const char *name;
    std::function<void(HWND page, HWND button)> end;
  } rows[] = {
      {"capture lost", [](HWND page, HWND) { SetCapture(page); }},
      {"quit", [](HWND, HWND) { PostQuitMessage(7); }},
      {"destroyed", [](HWND, HWND button) { PostMessageW(button, WM_CLOSE, 0, 0); }},  // last: the button is gone
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    PagePaints().clear();
    IdleScript script;
    Tick(script, 4);
    HWND button = Window(kStep);
    HWND pageWnd = pageWindow;
    script.steps.push_back([&] { row.end(pageWnd, button); });
    Hold(script, false);
    // The destroyed button's area is repainted at the tick it went: only the ticks count here.
    std::vector<DWORD> ticks = StepTicks(start);
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    EXPECT_EQ((std::vector<DWORD>{0, 400}), ticks);
    EXPECT_EQ(2, Steps());
    EXPECT_EQ(afterEnd, PagePaints().size());
    MSG quit = {};
    const bool quitLeft = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    EXPECT_EQ(std::string(row.name) == "quit", quitLeft) << "WM_QUIT is left for the outer loop";
    if (quitLeft) {
      EXPECT_EQ(7u, quit.wParam);
    }
    ReleaseCapture();
    ZeptUiMouseButton(0, 0, ZEPT_UI_LEFT, FALSE);
    ZeptUiPump();
  }
  EXPECT_FALSE(IsWindow(Window(kStep)));
}

}  // namespace

}  // namespace test_control_window
