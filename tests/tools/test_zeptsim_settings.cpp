// 'settings set': values merged by the printer's driver and stored as the user's or the
// printer's default devmode; what the driver made of them; secrets never stored; refusals that
// store nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tests/support/machine_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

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
};

TEST_F(ZeptsimSettingsTest, StoresWhatTheDriverMadeOfTheValues) {
  struct Row {
    std::string args;
    int exit;
    const char *output;  // a part of the output
    short userCopies;    // dmCopies of alice's stored default afterwards (0: none)
    short printerCopies; // of the printer's default (0: none)
  };
  const Row rows[] = {
      {"--as alice settings set Office dmCopies=3 zdmNUPPOSTKind=2", 0, "dmCopies                           3 (asked 3)", 3, 0},
      {"--as alice settings set Office DMCOPIES=0", 0, "dmCopies                           1 (asked 0)", 1, 0},
      {"--as alice settings set Office dmPaperSize=12345", 0, "dmPaperSize                        9 (asked 12345)", 1, 0},
      {"--as alice settings set Office zdmJOBPassword=1234 dmCopies=4", 0,
       "zdmJOBPassword                     \"\" (asked 1234), not stored", 4, 0},
      {"--as alice settings set Office dmCopies=x", 2, "dmCopies=x: the value needs a number", 4, 0},  // 4
      {"--as alice settings set Office dmCopies=70000", 2, "out of range", 4, 0},
      {"--as alice settings set Office dmSize=2", 2, "'dmSize' is not a setting", 4, 0},
      {"--as alice settings set Office nothing", 2, "is not NAME=VALUE", 4, 0},
      {"--as alice settings set Office dmCopies=5 --printer-default", 1, "only administrators", 4, 0},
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

}  // namespace
