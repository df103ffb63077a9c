// Each control keeps its own state among many windows of its class, made and destroyed in turn:
// a control answers what was set on it, never what was set on another window of its class.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/user32/ctl_test_parent.h"

namespace test_ctl_states {

namespace {

using namespace ctltest;

struct ClassRow {
  const char16_t *cls;
  DWORD style;
  std::function<void(HWND, int)> set;  // gives window `n` its own state
  std::function<LRESULT(HWND)> get;    // reads it back
  std::function<LRESULT(int)> want;    // what window `n` answers
};

void AddItems(HWND h, UINT msg, int n) {
  for (int i = 0; i < n % 5; i++) SendMessageW(h, msg, 0, (LPARAM)u"item");
}

TEST_F(CtlTest, ManyControlsOfAClassEachKeepTheirOwnState) {
  const ClassRow rows[] = {
      {u"Static", SS_ICON, [](HWND h, int n) { SendMessageW(h, STM_SETICON, (WPARAM)(0x1000 + n), 0); },
       [](HWND h) { return SendMessageW(h, STM_GETICON, 0, 0); }, [](int n) { return (LRESULT)(0x1000 + n); }},
      {u"Button", BS_AUTO3STATE, [](HWND h, int n) { SendMessageW(h, BM_SETCHECK, (WPARAM)(n % 3), 0); },
       [](HWND h) { return SendMessageW(h, BM_GETCHECK, 0, 0); }, [](int n) { return (LRESULT)(n % 3); }},
      {u"Edit", 0, [](HWND h, int n) { SendMessageW(h, EM_SETLIMITTEXT, (WPARAM)(n + 1), 0); },
       [](HWND h) { return SendMessageW(h, EM_GETLIMITTEXT, 0, 0); }, [](int n) { return (LRESULT)(n + 1); }},
      {u"ListBox", 0, [](HWND h, int n) { AddItems(h, LB_ADDSTRING, n); },
       [](HWND h) { return SendMessageW(h, LB_GETCOUNT, 0, 0); }, [](int n) { return (LRESULT)(n % 5); }},
      {u"ComboBox", CBS_DROPDOWNLIST, [](HWND h, int n) { AddItems(h, CB_ADDSTRING, n); },
       [](HWND h) { return SendMessageW(h, CB_GETCOUNT, 0, 0); }, [](int n) { return (LRESULT)(n % 5); }},
      {u"ScrollBar", SBS_HORZ,
       [](HWND h, int n) {
         SendMessageW(h, SBM_SETRANGE, 0, 1000);
         SendMessageW(h, SBM_SETPOS, (WPARAM)n, FALSE);
       },
       [](HWND h) { return SendMessageW(h, SBM_GETPOS, 0, 0); }, [](int n) { return (LRESULT)n; }},
  };
  // More windows than controls made together usually are, so that far apart handles meet.
  constexpr int kWindows = 300;
  for (size_t r = 0; r < std::size(rows); r++) {
    const ClassRow &row = rows[r];
    std::vector<HWND> windows;
    LRESULT fresh = 0;  // what a window answers before anything is set on it
    for (int n = 0; n < kWindows; n++) {
      HWND h = MakeControl(parent, row.cls, u"", row.style, 0, 0, 60, 20, 1000 + n);
      ASSERT_NE(h, nullptr) << "row " << r << " window " << n;
      if (n == 0) fresh = row.get(h);
      row.set(h, n);
      windows.push_back(h);
    }
    // Every third window goes; new windows, fresh, come in their place.
    for (int n = 0; n < kWindows; n += 3) {
      ASSERT_TRUE(DestroyWindow(windows[(size_t)n])) << "row " << r << " window " << n;
      windows[(size_t)n] = nullptr;
    }
    for (int n = 0; n < kWindows; n += 3) {
      HWND h = MakeControl(parent, row.cls, u"", row.style, 0, 0, 60, 20, 1000 + n);
      ASSERT_NE(h, nullptr) << "row " << r << " window " << n;
      EXPECT_EQ(row.get(h), fresh) << "row " << r << " window " << n;
      row.set(h, n);
      windows[(size_t)n] = h;
    }
    for (int n = 0; n < kWindows; n++)
      EXPECT_EQ(row.get(windows[(size_t)n]), row.want(n)) << "row " << r << " window " << n;
    for (HWND h : windows) DestroyWindow(h);
  }
}

}  // namespace

}  // namespace test_ctl_states
