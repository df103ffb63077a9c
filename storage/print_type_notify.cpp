// The print-method set's shared parts.
#include "storage/print_type_notify.h"

// ---- to be built: placeholders so the libraries link ----
LONG PrintTypeEvalComputed(DriverContext *, WORD) { return 0; }
void PrintTypeSetSeparationCycle(DriverContext *) {}
void ColorMatchingRestoreValues(DriverContext *, PageRecord *) {}
void ColorMatchingForgetValues(DriverContext *, PageRecord *) {}
INT PrintTypeApiOnCommand(DriverContext *, WORD, void *) { return 0; }
INT PrintTypeApiOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
INT PrintTypeRenderOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
