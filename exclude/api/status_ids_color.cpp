// Status identifiers of the colour adjustments and colour matching: the plain settings of the
// group (with the capability or colour-matching state some of them need), the colour form with
// its per-object variants (39-42, 46, 267, 269) and the colour balance (43).
#include <cstring>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_objects.h"
#include "storage/settings_values.h"

namespace {

constexpr DWORD kNoCaps = 0;
constexpr DWORD kPreviewId = 57;
constexpr size_t kColorValue = 8;   // signed 16-bit value of a colour set
constexpr DWORD kColorFormSize = 32;
constexpr DWORD kColorModeApiEntry = 255;  // zdmColorMode value offered through the API only
constexpr DWORD kColorModesCaps = 61;
constexpr DWORD kObjectImage = 2;
constexpr DWORD kObjectVariants = 3;  // text, line, image
constexpr LONG kProfileValueBase = 200;  // colour matching modes from 200 name the profiles

// What a plain identifier of the group needs before it is set.
enum MatchingNeed : BYTE { MATCHING_ANY, MATCHING_ON, MATCHING_OFF };

typedef struct PlainObjectRow {
  DWORD id;
  WORD item;
  DWORD capsId;  // offered capability the set and get need; 0 none
  MatchingNeed matching;
} PlainObjectRow;

static constexpr PlainObjectRow kPlainRows[] = {
    {38, SO_ITEM_ADJUST_MODE, kNoCaps, MATCHING_ANY},
    {45, SO_ITEM_A4_FIT, kNoCaps, MATCHING_ANY},
    {48, SO_ITEM_EMF_SPOOL, kNoCaps, MATCHING_ANY},
    {49, SO_ITEM_IMAGE_PRINT, kNoCaps, MATCHING_ANY},
    {52, SO_ITEM_JOB_COMPLETE, 80, MATCHING_ANY},
    {53, SO_ITEM_JOB_ERROR, 81, MATCHING_ANY},
    {57, SO_ITEM_PREVIEW, 87, MATCHING_ANY},
    {257, SO_ITEM_ADJUST_OBJECT, kNoCaps, MATCHING_ANY},
    {263, SO_ITEM_ECO_COLOR, kNoCaps, MATCHING_ANY},
    {265, SO_ITEM_COLOR_MATCHING, 276, MATCHING_ANY},
    {266, SO_ITEM_ICM_TYPE, 277, MATCHING_ON},
    {268, SO_ITEM_PRINTER_SIDE, 280, MATCHING_ANY},
};

typedef struct ColorRow {
  DWORD id;
  WORD baseItem;
  DWORD capsId;
  MatchingNeed matching;
} ColorRow;

static constexpr ColorRow kColorRows[] = {
    {39, SO_ITEM_COLOR_MODE, kNoCaps, MATCHING_ANY},
    {40, SO_ITEM_BRIGHTNESS, kNoCaps, MATCHING_ANY},
    {41, SO_ITEM_CONTRAST, kNoCaps, MATCHING_ANY},
    {42, SO_ITEM_SATURATION, kNoCaps, MATCHING_ANY},
    {46, SO_ITEM_COLOR_REVISION, kNoCaps, MATCHING_ANY},
    {267, SO_ITEM_ICM_INTENT, 278, MATCHING_ON},
    {269, SO_ITEM_COLOR_MATCHING_MODE, 281, MATCHING_OFF},
};

static constexpr WORD kBalanceItems[] = {SO_ITEM_BALANCE_R, SO_ITEM_BALANCE_G, SO_ITEM_BALANCE_B};

const PlainObjectRow *FindPlain(DWORD id) {
  for (const PlainObjectRow &row : kPlainRows)
    if (row.id == id) return &row;
  return nullptr;
}

const ColorRow *FindColor(DWORD id) {
  for (const ColorRow &row : kColorRows)
    if (row.id == id) return &row;
  return nullptr;
}

SHORT Field16(const StatusData *data, size_t offset) {
  SHORT value;
  memcpy(&value, (const BYTE *)data + offset, sizeof value);
  return value;
}

void PutField16(StatusData *data, size_t offset, SHORT value) { memcpy((BYTE *)data + offset, &value, sizeof value); }

// An item's value as the signed 16-bit number of the colour form.
SHORT ItemShort(DriverContext *context, WORD item) { return (SHORT)(WORD)StatusItem(context, item); }

// The capability and colour-matching state the identifier's set needs.
BOOL SetAllowed(DriverContext *context, DWORD capsId, MatchingNeed matching) {
  if (capsId != kNoCaps && !StatusCapsOffered(context, capsId)) return FALSE;
  if (matching == MATCHING_ANY) return TRUE;
  BOOL on = StatusItem(context, SO_ITEM_COLOR_MATCHING) != 0;
  return matching == MATCHING_ON ? on : !on;
}

// Colour mode 255 is taken only while the API offers it, and not for text or line objects.
BOOL ColorModeApiEntryAllowed(DriverContext *context) {
  if (!StatusCapsListHolds(context, kColorModesCaps, kColorModeApiEntry)) return FALSE;
  return StatusItem(context, SO_ITEM_ADJUST_MODE) != 1 || StatusItem(context, SO_ITEM_ADJUST_OBJECT) == kObjectImage;
}

}  // namespace

DWORD StatusSetPlainObjects(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const PlainObjectRow *row = FindPlain(id);
  if (!row || !SetAllowed(context, row->capsId, row->matching)) return STATUS_REFUSE;
  return StatusPlainSet(context, row->item, data, 0);
}

DWORD StatusCheckPlainObjects(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const PlainObjectRow *row = FindPlain(id);
  return row ? StatusPlainCheck(context, row->item, data) : STATUS_REFUSE;
}

LONG StatusGetPlainObjects(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  const PlainObjectRow *row = FindPlain(id);
  if (!row) return -1;
  if (row->capsId != kNoCaps && !StatusCapsOffered(context, row->capsId)) return -1;
  if (!data) return STATUS_VALUE_FORM_SIZE;
  // The preview switch may have been changed by another program: read it from the store.
  if (id == kPreviewId)
    if (ItemRow *item = ItemFindById(context, row->item))
      SetFileReadItem(context, item, PathGetUserSettingsFile(context), nullptr, nullptr);
  return StatusPlainGet(context, row->item, data);
}

DWORD StatusSetColor(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const ColorRow *row = FindColor(id);
  if (!row || !SetAllowed(context, row->capsId, row->matching)) return STATUS_REFUSE;
  LONG value = Field16(data, kColorValue);
  if (id == 39 && (DWORD)value == kColorModeApiEntry) {
    if (!ColorModeApiEntryAllowed(context)) return STATUS_REFUSE;
  } else if (!StatusItemAccepts(context, row->baseItem, (DWORD)value)) {
    return STATUS_REFUSE;
  }
  if (id == 269) {
    LONGLONG limit = (LONGLONG)kProfileValueBase + ApiGetColorProfileCount(context);
    if ((LONGLONG)value >= limit) return STATUS_REFUSE;
  }
  ItemSetValueById(context, ApiMapAdjustItem(context, row->baseItem), (ULONGLONG)(DWORD)value);
  return STATUS_ACCEPT;
}

DWORD StatusCheckColor(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  const ColorRow *row = FindColor(id);
  if (!row) return STATUS_REFUSE;
  WORD item = ApiMapAdjustItem(context, row->baseItem);
  return Field16(data, kColorValue) == ItemShort(context, item) ? STATUS_ACCEPT : STATUS_REFUSE;
}

LONG StatusGetColor(DriverContext *context, DWORD id, StatusData *data, DWORD) {
  const ColorRow *row = FindColor(id);
  if (!row) return -1;
  if (row->capsId != kNoCaps && !StatusCapsOffered(context, row->capsId)) return -1;
  if (!data) return kColorFormSize;
  PutField16(data, kColorValue, ItemShort(context, row->baseItem));
  for (DWORD object = 0; object < kObjectVariants; object++)
    PutField16(data, kColorValue + 2 * (object + 1),
               ItemShort(context, ItemMapToObjectVariant(context, row->baseItem, object)));
  return kColorFormSize;
}

DWORD StatusSetColorBalance(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  for (size_t i = 0; i < 3; i++)
    if (!StatusItemAccepts(context, kBalanceItems[i], (DWORD)(LONG)Field16(data, kColorValue + 2 * i)))
      return STATUS_REFUSE;
  for (size_t i = 0; i < 3; i++)
    ItemSetValueById(context, ApiMapAdjustItem(context, kBalanceItems[i]),
                     (ULONGLONG)(DWORD)(LONG)Field16(data, kColorValue + 2 * i));
  return STATUS_ACCEPT;
}

DWORD StatusCheckColorBalance(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  for (size_t i = 0; i < 3; i++)
    if (Field16(data, kColorValue + 2 * i) != ItemShort(context, ApiMapAdjustItem(context, kBalanceItems[i])))
      return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetColorBalance(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return kColorFormSize;
  // Base red, green, blue, then the text, line and image variants of the three.
  for (size_t i = 0; i < 3; i++) PutField16(data, kColorValue + 2 * i, ItemShort(context, kBalanceItems[i]));
  for (DWORD object = 0; object < kObjectVariants; object++)
    for (size_t i = 0; i < 3; i++)
      PutField16(data, kColorValue + 6 * (object + 1) + 2 * i,
                 ItemShort(context, ItemMapToObjectVariant(context, kBalanceItems[i], object)));
  return kColorFormSize;
}
