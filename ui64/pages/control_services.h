// Small services shared by the control kinds, the page hooks and the control window procedure.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One clickable area of the printer picture; value id 0 ends a table.
typedef struct PictureAreaShift {
  WORD item;
  LONG dx;
  LONG dy;
} PictureAreaShift;

typedef struct PictureArea {
  DWORD modelCode;
  RECT rect;  // pixels from the picture's origin; a negative x measures from its right edge
  WORD conditionItemA;
  WORD valueId;
  WORD conditionItemB;
  LONG conditionValueB;
  const PictureAreaShift *shifts;
} PictureArea;

// Icon cell of one control; control id 0 ends the table.
typedef struct IconSizeRow {
  WORD controlId;
  WORD width;
  WORD height;
} IconSizeRow;

void CtlShowContextHelp(HWND pageWindow, HWND controlWindow, UINT message);
const PictureArea *UiPictureHitTest(DriverContext *context, RECT *out, POINT point, const PictureArea *table);
INT CtlGetNotifyCode(WPARAM wParam);
INT CtlIsOwnWindow(void *ignored, HWND window, HWND controlWindow);
void UiMeasureText(HDC dc, LPCWSTR text, SIZE *out);
HDC UiGetControlDC(DriverContext *context, HWND window);
void UiReleaseControlDC(DriverContext *context, HWND window, HDC dc);
INT UiDrawButtonFace(DriverContext *context, PageRecord *page, ControlRecord *control, HWND window, HDC dc,
                     RECT *rect, INT style, BOOL pressed, BOOL focused);
void UiFillSolidRect(HDC dc, const RECT *rect, COLORREF colour);
const IconSizeRow *CtlGetIconSize(WORD controlId);
const void *CtlGetExtra(const ControlRecord *control, WORD kind);
void CtlSelectComboByData(DriverContext *context, PageRecord *page, WORD controlId, DWORD value);
