// Feed and paper rules of the finisher families.
#include "rules/computed/finisher_feed.h"

#include "rules/computed/model_codes.h"
#include "rules/computed/paper_lists.h"
#include "rules/computed/tray_tests.h"

namespace {

// Decides for any finisher family whether the output paper suits it and whether the selected
// source feeds it in the wanted direction. The rules take the family as a parameter and read its
// lists from the family table, while a few papers are refused here by family and model. The many
// short functions only bind one family to one rule, giving each rule a function that needs just
// the context. FinBF stands apart: its feeds go by fixed paper groups instead of its list, in
// functions of their own at the end.
constexpr SHORT kLetter = 1;
constexpr SHORT kLegal = 5;
constexpr SHORT kExecutive = 7;
constexpr SHORT kA4 = 9;
constexpr SHORT kA5 = 11;
constexpr SHORT kB5 = 13;
constexpr SHORT k16K = 93;
// The ids up to k16K equal the DMPAPER values of the Windows headers; 512 and 517 lie above
// DMPAPER_USER (256), where driver-defined papers begin.
constexpr SHORT kLong512 = 512;
constexpr SHORT k8K = 517;

// The families of the second generation whose feeds refuse A5 on model 138 and whose extended
// list refuses 8K and 16K on models 158 and 165.
bool IsSecondGeneration(FinisherFamily family) {
  return family == FINISHER_FINMF || family == FINISHER_FIN2OR4 || family == FINISHER_FIN50 ||
         family == FINISHER_FIN100;
}

// Papers a family's feed refuses although its list holds them.
bool FeedRefuses(const DriverContext *context, FinisherFamily family, SHORT paper, bool portrait) {
  WORD model = CalcGetModelCode(context);
  switch (family) {
    case FINISHER_TYPE14:
      // Short edge first these three papers are refused on every model; long edge first only
      // Executive is, and only on model 131.
      if (portrait) return paper == kExecutive || paper == kB5 || paper == k16K;
      return model == 131 && paper == kExecutive;
    case FINISHER_TYPE15:
      return portrait && model == 142 && paper == kLong512;
    default:
      // The direction plays no part here: on model 138 A5 is refused both ways. Families outside
      // the second generation refuse nothing at this point.
      return IsSecondGeneration(family) && model == 138 && paper == kA5;
  }
}

// The families whose list has extras have all five rules; the others have no PaperOkExt and no
// PaperUnlisted.
bool HasExtendedRules(FinisherFamily family) {
  // A family number outside the table also ends here with false, since its list then counts as
  // having no extras.
  return family != FINISHER_FINBF && CalcFinisherListHasExtras(family);
}

// The common feed rule: the family must be present, its list must hold the paper, no refusal may
// apply, and the selected source must hold the paper in this orientation (0 portrait, 1
// landscape). FinBF answers 0 because its groups are tested by its own functions.
int Feed(DriverContext *context, FinisherFamily family, DWORD orientation) {
  if (family == FINISHER_FINBF || !CalcFinisherPresent(context, family)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  // The further sizes count here, so a paper can be fed although CalcFinisherPaperOk, which leaves
  // them out, answers 0 for it.
  if (!CalcFinisherPaperInList(context, family, paper, 1)) return 0;
  bool portrait = orientation == 0;
  if (FeedRefuses(context, family, paper, portrait)) return 0;
  // A long paper cannot go long edge first.
  if (!portrait && CalcIsLongPaper(context, paper)) return 0;
  return CalcSourceTrayHoldsPaper(context, paper, orientation) ? 1 : 0;
}

bool OneOf(SHORT paper, std::initializer_list<SHORT> papers) {
  for (SHORT p : papers)
    if (p == paper) return true;
  return false;
}

}  // namespace

int CalcFinisherFeedPortrait(DriverContext *context, FinisherFamily family) {
  return Feed(context, family, 0);
}

int CalcFinisherFeedLandscape(DriverContext *context, FinisherFamily family) {
  return Feed(context, family, 1);
}

// Does not ask whether the finisher is present, unlike the feed rules, so a 1 speaks of the paper
// list alone.
int CalcFinisherPaperOk(DriverContext *context, FinisherFamily family) {
  if (family == FINISHER_FINBF) return CalcFinBFPaperOk(context);
  return CalcFinisherPaperInList(context, family, CalcGetOutputPaper(context), 0);
}

// Tests the list with the further sizes, but not the presence of the finisher. Families without
// extended rules answer 0 before the output paper is read.
int CalcFinisherPaperOkExt(DriverContext *context, FinisherFamily family) {
  if (!HasExtendedRules(family)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  // Holds even when the list has the paper: on models 158 and 165 paper 517 or 93 answers 0 for
  // the four second-generation families, while Fin2000 still goes by its list.
  if (IsSecondGeneration(family) && CalcModelIsOneOf(context, {158, 165}) &&
      (paper == k8K || paper == k16K))
    return 0;
  return CalcFinisherPaperInList(context, family, paper, 1);
}

// A 1 means the paper is missing from the second list; a 0 can also mean that the family has no
// such rule.
int CalcFinisherPaperUnlistedItem(DriverContext *context, FinisherFamily family) {
  if (!HasExtendedRules(family)) return 0;
  return CalcFinisherPaperUnlisted(context, family, CalcGetOutputPaper(context));
}

// From here on each function binds one family to one rule. A change to a rule belongs in the
// general function above, where it reaches all families that use it.
int CalcFin2000FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN2000); }
int CalcFin2000FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN2000); }
int CalcFin2000PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN2000); }
int CalcFin2000PaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN2000); }
int CalcFin2000PaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN2000); }

int CalcFin1DomFeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN1DOM); }
int CalcFin1DomFeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN1DOM); }
int CalcFin1DomPaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN1DOM); }
int CalcFin1DomPaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN1DOM); }
int CalcFin1DomPaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN1DOM); }

// Type14, Fin1000 and Type15 have three functions each, because their lists know no extras and
// they have no second list.
int CalcType14FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_TYPE14); }
int CalcType14FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_TYPE14); }
int CalcType14PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_TYPE14); }

int CalcFin1000FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN1000); }
int CalcFin1000FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN1000); }
int CalcFin1000PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN1000); }

// Fin50, Fin100, FinMF and Fin2Or4 form the second generation, so the A5 refusal on model 138 and
// the 8K and 16K refusal on models 158 and 165 reach their functions.
int CalcFin50FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN50); }
int CalcFin50FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN50); }
int CalcFin50PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN50); }
int CalcFin50PaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN50); }
int CalcFin50PaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN50); }

int CalcType15FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_TYPE15); }
int CalcType15FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_TYPE15); }
int CalcType15PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_TYPE15); }

// Fin2Dom has all five rules but is not of the second generation, so none of the model refusals
// above touch it.
int CalcFin2DomFeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN2DOM); }
int CalcFin2DomFeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN2DOM); }
int CalcFin2DomPaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN2DOM); }
int CalcFin2DomPaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN2DOM); }
int CalcFin2DomPaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN2DOM); }

int CalcFin100FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN100); }
int CalcFin100FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN100); }
int CalcFin100PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN100); }
int CalcFin100PaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN100); }
int CalcFin100PaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN100); }

int CalcFinMFFeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FINMF); }
int CalcFinMFFeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FINMF); }
int CalcFinMFPaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FINMF); }
int CalcFinMFPaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FINMF); }
int CalcFinMFPaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FINMF); }

int CalcFin2Or4FeedPortrait(DriverContext *c) { return CalcFinisherFeedPortrait(c, FINISHER_FIN2OR4); }
int CalcFin2Or4FeedLandscape(DriverContext *c) { return CalcFinisherFeedLandscape(c, FINISHER_FIN2OR4); }
int CalcFin2Or4PaperOk(DriverContext *c) { return CalcFinisherPaperOk(c, FINISHER_FIN2OR4); }
int CalcFin2Or4PaperOkExt(DriverContext *c) { return CalcFinisherPaperOkExt(c, FINISHER_FIN2OR4); }
int CalcFin2Or4PaperUnlisted(DriverContext *c) { return CalcFinisherPaperUnlistedItem(c, FINISHER_FIN2OR4); }

// Takes long papers only and does not look at the FinBF paper list. The general
// CalcFinisherFeedPortrait answers 0 for this family, so callers need this function to learn its
// feed.
int CalcFinBFFeedPortrait(DriverContext *context) {
  if (!CalcFinisherPresent(context, FINISHER_FINBF)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  return CalcIsLongPaper(context, paper) && CalcSourceTrayHoldsPaper(context, paper, 0) ? 1 : 0;
}

// B5 belongs to this group only; Letter and A4 are in the portrait group too, where the
// orientation of the tray tells the two cases apart.
int CalcFinBFSmallLandscape(DriverContext *context) {
  if (!CalcFinisherPresent(context, FINISHER_FINBF)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  return OneOf(paper, {kLetter, kA4, kB5}) && CalcSourceTrayHoldsPaper(context, paper, 1) ? 1 : 0;
}

int CalcFinBFSmallPortrait(DriverContext *context) {
  if (!CalcFinisherPresent(context, FINISHER_FINBF)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  return OneOf(paper, {kA4, kLetter}) && CalcSourceTrayHoldsPaper(context, paper, 0) ? 1 : 0;
}

int CalcFinBFStapleDFeed(DriverContext *context) {
  if (!CalcFinisherPresent(context, FINISHER_FINBF)) return 0;
  SHORT paper = CalcGetOutputPaper(context);
  // Legal is turned away first on all models but 151. On 151 it must still pass the long-paper
  // test that follows, like any paper other than A4 and Letter.
  if (paper == kLegal && CalcGetModelCode(context) != 151) return 0;
  if (!OneOf(paper, {kA4, kLetter}) && !CalcIsLongPaper(context, paper)) return 0;
  return CalcSourceTrayHoldsPaper(context, paper, 0) ? 1 : 0;
}

// Must not call CalcFinisherPaperOk, which sends FinBF here and would recurse without end. The
// presence of the finisher is not tested.
int CalcFinBFPaperOk(DriverContext *context) {
  SHORT paper = CalcGetOutputPaper(context);
  if (CalcFinBFPaperInList(context, paper)) return 1;
  // B5 outside the list is still accepted when the selected source holds it long edge first.
  return paper == kB5 && CalcSourceTrayHoldsPaper(context, paper, 1) ? 1 : 0;
}
