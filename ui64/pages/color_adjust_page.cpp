// The colour adjustment of the interface library: the adjustment controls of the user quality
// dialog (page 1021), its colour-balance dialog (page 1038) and the colour-matching page (page
// 4010) switched between the all-objects items and the items of text, line art or images; the
// user quality list of the print-quality page (page 1006); and the density dialog (page 4024)
// whose sample picture follows the three density levels.
//
// The sample picture of page 1038 is drawn with the six items its extra record names. Each
// rebinding column has its own copy of that record in the context's work area, so that two
// sheets open at once never redirect each other's sample.
#include "ui64/pages/color_adjust_page.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/devmode/public_fields.h"
#include "storage/quality_lists.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/change_marks.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/ui/resources.h"

namespace {

// Built-in function codes of the colour adjustment.
constexpr WORD kCommandRate = 1;            // BUILT_IN_FUNC_RATE, the paper geometry function
constexpr WORD kCommandReset = 100;         // BUILT_IN_FUNC_RESET
constexpr WORD kCommandText = 101;          // BUILT_IN_FUNC_TEXT
constexpr WORD kCommandFig = 102;           // BUILT_IN_FUNC_FIG
constexpr WORD kCommandPict = 103;          // BUILT_IN_FUNC_PICT
constexpr WORD kCommandTextReset = 104;     // BUILT_IN_FUNC_TEXT_R
constexpr WORD kCommandFigReset = 105;      // BUILT_IN_FUNC_FIG_R
constexpr WORD kCommandPictReset = 106;     // BUILT_IN_FUNC_PICT_R
constexpr WORD kCommandAll = 107;           // BUILT_IN_FUNC_ALL
constexpr WORD kCommandAllReset = 108;      // BUILT_IN_FUNC_ALL_R
constexpr WORD kCommandObject = 109;        // BUILT_IN_FUNC_OBJECT
constexpr WORD kCommandIcm = 110;           // BUILT_IN_FUNC_ICM
constexpr WORD kCommandDensityType = 308;   // BUILT_IN_FUNC_TONERSAVE_DENSITY_TYPE
constexpr WORD kCommandQualityList = 310;   // BUILT_IN_FUNC_QUALITY_CHG_LIST
constexpr WORD kCommandDefaultName = 311;   // BUILT_IN_FUNC_QUALITY_READ_DEFAULT_NAME
constexpr WORD kCommandQualitySave = 325;   // BUILT_IN_FUNC_QUALITY_WRITE_FILE

// Rebinding columns.
constexpr DWORD kColumnAll = 0, kColumnText = 1, kColumnLine = 2, kColumnImage = 3;
constexpr DWORD kColumns = 4;

// Pages.
constexpr WORD kPageUserQuality = 1021;  // ZVX_IDD_DIALOG_USER_QUALITY
constexpr WORD kPagePrintQuality = 1006;  // ZVX_IDD_PRINTQUALITY
constexpr WORD kPageSaveUser = 1033;      // ZVX_IDD_DIALOG_SAVE_USER
constexpr WORD kPageDensity = 4024;

// Controls.
constexpr WORD kCtlQualityMode = 2632;     // ZVX_IDC_USER_QUALITY_CHOICE_MODE
constexpr WORD kCtlIntent = 2574;          // ZVX_IDC_ICM_CHOICE_INTENT
constexpr WORD kCtlDensityType = 3029;     // ZVX_IDC_DENSITY_CHOICE_TYPE_DENSITY
constexpr WORD kCtlUseUser = 2133;         // ZVX_IDC_PRINTQUALITY_CHOICE_USER
constexpr WORD kCtlUserList = 2134;        // ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE
constexpr WORD kCtlUserButton = 2136;      // ZVX_IDC_PRINTQUALITY_BUTTON_USER
constexpr WORD kCtlPrintModeFirst = 2122;  // the print-mode radio group's first button
static constexpr WORD kPrintModeButtons[] = {2122, 2126, 2127, 2128};
constexpr WORD kCtlQualityName = 2281;     // ZVX_IDC_USER_QUALITY_EDIT_NAME
constexpr WORD kCtlSaveUserName = 2455;    // ZVX_IDC_SAVE_USER_EDIT_NAME
constexpr WORD kCtlSaveUserType = 2457;    // ZVX_IDC_SAVE_USER_CHOICE_USER_TYPE
constexpr WORD kCtlDensitySample = 3039;   // ZVX_IDC_DENSITY_BMP_SAMPLE
static constexpr WORD kDensityBars[] = {3032, 3035, 3038};

// Items.
constexpr WORD kItemAdjustMode = 128;    // zdmAdjustMode: 0 all objects, 1 by object
constexpr WORD kItemAdjustObject = 129;  // zdmAdjustObject: 0 text, 1 line art, 2 image
constexpr WORD kItemIcmType = 131;       // zdmICMType
constexpr WORD kItemIntent = 132;        // zdmICMIntent
static constexpr WORD kIntentByObject[] = {958, 959, 960};  // wdmICMIntentText, Line, Image
constexpr WORD kItemUseUserMacro = 176;    // zdmUseUserMacro
constexpr WORD kItemUserPrintMacro = 179;  // zdmUserPrintMacro: stored 32-39
constexpr WORD kItemUserSetName = 927;     // wdmUserSetName, shown by control 2281

// The user quality settings: stored 32-39 in item 179, value ids (and key strings) 135-142, and
// their pictures in the list and in the save dialog's type list.
constexpr ULONGLONG kUserMacroStoredFirst = 32;
constexpr LONG kUserQualityCount = 8;
constexpr WORD kUserQualityKeyFirst = 135;  // IDS_QUALITY_KEY1
constexpr LONG kPictureUserFirst = 6137;
constexpr LONG kPictureUserDisabledFirst = 6152;

// The density sample: which item each part of the picture follows, and the lightness offset of
// each level.
struct DensityPart {
  WORD picture;
  WORD item;
};
static constexpr DensityPart kDensityParts[] = {
    {6982, 604},  // zdmTonerSaveDensityText
    {7668, 605},  // zdmTonerSaveDensityLine
    {6990, 606},  // zdmTonerSaveDensityImage
};
static constexpr ULONGLONG kDensityOffsets[] = {25, 13, 0};  // levels 0, 1, 2

constexpr UINT kNotifyTone = 56;
constexpr UINT kNotifyReversed = 58;

// Pages, controls and items per object of the adjustment controls, in the order they are bound.
static constexpr ColorRebindRow kRebindRows[] = {
    {1021, 2258, 137, 967, 968, 969},     // ZVX_IDC_USER_QUALITY_CHOICE_DITHERING, zdmDitherType
    {1021, 2256, 133, 961, 962, 963},     // ZVX_IDC_USER_QUALITY_CHOICE_ICMMODE, zdmColorMatchingMode
    {1021, 2260, 134, 964, 965, 966},     // ZVX_IDC_USER_QUALITY_CHOICE_GLAYMODE, zdmColorMode
    {1021, 2574, 132, 958, 959, 960},     // ZVX_IDC_ICM_CHOICE_INTENT, zdmICMIntent
    {1021, 2820, 163, 1043, 1059, 1075},  // ZVX_IDC_USER_OTHERS_CHOICE_COLORREVISION
    {1038, 2264, 138, 970, 971, 972},     // brightness scroll bar, zdmBrightness
    {1038, 2267, 139, 973, 974, 975},     // contrast
    {1038, 2270, 140, 976, 977, 978},     // saturation
    {1038, 2273, 141, 979, 980, 981},     // colour balance red
    {1038, 2275, 142, 982, 983, 984},     // colour balance green
    {1038, 2277, 143, 985, 986, 987},     // colour balance blue
    {1038, 2263, 138, 970, 971, 972},     // brightness edit
    {1038, 2266, 139, 973, 974, 975},     // contrast
    {1038, 2269, 140, 976, 977, 978},     // saturation
    {1038, 2272, 141, 979, 980, 981},     // colour balance red
    {1038, 2274, 142, 982, 983, 984},     // colour balance green
    {1038, 2276, 143, 985, 986, 987},     // colour balance blue
    {1038, 2249, 0, 0, 0, 0},             // ZVX_IDC_USER_QUALITY_SAMPLE, the sample picture
    {4010, 2256, 133, 961, 962, 963},
    {4010, 2574, 132, 958, 959, 960},
    {0, 0, 0, 0, 0, 0},
};
static_assert(sizeof(kRebindRows) / sizeof(kRebindRows[0]) == 21, "20 rows and the end row");

// The six items the sample picture is drawn with, per column: brightness, contrast, saturation,
// red, green, blue.
constexpr DWORD kSampleWords = 9;
constexpr DWORD kSampleFirstItemWord = 3;
static constexpr WORD kSampleItems[kColumns][6] = {
    {138, 139, 140, 141, 142, 143},
    {970, 973, 976, 979, 982, 985},
    {971, 974, 977, 980, 983, 986},
    {972, 975, 978, 981, 984, 987},
};
static_assert(sizeof(((WorkArea *)nullptr)->sampleExtras[0]) == kSampleWords * sizeof(WORD), "nine words a copy");

WORD ItemOfColumn(const ColorRebindRow &row, DWORD column) {
  switch (column) {
    case kColumnText:
      return row.text;
    case kColumnLine:
      return row.line;
    case kColumnImage:
      return row.image;
    default:
      return row.all;
  }
}

void MarkChanged(ItemRow *item) {
  if (item) item->state = (item->state & ~ITEM_STATE_CHANGE_MASK) | ITEM_STATE_CHANGED;
}

ControlRecord *FindOnPage(DriverContext *context, WORD pageId, WORD controlId) {
  const PageRecord *page = PageFindById(context, pageId);
  return page ? CtlFindById(context, page, controlId) : nullptr;
}

// The sample picture uses the column's own copy of its record, with the column's items.
void RebindSample(DriverContext *context, ControlRecord *control, DWORD column) {
  const WORD *record = (const WORD *)control->extra;
  if (!record || record[0] != EXTRA_PICTURE_TONES || !context->workArea) return;
  WORD *copy = context->workArea->sampleExtras[column];
  memmove(copy, record, kSampleWords * sizeof(WORD));
  for (DWORD w = kSampleFirstItemWord; w < kSampleWords; w++) copy[w] = kSampleItems[column][w - kSampleFirstItemWord];
  control->extra = copy;
}

// A combo whose item gets the UI value -1 and which loses its selection.
void ClearChoice(DriverContext *context, ControlRecord *control) {
  if (!control) return;
  if (control->item) ItemSetUiValue(context, control->item, (ULONGLONG)-1);
  if (control->window) SendMessageW(control->window, CB_SETCURSEL, (WPARAM)-1, 0);
}

void RunCommand(DriverContext *context, WORD code) { UiRunCommand(context, code); }

// 110: the intent combo follows the colour-matching type and, by object, the object edited.
void BindIntent(DriverContext *context) {
  RunCommand(context, kCommandReset);
  ControlRecord *intent = CtlFindById(context, nullptr, kCtlIntent);
  if (!intent || ItemGetValueById(context, kItemAdjustMode, nullptr) == 0) return;
  const ULONGLONG type = ItemGetValueById(context, kItemIcmType, nullptr);
  WORD item = 0;
  if (type == 0) {
    item = kItemIntent;
  } else if (type == 1 || type == 2) {
    const ULONGLONG object = ItemGetValueById(context, kItemAdjustObject, nullptr);
    if (object < sizeof(kIntentByObject) / sizeof(kIntentByObject[0])) item = kIntentByObject[object];
  }
  if (!item) return;
  if (ItemRow *row = ItemFindById(context, item)) {
    intent->item = row;
    MarkChanged(row);
  }
}

// A stored user print macro within 32-39 as the setting's index 0-7; -1 otherwise.
LONG UserMacroIndex(DriverContext *context) {
  const ULONGLONG stored = ItemGetValueById(context, kItemUserPrintMacro, nullptr);
  if (stored < kUserMacroStoredFirst || stored >= kUserMacroStoredFirst + kUserQualityCount) return -1;
  return (LONG)(stored - kUserMacroStoredFirst);
}

bool UsesUserMacro(DriverContext *context) { return ItemGetValueById(context, kItemUseUserMacro, nullptr) == 1; }

// 310: the list and the loaded setting follow the stored user print macro.
void FollowUserMacro(DriverContext *context) {
  PageRecord *page = PageFindById(context, kPagePrintQuality);
  ControlRecord *list = page ? CtlFindById(context, page, kCtlUserList) : nullptr;
  const LONG n = UserMacroIndex(context);
  if (!list || n < 0) return;
  if (list->window && SendMessageW(list->window, CB_GETCURSEL, 0, 0) != n)
    SendMessageW(list->window, CB_SETCURSEL, (WPARAM)n, 0);
  if (UsesUserMacro(context)) QualityLoadByIndex(context, n);
  PageRefresh(context, page, 1);
}

LONG ListSelection(const ControlRecord *list) {
  if (!list || !list->window) return -1;
  const LRESULT selection = SendMessageW(list->window, CB_GETCURSEL, 0, 0);
  return selection < 0 ? -1 : (LONG)selection;
}

bool IsDisabled(const ControlRecord *control) {
  return (control->state & 0xc) != 0 || (control->window && !IsWindowEnabled(control->window));
}

// The name of the user quality setting whose key string is `keyId`: the setting is loaded and
// its name read, then the devmode and the change marks are restored as they were.
void ReadEntryName(DriverContext *context, WORD keyId, LPWSTR name, DWORD capacity) {
  name[0] = 0;
  WCHAR key[QUALITY_KEY_CHARS] = {};
  ResLoadString(context, keyId, key, QUALITY_KEY_CHARS, FALSE);
  if (!key[0] || DevmodeHistoryGetDepth(context) >= DEVMODE_HISTORY_DEPTH) return;
  ChangeMarks kept;
  kept.Keep(context);
  if (DevmodeHistoryPush(context) != HISTORY_DONE) {
    kept.Restore(context);
    return;
  }
  QualityLoadByKey(context, key);
  ItemGetText(context, ItemFindById(context, kItemUserSetName), context->workArea->text);
  lstrcpynW(name, context->workArea->text, (int)capacity);
  DevmodeHistoryPop(context, TRUE);
  kept.Restore(context);
}

// One entry of the user quality list: its picture in a box at the left, its stored name beside.
INT DrawUserEntry(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item) {
  if (!item || !(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return 0;
  HDC dc = item->hDC;
  const LONG index = (LONG)item->itemID;
  if (item->itemData && dc && index >= 0) {
    const bool disabled = IsDisabled(control) || (item->itemState & ODS_DISABLED);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const int backgroundColour = disabled ? COLOR_BTNFACE : selected ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(dc, &item->rcItem, GetSysColorBrush(backgroundColour));

    const LONG height = item->rcItem.bottom - item->rcItem.top;
    RECT box = {item->rcItem.left, item->rcItem.top, item->rcItem.left + height + 10, item->rcItem.bottom};
    if (box.right > item->rcItem.right) box.right = item->rcItem.right;
    WorkArea *work = context->workArea;
    const HDC previousPaint = work->pages.paintDC;
    const COLORREF previousBackground = work->pictures.background;
    work->pages.paintDC = dc;
    work->pictures.background = GetSysColor(backgroundColour);
    const DWORD picture = (DWORD)((disabled ? kPictureUserDisabledFirst : kPictureUserFirst) + index);
    UiDrawPicture(context, page, control, nullptr, &box, picture, PICTURE_OVER_TARGET, 0);
    work->pictures.background = previousBackground;
    work->pages.paintDC = previousPaint;

    WCHAR name[WORK_TEXT_CHARS];
    ReadEntryName(context, (WORD)item->itemData, name, WORK_TEXT_CHARS);
    RECT text = {box.right, item->rcItem.top, item->rcItem.right, item->rcItem.bottom};
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, UiListRowColours(disabled, selected).text);
    DrawTextW(dc, name, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  if (dc && ((item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS))) DrawFocusRect(dc, &item->rcItem);
  return 1;
}

// Check box 2133: on loads the setting the list selects, off applies the print mode again.
INT OnUseUser(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED || !control->window) return 0;
  const bool checked = SendMessageW(control->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const bool stored = control->item && ItemGetValue(context, control->item) != 0;
  if (checked == stored) return 0;
  if (checked) {
    const LONG n = ListSelection(CtlFindById(context, page, kCtlUserList));
    if (n >= 0) QualityLoadByIndex(context, n);
  } else {
    const ULONGLONG ui = CtlGetUiValue(context, CtlFindById(context, page, kCtlPrintModeFirst));
    WORD id = kCtlPrintModeFirst;
    for (WORD button : kPrintModeButtons)
      if (ui == button) id = button;
    if (ControlRecord *button = CtlFindById(context, page, id))
      PageRunNodeActions(context, page, button->node, button->eventCode);
  }
  CtlDispatchCommand(context, page, control, wParam, lParam);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
  return 1;
}

// List 2134, a new selection: the setting is loaded and the list's item follows it.
INT OnUserSelected(DriverContext *context, PageRecord *page, ControlRecord *control) {
  const LONG n = ListSelection(control);
  if (n < 0) return 1;
  QualityLoadByIndex(context, n);
  const LRESULT data = SendMessageW(control->window, CB_GETITEMDATA, (WPARAM)n, 0);
  CtlApplyChange(context, page, control, (ULONGLONG)(DWORD)data, 1);
  PageRunNodeActions(context, page, control->node, control->eventCode);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
  return 1;
}

// Button 2136: the user quality dialogs edit the selected setting; once they were accepted the
// setting is saved under the type the save dialog chose.
INT OnUserButton(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return 0;
  ControlRecord *list = CtlFindById(context, page, kCtlUserList);
  const LONG selection = ListSelection(list);
  if (selection < 0) return 1;
  QualityLoadByIndex(context, selection);
  // Only a dialog this button opened may count as accepted.
  context->workArea->sheet.accepted = 0;
  CtlDispatchCommand(context, page, control, wParam, lParam);
  if (context->workArea->sheet.accepted != 1) return 1;
  RunCommand(context, kCommandRate);
  const LONGLONG n = (LONGLONG)CtlGetUiValue(context, CtlFindById(context, nullptr, kCtlSaveUserType)) - kPictureUserFirst;
  // Only the eight settings of the list are saved; any other type names none of them.
  if (n < 0 || n >= kUserQualityCount) return 1;
  if (list->item) ItemSetUiValue(context, list->item, (ULONGLONG)(kUserQualityKeyFirst + n));
  QualitySaveByIndex(context, (LONG)n);
  if (list->window) InvalidateRect(list->window, nullptr, TRUE);
  return 1;
}

INT OnPrintQualityControl(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                          WPARAM wParam, LPARAM lParam) {
  switch (control->controlId) {
    case kCtlUseUser:
      return message == WM_COMMAND && LOWORD(wParam) == kCtlUseUser ? OnUseUser(context, page, control, wParam, lParam)
                                                                     : 0;
    case kCtlUserList:
      if (message == WM_DRAWITEM) return DrawUserEntry(context, page, control, (const DRAWITEMSTRUCT *)lParam);
      if (message == WM_COMMAND && LOWORD(wParam) == kCtlUserList && HIWORD(wParam) == CBN_SELCHANGE)
        return OnUserSelected(context, page, control);
      return 0;
    case kCtlUserButton:
      return message == WM_COMMAND && LOWORD(wParam) == kCtlUserButton
                 ? OnUserButton(context, page, control, wParam, lParam)
                 : 0;
    default:
      return 0;
  }
}

void FocusControl(DriverContext *context, PageRecord *page, WORD controlId) {
  ControlRecord *control = CtlFindById(context, page, controlId);
  HWND window = control && control->window ? control->window : page->window ? GetDlgItem(page->window, controlId) : nullptr;
  if (window) SetFocus(window);
}

bool IsOnPage(DriverContext *context, const ControlRecord *control, WORD pageId, WORD controlId) {
  return control && control->controlId == controlId && FindOnPage(context, pageId, controlId) == control;
}

}  // namespace

const ColorRebindRow *ColorGetRebindTable(void) { return kRebindRows; }

void ColorRebind(DriverContext *context, DWORD column) {
  if (!context || column >= kColumns) return;
  for (const ColorRebindRow *row = kRebindRows; row->page; row++) {
    ControlRecord *control = FindOnPage(context, row->page, row->control);
    if (!control) continue;
    if (row->all) {
      if (ItemRow *item = ItemFindById(context, ItemOfColumn(*row, column))) control->item = item;
    } else {
      RebindSample(context, control, column);
    }
    MarkChanged(control->item);
  }
}

INT ColorAdjustOnCommand(DriverContext *context, WORD code) {
  if (!context) return 0;
  switch (code) {
    case kCommandReset:
      ClearChoice(context, CtlFindById(context, nullptr, kCtlQualityMode));
      return 1;
    case kCommandText:
      ColorRebind(context, kColumnText);
      return 1;
    case kCommandFig:
      ColorRebind(context, kColumnLine);
      return 1;
    case kCommandPict:
      ColorRebind(context, kColumnImage);
      return 1;
    case kCommandAll:
      ColorRebind(context, kColumnAll);
      return 1;
    case kCommandTextReset:
    case kCommandFigReset:
    case kCommandPictReset:
    case kCommandAllReset: {
      const WORD bind = code == kCommandTextReset  ? kCommandText
                        : code == kCommandFigReset ? kCommandFig
                        : code == kCommandPictReset ? kCommandPict
                                                    : kCommandAll;
      RunCommand(context, bind);
      RunCommand(context, kCommandReset);
      RunCommand(context, kCommandIcm);
      return 1;
    }
    case kCommandObject: {
      static constexpr WORD kByObject[] = {kCommandTextReset, kCommandFigReset, kCommandPictReset};
      const ULONGLONG object = ItemGetValueById(context, kItemAdjustObject, nullptr);
      if (object < sizeof(kByObject) / sizeof(kByObject[0])) RunCommand(context, kByObject[object]);
      RunCommand(context, kCommandIcm);
      return 1;
    }
    case kCommandIcm:
      BindIntent(context);
      return 1;
    case kCommandDensityType:
      ClearChoice(context, CtlFindById(context, nullptr, kCtlDensityType));
      return 1;
    case kCommandQualityList:
      FollowUserMacro(context);
      return 1;
    case kCommandDefaultName: {
      const LONG n = UserMacroGetIndex(context);
      if (n != -1) QualityLoadDefaultNameByIndex(context, n);
      return 1;
    }
    case kCommandQualitySave: {
      const LONG n = UserMacroIndex(context);
      if (UsesUserMacro(context) && n >= 0) QualitySaveByIndex(context, n);
      return 1;
    }
    default:
      return 0;
  }
}

INT ColorAdjustOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page) return 0;
  if (message == PAGE_MSG_ALERT_REFUSED) {
    if (page->pageId == kPageUserQuality) {
      FocusControl(context, page, kCtlQualityName);
      return 1;
    }
    if (page->pageId == kPageSaveUser) {
      FocusControl(context, page, kCtlSaveUserName);
      return 1;
    }
  }
  if (!control && message == WM_INITDIALOG) {
    if (page->pageId == kPageUserQuality) {
      const ULONGLONG mode = ItemGetValueById(context, kItemAdjustMode, nullptr);
      const ULONGLONG object = ItemGetValueById(context, kItemAdjustObject, nullptr);
      static constexpr WORD kByObject[] = {kCommandTextReset, kCommandFigReset, kCommandPictReset};
      if (mode == 0)
        RunCommand(context, kCommandAllReset);
      else if (mode == 1 && object < sizeof(kByObject) / sizeof(kByObject[0]))
        RunCommand(context, kByObject[object]);
    } else if (page->pageId == kPageDensity) {
      RunCommand(context, kCommandDensityType);
    }
    return 0;
  }
  if (control && page->pageId == kPagePrintQuality)
    return OnPrintQualityControl(context, page, control, message, wParam, lParam);
  return 0;
}

BOOL ColorAdjustTakesPage(WORD pageId) {
  return pageId == kPageUserQuality || pageId == kPageSaveUser || pageId == kPageDensity ||
         pageId == kPagePrintQuality;
}

INT ColorAdjustOnNotify(DriverContext *context, DWORD code, void *record) {
  if (!context) return 0;
  if (code == kNotifyTone) {
    NotifyPictureTone *tone = (NotifyPictureTone *)record;
    if (!tone || !IsOnPage(context, tone->control, kPageDensity, kCtlDensitySample)) return 1;
    for (const DensityPart &part : kDensityParts) {
      if (tone->valueId != part.picture) continue;
      const ULONGLONG level = ItemGetValueById(context, part.item, nullptr);
      if (level < sizeof(kDensityOffsets) / sizeof(kDensityOffsets[0])) tone->answer = kDensityOffsets[level];
    }
    return 1;
  }
  if (code == kNotifyReversed) {
    ULONGLONG *answer = (ULONGLONG *)record;
    if (!answer) return 1;
    const ControlRecord *control = (const ControlRecord *)(ULONG_PTR)answer[0];
    for (WORD bar : kDensityBars)
      if (IsOnPage(context, control, kPageDensity, bar)) answer[1] = 1;
    return 1;
  }
  return 0;
}
