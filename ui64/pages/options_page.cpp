// The installed-options page. The check list's lines are the model's options; each line with a
// rule of the option table sets or clears the printer items of that rule when clicked. The tray
// list shows one row per tray of the model with the tray's paper size, orientation and media;
// the combos, radios and check box below it edit the tray selected in it.
//
// The tray items exist for tray numbers 0-31 only. A tray whose number has no items (the table
// has two) is never listed, and nothing reads or writes items for it.
#include "ui64/pages/control_services.h"
#include "ui64/pages/options_page.h"

#include <commctrl.h>
#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/images.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kPageOptions = 1011;  // ZVX_IDD_DIALOG_OPTION

// Controls of page 1011.
constexpr WORD kCtlOptionList = 2164;  // ZVX_IDC_OPTION_CHOICE_OPTION
constexpr WORD kCtlTrayList = 2166;    // ZVX_IDC_OPTION_CHOICE_SOURCE
constexpr WORD kCtlPaper = 2168;       // ZVX_IDC_OPTION_CHOICE_PAPERSIZE
constexpr WORD kCtlMedia = 2170;       // ZVX_IDC_OPTION_CHOICE_PAPERMEDIA
constexpr WORD kCtlPortrait = 2173;
constexpr WORD kCtlLandscape = 2175;
constexpr WORD kCtlDefault = 2176;     // ZVX_IDC_OPTION_BUTTON_DEFAULT
constexpr WORD kCtlTrayLock = 2551;    // ZVX_IDC_OPTION_CHOICE_TRAYLOCK

// Items.
constexpr WORD kItemTrayList = 1547;     // the tray list's value: the selected tray's value id
constexpr WORD kItemMachineFeed = 235;   // zdmMachineTypeFeed; 1 swaps the orientation pictures
constexpr WORD kItemRemote = 10062;      // zdmOutputOptionTypeRemote
// Each tray item family spans 32 consecutive ids and the next one begins right behind it: tray
// 31's presence item is 10142, while 10111 + 32 would already be tray 0's orientation item, 10143.
// A tray number therefore has to pass TrayNumberHasItems before it is added to one of these bases.
constexpr WORD kItemTrayField = 10111;   // zdmTrayField0 + n: tray n present
constexpr WORD kItemTrayOrient = 10143;  // zdmTrayOrient0 + n
constexpr WORD kItemTrayPaper = 10175;   // zdmTray1Paper + n
constexpr WORD kItemTrayMedia = 10207;   // zdmTray1Media + n
constexpr WORD kItemTrayLock = 10239;    // zdmTrayLock0 + n

// Option lines greyed while the remote output option is missing (when they have no rule).
constexpr ULONG_PTR kRemoteOptionFirst = 285, kRemoteOptionLast = 288;

// Pictures.
constexpr ULONG_PTR kPictureUnchecked = 7001, kPictureUncheckedGrey = 7002;
constexpr ULONG_PTR kPictureChecked = 7003, kPictureCheckedGrey = 7004;
constexpr ULONG_PTR kPictureShortEdge = 6193, kPictureLongEdge = 6194;

// The tray list's columns: tray, paper size, orientation, media; titles 6001-6004.
constexpr int kColumnCount = 4;
constexpr WORD kColumnTitleFirst = 6001;
constexpr int kColumnTray = 0, kColumnPaper = 1, kColumnOrientation = 2, kColumnMedia = 3;

// The initial value of the tray list: tray 1.
constexpr ULONGLONG kFirstTrayValue = 2;

// The selection-change command a click hands to the option list's kind.
constexpr WPARAM kSelectionChange = (WPARAM)LBN_SELCHANGE << 16;

// The disabled bits of a control's state.
constexpr WORD kStateDisabled = 0xc;

// Bound on a model's option chain, should its count be absurd.
constexpr LONG kMaxOptions = 4096;

// A context without a descriptor gives code 0, and the rule lookups are then made with that code.
DWORD ModelCode(const DriverContext *context) {
  return context->descriptor ? (DWORD)context->descriptor->slots[DESC_MODEL_CODE].value : 0;
}

// Compares the low 32 bits as a signed number, the counterpart of SetUi's sign extension: -1 is
// stored as 64 one bits, cut to 0xFFFFFFFF here and read as -1 again. Comparing the full 64-bit
// value with an unsigned 32-bit one would miss such values.
bool SameValue(ULONGLONG ui, LONG value) { return (LONG)(DWORD)ui == value; }
void SetUi(DriverContext *context, WORD item, LONG value) {
  ItemSetUiValueById(context, item, (ULONGLONG)(LONGLONG)value);
}

// A line keeps no checked flag of its own; the state is worked out from the printer items at each
// call, so a change made to those items elsewhere shows at the next drawing. A line without a rule
// counts as unchecked, and a second item of 0 means that the first one decides alone.
bool LineChecked(const DriverContext *context, const OptionRule *rule) {
  if (!rule) return false;
  if (!SameValue(ItemGetUiValueById(context, rule->firstItem, nullptr), rule->firstValue)) return false;
  return !rule->secondItem || SameValue(ItemGetUiValueById(context, rule->secondItem, nullptr), rule->secondValue);
}

// The optional `disable` condition is one item and value: while the item holds that value, the
// line is drawn grey and a click on it changes no items.
bool RuleDisabled(const DriverContext *context, const OptionRule *rule) {
  if (!rule || !rule->disable) return false;
  return SameValue(ItemGetUiValueById(context, rule->disable->item, nullptr), rule->disable->value);
}

// The list ends at item 0 and a null list is the same as an empty one. Pairs are applied in table
// order, so if an item appears twice the later value stands.
void ApplyPairs(DriverContext *context, const OptionItemValue *pairs) {
  for (; pairs && pairs->item; pairs++) SetUi(context, pairs->item, pairs->value);
}

// Sets the line's items as checking it does, without its lists.
void CheckLine(DriverContext *context, const OptionRule *rule) {
  SetUi(context, rule->firstItem, rule->firstValue);
  if (rule->secondItem) SetUi(context, rule->secondItem, rule->secondValue);
}

// Either source is enough: the state bits of the record or a window disabled directly. With a null
// window the record decides alone.
bool ControlDisabled(const ControlRecord *control, HWND window) {
  return (control->state & kStateDisabled) != 0 || (window && !IsWindowEnabled(window));
}

// `control` may be null or may not have a window yet; the dialog is then asked for the item by id.
// The result can still be null, so callers test it.
HWND WindowOf(const PageRecord *page, ControlRecord *control, WORD id) {
  if (control && control->window) return control->window;
  return page->window ? GetDlgItem(page->window, id) : nullptr;
}

// PSM_CHANGED goes to the property sheet, which is the parent of the page's window, and tells it
// that the page has unsaved changes, which enables Apply.
void SheetChanged(const PageRecord *page) {
  if (page->window) SendMessageW(GetParent(page->window), PSM_CHANGED, (WPARAM)page->window, 0);
}

// This just marks the window for painting. The rows read the items when WM_DRAWITEM arrives later,
// so they show the values as they stand by then.
void Repaint(DriverContext *context, PageRecord *page, WORD id) {
  if (HWND window = WindowOf(page, CtlFindById(context, page, id), id)) InvalidateRect(window, nullptr, TRUE);
}

// The tray list's items deleted, then the control initialised again by the engine.
void RebuildTrayList(DriverContext *context, PageRecord *page) {
  ControlRecord *list = CtlFindById(context, page, kCtlTrayList);
  if (!list) return;
  // The rows must go before the control is attached again: InitTrayList returns at once for a list
  // that still has rows, and the old trays would stay.
  if (HWND window = WindowOf(page, list, kCtlTrayList)) SendMessageW(window, LVM_DELETEALLITEMS, 0, 0);
  CtlAttach(context, page, list);
}

// The tray number of the tray list's value; -1 when that tray has no tray items.
LONG SelectedTray(DriverContext *context, PageRecord *page) {
  const ControlRecord *list = CtlFindById(context, page, kCtlTrayList);
  // A control record bound to an item supplies the value itself; otherwise the tray list's item is
  // read directly.
  const ULONGLONG value =
      list && list->item ? CtlGetUiValue(context, list) : ItemGetUiValueById(context, kItemTrayList, nullptr);
  const LONG tray = TrayNumberFromValue((WORD)value);
  return TrayNumberHasItems(tray) ? tray : -1;
}

// `tray` must be 0-31, as SelectedTray or TrayNumberHasItems ensures; -1 would address the last
// item of the preceding family. Example: the orientation of tray 3 is 10143 + 3 = 10146.
WORD TrayItem(WORD family, LONG tray) { return (WORD)(family + tray); }

// Sets a tray combo's value. The owner-drawn combo's refresh keeps its selection when no entry
// matches, so a value outside the list clears the selection here: the combo would otherwise go
// on showing the previous tray's entry.
void ShowTrayCombo(DriverContext *context, PageRecord *page, WORD controlId, ULONGLONG ui) {
  ControlRecord *combo = CtlFindById(context, page, controlId);
  CtlSetUiValue(context, combo, ui);
  HWND window = combo ? combo->window : nullptr;
  if (!window) return;
  const LRESULT count = SendMessageW(window, CB_GETCOUNT, 0, 0);
  // The entries are compared with the value read back from the control, not with `ui` itself, and
  // both sides are cut to 16 bits. A match ends the function with the selection left as it is.
  for (LRESULT i = 0; i < count; i++)
    if ((WORD)SendMessageW(window, CB_GETITEMDATA, (WPARAM)i, 0) == (WORD)CtlGetUiValue(context, combo)) return;
  SendMessageW(window, CB_SETCURSEL, (WPARAM)-1, 0);
}

// The combos, radios and lock box show the items of `tray`.
void ShowTray(DriverContext *context, PageRecord *page, LONG tray) {
  // With no usable tray selected the controls below the list keep what they show.
  if (tray < 0) return;
  ShowTrayCombo(context, page, kCtlPaper, ItemGetUiValueById(context, TrayItem(kItemTrayPaper, tray), nullptr));
  ShowTrayCombo(context, page, kCtlMedia, ItemGetUiValueById(context, TrayItem(kItemTrayMedia, tray), nullptr));
  const bool landscape = ItemGetUiValueById(context, TrayItem(kItemTrayOrient, tray), nullptr) != 0;
  // The value of the radio pair is the control id of the chosen button, 2173 or 2175. It is
  // written through the portrait record, which is also where OrientationMessage reads it back.
  CtlSetUiValue(context, CtlFindById(context, page, kCtlPortrait), landscape ? kCtlLandscape : kCtlPortrait);
  CtlSetUiValue(context, CtlFindById(context, page, kCtlTrayLock),
                ItemGetUiValueById(context, TrayItem(kItemTrayLock, tray), nullptr));
}

// Text at `left`, vertically centred in `rect`, opaque and clipped to `clip`.
void DrawCentred(HDC dc, LONG left, const RECT &rect, const RECT &clip, LPCWSTR text) {
  // The caller sets the text and background colours first, because ETO_OPAQUE fills all of `clip`
  // with the background colour even when the text is empty. In a row from 10 to 30, text 16 high
  // starts at 10 + (20 - 16) / 2 = 12; text taller than the row starts above it and is clipped.
  const int length = lstrlenW(text);
  SIZE size = {};
  GetTextExtentPoint32W(dc, text, length, &size);
  const LONG top = rect.top + ((rect.bottom - rect.top) - size.cy) / 2;
  ExtTextOutW(dc, left, top, ETO_CLIPPED | ETO_OPAQUE, &clip, text, (UINT)length, nullptr);
}

void FillSolid(HDC dc, const RECT &rect, COLORREF colour) {
  if (HBRUSH brush = CreateSolidBrush(colour)) {
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
}

// A request that is about the focus alone skips the row's contents and leaves just DrawFocus to
// run.
bool AsksForDrawing(const DRAWITEMSTRUCT *item) {
  return (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0;
}

// DrawFocusRect inverts pixels, so a second call on the same rectangle removes the frame. A
// focus-only request thus toggles it, and a full drawing, which has just painted over the old
// frame, puts it back when the row has the focus.
void DrawFocus(const DRAWITEMSTRUCT *item) {
  if ((item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS)) DrawFocusRect(item->hDC, &item->rcItem);
}

// ---- The option check list.

INT DrawOptionLine(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (!item || !item->hDC) return 1;
  HDC dc = item->hDC;
  const RECT &rect = item->rcItem;
  if (AsksForDrawing(item) && item->itemData) {
    const ULONG_PTR valueId = item->itemData;
    // The item data of a line is the option's value id. It serves both as the key of the rule and,
    // further down, as the string id of the line's text.
    const OptionRule *rule = OptionsFindRule((WORD)valueId, ModelCode(context));
    bool grey = ControlDisabled(control, item->hwndItem) || RuleDisabled(context, rule);
    if (!rule && valueId >= kRemoteOptionFirst && valueId <= kRemoteOptionLast)
      grey = grey || ItemGetValueById(context, kItemRemote, nullptr) == 0;
    const bool checked = LineChecked(context, rule);
    const ULONG_PTR picture = checked ? (grey ? kPictureCheckedGrey : kPictureChecked)
                                      : (grey ? kPictureUncheckedGrey : kPictureUnchecked);
    // The option lines never show a selection.
    const ListRowColours colours = UiListRowColours(grey, FALSE);
    const COLORREF background = colours.background;
    FillSolid(dc, rect, background);
    const COLORREF previousText = SetTextColor(dc, colours.text);
    const COLORREF previousBack = SetBkColor(dc, background);
    WCHAR text[WORK_TEXT_CHARS] = {};
    ResLoadString(context, (INT)(WORD)valueId, text, WORK_TEXT_CHARS, TRUE);
    SIZE size = {};
    GetTextExtentPoint32W(dc, W("0"), 1, &size);
    // The strip left of the text is twice the height of a character, so a font 16 high leaves 32
    // pixels for the check picture. In a row narrower than that the text area shrinks to nothing
    // at the right edge instead of turning inside out.
    const LONG textLeft = rect.left + 2 * size.cy;
    const RECT clip = {textLeft < rect.right ? textLeft : rect.right, rect.top, rect.right, rect.bottom};
    DrawCentred(dc, clip.left, rect, clip, text);
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBack);
    // The check picture left of the text, over the background just filled.
    const RECT box = {rect.left, rect.top, clip.left, rect.bottom};
    UiDrawImage(context, page, control, dc, &box, (rect.left + clip.left) / 2, (rect.top + rect.bottom) / 2, picture,
                PICTURE_OVER_TARGET | PICTURE_CENTRE_X | PICTURE_CENTRE_Y, 0);
  }
  DrawFocus(item);
  return 1;
}

// A click on the list, or the space bar: the selected line is toggled by its rule.
void ToggleSelectedLine(DriverContext *context, PageRecord *page, ControlRecord *control) {
  HWND list = WindowOf(page, control, kCtlOptionList);
  const OptionRule *rule = nullptr;
  if (list) {
    // Without a selection LB_GETCURSEL gives -1, and the item data is then not asked for. In that
    // case, or when the data cannot be read, `rule` stays null and no item changes.
    const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
    const LRESULT data = selected >= 0 ? SendMessageW(list, LB_GETITEMDATA, (WPARAM)selected, 0) : 0;
    if (selected >= 0 && data != LB_ERR) rule = OptionsFindRule((WORD)data, ModelCode(context));
  }
  if (rule && !ControlDisabled(control, list) && !RuleDisabled(context, rule)) {
    if (LineChecked(context, rule)) {
      // Unchecking flips the first item between 0 and 1: a first value of 1 becomes 0, and 0
      // becomes 1. The second item is not reset here, since one differing item is enough for
      // LineChecked to report the line as unchecked; further changes come from the uncheck list.
      SetUi(context, rule->firstItem, 1 - rule->firstValue);
      ApplyPairs(context, rule->uncheckList);
    } else {
      CheckLine(context, rule);
      ApplyPairs(context, rule->checkList);
    }
    // The groups are judged after the click's own items are in place, and may check another line.
    // The result says what that line needs, bit 1 for a new tray list and bit 2 for a repaint, and
    // is joined with the needs of the clicked rule.
    const DWORD result = OptionsApplyGroups(context, rule);
    if (rule->repaint || (result & 2)) Repaint(context, page, kCtlOptionList);
    if (rule->rebuild || (result & 1)) RebuildTrayList(context, page);
  }
  // From here on the steps run for any click or space, including one on a line that has no rule or
  // is disabled: the command is still dispatched, the sheet marked as changed and the page
  // refreshed.
  CtlSetUiValue(context, control, 0);
  CtlDispatchCommand(context, page, control, kSelectionChange, 0);
  SheetChanged(page);
  PageRefresh(context, page, 0);
}

INT OptionListMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                      LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      return DrawOptionLine(context, page, control, (const DRAWITEMSTRUCT *)lParam);
    case WM_CHAR:
      if (wParam != W(' ')) return 0;
      ToggleSelectedLine(context, page, control);
      return 0;
    // A list box moves its selection when the button goes down, so by the time it comes up
    // LB_GETCURSEL already names the clicked line.
    case WM_LBUTTONUP:
      ToggleSelectedLine(context, page, control);
      return 0;  // the list box's own handling of the click follows
    default:
      return 0;
  }
}

// ---- The tray list.

// Whether a value-override row keeps an option the rules disable: a row naming it whose
// substitute the rules enable.
bool OverrideKeeps(DriverContext *context, const UiNode *node, WORD valueId) {
  // The table ends at value 0 and may be null. Several rows can name the same value, so the search
  // goes on past a row whose substitute is disabled too.
  for (const ItemValueOverride *row = ItemGetValueOverrideTable(); row && row->value; row++)
    if (row->value == valueId && !RuleIsDisabled(node, row->substitute, context)) return true;
  return false;
}

void InsertColumns(DriverContext *context, HWND list) {
  // Bounded: a list view that refuses nothing would otherwise keep this loop going.
  for (int i = 0; i < 64 && SendMessageW(list, LVM_DELETECOLUMN, 0, 0); i++) {
  }
  RECT client = {};
  GetClientRect(list, &client);
  // The division drops the remainder: a client width of 402 gives four columns of 100 and leaves 2
  // pixels, which DrawTrayRow fills behind the last column.
  const int width = (client.right - client.left) / kColumnCount;
  WCHAR title[WORK_TEXT_CHARS];
  for (int i = 0; i < kColumnCount; i++) {
    title[0] = 0;
    ResLoadString(context, kColumnTitleFirst + i, title, WORK_TEXT_CHARS, TRUE);
    LVCOLUMNW column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = title;
    column.iSubItem = i;
    SendMessageW(list, LVM_INSERTCOLUMNW, (WPARAM)i, (LPARAM)&column);
  }
}

// The item is written only when it holds the exact opposite, 0 for a present tray or 1 for an
// absent one. An item that already agrees, or that holds some other value, is left alone.
void SetPresence(DriverContext *context, LONG tray, ULONGLONG present) {
  const WORD item = TrayItem(kItemTrayField, tray);
  if (ItemGetValueById(context, item, nullptr) == (present ? 0 : 1)) ItemSetValueById(context, item, present);
}

INT InitTrayList(DriverContext *context, PageRecord *page, ControlRecord *control) {
  HWND list = WindowOf(page, control, kCtlTrayList);
  if (!list) return 1;
  // A filled list is kept, and nothing is built while a refresh is under way. A caller that wants
  // new rows has to empty the list first, as RebuildTrayList does.
  if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0 || context->workArea->pages.refreshGuard) return 1;
  InsertColumns(context, list);
  // This is a fallback for the case that no tray gets listed; the first row that is listed
  // replaces it below.
  CtlSetUiValue(context, control, kFirstTrayValue);
  const UiNode *node = control->node;
  const UiOption *option = control->item && node ? ModelGetFirstOption(context, node) : nullptr;
  // The option count limits the walk along the chain, so that it ends even if ModelGetNextOption
  // keeps returning options. `left` falls for skipped options too, while `row` counts inserted
  // rows and so leaves no gaps.
  LONG left = option ? ListCount(ModelOfContext(context), option) : 0;
  if (left > kMaxOptions) left = kMaxOptions;
  bool first = true;
  WCHAR text[WORK_TEXT_CHARS];
  for (int row = 0; option && left > 0; option = ModelGetNextOption(context, node, option), left--) {
    const ExclusiveOption *entries = nullptr;
    const WORD valueId = ModelGetOptionValueId(context, node, option, &entries);
    if (!valueId) break;
    const LONG tray = TrayNumberFromValue(valueId);
    if (!TrayNumberHasItems(tray)) continue;  // no items to show or edit: left out
    // The rules are consulted only for an option that has exclusive entries. One that they disable
    // and no override keeps is not listed, and its presence item is cleared so that the items
    // agree with the list.
    if (entries && RuleIsDisabled(node, valueId, context) && !OverrideKeeps(context, node, valueId)) {
      SetPresence(context, tray, 0);
      continue;
    }
    // The value must be set before the row's state is worked out below, as that comparison is what
    // selects the first row. It also means that a selection notice raised by the insertion finds
    // its value already current, and TrayListChanged stops there.
    if (first) CtlSetUiValue(context, control, valueId);
    first = false;
    text[0] = 0;
    ResLoadString(context, valueId, text, WORK_TEXT_CHARS, TRUE);
    LVITEMW entry = {};
    entry.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    entry.iItem = row;
    entry.pszText = text;
    // The value id travels with the row, because row numbers do not match tray numbers once trays
    // are left out. Drawing and selection both get the tray from this parameter.
    entry.lParam = valueId;
    entry.stateMask = LVIS_SELECTED;
    entry.state = CtlGetUiValue(context, control) == valueId ? LVIS_SELECTED : 0;
    if (SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&entry) >= 0) row++;
    SetPresence(context, tray, 1);
  }
  // The controls below are filled last, when the list's value names the tray that ended up
  // selected.
  ShowTray(context, page, SelectedTray(context, page));
  return 1;
}

// The item's text (into `text` of WORK_TEXT_CHARS) and parameter; false when it cannot be read.
bool ReadTrayRow(HWND list, int index, LPWSTR text, LPARAM *param) {
  text[0] = 0;
  LVITEMW entry = {};
  entry.mask = LVIF_TEXT | LVIF_PARAM;
  entry.iItem = index;
  entry.pszText = text;
  entry.cchTextMax = (int)WORK_TEXT_CHARS;
  // On failure `param` is not touched. TrayListChanged relies on this: it presets the parameter
  // from the notification and ignores the result.
  if (!SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&entry)) return false;
  text[WORK_TEXT_CHARS - 1] = 0;
  *param = entry.lParam;
  return true;
}

// The name of a tray item's value through the value map of a tray combo's item.
void ValueName(DriverContext *context, PageRecord *page, WORD comboId, WORD item, LPWSTR text) {
  const ControlRecord *combo = CtlFindById(context, page, comboId);
  const ULONGLONG ui = ItemGetUiValueById(context, item, nullptr);
  // The stored value goes through the value map of the combo's item, and the mapped value is used
  // as a string id. Without the combo record the value is used unmapped; if no string is found,
  // the text cleared beforehand stays empty.
  const ULONGLONG shown = combo ? ItemMapStoredToUi(context, combo->item, ui) : ui;
  text[0] = 0;
  ResLoadString(context, (INT)(WORD)shown, text, WORK_TEXT_CHARS, TRUE);
}

INT DrawTrayRow(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (!item || !item->hDC) return 1;
  HDC dc = item->hDC;
  const RECT &rect = item->rcItem;
  HWND list = item->hwndItem ? item->hwndItem : WindowOf(page, control, kCtlTrayList);
  WCHAR text[WORK_TEXT_CHARS];
  LPARAM param = 0;
  // The owner-draw request covers a whole row, with the row index in itemID, so the text and value
  // id are fetched from the list and the columns are laid out by hand below.
  if (AsksForDrawing(item) && list && ReadTrayRow(list, (int)item->itemID, text, &param)) {
    const bool disabled = ControlDisabled(control, list);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const ListRowColours colours = UiListRowColours(disabled, selected);
    const COLORREF background = colours.background;
    const COLORREF previousText = SetTextColor(dc, colours.text);
    const COLORREF previousBack = SetBkColor(dc, background);
    const LONG tray = TrayNumberFromValue((WORD)param);
    const bool items = TrayNumberHasItems(tray) != 0;
    LONG left = rect.left;
    for (int column = 0; column < kColumnCount && left < rect.right; column++) {
      const LONG width = (LONG)SendMessageW(list, LVM_GETCOLUMNWIDTH, (WPARAM)column, 0);
      if (width <= 0) continue;
      // Cells are cut at the row's right edge and the next one starts where this one ends. In a
      // row 250 wide with columns of 100 the cells are 0-100, 100-200 and 200-250, and the loop
      // stops before the fourth.
      const RECT cell = {left, rect.top, left + width < rect.right ? left + width : rect.right, rect.bottom};
      left = cell.right;
      WCHAR value[WORK_TEXT_CHARS] = {};
      switch (column) {
        case kColumnTray:
          DrawCentred(dc, cell.left, rect, cell, text);
          break;
        case kColumnPaper:
          if (items) ValueName(context, page, kCtlPaper, TrayItem(kItemTrayPaper, tray), value);
          DrawCentred(dc, cell.left, rect, cell, value);
          break;
        case kColumnOrientation: {
          // The text cells get their background from DrawCentred, but the picture is drawn over
          // what is there, so this cell is filled first. A tray without items keeps the plain
          // background.
          FillSolid(dc, cell, background);
          if (!items) break;
          const bool orientSet = ItemGetValueById(context, TrayItem(kItemTrayOrient, tray), nullptr) != 0;
          const bool swapped = ItemGetValueById(context, kItemMachineFeed, nullptr) == 1;
          // The long-edge picture is used when exactly one of the two conditions holds. With the
          // orientation item set it appears on a normal machine; with machine feed 1 the same item
          // gives the short-edge picture, and an unset item the long-edge one.
          const ULONG_PTR picture = (orientSet != swapped) ? kPictureLongEdge : kPictureShortEdge;
          UiDrawImage(context, page, control, dc, &cell, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2,
                      picture, PICTURE_OVER_TARGET | PICTURE_CENTRE_X | PICTURE_CENTRE_Y, 0);
          break;
        }
        case kColumnMedia:
          if (items) ValueName(context, page, kCtlMedia, TrayItem(kItemTrayMedia, tray), value);
          DrawCentred(dc, cell.left, rect, cell, value);
          break;
        default:
          break;
      }
    }
    // Columns narrower than the row leave a strip on the right that no cell has painted; without
    // this fill it would keep old pixels, such as a former selection colour.
    if (left < rect.right) FillSolid(dc, {left, rect.top, rect.right, rect.bottom}, background);
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBack);
  }
  DrawFocus(item);
  return 1;
}

INT TrayListChanged(DriverContext *context, PageRecord *page, ControlRecord *control, const NMLISTVIEW *change) {
  FeatureNotifyReload(context);
  // Moving the selection raises one notification for the row that loses it and another for the row
  // that gains it. Just the latter has the selected bit in its new state, and it alone may change
  // the tray.
  if (!(change->uNewState & LVIS_SELECTED)) return 1;
  // The row's own parameter when the row can be read, else the one the notification carries.
  HWND list = WindowOf(page, control, kCtlTrayList);
  WCHAR text[WORK_TEXT_CHARS];
  LPARAM param = change->lParam;
  if (list && change->iItem >= 0) ReadTrayRow(list, change->iItem, text, &param);
  const WORD valueId = (WORD)param;
  // A notice for the tray already current ends here, which avoids a needless refresh when rows are
  // inserted or another state bit of the selected row changes.
  if (!valueId || valueId == (WORD)CtlGetUiValue(context, control)) return 1;
  // Only listed trays carry a parameter; a tray without items is never listed.
  if (!TrayNumberHasItems(TrayNumberFromValue(valueId))) return 1;
  // The value has to be stored before ShowTray, since SelectedTray reads it to find the tray whose
  // items are shown.
  CtlSetUiValue(context, control, valueId);
  ShowTray(context, page, SelectedTray(context, page));
  PageRefresh(context, page, 0);
  return 1;
}

INT TrayListMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return InitTrayList(context, page, control);
    case WM_DRAWITEM:
      return DrawTrayRow(context, page, control, (const DRAWITEMSTRUCT *)lParam);
    case WM_NOTIFY: {
      const NMHDR *header = (const NMHDR *)lParam;
      if (header && header->code == LVN_ITEMCHANGED)
        return TrayListChanged(context, page, control, (const NMLISTVIEW *)lParam);
      return 1;
    }
    case WM_COMMAND:
      return 1;
    default:
      return 0;
  }
}

// ---- The tray controls.

INT TrayComboCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam,
                     WORD family) {
  if (HIWORD(wParam) != CBN_SELCHANGE) return 0;
  // The dispatch comes first so that the control holds the new choice when its value is copied to
  // the selected tray's item of `family`, paper or media. With no usable tray nothing is copied,
  // and the list is merely repainted.
  CtlDispatchCommand(context, page, control, wParam, lParam);
  const LONG tray = SelectedTray(context, page);
  if (tray >= 0) ItemSetUiValueById(context, TrayItem(family, tray), CtlGetUiValue(context, control));
  Repaint(context, page, kCtlTrayList);
  return 1;
}

INT OrientationMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam) {
  const bool command = message == WM_COMMAND;
  if (command) CtlDispatchCommand(context, page, control, wParam, lParam);
  const ULONGLONG portrait = CtlGetUiValue(context, CtlFindById(context, page, kCtlPortrait));
  const ULONGLONG v = portrait == kCtlPortrait ? 0 : 1;
  const LONG tray = SelectedTray(context, page);
  if (tray >= 0) {
    const WORD item = TrayItem(kItemTrayOrient, tray);
    // Painting a radio also brings the item into line with the buttons, but writes and repaints
    // only on a difference; otherwise every paint would invalidate the tray list anew. A command
    // stores the value in any case.
    if (command || ItemGetUiValueById(context, item, nullptr) != v) {
      ItemSetUiValueById(context, item, v);
      Repaint(context, page, kCtlTrayList);
    }
  }
  // A paint message is reported as not handled, so that the button's own drawing still takes
  // place.
  if (!command) return 0;
  SheetChanged(page);
  PageRefresh(context, page, 1);
  return 1;
}

INT TrayLockCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  CtlDispatchCommand(context, page, control, wParam, lParam);
  const LONG tray = SelectedTray(context, page);
  if (tray >= 0) ItemSetUiValueById(context, TrayItem(kItemTrayLock, tray), CtlGetUiValue(context, control));
  Repaint(context, page, kCtlTrayList);
  return 1;
}

INT DefaultCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  // The dispatched command runs before anything else because the option lines and the tray rows
  // are redrawn from the item values it leaves behind.
  CtlDispatchCommand(context, page, control, wParam, lParam);
  SheetChanged(page);
  Repaint(context, page, kCtlOptionList);
  RebuildTrayList(context, page);
  PageRefresh(context, page, 1);
  return 1;
}

}  // namespace

INT OptionsOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *) {
  if (!page || page->pageId != kPageOptions) return 0;
  return OptionsPageOnMessage(context, page, control, message, wParam, lParam);
}

BOOL OptionsTakesPage(WORD pageId, UINT) { return pageId == kPageOptions; }

INT OptionsPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  // For these two messages the low word of wParam is the id of the control concerned, so those
  // meant for other controls of the page are turned away. Other messages, such as WM_DRAWITEM, are
  // taken as belonging to the `control` passed in.
  if ((message == WM_COMMAND || message == WM_NOTIFY) && LOWORD(wParam) != control->controlId) return 0;
  switch (control->controlId) {
    case kCtlOptionList:
      return OptionListMessage(context, page, control, message, wParam, lParam);
    case kCtlTrayList:
      return TrayListMessage(context, page, control, message, lParam);
    case kCtlPaper:
      return message == WM_COMMAND ? TrayComboCommand(context, page, control, wParam, lParam, kItemTrayPaper) : 0;
    case kCtlMedia:
      return message == WM_COMMAND ? TrayComboCommand(context, page, control, wParam, lParam, kItemTrayMedia) : 0;
    case kCtlPortrait:
    case kCtlLandscape:
      if (message != WM_COMMAND && message != WM_PAINT) return 0;
      return OrientationMessage(context, page, control, message, wParam, lParam);
    case kCtlTrayLock:
      return message == WM_COMMAND ? TrayLockCommand(context, page, control, wParam, lParam) : 0;
    case kCtlDefault:
      return message == WM_COMMAND ? DefaultCommand(context, page, control, wParam, lParam) : 0;
    default:
      return 0;
  }
}

DWORD OptionsApplyGroups(DriverContext *context, const OptionRule *clicked) {
  if (!context) return 0;
  const DWORD code = ModelCode(context);
  DWORD result = 0;
  // For each checked rule with a group, at least one line of the group should be checked too; if
  // none is, one gets checked here. The table is walked once, in order, so a line checked on the
  // way can bring its own group into play only if its rule stands further down.
  for (const OptionRule *rule = OptionsGetRuleTable(code); rule && rule->rowId; rule++) {
    if (!rule->group || !LineChecked(context, rule)) continue;
    bool anyChecked = false;
    for (const OptionGroupEntry *entry = rule->group; entry->marker && !anyChecked; entry++)
      anyChecked = LineChecked(context, OptionsFindRule(entry->rowId, code));
    if (anyChecked || !rule->group[0].marker) continue;
    const OptionRule *target = OptionsFindRule(rule->group[0].rowId, code);
    // The clicked line is not switched back on. If the user unchecks A in a group of A and B, B is
    // checked instead; in a group of A alone nothing is checked. The second entry also steps in
    // when the first has no rule for this model, and entries beyond it are not tried.
    if ((!target || target == clicked) && rule->group[1].marker) target = OptionsFindRule(rule->group[1].rowId, code);
    if (!target || target == clicked) continue;
    // Only the target's own items are set, its check list is not applied. The caller learns
    // through the result bits what has to be redrawn.
    CheckLine(context, target);
    if (target->rebuild) result |= 1;
    if (target->repaint) result |= 2;
  }
  return result;
}
