// The installed-options tables: the option rules by row id for any model code, and the trays by
// value id with their tray numbers and names.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "core/items/option_tables.h"

namespace test_option_tables {

namespace {

constexpr WORD kMemory = 10012, kMemoryType = 10013, kDuplex = 10014, kOneStep = 10023, kHardDisk = 10070,
               kOneStepCount = 10110;

// Pairs of a rule's list as {item, value} in order, up to the end pair (at most 8).
std::vector<std::pair<WORD, LONG>> Pairs(const OptionItemValue *list) {
  std::vector<std::pair<WORD, LONG>> out;
  for (int i = 0; list && list[i].item && i < 8; i++) out.push_back({list[i].item, list[i].value});
  return out;
}

// Each line's conditions, lists and flags; a line is reached by its row id whatever the model.
TEST(OptionTables, RulesByRowId) {
  using P = std::vector<std::pair<WORD, LONG>>;
  const struct {
    WORD row;
    WORD first;
    LONG firstValue;
    WORD second;
    LONG secondValue;
    P check, uncheck;
    bool rebuild;
  } cases[] = {
      {143, kOneStep, 1, kOneStepCount, 1, {}, {{kOneStepCount, 0}}, true},
      {144, kOneStep, 1, kOneStepCount, 2, {}, {{kOneStepCount, 0}}, true},
      {146, kDuplex, 1, 0, 0, {}, {}, false},
      {145, kHardDisk, 1, 0, 0, {}, {}, false},
      {603, kMemoryType, 197, kMemory, 603, {}, {{kMemoryType, 1}, {kMemory, 32}}, false},
      {605, kMemoryType, 197, kMemory, 605, {}, {{kMemoryType, 1}, {kMemory, 32}}, false},
      {607, kMemoryType, 197, kMemory, 607, {{kMemoryType, 1}, {kMemory, 64}}, {{kMemoryType, 1}, {kMemory, 32}}, false},
      {611, kMemoryType, 197, kMemory, 611, {}, {{kMemoryType, 1}, {kMemory, 32}}, false},
  };
  for (DWORD model : {0u, 148u, 0xFFFFFFFFu}) {
    for (const auto &c : cases) {
      const OptionRule *rule = OptionsFindRule(c.row, model);
      ASSERT_NE(rule, nullptr) << c.row << " model " << model;
      EXPECT_EQ(rule->rowId, c.row);
      EXPECT_EQ(rule->firstItem, c.first) << c.row;
      EXPECT_EQ(rule->firstValue, c.firstValue) << c.row;
      EXPECT_EQ(rule->secondItem, c.second) << c.row;
      if (c.second) {
        EXPECT_EQ(rule->secondValue, c.secondValue) << c.row;
      }
      EXPECT_EQ(Pairs(rule->checkList), c.check) << c.row;
      EXPECT_EQ(Pairs(rule->uncheckList), c.uncheck) << c.row;
      EXPECT_EQ(rule->rebuild != 0, c.rebuild) << c.row;
      EXPECT_NE(rule->repaint, 0u) << c.row;
      EXPECT_EQ(rule->disable, nullptr) << c.row;
      EXPECT_EQ(rule->group, nullptr) << c.row;
    }
    EXPECT_EQ(OptionsGetRuleTable(model), OptionsGetRuleTable(0)) << "one table for every model";
  }
  // Lines without a rule: the options of the list that only show, and the end row's id.
  for (WORD id : {0, 285, 288, 602, 604, 606, 610, 147, 65535}) EXPECT_EQ(OptionsFindRule(id, 148), nullptr) << id;
  // The table ends after these rows.
  int rows = 0;
  for (const OptionRule *rule = OptionsGetRuleTable(148); rule->rowId && rows < 100; rule++) rows++;
  EXPECT_EQ(rows, (int)std::size(cases));
}


TEST(OptionTables, TrayNumbersAndNames) {
  const struct {
    WORD valueId;
    LONG tray;
    WORD nameId;
  } cases[] = {
      {2, 0, 13445}, {3, 1, 3},   {5, 2, 5},       {6, 3, 6},       {7, 25, 7},       {169, 25, 169},
      {4, 27, 4},    {618, 27, 618}, {8, 28, 8},   {800, 25, 800},  {801, 25, 801},   {823, 29, 823},
      {439, 4, 439}, {839, 5, 839}, {837, 6, 837}, {865, 3, 865},   {866, 4, 866},    {13260, 16, 13260},
      {13261, 17, 13261}, {13262, 18, 13262}, {13263, 19, 13263}, {13738, 14, 13738}, {13663, 15, 13663},
      {13254, 14, 13254}, {13255, 15, 13255}, {13364, 13, 13364}, {13551, 286, 13551}, {13552, 299, 13552},
      {13624, 1, 13624}, {13625, 2, 13625}, {13626, 3, 13626}, {13627, 4, 13627},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(TrayNumberFromValue(c.valueId), c.tray) << c.valueId;
    const TrayTableRow *row = TrayRowFromValue(c.valueId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->valueId, c.valueId);
    EXPECT_EQ(row->tray, c.tray) << c.valueId;
    EXPECT_EQ(row->nameId, c.nameId) << c.valueId;
  }
  // An unlisted value id, 0 included, is tray 1 (number 0) and the all-zero end row.
  for (WORD id : {0, 1, 9, 13444, 13553, 65535}) {
    EXPECT_EQ(TrayNumberFromValue(id), 0) << id;
    const TrayTableRow *row = TrayRowFromValue(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->valueId, 0) << id;
    EXPECT_EQ(row->tray, 0) << id;
    EXPECT_EQ(row->nameId, 0) << id;
  }
}

// Only the numbers 0-31 have tray items; the table's other two numbers have none.
TEST(OptionTables, TrayNumbersWithItems) {
  for (LONG tray : {0, 1, 28, 31}) EXPECT_TRUE(TrayNumberHasItems(tray)) << tray;
  for (LONG tray : {-1, 32, 286, 299, 0x7FFFFFFF}) EXPECT_FALSE(TrayNumberHasItems(tray)) << tray;
  std::set<LONG> without;
  for (WORD id : {2, 3, 5, 6, 7, 169, 4, 618, 8, 800, 801, 823, 439, 839, 837, 865, 866, 13260, 13261, 13262, 13263,
                  13738, 13663, 13254, 13255, 13364, 13551, 13552, 13624, 13625, 13626, 13627})
    if (!TrayNumberHasItems(TrayNumberFromValue(id))) without.insert(TrayNumberFromValue(id));
  EXPECT_EQ(without, (std::set<LONG>{286, 299}));
}

}  // namespace

}  // namespace test_option_tables
