// The subclass procedures of the managed controls. This form gives the feature handler sets
// their offer of every control message and otherwise leaves the control to its own procedure;
// the kinds' own handling of pictures, step buttons, edits and scroll bars joins it later.
#include "ui64/pages/control_window.h"

#include "core/catalogue/item_lookup.h"
#include "core/items/feature_dispatch.h"

namespace {

ControlRecord *RecordOf(HWND window) { return (ControlRecord *)GetWindowLongPtrW(window, GWLP_USERDATA); }

// The control's own procedure, or the default one when none was kept.
LRESULT CallSaved(const ControlRecord *control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (control && control->savedWindowProc)
    return CallWindowProcW((WNDPROC)control->savedWindowProc, window, message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK CtlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRecord *control = RecordOf(window);
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  HWND pageWindow = GetParent(window);
  DriverContext *context = pageWindow ? (DriverContext *)GetWindowLongPtrW(pageWindow, DWLP_USER) : nullptr;
  PageRecord *page = context ? PageFindByWindow(context, pageWindow) : nullptr;
  if (!page) return CallSaved(control, window, message, wParam, lParam);
  if (FeatureDispatchMessage(context, page, control, message, wParam, lParam) == 1) return 0;
  return CallSaved(control, window, message, wParam, lParam);
}

// Interim: the digits, the separator and backspace arrive with the control window procedure.
INT CtlIsNumericChar(DriverContext *, WCHAR) { return 0; }
