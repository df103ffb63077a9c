// Locales: a user's own locale answers GetUserDefaultLCID for that user only, and
// GetLocaleInfoW gives the country code with Windows' size and error rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_locale {

namespace {

// A last-error value that no row expects from a failing call; finding it afterwards shows that the
// call left the last error alone.
const DWORD kPoison = 0xdeadbeef;
const WCHAR kWPattern = 0xA5A5;

class LocaleTest : public zepttest::MachineTest {
 protected:
  // UserLocalesAreTheirOwn ends with the process running as its last row's user, so the switch
  // back comes before the base class tears the machine down.
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
};

TEST_F(LocaleTest, UserLocalesAreTheirOwn) {
  // With code page 932 the machine's locale becomes 0x0411, which the "plain" row and the system
  // locale check below depend on.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  struct Row {
    const char *user;
    LCID lcid;          // given when added; 0: none
    LCID wantUser;      // GetUserDefaultLCID as that user
    const char16_t *country;
  };
  const Row rows[] = {
      {"us", 0x0409, 0x0409, u"1"},
      {"de", 0x0407, 0x0407, u"49"},
      {"br", 0x0416, 0x0416, u"55"},
      {"plain", 0, 0x0411, u"81"},  // the machine's
  };
  // All users exist before the first switch, so a locale kept once for the machine instead of per
  // user would give wrong answers in the second loop.
  for (size_t i = 0; i < std::size(rows); i++)
    ASSERT_TRUE(ZeptUserAddWithLocale(rows[i].user, FALSE, rows[i].lcid)) << "row " << i;
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    EXPECT_EQ(GetUserDefaultLCID(), r.wantUser) << "row " << i;
    EXPECT_EQ(GetUserDefaultLangID(), (LANGID)r.wantUser) << "row " << i;
    EXPECT_EQ(GetSystemDefaultLCID(), 0x0411u) << "row " << i;  // the system locale is the machine's
    WCHAR buf[8];
    for (WCHAR &c : buf) c = kWPattern;
    int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICOUNTRY, buf, 8);
    // The result counts the terminating null: "49" gives 3 and "1" gives 2.
    EXPECT_EQ(n, (int)std::char_traits<char16_t>::length(r.country) + 1) << "row " << i;
    EXPECT_EQ(std::u16string(buf), std::u16string(r.country)) << "row " << i;
  }
}

TEST_F(LocaleTest, UnknownLocaleRefusedWhenAdding) {
  SetLastError(kPoison);
  EXPECT_FALSE(ZeptUserAddWithLocale("x", FALSE, 0x7777));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  // The list is read as well as the return value, because a refused add must not leave the user
  // behind.
  ZEPT_USER_INFO users[8];
  DWORD n = ZeptUserList(users, 8);
  for (DWORD i = 0; i < n && i < 8; i++) EXPECT_STRNE(users[i].name, "x") << "user " << i;
}

TEST_F(LocaleTest, CountryBufferLadder) {
  struct Row {
    LCID lcid;
    LCTYPE type;
    bool nullBuf;
    int cch;
    int want;        // result
    DWORD err;       // last error when 0
    const char16_t *text;  // expected text when written
  };
  // "49" needs three characters with its null, so sizes 3 and 4 succeed and 2 fails. A null buffer
  // is accepted only with size 0. The last row gets "1" because this test leaves the code page
  // setting alone.
  const Row rows[] = {
      {0x0407, LOCALE_ICOUNTRY, true, 0, 3, 0, nullptr},   // size query
      {0x0407, LOCALE_ICOUNTRY, false, 3, 3, 0, u"49"},   // exact
      {0x0407, LOCALE_ICOUNTRY, false, 2, 0, ERROR_INSUFFICIENT_BUFFER, nullptr},
      {0x0407, LOCALE_ICOUNTRY, false, 4, 3, 0, u"49"},
      {0x0407, LOCALE_ICOUNTRY, true, 5, 0, ERROR_INVALID_PARAMETER, nullptr},  // 4
      {0x0407, LOCALE_ICOUNTRY | LOCALE_NOUSEROVERRIDE, false, 7, 3, 0, u"49"},
      {0x7777, LOCALE_ICOUNTRY, false, 7, 0, ERROR_INVALID_PARAMETER, nullptr},
      {0x0407, 0x7fff, false, 7, 0, ERROR_INVALID_FLAGS, nullptr},
      {0x0416, LOCALE_ICOUNTRY, false, -1, 0, ERROR_INVALID_PARAMETER, nullptr},
      {LOCALE_SYSTEM_DEFAULT, LOCALE_ICOUNTRY, false, 7, 2, 0, u"1"},  // 9: the machine: 0x0409
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WCHAR buf[8];
    for (WCHAR &c : buf) c = kWPattern;
    SetLastError(kPoison);
    int n = GetLocaleInfoW(r.lcid, r.type, r.nullBuf ? nullptr : buf, r.cch);
    EXPECT_EQ(n, r.want) << "row " << i;
    // Success must not touch the last error, so rows with err 0 expect kPoison back.
    EXPECT_EQ(GetLastError(), r.err ? r.err : kPoison) << "row " << i;
    if (r.text) {
      EXPECT_EQ(std::u16string(buf), std::u16string(r.text)) << "row " << i;
    } else if (!r.nullBuf) {
      // A failed call must leave the caller's buffer as it was, even when it is merely too small.
      EXPECT_EQ(buf[0], kWPattern) << "row " << i;
    }
  }
}

TEST_F(LocaleTest, CountryAsNumber) {
  DWORD number = kPoison;
  SetLastError(kPoison);
  // The size is counted in WCHARs even for a number: a four-byte DWORD fills two of them, so 2 is
  // both the size passed and the result.
  EXPECT_EQ(GetLocaleInfoW(0x0416, LOCALE_ICOUNTRY | LOCALE_RETURN_NUMBER, (LPWSTR)&number, 2), 2);
  EXPECT_EQ(number, 55u);
  EXPECT_EQ(GetLastError(), kPoison);
  // One WCHAR holds only half of the DWORD.
  EXPECT_EQ(GetLocaleInfoW(0x0416, LOCALE_ICOUNTRY | LOCALE_RETURN_NUMBER, (LPWSTR)&number, 1), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace

}  // namespace test_locale
