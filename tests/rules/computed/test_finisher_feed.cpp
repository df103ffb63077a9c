// The feed and paper items of each finisher family, read through the computed-item dispatcher:
// presence, the paper lists with and without extras, long papers fed long edge first, the
// second lists and the model exceptions.
#include <gtest/gtest.h>

#include "rules/rule_eval.h"
#include "tests/rules/computed/finishing_test_support.h"

namespace test_finisher_feed {

namespace {

using namespace finishtest;

// The ids of a family's items; 0 where the family has no such item.
struct FamilyIds {
  // The fields stand in the same order as the five expectations in Case below, and the tables fill
  // both by position. Reordering them here would still compile but would check the wrong ids.
  WORD feedPortrait, feedLandscape, paperOk, paperOkExt, unlisted;
};
// In a family with five items the first three ids are consecutive and the last two follow after a
// gap of two: 723, 724, 725, then 728 and 729. The ids in the gap, here 726 and 727, are not read
// by these tests.
constexpr FamilyIds kFin2000 = {723, 724, 725, 728, 729};
constexpr FamilyIds kFin1Dom = {730, 731, 732, 735, 736};
// This family has three items, like kFin1000 and kType15. The zeros switch off the last two
// checks, so the last two numbers in its rows only fill the columns.
constexpr FamilyIds kType14 = {739, 740, 741, 0, 0};
constexpr FamilyIds kFin1000 = {755, 756, 757, 0, 0};
constexpr FamilyIds kFin50 = {759, 760, 761, 764, 765};
constexpr FamilyIds kType15 = {771, 772, 773, 0, 0};
constexpr FamilyIds kFin2Dom = {775, 776, 777, 780, 781};
constexpr FamilyIds kFin100 = {795, 796, 797, 800, 801};
constexpr FamilyIds kFinMF = {803, 804, 805, 808, 809};
constexpr FamilyIds kFin2Or4 = {811, 812, 813, 816, 817};

TEST(CalcFinisherFeed, FeedAndPaperItemsByFamily) {
  struct Case {
    FamilyIds ids;
    // Gives the model, the option items that are set, the output paper number and the feed, in
    // that order.
    Job job;
    int feedPortrait, feedLandscape, paperOk, paperOkExt, unlisted;
  };
  // The numbers in the trailing comments are row indexes, the same ones the failure messages
  // print, so a row inserted in the middle shifts those after it. A5 on kFin2000 is missing from
  // the plain list (paperOk 0) but present with the extras (paperOkExt 1), and its portrait feed
  // still answers 1. With no finisher, A4 keeps both paper answers at 1 while both feed answers
  // drop to 0. DLT with both feeds allowed gives portrait only, because a long paper does not
  // count in landscape.
  const Case cases[] = {
      {kFin2000, {148, {FIN2000}, 9, FEED_PORTRAIT, 0},      1, 0, 1, 1, 0},  // 0 A4
      {kFin2000, {148, {FIN2000}, 9, FEED_LANDSCAPE, 0},     0, 1, 1, 1, 0},
      {kFin2000, {148, {FIN2000}, 8, FEED_LANDSCAPE, 0},     0, 0, 1, 1, 1},  // A3 is long
      {kFin2000, {148, {FIN2000}, 8, FEED_PORTRAIT, 0},      1, 0, 1, 1, 1},
      {kFin2000, {148, {FIN2000}, 11, FEED_PORTRAIT, 0},     1, 0, 0, 1, 0},  // A5 only with extras
      {kFin2000, {148, {FIN2000_NE}, 6, FEED_PORTRAIT, 0},   1, 0, 0, 1, 0},  // 5 HLT with a Fin2000 item
      {kFin2000, {148, {FIN3000}, 6, FEED_PORTRAIT, 0},      0, 0, 0, 0, 0},  // but not with Fin3000 only
      {kFin2000, {148, {}, 9, FEED_PORTRAIT, 0},             0, 0, 1, 1, 0},  // no finisher
      {kFin2000, {148, {FIN3000_NA3}, 9, FEED_BOTH, 0},      1, 1, 1, 1, 0},
      {kFin2000, {148, {FIN2000}, 9, FEED_NONE, 0},          0, 0, 1, 1, 0},
      {kFin2000, {148, {FIN2000}, 0, FEED_PORTRAIT, 0},      0, 0, 0, 0, 1},  // 10 no paper
      {kFin2000, {148, {FIN2000}, 3, FEED_BOTH, 0},          1, 0, 1, 1, 1},  // DLT
      {kFin1000, {148, {FIN1000}, 9, FEED_PORTRAIT, 0},      1, 0, 1, 0, 0},
      {kFin1000, {148, {FIN1000}, 11, FEED_PORTRAIT, 0},     0, 0, 0, 0, 0},  // no extras
      {kFin1000, {148, {FIN1000}, 5, FEED_LANDSCAPE, 0},     0, 0, 1, 0, 0},  // Legal is long
      {kFin1000, {148, {FIN1000}, 1, FEED_LANDSCAPE, 0},     0, 1, 1, 0, 0},  // 15
      {kFin1000, {148, {FIN2000}, 1, FEED_LANDSCAPE, 0},     0, 0, 1, 0, 0},  // another family
      {kType14,  {148, {TYPE14}, 13, FEED_PORTRAIT, 0},      0, 0, 1, 0, 0},  // B5 portrait refused
      {kType14,  {148, {TYPE14}, 13, FEED_LANDSCAPE, 0},     0, 1, 1, 0, 0},
      {kType14,  {148, {TYPE14}, 7, FEED_BOTH, 0},           0, 1, 1, 0, 0},  // Executive
      {kType14,  {131, {TYPE14}, 7, FEED_BOTH, 0},           0, 0, 1, 0, 0},  // 20
      {kType14,  {148, {TYPE14}, 93, FEED_PORTRAIT, 0},      0, 0, 1, 0, 0},  // 16K
      {kType14,  {148, {TYPE14}, 517, FEED_PORTRAIT, 0},     1, 0, 1, 0, 0},  // 8K
      {kType14,  {146, {TYPE14}, 517, FEED_PORTRAIT, 0},     0, 0, 0, 0, 0},
      {kType14,  {148, {TYPE14}, 9, FEED_PORTRAIT, 0},       1, 0, 1, 0, 0},
      {kType15,  {148, {TYPE15}, 512, FEED_PORTRAIT, 0},     1, 0, 1, 0, 0},  // 25
      {kType15,  {142, {TYPE15}, 512, FEED_BOTH, 0},         0, 0, 1, 0, 0},
      {kType15,  {148, {TYPE15}, 11, FEED_PORTRAIT, 0},      0, 0, 0, 0, 0},
      {kFinMF,   {148, {FINMF}, 11, FEED_PORTRAIT, 0},       1, 0, 0, 1, 0},
      {kFinMF,   {138, {FINMF}, 11, FEED_BOTH, 0},           0, 0, 0, 1, 0},  // A5 refused
      {kFinMF,   {158, {FIN1_NE}, 93, FEED_PORTRAIT, 0},     1, 0, 1, 0, 0},  // 30 16K
      {kFinMF,   {165, {FIN1_NOPUNCH}, 517, FEED_PORTRAIT, 0}, 1, 0, 1, 0, 1},  // 8K
      {kFinMF,   {148, {FINMF}, 517, FEED_PORTRAIT, 0},      1, 0, 1, 1, 1},
      {kFin2Or4, {148, {FIN2_NA}, 11, FEED_LANDSCAPE, 0},    0, 1, 0, 1, 0},
      {kFin2Or4, {138, {FIN2_NA}, 11, FEED_LANDSCAPE, 0},    0, 0, 0, 1, 0},
      {kFin2Or4, {158, {FIN4_EU}, 93, FEED_LANDSCAPE, 0},    0, 1, 1, 0, 0},  // 35
      {kFin2Or4, {158, {FIN2_EU}, 9, FEED_PORTRAIT, 0},      0, 0, 1, 1, 0},  // FIN4 items there
      {kFin2Or4, {162, {FIN2_NE}, 9, FEED_PORTRAIT, 0},      0, 0, 1, 1, 0},  // NE does not count
      {kFin2Or4, {162, {FIN3000_NA2}, 9, FEED_PORTRAIT, 0},  1, 0, 1, 1, 0},
      {kFin50,   {148, {FIN50}, 6, FEED_PORTRAIT, 0},        1, 0, 0, 1, 0},
      {kFin50,   {138, {FIN2_NOPUNCH}, 11, FEED_PORTRAIT, 0}, 0, 0, 0, 1, 0},  // 40
      {kFin100,  {148, {FIN100}, 12, FEED_PORTRAIT, 0},      1, 0, 1, 1, 1},  // B4
      {kFin100,  {165, {FIN3_NA}, 93, FEED_LANDSCAPE, 0},    0, 1, 1, 0, 0},
      {kFin2Dom, {148, {FIN2DOM}, 11, FEED_PORTRAIT, 0},     0, 0, 0, 0, 1},  // no A5 extra
      {kFin2Dom, {148, {FIN2DOM}, 6, FEED_PORTRAIT, 0},      1, 0, 0, 1, 1},  // HLT extra
      {kFin2Dom, {148, {FIN4_NOPUNCH}, 12, FEED_PORTRAIT, 0}, 1, 0, 1, 1, 0},  // 45
      {kFin2Dom, {148, {FIN2DOM}, 14, FEED_PORTRAIT, 0},     0, 0, 0, 0, 0},  // Folio
      {kFin1Dom, {148, {FIN1DOM}, 11, FEED_PORTRAIT, 0},     1, 0, 0, 1, 0},
      {kFin1Dom, {148, {FIN1DOM}, 93, FEED_PORTRAIT, 0},     0, 0, 0, 0, 1},  // no 16K
      {kFin1Dom, {148, {FIN4_NA2}, 6, FEED_LANDSCAPE, 0},    0, 1, 0, 1, 0},  // HLT
      {kFin1Dom, {148, {}, 6, FEED_LANDSCAPE, 0},            0, 0, 0, 1, 0},  // 50
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    // Each row builds its own context, so no option, paper or feed of one row can leak into the
    // next.
    auto tc = MakeJob(c.job);
    DriverContext *context = &tc->context;
    EXPECT_EQ(CalcItemValue(context, c.ids.feedPortrait), c.feedPortrait) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, c.ids.feedLandscape), c.feedLandscape) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, c.ids.paperOk), c.paperOk) << "row " << r;
    // Id 0 means the family lacks the item, so the dispatcher is not asked and the expectation in
    // that column is ignored.
    if (c.ids.paperOkExt) {
      EXPECT_EQ(CalcItemValue(context, c.ids.paperOkExt), c.paperOkExt) << "row " << r;
    }
    if (c.ids.unlisted) {
      EXPECT_EQ(CalcItemValue(context, c.ids.unlisted), c.unlisted) << "row " << r;
    }
  }
}

TEST(CalcFinisherFeed, FinBFItems) {
  // FinBF does not fit FamilyIds because it splits feeds by paper length: A3 portrait sets
  // FEED_LONG and leaves SMALL_PORTRAIT at 0, while A4 portrait does the reverse.
  enum : WORD { FEED_LONG = 787, SMALL_LANDSCAPE = 788, SMALL_PORTRAIT = 789, STAPLE_FEED = 790, PAPER_OK = 791 };
  struct Case {
    Job job;
    // stapleFeed is more than a portrait test: Legal in portrait answers 0 on model 148 and 1 on
    // model 151, though feedLong is 1 on both.
    int feedLong, smallLandscape, smallPortrait, stapleFeed, paperOk;
  };
  // paperOk looks at the feed for B5 alone among these papers: with the finisher set, B5 gives 1
  // in landscape and 0 in portrait, whereas A4 stays 1 even with no feed at all. Without the
  // finisher the four feed items drop to 0 and paperOk holds.
  const Case cases[] = {
      {{148, {FINBF}, 8, FEED_PORTRAIT, 0},   1, 0, 0, 1, 1},  // 0 A3
      {{148, {FINBF}, 8, FEED_LANDSCAPE, 0},  0, 0, 0, 0, 1},
      {{148, {FINBF}, 9, FEED_PORTRAIT, 0},   0, 0, 1, 1, 1},  // A4
      {{148, {FINBF}, 9, FEED_LANDSCAPE, 0},  0, 1, 0, 0, 1},
      {{148, {FINBF}, 9, FEED_BOTH, 0},       0, 1, 1, 1, 1},
      {{148, {FINBF}, 13, FEED_LANDSCAPE, 0}, 0, 1, 0, 0, 1},  // 5 B5 only long edge first
      {{148, {FINBF}, 13, FEED_PORTRAIT, 0},  0, 0, 0, 0, 0},
      {{148, {FINBF}, 5, FEED_PORTRAIT, 0},   1, 0, 0, 0, 1},  // Legal
      {{151, {FINBF}, 5, FEED_PORTRAIT, 0},   1, 0, 0, 1, 1},
      {{148, {FINBF}, 1, FEED_PORTRAIT, 0},   0, 0, 1, 1, 1},  // Letter
      {{148, {FINBF}, 9, FEED_NONE, 0},       0, 0, 0, 0, 1},  // 10
      {{148, {}, 13, FEED_LANDSCAPE, 0},      0, 0, 0, 0, 1},  // no finisher: the paper still
      {{148, {}, 8, FEED_PORTRAIT, 0},        0, 0, 0, 0, 1},
      {{148, {FINBF}, 7, FEED_BOTH, 0},       0, 0, 0, 0, 0},  // Executive
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeJob(c.job);
    DriverContext *context = &tc->context;
    EXPECT_EQ(CalcItemValue(context, FEED_LONG), c.feedLong) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, SMALL_LANDSCAPE), c.smallLandscape) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, SMALL_PORTRAIT), c.smallPortrait) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, STAPLE_FEED), c.stapleFeed) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, PAPER_OK), c.paperOk) << "row " << r;
  }
}

// The output paper is the document's own paper while zdmOutPaperSize is 1024 and nothing fits
// the document to the default output paper.
TEST(CalcFinisherFeed, DocumentSizeStandsForTheOutputPaper) {
  // The starting job equals row 0 of the family table, where item 725 answers 1 for A4. The 0
  // expected below can therefore only come from the document's A5.
  auto tc = MakeJob({148, {FIN2000}, 9, FEED_PORTRAIT, 0});
  computedtest::Set(tc, OUT_PAPER, 1024);
  computedtest::Set(tc, 8, 11);  // dmPaperSize A5
  // Tray 1 gets the same A5 as the document, so the tray and the effective output paper agree when
  // the feed item is checked.
  computedtest::Set(tc, TRAY1_PAPER, 11);
  // The three answers repeat the A5 row of the family table: 0 without the extras, 1 with them,
  // and 1 for portrait feed.
  EXPECT_EQ(CalcItemValue(&tc->context, 725), 0);
  EXPECT_EQ(CalcItemValue(&tc->context, 728), 1);
  EXPECT_EQ(CalcItemValue(&tc->context, 723), 1);
}

}  // namespace

}  // namespace test_finisher_feed
