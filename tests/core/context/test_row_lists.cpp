// The item-row lists a context keeps: the positions a pick takes, kept for the same table and
// key, made again for another key or after a drop, and none for a context CtxCreate did not make.
#include <gtest/gtest.h>

#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "tests/core/ctx_context_support.h"

namespace test_row_lists {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

// The rows whose id is a multiple of `key`.
BOOL IdMultiple(const ItemRow *row, ULONG_PTR key) { return row->id % key == 0; }

std::vector<WORD> Expected(const DriverContext *c, ULONG_PTR key) {
  std::vector<WORD> want;
  for (ULONGLONG i = 0; i < c->itemTable->count; i++)
    if (IdMultiple(&c->itemTable->rows[i], key)) want.push_back((WORD)i);
  return want;
}

TEST_F(ContextTest, RowListsAreKeptForTheirTableAndKey) {
  HANDLE printer = Open(kPrinter);
  DriverContext *c = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(c, nullptr);
  DWORD count = 0;
  const WORD *seven = CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 7, &count);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(std::vector<WORD>(seven, seven + count), Expected(c, 7));
  DWORD again = 0;
  EXPECT_EQ(CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 7, &again), seven) << "kept";
  EXPECT_EQ(again, count);
  // Each list is its own: another list of the context leaves this one.
  const WORD *five = CtxRowList(c, CTX_ROWS_AREA_LOAD, IdMultiple, 5, &again);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(std::vector<WORD>(five, five + again), Expected(c, 5));
  EXPECT_EQ(CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 7, &again), seven);
  // Another key makes the list again.
  const WORD *eleven = CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 11, &again);
  ASSERT_NE(eleven, nullptr);
  EXPECT_EQ(std::vector<WORD>(eleven, eleven + again), Expected(c, 11));
  // A row changed under the lists: dropping the area index drops them too.
  const WORD at = eleven[0];
  const WORD id = c->itemTable->rows[at].id;
  c->itemTable->rows[at].id = (WORD)(id + 1);
  ItemAreaIndexDrop(c);
  const WORD *changed = CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 11, &again);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(std::vector<WORD>(changed, changed + again), Expected(c, 11));
  c->itemTable->rows[at].id = id;
  CtxRowListsDrop(c);
  EXPECT_NE(CtxRowList(c, CTX_ROWS_WITH_ACTIONS, IdMultiple, 11, &again), nullptr);
  EXPECT_EQ(CtxRowList(c, CTX_ROW_LIST_COUNT, IdMultiple, 11, &again), nullptr) << "no such list";
  EXPECT_EQ(again, 0u);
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
  DWORD count = 1;
  EXPECT_EQ(CtxRowList(&bare, CTX_ROWS_WITH_ACTIONS, IdMultiple, 7, &count), nullptr);
  EXPECT_EQ(count, 0u);
  CtxRowListsDrop(&bare);  // nothing to drop
}

}  // namespace

}  // namespace test_row_lists
