// The print-method set's handlers in the interface library: its built-in functions, the page
// hooks of the printer-options, print-post, finishing, preset and basic pages, the version,
// user-code, hidden-functions and disk-limit dialogs, and its notifications. The print-method,
// password, advanced and authentication dialogs are in print_type_dialogs.cpp.
#include "ui64/pages/print_type_page.h"

#include <cstring>

#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/devmode/environment.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/system/ini.h"
#include "rules/rule_exec.h"
#include "storage/print_type_notify.h"
#include "ui64/devicecomm/bidi_query.h"
#include "ui64/devicecomm/jobinfo_client.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/pages/summary_text.h"
#include "ui64/pages/tray_labels.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

// Built-in functions.
constexpr WORD kFuncVersion = 250;
constexpr WORD kFuncCallAlert = 324;
constexpr WORD kFuncSeparationCycle = 901;

// Items.
constexpr WORD kItemFuncSelectPunch = 62;    // zdmFuncSelectPunch
constexpr WORD kItemFuncSelectStaple = 63;   // zdmFuncSelectStaple
constexpr WORD kItemHiddenFunc3 = 450;       // zdmHidden2Func3
constexpr WORD kItemHiddenFunc4 = 451;       // zdmHidden2Func4
constexpr WORD kItemHiddenFunc5 = 452;       // zdmHidden2Func5
constexpr WORD kItemDiskSpace = 681;         // zdmDiskSpace
constexpr WORD kItemPrintPostTrayNo = 1021;  // wdmPrintPostTrayNo
constexpr WORD kItemDriverVersion = 1250;    // wdmDriverVersion

// Pages.
constexpr WORD kPagePreset = 1001, kPageBasic = 1002, kPageFinish = 1004, kPageOptions = 1010,
               kPagePrintPost = 1015, kPageVersion = 1025, kPageUserCode = 1027, kPageUserCodeConfirm = 1028,
               kPageHiddenFunc = 1065, kPageVersion2 = 4027, kPageDiskLimit = 4029;

// Controls of the printer-options dialog.
constexpr WORD kCtlVersion = 2112, kCtlPrintArea = 2152, kCtlOptionGroup = 2159, kCtlOptionRefresh = 2160,
               kCtlUserId = 2241, kCtlUserCode = 2570, kCtlFitToA4 = 2877;
constexpr WORD kTrayLabels[] = {2410, 2411, 2412, 2413, 2538, 2566, 2770, 2539, 2540};
// The print-post dialog's bin-name fields: 2193, 2195, ... 2209.
constexpr WORD kCtlBinNameFirst = 2193;
constexpr WORD kBinNameCount = 9;
// The finishing page's Default button and the staple and punch type lists.
constexpr WORD kCtlFinishDefault = 2107, kCtlStapleType = 2100, kCtlPunchType = 2102;
// The lists of the preset and basic pages whose choice refreshes the whole page.
constexpr WORD kRefreshingLists[] = {2007, 2017, 2023, 2053, 2070};
// The version dialogs' summary list; the disk-limit edit.
constexpr WORD kCtlStatusList = 3086, kCtlDiskLimit = 3110;

// Texts.
constexpr WORD kMsgPrintAreaChanged = 10056;
constexpr WORD kTextFitLetterToA4 = 10100, kTextFitA4ToLetter = 10101;
constexpr WORD kMsgPrinterDataNotSaved = 10210;
constexpr INT kTextChars = 1025;

// The factory settings file's substitute version.
constexpr WCHAR kSectionCommon[] = W("common");
constexpr WCHAR kKeyDummyVersion[] = W("DummyVersion");
constexpr DWORD kVersionChars = 8;

// The printer data values of the hidden-functions and disk-limit dialogs.
constexpr WCHAR kValueMergeSave[] = W("ZMFSave");
constexpr WCHAR kValueDiskSave[] = W("ZDFSave");
constexpr WCHAR kValueDiskLimit[] = W("DiskLimit");
constexpr LONG kDiskLimitInvalid = -1;
constexpr INT kDiskLimitChars = 64;

// The user id takes pasted ASCII letters and digits only, from the first 8 bytes of the text.
constexpr SIZE_T kUserIdPasteBytes = 8;

bool CommandFor(const ControlRecord *control, UINT message, WPARAM wParam) {
  return control && message == WM_COMMAND && LOWORD(wParam) == control->controlId;
}
// A button's press or a page-level end button, which the engine offers without a control.
bool PageCommand(const ControlRecord *control, UINT message, WPARAM wParam, WORD id) {
  return !control && message == WM_COMMAND && LOWORD(wParam) == id && HIWORD(wParam) == BN_CLICKED;
}
bool EditChanged(WPARAM wParam) { return HIWORD(wParam) == EN_CHANGE; }

bool IsOneOf(WORD id, const WORD *ids, size_t count) {
  for (size_t i = 0; i < count; i++)
    if (ids[i] == id) return true;
  return false;
}

PageRecord *CurrentPage(DriverContext *context) { return PageFindById(context, context->currentPageId); }

// Whether the first `limit` bytes of the clipboard's 8-bit text are all ASCII letters and
// digits (a DBCS lead byte refuses); FALSE without text.
BOOL ClipboardIsAlphanumeric(HWND owner, SIZE_T limit) {
  if (!OpenClipboard(owner)) return FALSE;
  BOOL good = FALSE;
  HANDLE data = GetClipboardData(CF_TEXT);
  const char *text = data ? (const char *)GlobalLock(data) : nullptr;
  if (text) {
    const SIZE_T size = GlobalSize(data);
    good = TRUE;
    for (SIZE_T i = 0; i < limit && i < size && text[i]; i++) {
      const BYTE c = (BYTE)text[i];
      const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      if (!alnum || IsDBCSLeadByte(c)) {
        good = FALSE;
        break;
      }
    }
    GlobalUnlock(data);
  }
  CloseClipboard();
  return good;
}

// Writes a 32-bit printer data value, or deletes it for 0 when `deleteZero`; a value that is
// already absent counts as deleted.
BOOL WriteDword(DriverContext *context, LPCWSTR name, DWORD value, bool deleteZero) {
  if (deleteZero && value == 0) {
    const DWORD status = DeletePrinterDataW(context->printer, (LPWSTR)name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  return SetPrinterDataW(context->printer, (LPWSTR)name, REG_DWORD, (BYTE *)&value, sizeof value) == ERROR_SUCCESS;
}

// ---- printer-options dialog (1010) ----

INT OnOptionsDialog(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  const WORD id = control ? control->controlId : 0;
  if (CommandFor(control, message, wParam)) {
    switch (id) {
      case kCtlVersion:
        BidiQueryVersions(context, page->window);
        JobInfoFetchByMask(context, 1);
        return 1;
      case kCtlPrintArea:
        if (HIWORD(wParam) == CBN_SELCHANGE && control->window) {
          const LRESULT index = SendMessageW(control->window, CB_GETCURSEL, 0, 0);
          if (index != CB_ERR &&
              (ULONGLONG)SendMessageW(control->window, CB_GETITEMDATA, (WPARAM)index, 0) != CtlGetUiValue(context, control))
            UiShowWarning(context, page->window, kMsgPrintAreaChanged);
        }
        return 0;
      case kCtlOptionRefresh:
        if (BidiRefreshForSheet(context, page->window)) return 0;
        DevmodeSetEnvBiDirectOn(context);
        BidiWarnQueryFailed(context, page->window);
        return 1;
      case kCtlUserCode:
        JobInfoOpen(context);
        JobInfoSetEnvironment(context);
        JobInfoClose(context);
        return 0;
      default:
        break;
    }
  }
  if (id == kCtlFitToA4 && message == WM_PAINT) {
    if (control->window && IsWindowVisible(control->window)) {
      WCHAR text[kTextChars] = {};
      ResLoadString(context, PaperUsesLetterSizes(context) ? kTextFitA4ToLetter : kTextFitLetterToA4, text, kTextChars,
                    FALSE);
      SetWindowTextW(control->window, text);
    }
    return 0;
  }
  if (id == kCtlUserId && message == WM_PASTE) return ClipboardIsAlphanumeric(page->window, kUserIdPasteBytes) ? 0 : 1;
  if (id == kCtlOptionGroup) {
    for (WORD label : kTrayLabels)
      if (ControlRecord *found = CtlFindById(context, page, label)) CtlPaintStatusLabels(context, page, found, message);
    return 0;
  }
  return control ? CtlPaintStatusLabels(context, page, control, message) : 0;
}

// ---- print-post dialog (1015) ----

INT OnPrintPost(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (!control) return 0;
  const WORD id = control->controlId;
  if (id < kCtlBinNameFirst || (id - kCtlBinNameFirst) % 2 || (id - kCtlBinNameFirst) / 2 >= kBinNameCount) return 0;
  const WORD number = (WORD)((id - kCtlBinNameFirst) / 2 + 1);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      ItemSetValueById(context, kItemPrintPostTrayNo, message == WM_SETFOCUS ? number : 0);
      PageRefresh(context, page, 0);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) != id || !EditChanged(wParam)) return 0;
      CtlDispatchCommand(context, page, control, wParam, 0);
      CtlReinitOutputTrays(context);
      return 1;
    default:
      return 0;
  }
}

// ---- finishing page (1004) ----

void RunTransactsOf(DriverContext *context, PageRecord *page, WORD controlId) {
  const ControlRecord *list = CtlFindById(context, page, controlId);
  if (list && list->node) RuleRunActions(list->node, context);
}

INT OnFinish(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
             LPARAM lParam) {
  if (!CommandFor(control, message, wParam) || control->controlId != kCtlFinishDefault) return 0;
  CtlDispatchCommand(context, page, control, wParam, lParam);
  if (AdminLockIsDefaultLocked(context)) {
    // A locked default keeps the finisher's lists on the values the rules give the switches.
    if (ItemGetValueById(context, kItemFuncSelectStaple, nullptr)) RunTransactsOf(context, page, kCtlStapleType);
    if (ItemGetValueById(context, kItemFuncSelectPunch, nullptr)) RunTransactsOf(context, page, kCtlPunchType);
  }
  return 1;
}

// ---- preset and basic pages (1001, 1002) ----

INT OnPresetOrBasic(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam) {
  if (!CommandFor(control, message, wParam) || HIWORD(wParam) != CBN_SELCHANGE) return 0;
  if (!IsOneOf(control->controlId, kRefreshingLists, sizeof(kRefreshingLists) / sizeof(WORD))) return 0;
  CtlDispatchCommand(context, page, control, wParam, lParam);
  if (page->window) SendMessageW(GetParent(page->window), PSM_CHANGED, (WPARAM)page->window, 0);
  PageRefresh(context, page, 1);
  return 1;
}

// ---- version dialogs (1025, 4027) ----

// Shows the factory settings' substitute version while the dialog is open.
void VersionSubstitute(DriverContext *context) {
  CHAR *saved = context->workArea->savedDriverVersion;
  memset(saved, 0, sizeof(context->workArea->savedDriverVersion));
  WCHAR dummy[kVersionChars + 1] = {};
  IniGetString(kSectionCommon, kKeyDummyVersion, W(""), dummy, kVersionChars + 1, PathGetFactorySettingsFile(context));
  ItemRow *row = ItemFindById(context, kItemDriverVersion);
  if (!dummy[0] || !row) return;
  WCHAR current[64] = {};
  const BYTE *field = ItemGetText(context, row, current);
  if (!field) return;
  for (DWORD i = 0; i < kVersionChars && field[i]; i++) saved[i] = (CHAR)field[i];
  // An empty version is kept as the one byte that tells a saved copy from none.
  if (!saved[0]) saved[0] = ' ';
  ItemSetText(context, row, dummy);
}

// Puts the version the dialog replaced back.
void VersionRestore(DriverContext *context) {
  CHAR *saved = context->workArea->savedDriverVersion;
  if (!saved[0]) return;
  WCHAR text[kVersionChars + 1] = {};
  const bool blank = saved[0] == ' ' && !saved[1];
  if (!blank) MultiByteToWideChar(CP_ACP, 0, saved, (int)strnlen(saved, kVersionChars), text, kVersionChars);
  ItemSetText(context, ItemFindById(context, kItemDriverVersion), text);
  memset(saved, 0, sizeof(context->workArea->savedDriverVersion));
}

INT OnVersionDialog(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (!control && message == WM_INITDIALOG) {
    VersionSubstitute(context);
    return 0;
  }
  // Cancel (Esc or the close box) ends the dialog too: the version is put back either way.
  if (PageCommand(control, message, wParam, IDOK) || PageCommand(control, message, wParam, IDCANCEL)) {
    VersionRestore(context);
    return 0;
  }
  if (control && control->controlId == kCtlStatusList && message == WM_PAINT) SummaryBuildText(context, page, control);
  return 0;
}

// ---- user code, hidden functions, disk limit (1027, 1065, 4029) ----

INT OnUserCode(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (!PageCommand(control, message, wParam, IDOK)) return 0;
  return PageOpenDialog(context, DIALOG_MODE_MODAL, kPageUserCodeConfirm, page->window) == IDNO ? 1 : 0;
}

// A printer data value that could not be written is shown; the dialog stays open (1).
INT DataNotSaved(DriverContext *context, PageRecord *page) {
  UiShowWarning(context, page->window, kMsgPrinterDataNotSaved);
  return 1;
}

INT OnHiddenFunctions(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (!PageCommand(control, message, wParam, IDOK)) return 0;
  const DWORD merge = (DWORD)ItemGetValueById(context, kItemHiddenFunc3, nullptr);
  const DWORD disk = (DWORD)ItemGetValueById(context, kItemHiddenFunc4, nullptr);
  if (!WriteDword(context, kValueMergeSave, merge, true)) return DataNotSaved(context, page);
  if (!WriteDword(context, kValueDiskSave, disk, true)) return DataNotSaved(context, page);
  if (ItemGetValueById(context, kItemHiddenFunc5, nullptr) &&
      PageOpenDialog(context, DIALOG_MODE_MODAL, kPageDiskLimit, page->window) == DIALOG_CANCELLED) {
    PageRefresh(context, page, 0);
    return 1;
  }
  return 0;
}

// The disk-limit field has no item of its own: its text becomes zdmDiskSpace when the dialog
// is confirmed, -1 when it holds no number (digits only, at most 2147483647).
void ReadDiskLimit(DriverContext *context, PageRecord *page) {
  const ControlRecord *field = CtlFindById(context, page, kCtlDiskLimit);
  if ((field && field->item) || !page->window || !GetDlgItem(page->window, kCtlDiskLimit)) return;
  WCHAR text[kDiskLimitChars] = {};
  GetDlgItemTextW(page->window, kCtlDiskLimit, text, kDiskLimitChars);
  LONGLONG value = text[0] ? 0 : -1;
  for (const WCHAR *c = text; *c && value >= 0; c++) {
    if (*c < W('0') || *c > W('9')) value = -1;
    else if ((value = value * 10 + (*c - W('0'))) > 0x7FFFFFFF) value = -1;
  }
  ItemSetValueById(context, kItemDiskSpace, (ULONGLONG)(DWORD)(LONG)value);
}

INT OnDiskLimit(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (control && control->controlId == kCtlDiskLimit && message == WM_PASTE) return 1;
  if (!PageCommand(control, message, wParam, IDOK)) return 0;
  ReadDiskLimit(context, page);
  const LONG limit = (LONG)(DWORD)ItemGetValueById(context, kItemDiskSpace, nullptr);
  if (limit == kDiskLimitInvalid) {
    if (page->window) SetFocus(GetDlgItem(page->window, kCtlDiskLimit));
    return 1;
  }
  if (!WriteDword(context, kValueDiskLimit, (DWORD)limit, false)) return DataNotSaved(context, page);
  return 0;
}

// ---- notifications ----

// 14: the administrator's hidden functions, opened over the page that was double-clicked.
void OpenHiddenFunctions(DriverContext *context, const NotifyPageControl *record) {
  if (!record || !record->page || DevmodeGetEnvCallSrc(context) != 1) return;
  HWND window = record->page->window;
  PageOpenDialog(context, DIALOG_MODE_MODAL, kPageHiddenFunc, window);
  if (!context->workArea->sheet.accepted || !window) return;
  HWND sheet = GetParent(window);
  HWND current = (HWND)SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  SendMessageW(sheet, PSM_CHANGED, (WPARAM)(current ? current : window), 0);
}

}  // namespace

INT PrintTypeOnCommand(DriverContext *context, WORD code, void *work) {
  if (!context || !context->workArea) return 0;
  switch (code) {
    case kFuncVersion: {
      PageRecord *page = CurrentPage(context);
      if (page && page->window) BidiQueryVersions(context, page->window);
      JobInfoFetchByMask(context, 1);
      return 1;
    }
    case kFuncCallAlert: {
      PageRecord *page = CurrentPage(context);
      ControlRecord *control = page ? CtlFindById(context, page, (WORD)context->workArea->pages.lastCommandId) : nullptr;
      if (control && control->node) PageRunNodeAlert(context, page, control->node);
      return 1;
    }
    case kFuncSeparationCycle:
      return PrintTypeApiOnCommand(context, code, work);
    default:
      return 0;
  }
}

INT PrintTypeOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *) {
  return PrintTypeOnPageMessage(context, page, control, message, wParam, lParam);
}

INT PrintTypeOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page) return 0;
  const INT answer = PrintTypeDialogOnMessage(context, page, control, message, wParam, lParam);
  if (answer) return answer;
  // After an alert: what the print-method and authentication dialogs do not take counts as done.
  if (message == PAGE_MSG_ALERT_REFUSED) return 1;
  switch (page->pageId) {
    case kPageOptions:
      return OnOptionsDialog(context, page, control, message, wParam);
    case kPagePrintPost:
      return OnPrintPost(context, page, control, message, wParam);
    case kPageFinish:
      return OnFinish(context, page, control, message, wParam, lParam);
    case kPagePreset:
    case kPageBasic:
      return OnPresetOrBasic(context, page, control, message, wParam, lParam);
    case kPageVersion:
    case kPageVersion2:
      return OnVersionDialog(context, page, control, message, wParam);
    case kPageUserCode:
      return OnUserCode(context, page, control, message, wParam);
    case kPageHiddenFunc:
      return OnHiddenFunctions(context, page, control, message, wParam);
    case kPageDiskLimit:
      return OnDiskLimit(context, page, control, message, wParam);
    default:
      return 0;
  }
}

BOOL PrintTypeTakesPage(WORD pageId, UINT message) {
  if (message == PAGE_MSG_ALERT_REFUSED || PrintTypeDialogTakesPage(pageId)) return TRUE;
  switch (pageId) {
    case kPagePreset:  // a list's choice only
    case kPageBasic:
      return message == WM_COMMAND;
    case kPageOptions:
    case kPagePrintPost:
    case kPageFinish:
    case kPageVersion:
    case kPageVersion2:
    case kPageUserCode:
    case kPageHiddenFunc:
    case kPageDiskLimit:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL PrintTypeTakesControlMessage(WORD pageId, WORD controlId, UINT message, BOOL own) {
  if (message == PAGE_MSG_ALERT_REFUSED || PrintTypeDialogTakesPage(pageId)) return TRUE;
  if (pageId != kPagePreset && pageId != kPageBasic) return TRUE;
  return message == WM_COMMAND && own && IsOneOf(controlId, kRefreshingLists, sizeof(kRefreshingLists) / sizeof(WORD));
}

INT PrintTypeOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  if (!context || !context->workArea) return 0;
  switch (code) {
    case FEATURE_NOTIFY_HIDDEN_FUNCTION:
      OpenHiddenFunctions(context, (const NotifyPageControl *)record);
      return 1;
    case FEATURE_NOTIFY_BIDI_REFRESH:
      if (record) {
        NotifyBidiRefresh *refresh = (NotifyBidiRefresh *)record;
        refresh->answer = BidiRefreshForSheet(context, (HWND)(ULONG_PTR)refresh->parameter);
      }
      return 1;
    default:
      return PrintTypeApiOnNotify(context, code, record, work);
  }
}
