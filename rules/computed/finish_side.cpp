// The finishing side.
//
// A family's punch and staple codes map to a side form: *first* is side 2 when the print
// orientation flag is set and side 1 otherwise, *second* the other way round; some codes give a
// fixed side.
#include "rules/computed/finish_side.h"

#include "rules/computed/finisher_family.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/print_orientation.h"

namespace {

// Turns the current punch or staple code into a side of the sheet. Small tables map a code to a
// form, and one row per finisher family names the tables that apply, with a test for its punch
// step. CalcFinishSide takes the first present family, checks the output paper, tries punching,
// and goes on to stapling only when punching gives no side. The print orientation flag enters
// last, when the form becomes a side number. The two yes/no functions run the whole search again
// on each call.
enum SideForm : BYTE {
  FORM_FIRST,
  FORM_SECOND,
  FORM_SIDE_1,
  FORM_NO_SIDE,
};

// Lists of these pairs end at code 0, so a code of 0 is never found.
struct CodeSide {
  WORD code;  // 0 ends a list
  SideForm form;
};

constexpr CodeSide kPunchStandard[] = {
    { 1, FORM_FIRST}, {17, FORM_FIRST}, {33, FORM_FIRST}, {49, FORM_FIRST},
    { 2, FORM_SECOND}, { 3, FORM_SECOND}, {18, FORM_SECOND}, {19, FORM_SECOND},
    {34, FORM_SECOND}, {35, FORM_SECOND}, {50, FORM_SECOND}, {51, FORM_SECOND},
    {0, FORM_FIRST},
};
// Holds no 49, 50 or 51: with this list those punch codes are not found and the search goes on to
// stapling.
constexpr CodeSide kPunchFin2Or4[] = {
    { 1, FORM_FIRST}, {17, FORM_FIRST}, {33, FORM_FIRST},
    { 2, FORM_SECOND}, { 3, FORM_SECOND}, {18, FORM_SECOND}, {19, FORM_SECOND},
    {34, FORM_SECOND}, {35, FORM_SECOND},
    {0, FORM_FIRST},
};
// Code 66 keeps side 1 whatever the orientation; the other rows match the standard punch list.
constexpr CodeSide kPunchFin100[] = {
    { 1, FORM_FIRST}, {17, FORM_FIRST}, {33, FORM_FIRST}, {49, FORM_FIRST},
    { 2, FORM_SECOND}, { 3, FORM_SECOND}, {18, FORM_SECOND}, {19, FORM_SECOND},
    {34, FORM_SECOND}, {35, FORM_SECOND}, {50, FORM_SECOND}, {51, FORM_SECOND},
    {66, FORM_SIDE_1},
    {0, FORM_FIRST},
};

// 49 and 50 are known codes without a side and give 3, whereas a code missing from the list gives
// 0.
constexpr CodeSide kStapleStandard[] = {
    {33, FORM_FIRST}, {65, FORM_FIRST},
    {34, FORM_SECOND}, {66, FORM_SECOND}, {67, FORM_SECOND},
    {49, FORM_NO_SIDE}, {50, FORM_NO_SIDE},
    {0, FORM_FIRST},
};
constexpr CodeSide kStapleWithCode68[] = {
    {33, FORM_FIRST}, {65, FORM_FIRST},
    {34, FORM_SECOND}, {66, FORM_SECOND}, {67, FORM_SECOND},
    {49, FORM_NO_SIDE}, {50, FORM_NO_SIDE},
    {68, FORM_SIDE_1},
    {0, FORM_FIRST},
};
// Only two codes are known here, so 49 or 65 gives FINISH_SIDE_NONE.
constexpr CodeSide kStapleFin1000[] = {{33, FORM_FIRST}, {34, FORM_SECOND}, {0, FORM_FIRST}};
constexpr CodeSide kStapleFinBF[] = {
    {33, FORM_NO_SIDE}, {34, FORM_NO_SIDE},
    {65, FORM_FIRST}, {66, FORM_SECOND}, {67, FORM_SECOND},
    {68, FORM_SIDE_1},
    {0, FORM_FIRST},
};
// 49 and 50 do take a side here, unlike in the standard list, so the two lists cannot be merged.
constexpr CodeSide kStapleType14[] = {{49, FORM_FIRST}, {50, FORM_SECOND}, {0, FORM_FIRST}};
constexpr CodeSide kStapleType15[] = {
    {49, FORM_NO_SIDE}, {50, FORM_NO_SIDE},
    {65, FORM_FIRST}, {66, FORM_SECOND}, {67, FORM_SECOND},
    {0, FORM_FIRST},
};

// Whether the family's punch step applies; null: the family has no punch step.
typedef bool (*PunchCondition)(const DriverContext *);

struct FamilySides {
  FinisherFamily family;
  PunchCondition punchApplies;
  const CodeSide *punch;
  const CodeSide *staple;
};

// The Fin2Or4 family has no no-punch variant of its own (the item its NoPunch getter reads
// offers punch codes there), so, as in its punch rule, nothing suppresses its punch step.
constexpr FamilySides kSides[FINISHER_FAMILY_COUNT] = {
    {FINISHER_FIN2000,
     [](const DriverContext *c) {
       // Either no-punch item suppresses the punch step, because the group joins the Fin2000 and
       // the Fin3000 items.
       return !CalcGetOutputOptionTypeFin2000NoPunch(c) && !CalcGetOutputOption2TypeFin3000NoPunch(c);
     },
     kPunchStandard, kStapleStandard},
    {FINISHER_FIN1000, nullptr, nullptr, kStapleFin1000},
    {FINISHER_FINBF,   nullptr, nullptr, kStapleFinBF},
    {FINISHER_TYPE14,  nullptr, nullptr, kStapleType14},
    {FINISHER_TYPE15,  nullptr, nullptr, kStapleType15},
    {FINISHER_FINMF,   [](const DriverContext *c) { return !CalcGetOutputOption2TypeFIN1NoPunch(c); },
     kPunchStandard, kStapleWithCode68},
    {FINISHER_FIN2OR4, [](const DriverContext *) { return true; }, kPunchFin2Or4, kStapleWithCode68},
    {FINISHER_FIN50,   [](const DriverContext *c) { return !CalcGetOutputOption2TypeFIN2NoPunch(c); },
     kPunchStandard, kStapleStandard},
    {FINISHER_FIN100,  [](const DriverContext *c) { return !CalcGetOutputOption2TypeFIN3NoPunch(c); },
     kPunchFin100, kStapleWithCode68},
    {FINISHER_FIN2DOM, [](const DriverContext *c) { return !CalcGetOutputOption2TypeFIN4NoPunch(c); },
     kPunchStandard, kStapleWithCode68},
    {FINISHER_FIN1DOM, [](const DriverContext *c) { return !CalcGetOutputOption2TypeFIN4NoPunchAlt(c); },
     kPunchStandard, kStapleWithCode68},
};

// A forgotten row would be zero-filled and so carry family 0 at a higher index, which fails this
// check too.
constexpr bool SidesInOrder() {
  for (int i = 0; i < FINISHER_FAMILY_COUNT; i++)
    if (kSides[i].family != i) return false;
  return true;
}
static_assert(SidesInOrder(), "one row per family, in the order of the enumeration");

// The form of `code` in `list`; FALSE when the list does not hold it.
bool FindForm(const CodeSide *list, WORD code, SideForm *form) {
  // A null list ends the loop at once, and `form` is written only on a hit.
  for (; list && list->code != 0; list++) {
    if (list->code == code) {
      *form = list->form;
      return true;
    }
  }
  return false;
}

SHORT SideOf(SideForm form, bool turned) {
  switch (form) {
    case FORM_FIRST: return turned ? FINISH_SIDE_SECOND : FINISH_SIDE_FIRST;
    case FORM_SECOND: return turned ? FINISH_SIDE_FIRST : FINISH_SIDE_SECOND;
    case FORM_SIDE_1: return FINISH_SIDE_FIRST;
    default: return FINISH_SIDE_NO_SIDE;
  }
}

}  // namespace

SHORT CalcFinishSide(DriverContext *context) {
  const FamilySides *sides = nullptr;
  for (const FamilySides &row : kSides) {
    // The first match wins, so the row order decides when the option items mark two families as
    // present.
    if (CalcFinisherPresent(context, row.family)) {
      sides = &row;
      break;
    }
  }
  if (!sides) return FINISH_SIDE_NONE;
  SHORT paper = CalcGetOutputPaper(context);
  // The 1 admits the family's further sizes. A refused paper ends the search before the punch or
  // staple settings are read.
  if (!CalcFinisherPaperInList(context, sides->family, paper, 1)) return FINISH_SIDE_NONE;
  SideForm form = FORM_FIRST;
  // The null test must come first, as several families have no punch step. Only the low byte of
  // the punch type is looked up, so 257 counts as 1. A code the list lacks does not end the
  // search: stapling is tried next.
  if (sides->punchApplies && sides->punchApplies(context) && CalcGetFuncSelectPunch(context) &&
      FindForm(sides->punch, (BYTE)CalcGetPunchType(context), &form))
    return SideOf(form, CalcPrintPaperOrient(context) != 0);
  if (!CalcGetFuncSelectStaple(context)) return FINISH_SIDE_NO_SIDE;
  // An unknown staple code gives 0, not 3: for example 68 with a family that uses kStapleStandard.
  if (!FindForm(sides->staple, (WORD)CalcGetStapleType(context), &form)) return FINISH_SIDE_NONE;
  // Staple code 34 in the standard list is FORM_SECOND: side 2, or side 1 when the orientation
  // flag is set.
  return SideOf(form, CalcPrintPaperOrient(context) != 0);
}

// The results 0 and 3 answer 0 here and in CalcFinishSideIs2 alike, so a 0 from one does not imply
// the other side.
int CalcFinishSideIs1(DriverContext *context) {
  return (WORD)CalcFinishSide(context) == FINISH_SIDE_FIRST ? 1 : 0;
}

int CalcFinishSideIs2(DriverContext *context) {
  return (WORD)CalcFinishSide(context) == FINISH_SIDE_SECOND ? 1 : 0;
}
