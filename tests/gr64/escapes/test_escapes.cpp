// DrvEscape of the graphics library: the Pdev test, escape 122 into the Pdev's own table (two
// Pdevs never share one), the support table, and each escape over inputs and outputs of no,
// short, exact and large size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/escapes/escapes.h"
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/system/data_dirs.h"
#include "gr64/lib/escapes/named_string_table.h"
#include "gr64/lib/stream/output_stream.h"
#include "tests/gr64/pdev_test_support.h"

namespace test_escapes {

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

// Escapes outside the table return 0 without a last error; a Pdev that is not live gives 0 with
// ERROR_INVALID_PARAMETER.
TEST_F(EscapeTest, OtherEscapesAndBadPdevs) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  ASSERT_FALSE(pdev->settings.jobBinderBit);
  const ULONG unsupported[] = {0, 1, 7, 9, 18, 19, 21, 41, 43, 110, 127, 139, 142, 999, 0xFFFFFFFF};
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

// The support table, and QUERYESCSUPPORT over inputs of no, short, exact and large size: 999
// for the copy count, PASSTHROUGH only with the job-binder bit.
TEST_F(EscapeTest, SupportAndItsQuery) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  const ULONG supported[] = {8, 17, 20, 42, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 140, 141};
  for (size_t r = 0; r < std::size(supported); r++) EXPECT_EQ(1u, EscapeIsSupported(pdev, supported[r])) << "row " << r;
  struct Row {
    BOOL binder;
    ULONG inputSize;  // bytes of {asked, 0xFFFF, 0xFFFF, 0xFFFF} handed in
    WORD asked;
    ULONG answer;
  };
  const Row kRows[] = {
      {FALSE, 0, 17, 0},   {FALSE, 1, 17, 0},  {FALSE, 2, 17, 999}, {FALSE, 8, 17, 999}, {FALSE, 2, 19, 0},
      // 5
      {TRUE, 2, 19, 1},    {TRUE, 1, 19, 0},   {FALSE, 2, 121, 1},  {FALSE, 2, 122, 1},  {FALSE, 2, 127, 0},
      // 10
      {FALSE, 2, 8, 1},    {FALSE, 2, 0, 0},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    pdev->settings.jobBinderBit = kRows[r].binder;
    const WORD input[4] = {kRows[r].asked, 0xFFFF, 0xFFFF, 0xFFFF};
    EXPECT_EQ(kRows[r].answer, Escape(pdev, QUERYESCSUPPORT, kRows[r].inputSize, input)) << "row " << r;
    EXPECT_EQ(kRows[r].binder, EscapeIsSupported(pdev, PASSTHROUGH)) << "row " << r;
  }
}

// SETCOPYCOUNT: 1-999 into the Pdev and dmCopies and the output; a short input is none.
TEST_F(EscapeTest, CopyCount) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  struct Row {
    ULONG inputSize;
    DWORD copies;
    ULONG outputSize;
    ULONG result;
    SHORT stored;  // 0: unchanged
    INT output;    // -1: the output untouched
  };
  const Row kRows[] = {
      {4, 5000, 4, 1, 999, 999}, {4, 0, 4, 1, 1, 1},        {4, 7, 8, 1, 7, 7},      {8, 999, 4, 1, 999, 999},
      {4, 1000, 0, 1, 999, -1},
      // 5
      {4, 12, 3, 1, 12, -1},     {3, 44, 4, 0xFFFFFFFF, 0, -1}, {0, 44, 4, 0xFFFFFFFF, 0, -1},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    pdev->settings.copies = 3;
    ItemSetValueById(pdev->context, 12, 3);
    const DWORD input[2] = {row.copies, 0};
    INT out[2] = {-1, -1};
    EXPECT_EQ(row.result, Escape(pdev, SETCOPYCOUNT, row.inputSize, input, row.outputSize, row.outputSize ? out : nullptr))
        << "row " << r;
    const SHORT want = row.stored ? row.stored : 3;
    EXPECT_EQ(want, pdev->settings.copies) << "row " << r;
    EXPECT_EQ(ULONGLONG(want), ItemGetValueById(pdev->context, 12, nullptr)) << "row " << r;
    EXPECT_EQ(row.output, out[0]) << "row " << r;
    EXPECT_EQ(-1, out[1]) << "row " << r;
  }
}

// The job-string escapes: each text into its item, cut to the item's field and never read past
// the input; no input clears the item; 117 reads its digits within the input.
TEST_F(EscapeTest, JobStrings) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  DriverContext *context = pdev->context;
  struct Row {
    ULONG escape;
    WORD item;
    const char *input;  // null: no input
    ULONG inputSize;
    const char *stored;
  };
  const std::string long300(300, 'k');
  const Row kRows[] = {
      {111, 203, "12345678", 9, "12345678"},
      {111, 203, "123456789", 10, "12345678"},       // 8 characters at most
      {111, 203, "12345678", 3, "123"},              // no further than the input
      {111, 203, nullptr, 0, ""},
      {112, 204, "0123456789abcdef", 17, "0123456789abcdef"},
      // 5
      {112, 204, "0123456789abcdefXYZ", 19, "0123456789abcdef"},
      {113, 207, "pw", 3, "pw"},
      {114, 202, "uid", 3, "uid"},
      {115, 206, "doc\0hidden", 10, "doc"},           // up to its zero
      {116, 231, long300.c_str(), 300, nullptr},     // 64 characters of it
      // 10
      {118, 208, "stored", 7, "stored"},
      {123, 1112, "auth-user", 10, "auth-user"},
      {124, 1114, "net-key", 8, "net-key"},
      {125, 1113, "secret", 7, "secret"},
  };
  const std::string previous(512, 'p');
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    ItemSetValueById(context, row.item, ULONGLONG(ULONG_PTR(previous.c_str())));
    EXPECT_EQ(1u, Escape(pdev, row.escape, row.inputSize, row.input)) << "row " << r;
    const ItemRow *item = ItemFindById(context, row.item);
    ASSERT_NE(nullptr, item) << "row " << r;
    const DWORD field = ItemTypeGetSize(item->type);
    const char *stored = reinterpret_cast<const char *>(ItemGetValueById(context, row.item, nullptr));
    const std::string want = row.stored ? row.stored : long300.substr(0, 64);
    EXPECT_EQ(want, std::string(stored, strnlen(stored, field))) << "row " << r;
    EXPECT_EQ(0, stored[field - 1]) << "row " << r << ": terminated within the field";
  }
  // The line is a byte item: the number's low byte is kept.
  struct Line {
    const char *input;
    ULONG inputSize;
    LONG line;
  };
  const Line kLines[] = {
      {"42", 3, 42}, {"  -7", 5, 249}, {"12abc", 6, 12}, {"123", 2, 12}, {"123", 0, 0},
      // 5
      {"99999999999", 12, 255}, {"x9", 3, 0}, {"", 1, 0},
  };
  for (size_t r = 0; r < std::size(kLines); r++) {
    ItemSetValueById(context, 232, 5);
    EXPECT_EQ(1u, Escape(pdev, ESCAPE_TEL_LINE, kLines[r].inputSize, kLines[r].inputSize ? kLines[r].input : nullptr))
        << "row " << r;
    EXPECT_EQ(kLines[r].line, LONG(ItemGetValueById(context, 232, nullptr))) << "row " << r;
  }
}

// The private queries and the fixed texts, over outputs of no, short and exact size.
TEST_F(EscapeTest, QueriesAndTexts) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  DriverContext *context = pdev->context;
  ItemSetValueById(context, 13, 7);
  ItemSetValueById(context, 209, 2);
  ItemSetValueById(context, 243, 1);
  std::string library = "zeptout.DLL";
  library.push_back('\0');
  struct Row {
    ULONG escape;
    std::string answer;  // the output's bytes when it fits
  };
  const Row kRows[] = {
      {119, std::string("\x07\0", 2)},
      {120, std::string("\x02\0", 2)},
      {126, std::string("\x01\0", 2)},
      {GETTECHNOLOGY, std::string("ZEPT\0", 5)},
      {140, std::string("KOVMAR.LIB MASTER 1.66.06\0", 26)},
      // 5
      {141, library},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    const bool query = row.escape >= 119 && row.escape <= 126;  // answered 1 even without output
    const ULONG sizes[] = {0, ULONG(row.answer.size() - 1), ULONG(row.answer.size()), ULONG(row.answer.size() + 8)};
    for (ULONG size : sizes) {
      std::string out(64, '\xAA');
      const ULONG result = Escape(pdev, row.escape, 0, nullptr, size, size ? out.data() : nullptr);
      const bool fits = size >= row.answer.size();
      EXPECT_EQ(fits || query ? 1u : 0u, result) << "row " << r << " size " << size;
      EXPECT_EQ(fits ? row.answer : std::string(row.answer.size(), '\xAA'), out.substr(0, row.answer.size()))
          << "row " << r << " size " << size;
      EXPECT_EQ('\xAA', out[row.answer.size()]) << "row " << r << " size " << size;
    }
  }
}

// GETDEVICEUNITS: the printable size in dots, and the offsets only while a page is open.
TEST_F(EscapeTest, DeviceUnits) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  pdev->offsetX = 100;
  pdev->offsetY = 120;
  const DWORD open[] = {0, PDEV_PAGE_OPEN};
  for (size_t r = 0; r < std::size(open); r++) {
    pdev->flags = (pdev->flags & ~DWORD(PDEV_PAGE_OPEN)) | open[r];
    float units[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(0u, Escape(pdev, GETDEVICEUNITS, 0, nullptr, 15, units)) << "row " << r;
    EXPECT_EQ(-1.0f, units[0]) << "row " << r;
    EXPECT_EQ(1u, Escape(pdev, GETDEVICEUNITS, 0, nullptr, 16, units)) << "row " << r;
    EXPECT_EQ(float(pdev->printableWidth), units[0]) << "row " << r;
    EXPECT_EQ(float(pdev->printableLength), units[1]) << "row " << r;
    EXPECT_EQ(open[r] ? 100.0f : 0.0f, units[2]) << "row " << r;
    EXPECT_EQ(open[r] ? 120.0f : 0.0f, units[3]) << "row " << r;
    EXPECT_EQ(-1.0f, units[4]) << "row " << r;
  }
  pdev->flags &= ~DWORD(PDEV_PAGE_OPEN);
}

// Escape 121 takes a path only when, made canonical, it names a file directly in the printer's
// machine data directory or the caller's own; anything else leaves the path and answers 0.
TEST_F(EscapeTest, SettingsFilePaths) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  WCHAR machineDir[MAX_PATH], userDir[MAX_PATH];
  ASSERT_NE(0u, PathGetMachineDataDir(machineDir, MAX_PATH, pdev->context));
  ASSERT_NE(0u, PathGetUserDataDirOf(userDir, MAX_PATH, printer));
  const std::u16string m(machineDir), u(userDir);
  struct Row {
    std::u16string path;
    ULONG result;
    std::u16string taken;  // the path kept when taken
  };
  const Row kRows[] = {
      {m + u"\\mine.ini", 1, m + u"\\mine.ini"},
      {u + u"\\mine.ini", 1, u + u"\\mine.ini"},
      {m + u"\\sub\\..\\x.ini", 1, m + u"\\x.ini"},
      {m + u"\\..\\Windows\\win.ini", 0, u""},
      {m + u"\\sub\\x.ini", 0, u""},
      // 5
      {m, 0, u""},
      {m + u"\\", 0, u""},
      {m + u"\\x.ini:stream", 0, u""},
      {m + u"x\\y.ini", 0, u""},
      {u"\\\\server\\share\\x.ini", 0, u""},
      // 10
      {u"\\\\?\\" + m + u"\\x.ini", 0, u""},
      {u"x.ini", 0, u""},
      {u"C:\\Windows\\x.ini", 0, u""},
      {m + u"\\" + std::u16string(260, u'a'), 0, u""},
      {u"", 0, u""},
  };
  LPWSTR kept = pdev->context->workArea->userSettingsPath;
  for (size_t r = 0; r < std::size(kRows); r++) {
    const std::u16string before = u"C:\\before.ini";
    memcpy(kept, before.c_str(), (before.size() + 1) * sizeof(WCHAR));
    const Row &row = kRows[r];
    EXPECT_EQ(row.result, Escape(pdev, ESCAPE_SETTINGS_FILE, ULONG((row.path.size() + 1) * 2), row.path.c_str())) << "row " << r;
    EXPECT_EQ(row.result ? row.taken : before, std::u16string(kept)) << "row " << r;
    // A path taken is the one the context's later reads and writes of the file use.
    if (row.result) {
      EXPECT_EQ(row.taken, std::u16string(PathGetUserSettingsFile(pdev->context))) << "row " << r;
      EXPECT_EQ(row.taken, std::u16string(PathGetUserSettingsFile(pdev->context))) << "row " << r << ", again";
    }
  }
  // Not terminated within the input, or no input: unchanged.
  const std::u16string good = m + u"\\mine.ini";
  const ULONG shortSizes[] = {ULONG(good.size() * 2), 1, 0};
  for (size_t r = 0; r < std::size(shortSizes); r++) {
    kept[0] = u'Q';
    kept[1] = 0;
    EXPECT_EQ(0u, Escape(pdev, ESCAPE_SETTINGS_FILE, shortSizes[r], shortSizes[r] ? good.c_str() : nullptr)) << "row " << r;
    EXPECT_EQ(std::u16string(u"Q"), std::u16string(kept)) << "row " << r;
  }
}

// PASSTHROUGH over inputs of no, short, exact and large size; refused without the job-binder bit.
// Without a channel the stream takes the bytes and drops them.
TEST_F(EscapeTest, PassThroughSizes) {
  Pdev *pdev = Enable().pdev;
  ASSERT_NE(nullptr, pdev);
  BYTE input[10] = {4, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  EXPECT_EQ(0u, Escape(pdev, PASSTHROUGH, 6, input)) << "not a job-binder job";
  pdev->settings.jobBinderBit = TRUE;
  struct Row {
    WORD count;
    ULONG inputSize;
    ULONG result;
  };
  const Row kRows[] = {
      {4, 0, 0xFFFFFFFF}, {4, 1, 0xFFFFFFFF}, {4, 5, 0xFFFFFFFF}, {4, 6, 4}, {4, 10, 4},
      // 5
      {0, 2, 0},          {8, 10, 8},         {9, 10, 0xFFFFFFFF}, {0xFFFF, 10, 0xFFFFFFFF},
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    memcpy(input, &kRows[r].count, 2);
    EXPECT_EQ(kRows[r].result, Escape(pdev, PASSTHROUGH, kRows[r].inputSize, kRows[r].inputSize ? input : nullptr))
        << "row " << r;
  }
  EXPECT_EQ(0u, pdev->flags & PDEV_WRITE_FAILED);
  pdev->settings.jobBinderBit = FALSE;
}

}  // namespace

}  // namespace test_escapes
