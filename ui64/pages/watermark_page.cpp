// The watermark pages of the interface library (feature set 2): the message dispatch by page,
// the user watermark list of the edit page with its new, edit and delete buttons, the text,
// image and overlay dialogs, the list buttons' disabled states and the previews.
#include "ui64/pages/watermark_page.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/switches.h"
#include "core/items/control_rules.h"
#include "core/items/devmode_history.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "storage/stamp_commands.h"
#include "storage/stamps.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/font_combos.h"
#include "ui64/pages/margin_dialogs.h"
#include "ui64/pages/static_kinds.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/pages/watermark_preview.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

constexpr DWORD kLevelDefaultStamp = 2;  // the feature level of the edit/new marker 1218

// Pages.
constexpr WORD kPageEdit = 1003;
constexpr WORD kPageTextDialog = 1022;
constexpr WORD kPageImageDialog = 1023;
constexpr WORD kPageOverlayDialog = 1037;
constexpr WORD kPageMargin = 1024;
constexpr WORD kPageCopyProtect = 4017;

// Controls of the edit page.
constexpr WORD kCtlSelect = 2088;       // ZVX_IDC_EDIT_CHOICE_STAMP
constexpr WORD kCtlList = 2089;         // ZVX_IDC_EDIT_CHOICE_STAMP_TYPE
constexpr WORD kCtlEdit = 2090;         // ZVX_IDC_EDIT_BUTTON_STAMP
constexpr WORD kCtlNewText = 2091;      // ZVX_IDC_EDIT_BUTTON_CHARSTAMP
constexpr WORD kCtlNewImage = 2092;     // ZVX_IDC_EDIT_BUTTON_IMAGESTAMP
constexpr WORD kCtlNewOverlay = 2407;   // ZVX_IDC_EDIT_BUTTON_OVERLAY
constexpr WORD kCtlDelete = 2406;       // ZVX_IDC_EDIT_BUTTON_STAMP_DEL
constexpr WORD kCtlEditDefault = 2093;  // ZVX_IDC_EDIT_BUTTON_DEFAULT
// Controls of the dialogs.
constexpr WORD kCtlTextName = 2310, kCtlText = 2312, kCtlTextFont = 2314, kCtlTextDefault = 2330;
constexpr WORD kCtlImageName = 2339, kCtlImageFile = 2341, kCtlImageDefault = 2347;
constexpr WORD kCtlOverlayName = 2584, kCtlOverlayFile = 2586, kCtlOverlayDefault = 2581;
// The name and file edits a new watermark starts empty.
static constexpr WORD kEmptiedControls[] = {kCtlTextName, kCtlImageName, kCtlOverlayName,
                                            kCtlText,     kCtlImageFile, kCtlOverlayFile};
// The buttons repainted after a dialog.
static constexpr WORD kDialogButtons[] = {kCtlEdit, kCtlNewText, kCtlNewImage, kCtlNewOverlay};

// Items.
constexpr WORD kItemWatermarkKind = 117;      // zdmWmKind
constexpr WORD kItemWatermarkId = 118;        // zdmWmID
constexpr WORD kItemTextName = 931;           // wdmWmCharName
constexpr WORD kItemImageName = 932;          // wdmWmImageName
constexpr WORD kItemFontName = 945;           // wdmWmFontName
constexpr WORD kItemSelectWatermark = 60;     // zdmFuncSelectWaterMark
constexpr WORD kItemValidDefaultStamp = 1218;  // wdmWorkFuncValidDefaultStamp

// Watermark kinds of zdmWmKind.
constexpr ULONGLONG kKindText = 1, kKindImage = 2, kKindOverlay = 3;

// The change-flag requests of the edit page to the dialog about to open (low 16 bits: the id).
constexpr DWORD kFlagPressControl = 0x20000000;
constexpr DWORD kFlagTitleString = 0x2000000;

// Strings.
constexpr WORD kTitleEditText = 5005, kTitleEditImage = 5006, kTitleEditOverlay = 5007;
constexpr WORD kMessageFixedEntry = 10041;
constexpr WORD kMessageConfirmDelete = 10029;
constexpr WORD kMessageConfirmDeleteOverlay = 10063;
static constexpr WCHAR kReadError[] = W("read error");

// One watermark dialog: its page, kind, name control, default button and edit title.
struct DialogRow {
  WORD button;  // the edit page's "new" button
  WORD page;
  ULONGLONG kind;
  WORD nameControl;
  WORD defaultButton;
  WORD editTitle;
};
static constexpr DialogRow kDialogs[] = {
    {kCtlNewText, kPageTextDialog, kKindText, kCtlTextName, kCtlTextDefault, kTitleEditText},
    {kCtlNewImage, kPageImageDialog, kKindImage, kCtlImageName, kCtlImageDefault, kTitleEditImage},
    {kCtlNewOverlay, kPageOverlayDialog, kKindOverlay, kCtlOverlayName, kCtlOverlayDefault, kTitleEditOverlay},
};

const DialogRow *DialogByButton(WORD button) {
  for (const DialogRow &row : kDialogs)
    if (row.button == button) return &row;
  return nullptr;
}
const DialogRow *DialogByKind(ULONGLONG kind) {
  for (const DialogRow &row : kDialogs)
    if (row.kind == kind) return &row;
  return nullptr;
}

// A control message for WM_COMMAND counts only when the command names the control.
bool CommandIsFor(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message != WM_COMMAND || LOWORD(wParam) == control->controlId;
}

// The list combo of `page` with a window, or null.
ControlRecord *ListOf(DriverContext *context, const PageRecord *page) {
  ControlRecord *combo = CtlFindById(context, page, kCtlList);
  return combo && combo->window ? combo : nullptr;
}

LONG ComboCount(const ControlRecord *combo) { return (LONG)SendMessageW(combo->window, CB_GETCOUNT, 0, 0); }
LONG ComboSelection(const ControlRecord *combo) { return (LONG)SendMessageW(combo->window, CB_GETCURSEL, 0, 0); }

// Every entry's item data becomes its index.
void Renumber(const ControlRecord *combo) {
  const LONG count = ComboCount(combo);
  for (LONG i = 0; i < count; i++) SendMessageW(combo->window, CB_SETITEMDATA, (WPARAM)i, (LPARAM)i);
}

// The combo's item and selection become `index`.
void SelectEntry(DriverContext *context, ControlRecord *combo, LONG index) {
  CtlSetUiValue(context, combo, (ULONGLONG)index);
  SendMessageW(combo->window, CB_SETCURSEL, (WPARAM)index, 0);
}

// The text of `item` into `buffer` of WORK_TEXT_CHARS characters (empty without the item).
void ItemTextInto(DriverContext *context, ItemRow *item, LPWSTR buffer) {
  buffer[0] = 0;
  if (item) ItemGetText(context, item, buffer);
}

// The list entry of the watermark just loaded: its name by kind, "read error" for another kind.
void EntryName(DriverContext *context, LPWSTR buffer) {
  const ULONGLONG kind = ItemGetValueById(context, kItemWatermarkKind, nullptr);
  if (kind == kKindText)
    ItemTextInto(context, ItemFindById(context, kItemTextName), buffer);
  else if (kind == kKindImage || kind == kKindOverlay)
    ItemTextInto(context, ItemFindById(context, kItemImageName), buffer);
  else
    lstrcpyW(buffer, kReadError);
}

// The name a dialog left in its name control's item (the dialog is closed: its item holds it).
void DialogName(DriverContext *context, const DialogRow &dialog, LPWSTR buffer) {
  const ControlRecord *control = CtlFindById(context, PageFindById(context, dialog.page), dialog.nameControl);
  ItemRow *item = control && control->item ? control->item
                                           : ItemFindById(context, dialog.kind == kKindText ? kItemTextName
                                                                                             : kItemImageName);
  ItemTextInto(context, item, buffer);
}

// Fills the list with the names of the stored watermarks (at most WATERMARK_LIST_MAX). Loading
// each entry runs inside a history level that restores the devmode, and the change marks, the
// dirty flag are kept as they were: filling changes nothing.
void FillList(DriverContext *context, ControlRecord *combo) {
  WorkArea *work = context->workArea;
  const DWORD dirty = work->dirty;
  ItemRowTable *marks = ItemSaveTable(context);
  const bool pushed = DevmodeHistoryPush(context) != HISTORY_FAILED;
  LONG count = StampGetCount(context);
  if (count > WATERMARK_LIST_MAX) count = WATERMARK_LIST_MAX;
  WCHAR name[WORK_TEXT_CHARS];
  for (LONG n = 0; n < count; n++) {
    StampLoadByIndex(context, n);
    CtlSetUiValue(context, combo, (ULONGLONG)n);
    EntryName(context, name);
    const LRESULT at = SendMessageW(combo->window, CB_ADDSTRING, 0, (LPARAM)name);
    if (at >= 0) SendMessageW(combo->window, CB_SETITEMDATA, (WPARAM)at, (LPARAM)at);
  }
  if (pushed) DevmodeHistoryPop(context, TRUE);
  if (marks) ItemRestoreTable(context, marks);
  work->dirty = dirty;
  SendMessageW(combo->window, CB_SETCURSEL, (WPARAM)CtlGetUiValue(context, combo), 0);
}

INT OnListMessage(DriverContext *context, PageRecord *page, ControlRecord *combo, UINT message, WPARAM wParam,
                  LPARAM lParam) {
  if (!combo->window) return 0;
  if (message == WM_INITDIALOG) {
    if (ComboCount(combo) <= 0) FillList(context, combo);
    return 1;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return 0;
  const LONG selection = ComboSelection(combo);
  if (selection >= 0) {
    StampLoadByIndex(context, selection);
    CtlSetUiValue(context, combo, (ULONGLONG)selection);
  }
  CtlDispatchCommand(context, page, combo, wParam, lParam);
  return 1;
}

// The watermark check box: handled only when its state and the item disagree.
INT OnSelectCommand(DriverContext *context, PageRecord *page, ControlRecord *box, WPARAM wParam, LPARAM lParam) {
  if (!box->window) return 0;
  const bool checked = SendMessageW(box->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const ULONGLONG value = CtlGetUiValue(context, box);
  if (!((checked && value == 0) || (!checked && value == 1))) return 0;
  if (checked) {
    ControlRecord *combo = ListOf(context, page);
    const LONG selection = combo ? ComboSelection(combo) : -1;
    if (selection >= 0) {
      StampLoadByIndex(context, selection);
      CtlSetUiValue(context, combo, (ULONGLONG)selection);
    }
  }
  CtlDispatchCommand(context, page, box, wParam, lParam);
  return 1;
}

// Opens a watermark dialog with the request flags; whether the user accepted it. The requests
// the dialog did not take (it failed to open, or a cancel brought them back) are dropped.
bool RunDialog(DriverContext *context, PageRecord *page, WORD dialogPage, DWORD request) {
  ChangeFlagsAdd(context, request);
  PageOpenDialog(context, DIALOG_MODE_MODAL, dialogPage, page->window);
  ChangeFlagsClear(context, kFlagPressControl | kFlagTitleString);
  return context->workArea->sheet.accepted != 0;
}

// The new buttons and the edit button.
INT OnDialogButton(DriverContext *context, PageRecord *page, ControlRecord *button) {
  ControlRecord *combo = ListOf(context, page);
  if (!combo) return 1;
  const LONG selection = ComboSelection(combo);
  LONG count = ComboCount(combo);
  LONG index = -1;
  bool accepted = false;
  WCHAR name[WORK_TEXT_CHARS];
  const bool levels = BuildLevelIsSupported(context, kLevelDefaultStamp) != 0;
  if (const DialogRow *dialog = DialogByButton(button->controlId)) {
    // The list is full at WATERMARK_LIST_MAX, whether or not the button shows it.
    if (count >= WATERMARK_LIST_MAX) return 1;
    if (levels) ItemSetValueById(context, kItemValidDefaultStamp, 0);
    accepted = RunDialog(context, page, dialog->page, kFlagPressControl | dialog->defaultButton);
    if (accepted) {
      ItemSetValueById(context, kItemWatermarkKind, dialog->kind);
      DialogName(context, *dialog, name);
      index = (LONG)SendMessageW(combo->window, CB_ADDSTRING, 0, (LPARAM)name);
      SendMessageW(combo->window, CB_SETCURSEL, (WPARAM)index, 0);
      count++;
    }
  } else if (count > 0 && selection >= 0 && selection < count) {
    // Edit: only a selected entry can be edited.
    if (levels) ItemSetValueById(context, kItemValidDefaultStamp, 1);
    const DialogRow *dialog = DialogByKind(ItemGetValueById(context, kItemWatermarkKind, nullptr));
    if (dialog) {
      accepted = RunDialog(context, page, dialog->page, kFlagTitleString | dialog->editTitle);
    } else {
      context->workArea->sheet.accepted = 0;
    }
    if (accepted) {
      DialogName(context, *dialog, name);
      SendMessageW(combo->window, CB_INSERTSTRING, (WPARAM)selection, (LPARAM)name);
      SendMessageW(combo->window, CB_DELETESTRING, (WPARAM)(selection + 1), 0);
      index = selection;
    }
  }
  if (count > 0 && accepted && index >= 0) {
    SelectEntry(context, combo, index);
    StampSaveByIndex(context, index);
    Renumber(combo);
  }
  for (WORD id : kDialogButtons) {
    const ControlRecord *control = CtlFindById(context, page, id);
    if (control && control->window) InvalidateRect(control->window, nullptr, TRUE);
  }
  return 1;
}

// The current watermark after entry `deleted` left the list of `count` entries: one above it
// moves down with its entry, the deleted one itself gives way to entry 0.
LONG IndexAfterDelete(LONG current, LONG deleted, LONG count) {
  if (current > deleted) current--;
  else if (current == deleted) current = 0;
  return current >= 0 && current < count ? current : 0;
}

INT OnDelete(DriverContext *context, PageRecord *page) {
  ControlRecord *combo = ListOf(context, page);
  if (!combo) return 1;
  const LONG selection = ComboSelection(combo);
  if (selection < WATERMARK_FIXED_COUNT) {
    UiShowWarning(context, page->window, kMessageFixedEntry);
    return 1;
  }
  const ControlRecord *overlay = CtlFindById(context, page, kCtlNewOverlay);
  const bool overlayHidden = overlay && ((overlay->state & CTL_STATE_GREY_MASK) >> CTL_STATE_GREY_SHIFT) == 1;
  const WORD question = overlayHidden ? kMessageConfirmDeleteOverlay : kMessageConfirmDelete;
  if (UiShowWarningOkCancel(context, page->window, question) != IDOK) return 1;
  // The stored entry goes first: a list that could not be written keeps its entry shown.
  if (!StampDeleteByIndex(context, selection)) return 1;
  SendMessageW(combo->window, CB_DELETESTRING, (WPARAM)selection, 0);
  Renumber(combo);
  const LONG current = IndexAfterDelete((LONG)CtlGetUiValue(context, combo), selection, ComboCount(combo));
  StampLoadByIndex(context, current);
  SelectEntry(context, combo, current);
  InvalidateRect(combo->window, nullptr, TRUE);
  const ControlRecord *box = CtlFindById(context, PageFindById(context, kPageEdit), kCtlSelect);
  ItemRow *select = box && box->item ? box->item : ItemFindById(context, kItemSelectWatermark);
  ItemSetValue(context, select, 0);
  return 1;
}

// The page's own WM_INITDIALOG: the edit page's requests, then the dialog's watermark kind.
void OnDialogInit(DriverContext *context, PageRecord *page) {
  const DWORD flags = ChangeFlagsGet(context);
  const WORD requested = LOWORD(flags);
  if (flags & kFlagPressControl) {
    ChangeFlagsClear(context, kFlagPressControl);
    ControlRecord *pressed = CtlFindById(context, nullptr, requested);
    if (pressed) PageRunNodeActions(context, page, pressed->node, pressed->eventCode);
    for (WORD id : kEmptiedControls) {
      const ControlRecord *control = CtlFindById(context, nullptr, id);
      if (control && control->item) ItemSetText(context, control->item, W(""));
    }
    HFONT font = page->window ? (HFONT)SendMessageW(page->window, WM_GETFONT, 0, 0) : nullptr;
    LOGFONTW logfont = {};
    if (font && GetObjectW(font, sizeof logfont, &logfont))
      ItemSetText(context, ItemFindById(context, kItemFontName), logfont.lfFaceName);
  }
  if (flags & kFlagTitleString) {
    ChangeFlagsClear(context, kFlagTitleString);
    WCHAR *title = context->workArea->text;
    title[0] = 0;
    ResLoadString(context, requested, title, WORK_TEXT_CHARS, TRUE);
    if (title[0] && page->window) SetWindowTextW(page->window, title);
  }
  for (const DialogRow &dialog : kDialogs)
    if (dialog.page == page->pageId) ItemSetValueById(context, kItemWatermarkKind, dialog.kind);
}

// The answer to the disabled query of a list button.
INT OnHiddenState(DriverContext *context, NotifyCtlHiddenState *record) {
  if (!record || !record->control) return 0;
  ControlRecord *control = record->control;
  const WORD id = control->controlId;
  const bool isNew = id == kCtlNewText || id == kCtlNewImage || id == kCtlNewOverlay;
  if (id != kCtlDelete && !isNew) return 0;
  const ControlRecord *combo = ListOf(context, record->page);
  if (!combo) return 1;
  const bool disabled = isNew ? ComboCount(combo) >= WATERMARK_LIST_MAX : ComboSelection(combo) < WATERMARK_FIXED_COUNT;
  if (disabled) {
    control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (1 << CTL_STATE_GREY_SHIFT));
    record->handled = 1;
  }
  return 1;
}

}  // namespace

INT WatermarkOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *) {
  if (!context || !page) return 0;
  switch (page->pageId) {
    case kPageEdit:
    case kPageTextDialog:
    case kPageImageDialog:
    case kPageOverlayDialog:
      return WatermarkDialogsOnMessage(context, page, control, message, wParam, lParam);
    case kPageMargin:
      if (!control) {
        // The compaction leaves the page's own initialisation to the engine: 0.
        if (message == WM_INITDIALOG) MarginDialogCompact(context, page);
        return 0;
      }
      if (!CommandIsFor(control, message, wParam)) return 0;
      return MarginDialogOnMessage(context, page, control, message, wParam, lParam);
    case kPageCopyProtect:
      if (!control || !CommandIsFor(control, message, wParam)) return 0;
      return CopyProtectDialogOnMessage(context, page, control, message, wParam, lParam);
    default:
      return 0;
  }
}

BOOL WatermarkTakesPage(WORD pageId, UINT) {
  switch (pageId) {
    case kPageEdit:
    case kPageTextDialog:
    case kPageImageDialog:
    case kPageOverlayDialog:
    case kPageMargin:
    case kPageCopyProtect:
      return TRUE;
    default:
      return FALSE;
  }
}

INT WatermarkOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (!context) return 0;
  if (code == FEATURE_NOTIFY_CTL_HIDDEN_STATE) return OnHiddenState(context, (NotifyCtlHiddenState *)record);
  if (code != FEATURE_NOTIFY_PICTURE_OVERLAY) return 0;
  const NotifyPictureOverlay *overlay = (const NotifyPictureOverlay *)record;
  if (!overlay) return 1;
  UiDrawWatermarkPreview(context, overlay->control, (LONG)overlay->width, (LONG)overlay->height, overlay->dc,
                         overlay->rect);
  UiDrawCopyProtectPreview(context, overlay->control, (LONG)overlay->width, (LONG)overlay->height, overlay->dc,
                           overlay->rect);
  return 1;
}

INT WatermarkDialogsOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                              WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page) return 0;
  if (!control) {
    if (message == WM_INITDIALOG && page->pageId != kPageEdit) OnDialogInit(context, page);
    return 0;
  }
  if (!CommandIsFor(control, message, wParam)) return 0;
  switch (control->controlId) {
    case kCtlList:
      return OnListMessage(context, page, control, message, wParam, lParam);
    case kCtlTextFont:
      return FontComboOnMessage(context, page, control, message, wParam, lParam, kItemFontName);
    default:
      break;
  }
  if (message != WM_COMMAND) return 0;
  switch (control->controlId) {
    case kCtlSelect:
      return OnSelectCommand(context, page, control, wParam, lParam);
    case kCtlEdit:
    case kCtlNewText:
    case kCtlNewImage:
    case kCtlNewOverlay:
      return OnDialogButton(context, page, control);
    case kCtlDelete:
      return OnDelete(context, page);
    case kCtlEditDefault:
      CtlDispatchCommand(context, page, control, wParam, lParam);
      StampLoadByIndex(context, (LONG)ItemGetValueById(context, kItemWatermarkId, nullptr));
      return 1;
    case kCtlTextDefault:
      CtlDispatchCommand(context, page, control, wParam, lParam);
      FontComboSelectDefault(context, page, kItemFontName, kCtlTextFont);
      return 1;
    default:
      return 0;
  }
}
