// The colour set of the interface library.
#include "ui64/pages/color_profile_page.h"

#include "ui64/pages/file_dialog_hook.h"

INT ColorOnCommand(DriverContext *, WORD, void *) { return 0; }
INT ColorOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT ColorOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }
INT ColorProfilePageOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
UINT_PTR CALLBACK ColorProfileFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return FileDlgHookProc(dialog, message, wParam, lParam);
}
