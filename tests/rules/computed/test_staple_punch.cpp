// Staple and punch feasibility of each finisher family, read through the computed-item
// dispatcher: presence, paper lists, the feed of the selected source (pl, ls or both), the print
// orientation flag, the staple and punch codes, the punch variants and the model exceptions.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/rule_eval.h"
#include "tests/rules/computed/finishing_test_support.h"

namespace test_staple_punch {

namespace {

using namespace finishtest;

// StapleOk items.
enum : WORD {
  // Asks each finisher family whether a job can be stapled or punched, always through
  // CalcItemValue with one of these item ids. A row describes a job, MakeJob turns it into a
  // context, Check adds any extra items and compares the answer with 0 or 1. Most rows differ from
  // a neighbour in one input, so a failing row points to the input that is handled differently.
  // The last test repeats one job with the stapling and punching switches off and on.
  S_FIN2000 = 727, S_FIN1DOM = 734, S_TYPE14 = 742, S_FIN1000 = 758, S_FIN50 = 763, S_TYPE15 = 774,
  S_FIN2DOM = 779, S_FINBF = 792, S_FIN100 = 799, S_FINMF = 807, S_FIN2OR4 = 815,
};
// PunchOk items.
enum : WORD {
  // Seven families have a punch rule; Fin1000, FinBF, Type14 and Type15 appear only among the
  // staple items. In each pair shown, the punch id is the staple id minus one.
  P_FIN2000 = 726, P_FIN1DOM = 733, P_FIN50 = 762, P_FIN2DOM = 778, P_FIN100 = 798, P_FINMF = 806,
  P_FIN2OR4 = 814,
};

// Papers.
enum : SHORT { LTR = 1, LGL = 5, HLT = 6, EXE = 7, A3 = 8, A4 = 9, A5 = 11, B4 = 12, B5 = 13, K16 = 93,
               // USER is the custom paper, whose size comes from separate items, so rows that use
               // it must set those as extras.
               USER = 256, LONG512 = 512, K8 = 517 };

// PL feeds the short edge first and LS the long edge first. BOTH means the source offers either,
// and one suitable direction is enough. With NONE the job is refused even when paper and code
// would fit.
enum : int { PL = FEED_PORTRAIT, LS = FEED_LANDSCAPE, BOTH = FEED_BOTH, NONE = FEED_NONE };

// The job's fields run in the order model, finisher options, paper, feed, print orientation flag,
// staple code, punch code. Staple rows leave out the last one, and punch rows give 0 as the staple
// code to reach it.
struct Case {
  WORD item;
  Job job;
  int want;
  // The empty default lets rows leave this out. Pairs are item id and value.
  std::vector<std::pair<WORD, ULONGLONG>> extra = {};
};

// The count is passed separately because the array decays to a pointer. Row numbers start again at
// 0 for each table, so read a failure together with the test's name.
void Check(const Case *cases, size_t count) {
  for (size_t r = 0; r < count; r++) {
    const Case &c = cases[r];
    // A job of its own for each row, so finisher options do not pile up from one row to the next.
    auto tc = MakeJob(c.job);
    // Written after the job is built, so that these values win over anything the builder stored in
    // the same items.
    for (const auto &setting : c.extra) computedtest::Set(tc, setting.first, setting.second);
    EXPECT_EQ(CalcItemValue(&tc->context, c.item), c.want) << "row " << r;
  }
}

// The accepted code depends on feed and orientation flag together. For Fin2000 with A4 fed PL,
// code 33 passes with flag 0 and fails with flag 1, where 34 passes instead. Fed BOTH with flag 1,
// code 33 passes again, because the LS direction accepts it.
TEST(CalcStaplePunch, StapleByFamily) {
  // Code 68 has the most exceptions. FinMF takes it for LGL on 162 but not on 148 or 144, and for
  // EXE on 148 but not on 158. Fin2Or4 with FinBF takes LGL and refuses EXE on 144, and Fin1Dom
  // does the same on 162. A change to one family's model test should therefore be checked against
  // the rows of the others, since the same model can fall on different sides.
  const Case cases[] = {
      // Fin2000 group
      {S_FIN2000, {148, {FIN2000}, A4, PL, 0, 49}, 1},  // 0
      {S_FIN2000, {148, {FIN3000}, A4, LS, 1, 50}, 1},
      {S_FIN2000, {148, {FIN2000}, A4, PL, 0, 33}, 1},
      {S_FIN2000, {148, {FIN2000}, A4, PL, 1, 33}, 0},
      {S_FIN2000, {148, {FIN2000}, A4, PL, 1, 34}, 1},
      {S_FIN2000, {148, {FIN2000}, A4, LS, 0, 1}, 1},  // 5
      {S_FIN2000, {148, {FIN2000}, A4, LS, 0, 17}, 0},
      {S_FIN2000, {148, {FIN2000}, A3, LS, 1, 18}, 1},
      {S_FIN2000, {150, {FIN2000}, A3, LS, 1, 18}, 0},  // long paper long edge first
      {S_FIN2000, {150, {FIN2000}, A4, LS, 1, 18}, 1},
      {S_FIN2000, {148, {FIN2000}, A4, NONE, 0, 49}, 0},  // 10
      {S_FIN2000, {148, {FIN2000}, A5, PL, 0, 49}, 0},  // listed only with extras
      {S_FIN2000, {148, {}, A4, PL, 0, 49}, 0},
      {S_FIN2000, {148, {FIN2000}, A4, PL, 0, 68}, 0},
      {S_FIN2000, {148, {FIN2000}, A4, BOTH, 0, 34}, 1},
      {S_FIN2000, {148, {FIN2000}, A4, BOTH, 1, 33}, 1},  // 15
      // Fin1000
      {S_FIN1000, {148, {FIN1000}, A4, PL, 0, 33}, 1},
      {S_FIN1000, {148, {FIN1000}, A4, PL, 0, 34}, 0},
      {S_FIN1000, {148, {FIN1000}, A4, PL, 1, 34}, 1},
      {S_FIN1000, {148, {FIN1000}, A4, LS, 0, 34}, 1},
      {S_FIN1000, {148, {FIN1000}, A4, PL, 0, 49}, 0},  // 20
      // Type14: B5 short edge first does not count
      {S_TYPE14, {148, {TYPE14}, B5, PL, 0, 49}, 0},
      {S_TYPE14, {148, {TYPE14}, B5, PL, 1, 50}, 0},
      {S_TYPE14, {148, {TYPE14}, B5, BOTH, 1, 49}, 1},
      {S_TYPE14, {148, {TYPE14}, B5, BOTH, 0, 50}, 1},
      {S_TYPE14, {148, {TYPE14}, B5, BOTH, 0, 49}, 0},  // 25
      {S_TYPE14, {148, {TYPE14}, A4, PL, 0, 49}, 1},
      {S_TYPE14, {148, {TYPE14}, A4, PL, 0, 33}, 0},
      // Type15
      {S_TYPE15, {148, {TYPE15}, A4, PL, 0, 65}, 1},
      {S_TYPE15, {148, {TYPE15}, A4, PL, 1, 65}, 0},
      {S_TYPE15, {148, {TYPE15}, A4, LS, 0, 49}, 1},  // 30
      {S_TYPE15, {148, {TYPE15}, A4, PL, 1, 66}, 1},
      {S_TYPE15, {148, {TYPE15}, A4, PL, 0, 33}, 0},
      // FinMF: code 68 by model
      {S_FINMF, {148, {FINMF}, A4, PL, 0, 68}, 1},
      {S_FINMF, {148, {FINMF}, B5, PL, 0, 68}, 0},
      {S_FINMF, {148, {FINMF}, LGL, PL, 0, 68}, 0},  // 35
      {S_FINMF, {162, {FINMF}, LGL, PL, 0, 68}, 1},
      {S_FINMF, {162, {FINMF}, LONG512, PL, 0, 68}, 0},
      {S_FINMF, {158, {FINMF}, EXE, PL, 0, 68}, 0},
      {S_FINMF, {148, {FINMF}, EXE, PL, 0, 68}, 1},
      {S_FINMF, {144, {FINMF}, LGL, PL, 0, 68}, 0},  // 40
      {S_FINMF, {148, {FINMF}, A4, LS, 0, 68}, 0},
      {S_FINMF, {148, {FINMF}, A4, LS, 0, 66}, 1},
      {S_FINMF, {148, {FINMF}, A4, LS, 1, 65}, 1},
      // Fin2Or4 and Fin100: code 68 needs the FinBF option
      {S_FIN2OR4, {148, {FIN2_NA}, A4, PL, 0, 68}, 0},
      {S_FIN2OR4, {148, {FIN2_NA, FINBF}, A4, PL, 0, 68}, 1},  // 45
      {S_FIN2OR4, {144, {FIN2_NA, FINBF}, EXE, PL, 0, 68}, 0},
      {S_FIN2OR4, {144, {FIN2_NA, FINBF}, LGL, PL, 0, 68}, 1},
      {S_FIN2OR4, {148, {FIN2_NA, FINBF}, LGL, PL, 0, 68}, 0},
      {S_FIN2OR4, {148, {FIN2_NA}, A4, PL, 0, 50}, 1},
      {S_FIN100, {148, {FIN100, FINBF}, B5, PL, 0, 68}, 0},  // 50
      {S_FIN100, {148, {FIN100, FINBF}, A4, PL, 0, 68}, 1},
      {S_FIN100, {148, {FIN100}, A4, PL, 1, 67}, 1},
      // Fin50 knows no code 68
      {S_FIN50, {148, {FIN50}, A4, PL, 0, 68}, 0},
      {S_FIN50, {148, {FIN50}, A4, PL, 1, 66}, 1},
      // Fin2Dom: B5 short edge first does not count
      {S_FIN2DOM, {148, {FIN2DOM}, B5, PL, 0, 33}, 0},  // 55
      {S_FIN2DOM, {148, {FIN2DOM}, A4, PL, 0, 33}, 1},
      {S_FIN2DOM, {148, {FIN2DOM}, B5, PL, 0, 49}, 0},
      {S_FIN2DOM, {148, {FIN2DOM}, B5, BOTH, 0, 49}, 1},
      {S_FIN2DOM, {148, {FIN2DOM}, B5, PL, 0, 68}, 0},
      {S_FIN2DOM, {148, {FIN2DOM}, A4, PL, 0, 68}, 1},  // 60
      {S_FIN2DOM, {148, {FIN4_NE}, B5, LS, 0, 34}, 1},
      // Fin1Dom: code 68 by model
      {S_FIN1DOM, {148, {FIN1DOM}, EXE, PL, 0, 68}, 1},
      {S_FIN1DOM, {162, {FIN1DOM}, EXE, PL, 0, 68}, 0},
      {S_FIN1DOM, {148, {FIN1DOM}, LGL, PL, 0, 68}, 0},
      {S_FIN1DOM, {162, {FIN1DOM}, LGL, PL, 0, 68}, 1},  // 65
      {S_FIN1DOM, {148, {FIN1DOM}, A4, LS, 1, 33}, 1},
      // FinBF: by its own feed items
      {S_FINBF, {148, {FINBF}, A3, PL, 0, 33}, 1},
      {S_FINBF, {148, {FINBF}, A3, PL, 1, 65}, 0},
      {S_FINBF, {148, {FINBF}, A3, PL, 0, 65}, 1},
      {S_FINBF, {148, {FINBF}, A4, LS, 1, 65}, 1},  // 70
      {S_FINBF, {148, {FINBF}, A4, LS, 0, 66}, 1},
      {S_FINBF, {148, {FINBF}, A4, PL, 0, 68}, 1},
      {S_FINBF, {148, {FINBF}, A4, PL, 0, 49}, 0},
      {S_FINBF, {148, {FINBF}, EXE, PL, 0, 34}, 0},
      {S_FINBF, {148, {}, A3, PL, 0, 33}, 0},  // 75
  };
  // Takes the count from the array itself, so added rows are run without a number to update.
  Check(cases, std::size(cases));
}

// The first variant whose option is set decides. With FIN2000 alone, code 17 on A3 is refused, and
// adding FIN2000_NA changes nothing because FIN2000 is met first; FIN2000_NA alone accepts it. A
// no-punch option refuses the job whatever variant is set beside it, except in Fin2Or4, where
// FIN2_NOPUNCH acts as a variant of its own and accepts code 33 on A3.
TEST(CalcStaplePunch, PunchByFamily) {
  // Some rows fence in a narrow exception. Fin100 takes code 66 on 165 for A4 fed PL with flag 0,
  // and the four rows after it change model, paper, flag and feed in turn, each giving 0. For
  // custom paper, a value of 10000 in item 340 is too narrow and 11000 is enough, so the limit
  // lies between them. One option can also serve two families with different answers: FIN4_EU with
  // code 33 on A3 fed PL is refused by Fin2Dom and accepted by Fin1Dom.
  const Case cases[] = {
      // Fin2000 group: variants tried in order
      {P_FIN2000, {148, {FIN2000}, A4, PL, 0, 0, 1}, 1},  // 0
      {P_FIN2000, {148, {FIN2000}, A3, PL, 0, 0, 17}, 0},
      {P_FIN2000, {148, {FIN2000, FIN2000_NA}, A3, PL, 0, 0, 17}, 0},
      {P_FIN2000, {148, {FIN2000_NA}, A3, PL, 0, 0, 17}, 1},
      {P_FIN2000, {148, {FIN2000_NA}, A4, PL, 0, 0, 17}, 0},  // A4 is in the second list
      {P_FIN2000, {148, {FIN2000_NA}, A3, LS, 1, 0, 17}, 1},  // 5
      {P_FIN2000, {150, {FIN2000_NA}, A3, LS, 1, 0, 17}, 0},
      {P_FIN2000, {148, {FIN2000, FIN2000_NOPUNCH}, A4, PL, 0, 0, 1}, 0},
      {P_FIN2000, {148, {FIN2000_NA, FIN3000_NOPUNCH}, A4, PL, 0, 0, 1}, 0},
      {P_FIN2000, {148, {FIN2000_NE}, A4, PL, 0, 0, 49}, 1},
      {P_FIN2000, {148, {FIN2000_NE}, A4, PL, 0, 0, 1}, 0},  // 10
      {P_FIN2000, {148, {FIN3000_NA3}, A4, PL, 0, 0, 1}, 0},
      {P_FIN2000, {148, {FIN3000_NA3}, A3, PL, 1, 0, 18}, 1},
      {P_FIN2000, {148, {FIN2000_EU}, A3, LS, 0, 0, 34}, 1},
      {P_FIN2000, {148, {FIN2000}, A4, NONE, 0, 0, 1}, 0},
      {P_FIN2000, {148, {FIN2000}, HLT, PL, 0, 0, 1}, 1},  // 15 HLT with extras
      {P_FIN2000, {148, {FIN2000}, A4, PL, 1, 0, 2}, 1},
      {P_FIN2000, {148, {FIN2000}, A4, PL, 0, 0, 4}, 0},
      // FinMF
      {P_FINMF, {148, {FINMF}, A4, PL, 0, 0, 1}, 1},
      {P_FINMF, {148, {FINMF}, A4, PL, 1, 0, 2}, 1},
      {P_FINMF, {148, {FIN1_NA}, A3, PL, 0, 0, 17}, 1},  // 20
      {P_FINMF, {144, {FIN1_NA}, HLT, LS, 1, 0, 17}, 0},
      {P_FINMF, {148, {FIN1_NA}, HLT, LS, 1, 0, 17}, 1},
      {P_FINMF, {165, {FIN1_NA}, A5, LS, 1, 0, 17}, 0},
      {P_FINMF, {148, {FIN1_NA}, A5, LS, 1, 0, 17}, 1},
      {P_FINMF, {158, {FINMF}, K16, PL, 0, 0, 1}, 0},  // 25
      {P_FINMF, {148, {FINMF}, K16, PL, 0, 0, 1}, 1},
      {P_FINMF, {148, {FINMF, FIN1_NOPUNCH}, A4, PL, 0, 0, 1}, 0},
      {P_FINMF, {148, {FIN1_EU}, A3, LS, 0, 0, 35}, 1},
      // Fin2Or4 (the FIN2 items on this model): no no-punch step
      {P_FIN2OR4, {148, {FIN2_NOPUNCH}, A3, PL, 0, 0, 33}, 1},
      {P_FIN2OR4, {148, {FIN2_NOPUNCH}, A3, PL, 0, 0, 1}, 0},  // 30
      {P_FIN2OR4, {148, {FIN2_NA}, A4, PL, 0, 0, 1}, 1},
      {P_FIN2OR4, {148, {FIN2_NA}, A3, PL, 0, 0, 17}, 0},
      {P_FIN2OR4, {148, {FIN2_EU}, A3, PL, 0, 0, 17}, 1},
      {P_FIN2OR4, {144, {FIN2_EU}, HLT, LS, 1, 0, 17}, 0},
      {P_FIN2OR4, {148, {FIN2_EU}, HLT, LS, 1, 0, 17}, 1},  // 35
      {P_FIN2OR4, {144, {FIN2_NOPUNCH}, B5, LS, 1, 0, 33}, 0},
      {P_FIN2OR4, {144, {FIN2_NOPUNCH}, B4, PL, 0, 0, 33}, 0},
      {P_FIN2OR4, {148, {FIN2_NOPUNCH}, B4, PL, 0, 0, 33}, 1},
      {P_FIN2OR4, {162, {FIN3000_EU2}, USER, PL, 0, 0, 17}, 0, {{340, 10000}, {343, 1}}},  // too narrow
      {P_FIN2OR4, {162, {FIN3000_EU2}, USER, PL, 0, 0, 17}, 1, {{340, 11000}, {343, 1}}},  // 40 fed by its own orientation
      {P_FIN2OR4, {158, {FIN4_EU}, A3, PL, 0, 0, 17}, 1},
      // Fin50
      {P_FIN50, {148, {FIN50}, A4, PL, 0, 0, 1}, 1},
      {P_FIN50, {148, {FIN50, FIN2_NOPUNCH}, A4, PL, 0, 0, 1}, 0},
      {P_FIN50, {162, {FIN2_NA}, LONG512, PL, 0, 0, 1}, 0},
      {P_FIN50, {148, {FIN2_NE}, A4, LS, 1, 0, 49}, 1},  // 45
      {P_FIN50, {158, {FIN50}, K8, PL, 0, 0, 1}, 0},
      {P_FIN50, {148, {FIN2_EU}, A3, LS, 1, 0, 33}, 1},
      // Fin100
      {P_FIN100, {148, {FIN100}, A3, PL, 0, 0, 17}, 0},
      {P_FIN100, {144, {FIN100}, A3, PL, 0, 0, 17}, 1},
      {P_FIN100, {165, {FIN100}, A4, PL, 0, 0, 66}, 1},  // 50
      {P_FIN100, {148, {FIN100}, A4, PL, 0, 0, 66}, 0},
      {P_FIN100, {165, {FIN100}, A3, PL, 0, 0, 66}, 0},
      {P_FIN100, {165, {FIN100}, A4, PL, 1, 0, 66}, 0},
      {P_FIN100, {165, {FIN100}, A4, LS, 0, 0, 66}, 0},
      {P_FIN100, {144, {FIN3_NE}, HLT, PL, 0, 0, 49}, 0},  // 55
      {P_FIN100, {148, {FIN3_NE}, HLT, PL, 0, 0, 49}, 1},
      {P_FIN100, {144, {FIN3_NE}, HLT, LS, 1, 0, 49}, 1},
      {P_FIN100, {144, {FIN3_EU}, A3, PL, 0, 0, 33}, 1},
      {P_FIN100, {144, {FIN3_EU}, B4, PL, 0, 0, 33}, 0},
      {P_FIN100, {148, {FIN3_EU}, B4, PL, 0, 0, 33}, 1},  // 60
      {P_FIN100, {165, {FIN3_NA}, A5, LS, 1, 0, 17}, 0},
      {P_FIN100, {148, {FIN3_NA, FIN3_NOPUNCH}, A3, PL, 0, 0, 17}, 0},
      // Fin2Dom
      {P_FIN2DOM, {148, {FIN2DOM}, A3, PL, 0, 0, 33}, 1},
      {P_FIN2DOM, {148, {FIN2DOM}, A4, PL, 0, 0, 33}, 0},
      {P_FIN2DOM, {148, {FIN2DOM}, A4, LS, 1, 0, 33}, 1},  // 65
      {P_FIN2DOM, {148, {FIN4_NA2}, B4, LS, 1, 0, 1}, 0},
      {P_FIN2DOM, {148, {FIN4_NA2}, A4, LS, 1, 0, 1}, 1},
      {P_FIN2DOM, {148, {FIN4_NA2}, B4, PL, 0, 0, 1}, 0},
      {P_FIN2DOM, {148, {FIN1DOM}, B4, PL, 0, 0, 1}, 1},
      {P_FIN2DOM, {148, {FIN1DOM}, B4, LS, 1, 0, 1}, 1},  // 70
      {P_FIN2DOM, {148, {FIN4_NA2}, LTR, LS, 0, 0, 18}, 1},
      {P_FIN2DOM, {148, {FIN4_NA2}, B4, LS, 0, 0, 18}, 0},
      {P_FIN2DOM, {148, {FIN4_EU}, A3, PL, 0, 0, 33}, 0},
      {P_FIN2DOM, {148, {FIN4_NE}, A4, PL, 1, 0, 50}, 1},
      {P_FIN2DOM, {148, {FIN2DOM, FIN4_NOPUNCH}, A3, PL, 0, 0, 33}, 0},  // 75
      // Fin1Dom
      {P_FIN1DOM, {148, {FIN1DOM}, A4, PL, 0, 0, 1}, 1},
      {P_FIN1DOM, {148, {FIN4_EU}, A3, PL, 0, 0, 33}, 1},
      {P_FIN1DOM, {144, {FIN4_EU}, HLT, LS, 1, 0, 33}, 0},
      {P_FIN1DOM, {148, {FIN4_EU}, HLT, LS, 1, 0, 33}, 1},
      {P_FIN1DOM, {162, {FIN1DOM}, LONG512, PL, 0, 0, 1}, 0},  // 80
      {P_FIN1DOM, {148, {FIN1DOM, FIN4_NOPUNCH}, A4, PL, 0, 0, 1}, 0},
      {P_FIN1DOM, {148, {FIN4_NA2}, A3, PL, 0, 0, 33}, 0},
  };
  // The row numbers in this table's trailing comments are separate from those of the staple table.
  Check(cases, std::size(cases));
}

// The rules answer for the stored codes whether or not stapling and punching are switched on.
TEST(CalcStaplePunch, SwitchesDoNotMatter) {
  for (int on = 0; on <= 1; on++) {
    // Joins two jobs already accepted above, staple code 33 from row 2 of the staple table and
    // punch code 1 from row 0 of the punch table, so both answers must be 1 and a 0 can only come
    // from the switches or from the two codes affecting each other.
    auto tc = MakeJob({148, {FIN2000}, A4, PL, 0, 33, 1});
    // Set after the job is built, so the loop's value holds whatever the builder chose for the
    // switch.
    computedtest::Set(tc, STAPLE_ON, on);
    computedtest::Set(tc, PUNCH_ON, on);
    // The message prints the switch value, which tells the off pass from the on pass.
    EXPECT_EQ(CalcItemValue(&tc->context, S_FIN2000), 1) << on;
    EXPECT_EQ(CalcItemValue(&tc->context, P_FIN2000), 1) << on;
  }
}

}  // namespace

}  // namespace test_staple_punch
