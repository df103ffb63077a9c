// The dialog procedure of every page and sub-dialog: binding and attaching the controls on first
// display, fitting the page into its client area, routing commands and messages to the feature
// handlers and the control kinds, and the property-sheet notifications.
#include "ui64/pages/page_proc.h"

#include <string.h>

#include <iterator>

#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "storage/font_substitution.h"
#include "storage/presets.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/preset_controls.h"
#include "ui64/pages/tooltips.h"
#include "ui64/pages/page_bind.h"

namespace {

// The preset page, its preset list and the items a preset load must not change there.
constexpr WORD kPresetPage = 1001;
constexpr WORD kPresetList = 2001;
constexpr WORD kItemPresetNo = 37;  // zdmPresetNo: value ids 119-134 are the presets 0-15
constexpr LONG kPresetValueBase = 119;
constexpr WORD kKeptItems[] = {13, 54, 53, 15};  // dmDefaultSource, zdmMediaType, zdmOutputTrayID, dmColor

// The fifth end button of modal pages (IDCLOSE).
constexpr WORD kIdClose = 8;
// Control state bits: hidden.
constexpr WORD kStateHidden = 0x3;
// Kinds whose tooltip follows their dropped-down list.
constexpr SHORT kListKinds[] = {43, 45, 48};
// Pixels kept free at the right and bottom of a fitted page.
constexpr LONG kFitMargin = 3;

PageEngineState &Engine(DriverContext *context) { return context->workArea->pages; }

// a * b / c rounded to the nearest integer, halves away from zero; c is positive.
LONG ScaleEdge(LONG a, LONG b, LONG c) {
  const LONGLONG product = (LONGLONG)a * b;
  return (LONG)(product >= 0 ? (product + c / 2) / c : -((-product + c / 2) / c));
}

// The window's rectangle in the client coordinates of `parent`.
RECT RectIn(HWND window, HWND parent) {
  RECT r = {};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, parent, (POINT *)&r, 2);
  return r;
}

BOOL Contains(const RECT &r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void ShowHelp(DriverContext *context, PageRecord *page, HWND window) {
  WinHelpW(window, PathGetHelpFile(context), HELP_CONTEXT, page ? page->titleStringId : 0);
}

// A command a control handled: on the preset page a selected preset is loaded again with the
// paper and colour choices kept, then the sheet learns of changes and the page is refreshed.
void AfterControlCommand(DriverContext *context, PageRecord *page, HWND window) {
  ControlRecord *list = page->pageId == kPresetPage ? CtlFindById(context, page, kPresetList) : nullptr;
  const LONG index = (LONG)(ItemGetUiValueById(context, kItemPresetNo, nullptr) & 0xffff) - kPresetValueBase;
  if (list && index >= 0 && index < PRESET_MAX) {
    ULONGLONG kept[std::size(kKeptItems)];
    for (size_t i = 0; i < std::size(kKeptItems); i++) kept[i] = ItemGetUiValueById(context, kKeptItems[i], nullptr);
    PresetLoadWarning(context, page->window, index);
    for (size_t i = 0; i < std::size(kKeptItems); i++) ItemSetUiValueById(context, kKeptItems[i], kept[i]);
    // The kept choices are the sheet's own, not a hand change: the preset stays selected through
    // the refresh below.
    ItemSetUiValueById(context, kItemPresetNo, (ULONGLONG)(index + kPresetValueBase));
    PageRunNodeActions(context, page, list->node, list->eventCode);
  }
  if (ItemAnyChanged(context)) SendMessageW(GetParent(window), PSM_CHANGED, (WPARAM)window, 0);
  PageRefresh(context, page, 0);
}

INT_PTR OnCommand(DriverContext *context, PageRecord *page, HWND window, WPARAM wParam, LPARAM lParam) {
  UiHideTooltip(context, nullptr, window, 0, 0);
  WORD id = LOWORD(wParam);
  ControlRecord *control = page ? CtlFindById(context, page, id) : nullptr;
  const BOOL flaggedPreset = control && (control->flags & CTL_FLAG_PRESET_BUTTON);
  if (flaggedPreset) id = PAGE_BUTTON_NEW_PRESET;
  switch (id) {
    case PAGE_BUTTON_NEW_PRESET:
    case PAGE_BUTTON_SAVE_PRESET:
      PagePresetButton(context, page, window, id, !flaggedPreset);
      return 0;
    case PAGE_CMD_PRESS_OK:
      PostMessageW(GetParent(window), PSM_PRESSBUTTON, PSBTN_OK, 0);
      return 0;
    case IDOK:
    case IDCANCEL:
    case IDYES:
    case IDNO:
    case kIdClose:
      return PageEndButton(context, page, window, id);
    case PAGE_CMD_HELP:
      ShowHelp(context, page, window);
      return 0;
    default:
      break;
  }
  if (!page) return 0;
  // The kind's command handler sees only the command of its own control: any other control is
  // offered the command only when a feature set may take it there.
  const ULONGLONG reached = FeatureControlsReached(context, page, WM_COMMAND);
  for (SHORT i = 0; i < page->controlCount && page->controls; i++) {
    ControlRecord *c = &page->controls[i];
    if (!c->window) continue;
    if (c->controlId != LOWORD(wParam) &&
        !(i < 64 ? (reached >> i) & 1 : FeatureSetsMayTakeForControl(context, page, c, WM_COMMAND, wParam)))
      continue;
    if (!PageDispatchCommand(context, page, c, wParam, lParam)) continue;
    AfterControlCommand(context, page, window);
    return 1;
  }
  return 0;
}

// WM_NOTIFY; -1 when the message goes on to the controls.
INT_PTR OnNotify(DriverContext *context, PageRecord *page, HWND window, LPARAM lParam) {
  UiHideTooltip(context, nullptr, window, 0, 0);
  const NMHDR *header = (const NMHDR *)lParam;
  if (!header) return -1;
  switch (header->code) {
    case PSN_HELP:
      ShowHelp(context, page, window);
      break;
    case PSN_RESET:
      context->workArea->sheet.accepted = 0;
      break;
    case PSN_SETACTIVE:
      if (page) {
        context->currentPageId = page->pageId;
        PageRefresh(context, page, 1);
      }
      break;
    case PSN_APPLY:
      PageApply(context, page, window);
      return 1;
    default:
      break;
  }
  return -1;
}

// The tooltip timer: reveals the prepared tooltip when the mouse still rests on its control (its
// dropped-down list for the combo boxes) and the focus is on this page or on the sheet.
void OnTooltipTimer(DriverContext *context, HWND window) {
  PageEngineState &engine = Engine(context);
  if (engine.tooltipTimer) {
    KillTimer(window, engine.tooltipTimer);
    engine.tooltipTimer = 0;
  }
  HWND trackedWindow = engine.tooltipControlWindow;
  if (!trackedWindow || !engine.tooltipWindow) return;
  const ControlRecord *tracked = CtlFindByWindow(context, nullptr, trackedWindow);
  POINT cursor = {};
  GetCursorPos(&cursor);
  RECT reference = {};
  bool list = false;
  for (SHORT kind : kListKinds) list = list || (tracked && tracked->kind == kind);
  if (list) {
    SendMessageW(trackedWindow, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&reference);
  } else {
    GetWindowRect(trackedWindow, &reference);
  }
  if (cursor.x < reference.left || cursor.x > reference.right || cursor.y < reference.top ||
      cursor.y > reference.bottom)
    return;
  const HWND focusParent = GetParent(GetFocus());
  const HWND parent = GetParent(trackedWindow);
  if (!focusParent || (focusParent != parent && focusParent != GetParent(parent))) return;
  ShowWindow(engine.tooltipWindow, SW_SHOWNOACTIVATE);
  UiPaintTooltip(context);
}

// Mouse moves and button releases: the control with the capture, else the one under the point.
void OnMouse(DriverContext *context, PageRecord *page, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRecord *control = nullptr;
  if (HWND capture = GetCapture()) control = CtlFindByWindow(context, page, capture);
  if (!control) {
    POINT point = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
    ClientToScreen(window, &point);
    control = PageHitTestControl(page, point.x, point.y);
  }
  if (control && (CtlDispatchMessage(context, page, control, message, wParam, lParam) ||
                  control == Engine(context).tooltipControl))
    return;
  if (message == WM_MOUSEMOVE) UiHideTooltip(context, nullptr, window, 0, 0);
}

// Ctrl+Shift and a right double click on a control so flagged raises the hidden functions.
void OnHiddenTrigger(DriverContext *context, PageRecord *page, HWND window, WPARAM wParam, LPARAM lParam) {
  if ((wParam & (MK_CONTROL | MK_SHIFT)) != (MK_CONTROL | MK_SHIFT)) return;
  POINT point = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
  ClientToScreen(window, &point);
  ControlRecord *control = PageHitTestControl(page, point.x, point.y);
  if (!control || !(control->flags & CTL_FLAG_NO_CONTEXT_HELP)) return;
  NotifyPageControl record = {page, control};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_HIDDEN_FUNCTION, &record);
}

// The settings the page's controls were attached with, kept until the page is fitted
// (PageFitControls): unchanged by then, the lists the fitting refresh would fill again only for
// its change marks are as that fill made them. The copy's block is kept with the context for the
// next page (the context wipes it as it goes, as its other devmode buffers).
bool KeepAttachDevmode(DriverContext *context, const PageRecord *page) {
  PageEngineState &engine = Engine(context);
  engine.attachPage = nullptr;
  if (!context->devmode) return false;
  if (!engine.attachDevmode) engine.attachDevmode = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!engine.attachDevmode) return false;
  memcpy(engine.attachDevmode, context->devmode, DEVMODE_BUFFER_SIZE);
  engine.attachPage = page;
  return true;
}

// Whether the settings are those kept for `page` when its controls were attached.
bool AttachDevmodeCurrent(const DriverContext *context, const PageRecord *page) {
  const PageEngineState &engine = context->workArea->pages;
  return page && engine.attachPage == page && engine.attachDevmode && context->devmode &&
         memcmp(engine.attachDevmode, context->devmode, DEVMODE_BUFFER_SIZE) == 0;
}

void OnInitDialog(DriverContext *context, PageRecord *page, HWND window) {
  Engine(context).initialising = 1;
  EnableWindow(window, FALSE);
  if (OsIsVistaOrLater())
    SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) & ~(LONG_PTR)WS_EX_CONTEXTHELP);
  if (GetWindowTextLengthW(window) == 0) {
    LPCWSTR name = PrnGetPrinterName(context);
    if (name) SetWindowTextW(window, name);
  }
  // Bound-ness is judged by the first page of the table, as at the start of the message: a page
  // whose own controls have no node must not bind again and so drop the sheet's change flags.
  PageBindControls(context, nullptr);
  UiRestoreChildWndProcs(context, window);
  const bool kept = KeepAttachDevmode(context, page);
  for (SHORT i = 0; i < page->controlCount; i++) {
    ControlRecord *control = PageGetControl(page, i);
    if (!control) continue;
    control->window = GetDlgItem(window, control->controlId);
    control->savedWindowProc = 0;
    CtlAttach(context, page, control);
  }
  // A setting changed by an attach leaves the controls attached before it filled with others.
  if (kept && !AttachDevmodeCurrent(context, page)) Engine(context).attachPage = nullptr;
  PostMessageW(window, PAGE_MSG_FIT, 0, 0);
}

// Whether a child of the page is the window of one of its controls. The children come in the
// order the template made them, mostly that of the page's controls: the search starts after the
// control found last and goes round.
struct ManagedWindows {
  const PageRecord *page;
  SHORT next = 0;
  bool Holds(HWND child) {
    const SHORT count = page->controls ? page->controlCount : 0;
    for (SHORT n = 0, i = next < count ? next : 0; n < count; n++, i = i + 1 < count ? i + 1 : 0) {
      if (page->controls[i].window != child) continue;
      next = (SHORT)(i + 1);
      return true;
    }
    return false;
  }
};

// The last step: each control of the page in table order may take the message.
INT_PTR OfferToControls(DriverContext *context, PageRecord *page, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
  if (!page) return 0;
  const bool item = message == WM_MEASUREITEM || message == WM_DRAWITEM;
  // The feature sets' part is the same for every control of the page: asked once. When neither
  // the sets nor the kinds may take the message, every control would answer 0.
  const BOOL setsMayTake = FeatureSetsMayTakeControlMessage(context, message);
  if (!setsMayTake && !CtlKindsMayTakeMessage(message)) return 0;
  // The controls for which a set may take the message, asked once (a command is never offered
  // here: the page's commands go to OnCommand).
  const ULONGLONG reached = setsMayTake && message != WM_COMMAND ? FeatureControlsReached(context, page, message) : 0;
  for (SHORT i = 0; i < page->controlCount && page->controls; i++) {
    ControlRecord *control = &page->controls[i];
    if (!control->window && message != WM_MEASUREITEM) continue;
    if (item && control->controlId != wParam) continue;
    // A control whose sets and kind would both answer 0 and do nothing is passed over.
    const bool setsReached =
        setsMayTake && (message != WM_COMMAND && i < 64 ? ((reached >> i) & 1) != 0
                                                         : FeatureSetsMayTakeForControl(context, page, control,
                                                                                        message, wParam) != FALSE);
    if (!setsReached && !CtlKindMayTakeMessage(control->kind, message)) continue;
    if (!PageOfferControlMessage(context, page, control, message, wParam, lParam, setsMayTake)) continue;
    if (message == WM_CTLCOLORSCROLLBAR || message == WM_CTLCOLORLISTBOX)
      return GetWindowLongPtrW(window, DWLP_MSGRESULT);
    return 1;
  }
  return 0;
}

}  // namespace

INT_PTR CALLBACK PageDlgEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return PageDlgProc(window, message, wParam, lParam);
  const PROPSHEETPAGEW *description = (const PROPSHEETPAGEW *)lParam;
  DriverContext *context = description ? (DriverContext *)description->lParam : nullptr;
  if (context && context->workArea) {
    if (!(description->dwFlags & PSP_DLGINDIRECT) && IS_INTRESOURCE(description->pszTemplate))
      context->currentPageId = LOWORD((ULONG_PTR)description->pszTemplate);
    PagePrepareSheetButtons(context, GetParent(window));
  }
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    ShowWindow(child, SW_HIDE);
  return PageDlgProc(window, message, wParam, (LPARAM)context);
}

INT_PTR CALLBACK PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MEASUREITEM) {
    if (FeatureDispatchMessage(nullptr, nullptr, nullptr, message, wParam, lParam) == 1) return 1;
    if (const IconSizeRow *row = CtlGetIconSize((WORD)wParam)) {
      MEASUREITEMSTRUCT *measure = (MEASUREITEMSTRUCT *)lParam;
      if (measure) {
        if (row->width > 0) measure->itemWidth = row->width;
        if (row->height > 0) measure->itemHeight = row->height;
      }
      return 1;
    }
  }

  // A child made or destroyed on the page changes what may cover its controls.
  if (message == WM_PARENTNOTIFY || message == WM_INITDIALOG) CtlLayoutChanged();
  DriverContext *context;
  PageRecord *page;
  if (message == WM_INITDIALOG) {
    context = (DriverContext *)lParam;
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    if (!context || !context->workArea) return 1;
    page = PageFindById(context, context->currentPageId);
    if (page) {
      page->window = window;
      if (!Engine(context).firstPageId) Engine(context).firstPageId = page->pageId;
    }
    PageBindControls(context, nullptr);
  } else {
    context = (DriverContext *)GetWindowLongPtrW(window, DWLP_USER);
    if (!context || !context->workArea) return 0;
    page = PageFindByWindow(context, window);
  }

  if (message == WM_COMMAND) Engine(context).lastCommandId = LOWORD(wParam);
  FileDlgClearState(context, message, wParam, lParam, 0);
  if (FeatureDispatchMessage(context, page, nullptr, message, wParam, lParam) == 1) {
    PageRefresh(context, page, 0);
    return message == WM_PAINT ? 0 : 1;
  }

  switch (message) {
    case WM_INITDIALOG:
      if (page) OnInitDialog(context, page, window);
      return 1;
    case PAGE_MSG_FIT:
      PageFitControls(context, window);
      return 0;
    case WM_COMMAND:
      return OnCommand(context, page, window, wParam, lParam);
    case WM_NOTIFY: {
      const INT_PTR answer = OnNotify(context, page, window, lParam);
      if (answer >= 0) return answer;
      break;
    }
    case WM_CONTEXTMENU: {
      UiHideTooltip(context, nullptr, window, 0, 0);
      if ((HWND)wParam != window) {
        CtlShowContextHelp(window, (HWND)wParam, message);
      } else {
        ControlRecord *control = PageHitTestControl(page, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam));
        if (control && !(control->flags & CTL_FLAG_NO_CONTEXT_HELP))
          CtlShowContextHelp(window, control->window, message);
      }
      return 1;
    }
    case WM_HELP: {
      UiHideTooltip(context, nullptr, window, 0, 0);
      const HELPINFO *help = (const HELPINFO *)lParam;
      if (help) CtlShowContextHelp(window, (HWND)help->hItemHandle, message);
      return 1;
    }
    case WM_PAINT:
      if (page && page->window) {
        if (ItemAnyChanged(context)) {
          PageRefresh(context, page, 0);
        } else {
          PAINTSTRUCT paint = {};
          BeginPaint(window, &paint);
          const bool empty = paint.rcPaint.right <= paint.rcPaint.left || paint.rcPaint.bottom <= paint.rcPaint.top;
          EndPaint(window, &paint);
          if (!empty) PageRefresh(context, page, 0);
        }
      }
      return 0;
    case WM_ERASEBKGND:
      UiHideTooltip(context, nullptr, window, 0, 0);
      if (page && page->window) PageRefresh(context, page, 0);
      return 0;
    case WM_NCPAINT:
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_TIMER:
      OnTooltipTimer(context, window);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (!page) break;
      OnMouse(context, page, window, message, wParam, lParam);
      return 0;
    case WM_RBUTTONDBLCLK:
      OnHiddenTrigger(context, page, window, wParam, lParam);
      return 0;
    case PAGE_MSG_CONFLICT: {
      // Only the alert the cascade posted to this page is shown; any other lParam is ignored.
      ControlRecord *control = page ? CtlFindById(context, page, (WORD)wParam) : nullptr;
      const AlertRuleEntry *entry = control ? PageTakeDeferredAlert(context, window, wParam, lParam) : nullptr;
      if (entry) {
        UiShowAlertMessage(context, entry, window);
        SetFocus(control->window);
      }
      return 0;
    }
    default:
      break;
  }
  return OfferToControls(context, page, window, message, wParam, lParam);
}

void PageFitControls(DriverContext *context, HWND pageWindow) {
  if (!context || !context->workArea || !pageWindow) return;
  PageRecord *page = PageFindByWindow(context, pageWindow);
  RECT client = {};
  GetClientRect(pageWindow, &client);
  const LONG availableWidth = client.right - client.left - kFitMargin;
  const LONG availableHeight = client.bottom - client.top - kFitMargin;
  LONG neededWidth = availableWidth, neededHeight = availableHeight;
  for (HWND child = GetWindow(pageWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT r = RectIn(child, pageWindow);
    if (r.right > neededWidth) neededWidth = r.right;
    if (r.bottom > neededHeight) neededHeight = r.bottom;
  }
  // A page without room (a client area of 3 pixels or less) is left as it is: nothing to scale to.
  const bool scale = availableWidth > 0 && availableHeight > 0 &&
                     (neededWidth > availableWidth || neededHeight > availableHeight);
  ManagedWindows managed = {page};
  for (HWND child = GetWindow(pageWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (scale) {
      const RECT r = RectIn(child, pageWindow);
      const LONG left = ScaleEdge(r.left, availableWidth, neededWidth);
      const LONG top = ScaleEdge(r.top, availableHeight, neededHeight);
      const LONG right = ScaleEdge(r.right, availableWidth, neededWidth);
      const LONG bottom = ScaleEdge(r.bottom, availableHeight, neededHeight);
      MoveWindow(child, left, top, right - left, bottom - top, FALSE);
    }
    if (!page || !managed.Holds(child)) ShowWindow(child, SW_SHOWNA);
  }
  EnableWindow(pageWindow, TRUE);
  context->workArea->pages.initialising = 0;
  ItemClearChangeMarks(context);
  const bool listsCurrent = AttachDevmodeCurrent(context, page);
  if (page && Engine(context).attachPage == page) Engine(context).attachPage = nullptr;
  PageRefreshFitted(context, page, listsCurrent);
}

ControlRecord *PageHitTestControl(PageRecord *page, LONG x, LONG y) {
  if (!page) return nullptr;
  for (SHORT i = page->controlCount - 1; i >= 0; i--) {
    ControlRecord *control = PageGetControl(page, i);
    if (!control || !control->window || (control->state & kStateHidden)) continue;
    RECT r = {};
    if (GetWindowRect(control->window, &r) && Contains(r, x, y)) return control;
  }
  return nullptr;
}
