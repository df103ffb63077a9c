// The printer's default devmode (level 8, shared with level 2) and each user's own default
// (level 9): the size ladder, who may set which, users kept apart, malformed devmodes.
#include <cstring>

#include "tests/platform/winspool/spool_fixture.h"

namespace test_default_devmodes {

namespace {

using namespace spooltest;

// Round-trips devmodes through SetPrinterW and GetPrinterW and compares them byte for byte,
// private part included. Levels 8 and 9 both carry a single devmode pointer, so one Get and Set
// pair serves the printer's default and the user's own. The tests expect level 8 to start out
// equal to the fixture's devmode and level 9 to start out null. After each switch of user a new
// handle is opened, and the levels are read through it.
class DefaultDevmodeTest : public SpoolTest {
 protected:
  // The devmode of level 8 or 9 as bytes (public and private part); empty when null.
  static std::vector<BYTE> Get(HANDLE h, DWORD level) {
    DWORD needed = 0;
    GetPrinterW(h, level, nullptr, 0, &needed);
    std::vector<BYTE> buf(needed ? needed : 1);
    EXPECT_TRUE(GetPrinterW(h, level, buf.data(), needed, &needed)) << "level " << level << " " << GetLastError();
    const DEVMODEW *dm = ((const PRINTER_INFO_8W *)buf.data())->pDevMode;
    if (!dm) return {};
    // The devmode lies inside buf, which ends with this call, so its dmSize + dmDriverExtra bytes
    // are copied out.
    return std::vector<BYTE>((const BYTE *)dm, (const BYTE *)dm + dm->dmSize + dm->dmDriverExtra);
  }
  static BOOL Set(HANDLE h, DWORD level, std::vector<BYTE> *dm) {
    // A null dm still passes a valid structure, holding a null pointer: level 9 takes that as
    // removal, level 8 refuses it.
    PRINTER_INFO_9W info = {dm ? (DEVMODEW *)dm->data() : nullptr};
    return SetPrinterW(h, level, (LPBYTE)&info, 0);
  }
};

TEST_F(DefaultDevmodeTest, LevelEightIsThePrintersDevmodeWithTheLadder) {
  HANDLE h = Open(kPrinter, PRINTER_ACCESS_USE);
  // One pointer plus the whole devmode, which must follow the structure directly with no gap.
  const DWORD want = sizeof(PRINTER_INFO_8W) + (DWORD)devmode.size();
  std::vector<BYTE> buf =
      RunLadder([&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterW(h, 8, b, cb, n); }, want, "level 8");
  ASSERT_FALSE(buf.empty());
  const DEVMODEW *dm = ((const PRINTER_INFO_8W *)buf.data())->pDevMode;
  ASSERT_EQ((const BYTE *)dm, buf.data() + sizeof(PRINTER_INFO_8W));
  EXPECT_EQ(0, memcmp(dm, devmode.data(), devmode.size()));
  // Level 9 without a stored default answers a null devmode.
  RunLadder([&](LPBYTE b, DWORD cb, LPDWORD n) { return GetPrinterW(h, 9, b, cb, n); }, sizeof(PRINTER_INFO_9W),
            "level 9");
  ClosePrinter(h);
}

TEST_F(DefaultDevmodeTest, WhoMaySetWhich) {
  std::vector<BYTE> printerDefault = MakeDevmode(kPrinter, 20);
  // Differs from printerDefault, so a mix-up of the two levels would show in the comparisons
  // below.
  std::vector<BYTE> aliceDefault = MakeDevmode(kPrinter, 4);
  ((DEVMODEW *)aliceDefault.data())->dmCopies = 3;
  As("alice");
  HANDLE user = Open(kPrinter, PRINTER_ACCESS_USE);
  // A known value beforehand shows that the failing call itself set the error.
  SetLastError(kPoison);
  EXPECT_FALSE(Set(user, 8, &printerDefault));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  ASSERT_TRUE(Set(user, 9, &aliceDefault)) << GetLastError();
  EXPECT_EQ(Get(user, 9), aliceDefault);
  EXPECT_EQ(Get(user, 8), devmode);  // the printer's stays
  ClosePrinter(user);

  As("Administrator");
  HANDLE admin = Open(kPrinter, PRINTER_ALL_ACCESS);
  EXPECT_TRUE(Get(admin, 9).empty()) << "another user's default is not the administrator's";
  ASSERT_TRUE(Set(admin, 8, &printerDefault)) << GetLastError();
  EXPECT_EQ(Get(admin, 8), printerDefault);
  DWORD needed = 0;
  GetPrinterW(admin, 2, nullptr, 0, &needed);
  std::vector<BYTE> level2(needed);
  ASSERT_TRUE(GetPrinterW(admin, 2, level2.data(), needed, &needed));
  const DEVMODEW *dm2 = ((const PRINTER_INFO_2W *)level2.data())->pDevMode;
  ASSERT_NE(dm2, nullptr);
  EXPECT_EQ(0, memcmp(dm2, printerDefault.data(), printerDefault.size())) << "level 2 shows the same devmode";
  ClosePrinter(admin);

  As("alice");
  user = Open(kPrinter, PRINTER_ACCESS_USE);
  // Alice's default outlives both her closed handle and the administrator's change of the
  // printer's default.
  EXPECT_EQ(Get(user, 9), aliceDefault);
  ASSERT_TRUE(Set(user, 9, nullptr)) << "a null devmode removes the user's default";
  EXPECT_TRUE(Get(user, 9).empty());
  ClosePrinter(user);
}

TEST_F(DefaultDevmodeTest, MalformedRequestsAreRefused) {
  HANDLE h = Open(kPrinter, PRINTER_ALL_ACCESS);
  // 40 bytes end inside dmDeviceName, which alone takes 64 (32 characters of 2 bytes), so dmSize
  // itself would lie outside.
  std::vector<BYTE> tooSmall = MakeDevmode(kPrinter, 0);
  ((DEVMODEW *)tooSmall.data())->dmSize = 40;  // cannot hold its own fields
  std::vector<BYTE> tooLarge = MakeDevmode(kPrinter, 0);
  ((DEVMODEW *)tooLarge.data())->dmSize = 400;
  struct Case {
    DWORD level;
    std::vector<BYTE> *dm;
    DWORD error;
  };
  // Null is refused for level 8 only. The level 10 row passes a good devmode, so the level alone
  // causes its error.
  const Case cases[] = {
      {8, &tooSmall, ERROR_INVALID_PARAMETER},
      {9, &tooSmall, ERROR_INVALID_PARAMETER},
      {9, &tooLarge, ERROR_INVALID_PARAMETER},
      {8, nullptr, ERROR_INVALID_PARAMETER},
      {10, &devmode, ERROR_INVALID_LEVEL},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    SetLastError(kPoison);
    EXPECT_FALSE(Set(h, cases[r].level, cases[r].dm)) << "row " << r;
    EXPECT_EQ(GetLastError(), cases[r].error) << "row " << r;
  }
  EXPECT_EQ(Get(h, 8), devmode) << "nothing changed";
  EXPECT_TRUE(Get(h, 9).empty());
  // Built by hand because Set always passes command 0; the devmode is valid, leaving the command
  // as the only reason to refuse.
  PRINTER_INFO_9W info = {(DEVMODEW *)devmode.data()};
  SetLastError(kPoison);
  EXPECT_FALSE(SetPrinterW(h, 9, (LPBYTE)&info, 1)) << "a command with level 9";
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  ClosePrinter(h);
}

}  // namespace

}  // namespace test_default_devmodes
