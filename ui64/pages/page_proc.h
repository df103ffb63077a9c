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

// The parts of the procedure in their own files (page_buttons.cpp, page_apply.cpp).

// Button ids the procedure treats itself, and the change flags of the preset buttons.
constexpr WORD PAGE_CMD_HELP = 9;  // IDHELP
constexpr DWORD PAGE_FLAG_NEW_PRESET_BUTTON = 0x80000000;   // the sheet gets the new-preset button
constexpr DWORD PAGE_FLAG_SAVE_PRESET_BUTTON = 0x40000000;  // the sheet gets the save-preset button
constexpr DWORD PAGE_FLAG_PRESET_SAVING = 0x10000000;       // the preset-save path runs
constexpr DWORD PAGE_FLAG_FREE_SIZES_LOADED = 0x4000000;
constexpr DWORD PAGE_FLAG_BUTTONS_INSTALLED = 0x800000;     // the preset buttons redirect Apply
// Control flags the procedure reads.
constexpr DWORD CTL_FLAG_PRESET_BUTTON = 0x2000000;  // follows the new-preset path without closing
constexpr DWORD CTL_FLAG_NO_CONTEXT_HELP = 0x20000000;  // also the hidden-function trigger

// Widens the sheet's OK button and installs the preset buttons asked by change bits 31 and 30.
void PagePrepareSheetButtons(DriverContext *context, HWND sheet);
// The page's own rules checked through a proxy control: TRUE when they refuse the settings.
BOOL PageCheckRules(DriverContext *context, PageRecord *page);
// The preset buttons: `id` 11111 or 22222; `closing` FALSE for a control flagged as the
// new-preset button, which keeps the sheet open afterwards.
void PagePresetButton(DriverContext *context, PageRecord *page, HWND window, WORD id, BOOL closing);
// The end buttons 1, 2, 6, 7 and 8 of modal pages; the procedure's answer.
INT_PTR PageEndButton(DriverContext *context, PageRecord *page, HWND window, WORD id);
// PSN_APPLY: sets the answer in DWLP_MSGRESULT and does the saves on the sheet's first page.
void PageApply(DriverContext *context, PageRecord *page, HWND window);
