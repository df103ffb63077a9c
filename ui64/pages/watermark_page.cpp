// The watermark pages of the interface library (feature set 2): the message dispatch by page,
// the notifications of the list buttons and the previews.
#include "ui64/pages/watermark_page.h"

#include "core/items/notify_records.h"
#include "ui64/pages/margin_dialogs.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/watermark_preview.h"

namespace {

constexpr WORD kPageEdit = 1003;
constexpr WORD kPageTextDialog = 1022;
constexpr WORD kPageImageDialog = 1023;
constexpr WORD kPageOverlayDialog = 1037;
constexpr WORD kPageMargin = 1024;
constexpr WORD kPageCopyProtect = 4017;

// A control message for WM_COMMAND counts only when the command names the control.
bool CommandIsFor(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message != WM_COMMAND || LOWORD(wParam) == control->controlId;
}

}  // namespace

INT WatermarkOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *) {
  if (!context || !page) return 0;
  switch (page->pageId) {
    case kPageEdit:
    case kPageTextDialog:
    case kPageImageDialog:
    case kPageOverlayDialog:
      return WatermarkDialogsOnMessage(context, page, control, message, wParam, lParam);
    case kPageMargin:
      if (!control) {
        // The compaction leaves the page's own initialisation to the engine: 0.
        if (message == WM_INITDIALOG) MarginDialogCompact(context, page);
        return 0;
      }
      if (!CommandIsFor(control, message, wParam)) return 0;
      return MarginDialogOnMessage(context, page, control, message, wParam, lParam);
    case kPageCopyProtect:
      if (!control || !CommandIsFor(control, message, wParam)) return 0;
      return CopyProtectDialogOnMessage(context, page, control, message, wParam, lParam);
    default:
      return 0;
  }
}

INT WatermarkOnNotify(DriverContext *, DWORD, void *, void *) { return 0; }

INT WatermarkDialogsOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
