// Item values in their storage form and their UI form, change marks, the dirty flag and the
// change-flag word.
#include "core/items/item_values.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"

namespace {

constexpr ULONGLONG kOrientationLandscape = 2;  // dmOrientation value

// The byte and bit of a one-bit kind: kinds 16-23 test bits 0-7 of the first byte, 24-31 of
// the second, 32-39 of the third and 40-47 of the fourth.
struct BitPlace {
  DWORD byte;
  BYTE mask;
};

BitPlace ItemBitPlace(DWORD kind) {
  DWORD n = kind - ITEM_KIND_BIT0;
  return {n / 8, (BYTE)(1u << (n % 8))};
}

// The address of a row's field in a buffer, or null. A one-bit kind whose byte lies outside
// the field's size has no field.
BYTE *ItemFieldAddress(BYTE *buffer, const ItemRow *row) {
  BYTE *address = ItemGetBufferAddress(buffer, DEVMODE_BUFFER_SIZE, row);
  if (address && ItemTypeIsBit(row->type) &&
      ItemBitPlace(ItemTypeGetKind(row->type)).byte >= ItemTypeGetSize(row->type))
    return nullptr;
  return address;
}

// Stores a value into a field by kind; see ItemSetValue.
void ItemWriteField(BYTE *address, DWORD type, ULONGLONG value) {
  DWORD kind = ItemTypeGetKind(type);
  switch (kind) {
    case ITEM_KIND_I8:
    case ITEM_KIND_U8:
      address[0] = (BYTE)value;
      return;
    case ITEM_KIND_I16:
    case ITEM_KIND_U16:
      address[0] = (BYTE)value;
      address[1] = (BYTE)(value >> 8);
      return;
    case ITEM_KIND_I32:
    case ITEM_KIND_U32:
      for (int i = 0; i < 4; i++) address[i] = (BYTE)(value >> (8 * i));
      return;
    default:
      break;
  }
  if (ItemTypeIsBit(type)) {
    BitPlace place = ItemBitPlace(kind);
    if (value)
      address[place.byte] |= place.mask;
    else
      address[place.byte] &= (BYTE)~place.mask;
    return;
  }
  DWORD size = ItemTypeGetSize(type);
  const BYTE *source = (const BYTE *)(ULONG_PTR)value;
  if (source)
    memmove(address, source, size);
  else
    memset(address, 0, size);
}

// The list of a value map that applies now: the second (landscape) list of items 92 and 94
// while dmOrientation is 2, else the first. Null without a map.
const ValueMapEntry *ItemSelectMapList(const DriverContext *context, const ItemRow *row) {
  if (!row || !row->side || !row->side->valueMap) return nullptr;
  const ValueMapEntry *list = row->side->valueMap;
  if ((row->id == ITEM_ID_NUP_TYPE || row->id == ITEM_ID_DUPLEX_TYPE) &&
      ItemGetValueById(context, ITEM_ID_ORIENTATION, nullptr) == kOrientationLandscape) {
    while (list->valueId != 0) list++;
    list++;
  }
  return list;
}

const ValueMapEntry *ItemFindStoredInList(const ValueMapEntry *list, ULONGLONG stored) {
  for (; list && list->valueId != 0; list++)
    if (list->value == stored && list->valueId != ITEM_VALUE_NONE) return list;
  return nullptr;
}

ULONGLONG ItemReadRow(BYTE *buffer, const ItemRow *row) {
  BYTE *address = ItemFieldAddress(buffer, row);
  return address ? ItemReadStoredValue(address, row->type) : 0;
}

BYTE *WorkBuffer(const DriverContext *context, BYTE *WorkArea::*field) {
  return context && context->workArea ? context->workArea->*field : nullptr;
}

}  // namespace

ULONGLONG ItemReadStoredValue(const BYTE *address, DWORD type) {
  if (!address) return 0;
  DWORD kind = ItemTypeGetKind(type);
  switch (kind) {
    case ITEM_KIND_I8:
      return (DWORD)(LONG)(signed char)address[0];
    case ITEM_KIND_I16:
      return (DWORD)(LONG)(SHORT)(address[0] | (address[1] << 8));
    case ITEM_KIND_I32:
    case ITEM_KIND_U32:
      return (DWORD)address[0] | ((DWORD)address[1] << 8) | ((DWORD)address[2] << 16) |
             ((DWORD)address[3] << 24);
    case ITEM_KIND_U8:
      return address[0];
    case ITEM_KIND_U16:
      return (WORD)(address[0] | (address[1] << 8));
    default:
      break;
  }
  if (ItemTypeIsBit(type)) {
    BitPlace place = ItemBitPlace(kind);
    return (address[place.byte] & place.mask) ? 1 : 0;
  }
  return (ULONGLONG)(ULONG_PTR)address;
}

ULONGLONG ItemGetValue(const DriverContext *context, const ItemRow *row) {
  return context ? ItemReadRow(context->devmode, row) : 0;
}

ULONGLONG ItemGetSavedValue(const DriverContext *context, const ItemRow *row) {
  return ItemReadRow(WorkBuffer(context, &WorkArea::previousValues), row);
}

ULONGLONG ItemGetLockDefaultValue(const DriverContext *context, const ItemRow *row) {
  return ItemReadRow(WorkBuffer(context, &WorkArea::lockDefault), row);
}

ULONGLONG ItemGetValueById(const DriverContext *context, WORD id, ItemRow **row) {
  ItemRow *found = ItemFindById(context, id);
  if (row) *row = found;
  return ItemGetValue(context, found);
}

ULONGLONG ItemGetSavedValueById(const DriverContext *context, WORD id, ItemRow **row) {
  ItemRow *found = ItemFindById(context, id);
  if (row) *row = found;
  return ItemGetSavedValue(context, found);
}

ULONGLONG ItemGetLockDefaultValueById(const DriverContext *context, WORD id, ItemRow **row) {
  ItemRow *found = ItemFindById(context, id);
  if (row) *row = found;
  return ItemGetLockDefaultValue(context, found);
}

// The value-override table of the build is empty, so the map alone decides.
ULONGLONG ItemMapStoredToUi(const DriverContext *context, const ItemRow *row, ULONGLONG stored) {
  const ValueMapEntry *entry = ItemFindStoredInList(ItemSelectMapList(context, row), stored);
  return entry ? entry->valueId : stored;
}

ULONGLONG ItemMapUiToStored(const DriverContext *context, const ItemRow *row, ULONGLONG ui) {
  for (const ValueMapEntry *list = ItemSelectMapList(context, row); list && list->valueId != 0;
       list++)
    if ((WORD)list->valueId == (WORD)ui) return list->value;
  return ui;
}

BOOL ItemHasUiValue(const DriverContext *context, const ItemRow *row, ULONGLONG stored) {
  return ItemFindStoredInList(ItemSelectMapList(context, row), stored) != nullptr;
}

ULONGLONG ItemGetUiValue(const DriverContext *context, const ItemRow *row) {
  return ItemMapStoredToUi(context, row, ItemGetValue(context, row));
}

ULONGLONG ItemGetUiValueById(const DriverContext *context, WORD id, ItemRow **row) {
  ItemRow *found = ItemFindById(context, id);
  if (row) *row = found;
  return ItemGetUiValue(context, found);
}

ULONGLONG ItemGetUiValueBySymbol(const DriverContext *context, WORD symbol, ItemRow **row) {
  ItemRow *found = ItemFindBySymbol(context, symbol);
  if (row) *row = found;
  return ItemGetUiValue(context, found);
}

ULONGLONG CtlGetUiValue(const DriverContext *context, const ControlRecord *control) {
  return control ? ItemGetUiValue(context, control->item) : 0;
}

DWORD ItemSetValue(DriverContext *context, ItemRow *row, ULONGLONG value) {
  if (!context) return 0;
  BYTE *address = ItemFieldAddress(context->devmode, row);
  if (!address) return 0;
  ItemWriteField(address, row->type, value);
  row->state = (row->state & ~ITEM_STATE_CHANGE_MASK) | ITEM_STATE_CHANGED;
  if (context->workArea) context->workArea->dirty = 1;
  if (row->id == ITEM_ID_SCALE_H && ItemGetValueById(context, ITEM_ID_SCALE_TYPE, nullptr) == 1)
    ItemSetValueById(context, ITEM_ID_SCALE_V, value);
  DWORD flags = (DWORD)(row->runtimeFlags & ITEM_RUNTIME_CHANGE_FLAGS);
  return flags ? ChangeFlagsAdd(context, flags) : 0;
}

DWORD ItemSetValueById(DriverContext *context, WORD id, ULONGLONG value) {
  return ItemSetValue(context, ItemFindById(context, id), value);
}

void ItemSetSavedValue(DriverContext *context, const ItemRow *row, ULONGLONG value) {
  BYTE *address = ItemFieldAddress(WorkBuffer(context, &WorkArea::previousValues), row);
  if (address) ItemWriteField(address, row->type, value);
}

void ItemSetSavedValueById(DriverContext *context, WORD id, ULONGLONG value) {
  ItemSetSavedValue(context, ItemFindById(context, id), value);
}

DWORD ItemSetUiValue(DriverContext *context, ItemRow *row, ULONGLONG ui) {
  return ItemSetValue(context, row, ItemMapUiToStored(context, row, ui));
}

DWORD ItemSetUiValueById(DriverContext *context, WORD id, ULONGLONG ui) {
  return ItemSetUiValue(context, ItemFindById(context, id), ui);
}

DWORD CtlSetUiValue(DriverContext *context, ControlRecord *control, ULONGLONG ui) {
  return control ? ItemSetUiValue(context, control->item, ui) : 0;
}

DWORD ChangeFlagsAdd(DriverContext *context, DWORD flags) {
  if (!context || !context->workArea) return 0;
  DWORD &word = context->workArea->changeFlags;
  if (flags == 0) {
    word = 0;
    return 0;
  }
  if (flags & 0xffff) word &= 0xffff0000;
  word |= flags;
  return word;
}

DWORD ChangeFlagsGet(const DriverContext *context) {
  return context && context->workArea ? context->workArea->changeFlags : 0;
}

void ChangeFlagsClear(DriverContext *context, DWORD mask) {
  if (!context || !context->workArea) return;
  WorkArea *work = context->workArea;
  work->changeFlags &= ~mask;
  if (mask >= CHANGE_FLAGS_HISTORY_MASK_MIN)
    for (DWORD &saved : work->savedChangeFlags) saved &= ~mask;
}

void SetFileSetLastError(DriverContext *context, DWORD status) {
  if (context && context->workArea) context->workArea->setFileStatus = status;
}

DWORD SetFileGetLastError(const DriverContext *context) {
  return context && context->workArea ? context->workArea->setFileStatus : 0;
}
