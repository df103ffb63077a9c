// Dispatch of page and control messages to the built-in page hook, the feature handler sets and
// the control kinds, and the activate handler of the stepping pictures.
#include "ui64/pages/control_dispatch.h"

#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "rules/rule_eval.h"

namespace {

// The preset icon list, whose right button the page never passes on.
constexpr WORD CTL_PRESET_ICONLIST = 2001;  // ZVX_IDC_PRESET_ICONLIST
// The owner-drawn scroll bar, whose button-down the kind never sees through the dispatch.
constexpr SHORT KIND_SCROLL_REVERSED = 84;

// Whether the control's hidden bits say exactly "hidden".
bool IsHidden(const ControlRecord *control) { return (control->state & 0x3) == 1; }

// Messages a handled page message does not repaint the page for (they paint or colour themselves).
bool PaintsItself(UINT message) {
  return message == WM_DRAWITEM || message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORSCROLLBAR;
}

void PostPagePaint(const PageRecord *page) {
  if (page && page->window) PostMessageW(page->window, WM_PAINT, 0, 0);
}

// Subclasses the control's window with the kind's procedure, once: the window's own procedure
// is kept in the record and the record becomes the window's user data.
void Subclass(ControlRecord *control, ControlWindowProc proc) {
  if (!proc || control->savedWindowProc || !control->window) return;
  LONG_PTR previous = SetWindowLongPtrW(control->window, GWLP_WNDPROC, (LONG_PTR)proc);
  if (!previous) return;  // the window is gone: nothing was replaced
  control->savedWindowProc = previous;
  SetWindowLongPtrW(control->window, GWLP_USERDATA, (LONG_PTR)control);
}

// The table ControlTypeFind searches.
const ControlTypeTable *gSearched = &gControlTypeTable;

}  // namespace

const ControlTypeEntry *ControlTypeFind(SHORT kind) {
  const ControlTypeTable *table = gSearched;
  if (table == &gControlTypeTable) return ControlTypeFindBuiltIn(kind);
  for (ULONGLONG i = 0; table->rows && i < table->count; i++)
    if (table->rows[i].kind == kind) return &table->rows[i];
  return nullptr;
}

BOOL CtlKindsMayTakeMessage(UINT message) {
  return gSearched != &gControlTypeTable || ControlTypeBuiltInMayTake(message);
}

BOOL CtlKindMayTakeMessage(SHORT kind, UINT message) {
  return gSearched != &gControlTypeTable || ControlTypeBuiltInKindMayTake(kind, message);
}

const ControlTypeTable *ControlTypeUseTable(const ControlTypeTable *table) {
  const ControlTypeTable *previous = gSearched;
  gSearched = table ? table : &gControlTypeTable;
  return previous;
}

INT CtlAttach(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control) return 0;
  if (FeatureDispatchMessage(context, page, control, WM_INITDIALOG, 0, 0) == 1) return 0;
  const ControlTypeEntry *row = ControlTypeFind(control->kind);
  if (!row) return 0;
  Subclass(control, row->windowProc);
  return row->init ? row->init(context, page, control) : 0;
}

void CtlRefresh(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control) return;
  if (FeatureDispatchMessage(context, page, control, WM_PAINT, 0, 0) == 1) return;
  const ControlTypeEntry *row = ControlTypeFind(control->kind);
  if (row && row->refresh) row->refresh(context, page, control);
}

INT CtlDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                       LPARAM lParam) {
  if (!control) return 0;
  const ControlTypeEntry *row = ControlTypeFind(control->kind);
  return row && row->command ? row->command(context, page, control, wParam, lParam) : 0;
}

INT CtlDispatchMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam) {
  if (!control) return 0;
  if (message == WM_LBUTTONDOWN && control->kind == KIND_SCROLL_REVERSED) return 0;
  const ControlTypeEntry *row = ControlTypeFind(control->kind);
  return row && row->message ? row->message(context, page, control, message, wParam, lParam) : 0;
}

INT PageDispatchCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                        LPARAM lParam) {
  if (!control) return 0;
  INT result = FeatureDispatchMessage(context, page, control, WM_COMMAND, wParam, lParam);
  if (!result && control->controlId == LOWORD(wParam))
    result = CtlDispatchCommand(context, page, control, wParam, lParam);
  if (result) PostPagePaint(page);
  return result;
}

INT PageDispatchControlMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                               WPARAM wParam, LPARAM lParam) {
  return PageOfferControlMessage(context, page, control, message, wParam, lParam,
                                 FeatureSetsMayTakeControlMessage(context, message));
}

INT PageOfferControlMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            WPARAM wParam, LPARAM lParam, BOOL setsMayTake) {
  if (!control) return 0;
  if (message == WM_RBUTTONDOWN && control->controlId == CTL_PRESET_ICONLIST) return 0;
  if (IsHidden(control)) return 0;
  INT result = setsMayTake ? FeatureDispatchMessage(context, page, control, message, wParam, lParam) : 0;
  if (!result) result = CtlDispatchMessage(context, page, control, message, wParam, lParam);
  if (result && !PaintsItself(message)) PostPagePaint(page);
  return result;
}

INT CtlActivateNextOption(DriverContext *context, PageRecord *, ControlRecord *control, UINT, WPARAM,
                          LPARAM) {
  if (!control || !control->node) return 0;
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = control->node;
  const UiOption *first = ModelGetFirstOption(context, node);
  if (!model || !first) return 0;
  LONG count = ListCount(model, first);
  const ULONGLONG current = CtlGetUiValue(context, control);
  const UiOption *at = first;
  LONG index = 0;
  while (at && index < count && ModelGetOptionValueId(context, node, at, nullptr) != current) {
    at = ModelGetNextOption(context, node, at);
    index++;
  }
  if (!at || index >= count) return 0;
  // From the option after the current one, round to the current one again.
  for (LONG step = 0; step < count; step++) {
    at = ModelGetNextOption(context, node, at);
    if (!at) at = first;
    const ExclusiveOption *entries = nullptr;
    WORD valueId = ModelGetOptionValueId(context, node, at, &entries);
    if (!valueId) continue;
    if (entries && RuleIsDisabled(node, valueId, context)) continue;
    CtlSetUiValue(context, control, valueId);
    return 1;
  }
  return 0;
}
