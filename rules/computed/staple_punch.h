// Staple and punch feasibility of the finisher families: whether the installed finisher can make
// the selected staple position (zdmStapleType) or punch pattern (zdmPunchType) on the output
// paper as the selected source feeds it and the image lies on it. The rules answer for the
// stored code whether or not stapling or punching is switched on; each answers 0 or 1.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

int CalcFin2000StapleOk(DriverContext *context);
int CalcFin1000StapleOk(DriverContext *context);
int CalcFinBFStapleOk(DriverContext *context);
int CalcType14StapleOk(DriverContext *context);
int CalcType15StapleOk(DriverContext *context);
int CalcFinMFStapleOk(DriverContext *context);
int CalcFin2Or4StapleOk(DriverContext *context);
int CalcFin50StapleOk(DriverContext *context);
int CalcFin100StapleOk(DriverContext *context);
int CalcFin2DomStapleOk(DriverContext *context);
int CalcFin1DomStapleOk(DriverContext *context);

// Fin1000, FinBF, Type14 and Type15 do not punch.
int CalcFin2000PunchOk(DriverContext *context);
int CalcFinMFPunchOk(DriverContext *context);
int CalcFin2Or4PunchOk(DriverContext *context);
int CalcFin50PunchOk(DriverContext *context);
int CalcFin100PunchOk(DriverContext *context);
int CalcFin2DomPunchOk(DriverContext *context);
int CalcFin1DomPunchOk(DriverContext *context);
