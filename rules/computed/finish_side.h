// The finishing side: on which side of the sheet the installed finisher staples or punches for
// the current settings.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

enum FinishSide : SHORT {
  FINISH_SIDE_NONE = 0,    // no finisher, a paper it does not take, or a code it does not know
  FINISH_SIDE_FIRST = 1,
  FINISH_SIDE_SECOND = 2,
  FINISH_SIDE_NO_SIDE = 3,  // stapling off, or a staple position that belongs to no side
};

// The side, decided by the first present finisher family in the families' order.
SHORT CalcFinishSide(DriverContext *context);
// 1 when the side is 1, resp. 2 (low 16 bits), else 0.
int CalcFinishSideIs1(DriverContext *context);
int CalcFinishSideIs2(DriverContext *context);
