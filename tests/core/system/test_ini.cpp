// Ini access with sanitised section names, on a temporary machine.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "core/system/ini.h"
#include "tests/support/machine_fixture.h"

namespace test_ini {

namespace {

using zepttest::Narrow;
using zepttest::ReadHostFile;
using zepttest::WriteHostFile;

// Path as the temporary machine sees it, handed to the Ini functions. HostFile maps it to the
// host's path, so a test can plant or inspect the raw text without going through the code under
// test.
const WCHAR kFile[] = u"C:\\Windows\\Temp\\zeptset.ini";

class Ini : public zepttest::MachineTest {
 protected:
  std::string HostFile() { return machine->HostPath(kFile); }
};

TEST(IniSanitize, BracketsBecomeCommas) {
  struct Row {
    const char16_t *in;
    const char16_t *out;
  };
  const Row rows[] = {
      {u"Printer [Office] 1", u"Printer ,Office, 1"},
      {u"[[]]", u",,,,"},
      {u"plain", u"plain"},
      {u"", u""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // The sanitiser edits its argument in place, so the literal is copied into writable storage
    // first. Each bracket is swapped for one comma and the length stays the same: "[[]]" becomes
    // four commas.
    std::u16string s = rows[i].in;
    EXPECT_EQ(IniSanitizeName(s.data()), s.data()) << "row " << i;
    EXPECT_EQ(Narrow(s), Narrow(rows[i].out)) << "row " << i;
  }
  EXPECT_EQ(IniSanitizeName(nullptr), nullptr);
}

TEST_F(Ini, ReadsTheSanitisedSection) {
  // Both spellings of the section are planted with different values for Key. The name "Printer
  // [Office] 1" is turned into "Printer ,Office, 1" before the lookup, so "Value" must come back.
  WriteHostFile(HostFile(),
                "[Printer ,Office, 1]\r\nKey=Value\r\nNum=42\r\n"
                "[Printer [Office] 1]\r\nKey=never read\r\n"
                "[Plain]\r\nKey=Plain value\r\nK[1]=bracket key\r\n");
  struct Row {
    const WCHAR *section;
    const WCHAR *key;
    const WCHAR *def;
    // Buffer size in characters, terminator included, while count leaves the terminator out: size
    // 3 has room for "Va" and gives 2.
    DWORD size;
    const char16_t *want;
    DWORD count;
  };
  const Row rows[] = {
      {u"Printer [Office] 1", u"Key", u"", 260, u"Value", 5},
      {u"Printer ,Office, 1", u"Key", u"", 260, u"Value", 5},
      {u"Printer [Office] 1", u"Key", u"", 3, u"Va", 2},
      {u"Plain", u"Key", u"", 260, u"Plain value", 11},
      {u"Plain", u"K[1]", u"", 260, u"bracket key", 11},  // keys pass unchanged
      {u"Plain", u"K,1,", u"dflt", 260, u"dflt", 4},      // 5
      {u"Plain", u"Missing", u"dflt", 260, u"dflt", 4},
      {u"Nope", u"Key", u"", 260, u"", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[300];
    // The fill makes a missing write visible: the row for section "Nope" expects an empty string,
    // which needs a terminator stored at buf[0].
    for (WCHAR &c : buf) c = 0xA5A5;
    DWORD n = IniGetString(rows[i].section, rows[i].key, rows[i].def, buf, rows[i].size, kFile);
    EXPECT_EQ(n, rows[i].count) << "row " << i;
    EXPECT_EQ(Narrow(buf), Narrow(rows[i].want)) << "row " << i;
  }

  struct IntRow {
    const WCHAR *section;
    const WCHAR *key;
    INT def;
    // Unsigned like the result, so the default -1 of the last row comes back as the largest UINT.
    UINT want;
  };
  const IntRow ints[] = {
      {u"Printer [Office] 1", u"Num", 7, 42},
      {u"Printer ,Office, 1", u"Num", 7, 42},
      {u"Printer [Office] 1", u"Missing", 7, 7},
      {u"Nope", u"Num", -1, (UINT)-1},
  };
  for (size_t i = 0; i < std::size(ints); i++)
    EXPECT_EQ(IniGetInt(ints[i].section, ints[i].key, ints[i].def, kFile), ints[i].want) << "row " << i;
}

TEST_F(Ini, WritesTheSanitisedSectionAndFlushes) {
  ASSERT_TRUE(IniSetString(u"Printer [B]", u"K[1]", u"v [x]", kFile));
  // The host file is read straight after the write with no flush call between, so the text must
  // already have reached the file.
  std::string text = ReadHostFile(HostFile());
  EXPECT_NE(text.find("[Printer ,B,]"), std::string::npos) << text;
  EXPECT_NE(text.find("K[1]=v [x]"), std::string::npos) << text;  // key and value unchanged
  EXPECT_EQ(text.find("[Printer [B]]"), std::string::npos) << text;

  WCHAR buf[32];
  EXPECT_EQ(IniGetString(u"Printer [B]", u"K[1]", u"", buf, 32, kFile), 5u);
  EXPECT_EQ(Narrow(buf), "v [x]");

  // A null value deletes the key, as WritePrivateProfileStringW does.
  ASSERT_TRUE(IniSetString(u"Printer [B]", u"K[1]", nullptr, kFile));
  // The default "gone" and its length 4 show that the key itself was removed; a key left with an
  // empty value would give 0.
  EXPECT_EQ(IniGetString(u"Printer [B]", u"K[1]", u"gone", buf, 32, kFile), 4u);
}

TEST_F(Ini, LongSectionNamesAreCutTo260) {
  std::u16string longName(300, u'S');
  longName[270] = u'[';  // past the cut: never reaches the file
  ASSERT_TRUE(IniSetString(longName.c_str(), u"Key", u"1", kFile));
  std::string text = ReadHostFile(HostFile());
  // Both brackets are part of the search, which pins the length at exactly 260: with 261
  // characters an 'S' would stand where the ']' is expected.
  EXPECT_NE(text.find("[" + std::string(260, 'S') + "]"), std::string::npos) << text.size();

  // Any name that agrees in the first 260 characters reaches the same section.
  std::u16string other = longName.substr(0, 260) + u"different tail";
  EXPECT_EQ(IniGetInt(other.c_str(), u"Key", 0, kFile), 1u);
  WCHAR buf[8];
  // The system function is asked directly, to show that the section on file really has the
  // 260-character name.
  EXPECT_EQ(GetPrivateProfileStringW(longName.substr(0, 260).c_str(), u"Key", u"", buf, 8, kFile), 1u);
  // One character fewer names another section, so the default 0 comes back: names match whole, not
  // by prefix.
  EXPECT_EQ(IniGetInt(longName.substr(0, 259).c_str(), u"Key", 0, kFile), 0u);
}

TEST_F(Ini, WriteFailureIsReported) {
  // A known value is planted first, so an error code left by an earlier call cannot pass for the
  // expected one.
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(IniSetString(u"S", u"K", u"v", u"C:\\NoSuchFolder\\x.ini"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}

}  // namespace

}  // namespace test_ini
