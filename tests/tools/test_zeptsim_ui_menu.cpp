// zeptsim ui with the fixture dialog's context menu: a right click shows it, 'menu' picks an item
// (by position or text; a grayed one leaves the menu open) or cancels it, dumps and shots show
// it, a script ending with the menu open still ends the dialog, and a hosted session answers
// the command chosen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden_shot.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "tools/zeptres/bundle_writer.h"

namespace test_zeptsim_ui_menu {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

const char kBundle[] = "C:\\\\Windows\\\\Temp\\\\fixture.dll";  // as the shell passes it on

class ZeptsimUiMenu : public zepttest::MachineTest {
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
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  std::string M() const { return "--machine " + machine->root() + " "; }
  CommandResult Run(const std::string &script) {
    std::string path = machine->root() + "/s.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + "ui open --dialog " + kBundle + " 100 --script " + path);
  }
};

TEST_F(ZeptsimUiMenu, RightClickMenusPickAndCancel) {
  const struct {
    const char *script;
    const char *output;
  } rows[] = {
      {"rclick 1010\nmenu 0\nkey esc\n", "menu command 20003\ndialog ended: 2\n"},
      {"rclick 1010 2 2\nmenu Copy\nok\n", "menu command 20004\ndialog ended: 1\n"},
      {"rclick 1010\nmenu Maintenance...\nrclick 1030\nmenu 3\nok\n",
       "menu command 20003\nmenu command 20004\ndialog ended: 1\n"},
      // The grayed item takes the click, the menu stays: the next pick is the one made.
      {"rclick 1010\nmenu Change...\nmenu 0\nok\n", "menu command 20003\ndialog ended: 1\n"},
      {"rclick 1010\nmenu \"Change...\tCtrl+E\"\nmenu cancel\nok\n", "dialog ended: 1\n"},  // 5
      // A click outside the menu cancels it and goes nowhere; the next click reaches the button.
      {"rclick 1010\nclick 1003\nexpect 1003 unchecked\nclick 1003\nexpect 1003 checked\nok\n", "dialog ended: 1\n"},
      // A script that ends with the menu open: the menu is cancelled, then the dialog closed.
      {"rclick 1010\n", "dialog ended: 2\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Run(rows[i].script);
    EXPECT_EQ(r.exit, 0) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].output) << i;
  }
}

TEST_F(ZeptsimUiMenu, TheOpenMenuIsDumpedAndShot) {
  const std::string png = machine->root() + "/menu.png";
  CommandResult r = Run("rclick 1010 2 2\ndump\nshot " + png + "\nmenu cancel\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string items =
      "#32768 id=0 \"\" (54,74,200,143) visible enabled\n"
      "  item 0 id=20003 \"Maintenance...\" enabled\n"
      "  item 1 separator\n"
      "  item 2 id=20002 \"Change...\\tCtrl+E\" disabled\n"
      "  item 3 id=20004 \"Copy\" enabled checked\n"
      "dialog ended: 1\n";
  ASSERT_GE(r.output.size(), items.size()) << r.output;
  EXPECT_EQ(items, r.output.substr(r.output.size() - items.size())) << r.output;
  zepttest::ExpectGoldenShot(png, "menu_context_open.png");
}

TEST_F(ZeptsimUiMenu, BadMenuStepsFailCleanly) {
  const struct {
    const char *script;
    const char *message;
  } rows[] = {
      {"menu 0\n", "script line 1: no menu is open"},
      {"rclick 1010\nmenu 9\n", "script line 2: the menu has no item \"9\""},
      {"rclick 1010\nmenu Paste\n", "script line 2: the menu has no item \"Paste\""},
      {"rclick 1010\nmenu\n", "script line 2: usage: menu N|TEXT|cancel"},
      {"rclick\n", "script line 1: usage: rclick ID [X Y]"},  // 5
      {"rclick 1010 2\n", "script line 1: usage: rclick ID [X Y]"},
      {"rclick 4242\n", "script line 1: no control 4242 in the window"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Run(rows[i].script);
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output, std::string("zeptsim: ") + rows[i].message + "\n") << i;
  }
}

TEST_F(ZeptsimUiMenu, HostedSessionAnswersTheCommandChosen) {
  CommandResult r = RunZeptsim(M() + "ui open --dialog " + kBundle + " 100");
  ASSERT_EQ(r.exit, 0) << r.output;
  const struct {
    const char *args;
    int exit;
    const char *output;
  } rows[] = {
      {"ui do menu 0", 1, "zeptsim: no menu is open\n"},
      {"ui do rclick 1010", 0, ""},
      {"ui do menu Copy", 0, "menu command 20004\n"},
      {"ui do rclick 1010", 0, ""},
      {"ui do menu cancel", 0, ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    r = RunZeptsim(M() + rows[i].args);
    EXPECT_EQ(r.exit, rows[i].exit) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].output) << i;
    if (i == 1) {
      CommandResult dump = RunZeptsim(M() + "ui dump");
      EXPECT_NE(dump.output.find("  item 3 id=20004 \"Copy\" enabled checked\n"), std::string::npos) << dump.output;
    }
  }
  r = RunZeptsim(M() + "ui dump");
  EXPECT_EQ(r.output.find("#32768"), std::string::npos) << "the cancelled menu is gone: " << r.output;
}

}  // namespace

}  // namespace test_zeptsim_ui_menu
