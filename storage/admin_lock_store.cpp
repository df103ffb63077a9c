// The administrator's locked values and the custom media list in printer data. See
// storage/admin_lock_store.h.
#include "storage/admin_lock_store.h"

#include <cstring>
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/job_info_items.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "core/system/memory.h"
#include "storage/printer_data.h"

namespace {

constexpr WORD ITEM_DEFAULT_SOURCE = 13;
constexpr WORD ITEM_COLOR = 15;
constexpr WORD ITEM_DST_RESOLUTION_W = 38;
constexpr WORD ITEM_DST_RESOLUTION_H = 39;
constexpr WORD ITEM_MEDIA_TYPE = 54;
constexpr WORD ITEM_FUNC_SELECT_NUP = 56;
constexpr WORD ITEM_FUNC_SELECT_DUPLEX = 58;
constexpr WORD ITEM_NUP_POST_KIND = 91;
constexpr WORD ITEM_NUP_TYPE = 92;
constexpr WORD ITEM_DUPLEX_TYPE = 94;
constexpr WORD ITEM_DST_RESOLUTION_BOTH = 152;
constexpr WORD ITEM_PRN_METHOD = 209;
// Holds the locked print method apart from item 209, the method in use: applying the lock sets
// both, saving reads this one.
constexpr WORD ITEM_LOCK_PRN_METHOD = 689;
constexpr WORD ITEM_USER_SETTINGS_SWITCH = 1170;  // wdmSpecial2
constexpr WORD ITEM_CUSTOM_MEDIA_MAX = 1494;
constexpr WORD ITEM_CUSTOM_MEDIA_COUNT = 1495;
// Holds a code for ResolutionFindEntry, not a dpi number; the entry found supplies the values of
// items 38 and 39.
constexpr WORD ITEM_LOCK_RESOLUTION = 10434;  // zdmLockDstResolutionBoth
// The same number as ADMIN_LOCK_CMD_CAPTURE in storage/admin_lock_marks.h; the two must stay equal
// for the capture to run.
constexpr WORD FEATURE_COMMAND_CAPTURE_LOCKS = 312;
constexpr DWORD BUILD_OPTION_USER_SETTINGS = 1;

// One locked value: applied when its lock is on, after `select` (when not 0) was set to 1.
// The value is read into `items` (the second 0 when one) and saved from `saveFrom`.
typedef struct LockValue {
  // Asked on applying and on saving alike, so a lock that is off neither needs a stored value nor
  // overwrites one.
  BOOL (*isLocked)(DriverContext *context);
  WORD select;
  LPCWSTR name;
  WORD items[2];
  // Differs from items[0] only for the print method: item 209 may hold a method of the moment,
  // while item 689 holds the one to lock.
  WORD saveFrom;
} LockValue;

// In the order the locks are applied and saved; the resolution lock follows them.
constexpr LockValue kLockValues[] = {
    {AdminLockIsTrayLocked,      0,                       W("LockTrayData"),        {ITEM_DEFAULT_SOURCE, 0},                ITEM_DEFAULT_SOURCE},
    {AdminLockIsMediaLocked,     0,                       W("LockMediaData"),       {ITEM_MEDIA_TYPE, 0},                    ITEM_MEDIA_TYPE},
    {AdminLockIsPrintTypeLocked, 0,                       W("LockPrnMethodData"),   {ITEM_PRN_METHOD, ITEM_LOCK_PRN_METHOD}, ITEM_LOCK_PRN_METHOD},
    {AdminLockIsColorLocked,     0,                       W("LockColorData"),       {ITEM_COLOR, 0},                         ITEM_COLOR},
    {AdminLockIsNupKindLocked,   ITEM_FUNC_SELECT_NUP,    W("LockNUPPOSTKindData"), {ITEM_NUP_POST_KIND, 0},                 ITEM_NUP_POST_KIND},
    {AdminLockIsNupKindLocked,   0,                       W("LockNUPTypeData"),     {ITEM_NUP_TYPE, 0},                      ITEM_NUP_TYPE},
    {AdminLockIsDuplexLocked,    ITEM_FUNC_SELECT_DUPLEX, W("LockDuplexTypeData"),  {ITEM_DUPLEX_TYPE, 0},                   ITEM_DUPLEX_TYPE},
};

// Items that describe the context's own font lists: never taken from a stored buffer.
constexpr WORD kFontListItems[] = {10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011};

// Copies the fields of `ids` from `from` into `to`, two whole devmode buffers of the context.
void CopyItems(const DriverContext *context, const BYTE *from, BYTE *to, const WORD *ids, size_t count) {
  // Both addresses come from the same row, so the two buffers must be laid out on the same area
  // bases. A field without an address in either buffer is skipped.
  for (size_t i = 0; i < count; i++) {
    const ItemRow *row = ItemFindById(context, ids[i]);
    BYTE *src = ItemGetBufferAddress((BYTE *)from, DEVMODE_BUFFER_SIZE, row);
    BYTE *dst = ItemGetBufferAddress(to, DEVMODE_BUFFER_SIZE, row);
    if (src && dst) memcpy(dst, src, ItemTypeGetSize(row->type));
  }
}

// The three area bases in a buffer's private header.
bool SameAreaBases(const BYTE *a, const BYTE *b) {
  return memcmp(a + DEVMODE_AREA_BASES_OFFSET, b + DEVMODE_AREA_BASES_OFFSET, 3 * sizeof(WORD)) == 0;
}

}  // namespace

// Works through the table in order and stops at the first lock whose value can't be read. The
// locks before it stay applied, and the capture at the end doesn't run, so FALSE does not mean an
// unchanged devmode.
BOOL AdminLockApplyData(HANDLE printer, DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  for (const LockValue &lock : kLockValues) {
    if (!lock.isLocked(context)) continue;
    // The switch goes on before the value is read and set: for the N-up kind lock, item 56 becomes
    // 1, then item 91 takes the stored kind.
    if (lock.select) ItemSetValueById(context, lock.select, 1);
    DWORD value = 0;
    if (!PrnGetData(printer, &value, sizeof value, lock.name)) return FALSE;
    for (WORD id : lock.items)
      if (id) ItemSetValueById(context, id, value);
  }
  // The resolution has no row in the table and no printer-data value here: its code is already in
  // the context, in item 10434.
  if (AdminLockIsResolutionLocked(context)) {
    ULONGLONG code = ItemGetValueById(context, ITEM_LOCK_RESOLUTION, nullptr);
    LONG kind = AdminLockGetResolutionKind(context);
    // A model that offers no usable resolution ends the call before any resolution item is
    // touched.
    if (kind < 0) return FALSE;
    // Only a model with a numeric resolution gets the combined item 152; with an option list (kind
    // 0) just the width and height items below are set.
    if (kind == 1) ItemSetValueById(context, ITEM_DST_RESOLUTION_BOTH, code);
    const ResolutionEntry *entry = ResolutionFindEntry((DWORD)code);
    if (!entry) return FALSE;
    ItemSetValueById(context, ITEM_DST_RESOLUTION_W, entry->xDpi);
    ItemSetValueById(context, ITEM_DST_RESOLUTION_H, entry->yDpi);
  }
  // Comes last so that the captured lock values are taken from the items as the locks have just
  // left them.
  FeatureDispatchCommand(context, FEATURE_COMMAND_CAPTURE_LOCKS);
  return TRUE;
}

// The counterpart of AdminLockApplyData over the same table, so names and sizes match on both
// sides. The resolution lock is not written here, since applying it reads item 10434 instead of a
// value of this table.
BOOL AdminLockSaveData(HANDLE printer, DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  for (const LockValue &lock : kLockValues) {
    if (!lock.isLocked(context)) continue;
    DWORD value = (DWORD)ItemGetValueById(context, lock.saveFrom, nullptr);
    if (!PrnSetDataBinary(printer, &value, sizeof value, lock.name)) return FALSE;
  }
  return TRUE;
}

// Reads into a scratch buffer and checks it there; the work area's buffer is overwritten only once
// the size and the area bases have passed.
BOOL AdminLockLoadDefaultData(HANDLE printer, DriverContext *context) {
  if (!context || !context->workArea || !context->workArea->lockDefault) return FALSE;
  BYTE *target = context->workArea->lockDefault;
  BYTE *stored = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!stored) return FALSE;
  DWORD read = 0;
  // A value of another size, or laid out on other area bases, is no devmode of this driver.
  BOOL ok = PrnGetDataSize(printer, stored, DEVMODE_BUFFER_SIZE, LOCK_VALUE_DEFAULT, &read) &&
            read == DEVMODE_BUFFER_SIZE && SameAreaBases(stored, target);
  if (ok) {
    // The font-list fields come from the live devmode, or from the old lock default when the
    // context has no devmode.
    const BYTE *own = context->devmode ? context->devmode : target;
    // Must precede the copy into `target`, which may itself be the source of these fields.
    CopyItems(context, own, stored, kFontListItems, std::size(kFontListItems));
    memcpy(target, stored, DEVMODE_BUFFER_SIZE);
  }
  CtxFreeWiped(stored, DEVMODE_BUFFER_SIZE);
  return ok;
}

BOOL AdminLockSaveDefaultData(HANDLE printer, DriverContext *context) {
  if (!context || !context->workArea || !context->workArea->lockDefault) return FALSE;
  BYTE *copy = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!copy) return FALSE;
  // The secrets are emptied in a copy, so the work area's lock default keeps them for the running
  // context.
  memcpy(copy, context->workArea->lockDefault, DEVMODE_BUFFER_SIZE);
  // Printer data is read by every user of the printer: no password, key or user code enters it.
  JobInfoWipeSecretFields(context, copy, DEVMODE_BUFFER_SIZE);
  BOOL ok = PrnSetDataBinary(printer, copy, DEVMODE_BUFFER_SIZE, LOCK_VALUE_DEFAULT);
  CtxFreeWiped(copy, DEVMODE_BUFFER_SIZE);
  return ok;
}

BOOL AdminLockCopyDefaultToDevmode(DriverContext *context) {
  if (!context || !context->devmode || !context->workArea || !context->workArea->lockDefault) return FALSE;
  BYTE *copy = (BYTE *)MemAllocZeroed(DEVMODE_BUFFER_SIZE);
  if (!copy) return FALSE;
  memcpy(copy, context->workArea->lockDefault, DEVMODE_BUFFER_SIZE);
  // The live font-list fields are saved into the copy first; the next line overwrites the devmode
  // they come from.
  CopyItems(context, context->devmode, copy, kFontListItems, std::size(kFontListItems));
  memcpy(context->devmode, copy, DEVMODE_BUFFER_SIZE);
  CtxFreeWiped(copy, DEVMODE_BUFFER_SIZE);
  return TRUE;
}

// The caller's buffer must have room for 4 bytes, whatever its pointer type says.
BOOL AdminLockGetAuthenticationMode(HANDLE printer, LPVOID buffer) {
  return PrnGetData(printer, buffer, sizeof(DWORD), LOCK_VALUE_AUTHENTICATION);
}

// Judges by the width item alone; the height item is not consulted.
LONG AdminLockGetResolutionKind(DriverContext *context) {
  const UiNode *node = ModelGetEffectiveNode(ITEM_DST_RESOLUTION_W, context);
  if (!node) return -1;
  // The link bits are masked off so that a linked node is compared by its plain type.
  const WORD type = node->type & ~UI_LINK_BITS;
  if (type != UI_PICK_ONE && type != UI_NUMERIC) return -1;
  const void *options = type == UI_PICK_ONE ? ModelGetOptionList(ITEM_DST_RESOLUTION_W, context, nullptr) : nullptr;
  if (type == UI_PICK_ONE) return options && ListCount(context->model, options) > 0 ? 0 : -1;
  return ItemGetValueById(context, ITEM_DST_RESOLUTION_W, nullptr) != 0 ? 1 : -1;
}

void CustomMediaReset(DriverContext *context) {
  if (!context || !context->devmode) return;
  // The count starts at the maximum, while the loop below resets every row of the slot table,
  // including rows beyond that maximum.
  ItemSetUiValueById(context, ITEM_CUSTOM_MEDIA_COUNT, ItemGetValueById(context, ITEM_CUSTOM_MEDIA_MAX, nullptr));
  for (const CustomMediaSlot *slot = CustomMediaGetSlotTable(); slot->valueId; slot++) {
    ItemSetValueById(context, slot->quotItem, 1);
    ItemSetValueById(context, slot->nameItem, 0);
    ItemSetValueById(context, slot->charSetItem, 0);
  }
}

namespace {

// The slots that are stored: wdmCustomMediaMaxNum, at most the slot table's rows.
DWORD StoredSlotCount(const DriverContext *context) {
  // The smaller of the two wins: a maximum of 20 with 16 table rows gives 16, a maximum of 5 gives
  // 5. Save and load size their buffers by this and walk the table in step with it.
  DWORD n = (DWORD)ItemGetValueById(context, ITEM_CUSTOM_MEDIA_MAX, nullptr);
  DWORD rows = 0;
  for (const CustomMediaSlot *slot = CustomMediaGetSlotTable(); slot->valueId; slot++) rows++;
  return n < rows ? n : rows;
}

}  // namespace

BOOL CustomMediaSave(HANDLE printer, DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  const DWORD slots = StoredSlotCount(context);
  if (slots == 0) return FALSE;
  // Zero-filled, so a slot without a name address is stored with an empty name and no leftover
  // memory reaches printer data.
  CustomMediaRecord *records = (CustomMediaRecord *)MemAllocZeroed(slots * sizeof(CustomMediaRecord));
  if (!records) return FALSE;
  const CustomMediaSlot *slot = CustomMediaGetSlotTable();
  for (DWORD i = 0; i < slots; i++, slot++) {
    records[i].quot = (DWORD)ItemGetValueById(context, slot->quotItem, nullptr);
    records[i].charSet = (DWORD)ItemGetValueById(context, slot->charSetItem, nullptr);
    const ItemRow *row = ItemFindById(context, slot->nameItem);
    if (const BYTE *name = ItemGetAddress(context, row)) {
      // At most the item's text without its terminator; the record's zero bytes end it.
      DWORD width = ItemTypeGetSize(row->type), chars = width ? width - 1 : 0;
      // An item 32 bytes wide gives 31 bytes; one of 260 or more gives 259, which leaves the last
      // byte of the field zero.
      memcpy(records[i].name, name, chars < CUSTOM_MEDIA_NAME_BYTES - 1 ? chars : CUSTOM_MEDIA_NAME_BYTES - 1);
    }
  }
  WORD count = (WORD)ItemGetValueById(context, ITEM_CUSTOM_MEDIA_COUNT, nullptr);
  // The count is written first, and the records only if that succeeded.
  BOOL ok = PrnSetDataBinary(printer, &count, sizeof count, CUSTOM_MEDIA_VALUE_COUNT) &&
            PrnSetDataBinary(printer, records, slots * sizeof(CustomMediaRecord), CUSTOM_MEDIA_VALUE_DATA);
  MemFree(records);
  return ok;
}

BOOL CustomMediaLoad(HANDLE printer, DriverContext *context) {
  if (!context || !context->devmode) return FALSE;
  // Comes before any read, so a missing or unreadable value leaves the reset list and not the
  // previous one.
  CustomMediaReset(context);
  WORD count = 0;
  // A stored count of 0 is treated like a missing one: the reset list stays and the answer is
  // FALSE.
  if (!PrnGetData(printer, &count, sizeof count, CUSTOM_MEDIA_VALUE_COUNT) || count == 0) return FALSE;
  const DWORD slots = StoredSlotCount(context);
  if (slots == 0) return FALSE;
  CustomMediaRecord *records = (CustomMediaRecord *)MemAllocZeroed(slots * sizeof(CustomMediaRecord));
  if (!records) return FALSE;
  DWORD read = 0;
  BOOL ok = PrnGetDataSize(printer, records, slots * sizeof(CustomMediaRecord), CUSTOM_MEDIA_VALUE_DATA, &read);
  if (ok) {
    // Only whole records that were read describe a slot.
    DWORD used = read / sizeof(CustomMediaRecord);
    // With 1000 bytes read, 1000 / 268 gives 3 whole records, so a stored count of 5 becomes 3.
    if (count < used) used = count;
    // Slots from `used` onward keep the values the reset gave them.
    ItemSetValueById(context, ITEM_CUSTOM_MEDIA_COUNT, used);
    const CustomMediaSlot *slot = CustomMediaGetSlotTable();
    for (DWORD i = 0; i < used; i++, slot++) {
      ItemSetUiValueById(context, slot->quotItem, records[i].quot);
      ItemSetUiValueById(context, slot->charSetItem, records[i].charSet);
      // The item's width of the name field, terminated within it.
      ItemRow *row = ItemFindById(context, slot->nameItem);
      DWORD width = row ? ItemTypeGetSize(row->type) : 0;
      // Skips the name only; the slot's quota and character set are already taken. The upper limit
      // also keeps the terminator below inside the record's field.
      if (width == 0 || width > CUSTOM_MEDIA_NAME_BYTES) continue;
      records[i].name[width - 1] = 0;
      // The name travels as a pointer into `records`, which is why the buffer is freed only after
      // the loop.
      ItemSetValue(context, row, (ULONGLONG)(ULONG_PTR)records[i].name);
    }
  }
  MemFree(records);
  return ok;
}

BOOL RegGetUserSettingsEnabled(DWORD *value) {
  // Set before anything can fail, so each FALSE leaves 0. A null `value` is allowed and just asks
  // whether the switch can be read.
  if (value) *value = 0;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, W("SOFTWARE\\ZORVA\\DRIVER\\SETTINGS"), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return FALSE;
  DWORD stored = 0, type = 0, size = sizeof stored;
  // A value longer than 4 bytes doesn't fit and makes the query fail, which ends in FALSE.
  LONG e = RegQueryValueExW(key, W("Enabled"), nullptr, &type, (LPBYTE)&stored, &size);
  RegCloseKey(key);
  if (e != ERROR_SUCCESS) return FALSE;
  // Keeps "off" apart from "not set": a stored 0 gives 1, while a stored 7 gives 0 and still
  // answers TRUE.
  if (value) *value = stored == 1 ? 2 : stored == 0 ? 1 : 0;
  return TRUE;
}

void UserSettingsEnabledLoad(DriverContext *context) {
  // Without the build option item 1170 keeps whatever it holds; it is not cleared.
  if (!context || !BuildFlagIsSet(BUILD_OPTION_USER_SETTINGS)) return;
  DWORD value = 0;
  ItemSetValueById(context, ITEM_USER_SETTINGS_SWITCH, RegGetUserSettingsEnabled(&value) ? value : 0);
}
