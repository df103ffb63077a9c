// The installed-options page and the print-method and authentication dialogs of the sample
// model as a user meets them, driven by zeptsim scripts: the administrator's option lines and
// tray settings stored in the printer's data (golden shot of the page); a job password confirmed,
// mistyped and cancelled; merge names refused; and the secrets typed on the way, which no output,
// shot, log or file of the machine holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/golden_shot.h"
#include "tests/support/secret_scan.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_features59 {

namespace {

using zepttest::CommandResult;
using zepttest::FilesHolding;
using zepttest::RunZeptsim;
using zepttest::Wide;

class ZeptsimFeatures59 : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "120", 1);
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  void TearDown() override {
    RunZeptsim(M() + "ui close");
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
  // The `sheet` (document or device) of the printer under test opened by alice (or the
  // administrator) with `script`; its output is kept for the secrets test.
  CommandResult Open(const char *sheet, const std::string &script, bool admin = false) {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    CommandResult r =
        RunZeptsim(M() + (admin ? "" : "--as alice ") + "ui open " + printer + " " + sheet + " --script " + path);
    std::filesystem::remove(path);  // the script holds what was typed
    seen += r.output;
    return r;
  }
  // The message boxes alice's sessions showed (zeptsim ui log), kept with the other outputs.
  std::string Boxes() {
    std::string log = RunZeptsim(M() + "--as alice ui log").output;
    seen += log;
    return log;
  }
  std::string PrinterData() {
    std::string list = RunZeptsim(M() + "printer data list Office").output;
    seen += list;
    return list;
  }
  std::string printer = "Office";  // the printer whose sheets Open opens
  std::string seen;                 // every output of the tool in this test
};

// The line of `name` in a settings listing.
std::string Line(const std::string &output, const std::string &name) {
  const size_t at = output.find("\n  " + name + " ");
  if (at == std::string::npos) return "";
  return output.substr(at + 1, output.find('\n', at + 1) - at - 1);
}

// The bytes of printer data `name` in 'printer data list' (hex), empty when absent.
std::string DataValue(const std::string &list, const std::string &name) {
  const size_t at = list.find("\n" + name + " ");
  if (at == std::string::npos) return "";
  const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
  return line.substr(line.rfind(' ') + 1);
}

// As administrator on the device sheet's options page: the 64 MB line sets the memory type and
// size, the tray 2 unit is installed, tray 2 (chosen in the tray list) gets A3, thick paper and
// the long edge first (golden shot of the page); OK stores all of it in the printer's data, and a
// user's initial settings page labels the tray with it. The line taken off again puts back the standard 32 MB.
TEST_F(ZeptsimFeatures59, InstalledOptionsStoredForThePrinter) {
  const std::string shot = machine->root() + "/options_tray2.png";
  CommandResult r = Open("device",
                         "page 1\nclick 2164 \"64 MB\"\nclick 2164 \"Tray 2 unit\"\nclick 2166 \"Tray 1\"\nkey down\n"
                         "expect 2166 selected \"Tray 2\"\nselect 2168 A3\nselect 2170 Thick\nclick 2175\n"
                         "expect 2166 selected \"Tray 2\"\nshot " + shot + " page\nok\n",
                         true);
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(shot, "options_tray2.png");
  EXPECT_NE(Line(r.output, "zdmPrinterMemory").find("* 64"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmMemoryType").find("* 197"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmTray2Paper").find("* 8 A3"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmTray2Media").find("* 257 Thick"), std::string::npos) << r.output;
  EXPECT_NE(Line(r.output, "zdmTrayOrient1").find("* 1"), std::string::npos) << r.output;
  // Tray 1 keeps what it had.
  EXPECT_EQ(Line(r.output, "zdmTray1Paper").find('*'), std::string::npos) << r.output;

  std::string data = PrinterData();
  EXPECT_EQ(DataValue(data, "RAM"), "40000000") << data;
  EXPECT_EQ(DataValue(data, "RAMType"), "c5") << data;
  EXPECT_EQ(DataValue(data, "Tray2Paper"), "0800") << data;
  EXPECT_EQ(DataValue(data, "Tray2Media"), "0101") << data;
  EXPECT_EQ(DataValue(data, "Tray2Orient"), "01000000") << data;
  EXPECT_EQ(DataValue(data, "Tray1Paper"), "0000") << data;
  // Every user's initial settings page labels tray 2 with its paper and media now (golden shot).
  const std::string labels = machine->root() + "/init_tray_labels.png";
  r = Open("document", "page 7\nshot " + labels + " page\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  zepttest::ExpectGoldenShot(labels, "init_tray_labels.png");

  r = Open("device", "page 1\nclick 2164 \"64 MB\"\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  data = PrinterData();
  EXPECT_EQ(DataValue(data, "RAM"), "20000000") << data;
  EXPECT_EQ(DataValue(data, "RAMType"), "01") << data;
  EXPECT_EQ(DataValue(data, "Tray2Paper"), "0800") << data;
}

// The print-method dialog (the preset page's button beside the print method): a job password is
// asked a second time. The same entry closes both dialogs; a different one shows 10034 and
// empties the password, which keeps the focus; cancelling the second entry also empties it and
// keeps the dialog. No password is shown or given back.
TEST_F(ZeptsimFeatures59, JobPasswordConfirmedMistypedAndCancelled) {
  const std::string confirm = "page 1\nclick 2033\nclick 3108\ntype 3108 8642097\nok\nexpect 2527 focused\n";
  CommandResult r = Open("document", confirm + "click 2527\ntype 2527 8642097\nok\nexpect 2033 visible\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Boxes().find("10034"), std::string::npos);

  r = Open("document", confirm + "click 2527\ntype 2527 1357913\nanswer ok\nok\nexpect 3108 focused\n"
                                 "expect 2243 visible\ncancel\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string boxes = Boxes();
  EXPECT_NE(boxes.find("The passwords you entered do not match"), std::string::npos) << boxes;

  r = Open("document", confirm + "cancel\nexpect 3108 focused\nexpect 2243 visible\ncancel\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
}

// Merge print (a printer whose model offers it besides the sample's two print types): a merge
// name with a colon is refused (10051), and so is the name of a merge file that the merge folder
// (the user's own, ZMP in the user's data folder) already holds (10050); the dialog stays with the focus on the
// name. A free name is taken.
TEST_F(ZeptsimFeatures59, MergeNamesCheckedAgainstTheMergeFolder) {
  std::string model = zepttest::ReadHostFile(ZEPT_SOURCE_DIR "/data/models/zept148.zmd");
  const std::string secure =
      "*ZVX_IDC_PRESET_CHOICE_PRINTTYPE IDS_PRINTTYPE_SECURITY: \"@PJL SET HOLD=STORE<0D0A>\"\r\n";
  const size_t at = model.find(secure);
  ASSERT_NE(at, std::string::npos);
  model.insert(at + secure.size(),
               "*ZVX_IDC_PRESET_CHOICE_PRINTTYPE IDS_PRINTTYPE_MARGE: \"@PJL SET HOLD=MERGE<0D0A>\"\r\n");
  const std::string path = machine->root() + "/merge.zmd";
  zepttest::WriteHostFile(path, model);
  CommandResult added = RunZeptsim(M() + "printer add Merge --data " + path);
  ASSERT_EQ(added.exit, 0) << added.output;
  printer = "Merge";
  const std::string merged = machine->root() + "/drive_c/Users/alice/_zept/ZMP/weekly.zmp";
  std::filesystem::create_directories(std::filesystem::path(merged).parent_path());
  zepttest::WriteHostFile(merged, "merge job");
  const std::string open = "page 1\nselect 2032 \"Merge print\"\nclick 2033\nclick 2243\n";
  CommandResult r = Open("document", open + "type 2243 a:b\nanswer ok\nok\nexpect 2243 focused\n"
                                            "type 2243 weekly\nanswer ok\nok\nexpect 2243 focused\ncancel\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string boxes = Boxes();
  EXPECT_NE(boxes.find("cannot contain any of these characters"), std::string::npos) << boxes;
  EXPECT_NE(boxes.find("already exists"), std::string::npos) << boxes;

  r = Open("document", open + "type 2243 monthly\nok\nexpect 2033 visible\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(Line(r.output, "zdmMergeFileName").find("monthly"), std::string::npos) << r.output;
}

// Job passwords typed on the print-method dialog and the authentication user's password typed
// on the authentication dialog, accepted and printed with: none of them shows in any output of
// the tool (the sheets' settings, the settings listing, the printer's data, the message box log,
// the devmode dump of the job), in a shot, or in any file of the machine, in 8-bit or wide form.
TEST_F(ZeptsimFeatures59, SecretsLeaveNoTrace) {
  const std::string jobPassword = "5318008", authPassword = "Xq7Secret", shot = machine->root() + "/secrets.png";
  CommandResult r = Open("document", "page 1\nclick 2033\nclick 3108\ntype 3108 " + jobPassword +
                                         "\nok\nclick 2527\ntype 2527 " + jobPassword + "\nshot " + shot +
                                         " dialog\nok\nok\npage 7\nclick 2555\nclick 3003\ntype 3003 alice\n"
                                         "click 3006\ntype 3006 " + authPassword + "\nok\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  seen += RunZeptsim(M() + "--as alice settings show Office --all").output;
  seen += RunZeptsim(M() + "--as alice settings show Office --raw").output;
  PrinterData();
  Boxes();
  const std::string text = machine->root() + "/note.txt";
  zepttest::WriteHostFile(text, "one line\n");
  CommandResult printed = RunZeptsim(M() + "--as alice print Office " + text);
  seen += printed.output;
  seen += RunZeptsim(M() + "--as alice job decode Office 1").output;
  for (const std::string &secret : {jobPassword, authPassword}) {
    EXPECT_EQ(seen.find(secret), std::string::npos) << secret << "\n" << seen;
    for (const std::string &form : {secret, Wide(secret)}) {
      const std::vector<std::string> files = FilesHolding(machine->root(), form);
      EXPECT_TRUE(files.empty()) << secret << " in " << files.front();
    }
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_features59
