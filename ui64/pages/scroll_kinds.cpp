// Position kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/scroll_kinds.h"

INT CtlScrollInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlScrollRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlSliderRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlScrollMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
void CtlScrollPaint(DriverContext *, PageRecord *, ControlRecord *, BOOL) {}
void CtlScrollPaintNormal(DriverContext *context, PageRecord *page, ControlRecord *control) {
  CtlScrollPaint(context, page, control, FALSE);
}
void CtlScrollPaintReversed(DriverContext *context, PageRecord *page, ControlRecord *control) {
  CtlScrollPaint(context, page, control, TRUE);
}
LONG UiGetScrollArrowWidth(const ControlRecord *) { return GetSystemMetrics(SM_CXHSCROLL); }
INT CtlSpinInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlSpinRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlSpinMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlTrackInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlTrackRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlTrackMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
