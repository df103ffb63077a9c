// The tool run again and again on one machine: each run loads and unloads the printer's
// interface library, and each must end cleanly with its whole output, also under the
// sanitizers' leak check at exit.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>
#include "tests/support/zeptsim_fixture.h"
#include "zeptsim/users.h"

namespace test_zeptsim_repeat {

namespace {

using zepttest::CommandResult;
using zepttest::RunZeptsim;

class ZeptsimRepeatTest : public zepttest::ZeptsimOfficeTest {
 protected:
  void SetUp() override {
    ZeptsimOfficeTest::SetUp();
    if (HasFatalFailure()) return;
    CommandResult add = RunZeptsim(M() + "user add alice");
    ASSERT_EQ(add.exit, 0) << add.output;
  }
  // dmCopies of alice's stored default devmode; 0 when she has none.
  static short StoredCopies() {
    EXPECT_TRUE(ZeptProcessSetUser("alice", 1));
    HANDLE h = nullptr;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    short copies = 0;
    if (OpenPrinterW((LPWSTR)u"Office", &h, &d)) {
      DWORD needed = 0;
      GetPrinterW(h, 9, nullptr, 0, &needed);
      std::string buf(needed ? needed : 1, '\0');
      if (GetPrinterW(h, 9, (LPBYTE)buf.data(), needed, &needed)) {
        const DEVMODEW *dm = ((const PRINTER_INFO_9W *)buf.data())->pDevMode;
        if (dm) copies = dm->dmCopies;
      }
      ClosePrinter(h);
    }
    ZeptProcessSetUser("Administrator", 1);
    return copies;
  }
};

TEST_F(ZeptsimRepeatTest, SettingsSetThreeTimesInARow) {
  for (int run = 0; run < 3; run++) {
    std::string copies = std::to_string(3 + run);
    CommandResult res = RunZeptsim(M() + "--as alice settings set Office dmCopies=" + copies);
    EXPECT_EQ(res.exit, 0) << "run " << run << ": " << res.output;
    EXPECT_NE(res.output.find("Default settings of printer Office stored for this user"), std::string::npos)
        << "run " << run << ": " << res.output;
    EXPECT_NE(res.output.find("dmCopies                           " + copies + " (asked " + copies + ")"),
              std::string::npos)
        << "run " << run << ": " << res.output;
    EXPECT_NE(res.output.find("Passwords, keys and user codes are never stored"), std::string::npos)
        << "run " << run << ": " << res.output;
    EXPECT_EQ(res.output.find("Sanitizer"), std::string::npos) << "run " << run << ": " << res.output;
    EXPECT_EQ(StoredCopies(), 3 + run) << "run " << run;
  }
}

}  // namespace

}  // namespace test_zeptsim_repeat
