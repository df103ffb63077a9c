// Showing an open page again after the settings changed: the preset drop, rebuilding the
// controls whose settings changed, visibility and enabling by the model's constraints and the
// tabs, the lock and information icons, and the focus.
#include "ui64/pages/page_refresh.h"

#include "ui64/pages/control_window.h"

#include <iterator>

#include <commctrl.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/switches.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "storage/presets.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_window.h"
#include "ui64/pages/images.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/ui/resources.h"

namespace {

// Items the refresh reads.
constexpr WORD kItemOrientation = 7;
constexpr WORD kItemCopies = 12;
constexpr WORD kItemPresetNo = 37;  // value ids 119-134 are the presets 0-15, 118 none
constexpr WORD kItemWaterMark = 60;
constexpr WORD kItemCopyProtect = 79;
constexpr WORD kItemCallSource = 706;
constexpr WORD kItemOsKind = 707;
constexpr WORD kItemNoPermission = 711;
constexpr WORD kItemPresentUiMode = 712;
constexpr WORD kItemLockNupKindAll = 10422;
constexpr LONG kPresetValueBase = 119;
constexpr LONG kPresetCount = 16;
constexpr WORD kNoPreset = 118;
// Rows that a hand change may carry without dropping the preset: the preset name, the UI mode
// switch, the log code and the chapter count (the help text's item is found at run time).
constexpr WORD kPresetNeutralItems[] = {925, 36, 10003, 996};
// Copy-protect items 512-529 without 521; the free-size tray and orientation items; the density items.
constexpr WORD kCopyProtectFirst = 512, kCopyProtectLast = 529, kCopyProtectSkipped = 521;
constexpr WORD kFreeSizeItems[] = {918, 919, 342, 343, 346, 347, 1167, 1168, 1163, 1164, 1165, 1166};
constexpr WORD kDensityItems[] = {604, 605, 606};

// Pages and controls.
constexpr WORD kMaintenancePage = 1007;
constexpr WORD kOptionPage = 1011;
constexpr WORD kFreeSizePage = 1017;
constexpr WORD kSavePresetPage = 1032;
constexpr WORD kFreeSizeInputPage = 1041;
constexpr WORD kDensityPage = 4024;
constexpr WORD kLimitationPage = 4031;
constexpr char kHelpTextSymbol[] = "ZVX_IDC_MAINTENANCE_EDIT_HELP";
constexpr WORD kOptionCancel = 2;
constexpr WORD kOptionChoice = 2164;
constexpr WORD kStampDelete = 2406;

// Kinds.
constexpr SHORT kKindPushButton = 21;
constexpr SHORT kKindSpin = 23;
constexpr SHORT kKindListFirst = 42, kKindListLast = 49;
constexpr SHORT kKindListBox = 42, kKindCombo = 43;
constexpr SHORT kKindDrawnList = 47;
constexpr SHORT kKindDrawnCombo = 48;
constexpr SHORT kKindIconList = 50;
constexpr SHORT kKindTab = 104;

// Control flags and run-time flags.
constexpr DWORD kFlagChangeClasses = 0x11F0000;
constexpr DWORD kFlagKeepListOnState = 0x4000000;
constexpr DWORD kFlagRefreshHidden = 0x80000000;
constexpr DWORD kRuntimeLockWhenDisabled = 0x1;
constexpr DWORD kRuntimeKeepListOnce = CTL_RUNTIME_KEEP_LIST_ONCE;

// Extra records read here: their kind words.
constexpr WORD kExtraTones = 1;
constexpr WORD kExtraTabs = 6;
constexpr WORD kExtraPreview = 8;
constexpr size_t kToneItemsAt = 3, kToneItemCount = 6;
constexpr size_t kPreviewItemsAt = 1, kPreviewItemCount = 14;

// The tab control's record: per tab the controls shown while it is selected.
struct TabEntryView {
  WORD stringId;
  SHORT count;
  const WORD *controls;
};
struct TabExtraView {
  SHORT kind;
  SHORT count;
  const TabEntryView *tabs;
};

// The icon window, its size and its picture.
constexpr LONG kIconSize = 20;
constexpr DWORD kIconStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | SS_BITMAP;
constexpr DWORD kIconPicture = 7006;
constexpr LONG kLockLevel = 2;

// The STATIC procedure the icons pass their messages on to, and the icon that took the focus.
WNDPROC gStaticProc = nullptr;
HWND gFocusedIcon = nullptr;

bool Marked(const ItemRow *row) { return row && (row->state & ITEM_STATE_CHANGE_MASK) != 0; }
bool MarkedId(DriverContext *context, WORD id) { return Marked(ItemFindById(context, id)); }

bool AnyMarked(DriverContext *context, const WORD *ids, size_t count) {
  for (size_t i = 0; i < count; i++)
    if (ids[i] && MarkedId(context, ids[i])) return true;
  return false;
}

WORD ExtraKind(const ControlRecord *control) { return control->extra ? *(const WORD *)control->extra : 0; }

ULONGLONG Ui(DriverContext *context, WORD id) { return ItemGetUiValueById(context, id, nullptr); }

HWND ControlWindow(PageRecord *page, ControlRecord *control) {
  if (!control->window && page->window) control->window = GetDlgItem(page->window, control->controlId);
  return control->window;
}

// The item of the maintenance page's help text (the preset comment): the item its control's
// symbol names. The control rows give its control id to another control, so the id alone would
// find a control without an item. The symbol table is compiled in: it is looked up once.
WORD HelpTextItem() {
  static const WORD item = [] {
    const ItemSymbol *symbol = ItemSymbolFindByName(kHelpTextSymbol);
    return symbol ? symbol->itemId : (WORD)0;
  }();
  return item;
}

// Whether `page` is shown as a page of a property sheet: a child window whose parent is the
// sheet, not a page (a modal dialog is a popup; a nested template's parent is a page).
bool OnSheet(DriverContext *context, const PageRecord *page) {
  if (!page->window || !(GetWindowLongPtrW(page->window, GWL_STYLE) & WS_CHILD)) return false;
  HWND parent = GetParent(page->window);
  return parent && !PageFindByWindow(context, parent);
}

// The end buttons of a template that also runs as a dialog of its own (OK, Cancel, Help): on a
// sheet page the sheet's own buttons end it, so they are not shown there.
bool IsDialogEndButton(WORD id) { return id == IDOK || id == IDCANCEL || id == IDHELP; }

// A selected preset is dropped (no preset) when a setting it fixes was changed by hand.
void DropPreset(DriverContext *context, PageRecord *page) {
  if (page->pageId == kMaintenancePage || page->pageId == kSavePresetPage) return;
  ItemRow *presetRow = nullptr;
  const LONG index = (LONG)(WORD)ItemGetUiValueById(context, kItemPresetNo, &presetRow) - kPresetValueBase;
  if (index < 0 || index >= kPresetCount || Ui(context, kItemPresentUiMode) != 0 || Marked(presetRow)) return;
  if (page->pageId == kOptionPage) {
    HWND parent = page->window ? GetParent(page->window) : nullptr;
    if (!parent || !PageFindByWindow(context, parent)) return;
  }
  const WORD helpItem = HelpTextItem();
  const ItemRowTable *table = context->itemTable;
  for (size_t i = 0; table && i < table->count; i++) {
    const ItemRow &row = table->rows[i];
    if (!Marked(&row) || (helpItem && row.id == helpItem)) continue;
    bool neutral = false;
    for (WORD id : kPresetNeutralItems) neutral = neutral || row.id == id;
    if (neutral) continue;
    ItemSetUiValueById(context, kItemPresetNo, kNoPreset);
    CtlReinitPresetNames(context);
    PresetLoadByIndex(context, -1);
    return;
  }
}

// 1 when some row other than that of the copies carries the change mark 1.
bool OtherThanCopiesChanged(DriverContext *context) {
  const ItemRowTable *table = context->itemTable;
  for (size_t i = 0; table && i < table->count; i++)
    if (table->rows[i].id != kItemCopies && (table->rows[i].state & ITEM_STATE_CHANGE_MASK) == ITEM_STATE_CHANGED)
      return true;
  return false;
}

// Whether a control whose own item did not change must be examined on a partial refresh.
bool RelatedChanged(DriverContext *context, PageRecord *page, ControlRecord *control, HWND window) {
  const WORD kind = ExtraKind(control);
  if (kind == kExtraTones && AnyMarked(context, (const WORD *)control->extra + kToneItemsAt, kToneItemCount))
    return true;
  if (kind == kExtraPreview) {
    if (MarkedId(context, kItemWaterMark)) return true;
    if (Ui(context, kItemWaterMark) != 0 &&
        AnyMarked(context, (const WORD *)control->extra + kPreviewItemsAt, kPreviewItemCount))
      return true;
  }
  if (Ui(context, kItemCopyProtect) != 0)
    for (WORD id = kCopyProtectFirst; id <= kCopyProtectLast; id++)
      if (id != kCopyProtectSkipped && MarkedId(context, id)) return true;
  if ((page->pageId == kFreeSizePage || page->pageId == kFreeSizeInputPage) &&
      AnyMarked(context, kFreeSizeItems, std::size(kFreeSizeItems)))
    return true;
  if (page->pageId == kDensityPage && AnyMarked(context, kDensityItems, std::size(kDensityItems))) return true;
  if (BuildLevelIsSupported(context, kLockLevel) && page->pageId == kLimitationPage &&
      MarkedId(context, kItemLockNupKindAll))
    return true;
  if (control->controlId == kStampDelete) return true;
  return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

// The page's first tab control, looked for once in a refresh (on first need, as a refresh may
// examine no control with a node): the controls' kinds stay as they are through a refresh.
struct PageTab {
  PageRecord *page;
  bool known = false;
  ControlRecord *tab = nullptr;
  ControlRecord *First() {
    if (known) return tab;
    known = true;
    for (SHORT i = 0; i < page->controlCount && !tab; i++) {
      ControlRecord *c = PageGetControl(page, i);
      if (c && c->kind == kKindTab) tab = c;
    }
    return tab;
  }
};

// 1 when the page's first tab control lists the control under a tab other than the selected one.
bool OnAnotherTab(PageRecord *page, PageTab &tabs, const ControlRecord *control) {
  ControlRecord *tab = tabs.First();
  if (!tab || ExtraKind(tab) != kExtraTabs) return false;
  const TabExtraView *extra = (const TabExtraView *)tab->extra;
  HWND window = ControlWindow(page, tab);
  if (!window || !extra->tabs) return false;
  const LONG selected = (LONG)SendMessageW(window, TCM_GETCURSEL, 0, 0);
  for (SHORT t = 0; t < extra->count; t++) {
    if (t == selected) continue;
    const TabEntryView &entry = extra->tabs[t];
    for (SHORT c = 0; entry.controls && c < entry.count; c++)
      if (entry.controls[c] == control->controlId) return true;
  }
  return false;
}

bool Inside(const RECT &r, POINT at) { return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom; }

bool IsIconOf(HWND child, const ControlRecord *control) {
  return (const ControlRecord *)GetWindowLongPtrW(child, GWLP_USERDATA) == control &&
         (WORD)GetDlgCtrlID(child) != control->controlId;
}

// The control of this page whose icon `child` is; null when it is none.
const ControlRecord *IconOwner(const PageRecord *page, HWND child) {
  const ControlRecord *owner = (const ControlRecord *)GetWindowLongPtrW(child, GWLP_USERDATA);
  if (!owner || !page->controls || owner < page->controls || owner >= page->controls + page->controlCount) return nullptr;
  return IsIconOf(child, owner) ? owner : nullptr;
}

}  // namespace

HWND PageFindControlIcon(PageRecord *page, const ControlRecord *control) {
  if (!page || !page->window || !control) return nullptr;
  // An icon is made right after its control in the z-order; elsewhere only when that changed.
  if (control->window) {
    HWND next = GetWindow(control->window, GW_HWNDNEXT);
    if (next && GetParent(next) == page->window && IsIconOf(next, control)) return next;
  }
  for (HWND child = GetWindow(page->window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsIconOf(child, control)) return child;
  return nullptr;
}

HWND PageCreateControlIcon(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!context || !page || !page->window || !control || !control->window) return nullptr;
  RECT r = {};
  GetWindowRect(control->window, &r);
  POINT at = {r.left - kIconSize, r.bottom - r.top > kIconSize ? r.top : r.bottom - kIconSize};
  ScreenToClient(page->window, &at);
  if (at.x < 0) at.x = 0;
  if (at.y < 0) at.y = 0;
  HWND icon = CreateWindowExW(0, W("STATIC"), W(""), kIconStyle, at.x, at.y, kIconSize, kIconSize, page->window, nullptr,
                              ResLoadLanguageDll(context), nullptr);
  if (!icon) return nullptr;
  CtlLayoutChanged();
  SetWindowPos(icon, control->window, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const LONG_PTR previous = SetWindowLongPtrW(icon, GWLP_WNDPROC, (LONG_PTR)LockIconWindowProc);
  if (previous && previous != (LONG_PTR)LockIconWindowProc) gStaticProc = (WNDPROC)previous;
  SetWindowLongPtrW(icon, GWLP_USERDATA, (LONG_PTR)control);
  return icon;
}

void PageDestroyControlIcon(PageRecord *page, const ControlRecord *control) {
  HWND icon = PageFindControlIcon(page, control);
  if (!icon) return;
  if (icon == gFocusedIcon) gFocusedIcon = nullptr;
  DestroyWindow(icon);
}

namespace {

// Whether the page has icons at all: the search for a control's icon walks the page's children,
// so a page without any skips it. Learnt on first need, as a refresh that examines no control
// needs no icon. Icons are made with the control id 0, so a page without a child of that id has
// none; only when another child has it are the children walked.
struct PageIcons {
  const PageRecord *page;
  bool known = false, any = false;
  bool Any() {
    HWND first = !known && page->window ? GetDlgItem(page->window, 0) : nullptr;
    if (first && IconOwner(page, first)) any = true;
    if (first && !any)
      for (HWND child = GetWindow(page->window, GW_CHILD); child && !any; child = GetWindow(child, GW_HWNDNEXT))
        any = IconOwner(page, child) != nullptr;
    known = true;
    return any;
  }
  void Made(HWND icon) {
    if (icon) known = any = true;
  }
};

// The icon of a control whose enabled state has just changed. On printing defaults opened without
// the right to change them, the control loses its texts and lock item and never shows an icon.
void IconForChangedState(DriverContext *context, PageRecord *page, ControlRecord *control, bool disabled, bool hidden,
                         PageIcons &icons) {
  if ((!control->infoStringId && !control->lockStringId) || hidden) return;
  const ULONGLONG os = Ui(context, kItemOsKind);
  if ((os == 1 || os == 2) && Ui(context, kItemNoPermission) == 1 && Ui(context, kItemCallSource) == 1) {
    control->infoStringId = 0;
    control->lockStringId = 0;
    control->lockItem = 0;
    if (icons.Any()) PageDestroyControlIcon(page, control);
    return;
  }
  if ((disabled && (control->infoStringId || (control->runtimeFlags & kRuntimeLockWhenDisabled))) ||
      CtlIsLocked(context, control)) {
    if (!icons.Any() || !PageFindControlIcon(page, control)) icons.Made(PageCreateControlIcon(context, page, control));
  } else if (icons.Any()) {
    PageDestroyControlIcon(page, control);
  }
}

// The icon of a control whose enabled state stayed: a locked control keeps or gets one; an
// enabled one, or one without a text to show, loses it.
void IconForSameState(DriverContext *context, PageRecord *page, ControlRecord *control, bool disabled,
                      PageIcons &icons) {
  if (CtlIsLocked(context, control)) {
    if (!icons.Any() || !PageFindControlIcon(page, control)) icons.Made(PageCreateControlIcon(context, page, control));
  } else if ((!disabled || (!control->infoStringId && !(control->runtimeFlags & kRuntimeLockWhenDisabled))) &&
             icons.Any()) {
    PageDestroyControlIcon(page, control);
  }
}

// The list kinds whose refresh selects the item's value again (the list box, the combo box and,
// on a full refresh, the owner-drawn combo box): a fill they are spared loses them nothing.
bool SelectsAgainOnRefresh(const ControlRecord *control) {
  return control->kind == kKindListBox || control->kind == kKindCombo || control->kind == kKindDrawnCombo;
}

// One control of the refresh walk; false when the control was skipped. `listsCurrent`: on a full
// refresh, no setting changed since the page's lists were filled, so the marks the full refresh
// sets are no reason to fill them again.
bool RefreshControl(DriverContext *context, PageRecord *page, ControlRecord *control, bool full, bool dirty,
                    bool listsCurrent, PageIcons &icons, PageTab &tabs) {
  HWND window = ControlWindow(page, control);
  if (!window) return false;
  if ((full || dirty) && control->kind == kKindIconList && (control->state & CTL_STATE_HIDE_MASK) == 0)
    InvalidateRect(window, nullptr, FALSE);

  const DWORD met = control->flags & kFlagChangeClasses & ChangeFlagsGet(context);
  if (met) {
    CtlAttach(context, page, control);
    ChangeFlagsClear(context, met);
  } else if (listsCurrent && SelectsAgainOnRefresh(control)
                 ? CtlStateDiffers(context, page, control)
                 : CtlHiddenStateChanged(context, page, control) || CtlDisabledStateChanged(context, control)) {
    if (control->kind >= kKindListFirst && control->kind <= kKindListLast && !(control->flags & kFlagKeepListOnState) &&
        !(control->runtimeFlags & kRuntimeKeepListOnce))
      CtlAttach(context, page, control);
  } else if (!full && !Marked(control->item) && !RelatedChanged(context, page, control, window)) {
    return false;
  }
  control->runtimeFlags &= ~kRuntimeKeepListOnce;

  // Hidden: the node's hide condition, or a tab other than the selected one; the first-use
  // step's Cancel button. Disabled: always while hidden, else the feature handlers or the node.
  WORD hidden = control->state & CTL_STATE_HIDE_MASK;
  if (control->node) {
    hidden = RuleIsOptionDisabled(context, control->node, control->controlId) ? 1 : 0;
    if (!hidden && OnAnotherTab(page, tabs, control)) hidden = 1;
  }
  control->state = (WORD)((control->state & ~CTL_STATE_HIDE_MASK) | hidden);
  // A feature handler may hide a control whose part of the interface a plug-in took over.
  if (!hidden) {
    NotifyPageControl takenOver = {page, control};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_CTL_TAKEN_OVER, &takenOver);
    hidden = control->state & CTL_STATE_HIDE_MASK;
  }
  WORD disabled = hidden ? 1 : CtlEvalHiddenState(context, page, control);
  control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (disabled << CTL_STATE_GREY_SHIFT));
  // The first-use step hides its Cancel button only while it runs: the stored state of a control
  // without a node is kept from refresh to refresh, so the step's hiding is not stored.
  if (page->pageId == kOptionPage && control->controlId == kOptionCancel && context->workArea->cascade.optionFirstUse)
    hidden = disabled = 1;
  if (!hidden && control->kind == kKindPushButton && IsDialogEndButton(control->controlId) && OnSheet(context, page))
    hidden = disabled = 1;

  if ((IsWindowEnabled(window) ? 1 : 0) == (disabled ? 1 : 0)) {
    if (!(control->controlId == kOptionChoice && disabled)) EnableWindow(window, !disabled);
    if (control->kind == kKindSpin) EnableScrollBar(window, SB_CTL, disabled ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
    if (control->kind == kKindIconList || control->kind == kKindDrawnList) InvalidateRect(window, nullptr, TRUE);
    IconForChangedState(context, page, control, disabled != 0, hidden != 0, icons);
  } else {
    IconForSameState(context, page, control, disabled != 0, icons);
  }
  // The window's own visibility: a page that is not shown yet (a sheet shows a page after it
  // activated it) would make every child look hidden.
  const bool visible = (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
  if (visible == (hidden != 0)) ShowWindow(window, hidden ? SW_HIDE : SW_SHOW);
  if ((!hidden || (control->flags & kFlagRefreshHidden)) && !(control->kind == kKindSpin && disabled))
    CtlRefresh(context, page, control);
  return true;
}

// Moves the focus from a window that became disabled to the next enabled sibling, going round
// from the first sibling at most twice; it stays when none is found.
void MoveFocusOn(HWND focus) {
  if (!focus || !IsWindow(focus) || IsWindowEnabled(focus)) return;
  int rounds = 0;
  HWND next = GetWindow(focus, GW_HWNDNEXT);
  for (int steps = 0; steps < 0x10000; steps++) {
    if (!next) {
      if (++rounds > 2) return;
      next = GetWindow(focus, GW_HWNDFIRST);
      continue;
    }
    if (next != focus && IsWindowEnabled(next)) {
      SetFocus(next);
      return;
    }
    next = GetWindow(next, GW_HWNDNEXT);
  }
}

}  // namespace

namespace {

void Refresh(DriverContext *context, PageRecord *page, INT full, bool listsCurrent) {
  if (!context || !page || !context->workArea) return;
  PageEngineState &state = context->workArea->pages;
  if (state.initialising || state.refreshGuard) return;
  state.refreshGuard = 1;
  HWND focus = GetFocus();

  DropPreset(context, page);

  // The items-changed word: the dirty flag every item store sets.
  bool dirty = context->workArea->dirty != 0;
  context->workArea->dirty = 0;
  // A full refresh examines every control whatever changed: the test is left out.
  if (dirty && !full && !OtherThanCopiesChanged(context)) dirty = false;

  if (MarkedId(context, kItemOrientation)) CtlReinitLayoutTypes(context);
  ItemRowTable *table = context->itemTable;
  if (full)
    for (size_t i = 0; table && i < table->count; i++)
      table->rows[i].state = (table->rows[i].state & ~ITEM_STATE_CHANGE_MASK) | ITEM_STATE_CHANGED;

  PageIcons icons = {page};
  PageTab tabs = {page};
  bool examined = false;
  for (SHORT i = 0; i < page->controlCount; i++) {
    ControlRecord *control = PageGetControl(page, i);
    if (control && RefreshControl(context, page, control, full != 0, dirty, listsCurrent && full, icons, tabs))
      examined = true;
  }

  ItemClearChangeMarks(context);
  // The icons repaint over the controls refreshed; with none refreshed there is nothing to cover.
  if (page->window && examined && icons.Any())
    for (HWND child = GetWindow(page->window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IconOwner(page, child)) InvalidateRect(child, nullptr, FALSE);
  MoveFocusOn(focus);
  state.refreshGuard = 0;
}

}  // namespace

void PageRefresh(DriverContext *context, PageRecord *page, INT full) { Refresh(context, page, full, false); }

void PageRefreshFitted(DriverContext *context, PageRecord *page, BOOL listsCurrent) {
  Refresh(context, page, 1, listsCurrent != FALSE);
}

void PageSetOptionFirstUse(DriverContext *context, BOOL on) {
  if (context && context->workArea) context->workArea->cascade.optionFirstUse = on ? 1 : 0;
}

LRESULT CALLBACK LockIconWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND pageWindow = GetParent(window);
  DriverContext *context = pageWindow ? (DriverContext *)GetWindowLongPtrW(pageWindow, DWLP_USER) : nullptr;
  if (context && !context->workArea) context = nullptr;
  ControlRecord *control = (ControlRecord *)GetWindowLongPtrW(window, GWLP_USERDATA);
  auto standard = [&]() -> LRESULT {
    return gStaticProc ? CallWindowProcW(gStaticProc, window, message, wParam, lParam)
                       : DefWindowProcW(window, message, wParam, lParam);
  };
  if (message == WM_WINDOWPOSCHANGED) CtlLayoutChanged();
  switch (message) {
    case WM_NCPAINT:
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      if (message == WM_SETFOCUS) gFocusedIcon = window;
      RECT r = {};
      GetWindowRect(window, &r);
      MapWindowPoints(nullptr, pageWindow, (POINT *)&r, 2);
      InvalidateRect(pageWindow, &r, TRUE);
      return standard();
    }
    case WM_PAINT: {
      PageRecord *page = context ? PageFindById(context, context->currentPageId) : nullptr;
      if (!page || !control) return standard();
      PAINTSTRUCT paint = {};
      BeginPaint(window, &paint);
      RECT client = {};
      GetClientRect(window, &client);
      UiDrawPicture(context, page, control, window, &client, kIconPicture, 0, 0);
      if (gFocusedIcon == window && GetFocus() == window) {
        DrawFocusRect(paint.hdc, &client);
        gFocusedIcon = nullptr;
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCHITTEST: {
      RECT r = {};
      GetWindowRect(window, &r);
      const POINT at = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
      if (!context || !Inside(r, at)) return standard();
      PageEngineState &engine = context->workArea->pages;
      if (engine.currentCursor != engine.cursors[0]) {
        engine.savedCursor = SetCursor(engine.cursors[0]);
        engine.currentCursor = engine.cursors[0];
        SetCapture(window);
      }
      return HTCLIENT;
    }
    case WM_MOUSEMOVE: {
      RECT client = {};
      GetClientRect(window, &client);
      const POINT at = {(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)};
      if (Inside(client, at)) return 1;
      if (GetCapture() == window) ReleaseCapture();
      if (context) {
        PageEngineState &engine = context->workArea->pages;
        if (engine.currentCursor == engine.cursors[0] || engine.currentCursor == engine.cursors[1]) {
          SetCursor(engine.savedCursor);
          engine.currentCursor = engine.savedCursor;
          engine.savedCursor = nullptr;
        }
      }
      return standard();
    }
    case WM_LBUTTONDOWN:
      if (context && context->workArea->pages.currentCursor == context->workArea->pages.cursors[0]) {
        PageEngineState &engine = context->workArea->pages;
        SetCursor(engine.cursors[1]);
        engine.currentCursor = engine.cursors[1];
      }
      return standard();
    case WM_KEYUP:
      if (wParam != VK_SPACE) return standard();
      [[fallthrough]];
    case WM_LBUTTONUP: {
      if (!context || !control) return standard();
      PageEngineState &engine = context->workArea->pages;
      if (engine.currentCursor == engine.cursors[1]) {
        SetCursor(engine.cursors[0]);
        engine.currentCursor = engine.cursors[0];
      }
      const bool locked = (BuildLevelIsSupported(context, kLockLevel) &&
                           (control->runtimeFlags & kRuntimeLockWhenDisabled)) ||
                          CtlIsLocked(context, control);
      LPWSTR text = context->workArea->text;
      text[0] = 0;
      ResLoadString(context, locked ? control->lockStringId : control->infoStringId, text, WORK_TEXT_CHARS, TRUE);
      MessageBoxW(control->window, text, PrnGetPrinterName(context), MB_ICONINFORMATION);
      return standard();
    }
    default:
      return standard();
  }
}
