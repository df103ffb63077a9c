// The custom-paper pages of the interface library: the commands of the model's actions for custom
// sizes, the list dialog of the ten user sizes (an owner-drawn list whose selection is the slot
// being edited), the size input dialog shared by the paper size and the print size, and the
// conversion of the custom paper size when the unit dialog changes the display unit.
#include "ui64/pages/free_size_page.h"

#include <iterator>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/control_rules.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "storage/free_size_ranges.h"
#include "storage/free_sizes.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kPageUnit = 1013, kPageList = 1017, kPageInput = 1041;

// Items.
constexpr WORD kItemPaperSize = 8;            // dmPaperSize
constexpr WORD kItemOutPaperSize = 46;        // zdmOutPaperSize
constexpr WORD kItemDspUnit = 171;            // zdmDspUnit
constexpr WORD kItemPaperWidth = 340;         // zdmPaperFreeSizeWidth
constexpr WORD kItemPaperLength = 341;        // zdmPaperFreeSizeLength
constexpr WORD kItemPrintWidth = 344;         // zdmPrintFreeSizeWidth
constexpr WORD kItemPrintLength = 345;        // zdmPrintFreeSizeLength
constexpr WORD kItemInchLength = 594;         // zdmPaperINCHLength
constexpr WORD kItemInchWidth = 595;          // zdmPaperINCHWidth
constexpr WORD kItemInputType = 1019;         // wdmInputFreeSizeType: 1 the paper size
constexpr WORD kItemSeenDspUnit = 1117;       // wdmDspUnit

// The list dialog's controls.
constexpr WORD kCtlListTray = 2217, kCtlEntryList = 2364, kCtlListDefault = 2227;
static constexpr WORD kListEdits[] = {2220, 2224, 2365, 2392, 2394, 2398, 2400};
static constexpr WORD kListSpins[] = {2221, 2225, 2393, 2395, 2399, 2401};
// The input dialog's controls.
static constexpr WORD kInputEdits[] = {2682, 2683, 2684, 2689, 2690, 2691};
static constexpr WORD kInputSpins[] = {2685, 2686, 2687, 2692, 2693, 2694};
static constexpr WORD kInputInchSynced[] = {2697, 2701, 2702, 2704};  // tray, orientation, default

// The controls of the input dialog and the items they show for the paper size and the print size.
struct RebindRow {
  WORD firstControl, lastControl;
  WORD paperItem, printItem;
};
static constexpr RebindRow kRebindRows[] = {
    {2682, 2687, 341, 345},    // lengths and their spins
    {2689, 2694, 340, 344},    // widths and their spins
    {2697, 2697, 342, 346},    // tray
    {2701, 2702, 343, 347},    // orientation
    {3073, 3074, 1163, 1165},  // second orientation
};

// The (length, width) pairs that the length command orders, the list dialog's first.
struct SizePair {
  WORD length, width;
};
static constexpr SizePair kOrderedPairs[] = {
    {ITEM_FREE_SIZE_LENGTH, ITEM_FREE_SIZE_WIDTH},
    {kItemPaperLength, kItemPaperWidth},
    {kItemPrintLength, kItemPrintWidth},
};

template <size_t N>
bool IsOneOf(WORD id, const WORD (&ids)[N]) {
  for (WORD listed : ids)
    if (listed == id) return true;
  return false;
}

DWORD Stored(const DriverContext *context, WORD item) { return (DWORD)ItemGetValueById(context, item, nullptr); }

// The paper is the user size shown in inches and the input dialog edits the paper size: only
// then are the inch items kept.
bool InInchPaperMode(const DriverContext *context) {
  return PaperIsUserSizeInInches(context) && Stored(context, kItemInputType) == 1;
}

// The slot the list dialog edits, or -1 when the work area holds none of the ten.
LONG CurrentSlot(const DriverContext *context) {
  const LONG slot = context->workArea->freeSizeCurrentSlot;
  return slot >= 0 && slot < FREE_SIZE_LIST_COUNT ? slot : -1;
}

// Items 915-919 into the current slot; nothing without one (the paper rows 10 and 11 are not
// the list's).
void CaptureCurrentSlot(DriverContext *context) {
  const LONG slot = CurrentSlot(context);
  if (slot >= 0) FreeSizeCaptureSlot(context, slot);
}

// Swaps the pair when the length is below the width; TRUE when it did.
bool OrderPair(DriverContext *context, SizePair pair) {
  const DWORD length = Stored(context, pair.length);
  const DWORD width = Stored(context, pair.width);
  if (length >= width) return false;
  ItemSetValueById(context, pair.length, width);
  ItemSetValueById(context, pair.width, length);
  return true;
}

// Binds the input dialog's controls, wherever they are, to the paper size or the print size.
void RebindInputControls(DriverContext *context, bool paper) {
  for (const RebindRow &row : kRebindRows) {
    ItemRow *item = ItemFindById(context, paper ? row.paperItem : row.printItem);
    for (WORD id = row.firstControl; id <= row.lastControl; id++) {
      ControlRecord *control = CtlFindById(context, nullptr, id);
      if (control) control->item = item;
    }
  }
}

ControlRecord *EntryList(DriverContext *context, PageRecord *page) {
  return CtlFindById(context, page, kCtlEntryList);
}

HWND WindowOf(const ControlRecord *control) { return control ? control->window : nullptr; }

LONG ListSelection(HWND list) { return list ? (LONG)SendMessageW(list, LB_GETCURSEL, 0, 0) : -1; }

void Repaint(HWND list) {
  if (list) InvalidateRect(list, nullptr, TRUE);
}

// After an edit or a spin of the list dialog: the list shows the current slot again, the slot
// takes the items and its entry is drawn anew.
void SelectCaptureRepaint(DriverContext *context, PageRecord *page) {
  HWND list = WindowOf(EntryList(context, page));
  const LONG slot = CurrentSlot(context);
  if (list && slot >= 0) SendMessageW(list, LB_SETCURSEL, (WPARAM)slot, 0);
  CaptureCurrentSlot(context);
  Repaint(list);
}

// Makes `slot` the current slot and its values the items.
void ApplyAsCurrent(DriverContext *context, LONG slot) {
  context->workArea->freeSizeCurrentSlot = slot;
  FreeSizeApplySlot(context, slot);
}

// The ten entries (string 109 + n, item data 109 + n), unless the list holds ten already; then
// slot 0 is current and applied, and the list's own command sees a selection change.
INT InitEntryList(DriverContext *context, PageRecord *page, ControlRecord *control) {
  HWND list = control->window;
  if (!list) return 0;
  if (SendMessageW(list, LB_GETCOUNT, 0, 0) != FREE_SIZE_LIST_COUNT) {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
      WCHAR text[WORK_TEXT_CHARS] = {};
      ResLoadString(context, FREE_SIZE_NAME_STRING_FIRST + n, text, (INT)WORK_TEXT_CHARS, FALSE);
      const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)text);
      if (index < 0) continue;
      SendMessageW(list, LB_SETITEMDATA, (WPARAM)index, (LPARAM)(FREE_SIZE_NAME_STRING_FIRST + n));
    }
  }
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  ApplyAsCurrent(context, 0);
  CtlDispatchCommand(context, page, control, MAKEWPARAM(0, LBN_SELCHANGE), 0);
  return 1;
}

// One entry of the list: the slot's decorated name on the background of its state, the current
// slot highlighted.
INT DrawEntry(DriverContext *context, const ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (!item || !item->hDC) return 0;
  const bool paint = item->itemAction == ODA_DRAWENTIRE || item->itemAction == ODA_SELECT;
  if (!paint && item->itemAction != ODA_FOCUS) return 0;
  HDC dc = item->hDC;
  if (paint && item->itemData) {
    const bool disabled = (control->state & CTL_STATE_GREY_MASK) || (item->hwndItem && !IsWindowEnabled(item->hwndItem));
    const LONGLONG slot = (LONGLONG)item->itemData - FREE_SIZE_NAME_STRING_FIRST;
    int background = COLOR_WINDOW, foreground = COLOR_MENUTEXT;
    if (disabled) {
      background = COLOR_BTNFACE;
      foreground = COLOR_GRAYTEXT;
    } else if (slot == context->workArea->freeSizeCurrentSlot) {
      background = COLOR_HIGHLIGHT;
      foreground = COLOR_HIGHLIGHTTEXT;
    }
    FillRect(dc, &item->rcItem, GetSysColorBrush(background));
    WCHAR text[WORK_TEXT_CHARS] = {};
    // Item data beyond a string id names no text.
    if (item->itemData <= 0xFFFF) ResLoadString(context, (INT)item->itemData, text, (INT)WORK_TEXT_CHARS, TRUE);
    const int length = (int)WcsLen(text);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, length, &extent);
    const LONG y = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - extent.cy) / 2;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, GetSysColor(foreground));
    ExtTextOutW(dc, item->rcItem.left, y, ETO_CLIPPED, &item->rcItem, text, (UINT)length, nullptr);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  if (item->itemAction == ODA_FOCUS || (item->itemState & ODS_FOCUS)) DrawFocusRect(dc, &item->rcItem);
  return 1;
}

INT EntryListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                     LPARAM lParam) {
  HWND list = control->window;
  switch (HIWORD(wParam)) {
    case LBN_SELCHANGE: {
      CtlDispatchCommand(context, page, control, wParam, lParam);
      CaptureCurrentSlot(context);
      const LONG selection = ListSelection(list);
      if (selection >= 0 && selection < FREE_SIZE_LIST_COUNT) {
        ApplyAsCurrent(context, selection);
        CtlDispatchCommand(context, page, control, wParam, lParam);
        Repaint(list);
        PageRefresh(context, page, 0);
      }
      return 1;
    }
    case LBN_SETFOCUS: {
      const LONG slot = CurrentSlot(context);
      if (slot >= 0 && list) {
        SendMessageW(list, LB_SETCURSEL, (WPARAM)slot, 0);
        HWND dialog = page->window ? page->window : GetParent(list);
        if (dialog) {
          SendMessageW(dialog, WM_LBUTTONDOWN, 0, 0);
          SendMessageW(dialog, WM_LBUTTONUP, 0, 0);
        }
      }
      return 1;
    }
    case LBN_KILLFOCUS:
      return 1;
    default:
      return 0;
  }
}

// The default button: the factory values into all ten slots, each passed through the button's
// actions, then slot 0 selected and applied.
INT RestoreFactorySlots(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                        LPARAM lParam) {
  FreeSizeLoadFactoryDefaults(context);
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
    FreeSizeApplySlot(context, n);
    CtlDispatchCommand(context, page, control, wParam, lParam);
    context->workArea->freeSizeCurrentSlot = n;
    FreeSizeCaptureSlot(context, n);
  }
  HWND list = WindowOf(EntryList(context, page));
  LONG selection = list ? (LONG)SendMessageW(list, LB_SETCURSEL, 0, 0) : -1;
  if (selection < 0 || selection >= FREE_SIZE_LIST_COUNT) selection = 0;
  ApplyAsCurrent(context, selection);
  Repaint(list);
  PageRefresh(context, page, 0);
  return 1;
}

bool IsEditChange(WPARAM wParam) { return HIWORD(wParam) == EN_KILLFOCUS || HIWORD(wParam) == EN_CHANGE; }
bool IsFromSpin(const ControlRecord *control, LPARAM lParam) {
  return control->window && (HWND)lParam == control->window;
}

// The display range of the size edit of the input dialog that shows the length (or width), in
// the unit now shown; FALSE without such an edit or range.
bool InputEditRange(DriverContext *context, bool length, LONG *lower, LONG *upper) {
  PageRecord *input = PageFindById(context, kPageInput);
  ControlRecord *edit = input ? FreeSizeFindSizeEdit(context, input, length) : nullptr;
  return edit && FreeSizeGetDisplayRange(context, input, edit, lower, upper);
}

DWORD ClampUnsigned(DWORD value, DWORD lower, DWORD upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

// Millimetres to inches: the device size into hundredths of an inch, straight for the model's
// default, else through tenths of a millimetre and clamped to the edit's range.
void SizeToInches(DriverContext *context, WORD deviceItem, WORD inchItem, bool length) {
  const DWORD device = Stored(context, deviceItem);
  if (FreeSizeIsNodeDefault(context, (LONG)device, length)) {
    ItemSetValueById(context, inchItem, (DWORD)UnitDeviceToDisplay(context, 0, (LONG)device));
    return;
  }
  DWORD inch = UnitTenthMmToHundredthInch(UnitDpiToDisplay(UNIT_MODE_METRIC, device, UNIT_STORED_DPI));
  LONG lower = 0, upper = 0;
  if (InputEditRange(context, length, &lower, &upper)) inch = ClampUnsigned(inch, (DWORD)lower, (DWORD)upper);
  ItemSetValueById(context, inchItem, inch);
}

// Inches to millimetres: the device size rebuilt from the hundredths of an inch, clamped to the
// device values of the edit's range; the model's default stays as it is. An inch size of 0 was
// never entered and leaves the device size alone.
void SizeFromInches(DriverContext *context, WORD deviceItem, WORD inchItem, bool length) {
  const DWORD device = Stored(context, deviceItem);
  if (FreeSizeIsNodeDefault(context, (LONG)device, length)) {
    ItemSetValueById(context, deviceItem, device);
    return;
  }
  const DWORD inch = Stored(context, inchItem);
  if (!inch) return;
  DWORD rebuilt = (DWORD)UnitDisplayToDevice(context, 0, (LONG)UnitHundredthInchToTenthMm(inch));
  LONG lower = 0, upper = 0;
  if (InputEditRange(context, length, &lower, &upper))
    rebuilt = ClampUnsigned(rebuilt, (DWORD)UnitDisplayToDevice(context, 0, lower),
                            (DWORD)UnitDisplayToDevice(context, 0, upper));
  ItemSetValueById(context, deviceItem, rebuilt);
}

}  // namespace

INT FreeSizeOnCommand(DriverContext *context, WORD code, void *) {
  if (!context || !context->workArea) return 0;
  switch (code) {
    case 200:  // BUILT_IN_FUNC_PAPER
    case 201:  // BUILT_IN_FUNC_PRINT
      RebindInputControls(context, code == 200);
      return 1;
    case 202:  // BUILT_IN_FUNC_FREE_LENGTH
      for (size_t i = 0; i < std::size(kOrderedPairs); i++)
        if (OrderPair(context, kOrderedPairs[i]) && i == 0) CaptureCurrentSlot(context);
      if (InInchPaperMode(context)) OrderPair(context, {kItemInchLength, kItemInchWidth});
      return 1;
    case 203:  // BUILT_IN_FUNC_FREE_SET_PAPER
      FreeSizeApplyTray(context, (SHORT)Stored(context, kItemPaperSize), 1);
      return 1;
    case 204:  // BUILT_IN_FUNC_FREE_SET_PRINT
      FreeSizeApplyTray(context, (SHORT)Stored(context, kItemOutPaperSize), 1);
      return 1;
    case 205:  // BUILT_IN_FUNC_FREE_REGIST
      CaptureCurrentSlot(context);
      return 1;
    default:
      return 0;
  }
}

INT FreeSizeOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                      LPARAM lParam, void *) {
  if (!context || !context->workArea || !page) return 0;
  switch (page->pageId) {
    case kPageList:
      return FreeSizeListDialogOnMessage(context, page, control, message, wParam, lParam);
    case kPageInput:
      return FreeSizeInputDialogOnMessage(context, page, control, message, wParam, lParam);
    case kPageUnit:
      if (!control && message == WM_COMMAND && LOWORD(wParam) == IDOK) FreeSizeUnitSwitch(context);
      return 0;
    default:
      return 0;
  }
}

BOOL FreeSizeTakesPage(WORD pageId, UINT) {
  return pageId == kPageList || pageId == kPageInput || pageId == kPageUnit;
}

INT FreeSizeListDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                                WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  if (message == WM_COMMAND && LOWORD(wParam) != control->controlId) return 0;
  const WORD id = control->controlId;
  if (id == kCtlListTray) {
    if (message == WM_COMMAND) {
      const LONG selection = ListSelection(WindowOf(EntryList(context, page)));
      if (selection >= 0 && selection < FREE_SIZE_LIST_COUNT) FreeSizeCaptureSlot(context, selection);
    }
    return 0;
  }
  if (IsOneOf(id, kListEdits)) {
    if (message != WM_COMMAND || !IsEditChange(wParam)) return 0;
    CtlDispatchCommand(context, page, control, wParam, lParam);
    SelectCaptureRepaint(context, page);
    return 1;
  }
  if (IsOneOf(id, kListSpins)) {
    if (message != WM_VSCROLL || !IsFromSpin(control, lParam)) return 0;
    CtlDispatchMessage(context, page, control, message, wParam, lParam);
    SelectCaptureRepaint(context, page);
    return 1;
  }
  if (id == kCtlListDefault) {
    if (message != WM_COMMAND) return 0;
    return RestoreFactorySlots(context, page, control, wParam, lParam);
  }
  if (id == kCtlEntryList) {
    switch (message) {
      case WM_INITDIALOG:
        return InitEntryList(context, page, control);
      case WM_DRAWITEM:
        return DrawEntry(context, control, (const DRAWITEMSTRUCT *)lParam);
      case WM_COMMAND:
        return EntryListCommand(context, page, control, wParam, lParam);
      default:
        return 0;
    }
  }
  return 0;
}

INT FreeSizeInputDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                                 WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  if (message == WM_COMMAND && LOWORD(wParam) != control->controlId) return 0;
  const WORD id = control->controlId;
  if (IsOneOf(id, kInputEdits)) {
    if (message != WM_COMMAND || !IsEditChange(wParam)) return 0;
    CtlDispatchCommand(context, page, control, wParam, lParam);
    return 1;
  }
  if (IsOneOf(id, kInputSpins)) {
    if (message != WM_VSCROLL || !IsFromSpin(control, lParam)) return 0;
    CtlDispatchMessage(context, page, control, message, wParam, lParam);
    return 1;
  }
  if (IsOneOf(id, kInputInchSynced)) {
    if (message != WM_COMMAND || !InInchPaperMode(context)) return 0;
    CtlDispatchCommand(context, page, control, wParam, lParam);
    FreeSizeSyncInchSize(context);
    return 1;
  }
  return 0;
}

void FreeSizeUnitSwitch(DriverContext *context) {
  if (!context || !context->workArea) return;
  const DWORD unit = Stored(context, kItemDspUnit);
  if ((Stored(context, kItemSeenDspUnit) & 0xFF) == (unit & 0xFF)) return;
  ItemSetValueById(context, kItemSeenDspUnit, unit);
  if (InInchPaperMode(context)) {
    SizeToInches(context, kItemPaperLength, kItemInchLength, true);
    SizeToInches(context, kItemPaperWidth, kItemInchWidth, false);
  } else if (PaperIsUserSizeInMm(context) && Stored(context, kItemInputType) == 1) {
    SizeFromInches(context, kItemPaperLength, kItemInchLength, true);
    SizeFromInches(context, kItemPaperWidth, kItemInchWidth, false);
  }
}
