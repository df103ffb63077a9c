// Administrator locks in the interface library (feature set 9): the lock commands of the model's
// actions, the limitation dialog (page 4031) and its status dialog (page 4032), and the lock
// marks and locked watermark copies written when a device page is applied.
//
// Only a caller who administers the printer changes the locks: for anyone else the dialog's lock
// controls stay disabled, its OK confirms nothing, and the notifications that would write lock
// marks or locked copies write nothing.
#include "ui64/pages/admin_lock_page.h"

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/items/control_rules.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "rules/rule_eval.h"
#include "storage/admin_lock_marks.h"
#include "storage/presets.h"
#include "ui64/pages/control_dispatch.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/summary_text.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

constexpr DWORD kLevelAdminLocks = 2;  // the feature level of the administrator locks

// Built-in function codes of the lock set.
constexpr WORD kCommandCaptureLocks = 312;     // BUILT_IN_FUNC_INIT_LOCKINFO
constexpr WORD kCommandStampLockFirst = 318;   // BUILT_IN_FUNC_STAMPID_LOCK_0
constexpr WORD kCommandStampLockLast = 322;    // BUILT_IN_FUNC_STAMPID_LOCK_4
constexpr WORD kCommandReloadDevmode = 323;    // BUILT_IN_FUNC_LOCK_UPDATE_DEVMODE
constexpr WORD kCommandCapturePrnMethod = 326; // BUILT_IN_FUNC_LOCK_UPDATE_PRNMETHOD
constexpr WORD kCommandItemFirst = 10000;      // BF_zdmMachineID, the first item code
constexpr WORD kCommandItemLast = 11976;

// Pages and controls.
constexpr WORD kPageLimitation = 4031;
constexpr WORD kPageLimitationStatus = 4032;
constexpr WORD kPageLayout = 1003;
constexpr WORD kCtlNupKinds = 2083;   // the N-up kind combo of the layout page
constexpr WORD kCtlResolutionLock = 3147;
constexpr WORD kCtlNupText = 3150;
constexpr WORD kCtlNupAllLock = 3151;
constexpr WORD kCtlDefaultButton = 3158;
constexpr WORD kCtlStatusList = 3164;
// The controls of page 4031 that change a lock.
static constexpr WORD kLockControls[] = {3141, 3143, 3145, 3147, 3148, 3149, 3151, 3152, 3153, 3156, 3158};

constexpr WORD kMessageConfirmLocks = 12034;
constexpr SHORT kKindCheckBox = 22;

// Items.
constexpr WORD kItemPresetNo = 37;          // zdmPresetNo
constexpr WORD kItemBiDirect = 710;         // zdmBiDirect
constexpr WORD kItemBidiFunc = 722;         // zdmBidiFunc
constexpr WORD kItemPresetName = 925;       // wdmPresetName
constexpr WORD kItemPresetComment = 926;    // wdmPresetComment
constexpr WORD kItemLockResolution = 1208;  // wdmLock007Info
constexpr WORD kItemLockBitNupAll = 10422;  // zdmLock000InfoBitNupKindAll
constexpr WORD kItemLockBitResolution = 10425;  // zdmLock000InfoBitResolution
constexpr WORD kItemLockedResolution = 10434;   // zdmLockDstResolutionBoth
constexpr WORD kItemNupKind = 91;           // zdmNUPPOSTKind
constexpr WORD kItemCapturedNupKind = 1204; // wdmLock003Info

// The UI values of the user presets in zdmPresetNo: 119 is the first.
constexpr ULONGLONG kPresetUiFirst = 119;
constexpr DWORD kDeviceSettingsKind = 1;
constexpr BYTE kPropertyTypeDevice = 1;

// A captured lock value shown as a value of its setting.
struct CapturedText {
  WORD control;
  WORD captured;  // 0: the N-up kinds
  WORD setting;
};
static constexpr CapturedText kCapturedTexts[] = {
    {3142, 1202, 13},   // wdmLock001Info as dmDefaultSource
    {3146, 1203, 54},   // wdmLock002Info as zdmMediaType
    {3150, 0, 0},       // the N-up kinds
    {3144, 1207, 209},  // wdmLock006Info as zdmPrnMethod
    {3154, 1209, 15},   // wdmLock008Info as dmColor
};

constexpr DWORD kNupTextChars = 4096;
constexpr WCHAR kLineBreak[] = W("\r\n");

bool IsAdministrator(DriverContext *context) { return AdminLockMayWrite(context) != 0; }

bool IsLockControl(WORD id) {
  for (WORD lock : kLockControls)
    if (lock == id) return true;
  return false;
}

void SetControlText(PageRecord *page, WORD control, LPCWSTR text) {
  if (page && page->window) SetDlgItemTextW(page->window, control, text);
}

// The string of `stored` seen as a value of item `setting` into `control`.
void ShowCaptured(DriverContext *context, PageRecord *page, WORD control, WORD captured, WORD setting) {
  const ULONGLONG stored = ItemGetValueById(context, captured, nullptr);
  const ULONGLONG ui = ItemMapStoredToUi(context, ItemFindById(context, setting), stored);
  WCHAR text[WORK_TEXT_CHARS] = {};
  ResLoadString(context, (INT)(WORD)ui, text, WORK_TEXT_CHARS, TRUE);
  SetControlText(page, control, text);
}

// Appends `text` to `buffer` of `capacity` characters, cutting what does not fit.
void Append(LPWSTR buffer, DWORD capacity, LPCWSTR text) {
  DWORD at = (DWORD)lstrlenW(buffer);
  for (; at + 1 < capacity && *text; text++) buffer[at++] = *text;
  buffer[at] = 0;
}

// A lock check box shows and sets its lock bit: the box's symbol names no item, so the item is
// its lock item. Done as the control is attached, after the page's controls were bound.
void BindLockBox(DriverContext *context, ControlRecord *control) {
  if (control->kind != kKindCheckBox || control->item || !control->lockItem) return;
  control->item = ItemFindById(context, control->lockItem);
}

// Greys the lock controls of the limitation dialog for a caller without the right to change them.
INT OnHiddenState(DriverContext *context, NotifyCtlHiddenState *record) {
  if (!record || !record->page || !record->control || record->page->pageId != kPageLimitation) return 0;
  ControlRecord *control = record->control;
  if (!IsLockControl(control->controlId) || IsAdministrator(context)) return 0;
  control->state = (WORD)((control->state & ~CTL_STATE_GREY_MASK) | (1 << CTL_STATE_GREY_SHIFT));
  record->handled = 1;
  return 0;
}

// OK of the limitation dialog: the administrator confirms the locks, which the device page's
// apply then writes; 1 keeps the dialog open.
INT OnConfirm(DriverContext *context, PageRecord *page) {
  if (!IsAdministrator(context)) return 0;
  if (UiShowWarningOkCancel(context, page->window, kMessageConfirmLocks) == IDCANCEL) return 1;
  ItemSetValueById(context, kItemLockResolution, ItemGetValueById(context, kItemLockedResolution, nullptr));
  context->workArea->pages.lockEdited = 1;
  return 0;
}

// A lock control's command.
INT OnLockCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam, LPARAM lParam) {
  // The page is read-only for whoever does not administer the printer: the command goes nowhere.
  if (!IsAdministrator(context)) return 1;
  switch (control->controlId) {
    case kCtlResolutionLock: {
      const bool checked = IsDlgButtonChecked(page->window, kCtlResolutionLock) == BST_CHECKED;
      CtlDispatchCommand(context, page, control, wParam, lParam);
      ItemSetValueById(context, kItemLockBitResolution, checked ? 1 : 0);
      return 1;
    }
    case kCtlNupAllLock: {
      const UINT state = IsDlgButtonChecked(page->window, kCtlNupAllLock);
      const ULONGLONG before = CtlGetUiValue(context, control);
      if (!((state == BST_CHECKED && before == 0) || (state == BST_UNCHECKED && before == 1))) return 0;
      CtlDispatchCommand(context, page, control, wParam, lParam);
      ItemSetValueById(context, kItemLockBitNupAll, before == 0 ? 1 : 0);
      AdminLockShowNupKinds(context, page);
      PageRefresh(context, page, 0);
      return 1;
    }
    case kCtlDefaultButton:
      CtlDispatchCommand(context, page, control, wParam, lParam);
      AdminLockShowNupKinds(context, page);
      PageRefresh(context, page, 0);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

INT AdminLockOnCommand(DriverContext *context, WORD code, void *) {
  if (!context) return 0;
  if (code == kCommandCaptureLocks) {
    AdminLockCaptureValues(context);
    return 1;
  }
  if (code >= kCommandStampLockFirst && code <= kCommandStampLockLast) {
    if (!AdminLockIsDefaultLocked(context)) return 0;
    AdminLockLoadStampLock(context, code - kCommandStampLockFirst);
    return 1;
  }
  if (code == kCommandReloadDevmode) {
    AdminLockReloadPrinterDevmode(context);
    return 1;
  }
  if (code == kCommandCapturePrnMethod) {
    AdminLockCapturePrnMethod(context);
    return 1;
  }
  if (code >= kCommandItemFirst && code <= kCommandItemLast) {
    if (!AdminLockIsDefaultLocked(context)) return 0;
    return AdminLockResetToLockDefault(context, code);
  }
  return 0;
}

INT AdminLockOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                       LPARAM lParam, void *) {
  if (!context || !context->workArea || !page || !BuildLevelIsSupported(context, kLevelAdminLocks)) return 0;
  if (page->pageId == kPageLimitation) return AdminLockPageOnMessage(context, page, control, message, wParam, lParam);
  if (page->pageId == kPageLimitationStatus && message == WM_PAINT && control && control->controlId == kCtlStatusList)
    SummaryBuildText(context, page, control);
  return 0;
}

BOOL AdminLockTakesPage(WORD pageId, UINT) { return pageId == kPageLimitation || pageId == kPageLimitationStatus; }

INT AdminLockOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (!context) return 0;
  switch (code) {
    case FEATURE_NOTIFY_CTL_HIDDEN_STATE:
      return OnHiddenState(context, (NotifyCtlHiddenState *)record);
    // The lock marks and the locked copies change the user's files for the printer's locks: each
    // routine writes only for the printer's administrator.
    case FEATURE_NOTIFY_STATE_59:
      AdminLockWritePresets(context);
      return 1;
    case FEATURE_NOTIFY_STATE_60:
      AdminLockWriteQualitySets(context);
      return 1;
    case FEATURE_NOTIFY_DEFAULTS_LOCKED:
      AdminLockSaveStampLocks(context);
      return 1;
    case FEATURE_NOTIFY_DEFAULTS_UNLOCKED:
      AdminLockDeleteStampLocks(context);
      return 1;
    // The package holds the user's own copies: their marks go for everyone.
    case FEATURE_NOTIFY_EXPORT_PRESETS:
    case FEATURE_NOTIFY_EXPORT_QUALITIES: {
      const NotifyPackageName *package = (const NotifyPackageName *)record;
      if (!package || !package->packageName) return 1;
      if (code == FEATURE_NOTIFY_EXPORT_PRESETS)
        AdminLockStripPackagePresets(context, package->packageName);
      else
        AdminLockStripPackageQualitySets(context, package->packageName);
      return 1;
    }
    default:
      return 0;
  }
}

INT AdminLockPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                           WPARAM wParam, LPARAM lParam) {
  if (!context || !context->workArea || !page) return 0;
  if (!control) {
    if (message == WM_INITDIALOG) {
      AdminLockShowLockedValues(context, page);
      AdminLockShowPresetName(context);
      return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) return OnConfirm(context, page);
    return 0;
  }
  if (message == WM_INITDIALOG) {
    BindLockBox(context, control);
    return 0;
  }
  // Every control of the page is offered each command: only the one it names answers.
  if (message != WM_COMMAND || control->controlId != LOWORD(wParam) || !IsLockControl(control->controlId)) return 0;
  return OnLockCommand(context, page, control, wParam, lParam);
}

void AdminLockShowLockedValues(DriverContext *context, PageRecord *page) {
  if (!context || !page) return;
  for (const CapturedText &row : kCapturedTexts) {
    if (!row.captured)
      AdminLockShowNupKinds(context, page);
    else
      ShowCaptured(context, page, row.control, row.captured, row.setting);
  }
}

void AdminLockShowNupKinds(DriverContext *context, PageRecord *page) {
  if (!context || !page) return;
  if (!AdminLockIsNupKindAllLocked(context)) {
    ShowCaptured(context, page, kCtlNupText, kItemCapturedNupKind, kItemNupKind);
    return;
  }
  const ControlRecord *combo = CtlFindById(context, PageFindById(context, kPageLayout), kCtlNupKinds);
  const UiNode *node = combo ? combo->node : nullptr;
  if (!node) return;
  const UiOption *option = ModelGetFirstOption(context, node);
  LONG left = ListCount(ModelOfContext(context), option);
  if (!option || left <= 0) return;
  WCHAR text[kNupTextChars] = {};
  WCHAR kind[WORK_TEXT_CHARS];
  bool first = true;
  for (; option && left > 0; option = ModelGetNextOption(context, node, option), left--) {
    const WORD valueId = ModelGetOptionValueId(context, node, option, nullptr);
    if (!valueId) break;
    if (RuleIsDisabled(node, valueId, context)) continue;
    kind[0] = 0;
    ResLoadString(context, valueId, kind, WORK_TEXT_CHARS, TRUE);
    if (!first) Append(text, kNupTextChars, kLineBreak);
    Append(text, kNupTextChars, kind);
    first = false;
  }
  SetControlText(page, kCtlNupText, text);
}

void AdminLockShowPresetName(DriverContext *context) {
  if (!context || !context->devmode) return;
  ItemRow *name = ItemFindById(context, kItemPresetName);
  ItemRow *comment = ItemFindById(context, kItemPresetComment);
  // zdmPresetNo holds the stored index; its UI value names the preset (119 the first).
  const ULONGLONG ui = ItemGetUiValueById(context, kItemPresetNo, nullptr);
  const LONG n = ui >= kPresetUiFirst && ui < kPresetUiFirst + PRESET_MAX ? (LONG)(ui - kPresetUiFirst) : -1;
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (n < 0 || !file || !file[0]) {
    ItemSetText(context, name, W(""));
    ItemSetText(context, comment, W(""));
    return;
  }
  WCHAR key[PRESET_KEY_CHARS];
  WCHAR text[PRESET_TEXT_CHARS];
  LPCWSTR section = PrnGetPrinterName(context);
  // The item's field takes what fits, cut at a character boundary.
  PresetFormatKey(key, n, PRESET_KEY_NAME);
  IniGetString(section, key, W(""), text, PRESET_TEXT_CHARS, file);
  ItemSetText(context, name, text);
  PresetFormatKey(key, n, PRESET_KEY_COMMENT);
  IniGetString(section, key, W(""), text, PRESET_TEXT_CHARS, file);
  ItemSetText(context, comment, text);
}

void AdminLockReloadPrinterDevmode(DriverContext *context) {
  if (!context || !context->devmode) return;
  const ULONGLONG biDirect = ItemGetValueById(context, kItemBiDirect, nullptr);
  const ULONGLONG bidiFunc = ItemGetValueById(context, kItemBidiFunc, nullptr);
  DevmodeLoadPrinterDefault(context);
  ItemSetValueById(context, kItemBiDirect, biDirect);
  ItemSetValueById(context, kItemBidiFunc, bidiFunc);
  DevSettingsLoadByType(context, kDeviceSettingsKind);
  DevmodeSetEnvPropertyType(context, kPropertyTypeDevice);
  DevmodeMerge(context, nullptr, 0, MERGE_FLAGS_LOCK_PAGE_RELOAD);
}
