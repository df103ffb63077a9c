// A parent window for control tests: it records what its controls send it (notifications,
// owner-draw and scroll requests) and answers WM_MEASUREITEM and WM_COMPAREITEM as a test sets.
#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"

namespace ctltest {

// One message the parent received.
struct Event {
  // Fields that a message does not supply keep these defaults; WM_COMPAREITEM, for example, fills
  // only msg and id.
  UINT msg = 0;
  int id = 0;        // control id (WM_COMMAND, owner-draw structures)
  int code = 0;      // notification code, scroll request, owner-draw action
  HWND from = nullptr;
  int item = 0;      // owner-draw item, scroll position
  UINT state = 0;    // owner-draw state; BM_GETCHECK of the sender at BN_CLICKED
  UINT type = 0;     // owner-draw control type
  ULONG_PTR data = 0;
};

// What the parent answers.
struct Answers {
  UINT measureHeight = 0;  // WM_MEASUREITEM height (0: leave it)
  // An entry here wins over measureHeight. With measureHeight 20 and {30} here, item 0 gets 30 and
  // item 1 gets 20.
  std::vector<UINT> measureById;  // per item (variable heights), after measureHeight
  HFONT font = nullptr;            // WM_GETFONT, as a dialog answers with its font
};

// An inline function's static is one object for the whole program, so the window procedure and the
// tests share this log whichever source file they are in. It lasts from test to test until SetUp
// clears it.
inline std::vector<Event> &Log() {
  static std::vector<Event> log;
  return log;
}

inline Answers &Answer() {
  static Answers a;
  return a;
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND: {
      Event e;
      e.msg = msg;
      e.id = LOWORD(wParam);
      e.code = HIWORD(wParam);
      e.from = (HWND)lParam;
      // Asked while the notification is being handled, so it records the state the control had at
      // that moment. BN_CLICKED is 0, the code a menu command carries too; a menu command has no
      // sender window, hence the test of from.
      if (e.code == BN_CLICKED && e.from) e.state = (UINT)SendMessageW(e.from, BM_GETCHECK, 0, 0);
      Log().push_back(e);
      return 0;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT *d = (const DRAWITEMSTRUCT *)lParam;
      Event e;
      e.msg = msg;
      e.id = (int)d->CtlID;
      e.code = (int)d->itemAction;
      e.from = d->hwndItem;
      e.item = (int)d->itemID;
      e.state = d->itemState;
      e.type = d->CtlType;
      e.data = d->itemData;
      Log().push_back(e);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT *m = (MEASUREITEMSTRUCT *)lParam;
      Event e;
      e.msg = msg;
      e.id = (int)m->CtlID;
      e.item = (int)m->itemID;
      e.type = m->CtlType;
      e.data = m->itemData;
      Log().push_back(e);
      if (Answer().measureHeight) m->itemHeight = Answer().measureHeight;
      // An itemID of 0xFFFFFFFF, which stands for no particular item, fails this bound and keeps
      // the height set above.
      if (m->itemID < Answer().measureById.size()) m->itemHeight = Answer().measureById[m->itemID];
      return TRUE;
    }
    case WM_GETFONT:
      return (LRESULT)Answer().font;
    case WM_DELETEITEM: {
      const DELETEITEMSTRUCT *d = (const DELETEITEMSTRUCT *)lParam;
      Event e;
      e.msg = msg;
      e.id = (int)d->CtlID;
      e.item = (int)d->itemID;
      e.from = d->hwndItem;
      e.type = d->CtlType;
      e.data = d->itemData;
      Log().push_back(e);
      return TRUE;
    }
    case WM_COMPAREITEM: {
      const COMPAREITEMSTRUCT *c = (const COMPAREITEMSTRUCT *)lParam;
      Event e;
      e.msg = msg;
      e.id = (int)c->CtlID;
      Log().push_back(e);
      // The order is fixed and not taken from Answers: item data compared as unsigned numbers, so
      // 5 against 9 gives -1. Comparing avoids the wrap that a subtraction would bring.
      return c->itemData1 < c->itemData2 ? -1 : (c->itemData1 > c->itemData2 ? 1 : 0);
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      Event e;
      e.msg = msg;
      e.code = LOWORD(wParam);
      // HIWORD is unsigned; the cast keeps negative positions, so 0xFFFF is recorded as -1.
      e.item = (short)HIWORD(wParam);
      e.from = (HWND)lParam;
      Log().push_back(e);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

inline HWND MakeParent() {
  // Registered once, by the first call. A failure is remembered as well, and later calls then
  // return null without trying again.
  static ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"CtlTestParent";
    return RegisterClassW(&wc);
  }();
  if (!atom) return nullptr;
  return CreateWindowExW(0, u"CtlTestParent", u"parent", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 400, 300, nullptr,
                         nullptr, nullptr, nullptr);
}

// For a child window the menu argument carries the control id. WM_COMMAND returns it in 16 bits,
// so an id above 65535 would not match in the log.
inline HWND MakeControl(HWND parent, const char16_t *cls, const char16_t *text, DWORD style, int x, int y, int w,
                        int h, int id) {
  return CreateWindowExW(0, cls, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h, parent, (HMENU)(INT_PTR)id,
                         nullptr, nullptr);
}

inline std::vector<int> Codes(HWND from) {
  std::vector<int> out;
  for (const Event &e : Log())
    if (e.msg == WM_COMMAND && e.from == from) out.push_back(e.code);
  return out;
}

inline std::vector<Event> Of(UINT msg) {
  std::vector<Event> out;
  for (const Event &e : Log())
    if (e.msg == msg) out.push_back(e);
  return out;
}

inline std::string Narrow(const std::u16string &s) { return zepttest::Narrow(s); }

// Sent and not posted, so the control has handled both messages when this returns. The release
// carries no MK_LBUTTON because the button is already up by then.
inline void Click(HWND h, int x, int y) {
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

inline void Key(HWND h, WPARAM key) {
  SendMessageW(h, WM_KEYDOWN, key, 1);
  // Repeat count 1 with bits 30 and 31 set: the key was down before and is now being released.
  SendMessageW(h, WM_KEYUP, key, 0xC0000001);
}

// Sends characters only, without key messages, one per UTF-16 unit; a surrogate pair arrives as
// two messages.
inline void Type(HWND h, const std::u16string &text) {
  for (char16_t c : text) SendMessageW(h, WM_CHAR, c, 1);
}

class CtlTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // Log and answers outlive a test, so both are reset before the parent window exists and its
    // procedure can use them.
    Log().clear();
    Answer() = Answers();
    parent = MakeParent();
    ASSERT_NE(parent, nullptr) << GetLastError();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there may be no window.
    if (parent) DestroyWindow(parent);
    // Closes until the call fails, so a test that stopped with the clipboard open does not affect
    // the next one.
    while (CloseClipboard()) {
    }
    MachineTest::TearDown();
  }
  HWND parent = nullptr;
};

}  // namespace ctltest
