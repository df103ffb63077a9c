// Placeholder until the dispatch is built.
#include "ui64/pages/control_dispatch.h"

extern const ControlTypeTable gControlTypeTable = {0, nullptr};
const ControlTypeEntry *ControlTypeFind(SHORT) { return nullptr; }
INT CtlAttach(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
void CtlRefresh(DriverContext *, PageRecord *, ControlRecord *) {}
INT CtlDispatchCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlDispatchMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT PageDispatchCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT PageDispatchControlMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlActivateNextOption(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
