// Readings of the printer's compiled model that the settings API answers from. None of them
// changes the settings.
#pragma once
#include <windows.h>

struct DriverContext;
struct ExclusiveRecord;

// 1 when the model has a node for the item (its effective node, whatever its UI type), else
// 0. The second argument is not used.
BOOL ApiIsItemNodeUsable(DriverContext *context, DWORD unused, WORD item);
// The stored values of the enabled choices of a PickOne item into `output` (may be null) and
// their number; -1 for any other node, a choice without a value symbol, or no enabled choice.
LONG ApiListEnabledChoices(DriverContext *context, LONG *output, WORD item);
// The same two answers in the forms the capability getters call.
LONG ApiListEnabledChoicesOf(DriverContext *context, LONG *output, WORD item);
LONG ApiListEnabledChoicesFor(DriverContext *context, DWORD capsId, LONG *output, WORD item);
// The largest copy count: the Numeric maximum of dmCopies, else the descriptor's.
DWORD ApiGetMaxCopies(DriverContext *context);
// {zdmScaleH, zdmScaleV} minimums and maximums cut to 16 bits; 1, or 0 (nothing written) when
// neither output is given or either item has no Numeric node.
BOOL ApiGetScaleRange(DriverContext *context, SHORT *minimums, SHORT *maximums);
// The Numeric ranges of the two margin items of each kind; each output may be null. 1, or 0
// when no output is given or an asked item has no Numeric node.
BOOL ApiGetMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin,
                       LONG *secondMax);
BOOL ApiGetShiftMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin,
                            LONG *secondMax);
BOOL ApiGetCreepMarginRange(DriverContext *context, LONG *firstMin, LONG *firstMax, LONG *secondMin,
                            LONG *secondMax);
// The largest (largest != 0) or smallest free paper {width, length} in tenths of a millimetre,
// clamped to the free-size range in millimetres whatever the display unit. Always 1.
BOOL ApiGetPaperExtent(DriverContext *context, LONG *output, BOOL largest);
BOOL ApiGetPaperExtentOf(DriverContext *context, LONG *output, BOOL largest);
// The constraint record of the item's node, or null.
const ExclusiveRecord *ApiGetItemExclusive(WORD item, DriverContext *context);
// A missing record or per-value entry counts as disabled (1); else the disabled Judge's answer.
BOOL ApiTestExclusiveDisabled(const ExclusiveRecord *record, WORD valueId, DriverContext *context);
// 1, 0, or -1 when the item has no constraint record.
LONG ApiIsItemValueDisabled(WORD item, WORD valueId, DriverContext *context);
// 1, 0, or -1 when the model has no constraint record for the control or page symbol.
LONG ApiIsSymbolDisabled(SHORT symbol, WORD valueId, DriverContext *context);
LONG ApiIsSymbolHidden(SHORT symbol, WORD valueId, DriverContext *context);
