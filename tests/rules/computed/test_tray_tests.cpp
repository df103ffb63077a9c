// The tray map and the tray tests on a grid of model codes: which tray a source code names, what
// it holds and in which orientation, the bypass and automatic selection, how the selected source
// feeds a paper, and whether the tray of a special page holds the main source's paper.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/computed/item_getters.h"
#include "rules/computed/tray_tests.h"
#include "tests/rules/computed/computed_test_context.h"

namespace test_tray_tests {

namespace {

using computedtest::MakeModelContext;

// Items of the tray map.
enum : WORD {
  SOURCE = 13,  // dmDefaultSource
  // The item numbers follow a fixed spacing that the rest of the map relies on: the orientation
  // item of a tray is its paper item minus 32 and its lock item is the paper item plus 64. For
  // tray 1 that gives 10175, 10143 and 10239.
  T1 = 10175, T2 = 10176, T3 = 10177, T4 = 10178, T5 = 10179, T6 = 10180, T7 = 10181,
  LCT = 10200, MANUAL = 10202, MULTI = 10203, EXT = 10204,
  // Orientation items hold 0 for portrait and 1 for landscape, the same coding as the last
  // argument of CalcTrayHoldsPaper.
  O1 = 10143, O2 = 10144, O3 = 10145, O4 = 10146, O5 = 10147, O6 = 10148, O7 = 10149,
  OLCT = 10168, OMANUAL = 10170, OMULTI = 10171, OEXT = 10172,
  // Only some lock items have a name here. The bare numbers in the tables below follow from the
  // spacing: 10241 is 10177 + 64, the lock of tray 3, and 10267 is 10203 + 64, the lock of the
  // multi tray. A locked tray drops out of automatic selection but still answers when it is named
  // directly.
  L1 = 10239, L2 = 10240, L5 = 10243, LLCT = 10264, LMANUAL = 10266,
  OPT_LCT = 10018, OPT_MANUAL = 10021, OPT_MULTI = 10022,
  // Coded differently from the orientation items: in the model 162 rows, 1 stands for portrait and
  // 2 for landscape.
  USER_ORIENT = 343,  // zdmPaperFreeSizeOrient
  // These items hold source codes, not tray numbers, so a value of 3 names tray 2 and a value of 2
  // names tray 3.
  COVER = 125, MARK = 123, BACK = 127, CHAPTER = 1003, REVERSE = 408,
};

using Settings = std::vector<std::pair<WORD, ULONGLONG>>;

// Applies the settings in list order, so for an item that occurs twice the later pair wins. Tests
// that put filler or base settings in front of a row's own settings depend on this order.
computedtest::Context Make(WORD model, const Settings &settings, ULONGLONG variant = 1) {
  auto tc = MakeModelContext(model, variant);
  for (const auto &s : settings) computedtest::Set(tc, s.first, s.second);
  return tc;
}

// Source codes do not run in tray order: 1, 3, 2 and 256 name trays 1 to 4, while 261, 262 and 263
// name trays 5 to 7. Code 11 is the LCT, 4 the bypass and 286 the EXT item. Codes 7, 5 and 0 name
// no single tray and give FALSE, even with paper in tray 1.
TEST(CalcTrays, TrayPaperOfEachSourceCode) {
  struct Case {
    WORD model;
    Settings settings;
    SHORT source;
    BOOL found;
    // Paper and orientation count only when found is TRUE; rows that expect FALSE fill them with
    // 0, and the checks then look for the untouched start values instead.
    WORD paper;
    DWORD orientation;
  };
  // Rows 4 and 5 show that code 261 depends on the model: 148 answers with the LCT's paper 5
  // although tray 5 holds 9, while 150 answers with tray 5. For the bypass, 148 needs an option
  // item, and the manual tray wins when both options are on (row 14). Models 143 and 164 read the
  // manual tray without its option, but 165 finds nothing here, unlike in the holding test below.
  const Case cases[] = {
      {148, {{T1, 9}, {O1, 1}},                          1, TRUE,  9, 1},  // 0
      {148, {{T2, 8}, {O2, 1}},                          3, TRUE,  8, 1},
      {148, {{T3, 12}},                                  2, TRUE, 12, 0},
      {148, {{T4, 13}, {O4, 1}},                       256, TRUE, 13, 1},
      {148, {{LCT, 5}, {OLCT, 1}, {T5, 9}},            261, TRUE,  5, 1},
      {150, {{LCT, 5}, {T5, 9}, {O5, 1}},              261, TRUE,  9, 1},  // 5
      {144, {{T5, 7}},                                 261, TRUE,  7, 0},
      {148, {{T6, 3}, {O6, 1}},                        262, TRUE,  3, 1},
      {148, {{T7, 1}},                                 263, TRUE,  1, 0},
      {148, {{LCT, 14}},                                11, TRUE, 14, 0},
      {148, {{EXT, 93}, {OEXT, 1}},                    286, TRUE, 93, 1},  // 10
      {148, {{MANUAL, 9}},                               4, FALSE, 0, 0},  // the bypass holds nothing
      {148, {{OPT_MANUAL, 1}, {MANUAL, 9}, {OMANUAL, 1}}, 4, TRUE, 9, 1},
      {148, {{OPT_MULTI, 1}, {MULTI, 8}},                4, TRUE,  8, 0},
      {148, {{OPT_MANUAL, 1}, {OPT_MULTI, 1}, {MANUAL, 9}, {MULTI, 8}}, 4, TRUE, 9, 0},
      {143, {{MANUAL, 9}, {OPT_MULTI, 1}, {MULTI, 8}},   4, TRUE,  9, 0},  // 15
      {164, {{MANUAL, 9}},                               4, TRUE,  9, 0},
      {165, {{MANUAL, 9}},                               4, FALSE, 0, 0},
      {148, {{T1, 9}},                                   7, FALSE, 0, 0},
      {148, {{T1, 9}},                                   5, FALSE, 0, 0},
      {148, {{T1, 9}},                                   0, FALSE, 0, 0},  // 20
  };
  // The index printed with a failure counts from 0 and matches the numbers beside every fifth row.
  // The checks are EXPECT and not ASSERT, so one wrong row does not hide the rows after it.
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = Make(c.model, c.settings);
    // Start values that occur in no row. They prove that a failed lookup leaves both outputs
    // alone, which a start value of 0 could not tell apart from a written 0.
    WORD paper = 0xBEEF;
    DWORD orientation = 0xDEAD;
    EXPECT_EQ(CalcGetTrayPaper(&tc->context, c.source, &paper, &orientation), c.found) << "row " << r;
    EXPECT_EQ(paper, c.found ? c.paper : 0xBEEF) << "row " << r;
    EXPECT_EQ(orientation, c.found ? c.orientation : 0xDEADu) << "row " << r;
  }
}

// CalcTrayHoldsPaper is asked once for each orientation, CalcTrayHasPaper without one. The third
// answer is not simply the OR of the first two, so it has its own column: in row 37 a custom paper
// in the LCT of model 162 is present, yet held in neither orientation.
TEST(CalcTrays, TrayHoldsAndHasPaper) {
  struct Case {
    WORD model;
    Settings settings;
    SHORT source;
    SHORT paper;
    // Kept as int because the calls are compared with exactly 0 or 1, not just with zero and
    // nonzero.
    int holdsPortrait, holdsLandscape, has;
  };
  // Row 22 traces the bypass fall-back: the manual tray holds 8 portrait and the multi tray 9
  // landscape. Asked for 9 landscape, the manual orientation already fails; asked for 9 portrait,
  // the multi tray fails; without an orientation the multi tray matches, so the answers are 0, 0,
  // 1. In row 23 the manual tray is landscape too, so the landscape question reaches the multi
  // tray and gives 1. In row 24 the manual option is on, which stops the fall-back altogether.
  const Case cases[] = {
      // Single trays, general models.
      {148, {{T1, 9}},                          1,   9, 1, 0, 1},  // 0
      {148, {{T1, 9}, {O1, 1}},                 1,   9, 0, 1, 1},
      {148, {{T1, 8}},                          1,   9, 0, 0, 0},
      {148, {{T2, 9}, {O2, 1}},                 3,   9, 0, 1, 1},
      {148, {{T3, 9}},                          2,   9, 1, 0, 1},
      {148, {{T4, 9}},                        256,   9, 1, 0, 1},  // 5
      {148, {{LCT, 9}, {OLCT, 1}},             11,   9, 0, 1, 1},
      {148, {{LCT, 9}},                       261,   9, 1, 0, 1},  // tray 5 reads the LCT
      {148, {{T5, 9}, {LCT, 8}},              261,   9, 0, 0, 0},
      {150, {{T5, 9}, {O5, 1}, {LCT, 8}},     261,   9, 0, 1, 1},
      {150, {{T5, 9}, {LCT, 8}},              261,   8, 0, 0, 0},  // 10
      {150, {{T5, 9}, {LCT, 8}},               11,   8, 1, 0, 1},
      {148, {{T6, 9}, {O6, 1}},               262,   9, 0, 1, 1},
      {148, {{T7, 9}},                        263,   9, 1, 0, 1},
      {148, {{EXT, 9}},                       286,   9, 0, 0, 0},  // only the tray paper knows it
      {148, {{T1, 9}},                          5,   9, 0, 0, 0},  // 15
      {148, {},                                 1,   0, 1, 0, 1},  // an empty tray holds paper 0
      // The bypass.
      {148, {{OPT_MANUAL, 1}, {MANUAL, 9}, {OMANUAL, 1}},   4, 9, 0, 1, 1},
      {148, {{MANUAL, 9}},                                  4, 9, 0, 0, 0},
      {148, {{OPT_MULTI, 1}, {MULTI, 9}},                   4, 9, 1, 0, 1},
      {148, {{OPT_MANUAL, 1}, {OPT_MULTI, 1}, {MANUAL, 8}, {MULTI, 9}}, 4, 9, 0, 0, 0},  // 20
      {143, {{MANUAL, 9}},                                  4, 9, 1, 0, 1},
      // Manual-bypass models try the multi tray without the manual option; a wrong manual
      // orientation ends the orientation test.
      {143, {{MANUAL, 8}, {OPT_MULTI, 1}, {MULTI, 9}, {OMULTI, 1}},                 4, 9, 0, 0, 1},
      {147, {{MANUAL, 8}, {OMANUAL, 1}, {OPT_MULTI, 1}, {MULTI, 9}, {OMULTI, 1}},   4, 9, 0, 1, 1},
      {149, {{OPT_MANUAL, 1}, {MANUAL, 8}, {OMANUAL, 1}, {OPT_MULTI, 1}, {MULTI, 9}, {OMULTI, 1}},
       4, 9, 0, 0, 0},
      {165, {{MANUAL, 9}, {OMANUAL, 1}},                    4, 9, 0, 1, 1},  // 25
      {165, {{MANUAL, 386}, {OMANUAL, 1}},                  4, 256, 1, 1, 1},
      {165, {{MANUAL, 9}},                                  4, 256, 0, 0, 0},
      {148, {{OPT_MANUAL, 1}, {MANUAL, 386}},               4, 256, 0, 0, 0},
      // Custom papers on trays 1-4: any free size on 165, with the paper's own feed on 162.
      {165, {{T1, 386}, {O1, 1}},               1, 256, 0, 1, 1},
      {165, {{T2, 449}},                        3, 448, 1, 0, 1},  // 30
      {165, {{T1, 256}},                        1, 256, 0, 0, 0},  // the user size is no free size
      {165, {{LCT, 386}},                      11, 256, 0, 0, 0},
      {162, {{T1, 386}, {USER_ORIENT, 1}},      1, 256, 1, 0, 1},
      {162, {{T1, 386}, {O1, 1}, {USER_ORIENT, 2}}, 1, 256, 0, 1, 1},
      {162, {{T3, 386}, {O3, 1}, {USER_ORIENT, 1}}, 2, 256, 1, 0, 1},  // 35 the tray's orientation does not count
      {162, {{T1, 9}},                          1, 256, 0, 0, 0},
      {162, {{LCT, 256}},                      11, 256, 0, 0, 1},
      {162, {{OPT_MANUAL, 1}, {MANUAL, 256}},   4, 256, 0, 0, 1},
      {162, {{T1, 9}, {O1, 1}},                 1,   9, 0, 1, 1},
      {148, {{T1, 386}},                        1, 256, 0, 0, 0},  // 40
      {148, {{T1, 256}},                        1, 256, 1, 0, 1},
      // Automatic selection.
      {148, {{T1, 9}},                                          7, 9, 1, 0, 1},
      {148, {{T1, 9}, {L1, 1}, {T2, 9}, {O2, 1}},               7, 9, 0, 1, 1},
      {148, {{T1, 9}, {L1, 1}},                                 7, 9, 0, 0, 0},
      {148, {{LCT, 9}},                                         7, 9, 1, 0, 1},  // 45 through tray 5
      {150, {{LCT, 9}},                                         7, 9, 0, 0, 0},
      {150, {{LCT, 9}, {OPT_LCT, 1}},                           7, 9, 1, 0, 1},
      {150, {{LCT, 9}, {OPT_LCT, 1}, {LLCT, 1}},                7, 9, 0, 0, 0},
      {150, {{T5, 9}, {L5, 1}},                                 7, 9, 0, 0, 0},
      {148, {{MULTI, 9}},                                       7, 9, 0, 0, 0},  // 50
      {148, {{MULTI, 9}, {OPT_MULTI, 1}},                       7, 9, 1, 0, 1},
      {148, {{MANUAL, 9}, {OMANUAL, 1}, {OPT_MANUAL, 1}},       7, 9, 0, 1, 1},
      {164, {{MANUAL, 9}},                                      7, 9, 1, 0, 1},
      {164, {{MANUAL, 9}, {LMANUAL, 1}},                        7, 9, 0, 0, 0},
      {165, {{MANUAL, 9}},                                      7, 9, 0, 0, 0},  // 55
      {148, {{EXT, 9}},                                         7, 9, 0, 0, 0},
      {165, {{T1, 386}},                                        7, 256, 0, 0, 0},
      {148, {{T7, 9}, {O7, 1}},                                 7, 9, 0, 1, 1},
  };
  // Must differ from every paper that the rows ask for (0, 8, 9, 256 and 448); otherwise automatic
  // selection could find a match in a tray that the row does not mention.
  const SHORT kNoPaper = 70;  // fills the trays a case leaves alone
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Settings settings;
    // The row that asks for paper 0 needs tray 1 to stay empty. With the filler the tray would
    // hold 70 and the row would fail.
    if (c.paper != 0) {
      for (WORD item : {T1, T2, T3, T4, T5, T6, T7, LCT, MANUAL, MULTI, EXT})
        settings.push_back({item, (ULONGLONG)kNoPaper});
    }
    // The row's own settings go in after the filler so that they replace it: tray 1 is first set
    // to 70 and then to 9.
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    auto tc = Make(c.model, settings);
    EXPECT_EQ(CalcTrayHoldsPaper(&tc->context, c.source, c.paper, 0), c.holdsPortrait) << "row " << r;
    EXPECT_EQ(CalcTrayHoldsPaper(&tc->context, c.source, c.paper, 1), c.holdsLandscape) << "row " << r;
    EXPECT_EQ(CalcTrayHasPaper(&tc->context, c.source, c.paper), c.has) << "row " << r;
  }
}

// The feed is a set of two bits, 1 for portrait and 2 for landscape, so 0 means that the selected
// source cannot feed the paper. Unlike in the holding test, the source is not an argument but is
// read from the SOURCE item.
TEST(CalcTrays, FeedOfTheSelectedSource) {
  struct Case {
    WORD model;
    Settings settings;
    SHORT paper;
    SHORT feed;
  };
  // In row 3 automatic selection finds 9 portrait in tray 1 and landscape in tray 2, which gives 1
  // + 2 = 3; locking tray 2 in row 4 leaves 1. Some rows differ from the holding rules on purpose:
  // row 8 does not go on to the multi tray on 143, and row 12 lets automatic selection feed a
  // custom paper on 165, where CalcTrayHoldsPaper answers 0. On 162 a custom paper takes its feed
  // from USER_ORIENT for a named tray, but gets 0 from automatic selection and from the bypass
  // (rows 17 and 18).
  const Case cases[] = {
      {148, {{SOURCE, 1}, {T1, 9}},                                     9, 1},  // 0
      {148, {{SOURCE, 1}, {T1, 9}, {O1, 1}},                            9, 2},
      {148, {{SOURCE, 1}, {T1, 8}},                                     9, 0},
      {148, {{SOURCE, 7}, {T1, 9}, {T2, 9}, {O2, 1}},                   9, 3},
      {148, {{SOURCE, 7}, {T1, 9}, {T2, 9}, {O2, 1}, {L2, 1}},          9, 1},
      {148, {{SOURCE, 4}, {OPT_MANUAL, 1}, {MANUAL, 9}, {OMANUAL, 1}},  9, 2},  // 5
      {148, {{SOURCE, 4}, {OPT_MULTI, 1}, {MULTI, 9}},                  9, 1},
      {148, {{SOURCE, 4}, {MULTI, 9}, {MANUAL, 9}},                     9, 0},
      {143, {{SOURCE, 4}, {OPT_MULTI, 1}, {MANUAL, 8}, {MULTI, 9}},     9, 0},  // no fall-back
      {165, {{SOURCE, 4}, {MANUAL, 9}},                                 9, 1},
      {165, {{SOURCE, 4}, {MANUAL, 386}, {OMANUAL, 1}},               256, 2},  // 10
      {165, {{SOURCE, 1}, {T1, 386}, {O1, 1}},                        256, 2},
      {165, {{SOURCE, 7}, {T1, 386}},                                 256, 1},
      {165, {{SOURCE, 11}, {LCT, 386}},                               256, 0},
      {162, {{SOURCE, 1}, {T1, 9}, {USER_ORIENT, 1}},                 256, 1},  // whatever the tray holds
      {162, {{SOURCE, 263}, {USER_ORIENT, 2}},                        256, 2},  // 15
      {162, {{SOURCE, 286}, {USER_ORIENT, 1}},                        256, 1},
      {162, {{SOURCE, 7}, {T1, 256}},                                 256, 0},
      {162, {{SOURCE, 4}, {OPT_MANUAL, 1}, {MANUAL, 256}},            256, 0},
      {162, {{SOURCE, 1}, {T1, 9}, {O1, 1}},                            9, 2},
      {148, {{SOURCE, 286}, {EXT, 9}},                                  9, 0},  // 20
      {148, {{SOURCE, 5}, {T1, 9}},                                     9, 0},
      {148, {{SOURCE, 261}, {LCT, 9}, {OLCT, 1}},                       9, 2},
      {150, {{SOURCE, 261}, {T5, 9}, {LCT, 8}},                         9, 1},
      {148, {{SOURCE, 11}, {LCT, 9}},                                   9, 1},
      {148, {{SOURCE, 262}, {T6, 9}, {O6, 1}},                          9, 2},  // 25
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    // No filler is set here, so trays that a row does not mention keep the values that the model
    // context starts with.
    auto tc = Make(c.model, c.settings);
    EXPECT_EQ(CalcSourceTrayFeed(&tc->context, c.paper), c.feed) << "row " << r;
  }
}

// Automatic selection is tray 1 for the main-tray test on models that do not choose trays.
TEST(CalcTrays, SourceAndMainTrayHoldPaper) {
  struct Case {
    WORD model;
    // Part of the expected result and not only of the setup: model 148 on automatic selection
    // gives a different main-tray answer for variant 1 than for variant 0.
    ULONGLONG variant;
    SHORT source;
    SHORT paper;
    int sourceHolds, mainHolds;
  };
  // Rows 0 and 2 differ only in the variant. Paper 8 lies in tray 2, so the source test gives 1
  // both times; the main-tray test gives 1 for variant 1, but 0 for variant 0, where it looks at
  // tray 1 alone and finds 9. Rows 7 and 8 name tray 2 directly, and then both tests agree on
  // model 131 as well.
  const Case cases[] = {
      {148, 1, 7, 8, 1, 1},  // 0
      {148, 1, 7, 9, 1, 1},
      {148, 0, 7, 8, 1, 0},
      {148, 0, 7, 9, 1, 1},
      {131, 1, 7, 8, 1, 0},
      {145, 1, 7, 8, 1, 1},  // 5
      {160, 0, 7, 8, 1, 1},
      {131, 1, 3, 8, 1, 1},
      {131, 1, 3, 9, 0, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    // Every row has 9 in tray 1 and 8 in tray 2, with no orientation or lock set. That is why both
    // landscape checks below expect 0 without a column of their own.
    auto tc = Make(c.model, {{SOURCE, (ULONGLONG)c.source}, {T1, 9}, {T2, 8}}, c.variant);
    EXPECT_EQ(CalcSourceTrayHoldsPaper(&tc->context, c.paper, 0), c.sourceHolds) << "row " << r;
    EXPECT_EQ(CalcMainTrayHoldsPaper(&tc->context, c.paper, 0), c.mainHolds) << "row " << r;
    EXPECT_EQ(CalcSourceTrayHoldsPaper(&tc->context, c.paper, 1), 0) << "row " << r;
    EXPECT_EQ(CalcMainTrayHoldsPaper(&tc->context, c.paper, 1), 0) << "row " << r;
  }
}

// Each special page item names a tray, and its getter answers 1 when the main source holds that
// tray's paper in that tray's orientation. The same paper turned the other way is not enough: in
// row 0 the back cover tray 4 holds A4 landscape against A4 portrait in tray 1 and gives 0.
TEST(CalcTrays, SpecialPageTraysHoldTheMainPaper) {
  struct Case {
    WORD model;
    ULONGLONG variant;
    Settings settings;
    // One column for each getter, named after the item that it reads. A row that does not set an
    // item expects 0 in that column.
    int cover, mark, back, chapter, reverse;
  };
  // Main source tray 1 with A4 portrait unless a case says otherwise; tray 2 A4 portrait,
  // tray 3 A3, tray 4 A4 landscape.
  const Settings base = {{SOURCE, 1}, {T1, 9}, {T2, 9}, {T3, 8}, {T4, 9}, {O4, 1}};
  // With the main source on automatic selection, row 7 has A3 in trays 1 and 3 and A4 in tray 2,
  // so both the cover and the mark match. Row 8 changes only the variant: tray 1 alone counts, its
  // A3 matches the cover, and the A4 mark fails. Row 10 locks trays 1 and 3, the two with A3, so
  // the cover fails while the mark still finds tray 2.
  const Case cases[] = {
      {148, 1, {{COVER, 3}, {MARK, 2}, {BACK, 256}, {CHAPTER, 1}, {REVERSE, 3}}, 1, 0, 0, 1, 1},  // 0
      {148, 1, {{COVER, 7}, {MARK, 5}, {BACK, 0}, {CHAPTER, 286}, {EXT, 9}, {REVERSE, 286}}, 0, 0, 0, 1, 1},
      {148, 1, {{COVER, 286}, {EXT, 9}, {OEXT, 1}}, 0, 0, 0, 0, 0},
      {148, 1, {{COVER, 4}, {MARK, 4}, {OPT_MANUAL, 1}, {MANUAL, 9}}, 1, 1, 0, 0, 0},
      {148, 1, {{COVER, 4}, {MANUAL, 9}}, 0, 0, 0, 0, 0},  // the bypass holds nothing
      {148, 1, {{REVERSE, 261}, {LCT, 9}}, 0, 0, 0, 0, 1},  // 5
      {150, 1, {{REVERSE, 261}, {LCT, 9}}, 0, 0, 0, 0, 0},
      // Main source on automatic selection: every unlocked tray counts on automatic-tray models,
      // tray 1 alone elsewhere.
      {148, 1, {{SOURCE, 7}, {T1, 8}, {COVER, 2}, {MARK, 3}}, 1, 1, 0, 0, 0},
      {148, 0, {{SOURCE, 7}, {T1, 8}, {COVER, 2}, {MARK, 3}}, 1, 0, 0, 0, 0},
      {131, 1, {{SOURCE, 7}, {COVER, 2}, {MARK, 3}}, 0, 1, 0, 0, 0},
      {148, 1, {{SOURCE, 7}, {T1, 8}, {L1, 1}, {10241, 1}, {COVER, 2}, {MARK, 3}}, 0, 1, 0, 0, 0},  // 10
      {148, 1, {{SOURCE, 256}, {COVER, 3}, {BACK, 256}}, 0, 0, 1, 0, 0},
      // Model 162: the main tray holds a custom paper by its own feed.
      {162, 1, {{SOURCE, 1}, {T1, 386}, {T2, 393}, {USER_ORIENT, 1}, {COVER, 3}, {CHAPTER, 7}}, 0, 0, 0, 0, 0},
      {162, 1, {{SOURCE, 1}, {T1, 386}, {T2, 393}, {1157, 1}, {COVER, 3}}, 1, 0, 0, 0, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Settings settings = base;
    // Appended after the base so that a row can replace part of it. Row 7, for example, turns
    // SOURCE from 1 into 7 and tray 1 from 9 into 8 but keeps trays 2 to 4.
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    auto tc = Make(c.model, settings, c.variant);
    // A pointer to const is enough for these five getters, whereas the getters of items 820-833
    // below take a writable context.
    const DriverContext *ctx = &tc->context;
    EXPECT_EQ(CalcSamePaperCoverSrcTray(ctx), c.cover) << "row " << r;
    EXPECT_EQ(CalcSamePaperMarkSrcTray(ctx), c.mark) << "row " << r;
    EXPECT_EQ(CalcSamePaperBackCoverSrcTray(ctx), c.back) << "row " << r;
    EXPECT_EQ(CalcSamePaperChapterSrcTray(ctx), c.chapter) << "row " << r;
    EXPECT_EQ(CalcSamePaperReverseCoverSrcTray(ctx), c.reverse) << "row " << r;
  }
}

}  // namespace

namespace {

// The tray items 820-833 on the effective output paper; the trays a case leaves alone hold 70.
TEST(CalcTrays, TraysHoldingTheOutputPaper) {
  // Flags local to this test, not source codes. One bit for each getter lets a single expected
  // value state all ten answers, including those that must be 0.
  enum : unsigned {
    AUTO = 1 << 0, TRAY1 = 1 << 1, TRAY2 = 1 << 2, TRAY3 = 1 << 3, TRAY4 = 1 << 4,
    LCTB = 1 << 5, BYPASS = 1 << 6, TRAY5 = 1 << 7, TRAY6 = 1 << 8, TRAY7 = 1 << 9,
  };
  struct Case {
    WORD model;
    Settings settings;
    unsigned expected;
  };
  // Items 46 and 8 set the paper to look for: with 46 at 1024 the paper comes from item 8, so in
  // row 3 tray 3 matches with paper 8. Row 1 shows that a lock removes tray 1 from the automatic
  // answer but not from its own. A single LCT setting can raise three bits on 148, where tray 5
  // reads the LCT too, but only LCTB on 150 until OPT_LCT is on. In row 14 tray 2 and the bypass
  // match a custom paper on 165 while the automatic answer stays 0.
  const Case cases[] = {
      {148, {{46, 9}, {T1, 9}},                                AUTO | TRAY1},  // 0
      {148, {{46, 9}, {T1, 9}, {L1, 1}},                       TRAY1},
      {148, {{46, 9}, {T2, 9}, {O2, 1}},                       AUTO | TRAY2},
      {148, {{46, 1024}, {8, 8}, {T3, 8}},                     AUTO | TRAY3},
      {148, {{46, 1024}, {8, 8}, {T3, 9}},                     0},
      {148, {{46, 9}, {T4, 9}},                                AUTO | TRAY4},  // 5
      {148, {{46, 9}, {LCT, 9}},                               AUTO | LCTB | TRAY5},
      {150, {{46, 9}, {LCT, 9}},                               LCTB},
      {150, {{46, 9}, {LCT, 9}, {OPT_LCT, 1}},                 AUTO | LCTB},
      {150, {{46, 9}, {T5, 9}},                                AUTO | TRAY5},
      {148, {{46, 9}, {T6, 9}, {T7, 9}},                       AUTO | TRAY6 | TRAY7},  // 10
      {148, {{46, 9}, {MANUAL, 9}},                            0},
      {148, {{46, 9}, {MANUAL, 9}, {OPT_MANUAL, 1}},           AUTO | BYPASS},
      {148, {{46, 9}, {MULTI, 9}, {OPT_MULTI, 1}},             AUTO | BYPASS},
      {165, {{46, 256}, {T2, 386}, {MANUAL, 449}},             TRAY2 | BYPASS},
      {162, {{46, 256}, {T2, 386}, {MANUAL, 256}, {OPT_MANUAL, 1}}, TRAY2 | BYPASS | AUTO},  // 15
      {148, {{46, 9}, {EXT, 9}},                               0},
  };
  // Pairs each getter with its bit. The answers are collected by bit, so the order of the entries
  // does not matter, but a getter left out of this list would go unchecked.
  const struct {
    int (*item)(DriverContext *);
    unsigned bit;
  } items[] = {
      {CalcAutoTrayHasPaper, AUTO}, {CalcTray1HasPaper, TRAY1}, {CalcTray2HasPaper, TRAY2},
      {CalcTray3HasPaper, TRAY3}, {CalcTray4HasPaper, TRAY4}, {CalcLctHasPaper, LCTB},
      {CalcBypassHasPaper, BYPASS}, {CalcTray5HasPaper, TRAY5}, {CalcTray6HasPaper, TRAY6},
      {CalcTray7HasPaper, TRAY7},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Settings settings;
    for (WORD item : {T1, T2, T3, T4, T5, T6, T7, LCT, MANUAL, MULTI, EXT}) settings.push_back({item, 70});
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    auto tc = Make(c.model, settings);
    unsigned answers = 0;
    for (const auto &i : items) {
      int answer = i.item(&tc->context);
      // Needed because the collection below accepts any nonzero answer: a getter that returned 2
      // would still set its bit and pass the comparison.
      EXPECT_TRUE(answer == 0 || answer == 1) << "row " << r;
      if (answer) answers |= i.bit;
    }
    EXPECT_EQ(answers, c.expected) << "row " << r;
  }
}

}  // namespace

namespace {

// Two rules written apart must agree on the models without tray exceptions: the feed of the
// selected source has bit 1 exactly when the source holds the paper portrait and bit 2 exactly
// when it holds it landscape. Trays, orientations, locks and options are drawn from a fixed
// seed, so every run checks the same settings.
TEST(CalcTrays, FeedAgreesWithHoldingOnGeneralModels) {
  // The EXT item is left out and so keeps its starting value. Source 286 can still be drawn, and
  // there both rules have to agree that nothing is fed or held.
  const WORD trayItems[] = {T1, T2, T3, T4, T5, T6, T7, LCT, MANUAL, MULTI};
  // The bare numbers are the lock items that have no name above: 10241, 10242, 10244 and 10245 for
  // trays 3, 4, 6 and 7, and 10267 for the multi tray.
  const WORD flagItems[] = {O1, O2, O3, O4, O5, O6, O7, OLCT, OMANUAL, OMULTI, L1, L2, 10241,
                            10242, L5, 10244, 10245, LLCT, LMANUAL, 10267, OPT_LCT, OPT_MANUAL,
                            OPT_MULTI};
  const SHORT sources[] = {1, 3, 2, 256, 261, 262, 263, 11, 4, 7, 286, 5};
  // Models such as 143, 162 and 165 must stay out, because there the two rules differ by design.
  // On 143 the holding test falls back to the multi tray and the feed does not.
  const WORD models[] = {148, 150, 144, 131, 160};
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    // A linear congruential step on an unsigned value, so overflow wraps and is well defined. The
    // result is taken from the upper bits because the low bits of such a generator repeat after
    // short periods. The first step turns 12345 into 3554416254; shifted right by 16 that is
    // 54236, and modulo 12 it gives 8, so round 0 uses sources[8], the bypass.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 600; round++) {
    // Each round takes 35 draws in a fixed order: the source, 10 trays, 23 flags and the model.
    // Adding an item to a list or moving a draw changes the settings of all later draws, so a
    // round number from an earlier failure then no longer names the same case.
    Settings settings = {{SOURCE, (ULONGLONG)sources[next(std::size(sources))]}};
    // About one tray in three gets 8 and the others 9, the two papers asked for below, so matches
    // and misses both come up often.
    for (WORD item : trayItems) settings.push_back({item, next(3) == 0 ? 8u : 9u});
    for (WORD item : flagItems) settings.push_back({item, next(3) == 0 ? 1u : 0u});
    auto tc = Make(models[next(std::size(models))], settings);
    for (SHORT paper : {8, 9}) {
      SHORT feed = CalcSourceTrayFeed(&tc->context, paper);
      EXPECT_EQ((feed & SOURCE_FEED_PORTRAIT) != 0,
                CalcSourceTrayHoldsPaper(&tc->context, paper, 0) == 1) << "round " << round;
      EXPECT_EQ((feed & SOURCE_FEED_LANDSCAPE) != 0,
                CalcSourceTrayHoldsPaper(&tc->context, paper, 1) == 1) << "round " << round;
      // Third view of the same rule: the feed is nonzero exactly when the tray has the paper in
      // some orientation. CalcTrayHasPaper does not read the selected source itself, so the source
      // is fetched first and passed in.
      EXPECT_EQ(feed != 0, CalcTrayHasPaper(&tc->context, (SHORT)CalcGetDefaultSource(&tc->context),
                                            paper) == 1) << "round " << round;
    }
  }
}

}  // namespace

}  // namespace test_tray_tests
