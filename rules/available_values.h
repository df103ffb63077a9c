// The values an item can take at this moment, read from the option table of the option-exclusion
// commands: each listed value with the printer options it needs, filtered by those conditions,
// by the administrator locks and the N-up lock, and (for options that ask for it) by setting
// the value on the working devmode and seeing whether it stays.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "exclude/exclusion/option_table.h"
#include "rules/device_caps.h"

// Answers of ItemListAvailableValues.
enum AvailableValuesResult : LONG {
  AVAILABLE_VALUES_COPIED = 0,     // copied (count set), or none available (count 0)
  AVAILABLE_VALUES_MORE = 1,       // the count is set, nothing copied: no array or too small
  AVAILABLE_VALUES_NO_MEMORY = -1, // count 0
};

// One row of the administrator-lock table: while the lock-bit item is set, the item may take
// only the value held by the locked-value item.
typedef struct AdminLockItem {
  WORD item;             // 0: a lock with no item of its own
  WORD lockBitItem;
  WORD lockedValueItem;
  WORD zero;
} AdminLockItem;

// The eight rows of the lock table, and their count.
const AdminLockItem *AdminLockGetItemTable(void);
INT AdminLockGetItemCount(void);

// The values of item `id` that are available now, in the order of its option row: with an
// array of at least `capacity` >= count entries they are copied (the low 32 bits of each) and
// the answer is 0; without an array or with too small a one the answer is 1 with the count
// set. An item that has no option row, or none available, answers 0 with count 0. Memory for
// the working list that cannot be had answers -1 with count 0.
LONG ItemListAvailableValues(DriverContext *context, WORD id, LONG capacity, LONG *array, LONG *count);
// 1 when at least one value other than the off value is available.
LONG ItemHasAvailableValue(DriverContext *context, WORD id);
// The worker of both; `skipOff` leaves the off value out. `count` may not be null.
LONG ItemCollectAvailableValues(DriverContext *context, WORD id, LONG capacity, LONG *array,
                                LONG *count, BOOL skipOff);

// The first row of the option table for item `id` (never for id 0) when its kind mask shares
// a bit with `kind` and, for a row with the printer-option bit and an entry condition, that
// condition holds. Null otherwise.
const ExcOption *ExcOptionFindByItem(DriverContext *context, WORD id, ULONGLONG kind);
// Whether `value` of `option` is available: its condition chain holds (or, for an option that
// tries its values, the value and its companions stay set after the dependent settings were
// re-derived), and the N-up lock lets it through. 0 when an argument is missing.
INT ExcValueIsAvailable(DriverContext *context, const ExcOption *option, const ExcValue *value);
// The N-up lock: with the N-up kind locked by the administrator, an N-up type is available only
// when it belongs to the locked kind (or all kinds are allowed), and type 0 never is.
INT ExcValueCheckNupLock(DriverContext *context, const ExcOption *option, const ExcValue *value);
// A condition chain: each element tests that its item's stored value equals its value. A run of
// elements with flags 0 is a list of alternatives, an element with flags 1 must hold, and flag
// 2 links an alternative. An absent chain holds.
INT ExcConditionEvaluate(DriverContext *context, const ExcCondition *chain);
// The same on a coded chain, whose elements carry codes that the code-range table maps to
// items; an element whose code lies in no range is passed over.
INT ExcConditionEvaluateCoded(DriverContext *context, const ExcCondition *chain);
// The item a code of a coded chain stands for; 0 when it lies in no range.
WORD ExcConditionCodeToItem(DWORD code);

// Re-derives the settings that follow others after an item changed: the print quality's
// resolution fallback and the resolutions that follow it, the source and output paper
// geometry, and every Action of the model.
void RuleReapplyDependents(DriverContext *context);
