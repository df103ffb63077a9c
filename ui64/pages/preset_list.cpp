// Preset icon list and toggle list.
// Placeholder: the owner replaces this file.
#include "ui64/pages/preset_list.h"

INT CtlPresetListFill(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlPresetListCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlPresetListDraw(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlToggleListMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
