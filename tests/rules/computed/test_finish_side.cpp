// The finishing side: the first present family decides; its paper list, the punch step with the
// family's punch condition and sets, stapling switched off, and the staple codes by the print
// orientation flag. Items 827 and 828 follow the side.
#include <gtest/gtest.h>

#include "rules/computed/finish_side.h"
#include "rules/rule_eval.h"
#include "tests/rules/computed/finishing_test_support.h"

namespace test_finish_side {

namespace {

using namespace finishtest;

TEST(CalcFinishSide, SideByFamilyCodesAndOrientation) {
  struct Case {
    Job job;
    int punchOn, stapleOn;
    SHORT side;
  };
  const Case cases[] = {
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 33, 1},            0, 0, 3},  // 0 both off
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 0, 1},             1, 0, 1},  // punch first edge
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 1, 0, 1},             1, 0, 2},
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 0, 51},            1, 0, 2},  // second edge
      {{148, {FIN2000_NOPUNCH}, 9, FEED_PORTRAIT, 0, 33, 2},    1, 1, 1},  // punch ignored
      {{148, {FIN3000, FIN3000_NOPUNCH}, 9, FEED_NONE, 0, 34, 1}, 1, 1, 2},  // 5
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 68, 0},            0, 1, 0},  // 68 unknown here
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 1, 49, 0},            0, 1, 3},
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 34, 66},           1, 1, 2},  // a code in no set
      {{148, {FIN2000}, 9, FEED_PORTRAIT, 0, 34, 1},            0, 1, 2},  // punching off
      {{148, {FIN2000}, 11, FEED_NONE, 0, 0, 0},                0, 0, 3},  // 10 A5 with extras
      {{148, {FIN2000}, 0, FEED_PORTRAIT, 0, 33, 0},            0, 1, 0},  // no paper
      {{148, {FIN1000}, 9, FEED_PORTRAIT, 1, 33, 17},           1, 1, 2},  // no punch step
      {{148, {FIN1000}, 11, FEED_PORTRAIT, 0, 33, 0},           0, 1, 0},  // A5 not listed
      {{148, {}, 9, FEED_PORTRAIT, 0, 33, 1},                   1, 1, 0},  // no finisher
      {{148, {FINBF}, 9, FEED_PORTRAIT, 1, 68, 0},              0, 1, 1},  // 15
      {{148, {FINBF}, 9, FEED_PORTRAIT, 0, 34, 0},              0, 1, 3},
      {{148, {FINBF}, 9, FEED_PORTRAIT, 1, 65, 0},              0, 1, 2},
      {{148, {TYPE14}, 9, FEED_PORTRAIT, 0, 50, 0},             0, 1, 2},
      {{148, {TYPE14}, 9, FEED_PORTRAIT, 0, 33, 0},             0, 1, 0},
      {{148, {TYPE15}, 9, FEED_PORTRAIT, 0, 50, 0},             0, 1, 3},  // 20
      {{148, {TYPE15}, 9, FEED_PORTRAIT, 1, 67, 0},             0, 1, 1},
      {{148, {FINMF}, 9, FEED_PORTRAIT, 1, 0, 49},              1, 0, 2},
      {{148, {FINMF, FIN1_NOPUNCH}, 9, FEED_PORTRAIT, 1, 68, 49}, 1, 1, 1},
      {{148, {FIN2_NA}, 9, FEED_PORTRAIT, 0, 0, 49},            1, 0, 3},  // 49 not in Fin2Or4's sets
      {{148, {FIN2_NA, FIN3_NOPUNCH}, 9, FEED_PORTRAIT, 0, 34, 1}, 1, 1, 1},  // 25 its punch step stays
      {{148, {FIN2_NA}, 9, FEED_PORTRAIT, 1, 33, 35},           1, 1, 1},
      {{148, {FIN50}, 9, FEED_PORTRAIT, 0, 68, 0},              0, 1, 0},
      // The FIN2 no-punch item also makes the Fin2Or4 family present on this model, and that
      // family, tried first, punches.
      {{148, {FIN50, FIN2_NOPUNCH}, 9, FEED_PORTRAIT, 0, 65, 2}, 1, 1, 2},
      {{158, {FIN50, FIN2_NOPUNCH}, 9, FEED_PORTRAIT, 0, 65, 2}, 1, 1, 1},  // Fin50 decides there
      {{148, {FIN100}, 9, FEED_PORTRAIT, 1, 0, 66},             1, 0, 1},  // 30 punch 66: side 1
      {{148, {FIN100}, 9, FEED_PORTRAIT, 0, 68, 0},             0, 1, 1},
      {{148, {FIN2DOM}, 9, FEED_PORTRAIT, 0, 0, 33},            1, 0, 1},
      {{148, {FIN2DOM, FIN4_NOPUNCH}, 9, FEED_PORTRAIT, 0, 67, 33}, 1, 1, 2},
      {{148, {FIN1DOM}, 12, FEED_PORTRAIT, 1, 0, 19},           1, 0, 1},
      {{148, {FIN1DOM}, 6, FEED_PORTRAIT, 0, 68, 0},            0, 1, 1},  // 35 HLT with extras
      {{148, {FIN2000, FINBF}, 9, FEED_PORTRAIT, 0, 68, 0},     0, 1, 0},  // the first family decides
      {{148, {FINBF, FIN100}, 11, FEED_PORTRAIT, 0, 68, 0},     0, 1, 0},  // A5 not in FinBF's list
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeJob(c.job);
    computedtest::Set(tc, PUNCH_ON, c.punchOn);
    computedtest::Set(tc, STAPLE_ON, c.stapleOn);
    DriverContext *context = &tc->context;
    EXPECT_EQ(CalcFinishSide(context), c.side) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, 827), c.side == 1 ? 1 : 0) << "row " << r;
    EXPECT_EQ(CalcItemValue(context, 828), c.side == 2 ? 1 : 0) << "row " << r;
  }
}

// 2-up layouts and booklet duplex turn the page and with it the side.
TEST(CalcFinishSide, TurnedPagesSwapTheSides) {
  struct Case {
    WORD nupOn, nupType, duplexOn, duplexType;
    SHORT side;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1},
      {1, 2, 0, 0, 2},
      {1, 33, 0, 0, 1},
      {0, 0, 1, 20, 2},
      {0, 0, 1, 2, 1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeJob({148, {FIN2000}, 9, FEED_PORTRAIT, 0, 33, 0});
    computedtest::Set(tc, STAPLE_ON, 1);
    computedtest::Set(tc, 56, c.nupOn);
    computedtest::Set(tc, 92, c.nupType);
    computedtest::Set(tc, 58, c.duplexOn);
    computedtest::Set(tc, 94, c.duplexType);
    EXPECT_EQ(CalcFinishSide(&tc->context), c.side) << "row " << r;
  }
}

}  // namespace

}  // namespace test_finish_side
