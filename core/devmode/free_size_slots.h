// The free-size slots of the work area as paper geometry uses them: which slot belongs to a
// paper id, filling the slots of papers 256 and 448 from their items, and copying a slot into
// the free-size items. The list file behind the ten free sizes belongs to the settings storage;
// FreeSizeReloadAll and FreeSizeLoadByIndex are the two calls that reach it.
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
};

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

// Brings the ten free-size slots up to date with the user's list, once per context.
// Caveat: until the settings storage provides the list file, the slots themselves are the list:
// this only marks them loaded.
void FreeSizeReloadAll(DriverContext *context);
// Loads free size n (0-9) of the user's list into items 915-919. Caveat: until the settings
// storage provides the list file, the size comes from slot n.
void FreeSizeLoadByIndex(DriverContext *context, LONG n);
