// Sub-dialogs, nested sheets and file dialogs opened on top of a page.
#include "ui64/pages/sub_dialogs.h"

#include <prsht.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "rules/rule_eval.h"
#include "storage/settings_file.h"
#include "storage/settings_package.h"
#include "ui64/pages/change_cascade.h"
#include "ui64/pages/file_dialogs.h"
#include "ui64/pages/list_reinit.h"
#include "ui64/pages/page_proc.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/ui/messages.h"
#include "ui64/ui/resources.h"

namespace {

// The page of the settings save dialog, whose failed save is shown to the user here.
constexpr WORD kPageSettingsSave = 4009;
constexpr WORD kMessageLockedFile = 12041;  // a settings file differing in a locked item
// Caption of a nested sheet of the nested pages (mask PAGE_NESTED).
constexpr INT kNestedCaptionString = 5001;
constexpr INT kCaptionChars = 261;
constexpr DWORD kSheetFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_HASHELP;
constexpr WORD kNestedModeBits = 0xF0;

// Carries out what the settings-file dialog's buttons chose, once the dialog has ended. The
// result of a save, else `result` unchanged.
INT CarryOutFileResult(DriverContext *context, const PageRecord *page, LPCWSTR file, HWND owner, INT result) {
  switch (context->workArea->fileDialogs.resultCode) {
    case FILE_RESULT_SAVE: {
      // The package is written before the settings file; a package that cannot be made or
      // written is removed and the settings file is saved all the same.
      result = ScenarioSaveWithPackage(context->printer, context, file);
      ItemClearChangeMarks(context);
      if (result != 1 && page->pageId == kPageSettingsSave)
        UiShowSystemError(context, SetFileGetLastError(context), owner);
      break;
    }
    case FILE_RESULT_LOAD:
      SetFileLoad(context->printer, context, file, 0);
      // A file refused for a locked setting loads nothing: the user is told why.
      if (SetFileGetLastError(context) == SETFILE_STATUS_LOCKED) UiShowWarning(context, owner, kMessageLockedFile);
      CtlReinitStampList(context);
      CtlReinitLayoutTypes(context);
      CtlReinitSourceTrays(context);
      CtlReinitPresetNames(context);
      CtlReinitOutputTrays(context);
      CtlReinitPaperSizes(context);
      break;
    case FILE_RESULT_DELETE:
      // A file that cannot be deleted keeps its package.
      if (DeleteFileW(file)) ScenarioDeletePackage(file, context);
      break;
    default:
      break;
  }
  return result;
}

// Runs the file dialog of `page`: the dialog's result, -1 without memory.
INT RunFileDialog(DriverContext *context, const PageRecord *page, HWND owner, HMODULE language) {
  FileDialogBlock *block = (FileDialogBlock *)MemAllocZeroed(sizeof(FileDialogBlock));
  if (!block) return -1;
  FileDlgBlockInit(context, page, block, owner, language);
  context->workArea->fileDialogs.resultCode = 0;
  FileDlgPrepare(context, page, block);
  INT result = FileDlgRun(context, page, block, block->file);
  if (result) result = CarryOutFileResult(context, page, block->file, owner, result);
  MemFree(block);
  return result;
}

// Shows the nested property sheet of every page sharing a bit with `mask`, starting at `pageId`:
// the sheet's result.
INT RunNestedSheet(DriverContext *context, WORD mask, WORD pageId, HWND owner, HMODULE language) {
  PageRowTable *table = context->pageTable;
  const ULONGLONG rows = table && table->rows ? table->count : 0;
  PROPSHEETPAGEW *descriptions = (PROPSHEETPAGEW *)MemAllocZeroed(sizeof(PROPSHEETPAGEW) * (rows ? rows : 1));
  if (!descriptions) return -1;
  UINT count = 0, start = 0;
  for (ULONGLONG i = 0; i < rows; i++) {
    PageRecord *page = &table->rows[i];
    if (!(page->flags & mask)) continue;
    if ((page->flags & PAGE_NESTED) && page->symbol && RuleIsExcludedBySymbol(context, page->symbol)) continue;
    page->window = nullptr;
    if (page->pageId == pageId) start = count;
    PROPSHEETPAGEW &description = descriptions[count++];
    description.dwSize = sizeof(PROPSHEETPAGEW);
    description.dwFlags = PSP_HASHELP;
    description.hInstance = language;
    description.pszTemplate = MAKEINTRESOURCEW(page->pageId);
    description.pfnDlgProc = PageDlgEntry;
    description.lParam = (LPARAM)context;
  }
  WCHAR caption[kCaptionChars] = {};
  PROPSHEETHEADERW header = {};
  header.dwSize = sizeof header;
  header.dwFlags = kSheetFlags | (OsIsVistaOrLater() ? PSH_NOCONTEXTHELP : 0);
  header.hwndParent = owner;
  header.hInstance = language;
  if (mask == PAGE_NESTED) {
    ResLoadString(context, kNestedCaptionString, caption, kCaptionChars, TRUE);
    header.pszCaption = caption;
  } else {
    header.pszCaption = PrnGetPrinterName(context);
  }
  header.nPages = count;
  header.nStartPage = start;
  header.ppsp = descriptions;
  // Without a page there is no sheet to show.
  const INT result = count ? (INT)PropertySheetW(&header) : 0;
  MemFree(descriptions);
  return result;
}

// Shows `page` as a modal dialog of the language library: the dialog's end code.
INT RunModalDialog(DriverContext *context, PageRecord *page, HWND owner, HMODULE language) {
  page->open = 1;
  const INT result = (INT)DialogBoxParamW(language, MAKEINTRESOURCEW(page->pageId), owner, PageDlgProc, (LPARAM)context);
  page->open = 0;
  if (context->workArea->pages.firstPageId == page->pageId) context->workArea->pages.firstPageId = 0;
  return result;
}

}  // namespace

INT PageOpenDialog(DriverContext *context, WORD mode, WORD pageId, HWND owner) {
  if (!context || !context->workArea) return -1;
  HMODULE language = ResLoadLanguageDll(context);
  if (!language) return -1;
  // Every open dialog holds a level until it closes, and one level stays free for the work done
  // inside the dialog (a test load); a dialog that would need more does not open.
  if (DevmodeHistoryGetDepth(context) + 2 > DEVMODE_HISTORY_DEPTH) return -1;
  WorkArea *work = context->workArea;
  const WORD previousPageId = context->currentPageId;
  context->currentPageId = pageId;
  if (DevmodeHistoryPush(context) != HISTORY_DONE) {
    context->currentPageId = previousPageId;
    return -1;
  }
  PageRecord *page = PageFindById(context, pageId);
  if (!page) {
    DevmodeHistoryPop(context, TRUE);
    context->currentPageId = previousPageId;
    return 0;
  }

  // A dialog that ends without being confirmed (or cannot run) counts as cancelled.
  work->sheet.accepted = 0;
  INT result = 0;
  if (PageIsFileDialog(page)) {
    result = RunFileDialog(context, page, owner, language);
  } else if ((mode & kNestedModeBits) || (page->flags & PAGE_NESTED)) {
    const WORD mask = (mode & kNestedModeBits) ? mode : (WORD)PAGE_NESTED;
    result = RunNestedSheet(context, mask, pageId, owner, language);
  } else {
    result = RunModalDialog(context, page, owner, language);
  }

  PageRecord *dialogPage = PageFindById(context, context->currentPageId);
  context->currentPageId = previousPageId;
  NotifyPage record = {dialogPage};
  if (work->sheet.accepted == 0) {
    DevmodeHistoryPop(context, TRUE);
    if (dialogPage) FeatureDispatchNotify(context, FEATURE_NOTIFY_DIALOG_CANCELLED, &record);
  } else {
    DevmodeHistoryPop(context, FALSE);
    if (dialogPage) FeatureDispatchNotify(context, FEATURE_NOTIFY_DIALOG_ACCEPTED, &record);
    PageRecord *previous = owner ? PageFindById(context, previousPageId) : nullptr;
    if (previous) {
      if (previous->window && PageChangesSettings(dialogPage ? dialogPage->pageId : pageId))
        SendMessageW(GetParent(previous->window), PSM_CHANGED, (WPARAM)previous->window, 0);
      PageRefresh(context, previous, 1);
    }
  }
  return result;
}
