// Message texts with inserts: each placeholder is filled only by an insert of its kind, hostile
// and surplus placeholders stay as text, and the output never passes its capacity.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "ui64/ui/message_format.h"

namespace test_message_format {

namespace {

TEST(MessageFormat, PlaceholdersAreFilledOnlyByTheirInserts) {
  const WORD nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const WORD big[] = {65535, 255, 7};
  const struct {
    const char16_t *format;
    SHORT kind;
    const char16_t *text;
    const WORD *numbers;
    WORD count;
    const char16_t *expected;
  } rows[] = {
      {u"Tray %s is empty", 1, u"A4", nullptr, 0, u"Tray A4 is empty"},
      {u"%s%s%s", 1, u"x", nullptr, 0, u"x%s%s"},  // one text placeholder filled
      {u"%n%s", 1, u"x", nullptr, 0, u"%nx"},
      {u"%ls and %S", 1, u"x", nullptr, 0, u"x and %S"},
      {u"[%-4s][%3s]", 1, u"ab", nullptr, 0, u"[ab  ][%3s]"},
      {u"%d %s", 1, u"t", nullptr, 0, u"%d t"},  // 5: numbers need numbers
      {u"100%% %s", 1, u"t", nullptr, 0, u"100% t"},
      {u"%d of %u", 2, nullptr, big, 2, u"65535 of 255"},
      {u"%d%d%d", 2, nullptr, big, 2, u"65535255%d"},
      {u"%x %X %04x %-3d|", 2, nullptr, big, 3, u"ffff FF 0007 %-3d|"},
      {u"%hu %ld %i", 2, nullptr, big, 3, u"65535 255 7"},  // 10
      {u"%d %d %d", 2, nullptr, nine, 9, u"1 %d %d"},  // above 8 numbers: the first only
      {u"%d %d %d %d %d %d %d %d %d", 2, nullptr, nine, 8, u"1 2 3 4 5 6 7 8 %d"},
      {u"%s %n %p %d", 2, nullptr, big, 1, u"%s %n %p 65535"},
      {u"%9999d|%", 2, nullptr, big, 1, u"%9999d|%"},  // too wide; a lone '%' at the end
      {u"%5d|", 2, nullptr, big, 1, u"65535|"},  // 15
      {u"%7d|", 2, nullptr, big + 1, 1, u"    255|"},
      {u"", 1, u"x", nullptr, 0, u""},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    WCHAR out[64] = u"";
    EXPECT_TRUE(MsgFormatText(k.format, k.kind, k.text, k.numbers, k.count, out, 64)) << "row " << r;
    EXPECT_EQ(std::u16string(out), std::u16string(k.expected)) << "row " << r;
  }
}

// The result is appended to what the buffer holds, cut at its capacity and terminated; nothing
// past the capacity is written, whatever the insert's length.
TEST(MessageFormat, OutputIsBounded) {
  const std::u16string longText(5000, u'y');
  const WORD one[] = {12345};
  const struct {
    const char16_t *start;
    const char16_t *format;
    SHORT kind;
    const char16_t *text;
    SIZE_T capacity;
    const char16_t *expected;
  } rows[] = {
      {u"ab", u"%s", 1, u"cdef", 5, u"abcd"},
      {u"ab", u"%s", 1, longText.c_str(), 8, u"abyyyyy"},
      {u"", u"%-20s|", 1, u"x", 6, u"x    "},
      {u"", u"%07d", 2, nullptr, 5, u"0012"},
      {u"abcdef", u"x", 1, u"t", 4, u"abc"},  // a start longer than the capacity is cut
      {u"", u"%s", 1, u"t", 1, u""},  // 5
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const auto &k = rows[r];
    WCHAR out[16];
    for (WCHAR &c : out) c = u'#';
    std::u16string start(k.start);
    std::copy(start.begin(), start.end(), out);
    out[start.size()] = 0;
    EXPECT_TRUE(MsgFormatText(k.format, k.kind, k.text, one, 1, out, k.capacity)) << "row " << r;
    EXPECT_EQ(std::u16string(out), std::u16string(k.expected)) << "row " << r;
    for (SIZE_T i = std::max(k.capacity, start.size() + 1); i < 16; i++) EXPECT_EQ(out[i], u'#') << "row " << r << " char " << i;
  }
  WCHAR out[4] = u"";
  EXPECT_FALSE(MsgFormatText(u"%s", 1, nullptr, nullptr, 0, out, 4));  // no text to insert
  EXPECT_FALSE(MsgFormatText(u"%d", 2, nullptr, one, 0, out, 4));  // no numbers
  EXPECT_FALSE(MsgFormatText(u"%d", 2, nullptr, nullptr, 1, out, 4));
  EXPECT_FALSE(MsgFormatText(u"x", 1, u"t", nullptr, 0, nullptr, 4));
  EXPECT_FALSE(MsgFormatText(u"x", 1, u"t", nullptr, 0, out, 0));
  EXPECT_TRUE(MsgAppend(out, 4, u"abc"));
  EXPECT_FALSE(MsgAppend(out, 4, u"d"));
  EXPECT_EQ(std::u16string(out), u"abc");
}

}  // namespace

}  // namespace test_message_format
