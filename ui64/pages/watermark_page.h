// The watermark pages of the interface library (feature set 2): the watermark list with its
// buttons, the text, image and overlay dialogs, and the previews' notifications.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// By page: the watermark page and dialogs, the margin dialog (1024), the copy-protect dialog (4017).
INT WatermarkOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam, void *work);
// The pages the watermark set takes messages of (the filter of its row).
BOOL WatermarkTakesPage(WORD pageId, UINT message);
// 3: the list buttons' states; 7: the previews.
INT WatermarkOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// The list page and the three watermark dialogs: non-zero when handled.
INT WatermarkDialogsOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam, LPARAM lParam);
