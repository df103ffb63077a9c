// The range of a length control in display units (tenths of a millimetre or hundredths of an
// inch), shared by the numeric edit and the spin control.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The control's range in display units: the custom-paper limits of the open dialog when the
// control is one of its size controls and a range row applies, else the node's range converted,
// the minimum rounded up and the maximum rounded down so that both convert back inside it.
// FALSE, with the outputs untouched, when neither gives a range.
BOOL CtlGetDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum);
// The node's range alone, rounded inward as above; FALSE when the control's node has none.
BOOL CtlGetNodeDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum);
// Bounds in 1/1200 inch to the display values inside them: the smallest display value whose
// device value is not below `minimum` and the largest whose device value does not pass
// `maximum`.
void UnitRoundRangeInward(DriverContext *context, LONG minimum, LONG maximum, LONG *low, LONG *high);
