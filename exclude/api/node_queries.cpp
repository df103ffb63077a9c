// Model node queries of the settings API: enabled choices of list items, numeric ranges, the
// free paper extent and the constraint tests the identifier handlers answer from.
#include "exclude/api/node_queries.h"

#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "core/model/model_state.h"
#include "rules/device_caps.h"
#include "rules/rule_eval.h"

namespace {

constexpr WORD kItemCopies = 12;
constexpr WORD kItemScaleH = 89;
constexpr WORD kItemScaleV = 90;
constexpr WORD kItemShiftMarginX = 96;
constexpr WORD kItemShiftMarginY = 97;
constexpr WORD kItemMarginOdd = 98;
constexpr WORD kItemMarginEven = 99;
constexpr WORD kItemCreepInside = 691;
constexpr WORD kItemCreepOutside = 692;
// These two bits are cleared before a node's type is compared, so a node of type 0x1008 still
// counts as Numeric (8). Comparing the raw type would reject marked nodes.
constexpr WORD kTypeMarks = 0x3000;  // Identity and TypeUnknown
constexpr WORD kTypePickOne = 1;
constexpr WORD kTypeNumeric = 8;
constexpr int kDescMaxCopies = 32;  // the top of dmCopies' valid range
// Descriptor limits and paper capabilities are converted as dots at this resolution: 1200 dots are
// one inch, or 254 tenths of a millimetre.
constexpr DWORD kStoredDpi = 1200;

// The Numeric payload of the item's effective node.
BOOL ReadRange(DriverContext *context, WORD item, NumericRange *range) {
  const UiNode *node = ModelGetEffectiveNode(item, context);
  // A node of another type, or one without a payload, has no range to read, so the caller gets
  // FALSE and must not use `range`.
  if (!node || (node->type & ~kTypeMarks) != kTypeNumeric || !node->payload) return FALSE;
  return ModelReadNumericRange(ModelOfContext(context), node, range);
}

// Shared by the margin, shift and creep getters. The pairs are read one after the other, so when
// the second item fails the first pair may already be written; the outputs count only when the
// result is TRUE.
BOOL PairRange(DriverContext *context, WORD first, WORD second, LONG *firstMin, LONG *firstMax,
               LONG *secondMin, LONG *secondMax) {
  if (!context || (!firstMin && !firstMax && !secondMin && !secondMax)) return FALSE;
  NumericRange range;
  if (firstMin || firstMax) {
    if (!ReadRange(context, first, &range)) return FALSE;
    if (firstMin) *firstMin = range.minimum;
    if (firstMax) *firstMax = range.maximum;
  }
  // The second item is read only when asked for, so a model that lacks it still answers a caller
  // who wants just the first pair.
  if (!secondMin && !secondMax) return TRUE;
  if (!ReadRange(context, second, &range)) return FALSE;
  if (secondMin) *secondMin = range.minimum;
  if (secondMax) *secondMax = range.maximum;
  return TRUE;
}

// The descriptor's free-size limits in tenths of a millimetre, rounded inward as the free-size
// range of the metric display unit is.
BOOL MetricFreeRange(const DriverContext *context, int minSlot, int maxSlot, LONG *low, LONG *high) {
  // Nothing is written here, and the caller then leaves its size unclamped.
  if (!context->descriptor) return FALSE;
  DWORD lo = (DWORD)context->descriptor->slots[minSlot].value;
  DWORD hi = (DWORD)context->descriptor->slots[maxSlot].value;
  DWORD shownLo = UnitDpiToDisplay(UNIT_MODE_METRIC, lo, kStoredDpi);
  // Converting back shows whether rounding crossed the limit. For a low limit of 1000 dots (211.67
  // tenths), a shown 211 comes back as about 997 dots, below the limit, so it becomes 212.
  if (UnitDisplayToDpi(UNIT_MODE_METRIC, shownLo, kStoredDpi) < lo) shownLo++;
  DWORD shownHi = UnitDpiToDisplay(UNIT_MODE_METRIC, hi, kStoredDpi);
  // The mirror case: for a high limit of 1000 dots, a shown 212 comes back as about 1002 dots,
  // above the limit, so it becomes 211.
  if (UnitDisplayToDpi(UNIT_MODE_METRIC, shownHi, kStoredDpi) > hi) shownHi--;
  *low = (LONG)shownLo;
  *high = (LONG)shownHi;
  return TRUE;
}

LONG Clamp(LONG value, LONG low, LONG high) { return value < low ? low : value > high ? high : value; }

}  // namespace

BOOL ApiIsItemNodeUsable(DriverContext *context, DWORD, WORD item) {
  return context && ModelGetEffectiveNode(item, context) ? TRUE : FALSE;
}

// Kept values are packed without gaps: with three choices and the second disabled, output[0] and
// output[1] hold the first and third, and the result is 2. A null `output` gives the count alone,
// which lets a caller size its buffer. After -1 the buffer may be partly filled.
LONG ApiListEnabledChoices(DriverContext *context, LONG *output, WORD item) {
  const UiNode *node = context ? ModelGetEffectiveNode(item, context) : nullptr;
  if (!node) return -1;
  LONG options = ModelGetOptionCount(item, context);
  if ((node->type & ~kTypeMarks) != kTypePickOne || options <= 0 || !node->payload)
    return -1;
  const CompiledModel *model = ModelOfContext(context);
  LONG count = 0;
  LONG walked = 0;
  // `walked` also counts the disabled choices, so the walk ends after the node's option count even
  // if the chain would go on.
  for (const UiOption *option = ModelOptionAt(model, node->payload, OPTION_KIND_LIST); option && walked < options;
       option = ModelGetNextOption(context, node, option), walked++) {
    WORD valueId = (WORD)option->valueId;
    const ValueSymbol *symbol = ValueSymbolFindByIndex(item, valueId);
    // Tested before the constraint, so even a disabled choice without a usable symbol fails the
    // whole list.
    if (!symbol || !symbol->flags) return -1;
    if (RuleIsDisabled(node, valueId, context)) continue;
    if (output) output[count] = (LONG)symbol->value;
    count++;
  }
  return count ? count : -1;
}

LONG ApiListEnabledChoicesOf(DriverContext *context, LONG *output, WORD item) {
  return ApiListEnabledChoices(context, output, item);
}

LONG ApiListEnabledChoicesFor(DriverContext *context, DWORD, LONG *output, WORD item) {
  return ApiListEnabledChoices(context, output, item);
}

DWORD ApiGetMaxCopies(DriverContext *context) {
  NumericRange range;
  if (context && ReadRange(context, kItemCopies, &range)) return (DWORD)range.maximum;
  // Without a context or its own descriptor, the global descriptor answers, so a null context
  // still gets a number.
  const DriverDescriptor *descriptor = context && context->descriptor ? context->descriptor : &gDriverDescriptor;
  return (DWORD)descriptor->slots[kDescMaxCopies].value;
}

BOOL ApiGetScaleRange(DriverContext *context, SHORT *minimums, SHORT *maximums) {
  if (!context || (!minimums && !maximums)) return FALSE;
  NumericRange h, v;
  // Both ranges are read before either array is written, so a failure leaves the outputs
  // untouched, even when only one array was asked for.
  if (!ReadRange(context, kItemScaleH, &h) || !ReadRange(context, kItemScaleV, &v)) return FALSE;
  if (maximums) {
    maximums[0] = (SHORT)h.maximum;
    maximums[1] = (SHORT)v.maximum;
  }
  if (minimums) {
    minimums[0] = (SHORT)h.minimum;
    minimums[1] = (SHORT)v.minimum;
  }
  return TRUE;
}

BOOL ApiGetMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin, LONG *secondMax) {
  return PairRange(context, kItemMarginOdd, kItemMarginEven, firstMin, firstMax, secondMin, secondMax);
}

BOOL ApiGetShiftMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin,
                            LONG *secondMax) {
  return PairRange(context, kItemShiftMarginX, kItemShiftMarginY, firstMin, firstMax, secondMin, secondMax);
}

BOOL ApiGetCreepMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin,
                            LONG *secondMax) {
  return PairRange(context, kItemCreepInside, kItemCreepOutside, firstMin, firstMax, secondMin, secondMax);
}

BOOL ApiGetPaperExtent(DriverContext *context, LONG *output, BOOL largest) {
  // The result is TRUE here too although `output` stays unwritten, so it does not tell whether a
  // size was delivered.
  if (!context) return TRUE;
  LONG width = largest ? CapsGetMaxPaperWidth(context) : CapsGetMinPaperWidth(context);
  LONG length = largest ? CapsGetMaxPaperLength(context) : CapsGetMinPaperLength(context);
  width = (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)width, kStoredDpi);
  length = (LONG)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)length, kStoredDpi);
  // The free-size range in millimetres whatever unit the user shows.
  LONG low = 0, high = 0;
  // Plain conversion can land just outside the inward-rounded range: a width of 1000 dots may
  // convert to 211 while the low limit became 212, and the clamp then yields 212.
  if (MetricFreeRange(context, DESC_FREE_WIDTH_MIN, DESC_FREE_WIDTH_MAX, &low, &high)) width = Clamp(width, low, high);
  if (MetricFreeRange(context, DESC_FREE_LENGTH_MIN, DESC_FREE_LENGTH_MAX, &low, &high))
    length = Clamp(length, low, high);
  if (output) {
    output[0] = width;
    output[1] = length;
  }
  return TRUE;
}

BOOL ApiGetPaperExtentOf(DriverContext *context, LONG *output, BOOL largest) {
  return ApiGetPaperExtent(context, output, largest);
}

const ExclusiveRecord *ApiGetItemExclusive(WORD item, DriverContext *context) {
  // This takes the item's own node, not the effective node that the range and choice queries use.
  const UiNode *node = context ? ModelGetNode(item, context) : nullptr;
  return node ? RuleGetRecord(context, node) : nullptr;
}

BOOL ApiTestExclusiveDisabled(const ExclusiveRecord *record, WORD valueId, DriverContext *context) {
  if (!record || !context) return TRUE;
  // Value 0 asks about the item as a whole, through the record's own link; other values are looked
  // up among the record's per-value entries.
  if (valueId == 0) return RuleEvaluateLink(record->disabled, context) ? TRUE : FALSE;
  const ExclusiveOption *option = ModelFindExclusiveOption(ModelOfContext(context), record, valueId);
  if (!option) return TRUE;
  return RuleEvaluateLink(option->disabled, context) ? TRUE : FALSE;
}

LONG ApiIsItemValueDisabled(WORD item, WORD valueId, DriverContext *context) {
  const ExclusiveRecord *record = ApiGetItemExclusive(item, context);
  // A missing record is answered here with -1, before the test that would call it disabled. As -1
  // is also nonzero, callers must compare with 1.
  return record ? ApiTestExclusiveDisabled(record, valueId, context) : -1;
}

LONG ApiIsSymbolDisabled(SHORT symbol, WORD valueId, DriverContext *context) {
  // The record is found directly by symbol, without going through an item's node. A null context
  // gives -1 as well.
  const ExclusiveRecord *record = context ? ModelFindExclusive(symbol, context) : nullptr;
  return record ? RuleTestDisabled(record, valueId, context) : -1;
}

LONG ApiIsSymbolHidden(SHORT symbol, WORD valueId, DriverContext *context) {
  const ExclusiveRecord *record = context ? ModelFindExclusive(symbol, context) : nullptr;
  return record ? RuleTestHidden(record, valueId, context) : -1;
}
