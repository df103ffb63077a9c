// Feed and paper rules of the finisher families: whether the selected source feeds the output
// paper short edge first (FeedPortrait) or long edge first (FeedLandscape) to a present finisher
// that takes it, whether the finisher's list holds the paper without (PaperOk) or with
// (PaperOkExt) its further sizes, and whether the paper is missing from the family's second list
// (PaperUnlisted). Each answers 0 or 1 for the current settings.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "rules/computed/finisher_family.h"

// The five rules of any family; a family without a rule of the kind answers 0.
int CalcFinisherFeedPortrait(DriverContext *context, FinisherFamily family);
int CalcFinisherFeedLandscape(DriverContext *context, FinisherFamily family);
int CalcFinisherPaperOk(DriverContext *context, FinisherFamily family);
int CalcFinisherPaperOkExt(DriverContext *context, FinisherFamily family);
int CalcFinisherPaperUnlistedItem(DriverContext *context, FinisherFamily family);

int CalcFin2000FeedPortrait(DriverContext *context);
int CalcFin2000FeedLandscape(DriverContext *context);
int CalcFin2000PaperOk(DriverContext *context);
int CalcFin2000PaperOkExt(DriverContext *context);
int CalcFin2000PaperUnlisted(DriverContext *context);

int CalcFin1DomFeedPortrait(DriverContext *context);
int CalcFin1DomFeedLandscape(DriverContext *context);
int CalcFin1DomPaperOk(DriverContext *context);
int CalcFin1DomPaperOkExt(DriverContext *context);
int CalcFin1DomPaperUnlisted(DriverContext *context);

int CalcType14FeedPortrait(DriverContext *context);
int CalcType14FeedLandscape(DriverContext *context);
int CalcType14PaperOk(DriverContext *context);

int CalcFin1000FeedPortrait(DriverContext *context);
int CalcFin1000FeedLandscape(DriverContext *context);
int CalcFin1000PaperOk(DriverContext *context);

int CalcFin50FeedPortrait(DriverContext *context);
int CalcFin50FeedLandscape(DriverContext *context);
int CalcFin50PaperOk(DriverContext *context);
int CalcFin50PaperOkExt(DriverContext *context);
int CalcFin50PaperUnlisted(DriverContext *context);

int CalcType15FeedPortrait(DriverContext *context);
int CalcType15FeedLandscape(DriverContext *context);
int CalcType15PaperOk(DriverContext *context);

int CalcFin2DomFeedPortrait(DriverContext *context);
int CalcFin2DomFeedLandscape(DriverContext *context);
int CalcFin2DomPaperOk(DriverContext *context);
int CalcFin2DomPaperOkExt(DriverContext *context);
int CalcFin2DomPaperUnlisted(DriverContext *context);

int CalcFin100FeedPortrait(DriverContext *context);
int CalcFin100FeedLandscape(DriverContext *context);
int CalcFin100PaperOk(DriverContext *context);
int CalcFin100PaperOkExt(DriverContext *context);
int CalcFin100PaperUnlisted(DriverContext *context);

int CalcFinMFFeedPortrait(DriverContext *context);
int CalcFinMFFeedLandscape(DriverContext *context);
int CalcFinMFPaperOk(DriverContext *context);
int CalcFinMFPaperOkExt(DriverContext *context);
int CalcFinMFPaperUnlisted(DriverContext *context);

int CalcFin2Or4FeedPortrait(DriverContext *context);
int CalcFin2Or4FeedLandscape(DriverContext *context);
int CalcFin2Or4PaperOk(DriverContext *context);
int CalcFin2Or4PaperOkExt(DriverContext *context);
int CalcFin2Or4PaperUnlisted(DriverContext *context);

// The FinBF family feeds by paper groups of its own: long papers short edge first
// (FeedPortrait), Letter, A4 and B5 long edge first (SmallLandscape), A4 and Letter short edge
// first (SmallPortrait), and the papers its staple code 68 takes (StapleDFeed).
int CalcFinBFFeedPortrait(DriverContext *context);
int CalcFinBFSmallLandscape(DriverContext *context);
int CalcFinBFSmallPortrait(DriverContext *context);
int CalcFinBFStapleDFeed(DriverContext *context);
int CalcFinBFPaperOk(DriverContext *context);
