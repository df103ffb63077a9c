// The authentication plug-in's page on the device sheet as a user meets it through zeptsim ui:
// with the interface library built with that page, a printer that lists the plug-in and a plug-in
// installed beside the driver, the sheet shows the plug-in's page after its own, and the plug-in
// is released when the sheet closes: its page first, then its handle and its table. Without the listing, or with the shipped library, the sheet
// has no such page and the plug-in is never loaded.
#include <gtest/gtest.h>

#include <string>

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
    int exit;
    const char *log;     // the plug-in's calls
  };
  const char *kOnPage = "page Sign-in\ndump\nclick 8\ndump\nok\n";
  const Row rows[] = {
      // Built with the page, the plug-in not listed for the printer: never loaded, no page.
      {"", "page", true, "page Sign-in\nok\n", 1, ""},
      {"printer data set Office PluginIDCount dword 1", "page", true, "ok\n", 0, ""},  // the count alone
      {"printer data set Office PluginID0 sz com.zorva.zept.fenkoui", "page", true, kOnPage, 0,
       "get create run shown released destroy dispose"},
      // The shipped library never asks for the plug-in.
      {"", "page", false, "page Sign-in\nok\n", 1, ""},
      // Listed, but the plug-in refuses to run: the sheet opens without its page.
      {"", "page failrun", true, "page Sign-in\nok\n", 1, "get create run destroy dispose"},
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
    EXPECT_EQ(o.exit != 0, r.exit != 0) << "row " << i << ": " << o.output;
    EXPECT_EQ(PluginLog(), r.log) << "row " << i;
    if (r.script == kOnPage) {
      EXPECT_NE(o.output.find("\"Sign in with your fingerprint before printing\""), std::string::npos) << o.output;
      EXPECT_NE(o.output.find(" unchecked"), std::string::npos) << o.output;
      EXPECT_NE(o.output.find(" checked"), std::string::npos) << o.output;
    }
  }
}

}  // namespace

}  // namespace test_zeptsim_auth_ui_page
