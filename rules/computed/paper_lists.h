// The papers each finisher family accepts and the long papers. An in-list operation answers 1
// for a paper of its list and otherwise by its family's extra rules; `extras` 1 adds A5 and the
// family's further sizes. A second-list operation answers 1 when the paper is NOT in the
// family's second list.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

int CalcFin2000PaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin1000PaperInList(const DriverContext *context, SHORT paper);
int CalcFinBFPaperInList(const DriverContext *context, SHORT paper);
int CalcType14PaperInList(const DriverContext *context, SHORT paper);
int CalcType15PaperInList(const DriverContext *context, SHORT paper);
int CalcFinMFPaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin2Or4PaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin50PaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin100PaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin2DomPaperInList(const DriverContext *context, SHORT paper, int extras);
int CalcFin1DomPaperInList(const DriverContext *context, SHORT paper, int extras);

int CalcFin2000PaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFinMFPaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFin2Or4PaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFin50PaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFin100PaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFin2DomPaperNotInList2(const DriverContext *context, SHORT paper);
int CalcFin1DomPaperNotInList2(const DriverContext *context, SHORT paper);

int CalcIsLongPaper(const DriverContext *context, SHORT paper);
