// The custom-paper set's notifications. While the user size is entered in inches on page 1041,
// items 594 and 595 keep the size in hundredths of an inch as typed, so that what the user
// entered comes back exactly instead of through the rounding of 1/1200 inch and tenths of a
// millimetre.
#include "storage/free_size_notify.h"

#include <stddef.h>
#include <string.h>

#include <iterator>

#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/display_range.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "storage/free_size_ranges.h"
#include "storage/free_sizes.h"

namespace {

// Notification codes of the set.
constexpr DWORD kNotifyShownValue = 38;     // NotifyControlValue: a value to show
constexpr DWORD kNotifyTypedValue = 39;     // NotifyControlValue: typed display value
constexpr DWORD kNotifyCompareValue = 40;   // NotifyControlValue: a value to compare with
constexpr DWORD kNotifyStoreValue = 41;     // NotifyControlValue: device value being stored
constexpr DWORD kNotifyChangeApplied = 42;  // no record
constexpr DWORD kNotifySpinStepped = 43;    // NotifyControlValue: spin position in display units
constexpr DWORD kNotifySpinRange = 46;      // NotifySpinRange
constexpr DWORD kNotifyKeepInchText = 51;   // NotifyControlValue: answer 1 compares the text
constexpr DWORD kNotifyArrowStep = 55;      // NotifyControlValue: device value, low 32 bits

// Control flag of a length shown in the display unit.
constexpr DWORD kControlDisplayUnits = 0x80000000;
constexpr WORD kItemInputFreeSizeType = 1019;  // 1: page 1041 edits the paper size
constexpr WORD kItemPaperInchLength = 594, kItemPaperInchWidth = 595;
constexpr WORD kPageFreeSizeList = 1017;
// Controls whose node actions reload the custom paper (built-in function 3) or print size (4).
constexpr WORD kControlPaperFreeSize = 2017;
constexpr WORD kControlPrintFreeSize[] = {2023, 2053};
constexpr WORD kPaperFuncFreeSize = 3, kPaperFuncPrintFreeSize = 4;
// The edits that compare a typed inch text with their value.
static constexpr WORD kInchTextEdits[] = {2220, 2224, 2392, 2394, 2398, 2400, 2682, 2683,
                                          2684, 2689, 2690, 2691};
// A devmode's paper size in tenths of a millimetre is a positive 16-bit field.
constexpr DWORD kTenthMmMax = 32767;

bool Listed(const WORD *ids, size_t count, WORD id) {
  for (size_t i = 0; i < count; i++)
    if (ids[i] == id) return true;
  return false;
}

// The user size is the paper's, entered in inches.
bool InchPaperMode(DriverContext *context) {
  return PaperIsUserSizeInInches(context) && ItemGetValueById(context, kItemInputFreeSizeType, nullptr) == 1;
}

// The inch item of a size edit of page 1041 (first = the length edits' id), or 0.
WORD InchItemOf(const ControlRecord *control, WORD lengthFirst, WORD widthFirst) {
  if (!control) return 0;
  const WORD id = control->controlId;
  if (id >= lengthFirst && id < lengthFirst + 3) return kItemPaperInchLength;
  if (id >= widthFirst && id < widthFirst + 3) return kItemPaperInchWidth;
  return 0;
}
WORD EditInchItem(const ControlRecord *control) { return InchItemOf(control, 2682, 2689); }
WORD SpinInchItem(const ControlRecord *control) { return InchItemOf(control, 2685, 2692); }

// Stores a display value into an inch item, held within the control's display range (or at
// least within 0 and the item's 32 bits): a typed value beyond the range would later make a
// size the devmode cannot hold.
void StoreInch(DriverContext *context, const ControlRecord *control, WORD item, LONGLONG display) {
  LONG lower = 0, upper = 0x7FFFFFFF;
  CtlGetDisplayRange(context, control, &lower, &upper);
  if (lower < 0) lower = 0;
  if (display > upper) display = upper;
  if (display < lower) display = lower;
  ItemSetValueById(context, item, (DWORD)display);
}

// A short field of the public devmode (which may lie at any even address).
SHORT ReadShort(const DEVMODEW *devmode, size_t offset) {
  SHORT value;
  memcpy(&value, (const BYTE *)devmode + offset, sizeof value);
  return value;
}
void WriteShort(DEVMODEW *devmode, size_t offset, SHORT value) { memcpy((BYTE *)devmode + offset, &value, sizeof value); }

// 44: the inch items from the devmode's paper size; a side that is not positive is left alone.
void InchFromDevmode(DriverContext *context, const DEVMODEW *devmode) {
  if (!devmode) return;
  const SHORT length = ReadShort(devmode, offsetof(DEVMODEW, dmPaperLength));
  const SHORT width = ReadShort(devmode, offsetof(DEVMODEW, dmPaperWidth));
  if (length > 0) ItemSetValueById(context, kItemPaperInchLength, UnitTenthMmToHundredthInch((DWORD)length));
  if (width > 0) ItemSetValueById(context, kItemPaperInchWidth, UnitTenthMmToHundredthInch((DWORD)width));
}

// 45: the devmode's paper size from the inch items. When either side does not fit the field
// (an item never set, or beyond it) the default handling writes the size from the device sizes.
void DevmodeFromInch(DriverContext *context, NotifyPaperSourceSize *record) {
  if (!record || !record->devmode) return;
  const DWORD length = UnitHundredthInchToTenthMm((DWORD)ItemGetValueById(context, kItemPaperInchLength, nullptr));
  const DWORD width = UnitHundredthInchToTenthMm((DWORD)ItemGetValueById(context, kItemPaperInchWidth, nullptr));
  if (length < 1 || length > kTenthMmMax || width < 1 || width > kTenthMmMax) return;
  WriteShort(record->devmode, offsetof(DEVMODEW, dmPaperLength), (SHORT)length);
  WriteShort(record->devmode, offsetof(DEVMODEW, dmPaperWidth), (SHORT)width);
  record->answered = 1;
}

// 46: the custom-paper limits of a spin, in the spin's units (display units for a length).
void SpinRange(DriverContext *context, NotifySpinRange *record) {
  LONG upper = 0, lower = 0;
  if (!record || !FreeSizeGetControlLimits(context, record->control, &upper, &lower)) return;
  if (record->control->flags & kControlDisplayUnits) {
    upper = UnitDeviceToDisplay(context, 0, upper);
    lower = UnitDeviceToDisplay(context, 0, lower);
  }
  record->upper = (ULONGLONG)(LONGLONG)upper;
  record->lower = (ULONGLONG)(LONGLONG)lower;
  record->answered = 1;
}

// 47: after the list dialog was accepted every slot goes to its per-slot items; the paper and
// print size controls reload their custom size.
void NodeActions(DriverContext *context, const NotifyNodeActions *record) {
  if (!record) return;
  if (record->page && record->page->pageId == kPageFreeSizeList && context->workArea &&
      context->workArea->sheet.accepted) {
    const LONG count = FreeSizeGetCount(context);
    for (LONG n = 0; n < count; n++) FreeSizeStoreSlotItems(context, n);
  }
  if (!record->node || !record->node->symbol) return;
  const ControlRecord *control = CtlFindBySymbol(context, nullptr, record->node->symbol);
  if (!control) return;
  if (control->controlId == kControlPaperFreeSize) BuiltInRunPaperFunc(context, kPaperFuncFreeSize);
  else if (Listed(kControlPrintFreeSize, std::size(kControlPrintFreeSize), control->controlId))
    BuiltInRunPaperFunc(context, kPaperFuncPrintFreeSize);
}

// The set's answers; `withNodeActions` is false for the graphics library, which has no 47.
INT Answer(DriverContext *context, DWORD code, void *record, bool withNodeActions) {
  if (!context) return 0;
  NotifyControlValue *value = (NotifyControlValue *)record;
  switch (code) {
    case kNotifyShownValue:
    case kNotifyCompareValue:
      if (value && InchPaperMode(context) && EditInchItem(value->control))
        value->value = ItemGetValueById(context, EditInchItem(value->control), nullptr);
      return 1;
    case kNotifyTypedValue:
      if (value && InchPaperMode(context) && EditInchItem(value->control))
        StoreInch(context, value->control, EditInchItem(value->control), (LONGLONG)value->value);
      return 1;
    case kNotifyStoreValue:
    case kNotifyArrowStep:
      // Only the low 32 bits: the arrow-key step's record holds a 32-bit value.
      if (value && InchPaperMode(context) && EditInchItem(value->control)) {
        LONG device;
        memcpy(&device, &value->value, sizeof device);
        ItemSetValueById(context, EditInchItem(value->control), (DWORD)UnitDeviceToDisplay(context, 0, device));
      }
      return 1;
    case kNotifyChangeApplied:
      if (InchPaperMode(context)) FreeSizeSyncInchSize(context);
      return 1;
    case kNotifySpinStepped:
      if (value && InchPaperMode(context) && SpinInchItem(value->control))
        StoreInch(context, value->control, SpinInchItem(value->control), (LONGLONG)value->value);
      return 1;
    case FEATURE_NOTIFY_MERGE_PUBLIC_FIELDS:
      if (record && InchPaperMode(context)) InchFromDevmode(context, ((NotifyDevmode *)record)->devmode);
      return 1;
    case FEATURE_NOTIFY_PAPER_SOURCE_SIZE:
      if (InchPaperMode(context)) DevmodeFromInch(context, (NotifyPaperSourceSize *)record);
      return 1;
    case kNotifySpinRange: SpinRange(context, (NotifySpinRange *)record); return 1;
    case FEATURE_NOTIFY_NODE_ACTIONS:
      if (!withNodeActions) return 0;
      NodeActions(context, (const NotifyNodeActions *)record);
      return 1;
    case kNotifyKeepInchText:
      if (value && value->control && Listed(kInchTextEdits, std::size(kInchTextEdits), value->control->controlId))
        value->value = 1;
      return 1;
    default: return 0;
  }
}

}  // namespace

INT FreeSizeOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  return Answer(context, code, record, true);
}

INT FreeSizeRenderOnNotify(DriverContext *context, DWORD code, void *record, void *) {
  return Answer(context, code, record, false);
}
