// Which values an option-exclusion command may take: by the value rows' conditions, or by a
// trial of each value on the handle's settings that puts every byte back afterwards; and the
// value lists built from them.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "exclude/exclusion/exc_handle.h"
#include "exclude/exclusion/option_table.h"

struct ExcText;

// 1 when the row may be offered: not a never-offered row, not an alternative row without a
// condition, and its condition holds.
INT ExcChoiceIsAvailable(DriverContext *context, const ExcOption *option, const ExcValue *row);
// 1 when setting the row's value changes no other command of the base and keeps this one.
// The whole devmode buffer and the recorded slots are the same afterwards; 0 without a base or
// a context, for a row that is not available, and when the settings cannot be saved.
INT ExcTryChoice(ExcHandle *handle, const ExcOption *option, const ExcValue *row);
// The stored value that the UI value `ui` of the command's item ends as once the settings were
// re-derived; the devmode buffer is put back. 0 for a command that is not a number, and when
// the settings cannot be saved.
INT ExcTryNumber(DriverContext *context, const ExcOption *option, INT ui);
// The value texts of a list command as a multi-string appended to `out` (nothing when none is
// listed), by condition or (withTrial) by trial. 0, or -1 when memory ran out.
INT ExcListChoices(ExcHandle *handle, const ExcOption *option, BOOL withTrial, ExcText *out);
// Minimum, maximum and step of a number command as a multi-string appended to `out`; with
// trial the limits are tried, and a command whose limits' condition fails lists nothing.
// 0, or -1 when memory ran out.
INT ExcListNumberRange(ExcHandle *handle, const ExcOption *option, BOOL withTrial, ExcText *out);
// The value names the settings API reports for `item`, as a multi-string. 0: written, or
// nothing to list (size 0); 1: no destination or `room` too small (the size is stored);
// -1: no memory. `sizeOut` may be null.
LONG ExcListChoiceNames(DriverContext *context, WORD item, LONG room, LPSTR destination, LONG *sizeOut);
