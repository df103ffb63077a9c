// Conversion between the ANSI code page and UTF-16, the decimal comma and line skipping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <windows.h>

#include "core/items/strconv.h"
#include "tests/support/machine_fixture.h"

namespace test_strconv {

namespace {

// Converts text both ways under a code page chosen for each row, then checks the text helpers that
// need no code page. Destination buffers start filled with a marker character, so a result shows
// what was written, what was padded with zeros and where writing stopped. The acp setting has to
// be in place before each conversion, because the same bytes read differently under 1252 and 932.
class StrConv : public zepttest::MachineTest {};

TEST_F(StrConv, WideToAnsi) {
  struct Case {
    const char *acp;
    std::u16string source;
    INT count;
    // The size of want is also the index of the first byte that must still hold the marker, so
    // embedded zeros are given with an explicit length.
    std::string want;  // all `count` bytes (or length + 1 for count 0)
  };
  const Case cases[] = {
      {"1252", u"abc",                    8,  std::string("abc\0\0\0\0\0", 8)},  // 0
      {"1252", u"abcdefghijklmnopqr",     16, "abcdefghijklmnop"},  // 18 into 16: not terminated
      {"1252", u"abcdefghijklmnop",       16, "abcdefghijklmnop"},  // fills exactly
      {"1252", u"caf\u00e9",              0,  std::string("caf\xe9\0", 5)},  // length + 1
      {"932",  u"\u3042\u3044",           5,  std::string("\x82\xa0\x82\xa2\0", 5)},
      {"932",  u"\u3042\u3044",           3,  std::string("\x82\xa0\0", 3)},  // 5 never half a character
      {"932",  u"a\u3042",                2,  std::string("a\0", 2)},
      {"1252", u"",                       4,  std::string("\0\0\0\0", 4)},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", c.acp)) << "row " << r;
    char buffer[32];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(StrWideToAnsi(buffer, c.source.c_str(), c.count), buffer) << "row " << r;
    // Compared by length, not as a C string: rows 1 and 2 fill all 16 bytes and leave no
    // terminator to stop at.
    EXPECT_EQ(std::string(buffer, c.want.size()), c.want) << "row " << r;
    EXPECT_EQ(buffer[c.want.size()], 'z') << "row " << r << ": nothing past the count";
  }
}

TEST_F(StrConv, AnsiToWide) {
  struct Case {
    const char *acp;
    std::string source;
    INT count;
    std::u16string want;
  };
  // Here the count includes the terminator: 4 gives three characters and a zero. It counts wide
  // characters, so in row 4 a count of 2 holds one two-byte character. In row 5 the letter g is
  // the second byte of a pair, so three bytes become two characters.
  const Case cases[] = {
      {"1252", "abc",              8, u"abc"},  // 0
      {"1252", "abcdef",           4, u"abc"},  // the last character of the count is 0
      {"1252", "caf\xe9",          0, u"caf\u00e9"},
      {"932",  "\x82\xa0\x82\xa2", 8, u"\u3042\u3044"},
      {"932",  "\x82\xa0\x82\xa2", 2, u"\u3042"},
      {"932",  "a\x83g",           0, u"a\u30c8"},  // 5 count from the byte length
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", c.acp)) << "row " << r;
    WCHAR buffer[16];
    for (WCHAR &w : buffer) w = u'#';
    EXPECT_EQ(StrAnsiToWide(buffer, c.source.c_str(), c.count), buffer) << "row " << r;
    EXPECT_EQ(std::u16string(buffer), c.want) << "row " << r;
    // With count 0 the index would be 0, which the conversion has overwritten.
    if (c.count > 0) {
      EXPECT_EQ(buffer[c.count], u'#') << "row " << r;
    }
  }
  // A field without a terminator is read only up to its size.
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1252"));
  const char field[4] = {'w', 'x', 'y', 'z'};
  WCHAR buffer[8];
  StrAnsiToWideField(buffer, 8, field, 4);
  EXPECT_EQ(std::u16string(buffer), u"wxyz");
  // The buffer still holds wxyz, so reading back wx proves that a zero was written at index 2.
  StrAnsiToWideField(buffer, 3, field, 4);
  EXPECT_EQ(std::u16string(buffer), u"wx");
  EXPECT_EQ(StrAnsiToWide(nullptr, "a", 4), nullptr);
}

TEST(StrText, DecimalCommaAndLines) {
  struct Case {
    std::u16string text, want;
  };
  const Case cases[] = {
      {u"1.5 (2.5)",   u"1.5 (2,5)"},  // 0 only inside the last parenthesis
      {u"1.5 mm 2.5",  u"1,5 mm 2,5"},  // no parenthesis: every dot
      {u"(1.5) (2.5)", u"(1.5) (2,5)"},
      {u"",            u""},
      {u"(.",          u"(,"},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::u16string text = cases[r].text;
    // Edits in place and keeps the length, so the whole string can be compared.
    StrUseDecimalComma(text.data());
    EXPECT_EQ(text, cases[r].want) << "row " << r;
  }
  struct Line {
    const char *text;
    INT passed;
  };
  // The newline is counted as passed. Without one, the result points just past the terminating
  // zero and must not be read.
  const Line lines[] = {
      {"ab\ncd", 3},  // 0
      {"abc", 4},     // the terminating zero counts
      {"\n", 1},
      {"", 1},
  };
  for (size_t r = 0; r < std::size(lines); r++) {
    // Every expected count is at least 1, so -1 exposes a count that was not written.
    INT count = -1;
    EXPECT_EQ(StrSkipLine(lines[r].text, &count), lines[r].text + lines[r].passed) << "row " << r;
    EXPECT_EQ(count, lines[r].passed) << "row " << r;
  }
  EXPECT_EQ(StrSkipLine("x\ny", nullptr)[0], 'y');
}

}  // namespace

}  // namespace test_strconv
