// Placeholder until the control window procedure is built.
#include "ui64/pages/control_window.h"

LRESULT CALLBACK CtlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}
LRESULT CALLBACK CtlPushButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CtlWindowProc(window, message, wParam, lParam);
}
