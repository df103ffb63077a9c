// The eleven finisher families and the quantities every finishing rule reads: whether a family
// is installed, which papers it accepts, the output paper, how the selected source feeds it and
// the print orientation flag.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// In the order in which the finishing side looks for the installed finisher.
enum FinisherFamily : int {
  FINISHER_FIN2000,  // the Fin2000 group: the Fin2000 and Fin3000 option items
  FINISHER_FIN1000,
  FINISHER_FINBF,
  FINISHER_TYPE14,
  FINISHER_TYPE15,
  FINISHER_FINMF,
  FINISHER_FIN2OR4,
  FINISHER_FIN50,
  FINISHER_FIN100,
  FINISHER_FIN2DOM,
  FINISHER_FIN1DOM,
  FINISHER_FAMILY_COUNT,
};

// 1 when one of the family's option items is set.
int CalcFinisherPresent(const DriverContext *context, FinisherFamily family);
// 1 when the family's paper list holds `paper`; `extras` 1 adds the family's further sizes.
// Families whose list has no extras ignore the flag.
int CalcFinisherPaperInList(const DriverContext *context, FinisherFamily family, SHORT paper, int extras);
// Whether the family's list knows extras at all.
BOOL CalcFinisherListHasExtras(FinisherFamily family);
// 1 when `paper` is not in the family's second list; 0 for a family without one.
int CalcFinisherPaperUnlisted(const DriverContext *context, FinisherFamily family, SHORT paper);

// The output paper in effect, as the rules compare it (16 bits). May raise the
// default-output-size notification.
SHORT CalcGetOutputPaper(DriverContext *context);

// What the staple, punch and side rules decide by.
typedef struct FinishJob {
  SHORT paper;  // the output paper P
  SHORT feed;   // how the selected source feeds P (SOURCE_FEED_* bits), 0 when it does not hold it
  BOOL pl;      // held with tray orientation 0 (portrait, short edge first)
  BOOL ls;      // held with tray orientation 1 (landscape, long edge first)
  BOOL turned;  // the print orientation flag
  WORD model;   // the model code
} FinishJob;
FinishJob CalcReadFinishJob(DriverContext *context);
