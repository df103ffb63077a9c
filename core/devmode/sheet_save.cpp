// The result of a property sheet: the caller's output devmode and the document settings.
#include "core/devmode/sheet_save.h"

#include <winspool.h>

#include "core/context/switches.h"
#include "core/devmode/common_block.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/storage_services.h"
#include "core/system/os_tests.h"

namespace {

constexpr DWORD kFieldsEnd = offsetof(DEVMODEW, dmFields) + sizeof(DWORD);
constexpr DWORD kCollateEnd = offsetof(DEVMODEW, dmCollate) + sizeof(short);

// The bytes an outside devmode declares, or 0 when it cannot hold its own dmFields.
DWORD OutsideLength(const BYTE *devmode) {
  DWORD length = DevmodeGetDeclaredLength(devmode);
  return length >= kFieldsEnd ? length : 0;
}

// Sets or clears DM_COLLATE and dmCollate of a devmode of `length` bytes.
void SetCollate(BYTE *devmode, DWORD length, BOOL on, short value) {
  if (!devmode || length < kCollateEnd) return;
  DWORD fields = DevmodeRead32(devmode + offsetof(DEVMODEW, dmFields));
  fields = on ? fields | DM_COLLATE : fields & ~(DWORD)DM_COLLATE;
  DevmodeWrite32(devmode + offsetof(DEVMODEW, dmFields), fields);
  DevmodeWrite16(devmode + offsetof(DEVMODEW, dmCollate), (WORD)value);
}

// The context's devmode into the output, then the output's collation.
void WriteOutput(DriverContext *context, const SheetState &sheet) {
  DWORD inLength = OutsideLength(sheet.inDevmode);
  const BYTE *in = inLength ? sheet.inDevmode : nullptr;
  if (DevmodeCopyNegotiated(context->devmode, DEVMODE_TOTAL_SIZE, in, inLength, sheet.outDevmode,
                            DEVMODE_TOTAL_SIZE, context) <= 0)
    return;
  DWORD outLength = OutsideLength(sheet.outDevmode);
  if (!SortIsSelectable(context)) {
    SetCollate(sheet.outDevmode, outLength, FALSE, 0);
    return;
  }
  // The caller's own collation stands when it set one and the call does not come from the sheets.
  BOOL callerCollates = in && (DevmodeRead32(in + offsetof(DEVMODEW, dmFields)) & DM_COLLATE);
  if (callerCollates && (OsIsWin2000BeforeSp4() || ItemGetValueById(context, ITEM_CALL_SOURCE, nullptr) != 1))
    return;
  SetCollate(sheet.outDevmode, outLength, TRUE, ItemGetValueById(context, ITEM_FUNC_SELECT_SORT, nullptr) ? 1 : 0);
}

}  // namespace

BOOL SheetPrepareSave(DriverContext *context) {
  if (!context || !context->devmode || !context->workArea) return 1;
  const SheetState &sheet = context->workArea->sheet;
  if (!(sheet.mode & (DM_UPDATE | DM_COPY))) return 1;
  if ((sheet.mode & DM_COPY) && BuildSwitchOn()) CommonBlockFillCaps(context);
  // The job-information values (user codes, owner, passwords, keys) never leave in a devmode,
  // nor do the print methods' passwords.
  JobInfoClearItemsByMask(context, JOB_INFO_MASK_ALL);
  DevmodeClearPrintMethodPasswords(context, context->devmode, DEVMODE_TOTAL_SIZE);
  if ((sheet.mode & DM_COPY) || context->workArea->usage == CTX_USAGE_DOCUMENT) {
    if (sheet.outDevmode) WriteOutput(context, sheet);
    return 1;
  }
  if (sheet.outDevmode) WriteOutput(context, sheet);
  DevmodeSettleCollate(context, context->devmode);
  return 1;
}

BOOL SheetSaveDocumentEx(DriverContext *context, DWORD mode) {
  if (!context || !context->devmode) return 1;
  DevmodeSyncFromItems(context->devmode, context, mode);
  SheetPrepareSave(context);
  DevSettingsSaveJobAreas(context);
  return 1;
}

BOOL SheetSaveDocument(DriverContext *context) { return SheetSaveDocumentEx(context, SYNC_PRINTER_SHEET_SAVE); }
