// The finisher families' paper lists: papers in and out of each list, the extras, the model
// codes that add or refuse papers, the second lists and the long papers.
#include <gtest/gtest.h>

#include "rules/computed/paper_lists.h"
#include "tests/rules/computed/computed_test_context.h"

namespace test_paper_lists {

namespace {

using computedtest::MakeModelContext;
using computedtest::Set;

// Checks the paper lists by table: a row names a list rule by its tag, InList turns the tag into
// the matching Calc call, and the test compares the 0 or 1 that comes back. The first test varies
// model, finisher option and extras, and the second sweeps the common papers over many models. The
// third calls the NotInList2 and long-paper rules directly, without these tags.
enum ListOp {
  FIN2000, FIN1000, FINBF, TYPE14, TYPE15, FINMF, FIN2OR4, FIN50, FIN100, FIN2DOM, FIN1DOM,
};

// FIN1000, FINBF, TYPE14 and TYPE15 have rules without an extras parameter, so the argument is
// dropped for them. Their table rows must therefore carry the same value in both result columns.
int InList(const DriverContext *c, ListOp op, SHORT paper, int extras) {
  switch (op) {
    case FIN2000: return CalcFin2000PaperInList(c, paper, extras);
    case FIN1000: return CalcFin1000PaperInList(c, paper);
    case FINBF: return CalcFinBFPaperInList(c, paper);
    case TYPE14: return CalcType14PaperInList(c, paper);
    case TYPE15: return CalcType15PaperInList(c, paper);
    case FINMF: return CalcFinMFPaperInList(c, paper, extras);
    case FIN2OR4: return CalcFin2Or4PaperInList(c, paper, extras);
    case FIN50: return CalcFin50PaperInList(c, paper, extras);
    case FIN100: return CalcFin100PaperInList(c, paper, extras);
    case FIN2DOM: return CalcFin2DomPaperInList(c, paper, extras);
    case FIN1DOM: return CalcFin1DomPaperInList(c, paper, extras);
  }
  // Reached only by a tag without a case. The tables expect 0 or 1, so -1 fails the comparison
  // instead of passing as "not in the list".
  return -1;
}

// Each row is asked twice on one context, first without and then with extras, so a single row
// shows whether a paper belongs to the basic list, comes with the extras, or is refused both ways.
TEST(CalcPaperLists, InListByFamilyModelAndExtras) {
  struct Case {
    ListOp op;
    WORD model;
    SHORT paper;
    WORD option;  // finisher option item set; 0 none
    int without, with;  // extras 0, extras 1
  };
  // The trailing numbers are row indexes, matching the "row" in a failure message, so an inserted
  // row shifts those after it. Option rows come in contrasting pairs: for FINMF on 148, paper 6
  // with item 10088 gives 0 then 1, while item 10090 leaves both at 0.
  const Case cases[] = {
      {FIN2000, 148,   9,     0, 1, 1},  // 0
      {FIN2000, 148,  93,     0, 1, 1},
      {FIN2000, 148,  11,     0, 0, 1},  // A5 only with extras
      {FIN2000, 148,   6,     0, 0, 0},  // HLT only while a Fin2000-type item is set
      {FIN2000, 148,   6, 10075, 0, 1},
      {FIN2000, 148,   6, 10050, 0, 0},  // 5 a Fin3000-type item does not add it
      {FIN2000, 148, 512,     0, 0, 0},
      {FIN2000, 162, 256,     0, 0, 0},
      {FIN2000, 148,   0,     0, 0, 0},
      {FIN1000, 148, 517,     0, 1, 1},
      {FIN1000, 148,  11,     0, 0, 0},  // 10 no extras
      {FINBF,   148,  14,     0, 1, 1},
      {FINBF,   148,  13,     0, 0, 0},
      {FINBF,   148,   7,     0, 0, 0},
      {TYPE14,  148, 517,     0, 1, 1},
      {TYPE14,  146, 517,     0, 0, 0},  // 15 model 146 refuses 8K and 16K
      {TYPE14,  146,  93,     0, 0, 0},
      {TYPE14,  146,   7,     0, 1, 1},
      {TYPE14,  148, 514,     0, 0, 0},
      {TYPE15,  148, 512,     0, 1, 1},
      {TYPE15,  146,  93,     0, 0, 0},  // 20
      {TYPE15,  148, 514,     0, 1, 1},
      {FINMF,   148, 512,     0, 0, 0},
      {FINMF,   162, 512,     0, 1, 1},  // 512 without extras on 162
      {FINMF,   162, 256,     0, 0, 1},  // custom papers only with extras
      {FINMF,   148, 256,     0, 0, 0},  // 25
      {FINMF,   148,  11,     0, 0, 1},
      {FINMF,   148,   6, 10088, 0, 1},
      {FINMF,   148,   6, 10090, 0, 0},
      {FIN2OR4, 162, 256,     0, 1, 1},  // custom papers without extras on 162
      {FIN2OR4, 162, 449,     0, 1, 1},  // 30
      {FIN2OR4, 162, 512,     0, 0, 1},  // 512 only with extras
      {FIN2OR4, 148,   6, 10090, 0, 1},
      {FIN2OR4, 162,   6, 10092, 0, 0},  // the NE item does not count on 162
      {FIN2OR4, 162,   6, 10078, 0, 1},
      {FIN2OR4, 158,   6, 10090, 0, 0},  // 35 FIN4 items on 158
      {FIN2OR4, 158,   6, 10098, 0, 1},
      {FIN50,   162, 512,     0, 1, 1},
      {FIN50,   162, 449,     0, 0, 1},
      {FIN50,   148,   6, 10083, 0, 1},
      {FIN50,   165, 256,     0, 0, 0},  // 40
      {FIN100,  162, 448,     0, 1, 1},
      {FIN100,  162, 512,     0, 0, 1},
      {FIN100,  165, 256,     0, 0, 1},  // custom papers with extras on 165
      {FIN100,  148, 256,     0, 0, 0},
      {FIN100,  148,   6, 10096, 0, 1},  // 45
      {FIN2DOM, 148,  11,     0, 0, 0},  // the extras add HLT, not A5
      {FIN2DOM, 148,   6, 10103, 0, 1},
      {FIN2DOM, 148,   6,     0, 0, 0},
      {FIN2DOM, 148, 514,     0, 0, 0},
      {FIN2DOM, 148,   3,     0, 1, 1},  // 50
      {FIN1DOM, 148,  11,     0, 0, 1},
      {FIN1DOM, 148,   6,     0, 0, 1},  // HLT without a finisher
      {FIN1DOM, 148, 512,     0, 1, 1},
      {FIN1DOM, 148, 517,     0, 0, 0},  // no 8K or 16K
      {FIN1DOM, 148,  93,     0, 0, 0},  // 55
      {FIN1DOM, 148,   5,     0, 1, 1},  // Legal, listed twice
      {FIN1DOM, 162, 256,     0, 0, 1},
      {FIN1DOM, 165, 256,     0, 0, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    // A new context per row keeps an option item set for one row from adding HLT in the next.
    auto tc = MakeModelContext(c.model);
    // 0 stands for "no option" here, so the guard also keeps item 0 from being written.
    if (c.option != 0) Set(tc, c.option, 1);
    EXPECT_EQ(InList(&tc->context, c.op, c.paper, 0), c.without) << "row " << r;
    EXPECT_EQ(InList(&tc->context, c.op, c.paper, 1), c.with) << "row " << r;
  }
}

// The main list, common to six families, on every model of the grid.
TEST(CalcPaperLists, MainListIsSharedBySixFamilies) {
  // Basic papers, which all six families must accept with extras 0 on each model below.
  const SHORT listed[] = {8, 9, 12, 13, 1, 5, 3, 514, 513, 14, 7, 517, 93};
  // Papers 6 and 11 belong here because this test passes extras 0; the first test shows FIN2000
  // taking 11 once extras is 1.
  const SHORT unlisted[] = {0, 2, 4, 6, 10, 11, 70, 256, 384, 448, 512, 1024};
  for (WORD model : {131, 138, 142, 144, 146, 148, 150, 158, 162, 165, 173}) {
    auto tc = MakeModelContext(model);
    // The other five families are left out because their lists differ: FINBF refuses 13, TYPE14
    // and FIN2DOM refuse 514, TYPE15 accepts 512, and FIN1DOM refuses 517.
    for (ListOp op : {FIN2000, FIN1000, FINMF, FIN2OR4, FIN50, FIN100}) {
      for (SHORT paper : listed) {
        EXPECT_EQ(InList(&tc->context, op, paper, 0), 1) << model << " " << op << " " << paper;
      }
      for (SHORT paper : unlisted) {
        // On 162 the families disagree about these four papers, so no shared answer exists. For
        // example, 512 without extras is accepted by FINMF and refused by FIN2OR4, while 256 goes
        // the other way round.
        bool model162Extra = model == 162 && (paper == 512 || paper == 256 || paper == 384 ||
                                              paper == 448);
        if (model162Extra) continue;
        EXPECT_EQ(InList(&tc->context, op, paper, 0), 0) << model << " " << op << " " << paper;
      }
    }
  }
}

TEST(CalcPaperLists, SecondListsAndLongPapers) {
  struct Case {
    SHORT paper;
    // The sense is inverted against the first test: 1 means the paper is missing from the second
    // list. One notInMain column serves five families, whose second lists must agree.
    int notInMain, notInFin2Dom, notInFin1Dom, longPaper;
  };
  // Being long is independent of the second lists: 5 is in all of them and long, 256 is in none
  // and not long. Paper 11 is missing from the Fin2Dom list alone, 93 from the Fin1Dom list alone.
  const Case cases[] = {
      {  9, 0, 0, 0, 0},  // 0
      { 11, 0, 1, 0, 0},
      { 13, 0, 0, 0, 0},
      {  5, 0, 0, 0, 1},
      {  1, 0, 0, 0, 0},
      {  6, 0, 1, 0, 0},  // 5
      {514, 0, 0, 0, 1},
      {513, 0, 0, 0, 1},
      { 14, 0, 0, 0, 1},
      {  7, 0, 0, 0, 0},
      { 93, 0, 0, 1, 0},  // 10
      { 12, 1, 0, 1, 1},
      {517, 1, 0, 1, 1},
      {  8, 1, 1, 1, 1},
      {  3, 1, 1, 1, 1},
      {512, 1, 1, 1, 1},  // 15
      {256, 1, 1, 1, 0},
      {  0, 1, 1, 1, 0},
  };
  for (WORD model : {148, 162, 165}) {
    // One context can serve all rows because none of them sets an item.
    auto tc = MakeModelContext(model);
    const DriverContext *ctx = &tc->context;
    for (size_t r = 0; r < std::size(cases); r++) {
      const Case &c = cases[r];
      EXPECT_EQ(CalcFin2000PaperNotInList2(ctx, c.paper), c.notInMain) << "row " << r;
      EXPECT_EQ(CalcFinMFPaperNotInList2(ctx, c.paper), c.notInMain) << "row " << r;
      EXPECT_EQ(CalcFin2Or4PaperNotInList2(ctx, c.paper), c.notInMain) << "row " << r;
      EXPECT_EQ(CalcFin50PaperNotInList2(ctx, c.paper), c.notInMain) << "row " << r;
      EXPECT_EQ(CalcFin100PaperNotInList2(ctx, c.paper), c.notInMain) << "row " << r;
      EXPECT_EQ(CalcFin2DomPaperNotInList2(ctx, c.paper), c.notInFin2Dom) << "row " << r;
      EXPECT_EQ(CalcFin1DomPaperNotInList2(ctx, c.paper), c.notInFin1Dom) << "row " << r;
      EXPECT_EQ(CalcIsLongPaper(ctx, c.paper), c.longPaper) << "row " << r;
    }
  }
}

}  // namespace

}  // namespace test_paper_lists
