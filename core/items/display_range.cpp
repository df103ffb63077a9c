// The range of a length control in display units.
#include "core/items/display_range.h"

#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "storage/free_size_ranges.h"

namespace {

// Steps a bound needs at most to come back inside: one display unit covers at most a few
// device units either way.
constexpr int BOUND_STEPS = 4;

// Whether display value `display` converts to a device value within `maximum` (a conversion
// beyond 32 bits comes back negative).
bool WithinMaximum(DriverContext *context, LONG display, LONG maximum) {
  const LONG device = UnitDisplayToDevice(context, 0, display);
  return device >= 0 && device <= maximum;
}

}  // namespace

void UnitRoundRangeInward(DriverContext *context, LONG minimum, LONG maximum, LONG *low, LONG *high) {
  // The smallest display value whose device value is not below the minimum.
  LONG l = UnitDeviceToDisplay(context, 0, minimum);
  for (int i = 0; i < BOUND_STEPS && UnitDisplayToDevice(context, 0, l) < minimum; i++) l++;
  // The largest display value whose device value does not pass the maximum.
  LONG h = UnitDeviceToDisplay(context, 0, maximum);
  for (int i = 0; i < BOUND_STEPS && h > 0 && !WithinMaximum(context, h, maximum); i++) h--;
  if (low) *low = l;
  if (high) *high = h;
}

BOOL CtlGetNodeDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum) {
  NumericRange range;
  if (!context || !control || !control->node || !ModelReadNumericRange(ModelOfContext(context), control->node, &range))
    return FALSE;
  UnitRoundRangeInward(context, range.minimum, range.maximum, minimum, maximum);
  return TRUE;
}

BOOL CtlGetDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum) {
  if (!context || !control) return FALSE;
  // The limits are whole display units already: they convert exactly.
  LONG upper = 0, lower = 0;
  if (FreeSizeGetControlLimits(context, control, &upper, &lower)) {
    if (minimum) *minimum = UnitDeviceToDisplay(context, 0, lower);
    if (maximum) *maximum = UnitDeviceToDisplay(context, 0, upper);
    return TRUE;
  }
  return CtlGetNodeDisplayRange(context, control, minimum, maximum);
}
