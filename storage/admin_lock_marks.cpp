// Administrator lock marks (interim: nothing is written yet).
#include "storage/admin_lock_marks.h"

void AdminLockCaptureValues(DriverContext *) {}
void AdminLockCapturePrnMethod(DriverContext *) {}
INT AdminLockResetToLockDefault(DriverContext *, WORD) { return 0; }
void AdminLockWritePresets(DriverContext *) {}
void AdminLockWriteQualitySets(DriverContext *) {}
void AdminLockStripPackagePresets(DriverContext *, LPCWSTR) {}
void AdminLockStripPackageQualitySets(DriverContext *, LPCWSTR) {}
INT AdminLockApiOnCommand(DriverContext *, WORD, void *) { return 0; }
INT AdminLockApiOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
