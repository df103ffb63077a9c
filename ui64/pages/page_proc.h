// The dialog procedure of every page and sub-dialog the library shows.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Private messages of the page engine.
constexpr UINT PAGE_MSG_CONFLICT = 0x8001;   // wParam control id, lParam the message record
constexpr UINT PAGE_MSG_REPEAT = 0x8002;     // auto-repeat of a step button
constexpr UINT PAGE_MSG_FIT = 0x8006;        // fit and show the page
constexpr UINT PAGE_MSG_REFUSED = 0x8007;    // offered to the feature handlers after a refused save
constexpr WORD PAGE_CMD_PRESS_OK = 32771;    // WM_COMMAND id: press the sheet's OK button
constexpr WORD PAGE_BUTTON_NEW_PRESET = 11111;
constexpr WORD PAGE_BUTTON_SAVE_PRESET = 22222;

// The procedure of property-sheet pages: prepares the page (and the sheet's preset buttons) on
// WM_INITDIALOG, then runs PageDlgProc.
INT_PTR CALLBACK PageDlgEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The page procedure; WM_INITDIALOG's lParam is the context.
INT_PTR CALLBACK PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Scales the page's children into its client area when they overflow it, shows them and
// refreshes the page.
void PageFitControls(DriverContext *context, HWND pageWindow);
// The last visible control whose window holds the screen point; null none.
ControlRecord *PageHitTestControl(PageRecord *page, LONG x, LONG y);
