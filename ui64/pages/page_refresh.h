// Showing an open page again after the settings changed: visibility and enabling by the model's
// constraints, rebuilt lists, repainted pictures, the preset drop, and the lock and information
// icons beside lockable controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Shows the page's managed controls again after the settings changed; `full` 1 refreshes every
// control (activation), 0 what changed. Nothing for a null page, while the page initialises or
// from inside another refresh.
void PageRefresh(DriverContext *context, PageRecord *page, INT full);
// The full refresh that ends a page's first display. With `listsCurrent` (no setting changed
// since the page's controls were attached) a list box or combo box is not filled again only for
// the change marks a full refresh sets: its fill would be the same, and its refresh selects the
// value again.
void PageRefreshFitted(DriverContext *context, PageRecord *page, BOOL listsCurrent);
// The icon of `control` among the page's children (a child whose user data is the control and
// whose id differs from the control's); null none.
HWND PageFindControlIcon(PageRecord *page, const ControlRecord *control);
// Creates the 20 x 20 lock or information icon of `control` left of its window, right after it
// in the z-order; null when it could not be made.
HWND PageCreateControlIcon(DriverContext *context, PageRecord *page, ControlRecord *control);
// Destroys the control's icon, when it has one.
void PageDestroyControlIcon(PageRecord *page, const ControlRecord *control);
// Marks the installed-options dialog as running as a mandatory first-use step (its Cancel
// button is hidden then).
void PageSetOptionFirstUse(DriverContext *context, BOOL on);
// The window procedure of the lock and information icons placed beside controls.
LRESULT CALLBACK LockIconWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
