// The preset controls as a user meets them in the document sheet driven by zeptsim scripts: the
// preset page showing three presets (golden shot), and the preset page's change button, whose
// edit sheet saves the settings as a new preset at the end of the user's list. The printer is a
// second one of the sample model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>
#include "tests/support/golden_shot.h"
#include "tests/support/temp_machine.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_presets {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimPresetPage : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
    CommandResult add = RunZeptsim(M() + "printer add Shelf");
    ASSERT_EQ(add.exit, 0) << add.output;
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    // Three presets of alice, each with settings of its own.
    const char *const steps[] = {
        "settings set Shelf dmCopies=2 dmDefaultSource=1", "preset save Shelf Everyday",
        "settings set Shelf dmOrientation=2 dmDefaultSource=4", "preset save Shelf Landscape",
        "settings set Shelf dmCopies=5 dmDefaultSource=1", "preset save Shelf Handouts",
    };
    for (const char *step : steps) {
      CommandResult r = RunZeptsim(M() + "--as alice " + step);
      ASSERT_EQ(r.exit, 0) << step << ": " << r.output;
    }
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
  CommandResult Open(const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + "--as alice ui open Shelf document --script " + path);
  }
  std::string List() const { return RunZeptsim(M() + "--as alice preset list Shelf").output; }
};

// The preset page lists the user's three presets.
TEST_F(ZeptsimPresetPage, PresetPageShowsThreePresets) {
  const std::string shot = machine->root() + "/preset_page_three.png";
  CommandResult r = Open("page 1\nshot " + shot + " dialog\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "preset_page_three.png");
}

// The line of `name` in a settings listing.
std::string Line(const std::string &output, const std::string &name) {
  const size_t at = output.find("\n  " + name + " ");
  if (at == std::string::npos) return "";
  return output.substr(at + 1, output.find('\n', at + 1) - at - 1);
}

// Preset "Landscape" chosen in the basic page's combo gives its settings (the bypass tray) in
// place of the user's own and becomes the current preset; the sheet's OK hands them back.
TEST_F(ZeptsimPresetPage, ChoosingAPresetOnTheBasicPage) {
  CommandResult r = RunZeptsim(M() + "--as alice settings set Shelf dmDefaultSource=1");
  ASSERT_EQ(r.exit, 0) << r.output;
  r = Open("page 2\nselect 2036 Landscape\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.rfind("DocumentPropertiesW answered 1 (OK)\n", 0), 0u) << r.output;
  EXPECT_NE(Line(r.output, "dmDefaultSource").find("4 Bypass tray"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmPresetNo").find("1 PresetList1"), std::string::npos) << r.output;
}

// The change button opens the edit sheet with the button for a new preset; a name typed in the
// save dialog appends the settings as PresetList3 of the user's list.
TEST_F(ZeptsimPresetPage, ChangeButtonAppendsAPreset) {
  ASSERT_EQ(List().find("   3  "), std::string::npos) << List();
  CommandResult r = Open("page 1\nclick 2003\nclick 11111\ntype 2452 Fourth\nok\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string list = List();
  EXPECT_NE(list.find("   3  Fourth"), std::string::npos) << list;
  EXPECT_NE(list.find("   2  Handouts"), std::string::npos) << list;
}

// With 16 presets the change button's edit sheet offers saving the current preset only: there is
// no button for a new one, and the list stays as it was.
TEST_F(ZeptsimPresetPage, AtSixteenNoNewPresetIsOffered) {
  for (int n = 3; n < 16; n++) {
    CommandResult r = RunZeptsim(M() + "--as alice preset save Shelf Extra" + std::to_string(n));
    ASSERT_EQ(r.exit, 0) << n << ": " << r.output;
  }
  const std::string before = List();
  ASSERT_NE(before.find("  15  Extra15"), std::string::npos) << before;
  CommandResult r = Open("page 1\nclick 2003\nexpect 22222 visible\nclick 11111\n");
  EXPECT_EQ(r.exit, 1) << r.output;
  EXPECT_NE(r.output.find("line 4: no control 11111 in the window"), std::string::npos) << r.output;
  EXPECT_EQ(List(), before);
}

// Preset "Landscape" whose file another model wrote, chosen in the basic page's combo: the user is
// told once (message 10023), preset 0's settings are loaded in its place and the entry no longer
// names the file.
TEST_F(ZeptsimPresetPage, ABrokenPresetChosenInTheComboIsShown) {
  const std::string ini = zepttest::ReadHostFile(machine->HostPath(u"C:\\Users\\alice\\_zept\\zeptset.ini"));
  const size_t key = ini.find("PresetList1=");
  ASSERT_NE(key, std::string::npos) << ini;
  const size_t start = key + 12;
  const std::string path = ini.substr(start, ini.find("\r\n", start) - start);
  ASSERT_EQ(path.rfind("C:\\", 0), 0u) << path;
  std::u16string windowsPath(path.begin(), path.end());
  const std::string file = machine->HostPath(windowsPath);
  std::string text = zepttest::ReadHostFile(file);
  const size_t at = text.find("ZstMachine=148");
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, 14, "ZstMachine=7");
  zepttest::WriteHostFile(file, text);

  CommandResult r = Open("answer ok\npage 2\nselect 2036 Landscape\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(Line(r.output, "dmDefaultSource").find("1 Tray 1"), std::string::npos) << "preset 0's tray\n" << r.output;
  CommandResult log = RunZeptsim(M() + "--as alice ui log");
  ASSERT_EQ(log.exit, 0) << log.output;
  EXPECT_NE(log.output.find("The file cannot be found. Check the file name."), std::string::npos) << log.output;
  EXPECT_NE(log.output.find("warning"), std::string::npos) << log.output;
  const std::string after = zepttest::ReadHostFile(machine->HostPath(u"C:\\Users\\alice\\_zept\\zeptset.ini"));
  EXPECT_NE(after.find("PresetList1=\r\n"), std::string::npos) << after;
}

}  // namespace

}  // namespace test_zeptsim_ui_presets
