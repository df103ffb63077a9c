// EnumPrintersW: the machine's printers at level 4 for every user, the two-call protocol
// (ERROR_INSUFFICIENT_BUFFER with the size needed), and the levels and names it refuses.
#include "tests/platform/winspool/spool_fixture.h"

namespace test_enum_printers {

namespace {

using namespace spooltest;

class EnumPrintersTest : public SpoolTest {};

// The records of a level-4 answer by name and attributes, after the two calls an application makes.
std::vector<std::pair<std::u16string, DWORD>> Listed(DWORD flags) {
  DWORD needed = kPoison, count = kPoison;
  SetLastError(kPoison);
  BOOL ok = EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
  std::vector<std::pair<std::u16string, DWORD>> out;
  if (ok) {
    EXPECT_EQ(count, 0u);
    return out;
  }
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(count, 0u);
  std::vector<BYTE> buf(needed, kPattern);
  EXPECT_TRUE(EnumPrintersW(flags, nullptr, 4, buf.data(), needed, &needed, &count)) << GetLastError();
  const PRINTER_INFO_4W *rec = (const PRINTER_INFO_4W *)buf.data();
  for (DWORD i = 0; i < count; i++) {
    EXPECT_EQ(rec[i].pServerName, nullptr) << i;
    // Every string lies inside the answer.
    EXPECT_GE((const BYTE *)rec[i].pPrinterName, buf.data() + count * sizeof(PRINTER_INFO_4W)) << i;
    EXPECT_LT((const BYTE *)rec[i].pPrinterName, buf.data() + needed) << i;
    out.emplace_back((const char16_t *)rec[i].pPrinterName, rec[i].Attributes);
  }
  return out;
}

TEST_F(EnumPrintersTest, ListsEveryLocalPrinterForEveryUser) {
  HANDLE second = AddLocalPrinter(u"Annex", PRINTER_ATTRIBUTE_ENABLE_DEVQ);
  ASSERT_NE(second, nullptr);
  ClosePrinter(second);
  const std::vector<std::pair<std::u16string, DWORD>> want = {
      {kPrinter, PRINTER_ATTRIBUTE_ENABLE_BIDI}, {u"Annex", PRINTER_ATTRIBUTE_ENABLE_DEVQ}};
  EXPECT_EQ(Listed(PRINTER_ENUM_LOCAL), want);
  As("alice");
  EXPECT_EQ(Listed(PRINTER_ENUM_LOCAL), want);
  EXPECT_EQ(Listed(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS), want);
  // Connections alone: no printer of this machine.
  EXPECT_EQ(Listed(PRINTER_ENUM_CONNECTIONS), (std::vector<std::pair<std::u16string, DWORD>>{}));
}

TEST_F(EnumPrintersTest, RefusedCalls) {
  struct Row {
    const char16_t *name;
    DWORD level;
    bool counted;  // pcReturned given
    DWORD error;
  };
  const Row rows[] = {
      {nullptr, 1, true, ERROR_INVALID_LEVEL},
      {nullptr, 2, true, ERROR_INVALID_LEVEL},
      {nullptr, 5, true, ERROR_INVALID_LEVEL},
      {u"\\\\elsewhere", 4, true, ERROR_INVALID_NAME},
      {nullptr, 4, false, kNullRef},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DWORD needed = 0, count = kPoison;
    BYTE buf[256];
    SetLastError(kPoison);
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, (LPWSTR)rows[i].name, rows[i].level, buf, sizeof buf, &needed,
                               rows[i].counted ? &count : nullptr))
        << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    if (rows[i].counted) {
      EXPECT_EQ(count, 0u) << "row " << i;
    }
  }
}

}  // namespace

}  // namespace test_enum_printers
