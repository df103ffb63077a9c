// The free-size slots of the work area and their items.
#include "core/devmode/free_size_slots.h"

#include <string.h>

#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "rules/computed/model_lists.h"

namespace {

constexpr WORD kItemPaperFreeSizeWidth = 340;  // 340-343: the user-defined size (256)
constexpr WORD kItemPrintFreeSizeWidth = 344;  // 344-347: paper 448
constexpr DWORD kNameItemBytes = 33;           // item 915 and 920
constexpr WORD kItemPaperSize = 8;             // dmPaperSize

// wdmFreeSize<n+1>Width .. Orient: four consecutive items per free size from 1118, then a zero
// row.
static constexpr FreeSizeSlotItems kSlotItems[FREE_SIZE_LIST_COUNT + 1] = {
    {1118, 1119, 1120, 1121},
    {1122, 1123, 1124, 1125},
    {1126, 1127, 1128, 1129},
    {1130, 1131, 1132, 1133},
    {1134, 1135, 1136, 1137},  // 4
    {1138, 1139, 1140, 1141},
    {1142, 1143, 1144, 1145},
    {1146, 1147, 1148, 1149},
    {1150, 1151, 1152, 1153},
    {1154, 1155, 1156, 1157},  // 9
    {0, 0, 0, 0},
};
constexpr bool SlotItemsInOrder() {
  for (LONG n = 0; n < FREE_SIZE_LIST_COUNT; n++) {
    const FreeSizeSlotItems &r = kSlotItems[n];
    if (r.width != 1118 + 4 * n || r.length != r.width + 1 || r.tray != r.width + 2 || r.orientation != r.width + 3)
      return false;
  }
  return true;
}
static_assert(SlotItemsInOrder(), "slot n has the four items 1118 + 4n .. 1121 + 4n");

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

// Items from `first` (name, width, length, tray, orientation) into slot n; no display name.
bool CaptureItems(DriverContext *context, LONG n, WORD first) {
  FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return false;
  slot->width = (LONG)ItemGetUiValueById(context, (WORD)(first + 1), nullptr);
  slot->length = (LONG)ItemGetUiValueById(context, (WORD)(first + 2), nullptr);
  slot->tray = (SHORT)ItemGetValueById(context, (WORD)(first + 3), nullptr);
  slot->orientation = (SHORT)ItemGetValueById(context, (WORD)(first + 4), nullptr);
  ItemRow *row = nullptr;
  const LPCSTR name = (LPCSTR)(ULONG_PTR)ItemGetValueById(context, first, &row);
  memset(slot->name, 0, sizeof slot->name);
  // A text item's value is its field's address; its 33 bytes fit the slot's 63.
  static_assert(kNameItemBytes < FREE_SIZE_TEXT_BYTES, "the name item fits a slot");
  if (row && name) memcpy(slot->name, name, strnlen(name, kNameItemBytes));
  return true;
}

// The display name after a capture: the sized name, or in the graphics library's form the name.
void CaptureDisplayName(DriverContext *context, LONG n) {
  FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot) return;
  if (DevmodeGetVariant()->leavesOut & DEVMODE_FREE_SIZE_PLAIN_NAME) {
    memcpy(slot->displayName, slot->name, FREE_SIZE_TEXT_BYTES);
    return;
  }
  FreeSizeMakeDisplayName(context, n);
}

}  // namespace

const FreeSizeSlotItems *FreeSizeGetSlotItems(LONG n) {
  return n >= 0 && n < FREE_SIZE_LIST_COUNT ? &kSlotItems[n] : nullptr;
}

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

void FreeSizeCaptureSlot(DriverContext *context, LONG n) {
  if (CaptureItems(context, n, ITEM_FREE_SIZE_NAME)) CaptureDisplayName(context, n);
}

void FreeSizeCaptureSlotFromSource(DriverContext *context, LONG n) {
  if (CaptureItems(context, n, ITEM_SRC_FREE_SIZE_NAME)) CaptureDisplayName(context, n);
}

void FreeSizeMakeDisplayName(DriverContext *context, LONG n) {
  FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!slot || n >= FREE_SIZE_LIST_COUNT) return;
  // The decoration of string 109 + n starts from the display name: the name goes there first,
  // so that a size already shown is never shown twice.
  memcpy(slot->displayName, slot->name, FREE_SIZE_TEXT_BYTES);
  slot->displayName[FREE_SIZE_TEXT_BYTES - 1] = 0;
  WCHAR text[WORK_TEXT_CHARS] = {};
  ResLoadString(context, FREE_SIZE_NAME_STRING_FIRST + n, text, (INT)WORK_TEXT_CHARS, TRUE);
  text[WORK_TEXT_CHARS - 1] = 0;
  StrWideToAnsi(slot->displayName, text, FREE_SIZE_TEXT_BYTES - 1);
  slot->displayName[FREE_SIZE_TEXT_BYTES - 1] = 0;
}

void FreeSizeStoreSlotItems(DriverContext *context, LONG n) {
  const FreeSizeSlotItems *items = FreeSizeGetSlotItems(n);
  const FreeSizeSlot *slot = FreeSizeGetSlot(context, n);
  if (!items || !slot) return;
  ItemSetValueById(context, items->width, (ULONGLONG)(LONGLONG)slot->width);
  ItemSetValueById(context, items->length, (ULONGLONG)(LONGLONG)slot->length);
  ItemSetValueById(context, items->tray, (ULONGLONG)(LONGLONG)slot->tray);
  ItemSetValueById(context, items->orientation, (ULONGLONG)(LONGLONG)slot->orientation);
}

BOOL PaperIsFreeSizeId(SHORT paper) { return paper >= PAPER_FREE_SIZE_FIRST && paper <= PAPER_FREE_SIZE_LAST; }

LONG PaperGetFreeSizeCount(const DriverContext *) { return FREE_SIZE_LIST_COUNT; }

LONG PaperGetFreeSizeIdCount(const DriverContext *) { return FREE_SIZE_PAPER_ROWS; }

SHORT PaperIdFromFreeSizeIndex(LONG row, LONG count, const DriverContext *) {
  // Each row's index is its place in the table.
  if (row < 0 || row >= count || row >= FREE_SIZE_PAPER_ID_COUNT) return 0;
  return gFreeSizePaperIds[row];
}

BOOL PaperIsUserSizeInInches(const DriverContext *context) {
  return ItemGetValueById(context, kItemPaperSize, nullptr) == (ULONGLONG)PAPER_USER_SIZE && !UnitIsMetric(context);
}

BOOL PaperIsUserSizeInMm(const DriverContext *context) {
  return ItemGetValueById(context, kItemPaperSize, nullptr) == (ULONGLONG)PAPER_USER_SIZE && UnitIsMetric(context);
}

DWORD UnitHundredthInchToTenthMm(DWORD value) {
  // In 64 bits: from 16909321 up the 32-bit products wrap and the smallest value that converts
  // back would never be found. A result beyond 32 bits is 0xFFFFFFFF.
  ULONGLONG r = (ULONGLONG)value * 254u / 100u;
  while (r * 100u / 254u < value) r++;
  return r > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)r;
}

DWORD UnitTenthMmToHundredthInch(DWORD value) { return (DWORD)((ULONGLONG)value * 100u / 254u); }
