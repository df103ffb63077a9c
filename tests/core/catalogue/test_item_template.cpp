// The context template, the driver descriptor and the supported driver names.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/item_lookup.h"
#include "tests/core/item_test_context.h"

namespace test_item_template {

namespace {

// These tests pin the static data behind new driver contexts: the template's pointers and row
// counts, its initial images, the numbers and texts in the driver descriptor, and the table of
// driver names. Those checks read the globals directly, so they need no context. The lookup test
// builds its own context, because DriverFindModelEntry reaches the names through the context's
// descriptor, and it changes only that copy. Expected values sit in small row tables, and a
// failure prints the row index.
TEST(ContextTemplate, PointsToTheTables) {
  const ContextTemplate *t = CtxGetTemplate();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->printer, nullptr);
  EXPECT_EQ(t->printer2, nullptr);
  EXPECT_EQ(t->currentPageId, 0);
  EXPECT_EQ(t->itemTable, &gItemTable);
  EXPECT_EQ(t->pageTable, &gPageTable);
  EXPECT_EQ(t->itemSymbols, &gItemSymbolTable);
  EXPECT_EQ(t->valueSymbolsA, &gValueSymbolTableA);
  EXPECT_EQ(t->valueSymbolsB, &gValueSymbolTableB);
  EXPECT_EQ(t->messageSymbols, &gMessageSymbolTable);
  EXPECT_EQ(t->descriptor, &gDriverDescriptor);
  EXPECT_EQ(t->model, nullptr);
  EXPECT_EQ(t->languageLibrary, nullptr);
  EXPECT_EQ(t->pictureLibrary, nullptr);
  struct Count {
    ULONGLONG actual, expected;
  };
  const Count counts[] = {
      {t->itemTable->count, 1989},  // 0
      {t->pageTable->count, 79},
      {t->itemSymbols->count, 1700},
      {t->valueSymbolsA->count, 2992},
      {t->valueSymbolsB->count, 955},
      {t->messageSymbols->count, 30},  // 5
  };
  for (size_t r = 0; r < std::size(counts); r++) EXPECT_EQ(counts[r].actual, counts[r].expected) << "row " << r;
}

TEST(ContextTemplate, ZeroImagesButThePictureTones) {
  const ContextTemplate *t = CtxGetTemplate();
  ASSERT_NE(t->devmode, nullptr);
  // ASSERT ends the test at the first wrong byte, so a bad image gives one failure instead of up
  // to 10076.
  for (DWORD i = 0; i < DEVMODE_BUFFER_SIZE; i++) ASSERT_EQ(t->devmode[i], 0) << "byte " << i;
  ASSERT_NE(t->workArea, nullptr);
  const BYTE *w = (const BYTE *)t->workArea;
  // The tones sit in a PictureState inside WorkArea, so the two offsets add up. Comparing raw
  // bytes also requires padding outside the tones to be zero.
  const DWORD tones = offsetof(WorkArea, pictures) + offsetof(PictureState, tones);
  for (DWORD i = 0; i < sizeof(WorkArea); i++) {
    const bool tone = i >= tones && i < tones + sizeof(PictureState::tones);
    ASSERT_EQ(w[i], tone ? 50 : 0) << "byte " << i;  // 50: no colour adjustment
  }
  // Adding or resizing a field can shift the layout while the image still reads as zeros; the
  // fixed sizes catch that.
  EXPECT_EQ(sizeof(WorkArea), 18520u);
  EXPECT_EQ(DEVMODE_BUFFER_SIZE, 10076u);
}

TEST(DriverDescriptor, Slots) {
  const DescriptorSlot *s = gDriverDescriptor.slots;
  struct Number {
    int slot;
    ULONGLONG value;
  };
  // A slot is read through value, text or models depending on its number, so numeric and text
  // slots are kept in separate lists.
  const Number numbers[] = {
      {0, 0x401},  // 0
      {1, 0x400},
      {4, 0x7f03},
      {8, 90},
      {11, 1},
      {12, 9},  // 5
      {15, 100},
      {17, 7},
      {22, 3},
      {23, 0},
      {30, 1000},  // 10
      {32, 999},
      {34, 0},
      {35, 322},
      {36, 148},
      {37, 1},  // 15
      {38, 600},
      {45, 16},
      {46, 32},
      {54, 0},
      {58, 322},  // 20
      {59, 4250},
      {60, 10204},
      {61, 6600},
      {62, 20408},
  };
  for (size_t r = 0; r < std::size(numbers); r++)
    EXPECT_EQ(s[numbers[r].slot].value, numbers[r].value) << "row " << r;
  struct Text {
    int slot;
    const char16_t *text;
  };
  const Text texts[] = {
      {2, u"zeptset.ini"},  // 0
      {3, u"zeptout.DLL"},
      {24, u"A4"},
      {47, u"01.00"},
      {48, u"01.00"},
      {49, u"US"},  // 5
      {50, u""},
      {51, u"zeptdef.ini"},
      {52, u"zoraux.dll"},
      {53, u"zeptexc.dll"},
      {55, u"KV37Sd64.dll"},  // 10
      {56, u""},
      {57, u"7.61"},
      {63, u"zorinst.ini"},
  };
  for (size_t r = 0; r < std::size(texts); r++) {
    // Building a string from a null pointer is undefined, so this must stop first. Slots 50 and 56
    // must therefore point to empty strings, not be null.
    ASSERT_NE(s[texts[r].slot].text, nullptr) << "row " << r;
    EXPECT_EQ(std::u16string(s[texts[r].slot].text), texts[r].text) << "row " << r;
  }
  // The identity constant is a fixed non-zero 32-bit value; the last slot holds the names.
  EXPECT_NE(s[DESC_IDENTITY].value, 0u);
  // With the check above, this limits the value to 1 through 0xffffffff, so a bit set above the
  // low 32 fails.
  EXPECT_LE(s[DESC_IDENTITY].value, 0xffffffffu);
  EXPECT_EQ(s[DESC_MODEL_TABLE].models, &gDriverModelTable);
}

TEST(DriverModelTable, TenDistinctNamesWithZeroColumns) {
  // The lookup test below takes rows[9] as the last row, which holds only while the count is 10.
  ASSERT_EQ(gDriverModelTable.count, 10u);
  for (ULONGLONG i = 0; i < gDriverModelTable.count; i++) {
    const DriverModelEntry &e = gDriverModelTable.rows[i];
    ASSERT_NE(e.name, nullptr) << "row " << i;
    EXPECT_EQ(e.modelFlags, 0u) << "row " << i;
    // The OR is zero only if all four fields are zero.
    EXPECT_EQ(e.modelValues[0] | e.modelValues[1] | e.modelValues[2] | e.reserved, 0) << "row " << i;
    // Comparing with earlier rows only covers each pair once: 45 comparisons for 10 rows.
    for (ULONGLONG j = 0; j < i; j++)
      EXPECT_NE(std::u16string(e.name), std::u16string(gDriverModelTable.rows[j].name)) << "rows " << j << ", " << i;
  }
}

TEST(DriverFindModelEntry, ExactNamesOnly) {
  auto tc = itemtest::MakeTestContext();
  std::u16string first = gDriverModelTable.rows[0].name;
  std::u16string last = gDriverModelTable.rows[9].name;
  std::u16string upper = first, longer = first + u" ", shorter = first.substr(0, first.size() - 1);
  for (char16_t &ch : upper)
    if (ch >= u'a' && ch <= u'z') ch = (char16_t)(ch - 32);
  // Without a lower-case ASCII letter, upper would equal first and row 2 would wrongly expect no
  // match.
  ASSERT_NE(upper, first);
  struct Case {
    std::u16string name;
    int row;  // -1: none
  };
  const Case cases[] = {
      {first, 0},  // 0
      {last, 9},
      {upper, -1},  // differs only in case
      {longer, -1},
      {shorter, -1},
      {u"", -1},  // 5
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const DriverModelEntry *e = DriverFindModelEntry(&tc->context, cases[r].name.c_str());
    // Comparing addresses proves that the result is the table's own row, not a copy.
    EXPECT_EQ(e, cases[r].row < 0 ? nullptr : &gDriverModelTable.rows[cases[r].row]) << "row " << r;
  }
  EXPECT_EQ(DriverFindModelEntry(&tc->context, nullptr), nullptr);
  EXPECT_EQ(DriverFindModelEntry(nullptr, first.c_str()), nullptr);

  // The count and rows come from the context's descriptor copy; rows without a name never match.
  const DriverModelEntry rows[] = {
      {nullptr, {0, 0, 0}, 0, 0},
      {u"Mine", {1, 2, 3}, 0, 5},
  };
  DriverModelTable mine = {std::size(rows), rows};
  tc->descriptor.slots[DESC_MODEL_TABLE].models = &mine;
  // Finding rows[1] shows that the nameless row 0 is skipped and does not end the search.
  EXPECT_EQ(DriverFindModelEntry(&tc->context, u"Mine"), &rows[1]);
  // The global table still holds this name, so null here shows there is no fallback to it.
  EXPECT_EQ(DriverFindModelEntry(&tc->context, first.c_str()), nullptr);
  tc->descriptor.slots[DESC_MODEL_TABLE].models = nullptr;
  EXPECT_EQ(DriverFindModelEntry(&tc->context, u"Mine"), nullptr);
}

}  // namespace

}  // namespace test_item_template
