// The computed items of conditions (ids 723-914): the one place where the evaluator asks for
// them. 97 ids between 723 and 846 have a rule; every other id reads 0.
//
// The table also gives each computed item the name under which a Judge may name it. Five of them
// carry symbols of the item-symbol table as well (the ZVX_ names), which the Judge compiler
// finds first.
#include "rules/computed/finish_side.h"
#include "rules/computed/finisher_family.h"
#include "rules/computed/finisher_feed.h"
#include "rules/computed/model_lists.h"
#include "rules/computed/print_orientation.h"
#include "rules/computed/resolution_fallback.h"
#include "rules/computed/staple_punch.h"
#include "rules/computed/tray_tests.h"
#include "rules/rule_eval.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Turns a computed item's id or name into a rule call through one constant table. CalcItemValue
// finds the row by id with a binary search and runs its rule on the caller's context, while
// CalcItemFindByName searches a second, name-ordered index and returns only the id, so a name
// lookup runs no rule. Both searches rely on orderings that are built or checked during
// compilation, so a misplaced row or a repeated name stops the build. No result is kept here:
// asking for an id again runs its rule again.
typedef int (*ComputedRule)(DriverContext *context);

// One row of the table. The name must be a null-terminated literal, because the lookup passes it
// to strcmp, and the rule must not be null, because CalcItemValue calls it without a check.
struct ComputedItem {
  WORD id;
  LPCSTR name;
  ComputedRule rule;
};

// 1 when the resolution can stay where it is: the fallback by the destination resolution
// (which re-derives the resolution and page items) answers 0 in its low 16 bits.
int ResolutionStays(DriverContext *context) {
  // The cast drops the high 16 bits before the comparison, so an answer of 0x00010000 still gives
  // 1 while 0x00000001 gives 0. Because the call re-derives items in the context, reading id 835
  // is not a pure read: conditions evaluated after it can see changed values.
  return (WORD)CalcResolutionOverCheck(context, RESOLUTION_BY_DST_WIDTH) == 0 ? 1 : 0;
}

// Rows must stay in ascending id order for the binary search; gaps such as 737 and 738 are ids
// without a rule. Captureless lambdas convert to the plain function pointer and adapt rules with
// another signature: those that take a const context, which does not convert by itself, and those
// that need a fixed argument, such as the class number in 842 to 844. Two ids may share a rule, as
// 824 and 829 do, but their names must differ. The trailing numbers are row indexes counted from
// 0.
constexpr ComputedItem kComputedItems[] = {
    {723, "Fin2000FeedPortrait",        CalcFin2000FeedPortrait},  // 0
    {724, "Fin2000FeedLandscape",       CalcFin2000FeedLandscape},
    {725, "Fin2000PaperOk",             CalcFin2000PaperOk},
    {726, "Fin2000PunchOk",             CalcFin2000PunchOk},
    {727, "Fin2000StapleOk",            CalcFin2000StapleOk},
    {728, "Fin2000PaperOkExt",          CalcFin2000PaperOkExt},  // 5
    {729, "Fin2000PaperUnlisted",       CalcFin2000PaperUnlisted},
    {730, "Fin1DomFeedPortrait",        CalcFin1DomFeedPortrait},
    {731, "Fin1DomFeedLandscape",       CalcFin1DomFeedLandscape},
    {732, "Fin1DomPaperOk",             CalcFin1DomPaperOk},
    {733, "Fin1DomPunchOk",             CalcFin1DomPunchOk},  // 10
    {734, "Fin1DomStapleOk",            CalcFin1DomStapleOk},
    {735, "Fin1DomPaperOkExt",          CalcFin1DomPaperOkExt},
    {736, "Fin1DomPaperUnlisted",       CalcFin1DomPaperUnlisted},
    {739, "Type14FeedPortrait",         CalcType14FeedPortrait},
    {740, "Type14FeedLandscape",        CalcType14FeedLandscape},  // 15
    {741, "Type14PaperOk",              CalcType14PaperOk},
    {742, "Type14StapleOk",             CalcType14StapleOk},
    {743, "CustomWidthAbove8501",
     [](DriverContext *c) { return CalcCustomWidthAboveMin(c, 1, CalcGetOutputPaper(c)); }},
    {744, "CustomWidthAboveFinisherMin",
     [](DriverContext *c) { return CalcCustomWidthAboveMin(c, 0, CalcGetOutputPaper(c)); }},
    {745, "CustomWidthAbove8501Punch",  // 20
     [](DriverContext *c) { return CalcCustomWidthAboveMinPunch(c, 1, CalcGetOutputPaper(c)); }},
    {746, "CustomWidthAboveFinisherMinPunch",
     [](DriverContext *c) { return CalcCustomWidthAboveMinPunch(c, 0, CalcGetOutputPaper(c)); }},
    {755, "Fin1000FeedPortrait",        CalcFin1000FeedPortrait},
    {756, "Fin1000FeedLandscape",       CalcFin1000FeedLandscape},
    {757, "Fin1000PaperOk",             CalcFin1000PaperOk},
    {758, "Fin1000StapleOk",            CalcFin1000StapleOk},  // 25
    {759, "Fin50FeedPortrait",          CalcFin50FeedPortrait},
    {760, "Fin50FeedLandscape",         CalcFin50FeedLandscape},
    {761, "Fin50PaperOk",               CalcFin50PaperOk},
    {762, "Fin50PunchOk",               CalcFin50PunchOk},
    {763, "Fin50StapleOk",              CalcFin50StapleOk},  // 30
    {764, "Fin50PaperOkExt",            CalcFin50PaperOkExt},
    {765, "Fin50PaperUnlisted",         CalcFin50PaperUnlisted},
    {771, "Type15FeedPortrait",         CalcType15FeedPortrait},
    {772, "Type15FeedLandscape",        CalcType15FeedLandscape},
    {773, "Type15PaperOk",              CalcType15PaperOk},  // 35
    {774, "Type15StapleOk",             CalcType15StapleOk},
    {775, "Fin2DomFeedPortrait",        CalcFin2DomFeedPortrait},
    {776, "Fin2DomFeedLandscape",       CalcFin2DomFeedLandscape},
    {777, "Fin2DomPaperOk",             CalcFin2DomPaperOk},
    {778, "Fin2DomPunchOk",             CalcFin2DomPunchOk},  // 40
    {779, "Fin2DomStapleOk",            CalcFin2DomStapleOk},
    {780, "Fin2DomPaperOkExt",          CalcFin2DomPaperOkExt},
    {781, "Fin2DomPaperUnlisted",       CalcFin2DomPaperUnlisted},
    {787, "FinBFFeedPortrait",          CalcFinBFFeedPortrait},
    {788, "FinBFSmallLandscape",        CalcFinBFSmallLandscape},  // 45
    {789, "FinBFSmallPortrait",         CalcFinBFSmallPortrait},
    {790, "FinBFStapleDFeed",           CalcFinBFStapleDFeed},
    {791, "FinBFPaperOk",               CalcFinBFPaperOk},
    {792, "FinBFStapleOk",              CalcFinBFStapleOk},
    {795, "Fin100FeedPortrait",         CalcFin100FeedPortrait},  // 50
    {796, "Fin100FeedLandscape",        CalcFin100FeedLandscape},
    {797, "Fin100PaperOk",              CalcFin100PaperOk},
    {798, "Fin100PunchOk",              CalcFin100PunchOk},
    {799, "Fin100StapleOk",             CalcFin100StapleOk},
    {800, "Fin100PaperOkExt",           CalcFin100PaperOkExt},  // 55
    {801, "Fin100PaperUnlisted",        CalcFin100PaperUnlisted},
    {803, "FinMFFeedPortrait",          CalcFinMFFeedPortrait},
    {804, "FinMFFeedLandscape",         CalcFinMFFeedLandscape},
    {805, "FinMFPaperOk",               CalcFinMFPaperOk},
    {806, "FinMFPunchOk",               CalcFinMFPunchOk},  // 60
    {807, "FinMFStapleOk",              CalcFinMFStapleOk},
    {808, "FinMFPaperOkExt",            CalcFinMFPaperOkExt},
    {809, "FinMFPaperUnlisted",         CalcFinMFPaperUnlisted},
    {811, "Fin2Or4FeedPortrait",        CalcFin2Or4FeedPortrait},
    {812, "Fin2Or4FeedLandscape",       CalcFin2Or4FeedLandscape},  // 65
    {813, "Fin2Or4PaperOk",             CalcFin2Or4PaperOk},
    {814, "Fin2Or4PunchOk",             CalcFin2Or4PunchOk},
    {815, "Fin2Or4StapleOk",            CalcFin2Or4StapleOk},
    {816, "Fin2Or4PaperOkExt",          CalcFin2Or4PaperOkExt},
    {817, "Fin2Or4PaperUnlisted",       CalcFin2Or4PaperUnlisted},  // 70
    {819, "ZVX_PrintPaperOrient",       [](DriverContext *c) { return CalcPrintPaperOrient(c); }},
    {820, "AutoTrayHasPaper",           CalcAutoTrayHasPaper},
    {821, "Tray1HasPaper",              CalcTray1HasPaper},
    {822, "Tray2HasPaper",              CalcTray2HasPaper},
    {823, "Tray3HasPaper",              CalcTray3HasPaper},  // 75
    {824, "Tray4HasPaper",              CalcTray4HasPaper},
    {825, "LctHasPaper",                CalcLctHasPaper},
    {826, "BypassHasPaper",             CalcBypassHasPaper},
    {827, "FinishSideIs1",              CalcFinishSideIs1},
    {828, "FinishSideIs2",              CalcFinishSideIs2},  // 80
    {829, "Tray4HasPaper2",             CalcTray4HasPaper},
    {830, "Tray5HasPaper",              CalcTray5HasPaper},
    {832, "Tray6HasPaper",              CalcTray6HasPaper},
    {833, "Tray7HasPaper",              CalcTray7HasPaper},
    {835, "ZVX_ResolutionOverCheck",    ResolutionStays},  // 85
    {836, "ZVX_SamePaperCoverSrcTray",  [](DriverContext *c) { return CalcSamePaperCoverSrcTray(c); }},
    {837, "ZVX_SamePaperMarkSrcTray",   [](DriverContext *c) { return CalcSamePaperMarkSrcTray(c); }},
    {838, "SamePaperBackCoverSrcTray",  [](DriverContext *c) { return CalcSamePaperBackCoverSrcTray(c); }},
    {839, "SamePaperChapterSrcTray",    [](DriverContext *c) { return CalcSamePaperChapterSrcTray(c); }},
    {840, "SamePaperReverseCoverSrcTray",  // 90
     [](DriverContext *c) { return CalcSamePaperReverseCoverSrcTray(c); }},
    {841, "ZVX_FittingCondition",       CalcFittingCondition},
    {842, "OutPaperClass1",             [](DriverContext *c) { return CalcOutPaperClassIs(c, 1); }},
    {843, "OutPaperClass2",             [](DriverContext *c) { return CalcOutPaperClassIs(c, 2); }},
    {844, "OutPaperClass3",             [](DriverContext *c) { return CalcOutPaperClassIs(c, 3); }},
    {845, "PaperClassTrayOk1",          [](DriverContext *c) { return CalcPaperClassTrayOk(c, 1); }},  // 95
    {846, "PaperClassTrayOk0",          [](DriverContext *c) { return CalcPaperClassTrayOk(c, 0); }},
};

// Walks the table once during compilation. Strictly ascending ids rule out duplicates as well as
// misplaced rows: 736 followed by 739 passes, a second 829 after 829 fails.
constexpr bool ComputedItemsInOrder() {
  for (size_t i = 0; i < sizeof kComputedItems / sizeof kComputedItems[0]; i++) {
    if (kComputedItems[i].id < RULE_COMPUTED_FIRST || kComputedItems[i].id > RULE_COMPUTED_LAST) return false;
    // The first row has no predecessor, so the test on i keeps the index from going below 0.
    if (i > 0 && kComputedItems[i].id <= kComputedItems[i - 1].id) return false;
  }
  return true;
}
// Adding or removing a row means changing this count too, which catches a row lost by accident.
static_assert(sizeof kComputedItems / sizeof kComputedItems[0] == 97, "97 computed items have a rule");
static_assert(ComputedItemsInOrder(), "computed items in ascending id order, inside 723-914");

constexpr size_t kComputedCount = sizeof kComputedItems / sizeof kComputedItems[0];

// Rows in the order of their names, for the Judge compiler's lookups.
constexpr std::array<BYTE, kComputedCount> SortedByName() {
  // Holds row numbers rather than copies of the rows, so the table itself keeps its id order. A
  // BYTE is enough for indexes 0 to 96; beyond 256 rows the cast below would wrap and the element
  // type would have to grow.
  std::array<BYTE, kComputedCount> order = {};
  for (size_t i = 0; i < kComputedCount; i++) order[i] = (BYTE)i;
  // string_view orders char data by unsigned byte value with a shorter prefix first, which is the
  // order strcmp gives. The two must agree, or the search in CalcItemFindByName would turn into
  // the wrong half.
  std::sort(order.begin(), order.end(), [](BYTE a, BYTE b) {
    return std::string_view(kComputedItems[a].name) < std::string_view(kComputedItems[b].name);
  });
  return order;
}
constexpr std::array<BYTE, kComputedCount> kByName = SortedByName();

// Sorting puts equal names next to each other, so comparing neighbours is enough to find any
// duplicate. A duplicate would leave one of the two ids unreachable by name.
constexpr bool NamesUnique() {
  for (size_t i = 1; i < kComputedCount; i++)
    if (std::string_view(kComputedItems[kByName[i - 1]].name) == kComputedItems[kByName[i]].name) return false;
  return true;
}
static_assert(NamesUnique(), "every computed item has a name of its own");

// Binary search over the half-open range from low to high; returns null when the id has no row.
// For 737 the probes are rows 48, 24, 12, 18, 15, 14 and 13 (id 736), after which low and high
// meet at 14 and the search ends.
const ComputedItem *FindComputedItem(WORD id) {
  size_t low = 0, high = kComputedCount;
  while (low < high) {
    size_t middle = (low + high) / 2;
    if (kComputedItems[middle].id == id) return &kComputedItems[middle];
    // The probed row is already ruled out, so low moves past it; without the + 1 a range of one
    // row would never shrink and the loop would not end.
    if (kComputedItems[middle].id < id) low = middle + 1;
    else high = middle;
  }
  return nullptr;
}

}  // namespace

// Runs the rule on the caller's own context, so any change the rule makes there remains. A 0 can
// mean a null context, an id without a rule or a rule that answered 0; the caller cannot tell them
// apart.
LONG CalcItemValue(DriverContext *context, WORD id) {
  const ComputedItem *item = context ? FindComputedItem(id) : nullptr;
  return item ? (LONG)item->rule(context) : 0;
}

// Returns the id for an exact, case-sensitive name, or 0 for a null or unknown one. 0 is free to
// mean "not found" because the table check keeps ids at 723 or above.
WORD CalcItemFindByName(LPCSTR name) {
  if (!name) return 0;
  size_t low = 0, high = kComputedCount;
  while (low < high) {
    size_t middle = (low + high) / 2;
    // The probe goes through kByName to reach the row, since low, high and middle count positions
    // in name order, not table rows. "Tray4HasPaper" sorts before "Tray4HasPaper2", so the two
    // resolve separately to 824 and 829.
    int order = strcmp(kComputedItems[kByName[middle]].name, name);
    if (order == 0) return kComputedItems[kByName[middle]].id;
    if (order < 0) low = middle + 1;
    else high = middle;
  }
  return 0;
}
