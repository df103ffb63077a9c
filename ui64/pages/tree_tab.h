// The container kinds: the tree view (105) with its outline of the pages and their values, and
// the tab control (104) that switches groups of controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT CtlTreeFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlTreeMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                   WPARAM wParam, LPARAM lParam);
INT CtlTabInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlTabMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                  WPARAM wParam, LPARAM lParam);
// Shows the controls of tab `index` and hides those of the other tabs.
void CtlTabShowPage(PageRecord *page, ControlRecord *control, INT index);
