// Preset controls (interim: nothing is handled yet).
#include "ui64/pages/preset_controls.h"

INT PresetOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
void PresetSaveDialogInit(DriverContext *) {}
INT PresetSaveDialogCheck(DriverContext *, PageRecord *) { return 0; }
