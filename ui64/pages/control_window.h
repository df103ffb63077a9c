// The subclass procedure installed on every managed control but the push buttons.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Posted to a step button while it is held: wParam the message that pressed it.
constexpr UINT CTL_MSG_STEP_REPEAT = 0x8002;

// The control window procedure of every kind but the push buttons.
LRESULT CALLBACK CtlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Tells the hot-spot test that a page's layout may have changed (a child moved, sized, made or
// destroyed): it makes its list of the windows that may cover a control again.
void CtlLayoutChanged();
// 1 when `character` is a digit, the display language's decimal separator or backspace.
INT CtlIsNumericChar(DriverContext *context, WCHAR character);
