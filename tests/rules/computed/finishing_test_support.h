// Jobs for the finishing tests: a context of a model code with finisher option items set, an
// output paper, a feed of the selected source and a print orientation flag.
#pragma once
#include <vector>

#include "tests/rules/computed/computed_test_context.h"

namespace finishtest {

// Items the jobs set.
enum : WORD {
  ORIENTATION = 7,  // dmOrientation: 1 portrait (flag 0), 2 landscape (flag 1)
  SOURCE = 13,      // dmDefaultSource
  OUT_PAPER = 46,   // zdmOutPaperSize
  PUNCH_ON = 62, STAPLE_ON = 63, PUNCH_TYPE = 120, STAPLE_TYPE = 121,
  TRAY1_PAPER = 10175, TRAY2_PAPER = 10176, TRAY1_ORIENT = 10143, TRAY2_ORIENT = 10144,
};

// Finisher option items.
enum : WORD {
  FIN1000 = 10049, FIN3000 = 10050, FIN2000 = 10058, FINBF = 10059, TYPE14 = 10060, TYPE15 = 10061,
  FIN2000_NA = 10074, FIN2000_EU = 10075, FIN2000_NE = 10076, FIN2000_NOPUNCH = 10077,
  FIN3000_NA2 = 10078, FIN3000_EU2 = 10079, FIN3000_NA3 = 10080, FIN3000_NOPUNCH = 10081,
  FINMF = 10082, FIN50 = 10083, FIN100 = 10084,
  FIN1_NA = 10086, FIN1_EU = 10087, FIN1_NE = 10088, FIN1_NOPUNCH = 10089,
  FIN2_NA = 10090, FIN2_EU = 10091, FIN2_NE = 10092, FIN2_NOPUNCH = 10093,
  FIN3_NA = 10094, FIN3_EU = 10095, FIN3_NE = 10096, FIN3_NOPUNCH = 10097,
  FIN4_NA2 = 10098, FIN4_EU = 10099, FIN4_NE = 10100, FIN4_NOPUNCH = 10101,
  FIN1DOM = 10102, FIN2DOM = 10103,
};

// How the selected source holds the output paper.
enum Feed : int {
  FEED_NONE = 0,       // tray 1 holds nothing
  FEED_PORTRAIT = 1,   // tray 1 holds it with tray orientation 0
  FEED_LANDSCAPE = 2,  // tray 1 holds it with tray orientation 1
  FEED_BOTH = 3,       // automatic selection: tray 1 portrait, tray 2 landscape
};

struct Job {
  WORD model;
  std::vector<WORD> options;  // finisher option items set to 1
  SHORT paper;                // zdmOutPaperSize
  int feed;
  int turned;                 // the print orientation flag wanted
  WORD staple = 0;
  BYTE punch = 0;
};

inline computedtest::Context MakeJob(const Job &job) {
  auto tc = computedtest::MakeModelContext(job.model, 1);
  for (WORD option : job.options) computedtest::Set(tc, option, 1);
  computedtest::Set(tc, OUT_PAPER, (WORD)job.paper);
  computedtest::Set(tc, ORIENTATION, job.turned ? 2 : 1);
  computedtest::Set(tc, STAPLE_TYPE, job.staple);
  computedtest::Set(tc, PUNCH_TYPE, job.punch);
  switch (job.feed) {
    case FEED_PORTRAIT:
    case FEED_LANDSCAPE:
      computedtest::Set(tc, SOURCE, 1);
      computedtest::Set(tc, TRAY1_PAPER, (WORD)job.paper);
      computedtest::Set(tc, TRAY1_ORIENT, job.feed == FEED_LANDSCAPE ? 1 : 0);
      break;
    case FEED_BOTH:
      computedtest::Set(tc, SOURCE, 7);
      computedtest::Set(tc, TRAY1_PAPER, (WORD)job.paper);
      computedtest::Set(tc, TRAY2_PAPER, (WORD)job.paper);
      computedtest::Set(tc, TRAY2_ORIENT, 1);
      break;
    default:
      computedtest::Set(tc, SOURCE, 1);
      break;
  }
  return tc;
}

}  // namespace finishtest
