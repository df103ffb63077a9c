// The free-size slots of the work area and their items.
#include "core/devmode/free_size_slots.h"

#include <string.h>

#include "core/items/item_values.h"
#include "rules/computed/model_lists.h"

namespace {

constexpr WORD kItemPaperFreeSizeWidth = 340;  // 340-343: the user-defined size (256)
constexpr WORD kItemPrintFreeSizeWidth = 344;  // 344-347: paper 448
constexpr DWORD kNameItemBytes = 33;           // item 915 and 920
constexpr DWORD kListSlots = 10;               // slots backed by the user's list
// Change-flag bit that marks the slots loaded for the rest of the context's life.
constexpr DWORD kChangeFlagFreeSizesLoaded = 0x4000000;

// Slot n into the five items from `first` (name, width, length, tray, orientation).
void ApplySlotToItems(DriverContext *context, LONG n, WORD first) {
  FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return;
  CHAR name[kNameItemBytes] = {};
  strncpy(name, slot->name, kNameItemBytes - 1);
  ItemSetValueById(context, first, (ULONGLONG)(ULONG_PTR)name);
  ItemSetUiValueById(context, (WORD)(first + 1), (ULONGLONG)(LONGLONG)slot->width);
  ItemSetUiValueById(context, (WORD)(first + 2), (ULONGLONG)(LONGLONG)slot->length);
  ItemSetValueById(context, (WORD)(first + 3), (ULONGLONG)(LONGLONG)slot->tray);
  ItemSetValueById(context, (WORD)(first + 4), (ULONGLONG)(LONGLONG)slot->orientation);
}

}  // namespace

FreeSizeSlot *FreeSizeGetSlot(DriverContext *context, LONG n) {
  if (!context || !context->workArea || n < 0 || n >= (LONG)WORK_FREE_SIZE_SLOTS) return nullptr;
  return &context->workArea->freeSizeSlots[n];
}

LONG PaperIdToFreeSizeIndex(SHORT paper, const DriverContext *) {
  for (LONG row = 0; row < FREE_SIZE_PAPER_ID_COUNT; row++)
    if (gFreeSizePaperIds[row] == paper) return row;
  return 0;
}

void FreeSizeFillSlotFromPaper(DriverContext *context, SHORT paper, LONG slot) {
  WORD first;
  if (paper == PAPER_USER_SIZE)
    first = kItemPaperFreeSizeWidth;
  else if (paper == PAPER_PRINT_FREE_SIZE)
    first = kItemPrintFreeSizeWidth;
  else
    return;
  FreeSizeSlot *s = FreeSizeGetSlot(context, slot);
  if (!s) return;
  s->width = (LONG)ItemGetUiValueById(context, first, nullptr);
  s->length = (LONG)ItemGetUiValueById(context, (WORD)(first + 1), nullptr);
  s->tray = (SHORT)ItemGetValueById(context, (WORD)(first + 2), nullptr);
  s->orientation = (SHORT)ItemGetValueById(context, (WORD)(first + 3), nullptr);
}

void FreeSizeApplySlot(DriverContext *context, LONG n) { ApplySlotToItems(context, n, ITEM_FREE_SIZE_NAME); }

void FreeSizeApplySlotToSource(DriverContext *context, LONG n) {
  ApplySlotToItems(context, n, ITEM_SRC_FREE_SIZE_NAME);
}

void FreeSizeReloadAll(DriverContext *context) {
  if (!context || !context->workArea) return;
  if (ChangeFlagsGet(context) & kChangeFlagFreeSizesLoaded) return;
  ChangeFlagsAdd(context, kChangeFlagFreeSizesLoaded);
}

void FreeSizeLoadByIndex(DriverContext *context, LONG n) {
  if (n < 0 || n >= (LONG)kListSlots) return;
  FreeSizeApplySlot(context, n);
}
