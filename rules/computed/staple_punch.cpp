// Staple and punch feasibility.
//
// The decisions read the feed of the selected source as pl (it holds the output paper with tray
// orientation 0, short edge first) and ls (tray orientation 1), and the print orientation flag O.
// Two forms recur: the first-edge form A = (pl and not O) or (ls and O), and the second-edge form
// B = (pl and O) or (ls and not O).
#include "rules/computed/staple_punch.h"

#include <initializer_list>

#include "rules/computed/finisher_family.h"
#include "rules/computed/finisher_feed.h"
#include "rules/computed/item_getters.h"
#include "rules/computed/model_lists.h"
#include "rules/computed/paper_lists.h"
#include "rules/computed/print_orientation.h"

namespace {

constexpr SHORT kLetter = 1;
constexpr SHORT kLegal = 5;
constexpr SHORT kHLT = 6;
constexpr SHORT kExecutive = 7;
constexpr SHORT kA3 = 8;
constexpr SHORT kA4 = 9;
constexpr SHORT kA5 = 11;
constexpr SHORT kB4 = 12;
constexpr SHORT kB5 = 13;
constexpr SHORT kFolio = 14;
constexpr SHORT k16K = 93;
constexpr SHORT kLong512 = 512;
constexpr SHORT kFoolscap = 513;
constexpr SHORT kF = 514;
constexpr SHORT k8K = 517;

bool OneOf(SHORT paper, std::initializer_list<SHORT> papers) {
  for (SHORT p : papers)
    if (p == paper) return true;
  return false;
}

// With a source that holds the paper in only one orientation, exactly one of the two forms is
// true. With both orientations available both forms are true, and with no feed neither is.
bool FormA(const FinishJob &job) { return (job.pl && !job.turned) || (job.ls && job.turned); }
bool FormB(const FinishJob &job) { return (job.pl && job.turned) || (job.ls && !job.turned); }

// ---- Staple rules

// The steps every family but FinBF takes before its table: the family is present, its list
// (without extras) holds the output paper, and the selected source holds it.
bool StapleReady(DriverContext *context, FinisherFamily family, FinishJob *job) {
  // An absent family returns before the job is filled, so callers must not read `*job` after
  // FALSE.
  if (!CalcFinisherPresent(context, family)) return false;
  *job = CalcReadFinishJob(context);
  // Extras are 0 here but 1 in the punch rules, so a paper that a family takes only as an extra
  // can be punched but not stapled.
  return CalcFinisherPaperInList(context, family, job->paper, 0) && job->feed != 0;
}

WORD StapleCode(const DriverContext *context) { return (WORD)CalcGetStapleType(context); }

// Codes 33 and 65 in form A, 34, 66 and 67 in form B, 49 and 50 with any feed; FALSE for a code
// outside these.
bool StandardStaple(const FinishJob &job, WORD code, bool *answer) {
  // The return value says whether the code is known, `*answer` whether it is feasible. A known
  // code in the wrong feed returns TRUE with a false answer; an unknown code leaves `*answer`
  // untouched.
  switch (code) {
    case 33: case 65: *answer = FormA(job); return true;
    case 34: case 66: case 67: *answer = FormB(job); return true;
    case 49: case 50: *answer = true; return true;
    default: return false;
  }
}

// A staple rule of the standard codes with its own rule for code 68 (null: code 68 gives 0).
int StandardStapleRule(DriverContext *context, FinisherFamily family,
                       bool (*code68)(const DriverContext *, const FinishJob &)) {
  FinishJob job;
  if (!StapleReady(context, family, &job)) return 0;
  WORD code = StapleCode(context);
  bool answer = false;
  // A refused standard code ends here with 0 and never reaches the code 68 rule.
  if (StandardStaple(job, code, &answer)) return answer ? 1 : 0;
  return code == 68 && code68 && code68(context, job) ? 1 : 0;
}

// Code 68 of the Fin2Or4 and Fin100 families needs the FinBF option.
bool Code68WithFinBF(const DriverContext *context, const FinishJob &job) {
  // Only the short edge feed counts for code 68; the print orientation plays no part.
  if (!CalcGetOutputOptionTypeFinBF(context) || !job.pl) return false;
  // Model 144 has its own list rather than a longer one: it refuses Executive, 16K, Foolscap and F
  // as well as B5, but not Legal, which the other models refuse.
  if (job.model == 144) return !OneOf(job.paper, {kExecutive, kB5, k16K, kFoolscap, kF});
  return !OneOf(job.paper, {kLegal, kB5});
}

}  // namespace

int CalcFin2000StapleOk(DriverContext *context) {
  FinishJob job;
  if (!StapleReady(context, FINISHER_FIN2000, &job)) return 0;
  // Model 150 does not take a long paper fed long edge first.
  bool ls = job.ls && !(job.model == 150 && CalcIsLongPaper(context, job.paper));
  // The two forms are written out because they must use the local `ls`, not `job.ls`. On model 150
  // with A3 held only long edge first, code 33 gives 0 in either print orientation, while code 49
  // still gives 1.
  switch (StapleCode(context)) {
    case 1: case 2: case 34: case 66: case 67:
      return (job.pl && job.turned) || (ls && !job.turned) ? 1 : 0;
    case 49: case 50:
      return 1;
    case 17: case 18: case 33: case 65:
      return (job.pl && !job.turned) || (ls && job.turned) ? 1 : 0;
    default:
      return 0;
  }
}

int CalcFin1000StapleOk(DriverContext *context) {
  FinishJob job;
  if (!StapleReady(context, FINISHER_FIN1000, &job)) return 0;
  // Only two codes exist for this family; 49 and 50, which other families staple with any feed,
  // give 0.
  switch (StapleCode(context)) {
    case 33: return FormA(job) ? 1 : 0;
    case 34: return FormB(job) ? 1 : 0;
    default: return 0;
  }
}

int CalcFinBFStapleOk(DriverContext *context) {
  // StapleReady is not used: beyond presence, the paper and feed are left to the FinBF feed tests
  // called below.
  if (!CalcFinisherPresent(context, FINISHER_FINBF)) return 0;
  switch (StapleCode(context)) {
    // One fitting feed of the three is enough, whatever the print orientation.
    case 33: case 34:
      return CalcFinBFFeedPortrait(context) || CalcFinBFSmallLandscape(context) ||
             CalcFinBFSmallPortrait(context) ? 1 : 0;
    // The first-edge form again, with the portrait feed in the place of pl and the small landscape
    // feed in the place of ls. The small portrait feed, enough for codes 33 and 34, does not help
    // here.
    case 65: {
      bool turned = CalcPrintPaperOrient(context) != 0;
      return (CalcFinBFFeedPortrait(context) && !turned) || (CalcFinBFSmallLandscape(context) && turned) ? 1 : 0;
    }
    // The second-edge form, the mirror of code 65: the same feeds with the print orientation
    // reversed.
    case 66: case 67: {
      bool turned = CalcPrintPaperOrient(context) != 0;
      return (CalcFinBFFeedPortrait(context) && turned) || (CalcFinBFSmallLandscape(context) && !turned) ? 1 : 0;
    }
    case 68:
      return CalcFinBFStapleDFeed(context);
    default:
      return 0;
  }
}

int CalcType14StapleOk(DriverContext *context) {
  FinishJob job;
  if (!StapleReady(context, FINISHER_TYPE14, &job)) return 0;
  // B5 cannot be stapled fed short edge first.
  if (job.paper == kB5) job.pl = FALSE;
  // Unlike the standard table, codes 49 and 50 depend on the edge here. B5 held only short edge
  // first has lost its pl above and so gives 0 for both.
  switch (StapleCode(context)) {
    case 49: return FormA(job) ? 1 : 0;
    case 50: return FormB(job) ? 1 : 0;
    default: return 0;
  }
}

int CalcType15StapleOk(DriverContext *context) {
  FinishJob job;
  if (!StapleReady(context, FINISHER_TYPE15, &job)) return 0;
  switch (StapleCode(context)) {
    case 65: return FormA(job) ? 1 : 0;
    // Any feed will do, since StapleReady has already ruled out an empty one.
    case 49: case 50: return 1;
    case 66: case 67: return FormB(job) ? 1 : 0;
    default: return 0;
  }
}

int CalcFinMFStapleOk(DriverContext *context) {
  // The callback decides code 68 only. It needs the short edge feed and then refuses papers by
  // model.
  return StandardStapleRule(context, FINISHER_FINMF, [](const DriverContext *, const FinishJob &job) {
    if (!job.pl) return false;
    switch (job.model) {
      // The list of the next group plus Legal; keep the two in step when a paper changes.
      case 144: return !OneOf(job.paper, {kLegal, kExecutive, kB5, kFolio, k16K, kFoolscap, kF, k8K});
      // Legal is allowed on this model although the default list refuses it; 512 is refused here
      // although the family's list accepts it on this model.
      case 162: return !OneOf(job.paper, {kB5, kLong512});
      case 158: case 165: case 173:
        return !OneOf(job.paper, {kExecutive, kB5, kFolio, k16K, kFoolscap, kF, k8K});
      default: return !OneOf(job.paper, {kLegal, kB5});
    }
  });
}

int CalcFin2Or4StapleOk(DriverContext *context) {
  return StandardStapleRule(context, FINISHER_FIN2OR4, Code68WithFinBF);
}

int CalcFin50StapleOk(DriverContext *context) {
  // Passing no callback makes code 68 give 0 for this family.
  return StandardStapleRule(context, FINISHER_FIN50, nullptr);
}

int CalcFin100StapleOk(DriverContext *context) {
  return StandardStapleRule(context, FINISHER_FIN100, Code68WithFinBF);
}

int CalcFin2DomStapleOk(DriverContext *context) {
  FinishJob job;
  if (!StapleReady(context, FINISHER_FIN2DOM, &job)) return 0;
  bool b5 = job.paper == kB5;
  // Not built on StandardStapleRule, because B5 must be kept out of the short edge half of each
  // form while its long edge half stays open.
  switch (StapleCode(context)) {
    case 33: case 65:
      // B5 held in both orientations and not turned gives 0 for code 33, since only its barred
      // short edge feed fits, but 1 for code 34 through the long edge.
      return (job.pl && !job.turned && !b5) || (job.ls && job.turned) ? 1 : 0;
    case 34: case 66: case 67:
      return (job.pl && job.turned && !b5) || (job.ls && !job.turned) ? 1 : 0;
    case 49: case 50:
      // B5 held only short edge first cannot be stapled.
      return b5 && job.feed == 1 ? 0 : 1;
    case 68:
      // A long edge feed held as well does no harm; only pl and the paper count.
      return job.pl && !b5 ? 1 : 0;
    default:
      return 0;
  }
}

int CalcFin1DomStapleOk(DriverContext *context) {
  return StandardStapleRule(context, FINISHER_FIN1DOM, [](const DriverContext *, const FinishJob &job) {
    if (!job.pl) return false;
    // On model 162 this list replaces the default one, so Legal and B5 are not refused there.
    if (job.model == 162) return !OneOf(job.paper, {kExecutive, kFolio, kFoolscap, kF});
    return !OneOf(job.paper, {kLegal, kB5});
  });
}

// ---- Punch rules

namespace {

// Groups of punch codes a finisher variant offers.
enum PunchGroup : BYTE {
  // Each group is one bit, so a variant's groups join with OR and one AND tests for a code.
  PUNCH_1_3 = 0x01,
  PUNCH_17_19 = 0x02,
  PUNCH_33_35 = 0x04,
  PUNCH_49_51 = 0x08,
  PUNCH_66 = 0x10,
};

// A code outside the groups gives 0, which matches no variant, so VariantOffers refuses it before
// any family rule sees it.
BYTE PunchGroupOf(BYTE code) {
  if (code >= 1 && code <= 3) return PUNCH_1_3;
  if (code >= 17 && code <= 19) return PUNCH_17_19;
  if (code >= 33 && code <= 35) return PUNCH_33_35;
  if (code >= 49 && code <= 51) return PUNCH_49_51;
  if (code == 66) return PUNCH_66;
  return 0;
}

// The option getters share this signature, which lets the variant table hold them as plain
// function pointers.
typedef ULONGLONG (*Getter)(const DriverContext *);

// A finisher variant: the option item that marks it and the punch groups it offers, with the
// groups it adds on models 144 and 165. The first row of the family whose item is set decides.
struct PunchVariant {
  FinisherFamily family;
  Getter item;
  BYTE groups;
  // Added to `groups`, not used instead of them.
  BYTE groupsOn144;
  BYTE groupsOn165;
};

constexpr PunchVariant kPunchVariants[] = {
    {FINISHER_FIN2000, CalcGetOutputOptionTypeFin2000,       PUNCH_1_3,               0, 0},
    {FINISHER_FIN2000, CalcGetOutputOptionTypeFin3000,       PUNCH_1_3,               0, 0},
    {FINISHER_FIN2000, CalcGetOutputOption2TypeFin3000NA2,   PUNCH_1_3,               0, 0},
    {FINISHER_FIN2000, CalcGetOutputOption2TypeFin3000EU2,   PUNCH_1_3,               0, 0},
    {FINISHER_FIN2000, CalcGetOutputOptionTypeFin2000NA,     PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FIN2000, CalcGetOutputOptionTypeFin2000EU,     PUNCH_1_3 | PUNCH_33_35, 0, 0},
    {FINISHER_FIN2000, CalcGetOutputOptionTypeFin2000NE,     PUNCH_49_51,             0, 0},
    {FINISHER_FIN2000, CalcGetOutputOption2TypeFin3000NA3,   PUNCH_17_19,             0, 0},
    {FINISHER_FINMF,   CalcGetOutputOption2TypeFinMF,        PUNCH_1_3,               0, 0},
    {FINISHER_FINMF,   CalcGetOutputOption2TypeFIN1NA,       PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FINMF,   CalcGetOutputOption2TypeFIN1EU,       PUNCH_1_3 | PUNCH_33_35, 0, 0},
    {FINISHER_FINMF,   CalcGetOutputOption2TypeFIN1NE,       PUNCH_49_51,             0, 0},
    {FINISHER_FIN2OR4, CalcGetFin2Or4NA,                     PUNCH_1_3,               0, 0},
    {FINISHER_FIN2OR4, CalcGetFin2Or4NE,                     PUNCH_1_3,               0, 0},
    {FINISHER_FIN2OR4, CalcGetFin2Or4EU,                     PUNCH_17_19,             0, 0},
    {FINISHER_FIN2OR4, CalcGetFin2Or4NoPunch,                PUNCH_33_35,             0, 0},
    {FINISHER_FIN50,   CalcGetOutputOption2TypeFin50,        PUNCH_1_3,               0, 0},
    {FINISHER_FIN50,   CalcGetOutputOption2TypeFIN2NA,       PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FIN50,   CalcGetOutputOption2TypeFIN2EU,       PUNCH_1_3 | PUNCH_33_35, 0, 0},
    {FINISHER_FIN50,   CalcGetOutputOption2TypeFIN2NE,       PUNCH_49_51,             0, 0},
    {FINISHER_FIN100,  CalcGetOutputOption2TypeFin100,       PUNCH_1_3,     PUNCH_17_19, PUNCH_66},
    {FINISHER_FIN100,  CalcGetOutputOption2TypeFIN3NA,       PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FIN100,  CalcGetOutputOption2TypeFIN3EU,       PUNCH_1_3 | PUNCH_33_35, 0, 0},
    {FINISHER_FIN100,  CalcGetOutputOption2TypeFIN3NE,       PUNCH_49_51,             0, 0},
    {FINISHER_FIN2DOM, CalcGetOutputOption2TypeFin1Dom,      PUNCH_1_3,               0, 0},
    {FINISHER_FIN2DOM, CalcGetOutputOption2TypeFIN4NA2,      PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FIN2DOM, CalcGetOutputOption2TypeFIN4EU,       PUNCH_1_3,               0, 0},
    {FINISHER_FIN2DOM, CalcGetOutputOption2TypeFIN4NE,       PUNCH_49_51,             0, 0},
    {FINISHER_FIN2DOM, CalcGetOutputOption2TypeFin2Dom,      PUNCH_33_35,             0, 0},
    {FINISHER_FIN1DOM, CalcGetOutputOption2TypeFin1DomAlt,   PUNCH_1_3,               0, 0},
    {FINISHER_FIN1DOM, CalcGetOutputOption2TypeFIN4NA2Alt,   PUNCH_1_3 | PUNCH_17_19, 0, 0},
    {FINISHER_FIN1DOM, CalcGetOutputOption2TypeFIN4EUAlt,    PUNCH_1_3 | PUNCH_33_35, 0, 0},
    {FINISHER_FIN1DOM, CalcGetOutputOption2TypeFIN4NEAlt,    PUNCH_49_51,             0, 0},
};

// Whether the installed variant of the family offers `code`.
bool VariantOffers(const DriverContext *context, FinisherFamily family, WORD model, BYTE code) {
  for (const PunchVariant &row : kPunchVariants) {
    // Row order matters: the first set item of the family settles the answer even if its groups
    // lack the code. With both the Fin3000 and Fin2000NA items set, code 17 is refused, because
    // the Fin3000 row comes first and offers only 1-3.
    if (row.family != family || !row.item(context)) continue;
    BYTE groups = row.groups;
    // For the Fin100 item, model 144 turns 0x01 into 0x03, so code 18 is offered; model 165 turns
    // it into 0x11, so code 66 is.
    if (model == 144) groups |= row.groupsOn144;
    if (model == 165) groups |= row.groupsOn165;
    return (groups & PunchGroupOf(code)) != 0;
  }
  // No variant item of the family is set, so no code is offered, even if the family counts as
  // present.
  return false;
}

// The punch decision of a family after the common steps.
typedef bool (*PunchDecision)(const DriverContext *, const FinishJob &, BYTE code, bool unlisted);

// PunchOk applies the flags itself before calling `decide`, so the decision functions need not
// repeat these refusals.
struct PunchFamily {
  FinisherFamily family;
  bool (*noPunch)(const DriverContext *);  // null: the family has no no-punch item
  bool refusesLong512On162;                // paper 512 on model 162 gives 0
  bool refuses8K16K;                       // 8K and 16K on models 158 and 165 give 0
  PunchDecision decide;
};

// On model 162 the punch codes beyond 1-3 need a custom paper wide enough for the finisher.
bool WidthTest(const DriverContext *context, const FinishJob &job) {
  // Flag 0 asks for the limit of the installed finisher. Papers that are not custom answer 1, so
  // only custom sizes can fail here.
  return job.model != 162 || CalcCustomWidthAboveMinPunch(context, 0, job.paper);
}

// Punch forms of the families that do not exclude papers by variant: codes of the first edge
// take (ls and O and not refuse) or (pl and not O and extra), of the second edge the mirror.
bool EdgeFirst(const FinishJob &job, bool refuse, bool extra) {
  // `refuse` closes the long edge feed only and `extra` opens the short edge feed only. With
  // refuse false and extra true this equals FormA. For a paper that is not unlisted, the short
  // edge feed gives false and only a turned long edge feed can pass.
  return (job.ls && job.turned && !refuse) || (job.pl && !job.turned && extra);
}
// Keep in step with EdgeFirst; only the print orientation differs.
bool EdgeSecond(const FinishJob &job, bool refuse, bool extra) {
  return (job.ls && !job.turned && !refuse) || (job.pl && job.turned && extra);
}

bool DecideFin2000(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  // The job is read-only, so the long edge feed is struck out in a copy, and every case below must
  // use `l`.
  FinishJob l = job;
  // Model 150 does not take a long paper fed long edge first.
  if (job.model == 150 && CalcIsLongPaper(context, job.paper)) l.ls = FALSE;
  switch (code) {
    case 1: case 49: return FormA(l);
    case 2: case 3: case 50: case 51: return FormB(l);
    // Codes 17-19 and 33-35 take the short edge feed only for unlisted papers; codes 1-3 and 49-51
    // take it for any paper that got this far.
    case 17: case 33: return EdgeFirst(l, false, unlisted);
    case 18: case 19: case 34: case 35: return EdgeSecond(l, false, unlisted);
    default: return false;
  }
}

bool DecideFinMF(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  bool naOrEu = CalcGetOutputOption2TypeFIN1NA(context) || CalcGetOutputOption2TypeFIN1EU(context);
  // Closes the long edge feed for codes 17-19 and 33-35: HLT on model 144, A5 and HLT on model
  // 165, and only with the NA or EU item set. The short edge feed and the other codes are not
  // affected.
  bool x = (job.model == 144 && naOrEu && job.paper == kHLT) ||
           (job.model == 165 && naOrEu && OneOf(job.paper, {kA5, kHLT}));
  switch (code) {
    case 1: case 49: return FormA(job);
    case 2: case 3: case 50: case 51: return FormB(job);
    case 17: case 33: return EdgeFirst(job, x, unlisted);
    case 18: case 19: case 34: case 35: return EdgeSecond(job, x, unlisted);
    default: return false;
  }
}

// The paper exception of a variant item on models 144 (papers `on144`) and 162 and 165 (A5 and
// HLT), as the Fin2Or4 and Fin100 families use it.
bool VariantRefuses(const FinishJob &job, bool itemSet, std::initializer_list<SHORT> on144,
                    std::initializer_list<WORD> laterModels) {
  // Without the variant's item there is no exception. Model 144 is judged by its own list alone,
  // and a model not named in `laterModels` refuses nothing.
  if (!itemSet) return false;
  if (job.model == 144) return OneOf(job.paper, on144);
  for (WORD model : laterModels)
    if (job.model == model) return OneOf(job.paper, {kA5, kHLT});
  return false;
}

bool DecideFin2Or4(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  bool eu = CalcGetFin2Or4EU(context) != 0;
  // Despite its name this item marks a punching variant: the variant table gives it codes 33-35,
  // and the family has no no-punch test.
  bool third = CalcGetFin2Or4NoPunch(context) != 0;
  // `y` guards codes 17-19 and `z` codes 33-35. They differ on model 144 only, where `z` also
  // refuses B5.
  bool y = VariantRefuses(job, eu, {kHLT}, {162, 165});
  bool z = VariantRefuses(job, third, {kHLT, kB5}, {162, 165});
  // Other models leave the short edge feed to `unlisted` alone. On model 144, B4 held only short
  // edge first makes `t` false, so codes 33-35 are refused even if the paper is unlisted.
  bool t = job.model != 144 || (third && job.paper != kB4);
  // There are no cases for 49-51, as no variant of this family offers them.
  switch (code) {
    case 1: return FormA(job);
    case 2: case 3: return FormB(job);
    case 17: return WidthTest(context, job) && EdgeFirst(job, y, unlisted);
    case 18: case 19: return WidthTest(context, job) && EdgeSecond(job, y, unlisted);
    case 33: return WidthTest(context, job) && EdgeFirst(job, z, t && unlisted);
    case 34: case 35: return WidthTest(context, job) && EdgeSecond(job, z, t && unlisted);
    default: return false;
  }
}

bool DecideFin50(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  switch (code) {
    case 1: case 49: return FormA(job);
    case 2: case 3: case 50: case 51: return FormB(job);
    // The width test guards this middle range only; codes 1-3 and 49-51 follow the plain forms on
    // model 162 too.
    case 17: case 33: return WidthTest(context, job) && EdgeFirst(job, false, unlisted);
    case 18: case 19: case 34: case 35: return WidthTest(context, job) && EdgeSecond(job, false, unlisted);
    default: return false;
  }
}

bool DecideFin100(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  bool na = CalcGetOutputOption2TypeFIN3NA(context) != 0;
  bool eu = CalcGetOutputOption2TypeFIN3EU(context) != 0;
  bool v = VariantRefuses(job, na, {kHLT}, {165});
  // As in Fin2Or4, B5 joins HLT on model 144 for codes 33-35 only; `v` for codes 17-19 refuses
  // just HLT there.
  bool w = VariantRefuses(job, eu, {kHLT, kB5}, {165});
  // Codes 33-35 fed short edge first on model 144 need the EU item and a paper other than B4; on
  // other models this is always true.
  bool t = job.model != 144 || (eu && job.paper != kB4);
  // Used as `!n` in the short edge half of codes 49-51, so HLT on model 144 with the NE item can
  // be punched only when fed long edge first.
  bool n = job.model == 144 && CalcGetOutputOption2TypeFIN3NE(context) && job.paper == kHLT;
  switch (code) {
    case 1: return FormA(job);
    case 2: case 3: return FormB(job);
    case 17: return WidthTest(context, job) && EdgeFirst(job, v, unlisted);
    case 18: case 19: return WidthTest(context, job) && EdgeSecond(job, v, unlisted);
    case 33: return WidthTest(context, job) && EdgeFirst(job, w, t && unlisted);
    case 34: case 35: return WidthTest(context, job) && EdgeSecond(job, w, t && unlisted);
    case 49: return EdgeFirst(job, false, !n);
    case 50: case 51: return EdgeSecond(job, false, !n);
    // Offered on model 165 only, through the variant table. It needs A4 or a custom size, fed
    // short edge first with the print not turned; a long edge feed cannot replace that.
    case 66:
      return (job.paper == kA4 || CalcIsCustomPaper(context, job.paper)) && job.pl && !job.turned;
    default: return false;
  }
}

bool DecideFin2Dom(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  // This item narrows codes 1-3: long edge first only A4 and Letter remain, short edge first
  // everything but B4.
  bool na2 = CalcGetOutputOption2TypeFIN4NA2(context) != 0;
  bool a4OrLetter = OneOf(job.paper, {kA4, kLetter});
  bool o = job.turned != FALSE;
  switch (code) {
    case 1:
      // Returning here skips no other chance, because the short edge half below needs the opposite
      // print orientation. With the NA2 item, A3 fed short edge first and not turned passes code
      // 1, B4 does not.
      if (job.ls && o) return !na2 || a4OrLetter;
      return job.pl && !o && !(na2 && job.paper == kB4);
    case 2: case 3:
      if (job.ls && !o) return !na2 || a4OrLetter;
      return job.pl && o && !(na2 && job.paper == kB4);
    case 17:
      // The long edge feed is held to A4 and Letter whatever variant is set, while the short edge
      // feed goes by `unlisted`.
      if (job.ls && o) return a4OrLetter;
      return job.pl && !o && unlisted;
    case 18: case 19:
      if (job.ls && !o) return a4OrLetter;
      return job.pl && o && unlisted;
    // The narrowest codes of the family: A4 long edge first, or A3 short edge first if it is
    // unlisted.
    case 33:
      if (job.ls && o) return job.paper == kA4;
      return job.pl && !o && job.paper == kA3 && unlisted;
    case 34: case 35:
      if (job.ls && !o) return job.paper == kA4;
      return job.pl && o && job.paper == kA3 && unlisted;
    // Codes 49-51 have no paper exception here; the plain forms decide.
    case 49: return FormA(job);
    case 50: case 51: return FormB(job);
    default: return false;
  }
}

bool DecideFin1Dom(const DriverContext *context, const FinishJob &job, BYTE code, bool unlisted) {
  // HLT on model 144 loses its long edge feed for codes 17-19 and 33-35 when one of these two
  // variants is set; the short edge feed still goes by `unlisted`.
  bool q = job.model == 144 && job.paper == kHLT &&
           (CalcGetOutputOption2TypeFIN4NA2Alt(context) || CalcGetOutputOption2TypeFIN4EUAlt(context));
  switch (code) {
    case 1: case 49: return FormA(job);
    case 2: case 3: case 50: case 51: return FormB(job);
    case 17: case 33: return WidthTest(context, job) && EdgeFirst(job, q, unlisted);
    case 18: case 19: case 34: case 35: return WidthTest(context, job) && EdgeSecond(job, q, unlisted);
    default: return false;
  }
}

// Rows are found by family, so their order is free, but each family may have one row only. A
// staple family without a row, such as Fin1000 or FinBF, cannot punch.
constexpr PunchFamily kPunchFamilies[] = {
    {FINISHER_FIN2000,
     [](const DriverContext *c) {
       // Either of two items marks this family's no-punch finisher, so both are asked.
       return CalcGetOutputOptionTypeFin2000NoPunch(c) || CalcGetOutputOption2TypeFin3000NoPunch(c);
     },
     false, false, DecideFin2000},
    {FINISHER_FINMF,   [](const DriverContext *c) { return CalcGetOutputOption2TypeFIN1NoPunch(c) != 0; },
     false, true,  DecideFinMF},
    {FINISHER_FIN2OR4, nullptr, false, false, DecideFin2Or4},
    {FINISHER_FIN50,   [](const DriverContext *c) { return CalcGetOutputOption2TypeFIN2NoPunch(c) != 0; },
     true,  true,  DecideFin50},
    {FINISHER_FIN100,  [](const DriverContext *c) { return CalcGetOutputOption2TypeFIN3NoPunch(c) != 0; },
     false, true,  DecideFin100},
    {FINISHER_FIN2DOM, [](const DriverContext *c) { return CalcGetOutputOption2TypeFIN4NoPunch(c) != 0; },
     false, false, DecideFin2Dom},
    {FINISHER_FIN1DOM, [](const DriverContext *c) { return CalcGetOutputOption2TypeFIN4NoPunchAlt(c) != 0; },
     true,  false, DecideFin1Dom},
};

// Common steps run from the finisher to the paper to the code, and each can only refuse. `decide`
// is reached with a present family, an accepted paper, a feed and an offered code, and its cases
// rely on that.
int PunchOk(DriverContext *context, FinisherFamily family) {
  const PunchFamily *rule = nullptr;
  for (const PunchFamily &row : kPunchFamilies)
    if (row.family == family) rule = &row;
  // A family without a row answers 0 before any item is read.
  if (!rule) return 0;
  if (rule->noPunch && rule->noPunch(context)) return 0;
  if (!CalcFinisherPresent(context, family)) return 0;
  FinishJob job = CalcReadFinishJob(context);
  // Extras are on, so A5, HLT and custom sizes can reach the exceptions in the decision functions.
  if (!CalcFinisherPaperInList(context, family, job.paper, 1)) return 0;
  if (rule->refusesLong512On162 && job.model == 162 && job.paper == kLong512) return 0;
  if (job.feed == 0) return 0;
  // Only the low byte of the item is used, the width in which the punch groups compare.
  BYTE code = (BYTE)CalcGetPunchType(context);
  if (!VariantOffers(context, family, job.model, code)) return 0;
  if (rule->refuses8K16K && (job.model == 158 || job.model == 165) && OneOf(job.paper, {k8K, k16K}))
    return 0;
  // Found once here and handed on, since it opens the short edge feed in the edge rules of every
  // family.
  bool unlisted = CalcFinisherPaperUnlisted(context, family, job.paper) != 0;
  return rule->decide(context, job, code, unlisted) ? 1 : 0;
}

}  // namespace

// The seven operations differ only in the family they pass, which picks both the rule row and the
// variant rows.
int CalcFin2000PunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN2000); }
int CalcFinMFPunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FINMF); }
int CalcFin2Or4PunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN2OR4); }
int CalcFin50PunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN50); }
int CalcFin100PunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN100); }
int CalcFin2DomPunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN2DOM); }
int CalcFin1DomPunchOk(DriverContext *context) { return PunchOk(context, FINISHER_FIN1DOM); }
