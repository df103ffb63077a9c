// SCROLLBAR and the scroll calls: ranges, pages and positions kept in bounds, the SBM_*
// messages, the calls' errors, the standard bars of a window, requests from clicks on the
// arrows, page areas and thumb, from keys, and disabled arrows.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_scrollbar {

namespace {

using namespace ctltest;

// Drives one scroll bar control per test, or the parent window's own bars, through the scroll
// calls and through mouse and key input, then checks the values read back and the scroll requests
// found in the log. MakeBar fixes the size that the click coordinates depend on, and Info reads a
// bar's whole state after a change. The tables run their rows on one bar without resetting it, so
// in the value table the order of the rows is part of the test. Tests that look for requests clear
// the log first, so that earlier input is not counted.
const DWORD kPoison = 0xdeadbeef;

// SBS_HORZ is zero and cannot be tested as a bit, so a style without SBS_VERT counts as
// horizontal. Changing the sizes moves the arrows and the thumb, and with them the click points
// and drag distances used below.
HWND MakeBar(HWND parent, DWORD style, int id = 80) {
  // Vertical: 16 wide, 200 high (arrows of 16); horizontal: 200 wide, 16 high.
  bool vert = (style & SBS_VERT) != 0;
  return MakeControl(parent, u"ScrollBar", nullptr, style, 10, 10, vert ? 16 : 200, vert ? 200 : 16, id);
}

// The fields start with values the tests do not expect, so one that the call leaves unfilled shows
// up in the comparison. A failed call is reported but does not stop the test.
SCROLLINFO Info(HWND h, int bar = SB_CTL) {
  SCROLLINFO si = {sizeof si, SIF_ALL, -1, -1, 0xFFFF, -1, -1};
  EXPECT_TRUE(GetScrollInfo(h, bar, &si));
  return si;
}

// Each row sets only the fields in its mask; the rest carry over from the rows before. The highest
// position is max - page + 1, or max when the page is 0. Setting the range to 10-20 cuts the page
// from 101 to 11 and leaves 20 - 11 + 1 = 10 as the only position.
TEST_F(CtlTest, ScrollInfoKeepsThePositionInBounds) {
  HWND b = MakeBar(parent, SBS_VERT);
  ASSERT_NE(b, nullptr);
  const struct {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int wantMin, wantMax;
    UINT wantPage;
    int wantPos;
  } rows[] = {
      {SIF_RANGE | SIF_POS, 0, 100, 0, 50, 0, 100, 0, 50},
      {SIF_PAGE, 0, 0, 10, 0, 0, 100, 10, 50},
      {SIF_POS, 0, 0, 0, 95, 0, 100, 10, 91},  // max - page + 1
      {SIF_POS, 0, 0, 0, -5, 0, 100, 10, 0},
      {SIF_PAGE, 0, 0, 500, 0, 0, 100, 101, 0},  // 5: the page fits the range
      {SIF_RANGE, 10, 20, 0, 0, 10, 20, 11, 10},
      {SIF_RANGE | SIF_PAGE | SIF_POS, -50, 50, 0, 60, -50, 50, 0, 50},
      {SIF_RANGE, 5, 2, 0, 0, 5, 5, 0, 5},  // max below min
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SCROLLINFO si = {sizeof si, rows[i].mask, rows[i].min, rows[i].max, rows[i].page, rows[i].pos, 0};
    // SetScrollInfo answers the position after clamping, not the one asked for: 95 with a page of
    // 10 gives 91.
    EXPECT_EQ(SetScrollInfo(b, SB_CTL, &si, TRUE), rows[i].wantPos) << "row " << i;
    SCROLLINFO got = Info(b);
    EXPECT_EQ(got.nMin, rows[i].wantMin) << "row " << i;
    EXPECT_EQ(got.nMax, rows[i].wantMax) << "row " << i;
    EXPECT_EQ(got.nPage, rows[i].wantPage) << "row " << i;
    EXPECT_EQ(got.nPos, rows[i].wantPos) << "row " << i;
    EXPECT_EQ(got.nTrackPos, rows[i].wantPos) << "row " << i << ": not tracking";
  }
}

TEST_F(CtlTest, ScrollMessagesAndCalls) {
  HWND b = MakeBar(parent, SBS_HORZ);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(SendMessageW(b, SBM_SETRANGE, 0, 10), 0) << "answers the position before";
  EXPECT_EQ(SendMessageW(b, SBM_SETPOS, 7, TRUE), 0);
  // The answer is the old position, 7, while the new one is cut from 30 to the range's end, so the
  // next read gives 10.
  EXPECT_EQ(SendMessageW(b, SBM_SETPOS, 30, TRUE), 7);
  EXPECT_EQ(SendMessageW(b, SBM_GETPOS, 0, 0), 10);
  int lo = -1, hi = -1;
  SendMessageW(b, SBM_GETRANGE, (WPARAM)&lo, (LPARAM)&hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(SetScrollPos(b, SB_CTL, 4, TRUE), 10);
  EXPECT_EQ(GetScrollPos(b, SB_CTL), 4);
  // Narrowing the range moves the position too: 4 lies above the new maximum and becomes 3.
  EXPECT_TRUE(SetScrollRange(b, SB_CTL, 2, 3, TRUE));
  EXPECT_EQ(GetScrollPos(b, SB_CTL), 3);
  EXPECT_TRUE(GetScrollRange(b, SB_CTL, &lo, &hi));
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(hi, 3);

  // Errors.
  const struct {
    const char *what;
    bool (*call)(HWND);
    DWORD error;
  } rows[] = {
      {"bad window", [](HWND) { SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
                               return GetScrollInfo((HWND)(uintptr_t)0x7ffff00, SB_CTL, &si) != FALSE; },
       ERROR_INVALID_WINDOW_HANDLE},
      {"bad bar", [](HWND h) { SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0}; return GetScrollInfo(h, 7, &si) != FALSE; },
       ERROR_INVALID_PARAMETER},
      {"bad size", [](HWND h) { SCROLLINFO si = {3, SIF_ALL, 0, 0, 0, 0, 0}; return GetScrollInfo(h, SB_CTL, &si) != FALSE; },
       ERROR_INVALID_PARAMETER},
      {"no info", [](HWND h) { return GetScrollInfo(h, SB_CTL, nullptr) != FALSE; }, ERROR_INVALID_PARAMETER},
      {"not a bar", [](HWND h) { SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
                                 return GetScrollInfo(GetParent(h), SB_CTL, &si) != FALSE; },
       ERROR_NO_SCROLLBARS},  // 5
      {"no standard bar", [](HWND h) { SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
                                       return GetScrollInfo(GetParent(h), SB_VERT, &si) != FALSE; },
       ERROR_NO_SCROLLBARS},
      {"set bad window", [](HWND) { SCROLLINFO si = {sizeof si, SIF_POS, 0, 0, 0, 0, 0};
                                    // Zero is also a valid position, so the return value alone
                                    // cannot tell failure; the row checks the error code as well.
                                    return SetScrollInfo((HWND)(uintptr_t)0x7ffff00, SB_CTL, &si, TRUE) != 0 || GetLastError() != ERROR_INVALID_WINDOW_HANDLE; },
       ERROR_INVALID_WINDOW_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The poison value keeps an error left by the row before from passing as this row's.
    SetLastError(kPoison);
    EXPECT_FALSE(rows[i].call(b)) << "row " << i << " " << rows[i].what;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i << " " << rows[i].what;
  }
  // GetScrollRange of a window with no bars answers zeros.
  lo = hi = 9;
  // GetScrollInfo fails for a missing standard bar, but this call succeeds; the nines show that
  // the zeros were really written.
  EXPECT_TRUE(GetScrollRange(parent, SB_HORZ, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
}

TEST_F(CtlTest, ScrollStandardBarsOfAWindow) {
  // Setting values gives a window its bar; the bars are separate.
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, 0};
  // 95 is cut to 99 - 10 + 1 = 90.
  EXPECT_EQ(SetScrollInfo(parent, SB_VERT, &si, FALSE), 90);
  EXPECT_EQ(SetScrollPos(parent, SB_HORZ, 3, FALSE), 0);
  EXPECT_EQ(GetScrollPos(parent, SB_VERT), 90);
  // This succeeds only because SetScrollPos above has given the window a horizontal bar.
  SCROLLINFO h = Info(parent, SB_HORZ);
  EXPECT_EQ(h.nPos, 3);
  EXPECT_EQ(h.nMax, 100) << "the default range is 0-100";
  // EnableScrollBar answers whether anything changed.
  EXPECT_TRUE(EnableScrollBar(parent, SB_BOTH, ESB_DISABLE_BOTH));
  // The vertical bar was already disabled through SB_BOTH, so nothing changes.
  EXPECT_FALSE(EnableScrollBar(parent, SB_VERT, ESB_DISABLE_BOTH));
  EXPECT_TRUE(EnableScrollBar(parent, SB_VERT, ESB_ENABLE_BOTH));
  SetLastError(kPoison);
  EXPECT_FALSE(EnableScrollBar(parent, SB_VERT, 0x10));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(CtlTest, ScrollRequestsFromClicksAndKeys) {
  HWND b = MakeBar(parent, SBS_VERT | WS_TABSTOP);
  ASSERT_NE(b, nullptr);
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 0, 0};
  SetScrollInfo(b, SB_CTL, &si, TRUE);
  // Arrows 16 high at both ends; track 168 long; thumb 168 * 20 / 100 = 33 long at the top.
  const struct {
    int y;
    std::vector<int> codes;
  } clicks[] = {
      {5, {SB_LINEUP, SB_ENDSCROLL}},         // the up arrow
      {195, {SB_LINEDOWN, SB_ENDSCROLL}},     // down arrow
      {120, {SB_PAGEDOWN, SB_ENDSCROLL}},     // below the thumb
  };
  for (size_t i = 0; i < std::size(clicks); i++) {
    Log().clear();
    // The position stays 0 through all rows, so the thumb covers 16 to 49 each time and 120 is
    // always below it.
    Click(b, 8, clicks[i].y);
    std::vector<int> got;
    for (const Event &e : Of(WM_VSCROLL)) {
      got.push_back(e.code);
      EXPECT_EQ(e.from, b) << "row " << i;
    }
    EXPECT_EQ(got, clicks[i].codes) << "row " << i;
    EXPECT_TRUE(Of(WM_HSCROLL).empty()) << "row " << i;
  }
  // The bar does not move itself.
  EXPECT_EQ(GetScrollPos(b, SB_CTL), 0);
  // With the thumb lower, a click above it pages up.
  SetScrollPos(b, SB_CTL, 60, TRUE);
  Log().clear();
  // At 60 of 80 possible positions the thumb starts near 16 + 135 * 60 / 80 = 117, so 30 lies
  // between the up arrow and the thumb.
  Click(b, 8, 30);
  ASSERT_FALSE(Of(WM_VSCROLL).empty());
  EXPECT_EQ(Of(WM_VSCROLL)[0].code, SB_PAGEUP);

  // Dragging the thumb: SB_THUMBTRACK with the position, SB_THUMBPOSITION at the release.
  SetScrollPos(b, SB_CTL, 0, TRUE);
  Log().clear();
  // 20 is inside the thumb, so the press starts a drag instead of paging.
  SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 20));
  // The free track is 168 - 33 = 135 and the positions run from 0 to 80, so 67 pixels give 67 * 80
  // / 135 = 39.7, rounded to 40.
  SendMessageW(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 20 + 67));  // half the free track
  SCROLLINFO track = {sizeof track, SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
  // Read before the release, because the tracked position differs from the set one only during the
  // drag.
  GetScrollInfo(b, SB_CTL, &track);
  SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(8, 20 + 67));
  std::vector<Event> ev = Of(WM_VSCROLL);
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].code, SB_THUMBTRACK);
  EXPECT_EQ(ev[0].item, 40);
  EXPECT_EQ(track.nTrackPos, 40);
  EXPECT_EQ(track.nPos, 0);
  EXPECT_EQ(ev[1].code, SB_THUMBPOSITION);
  EXPECT_EQ(ev[1].item, 40);
  EXPECT_EQ(ev[2].code, SB_ENDSCROLL);

  // Keys.
  const struct {
    WPARAM key;
    int code;
  } keys[] = {{VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN},
              {VK_HOME, SB_TOP},  {VK_END, SB_BOTTOM}};
  for (size_t i = 0; i < std::size(keys); i++) {
    Log().clear();
    Key(b, keys[i].key);
    std::vector<int> got;
    for (const Event &e : Of(WM_VSCROLL)) got.push_back(e.code);
    std::vector<int> want = {keys[i].code, SB_ENDSCROLL};
    EXPECT_EQ(got, want) << "row " << i;
  }
  // This answer makes a dialog leave the arrow keys to the bar instead of moving the focus with
  // them.
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(CtlTest, ScrollDisabledArrowsAndBars) {
  HWND b = MakeBar(parent, SBS_HORZ);
  ASSERT_NE(b, nullptr);
  SetScrollRange(b, SB_CTL, 0, 10, TRUE);
  EXPECT_TRUE(EnableScrollBar(b, SB_CTL, ESB_DISABLE_LEFT));
  EXPECT_FALSE(EnableScrollBar(b, SB_CTL, ESB_DISABLE_LEFT)) << "already so";
  Log().clear();
  Click(b, 5, 8);    // the left arrow: disabled
  Click(b, 195, 8);  // the right arrow
  std::vector<int> got;
  for (const Event &e : Of(WM_HSCROLL)) got.push_back(e.code);
  // One pair for two clicks: the disabled left arrow sends nothing, not even SB_ENDSCROLL.
  std::vector<int> want = {SB_LINERIGHT, SB_ENDSCROLL};
  EXPECT_EQ(got, want);
  EXPECT_TRUE(SendMessageW(b, SBM_ENABLE_ARROWS, ESB_DISABLE_BOTH, 0));
  Log().clear();
  Click(b, 195, 8);
  // The middle of the track is silent too once both arrows are disabled.
  Click(b, 100, 8);
  EXPECT_TRUE(Of(WM_HSCROLL).empty());
  // With the arrows enabled again, the silence below can come only from the disabled window.
  EXPECT_TRUE(EnableScrollBar(b, SB_CTL, ESB_ENABLE_BOTH));
  EnableWindow(b, FALSE);
  Log().clear();
  Click(b, 195, 8);
  EXPECT_TRUE(Of(WM_HSCROLL).empty()) << "a disabled bar asks nothing";
}

}  // namespace

}  // namespace test_ctl_scrollbar
