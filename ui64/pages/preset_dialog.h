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
// Registers one settings file as a preset, named by its printer section's name key or else by
// its file name, and selects it. FALSE when it was not registered: the list is full (16
// presets) or the path is not one of the data directories'.
BOOL PresetAddOneFile(DriverContext *context, PageRecord *page, HWND list, LPCWSTR path);
// The set's notifications: answers the enable-state query of the dialog's buttons.
INT PresetOnNotify(DriverContext *context, DWORD code, void *record, void *work);

// The printer-level values the dialog's refresh button saved (the work area's list, ended by
// the pair {0, 0}): each listed item gets its saved UI value back; the list is freed. FALSE
// when there was none.
BOOL PresetRestoreSavedValues(DriverContext *context);
// Frees the saved printer-level values, when there are any.
void PresetFreeSavedValues(DriverContext *context);
