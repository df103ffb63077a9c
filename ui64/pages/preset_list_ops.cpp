// Preset list operations (interim: the list is not changed yet).
#include "ui64/pages/preset_list_ops.h"

LONG PresetFindDuplicateName(DriverContext *) { return -1; }
void PresetSwapKeyValues(DriverContext *, LPCWSTR, LPCWSTR, LPCWSTR) {}
void PresetSwapListEntries(DriverContext *, HWND, LONG, LONG) {}
void PresetSetListEntryText(DriverContext *, HWND, LONG, LPCWSTR, LPCWSTR) {}
void PresetRemoveLastListEntry(DriverContext *, HWND, LONG) {}
