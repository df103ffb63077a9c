// The devmode history with its saved change-flag words, its limit of sixteen levels, and the
// item-table snapshot.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "tests/core/item_test_context.h"

namespace test_devmode_history {

namespace {

using itemtest::MakeTestContext;

std::vector<DWORD> gCodes;

INT RecordNotify(DriverContext *, DWORD code, void *, void *) {
  gCodes.push_back(code);
  return 0;
}

const FeatureHandlerSet kRecorder[] = {
    {0, nullptr, nullptr, nullptr, RecordNotify},
};

class DevmodeHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    tc = MakeTestContext();
    FeatureHandlersCreateFrom(&tc->context, kRecorder, 1);
    gCodes.clear();
  }
  void TearDown() override {
    FeatureHandlersFree(&tc->context);
    DevmodeHistoryFree(&tc->context);
  }
  // Writes a level's marks: dmCopies (12) and the change-flag word.
  void Set(ULONGLONG copies, DWORD flags) {
    ItemSetValueById(&tc->context, 12, copies);
    tc->work->changeFlags = flags;
  }
  std::unique_ptr<itemtest::TestContext> tc;
};

TEST_F(DevmodeHistory, PushAndPopWithAndWithoutRestore) {
  // Each step: operation, then the expected live copies, change-flag word, depth and result.
  enum Op { PUSH, POP_RESTORE, POP_KEEP };
  struct Step {
    Op op;
    ULONGLONG setCopies;  // written before the operation (0: nothing)
    DWORD setFlags;
    DWORD result;
    ULONGLONG copies;     // afterwards
    DWORD flags;
    DWORD depth;
  };
  const Step steps[] = {
      {PUSH,        1, 0x10001, HISTORY_DONE,           1, 0x10001, 1},  // 0 level A
      {PUSH,        2, 0x20002, HISTORY_DONE,           2, 0x20002, 2},  //   level B
      {PUSH,        3, 0x40003, HISTORY_DONE,           3, 0x40003, 3},  //   level C
      {POP_RESTORE, 9, 0x80009, HISTORY_DONE,           3, 0x40003, 2},  //   back to C
      {POP_KEEP,    8, 0x80008, HISTORY_DONE,           8, 0x80008, 1},  //   B dropped, live kept
      {POP_RESTORE, 7, 0x80007, HISTORY_DONE,           1, 0x10001, 0},  // 5 back to A
      {POP_RESTORE, 6, 0x80006, HISTORY_EMPTY,          6, 0x80006, 0},  //   nothing to pop
  };
  for (size_t r = 0; r < std::size(steps); r++) {
    const Step &s = steps[r];
    if (s.setCopies) Set(s.setCopies, s.setFlags);
    gCodes.clear();
    DWORD result = s.op == PUSH ? DevmodeHistoryPush(&tc->context)
                                : DevmodeHistoryPop(&tc->context, s.op == POP_RESTORE);
    EXPECT_EQ(result, s.result) << "row " << r;
    EXPECT_EQ(ItemGetValueById(&tc->context, 12, nullptr), s.copies) << "row " << r;
    EXPECT_EQ(ChangeFlagsGet(&tc->context), s.flags) << "row " << r;
    EXPECT_EQ(DevmodeHistoryGetDepth(&tc->context), s.depth) << "row " << r;
    std::vector<DWORD> wantCodes;
    if (s.op == PUSH) wantCodes = {FEATURE_NOTIFY_HISTORY_PUSH};
    if (s.op == POP_RESTORE && s.result == HISTORY_DONE) wantCodes = {FEATURE_NOTIFY_HISTORY_RESTORE};
    EXPECT_EQ(gCodes, wantCodes) << "row " << r;
  }
}

// Sixteen levels fill one by one, each buffer allocated when its level is first used; a push onto
// the full history drops the oldest level and allocates nothing; every kept level comes back.
TEST_F(DevmodeHistory, SixteenLevelsThenTheOldestDrops) {
  ASSERT_EQ(DEVMODE_HISTORY_DEPTH, 16u);
  BYTE **buffers = tc->work->history;
  auto allocated = [&] {
    DWORD n = 0;
    for (DWORD i = 0; i < WORK_HISTORY_LEVELS; i++) n += buffers[i] != nullptr;
    return n;
  };
  for (DWORD level = 1; level <= 16; level++) {
    Set(level, 0x10000 + level);
    ASSERT_EQ(DevmodeHistoryPush(&tc->context), (DWORD)HISTORY_DONE) << level;
    EXPECT_EQ(DevmodeHistoryGetDepth(&tc->context), level);
    EXPECT_EQ(allocated(), level) << "one buffer per level used";
  }
  // Popping and pushing again reuses the buffers.
  std::vector<BYTE *> before(buffers, buffers + WORK_HISTORY_LEVELS);
  DevmodeHistoryPop(&tc->context, FALSE);
  Set(16, 0x10010);
  DevmodeHistoryPush(&tc->context);
  EXPECT_EQ(allocated(), 16u);
  EXPECT_EQ(std::set<BYTE *>(buffers, buffers + WORK_HISTORY_LEVELS), std::set<BYTE *>(before.begin(), before.end()));

  Set(17, 0x10011);
  gCodes.clear();
  EXPECT_EQ(DevmodeHistoryPush(&tc->context), (DWORD)HISTORY_OLDEST_DROPPED);
  EXPECT_EQ(gCodes, std::vector<DWORD>{FEATURE_NOTIFY_HISTORY_PUSH});
  EXPECT_EQ(DevmodeHistoryGetDepth(&tc->context), 16u);
  EXPECT_EQ(allocated(), 16u);
  Set(99, 0x10099);
  for (DWORD level = 17; level >= 2; level--) {
    ASSERT_EQ(DevmodeHistoryPop(&tc->context, TRUE), (DWORD)HISTORY_DONE) << level;
    EXPECT_EQ(ItemGetValueById(&tc->context, 12, nullptr), level);
    EXPECT_EQ(ChangeFlagsGet(&tc->context), 0x10000 + level);
  }
  EXPECT_EQ(DevmodeHistoryPop(&tc->context, TRUE), (DWORD)HISTORY_EMPTY) << "level 1 was dropped";
  EXPECT_EQ(ItemGetValueById(&tc->context, 12, nullptr), 2u);
  for (DWORD saved : tc->work->savedChangeFlags) EXPECT_EQ(saved, 0u) << "vacated levels keep no word";
  DevmodeHistoryFree(&tc->context);
  EXPECT_EQ(allocated(), 0u);
  EXPECT_EQ(DevmodeHistoryGetDepth(&tc->context), 0u);
}

// The saved change-flag words move with their levels in both directions, and a high mask cleared
// reaches every saved word, however deep.
TEST_F(DevmodeHistory, SavedWordsOfSixteenLevels) {
  for (DWORD level = 0; level < 16; level++) {
    Set(level + 1, 0x30000000 + level);
    DevmodeHistoryPush(&tc->context);
  }
  for (DWORD i = 0; i < 16; i++) EXPECT_EQ(tc->work->savedChangeFlags[i], 0x30000000u + 15 - i) << i;
  ChangeFlagsClear(&tc->context, 0x20000000);
  for (DWORD i = 0; i < 16; i++) EXPECT_EQ(tc->work->savedChangeFlags[i], 0x10000000u + 15 - i) << i;
  DevmodeHistoryPop(&tc->context, FALSE);
  for (DWORD i = 0; i < 15; i++) EXPECT_EQ(tc->work->savedChangeFlags[i], 0x10000000u + 14 - i) << i;
  EXPECT_EQ(tc->work->savedChangeFlags[15], 0u);
}

TEST_F(DevmodeHistory, RestoreClearsMarksAndDirtyFlag) {
  DevmodeHistoryPush(&tc->context);
  ItemSetValueById(&tc->context, 7, 2);
  ItemSetValueById(&tc->context, 916, 5000);
  ASSERT_EQ(tc->work->dirty, 1u);
  DevmodeHistoryPush(&tc->context);
  DevmodeHistoryPop(&tc->context, FALSE);
  EXPECT_EQ(tc->work->dirty, 1u) << "a pop without restore keeps the state";
  EXPECT_EQ(ItemFindById(&tc->context, 7)->state & ITEM_STATE_CHANGE_MASK, ITEM_STATE_CHANGED);
  DevmodeHistoryPop(&tc->context, TRUE);
  EXPECT_EQ(tc->work->dirty, 0u);
  for (size_t i = 0; i < tc->rows.size(); i++)
    ASSERT_EQ(tc->rows[i].state & ITEM_STATE_CHANGE_MASK, 0u) << "row " << i;
  EXPECT_EQ(ItemGetValueById(&tc->context, 7, nullptr), 0u);
  EXPECT_EQ(ItemGetValueById(&tc->context, 916, nullptr), 0u) << "every area comes back";
}

TEST_F(DevmodeHistory, SavedFlagWordsFollowTheLevels) {
  Set(1, 0x30000001);
  DevmodeHistoryPush(&tc->context);
  Set(2, 0x30000002);
  DevmodeHistoryPush(&tc->context);
  EXPECT_EQ(tc->work->savedChangeFlags[0], 0x30000002u);
  EXPECT_EQ(tc->work->savedChangeFlags[1], 0x30000001u);
  // Clearing a high mask reaches the saved words, and the restore brings the cleared word.
  ChangeFlagsClear(&tc->context, 0x20000000);
  DevmodeHistoryPop(&tc->context, TRUE);
  EXPECT_EQ(ChangeFlagsGet(&tc->context), 0x10000002u);
  DevmodeHistoryPop(&tc->context, TRUE);
  EXPECT_EQ(ChangeFlagsGet(&tc->context), 0x10000001u);
}

TEST_F(DevmodeHistory, FailsCleanly) {
  EXPECT_EQ(DevmodeHistoryPush(nullptr), (DWORD)HISTORY_FAILED);
  EXPECT_EQ(DevmodeHistoryPop(nullptr, TRUE), (DWORD)HISTORY_FAILED);
  DriverContext light = tc->context;
  light.devmode = nullptr;  // a light context has no devmode
  EXPECT_EQ(DevmodeHistoryPush(&light), (DWORD)HISTORY_FAILED);
  EXPECT_EQ(DevmodeHistoryGetDepth(&tc->context), 0u);
}

TEST(ItemTableSnapshot, SaveAndRestore) {
  auto tc = MakeTestContext();
  ItemRow *row = ItemFindById(&tc->context, 12);
  row->state = 0x104;
  row->runtimeFlags = 0x10000;
  ItemRowTable *snapshot = ItemSaveTable(&tc->context);
  ASSERT_NE(snapshot, nullptr);
  ASSERT_EQ(snapshot->count, tc->rows.size());
  ASSERT_NE(snapshot->rows, nullptr);
  EXPECT_EQ(snapshot->rows[11].side, row->side) << "side blocks are shared";
  row->state = 0x3ff;
  row->runtimeFlags = 0;
  tc->rows.back().state = 1;
  ItemRestoreTable(&tc->context, snapshot);
  EXPECT_EQ(row->state, 0x104u);
  EXPECT_EQ(row->runtimeFlags, 0x10000u);
  EXPECT_EQ(tc->rows.back().state, 0u);
  // A snapshot of another count is only freed.
  ItemRowTable *other = ItemSaveTable(&tc->context);
  other->count = 3;
  row->state = 9;
  ItemRestoreTable(&tc->context, other);
  EXPECT_EQ(row->state, 9u);
  ItemRestoreTable(&tc->context, nullptr);
  EXPECT_EQ(ItemSaveTable(nullptr), nullptr);
}

}  // namespace

}  // namespace test_devmode_history
