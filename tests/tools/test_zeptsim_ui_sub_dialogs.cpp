// The templates of the sub-dialogs that the pages open (rotation, sort, print actions, scale,
// remote print and its address book, colour matching, header text, load sharing, orientation,
// master print, paper position, utility, image overlay, extensions, folding) and the status
// window: each opens through `zeptsim ui open --dialog` in both language bundles, shows its
// labels in the bundle's language and ends by its OK or Cancel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_ui_sub_dialogs {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

// The machine paths of the bundles (the shell passes the backslashes on once).
const char *const kBundles[] = {"C:\\\\Windows\\\\Temp\\\\zept148rus.dll", "C:\\\\Windows\\\\Temp\\\\zept148rjp.dll"};

class SubDialogs : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    for (const char *name : {"zept148rus.dll", "zept148rjp.dll"})
      zepttest::WriteHostFile(machine->HostPath(std::u16string(u"C:\\Windows\\Temp\\") +
                                                std::u16string(name, name + strlen(name))),
                              zepttest::ReadHostFile(std::string(ZEPT_BUNDLE_DIR) + "/" + name));
    setenv("ZEPTSIM_UI_WATCHDOG", "30", 1);
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    MachineTest::TearDown();
  }
  CommandResult Open(const char *bundle, int id, const std::string &script) const {
    std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim("--machine " + machine->root() + " ui open --dialog " + bundle + " " + std::to_string(id) +
                      " --script " + path);
  }
};

// Each dialog: a control that shows a label, its text in English and in Japanese, and the end
// step that closes it with the result it answers.
struct Dialog {
  int id;
  std::string control;  // "CLASS id=N"
  const char *english, *japanese;
  const char *end;
  int result;
};
const Dialog kDialogs[] = {
    {1012, "Static id=3703", "Landscape", "横", "ok", 1},
    {1014, "Button id=2186", "Shift sort", "シフトソート", "cancel", 2},
    {1016, "Button id=3710", "Print and save", "印刷して保存", "ok", 1},
    {1018, "Static id=3708", "Width (%):", "横倍率 (%):", "ok", 1},
    {1034, "Button id=3705", "Address book...", "アドレス帳...", "cancel", 2},
    {1035, "Button id=3711", "Delete", "削除", "cancel", 2},
    {1036, "Static id=3707", "Intent by object:", "オブジェクト別方法:", "ok", 1},
    {1039, "Static id=3703", "Up to 32 characters.", "32 文字まで入力できます。", "ok", 1},
    {1040, "Button id=2674", "Share the pages and the copies", "ページと部数を分散", "cancel", 2},
    {4013, "Button id=2841", "Long edge first", "長辺から給紙", "ok", 1},
    {4016, "Button id=2923", "Save...", "登録...", "ok", 1},
    {4018, "Button id=3705", "Long edge first", "長辺から給紙", "ok", 1},
    {4023, "Button id=3707", "Preview before printing", "印刷前にプレビュー", "ok", 1},
    {4025, "Button id=3714", "Turned with the page", "ページに合わせて回転", "ok", 1},
    {4026, "Static id=3707", "Landscape", "横", "ok", 1},
    {4028, "Button id=3714", "Booklet", "製本", "ok", 1},
    {4030, "Button id=3729", "Use the master", "マスターを使う", "cancel", 2},
    {4033, "Button id=1", "OK", "OK", "ok", 1},
    {4034, "Button id=3711", "Punch", "パンチ", "ok", 1},
};

TEST_F(SubDialogs, EachOpensInBothLanguagesAndEndsWithItsButton) {
  for (size_t b = 0; b < std::size(kBundles); ++b)
    for (const Dialog &d : kDialogs) {
      SCOPED_TRACE(std::to_string(d.id) + " " + kBundles[b]);
      CommandResult r = Open(kBundles[b], d.id, std::string("dump\n") + d.end + "\n");
      ASSERT_EQ(r.exit, 0) << r.output;
      const std::string line = "\n  " + d.control + " \"" + (b ? d.japanese : d.english) + "\" (";
      EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
      EXPECT_NE(r.output.find("dialog ended: " + std::to_string(d.result)), std::string::npos) << r.output;
    }
}

// The status window holds the message control that the long operations fill.
TEST_F(SubDialogs, StatusWindowHoldsItsMessage) {
  for (const char *bundle : kBundles) {
    CommandResult r = Open(bundle, 4006, "dump\ncancel\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("\n  Static id=5005 \"\" ("), std::string::npos) << r.output;
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_sub_dialogs
