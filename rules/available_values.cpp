// The values an item can take at this moment, from the option table of the option-exclusion
// commands. See rules/available_values.h.
#include "rules/available_values.h"

#include <string.h>

#include <iterator>

#include "core/context/build_options.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/paper_geometry.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "rules/computed/resolution_fallback.h"
#include "rules/rule_exec.h"

namespace {

// Items the search reads.
constexpr WORD kItemNupType = 92;       // zdmNUPType
constexpr WORD kItemPaperSize = 8;      // dmPaperSize
constexpr WORD kItemPrintQuality = 14;  // dmPrintQuality
constexpr WORD kItemOutPaperSize = 46;  // zdmOutPaperSize
constexpr WORD kItemNupKindLock = 1204; // wdmLock003Info: the locked N-up kind
// Items up to this one live in the public and private devmode.
constexpr WORD kLastDevmodeItem = 722;
// Build option that says the table and list counts come from their lookups.
constexpr DWORD kBuildOptionCountLookups = 23;
// Level of the administrator locks.
constexpr DWORD kLockLevel = 2;

constexpr AdminLockItem kAdminLocks[] = {
    {   13, 10419, 1202, 0},  // dmDefaultSource: zdmLock000InfoBitTray, wdmLock001Info
    {   54, 10420, 1203, 0},  // zdmMediaType: zdmLock000InfoBitMedia, wdmLock002Info
    {   91, 10421, 1204, 0},  // zdmNUPPOSTKind: zdmLock000InfoBitNupKind, wdmLock003Info
    {    0, 10422, 1205, 0},  // none: zdmLock000InfoBitNupKindAll, wdmLock004Info
    {   58, 10423, 1206, 0},  // zdmFuncSelectDuplex: zdmLock000InfoBitDuplex, wdmLock005Info
    {  689, 10424, 1207, 0},  // 5: zdmLockPrnMethod: zdmLock000InfoBitPrintType, wdmLock006Info
    {10434, 10425, 1208, 0},  // zdmLockDstResolutionBoth: zdmLock000InfoBitResolution, wdmLock007Info
    {   15, 10426, 1209, 0},  // dmColor: zdmLock001InfoBitColor, wdmLock008Info
};
static_assert(std::size(kAdminLocks) == 8);

// Codes of coded chains: each row covers 32 codes from its first one.
struct CodeRange {
  WORD firstCode;
  WORD firstItem;
};
constexpr CodeRange kCodeRanges[] = {
    {10014, 244},
    {10046, 276},
    {10078, 308},
    {10290, 412},
    {10322, 479},
    {0, 0},
};
constexpr DWORD kCodesPerRange = 32;

// Whether one element holds: its item's stored value equals its value, compared as unsigned
// 32-bit numbers.
bool ElementHolds(DriverContext *context, WORD item, INT value) {
  return (DWORD)ItemGetValueById(context, item, nullptr) == (DWORD)value;
}

// The element itself, or the first after it whose item is known; in plain chains every item is.
const ExcCondition *Present(const ExcCondition *e, bool coded) {
  if (!coded) return e;
  while (e && ExcConditionCodeToItem(e->itemId) == 0) e = e->next;
  return e;
}

const ExcCondition *NextPresent(const ExcCondition *e, bool coded) {
  return e ? Present(e->next, coded) : nullptr;
}

// The chain walk of both forms. A run of alternatives ends at its first element that holds,
// and the walk then also passes over the element that ends the run.
INT EvaluateChain(DriverContext *context, const ExcCondition *chain, bool coded) {
  INT result = 1;
  const ExcCondition *e = Present(chain, coded);
  while (e) {
    WORD item = coded ? ExcConditionCodeToItem(e->itemId) : (WORD)e->itemId;
    if (ElementHolds(context, item, e->value)) {
      result = 1;
      if (e->flags & EXC_CONDITION_LINK) {
        e = NextPresent(e, coded);
        continue;
      }
      const ExcCondition *reached = e;
      while (reached && (reached->flags == 0 || (reached->flags & EXC_CONDITION_LINK)))
        reached = NextPresent(reached, coded);
      if (!reached) return 1;
      e = NextPresent(reached, coded);
    } else {
      result = 0;
      const ExcCondition *reached = e;
      while (reached && (reached->flags & EXC_CONDITION_LINK)) reached = NextPresent(reached, coded);
      if (!reached || reached->flags != 0) return 0;
      e = NextPresent(reached, coded);
    }
  }
  return result;
}

INT ChainLength(const ExcCondition *chain) {
  INT n = 0;
  for (; chain; chain = chain->next) n++;
  return n;
}

INT ValueListCount(const ExcValueList *list) {
  if (!list) return 0;
  if (BuildFlagIsSet(kBuildOptionCountLookups)) return ExcValueListGetCount(list);
  return (INT)list->count;
}

INT OptionCount(const ExcOptionTable *table) {
  if (!table) return 0;
  if (BuildFlagIsSet(kBuildOptionCountLookups)) return ExcOptionGetCount();
  return (INT)table->count;
}

// One item = value pair set during a trial.
struct TrialPair {
  WORD item;
  DWORD value;
};

// Sets each element of a companion chain and remembers it.
void SetChain(DriverContext *context, const ExcCondition *chain, TrialPair *pairs, INT *used) {
  for (; chain; chain = chain->next) {
    ItemSetValueById(context, (WORD)chain->itemId, (ULONGLONG)(DWORD)chain->value);
    pairs[(*used)++] = {(WORD)chain->itemId, (DWORD)chain->value};
  }
}

// Tries the value on the working devmode: sets it with the companions of the option and of the
// value, re-derives the settings that follow them, and sees whether every one of them stayed.
// The public and private devmode are put back as they were; a devmode copy that cannot be had
// declines the value before anything is changed.
INT TryValue(DriverContext *context, const ExcOption *option, const ExcValue *value) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!devmode) return 0;
  DWORD size = DevmodeGetTotalSize();
  BYTE *saved = (BYTE *)MemAllocZeroed(size);
  INT capacity = 1 + ChainLength(option->companions) + ChainLength(value->companions);
  TrialPair *pairs = (TrialPair *)MemAllocZeroed(sizeof(TrialPair) * (SIZE_T)capacity);
  if (!saved || !pairs) {
    MemFree(saved);
    MemFree(pairs);
    return 0;
  }
  memcpy(saved, devmode, size);
  INT used = 0;
  if (!(value->flags & EXC_VALUE_OFF) && option->itemId <= kLastDevmodeItem) {
    ItemSetValueById(context, (WORD)option->itemId, value->value);
    pairs[used++] = {(WORD)option->itemId, (DWORD)value->value};
  }
  SetChain(context, option->companions, pairs, &used);
  SetChain(context, value->companions, pairs, &used);
  RuleReapplyDependents(context);
  INT available = 1;
  for (INT i = used - 1; i >= 0; i--) {
    if ((DWORD)ItemGetValueById(context, pairs[i].item, nullptr) != pairs[i].value) {
      available = 0;
      break;
    }
  }
  memcpy(devmode, saved, size);
  MemFree(saved);
  MemFree(pairs);
  return available;
}

// The value the administrator locked the item to, when a lock of the item is on and its value
// is one of the list's: the index of that value row, else -1.
INT LockedValueIndex(DriverContext *context, WORD id, const ExcValueList *list, INT rows) {
  if (!BuildLevelIsSupported(context, kLockLevel)) return -1;
  for (const AdminLockItem &lock : kAdminLocks) {
    if (lock.item != id || ItemGetValueById(context, lock.lockBitItem, nullptr) == 0) continue;
    DWORD locked = (DWORD)ItemGetValueById(context, lock.lockedValueItem, nullptr);
    for (INT r = 0; r < rows; r++)
      if ((DWORD)list->rows[r].value == locked) return r;
  }
  return -1;
}

}  // namespace

const AdminLockItem *AdminLockGetItemTable(void) { return kAdminLocks; }

INT AdminLockGetItemCount(void) { return (INT)std::size(kAdminLocks); }

WORD ExcConditionCodeToItem(DWORD code) {
  for (const CodeRange *r = kCodeRanges; r->firstCode; r++)
    if (code >= r->firstCode && code <= r->firstCode + kCodesPerRange - 1)
      return (WORD)(code - r->firstCode + r->firstItem);
  return 0;
}

INT ExcConditionEvaluate(DriverContext *context, const ExcCondition *chain) {
  return EvaluateChain(context, chain, false);
}

INT ExcConditionEvaluateCoded(DriverContext *context, const ExcCondition *chain) {
  return EvaluateChain(context, chain, true);
}

const ExcOption *ExcOptionFindByItem(DriverContext *context, WORD id, ULONGLONG kind) {
  if (id == 0) return nullptr;
  const ExcOptionTable *table = ExcOptionGetTable();
  INT rows = OptionCount(table);
  for (INT r = 0; r < rows; r++) {
    const ExcOption *option = &table->rows[r];
    if (option->itemId != id) continue;
    if (!(option->kind & kind)) return nullptr;
    if ((option->kind & EXC_KIND_PRINTER_OPTION) && option->entryCondition &&
        !ExcConditionEvaluateCoded(context, option->entryCondition))
      return nullptr;
    return option;
  }
  return nullptr;
}

INT ExcValueCheckNupLock(DriverContext *context, const ExcOption *option, const ExcValue *value) {
  // The item first: the lock bits are a walk of many items, and only the pages-per-sheet type
  // is ever locked here.
  if (option->itemId != kItemNupType || !BuildLevelIsSupported(context, kLockLevel) ||
      !AdminLockIsAnyInfoBitSet(context) || !AdminLockIsNupKindLocked(context))
    return 1;
  if (value->value == 0) return 0;
  if (AdminLockIsNupKindAllLocked(context)) return 1;
  if (!value->companions) return 1;
  return (DWORD)ItemGetValueById(context, kItemNupKindLock, nullptr) == (DWORD)value->companions->value
             ? 1
             : 0;
}

INT ExcValueIsAvailable(DriverContext *context, const ExcOption *option, const ExcValue *value) {
  if (!context || !option || !value) return 0;
  INT available = (option->flags & EXC_OPTION_TRY_VALUES)
                      ? TryValue(context, option, value)
                      : ExcConditionEvaluate(context, value->condition);
  return available ? ExcValueCheckNupLock(context, option, value) : 0;
}

LONG ItemCollectAvailableValues(DriverContext *context, WORD id, LONG capacity, LONG *array,
                                LONG *count, BOOL skipOff) {
  *count = 0;
  const ExcOption *option = ExcOptionFindByItem(context, id, EXC_KIND_COMMAND);
  if (!option || !(option->flags & EXC_OPTION_VALUE_LIST)) return AVAILABLE_VALUES_COPIED;
  const ExcValueList *list = option->values;
  INT rows = ValueListCount(list);
  if (rows <= 0 || !list->rows) return AVAILABLE_VALUES_COPIED;

  LONG *found = (LONG *)MemAllocZeroed(sizeof(LONG) * (SIZE_T)rows);
  if (!found) return AVAILABLE_VALUES_NO_MEMORY;
  LONG n = 0;
  INT locked = LockedValueIndex(context, id, list, rows);
  if (locked >= 0) {
    found[n++] = (LONG)(DWORD)list->rows[locked].value;
  } else {
    for (INT r = 0; r < rows; r++) {
      const ExcValue *value = &list->rows[r];
      if (skipOff && (value->flags & EXC_VALUE_OFF)) continue;
      if (ExcValueIsAvailable(context, option, value)) found[n++] = (LONG)(DWORD)value->value;
    }
  }

  LONG result = AVAILABLE_VALUES_COPIED;
  if (n > 0) {
    *count = n;
    if (array && capacity >= n)
      memcpy(array, found, sizeof(LONG) * (SIZE_T)n);
    else
      result = AVAILABLE_VALUES_MORE;
  }
  MemFree(found);
  return result;
}

LONG ItemListAvailableValues(DriverContext *context, WORD id, LONG capacity, LONG *array, LONG *count) {
  LONG ignored = 0;
  return ItemCollectAvailableValues(context, id, capacity, array, count ? count : &ignored, FALSE);
}

LONG ItemHasAvailableValue(DriverContext *context, WORD id) {
  LONG count = 0;
  return ItemCollectAvailableValues(context, id, 0, nullptr, &count, TRUE) == AVAILABLE_VALUES_MORE
             ? 1
             : 0;
}

void RuleReapplyDependents(DriverContext *context) {
  BYTE *devmode = CtxGetDevmode(context);
  if (!devmode) return;
  SHORT quality = CalcResolutionFallback(context, RESOLUTION_BY_PRINT_QUALITY);
  if (quality) ItemSetValueById(context, kItemPrintQuality, (ULONGLONG)(LONGLONG)quality);
  DWORD fields = 0;
  memcpy(&fields, devmode + offsetof(DEVMODEW, dmFields), sizeof fields);
  fields |= DM_PRINTQUALITY;
  memcpy(devmode + offsetof(DEVMODEW, dmFields), &fields, sizeof fields);
  DevmodeSyncResolutionFromQuality(devmode, context);
  PaperApplySourceSize((SHORT)ItemGetValueById(context, kItemPaperSize, nullptr), kItemPaperSize,
                       context, devmode);
  PaperApplyOutputSize((SHORT)ItemGetValueById(context, kItemOutPaperSize, nullptr),
                       kItemOutPaperSize, context, devmode);
  RuleRunAllActions(context);
}
