// The machine's theme library and the common controls' version, both system modules taken by
// name: the documented answers of OpenThemeData, CloseThemeData, DrawThemeBackground,
// IsThemeActive and SetWindowTheme with visual styles off (the default) and on (the machine
// setting "theme.active"), and DllGetVersion of comctl32.dll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <shlwapi.h>
#include <uxtheme.h>
#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_uxtheme {

namespace {

constexpr int kTabPane = 9;

class ThemeTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    library = LoadLibraryW(u"C:\\Windows\\System32\\uxtheme.dll");
    ASSERT_NE(nullptr, library);
    open = Proc<decltype(&OpenThemeData)>("OpenThemeData");
    close = Proc<decltype(&CloseThemeData)>("CloseThemeData");
    draw = Proc<decltype(&DrawThemeBackground)>("DrawThemeBackground");
    active = Proc<decltype(&IsThemeActive)>("IsThemeActive");
    setTheme = Proc<decltype(&SetWindowTheme)>("SetWindowTheme");
    ASSERT_TRUE(open && close && draw && active && setTheme);
  }
  void TearDown() override {
    ZeptMachineSetSetting("theme.active", "0");
    if (library) FreeLibrary(library);
    MachineTest::TearDown();
  }
  template <typename T>
  T Proc(const char *name) {
    return (T)(void (*)(void))GetProcAddress(library, name);
  }

  HMODULE library = nullptr;
  decltype(&OpenThemeData) open = nullptr;
  decltype(&CloseThemeData) close = nullptr;
  decltype(&DrawThemeBackground) draw = nullptr;
  decltype(&IsThemeActive) active = nullptr;
  decltype(&SetWindowTheme) setTheme = nullptr;
};

// Visual styles are off by default: no theme data opens.
TEST_F(ThemeTest, OffByDefault) {
  EXPECT_FALSE(active());
  EXPECT_EQ(nullptr, open(nullptr, u"Tab"));
  EXPECT_EQ(nullptr, open(nullptr, nullptr));
}

// With visual styles on: the first known class of a list opens, unknown lists do not, and a
// handle closes once.
TEST_F(ThemeTest, OpenAndCloseThemeData) {
  ASSERT_TRUE(ZeptMachineSetSetting("theme.active", "1"));
  EXPECT_TRUE(active());
  const struct {
    const char16_t *classes;
    bool opens;
  } rows[] = {{u"Tab", true}, {u"tab", true}, {u"Button;Tab", true}, {u"Button", false}, {u"", false},
              {u"Tabs", false}, {u";Tab;", true}};
  for (const auto &row : rows) {
    HTHEME theme = open(nullptr, row.classes);
    EXPECT_EQ(row.opens, theme != nullptr);
    if (theme) {
      EXPECT_EQ(S_OK, close(theme));
      EXPECT_TRUE(FAILED(close(theme)));  // closed already
    }
  }
  EXPECT_TRUE(FAILED(close(nullptr)));
}

// The tab pane is drawn flat within the clip rectangle; bad arguments draw nothing.
TEST_F(ThemeTest, DrawThemeBackgroundOfTheTabPane) {
  ASSERT_TRUE(ZeptMachineSetSetting("theme.active", "1"));
  HTHEME theme = open(nullptr, u"Tab");
  ASSERT_NE(nullptr, theme);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = 4;
  bi.bmiHeader.biHeight = -1;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(nullptr, bitmap);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const uint32_t *px = (const uint32_t *)bits;
  const RECT all = {0, 0, 4, 1}, clip = {1, 0, 3, 1};
  EXPECT_EQ(S_OK, draw(theme, dc, kTabPane, 0, &all, &clip));
  EXPECT_EQ(0u, px[0] & 0xFFFFFF);
  EXPECT_EQ(0xFCFCFCu, px[1] & 0xFFFFFF);
  EXPECT_EQ(0xFCFCFCu, px[2] & 0xFFFFFF);
  EXPECT_EQ(0u, px[3] & 0xFFFFFF);
  EXPECT_EQ(E_POINTER, draw(theme, dc, kTabPane, 0, nullptr, nullptr));
  EXPECT_TRUE(FAILED(draw(nullptr, dc, kTabPane, 0, &all, nullptr)));
  EXPECT_TRUE(FAILED(draw(theme, dc, 1, 0, &all, nullptr)));  // a part the machine does not draw
  EXPECT_EQ(S_OK, close(theme));
  EXPECT_TRUE(FAILED(draw(theme, dc, kTabPane, 0, &all, nullptr)));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// SetWindowTheme with blank names switches a window's visual styles off; null names give them
// back. A handle that is no window is refused.
TEST_F(ThemeTest, SetWindowThemeSwitchesAWindowOff) {
  ASSERT_TRUE(ZeptMachineSetSetting("theme.active", "1"));
  HWND window = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(S_OK, setTheme(window, u" ", u" "));
  EXPECT_EQ(nullptr, open(window, u"Tab"));
  HTHEME other = open(nullptr, u"Tab");
  EXPECT_NE(nullptr, other);
  close(other);
  EXPECT_EQ(S_OK, setTheme(window, nullptr, nullptr));
  HTHEME back = open(window, u"Tab");
  EXPECT_NE(nullptr, back);
  close(back);
  DestroyWindow(window);
  EXPECT_TRUE(FAILED(setTheme(window, u" ", u" ")));
}

// comctl32.dll of the system folder answers version 6.0; a record of another size is refused.
TEST_F(ThemeTest, CommonControlsDllGetVersion) {
  HMODULE comctl = LoadLibraryW(u"C:\\Windows\\System32\\comctl32.dll");
  ASSERT_NE(nullptr, comctl);
  auto get = (DLLGETVERSIONPROC)(void (*)(void))GetProcAddress(comctl, "DllGetVersion");
  ASSERT_NE(nullptr, get);
  DLLVERSIONINFO info = {};
  info.cbSize = sizeof info;
  EXPECT_EQ(S_OK, get(&info));
  EXPECT_EQ(6u, info.dwMajorVersion);
  EXPECT_EQ(0u, info.dwMinorVersion);
  EXPECT_EQ((DWORD)DLLVER_PLATFORM_NT, info.dwPlatformID);
  info.cbSize = 4;
  EXPECT_EQ(E_INVALIDARG, get(&info));
  EXPECT_EQ(E_POINTER, get(nullptr));
  FreeLibrary(comctl);
}

}  // namespace

}  // namespace test_uxtheme
