// Feature handler sets: the static table, per-context copies, dispatch order and stopping,
// the build-option set and the data-manager synchronisation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/build_options.h"
#include "core/items/feature_dispatch.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "tests/core/item_test_context.h"

namespace test_feature_dispatch {

namespace {

using itemtest::MakeTestContext;

// What the test handlers saw, as "<set>:<kind><code>" entries.
std::vector<std::string> gCalls;
// Per set: the answer its handlers give (0: pass on).
INT gAnswers[4];

template <int Set>
INT TestCommand(DriverContext *, WORD code, void *) {
  gCalls.push_back(std::to_string(Set) + ":c" + std::to_string(code));
  return gAnswers[Set];
}

template <int Set>
INT TestMessage(DriverContext *, PageRecord *, ControlRecord *, UINT message, WPARAM, LPARAM,
                void *) {
  gCalls.push_back(std::to_string(Set) + ":m" + std::to_string(message));
  return gAnswers[Set];
}

template <int Set>
INT TestNotify(DriverContext *, DWORD code, void *record, void *work) {
  gCalls.push_back(std::to_string(Set) + ":n" + std::to_string(code));
  if (code == FEATURE_NOTIFY_BIDI_REFRESH && record) ((NotifyBidiRefresh *)record)->answer += 10;
  if (work) ++*(BYTE *)work;
  return gAnswers[Set];
}

// Four sets: the second has no handlers, the third a work block and no command handler.
const FeatureHandlerSet kTestSets[] = {
    {0,  nullptr, TestCommand<0>, TestMessage<0>, TestNotify<0>},  // 0
    {0,  nullptr, nullptr,        nullptr,        nullptr},
    {16, nullptr, nullptr,        TestMessage<2>, TestNotify<2>},
    {0,  nullptr, TestCommand<3>, TestMessage<3>, TestNotify<3>},
};

class FeatureDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    for (INT &a : gAnswers) a = 0;
    tc = MakeTestContext();
  }
  void TearDown() override { FeatureHandlersFree(&tc->context); }
  std::unique_ptr<itemtest::TestContext> tc;
};

TEST_F(FeatureDispatch, StaticTable) {
  LONG count = 0;
  const FeatureHandlerSet *sets = FeatureGetHandlerSets(&count);
  ASSERT_EQ(count, 10);
  for (LONG i = 0; i < count; i++) {
    EXPECT_EQ(sets[i].workSize, i == FEATURE_SET_CHAPTERS ? 8 : 0) << "row " << i;
    EXPECT_EQ(sets[i].work, nullptr) << "row " << i;
  }
  EXPECT_EQ(sets[0].onCommand, sets[5].onCommand);
  EXPECT_EQ(sets[0].onCommand, sets[6].onCommand);
  EXPECT_EQ(sets[0].onCommand, sets[7].onCommand);
  EXPECT_EQ(sets[5].onNotify, sets[7].onNotify);
  // Per-context copies: the chapter set gets its own zeroed work block.
  ASSERT_EQ(FeatureHandlersCreate(&tc->context), (DWORD)ERROR_SUCCESS);
  FeatureHandlerHeader *header = FeatureGetContextSets(&tc->context);
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->count, 10u);
  ASSERT_NE(header->rows[FEATURE_SET_CHAPTERS].work, nullptr);
  EXPECT_EQ(*(ULONGLONG *)header->rows[FEATURE_SET_CHAPTERS].work, 0u);
  for (DWORD i = 0; i < header->count; i++) {
    if (i != FEATURE_SET_CHAPTERS) {
      EXPECT_EQ(header->rows[i].work, nullptr) << "row " << i;
    }
  }
  // The print-method set asks for the small default output paper; a code no set of the core's
  // table answers leaves its record alone.
  NotifyAnswer answer = {0};
  FeatureDispatchNotify(&tc->context, FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE, &answer);
  EXPECT_EQ(answer.answer, 1u);
  answer.answer = 0;
  FeatureDispatchNotify(&tc->context, FEATURE_NOTIFY_CAPS_SOURCES, &answer);
  EXPECT_EQ(answer.answer, 0u);
  FeatureDispatchCommand(&tc->context, 124);
  EXPECT_EQ(FeatureDispatchMessage(&tc->context, nullptr, nullptr, 0x110, 0, 0), 0);
  EXPECT_EQ(BidiRequestRefresh(&tc->context, 3), 0);
}

TEST_F(FeatureDispatch, OrderAndStopping) {
  struct Case {
    INT answers[4];
    const char *kind;  // "c", "m" or "n"
    std::vector<std::string> calls;
    INT result;        // of the message dispatch
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, "n", {"0:n7", "2:n7", "3:n7"}, 0},  // 0 every set in order
      {{1, 0, 0, 0}, "n", {"0:n7"}, 0},                  // the first answer stops
      {{0, 0, 1, 0}, "n", {"0:n7", "2:n7"}, 0},
      {{0, 0, 0, 0}, "c", {"0:c7", "3:c7"}, 0},          // sets without a handler are skipped
      {{0, 0, 0, 1}, "c", {"0:c7", "3:c7"}, 0},
      {{5, 0, 0, 0}, "c", {"0:c7"}, 0},                  // 5
      {{0, 0, 0, 0}, "m", {"0:m7", "2:m7", "3:m7"}, 0},
      {{0, 0, 9, 4}, "m", {"0:m7", "2:m7"}, 9},          // the answer comes back
  };
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, kTestSets, 4), (DWORD)ERROR_SUCCESS);
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    for (int i = 0; i < 4; i++) gAnswers[i] = c.answers[i];
    gCalls.clear();
    INT result = 0;
    if (c.kind[0] == 'n') FeatureDispatchNotify(&tc->context, 7, nullptr);
    if (c.kind[0] == 'c') FeatureDispatchCommand(&tc->context, 7);
    if (c.kind[0] == 'm') result = FeatureDispatchMessage(&tc->context, nullptr, nullptr, 7, 0, 0);
    EXPECT_EQ(gCalls, c.calls) << "row " << r;
    EXPECT_EQ(result, c.result) << "row " << r;
  }
}

TEST_F(FeatureDispatch, CreateFreeAndRecords) {
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, kTestSets, 4), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"0:n1", "2:n1", "3:n1"}));
  FeatureHandlerHeader *header = FeatureGetContextSets(&tc->context);
  ASSERT_NE(header->rows[2].work, nullptr);
  EXPECT_EQ(*(BYTE *)header->rows[2].work, 1) << "the work block reaches its handler";
  // Answers come back through the record, also from sets that let the code pass.
  EXPECT_EQ(BidiRequestRefresh(&tc->context, 1), 30);
  gCalls.clear();
  FeatureHandlersFree(&tc->context);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"0:n2", "2:n2", "3:n2"}));
  EXPECT_EQ(FeatureGetContextSets(&tc->context), nullptr);
  // Without sets, or from an empty table, nothing is called.
  gCalls.clear();
  FeatureDispatchNotify(&tc->context, 7, nullptr);
  FeatureDispatchCommand(&tc->context, 7);
  EXPECT_EQ(FeatureDispatchMessage(&tc->context, nullptr, nullptr, 7, 0, 0), 0);
  EXPECT_EQ(FeatureHandlersCreateFrom(&tc->context, nullptr, 10), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(FeatureGetContextSets(&tc->context)->count, 0u);
  FeatureDispatchNotify(&tc->context, 7, nullptr);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(FeatureHandlersCreateFrom(nullptr, kTestSets, 4), (DWORD)ERROR_INVALID_PARAMETER);
  FeatureDispatchNotify(nullptr, 7, nullptr);
  EXPECT_EQ(FeatureDispatchMessage(nullptr, nullptr, nullptr, 7, 0, 0), 0);
}

// Messages 7 and 0x400 only: what the filtered table below takes for a control.
BOOL TakesSevenAndUp(UINT message) { return message == 7 || message >= 0x400; }

// A library's table that names the messages its sets take for a control: another message for a
// control passes no set of a context made from that table; a page's message, a taken message,
// a context made from a copy of the table and a table without the filter reach every set.
TEST_F(FeatureDispatch, ControlMessagesOutsideTheFilterPassNoSet) {
  ControlRecord control = {};
  struct Row {
    const FeatureHandlerSet *table;  // the context's rows are copied from it
    bool filtered;                   // the filter is set for kTestSets
    bool forControl;
    UINT message;
    bool reaches;
  };
  std::vector<FeatureHandlerSet> copy(kTestSets, kTestSets + 4);
  const Row rows[] = {
      {kTestSets, true, true, 0x2D, false},  // 0 a control's message outside the filter
      {kTestSets, true, true, 0x138, false},
      {kTestSets, true, false, 0x2D, true},  // the page's
      {kTestSets, true, true, 7, true},      // taken
      {kTestSets, true, true, 0x8007, true},
      {copy.data(), true, true, 0x2D, true},  // 5 another table
      {kTestSets, false, true, 0x2D, true},   // no filter
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const Row &row = rows[r];
    FeatureSetControlMessageFilter(row.filtered ? kTestSets : nullptr, TakesSevenAndUp);
    ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, row.table, 4), (DWORD)ERROR_SUCCESS);
    gCalls.clear();
    gAnswers[3] = 5;
    const INT result = FeatureDispatchMessage(&tc->context, nullptr, row.forControl ? &control : nullptr, row.message, 0, 0);
    const std::string m = ":m" + std::to_string(row.message);
    const std::vector<std::string> every = {"0" + m, "2" + m, "3" + m};
    EXPECT_EQ(gCalls, row.reaches ? every : std::vector<std::string>()) << "row " << r;
    EXPECT_EQ(result, row.reaches ? 5 : 0) << "row " << r;
    gAnswers[3] = 0;
    FeatureHandlersFree(&tc->context);
  }
  FeatureSetControlMessageFilter(nullptr, nullptr);
}

BOOL TakesEightOnly(UINT message) { return message == 8; }

// A filter set again replaces the messages taken for a control, below WM_USER as above it, and a
// filter taken away lets every message through again.
TEST_F(FeatureDispatch, AFilterSetAgainReplacesTheMessagesTaken) {
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, kTestSets, 4), (DWORD)ERROR_SUCCESS);
  struct Row {
    FeatureControlMessageFilter filter;  // null: none
    UINT message;
    bool taken;
  };
  const Row rows[] = {
      {TakesSevenAndUp, 7, true},  {TakesSevenAndUp, 8, false},  {TakesSevenAndUp, 0x400, true},
      {TakesEightOnly, 7, false},  {TakesEightOnly, 8, true},    {TakesEightOnly, 0x400, false},  // 5
      {nullptr, 7, true},          {nullptr, 0x2D, true},        {nullptr, 0x400, true},
      {TakesSevenAndUp, 8, false}, {TakesSevenAndUp, 0x3FF, false},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    FeatureSetControlMessageFilter(rows[r].filter ? kTestSets : nullptr, rows[r].filter);
    EXPECT_EQ(rows[r].taken, FeatureSetsMayTakeControlMessage(&tc->context, rows[r].message) != FALSE) << "row " << r;
  }
  FeatureSetControlMessageFilter(nullptr, nullptr);
  FeatureHandlersFree(&tc->context);
}

// Sets that take only their own control's commands are passed by when a command names another
// control; the page's own command, the control's command and other messages reach them.
TEST_F(FeatureDispatch, OwnCommandsOnlySetsSkipOtherControlsCommands) {
  std::vector<FeatureHandlerSet> sets(kTestSets, kTestSets + 4);
  sets[2].ownCommandsOnly = TRUE;
  ControlRecord control = {};
  control.controlId = 2017;
  struct Row {
    bool forControl;
    UINT message;
    WORD id;  // the low word of wParam
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {true, WM_COMMAND, 2018, {"0:m273", "3:m273"}},  // 0 another control's command
      {true, WM_COMMAND, IDOK, {"0:m273", "3:m273"}},
      {true, WM_COMMAND, 2017, {"0:m273", "2:m273", "3:m273"}},  // its own
      {false, WM_COMMAND, 2018, {"0:m273", "2:m273", "3:m273"}},  // the page's
      {true, WM_NOTIFY, 2018, {"0:m78", "2:m78", "3:m78"}},       // not a command
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, sets.data(), 4), (DWORD)ERROR_SUCCESS);
    gCalls.clear();
    FeatureDispatchMessage(&tc->context, nullptr, rows[r].forControl ? &control : nullptr, rows[r].message,
                           MAKEWPARAM(rows[r].id, 1), 0);
    EXPECT_EQ(gCalls, rows[r].calls) << "row " << r;
    FeatureHandlersFree(&tc->context);
  }
}

// Page filters: set 0 takes page 1 only; set 3 page 33, and message 8 on every page.
BOOL PageOne(WORD pageId, UINT) { return pageId == 1; }
BOOL PageThirtyThreeOrEight(WORD pageId, UINT message) { return pageId == 33 || message == 8; }

// A set whose page filter leaves a page's message out is passed by, for the page and its
// controls; what a page and message reach is kept, and a page or message that shares its place
// (pages 1 and 33 with one message do) gets its own answer. A message without a page reaches
// every set.
TEST_F(FeatureDispatch, PageFiltersPassSetsByForThePagesTheyLeaveOut) {
  std::vector<FeatureHandlerSet> sets(kTestSets, kTestSets + 4);
  sets[0].pagesTaken = PageOne;
  sets[3].pagesTaken = PageThirtyThreeOrEight;
  sets[3].ownCommandsOnly = TRUE;
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, sets.data(), 4), (DWORD)ERROR_SUCCESS);
  PageRecord pageOne = {}, pageThirtyThree = {}, pageTwo = {};
  pageOne.pageId = 1;
  pageThirtyThree.pageId = 33;
  pageTwo.pageId = 2;
  ControlRecord control = {};
  control.controlId = 2017;
  struct Row {
    PageRecord *page;
    bool forControl;
    UINT message;
    WORD id;  // the low word of wParam
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {&pageOne, false, 7, 0, {"0:m7", "2:m7"}},  // 0
      {&pageThirtyThree, false, 7, 0, {"2:m7", "3:m7"}},
      {&pageOne, true, 7, 0, {"0:m7", "2:m7"}},
      {&pageTwo, false, 7, 0, {"2:m7"}},
      {&pageTwo, false, 8, 0, {"2:m8", "3:m8"}},
      {&pageOne, false, 8, 0, {"0:m8", "2:m8", "3:m8"}},  // 5
      {&pageThirtyThree, true, 7, 0, {"2:m7", "3:m7"}},
      {&pageThirtyThree, true, WM_COMMAND, 2018, {"2:m273"}},  // another control's: set 3 takes its own only
      {&pageThirtyThree, true, WM_COMMAND, 2017, {"2:m273", "3:m273"}},
      {&pageOne, true, WM_COMMAND, 2018, {"0:m273", "2:m273"}},
      {nullptr, false, 7, 0, {"0:m7", "2:m7", "3:m7"}},  // 10
      {&pageOne, false, 7, 0, {"0:m7", "2:m7"}},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    gCalls.clear();
    FeatureDispatchMessage(&tc->context, rows[r].page, rows[r].forControl ? &control : nullptr, rows[r].message,
                           MAKEWPARAM(rows[r].id, 1), 0);
    EXPECT_EQ(gCalls, rows[r].calls) << "row " << r;
  }
}

// Control filter of set 0: message 7 for the controls 100 and 300, and its own commands.
BOOL SevenForHundredOrOwn(WORD, WORD controlId, UINT message, BOOL own) {
  return (message == 7 && (controlId == 100 || controlId == 300)) || (message == WM_COMMAND && own);
}

// A set whose control filter leaves a control's message out is passed by for that control only;
// the page's own message still reaches it. What the controls of a page reach is kept by page and
// message: a page of the same id with other controls, and a message that shares its place
// (messages 7 and 39 do on page 5), get their own answers, and a control outside the page's table
// is answered all the same.
TEST_F(FeatureDispatch, ControlFiltersPassSetsByForTheControlsTheyLeaveOut) {
  std::vector<FeatureHandlerSet> sets(kTestSets, kTestSets + 4);
  sets[0].controlsTaken = SevenForHundredOrOwn;
  sets[0].ownCommandsOnly = TRUE;
  sets[2].controlsTaken = [](WORD, WORD, UINT message, BOOL) -> BOOL { return message == 39; };
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, sets.data(), 4), (DWORD)ERROR_SUCCESS);
  ControlRecord first[3] = {}, second[2] = {};
  first[0].controlId = 100, first[1].controlId = 200, first[2].controlId = 300;
  second[0].controlId = 200, second[1].controlId = 100;
  PageRecord pageA = {}, pageB = {};
  pageA.pageId = pageB.pageId = 5;
  pageA.controls = first, pageA.controlCount = 3;
  pageB.controls = second, pageB.controlCount = 2;
  ControlRecord loose = {};
  loose.controlId = 100;
  struct Row {
    PageRecord *page;
    ControlRecord *control;  // null: the page's own
    UINT message;
    WORD id;  // the low word of wParam
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {&pageA, &first[0], 7, 0, {"0:m7", "3:m7"}},  // 0
      {&pageA, &first[1], 7, 0, {"3:m7"}},
      {&pageA, &first[2], 7, 0, {"0:m7", "3:m7"}},
      {&pageB, &second[0], 7, 0, {"3:m7"}},  // the same page id, other controls
      {&pageB, &second[1], 7, 0, {"0:m7", "3:m7"}},
      {&pageA, &first[0], 39, 0, {"2:m39", "3:m39"}},  // 5: the same place, another message
      {&pageA, &first[1], 39, 0, {"2:m39", "3:m39"}},
      {&pageA, &first[1], 7, 0, {"3:m7"}},
      {&pageA, nullptr, 7, 0, {"0:m7", "2:m7", "3:m7"}},  // the page's own
      {&pageA, &first[1], WM_COMMAND, 200, {"0:m273", "3:m273"}},  // its own command
      {&pageA, &first[1], WM_COMMAND, 100, {"3:m273"}},  // 10 another's
      {&pageA, &loose, 7, 0, {"0:m7", "3:m7"}},  // outside the table
      {&pageA, &loose, WM_COMMAND, 200, {"3:m273"}},
  };
  for (int round = 0; round < 2; round++) {  // the second round finds what the first one kept
    for (size_t r = 0; r < std::size(rows); r++) {
      gCalls.clear();
      FeatureDispatchMessage(&tc->context, rows[r].page, rows[r].control, rows[r].message,
                             MAKEWPARAM(rows[r].id, 1), 0);
      EXPECT_EQ(gCalls, rows[r].calls) << "round " << round << " row " << r;
      if (!rows[r].control) continue;
      EXPECT_EQ(!rows[r].calls.empty(), FeatureSetsMayTakeForControl(&tc->context, rows[r].page, rows[r].control,
                                                                      rows[r].message, MAKEWPARAM(rows[r].id, 1)) != FALSE)
          << "round " << round << " row " << r;
    }
  }
  // A page's run of offers asks for all its controls at once, with the same answers.
  for (PageRecord *page : {&pageA, &pageB}) {
    for (UINT message : {7u, 39u, 8u, (UINT)WM_COMMAND}) {
      ULONGLONG want = 0;
      for (SHORT i = 0; i < page->controlCount; i++)
        if (FeatureSetsMayTakeForControl(&tc->context, page, &page->controls[i], message, MAKEWPARAM(0, 1)))
          want |= 1ull << i;
      EXPECT_EQ(want, FeatureControlsReached(&tc->context, page, message)) << page->controlCount << " " << message;
    }
  }
  // Without sets, or without a control, nothing is reached.
  EXPECT_FALSE(FeatureSetsMayTakeForControl(&tc->context, &pageA, nullptr, 7, 0));
  // The two filtered sets alone: each page and message gets the controls its filters let.
  const FeatureHandlerSet filtered[] = {sets[0], sets[2]};
  ASSERT_EQ(FeatureHandlersCreateFrom(&tc->context, filtered, 2), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(0b101u, FeatureControlsReached(&tc->context, &pageA, 7));
  EXPECT_EQ(0b10u, FeatureControlsReached(&tc->context, &pageB, 7));
  EXPECT_EQ(0b111u, FeatureControlsReached(&tc->context, &pageA, 39));
  EXPECT_EQ(0u, FeatureControlsReached(&tc->context, &pageA, WM_COMMAND));
  EXPECT_EQ(0u, FeatureControlsReached(&tc->context, &pageA, 8));
  FeatureHandlersFree(&tc->context);
  EXPECT_FALSE(FeatureSetsMayTakeForControl(&tc->context, &pageA, &first[0], 7, 0));
  EXPECT_EQ(0u, FeatureControlsReached(&tc->context, &pageA, 7));
}

TEST(BuildOptions, FixedSet) {
  for (DWORD option = 0; option < 160; option++)
    EXPECT_EQ(BuildFlagIsSet(option), option == 7 || option == 23) << "option " << option;
  auto tc = MakeTestContext();
  // The status fetch is gated on; without a data manager it fetches nothing.
  const DWORD options[] = {0, 7, 23, 37};
  for (DWORD option : options)
    EXPECT_EQ(DataMgrSyncIfEnabled(option, 0x1234, &tc->context), 0u) << "option " << option;
  EXPECT_EQ(DataMgrGetFetchState(&tc->context), 0u);
  for (DWORD shift = 0; shift < 32; shift++)
    EXPECT_FALSE(DriverModelFlagIsSet(&tc->context, 1u << shift)) << "bit " << shift;
  EXPECT_FALSE(DriverModelFlagIsSet(nullptr, 1));
}

}  // namespace

}  // namespace test_feature_dispatch
