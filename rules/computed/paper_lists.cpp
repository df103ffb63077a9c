// Finisher paper lists and their operations.
#include "rules/computed/paper_lists.h"

#include "rules/computed/item_getters.h"
#include "rules/computed/model_codes.h"
#include "rules/computed/model_lists.h"

namespace {

// Paper codes used by the extra rules.
constexpr SHORT kPaperHLT = 6;
constexpr SHORT kPaperA5 = 11;
constexpr SHORT kPaper16K = 93;
constexpr SHORT kPaper8K = 517;
constexpr SHORT kPaperLong512 = 512;

// Zero-ended lists, searched from the start.
constexpr SHORT kMainList[] = {8, 9, 12, 13, 1, 5, 3, 514, 513, 14, 7, 517, 93, 0};
// Shorter than the main list: B5 (13), 7, 513, 514, 517 and 93 are missing, and the operation that
// searches it has no extras to add them back.
constexpr SHORT kFinBFList[] = {8, 9, 12, 1, 5, 3, 14, 0};
constexpr SHORT kType14List[] = {8, 9, 12, 13, 1, 5, 3, 14, 517, 93, 7, 0};
constexpr SHORT kType15List[] = {8, 9, 12, 13, 1, 5, 3, 514, 513, 14, 517, 93, 7, 512, 0};
constexpr SHORT kFin2DomList[] = {8, 9, 12, 13, 1, 5, 3, 0};
constexpr SHORT kFin1DomList[] = {8, 9, 12, 13, 1, 5, 3, 512, 5, 514, 513, 14, 7, 0};
// Read in the opposite sense to the lists above: a hit makes the second-list operation answer 0.
// Five families share it, so an edit here changes all five answers.
constexpr SHORT kSecondList[] = {9, 11, 13, 5, 1, 6, 514, 513, 14, 7, 93, 0};
constexpr SHORT kFin2DomSecondList[] = {9, 12, 13, 1, 5, 514, 513, 14, 7, 517, 93, 0};
constexpr SHORT kFin1DomSecondList[] = {9, 11, 13, 5, 1, 6, 514, 513, 14, 7, 0};
constexpr SHORT kLongPapers[] = {8, 12, 5, 3, 514, 513, 14, 517, 512, 0};

// The closing 0 is the only stop, so a list without it would be read past its end. Paper 0 is
// never found, because the loop ends before comparing it.
bool InList(const SHORT *list, SHORT paper) {
  for (; *list != 0; list++) {
    if (*list == paper) return true;
  }
  return false;
}

bool IsModel(const DriverContext *context, WORD code) { return CalcGetModelCode(context) == code; }

// The custom-size test runs only once the model matches; on another model the answer is false for
// custom and standard papers alike.
bool IsCustomOn(const DriverContext *context, WORD code, SHORT paper) {
  return IsModel(context, code) && CalcIsCustomPaper(context, paper);
}

// The extras shared by the main-list families: A5, and HLT while the family is present.
bool MainExtras(const DriverContext *context, SHORT paper, int (*present)(const DriverContext *)) {
  // A5 passes without asking for the family; `present` is called only for HLT. Paper 11 is
  // accepted even if the family is absent, paper 6 only if it is there.
  return paper == kPaperA5 || (paper == kPaperHLT && present(context));
}

// Type14 and Type15 refuse 8K and 16K on model 146 although their lists hold them.
int TypeListAnswer(const DriverContext *context, const SHORT *list, SHORT paper) {
  // The list is asked first, so the model exception can only take papers away. On model 146 paper
  // 517 is found and then refused, while paper 9 still gives 1.
  if (!InList(list, paper)) return 0;
  if (IsModel(context, 146) && (paper == kPaper8K || paper == kPaper16K)) return 0;
  return 1;
}

}  // namespace

// The extra rules of each operation are tried in this order; everything after the extras test
// needs the extras flag.

int CalcFin2000PaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kMainList, paper)) return 1;
  return extras && MainExtras(context, paper, CalcHasFin2000) ? 1 : 0;
}

int CalcFin1000PaperInList(const DriverContext *, SHORT paper) {
  // There is no extras argument, so A5 (11) and HLT (6), which the main list lacks, give 0 here.
  return InList(kMainList, paper) ? 1 : 0;
}

int CalcFinBFPaperInList(const DriverContext *, SHORT paper) {
  return InList(kFinBFList, paper) ? 1 : 0;
}

int CalcType14PaperInList(const DriverContext *context, SHORT paper) {
  return TypeListAnswer(context, kType14List, paper);
}

int CalcType15PaperInList(const DriverContext *context, SHORT paper) {
  return TypeListAnswer(context, kType15List, paper);
}

int CalcFinMFPaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kMainList, paper)) return 1;
  // Stands before the extras test, so model 162 takes paper 512 with `extras` 0 as well; its
  // custom sizes need the flag.
  if (IsModel(context, 162) && paper == kPaperLong512) return 1;
  if (!extras) return 0;
  return MainExtras(context, paper, CalcHasFinMF) || IsCustomOn(context, 162, paper) ? 1 : 0;
}

int CalcFin2Or4PaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kMainList, paper)) return 1;
  // The reverse of the FinMF order: on model 162 a custom size passes without extras, and paper
  // 512 is the one that waits for the flag.
  if (IsCustomOn(context, 162, paper)) return 1;
  if (!extras) return 0;
  return MainExtras(context, paper, CalcHasFin2Or4) ||
         (IsModel(context, 162) && paper == kPaperLong512) ? 1 : 0;
}

int CalcFin50PaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kMainList, paper)) return 1;
  // Same order as FinMF: 512 on model 162 needs no extras, custom sizes do.
  if (IsModel(context, 162) && paper == kPaperLong512) return 1;
  if (!extras) return 0;
  return MainExtras(context, paper, CalcHasFin50) || IsCustomOn(context, 162, paper) ? 1 : 0;
}

int CalcFin100PaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kMainList, paper)) return 1;
  if (IsCustomOn(context, 162, paper)) return 1;
  if (!extras) return 0;
  // Custom sizes of model 165 need the extras flag, whereas those of model 162 were already
  // accepted above without it.
  return MainExtras(context, paper, CalcHasFin100) ||
         (IsModel(context, 162) && paper == kPaperLong512) || IsCustomOn(context, 165, paper) ? 1 : 0;
}

int CalcFin2DomPaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kFin2DomList, paper)) return 1;
  // The extras add HLT only; A5 is not one of this family's.
  return extras && paper == kPaperHLT && CalcHasFin2Dom(context) ? 1 : 0;
}

int CalcFin1DomPaperInList(const DriverContext *context, SHORT paper, int extras) {
  if (InList(kFin1DomList, paper)) return 1;
  // Paper 512 is in this family's own list, so it was accepted above on every model and needs no
  // model 162 rule here.
  if (!extras) return 0;
  // HLT without a presence test.
  return paper == kPaperA5 || paper == kPaperHLT || IsCustomOn(context, 162, paper) ? 1 : 0;
}

int CalcFin2000PaperNotInList2(const DriverContext *, SHORT paper) {
  // The answer is inverted: paper 9 is in the list and gives 0, paper 8 is not and gives 1. Custom
  // sizes such as 256 are in no second list, so they give 1 too.
  return InList(kSecondList, paper) ? 0 : 1;
}

int CalcFinMFPaperNotInList2(const DriverContext *, SHORT paper) {
  return InList(kSecondList, paper) ? 0 : 1;
}

int CalcFin2Or4PaperNotInList2(const DriverContext *, SHORT paper) {
  return InList(kSecondList, paper) ? 0 : 1;
}

int CalcFin50PaperNotInList2(const DriverContext *, SHORT paper) {
  return InList(kSecondList, paper) ? 0 : 1;
}

int CalcFin100PaperNotInList2(const DriverContext *, SHORT paper) {
  return InList(kSecondList, paper) ? 0 : 1;
}

int CalcFin2DomPaperNotInList2(const DriverContext *, SHORT paper) {
  // This list holds 12 and 517 but neither 11 nor 6, so B4 and 8K give 0 here and A5 and HLT give
  // 1, the opposite of the shared list.
  return InList(kFin2DomSecondList, paper) ? 0 : 1;
}

int CalcFin1DomPaperNotInList2(const DriverContext *, SHORT paper) {
  // Differs from the shared list only in lacking 93, so 16K gives 1 here.
  return InList(kFin1DomSecondList, paper) ? 0 : 1;
}

int CalcIsLongPaper(const DriverContext *, SHORT paper) {
  return InList(kLongPapers, paper) ? 1 : 0;
}
