// The available values and resolution pairs while no search supplies them: nothing offered.
#include "rules/available_values.h"

LONG ItemListAvailableValues(DriverContext *, WORD, LONG, LONG *, LONG *count) {
  if (count) *count = 0;
  return 0;
}

LONG CapsListResolutions(DriverContext *, LONG *) { return -1; }
