// The cover and chapter pages.
//
// The cover pages' tray lists mark the printer's default tray for the sheet they feed; the
// chapter dialog's tray list marks the printer's three chapter default trays and the trays the
// printer reports for each chapter group. The chapter lists are owner-drawn list boxes holding
// one placeholder row per possible chapter: row r paints entry r of the context's chapter list,
// so the list box never has to be rebuilt when chapters are added or deleted.
#include "ui64/pages/chapter_page.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/environment.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/option_tables.h"
#include "core/model/model_nodes.h"
#include "rules/rule_eval.h"
#include "storage/chapter_list.h"
#include "ui64/pages/chapter_edit.h"
#include "ui64/pages/choice_lists.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/tray_labels.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kPageCover = 1030, kPageMark = 1031, kPageOverview = 1042, kPageBackCover = 1043,
               kPageChapter = 1044, kPageReverseCover = 4014;

constexpr WORD kCtlCoverTray = 2440, kCtlBackCoverTray = 2752, kCtlMarkTray = 2443, kCtlReverseCoverTray = 2846;
constexpr WORD kCtlPageText = 2776, kCtlChapterTray = 2771, kCtlChapterList = 2800, kCtlOverviewList = 2813,
               kCtlChaptersOn = 2726, kCtlChapterKind = 2778, kCtlChapterPrint = 2790;

constexpr WORD kItemChapterMax = CHAPTER_ITEM_MAX, kItemChapterTrayMax = CHAPTER_ITEM_TRAY_MAX;
constexpr WORD kItemDefaultSource = 13;  // dmDefaultSource
constexpr WORD kItemCoverDefTray = 10276, kItemMarkDefTray = 10277, kItemReverseCoverDefTray = 10288;
constexpr WORD kItemChapterDefTray[3] = {10278, 10279, 10280};  // zdmChapterDefTray1-3
constexpr WORD kItemChapterSep[3] = {10285, 10286, 10287};      // zdmTrayChapterSep1-3
constexpr WORD kChapterLabels[3] = {912, 913, 914};
constexpr BYTE kBidiChapterBits[3] = {4, 8, 16};

constexpr LONG kSourceAuto = 7;  // DMBIN_AUTO
constexpr WORD kMsgPaperSourceChapter = 10074;
constexpr DWORD kKindCount = 4, kPrintCount = 3;
constexpr WORD kKindStrings[kKindCount] = {906, 907, 908, 13535};
constexpr WORD kPrintStrings[kPrintCount] = {915, 909, 910};
constexpr WCHAR kPlaceholderRow[] = W("ABCDEFG");
constexpr WCHAR kLabelGap[] = W("   ");
constexpr LONG kMaxOptions = 4096;  // a guard against a model whose option chain loops

// A tray list's default-tray item, bidirectional-function bit and label string.
struct CoverTrayList {
  WORD controlId, defaultTrayItem;
  BYTE bidiBit;
  WORD labelId;
};
constexpr CoverTrayList kCoverTrayLists[] = {
    {kCtlCoverTray, kItemCoverDefTray, 1, 916},
    {kCtlBackCoverTray, kItemCoverDefTray, 1, 916},
    {kCtlMarkTray, kItemMarkDefTray, 2, 911},
    {kCtlReverseCoverTray, kItemReverseCoverDefTray, 64, 919},
};

// The tray status labels and how each is painted.
typedef INT (*TrayPainter)(DriverContext *, PageRecord *, ControlRecord *, UINT, DWORD);
struct StatusLabel {
  WORD controlId;
  TrayPainter paint;
};
constexpr StatusLabel kStatusLabels[] = {
    {2458, CtlPaintTrayStatusPaperMedia}, {2462, CtlPaintTrayStatusPaperMedia}, {2518, CtlPaintTrayStatusPaperMedia},
    {2754, CtlPaintTrayStatusPaperMedia}, {2772, CtlPaintTrayStatusPaperMedia}, {2847, CtlPaintTrayStatusPaperMedia},
    {2459, CtlPaintTrayStatusPaper},      {2519, CtlPaintTrayStatusPaper},      {2760, CtlPaintTrayStatusPaper},
    {2782, CtlPaintTrayStatusPaper},      {2848, CtlPaintTrayStatusPaper},      {2463, CtlPaintTrayStatusLabel},
};

// Which label, if any, an option's text gets.
typedef WORD (*LabelOf)(DriverContext *, const ControlRecord *, WORD valueId, const void *data);

struct SingleLabel {
  LONGLONG defaultTray;
  bool marked;
  WORD labelId;
};

WORD SingleLabelOf(DriverContext *context, const ControlRecord *control, WORD valueId, const void *data) {
  const SingleLabel *label = (const SingleLabel *)data;
  if (!label->marked) return 0;
  const LONGLONG stored = (LONGLONG)(SHORT)ItemMapUiToStored(context, control->item, valueId);
  return stored == label->defaultTray ? label->labelId : 0;
}

WORD ChapterLabelOf(DriverContext *context, const ControlRecord *control, WORD valueId, const void *) {
  return ChapterTrayLabel(context, control, valueId);
}

// Appends `tail` to `text` (WORK_TEXT_CHARS), cut to fit.
void Append(LPWSTR text, LPCWSTR tail) {
  DWORD n = 0;
  while (n < WORK_TEXT_CHARS - 1 && text[n]) n++;
  for (; n < WORK_TEXT_CHARS - 1 && *tail; tail++) text[n++] = *tail;
  text[n] = 0;
}

// Empties the combo box and adds the node's options that the rules leave in, each text followed
// by its label when it has one, each entry's data its value id; then selects the control's value.
INT FillTrayCombo(DriverContext *context, PageRecord *page, ControlRecord *control, LabelOf labelOf,
                  const void *data) {
  if (!context || !control || !control->item) return 1;
  if (!control->window || !context->workArea) return 1;
  SendMessageW(control->window, CB_RESETCONTENT, 0, 0);
  const UiNode *node = control->node;
  if (!node) return 1;
  WCHAR *text = context->workArea->text;
  WCHAR label[WORK_TEXT_CHARS];
  LONG walked = 0;
  for (const UiOption *option = ModelGetFirstOption(context, node); option && walked < kMaxOptions;
       option = ModelGetNextOption(context, node, option), walked++) {
    const ExclusiveOption *entries = nullptr;
    const WORD valueId = ModelGetOptionValueId(context, node, option, &entries);
    if (!valueId) break;
    if (entries && RuleIsDisabled(node, valueId, context)) continue;
    text[0] = 0;
    ResLoadString(context, valueId, text, WORK_TEXT_CHARS, TRUE);
    if (const WORD labelId = labelOf(context, control, valueId, data)) {
      ResLoadString(context, labelId, label, WORK_TEXT_CHARS, FALSE);
      Append(text, kLabelGap);
      Append(text, label);
    }
    const LRESULT index = SendMessageW(control->window, CB_ADDSTRING, 0, (LPARAM)text);
    if (index >= 0) SendMessageW(control->window, CB_SETITEMDATA, (WPARAM)index, (LPARAM)valueId);
  }
  CtlRefreshComboSelection(context, page, control);
  return 1;
}

// Empties the combo box and adds one entry per stored value 0..count-1 with the text of
// `strings[value]` (the texts the chapter lists show) and the value as its data; then selects the
// control's value. The chapter's kind and print have no model values: the value is the entry.
INT FillStoredValueCombo(DriverContext *context, PageRecord *page, ControlRecord *control, const WORD *strings,
                         DWORD count) {
  if (!control->item || !control->window || !context->workArea) return 1;
  SendMessageW(control->window, CB_RESETCONTENT, 0, 0);
  WCHAR *text = context->workArea->text;
  for (DWORD value = 0; value < count; value++) {
    text[0] = 0;
    ResLoadString(context, strings[value], text, WORK_TEXT_CHARS, FALSE);
    const LRESULT index = SendMessageW(control->window, CB_ADDSTRING, 0, (LPARAM)text);
    if (index >= 0) SendMessageW(control->window, CB_SETITEMDATA, (WPARAM)index, (LPARAM)value);
  }
  CtlRefreshComboSelection(context, page, control);
  return 1;
}

// A tray status label's painter with the physical tray of the label's value; -1 for a control
// that is no status label.
INT PaintStatusLabel(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message) {
  for (const StatusLabel &label : kStatusLabels) {
    if (label.controlId != control->controlId) continue;
    const LONG tray = TrayNumberFromValue((WORD)CtlGetUiValue(context, control));
    return label.paint(context, page, control, message, (DWORD)tray);
  }
  return -1;
}

HWND ListWindow(const PageRecord *page, const ControlRecord *control) {
  if (control->window) return control->window;
  return page->window ? GetDlgItem(page->window, control->controlId) : nullptr;
}

// The chapter list box: emptied, the stored trays re-validated, one placeholder row per possible
// chapter, row 0 selected.
void InitChapterList(DriverContext *context, HWND list) {
  if (!list) return;
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  FeatureNotifyReload(context);
  DWORD rows = (DWORD)(WORD)ItemGetUiValueById(context, kItemChapterMax, nullptr);
  if (rows > CHAPTER_LIST_LIMIT) rows = CHAPTER_LIST_LIMIT;
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (DWORD r = 0; r < rows; r++) SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)kPlaceholderRow);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  InvalidateRect(list, nullptr, FALSE);
}

// The chapters check box was ticked: a chapter fed from the paper source tray is pointed out.
void WarnPaperSourceChapter(DriverContext *context, PageRecord *page, ControlRecord *control) {
  if (!control->window || !control->item) return;
  if (SendMessageW(control->window, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
  if (ItemGetValue(context, control->item) != 0) return;
  const DWORD count = ChapterGetNum(context);
  if (count == 0) return;
  const LONG source = (LONG)(SHORT)ItemGetValueById(context, kItemDefaultSource, nullptr);
  if (source == kSourceAuto) return;
  for (DWORD n = 0; n < count; n++) {
    const ChapterEntry *entry = ChapterGetEntry(context, (LONG)n);
    if (!entry) break;
    if (entry->tray == source) {
      UiShowWarning(context, page->window, kMsgPaperSourceChapter);
      return;
    }
  }
}

// Text drawn from `left`, centred vertically in the row, clipped and opaque in `clip`.
void DrawColumnText(HDC dc, LONG left, const RECT &row, const RECT &clip, LPCWSTR text) {
  if (!text || !text[0]) return;
  SIZE size = {};
  UiMeasureText(dc, text, &size);
  const LONG top = row.top + ((row.bottom - row.top) - size.cy) / 2;
  ExtTextOutW(dc, left, top, ETO_CLIPPED | ETO_OPAQUE, &clip, text, (UINT)lstrlenW(text), nullptr);
}

void DrawLine(HDC dc, LONG x0, LONG y0, LONG x1, LONG y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// The item that maps a chapter's stored tray to the tray list's value: control 2771's, on this
// page or any other.
const ItemRow *ChapterTrayItem(DriverContext *context, const PageRecord *page) {
  const ControlRecord *tray = CtlFindById(context, page, kCtlChapterTray);
  if (!tray || !tray->item) tray = CtlFindById(context, nullptr, kCtlChapterTray);
  return tray ? tray->item : nullptr;
}

}  // namespace

INT ChapterOnCommand(DriverContext *context, WORD code, void *work) {
  if (code >= 300 && code <= 302) return ChapterEditOnCommand(context, code);
  if (code >= 303 && code <= 307) return ChapterApiOnCommand(context, code, work);
  return 0;
}

INT ChapterOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *) {
  if (!context || !page) return 0;
  if (message == WM_COMMAND && (!control || LOWORD(wParam) != control->controlId)) return 0;
  switch (page->pageId) {
    case kPageCover:
    case kPageMark:
    case kPageBackCover:
    case kPageReverseCover:
      return CoverOnPageMessage(context, page, control, message, wParam, lParam);
    case kPageOverview:
    case kPageChapter:
      return ChapterOnPageMessage(context, page, control, message, wParam, lParam);
    default:
      return 0;
  }
}

BOOL ChapterTakesPage(WORD pageId, UINT) {
  switch (pageId) {
    case kPageCover:
    case kPageMark:
    case kPageBackCover:
    case kPageReverseCover:
    case kPageOverview:
    case kPageChapter:
      return TRUE;
    default:
      return FALSE;
  }
}

INT CoverOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                       LPARAM) {
  if (!context || !page || !control) return 0;
  for (const CoverTrayList &list : kCoverTrayLists) {
    if (list.controlId != control->controlId) continue;
    if (message != WM_INITDIALOG) return 0;
    return CoverFillTrayCombo(context, page, control, list.defaultTrayItem, list.bidiBit, list.labelId);
  }
  const INT painted = PaintStatusLabel(context, page, control, message);
  return painted < 0 ? 0 : painted;
}

INT CoverFillTrayCombo(DriverContext *context, PageRecord *page, ControlRecord *control, WORD defaultTrayItem,
                       BYTE bidiBit, WORD labelId) {
  if (!context || !control || !control->item) return 1;
  SingleLabel label = {};
  label.defaultTray = (LONGLONG)(SHORT)ItemGetValueById(context, defaultTrayItem, nullptr);
  label.marked = (DevmodeGetEnvBidiFunc(context) & bidiBit) != 0;
  label.labelId = labelId;
  return FillTrayCombo(context, page, control, SingleLabelOf, &label);
}

WORD ChapterTrayLabel(DriverContext *context, const ControlRecord *control, WORD valueId) {
  if (!context || !control || !control->item) return 0;
  const DWORD trayMax = (DWORD)ItemGetUiValueById(context, kItemChapterTrayMax, nullptr);
  const BYTE bidi = DevmodeGetEnvBidiFunc(context);
  const LONGLONG stored = (LONGLONG)(SHORT)ItemMapUiToStored(context, control->item, valueId);
  const DWORD bit = 1u << ((DWORD)TrayNumberFromValue(valueId) % 32);
  for (DWORD g = 0; g < 3; g++) {
    // A group beyond the printer's chapter tray count has no default tray: its item reads 0 then
    // and must not mark a tray whose stored value happens to be 0.
    const bool isDefault = trayMax > g && (bidi & kBidiChapterBits[g]) &&
                           (LONGLONG)(SHORT)ItemGetValueById(context, kItemChapterDefTray[g], nullptr) == stored;
    const DWORD reported = (DWORD)ItemGetUiValueById(context, kItemChapterSep[g], nullptr);
    if (isDefault || (reported & bit)) return kChapterLabels[g];
  }
  return 0;
}

INT ChapterOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  if (!context || !page || !control) return 0;
  switch (control->controlId) {
    case kCtlPageText:
      if (message == WM_INITDIALOG && page->pageId == kPageChapter) CtlSetText(context, kCtlPageText, W(""));
      return 0;
    case kCtlChapterList:
    case kCtlOverviewList:
      if (message == WM_DRAWITEM) {
        if (lParam) ChapterDrawListRow(context, page, control, (const DRAWITEMSTRUCT *)lParam);
        return 1;
      }
      if (message == WM_INITDIALOG) {
        InitChapterList(context, ListWindow(page, control));
        return 1;
      }
      if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) PageRefresh(context, page, 1);
      return 0;
    case kCtlChaptersOn:
      if (message == WM_COMMAND) WarnPaperSourceChapter(context, page, control);
      return 0;
    case kCtlChapterTray:
      if (message != WM_INITDIALOG) return 0;
      return FillTrayCombo(context, page, control, ChapterLabelOf, nullptr);
    case kCtlChapterKind:
    case kCtlChapterPrint:
      if (message != WM_INITDIALOG || page->pageId != kPageChapter) return 0;
      if (control->controlId == kCtlChapterKind)
        return FillStoredValueCombo(context, page, control, kKindStrings, kKindCount);
      return FillStoredValueCombo(context, page, control, kPrintStrings, kPrintCount);
    default: {
      const INT painted = PaintStatusLabel(context, page, control, message);
      return painted < 0 ? 0 : painted;
    }
  }
}

void ChapterDrawListRow(DriverContext *context, PageRecord *page, ControlRecord *, const DRAWITEMSTRUCT *item) {
  if (!context || !page || !item || !item->hDC) return;
  HDC dc = item->hDC;
  const RECT &row = item->rcItem;
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) && item->itemID != (UINT)-1) {
    const bool grey = page->pageId == kPageOverview;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const ListRowColours colours = UiListRowColours(grey, selected);
    const COLORREF background = colours.background;
    if (HBRUSH brush = CreateSolidBrush(background)) {
      FillRect(dc, &row, brush);
      DeleteObject(brush);
    }
    SetTextColor(dc, colours.text);
    const COLORREF previous = SetBkColor(dc, background);

    const LONG w = row.left + row.right;
    const LONG columns[5] = {row.left, w * 24 / 320, w * 50 / 320, w * 142 / 320, w * 246 / 320};
    for (int c = 1; c < 5; c++) DrawLine(dc, columns[c] - 1, row.top, columns[c] - 1, row.bottom);

    const ChapterEntry *entry = ChapterGetEntry(context, (LONG)item->itemID);
    const bool used = entry && entry->page != 0;
    WCHAR text[5][WORK_TEXT_CHARS] = {};
    wsprintfW(text[0], W("%lu"), (unsigned long)item->itemID + 1);
    if (used) {
      if (entry->kind == 3) {
        lstrcpynW(text[1], entry->range, 16);
      } else {
        wsprintfW(text[1], W("%u"), (unsigned)entry->page);
      }
      if (entry->kind < 4) ResLoadString(context, kKindStrings[entry->kind], text[2], WORK_TEXT_CHARS, FALSE);
      if (entry->kind == 0 || entry->kind == 3) {
        if (const ItemRow *trayItem = ChapterTrayItem(context, page)) {
          const ULONGLONG ui = ItemMapStoredToUi(context, trayItem, (ULONGLONG)(LONGLONG)entry->tray);
          ResLoadString(context, (INT)ui, text[3], WORK_TEXT_CHARS, TRUE);
        }
        if (entry->print < 3) ResLoadString(context, kPrintStrings[entry->print], text[4], WORK_TEXT_CHARS, FALSE);
      }
    }
    for (int c = 0; c < 5; c++) {
      const RECT clip = {columns[c], row.top, c < 4 ? columns[c + 1] - 1 : row.right, row.bottom};
      DrawColumnText(dc, columns[c], row, clip, text[c]);
    }
    DrawLine(dc, row.left, row.bottom - 1, row.right, row.bottom - 1);
    SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    SetBkColor(dc, previous);
  }
  if ((item->itemAction & ODA_FOCUS) || (item->itemState & ODS_FOCUS)) DrawFocusRect(dc, &row);
}
