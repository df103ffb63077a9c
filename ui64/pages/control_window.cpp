// The subclass procedure of the managed controls: the hand cursor and the tooltip over clickable
// pictures, clicks on the printer picture's trays, pictures that step their item or activate a
// buddy, step buttons that repeat while held, keyboard stepping and character filters of the
// edits, the length guard of string items, the limits of the owner-drawn scroll bar, and the
// painting of pictures and owner-drawn scroll bars.
#include "ui64/pages/control_window.h"

#include <prsht.h>

#include <atomic>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/picture_table.h"
#include "core/context/switches.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "rules/rule_eval.h"
#include "storage/free_size_ranges.h"
#include "ui64/pages/button_kinds.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/page_proc.h"
#include "ui64/pages/scroll_kinds.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/tooltips.h"

namespace {

// Kinds this procedure treats.
constexpr SHORT kKindPicture = 2;            // composed picture
constexpr SHORT kKindOptionPicture = 3;      // bitmap picture
constexpr SHORT kKindGroupBox = 4;
constexpr SHORT kKindPushButton = 21;
constexpr SHORT kKindOwnerList = 47;
constexpr SHORT kKindListBox = 49;
constexpr SHORT kKindIconList = 50;
constexpr SHORT kKindTextEdit = 61;
constexpr SHORT kKindNumericEdit = 63;
constexpr SHORT kKindScrollReversed = 84;
constexpr SHORT kKindTab = 104;
// The extra record of a step button.
constexpr WORD kExtraStepButton = 5;
// Controls with their own rules.
constexpr WORD kCtlPrinterPicture = 2067;     // ZVX_IDC_BASIC_BMP_PRINTER
constexpr WORD kCtlExtensionsPicture = 3203;  // ZVX_IDC_BASIC_BMP_EXTENSIONS: measured from its right edge
constexpr WORD kCtlPreviewPicture = 2039;     // ZVX_IDC_BASIC_STATIC_PREVIEW
constexpr WORD kCtlOptionChoice = 2164;       // ZVX_IDC_OPTION_CHOICE_OPTION
constexpr WORD kCtlSourceCombo = 2007;
constexpr WORD kCtlOutputCombo = 2066;
// Items of the tray lock.
constexpr WORD kItemTrayLockBit = 10419;  // zdmLock000InfoBitTray
constexpr WORD kItemLockedSource = 1202;  // wdmLock001Info
constexpr WORD kItemDefaultSource = 13;   // dmDefaultSource
// Control flags of the numeric edit.
constexpr DWORD kFlagNoArrowKeys = 0x200000;
constexpr DWORD kFlagDisplayUnits = 0x80000000;
// Feature notifications raised here.
constexpr DWORD kNotifyNumericStep = 55;
// The auto-repeat timer of a step button, its period and the ticks it waits before repeating.
constexpr UINT_PTR kRepeatTimer = 2;
constexpr UINT kRepeatPeriodMs = 100;
constexpr int kRepeatDelayTicks = 3;
// Pixels between a control's bottom edge and its tooltip.
constexpr LONG kTooltipGap = 4;
// The string-node input attribute that allows letters and digits only.
constexpr SHORT kInputAscii = 2;
// Characters of the text measured by the string guard, and its conversion buffer.
constexpr int kGuardTextChars = WORK_TEXT_CHARS;
constexpr int kGuardBytes = 2 * WORK_TEXT_CHARS;

// Notification 55: a numeric edit stepped by a key.
struct NumericStepRecord {
  ControlRecord *control;
  LONG value;
};

ControlRecord *RecordOf(HWND window) { return (ControlRecord *)GetWindowLongPtrW(window, GWLP_USERDATA); }

// The control's own procedure, or the default one when none was kept.
LRESULT CallSaved(const ControlRecord *control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (control && control->savedWindowProc)
    return CallWindowProcW((WNDPROC)control->savedWindowProc, window, message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

bool IsHidden(const ControlRecord *control) { return (control->state & 0x3) != 0; }
bool IsDisabled(const ControlRecord *control) { return (control->state & 0xC) != 0; }
// Hidden or disabled bits exactly 1: the test a buddy or a target fails.
bool IsOff(const ControlRecord *control) { return (control->state & 0x3) == 1 || ((control->state >> 2) & 0x3) == 1; }

bool IsPrinterPicture(const ControlRecord *control) {
  return control->controlId == kCtlPrinterPicture || control->controlId == kCtlExtensionsPicture;
}

bool IsStepButton(const ControlRecord *control) {
  return control->kind == kKindPushButton && CtlGetExtra(control, kExtraStepButton);
}

// Half-open and edge-inclusive containment of a screen point.
bool HoldsOpen(const RECT &r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
bool HoldsClosed(const RECT &r, LONG x, LONG y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

WORD NodeType(const ControlRecord *control) {
  return control->node ? (WORD)(control->node->type & ~UI_LINK_BITS) : (WORD)0;
}

// The numeric range of the control's node; FALSE when it has none.
bool NumericRangeOf(DriverContext *context, const ControlRecord *control, NumericRange *range) {
  if (NodeType(control) != UI_NUMERIC) return false;
  return ModelReadNumericRange(ModelOfContext(context), control->node, range) != FALSE;
}

// The string attributes of the control's node; FALSE when it has none.
bool StringAttrOf(DriverContext *context, const ControlRecord *control, StringAttr *attr) {
  if (NodeType(control) != UI_STRING || !control->item) return false;
  return ModelReadStringAttr(ModelOfContext(context), control->node, attr) != FALSE;
}

// Everything a message handler needs.
struct Env {
  DriverContext *context;
  PageRecord *page;
  ControlRecord *control;
  HWND window;
  HWND pageWindow;
  PageEngineState &engine;
};

HCURSOR Hand(const Env &env) { return env.engine.cursors[0]; }
HCURSOR PressedHand(const Env &env) { return env.engine.cursors[1]; }
bool CursorIs(HCURSOR cursor) { return cursor && GetCursor() == cursor; }

void PostPagePaint(const Env &env) { PostMessageW(env.pageWindow, WM_PAINT, 0, 0); }

// The point of a message in screen coordinates (lParam in the window's client coordinates).
POINT ScreenPoint(HWND window, LPARAM lParam) {
  POINT point = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
  ClientToScreen(window, &point);
  return point;
}

// A screen point relative to a picture: from its top, and from its left edge (its right edge
// for the extensions picture, which gives negative x).
POINT RelativeTo(const ControlRecord *control, const RECT &windowRect, POINT screen) {
  POINT relative = {screen.x - windowRect.left, screen.y - windowRect.top};
  if (control->controlId == kCtlExtensionsPicture) relative.x = screen.x - windowRect.right;
  return relative;
}

// The combo box of a tray table when the page has it enabled.
ControlRecord *TrayCombo(const Env &env, WORD comboId) {
  ControlRecord *combo = CtlFindById(env.context, env.page, comboId);
  return combo && !IsDisabled(combo) ? combo : nullptr;
}

// The tray area under a relative point, from the source table and then the output table; the
// area's rectangle (after its shifts) in `area`, and the combo box it selects in.
const PictureArea *HitTrayArea(const Env &env, POINT relative, RECT *area, WORD *comboId) {
  struct Table {
    WORD combo;
    const PictureArea *(*rows)(DWORD);
  };
  static constexpr Table kTables[] = {
      {kCtlSourceCombo, UiGetPictureSourceAreas},
      {kCtlOutputCombo, UiGetPictureOutputAreas},
  };
  for (const Table &table : kTables) {
    if (!TrayCombo(env, table.combo)) continue;
    if (const PictureArea *hit = UiPictureHitTest(env.context, area, relative, table.rows(0))) {
      *comboId = table.combo;
      return hit;
    }
  }
  return nullptr;
}

// Whether an option picture shows a selectable option of its node under the relative point.
bool OptionPictureHot(DriverContext *context, const ControlRecord *control, POINT relative) {
  const UiNode *node = control->node;
  const CompiledModel *model = ModelOfContext(context);
  const PictureEntry *table = UiGetPictureTable();
  const UiOption *option = ModelGetFirstOption(context, node);
  if (!model || !table || !option) return false;
  // A malformed list cannot loop: no node offers more options than value ids exist.
  for (LONG guard = 0; option && guard < 0x10000; guard++, option = ModelGetNextOption(context, node, option)) {
    const ExclusiveOption *entries = nullptr;
    const WORD valueId = ModelGetOptionValueId(context, node, option, &entries);
    if (!valueId) continue;
    if (entries && (RuleIsHidden(node, valueId, context) || RuleIsDisabled(node, valueId, context))) continue;
    for (const PictureEntry *row = table; row->pictureId; row++) {
      if (row->pictureId != valueId) continue;
      if (relative.x >= row->x && relative.x < row->x + row->width && relative.y >= row->y &&
          relative.y < row->y + row->height)
        return true;
    }
  }
  return false;
}

// A buddy given as a control id (on any page), else as a symbol: the first control with that
// symbol that is neither hidden nor disabled, page by page.
ControlRecord *FindBuddyForHotSpot(DriverContext *context, SHORT buddy) {
  if (ControlRecord *byId = CtlFindById(context, nullptr, (WORD)buddy)) return byId;
  const PageRowTable *pages = context->pageTable;
  for (ULONGLONG p = 0; pages && p < pages->count; p++) {
    const PageRecord *page = &pages->rows[p];
    for (SHORT i = 0; i < page->controlCount; i++) {
      ControlRecord *c = PageGetControl(page, i);
      if (c && c->symbol == buddy && !IsHidden(c) && !IsDisabled(c)) return c;
    }
  }
  return nullptr;
}

// The page of the context that holds `control`.
PageRecord *PageOf(DriverContext *context, const ControlRecord *control) {
  PageRowTable *pages = context->pageTable;
  for (ULONGLONG p = 0; pages && p < pages->count; p++) {
    PageRecord *page = &pages->rows[p];
    if (page->controls && control >= page->controls && control < page->controls + page->controlCount) return page;
  }
  return nullptr;
}

// The control a click on a picture activates, and its page: the picture itself without a
// buddy; the control whose id is the buddy; else, page by page, the control after the selected
// one of the buddy's symbol (a radio group), wrapping to the first selectable one.
ControlRecord *ActivationTarget(const Env &env, PageRecord **targetPage) {
  ControlRecord *control = env.control;
  if (!control->buddy) {
    *targetPage = env.page;
    return control;
  }
  if (ControlRecord *byId = CtlFindById(env.context, nullptr, (WORD)control->buddy)) {
    *targetPage = PageOf(env.context, byId);
    return byId;
  }
  PageRowTable *pages = env.context->pageTable;
  for (ULONGLONG p = 0; pages && p < pages->count; p++) {
    PageRecord *page = &pages->rows[p];
    auto selectable = [](const ControlRecord *c) { return !IsHidden(c) && !IsDisabled(c); };
    SHORT selected = -1;
    for (SHORT i = 0; i < page->controlCount && selected < 0; i++) {
      const ControlRecord *c = PageGetControl(page, i);
      if (c && c->symbol == control->buddy && CtlGetUiValue(env.context, c) == c->controlId) selected = i;
    }
    for (SHORT i = (SHORT)(selected + 1); selected >= 0 && i < page->controlCount; i++) {
      ControlRecord *c = PageGetControl(page, i);
      if (c && c->symbol == control->buddy && selectable(c)) {
        *targetPage = page;
        return c;
      }
    }
    for (SHORT i = 0; i < page->controlCount; i++) {
      ControlRecord *c = PageGetControl(page, i);
      if (c && c->symbol == control->buddy && selectable(c) && i != selected) {
        *targetPage = page;
        return c;
      }
    }
  }
  return nullptr;
}

// Whether a screen point lies on an arrow of the owner-drawn scroll bar that is at its limit.
bool ScrollArrowAtLimit(const Env &env, const NumericRange &range, POINT screen) {
  LONG value = (LONG)CtlGetUiValue(env.context, env.control);
  if (CtlScrollIsReversed(env.context, env.control)) {
    INT minimum = 0, maximum = 0;
    SendMessageW(env.window, SBM_GETRANGE, (WPARAM)&minimum, (LPARAM)&maximum);
    const LONGLONG mirrored = CtlScrollMirror(value, minimum, maximum);
    value = (LONG)(mirrored < minimum ? minimum : mirrored > maximum ? maximum : mirrored);
  }
  RECT r = {};
  GetWindowRect(env.window, &r);
  const LONG arrow = UiGetScrollArrowWidth(env.control);
  if (screen.x <= r.left + arrow && value <= range.minimum) return true;
  return screen.x >= r.right - arrow && value >= range.maximum;
}

// Whether a later control of the page (not a tab control, shown, with a window) covers the point.
bool LaterControlCovers(const ControlRecord *c, POINT screen) {
  if (!c || c->kind == kKindTab || IsHidden(c) || !c->window) return false;
  RECT r = {};
  return GetWindowRect(c->window, &r) && HoldsClosed(r, screen.x, screen.y);
}

// The index in the page's table of the first control after env's control; the count when none.
SHORT FirstLaterIndex(const Env &env) {
  for (SHORT i = 0; i < env.page->controlCount; i++)
    if (PageGetControl(env.page, i) == env.control) return (SHORT)(i + 1);
  return env.page->controlCount;
}

bool CoveredByLaterControl(const Env &env, POINT screen) {
  for (SHORT i = FirstLaterIndex(env); i < env.page->controlCount; i++)
    if (LaterControlCovers(PageGetControl(env.page, i), screen)) return true;
  return false;
}

// Whether a shown child of the page that is no control of the page (a lock icon) lies under the point.
bool ForeignChildCovers(const Env &env, HWND child, POINT screen) {
  if (child == env.window || !IsWindowVisible(child)) return false;
  RECT r = {};
  if (!GetWindowRect(child, &r) || !HoldsOpen(r, screen.x, screen.y)) return false;
  return !CtlFindByWindow(env.context, env.page, child);
}

bool CoveredByForeignChild(const Env &env, POINT screen) {
  for (HWND child = GetWindow(env.pageWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (ForeignChildCovers(env, child, screen)) return true;
  return false;
}

// The hot-spot test runs on every mouse move, mostly over one control after another. The windows
// that could cover the last control tested (the page's children whose rectangles meet its own
// and the later controls that have none yet) are kept, so that the moves within it test those
// alone rather than every child and control of the page. The list is made again for another
// control or page, and after anything that may have changed the page's layout: a control or a
// lock icon moved or sized (WM_WINDOWPOSCHANGED), a control destroyed, a child made or destroyed
// (WM_PARENTNOTIFY to the page, an icon made). A point outside the control's rectangle is tested the long way.
constexpr int kCoverMax = 16;
struct CoverList {
  HWND window = nullptr;             // the control's window
  const PageRecord *page = nullptr;  // its page record, table and control count
  const ControlRecord *table = nullptr;
  SHORT controlCount = 0;
  HWND pageWindow = nullptr;
  DWORD serial = 0;
  RECT rect = {};  // the control's window rectangle when the list was made
  int children = 0, laters = 0;
  HWND child[kCoverMax] = {};
  SHORT later[kCoverMax] = {};  // indexes into the page's table
};
// The library keeps no compiler thread-local data, so one list serves the process: the first
// thread that tests a hot spot keeps it, and any other thread takes the long way. Any layout
// change in the process makes every list stale.
CoverList gCover;
std::atomic<DWORD> gCoverThread{0};
std::atomic<DWORD> gLayoutSerial{1};

// Whether the calling thread may use gCover.
bool OwnsCoverList() {
  const DWORD self = GetCurrentThreadId();
  DWORD owner = 0;
  return gCoverThread.compare_exchange_strong(owner, self, std::memory_order_acq_rel) || owner == self;
}

bool Meets(const RECT &a, const RECT &b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Makes the list for env's control; false when more windows meet it than the list holds.
bool MakeCoverList(const Env &env, const RECT &own) {
  CoverList &list = gCover;
  list = CoverList{};
  int children = 0, laters = 0;
  for (HWND child = GetWindow(env.pageWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r = {};
    if (child == env.window || !GetWindowRect(child, &r) || !Meets(r, own)) continue;
    if (children == kCoverMax) return false;
    list.child[children++] = child;
  }
  for (SHORT i = FirstLaterIndex(env); i < env.page->controlCount; i++) {
    const ControlRecord *c = PageGetControl(env.page, i);
    RECT r = {};
    if (!c || c->kind == kKindTab || (c->window && (!GetWindowRect(c->window, &r) || !Meets(r, own)))) continue;
    if (laters == kCoverMax) return false;
    list.later[laters++] = i;
  }
  list.window = env.window;
  list.page = env.page;
  list.table = env.page->controls;
  list.controlCount = env.page->controlCount;
  list.pageWindow = env.pageWindow;
  list.serial = gLayoutSerial;
  list.rect = own;
  list.children = children;
  list.laters = laters;
  return true;
}

bool CoverListFits(const Env &env, const RECT &own) {
  const CoverList &list = gCover;
  return list.window == env.window && list.page == env.page && list.table == env.page->controls &&
         list.controlCount == env.page->controlCount && list.pageWindow == env.pageWindow &&
         list.serial == gLayoutSerial && list.rect.left == own.left && list.rect.top == own.top &&
         list.rect.right == own.right && list.rect.bottom == own.bottom;
}

// Steps 1 and 2 of the hot-spot test: a child of the page that is no control, or a later control,
// lies under the point.
bool Covered(const Env &env, POINT screen) {
  RECT own = {};
  if (!GetWindowRect(env.window, &own) || !HoldsClosed(own, screen.x, screen.y) || !OwnsCoverList() ||
      (!CoverListFits(env, own) && !MakeCoverList(env, own)))
    return CoveredByForeignChild(env, screen) || CoveredByLaterControl(env, screen);
  const CoverList &list = gCover;
  for (int i = 0; i < list.children; i++)
    if (GetParent(list.child[i]) == env.pageWindow && ForeignChildCovers(env, list.child[i], screen)) return true;
  for (int i = 0; i < list.laters; i++)
    if (LaterControlCovers(PageGetControl(env.page, list.later[i]), screen)) return true;
  return false;
}

// WM_NCHITTEST: whether the control is hot (hand cursor), its tooltip, and the hit-test answer.
LRESULT OnHitTest(const Env &env, WPARAM wParam, LPARAM lParam) {
  ControlRecord *control = env.control;
  const POINT screen = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
  if (Covered(env, screen)) return CallSaved(control, env.window, WM_NCHITTEST, wParam, lParam);

  RECT windowRect = {};
  GetWindowRect(env.window, &windowRect);
  bool hot = false;
  bool anchored = false;
  POINT anchor = {};
  const SHORT kind = control->kind;
  const bool pictureKind = kind == kKindPicture || kind == kKindOptionPicture;
  const bool listKind = (kind == kKindOwnerList && control->controlId != kCtlOptionChoice) || kind == kKindIconList;
  if (!IsHidden(control) && !IsDisabled(control) && (pictureKind || listKind)) {
    const POINT relative = RelativeTo(control, windowRect, screen);
    if (listKind) {
      hot = true;
    } else if (IsPrinterPicture(control)) {
      control->tooltipStringId = 0;
      RECT area = {};
      WORD combo = 0;
      if (const PictureArea *hit = HitTrayArea(env, relative, &area, &combo)) {
        control->tooltipStringId = hit->valueId;
        anchor.x = (control->controlId == kCtlExtensionsPicture ? windowRect.right + area.left
                                                                : windowRect.left + area.right);
        anchor.y = windowRect.top + area.top;
        anchored = true;
        hot = true;
      }
    } else if (control->node && control->buddy && control->controlId != kCtlPreviewPicture) {
      hot = OptionPictureHot(env.context, control, relative);
    }
    if (hot && kind == kKindPicture && control->buddy) {
      const ControlRecord *buddy = FindBuddyForHotSpot(env.context, control->buddy);
      if (buddy && IsOff(buddy)) hot = false;
    }
  }

  // The hand over a hot control; the replaced cursor comes back when it is not hot any more.
  if (hot) {
    if (Hand(env) && !CursorIs(Hand(env)) && !CursorIs(PressedHand(env))) env.engine.savedCursor = SetCursor(Hand(env));
  } else if (env.engine.savedCursor) {
    SetCursor(env.engine.savedCursor);
    env.engine.savedCursor = nullptr;
  }

  if (!anchored) {
    anchor = {windowRect.left, windowRect.bottom + kTooltipGap};
    if (kind == kKindIconList) {
      anchor = screen;
      const IconSizeRow *cell = CtlGetIconSize(control->controlId);
      if (cell && cell->width > 0 && screen.y < windowRect.top + cell->height) {
        const LONG column = (screen.x - windowRect.left) / cell->width;
        anchor.x = windowRect.left + column * cell->width + cell->width / 2;
      }
    }
  }
  ScreenToClient(env.pageWindow, &anchor);
  UiHideTooltip(env.context, control, env.pageWindow, anchor.x, anchor.y);

  if (kind >= 1 && kind <= kKindGroupBox) return HTCLIENT;
  NumericRange range = {};
  if (kind == kKindScrollReversed && NumericRangeOf(env.context, control, &range) &&
      ScrollArrowAtLimit(env, range, screen))
    return HTERROR;
  return CallSaved(control, env.window, WM_NCHITTEST, wParam, lParam);
}

// Press: a step button starts its auto-repeat; the owner-drawn scroll bar tracks unless the
// press is on an arrow at its limit.
LRESULT OnPress(const Env &env, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRecord *control = env.control;
  if (IsStepButton(control)) PostMessageW(env.window, CTL_MSG_STEP_REPEAT, message, 0);
  if (control->kind != kKindScrollReversed || message == WM_KEYDOWN)
    return CallSaved(control, env.window, message, wParam, lParam);
  if (IsHidden(control) || IsDisabled(control)) return 0;
  NumericRange range = {};
  const POINT screen = ScreenPoint(env.window, lParam);
  RECT r = {};
  GetWindowRect(env.window, &r);
  if (NumericRangeOf(env.context, control, &range) && HoldsClosed(r, screen.x, screen.y) &&
      ScrollArrowAtLimit(env, range, screen))
    return 0;
  UiHideTooltip(env.context, nullptr, env.pageWindow, 0, 0);
  // The kind learns of the press on a scratch page record; a window it makes there lives only
  // while the scroll bar tracks.
  PageRecord scratch = *env.page;
  scratch.window = nullptr;
  const ControlTypeEntry *row = ControlTypeFind(control->kind);
  if (row && row->message) row->message(env.context, &scratch, control, WM_LBUTTONDOWN, wParam, lParam);
  const LRESULT result = CallSaved(control, env.window, message, wParam, lParam);
  if (scratch.window && scratch.window != env.page->window && IsWindow(scratch.window)) DestroyWindow(scratch.window);
  return result;
}

// Whether a tray click is refused by the tray lock: another tray than the locked one.
bool TrayLocked(DriverContext *context, WORD valueId) {
  if (!BuildLevelIsSupported(context, 2) || !ItemGetUiValueById(context, kItemTrayLockBit, nullptr)) return false;
  ItemRow *source = ItemFindById(context, kItemDefaultSource);
  const ULONGLONG locked = ItemGetValueById(context, kItemLockedSource, nullptr);
  return valueId != ItemMapStoredToUi(context, source, locked);
}

// A release on a printer picture: the tray under the point is selected in its combo box.
LRESULT OnTrayClick(const Env &env, POINT screen, WPARAM wParam, LPARAM lParam) {
  RECT windowRect = {};
  GetWindowRect(env.window, &windowRect);
  const POINT relative = RelativeTo(env.control, windowRect, screen);
  RECT area = {};
  WORD combo = 0;
  const PictureArea *hit = HitTrayArea(env, relative, &area, &combo);
  if (hit && combo == kCtlSourceCombo && TrayLocked(env.context, hit->valueId))
    return CallSaved(env.control, env.window, WM_LBUTTONUP, wParam, lParam);
  if (hit) {
    CtlSelectComboByData(env.context, env.page, combo, hit->valueId);
    PostPagePaint(env);
    SendMessageW(GetParent(env.pageWindow), PSM_CHANGED, (WPARAM)env.pageWindow, 0);
  }
  return 0;
}

// Release: ends an auto-repeat, and a click on a picture or a hand-showing control activates it
// or its buddy.
LRESULT OnRelease(const Env &env, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlRecord *control = env.control;
  PostMessageW(env.window, CTL_MSG_STEP_REPEAT, 0, 0);
  if (CursorIs(PressedHand(env)) && Hand(env)) SetCursor(Hand(env));
  if (control->kind == kKindListBox) {
    CtlDispatchMessage(env.context, env.page, control, message, wParam, lParam);
    return CallSaved(control, env.window, message, wParam, lParam);
  }
  if (control->kind == kKindScrollReversed && (IsHidden(control) || IsDisabled(control))) return 0;
  const bool picture = control->kind == kKindPicture || control->kind == kKindOptionPicture;
  if (message != WM_LBUTTONUP || (!picture && !env.engine.savedCursor))
    return CallSaved(control, env.window, message, wParam, lParam);
  const POINT screen = ScreenPoint(env.window, lParam);
  RECT r = {};
  GetWindowRect(env.window, &r);
  if (!HoldsClosed(r, screen.x, screen.y)) return CallSaved(control, env.window, message, wParam, lParam);
  if (IsPrinterPicture(control)) return OnTrayClick(env, screen, wParam, lParam);

  PageRecord *targetPage = nullptr;
  ControlRecord *target = ActivationTarget(env, &targetPage);
  if (!target || IsOff(target)) return CallSaved(control, env.window, message, wParam, lParam);
  const ControlTypeEntry *row = ControlTypeFind(target->kind);
  if (!row || !row->activate || !row->activate(env.context, targetPage, target, message, wParam, lParam))
    return CallSaved(control, env.window, message, wParam, lParam);
  if (target->window) SetFocus(target->window);
  PostPagePaint(env);
  return 0;
}

// Whether a repeat loop message ends the holding of `window`: its release, and for a mouse press
// the loss of the capture it had.
bool RepeatEnds(const MSG &msg, HWND window) { return msg.message == CTL_MSG_STEP_REPEAT && msg.hwnd == window; }

// The auto-repeat of a held step button: one step at once, then, after three ticks, one per tick
// while the mouse stays over the button. The loop waits for messages and ends on the release,
// the button's destruction, a lost capture or WM_QUIT (which it leaves for the outer loop).
LRESULT OnStepRepeat(const Env &env, WPARAM wParam) {
  ControlRecord *control = env.control;
  if (!LOWORD(wParam) || !IsStepButton(control)) return 0;
  const bool keyboard = wParam == WM_KEYDOWN;
  CtlStepButtonsApply(env.context, env.page, control);
  PostPagePaint(env);
  SetTimer(env.window, kRepeatTimer, kRepeatPeriodMs, nullptr);
  const bool captured = GetCapture() == env.window;
  int delay = kRepeatDelayTicks;
  bool over = true;
  for (;;) {
    MSG msg = {};
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsWindow(env.window) || (captured && GetCapture() != env.window)) break;
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage((int)msg.wParam);
      break;
    }
    if (RepeatEnds(msg, env.window)) break;
    if (msg.message == WM_MOUSEMOVE && !keyboard) {
      POINT point = {(SHORT)LOWORD(msg.lParam), (SHORT)HIWORD(msg.lParam)};
      if (msg.hwnd) ClientToScreen(msg.hwnd, &point);
      over = PageHitTestControl(env.page, point.x, point.y) == control;
    } else if (msg.message == WM_TIMER && msg.hwnd == env.window && msg.wParam == kRepeatTimer) {
      if (delay > 0) {
        delay--;
      } else if (over) {
        CtlStepButtonsApply(env.context, env.page, control);
        PostPagePaint(env);
      }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (!IsWindow(env.window) || (captured && GetCapture() != env.window)) break;
  }
  if (IsWindow(env.window)) KillTimer(env.window, kRepeatTimer);
  return 0;
}

// Up and Down on a numeric edit: one step within the node's range, stored without the cascade.
LRESULT OnNumericKey(const Env &env, WPARAM key, LPARAM lParam) {
  ControlRecord *control = env.control;
  NumericRange range = {};
  if (!NumericRangeOf(env.context, control, &range)) return CallSaved(control, env.window, WM_KEYDOWN, key, lParam);
  LONG step = 1;
  // A display-unit edit steps one display unit, within the open custom-size dialog's limits for
  // it when it has some.
  if (control->flags & kFlagDisplayUnits) {
    step = UnitDisplayToDevice(env.context, 0, 1);
    LONG upper = 0, lower = 0;
    if (FreeSizeGetControlLimits(env.context, control, &upper, &lower)) {
      range.maximum = upper;
      range.minimum = lower;
    }
  }
  const LONGLONG value = (LONG)CtlGetUiValue(env.context, control);
  LONGLONG next;
  if (key == VK_UP) {
    if (value >= range.maximum) return 0;
    next = value + step > range.maximum ? range.maximum : value + step;
  } else {
    if (value <= range.minimum) return 0;
    next = value - step < range.minimum ? range.minimum : value - step;
  }
  NumericStepRecord record = {control, (LONG)next};
  FeatureDispatchNotify(env.context, kNotifyNumericStep, &record);
  CtlSetUiValue(env.context, control, (ULONGLONG)(LONGLONG)record.value);
  PostMessageW(env.window, WM_PAINT, 0, 0);
  PostPagePaint(env);
  return 0;
}

// The 8-bit length of `text` in the system code page.
int AnsiLength(LPCWSTR text, int chars, char *buffer, int size) {
  if (chars <= 0) return 0;
  return WideCharToMultiByte(CP_ACP, 0, text, chars, buffer, size, nullptr, nullptr);
}

// The edit's text with its selection taken out, in the work area's text buffer; its length.
int TextWithoutSelection(const Env &env, bool *hasSelection) {
  LPWSTR text = env.context->workArea->text;
  int length = GetWindowTextW(env.window, text, kGuardTextChars);
  if (length < 0) length = 0;
  DWORD start = 0, end = 0;
  SendMessageW(env.window, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  *hasSelection = end > start;
  if (end > (DWORD)length) end = (DWORD)length;
  if (start < end) {
    for (int i = (int)end; i <= length; i++) text[start + (i - end)] = text[i];
    length -= (int)(end - start);
  }
  return length;
}

// WM_CHAR on a text edit of a string item: letters and digits only for ASCII input, and no
// character that would not fit the item's bytes once converted.
bool StringGuardRefuses(const Env &env, WCHAR character, const StringAttr &attr) {
  if (attr.input & kInputAscii) {
    const bool alnum = (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
                       (character >= 'a' && character <= 'z');
    if (!alnum && character != 8) return true;
  }
  if (character == 8) return false;
  const LONG size = (LONG)(env.control->item->type & 0xFFFF);
  bool selection = false;
  const int length = TextWithoutSelection(env, &selection);
  char bytes[kGuardBytes];
  const int existing = AnsiLength(env.context->workArea->text, length, bytes, sizeof bytes);
  char one[4];
  const int added = WideCharToMultiByte(CP_ACP, 0, &character, 1, one, sizeof one, nullptr, nullptr);
  return size - 1 < existing + (added > 1 ? 2 : 1);
}

// WM_PASTE on a text edit of a string item: refused when the text fills the item and nothing
// is selected to be replaced.
bool PasteRefused(const Env &env) {
  DWORD start = 0, end = 0;
  SendMessageW(env.window, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  if (end > start) return false;
  LPWSTR text = env.context->workArea->text;
  const int length = GetWindowTextW(env.window, text, kGuardTextChars);
  char bytes[kGuardBytes];
  const LONG size = (LONG)(env.control->item->type & 0xFFFF);
  return AnsiLength(text, length, bytes, sizeof bytes) >= size - 1;
}

// WM_PAINT of the composed pictures and the owner-drawn scroll bar: windows above the control
// that cover part of it are kept out of the paint.
LRESULT OnPaint(const Env &env) {
  ControlRecord *control = env.control;
  PAINTSTRUCT paint = {};
  HDC dc = BeginPaint(env.window, &paint);
  if (!dc) return 0;
  RECT own = {};
  GetWindowRect(env.window, &own);
  for (HWND above = GetWindow(env.window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    RECT r = {};
    if (!GetWindowRect(above, &r)) continue;
    if (r.left <= own.left && r.top <= own.top && r.right >= own.right && r.bottom >= own.bottom) continue;
    // A window beside the control covers none of it: its exclusion would leave the clip as it is.
    // Most windows above are beside it, so their visibility is asked only for those that meet it.
    if (r.right <= own.left || r.bottom <= own.top || r.left >= own.right || r.top >= own.bottom) continue;
    if (!IsWindowVisible(above)) continue;
    MapWindowPoints(nullptr, env.window, (POINT *)&r, 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
  env.engine.paintDC = dc;
  if (control->kind == kKindPicture) {
    CtlPaintPicture(env.context, env.page, control, nullptr, nullptr);
  } else {
    env.engine.paintDC = nullptr;
    if (CtlScrollIsReversed(env.context, control)) {
      CtlScrollPaintReversed(env.context, env.page, control);
    } else {
      CtlScrollPaintNormal(env.context, env.page, control);
    }
  }
  env.engine.paintDC = nullptr;
  EndPaint(env.window, &paint);
  return 0;
}

// WM_ERASEBKGND of the lists and the preview: button face while disabled, else white.
LRESULT OnEraseBackground(const Env &env, WPARAM wParam) {
  RECT client = {};
  GetClientRect(env.window, &client);
  HBRUSH brush;
  if (IsDisabled(env.control)) {
    brush = (HBRUSH)env.context->workArea->gdiObjects[0];
  } else if (env.control->kind == kKindOwnerList) {
    brush = (HBRUSH)GetStockObject(WHITE_BRUSH);
  } else {
    brush = (HBRUSH)env.context->workArea->gdiObjects[1];
  }
  if (brush) FillRect((HDC)wParam, &client, brush);
  return 1;
}

// The messages the procedure below treats itself; it passes every other one on unchanged.
bool TreatedHere(UINT message) {
  switch (message) {
    case WM_KILLFOCUS:
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_SETCURSOR:
    case WM_NCHITTEST:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_PASTE:
    case WM_CAPTURECHANGED:
    case CTL_MSG_STEP_REPEAT:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CtlLayoutChanged() { gLayoutSerial++; }

LRESULT CALLBACK CtlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WINDOWPOSCHANGED || message == WM_DESTROY) CtlLayoutChanged();
  ControlRecord *control = RecordOf(window);
  if (!control) return 0;
  HWND pageWindow = GetParent(window);
  DriverContext *context = pageWindow ? (DriverContext *)GetWindowLongPtrW(pageWindow, DWLP_USER) : nullptr;
  if (!context || !context->workArea) return CallSaved(control, window, message, wParam, lParam);
  // Most of a control's messages (its list's entries, its placing, its text) are neither treated
  // here nor taken by a feature set: they go on to the control without the page being looked up.
  if (!TreatedHere(message) && !FeatureSetsMayTakeControlMessage(context, message))
    return CallSaved(control, window, message, wParam, lParam);
  PageRecord *page = PageFindByWindow(context, pageWindow);
  if (!page) return CallSaved(control, window, message, wParam, lParam);
  if (FeatureDispatchMessage(context, page, control, message, wParam, lParam) == 1) return 0;
  const Env env = {context, page, control, window, pageWindow, context->workArea->pages};
  const SHORT kind = control->kind;
  switch (message) {
    case WM_KILLFOCUS:
      if (kind == kKindNumericEdit) CtlDispatchMessage(context, page, control, message, wParam, lParam);
      if (kind == kKindScrollReversed) InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_PAINT:
      if (kind == kKindPicture || kind == kKindScrollReversed) return OnPaint(env);
      break;
    case WM_ERASEBKGND:
      if (kind == kKindIconList || kind == kKindOwnerList ||
          (kind == kKindPicture && control->controlId == kCtlPreviewPicture))
        return OnEraseBackground(env, wParam);
      break;
    case WM_SETCURSOR:
      if (CursorIs(Hand(env)) || CursorIs(PressedHand(env))) return 1;
      break;
    case WM_NCHITTEST:
      return OnHitTest(env, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && IsStepButton(control)) return OnPress(env, message, wParam, lParam);
      if (kind == kKindNumericEdit && (wParam == VK_UP || wParam == VK_DOWN) && !(control->flags & kFlagNoArrowKeys))
        return OnNumericKey(env, wParam, lParam);
      break;
    case WM_KEYUP:
      if (wParam == VK_SPACE && IsStepButton(control)) return OnRelease(env, message, wParam, lParam);
      break;
    case WM_CHAR: {
      if (kind == kKindListBox) CtlDispatchMessage(context, page, control, message, wParam, lParam);
      if (kind == kKindNumericEdit && !CtlIsNumericChar(context, (WCHAR)wParam)) return 0;
      StringAttr attr = {};
      if (kind == kKindTextEdit && StringAttrOf(context, control, &attr) &&
          StringGuardRefuses(env, (WCHAR)wParam, attr))
        return 0;
      break;
    }
    case WM_MOUSEMOVE:
      if ((wParam & MK_LBUTTON) && CursorIs(Hand(env)) && PressedHand(env)) SetCursor(PressedHand(env));
      break;
    case WM_LBUTTONDOWN:
      if (CursorIs(Hand(env)) && PressedHand(env)) SetCursor(PressedHand(env));
      return OnPress(env, message, wParam, lParam);
    case WM_LBUTTONDBLCLK:
      return OnPress(env, message, wParam, lParam);
    case WM_LBUTTONUP:
      return OnRelease(env, message, wParam, lParam);
    case WM_RBUTTONDOWN:
      if (wParam & MK_LBUTTON) PostMessageW(window, WM_LBUTTONUP, wParam, lParam);
      break;
    case WM_RBUTTONDBLCLK:
      // The static kinds take the mouse themselves, so the hidden-function trigger of a control
      // flagged for it reaches its page as the page's own click, at the same point.
      if (control->flags & CTL_FLAG_NO_CONTEXT_HELP) {
        POINT point = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
        MapWindowPoints(window, env.pageWindow, &point, 1);
        SendMessageW(env.pageWindow, WM_RBUTTONDBLCLK, wParam, MAKELPARAM(point.x, point.y));
        return 0;
      }
      break;
    case WM_PASTE: {
      StringAttr attr = {};
      if (kind == kKindTextEdit && StringAttrOf(context, control, &attr) && PasteRefused(env)) return 0;
      break;
    }
    case WM_CAPTURECHANGED:
      // A held step button that loses the mouse is released: its auto-repeat ends.
      if ((HWND)lParam != window && IsStepButton(control)) PostMessageW(window, CTL_MSG_STEP_REPEAT, 0, 0);
      break;
    case CTL_MSG_STEP_REPEAT:
      return OnStepRepeat(env, wParam);
    default:
      break;
  }
  return CallSaved(control, window, message, wParam, lParam);
}

INT CtlIsNumericChar(DriverContext *context, WCHAR character) {
  if (character >= W('0') && character <= W('9')) return 1;
  if (character == 8) return 1;
  const WCHAR separator = context && LangUsesDecimalComma(context) ? W(',') : W('.');
  return character == separator ? 1 : 0;
}
