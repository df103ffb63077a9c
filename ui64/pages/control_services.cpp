// Placeholder until the control services are built.
#include "ui64/pages/control_services.h"

void CtlShowContextHelp(HWND, HWND, UINT) {}
const PictureArea *UiPictureHitTest(DriverContext *, RECT *, POINT, const PictureArea *) { return nullptr; }
INT CtlGetNotifyCode(WPARAM wParam) { return (INT)((wParam >> 16) & 0xFFFF); }
INT CtlIsOwnWindow(void *, HWND window, HWND controlWindow) { return window == controlWindow; }
void UiMeasureText(HDC, LPCWSTR, SIZE *out) { *out = {}; }
HDC UiGetControlDC(DriverContext *, HWND window) { return GetDC(window); }
void UiReleaseControlDC(DriverContext *, HWND window, HDC dc) { ReleaseDC(window, dc); }
INT UiDrawButtonFace(DriverContext *, PageRecord *, ControlRecord *, HWND, HDC, RECT *, INT, BOOL, BOOL) { return 0; }
void UiFillSolidRect(HDC, const RECT *, COLORREF) {}
const IconSizeRow *CtlGetIconSize(WORD) { return nullptr; }
const void *CtlGetExtra(const ControlRecord *, WORD) { return nullptr; }
void CtlSelectComboByData(DriverContext *, PageRecord *, WORD, DWORD) {}
