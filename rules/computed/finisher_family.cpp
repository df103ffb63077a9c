// The finisher families: presence tests and paper lists by family.
#include "rules/computed/finisher_family.h"

#include "core/items/item_predicates.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/model_codes.h"
#include "rules/computed/paper_lists.h"
#include "rules/computed/print_orientation.h"
#include "rules/computed/tray_tests.h"

namespace {

// Keeps one table row per finisher family with its presence test, its paper list and, where it has
// one, its second list, so that the rules can name a family by number. Row turns the number into a
// table row or null, and the public tests call through that row. The last two functions read the
// current settings instead: the output paper, and a FinishJob that gathers the paper, its feed,
// the orientation flag and the model.
typedef int (*PresenceTest)(const DriverContext *);
typedef int (*PaperList)(const DriverContext *, SHORT paper, int extras);
typedef int (*SecondList)(const DriverContext *, SHORT paper);

struct FamilyRow {
  FinisherFamily family;
  PresenceTest present;
  PaperList inList;
  // TRUE on the rows whose list function uses the `extras` argument itself; these same rows have a
  // second list.
  BOOL listHasExtras;
  SecondList unlisted;  // null: the family has no second list
};

// The lambdas test the 64-bit getter values against zero, because a plain conversion to int would
// drop a value whose set bits all lie above bit 31. Others drop the `extras` argument for lists
// that take none.
constexpr FamilyRow kFamilies[FINISHER_FAMILY_COUNT] = {
    {FINISHER_FIN2000, CalcHasFin2000Group,
     CalcFin2000PaperInList, TRUE, CalcFin2000PaperNotInList2},
    {FINISHER_FIN1000, [](const DriverContext *c) { return CalcGetOutputOptionTypeFin1000(c) ? 1 : 0; },
     [](const DriverContext *c, SHORT p, int) { return CalcFin1000PaperInList(c, p); }, FALSE, nullptr},
    {FINISHER_FINBF,   [](const DriverContext *c) { return CalcGetOutputOptionTypeFinBF(c) ? 1 : 0; },
     [](const DriverContext *c, SHORT p, int) { return CalcFinBFPaperInList(c, p); }, FALSE, nullptr},
    {FINISHER_TYPE14,  [](const DriverContext *c) { return CalcGetOutputOptionType14(c) ? 1 : 0; },
     [](const DriverContext *c, SHORT p, int) { return CalcType14PaperInList(c, p); }, FALSE, nullptr},
    {FINISHER_TYPE15,  [](const DriverContext *c) { return CalcGetOutputOptionType15(c) ? 1 : 0; },
     [](const DriverContext *c, SHORT p, int) { return CalcType15PaperInList(c, p); }, FALSE, nullptr},
    {FINISHER_FINMF,   CalcHasFinMF,   CalcFinMFPaperInList,   TRUE, CalcFinMFPaperNotInList2},
    {FINISHER_FIN2OR4, CalcHasFin2Or4, CalcFin2Or4PaperInList, TRUE, CalcFin2Or4PaperNotInList2},
    {FINISHER_FIN50,   CalcHasFin50,   CalcFin50PaperInList,   TRUE, CalcFin50PaperNotInList2},
    {FINISHER_FIN100,  CalcHasFin100,  CalcFin100PaperInList,  TRUE, CalcFin100PaperNotInList2},
    {FINISHER_FIN2DOM, CalcHasFin2Dom, CalcFin2DomPaperInList, TRUE, CalcFin2DomPaperNotInList2},
    {FINISHER_FIN1DOM, CalcHasFin1Dom, CalcFin1DomPaperInList, TRUE, CalcFin1DomPaperNotInList2},
};

constexpr bool FamiliesInOrder() {
  for (int i = 0; i < FINISHER_FAMILY_COUNT; i++)
    if (kFamilies[i].family != i) return false;
  return true;
}
static_assert(FamiliesInOrder(), "one row per family, in the order of the enumeration");

// Null for a negative number and for FINISHER_FAMILY_COUNT or above, which makes the tests below
// answer 0 or FALSE instead of reading past the table.
const FamilyRow *Row(FinisherFamily family) {
  return family >= 0 && family < FINISHER_FAMILY_COUNT ? &kFamilies[family] : nullptr;
}

}  // namespace

int CalcFinisherPresent(const DriverContext *context, FinisherFamily family) {
  const FamilyRow *row = Row(family);
  return row && row->present(context) ? 1 : 0;
}

int CalcFinisherPaperInList(const DriverContext *context, FinisherFamily family, SHORT paper, int extras) {
  const FamilyRow *row = Row(family);
  return row && row->inList(context, paper, extras) ? 1 : 0;
}

BOOL CalcFinisherListHasExtras(FinisherFamily family) {
  const FamilyRow *row = Row(family);
  return row ? row->listHasExtras : FALSE;
}

// A 0 has two meanings: the second list holds the paper, or there is no such list.
int CalcFinisherPaperUnlisted(const DriverContext *context, FinisherFamily family, SHORT paper) {
  const FamilyRow *row = Row(family);
  return row && row->unlisted && row->unlisted(context, paper) ? 1 : 0;
}

SHORT CalcGetOutputPaper(DriverContext *context) {
  return (SHORT)PaperGetOutputSize(context);
}

FinishJob CalcReadFinishJob(DriverContext *context) {
  FinishJob job = {};
  job.paper = CalcGetOutputPaper(context);
  // The feed is asked for this very paper, so the paper has to be read first. A feed of 0 leaves
  // both `pl` and `ls` FALSE.
  job.feed = CalcSourceTrayFeed(context, job.paper);
  job.pl = (job.feed & SOURCE_FEED_PORTRAIT) != 0;
  job.ls = (job.feed & SOURCE_FEED_LANDSCAPE) != 0;
  job.turned = CalcPrintPaperOrient(context) != 0;
  job.model = CalcGetModelCode(context);
  return job;
}
