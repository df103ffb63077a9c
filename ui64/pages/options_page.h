// The installed-options set of the interface library (feature set 6): page 1011, with the check
// list of the printer's options and the list of its trays, each tray's paper size, media,
// orientation and lock.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/items/option_tables.h"

// Page 1011 only (OptionsPageOnMessage); 0 for every other page.
INT OptionsOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *work);
// The page the options set takes messages of: 1011.
BOOL OptionsTakesPage(WORD pageId, UINT message);
// The option check list 2164, the tray list 2166 and the tray controls 2168, 2170, 2173, 2175,
// 2551 and 2176. 0 without a control, for a WM_COMMAND or WM_NOTIFY naming another control and
// for what the page leaves to the control's kind.
INT OptionsPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam);
// Keeps each group of option lines with one line checked after a click on `clicked`: bit 0 of
// the result asks for the tray list to be rebuilt, bit 1 for the option list to be repainted.
DWORD OptionsApplyGroups(DriverContext *context, const OptionRule *clicked);
