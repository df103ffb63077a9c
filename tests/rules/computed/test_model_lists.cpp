// Paper numbers, custom-size widths and feeds, paper classes and their trays, the bypass test and
// the automatic-tray models, on a grid of model codes.
#include <gtest/gtest.h>

#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "rules/computed/model_lists.h"
#include "tests/rules/computed/computed_test_context.h"

namespace test_model_lists {

namespace {

using computedtest::MakeModelContext;
using computedtest::Set;

TEST(CalcModelLists, PaperNumbers) {
  struct Case {
    SHORT paper;
    int custom, freeSize, customId, freeSizeTable, sameSize;
  };
  const Case cases[] = {
      {   0, 0, 0, 0, 0, 0},  // 0
      {   9, 0, 0, 0, 0, 0},
      { 255, 0, 0, 0, 0, 0},
      { 256, 1, 0, 1, 1, 0},
      { 257, 0, 0, 0, 0, 0},
      { 383, 0, 0, 0, 0, 0},  // 5
      { 384, 1, 1, 1, 1, 0},
      { 388, 1, 1, 1, 1, 0},
      { 393, 1, 1, 1, 1, 0},
      { 394, 0, 0, 0, 0, 0},
      { 447, 0, 0, 0, 0, 0},  // 10
      { 448, 1, 0, 1, 1, 0},
      { 449, 1, 1, 0, 0, 0},
      { 450, 0, 0, 0, 0, 0},
      {1024, 0, 0, 0, 0, 1},
      {  -1, 0, 0, 0, 0, 0},  // 15
  };
  auto tc = MakeModelContext();
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    EXPECT_EQ(CalcIsCustomPaper(&tc->context, c.paper), c.custom) << "row " << r;
    EXPECT_EQ(CalcIsFreeSizePaper(&tc->context, c.paper), c.freeSize) << "row " << r;
    EXPECT_EQ(PaperIsCustomSizeId(c.paper), c.customId) << "row " << r;
    EXPECT_EQ(PaperIsFreeSizeTableId(c.paper, &tc->context), c.freeSizeTable) << "row " << r;
    EXPECT_EQ(PaperIsSameSizeId(c.paper), c.sameSize) << "row " << r;
  }
}

TEST(CalcModelLists, FreeSizeIndexOfPaperAndOutputPaper) {
  struct Case {
    WORD paper;
    int index;
  };
  const Case cases[] = {{386, 2}, {384, 0}, {393, 9}, {256, -1}, {448, -1}, {449, -1}, {9, -1}};
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeModelContext(148, 1, {{8, cases[r].paper}, {46, 9}});
    EXPECT_EQ(PaperGetFreeSizeIndex(&tc->context), cases[r].index) << "row " << r;
    EXPECT_EQ(PaperGetOutFreeSizeIndex(&tc->context), -1) << "row " << r;
    auto out = MakeModelContext(148, 1, {{8, 9}, {46, cases[r].paper}});
    EXPECT_EQ(PaperGetOutFreeSizeIndex(&out->context), cases[r].index) << "row " << r;
    EXPECT_EQ(PaperGetFreeSizeIndex(&out->context), -1) << "row " << r;
  }
  for (int k = 0; k < FREE_SIZE_PAPER_ID_COUNT; k++) {
    EXPECT_EQ(gFreeSizePaperIds[k], k < 10 ? 384 + k : k == 10 ? 256 : 448) << "row " << k;
  }
}

// Width limits of the custom papers. Finisher items: 10090 FIN2NA, 10091 FIN2EU, 10094 FIN3NA,
// 10095 FIN3EU, 10098 FIN4NA2, 10099 FIN4EU, 10093 FIN2NoPunch, 10101 FIN4NoPunch.
struct WidthCase {
  WORD model;
  SHORT paper;
  WORD widthItem;  // 0: none set
  ULONGLONG width;
  WORD finisher1, finisher2;  // option items set; 0 none
  BYTE punch;                 // zdmPunchType
  int above8501, aboveFinisher, above8501Punch, aboveFinisherPunch;
};

const WidthCase kWidthCases[] = {
    // The fixed limit, on each custom paper's own width item.
    {148, 256,  340,  8502,     0,     0,  0, 1, 1, 1, 1},  // 0
    {148, 256,  340,  8501,     0,     0,  0, 0, 1, 0, 1},
    {148, 448,  344,  8502,     0,     0,  0, 1, 1, 1, 1},
    {148, 384, 1118,  8502,     0,     0,  0, 1, 1, 1, 1},
    {148, 386, 1126,  8501,     0,     0,  0, 0, 1, 0, 1},
    {148, 393, 1154,  8502,     0,     0,  0, 1, 1, 1, 1},  // 5
    {148, 393,  340,  9000,     0,     0,  0, 0, 1, 0, 1},  // another paper's width item
    // Papers that are not custom, 449 among them, answer 1.
    {148,   9,    0,     0,     0,     0,  0, 1, 1, 1, 1},
    {148, 449,    0,     0, 10090,     0, 17, 1, 1, 1, 1},
    // First-group finishers: 10865.
    {148, 386, 1126, 10865, 10090,     0, 17, 1, 0, 1, 0},
    {148, 386, 1126, 10866, 10090,     0, 17, 1, 1, 1, 1},  // 10
    {148, 386, 1126, 10865, 10094,     0, 18, 1, 0, 1, 0},
    {148, 386, 1126, 10865, 10098,     0, 19, 1, 0, 1, 0},
    {148, 386, 1126, 10865, 10091,     0, 19, 1, 0, 1, 0},  // FIN2EU is Fin2Or4EU on 148
    // Second-group finishers: 12045.
    {148, 386, 1126, 12045, 10095,     0, 33, 1, 0, 1, 0},
    {148, 386, 1126, 12046, 10095,     0, 33, 1, 1, 1, 1},  // 15
    {158, 386, 1126, 12045, 10091,     0, 34, 1, 0, 1, 0},  // FIN2EU; Fin2Or4EU is FIN4EU here
    {158, 386, 1126, 10866, 10099,     0, 35, 1, 1, 1, 0},  // FIN4EU: both groups on 158
    {148, 386, 1126, 12045, 10093,     0, 33, 1, 0, 1, 0},  // Fin2Or4NoPunch
    {158, 386, 1126, 12045, 10101,     0, 33, 1, 0, 1, 0},
    {148, 386, 1126, 12045, 10099,     0, 33, 1, 0, 1, 0},  // 20 FIN4EU through its second slot
    // No finisher with a limit.
    {148, 386, 1126,  5000,     0,     0, 17, 0, 1, 0, 1},
    {148, 386, 1126,  5000, 10092,     0, 17, 0, 1, 0, 1},  // FIN2NE has none
    // The punch form applies each group's limit only to its punch codes.
    {148, 386, 1126, 10865, 10090,     0, 33, 1, 0, 1, 1},
    {148, 386, 1126, 10865, 10090, 10095, 33, 1, 0, 1, 0},
    {148, 386, 1126, 12046, 10090, 10095, 33, 1, 1, 1, 1},  // 25
    {148, 386, 1126, 10000, 10095,     0, 17, 1, 0, 1, 1},
    {148, 386, 1126, 10000, 10090, 10095, 49, 1, 0, 1, 1},
    // Widths compare as signed 16-bit numbers.
    {148, 256,  340, 40000,     0,     0,  0, 0, 1, 0, 1},
    {148, 256,  340, 0x12000 + 8502, 0, 0, 0, 1, 1, 1, 1},
};

TEST(CalcModelLists, CustomWidthLimits) {
  for (size_t r = 0; r < std::size(kWidthCases); r++) {
    const WidthCase &c = kWidthCases[r];
    auto tc = MakeModelContext(c.model, 1, {{120, c.punch}});
    if (c.widthItem != 0) Set(tc, c.widthItem, c.width);
    if (c.finisher1 != 0) Set(tc, c.finisher1, 1);
    if (c.finisher2 != 0) Set(tc, c.finisher2, 1);
    const DriverContext *ctx = &tc->context;
    EXPECT_EQ(CalcCustomWidthAboveMin(ctx, 1, c.paper), c.above8501) << "row " << r;
    EXPECT_EQ(CalcCustomWidthAboveMin(ctx, 0, c.paper), c.aboveFinisher) << "row " << r;
    EXPECT_EQ(CalcCustomWidthAboveMinPunch(ctx, 1, c.paper), c.above8501Punch) << "row " << r;
    EXPECT_EQ(CalcCustomWidthAboveMinPunch(ctx, 0, c.paper), c.aboveFinisherPunch) << "row " << r;
  }
}

TEST(CalcModelLists, CustomPaperFeed) {
  struct Case {
    SHORT paper;
    WORD orientItem;
    ULONGLONG orientation;
    int feed;
  };
  const Case cases[] = {
      {256,  343, 1, 0},  // 0
      {256,  343, 2, 1},
      {256,  343, 0, 1},
      {448,  347, 1, 0},
      {448,  343, 1, 1},  // the user size's orientation does not count
      {384, 1121, 1, 0},  // 5
      {390, 1145, 1, 0},
      {393, 1157, 1, 0},
      {393, 1157, 2, 1},
      {449,  343, 1, 1},  // no orientation item
      {  9,  343, 1, 1},  // 10
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(162, 1, {{c.orientItem, c.orientation}});
    EXPECT_EQ(CalcCustomPaperFeed(&tc->context, c.paper), c.feed) << "row " << r;
  }
}

TEST(CalcModelLists, PaperClassesByModel) {
  struct Case {
    WORD model;
    SHORT paper;
    int paperClass;
  };
  const Case cases[] = {
      {144,   8, 1},  // 0
      {144,   5, 1},
      {144,   9, 2},
      {144,   1, 2},
      {144,   6, 3},
      {144,  93, 3},  // 5
      {144, 393, 3},
      {144, 448, 3},
      {144, 512, 0},
      {144, 449, 0},
      {144,   0, 0},  // 10
      {158,  12, 1},
      {173,   1, 2},
      {162, 512, 1},
      {162,   3, 1},
      {162, 517, 3},  // 15
      {148,   8, 0},
      {148,   9, 0},
      {160,   9, 0},
      {165,   9, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(c.model);
    EXPECT_EQ(CalcGetPaperClass(&tc->context, c.paper), c.paperClass) << "row " << r;
  }
}

TEST(CalcModelLists, ClassTablesAndTrayLists) {
  struct Case {
    WORD model;
    bool table;
    std::vector<WORD> trays;
  };
  const Case cases[] = {
      {144, true,  {1, 3, 2, 256, 261, 262, 263}},
      {158, true,  {1, 3, 2, 256, 11}},
      {162, true,  {1, 3, 2, 256, 11}},
      {173, true,  {1, 3, 2, 256, 11}},
      {148, false, {}},
      {150, false, {}},  // 5
      {165, false, {}},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(c.model);
    EXPECT_EQ(CalcGetPaperClassTable(&tc->context) != nullptr, c.table) << "row " << r;
    const WORD *list = CalcGetClassTrayList(&tc->context);
    std::vector<WORD> trays;
    for (; list != nullptr && *list != 0; list++) trays.push_back(*list);
    EXPECT_EQ(trays, c.trays) << "row " << r;
    EXPECT_EQ(list == nullptr, c.trays.empty()) << "row " << r;
  }
}

// Trays of the class list. Items: tray 1 10175/10143, tray 5 10179/10147 (own items of 144),
// large-capacity tray 10200/10168, tray 7 10181/10149.
TEST(CalcModelLists, ListedTraysHoldPaperOrClass) {
  struct Case {
    WORD model;
    WORD paperItem, orientItem;
    ULONGLONG paper, orientation;
    SHORT askPaper;
    int askClass;
    DWORD askOrientation;
    int hasPaper, hasClass;
  };
  const Case cases[] = {
      {144, 10179, 10147, 9, 0,  9, 2, 0, 1, 1},  // 0 tray 5's own items
      {144, 10179, 10147, 9, 0,  9, 2, 1, 0, 0},
      {144, 10179, 10147, 9, 1,  9, 2, 1, 1, 1},
      {144, 10200, 10168, 9, 0,  9, 2, 0, 0, 0},  // tray 5 is not the large-capacity tray here
      {144, 10181, 10149, 8, 0,  8, 1, 0, 1, 1},
      {144, 10175, 10143, 8, 0,  9, 1, 0, 0, 1},  // 5 class 1 held, A4 asked
      {158, 10200, 10168, 8, 1,  8, 1, 1, 1, 1},  // the large-capacity tray is listed
      {158, 10179, 10147, 8, 1,  8, 1, 1, 0, 0},
      {158, 10181, 10149, 8, 0,  8, 1, 0, 0, 0},  // tray 7 is not listed
      {162, 10175, 10143, 512, 0, 512, 1, 0, 1, 1},
      {148, 10175, 10143, 9, 0,  9, 2, 0, 0, 0},  // 10 no list
      {173, 10175, 10143, 0, 0,  0, 0, 0, 1, 1},  // an empty tray matches paper 0
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(c.model, 1, {{c.paperItem, c.paper}, {c.orientItem, c.orientation}});
    // The other listed trays hold an unlisted paper.
    for (WORD item : {10175, 10176, 10177, 10178}) {
      if (item != c.paperItem) Set(tc, item, 70);
    }
    EXPECT_EQ(CalcListedTrayHasPaper(&tc->context, c.askPaper, c.askOrientation), c.hasPaper)
        << "row " << r;
    EXPECT_EQ(CalcListedTrayHasClass(&tc->context, c.askClass, c.askOrientation), c.hasClass)
        << "row " << r;
  }
}

TEST(CalcModelLists, BypassNotUsed) {
  using computedtest::Settings;
  struct Case {
    std::vector<std::pair<WORD, ULONGLONG>> settings;
    int notUsed, chapterUsesBypass;
  };
  const Case cases[] = {
      {{}, 1, 0},  // 0
      {{{13, 4}}, 0, 0},
      {{{13, 7}}, 1, 0},
      {{{125, 4}, {65, 1}}, 0, 0},   // cover
      {{{125, 4}, {65, 0}}, 1, 0},
      {{{125, 1}, {65, 1}}, 1, 0},   // 5
      {{{123, 4}, {64, 1}}, 0, 0},   // inserted sheet
      {{{123, 4}, {65, 1}}, 1, 0},
      {{{127, 4}, {66, 1}}, 0, 0},   // back cover
      {{{127, 4}}, 1, 0},
      {{{408, 4}, {70, 1}}, 0, 0},   // 10 reverse cover
      {{{408, 4}, {66, 1}}, 1, 0},
      {{{1003, 4}, {69, 1}}, 0, 0},  // chapter tray
      {{{1003, 4}}, 1, 0},
      {{{997, 4}, {69, 1}}, 0, 1},   // chapter use trays
      {{{999, 4}, {69, 1}}, 0, 1},   // 15
      {{{1005, 4}, {69, 1}}, 0, 1},
      {{{1008, 4}}, 1, 1},
      {{{1004, 4}, {69, 1}}, 1, 0},  // not a chapter use tray
      {{{998, 0x10004}, {69, 1}}, 0, 1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeModelContext();
    for (const auto &s : cases[r].settings) Set(tc, s.first, s.second);
    EXPECT_EQ(CalcBypassNotUsed(&tc->context), cases[r].notUsed) << "row " << r;
    EXPECT_EQ(CalcChapterUsesBypass(&tc->context), cases[r].chapterUsesBypass) << "row " << r;
  }
}

TEST(CalcModelLists, AutomaticTrayModels) {
  struct Case {
    WORD model;
    ULONGLONG variant;
    int autoTray;
  };
  const Case cases[] = {
      {148, 1, 1}, {148, 0, 0}, {148, 2, 0}, {145, 1, 1}, {145, 0, 0},  // 0
      {142, 0, 1}, {144, 0, 1}, {146, 0, 1}, {149, 0, 1}, {150, 0, 1},  // 5
      {151, 0, 1}, {158, 0, 1}, {160, 0, 1}, {162, 0, 1}, {164, 0, 1},  // 10
      {165, 0, 1}, {166, 0, 1}, {167, 0, 1}, {170, 0, 1}, {173, 0, 1},  // 15
      {131, 1, 0}, {138, 1, 0}, {143, 1, 0}, {147, 1, 0}, {161, 1, 0},  // 20
      {0, 1, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(c.model, c.variant);
    EXPECT_EQ(CalcIsAutoTrayModel(&tc->context), c.autoTray) << "row " << r;
  }
  // The shipped descriptor answers 1 as it stands.
  auto shipped = itemtest::MakeTestContext(false);
  EXPECT_EQ(CalcIsAutoTrayModel(&shipped->context), 1);
}

}  // namespace

namespace {

// Class items on the effective output paper. Trays: tray 1 10175/10143, tray 2 10176/10144,
// tray 5 of model 144 10179/10147, large-capacity tray 10200/10168. Orientation flag: 0 for
// dmOrientation 1, 1 for 2 (no N-up, no booklet) unless the case turns the page with 2-up.
TEST(CalcModelLists, ClassItemsOnTheOutputPaper) {
  struct Case {
    WORD model;
    std::vector<std::pair<WORD, ULONGLONG>> settings;
    int class1, class2, class3, trayOk1, trayOk0;
  };
  const Case cases[] = {
      {148, {{46, 8}, {10175, 8}},                                0, 0, 0, 0, 0},  // 0 no classes
      {148, {{46, 9}, {10175, 9}},                                0, 0, 0, 0, 0},
      {144, {{46, 8}, {10175, 8}},                                1, 0, 0, 0, 1},
      {144, {{46, 8}, {10175, 8}, {10143, 1}},                    1, 0, 0, 0, 0},
      {144, {{46, 8}, {10175, 8}, {7, 2}},                        1, 0, 0, 1, 0},
      {144, {{46, 9}, {10175, 9}},                                0, 1, 0, 0, 1},  // 5
      {144, {{46, 9}, {10175, 9}, {10176, 12}},                   0, 1, 0, 1, 1},
      {144, {{46, 9}, {10176, 12}, {10144, 1}},                   0, 1, 0, 0, 0},
      {144, {{46, 6}, {10175, 9}},                                0, 0, 1, 1, 1},
      {144, {{46, 6}, {10175, 9}, {10143, 1}},                    0, 0, 1, 0, 0},
      {144, {{46, 6}, {10175, 5}},                                0, 0, 1, 1, 1},  // 10
      {144, {{46, 6}, {10175, 6}},                                0, 0, 1, 0, 0},  // class 3 needs 1 or 2
      {144, {{46, 8}, {10175, 8}, {13, 4}},                       1, 0, 0, 0, 0},  // bypass in use
      {144, {{46, 8}, {10175, 8}, {125, 4}, {65, 1}},             1, 0, 0, 0, 0},
      {144, {{46, 1024}, {8, 8}, {10175, 8}},                     1, 0, 0, 0, 1},
      {144, {{46, 9}, {10179, 9}},                                0, 1, 0, 0, 1},  // 15 tray 5's own items
      {158, {{46, 9}, {10179, 9}},                                0, 1, 0, 0, 0},
      {158, {{46, 9}, {10200, 9}},                                0, 1, 0, 0, 1},
      {162, {{46, 512}, {10200, 512}},                            1, 0, 0, 0, 1},
      {158, {{46, 512}, {10200, 512}},                            0, 0, 0, 0, 0},
      {173, {{46, 9}, {10175, 9}, {56, 1}, {92, 1}},              0, 1, 0, 1, 0},  // 20 2-up turns
      {173, {{46, 393}, {10175, 1}},                              0, 0, 1, 1, 1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(c.model, 1, {{7, 1}, {13, 1}});
    for (WORD item : {10175, 10176, 10177, 10178, 10179, 10180, 10181, 10200}) Set(tc, item, 70);
    for (const auto &s : c.settings) Set(tc, s.first, s.second);
    DriverContext *ctx = &tc->context;
    EXPECT_EQ(CalcOutPaperClassIs(ctx, 1), c.class1) << "row " << r;
    EXPECT_EQ(CalcOutPaperClassIs(ctx, 2), c.class2) << "row " << r;
    EXPECT_EQ(CalcOutPaperClassIs(ctx, 3), c.class3) << "row " << r;
    EXPECT_EQ(CalcPaperClassTrayOk(ctx, 1), c.trayOk1) << "row " << r;
    EXPECT_EQ(CalcPaperClassTrayOk(ctx, 0), c.trayOk0) << "row " << r;
  }
}

// The print-method handler answers the default-output-size notification with 1 (A4).
INT AnswerA4(DriverContext *, DWORD code, void *record, void *) {
  if (code == FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE) ((NotifyAnswer *)record)->answer = 1;
  return 0;
}
const FeatureHandlerSet kA4Set[] = {{0, nullptr, nullptr, nullptr, AnswerA4}};

// Fitting to the default output paper: the front function bit, the fit switch, an automatic
// output size and a document paper of the class list other than the default. The fitted paper
// is what the class items see.
TEST(CalcModelLists, FittingConditionAndTheFittedPaper) {
  struct Case {
    bool handler;  // without one the default is A3, which never takes the class list
    ULONGLONG frontFunc, fit, outPaper, paper;
    int fitting, class1, class2;
  };
  const Case cases[] = {
      {true,  8, 1, 1024,  8, 1, 0, 1},  // 0 A3 fitted to A4
      {true,  8, 1, 1024, 12, 1, 0, 1},
      {true,  8, 1, 1024,  5, 0, 1, 0},  // Legal is not in the class list
      {true,  0, 1, 1024,  8, 0, 1, 0},
      {true,  8, 0, 1024,  8, 0, 1, 0},
      {true,  8, 1,    8,  8, 0, 1, 0},  // 5 a fixed output size
      {true,  8, 1, 1026,  8, 1, 0, 1},
      {true,  0, 0, 1026,  8, 0, 0, 1},  // the automatic size without fitting is the default
      {false, 8, 1, 1024,  8, 0, 1, 0},
      {false, 0, 0, 1025,  9, 0, 1, 0},  // default A3
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    auto tc = MakeModelContext(144, 1, {{348, c.frontFunc}, {383, c.fit}, {46, c.outPaper}, {8, c.paper}});
    DriverContext *ctx = &tc->context;
    if (c.handler) {
      ASSERT_EQ(FeatureHandlersCreateFrom(ctx, kA4Set, 1), (DWORD)ERROR_SUCCESS);
    }
    EXPECT_EQ(CalcFittingCondition(ctx), c.fitting) << "row " << r;
    EXPECT_EQ(CalcOutPaperClassIs(ctx, 1), c.class1) << "row " << r;
    EXPECT_EQ(CalcOutPaperClassIs(ctx, 2), c.class2) << "row " << r;
    if (c.handler) FeatureHandlersFree(ctx);
  }
}

}  // namespace

}  // namespace test_model_lists
