// The colour adjustment of the interface library.
#include "ui64/pages/color_adjust_page.h"

namespace {
constexpr ColorRebindRow kRebindRows[] = {{0, 0, 0, 0, 0, 0}};
}  // namespace

const ColorRebindRow *ColorGetRebindTable(void) { return kRebindRows; }
void ColorRebind(DriverContext *, DWORD) {}
INT ColorAdjustOnCommand(DriverContext *, WORD) { return 0; }
INT ColorAdjustOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
INT ColorAdjustOnNotify(DriverContext *, DWORD, void *) { return 0; }
