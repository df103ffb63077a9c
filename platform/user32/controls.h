// The standard control classes: BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX and SCROLLBAR. Their
// window procedures are the machine's own; a window created with one of these class names (and
// no class of that name registered by the process) runs the control's procedure.
#pragma once
#include "windows.h"

namespace plat::user {

// The procedure of a window of a standard control class.
typedef LRESULT(CALLBACK *ControlProc)(HWND, UINT, WPARAM, LPARAM);

// The procedure of the standard control class `className` (compared without regard to case:
// "Button", "Static", "Edit", "ListBox", "ComboBox", "ScrollBar", and the combo box's own list
// "ComboLBox", and the common controls' classes); null for any other name.
ControlProc ControlProcOf(const char16_t *className);

// Forgets the values of the standard scroll bars (SB_HORZ, SB_VERT) of a window destroyed.
void ScrollBarsDrop(HWND h);

}  // namespace plat::user
