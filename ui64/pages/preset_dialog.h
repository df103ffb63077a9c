// The preset maintenance dialog (page 1007): its list of presets, moving, deleting, renaming,
// loading settings files as presets and the refresh of the default presets.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The page of the maintenance dialog.
constexpr WORD PRESET_PAGE_MAINTENANCE = 1007;

// The dialog's messages: 1 when handled, 0 to let the page engine go on.
INT PresetDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam);
// 1, after message 10031 and reselecting position `s`, when the preset name is empty; else 0.
INT PresetCheckNameNotEmpty(DriverContext *context, PageRecord *page, HWND list, LONG s);
// Registers the settings files chosen in the file dialog (`chosen`, the file names from
// `offset`) as presets and shows them in `list`.
void PresetAddFromFileList(DriverContext *context, PageRecord *page, HWND list, LPCWSTR chosen, DWORD offset);
// The set's notifications: answers the enable-state query of the dialog's buttons.
INT PresetOnNotify(DriverContext *context, DWORD code, void *record, void *work);
