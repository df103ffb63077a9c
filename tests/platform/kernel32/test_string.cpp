// Strings: the lstr* routines, the wsprintf formatter and the WCHAR helpers of wchar16.h.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <wchar16.h>
#include "tests/support/machine_fixture.h"

namespace test_string {

namespace {

using zepttest::MachineTest;
using zepttest::Narrow;

// Runs the string routines over small tables of inputs and compares text, return value and buffer
// contents with exact expectations. Output buffers are mostly filled first with a pattern
// (kWPattern for wide text, 'Z' for narrow), so a check can tell where writing stopped as well as
// what was written. Wide and narrow forms are tested side by side, often from the same row. The
// row number goes into the failure message, and the numbers at the ends of some table lines help
// to find it.
const WCHAR kWPattern = 0xA5A5;

class Strings : public MachineTest {};

TEST_F(Strings, LengthsAndNullPointers) {
  EXPECT_EQ(lstrlenW(nullptr), 0);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenW(u"abc"), 3);
  EXPECT_EQ(lstrlenA("abc"), 3);
  // Both buffers start as "x" so that the calls with a null source can be shown to leave the
  // destination as it was.
  WCHAR w[4] = {u'x', 0};
  char a[4] = "x";
  EXPECT_EQ(lstrcpyW(nullptr, u"a"), nullptr);
  EXPECT_EQ(lstrcpyW(w, nullptr), nullptr);
  EXPECT_EQ(lstrcatW(nullptr, u"a"), nullptr);
  EXPECT_EQ(lstrcatW(w, nullptr), nullptr);
  EXPECT_EQ(lstrcpynW(nullptr, u"a", 2), nullptr);
  EXPECT_EQ(lstrcpyA(nullptr, "a"), nullptr);
  EXPECT_EQ(lstrcatA(a, nullptr), nullptr);
  EXPECT_EQ(std::u16string(w), u"x");
  EXPECT_EQ(std::string(a), "x");
}

TEST_F(Strings, CopyNTable) {
  struct Row {
    const char16_t *src;
    int n;
    std::u16string want;  // buffer contents afterwards (pattern where untouched)
  };
  // One untouched character as a string; each expected value below is padded with it to the full
  // five units of the buffer.
  const std::u16string P(1, kWPattern);
  // The length n counts the terminator: with n = 3, "abc" becomes "ab" plus a zero, and two units
  // stay untouched. The explicit lengths, as in (u"abc\0", 4), keep the zero inside the expected
  // string, where a plain literal would end before it.
  const Row rows[] = {
      {u"abc", 4, std::u16string(u"abc\0", 4) + P},
      {u"abc", 3, std::u16string(u"ab\0", 3) + P + P},
      {u"abc", 1, std::u16string(1, 0) + P + P + P + P},
      {u"abc", 0, P + P + P + P + P},                   // nothing written
      {u"abc", 10, std::u16string(u"abc\0", 4) + P},    // 4
      {u"", 3, std::u16string(1, 0) + P + P + P + P},
      {u"abc", -1, std::u16string(u"abc\0", 4) + P},    // a negative length is unbounded
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[5];
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    EXPECT_EQ(lstrcpynW(buf, rows[i].src, rows[i].n), buf) << "row " << i;
    // Compares all five units instead of stopping at the terminator, so a write past it is caught
    // too.
    EXPECT_EQ(std::u16string(buf, 5), rows[i].want) << "row " << i;
    char abuf[5];
    std::fill(std::begin(abuf), std::end(abuf), 'Z');
    std::string asrc = Narrow(rows[i].src);
    EXPECT_EQ(lstrcpynA(abuf, asrc.c_str(), rows[i].n), abuf) << "row " << i;
    // The narrow result is checked against the wide expectation, with 'Z' taking the place of
    // kWPattern, which does not fit in a char.
    for (int k = 0; k < 5; k++)
      EXPECT_EQ(abuf[k], rows[i].want[k] == kWPattern ? 'Z' : (char)rows[i].want[k]) << "row " << i << " char " << k;
  }
}

TEST_F(Strings, CopyAndConcat) {
  WCHAR w[16];
  EXPECT_EQ(lstrcpyW(w, u"ab"), w);
  // Appending starts at the terminator the copy left, so the copy has to come first on this
  // uninitialised buffer.
  EXPECT_EQ(lstrcatW(w, u"cd"), w);
  EXPECT_EQ(std::u16string(w), u"abcd");
  char a[16];
  lstrcpyA(a, "ab");
  lstrcatA(a, "cd");
  EXPECT_EQ(std::string(a), "abcd");
}

// Reduces a comparison result to -1, 0 or 1, for the Wcs* comparisons, where only the sign is
// checked. The lstrcmp tests compare the returned value itself.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST_F(Strings, CompareTable) {
  struct Row {
    const char16_t *a, *b;
    int cmp, cmpi;
  };
  // A null pointer sorts before an empty string, and two nulls are equal. "a" against "A" gives -1
  // with case and 0 without.
  const Row rows[] = {
      {u"abc", u"abc", 0, 0},
      {u"abc", u"abd", -1, -1},
      {u"a", u"B", -1, -1},         // letters by letter first, not by code
      {u"a", u"A", -1, 0},          // lower case before upper case
      {u"abc", u"ab", 1, 1},        // 4
      {u"_", u"A", -1, -1},         // symbols before letters
      {u"9", u"a", -1, -1},         // digits before letters
      {u"\u00e9", u"f", -1, -1},    // an accented letter with its base letter
      {u"e", u"\u00e9", -1, -1},
      {u"\u00c9", u"\u00e9", 1, 0}, // 9
      {nullptr, nullptr, 0, 0},
      {nullptr, u"", -1, -1},
      {u"", nullptr, 1, 1},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    EXPECT_EQ(lstrcmpW(r.a, r.b), r.cmp) << "row " << i;
    EXPECT_EQ(lstrcmpiW(r.a, r.b), r.cmpi) << "row " << i;
    // Swapping the operands must give exactly the negated result, which tests each row in both
    // directions.
    EXPECT_EQ(lstrcmpW(r.b, r.a), -r.cmp) << "row " << i;
    std::string a = r.a ? std::string(r.a, r.a + std::char_traits<char16_t>::length(r.a)) : "";
    std::string b = r.b ? std::string(r.b, r.b + std::char_traits<char16_t>::length(r.b)) : "";
    EXPECT_EQ(lstrcmpA(r.a ? a.c_str() : nullptr, r.b ? b.c_str() : nullptr), r.cmp) << "row " << i;
    EXPECT_EQ(lstrcmpiA(r.a ? a.c_str() : nullptr, r.b ? b.c_str() : nullptr), r.cmpi) << "row " << i;
  }
}

TEST_F(Strings, FormatWideTable) {
  struct Row {
    const char16_t *fmt;
    std::u16string want;
  };
  // Each row's arguments are passed by the switch below, in the row's order.
  const Row rows[] = {
      {u"%d|%i|%u", u"-12|34|4294967295"},
      {u"%5d|%-5d|%05d", u"   42|42   |00042"},
      {u"%x|%X|%#x|%lx", u"ff|FF|0xff|deadbeef"},
      {u"%s|%ls|%hs|%S", u"wide|wide|narrow|narrow"},
      {u"%c%c%hc|%%", u"a\u00e9b|%"},  // 4
      {u"[%6s][%-6s][%.2s]", u"[   abc][abc   ][ab]"},
      {u"%s|%hs", u"(null)|(null)"},
      {u"%05d|%ld|%lu", u"-0042|-7|7"},
      {u"%.3d|%I64d|%I64x", u"007|-5000000000|123456789ab"},
      {u"%hs", u"\u00e9\u20ac"},  // 9: narrow text in the ANSI code page
      {u"%y|%", u"y|"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[1100];
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    // A row added without a case in the switch keeps -1, which no string length equals, so the
    // length check fails.
    int n = -1;
    switch (i) {
      // The last argument is -1 read by %u as an unsigned 32-bit value, hence 4294967295.
      case 0: n = wsprintfW(buf, rows[i].fmt, -12, 34, -1); break;
      case 1: n = wsprintfW(buf, rows[i].fmt, 42, 42, 42); break;
      // %lx reads 32 bits here, so the constant goes in as a plain unsigned int.
      case 2: n = wsprintfW(buf, rows[i].fmt, 255, 255, 255, 0xdeadbeef); break;
      // In the wide formatter %s and %ls take wide text, %hs and %S narrow text.
      case 3: n = wsprintfW(buf, rows[i].fmt, u"wide", u"wide", "narrow", "narrow"); break;
      case 4: n = wsprintfW(buf, rows[i].fmt, u'a', 0xe9, 'b'); break;
      case 5: n = wsprintfW(buf, rows[i].fmt, u"abc", u"abc", u"abc"); break;
      // The casts give each null the pointer type its conversion reads; both come out as "(null)".
      case 6: n = wsprintfW(buf, rows[i].fmt, (const WCHAR *)nullptr, (const char *)nullptr); break;
      // The sign counts towards the width and precedes the zeros: -42 in five places is "-0042".
      case 7: n = wsprintfW(buf, rows[i].fmt, -42, -7, 7); break;
      case 8: n = wsprintfW(buf, rows[i].fmt, 7, (int64_t)-5000000000LL, (int64_t)0x123456789abLL); break;
      case 9: n = wsprintfW(buf, rows[i].fmt, "\xe9\x80"); break;
      // An unknown conversion writes its own letter and a lone % at the end writes nothing, so
      // "%y|%" gives "y|".
      case 10: n = wsprintfW(buf, rows[i].fmt); break;
    }
    EXPECT_EQ(n, (int)rows[i].want.size()) << "row " << i;
    EXPECT_EQ(std::u16string(buf), rows[i].want) << "row " << i << ": " << Narrow(buf);
    // The terminator sits at index size(), so the unit after it is the first that must still hold
    // the pattern.
    EXPECT_EQ(buf[rows[i].want.size() + 1], kWPattern) << "row " << i;
  }
}

TEST_F(Strings, FormatNarrowTable) {
  char buf[1100];
  struct Row {
    int n;
    std::string got, want;
  };
  std::fill(std::begin(buf), std::end(buf), 'Z');
  Row rows[5];
  // The narrow formatter swaps the meaning of the capital: %S takes wide text here, while %ls and
  // %hs keep their fixed widths.
  rows[0].n = wsprintfA(buf, "%s|%S|%ls|%hs", "n", u"w\u00e9", u"w", "n");
  // Copied at once, because the next call overwrites the shared buffer.
  rows[0].got = buf;
  rows[0].want = "n|w\xe9|w|n";
  rows[1].n = wsprintfA(buf, "%c%C|%-4d|", 'a', u'\u00e9', 7);
  rows[1].got = buf;
  rows[1].want = "a\xe9|7   |";
  rows[2].n = wsprintfA(buf, "%S", u"\u3042");  // not in 1252
  rows[2].got = buf;
  rows[2].want = "?";
  rows[3].n = wsprintfA(buf, "%08X", 0xabcu);
  rows[3].got = buf;
  rows[3].want = "00000ABC";
  // The # flag adds no prefix to a zero value, so the result is "0" and not "0X0".
  rows[4].n = wsprintfA(buf, "%#X", 0u);
  rows[4].got = buf;
  rows[4].want = "0";
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(rows[i].got, rows[i].want) << "row " << i;
    EXPECT_EQ(rows[i].n, (int)rows[i].want.size()) << "row " << i;
  }
}

// Argument sizes, zero characters and integer precision: a size the formatter does not take
// leaves its argument unread and shifts every later one.
TEST_F(Strings, FormatSizesZeroCharactersAndPrecision) {
  struct Row {
    const char16_t *fmt;
    // A lambda without captures converts to this function pointer, which lets every row carry its
    // own argument types next to its format.
    int (*call)(WCHAR *out, const WCHAR *fmt);  // passes the row's arguments
    std::u16string want;
  };
  // Many rows end in a %s or %d that only comes out right if the earlier arguments were read at
  // their proper size. A zero character writes nothing, so "[%hc]" gives "[]". Zero with precision
  // 0 prints "0", where C's printf prints nothing. %hd keeps the low 16 bits: 0x12345 becomes
  // 0x2345, which is 9029.
  const Row rows[] = {
      {u"%Ix|%s", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, (ULONG_PTR)0x123456789abcdef0ULL, u"next"); },
       u"123456789abcdef0|next"},
      {u"%IX|%d", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, (ULONG_PTR)0xabc, 7); }, u"ABC|7"},
      {u"%#Ix|%016IX", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, (ULONG_PTR)0xff, (ULONG_PTR)0xdead); },
       u"0xff|000000000000DEAD"},
      {u"%Iu|%Id|%s", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, (ULONG_PTR)~0ULL, (LONG_PTR)-5, u"x"); },
       u"18446744073709551615|-5|x"},
      {u"%I32x|%I32d|%s", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 0xffffffffu, -3, u"x"); },
       u"ffffffff|-3|x"},  // 4
      {u"%I64X|%I64u|%s",
       [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, (uint64_t)0xfedcba9876543210ULL, (uint64_t)1, u"x"); },
       u"FEDCBA9876543210|1|x"},
      {u"[%hc][%lc][%wc][%hC][%lC]", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 0, 0, 0, 'a', u'b'); },
       u"[][][][a][b]"},
      {u"%hc%lc|%s", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 0, 0, u"after"); }, u"|after"},
      {u"%.0d|%.d|%.0u|%.0x", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 0, 0, 0, 0); }, u"0|0|0|0"},
      {u"%.0d|%.1d|%3.0d", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 12, 0, 0); }, u"12|0|  0"},  // 9
      {u"%hd|%hu|%hd", [](WCHAR *o, const WCHAR *f) { return wsprintfW(o, f, 0xffff, -1, 0x12345); },
       u"-1|65535|9029"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[128];
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    int n = rows[i].call(buf, rows[i].fmt);
    EXPECT_EQ(std::u16string(buf), rows[i].want) << "row " << i << ": " << Narrow(buf);
    EXPECT_EQ(n, (int)rows[i].want.size()) << "row " << i;
    EXPECT_EQ(buf[rows[i].want.size() + 1], kWPattern) << "row " << i;
  }

  // The narrow form shares the rules.
  struct NarrowRow {
    const char *fmt;
    int (*call)(char *out, const char *fmt);
    std::string want;
  };
  // 0x1ffffffff needs 33 bits, so reading only 32 of them would print "ffffffff" instead.
  const NarrowRow narrow[] = {
      {"%Ix|%s", [](char *o, const char *f) { return wsprintfA(o, f, (ULONG_PTR)0x1ffffffffULL, "next"); }, "1ffffffff|next"},
      {"[%hc][%lc]|%s", [](char *o, const char *f) { return wsprintfA(o, f, 0, 0, "x"); }, "[][]|x"},
      {"%.0u|%.0i", [](char *o, const char *f) { return wsprintfA(o, f, 0, 0); }, "0|0"},
  };
  for (size_t i = 0; i < std::size(narrow); i++) {
    char buf[128];
    std::fill(std::begin(buf), std::end(buf), 'Z');
    int n = narrow[i].call(buf, narrow[i].fmt);
    EXPECT_EQ(std::string(buf), narrow[i].want) << "narrow row " << i;
    EXPECT_EQ(n, (int)narrow[i].want.size()) << "narrow row " << i;
  }
}

TEST_F(Strings, FormatOutputIsCappedAt1024Characters) {
  std::u16string longArg(2000, u'x');
  // Far larger than the cap, so output beyond it would land in the buffer and show as a lost
  // pattern.
  std::vector<WCHAR> buf(3000, kWPattern);
  // The cap of 1024 includes the terminator: 1023 characters, a zero at index 1023, and index 1024
  // untouched.
  EXPECT_EQ(wsprintfW(buf.data(), u"%s", longArg.c_str()), 1023);
  EXPECT_EQ(buf[1023], 0);
  EXPECT_EQ(buf[1024], kWPattern);
  std::string longA(2000, 'y');
  std::vector<char> abuf(3000, 'Z');
  // Literal text counts towards the cap as well, so "ab" leaves room for 1021 of the y's.
  EXPECT_EQ(wsprintfA(abuf.data(), "ab%s", longA.c_str()), 1023);
  EXPECT_EQ(abuf[1023], 0);
  EXPECT_EQ(abuf[1024], 'Z');
  std::u16string fmt(1500, u'a');
  EXPECT_EQ(wsprintfW(buf.data(), fmt.c_str()), 1023);
}

TEST_F(Strings, FormatVaListForms) {
  // Wraps the va_list form in a variadic lambda. The result is held in n so that va_end runs
  // before the return.
  auto w = [](WCHAR *out, const WCHAR *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = wvsprintfW(out, fmt, ap);
    va_end(ap);
    return n;
  };
  WCHAR buf[32];
  EXPECT_EQ(w(buf, u"%d-%s", 5, u"x"), 3);
  EXPECT_EQ(std::u16string(buf), u"5-x");
}

TEST_F(Strings, Wchar16Helpers) {
  WCHAR buf[6];
  struct CopyRow {
    const char16_t *dst0;  // initial contents for the concatenation
    const char16_t *src;
    size_t size;
    bool wantCopy, wantCat;
    const char16_t *afterCopy, *afterCat;
  };
  // The size counts the terminator. In row 1, "ab" and "cdef" need seven units but only six exist,
  // so the call returns false and leaves the cut, terminated "abcde". A null source acts as an
  // empty string and succeeds.
  const CopyRow rows[] = {
      {u"ab", u"cd", 6, true, true, u"cd", u"abcd"},
      {u"ab", u"cdef", 6, true, false, u"cdef", u"abcde"},
      {u"ab", u"cdefgh", 6, false, false, u"cdefg", u"abcde"},
      {u"ab", nullptr, 6, true, true, u"", u"ab"},
      {u"ab", u"x", 3, true, false, u"x", u"ab"},  // 4
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const CopyRow &r = rows[i];
    EXPECT_EQ(WcsCpyN(buf, r.size, r.src), r.wantCopy) << "row " << i;
    EXPECT_EQ(std::u16string(buf), r.afterCopy) << "row " << i;
    // Restores the starting text with the full buffer size, independent of the row's own limit.
    WcsCpyN(buf, 6, r.dst0);
    EXPECT_EQ(WcsCatN(buf, r.size, r.src), r.wantCat) << "row " << i;
    EXPECT_EQ(std::u16string(buf), r.afterCat) << "row " << i;
  }
  // With size 0 there is no room even for a terminator, so the copy must report failure.
  EXPECT_FALSE(WcsCpyN(buf, 0, u"a"));
  EXPECT_EQ(WcsLen(nullptr), 0u);
  EXPECT_EQ(WcsLen(u"abc"), 3u);

  struct CmpRow {
    const char16_t *a, *b;
    int cmp, icmp;
  };
  const CmpRow cmps[] = {
      {u"abc", u"abc", 0, 0},   {u"abc", u"ABC", 1, 0},         {u"a", u"b", -1, -1},
      {u"\u00e9", u"\u00c9", 1, 0}, {u"\u00ff", u"\u0178", -1, 0},  // ASCII and Latin-1 fold
      {u"ab", u"abc", -1, -1},  {nullptr, u"a", -1, -1},        {nullptr, nullptr, 0, 0},  // 5
  };
  for (size_t i = 0; i < std::size(cmps); i++) {
    EXPECT_EQ(Sign(WcsCmp(cmps[i].a, cmps[i].b)), cmps[i].cmp) << "row " << i;
    EXPECT_EQ(Sign(WcsICmp(cmps[i].a, cmps[i].b)), cmps[i].icmp) << "row " << i;
  }
  // The count of 2 stops the comparison before the third characters, which differ.
  EXPECT_EQ(WcsNICmp(u"abX", u"ABy", 2), 0);
  EXPECT_EQ(WcsNCmp(u"abX", u"aby", 2), 0);

  const WCHAR *s = u"a\\b\\c";
  EXPECT_EQ(WcsChr(s, u'\\'), s + 1);
  EXPECT_EQ(WcsRChr(s, u'\\'), s + 3);
  EXPECT_EQ(WcsChr(s, u'z'), nullptr);
  // Searching for the zero character finds the terminator, at index 5.
  EXPECT_EQ(WcsChr(s, u'\0'), s + 5);
  WCHAR up[] = u"ab\u00e9\u00ff1";
  EXPECT_EQ(std::u16string(WcsUpr(up)), u"AB\u00c9\u01781");

  struct NumRow {
    const char16_t *s;
    int base;
    LONG want;
    size_t used;
  };
  // The used count covers blanks, sign and prefix: "  42x" stops after 4. Base 0 picks the base
  // from the prefix, so "017" is octal 15. Too large a value is clamped to the LONG limit while
  // its digits are still consumed. "0x" without a digit yields 0 and uses only the "0".
  const NumRow nums[] = {
      {u"  42x", 10, 42, 4},  {u"-17", 10, -17, 3},  {u"0x1F", 16, 31, 4}, {u"0x1F", 0, 31, 4},
      {u"017", 0, 15, 3},     {u"abc", 10, 0, 0},    {u"99999999999", 10, 2147483647, 11},  // 5
      {u"-99999999999", 10, (LONG)-2147483648LL, 12}, {u"+7", 0, 7, 2}, {u"0x", 16, 0, 1},
  };
  for (size_t i = 0; i < std::size(nums); i++) {
    const WCHAR *end = nullptr;
    EXPECT_EQ(WcsToL(nums[i].s, &end, nums[i].base), nums[i].want) << "row " << i;
    EXPECT_EQ((size_t)(end - nums[i].s), nums[i].used) << "row " << i;
  }
}

}  // namespace

}  // namespace test_string
