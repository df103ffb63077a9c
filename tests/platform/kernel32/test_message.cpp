// FormatMessageW: the machine's error texts, inserts from arrays and va_lists, escapes, hostile
// definitions, line widths, the buffer ladder and allocated buffers.
#include <cstdarg>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace test_message {

namespace {

// Set as the last error before each call, so a call that leaves the last error alone can be told
// from one that stored a code.
const DWORD kPoison = 0xdeadbeef;
constexpr DWORD kString = FORMAT_MESSAGE_FROM_STRING;
// With the argument-array flag FormatMessageW reads its last parameter as an array of pointer-wide
// values instead of a va_list pointer, which is why the helpers below cast a DWORD_PTR array to
// va_list *.
constexpr DWORD kArray = FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY;

// The message of `flags`/`source`/`id`, or "<failed N>" with the last error N.
std::u16string Message(DWORD flags, LPCVOID source, DWORD id, const DWORD_PTR *args, DWORD language = 0) {
  WCHAR buf[512];
  // Nonzero filling, so that the length check below can only stop at a terminator the call itself
  // wrote.
  for (WCHAR &c : buf) c = 0xAAAA;
  SetLastError(kPoison);
  DWORD n = FormatMessageW(flags, source, id, language, buf, 512, (va_list *)args);
  if (!n) {
    // The error goes into the returned text, so a row that fails unexpectedly shows its code in
    // the comparison. The text is plain ASCII, so widening it char by char is enough.
    std::string e = "<failed " + std::to_string(GetLastError()) + ">";
    return std::u16string(e.begin(), e.end());
  }
  // The returned count leaves out the terminator and must match the length found in the buffer.
  EXPECT_EQ(std::char_traits<char16_t>::length(buf), n);
  return std::u16string(buf, n);
}

// The last error of a failed call, or 0 when it succeeded.
DWORD ErrorOf(DWORD flags, LPCVOID source, DWORD id, const DWORD_PTR *args, DWORD language = 0, DWORD size = 512) {
  // Fixed at 512 characters, so `size` must not be larger than that.
  WCHAR buf[512];
  SetLastError(kPoison);
  DWORD n = FormatMessageW(flags, source, id, language, buf, size, (va_list *)args);
  // A failure that stored no error comes back as kPoison, so it is not mistaken for the 0 of a
  // success.
  return n ? 0 : GetLastError();
}

TEST(FormatMessage, SystemTexts) {
  const struct {
    DWORD code;
    // With the maximum width mask the line break that ends a system text becomes a space, as the
    // row for ERROR_INVALID_PARAMETER expects.
    DWORD flags;  // added to FROM_SYSTEM
    DWORD language;
    const char16_t *text;  // null: fails with `error`
    DWORD error;
  } rows[] = {
      {ERROR_FILE_NOT_FOUND, 0, 0, u"The system cannot find the file specified.\r\n", 0},
      {ERROR_ACCESS_DENIED, 0, LANG_USER_DEFAULT, u"Access is denied.\r\n", 0},
      {ERROR_INVALID_PARAMETER, FORMAT_MESSAGE_MAX_WIDTH_MASK, 0, u"The parameter is incorrect. ", 0},
      {0x80070005, 0, 0, u"Access is denied.\r\n", 0},  // a Windows error as an HRESULT
      {ERROR_BAD_EXE_FORMAT, FORMAT_MESSAGE_IGNORE_INSERTS, 0, u"%1 is not a valid Win32 application.\r\n", 0},  // 5
      {ERROR_BAD_EXE_FORMAT, 0, 0, nullptr, ERROR_INVALID_PARAMETER},  // an insert and no arguments
      {0x20000123, 0, 0, nullptr, ERROR_MR_MID_NOT_FOUND},
      {ERROR_ACCESS_DENIED, 0, MAKELANGID(0x11, SUBLANG_DEFAULT), nullptr, ERROR_RESOURCE_LANG_NOT_FOUND},
      {ERROR_ACCESS_DENIED, 0, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), u"Access is denied.\r\n", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | rows[i].flags;
    if (rows[i].text) {
      EXPECT_EQ(Message(flags, nullptr, rows[i].code, nullptr, rows[i].language), rows[i].text) << "row " << i;
    } else {
      EXPECT_EQ(ErrorOf(flags, nullptr, rows[i].code, nullptr, rows[i].language), rows[i].error) << "row " << i;
    }
  }
}

TEST(FormatMessage, InsertsFromAnArray) {
  const DWORD_PTR names[] = {(DWORD_PTR)u"Bill", (DWORD_PTR)u"Bob"};
  // Each star uses up a slot before its string: %1!*.*s! takes 4, 2 and "Bill", giving "  Bi".
  // "Bob" is therefore %4, and %5!*s! takes 6 and "Bill", giving "  Bill".
  const DWORD_PTR stars[] = {4, 2, (DWORD_PTR)u"Bill", (DWORD_PTR)u"Bob", 6, (DWORD_PTR)u"Bill"};
  const DWORD_PTR numbers[] = {42, (DWORD_PTR)-7, 0xBEEF, 5};
  // !S! reads a narrow string in this wide call, while !c! takes the character itself from the
  // slot, not a pointer.
  const DWORD_PTR ansi[] = {(DWORD_PTR)"narrow", (DWORD_PTR)u'W'};
  const struct {
    const char16_t *definition;
    const DWORD_PTR *args;
    const char16_t *result;
  } rows[] = {
      {u"%1 %2 %1", names, u"Bill Bob Bill"},
      {u"%1!*.*s! %4 %5!*s!", stars, u"  Bi Bob   Bill"},  // widths and precisions take inserts
      {u"%1!d! %2!d! %3!x! %3!#X! %4!03u!", numbers, u"42 -7 beef 0XBEEF 005"},
      {u"%1!-5d!|%4!+d!", numbers, u"42   |+5"},
      {u"%1!S! %2!c!", ansi, u"narrow W"},  // 5
      {u"100%% sure%.%!%t%r", names, u"100% sure.!\t\r"},
      {u"a%nb", names, u"a\r\nb"},  // a hard line break, never printf's %n
      {u"%s%s%s %d", names, u"sss d"},  // no printf format: letters, no argument read
      {u"stop%0 here", names, u"stop"},
      {u"%1!s!!", names, u"Bill!"},  // 10
      {u"line\r\nnext", names, u"line\r\nnext"},  // regular line breaks kept at width 0
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(Message(kArray, rows[i].definition, 0, rows[i].args), rows[i].result) << "row " << i;
}

DWORD FromList(LPWSTR buf, DWORD size, const char16_t *definition, ...) {
  va_list ap;
  va_start(ap, definition);
  // The function takes the address of the va_list, which must stay started until the call returns.
  DWORD n = FormatMessageW(kString, definition, 0, 0, buf, size, &ap);
  va_end(ap);
  return n;
}

TEST(FormatMessage, InsertsFromAVaList) {
  WCHAR buf[64];
  // The definition names %2 before %1, so arguments must be matched by number and not by order of
  // appearance. The count is 6 + 5 + 5 + 2 + 3 = 21 characters.
  ASSERT_EQ(FromList(buf, 64, u"%2 and %1, %3!d!", u"first", u"second", -12), 21u);
  EXPECT_EQ(std::u16string(buf), u"second and first, -12");
}

TEST(FormatMessage, HostileDefinitionsFailCleanly) {
  const DWORD_PTR one[] = {(DWORD_PTR)u"x"};
  const struct {
    const char16_t *definition;
    const DWORD_PTR *args;
    DWORD flags;
    DWORD error;
  } rows[] = {
      {u"%1!n!", one, kArray, ERROR_INVALID_PARAMETER},  // printf's write conversion
      {u"%1!s%s%s!", one, kArray, ERROR_INVALID_PARAMETER},  // more than one conversion
      {u"%1!f!", one, kArray, ERROR_INVALID_PARAMETER},  // floating point
      {u"%1!s", one, kArray, ERROR_INVALID_PARAMETER},  // no closing mark
      {u"%1 %2 %3", nullptr, kArray, ERROR_INVALID_PARAMETER},  // 5: inserts and no arguments
      {u"%1", nullptr, kString, ERROR_INVALID_PARAMETER},
      {u"%1!999999999s!", one, kArray, ERROR_MORE_DATA},  // a width past the bound
      {nullptr, one, kArray, ERROR_INVALID_PARAMETER},
      {u"x", one, kString | FORMAT_MESSAGE_FROM_SYSTEM, ERROR_INVALID_PARAMETER},
      {u"x", one, FORMAT_MESSAGE_ARGUMENT_ARRAY, ERROR_INVALID_PARAMETER},  // 10: no source
  };
  // ErrorOf gives 0 for a definition that is accepted, so such a row fails here, since each row
  // expects a nonzero error.
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(ErrorOf(rows[i].flags, rows[i].definition, 0, rows[i].args), rows[i].error) << "row " << i;
  // Inserts pass through when ignored, whatever they hold.
  EXPECT_EQ(Message(kString | FORMAT_MESSAGE_IGNORE_INSERTS, u"%1!n! %2 %s", 0, nullptr), u"%1!n! %2 s");
  // The missing closing mark is an error in the table above, but here the insert is copied without
  // being parsed.
  EXPECT_EQ(Message(kString | FORMAT_MESSAGE_IGNORE_INSERTS, u"%1!s and more", 0, nullptr), u"%1!s and more");
}

TEST(FormatMessage, LineWidths) {
  // Holds both kinds of break: the regular \r\n, which turns into a space once a width is set, and
  // the hard %n, which stays a break at each width.
  const char16_t *text = u"one two three\r\nfour five%nsix";
  const struct {
    // Goes into the low bits of the flags. At width 9, "one two" is 7 characters and adding
    // "three" would make 13, so the line breaks; "three four" would be 10 and breaks too, while
    // "four five" is exactly 9 and fits.
    DWORD width;
    const char16_t *result;
  } rows[] = {
      {0, u"one two three\r\nfour five\r\nsix"},
      {FORMAT_MESSAGE_MAX_WIDTH_MASK, u"one two three four five\r\nsix"},
      {9, u"one two\r\nthree\r\nfour five\r\nsix"},
      {3, u"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix"},  // a longer word stays whole
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(Message(kString | rows[i].width, text, 0, nullptr), rows[i].result) << "row " << i;
}

TEST(FormatMessage, BufferLadderAndAllocation) {
  const char16_t *text = u"Access";  // 6 characters
  const struct {
    // Counted in characters with the terminator, so the 6 characters of the text need at least 7.
    DWORD size;
    DWORD result;
    DWORD error;
  } rows[] = {
      {7, 6, kPoison},
      {8, 6, kPoison},
      {6, 0, ERROR_INSUFFICIENT_BUFFER},
      {0, 0, ERROR_INSUFFICIENT_BUFFER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // Longer than the largest size in the table, so that writes past the given size show up too.
    WCHAR buf[10];
    for (WCHAR &c : buf) c = 0xAAAA;
    SetLastError(kPoison);
    EXPECT_EQ(FormatMessageW(kString, text, 0, 0, buf, rows[i].size, nullptr), rows[i].result) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    // A success may write characters 0 to 6, the text and its terminator, so checking starts at 7;
    // a failure must leave the whole buffer untouched, so it starts at 0.
    for (DWORD k = rows[i].result ? 7 : 0; k < 10; k++) EXPECT_EQ(buf[k], 0xAAAA) << "row " << i << " char " << k;
  }
  SetLastError(kPoison);
  EXPECT_EQ(FormatMessageW(kString, text, 0, 0, nullptr, 10, nullptr), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  LPWSTR block = nullptr;
  // When the call allocates, the buffer parameter is really the address of a pointer to fill in,
  // hence the cast of &block, and the size is only a minimum, so 0 is accepted. The text is 17
  // characters plus \r\n, which makes 19.
  ASSERT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, ERROR_ACCESS_DENIED, LANG_USER_DEFAULT, (LPWSTR)&block, 0, nullptr),
            19u);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::u16string(block), u"Access is denied.\r\n");
  // The caller owns the allocated block and releases it with LocalFree, which returns null on
  // success.
  EXPECT_EQ(LocalFree(block), nullptr);
  // A message past 128K bytes fails, with nothing allocated.
  std::u16string big(70000, u'x');
  // Still holds the address just freed; without this reset the last check could not show that the
  // failed call stored no block.
  block = nullptr;
  SetLastError(kPoison);
  // 70000 characters of two bytes are 140000 bytes, above the limit of 131072.
  EXPECT_EQ(FormatMessageW(kString | FORMAT_MESSAGE_ALLOCATE_BUFFER, big.c_str(), 0, 0, (LPWSTR)&block, 0, nullptr), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_MORE_DATA);
  EXPECT_EQ(block, nullptr);
}

}  // namespace

}  // namespace test_message
