// The steps of install_steps.h not yet built, as they behave on a printer with nothing to
// apply and without the job-information library.
#include "storage/install_steps.h"

void JobInfoSync(DriverContext *) {}
