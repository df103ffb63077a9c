// The working font substitution table of a context and its lookup, the device and option fonts
// as one list, the default font face of the texts the driver draws, and the reset of the child
// window procedures of a dialog while certain drawing applications run.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_nodes.h"

// Device fonts plus option fonts of the context's loaded lists.
INT FontGetDeviceFontCount(DriverContext *context);
// Entry i of the device-font list followed by the option-font list; "" past the end.
LPCWSTR FontGetDeviceFontName(DriverContext *context, INT i);
// Replaces the working substitution table (items 10004/10005). The first change of a context
// keeps the table of before as the saved table of the work area, which the devmode history puts
// back or drops. With a table the context takes ownership of it; with none the printer's default
// table becomes the working table.
void FontSetSubstTable(DriverContext *context, LONG count, FontSubstEntry *table);
// The saved table (null when there was none or none is kept), its count and whether one is kept.
const FontSubstEntry *FontGetSavedSubstTable(DriverContext *context, LONG *count, BOOL *held);
// The device font of the first entry whose TrueType face equals `face` exactly; otherwise the
// first device font, or "" when the printer has none.
LPCWSTR FontLookupSubstitute(DriverContext *context, LPCWSTR face);

// The default font face of the watermark, header/footer and copy-protection texts into
// `buffer` (32 characters); declared with the core's storage services as well.
void FontGetDefaultName(DriverContext *context, LPWSTR buffer);

// Window classes whose top-level window makes the dialogs reset their children's window
// procedures. The shipped build names none.
struct WndProcResetClasses {
  const LPCWSTR *names;
  DWORD count;
};
WndProcResetClasses UiGetWndProcResetClasses();
// When a top-level window of one of the classes exists, gives every direct child of `parent`
// whose class is a system class that class's own window procedure; otherwise runs
// UiWndProcHookNone. 1 when the children were walked.
DWORD UiRestoreChildWndProcs(DriverContext *context, HWND parent);
DWORD UiRestoreChildWndProcsFor(DriverContext *context, HWND parent, WndProcResetClasses classes);
void UiWndProcHookNone(DriverContext *context, HWND parent);
