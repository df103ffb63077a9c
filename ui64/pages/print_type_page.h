// The print-method set of the interface library: the print-method and authentication dialogs,
// the hidden-functions, disk-limit, version and user-code dialogs, and the page hooks of the
// printer-options, print-post, finishing, preset and basic pages.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Change-flag bits: a password field of the print-method dialog, or the advanced page's network
// key, was edited.
constexpr DWORD PRINT_TYPE_FLAG_PASSWORD_EDITED = 0x8000000;
constexpr DWORD PRINT_TYPE_FLAG_KEY_EDITED = 0x400000;

// Commands 250, 324 and 901.
INT PrintTypeOnCommand(DriverContext *context, WORD code, void *work);
// Hands every message to PrintTypeOnPageMessage.
INT PrintTypeOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam, void *work);
// The pages the print method set takes messages of (of the preset and basic pages, the commands
// only), and an alert's refusal on every page.
BOOL PrintTypeTakesPage(WORD pageId, UINT message);
// The messages the print method set takes for a control of a page it takes: on the preset and
// basic pages only an alert's refusal and the own command of a list that refreshes the page;
// every message elsewhere.
BOOL PrintTypeTakesControlMessage(WORD pageId, WORD controlId, UINT message, BOOL own);
// Non-zero when handled; for WM_CHAR and WM_PASTE 1 refuses the input.
INT PrintTypeOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam, LPARAM lParam);
// Notifications 14, 17, 21, 32, 34, 35, 54, 66 and 67.
INT PrintTypeOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// The print-method dialog 1019, the password dialog 4005, the advanced page 4019, the
// confirmation dialogs 4020 and 4021 and the authentication dialog 4022, including the message
// after an alert (0x8007) on 1019 and 4022; 0 for other pages.
INT PrintTypeDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                             WPARAM wParam, LPARAM lParam);
// The pages PrintTypeDialogOnMessage acts on.
BOOL PrintTypeDialogTakesPage(WORD pageId);
