// Output-paper decisions, administrator lock predicates, input characters, the decimal comma
// and the small item lists.
#include <gtest/gtest.h>

#include "core/catalogue/lookup_tables.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "tests/core/item_test_context.h"

namespace test_item_predicates {

namespace {

using itemtest::MakeTestContext;

// Carries a row's answer from the test body to AnswerDefaultSize, which gets no other data from
// the test. It keeps its value between tests, so a test that installs kAnswerSet sets it before it
// asks for a default size.
ULONGLONG gDefaultSizeAnswer = 0;
// Stands in for a feature handler: for the default-size code it writes the chosen answer into the
// record, and for other codes it leaves the record as it was. The return value is 0 either way, so
// the answer travels only through the record.
INT AnswerDefaultSize(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE) ((NotifyAnswer *)record)->answer = gDefaultSizeAnswer;
  return 0;
}
const FeatureHandlerSet kAnswerSet[] = {{0, nullptr, nullptr, nullptr, AnswerDefaultSize}};

// Checks two choices separately. The answer picks the size: 1 gives Letter or A4, while 0, 2 or no
// handler gives Tabloid or A3. Items 242, 172 and 365 pick the family: row 3 differs from row 0
// only in driver type 0 and turns Letter into A4.
TEST(ItemPredicates, DefaultOutputSize) {
  struct Row {
    DWORD driverType, locale, hidden16;
    bool handler;
    ULONGLONG answer;
    BOOL letter;
    DWORD want;
  };
  const Row rows[] = {
      {1, 1, 0, true, 1, TRUE, PAPER_LETTER},  // 0
      {1, 1, 0, true, 0, TRUE, PAPER_TABLOID},
      {1, 1, 0, false, 0, TRUE, PAPER_TABLOID},  // no set answers
      {0, 1, 0, true, 1, FALSE, PAPER_A4},
      {1, 0, 0, true, 2, FALSE, PAPER_A3},
      // 5
      {1, 0, 1, true, 1, TRUE, PAPER_LETTER},  // zdmHiddenFunc16 inverts the choice
      {1, 1, 1, true, 1, FALSE, PAPER_A4},
      {1, 1, 1, false, 0, FALSE, PAPER_A3},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    // The braces keep the macro's own if/else apart from this if. Rows without a handler show what
    // the functions do when no set was created in the context.
    if (r.handler) { ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(c, kAnswerSet, 1)); }
    gDefaultSizeAnswer = r.answer;
    ItemSetValueById(c, 242, r.driverType);
    ItemSetValueById(c, 172, r.locale);
    ItemSetValueById(c, 365, r.hidden16);
    EXPECT_EQ(r.letter, PaperUsesLetterSizes(c)) << "row " << i;
    EXPECT_EQ(r.want, PaperGetDefaultOutputSize(c)) << "row " << i;
    // Must mirror the condition above, so that only a context that received handlers has them
    // freed, and before the context itself goes away.
    if (r.handler) FeatureHandlersFree(c);
  }
}

// Each predicate has one item of its own, numbered in sequence from 10418 to 10426. Setting one
// item must turn on its predicate and the summary AdminLockIsAnyInfoBitSet, and leave the other
// eight predicates off.
TEST(ItemPredicates, AdminLocks) {
  typedef BOOL (*Predicate)(DriverContext *);
  struct Row {
    Predicate predicate;
    WORD item;
  };
  const Row rows[] = {
      {AdminLockIsDefaultLocked, 10418},     {AdminLockIsTrayLocked, 10419},
      {AdminLockIsMediaLocked, 10420},       {AdminLockIsNupKindLocked, 10421},
      {AdminLockIsNupKindAllLocked, 10422},  // 4
      {AdminLockIsDuplexLocked, 10423},      {AdminLockIsPrintTypeLocked, 10424},
      {AdminLockIsResolutionLocked, 10425},  {AdminLockIsColorLocked, 10426},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    EXPECT_FALSE(rows[i].predicate(c)) << "row " << i;
    ItemSetValueById(c, rows[i].item, 1);
    EXPECT_TRUE(rows[i].predicate(c)) << "row " << i;
    EXPECT_TRUE(AdminLockIsAnyInfoBitSet(c)) << "row " << i;
    // Only its own item answers.
    for (size_t j = 0; j < std::size(rows); j++)
      if (j != i) { EXPECT_FALSE(rows[j].predicate(c)) << "row " << i << " other " << j; }
  }
  // The summary covers sixteen items, 10418 to 10433, more than the nine with a predicate in the
  // table above. A new context per item proves that each one is enough alone.
  for (WORD item = 10418; item <= 10433; item++) {
    auto tc = MakeTestContext();
    EXPECT_FALSE(AdminLockIsAnyInfoBitSet(&tc->context)) << item;
    ItemSetValueById(&tc->context, item, 1);
    EXPECT_TRUE(AdminLockIsAnyInfoBitSet(&tc->context)) << item;  // 10433: zdmLock001InfoBit7 alone
  }
  auto tc = MakeTestContext();
  EXPECT_EQ(0u, AdminLockIsInfoOn(&tc->context));
  ItemSetValueById(&tc->context, 10386, 1);
  EXPECT_EQ(1u, AdminLockIsInfoOn(&tc->context));
  // Item 10386 is still 1 here, so the FALSE below shows that neither it nor 10417 counts towards
  // the summary.
  ItemSetValueById(&tc->context, 10417, 1);  // the small-paper lock is no info bit
  EXPECT_FALSE(AdminLockIsAnyInfoBitSet(&tc->context));
}

// Type 1 takes space to 0x7e plus backspace (8), but not the colon or the double quote. Type 2
// takes those two as well. Types 0 and 3 refuse even a plain letter.
TEST(ItemPredicates, InputCharacters) {
  struct Row {
    WCHAR c;
    DWORD type;
    BOOL want;
  };
  const Row rows[] = {
      {u'a', 1, 1}, {u':', 1, 0}, {u'"', 1, 0}, {8, 1, 1}, {0x1f, 1, 0},  // 4
      {0x7e, 1, 1}, {0x7f, 1, 0}, {0xe9, 1, 0}, {u' ', 1, 1},            // 8
      {u':', 2, 1}, {u'"', 2, 1}, {8, 2, 1}, {9, 2, 0}, {0x7f, 2, 0},    // 13
      {0x3042, 2, 0}, {u'a', 2, 1}, {u'a', 0, 0}, {u'a', 3, 0},          // 17
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(rows[i].want, StrIsAllowedInputChar(rows[i].c, rows[i].type)) << "row " << i;
}

// One context serves all the languages, since each write to item 169 replaces the last. The values
// 1, 2, 15 and 16 sit on both sides of the limits. The substitution check needs no context, only
// the item id.
TEST(ItemPredicates, DecimalCommaAndSubstitution) {
  auto tc = MakeTestContext();
  const struct {
    DWORD language;
    BOOL want;
  } langs[] = {{0, 0}, {1, 0}, {2, 1}, {15, 1}, {16, 0}, {255, 0}};
  for (size_t i = 0; i < std::size(langs); i++) {
    ItemSetValueById(&tc->context, 169, langs[i].language);
    EXPECT_EQ(langs[i].want, LangUsesDecimalComma(&tc->context)) << "row " << i;
  }
  const struct {
    WORD item;
    BOOL want;
  } items[] = {{13, 1}, {918, 1}, {10288, 1}, {1156, 1}, {14, 0}, {0, 0}, {10289, 0}};
  for (size_t i = 0; i < std::size(items); i++)
    EXPECT_EQ(items[i].want, ItemHasValueSubstitution(items[i].item)) << "row " << i;
}

}  // namespace

namespace {

TEST(ItemPredicates, OutputPaper) {
  // With the answer 1 and A4 sizes the default output is A4 (9); the class list holds 8, 12, 3, 517.
  struct Row {
    DWORD front, fit, out, method, selectScale, scaleType, paper;
    BOOL wantFit;
    DWORD wantOut;
  };
  // In row 0 bit 3 of front is on, fit is on, output 1024 follows the document, and paper 8 is in
  // the class list, so A3 becomes 9. The rows after it change one condition at a time to show
  // which ones block the fit.
  const Row rows[] = {
      {8, 1, 1024, 0, 0, 0, 8, 1, 9},     // 0: A3 fitted to A4
      {8, 1, 1024, 0, 0, 0, 9, 0, 9},     // the document is A4 already
      {8, 1, 1024, 0, 0, 0, 11, 0, 11},   // A5 is not in the class list
      {0, 1, 1024, 0, 0, 0, 8, 0, 8},     // bit 3 of zdmFrontFunc off
      {8, 0, 1024, 0, 0, 0, 8, 0, 8},     // zdmExtOutput2A4Fit off
      // 5
      {8, 1, 1024, 5, 0, 0, 8, 0, 8},     // print method 5
      {8, 1, 1024, 7, 0, 0, 8, 0, 8},
      {8, 1, 1024, 0, 1, 1, 8, 0, 8},     // a free scale
      {8, 1, 1024, 0, 1, 2, 8, 1, 9},     // the fit scale
      {8, 1, 1026, 0, 0, 0, 8, 1, 9},     // automatic sizes always take the default
      // 10
      {0, 0, 1028, 0, 0, 0, 11, 0, 9},
      {8, 1, 12, 0, 0, 0, 8, 0, 12},      // any other size: itself
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(c, kAnswerSet, 1));
    // Answer 1 asks for the small size, and items 242, 172 and 365 are not written here, so the
    // default becomes A4 and not Letter.
    gDefaultSizeAnswer = 1;
    ItemSetValueById(c, 348, r.front);
    ItemSetValueById(c, 383, r.fit);
    ItemSetValueById(c, 46, r.out);
    ItemSetValueById(c, 209, r.method);
    ItemSetValueById(c, 55, r.selectScale);
    ItemSetValueById(c, 87, r.scaleType);
    ItemSetValueById(c, 8, r.paper);
    // The two results are separate: row 10 is not a fit, yet its output is 9 and not the
    // document's 11, because size 1028 takes the default by itself.
    EXPECT_EQ(r.wantFit, PaperIsFitToDefaultOutput(c)) << "row " << i;
    EXPECT_EQ(r.wantOut, PaperGetOutputSize(c)) << "row " << i;
    FeatureHandlersFree(c);
  }
  // An A3 default output looks in no list.
  auto tc = MakeTestContext();
  // No handler set is created for this context, so the default is A3, and paper 8 gives FALSE
  // although the class list holds it.
  EXPECT_FALSE(PaperIsInClassList(&tc->context, 8));
}

TEST(ItemPredicates, ScaleToFit) {
  struct Row {
    WORD function;
    DWORD out, selectScale, scaleType;
    DWORD srcWidth, srcLength, dstWidth, dstLength;
    DWORD wantScale;  // both scales; 7 is the value before
  };
  // Percentages are cut, not rounded: in row 1, 4960 * 100 / 7016 is 70.69 and 7016 * 100 / 9921
  // is 70.71, so the scale is 70. Row 0 gives 141 from 141.45 and 141.40.
  const Row rows[] = {
      {1, 1025, 0, 0, 4960, 7016, 7016, 9921, 141},  // 0: A4 to A3, the smaller ratio
      {1, 1024, 1, 2, 7016, 9921, 4960, 7016, 70},
      {1, 1024, 0, 0, 7016, 9921, 4960, 7016, 100},   // the document's size without a free scale
      {1, 1024, 1, 1, 7016, 9921, 4960, 7016, 7},     // a free scale stays
      {1, 12, 0, 0, 7016, 9921, 4960, 7016, 7},
      // 5
      {1, 1025, 0, 0, 0, 0, 4960, 7016, 7},           // no source geometry: unchanged
      {2, 1025, 0, 0, 4960, 7016, 7016, 9921, 7},     // another function
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    ItemSetValueById(c, 46, r.out);
    ItemSetValueById(c, 55, r.selectScale);
    ItemSetValueById(c, 87, r.scaleType);
    ItemSetValueById(c, 41, r.srcWidth);
    ItemSetValueById(c, 40, r.srcLength);
    ItemSetValueById(c, 48, r.dstWidth);
    ItemSetValueById(c, 47, r.dstLength);
    // A 7 that survives shows that the function wrote nothing, since no computed row ends in 7.
    // With scale type 1 the write to item 89 also reaches item 90, which does no harm because both
    // get the same value.
    ItemSetValueById(c, 89, 7);
    ItemSetValueById(c, 90, 7);
    BuiltInRunPaperFunc(c, r.function);
    EXPECT_EQ(r.wantScale, ItemGetValueById(c, 89, nullptr)) << "row " << i;
    EXPECT_EQ(r.wantScale, ItemGetValueById(c, 90, nullptr)) << "row " << i;
  }
  // A null context must return without any access; there is no result to compare, so the test is
  // that the call comes back.
  BuiltInRunPaperFunc(nullptr, 1);
}

}  // namespace

}  // namespace test_item_predicates
