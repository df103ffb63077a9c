// The job strings and devmode that a reset Pdev takes over.
#include "gr64/lib/pdev/reset_takeover.h"

#include <cstring>
#include <initializer_list>

#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"

namespace {

// In the order they are copied.
constexpr WORD kJobStringItems[] = {203, 204, 207, 202, 206, 231, 232, 208, 1112, 1114, 1113};

// How a taken-over devmode takes a field back from the new devmode's own content.
enum TakeBack : BYTE {
  TAKE_FIELD,  // the item's whole field (for a bit item: the byte or word holding its bits)
  TAKE_BIT,    // only the item's bit
};
struct TakeOverField {
  WORD item;
  TakeBack how;
};

constexpr WORD kItemOrientation = 7, kItemPaperSize = 8, kItemCopies = 12, kItemDefaultSource = 13,
               kItemPrintQuality = 14, kItemColor = 15, kItemMediaTypePublic = 29, kItemOutputTray = 53,
               kItemMediaType = 54, kItemDuplex = 58, kItemScaleH = 89, kItemScaleV = 90, kItemOutPaperSize = 46;
constexpr LONG kOutPaperSame = 1024;

// Before the output-paper group.
constexpr TakeOverField kFieldsFirst[] = {
    {173, TAKE_FIELD}, {kItemOrientation, TAKE_FIELD}, {kItemPaperSize, TAKE_FIELD}, {kItemCopies, TAKE_FIELD},
    {kItemScaleH, TAKE_FIELD}, {kItemScaleV, TAKE_FIELD},
};
// Only when the old devmode's output paper is the paper itself (1024).
constexpr TakeOverField kFieldsOutput[] = {
    {kItemOutPaperSize, TAKE_FIELD}, {kItemDefaultSource, TAKE_FIELD}, {kItemMediaTypePublic, TAKE_FIELD},
    {kItemMediaType, TAKE_FIELD}, {kItemOutputTray, TAKE_FIELD},
};
constexpr TakeOverField kFieldsRest[] = {
    {174, TAKE_FIELD}, {175, TAKE_FIELD}, {193, TAKE_BIT},   {130, TAKE_FIELD}, {133, TAKE_FIELD},  // 0
    {131, TAKE_FIELD}, {132, TAKE_FIELD}, {128, TAKE_FIELD}, {129, TAKE_FIELD}, {134, TAKE_FIELD},  // 5
    {135, TAKE_FIELD}, {136, TAKE_FIELD}, {137, TAKE_FIELD}, {138, TAKE_FIELD}, {139, TAKE_FIELD},  // 10
    {140, TAKE_FIELD}, {141, TAKE_FIELD}, {142, TAKE_FIELD}, {143, TAKE_FIELD}, {144, TAKE_FIELD},  // 15
    {152, TAKE_FIELD}, {153, TAKE_FIELD}, {176, TAKE_FIELD}, {177, TAKE_FIELD}, {178, TAKE_FIELD},  // 20
    {179, TAKE_FIELD}, {180, TAKE_FIELD}, {181, TAKE_FIELD}, {182, TAKE_FIELD}, {196, TAKE_BIT},    // 25
    {199, TAKE_FIELD}, {68, TAKE_BIT},    {200, TAKE_FIELD}, {603, TAKE_FIELD}, {604, TAKE_FIELD},  // 30
    {605, TAKE_FIELD}, {606, TAKE_FIELD},
};

// The storage of an item in a devmode of `size` bytes in the driver's layout; false when the
// item is unknown or its field does not lie inside the devmode.
bool FieldOf(const BYTE *devmode, DWORD size, WORD id, ItemRow *row, const BYTE **at) {
  const ItemTable &table = gItemTable;
  for (ULONGLONG i = 0; i < table.count; i++) {
    if (table.rows[i].id != id) continue;
    *row = ItemRow{};
    row->id = id;
    row->type = table.rows[i].type;
    row->offset = table.rows[i].offset;
    if (ItemTypeGetArea(row->type) != ITEM_AREA_DEVMODE) return false;
    *at = ItemGetBufferAddress(const_cast<BYTE *>(devmode), size, row);
    return *at != nullptr;
  }
  return false;
}

// The item's value in a devmode as a number (bits read as 0 or 1); 0 when it cannot be read.
ULONGLONG ValueOf(const BYTE *devmode, DWORD size, WORD id) {
  ItemRow row;
  const BYTE *at = nullptr;
  if (!FieldOf(devmode, size, id, &row, &at)) return 0;
  if (ItemTypeIsBit(row.type)) {
    const DWORD bit = ItemTypeGetBit(row.type);
    return bit / 8 < ItemTypeGetSize(row.type) ? (at[bit / 8] >> (bit % 8)) & 1 : 0;
  }
  return ItemReadStoredValue(at, row.type);
}

// Copies the item's field or bit from `from` into `to` (both devmodes of `size` bytes). The
// two buffers' own area bases place the field in each.
void TakeBackField(BYTE *to, const BYTE *from, DWORD size, const TakeOverField &field) {
  ItemRow row;
  const BYTE *source = nullptr, *target = nullptr;
  if (!FieldOf(from, size, field.item, &row, &source) || !FieldOf(to, size, field.item, &row, &target)) return;
  BYTE *out = const_cast<BYTE *>(target);
  const DWORD bytes = ItemTypeGetSize(row.type);
  if (field.how == TAKE_BIT && ItemTypeIsBit(row.type)) {
    const DWORD bit = ItemTypeGetBit(row.type);
    if (bit / 8 >= bytes) return;
    const BYTE mask = BYTE(1u << (bit % 8));
    out[bit / 8] = BYTE((out[bit / 8] & ~mask) | (source[bit / 8] & mask));
    return;
  }
  memmove(out, source, bytes);
}

DWORD TotalSize(const BYTE *devmode) {
  const DEVMODEW *dm = reinterpret_cast<const DEVMODEW *>(devmode);
  return DWORD(dm->dmSize) + dm->dmDriverExtra;
}

}  // namespace

void JobStringsCopy(DriverContext *newContext, DriverContext *oldContext) {
  if (!newContext || !oldContext) return;
  for (WORD id : kJobStringItems) ItemSetValueById(newContext, id, ItemGetValueById(oldContext, id, nullptr));
}

BOOL DevmodeSameJobKind(const BYTE *oldDevmode, const BYTE *newDevmode, DWORD size) {
  for (WORD id : {kItemColor, kItemPrintQuality, kItemDuplex})
    if (ValueOf(oldDevmode, size, id) != ValueOf(newDevmode, size, id)) return FALSE;
  return TRUE;
}

BOOL DevmodeTakeOverJob(const BYTE *oldDevmode, BYTE *newDevmode) {
  if (!oldDevmode || !newDevmode) return FALSE;
  const DWORD size = TotalSize(oldDevmode);
  if (size != TotalSize(newDevmode) || !DevmodeSameJobKind(oldDevmode, newDevmode, size)) return FALSE;
  BYTE *own = static_cast<BYTE *>(MemAllocZeroed(size));
  if (!own) return FALSE;
  memcpy(own, newDevmode, size);
  memcpy(newDevmode, oldDevmode, size);
  for (const TakeOverField &f : kFieldsFirst) TakeBackField(newDevmode, own, size, f);
  if (LONG(SHORT(ValueOf(oldDevmode, size, kItemOutPaperSize))) == kOutPaperSame)
    for (const TakeOverField &f : kFieldsOutput) TakeBackField(newDevmode, own, size, f);
  for (const TakeOverField &f : kFieldsRest) TakeBackField(newDevmode, own, size, f);
  MemFree(own);
  return TRUE;
}
