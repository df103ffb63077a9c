// The pages' own tooltips: a popup prepared for the control under the mouse, revealed by the
// page's one-second timer and removed as soon as the mouse leaves or the user acts.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The page timer that reveals a prepared tooltip, and its delay.
constexpr UINT_PTR TOOLTIP_TIMER_ID = 1;
constexpr UINT TOOLTIP_DELAY_MS = 1000;

// Replaces the tooltip by that of `control` anchored at (x, y) in the page's client coordinates;
// `listIndex` names a combo-box entry, or -1. A null control only removes the current one.
void UiUpdateTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y,
                     LONG listIndex);
// UiUpdateTooltip without a list entry; a null control removes the tooltip.
void UiHideTooltip(DriverContext *context, ControlRecord *control, HWND pageWindow, LONG x, LONG y);
// Paints the tooltip popup, when there is one.
void UiPaintTooltip(DriverContext *context);
// The height of the tooltip's font: `height` unchanged.
LONG UiAdjustFontHeight(HDC dc, LONG height);
