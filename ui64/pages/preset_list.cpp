// The preset icon list (kind 50), whose entries are the stored presets, each drawn as the page
// picture the preset would give with its name below; and the toggle list (kind 49), a column of
// check marks each switching one one-bit item.
#include "ui64/pages/preset_list.h"

#include <prsht.h>
#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "rules/rule_eval.h"
#include "storage/presets.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/change_marks.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/ui/messages.h"

namespace {

constexpr WORD CTL_STATE_DISABLED = 0xc;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The name band below an entry's picture is the text height plus this.
constexpr LONG kNameBandPadding = 4;
constexpr WORD ITEM_HIDDEN_FUNC_13 = 362;  // zdmHiddenFunc13
constexpr WORD ITEM_HIDDEN_FUNC_14 = 363;  // zdmHiddenFunc14
// The settings a selected entry shows as they are rather than as its preset holds them.
static constexpr WORD kKeptForSelection[] = {
    13,  // dmDefaultSource
    54,  // zdmMediaType
    53,  // zdmOutputTrayID
    15,  // dmColor
};
constexpr DWORD kKeptCount = sizeof kKeptForSelection / sizeof kKeptForSelection[0];
static constexpr WCHAR kNameSuffix[] = W("Name");
static constexpr WCHAR kCommentSuffix[] = W("Comment");

bool IsDisabled(const ControlRecord *control) { return (control->state & CTL_STATE_DISABLED) != 0; }

bool AsksForDrawing(const DRAWITEMSTRUCT *item) {
  return item->itemAction == ODA_DRAWENTIRE || item->itemAction == ODA_SELECT;
}

void FillWith(HDC dc, const RECT *rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, rect, brush);
  DeleteObject(brush);
}

// The page that holds `control`, or null.
PageRecord *PageOfControl(DriverContext *context, const ControlRecord *control) {
  PageRowTable *pages = context->pageTable;
  for (ULONGLONG i = 0; pages && i < pages->count; i++) {
    PageRecord *page = &pages->rows[i];
    if (control >= page->controls && control < page->controls + page->controlCount) return page;
  }
  return nullptr;
}

// Loads the preset whose key is the text of entry `index`; FALSE when the entry has no key.
BOOL LoadEntryPreset(DriverContext *context, HWND list, LONG index, DWORD *message) {
  WCHAR key[PRESET_KEY_CHARS];
  if (!CtlReadEntryText(list, FALSE, index, key, PRESET_KEY_CHARS)) return FALSE;
  const DWORD raised = PresetLoadByKey(context, key);
  if (message) *message = raised;
  return TRUE;
}

// Draws the entry's name centred in the band at the item's bottom and the buddy picture above it.
void DrawPresetEntry(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  HDC dc = item->hDC;
  COLORREF background = kWhite;
  COLORREF textColour = kBlack;
  if (IsDisabled(control)) {
    background = GetSysColor(COLOR_BTNFACE);
    textColour = GetSysColor(COLOR_GRAYTEXT);
  } else if (item->itemState & ODS_SELECTED) {
    background = GetSysColor(COLOR_HIGHLIGHT);
    textColour = GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  COLORREF &pictureBackground = context->workArea->pictures.background;
  const COLORREF savedBackground = pictureBackground;
  pictureBackground = background;

  WCHAR *name = context->workArea->text;
  PresetReadListEntryText(context, item->hwndItem, (LONG)item->itemID, PRESET_ENTRY_NAME, name);
  HFONT font = page->window ? (HFONT)SendMessageW(page->window, WM_GETFONT, 0, 0) : nullptr;
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  SIZE extent = {};
  UiMeasureText(dc, nullptr, &extent);

  FillWith(dc, &item->rcItem, background);
  RECT band = item->rcItem;
  band.top = band.bottom - (extent.cy + kNameBandPadding);
  if (band.top < item->rcItem.top) band.top = item->rcItem.top;
  RECT text = band;
  text.top += kNameBandPadding / 2;
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, textColour);
  DrawTextW(dc, name, -1, &text, DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);

  ControlRecord *buddy = control->buddy ? CtlFindById(context, nullptr, (WORD)control->buddy) : nullptr;
  if (buddy) {
    RECT picture = {item->rcItem.left, item->rcItem.top, item->rcItem.right, band.top};
    CtlPaintPicture(context, PageOfControl(context, buddy), buddy, dc, &picture);
  }
  pictureBackground = savedBackground;
}

// The item id the toggle list's entry `index` switches; 0 past the record's count.
WORD ToggleItemAt(const ControlRecord *control, LONG index) {
  const ToggleListRecord *record = (const ToggleListRecord *)control->extra;
  if (!record || index < 0 || index >= (LONG)record->count) return 0;
  return record->itemIds[index];
}

void DrawToggleEntry(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  HDC dc = item->hDC;
  const WORD itemId = ToggleItemAt(control, (LONG)item->itemID);
  const bool set = itemId && ItemGetUiValueById(context, itemId, nullptr) != 0;
  const WORD value = (WORD)item->itemData;
  const bool disabled = IsDisabled(control) || RuleIsHidden(control->node, value, context);
  WORD image = set ? TOGGLE_IMAGE_SET : TOGGLE_IMAGE_CLEAR;
  if (disabled) image = set ? TOGGLE_IMAGE_SET_DISABLED : TOGGLE_IMAGE_CLEAR_DISABLED;

  const COLORREF background = GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW);
  FillWith(dc, &item->rcItem, background);
  WCHAR *text = context->workArea->text;
  ResLoadString(context, value, text, WORK_TEXT_CHARS, TRUE);
  const int length = (int)WcsLen(text);
  SIZE extent = {};
  UiMeasureText(dc, nullptr, &extent);
  const LONG lineHeight = extent.cy;
  GetTextExtentPoint32W(dc, text, length, &extent);
  const COLORREF oldColour = SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
  const COLORREF oldBack = SetBkColor(dc, background);
  const LONG y = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - extent.cy) / 2;
  ExtTextOutW(dc, item->rcItem.left + 2 * lineHeight, y, ETO_CLIPPED | ETO_OPAQUE, &item->rcItem, text, (UINT)length,
              nullptr);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldColour);
  UiDrawImage(context, page, control, dc, &item->rcItem, item->rcItem.left, item->rcItem.top, image,
              PICTURE_OVER_TARGET, 0);
}

// Space or a click: switches the selected entry's item and marks the sheet changed.
void ToggleSelected(DriverContext *context, PageRecord *page, ControlRecord *control) {
  const LRESULT index = SendMessageW(control->window, LB_GETCURSEL, 0, 0);
  if (index >= 0 && !IsDisabled(control)) {
    const WORD itemId = ToggleItemAt(control, (LONG)index);
    if (itemId) {
      const ULONGLONG value = ItemGetUiValueById(context, itemId, nullptr);
      ItemSetUiValueById(context, itemId, value ? 0 : 1);
      InvalidateRect(control->window, nullptr, TRUE);
    }
  }
  if (page->window) SendMessageW(GetParent(page->window), PSM_CHANGED, (WPARAM)page->window, 0);
}

}  // namespace

void PresetReadListEntryText(DriverContext *context, HWND list, LONG index, DWORD kind, LPWSTR buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  if (!context || (kind != PRESET_ENTRY_NAME && kind != PRESET_ENTRY_COMMENT)) return;
  WCHAR key[PRESET_KEY_CHARS];
  if (!CtlReadEntryText(list, FALSE, index, key, PRESET_KEY_CHARS) || !key[0]) return;
  if (!WcsCatN(key, PRESET_KEY_CHARS, kind == PRESET_ENTRY_NAME ? kNameSuffix : kCommentSuffix)) return;
  IniGetString(IniGetPrinterSection(context), key, W(""), buffer, PRESET_TEXT_CHARS, PathGetUserSettingsFile(context));
}

INT CtlPresetListFill(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!context || !context->workArea || !control || !control->item || !control->window) return 0;
  CtlFillWithOptions(context, control, FALSE, TRUE, PresetGetCount(context));
  CtlRefreshListSelection(context, page, control);
  return 0;
}

INT CtlPresetListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM) {
  if (!context || !context->workArea || !page || !control || !control->window || !control->item) return 0;
  if (HIWORD(wParam) != LBN_SELCHANGE) return 0;
  const LRESULT index = SendMessageW(control->window, LB_GETCURSEL, 0, 0);
  if (index < 0) return 0;
  WCHAR key[PRESET_KEY_CHARS];
  if (!CtlReadEntryText(control->window, FALSE, (LONG)index, key, PRESET_KEY_CHARS)) return 0;
  const ULONGLONG value = (DWORD)SendMessageW(control->window, LB_GETITEMDATA, (WPARAM)index, 0);

  PresetSnapshotItems(context, nullptr, PRESET_SNAPSHOT_FREE);
  // A level that could not be pushed is not popped: the pop would take an older one.
  const bool pushed = DevmodeHistoryPush(context) != HISTORY_FAILED;
  DWORD message = PresetLoadByKey(context, key);
  if (message) UiShowWarning(context, page->window, (WORD)message);
  ItemSetUiValue(context, control->item, value);

  if (CtlApplyChange(context, page, control, value, 0)) {
    if (pushed) DevmodeHistoryPop(context, TRUE);
    MessageBeep(0xFFFFFFFF);
    message = 0;
    if (LoadEntryPreset(context, control->window, 0, &message)) {
      if (message) UiShowWarning(context, page->window, (WORD)message);
      ItemSetUiValue(context, control->item, (DWORD)SendMessageW(control->window, LB_GETITEMDATA, 0, 0));
    }
    if (ItemGetUiValueById(context, ITEM_HIDDEN_FUNC_13, nullptr) ||
        ItemGetUiValueById(context, ITEM_HIDDEN_FUNC_14, nullptr))
      PageRunNodeActions(context, page, control->node, control->eventCode);
    CtlRefreshListSelection(context, page, control);
  } else if (pushed) {
    DevmodeHistoryPop(context, FALSE);
  }
  PageRefresh(context, page, 1);
  return 1;
}

INT CtlPresetListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                      LPARAM lParam) {
  if (message != WM_DRAWITEM || !context || !context->workArea || !page || !control) return 0;
  const DRAWITEMSTRUCT *item = (const DRAWITEMSTRUCT *)lParam;
  if (!item || !item->hDC) return 0;
  if (AsksForDrawing(item)) {
    // The entry is drawn from its preset's settings, which are put back afterwards. With every
    // history level in use a push would drop the oldest one (the page's undo state), so the
    // entry is then drawn from the current settings.
    ChangeMarks kept;
    kept.Keep(context);
    const bool pushed = DevmodeHistoryGetDepth(context) < DEVMODE_HISTORY_DEPTH &&
                        DevmodeHistoryPush(context) == HISTORY_DONE;
    if (pushed) {
      ULONGLONG values[kKeptCount];
      for (DWORD i = 0; i < kKeptCount; i++) values[i] = ItemGetUiValueById(context, kKeptForSelection[i], nullptr);
      DWORD raised = 0;
      LoadEntryPreset(context, item->hwndItem, (LONG)item->itemID, &raised);
      // The entry of a broken file was dropped: told once, the next drawing finds it empty.
      if (raised) UiShowWarning(context, page->window, (WORD)raised);
      if ((item->itemState & ODS_SELECTED) && item->itemAction != ODA_SELECT)
        for (DWORD i = 0; i < kKeptCount; i++) ItemSetUiValueById(context, kKeptForSelection[i], values[i]);
      // Without a page the actions open no follow-up dialog.
      PageRunNodeActions(context, nullptr, control->node, control->eventCode);
    }
    if (item->itemData) DrawPresetEntry(context, page, control, item);
    if (pushed) DevmodeHistoryPop(context, TRUE);
    kept.Restore(context);
  }
  CtlDrawEntryFocus(item);
  return 1;
}

INT CtlToggleListMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                         LPARAM lParam) {
  if (!context || !context->workArea || !page || !control) return 0;
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT *item = (const DRAWITEMSTRUCT *)lParam;
      if (LOWORD(wParam) != control->controlId || !item || !item->hDC) return 0;
      if (AsksForDrawing(item) && item->itemData) DrawToggleEntry(context, page, control, item);
      CtlDrawEntryFocus(item);
      return 1;
    }
    case WM_CTLCOLORLISTBOX:
      return CtlAnswerListColour(context, page, control, lParam);
    case WM_CHAR:
      if (wParam == W(' ') && control->window) ToggleSelected(context, page, control);
      return 0;
    case WM_LBUTTONUP:
      if (control->window) ToggleSelected(context, page, control);
      return 0;
    default:
      return 0;
  }
}
