// The choice-list kinds: the combo box (43), the owner-drawn combo box (48), the list box (42)
// and the owner-drawn picture list (47). Each entry carries a model value id of the control's
// node in its item data; its text is the string of that id.
#include "ui64/pages/choice_lists.h"

#include <wchar16.h>

#include "core/catalogue/item_types.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "rules/rule_eval.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/pages/tooltips.h"

namespace {

constexpr SHORT KIND_DRAWN_COMBO = 48;
constexpr WORD CTL_STATE_DISABLED = 0xc;
// Options walked at most: a sound model ends its lists long before.
constexpr LONG kMaxOptions = 0x7fff;
static constexpr WCHAR kInformationCaption[] = W("Information");
// A picture-list entry's image: transparent over the entry's fill.
constexpr DWORD kPictureEntryFlags = 0x9;

// The list messages of the two families.
struct ListMessages {
  UINT reset, add, setData, getData, count, getSel, setSel, textLength, text;
};
static constexpr ListMessages kComboMessages = {CB_RESETCONTENT, CB_ADDSTRING,    CB_SETITEMDATA,
                                                CB_GETITEMDATA,  CB_GETCOUNT,     CB_GETCURSEL,
                                                CB_SETCURSEL,    CB_GETLBTEXTLEN, CB_GETLBTEXT};
static constexpr ListMessages kListMessages = {LB_RESETCONTENT, LB_ADDSTRING,  LB_SETITEMDATA,
                                               LB_GETITEMDATA,  LB_GETCOUNT,   LB_GETCURSEL,
                                               LB_SETCURSEL,    LB_GETTEXTLEN, LB_GETTEXT};

bool IsDisabled(const ControlRecord *control) { return (control->state & CTL_STATE_DISABLED) != 0; }

WCHAR *TextBuffer(DriverContext *context) { return context->workArea->text; }

// The first option of a list node, or null.

// A value of the control's item as a combo box's entries' data compare with it: the low 16 bits
// for 16-bit items, else the whole 32-bit value.
ULONGLONG ComboComparable(const ControlRecord *control, ULONGLONG value) {
  const DWORD kind = control->item ? ItemTypeGetKind(control->item->type) : 0;
  if (kind == ITEM_KIND_I16 || kind == ITEM_KIND_U16) return value & 0xffff;
  return value & 0xffffffff;
}

ULONGLONG ComparableValue(DriverContext *context, const ControlRecord *control) {
  return ComboComparable(control, ItemGetUiValue(context, control->item));
}

// The first entry whose data is `value`, or -1.
LRESULT FindEntry(HWND window, const ListMessages &m, ULONGLONG value) {
  const LRESULT count = SendMessageW(window, m.count, 0, 0);
  for (LRESULT i = 0; i < count; i++)
    if ((ULONGLONG)(DWORD)SendMessageW(window, m.getData, (WPARAM)i, 0) == value) return i;
  return -1;
}

// Selects the entry whose data is `value` unless it is selected; without one, clears the
// selection when `clear`.
void SelectValue(ControlRecord *control, const ListMessages &m, ULONGLONG value, bool clear) {
  const LRESULT index = FindEntry(control->window, m, value);
  if (index < 0) {
    if (clear) SendMessageW(control->window, m.setSel, (WPARAM)-1, 0);
    return;
  }
  if (SendMessageW(control->window, m.getSel, 0, 0) != index) SendMessageW(control->window, m.setSel, (WPARAM)index, 0);
}

// Whether picking `value` only shows the control's information text: the option is inactive,
// the control greys such options and names a text.
bool IsRefusedHiddenChoice(DriverContext *context, const ControlRecord *control, WORD value) {
  const ChoiceExtra *extra = (const ChoiceExtra *)CtlGetExtra(control, CHOICE_EXTRA_KIND);
  return extra && extra->hiddenChoice && control->infoStringId && RuleIsHidden(control->node, value, context);
}

// Shows the information text of a refused hidden choice, then selects the entry whose data is
// `value` again; without such an entry nothing stays selected.
void RefuseHiddenChoice(DriverContext *context, ControlRecord *control, const ListMessages &m, ULONGLONG value) {
  WCHAR *text = TextBuffer(context);
  ResLoadString(context, control->infoStringId, text, WORK_TEXT_CHARS, TRUE);
  MessageBoxW(control->window, text, kInformationCaption, MB_ICONINFORMATION | MB_OK);
  SendMessageW(control->window, m.setSel, (WPARAM)FindEntry(control->window, m, value), 0);
}

// The selected entry's value id, or -1 without a selection.
LONGLONG SelectedValue(HWND window, const ListMessages &m) {
  const LRESULT index = SendMessageW(window, m.getSel, 0, 0);
  if (index < 0) return -1;
  return (DWORD)SendMessageW(window, m.getData, (WPARAM)index, 0);
}

// The colour of a list entry's background by the control's and the entry's state.
int BackgroundColourIndex(const ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (IsDisabled(control)) return COLOR_BTNFACE;
  return (item->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW;
}

// Draws picture `pictureId` into the square at the item's left edge, the item's DC standing in
// for the paint in progress.
void DrawLeftSquare(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item,
                    DWORD pictureId) {
  const LONG height = item->rcItem.bottom - item->rcItem.top;
  RECT square = {item->rcItem.left, item->rcItem.top, item->rcItem.left + height, item->rcItem.bottom};
  HDC &paintDC = context->workArea->pages.paintDC;
  HDC saved = paintDC;
  paintDC = item->hDC;
  UiDrawPicture(context, page, control, nullptr, &square, pictureId, PICTURE_OVER_TARGET, 0);
  paintDC = saved;
}

// Draws an entry's text clipped to the item, at `x`, vertically centred, over the background.
void DrawEntryText(const DRAWITEMSTRUCT *item, LONG x, LPCWSTR text) {
  SIZE extent = {};
  const int length = (int)WcsLen(text);
  GetTextExtentPoint32W(item->hDC, text, length, &extent);
  const LONG y = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - extent.cy) / 2;
  ExtTextOutW(item->hDC, x, y, ETO_CLIPPED | ETO_OPAQUE, &item->rcItem, text, (UINT)length, nullptr);
}

// Draws a text entry of a combo box or a text list: a hidden option greyed behind its mark, any
// other option coloured by state, with the value's picture when `valueImages` finds one.
void DrawTextEntry(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item,
                   LPCWSTR text, bool valueImages) {
  const WORD value = (WORD)item->itemData;
  const LONG height = item->rcItem.bottom - item->rcItem.top;
  const ChoiceExtra *extra = (const ChoiceExtra *)CtlGetExtra(control, CHOICE_EXTRA_KIND);
  if (extra && extra->hiddenChoice && extra->markImageId && RuleIsHidden(control->node, value, context)) {
    SetTextColor(item->hDC, GetSysColor(COLOR_GRAYTEXT));
    DrawEntryText(item, item->rcItem.left + height, text);
    DrawLeftSquare(context, page, control, item, extra->markImageId);
    return;
  }
  int colour = COLOR_MENUTEXT;
  if (IsDisabled(control))
    colour = COLOR_GRAYTEXT;
  else if (item->itemState & ODS_SELECTED)
    colour = COLOR_HIGHLIGHTTEXT;
  SetTextColor(item->hDC, GetSysColor(colour));
  const WORD image = valueImages ? CtlGetValueImageId(control, value) : 0;
  if (image) {
    DrawEntryText(item, item->rcItem.left + height, text);
    DrawLeftSquare(context, page, control, item, image);
  } else {
    DrawEntryText(item, item->rcItem.left, text);
  }
}

bool AsksForDrawing(const DRAWITEMSTRUCT *item) {
  return item->itemAction == ODA_DRAWENTIRE || item->itemAction == ODA_SELECT;
}

// Shows the tooltip of a dropped-down combo's selected entry beside the list, in page coordinates.
void ShowEntryTooltip(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (!page->window) return;
  RECT box = {};
  GetWindowRect(control->window, &box);
  MapWindowPoints(nullptr, page->window, (POINT *)&box, 2);
  UiUpdateTooltip(context, control, page->window, box.right, item->rcItem.top + box.bottom, (LONG)item->itemID);
}

}  // namespace

namespace {

// What a fill learnt of the list it made: the entries it added, and, while each went to the end
// of the list in turn (an unsorted list), the value id of each of the first kKept.
struct FilledEntries {
  static constexpr LONG kKept = 64;
  WORD values[kKept];
  LONG count = 0;
  bool inOrder = true;

  void Added(LRESULT index, WORD valueId) {
    if (index != count || count >= kKept) inOrder = false;
    if (inOrder) values[count] = valueId;
    count++;
  }
  // The first entry whose data is `value`; -1 none. Only while inOrder.
  LRESULT Find(ULONGLONG value) const {
    for (LONG i = 0; i < count; i++)
      if ((ULONGLONG)values[i] == value) return i;
    return -1;
  }
};

// The fill of CtlFillWithOptions. The list holds nothing but what the fill adds, so the entries
// it has are counted here rather than asked for.
void FillWithOptions(DriverContext *context, ControlRecord *control, BOOL combo, BOOL withText, LONG maxEntries,
                     FilledEntries &filled) {
  const ListMessages &m = combo ? kComboMessages : kListMessages;
  SendMessageW(control->window, m.reset, 0, 0);
  const UiNode *node = control->node;
  LONG walked = 0;
  for (const UiOption *option = ModelGetFirstOption(context, node); option && walked < kMaxOptions;
       option = ModelGetNextOption(context, node, option), walked++) {
    if (maxEntries >= 0 && filled.count >= maxEntries) break;
    const ExclusiveOption *entries = nullptr;
    const WORD valueId = ModelGetOptionValueId(context, node, option, &entries);
    if (!valueId) break;
    if (entries && RuleIsDisabled(node, valueId, context)) continue;
    WCHAR *text = TextBuffer(context);
    text[0] = 0;
    if (withText) ResLoadString(context, valueId, text, WORK_TEXT_CHARS, TRUE);
    const LRESULT index = SendMessageW(control->window, m.add, 0, (LPARAM)text);
    if (index < 0) continue;
    SendMessageW(control->window, m.setData, (WPARAM)index, (LPARAM)valueId);
    filled.Added(index, valueId);
  }
}

}  // namespace

void CtlFillWithOptions(DriverContext *context, ControlRecord *control, BOOL combo, BOOL withText, LONG maxEntries) {
  FilledEntries filled;
  FillWithOptions(context, control, combo, withText, maxEntries, filled);
}

void CtlDrawEntryFocus(const DRAWITEMSTRUCT *item) {
  if (item->itemAction == ODA_FOCUS || (item->itemState & ODS_FOCUS)) DrawFocusRect(item->hDC, &item->rcItem);
}

INT CtlAnswerListColour(DriverContext *context, PageRecord *page, ControlRecord *control, LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  if (!control->window || (HWND)lParam != control->window || !page->window) return 0;
  const HGDIOBJ brush = IsDisabled(control) ? context->workArea->gdiObjects[0] : GetStockObject(WHITE_BRUSH);
  SetWindowLongPtrW(page->window, DWLP_MSGRESULT, (LONG_PTR)brush);
  return 1;
}

BOOL CtlReadEntryText(HWND window, BOOL combo, LONG index, LPWSTR buffer, INT capacity) {
  if (!buffer || capacity <= 0) return FALSE;
  buffer[0] = 0;
  const ListMessages &m = combo ? kComboMessages : kListMessages;
  const LRESULT length = SendMessageW(window, m.textLength, (WPARAM)index, 0);
  if (length < 0 || length >= capacity) return FALSE;
  if (SendMessageW(window, m.text, (WPARAM)index, (LPARAM)buffer) < 0) {
    buffer[0] = 0;
    return FALSE;
  }
  return TRUE;
}

INT CtlComboFill(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!context || !context->workArea || !control || !control->item || !control->window) return 0;
  FilledEntries filled;
  FillWithOptions(context, control, TRUE, TRUE, -1, filled);
  if (!filled.inOrder) return CtlRefreshComboSelection(context, page, control);
  // The selection as CtlRefreshComboSelection makes it, from the entries the fill knows: the
  // emptied list has no selection, so an entry found is selected and none found clears it.
  const LRESULT index = filled.Find(ComparableValue(context, control));
  SendMessageW(control->window, CB_SETCURSEL, (WPARAM)index, 0);
  return 0;
}

INT CtlRefreshComboSelection(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->item || !control->window) return 0;
  SelectValue(control, kComboMessages, ComparableValue(context, control), true);
  return 0;
}

INT CtlDrawnComboRefresh(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->item || !control->window) return 0;
  if (!(control->item->state & ITEM_STATE_CHANGE_MASK)) return 0;
  SelectValue(control, kComboMessages, ComparableValue(context, control), false);
  return 0;
}

INT CtlComboCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!context || !context->workArea || !page || !control || !control->window) return 0;
  if (HIWORD(wParam) != CBN_SELCHANGE) return 0;
  if (page->pageId != context->currentPageId) return 0;
  const ULONGLONG old = CtlGetUiValue(context, control);
  const LONGLONG value = SelectedValue(control->window, kComboMessages);
  if (value < 0) return 0;
  if (IsRefusedHiddenChoice(context, control, (WORD)value)) {
    RefuseHiddenChoice(context, control, kComboMessages, ComboComparable(control, old));
    return 1;
  }
  if ((ULONGLONG)value == old) {
    CtlApplyChange(context, page, control, (ULONGLONG)value, 0);
    return 1;
  }
  CtlApplyValue(context, page, control, (ULONGLONG)value);
  if (CtlGetUiValue(context, control) != old) {
    NotifyControl record = {control};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_COMBO_CHANGED, &record);
  }
  return 1;
}

INT CtlDrawnComboDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                      LPARAM lParam) {
  if (message != WM_DRAWITEM || !context || !context->workArea || !page || !control) return 0;
  const DRAWITEMSTRUCT *item = (const DRAWITEMSTRUCT *)lParam;
  if (!item || !item->hDC) return 0;
  if (AsksForDrawing(item)) {
    const COLORREF background = GetSysColor(BackgroundColourIndex(control, item));
    const COLORREF previous = SetBkColor(item->hDC, background);
    if ((item->itemState & ODS_SELECTED) && !IsDisabled(control) && control->window &&
        SendMessageW(control->window, CB_GETDROPPEDSTATE, 0, 0))
      ShowEntryTooltip(context, page, control, item);
    WCHAR *text = TextBuffer(context);
    if (item->itemID == (UINT)-1 || !CtlReadEntryText(item->hwndItem, TRUE, (LONG)item->itemID, text, WORK_TEXT_CHARS))
      text[0] = 0;
    DrawTextEntry(context, page, control, item, text, true);
    SetTextColor(item->hDC, GetSysColor(COLOR_MENUTEXT));
    SetBkColor(item->hDC, previous);
  }
  CtlDrawEntryFocus(item);
  return 1;
}

INT CtlListFill(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !context->workArea || !control || !control->item || !control->window) return 0;
  CtlFillWithOptions(context, control, FALSE, TRUE, -1);
  return 0;
}

INT CtlRefreshListSelection(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !control || !control->item || !control->window) return 0;
  SelectValue(control, kListMessages, ItemGetUiValue(context, control->item) & 0xffffffff, true);
  return 0;
}

INT CtlListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!context || !context->workArea || !control || !control->window) return 0;
  if (HIWORD(wParam) != LBN_SELCHANGE) return 0;
  const LONGLONG value = SelectedValue(control->window, kListMessages);
  if (value < 0) return 0;
  const ULONGLONG current = CtlGetUiValue(context, control);
  if ((ULONGLONG)value == current) return 0;
  if (IsRefusedHiddenChoice(context, control, (WORD)value)) {
    RefuseHiddenChoice(context, control, kListMessages, current & 0xffffffff);
    return 1;
  }
  CtlApplyValue(context, page, control, (ULONGLONG)value);
  return 1;
}

INT CtlPictureListFill(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!context || !context->workArea || !control || !control->item || !control->window) return 0;
  CtlFillWithOptions(context, control, FALSE, FALSE, -1);
  CtlRefreshListSelection(context, page, control);
  return 0;
}

INT CtlPictureListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                       LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  if (message == WM_CTLCOLORLISTBOX) return CtlAnswerListColour(context, page, control, lParam);
  if (message != WM_DRAWITEM) return 0;
  const DRAWITEMSTRUCT *item = (const DRAWITEMSTRUCT *)lParam;
  if (!item || !item->hDC) return 0;
  if (AsksForDrawing(item) && item->itemData) {
    const COLORREF background = GetSysColor(BackgroundColourIndex(control, item));
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    // A list without strings of its own answers LB_GETTEXT with the entry's item data, never a
    // text: its entries show their pictures, as the picture lists' do.
    const bool hasStrings = (GetWindowLongPtrW(item->hwndItem, GWL_STYLE) & LBS_HASSTRINGS) != 0;
    if ((control->flags & CTL_FLAG_PICTURE_LIST) || !hasStrings) {
      COLORREF &pictureBackground = context->workArea->pictures.background;
      const COLORREF saved = pictureBackground;
      pictureBackground = background;
      UiDrawImage(context, page, control, item->hDC, &item->rcItem, item->rcItem.left, item->rcItem.top,
                  (ULONG_PTR)(WORD)item->itemData, kPictureEntryFlags, 0);
      pictureBackground = saved;
    } else {
      const COLORREF previous = SetBkColor(item->hDC, background);
      WCHAR *text = TextBuffer(context);
      if (!CtlReadEntryText(item->hwndItem, FALSE, (LONG)item->itemID, text, WORK_TEXT_CHARS)) text[0] = 0;
      DrawTextEntry(context, page, control, item, text, false);
      SetTextColor(item->hDC, GetSysColor(COLOR_MENUTEXT));
      SetBkColor(item->hDC, previous);
    }
  }
  CtlDrawEntryFocus(item);
  return 1;
}
