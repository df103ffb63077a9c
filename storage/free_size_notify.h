// The custom-paper set's notifications, answered in every library: the size edits and spins
// in inch mode and the conversions between the inch items and the devmode's sizes.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The numeric edits' and spins' record (38-41, 43, 51, 55): the control, then a value or an
// answer. The arrow-key step (55) fills only the low 32 bits of the value.
typedef struct NotifyControlValue {
  ControlRecord *control;
  ULONGLONG value;
} NotifyControlValue;

// 46: a spin's range; a handler that answers sets answered to 1.
typedef struct NotifySpinRange {
  ControlRecord *control;
  ULONGLONG upper;
  ULONGLONG lower;
  ULONGLONG answered;
} NotifySpinRange;

// 38-47, 51, 55; 1 for each of them, 0 for other codes.
INT FreeSizeOnNotify(DriverContext *context, DWORD code, void *record, void *work);
// The same without 47, for the graphics library.
INT FreeSizeRenderOnNotify(DriverContext *context, DWORD code, void *record, void *work);
