// The font-family combo boxes.
#include "ui64/pages/font_combos.h"

INT CALLBACK FontSubEnumProc(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM) { return 1; }
void FontComboFill(DriverContext *, ControlRecord *, WORD) {}
void FontComboSelect(DriverContext *, ControlRecord *, WORD) {}
void FontComboSelectDefault(DriverContext *, PageRecord *, WORD, WORD) {}
INT FontComboOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM, WORD) { return 0; }
