// The free-size range tables of this build (no model table, a default table without rows), the
// lookups over them, and the limits and inch sizes of the custom-paper dialogs.
#include "storage/free_size_ranges.h"

#include <iterator>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/display_range.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "core/system/os_tests.h"

namespace {

// The one row is only a terminator: FreeSizeNextTrayRow stops at tray 0, so with this table a tray
// lookup finds nothing, FreeSizeGetTrayRange returns FALSE and FreeSizeGetDisplayRange goes on to
// the control's node range.
static constexpr FreeSizeRangeRow kDefaultRanges[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The list ends at the null table pointer, not at a zero mask; the loop in
// FreeSizeGetModelRangeTable tests the pointer before it reads the mask.
static constexpr FreeSizeModelTable kModelTables[] = {
    {0, nullptr},
};

// The tables a test put in place of the build's; null: the build's.
const FreeSizeModelTable *gTestModelTables = nullptr;
const FreeSizeRangeRow *gTestDefaultRanges = nullptr;

constexpr WORD kPageFreeSizeList = 1017;   // ZVX_IDD_DIALOG_FREESIZE
constexpr WORD kPageFreeSizeInput = 1041;  // ZVX_IDD_DIALOG_FREESIZE_INPUT

constexpr WORD kItemPaperFreeSizeWidth = 340, kItemPaperFreeSizeLength = 341;
constexpr WORD kItemPaperFreeSizeTray = 342, kItemPaperFreeSizeOrient = 343;
constexpr WORD kItemPrintFreeSizeTray = 346, kItemPrintFreeSizeOrient = 347;
constexpr WORD kItemPaperInchLength = 594, kItemPaperInchWidth = 595;
constexpr WORD kItemFreeSizeTray = 918, kItemFreeSizeOrient = 919;
constexpr WORD kItemInputFreeSizeType = 1019;  // 1: page 1041 edits the paper size

// The size controls of both dialogs that ask for the length range, and those for the width.
static constexpr WORD kLengthControls[] = {2220, 2221, 2392, 2393, 2400, 2401, 2682, 2683, 2684, 2685, 2686, 2687};
static constexpr WORD kWidthControls[] = {2224, 2225, 2394, 2395, 2398, 2399, 2689, 2690, 2691, 2692, 2693, 2694};
// Page 1041's three edit sets, one per unit; one set is visible at a time.
static constexpr WORD kLengthEdits[] = {2682, 2683, 2684};
// FreeSizeFindSizeEdit tries the ids in this order and takes the first usable one.
static constexpr WORD kWidthEdits[] = {2689, 2690, 2691};

bool Listed(const WORD *ids, size_t count, WORD id) {
  for (size_t i = 0; i < count; i++)
    if (ids[i] == id) return true;
  return false;
}

// The position of the printer's driver name in the descriptor's driver names; -1 when absent.
LONG DriverNamePosition(DriverContext *context) {
  // The position is the row's index, and rows without a name are skipped but still counted,
  // because the bits of the model masks depend on these positions.
  if (!context || !context->descriptor) return -1;
  const DriverModelTable *names = context->descriptor->slots[DESC_MODEL_TABLE].models;
  LPCWSTR name = PrnGetDriverName(context);
  if (!names || !names->rows || !name) return -1;
  for (LONG i = 0; i < (LONG)names->count; i++)
    if (names->rows[i].name && WcsCmp(names->rows[i].name, name) == 0) return i;
  return -1;
}

// The numeric node range of a control; FALSE without one.
BOOL NodeRange(DriverContext *context, const ControlRecord *control, NumericRange *range) {
  // The range is filled only when this returns TRUE; callers must not read it otherwise.
  return control && control->node && ModelReadNumericRange(ModelOfContext(context), control->node, range);
}

// One side of the inch sizes: the display value of the device size, held within the edit's
// display range while the device size lies within the node's range.
LONG SyncedSide(DriverContext *context, const ControlRecord *edit, LONG device) {
  // The converted value is corrected only where conversion alone carried it past the edit's
  // limits. A device size above the node's maximum keeps its converted value even if that exceeds
  // the upper display bound, and likewise below the minimum.
  LONG value = UnitDeviceToDisplay(context, 0, device);
  LONG lower = 0, upper = 0;
  NumericRange range;
  if (!CtlGetDisplayRange(context, edit, &lower, &upper) || !NodeRange(context, edit, &range)) return value;
  if ((LONGLONG)range.maximum >= device && upper < value) value = upper;
  if ((LONGLONG)device >= range.minimum && value < lower) value = lower;
  return value;
}

void SetIfChanged(DriverContext *context, WORD item, LONG value) {
  // The LONG goes through DWORD so that it compares in the form in which it is stored: -1 becomes
  // 0xFFFFFFFF. Widened directly, it would become 0xFFFFFFFFFFFFFFFF and never match, so the item
  // would be written on every call.
  if (ItemGetValueById(context, item, nullptr) != (ULONGLONG)(DWORD)value) ItemSetValueById(context, item, (DWORD)value);
}

}  // namespace

const FreeSizeRangeRow *FreeSizeGetDefaultRangeTable(void) {
  // The two test overrides are independent: replacing the default table leaves the model list as
  // it was.
  return gTestDefaultRanges ? gTestDefaultRanges : kDefaultRanges;
}

const FreeSizeModelTable *FreeSizeGetModelTableList(void) {
  return gTestModelTables ? gTestModelTables : kModelTables;
}

void FreeSizeSetRangeTablesForTest(const FreeSizeModelTable *list, const FreeSizeRangeRow *defaultTable) {
  // Only the pointers are kept, so the caller's tables must outlive their use here.
  gTestModelTables = list;
  gTestDefaultRanges = defaultTable;
}

const FreeSizeRangeRow *FreeSizeGetModelRangeTable(DriverContext *context) {
  const LONG position = DriverNamePosition(context);
  // Position 0 is the driver's own name; the masks have 32 bits for the names after it.
  if (position < 1 || position > 32) return nullptr;
  // Position 1 gives bit 0 and position 32 gives bit 31. The check above must come first, since a
  // shift by 32 or more, or by a negative count, is undefined.
  const DWORD bit = 1u << (position - 1);
  for (const FreeSizeModelTable *row = FreeSizeGetModelTableList(); row && row->table; row++)
    if (row->modelMask & bit) return row->table;
  return nullptr;
}

const FreeSizeRangeRow *FreeSizeGetRangeTable(DriverContext *context) {
  const FreeSizeRangeRow *table = FreeSizeGetModelRangeTable(context);
  // The choice is made for the whole table. A model table that lacks a tray is not completed from
  // the default one.
  return table ? table : FreeSizeGetDefaultRangeTable();
}

const FreeSizeRangeRow *FreeSizeNextTrayRow(const FreeSizeRangeRow *row, SHORT tray, SHORT osKind) {
  // A returned row is never the terminator, so a caller may resume the search at row + 1 without
  // leaving the table. Asking for tray 0 finds nothing.
  for (; row && row->tray != 0; row++)
    if ((WORD)row->tray == (WORD)tray && (row->osKind == FREE_SIZE_OS_ANY || row->osKind == osKind)) return row;
  return nullptr;
}

BOOL FreeSizeGetTrayRange(DriverContext *context, SHORT tray, SHORT orientation, LONG *upper, LONG *lower,
                          BOOL length) {
  if (!context) return FALSE;
  const SHORT os = OsIsWin9x() ? FREE_SIZE_OS_9X : FREE_SIZE_OS_NT;
  // Rows are visited in table order, and the first that matches tray, OS kind and orientation
  // decides; a later duplicate has no effect.
  const FreeSizeRangeRow *row = FreeSizeNextTrayRow(FreeSizeGetRangeTable(context), tray, os);
  while (row && (WORD)row->orientation != (WORD)orientation) row = FreeSizeNextTrayRow(row + 1, tray, os);
  if (!row) return FALSE;
  LONG high, low;
  // Both column sets are in 1/1200 inch; the display unit only selects which bounds apply.
  if (UnitIsMetric(context)) {
    high = length ? row->lengthMaxMm : row->widthMaxMm;
    low = length ? row->lengthMinMm : row->widthMinMm;
  } else {
    high = length ? row->lengthMaxInch : row->widthMaxInch;
    low = length ? row->lengthMinInch : row->widthMinInch;
  }
  // The bounds are rounded in display units and then converted back, so that a limit compared in
  // device units agrees with a whole number the user can enter.
  LONG displayLow = 0, displayHigh = 0;
  UnitRoundRangeInward(context, low, high, &displayLow, &displayHigh);
  if (upper) *upper = UnitDisplayToDevice(context, 0, displayHigh);
  if (lower) *lower = UnitDisplayToDevice(context, 0, displayLow);
  return TRUE;
}

// The tray and orientation are read from the items as they stand at the call, so the limits follow
// a change of either without any update step.
BOOL FreeSizeGetPageLimits(DriverContext *context, const PageRecord *page, const ControlRecord *control, LONG *upper,
                           LONG *lower) {
  if (!context || !page || !control) return FALSE;
  WORD trayItem, orientItem;
  if (page->pageId == kPageFreeSizeList) {
    trayItem = kItemFreeSizeTray;
    orientItem = kItemFreeSizeOrient;
  } else if (page->pageId == kPageFreeSizeInput) {
    const BOOL paper = ItemGetValueById(context, kItemInputFreeSizeType, nullptr) == 1;
    trayItem = paper ? kItemPaperFreeSizeTray : kItemPrintFreeSizeTray;
    orientItem = paper ? kItemPaperFreeSizeOrient : kItemPrintFreeSizeOrient;
  } else {
    return FALSE;
  }
  BOOL length;
  // A control in neither list is refused here, before its page's items are read.
  if (Listed(kLengthControls, std::size(kLengthControls), control->controlId)) length = TRUE;
  else if (Listed(kWidthControls, std::size(kWidthControls), control->controlId)) length = FALSE;
  else return FALSE;
  const SHORT tray = (SHORT)ItemGetValueById(context, trayItem, nullptr);
  const SHORT orientation = (SHORT)ItemGetValueById(context, orientItem, nullptr);
  return FreeSizeGetTrayRange(context, tray, orientation, upper, lower, length);
}

BOOL FreeSizeGetControlLimits(DriverContext *context, const ControlRecord *control, LONG *upper, LONG *lower) {
  if (!context || !control) return FALSE;
  // The page check comes before the lookup, so other dialogs are turned away early. A page that is
  // not found is passed on as null, which FreeSizeGetPageLimits answers with FALSE.
  const WORD pageId = context->currentPageId;
  if (pageId != kPageFreeSizeList && pageId != kPageFreeSizeInput) return FALSE;
  return FreeSizeGetPageLimits(context, PageFindById(context, pageId), control, upper, lower);
}

BOOL FreeSizeGetDisplayRange(DriverContext *context, const PageRecord *page, const ControlRecord *control,
                             LONG *lower, LONG *upper) {
  LONG high = 0, low = 0;
  // Mind the order of the arguments: FreeSizeGetPageLimits takes upper before lower, while this
  // function and CtlGetNodeDisplayRange take lower first.
  if (FreeSizeGetPageLimits(context, page, control, &high, &low)) {
    if (lower) *lower = UnitDeviceToDisplay(context, 0, low);
    if (upper) *upper = UnitDeviceToDisplay(context, 0, high);
    return TRUE;
  }
  return CtlGetNodeDisplayRange(context, control, lower, upper);
}

ControlRecord *FreeSizeFindSizeEdit(DriverContext *context, PageRecord *page, BOOL length) {
  if (!context || !page) return nullptr;
  for (WORD id : length ? kLengthEdits : kWidthEdits) {
    ControlRecord *edit = CtlFindById(context, page, id);
    // An edit with either of the two low state bits set is passed over, which leaves the set of
    // the unit in use.
    if (edit && (edit->state & 0x3) == 0) return edit;
  }
  return nullptr;
}

BOOL FreeSizeIsNodeDefault(DriverContext *context, LONG value, BOOL length) {
  NumericRange range;
  // The edit is looked up on page 1041 whichever page is open. Without the page or a usable edit
  // the answer is FALSE.
  const ControlRecord *edit = FreeSizeFindSizeEdit(context, PageFindById(context, kPageFreeSizeInput), length);
  return NodeRange(context, edit, &range) && range.defaultValue == value;
}

void FreeSizeSyncInchSize(DriverContext *context) {
  if (!context) return;
  PageRecord *page = PageFindById(context, kPageFreeSizeInput);
  const ControlRecord *lengthEdit = FreeSizeFindSizeEdit(context, page, TRUE);
  const ControlRecord *widthEdit = FreeSizeFindSizeEdit(context, page, FALSE);
  // Both edits are required before anything is written, so the inch length and width are updated
  // together or not at all.
  if (!lengthEdit || !widthEdit) return;
  const LONG length = (LONG)(DWORD)ItemGetValueById(context, kItemPaperFreeSizeLength, nullptr);
  const LONG width = (LONG)(DWORD)ItemGetValueById(context, kItemPaperFreeSizeWidth, nullptr);
  SetIfChanged(context, kItemPaperInchLength, SyncedSide(context, lengthEdit, length));
  SetIfChanged(context, kItemPaperInchWidth, SyncedSide(context, widthEdit, width));
}
