// The pages' own tooltips.
#include "ui64/pages/tooltips.h"

// Interim: only removes the tooltip; showing one arrives with the tooltips.
void UiUpdateTooltip(DriverContext *context, ControlRecord *control, HWND, LONG, LONG, LONG) {
  if (!context || !context->workArea) return;
  PageEngineState &state = context->workArea->pages;
  if (state.tooltipWindow) ShowWindow(state.tooltipWindow, SW_HIDE);
  state.tooltipControl = control;
}

void UiHideTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y) {
  UiUpdateTooltip(context, control, pageWindow, x, y, -1);
}

// Interim: the popup's painting arrives with the tooltips.
void UiPaintTooltip(DriverContext *) {}

LONG UiAdjustFontHeight(HDC, LONG height) { return height; }
