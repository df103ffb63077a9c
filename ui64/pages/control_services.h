// Small services shared by the control kinds, the page hooks and the control window procedure.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/picture_areas.h"

// Context help (WM_HELP, WM_CONTEXTMENU) for a visible managed control of a page.
void CtlShowContextHelp(HWND pageWindow, HWND controlWindow, UINT message);
// The first area of `table` holding `point`, or null; `out` gets each examined area's rectangle.
const PictureArea *UiPictureHitTest(DriverContext *context, RECT *out, POINT point, const PictureArea *table);
// The notification code (high word) of a WM_COMMAND wParam.
INT CtlGetNotifyCode(WPARAM wParam);
// Whether the two windows are one (a scroll bar recognising its own scroll messages).
INT CtlIsOwnWindow(void *ignored, HWND window, HWND controlWindow);
// The extent of `text`; with a null text the font's average character width and height.
void UiMeasureText(HDC dc, LPCWSTR text, SIZE *out);
// The paint DC while a control paints itself, else the window's DC clipped to its client area.
HDC UiGetControlDC(DriverContext *context, HWND window);
// Releases a DC of UiGetControlDC (the paint DC stays with its paint).
void UiReleaseControlDC(DriverContext *context, HWND window, HDC dc);
// Draws a push button's 3D face and, with `window`, its caption; answers the caption's width.
INT UiDrawButtonFace(DriverContext *context, PageRecord *page, ControlRecord *control, HWND window, HDC dc,
                     RECT *rect, INT style, BOOL pressed, BOOL focused);
// The colours of an owner-drawn list row: button face and grey text when greyed, highlight when
// selected, else window and menu text.
typedef struct ListRowColours {
  COLORREF background;
  COLORREF text;
} ListRowColours;
ListRowColours UiListRowColours(BOOL grey, BOOL selected);
// Fills and outlines `rect` in one colour.
void UiFillSolidRect(HDC dc, const RECT *rect, COLORREF colour);
// The icon cell of a control, or null.
const IconSizeRow *CtlGetIconSize(WORD controlId);
// The control's extra record when its first word is `kind`, else null.
const void *CtlGetExtra(const ControlRecord *control, WORD kind);
// Selects the combo-box entry whose item data is `value` and lets the kind handle the change.
void CtlSelectComboByData(DriverContext *context, PageRecord *page, WORD controlId, DWORD value);
