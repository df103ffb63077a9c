// Placeholder until the binding is built.
#include "ui64/pages/page_bind.h"

void PageBindControls(DriverContext *, PageRecord *) {}
