// The zeptsim tool's settings packages under an administrator's lock: a user's preset whose
// file carries a lock mark goes into the package without the mark, as the settings-file dialog of
// the interface library exports it, while the user's own file keeps it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <windows.h>
#include <winspool.h>
#include "core/system/ini.h"
#include "tests/support/machine_fixture.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_zeptsim_admin_locks {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimAdminLocksTest : public zepttest::ZeptsimOfficeTest {
 protected:
  // Locks the tray of printer Office, as the administrator's device sheet stores it: bit 1 of the
  // first lock byte in the printer's data.
  void LockTray() {
    PRINTER_DEFAULTSW all = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW((LPWSTR)u"Office", &printer, &all));
    BYTE bits = 0x02;
    EXPECT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"zdmLock000InfoBit", REG_BINARY, &bits, 1));
    ClosePrinter(printer);
  }
  static std::u16string Read(const std::string &file, const char16_t *section, const char16_t *key) {
    const std::u16string path(file.begin(), file.end());
    WCHAR text[64] = {};
    IniGetString(section, key, u"<none>", text, 64, path.c_str());
    return text;
  }
};

TEST_F(ZeptsimAdminLocksTest, PackageExportStripsTheLockMarksOfTheUsersPresets) {
  ASSERT_EQ(0, RunZeptsim(M() + "user add alice").exit);
  CommandResult saved = RunZeptsim(M() + "--as alice preset save Office Draft");
  ASSERT_EQ(0, saved.exit) << saved.output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(saved.output, m, std::regex(R"( in (C:\\[^\r\n]*)\.\r?\n)"))) << saved.output;
  const std::string preset = m[1].str();
  // The administrator's tray lock has marked the preset: its own tray 4 kept beside the locked 7.
  const std::u16string file(preset.begin(), preset.end());
  ASSERT_TRUE(IniSetString(u"Office", u"dmDefaultSource", u"7", file.c_str()));
  ASSERT_TRUE(IniSetString(u"Office", u"dmDefaultSourceLock", u"4", file.c_str()));
  LockTray();

  CommandResult exported = RunZeptsim(M() + "--as alice package export Office 'C:\\Users\\alice\\office.zst'");
  ASSERT_EQ(0, exported.exit) << exported.output;
  ASSERT_TRUE(std::regex_search(exported.output, m, std::regex(R"(file (C:\\[^\r\n]*0\.zsd))"))) << exported.output;
  const std::string copy = m[1].str();
  const std::string text = zepttest::ReadHostFile(machine->HostPath(std::u16string(copy.begin(), copy.end())));
  EXPECT_NE(text.find("dmDefaultSource=7"), std::string::npos) << text;
  EXPECT_EQ(text.find("dmDefaultSourceLock"), std::string::npos) << "the package's copy keeps no mark";
  EXPECT_EQ(Read(preset, u"Office", u"dmDefaultSourceLock"), u"4") << "the user's own file keeps its mark";
}

}  // namespace

}  // namespace test_zeptsim_admin_locks
