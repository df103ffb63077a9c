// The display-only control kinds: labels whose text is built from their item's value, icons
// chosen by the value, and pictures composed from the bitmaps the item's options name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Refresh handlers (kinds 1, 4-6, 21, 24, 44-46, 64, 65, 83, 101, 102; 2; 3).
INT CtlStaticRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlBitmapRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlIconRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
// Composes the control's picture into its own window (dc null; the paint in progress when one
// runs) or into `rect` of `dc`.
void CtlPaintPicture(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, const RECT *rect);
