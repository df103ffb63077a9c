// Choice-list kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/choice_lists.h"

INT CtlComboFill(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlRefreshComboSelection(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlDrawnComboRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlComboCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlDrawnComboDraw(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlListFill(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlRefreshListSelection(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlListCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlPictureListFill(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlPictureListDraw(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
