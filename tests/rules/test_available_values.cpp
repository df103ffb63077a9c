// The values an item can take now: the option table's conditions on the sample model's printer
// options, the administrator locks, the N-up lock, trial setting on the working devmode, the
// condition chains, and the capacity contract of the list.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "core/devmode/devmode_layout.h"
#include "core/devmode/public_fields.h"
#include "exclude/exclusion/option_table.h"
#include "rules/available_values.h"
#include "tests/rules/rule_test_support.h"

namespace test_available_values {

namespace {

using ruletest::RuleContext;

struct ItemValue {
  WORD item;
  DWORD value;
};

// Printer options and locks of the grid.
constexpr WORD kHdd = 10070, kMemory = 10012, kUpperBin = 10056, kOneStep = 10023,
               kOneStepNum = 10110, kDuplexUnit = 10014;
constexpr WORD kLockTray = 10419, kLockMedia = 10420, kLockNupKind = 10421, kLockNupAll = 10422,
               kLockColor = 10426;
constexpr WORD kLockedTray = 1202, kLockedMedia = 1203, kLockedNupKind = 1204, kLockedColor = 1209;
constexpr WORD kSort = 119, kTray = 13, kDuplex = 58, kNupType = 92, kNupLine = 93, kNup = 56,
               kColor = 15, kMedia = 54, kBooklet = 724, kSimplexBinding = 95;

void SetAll(DriverContext *context, const std::vector<ItemValue> &settings) {
  for (const ItemValue &s : settings) ItemSetValueById(context, s.item, s.value);
}

std::vector<INT> List(DriverContext *context, WORD item, LONG *answer) {
  LONG values[32];
  LONG count = -5;
  *answer = ItemListAvailableValues(context, item, (LONG)std::size(values), values, &count);
  return std::vector<INT>(values, values + (count > 0 ? count : 0));
}

class AvailableValues : public ::testing::Test {};

// The grid: each row sets printer options, locks and settings on a fresh context of the sample
// model and reads one item's list.
TEST_F(AvailableValues, GridOfSettings) {
  struct Row {
    WORD item;
    std::vector<ItemValue> settings;
    std::vector<INT> expected;
    INT has;  // ItemHasAvailableValue
  };
  const std::vector<Row> rows = {
      // Sorting needs the hard disk or 128/192/320 memory; shifting also the upper bin.
      {kSort, {{kHdd, 0}, {kMemory, 256}}, {0}, 0},  // 0
      {kSort, {{kHdd, 1}, {kMemory, 256}}, {1, 0}, 1},
      {kSort, {{kHdd, 0}, {kMemory, 128}}, {1, 0}, 1},
      {kSort, {{kHdd, 0}, {kMemory, 320}, {kUpperBin, 1}}, {1, 4, 0}, 1},
      {kSort, {{kHdd, 1}, {kMemory, 192}, {kUpperBin, 1}}, {1, 4, 0}, 1},
      // 5: the hard disk ends the run of alternatives and the walk passes over the second
      // upper-bin test, so the memory sizes decide as well.
      {kSort, {{kHdd, 1}, {kMemory, 256}, {kUpperBin, 1}}, {1, 0}, 1},
      {kSort, {{kHdd, 0}, {kMemory, 256}, {kUpperBin, 1}}, {0}, 0},
      {kSort, {{kHdd, 1}, {kMemory, 128}, {kUpperBin, 0}}, {1, 0}, 1},
      // Trays: the second tray needs the one-step feeder, the third its two-tray form.
      {kTray, {}, {7, 1, 4}, 1},
      {kTray, {{kOneStep, 1}, {kOneStepNum, 1}}, {7, 1, 3, 4}, 1},
      // 10
      {kTray, {{kOneStep, 1}, {kOneStepNum, 2}}, {7, 1, 3, 2, 4}, 1},
      {kTray, {{kOneStep, 0}, {kOneStepNum, 2}}, {7, 1, 4}, 1},
      // The tray lock: the locked tray alone, even when its conditions fail.
      {kTray, {{kLockTray, 1}, {kLockedTray, 2}}, {2}, 1},
      {kTray, {{kLockTray, 1}, {kLockedTray, 11}}, {7, 1, 4}, 1},  // not in the list
      {kTray, {{kLockTray, 0}, {kLockedTray, 2}}, {7, 1, 4}, 1},   // lock off
      // 15: duplex needs the unit; the booklet and binding values follow duplex printing.
      {kDuplex, {}, {0}, 1},
      {kDuplex, {{kDuplexUnit, 1}}, {1, 0}, 1},
      {kBooklet, {{kDuplex, 0}}, {0}, 1},
      {kBooklet, {{kDuplex, 1}}, {2, 1, 0}, 1},
      {kSimplexBinding, {{kDuplex, 0}}, {3, 2, 1, 4}, 1},
      // 20
      {kSimplexBinding, {{kDuplex, 1}}, {}, 0},
      {kNupLine, {{kNup, 0}}, {}, 0},
      {kNupLine, {{kNup, 1}}, {1, 0}, 1},
      // N-up types: all; the locked kind's types; every type but off with all kinds allowed.
      {kNupType, {}, {1, 2, 3, 33, 37, 34, 38, 65, 69, 66, 70, 97, 101, 98, 102, 0}, 1},
      {kNupType, {{kLockNupKind, 1}, {kLockedNupKind, 2}}, {33, 37, 34, 38}, 1},
      // 25
      {kNupType, {{kLockNupKind, 1}, {kLockedNupKind, 1}}, {1, 2, 3}, 1},
      {kNupType, {{kLockNupKind, 1}, {kLockNupAll, 1}, {kLockedNupKind, 3}},
       {1, 2, 3, 33, 37, 34, 38, 65, 69, 66, 70, 97, 101, 98, 102}, 1},
      {kNupType, {{kLockNupAll, 1}, {kLockedNupKind, 3}},  // the kind itself not locked
       {1, 2, 3, 33, 37, 34, 38, 65, 69, 66, 70, 97, 101, 98, 102, 0}, 1},
      // Media and colour locks.
      {kMedia, {{kLockMedia, 1}, {kLockedMedia, 260}}, {260}, 1},
      {kColor, {{kLockColor, 1}, {kLockedColor, 1}}, {1}, 1},
      // 30: items the table does not answer for: a printer value, a number command, none.
      {10175, {}, {}, 0},
      {203, {}, {}, 0},
      {12, {}, {}, 0},
      {0, {}, {}, 0},
  };
  for (size_t r = 0; r < rows.size(); r++) {
    RuleContext rc;
    SetAll(rc.context, rows[r].settings);
    LONG answer = -5;
    EXPECT_EQ(List(rc.context, rows[r].item, &answer), rows[r].expected) << "row " << r;
    EXPECT_EQ(answer, AVAILABLE_VALUES_COPIED) << "row " << r;
    EXPECT_EQ(ItemHasAvailableValue(rc.context, rows[r].item), rows[r].has) << "row " << r;
  }
}

TEST_F(AvailableValues, SortHasAvailableValues) {
  struct Row {
    std::vector<ItemValue> settings;
    BOOL expected;
  };
  const Row rows[] = {
      {{{kHdd, 0}, {kMemory, 256}}, 0},  // the off value alone
      {{{kHdd, 1}}, 1},
      {{{kMemory, 192}, {kUpperBin, 1}}, 1},
      {{{kLockTray, 1}, {kLockedTray, 2}}, 0},  // another item's lock changes nothing
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc;
    SetAll(rc.context, rows[r].settings);
    EXPECT_EQ(SortHasAvailableValues(rc.context), rows[r].expected) << "row " << r;
  }
}

// The capacity contract: too small or no array reports the count and copies nothing.
TEST_F(AvailableValues, CapacityAndCount) {
  struct Row {
    LONG capacity;
    bool array;
    LONG answer;
    LONG count;
    bool copied;
  };
  const Row rows[] = {
      {5, true, AVAILABLE_VALUES_COPIED, 3, true},
      {3, true, AVAILABLE_VALUES_COPIED, 3, true},
      {2, true, AVAILABLE_VALUES_MORE, 3, false},
      {0, true, AVAILABLE_VALUES_MORE, 3, false},
      {8, false, AVAILABLE_VALUES_MORE, 3, false},
  };
  RuleContext rc;  // trays: ALL, TRAY1, MULTI
  for (size_t r = 0; r < std::size(rows); r++) {
    LONG values[8];
    std::fill(std::begin(values), std::end(values), 0x5a5a);
    LONG count = -5;
    LONG answer = ItemListAvailableValues(rc.context, kTray, rows[r].capacity,
                                         rows[r].array ? values : nullptr, &count);
    EXPECT_EQ(answer, rows[r].answer) << "row " << r;
    EXPECT_EQ(count, rows[r].count) << "row " << r;
    if (rows[r].copied) {
      EXPECT_EQ(std::vector<LONG>(values, values + 3), (std::vector<LONG>{7, 1, 4})) << "row " << r;
      EXPECT_EQ(values[3], 0x5a5a) << "row " << r;
    } else {
      for (LONG v : values) EXPECT_EQ(v, 0x5a5a) << "row " << r;
    }
  }
}

TEST_F(AvailableValues, OptionRowsByItemAndKind) {
  RuleContext rc;
  const ExcOptionTable *table = ExcOptionGetTable();
  struct Row {
    WORD item;
    ULONGLONG kind;
    INT row;  // -1: none
  };
  const Row rows[] = {
      {119, EXC_KIND_COMMAND, 0},
      {119, EXC_KIND_PRINTER_OPTION, 0},
      {10175, EXC_KIND_COMMAND, -1},
      {10175, EXC_KIND_PRINTER_VALUE, 6},
      {8, EXC_KIND_PRINTER_OPTION, -1},
      {724, EXC_KIND_COMMAND, 37},  // 5
      {0, EXC_KIND_COMMAND, -1},
      {1, EXC_KIND_COMMAND, -1},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    const ExcOption *found = ExcOptionFindByItem(rc.context, rows[r].item, rows[r].kind);
    const ExcOption *expected = rows[r].row < 0 ? nullptr : &table->rows[rows[r].row];
    EXPECT_EQ(found, expected) << "row " << r;
  }
}

// Condition chains on their own, on two N-up items and two installed-option bits.
TEST_F(AvailableValues, ConditionChains) {
  constexpr DWORD ANY = EXC_CONDITION_ALTERNATIVE, MUST = EXC_CONDITION_REQUIRED,
                  LINK = EXC_CONDITION_LINK;
  struct Element {
    DWORD flags;
    DWORD item;
    INT value;
  };
  struct Row {
    std::vector<Element> chain;
    DWORD kind, nup;  // items 91 and 56
    INT expected;
  };
  const Row rows[] = {
      {{}, 0, 0, 1},  // an absent chain holds
      {{{MUST, 91, 1}, {ANY, 56, 1}}, 1, 1, 1},
      {{{MUST, 91, 1}, {ANY, 56, 1}}, 1, 0, 0},
      {{{MUST, 91, 1}, {ANY, 56, 1}}, 2, 1, 0},
      {{{ANY, 91, 1}, {ANY, 91, 2}, {ANY, 91, 3}}, 3, 0, 1},
      {{{ANY, 91, 1}, {ANY, 91, 2}, {ANY, 91, 3}}, 4, 0, 0},  // 5
      // A linked element that holds goes on to the next; one that fails is passed over with
      // the element its run reaches.
      {{{LINK, 91, 1}, {MUST, 56, 1}}, 1, 0, 0},
      {{{LINK, 91, 1}, {MUST, 56, 1}}, 1, 1, 1},
      {{{LINK, 91, 1}, {ANY, 56, 1}}, 2, 1, 0},
      {{{LINK, 91, 1}, {MUST, 56, 1}}, 2, 0, 0},
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    std::vector<ExcCondition> chain(rows[r].chain.size());
    for (size_t e = 0; e < chain.size(); e++)
      chain[e] = {e + 1 < chain.size() ? &chain[e + 1] : nullptr, rows[r].chain[e].flags,
                  rows[r].chain[e].item, rows[r].chain[e].value};
    RuleContext rc;
    ItemSetValueById(rc.context, 91, rows[r].kind);
    ItemSetValueById(rc.context, 56, rows[r].nup);
    EXPECT_EQ(ExcConditionEvaluate(rc.context, chain.empty() ? nullptr : chain.data()),
              rows[r].expected)
        << "row " << r;
  }
}

TEST_F(AvailableValues, CodedChains) {
  struct Row {
    DWORD code;
    WORD item;
  };
  const Row codes[] = {
      {10014, 244}, {10045, 275}, {10046, 276}, {10078, 308}, {10290, 412},
      {10322, 479}, {10353, 510}, {10013, 0},   {10110, 0},   {10354, 0},  // 5
  };
  for (size_t r = 0; r < std::size(codes); r++)
    EXPECT_EQ(ExcConditionCodeToItem(codes[r].code), codes[r].item) << "row " << r;

  // Codes 10014 and 10015 stand for the bits 244 and 245; code 9000 is passed over as absent.
  RuleContext rc;
  ItemSetValueById(rc.context, 244, 1);
  ItemSetValueById(rc.context, 245, 0);
  const ExcCondition skipFirst[] = {{&skipFirst[1], EXC_CONDITION_REQUIRED, 9000, 7},
                                    {nullptr, EXC_CONDITION_REQUIRED, 10014, 1}};
  const ExcCondition failing[] = {{&failing[1], EXC_CONDITION_REQUIRED, 10014, 1},
                                  {nullptr, EXC_CONDITION_REQUIRED, 10015, 1}};
  EXPECT_EQ(ExcConditionEvaluateCoded(rc.context, skipFirst), 1);
  EXPECT_EQ(ExcConditionEvaluateCoded(rc.context, failing), 0);
  // The plain form reads the codes as items.
  EXPECT_EQ(ExcConditionEvaluate(rc.context, skipFirst), 0);
}

// Options that try their values: the value and its companions are set, the model's rules run,
// and the value is available when all of them stayed; the devmode is put back.
TEST_F(AvailableValues, TrialSetting) {
  static const ExcCondition kDuplexOn[] = {{nullptr, 0, kDuplex, 1}};
  static const ExcValue kValues[] = {
      {0, 1, "ON", nullptr, nullptr, nullptr, nullptr},
      {EXC_VALUE_OFF, 0, "OFF", nullptr, nullptr, nullptr, nullptr},
  };
  static const ExcValueList kList = {std::size(kValues), kValues};
  // Duplex tried directly, and sorting tried with duplex as the value's companion.
  static const ExcValue kSortValues[] = {
      {0, 1, "SORT", nullptr, kDuplexOn, nullptr, nullptr},
  };
  static const ExcValueList kSortList = {std::size(kSortValues), kSortValues};
  const ExcOption duplex = {kDuplex, 0, EXC_OPTION_VALUE_LIST | EXC_OPTION_TRY_VALUES,
                            EXC_KIND_COMMAND, EXC_VALUE_TYPE_CHOICE, "DUPLEX", nullptr,
                            {.values = &kList}, nullptr};
  const ExcOption sort = {kSort, 0, EXC_OPTION_VALUE_LIST | EXC_OPTION_TRY_VALUES,
                          EXC_KIND_COMMAND, EXC_VALUE_TYPE_CHOICE, "COLLATE", nullptr,
                          {.values = &kSortList}, nullptr};
  struct Row {
    const char *paper;
    const ExcOption *option;
    const ExcValue *value;
    INT expected;
    DWORD duplexUnit = 1;  // the sample printer's duplex unit installed
  };
  const Row rows[] = {
      {"IDS_PAPERSIZE_A4", &duplex, &kValues[0], 1},
      {"IDS_PAPERSIZE_A5", &duplex, &kValues[0], 0},  // the rules turn duplex off on A5
      {"IDS_PAPERSIZE_A5", &duplex, &kValues[1], 1},  // the off value sets nothing
      {"IDS_PAPERSIZE_A4", &sort, &kSortValues[0], 1},
      {"IDS_FREESIZE_INPUT", &sort, &kSortValues[0], 0},
      {"IDS_PAPERSIZE_A4", &duplex, &kValues[0], 0, 0},  // 5: no duplex unit, no duplex
  };
  for (size_t r = 0; r < std::size(rows); r++) {
    RuleContext rc;
    ruletest::SetUi(rc.context, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE", ruletest::ValueOf(rows[r].paper));
    ruletest::SetUi(rc.context, "ZVX_OptionDuplex", rows[r].duplexUnit);
    std::vector<BYTE> before(rc.context->devmode, rc.context->devmode + DEVMODE_TOTAL_SIZE);
    EXPECT_EQ(ExcValueIsAvailable(rc.context, rows[r].option, rows[r].value), rows[r].expected)
        << "row " << r;
    EXPECT_EQ(0, memcmp(before.data(), rc.context->devmode, DEVMODE_TOTAL_SIZE)) << "row " << r;
  }
  RuleContext rc;
  EXPECT_EQ(ExcValueIsAvailable(rc.context, nullptr, &kValues[0]), 0);
  EXPECT_EQ(ExcValueIsAvailable(rc.context, &duplex, nullptr), 0);
  EXPECT_EQ(ExcValueIsAvailable(nullptr, &duplex, &kValues[0]), 0);
}

TEST_F(AvailableValues, LockTable) {
  const AdminLockItem *table = AdminLockGetItemTable();
  ASSERT_EQ(AdminLockGetItemCount(), 8);
  const WORD items[8] = {13, 54, 91, 0, 58, 689, 10434, 15};
  for (INT r = 0; r < 8; r++) {
    EXPECT_EQ(table[r].item, items[r]) << "row " << r;
    EXPECT_EQ(table[r].lockedValueItem, 1202 + r) << "row " << r;
    EXPECT_EQ(table[r].lockBitItem, r == 7 ? 10426 : 10419 + r) << "row " << r;
  }
}

}  // namespace

}  // namespace test_available_values
