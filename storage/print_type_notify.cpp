// The print-method set's shared parts: the computed rule-hook items, the separation-sheet cycle
// command, the notifications every library answers alike and the remembered colour-matching
// values of nested setting pages.
#include "storage/print_type_notify.h"

#include "core/catalogue/item_lookup.h"
#include "core/devmode/public_fields.h"
#include "core/items/control_rules.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "storage/quality_lists.h"
#include "ui64/devicecomm/bidi_query.h"

namespace {

constexpr WORD kItemCopies = 12;           // dmCopies
constexpr WORD kItemSeparationCycle = 411;  // zdmSeparationSheetCycle
constexpr WORD kItemCopyGuardTaken = 541;   // zdmFunc2SelectUICtrlCopyGuard
constexpr WORD kItemWatermarkTaken = 542;   // zdmFunc2SelectUICtrlWaterMark
constexpr WORD kItemJudgeHookFirst = 1404;  // wdmJudgeHookUcf90
constexpr WORD kBuiltInSeparationCycle = 901;

// The remembered colour-matching values: the item of each slot and its bit in the flag byte.
struct MatchSlot {
  WORD item;
  BYTE bit;
};
constexpr MatchSlot kMatchSlots[] = {
    {133, 0x1},  // zdmColorMatchingMode
    {961, 0x2},  // wdmColorMatchingText
    {962, 0x4},  // wdmColorMatchingLine
    {963, 0x8},  // wdmColorMatchingImage
};
static_assert(sizeof(kMatchSlots) / sizeof(kMatchSlots[0]) == sizeof(ColorMatchMemory{}.values),
              "one slot per remembered value");

// The edit page's controls that a UI-control plug-in takes over, with the item that says so.
constexpr WORD kPageEdit = 1003;
constexpr WORD kCopyGuardControls[] = {2928, 2929, 2974};
constexpr WORD kWatermarkControls[] = {2088, 2089, 2090, 2091, 2092, 2406, 2407};
struct TakenOverGroup {
  WORD item;
  const WORD *controls;
  size_t count;
};
constexpr TakenOverGroup kTakenOver[] = {
    {kItemCopyGuardTaken, kCopyGuardControls, sizeof(kCopyGuardControls) / sizeof(WORD)},
    {kItemWatermarkTaken, kWatermarkControls, sizeof(kWatermarkControls) / sizeof(WORD)},
};

SHORT Short(DriverContext *context, WORD id) { return (SHORT)(WORD)ItemGetValueById(context, id, nullptr); }

bool IsNestedPage(const PageRecord *page) { return page && (page->flags & PAGE_NESTED); }

// 32: the replacement of a refused resolution is the item's model default, as stored.
void AnswerPrintQuality(DriverContext *context, NotifyMergePrintQuality *record) {
  if (!record || !record->row) return;
  const WORD id = record->row->id;
  ULONGLONG value = ModelGetDefaultValue(id, context);
  if (ModelGetNodeType(id, context) == UI_PICK_ONE) value = ItemMapUiToStored(context, record->row, value);
  record->replacement = (LONG)value;
}

// 66: on the edit page, the controls a plug-in took over are hidden.
void AnswerTakenOver(DriverContext *context, NotifyPageControl *record) {
  if (!record || !record->page || !record->control || record->page->pageId != kPageEdit) return;
  ControlRecord *control = record->control;
  for (const TakenOverGroup &group : kTakenOver) {
    if (!ItemGetValueById(context, group.item, nullptr)) continue;
    for (size_t i = 0; i < group.count; i++)
      if (group.controls[i] == control->controlId)
        control->state = (WORD)((control->state & ~CTL_STATE_HIDE_MASK) | 1);
  }
}

// The notifications every library answers alike; -1 for a code that is not among them.
INT AnswerShared(DriverContext *context, DWORD code, void *record) {
  switch (code) {
    case FEATURE_NOTIFY_MERGE_PRINT_QUALITY:
      AnswerPrintQuality(context, (NotifyMergePrintQuality *)record);
      return 1;
    case FEATURE_NOTIFY_DIALOG_CANCELLED:
      if (record) ColorMatchingRestoreValues(context, ((NotifyPage *)record)->page);
      return 1;
    case FEATURE_NOTIFY_DIALOG_ACCEPTED:
      if (record) ColorMatchingForgetValues(context, ((NotifyPage *)record)->page);
      return 1;
    case FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE:
      if (record) ((NotifyAnswer *)record)->answer = 1;
      return 1;
    case FEATURE_NOTIFY_CTL_TAKEN_OVER:
      AnswerTakenOver(context, (NotifyPageControl *)record);
      return 1;
    case FEATURE_NOTIFY_COMBO_CHANGED:
      if (record && ((NotifyControl *)record)->control)
        ((NotifyControl *)record)->control->runtimeFlags |= CTL_RUNTIME_KEEP_LIST_ONCE;
      return 1;
    default:
      return -1;
  }
}

}  // namespace

LONG PrintTypeEvalComputed(DriverContext *context, WORD id) {
  if (!context || id != kItemJudgeHookFirst) return 0;
  return Short(context, kItemCopies) < Short(context, kItemSeparationCycle) ? 1 : 0;
}

void PrintTypeSetSeparationCycle(DriverContext *context) {
  if (!context) return;
  const SHORT copies = Short(context, kItemCopies);
  if (copies > 0) ItemSetValueById(context, kItemSeparationCycle, (ULONGLONG)(LONGLONG)copies);
}

void ColorMatchingRestoreValues(DriverContext *context, PageRecord *page) {
  if (!context || !context->workArea || !IsNestedPage(page)) return;
  const ColorMatchMemory &memory = context->workArea->colorMatch;
  for (size_t i = 0; i < sizeof(kMatchSlots) / sizeof(kMatchSlots[0]); i++)
    if (memory.flags & kMatchSlots[i].bit) ItemSetValueById(context, kMatchSlots[i].item, memory.values[i]);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
  const LONG quality = UserMacroGetIndex(context);
  if (quality != -1) QualitySaveByIndex(context, quality);
  NotifyPage accepted = {page};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_DIALOG_ACCEPTED, &accepted);
}

void ColorMatchingForgetValues(DriverContext *context, PageRecord *page) {
  if (!context || !context->workArea || !IsNestedPage(page)) return;
  context->workArea->colorMatch.flags = 0;
}

INT PrintTypeApiOnCommand(DriverContext *context, WORD code, void *) {
  if (code != kBuiltInSeparationCycle) return 0;
  PrintTypeSetSeparationCycle(context);
  return 1;
}

INT PrintTypeApiOnNotify(DriverContext *context, DWORD code, void *record, void *work) {
  if (!context) return 0;
  switch (code) {
    case FEATURE_NOTIFY_BIDI_REFRESH:
      // The settings library has no sheet: its refresh runs without a status window.
      if (record) ((NotifyBidiRefresh *)record)->answer = (LONG)BidiRefreshNoWindow(context);
      return 1;
    case BIDI_NOTIFY_TRAY_DETAILS:
      if (record) ((BidiNotifyTrayDetails *)record)->answer = 1;
      return 1;
    default:
      return PrintTypeRenderOnNotify(context, code, record, work);
  }
}

INT PrintTypeRenderOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  if (!context) return 0;
  const INT answer = AnswerShared(context, code, record);
  return answer < 0 ? 0 : answer;
}
