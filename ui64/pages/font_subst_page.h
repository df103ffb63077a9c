// The font substitution page (feature set 7): the TrueType families and the device font that
// replaces each.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Pages 1009 and 4004.
INT FontSubOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam, void *work);
// The pages the font substitution set takes messages of.
BOOL FontSubTakesPage(WORD pageId, UINT message);
// Lists 2384 and 2385 and the default button 2386: non-zero when handled.
INT FontSubPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
// The list's rows into the context's working substitution table.
void FontSubCommitList(DriverContext *context, HWND list);
