// zeptsim ui with the fixture's list view dialog: rows picked by their text (clicked where shown,
// reached by the keys otherwise), the selection expected and dumped, the control in a shot, and
// the right button's double click with modifier keys held.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_shot.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptres/bundle_writer.h"

namespace test_zeptsim_ui_listview {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

const char kBundle[] = "C:\\\\Windows\\\\Temp\\\\fixture.dll";

class ZeptsimUiListView : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string why;
    ASSERT_TRUE(zeptres::CompileFile(std::string(ZEPT_SOURCE_DIR) + "/tests/fixtures/ui/fixture.txt",
                                     machine->HostPath(u"C:\\Windows\\Temp\\fixture.dll"), why))
        << why;
    setenv("ZEPTSIM_UI_WATCHDOG", "30", 1);
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  CommandResult Run(const std::string &script) {
    std::string path = machine->root() + "/s.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim("--machine " + machine->root() + " ui open --dialog " + kBundle + " 101 --script " + path);
  }
};

TEST_F(ZeptsimUiListView, RowsArePickedByTheirText) {
  const std::string png = machine->root() + "/list.png";
  const struct {
    const char *script;
    const char *output;
    int exit;
  } rows[] = {
      // Shown rows are clicked; the last row, out of sight, is reached with the keys.
      {"select 1070 \"Tray 2\"\nexpect 1070 selected \"Tray 2\"\nclick 1070 \"Tray 3\"\nexpect 1070 selected \"Tray 3\"\n"
       "select 1070 \"Bypass tray\"\nexpect 1070 selected \"Bypass tray\"\nexpect 1070 focused\nok\n",
       "dialog ended: 1\n", 0},
      {"click 1070 \"Bypass tray\"\n", "zeptsim: script line 1: entry \"Bypass tray\" of control 1070 is out of sight\n", 1},
      {"select 1070 Tray\n", "zeptsim: script line 1: control 1070 has no entry \"Tray\"\n", 1},
      {"click 1080 \"Tray 1\"\n", "zeptsim: script line 1: control 1080 is no list\n", 1},
      {"expect 1070 selected \"Tray 1\"\n", "zeptsim: script line 1: expected control 1070 selected \"Tray 1\", found \"\"\n", 1},  // 5
      // The right button twice over the label reaches the dialog, with the keys held.
      {"rdblclick 1080 ctrl+shift\nrdblclick 1080 2 2\nok\n", "right double click ctrl shift\nright double click\ndialog ended: 1\n", 0},
      {"rdblclick 1080 ctrl+x\n", "zeptsim: script line 1: 'x' is no modifier key\n", 1},
      {"rdblclick 1080 2\n", "zeptsim: script line 1: '2' is no modifier key\n", 1},
      {"rdblclick\n", "zeptsim: script line 1: usage: rdblclick ID [X Y] [ctrl|shift|alt[+...]]\n", 1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Run(rows[i].script);
    EXPECT_EQ(r.exit, rows[i].exit) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].output) << i;
  }
  // The dump tells the selection; the shot shows the header, the columns and the selected row.
  CommandResult r = Run("click 1070 \"Tray 2\"\ndump\nshot " + png + " dialog\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("  SysListView32 id=1070 \"\" "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" enabled selection=1 focus\n"), std::string::npos) << r.output;
  zepttest::ExpectGoldenShot(png, "listview_rows.png");
}

}  // namespace

}  // namespace test_zeptsim_ui_listview
