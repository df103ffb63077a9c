// Display-only control kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/static_kinds.h"

INT CtlStaticRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlBitmapRefresh(DriverContext *, PageRecord *, ControlRecord *control) {
  if (control && control->window) InvalidateRect(control->window, nullptr, FALSE);
  return 0;
}
INT CtlIconRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
void CtlPaintPicture(DriverContext *, PageRecord *, ControlRecord *, HDC, const RECT *) {}
