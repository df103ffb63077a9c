// The position kinds: the plain scroll bar (82), the custom-painted scroll bar with end buttons
// (84), the spins stepping a numeric edit (23, 81) and the track bar (85).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The custom-painted scroll bar with minus and plus end buttons.
constexpr SHORT CTL_KIND_SLIDER = 84;
// Control flag of a spin whose item is a length shown in display units.
constexpr DWORD CTL_FLAG_DISPLAY_UNITS = 0x80000000;

// The scroll record of a scroll bar or spin (extra record kind 3). The steps apply only when
// the record names a track bitmap.
constexpr WORD SCROLL_EXTRA_KIND = 3;
typedef struct ScrollExtra {
  WORD kind;  // SCROLL_EXTRA_KIND
  SHORT lineStep;
  SHORT pageStep;
  WORD trackBitmap;  // bitmap painted in a kind-84 track; 0 none
} ScrollExtra;
static_assert(sizeof(ScrollExtra) == 8, "ScrollExtra is 8 bytes");

INT CtlScrollInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlScrollRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlSliderRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlScrollMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                     WPARAM wParam, LPARAM lParam);
// Paints a kind-84 control, running backwards when `reversed`; the two wrappers are what the
// control window procedure calls.
void CtlScrollPaint(DriverContext *context, PageRecord *page, ControlRecord *control, BOOL reversed);
void CtlScrollPaintNormal(DriverContext *context, PageRecord *page, ControlRecord *control);
void CtlScrollPaintReversed(DriverContext *context, PageRecord *page, ControlRecord *control);
// Whether a feature handler makes the scroll bar run backwards (notification 58).
BOOL CtlScrollIsReversed(DriverContext *context, ControlRecord *control);
// A backwards bar shows a value at its mirror image in the range, and the mirror of a position
// is the value again: minimum + maximum - value keeps both inside the range, also for a range
// that does not start at 0.
LONGLONG CtlScrollMirror(LONGLONG value, LONG minimum, LONG maximum);
// The width of a scroll bar's arrow (SM_CXHSCROLL); the control is not used.
LONG UiGetScrollArrowWidth(const ControlRecord *control);
INT CtlSpinInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlSpinRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlSpinMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                   WPARAM wParam, LPARAM lParam);
INT CtlTrackInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlTrackRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlTrackMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                    WPARAM wParam, LPARAM lParam);
