// The container kinds: the tree view (105) with its outline of the pages and their values, and
// the tab control (104) that switches groups of controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr WORD EXTRA_TABS = 6;

// One tab: its caption's string id and the controls of the page shown while it is selected.
typedef struct TabEntry {
  WORD stringId;
  SHORT controlCount;
  const WORD *controlIds;
} TabEntry;

// Extra record kind 6 of a tab control.
typedef struct TabExtra {
  SHORT kind;  // EXTRA_TABS
  SHORT tabCount;
  const TabEntry *tabs;
} TabExtra;

// Fills the tree view with one root per page of the context and one child per control, each
// "name：value" (the value "***" for items holding a password, a key or the user's code).
INT CtlTreeFill(DriverContext *context, PageRecord *page, ControlRecord *control);
// Answers 0 to every message.
INT CtlTreeMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                   WPARAM wParam, LPARAM lParam);
// Inserts the tabs of the control's TabExtra and shows tab 0.
INT CtlTabInit(DriverContext *context, PageRecord *page, ControlRecord *control);
// On TCN_SELCHANGE shows the controls of the tab now selected.
INT CtlTabMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                  WPARAM wParam, LPARAM lParam);
// Shows the controls of tab `index` and hides those of the other tabs.
void CtlTabShowPage(PageRecord *page, ControlRecord *control, INT index);
