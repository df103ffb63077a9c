// The devmode merge's part in the UI plug-ins: under build option 8 it looks for the
// authentication plug-in and fits the settings to its page, under option 10 it asks the
// UI-control plug-ins, each for its own merge flags. The shipped option set has both off; this
// program links its own BuildFlagIsSet that turns them on where a test asks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "companions/uictrl_test_files.h"
#include "core/context/build_options.h"
#include "core/devmode/devmode_merge.h"
#include "tests/devicecomm/bidi_test_support.h"
#include "ui64/devicecomm/plugin_ui.h"

namespace test_plugin_merge {
namespace {
std::set<DWORD> gTurnedOn;
}  // namespace
}  // namespace test_plugin_merge

// The fixed set, with the options a test turned on; it replaces the library's at link time, so
// this file is a test program of its own.
BOOL BuildFlagIsSet(DWORD option) {
  return BuildOptionInFixedSet(option) || test_plugin_merge::gTurnedOn.count(option) ? 1 : 0;
}

namespace test_plugin_merge {

namespace {

using bidites::BidiTest;

constexpr WORD kTintBlock = 540, kCopyProtect = 79, kWaterMark = 60, kTonerSave = 68, kNup = 56, kNupKind = 91,
               kNupType = 92, kUiCtrlCopy = 541, kUiCtrlWaterMark = 542;

class PluginMergeTest : public BidiTest {
 protected:
  void SetUp() override {
    BidiTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kUiControlTestPlugin, prntest::InDriverFolder(u"uictrl.dll")));
    ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kUiControlTestPlugin, prntest::InDriverFolder(u"fenko.dll")));
    WritePrivateProfileStringW(u"UIControl", u"Count", u"1", kIni.c_str());
    WritePrivateProfileStringW(u"UIControl", u"PluginID0", u"ctl", kIni.c_str());
    WritePrivateProfileStringW(u"ctl", u"InstallPath", u"uictrl.dll", kIni.c_str());
    ASSERT_TRUE(ZeptMachineSetSetting("uictrl.answers", "copy watermark"));
    ASSERT_TRUE(ZeptMachineSetSetting("uictrl.log", ""));
  }
  void TearDown() override {
    gTurnedOn.clear();
    BidiTest::TearDown();
  }
  void Listed(bool on) {
    DWORD count = 1;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"PluginIDCount", REG_DWORD, (LPBYTE)&count, 4));
    const std::u16string id = on ? u"com.zorva.zept.fenkoui" : u"com.zorva.zept.other";
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"PluginID0", REG_SZ, (LPBYTE)id.c_str(),
                                                    (DWORD)((id.size() + 1) * 2)));
  }
  void Installed(bool on) {
    WritePrivateProfileStringW(u"FenkoUI", nullptr, nullptr, kIni.c_str());
    if (!on) return;
    WritePrivateProfileStringW(u"FenkoUI", u"Count", u"1", kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"PluginID0", u"com.zorva.zept.fenkoui", kIni.c_str());
    WritePrivateProfileStringW(u"com.zorva.zept.fenkoui", u"InstallPath", u"fenko.dll", kIni.c_str());
  }
  std::string UiCtrlLog() {
    char buffer[256] = {};
    ZeptMachineGetSetting("uictrl.log", "", buffer, sizeof buffer);
    return buffer;
  }
  void Mark() {
    for (WORD id : {kTintBlock, kCopyProtect, kUiCtrlCopy, kUiCtrlWaterMark}) ItemSetValueById(context, id, 0);
    for (WORD id : {kWaterMark, kTonerSave, kNup}) ItemSetValueById(context, id, 1);
  }

  const std::u16string kIni = prntest::InDriverFolder(u"ZEPTPLUG.ini");
};

// With the options off (the shipped set) the merge asks no plug-in and changes none of their
// items, whatever its flags.
TEST_F(PluginMergeTest, OptionsOffLeaveThePluginsAlone) {
  Listed(true);
  Installed(true);
  for (DWORD flags : {(DWORD)MERGE_INCOMING, MERGE_FLAGS_LOCK_PAGE_RELOAD, MERGE_FLAGS_DEVICE_SHEETS}) {
    Mark();
    context->workArea->pluginAuth.listed = 7;
    ASSERT_EQ(DevmodeMerge(context, nullptr, 0, flags), 1u);
    EXPECT_EQ(Item(kTintBlock), 0u) << flags;
    EXPECT_EQ(Item(kCopyProtect), 0u) << flags;
    EXPECT_EQ(Item(kUiCtrlWaterMark), 0u) << flags;
    EXPECT_EQ(context->workArea->pluginAuth.listed, 7u) << flags;
    EXPECT_EQ(UiCtrlLog(), "") << flags;
  }
}

// Option 8: the two facts land in the work area; with both the page takes over the settings,
// the booklet n-up kinds fall back to pages per sheet in the devmode's orientation. (The sample
// model has no booklet kinds: without the plug-in the merge's model check puts the kind back to
// 1 and leaves the n-up switch alone; an order the model lacks goes back to the default 1.)
TEST_F(PluginMergeTest, AuthenticationPluginFitsTheSettings) {
  gTurnedOn = {BUILD_OPTION_AUTH_UI};
  struct Row {
    bool listed, installed;
    DWORD flags;
    ULONGLONG nupKind;
    short orientation;
    DWORD factListed, factInstalled;  // 9: not written
    ULONGLONG tint, copyProtect, waterMark, tonerSave, nup, kind, type;
  };
  const Row rows[] = {
      {true, true, MERGE_INCOMING, 2, 1, 1, 1, 1, 1, 0, 0, 1, 2, 1},
      {true, true, MERGE_INCOMING, 10, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1},
      {true, true, MERGE_INCOMING, 11, 2, 1, 1, 1, 1, 0, 0, 0, 1, 3},
      {true, false, MERGE_INCOMING, 10, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1},
      {false, true, MERGE_INCOMING, 10, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1},  // 4
      {true, true, MERGE_DOCUMENT, 10, 1, 9, 9, 0, 0, 1, 1, 1, 1, 1},  // no flag of the set
      {true, true, MERGE_DOCUMENT | MERGE_PROMPT, 10, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Listed(r.listed);
    Installed(r.installed);
    Mark();
    ItemSetValueById(context, kNupKind, r.nupKind);
    ItemSetValueById(context, kNupType, 9);
    ((DEVMODEW *)context->devmode)->dmOrientation = r.orientation;
    context->workArea->pluginAuth.listed = context->workArea->pluginAuth.installed = 9;
    ASSERT_EQ(DevmodeMerge(context, nullptr, 0, r.flags), 1u) << "row " << i;
    EXPECT_EQ(context->workArea->pluginAuth.listed, r.factListed) << "row " << i;
    EXPECT_EQ(context->workArea->pluginAuth.installed, r.factInstalled) << "row " << i;
    EXPECT_EQ(Item(kTintBlock), r.tint) << "row " << i;
    EXPECT_EQ(Item(kCopyProtect), r.copyProtect) << "row " << i;
    EXPECT_EQ(Item(kWaterMark), r.waterMark) << "row " << i;
    EXPECT_EQ(Item(kTonerSave), r.tonerSave) << "row " << i;
    EXPECT_EQ(Item(kNup), r.nup) << "row " << i;
    EXPECT_EQ(Item(kNupKind), r.kind) << "row " << i;
    EXPECT_EQ(Item(kNupType), r.type) << "row " << i;
    // Merging loads no plug-in: that is the device sheet's run.
    EXPECT_EQ(context->workArea->pluginAuth.library, nullptr) << "row " << i;
  }
  EXPECT_EQ(UiCtrlLog(), "");
}

// Option 10: the UI-control plug-ins are asked for the merges of their flag set only.
TEST_F(PluginMergeTest, UiControlAskedForItsFlags) {
  gTurnedOn = {BUILD_OPTION_UI_CONTROL};
  struct Row {
    DWORD flags;
    bool asked;
  };
  const Row rows[] = {
      {MERGE_INCOMING, false},
      {MERGE_FLAGS_LOCK_PAGE_RELOAD, true},
      {MERGE_FLAGS_SETTINGS_FILE, true},
      {MERGE_FLAGS_CAPABILITIES, false},
      {MERGE_DOCUMENT | MERGE_PROMPT, true},  // 4
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Mark();
    ASSERT_TRUE(ZeptMachineSetSetting("uictrl.log", ""));
    ASSERT_EQ(DevmodeMerge(context, nullptr, 0, rows[i].flags), 1u) << "row " << i;
    EXPECT_EQ(UiCtrlLog(), rows[i].asked ? "open query1 query2 close dispose" : "") << "row " << i;
    EXPECT_EQ(Item(kUiCtrlCopy), rows[i].asked ? 1u : 0u) << "row " << i;
    EXPECT_EQ(Item(kUiCtrlWaterMark), rows[i].asked ? 1u : 0u) << "row " << i;
    EXPECT_EQ(Item(kWaterMark), rows[i].asked ? 0u : 1u) << "row " << i;
  }
}

}  // namespace

}  // namespace test_plugin_merge
