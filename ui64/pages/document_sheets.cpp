// The document settings of a printer: the document sheet function for every reason of the
// common property-sheet UI, the document properties without a dialog, and the older entry
// points that choose between them.
#include "ui64/pages/document_sheets.h"

#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/context/library_start.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/devmode/sheet_save.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/system/admin_test.h"
#include "core/system/companions.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "core/system/thread_values.h"
#include "storage/locale_defaults.h"
#include "ui64/devicecomm/bidi_state.h"
#include "ui64/pages/preset_refresh_ui.h"
#include "ui64/pages/sheet_pages.h"

namespace {

constexpr DWORD kMergeFlagsNoDialog = 0x22000008;
constexpr DWORD kMergeFlagsSheet = 0x2000000;
constexpr DWORD kMergeFlagsSheetNotify = 0x2400000;
constexpr DWORD kModeNoPermission = 0x20;  // DM_NOPERMISSION
constexpr DWORD kModeUserDefault = 0x40;   // DM_USER_DEFAULT
constexpr DWORD kModeAdvanced = DM_IN_BUFFER | DM_PROMPT | DM_COPY;
constexpr WORD kHeaderSize = 48;

constexpr WORD kItemLanguageId = 169;             // zdmLanguageID
constexpr WORD kItemAuthUserName = 1112;          // wdmAuthenticationUserName
constexpr WORD kItemAuthPassword = 1113;          // wdmAuthenticationPassword
constexpr WORD kItemDuplexSourceOption = 10014;   // zdmSourceOptionTypeDuplex, the write probe

constexpr DWORD kCompanionJobBinder = 2;
constexpr DWORD kCompanionPreview = 8;

// Job-information categories of the document sheet's end.
constexpr DWORD kJobInfoDocument = 158;
constexpr DWORD kJobInfoNoPassword = 4096;
constexpr DWORD kJobInfoUserCode = 1;
constexpr DWORD kJobInfoNotifyNoUser = 9;
constexpr DWORD kAuthUserName = 1;
constexpr DWORD kAuthPassword = 2;

constexpr WCHAR kDispLangKey[] = W("DispLang");

// The bytes the caller's devmode declares; the caller gives no length of its own.
DWORD OutsideLength(const DEVMODEW *devmode) { return DevmodeGetDeclaredLength((const BYTE *)devmode); }

// The environment bytes kept across the merge: the companion tests and the user-code source.
struct KeptEnv {
  BYTE jobBinder;
  BYTE preview;
  BYTE userCodeGet;
};

// Sets the companion bytes and remembers them with the current item 716.
KeptEnv SetCompanionBytes(DriverContext *context) {
  KeptEnv kept;
  kept.jobBinder = CompanionIsInstalled(kCompanionJobBinder, context) ? 1 : 0;
  kept.preview = CompanionIsInstalled(kCompanionPreview, context) ? 1 : 0;
  DevmodeSetEnvJBInstalled(context, kept.jobBinder);
  DevmodeSetEnvQWInstalled(context, kept.preview);
  kept.userCodeGet = DevmodeGetEnvUserCodeGet(context);
  return kept;
}

// After the merge: the companion bytes again, and items 716 and 719 together.
void RestoreKeptEnv(DriverContext *context, const KeptEnv &kept) {
  DevmodeSetEnvJBInstalled(context, kept.jobBinder);
  DevmodeSetEnvQWInstalled(context, kept.preview);
  BYTE userCode = kept.userCodeGet == 1 ? 1 : 0;
  DevmodeSetEnvUserCodeGet(context, userCode);
  DevmodeSetEnvUserCodeDLL(context, userCode);
}

void StoreSheetState(DriverContext *context, const DOCUMENTPROPERTYHEADER *header, PPROPSHEETUI_INFO info,
                     BYTE *devmodeCopy) {
  SheetState &sheet = context->workArea->sheet;
  // A context taken back from the cache may still hold the copy of an earlier sheet.
  if (sheet.devmodeCopy && sheet.devmodeCopy != devmodeCopy) CtxFreeWiped(sheet.devmodeCopy, DEVMODE_BUFFER_SIZE);
  sheet.inDevmode = (BYTE *)header->pdmIn;
  sheet.outDevmode = (BYTE *)header->pdmOut;
  sheet.mode = header->fMode;
  sheet.function = info ? (void *)info->pfnComPropSheet : nullptr;
  sheet.handle = info ? info->hComPropSheet : nullptr;
  sheet.appliedOnce = 0;
  // Cleared here until the page creation clears it for the pages it adds.
  sheet.accepted = 0;
  sheet.kind = SHEET_KIND_DOCUMENT;
  sheet.devmodeCopy = devmodeCopy;
}

// What RunSheet's caller hands the sheet function: the printer whose per-user set-up has just
// passed, and the printer's level-2 record that set-up read (null when it could not be read).
struct SheetHandOver {
  HANDLE printer;
  const PRINTER_INFO_2W *info;
  BOOL called;            // the sheet function has been called in this run
  DriverContext *held;    // the sheet's context whose holds INIT kept for the run, else null
};

// The run of RunSheet on this thread, or null.
SheetHandOver *CurrentRun(void) { return (SheetHandOver *)ThreadValueGet(THREAD_VALUE_SHEET_CHECKED); }

// The answers one caller gets for the whole of a sheet's steps: the user settings file, the data
// directories and the companions (see SheetInit).
void HoldAnswers(DriverContext *context) {
  PathHoldUserSettingsFile(context);
  PathHoldDataDirs(context);
  CompanionHoldAnswers(context);
}

void ReleaseAnswers(DriverContext *context) {
  CompanionReleaseAnswers(context);
  PathReleaseDataDirs(context);
  PathReleaseUserSettingsFile(context);
}

// The no-UI path after the mode and output checks; `info` may be null.
LONG DocumentWithoutDialog(DOCUMENTPROPERTYHEADER *header, const PRINTER_INFO_2W *info, BOOL renamed) {
  HANDLE printer = header->hPrinter;
  DWORD mode = header->fMode;
  DriverContext *context = CtxOpenForDocument(printer, printer, 0, CTX_USAGE_DOCUMENT, mode, info);
  if (!context) return -1;
  if (!context->model || !context->devmode) {
    CtxClose(context);
    return -1;
  }
  SheetCheckOpeningDevmode(context);
  StoreSheetState(context, header, nullptr, nullptr);
  if (renamed) InstallHandlePrinterRename(context);
  DataMgrFetchServerSettings(context);
  if (renamed && info && InstallUpdatePrinterEx(printer, 1, info) != 1) {
    CtxClose(context);
    return -1;
  }
  SheetSetCallSource(context, mode);
  DevmodeSetEnvNoPermission(context, (mode & kModeNoPermission) ? 1 : 0);
  DevmodeSetEnvServerClientMode(context, PrnIsClientConnection(context) ? 1 : 0);
  KeptEnv kept = SetCompanionBytes(context);
  if ((mode & DM_IN_BUFFER) && header->pdmIn) {
    if (!DevmodeMerge(context, (const BYTE *)header->pdmIn, OutsideLength(header->pdmIn), mode | kMergeFlagsNoDialog)) {
      CtxClose(context);
      return -1;
    }
    RestoreKeptEnv(context, kept);
  }
  if (mode & (DM_UPDATE | DM_COPY)) SheetPrepareSave(context);
  CtxClose(context);
  return 1;
}

// The two bidirectional facts of the sheet: the device's default trays were applied, and
// bidirectional status is on. Reading them changes nothing.
struct BidiFacts {
  BOOL defaultsApplied;
  BOOL bidiOn;
};

BidiFacts ReadBidiFacts(DriverContext *context, HANDLE printer) {
  BidiFacts facts;
  BidiReadFacts(context, printer, &facts.defaultsApplied, &facts.bidiOn);
  return facts;
}

void ClearItemText(DriverContext *context, WORD id) {
  ItemRow *row = ItemFindById(context, id);
  if (row) ItemSetText(context, row, W(""));
}

// Tells the common UI the sheet's result and records it.
void ReportResult(PPROPSHEETUI_INFO info, const SheetState &sheet) {
  info->Result = CPSUI_OK;
  if (sheet.function) ((PFNCOMPROPSHEET)sheet.function)(sheet.handle, CPSFUNC_SET_RESULT, 0, CPSUI_OK);
}

// INIT from the first-run language to the pages, on the context SheetInit opened; -1 on failure
// with the context still open.
LONG SheetInitSettings(PPROPSHEETUI_INFO info, DOCUMENTPROPERTYHEADER *header, DriverContext *context) {
  HANDLE printer = header->hPrinter;
  DWORD mode = header->fMode;
  SheetApplyFirstRunLanguage(context);
  DevmodeSetEnvTSE(context, OsIsTerminalServerCached(printer) ? 1 : 0);
  DevmodeSetEnvAdmin(context, SecurityIsAdministrator(context) ? 1 : 0);
  DWORD mergeFlags = kMergeFlagsSheet;
  if (DevmodeGetEnvPresentUIMode(context) == 0) {
    PrintNotifyQuery(context, 1);
    mergeFlags = kMergeFlagsSheetNotify;
  }
  if (DevmodeGetEnvServerClientMode(context) != 1 && BidiIniGetFlag(context)) BidiIniLoad(context);
  BidiLoadState(context, nullptr);
  BidiFacts facts = ReadBidiFacts(context, printer);
  BYTE *devmodeCopy = nullptr;
  if (!facts.defaultsApplied && facts.bidiOn) {
    BidiApplyDefaultTrays(context);
    devmodeCopy = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
    if (!devmodeCopy) return -1;
  }
  SheetSetCallSource(context, mode);
  DevmodeClearEnvPropertyType(context);
  DevmodeSetEnvNoPermission(context, (mode & kModeNoPermission) ? 1 : 0);
  KeptEnv kept = SetCompanionBytes(context);
  BOOL noPermission = DevmodeGetEnvNoPermission(context) != 0;
  SheetInstallPresetRefreshUi();
  if (OsIsWin2000BeforeSp4()) {
    if (!noPermission && DevSettingsSaveItemToPrinter(context, kItemDuplexSourceOption))
      PresetRefreshDefaults(context, 0);
  } else if (DevmodeGetEnvCallSrc(context) == 1 && !noPermission) {
    PresetRefreshDefaults(context, 0);
  }
  if (!DevmodeMerge(context, (const BYTE *)header->pdmIn, OutsideLength(header->pdmIn), mergeFlags | mode)) {
    CtxFreeWiped(devmodeCopy, DEVMODE_BUFFER_SIZE);
    return -1;
  }
  RestoreKeptEnv(context, kept);
  info->UserData = (ULONG_PTR)context;
  LocaleApplyCountryDefaults(context);
  if (devmodeCopy) {
    BidiApplyDefaultTrays(context);
    memcpy(devmodeCopy, context->devmode, DEVMODE_BUFFER_SIZE);
  }
  StoreSheetState(context, header, info, devmodeCopy);
  if (SheetAddPages(context, PAGE_DOCUMENT) < 0) {
    context->workArea->sheet.devmodeCopy = nullptr;
    CtxFreeWiped(devmodeCopy, DEVMODE_BUFFER_SIZE);
    info->UserData = 0;
    return -1;
  }
  return 1;
}

LONG SheetInit(PPROPSHEETUI_INFO info, DOCUMENTPROPERTYHEADER *header, const PRINTER_INFO_2W *printerInfo,
               BOOL renamed) {
  HANDLE printer = header->hPrinter;
  DriverContext *context = CtxOpenForPrinter(printer, printer, 0, CTX_USAGE_SHEETS, printerInfo);
  if (!context) return -1;
  if (!context->model || !context->devmode) {
    CtxClose(context);
    return -1;
  }
  SheetCheckOpeningDevmode(context);
  if (renamed) InstallHandlePrinterRename(context);
  DataMgrFetchServerSettings(context);
  if (renamed && InstallUpdatePrinterEx(printer, 1, printerInfo) != 1) {
    CtxClose(context);
    return -1;
  }
  // The steps below ask for the user settings file and the data directories several times (the
  // first-run language, the bidirectional settings, the area load of the merge), and whether the
  // companions are installed twice (the kept environment bytes, the merge): one caller, one
  // answer for the rest of this call. A sheet that RunSheet shows keeps them until its DESTROY:
  // its pages ask them again, on the same thread for the same caller, while it is open.
  HoldAnswers(context);
  LONG result = SheetInitSettings(info, header, context);
  SheetHandOver *run = result >= 0 ? CurrentRun() : nullptr;
  if (run && run->printer == printer && !run->held)
    run->held = context;
  else
    ReleaseAnswers(context);
  if (result < 0) CtxClose(context);
  return result;
}

// Job information of an accepted sheet: what was entered goes to the library, what was not is
// cleared.
void SendJobInformation(DriverContext *context) {
  JobInfoOpen(context);
  JobInfoPutByMask(context, kJobInfoDocument);
  DWORD entered = AuthGetEnteredFields(context, kAuthUserName | kAuthPassword);
  if (!(entered & kAuthUserName)) {
    JobInfoNotify(context, kJobInfoNotifyNoUser);
    ClearItemText(context, kItemAuthUserName);
  }
  if (!(entered & kAuthPassword)) {
    ClearItemText(context, kItemAuthPassword);
    // A password the authentication dialog handed over stays with the library.
    if (JobInfoMaskWithoutHandedOver(context, kJobInfoNoPassword)) JobInfoPutByMask(context, kJobInfoNoPassword);
  }
  JobInfoGetByMask(context, kJobInfoUserCode);
  JobInfoClose(context);
}

LONG SheetDestroy(PPROPSHEETUI_INFO info, DriverContext *context, const BidiFacts &facts) {
  SheetState &sheet = context->workArea->sheet;
  BOOL markApplied = !facts.defaultsApplied && facts.bidiOn;
  if (sheet.accepted == 1) {
    SendJobInformation(context);
    if (sheet.mode & (DM_UPDATE | DM_COPY)) SheetSaveDocument(context);
    if (markApplied) BidiSetExFlag(context);
    if (RegIsSaveDeviceSetupOn(context)) {
      InstallWriteDefaultZstItems(context);
      SetFileSavePrinterItems(nullptr, 8, context);
    }
    ReportResult(info, sheet);
  } else if (OsIsWin2000OrLater() && sheet.appliedOnce) {
    if (markApplied) BidiSetExFlag(context);
    ReportResult(info, sheet);
  } else if (!markApplied || !sheet.devmodeCopy) {
    info->Result = CPSUI_CANCEL;
  } else {
    // A cancelled sheet still stores the settings as they were once the device's trays were
    // applied, and marks those trays applied.
    memcpy(context->devmode, sheet.devmodeCopy, DEVMODE_BUFFER_SIZE);
    CtxFreeWiped(sheet.devmodeCopy, DEVMODE_BUFFER_SIZE);
    sheet.devmodeCopy = nullptr;
    SheetSaveDocument(context);
    BidiSetExFlag(context);
    ReportResult(info, sheet);
  }
  info->UserData = 0;
  SheetHandOver *run = CurrentRun();
  if (run && run->held == context) {
    ReleaseAnswers(context);
    run->held = nullptr;
  }
  CtxClose(context);
  return 1;
}

LONG SheetReason(PPROPSHEETUI_INFO info, LPARAM lParam, DOCUMENTPROPERTYHEADER *header,
                 const PRINTER_INFO_2W *printerInfo, BOOL renamed) {
  if (info->Reason == PROPSHEETUI_REASON_INIT) return SheetInit(info, header, printerInfo, renamed);
  DriverContext *context = (DriverContext *)info->UserData;
  if (!context) return -1;
  switch (info->Reason) {
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      return SheetFillInfoHeader((PPROPSHEETUI_INFO_HEADER)lParam, header->pszPrinterName);
    case PROPSHEETUI_REASON_DESTROY:
      // Read now, not kept from INIT: the sheet may have stayed open while they changed.
      return SheetDestroy(info, context, ReadBidiFacts(context, header->hPrinter));
    default:
      return SheetOtherReason(info, lParam);
  }
}

// The reasons whose steps read or write settings: INIT opens and merges them, DESTROY saves them.
BOOL ReasonTouchesSettings(DWORD reason) {
  return reason == PROPSHEETUI_REASON_INIT || reason == PROPSHEETUI_REASON_DESTROY;
}

DOCUMENTPROPERTYHEADER MakeHeader(HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input, DWORD mode) {
  DOCUMENTPROPERTYHEADER header = {};
  header.cbSize = kHeaderSize;
  header.hPrinter = printer;
  header.pszPrinterName = deviceName;
  header.pdmIn = input;
  header.pdmOut = output;
  header.cbOut = 0;
  header.fMode = mode;
  return header;
}

// The sheet through the common UI: the common UI's answer. `handOver` (null when the caller's
// set-up did not pass): the sheet's INIT, the common UI's first call of the sheet function on
// this thread, need not run the set-up again nor read the printer's record again: nothing of
// this library runs between the two, so a change another process makes meanwhile is one that
// could as well have come right after the INIT's own check and read. The reasons that neither
// read nor write settings take the record too: they only need that it could be read.
LONG RunSheet(HWND window, DOCUMENTPROPERTYHEADER *header, SheetHandOver *handOver) {
  DWORD result = CPSUI_CANCEL;
  ThreadValueSet(THREAD_VALUE_SHEET_CHECKED, (ULONG_PTR)handOver);
  LONG answer = SheetRunCommonUi(window, DocPropertySheets, (LPARAM)header, &result);
  ThreadValueSet(THREAD_VALUE_SHEET_CHECKED, 0);
  // A sheet without its DESTROY keeps its context open: its holds end here.
  if (handOver && handOver->held) ReleaseAnswers(handOver->held);
  return answer;
}

// What this call of the sheet function takes from the run's hand-over: whether the set-up is
// taken as passed (the INIT that is the run's first call), and the record it may use instead of
// reading one (null: read it).
struct SheetTaken {
  BOOL setUpPassed;
  const PRINTER_INFO_2W *info;
};

SheetTaken TakeSheetCheck(PPROPSHEETUI_INFO info, HANDLE printer) {
  SheetTaken taken = {FALSE, nullptr};
  if (!info) return taken;
  SheetHandOver *handOver = CurrentRun();
  if (!handOver) return taken;
  const BOOL first = !handOver->called;
  handOver->called = TRUE;
  if (handOver->printer != printer) return taken;
  if (info->Reason == PROPSHEETUI_REASON_INIT) {
    if (!first) return taken;
    taken.setUpPassed = TRUE;
  } else if (ReasonTouchesSettings(info->Reason)) {
    return taken;
  }
  taken.info = handOver->info;
  return taken;
}

// The entry points' per-user set-up of the printer with the record it reads, kept for the
// sheet; the record is freed with the keeper.
class CheckedPrinter {
 public:
  explicit CheckedPrinter(HANDLE printer) {
    info_ = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    handOver_ = {printer, info_, FALSE, nullptr};
    passed_ = InstallUpdatePrinterEx(printer, 1, info_) == 1;
  }
  ~CheckedPrinter() { MemFree(info_); }
  CheckedPrinter(const CheckedPrinter &) = delete;
  CheckedPrinter &operator=(const CheckedPrinter &) = delete;
  // What the sheet function takes over, or null when the set-up did not pass.
  SheetHandOver *HandOver() { return passed_ ? &handOver_ : nullptr; }

 private:
  PRINTER_INFO_2W *info_ = nullptr;
  SheetHandOver handOver_ = {};
  BOOL passed_ = FALSE;
};

}  // namespace

void SheetCheckOpeningDevmode(DriverContext *context) {
  if (!context || !context->devmode) return;
  const BYTE *devmode = context->devmode;
  DWORD declared = DevmodeGetDeclaredLength(devmode);
  BOOL reset = declared != DEVMODE_TOTAL_SIZE;
  if (!reset && !DevmodeMatchesDriverVersion(devmode, DEVMODE_TOTAL_SIZE)) {
    if (DevmodeMatchesDriverModel(devmode, DEVMODE_TOTAL_SIZE) && DevmodeCheckVersion(devmode, DEVMODE_TOTAL_SIZE) == 1)
      DevmodeConvertIfOlder(devmode, DEVMODE_TOTAL_SIZE, context);
    else
      reset = TRUE;
  }
  if (!reset) return;
  DevmodeInitDefaults(context);
  FontFreeDeviceLists(context);
  BidiRefreshOnOpen(context);
}

void SheetSetCallSource(DriverContext *context, DWORD mode) {
  if (OsIsWin2000BeforeSp4()) {
    DevmodeSetEnvCallSrc(context, 1);
    DevmodeSetEnvOSKind(context, ENV_OS_KIND_2000);
    return;
  }
  BYTE source = 0;
  if (mode & kModeUserDefault) source = OsIsWin2000Sp4() && !OsIsExplorerProcess() ? 0 : 1;
  DevmodeSetEnvCallSrc(context, source);
  DevmodeSetEnvOSKind(context, OsIsWin2000OrLater() ? ENV_OS_KIND_2000 : ENV_OS_KIND_NT40);
}

void SheetApplyFirstRunLanguage(DriverContext *context) {
  WCHAR path[MAX_PATH] = {};
  LPCWSTR section = context->workArea->printerName;
  // The mark comes from the read that chose the file: a file that is missing or cannot be read
  // has none, and then nothing applies.
  INT done = LOCALE_MARK_ABSENT;
  if (!LocaleFirstRunIniMark(section, context, path, &done)) return;
  if (done == 1)
    ItemSetValueById(context, kItemLanguageId, IniGetInt(section, kDispLangKey, 0, path) & 0xFF);
  else if (done == 0)
    LocaleInitFirstRunDefaults(section, context);
}

LONG SheetFillInfoHeader(PPROPSHEETUI_INFO_HEADER out, LPWSTR title) {
  if (!out) return -1;
  out->Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
  out->pTitle = title;
  out->hInst = LibGetModuleHandle();
  out->IconID = DOC_SHEET_ICON_ID;
  return 1;
}

LONG SheetOtherReason(PPROPSHEETUI_INFO info, LPARAM lParam) {
  switch (info->Reason) {
    case PROPSHEETUI_REASON_SET_RESULT: {
      PSETRESULT_INFO result = (PSETRESULT_INFO)lParam;
      if (result) info->Result = (ULONG_PTR)result->Result;
      return 1;
    }
    case PROPSHEETUI_REASON_GET_ICON:
      return -1;
    default:
      return 1;
  }
}

LONG DocPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
  DOCUMENTPROPERTYHEADER *header = (DOCUMENTPROPERTYHEADER *)(info ? info->lParamInit : lParam);
  if (!header) return -1;
  if (!info) {
    header->cbOut = DOC_DEVMODE_SIZE;
    if (!header->fMode || !header->pdmOut) return DOC_DEVMODE_SIZE;
  }
  const SheetTaken taken = TakeSheetCheck(info, header->hPrinter);
  PRINTER_INFO_2W *fetched = nullptr;
  const PRINTER_INFO_2W *printerInfo = taken.info;
  if (!printerInfo) printerInfo = fetched = (PRINTER_INFO_2W *)PrnGetPrinterInfo(header->hPrinter, 2);
  if (!printerInfo) return -1;
  // The name-change test and the per-user set-up matter only before steps that read or write
  // the printer's or the user's settings: the other reasons answer from the open context.
  if (info && !ReasonTouchesSettings(info->Reason)) {
    LONG result = SheetReason(info, lParam, header, printerInfo, FALSE);
    MemFree(fetched);
    return result;
  }
  BOOL renamed = PrnWasRenamed(header->hPrinter, printerInfo) != 0;
  LONG result = -1;
  if (renamed || taken.setUpPassed || InstallUpdatePrinterEx(header->hPrinter, 1, printerInfo) == 1)
    result = info ? SheetReason(info, lParam, header, printerInfo, renamed)
                  : DocumentWithoutDialog(header, printerInfo, renamed);
  MemFree(fetched);
  return result;
}

LONG DocProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input, DWORD mode) {
  CheckedPrinter checked(printer);
  if (!mode || !output) return DOC_DEVMODE_SIZE;
  DOCUMENTPROPERTYHEADER header = MakeHeader(printer, deviceName, output, input, mode);
  LONG answer;
  if (mode & DM_PROMPT) {
    answer = RunSheet(window, &header, checked.HandOver());
  } else {
    header.cbOut = DOC_DEVMODE_SIZE;
    answer = DocumentWithoutDialog(&header, nullptr, TRUE);
  }
  if (answer < 0) return answer;
  return answer == 0 ? DOC_RESULT_CANCEL : DOC_RESULT_OK;
}

LONG DocAdvancedProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input) {
  CheckedPrinter checked(printer);
  if (!output) return DOC_DEVMODE_SIZE;
  DOCUMENTPROPERTYHEADER header = MakeHeader(printer, deviceName, output, input, kModeAdvanced);
  return RunSheet(window, &header, checked.HandOver()) > 0 ? 1 : 0;
}
