// The print-method, password, advanced and authentication dialogs: second entries that confirm
// passwords and keys, the merge file name checked against the merge folder, the input filters
// of the name, password and key fields, and the hand-over of the authentication texts to the
// job-information library.
#include <prsht.h>
#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/model/model_nodes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/secret_wipe.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/print_type_page.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/pages/tooltips.h"
#include "ui64/ui/messages.h"

namespace {

// Pages.
constexpr WORD kPagePrintType = 1019;      // ZVX_IDD_DIALOG_PRINTTYPE
constexpr WORD kPagePassword = 4005;       // ZVX_IDD_DIALOG_PASSWORD_INPUT
constexpr WORD kPageAdvanced = 4019;       // ZVX_IDD_ADVANCED
constexpr WORD kPageAuthPassword = 4020;   // ZVX_IDD_DIALOG_ATPASSWORD_INPUT
constexpr WORD kPageKey = 4021;            // ZVX_IDD_DIALOG_NETWORK_KEY_INPUT
constexpr WORD kPageAuthentication = 4022; // ZVX_IDD_DIALOG_AUTHENTICATION

// Controls of the print-method dialog.
constexpr WORD kCtlUserId = 2241;
constexpr WORD kCtlMergeName = 2243;
constexpr WORD kCtlPasswordSecurity = 2245;  // method 1
constexpr WORD kCtlPasswordStored = 2533;    // method 3
constexpr WORD kCtlPasswordSave = 3060;      // method 9
constexpr WORD kCtlPasswordOther = 3108;     // the other methods
constexpr WORD kCtlOwner = 2423;
constexpr WORD kCtlDocument = 2532;
constexpr WORD kCtlNameHold = 3058;          // method 8
constexpr WORD kCtlNameSave = 3059;          // method 9
constexpr WORD kCtlNamePrintSave = 3107;     // method 10
static constexpr WORD kPasswordControls[] = {kCtlPasswordSecurity, kCtlPasswordStored, kCtlPasswordSave,
                                             kCtlPasswordOther};
// The other dialogs' fields.
constexpr WORD kCtlConfirmPassword = 2527;   // page 4005, bound to no item
constexpr WORD kCtlNetworkKey = 2988;        // page 4019
constexpr WORD kCtlAuthPasswordAgain = 2996; // page 4020
constexpr WORD kCtlKeyAgain = 2999;          // page 4021
constexpr WORD kCtlAuthUser = 3003;          // page 4022
constexpr WORD kCtlAuthPassword = 3006;

// Items.
constexpr WORD kItemPrnMethod = 209;               // zdmPrnMethod
constexpr WORD kItemCharSet = 686;                 // zdmCharSet
constexpr WORD kItemAuthUser = 1112;               // wdmAuthenticationUserName
constexpr WORD kItemAuthPassword = 1113;           // wdmAuthenticationPassword
constexpr WORD kItemNetworkKey = 1114;             // wdmAuthenticationNetworkKey
constexpr WORD kItemAuthPasswordAgain = 1115;      // wdmChkAuthenticationPassword
constexpr WORD kItemKeyAgain = 1116;               // wdmChkAuthenticationNetworkKey
constexpr WORD kItemAuthMode = 10354;              // zdmPrnFuncAuthenticationMode
constexpr WORD kItemAuthSecureMode = 10355;        // zdmPrnFuncAuthenticationSecureMode

// Print methods of zdmPrnMethod.
constexpr ULONGLONG kMethodSecurity = 1, kMethodStored = 3, kMethodMerge = 5, kMethodHold = 8, kMethodSave = 9,
                    kMethodPrintSave = 10;

// Messages.
constexpr WORD kMessagePasswordsDiffer = 10034;
constexpr WORD kMessageMergeExists = 10050;
constexpr WORD kMessageMergeBadChar = 10051;
constexpr WORD kMessageAuthPasswordsDiffer = 12013;
constexpr WORD kMessageKeysDiffer = 12014;
// Alerts after which the user id gets the focus rather than the password.
static constexpr WORD kUserIdAlerts[] = {10003, 10004, 12025, 12026, 12031};
constexpr WORD kAlertAuthUser = 12015, kAlertAuthPassword = 12016;

// Job-information categories and codes of the authentication dialog.
constexpr DWORD kJobInfoUserName = 2048;
constexpr DWORD kJobInfoPassword = 4096;
constexpr DWORD kJobInfoNotifyNoUser = 9;
constexpr DWORD kAuthEnteredUser = 1, kAuthEnteredPassword = 2;

// The merge folder and file extension in the printer's section of the user settings file.
static constexpr WCHAR kKeyMergePath[] = W("DrvDefJobMergePath");
static constexpr WCHAR kKeyMergeExt[] = W("DrvDefJobMergeFileExt");
static constexpr WCHAR kDefaultMergePath[] = W("<OS>\\Temp\\Zmp");
static constexpr WCHAR kDefaultMergeExt[] = W("zmp");
static constexpr WCHAR kTagOs[] = W("<OS>");
static constexpr WCHAR kTagOsDrive[] = W("<OSDRIVE>");
constexpr DWORD kPathChars = 261;
constexpr DWORD kNameChars = 66;  // the merge name: 64 characters and room to see a longer one

// Bytes of the clipboard text that the paste filters look at.
constexpr DWORD kPasteUserId = 8, kPasteOwner = 16, kPasteName = 17, kPasteMerge = 65, kPasteAuthUser = 128;
// The password dialog's second entry: the password's 8 characters.
constexpr DWORD kPasswordChars = 8;

// ---- small helpers -------------------------------------------------------------------------------

bool IsOneOf(WORD id, const WORD *ids, size_t count) {
  for (size_t i = 0; i < count; i++)
    if (ids[i] == id) return true;
  return false;
}
template <size_t N>
bool IsOneOf(WORD id, const WORD (&ids)[N]) {
  return IsOneOf(id, ids, N);
}

// The 8-bit text field of item `id` and its size; null without one.
CHAR *TextField(DriverContext *context, WORD id, DWORD *size) {
  ItemRow *row = nullptr;
  const ULONGLONG value = ItemGetValueById(context, id, &row);
  if (!row || !value || ItemTypeGetKind(row->type) != ITEM_KIND_TEXT8_TABLE) return nullptr;
  *size = ItemTypeGetSize(row->type);
  return *size ? (CHAR *)(ULONG_PTR)value : nullptr;
}

bool FieldIsEmpty(DriverContext *context, WORD id) {
  DWORD size = 0;
  const CHAR *field = TextField(context, id, &size);
  return !field || field[0] == 0;
}

// Two 8-bit texts agree up to their terminators (or the shorter size).
bool SameText(const CHAR *a, DWORD aSize, const CHAR *b, DWORD bSize) {
  const DWORD size = aSize < bSize ? aSize : bSize;
  for (DWORD i = 0; i < size; i++) {
    if (a[i] != b[i]) return false;
    if (!a[i]) return true;
  }
  // Both are full: the longer one must end here.
  return (aSize == size || !a[size]) && (bSize == size || !b[size]);
}

// Empties item `id` (recorded as a change, so that its field shows it) and wipes its bytes.
void WipeItem(DriverContext *context, WORD id) {
  if (ItemRow *row = ItemFindById(context, id)) ItemSetText(context, row, W(""));
  ItemWipeById(context, id);
}

// Empties the item of field `controlId`, shows it and puts the focus on the field.
void EmptyAndFocus(DriverContext *context, PageRecord *page, WORD controlId) {
  ControlRecord *control = CtlFindById(context, page, controlId);
  if (control && control->item) WipeItem(context, control->item->id);
  HWND field = page->window ? GetDlgItem(page->window, controlId) : nullptr;
  if (field) SetWindowTextW(field, W(""));
  PageRefresh(context, page, 0);
  if (field) SetFocus(field);
}

void Focus(PageRecord *page, WORD controlId) {
  if (HWND field = page->window ? GetDlgItem(page->window, controlId) : nullptr) SetFocus(field);
}

// The password field of the print method in use.
WORD PasswordControlOf(DriverContext *context) {
  switch (ItemGetValueById(context, kItemPrnMethod, nullptr)) {
    case kMethodSecurity: return kCtlPasswordSecurity;
    case kMethodStored: return kCtlPasswordStored;
    case kMethodSave: return kCtlPasswordSave;
    default: return kCtlPasswordOther;
  }
}

// The rules of the page's OK button: 1 when they refused.
INT OkRulesRefuse(DriverContext *context, PageRecord *page) {
  ControlRecord *ok = CtlFindById(context, page, IDOK);
  return ok && CtlApplyChange(context, page, ok, 0, 0) != 0 ? 1 : 0;
}

bool IsCommandOf(const ControlRecord *control, UINT message, WPARAM wParam) {
  return message == WM_COMMAND && control && control->controlId == LOWORD(wParam);
}
bool IsEditChange(WPARAM wParam) { return HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == EN_UPDATE; }

// Characters that insert nothing into a field's text: the edit's own shortcuts (select all,
// copy, paste, cut, undo) and backspace.
bool IsEditShortcut(WCHAR c) { return c == 0x01 || c == 0x03 || c == 0x08 || c == 0x16 || c == 0x18 || c == 0x1A; }
// Control characters: none of them may reach the job's command text.
bool IsControlChar(WCHAR c) { return c < 0x20 || c == 0x7F; }
// Characters 32-126 and backspace.
bool IsPrintableAscii(WCHAR c) { return (c >= 0x20 && c <= 0x7E) || c == 0x08; }
bool IsAsciiAlnum(BYTE c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The clipboard's 8-bit text (CF_TEXT) of the control's window into `out`, at most `size` - 1
// bytes and a terminator; the number of bytes, 0 without text.
DWORD ClipboardBytes(HWND window, CHAR *out, DWORD size) {
  out[0] = 0;
  if (!OpenClipboard(window)) return 0;
  DWORD length = 0;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const CHAR *text = (const CHAR *)GlobalLock((HGLOBAL)data)) {
      const SIZE_T limit = GlobalSize((HGLOBAL)data);
      while (length + 1 < size && length < limit && text[length]) {
        out[length] = text[length];
        length++;
      }
      out[length] = 0;
      GlobalUnlock((HGLOBAL)data);
    }
  }
  CloseClipboard();
  return length;
}

// The whole clipboard text holds a control character (a pasted line break or escape).
bool ClipboardHasControlChars(HWND window) {
  CHAR text[1024];
  const DWORD length = ClipboardBytes(window, text, sizeof text);
  bool found = false;
  for (DWORD i = 0; i < length && !found; i++) found = IsControlChar((BYTE)text[i]);
  SecretWipe(text, sizeof text);
  return found;
}

// The paste into a user id: the first `count` bytes are ASCII letters and digits only.
bool PasteUserIdRefused(HWND window) {
  CHAR text[kPasteUserId + 1];
  const DWORD length = ClipboardBytes(window, text, sizeof text);
  bool refused = false;
  for (DWORD i = 0; i < length && !refused; i++) refused = IsDBCSLeadByte((BYTE)text[i]) || !IsAsciiAlnum((BYTE)text[i]);
  return refused;
}

// The paste into a name field: a double quote outside a double-byte character among the first
// `count` bytes, or a control character anywhere.
bool PasteNameRefused(HWND window, DWORD count) {
  CHAR text[kPasteMerge + 1];
  const DWORD length = ClipboardBytes(window, text, count + 1);
  for (DWORD i = 0; i < length; i++) {
    if (IsDBCSLeadByte((BYTE)text[i])) {
      i++;
      continue;
    }
    if (text[i] == '"') return true;
  }
  return ClipboardHasControlChars(window);
}

// The paste into the authentication user name: every byte of the first 128 passes the name
// filter and none starts a double-byte character.
bool PasteAuthUserRefused(HWND window) {
  CHAR text[kPasteAuthUser + 1];
  const DWORD length = ClipboardBytes(window, text, sizeof text);
  for (DWORD i = 0; i < length; i++)
    if (IsDBCSLeadByte((BYTE)text[i]) || !StrIsAllowedInputChar((WCHAR)(BYTE)text[i], INPUT_FIELD_NAME)) return true;
  return false;
}

// ---- the print-method dialog ---------------------------------------------------------------------

// The merge folder: "<OS>" stands for the Windows directory, "<OSDRIVE>" for its drive.
void MergeFolder(DriverContext *context, LPWSTR folder, DWORD size) {
  WCHAR value[kPathChars] = {};
  IniGetString(IniGetPrinterSection(context), kKeyMergePath, kDefaultMergePath, value, kPathChars,
               PathGetUserSettingsFile(context));
  // The installation writes the key empty: an empty folder is the default one.
  if (!value[0]) WcsCpyN(value, kPathChars, kDefaultMergePath);
  WCHAR windows[kPathChars] = {};
  GetWindowsDirectoryW(windows, kPathChars);
  const size_t osLength = WcsLen(kTagOs), driveLength = WcsLen(kTagOsDrive);
  folder[0] = 0;
  if (WcsNICmp(value, kTagOs, osLength) == 0) {
    WcsCpyN(folder, size, windows);
    WcsCatN(folder, size, value + osLength);
  } else if (WcsNICmp(value, kTagOsDrive, driveLength) == 0) {
    windows[windows[0] && windows[1] ? 2 : 0] = 0;
    WcsCpyN(folder, size, windows);
    WcsCatN(folder, size, value + driveLength);
  } else {
    WcsCpyN(folder, size, value);
  }
}

// The merge name's check: 0 when it may be used, else the message that refuses it.
WORD MergeNameProblem(DriverContext *context, PageRecord *page) {
  WCHAR name[kNameChars] = {};
  const ControlRecord *field = CtlFindById(context, page, kCtlMergeName);
  if (!field || !field->item || !ItemGetText(context, field->item, name) || !name[0]) return 0;
  for (const WCHAR *c = name; *c; c++)
    if (WcsChr(W("\\/:;,*?\"<>|"), *c) || IsControlChar(*c)) return kMessageMergeBadChar;
  WCHAR folder[kPathChars] = {}, extension[kPathChars] = {};
  MergeFolder(context, folder, kPathChars);
  IniGetString(IniGetPrinterSection(context), kKeyMergeExt, kDefaultMergeExt, extension, kPathChars,
               PathGetUserSettingsFile(context));
  if (!extension[0]) WcsCpyN(extension, kPathChars, kDefaultMergeExt);
  WCHAR path[kPathChars * 2 + kNameChars] = {};
  const size_t size = sizeof path / sizeof path[0];
  const bool whole = WcsCpyN(path, size, folder) && WcsCatN(path, size, W("\\")) && WcsCatN(path, size, name) &&
                     WcsCatN(path, size, W(".")) && WcsCatN(path, size, extension);
  return whole && FileIsReadable(path) ? kMessageMergeExists : 0;
}

// The second entry of the password of field `fieldId`: 1 when the dialog must stay open.
INT ConfirmPassword(DriverContext *context, PageRecord *page, WORD fieldId) {
  DWORD size = 0;
  ControlRecord *field = CtlFindById(context, page, fieldId);
  const CHAR *text = field && field->item ? TextField(context, field->item->id, &size) : nullptr;
  if (!text || !text[0]) {
    ChangeFlagsClear(context, PRINT_TYPE_FLAG_PASSWORD_EDITED);
    return 0;
  }
  // The first entry is kept apart while the second dialog runs; without room for it the
  // password cannot be confirmed and is not accepted.
  CHAR *first = (CHAR *)MemAllocZeroed(size + 1);
  if (!first) {
    Focus(page, fieldId);
    return 1;
  }
  for (DWORD i = 0; i < size; i++) first[i] = text[i];
  CHAR *second = context->workArea->passwordConfirm;
  const DWORD secondSize = sizeof context->workArea->passwordConfirm;
  SecretWipe(second, secondSize);
  const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, kPagePassword, page->window);
  INT keep = 1;
  if (result == DIALOG_CANCELLED || result < 0) {
    EmptyAndFocus(context, page, fieldId);
  } else if (!SameText(first, size, second, secondSize)) {
    UiShowWarning(context, page->window, kMessagePasswordsDiffer);
    EmptyAndFocus(context, page, fieldId);
  } else {
    ChangeFlagsClear(context, PRINT_TYPE_FLAG_PASSWORD_EDITED);
    keep = 0;
  }
  SecretWipe(second, secondSize);
  SecretWipe(first, size + 1);
  MemFree(first);
  return keep;
}

bool FieldHasText(DriverContext *context, PageRecord *page, WORD controlId) {
  const ControlRecord *control = CtlFindById(context, page, controlId);
  return control && control->item && !FieldIsEmpty(context, control->item->id);
}

// OK: the password's second entry, the merge name, the character set of the texts.
INT PrintTypeOk(DriverContext *context, PageRecord *page) {
  if (ChangeFlagsGet(context) & PRINT_TYPE_FLAG_PASSWORD_EDITED) {
    if (OkRulesRefuse(context, page)) return 1;
    if (ConfirmPassword(context, page, PasswordControlOf(context))) return 1;
  }
  const ULONGLONG method = ItemGetValueById(context, kItemPrnMethod, nullptr);
  if (method == kMethodMerge) {
    if (const WORD problem = MergeNameProblem(context, page)) {
      UiShowWarning(context, page->window, problem);
      Focus(page, kCtlMergeName);
      return 1;
    }
  }
  bool named = false;
  switch (method) {
    case kMethodStored: named = FieldHasText(context, page, kCtlOwner) || FieldHasText(context, page, kCtlDocument); break;
    case kMethodMerge: named = FieldHasText(context, page, kCtlMergeName); break;
    case kMethodHold: named = FieldHasText(context, page, kCtlNameHold); break;
    case kMethodSave: named = FieldHasText(context, page, kCtlNameSave); break;
    case kMethodPrintSave: named = FieldHasText(context, page, kCtlNamePrintSave); break;
    default: break;
  }
  if (named) ItemSetAnsiCharset(context, kItemCharSet);
  return 0;
}

INT PrintTypeOnDialog(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam) {
  static constexpr WORD kQuoteFree[] = {kCtlOwner, kCtlDocument, kCtlMergeName, kCtlNameHold, kCtlNameSave,
                                        kCtlNamePrintSave};
  if (message == PAGE_MSG_ALERT_REFUSED) {
    const MessageSymbol *alert = MessageSymbolFindById(context, (WORD)wParam);
    if (alert && IsOneOf(alert->stringId, kUserIdAlerts)) {
      Focus(page, kCtlUserId);
    } else {
      EmptyAndFocus(context, page, PasswordControlOf(context));
    }
    return 1;
  }
  if (!control) {
    if (message != WM_COMMAND) return 0;
    if (LOWORD(wParam) == IDOK) return PrintTypeOk(context, page);
    if (LOWORD(wParam) == IDCANCEL) ChangeFlagsClear(context, PRINT_TYPE_FLAG_PASSWORD_EDITED);
    return 0;
  }
  const WORD id = control->controlId;
  const bool password = IsOneOf(id, kPasswordControls);
  switch (message) {
    case WM_COMMAND:
      if (!password || !IsCommandOf(control, message, wParam) || !IsEditChange(wParam)) return 0;
      CtlDispatchCommand(context, page, control, wParam, 0);
      // A refresh that shows the stored password is no edit: it marks every item changed, and
      // the password would otherwise be asked again though nobody typed it.
      if (control->item && (control->item->state & ITEM_STATE_CHANGE_MASK) == ITEM_STATE_CHANGED &&
          !(control->state & 0xC) && !context->workArea->pages.refreshGuard && !context->workArea->pages.initialising)
        ChangeFlagsAdd(context, PRINT_TYPE_FLAG_PASSWORD_EDITED);
      return 1;
    case WM_CHAR: {
      const WCHAR c = (WCHAR)wParam;
      if (IsOneOf(id, kQuoteFree) && c == W('"')) return 1;
      if ((IsOneOf(id, kQuoteFree) || id == kCtlUserId) && IsControlChar(c) && !IsEditShortcut(c)) return 1;
      return 0;
    }
    case WM_PASTE:
      if (password) return 1;
      if (id == kCtlUserId) return PasteUserIdRefused(control->window) || ClipboardHasControlChars(control->window);
      if (id == kCtlOwner) return PasteNameRefused(control->window, kPasteOwner);
      if (id == kCtlDocument || id == kCtlNameHold || id == kCtlNameSave || id == kCtlNamePrintSave)
        return PasteNameRefused(control->window, kPasteName);
      if (id == kCtlMergeName) return PasteNameRefused(control->window, kPasteMerge);
      return 0;
    default:
      return 0;
  }
}

// ---- the password dialog -------------------------------------------------------------------------

INT PasswordOnDialog(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                     WPARAM wParam) {
  if (control || !page->window) return 0;
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageW(page->window, kCtlConfirmPassword, EM_LIMITTEXT, kPasswordChars, 0);
    return 0;
  }
  if (message != WM_COMMAND || LOWORD(wParam) != IDOK) return 0;
  // The second entry goes to the work area as 8-bit text; the field's copy is wiped.
  WCHAR text[kPasswordChars + 1] = {};
  GetDlgItemTextW(page->window, kCtlConfirmPassword, text, kPasswordChars + 1);
  CHAR *second = context->workArea->passwordConfirm;
  const int size = (int)sizeof context->workArea->passwordConfirm;
  SecretWipe(second, (SIZE_T)size);
  const int written = WideCharToMultiByte(CP_ACP, 0, text, -1, second, size - 1, nullptr, nullptr);
  if (written <= 0) SecretWipe(second, (SIZE_T)size);
  second[size - 1] = 0;
  SecretWipe(text, sizeof text);
  return 0;
}

// ---- the advanced page ---------------------------------------------------------------------------

// The apply result of the page's notification.
INT ApplyResult(PageRecord *page, LONG_PTR result) {
  SetWindowLongPtrW(page->window, DWLP_MSGRESULT, result);
  return 1;
}

// PSN_APPLY after the network key was edited: 1 when the apply stops here.
INT AdvancedApply(DriverContext *context, PageRecord *page) {
  HWND sheet = GetParent(page->window);
  HWND shownWindow = sheet ? (HWND)SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0) : nullptr;
  PageRecord *shown = shownWindow ? PageFindByWindow(context, shownWindow) : nullptr;
  PageRecord *current = shown ? shown : page;
  if (page->symbol) {
    ControlRecord proxy = {};
    proxy.node = (UiNode *)ModelGetNodeBySymbol(context, (SHORT)page->symbol);
    if (proxy.node && CtlApplyChange(context, page, &proxy, 0, 0) == 1) {
      PageRefresh(context, current, 0);
      return ApplyResult(page, PSNRET_INVALID_NOCHANGEPAGE);
    }
  }
  if (!ItemGetValueById(context, kItemAuthMode, nullptr) || !ItemGetValueById(context, kItemAuthSecureMode, nullptr) ||
      FieldIsEmpty(context, kItemNetworkKey)) {
    ChangeFlagsClear(context, PRINT_TYPE_FLAG_KEY_EDITED);
    return 0;
  }
  WipeItem(context, kItemKeyAgain);
  const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, kPageKey, page->window);
  DWORD keySize = 0, againSize = 0;
  const CHAR *key = TextField(context, kItemNetworkKey, &keySize);
  const CHAR *again = TextField(context, kItemKeyAgain, &againSize);
  const bool confirmed = result != DIALOG_CANCELLED && result >= 0 && key && again && SameText(key, keySize, again, againSize);
  if (result != DIALOG_CANCELLED && result >= 0 && !confirmed) UiShowWarning(context, page->window, kMessageKeysDiffer);
  WipeItem(context, kItemKeyAgain);
  if (confirmed) {
    ChangeFlagsClear(context, PRINT_TYPE_FLAG_KEY_EDITED);
    return 0;
  }
  WipeItem(context, kItemNetworkKey);
  if (HWND field = GetDlgItem(page->window, kCtlNetworkKey)) {
    SetWindowTextW(field, W(""));
    if (current == page) SetFocus(field);
  }
  PageRefresh(context, current, 0);
  return ApplyResult(page, PSNRET_INVALID_NOCHANGEPAGE);
}

INT AdvancedOnPage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                   LPARAM lParam) {
  if (!control) {
    if (message != WM_NOTIFY || !lParam) return 0;
    UiHideTooltip(context, nullptr, page->window, 0, 0);
    const NMHDR *header = (const NMHDR *)lParam;
    if (header->code == PSN_RESET) {
      ChangeFlagsClear(context, PRINT_TYPE_FLAG_KEY_EDITED);
      return 0;
    }
    if (header->code == PSN_APPLY && (ChangeFlagsGet(context) & PRINT_TYPE_FLAG_KEY_EDITED))
      return AdvancedApply(context, page);
    return 0;
  }
  if (control->controlId == kCtlNetworkKey) {
    switch (message) {
      case WM_SETFOCUS:
        ChangeFlagsAdd(context, PRINT_TYPE_FLAG_KEY_EDITED);
        return 0;
      case WM_CHAR:
        return IsPrintableAscii((WCHAR)wParam) ? 0 : 1;
      case WM_PASTE:
        return 1;
      case WM_COMMAND:
        if (!IsCommandOf(control, message, wParam) || !IsEditChange(wParam)) return 0;
        CtlDispatchCommand(context, page, control, wParam, 0);
        return 1;
      default:
        return 0;
    }
  }
  // A check box whose state disagrees with its item's value: the kind stores the state.
  if (!IsCommandOf(control, message, wParam) || !control->item || !control->window) return 0;
  const LRESULT check = SendMessageW(control->window, BM_GETCHECK, 0, 0);
  const ULONGLONG value = CtlGetUiValue(context, control);
  if ((check == BST_CHECKED && value == 0) || (check == BST_UNCHECKED && value == 1)) {
    CtlDispatchCommand(context, page, control, wParam, 0);
    return 1;
  }
  return 0;
}

// ---- the confirmation and authentication dialogs ---------------------------------------------------

INT ConfirmOnDialog(PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam) {
  if (!control) return 0;
  const WCHAR c = (WCHAR)wParam;
  if (page->pageId == kPageAuthPassword && control->controlId == kCtlAuthPasswordAgain) {
    if (message == WM_CHAR) return StrIsAllowedInputChar(c, INPUT_FIELD_TEXT) ? 0 : 1;
    if (message == WM_PASTE) return 1;  // a paste would pass around the filter and the second typing
  }
  if (page->pageId == kPageKey && control->controlId == kCtlKeyAgain) {
    if (message == WM_CHAR) return IsPrintableAscii(c) ? 0 : 1;
    if (message == WM_PASTE) return 1;
  }
  return 0;
}

// OK of the authentication dialog: 1 when the dialog must stay open.
INT AuthenticationOk(DriverContext *context, PageRecord *page) {
  if (OkRulesRefuse(context, page)) return 1;
  if (ItemGetValueById(context, kItemAuthMode, nullptr) && !FieldIsEmpty(context, kItemAuthPassword)) {
    WipeItem(context, kItemAuthPasswordAgain);
    const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, kPageAuthPassword, page->window);
    DWORD size = 0, againSize = 0;
    const CHAR *password = TextField(context, kItemAuthPassword, &size);
    const CHAR *again = TextField(context, kItemAuthPasswordAgain, &againSize);
    const bool answered = result != DIALOG_CANCELLED && result >= 0;
    const bool confirmed = answered && password && again && SameText(password, size, again, againSize);
    if (answered && !confirmed) UiShowWarning(context, page->window, kMessageAuthPasswordsDiffer);
    WipeItem(context, kItemAuthPasswordAgain);
    if (!confirmed) {
      EmptyAndFocus(context, page, kCtlAuthPassword);
      return 1;
    }
  }
  const DWORD entered = AuthGetEnteredFields(context, kAuthEnteredUser | kAuthEnteredPassword);
  JobInfoOpen(context);
  if (entered & kAuthEnteredUser) {
    JobInfoPutByMask(context, kJobInfoUserName);
    AuthSetCharsetItems(context, kAuthEnteredUser);
  } else {
    JobInfoNotify(context, kJobInfoNotifyNoUser);
    WipeItem(context, kItemAuthUser);
  }
  if (entered & kAuthEnteredPassword) {
    JobInfoPutByMask(context, kJobInfoPassword);
    AuthSetCharsetItems(context, kAuthEnteredPassword);
  } else {
    WipeItem(context, kItemAuthPassword);
    JobInfoPutByMask(context, kJobInfoPassword);
  }
  JobInfoClose(context);
  // The library holds the password now; the context keeps no copy, and the sheet's later sends
  // do not replace it with the emptied field.
  if (entered & kAuthEnteredPassword) JobInfoSecretHandedOver(context, kJobInfoPassword);
  return 0;
}

INT AuthenticationOnDialog(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam) {
  if (message == PAGE_MSG_ALERT_REFUSED) {
    const MessageSymbol *alert = MessageSymbolFindById(context, (WORD)wParam);
    if (alert && alert->stringId == kAlertAuthUser) Focus(page, kCtlAuthUser);
    if (alert && alert->stringId == kAlertAuthPassword) Focus(page, kCtlAuthPassword);
    return 1;
  }
  if (!control) return message == WM_COMMAND && LOWORD(wParam) == IDOK ? AuthenticationOk(context, page) : 0;
  const WCHAR c = (WCHAR)wParam;
  if (control->controlId == kCtlAuthUser) {
    if (message == WM_CHAR) return StrIsAllowedInputChar(c, INPUT_FIELD_NAME) ? 0 : 1;
    if (message == WM_PASTE) return PasteAuthUserRefused(control->window) ? 1 : 0;
  }
  if (control->controlId == kCtlAuthPassword) {
    if (message == WM_CHAR) return StrIsAllowedInputChar(c, INPUT_FIELD_TEXT) ? 0 : 1;
    if (message == WM_PASTE) return 1;
  }
  return 0;
}

}  // namespace

INT PrintTypeDialogOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                             WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page) return 0;
  switch (page->pageId) {
    case kPagePrintType:
      return PrintTypeOnDialog(context, page, control, message, wParam);
    case kPagePassword:
      return PasswordOnDialog(context, page, control, message, wParam);
    case kPageAdvanced:
      return AdvancedOnPage(context, page, control, message, wParam, lParam);
    case kPageAuthPassword:
    case kPageKey:
      return ConfirmOnDialog(page, control, message, wParam);
    case kPageAuthentication:
      return AuthenticationOnDialog(context, page, control, message, wParam);
    default:
      return 0;
  }
}

BOOL PrintTypeDialogTakesPage(WORD pageId) {
  switch (pageId) {
    case kPagePrintType:
    case kPagePassword:
    case kPageAdvanced:
    case kPageAuthPassword:
    case kPageKey:
    case kPageAuthentication:
      return TRUE;
    default:
      return FALSE;
  }
}
