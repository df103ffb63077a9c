// Shots of windows: the fixture dialog (every standard control, enabled and disabled) against
// its golden images, exactly; a message box answered by the responder seen over it on the
// desktop; window contexts drawing at their window's place, clipped to it; shots written with
// the same bytes each time, and comparisons that write a difference image.
//
// ZEPT_UPDATE_GOLDEN=1 writes the golden images instead of comparing with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "tools/zeptres/bundle_writer.h"
#include "zeptsim/shot.h"
#include "zeptsim/ui.h"
#include "zeptsim/ui_input.h"

namespace test_shot_fixture {

namespace {

const std::u16string kBundle = u"C:\\Windows\\Temp\\fixture.dll";

class ShotTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zeptres::CompileFile(std::string(ZEPT_SOURCE_DIR) + "/tests/fixtures/ui/fixture.txt",
                                     machine->HostPath(kBundle), why))
        << why;
    module = LoadLibraryExW(kBundle.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override {
    if (dialog) DestroyWindow(dialog);
    if (module) FreeLibrary(module);
    MachineTest::TearDown();
  }
  static INT_PTR CALLBACK Proc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }
  void Open() {
    dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, Proc, 0);
    ASSERT_NE(dialog, nullptr);
    ZeptUiPump();
  }

 public:
  // Compares a shot with the golden image `name` (tests/golden); on a difference the difference
  // image is written beside the build and named in the failure.
  void ExpectGolden(HWND h, const std::string &name) {
    std::string golden = std::string(ZEPT_SOURCE_DIR) + "/tests/golden/" + name;
    std::string got = machine->root() + "/" + name;
    ASSERT_TRUE(ZeptShotWrite(h, got.c_str())) << GetLastError();
    if (getenv("ZEPT_UPDATE_GOLDEN")) {
      zepttest::WriteHostFile(golden, zepttest::ReadHostFile(got));
      return;
    }
    std::string diff = std::string(ZEPT_BINARY_DIR) + "/diff-" + name;
    LONG differing = ZeptShotCompare(got.c_str(), golden.c_str(), diff.c_str());
    EXPECT_EQ(differing, 0) << name << ": see " << diff;
  }

 protected:
  HMODULE module = nullptr;
  HWND dialog = nullptr;
};

TEST_F(ShotTest, FixtureDialogMatchesItsGoldens) {
  Open();
  ExpectGolden(dialog, "fixture_dialog.png");
  // Every control disabled.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) EnableWindow(c, FALSE);
  ZeptUiPump();
  ExpectGolden(dialog, "fixture_dialog_disabled.png");
}

// A message box over the dialog, shot while it waits (from the idle handler), then answered by
// the responder with the queued answer.
TEST_F(ShotTest, MessageBoxAnsweredAndSeen) {
  Open();
  const int answer = IDNO;
  ASSERT_TRUE(ZeptUiQueueAnswers(&answer, 1));
  struct Seen {
    ShotTest *test;
    int calls = 0;
  } seen{this};
  ZeptUiSetIdleHandler(
      [](void *context) -> BOOL {
        Seen &s = *(Seen *)context;
        if (s.calls++ == 0) s.test->ExpectGolden(nullptr, "fixture_message_box.png");
        return FALSE;
      },
      &seen);
  DWORD logged = ZeptUiLogCount();
  int got = MessageBoxW(dialog, u"Both sides cannot be printed on this paper.", u"Controls",
                        MB_YESNO | MB_ICONWARNING);
  ZeptUiSetIdleHandler(nullptr, nullptr);
  EXPECT_EQ(got, IDNO);
  EXPECT_GE(seen.calls, 1);
  EXPECT_EQ(ZeptUiLogCount(), logged + 1);
}

LRESULT CALLBACK PlainProc(HWND h, UINT msg, WPARAM w, LPARAM l) { return DefWindowProcW(h, msg, w, l); }

// A window's context draws at the window's client origin and nowhere outside the window; a
// child's context is clipped to the child; what one shows can be copied out with BitBlt.
TEST_F(ShotTest, WindowContextsDrawInPlace) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = u"ShotPlain";
  wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND top = CreateWindowExW(0, u"ShotPlain", u"", WS_POPUP | WS_VISIBLE, 100, 100, 40, 30, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_NE(top, nullptr);
  HWND child = CreateWindowExW(0, u"ShotPlain", u"", WS_CHILD | WS_VISIBLE, 20, 10, 10, 10, top, nullptr, nullptr,
                               nullptr);
  ASSERT_NE(child, nullptr);
  ZeptUiPump();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
  HDC dc = GetDC(top);
  ASSERT_NE(dc, nullptr);
  RECT r = {5, 5, 15, 15};
  EXPECT_TRUE(FillRect(dc, &r, red));
  SetLastError(0);
  EXPECT_FALSE(DeleteDC(dc)) << "a window's context goes back with ReleaseDC";
  EXPECT_EQ(ReleaseDC(top, dc), 1);
  dc = GetDC(child);
  RECT all = {-50, -50, 50, 50};
  EXPECT_TRUE(FillRect(dc, &all, blue));
  ReleaseDC(child, dc);
  int w = 0, h = 0;
  ASSERT_TRUE(ZeptShotPixels(top, nullptr, 0, &w, &h));
  ASSERT_EQ(w, 40);
  ASSERT_EQ(h, 30);
  std::vector<uint32_t> px((size_t)w * h);
  ASSERT_TRUE(ZeptShotPixels(top, px.data(), (DWORD)px.size(), &w, &h));
  auto at = [&](int x, int y) { return px[(size_t)y * w + x]; };
  EXPECT_EQ(at(5, 5), 0xFF0000u);
  EXPECT_EQ(at(14, 14), 0xFF0000u);
  EXPECT_NE(at(15, 15), 0xFF0000u);
  EXPECT_NE(at(4, 4), 0xFF0000u);
  // The child's fill stays inside the child.
  EXPECT_EQ(at(20, 10), 0x0000FFu);
  EXPECT_EQ(at(29, 19), 0x0000FFu);
  EXPECT_NE(at(30, 20), 0x0000FFu);
  EXPECT_NE(at(19, 10), 0x0000FFu);
  // The desktop shows the window at its place.
  std::vector<uint32_t> desk(1024 * 768);
  ASSERT_TRUE(ZeptShotPixels(nullptr, desk.data(), (DWORD)desk.size(), &w, &h));
  EXPECT_EQ(desk[(size_t)105 * 1024 + 105], 0xFF0000u);
  EXPECT_EQ(desk[(size_t)115 * 1024 + 125], 0x0000FFu);
  // BitBlt out of the window's context.
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(GetDC(top), 4, 4);
  HGDIOBJ was = SelectObject(mem, bm);
  dc = GetDC(top);
  EXPECT_TRUE(BitBlt(mem, 0, 0, 4, 4, dc, 13, 13, SRCCOPY));
  ReleaseDC(top, dc);
  BITMAPINFO bi = {};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t out[16];
  SelectObject(mem, was);
  ASSERT_EQ(GetDIBits(mem, bm, 0, 4, out, &bi, DIB_RGB_COLORS), 4);
  EXPECT_EQ(out[0] & 0xFFFFFF, 0xFF0000u);   // (13, 13)
  EXPECT_NE(out[15] & 0xFFFFFF, 0xFF0000u);  // (16, 16)
  DeleteDC(mem);
  DeleteObject(bm);
  DeleteObject(red);
  DeleteObject(blue);
  DestroyWindow(top);
  SetLastError(0);
  EXPECT_FALSE(ZeptShotPixels(top, nullptr, 0, &w, &h));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_WINDOW_HANDLE);
}

// The same shot gives the same bytes, without a time chunk; a comparison counts differing
// pixels and writes a difference image (red where they differ); unreadable files fail.
TEST_F(ShotTest, BytesAndComparisons) {
  Open();
  std::string a = machine->root() + "/a.png", b = machine->root() + "/b.png", d = machine->root() + "/d.png";
  ASSERT_TRUE(ZeptShotWrite(dialog, a.c_str()));
  ASSERT_TRUE(ZeptShotWrite(dialog, b.c_str()));
  std::string bytes = zepttest::ReadHostFile(a);
  EXPECT_EQ(bytes, zepttest::ReadHostFile(b));
  EXPECT_EQ(bytes.find("tIME"), std::string::npos);
  EXPECT_EQ(ZeptShotCompare(a.c_str(), b.c_str(), d.c_str()), 0);
  EXPECT_FALSE(zepttest::HostFileExists(d)) << "no differences, no difference image";
  const uint32_t two[] = {0x102030, 0x405060}, other[] = {0x102030, 0x405061};
  ASSERT_TRUE(ZeptShotWritePixels(two, 2, 1, a.c_str()));
  ASSERT_TRUE(ZeptShotWritePixels(other, 2, 1, b.c_str()));
  EXPECT_EQ(ZeptShotCompare(a.c_str(), b.c_str(), d.c_str()), 1);
  ASSERT_TRUE(zepttest::HostFileExists(d));
  // The difference image: the same pixel faded, the other red.
  ASSERT_TRUE(ZeptShotWritePixels(two, 1, 1, b.c_str()));
  EXPECT_EQ(ZeptShotCompare(a.c_str(), b.c_str(), nullptr), 2) << "a different size counts every pixel";
  zepttest::WriteHostFile(b, "not a picture");
  const struct {
    const char *got, *want;
    DWORD error;
  } rows[] = {
      {a.c_str(), b.c_str(), ERROR_INVALID_DATA},
      {a.c_str(), "/nonexistent/x.png", ERROR_FILE_NOT_FOUND},
      {nullptr, a.c_str(), ERROR_FILE_NOT_FOUND},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SetLastError(0);
    EXPECT_EQ(ZeptShotCompare(rows[i].got, rows[i].want, d.c_str()), -1) << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << i;
  }
  SetLastError(0);
  EXPECT_FALSE(ZeptShotWrite(dialog, "/nonexistent/dir/x.png"));
  EXPECT_FALSE(ZeptShotWritePixels(two, 0, 1, a.c_str()));
}

}  // namespace

}  // namespace test_shot_fixture
