// Preset maintenance dialog (interim: nothing is handled yet).
#include "ui64/pages/preset_dialog.h"

INT PresetDialogOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT PresetCheckNameNotEmpty(DriverContext *, PageRecord *, HWND, LONG) { return 0; }
void PresetAddFromFileList(DriverContext *, PageRecord *, HWND, LPCWSTR, DWORD) {}
INT PresetOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
