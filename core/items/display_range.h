// The range of a length control in display units (tenths of a millimetre or hundredths of an
// inch), shared by the numeric edit and the spin control.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The control's range in display units: the node's range converted, the minimum rounded up and
// the maximum rounded down so that both convert back inside it. FALSE, with the outputs
// untouched, when the control's node has no range.
BOOL CtlGetDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum);
