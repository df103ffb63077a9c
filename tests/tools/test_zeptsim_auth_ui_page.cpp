// The authentication plug-in's page on the device sheet as a user meets it through zeptsim ui:
// with the interface library built with that page, a printer that lists the plug-in and a plug-in
// installed beside the driver, the sheet shows the plug-in's page after its own, and the plug-in
// is released when the sheet closes: its page first, then its handle and its table. Without the listing, or with the shipped library, the sheet
// has no such page and the plug-in is never loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companions/tbui_test_files.h"
#include "tests/support/zeptsim_fixture.h"
#include "ui64/zeptui_auth_ui_file.h"
#include "zeptsim/machine.h"

namespace test_zeptsim_auth_ui_page {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

const std::string kDriverFolder = "'C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";

class ZeptsimAuthUiPage : public zepttest::ZeptsimUiSessionTest {
 protected:
  CommandResult Run(const std::string &args) const { return RunZeptsim(M() + args); }
  // Puts host file `host` in the driver folder as `name`, as an administrator would.
  void Put(const std::string &host, const std::string &name) const {
    CommandResult r = Run("file put " + host + " " + kDriverFolder + name + "'");
    ASSERT_EQ(r.exit, 0) << r.output;
  }
  // The plug-in's log as the sheet's process left it (this process reads the settings again).
  std::string PluginLog() const {
    EXPECT_TRUE(ZeptMachineUse(machine->root().c_str()));
    char buffer[256] = {};
    ZeptMachineGetSetting("tbui.log", "", buffer, sizeof buffer);
    return buffer;
  }
  CommandResult Open(const std::string &script) const {
    const std::string path = machine->root() + "/script.txt";
    zepttest::WriteHostFile(path, script);
    return Run("ui open Office device --script " + path);
  }
};

TEST_F(ZeptsimAuthUiPage, PluginPageShownAfterTheDriversPagesAndReleased) {
  const std::string ini = machine->root() + "/ZEPTPLUG.ini";
  zepttest::WriteHostFile(ini,
                          "[FenkoUI]\r\nCount=1\r\nPluginID0=com.zorva.zept.fenkoui\r\n"
                          "[com.zorva.zept.fenkoui]\r\nInstallPath=fenko.dll\r\n");
  Put(zeptbuild::kAuthUiTestPlugin, "fenko.dll");
  Put(ini, "ZEPTPLUG.ini");
  struct Row {
    const char *setup;   // a zeptsim command before the sheet opens, or ""
    const char *answers; // what the plug-in is asked to do
    bool withPage;       // the interface library built with the plug-in's page
    const char *script;
    bool fails;          // the script fails: a page it asks for is not there
    const char *log;     // the plug-in's calls
  };
  // The plug-in's page is the sixth, after the driver's five.
  const char *kOnPage = "page 6\ndump\nclick 8\ndump\nok\n";
  const Row rows[] = {
      // Built with the page, the plug-in not listed for the printer: never loaded, no page.
      {"", "page", true, "page Sign-in\nok\n", true, ""},
      {"printer data set Office PluginIDCount dword 1", "page", true, "page 6\nok\n", true, ""},  // the count alone
      {"printer data set Office PluginID0 sz com.zorva.zept.fenkoui", "page", true, kOnPage, false,
       "get create run shown released destroy dispose"},
      // The shipped library never asks for the plug-in.
      {"", "page", false, "page Sign-in\nok\n", true, ""},
      // Listed, but the plug-in refuses to run: the sheet opens without its page.
      {"", "page failrun", true, "page Sign-in\nok\n", true, "get create run destroy dispose"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    if (r.setup[0]) {
      CommandResult c = Run(r.setup);
      ASSERT_EQ(c.exit, 0) << "row " << i << ": " << c.output;
    }
    Put(r.withPage ? zeptbuild::kInterfaceLibraryWithAuthUi : ZEPT_ZEPTUI_PATH, "zeptui.dll");
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.answers", r.answers));
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.log", ""));
    CommandResult o = Open(r.script);
    EXPECT_EQ(o.exit != 0, r.fails) << "row " << i << ": " << o.output;
    EXPECT_EQ(PluginLog(), r.log) << "row " << i;
    if (r.script == kOnPage) {
      // The page's text, and its check box before and after the click.
      EXPECT_NE(o.output.find("\"Sign in with your fingerprint before printing\""), std::string::npos) << o.output;
      std::vector<std::string> box;
      for (size_t at = o.output.find("id=8 \"&Ask at every job\""); at != std::string::npos;
           at = o.output.find("id=8 \"&Ask at every job\"", at + 1))
        box.push_back(o.output.substr(at, o.output.find('\n', at) - at));
      ASSERT_EQ(box.size(), 2u) << o.output;
      EXPECT_NE(box[0].find(" unchecked"), std::string::npos) << box[0];
      EXPECT_NE(box[1].find(" checked"), std::string::npos) << box[1];
    }
  }
}

}  // namespace

}  // namespace test_zeptsim_auth_ui_page
