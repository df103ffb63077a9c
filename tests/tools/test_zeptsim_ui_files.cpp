// zeptsim ui open PRINTER document: the file dialogs as a user and an administrator reach them
// from the sheet, by the buttons of its pages. The settings-file dialog saves the settings into a
// file with its package and remembers the folder, loads a file and rebuilds the page's lists,
// refuses to delete a file registered as a preset under any spelling and deletes another with its
// package; the spool-folder picker stores the folder for an administrator ("\TEMP" of the Windows
// directory stored empty) and tells a user that it cannot be changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/zeptsim_fixture.h"
#include "tests/support/golden_shot.h"
#include "zeptsim/users.h"

namespace test_zeptsim_ui_files {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

// Controls of the old-style file dialogs and of the pages that open them.
// page 5 (Other Settings): the settings-file button; page 7 (Initial Settings): the spool folder.
constexpr char kOpenSettingsFiles[] = "page 5\nclick 2124\n";
constexpr char kOpenSpoolFolder[] = "page 7\nclick 2576\n";

// Texts of the message boxes the dialogs show.
constexpr char kRegisteredText[] = "The file is in use as a preset or quality setting and cannot be deleted.";
constexpr char kAdminOnlyText[] = "Only an administrator of this printer can change the folder for intermediate files.";

constexpr char kDriverKey[] = "'HKLM\\SOFTWARE\\ZORVA\\ZeptDrv'";

class ZeptsimFiles : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    setenv("ZEPTSIM_UI_WATCHDOG", "60", 1);
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  void TearDown() override {
    unsetenv("ZEPTSIM_UI_WATCHDOG");
    ZeptsimOfficeTest::TearDown();
  }
  // Runs the tool with `args`; the test fails when it does not succeed.
  std::string Run(const std::string &args) const {
    CommandResult r = RunZeptsim(M() + args);
    EXPECT_EQ(r.exit, 0) << args << "\n" << r.output;
    return r.output;
  }
  // The document sheet of Office run with `script` as `user` (empty: the administrator).
  CommandResult Sheet(const std::string &script, const std::string &user = "alice") const {
    std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return RunZeptsim(M() + (user.empty() ? "" : "--as " + user + " ") + "ui open Office document --script " + path);
  }
  // The message boxes the user was shown, as 'ui log' lists them.
  std::string Boxes(const std::string &user = "alice") const {
    return Run((user.empty() ? "" : "--as " + user + " ") + "ui log");
  }
  // The value of `key` in the printer's section of the user settings file; "(none)" without it.
  std::string UserIniValue(const std::string &key) const {
    std::string text = zepttest::ReadHostFile(machine->HostPath(u"C:\\Users\\alice\\_zept\\zeptset.ini"));
    size_t section = text.find("[Office]\r\n");
    if (section == std::string::npos) return "(none)";
    size_t end = text.find("\r\n[", section);
    std::string body = "\r\n" + text.substr(section, end == std::string::npos ? std::string::npos : end - section);
    size_t at = body.find("\r\n" + key + "=");
    if (at == std::string::npos) return "(none)";
    at += key.size() + 3;
    return body.substr(at, body.find("\r\n", at) - at);
  }
  bool DriveHas(const std::u16string &path) const { return zepttest::HostFileExists(machine->HostPath(path)); }
};

// A user saves the settings from the settings-file dialog. Without the ten free sizes in the
// user's list the package cannot be made: the settings file is written alone. Once the user has
// saved the free sizes, the save (over the file, after the question) writes the package folder
// and the list beside the file. The folder is remembered under "SaveFilePath" and offered next
// time.
TEST_F(ZeptsimFiles, SaveWritesTheSettingsFileAndItsPackage) {
  EXPECT_EQ(UserIniValue("SaveFilePath"), "(none)");
  // A list without its free sizes (the factory file's sizes dropped from the user settings file
  // that the user's first use made).
  Run("--as alice settings show Office");
  {
    const std::string userIni = machine->HostPath(u"C:\\Users\\alice\\_zept\\zeptset.ini");
    std::string text = zepttest::ReadHostFile(userIni);
    for (size_t at; (at = text.find("[FreeSize")) != std::string::npos;) {
      const size_t end = text.find("\r\n[", at);
      text.erase(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    }
    zepttest::WriteHostFile(userIni, text);
  }
  // Without a remembered folder the dialog opens in the user's documents (made with the profile).
  const std::string save = std::string(kOpenSettingsFiles) + "expect 1088 text c:\\Users\\alice\\Documents\n" +
                           "type 1152 C:\\Users\\alice\\office.zst\nclick 5001\n";
  CommandResult r = Sheet(save + "cancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_TRUE(DriveHas(u"C:\\Users\\alice\\office.zst"));
  EXPECT_FALSE(DriveHas(u"C:\\Users\\alice\\office.lst")) << "no package without the free sizes";
  EXPECT_EQ(Run("--as alice file ls C:\\\\Users\\\\alice\\\\_zept\\\\zept").find("office"), std::string::npos);
  EXPECT_EQ(UserIniValue("SaveFilePath"), "C:\\Users\\alice");

  for (int n = 0; n < 10; ++n) Run("--as alice freesize set Office " + std::to_string(n) + " 210 297");
  // The dialog opens in the remembered folder; the file exists, so the save asks first.
  r = Sheet(std::string(kOpenSettingsFiles) + "expect 1088 text c:\\Users\\alice\n" +
            "type 1152 office.zst\nclick 5001\nok\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(Boxes().find("style: 0x00000031 okcancel warning"), std::string::npos) << Boxes();
  std::string folders = Run("--as alice file ls C:\\\\Users\\\\alice\\\\_zept\\\\zept");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(folders, m, std::regex(R"(\n  (\d{14}office) +dir )"))) << folders;
  std::string package = Run("--as alice file ls C:\\\\Users\\\\alice\\\\_zept\\\\zept\\\\" + m[1].str());
  EXPECT_TRUE(std::regex_search(package, std::regex(R"(\n  Z[0-9A-Z]{6}1\.zsb +file )"))) << package;
  std::string home = Run("--as alice file ls C:\\\\Users\\\\alice");
  EXPECT_NE(home.find("\n  office.lst "), std::string::npos) << home;
  EXPECT_NE(home.find("\n  office.zst "), std::string::npos) << home;
  EXPECT_EQ(UserIniValue("SaveFilePath"), "C:\\Users\\alice");
  // The spool-folder picker remembers no folder; no other kind's key is written.
  for (const char *key : {"OpenFilePath", "RefFilePath", "ZporefPath", "ZstSavePath"})
    EXPECT_EQ(UserIniValue(key), "(none)") << key;
}

// A user loads a settings file saved with other values: the sheet's lists and values follow it
// (paper A3 from tray 1, three copies), and OK gives them back.
TEST_F(ZeptsimFiles, LoadRebuildsTheLists) {
  Run("--as alice settings set Office dmPaperSize=8 dmCopies=3 dmDefaultSource=1");
  Run("--as alice package export Office C:\\\\Users\\\\alice\\\\a3.zst");
  Run("--as alice settings set Office dmPaperSize=1 dmCopies=1 dmDefaultSource=7");
  std::string shot = machine->root() + "/scenarios_load.png";
  CommandResult r = Sheet(std::string(kOpenSettingsFiles) + "type 1152 C:\\Users\\alice\\a3.zst\nclick 5002\n" +
                          "page 1\nexpect 2017 text A3\nexpect 2007 text \"Tray 1\"\nshot " + shot + " page\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("\n  dmPaperSize                        * 8 A3\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\n  dmCopies                           * 3\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\n  dmDefaultSource                    * 1 Tray 1\n"), std::string::npos) << r.output;
  zepttest::ExpectGoldenShot(shot, "scenarios_load.png");
  EXPECT_EQ(Boxes(), "no message boxes\n");
}

// A settings file whose tray differs from the tray the administrator locked loads nothing, and
// the user is told why (message 12041); the sheet keeps its settings.
TEST_F(ZeptsimFiles, LoadRefusedForALockedSettingIsShown) {
  Run("--as alice settings set Office dmCopies=3 dmDefaultSource=1");
  Run("--as alice package export Office C:\\\\Users\\\\alice\\\\tray1.zst");
  Run("--as alice settings set Office dmCopies=1 dmDefaultSource=7");
  Run("printer data set Office zdmLock000InfoBit binary 02");  // the tray is locked
  CommandResult r = Sheet(std::string(kOpenSettingsFiles) + "type 1152 C:\\Users\\alice\\tray1.zst\nanswer ok\nclick 5002\nok\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(r.output.find("\n  dmCopies                             1\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\n  dmDefaultSource                      7 Auto select\n"), std::string::npos) << r.output;
  const std::string boxes = Boxes();
  EXPECT_NE(boxes.find("The settings file was not loaded: it holds a setting that the administrator has locked to "
                       "another value."),
            std::string::npos)
      << boxes;
  EXPECT_NE(boxes.find("warning"), std::string::npos) << boxes;
}

// Delete: a file registered as the user's preset is refused (message 375) under its own spelling
// and in other letter case, and stays; an unregistered file goes with its list and package.
TEST_F(ZeptsimFiles, DeleteKeepsARegisteredFile) {
  std::string saved = Run("--as alice preset save Office Mine");
  ASSERT_NE(saved.find("in C:\\Users\\alice\\_zept\\user0000.zst."), std::string::npos) << saved;
  std::string exported = Run("--as alice package export Office C:\\\\Users\\\\alice\\\\old.zst");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(exported, m, std::regex(R"(package C:\\Users\\alice\\_zept\\zept\\(\d{14}old)\\)"))) << exported;
  const std::string folder = m[1].str();
  const std::u16string packageFolder = u"C:\\Users\\alice\\_zept\\zept\\" + std::u16string(folder.begin(), folder.end());
  ASSERT_TRUE(DriveHas(packageFolder));

  const char *spellings[] = {"C:\\Users\\alice\\_zept\\user0000.zst", "c:\\USERS\\ALICE\\_ZEPT\\USER0000.ZST", "\\Users\\Alice\\_Zept\\User0000.Zst"};
  std::string script = kOpenSettingsFiles;
  for (const char *name : spellings)
    script += std::string("type 1152 ") + name + "\nclick 5003\nok\n";
  // The unregistered file, with the confirmation's answer queued before.
  script += "type 1152 C:\\Users\\alice\\old.zst\nanswer ok\nclick 5003\ncancel\n";
  CommandResult r = Sheet(script);
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string boxes = Boxes();
  size_t refused = 0;
  for (size_t at = boxes.find(kRegisteredText); at != std::string::npos; at = boxes.find(kRegisteredText, at + 1))
    ++refused;
  EXPECT_EQ(refused, std::size(spellings)) << boxes;
  EXPECT_NE(boxes.find("style: 0x00000031 okcancel warning default 1\n  answer: ok (queued)"), std::string::npos) << boxes;
  EXPECT_TRUE(DriveHas(u"C:\\Users\\alice\\_zept\\user0000.zst"));
  EXPECT_NE(Run("--as alice preset list Office").find("Mine"), std::string::npos);
  EXPECT_FALSE(DriveHas(u"C:\\Users\\alice\\old.zst"));
  EXPECT_FALSE(DriveHas(u"C:\\Users\\alice\\old.lst"));
  EXPECT_FALSE(DriveHas(packageFolder));
}

// The same refusal for the file's 8.3 short name.
TEST_F(ZeptsimFiles, DeleteKeepsARegisteredFileUnderItsShortName) {
  const char16_t kLong[] = u"C:\\Users\\alice\\Registered settings.zst";
  zepttest::WriteHostFile(machine->HostPath(kLong), "");
  WCHAR shortName[MAX_PATH] = {};
  DWORD n = GetShortPathNameW((LPCWSTR)kLong, shortName, MAX_PATH);
  const std::string shortText = zepttest::Narrow((const char16_t *)shortName);
  ASSERT_NE(n, 0u);
  ASSERT_NE(shortText.find('~'), std::string::npos) << shortText;
  Run("--as alice package export Office 'C:\\Users\\alice\\Registered settings.zst'");
  Run("--as alice preset save Office Mine");
  // The preset's entry names the file by its long name.
  ASSERT_TRUE(WritePrivateProfileStringW((LPCWSTR)u"Office", (LPCWSTR)u"PresetList0",
                                         (LPCWSTR)u"C:\\Users\\alice\\Registered settings.zst",
                                         (LPCWSTR)u"C:\\Users\\alice\\_zept\\zeptset.ini"));
  CommandResult r = Sheet(std::string(kOpenSettingsFiles) + "type 1152 " + shortText +
                          "\nclick 5003\nok\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(Boxes().find(kRegisteredText), std::string::npos) << Boxes();
  EXPECT_TRUE(DriveHas(u"C:\\Users\\alice\\Registered settings.zst"));
}

// The spool-folder picker. An administrator picks a folder by double clicks in the folder list
// and stores it for all printers (the machine's value), then for this printer only (its printer
// data); the Windows directory's "\TEMP", in any case, is stored empty. A user is told that the
// folder cannot be changed, and nothing is written.
TEST_F(ZeptsimFiles, SpoolFolderPicker) {
  ASSERT_TRUE(CreateDirectoryW((LPCWSTR)u"C:\\Spool", nullptr));
  const std::string driverValue = "registry get " + std::string(kDriverKey) + " SpoolDirectory";
  const std::string pick = std::string(kOpenSpoolFolder) + "expect 1088 text c:\\Windows\\temp\n" +
                           "dblclick 1121 c:\\\ndblclick 1121 Spool\nexpect 1088 text c:\\Spool\n";
  CommandResult r = Sheet(pick + "check 2897 on\nok\ncancel\n", "");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Run(driverValue), "sz c:\\Spool\n");

  // The stored folder is offered next time, for all printers; "\TEMP" is stored empty.
  r = Sheet(std::string(kOpenSpoolFolder) + "expect 1088 text c:\\Spool\nexpect 2897 checked\n" +
                "type 1152 C:\\WINDOWS\\TEMP\nok\nexpect 1088 text c:\\WINDOWS\\TEMP\nok\ncancel\n",
            "");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(Run(driverValue), "sz \n");

  // For this printer only: its printer data.
  r = Sheet(pick + "check 2897 off\nok\ncancel\n", "");
  ASSERT_EQ(r.exit, 0) << r.output;
  std::string data = Run("printer data list Office");  // "c:\Spool" in UTF-16, with its terminator
  EXPECT_TRUE(std::regex_search(data, std::regex(R"(\nSpoolDirectory +sz +18  "c:\\Spool"\n)"))) << data;
  EXPECT_EQ(Boxes(""), "no message boxes\n");

  // A user.
  const std::string before = Run(driverValue) + Run("printer data list Office");
  r = Sheet(std::string(kOpenSpoolFolder) + "expect 1088 text c:\\Spool\ndblclick 1121 c:\\\nok\nok\ncancel\ncancel\n");
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_NE(Boxes().find(kAdminOnlyText), std::string::npos);
  EXPECT_EQ(Run(driverValue) + Run("printer data list Office"), before);
}

// A script that ends with a file dialog open above the sheet: the dialog is closed, then the
// sheet, as their close boxes would.
TEST_F(ZeptsimFiles, ScriptEndingInsideAFileDialog) {
  CommandResult r = Sheet(kOpenSettingsFiles);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(r.output, "DocumentPropertiesW answered 2 (Cancel)\nno settings were given back\n");
}

// The double click of a script: an entry that is not in the list, or a control that is no list.
TEST_F(ZeptsimFiles, DoubleClickRefusals) {
  const struct {
    const char *step;
    const char *says;
  } rows[] = {
      {"dblclick 1121 Nowhere\n", "zeptsim: script line 3: control 1121 has no entry \"Nowhere\"\n"},
      {"dblclick 1152 Spool\n", "zeptsim: script line 3: control 1152 is no list box\n"},
      {"dblclick\n", "zeptsim: script line 3: usage: dblclick ID [TEXT]\n"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    CommandResult r = Sheet(std::string(kOpenSpoolFolder) + rows[i].step, "");
    EXPECT_EQ(r.exit, 1) << i << " " << r.output;
    EXPECT_EQ(r.output, rows[i].says) << i;
  }
}

}  // namespace

}  // namespace test_zeptsim_ui_files
