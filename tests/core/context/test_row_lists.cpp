// The item-row lists a context keeps: what a walk kept is found again for the same table and
// key, not for another key, not after a drop or when a drop came during the walk, and a context
// CtxCreate did not make keeps none.
#include <gtest/gtest.h>

#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "tests/core/ctx_context_support.h"

namespace test_row_lists {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

// A walk keeping the rows whose id is a multiple of `key` as list `which`; `during` runs
// between the start and the keep.
template <typename During>
std::vector<WORD> Walk(DriverContext *c, DWORD which, ULONG_PTR key, During during) {
  std::vector<WORD> want;
  DWORD generation = 0;
  WORD *found = CtxRowListStart(c, (DWORD)c->itemTable->count, &generation);
  DWORD length = 0;
  for (ULONGLONG i = 0; i < c->itemTable->count; i++) {
    if (c->itemTable->rows[i].id % key) continue;
    want.push_back((WORD)i);
    if (found) found[length++] = (WORD)i;
  }
  during();
  CtxRowListKeep(c, which, key, found, length, generation);
  return want;
}

std::vector<WORD> Kept(DriverContext *c, DWORD which, ULONG_PTR key) {
  DWORD count = 0;
  const WORD *kept = CtxRowListFind(c, which, key, &count);
  return kept ? std::vector<WORD>(kept, kept + count) : std::vector<WORD>{0xFFFF};
}

TEST_F(ContextTest, RowListsAreKeptForTheirTableAndKey) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  const std::vector<WORD> none = {0xFFFF};
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), none) << "nothing before a walk";
  const std::vector<WORD> seven = Walk(c, CTX_ROWS_WITH_ACTIONS, 7, [] {});
  ASSERT_FALSE(seven.empty());
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), seven);
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 5), none) << "another key";
  const std::vector<WORD> five = Walk(c, CTX_ROWS_AREA_LOAD, 5, [] {});
  EXPECT_EQ(Kept(c, CTX_ROWS_AREA_LOAD, 5), five);
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), seven) << "each list is its own";
  // Dropping the area index drops the lists.
  ItemAreaIndexDrop(c);
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), none);
  EXPECT_EQ(Kept(c, CTX_ROWS_AREA_LOAD, 5), none);
  // A drop during the walk: what it found is not kept.
  Walk(c, CTX_ROWS_WITH_ACTIONS, 7, [&] { CtxRowListsDrop(c); });
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), none);
  Walk(c, CTX_ROWS_WITH_ACTIONS, 7, [] {});
  EXPECT_EQ(Kept(c, CTX_ROWS_WITH_ACTIONS, 7), seven);
  EXPECT_EQ(Kept(c, CTX_ROW_LIST_COUNT, 7), none) << "no such list";
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(printer);
}

TEST_F(ContextTest, ABareContextKeepsNoRowLists) {
  ItemRow rows[3] = {};
  rows[0].id = 7;
  rows[1].id = 8;
  rows[2].id = 14;
  ItemRowTable table = {};
  table.rows = rows;
  table.count = 3;
  DriverContext bare = {};
  bare.itemTable = &table;
  DWORD generation = 1;
  EXPECT_EQ(CtxRowListStart(&bare, 3, &generation), nullptr);
  EXPECT_EQ(generation, 0u);
  DWORD count = 1;
  EXPECT_EQ(CtxRowListFind(&bare, CTX_ROWS_WITH_ACTIONS, 7, &count), nullptr);
  EXPECT_EQ(count, 0u);
  CtxRowListsDrop(&bare);  // nothing to drop
}

}  // namespace

}  // namespace test_row_lists
