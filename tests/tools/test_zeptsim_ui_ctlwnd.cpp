// Scripted runs of the basic page: the printer picture's tray areas under the mouse, by
// `hover ID X Y` and `click ID X Y`: the bypass tray's area (80, 52)-(127, 70) and the first
// tray's (80, 70)-(127, 85).
#include <string>

#include <windows.h>
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_ui_ctlwnd {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimCtlWnd : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
  CommandResult Open(const std::string &script) const {
    std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + "ui open Office document --script " + path);
  }
  // The size of the shown printer picture (control 2067) from the page's dump.
  bool PictureSize(long *width, long *height) {
    CommandResult r = Open("page 2\ndump\ncancel\n");
    const size_t at = r.output.find("Static id=2067 \"\" (");
    long l, t, rr, b;
    if (at == std::string::npos ||
        sscanf(r.output.c_str() + at, "Static id=2067 \"\" (%ld,%ld,%ld,%ld)", &l, &t, &rr, &b) != 4)
      return false;
    *width = rr - l;
    *height = b - t;
    return true;
  }
};

// The tooltip of a tray area names the tray and stands at the area's top-right corner; away
// from the areas there is none. A click on the bypass tray's area chooses that tray.
TEST_F(ZeptsimCtlWnd, TrayTooltipsAndClick) {
  long width = 0, height = 0;
  ASSERT_TRUE(PictureSize(&width, &height));
  ASSERT_GE(width, 128);
  ASSERT_GE(height, 86);
  CommandResult shown = Open("page 2\ndump\ncancel\n");
  long left = 0, top = 0;
  const size_t at = shown.output.find("Static id=2067 \"\" (");
  ASSERT_NE(at, std::string::npos) << shown.output;
  ASSERT_EQ(2, sscanf(shown.output.c_str() + at, "Static id=2067 \"\" (%ld,%ld", &left, &top));
  const struct {
    int x, y;
    const char *tooltip;  // null: none
    int areaRight, areaTop;
  } rows[] = {
      {100, 60, "Bypass tray", 127, 52},
      {100, 75, "Tray 1", 127, 70},
      {10, 10, nullptr, 0, 0},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
    CommandResult r = Open("page 2\nhover 2067 " + std::to_string(row.x) + " " + std::to_string(row.y) +
                           "\nwait 1100\ndump\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    // The popup is a window of its own: a line of the dump that is not indented.
    const size_t popup = r.output.find("\nStatic id=0 \"");
    if (!row.tooltip) {
      EXPECT_EQ(popup, std::string::npos) << r.output;
      continue;
    }
    ASSERT_NE(popup, std::string::npos) << r.output;
    const std::string expected = "\nStatic id=0 \"" + std::string(row.tooltip) + "\" (" +
                                 std::to_string(left + row.areaRight) + "," + std::to_string(top + row.areaTop) + ",";
    EXPECT_EQ(r.output.compare(popup, expected.size(), expected), 0) << r.output.substr(popup, 80);
    EXPECT_NE(r.output.find(" visible ", popup), std::string::npos);
  }
  CommandResult r = Open("page 2\nhover 2067 100 60\nwait 1100\nclick 2067 100 60\nexpect 2007 text \"Bypass tray\"\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  // The bypass tray was chosen: the listing marks the source as changed by the sheet.
  const size_t source = r.output.find("\n  dmDefaultSource ");
  ASSERT_NE(source, std::string::npos) << r.output;
  const std::string line = r.output.substr(source + 1, r.output.find('\n', source + 1) - source - 1);
  EXPECT_NE(line.find("* 4 Bypass tray"), std::string::npos) << line;
}

TEST_F(ZeptsimCtlWnd, PointedStepsNeedBothCoordinates) {
  const struct {
    const char *script;
    const char *says;
  } rows[] = {
      {"page 2\nhover 2067 10\n", "usage: hover ID"},
      {"page 2\nclick 2067 x 5\n", "usage: click ID [X Y]"},
      {"page 2\nhover 4242 1 1\n", "no control 4242 in the window"},
  };
  for (const auto &row : rows) {
    CommandResult r = Open(row.script);
    EXPECT_EQ(1, r.exit) << row.script << r.output;
    EXPECT_NE(r.output.find(row.says), std::string::npos) << row.script << r.output;
  }
  CommandResult r = Open("page 2\nhover 2067 5 5\nclick 2067 5 5\ncancel\n");
  EXPECT_EQ(0, r.exit) << r.output;
}

}  // namespace

}  // namespace test_zeptsim_ui_ctlwnd
