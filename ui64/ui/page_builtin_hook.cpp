// The built-in page hook: the first handler offered every page and control message, before the
// feature handler sets. It sets the captions that depend on the model and the machine when two
// pages are initialised, and never consumes a message.
#include <windows.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/memory.h"

namespace {

constexpr WORD kPageEdit = 1003;              // ZVX_IDD_EDIT
constexpr WORD kControlOverlayButton = 2407;  // ZVX_IDC_EDIT_BUTTON_OVERLAY
constexpr WORD kControlStamp = 2088;          // ZVX_IDC_EDIT_CHOICE_STAMP
constexpr INT kStringStampWithOverlay = 563;

constexpr WORD kPageOption = 1011;            // ZVX_IDD_DIALOG_OPTION
constexpr WORD kItemMachineTypeFeed = 235;    // zdmMachineTypeFeed
constexpr WORD kControlFeedFirst = 2173;      // both ZVX_RADIOLIST_5
constexpr WORD kControlFeedSecond = 2175;
constexpr INT kStringFeedA = 13725;
constexpr INT kStringFeedB = 13724;

// Sets the caption of dialog item `controlId` of the page window to string `stringId`; a page
// without that item is left alone.
void SetCaption(DriverContext *context, const PageRecord *page, WORD controlId, INT stringId) {
  HWND item = page->window ? GetDlgItem(page->window, controlId) : nullptr;
  if (!item) return;
  WCHAR *text = (WCHAR *)MemAllocZeroed(WORK_TEXT_CHARS * sizeof(WCHAR));
  if (!text) return;
  ResLoadString(context, stringId, text, WORK_TEXT_CHARS, TRUE);
  SetWindowTextW(item, text);
  MemFree(text);
}

}  // namespace

// Without a context (the document-start message 101 of the document events) there is nothing
// to act on.
INT PageBuiltinHook(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message) {
  if (!context || !page || control || message != WM_INITDIALOG) return 0;
  if (page->pageId == kPageEdit) {
    const ControlRecord *overlay = CtlFindById(context, page, kControlOverlayButton);
    if (overlay && !RuleIsOptionDisabled(context, overlay->node, kControlOverlayButton))
      SetCaption(context, page, kControlStamp, kStringStampWithOverlay);
  } else if (page->pageId == kPageOption) {
    const bool feedZero = ItemGetValueById(context, kItemMachineTypeFeed, nullptr) == 0;
    SetCaption(context, page, kControlFeedFirst, feedZero ? kStringFeedA : kStringFeedB);
    SetCaption(context, page, kControlFeedSecond, feedZero ? kStringFeedB : kStringFeedA);
  }
  return 0;
}
