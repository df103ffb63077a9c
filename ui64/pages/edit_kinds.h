// The edit kinds: text edits (61, 62) bound to string items, and the numeric edit (63) that shows
// an integer item as decimal text in its scale or display unit.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT CtlEditInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlEditRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlEditCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                   LPARAM lParam);
INT CtlNumEditInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlNumEditRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlNumEditCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                      LPARAM lParam);
INT CtlNumEditMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
// Parses decimal display text into `*value`, an integer in units of 1/scale: characters before
// the first digit are skipped (a '-' among them makes it negative), the decimals are cut or
// padded to the scale's, and a text without digits is 0. FALSE, with `*value` 0, when the
// value leaves the signed 32-bit range.
BOOL NumParseDisplayText(LPCWSTR text, LONG scale, DriverContext *context, LONG *value);
