// The UI plug-ins: the authentication plug-in's identifier in printer data (case counts), its
// install path from the plug-in list (case ignored, a path that does not fit is absent), and the
// UI-control plug-ins' answers taking over the copy-guard and watermark choices.
#include <gtest/gtest.h>

#include <string>

#include "companions/uictrl_test_files.h"
#include "tests/devicecomm/bidi_test_support.h"
#include "ui64/devicecomm/plugin_ui.h"

namespace {

using bidites::BidiTest;

class PluginUiTest : public BidiTest {
 protected:
  const std::u16string kIni = prntest::InDriverFolder(u"ZEPTPLUG.ini");
  void SetIds(int count, const std::vector<std::u16string> &ids) {
    DeletePrinterDataW(printer, (LPWSTR)u"PluginIDCount");
    for (int i = 0; i < 4; i++) DeletePrinterDataW(printer, (LPWSTR)(u"PluginID" + std::u16string(1, u'0' + i)).c_str());
    if (count >= 0) SetPrinterDword(u"PluginIDCount", (DWORD)count);
    for (size_t i = 0; i < ids.size(); i++) {
      if (ids[i].empty()) continue;
      std::u16string name = u"PluginID" + std::u16string(1, u'0' + (char16_t)i);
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

TEST_F(PluginUiTest, AuthenticationPluginInstallPath) {
  struct Row {
    const char16_t *id;
    std::u16string path;  // ini InstallPath, relative to the driver directory
    BOOL found;
    std::string expected;
  };
  const std::string dir = "C:\\Windows\\System32\\spool\\drivers\\x64\\3\\";
  const Row rows[] = {
      {u"com.zorva.zept.fenkoui", u"fenko.dll", TRUE, dir + "fenko.dll"},
      {u"COM.ZORVA.ZEPT.FENKOUI", u"sub\\fenko.dll", TRUE, dir + "sub\\fenko.dll"},  // any case
      {u"com.zorva.zept.other", u"fenko.dll", FALSE, ""},
      {u"com.zorva.zept.fenkoui", std::u16string(219, u'f'), TRUE, dir + std::string(219, 'f')},  // 259 bytes
      {u"com.zorva.zept.fenkoui", std::u16string(220, u'f'), FALSE, ""},  // 4: 260 bytes, no room for the zero
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"Count", u"1", kIni.c_str());
    WritePrivateProfileStringW(u"FenkoUI", u"PluginID0", rows[i].id, kIni.c_str());
    WritePrivateProfileStringW(rows[i].id, u"InstallPath", rows[i].path.c_str(), kIni.c_str());
    char out[260] = {};
    EXPECT_EQ(PluginAuthGetInstallPath(context, out), rows[i].found) << "row " << i;
    EXPECT_EQ(std::string(out), rows[i].expected) << "row " << i;
  }
}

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
    for (WORD id : {541, 542}) ItemSetValueById(context, id, 7);
    for (WORD id : {79, 60}) ItemSetValueById(context, id, 1);
    PluginUiControlQuery(context);
    EXPECT_EQ(Item(541), rows[i].copyGuard) << "row " << i;
    EXPECT_EQ(Item(542), rows[i].waterMarkCtrl) << "row " << i;
    EXPECT_EQ(Item(79), rows[i].copyProtect) << "row " << i;
    EXPECT_EQ(Item(60), rows[i].waterMark) << "row " << i;
    EXPECT_EQ(Log(), rows[i].log) << "row " << i;
  }
}

}  // namespace
