// The range of a length control in display units.
#include "core/items/display_range.h"

#include "core/items/units.h"
#include "core/model/model_nodes.h"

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

BOOL CtlGetDisplayRange(DriverContext *context, const ControlRecord *control, LONG *minimum, LONG *maximum) {
  NumericRange range;
  if (!context || !control || !control->node || !ModelReadNumericRange(ModelOfContext(context), control->node, &range))
    return FALSE;
  // The smallest display value whose device value is not below the minimum.
  LONG low = UnitDeviceToDisplay(context, 0, range.minimum);
  for (int i = 0; i < BOUND_STEPS && UnitDisplayToDevice(context, 0, low) < range.minimum; i++) low++;
  // The largest display value whose device value does not pass the maximum.
  LONG high = UnitDeviceToDisplay(context, 0, range.maximum);
  for (int i = 0; i < BOUND_STEPS && high > 0 && !WithinMaximum(context, high, range.maximum); i++) high--;
  if (minimum) *minimum = low;
  if (maximum) *maximum = high;
  return TRUE;
}
