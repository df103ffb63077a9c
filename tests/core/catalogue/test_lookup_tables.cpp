// The small read-only tables: allowed values, value groups, resolutions, finisher trays, N-up
// choices, the maps from printer codes, the paper class list and the page tables. The expected
// rows are written in short forms (value and item ranges, the names of the first and last item,
// tray items by name) and expanded here, so that a slip in the long tables shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "tests/core/item_test_context.h"

namespace test_lookup_tables {

namespace {

using itemtest::MakeTestContext;

// Both ends are included, so {8, 8} stands for the single value 8. A range with hi below lo adds
// nothing.
struct Range {
  INT lo, hi;
};

// Writes the ranges out one after another, in the order given, without sorting or removing
// repeats. {{1, 3}, {128, 128}} becomes 1, 2, 3, 128. The order matters because the results are
// compared as vectors, and because the first and last entries are used for the name checks.
std::vector<INT> Expand(const std::vector<Range> &ranges) {
  std::vector<INT> out;
  for (const Range &r : ranges)
    for (INT v = r.lo; v <= r.hi; v++) out.push_back(v);
  return out;
}

// Copies count values from the list so that they can be compared with an expanded row. A null list
// gives an empty vector, the same as a list with no values, so the tests check the pointer before
// they compare.
std::vector<INT> Values(const ItemValueList *list) {
  if (!list) return {};
  return std::vector<INT>(list->values, list->values + list->count);
}

// An id without a name gives an empty string, which lets the tests scan ids that have no item
// without handling null.
std::u16string Name(const DriverContext *context, WORD id) {
  LPCWSTR name = ItemGetName(context, id);
  return name ? std::u16string(name) : std::u16string();
}

// Value sets: the items that share them, the values, and the names of the first and last item.
struct ValueSetCase {
  // The ranges stand in the order that firstName and lastName refer to, which need not be
  // ascending: one row goes from 10288 on to 918 and ends at 1156.
  std::vector<Range> items;
  std::vector<Range> values;
  // The names are a second check on the ids: if the item numbers shifted, the ids here would still
  // expand without complaint, but the item at either end would have another name.
  const char16_t *firstName;
  const char16_t *lastName;
};

// An item id may stand in one row only, and the ranges of values must be in the order in which the
// list stores them. The numbers in the trailing comments are the row indexes that failure messages
// print. When a row is added or an item moves to another row, the total of items in the test below
// has to agree.
const ValueSetCase kValueSets[] = {
    {{{8, 8}},  // 0
     {{256, 256}, {267, 271}, {512, 515}, {517, 562}},
     u"dmPaperSize", u"dmPaperSize"},
    {{{13, 13}},
     {{256, 272}, {281, 299}},
     u"dmDefaultSource", u"dmDefaultSource"},
    {{{14, 14}, {17, 17}, {38, 39}},
     {{150, 150}, {200, 200}, {300, 300}, {400, 400}, {600, 600}, {1200, 1200}, {2400, 2400}},
     u"dmPrintQuality", u"zdmDstResolutionH"},
    {{{29, 29}},
     {{257, 276}, {279, 302}, {385, 386}, {513, 520}, {1025, 1040}},
     u"dmMediaType", u"dmMediaType"},
    {{{36, 36}, {128, 128}, {171, 171}, {176, 176}, {229, 229}, {242, 243}, {403, 403},
      {600, 600}, {695, 695}, {936, 936}, {941, 941}, {1117, 1117}},
     {{0, 1}},
     u"zdmUIModeChange", u"wdmDspUnit"},
    {{{46, 46}},  // 5
     {{1, 118}, {256, 256}, {267, 271}, {384, 393}, {448, 448}, {512, 515}, {517, 562},
      {1024, 1028}},
     u"zdmOutPaperSize", u"zdmOutPaperSize"},
    {{{53, 53}},
     {{0, 49}, {128, 129}},
     u"zdmOutputTrayID", u"zdmOutputTrayID"},
    {{{54, 54}, {404, 407}, {409, 409}, {1496, 1511}},
     {{1, 3}, {257, 276}, {279, 302}, {385, 386}, {513, 520}, {1025, 1040}},
     u"zdmMediaType", u"wdmCustomMedia16Quot"},
    {{{87, 87}, {124, 124}, {126, 126}, {132, 132}, {182, 182}, {511, 511}, {526, 526},
      {696, 696}, {951, 951}, {958, 960}, {1002, 1002}, {1031, 1031}, {1097, 1097}},
     {{0, 3}},
     u"zdmScaleType", u"wdmFoldType"},
    {{{88, 88}},
     {{0, 9}},
     u"zdmScaleCentering", u"zdmScaleCentering"},
    {{{91, 91}},  // 10
     {{1, 11}, {16, 20}},
     u"zdmNUPPOSTKind", u"zdmNUPPOSTKind"},
    {{{92, 92}, {954, 954}},
     {{0, 3}, {17, 18}, {33, 40}, {49, 49}, {65, 72}, {81, 81}, {97, 104}, {113, 113}, {129, 130},
      {161, 164}, {32769, 32772}},
     u"zdmNUPType", u"wdmNUPType"},
    {{{94, 94}, {955, 955}},
     {{0, 3}, {17, 22}},
     u"zdmDuplexType", u"wdmDuplexType"},
    {{{95, 95}, {111, 111}, {181, 181}, {232, 232}, {398, 398}, {938, 938}},
     {{0, 4}},
     u"zdmShiftDir", u"wdmWmEffect"},
    {{{108, 108}, {112, 112}, {119, 119}},
     {{0, 6}},
     u"zdmHFDatePosi", u"zdmSortType"},
    {{{109, 109}},  // 15
     {{0, 5}, {16, 21}},
     u"zdmHFDateForm", u"zdmHFDateForm"},
    {{{110, 110}},
     {{0, 16}},
     u"zdmHFPagePosi", u"zdmHFPagePosi"},
    {{{113, 113}, {122, 122}, {129, 129}, {131, 131}, {175, 175}, {200, 200}, {1004, 1004}},
     {{0, 2}},
     u"zdmHFStrForm", u"wdmChapterPrint"},
    {{{117, 117}},
     {{0, 3}, {128, 128}},
     u"zdmWmKind", u"zdmWmKind"},
    {{{120, 120}, {956, 956}},
     {{0, 3}, {17, 19}, {33, 35}, {49, 51}, {65, 69}},
     u"zdmPunchType", u"wdmPunchType"},
    {{{121, 121}, {957, 957}},  // 20
     {{0, 2}, {17, 18}, {33, 34}, {49, 50}, {65, 68}},
     u"zdmStapleType", u"wdmStapleType"},
    {{{123, 123}, {125, 125}, {127, 127}, {342, 342}, {346, 346}, {408, 408}, {10276, 10280},
      {10288, 10288}, {918, 918}, {923, 923}, {997, 999}, {1003, 1003}, {1005, 1009},
      {1120, 1120}, {1124, 1124}, {1128, 1128}, {1132, 1132}, {1136, 1136}, {1140, 1140},
      {1144, 1144}, {1148, 1148}, {1152, 1152}, {1156, 1156}},
     {{1, 11}, {14, 15}, {256, 272}, {281, 299}},
     u"zdmMPInputTray", u"wdmFreeSize10Tray"},
    {{{133, 133}, {961, 963}},
     {{0, 8}, {16, 16}, {32, 37}, {128, 132}, {200, 215}},
     u"zdmColorMatchingMode", u"wdmColorMatchingImage"},
    {{{134, 134}},
     {{0, 4}, {16, 16}, {128, 132}, {255, 255}},
     u"zdmColorMode", u"zdmColorMode"},
    {{{137, 137}},
     {{257, 263}, {384, 385}, {512, 516}},
     u"zdmDitherType", u"zdmDitherType"},
    {{{152, 152}, {444, 444}, {10434, 10434}},  // 25
     {{1, 7}, {17, 20}, {33, 37}},
     u"zdmDstResolutionBoth", u"zdmLockDstResolutionBoth"},
    {{{169, 169}, {170, 170}},
     {{0, 18}},
     u"zdmLanguageID", u"zdmDspLanguageID"},
    {{{173, 173}},
     {{0, 5}},
     u"zdmExtPrintArea", u"zdmExtPrintArea"},
    {{{177, 177}},
     {{0, 3}, {17, 17}, {20, 20}, {64, 64}},
     u"zdmPrintMacro", u"zdmPrintMacro"},
    {{{178, 178}},
     {{16, 20}, {32, 32}},
     u"zdmBalanceMacro", u"zdmBalanceMacro"},
    {{{179, 179}},  // 30
     {{32, 39}, {160, 160}},
     u"zdmUserPrintMacro", u"zdmUserPrintMacro"},
    {{{180, 180}},
     {{1, 6}},
     u"zdmTTFont", u"zdmTTFont"},
    {{{201, 201}},
     {{0, 14}, {32, 47}, {255, 255}},
     u"zdmEmulation", u"zdmEmulation"},
    {{{209, 209}, {522, 522}, {689, 689}, {1023, 1024}, {1030, 1030}, {1110, 1110}},
     {{0, 10}},
     u"zdmPrnMethod", u"wdmCopyProtectTileMask"},
    {{{227, 227}},
     {{0, 2}, {16, 18}},
     u"zdmLoadShare", u"zdmLoadShare"},
    {{{343, 343}, {347, 347}, {410, 410}, {602, 602}, {680, 680}, {919, 919}, {924, 924},
      {1121, 1121}, {1125, 1125}, {1129, 1129}, {1133, 1133}, {1137, 1137}, {1141, 1141},
      {1145, 1145}, {1149, 1149}, {1153, 1153}, {1157, 1157}, {1162, 1168}},  // 35
     {{1, 2}},
     u"zdmPaperFreeSizeOrient", u"wdmFreeSizeOrient3"},
    {{{512, 512}, {947, 947}, {1025, 1025}, {1032, 1032}},
     {{0, 7}},
     u"zdmCopyProtectColor", u"wdmWmSecretPattern"},
    {{{523, 523}, {939, 939}},
     {{0, 2}, {4, 4}, {8, 8}, {16, 16}, {32, 32}, {64, 66}, {68, 68}, {72, 72}, {80, 80}, {96, 96}},
     u"zdmCopyProtectPosi", u"wdmWmPosi"},
    {{{603, 603}, {1158, 1158}},
     {{1, 2}, {129, 131}, {256, 256}},
     u"zdmTonerSaveDensityType", u"wdmTonerSaveDensityType"},
    {{{611, 611}, {685, 685}, {687, 687}},
     {{1, 4}},
     u"zdmPaperFitType", u"zdmGroupMediaType"},
    {{{612, 612}, {679, 679}, {688, 688}},  // 40
     {{1, 3}},
     u"zdmSpoolType", u"zdmPrintMode"},
    {{{690, 690}},
     {{1, 20}},
     u"zdmCornerPosi", u"zdmCornerPosi"},
    {{{693, 693}, {694, 694}},
     {{0, 8}},
     u"zdmFoldingType", u"zdmFoldingLongFanType"},
    {{{10175, 10206}},
     {{0, 118}, {267, 271}, {384, 393}, {449, 449}, {512, 515}, {517, 562}, {1024, 1024}},
     u"zdmTray1Paper", u"zdmTray32PaperExt3"},
    {{{10207, 10238}},
     {{0, 3}, {257, 276}, {279, 302}, {385, 386}, {513, 520}, {1025, 1040}},
     u"zdmTray1Media", u"zdmTray32MediaExt3"},
    {{{935, 935}},  // 45
     {{0, 2}, {4, 4}},
     u"wdmWmOpaque", u"wdmWmOpaque"},
    {{{964, 964}, {965, 965}, {966, 966}},
     {{0, 4}, {16, 16}, {128, 131}, {255, 255}},
     u"wdmColorModeText", u"wdmColorModeImage"},
    {{{967, 967}, {968, 968}, {969, 969}},
     {{257, 263}, {384, 385}, {512, 515}},
     u"wdmDitherTypeText", u"wdmDitherTypeImage"},
    {{{1018, 1018}},
     {{1, 4}, {100, 124}, {200, 205}, {250, 250}, {300, 327}, {900, 901}, {10000, 11976}},
     u"wdmBuiltInFunc", u"wdmBuiltInFunc"},
};

// Checks the table in both directions: the listed items must have exactly the listed values, and
// the remaining 16-bit ids must have no list at all. The set of listed items, filled in the first
// loop, is what the second one uses to tell them apart.
TEST(ItemValueLists, EveryItemHasItsSet) {
  auto tc = MakeTestContext();
  // Holds the items met so far in all rows, so an item given twice, whether in one row or in two,
  // fails at the insert.
  std::set<INT> listed;
  for (size_t r = 0; r < std::size(kValueSets); r++) {
    const ValueSetCase &c = kValueSets[r];
    std::vector<INT> items = Expand(c.items);
    std::vector<INT> values = Expand(c.values);
    // The names are looked up through the context's item table, not through the value lists, so
    // this ties the numbers in the row to the items they are meant for.
    EXPECT_EQ(Name(&tc->context, (WORD)items.front()), c.firstName) << "row " << r;
    EXPECT_EQ(Name(&tc->context, (WORD)items.back()), c.lastName) << "row " << r;
    for (INT item : items) {
      EXPECT_TRUE(listed.insert(item).second) << "row " << r << " item " << item;
      const ItemValueList *list = ItemValueListFind((WORD)item);
      // Stops the test here, because the next lines read through the pointer.
      ASSERT_NE(list, nullptr) << "row " << r << " item " << item;
      // Items that share a set of values still have a list carrying their own id, so a row found
      // for item 17 must say 17 and not 14.
      EXPECT_EQ(list->itemId, item) << "row " << r;
      EXPECT_EQ(list->count, values.size()) << "row " << r << " item " << item;
      // Compares order as well as content. For the row that starts at item 123, the ranges give 11
      // + 2 + 17 + 19 = 49 values, and the list must hold those 49 in that sequence.
      EXPECT_EQ(Values(list), values) << "row " << r << " item " << item;
    }
  }
  // The sum of the item ranges over all rows. It catches a range that was shortened or dropped
  // here by mistake, which the scan below would otherwise report as an unexpected list.
  EXPECT_EQ(listed.size(), 259u);
  // No other id has a row.
  for (DWORD id = 0; id <= 0xffff; id++)
    if (!listed.count((INT)id)) {
      // The counter is a DWORD because a WORD would wrap from 0xffff to 0 and the loop would not
      // end. ASSERT stops at the first stray list instead of printing thousands of failures.
      ASSERT_EQ(ItemValueListFind((WORD)id), nullptr) << "item " << id;
    }
}

// Tries the edges of the ranges and the gaps between them. Item 8 allows 512 to 515 and 517 to
// 562, so 516 and 563 must be refused while 562 is accepted.
TEST(ItemValueLists, Membership) {
  struct Case {
    WORD item;
    INT value;
    BOOL allowed;
  };
  // An item without a list allows nothing, not even 0, as the rows for items 700 and 0 show. The
  // value is signed, so -1 must not pass for item 36, whose values are 0 and 1.
  const Case cases[] = {
      {14, 450, FALSE},  // 0
      {14, 2400, TRUE},
      {700, 0, FALSE},  // no row
      {0, 0, FALSE},
      {8, 255, FALSE},
      {8, 256, TRUE},  // 5
      {8, 516, FALSE},
      {8, 562, TRUE},
      {8, 563, FALSE},
      {8, 9, FALSE},  // standard sizes are not in the list
      {1018, 10000, TRUE},  // 10
      {1018, 11976, TRUE},
      {1018, 11977, FALSE},
      {1018, 5, FALSE},
      {92, 32772, TRUE},
      {92, 32773, FALSE},  // 15
      {954, 161, TRUE},
      {36, -1, FALSE},
      {36, 1, TRUE},
      {201, 255, TRUE},
      {201, 48, FALSE},  // 20
      {10206, 1024, TRUE},
      {10207, 1024, FALSE},
      {10238, 3, TRUE},
      {1156, 299, TRUE},
      {1157, 2, TRUE},  // 25
      {1157, 3, FALSE},
  };
  // The results are compared with TRUE and FALSE themselves, so a function that returned some
  // other non-zero number would fail.
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(ItemIsAllowedValue(cases[r].item, cases[r].value), cases[r].allowed) << "row " << r;
  // A null list contains nothing, so the result of a failed find can be passed straight to the
  // membership test.
  EXPECT_FALSE(ValueListContains(nullptr, 0));
  EXPECT_TRUE(ValueListContains(ItemValueListFind(13), 299));
}

struct GroupCase {
  // The group number, which is also the index of the group's row in the table.
  INT group;
  std::vector<Range> values;
};

// The rows stand in order of group number, from 0 to 12. A value may belong to several groups: 18
// is in groups 1 and 9, and groups 3 and 4 hold the same five values.
const GroupCase kGroups[] = {
    {0, {{1, 1}, {17, 17}, {20, 20}}},
    {1, {{2, 2}, {3, 3}, {18, 18}, {19, 19}, {21, 21}, {22, 22}}},
    {2, {{10004, 10009}}},
    {3, {{1, 5}}},
    {4, {{1, 5}}},
    {5, {{10001, 10011}, {10354, 10354}, {10355, 10355}}},
    {6, {{10014, 10045}}},
    {7, {{10046, 10109}, {10290, 10353}}},
    {8, {{10111, 10174}}},
    {9, {{18, 18}, {19, 19}}},
    {10, {{21, 21}, {22, 22}}},
    {11, {{17, 17}}},
    {12, {{20, 20}}},
};

TEST(ValueGroups, RowsAndMembership) {
  // Ties the rows here to the header's count, so a group added there without a row here stops the
  // test before anything else is checked.
  ASSERT_EQ(std::size(kGroups), (size_t)VALUE_GROUP_COUNT);
  for (size_t r = 0; r < std::size(kGroups); r++) {
    const ItemValueList *group = ValueGroupGet(kGroups[r].group);
    ASSERT_NE(group, nullptr) << "group " << r;
    // Group rows use the same struct as the item lists, but carry this one marker in place of an
    // item id.
    EXPECT_EQ(group->itemId, VALUE_GROUP_ITEM) << "group " << r;
    std::vector<INT> values = Expand(kGroups[r].values);
    EXPECT_EQ(Values(group), values) << "group " << r;
    for (INT v : values) EXPECT_TRUE(ValueGroupContains(kGroups[r].group, v)) << "group " << r;
    // Works because in these rows the first value is the lowest and the last is the highest. Group
    // 7 runs from 10046 to 10353 with a gap, so 10045 and 10354 are tried. Values inside the gap
    // are covered by the exact comparison above.
    EXPECT_FALSE(ValueGroupContains(kGroups[r].group, values.front() - 1)) << "group " << r;
    EXPECT_FALSE(ValueGroupContains(kGroups[r].group, values.back() + 1)) << "group " << r;
  }
  // The table ends with an empty row of the same form, which no lookup returns.
  const ItemValueList *end = ValueGroupGet(VALUE_GROUP_COUNT - 1) + 1;
  // The row is reached by stepping one past the last group, which relies on the groups lying in
  // one array. It can't be had from the lookup, since 13 is already out of range.
  EXPECT_EQ(end->itemId, VALUE_GROUP_ITEM);
  EXPECT_EQ(end->count, 0u);
  // 13 is the index of the empty end row, 14 lies past it, and -1 and the largest INT try both
  // ends of the range check. The membership test must take such a number as an empty group.
  for (INT n : {-1, 13, 14, 0x7fffffff}) {
    EXPECT_EQ(ValueGroupGet(n), nullptr) << n;
    EXPECT_FALSE(ValueGroupContains(n, 0)) << n;
    EXPECT_FALSE(ValueGroupContains(n, 1)) << n;
  }
}

// The groups that map duplex types partition the mapped types.
TEST(ValueGroups, DuplexMappings) {
  // A type that gets mapped, and the one mapping group that must hold it.
  struct Case {
    INT type;
    INT group;
  };
  const Case cases[] = {
      {18, VALUE_GROUP_DUPLEX_TO_17}, {19, VALUE_GROUP_DUPLEX_TO_17},
      {21, VALUE_GROUP_DUPLEX_TO_20}, {22, VALUE_GROUP_DUPLEX_TO_20},
      {17, VALUE_GROUP_DUPLEX_TO_19}, {20, VALUE_GROUP_DUPLEX_TO_22},
  };
  // Walks the four mapping groups by number, so their constants must stay consecutive and in this
  // order. Type 18 must be found in the first of them and in none of the other three. Group 1
  // holds 18 too, but lies outside the loop.
  for (size_t r = 0; r < std::size(cases); r++)
    for (INT g = VALUE_GROUP_DUPLEX_TO_17; g <= VALUE_GROUP_DUPLEX_TO_22; g++)
      EXPECT_EQ(ValueGroupContains(g, cases[r].type), g == cases[r].group) << "row " << r;
  // No type may be in both groups, or the edge chosen for it would depend on which group was asked
  // first. A type that is in neither, such as 0, passes.
  for (INT type = 0; type <= 40; type++)
    EXPECT_FALSE(ValueGroupContains(VALUE_GROUP_DUPLEX_LANDSCAPE_EDGE, type) &&
                 ValueGroupContains(VALUE_GROUP_DUPLEX_OTHER, type))
        << type;
}

TEST(Resolutions, TableAndLookups) {
  // In table order, which is not the order of the codes: 6 comes first and 20 last. The lookups by
  // dpi return the first match, so moving a row changes what they give.
  const ResolutionEntry expected[] = {
      {6, 200, 200},    {1, 300, 300},   {2, 400, 400},   {3, 600, 600},   {4, 1200, 1200},
      {5, 2400, 2400},  {17, 600, 600},  {18, 600, 600},  {19, 600, 600},  {33, 150, 150},
      {34, 300, 300},   {35, 300, 300},  {36, 600, 600},  {37, 1200, 1200}, {20, 600, 600},
  };
  const ResolutionEntry *table = ResolutionGetTable();
  for (size_t r = 0; r < std::size(expected); r++) {
    EXPECT_EQ(table[r].code, expected[r].code) << "row " << r;
    EXPECT_EQ(table[r].xDpi, expected[r].xDpi) << "row " << r;
    EXPECT_EQ(table[r].yDpi, expected[r].yDpi) << "row " << r;
    // Compares addresses, so the lookup must return the row of the table itself and not a copy or
    // a later row with the same code.
    EXPECT_EQ(ResolutionFindEntry(expected[r].code), &table[r]) << "row " << r;
  }
  // The table ends with code 0, which is why 0 can serve as the answer for no code in the
  // functions below.
  EXPECT_EQ(table[std::size(expected)].code, 0);
  // 0 must not find the end row. 7, 16, 21, 32 and 38 lie just outside the runs 1 to 6, 17 to 20
  // and 33 to 37. 0x10006 has 6 in its low word and would be found if the code were cut to 16
  // bits.
  for (DWORD code : {0u, 7u, 16u, 21u, 32u, 38u, 0x10006u})
    EXPECT_EQ(ResolutionFindEntry(code), nullptr) << code;

  // Both directions must match one row, so 600 by 300 gives 0 although each number occurs in the
  // table.
  struct CodeCase {
    LONG x, y;
    WORD code;
  };
  // Six rows have 600 by 600, and the answer is 3 because its row comes before those of 17, 18,
  // 19, 36 and 20. The pair 0, 0 must give 0 like the other unknown sizes.
  const CodeCase codes[] = {
      {600, 600, 3},  // 0: the first of several
      {300, 300, 1},
      {150, 150, 33},
      {1200, 1200, 4},
      {2400, 2400, 5},
      {600, 300, 0},  // 5
      {0, 600, 0},
      {600, 0, 0},
      {0, 0, 0},
      {-600, -600, 0},
  };
  for (size_t r = 0; r < std::size(codes); r++)
    EXPECT_EQ(ResolutionFindCode(codes[r].x, codes[r].y), codes[r].code) << "row " << r;

  // Walking the codes of one dpi gives them in table order.
  struct WalkCase {
    // One number is enough for the walk, since in the rows of this table xDpi and yDpi are equal.
    LONG dpi;
    std::vector<WORD> codes;
  };
  // For 600 the walk goes 3, 17, 18, 19, 36, 20. 36 comes before 20 because 20 has the last row. A
  // dpi without rows, 0 among them, gives an empty walk.
  const WalkCase walks[] = {
      {600, {3, 17, 18, 19, 36, 20}},
      {300, {1, 34, 35}},
      {1200, {4, 37}},
      {2400, {5}},
      {200, {6}},
      {150, {33}},
      {450, {}},
      {0, {}},
  };
  // Starts with the first code and feeds each code back in to get the next, until 0 comes back.
  for (size_t r = 0; r < std::size(walks); r++) {
    std::vector<WORD> got;
    // The limit of 20 keeps a walk that returns to an earlier code from running forever. It then
    // ends with too many codes and fails the comparison.
    for (WORD c = ResolutionFindFirstCode(walks[r].dpi); c != 0 && got.size() < 20;
         c = ResolutionFindNextCode(walks[r].dpi, c))
      got.push_back(c);
    EXPECT_EQ(got, walks[r].codes) << "row " << r;
  }
  // A code without a row ends the walk; the dpi need not be the code's own.
  EXPECT_EQ(ResolutionFindNextCode(600, 99), 0);
  // 0 does not mean "start from the beginning". It is a code without a row, and ends the walk like
  // 99.
  EXPECT_EQ(ResolutionFindNextCode(600, 0), 0);
  // The code gives just the place to go on from. The row of 3 is a 600 dpi row, and the next 300
  // dpi row after it is that of 34. Code 1 is also 300 dpi but stands before it.
  EXPECT_EQ(ResolutionFindNextCode(300, 3), 34);
}

// Finisher rows: option items first-last, first and second tray values (-1: none).
struct FinisherCase {
  // Both ends are included, and the items of a run share one pair of trays.
  WORD first, last;
  // -1 is a mark of this test and is turned into the table's own mark by Tray.
  INT firstTray, secondTray;
};
// In table order, which decides the winner when two finishers are installed. 10085 lies between
// two rows and belongs to neither.
const FinisherCase kFinishers[] = {
    {10049, 10049, -1, 5},  {10050, 10050, -1, 7},  {10058, 10058, 31, 32},
    {10059, 10059, 33, 34}, {10060, 10060, -1, 36}, {10061, 10061, 37, 38},
    {10074, 10077, 31, 32}, {10078, 10081, 6, 7},   {10082, 10082, 39, 40},
    {10083, 10083, 42, 43}, {10084, 10084, 44, 45}, {10086, 10089, 39, 40},
    {10090, 10093, 42, 43}, {10094, 10097, 44, 45}, {10098, 10103, -1, 33},
};

// Turns -1 into the mark that the table uses for no tray, and leaves real tray values as they are.
WORD Tray(INT v) { return v < 0 ? FINISHER_TRAY_NONE : (WORD)v; }

// Installs one finisher at a time, then none, an option that is no finisher, and two at once. An
// option counts as installed here when its item has the value 1.
TEST(FinisherTrays, InstalledFinisher) {
  size_t rows = 0;
  for (size_t r = 0; r < std::size(kFinishers); r++) {
    // rows counts items, not rows of the short table, so it grows along with item.
    for (WORD item = kFinishers[r].first; item <= kFinishers[r].last; item++, rows++) {
      // A new context for each item. In a shared one, the items set earlier would still be
      // installed and the earliest would be found again and again.
      auto tc = MakeTestContext();
      ItemSetValueById(&tc->context, item, 1);
      // Makes sure that the value was stored, so that a failure below points to the tray table and
      // not to the setting of the item.
      ASSERT_EQ(ItemGetValueById(&tc->context, item, nullptr), 1u) << "item " << item;
      // The result is read without a null check because the lookup answers with the end row when
      // it finds nothing, as tested below.
      const FinisherTrayRow *row = FinisherTrayFindInstalled(&tc->context);
      EXPECT_EQ(row->item, item) << "row " << r;
      EXPECT_EQ(row->firstTray, Tray(kFinishers[r].firstTray)) << "item " << item;
      EXPECT_EQ(row->secondTray, Tray(kFinishers[r].secondTray)) << "item " << item;
    }
  }
  // The 15 short rows expand to 35 items: nine single items, five runs of four and one run of six.
  EXPECT_EQ(rows, 35u);

  // Nothing installed, or only an option that is not a finisher: the end row.
  auto tc = MakeTestContext();
  // The first pass installs nothing. The second installs 10085, the id just between the finishers
  // 10084 and 10086.
  for (WORD other : {(WORD)0, (WORD)10085}) {
    if (other) ItemSetValueById(&tc->context, other, 1);
    const FinisherTrayRow *end = FinisherTrayFindInstalled(&tc->context);
    // The end row is told by its item. Its trays are 0 and not the no-tray mark, so a caller has
    // to test the item before it uses the trays.
    EXPECT_EQ(end->item, FINISHER_TRAY_NONE) << other;
    EXPECT_EQ(end->firstTray, 0) << other;
    EXPECT_EQ(end->secondTray, 0) << other;
  }
  // A null context is accepted and counts as one with nothing installed.
  EXPECT_EQ(FinisherTrayFindInstalled(nullptr)->item, FINISHER_TRAY_NONE);
  // Two installed: the earlier row wins.
  ItemSetValueById(&tc->context, 10103, 1);
  // Set in the reverse of table order, so the result shows that the position in the table decides
  // and not the order in which the items were set.
  ItemSetValueById(&tc->context, 10058, 1);
  EXPECT_EQ(FinisherTrayFindInstalled(&tc->context)->item, 10058);
}

// Builds the two sets of values from the short rows and compares them with the function for each
// value up to 300. A value can be in both: 33 is the first tray of 10059 and the second tray of
// 10098 to 10103.
TEST(FinisherTrays, TrayValues) {
  std::set<DWORD> firsts, seconds;
  for (const FinisherCase &c : kFinishers) {
    // Rows without a first tray are skipped, or -1 would enter the set as a huge number. The
    // second tray needs no such test, since each row has one.
    if (c.firstTray >= 0) firsts.insert((DWORD)c.firstTray);
    seconds.insert((DWORD)c.secondTray);
  }
  for (DWORD v = 0; v <= 300; v++) {
    // A set counts a value as 0 or 1, which matches FALSE and TRUE exactly.
    EXPECT_EQ(FinisherTrayIsValue(v, FINISHER_TRAY_FIRST), (BOOL)firsts.count(v)) << v;
    EXPECT_EQ(FinisherTrayIsValue(v, FINISHER_TRAY_SECOND), (BOOL)seconds.count(v)) << v;
    // With a selector that is neither of the two, no value is accepted, whatever trays it belongs
    // to.
    for (DWORD which : {0u, 0x10u, 0x60u, 0x80u})
      EXPECT_FALSE(FinisherTrayIsValue(v, which)) << v << " " << which;
  }
  // The none mark and the end row's values are no tray values.
  EXPECT_FALSE(FinisherTrayIsValue(FINISHER_TRAY_NONE, FINISHER_TRAY_FIRST));
  EXPECT_FALSE(FinisherTrayIsValue(0, FINISHER_TRAY_FIRST));
  EXPECT_FALSE(FinisherTrayIsValue(0, FINISHER_TRAY_SECOND));
  // The low word is 5, the second tray of 10049. The value must be compared at full width.
  EXPECT_FALSE(FinisherTrayIsValue(0x10005, FINISHER_TRAY_SECOND));
}

// Reads the table through its count, unlike the tables here that are walked to an end row.
TEST(NupTable, Rows) {
  DWORD count = 0;
  const NupTableRow *rows = CapsGetNupTable(&count);
  // Must hold before the loop, which reads five rows.
  ASSERT_EQ(count, 5u);
  const NupTableRow expected[] = {{0, 1}, {1, 2}, {2, 4}, {3, 9}, {4, 16}};
  for (size_t r = 0; r < std::size(expected); r++) {
    EXPECT_EQ(rows[r].kind, expected[r].kind) << "row " << r;
    EXPECT_EQ(rows[r].pagesPerSheet, expected[r].pagesPerSheet) << "row " << r;
  }
  // The count is optional: with a null pointer the same table comes back.
  EXPECT_EQ(CapsGetNupTable(nullptr), rows);
}

// One row of a map in short form, without the reserved field.
struct CodePair {
  DWORD device;
  WORD value;
};

// The rows of a map before its end row.
std::vector<CodePair> MapRows(const BidiCodeMapEntry *table) {
  std::vector<CodePair> rows;
  // The end is told by the value and not by the device code. Code 0 is a real row in the paper and
  // media maps, {0, 2048}, and a test for code 0 would stop there at once.
  for (const BidiCodeMapEntry *e = table; e->value != 0; e++) {
    EXPECT_EQ(e->reserved, 0);
    rows.push_back({e->deviceCode, e->value});
  }
  return rows;
}

// Compares a map with the expected rows in order, then looks up every device code both ways:
// each listed code gives the value of its first row, and no code outside the rows gives any.
void ExpectMap(const BidiCodeMapEntry *table, const std::vector<CodePair> &expected,
               const char *what) {
  std::vector<CodePair> rows = MapRows(table);
  // Stops this helper only, so the caller goes on with its next map. The loop below needs equal
  // sizes to index both vectors.
  ASSERT_EQ(rows.size(), expected.size()) << what;
  for (size_t r = 0; r < rows.size(); r++) {
    EXPECT_EQ(rows[r].device, expected[r].device) << what << " row " << r;
    EXPECT_EQ(rows[r].value, expected[r].value) << what << " row " << r;
  }
  for (DWORD code = 0; code <= 1000; code++) {
    // Finds the first expected row with this code, the same rule the lookup must follow. For media
    // code 6 that is 257, although a later row has 292.
    auto it = std::find_if(expected.begin(), expected.end(),
                           [&](const CodePair &p) { return p.device == code; });
    // 0 can stand for "not found" because no row has the value 0: that value ends the map.
    WORD want = it == expected.end() ? 0 : it->value;
    EXPECT_EQ(BidiCodeMapLookup(code, table), want) << what << " code " << code;
  }
  // Adds a bit above the low word to a code that is listed. A lookup that compared 16 bits would
  // find the row. The expected rows must not be empty, since the first one is read here.
  EXPECT_EQ(BidiCodeMapLookup(0x10000 + expected.front().device, table), 0) << what;
}

// In row order; a device code listed twice keeps both rows.
const std::vector<CodePair> kPaperRows = {
    {0, 2048}, {23, 1}, {58, 3}, {21, 5}, {27, 6}, {25, 7},  // 0
    {69, 512}, {72, 66}, {5, 8}, {9, 9}, {13, 11}, {73, 269},  // 6
    {7, 12}, {11, 13}, {75, 518}, {62, 14}, {31, 28}, {33, 31},  // 12
    {52, 37}, {34, 43}, {70, 82}, {17, 70}, {15, 88}, {28, 513},  // 18
    {60, 514}, {53, 20}, {32, 27}, {64, 517}, {66, 93}, {1, 2049},  // 24
    {2, 449}, {90, 267}, {91, 268}, {92, 270}, {93, 271}, {257, 538},  // 30
    {258, 533}, {259, 529}, {260, 527}, {261, 525}, {270, 536}, {271, 532},  // 36
    {272, 528}, {273, 526}, {103, 541}, {104, 542}, {106, 544}, {108, 545},  // 42
    {110, 546}, {111, 547}, {112, 548}, {274, 552}, {275, 553}, {276, 554},  // 48
    {277, 555}, {278, 556}, {279, 557}, {280, 558}, {281, 559}, {282, 560},  // 54
    {283, 561}, {284, 562},  // 60
};
// Gives the values of the paper map under other device codes: value 8 has code 5 there and 4 here.
// The two maps share just the codes 0, 1 and 2, with the same values. Some papers, such as 513,
// have no row here.
const std::vector<CodePair> kPaperRotatedRows = {
    {0, 2048}, {22, 1}, {57, 3}, {20, 5}, {26, 6}, {24, 7},  // 0
    {56, 512}, {88, 268}, {86, 66}, {4, 8}, {8, 9}, {12, 11},  // 6
    {89, 271}, {87, 269}, {6, 12}, {10, 13}, {61, 14}, {81, 28},  // 12
    {82, 31}, {80, 37}, {78, 43}, {71, 82}, {16, 70}, {14, 88},  // 18
    {59, 514}, {79, 20}, {83, 27}, {63, 517}, {65, 93}, {105, 542},  // 24
    {107, 544}, {109, 545}, {74, 518}, {1, 2049}, {2, 449},  // 30
};
// Codes 4 and 6 are listed twice. Both rows of 4 give 263, but those of 6 give 257 and then 292,
// so the order of the rows matters for 6. Different codes may also share a value, as 9 and 22 do
// with 264.
const std::vector<CodePair> kMediaRows = {
    {0, 2048}, {1, 1}, {3, 2}, {6, 257}, {5, 258}, {2, 260},  // 0
    {13, 262}, {4, 263}, {9, 264}, {10, 265}, {11, 266}, {12, 267},  // 6
    {14, 268}, {15, 269}, {16, 270}, {20, 271}, {18, 513}, {19, 515},  // 12
    {8, 272}, {21, 3}, {22, 264}, {23, 279}, {4, 263}, {24, 274},  // 18
    {25, 517}, {26, 280}, {27, 281}, {28, 282}, {29, 283}, {30, 284},  // 24
    {31, 285}, {32, 286}, {33, 287}, {34, 288}, {7, 294}, {6, 292},  // 30
    {17, 293}, {39, 297}, {40, 291}, {41, 298}, {36, 276}, {37, 275},  // 36
    {38, 259}, {43, 302}, {44, 519}, {42, 299}, {45, 520}, {100, 1025},  // 42
    {101, 1026}, {102, 1027}, {103, 1028}, {104, 1029}, {105, 1030}, {106, 1031},  // 48
    {107, 1032}, {108, 1033}, {109, 1034}, {110, 1035}, {111, 1036}, {112, 1037},  // 54
    {113, 1038}, {114, 1039}, {115, 1040},  // 60
};

TEST(BidiCodeMaps, PaperAndMedia) {
  ExpectMap(BidiGetPaperMap(nullptr), kPaperRows, "paper");
  ExpectMap(BidiGetPaperMapRotated(nullptr), kPaperRotatedRows, "rotated paper");
  ExpectMap(BidiGetMediaMap(nullptr), kMediaRows, "media");
  // A reported code 0 means no known paper; codes listed twice take their first row.
  EXPECT_EQ(BidiCodeMapLookup(0, BidiGetPaperMap(nullptr)), BIDI_NO_PAPER);
  EXPECT_EQ(BidiCodeMapLookup(0, BidiGetPaperMapRotated(nullptr)), BIDI_NO_PAPER);
  EXPECT_EQ(BidiCodeMapLookup(0, BidiGetMediaMap(nullptr)), BIDI_NO_PAPER);
  // Code 1 has its own value for no paper, in the rotated map as well. In the media map the same
  // code is an ordinary value, 1.
  EXPECT_EQ(BidiCodeMapLookup(1, BidiGetPaperMap(nullptr)), BIDI_NO_PAPER_2);
  EXPECT_EQ(BidiCodeMapLookup(6, BidiGetMediaMap(nullptr)), 257);
  EXPECT_EQ(BidiCodeMapLookup(4, BidiGetMediaMap(nullptr)), 263);
  // Without a map, no code is known and the answer is 0.
  EXPECT_EQ(BidiCodeMapLookup(3, nullptr), 0);
}

// Names the option items and takes their ids from the context, so the expected rows follow the
// item table.
TEST(BidiCodeMaps, InstalledOptions) {
  auto tc = MakeTestContext();
  struct Case {
    DWORD device;
    const char16_t *item;
  };
  // Codes 105, 106 and 30 all lead to one item, so this map alone can't tell them apart. The
  // number behind them is set by ItemSetOneStepOptionNum, tested further down.
  const Case cases[] = {
      {1, u"zdmSourceOptionTypeDuplex"},    {104, u"zdmSourceOptionTypeLCT1"},
      {102, u"zdmSourceOptionTypeBank"},    {16, u"zdmSourceOptionTypeMulti"},
      {105, u"zdmSourceOptionType1Step"},   {106, u"zdmSourceOptionType1Step"},
      {30, u"zdmSourceOptionType1Step"},    {6, u"zdmOutputOptionTypeOutside"},
      {31, u"zdmOutputOptionTypeUpperBin"}, {3, u"zdmOutputOptionTypeHDD"},
  };
  std::vector<CodePair> expected;
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemRow *row = ItemFindByName(&tc->context, cases[r].item);
    // The id is read from the row next, so a missing item has to end the test.
    ASSERT_NE(row, nullptr) << "row " << r;
    expected.push_back({cases[r].device, row->id});
  }
  ExpectMap(BidiGetOptionMap(148), expected, "options");
  // The same map, by address, comes back for both arguments.
  EXPECT_EQ(BidiGetOptionMap(0), BidiGetOptionMap(148));
}

// Tray maps by device tray code: the items of each family and the tray value.
struct TrayCase {
  DWORD device;
  // Names of items, one for each family of per-tray items. The tests turn them into ids.
  const char16_t *field, *orient, *paper, *media, *lock;
  // A tray value and not an item name, so it is compared with the map directly.
  WORD source;
};
// Four of the common rows, repeated with the same items and tray values.
const TrayCase kModelTrays[] = {
    {3, u"zdmTrayField0", u"zdmTrayOrient0", u"zdmTray1Paper",
     u"zdmTray1Media", u"zdmTrayLock0", 1},
    {4, u"zdmTrayField1", u"zdmTrayOrient1", u"zdmTray2Paper",
     u"zdmTray2Media", u"zdmTrayLock1", 3},
    {5, u"zdmTrayField2", u"zdmTrayOrient2", u"zdmTray3Paper",
     u"zdmTray3Media", u"zdmTrayLock2", 2},
    {2, u"zdmTrayField28", u"zdmTrayOrient28", u"zdmTray29PaperMulti",
     u"zdmTray29MediaMulti", u"zdmTrayLock28", 4},
};
// Codes 4 and 12 share the items of one tray but have the tray values 3 and 5, while 7 and 11
// agree in everything. Codes 1 and 2 have different items and the same tray value 4. The numbers
// in the field, orient and lock names start at 0 and those in the paper and media names at 1, so
// zdmTrayField0 goes with zdmTray1Paper.
const TrayCase kCommonTrays[] = {
    {3, u"zdmTrayField0", u"zdmTrayOrient0", u"zdmTray1Paper",
     u"zdmTray1Media", u"zdmTrayLock0", 1},
    {4, u"zdmTrayField1", u"zdmTrayOrient1", u"zdmTray2Paper",
     u"zdmTray2Media", u"zdmTrayLock1", 3},
    {12, u"zdmTrayField1", u"zdmTrayOrient1", u"zdmTray2Paper",
     u"zdmTray2Media", u"zdmTrayLock1", 5},
    {5, u"zdmTrayField2", u"zdmTrayOrient2", u"zdmTray3Paper",
     u"zdmTray3Media", u"zdmTrayLock2", 2},
    {6, u"zdmTrayField3", u"zdmTrayOrient3", u"zdmTray4Paper",
     u"zdmTray4Media", u"zdmTrayLock3", 256},
    {8, u"zdmTrayField5", u"zdmTrayOrient5", u"zdmTray6Paper",
     u"zdmTray6Media", u"zdmTrayLock5", 262},
    {9, u"zdmTrayField6", u"zdmTrayOrient6", u"zdmTray7Paper",
     u"zdmTray7Media", u"zdmTrayLock6", 263},
    {7, u"zdmTrayField25", u"zdmTrayOrient25", u"zdmTray26PaperLCT1",
     u"zdmTray26MediaLCT1", u"zdmTrayLock25", 11},
    {11, u"zdmTrayField25", u"zdmTrayOrient25", u"zdmTray26PaperLCT1",
     u"zdmTray26MediaLCT1", u"zdmTrayLock25", 11},
    {1, u"zdmTrayField27", u"zdmTrayOrient27", u"zdmTray28PaperManual",
     u"zdmTray28MediaManual", u"zdmTrayLock27", 4},
    {2, u"zdmTrayField28", u"zdmTrayOrient28", u"zdmTray29PaperMulti",
     u"zdmTray29MediaMulti", u"zdmTrayLock28", 4},
    {101, u"zdmTrayField29", u"zdmTrayOrient29", u"zdmTray30PaperExt1",
     u"zdmTray30MediaExt1", u"zdmTrayLock29", 286},
    {70, u"zdmTrayField13", u"zdmTrayOrient13", u"zdmTray14Paper",
     u"zdmTray14Media", u"zdmTrayLock13", 298},
};

void ExpectTrayMaps(const DriverContext *context, const TrayCase *cases, size_t count,
                    const BidiCodeMapEntry *const maps[6], const char *what) {
  // Pointers to the name members, so that one loop can serve all five families. Their order must
  // be that of the first five maps passed in; the sixth map, the tray values, has no names.
  const char16_t *TrayCase::*const families[5] = {&TrayCase::field, &TrayCase::orient,
                                                  &TrayCase::paper, &TrayCase::media,
                                                  &TrayCase::lock};
  for (int f = 0; f < 6; f++) {
    std::vector<CodePair> expected;
    for (size_t r = 0; r < count; r++) {
      WORD value = cases[r].source;
      if (f < 5) {
        ItemRow *row = ItemFindByName(context, cases[r].*families[f]);
        // A missing item is reported but does not stop the loop. It becomes 0 in the next line,
        // and the lookup below then fails for that tray as well.
        EXPECT_NE(row, nullptr) << what << " family " << f << " row " << r;
        value = row ? row->id : 0;
      }
      expected.push_back({cases[r].device, value});
    }
    // The rows are compared as a set: each device code is listed once.
    std::vector<CodePair> rows = MapRows(maps[f]);
    // Equal sizes, together with a successful lookup of each expected code, leave no room for an
    // extra or repeated row, since the expected codes are all different.
    ASSERT_EQ(rows.size(), count) << what << " family " << f;
    for (const CodePair &p : expected)
      EXPECT_EQ(BidiCodeMapLookup(p.device, maps[f]), p.value)
          << what << " family " << f << " code " << p.device;
    // The codes outside the rows must give nothing. This also shows that a tray of one map is not
    // found in the other: code 12 is in the common maps but must be unknown to the model's.
    for (DWORD code = 0; code <= 1000; code++) {
      bool listed = std::any_of(expected.begin(), expected.end(),
                                [&](const CodePair &p) { return p.device == code; });
      if (!listed) {
        EXPECT_EQ(BidiCodeMapLookup(code, maps[f]), 0) << what << " code " << code;
      }
    }
  }
}

TEST(BidiCodeMaps, Trays) {
  auto tc = MakeTestContext();
  const DriverContext *c = &tc->context;
  // The order field, orient, paper, media, lock, source is the one ExpectTrayMaps counts on. The
  // model's array below has it too.
  const BidiCodeMapEntry *const common[6] = {
      BidiGetTrayFieldMap(c), BidiGetTrayOrientMap(c), BidiGetTrayPaperMap(c),
      BidiGetTrayMediaMap(c), BidiGetTrayLockMap(c),   BidiGetTraySourceMap(c)};
  const BidiCodeMapEntry *const model[6] = {
      BidiGetModelTrayFieldMap(c), BidiGetModelTrayOrientMap(c), BidiGetModelTrayPaperMap(c),
      BidiGetModelTrayMediaMap(c), BidiGetModelTrayLockMap(c),   BidiGetModelTraySourceMap(c)};
  ExpectTrayMaps(c, kCommonTrays, std::size(kCommonTrays), common, "common");
  ExpectTrayMaps(c, kModelTrays, std::size(kModelTrays), model, "model");
  // The model's maps are not empty, so they are the ones used.
  for (int f = 0; f < 6; f++) EXPECT_NE(model[f][0].value, 0) << f;
  // Slot n of each family is the family's first item + n.
  const WORD firsts[5] = {10111, 10143, 10175, 10207, 10239};
  // Device code 101 belongs to slot 29, so the field item is 10111 + 29 = 10140.
  EXPECT_EQ(BidiCodeMapLookup(101, common[0]), firsts[0] + 29);
  for (int f = 0; f < 5; f++) {
    // Device code 3 is slot 0, so it gives the family's first item itself.
    EXPECT_EQ(BidiCodeMapLookup(3, common[f]), firsts[f]) << f;
    EXPECT_EQ(BidiCodeMapLookup(101, common[f]), firsts[f] + 29) << f;
    // Device code 2 is slot 28: for the paper family, 10175 + 28 = 10203.
    EXPECT_EQ(BidiCodeMapLookup(2, model[f]), firsts[f] + 28) << f;
  }
}

// Checks a yes-or-no list of device codes by trying the codes up to 300, so an extra code in that
// range fails as well as a missing one.
TEST(BidiCodeMaps, ListedOptionCodes) {
  const DWORD listed[] = {132, 133, 134, 142, 137, 138, 12, 145};
  for (DWORD code = 0; code <= 300; code++) {
    bool want = std::find(std::begin(listed), std::end(listed), code) != std::end(listed);
    EXPECT_EQ(BidiIsListedOptionCode(code), (BOOL)want) << code;
  }
  // 132 is listed, but not with a bit set above the low word.
  EXPECT_FALSE(BidiIsListedOptionCode(0x10000 + 132));
}

// Several device codes can report the same option, and the highest number they stand for must win
// in any order. 105 and 30 stand for 1, 106 for 2. The state remembers the number reached so far,
// and item 10110 is written just when a code raises it.
TEST(BidiCodeMaps, OneStepOptionNumber) {
  constexpr WORD kItem = 10023;    // zdmSourceOptionType1Step
  constexpr WORD kNumber = 10110;  // zdm1StepOptionNum
  struct Case {
    WORD item;
    // What earlier codes have already reached before the first call of the row.
    DWORD state;
    std::vector<DWORD> codes;
    ULONGLONG number;  // item 10110 afterwards
    DWORD finalState;
  };
  // Codes 106 then 105 leave 2, since 105 doesn't lower it. In the rows that start at state 1 or 2
  // with a code for the same number, nothing is raised, so the item keeps the 0 of a new context
  // although the state is not 0. Another item, even 10110 itself, is ignored together with its
  // codes.
  const Case cases[] = {
      {kItem, 0, {105}, 1, 1},  // 0
      {kItem, 0, {30}, 1, 1},
      {kItem, 0, {106}, 2, 2},
      {kItem, 0, {105, 106}, 2, 2},
      {kItem, 0, {106, 105}, 2, 2},
      {kItem, 0, {30, 105}, 1, 1},  // 5
      {kItem, 0, {106, 30, 105}, 2, 2},
      {kItem, 1, {105}, 0, 1},
      {kItem, 1, {106}, 2, 2},
      {kItem, 2, {106}, 0, 2},
      {kItem, 0, {1, 104, 0}, 0, 0},  // 10: codes of other options
      {10014, 0, {105, 106}, 0, 0},   // another item
      {10110, 0, {106}, 0, 0},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeTestContext();
    // One variable is passed to all calls of a row, which is how the later codes know what the
    // earlier ones gave.
    DWORD state = cases[r].state;
    for (DWORD code : cases[r].codes)
      ItemSetOneStepOptionNum(cases[r].item, code, &state, &tc->context);
    EXPECT_EQ(ItemGetValueById(&tc->context, kNumber, nullptr), cases[r].number) << "row " << r;
    EXPECT_EQ(state, cases[r].finalState) << "row " << r;
  }
  auto tc = MakeTestContext();
  // Without a state there is nothing to compare with, and the item stays unset.
  ItemSetOneStepOptionNum(kItem, 105, nullptr, &tc->context);
  EXPECT_EQ(ItemGetValueById(&tc->context, kNumber, nullptr), 0u);
}

TEST(PaperClassList, ListAndMembership) {
  const WORD *list = PaperGetClassList();
  // The last 0 is the end mark and is compared too, because readers of the list rely on it to
  // stop.
  const WORD expected[] = {8, 12, 3, 517, 0};
  for (size_t i = 0; i < std::size(expected); i++) EXPECT_EQ(list[i], expected[i]) << i;
  // The default output decides whether the list applies at all; the paper is then looked up in it.
  struct Case {
    WORD defaultOutput;
    LONG paper;
    BOOL in;
  };
  // Paper 517 is in for the default outputs 9 and 1 but out for 8 and 3. The default output itself
  // is not in unless the list names it, so 9 with paper 9 is FALSE.
  const Case cases[] = {
      {9, 8, TRUE},  // 0: A4 default output
      {9, 12, TRUE},
      {9, 3, TRUE},
      {9, 517, TRUE},
      {9, 9, FALSE},
      {9, 0, FALSE},  // 5: the end mark is no paper
      {1, 517, TRUE},  // Letter default output
      {1, 1, FALSE},
      {8, 8, FALSE},  // A3 and Tabloid default outputs take nothing
      {8, 12, FALSE},
      {8, 3, FALSE},  // 10
      {8, 517, FALSE},
      {3, 8, FALSE},
      {3, 1027, FALSE},
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(PaperIsInClassListFor(cases[r].defaultOutput, cases[r].paper), cases[r].in)
        << "row " << r;
}

// Passes the answer for the current row to the handler below, whose arguments don't carry it. It
// must be set before the default output size is asked for.
ULONGLONG gDefaultSizeAnswer = 0;
INT AnswerDefaultSize(DriverContext *, DWORD code, void *record, void *) {
  // The record is taken for a NotifyAnswer under this one code. For other codes its type is not
  // known here, so it is left alone.
  if (code == FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE)
    ((NotifyAnswer *)record)->answer = gDefaultSizeAnswer;
  return 0;
}
// One feature with just its last handler filled in. The others are null, so the notification is
// all that this set answers.
const FeatureHandlerSet kAnswerSet[] = {{0, nullptr, nullptr, nullptr, AnswerDefaultSize}};

// The context's default output paper decides: A4 and Letter take the list, A3 and Tabloid
// nothing.
TEST(PaperClassList, ByDefaultOutputOfTheContext) {
  struct Case {
    DWORD driverType;  // with a locale, non-zero gives letter sizes
    ULONGLONG answer;  // 1 asks for the small default output
    DWORD defaultOutput;
  };
  const Case cases[] = {
      {0, 1, PAPER_A4},
      {0, 0, PAPER_A3},
      {1, 1, PAPER_LETTER},
      {1, 0, PAPER_TABLOID},
  };
  // The list as a set, without its end mark, so that paper 0 is expected to be refused.
  const std::set<LONG> list = {8, 12, 3, 517};
  for (size_t r = 0; r < std::size(cases); r++) {
    auto tc = MakeTestContext();
    DriverContext *c = &tc->context;
    // The handler has to be in place before the size is asked for, because its answer chooses
    // between the small and the large default output.
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(c, kAnswerSet, 1));
    gDefaultSizeAnswer = cases[r].answer;
    ItemSetValueById(c, 242, cases[r].driverType);  // zdmDriverType
    ItemSetValueById(c, 172, 1);                    // zdmLocaleID
    // Checks the starting point first. If the context gave another default output, the paper loop
    // would fail for a reason that has nothing to do with the list.
    ASSERT_EQ(PaperGetDefaultOutputSize(c), cases[r].defaultOutput) << "row " << r;
    bool takesList = cases[r].defaultOutput == PAPER_A4 || cases[r].defaultOutput == PAPER_LETTER;
    // Goes well past 517, the largest paper in the list. For the A3 and Tabloid rows the whole
    // range must be refused, the listed papers included.
    for (LONG paper = 0; paper <= 1100; paper++)
      EXPECT_EQ(PaperIsInClassList(c, paper), (BOOL)(takesList && list.count(paper)))
          << "row " << r << " paper " << paper;
    // Each pass creates its own handlers, so they are freed here, while the context they belong to
    // still exists.
    FeatureHandlersFree(c);
  }
}

TEST(PageTables, HomeControls) {
  // In table order, as the rows are compared by index. An item has one row, while many items share
  // a page: six of these are on 1002.
  const HomeControlRow expected[] = {
      {13, 1002, 2007},  {54, 1002, 2064},  {53, 1002, 2066},  {8, 1002, 2017},
      {46, 1002, 2053},  {209, 1002, 2041}, {65, 1042, 2071},  {64, 1042, 2073},
      {128, 1038, 2633}, {129, 1038, 2635}, {37, 1001, 2001},
  };
  // Stops before the loop would read past a shorter table.
  ASSERT_EQ(ItemGetHomeControlCount(), (LONG)std::size(expected));
  const HomeControlRow *table = ItemGetHomeControlTable();
  for (size_t r = 0; r < std::size(expected); r++) {
    EXPECT_EQ(table[r].itemId, expected[r].itemId) << "row " << r;
    EXPECT_EQ(table[r].pageId, expected[r].pageId) << "row " << r;
    EXPECT_EQ(table[r].controlId, expected[r].controlId) << "row " << r;
    // The address shows that the search ends at this very row, so an item listed twice would fail
    // at its second row.
    EXPECT_EQ(ItemFindHomeControl(expected[r].itemId), &table[r]) << "row " << r;
  }
  // 7 and 9 surround item 8 and 55 follows 54. 10023 is a real item that has no row here. 0 and
  // 0xffff are the ends of the id range.
  for (WORD item : {0, 1, 7, 9, 55, 10023, 0xffff})
    EXPECT_EQ(ItemFindHomeControl(item), nullptr) << item;
}

TEST(PageTables, AbsentKeysAndSettingsPages) {
  auto tc = MakeTestContext();
  // The two items are recognised by name, so the test holds wherever they stand in the item table.
  // Ids without a name come out as an empty string and must answer FALSE.
  for (DWORD id = 0; id <= 0xffff; id++) {
    std::u16string name = Name(&tc->context, (WORD)id);
    bool want = name == u"zdmCopyProtectChar" || name == u"wdmAuthenticationUserName";
    ASSERT_EQ(ItemNeedsAbsentKeyTest((WORD)id), (BOOL)want) << id;
  }
  struct Case {
    WORD page;
    BOOL changes;
  };
  // Pages 1020 and 1025 are the exceptions, tried together with their neighbours on both sides. A
  // page number that is not known, such as 0 or 0xffff, counts as one that changes settings.
  const Case cases[] = {
      {1020, FALSE}, {1025, FALSE}, {1001, TRUE}, {1002, TRUE},
      {1019, TRUE},  {1021, TRUE},  {1024, TRUE}, {1026, TRUE},
      {0, TRUE},     {0xffff, TRUE},
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(PageChangesSettings(cases[r].page), cases[r].changes) << "row " << r;
}

// Builds the three item names of each slot from its number and compares them with the names of the
// ids in the table, so a row that points to another slot's item is noticed.
TEST(PageTables, CustomMediaSlots) {
  auto tc = MakeTestContext();
  const CustomMediaSlot *slots = CustomMediaGetSlotTable();
  for (WORD n = 1; n <= CUSTOM_MEDIA_SLOT_COUNT; n++) {
    // Slots count from 1 and the array from 0.
    const CustomMediaSlot &s = slots[n - 1];
    std::string digits = std::to_string(n);
    // The digits are plain ASCII, so widening them one by one gives the right UTF-16 text.
    std::u16string num(digits.begin(), digits.end());
    EXPECT_EQ(s.slot, n);
    // The value ids run on without a gap: slot 3 has 13708 + 3 - 1 = 13710.
    EXPECT_EQ(s.valueId, 13708 + n - 1) << n;
    EXPECT_EQ(Name(&tc->context, s.quotItem), u"wdmCustomMedia" + num + u"Quot") << n;
    EXPECT_EQ(Name(&tc->context, s.nameItem), u"wdmCustomMedia" + num + u"Name") << n;
    // This name is built differently from the other two: for slot 3 it is wdmMedia3NameCharSet,
    // without "Custom" and with the number in the middle.
    EXPECT_EQ(Name(&tc->context, s.charSetItem), u"wdmMedia" + num + u"NameCharSet") << n;
  }
  // One more row follows the slots, and its value id of 0 marks the end.
  EXPECT_EQ(slots[CUSTOM_MEDIA_SLOT_COUNT].valueId, 0);
  // Fixes the first and the last item by number, since the names above would still agree if all
  // the items moved together.
  EXPECT_EQ(slots[0].quotItem, 1496);
  EXPECT_EQ(slots[CUSTOM_MEDIA_SLOT_COUNT - 1].charSetItem, 1543);
}

}  // namespace

}  // namespace test_lookup_tables
