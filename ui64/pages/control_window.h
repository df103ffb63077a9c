// The subclass procedures installed on every managed control.
#pragma once
#include <windows.h>

// The control window procedure of every kind but the push buttons.
LRESULT CALLBACK CtlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The push buttons' procedure: forwards to CtlWindowProc while a control record is attached.
LRESULT CALLBACK CtlPushButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
