// The preset controls of the settings pages (feature set 1): the preset combos, the preset name
// and comment edits, the preset buttons and menu, and the save-preset dialog (page 1032).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The set's message handler: 1 when it handled the message, else 0.
INT PresetOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam, void *work);
// The pages the preset set takes messages of: its focus table's and the preset pages.
BOOL PresetTakesPage(WORD pageId, UINT message);
// The messages the preset set takes for a control: the request to focus the name edit, the
// commands of its combos, name edits and buttons, a combo's initialisation, the icon list's menu
// commands and clicks, and every message on the maintenance page.
BOOL PresetTakesControlMessage(WORD pageId, WORD controlId, UINT message, BOOL own);
// Fills the save dialog's name item before the dialog opens.
void PresetSaveDialogInit(DriverContext *context);
// The save dialog's check of its name when OK is pressed: 1 keeps the dialog open.
INT PresetSaveDialogCheck(DriverContext *context, PageRecord *page);
// Loads preset n (PresetLoadByIndex); a preset whose file was broken was dropped from its entry
// and preset 0 loaded in its place, which the user is told in a warning box owned by `owner`.
// The message shown, or 0.
DWORD PresetLoadWarning(DriverContext *context, HWND owner, LONG n);
