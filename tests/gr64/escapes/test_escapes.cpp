// DrvEscape of the graphics library: the Pdev test, escape 122 into the Pdev's own table (two
// Pdevs never share one), and every other escape answered as unsupported.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/escapes/escapes.h"
#include "gr64/lib/escapes/named_string_table.h"
#include "tests/gr64/pdev_test_support.h"

namespace {

constexpr DWORD kPoison = 0xDEADBEEF;
constexpr size_t kRow = sizeof(NamedStringRecord);

// The escape's input: the interface library's rows with the texts given.
std::vector<BYTE> Rows(const std::vector<std::u16string> &texts) {
  std::vector<BYTE> wire(NAMED_STRING_TABLE_BYTES, 0);
  memcpy(wire.data(), kNamedStringRows, sizeof kNamedStringRows);
  for (size_t r = 0; r < texts.size() && r < NAMED_STRING_ROWS; r++)
    memcpy(wire.data() + r * kRow + offsetof(NamedStringRecord, text), texts[r].c_str(), texts[r].size() * sizeof(WCHAR));
  return wire;
}

std::u16string TextOf(const NamedStringTable *table, int r) {
  WCHAR text[NAMED_STRING_TEXT_CHARS];
  memcpy(text, reinterpret_cast<const BYTE *>(&table->rows[r]) + offsetof(NamedStringRecord, text), sizeof text);
  return std::u16string(text);
}

class EscapeTest : public pdevtest::PdevTest {
 protected:
  ULONG Escape(Pdev *pdev, ULONG escape, ULONG inputSize, const void *input, ULONG outputSize = 0,
               void *output = nullptr) {
    SURFOBJ surface = {};
    surface.dhpdev = reinterpret_cast<DHPDEV>(pdev);
    SetLastError(kPoison);
    return DrvEscape(&surface, escape, inputSize, const_cast<void *>(input), outputSize, output);
  }
};

TEST_F(EscapeTest, NamedStringsGoToThePdevsOwnTable) {
  Pdev *first = Enable().pdev, *second = Enable().pdev;
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(nullptr, first->namedStrings);
  std::vector<BYTE> one = Rows({u"a", u"b", u"c"}), two = Rows({u"x", u"y"});
  EXPECT_EQ(1u, Escape(first, ESCAPE_NAMED_STRINGS, ULONG(one.size()), one.data()));
  EXPECT_EQ(1u, Escape(second, ESCAPE_NAMED_STRINGS, ULONG(2 * kRow), two.data()));
  EXPECT_EQ(kPoison, GetLastError());
  ASSERT_NE(nullptr, first->namedStrings);
  ASSERT_NE(nullptr, second->namedStrings);
  EXPECT_EQ(TextOf(first->namedStrings, 0), u"a");
  EXPECT_EQ(TextOf(first->namedStrings, 2), u"c");
  EXPECT_EQ(TextOf(second->namedStrings, 0), u"x");
  EXPECT_EQ(TextOf(second->namedStrings, 2), u"");  // two rows fill two texts
  // A later escape overwrites; one without input changes nothing.
  std::vector<BYTE> again = Rows({u"again"});
  EXPECT_EQ(1u, Escape(first, ESCAPE_NAMED_STRINGS, ULONG(again.size()), again.data()));
  EXPECT_EQ(TextOf(first->namedStrings, 0), u"again");
  EXPECT_EQ(1u, Escape(first, ESCAPE_NAMED_STRINGS, 0, nullptr));
  EXPECT_EQ(1u, Escape(first, ESCAPE_NAMED_STRINGS, ULONG(again.size()), nullptr));
  EXPECT_EQ(TextOf(first->namedStrings, 0), u"again");
  // The command templates' lookup keeps the ids.
  WORD id = 0;
  EXPECT_TRUE(PdevNamedStringId(first, 733, &id));
  EXPECT_EQ(id, 15001);
}

// Escapes not answered yet return 0 without a last error; a Pdev that is not live gives 0 with
// ERROR_INVALID_PARAMETER.
TEST_F(EscapeTest, OtherEscapesAndBadPdevs) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  const ULONG unsupported[] = {0, 8, 17, 19, 20, 42, 111, 117, 121, 123, 126, 140, 141, 999};
  WORD query = ESCAPE_NAMED_STRINGS;
  BYTE out[64] = {};
  for (size_t r = 0; r < std::size(unsupported); r++) {
    EXPECT_EQ(0u, Escape(pdev, unsupported[r], sizeof query, &query, sizeof out, out)) << "row " << r;
    EXPECT_EQ(kPoison, GetLastError()) << "row " << r;
    EXPECT_EQ(0u, EscapeIsSupported(pdev, unsupported[r])) << "row " << r;
  }
  EXPECT_EQ(1u, EscapeIsSupported(pdev, ESCAPE_NAMED_STRINGS));
  std::vector<BYTE> rows = Rows({u"a"});
  Pdev stray = {};
  Pdev *bad[] = {nullptr, &stray};
  for (size_t r = 0; r < std::size(bad); r++) {
    EXPECT_EQ(0u, Escape(bad[r], ESCAPE_NAMED_STRINGS, ULONG(rows.size()), rows.data())) << "row " << r;
    EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError()) << "row " << r;
  }
  SetLastError(kPoison);
  EXPECT_EQ(0u, DrvEscape(nullptr, ESCAPE_NAMED_STRINGS, ULONG(rows.size()), rows.data(), 0, nullptr));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
}

}  // namespace
