// The language table and its lookups: codes, help file names, user locales and Windows
// languages.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <winspool.h>

#include "core/items/item_values.h"
#include "core/items/locale_codes.h"
#include "tests/core/item_test_context.h"
#include "tests/support/machine_fixture.h"

namespace test_locale_codes {

namespace {

std::u16string Str(LPCWSTR s) { return s ? std::u16string(s) : u"(null)"; }

TEST(LangCodes, TableAndCodeLookups) {
  const LangRow *table = LangGetTable();
  size_t rows = 0;
  while (table[rows].langId != LANG_ID_END) rows++;
  EXPECT_EQ(rows, 19u);
  EXPECT_EQ(table[18].langId, 15) << "Russian is the last row";

  struct Case {
    const char16_t *code;
    WORD id;
    const char16_t *canonical;
  };
  const Case cases[] = {
      {u"US",  1,  u"us"},  // 0
      {u"Jp",  0,  u"jp"},
      {u"gm",  4,  u"gm"},
      {u"CT",  17, u"ct"},
      {u"ru",  15, u"ru"},
      {u"xx",  1,  u"us"},  // 5 not in the table
      {u"j",   1,  u"us"},
      {nullptr, 1, u"us"},
      {u"gmx", 4,  u"gm"},  // two characters are compared
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    EXPECT_EQ(LangIdFromCode(cases[r].code), cases[r].id) << "row " << r;
    EXPECT_EQ(Str(LangCodeCanonical(cases[r].code)), cases[r].canonical) << "row " << r;
  }
  struct Win {
    WORD id, primary, sub;
    BOOL known;
  };
  const Win wins[] = {
      {16,     4,    2, TRUE},  // 0
      {1,      9,    0, TRUE},
      {17,     4,    1, TRUE},
      {0,      0x11, 0, TRUE},
      {19,     0,    0, FALSE},
      {0x0110, 4,    2, FALSE},  // 5 the low byte names the row
      {0xffff, 0,    0, FALSE},
  };
  for (size_t r = 0; r < std::size(wins); r++) {
    WORD sub = 99;
    EXPECT_EQ(LangIdToWinLanguage(wins[r].id, &sub), wins[r].primary) << "row " << r;
    EXPECT_EQ(sub, wins[r].sub) << "row " << r;
    EXPECT_EQ(LangIdToWinPrimaryLanguage(wins[r].id), wins[r].primary) << "row " << r;
    EXPECT_EQ(LangIdIsKnown(wins[r].id), wins[r].known) << "row " << r;
  }
  EXPECT_EQ(LangIdToWinLanguage(16, nullptr), 4);
}

TEST(LangCodes, FileNamesAndContextLanguage) {
  struct Case {
    const char16_t *name;
    WORD id;
    const char16_t *code;
  };
  const Case cases[] = {
      {u"zepthlpGM.chm",   4, u"gm"},  // 0
      {u"zepthlpgm.chm",   4, u"gm"},
      {u"a.b.zeptjp.hlp",  0, u"jp"},   // the last dot counts
      {u"zepthelp",        1, u"us"},   // no dot
      {u"x.chm",           1, u"us"},   // fewer than two characters before the dot
      {u"zeptxx.chm",      1, u"us"},   // 5
      {nullptr,            1, u"us"},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    EXPECT_EQ(LangIdFromFileName(cases[r].name), cases[r].id) << "row " << r;
    EXPECT_EQ(Str(LangCodeFromFileName(cases[r].name)), cases[r].code) << "row " << r;
  }
  auto tc = itemtest::MakeTestContext();
  struct Lang {
    DWORD id;
    const char16_t *code;
    BOOL comma;
  };
  const Lang langs[] = {
      {0, u"jp", FALSE},  // 0
      {1, u"us", FALSE},
      {2, u"cz", TRUE},
      {15, u"ru", TRUE},
      {16, u"cs", FALSE},
      {200, u"us", FALSE},  // 5 not in the table
  };
  for (size_t r = 0; r < std::size(langs); r++) {
    ItemSetValueById(&tc->context, 169, langs[r].id);
    EXPECT_EQ(Str(LangGetCode(&tc->context)), langs[r].code) << "row " << r;
    EXPECT_EQ(LangUsesDecimalComma(&tc->context), langs[r].comma) << "row " << r;
  }
  // Without a printer the help file name cannot be read.
  EXPECT_EQ(LangIdFromHelpFileName(&tc->context), 1);
  EXPECT_EQ(Str(LangCodeFromHelpFileName(&tc->context)), u"us");
  EXPECT_EQ(Str(LangCodeFromPrinterHelpFileName(nullptr)), u"us");
}

class LangLocale : public zepttest::MachineTest {};

TEST_F(LangLocale, FromUserLocale) {
  struct Case {
    const char *lcid;
    WORD id;
  };
  const Case cases[] = {
      {"0x0804", 16},      // 0 Chinese, simplified
      {"0x0404", 17},      // Chinese, traditional
      {"0x0409", 0xffff},  // the English row names no sublanguage
      {"0x0012", 18},      // Korean without a sublanguage
      {"0x0007", 4},
      {"0x0004", 16},      // 5 Chinese without a sublanguage: the first row
      {"0x0411", 0xffff},
      {"0x0016", 12},
      {"0x002a", 0xffff},  // not in the table
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    ASSERT_TRUE(ZeptMachineSetSetting("lcid", cases[r].lcid)) << "row " << r;
    EXPECT_EQ(LangIdFromUserLocale(), cases[r].id) << "row " << r;
  }
}

}  // namespace

}  // namespace test_locale_codes
