// Tree view and tab control kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/tree_tab.h"

INT CtlTreeFill(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlTreeMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlTabInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlTabMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
void CtlTabShowPage(PageRecord *, ControlRecord *, INT) {}
