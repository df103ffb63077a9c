// Button kinds.
// Placeholder: the owner replaces this file.
#include "ui64/pages/button_kinds.h"

#include "ui64/pages/control_window.h"

INT CtlCheckRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlCheckCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlCheckActivate(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlRadioRefresh(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlRadioCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlRadioActivate(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT CtlPushButtonInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlCaptionButtonInit(DriverContext *, PageRecord *, ControlRecord *) { return 0; }
INT CtlPushButtonCommand(DriverContext *, PageRecord *, ControlRecord *, WPARAM, LPARAM) { return 0; }
INT CtlPushButtonDraw(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
LRESULT CALLBACK CtlPushButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!GetWindowLongPtrW(window, GWLP_USERDATA)) return 0;
  return CtlWindowProc(window, message, wParam, lParam);
}
void CtlStepButtonsApply(DriverContext *, PageRecord *, ControlRecord *) {}
