// 'settings set': values merged by the printer's driver and stored as the user's or the
// printer's default devmode; what the driver made of them; secrets never stored; refusals that
// store nothing. 'settings show': what an application of the user gets, differences from the
// driver's defaults marked; 'settings options': the values the driver offers now. What 'show'
// says agrees with the job the user prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_settings {

namespace {

using Result = zepttest::CommandResult;  // output holds standard output and standard error

Result RunTool(const std::string &args) { return zepttest::RunZeptsim(args); }

class ZeptsimSettingsTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(RunTool(M() + "user add alice").exit, 0);
  }
  // The stored default devmode of `level` as `user` sees it; empty when none.
  static std::vector<BYTE> Stored(const char *user, DWORD level) {
    EXPECT_TRUE(ZeptProcessSetUser(user, 1));
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    EXPECT_TRUE(OpenPrinterW((LPWSTR)u"Office", &h, &d));
    DWORD needed = 0;
    GetPrinterW(h, level, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed ? needed : 1), out;
    if (GetPrinterW(h, level, buf.data(), needed, &needed)) {
      const DEVMODEW *dm = ((const PRINTER_INFO_9W *)buf.data())->pDevMode;
      if (dm) out.assign((const BYTE *)dm, (const BYTE *)dm + dm->dmSize + dm->dmDriverExtra);
    }
    ClosePrinter(h);
    ZeptProcessSetUser("Administrator", 1);
    return out;
  }
  static short Copies(const std::vector<BYTE> &dm) { return dm.empty() ? 0 : ((const DEVMODEW *)dm.data())->dmCopies; }
  static short Orientation(const std::vector<BYTE> &dm) {
    return dm.empty() ? 0 : ((const DEVMODEW *)dm.data())->dmOrientation;
  }
};

// A line of 'settings show': the item, the mark of a value that differs from the driver's
// default, the value.
std::string ShowLine(const char *item, bool differs, const std::string &value) {
  char line[128];
  snprintf(line, sizeof line, "  %-34s %s %s\n", item, differs ? "*" : " ", value.c_str());
  return line;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(ZeptsimSettingsTest, StoresWhatTheDriverMadeOfTheValues) {
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
    short userCopies;    // dmCopies of alice's stored default afterwards (0: none)
    short printerCopies; // of the printer's default (0: none)
  };
  const Row rows[] = {
      {"--as alice settings set Office dmCopies=3 zdmNUPPOSTKind=2", 0, "dmCopies                           3 (asked 3)", 3, 1},
      {"--as alice settings set Office DMCOPIES=0", 1, "DMCOPIES=0: the value is not offered by the driver now (1 to 999); nothing stored", 3, 1},
      {"--as alice settings set Office dmPaperSize=12345", 1, "dmPaperSize=12345: the value is not offered by the driver now (A3, A4, A5, B4, B5, Letter, Legal, Executive, Custom size)", 3, 1},
      {"--as alice settings set Office zdmJOBPassword=1234 dmCopies=4", 0,
       "zdmJOBPassword                     \"\" (asked a secret), not stored", 4, 1},
      {"--as alice settings set Office dmCopies=x", 1, "dmCopies=x: the value needs a number", 4, 1},  // 4
      {"--as alice settings set Office dmCopies=70000", 1, "out of range", 4, 1},
      {"--as alice settings set Office dmSize=2", 2, "'dmSize' is not a setting", 4, 1},
      {"--as alice settings set Office nothing", 2, "is not NAME=VALUE", 4, 1},
      {"--as alice settings set Office dmCopies=5 --printer-default", 1, "only administrators", 4, 1},
      {"settings set Office dmCopies=6 --printer-default", 0, "stored for every user", 4, 6},  // 9
      {"--as alice settings set Nowhere dmCopies=2", 1, "no printer 'Nowhere'", 4, 6},
      {"--as alice settings set Office", 2, "usage: settings set", 4, 6},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result res = RunTool(M() + rows[r].args);
    EXPECT_EQ(res.exit, rows[r].exit) << "row " << r << ": " << res.output;
    EXPECT_NE(res.output.find(rows[r].output), std::string::npos) << "row " << r << ": " << res.output;
    if (res.exit == 0) {
      EXPECT_NE(res.output.find("Passwords, keys and user codes are never stored"), std::string::npos) << "row " << r;
    }
    EXPECT_EQ(Copies(Stored("alice", 9)), rows[r].userCopies) << "row " << r;
    EXPECT_EQ(Copies(Stored("Administrator", 8)), rows[r].printerCopies) << "row " << r;
  }
  // The user's default is in the driver's layout and carries no password.
  std::vector<BYTE> stored = Stored("alice", 9);
  ASSERT_EQ(stored.size(), 1236u);
  const std::string bytes(stored.begin(), stored.end());
  EXPECT_EQ(bytes.find("1234"), std::string::npos);
  EXPECT_EQ(bytes.find(std::string("1\0" "2\0" "3\0" "4\0", 8)), std::string::npos);
}

// A user's stored copies reach the printed job: its job-start commands ask the printer for them.
TEST_F(ZeptsimSettingsTest, StoredCopiesReachThePrintedJob) {
  Result set = RunTool(M() + "--as alice settings set Office dmCopies=3");
  ASSERT_EQ(set.exit, 0) << set.output;
  std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  Result print = RunTool(M() + "--as alice print Office " + text);
  ASSERT_EQ(print.exit, 0) << print.output;
  ASSERT_NE(print.output.find("as job 1 "), std::string::npos) << print.output;
  Result decoded = RunTool(M() + "--as alice job decode Office 1");
  ASSERT_EQ(decoded.exit, 0) << decoded.output;
  EXPECT_NE(decoded.output.find("@PJL SET COPIES=3\\r\\n"), std::string::npos) << decoded.output;
  // Another user without stored settings prints one copy.
  print = RunTool(M() + "print Office " + text);
  ASSERT_EQ(print.exit, 0) << print.output;
  decoded = RunTool(M() + "job decode Office 2");
  ASSERT_EQ(decoded.exit, 0) << decoded.output;
  EXPECT_NE(decoded.output.find("@PJL SET COPIES=1\\r\\n"), std::string::npos) << decoded.output;
}

// After each 'settings set' of one user, 'settings show' and the job that user prints next say
// the same: the settings add up, option names are taken in any case, a form name gives its
// paper, and the job carries the commands of every setting.
TEST_F(ZeptsimSettingsTest, SetThenShowAgreeWithThePrintedJob) {
  struct Row {
    std::string set;                   // the settings alice sets
    std::vector<std::string> shown;    // lines of her 'settings show' afterwards
    std::vector<std::string> printed;  // parts of the job she prints afterwards
  };
  const Row rows[] = {
      {"dmCopies=3",  // the paper of the administrator's locale, from the printer's default
       {ShowLine("dmCopies", true, "3"), ShowLine("dmPaperSize", true, "1 Letter")},
       {"@PJL SET COPIES=3\\r\\n", "@PJL SET PAPER=LETTER\\r\\n", "@PJL SET RESOLUTION=600\\r\\n"}},
      {"dmPaperSize=letter",
       {ShowLine("dmPaperSize", true, "1 Letter"), ShowLine("dmPaperWidth", true, "2159"), ShowLine("dmCopies", true, "3")},
       {"@PJL SET PAPER=LETTER\\r\\n", "@PJL SET COPIES=3\\r\\n"}},
      {"dmFormName=Legal",
       {ShowLine("dmPaperSize", true, "5 Legal"), ShowLine("dmPaperLength", true, "3556"), ShowLine("dmCopies", true, "3")},
       {"@PJL SET PAPER=LEGAL\\r\\n", "@PJL SET COPIES=3\\r\\n"}},
      {"'dmDefaultSource=tray 1' 'dmColor=Black and white'",
       {ShowLine("dmDefaultSource", true, "1 Tray 1"), ShowLine("dmColor", true, "1 Black and white"),
        ShowLine("dmPaperSize", true, "5 Legal")},
       {"@PJL SET MEDIASOURCE=TRAY1\\r\\n", "@PJL SET ECONOMODE=ON\\r\\n", "@PJL SET PAPER=LEGAL\\r\\n"}},
      {"dmPrintQuality=1200 dmOrientation=Landscape",  // 4
       {ShowLine("dmPrintQuality", true, "1200"), ShowLine("dmYResolution", true, "1200"),
        ShowLine("zdmDstResolutionW", true, "1200 1200 dpi"), ShowLine("dmOrientation", true, "2 Landscape"),
        ShowLine("dmDefaultSource", true, "1 Tray 1")},
       {"@PJL SET RESOLUTION=1200\\r\\n", "@PJL SET MEDIASOURCE=TRAY1\\r\\n", "@PJL SET COPIES=3\\r\\n"}},
      {"dmCopies=1 dmPaperSize=9 dmDefaultSource=7 dmColor=colour dmPrintQuality=600 dmOrientation=1",
       {ShowLine("dmCopies", false, "1"), ShowLine("dmPaperSize", false, "9 A4"), ShowLine("dmColor", false, "2 Colour"),
        ShowLine("dmOrientation", false, "1 Portrait"), ShowLine("zdmDstResolutionW", false, "600 600 dpi")},
       {"@PJL SET COPIES=1\\r\\n", "@PJL SET PAPER=A4\\r\\n", "@PJL SET MEDIASOURCE=AUTO\\r\\n",
        "@PJL SET RENDERMODE=COLOR\\r\\n", "@PJL SET RESOLUTION=600\\r\\n"}},
  };
  std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  for (size_t r = 0; r < std::size(rows); r++) {
    Result set = RunTool(M() + "--as alice settings set Office " + rows[r].set);
    ASSERT_EQ(set.exit, 0) << "row " << r << ": " << set.output;
    // --all: the items equal to the driver's defaults show too.
    Result shown = RunTool(M() + "--as alice settings show Office --all");
    ASSERT_EQ(shown.exit, 0) << "row " << r << ": " << shown.output;
    EXPECT_EQ(shown.output.rfind("Settings of printer Office as your applications get them: your stored default", 0), 0u)
        << "row " << r << ": " << shown.output;
    for (const std::string &line : rows[r].shown)
      EXPECT_NE(shown.output.find(line), std::string::npos) << "row " << r << ": no line " << line << shown.output;
    Result print = RunTool(M() + "--as alice print Office " + text);
    ASSERT_EQ(print.exit, 0) << "row " << r << ": " << print.output;
    const std::string job = std::to_string(r + 1);
    ASSERT_NE(print.output.find("as job " + job + " "), std::string::npos) << "row " << r << ": " << print.output;
    Result decoded = RunTool(M() + "--as alice job decode Office " + job);
    ASSERT_EQ(decoded.exit, 0) << "row " << r << ": " << decoded.output;
    for (const std::string &part : rows[r].printed)
      EXPECT_NE(decoded.output.find(part), std::string::npos) << "row " << r << ": no " << part << "\n" << decoded.output;
  }
}

// Collation from the user's settings to the job: the sample model sorts by default, so a job of
// two copies carries COLLATE; 'settings set dmCollate' is taken both ways, and 'settings show', the
// settings API's devmode and the next job agree on it.
TEST_F(ZeptsimSettingsTest, CollationReachesTheJob) {
  struct Row {
    std::string set;      // the printer's default settings the administrator sets first; "" none
    const char *shown;    // dmCollate in 'settings show'
    const char *api;      // the settings API's devmode
    bool collates;        // the job's PJL has COLLATE=ON
  };
  const Row rows[] = {
      {"", "1", "fields=0x0000ff03 paper=1 length=2794 width=2159 quality=600 yres=600 collate=1", true},
      {"dmCollate=0", "0", "fields=0x0000ff03 paper=1 length=2794 width=2159 quality=600 yres=600 collate=0", false},
      {"dmCollate=1", "1", "fields=0x0000ff03 paper=1 length=2794 width=2159 quality=600 yres=600 collate=1", true},
  };
  std::string text = machine->root() + "/letter.txt";
  zepttest::WriteHostFile(text, "Dear reader\n");
  for (size_t r = 0; r < std::size(rows); r++) {
    if (!rows[r].set.empty()) {
      Result set = RunTool(M() + "settings set Office " + rows[r].set + " --printer-default");
      ASSERT_EQ(set.exit, 0) << "row " << r << ": " << set.output;
      EXPECT_NE(set.output.find("dmCollate                          " + rows[r].set.substr(10) + " (asked "),
                std::string::npos) << "row " << r << ": " << set.output;
      EXPECT_EQ(set.output.find("not taken"), std::string::npos) << "row " << r << ": " << set.output;
    }
    // --all: the sort item is listed also where it is the driver's default.
    Result shown = RunTool(M() + "--as alice settings show Office --all");
    ASSERT_EQ(shown.exit, 0) << "row " << r << ": " << shown.output;
    const bool differs = std::string(rows[r].shown) == "0";
    EXPECT_NE(shown.output.find(ShowLine("dmCollate", differs, rows[r].shown)), std::string::npos)
        << "row " << r << ": " << shown.output;
    EXPECT_NE(shown.output.find(ShowLine("zdmFuncSelectSort", differs, rows[r].shown)), std::string::npos)
        << "row " << r << ": " << shown.output;
    Result api = RunTool(M() + "--as alice api Office enable init 16 devmode 4 disable");
    ASSERT_EQ(api.exit, 0) << "row " << r << ": " << api.output;
    EXPECT_NE(api.output.find(std::string("devmode 0x4: 1236 ") + rows[r].api), std::string::npos)
        << "row " << r << ": " << api.output;
    Result print = RunTool(M() + "--as alice print Office " + text + " --copies 2");
    ASSERT_EQ(print.exit, 0) << "row " << r << ": " << print.output;
    Result decoded = RunTool(M() + "--as alice job decode Office " + std::to_string(r + 1));
    ASSERT_EQ(decoded.exit, 0) << "row " << r << ": " << decoded.output;
    EXPECT_NE(decoded.output.find("@PJL SET COPIES=2\\r\\n"), std::string::npos) << "row " << r << decoded.output;
    EXPECT_EQ(decoded.output.find("@PJL SET COLLATE=ON\\r\\n") != std::string::npos, rows[r].collates)
        << "row " << r << ": " << decoded.output;
  }
}

// The form name a devmode of the driver carries is its paper's: the printer's fresh default (the
// administrator's locale gives Letter), a form name set, and a paper set.
TEST_F(ZeptsimSettingsTest, FormNameFollowsThePaper) {
  struct Row {
    std::string set;  // "" nothing
    const char *paper, *form;
  };
  const Row rows[] = {
      {"", "1 Letter", "\"Letter\""},
      {"dmFormName=Legal", "5 Legal", "\"Legal\""},
      {"dmPaperSize=9", "9 A4", "\"A4\""},
      {"dmFormName=letter", "1 Letter", "\"Letter\""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    if (!rows[r].set.empty()) {
      Result set = RunTool(M() + "--as alice settings set Office " + rows[r].set);
      ASSERT_EQ(set.exit, 0) << "row " << r << ": " << set.output;
    }
    Result shown = RunTool(M() + "--as alice settings show Office");
    ASSERT_EQ(shown.exit, 0) << "row " << r << ": " << shown.output;
    for (const std::string &field : {std::string("dmPaperSize"), std::string("dmFormName")}) {
      const std::string value = field == "dmPaperSize" ? rows[r].paper : rows[r].form;
      const bool found = shown.output.find(ShowLine(field.c_str(), true, value)) != std::string::npos ||
                         shown.output.find(ShowLine(field.c_str(), false, value)) != std::string::npos;
      EXPECT_TRUE(found) << "row " << r << ": no " << field << " " << value << "\n" << shown.output;
    }
  }
}

// 'settings options' lists what the driver offers under the user's settings now, the current
// value marked: the model's papers, the trays whose units are installed (none but the first on
// a fresh printer), a number's range, the output resolutions of the model.
TEST_F(ZeptsimSettingsTest, OptionsListWhatTheDriverOffersNow) {
  ASSERT_EQ(RunTool(M() + "--as alice settings set Office dmPaperSize=Letter").exit, 0);
  // Each paper by its form name and its short name where they differ, as every command takes them.
  const std::string papers[] = {"8 A3", "9 A4", "11 A5", "12 B4 (JIS) or B4", "13 B5 (JIS) or B5", "1 Letter", "5 Legal",
                                "7 Executive", "256 Custom size"};
  auto paperList = [&](const char *current) {
    std::string out = "dmPaperSize:\n";
    for (const std::string &p : papers) out += std::string(p == current ? "  * " : "    ") + p + "\n";
    return out;
  };
  struct Row {
    std::string args;
    int exit;
    std::string output;  // the whole output
  };
  const Row rows[] = {
      {"settings options Office dmPaperSize", 0, paperList("1 Letter")},
      {"--as alice settings options Office DMPAPERSIZE", 0, paperList("1 Letter")},
      {"settings options Office dmDefaultSource", 0,
       "dmDefaultSource:\n  * 7 Auto select\n    1 Tray 1\n    4 Bypass tray\n"},
      {"settings options Office dmCopies zdmDstResolutionW dmOrientation", 0,
       "dmCopies: 1 to 999 (now 1)\nzdmDstResolutionW:\n  * 600 600 dpi\n    1200 1200 dpi\ndmOrientation:\n  * 1 Portrait\n    2 Landscape\n"},
      {"settings options Office dmColor", 0, "dmColor:\n  * 2 Colour\n    1 Black and white\n"},
      {"settings options Office dmSize", 2, "zeptsim: 'dmSize' is not a setting of the devmode (see 'settings show')\n"},  // 5
      {"settings options Nowhere", 1, "zeptsim: no printer 'Nowhere'\n"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result got = RunTool(M() + rows[r].args);
    EXPECT_EQ(got.exit, rows[r].exit) << "row " << r << ": " << got.output;
    EXPECT_EQ(got.output, rows[r].output) << "row " << r << "\n" << zepttest::DescribeDifference(rows[r].output, got.output);
  }
  EXPECT_EQ(RunTool(M() + "settings options").exit, 2);  // no printer
  // Without items: every setting that offers a list or a range, among them the papers.
  Result all = RunTool(M() + "--as alice settings options Office");
  ASSERT_EQ(all.exit, 0) << all.output;
  EXPECT_NE(all.output.find(paperList("1 Letter")), std::string::npos) << all.output;
  EXPECT_NE(all.output.find("dmCopies: 1 to 999 (now 1)\n"), std::string::npos) << all.output;
  // A form name: the papers that have a form, by both their names.
  Result forms = RunTool(M() + "settings options Office dmFormName");
  ASSERT_EQ(forms.exit, 0) << forms.output;
  EXPECT_EQ(forms.output.rfind("dmFormName: a paper by name, one of: A3, A4, A5, B4 (JIS) or B4, B5 (JIS) or B5, Letter, "
                               "Legal, Executive (now ",
                               0),
            0u)
      << forms.output;
}

// A value the driver does not take fails with its name and a non-zero exit, and nothing of the
// request is stored, not even the values it took: names it does not know, values it does not
// offer now, values it changes while merging and public fields whose dmFields bit it clears.
TEST_F(ZeptsimSettingsTest, ValuesTheDriverDoesNotTakeStoreNothing) {
  ASSERT_EQ(RunTool(M() + "--as alice settings set Office dmCopies=2").exit, 0);
  struct Row {
    std::string set;
    int exit;
    const char *output;  // a part of the output
  };
  const Row rows[] = {
      {"dmCopies=5 dmPaperSize=70", 1, "zeptsim: dmPaperSize=70: the value is not offered by the driver now (A3, A4, A5, B4, B5, Letter, Legal, Executive, Custom size); nothing stored\n"},
      {"dmCopies=5 'dmDefaultSource=Tray 2'", 1, "zeptsim: dmDefaultSource=Tray 2: the value is not offered by the driver now (Auto select, Tray 1, Bypass tray); nothing stored\n"},
      {"dmCopies=5 dmPaperSize=A6", 1, "zeptsim: dmPaperSize=A6: the value names no paper of the printer (A3, A4, A5, B4 (JIS) or B4, B5 (JIS) or B5, Letter, Legal, Executive, Custom size); nothing stored\n"},
      {"dmCopies=5 dmFormName=Nope", 1, "zeptsim: dmFormName=Nope: the value names no paper of the printer (A3, A4, A5, B4 (JIS) or B4, B5 (JIS) or B5, Letter, Legal, Executive, Custom size); nothing stored\n"},
      {"dmCopies=5 dmYResolution=1200", 1, "  dmYResolution                      600 (asked 1200), not taken\n"},  // 4
      {"dmCopies=5 dmYResolution=1200", 1, "zeptsim: the driver did not take dmYResolution=1200\n"},
      {"dmCopies=5 dmOrientation=0", 1, "zeptsim: dmOrientation=0: the value is not offered by the driver now (Portrait, Landscape); nothing stored\n"},
      // The merge keeps the value but clears its dmFields bit: the next merge would drop it.
      {"dmCopies=5 dmScale=90", 1, "  dmScale                            90 (asked 90), not taken\n"},
      {"dmCopies=5 dmScale=90", 1, "zeptsim: the driver did not take dmScale=90\n"},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    Result res = RunTool(M() + "--as alice settings set Office " + rows[r].set);
    EXPECT_EQ(res.exit, rows[r].exit) << "row " << r << ": " << res.output;
    EXPECT_NE(res.output.find(rows[r].output), std::string::npos) << "row " << r << ": " << res.output;
    EXPECT_EQ(res.output.find("stored for this user"), std::string::npos) << "row " << r << ": " << res.output;
    EXPECT_EQ(Copies(Stored("alice", 9)), 2) << "row " << r;
  }
  // The same values the driver takes are stored.
  Result ok = RunTool(M() + "--as alice settings set Office dmCopies=5 dmOrientation=2");
  EXPECT_EQ(ok.exit, 0) << ok.output;
  EXPECT_EQ(Copies(Stored("alice", 9)), 5);
  EXPECT_EQ(Orientation(Stored("alice", 9)), 2);
}

// 'settings show' says where the settings come from and marks what differs from the driver's
// defaults; items the catalogue does not name appear only with --all; --raw gives the bytes of
// the same devmode.
TEST_F(ZeptsimSettingsTest, ShowMarksWhatDiffersAndNamesTheOrigin) {
  struct Row {
    std::string setup;  // a command run before, or empty
    std::string show;   // the show command's arguments after "settings show Office"
    const char *origin; // the first line's end
    std::string line;   // a line of the output
  };
  const Row rows[] = {
      {"", "", "the printer's stored default, merged by the driver\n", ShowLine("dmCopies", false, "1")},
      {"settings set Office dmCopies=6 --printer-default", "--as alice", "the printer's stored default, merged by the driver\n",
       ShowLine("dmCopies", true, "6")},
      {"--as alice settings set Office dmCopies=2", "--as alice", "your stored default, merged by the driver\n",
       ShowLine("dmCopies", true, "2")},
      {"", "", "the printer's stored default, merged by the driver\n", ShowLine("dmCopies", true, "6")},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    if (!rows[r].setup.empty()) {
      ASSERT_EQ(RunTool(M() + rows[r].setup).exit, 0) << "row " << r;
    }
    Result shown = RunTool(M() + rows[r].show + " settings show Office");
    ASSERT_EQ(shown.exit, 0) << "row " << r << ": " << shown.output;
    const std::string first = "Settings of printer Office as your applications get them: " + std::string(rows[r].origin);
    EXPECT_EQ(shown.output.rfind(first, 0), 0u) << "row " << r << ": " << shown.output;
    EXPECT_NE(shown.output.find(rows[r].line), std::string::npos) << "row " << r << ": " << shown.output;
  }
  // The printer's default differs from the driver's defaults only in the paper (its form name with
  // it), unit and locale its initialisation chose for the administrator's locale.
  ASSERT_EQ(RunTool(M() + "settings set Office dmCopies=1 --printer-default").exit, 0);
  Result plain = RunTool(M() + "settings show Office");
  Result all = RunTool(M() + "settings show Office --all");
  ASSERT_EQ(plain.exit, 0) << plain.output;
  ASSERT_EQ(all.exit, 0) << all.output;
  size_t unnamed = 0, marked = 0;
  for (const std::string &line : Lines(all.output)) {
    if (line.size() > 38 && line[0] == ' ' && line[1] == ' ' && isdigit((unsigned char)line[2])) unnamed++;
    if (line.size() > 38 && line[0] == ' ' && line[37] == '*') {
      marked++;
      EXPECT_TRUE(line.find("Paper") != std::string::npos || line.find("dmFormName") != std::string::npos ||
                  line.find("zdmDspUnit") != std::string::npos || line.find("zdmLocaleID") != std::string::npos)
          << line;
    }
  }
  EXPECT_GT(unnamed, 0u) << all.output;
  EXPECT_GT(marked, 0u) << all.output;
  // Without --all: every public field, of the rest only what differs (no unnamed item), and a
  // last line that counts the items left out.
  size_t allItems = 0, plainItems = 0;
  bool pastPublic = false;
  for (const std::string &line : Lines(all.output)) allItems += line.rfind("  ", 0) == 0;
  for (const std::string &line : Lines(plain.output)) {
    if (line == "Private fields:") pastPublic = true;
    if (line.rfind("  ", 0) != 0) continue;
    plainItems++;
    EXPECT_FALSE(line.size() > 2 && isdigit((unsigned char)line[2])) << line;
    if (pastPublic) {
      EXPECT_EQ(line.size() > 37 ? line[37] : ' ', '*') << line;
    }
  }
  for (const std::string &line : Lines(all.output)) {
    if (line.size() > 38 && line[0] == ' ' && line[37] == '*') {
      EXPECT_NE(plain.output.find("\n" + line + "\n"), std::string::npos) << line;
    }
  }
  EXPECT_GT(plainItems, 30u) << plain.output;  // the public fields
  EXPECT_NE(plain.output.find("\n(" + std::to_string(allItems - plainItems - unnamed) +
                              " more items as the driver's defaults: 'zeptsim settings show Office --all' lists every "
                              "item)\n"),
            std::string::npos)
      << plain.output;
  // --raw: the 1236 bytes, 16 to a line.
  Result raw = RunTool(M() + "settings show Office --raw");
  ASSERT_EQ(raw.exit, 0) << raw.output;
  std::vector<std::string> rawLines = Lines(raw.output);
  ASSERT_EQ(rawLines.size(), 78u);
  EXPECT_EQ(rawLines[0].rfind("0000  ", 0), 0u) << rawLines[0];
  EXPECT_EQ(rawLines[77], "04d0  " + rawLines[77].substr(6, 8)) << rawLines[77];
}

}  // namespace

namespace {

// Two 'settings set' of different settings run at once, eight rounds: the stored default keeps
// both changes every time, as each command reads, changes and stores it under the driver's lock.
TEST_F(ZeptsimSettingsTest, TwoSetsAtOnceKeepBothChanges) {
  const std::string tool = std::string(ZEPT_ZEPTSIM_PATH) + " " + M() + "--as alice settings set Office ";
  for (int round = 0; round < 8; round++) {
    const std::string copies = std::to_string(round + 2), orientation = round % 2 ? "1" : "2";
    zepttest::CommandResult both = zepttest::RunCommand("(" + tool + "dmCopies=" + copies + " >/dev/null 2>&1 & " + tool +
                                                        "dmOrientation=" + orientation + " >/dev/null 2>&1 & wait)");
    ASSERT_EQ(both.exit, 0) << "round " << round;
    const std::vector<BYTE> stored = Stored("alice", 9);
    ASSERT_GE(stored.size(), sizeof(DEVMODEW)) << "round " << round;
    const DEVMODEW *dm = (const DEVMODEW *)stored.data();
    EXPECT_EQ(dm->dmCopies, std::stoi(copies)) << "round " << round;
    EXPECT_EQ(dm->dmOrientation, std::stoi(orientation)) << "round " << round;
  }
}

}  // namespace

}  // namespace test_zeptsim_settings
