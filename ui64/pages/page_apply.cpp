// PSN_APPLY on a page: the redirect to the preset buttons, the page's own rule check, and on the
// sheet's first page the saves, the administrator-lock data of the device sheet and the
// notifications of the features.
#include <cstring>

#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/admin_lock_data.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/system/admin_test.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "storage/admin_lock_store.h"
#include "storage/default_section.h"
#include "storage/sheet_apply.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/engine_services.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/tooltips.h"
#include "ui64/pages/page_proc.h"

namespace {

constexpr WORD kItemPresentUiMode = 712;  // zdmPresentUIMode: 1 while a preset edits the sheet
constexpr WORD kItemUiStart = 989;        // wdmUIStart
constexpr WORD kItemSourceTray = 13;      // dmDefaultSource
constexpr WORD kItemLockTrayInfo = 1202;  // wdmLock001Info
constexpr WORD kItemLockSmallTray = 10417;  // zdmLockInfoLockSmallPaperTray
constexpr WORD kItemLockInfoBits = 10418;   // zdmLock000InfoBitDefault: the lock byte in printer data
constexpr BYTE kLockBitSmallTray = 0x2;

// Feature command and notifications of the Apply.
constexpr WORD kCommandDocumentApply = 326;
constexpr DWORD kNotifyDocumentApplied = 28;
constexpr DWORD kNotifyLocksApplied = 60;
constexpr DWORD kNotifyLocksSaving = 59;
constexpr DWORD kNotifyDefaultLocked = 61;
constexpr DWORD kNotifyDefaultFree = 62;

void Answer(HWND window, LONG_PTR answer) { SetWindowLongPtrW(window, DWLP_MSGRESULT, answer); }

// The pages that do the Apply work: the first page of the sheet when it is a document or
// device page, or a preset page while no preset edits the sheet.
bool DoesTheWork(DriverContext *context, const PageRecord *page) {
  if (!page || page->pageId != context->workArea->pages.firstPageId) return false;
  if (page->flags & (PAGE_DOCUMENT | PAGE_DEVICE)) return true;
  return (page->flags & PAGE_PRESET_APPLY) && ItemGetValueById(context, kItemPresentUiMode, nullptr) != 1;
}

// The small-paper tray lock follows the tray lock: set when the administrator locked the trays
// and a value override names the locked tray, cleared when the trays are free.
void UpdateSmallTrayLock(DriverContext *context) {
  if (!AdminLockIsTrayLocked(context)) {
    ItemSetValueById(context, kItemLockSmallTray, 0);
    return;
  }
  BYTE bits = 0;
  AdminLockGetInfoBit(context->printer, &bits, kItemLockInfoBits);
  if (bits & kLockBitSmallTray) return;
  ItemRow *tray = ItemFindById(context, kItemSourceTray);
  const ULONGLONG locked = ItemGetValueById(context, kItemLockTrayInfo, nullptr);
  for (const ItemValueOverride *row = ItemGetValueOverrideTable(); row && row->value; row++) {
    if (ItemMapUiToStored(context, tray, row->value) != locked) continue;
    if (!ItemGetValueById(context, row->conditionItem, nullptr)) continue;
    ItemSetValueById(context, kItemLockSmallTray, 1);
    return;
  }
}

// The administrator's part of a device-sheet Apply. Only a caller who administers the printer
// writes the lock data and the locked defaults: the printer data they go to is shared by every
// user of the printer.
void SaveLocks(DriverContext *context) {
  FeatureDispatchNotify(context, kNotifyLocksApplied, nullptr);
  FeatureDispatchNotify(context, kNotifyLocksSaving, nullptr);
  const bool administrator = SecurityIsAdministrator(context) != 0;
  WorkArea *work = context->workArea;
  if (AdminLockIsDefaultLocked(context)) {
    if (administrator && work->lockDefault && context->devmode) {
      memcpy(work->lockDefault, context->devmode, DEVMODE_BUFFER_SIZE);
      AdminLockSaveDefaultData(context->printer, context);  // stored without the secrets
      DefaultSettingsSave(context);
    }
    FeatureDispatchNotify(context, kNotifyDefaultLocked, nullptr);
  } else {
    FeatureDispatchNotify(context, kNotifyDefaultFree, nullptr);
  }
  if (administrator && !PrnIsClientConnection(context)) AdminLockSaveData(context->printer, context);
}

}  // namespace

void PageApply(DriverContext *context, PageRecord *page, HWND window) {
  PageEngineState &engine = context->workArea->pages;
  engine.applyInProgress = 1;
  HWND sheet = GetParent(window);
  if (ChangeFlagsGet(context) & PAGE_FLAG_BUTTONS_INSTALLED) {
    // The preset buttons take the place of OK and Apply until one of them has run.
    Answer(window, PSNRET_INVALID_NOCHANGEPAGE);
    const WORD button = GetDlgItem(sheet, PAGE_BUTTON_SAVE_PRESET) ? PAGE_BUTTON_SAVE_PRESET : PAGE_BUTTON_NEW_PRESET;
    PostMessageW(window, WM_COMMAND, button, 0);
    engine.applyInProgress = 0;
    return;
  }
  if (PageCheckRules(context, page)) {
    HWND current = (HWND)SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    PageRefresh(context, PageFindByWindow(context, current), 1);
    Answer(window, PSNRET_INVALID_NOCHANGEPAGE);
    engine.applyInProgress = 0;
    return;
  }
  Answer(window, PSNRET_NOERROR);
  context->workArea->sheet.accepted = 1;

  if (DoesTheWork(context, page)) {
    const bool device = (page->flags & PAGE_DEVICE) != 0;
    const bool locks = device && !AdminLockIsInfoOn(context) && engine.lockEdited;
    if (!device) FeatureDispatchCommand(context, kCommandDocumentApply);
    if (locks) UpdateSmallTrayLock(context);
    if (OsIsWin2000OrLater()) {
      SendMessageW(sheet, PSM_UNCHANGED, (WPARAM)window, 0);
      ItemSetValueById(context, kItemUiStart, 0);
      SheetApply(context);
      ItemSetValueById(context, kItemUiStart, 1);
    } else {
      ItemSetValueById(context, kItemUiStart, 0);
    }
    ItemClearChangeMarks(context);
    PageRefresh(context, page, 1);
    if (!device) FeatureDispatchNotify(context, kNotifyDocumentApplied, nullptr);
    if (locks) SaveLocks(context);
    if (device) engine.lockEdited = 0;
  }
  engine.applyInProgress = 0;
}
