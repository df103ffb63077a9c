// Cached item getters and finisher presence tests.
#include "rules/computed/item_getters.h"

#include "core/items/item_values.h"
#include "rules/computed/model_codes.h"

namespace {

// How a getter's item depends on the model code.
enum GetterModelRule : BYTE {
  // Rows with this rule leave the other two item columns at 0, and GetterItemId does not read
  // them.
  GETTER_ANY_MODEL,   // always `item`
  // Without a tray 5 of its own a model reads the items of the LCT1 source instead: Tray5Paper
  // then uses 10200, the same item as Tray26PaperLCT1, and otherwise 10179. The matching
  // orientation and lock getters share 10168 and 10264 in the same way.
  GETTER_OWN_TRAY5,   // `alternate` on the models with a tray 5 of their own
  GETTER_FIN4,        // `alternate` on the FIN4 models, `fin3000` (when not 0) on model 162
};

// Every cached getter: name, model rule, item, alternate item, model-162 item. The list makes
// the slot numbers, the row table and the getters themselves, so the three cannot drift.
#define CALC_CACHED_GETTERS(X)                                                   \
  X(Orientation,                      GETTER_ANY_MODEL,     7,     0,     0)     \
  X(DefaultSource,                    GETTER_ANY_MODEL,    13,     0,     0)     \
  X(CoverInputTray,                   GETTER_ANY_MODEL,   125,     0,     0)     \
  X(MPInputTray,                      GETTER_ANY_MODEL,   123,     0,     0)     \
  X(BackCoverInputTray,               GETTER_ANY_MODEL,   127,     0,     0)     \
  X(ChapterTray,                      GETTER_ANY_MODEL,  1003,     0,     0)     \
  X(FuncSelectStaple,                 GETTER_ANY_MODEL,    63,     0,     0)     \
  X(StapleType,                       GETTER_ANY_MODEL,   121,     0,     0)     \
  X(FuncSelectPunch,                  GETTER_ANY_MODEL,    62,     0,     0)     \
  X(PunchType,                        GETTER_ANY_MODEL,   120,     0,     0)     \
  X(FuncSelectNup,                    GETTER_ANY_MODEL,    56,     0,     0)     \
  X(NUPType,                          GETTER_ANY_MODEL,    92,     0,     0)     \
  X(FuncSelectDuplex,                 GETTER_ANY_MODEL,    58,     0,     0)     \
  X(DuplexType,                       GETTER_ANY_MODEL,    94,     0,     0)     \
  X(Tray1Paper,                       GETTER_ANY_MODEL, 10175,     0,     0)     \
  X(Tray2Paper,                       GETTER_ANY_MODEL, 10176,     0,     0)     \
  X(Tray3Paper,                       GETTER_ANY_MODEL, 10177,     0,     0)     \
  X(Tray4Paper,                       GETTER_ANY_MODEL, 10178,     0,     0)     \
  X(Tray5Paper,                       GETTER_OWN_TRAY5, 10200, 10179,     0)     \
  X(Tray6Paper,                       GETTER_ANY_MODEL, 10180,     0,     0)     \
  X(Tray7Paper,                       GETTER_ANY_MODEL, 10181,     0,     0)     \
  X(Tray26PaperLCT1,                  GETTER_ANY_MODEL, 10200,     0,     0)     \
  X(Tray28PaperManual,                GETTER_ANY_MODEL, 10202,     0,     0)     \
  X(Tray29PaperMulti,                 GETTER_ANY_MODEL, 10203,     0,     0)     \
  X(Tray30PaperExt1,                  GETTER_ANY_MODEL, 10204,     0,     0)     \
  X(TrayOrient0,                      GETTER_ANY_MODEL, 10143,     0,     0)     \
  X(TrayOrient1,                      GETTER_ANY_MODEL, 10144,     0,     0)     \
  X(TrayOrient2,                      GETTER_ANY_MODEL, 10145,     0,     0)     \
  X(TrayOrient3,                      GETTER_ANY_MODEL, 10146,     0,     0)     \
  X(TrayOrient4,                      GETTER_OWN_TRAY5, 10168, 10147,     0)     \
  X(TrayOrient5,                      GETTER_ANY_MODEL, 10148,     0,     0)     \
  X(TrayOrient6,                      GETTER_ANY_MODEL, 10149,     0,     0)     \
  X(TrayOrient25,                     GETTER_ANY_MODEL, 10168,     0,     0)     \
  X(TrayOrient27,                     GETTER_ANY_MODEL, 10170,     0,     0)     \
  X(TrayOrient28,                     GETTER_ANY_MODEL, 10171,     0,     0)     \
  X(TrayOrient29,                     GETTER_ANY_MODEL, 10172,     0,     0)     \
  X(TrayLock0,                        GETTER_ANY_MODEL, 10239,     0,     0)     \
  X(TrayLock1,                        GETTER_ANY_MODEL, 10240,     0,     0)     \
  X(TrayLock2,                        GETTER_ANY_MODEL, 10241,     0,     0)     \
  X(TrayLock3,                        GETTER_ANY_MODEL, 10242,     0,     0)     \
  X(TrayLock4,                        GETTER_OWN_TRAY5, 10264, 10243,     0)     \
  X(TrayLock5,                        GETTER_ANY_MODEL, 10244,     0,     0)     \
  X(TrayLock6,                        GETTER_ANY_MODEL, 10245,     0,     0)     \
  X(TrayLock25,                       GETTER_ANY_MODEL, 10264,     0,     0)     \
  X(TrayLock27,                       GETTER_ANY_MODEL, 10266,     0,     0)     \
  X(TrayLock28,                       GETTER_ANY_MODEL, 10267,     0,     0)     \
  X(SourceOptionTypeManual,           GETTER_ANY_MODEL, 10021,     0,     0)     \
  X(SourceOptionTypeMulti,            GETTER_ANY_MODEL, 10022,     0,     0)     \
  X(SourceOptionTypeLCT1,             GETTER_ANY_MODEL, 10018,     0,     0)     \
  X(OutputOptionTypeFin2000,          GETTER_ANY_MODEL, 10058,     0,     0)     \
  X(OutputOptionTypeFin2000NA,        GETTER_ANY_MODEL, 10074,     0,     0)     \
  X(OutputOptionTypeFin2000EU,        GETTER_ANY_MODEL, 10075,     0,     0)     \
  X(OutputOptionTypeFin2000NE,        GETTER_ANY_MODEL, 10076,     0,     0)     \
  X(OutputOptionTypeFin2000NoPunch,   GETTER_ANY_MODEL, 10077,     0,     0)     \
  X(OutputOptionTypeFin3000,          GETTER_ANY_MODEL, 10050,     0,     0)     \
  X(OutputOption2TypeFin3000NA2,      GETTER_ANY_MODEL, 10078,     0,     0)     \
  X(OutputOption2TypeFin3000EU2,      GETTER_ANY_MODEL, 10079,     0,     0)     \
  X(OutputOption2TypeFin3000NA3,      GETTER_ANY_MODEL, 10080,     0,     0)     \
  X(OutputOption2TypeFin3000NoPunch,  GETTER_ANY_MODEL, 10081,     0,     0)     \
  X(OutputOptionTypeFin1000,          GETTER_ANY_MODEL, 10049,     0,     0)     \
  X(OutputOptionTypeFinBF,            GETTER_ANY_MODEL, 10059,     0,     0)     \
  X(OutputOptionType14,               GETTER_ANY_MODEL, 10060,     0,     0)     \
  X(OutputOptionType15,               GETTER_ANY_MODEL, 10061,     0,     0)     \
  X(OutputOption2TypeFinMF,           GETTER_ANY_MODEL, 10082,     0,     0)     \
  X(OutputOption2TypeFIN1NA,          GETTER_ANY_MODEL, 10086,     0,     0)     \
  X(OutputOption2TypeFIN1EU,          GETTER_ANY_MODEL, 10087,     0,     0)     \
  X(OutputOption2TypeFIN1NE,          GETTER_ANY_MODEL, 10088,     0,     0)     \
  X(OutputOption2TypeFIN1NoPunch,     GETTER_ANY_MODEL, 10089,     0,     0)     \
  X(Fin2Or4NA,                        GETTER_FIN4,      10090, 10098, 10078)     \
  X(Fin2Or4EU,                        GETTER_FIN4,      10091, 10099, 10079)     \
  X(Fin2Or4NE,                        GETTER_FIN4,      10092, 10100,     0)     \
  X(Fin2Or4NoPunch,                   GETTER_FIN4,      10093, 10101, 10080)     \
  X(OutputOption2TypeFin50,           GETTER_ANY_MODEL, 10083,     0,     0)     \
  X(OutputOption2TypeFIN2NA,          GETTER_ANY_MODEL, 10090,     0,     0)     \
  X(OutputOption2TypeFIN2EU,          GETTER_ANY_MODEL, 10091,     0,     0)     \
  X(OutputOption2TypeFIN2NE,          GETTER_ANY_MODEL, 10092,     0,     0)     \
  X(OutputOption2TypeFIN2NoPunch,     GETTER_ANY_MODEL, 10093,     0,     0)     \
  X(OutputOption2TypeFin100,          GETTER_ANY_MODEL, 10084,     0,     0)     \
  X(OutputOption2TypeFIN3NA,          GETTER_ANY_MODEL, 10094,     0,     0)     \
  X(OutputOption2TypeFIN3EU,          GETTER_ANY_MODEL, 10095,     0,     0)     \
  X(OutputOption2TypeFIN3NE,          GETTER_ANY_MODEL, 10096,     0,     0)     \
  X(OutputOption2TypeFIN3NoPunch,     GETTER_ANY_MODEL, 10097,     0,     0)     \
  X(OutputOption2TypeFin1Dom,         GETTER_ANY_MODEL, 10102,     0,     0)     \
  X(OutputOption2TypeFIN4NA2,         GETTER_ANY_MODEL, 10098,     0,     0)     \
  X(OutputOption2TypeFIN4EU,          GETTER_ANY_MODEL, 10099,     0,     0)     \
  X(OutputOption2TypeFIN4NE,          GETTER_ANY_MODEL, 10100,     0,     0)     \
  X(OutputOption2TypeFIN4NoPunch,     GETTER_ANY_MODEL, 10101,     0,     0)     \
  X(OutputOption2TypeFin2Dom,         GETTER_ANY_MODEL, 10103,     0,     0)     \
  X(OutputOption2TypeFin1DomAlt,      GETTER_ANY_MODEL, 10102,     0,     0)     \
  X(OutputOption2TypeFIN4NA2Alt,      GETTER_ANY_MODEL, 10098,     0,     0)     \
  X(OutputOption2TypeFIN4EUAlt,       GETTER_ANY_MODEL, 10099,     0,     0)     \
  X(OutputOption2TypeFIN4NEAlt,       GETTER_ANY_MODEL, 10100,     0,     0)     \
  X(OutputOption2TypeFIN4NoPunchAlt,  GETTER_ANY_MODEL, 10101,     0,     0)

// The slot number is the position in the list: Orientation is 0, DefaultSource 1. It indexes both
// kGetterRows and the slots of the work area, so an entry inserted in the middle renumbers those
// after it in both at once.
enum GetterSlot : int {
#define CALC_SLOT(name, rule, item, alternate, fin3000) GETTER_SLOT_##name,
  // Each expansion ends with a comma, so the count that follows takes the number of entries as its
  // value.
  CALC_CACHED_GETTERS(CALC_SLOT)
#undef CALC_SLOT
  GETTER_SLOT_COUNT
};
// The work area gets its slot count from a constant of its own. Adding or removing a getter stops
// the build here until that constant follows, which keeps GetCached from indexing past the array.
static_assert(GETTER_SLOT_COUNT == (int)WORK_GETTER_SLOTS, "one work-area slot per getter");

// A 0 in `fin3000` means that model 162 has no item of its own and reads `item`. `alternate` has
// no such test, so rows with a model-dependent rule must fill it.
struct GetterRow {
  GetterModelRule rule;
  WORD item;
  WORD alternate;
  WORD fin3000;
};

// Built from the same list as the slots and in the same order, so a slot number finds its row
// without a search.
constexpr GetterRow kGetterRows[] = {
#define CALC_ROW(name, rule, item, alternate, fin3000) {rule, item, alternate, fin3000},
    CALC_CACHED_GETTERS(CALC_ROW)
#undef CALC_ROW
};
static_assert(sizeof kGetterRows / sizeof kGetterRows[0] == GETTER_SLOT_COUNT, "a row per slot");

// Chooses the item a getter reads on this model. GetCached calls it only when it has to look a row
// up, so the model tests are skipped once a slot is filled.
WORD GetterItemId(const DriverContext *context, const GetterRow &row) {
  switch (row.rule) {
    case GETTER_OWN_TRAY5:
      return CalcModelHasOwnTray5(context) ? row.alternate : row.item;
    case GETTER_FIN4:
      // The FIN4 test comes before the one for model 162, so a model that met both would read the
      // alternate item.
      if (CalcModelHasFin4Finisher(context)) return row.alternate;
      // On model 162 Fin2Or4NA reads 10078 and Fin2Or4NoPunch reads 10080, both also Fin3000
      // items. Fin2Or4NE has 0 in this column and falls through to its ordinary item 10092.
      if (CalcGetModelCode(context) == 162 && row.fin3000 != 0) return row.fin3000;
      return row.item;
    case GETTER_ANY_MODEL:
      break;
  }
  return row.item;
}

// The value of the slot's item, looking the row up only while the slot is empty. The model
// code does not change during a context's life, so a filled slot always holds the same item.
ULONGLONG GetCached(const DriverContext *context, GetterSlot slot) {
  // This test guards the reads of the context below; a getter called without a context answers 0,
  // the same as an item that is not set.
  if (context == nullptr) return 0;
  const GetterRow &row = kGetterRows[slot];
  // The context is const, but the work area is reached through a pointer, so the getters can still
  // fill its slots.
  WorkArea *work = context->workArea;
  // Without a work area there is nowhere to keep the row, so each call searches for the item
  // again.
  if (work == nullptr) return ItemGetValueById(context, GetterItemId(context, row), nullptr);
  // A reference to the slot itself, so that the address passed to the lookup below is that of the
  // slot and not of a local copy.
  ItemRow *&cached = work->getterSlots[slot];
  // Only the row pointer is kept, not the value: the value is asked for again on every call. The
  // cached row must therefore stay valid for as long as the work area holds it.
  if (cached != nullptr) return ItemGetValue(context, cached);
  // As long as the slot stays null, every call comes back to this search.
  return ItemGetValueById(context, GetterItemId(context, row), &cached);
}

// 1 at the first getter of the list whose item is set.
int AnySet(const DriverContext *context, std::initializer_list<GetterSlot> slots) {
  // The whole 64-bit value is compared with 0, so any nonzero value counts as set. The order of
  // the slots affects only how many items are read, not the answer.
  for (GetterSlot slot : slots) {
    if (GetCached(context, slot) != 0) return 1;
  }
  return 0;
}

}  // namespace

// Defines one public function per entry of the list, for example CalcGetStapleType for StapleType.
// The names are pasted together, so a text search for the full function name does not find its
// definition here.
#define CALC_GETTER(name, rule, item, alternate, fin3000)       \
  ULONGLONG CalcGet##name(const DriverContext *context) {       \
    return GetCached(context, GETTER_SLOT_##name);              \
  }
CALC_CACHED_GETTERS(CALC_GETTER)
#undef CALC_GETTER

ULONGLONG CalcGetReverseCoverInputTray(const DriverContext *context) {
  // Not an entry of the list: it has no slot, is searched for on every call and does not count
  // towards WORK_GETTER_SLOTS.
  return ItemGetValueById(context, 408, nullptr);  // zdmReverseCoverInputTray
}

// The no-punch item counts as well, as in the other presence tests: a finisher without a punch is
// still present. Whether it may punch is decided separately in CalcFinishSide.
int CalcHasFin2000(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOptionTypeFin2000, GETTER_SLOT_OutputOptionTypeFin2000NA,
                          GETTER_SLOT_OutputOptionTypeFin2000EU, GETTER_SLOT_OutputOptionTypeFin2000NE,
                          GETTER_SLOT_OutputOptionTypeFin2000NoPunch});
}

// Items 10078 to 10080 tested here are also the ones the Fin2Or4 getters may read on model 162, so
// one set item can make both families present there.
int CalcHasFin3000(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOptionTypeFin3000, GETTER_SLOT_OutputOption2TypeFin3000NA2,
                          GETTER_SLOT_OutputOption2TypeFin3000EU2, GETTER_SLOT_OutputOption2TypeFin3000NA3,
                          GETTER_SLOT_OutputOption2TypeFin3000NoPunch});
}

// The family table uses this joint test for FINISHER_FIN2000, so the rules treat Fin2000 and
// Fin3000 finishers as one family.
int CalcHasFin2000Group(const DriverContext *context) {
  return CalcHasFin2000(context) || CalcHasFin3000(context) ? 1 : 0;
}

int CalcHasFinMF(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOption2TypeFinMF, GETTER_SLOT_OutputOption2TypeFIN1NA,
                          GETTER_SLOT_OutputOption2TypeFIN1EU, GETTER_SLOT_OutputOption2TypeFIN1NE,
                          GETTER_SLOT_OutputOption2TypeFIN1NoPunch});
}

// Which items count depends on the model: 10090 to 10093 by default, 10098 to 10101 on the FIN4
// models, and the Fin3000 items on model 162.
int CalcHasFin2Or4(const DriverContext *context) {
  if (AnySet(context, {GETTER_SLOT_Fin2Or4NA, GETTER_SLOT_Fin2Or4EU})) return 1;
  // Model 162 reads the Fin3000 items for this family and has no NE variant of it.
  if (CalcGetModelCode(context) != 162 && AnySet(context, {GETTER_SLOT_Fin2Or4NE})) return 1;
  // Tested apart from NA and EU because the NE test between them depends on the model, while this
  // one applies to every model.
  return AnySet(context, {GETTER_SLOT_Fin2Or4NoPunch});
}

// The four FIN2 items 10090 to 10093 are also the default items of the Fin2Or4 getters. On models
// that use those defaults, a set one makes both families present; 10083 alone marks only Fin50.
int CalcHasFin50(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOption2TypeFin50, GETTER_SLOT_OutputOption2TypeFIN2NA,
                          GETTER_SLOT_OutputOption2TypeFIN2EU, GETTER_SLOT_OutputOption2TypeFIN2NE,
                          GETTER_SLOT_OutputOption2TypeFIN2NoPunch});
}

int CalcHasFin100(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOption2TypeFin100, GETTER_SLOT_OutputOption2TypeFIN3NA,
                          GETTER_SLOT_OutputOption2TypeFIN3EU, GETTER_SLOT_OutputOption2TypeFIN3NE,
                          GETTER_SLOT_OutputOption2TypeFIN3NoPunch});
}

// Tests the five items of CalcHasFin1Dom and 10103 in addition, so whenever that function answers
// 1 this one does too.
int CalcHasFin2Dom(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOption2TypeFin1Dom, GETTER_SLOT_OutputOption2TypeFIN4NA2,
                          GETTER_SLOT_OutputOption2TypeFIN4EU, GETTER_SLOT_OutputOption2TypeFIN4NE,
                          GETTER_SLOT_OutputOption2TypeFIN4NoPunch, GETTER_SLOT_OutputOption2TypeFin2Dom});
}

// The Alt getters read the same items as their namesakes but have slots of their own, so the same
// row may be cached twice. With only 10103 set this answers 0 while CalcHasFin2Dom answers 1.
int CalcHasFin1Dom(const DriverContext *context) {
  return AnySet(context, {GETTER_SLOT_OutputOption2TypeFin1DomAlt, GETTER_SLOT_OutputOption2TypeFIN4NA2Alt,
                          GETTER_SLOT_OutputOption2TypeFIN4EUAlt, GETTER_SLOT_OutputOption2TypeFIN4NEAlt,
                          GETTER_SLOT_OutputOption2TypeFIN4NoPunchAlt});
}
