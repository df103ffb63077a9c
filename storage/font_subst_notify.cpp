// The font substitution set's notifications, answered in every library: the device font list
// is read-only where the printer's table cannot be changed.
#include "storage/font_subst_notify.h"

#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"

namespace {

constexpr WORD kCtlDeviceFonts = 2384;   // the device font list of pages 1009 and 4004
constexpr WORD kPageDocumentFonts = 4004;
constexpr WORD kItemCallSource = 706;    // zdmCallSrc: 0 while a document's settings are edited

}  // namespace

INT FontSubOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (code != FEATURE_NOTIFY_CTL_HIDDEN_STATE || !context) return 0;
  NotifyCtlHiddenState *state = (NotifyCtlHiddenState *)record;
  if (!state || !state->control || state->control->controlId != kCtlDeviceFonts) return 0;
  const bool documentPage = state->page && state->page->pageId == kPageDocumentFonts;
  if (documentPage || ItemGetValueById(context, kItemCallSource, nullptr) == 0) {
    ControlRecord *control = state->control;
    control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (1 << CTL_STATE_GREY_SHIFT));
    state->handled = 1;
  }
  return 1;
}
