// The colour set of the interface library: the profile list's commands with their messages and
// page refreshes, the profile dialogs (the mode combo of page 4010, the add and modify dialogs
// 4011 and 4012) and the hook of the profile file dialog; everything else of the set goes to the
// colour adjustment.
#include "ui64/pages/color_profile_page.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "core/system/os_tests.h"
#include "rules/rule_eval.h"
#include "storage/color_profiles.h"
#include "storage/font_substitution.h"
#include "ui64/pages/color_adjust_page.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/file_dialog_hook.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WORD kPageProfileMode = 4010;
constexpr WORD kPageProfileAdd = 4011;
constexpr WORD kPageProfileModify = 4012;
constexpr WORD kPageFileRefer = 4003;
constexpr WORD kControlList = 2256;
constexpr WORD kControlName = 2823;
constexpr WORD kControlPath = 2825;
constexpr WORD kControlReference = 2826;
constexpr WORD kCommandProfileFirst = 111;
constexpr WORD kCommandProfileLast = 124;
// The flags of the file-reference page while it runs as the profile file dialog.
constexpr WORD kReferFlagsProfile = PAGE_FILE_REFER | PAGE_FILE_PROFILE;
// Change flag of the built-in function that empties a dialog's fields.
constexpr DWORD kChangeClearDialog = 0x10000000;
constexpr LONG kMaxOptions = 512;

enum ProfileMessage : WORD {
  MSG_NOT_A_PROFILE = 10077,  // the chosen file is not a profile this driver accepts
  MSG_LIST_FULL = 10079,      // the list holds the most profiles allowed
};

// Answers of the hook: 0 lets the dialog go on (for OK: end), 1 keeps the message from it.
constexpr UINT_PTR kGoOn = 0;
constexpr UINT_PTR kKeep = 1;

bool IsProfilePage(const PageRecord *page) {
  return page && (page->pageId == kPageProfileMode || page->pageId == kPageProfileAdd ||
                  page->pageId == kPageProfileModify);
}

// Shows message `textId` as a warning captioned with the printer's name.
void Warn(DriverContext *context, HWND owner, WORD textId) {
  WCHAR spare[WORK_TEXT_CHARS];
  LPWSTR text = context->workArea ? context->workArea->text : spare;
  ResLoadString(context, textId, text, (INT)WORK_TEXT_CHARS, TRUE);
  MessageBoxW(owner, text, PrnGetPrinterName(context), MB_ICONWARNING | MB_OK);
}

void RefreshOpenPage(DriverContext *context) {
  PageRecord *page = PageFindById(context, context->currentPageId);
  if (page) PageRefresh(context, page, 1);
}

// Fills the profile combo from its node's options: the registered profiles by name in their
// slots, the other options by their strings. The list ends at the first profile slot past the
// list.
void FillProfileCombo(DriverContext *context, ControlRecord *combo) {
  SendMessageW(combo->window, CB_RESETCONTENT, 0, 0);
  const LONG count = ColorProfileGetCount(context);
  const LONG most = ColorProfileGetMax(context);
  const UiNode *node = combo->node;
  LONG walked = 0;
  for (const UiOption *option = ModelGetFirstOption(context, node); option && walked < kMaxOptions;
       option = ModelGetNextOption(context, node, option), walked++) {
    const ExclusiveOption *entries = nullptr;
    const WORD valueId = ModelGetOptionValueId(context, node, option, &entries);
    if (!valueId) break;
    const LONG slot = (LONG)valueId - COLOR_PROFILE_VALUE_ID_FIRST;
    const bool profile = slot >= 0 && slot < COLOR_PROFILE_SLOTS;
    // A profile the list allows is offered whatever the rules say of its option.
    if (!(profile && slot < most) && entries && RuleIsDisabled(node, valueId, context)) continue;
    WCHAR text[MAX_PATH + 1] = {};
    if (profile) {
      if (slot >= count) break;
      WCHAR path[MAX_PATH + 1];
      ColorProfileReadEntry(context, slot, text, path, MAX_PATH + 1);
    } else {
      ResLoadString(context, valueId, text, MAX_PATH + 1, TRUE);
    }
    const LRESULT index = SendMessageW(combo->window, CB_ADDSTRING, 0, (LPARAM)text);
    if (index >= 0) SendMessageW(combo->window, CB_SETITEMDATA, (WPARAM)index, (LPARAM)valueId);
  }
}

INT OnProfileCombo(DriverContext *context, PageRecord *page, ControlRecord *combo, UINT message, WPARAM wParam,
                   LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    if (!combo->item) return 1;
    if (combo->window) FillProfileCombo(context, combo);
    FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
    combo->item->state = (combo->item->state & ~ITEM_STATE_CHANGE_MASK) | ITEM_STATE_CHANGED;
    CtlRefresh(context, page, combo);
    return 1;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kControlList) {
    CtlDispatchCommand(context, page, combo, wParam, lParam);
    ColorProfileLoadBoundEntry(context, ColorProfileGetSelectedIndex(context));
    return 1;
  }
  return 0;
}

// The reference button opens the file-reference page as the profile file dialog.
INT OnReferenceButton(DriverContext *context, PageRecord *page, ControlRecord *button, WPARAM wParam, LPARAM lParam) {
  PageRecord *refer = PageFindById(context, kPageFileRefer);
  const WORD kept = refer ? refer->flags : 0;
  if (refer) refer->flags = kReferFlagsProfile;
  CtlDispatchCommand(context, page, button, wParam, lParam);
  if (refer) refer->flags = kept;
  return 1;
}

// The add and modify dialogs open empty after the built-in function that clears a dialog.
void ClearFieldsOnRequest(DriverContext *context, PageRecord *page) {
  if (!(ChangeFlagsGet(context) & kChangeClearDialog)) return;
  static constexpr WORD kFields[] = {kControlName, kControlPath};
  for (WORD id : kFields) {
    ControlRecord *control = CtlFindById(context, page, id);
    ItemRow *row = control ? (control->item ? control->item : ItemFindBySymbol(context, (WORD)control->symbol)) : nullptr;
    if (row) ItemSetText(context, row, W(""));
  }
  ChangeFlagsClear(context, kChangeClearDialog);
}

DriverContext *HookContext(HWND dialog) { return (DriverContext *)GetWindowLongPtrW(dialog, DWLP_USER); }

void SetAccepted(DriverContext *context, DWORD accepted) {
  if (context && context->workArea) context->workArea->sheet.accepted = accepted;
}

UINT_PTR HookInit(HWND dialog, LPARAM lParam) {
  const OPENFILENAMEW *block = (const OPENFILENAMEW *)lParam;
  DriverContext *context = block ? (DriverContext *)block->lCustData : nullptr;
  SetWindowLongPtrW(dialog, DWLP_USER, (LONG_PTR)context);
  if (OsIsVistaOrLater())
    SetWindowLongPtrW(dialog, GWL_EXSTYLE, GetWindowLongPtrW(dialog, GWL_EXSTYLE) & ~(LONG_PTR)WS_EX_CONTEXTHELP);
  if (context) UiRestoreChildWndProcs(context, dialog);
  return 1;
}

// OK: a typed pattern filters the list; a file is taken only when its header passes.
UINT_PTR HookOk(DriverContext *context, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FileDlgClearState(context, message, wParam, lParam, 0);
  if (!context || !context->workArea) return kGoOn;
  LPWSTR text = context->workArea->text;
  text[0] = 0;
  GetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, text, (int)WORK_TEXT_CHARS);
  if (WcsChr(text, W('*')) || WcsChr(text, W('?'))) return kGoOn;
  WCHAR name[WORK_TEXT_CHARS];
  WcsCpyN(name, WORK_TEXT_CHARS, text);
  // A path that does not fit is refused, never cut: a cut path names another file.
  if (!FileDlgFullPath(dialog, name, TRUE, text, WORK_TEXT_CHARS) || !ColorProfileCheckHeader(text)) {
    Warn(context, dialog, MSG_NOT_A_PROFILE);
    return kKeep;
  }
  SetAccepted(context, 1);
  return kGoOn;
}

// The file-type combo's choice: the name edit gets the type's pattern, which OK then applies.
UINT_PTR HookTypeChange(DriverContext *context, HWND dialog) {
  PageRecord *page = context ? PageFindById(context, context->currentPageId) : nullptr;
  if (!page) return kKeep;
  HWND kept = page->window;
  page->window = dialog;
  SetDlgItemTextW(dialog, FILE_DLG_NAME_EDIT, FileDlgGetPattern(page));
  page->window = kept;
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  return kKeep;
}

}  // namespace

INT ColorOnCommand(DriverContext *context, WORD code, void *work) {
  if (code < kCommandProfileFirst || code > kCommandProfileLast) return ColorAdjustOnCommand(context, code);
  if (!context) return 0;
  switch (code) {
    case 111:
      if (ColorProfileGetCount(context) >= ColorProfileGetMax(context)) {
        Warn(context, GetActiveWindow(), MSG_LIST_FULL);
        return 1;
      }
      ColorProfileAdd(context);
      return 1;
    case 112: {
      const LONG n = ColorProfileDeleteSelected(context);
      if (n >= ColorProfileGetCount(context)) ColorProfileSelect(context, -1);
      ColorMatchingRememberValue(context);
      FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
      RefreshOpenPage(context);
      return 1;
    }
    case 122:
      FeatureDispatchCommand(context, 113);
      RefreshOpenPage(context);
      return 1;
    case 123:
      FeatureDispatchCommand(context, 111);
      ColorProfileSelect(context, ColorProfileGetCount(context) - 1);
      RefreshOpenPage(context);
      return 1;
    default:
      return ColorApiOnCommand(context, code, work);
  }
}

INT ColorOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                   LPARAM lParam, void *) {
  if (IsProfilePage(page)) {
    const INT handled = ColorProfilePageOnMessage(context, page, control, message, wParam, lParam);
    if (handled) return handled;
  }
  return ColorAdjustOnMessage(context, page, control, message, wParam, lParam);
}

BOOL ColorTakesPage(WORD pageId, UINT) {
  return pageId == kPageProfileMode || pageId == kPageProfileAdd || pageId == kPageProfileModify ||
         ColorAdjustTakesPage(pageId);
}

INT ColorOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  if (code == FEATURE_NOTIFY_IMPORT_LISTS || code == FEATURE_NOTIFY_DECORATE_TEXT || code == FEATURE_NOTIFY_PUBLIC_APPLIED)
    return ColorProfileOnNotify(context, code, record, work);
  return ColorAdjustOnNotify(context, code, record);
}

INT ColorProfilePageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                              WPARAM wParam, LPARAM lParam) {
  if (!context || !page) return 0;
  if (page->pageId == kPageProfileMode)
    return control && control->controlId == kControlList
               ? OnProfileCombo(context, page, control, message, wParam, lParam)
               : 0;
  if (page->pageId != kPageProfileAdd && page->pageId != kPageProfileModify) return 0;
  if (!control) {
    ClearFieldsOnRequest(context, page);
    return 0;
  }
  if (control->controlId == kControlReference && message == WM_COMMAND && LOWORD(wParam) == kControlReference)
    return OnReferenceButton(context, page, control, wParam, lParam);
  return 0;
}

UINT_PTR CALLBACK ColorProfileFileDlgHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return HookInit(dialog, lParam);
    case WM_HELP:
    case WM_CONTEXTMENU:
      return 1;
    case WM_COMMAND: {
      DriverContext *context = HookContext(dialog);
      switch (LOWORD(wParam)) {
        case IDOK:
          return HookOk(context, dialog, message, wParam, lParam);
        case IDCANCEL:
          FileDlgClearState(context, message, wParam, lParam, 0);
          SetAccepted(context, 0);
          return kGoOn;
        case FILE_DLG_TYPE_COMBO:
          return HIWORD(wParam) == CBN_SELCHANGE ? HookTypeChange(context, dialog) : kGoOn;
        default:
          return kGoOn;
      }
    }
    default:
      return 0;
  }
}
