// The printer-level settings of a printer: the device sheet function for every reason of the
// common property-sheet UI, and the older entry point that runs it through the common UI.
#include "ui64/pages/device_sheets.h"

#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/catalogue/item_types.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/system/admin_test.h"
#include "core/system/companions.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "storage/printer_data.h"
#include "storage/default_presets.h"
#include "storage/sheet_apply.h"
#include "ui64/devicecomm/bidi_state.h"
#include "ui64/devicecomm/plugin_ui.h"
#include "ui64/pages/document_sheets.h"
#include "ui64/pages/preset_refresh_ui.h"
#include "ui64/pages/sheet_pages.h"
#include "ui64/ui/messages.h"

namespace {

constexpr WORD kHeaderSize = 24;
constexpr DWORD kMergeFlags = 0x400000a;
constexpr DWORD kCompanionJobBinder = 2;
constexpr DWORD kCompanionPreview = 8;
constexpr DWORD kAuthNetworkKey = 4;
constexpr DWORD kPermissionProbe = 1;

constexpr WORD kItemNetworkKey = 1114;             // wdmAuthenticationNetworkKey
constexpr WORD kItemAuthMode = 10354;              // zdmPrnFuncAuthenticationMode
constexpr WORD kItemAuthSecureMode = 10355;        // zdmPrnFuncAuthenticationSecureMode
// The authentication items: user name, password, network key and their companions. Wiped from
// the context once the job-information library holds them.
constexpr WORD kAuthItemFirst = 1112;
constexpr WORD kAuthItemLast = 1116;
// The network key's field on the advanced page.
constexpr WORD kAdvancedPage = 4019;               // ZVX_IDD_ADVANCED
constexpr WORD kNetworkKeyControl = 2988;

BOOL NoPermission(const DEVICEPROPERTYHEADER *header) { return (header->Flags & DPS_NOPERMISSION) != 0; }

// Every call of the sheet once the context exists republishes the printer in the directory
// service; a refused update changes nothing for the sheet.
void Republish(HANDLE printer) {
  PRINTER_INFO_7W publish = {nullptr, DSPRINT_UPDATE};
  SetPrinterW(printer, 7, (LPBYTE)&publish, 0);
}

void StoreSheetState(DriverContext *context, PPROPSHEETUI_INFO info) {
  SheetState &sheet = context->workArea->sheet;
  // A context taken back from the cache may still hold the devmode copy of a document sheet.
  if (sheet.devmodeCopy) CtxFreeWiped(sheet.devmodeCopy, DEVMODE_BUFFER_SIZE);
  sheet = SheetState{};
  sheet.function = (void *)info->pfnComPropSheet;
  sheet.handle = info->hComPropSheet;
  sheet.appliedOnce = 0;
  sheet.kind = SHEET_KIND_DEVICE;
}

// The environment bytes of a device sheet: permission from the header, companions installed.
void SetEnvironment(DriverContext *context, const DEVICEPROPERTYHEADER *header) {
  DevmodeSetEnvOSKind(context, OsIsWin2000OrLater() ? ENV_OS_KIND_2000 : ENV_OS_KIND_NT40);
  DevmodeSetEnvCallSrc(context, 1);
  DevmodeSetEnvPropertyType(context, 1);
  DevmodeSetEnvNoPermission(context, NoPermission(header) ? 1 : 0);
  DevmodeSetEnvJBInstalled(context, CompanionIsInstalled(kCompanionJobBinder, context) ? 1 : 0);
  DevmodeSetEnvQWInstalled(context, CompanionIsInstalled(kCompanionPreview, context) ? 1 : 0);
}

// The context of a new device sheet; null on failure (nothing left open).
DriverContext *OpenSheetContext(const DEVICEPROPERTYHEADER *header, const PRINTER_INFO_2W *printerInfo, BOOL renamed) {
  HANDLE printer = header->hPrinter;
  DriverContext *context = CtxOpenForPrinter(printer, printer, 0, CTX_USAGE_SHEETS, printerInfo);
  if (!context) return nullptr;
  if (!context->model || !context->devmode) {
    CtxClose(context);
    return nullptr;
  }
  SheetCheckOpeningDevmode(context);
  if (renamed) {
    InstallHandlePrinterRename(context);
    if (InstallUpdatePrinterEx(printer, 1, printerInfo) != 1) {
      CtxClose(context);
      return nullptr;
    }
  }
  SheetApplyFirstRunLanguage(context);
  DevmodeSetEnvTSE(context, OsIsTerminalServerCached(printer) ? 1 : 0);
  DevmodeSetEnvAdmin(context, SecurityIsAdministrator(context) ? 1 : 0);
  if (DevmodeGetEnvServerClientMode(context) != 1 && BidiIniGetFlag(context)) BidiIniLoad(context);
  BidiRequestRefresh(context, 0);
  SetEnvironment(context, header);
  JobInfoFetchByMask(context, JOBINFO_MASK_NETWORK_KEY);
  SheetInstallPresetRefreshUi();
  if (DevmodeGetEnvNoPermission(context) == 0 && DevmodeGetEnvBiDirect(context) == 0)
    PresetRefreshDefaults(context, PRESET_REFRESH_DEVICE);
  if (!DevmodeMerge(context, nullptr, 0, kMergeFlags)) {
    CtxClose(context);
    return nullptr;
  }
  return context;
}

LONG SheetInit(PPROPSHEETUI_INFO info, const DEVICEPROPERTYHEADER *header, const PRINTER_INFO_2W *printerInfo,
               BOOL renamed) {
  DriverContext *context = OpenSheetContext(header, printerInfo, renamed);
  if (!context) return -1;
  info->UserData = (ULONG_PTR)context;
  Republish(header->hPrinter);
  LocaleApplyCountryDefaults(context);
  DevmodeSetEnvCallSrc(context, 1);
  DevmodeSetEnvPropertyType(context, 1);
  DevmodeSetEnvNoPermission(context, NoPermission(header) ? 1 : 0);
  StoreSheetState(context, info);
  if (SheetAddPages(context, PAGE_DEVICE) < 0) {
    info->UserData = 0;
    CtxClose(context);
    return -1;
  }
  // The authentication plug-in's page follows the driver's own pages; without the plug-in the
  // sheet has only those.
  if (BuildFlagIsSet(BUILD_OPTION_AUTH_UI)) PluginAuthUiRun(context);
  return 1;
}

// Overwrites the field of item `id` with zeros.
void WipeItem(DriverContext *context, WORD id) {
  const ItemRow *row = ItemFindById(context, id);
  BYTE *field = row ? ItemGetAddress(context, row) : nullptr;
  if (field) memset(field, 0, ItemTypeGetSize(row->type));
}

// The network key of an accepted sheet goes to the job-information library; a key not entered
// clears the stored one and the page's key field. The authentication items then leave the
// context.
void SendNetworkKey(DriverContext *context) {
  JobInfoOpen(context);
  if (!(AuthGetEnteredFields(context, kAuthNetworkKey) & kAuthNetworkKey)) {
    if (ItemRow *key = ItemFindById(context, kItemNetworkKey)) ItemSetText(context, key, W(""));
    JobInfoPutByMask(context, JOBINFO_MASK_NETWORK_KEY);
    PageRecord *page = PageFindById(context, kAdvancedPage);
    ControlRecord *field = page ? CtlFindById(context, page, kNetworkKeyControl) : nullptr;
    if (field && field->window) SetWindowTextW(field->window, W(""));
  } else {
    JobInfoPutByMask(context, JOBINFO_MASK_NETWORK_KEY);
  }
  if (ItemGetValueById(context, kItemAuthMode, nullptr) == 0) ItemSetValueById(context, kItemAuthSecureMode, 0);
  JobInfoClose(context);
  for (WORD id = kAuthItemFirst; id <= kAuthItemLast; id++) WipeItem(context, id);
}

// Tells the common UI the sheet's result and records it.
void ReportResult(PPROPSHEETUI_INFO info, const SheetState &sheet) {
  info->Result = CPSUI_OK;
  if (sheet.function) ((PFNCOMPROPSHEET)sheet.function)(sheet.handle, CPSFUNC_SET_RESULT, 0, CPSUI_OK);
}

LONG SheetDestroy(PPROPSHEETUI_INFO info, DriverContext *context) {
  SheetState &sheet = context->workArea->sheet;
  if (sheet.accepted != 1) {
    info->Result = CPSUI_CANCEL;
  } else {
    SendNetworkKey(context);
    if (!SheetSavePrinter(context)) {
      // The user is told that the printer's settings were not stored, and the sheet's result
      // says nothing was saved.
      DWORD error = GetLastError();
      UiShowSystemError(context, error ? error : ERROR_WRITE_FAULT, nullptr);
      info->Result = CPSUI_CANCEL;
    } else {
      if (RegIsSaveDeviceSetupOn(context)) {
        InstallWriteDefaultZstItems(context);
        SetFileSavePrinterItems(nullptr, 8, context);
      }
      PresetRefreshDefaults(context, PRESET_REFRESH_ACCEPTED);
      // The printer-level bidirectional state now lives in printer data.
      if (BidiRewritePrinterFlag(context)) BidiIniDeleteSection(context);
      ReportResult(info, sheet);
    }
  }
  if (BuildFlagIsSet(BUILD_OPTION_AUTH_UI)) PluginAuthUiUnload(context);
  info->UserData = 0;
  CtxClose(context);
  return 1;
}

LONG SheetReason(PPROPSHEETUI_INFO info, LPARAM lParam, const DEVICEPROPERTYHEADER *header) {
  DriverContext *context = (DriverContext *)info->UserData;
  if (!context) return -1;
  Republish(header->hPrinter);
  switch (info->Reason) {
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      // PrinterProperties gives no printer name: the context's stands in for the title.
      return SheetFillInfoHeader((PPROPSHEETUI_INFO_HEADER)lParam,
                                 header->pszPrinterName ? header->pszPrinterName : context->workArea->printerName);
    case PROPSHEETUI_REASON_DESTROY:
      return SheetDestroy(info, context);
    default:
      return SheetOtherReason(info, lParam);
  }
}

}  // namespace

LONG DevPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
  if (!info) return -1;
  const DEVICEPROPERTYHEADER *header = (const DEVICEPROPERTYHEADER *)info->lParamInit;
  if (!header) return -1;
  // DESTROY fetches nothing: the sheet closes whatever the printer's state.
  if (info->Reason == PROPSHEETUI_REASON_DESTROY) return SheetReason(info, lParam, header);
  PRINTER_INFO_2W *printerInfo = (PRINTER_INFO_2W *)PrnGetPrinterInfo(header->hPrinter, 2);
  if (!printerInfo) return -1;
  BOOL renamed = PrnWasRenamed(header->hPrinter, printerInfo) != 0;
  LONG result = -1;
  if (renamed || InstallUpdatePrinterEx(header->hPrinter, 1, printerInfo) == 1)
    result = info->Reason == PROPSHEETUI_REASON_INIT ? SheetInit(info, header, printerInfo, renamed)
                                                     : SheetReason(info, lParam, header);
  MemFree(printerInfo);
  return result;
}

BOOL DevPrinterProperties(HWND window, HANDLE printer) {
  DEVICEPROPERTYHEADER header = {};
  header.cbSize = kHeaderSize;
  header.hPrinter = printer;
  // The right to change the printer, probed by writing its "Permission" value.
  DWORD probe = kPermissionProbe;
  if (!PrnSetPermission(printer, &probe, sizeof probe)) header.Flags |= DPS_NOPERMISSION;
  DWORD result = kPermissionProbe;
  // Without the common UI nothing was shown, so nothing was accepted.
  if (SheetRunCommonUi(window, DevPropertySheets, (LPARAM)&header, &result) < 0) return FALSE;
  return (LONG)result > 0;
}
