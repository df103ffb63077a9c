// The preset icon list (kind 50), which draws a page picture per preset, and the toggle list
// (kind 49), whose entries switch one-bit items.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

INT CtlPresetListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlPresetListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                         LPARAM lParam);
INT CtlPresetListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
INT CtlToggleListMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam);
