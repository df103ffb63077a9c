// The fallback table and its handlers.
#include "rules/item_fallbacks.h"

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/items/item_values.h"
#include "rules/item_validate.h"

namespace {

// The allowed values of this item also decide for ItemFallbackInputTray, although the row that
// handler may overwrite belongs to id 127.
constexpr WORD ITEM_DEFAULT_SOURCE = 13;
constexpr WORD ITEM_ZEPT_VERSION = 233;

// Answers 0 when the context or its descriptor is null, so a caller cannot tell that case from a
// slot holding 0, and the two handlers that read it then store 0.
ULONGLONG DescriptorValue(const DriverContext *context, DWORD slot) {
  return context && context->descriptor ? context->descriptor->slots[slot].value : 0;
}

// Keeps the value when `keep` holds in mode 2; stores `fallback` otherwise.
BOOL KeepOrStore(BOOL keep, ItemRow *row, DWORD fallback, DWORD mode, DriverContext *context) {
  // In any other mode `keep` is ignored, and even an acceptable value is replaced by the fallback.
  // TRUE means the row was left alone, FALSE that it was written.
  if (mode == FALLBACK_AFTER_MERGE && keep) return TRUE;
  ItemSetValue(context, row, fallback);
  return FALSE;
}

BOOL ItemFallbackMachineID(WORD, DWORD value, ItemRow *row, DWORD, DWORD mode, DriverContext *context) {
  // The comparison goes against the context template's descriptor, while the value stored below
  // comes from this context's own descriptor. The number in the table row, 148, is not read here.
  if (mode == FALLBACK_AFTER_MERGE && DriverIsModelCode(value)) return TRUE;
  ItemSetValue(context, row, DescriptorValue(context, DESC_MODEL_CODE));
  return FALSE;
}

BOOL ItemFallbackResetSwitch(WORD id, DWORD, ItemRow *row, DWORD fallback, DWORD, DriverContext *context) {
  // For this id the table's 16 is always overridden, even by 0 when the context has no descriptor.
  // The other ids routed here store their table number whatever the mode and the old value.
  if (id == ITEM_ZEPT_VERSION) fallback = (DWORD)DescriptorValue(context, DESC_FALLBACK_ZEPT_VERSION);
  ItemSetValue(context, row, fallback);
  return FALSE;
}

BOOL ItemFallbackReset(WORD, DWORD, ItemRow *row, DWORD fallback, DWORD, DriverContext *context) {
  ItemSetValue(context, row, fallback);
  return FALSE;
}

BOOL ItemFallbackAllowed(WORD id, DWORD value, ItemRow *row, DWORD fallback, DWORD mode,
                         DriverContext *context) {
  return KeepOrStore(ItemIsAllowedValue(id, (INT)value), row, fallback, mode, context);
}

BOOL ItemFallbackInputTray(WORD, DWORD value, ItemRow *row, DWORD fallback, DWORD mode, DriverContext *context) {
  LONG tray = (LONG)value;
  // Trays 1 to 15 pass without a lookup; anything else must be in the list of item 13. After a
  // merge, 7 is kept at once, while 0 or 16 stays only if that list has it and otherwise becomes
  // the row's fallback, 7.
  return KeepOrStore((tray >= 1 && tray <= 15) || ItemIsAllowedValue(ITEM_DEFAULT_SOURCE, tray), row,
                     fallback, mode, context);
}

BOOL ItemFallbackColorAdjust(WORD, DWORD value, ItemRow *row, DWORD fallback, DWORD mode, DriverContext *context) {
  // The cast restores the sign before the range test: 0xFFFFFFCE reads as -50 and is kept after a
  // merge, whereas unsigned it would exceed 50 and be lost. 0xFFFFFFCD is -51 and gives way to the
  // fallback.
  LONG v = (LONG)value;
  return KeepOrStore(v >= -50 && v <= 50, row, fallback, mode, context);
}

BOOL ItemFallbackGamma(WORD, DWORD value, ItemRow *row, DWORD fallback, DWORD mode, DriverContext *context) {
  LONG v = (LONG)value;
  // Both ends are included, so 1 and 9 survive a merge, while 0 and 10 turn into the table's 5.
  return KeepOrStore(v >= 1 && v <= 9, row, fallback, mode, context);
}

BOOL ItemFallbackSeparationSheetCycle(WORD, DWORD value, ItemRow *row, DWORD fallback, DWORD mode,
                                      DriverContext *context) {
  LONG v = (LONG)value;
  // A cycle of 0 or 100 falls outside the range and becomes the table's 1.
  return KeepOrStore(v >= 1 && v <= 99, row, fallback, mode, context);
}

// Leaves the item as it is in every mode, so the fallback number in its row has no effect.
BOOL ItemFallbackKeep(WORD, DWORD, ItemRow *, DWORD, DWORD, DriverContext *) { return TRUE; }

// The allowed-list handlers, one per item; each keeps a value of the item's own list.
#define ALLOWED_LIST_HANDLER(name)                                                            \
  BOOL name(WORD id, DWORD value, ItemRow *row, DWORD fallback, DWORD mode, DriverContext *c) { \
    return ItemFallbackAllowed(id, value, row, fallback, mode, c);                            \
  }
// The id passed in picks the list, not the handler's name, so pointing a table row at another of
// these handlers would change nothing.
ALLOWED_LIST_HANDLER(ItemFallbackPunchType)
ALLOWED_LIST_HANDLER(ItemFallbackStapleType)
ALLOWED_LIST_HANDLER(ItemFallbackBackCoverType)
ALLOWED_LIST_HANDLER(ItemFallbackColorMatching)
ALLOWED_LIST_HANDLER(ItemFallbackICMType)
ALLOWED_LIST_HANDLER(ItemFallbackICMIntent)
ALLOWED_LIST_HANDLER(ItemFallbackColorMatchingMode)
ALLOWED_LIST_HANDLER(ItemFallbackColorMode)
ALLOWED_LIST_HANDLER(ItemFallbackAutoCorrectPhoto)
ALLOWED_LIST_HANDLER(ItemFallbackCosmeticLine)
ALLOWED_LIST_HANDLER(ItemFallbackRemotePrint)
ALLOWED_LIST_HANDLER(ItemFallbackAddressType)
ALLOWED_LIST_HANDLER(ItemFallbackTelLine)
ALLOWED_LIST_HANDLER(ItemFallbackPassMode)
ALLOWED_LIST_HANDLER(ItemFallbackBackCoverMediaType)
ALLOWED_LIST_HANDLER(ItemFallbackChapterMediaType)
#undef ALLOWED_LIST_HANDLER

// The rows with a handler, in id order; every other id of 35-615 has none.
static constexpr ItemFallback kFallbacks[] = {
    {35, ItemFallbackMachineID, 148},  // the descriptor's model code
    {57, ItemFallbackResetSwitch, 0},
    {59, ItemFallbackResetSwitch, 0},
    {62, ItemFallbackResetSwitch, 0},
    {63, ItemFallbackResetSwitch, 0},
    {66, ItemFallbackResetSwitch, 0},  // 5
    {69, ItemFallbackResetSwitch, 0},
    {103, ItemFallbackResetSwitch, 0},
    {104, ItemFallbackResetSwitch, 0},
    {105, ItemFallbackResetSwitch, 0},
    {106, ItemFallbackResetSwitch, 0},  // 10
    {107, ItemFallbackResetSwitch, 0},
    {120, ItemFallbackPunchType, 0},
    {121, ItemFallbackStapleType, 0},
    {126, ItemFallbackBackCoverType, 0},
    {127, ItemFallbackInputTray, 7},  // 15
    {130, ItemFallbackColorMatching, 0},
    {131, ItemFallbackICMType, 0},
    {132, ItemFallbackICMIntent, 1},
    {133, ItemFallbackColorMatchingMode, 1},
    {134, ItemFallbackColorMode, 0},  // 20
    {136, ItemFallbackAutoCorrectPhoto, 0},
    {140, ItemFallbackColorAdjust, 0},
    {141, ItemFallbackColorAdjust, 0},
    {142, ItemFallbackColorAdjust, 0},
    {143, ItemFallbackColorAdjust, 0},  // 25
    {144, ItemFallbackResetSwitch, 1},
    {145, ItemFallbackResetSwitch, 2},
    {146, ItemFallbackResetSwitch, 4},
    {147, ItemFallbackResetSwitch, 8},
    {199, ItemFallbackCosmeticLine, 0},  // 30
    {214, ItemFallbackResetSwitch, 8},
    {228, ItemFallbackRemotePrint, 0},
    {229, ItemFallbackAddressType, 0},
    {231, ItemFallbackKeep, 0},
    {232, ItemFallbackTelLine, 1},  // 35
    {233, ItemFallbackResetSwitch, 16},  // the descriptor's version value
    {398, ItemFallbackPassMode, 0},
    {399, ItemFallbackGamma, 5},
    {400, ItemFallbackGamma, 5},
    {401, ItemFallbackGamma, 5},  // 40
    {402, ItemFallbackGamma, 5},
    {405, ItemFallbackBackCoverMediaType, 1},
    {407, ItemFallbackChapterMediaType, 1},
    {411, ItemFallbackSeparationSheetCycle, 1},
    {445, ItemFallbackReset, 2},  // 45
    {446, ItemFallbackReset, 3},
    {512, ItemFallbackReset, 0},
    {513, ItemFallbackReset, 3},
    {514, ItemFallbackReset, 0},
    {515, ItemFallbackReset, 0},  // 50
    {516, ItemFallbackReset, 0},
    {517, ItemFallbackReset, 0},
    {518, ItemFallbackReset, 0},
    {519, ItemFallbackReset, 0},
    {520, ItemFallbackReset, 0},  // 55
    {522, ItemFallbackReset, 0},
    {523, ItemFallbackReset, 0},
    {526, ItemFallbackReset, 0},
    {527, ItemFallbackReset, 100},
    {528, ItemFallbackReset, 0},  // 60
    {529, ItemFallbackReset, 0},
    {530, ItemFallbackReset, 0},
    {531, ItemFallbackReset, 0},
    {562, ItemFallbackReset, 0},
    {563, ItemFallbackReset, 0},  // 65
    {600, ItemFallbackReset, 0},
    {602, ItemFallbackReset, 1},
    {603, ItemFallbackReset, 1},
    {611, ItemFallbackReset, 1027},
    {612, ItemFallbackReset, 1},  // 70
};

// Equal ids fail as well as descending ones. Both the binary search in ItemFindFallback and the
// single forward walk in ItemApplyFallbacks would miss rows that are out of order.
constexpr bool FallbacksAscending() {
  for (size_t i = 1; i < sizeof kFallbacks / sizeof kFallbacks[0]; i++)
    if (kFallbacks[i].id <= kFallbacks[i - 1].id) return false;
  return kFallbacks[0].id >= FALLBACK_FIRST && kFallbacks[sizeof kFallbacks / sizeof kFallbacks[0] - 1].id <= 615;
}
static_assert(FallbacksAscending(), "fallback rows ascend within 35-615");

}  // namespace

// Without a template or descriptor no code matches, so ItemFallbackMachineID then replaces the
// value even after a merge.
BOOL DriverIsModelCode(DWORD code) {
  const ContextTemplate *t = CtxGetTemplate();
  return t && t->descriptor && t->descriptor->slots[DESC_MODEL_CODE].value == code;
}

const ItemFallback *ItemFindFallback(WORD id) {
  size_t low = 0, high = sizeof kFallbacks / sizeof kFallbacks[0];
  // The range still to search is [low, high), with `high` excluded, which is why it drops to `mid`
  // and not `mid - 1`. For id 127 the probes hit 232, 131, 104, 121 and then 127. An id without a
  // row, such as 58, empties the range and gives null.
  while (low < high) {
    size_t mid = (low + high) / 2;
    if (kFallbacks[mid].id == id) return &kFallbacks[mid];
    if (kFallbacks[mid].id < id) low = mid + 1;
    else high = mid;
  }
  return nullptr;
}

void ItemApplyFallbacks(const BYTE *devmode, DriverContext *context, DWORD mode) {
  (void)devmode;
  if (!context || !context->devmode) return;
  // The ids ascend, and so do the table's rows: one walk of the table serves them all.
  const ItemFallback *next = kFallbacks;
  const ItemFallback *const end = kFallbacks + sizeof kFallbacks / sizeof kFallbacks[0];
  // The bound is inclusive and `id` is a WORD, so FALLBACK_LAST must stay below 65535, or the
  // increment would wrap to 0 and the loop would not end.
  for (WORD id = FALLBACK_FIRST; id <= FALLBACK_LAST; id++) {
    // An id without a row has nothing to validate and nothing a handler could store into.
    ItemRow *row = ItemFindById(context, id);
    if (!row) continue;
    // Read before validation, so the handler below judges the value the item had at this point.
    DWORD value = (DWORD)ItemGetValue(context, row);
    // The table is a second resort: only an id answered with SETTER_NO_SYMBOL goes on to its
    // handler, and any other answer settles it in every mode.
    if (ItemValidateOrReset(id, value, context) != SETTER_NO_SYMBOL) continue;
    while (next != end && next->id < id) next++;
    // `next` stays on a row after use and may lag behind skipped ids; the loop above catches up.
    // At id 58 it already waits on row 59, so nothing runs. The handler's result is not needed,
    // since it has already stored what it had to.
    if (next != end && next->id == id) next->handler(id, value, row, next->fallback, mode, context);
  }
}
