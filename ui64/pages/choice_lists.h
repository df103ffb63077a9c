// The choice-list kinds: combo box (43), owner-drawn combo box (48), list box (42) and the
// owner-drawn picture list (47), filled with their node's options.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT CtlComboFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlRefreshComboSelection(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlDrawnComboRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlComboCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                    LPARAM lParam);
INT CtlDrawnComboDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
INT CtlListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlRefreshListSelection(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                   LPARAM lParam);
INT CtlPictureListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlPictureListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam);
