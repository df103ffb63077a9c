// The colour set of the interface library: the profile list's commands, pages and file dialog
// here, everything else of the set handed to the colour adjustment.
#include "ui64/pages/color_profile_page.h"

#include "storage/color_profiles.h"
#include "ui64/pages/color_adjust_page.h"
#include "ui64/pages/file_dialog_hook.h"

namespace {

constexpr WORD kPageProfileMode = 4010;
constexpr WORD kPageProfileAdd = 4011;
constexpr WORD kPageProfileModify = 4012;
constexpr WORD kCommandProfileFirst = 111;
constexpr WORD kCommandProfileLast = 124;

bool IsProfilePage(const PageRecord *page) {
  return page && (page->pageId == kPageProfileMode || page->pageId == kPageProfileAdd || page->pageId == kPageProfileModify);
}

}  // namespace

INT ColorOnCommand(DriverContext *context, WORD code, void *work) {
  if (code >= kCommandProfileFirst && code <= kCommandProfileLast) return ColorApiOnCommand(context, code, work);
  return ColorAdjustOnCommand(context, code);
}

INT ColorOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                   LPARAM lParam, void *) {
  if (IsProfilePage(page)) {
    INT handled = ColorProfilePageOnMessage(context, page, control, message, wParam, lParam);
    if (handled) return handled;
  }
  return ColorAdjustOnMessage(context, page, control, message, wParam, lParam);
}

INT ColorOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  if (code == 15 || code == 16 || code == 36) return ColorProfileOnNotify(context, code, record, work);
  return ColorAdjustOnNotify(context, code, record);
}

INT ColorProfilePageOnMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }
UINT_PTR CALLBACK ColorProfileFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return FileDlgHookProc(dialog, message, wParam, lParam);
}
