// The clipboard: the calls that need it open, text round trips with the formats converted from
// placed text, the owner, one opener at a time (threads and processes), per-session contents,
// a process that dies with the clipboard open, and text shared between two processes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_clipboard {

namespace {

using zepttest::MachineTest;

const DWORD kPoison = 0xdeadbeef;

LRESULT CALLBACK PlainProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(h, msg, wParam, lParam);
}

// A top-level window of this thread to own the clipboard.
HWND MakeWindow() {
  static ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = u"ClipboardTestOwner";
    return RegisterClassW(&wc);
  }();
  if (!atom) return nullptr;
  return CreateWindowExW(0, u"ClipboardTestOwner", u"owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                         nullptr, nullptr);
}

HGLOBAL Block(const void *bytes, size_t n) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
  if (h) {
    memcpy(GlobalLock(h), bytes, n);
    GlobalUnlock(h);
  }
  return h;
}

HGLOBAL WideBlock(const std::u16string &s) { return Block(s.c_str(), (s.size() + 1) * sizeof(char16_t)); }

// Places `text` as CF_UNICODETEXT (opening and closing the clipboard for `owner`); true on success.
bool PutText(HWND owner, const std::u16string &text) {
  if (!OpenClipboard(owner)) return false;
  bool ok = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, WideBlock(text));
  return CloseClipboard() && ok;
}

// The clipboard's CF_UNICODETEXT ("<none>" when it has none or cannot be opened).
std::u16string GetText() {
  if (!OpenClipboard(nullptr)) return u"<not opened>";
  std::u16string out = u"<none>";
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    const char16_t *p = (const char16_t *)GlobalLock(h);
    out = p ? std::u16string(p) : u"<unlocked>";
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

std::u16string Wide(const std::string &s) { return std::u16string(s.begin(), s.end()); }

std::string Narrow(const std::u16string &s) { return zepttest::Narrow(s); }

class ClipboardTest : public MachineTest {
 protected:
  void TearDown() override {
    while (CloseClipboard()) {
    }
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

// Child bodies: each answers 0, or the step that failed.

// Places args[0] as text.
ZEPT_CHILD(put) {
  HWND w = MakeWindow();
  if (!w) return 10;
  return PutText(w, Wide(args.at(0))) ? 0 : 11;
}

// Checks that the text is args[0].
ZEPT_CHILD(expect) { return GetText() == Wide(args.at(0)) ? 0 : 20; }

// Checks that the clipboard cannot be opened (another process has it open).
ZEPT_CHILD(refused) {
  (void)args;
  SetLastError(kPoison);
  if (OpenClipboard(nullptr)) return 30;
  return GetLastError() == ERROR_ACCESS_DENIED ? 0 : 31;
}

// Opens the clipboard and ends without closing it.
ZEPT_CHILD(die_open) {
  (void)args;
  if (!OpenClipboard(nullptr)) return 40;
  _exit(0);
}

TEST_F(ClipboardTest, CallsThatNeedItOpenFailWhenItIsNot) {
  HGLOBAL block = WideBlock(u"x");
  const struct {
    const char *call;
    bool (*run)(HGLOBAL);
  } rows[] = {
      {"CloseClipboard", [](HGLOBAL) { return CloseClipboard() != FALSE; }},
      {"EmptyClipboard", [](HGLOBAL) { return EmptyClipboard() != FALSE; }},
      {"SetClipboardData", [](HGLOBAL b) { return SetClipboardData(CF_UNICODETEXT, b) != nullptr; }},
      {"GetClipboardData", [](HGLOBAL) { return GetClipboardData(CF_UNICODETEXT) != nullptr; }},
      {"EnumClipboardFormats", [](HGLOBAL) { return EnumClipboardFormats(0) != 0; }},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_FALSE(rows[i].run(block)) << "row " << i << " " << rows[i].call;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_CLIPBOARD_NOT_OPEN) << "row " << i << " " << rows[i].call;
  }
  GlobalFree(block);  // never taken
  SetLastError(kPoison);
  EXPECT_FALSE(OpenClipboard((HWND)(uintptr_t)0x7fff0010));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
  // Nothing placed yet: no formats, no owner; these need no open clipboard.
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

TEST_F(ClipboardTest, TextRoundTripOffersTheOtherTextFormats) {
  HWND w = MakeWindow();
  ASSERT_NE(w, nullptr);
  DWORD before = GetClipboardSequenceNumber();
  ASSERT_TRUE(OpenClipboard(w));
  EXPECT_EQ(GetOpenClipboardWindow(), w);
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetClipboardOwner(), w);
  HGLOBAL block = WideBlock(u"caf\u00e9 42");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
  const char dib[] = "not really a DIB";
  HGLOBAL other = Block(dib, sizeof dib);
  EXPECT_EQ(SetClipboardData(CF_DIB, other), other);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_GT(GetClipboardSequenceNumber(), before);

  // Placed formats in the order placed, then the converted text formats.
  const UINT order[] = {CF_UNICODETEXT, CF_DIB, CF_TEXT, CF_OEMTEXT};
  EXPECT_EQ(CountClipboardFormats(), (int)std::size(order));
  for (UINT f : order) EXPECT_TRUE(IsClipboardFormatAvailable(f)) << f;
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_TRUE(OpenClipboard(nullptr));
  UINT f = 0;
  for (size_t i = 0; i < std::size(order); i++) {
    f = EnumClipboardFormats(f);
    EXPECT_EQ(f, order[i]) << "format " << i;
  }
  SetLastError(kPoison);
  EXPECT_EQ(EnumClipboardFormats(f), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SUCCESS);

  const struct {
    UINT format;
    std::string bytes;  // with the terminator
  } rows[] = {
      {CF_UNICODETEXT, std::string("c\0a\0f\0\xe9\0 \0" "4\0" "2\0\0\0", 16)},
      {CF_TEXT, std::string("caf\xe9 42\0", 8)},
      {CF_DIB, std::string(dib, sizeof dib)},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HANDLE h = GetClipboardData(rows[i].format);
    ASSERT_NE(h, nullptr) << "row " << i;
    ASSERT_GE(GlobalSize(h), rows[i].bytes.size()) << "row " << i;
    std::string got((const char *)GlobalLock(h), rows[i].bytes.size());
    GlobalUnlock(h);
    EXPECT_EQ(got, rows[i].bytes) << "row " << i;
    EXPECT_EQ(GetClipboardData(rows[i].format), h) << "row " << i << ": the same handle while the data stays";
  }
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  ASSERT_TRUE(CloseClipboard());

  // Text placed as CF_TEXT is offered as Unicode text.
  ASSERT_TRUE(OpenClipboard(w));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(CountClipboardFormats(), 0);
  const char ansi[] = "na\xefve";
  ASSERT_NE(SetClipboardData(CF_TEXT, Block(ansi, sizeof ansi)), nullptr);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(Narrow(GetText()), Narrow(u"na\u00efve"));
  DestroyWindow(w);
}

TEST_F(ClipboardTest, RefusedCallsLeaveTheClipboardAsItWas) {
  HWND w = MakeWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PutText(w, u"kept"));
  ASSERT_TRUE(OpenClipboard(nullptr));
  const struct {
    UINT format;
    bool block;
    DWORD error;
  } rows[] = {
      {CF_UNICODETEXT, false, ERROR_INVALID_PARAMETER},  // late rendering is not offered
      {0, true, ERROR_INVALID_PARAMETER},
      {CF_BITMAP, true, ERROR_INVALID_PARAMETER},  // a GDI object format takes no memory block
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HGLOBAL b = rows[i].block ? WideBlock(u"bad") : nullptr;
    SetLastError(kPoison);
    EXPECT_EQ(SetClipboardData(rows[i].format, b), nullptr) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    GlobalFree(b);
  }
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(Narrow(GetText()), "kept");

  // Opened without a window, emptying leaves no owner, and then nothing can be placed.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  HGLOBAL b = WideBlock(u"orphan");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, b), nullptr);
  GlobalFree(b);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  DestroyWindow(w);
}

TEST_F(ClipboardTest, OneThreadHasItOpen) {
  HWND w = MakeWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(OpenClipboard(w));
  EXPECT_TRUE(OpenClipboard(w)) << "opened again by the same thread";
  DWORD openErr = 0, closeErr = 0;
  BOOL opened = TRUE, closed = TRUE;
  std::thread other([&] {
    SetLastError(kPoison);
    opened = OpenClipboard(nullptr);
    openErr = GetLastError();
    SetLastError(kPoison);
    closed = CloseClipboard();
    closeErr = GetLastError();
  });
  other.join();
  EXPECT_FALSE(opened);
  EXPECT_EQ(openErr, (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_FALSE(closed);
  EXPECT_EQ(closeErr, (DWORD)ERROR_CLIPBOARD_NOT_OPEN);
  ASSERT_TRUE(CloseClipboard());
  std::thread after([&] {
    opened = OpenClipboard(nullptr);
    closed = CloseClipboard();
  });
  after.join();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  DestroyWindow(w);
}

TEST_F(ClipboardTest, EachSessionHasItsOwn) {
  HWND w = MakeWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PutText(w, u"session one"));
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 2));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(Narrow(GetText()), "<none>");
  ASSERT_TRUE(PutText(w, u"session two"));
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  EXPECT_EQ(Narrow(GetText()), "session one");
  DestroyWindow(w);
}

TEST_F(ClipboardTest, TwoProcessesShareTheSessionsText) {
  HWND w = MakeWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PutText(w, u"from the parent"));
  EXPECT_EQ(zepttest::RunChild("expect", {"from the parent"}), 0);
  EXPECT_EQ(zepttest::RunChild("put", {"from the child"}), 0);
  EXPECT_EQ(Narrow(GetText()), "from the child");
  EXPECT_NE(GetClipboardOwner(), w);

  // While this process has it open, the other cannot open it.
  ASSERT_TRUE(OpenClipboard(w));
  EXPECT_EQ(zepttest::RunChild("refused"), 0);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(zepttest::RunChild("expect", {"from the child"}), 0);
  DestroyWindow(w);
}

TEST_F(ClipboardTest, AProcessThatDiesWithItOpenLeavesItClosed) {
  EXPECT_EQ(zepttest::RunChild("die_open"), 0);
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(CloseClipboard());
}

}  // namespace

}  // namespace test_clipboard
