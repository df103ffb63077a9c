// Applying the property sheets and the printer's stored devmode. See storage/sheet_apply.h.
#include "storage/sheet_apply.h"

#include <cstring>

#include <compstui.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/public_fields.h"
#include "core/devmode/sheet_save.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "storage/printer_level_items.h"

namespace {

constexpr DWORD SHEET_KIND_DEVICE = 0x2;
constexpr WORD ITEM_PRESENT_UI_MODE = 712;
constexpr WORD ITEM_AUTH_NETWORK_KEY = 1114;
constexpr WORD ITEM_AUTH_MODE = 10354;
constexpr WORD ITEM_AUTH_SECURE_MODE = 10355;
// AuthGetEnteredFields' bit for a network key entered under the secure mode: asked and answered.
constexpr DWORD AUTH_FIELD_NETWORK_KEY_SECURE = 0x4;
constexpr DWORD SYNC_MODE_DOCUMENT_APPLY = 4;
constexpr DWORD SYNC_MODE_PRINTER_SAVE = 3;
constexpr DWORD PRESET_REFRESH_APPLY = 1;

// The device sheet's job information: the network key goes to the job-information library only
// when it was entered under the secure authentication mode; otherwise it is cleared first.
void SaveDeviceJobInfo(DriverContext *context) {
  const DWORD entered = AuthGetEnteredFields(context, AUTH_FIELD_NETWORK_KEY_SECURE);
  JobInfoOpen(context);
  if (!(entered & AUTH_FIELD_NETWORK_KEY_SECURE)) {
    // The key's edit control (control 2988 of page 4019) shows the item; the page engine
    // refreshes it from the cleared item.
    if (ItemRow *row = ItemFindById(context, ITEM_AUTH_NETWORK_KEY)) ItemSetText(context, row, W(""));
  }
  // With authentication or its secure mode off the library clears a key it was handed earlier
  // too: the emptied field is sent.
  if (ItemGetValueById(context, ITEM_AUTH_MODE, nullptr) == 0 ||
      ItemGetValueById(context, ITEM_AUTH_SECURE_MODE, nullptr) == 0)
    JobInfoSecretWithdrawn(context, JOBINFO_MASK_NETWORK_KEY);
  if (JobInfoMaskWithoutHandedOver(context, JOBINFO_MASK_NETWORK_KEY)) {
    JobInfoPutByMask(context, JOBINFO_MASK_NETWORK_KEY);
    // The library holds a key it was given; the context keeps no copy.
    if (entered & AUTH_FIELD_NETWORK_KEY_SECURE) JobInfoSecretHandedOver(context, JOBINFO_MASK_NETWORK_KEY);
  }
  if (ItemGetValueById(context, ITEM_AUTH_MODE, nullptr) == 0) ItemSetValueById(context, ITEM_AUTH_SECURE_MODE, 0);
  JobInfoClose(context);
}

}  // namespace

DWORD SheetSavePrinterEx(DriverContext *context, DWORD mode) {
  if (!context) return 1;
  if (context->devmode) DevmodeSyncFromItems(context->devmode, context, mode);
  return DevSettingsSavePrinterAreaWithFonts(context->printer, context) ? 1 : 0;
}

DWORD SheetSavePrinter(DriverContext *context) { return SheetSavePrinterEx(context, SYNC_MODE_PRINTER_SAVE); }

DWORD SheetSaveByKind(DriverContext *context) {
  if (!context) return 1;
  if (context->workArea->sheet.kind & SHEET_KIND_DEVICE) {
    SaveDeviceJobInfo(context);
    PresetRefreshDefaults(context, PRESET_REFRESH_APPLY);
    return SheetSavePrinter(context);
  }
  JobInfoOpen(context);
  JobInfoPutByMask(context, JobInfoMaskWithoutHandedOver(context, JOBINFO_MASK_DOCUMENT));
  JobInfoGetByMask(context, JOBINFO_MASK_USER_CODE);
  JobInfoClose(context);
  SheetSaveDocumentEx(context, SYNC_MODE_DOCUMENT_APPLY);
  return 1;
}

DWORD SheetApply(DriverContext *context) {
  if (!context) return 0;
  const ULONGLONG uiMode = ItemGetValueById(context, ITEM_PRESENT_UI_MODE, nullptr);
  SheetState &sheet = context->workArea->sheet;
  sheet.appliedOnce = 1;
  const DWORD result = SheetSaveByKind(context);
  DevmodeFreeSnapshot(context);
  DevmodeSaveSnapshot(context);
  JobInfoFetchByMask(context, JOBINFO_MASK_ALL);
  ItemSetValueById(context, ITEM_PRESENT_UI_MODE, uiMode);
  if (sheet.function) {
    const bool device = sheet.kind & SHEET_KIND_DEVICE;
    if (device) {
      // A failed publication update is of no consequence to the saved settings.
      PRINTER_INFO_7W info = {nullptr, DSPRINT_UPDATE};
      SetPrinterW(context->printer, 7, (LPBYTE)&info, 0);
    }
    if (device || (sheet.mode & (DM_UPDATE | DM_COPY)))
      ((PFNCOMPROPSHEET)sheet.function)(sheet.handle, CPSFUNC_SET_RESULT, 0, CPSUI_OK);
  }
  return result;
}

BOOL DevmodeCopyFromPrinterInfo(DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(context->printer, 2);
  if (!info) return FALSE;
  BOOL copied = FALSE;
  const BYTE *stored = (const BYTE *)info->pDevMode;
  const DWORD total = DevmodeGetTotalSize();
  if (stored) {
    const DEVMODEW *dm = (const DEVMODEW *)stored;
    const DWORD length = (DWORD)dm->dmSize + dm->dmDriverExtra;
    // Checked before the copy, so that a devmode of another layout leaves the context's as it is.
    // An older layout version of the private part would need the conversion steps, which a copy
    // does not run: it is not taken either.
    if (DevmodeGetSpecVersion(stored, length) != 0 && dm->dmSize == DevmodeGetPublicSize() &&
        dm->dmDriverExtra == DevmodeGetPrivateSize() && DevmodeMatchesDriverSize(stored, length) &&
        DevmodeMatchesDriverVersion(stored, length)) {
      memcpy(context->devmode, stored, total);
      copied = TRUE;
    }
  }
  MemFree(info);
  return copied;
}

BOOL DevmodeLoadPrinterDefault(DriverContext *context) {
  if (!DevmodeCopyFromPrinterInfo(context)) return FALSE;
  return DevmodeMatchesDriverSize(context->devmode, DevmodeGetTotalSize()) != 0;
}

BOOL PrnHasDevmode(HANDLE printer) {
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (!info) return FALSE;
  const BOOL has = info->pDevMode != nullptr;
  MemFree(info);
  return has;
}
