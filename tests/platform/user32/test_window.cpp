// Windows and modeless dialogs: dialogs from bundle templates, texts, thread ownership,
// destruction and destroyed handles, the active window.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "tests/platform/user32/seen_messages.h"

namespace test_window {

namespace {

using zepttest::MachineTest;
using zepttest::Narrow;

// Creates dialogs from templates in a bundle that SetUp writes to the simulated disk and loads as
// a data file, then follows them through texts, messages, activation and destruction. Captions and
// control texts in the templates are string ids of the same bundle, so creating a dialog also
// exercises the string lookup. Tests create dialogs with Make() and mostly read texts with
// TextOf(); Recorder appends the messages it gets to tSeen, which has to be cleared before the
// dialog is made. Failing calls start from a poisoned last error to prove that they set their own.
const DWORD kPoison = 0xdeadbeef;
const std::u16string kPath = u"C:\\Windows\\System32\\zdlg.dll";

enum : WORD {
  kStatus = 100,     // visible popup: caption 10, a static 5005, a tab-stop button 6, a static without id
  kChild = 101,      // a child dialog
  kFancy = 102,      // a control of an unknown class
  kHidden = 103,     // an invisible popup
};

// Compiles template source to resource bytes. A source that does not compile fails the test with
// the reason, but the function still returns, since EXPECT does not stop it.
std::vector<uint8_t> Dialog(const std::string &source) {
  std::vector<uint8_t> bytes;
  std::string why;
  EXPECT_TRUE(zeptres::CompileDialog(source, bytes, why)) << why;
  return bytes;
}

class WindowTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The numbers after "caption" and "text" are string ids from the table written below: caption
    // 10 becomes "Status" and text 11 becomes "Working". Changing an id here means changing that
    // table too.
    std::vector<zeptres::Resource> dialogs = {
        {5, kStatus, 0x409,
         Dialog("dialog 0 0 220 52 0x90C008C0\ncaption 10\nfont 9 Segoe UI\n"
                "control 5005 Static 10 10 200 20 0x50000001 text 11\n"
                "control 6 Button 10 32 50 14 0x50010000 text 12\n"
                "control 65535 Static 70 32 50 14 0x50000000 text 13\n")},
        {5, kChild, 0x409, Dialog("dialog 0 0 100 40 0x50000000\ncontrol 7 Static 1 1 10 10 0x50000000\n")},
        {5, kFancy, 0x409, Dialog("dialog 0 0 100 40 0x90C00000\ncontrol 7 Fancy 1 1 10 10 0x50000000\n")},
        {5, kHidden, 0x409, Dialog("dialog 0 0 100 40 0x80C00000\n")},
    };
    zepttest::WriteHostFile(
        machine->HostPath(kPath),
        zepttest::BundleBytes({{0x409, {{10, u"Status"}, {11, u"Working"}, {12, u"Stop"}, {13, u"note"}}}}, dialogs));
    module = LoadLibraryExW(kPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
  }
  void TearDown() override {
    // The module is null when SetUp stopped early, since TearDown runs even then.
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }
  // Returns null with the last error set when the dialog is refused. For the child template, owner
  // is the parent. Without a procedure the dialog gets only the default handling.
  HWND Make(WORD id, HWND owner = nullptr, DLGPROC proc = nullptr, LPARAM param = 0) {
    return CreateDialogParamW(module, MAKEINTRESOURCEW(id), owner, proc, param);
  }
  // Cuts the text at 63 characters. The buffer starts zeroed, so a dead window also reads as
  // empty; check IsWindow or the last error where that matters.
  static std::u16string TextOf(HWND h) {
    WCHAR buf[64] = {};
    GetWindowTextW(h, buf, 64);
    return buf;
  }
  HMODULE module = nullptr;
};

TEST_F(WindowTest, DialogFromTemplate) {
  HWND owner = Make(kHidden);
  ASSERT_NE(owner, nullptr);
  HWND dlg = Make(kStatus, owner);
  ASSERT_NE(dlg, nullptr) << GetLastError();
  EXPECT_EQ(TextOf(dlg), u"Status");
  EXPECT_EQ(GetParent(dlg), owner);  // a popup's parent is its owner
  EXPECT_EQ(GetActiveWindow(), dlg);  // visible: activated; the hidden owner never was
  // The static without an id is stored as 65535, which is -1 in 16 bits, and is found by -1.
  HWND status = GetDlgItem(dlg, 5005), button = GetDlgItem(dlg, 6), note = GetDlgItem(dlg, -1);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(GetParent(status), dlg);
  EXPECT_EQ(TextOf(status), u"Working");
  EXPECT_EQ(TextOf(button), u"Stop");
  EXPECT_EQ(TextOf(note), u"note");
  ASSERT_TRUE(SetDlgItemTextW(dlg, 5005, u"Reading the printer"));
  WCHAR buf[32];
  // The count leaves out the terminator.
  EXPECT_EQ(GetDlgItemTextW(dlg, 5005, buf, 32), 19u);
  EXPECT_EQ(std::u16string(buf), u"Reading the printer");
  ASSERT_TRUE(DestroyWindow(owner));
  EXPECT_FALSE(IsWindow(dlg)) << "an owned window goes with its owner";
  EXPECT_FALSE(IsWindow(status));
}

TEST_F(WindowTest, DialogRefusals) {
  // A handle that was valid once, to set beside 0x7777 in the table, which no call here returned.
  HWND gone = Make(kHidden);
  ASSERT_TRUE(DestroyWindow(gone));
  const struct {
    LPCWSTR name;
    HWND owner;
    DWORD error;
  } rows[] = {
      {MAKEINTRESOURCEW(999), nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {MAKEINTRESOURCEW(kChild), nullptr, ERROR_TLW_WITH_WSCHILD},
      {MAKEINTRESOURCEW(kFancy), nullptr, ERROR_CANNOT_FIND_WND_CLASS},
      {MAKEINTRESOURCEW(kStatus), gone, ERROR_INVALID_WINDOW_HANDLE},
      {MAKEINTRESOURCEW(kStatus), (HWND)(uintptr_t)0x7777, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(CreateDialogParamW(module, rows[i].name, rows[i].owner, nullptr, 0), nullptr) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
  // The kStatus template is visible and would have become active had either of its rows created
  // it.
  EXPECT_EQ(GetActiveWindow(), nullptr) << "no refused dialog was activated";
  // A child dialog in a parent is no refusal.
  HWND parent = Make(kHidden);
  // The same template as the second row above; only the parent makes the difference.
  HWND child = Make(kChild, parent);
  ASSERT_NE(child, nullptr) << GetLastError();
  EXPECT_EQ(GetParent(child), parent);
  DestroyWindow(parent);
}

using zepttest::Seen;
using zepttest::tSeen;

// Returning FALSE leaves each message to the default handling, so the dialog behaves as it would
// without a procedure while its traffic is recorded.
INT_PTR CALLBACK Recorder(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  tSeen.push_back({h, msg, wParam, lParam});
  return FALSE;
}

TEST_F(WindowTest, DialogProcedureSeesItsMessages) {
  tSeen.clear();
  HWND dlg = Make(kStatus, nullptr, Recorder, 0x1234);
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(SetWindowTextW(dlg, u"Office"));
  // This read also produces the WM_GETTEXT expected below; without it the list would be one
  // message short.
  EXPECT_EQ(TextOf(dlg), u"Office") << "the default handling stores what the procedure left";
  ASSERT_TRUE(DestroyWindow(dlg));
  // In the order of arrival. The text messages carry a pointer to a buffer in lParam, which cannot
  // be predicted, hence -1.
  const struct {
    UINT msg;
    bool focusControl;  // wParam: the first tab-stop control
    LPARAM lParam;      // checked when not -1
  } want[] = {
      {WM_INITDIALOG, true, 0x1234},
      {WM_SETTEXT, false, -1},
      {WM_GETTEXT, false, -1},
      {WM_DESTROY, false, 0},
      {WM_NCDESTROY, false, 0},
  };
  // A real dialog also sees font, activation, focus and show messages; these are the ones pinned.
  std::vector<Seen> pinned;
  // Walking tSeen in the outer loop keeps the order of arrival. Each message stands once in want,
  // so a message received twice is kept twice and fails the size check.
  for (const Seen &s : tSeen)
    for (const auto &w : want)
      if (s.msg == w.msg) pinned.push_back(s);
  tSeen = pinned;
  ASSERT_EQ(tSeen.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); i++) {
    EXPECT_EQ(tSeen[i].window, dlg) << "row " << i;
    EXPECT_EQ(tSeen[i].msg, want[i].msg) << "row " << i;
    if (want[i].lParam != -1) {
      EXPECT_EQ(tSeen[i].lParam, want[i].lParam) << "row " << i;
    }
  }
  EXPECT_NE(tSeen[0].wParam, 0u) << "WM_INITDIALOG names the first tab-stop control";
}

TEST_F(WindowTest, DestroyedHandlesFailAndAreNeverReused) {
  HWND dlg = Make(kStatus);
  ASSERT_NE(dlg, nullptr);
  HWND control = GetDlgItem(dlg, 5005);
  ASSERT_EQ(GetActiveWindow(), dlg);
  ASSERT_TRUE(DestroyWindow(dlg));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  // The control was never destroyed by itself; it has to be just as dead because its dialog went.
  for (HWND dead : {dlg, control}) {
    // Starts with text in it, so the GetWindowTextW row can tell an emptied buffer from an
    // untouched one.
    WCHAR buf[8] = {u'x', 0};
    const struct {
      const char *call;
      std::function<bool()> run;  // true when the call reported failure
    } rows[] = {
        {"IsWindow", [&] { return !IsWindow(dead); }},
        {"DestroyWindow", [&] { return !DestroyWindow(dead); }},
        {"SetWindowTextW", [&] { return !SetWindowTextW(dead, u"x"); }},
        {"GetWindowTextW", [&] { return GetWindowTextW(dead, buf, 8) == 0 && buf[0] == 0; }},
        {"GetDlgItem", [&] { return GetDlgItem(dead, 5005) == nullptr; }},
        {"SetDlgItemTextW", [&] { return !SetDlgItemTextW(dead, 5005, u"x"); }},
        {"GetWindowThreadProcessId", [&] { return GetWindowThreadProcessId(dead, nullptr) == 0; }},
        {"MessageBoxW", [&] { return MessageBoxW(dead, u"t", u"c", MB_OK) == 0; }},
        {"CreateDialogParamW", [&] { return Make(kStatus, dead) == nullptr; }},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
      SetLastError(kPoison);
      EXPECT_TRUE(rows[i].run()) << rows[i].call;
      // IsWindow, row 0, answers a question rather than failing, so its last error is not checked.
      if (i > 0) {
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE) << rows[i].call;
      }
    }
  }
  // Each window is destroyed at once, which would free its handle for the next if handles were
  // recycled. Every new handle is compared with all earlier ones.
  std::vector<HWND> made;
  for (int i = 0; i < 20; i++) {
    HWND h = Make(kHidden);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h, dlg) << "iteration " << i;
    EXPECT_NE(h, control) << "iteration " << i;
    for (HWND m : made) EXPECT_NE(h, m) << "iteration " << i;
    made.push_back(h);
    DestroyWindow(h);
  }
}

TEST_F(WindowTest, TextRoundTrip) {
  HWND dlg = Make(kHidden);
  ASSERT_NE(dlg, nullptr);
  // Lengths count UTF-16 units, not characters: the printer sign takes two, so the text has 11.
  const std::u16string text = u"Tray \u00e9 \U0001F5A8 2";  // a surrogate pair inside
  ASSERT_TRUE(SetWindowTextW(dlg, text.c_str()));
  EXPECT_EQ(GetWindowTextLengthW(dlg), (int)text.size());
  const int n = (int)text.size();
  // With n = 11, a capacity of 12 gives all 11 units, while 11 gives 10 and loses the final "2",
  // because the terminator always takes one place.
  const struct {
    int capacity;
    int result;
  } rows[] = {
      {n + 1, n},      // exact
      {n + 2, n},      // one more
      {n, n - 1},      // one less: cut and terminated
      {1, 0},          // room for the terminator only
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The largest capacity is n + 2, so with n + 4 units the one just past the capacity is still
    // inside the vector and can be checked.
    std::vector<WCHAR> buf(n + 4, 0xAAAA);
    SetLastError(kPoison);
    EXPECT_EQ(GetWindowTextW(dlg, buf.data(), rows[i].capacity), rows[i].result) << "row " << i;
    EXPECT_EQ(std::u16string(buf.data()), text.substr(0, (size_t)rows[i].result)) << "row " << i;
    EXPECT_EQ(buf[(size_t)rows[i].capacity], 0xAAAA) << "row " << i << ": written past the buffer";
    // A cut text is no error: the last error stays as it was.
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
  }
  WCHAR untouched[2] = {0xAAAA, 0xAAAA};
  // With capacity 0 not even a terminator is written.
  EXPECT_EQ(GetWindowTextW(dlg, untouched, 0), 0);
  EXPECT_EQ(untouched[0], 0xAAAA);
  EXPECT_EQ(GetWindowTextW(dlg, nullptr, 10), 0);
  ASSERT_TRUE(SetWindowTextW(dlg, nullptr));
  EXPECT_EQ(GetWindowTextLengthW(dlg), 0);
  EXPECT_EQ(TextOf(dlg), u"");
  SetLastError(kPoison);
  // The window is alive and only the control is missing, which gives a different error from that
  // of a dead window handle.
  EXPECT_EQ(GetDlgItem(dlg, 42), nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_CONTROL_ID_NOT_FOUND);
  SetLastError(kPoison);
  EXPECT_FALSE(SetDlgItemTextW(dlg, 42, u"x"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_CONTROL_ID_NOT_FOUND);
  DestroyWindow(dlg);
}

TEST_F(WindowTest, WindowsBelongToTheirThread) {
  HWND other = nullptr;
  DWORD otherThread = 0;
  HWND activeThere = nullptr;
  std::mutex m;
  std::condition_variable cv;
  // Both flags, and the three values the thread hands over, are guarded by m.
  bool made = false, release = false;
  std::thread t([&] {
    HWND h = Make(kStatus);
    std::unique_lock<std::mutex> g(m);
    other = h;
    otherThread = GetCurrentThreadId();
    activeThere = GetActiveWindow();
    made = true;
    cv.notify_all();
    // Keeps the thread alive, since its windows would go with it. Waiting gives up the mutex,
    // which lets the test thread see made.
    cv.wait(g, [&] { return release; });
  });
  {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return made; });
  }
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(activeThere, other);
  EXPECT_EQ(GetActiveWindow(), nullptr) << "another thread's active window is not this thread's";
  DWORD pid = 0;
  EXPECT_EQ(GetWindowThreadProcessId(other, &pid), otherThread);
  EXPECT_EQ(pid, GetCurrentProcessId());
  SetLastError(kPoison);
  // Only the owning thread may destroy a window; the refusal leaves it intact.
  EXPECT_FALSE(DestroyWindow(other));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_TRUE(IsWindow(other));
  // Texts may be set from another thread, and this works while the owner is blocked in cv.wait and
  // fetches no messages.
  ASSERT_TRUE(SetDlgItemTextW(other, 5005, u"from outside"));
  WCHAR buf[32];
  GetDlgItemTextW(other, 5005, buf, 32);
  EXPECT_EQ(std::u16string(buf), u"from outside");
  // A thread's end takes its windows with it.
  {
    std::lock_guard<std::mutex> g(m);
    release = true;
  }
  cv.notify_all();
  // The join has to come before the checks below, which rely on the thread having ended.
  t.join();
  SetLastError(kPoison);
  EXPECT_FALSE(IsWindow(other));
  EXPECT_FALSE(SetWindowTextW(other, u"x"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowTest, ActivationFallsBackToTheOwner) {
  // Both dialogs are visible, so each becomes active when made. Destroying the second hands
  // activation to its owner; the first has no owner, so nothing is active after it.
  HWND first = Make(kStatus);
  HWND second = Make(kStatus, first);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetActiveWindow(), second);
  ASSERT_TRUE(DestroyWindow(second));
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_TRUE(IsWindow(first)) << "destroying an owned window leaves its owner";
  ASSERT_TRUE(DestroyWindow(first));
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

}  // namespace

}  // namespace test_window
