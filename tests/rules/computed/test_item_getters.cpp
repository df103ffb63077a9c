// Cached item getters: the item each getter reads on each model, the remembered rows and their
// lifetime, and the presence tests of the finisher families.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "rules/computed/item_getters.h"
#include "tests/rules/computed/computed_test_context.h"

namespace test_item_getters {

namespace {

using computedtest::MakeModelContext;
using computedtest::Set;

// All getters share this signature and widen their result to ULONGLONG, whatever the width of the
// item, which lets one table call them all.
typedef ULONGLONG (*Getter)(const DriverContext *);

struct GetterCase {
  Getter getter;
  // Printed on failure, and also the key by which the slot test tells getters apart. The item name
  // could not serve as that key, since two getters may read one item.
  const char *getterName;
  // Used to build the context in the per-model test; the slot test ignores it.
  WORD model;
  const char16_t *item;  // the item the getter reads on that model
};

// Expands to two initialisers, the function and its name as text, so a row of three written parts
// fills the four fields of GetterCase.
#define G(name) CalcGet##name, #name
// A getter has several rows where the model decides the item: Tray5Paper reads zdmTray26PaperLCT1
// on 148 and 162 but zdmTray5Paper on 144 and 150. The slot test walks the same table and compares
// the number of distinct cached getters with WORK_GETTER_SLOTS, so removing a getter's last row
// makes that test fail.
const GetterCase kGetterCases[] = {
    {G(Orientation),                     148, u"dmOrientation"},  // 0
    {G(DefaultSource),                   148, u"dmDefaultSource"},
    {G(CoverInputTray),                  148, u"zdmCoverInputTray"},
    {G(MPInputTray),                     148, u"zdmMPInputTray"},
    {G(BackCoverInputTray),              148, u"zdmBackCoverInputTray"},
    {G(ChapterTray),                     148, u"wdmChapterTray"},  // 5
    {G(ReverseCoverInputTray),           148, u"zdmReverseCoverInputTray"},
    {G(FuncSelectStaple),                148, u"zdmFuncSelectStaple"},
    {G(StapleType),                      148, u"zdmStapleType"},
    {G(FuncSelectPunch),                 148, u"zdmFuncSelectPunch"},
    {G(PunchType),                       148, u"zdmPunchType"},  // 10
    {G(FuncSelectNup),                   148, u"zdmFuncSelectNup"},
    {G(NUPType),                         148, u"zdmNUPType"},
    {G(FuncSelectDuplex),                148, u"zdmFuncSelectDuplex"},
    {G(DuplexType),                      148, u"zdmDuplexType"},
    {G(Tray1Paper),                      148, u"zdmTray1Paper"},  // 15
    {G(Tray2Paper),                      148, u"zdmTray2Paper"},
    {G(Tray3Paper),                      148, u"zdmTray3Paper"},
    {G(Tray4Paper),                      148, u"zdmTray4Paper"},
    {G(Tray5Paper),                      148, u"zdmTray26PaperLCT1"},
    {G(Tray5Paper),                      144, u"zdmTray5Paper"},  // 20
    {G(Tray5Paper),                      150, u"zdmTray5Paper"},
    {G(Tray5Paper),                      162, u"zdmTray26PaperLCT1"},
    {G(Tray6Paper),                      148, u"zdmTray6Paper"},
    {G(Tray7Paper),                      148, u"zdmTray7Paper"},
    {G(Tray26PaperLCT1),                 150, u"zdmTray26PaperLCT1"},  // 25
    {G(Tray28PaperManual),               148, u"zdmTray28PaperManual"},
    {G(Tray29PaperMulti),                148, u"zdmTray29PaperMulti"},
    {G(Tray30PaperExt1),                 148, u"zdmTray30PaperExt1"},
    {G(TrayOrient0),                     148, u"zdmTrayOrient0"},
    {G(TrayOrient1),                     148, u"zdmTrayOrient1"},  // 30
    {G(TrayOrient2),                     148, u"zdmTrayOrient2"},
    {G(TrayOrient3),                     148, u"zdmTrayOrient3"},
    {G(TrayOrient4),                     148, u"zdmTrayOrient25"},
    {G(TrayOrient4),                     144, u"zdmTrayOrient4"},
    {G(TrayOrient4),                     150, u"zdmTrayOrient4"},  // 35
    {G(TrayOrient5),                     148, u"zdmTrayOrient5"},
    {G(TrayOrient6),                     148, u"zdmTrayOrient6"},
    {G(TrayOrient25),                    144, u"zdmTrayOrient25"},
    {G(TrayOrient27),                    148, u"zdmTrayOrient27"},
    {G(TrayOrient28),                    148, u"zdmTrayOrient28"},  // 40
    {G(TrayOrient29),                    148, u"zdmTrayOrient29"},
    {G(TrayLock0),                       148, u"zdmTrayLock0"},
    {G(TrayLock1),                       148, u"zdmTrayLock1"},
    {G(TrayLock2),                       148, u"zdmTrayLock2"},
    {G(TrayLock3),                       148, u"zdmTrayLock3"},  // 45
    {G(TrayLock4),                       148, u"zdmTrayLock25"},
    {G(TrayLock4),                       150, u"zdmTrayLock4"},
    {G(TrayLock5),                       148, u"zdmTrayLock5"},
    {G(TrayLock6),                       148, u"zdmTrayLock6"},
    {G(TrayLock25),                      150, u"zdmTrayLock25"},  // 50
    {G(TrayLock27),                      148, u"zdmTrayLock27"},
    {G(TrayLock28),                      148, u"zdmTrayLock28"},
    {G(SourceOptionTypeManual),          148, u"zdmSourceOptionTypeManual"},
    {G(SourceOptionTypeMulti),           148, u"zdmSourceOptionTypeMulti"},
    {G(SourceOptionTypeLCT1),            148, u"zdmSourceOptionTypeLCT1"},  // 55
    {G(OutputOptionTypeFin2000),         148, u"zdmOutputOptionTypeFin2000"},
    {G(OutputOptionTypeFin2000NA),       148, u"zdmOutputOptionTypeFin2000NA"},
    {G(OutputOptionTypeFin2000EU),       148, u"zdmOutputOptionTypeFin2000EU"},
    {G(OutputOptionTypeFin2000NE),       148, u"zdmOutputOptionTypeFin2000NE"},
    {G(OutputOptionTypeFin2000NoPunch),  148, u"zdmOutputOptionTypeFin2000NoPunch"},  // 60
    {G(OutputOptionTypeFin3000),         148, u"zdmOutputOptionTypeFin3000"},
    {G(OutputOption2TypeFin3000NA2),     148, u"zdmOutputOption2TypeFin3000NA2"},
    {G(OutputOption2TypeFin3000EU2),     148, u"zdmOutputOption2TypeFin3000EU2"},
    {G(OutputOption2TypeFin3000NA3),     148, u"zdmOutputOption2TypeFin3000NA3"},
    {G(OutputOption2TypeFin3000NoPunch), 148, u"zdmOutputOption2TypeFin3000NoPunch"},  // 65
    {G(OutputOptionTypeFin1000),         148, u"zdmOutputOptionTypeFin1000"},
    {G(OutputOptionTypeFinBF),           148, u"zdmOutputOptionTypeFinBF"},
    {G(OutputOptionType14),              148, u"zdmOutputOptionType14"},
    {G(OutputOptionType15),              148, u"zdmOutputOptionType15"},
    {G(OutputOption2TypeFinMF),          148, u"zdmOutputOption2TypeFinMF"},  // 70
    {G(OutputOption2TypeFIN1NA),         148, u"zdmOutputOption2TypeFIN1NA"},
    {G(OutputOption2TypeFIN1EU),         148, u"zdmOutputOption2TypeFIN1EU"},
    {G(OutputOption2TypeFIN1NE),         148, u"zdmOutputOption2TypeFIN1NE"},
    {G(OutputOption2TypeFIN1NoPunch),    148, u"zdmOutputOption2TypeFIN1NoPunch"},
    {G(Fin2Or4NA),                       148, u"zdmOutputOption2TypeFIN2NA"},  // 75
    {G(Fin2Or4NA),                       158, u"zdmOutputOption2TypeFIN4NA2"},
    {G(Fin2Or4NA),                       165, u"zdmOutputOption2TypeFIN4NA2"},
    {G(Fin2Or4NA),                       162, u"zdmOutputOption2TypeFin3000NA2"},
    {G(Fin2Or4EU),                       148, u"zdmOutputOption2TypeFIN2EU"},
    {G(Fin2Or4EU),                       158, u"zdmOutputOption2TypeFIN4EU"},  // 80
    {G(Fin2Or4EU),                       162, u"zdmOutputOption2TypeFin3000EU2"},
    {G(Fin2Or4NE),                       148, u"zdmOutputOption2TypeFIN2NE"},
    {G(Fin2Or4NE),                       165, u"zdmOutputOption2TypeFIN4NE"},
    {G(Fin2Or4NE),                       162, u"zdmOutputOption2TypeFIN2NE"},
    {G(Fin2Or4NoPunch),                  148, u"zdmOutputOption2TypeFIN2NoPunch"},  // 85
    {G(Fin2Or4NoPunch),                  158, u"zdmOutputOption2TypeFIN4NoPunch"},
    {G(Fin2Or4NoPunch),                  162, u"zdmOutputOption2TypeFin3000NA3"},
    {G(OutputOption2TypeFin50),          148, u"zdmOutputOption2TypeFin50"},
    {G(OutputOption2TypeFIN2NA),         162, u"zdmOutputOption2TypeFIN2NA"},
    {G(OutputOption2TypeFIN2EU),         158, u"zdmOutputOption2TypeFIN2EU"},  // 90
    {G(OutputOption2TypeFIN2NE),         148, u"zdmOutputOption2TypeFIN2NE"},
    {G(OutputOption2TypeFIN2NoPunch),    148, u"zdmOutputOption2TypeFIN2NoPunch"},
    {G(OutputOption2TypeFin100),         148, u"zdmOutputOption2TypeFin100"},
    {G(OutputOption2TypeFIN3NA),         148, u"zdmOutputOption2TypeFIN3NA"},
    {G(OutputOption2TypeFIN3EU),         148, u"zdmOutputOption2TypeFIN3EU"},  // 95
    {G(OutputOption2TypeFIN3NE),         148, u"zdmOutputOption2TypeFIN3NE"},
    {G(OutputOption2TypeFIN3NoPunch),    148, u"zdmOutputOption2TypeFIN3NoPunch"},
    {G(OutputOption2TypeFin1Dom),        148, u"zdmOutputOption2TypeFin1Dom"},
    {G(OutputOption2TypeFIN4NA2),        148, u"zdmOutputOption2TypeFIN4NA2"},
    {G(OutputOption2TypeFIN4EU),         148, u"zdmOutputOption2TypeFIN4EU"},  // 100
    {G(OutputOption2TypeFIN4NE),         148, u"zdmOutputOption2TypeFIN4NE"},
    {G(OutputOption2TypeFIN4NoPunch),    148, u"zdmOutputOption2TypeFIN4NoPunch"},
    {G(OutputOption2TypeFin2Dom),        148, u"zdmOutputOption2TypeFin2Dom"},
    {G(OutputOption2TypeFin1DomAlt),     148, u"zdmOutputOption2TypeFin1Dom"},
    {G(OutputOption2TypeFIN4NA2Alt),     148, u"zdmOutputOption2TypeFIN4NA2"},  // 105
    {G(OutputOption2TypeFIN4EUAlt),      148, u"zdmOutputOption2TypeFIN4EU"},
    {G(OutputOption2TypeFIN4NEAlt),      148, u"zdmOutputOption2TypeFIN4NE"},
    {G(OutputOption2TypeFIN4NoPunchAlt), 148, u"zdmOutputOption2TypeFIN4NoPunch"},
};
#undef G

// Streams item names into failure messages. Each unit is cut to one char, which is enough for the
// plain ASCII names in the table; the text must be non-null and end with 0.
std::string Narrow(const char16_t *text) {
  std::string out;
  for (; *text != 0; text++) out.push_back((char)*text);
  return out;
}

// Each getter reads exactly the item named for its model: the value written to that item comes
// back, and the answer follows later writes.
TEST(CalcGetters, EachGetterReadsItsItemOnEachModel) {
  for (size_t r = 0; r < std::size(kGetterCases); r++) {
    const GetterCase &c = kGetterCases[r];
    // A context is needed for every row, because a getter that has already found its row would
    // keep it and ignore the next model.
    auto tc = MakeModelContext(c.model);
    ItemRow *row = ItemFindByName(&tc->context, c.item);
    // This must be an ASSERT, as the row is dereferenced on the next line; it ends the whole test,
    // not just this row.
    ASSERT_NE(row, nullptr) << "row " << r << " " << Narrow(c.item);
    bool oneBit = ItemTypeIsBit(row->type);
    // The read before any write checks the starting value and lets a cached getter remember its
    // row. The two later reads then go through the filled slot, so they would expose a getter that
    // had stored the value instead of the row.
    EXPECT_EQ(c.getter(&tc->context), 0u) << "row " << r << " " << c.getterName;
    // A one-bit item cannot hold 0x23, so it is tried with 1 and then 0. In both cases the second
    // value differs from the first, so a stale answer is noticed.
    ULONGLONG first = oneBit ? 1 : 0x23, second = oneBit ? 0 : 0x45;
    ItemSetValue(&tc->context, row, first);
    EXPECT_EQ(c.getter(&tc->context), first) << "row " << r << " " << c.getterName;
    ItemSetValue(&tc->context, row, second);
    EXPECT_EQ(c.getter(&tc->context), second) << "row " << r << " " << c.getterName;
  }
}

// Every cached getter keeps the row of its item in a slot of its own, also where two getters
// read one item; the uncached getter fills none.
TEST(CalcGetters, EveryCachedGetterHasItsOwnSlot) {
  // All getters run on this one context so that filled slots add up; a new context per row would
  // show one slot at most and could not reveal sharing.
  auto tc = MakeModelContext();
  // The uncached getter runs first, while all slots are still empty, so any slot it filled would
  // show at once.
  CalcGetReverseCoverInputTray(&tc->context);
  for (ItemRow *slot : tc->work->getterSlots) EXPECT_EQ(slot, nullptr);
  std::set<std::string> getters;
  for (size_t r = 0; r < std::size(kGetterCases); r++) {
    const GetterCase &c = kGetterCases[r];
    // The order of the two tests matters: the uncached getter is skipped before its name reaches
    // the set, which would otherwise count one more than the slots. A repeated name makes insert
    // report false, so the second Tray5Paper row is skipped.
    if (c.getter == CalcGetReverseCoverInputTray || !getters.insert(c.getterName).second) continue;
    c.getter(&tc->context);
    size_t filled = 0;
    for (ItemRow *slot : tc->work->getterSlots) filled += slot != nullptr;
    // Each new getter must raise the count by exactly one. OutputOption2TypeFin1DomAlt reads the
    // same item as OutputOption2TypeFin1Dom, and if it shared that slot the count would fall one
    // behind the set here.
    EXPECT_EQ(filled, getters.size()) << "row " << r << " " << c.getterName;
  }
  // Ties the table to the slot array in both directions: a new cached getter needs a row above and
  // a larger WORK_GETTER_SLOTS, and a slot without a getter in the table fails as well.
  EXPECT_EQ(getters.size(), (size_t)WORK_GETTER_SLOTS);
}

// A filled slot is kept: the model code is read once, and a switch of the devmode buffer is seen.
TEST(CalcGetters, RememberedRowOutlivesChangesOfModelAndBuffer) {
  // Item 10179 is tray 5's own paper and 10200 that of the large-capacity tray. They hold
  // different values, 9 and 8, so the answer shows which one was read.
  auto tc = MakeModelContext(150, 1, {{10179, 9}, {10200, 8}});
  EXPECT_EQ(CalcGetTray5Paper(&tc->context), 9u);
  tc->descriptor.slots[DESC_MODEL_CODE].value = 148;  // never happens in a context's life
  // Choosing the item afresh for model 148 would give 8; the 9 proves that the row found on model
  // 150 is still in use.
  EXPECT_EQ(CalcGetTray5Paper(&tc->context), 9u);

  // The counter-check: with the same two values, a context that is 148 from its first call answers
  // 8, so the 9 above is due to the slot and not to a getter that disregards the model.
  auto fresh = MakeModelContext(148, 1, {{10179, 9}, {10200, 8}});
  EXPECT_EQ(CalcGetTray5Paper(&fresh->context), 8u);

  Set(tc, 7, 2);
  EXPECT_EQ(CalcGetOrientation(&tc->context), 2u);
  // A full copy, so the two buffers agree until the write below and differ afterwards only in the
  // orientation.
  std::vector<BYTE> other = tc->devmode;
  // The context now points into the vector's storage, so the vector must neither be resized nor
  // destroyed while it is in use.
  tc->context.devmode = other.data();
  // The write lands in the buffer that is current, so the copy now holds 1 and the original still
  // holds 2. The two reads that follow differ only if the getter applies its remembered row to
  // whichever buffer is set at the time of the call.
  ItemSetValueById(&tc->context, 7, 1);
  EXPECT_EQ(CalcGetOrientation(&tc->context), 1u);
  tc->context.devmode = tc->devmode.data();
  EXPECT_EQ(CalcGetOrientation(&tc->context), 2u);
}

// An item the context's table does not hold reads 0 and leaves the slot empty, so a later call
// looks again.
TEST(CalcGetters, MissingItemReadsZeroAndStaysUncached) {
  auto tc = MakeModelContext(148, 1, {{7, 2}});
  // Saves the table description by value. Setting only the count to 0 hides every row from the
  // lookup and leaves the rows themselves alone, so the table can be put back later.
  ItemRowTable full = tc->itemTable;
  tc->itemTable.count = 0;
  // The devmode still holds orientation 2, so the 0 comes from the failed lookup and not from the
  // data.
  EXPECT_EQ(CalcGetOrientation(&tc->context), 0u);
  for (ItemRow *slot : tc->work->getterSlots) EXPECT_EQ(slot, nullptr);
  tc->itemTable = full;
  // The same context finds the item once the table is back; had the failed lookup been remembered,
  // this would still read 0.
  EXPECT_EQ(CalcGetOrientation(&tc->context), 2u);
}

// Presence tests, one bit each in the expectations.
enum Presence : unsigned {
  // Every test owns one bit, so a single number can state which families are present and, by
  // equality, which are absent.
  HAS_FIN2000 = 1 << 0,
  HAS_FIN3000 = 1 << 1,
  // Set together with either HAS_FIN2000 or HAS_FIN3000 in the expectations below, as the group
  // covers both.
  HAS_FIN2000_GROUP = 1 << 2,
  HAS_FINMF = 1 << 3,
  HAS_FIN2OR4 = 1 << 4,
  HAS_FIN50 = 1 << 5,
  HAS_FIN100 = 1 << 6,
  HAS_FIN2DOM = 1 << 7,
  HAS_FIN1DOM = 1 << 8,
};

// Runs all nine presence tests on one context and packs the answers into a mask. Only EXPECT can
// be used inside, since ASSERT returns without a value and needs a void function.
unsigned PresenceOf(const DriverContext *context) {
  const struct {
    int (*test)(const DriverContext *);
    unsigned bit;
  } tests[] = {
      {CalcHasFin2000, HAS_FIN2000}, {CalcHasFin3000, HAS_FIN3000},
      {CalcHasFin2000Group, HAS_FIN2000_GROUP}, {CalcHasFinMF, HAS_FINMF},
      {CalcHasFin2Or4, HAS_FIN2OR4}, {CalcHasFin50, HAS_FIN50}, {CalcHasFin100, HAS_FIN100},
      {CalcHasFin2Dom, HAS_FIN2DOM}, {CalcHasFin1Dom, HAS_FIN1DOM},
  };
  unsigned bits = 0;
  for (const auto &t : tests) {
    int answer = t.test(context);
    // The tests must answer exactly 0 or 1; another nonzero value would still set the bit below
    // and pass unnoticed in the mask.
    EXPECT_TRUE(answer == 0 || answer == 1);
    if (answer) bits |= t.bit;
  }
  return bits;
}

TEST(CalcGetters, FinisherPresenceByModelAndOptionItem) {
  struct Case {
    WORD model;
    // Only one item is set per row, so a bit in the result can be traced to that item alone.
    WORD item;  // the one option item set; 0 none
    unsigned expected;
  };
  const unsigned kFin2000 = HAS_FIN2000 | HAS_FIN2000_GROUP;
  const unsigned kFin3000 = HAS_FIN3000 | HAS_FIN2000_GROUP;
  // The four FIN4 items and Fin1Dom's own item 10102 count for both Dom families, while item 10103
  // counts for Fin2Dom only.
  const unsigned kDom = HAS_FIN2DOM | HAS_FIN1DOM;
  // The same item can mean different families by model. Item 10090 gives Fin50 and Fin2Or4 on 148
  // but only Fin50 on 158, where item 10098 sets Fin2Or4 along with both Dom bits. On 162 items
  // 10078 to 10080 add Fin2Or4 to the Fin3000 bits, but 10081 does not.
  const Case cases[] = {
      {148,     0, 0},  // 0
      {148, 10058, kFin2000},
      {148, 10074, kFin2000},
      {148, 10075, kFin2000},
      {148, 10076, kFin2000},
      {148, 10077, kFin2000},  // 5
      {148, 10050, kFin3000},
      {148, 10078, kFin3000},
      {148, 10079, kFin3000},
      {148, 10080, kFin3000},
      {148, 10081, kFin3000},  // 10
      {148, 10082, HAS_FINMF},
      {148, 10086, HAS_FINMF},
      {148, 10087, HAS_FINMF},
      {148, 10088, HAS_FINMF},
      {148, 10089, HAS_FINMF},  // 15
      {148, 10083, HAS_FIN50},
      {148, 10090, HAS_FIN50 | HAS_FIN2OR4},
      {148, 10091, HAS_FIN50 | HAS_FIN2OR4},
      {148, 10092, HAS_FIN50 | HAS_FIN2OR4},
      {148, 10093, HAS_FIN50 | HAS_FIN2OR4},  // 20
      {148, 10084, HAS_FIN100},
      {148, 10094, HAS_FIN100},
      {148, 10095, HAS_FIN100},
      {148, 10096, HAS_FIN100},
      {148, 10097, HAS_FIN100},  // 25
      {148, 10102, kDom},
      {148, 10098, kDom},
      {148, 10099, kDom},
      {148, 10100, kDom},
      {148, 10101, kDom},  // 30
      {148, 10103, HAS_FIN2DOM},
      {148, 10049, 0},  // families without a presence test of their own here
      {148, 10059, 0},
      {148, 10060, 0},
      {148, 10061, 0},  // 35
      // Models 158 and 165 read the FIN4 items for the Fin2Or4 family.
      {158, 10090, HAS_FIN50},
      {158, 10098, kDom | HAS_FIN2OR4},
      {165, 10099, kDom | HAS_FIN2OR4},
      {165, 10100, kDom | HAS_FIN2OR4},
      {165, 10101, kDom | HAS_FIN2OR4},  // 40
      {165, 10093, HAS_FIN50},
      // Model 162 reads the Fin3000 items and does not count the NE item.
      {162, 10078, kFin3000 | HAS_FIN2OR4},
      {162, 10079, kFin3000 | HAS_FIN2OR4},
      {162, 10080, kFin3000 | HAS_FIN2OR4},
      {162, 10092, HAS_FIN50},  // 45
      {162, 10090, HAS_FIN50},
      {162, 10081, kFin3000},
      {173, 10092, HAS_FIN50 | HAS_FIN2OR4},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    // The context is built anew because the getters behind the presence tests choose their items
    // by model and then keep the rows they found.
    auto tc = MakeModelContext(c.model);
    // Item 0 leaves the context without any option, so row 0 checks that no family is reported by
    // default.
    if (c.item != 0) Set(tc, c.item, 1);
    EXPECT_EQ(PresenceOf(&tc->context), c.expected) << "row " << r;
  }
}

}  // namespace

}  // namespace test_item_getters
