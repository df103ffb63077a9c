// Showing an open page again after the settings changed.
#include "ui64/pages/page_refresh.h"

#include "core/catalogue/item_lookup.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"

namespace {

// State bits of a control: hidden.
constexpr WORD kControlHidden = 0x3;

}  // namespace

// Interim: rebuilding lists, locks and the preset drop on a change arrive with the live pages.
void PageRefresh(DriverContext *context, PageRecord *page, INT full) {
  if (!context || !page || !context->workArea) return;
  PageEngineState &state = context->workArea->pages;
  if (state.initialising || state.refreshGuard) return;
  state.refreshGuard = 1;
  (void)full;
  for (SHORT i = 0; i < page->controlCount; i++) {
    ControlRecord *control = PageGetControl(page, i);
    if (!control || !control->window) continue;
    CtlRefresh(context, page, control);
    ShowWindow(control->window, (control->state & kControlHidden) ? SW_HIDE : SW_SHOWNA);
  }
  state.itemsChanged = 0;
  ItemClearChangeMarks(context);
  state.refreshGuard = 0;
}

// Interim: the lock and information icons arrive with the page refresh.
LRESULT CALLBACK LockIconWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}
