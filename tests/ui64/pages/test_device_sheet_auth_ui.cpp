// The device sheet with the authentication plug-in's build option on: the plug-in listed in
// printer data and installed in the plug-in list adds its page after the driver's own device
// pages, and the sheet releases it when it is destroyed. This program links its own option set
// with the option on.
#include <gtest/gtest.h>

#include <string>

#include <compstui.h>
#include <windows.h>
#include <winddiui.h>
#include "companions/tbui_test/tbui_test.h"
#include "companions/tbui_test_files.h"
#include "core/context/build_options.h"
#include "tests/core/ctx_context_support.h"
#include "tests/ui64/pages/sheet_call_recorder.h"
#include "ui64/pages/device_sheets.h"
#include "zeptsim/machine.h"

// The fixed set with the option on; it replaces the library's at link time, so this file is a
// test program of its own.
BOOL BuildFlagIsSet(DWORD option) {
  return BuildOptionInFixedSet(option) || option == BUILD_OPTION_AUTH_UI ? 1 : 0;
}

namespace test_device_sheet_auth_ui {

namespace {

using namespace sheettest;

constexpr char16_t kPluginId[] = u"com.zorva.zept.fenkoui";
// The plug-in runs only for a driver of the build's supported-model table: a printer of one.
constexpr char16_t kSupportedDriver[] = u"Zept Z2200";
constexpr char16_t kPrinter[] = u"Zept Z2200 Office";

class DeviceSheetAuthUiTest : public ctxtest::ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    ReleaseRecorded();
    ASSERT_NO_FATAL_FAILURE(prntest::AddTestDriver(kSupportedDriver));
    ASSERT_NO_FATAL_FAILURE(prntest::AddLocalPrinter(kPrinter, kSupportedDriver, 0));
    printer = Open(kPrinter);
    ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kAuthUiTestPlugin, prntest::InDriverFolder(u"tbui.dll")));
    header.cbSize = sizeof header;
    header.hPrinter = printer;
    header.pszPrinterName = (LPWSTR)kPrinter;
    FillSheetInfo(info, &header);
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.answers", ""));
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.log", ""));
  }
  void TearDown() override {
    // The plug-in's page is no page of the machine: it is not destroyed as one.
    std::erase(gPages, (HPROPSHEETPAGE)TBUI_TEST_PAGE);
    ReleaseRecorded();
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  void List(bool listed, bool installed) {
    const DWORD count = 1;
    SetPrinterDataW(printer, (LPWSTR)u"PluginIDCount", REG_DWORD, (LPBYTE)&count, sizeof count);
    const std::u16string id = listed ? kPluginId : u"com.zorva.zept.other";
    SetPrinterDataW(printer, (LPWSTR)u"PluginID0", REG_SZ, (LPBYTE)id.c_str(), (DWORD)((id.size() + 1) * 2));
    const std::u16string ini = prntest::InDriverFolder(u"ZEPTPLUG.ini");
    DeleteFileW(ini.c_str());
    if (!installed) return;
    WritePrivateProfileStringW(u"FenkoUI", u"Count", u"1", ini.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"PluginID0", kPluginId, ini.c_str());
    WritePrivateProfileStringW(kPluginId, u"InstallPath", u"tbui.dll", ini.c_str());
  }
  LONG Reason(WORD reason) {
    info.Reason = reason;
    return DevPropertySheets(&info, 0);
  }
  static std::string Log() {
    char buffer[256] = {};
    ZeptMachineGetSetting("tbui.log", "", buffer, sizeof buffer);
    return buffer;
  }
  bool Loaded() const { return GetModuleHandleW(prntest::InDriverFolder(u"tbui.dll").c_str()) != nullptr; }

  HANDLE printer = nullptr;
  DEVICEPROPERTYHEADER header = {};
  PROPSHEETUI_INFO info = {};
};

// Listed and installed: the plug-in runs at INIT, its page comes after the driver's pages, and it
// is released at DESTROY. Not listed, or not installed: nothing is loaded and the sheet has the
// driver's pages alone.
TEST_F(DeviceSheetAuthUiTest, PluginPageJoinsTheSheetAndLeavesWithIt) {
  const struct {
    bool listed, installed;
    const char *initLog, *destroyLog;
  } rows[] = {
      {true, true, "get create run", "get create run destroy dispose"},
      {false, true, "", ""},
      {true, false, "", ""},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(testing::Message() << "listed " << row.listed << " installed " << row.installed);
    List(row.listed, row.installed);
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.log", ""));
    std::erase(gPages, (HPROPSHEETPAGE)TBUI_TEST_PAGE);
    ReleaseRecorded();
    info.UserData = 0;
    ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
    EXPECT_EQ(Log(), row.initLog);
    const bool added = row.listed && row.installed;
    ASSERT_FALSE(gPages.empty());
    EXPECT_EQ(gPages.back() == (HPROPSHEETPAGE)TBUI_TEST_PAGE, added) << "the plug-in's page comes last";
    EXPECT_EQ(gPages.size(), added ? 6u : 5u) << "the driver's five device pages";
    EXPECT_EQ(Loaded(), added);
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
    EXPECT_EQ(Log(), row.destroyLog);
    EXPECT_FALSE(Loaded()) << "released with the sheet";
  }
}

}  // namespace

}  // namespace test_device_sheet_auth_ui
