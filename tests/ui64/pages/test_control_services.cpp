// The control services on a page of real windows: context help as the machine logs it, the
// printer-picture hit test (conditions, shifts, mirrored areas), the owner-drawn button face
// checked pixel by pixel on a memory DC, combo selection by item data, text measuring, control
// DCs, and the small lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <winspool.h>
#include "core/items/item_values.h"
#include "tests/ui64/pages/control_page_fixture.h"
#include "ui64/pages/control_services.h"
#include "zeptsim/ui_input.h"

namespace test_control_services {

namespace {

using namespace pagetest;

// The tests write this value through ItemSetUiValueById to switch on the one-step trays of the
// picture, and in the shift test it is the condition that moves an area.
constexpr WORD kOneStep = 10023;     // zdmSourceOptionType1Step
constexpr WORD kOneStepCount = 10110;  // zdm1StepOptionNum

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Copies the event log without clearing it, so a test calls ZeptUiEventClear before the step whose
// lines it wants to see. Entries that ZeptUiEventLine refuses are left out.
std::vector<std::string> EventLines() {
  std::vector<std::string> out;
  char line[512];
  for (DWORD i = 0; i < ZeptUiEventCount(); i++)
    if (ZeptUiEventLine(i, line, sizeof line)) out.push_back(line);
  return out;
}

TEST_F(ControlPageTest, ContextHelpLogsTheControlsHelpIds) {
  WCHAR name[] = u"HelpFileName";
  const char16_t file[] = u"guide.hlp";
  // The size is in bytes and includes the terminating null: 10 characters of 2 bytes give 20.
  ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, name, REG_SZ, (LPBYTE)file, sizeof file));
  const struct {
    WORD control;  // 0: the sheet window, no control of the page
    UINT message;
    // Goes into the control's record, not to its window. Bits 1 and 2 hide the control, bit 4
    // disables it.
    WORD state;
    // Only the start of the line is given here. 0xC is HELP_WM_HELP and 0xA is HELP_CONTEXTMENU,
    // so the message decides the WinHelp command while the id pair stays the same.
    const char *want;  // null: nothing logged
  } rows[] = {
      {kCombo, WM_HELP, 0, "WinHelp 0xC ids 2007:10107 "},
      {kCombo, WM_CONTEXTMENU, 0, "WinHelp 0xA ids 2007:10107 "},
      {kGroup, WM_CONTEXTMENU, 0, "WinHelp 0xA ids 2400:10400 "},  // for the page window
      {kCombo, WM_HELP, 1, nullptr},  // hidden
      {kCombo, WM_HELP, 2, nullptr},  // 4: any hidden bit
      {kCombo, WM_HELP, 4, "WinHelp 0xC ids 2007:10107 "},  // disabled still has help
      {0, WM_HELP, 0, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ZeptUiEventClear();
    HWND target = rows[i].control ? Window(rows[i].control) : sheet;
    if (rows[i].control) Control(rows[i].control)->state = rows[i].state;
    CtlShowContextHelp(pageWindow, target, rows[i].message);
    std::vector<std::string> lines = EventLines();
    if (!rows[i].want) {
      EXPECT_TRUE(lines.empty()) << "row " << i << ": " << (lines.empty() ? "" : lines[0]);
    } else {
      // An assert and not an expect, because the next two checks read lines[0].
      ASSERT_EQ(1u, lines.size()) << "row " << i;
      // rfind with position 0 can match only at the very start, so this is a "starts with" test.
      EXPECT_EQ(0u, lines[0].rfind(rows[i].want, 0)) << "row " << i << ": " << lines[0];
      // "guide.hlp" has 9 characters, so a match at size - 9 means that the line ends with the
      // file name set above.
      EXPECT_EQ(lines[0].size() - 9, lines[0].rfind("guide.hlp")) << "row " << i << ": " << lines[0];
    }
    // The combo's record is used again after the loop. With its state back at 0, an empty log
    // there comes from the missing context and not from a hidden control.
    if (rows[i].control) Control(rows[i].control)->state = 0;
  }
  // A page window without a context gives no help.
  ZeptUiEventClear();
  // The page window carries its context in this slot. The slot is not put back, so this check has
  // to stay the last one of the test.
  SetWindowLongPtrW(pageWindow, DWLP_USER, 0);
  CtlShowContextHelp(pageWindow, Window(kCombo), WM_HELP);
  EXPECT_TRUE(EventLines().empty());
}

TEST_F(ControlPageTest, PictureHitTestOfTheSourceTrays) {
  const PictureArea *table = UiGetPictureSourceAreas(148);
  const struct {
    LONG x, y;
    ULONGLONG oneStep, count;
    WORD want;  // 0: no area
    // The hit test writes the rectangle of each area it examines, also on a miss, but not of areas
    // whose condition fails. In row 1 the trays after the second are switched off, so the second
    // tray's rectangle remains; in row 7 all four are examined and the fourth remains.
    RECT out;   // the rectangle left in the out parameter
  } rows[] = {
      {80, 52, 0, 0, 8, {80, 52, 127, 70}},  // 0: the left and top edges belong to the area
      {127, 60, 0, 0, 0, {80, 70, 127, 85}},  // the right edge does not; the last row examined
      {100, 70, 0, 0, 2, {80, 70, 127, 85}},
      {100, 90, 0, 0, 0, {80, 70, 127, 85}},  // tray 2 only with the one-step option
      {100, 90, 1, 0, 3, {80, 85, 127, 98}},
      {100, 100, 1, 1, 0, {80, 85, 127, 98}},  // 5: tray 3 only with two one-step trays
      {100, 100, 1, 2, 5, {80, 98, 127, 111}},
      {79, 60, 1, 2, 0, {80, 98, 127, 111}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetUiValueById(context, kOneStep, rows[i].oneStep);
    ItemSetUiValueById(context, kOneStepCount, rows[i].count);
    // No area has these values, so a hit test that never wrote the rectangle would show up.
    RECT out = {-1, -1, -1, -1};
    const PictureArea *hit = UiPictureHitTest(context, &out, {rows[i].x, rows[i].y}, table);
    EXPECT_EQ(rows[i].want, hit ? hit->valueId : 0) << "row " << i;
    EXPECT_TRUE(SameRect(rows[i].out, out)) << "row " << i << ": " << out.left << "," << out.top;
  }
  // A row with valueId 0 ends a table, so this one is empty. The search gives null, and the out
  // pointer may be null as well.
  EXPECT_EQ(0, UiGetPictureOutputAreas(148)->valueId);
  EXPECT_EQ(nullptr, UiPictureHitTest(context, nullptr, {0, 0}, UiGetPictureOutputAreas(148)));
}

TEST_F(ControlPageTest, PictureHitTestMirroredAndShiftedAreas) {
  // Each row is a condition id with its x and y offsets; a row with id 0 ends the list. The
  // offsets apply when the condition's value is not zero.
  static const PictureAreaShift shifts[] = {{kOneStep, 5, 5}, {0, 0, 0}};
  // Left greater than right marks a mirrored area. The first row covers x from -30 up to and
  // including -11, because -30 is inside and -10 is not.
  static const PictureArea table[] = {
      {0, {-10, 0, -30, 10}, 0, 1, 0, 0, nullptr},  // measured from the right edge
      {0, {0, 20, 10, 30}, 0, 2, 0, 0, shifts},
      {0, {0, 0, 0, 0}, 0, 0, 0, 0, nullptr},
  };
  const struct {
    LONG x, y;
    // The value stored for kOneStep. With 1 the second area moves from {0, 20, 10, 30} to {5, 25,
    // 15, 35}, so x = 3 falls out of it and x = 12 falls into it.
    ULONGLONG shifted;
    WORD want;
  } rows[] = {
      {-30, 5, 0, 1},  // 0: the right value belongs to a mirrored area
      {-20, 5, 0, 1},
      {-10, 5, 0, 0},  // the left value does not
      {-31, 5, 0, 0},
      {3, 22, 0, 2},
      {3, 22, 1, 0},  // 5: moved away
      {12, 27, 1, 2},
      {12, 27, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetUiValueById(context, kOneStep, rows[i].shifted);
    RECT out = {};
    const PictureArea *hit = UiPictureHitTest(context, &out, {rows[i].x, rows[i].y}, table);
    EXPECT_EQ(rows[i].want, hit ? hit->valueId : 0) << "row " << i;
  }
  RECT out = {};
  ItemSetUiValueById(context, kOneStep, 1);
  // The point misses both areas, so the out rectangle holds the last one examined, with its shift
  // already added.
  UiPictureHitTest(context, &out, {-500, -500}, table);
  const RECT moved = {5, 25, 15, 35};
  EXPECT_TRUE(SameRect(moved, out));
}

// A memory DC over a 32-bit top-down DIB section.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  DWORD *bits = nullptr;
  LONG w, h;
  // The negative height makes the bitmap top-down, so row 0 is the first row in memory. At 32 bits
  // a pixel the rows need no padding, and pixel (x, y) is simply bits[y * w + x].
  Canvas(LONG width, LONG height) : w(width), h(height) {
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  // The DIB keeps red in bits 16 to 23, while a COLORREF keeps it in the lowest byte, so the
  // channels are swapped: 0x00C80A14 becomes RGB(200, 10, 20). There is no range check; x and y
  // must lie inside the canvas.
  COLORREF At(LONG x, LONG y) const {
    DWORD v = bits[y * w + x];
    return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
  }
  // Pixels of column x (rows from..to-1) that are not `colour`.
  int OtherInColumn(LONG x, LONG from, LONG to, COLORREF colour) const {
    int n = 0;
    for (LONG y = from; y < to; y++) n += At(x, y) != colour;
    return n;
  }
};

TEST_F(ControlPageTest, ButtonFaceFrames) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                 shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
  const struct {
    BOOL pressed, focused;
    // The outer and inner lines of the frame. A and C run along the left and top, B and D along
    // the right and bottom.
    COLORREF outerA, outerB, innerC, innerD;
    LONG at;  // where the outer line runs: 1 inside the pen's outline when focused
  } rows[] = {
      {FALSE, FALSE, light, dark, face, shadow, 0},
      {TRUE, FALSE, shadow, face, dark, light, 0},
      {FALSE, TRUE, light, dark, face, shadow, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Canvas c(40, 24);
    RECT r = {0, 0, 40, 24};
    // Without a control and a window there is no caption to draw, so the returned text width is 0.
    EXPECT_EQ(0, UiDrawButtonFace(context, &page, nullptr, nullptr, c.dc, &r, 2, rows[i].pressed, rows[i].focused))
        << "row " << i;
    // Right and bottom are exclusive. For the focused row the frame runs in {1, 1, 39, 23}, so its
    // last column is 38 and its last row 22.
    const LONG a = rows[i].at, left = a, top = a, right = 40 - a, bottom = 24 - a;
    const struct {
      LONG x, y;
      // The bottom left and top right corners belong to the B and D lines. On an unfocused face
      // (0, 22) still has colour A, but (0, 23) and (39, 0) have colour B.
      COLORREF want;
    } pixels[] = {
        {left, top, rows[i].outerA},  {left, bottom - 2, rows[i].outerA}, {right - 2, top, rows[i].outerA},
        {left, bottom - 1, rows[i].outerB}, {right - 1, top, rows[i].outerB}, {right - 1, bottom - 1, rows[i].outerB},
        {left + 1, top + 1, rows[i].innerC}, {left + 1, bottom - 3, rows[i].innerC},
        {right - 2, top + 1, rows[i].innerD}, {left + 1, bottom - 2, rows[i].innerD},
        {right - 2, bottom - 2, rows[i].innerD}, {20, 12, face},
    };
    for (size_t p = 0; p < std::size(pixels); p++)
      EXPECT_EQ(pixels[p].want, c.At(pixels[p].x, pixels[p].y))
          << "row " << i << " pixel " << pixels[p].x << "," << pixels[p].y;
    // The frame moves inward when focused, but the caller's rectangle must not move with it.
    RECT unchanged = {0, 0, 40, 24};
    EXPECT_TRUE(SameRect(unchanged, r)) << "row " << i;
    if (rows[i].focused) {
      EXPECT_EQ(RGB(0, 0, 0), c.At(0, 0)) << "the current pen outlines a focused face";
      // Above zero is enough, since a dotted focus line leaves part of the column in the face
      // colour.
      EXPECT_GT(c.OtherInColumn(4, 4, 20, face), 0) << "a focus rectangle 2 pixels inside the frame";
      EXPECT_EQ(0, c.OtherInColumn(5, 5, 19, face)) << "and nothing else inside it";
    }
  }
}

TEST_F(ControlPageTest, ButtonFaceCaptions) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  HWND button = Window(kButton);
  HFONT font = (HFONT)SendMessageW(button, WM_GETFONT, 0, 0);
  // Measures in the button's own font, as the width expected from UiDrawButtonFace depends on it.
  // The font belongs to the button and is not deleted here.
  auto widthOf = [&](const char16_t *text) {
    Canvas c(4, 4);
    if (font) SelectObject(c.dc, font);
    SIZE s = {};
    GetTextExtentPoint32W(c.dc, text, (int)std::char_traits<char16_t>::length(text), &s);
    return (INT)s.cx;
  };
  const struct {
    // 0 gives the "..." caption and 0xFFFF none at all. For 13192 and 13193 an arrow is drawn, yet
    // the returned width is that of the "<" or ">" text.
    WORD caption;
    INT width;     // -1: the width of the text below
    const char16_t *text;
    int mark;  // 0 no mark in the face, 1 text, 2 left arrow, 3 right arrow
  } rows[] = {
      {0, -1, u"...", 1},
      {0xFFFF, 0, nullptr, 0},
      {13194, -1, u"Go", 1},
      {13192, -1, u"<", 2},
      {13193, -1, u">", 3},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    context->workArea->buttonCaptionId = rows[i].caption;
    Canvas c(16, 24);
    RECT r = {0, 0, 16, 24};
    INT width = UiDrawButtonFace(context, &page, Control(kButton), button, c.dc, &r, 2, FALSE, FALSE);
    EXPECT_EQ(rows[i].width < 0 ? widthOf(rows[i].text) : rows[i].width, width) << "row " << i;
    int inside = 0;
    // Columns 2 to 13 and rows 2 to 21 leave out the two-pixel frame, so only the caption can
    // differ from the face colour.
    for (LONG x = 2; x < 14; x++) inside += c.OtherInColumn(x, 2, 22, face);
    // Columns 3 and 12 mirror each other on a canvas 16 pixels wide. An arrow colours few pixels
    // near its tip and many near its base, so comparing the two counts tells its direction.
    const int nearLeft = c.OtherInColumn(3, 2, 22, face), nearRight = c.OtherInColumn(12, 2, 22, face);
    switch (rows[i].mark) {
      case 0: EXPECT_EQ(0, inside) << "row " << i; break;
      case 1: EXPECT_GT(inside, 0) << "row " << i; break;
      case 2: EXPECT_GT(nearRight, nearLeft + 4) << "row " << i; break;  // the wide side on the right
      case 3: EXPECT_GT(nearLeft, nearRight + 4) << "row " << i; break;
    }
  }
  // Disabled: a white copy one pixel right and down under the grey text.
  context->workArea->buttonCaptionId = 13194;
  // The grey look is taken from the window's enabled state; the control's record is not touched.
  EnableWindow(button, FALSE);
  Canvas c(40, 24);
  RECT r = {0, 0, 40, 24};
  UiDrawButtonFace(context, &page, Control(kButton), button, c.dc, &r, 2, FALSE, FALSE);
  // The loops below skip the two-pixel frame, so that its highlight line is not counted as white
  // text.
  int white = 0, grey = 0;
  for (LONG y = 2; y < 22; y++)
    for (LONG x = 2; x < 38; x++) {
      white += c.At(x, y) == RGB(255, 255, 255);
      grey += c.At(x, y) == GetSysColor(COLOR_GRAYTEXT);
    }
  EXPECT_GT(white, 0);
  EXPECT_GT(grey, 0);
  EXPECT_EQ(GetTextColor(c.dc), RGB(0, 0, 0)) << "the text colour is restored";
  EnableWindow(button, TRUE);
  context->workArea->buttonCaptionId = 0;
}

TEST_F(ControlPageTest, FillSolidRectFillsAndOutlines) {
  Canvas c(10, 10);
  RECT white = {0, 0, 10, 10};
  // Gives the pixels around the second rectangle a known colour, so that a fill reaching too far
  // would be seen.
  UiFillSolidRect(c.dc, &white, RGB(255, 255, 255));
  RECT r = {2, 2, 6, 6};
  UiFillSolidRect(c.dc, &r, RGB(200, 10, 20));
  for (LONG y = 0; y < 10; y++)
    for (LONG x = 0; x < 10; x++) {
      // Right and bottom are exclusive: {2, 2, 6, 6} covers 4 by 4 pixels.
      const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
      EXPECT_EQ(inside ? RGB(200, 10, 20) : RGB(255, 255, 255), c.At(x, y)) << x << "," << y;
    }
}

TEST_F(ControlPageTest, SelectComboByDataRunsTheKindsSelection) {
  RecordingTypes types;
  HWND combo = Window(kCombo);
  for (int i = 0; i < 3; i++) {
    LRESULT at = SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)u"entry");
    // The entries carry 10, 20 and 30. The data is set at the index CB_ADDSTRING returned, not at
    // the loop counter.
    SendMessageW(combo, CB_SETITEMDATA, (WPARAM)at, (LPARAM)(10 * (i + 1)));
  }
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  const struct {
    WORD control;
    DWORD value;
    // The selection carries over from row to row, so a row that changes nothing expects the index
    // left by the one before it.
    LRESULT selection;
    bool kindAsked;
  } rows[] = {
      {kCombo, 20, 1, true},
      {kCombo, 99, 1, false},  // no entry: nothing changes
      {kCombo, 30, 2, true},
      {4242, 10, 2, false},  // not a control of the page
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Calls().clear();
    CtlSelectComboByData(context, &page, rows[i].control, rows[i].value);
    EXPECT_EQ(rows[i].selection, SendMessageW(combo, CB_GETCURSEL, 0, 0)) << "row " << i;
    std::vector<Call> want;
    // The wParam has CBN_SELCHANGE, which is 1, in its high word and 0 in its low word. The
    // control is named by the record and not by an id in the message.
    if (rows[i].kindAsked) want.push_back({"command", kCombo, WM_COMMAND, 0x10000});
    EXPECT_EQ(want, Calls()) << "row " << i;
  }
  ControlRecord *c = Control(kCombo);
  // Entry 0 does carry the value 10, so a selection still at 2 shows that the call stopped at the
  // null window. The handle is put back before the fixture needs the record again.
  c->window = nullptr;  // a page whose windows are gone
  CtlSelectComboByData(context, &page, kCombo, 10);
  c->window = combo;
  EXPECT_EQ(2, SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

TEST_F(ControlPageTest, MeasuringAndControlDCs) {
  HDC dc = GetDC(pageWindow);
  TEXTMETRICW tm = {};
  ASSERT_TRUE(GetTextMetricsW(dc, &tm));
  // Values no measurement gives, so both fields must have been written. Null text yields the
  // average character width and the font height.
  SIZE s = {-1, -1};
  UiMeasureText(dc, nullptr, &s);
  EXPECT_EQ(tm.tmAveCharWidth, s.cx);
  EXPECT_EQ(tm.tmHeight, s.cy);
  SIZE want = {};
  GetTextExtentPoint32W(dc, u"Tray 2", 6, &want);
  UiMeasureText(dc, u"Tray 2", &s);
  EXPECT_EQ(want.cx, s.cx);
  EXPECT_EQ(want.cy, s.cy);
  // While a control paints, its paint DC is the drawing DC and stays with the paint.
  context->workArea->pages.paintDC = dc;
  EXPECT_EQ(dc, UiGetControlDC(context, Window(kStatic)));
  // Must leave the DC alone while it is the paint DC; the metrics call after it works only on a
  // live DC.
  UiReleaseControlDC(context, Window(kStatic), dc);
  EXPECT_TRUE(GetTextMetricsW(dc, &tm)) << "the paint DC was released";
  // Cleared before the DC is released, so the context never holds a dead handle and the next call
  // takes the other path.
  context->workArea->pages.paintDC = nullptr;
  ReleaseDC(pageWindow, dc);
  // Else the control's own DC, clipped to its client area.
  HDC own = UiGetControlDC(context, Window(kStatic));
  ASSERT_NE(own, nullptr);
  RECT clip = {}, client = {};
  // The clip box is in the DC's own coordinates, so being equal to the client rectangle also means
  // that the origin is the control's client corner.
  GetClipBox(own, &clip);
  GetClientRect(Window(kStatic), &client);
  EXPECT_TRUE(SameRect(client, clip));
  UiReleaseControlDC(context, Window(kStatic), own);
}

TEST(ControlServices, SmallLookups) {
  const IconSizeRow *list = CtlGetIconSize(2001);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(108, list->width);
  EXPECT_EQ(107, list->height);
  EXPECT_EQ(nullptr, CtlGetIconSize(0));
  EXPECT_EQ(nullptr, CtlGetIconSize(9999));
  // The first word is the kind that CtlGetExtra compares. The pointer it returns is to that word
  // itself, not to the data behind it.
  const WORD tabs[] = {6, 1, 2};
  ControlRecord control = {};
  EXPECT_EQ(nullptr, CtlGetExtra(&control, 6));
  control.extra = tabs;
  EXPECT_EQ(tabs, CtlGetExtra(&control, 6));
  EXPECT_EQ(nullptr, CtlGetExtra(&control, 4));
  EXPECT_EQ(nullptr, CtlGetExtra(nullptr, 6));
  EXPECT_EQ(CBN_SELCHANGE, CtlGetNotifyCode(MAKEWPARAM(2007, CBN_SELCHANGE)));
  // The code is the high word taken as unsigned: 0xFFFF0000 gives 0xFFFF, not -1.
  EXPECT_EQ(0xFFFF, CtlGetNotifyCode(0xFFFF0000u));
  // Made-up handles; they are only compared, so no window has to exist.
  HWND a = (HWND)0x10, b = (HWND)0x14;
  EXPECT_TRUE(CtlIsOwnWindow(nullptr, a, a));
  EXPECT_FALSE(CtlIsOwnWindow(nullptr, a, b));
}

}  // namespace

}  // namespace test_control_services
