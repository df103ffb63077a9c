// The UI plug-ins: the authentication plug-in's identifier in printer data (case counts), its
// install path from the plug-in list (case ignored, a path that does not fit is absent), and the
// UI-control plug-ins' answers taking over the copy-guard and watermark choices; the
// authentication page's plug-in loaded, run with its block, its page handed to the sheet's
// callback and released again.
#include <gtest/gtest.h>

#include <compstui.h>

#include <string>
#include <vector>

#include "companions/tbui_test/tbui_test.h"
#include "companions/tbui_test_files.h"
#include "companions/uictrl_test_files.h"
#include "tests/devicecomm/bidi_test_support.h"
#include "ui64/devicecomm/plugin_ui.h"

namespace test_plugin_ui {

namespace {

using bidites::BidiTest;

// Runs the plug-in lookups, the UI-control query and the authentication page against printer data,
// an ini file and test DLLs set up on a simulated machine. PluginUiTest writes the plug-in
// identifiers and reads back the calls a test plug-in logged. PluginAuthTest builds on it with a
// setup in which a run succeeds, so that each failing row spoils one thing. The sheet's callback
// reports through two globals, which are reset in SetUp. A run can leave its plug-in loaded, so
// unloading has to come before the next row and before the base fixture's teardown.
class PluginUiTest : public BidiTest {
 protected:
  // One file holds both plug-in lists. A list section (FenkoUI or UIControl) has Count and
  // PluginID0 onwards, and each identifier names a further section whose InstallPath is relative
  // to the driver directory.
  const std::u16string kIni = prntest::InDriverFolder(u"ZEPTPLUG.ini");
  // Count and identifiers are set independently, so a test can make them disagree: a negative
  // count stores no count, and an empty identifier leaves a gap at its index. Old values go first,
  // or a row would see those of the row before.
  void SetIds(int count, const std::vector<std::u16string> &ids) {
    DeletePrinterDataW(printer, (LPWSTR)u"PluginIDCount");
    // Only indexes 0 to 3 are cleared, so a longer list needs a higher bound here. The name is
    // built from a single digit.
    for (int i = 0; i < 4; i++) DeletePrinterDataW(printer, (LPWSTR)(u"PluginID" + std::u16string(1, u'0' + i)).c_str());
    if (count >= 0) SetPrinterDword(u"PluginIDCount", (DWORD)count);
    for (size_t i = 0; i < ids.size(); i++) {
      if (ids[i].empty()) continue;
      std::u16string name = u"PluginID" + std::u16string(1, u'0' + (char16_t)i);
      // The size is in bytes and includes the closing zero: "other" has 5 characters and is stored
      // as 12 bytes.
      ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)name.c_str(), REG_SZ, (LPBYTE)ids[i].c_str(),
                                                      (DWORD)((ids[i].size() + 1) * 2)));
    }
  }
  std::string Log() {
    char buffer[512] = {};
    ZeptMachineGetSetting("uictrl.log", "", buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(PluginUiTest, AuthenticationPluginListedInPrinterData) {
  struct Row {
    int count;
    std::vector<std::u16string> ids;
    BOOL listed;
  };
  const Row rows[] = {
      {1, {u"com.zorva.zept.fenkoui"}, TRUE},
      {1, {u"COM.zorva.zept.fenkoui"}, FALSE},  // the compare is exact
      {2, {u"other", u"com.zorva.zept.fenkoui"}, TRUE},
      {2, {u"", u"com.zorva.zept.fenkoui"}, FALSE},  // a missing value ends the search
      {-1, {u"com.zorva.zept.fenkoui"}, FALSE},  // 4: no count
      {1, {std::u16string(200, u'x')}, FALSE},   // longer than the buffer
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetIds(rows[i].count, rows[i].ids);
    EXPECT_EQ(PluginAuthIsListed(context), rows[i].listed) << "row " << i;
  }
}

// On failure the caller's buffer must hold an empty string, which is why the rows that find
// nothing still compare the text.
TEST_F(PluginUiTest, AuthenticationPluginInstallPath) {
  struct Row {
    const char16_t *id;
    std::u16string path;  // ini InstallPath, relative to the driver directory
    BOOL found;
    std::string expected;
  };
  // This prefix is 40 characters long, and the length rows depend on that: 40 + 219 = 259 still
  // leaves room for the zero in a 260-byte buffer, while 40 + 220 fills it.
  const std::string dir = "C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
  const Row rows[] = {
      {u"com.zorva.zept.fenkoui", u"fenko.dll", TRUE, dir + "fenko.dll"},
      {u"COM.ZORVA.ZEPT.FENKOUI", u"sub\\fenko.dll", TRUE, dir + "sub\\fenko.dll"},  // any case
      {u"com.zorva.zept.other", u"fenko.dll", FALSE, ""},
      {u"com.zorva.zept.fenkoui", std::u16string(219, u'f'), TRUE, dir + std::string(219, 'f')},  // 259 bytes
      {u"com.zorva.zept.fenkoui", std::u16string(220, u'f'), FALSE, ""},  // 4: 260 bytes, no room for the zero
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The file is rebuilt for each row; otherwise an InstallPath section from an earlier row could
    // still answer for the identifier.
    DeleteFileW(kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"Count", u"1", kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"PluginID0", rows[i].id, kIni.c_str());
    WritePrivateProfileStringW(rows[i].id, u"InstallPath", rows[i].path.c_str(), kIni.c_str());
    char out[260] = {};
    EXPECT_EQ(PluginAuthGetInstallPath(context, out), rows[i].found) << "row " << i;
    EXPECT_EQ(std::string(out), rows[i].expected) << "row " << i;
  }
}

// The first listed plug-in has no file on disk, so every row also shows that one that cannot be
// loaded is passed over and the next is still asked.
TEST_F(PluginUiTest, UiControlTakesOverCopyGuardAndWatermark) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kUiControlTestPlugin, prntest::InDriverFolder(u"uictrl.dll")));
  WritePrivateProfileStringW(u"UIControl", u"Count", u"2", kIni.c_str());
  WritePrivateProfileStringW(u"UIControl", u"PluginID0", u"missing", kIni.c_str());
  WritePrivateProfileStringW(u"missing", u"InstallPath", u"nothere.dll", kIni.c_str());
  WritePrivateProfileStringW(u"UIControl", u"PluginID1", u"ctl", kIni.c_str());
  WritePrivateProfileStringW(u"ctl", u"InstallPath", u"uictrl.dll", kIni.c_str());
  struct Row {
    const char *answers;
    ULONGLONG copyGuard, waterMarkCtrl, copyProtect, waterMark;  // items 541, 542, 79, 60
    const char *log;
  };
  // A granted choice sets its control item and clears the user's own: "copy" gives 541 = 1 and 79
  // = 0, and leaves 60 at 1. The log shows how far the query got: a failed open is not followed by
  // a close, "zero" closes without asking, and "fail" asks both questions but its answer does not
  // count. Dispose comes last in each case.
  const Row rows[] = {
      {"", 0, 0, 1, 1, "open query1 query2 close dispose"},
      {"copy", 1, 0, 0, 1, "open query1 query2 close dispose"},
      {"watermark", 0, 1, 1, 0, "open query1 query2 close dispose"},
      {"copy watermark", 1, 1, 0, 0, "open query1 query2 close dispose"},
      {"noopen copy", 0, 0, 1, 1, "open dispose"},  // 4
      {"zero copy", 0, 0, 1, 1, "open close dispose"},
      {"fail copy", 0, 0, 1, 1, "open query1 query2 close dispose"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptMachineSetSetting("uictrl.answers", rows[i].answers));
    ASSERT_TRUE(ZeptMachineSetSetting("uictrl.log", ""));
    // 7 is a value the query never produces here, so an expected 0 proves that the item was
    // written and not merely left alone.
    for (WORD id : {541, 542}) ItemSetValueById(context, id, 7);
    // These start switched on, because the query's effect on them is to switch them off.
    for (WORD id : {79, 60}) ItemSetValueById(context, id, 1);
    PluginUiControlQuery(context);
    EXPECT_EQ(Item(541), rows[i].copyGuard) << "row " << i;
    EXPECT_EQ(Item(542), rows[i].waterMarkCtrl) << "row " << i;
    EXPECT_EQ(Item(79), rows[i].copyProtect) << "row " << i;
    EXPECT_EQ(Item(60), rows[i].waterMark) << "row " << i;
    EXPECT_EQ(Log(), rows[i].log) << "row " << i;
  }
}

// The common UI's callback as the sheet keeps it: records each call and answers with gAddAnswer.
struct SheetCall {
  HANDLE sheet;
  UINT function;
  LPARAM first, second;
};
// The callback has no parameter for a test object, so its records have to be global.
std::vector<SheetCall> gSheetCalls;
// Nonzero means the sheet took the page. With 0 the run has to fail and release the plug-in.
LONG_PTR gAddAnswer = 1;
LONG_PTR CALLBACK SheetFunction(HANDLE sheet, UINT function, LPARAM first, LPARAM second) {
  gSheetCalls.push_back({sheet, function, first, second});
  return gAddAnswer;
}

// The printer's driver with model values in the supported-model table.
constexpr DriverModelEntry kModelRows[] = {{prntest::kDriver, {0x1111, 0x2222, 0x3333}, 0, 0}};
const DriverModelTable kModels = {1, kModelRows};
constexpr DriverModelEntry kOtherRows[] = {{u"Zept Z2200", {0, 0, 0}, 0, 0}};
// Its only row names another driver, so the printer's driver finds no model values in it.
const DriverModelTable kOtherModels = {1, kOtherRows};

class PluginAuthTest : public PluginUiTest {
 protected:
  // The base fixture comes first because it supplies the machine, printer and context used below.
  // The UI-control DLL is installed as well, to serve as a file that loads but lacks the
  // authentication plug-in's exports.
  void SetUp() override {
    PluginUiTest::SetUp();
    ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kAuthUiTestPlugin, prntest::InDriverFolder(u"tbui.dll")));
    ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kUiControlTestPlugin, prntest::InDriverFolder(u"uictrl.dll")));
    Listed(true);
    Installed(u"tbui.dll");
    context->descriptor->slots[DESC_MODEL_TABLE].models = &kModels;
    context->workArea->sheet.function = (void *)SheetFunction;
    context->workArea->sheet.handle = kSheet;
    gSheetCalls.clear();
    gAddAnswer = 1;
  }
  // Unloading needs the context, so it precedes the base teardown. It also covers a test that
  // stopped early at a failed assertion, and does nothing if the plug-in is already released.
  void TearDown() override {
    PluginAuthUiUnload(context);
    PluginUiTest::TearDown();
  }
  // Switching off stores a different identifier and keeps the count at 1, so the search runs and
  // finds no match.
  void Listed(bool on) { SetIds(1, {on ? u"com.zorva.zept.fenkoui" : u"com.zorva.zept.other"}); }
  // A null path leaves no ini file at all.
  void Installed(const char16_t *path) {
    DeleteFileW(kIni.c_str());
    if (!path) return;
    WritePrivateProfileStringW(u"FenkoUI", u"Count", u"1", kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"PluginID0", u"com.zorva.zept.fenkoui", kIni.c_str());
    WritePrivateProfileStringW(u"com.zorva.zept.fenkoui", u"InstallPath", path, kIni.c_str());
  }
  std::string Setting(const char *key) {
    char buffer[512] = {};
    ZeptMachineGetSetting(key, "", buffer, sizeof buffer);
    return buffer;
  }
  // Asks the system, not the block, whether the DLL is in the process. GetModuleHandleW adds no
  // reference, so the check itself cannot keep the library loaded.
  bool Loaded() { return GetModuleHandleW(prntest::InDriverFolder(u"tbui.dll").c_str()) != nullptr; }
  const PluginAuthBlock &Block() { return context->workArea->pluginAuth; }

  // Just a recognisable value: the test checks that it reaches the callback unchanged.
  HANDLE const kSheet = (HANDLE)0x5E5E;
};

// The run's outcomes: what the plug-in was asked (its log), what the sheet got, and that a
// failed run leaves nothing loaded.
TEST_F(PluginAuthTest, RunAddsThePageOrReleasesThePlugin) {
  struct Row {
    const char *answers;
    int setup;  // 0 none; 1 not listed; 2 not installed; 3 no model row; 4 no callback; 5 callback
                // refuses; 6 install path without the exports
    BOOL result;
    const char *log;
    DWORD listed, installed;
  };
  // Each log stops at the stage that failed, and only what was obtained is given back: without a
  // handle there is a dispose but no destroy, and without an interface or table there is neither.
  // Both facts are recorded even if one is 0, and a missing model row ends the run before the
  // plug-in is called.
  const Row rows[] = {
      {"", 0, TRUE, "get create run", 1, 1},
      {"nointerface", 0, FALSE, "get", 1, 1},
      {"notable", 0, FALSE, "get", 1, 1},
      {"nohandle", 0, FALSE, "get create dispose", 1, 1},
      {"failrun", 0, FALSE, "get create run destroy dispose", 1, 1},  // 4
      {"", 1, FALSE, "", 0, 1},
      {"", 2, FALSE, "", 1, 0},
      {"", 3, FALSE, "", 1, 1},
      {"", 4, FALSE, "get create run destroy dispose", 1, 1},
      {"", 5, FALSE, "get create run destroy dispose", 1, 1},  // 9
      {"", 6, FALSE, "", 1, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Listed(r.setup != 1);
    Installed(r.setup == 2 ? nullptr : r.setup == 6 ? u"uictrl.dll" : u"tbui.dll");
    context->descriptor->slots[DESC_MODEL_TABLE].models = r.setup == 3 ? &kOtherModels : &kModels;
    context->workArea->sheet.function = r.setup == 4 ? nullptr : (void *)SheetFunction;
    gAddAnswer = r.setup == 5 ? 0 : 1;
    gSheetCalls.clear();
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.answers", r.answers));
    // The plug-in appends to its log, so it must be emptied for each row.
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.log", ""));
    EXPECT_EQ(PluginAuthUiRun(context), r.result) << "row " << i;
    EXPECT_EQ(Setting("tbui.log"), r.log) << "row " << i;
    EXPECT_EQ(Block().listed, r.listed) << "row " << i;
    EXPECT_EQ(Block().installed, r.installed) << "row " << i;
    // The sheet is called only after the page ran successfully, so "failrun" and the missing
    // callback count no call, while a refusing callback counts one.
    const bool offered = r.result || r.setup == 5;  // the page ran
    ASSERT_EQ(gSheetCalls.size(), offered ? 1u : 0u) << "row " << i;
    if (offered) {
      EXPECT_EQ(gSheetCalls[0].sheet, kSheet) << "row " << i;
      EXPECT_EQ(gSheetCalls[0].function, (UINT)CPSFUNC_ADD_HPROPSHEETPAGE) << "row " << i;
      EXPECT_EQ((ULONGLONG)gSheetCalls[0].first, TBUI_TEST_PAGE) << "row " << i;
    }
    EXPECT_EQ(Block().library != nullptr, r.result == TRUE) << "row " << i;
    EXPECT_EQ(Loaded(), r.result == TRUE) << "row " << i;
    // After a failed row this also shows that unloading with nothing held does no harm; after a
    // good one it clears the way for the next row.
    PluginAuthUiUnload(context);
    EXPECT_FALSE(Loaded()) << "row " << i;
  }
}

// The 40-byte block the page runs with: size, the printer's name, the permission and colour
// facts, the authentication mode, the model values and the fixed kind and version.
TEST_F(PluginAuthTest, RunBlockBytes) {
  struct Row {
    BYTE noPermission;
    ULONGLONG color, authMode;
    const char *tail;  // bytes 16-39 in hex
  };
  // The first tail reads as three 32-bit ones, then the model values 1111, 2222 and 3333 from
  // kModelRows. The permission input is inverted: noPermission 0 gives 1, and noPermission 1 gives
  // 0. The remaining six bytes are the same in both rows.
  const Row rows[] = {
      {0, 1, 1, "010000000100000001000000111122223333110001000000"},
      {1, 0, 0, "000000000000000000000000111122223333110001000000"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DevmodeSetEnvNoPermission(context, rows[i].noPermission);
    ItemSetValueById(context, 234, rows[i].color);  // zdmMachineTypeColor
    ItemSetValueById(context, 10354, rows[i].authMode);  // zdmPrnFuncAuthenticationMode
    ASSERT_TRUE(ZeptMachineSetSetting("tbui.answers", ""));
    ASSERT_TRUE(PluginAuthUiRun(context)) << "row " << i;
    const std::string block = Setting("tbui.block");
    // Two hex digits per byte: 40 bytes make 80 characters.
    ASSERT_EQ(block.size(), 80u) << "row " << i;
    // 28 hex is 40, the block's own size, low byte first. Bytes 8 to 15 are not compared; the tail
    // starts at character 32, which is byte 16, and the printer's name is checked through its own
    // setting.
    EXPECT_EQ(block.substr(0, 16), "2800000000000000") << "row " << i;
    EXPECT_EQ(block.substr(32), rows[i].tail) << "row " << i;
    EXPECT_EQ(Setting("tbui.printer"), printerscript::Utf8(prntest::kPrinter)) << "row " << i;
    PluginAuthUiUnload(context);
  }
}

// The release: handle destroyed, table given back, library freed, once; a second run replaces a
// plug-in still held instead of losing it.
TEST_F(PluginAuthTest, UnloadReleasesOnce) {
  ASSERT_TRUE(ZeptMachineSetSetting("tbui.answers", ""));
  ASSERT_TRUE(ZeptMachineSetSetting("tbui.log", ""));
  ASSERT_TRUE(PluginAuthUiRun(context));
  ASSERT_TRUE(PluginAuthUiRun(context));
  // The second run's destroy and dispose come before its get, so the old plug-in is gone before
  // the new one is asked.
  EXPECT_EQ(Setting("tbui.log"), "get create run destroy dispose get create run");
  PluginAuthUiUnload(context);
  EXPECT_EQ(Setting("tbui.log"), "get create run destroy dispose get create run destroy dispose");
  EXPECT_EQ(Block().library, nullptr);
  EXPECT_EQ(Block().ops, nullptr);
  EXPECT_EQ(Block().handle, nullptr);
  EXPECT_FALSE(Loaded());
  // Unloading again must leave the log as it was, since the handle and table were already given
  // back.
  PluginAuthUiUnload(context);
  EXPECT_EQ(Setting("tbui.log"), "get create run destroy dispose get create run destroy dispose");
}

}  // namespace

}  // namespace test_plugin_ui
