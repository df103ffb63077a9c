// Applying "@PJL SET" commands to the settings of an exclusion handle's context: the recorded
// slots, single items, whole commands with their companions, the booklet and binding pair, and
// the regeneration of the command set after the model's rules, which yields the change text
// and the rebuilt command base.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "exclude/exclusion/exc_handle.h"
#include "exclude/exclusion/option_table.h"

// How a command is applied.
enum ExcApplyMode : INT {
  EXC_APPLY_BASE = 0,    // values stored and recorded as they come, no rules run
  EXC_APPLY_UPDATE = 1,  // only changed values stored; each change runs the item's actions
};

// Records `value` for `item`; -1 for an item outside 1-724 (or no handle), else 0.
INT ExcRecordValue(ExcHandle *handle, DWORD item, INT value);
// 1 when the item (1-724) has no recorded value or another one; 0 when it has this one, and
// for an item outside the slots.
INT ExcRecordDiffers(const ExcHandle *handle, DWORD item, INT value);
// Re-reads every recorded value of items 1-722 from the settings, then derives BOOKLET from the
// recorded binding.
void ExcRefreshRecordedValues(ExcHandle *handle);
// Records and stores one value (items above 722 are recorded only); in update mode only a
// changed value, which then runs the item's actions and refreshes the recorded values.
void ExcSetItem(ExcHandle *handle, DWORD item, INT value, INT mode);
// Applies one command with its value text; an unknown value text applies nothing. Returns 0.
INT ExcApplyCommand(ExcHandle *handle, const ExcOption *option, LPCSTR valueText, INT mode);
// BOOKLET with a recorded binding: records the new BOOKLET value and moves the binding into
// its family. Returns the BOOKLET value to store.
INT ExcApplyBooklet(ExcHandle *handle, const ExcOption *option, const ExcValue *row, INT mode);
// 1 when the command's item and every item of its companions are recorded, else 0.
INT ExcCommandIsApplicable(const ExcHandle *handle, const ExcOption *option);
// 0 when APLPAGESIZE, APLPAGELAYOUT, PAPER and TRAY are all recorded, else -1.
INT ExcHasRequiredCommands(const ExcHandle *handle);
// Runs the actions of the item's node (link symbol 0); nothing without one.
void ExcRunItemActions(DriverContext *context, DWORD item);
// Re-derives the settings, writes the command set of the recorded items and compares it with
// the command base (the update text, may be null, is the exception). 1 when change text is
// waiting, 0 when none, -1 when memory ran out (handle unchanged). The base is rebuilt.
INT ExcRegenerate(ExcHandle *handle, LPCSTR updateText);
