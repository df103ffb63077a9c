// Dialogs a user reaches only through another page or gesture, driven by zeptsim scripts as a
// user would open them: the advanced page of the printer's properties and the limitation dialog
// behind it, the hidden functions, the chapter dialog, the toner-saver density dialog and the
// user code change dialog, each ending in what the user checks afterwards (the printer's data,
// the message log, the settings the sheet gives back, the user's settings file).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_dialogs {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimDialogs : public zepttest::ZeptsimUiSessionTest {
 protected:
  void SetUp() override {
    ZeptsimUiSessionTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  // `how` ("device", "document", "document --defaults") of printer Office opened with `script`,
  // by the administrator or by alice.
  CommandResult Open(const std::string &how, const std::string &script, bool admin) {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    CommandResult r = RunZeptsim(M() + (admin ? "" : "--as alice ") + "ui open Office " + how + " --script " + path);
    std::filesystem::remove(path);
    return r;
  }
  std::string Data() { return RunZeptsim(M() + "printer data list Office").output; }
  std::string Log(bool admin) { return RunZeptsim(M() + (admin ? "" : "--as alice ") + "ui log").output; }
};

// The line of printer data `name` in 'printer data list', empty when absent.
std::string DataLine(const std::string &list, const std::string &name) {
  const size_t at = list.find("\n" + name + " ");
  if (at == std::string::npos) return "";
  return list.substr(at + 1, list.find('\n', at + 1) - at - 1);
}

// The administrator opens the limitation dialog from the advanced page of the printer's
// properties and locks the input tray and every N-up kind (which the kinds' text then lists;
// the Restore Defaults button keeps the locks chosen). OK asks first (message 12034), then the
// sheet's OK stores the lock bits in the printer's data. Cancel on the question keeps the
// dialog; Cancel on the dialog keeps the locks as they were.
TEST_F(ZeptsimDialogs, LimitationDialogLocksTheTray) {
  const std::string open = "page Advanced\nclick 2994\nexpect 3141 unchecked\n";
  CommandResult r = Open("device", open + "check 3141 on\nanswer cancel\nok\nexpect 3141 checked\ncancel\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(DataLine(Data(), "zdmLock000InfoBit").find(" 02"), std::string::npos) << Data();
  EXPECT_NE(Log(true).find("Click OK to lock them.\n  style: 0x00000031 okcancel warning default 1\n  answer: cancel"), std::string::npos) << Log(true);

  r = Open("device",
           open + "check 3141 on\nclick 3151\nclick 3158\nexpect 3151 checked\ndump\nanswer ok\nok\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("id=3150 \"2 in 1\\r\\n4 in 1\\r\\n9 in 1\\r\\n16 in 1\""), std::string::npos) << r.output;
  const std::string data = Data();
  EXPECT_NE(DataLine(data, "zdmLock000InfoBit").find(" 12"), std::string::npos) << data;
  // The lock shows the next time the dialog opens.
  r = Open("device", "page Advanced\nclick 2994\nexpect 3141 checked\ncancel\ncancel\n", true);
  EXPECT_EQ(r.exit, 0) << r.output;
}

// The hidden functions: a right double click with Ctrl and Shift on the driver version of the
// version dialog, in the printing defaults that the printers folder opens. The switches chosen
// are written to the printer's data on OK; the dialog cannot be reached from an application's
// sheet, nor without both keys.
TEST_F(ZeptsimDialogs, HiddenFunctionsByTheirMouseTrigger) {
  // The first opening of the printing defaults begins with the installed options.
  CommandResult r = Open("document --defaults", "expect 2164 visible\nok\ncancel\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  struct Row {
    const char *how, *keys;
    bool opens;
  };
  const Row rows[] = {
      {"document", "ctrl+shift", false},
      {"document --defaults", "ctrl", false},
      {"document --defaults", "ctrl+shift", true},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.how) + " " + row.keys);
    const std::string trigger = "click 2014\nrdblclick 2361 " + std::string(row.keys) + "\n";
    r = Open(row.how, trigger + (row.opens ? "expect 3111 visible\ncancel\n" : "expect 2362 visible\n") + "ok\ncancel\n",
             true);
    EXPECT_EQ(r.exit, 0) << r.output;
  }
  r = Open("document --defaults", "click 2014\nrdblclick 2361 ctrl+shift\ncheck 3111 on\nok\nok\ncancel\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  const std::string data = Data();
  EXPECT_NE(DataLine(data, "ZMFSave").find(" 1"), std::string::npos) << r.output << data;
  EXPECT_EQ(DataLine(data, "ZDFSave"), "") << data;
}

// The chapter dialog on a printer just added (its settings file names no chapter limits), from
// the basic page's cover button and the overview's chapter button, with chapters switched on:
// Add puts the pages typed into the list (3, then 5-7 as three chapters) with the tray chosen;
// Delete takes the chosen row away after asking, and Cancel brings back the list the dialog
// opened with. The Delete button is live only on a row that holds a chapter, so clicking the
// fourth row tells whether there are four. OK keeps the chapters in the user's settings file.
TEST_F(ZeptsimDialogs, ChapterDialogAddsDeletesAndCancelRestores) {
  // Rows are as high as the dialog font (13 pixels): the clicks aim at the middle of a row.
  const std::string fourthRow = "click 2800 40 45\n", secondRow = "click 2800 40 19\n";
  const std::string script = "page 2\nclick 2061\ncheck 2726 on\nclick 2728\n"
                             "type 2776 3\nselect 2771 \"Tray 2\"\nclick 2792\ntype 2776 5-7\nclick 2792\nok\n"
                             "click 2728\n" + fourthRow + "expect 2802 enabled\n" + secondRow +
                             "answer ok\nclick 2802\n" + fourthRow + "expect 2802 disabled\ncancel\n"
                             "click 2728\n" + fourthRow + "expect 2802 enabled\nok\nok\nok\n";
  CommandResult r = Open("document", script, true);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("zdmFuncSelectChapter               * 1"), std::string::npos) << r.output;
  EXPECT_NE(Log(true).find("Delete the selected chapter?"), std::string::npos) << Log(true);
  // The administrator's own settings file, in the administrator's profile.
  const std::string settings =
      zepttest::ReadHostFile(machine->HostPath(u"C:\\Users\\Administrator\\_zept\\zeptset.ini"));
  for (const char *line : {"wdmChapterNum=4", "wdmChapterPage1=3", "wdmChapterTray1=3", "wdmChapterPage4=7"})
    EXPECT_NE(settings.find(line), std::string::npos) << line << "\n" << settings;
}

// The toner-saver density dialog, opened by switching the toner saver on on the print quality
// page: the densities of text, line art and images typed or slid there are the document's
// settings when the dialog and the sheet are accepted; Cancel on the dialog keeps the densities
// as they were (the toner saver stays on).
TEST_F(ZeptsimDialogs, DensityDialogFromTheTonerSaver) {
  const std::string open = "page 6\ncheck 2147 on\nexpect 3031 visible\n";
  CommandResult r = Open("document", open + "type 3031 30\ntab\nkey end\ntype 3037 70\ntab\nok\nok\n", false);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("zdmFuncSelectTonerSave             * 1"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("zdmTonerSaveDensityText            * 30"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("zdmTonerSaveDensityImage           * 70"), std::string::npos) << r.output;

  r = Open("document", open + "type 3031 30\ntab\ncancel\nexpect 2147 checked\nok\n", false);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("zdmFuncSelectTonerSave             * 1"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("zdmTonerSaveDensityText            *"), std::string::npos) << r.output;
}

// The user code change dialog, from the Change button of the user code page of the printer's
// properties: No goes back to the page; Yes goes on to the user code input, whose confirmation
// shows the code typed, and then back to the page.
TEST_F(ZeptsimDialogs, UserCodeChangeAsksFirst) {
  const std::string open = "page \"User Code\"\nclick 2379\nexpect 3090 visible\n";
  CommandResult r = Open("device", open + "click 7\nexpect 2379 visible\ndump\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output.find("id=3093"), std::string::npos) << "no input after No\n" << r.output;
  r = Open("device",
           open + "click 6\ntype 3093 24681357\nok\nexpect 3096 text 24681357\nclick 6\nexpect 2379 visible\nok\n",
           true);
  ASSERT_EQ(r.exit, 0) << r.output;
}

// The advanced page of the printer's properties while the printer asks for no authentication:
// a network key typed there is not asked for again on Apply, and is not handed on or kept.
TEST_F(ZeptsimDialogs, AdvancedPageKeyWithoutAuthentication) {
  CommandResult r = Open("device", "page Advanced\nclick 2988\ntype 2988 k3y9\nok\n", true);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Log(true).find("network key"), std::string::npos) << Log(true);
  const std::string info = RunZeptsim(M() + "jobinfo show Office").output;
  EXPECT_NE(info.find("networkkey      -"), std::string::npos) << info;
  EXPECT_EQ(r.output.find("k3y9"), std::string::npos) << r.output;
}

}  // namespace

}  // namespace test_zeptsim_ui_dialogs
