// Theme drawing (uxtheme): the visual-style functions a control uses to draw its parts. The
// library is a system module of the machine (C:\Windows\System32\uxtheme.dll); callers load it
// by name and take the functions with GetProcAddress.
//
// The machine has no theme engine: themes are off unless the machine setting "theme.active" is
// "1" (zeptsim/machine.h), and then the "Tab" class draws its pane (part 9) as a flat colour.
#pragma once
#include "windef.h"
#include "winerror.h"
#include "winnt.h"
#include "wingdi.h"

#define UXTHEMEAPI WINBASEAPI

typedef HANDLE HTHEME;

// Opens the theme data of `pszClassList` (class names separated by ';') for `hwnd`; null when
// themes are off or no class is known (GetLastError tells which).
UXTHEMEAPI HTHEME WINAPI OpenThemeData(HWND hwnd, LPCWSTR pszClassList);
// Closes theme data of OpenThemeData.
UXTHEMEAPI HRESULT WINAPI CloseThemeData(HTHEME hTheme);
// Draws the background of part `iPartId` in state `iStateId` into `pRect` of `hdc`, clipped to
// `pClipRect` when it is given.
UXTHEMEAPI HRESULT WINAPI DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, const RECT *pRect,
                                              const RECT *pClipRect);
// TRUE while visual styles are on.
UXTHEMEAPI BOOL WINAPI IsThemeActive(void);
// Names the application and class list whose theme `hwnd` uses; an empty `pszSubAppName` and
// `pszSubIdList` turn visual styles off for the window.
UXTHEMEAPI HRESULT WINAPI SetWindowTheme(HWND hwnd, LPCWSTR pszSubAppName, LPCWSTR pszSubIdList);
