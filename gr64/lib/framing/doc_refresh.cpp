// The settings refresh at the start of a document and the paper substitutions.
#include "gr64/lib/framing/doc_refresh.h"

#include <cstring>

#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "gr64/lib/jobinfo/job_info.h"
#include "core/system/secret_wipe.h"
#include "gr64/lib/settings/render_settings.h"
#include "ui64/devicecomm/bidi_state.h"

namespace {

constexpr WORD kItemOutPaperSize = 46;   // zdmOutPaperSize
constexpr WORD kItemSelectScale = 55;    // zdmFuncSelectScale
constexpr WORD kItemSelectNup = 56;      // zdmFuncSelectNup
constexpr WORD kItemSelectDuplex = 58;   // zdmFuncSelectDuplex
constexpr WORD kItemSelectSort = 61;     // zdmFuncSelectSort
constexpr WORD kItemScaleType = 87;      // zdmScaleType
constexpr WORD kItemDuplexType = 94;     // zdmDuplexType
constexpr WORD kItemFrontFunc = 348;     // zdmFrontFunc
constexpr WORD kItemPreviewFlag = 561;   // zdmFunc2SelectPreviewFlag
constexpr WORD kItemTelLine = 232;       // zdmTelLine
constexpr DWORD kFrontFuncFit = 0x8;
constexpr DWORD kFrontFuncClass = 0x20;
constexpr DWORD kNotifyCollateAndPaper = 37;
constexpr LONG kAutomaticFirst = 1024, kAutomaticLast = 1028;
constexpr LONG kAreaJob = 3;
constexpr DWORD kModeAll = 0, kModeJob = 2;

// The job strings kept across the refresh and the most characters each may hold to be kept.
struct JobString {
  WORD item;
  DWORD limit;
};
constexpr JobString kJobStrings[] = {
    {202, 8}, {203, 8}, {204, 16}, {206, 16}, {207, 8}, {208, 8}, {231, 64},
};
constexpr size_t kJobStringCount = sizeof kJobStrings / sizeof kJobStrings[0];
constexpr DWORD kSavedBytes = 65;  // the longest limit and a terminator

struct SavedJobStrings {
  CHAR text[kJobStringCount][kSavedBytes];
  ULONGLONG telLine;
};

LONG Value(DriverContext *context, WORD item) { return LONG(ItemGetValueById(context, item, nullptr)); }

// A text item's saved copy: the text when it is within its limit, else empty.
void SaveJobStrings(DriverContext *context, SavedJobStrings *saved) {
  memset(saved, 0, sizeof *saved);
  for (size_t i = 0; i < kJobStringCount; i++) {
    const ItemRow *row = ItemFindById(context, kJobStrings[i].item);
    const char *text = reinterpret_cast<const char *>(ItemGetValueById(context, kJobStrings[i].item, nullptr));
    if (!row || !text) continue;
    const DWORD field = ItemTypeGetSize(row->type);
    const size_t length = strnlen(text, field);
    if (length <= kJobStrings[i].limit && length < field) memcpy(saved->text[i], text, length);
  }
  saved->telLine = ItemGetValueById(context, kItemTelLine, nullptr);
}

void RestoreJobStrings(DriverContext *context, const SavedJobStrings *saved) {
  for (size_t i = 0; i < kJobStringCount; i++) {
    const ItemRow *row = ItemFindById(context, kJobStrings[i].item);
    if (!row || !saved->text[i][0]) continue;
    CHAR field[kSavedBytes + 64] = {};  // a field is never read past its own size
    memcpy(field, saved->text[i], kSavedBytes);
    ItemSetValueById(context, kJobStrings[i].item, ULONGLONG(ULONG_PTR(field)));
    SecretWipe(field, sizeof field);
  }
  ItemSetValueById(context, kItemTelLine, saved->telLine);
}

BOOL IsAutomaticOutput(DriverContext *context) {
  const LONG size = Value(context, kItemOutPaperSize);
  return size >= kAutomaticFirst && size <= kAutomaticLast;
}

// Duplex selected with a duplex type outside 1-3.
BOOL DuplexBlocksScaling(DriverContext *context) {
  const LONG type = Value(context, kItemDuplexType);
  return Value(context, kItemSelectDuplex) && (type < 1 || type > 3);
}

void Save(DriverContext *context, PaperSubstitution *record) {
  record->active = 1;
  record->outPaperSize = Value(context, kItemOutPaperSize);
  record->selectScale = Value(context, kItemSelectScale);
  record->scaleType = Value(context, kItemScaleType);
}

void ToDefaultOutput(DriverContext *context) {
  const DWORD output = PaperGetDefaultOutputSize(context);
  ItemSetValueById(context, kItemOutPaperSize, output);
  PaperApplyOutputSize(SHORT(output), kItemOutPaperSize, context, context->devmode);
}

}  // namespace

void PaperSubstituteFit(DriverContext *context, PaperSubstitution *record) {
  if (!IsAutomaticOutput(context)) return;
  if (!PaperIsFitToDefaultOutput(context)) {
    record->active = 0;
    return;
  }
  Save(context, record);
  ToDefaultOutput(context);
  if (Value(context, kItemSelectNup) == 0 && !DuplexBlocksScaling(context)) {
    ItemSetValueById(context, kItemSelectScale, 1);
    ItemSetValueById(context, kItemScaleType, 2);
  }
}

void PaperSubstituteClass(DriverContext *context, PaperSubstitution *record) {
  if (!IsAutomaticOutput(context)) return;
  if (PaperIsFitToDefaultOutput(context)) {
    record->active = 0;
    return;
  }
  Save(context, record);
  const DEVMODEW *dm = reinterpret_cast<const DEVMODEW *>(context->devmode);
  if (!PaperIsInClassList(context, dm->dmPaperSize)) return;
  ToDefaultOutput(context);
  const BOOL scaledOtherwise = Value(context, kItemSelectScale) && Value(context, kItemScaleType) != 2;
  if (Value(context, kItemSelectNup) == 0 && !DuplexBlocksScaling(context) && !scaledOtherwise) {
    ItemSetValueById(context, kItemSelectScale, 1);
    ItemSetValueById(context, kItemScaleType, 1);
  }
}

void PaperRestore(DriverContext *context, const PaperSubstitution *record) {
  if (!record->active) return;
  ItemSetValueById(context, kItemOutPaperSize, ULONGLONG(record->outPaperSize));
  ItemSetValueById(context, kItemSelectScale, ULONGLONG(record->selectScale));
  ItemSetValueById(context, kItemScaleType, ULONGLONG(record->scaleType));
}

void PaperSubstitutionsUndo(DriverContext *context, const PaperSubstitutions *substitutions) {
  PaperRestore(context, &substitutions->fit);
  PaperRestore(context, &substitutions->paperClass);
}

void PaperSubstitutionsRedo(DriverContext *context, PaperSubstitutions *substitutions) {
  if (substitutions->fit.active) {
    PaperSubstituteFit(context, &substitutions->fit);
    substitutions->fit.active = 0;
  }
  if (substitutions->paperClass.active) {
    PaperSubstituteClass(context, &substitutions->paperClass);
    substitutions->paperClass.active = 0;
  }
}

void DocApplyCollateAndPaper(DriverContext *context, PaperSubstitutions *substitutions) {
  if (!context || !context->devmode || !substitutions) return;
  *substitutions = {};
  const DEVMODEW *dm = reinterpret_cast<const DEVMODEW *>(context->devmode);
  // The devmode's collation is the application's word: with DM_COLLATE the sort follows
  // dmCollate both ways, so a job never collates against a dmCollate of 0.
  ItemSetValueById(context, kItemSelectSort, (dm->dmFields & DM_COLLATE) && dm->dmCollate == 1 ? 1 : 0);
  const DWORD front = DWORD(Value(context, kItemFrontFunc));
  if (front & kFrontFuncFit) PaperSubstituteFit(context, &substitutions->fit);
  if (front & kFrontFuncClass) PaperSubstituteClass(context, &substitutions->paperClass);
  ULONGLONG record[4] = {};  // the handlers' slots; nothing is passed in them
  FeatureDispatchNotify(context, kNotifyCollateAndPaper, record);
}

BOOL DocRefreshSettings(DriverContext *context, const BYTE *devmode, DWORD length, DWORD mergeFlags, HANDLE printer,
                        DWORD jobId, PaperSubstitutions *substitutions) {
  if (!context) return TRUE;
  SavedJobStrings saved;
  SaveJobStrings(context, &saved);
  DevSettingsLoadArea(printer, context, DEV_SETTINGS_AREA_ALL, kModeAll);
  DevSettingsLoadArea(printer, context, kAreaJob, kModeJob);
  if (BidiIniGetFlag(context)) BidiIniLoad(context);
  DevmodeMerge(context, devmode, length, mergeFlags);
  DocApplyCollateAndPaper(context, substitutions);
  BidiSyncEnvFlag(context);
  RestoreJobStrings(context, &saved);
  SecretWipe(&saved, sizeof saved);
  JobInfoFetchAtStartDoc(context, printer, jobId);
  ItemSetValueById(context, kItemPreviewFlag, 1);
  return TRUE;
}
