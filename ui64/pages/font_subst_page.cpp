// The font substitution page.
#include "ui64/pages/font_subst_page.h"

INT FontSubOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, void *) { return 0; }
INT FontSubPageOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
void FontSubCommitList(DriverContext *, HWND) {}
