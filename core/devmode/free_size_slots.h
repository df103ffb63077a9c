// The free-size slots of the work area: which slot belongs to a paper id, filling the slots of
// papers 256 and 448 from their items, copying a slot into the free-size items and back, the
// per-slot items through which rules see the ten sizes, and the unit conversions of the
// free-size pages. The list file behind the ten free sizes belongs to the settings storage
// (storage/free_sizes.h); FreeSizeReloadAll and FreeSizeLoadByIndex are the calls that reach it.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Free-size items.
enum FreeSizeItem : WORD {
  ITEM_FREE_SIZE_NAME = 915,        // wdmFreeSizeName, 8-bit text
  ITEM_FREE_SIZE_WIDTH = 916,       // 1/1200 inch
  ITEM_FREE_SIZE_LENGTH = 917,
  ITEM_FREE_SIZE_TRAY = 918,
  ITEM_FREE_SIZE_ORIENT = 919,
  ITEM_SRC_FREE_SIZE_NAME = 920,    // the same five for the source paper of a job
  ITEM_SRC_FREE_SIZE_WIDTH = 921,
  ITEM_SRC_FREE_SIZE_LENGTH = 922,
  ITEM_SRC_FREE_SIZE_TRAY = 923,
  ITEM_SRC_FREE_SIZE_ORIENT = 924,
};

// The ten free sizes of the user's list (slots 0-9) and the rows of the paper-id table.
constexpr LONG FREE_SIZE_LIST_COUNT = 10;
constexpr LONG FREE_SIZE_PAPER_ROWS = 12;
// String ids of the free sizes' factory names (109 + n); with the value decoration the name is
// followed by the slot's size.
constexpr INT FREE_SIZE_NAME_STRING_FIRST = 109;

// The four per-slot items of one free size (wdmFreeSize<n+1>Width .. Orient).
typedef struct FreeSizeSlotItems {
  WORD width, length, tray, orientation;
} FreeSizeSlotItems;
// Row n (0-9) of the per-slot item table; null for any other n.
const FreeSizeSlotItems *FreeSizeGetSlotItems(LONG n);

// Slot n (0-11) of the context, or null.
FreeSizeSlot *FreeSizeGetSlot(DriverContext *context, LONG n);
// The row of the paper in the free-size paper table (384-393 -> 0-9, 256 -> 10, 448 -> 11); 0
// when the paper has none (callers test PaperIsFreeSizeTableId first: 0 is also 384's row).
LONG PaperIdToFreeSizeIndex(SHORT paper, const DriverContext *context);
// Fills `slot` from the user-size items: 256 from items 340-343, 448 from items 344-347
// (width and length as UI values, tray and orientation as stored); other papers do nothing.
void FreeSizeFillSlotFromPaper(DriverContext *context, SHORT paper, LONG slot);
// Slot n into items 915-919, resp. 920-924.
void FreeSizeApplySlot(DriverContext *context, LONG n);
void FreeSizeApplySlotToSource(DriverContext *context, LONG n);
// Items 915-919, resp. 920-924, into slot n: width and length as UI values, tray and
// orientation as stored, the name cut to 63 bytes; then the display name, the sized name of
// free size n (in the graphics library's form the name alone, DEVMODE_FREE_SIZE_PLAIN_NAME).
void FreeSizeCaptureSlot(DriverContext *context, LONG n);
void FreeSizeCaptureSlotFromSource(DriverContext *context, LONG n);
// Slot n (0-9) into its four per-slot items.
void FreeSizeStoreSlotItems(DriverContext *context, LONG n);
// The display name of slot n (0-9): string 109 + n decorated with the slot's name and size.
void FreeSizeMakeDisplayName(DriverContext *context, LONG n);

// The paper-id table. 384-393.
BOOL PaperIsFreeSizeId(SHORT paper);
// 10 free sizes; 12 rows of the paper-id table.
LONG PaperGetFreeSizeCount(const DriverContext *context);
LONG PaperGetFreeSizeIdCount(const DriverContext *context);
// The paper id of table row `row` among the first `count` rows; 0 when row is above count or
// no such row is among them.
SHORT PaperIdFromFreeSizeIndex(LONG row, LONG count, const DriverContext *context);
// dmPaperSize (item 8) is the user-defined size 256 and the display unit is inch, resp.
// millimetre.
BOOL PaperIsUserSizeInInches(const DriverContext *context);
BOOL PaperIsUserSizeInMm(const DriverContext *context);

// Display-unit conversions of the free-size pages (unsigned, truncating). The tenth-millimetre
// result of a hundredth-inch value converts back to at least that value.
DWORD UnitHundredthInchToTenthMm(DWORD value);
DWORD UnitTenthMmToHundredthInch(DWORD value);

// Fills the ten free-size slots from the user's list once per context (the settings storage's).
void FreeSizeReloadAll(DriverContext *context);
// Loads free size n (0-9) of the user's list into items 915-919 and its per-slot items (the
// settings storage's).
void FreeSizeLoadByIndex(DriverContext *context, LONG n);
